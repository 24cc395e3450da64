/*
 * Tests the touchdown checks and the landing score rules. Each case starts from a good visual
 * landing, changes a few inputs, and then compares the score and the spoken lines.
 * RunTouchdownChecks is fed the inputs and both flare flags. It writes the good and problem lists,
 * the score and the sounds, and it also updates the flags. ApplyLandingScoreRules is tested on its
 * own: each case sets the score first, then checks how the rules raise, cap or zero it.
 * Nav1OnLandingLocaliser decides whether the localiser needle counts at all.
 */
#include "evaluation/touchdown_checks.h"

#include <gtest/gtest.h>

#include <functional>

#include "evaluation/good_touchdown.h"
#include "evaluation/heard_sounds.h"

namespace vantorra {
namespace {

// A good visual landing of a light aircraft: 70 points from the sixteen checks.
struct Landing {
  // Only the two snapshots and the flight record come from the shared good touchdown. Every other
  // input takes the field defaults below, so a case changes just what it names.
  Landing() { testsupport::SetGoodTouchdown(first, second, record); }
  // Brace initialisation fills TouchdownInputs by position. Several neighbours share a type
  // (bools, Longs), so reordering either list would still compile but swap their meanings.
  TouchdownInputs Inputs() {
    return {first,         second,       now,   record,          runwaySet,       runwayLength, ilsSamples,
            visualSamples, heavy,        floatPlane, retractableGear, iasStallLanding, maxTouchdownSpeed,
            onLocaliser};
  }
  // Both entry points write into the same good, problems and score fields and the same sound list.
  // The flare flags are passed so the checks can write them back, which the flag test relies on.
  void Check() {
    LandingLines lines{good, problems, score, outside.sound};
    RunTouchdownChecks(Inputs(), {glideslopeHeld, visualHeld}, lines);
  }
  void Rules() {
    LandingLines lines{good, problems, score, outside.sound};
    ApplyLandingScoreRules(Inputs(), lines);
  }
  // Adding "\r\n" makes a text match only where a line ends. Searching good and problems together
  // means a case need not know which list its line lands in.
  bool Said(const std::string& line) const {
    return (good + problems).find(line + "\r\n") != std::string::npos;
  }

