// The sound channels: what a tick plays, skips and captions, the help button's blink, the volume
// and the output device.
#include "instructor/sound_channels.h"

#include <gtest/gtest.h>

#include <fstream>

#include "core/captions.h"
#include "core/globals.h"
#include "core/program_end.h"
#include "flight/flight_state.h"
#include "form/main_form.h"
#include "monitor/fs_polling.h"
#include "support/fault_capture.h"
#include "support/ordinary_user.h"
#include "support/program_state.h"
#include "support/recording_audio.h"
#include "support/temp_folder.h"

namespace vantorra::instructor {
namespace {

// Installs the window before connecting the sound handlers to it. The voice folder Sound/Alex/b737
// is made under the temporary program folder, the playback state is emptied, captions are on and
// sound is enabled, so each case sets only what it varies.
class SoundChannels : public ::testing::Test {
 protected:
  void SetUp() override {
    form::InstallForm(&window);
    platform::InstallAudioSystem(&audio);
    ConnectSoundHandlers(window);
    testsupport::ResetProgramState();
    ProgramFolder = home.Folder();
    std::filesystem::create_directories(home.Root() / "Sound" / "Alex" / "b737");
    Playback() = {};
    window.chkCaptions.SetValue(1);
    window.chkDisableSound.SetValue(0);
  }
  void TearDown() override {
    platform::InstallAudioSystem(nullptr);
    form::InstallForm(nullptr);
    testsupport::ResetProgramState();
  }
  // A file of the voice folder that exists, by its program path.
  std::string Voice(const std::string& name) {
    const std::string path = home.Folder() + "Sound\\Alex\\" + name;
    std::ofstream(home.Root() / "Sound" / "Alex" / std::filesystem::path(Replace(name, "\\", "/"))) << "RIFF";
    return path;
  }
  // Advances WriteIndex before storing, in a ring of 20. From an empty channel the first entry
  // therefore lands at index 1, which is why a single tick leaves ReadIndex at 1.
  void Queue(int channel, const std::string& path, Long stamp, Long lifetime = 0) {
    SoundChannel& c = Playback().SoundQueue[channel];
    c.WriteIndex = static_cast<Integer>((c.WriteIndex + 1) % 20);
    c.Entries[c.WriteIndex] = {path, stamp, lifetime};
    c.Count = static_cast<Integer>(c.Count + 1);
  }
  void Tick(int channel = 0) { SoundChannelTick(channel); }
  // The player's sound ends, as its event would say.
  void EndSound(int channel = 0) { audio.players.at(static_cast<size_t>(channel))->End(); }
  // Searching again from the end of the replacement keeps the replacement text from being scanned
  // again.
  static std::string Replace(std::string text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
      text.replace(at, from.size(), to);
    return text;
  }

