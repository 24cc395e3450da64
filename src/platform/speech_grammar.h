#pragma once
// The grammar the decoder listens with: the phrases, each of which may have a few sounds of
// other speech before and after it, or nothing but other speech. The other speech is a loop of
// one-phone words, so a sentence outside the phrases ends up there instead of being forced onto
// the nearest phrase.
#include <string>
#include <utility>
#include <vector>

namespace vantorra::platform {

// The words the phrases use that the pronunciation dictionary lacks, with their phones.
const std::vector<std::pair<std::string, std::string>>& ExtraSpeechWords();

// The one-phone words of the other-speech loop, with their phone.
const std::vector<std::pair<std::string, std::string>>& GarbageSpeechWords();

// The JSGF grammar of the phrases.
std::string SpeechGrammar(const std::vector<std::string>& phrases);

// The phrase a decoder's hypothesis holds, or "" when it holds none or too much other speech
// around it (more than two one-phone words).
std::string AcceptedPhrase(const std::string& hypothesis, const std::vector<std::string>& phrases);

}  // namespace vantorra::platform
