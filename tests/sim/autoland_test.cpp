// The stand-in's pilot flies a placed approach, from the program's placement to a stop on the
// runway, over the stand-in's own scenery list: what the program then sees in its 0.5 s polls.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "aircraft_figures.h"
#include "geodesy.h"
#include "placement_support.h"
#include "roundtrip_support.h"
#include "scenery.h"
#include "script.h"
#include "standin_aircraft.h"
#include "world_standin.h"

namespace vantorra::sim {
namespace {

using testing::kStandInFiles;
using testing::Place;
using testing::Placement;
using testing::Runway;
using testing::Start;
using testing::StandInScenery;

// The world with the stand-in's scenery, polled every half second as the program polls it.
struct Flight {
  double now = 0;
  std::unique_ptr<OffsetSpace> space = std::make_unique<OffsetSpace>();
  StandInWorld world{DefaultAircraft(), [this] { return now; }};
  SimSnapshot poll;

  Flight(const char* aircraft, const Placement& placement, std::optional<uint32_t> seed = std::nullopt,
         double nav1Mhz = 0, double windFromDeg = 0, double windKt = 0) {
    AircraftState s = DefaultAircraft();
    ApplyAircraft(s, *FindStandInAircraft(aircraft), 8, "");
    s.surfaceWindDirectionDeg = windFromDeg;
    s.surfaceWindSpeedKt = windKt;
    if (nav1Mhz > 0) s.nav1Mhz = nav1Mhz;
    world.SetState(Place(s, placement));
    world.SetScenery(StandInScenery());
    world.SetPilot(StandInPilot(FiguresOfStandInAircraft(kStandInFiles, aircraft),
                                seed ? PilotHabits::FromSeed(*seed) : PilotHabits{}));
    world.BeforeBatch(*space);
    // The placement's position write, as the program makes it.
    world.AfterWrite(*space, 0x0560, 8);
  }

