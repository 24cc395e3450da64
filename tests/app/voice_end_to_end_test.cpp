// Voice commands end to end: settings.ini asks for "On - Listen at all times!", Connect to the
// stand-in starts the recognizer, and the next ready poll carries out what it heard.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <cstdlib>

#include "app/instance_guard.h"
#include "simlink/sim_link.h"
#include "app/program_folder.h"
#include "app/startup.h"
#include "app/view/qt_instance_guard.h"
#include "core/globals.h"
#include "form/main_form.h"
#include "monitor/seams.h"
#include "simlink/fs_connect.h"
#include "support/program_state.h"
#include "support/fault_capture.h"
#include "support/temp_folder.h"
#include "flight/flight_state.h"
#include "form/main_globals.h"
#include "instructor/spoken_numbers.h"
#include "platform/speech_recognizer.h"
#include "simlink/snapshot_state.h"
#include "support/scripted_speech.h"
#include "support/environment_value.h"
#include "support/speech_clips.h"
#include "support/standin.h"
#include "world_standin.h"

using namespace vantorra;

namespace {

using testsupport::EnvironmentValue;

// The sound requests of the answers, each as "front end<TAB>argument".
class SoundLog final : public SoundRequests {
 public:
  SoundLog() { InstallSoundRequests(this); }
  ~SoundLog() override { InstallSoundRequests(nullptr); }
  void PlayAlways(const std::string& wav) override { requests.push_back("PlayAlways\t" + wav); }
  void PlayStringPhoneticallyAlways(const std::string& text) override { requests.push_back("Spell\t" + text); }
  std::vector<std::string> requests;
};

// The program started against the stand-in with a settings file that asks for voice mode 2.
class VoiceEndToEnd : public ::testing::Test {
 protected:
  void SetUp() override {
    testsupport::FastLinkTimings();
    sim::ServerOptions options;
    options.writeLog = home.Path("writes.log");
    server = testsupport::StartServer(simFolder, options, &world);
    ASSERT_TRUE(server);
    testsupport::ResetProgramState();
    ProgramFolder = app::ResolveProgramFolder({"vantorra", "--program-folder", home.Folder() + "program"});
    app::SetDataFolder(app::InstalledDataFolder());
    home.Write("program/settings.ini", "[Voice]\r\nMode=2\r\n");
    guard = std::make_unique<view::QtInstanceGuard>(ProgramFolder);
    app::InstallInstanceGuard(guard.get());
  }
  void Start() {
    form = std::make_unique<form::MainForm>();
    form::InstallForm(form.get());
    app::ResetStartupState();
    app::WireMainWindow();
    app::Main();
    ASSERT_TRUE(form->Loaded());
    ASSERT_EQ(LinkState().Open, True);
  }
  void TearDown() override {
    if (form) {
      if (form->cmdConnect.Caption() == "Disconnect") form->cmdConnect.Click();
      form->Unload();
      form::InstallForm(nullptr);
    }
    testsupport::ResetProgramState();
  }
  // Polls until the sound requests hold `wav`; at most `polls` polls.
  bool PollUntilSaid(const std::string& wav, int polls) {
    for (int poll = 0; poll < polls; ++poll) {
      form->FSPoll.Tick();
      for (const auto& s : sound->requests)
        if (s == "PlayAlways\t" + wav) return true;
    }
    return false;
  }

