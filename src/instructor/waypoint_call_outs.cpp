/*
 * Tracks progress along the flight plan and speaks about it. WayPointCheck records each readable
 * waypoint's closest distance and, when that distance first falls inside the passing radius, calls
 * Passed, which advances NextWayPoint and NextWayPointIndex or marks the plan Completed.
 * NextWayPointCheck and SuggestNavAid both work from that index, and NextWayPointCheck compares
 * the current and previous snapshot positions. FlightplanRemainder adds the distance to the next
 * waypoint and the legs after it, and ETR turns that total into minutes at the current ground
 * speed. Every radius is three times larger for a heavy aircraft, and nothing is spoken at 200
 * radio altitude or below.
 */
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
#include "instructor/instructor.h"
#include "instructor/speech.h"
#include "monitor/poll_context.h"
#include "simlink/snapshot_clock.h"

namespace vantorra::instructor {
namespace {

using approach::FlightPlanRecord;
using approach::PlanWaypoint;

// The coordinate value that marks a waypoint as unreadable.
constexpr double kUnreadable = -666;
constexpr const char* kCompleted = "Completed";

// Nautical miles around a waypoint for the light and the heavy aircraft.
struct Radius {
  double light, heavy;
  double Of(const PollContext& p) const { return p.Heavy() ? heavy : light; }
};
// For example, a waypoint is passed within 1 mile for a light aircraft and within 3 for a heavy
// one.
constexpr Radius kPassing{1, 3};
constexpr Radius kApproaching{3, 9};
constexpr Radius kAwayFromNext{6, 18};
constexpr Radius kAwayFromPrevious{1.5, 4.5};

// A waypoint whose coordinates could not be read is never flown to.
bool Readable(const PlanWaypoint& w) { return w.Latitude != kUnreadable && w.Longitude != kUnreadable; }

PlanWaypoint& Waypoint(FlightPlanRecord& plan, long long index) { return At(plan.Waypoints, index); }

double DistanceTo(double latitude, double longitude, const PlanWaypoint& w) {
  return CalcDistance(latitude, longitude, w.Latitude, w.Longitude);
}


// At or below 200 radio altitude, messages and index changes still happen, but nothing is said.
bool Spoken(const PollContext& p) { return p.now.RadioAltitude > CCur(200); }

void SpellCourse(PollContext& p, double trueCourse) {
  Spell(p.sound, MagneticCourseText(trueCourse, p.now.MagneticVariation));
}

void SpellWhole(PollContext& p, double value) { Spell(p.sound, Format(Int(value), "0")); }

void Passed(PollContext& p, Integer d) {
  FlightPlanRecord& plan = p.flightPlan;
  const PlanWaypoint& passed = Waypoint(plan, d);
  // The message is displayed whether or not the passage is spoken.
  p.sound.DisplayFSMessage("Waypoint:WayPoint " + std::to_string(d) + ": " + Trim(passed.Ident), 4);
  const bool spoken = Spoken(p);
  if (spoken) {
    Say(p.sound, "PassingWayPoint.wav");
    Spell(p.sound, std::to_string(d));
    Spell(p.sound, Trim(passed.Ident));
  }
  // Passing the last waypoint sets the index to 0, which makes NextWayPointCheck, SuggestNavAid
  // and voice code 106 do nothing from then on.
  if (d == plan.WaypointCount - 1) {
    plan.NextWayPoint = kCompleted;
    plan.NextWayPointIndex = 0;
    return;
  }
  const Integer next = CheckedAdd<Integer>(d, 1);
  const PlanWaypoint& ahead = Waypoint(plan, next);
  // The next waypoint is recorded even when it is unreadable or the passage is not spoken.
  plan.NextWayPoint = Trim(ahead.Ident);
  plan.NextWayPointIndex = next;
  if (!spoken || !Readable(ahead)) return;
  const SimSnapshot& now = p.now;
  Say(p.sound, "WayPoint.wav");
  Spell(p.sound, std::to_string(next));
  Spell(p.sound, Trim(ahead.Ident));
  SpellWhole(p, DistanceTo(now.Latitude, now.Longitude, ahead));
  Say(p.sound, "Miles.wav");
  Say(p.sound, "heading.wav");
  SpellCourse(p, CalcAngle(now.Latitude, now.Longitude, ahead.Latitude, ahead.Longitude));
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
  // A pointer to the snapshot member holding the station that is already tuned, which is compared
  // with the waypoint's ident.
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
  // For example, a true course of 10 with a variation of 15 gives -5, which is raised to 355 and
  // returned as "355".
  Currency m = CCur(trueCourse) - CCur(static_cast<double>(magneticVariation));
  if (m < Currency()) m = m + CCur(360);
  return Format(Int(m.ToDouble()), "000");
}

void Instructor::AnnounceProcessFlightPlan(PollContext& p) {
  Trap("AnnounceProcessFlightPlan",
       [&] { approach::ProcessFlightPlan(form::frmMain().lblFlightPlan.Tag(), p.flightPlan); });
}

void Instructor::WayPointCheck(PollContext& p) {
  Trap("WayPointCheck", [&] {
    const Integer count = p.flightPlan.WaypointCount;
    if (count < 2) return;
    const double latitude = p.now.Latitude, longitude = p.now.Longitude;
    // Waypoint 0 is never checked; only indexes 1 to count - 1 can be passed.
    for (Integer d = 1; d <= count - 1; ++d) {
      PlanWaypoint& w = Waypoint(p.flightPlan, d);
      if (!Readable(w)) continue;
      const double e = DistanceTo(latitude, longitude, w);
      if (!(e < w.ClosestDistance)) continue;
      const double radius = kPassing.Of(p);
      // For a light aircraft, a closest distance of 1.4 followed by 0.9 counts as passing. On the
      // next poll at 0.5, the stored 0.9 is no longer above 1, so there is no repeat.
      const bool passing = w.ClosestDistance > radius && e <= radius;
      w.ClosestDistance = e;
      // PassedTime is updated at every new closest approach, not only at the passage.
      w.PassedTime = p.FlightTime();
      if (passing) Passed(p, d);
    }
  });
}

void Instructor::NextWayPointCheck(PollContext& p) {
  Trap("NextWayPointCheck", [&] {
    FlightPlanRecord& plan = p.flightPlan;
    const Integer k = plan.NextWayPointIndex;
    if (!(plan.WaypointCount > 1 && k > 0)) return;
    const PlanWaypoint& next = Waypoint(plan, k);
    if (!Readable(next)) return;
    const double radius = kApproaching.Of(p);
    const double distance = DistanceTo(p.now.Latitude, p.now.Longitude, next);
    const double before = DistanceTo(p.prev.Latitude, p.prev.Longitude, next);
    // The call-out needs the radius to be crossed between the previous and the current poll. For
    // example, for a light aircraft 3.2 then 2.9 announces once, and later polls inside 3 stay
    // silent.
    if (!(before >= radius && distance < radius) || !Spoken(p)) return;
    Say(p.sound, "ApproachingWayPoint.wav");
    Spell(p.sound, std::to_string(k));
    Say(p.sound, "Pause500ms.wav");
    Spell(p.sound, Trim(next.Ident));
    for (const KindWord& kind : kKindWords)
      if (Trim(next.WaypointType) == kind.type) Say(p.sound, kind.wav);
    // For the last waypoint there is no following leg, so no turn is announced.
    if (k == plan.WaypointCount - 1) return;
    const PlanWaypoint& after = Waypoint(plan, k + 1);
    if (!Readable(after)) return;
    Say(p.sound, "WeWillTurnTo.wav");
    SpellCourse(p, CalcAngle(next.Latitude, next.Longitude, after.Latitude, after.Longitude));
  });
}

Boolean Instructor::SuggestNavAid(PollContext& p) {
  return Trap("SuggestNavAid", [&] {
    FlightPlanRecord& plan = p.flightPlan;
    const Integer k = plan.NextWayPointIndex;
    // True is returned on every path; only the speech depends on the checks.
    if (plan.WaypointCount < 2 || k < 1) return True;
    const PlanWaypoint& next = Waypoint(plan, k);
    if (!Readable(next)) return True;
    const SimSnapshot& now = p.now;
    const double toNext = DistanceTo(now.Latitude, now.Longitude, next);
    const double fromPrevious = DistanceTo(now.Latitude, now.Longitude, Waypoint(plan, k - 1));
    // For a light aircraft, advice needs the aircraft more than 6 miles from the next waypoint and
    // more than 1.5 from the previous one.
    if (!(toNext > kAwayFromNext.Of(p) && fromPrevious > kAwayFromPrevious.Of(p)) || !Spoken(p)) return True;
    const std::string type = Trim(next.WaypointType), ident = Trim(next.Ident);
    for (const StationAdvice& advice : kStationAdvice) {
      // An empty type is passed over, and so is a station whose ident already matches the tuned
      // NAV1 or ADF1 ident.
      if (type.empty() || type[0] != advice.letter || ident == Trim(now.*advice.tuned)) continue;
      Say(p.sound, advice.tuneTo);
      Spell(p.sound, ident);
      Say(p.sound, advice.course);
      SpellCourse(p, CalcAngle(now.Latitude, now.Longitude, next.Latitude, next.Longitude));
    }
    return True;
  });
}

double FlightplanRemainder(const PollContext& p) {
  return Trap("FlightplanRemainder", [&] {
    FlightPlanRecord& plan = p.flightPlan;
    // A completed plan has no distance left, so ETR then gives 1 minute.
    if (plan.NextWayPoint == kCompleted) return 0.0;
    const Integer k = plan.NextWayPointIndex;
    const SimSnapshot& now = p.now;
    double r = DistanceTo(now.Latitude, now.Longitude, Waypoint(plan, k));
    // Adds the legs from the next waypoint to the last one, storing each leg in LegDistance. For
    // example, with 4 waypoints and the next one at index 2, this adds only the leg from 2 to 3.
    for (Integer d = k; d <= plan.WaypointCount - 2; ++d) {
      PlanWaypoint& from = Waypoint(plan, d);
      const PlanWaypoint& to = Waypoint(plan, d + 1);
      from.LegDistance = CalcDistance(from.Latitude, from.Longitude, to.Latitude, to.Longitude);
      r += from.LegDistance;
    }
    return r;
  });
}

double ETR(const PollContext& p) {
  return Trap("ETR", [&] {
    const double remaining = FlightplanRemainder(p);
    // The 0.001 keeps the division finite at a ground speed of 0. For example, 50 miles at 100
    // gives 29.9997, truncated to 29, then 30 minutes.
    return Int(remaining / (static_cast<double>(p.now.GroundSpeed) + 0.001) * 60) + 1;
  });
}

}  // namespace vantorra::instructor
