// The recognizer's grammar and what it accepts of a decoder's hypothesis.
#include "platform/speech_grammar.h"

#include <gtest/gtest.h>

#include "platform/speech_recognizer.h"

namespace vantorra::platform {
namespace {

// Shared by the tests below; a phrase of several words has them separated by single spaces.
const std::vector<std::string> kPhrases = {"traffic", "ground speed", "i l s"};

// A hypothesis is accepted when it holds exactly one whole phrase with at most two ph_ sounds on
// each side. Three sounds before a phrase, only part of a phrase, or a phrase twice gives the
// empty string, and so does an empty hypothesis.
TEST(SpeechGrammar, APhraseWithAFewSoundsAroundItIsAcceptedButMoreIsNot) {
  const struct {
    const char* hypothesis;
    const char* phrase;
  } cases[] = {
      {"traffic", "traffic"},
      {"ph_p traffic", "traffic"},
      {"ph_p ph_aa i l s", "i l s"},
      {"ground speed ph_aa ph_uw", "ground speed"},
      {"ph_p ph_w ph_th ground speed ph_aa", ""},  // a sentence that merely ends near a phrase
      {"ph_aa ph_ah ph_k", ""},
      {"", ""},
      {"ground", ""},
      {"traffic traffic", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(AcceptedPhrase(c.hypothesis, kPhrases), c.phrase) << c.hypothesis;
}

TEST(SpeechGrammar, TheGrammarHoldsEveryPhraseAndTheOtherSpeechLoop) {
  // The grammar starts with the JSGF header and lists the phrases as alternatives. <other> may
  // stand before or after a phrase, or alone instead of one, and every garbage sound word must
  // appear in the grammar.
  const std::string grammar = SpeechGrammar(kPhrases);
  EXPECT_EQ(grammar.rfind("#JSGF V1.0;", 0), 0u);
  EXPECT_NE(grammar.find("<phrase> = traffic | ground speed | i l s;"), std::string::npos);
  EXPECT_NE(grammar.find("public <utterance> = [<other>] <phrase> [<other>] | <other>;"), std::string::npos);
  for (const auto& [word, phone] : GarbageSpeechWords()) EXPECT_NE(grammar.find(word), std::string::npos) << phone;
}

TEST(SpeechGrammar, PhraseListsAreSplitAtBars) {
  // The empty piece between the doubled bars is dropped, and empty input gives no phrases.
  EXPECT_EQ(SplitPhrases("traffic|ground speed||i l s"), (std::vector<std::string>{"traffic", "ground speed", "i l s"}));
  EXPECT_TRUE(SplitPhrases("").empty());
}

}  // namespace
}  // namespace vantorra::platform
