/*
 * Turns a flight log into the text of the paper-style log book. PilotLogPageText takes a page's
 * flights from PilotLogPageFlights, skips blank records, builds each line with PilotLogRow and
 * adds PilotLogTotals on the last page. Rows and the totals line share NumberText, so their six
 * number columns line up. Times are fields divided by 3600; the distance is used as stored.
 */
#include "logbook/pilot_log_page.h"

#include <algorithm>

#include "core/format.h"
#include "core/text.h"
#include "core/numbers.h"
#include "logbook/decimal_text.h"

namespace vantorra::logbook {

namespace {

// The field divided by 3600: 5400 becomes 1.5, which is shown as 1.50.
double Hours(const FlightLogRecord& flight, int column) { return FieldNumber(flight.Field(column), column) / 3600; }

std::string Right(const std::string& text, Integer width) { return FixedWidthText(text, width, false); }
std::string Left(std::string_view text, Integer width) { return FixedWidthText(text, width, true); }

// The six number columns of a row or of the totals line.
struct NumberColumns {
  double day, night, instrument, length, distance, block;
};

std::string NumberText(const NumberColumns& n) {
  return Right(Format(n.day, "0.00"), 5) + "  " + Right(Format(n.night, "0.00"), 5) + "  " +
         Right(Format(n.instrument, "0.00"), 5) + "  " + Right(Format(n.length, "0.00"), 6) + "  " +
         Right(Format(n.distance, "0"), 7) + "  " + Right(Format(n.block, "0.00"), 6) + "\r\n";
}

NumberColumns FlightNumbers(const FlightLogRecord& flight) {
  return {Hours(flight, column::DayTime),        Hours(flight, column::NightTime),
          Hours(flight, column::InstrumentTime), Hours(flight, column::FlightDuration),
          FieldNumber(flight.Field(column::FlightDistance), column::FlightDistance),
          Hours(flight, column::BlockTime)};
}

std::string Characters(std::string_view text, size_t from, size_t count) {
  // Empty when from is past the end; a count that runs over the end stops there, so a short date
  // still gives a row.
  return from < text.size() ? std::string(text.substr(from, count)) : std::string();
}

// A record the reader made of an empty line (all that a log of only its header line gives) is
// no flight: every field is empty but the localiser needle the reader sets to "0".
bool IsEmptyLine(const FlightLogRecord& flight) {
  // Every column is checked except the localiser needle, which holds "0" even for a blank line.
  for (int c = 0; c < kFlightLogColumns; ++c)
    if (c != column::NAV1LocaliserNeedle && !Trim(flight.Field(c)).empty()) return false;
  return true;
}

}  // namespace

// 50 flights give 2 pages, the second holding only flight 50; 0 flights give 1 page.
int PilotLogPageCount(int flights) { return flights / kFlightsPerPage + 1; }

FlightRange PilotLogPageFlights(int page, int flights) {
  // Page 3 of 120 flights gives first 100 and last min(149, 120) = 120. Page 1 with no flights
  // gives {1, 0}, an empty range.
  const int first = page == 1 ? 1 : (page - 1) * kFlightsPerPage;
  const int last = page == 1 ? kFlightsPerPage - 1 : first + kFlightsPerPage - 1;
  return {first, std::min(last, flights)};
}

std::string PilotLogRow(const FlightLogRecord& flight) {
  const std::string_view date = flight.Field(column::Date);
  // Characters 0 to 1 of the date are the day, 2 to 3 the month turned into its abbreviation, and
  // 4 to 5 the year; the time is not used.
  std::string row = Characters(date, 0, 2) + MonthAbbreviation(Characters(date, 2, 2)) + Characters(date, 4, 2) + "\t";
  row += Left(flight.Field(column::Type), 10) + " ";
  row += Left(flight.Field(column::Ident), 7) + " ";
  row += Left(flight.Field(column::Airline), 5) + " ";
  row += Left(flight.Field(column::Flight), 5) + " ";
  row += Left(flight.Field(column::Departure), 5) + "  ";
  row += Left(flight.Field(column::Arrival), 5) + " ";
  return row + NumberText(FlightNumbers(flight));
}

std::string PilotLogTotals(const FlightLog& log) {
  NumberColumns totals{};
  for (const auto& flight : log.FlightLogRecords) {
    const NumberColumns n = FlightNumbers(flight);
    totals.day += RoundHalfEven(n.day, 2);
    totals.night += RoundHalfEven(n.night, 2);
    totals.instrument += RoundHalfEven(n.instrument, 2);
    totals.length += RoundHalfEven(n.length, 2);
    totals.distance += RoundHalfEven(n.distance, 0);
    totals.block += RoundHalfEven(n.block, 2);
  }
  // The blanks stand for the text columns of a row: type, ident, airline, flight, depart, arrive.
  const std::string textColumns = " " + std::string(7, ' ') + " " + std::string(5, ' ') + " " + std::string(5, ' ') +
                                  " " + std::string(5, ' ') + "  " + std::string(5, ' ') + " ";
  // Six blanks and a tab stand in for the date column.
  return std::string(6, ' ') + "\t" + Left("TOTALS:", 10) + textColumns + NumberText(totals);
}

std::string PilotLogPageText(const FlightLog& log, int page, int pageCount) {
  std::string text;
  const FlightRange range = PilotLogPageFlights(page, log.FlightCount());
  for (int i = range.first; i <= range.last; ++i)
    if (!IsEmptyLine(log.Flight(i))) text += PilotLogRow(log.Flight(i));
  // The totals cover every record of the load, not just this page's.
  if (page == pageCount) text += PilotLogTotals(log);
  return text;
}

std::string PilotLogTitle(std::string_view pilotName, std::string_view aircraftText) {
  std::string title = "Pilot Log: " + std::string(pilotName.substr(0, 15));
  // The list text is trimmed before the comparison, so padding around the "all" entry still leaves
  // the title without an aircraft.
  const std::string aircraft = Trim(aircraftText);
  if (aircraft != kAllAircraft) title += " - " + aircraft;
  return title;
}

}  // namespace vantorra::logbook
