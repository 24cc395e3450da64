#pragma once
// Audio players that play nothing: every Play is recorded with the player's gain and output,
// and a sound "ends" when the test says so.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio_player.h"

namespace vantorra::testsupport {

struct RecordedPlay {
  int player;
  std::filesystem::path file;
  float gain;
  int32_t output;
};

class RecordingAudioSystem : public platform::AudioSystem {
 public:
  class Player : public platform::AudioPlayer {
   public:
    Player(RecordingAudioSystem& system, int number) : system_(system), number_(number) {}
    platform::PlayResult Play(const std::filesystem::path& file) override {
      system_.plays.push_back({number_, file, gain_, output_});
      playing_ = system_.result == platform::PlayResult::Started;
      if (system_.endInsidePlay) End();
      return system_.result;
    }
    bool IsPlaying() const override { return playing_; }
    void SetGain(float decibels) override { gain_ = decibels; }
    void SetOutput(int32_t outputIndex) override { output_ = outputIndex; }
    std::vector<std::string> OutputNames() override { return system_.outputs; }
    // The sound's end, as the event loop would deliver it.
    void End() {
      playing_ = false;
      PlayDone();
    }

   private:
    RecordingAudioSystem& system_;
    int number_;
    float gain_ = 0;
    int32_t output_ = -1;
    bool playing_ = false;
  };

  std::unique_ptr<platform::AudioPlayer> NewPlayer() override {
    auto player = std::make_unique<Player>(*this, static_cast<int>(players.size()));
    players.push_back(player.get());
    return player;
  }

  std::vector<Player*> players;
  std::vector<RecordedPlay> plays;
  std::vector<std::string> outputs = {"Built-in Audio", "USB Headset"};
  platform::PlayResult result = platform::PlayResult::Started;
  // A player that reports the end before Play returns (the real one never does).
  bool endInsidePlay = false;
};

}  // namespace vantorra::testsupport
