#pragma once
// Lines of a pilot's flight log for tests and benchmarks: 109 TAB-separated columns after one
// header line, numbers with "." as the decimal point.
#include <array>
#include <string>
#include <vector>

namespace vantorra::testsupport {

struct FlightLogLine {
  std::array<std::string, 109> columns;

  FlightLogLine& Set(int column, std::string text) {
    columns[static_cast<size_t>(column)] = std::move(text);
    return *this;
  }
  std::string Text() const {
    std::string text;
    for (size_t c = 0; c < columns.size(); ++c) {
      if (c) text += '\t';
      text += columns[c];
    }
    return text;
  }
};

// A plain flight: date, aircraft title, type, ident and the log-book times in seconds.
inline FlightLogLine LoggedFlight(int number, const std::string& aircraft = "Cessna 172 Skyhawk") {
  FlightLogLine line;
  for (auto& column : line.columns) column = "0";
  const std::string day = std::to_string(10 + number % 18);
  line.Set(0, day + "0314" + "1230")
      .Set(18, "85")
      .Set(9, "0.5")
      .Set(36, aircraft)
      .Set(39, "3600")
      .Set(43, "90720")
      .Set(97, "C172")
      .Set(98, "N" + std::to_string(1000 + number))
      .Set(99, "VTR")
      .Set(100, std::to_string(number))
      .Set(101, "EGLL")
      .Set(102, "EGKK")
      .Set(103, "3000")
      .Set(104, "600")
      .Set(105, "900")
      .Set(106, "4050");
  return line;
}

inline std::string FlightLogHeader() {
  std::string header = "Date";
  for (int c = 1; c < 109; ++c) header += "\tColumn" + std::to_string(c);
  return header;
}

// The whole file: header line, then each line, every one ending in lineEnd.
inline std::string FlightLogFile(const std::vector<FlightLogLine>& lines, const std::string& lineEnd = "\r\n") {
  std::string file = FlightLogHeader() + lineEnd;
  for (const auto& line : lines) file += line.Text() + lineEnd;
  return file;
}

}  // namespace vantorra::testsupport