  form::MainForm window;
  testsupport::RecordingAudioSystem audio;
  testsupport::TempFolder home;
};

// An entry goes stale when the poll count passes stamp + lifetime: 100 + 10 = 110 still plays and
// 111 does not, while lifetime 0 never goes stale. Quiet always silences the entry, but disabled
// sound silences it only when captions are off. Either way the entry is taken: Count returns to 0
// and ReadIndex moves to 1.
TEST_F(SoundChannels, AnEntryPlaysUnlessStaleOrMutedAndIsConsumedEitherWay) {
  struct Case {
    const char* name;
    Long stamp, lifetime, pollCount;
    bool quiet, disableSound, captions;
    bool plays;
  };
  const Case cases[] = {
      {"lifetime 0 never goes stale", 0, 0, 100000, false, false, true, true},
      {"last poll of its lifetime", 100, 10, 110, false, false, true, true},
      {"one poll too late", 100, 10, 111, false, false, true, false},
      {"the pilot asked for quiet", 100, 0, 100, true, false, true, false},
      {"sound off without captions", 100, 0, 100, false, true, false, false},
      {"sound off with captions still plays", 100, 0, 100, false, true, true, true},
  };
  for (const Case& c : cases) {
    Playback() = {};
    audio.plays.clear();
    const std::string path = Voice("Cruise.wav");
    Playback().QuietFlag = c.quiet ? True : False;
    window.chkDisableSound.SetValue(c.disableSound ? 1 : 0);
    window.chkCaptions.SetValue(c.captions ? 1 : 0);
    flight::Flight().monitor.PollCount = c.pollCount;
    Queue(0, path, c.stamp, c.lifetime);
    Tick();
    const SoundChannel& channel = Playback().SoundQueue[0];
    EXPECT_EQ(audio.plays.size(), c.plays ? 1u : 0u) << c.name;
    EXPECT_EQ(channel.Count, 0) << c.name;
    EXPECT_EQ(channel.ReadIndex, 1) << c.name;
    EXPECT_EQ(channel.PlayDone, c.plays ? False : True) << c.name;
    // Ending the sound clears PlayDone's wait, so the next case's tick is not held back by this
    // one.
    if (c.plays) EndSound();
  }
}

// The second tick finds the player still busy and leaves Two.wav queued; only after the end event
// does a tick play it.
TEST_F(SoundChannels, TheNextEntryWaitsForThePlayersEnd) {
  Queue(0, Voice("One.wav"), 5);
  Queue(0, Voice("Two.wav"), 5);
  Tick();
  Tick();
  ASSERT_EQ(audio.plays.size(), 1u);
  EndSound();
  Tick();
  ASSERT_EQ(audio.plays.size(), 2u);
  EXPECT_EQ(audio.plays[1].file.filename(), "Two.wav");
}

// The recording player reports its end during the play call itself; the channel must still see the
// play as done, so the second tick plays the second entry.
TEST_F(SoundChannels, APlayerThatEndsInsidePlayDoesNotStallTheChannel) {
  audio.endInsidePlay = true;
  Queue(0, Voice("One.wav"), 5);
  Queue(0, Voice("Two.wav"), 5);
  Tick();
  Tick();
  EXPECT_EQ(audio.plays.size(), 2u);
  EXPECT_EQ(Playback().SoundQueue[0].PlayDone, True);
}

// Without FSSilence.wav a missing file plays nothing, yet the entry is consumed. Once the file
// exists, the next missing entry plays it instead, and the caption stamp (7) and caption text stay
// untouched.
TEST_F(SoundChannels, AMissingFilePlaysTheSilenceFileWithoutCaptionOrNothingAtAll) {
  Playback().SoundQueue[0].LastCaptionStamp = 7;
  Queue(0, home.Folder() + "Sound\\Alex\\Gone.wav", 9);
  Queue(0, home.Folder() + "Sound\\Alex\\AlsoGone.wav", 9);
  Tick();
  EXPECT_TRUE(audio.plays.empty()) << "no silence file yet";
  EXPECT_EQ(Playback().SoundQueue[0].PlayDone, True);

  std::ofstream(home.Root() / "Sound" / "FSSilence.wav") << "RIFF";
  Tick();
  ASSERT_EQ(audio.plays.size(), 1u);
  EXPECT_EQ(audio.plays[0].file, home.Root() / "Sound" / "FSSilence.wav");
  EXPECT_EQ(Playback().SoundQueue[0].LastCaptionStamp, 7);
  EXPECT_EQ(flight::Flight().throttle.CaptionText, "");
}

// Captions are keyed by upper-cased aircraft folder and file, or by file alone;
// c172\BeginCruise.wav finds "BEGINCRUISE.WAV". An entry with the same stamp as the last caption
// is joined with one space, and a new stamp adds six spaces. A file without a caption leaves the
// text as it was.
TEST_F(SoundChannels, CaptionsAreLookedUpByAircraftFolderAndRunOnWithinOnePoll) {
  Captions.Add("B737\\CRUISE.WAV", "Cruise checks.");
  Captions.Add("BEGINCRUISE.WAV", "Begin the cruise.");
  Captions.Add("C152\\SPIN.WAV", "No spins.");
  std::filesystem::create_directories(home.Root() / "Sound" / "Alex" / "c172");
  std::filesystem::create_directories(home.Root() / "Sound" / "Alex" / "c152");
  const struct {
    std::string file;
    Long stamp;
    const char* text;
  } steps[] = {
      {"b737\\Cruise.wav", 1, "Cruise checks."},
      {"c172\\BeginCruise.wav", 1, "Cruise checks. Begin the cruise."},
      {"c152\\Spin.wav", 2, "Cruise checks. Begin the cruise.      No spins."},
      {"Unknown.wav", 2, "Cruise checks. Begin the cruise.      No spins."},
  };
  for (const auto& step : steps) {
    Queue(0, Voice(step.file), step.stamp);
    Tick();
    EndSound();
    EXPECT_EQ(flight::Flight().throttle.CaptionText, step.text) << step.file;
  }
  // 200 characters plus the new caption are cut to the last 150, so the newest caption survives at
  // the end.
  flight::Flight().throttle.CaptionText = std::string(200, 'x');
  Queue(0, Voice("b737\\Cruise.wav"), 3);
  Tick();
  EXPECT_EQ(flight::Flight().throttle.CaptionText.size(), 150u);
  EXPECT_EQ(flight::Flight().throttle.CaptionText.substr(150 - 14), "Cruise checks.");
}

// With WriteIndex at 18, Queue stores at 19. Reading entry 19 wraps the reader to 0. A tick on
// timer 1 plays channel 1's entry on player 1.
TEST_F(SoundChannels, TheReaderWrapsAfterEntry19AndTimerOneServesOnlyItsChannel) {
  Playback().SoundQueue[0].ReadIndex = 19;
  Playback().SoundQueue[0].WriteIndex = 18;
  Queue(0, Voice("One.wav"), 1);
  Tick();
  EXPECT_EQ(Playback().SoundQueue[0].ReadIndex, 0);

  Queue(1, Voice("Two.wav"), 1);
  Tick(1);
  ASSERT_EQ(audio.plays.size(), 2u);
  EXPECT_EQ(audio.plays[1].player, 1);
}

// Each tick on timer 0 flips the visible button between 0xC0C0C0 and the button-face value,
// starting with 0xC0C0C0 from any other colour. A timer 1 tick, or a hidden button, leaves the
// colour as it is.
TEST_F(SoundChannels, TheHelpButtonBlinksOnTimerZeroWhileVisible) {
  window.cmdSimHelp.SetVisible(true);
  window.cmdSimHelp.SetBackColor(0x123456);
  const Long buttonFace = static_cast<Long>(0x8000000Fu);
  const Long expected[] = {0xC0C0C0, buttonFace, 0xC0C0C0};
  for (Long colour : expected) {
    Tick();
    EXPECT_EQ(window.cmdSimHelp.BackColor(), colour);
  }
  Tick(1);
  EXPECT_EQ(window.cmdSimHelp.BackColor(), 0xC0C0C0);
  window.cmdSimHelp.SetVisible(false);
  Tick();
  EXPECT_EQ(window.cmdSimHelp.BackColor(), 0xC0C0C0);
}

// Selections 0 to 4 give -10, -5, 0, 3 and 6; -999 gives -30000 and 7 gives 0. The second player's
// gain stays at 0 throughout.
TEST_F(SoundChannels, TheVolumeSetsTheFirstPlayersGain) {
  const struct {
    Integer selection;
    float gain;
  } cases[] = {{0, -10}, {1, -5}, {2, 0}, {3, 3}, {4, 6}, {-999, -30000}, {7, 0}};
  for (const auto& c : cases) {
    SetInstructorVolume(c.selection);
    EXPECT_EQ(window.WaveEx(0).Amplification(), c.gain) << c.selection;
    EXPECT_EQ(window.WaveEx(1).Amplification(), 0);
  }
}

// Choosing a specific output enables the two-entry list, and selecting index 1 sets device 1,
// which Save writes as "1".
TEST_F(SoundChannels, TheChosenOutputIsSavedAndChosenAgainAtTheNextStart) {
  window.optSpecifySoundCard.SetValue(true);
  EXPECT_EQ(window.lstSoundCard.ListCount(), 2);
  EXPECT_TRUE(window.lstSoundCard.Enabled());
  window.lstSoundCard.SetListIndex(1);
  EXPECT_EQ(window.WaveEx(0).WaveOutDeviceID(), 1);
  window.cmdSaveSoundCard.Click();
  std::ifstream saved(home.Root() / "SoundCard.dat");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(saved), {}), "1");

