#pragma once
// The text of the traditional log book: one fixed-width row per flight, pages of 50 flights (the
// first 49), and the totals line under the last page.
#include <string>
#include <string_view>

#include "logbook/flight_log.h"

namespace vantorra::logbook {

inline constexpr int kFlightsPerPage = 50;

// n flights make n / 50 + 1 pages.
int PilotLogPageCount(int flights);

// The flights page p shows: page 1 flights 1 to 49, page p flights (p - 1) x 50 to
// (p - 1) x 50 + 49, every page stopping at the last flight. first > last when none.
struct FlightRange {
  int first = 1;
  int last = 0;
};
FlightRange PilotLogPageFlights(int page, int flights);

// One flight's row, ending in CR LF. Times are shown in hours ("0.00", half away from zero),
// the distance in whole nautical miles; a value longer than its column loses its tail.
std::string PilotLogRow(const FlightLogRecord& flight);

// The totals line over all flights of the load: each flight's hours rounded to two decimals and
// its distance to a whole number (a half to the even digit) before adding.
std::string PilotLogTotals(const FlightLog& log);

// The page's rows, and the totals line when it is the last page. A record read from an empty line
// (a log of only its header line gives one) shows no row.
std::string PilotLogPageText(const FlightLog& log, int page, int pageCount);

// "Pilot Log: " and the first 15 characters of the pilot's name, then " - " and the aircraft
// unless the list shows "- ALL -".
std::string PilotLogTitle(std::string_view pilotName, std::string_view aircraftText);

}  // namespace vantorra::logbook