  bool Poll() {
    now += 0.5;
    world.BeforeBatch(*space);
    poll = testing::Decode(*space, poll);
    return now < 900;
  }
};

// What the program's landing checks read, gathered over one flight.
struct Landing {
  bool touchedDown = false;
  AircraftState first, second;  // the first two polls on the ground
  AircraftState stopped;
  AircraftState atTaxiSpeed;  // the first poll below 15 kt on the ground
  double approachSpeedAt500Ft = 0;
  double localiserSum = 0, glideslopeSum = 0;  // |needle| of the program's polls below 500 ft
  int localiserSamples = 0, glideslopeSamples = 0;
  bool glideslopeAliveAt25Ft = false;
  double steepestDescentFpm = 0;
};

Landing FlyToStop(Flight& flight) {
  Landing landing;
  AircraftState previous = flight.world.State();
  int polls = 0;
  while (flight.Poll()) {
    const AircraftState s = flight.world.State();
    const double ra = s.HeightAboveGroundFt();
    if (!s.onGround) landing.steepestDescentFpm = std::min(landing.steepestDescentFpm, s.verticalSpeedFpm);
    if (!s.onGround && ra < 500 && previous.HeightAboveGroundFt() >= 500) landing.approachSpeedAt500Ft = s.indicatedAirspeedKt;
    if (!s.onGround && ra < 500 && flight.poll.Nav1GlideslopeFlag) {
      if (ra > 50) {
        landing.glideslopeSum += std::abs(flight.poll.Nav1GlideslopeNeedle);
        ++landing.glideslopeSamples;
      }
      landing.localiserSum += std::abs(flight.poll.Nav1LocalizerNeedle);
      ++landing.localiserSamples;
    }
    if (ra <= 25 && previous.HeightAboveGroundFt() > 25) landing.glideslopeAliveAt25Ft = s.nav1GlideslopeAlive;
    if (s.onGround && !landing.touchedDown) {
      if (++polls == 1) landing.first = s;
      if (polls == 2) {
        landing.second = s;
        landing.touchedDown = true;
      }
    }
    if (landing.touchedDown && s.groundSpeedKt < 15 && previous.groundSpeedKt >= 15) landing.atTaxiSpeed = s;
    if (landing.touchedDown && s.groundSpeedKt == 0) {
      landing.stopped = s;
      break;
    }
    previous = s;
  }
  return landing;
}

LineOffset FromThreshold(const RunwayEnd& runway, const AircraftState& s) {
  return OffsetFromLine(runway.LandingThreshold(), runway.courseDeg, {s.latitudeDeg, s.longitudeDeg});
}

void ExpectLandedOn(const RunwayEnd& runway, const Landing& landing, const AircraftFigures& figures) {
  ASSERT_TRUE(landing.touchedDown) << "never touched down";
  const AircraftState& t = landing.first;
  EXPECT_LE(t.verticalSpeedFpm, -100);
  EXPECT_GE(t.verticalSpeedFpm, -300);
  const double touchdownFt = FromThreshold(runway, t).alongNm * kFeetPerNm;
  EXPECT_GT(touchdownFt, 0) << "short of the threshold";
  EXPECT_LT(touchdownFt, std::min(3000.0, runway.LandingLengthFt() / 2)) << "beyond the touchdown zone";
  EXPECT_LT(std::abs(FromThreshold(runway, t).acrossNm * kFeetPerNm), 10) << "off the centre line";
  EXPECT_GE(t.pitchDeg, 0);
  EXPECT_LE(t.pitchDeg, 15);
  EXPECT_LT(std::abs(t.pitchDeg - landing.second.pitchDeg), 4);
  EXPECT_LT(std::abs(t.bankDeg), 2);
  EXPECT_LT(std::abs(AngleDifference(t.trueHeadingDeg, runway.courseDeg)), 1.5) << "not straightened";
  EXPECT_LE(landing.second.indicatedAirspeedKt, figures.ApproachSpeedKt());
  EXPECT_EQ(landing.second.flapsDeg, figures.flapNotchesDeg.back());
  EXPECT_LT(landing.second.engines[0].throttle * 16384, 2200) << "power not idle";
  EXPECT_NEAR(landing.approachSpeedAt500Ft, figures.ApproachSpeedKt(), 3);
  EXPECT_GT(landing.steepestDescentFpm, -1000);
  const LineOffset stop = FromThreshold(runway, landing.stopped);
  EXPECT_LT(stop.alongNm * kFeetPerNm, runway.LandingLengthFt()) << "ran off the end";
  EXPECT_LT(std::abs(stop.acrossNm * kFeetPerNm), 5) << "stopped off the centre line";
  EXPECT_EQ(landing.atTaxiSpeed.flapsDeg, 0) << "flaps still down at taxi speed";
}

TEST(Autoland, StraightInIlsApproachesLandInTheTouchdownZoneOnTheNeedles) {
  const struct {
    const char* aircraft;
    Placement placement;
    double nav1Mhz, windFromDeg, windKt;
  } cases[] = {
      {"c172", {"LSZH", "28", Start::StraightIn, 3}, 109.50, 0, 0},
      {"c172", {"KGRB", "06", Start::StraightIn, 4, 0, false, 0, 100}, 108.50, 120, 12},
      {"b737_800", {"KGRB", "06", Start::StraightIn, 8, 0, false, 0, 180}, 108.50, 20, 10},
      {"c152", {"LSZH", "14", Start::StraightIn, 5, 0, false, 2000, 90}, 108.30, 250, 15},
      // The shipped "LSZH 14 ILS intercept": 30 degrees from the left, a minute's flight out.
      {"b737_800", {"LSZH", "14", Start::Intercept, 12, 160.0 / 60, false, 2000, 160}, 108.30, 0, 0},
  };
  for (const auto& c : cases) {
    const std::string name = std::string(c.aircraft) + " " + c.placement.icao + " " + c.placement.runway;
    SCOPED_TRACE(name);
    Flight flight(c.aircraft, c.placement, std::nullopt, c.nav1Mhz, c.windFromDeg, c.windKt);
    const Landing landing = FlyToStop(flight);
    const RunwayEnd& runway = Runway(c.placement.icao, c.placement.runway);
    ExpectLandedOn(runway, landing, FiguresOfStandInAircraft(kStandInFiles, c.aircraft));
    EXPECT_GT(landing.glideslopeSamples, 20);
    EXPECT_LT(landing.localiserSum / landing.localiserSamples, 4);
    EXPECT_LT(landing.glideslopeSum / landing.glideslopeSamples, 10);
    EXPECT_TRUE(landing.glideslopeAliveAt25Ft);
  }
}

TEST(Autoland, DownwindAndBasePlacementsFlyTheCircuitOnTheirSide) {
  const struct {
    const char* aircraft;
    Placement placement;
    double windFromDeg, windKt;
  } cases[] = {
      // The shipped "KOSH 27 downwind": left-hand, 90 kt, 1000 ft above the field, a minute and
      // a half's flight (90 / 80 nm) out.
      {"c172", {"KOSH", "27", Start::Downwind, 3, 1.125, false, 1000, 90}, 250, 6},
      {"c172", {"KOSH", "27", Start::Base, 3, 2, true, 1000, 90}, 0, 0},
      // The shipped "KSEA 16L base": right-hand, 4 nm out, with two parallel runways nearer.
      {"b737_800", {"KSEA", "16L", Start::Base, 6, 4, true, 2000, 140}, 0, 0},
  };
  for (const auto& c : cases) {
    const std::string name = std::string(c.aircraft) + " " + c.placement.icao + " " + c.placement.runway +
                             (c.placement.start == Start::Base ? " base" : " downwind");
    SCOPED_TRACE(name);
    Flight flight(c.aircraft, c.placement, std::nullopt, 0, c.windFromDeg, c.windKt);
    const Landing landing = FlyToStop(flight);
    const RunwayEnd& runway = Runway(c.placement.icao, c.placement.runway);
    ExpectLandedOn(runway, landing, FiguresOfStandInAircraft(kStandInFiles, c.aircraft));
  }
}

// The stand-in tells where the aircraft its pilot flies touched down and came to rest.
TEST(Autoland, TellsWhereItTouchedDownAndCameToRest) {
  Flight flight("c172", {"KOSH", "27", Start::Base, 3, 2, true, 1000, 90});
  std::vector<std::string> notices;
  flight.world.SetNotices([&notices](const std::string& notice) { notices.push_back(notice); });
  const Landing landing = FlyToStop(flight);
  const RunwayEnd& runway = Runway("KOSH", "27");
  ASSERT_EQ(notices.size(), 2u);
  // The touchdown is told at the flight model's step, up to half a second before the poll sees it.
  const auto told = [](const std::string& notice, const char* what, double feet, double withinFt) {
    const std::string start = std::string(what) + " on KOSH 27, ";
    EXPECT_EQ(notice.substr(0, start.size()), start) << notice;
    EXPECT_NEAR(std::stod(notice.substr(start.size())), feet, withinFt) << notice;
    EXPECT_NE(notice.find(" ft beyond the threshold, "), std::string::npos) << notice;
  };
  told(notices[0], "touched down", FromThreshold(runway, landing.first).alongNm * kFeetPerNm - 20, 20);
  told(notices[1], "came to rest", FromThreshold(runway, landing.stopped).alongNm * kFeetPerNm, 1);
}

// The placement hands the runway to the pilot, who sets the NAV1 course to it; the magnetic
// variation is the airport's unless the command line gave one; a scripted flight keeps its own.
TEST(Autoland, ThePlacementHandsTheRunwayToThePilotScriptsKeepTheirOwn) {
  const RunwayEnd& runway = Runway("KGRB", "06");
  Flight flown("c172", {"KGRB", "06", Start::StraightIn, 4}, std::nullopt, 108.50);
  EXPECT_EQ(flown.world.State().magneticVariationDeg, -3);
  flown.Poll();
  EXPECT_EQ(flown.poll.Nav1Obs, runway.MagneticHeading());
  EXPECT_EQ(flown.poll.NavRadioFlags & 64, 64);
  EXPECT_EQ(flown.poll.MagneticVariation, 357);

  std::string error;
  const auto script = ParseFlightScript("0 loc_needle=0.5 obs=10\n60 loc_needle=0.5\n", error);
  ASSERT_TRUE(script) << error;
  for (const bool scripted : {false, true}) {
    SCOPED_TRACE(scripted ? "scripted" : "variation given");
    double now = 0;
    auto space = std::make_unique<OffsetSpace>();
    AircraftState placed = Place(DefaultAircraft(), {"KGRB", "06", Start::StraightIn, 4});
    placed.magneticVariationDeg = DefaultAircraft().magneticVariationDeg;  // the one given
    StandInWorld world(placed, [&now] { return now; });
    if (scripted) world.PlayScript(*script);
    world.SetScenery(StandInScenery(), /*variationFromScenery=*/scripted);
    world.BeforeBatch(*space);
    world.AfterWrite(*space, 0x0560, 8);
    now = 0.5;
    world.BeforeBatch(*space);
    EXPECT_EQ(world.State().magneticVariationDeg, DefaultAircraft().magneticVariationDeg);
    if (scripted) {
      EXPECT_EQ(world.State().nav1LocalizerNeedle, 0.5);
      EXPECT_EQ(world.State().nav1ObsDeg, 10);
    }
  }
}

// Each seed is its own pilot, the same every time: a little off the centre line, flaring late,
// touching down firmly, but still gently, in the touchdown zone and on the runway.
TEST(Autoland, SeedsGiveRepeatableSmallImperfections) {
  const Placement placement{"LSZH", "28", Start::StraightIn, 4};
  const RunwayEnd& runway = Runway("LSZH", "28");
  auto fly = [&](std::optional<uint32_t> seed) {
    Flight flight("c172", placement, seed, 109.50, 200, 8);
    return FlyToStop(flight);
  };
  const Landing clean = fly(std::nullopt);
  int differing = 0;
  for (uint32_t seed = 1; seed <= 6; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    const Landing landing = fly(seed);
    const Landing again = fly(seed);
    ASSERT_TRUE(landing.touchedDown);
    EXPECT_EQ(landing.first.latitudeDeg, again.first.latitudeDeg);
    EXPECT_EQ(landing.first.longitudeDeg, again.first.longitudeDeg);
    EXPECT_EQ(landing.first.verticalSpeedFpm, again.first.verticalSpeedFpm);
    if (landing.first.verticalSpeedFpm != clean.first.verticalSpeedFpm) ++differing;
    EXPECT_LT(landing.first.verticalSpeedFpm, -100);
    EXPECT_GT(landing.first.verticalSpeedFpm, -400);
    const LineOffset touchdown = FromThreshold(runway, landing.first);
    EXPECT_GT(touchdown.alongNm * kFeetPerNm, 0);
    EXPECT_LT(touchdown.alongNm * kFeetPerNm, 3000);
    EXPECT_LT(std::abs(touchdown.acrossNm * kFeetPerNm), 40);
    EXPECT_LT(std::abs(AngleDifference(landing.first.trueHeadingDeg, runway.courseDeg)), 4);
  }
  EXPECT_GE(differing, 5);
}

}  // namespace
}  // namespace vantorra::sim
