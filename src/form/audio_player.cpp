/*
 * Wraps a platform audio player that is made lazily at its first need. Player() builds it and
 * applies the stored gain, output device and play-done forwarding. The setters store their value
 * and pass it on only once a player exists, so settings made earlier still take effect at the
 * first play or device query.
 */
#include <string>

#include "core/disk_names.h"
#include "form/control.h"

namespace vantorra::form {

AudioPlayer::~AudioPlayer() = default;

platform::AudioPlayer& AudioPlayer::Player() {
  if (!player_) {
    player_ = platform::CurrentAudioSystem().NewPlayer();
    player_->SetGain(amplification_);
    player_->SetOutput(static_cast<int32_t>(deviceId_));
    player_->SetPlayDone([this] { OnPlayDone.Fire(); });
  }
  return *player_;
}

void AudioPlayer::Play(const std::string& path) {
  if (Player().Play(OnDisk(path)) == platform::PlayResult::DeviceFailed)
    throw RuntimeFault(fault::ComponentFailed, "Unable to open the sound output device");
}

// Before any player exists this is false, and it makes no player.
bool AudioPlayer::IsPlaying() const { return player_ && player_->IsPlaying(); }

void AudioPlayer::SetAmplification(float dB) {
  amplification_ = dB;
  if (player_) player_->SetGain(dB);
}

void AudioPlayer::SetWaveOutDeviceID(Long id) {
  deviceId_ = id;
  if (player_) player_->SetOutput(static_cast<int32_t>(id));
}

Long AudioPlayer::WaveOutNumDevs() { return static_cast<Long>(Player().OutputNames().size()); }

std::string AudioPlayer::WaveOutGetDeviceName(Long index) {
  const std::vector<std::string> names = Player().OutputNames();
  // An index outside the device names raises the invalid-call fault instead of reading past the
  // list.
  if (index < 0 || index >= static_cast<Long>(names.size())) RaiseInvalidCall();
  return names[static_cast<size_t>(index)];
}

}  // namespace vantorra::form
