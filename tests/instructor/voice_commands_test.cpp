// Choosing the speech recognizer, the voice-command modes, the phrases' codes and the hot keys.
#include "instructor/voice_commands.h"

#include <gtest/gtest.h>

#include "core/trap.h"
#include "flight/flight_state.h"
#include "form/main_form.h"
#include "instructor/instructor_fixture.h"
#include "platform/registry.h"
#include "support/fault_capture.h"
#include "support/recording_seams.h"
#include "support/scripted_speech.h"

namespace vantorra::instructor {
namespace {

using platform::SpeechEngineMode;

// Connecting the handlers makes list-index changes and speech results on the window reach the code
// under test; the log records sounds and displays, and FaultCapture collects dialogs and shell
// actions.
class VoiceCommands : public testsupport::InstructorTest {
 protected:
  void SetUp() override {
    InstructorTest::SetUp();
    ConnectVoiceCommandHandlers(window);
  }
  // The code waiting for the voice-action step; a recognised phrase writes it here.
  Integer& Pending() { return flight::Flight().voice.VoiceCommand; }

  testsupport::SeamLog log;
  testsupport::RecordingSound sound{log};
  testsupport::FaultCapture faults;
};

// Only modes of API type 1 count, the last mode whose name begins with one of two known recognizer
// names wins, and that name without its version suffix is returned. The match is case-sensitive,
// so a lower-case name gives nothing; an empty list also gives an empty kind and mode.
TEST_F(VoiceCommands, TheLastMatchingModeOfApiTypeOneIsChosen) {
  const struct {
    std::vector<SpeechEngineMode> modes;
    std::string kind;
    std::string mode;
  } cases[] = {
      {{{1, "Microsoft Speech Recognizer 8.0", "A"}, {1, "Microsoft English Recognizer v5.1", "B"}},
       "Microsoft English Recognizer", "B"},
      {{{1, "Microsoft English Recognizer v5.1", "A"}, {1, "Microsoft Speech Recognizer 8.0", "B"}},
       "Microsoft Speech Recognizer", "B"},
      {{{1, "microsoft english recognizer", "A"}}, "", ""},
      {{{2, "Microsoft English Recognizer", "A"}, {1, "Other Recognizer", "B"}}, "", ""},
      {{}, "", ""},
      {{{1, "Microsoft English Recognizer (PocketSphinx, US English)", "PS"}}, "Microsoft English Recognizer", "PS"},
  };
  for (const auto& c : cases) {
    testsupport::ScriptedSpeech speech(c.modes);
    // Clearing the mode first makes an empty result show that nothing was chosen.
    window.EasyListen.SetCurrEngineMode("");
    EXPECT_EQ(SelectSpeechRecognizer(), c.kind) << c.modes.size();
    EXPECT_EQ(window.EasyListen.CurrEngineMode(), c.mode);
  }
}

// Surrounding spaces are trimmed and the phrase lower-cased, but a leading tab is not trimmed, so
// "\ttraffic" gives 0; "make runway file" gives 0 like an unknown phrase.
TEST_F(VoiceCommands, PhrasesAreTrimmedLowerCasedAndLookedUp) {
  const struct {
    const char* phrase;
    Integer code;
  } cases[] = {{"  Traffic ", 103}, {"birds ahead of us", 128}, {"taxi ing in", 122}, {"last check list", 117},
               {"make runway file", 0}, {"no such phrase", 0}, {"\ttraffic", 0}};
  for (const auto& c : cases) EXPECT_EQ(VoiceCommandCode(c.phrase), c.code) << c.phrase;
}

TEST_F(VoiceCommands, APhraseHeardSetsThePendingCodeAndIsAcknowledged) {
  window.lstVoiceCommand.SetListIndex(kVoiceOff);
  const std::string roger = testsupport::Tabbed({"DisplayOnlyThisTextFSMessage", "Roger...", "2"});
  // Even with voice set to off, a final result is handled.
  OnRecognitionFinalResult("above ground level");
  EXPECT_EQ(Pending(), 101);
  // Every phrase is acknowledged with Roger..., but a code of 0 leaves the earlier pending code in
  // place.
  OnRecognitionFinalResult("make runway file");
  EXPECT_EQ(Pending(), 101) << "make runway file keeps the pending code";
  OnRecognitionFinalResult("unknown words");
  EXPECT_EQ(Pending(), 101);
  OnRecognitionFinalResult("taxi ing in");
  EXPECT_EQ(Pending(), 122);
  EXPECT_EQ(log.Of("display"), std::vector<std::string>(4, roger));
}

// In the mic-key mode a final result is dropped before any code or acknowledgement.
TEST_F(VoiceCommands, TheMicKeyModeIgnoresEveryPhrase) {
  testsupport::ScriptedSpeech speech({{1, "Microsoft English Recognizer", "PS"}});
  window.lstVoiceCommand.SetListIndex(kVoiceWithMicKey);
  OnRecognitionFinalResult("traffic");
  EXPECT_EQ(Pending(), 0);
  EXPECT_TRUE(log.events.empty()) << "no Roger... either";
}

TEST_F(VoiceCommands, ThePhrasesReachTheHandlerThroughTheSpeechControl) {
  testsupport::ScriptedSpeech speech({{1, "Microsoft English Recognizer", "PS"}});
  window.lstVoiceCommand.SetListIndex(kVoiceAlways);
  // The phrase list is '|'-separated and reaches Start split into single phrases, with the chosen
  // engine mode.
  window.EasyListen.SetVoiceCmdList("traffic|ground speed");
  window.EasyListen.VoiceCmdStart();
  EXPECT_EQ(speech.startedMode, "PS");
  EXPECT_EQ(speech.startedPhrases, (std::vector<std::string>{"traffic", "ground speed"}));
  speech.Hear("traffic");
  speech.Hear("ground speed");
  // Each recognised phrase overwrites the pending code, so the last one heard before a poll wins.
  EXPECT_EQ(Pending(), 125) << "of two phrases between polls the last wins";
  // After Stop, phrases heard no longer reach the handler.
  window.EasyListen.VoiceCmdStop();
  speech.Hear("traffic");
  EXPECT_EQ(Pending(), 125);
}

// A failed start leaves the recognizer's message, prefixed with "Voice commands: ", as the status,
// and the control still counts as listening.
TEST_F(VoiceCommands, ARecognizerThatCannotStartLeavesAStatusAndTheSessionGoesOn) {
  testsupport::ScriptedSpeech speech({{1, "Microsoft English Recognizer", "PS"}});
  speech.failToStart = true;
  window.EasyListen.VoiceCmdStart();
  EXPECT_EQ(window.EasyListen.Status(), "Voice commands: scripted failure");
  EXPECT_TRUE(window.EasyListen.Listening());
}

// With no recognizer, choosing a voice mode falls back to off and shows one dialog naming the
// speech model package.
TEST_F(VoiceCommands, ChoosingAModeWithoutARecognizerSaysSoPlainlyAndTurnsVoiceOff) {
  testsupport::ScriptedSpeech speech;
  window.lstVoiceCommand.SetListIndex(kVoiceAlways);
  EXPECT_EQ(window.lstVoiceCommand.ListIndex(), kVoiceOff);
  ASSERT_EQ(faults.dialogs.shown.size(), 1u);
  EXPECT_NE(faults.dialogs.shown[0].text.find("No speech recognizer or speech model was found"), std::string::npos);
  EXPECT_NE(faults.dialogs.shown[0].text.find("pocketsphinx-en-us"), std::string::npos);
  EXPECT_TRUE(faults.shell.opened.empty()) << "no installer is offered";
}

TEST_F(VoiceCommands, ChoosingAModeWithARecognizerKeepsIt) {
  testsupport::ScriptedSpeech speech({{1, "Microsoft English Recognizer (PocketSphinx, US English)", "PS"}});
  window.lstVoiceCommand.SetListIndex(kVoiceAlways);
  EXPECT_EQ(window.lstVoiceCommand.ListIndex(), kVoiceAlways);
  EXPECT_EQ(window.EasyListen.CurrEngineMode(), "PS");
  EXPECT_TRUE(faults.dialogs.shown.empty());
}

// A fault thrown while enumerating modes is reported with its number, text and location, and then
// ProgramEnded is thrown.
TEST_F(VoiceCommands, AFailureInTheModeHandlerIsReportedAndEndsTheProgram) {
  struct FailingRecognizer final : platform::SpeechRecognizer {
    std::vector<SpeechEngineMode> EngineModes() override { throw RuntimeFault(5, "Invalid procedure call or argument"); }
    bool Start(const std::string&, const std::vector<std::string>&, platform::SpeechListener) override { return false; }
    void Stop() override {}
  } failing;
  platform::InstallSpeechRecognizer(&failing);
  EXPECT_THROW(window.lstVoiceCommand.SetListIndex(kVoiceAlways), ProgramEnded);
  // Uninstalls before `failing` goes out of scope; EXPECT_THROW lets execution reach this line.
  platform::InstallSpeechRecognizer(nullptr);
  ASSERT_EQ(faults.dialogs.shown.size(), 1u);
  EXPECT_NE(faults.dialogs.shown[0].text.find(
                "Error: 5 - Invalid procedure call or argument\r\nLocation: VistaSpeechError"),
            std::string::npos);
}

// Each ScriptedSpeech lives only for its own click, so the second click sees no recognizer and its
// dialog points to the model package instead.
TEST_F(VoiceCommands, TheSpeechSettingsNameTheRecognizerAndItsModelFolder) {
  {
    testsupport::ScriptedSpeech speech({{1, "Microsoft English Recognizer (PocketSphinx, US English)", "PS"}});
    window.cmdShowSpeechSettings.Click();
  }
  {
    testsupport::ScriptedSpeech none;
    window.cmdShowSpeechSettings.Click();
  }
  ASSERT_EQ(faults.dialogs.shown.size(), 2u);
  EXPECT_EQ(faults.dialogs.shown[0].text, "Speech recognizer: Scripted recognizer\r\nSpeech model folder: /scripted/model");
  EXPECT_EQ(faults.dialogs.shown[0].text.find("Microsoft"), std::string::npos);
  EXPECT_NE(faults.dialogs.shown[1].text.find("pocketsphinx-en-us"), std::string::npos);
  EXPECT_TRUE(faults.shell.started.empty()) << "no control-panel command is run";
}

// Only a numeric CurrentVersion of 6 or above counts; 5.1, a non-number, a missing value and an
// empty registry all give false.
TEST_F(VoiceCommands, WindowsVistaOrLaterReadsTheRegistryVersion) {
  const struct {
    const char* registry;
    bool vista;
  } cases[] = {
      {"[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion]\nCurrentVersion=6.1\n", true},
      {"[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion]\nCurrentVersion=5.1\n", false},
      {"[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion]\nCurrentVersion=abc\n", false},
      {"[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion]\nOther=7\n", false},
      {"", false},
  };
  for (const auto& c : cases) {
    platform::MemoryRegistry registry(c.registry);
    // Installed for one case only and removed before the MemoryRegistry is destroyed.
    platform::InstallRegistry(&registry);
    EXPECT_EQ(IsWindowsVistaOrLater(), c.vista) << c.registry;
    platform::InstallRegistry(nullptr);
  }
}

TEST_F(VoiceCommands, TheHotKeyTableIsFilledOnce) {
  InitHotkeysQWE();
  // One key word per hot key, compared in order from index 1, since the table is indexed from 1 to
  // kHotKeys.
  const Long expected[] = {817, 818, 819, 820, 821, 836, 858, 856, 835, 800, 834, 846, 845, 53};
  for (int i = 1; i <= kHotKeys; ++i) {
    EXPECT_EQ(HotKeyTable()[i].KeyWord, expected[i - 1]) << i;
    EXPECT_EQ(HotKeyTable()[i].Pressed, False);
    EXPECT_EQ(HotKeyTable()[i].Slot, -1);
  }
}

}  // namespace
}  // namespace vantorra::instructor
