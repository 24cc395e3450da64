#pragma once
// PocketSphinx decoding of 16 kHz mono 16-bit audio against the grammar of the phrases. Audio is
// fed in pieces of any size; an utterance ends where the decoder's voice detection hears
// silence again, and its phrase (if it holds one) is returned from the call that fed that
// silence. Not thread-safe: one thread feeds one decoder.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct ps_decoder_s;

namespace vantorra::platform {

inline constexpr int kSpeechSampleRate = 16000;

// The model folder: VANTORRA_SPEECH_MODEL, else the one the pocketsphinx-en-us package installs.
std::string SpeechModelFolder();
// The folder holds an acoustic model and the pronunciation dictionary.
bool SpeechModelPresent(const std::string& folder);

class SpeechDecoder {
 public:
  // A decoder for the phrases, or nullptr with the reason in error.
  static std::unique_ptr<SpeechDecoder> Open(const std::string& modelFolder, const std::vector<std::string>& phrases,
                                             std::string& error);
  ~SpeechDecoder();
  SpeechDecoder(const SpeechDecoder&) = delete;
  SpeechDecoder& operator=(const SpeechDecoder&) = delete;

  // The phrase of a whole recording taken as one utterance, "" when it holds none.
  std::string DecodeUtterance(const int16_t* samples, size_t count);
  // The phrases of a recording fed in 100 ms pieces, as the microphone delivers them, then ended.
  std::vector<std::string> DecodeStream(const int16_t* samples, size_t count);
  // The phrases of the utterances that ended within these samples.
  std::vector<std::string> Feed(const int16_t* samples, size_t count);
  // Ends the utterance in progress: its phrase, if any. The decoder can be fed again afterwards.
  std::vector<std::string> Finish();
  // The last utterance's raw hypothesis, for the test tool.
  const std::string& LastHypothesis() const { return lastHypothesis_; }
  // The bare decoder, for measuring against.
  ps_decoder_s* Raw() const { return decoder_; }

 private:
  SpeechDecoder(ps_decoder_s* decoder, std::vector<std::string> phrases);
  void EndUtterance(std::vector<std::string>& heard);
  std::string Hypothesis();

  // The decoder's estimate of the voice's cepstral mean starts from the model's and adapts with
  // each utterance; until a few utterances have been decoded, an utterance not heard as a phrase
  // is decoded again (at most twice more) with the estimate it has just moved.
  static constexpr int kWarmUpUtterances = 3;
  static constexpr int kWarmUpPasses = 3;
  ps_decoder_s* decoder_;
  std::vector<std::string> phrases_;
  bool inUtterance_ = false;
  bool heardSpeech_ = false;
  int utterances_ = 0;
  std::vector<int16_t> utterance_;  // the samples of the utterance in progress while warming up
  std::string lastHypothesis_;
};

// The samples of a 16 kHz mono 16-bit PCM WAV file; nothing when it is missing or of another kind.
bool ReadSpeechWav(const std::string& path, std::vector<int16_t>& samples);

}  // namespace vantorra::platform
