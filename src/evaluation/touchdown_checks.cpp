/*
 * Judges a landing from two consecutive ground polls. RunTouchdownChecks wraps the inputs, the
 * caller's glideslope flags and the report lines in one Check, then runs the sixteen checks of
 * kTouchdownChecks in table order. Each check writes a commended or problem line with its points,
 * or changes the score directly. The order carries state: TouchdownPoint sets visualData, which
 * GlideslopeToFlare reads, and CentreLine then clears the caller's flags. ApplyLandingScoreRules
 * works on lines.score as it finds it, applying bonuses, a minimum, scaling, the cut to hundredths
 * and the simulation-rate zero, in that order.
 */
#include "evaluation/touchdown_checks.h"

#include <cmath>
#include <cstdlib>

#include "core/checked.h"
#include "core/frequency_bcd.h"
#include "core/geodesy.h"
#include "core/headings.h"
#include "core/numbers.h"
#include "evaluation/score_rules.h"

namespace vantorra {
namespace {

constexpr Long kWater = 2;
// CentreLine sets this score when the needle is far off. It is so low that no later check lifts it
// to 60, so ApplyLandingScoreRules raises it to its minimum unless the flight crashed.
constexpr double kOffTheCentreLine = -999999;

struct Check {
  const TouchdownInputs& in;
  // The pair is taken by value, but its members are references, so clearing them reaches the
  // caller's flags.
  FlareFlags flags;
  LandingLines& lines;
  // Which glideslope data judge the flare: the visual approach's when the touchdown lay in the
  // visual touchdown zone.
  bool visualData = false;

