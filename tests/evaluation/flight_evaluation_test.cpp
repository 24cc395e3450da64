/*
 * Tests EvaluateFlight on its own: given a flight record, the flight's end inputs, a starting
 * score and a recording sound, it returns the score, the problem and good-point lists and the log
 * book entry, and requests sounds along the way. A table of records and inputs pins the score
 * arithmetic. Further tests pin the entry's text, the order of problems and sounds, and a flight
 * with every counter set.
 */
#include "evaluation/flight_evaluation.h"

#include <gtest/gtest.h>

#include "core/globals.h"
#include "evaluation/heard_sounds.h"

namespace vantorra {
namespace {

using flight::FlightRecord;

using testsupport::HeardSounds;

// Every check's points: what a flight without take-off gathers with all counters clear.
constexpr double kAllPoints = 2 + 2 + 5 + 5 + 3 + 2 + 3 + 3 + 3 + 3 + 3 + 3 + 3 + 3 + 3 + 3 + 3 + 3 + 3 + 3 + 6 + 5 +
                              3 + 3 + 2 + 3 + 2 + 3 + 3 + 3 + 3;

// A flight that counts as completed, with the given duration. The no-take-off case turns
// CompleteFlight off and scores 0.
FlightRecord Flown(Long duration = 600) {
  FlightRecord r;
  r.CompleteFlight = True;
  r.FlightDuration = duration;
  return r;
}

// start is the score passed in that the evaluation adds to; score is the expected result.
struct ScoreCase {
  const char* name;
  FlightRecord record;
  FlightEndInputs in;
  double start;
  double score;
};

// Inputs differing only in weight class (held as Currency) and landing stall speed.
FlightEndInputs Weight(double weightClass, Long stall = 50) {
  FlightEndInputs in;
  in.weightClass = CCur(weightClass);
  in.iasStallLanding = stall;
  return in;
}

// The weight cases show 10 earning no bonus, 20 and 1500 earning fixed bonuses, and anything above
// 1500 earning the top one.
TEST(FlightEnd, Scores) {
  FlightRecord roughTurns = Flown(0);
  roughTurns.RoughTurns = 1;
  FlightRecord noTakeOff = Flown(0);
  noTakeOff.CompleteFlight = False;
  FlightRecord autopilot39 = Flown(0), autopilot40 = Flown(0);
  autopilot39.AutopilotUsed = 39;
  autopilot40.AutopilotUsed = 40;
  FlightRecord crashed = Flown(5);
  crashed.Crashed = True;
  FlightRecord simRate = Flown(0);
  simRate.SimRateAbnormal = 20;
  const ScoreCase cases[] = {
      {"clear with take-off, weight 15, stall 50, 1500 s", Flown(1500), Weight(15), 0, 100 + 7 + 2.5 + 1.5},
      {"weight exactly 10: no bonus", Flown(0), Weight(10), 0, 100},
      {"weight exactly 20", Flown(0), Weight(20), 0, 100 + 7 + 2.5},
      {"weight 1500", Flown(0), Weight(1500), 0, 100 + 53 + 2.5},
      {"weight above 1500", Flown(0), Weight(1500.0001), 0, 100 + 60 + 2.5},
      {"one rough turn keeps the other points", roughTurns, Weight(0), 0, kAllPoints - 2},
      {"no take-off scores 0", noTakeOff, Weight(0), 0, 0},
      {"autopilot 39", autopilot39, Weight(0), 0, 100},
      {"autopilot 40", autopilot40, Weight(0), 0, 66},
      {"crashed 5 s", crashed, Weight(0), 0, 0},
      {"abnormal simulation rate", simRate, Weight(0), 0, 0},
      {"cut to hundredths", roughTurns, Weight(0), 87.456 - (kAllPoints - 2), 87.45},
      {"negative becomes 0", roughTurns, Weight(0), -3.2 - (kAllPoints - 2), 0},
  };
  for (const auto& c : cases) {
    HeardSounds outside;
    EXPECT_DOUBLE_EQ(EvaluateFlight(c.record, c.in, c.start, outside.sound).score, c.score) << c.name;
  }
}

// With a comma separator the entry shows "100,00". hasFlaps adds the flap line. No gear line
// appears because nothing in the inputs marks retractable gear.
TEST(FlightEnd, CleanFlightEntry) {
  DecimalSeparator = ",";
  HeardSounds outside;
  FlightEndInputs in = Weight(0);
  in.hasFlaps = true;
  const FlightEvaluation e = EvaluateFlight(Flown(0), in, 0, outside.sound);
  DecimalSeparator = ".";
  EXPECT_EQ(e.problems, "");
  EXPECT_NE(e.goodPoints.find("* Correct matching of flaps to speeds.\r\n"), std::string::npos);
  EXPECT_EQ(e.goodPoints.find("* Gear deployment at safe speed."), std::string::npos) << "fixed gear";
  EXPECT_TRUE(e.entry.starts_with("\r\n\r\n[SCORE]Flight Score:100,00[/SCORE]\r\n\r\n")) << e.entry;
  EXPECT_NE(e.entry.find("\r\nFlight commended in the following areas:[LIST]\r\n* Smooth turns.\r\n"), std::string::npos);
  EXPECT_TRUE(e.entry.ends_with("[/LIST]   \r\nA smooth flight!")) << e.entry;
  // A clean flight makes only one sound request, the good-flight sound.
  EXPECT_EQ(outside.Said(), std::vector<std::string>{"GoodFlight.wav"});
}

// Problems are listed in the evaluation's check order (rough turns, steering, stalls), while the
// sounds start with the rating sounds and then follow their own order. A float plane skips the
// stall-speed check. Waypoint index 1, reached within 0.5 with a passed time, is spoken as the
// number 1 before each waypoint sound.
TEST(FlightEnd, ProblemsInOrderWithTheirSounds) {
  FlightRecord r = Flown(0);
  r.RoughTurns = 1;
  r.Stalled = 1;
  r.DangerOfStall = 5;
  r.PoorTakeoffSteering = 1;
  r.AutopilotUsed = 40;
  FlightEndInputs in = Weight(0);
  in.floatPlane = true;
  in.waypoints.resize(2);
  in.waypoints[1].closestDistance = 0.5;
  in.waypoints[1].passedTime = 10;
  HeardSounds outside;
  const FlightEvaluation e = EvaluateFlight(r, in, 0, outside.sound);
  EXPECT_EQ(outside.Said(), (std::vector<std::string>{"YouNeedToImprove.wav", "RoughTurns.wav", "ExceedStall.wav",
                                                     "ProblemsYouNeedToWorkOn.wav", "PlayStringPhoneticallyAlways\t1",
                                                     "WayPointsWereCrossedCorrectly.wav", "PlayStringPhoneticallyAlways\t1",
                                                     "WayPointsWereInTheirCorrectSequence.wav"}));
  EXPECT_EQ(e.problems,
            "* Rough turns - your passengers spilt their drinks and have a pain in their necks.\r\n"
            "* Poor steering during takeoff - maintain a constant heading.\r\n"
            "* Dangerous stalls - don't let that happen again.\r\n");
  EXPECT_EQ(e.goodPoints.find("stall speed"), std::string::npos) << "the stall-speed check is skipped";
  // The autopilot note sits between the score line and the commendations.
  EXPECT_NE(e.entry.find("[/SCORE]\r\nAutopilot used.\r\n\r\nFlight commended"), std::string::npos);
  EXPECT_NE(e.entry.find("[/LIST]Definite room for improvement..."), std::string::npos);
}

// A default record is not a completed flight. Every counter is set to 1 so that no check passes.
// PoorTrimUse is set to 10 on its own.
TEST(FlightEnd, NothingCommendedWithoutTakeOff) {
  FlightRecord r;  // all counters set: every check fails
  for (Integer* c : {&r.RoughTurns, &r.BankLeftExcess, &r.FlapSpeedExceeded, &r.GearSpeedExceeded,
                     &r.NegativeGExcess, &r.RoughPitch, &r.MaxSpeedExceeded, &r.RoughTurnsOnGround,
                     &r.BrakingDuringTakeoff, &r.PoorTakeoffSteering, &r.LateRotation, &r.FlapsNotUpDuringTaxi,
                     &r.PoorElevatorTaxiWind[0], &r.PoorAileronTaxiWind[1], &r.TaxiTooFast,
                     &r.TaxiThrottleAndBrakes, &r.RoughWheelBrakes, &r.DescentDuringTakeoff,
                     &r.WingsNotLevelNearGround, &r.PoorlyCoordinatedTurns, &r.Stalled, &r.DescendingTooFast,
                     &r.DangerOfTailStrike, &r.NoseTooHigh, &r.NoseTooLow, &r.FlapsNotSetForLanding,
                     &r.TooFastToLand, &r.CruisingFastAndLow, &r.FlewLowOverObstacle})
    *c = 1;
  r.PoorTrimUse = 10;
  HeardSounds outside;
  const FlightEvaluation e = EvaluateFlight(r, Weight(0), 0, outside.sound);
  EXPECT_EQ(e.score, 0);
  EXPECT_NE(e.entry.find("Flight Score:0.00 (Flight did not include take off...)[/SCORE]"), std::string::npos);
  EXPECT_NE(e.entry.find("\r\nAn awful flight.\r\nFlight included the following problems:[LIST]"), std::string::npos);
}

}  // namespace
}  // namespace vantorra
