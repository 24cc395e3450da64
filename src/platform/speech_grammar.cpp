/*
 * Builds the word lists and the grammar text the decoder is given, and checks a decoded hypothesis
 * against the phrases. Each one-phone word is the prefix plus a phone, pronounced as that phone
 * alone. SpeechGrammar puts them in an other-speech loop around the phrase rule, and
 * AcceptedPhrase strips them back out of a hypothesis by the same prefix.
 */
#include "platform/speech_grammar.h"

#include <algorithm>
#include <sstream>

namespace vantorra::platform {
namespace {

constexpr const char* kGarbagePrefix = "ph_";
constexpr int kMostGarbageAroundAPhrase = 2;

// One garbage word is made from each of these 39 phones.
const char* const kPhones[] = {"AA", "AE", "AH", "AO", "AW", "AY", "B",  "CH", "D",  "DH", "EH", "ER", "EY",
                               "F",  "G",  "HH", "IH", "IY", "JH", "K",  "L",  "M",  "N",  "NG", "OW", "OY",
                               "P",  "R",  "S",  "SH", "T",  "TH", "UH", "UW", "V",  "W",  "Y",  "Z",  "ZH"};

}  // namespace

const std::vector<std::pair<std::string, std::string>>& ExtraSpeechWords() {
  static const std::vector<std::pair<std::string, std::string>> words = {{"airmanship", "EH R M AH N SH IH P"}};
  return words;
}

const std::vector<std::pair<std::string, std::string>>& GarbageSpeechWords() {
  static const std::vector<std::pair<std::string, std::string>> words = [] {
    std::vector<std::pair<std::string, std::string>> out;
    for (const char* phone : kPhones) {
      std::string word = kGarbagePrefix + std::string(phone);
      out.emplace_back(word, phone);
    }
    return out;
  }();
  return words;
}

std::string SpeechGrammar(const std::vector<std::string>& phrases) {
  std::ostringstream out;
  out << "#JSGF V1.0;\ngrammar commands;\npublic <utterance> = [<other>] <phrase> [<other>] | <other>;\n<phrase> = ";
  // Phrases go into the grammar exactly as given, without quoting.
  for (size_t i = 0; i < phrases.size(); ++i) out << (i ? " | " : "") << phrases[i];
  out << ";\n<other> = (";
  const auto& garbage = GarbageSpeechWords();
  for (size_t i = 0; i < garbage.size(); ++i) out << (i ? " | " : "") << garbage[i].first;
  out << ")+;\n";
  return out.str();
}

// Counts and drops every word with the garbage prefix, wherever it appears, and joins the rest
// with single spaces. For example, "ph_AH open door ph_S ph_T" has three garbage words and gives
// "", while "ph_AH open door" gives "open door" when that is a phrase. The match against the
// phrases is exact and case-sensitive.
std::string AcceptedPhrase(const std::string& hypothesis, const std::vector<std::string>& phrases) {
  std::istringstream words(hypothesis);
  std::string word, phrase;
  int garbage = 0;
  while (words >> word) {
    if (word.rfind(kGarbagePrefix, 0) == 0) {
      ++garbage;
      continue;
    }
    phrase += (phrase.empty() ? "" : " ") + word;
  }
  if (garbage > kMostGarbageAroundAPhrase) return "";
  return std::find(phrases.begin(), phrases.end(), phrase) != phrases.end() ? phrase : "";
}

}  // namespace vantorra::platform