  // The next start: a fresh window reads the file back.
  platform::InstallAudioSystem(nullptr);
  form::InstallForm(nullptr);
  form::MainForm next;
  testsupport::RecordingAudioSystem nextAudio;
  form::InstallForm(&next);
  platform::InstallAudioSystem(&nextAudio);
  ConnectSoundHandlers(next);
  InitSound();
  EXPECT_TRUE(next.optSpecifySoundCard.Value());
  EXPECT_EQ(next.lstSoundCard.ListIndex(), 1);
  EXPECT_EQ(next.WaveEx(0).WaveOutDeviceID(), 1);
  Queue(0, Voice("One.wav"), 1);
  Tick();
  ASSERT_EQ(nextAudio.plays.size(), 1u);
  EXPECT_EQ(nextAudio.plays[0].output, 1);

  // Switching to the default output sets device -1 and disables the list, and Save writes "-1".
  next.optDefaultSound.SetValue(true);
  EXPECT_EQ(next.WaveEx(0).WaveOutDeviceID(), -1);
  EXPECT_FALSE(next.lstSoundCard.Enabled());
  next.cmdSaveSoundCard.Click();
  std::ifstream reset(home.Root() / "SoundCard.dat");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(reset), {}), "-1");
  // Reinstalls the fixture's window and audio before `next` and `nextAudio` go out of scope at the
  // end of the test.
  form::InstallForm(&window);
  platform::InstallAudioSystem(&audio);
}

