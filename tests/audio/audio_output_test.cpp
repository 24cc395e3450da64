/*
 * Tests the Qt audio player against a real sound server. WriteTone makes a short wave file.
 * PlayOnNullSink plays it on the output named "Vantorra" at a chosen gain while a SinkRecorder
 * captures what reaches that output. WaitFor processes Qt events between checks so callbacks can
 * run. The checks are that Play returns while the sound is still playing, that play-done comes
 * exactly once and never inside Play, and that an unusable file or output still ends with one
 * play-done.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <algorithm>
#include <cmath>
#include <fstream>

#include "audio/sink_recorder.h"
#include "audio/sound_server.h"
#include "platform/qt_audio_player.h"
#include "support/temp_folder.h"

using namespace vantorra;
using vantorra::testsupport::SinkRecorder;
using vantorra::testsupport::SoundServer;

namespace {

const std::filesystem::path kShippedWav = std::filesystem::path(VANTORRA_SOURCE_DIR) / "data/Sound/Alex/AVDRDisconnect.wav";

// Half a second of a 440 Hz tone, 8-bit mono at 11,025 Hz as the voice files are.
void WriteTone(const std::filesystem::path& file) {
  // 11025 / 2 is 5512 samples of one byte each.
  const uint32_t count = 11025 / 2;
  std::string bytes = "RIFF";
  // Appends the low size bytes of value, least significant first, as the wave format stores its
  // numbers.
  const auto put = [&](uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>(value >> (8 * i)));
  };
  // The RIFF size counts "WAVE", the 24-byte fmt chunk and the 8-byte data header, which make 36,
  // plus the samples. The fmt fields that follow give PCM, one channel, 11025 samples and bytes
  // per second, one-byte blocks and 8 bits.
  put(36 + count, 4);
  bytes += "WAVEfmt ";
  put(16, 4);
  put(1, 2);
  put(1, 2);
  put(11025, 4);
  put(11025, 4);
  put(1, 2);
  put(8, 2);
  bytes += "data";
  put(count, 4);
  for (uint32_t i = 0; i < count; ++i)
    bytes.push_back(static_cast<char>(128 + static_cast<int>(100 * std::sin(2 * M_PI * 440 * i / 11025.0))));
  std::ofstream(file, std::ios::binary) << bytes;
}

bool WaitFor(const std::function<bool()>& condition, int milliseconds) {
  QElapsedTimer timer;
  timer.start();
  while (!condition() && timer.elapsed() < milliseconds) {
    // Processing events between checks gives queued work a chance to run, so a callback that
    // depends on the event loop can change the condition.
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QThread::msleep(5);
  }
  return condition();
}

struct PlayedSound {
  platform::PlayResult result;
  bool playingAfterPlay;
  int doneInsidePlay;
  int doneAfter;
  QByteArray recorded;
};

PlayedSound PlayOnNullSink(float gain) {
  testsupport::TempFolder folder;
  const std::filesystem::path tone = folder.Root() / "tone.wav";
  WriteTone(tone);
  platform::QtAudioPlayer player;
  int done = 0;
  player.SetPlayDone([&] { ++done; });
  const std::vector<std::string> names = player.OutputNames();
  const auto sink = std::find(names.begin(), names.end(), "Vantorra");
  // If no output has that name, -1 is passed instead.
  player.SetOutput(sink == names.end() ? -1 : static_cast<int32_t>(sink - names.begin()));
  player.SetGain(gain);

  SinkRecorder recorder;
  PlayedSound played{};
  played.result = player.Play(tone);
  played.playingAfterPlay = player.IsPlaying();
  // Taken right after Play, so a play-done called from inside Play would show here.
  played.doneInsidePlay = done;
  WaitFor([&] { return done > 0; }, 60000);
  // This wait never succeeds and spends 200 ms in which a second play-done would be counted.
  WaitFor([] { return false; }, 200);  // a second play-done would come now
  played.doneAfter = done;
  played.recorded = recorder.StopAfter(400);  // what the sink still holds of the tone
  return played;
}

}  // namespace

TEST(AudioOutput, AWavIsHeardOnTheChosenOutputAndEndsWithOnePlayDone) {
  if (!SoundServer::Running()) GTEST_SKIP() << "no pulseaudio program to start a sound server";
  const PlayedSound played = PlayOnNullSink(0);
  EXPECT_EQ(played.result, platform::PlayResult::Started);
  EXPECT_TRUE(played.playingAfterPlay);
  EXPECT_EQ(played.doneInsidePlay, 0);
  EXPECT_EQ(played.doneAfter, 1);
  EXPECT_GT(SinkRecorder::Loud(played.recorded, 8), 500) << played.recorded.size() << " bytes recorded";
}

TEST(AudioOutput, TheCaptionsOnlyGainIsSilence) {
  if (!SoundServer::Running()) GTEST_SKIP() << "no pulseaudio program to start a sound server";
  // At this gain the sound must still start and finish, but the recording must stay silent.
  const PlayedSound played = PlayOnNullSink(-30000);
  EXPECT_EQ(played.result, platform::PlayResult::Started);
  EXPECT_EQ(played.doneAfter, 1);
  EXPECT_GT(played.recorded.size(), 1000);
  EXPECT_EQ(SinkRecorder::Loud(played.recorded, 2), 0);
}

TEST(AudioOutput, WhatCannotBePlayedStillSendsPlayDoneLaterNotInsidePlay) {
  testsupport::TempFolder folder;
  std::ofstream(folder.Root() / "notes.wav") << "not a wave file";
  struct Case {
    std::filesystem::path file;
    int32_t output;
    platform::PlayResult result;
  };
  const Case cases[] = {
      {folder.Root() / "notes.wav", -1, platform::PlayResult::NotPlayable},
      {folder.Root() / "missing.wav", -1, platform::PlayResult::NotPlayable},
      {kShippedWav, 999, platform::PlayResult::DeviceFailed},
  };
  for (const Case& c : cases) {
    platform::QtAudioPlayer player;
    int done = 0;
    player.SetPlayDone([&] { ++done; });
    // Output 999 makes Play report DeviceFailed even for a shipped wave file, while the other
    // cases use -1.
    player.SetOutput(c.output);
    EXPECT_EQ(player.Play(c.file), c.result) << c.file;
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(done, 0) << c.file;
    // Play-done must still arrive once after each failure, but only later, never before Play
    // returns.
    EXPECT_TRUE(WaitFor([&] { return done == 1; }, 60000)) << c.file;
  }
}