  bool FloatPlaneOnWater() const { return in.floatPlane && in.first.GroundSurfaceType == kWater; }
};

void VerticalSpeed(Check& c) {
  const Long v = c.in.first.VerticalSpeed;
  // A gentle touchdown means a sink rate under 700 fpm for a heavy aircraft and under 500 for
  // others. v is negative when descending, so the line shows it negated.
  const bool gentle = c.in.heavyAircraft ? v > -700 : v > -500;
  const std::string value = TouchdownValue(CStr(static_cast<long long>(-static_cast<int64_t>(v))), " FPM]");
  if (gentle) {
    // Points fall with the sink rate. A light aircraft at -100 fpm earns 20 - 10 = 10, and at -300
    // it earns 20 - 30 = -10; a heavy aircraft divides by 20 instead.
    c.lines.Commend("* Gentle touchdown." + value, 20 - std::abs(v) / (c.in.heavyAircraft ? 20.0 : 10.0));
    return;
  }
  c.lines.Problem("* Too hard - may have damaged your landing gear." + value, 0, "LandedTooHard.WAV");
  // A hard landing also loses ten points per unit of radio altitude lost between the two polls,
  // worked in Currency. A drop of 2 costs 20.
  const Currency drop = c.in.first.RadioAltitude - c.in.second.RadioAltitude;
  c.lines.score = (CCur(c.lines.score) - CCur(10 * drop.ToDouble())).ToDouble();
}

void Speed(Check& c) {
  // The limit is 1.2 times the maximum touchdown speed. With 130 kt, anything up to 156 passes,
  // and 160 kt costs 130 - 160 = -30 points.
  const Long s = c.in.second.IndicatedAirspeed;
  const std::string value = TouchdownValue(CStr(static_cast<long long>(s)), " KIAS]");
  // An unknown touchdown speed sets no limit.
  if (c.in.maxTouchdownSpeed <= 0 || s <= 1.2 * c.in.maxTouchdownSpeed) {
    c.lines.Commend("* Good landing speed - not too fast." + value, 10);
  } else {
    c.lines.Problem("* Too fast - you had to force the plane to stay down." + value, c.in.maxTouchdownSpeed - s,
                    "LandedTooFast.WAV");
  }
}

void Water(Check& c) {
  // Only a float plane on a water surface is judged. The gear-up line needs retractable gear, so
  // fixed gear on water gets no line.
  if (!c.FloatPlaneOnWater()) return;
  if (IsTrue(c.in.first.GearDown)) {
    c.lines.Problem("* Landed on water with gear down.", -5);
  } else if (c.in.retractableGear) {
    c.lines.Commend("* Landed on water with gear up.", 0);
  }
}

void Wings(Check& c) {
  const Long b = c.in.first.Bank;
  // Under 3 degrees of bank either way counts as level.
  if (std::abs(b) < 3) {
    c.lines.Commend("* Wings were level.", 5);
  } else {
    c.lines.Problem("* Wings not level - danger of clipping the ground or damaging your gear." +
                        TouchdownValue(CStr(static_cast<long long>(b)), " degrees]"),
                    -5, "NotLevelAtLanding.WAV");
  }
}

void TouchdownPoint(Check& c) {
  if (c.in.floatPlane) return;
  const double t = c.in.record.DistanceFromThreshold;
  // Both distances are in nm, with half the runway converted from feet. A 6000 ft runway puts the
  // zone between the threshold and 3000 ft.
  const double halfRunway = c.in.runwayLength / kFeetPerNm / 2;
  const std::string feet = CStr(static_cast<long long>(Int(t * kFeetPerNm)));
  const std::string text = "* Distance from runway threshold (visual approach): [" + feet + " feet]";
  // The visual zone needs a set landing runway, no ILS glideslope samples, and a touchdown past
  // the threshold but short of half the runway. Only then do the visual glideslope data judge the
  // flare.
  if (t > 0 && c.in.landingRunwaySet && c.in.ilsGlideslopeSamples <= 0 && t < halfRunway) {
    c.lines.Commend(text, 10);
    c.visualData = true;
    return;
  }
  // Outside the zone, a touchdown before the threshold is noted without points, and one at or past
  // half the runway costs 25. With ILS samples, a touchdown inside the zone gets no line; so does
  // t of exactly 0 or any touchdown without a landing runway.
  if (t < 0 && c.in.landingRunwaySet) {
    c.lines.Problem(text + " (short)", 0);
  } else if (t >= halfRunway && c.in.landingRunwaySet) {
    c.lines.Problem(text + " (excessive)", -25);
  }
}

void RunwaySurface(Check& c) {
  if (c.in.floatPlane) return;
  if (IsTrue(c.in.record.LandedOnRunway)) {
    c.lines.Commend("* Landed on runway surface.", 0);
  } else {
    c.lines.Problem("* Landed without a proper approach OR off runway surface.", -50);
  }
}

void GlideslopeToFlare(Check& c) {
  if (c.in.floatPlane) return;
  // The samples and the flag come from the same source: the visual approach's when the touchdown
  // lay in the visual zone, else the ILS's. Having no samples costs 5 whatever the flag says.
  const Long samples = c.visualData ? c.in.visualGlideslopeSamples : c.in.ilsGlideslopeSamples;
  const Boolean held = c.visualData ? c.flags.visualGlideslopeHeld : c.flags.glideslopeHeld;
  if (samples <= 0) {
    c.lines.Problem("* No glideslope - could not compare flare to glideslope.", -5);
  } else if (IsTrue(held)) {
    c.lines.Commend("* Glideslope held until flare.", 5);
  } else if (c.in.heavyAircraft) {
    c.lines.Problem("* Glideslope lost before you touched down - not your best effort.", -5, "LostGlideslopeBy20.WAV");
  } else {
    c.lines.Problem("* Glideslope lost before you flared - not your best effort.", -5, "LostGlideslopeBeforeFlare.WAV");
  }
}

// A needle off a station tuned for another runway says nothing of this one: the landing is
// judged as one without a localiser signal, whose needle rests in the middle.
void CentreLine(Check& c) {
  if (c.in.floatPlane) return;
  // The needle is taken as 0 when NAV1 is not on this runway's localiser, so such a landing always
  // earns the centred 10.
  const Long n = c.in.nav1OnLandingLocaliser ? std::abs(static_cast<Long>(c.in.second.Nav1LocalizerNeedle)) : 0;
  // Over 35, the score becomes kOffTheCentreLine. From 8 to 35 it costs the needle value, so 20
  // costs 20. At 7 or less, 10 is added with no line.
  if (n > 35) {
    c.lines.Problem("* Nowhere near the centre line - get lined up and keep it that way.", 0,
                    "NowhereNearTheCentreLine.WAV");
    c.lines.score = kOffTheCentreLine;
  } else if (n > 7) {
    c.lines.Problem("* Not near the centre line - you can do better.", -n, "MissedTheCentreLine.WAV");
  } else {
    c.lines.score += 10;
  }
  // The flags are cleared only after GlideslopeToFlare has read them, which the table order
  // ensures. A float plane returns above and leaves them as they were.
  c.flags.glideslopeHeld = False;
  c.flags.visualGlideslopeHeld = False;
}

void PitchChange(Check& c) {
  // The change is the first poll's pitch minus the second's. A change beyond 4 either way is noted
  // without points; within it earns 5.
  const Long change = c.in.first.Pitch - c.in.second.Pitch;
  if (change > 4) {
    c.lines.Problem("* Violently pitched down at touchdown.", 0);
  } else if (change < -4) {
    c.lines.Problem("* Violently pitched up at touchdown.", 0);
  } else {
    c.lines.Commend("* Good pitch control after touchdown.", 5);
  }
}

void PitchAtTouchdown(Check& c) {
  const Long p = c.in.first.Pitch;
  const std::string value = TouchdownValue(CStr(static_cast<long long>(p)), " degrees]");
  // Nose-down pitch costs its own value, since p is negative. Nose-up pitch above 15 costs p, so
  // 18 degrees costs 18.
  if (p < 0) {
    c.lines.Problem("* Nose down too low - you need to land on your main gear." + value, p, "PitchDownAtLanding.WAV");
  } else if (p <= 15) {
    c.lines.Commend("* Good pitch at landing." + value, 10);
  } else {
    c.lines.Problem("* Nose up too high - poor visibility & possible danger of tail-strike." + value, -p,
                    "PitchUpAtLanding.WAV");
  }
}

void Flaps(Check& c) {
  const SimSnapshot& s = c.in.second;
  // FlapsAngle is read in 256ths of a degree, so 255 or less, under one degree, counts as no
  // flaps. An aircraft without flaps gets the 5 points with no line.
  if (s.FlapsAngle <= 255 && IsTrue(s.HasFlaps)) {
    c.lines.Problem("* Without flaps - use them for better glideslope and control at low speed.", -5,
                    "YouHadNoFlapsForLanding.WAV");
  } else if (IsTrue(s.HasFlaps)) {
    c.lines.Commend("* With flaps - good job." +
                        TouchdownValue(CStr(static_cast<long long>(Int(s.FlapsAngle / 256.0))), " degrees]"),
                    5);
  } else {
    c.lines.score += 5;
  }
}

void Spoilers(Check& c) {
  const SimSnapshot& s = c.in.second;
  if (!IsTrue(s.HasSpoilers)) return;
  // Any one sign counts: position above 1000, armed, or either side deployed. Aircraft without
  // spoilers are skipped.
  if (s.SpoilerPosition > 1000 || IsTrue(s.SpoilersArmed) || IsTrue(s.LeftSpoilerDeployed) ||
      IsTrue(s.RightSpoilerDeployed)) {
    c.lines.Commend("* With spoilers armed.", 0);
  } else {
    c.lines.Problem("* Without spoilers armed - arm them before landing.", -5);
  }
}

void Heading(Check& c) {
  const SimSnapshot& s = c.in.second;
  // The error is the absolute relative bearing between the magnetic heading and NAV1's course
  // selector.
  const Long e = std::abs(static_cast<Long>(RelativeBearing(s.MagneticHeading, s.Nav1Obs)));
  // Up to 15 degrees still passes while rudder beyond 300 either way shows a correction; otherwise
  // the error must be under 8. A 20 degree miss costs 40.
  const bool aligned = e < 8 || (e < 16 && std::abs(static_cast<Long>(s.RudderInput)) > 300);
  if (aligned) {
    c.lines.Commend(c.in.floatPlane ? "* Good touch down heading." : "* Heading aligned with runway.", 10);
  } else {
    c.lines.Problem(c.in.floatPlane ? "* Poor touch down heading."
                                    : "* Touch down not aligned with the runway - let's point down the runway.",
                    -2.0 * e, "BadLandingHeading.WAV");
  }
}

void Throttle(Check& c) {
  // Only the first throttle is read. With any failure bit set, the throttle goes unjudged and the
  // idle line is written.
  if (c.in.now.EngineFailMask == 0 && c.in.second.Throttle1 > 2200) {
    c.lines.sound.PlayAlways("ThrottleShouldBeIdleAtLanding.WAV");
    c.lines.Problem("* Throttle(s) forward - should be idle.", -5);
  } else {
    c.lines.Commend("* Throttle(s) idle.", 5);
  }
}

void Ballooning(Check& c) {
  if (c.in.record.Ballooning > 0) {
    c.lines.Problem("* Ballooning during landing - needs practice.", -3);
  } else {
    c.lines.Commend("* Good controlled final descent to touchdown.", 3);
  }
}

void Steering(Check& c) {
  // On water the 2 points come with no line, so steering is not judged there.
  if (c.FloatPlaneOnWater()) {
    c.lines.score += 2;
  } else if (c.in.record.PoorSteeringAfterLanding < 1) {
    c.lines.Commend("* Good steering after landing.", 2);
  } else {
    c.lines.Problem("* Poor steering after landing - stay on the centre line.", -2);
  }
}

// One entry of the check table: a label and the function that judges it.
struct TouchdownCheck {
  const char* name;
  void (*run)(Check&);
};

// A float plane skips the touchdown point, the runway surface, the flare and the centre line.
constexpr TouchdownCheck kTouchdownChecks[] = {
    {"vertical speed", VerticalSpeed}, {"speed", Speed},
    {"water", Water},                  {"wings", Wings},
    {"touchdown point", TouchdownPoint}, {"runway surface", RunwaySurface},
    {"glideslope to flare", GlideslopeToFlare}, {"centre line", CentreLine},
    {"pitch change", PitchChange},     {"pitch at touchdown", PitchAtTouchdown},
    {"flaps", Flaps},                  {"spoilers", Spoilers},
    {"heading", Heading},              {"throttle", Throttle},
    {"ballooning", Ballooning},        {"steering", Steering},
};
// Keeps the table at the sixteen checks the header promises. The entries run in the order listed.
static_assert(std::size(kTouchdownChecks) == 16);

}  // namespace

bool Nav1OnLandingLocaliser(const RunwayView& landingRunway, const SimSnapshot& poll) {
  // Returns false whenever the landing runway is unset, whatever NAV1 is tuned to.
  return landingRunway.isSet && TunedTo(landingRunway.ils, poll.Nav1Frequency);
}

void RunTouchdownChecks(const TouchdownInputs& in, FlareFlags flags, LandingLines& lines) {
  Check c{in, flags, lines};
  for (const TouchdownCheck& check : kTouchdownChecks) check.run(c);
}

void ApplyLandingScoreRules(const TouchdownInputs& in, LandingLines& lines) {
  const SimSnapshot& s = in.second;
  double& score = lines.score;
  const Long wind = std::abs(s.WindAngleToHeading);
  // Crosswind counts from 21 to 159 degrees off the heading, and only for a score already at 60.
  // It adds two points per knot, so 15 kt gives 30, though the line is written only above 4 kt.
  if (score >= 60 && wind > 20 && wind < 160) {
    if (s.WindSpeed > 4) lines.good += "* Nicely handled crosswind.\r\n";
    score += 2.0 * s.WindSpeed;
  }
  const double visibility = s.Visibility.ToDouble();
  // Each test against 60 reads the score as the previous step left it, so the crosswind bonus can
  // qualify a score for this one. Visibility 0.25 gives Int(5 / 0.25) = 20 points; zero visibility
  // gives 80.
  if (score >= 60 && visibility < 1) {
    if (visibility <= 0) {
      lines.Commend("* Well done - visibility was just about zero.", 80);
    } else {
      lines.Commend("* Well done - visibility was very poor.", Int(5 / visibility));
    }
  }
  const double stallTerm = in.iasStallLanding > 0 ? in.iasStallLanding / 20.0 : 0;
  // A flight that did not crash gets a minimum of 21 plus the stall term plus IAS / 20. Stall 60
  // and 70 kt give 21 + 3 + 3.5 = 27.5; a crashed flight keeps its low score.
  if (score < 21 && !IsTrue(in.record.Crashed)) score = 21 + stallTerm + s.IndicatedAirspeed / 20.0;
  if (score >= 60) score += WeightBonusFor(in.now.ZeroFuelWeightHigh, in.iasStallLanding);
  // The autopilot factor applies before the cut to hundredths, so 90 becomes 59.4. An abnormal
  // simulation rate then zeroes whatever is left.
  if (AutopilotFlown(in.record)) score *= 0.66;
  score = CutToHundredths(score);
  if (SimRateWasAbnormal(in.record)) score = 0;
}

}  // namespace vantorra