TEST_F(SoundChannels, ASavedOutputNoLongerPresentLeavesTheDefault) {
  // "5" is beyond the two-entry list, "-1" means the default, and "abc" and "1.5" are not whole
  // numbers. None of them selects a specific output.
  for (const char* saved : {"5", "-1", "abc", "1.5"}) {
    std::ofstream(home.Root() / "SoundCard.dat") << saved;
    InitSound();
    EXPECT_FALSE(window.optSpecifySoundCard.Value()) << saved;
    EXPECT_EQ(window.WaveEx(0).WaveOutDeviceID(), -1) << saved;
  }
}

// A saved choice that cannot be read is named in a box; the default output stays, as without one.
TEST_F(SoundChannels, ASavedOutputThatCannotBeReadIsNamedAndLeavesTheDefault) {
  testsupport::FaultCapture capture;
  const std::string path = home.Folder() + "SoundCard.dat";
  std::ofstream(path) << "1";
  // The file is made unreadable and read as an ordinary user, since a superuser could read it
  // anyway; the test is skipped when that identity is not available.
  std::filesystem::permissions(path, std::filesystem::perms::none);
  testsupport::OrdinaryUser user(home.Root());
  if (!user.Active()) GTEST_SKIP() << "the superuser cannot act as an ordinary user here";
  InitSound();
  ASSERT_EQ(capture.dialogs.shown.size(), 1u);
  EXPECT_EQ(capture.dialogs.shown[0].text,
            "Cannot read " + path + ": Permission denied\r\n\r\nThe sound card saved there was not chosen.");
  EXPECT_FALSE(window.optSpecifySoundCard.Value());
  EXPECT_EQ(window.WaveEx(0).WaveOutDeviceID(), -1);
}

