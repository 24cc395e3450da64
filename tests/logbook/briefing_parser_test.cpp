// Reading the HTML log book for the briefing: blocks, the entries kept, and the problems found.
#include "logbook/briefing_parser.h"

#include <gtest/gtest.h>

#include "support/fault_capture.h"
#include "support/temp_folder.h"

namespace vantorra::logbook {
namespace {

// A log book of `blocks` entries, each its text then a separator line; a trailing text after the
// last separator when given.
std::string LogBook(const std::vector<std::string>& blocks, const std::string& trailing = "",
                    const std::string& lineEnd = "\r\n") {
  // Each block gets a line end, then "<hr>", then another line end, so the book holds exactly one
  // separator per block; Plain(2) with no tail gives two separators and nothing after the last.
  std::string book;
  for (const auto& block : blocks) book += block + lineEnd + "<hr>" + lineEnd;
  return book + trailing;
}

// Builds count equal blocks of one text; count becomes a size_t and is never negative in these
// tests.
std::vector<std::string> Plain(int count, const std::string& text = "Joe Bloggs piloting Cessna 172") {
  return std::vector<std::string>(static_cast<size_t>(count), text);
}

class Briefing : public ::testing::Test {
 protected:
  // Writes the bytes to Joe.htm in the temporary folder and parses them into the one shared log.
  // It is true only for LogBookLoad::Loaded, so each reparse inside a loop also shows what a load
  // leaves of the previous one.
  bool Parse(const std::string& bytes) { return ParseFile(log, folder.Write("Joe.htm", bytes)) == LogBookLoad::Loaded; }
  // The last entry parsed; used only after a parse that is asserted to have kept entries.
  const BriefingEntry& Last() const { return log.BriefingEntries.back(); }

