// vantorra-recognize FILE.wav [--hypothesis]: decodes a 16 kHz mono 16-bit WAV file against the
// voice-command phrases as the microphone would deliver it and prints the last phrase
// recognised, or an empty line. With --hypothesis
// the decoder's raw hypothesis follows on a second line.
#include <cstdio>
#include <string>
#include <vector>

#include "app/session_control.h"
#include "platform/speech_decoder.h"
#include "platform/speech_recognizer.h"

int main(int argc, char* argv[]) {
  using namespace vantorra::platform;
  if (argc < 2) {
    std::fprintf(stderr, "usage: vantorra-recognize FILE.wav [--hypothesis]\n");
    return 2;
  }
  std::vector<int16_t> samples;
  if (!ReadSpeechWav(argv[1], samples)) {
    std::fprintf(stderr, "%s is not a 16 kHz mono 16-bit WAV file\n", argv[1]);
    return 2;
  }
  std::string error;
  auto decoder = SpeechDecoder::Open(SpeechModelFolder(), SplitPhrases(vantorra::app::kVoiceCommandVocabulary), error);
  if (!decoder) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 2;
  }
  const std::vector<std::string> phrases = decoder->DecodeStream(samples.data(), samples.size());
  const std::string heard = phrases.empty() ? "" : phrases.back();
  std::printf("%s\n", heard.c_str());
  if (argc > 2 && std::string(argv[2]) == "--hypothesis") std::printf("%s\n", decoder->LastHypothesis().c_str());
  return 0;
}
