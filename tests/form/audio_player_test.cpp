/*
 * Tests form::AudioPlayer against a RecordingAudioSystem that each test installs as the platform
 * audio system and removes afterwards. The tests cover which file on disk is played, the gain and
 * output used for each play, the end-of-sound event, how play results become faults, and the
 * listing of outputs by index. The recorder keeps each play and each underlying player, so the
 * tests read those lists after driving the control.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "core/runtime_fault.h"
#include "form/control.h"
#include "support/recording_audio.h"
#include "support/temp_folder.h"

using namespace vantorra;
using vantorra::testsupport::RecordingAudioSystem;

namespace {

class AudioPlayerControl : public ::testing::Test {
 protected:
  // A player only reaches the recorder while it is installed. TearDown puts back nullptr, so no
  // later test sees this fixture's recorder.
  void SetUp() override { platform::InstallAudioSystem(&audio); }
  void TearDown() override { platform::InstallAudioSystem(nullptr); }
  RecordingAudioSystem audio;
};

}  // namespace

TEST_F(AudioPlayerControl, PlaysTheFileOnDiskWithTheGainAndOutputSetBeforeAndAfterItsFirstUse) {
  testsupport::TempFolder folder;
  std::filesystem::create_directories(folder.Root() / "Sound" / "Alex");
  std::ofstream(folder.Root() / "Sound" / "Alex" / "Cruise.wav") << "x";

  form::AudioPlayer player("WaveEx", 0);
  player.SetAmplification(-10);
  player.SetWaveOutDeviceID(1);
  // The path uses "\" separators and the wrong letter case, yet the recorded play names the real
  // file Sound/Alex/Cruise.wav.
  player.Play(folder.Folder() + "sound\\alex\\CRUISE.WAV");  // the program's case-blind "\" path
  // The gain changes between plays, and the second play carries 6 while the output stays 1. The
  // recorder still holds a single player, so both plays reused it.
  player.SetAmplification(6);
  player.Play(folder.Folder() + "Sound\\Alex\\Cruise.wav");

  ASSERT_EQ(audio.plays.size(), 2u);
  EXPECT_EQ(audio.plays[0].file, folder.Root() / "Sound" / "Alex" / "Cruise.wav");
  EXPECT_EQ(audio.plays[0].gain, -10);
  EXPECT_EQ(audio.plays[0].output, 1);
  EXPECT_EQ(audio.plays[1].gain, 6);
  EXPECT_EQ(audio.players.size(), 1u);
}

TEST_F(AudioPlayerControl, PlayDoneFiresWhenTheSoundEnds) {
  form::AudioPlayer player("WaveEx", 0);
  int done = 0;
  player.OnPlayDone.Connect([&] { ++done; });
  EXPECT_FALSE(player.IsPlaying());
  player.Play("/nowhere/a.wav");
  EXPECT_TRUE(player.IsPlaying());
  EXPECT_EQ(done, 0);
  // End() stands in for the sound finishing. IsPlaying turns false and OnPlayDone fires exactly
  // once.
  audio.players[0]->End();
  EXPECT_FALSE(player.IsPlaying());
  EXPECT_EQ(done, 1);
}

TEST_F(AudioPlayerControl, AnOutputThatCannotBeOpenedIsTheComponentFailure) {
  form::AudioPlayer player("WaveEx", 0);
  // DeviceFailed is mapped to a RuntimeFault whose number is checked as an unsigned 32-bit value.
  // NotPlayable, by contrast, must pass without a fault.
  audio.result = platform::PlayResult::DeviceFailed;
  try {
    player.Play("/nowhere/a.wav");
    FAIL() << "no fault";
  } catch (const RuntimeFault& f) {
    EXPECT_EQ(static_cast<uint32_t>(f.number), 0x80004005u);
  }
  audio.result = platform::PlayResult::NotPlayable;
  EXPECT_NO_THROW(player.Play("/nowhere/not-a-wave.txt"));
}

TEST_F(AudioPlayerControl, ListsTheOutputsByIndex) {
  form::AudioPlayer player("WaveEx", 0);
  // The recorder reports two outputs, so valid indexes are 0 and 1. Both 2 and -1 raise
  // RuntimeFault.
  EXPECT_EQ(player.WaveOutNumDevs(), 2);
  EXPECT_EQ(player.WaveOutGetDeviceName(1), "USB Headset");
  EXPECT_THROW(player.WaveOutGetDeviceName(2), RuntimeFault);
  EXPECT_THROW(player.WaveOutGetDeviceName(-1), RuntimeFault);
}
