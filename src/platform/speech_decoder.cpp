/*
 * Builds a PocketSphinx decoder over a model folder and a JSGF grammar of the phrases, then turns
 * fed audio into heard phrases. Open checks the model files, loads the decoder with wide beams,
 * adds the extra and one-phone words, and selects the grammar search. Feed starts an utterance
 * when none is open, passes the samples on, and calls EndUtterance once voice detection goes from
 * speech back to silence. EndUtterance filters the hypothesis through AcceptedPhrase and, for the
 * first utterances, decodes the kept samples again. DecodeUtterance and DecodeStream are one-shot
 * drivers over Feed and Finish.
 */
#include "platform/speech_decoder.h"

#include <pocketsphinx.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "platform/speech_grammar.h"
#include "platform/wav_sound.h"

namespace vantorra::platform {
namespace {

constexpr const char* kInstalledModel = "/usr/share/pocketsphinx/model/en-us";
constexpr const char* kSearch = "commands";

// Readable only means the path could be opened for reading; its contents are not checked.
bool Readable(const std::string& path) { return std::ifstream(path).good(); }

// Wide beams: with the default ones a few phrases come back as no result at all.
cmd_ln_t* DecoderConfig(const std::string& folder) {
  const std::string hmm = folder + "/en-us";
  const std::string dict = folder + "/cmudict-en-us.dict";
  return cmd_ln_init(nullptr, ps_args(), TRUE, "-hmm", hmm.c_str(), "-dict", dict.c_str(), "-beam", "1e-80",
                     "-wbeam", "1e-60", "-pbeam", "1e-80", "-wip", "1e-3", "-logfn", "/dev/null", nullptr);
}

}  // namespace

// An unset or empty VANTORRA_SPEECH_MODEL falls back to the installed model folder.
std::string SpeechModelFolder() {
  const char* folder = std::getenv("VANTORRA_SPEECH_MODEL");
  return folder && *folder ? folder : kInstalledModel;
}

// Only these three files are checked; a model lacking other files passes here and fails later in
// ps_init, which Open reports as a model that could not be loaded.
bool SpeechModelPresent(const std::string& folder) {
  return Readable(folder + "/en-us/mdef") && Readable(folder + "/en-us/means") &&
         Readable(folder + "/cmudict-en-us.dict");
}

std::unique_ptr<SpeechDecoder> SpeechDecoder::Open(const std::string& modelFolder,
                                                   const std::vector<std::string>& phrases, std::string& error) {
  if (!SpeechModelPresent(modelFolder)) {
    error = "No speech model in " + modelFolder;
    return nullptr;
  }
  cmd_ln_t* config = DecoderConfig(modelFolder);
  // A null config from cmd_ln_init skips ps_init and ends in the same load error as a failed
  // ps_init.
  ps_decoder_t* decoder = config ? ps_init(config) : nullptr;
  if (config) cmd_ln_free_r(config);
  if (!decoder) {
    error = "The speech model in " + modelFolder + " could not be loaded";
    return nullptr;
  }
  // The extra words are added before the grammar is set, so the phrases can use them.
  for (const auto& [word, phones] : ExtraSpeechWords()) ps_add_word(decoder, word.c_str(), phones.c_str(), FALSE);
  const auto& garbage = GarbageSpeechWords();
  // Only the last garbage word passes a true update flag, so the search is brought up to date once
  // for all the added words.
  for (size_t i = 0; i < garbage.size(); ++i)
    ps_add_word(decoder, garbage[i].first.c_str(), garbage[i].second.c_str(), i + 1 == garbage.size());
  if (ps_set_jsgf_string(decoder, kSearch, SpeechGrammar(phrases).c_str()) != 0 || ps_set_search(decoder, kSearch) != 0) {
    // No SpeechDecoder owns the decoder yet, so it is freed here when the grammar cannot be set or
    // selected.
    ps_free(decoder);
    error = "The phrases could not be made into a grammar";
    return nullptr;
  }
  return std::unique_ptr<SpeechDecoder>(new SpeechDecoder(decoder, phrases));
}

SpeechDecoder::SpeechDecoder(ps_decoder_s* decoder, std::vector<std::string> phrases)
    : decoder_(decoder), phrases_(std::move(phrases)) {}

SpeechDecoder::~SpeechDecoder() {
  if (inUtterance_) ps_end_utt(decoder_);
  ps_free(decoder_);
}

// Resets heardSpeech_ and the warm-up samples whenever a new utterance starts. An utterance ends
// only on silence after speech, so leading silence keeps it open. At most one utterance ends per
// call, and the whole piece has already gone into that utterance when it ends, so speech later in
// the same piece belongs to it.
std::vector<std::string> SpeechDecoder::Feed(const int16_t* samples, size_t count) {
  std::vector<std::string> heard;
  if (!inUtterance_) {
    ps_start_utt(decoder_);
    inUtterance_ = true;
    heardSpeech_ = false;
    utterance_.clear();
  }
  // Samples are kept only while warming up, so EndUtterance can decode them again.
  if (utterances_ < kWarmUpUtterances) utterance_.insert(utterance_.end(), samples, samples + count);
  ps_process_raw(decoder_, samples, count, FALSE, FALSE);
  const bool speech = ps_get_in_speech(decoder_) != 0;
  if (speech) heardSpeech_ = true;
  else if (heardSpeech_) EndUtterance(heard);
  return heard;
}

// An open utterance is ended without reading its result, so the recording starts a fresh one. The
// last phrase wins: for speech, silence, then speech, both accepted, the second phrase is
// returned.
std::string SpeechDecoder::DecodeUtterance(const int16_t* samples, size_t count) {
  if (inUtterance_) ps_end_utt(decoder_);
  inUtterance_ = false;
  std::vector<std::string> heard = Feed(samples, count);
  for (const std::string& phrase : Finish()) heard.push_back(phrase);
  return heard.empty() ? "" : heard.back();
}

std::vector<std::string> SpeechDecoder::DecodeStream(const int16_t* samples, size_t count) {
  // 1600 samples, 100 ms at 16 kHz; a 2500-sample recording is fed as 1600 and then 900.
  constexpr size_t kPiece = kSpeechSampleRate / 10;
  std::vector<std::string> heard;
  for (size_t at = 0; at < count; at += kPiece)
    for (std::string& phrase : Feed(samples + at, std::min(kPiece, count - at))) heard.push_back(std::move(phrase));
  for (std::string& phrase : Finish()) heard.push_back(std::move(phrase));
  return heard;
}

std::vector<std::string> SpeechDecoder::Finish() {
  std::vector<std::string> heard;
  // With no utterance open this returns nothing and leaves the decoder alone.
  if (inUtterance_) EndUtterance(heard);
  return heard;
}

// Keeps the raw hypothesis (empty when the decoder has none) for LastHypothesis, then returns only
// a phrase AcceptedPhrase lets through.
std::string SpeechDecoder::Hypothesis() {
  int32 score = 0;
  const char* hypothesis = ps_get_hyp(decoder_, &score);
  lastHypothesis_ = hypothesis ? hypothesis : "";
  return AcceptedPhrase(lastHypothesis_, phrases_);
}

void SpeechDecoder::EndUtterance(std::vector<std::string>& heard) {
  ps_end_utt(decoder_);
  inUtterance_ = false;
  std::string phrase = Hypothesis();
  // During the first three utterances, an unaccepted one is decoded at most twice more (passes 1
  // and 2) from the kept samples, stopping at the first accepted phrase.
  if (utterances_ < kWarmUpUtterances) {
    for (int pass = 1; pass < kWarmUpPasses && phrase.empty(); ++pass) {
      ps_start_utt(decoder_);
      ps_process_raw(decoder_, utterance_.data(), utterance_.size(), FALSE, FALSE);
      ps_end_utt(decoder_);
      phrase = Hypothesis();
    }
    utterance_.clear();
  }
  // Every ended utterance counts toward warm-up, whether a phrase was heard or not.
  ++utterances_;
  if (!phrase.empty()) heard.push_back(phrase);
}

// Any other channel count, rate or sample width returns false before samples is touched. Bytes are
// joined as little-endian pairs; an odd trailing byte is dropped by the halving.
bool ReadSpeechWav(const std::string& path, std::vector<int16_t>& samples) {
  const auto sound = ReadWavFile(path);
  if (!sound || sound->channels != 1 || sound->sampleRate != kSpeechSampleRate || sound->bitsPerSample != 16)
    return false;
  samples.resize(sound->samples.size() / 2);
  for (size_t i = 0; i < samples.size(); ++i)
    samples[i] = static_cast<int16_t>(sound->samples[2 * i] | (sound->samples[2 * i + 1] << 8));
  return true;
}

}  // namespace vantorra::platform