  SimSnapshot first, second, now;
  flight::FlightRecord record;
  bool runwaySet = true;
  Long runwayLength = 6076;
  Long ilsSamples = 0, visualSamples = 10;
  bool heavy = false, floatPlane = false, retractableGear = false;
  // A maxTouchdownSpeed of 0 lifts the speed limit entirely. With 70, 84 KIAS passes and 85 KIAS
  // costs 25, dropping the score from 70 to 45.
  Long iasStallLanding = 50, maxTouchdownSpeed = 70;
  bool onLocaliser = true;
  Boolean glideslopeHeld = False, visualHeld = True;
  std::string good, problems;
  double score = 0;
  testsupport::HeardSounds outside;
};

struct TouchdownCase {
  const char* name;
  std::function<void(Landing&)> change;
  double score;
  const char* line;  // a line the lists must hold; nullptr: the baseline's only
};

// The light aircraft's gear limit sits between 499 and 500 FPM. A heavy aircraft's limit sits
// between 699 and 700.
const TouchdownCase kTouchdownCases[] = {
    {"good visual landing", [](Landing&) {}, 70, "* Distance from runway threshold (visual approach): [607 feet]"},
    {"-499 light", [](Landing& l) { l.first.VerticalSpeed = -499; }, 50.1, "* Gentle touchdown.  [499 FPM]"},
    {"-500 light", [](Landing& l) { l.first.VerticalSpeed = -500; }, 80,
     "* Too hard - may have damaged your landing gear.  [500 FPM]"},
    {"-699 heavy",
     [](Landing& l) {
       // Being heavy moves the hard-landing boundary, so 699 FPM is still gentle here.
       l.heavy = true;
       l.first.VerticalSpeed = -699;
     },
     65.05, "* Gentle touchdown.  [699 FPM]"},
    {"-700 heavy",
     [](Landing& l) {
       l.heavy = true;
       l.first.VerticalSpeed = -700;
     },
     80, "* Too hard - may have damaged your landing gear.  [700 FPM]"},
    {"too hard with the aircraft sinking 0.5 ft",
     [](Landing& l) {
       // Past the limit, but the radio altitude between the two snapshots falls only 0.5 ft (5.2
       // to 4.7). This gives 75 rather than the 80 of a plain -500.
       l.first.VerticalSpeed = -800;
       l.first.RadioAltitude = CCur(5.2);
       l.second.RadioAltitude = CCur(4.7);
     },
     75, nullptr},
    {"84 kt at 70", [](Landing& l) { l.second.IndicatedAirspeed = 84; }, 70, "* Good landing speed - not too fast.  [84 KIAS]"},
    {"85 kt at 70", [](Landing& l) { l.second.IndicatedAirspeed = 85; }, 45,
     "* Too fast - you had to force the plane to stay down.  [85 KIAS]"},
    {"unknown touchdown speed has no limit",
     [](Landing& l) {
       // 200 KIAS is still called a good landing speed, because zero means there is no limit to
       // exceed.
       l.maxTouchdownSpeed = 0;
       l.second.IndicatedAirspeed = 200;
     },
     70, "* Good landing speed - not too fast.  [200 KIAS]"},
    {"bank 2", [](Landing& l) { l.first.Bank = 2; }, 70, "* Wings were level."},
    {"bank -3", [](Landing& l) { l.first.Bank = -3; }, 60,
     "* Wings not level - danger of clipping the ground or damaging your gear.  [-3 degrees]"},
    {"0.05 nm", [](Landing& l) { l.record.DistanceFromThreshold = 0.05; }, 70,
     "* Distance from runway threshold (visual approach): [303 feet]"},
    {"0.6 nm: excessive, then judged on the ILS data", [](Landing& l) { l.record.DistanceFromThreshold = 0.6; }, 25,
     "* Distance from runway threshold (visual approach): [3645 feet] (excessive)"},
    {"-0.01 nm: short", [](Landing& l) { l.record.DistanceFromThreshold = -0.01; }, 50,
     "* Distance from runway threshold (visual approach): [-61 feet] (short)"},
    {"ILS approach is never commended",
     [](Landing& l) {
       // Holding the glideslope on an ILS approach still yields its line, but the score is 60. The
       // visual baseline earns 70.
       l.ilsSamples = 5;
       l.glideslopeHeld = True;
     },
     60, "* Glideslope held until flare."},
    {"no landing runway", [](Landing& l) { l.runwaySet = false; }, 50,
     "* No glideslope - could not compare flare to glideslope."},
    {"glideslope lost, light", [](Landing& l) { l.visualHeld = False; }, 60,
     "* Glideslope lost before you flared - not your best effort."},
    {"glideslope lost, heavy",
     [](Landing& l) {
       l.heavy = true;
       l.visualHeld = False;
     },
     75, "* Glideslope lost before you touched down - not your best effort."},
    {"off the runway", [](Landing& l) { l.record.LandedOnRunway = False; }, 20,
     "* Landed without a proper approach OR off runway surface."},
    {"needle 36", [](Landing& l) { l.second.Nav1LocalizerNeedle = 36; }, -999999 + 40,
     "* Nowhere near the centre line - get lined up and keep it that way."},
    {"needle 8", [](Landing& l) { l.second.Nav1LocalizerNeedle = 8; }, 52,
     "* Not near the centre line - you can do better."},
    {"needle -7", [](Landing& l) { l.second.Nav1LocalizerNeedle = -7; }, 70, nullptr},
    {"needle 127 off another runway's localiser",
     [](Landing& l) {
       // The needle is ignored when Nav1 is not on the landing runway's localiser, so even 127
       // leaves 70. On the localiser, a needle of -7 passes, 8 scores 52, and 36 takes the score
       // down to -999999 + 40.
       l.onLocaliser = false;
       l.second.Nav1LocalizerNeedle = 127;
     },
     70, nullptr},
    {"needle -20 off another runway's localiser",
     [](Landing& l) {
       l.onLocaliser = false;
       l.second.Nav1LocalizerNeedle = -20;
     },
     70, nullptr},
    {"pitched down", [](Landing& l) { l.second.Pitch = -2; }, 65, "* Violently pitched down at touchdown."},
    {"pitched up", [](Landing& l) { l.second.Pitch = 8; }, 65, "* Violently pitched up at touchdown."},
    {"pitch 16",
     [](Landing& l) { l.first.Pitch = l.second.Pitch = 16; },
     44, "* Nose up too high - poor visibility & possible danger of tail-strike.  [16 degrees]"},
    {"pitch 15", [](Landing& l) { l.first.Pitch = l.second.Pitch = 15; }, 70, "* Good pitch at landing.  [15 degrees]"},
    {"pitch -2",
     [](Landing& l) { l.first.Pitch = l.second.Pitch = -2; },
     58, "* Nose down too low - you need to land on your main gear.  [-2 degrees]"},
    {"no flaps", [](Landing& l) { l.second.FlapsAngle = 255; }, 60,
     "* Without flaps - use them for better glideslope and control at low speed."},
    {"aircraft without flaps", [](Landing& l) { l.second.HasFlaps = False; }, 70, nullptr},
    {"spoilers not armed", [](Landing& l) { l.second.HasSpoilers = True; }, 65,
     "* Without spoilers armed - arm them before landing."},
    {"spoilers armed",
     [](Landing& l) {
       // Armed spoilers are commended. Having spoilers without arming them scores 65.
       l.second.HasSpoilers = True;
       l.second.SpoilersArmed = True;
     },
     70, "* With spoilers armed."},
    {"heading 359 on course 2",
     [](Landing& l) {
       // The heading is compared across north: 359 against a course of 2 is 3 degrees apart and
       // counts as aligned. 20 against 2 is 18 apart and scores 24.
       l.second.MagneticHeading = 359;
       l.second.Nav1Obs = 2;
     },
     70, "* Heading aligned with runway."},
    {"heading 20 on course 2",
     [](Landing& l) {
       l.second.MagneticHeading = 20;
       l.second.Nav1Obs = 2;
     },
     24, "* Touch down not aligned with the runway - let's point down the runway."},
    {"heading 10 off with rudder 300",
     [](Landing& l) {
       // Rudder of 300 does not excuse the misaligned heading (score 40). A magnitude of 301, of
       // either sign, does (score 70).
       l.second.MagneticHeading = 290;
       l.second.RudderInput = 300;
     },
     40, nullptr},
    {"heading 10 off with rudder 301",
     [](Landing& l) {
       l.second.MagneticHeading = 290;
       l.second.RudderInput = -301;
     },
     70, nullptr},
    {"throttle forward", [](Landing& l) { l.second.Throttle1 = 2201; }, 60, "* Throttle(s) forward - should be idle."},
    {"throttle forward with a failed engine",
     [](Landing& l) {
       // The failure mask is read from the "now" snapshot, not the touchdown one. A throttle of
       // 9000 then counts as idle.
       l.second.Throttle1 = 9000;
       l.now.EngineFailMask = 1;
     },
     70, "* Throttle(s) idle."},
    {"ballooning", [](Landing& l) { l.record.Ballooning = 1; }, 64, "* Ballooning during landing - needs practice."},
    {"poor steering", [](Landing& l) { l.record.PoorSteeringAfterLanding = 1; }, 66,
     "* Poor steering after landing - stay on the centre line."},
    {"float plane on water, gear down",
     [](Landing& l) {
       // Surface type 2 is the water case here. A float plane touching water with its gear down
       // scores 40.
       l.floatPlane = true;
       l.first.GroundSurfaceType = 2;
       l.first.GearDown = True;
     },
     40, "* Landed on water with gear down."},
    {"float plane on water, gear up, retractable",
     [](Landing& l) {
       // Gear up on water is only reported when the gear is retractable. That case scores 45.
       l.floatPlane = true;
       l.retractableGear = true;
       l.first.GroundSurfaceType = 2;
     },
     45, "* Landed on water with gear up."},
};

TEST(TouchdownChecks, EachCheckMovesTheScoreAndSaysItsLine) {
  // A fresh Landing per case keeps one case's changes and lists out of the next. On failure, the
  // message prints both lists.
  for (const TouchdownCase& c : kTouchdownCases) {
    Landing l;
    c.change(l);
    l.Check();
    EXPECT_NEAR(l.score, c.score, 1e-9) << c.name << "\n" << l.good << l.problems;
    if (c.line) {
      EXPECT_TRUE(l.Said(c.line)) << c.name << "\n" << l.good << l.problems;
    }
  }
}

TEST(TouchdownChecks, SoundsFollowTheirLinesInOrder) {
  Landing l;
  // Three faults at once make three sounds. They must come in the same order as their lines: hard
  // touchdown, then bank, then throttle.
  l.first.VerticalSpeed = -900;
  l.first.Bank = 5;
  l.second.Throttle1 = 5000;
  l.Check();
  EXPECT_EQ(l.outside.Said(),
            (std::vector<std::string>{"LandedTooHard.WAV", "NotLevelAtLanding.WAV", "ThrottleShouldBeIdleAtLanding.WAV"}));
}

// The checks clear both flare flags even when the glideslope was held. A float plane keeps them
// set and is never told it landed on the runway surface.
TEST(TouchdownChecks, TheFlareFlagsAreClearedExceptForAFloatPlane) {
  Landing l;
  l.glideslopeHeld = True;
  l.Check();
  EXPECT_EQ(l.glideslopeHeld, False);
  EXPECT_EQ(l.visualHeld, False);
  Landing floatPlane;
  floatPlane.floatPlane = true;
  floatPlane.glideslopeHeld = True;
  floatPlane.Check();
  EXPECT_EQ(floatPlane.glideslopeHeld, True);
  EXPECT_EQ(floatPlane.visualHeld, True);
  EXPECT_FALSE(floatPlane.Said("* Landed on runway surface."));
}

TEST(TouchdownChecks, TheNeedleCountsOnlyOnTheLandingRunwaysOwnLocaliser) {
  struct Case {
    const char* name;
    bool runwaySet;
    const char* ils;
    double nav1;
    bool onLocaliser;
  };
  // Frequencies match by value, not by text, so "110.3" equals 110.3. 110.90 against 110.95 does
  // not match. Without an ILS text or a landing runway, the result is false.
  const Case cases[] = {
      {"tuned to the runway's ILS", true, "109.50", 109.5, true},
      {"a text of one decimal", true, "110.3", 110.3, true},
      {"another runway's ILS", true, "109.50", 110.5, false},
      {"fifty kHz apart", true, "110.90", 110.95, false},
      {"a runway without ILS", true, "", 110.5, false},
      {"no landing runway", false, "109.50", 109.5, false},
  };
  for (const Case& c : cases) {
    RunwayView runway;
    runway.isSet = c.runwaySet;
    runway.ils = c.ils;
    SimSnapshot poll;
    poll.Nav1Frequency = CCur(c.nav1);
    EXPECT_EQ(Nav1OnLandingLocaliser(runway, poll), c.onLocaliser) << c.name;
  }
}

struct RuleCase {
  const char* name;
  std::function<void(Landing&)> change;
  double before;
  double after;
};

// Each case gives the score before and after the rules. Below 60 nothing is added, as 59.99 shows.
// From 60: crosswind adds 20, and visibility 0.5, 0.05, 0.01 and 0 add 10, 100, 500 and 80. A
// weight of 15, 1500 or 1500.5 adds 9.5, 55.5 or 62.5. Autopilot at 40 takes 80.555 to 53.16, at
// 39 to 80.55, and an abnormal simulation rate gives 0.
const RuleCase kRuleCases[] = {
    {"59.99: no bonus even in strong crosswind, poor visibility and heavy",
     [](Landing& l) {
       // Every bonus condition is present here at once, yet the score stays at 59.99. The rules
       // must test the score threshold before granting any bonus.
       l.second.WindAngleToHeading = 90;
       l.second.WindSpeed = 30;
       l.second.Visibility = CCur(0.5);
       l.now.ZeroFuelWeightHigh = CCur(2000);
     },
     59.99, 59.99},
    {"crosswind", [](Landing& l) {
       l.second.WindAngleToHeading = -90;
       l.second.WindSpeed = 10;
     }, 60, 80},
    {"visibility 0.5", [](Landing& l) { l.second.Visibility = CCur(0.5); }, 60, 70},
    {"visibility 0.05", [](Landing& l) { l.second.Visibility = CCur(0.05); }, 60, 160},
    {"visibility 0.01", [](Landing& l) { l.second.Visibility = CCur(0.01); }, 60, 560},
    {"visibility 0", [](Landing& l) { l.second.Visibility = CCur(0); }, 60, 140},
    {"minimum", [](Landing&) {}, 10, 26.5},
    {"minimum with unknown stall speed", [](Landing& l) { l.iasStallLanding = 0; }, 10, 24},
    {"crashed keeps its score", [](Landing& l) { l.record.Crashed = True; }, -30, -30},
    {"weight 15", [](Landing& l) { l.now.ZeroFuelWeightHigh = CCur(15); }, 60, 69.5},
    {"weight 1500", [](Landing& l) { l.now.ZeroFuelWeightHigh = CCur(1500); }, 60, 115.5},
    {"weight 1500.5", [](Landing& l) { l.now.ZeroFuelWeightHigh = CCur(1500.5); }, 60, 122.5},
    {"autopilot 40", [](Landing& l) { l.record.AutopilotUsed = 40; }, 80.555, 53.16},
    {"autopilot 39", [](Landing& l) { l.record.AutopilotUsed = 39; }, 80.555, 80.55},
    {"simulation rate", [](Landing& l) { l.record.SimRateAbnormal = 20; }, 80, 0},
};

TEST(TouchdownChecks, ScoreRulesInOrder) {
  for (const RuleCase& c : kRuleCases) {
    Landing l;
    c.change(l);
    // The score is set after the change and before the rules, because the rules work on whatever
    // score they find.
    l.score = c.before;
    l.Rules();
    EXPECT_NEAR(l.score, c.after, 1e-9) << c.name;
  }
}

TEST(TouchdownChecks, CrosswindIsCommendedFromFiveKnots) {
  Landing l;
  // A 4-knot wind at 45 degrees still raises the score from 70 to 78, but without the commendation
  // line. The line first appears at 5 knots, on a second pass that starts from 78.
  l.second.WindAngleToHeading = 45;
  l.second.WindSpeed = 4;
  l.score = 70;
  l.Rules();
  EXPECT_EQ(l.score, 78);
  EXPECT_EQ(l.good, "");
  l.second.WindSpeed = 5;
  l.Rules();
  EXPECT_EQ(l.good, "* Nicely handled crosswind.\r\n");
}

}  // namespace
}  // namespace vantorra
