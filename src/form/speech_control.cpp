/*
 * Starts and stops recognition of the phrases in voiceCmdList_ through the platform's current
 * recognizer. Final phrases go to RecognitionFinalResult and status texts into status_, and
 * listening_ lets the destructor stop a session still running.
 */
#include "form/control.h"

namespace vantorra::form {

SpeechControl::~SpeechControl() {
  if (listening_) platform::CurrentSpeechRecognizer().Stop();
}

std::vector<platform::SpeechEngineMode> SpeechControl::EngineModes() const {
  return platform::CurrentSpeechRecognizer().EngineModes();
}

void SpeechControl::VoiceCmdStart() {
  listening_ = true;
  // Stays empty until the new session reports a status.
  status_.clear();
  platform::SpeechListener listener;
  listener.onFinalResult = [this](const std::string& phrase) { RecognitionFinalResult(phrase); };
  listener.onStatus = [this](const std::string& text) { status_ = text; };
  platform::CurrentSpeechRecognizer().Start(currEngineMode_, platform::SplitPhrases(voiceCmdList_), std::move(listener));
  OnStart.Fire();
}

void SpeechControl::VoiceCmdStop() {
  listening_ = false;
  platform::CurrentSpeechRecognizer().Stop();
  OnStop.Fire();
}

}  // namespace vantorra::form
