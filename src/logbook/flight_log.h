#pragma once
// The pilot's flight log as the log-book viewers read it: one record of 109 text fields per
// flight kept, a few raw simulator units turned into display units on the way in.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "form/control.h"
#include "logbook/flight_log_columns.h"

namespace vantorra::logbook {

// One flight: field c holds column c of its line (after the reader's unit changes). Fields 97
// and 98 are fixed at 10 and 7 characters (padded with blanks, longer text cut); fields 103 and
// 104 are padded to 5 characters but keep a longer text whole, so a day or night time of
// 100000 s still reads as 100000 s.
class FlightLogRecord {
 public:
  std::string_view Field(int column) const;

  // Used by the reader: the fields in column order, from 0 to kFlightLogColumns - 1.
  void Append(std::string_view field);

 private:
  std::string text_;  // the fields one after the other
  std::array<uint32_t, kFlightLogColumns + 1> ends_{};
  int count_ = 0;
};

// The tables the viewers share; the viewer that loaded last owns their content.
struct FlightLog {
  // Flights 1 to n of the last load, in file order; Flight(i) is FlightLogRecords[i - 1].
  std::vector<FlightLogRecord> FlightLogRecords;
  // One value per kept flight, made afresh (zero) by every load; its size is n.
  std::vector<double> FlightValues;
  // Set by every load; while clear a load fills the caller's aircraft list, and the viewers'
  // aircraft-list clicks do nothing. Each viewer clears it when it opens.
  bool AircraftListFilled = false;

  int FlightCount() const { return static_cast<int>(FlightValues.size()); }
  const FlightLogRecord& Flight(int number) const { return FlightLogRecords.at(static_cast<size_t>(number - 1)); }
};

inline constexpr int kMostKeptFlights = 32767;
inline constexpr int kMostLinesRead = 100000;  // after the header line
inline constexpr const char* kAllAircraft = "- ALL -";
// What a viewer did not do when the flight log could not be read again for another aircraft
// choice: it keeps the flights it showed.
inline constexpr const char* kChoiceNotShown = "The flights of that choice were not shown.";

// Loads the flight log at path into log, keeping the flights of the aircraft named by filter
// ("" or "- ALL -" for all), and returns true. The filter is trimmed in place. A load with an
// empty filter after the aircraft list was filled changes nothing. A missing file reads as one
// holding only its header line. A file that cannot be read is named in a box, with the reason and
// notDone ("The log book was not shown."); false then, and log and the list stay as they were.
bool LoadFlightLog(FlightLog& log, std::string_view path, form::ListControl& aircraftList, std::string& filter,
                   std::string_view notDone);

// Adds each kept flight's aircraft title not yet listed (letter case counting; an empty title
// never), then "- ALL -", in one change of the list, and selects "- ALL -".
void FillAircraftList(const FlightLog& log, form::ListControl& aircraftList);

// "01".."12" to "Jan".."Dec"; any other text gives "".
std::string MonthAbbreviation(std::string_view month);

}  // namespace vantorra::logbook
