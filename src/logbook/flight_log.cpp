/*
 * Reads the TAB-separated flight log into compact per-flight records and fills the aircraft choice
 * list. LoadFlightLog skips the header line and splits each further line into columns. It keeps
 * the lines of the filtered aircraft and builds each record through MakeRecord, which applies the
 * column's unit change, rewrites changed numbers with the user's decimal separator and pads a few
 * text fields. Only a load made while AircraftListFilled is clear fills the aircraft list.
 */
#include "logbook/flight_log.h"

#include <optional>
#include <unordered_set>

#include "core/file_failure_box.h"
#include "core/globals.h"
#include "core/numbers.h"
#include "core/text.h"
#include "logbook/decimal_text.h"

namespace vantorra::logbook {

// ends_ holds each field's end offset in text_, so field c spans from the previous end (0 for the
// first) to its own. A column never appended gives an empty view.
std::string_view FlightLogRecord::Field(int column) const {
  if (column < 0 || column >= count_) return {};
  const uint32_t begin = column == 0 ? 0 : ends_[static_cast<size_t>(column - 1)];
  return std::string_view(text_).substr(begin, ends_[static_cast<size_t>(column)] - begin);
}

void FlightLogRecord::Append(std::string_view field) {
  if (count_ >= kFlightLogColumns) return;
  text_.append(field);
  ends_[static_cast<size_t>(count_++)] = static_cast<uint32_t>(text_.size());
}

namespace {

// Reads one line from pos on; a line ends at CR LF, CR or LF.
std::string_view NextLine(std::string_view text, size_t& pos) {
  const size_t begin = pos;
  const size_t end = text.find_first_of("\r\n", begin);
  if (end == std::string_view::npos) {
    pos = text.size();
    return text.substr(begin);
  }
  pos = end + 1;
  // A CR directly followed by LF counts as one line end, so CR LF files give no empty lines
  // between records.
  if (text[end] == '\r' && pos < text.size() && text[pos] == '\n') ++pos;
  return text.substr(begin, end - begin);
}

// The line's TAB-separated columns; those past the last column the log knows are dropped.
struct Columns {
  std::array<std::string_view, kFlightLogColumns> text;
  int count = 0;
  std::string_view operator[](int c) const { return c < count ? text[static_cast<size_t>(c)] : std::string_view(); }
};

Columns SplitColumns(std::string_view line) {
  Columns columns;
  size_t begin = 0;
  for (;;) {
    const size_t tab = line.find('\t', begin);
    // Columns past the limit are counted but not stored. A line with no TAB gives one column, and
    // an empty line gives one empty column.
    if (columns.count < kFlightLogColumns) columns.text[static_cast<size_t>(columns.count)] = line.substr(begin, tab == std::string_view::npos ? std::string_view::npos : tab - begin);
    ++columns.count;
    if (tab == std::string_view::npos) break;
    begin = tab + 1;
  }
  if (columns.count > kFlightLogColumns) columns.count = kFlightLogColumns;
  return columns;
}

// A number written with "." as the decimal point, as the flight log writes its numbers; one
// beyond a Double's range (1E400) is no number either.
bool ReadNumber(std::string_view text, double& value) {
  if (text == "0") {
    value = 0;
    return true;
  }
  // Only text IsNumeric accepts with "." as separator counts; anything ValInRange then rejects,
  // such as 1E400, is no number either.
  if (!IsNumeric(text, ".")) return false;
  const auto number = ValInRange(text);
  if (!number) return false;
  value = *number;
  return true;
}

double ChangeUnit(UnitChange change, double v) {
  switch (change) {
    case UnitChange::ThrottlePercent:
      // Raw values above 32768 wrap round to negative, so 65000 reads as -536 and becomes -3.27,
      // while 16384 gives 100.
      return RoundHalfEven((v > 32768 ? v - 65536 : v) / 163.84, 2);
    case UnitChange::FlapDegrees:
      return v / 256;
    case UnitChange::RudderPercent:
      return RoundHalfEven(v / 163.84, 2);
    case UnitChange::BallPercent:
      return RoundHalfEven(v / 1.28, 2);
    case UnitChange::PollsToSeconds:
      // A raw count of 10 becomes 5 seconds; for the distance, 7200 becomes 1.
      return v / 2;
    case UnitChange::KnotPollsToMiles:
      return v / 7200;
    case UnitChange::None:
      break;
  }
  return v;
}

std::string Padded(std::string_view text, size_t width, bool cut) {
  if (text.size() >= width) return std::string(cut ? text.substr(0, width) : text);
  std::string padded(text);
  padded.append(width - text.size(), ' ');
  return padded;
}

FlightLogRecord MakeRecord(const Columns& columns) {
  FlightLogRecord record;
  std::string converted;
  double v = 0;
  for (int c = 0; c < kFlightLogColumns; ++c) {
    const std::string_view raw = columns[c];
    const UnitChange change = UnitChangeOf(c);
    if (change != UnitChange::None) {
      // A field that does not read as a number comes out empty, not raw.
      record.Append(ReadNumber(raw, v) ? DecimalText(ChangeUnit(change, v), DecimalSeparator) : std::string());
      continue;
    }
    switch (c) {
      case column::NAV1LocaliserNeedle: {
        double rating = 0;
        // The needle is kept only when the approach localiser rating reads as a number above zero;
        // otherwise the field holds "0".
        const bool rated = ReadNumber(columns[column::ApproachLocalizerRating], rating) && rating > 0;
        record.Append(rated ? raw : std::string_view("0"));
        break;
      }
      case column::VerticalSpeed:
        // Turned round so that a descent shows as a positive number.
        record.Append(ReadNumber(raw, v) ? DecimalText(-v, DecimalSeparator) : std::string(raw));
        break;
      case column::Type:
        record.Append(Padded(raw, 10, true));
        break;
      case column::Ident:
        record.Append(Padded(raw, 7, true));
        break;
      case column::DayTime:
      case column::NightTime:
        record.Append(Padded(raw, 5, false));
        break;
      default:
        record.Append(raw);
    }
  }
  return record;
}

bool Kept(const Columns& columns, std::string_view filter) {
  // A line too short to reach the aircraft column is always kept. Otherwise the title must match
  // the filter exactly, letter case counting.
  if (columns.count <= column::Aircraft || filter.empty() || filter == kAllAircraft) return true;
  return columns[column::Aircraft] == filter;
}

}  // namespace

bool LoadFlightLog(FlightLog& log, std::string_view path, form::ListControl& aircraftList, std::string& filter,
                   std::string_view notDone) {
  filter = Trim(filter);
  if (filter.empty() && log.AircraftListFilled) return true;

  const std::optional<std::string> content = ReadFileOrTell(path, notDone);
  if (!content) return false;
  // Cleared only after the read succeeded, so a failed reload leaves the earlier flights in place.
  log.FlightLogRecords.clear();
  const std::string_view text(*content);
  size_t pos = 0;
  NextLine(text, pos);  // the header line
  // The end-of-file test comes after each read, so a file with nothing after its header line
  // still gives one (empty) flight.
  for (int lines = 0; lines < kMostLinesRead && log.FlightLogRecords.size() < kMostKeptFlights; ++lines) {
    const Columns columns = SplitColumns(NextLine(text, pos));
    if (Kept(columns, filter)) log.FlightLogRecords.push_back(MakeRecord(columns));
    if (pos >= text.size()) break;
  }

  // FlightCount reads this size, so it must match the records just kept.
  log.FlightValues.assign(log.FlightLogRecords.size(), 0.0);
  // Later loads for a chosen aircraft run with the flag set and leave the list as it is.
  if (!log.AircraftListFilled) FillAircraftList(log, aircraftList);
  log.AircraftListFilled = true;
  return true;
}

void FillAircraftList(const FlightLog& log, form::ListControl& aircraftList) {
  // A title is listed once, letter case counting; an empty one never.
  std::unordered_set<std::string_view> listed(aircraftList.Items().begin(), aircraftList.Items().end());
  std::vector<std::string> titles;
  for (const auto& flight : log.FlightLogRecords) {
    const std::string_view title = flight.Field(column::Aircraft);
    if (!title.empty() && listed.insert(title).second) titles.emplace_back(title);
  }
  titles.emplace_back(kAllAircraft);
  aircraftList.AddItems(std::move(titles));
  aircraftList.SetText(kAllAircraft);
}

std::string MonthAbbreviation(std::string_view month) {
  static constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  // "00" and "13" to "19" pass this digit test and are turned away by the range check below.
  if (month.size() != 2 || month[0] < '0' || month[0] > '1' || month[1] < '0' || month[1] > '9') return {};
  const int number = (month[0] - '0') * 10 + (month[1] - '0');
  if (number < 1 || number > 12) return {};
  return kMonths[number - 1];
}

}  // namespace vantorra::logbook
