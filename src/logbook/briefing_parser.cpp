/*
 * Reads an HTML log book into BriefingLog entries, one per flight, oldest first. ParseFile splits
 * the file into lines and marks each line holding an <hr> tag as a separator. Starting from a
 * separator near the end, it hands each run of lines ending at a separator to ParseFlightBlock.
 * ParseFlightBlock appends an entry, decides whether its flight and circuit parts count, and sets
 * a flag for each line containing a known complaint text. The log is cleared at the start of each
 * parse, so a failed load leaves it empty.
 */
#include "logbook/briefing_parser.h"

#include <cstring>
#include <optional>

#include "core/file_failure_box.h"
#include "core/files.h"
#include "core/text.h"
#include "core/trap.h"

namespace vantorra::logbook {

namespace {

// The entry label keeps at most the last 30 characters of the "piloting" line.
constexpr size_t kLabelLength = 30;

bool Contains(std::string_view lowered, std::string_view what) { return lowered.find(what) != std::string_view::npos; }

// Lowers ASCII letters only, independent of locale. It is used for both the block-line tests and
// the separator tag test.
char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// A block's line as the tests see it: trimmed, and lower-cased for the comparisons.
struct BlockLine {
  std::string trimmed;
  std::string lowered;
};

// The flight score of a flight without take-off reads "Score:0.00" followed by "(Flight": the
// score is written with the user's decimal separator, so "Score:0,00" counts the same.
bool HoldsZeroScore(std::string_view lowered) {
  return Contains(lowered, "score:0.00") || Contains(lowered, "score:0,00");
}

void SetFlag(int16_t& flag, int16_t value, bool counts) {
  if (counts) flag = value;
}

}  // namespace

// Splits on \r, on \n, or on \r\n, which counts as one break. An empty line in the middle gives an
// empty view, while a final break adds none. Example: "a\r\n\nb\n" gives {"a", "", "b"}. The views
// point into text, which must outlive them.
std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  const size_t size = text.size();
  while (start < size) {
    size_t end = start;
    while (end < size && text[end] != '\r' && text[end] != '\n') ++end;
    lines.push_back(text.substr(start, end - start));
    if (end < size && text[end] == '\r' && end + 1 < size && text[end + 1] == '\n') ++end;
    start = end + 1;
  }
  return lines;
}

// True when the line holds "<hr>" in any case, with nothing else inside the brackets: "<HR>"
// counts, "<hr/>" and "<hr class=x>" do not. memchr searches only up to three bytes before the
// end, so at[1] to at[3] always lie within the line.
bool IsSeparatorLine(std::string_view line) {
  const char* at = line.data();
  const char* const end = line.data() + line.size();
  while (end - at >= 4) {
    const void* open = std::memchr(at, '<', static_cast<size_t>(end - at - 3));
    if (!open) return false;
    at = static_cast<const char*>(open);
    if (LowerAscii(at[1]) == 'h' && LowerAscii(at[2]) == 'r' && at[3] == '>') return true;
    ++at;
  }
  return false;
}

// Both functions fill the newest entry, so an entry must already have been appended;
// ParseFlightBlock calls them right after its emplace_back.
void SetFlightProblemFlags(BriefingLog& log, int16_t value) { log.BriefingEntries.back().FlightFlags.fill(value); }

void SetCircuitProblemFlags(BriefingLog& log, int16_t value) { log.BriefingEntries.back().CircuitFlags.fill(value); }

