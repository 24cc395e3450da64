#include "instructor/waypoint_call_outs.h"

#include "approach/flight_plan.h"
#include "approach/plan_files.h"
#include "core/checked.h"
#include "core/format.h"
#include "core/geodesy.h"
#include "core/sim_clock.h"
#include "core/text.h"
#include "core/trap.h"
#include "flight/flight_state.h"
#include "form/main_form.h"
#include "instructor/speech.h"
#include "monitor/poll_run.h"
#include "simlink/snapshot_clock.h"
#include "simlink/snapshot_decode.h"
#include "simlink/snapshot_state.h"

namespace vantorra::instructor {
namespace {

using approach::FlightPlan;
using approach::PlanWaypoint;

constexpr double kUnreadable = -666;
constexpr const char* kCompleted = "Completed";

// Nautical miles around a waypoint for the light and the heavy aircraft.
struct Radius {
  double light, heavy;
  double Of() const { return IsTrue(HeavyAircraftFor(CurrentSnapshot().ZeroFuelWeightHigh)) ? heavy : light; }
};
constexpr Radius kPassing{1, 3};
constexpr Radius kApproaching{3, 9};
constexpr Radius kAwayFromNext{6, 18};
constexpr Radius kAwayFromPrevious{1.5, 4.5};

// A waypoint whose coordinates could not be read is never flown to.
bool Readable(const PlanWaypoint& w) { return w.Latitude != kUnreadable && w.Longitude != kUnreadable; }

PlanWaypoint& Waypoint(long long index) { return At(FlightPlan().Waypoints, index); }

double DistanceTo(double latitude, double longitude, const PlanWaypoint& w) {
  return CalcDistance(latitude, longitude, w.Latitude, w.Longitude);
}


bool Spoken() { return CurrentSnapshot().RadioAltitude > CCur(200); }

void SpellCourse(double trueCourse) { Spell(MagneticCourseText(trueCourse, CurrentSnapshot().MagneticVariation)); }

void SpellWhole(double value) { Spell(Format(Int(value), "0")); }

void Passed(double latitude, double longitude, Integer d) {
  auto& plan = FlightPlan();
  const PlanWaypoint& passed = Waypoint(d);
  CurrentSoundRequests().DisplayFSMessage("Waypoint:WayPoint " + std::to_string(d) + ": " + Trim(passed.Ident), 4);
  const bool spoken = Spoken();
  if (spoken) {
    Say("PassingWayPoint.wav");
    Spell(std::to_string(d));
    Spell(Trim(passed.Ident));
  }
  if (d == plan.WaypointCount - 1) {
    plan.NextWayPoint = kCompleted;
    plan.NextWayPointIndex = 0;
    return;
  }
  const Integer next = CheckedAdd<Integer>(d, 1);
  const PlanWaypoint& ahead = Waypoint(next);
  plan.NextWayPoint = Trim(ahead.Ident);
  plan.NextWayPointIndex = next;
  if (!spoken || !Readable(ahead)) return;
  Say("WayPoint.wav");
  Spell(std::to_string(next));
  Spell(Trim(ahead.Ident));
  SpellWhole(DistanceTo(latitude, longitude, ahead));
  Say("Miles.wav");
  Say("heading.wav");
  const SimSnapshot& now = CurrentSnapshot();
  SpellCourse(CalcAngle(now.Latitude, now.Longitude, ahead.Latitude, ahead.Longitude));
}

struct KindWord {
  const char* type;
  const char* wav;
};
constexpr KindWord kKindWords[] = {
    {"V", "VOR.wav"}, {"N", "NDB.wav"}, {"A", "Airport.wav"}, {"I", "Intersection.wav"}};

// The station to tune for a waypoint, by the first letter of its type (the INI letters and the
// XML words alike).
struct StationAdvice {
  char letter;
  std::string SimSnapshot::*tuned;
  const char* tuneTo;
  const char* course;
};
const StationAdvice kStationAdvice[] = {
    {'V', &SimSnapshot::Vor1Ident, "IfYouTuneNAV1ToTheVORAt.wav", "WeCanApproachItOnRadial.wav"},
    {'N', &SimSnapshot::Adf1Ident, "IfYouTuneADF1ToTheNDBAt.wav", "WeCanUseTheADFNeedleToFlyACourseOf.wav"},
};

}  // namespace

std::string MagneticCourseText(double trueCourse, Long magneticVariation) {
  Currency m = CCur(trueCourse) - CCur(static_cast<double>(magneticVariation));
  if (m < Currency()) m = m + CCur(360);
  return Format(Int(m.ToDouble()), "000");
}

void AnnounceProcessFlightPlan() {
  Trap("AnnounceProcessFlightPlan", [] { approach::ProcessFlightPlan(form::frmMain().lblFlightPlan.Tag()); });
}

double WayPointCheck(double latitude, double longitude) {
  return Trap("WayPointCheck", [&] {
    const Integer count = FlightPlan().WaypointCount;
    if (count < 2) return 0.0;
    for (Integer d = 1; d <= count - 1; ++d) {
      PlanWaypoint& w = Waypoint(d);
      if (!Readable(w)) continue;
      const double e = DistanceTo(latitude, longitude, w);
      if (!(e < w.ClosestDistance)) continue;
      const double radius = kPassing.Of();
      const bool passing = w.ClosestDistance > radius && e <= radius;
      w.ClosestDistance = e;
      w.PassedTime = GetFlightTime(ClockStamp(CurrentSnapshot()));
      if (passing) Passed(latitude, longitude, d);
    }
    return 0.0;
  });
}

double NextWayPointCheck() {
  return Trap("NextWayPointCheck", [] {
    const auto& plan = FlightPlan();
    const Integer k = plan.NextWayPointIndex;
    if (!(plan.WaypointCount > 1 && k > 0)) return 0.0;
    const PlanWaypoint& next = Waypoint(k);
    if (!Readable(next)) return 0.0;
    const SimSnapshot &now = CurrentSnapshot(), &prev = PreviousOfThisRun(now, PreviousSnapshot());
    const double radius = kApproaching.Of();
    const double distance = DistanceTo(now.Latitude, now.Longitude, next);
    const double before = DistanceTo(prev.Latitude, prev.Longitude, next);
    if (!(before >= radius && distance < radius) || !Spoken()) return 0.0;
    Say("ApproachingWayPoint.wav");
    Spell(std::to_string(k));
    Say("Pause500ms.wav");
    Spell(Trim(next.Ident));
    for (const KindWord& kind : kKindWords)
      if (Trim(next.WaypointType) == kind.type) Say(kind.wav);
    if (k == plan.WaypointCount - 1) return 0.0;
    const PlanWaypoint& after = Waypoint(k + 1);
    if (!Readable(after)) return 0.0;
    Say("WeWillTurnTo.wav");
    SpellCourse(CalcAngle(next.Latitude, next.Longitude, after.Latitude, after.Longitude));
    return 0.0;
  });
}

Boolean SuggestNavAid() {
  return Trap("SuggestNavAid", [] {
    const auto& plan = FlightPlan();
    const Integer k = plan.NextWayPointIndex;
    if (plan.WaypointCount < 2 || k < 1) return True;
    const PlanWaypoint& next = Waypoint(k);
    if (!Readable(next)) return True;
    const SimSnapshot& now = CurrentSnapshot();
    const double toNext = DistanceTo(now.Latitude, now.Longitude, next);
    const double fromPrevious = DistanceTo(now.Latitude, now.Longitude, Waypoint(k - 1));
    if (!(toNext > kAwayFromNext.Of() && fromPrevious > kAwayFromPrevious.Of()) || !Spoken()) return True;
    const std::string type = Trim(next.WaypointType), ident = Trim(next.Ident);
    for (const StationAdvice& advice : kStationAdvice) {
      if (type.empty() || type[0] != advice.letter || ident == Trim(now.*advice.tuned)) continue;
      Say(advice.tuneTo);
      Spell(ident);
      Say(advice.course);
      SpellCourse(CalcAngle(now.Latitude, now.Longitude, next.Latitude, next.Longitude));
    }
    return True;
  });
}

double FlightplanRemainder() {
  return Trap("FlightplanRemainder", [] {
    auto& plan = FlightPlan();
    if (plan.NextWayPoint == kCompleted) return 0.0;
    const Integer k = plan.NextWayPointIndex;
    const SimSnapshot& now = CurrentSnapshot();
    double r = DistanceTo(now.Latitude, now.Longitude, Waypoint(k));
    for (Integer d = k; d <= plan.WaypointCount - 2; ++d) {
      PlanWaypoint& from = Waypoint(d);
      const PlanWaypoint& to = Waypoint(d + 1);
      from.LegDistance = CalcDistance(from.Latitude, from.Longitude, to.Latitude, to.Longitude);
      r += from.LegDistance;
    }
    return r;
  });
}

double ETR() {
  return Trap("ETR", [] {
    const double remaining = FlightplanRemainder();
    return Int(remaining / (static_cast<double>(CurrentSnapshot().GroundSpeed) + 0.001) * 60) + 1;
  });
}

}  // namespace vantorra::instructor
