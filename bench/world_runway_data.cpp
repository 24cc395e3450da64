/*
 * Gives the runway benchmarks one runway file for the run and a label for it. The shared file is
 * used when it exists as a regular file. Otherwise the generator's runway lines are read, each
 * line's coordinates parsed, and the whole set copied at whole-degree shifts with renamed airports
 * until it nears the shared file's count of runway ends; the result is written to a temporary
 * folder. Both choices are function statics, so the file is found or made once, and a made folder
 * lives until exit.
 */
#include "world_runway_data.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "approach/runway_line.h"
#include "core/files.h"
#include "support/runway_generator.h"
#include "support/temp_folder.h"

namespace vantorra::bench {
namespace {

// The path is joined at compile time to the source directory the build defines.
const char* const kSharedFile = VANTORRA_SOURCE_DIR "/../shared/data/AVDR2011.TXT";
// The shared file's size, which a made file comes close to.
constexpr long long kSharedFileRunwayEnds = 28'230;
// The copies stay this far from the poles at most.
constexpr double kFarthestLatitude = 75;

// The fields of a runway line that a copy moves or renames.
constexpr size_t kLatitudeText = 2, kLongitudeText = 3, kCode = 5, kEndLatitude = 14, kEndLongitude = 15,
                 kLatitude = 19, kLongitude = 20;

// Blank lines are dropped, so each kept line is one runway end.
std::vector<std::string> NonEmptyLines(std::string_view text) {
  std::vector<std::string> lines;
  approach::ForEachLine(text, [&](std::string_view line) {
    if (!line.empty()) lines.emplace_back(line);
  });
  return lines;
}

// The runway data the generator makes of the stand-in's scenery list; nothing when it fails.
std::vector<std::string> StandInRunwayLines() {
  // The folder and the generator's file go on return; the lines are already copied into memory.
  const testsupport::TempFolder folder("vbench-runway-generator");
  const std::string file = testsupport::GenerateStandInRunwayData(folder.Root() / "FSX");
  if (file.empty()) return {};
  return NonEmptyLines(ReadFile(file));
}

// Numbers as the file writes them, whatever the locale.
std::optional<double> ReadDecimal(std::string_view text) {
  double value = 0;
  // Unlike locale-dependent parsing, this always reads "." as the decimal point, and the whole
  // field must be a number: "1.5x" and an empty field both fail.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}
std::string WriteDecimal(double value) {
  char text[32];
  // Six fixed decimals, so a moved coordinate keeps the file's precision.
  const char* end = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 6).ptr;
  return std::string(text, static_cast<size_t>(end - text));
}

std::string Digits(long long value, size_t width) {
  const std::string digits = std::to_string(value);
  // Left-pads with zeros and never truncates: (7, 2) gives "07", (123, 2) gives "123".
  return std::string(width > digits.size() ? width - digits.size() : 0, '0') + digits;
}

// The file's underscore form: N47_27_4800 is 47 degrees 27.48 minutes north.
std::string WriteUnderscore(double degrees, char positive, char negative, size_t degreeDigits) {
  // Rounding once to ten-thousandths of a minute lets carries fall into minutes and degrees. For
  // 47.458: 28,474,800, so degrees 47, minutes 2847 % 60 = 27, fraction 4800, giving N47_27_4800.
  const long long tenThousandthMinutes = std::llround(std::fabs(degrees) * 60 * 10'000);
  return std::string(1, degrees < 0 ? negative : positive) + Digits(tenThousandthMinutes / 600'000, degreeDigits) +
         "_" + Digits(tenThousandthMinutes / 10'000 % 60, 2) + "_" + Digits(tenThousandthMinutes % 10'000, 4);
}

// Into [-180, 180): 190 becomes -170, 180 becomes -180.
double WrappedLongitude(double longitude) {
  while (longitude >= 180) longitude -= 360;
  while (longitude < -180) longitude += 360;
  return longitude;
}

struct RunwayLine {
  std::string text;
  std::vector<std::string> fields;
  double latitude = 0, longitude = 0, endLatitude = 0, endLongitude = 0;
};

// Lines with fewer than 21 fields, or any of the four decimal coordinates unreadable, give
// nothing.
std::optional<RunwayLine> ReadRunwayLine(const std::string& text) {
  const std::vector<std::string_view> fields = approach::SplitRunwayLine(text);
  if (fields.size() <= kLongitude) return std::nullopt;
  const auto latitude = ReadDecimal(fields[kLatitude]), longitude = ReadDecimal(fields[kLongitude]);
  const auto endLatitude = ReadDecimal(fields[kEndLatitude]), endLongitude = ReadDecimal(fields[kEndLongitude]);
  if (!latitude || !longitude || !endLatitude || !endLongitude) return std::nullopt;
  // The fields are copied into strings, so the result does not depend on the caller's string
  // staying alive.
  return RunwayLine{text, {fields.begin(), fields.end()}, *latitude, *longitude, *endLatitude, *endLongitude};
}

struct Move {
  int copy = 0;
  int latitude = 0;
  int longitude = 0;
};

// The airport code ("KSEA.KSEA") of a copy's airport.
std::string CopiedCode(const std::string& code, int copy) {
  const size_t dot = code.find('.');
  const std::string n = std::to_string(copy);
  if (dot == std::string::npos) return code + n;
  return code.substr(0, dot) + n + "." + code.substr(dot + 1) + n;
}

std::string MovedLine(const RunwayLine& line, const Move& move) {
  // Copy 0 is the generator's line unchanged, text included.
  if (move.copy == 0) return line.text;
  const double latitude = line.latitude + move.latitude;
  const double longitude = WrappedLongitude(line.longitude + move.longitude);
  std::vector<std::string> f = line.fields;
  // The underscore text and the decimal fields of the threshold are both rewritten so they agree;
  // the far end only has decimals.
  f[kLatitudeText] = WriteUnderscore(latitude, 'N', 'S', 2);
  f[kLongitudeText] = WriteUnderscore(longitude, 'E', 'W', 3);
  f[kCode] = CopiedCode(f[kCode], move.copy);
  f[kEndLatitude] = WriteDecimal(line.endLatitude + move.latitude);
  f[kEndLongitude] = WriteDecimal(WrappedLongitude(line.endLongitude + move.longitude));
  f[kLatitude] = WriteDecimal(latitude);
  f[kLongitude] = WriteDecimal(longitude);
  std::string text = f[0];
  for (size_t i = 1; i < f.size(); ++i) text += "|" + f[i];
  return text;
}

// Copy k's move: its latitude within what keeps every runway within kFarthestLatitude, stepped
// and wrapped there, and its longitude stepped round the world, so that the copies lie on cells
// apart; copy 0 stays where the data is.
std::vector<Move> Moves(const std::vector<RunwayLine>& lines, int copies) {
  // The bounds start inverted so the first line sets both; the far ends count too, so no moved
  // runway crosses 75 degrees.
  double south = 90, north = -90;
  for (const RunwayLine& line : lines) {
    south = std::min({south, line.latitude, line.endLatitude});
    north = std::max({north, line.latitude, line.endLatitude});
  }
  int lowest = static_cast<int>(std::ceil(-kFarthestLatitude - south));
  int highest = static_cast<int>(std::floor(kFarthestLatitude - north));
  // When the data already spans more than the band allows, latitude is never shifted.
  if (lowest > 0 || highest < 0) lowest = highest = 0;
  const int span = highest - lowest + 1;
  std::vector<Move> moves;
  // For data between 47 and 48 north: lowest -122, highest 27, span 150; copy 0 moves 0, copy 1
  // moves 7 north and 53 east, and copy 4 wraps to 122 south, 212 east.
  for (int k = 0; k < copies; ++k) moves.push_back({k, lowest + (k * 7 - lowest) % span, k * 53 % 360});
  return moves;
}

// The empty path is what tells the benchmarks to skip; the label carries the reason.
WorldRunwayData Unavailable(const std::string& why) { return {"", "no world-scale runway data: " + why}; }

WorldRunwayData MadeRunwayData(const testsupport::TempFolder& folder) {
  const std::vector<std::string> generated = StandInRunwayLines();
  // One unreadable line abandons the whole made file rather than making a short one.
  if (generated.empty()) return Unavailable("the runway-data generator made nothing of the stand-in's scenery list");
  std::vector<RunwayLine> lines;
  for (const std::string& text : generated) {
    auto line = ReadRunwayLine(text);
    if (!line) return Unavailable("a line of the generator's runway data does not read: " + text);
    lines.push_back(std::move(*line));
  }
  // Rounded to the nearest count, at least 1: 150 lines give 28,230 / 150 = 188.2, so 188 copies
  // and 28,200 ends.
  const int copies = static_cast<int>(
      std::max(1LL, std::llround(static_cast<double>(kSharedFileRunwayEnds) / static_cast<double>(lines.size()))));
  std::string text;
  for (const Move& move : Moves(lines, copies)) {
    for (const RunwayLine& line : lines) text += MovedLine(line, move) + "\n";
  }
  const long long ends = static_cast<long long>(lines.size()) * copies;
  return {folder.Write("AVDR2011.TXT", text), "made of the stand-in's runway data (" + std::to_string(lines.size()) +
                                                  " ends x" + std::to_string(copies) + "): " + std::to_string(ends) +
                                                  " runway ends"};
}

WorldRunwayData SharedRunwayData() {
  std::error_code failed;
  // The error_code form does not throw; any failure reads as no shared file, so the made file is
  // tried.
  if (!std::filesystem::is_regular_file(kSharedFile, failed)) return {};
  return {kSharedFile, "shared runway file"};
}

// A made file with the folder that holds it, removed with it.
struct MadeRunwayFile {
  // The folder is declared first so it exists before the data is written into it, and it is
  // destroyed after the data.
  testsupport::TempFolder folder{"vbench-world-runways"};
  WorldRunwayData data = MadeRunwayData(folder);
};

}  // namespace

const WorldRunwayData& WorldRunways() {
  static const WorldRunwayData shared = SharedRunwayData();
  if (!shared.path.empty()) return shared;
  // Only built when the shared file is missing; as a static its folder is removed at exit.
  static const MadeRunwayFile made;
  return made.data;
}

}  // namespace vantorra::bench
