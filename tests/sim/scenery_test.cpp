// The stand-in's scenery list and the aircraft figures its pilot flies by: its runways are the
// program's (the runway-data generator's lines from the same list), its aircraft's figures are
// their aircraft.cfg's.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>

#include "aircraft_figures.h"
#include "geodesy.h"
#include "scenery.h"
#include "support/runway_generator.h"
#include "support/temp_folder.h"

namespace vantorra::sim {
namespace {

// The tests read the shipped airport list and aircraft configs under this folder, which is built
// from a macro given at build time.
const std::string kStandInFiles = VANTORRA_SOURCE_DIR "/sim";

// Empty fields between two bars are kept, so index n is always column n of the line, but a
// trailing bar adds no empty last field.
std::vector<std::string> Split(const std::string& line) {
  std::vector<std::string> fields;
  std::stringstream in(line);
  for (std::string field; std::getline(in, field, '|');) fields.push_back(field);
  return fields;
}

// The generator writes its runway data into a temporary FSX folder, each line is indexed by ICAO
// and designator, and Scenery then loads that same folder, so every runway end it finds is checked
// against the generator's own line.
TEST(Scenery, RunwayEndsLieWhereTheGeneratorPutsThem) {
  testsupport::TempFolder folder("scenery");
  const std::filesystem::path sim = folder.Root() / "FSX";
  ASSERT_FALSE(testsupport::GenerateStandInRunwayData(sim).empty());

  // designator|magnetic heading|..|..|..|code.ICAO|..|length|..|ILS|..|..|..|..|far latitude|far
  // longitude|..|..|displaced|threshold latitude|threshold longitude
  std::map<std::string, std::vector<std::string>> generated;
  std::ifstream data(sim / "AVDR2011.TXT");
  for (std::string line; std::getline(data, line);) {
    // Lines can end in CRLF, and the '\r' is removed so that the last field still reads as a
    // number.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const auto f = Split(line);
    generated[f[5].substr(0, 4) + " " + f[0]] = f;
  }
  std::string error;
  const auto scenery = Scenery::LoadFromSimFolder(sim.string(), error);
  ASSERT_TRUE(scenery) << error;
  // Matching counts, together with every loaded end being found among the generated lines, show
  // that the two lists hold the same runway ends.
  ASSERT_EQ(scenery->RunwayEnds().size(), generated.size());
  for (const RunwayEnd& end : scenery->RunwayEnds()) {
    const std::string name = end.icao + " " + end.name;
    SCOPED_TRACE(name);
    ASSERT_TRUE(generated.count(name));
    const auto& f = generated[name];
    // end is compared with the generator's threshold position, not the runway's start, and farEnd
    // with its far position, each to within 1e-6 degrees.
    EXPECT_NEAR(end.end.latitudeDeg, std::stod(f[19]), 1e-6);
    EXPECT_NEAR(end.end.longitudeDeg, std::stod(f[20]), 1e-6);
    EXPECT_NEAR(end.farEnd.latitudeDeg, std::stod(f[14]), 1e-6);
    EXPECT_NEAR(end.farEnd.longitudeDeg, std::stod(f[15]), 1e-6);
    // The headings are compared through AngleDifference, so 360 and 0 count as the same heading.
    EXPECT_EQ(std::abs(AngleDifference(end.MagneticHeading(), std::stod(f[1]))), 0);
    EXPECT_EQ(end.displacedFt, std::stod(f[18]));
    // An end without an ILS compares 0 with 0, and an end with one must carry field 9's frequency.
    EXPECT_EQ(end.ilsMhz ? std::stod(f[9]) : 0.0, end.ilsMhz.value_or(0));
  }
}

// The line with 'x' as a longitude and the airport with an empty elevation are dropped, along with
// the runway listed under that airport. This leaves one runway line, which gives two ends: 09 and
// its reciprocal 27.
TEST(Scenery, LinesThatDoNotReadAreLeftOut) {
  const Scenery scenery = Scenery::FromText(
      "AIRPORT|XONE|One|Onetown|120|-4|121.50\r\n"
      "RUNWAY|09|27|10.0|20.0|90|6076.12|100|ASPHALT|110.30||500|0\r\n"
      "RUNWAY|18|36|10.0|x|180|3000|100|ASPHALT|||0|0\r\n"
      "AIRPORT|XBAD|No Elevation|Nowhere||0|121.50\r\n"
      "RUNWAY|09|27|9.9|20.0|90|3000|100|GRASS|||0|0\r\n");
  ASSERT_EQ(scenery.RunwayEnds().size(), 2u);
  const RunwayEnd& first = scenery.RunwayEnds()[0];
  const RunwayEnd& second = scenery.RunwayEnds()[1];
  EXPECT_EQ(first.name, "09");
  EXPECT_EQ(first.elevationFt, 120);
  EXPECT_EQ(first.variationDeg, -4);
  EXPECT_EQ(first.ilsMhz, 110.30);
  EXPECT_FALSE(second.ilsMhz);
  EXPECT_EQ(second.name, "27");
  EXPECT_NEAR(second.courseDeg, 270, 0.01);
  // A length of 6076.12 ft is one nautical mile, so the two ends lie 1 nm apart.
  EXPECT_NEAR(DistanceNm(first.end, second.end), 1, 1e-9);
  // The landing threshold of 09 is 500 ft along the runway.
  EXPECT_NEAR(DistanceNm(first.end, first.LandingThreshold()) * kFeetPerNm, 500, 1e-6);
  EXPECT_NEAR(CourseDeg(first.end, first.LandingThreshold()), 90, 1e-6);
  // The landing length is the runway length less the displacement: 6076.12 - 500 = 5576.12 ft.
  EXPECT_NEAR(first.LandingLengthFt(), 5576.12, 1e-9);
}

// An ILS's ident follows its runway's line; a list without idents reads as before.
TEST(Scenery, IlsIdentsFollowTheirRunway) {
  // An ILS line names an end of the runway line above it within the same airport. An ILS line
  // before any airport, one for an end with no frequency, a commented line and one for an end the
  // airport lacks all leave ident empty. The spaces around " IXTW " are trimmed.
  const Scenery scenery = Scenery::FromText(
      "ILS|09|IBEF\r\n"  // before any airport
      "AIRPORT|XONE|One|Onetown|120|-4|121.50\r\n"
      "RUNWAY|09|27|10.0|20.0|90|6076.12|100|ASPHALT|110.30|110.30|0|0\r\n"
      "ILS|27| IXTW \r\n"
      "RUNWAY|18|36|10.0|20.1|180|3000|100|ASPHALT|109.10||0|0\r\n"
      "ILS|36|INOI\r\n"  // 36 has no ILS
      "ILS|18|IXTS\r\n"
      "; ILS|09|INOT\r\n"  // a plain note
      "AIRPORT|XTWO|Two|Twotown|50|0|121.50\r\n"
      "RUNWAY|09|27|11.0|20.0|90|3000|100|ASPHALT|111.10||0|0\r\n"
      "ILS|18|IXON\r\n");  // no runway 18 at this airport
  // Ends are indexed in file order, two per runway line: the designator first, then its
  // reciprocal.
  const struct {
    size_t end;
    const char* ident;
  } cases[] = {{0, ""}, {1, "IXTW"}, {2, "IXTS"}, {3, ""}, {4, ""}, {5, ""}};
  ASSERT_EQ(scenery.RunwayEnds().size(), 6u);
  for (const auto& c : cases) {
    const RunwayEnd& end = scenery.RunwayEnds()[c.end];
    EXPECT_EQ(end.ilsIdent, c.ident) << end.icao << " " << end.name;
  }
}

// The runway-data generator passes over the idents, quietly: the runway data file it makes from
// the shipped list is the one it makes from that list without them.
TEST(Scenery, IlsIdentsLeaveTheRunwayDataAsItWas) {
  // Binary mode passes the line endings through unchanged, so the two generated files can be
  // compared byte for byte.
  const auto generate = [](const std::string& list) {
    testsupport::TempFolder folder("scenery");
    const std::filesystem::path sim = folder.Root() / "FSX";
    std::filesystem::create_directories(sim / "Scenery");
    std::ofstream(sim / "Scenery" / "airports.txt", std::ios::binary) << list;
    EXPECT_FALSE(testsupport::GenerateRunwayData(sim).empty());
    std::ifstream data(sim / "AVDR2011.TXT", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(data), {});
  };
  std::ifstream in(kStandInFiles + "/folder/Scenery/airports.txt", std::ios::binary);
  const std::string shipped(std::istreambuf_iterator<char>(in), {});
  std::string withoutIdents;
  size_t idents = 0;
  std::istringstream lines(shipped);
  // Every line beginning "ILS|" is dropped and the rest are joined again. Any '\r' that getline
  // left on a line is kept.
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("ILS|", 0) == 0) {
      ++idents;
      continue;
    }
    withoutIdents += line + "\n";
  }
  // Without idents in the shipped list, the comparison below would show nothing.
  ASSERT_GT(idents, 0u);
  const std::string data = generate(shipped);
  // A known piece of the shipped list's output must be present, so two empty files cannot pass as
  // equal.
  EXPECT_NE(data.find("|109.50||"), std::string::npos);
  EXPECT_EQ(data, generate(withoutIdents));
}

