// The calls of the approach: the landing runway as it comes within reach, the runway and ATIS
// information, the DME distance marks, the crosswind at 600 and 450 ft, flaps for landing, the
// 500-ft mark that arms the approach sampling, the height call-outs, the obstacle warning and
// ballooning.
// Split family: the call-outs of heights, markers and the last 50 ft advise, and are the
// instructor's (instructor/call_outs.cpp).
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "approach/flight_plan.h"
#include "core/geodesy.h"
#include "core/text.h"
#include "monitor/check_rows.h"
#include "monitor/steps.h"

namespace vantorra {
namespace {

// The threshold's distance over the clean stall speed + 1: the runway is announced when it
// falls below 0.3001 (about 15 nm at 50 kt). The announcement sets no limit, so a stall speed
// not known (0) announces at 0.3 nm; only a typed negative speed, a sum of 0 or less, announces
// nothing.
constexpr double kAnnounceReach = 0.3001;

void AnnounceLandingRunway(PollContext& p) {
  const approach::RunwayEntry& runway = p.LandingRunway();
  const double scale = static_cast<double>(p.figures.IASStallCruise) + 1;
  if (Trim(runway.Name).empty() || scale <= 0) return;
  auto reach = [&](const SimSnapshot& s) {
    return CalcDistance(s.Latitude, s.Longitude, runway.latitude, runway.longitude) / scale;
  };
  if (reach(p.now) < kAnnounceReach && reach(p.prev) >= kAnnounceReach) p.instructor.WeAreLandingAtRunway(runway);
}

const Currency kDmeMarks[] = {CCur(50.1), CCur(25.1), CCur(15.1), CCur(10.1), CCur(5.1)};

void DmeDistance(PollContext& p) {
  const bool boeingTakingOff = p.aircraft.boeing737 && IsTrue(p.Mode().TakeOff);
  if (boeingTakingOff ? !(p.Ra() >= Ft(2500)) : !(p.Ra() > Ft(500))) return;
  const Currency now = p.now.Dme1Distance;
  const Currency before = p.prev.Dme1Distance;
  if (now < CCur(2)) return;
  bool announce = before == Currency();
  for (const Currency mark : kDmeMarks) announce = announce || (before >= mark && now < mark);
  if (!announce) return;
  p.sound.PlayAlways("DMEDistanceIS.wav");
  p.sound.PlayStringPhoneticallyAlways(std::to_string(static_cast<long long>(std::floor(now.ToDouble()))));
  p.sound.PlayAlways("Miles.wav");
}

std::string ThreeDigits(Long value) {
  char text[16];
  std::snprintf(text, sizeof text, "%03ld", static_cast<long>(value));
  return text;
}

bool Crosswind(Long angle) { return Within(angle, 21, 159) || Within(angle, -159, -21); }

void CrosswindAt600(PollContext& p) {
  if (!(p.prev.RadioAltitude > Ft(602)) || !(p.Ra() <= Ft(600)) || !p.Landing() || !(p.now.WindSpeed > 4)) return;
  const Long w = p.now.WindAngleToObs;
  if (Within(w, -159, -21)) {
    p.sound.PlayAlways("NAV1OBSCrosswindIsLeft.wav");
  } else if (Within(w, 21, 159)) {
    p.sound.PlayAlways("NAV1OBSCrosswindIsRight.wav");
  } else {
    return;
  }
  p.sound.PlayStringPhoneticallyAlways(ThreeDigits(std::abs(w)));
  p.sound.PlayAlways("Degrees.wav");
}

// FlapSpeeds(0): the highest airspeed for the first notch; 0 is not known and asks nothing.
bool SlowForFlaps(const PollContext& p) { return p.figures.FlapSpeeds[0] > 0 && p.Ias() <= p.figures.FlapSpeeds[0]; }
bool NearlySlowForFlaps(const PollContext& p) {
  return p.figures.FlapSpeeds[0] > 0 && p.Ias() > p.figures.FlapSpeeds[0] && p.Ias() <= 1.15 * p.figures.FlapSpeeds[0];
}
bool SlowAbove200(const PollContext& p) { return SlowForFlaps(p) && p.Ra() > Ft(200); }

const CheckRow kFlapsForLandingRows[] = {
    {"flaps for landing", SlowForFlaps, Perhaps("NeedFlapsForLanding.wav", 56, 30, 4), &FlightRecord::FlapsNotSetForLanding},
    {"flaps for landing, Cessna 172 notch 1", [](const PollContext& p) { return SlowAbove200(p) && p.aircraft.cessna172; },
     Perhaps("c172\\FlapsSpeed1.wav", 42, 60, 12)},
    {"flaps for landing, Cessna 152 notch 1",
     [](const PollContext& p) { return SlowAbove200(p) && !p.aircraft.cessna172 && p.aircraft.cessna152; },
     Perhaps("c152\\FlapsSpeed1.wav", 42, 60, 12)},
    {"flaps for landing, Boeing 737 notch 1", [](const PollContext& p) { return SlowAbove200(p) && p.aircraft.boeing737; },
     Perhaps("b737\\FlapsSpeed1.wav", 42, 60, 12)},
    {"flaps for landing, Cessna 172 notch 2", [](const PollContext& p) { return SlowAbove200(p) && p.aircraft.cessna172; },
     Perhaps("c172\\FlapsSpeed2.wav", 43, 60, 12)},
    {"flaps for landing, Cessna 152 notch 2",
     [](const PollContext& p) { return SlowAbove200(p) && !p.aircraft.cessna172 && p.aircraft.cessna152; },
     Perhaps("c152\\FlapsSpeed2.wav", 43, 60, 12)},
    {"flaps for landing, Boeing 737 notch 2", [](const PollContext& p) { return SlowAbove200(p) && p.aircraft.boeing737; },
     Perhaps("b737\\FlapsSpeed2.wav", 43, 60, 12)},
    {"flaps for landing, amber", NearlySlowForFlaps, Perhaps("AMBERNeedFlapsForLanding.wav", 56, 30, 4)},
    {"flaps for landing, amber, Cessna 172",
     [](const PollContext& p) { return NearlySlowForFlaps(p) && p.aircraft.cessna172; },
     Perhaps("c172\\FlapsSpeed1.wav", 63, 30, 12)},
    {"flaps for landing, amber, Cessna 152",
     [](const PollContext& p) { return NearlySlowForFlaps(p) && !p.aircraft.cessna172 && p.aircraft.cessna152; },
     Perhaps("c152\\FlapsSpeed1.wav", 63, 30, 12)},
    {"flaps for landing, amber, Boeing 737",
     [](const PollContext& p) { return NearlySlowForFlaps(p) && p.aircraft.boeing737; },
     Perhaps("b737\\FlapsSpeed1.wav", 63, 30, 12)},
};

// A crosswind exempts the approach from the flap advice.
bool FlapAdviceApplies(const PollContext& p) {
  if (!p.Descending() || !(p.Ra() < Ft(1500)) || !p.Landing()) return false;
  if (!IsTrue(p.now.HasFlaps) || !(p.now.FlapsAngle < 256)) return false;
  return !(p.now.WindSpeed > 4 && Crosswind(p.now.WindAngleToObs));
}

void CrosswindAt450(PollContext& p) {
  if (!(p.prev.RadioAltitude > Ft(450)) || !(p.Ra() <= Ft(450)) || !(p.now.WindSpeed > 4)) return;
  const Long w = p.now.WindAngleToHeading;
  if (!Within(std::abs(w), 21, 159)) return;
  p.sound.PlayPerhaps(w < 0 ? "YouHaveASignificantLeftCrosswind.wav" : "YouHaveASignificantRightCrosswind.wav", 75, 30, 4);
}

// Passing down into (495, 515] re-arms the sampling; a descent of more than 20 ft a poll can
// skip the window. Across the polls a replay hid, the window reaches as much lower for each of
// them: the mark was passed in the gap, and the approach is sampled from the poll after it.
constexpr long long kMarkWindowFt = 20;

void MarkFiveHundredFeet(PollContext& p) {
  const Currency floor = Ft(495 - kMarkWindowFt * p.pollsHiddenBefore);
  if (!(p.prev.RadioAltitude > Ft(515)) || !(p.Ra() > floor) || !(p.Ra() <= Ft(515))) return;
  auto& s = p.flight.sampling;
  s.ILS.GlideslopeSamples = s.ILS.LocalizerSamples = flight::kSamplingArmed;
  s.Visual.GlideslopeSamples = s.Visual.LocalizerSamples = flight::kSamplingArmed;
}

// A rise of more than 3 ft in one poll from below 15 ft. It never meets a call-out of the last
// 50 ft in the same poll: each of those needs more than 15 ft before.
const CheckRow kBallooningRows[] = {
    {"ballooning",
     [](const PollContext& p) {
       const double previous = p.prev.RadioAltitude.ToDouble(), current = p.Ra().ToDouble();
       return p.OnePollApart() && previous < 15 && p.Landing() && current < 35 && current - previous > 3;
     },
     Perhaps("Ballooning.wav", 107, 30, 1), &FlightRecord::Ballooning},
};

// The ground rose under the aircraft by more than 50 ft in one poll below 200 ft. Across a
// replay the radio altitude fell over the polls it hid, which says nothing of the ground.
bool FlewLowOverObstacle(const PollContext& p) {
  return p.OnePollApart() && p.prev.RadioAltitude - p.Ra() > Ft(50) && p.Ra() < Ft(200);
}

void ObstacleOrLast50(PollContext& p) {
  if (FlewLowOverObstacle(p)) {
    p.sound.PlayAlways("YouFlewTooLow.wav");
    flight::Raise(p.Record().FlewLowOverObstacle);
  } else {
    p.instructor.CallOffLast50(p);
    RunRows(p, kBallooningRows, Run::All);
  }
}

}  // namespace

void LandingRunwayAnnouncement(PollContext& p) {
  if (p.OnGround()) return;
  AnnounceLandingRunway(p);
  p.instructor.SpeakRunwayAndATIS(p);
  DmeDistance(p);
}

void CrosswindAndFlaps(PollContext& p) {
  CrosswindAt600(p);
  if (FlapAdviceApplies(p)) RunRows(p, kFlapsForLandingRows, Run::All);
  CrosswindAt450(p);
}

void HeightCallOuts(PollContext& p) {
  MarkFiveHundredFeet(p);
  p.instructor.AltitudeCallOuts(p);
  ObstacleOrLast50(p);
}

}  // namespace vantorra