// Save with SoundCard.dat the user may not write (a read-only file, or none in a folder the user
// may not add to), for the default output and for a chosen one: a box names the file and says
// that the choice was not saved; the output chosen stays in use and the file as it was. The same
// choice saved again is not written, so it says nothing.
TEST_F(SoundChannels, ASaveThatCannotBeWrittenIsNamedAndTheChosenOutputStays) {
  namespace fs = std::filesystem;
  // Read for all and write for none, so neither the file nor, in the folder case, a new file can
  // be written.
  const fs::perms readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
  struct Case {
    const char* what;
    const char* saved;  // nullptr: no file
    bool defaultOutput;
    bool told;
  };
  const Case cases[] = {
      {"the default output over a chosen one", "1", true, true},
      {"a chosen output over the default", "-1", false, true},
      {"a chosen output in a folder without the file", nullptr, false, true},
      {"the same chosen output again", "1", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testsupport::FaultCapture capture;
    const std::string path = home.Folder() + "SoundCard.dat";
    // Removes the file left by the previous case, so only this case's saved content is present.
    fs::remove(path);
    if (c.saved) {
      std::ofstream(path) << c.saved;
      fs::permissions(path, readOnly);
    }
    window.optSpecifySoundCard.SetValue(true);
    window.lstSoundCard.SetListIndex(1);
    if (c.defaultOutput) window.optDefaultSound.SetValue(true);
    const Long output = window.WaveEx(0).WaveOutDeviceID();
    // For the case without a file, the folder itself is made read-only, while exec stays so the
    // path can still be reached.
    if (!c.saved) fs::permissions(home.Root(), readOnly | fs::perms::owner_exec);
    {
      // The ordinary user is in force only for the click; the block closes before the folder's
      // permissions are restored.
      testsupport::OrdinaryUser user(home.Root());
      if (!user.Active()) GTEST_SKIP() << "the superuser cannot act as an ordinary user here";
      window.cmdSaveSoundCard.Click();
    }
    // Restores write access to the folder so the next case, and the temporary folder's removal,
    // can change it again.
    fs::permissions(home.Root(), fs::perms::owner_all);
    EXPECT_EQ(window.WaveEx(0).WaveOutDeviceID(), output);
    EXPECT_EQ(output, c.defaultOutput ? -1 : 1);
    if (c.told) {
      ASSERT_EQ(capture.dialogs.shown.size(), 1u);
      EXPECT_EQ(capture.dialogs.shown[0].text,
                "Cannot write " + path + ": Permission denied\r\n\r\nThe sound card choice was not saved.");
    } else {
      EXPECT_TRUE(capture.dialogs.shown.empty());
    }
    // A failed save only shows a box; it must not end the program.
    EXPECT_EQ(capture.terminator.ended, 0);
    EXPECT_EQ(fs::exists(path), c.saved != nullptr);
    if (c.saved) {
      std::ifstream kept(path);
      EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), c.saved);
      // The file keeps its content and its read-only mode. The mode is then reset so the next case
      // can remove it.
      EXPECT_EQ(fs::status(path).permissions() & fs::perms::all, readOnly);
      fs::permissions(path, fs::perms::owner_all);
    }
    // Returns to the default option, so the next case's SetValue(true) starts from the default
    // output.
    window.optSpecifySoundCard.SetValue(false);
  }
}

// A device failure during play is reported once, with the sound card hint, the error and the
// timer's location, and ends the program. TrapSoundTimer lets that end surface as ProgramEnded.
TEST_F(SoundChannels, AFailingOutputDeviceIsReportedWithTheSoundCardHintAndEndsTheProgram) {
  testsupport::FaultCapture capture;
  audio.result = platform::PlayResult::DeviceFailed;
  Queue(0, Voice("One.wav"), 1);
  EXPECT_THROW(TrapSoundTimer([] { SoundChannelTick(0); }), ProgramEnded);
  ASSERT_EQ(capture.dialogs.shown.size(), 1u);
  const std::string& text = capture.dialogs.shown[0].text;
  EXPECT_NE(text.find("*** This error can occur when the default sound card has been changed (in the Settings tab) ***\r\n\r\n"
                      "Error: -2147467259 - "), std::string::npos) << text;
  EXPECT_NE(text.find("Location: SoundTimer::Timer"), std::string::npos) << text;
}

}  // namespace
}  // namespace vantorra::instructor