// Each key names an aircraft whose aircraft.cfg is read. An unknown key falls back to the built-in
// trainer's figures.
TEST(AircraftFigures, FromTheStandInsAircraft) {
  const struct {
    const char* key;
    double approachKt;
    std::vector<double> notches;
    double flapLimitKt;
    bool spoilers;
  } cases[] = {
      {"c152", 51, {0, 10, 20, 30}, 85, false},
      {"c172", 52, {0, 10, 20, 30}, 110, false},
      {"b737_800", 140, {0, 1, 2, 5, 10, 15, 25, 30, 40}, 250, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    const AircraftFigures figures = FiguresOfStandInAircraft(kStandInFiles, c.key);
    EXPECT_EQ(figures.ApproachSpeedKt(), c.approachKt);
    EXPECT_EQ(figures.flapNotchesDeg, c.notches);
    EXPECT_EQ(figures.flapLimitKt, c.flapLimitKt);
    EXPECT_EQ(figures.hasSpoilers, c.spoilers);
  }
  // No aircraft.cfg: the built-in trainer's.
  EXPECT_EQ(FiguresOfStandInAircraft(kStandInFiles, "no such aircraft").ApproachSpeedKt(), 52);
}

// The reader allows spaces around '=' and a trailing ';' note. Flap notches come from the first
// number of each flaps-position entry.
TEST(AircraftFigures, ValuesReadAsTheSimulatorWritesThem) {
  const AircraftFigures figures = AircraftFigures::FromConfig(
      "[Reference Speeds]\r\n"
      "FULL_FLAPS_STALL_SPEED = 61.5 ; knots\r\n"
      "[flaps.0]\r\n"
      "flaps-position.0=0, 0\r\n"
      "flaps-position.1= 15, 120\r\n"
      "damaging-speed=fast\r\n");
  EXPECT_EQ(figures.landingStallKt, 61.5);
  EXPECT_EQ(figures.ApproachSpeedKt(), 80);
  EXPECT_EQ(figures.flapNotchesDeg, (std::vector<double>{0, 15}));
  // "fast" does not read as a number, so flapLimitKt keeps the default. cleanStallKt, which the
  // text never sets, keeps its default too.
  EXPECT_EQ(figures.flapLimitKt, AircraftFigures{}.flapLimitKt) << "a value that does not read keeps the trainer's";
  EXPECT_EQ(figures.cleanStallKt, AircraftFigures{}.cleanStallKt);
}

// Each case travels from origin and resolves the point against a line through origin: alongNm is
// positive ahead and acrossNm positive to the right. Course 45 travelled east √2 nm gives 1 and 1.
TEST(Geodesy, OffsetsFromALine) {
  const GeoPoint origin{47, 8};
  const struct {
    double courseDeg, travelDeg, nm;
    double along, across;
  } cases[] = {
      {90, 90, 5, 5, 0},     {90, 270, 2, -2, 0}, {0, 90, 1, 0, 1},
      {0, 270, 1, 0, -1},    {270, 0, 3, 0, 3},   {45, 90, std::sqrt(2.0), 1, 1},
  };
  for (const auto& c : cases) {
    const LineOffset o = OffsetFromLine(origin, c.courseDeg, Travel(origin, c.travelDeg, c.nm));
    EXPECT_NEAR(o.alongNm, c.along, 1e-3) << c.courseDeg << " " << c.travelDeg;
    EXPECT_NEAR(o.acrossNm, c.across, 1e-3) << c.courseDeg << " " << c.travelDeg;
  }
  EXPECT_NEAR(DistanceNm(origin, Travel(origin, 123, 7.5)), 7.5, 1e-9);
  EXPECT_NEAR(CourseDeg(origin, Travel(origin, 123, 0.1)), 123, 1e-3);
  // At the equator 1.2 nm is 0.02 degrees, so 179.99 + 0.02 wraps to -179.99.
  EXPECT_NEAR(Travel({0, 179.99}, 90, 1.2).longitudeDeg, -179.99, 1e-9);
  // The difference is taken the short way across north: 10 - 350 gives 20, not -340.
  EXPECT_EQ(AngleDifference(10, 350), 20);
  EXPECT_EQ(WrapDegrees(-90), 270);
}

}  // namespace
}  // namespace vantorra::sim
