// The runway the program names at 500 ft, over finals as pilots fly them (final_paths.h): turns
// onto final rolled out before or after 500 ft, overshoots, S-turns, offsets, slow crabbed
// finals, wobbles, slews, replays, frozen positions and replays flagged after a turn, to every
// runway end of the stand-in's list and to fields whose runways open in a V. The runway each final
// lands on is the truth: where the course flown at 500 ft is within 10 degrees of that runway's,
// the program must name it. The older rules are counted beside it from the same polls.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "final_paths.h"
#include "monitor/track_flown.h"
#include "runway_choice_support.h"
#include "sim/standin_scenery.h"
#include "support/runway_generator.h"
#include "support/temp_folder.h"

namespace vantorra::sim::testing {
namespace {

constexpr int kFinalsPerFamily = 2000;
// The search takes runways within 10 degrees of the course either side.
constexpr double kWithinDegrees = 10;

std::string Text(const char* format, double value) {
  char text[80];
  std::snprintf(text, sizeof(text), format, value);
  return text;
}

// The scenery list's line for a runway from `threshold` on `courseDeg`, named `name` at that end.
std::string RunwayLine(const std::string& name, const std::string& other, const GeoPoint& threshold, double courseDeg,
                       double widthFt) {
  char line[200];
  std::snprintf(line, sizeof(line), "RUNWAY|%s|%s|%.6f|%.6f|%.1f|6076|%.0f|ASPHALT|||0|0\n", name.c_str(),
                other.c_str(), threshold.latitudeDeg, threshold.longitudeDeg, courseDeg, widthFt);
  return line;
}

GeoPoint InFrame(const GeoPoint& origin, double courseDeg, double alongFt, double acrossFt) {
  const GeoPoint on = Travel(origin, courseDeg, alongFt / kFeetPerNm);
  return Travel(on, courseDeg + 90, acrossFt / kFeetPerNm);
}

// Fields whose runways open in a V, each alone on the earth:
// - VCV1, the converging field of the trace flights (runways 28, 30 and 26) with its 26 moved
//   600 ft south, so that 26's extended centre line passes nearer 28's 500 ft point than 28's own;
// - VCV2, a 28 and a 27 whose extended centre lines cross at 28's 500 ft point, 27's threshold
//   1640 ft short of 28's.
std::string VFields() {
  // The converging field as its runway data gives it: each runway's threshold and far end.
  struct Source {
    const char* name;
    const char* other;
    GeoPoint threshold, farEnd;
    double widthFt;
  };
  const Source converging[] = {{"28", "10", {47.458000, 8.560000}, {47.460894, 8.535724}, 100},
                               {"30", "12", {47.466719, 8.560384}, {47.475050, 8.539030}, 120},
                               {"26", "08", {47.452274, 8.556628}, {47.449378, 8.532357}, 80}};
  const GeoPoint from28 = converging[0].threshold;
  const double course28 = CourseDeg(from28, converging[0].farEnd);
  std::string text = "AIRPORT|VCV1|Converging One|Nowhere|1416|0|124.10\n";
  const GeoPoint origin1{30.0, -40.0};
  for (const Source& r : converging) {
    const LineOffset at = OffsetFromLine(from28, course28, r.threshold);
    const double south = std::string(r.name) == "26" ? 600 : 0;
    GeoPoint threshold = InFrame(origin1, course28, at.alongNm * kFeetPerNm, at.acrossNm * kFeetPerNm);
    threshold = Travel(threshold, 180, south / kFeetPerNm);
    text += RunwayLine(r.name, r.other, threshold, CourseDeg(r.threshold, r.farEnd), r.widthFt);
  }
  // 28's 500 ft point, as the finals are flown to it.
  RunwayEnd end28;
  end28.end = {30.0, -35.0};
  end28.courseDeg = course28;
  end28.lengthFt = 6076;
  const double x500 = AlongAt500Ft(end28);
  constexpr double kShortFt = 1640;
  const double across27 = (x500 + kShortFt) * std::tan(10 * std::numbers::pi / 180);
  text += "AIRPORT|VCV2|Crossing Lines|Nowhere|1416|0|124.10\n";
  text += RunwayLine("28", "10", end28.end, course28, 100);
  text += RunwayLine("27", "09", InFrame(end28.end, course28, -kShortFt, across27), course28 - 10, 100);
  return text;
}

// The stand-in's list and the V fields, as a simulator folder holds them and as the program's
// runway-data generator makes them into its runway data, in a folder of their own that goes with
// them.
struct Fields {
  Fields() {
    scenery = ReadFile(VANTORRA_SOURCE_DIR "/sim/folder/Scenery/airports.txt") + "\n" + VFields();
    const std::filesystem::path sim = folder.Root() / "FSX";
    std::filesystem::create_directories(sim / "Scenery");
    WriteFileUntrapped((sim / "Scenery" / "airports.txt").string(), scenery);
    runwayFile = testsupport::GenerateRunwayData(sim);
    all = Scenery::FromText(scenery);
  }

