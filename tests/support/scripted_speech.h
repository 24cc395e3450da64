#pragma once
// A scripted speech recognizer: the modes it offers are set by the test, listening is recorded,
// and Hear() hands a phrase to the listener as the user-interface thread would. Installed for the
// object's lifetime. Header only.
#include <string>
#include <vector>

#include "platform/speech_recognizer.h"

namespace vantorra::testsupport {

class ScriptedSpeech final : public platform::SpeechRecognizer {
 public:
  explicit ScriptedSpeech(std::vector<platform::SpeechEngineMode> offered = {}) : modes(std::move(offered)) {
    platform::InstallSpeechRecognizer(this);
  }
  ~ScriptedSpeech() override { platform::InstallSpeechRecognizer(nullptr); }
  ScriptedSpeech(const ScriptedSpeech&) = delete;
  ScriptedSpeech& operator=(const ScriptedSpeech&) = delete;

  std::vector<platform::SpeechEngineMode> EngineModes() override { return modes; }
  std::string DisplayName() override { return modes.empty() ? "" : "Scripted recognizer"; }
  std::string ModelFolder() override { return modes.empty() ? "" : "/scripted/model"; }
  bool Start(const std::string& modeGUID, const std::vector<std::string>& phrases,
             platform::SpeechListener heard) override {
    startedMode = modeGUID;
    startedPhrases = phrases;
    listener = std::move(heard);
    listening = !failToStart;
    if (failToStart && listener.onStatus) listener.onStatus("Voice commands: scripted failure");
    return listening;
  }
  void Stop() override { listening = false; }
  // The recognizer heard a phrase; nothing happens while it is not listening.
  void Hear(const std::string& phrase) const {
    if (listening && listener.onFinalResult) listener.onFinalResult(phrase);
  }

  std::vector<platform::SpeechEngineMode> modes;
  bool failToStart = false;
  bool listening = false;
  std::string startedMode;
  std::vector<std::string> startedPhrases;
  platform::SpeechListener listener;
};

}  // namespace vantorra::testsupport