  testsupport::SimFolder simFolder;
  sim::StandInWorld world;
  std::unique_ptr<sim::SimServer> server;
  testsupport::TempFolder home;
  testsupport::FaultCapture capture;
  std::unique_ptr<view::QtInstanceGuard> guard;
  std::unique_ptr<form::MainForm> form;
  std::unique_ptr<SoundLog> sound;
};

TEST_F(VoiceEndToEnd, GroundSpeedSpokenIntoTheMicrophoneIsAnsweredInTheNextReadyPoll) {
  // The decoder's estimate of the voice settles over the first utterances: the pilot has asked
  // for two other things before (the last phrase heard is the one carried out).
  const std::string clip = testsupport::JoinSpeechClips(
      home.Folder(), "pilot",
      {testsupport::MakeSpeechClip(home.Folder(), "agl", "above ground level"),
       testsupport::MakeSpeechClip(home.Folder(), "heading", "runway heading"),
       testsupport::MakeSpeechClip(home.Folder(), "speed", "ground speed", 150)});
  ASSERT_FALSE(clip.empty());
  EnvironmentValue input("VANTORRA_SPEECH_INPUT", clip);
  Start();
  EXPECT_EQ(form->lstVoiceCommand.ListIndex(), 2) << "the recognizer was chosen at start";
  sound = std::make_unique<SoundLog>();

  std::vector<std::string> heard;  // after the program's own handler has taken each phrase
  form->EasyListen.ConnectRecognitionFinalResult([&heard](const std::string& phrase) { heard.push_back(phrase); });
  form->cmdConnect.Click();
  ASSERT_EQ(form->cmdConnect.Caption(), "Disconnect");
  ASSERT_TRUE(form->EasyListen.Listening());
  // Until the recognizer has heard the whole clip, however long a loaded machine takes to decode
  // it; the deadline only keeps a clip heard otherwise from hanging the run.
  const QDeadlineTimer deadline(120000);
  while (heard.size() < 3 && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  ASSERT_EQ(heard, (std::vector<std::string>{"above ground level", "runway heading", "ground speed"}))
      << form->EasyListen.Status();
  ASSERT_EQ(flight::Flight().voice.VoiceCommand, 125);

  ASSERT_TRUE(PollUntilSaid("Groundspeedis.wav", 12));
  EXPECT_EQ(flight::Flight().voice.VoiceCommand, 0);
  const std::vector<std::string> answer(
      std::find(sound->requests.begin(), sound->requests.end(), "PlayAlways\tGroundspeedis.wav"),
      sound->requests.end());
  // The number chain the instructor says for the ground speed the answering poll read (its
  // snapshot became the previous one at the poll's end).
  const Long groundSpeed = PreviousSnapshot().GroundSpeed;
  sound->requests.clear();
  instructor::SpeakAsANumberAlways(CurrentSoundRequests(), groundSpeed);
  std::vector<std::string> expected = {"PlayAlways\tGroundspeedis.wav"};
  expected.insert(expected.end(), sound->requests.begin(), sound->requests.end());
  expected.push_back("PlayAlways\tKnots.wav");
  EXPECT_EQ(std::vector<std::string>(answer.begin(), answer.begin() + std::min(answer.size(), expected.size())),
            expected);
  EXPECT_FALSE(sound->requests.empty());
}

TEST_F(VoiceEndToEnd, BirdsAheadFromTheScriptedRecognizerReachTheStandIn) {
  testsupport::ScriptedSpeech speech({{1, platform::kPocketSphinxModeName, platform::kPocketSphinxModeGUID}});
  Start();
  EXPECT_EQ(form->lstVoiceCommand.ListIndex(), 2);
  form->cmdConnect.Click();
  ASSERT_TRUE(speech.listening);
  EXPECT_EQ(speech.startedMode, platform::kPocketSphinxModeGUID);
  speech.Hear("birds ahead of us");
  for (int poll = 0; poll < 12 && flight::Flight().voice.VoiceCommand != 0; ++poll) form->FSPoll.Tick();
  ASSERT_EQ(flight::Flight().voice.VoiceCommand, 0);
  form->FSPoll.Tick();  // the writes queued in the ready poll go out with the next batch
  EXPECT_TRUE(IsTrue(flight::Flight().failures.FuelLeak));
  const std::string writes = home.Read("writes.log");
  for (const char* write : {" 0x0BB2 1 FF", " 0x0BB3 1 14", " 0x0B6B 1 01", " 0x07BC 1 00", " 0x0B62 1 01", " 0x32F8 1 07"})
    EXPECT_NE(writes.find(write), std::string::npos) << write;
}

TEST_F(VoiceEndToEnd, WithoutTheModelTheModeFallsBackToOffWithAPlainMessage) {
  EnvironmentValue model("VANTORRA_SPEECH_MODEL", home.Folder() + "no-model");
  Start();
  EXPECT_EQ(form->lstVoiceCommand.ListIndex(), 0);
  bool told = false;
  for (const auto& box : capture.dialogs.shown)
    told = told || box.text.find("No speech recognizer or speech model was found") != std::string::npos;
  EXPECT_TRUE(told);
  form->cmdConnect.Click();
  EXPECT_FALSE(form->EasyListen.Listening());
}

}  // namespace
