#pragma once
// One audio player of the instructor's sound channels: plays a WAV file at a gain on a chosen
// output device and says when it is done. The program runs with Qt Multimedia's outputs; tests
// install a recording player in their place.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vantorra::platform {

enum class PlayResult { Started, NotPlayable, DeviceFailed };

class AudioPlayer {
 public:
  virtual ~AudioPlayer() = default;
  // Starts the file, ending what was playing. Whatever the result, the play-done callback runs
  // once afterwards from the event loop (never inside Play): at the sound's end, or at once for
  // a file that cannot be played or an output that cannot be opened.
  virtual PlayResult Play(const std::filesystem::path& file) = 0;
  virtual bool IsPlaying() const = 0;
  // Gain in dB for the sounds started from now on.
  virtual void SetGain(float decibels) = 0;
  // An index into OutputNames(), or -1 for the default output.
  virtual void SetOutput(int32_t outputIndex) = 0;
  // The output devices' names (program text), in an order that holds from run to run.
  virtual std::vector<std::string> OutputNames() = 0;
  void SetPlayDone(std::function<void()> playDone) { playDone_ = std::move(playDone); }

 protected:
  void PlayDone() const {
    if (playDone_) playDone_();
  }

 private:
  std::function<void()> playDone_;
};

class AudioSystem {
 public:
  virtual ~AudioSystem() = default;
  virtual std::unique_ptr<AudioPlayer> NewPlayer();
};

AudioSystem& CurrentAudioSystem();
void InstallAudioSystem(AudioSystem* system);

}  // namespace vantorra::platform
