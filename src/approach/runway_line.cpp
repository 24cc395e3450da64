#include "approach/runway_line.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

#include "approach/runway_index.h"
#include "core/numbers.h"
#include "core/text.h"

namespace vantorra::approach {

size_t CountLines(std::string_view text) {
  size_t count = 0;
  ForEachLine(text, [&](std::string_view) { ++count; });
  return count;
}

std::vector<std::string_view> SplitRunwayLine(std::string_view line) {
  std::vector<std::string_view> fields;
  SplitRunwayLine(line, fields);
  return fields;
}

void SplitRunwayLine(std::string_view line, std::vector<std::string_view>& fields) {
  fields.clear();
  size_t start = 0;
  for (;;) {
    const size_t bar = line.find('|', start);
    if (bar == std::string_view::npos) {
      fields.push_back(line.substr(start));
      return;
    }
    fields.push_back(line.substr(start, bar - start));
    start = bar + 1;
  }
}

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The digits at positions first..last (from 1) of part, skipping any other character.
std::string DigitsAt(const std::vector<std::string>& parts, size_t part, size_t first, size_t last) {
  std::string digits;
  if (part >= parts.size()) return digits;
  const std::string& p = parts[part];
  for (size_t pos = first; pos <= last && pos <= p.size(); ++pos) {
    if (IsDigit(p[pos - 1])) digits += p[pos - 1];
  }
  return digits;
}

double WholeOf(const std::string& digits) { return digits.empty() ? 0.0 : Val(digits); }
double FractionOf(const std::string& digits) { return digits.empty() ? 0.0 : Val("0." + digits); }

double Coordinate(const std::vector<std::string>& parts, char positive, char negative) {
  const char hemisphere = parts[0].empty() ? '\0' : parts[0][0];
  if (hemisphere != positive && hemisphere != negative) return 0;
  const double degrees = WholeOf(DigitsAt(parts, 0, 2, 4));
  const double minutes = WholeOf(DigitsAt(parts, 1, 1, 2)) + FractionOf(DigitsAt(parts, 2, 1, 4));
  const double value = degrees + minutes / 60;
  return hemisphere == negative ? -value : value;
}

}  // namespace

double ParseFileCoOrd(std::string_view kind, std::string_view value) {
  const std::vector<std::string> parts = Split(UCase(Trim(value)), "_");
  if (kind == "DECIMAL") return WholeOf(DigitsAt(parts, 0, 1, 3)) + FractionOf(DigitsAt(parts, 1, 1, 2));
  if (kind == "LATITUDE") return Coordinate(parts, 'N', 'S');
  return Coordinate(parts, 'E', 'W');
}

std::string PadRunwayNumber(std::string_view designator) {
  int digits = 0;
  for (char c : designator) digits += IsDigit(c) ? 1 : 0;
  return digits == 1 ? "0" + std::string(designator) : std::string(designator);
}