void ParseFlightBlock(BriefingLog& log, const std::vector<std::string_view>& block) {
  log.BriefingEntries.emplace_back();
  ++log.BriefingEntryCount;
  BriefingEntry& entry = log.BriefingEntries.back();

  std::vector<BlockLine> lines;
  lines.reserve(block.size());
  for (const auto line : block) {
    BlockLine prepared{Trim(line), {}};
    prepared.lowered = prepared.trimmed;
    for (char& c : prepared.lowered) c = LowerAscii(c);
    lines.push_back(std::move(prepared));
  }

  // A zero flight score with "(flight" on its own line or the next one turns the flight part off.
  // A score beside "circuit" on its own line or the previous one turns the circuit part on. The
  // last line holding "piloting" supplies the label.
  bool flightCounts = true;
  bool circuitFlown = false;
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i].lowered;
    const bool nextHoldsFlight = i + 1 < lines.size() && Contains(lines[i + 1].lowered, "(flight");
    if (HoldsZeroScore(line) && (Contains(line, "(flight") || nextHoldsFlight)) flightCounts = false;
    if (Contains(line, "score:") && (Contains(line, "circuit") || (i >= 1 && Contains(lines[i - 1].lowered, "circuit"))))
      circuitFlown = true;
    if (Contains(line, "piloting")) {
      const std::string& original = lines[i].trimmed;
      entry.Label = original.size() > kLabelLength ? original.substr(original.size() - kLabelLength) : original;
    }
  }
  // Flags start at 0 where a part counts and at -1 where it does not. BriefingSeries later drops
  // the -1 entries.
  SetFlightProblemFlags(log, flightCounts ? 0 : -1);
  SetCircuitProblemFlags(log, circuitFlown ? 0 : -1);

  const auto& problems = BriefingProblems();
  const auto& texts = LowerCaseBriefingTexts();
  // Only the first complaint text found on a line sets a flag. Flight and circuit flags become 1
  // only where their part counts, so an uncounted part keeps -1. Landing flags become -1 whenever
  // their text is found.
  for (const auto& line : lines) {
    for (size_t t = 0; t < texts.size(); ++t) {
      if (!Contains(line.lowered, texts[t])) continue;
      const BriefingProblem& problem = problems[t];
      const auto at = static_cast<size_t>(problem.number - 1);
      switch (problem.category) {
        case BriefingCategory::Flight: SetFlag(entry.FlightFlags.at(at), 1, flightCounts); break;
        case BriefingCategory::Landing: SetFlag(entry.LandingFlags.at(at), -1, true); break;
        case BriefingCategory::Circuit: SetFlag(entry.CircuitFlags.at(at), 1, circuitFlown); break;
      }
      break;
    }
  }
}

LogBookLoad ParseFile(BriefingLog& log, std::string_view path) {
  return Trap("ParseFile", [&] {
    log.BriefingEntries.clear();
    log.BriefingEntryCount = 0;
    // A missing file reads as too few entries, so the window shows its not-enough-data box rather
    // than a file error.
    if (!FileExists(path)) return LogBookLoad::TooFewEntries;
    const std::optional<std::string> text = ReadFileOrTell(path, "The log book was not loaded.");
    if (!text) return LogBookLoad::Unreadable;
    const std::vector<std::string_view> lines = SplitLines(*text);

    // Line numbers and counts are 32-bit: a log book of thousands of flights is still read.
    std::vector<bool> separator(lines.size(), false);
    std::vector<int32_t> separators;
    for (size_t i = 0; i < lines.size(); ++i) {
      if (!IsSeparatorLine(lines[i])) continue;
      separator[i] = true;
      separators.push_back(static_cast<int32_t>(i));
    }
    const auto count = static_cast<int32_t>(separators.size());
    // Fewer separators than kFewestSeparators means too few entries. With at least
    // kSeparatorsKept, reading starts at the kSeparatorsKept-th separator from the end, so older
    // flights are never parsed.
    if (count < kFewestSeparators) return LogBookLoad::TooFewEntries;
    const size_t start = count >= kSeparatorsKept ? static_cast<size_t>(separators[static_cast<size_t>(count - kSeparatorsKept)]) : 0;

    // Each block opens with an empty view and closes with its separator line. Lines after the last
    // separator form one final block.
    std::vector<std::string_view> block{std::string_view()};
    for (size_t i = start; i < lines.size(); ++i) {
      block.push_back(lines[i]);
      if (!separator[i]) continue;
      ParseFlightBlock(log, block);
      block.assign(1, std::string_view());
    }
    if (block.size() > 1) ParseFlightBlock(log, block);
    return LogBookLoad::Loaded;
  });
}

}  // namespace vantorra::logbook
