// Recognition of synthetic speech against the voice-command phrases, through the decoder and
// through the recognizer with a file as its microphone.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <cstdlib>

#include "app/session_control.h"
#include "platform/pocketsphinx_recognizer.h"
#include "platform/speech_decoder.h"
#include "platform/speech_recognizer.h"
#include "support/environment_value.h"
#include "support/speech_clips.h"
#include "support/temp_folder.h"

namespace vantorra::platform {
namespace {

// The decoder and the recognizer both get the phrases split from the application's voice-command
// vocabulary.
std::vector<std::string> Vocabulary() { return SplitPhrases(app::kVoiceCommandVocabulary); }

using testsupport::EnvironmentValue;

// What the decoder heard in a clip.
std::string Heard(SpeechDecoder& decoder, const std::string& clip) {
  std::vector<int16_t> samples;
  // EXPECT rather than ASSERT: a clip that cannot be read fails here but is still handed, with no
  // samples, to the decoder.
  EXPECT_TRUE(ReadSpeechWav(clip, samples)) << clip;
  return decoder.DecodeUtterance(samples.data(), samples.size());
}

TEST(SpeechRecognition, ThePhrasesAreHeardAndOtherSentencesAreNot) {
  // The first test to need the acoustic model stops at once when it is absent, instead of failing
  // every case.
  ASSERT_TRUE(SpeechModelPresent(SpeechModelFolder())) << "install pocketsphinx-en-us";
  testsupport::TempFolder folder("vantorra-speech");
  std::string error;
  auto decoder = SpeechDecoder::Open(SpeechModelFolder(), Vocabulary(), error);
  ASSERT_TRUE(decoder) << error;
  // Each case is synthesized into a clip and must decode to exactly heard; the last two sentences
  // lie outside the vocabulary and must give an empty result.
  const struct {
    const char* name;
    const char* spoken;
    const char* heard;
  } cases[] = {
      {"traffic", "traffic", "traffic"},
      {"birds", "birds ahead of us", "birds ahead of us"},
      {"sky", "sky condition", "sky condition"},
      {"heading", "runway heading", "runway heading"},
      {"agl", "above ground level", "above ground level"},
      {"quiet", "be quiet please", "be quiet please"},
      {"weather", "the weather is lovely today and I like it", ""},
      {"train", "what time is the next train to london", ""},
  };
  for (const auto& c : cases) {
    const std::string clip = testsupport::MakeSpeechClip(folder.Folder(), c.name, c.spoken);
    ASSERT_FALSE(clip.empty()) << "espeak-ng and sox make the clips";
    // The decoder's last hypothesis is printed on failure to show what it made of the clip.
    EXPECT_EQ(Heard(*decoder, clip), c.heard) << c.spoken << " / " << decoder->LastHypothesis();
  }
}

TEST(SpeechRecognition, AFileAsTheMicrophoneIsHeardOnTheApplicationThread) {
  testsupport::TempFolder folder("vantorra-speech");
  const std::string clip = testsupport::MakeSpeechClip(folder.Folder(), "birds", "birds ahead of us");
  ASSERT_FALSE(clip.empty());
  // While this object lives, the recognizer reads its audio from the clip named in
  // VANTORRA_SPEECH_INPUT instead of a microphone.
  EnvironmentValue input("VANTORRA_SPEECH_INPUT", clip);
  PocketSphinxRecognizer recognizer(SpeechModelFolder());
  // There is exactly one engine mode, with API type 1 and a mode name beginning with the expected
  // English recognizer name.
  const auto modes = recognizer.EngineModes();
  ASSERT_EQ(modes.size(), 1u);
  EXPECT_EQ(modes[0].ApiType, 1);
  EXPECT_EQ(modes[0].ModeName.rfind("Microsoft English Recognizer", 0), 0u);
  std::vector<std::string> heard;
  // This latches true if any result arrives on a thread other than the application object's.
  bool elsewhere = false;
  SpeechListener listener;
  listener.onFinalResult = [&](const std::string& phrase) {
    elsewhere = elsewhere || QThread::currentThread() != QCoreApplication::instance()->thread();
    heard.push_back(phrase);
  };
  ASSERT_TRUE(recognizer.Start(modes[0].ModeGUID, Vocabulary(), listener));
  QElapsedTimer waited;
  waited.start();
  while (heard.empty() && waited.elapsed() < 120000) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  recognizer.Stop();
  // The clip must produce exactly one final result.
  EXPECT_EQ(heard, std::vector<std::string>{"birds ahead of us"});
  EXPECT_FALSE(elsewhere);
}

TEST(SpeechRecognition, NothingIsReportedAfterStop) {
  testsupport::TempFolder folder("vantorra-speech");
  const std::string clip = testsupport::MakeSpeechClip(folder.Folder(), "traffic", "traffic");
  EnvironmentValue input("VANTORRA_SPEECH_INPUT", clip);
  PocketSphinxRecognizer recognizer(SpeechModelFolder());
  int calls = 0;
  SpeechListener listener;
  listener.onFinalResult = [&](const std::string&) { ++calls; };
  ASSERT_TRUE(recognizer.Start(kPocketSphinxModeGUID, Vocabulary(), listener));
  // Stop comes right after Start; the events handled next deliver anything already posted, and
  // there must be nothing.
  recognizer.Stop();
  QCoreApplication::processEvents();
  EXPECT_EQ(calls, 0);
}

TEST(SpeechRecognition, BadInputAndAMissingModelLeaveAStatus) {
  testsupport::TempFolder folder("vantorra-speech");
  // The file holds only a RIFF tag, so Start must refuse it as a WAV.
  const std::string notWav = folder.Write("not.wav", "RIFF....");
  std::vector<std::string> status;
  SpeechListener listener;
  listener.onStatus = [&](const std::string& text) { status.push_back(text); };
  {
    EnvironmentValue input("VANTORRA_SPEECH_INPUT", notWav);
    PocketSphinxRecognizer recognizer(SpeechModelFolder());
    EXPECT_FALSE(recognizer.Start(kPocketSphinxModeGUID, Vocabulary(), listener));
    // Statuses are posted as well, so pending events are handled before the recognizer's scope
    // ends.
    QCoreApplication::processEvents();
  }
  {
    // Pointing the model folder at a path that does not exist leaves the current recognizer with
    // no modes and a failing Start.
    EnvironmentValue model("VANTORRA_SPEECH_MODEL", folder.Folder() + "no-model");
    EXPECT_TRUE(CurrentSpeechRecognizer().EngineModes().empty());
    EXPECT_FALSE(CurrentSpeechRecognizer().Start(kPocketSphinxModeGUID, Vocabulary(), listener));
  }
  QCoreApplication::processEvents();
  // Two failures give two statuses: the first names the bad WAV file, the second says no
  // recognizer is installed.
  ASSERT_EQ(status.size(), 2u);
  EXPECT_NE(status[0].find("is not a 16 kHz mono 16-bit WAV file"), std::string::npos);
  EXPECT_EQ(status[1], "Voice commands: no speech recognizer is installed");
}

}  // namespace
}  // namespace vantorra::platform
