#pragma once
// The speech recognizer behind the main window's speech control: the modes it offers, listening
// for a fixed list of phrases, and each phrase heard, handed to the user-interface thread.
//
// The standard recognizer is PocketSphinx with a grammar of the phrases when its US English
// model is installed (VANTORRA_SPEECH_MODEL names another model folder), else one that offers
// no modes. VANTORRA_SPEECH_INPUT=FILE.wav replaces the microphone by that file (16 kHz, mono,
// 16-bit), decoded once when listening starts.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vantorra::platform {

struct SpeechEngineMode {
  int32_t ApiType = 0;
  std::string ModeName;
  std::string ModeGUID;
};

// What a recognizer tells while it listens; both run on the user-interface thread.
struct SpeechListener {
  std::function<void(const std::string& phrase)> onFinalResult;
  // The recognizer stopped or could not start listening, in a short text.
  std::function<void(const std::string& text)> onStatus;
};

class SpeechRecognizer {
 public:
  virtual ~SpeechRecognizer() = default;
  virtual std::vector<SpeechEngineMode> EngineModes() = 0;
  // The recognizer as the user knows it, "" when there is none.
  virtual std::string DisplayName() { return ""; }
  // The model folder in use, "" when there is none.
  virtual std::string ModelFolder() { return ""; }
  // Starts listening in the mode for the phrases. False (with a status) when it cannot start.
  virtual bool Start(const std::string& modeGUID, const std::vector<std::string>& phrases,
                     SpeechListener listener) = 0;
  // Stops listening; nothing is reported after it returns.
  virtual void Stop() = 0;
};

// No recognizer installed: no modes, and listening never starts.
class NoSpeechRecognizer final : public SpeechRecognizer {
 public:
  std::vector<SpeechEngineMode> EngineModes() override { return {}; }
  bool Start(const std::string&, const std::vector<std::string>&, SpeechListener listener) override;
  void Stop() override {}
};

// The PocketSphinx mode's name and identifier.
extern const char* const kPocketSphinxModeName;
extern const char* const kPocketSphinxModeGUID;

// The phrases of a "|"-separated list, in order, empty ones left out.
std::vector<std::string> SplitPhrases(const std::string& list);

SpeechRecognizer& CurrentSpeechRecognizer();
void InstallSpeechRecognizer(SpeechRecognizer* recognizer);

}  // namespace vantorra::platform
