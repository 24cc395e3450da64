#pragma once
// The audio player on Qt Multimedia: the WAV is decoded and scaled here and handed to a
// QAudioSink as raw PCM.
#include <QAudioDevice>
#include <QBuffer>
#include <QByteArray>
#include <QObject>

#include "platform/audio_player.h"

class QAudioSink;

namespace vantorra::platform {

class QtAudioPlayer : public AudioPlayer {
 public:
  QtAudioPlayer();
  ~QtAudioPlayer() override;
  PlayResult Play(const std::filesystem::path& file) override;
  bool IsPlaying() const override { return playing_; }
  void SetGain(float decibels) override { gain_ = decibels; }
  void SetOutput(int32_t outputIndex) override { output_ = outputIndex; }
  std::vector<std::string> OutputNames() override;

 private:
  QAudioDevice ChosenOutput() const;
  PlayResult Start(const std::filesystem::path& file);
  void Stop(bool fromSinkSignal);
  void Finish();
  void QueuePlayDone();

  QObject context_;  // queued calls die with the player
  QAudioSink* sink_ = nullptr;
  QByteArray pcm_;
  QBuffer source_;
  float gain_ = 0;
  int32_t output_ = -1;
  bool playing_ = false;
};

}  // namespace vantorra::platform
