// Decoding a 3-second clip of "destination airport data" through the speech layer, and the same
// clip through the bare PocketSphinx calls on the same decoder. The counter is how many times
// faster than real time it runs.
#include <benchmark/benchmark.h>
#include <pocketsphinx.h>

#include <memory>

#include "app/session_control.h"
#include "platform/speech_decoder.h"
#include "platform/speech_recognizer.h"
#include "support/speech_clips.h"
#include "support/temp_folder.h"

namespace {

using namespace vantorra;

// The audio and the decoder that both speech benchmarks share, so that each decodes the same
// samples with the same model.
struct Clip {
  std::vector<int16_t> samples;
  std::unique_ptr<platform::SpeechDecoder> decoder;
};

// Built once, by the first benchmark to call it, and kept for the process. The phrase is spoken to
// a file, then resampled to 16 kHz mono 16-bit, padded with 0.5 s of silence before and 3 s after,
// and cut to its first 3 s. The folder goes when the lambda ends, after the samples are read into
// memory. A failed open leaves the decoder empty and its error unread, which the benchmarks treat
// as a skip.
Clip& ThreeSeconds() {
  static Clip clip = [] {
    Clip c;
    testsupport::TempFolder folder("vantorra-speech-bench");
    const std::string raw = folder.Path("raw.wav"), wav = folder.Path("clip.wav");
    testsupport::RunProgram({"espeak-ng", "-v", "en-us", "-s", "140", "-w", raw, "destination airport data"});
    testsupport::RunProgram({"sox", raw, "-r", "16000", "-c", "1", "-b", "16", wav, "pad", "0.5", "3", "trim", "0", "3"});
    platform::ReadSpeechWav(wav, c.samples);
    std::string error;
    c.decoder = platform::SpeechDecoder::Open(platform::SpeechModelFolder(),
                                              platform::SplitPhrases(app::kVoiceCommandVocabulary), error);
    return c;
  }();
  return clip;
}

void ReportRealTime(benchmark::State& state, const Clip& clip) {
  // A rate counter is divided by the measured time, so seconds of audio per second of decoding: a
  // 3 s clip decoded 100 times in 10 s gives 30.
  const double seconds = static_cast<double>(clip.samples.size()) / platform::kSpeechSampleRate;
  state.counters["x_real_time"] =
      benchmark::Counter(seconds * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_SpeechDecode(benchmark::State& state) {
  Clip& clip = ThreeSeconds();
  if (!clip.decoder || clip.samples.empty()) return state.SkipWithError("no speech model or clip");
  for (auto _ : state) {
    benchmark::DoNotOptimize(clip.decoder->DecodeUtterance(clip.samples.data(), clip.samples.size()));
  }
  ReportRealTime(state, clip);
}

void BM_SpeechDecodeBaseline(benchmark::State& state) {
  Clip& clip = ThreeSeconds();
  if (!clip.decoder || clip.samples.empty()) return state.SkipWithError("no speech model or clip");
  // The wrapper's own decoder, so the two results differ only by what the wrapper adds around
  // these calls.
  ps_decoder_t* decoder = clip.decoder->Raw();
  for (auto _ : state) {
    ps_start_utt(decoder);
    // The whole clip goes in one call, marked as a full utterance, with search on.
    ps_process_raw(decoder, clip.samples.data(), clip.samples.size(), FALSE, TRUE);
    ps_end_utt(decoder);
    int32 score = 0;
    benchmark::DoNotOptimize(ps_get_hyp(decoder, &score));
  }
  ReportRealTime(state, clip);
}

BENCHMARK(BM_SpeechDecode)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SpeechDecodeBaseline)->Unit(benchmark::kMillisecond);

}  // namespace
