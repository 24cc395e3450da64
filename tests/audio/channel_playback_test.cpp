// A sound channel filled by hand plays a voice file the program ships, copied into a fresh
// program folder as the first start copies it, on the first player's chosen output.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <functional>

#include "app/program_folder.h"
#include "flight/flight_state.h"
#include "audio/sink_recorder.h"
#include "audio/sound_server.h"
#include "form/main_form.h"
#include "core/globals.h"
#include "form/main_globals.h"
#include "monitor/fs_polling.h"
#include "instructor/sound_channels.h"
#include "support/temp_folder.h"

using namespace vantorra;
using vantorra::testsupport::SinkRecorder;
using vantorra::testsupport::SoundServer;

namespace {

// Samples of the null sink's monitor further than 8 from the middle, from before `during` until
// the sink has played 400 ms past `done` (or past `limitMs`, when done never comes).
long LoudWhile(int limitMs, const std::function<void()>& during, const std::function<bool()>& done) {
  SinkRecorder recorder;
  during();
  QElapsedTimer clock;
  clock.start();
  while (!done() && clock.elapsed() < limitMs) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QThread::msleep(5);
  }
  return SinkRecorder::Loud(recorder.StopAfter(400), 8);
}

TEST(ChannelPlayback, AShippedVoiceFileIsHeardFromTheFirstChannel) {
  if (!SoundServer::Running()) GTEST_SKIP() << "no pulseaudio program to start a sound server";
  testsupport::TempFolder home;
  ProgramFolder = home.Folder() + "program/";
  app::FillProgramFolder(ProgramFolder, app::InstalledDataFolder());
  InstructorFolder = "Alex";
  const std::string wav = ProgramFolder + "Sound\\" + InstructorFolder + "\\FS_FAIL_ASI.wav";

  form::MainForm window;
  form::InstallForm(&window);
  instructor::ConnectSoundHandlers(window);
  instructor::InitSound();
  form::AudioPlayer& player = window.WaveEx(0);
  for (Long device = 0; device < player.WaveOutNumDevs(); ++device)
    if (player.WaveOutGetDeviceName(device) == "Vantorra") player.SetWaveOutDeviceID(device);
  ASSERT_GE(player.WaveOutDeviceID(), 0) << "the null sink is not among the outputs";

  instructor::SoundChannel& channel = instructor::Playback().SoundQueue[0];
  channel.Entries[0] = {wav, flight::Flight().monitor.PollCount, 0};
  channel.WriteIndex = 0;
  channel.Count = 1;
  const long loud = LoudWhile(
      60000, [] { instructor::SoundChannelTick(0); },
      [&] { return channel.Count == 0 && IsTrue(channel.PlayDone); });
  EXPECT_EQ(channel.Count, 0);
  EXPECT_TRUE(IsTrue(channel.PlayDone)) << "the player never said it had finished";
  EXPECT_GT(loud, 500) << "the voice file was not heard";
  form::InstallForm(nullptr);
}

}  // namespace