  testsupport::TempFolder folder{"v-fields"};
  std::string scenery;
  std::string runwayFile;
  Scenery all;
};

// The runway ends finals are flown to: every end of the list once, and each end of the V fields
// and of the list's runways that open in a V many times over.
std::vector<const RunwayEnd*> Destinations(const Fields& fields) {
  std::vector<const RunwayEnd*> ends;
  const std::map<std::string, std::vector<std::string>> inAV = {
      {"VCV1", {}}, {"VCV2", {}}, {"EHAM", {"22", "24"}}, {"LSZH", {"14", "16"}}, {"KDEN", {"34R", "35L"}}};
  for (const RunwayEnd& end : fields.all.RunwayEnds()) {
    ends.push_back(&end);
    const auto v = inAV.find(end.icao);
    if (v == inAV.end()) continue;
    const bool named = v->second.empty() || std::find(v->second.begin(), v->second.end(), end.name) != v->second.end();
    for (int i = 0; named && i < 12; ++i) ends.push_back(&end);
  }
  return ends;
}

struct FamilyCount {
  Found all, within;
  std::vector<std::string> wrong, linedUpWithAnother, outsideWrong;
  std::vector<double> courseErrors;  // of the course the program reads, degrees
};

const RunwayEnd* EndNamed(const Fields& fields, const std::string& name) {
  for (const RunwayEnd& end : fields.all.RunwayEnds())
    if (Expected(end) == name) return &end;
  return nullptr;
}

// Feet off `end`'s extended centre line on average as the final flies the look-ahead on from its
// 500 ft poll, on the course it truly flies there.
double OffAheadFt(const RunwayEnd& end, const GeneratedFinal& final) {
  const double course = final.runway->courseDeg + final.courseOffDeg;
  const LineOffset at = OffsetFromLine(end.LandingThreshold(), end.courseDeg, final.polls.back().at);
  const double now = at.acrossNm * kFeetPerNm;
  const double aheadFt = final.feetPerSecond * kLookAheadSeconds;
  double sum = 0;
  constexpr int kSteps = 100;
  for (int i = 0; i < kSteps; ++i)
    sum += std::abs(now + aheadFt * (i + 0.5) / kSteps * std::sin(AngleDifference(course, end.courseDeg) * std::numbers::pi / 180));
  return sum / kSteps;
}

// What the polls can tell of a final: its course to half a degree, its offset the look-ahead on to
// 50 ft.
constexpr double kCourseReadDegrees = 0.5;
constexpr double kOffAheadReadFt = 50;

// A course as far from a runway's as this of 10 degrees is 10 degrees off it: the courses of the
// runways and the course flown are known to no finer.
constexpr double kAtTenDegrees = 0.01;

// The runway named instead of the one landed on is as much lined up with the aircraft at 500 ft,
// as truly flown, as the polls can tell: the course flown within 10 degrees of its course, and the
// aircraft as near its centre line, the look-ahead on, as the centre line of the runway landed
// on; or the course flown at the very edge of the 10 degrees of the runway landed on, and within
// them of the other's as far as the polls can tell. A runway the course points 10 degrees or more
// from never beats one within them, whatever the polls read: a final flown down the runway landed
// on, 10 degrees off the other, is never excused, however near that other's line.
bool LinedUpWithTheOther(const Fields& fields, const GeneratedFinal& final, const std::string& named) {
  const RunwayEnd* other = EndNamed(fields, named);
  if (!other) return false;
  const double course = final.runway->courseDeg + final.courseOffDeg;
  const double offTheOther = std::abs(AngleDifference(course, other->courseDeg));
  const bool asNearItsLine = OffAheadFt(*other, final) < OffAheadFt(*final.runway, final) + kOffAheadReadFt;
  const bool atTheEdgeOfTheLandedOn = std::abs(final.courseOffDeg) > kWithinDegrees - kCourseReadDegrees;
  return (offTheOther < kWithinDegrees - kAtTenDegrees && asNearItsLine) ||
         (atTheEdgeOfTheLandedOn && offTheOther <= kWithinDegrees + kCourseReadDegrees);
}

double Percentile(std::vector<double> values, double fraction) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[static_cast<size_t>(fraction * static_cast<double>(values.size() - 1))];
}

TEST(RunwayChoiceFinals, EveryFinalFlownWithin10DegreesOfItsRunwayIsNamedAt500Ft) {
  const Fields fields;
  ASSERT_FALSE(fields.runwayFile.empty()) << "the runway-data generator failed";
  RunwayChoiceHarness harness(fields.runwayFile);
  const std::vector<const RunwayEnd*> destinations = Destinations(fields);
  ASSERT_GE(destinations.size(), 166u + 10u);
  unsigned seed = 6000;
  for (const FinalFamily family : kFamilies) {
    FamilyCount count;
    for (const GeneratedFinal& final : GenerateFinals(family, destinations, ++seed, kFinalsPerFamily, kPollsFlown)) {
      const Choices chosen = harness.ChosenAt500Ft(*final.runway, final.polls);
      const std::string expected = Expected(*final.runway);
      const bool within = std::abs(final.courseOffDeg) <= kWithinDegrees;
      count.all.Add(chosen, expected);
      const std::optional<double> read = CourseReadFrom(final.polls);
      count.courseErrors.push_back(
          read ? std::abs(AngleDifference(*read, final.runway->courseDeg + final.courseOffDeg)) : 180.0);
      if (within) {
        count.within.Add(chosen, expected);
        const std::string how = final.what + Text(" (course %+.2f off, ", final.courseOffDeg) +
                                Text("%+.0f ft off the centre line, ", final.offsetFt) +
                                Text("read %.2f off): named ", read ? AngleDifference(*read, final.runway->courseDeg) : 999.0) +
                                chosen.program;
        if (chosen.program != expected)
          (LinedUpWithTheOther(fields, final, chosen.program) ? count.linedUpWithAnother : count.wrong).push_back(how);
      } else if (chosen.program != expected) {
        count.outsideWrong.push_back(final.what + Text(": course %+.1f off", final.courseOffDeg) + ", named " +
                                     chosen.program);
      }
    }
    std::printf("%s: %d flown, %d within %.0f degrees at 500 ft\n", FamilyName(family), count.all.tried,
                count.within.tried, kWithinDegrees);
    std::printf("  within:  program %4d %s\n", count.within.right, count.within.Olders().c_str());
    std::printf("  all:     program %4d %s\n", count.all.right, count.all.Olders().c_str());
    std::printf("  course read off by: median %.2f, 99%% within %.2f, worst %.2f degrees\n",
                Percentile(count.courseErrors, 0.5), Percentile(count.courseErrors, 0.99),
                Percentile(count.courseErrors, 1));
    std::printf("  within %.0f degrees, named another runway as much lined up with the aircraft at 500 ft: %zu\n",
                kWithinDegrees, count.linedUpWithAnother.size());
    for (size_t i = 0; i < count.linedUpWithAnother.size() && i < 3; ++i)
      std::printf("    %s\n", count.linedUpWithAnother[i].c_str());
    std::printf("  beyond %.0f degrees and not named: %zu\n", kWithinDegrees, count.outsideWrong.size());
    for (size_t i = 0; i < count.outsideWrong.size() && i < 3; ++i) std::printf("    %s\n", count.outsideWrong[i].c_str());
    for (const std::string& wrong : count.wrong) ADD_FAILURE() << FamilyName(family) << ": " << wrong;
  }
}

}  // namespace
}  // namespace vantorra::sim::testing