namespace {

// The plain form nearly every number of the file has: an optional "-", digits and at most one
// "." with digits after it, nothing else. Read at once; it is the same number Val reads.
std::optional<double> PlainFileNumber(std::string_view text) {
  size_t i = text.size() > 0 && text[0] == '-' ? 1 : 0;
  const size_t digitsFrom = i;
  while (i < text.size() && IsDigit(text[i])) ++i;
  if (i == digitsFrom) return std::nullopt;
  if (i < text.size() && text[i] == '.') {
    const size_t fractionFrom = ++i;
    while (i < text.size() && IsDigit(text[i])) ++i;
    if (i == fractionFrom) return std::nullopt;
  }
  if (i != text.size()) return std::nullopt;
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// A number as the file writes it ("." as the point), or nothing: also for a number beyond a
// Double's range (1E400), which the readers pass over like any other bad number.
std::optional<double> FileNumber(std::string_view text) {
  if (const auto plain = PlainFileNumber(text)) return plain;
  if (!IsNumeric(text, ".")) return std::nullopt;
  return ValInRange(text);
}

template <class T>
std::optional<T> InRange(double whole) {
  if (!(whole >= std::numeric_limits<T>::min() && whole <= std::numeric_limits<T>::max())) return std::nullopt;
  return static_cast<T>(whole);
}

// The number rounded to a whole one, halves to even, within the type's range.
template <class T>
std::optional<T> Rounded(std::string_view text) {
  const auto number = FileNumber(text);
  return number ? InRange<T>(std::nearbyint(*number)) : std::nullopt;
}

// The whole part (rounding down) within the type's range.
template <class T>
std::optional<T> Floored(std::string_view text) {
  const auto number = FileNumber(text);
  return number ? InRange<T>(std::floor(*number)) : std::nullopt;
}

bool Filled(std::string_view field) { return !Trim(field).empty(); }
bool FirstFourFilled(const std::vector<std::string_view>& f) {
  return Filled(f[0]) && Filled(f[1]) && Filled(f[2]) && Filled(f[3]);
}

// Fields 0, 1 and 4 to 18, shared by the index and the table.
LineReading ReadCommonFields(const std::vector<std::string_view>& f, runway& r) {
  const auto heading = Rounded<Integer>(f[1]);
  const auto altitude = Rounded<Long>(f[6]);
  const auto length = Rounded<Long>(f[7]);
  const auto width = Rounded<Long>(f[8]);
  const auto endHeading = Floored<Integer>(f[13]);
  const auto endLatitude = FileNumber(f[14]);
  const auto endLongitude = FileNumber(f[15]);
  const auto offset = Floored<Integer>(f[18]);
  if (!heading || !altitude || !length || !width || !endHeading || !endLatitude || !endLongitude || !offset)
    return LineReading::BadNumber;
  r.Name = PadRunwayNumber(f[0]);
  r.RunwayHeading = *heading;
  // A glideslope the file leaves at 0 is the standard 3 degrees.
  r.GlideslopeAngle = f[4] == "3" ? 3.0 : ParseFileCoOrd("DECIMAL", f[4]);
  if (r.GlideslopeAngle == 0) r.GlideslopeAngle = 3.0;
  const size_t dot = f[5].find('.');
  r.Code = dot == std::string_view::npos ? std::string() : std::string(f[5].substr(0, dot));
  r.Altitude = *altitude;
  r.Length = *length;
  r.Width = *width;
  r.ILS = f[9];
  r.ILSFlags = f[10];
  r.SurfaceType = f[11];
  r.ATISFrequency = f[12];
  r.EndPointHeading = *endHeading;
  r.EndPointLatitude = *endLatitude;
  r.EndPointLongitude = *endLongitude;
  r.City = f[16];
  r.Airport = f[17];
  r.OffsetThreshold = *offset;
  return LineReading::Read;
}

// A field that must be at most limit once rounded: Skipped above it, BadNumber when it is no
// number of the 16-bit range at all, Read otherwise.
LineReading AtMost(std::string_view field, Integer limit) {
  const auto value = Rounded<Integer>(field);
  if (!value) return LineReading::BadNumber;
  return *value <= limit ? LineReading::Read : LineReading::Skipped;
}

}  // namespace

LineReading ReadIndexLine(const std::vector<std::string_view>& f, runway& r) {
  if (f.size() < 21) return LineReading::Skipped;
  if (!IsNumeric(f[1], ".") || f[1].size() >= 4) return LineReading::Skipped;
  if (const auto heading = Rounded<Integer>(f[1]); !heading || *heading > 360) return LineReading::Skipped;
  if (const auto verdict = AtMost(f[13], 360); verdict != LineReading::Read) return verdict;
  if (const auto verdict = AtMost(f[18], 32000); verdict != LineReading::Read) return verdict;
  if (!FirstFourFilled(f)) return LineReading::Skipped;
  const auto latitude = FileNumber(f[19]);
  const auto longitude = FileNumber(f[20]);
  if (!latitude || !longitude || !CellKeys(*latitude, *longitude)) return LineReading::BadNumber;
  if (const auto verdict = ReadCommonFields(f, r); verdict != LineReading::Read) return verdict;
  r.latitude = *latitude;
  r.longitude = *longitude;
  return LineReading::Read;
}

LineReading ReadTableLine(const std::vector<std::string_view>& f, runway& r) {
  if (f.size() < 4 || !FirstFourFilled(f) || !IsNumeric(f[1], ".")) return LineReading::Skipped;
  if (f.size() < 19) return LineReading::BadNumber;
  if (const auto verdict = ReadCommonFields(f, r); verdict != LineReading::Read) return verdict;
  r.latitude = ParseFileCoOrd("LATITUDE", f[2]);
  r.longitude = ParseFileCoOrd("LONGITUDE", f[3]);
  return LineReading::Read;
}

}  // namespace vantorra::approach
