/*
 * Picks the recognizer the program uses and supplies the one used when no model is installed.
 * SystemSpeechRecognizer forwards every call except Stop to whatever Chosen returns. Because
 * Chosen checks the model folder on each call, installing, removing or switching a model takes
 * effect on the next call. SplitPhrases turns a bar-separated phrase list into the list that Start
 * takes.
 */
#include "platform/speech_recognizer.h"

#include <memory>

#include "platform/installed.h"
#include "platform/pocketsphinx_recognizer.h"
#include "platform/speech_decoder.h"

namespace vantorra::platform {

// The mode's name begins as the recognizer choice expects of an English recognizer.
const char* const kPocketSphinxModeName = "Microsoft English Recognizer (PocketSphinx, US English)";
const char* const kPocketSphinxModeGUID = "{7E5A1C3B-0C52-4B7E-9D3A-5F0E2B6C8A41}";

namespace {

// PocketSphinx while its model is installed, else no recognizer; looked at again each time the
// modes are asked for.
class SystemSpeechRecognizer final : public SpeechRecognizer {
 public:
  std::vector<SpeechEngineMode> EngineModes() override { return Chosen().EngineModes(); }
  std::string DisplayName() override { return Chosen().DisplayName(); }
  std::string ModelFolder() override { return Chosen().ModelFolder(); }
  bool Start(const std::string& modeGUID, const std::vector<std::string>& phrases, SpeechListener listener) override {
    return Chosen().Start(modeGUID, phrases, std::move(listener));
  }
  // Stop only reaches a PocketSphinx recognizer that already exists; it does not go through
  // Chosen, so it never creates one.
  void Stop() override {
    if (pocketSphinx_) pocketSphinx_->Stop();
  }

 private:
  // A missing model returns none_ but keeps pocketSphinx_. A different folder, such as after
  // VANTORRA_SPEECH_MODEL is pointed elsewhere, stops the old recognizer before replacing it.
  SpeechRecognizer& Chosen() {
    const std::string folder = SpeechModelFolder();
    if (!SpeechModelPresent(folder)) return none_;
    if (!pocketSphinx_ || pocketSphinx_->ModelFolder() != folder) {
      if (pocketSphinx_) pocketSphinx_->Stop();
      pocketSphinx_ = std::make_unique<PocketSphinxRecognizer>(folder);
    }
    return *pocketSphinx_;
  }

  NoSpeechRecognizer none_;
  std::unique_ptr<PocketSphinxRecognizer> pocketSphinx_;
};

Installed<SpeechRecognizer, SystemSpeechRecognizer>& InstallPoint() {
  static Installed<SpeechRecognizer, SystemSpeechRecognizer> point;
  return point;
}

}  // namespace

// Reports through onStatus when one is set, then fails; the mode and the phrases are not looked
// at.
bool NoSpeechRecognizer::Start(const std::string&, const std::vector<std::string>&, SpeechListener listener) {
  if (listener.onStatus) listener.onStatus("Voice commands: no speech recognizer is installed");
  return false;
}

// Cuts at each bar and keeps the pieces untrimmed: "a||b|" gives "a" and "b", and "" gives
// nothing. The loop ends at the first search that finds no bar.
std::vector<std::string> SplitPhrases(const std::string& list) {
  std::vector<std::string> phrases;
  size_t start = 0;
  while (start <= list.size()) {
    const size_t bar = list.find('|', start);
    const std::string phrase = list.substr(start, bar == std::string::npos ? std::string::npos : bar - start);
    if (!phrase.empty()) phrases.push_back(phrase);
    if (bar == std::string::npos) break;
    start = bar + 1;
  }
  return phrases;
}

SpeechRecognizer& CurrentSpeechRecognizer() { return InstallPoint().Current(); }
void InstallSpeechRecognizer(SpeechRecognizer* recognizer) { InstallPoint().Install(recognizer); }

}  // namespace vantorra::platform
