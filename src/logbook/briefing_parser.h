#pragma once
// Reading the pilot's HTML log book for the briefing: the file split into blocks at its entry
// separator lines ("<hr>" in any letter case), the most recent blocks kept, and for each block
// which known problems the evaluation reported in it.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "logbook/briefing_catalogue.h"

namespace vantorra::logbook {

// One block of the log book. Flight and circuit flags: -1 the part does not count (a flight
// without take-off; no circuit flown), 0 not reported, 1 reported. Landing flags: 0 not
// reported, -1 reported.
struct BriefingEntry {
  std::string Label;  // the last 30 characters of the block's last report-header line
  std::array<int16_t, kFlightProblems> FlightFlags{};
  std::array<int16_t, kLandingProblems> LandingFlags{};
  std::array<int16_t, kCircuitProblems> CircuitFlags{};
};

// The entries of the last load, oldest block first. Every load empties it first.
struct BriefingLog {
  std::vector<BriefingEntry> BriefingEntries;
  int32_t BriefingEntryCount = 0;
};

inline constexpr int kFewestSeparators = 10;
inline constexpr int kSeparatorsKept = 50;

// The lines of a text; a line ends at CR LF, CR or LF, and a line end at the very end of the
// text starts no further line.
std::vector<std::string_view> SplitLines(std::string_view text);

// True when the line holds the entry separator "<hr>" in any letter case.
bool IsSeparatorLine(std::string_view line);

enum class LogBookLoad { Loaded, TooFewEntries, Unreadable };

// Loads the log book at path. TooFewEntries, with the list empty, when the file does not exist or
// holds fewer than 10 separator lines; Unreadable, the list empty too, when it cannot be read: a
// box has then named it and the reason.
LogBookLoad ParseFile(BriefingLog& log, std::string_view path);

// Appends one entry for the block and fills it. The block's first line is always empty; the
// block's own lines follow.
void ParseFlightBlock(BriefingLog& log, const std::vector<std::string_view>& block);

// Set every flight (circuit) flag of the newest entry.
void SetFlightProblemFlags(BriefingLog& log, int16_t value);
void SetCircuitProblemFlags(BriefingLog& log, int16_t value);

}  // namespace vantorra::logbook
