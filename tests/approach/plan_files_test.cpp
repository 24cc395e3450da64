// Reading flight-plan files of both forms into the flight plan.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "approach/flight_plan.h"
#include "approach/plan_coordinates.h"
#include "approach/plan_files.h"
#include "core/files.h"
#include "core/globals.h"
#include "support/program_state.h"
#include "support/temp_folder.h"

namespace vantorra::approach {
namespace {

using testsupport::TempFolder;

// The string-literal macro is concatenated at compile time, so the fixtures are read from the
// source tree.
const std::string kFixtures = VANTORRA_SOURCE_DIR "/tests/fixtures/plans/";

// -666 is the value both parsers return for any text whose kind is not Read.
struct CoOrdCase {
  const char* text;
  double expected;
  CoOrdReading::Kind kind;
};

TEST(PlanCoOrdinates, IniForm) {
  using K = CoOrdReading::Kind;
  // Worked example: "N47* 30.25'" is 47 + 30.25 / 60 = 47.50417. S and W make the value negative;
  // lower case and surrounding spaces are accepted.
  const CoOrdCase cases[] = {
      {"N47* 30.25'", 47.5041666666667, K::Read},
      {"S33* 56.70'", -33.945, K::Read},
      {" n47* 26.16' ", 47.436, K::Read},
      {"S33* 56'", -33.9333333333333, K::Read},  // the scan ends before "." : minutes kept, signed
      {"W88*", -88, K::Read},
      {"N0* 0.00'", 0, K::Read},  // the equator
      {"W0* 0.00'", 0, K::Read},
      {"47* 30.25'", -666, K::Unreadable},  // no hemisphere
      {"SEA", -666, K::Unreadable},
      {"+000000.00", -666, K::Unreadable},
      {"", -666, K::Unreadable},
      {"N* 30.25'", -666, K::Malformed},
      {"N47* .25'", -666, K::Malformed},
  };
  for (const auto& c : cases) {
    const CoOrdReading r = ReadCoOrd(c.text);
    EXPECT_EQ(r.kind, c.kind) << c.text;
    // ReadCoOrd reports the kind and ParseCoOrd the value, so each text is checked through both
    // functions.
    EXPECT_NEAR(ParseCoOrd(c.text), c.expected, 1e-9) << c.text;
  }
  // West zero must come out as +0, not -0, so negating a zero would fail this check.
  EXPECT_FALSE(std::signbit(ParseCoOrd("W0* 0.00'")));
}

TEST(PlanCoOrdinates, XmlForm) {
  using K = CoOrdReading::Kind;
  // The seconds' decimals are dropped: "N47* 25' 54.12\"" is 47 + 25/60 + 54/3600 = 47.4316667,
  // not 54.12/3600.
  const CoOrdCase cases[] = {
      {"N47* 25' 54.12\"", 47.4316666666667, K::Read},
      {"W122* 18' 34.20\"", -122.309444444444, K::Read},
      {"S33* 56' 24", -33.94, K::Read},  // seconds without "." are kept
      {"N0* 0' 0.00\"", 0, K::Read},
      {"N47\xB0 25' 54.12\"", -666, K::Unreadable},  // a one-byte degree sign is no separator
      {"N* 25' 54.12\"", -666, K::Malformed},
      {"N47* ' 54.12\"", -666, K::Malformed},
      {"N47* 25' .12\"", -666, K::Malformed},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ReadXMLCoOrd(c.text).kind, c.kind) << c.text;
    EXPECT_NEAR(ParseXMLCoOrd(c.text), c.expected, 1e-9) << c.text;
  }
}

TEST(PlanCoOrdinates, GetStringBetween) {
  // The result is the text between the first opening and the first closing after it. It is empty
  // when either one is missing or nothing lies between them.
  EXPECT_EQ(GetStringBetween("<A>x</A><A>y</A>", "<A>", "</A>"), "x");
  EXPECT_EQ(GetStringBetween("</A><A>x</A>", "<A>", "</A>"), "x");  // the closing after the opening
  EXPECT_EQ(GetStringBetween("ID=\"\"", "ID=\"", "\""), "");
  EXPECT_EQ(GetStringBetween("<A>x", "<A>", "</A>"), "");
  EXPECT_EQ(GetStringBetween("x</A>", "<A>", "</A>"), "");
}

class PlanFileTest : public ::testing::Test {
 protected:
  // Program state and the flight plan are reset both before and after each test, so a global a
  // test changes does not carry into the next test.
  void SetUp() override {
    testsupport::ResetProgramState();
    ClearFlightPlan();
  }
  void TearDown() override {
    ClearFlightPlan();
    testsupport::ResetProgramState();
  }
  // An INI plan of the given type and waypoint values (waypoint.0, waypoint.1, ...).
  std::string IniPlan(const std::vector<std::string>& waypoints, const std::string& type = "IFR") {
    // Keys are numbered from waypoint.0 with CRLF line ends. Each call writes a new file,
    // plan1.pln, plan2.pln and so on, so plans in one test do not overwrite each other.
    std::string text = "[flightplan]\r\ntitle=test\r\ntype=" + type + "\r\n";
    for (size_t n = 0; n < waypoints.size(); ++n) text += "waypoint." + std::to_string(n) + "=" + waypoints[n] + "\r\n";
    return folder.Write("plan" + std::to_string(++written) + ".pln", text);
  }
  static std::string IniLine(const std::string& ident, const std::string& latitude, const std::string& longitude) {
    // This is the long form: part 0 is empty, the ident is at parts 1 and 3, the type V at part 4,
    // the latitude at part 5, the longitude at 6 and the altitude +100 at 7.
    return ", " + ident + ", , " + ident + ", V, " + latitude + ", " + longitude + ", +000100.00, ";
  }
  static std::string XmlWaypoint(const std::string& ident, const std::string& position) {
    // The position is one comma-separated text holding latitude, longitude and altitude.
    return "<ATCWaypoint id=\"" + ident + "\"><ATCWaypointType>Intersection</ATCWaypointType><WorldPosition>" +
           position + "</WorldPosition></ATCWaypoint>\r\n";
  }
  std::string XmlPlan(const std::vector<std::string>& waypoints) {
    std::string text = "<?xml version=\"1.0\"?>\r\n<SimBase.Document Type=\"AceXML\">\r\n<FlightPlan.FlightPlan>\r\n";
    for (const auto& w : waypoints) text += w;
    text += "</FlightPlan.FlightPlan>\r\n</SimBase.Document>\r\n";
    return folder.Write("plan" + std::to_string(++written) + ".pln", text);
  }
  // One record persists across every ProcessFlightPlan call in a test. The tests on stale and
  // cleared slots depend on this.
  FlightPlanRecord plan;
  TempFolder folder{"vantorra-plans"};
  int written = 0;
};

struct IniLineCase {
  const char* name;
  std::string line;
  const char* ident;
  const char* type;
  double latitude, longitude;
  Long altitude;
};

TEST_F(PlanFileTest, IniWaypointLines) {
  // The latitude is found at part 5 or part 2. In the short form the ident is taken from the part
  // before the type, and "RWSEA" becomes "SEA" there but stays whole in the long form. The
  // altitude rounds half to even: 432.5 gives 432 and 433.5 gives 434. A non-number or an overflow
  // gives -1. An unreadable longitude keeps the waypoint at -666.
  const IniLineCase cases[] = {
      {"latitude as part 5", ", SEA, , SEA, V, N47* 26.16', W122* 18.57', +000000.00, ", "SEA", "V", 47.436, -122.3095, 0},
      {"latitude as part 2", "SEA, V, N47* 26.16', W122* 18.57', +000432.50", "SEA", "V", 47.436, -122.3095, 432},
      {"altitude half to even", "SEA, V, N47* 26.16', W122* 18.57', +000433.50", "SEA", "V", 47.436, -122.3095, 434},
      {"altitude not a number", "SEA, V, N47* 26.16', W122* 18.57', ABC", "SEA", "V", 47.436, -122.3095, -1},
      {"altitude beyond a Long", "SEA, V, N47* 26.16', W122* 18.57', +9999999999.00", "SEA", "V", 47.436, -122.3095,
       -1},
      {"LOCWAY short form", "RWSEA, LOCWAY, N47* 26.16', W122* 18.57', +0", "SEA", "LOCWAY", 47.436, -122.3095, 0},
      {"LOCWAY as part 5", ", RWSEA, , RWSEA, LOCWAY, N47* 26.16', W122* 18.57', +0", "RWSEA", "LOCWAY", 47.436,
       -122.3095, 0},
      {"on the equator and the prime meridian", ", EQ, , EQ, N, N0* 0.00', E0* 0.00', +000010.00, ", "EQ", "N", 0, 0, 10},
      {"longitude unreadable", "SEA, V, N47* 26.16', 122* 18.57', +0", "SEA", "V", 47.436, -666, 0},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(ProcessFlightPlan(IniPlan({c.line}), plan)) << c.name;
    const PlanWaypoint& w = plan.Waypoints[0];
    EXPECT_EQ(plan.WaypointCount, 1) << c.name;
    EXPECT_EQ(w.Ident, c.ident) << c.name;
    EXPECT_EQ(w.WaypointType, c.type) << c.name;
    EXPECT_NEAR(w.Latitude, c.latitude, 1e-9) << c.name;
    EXPECT_NEAR(w.Longitude, c.longitude, 1e-9) << c.name;
    EXPECT_EQ(w.Altitude, c.altitude) << c.name;
    // Every waypoint read starts with ClosestDistance 999999.
    EXPECT_EQ(w.ClosestDistance, 999999) << c.name;
  }
}

TEST_F(PlanFileTest, NumbersReadTheSameUnderACommaLocale) {
  DecimalSeparator = ",";
  // With the comma separator set, "433.50" still reads with its dot, and the XML fixture's 30.5
  // still rounds to 30.
  ASSERT_TRUE(ProcessFlightPlan(IniPlan({"SEA, V, N47* 26.16', W122* 18.57', +000433.50"}), plan));
  EXPECT_EQ(plan.Waypoints[0].Altitude, 434);
  EXPECT_NEAR(plan.Waypoints[0].Latitude, 47.436, 1e-9);
  ASSERT_TRUE(ProcessFlightPlan(kFixtures + "KSEA to KPDX.PLN", plan));
  EXPECT_EQ(plan.Waypoints[0].Altitude, 433);
  EXPECT_EQ(plan.Waypoints[3].Altitude, 30);
}

TEST_F(PlanFileTest, IniLinesThatCannotBeReadArePassedOver) {
  const std::string lines[] = {
      "N47* 26.16', W122* 18.57', +0",         // latitude as part 0: no ident
      "V, N47* 26.16', W122* 18.57', +0",      // latitude as part 1
      "SEA, V, N47* 26.16', W122* 18.57'",     // no altitude part
      "SEA, V, N* 26.16', W122* 18.57', +0",   // degrees without digits
      "SEA, V, N47* 26.16', W122* .57', +0",   // minutes without digits
      "SEA, V, 47.436, -122.3095, 0",          // no coordinate at all
  };
  // Each plan holds only the bad line, so the read returns false and the count stays 0.
  for (const auto& line : lines) {
    EXPECT_FALSE(ProcessFlightPlan(IniPlan({line}), plan)) << line;
    EXPECT_EQ(plan.WaypointCount, 0) << line;
  }
}

TEST_F(PlanFileTest, IniFixture) {
  ASSERT_TRUE(ProcessFlightPlan(kFixtures + "KGRB to KOSH.PLN", plan));
  EXPECT_EQ(plan.WaypointCount, 3);
  EXPECT_EQ(plan.PlanType, "VFR");
  EXPECT_EQ(plan.DepartureIdent, "KGRB");
  EXPECT_EQ(plan.DestinationIdent, "KOSH");
  // The next waypoint is the second one in the plan, index 1. Departure and destination are the
  // first and last idents.
  EXPECT_EQ(plan.NextWayPoint, "OSH");
  EXPECT_EQ(plan.NextWayPointIndex, 1);
  EXPECT_NEAR(plan.Waypoints[2].Latitude, 43 + 59.07 / 60, 1e-9);
  EXPECT_NEAR(plan.Waypoints[2].Longitude, -(88 + 33.41 / 60), 1e-9);
  EXPECT_EQ(plan.Waypoints[2].Altitude, 808);
}

TEST_F(PlanFileTest, IniReadingStopsAtTheFirstMissingNumber) {
  const std::string path =
      folder.Write("gap.pln", "[FlightPlan]\r\nwaypoint.0=" + IniLine("AAA", "N44* 0.00'", "W88* 0.00'") +
                                  "\r\nwaypoint.2=" + IniLine("CCC", "N45* 0.00'", "W88* 0.00'") + "\r\n");
  // These fields are primed with values the file cannot supply, which shows which fields a read
  // leaves untouched.
  plan.NextWayPoint = "XYZ";
  plan.NextWayPointIndex = 3;
  plan.PlanType = "OLD";
  ASSERT_TRUE(ProcessFlightPlan(path, plan));
  // Reading stops at the missing waypoint.1, so waypoint.2 is never read.
  EXPECT_EQ(plan.WaypointCount, 1);
  EXPECT_EQ(plan.DepartureIdent, "AAA");
  EXPECT_EQ(plan.DestinationIdent, "AAA");
  EXPECT_EQ(plan.NextWayPoint, "XYZ");  // one waypoint: no next one
  EXPECT_EQ(plan.NextWayPointIndex, 3);
  EXPECT_EQ(plan.PlanType, "OLD");  // no type in the file
}

TEST_F(PlanFileTest, AReadStartsFromClearedSlots) {
  ASSERT_TRUE(ProcessFlightPlan(IniPlan({IniLine("A0", "N44* 0.00'", "W88* 0.00'"),
                                         IniLine("A1", "N44* 10.00'", "W88* 0.00'"),
                                         IniLine("A2", "N44* 20.00'", "W88* 0.00'")}), plan));
  ASSERT_TRUE(ProcessFlightPlan(IniPlan({IniLine("B0", "N45* 0.00'", "W88* 0.00'"), "B1, V, unreadable, +0",
                                         IniLine("B2", "N45* 20.00'", "W88* 0.00'")}), plan));
  // The unreadable B1 line is skipped and the readable waypoints are packed together. Slot 2 is
  // cleared to "" rather than keeping A2, and the next waypoint is B2 because it is now second.
  EXPECT_EQ(plan.WaypointCount, 2);
  EXPECT_EQ(plan.Waypoints[0].Ident, "B0");
  EXPECT_EQ(plan.Waypoints[1].Ident, "B2");
  EXPECT_EQ(plan.Waypoints[2].Ident, "");
  EXPECT_EQ(plan.DestinationIdent, "B2");
  EXPECT_EQ(plan.NextWayPoint, "B2");

  // An XML altitude that is not a number leaves the cleared slot's, not the earlier plan's.
  ASSERT_TRUE(ProcessFlightPlan(XmlPlan({XmlWaypoint("X0", "N45* 0' 0.00\",W88* 0' 0.00\",ABC")}), plan));
  EXPECT_EQ(plan.Waypoints[0].Ident, "X0");
  // In the INI form a non-number altitude gives -1 (see IniWaypointLines). Here in the XML form it
  // stays 0.
  EXPECT_EQ(plan.Waypoints[0].Altitude, 0);
}

TEST_F(PlanFileTest, MoreThan201WaypointsKeepsTheFirst201) {
  std::vector<std::string> ini, xml;
  for (int n = 0; n < 202; ++n) {
    const std::string ident = "W" + std::to_string(n);
    // n % 60 keeps the minutes below 60, so every line is readable and only the 201 limit drops
    // W201.
    ini.push_back(IniLine(ident, "N44* " + std::to_string(n % 60) + ".00'", "W88* 0.00'"));
    xml.push_back(XmlWaypoint(ident, "N44* " + std::to_string(n % 60) + "' 0.00\",W88* 0' 0.00\",+000100.00"));
  }
  for (const auto& path : {IniPlan(ini), XmlPlan(xml)}) {
    ASSERT_TRUE(ProcessFlightPlan(path, plan)) << path;
    EXPECT_EQ(plan.WaypointCount, 201);
    EXPECT_EQ(plan.DestinationIdent, "W200");
  }
}

TEST_F(PlanFileTest, XmlFixture) {
  const std::string path = kFixtures + "KSEA to KPDX.PLN";
  // The form is decided from the file's contents, not its name.
  EXPECT_TRUE(IsXMLFlightPlan(ReadFile(path)));
  EXPECT_FALSE(IsXMLFlightPlan(ReadFile(kFixtures + "KGRB to KOSH.PLN")));
  ASSERT_TRUE(ProcessFlightPlan(path, plan));
  EXPECT_EQ(plan.WaypointCount, 4);
  EXPECT_EQ(plan.PlanType, "IFR");
  EXPECT_EQ(plan.DepartureIdent, "KSEA");
  EXPECT_EQ(plan.DestinationIdent, "KPDX");
  EXPECT_EQ(plan.Waypoints[1].Ident, "OLM");  // upper-cased
  EXPECT_EQ(plan.Waypoints[1].WaypointType, "VOR");
  EXPECT_EQ(plan.NextWayPoint, "OLM");
  EXPECT_NEAR(plan.Waypoints[0].Latitude, 47 + 27 / 60.0 + 49 / 3600.0, 1e-9);  // seconds' decimals unused
  EXPECT_NEAR(plan.Waypoints[0].Longitude, -(122 + 18 / 60.0 + 29 / 3600.0), 1e-9);
  EXPECT_EQ(plan.Waypoints[0].Altitude, 433);
  EXPECT_EQ(plan.Waypoints[3].Altitude, 30);  // 30.5: half to even
}

TEST_F(PlanFileTest, TheStandInsSamplePlans) {
  struct Sample {
    const char* file;
    Integer count;
    const char* departure;
    const char* destination;
  };
  const Sample samples[] = {{"KSFO to KPAO.PLN", 3, "KSFO", "KPAO"}, {"KGRB to KOSH.PLN", 4, "KGRB", "KOSH"}};
  for (const auto& sample : samples) {
    ASSERT_TRUE(ProcessFlightPlan(VANTORRA_SOURCE_DIR "/sim/folder/Flight Plans/" + std::string(sample.file), plan))
        << sample.file;
    EXPECT_EQ(plan.WaypointCount, sample.count) << sample.file;
    EXPECT_EQ(plan.DepartureIdent, sample.departure) << sample.file;
    EXPECT_EQ(plan.DestinationIdent, sample.destination) << sample.file;
    // Every waypoint of each sample must have a readable latitude.
    for (int i = 0; i < plan.WaypointCount; ++i) EXPECT_NE(plan.Waypoints[i].Latitude, -666) << sample.file;
  }
}

TEST_F(PlanFileTest, XmlWaypoints) {
  ASSERT_TRUE(ProcessFlightPlan(XmlPlan({
      XmlWaypoint("one", "N47\xB0 25' 54.12\",W122\xB0 18' 34.20\",+000433.00"),  // one-byte degree signs
      XmlWaypoint("two", "N47* 25' 54.12\",W122* 18' 34.20\""),                  // two parts: passed over
      XmlWaypoint("three", "N* 25' 54.12\",W122* 18' 34.20\",+0"),               // degrees without digits
      XmlWaypoint("four", "S0* 0' 0.00\",W0* 0' 0.00\",+000012.00"),              // on the equator
  }), plan));
  // "one" is kept with both coordinates at -666. "two" and "three" are dropped, so "four" lands in
  // slot 1. Idents and types are upper-cased.
  EXPECT_EQ(plan.WaypointCount, 2);
  EXPECT_EQ(plan.Waypoints[0].Ident, "ONE");
  EXPECT_EQ(plan.Waypoints[0].WaypointType, "INTERSECTION");
  EXPECT_EQ(plan.Waypoints[0].Latitude, -666);
  EXPECT_EQ(plan.Waypoints[0].Longitude, -666);
  EXPECT_EQ(plan.Waypoints[1].Ident, "FOUR");
  EXPECT_EQ(plan.Waypoints[1].Latitude, 0);
  EXPECT_EQ(plan.Waypoints[1].Altitude, 12);
  EXPECT_EQ(plan.PlanType, "");
}

TEST_F(PlanFileTest, AMissingFileChangesNothing) {
  ASSERT_TRUE(ProcessFlightPlan(kFixtures + "KGRB to KOSH.PLN", plan));
  // A missing file returns false and leaves the earlier plan whole.
  EXPECT_FALSE(ProcessFlightPlan(folder.Path("missing.pln"), plan));
  EXPECT_EQ(plan.WaypointCount, 3);
  EXPECT_EQ(plan.DestinationIdent, "KOSH");

  // A file without a readable waypoint: no plan, the idents stay.
  EXPECT_FALSE(ProcessFlightPlan(folder.Write("empty.pln", "[flightplan]\r\ntype=VFR\r\n"), plan));
  // A file with no readable waypoint also returns false, but it zeroes the count while the idents
  // stay.
  EXPECT_EQ(plan.WaypointCount, 0);
  EXPECT_EQ(plan.DestinationIdent, "KOSH");
}

}  // namespace
}  // namespace vantorra::approach
