// Flight scripts: the format, each track's value between keyframes, the derived values and the
// faults a script can hold.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <memory>
#include <span>
#include <sstream>
#include <string>

#include "encoder.h"
#include "encoder_tables.h"
#include "script.h"

namespace vantorra::sim {
namespace {

FlightScript Parse(std::string_view text) {
  std::string error;
  auto script = ParseFlightScript(text, error);
  EXPECT_TRUE(script) << error;
  return script ? *script : FlightScript{};
}

AircraftState At(const FlightScript& script, double time, AircraftState state = {}) {
  ApplyScript(script, time, state);
  return state;
}

TEST(FlightScript, KeyframesContinuationLinesAndComments) {
  const FlightScript script = Parse(
      "# a comment line\n"
      "0   lat=47.0 lon=8.0   # trailing comment\r\n"
      "    title=\"Stand-in #1 Cessna\" n1_2=40\n"
      "\n"
      "10  lat=48.0\n");
  EXPECT_EQ(script.endTime, 10);
  const AircraftState start = At(script, 0);
  EXPECT_EQ(start.latitudeDeg, 47.0);
  EXPECT_EQ(start.longitudeDeg, 8.0);
  EXPECT_EQ(start.title, "Stand-in #1 Cessna");
  EXPECT_EQ(start.engines[1].n1Percent, 40);
  EXPECT_EQ(start.engines[0].n1Percent, 0);
}

TEST(FlightScript, EachKindOfValueBetweenKeyframes) {
  const FlightScript script = Parse(
      "0   alt=1000 hdg=350 lon=179.5 gear=1 title=\"First\" lights=3 zulu=09:30:00\n"
      "10  alt=2000 hdg=10 lon=-179.5 gear=0 title=\"Second\" lights=0x1F\n");
  const AircraftState mid = At(script, 5);
  EXPECT_DOUBLE_EQ(mid.altitudeFt, 1500);
  EXPECT_NEAR(mid.trueHeadingDeg, 0, 1e-9);  // the short way round, through north
  EXPECT_NEAR(std::abs(mid.longitudeDeg), 180, 1e-9);  // across the date line
  EXPECT_TRUE(mid.gearDown);  // flags change at the keyframe
  EXPECT_EQ(mid.title, "First");
  EXPECT_EQ(mid.lights, 3);
  EXPECT_DOUBLE_EQ(mid.zuluSeconds, 9 * 3600 + 30 * 60 + 5);

  const AircraftState end = At(script, 10);
  EXPECT_FALSE(end.gearDown);
  EXPECT_EQ(end.title, "Second");
  EXPECT_EQ(end.lights, 0x1F);

  // Before the first keyframe and after the last the values hold; the clock runs on.
  EXPECT_EQ(At(script, 100).altitudeFt, 2000);
  EXPECT_DOUBLE_EQ(At(script, 100).zuluSeconds, 9 * 3600 + 30 * 60 + 100);
}

TEST(FlightScript, AKeyMovesBetweenTheKeyframesThatGiveIt) {
  const FlightScript script = Parse(
      "0   ias=0 flaps=0\n"
      "30  flaps=10\n"
      "60  ias=120\n");
  EXPECT_DOUBLE_EQ(At(script, 30).indicatedAirspeedKt, 60);  // not held at 0 by the keyframe at 30
  EXPECT_DOUBLE_EQ(At(script, 45).flapsDeg, 10);
}

// A state switched at some moment of the flight (a replay, a pause, the brakes) is off until then:
// a replay scripted for one poll at 73 s is not one from the flight's start.
TEST(FlightScript, AStateSwitchedLaterIsTheAircraftsOwnUntilThen) {
  const FlightScript script = Parse(
      "0    alt=1000\n"
      "73   replay=1 brakes=1\n"
      "73.5 replay=0\n");
  for (const double t : {0.0, 40.0, 72.9}) {
    EXPECT_FALSE(At(script, t).replayActive) << t;
    EXPECT_FALSE(At(script, t).brakesApplied) << t;
  }
  EXPECT_TRUE(At(script, 73.2).replayActive);
  EXPECT_FALSE(At(script, 73.5).replayActive);
  EXPECT_TRUE(At(script, 100).brakesApplied);
  AircraftState parked;
  parked.brakesApplied = true;
  EXPECT_TRUE(At(script, 10, parked).brakesApplied);  // the aircraft's own value holds
}

TEST(FlightScript, DerivedValuesUnlessGiven) {
  const FlightScript derived = Parse(
      "0   alt=1000 ground=1000 ias=0\n"
      "60  alt=2000 ias=100\n");
  AircraftState s = At(derived, 30);
  EXPECT_DOUBLE_EQ(s.verticalSpeedFpm, 1000);
  EXPECT_DOUBLE_EQ(s.groundSpeedKt, 50);
  EXPECT_FALSE(s.onGround);
  EXPECT_TRUE(At(derived, 0).onGround);
  EXPECT_DOUBLE_EQ(At(derived, 90).verticalSpeedFpm, 0);

  const FlightScript given = Parse(
      "0   alt=1000 ground=1000 ias=80 gs=70 vs=-300 on_ground=0\n"
      "60  alt=2000\n");
  s = At(given, 30);
  EXPECT_EQ(s.verticalSpeedFpm, -300);
  EXPECT_EQ(s.groundSpeedKt, 70);
  EXPECT_FALSE(At(given, 0).onGround);
}

TEST(FlightScript, NumberedKeysNameEnginesAndLayers) {
  const FlightScript script = Parse("0 n1_4=90 running_1=1 fuel_pump_2=on cloud_base_3=2500 fail_vsi=true failed_3=1\n");
  const AircraftState s = At(script, 0);
  EXPECT_EQ(s.engines[3].n1Percent, 90);
  EXPECT_TRUE(s.engines[0].combustion);
  EXPECT_TRUE(s.engines[1].fuelPump);
  EXPECT_EQ(s.clouds[2].baseFt, 2500);
  EXPECT_TRUE(s.failures[kFailVsi]);
  EXPECT_TRUE(s.engines[2].failed);
}

// A script the reader refuses, and what its message must say.
struct ScriptFault {
  const char* text;
  const char* says;
};

template <size_t N>
void ExpectRefused(const ScriptFault (&cases)[N]) {
  for (const ScriptFault& c : cases) {
    std::string error;
    EXPECT_FALSE(ParseFlightScript(c.text, error)) << c.text;
    EXPECT_NE(error.find(c.says), std::string::npos) << c.text << " gave: " << error;
  }
}

TEST(FlightScript, FaultsNameTheirLine) {
  const ScriptFault cases[] = {
      {"0 lat=1\n5 altitude=3\n", "line 2: unknown key \"altitude\""},
      {"0 lat=north\n", "line 1: bad value for lat"},
      {"0 gear=2\n", "line 1: bad value for gear"},
      {"0 lights=1.5\n", "line 1: bad value for lights"},
      {"0 lights=99999999999\n", "line 1: bad value for lights"},
      {"0 zulu=25:00\n", "line 1: bad value for zulu"},
      {"0 lat=1\n0 lat=2\n", "line 2: keyframe times must increase"},
      {"   lat=1\n", "line 1: an indented line continues a keyframe"},
      {"0 lat\n", "line 1: expected key=value"},
      {"0 title=\"open\n", "line 1: a quoted value is not closed"},
      {"soon lat=1\n", "line 1: a keyframe starts with its time"},
      {"-5 lat=1\n", "line 1: a keyframe starts with its time"},
      {"0 n1_5=10\n", "line 1: unknown key \"n1_5\""},
      {"# nothing\n\n", "the script holds no keyframe"},
  };
  ExpectRefused(cases);
}

// "nan", "inf" and "infinity" are no numbers, in any case and with either sign: refused as a
// value and as a keyframe's time, as the other bad values are. A text may still say them.
TEST(FlightScript, NotANumberAndInfinityAreRefused) {
  const ScriptFault cases[] = {
      {"0 ias=nan\n", "line 1: bad value for ias: \"nan\""},
      {"0 ias=NaN\n", "line 1: bad value for ias: \"NaN\""},
      {"0 lat=-nan\n", "line 1: bad value for lat: \"-nan\""},
      {"0 alt=+NAN\n", "line 1: bad value for alt: \"+NAN\""},
      {"0 dh=nan(0x7)\n", "line 1: bad value for dh: \"nan(0x7)\""},
      {"0 lat=1\n5 lon=inf\n", "line 2: bad value for lon: \"inf\""},
      {"0 hdg=-Inf\n", "line 1: bad value for hdg: \"-Inf\""},
      {"0 gs=+INF\n", "line 1: bad value for gs: \"+INF\""},
      {"0 vs=Infinity\n", "line 1: bad value for vs: \"Infinity\""},
      {"0 n1_2=-infinity\n", "line 1: bad value for n1_2: \"-infinity\""},
      {"0 cloud_base_1=INFINITY\n", "line 1: bad value for cloud_base_1: \"INFINITY\""},
      {"0 lat=1\n    oat=inf\n", "line 2: bad value for oat: \"inf\""},
      {"nan lat=1\n", "line 1: a keyframe starts with its time in seconds, not \"nan\""},
      {"Inf lat=1\n", "line 1: a keyframe starts with its time in seconds, not \"Inf\""},
      {"0 lat=1\n+Infinity lat=2\n", "line 2: a keyframe starts with its time in seconds, not \"+Infinity\""},
      {"0 lat=1\n-NaN lat=2\n", "line 2: a keyframe starts with its time in seconds, not \"-NaN\""},
  };
  ExpectRefused(cases);
  EXPECT_EQ(At(Parse("0 title=Infinity atc_id=nan\n"), 0).title, "Infinity");
}

// A number beyond single precision's largest (3.4028234663852886e38) fits no field of the
// simulator short of a double; two such keyframes of opposite sign made the values between them
// endless. Refused as the other bad values are, whatever the key moves like.
TEST(FlightScript, NumbersNoSimulatorHoldsAreRefused) {
  const ScriptFault cases[] = {
      {"0 alt=1e308\n10 alt=-1e308\n", "line 1: bad value for alt: \"1e308\""},
      {"0 alt=0\n10 alt=-1e308\n", "line 2: bad value for alt: \"-1e308\""},
      {"0 ias=3.402823466385289e38\n", "line 1: bad value for ias: \"3.402823466385289e38\""},
      {"0 lat=-1.7976931348623157e308\n", "line 1: bad value for lat: \"-1.7976931348623157e308\""},
      {"0 lon=1e39\n", "line 1: bad value for lon: \"1e39\""},
      {"0 hdg=-3.402823466385289e+38\n", "line 1: bad value for hdg: \"-3.402823466385289e+38\""},
      {"0 dh=1e300\n", "line 1: bad value for dh: \"1e300\""},
      {"0 n1_2=4e38\n", "line 1: bad value for n1_2: \"4e38\""},
      {"0 lat=1\n    air_alt_3=-1e39\n", "line 2: bad value for air_alt_3: \"-1e39\""},
  };
  ExpectRefused(cases);
}

// Every number of the state that the encoder reads is finite.
template <class S>
void ExpectFiniteRows(std::span<const Row<S>> rows, const S& s, const std::string& where) {
  for (const Row<S>& row : rows) {
    if (const auto member = std::get_if<double S::*>(&row.member)) {
      EXPECT_TRUE(std::isfinite(s.**member)) << where << ", the value at offset 0x" << std::hex << row.offset;
    }
  }
}

std::string Moment(double seconds) {
  std::ostringstream text;
  text << "at " << seconds << " s";
  return text.str();
}

void ExpectEveryValueFinite(const AircraftState& s, const std::string& where) {
  ExpectFiniteRows(AircraftRows(), s, where);
  for (const EngineState& engine : s.engines) ExpectFiniteRows(EngineBlockRows(), engine, where + ", an engine");
  for (const TankState* tank : {&s.centreTank, &s.leftMainTank, &s.leftAuxTank, &s.leftTipTank, &s.rightMainTank})
    ExpectFiniteRows(TankRows(), *tank, where + ", a tank");
  for (const CloudLayer& layer : s.clouds) ExpectFiniteRows(CloudRows(), layer, where + ", a cloud layer");
  for (const TrafficEntry& traffic : s.airTraffic) ExpectFiniteRows(TrafficSlotRows(), traffic, where + ", traffic");
  // The values with encoders of their own.
  EXPECT_TRUE(std::isfinite(s.altitudeFt)) << where;
  EXPECT_TRUE(std::isfinite(s.HeightAboveGroundFt())) << where;
  EXPECT_TRUE(std::isfinite(s.ilsCourseDeg)) << where;
  EXPECT_TRUE(std::isfinite(s.dme1Nm)) << where;
  EXPECT_TRUE(std::isfinite(s.zuluSeconds)) << where;
}

// Numbers at the edge of what a simulator holds still play: between keyframes of opposite signs,
// and from the first keyframe on, every value the encoder reads is finite, as is the vertical
// speed that keyframes a hair of a second apart derive.
TEST(FlightScript, NumbersAtTheEdgeOfWhatASimulatorHoldsPlay) {
  constexpr double kLargest = std::numeric_limits<float>::max();
  const FlightScript edge = Parse(
      "0   alt=3.4028234663852886e38 ground=-3.4028234663852886e38 lat=3.4028234663852886e38\n"
      "    lon=-3.4028234663852886e38 hdg=3.4028234663852886e38 ias=-3.4028234663852886e38\n"
      "    dh=3.4028234663852886e38 n1_2=3.4028234663852886e38 fuel_left=-3.4028234663852886e38\n"
      "    air_alt_1=3.4028234663852886e38 ils_course=-3.4028234663852886e38 dme=3.4028234663852886e38\n"
      "10  alt=-3.4028234663852886e38 ground=3.4028234663852886e38 lat=-3.4028234663852886e38\n"
      "    lon=3.4028234663852886e38 hdg=-3.4028234663852886e38 ias=3.4028234663852886e38\n"
      "    n1_2=-3.4028234663852886e38 fuel_left=3.4028234663852886e38 air_alt_1=-3.4028234663852886e38\n"
      "    ils_course=3.4028234663852886e38 dme=-3.4028234663852886e38\n");
  for (double t : {0.0, 1e-300, 2.5, 5.0, 9.999, 10.0, 20.0})
    ExpectEveryValueFinite(At(edge, t), "edge keyframes, " + Moment(t));
  const AircraftState start = At(edge, 0);
  EXPECT_EQ(start.altitudeFt, kLargest);
  EXPECT_EQ(start.airTraffic.at(0).altitudeFt, kLargest);
  EXPECT_EQ(start.decisionHeightM, kLargest);
  const AircraftState mid = At(edge, 5);
  EXPECT_EQ(mid.altitudeFt, 0);
  EXPECT_EQ(mid.groundElevationFt, 0);
  EXPECT_EQ(mid.indicatedAirspeedKt, 0);
  EXPECT_EQ(mid.airTraffic.at(0).altitudeFt, 0);
  EXPECT_EQ(At(edge, 10).altitudeFt, -kLargest);

  // Encoded, the largest numbers fill their fields to the brim: whole metres of the altitude and
  // the traffic's single-precision altitude.
  auto space = std::make_unique<OffsetSpace>();
  EncodeAircraft(start, *space);
  EXPECT_EQ(space->Get<int32_t>(0x0574), std::numeric_limits<int32_t>::max());
  EXPECT_EQ(space->Get<float>(kAirTrafficTable + 12), std::numeric_limits<float>::max());

  const struct {
    const char* text;
    double sign;
  } near[] = {
      {"0 alt=0\n1e-300 alt=3.4028234663852886e38\n", 1},
      {"0 alt=3.4028234663852886e38\n1e-300 alt=-3.4028234663852886e38\n", -1},
  };
  for (const auto& c : near) {
    const FlightScript script = Parse(c.text);
    for (double t : {0.0, 5e-301, 1.0}) ExpectEveryValueFinite(At(script, t), c.text + Moment(t));
    EXPECT_GT(At(script, 0).verticalSpeedFpm * c.sign, 1e6) << c.text;
  }
}

TEST(FlightScript, LoadNamesTheFileItCannotRead) {
  std::string error;
  EXPECT_FALSE(LoadFlightScript("/nonexistent/flight.txt", error));
  EXPECT_NE(error.find("/nonexistent/flight.txt"), std::string::npos);
}

// The fixture flight: a taxi, a take-off, one circuit and a landing to a stop.
TEST(FlightScript, FixtureFlightFliesACircuit) {
  std::string error;
  const auto script = LoadFlightScript(VANTORRA_SOURCE_DIR "/tests/fixtures/flights/circuit.flight", error);
  ASSERT_TRUE(script) << error;

  bool taxied = false, airborne = false, circuitHeight = false, landedAfterFlight = false;
  double topHeight = 0;
  for (double t = 0; t <= script->endTime; t += 1) {
    const AircraftState s = At(*script, t, DefaultAircraft());
    if (s.onGround && !airborne && s.groundSpeedKt > 5 && s.groundSpeedKt < 25) taxied = true;
    if (!s.onGround) airborne = true;
    topHeight = std::max(topHeight, s.HeightAboveGroundFt());
    if (s.HeightAboveGroundFt() >= 990) circuitHeight = true;
    if (airborne && s.onGround) landedAfterFlight = true;
  }
  EXPECT_TRUE(taxied);
  EXPECT_TRUE(airborne);
  EXPECT_TRUE(circuitHeight);
  EXPECT_LT(topHeight, 1300);
  EXPECT_TRUE(landedAfterFlight);
  const AircraftState end = At(*script, script->endTime, DefaultAircraft());
  EXPECT_TRUE(end.onGround);
  EXPECT_EQ(end.groundSpeedKt, 0);
}

}  // namespace
}  // namespace vantorra::sim