  testsupport::FaultCapture faults;
  testsupport::TempFolder folder{"vantorra-briefing"};
  BriefingLog log;
};

TEST_F(Briefing, BlocksAtTheSeparators) {
  struct Case {
    int separators;
    std::string trailing;
    bool parsed;
    size_t entries;
  };
  // The rows show the count rules. Under ten separators the load fails and keeps nothing. A text
  // after the last separator adds an entry, so 10 with a tail gives 11. From 50 separators on, the
  // count stops at 51 with a tail and at 50 without, so 60 separators with a tail still give 51.
  for (const Case& c : {Case{9, "tail", false, 0}, Case{10, "tail", true, 11}, Case{10, "", true, 10},
                        Case{49, "", true, 49}, Case{60, "tail", true, 51}, Case{50, "tail", true, 51},
                        Case{50, "", true, 50}}) {
    // Each message names the separator count, since every row shares one fixture log.
    EXPECT_EQ(Parse(LogBook(Plain(c.separators), c.trailing)), c.parsed) << c.separators;
    EXPECT_EQ(log.BriefingEntries.size(), c.entries) << c.separators;
    // The count field is kept in step with the vector, as an int32_t.
    EXPECT_EQ(log.BriefingEntryCount, static_cast<int32_t>(c.entries)) << c.separators;
  }
}

TEST_F(Briefing, WithFiftyOrMoreSeparatorsTheOldestEntryIsTheStartSeparatorAlone) {
  // Sixty blocks that each carry the rough-turns text, so every real entry has FlightFlags[0] set
  // and the oldest one can be told apart by having none.
  std::vector<std::string> blocks = Plain(60, "* Rough turns - your passengers spilt their drinks.");
  ASSERT_TRUE(Parse(LogBook(blocks, "last")));
  const BriefingEntry& first = log.BriefingEntries.front();
  // The start separator's entry has no label, no flight problem set, and -1 in every circuit flag,
  // the value the circuit tests give when no circuit was flown.
  EXPECT_EQ(first.Label, "");
  for (const int16_t flag : first.FlightFlags) EXPECT_EQ(flag, 0);
  for (const int16_t flag : first.CircuitFlags) EXPECT_EQ(flag, -1);
  EXPECT_EQ(log.BriefingEntries[1].FlightFlags[0], 1);
}

TEST_F(Briefing, MissingFileOrSeparatorsInCapitals) {
  // A file that is not there loads as TooFewEntries rather than as some other error.
  EXPECT_EQ(ParseFile(log, folder.Path("nobody.htm")), LogBookLoad::TooFewEntries);
  std::string book;
  // Separators in capitals with bare LF ends still split the book: ten uppercase <HR> give ten
  // entries.
  for (int i = 0; i < 10; ++i) book += "entry\n<HR>\n";
  EXPECT_TRUE(Parse(book));
  EXPECT_EQ(log.BriefingEntries.size(), 10u);
}

TEST_F(Briefing, LineEndsOfEveryKind) {
  for (const char* end : {"\r\n", "\n", "\r"}) {
    // The problem line inside each block uses the same line end as the separators, so blocks are
    // split into lines by CRLF, LF and a lone CR alike; harsh braking is flight problem 17.
    ASSERT_TRUE(Parse(LogBook(Plain(10, std::string("a") + end + "* Harsh braking - taxi gently and brake smoothly"),
                              "", end)))
        << end;
    EXPECT_EQ(log.BriefingEntries.size(), 10u);
    EXPECT_EQ(Last().FlightFlags[17], 1);
  }
}

TEST_F(Briefing, ReloadingKeepsNothingOfTheLastFile) {
  ASSERT_TRUE(Parse(LogBook(Plain(20, "* Ballooning during landing - needs practice"))));
  // The second load replaces the twenty entries: none of the ten keeps the ballooning flag,
  // landing problem 21, from the first.
  ASSERT_TRUE(Parse(LogBook(Plain(10))));
  EXPECT_EQ(log.BriefingEntries.size(), 10u);
  for (const auto& entry : log.BriefingEntries) EXPECT_EQ(entry.LandingFlags[21], 0);
  // A failed load also empties the log, leaving no entries and a zero count.
  EXPECT_FALSE(Parse("no separators"));
  EXPECT_TRUE(log.BriefingEntries.empty());
  EXPECT_EQ(log.BriefingEntryCount, 0);
}

TEST_F(Briefing, FortyThousandLinesAreRead) {
  // Line numbers and block sizes beyond 32767.
  std::string book(40000 * 2, '\n');
  // All 80,000 newlines fall before the first separator, so the first block alone runs past 32767
  // lines.
  book += LogBook(Plain(12, "* Poorly trimmed aircraft - trimmers are there to help: use them"));
  ASSERT_TRUE(Parse(book));
  EXPECT_EQ(log.BriefingEntries.size(), 12u);
  EXPECT_EQ(Last().FlightFlags[31], 1);
}

// One block parsed on its own; the first line of a block is always empty.
BriefingEntry Block(const std::vector<std::string>& lines) {
  // Starts the line list with the empty first line every real block has, then adds views onto the
  // caller's strings, which outlive the call; ParseFlightBlock appends one entry, which is
  // returned.
  BriefingLog log;
  std::vector<std::string_view> block{""};
  for (const auto& line : lines) block.push_back(line);
  ParseFlightBlock(log, block);
  return log.BriefingEntries.back();
}

TEST(BriefingBlock, ProblemsOfEachCategory) {
  // The Circuit Score line marks the circuit flown, so the circuit-legs text sets
  // CircuitFlags[18]. The rough-turns, stall and airspeed texts set flight problems 0, 21 and 22.
  // This block has no Landing Score line and leaves LandingFlags[4] at -1 despite its too-hard
  // text.
  const BriefingEntry entry = Block({
      "Circuit Score: 80.00",
      "* Rough turns - your passengers spilt their drinks and have a pain in their necks.",
      "* Too hard - may have damaged your landing gear",
      "* Circuit legs too short or missing",
      "* DANGEROUS STALLS - DON'T LET THAT HAPPEN AGAIN",
      "* Airspeed speed too low - you are risking stalls",
  });
  EXPECT_EQ(entry.FlightFlags[0], 1);
  EXPECT_EQ(entry.FlightFlags[21], 1);
  EXPECT_EQ(entry.FlightFlags[22], 1);
  EXPECT_EQ(entry.LandingFlags[4], -1);
  EXPECT_EQ(entry.CircuitFlags[18], 1);
  EXPECT_EQ(entry.FlightFlags[1], 0);
  // Without the leading "* " and without the word "speed", the airspeed text still sets flight
  // problem 22.
  EXPECT_EQ(Block({"Airspeed too low - you are risking stalls"}).FlightFlags[22], 1);
}

TEST(BriefingBlock, TwoTextsOnOneLineSetOnlyTheFirstOfTheCatalogue) {
  // The ballooning text comes first on the line, yet only the rough-turns text is taken, the
  // earlier entry of the catalogue.
  const BriefingEntry entry = Block({"Ballooning during landing - needs practice; Rough turns - your passengers spilt their drinks"});
  EXPECT_EQ(entry.FlightFlags[0], 1);
  EXPECT_EQ(entry.LandingFlags[21], 0);
}

TEST(BriefingBlock, AFlightWithoutTakeOffDoesNotCount) {
  struct Case {
    std::vector<std::string> lines;
    bool counts;
  };
  for (const Case& c : {
           // The take-off remark may share the score line, sit on the next line, or follow a comma
           // decimal; in each case every flight flag is -1. A score without the remark, or with
           // the remark cut short, counts.
           Case{{"Flight Score:0.00 (Flight did not include take off...)"}, false},
           Case{{"Landing Score:0.00", "(Flight did not include take off...)"}, false},
           Case{{"Flight Score:0,00 (Flight did not include take off...)"}, false},  // the user's separator
           Case{{"Flight Score:0.00"}, true},
           Case{{"Flight Score:10.00 (Flight"}, true},
       }) {
    std::vector<std::string> lines = c.lines;
    // Holds a flight text and a landing text on one line.
    lines.push_back("* Rough turns - your passengers spilt their drinks; Too hard - may have damaged your landing gear");
    lines.push_back("* Too hard - may have damaged your landing gear");
    const BriefingEntry entry = Block(lines);
    EXPECT_EQ(entry.FlightFlags[1], c.counts ? 0 : -1) << c.lines[0];
    EXPECT_EQ(entry.FlightFlags[0], c.counts ? 1 : -1) << c.lines[0];
    // The line with a flight text is passed over, landing text and all.
    EXPECT_EQ(entry.LandingFlags[4], -1) << c.lines[0];
  }
}

TEST(BriefingBlock, ACircuitIsFlownWhenAScoreLineNamesIt) {
  struct Case {
    std::vector<std::string> lines;
    bool flown;
  };
  // A Circuit Score line marks the circuit flown. So does the circuit-legs text on the line just
  // before a Landing Score line. A bare "Circuit" two lines earlier, or no circuit text at all,
  // does not.
  for (const Case& c : {Case{{"Circuit Score: 70.00"}, true},
                        Case{{"* Circuit legs too short or missing", "Landing Score: 50.00"}, true},
                        Case{{"Circuit", "nothing", "Landing Score: 50.00"}, false},
                        Case{{"Landing Score: 50.00"}, false}}) {
    std::vector<std::string> lines = c.lines;
    lines.push_back("* Late on Final - get onto final sooner next time");
    const BriefingEntry entry = Block(lines);
    EXPECT_EQ(entry.CircuitFlags[11], c.flown ? 1 : -1) << c.lines[0];
    // CircuitFlags[0] is 0 on a flown circuit without that problem and -1 on one not flown.
    EXPECT_EQ(entry.CircuitFlags[0], c.flown ? 0 : -1) << c.lines[0];
  }
}

TEST(BriefingBlock, LabelIsTheLastThirtyCharactersOfTheLastHeader) {
  // Spaces around the header are trimmed before the label is taken.
  EXPECT_EQ(Block({"  Joe piloting a C172  "}).Label, "Joe piloting a C172");
  // Of the two lines holding "piloting", the later is taken, and the line without it is not. Its
  // 40 characters are cut to the last 30, dropping the first ten.
  EXPECT_EQ(Block({"Joe piloting first", "Date 2014 Joe piloting Cessna 172 Skyhwk", "no header"}).Label,
            "Joe piloting Cessna 172 Skyhwk");
}

TEST(BriefingCatalogue, SeventyFiveProblemsInSeventySixTexts) {
  const auto& problems = BriefingProblems();
  ASSERT_EQ(problems.size(), 76u);
  int flights = 0, landings = 0, circuits = 0, unlisted = 0;
  // Each category's counter keeps the number of the last entry of that category, so the checks
  // hold only if each category's entries end with the number its constant gives.
  for (const auto& problem : problems) {
    if (!problem.rowText) ++unlisted;
    switch (problem.category) {
      case BriefingCategory::Flight: flights = problem.number; break;
      case BriefingCategory::Landing: landings = problem.number; break;
      case BriefingCategory::Circuit: circuits = problem.number; break;
    }
  }
  EXPECT_EQ(flights, kFlightProblems);
  EXPECT_EQ(landings, kLandingProblems);
  EXPECT_EQ(circuits, kCircuitProblems);
  // Exactly one catalogue entry has no row text.
  EXPECT_EQ(unlisted, 1);  // C13
}

}  // namespace
}  // namespace vantorra::logbook
