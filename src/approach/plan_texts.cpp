/*
 * Builds the texts the flight-plan frame shows for a FlightPlanRecord and fills in its distances.
 * The text builders only read the record and end their lines with "\r\n", while
 * ComputePlanDistances writes LegDistance and PlanDistance back into it. WaypointListText puts one
 * WaypointLine after another, with a single note in place of the middle of a long plan.
 */
#include "approach/plan_texts.h"

#include "core/format.h"
#include "core/geodesy.h"
#include "core/numbers.h"
#include "core/paths.h"
#include "core/text.h"

namespace vantorra::approach {
namespace {
constexpr const char* kLineBreak = "\r\n";
// Plans of up to 24 waypoints are listed whole, because the 24th is also the last one.
constexpr int kListedWaypoints = 23;  // a longer plan lists these, a note and its last waypoint
constexpr size_t kCaptionLength = 65;
}  // namespace

std::string WaypointLine(int index, const PlanWaypoint& w) {
  return std::to_string(index) + ": " + w.Ident + " " + w.WaypointType + " [" + Format(w.Latitude, "000.0000") + "," +
         Format(w.Longitude, "000.0000") + "]" + kLineBreak;
}

std::string WaypointListText(const FlightPlanRecord& plan) {
  const int count = plan.WaypointCount;
  std::string text;
  for (int a = 0; a < count; ++a) {
    // The last-waypoint test comes first, so the note branch is reached only when the count is
    // above 24. With 30 waypoints, indices 0 to 22 are listed, 23 gives "(waypoints 23 - 28 not
    // shown)", 24 to 28 add nothing, and 29 is listed.
    if (a < kListedWaypoints || a == count - 1) {
      text += WaypointLine(a, plan.Waypoints[a]);
    } else if (a == kListedWaypoints) {
      // With exactly 25 waypoints only index 23 is left out, which calls for the singular wording.
      text += count == kListedWaypoints + 2
                  ? "(waypoint 23 not shown)"
                  : "(waypoints 23 - " + std::to_string(count - 2) + " not shown)";
      text += kLineBreak;
    }
  }
  return text;
}

std::string PlanSummary(const FlightPlanRecord& plan) {
  return "Departure: " + plan.DepartureIdent + kLineBreak + "Destination: " + plan.DestinationIdent;
}

std::string LandingRunwayPart(const RunwayEntry& r) {
  std::string part = "  Rwy:" + r.Name + ", Hdg:" + std::to_string(r.RunwayHeading) +
                     ", Lat:" + Format(r.latitude, "000.0000") + ", Long:" + Format(r.longitude, "000.0000") +
                     ", GSlope:" + CStr(r.GlideslopeAngle) + kLineBreak + "Elev:" + std::to_string(r.Altitude) +
                     " ft, Len:" + std::to_string(r.Length) + " ft, Wid:" + std::to_string(r.Width) + " ft";
  if (!Trim(r.ILS).empty()) part += ", ILS:" + r.ILS + " " + r.ILSFlags;
  if (!Trim(r.ATISFrequency).empty()) part += ", ATIS:" + r.ATISFrequency;
  return part + ", Sfc:" + r.SurfaceType;
}

std::string PlanFileCaption(const std::string& path) {
  const std::string name = GetFileName(path);
  // A 70-character name becomes "..." and its last 65 characters, 68 in all.
  return name.size() <= kCaptionLength ? name : "..." + Right(name, kCaptionLength);
}

void ComputePlanDistances(FlightPlanRecord& plan) {
  // The sum is reset first, so running this again after a reload does not add to an earlier total.
  plan.PlanDistance = 0;
  // Only legs 0 to count-2 are written, since the last waypoint has no next one. With 0 or 1
  // waypoints nothing runs and PlanDistance stays 0.
  for (int a = 0; a + 1 < plan.WaypointCount; ++a) {
    auto& w = plan.Waypoints[a];
    const auto& next = plan.Waypoints[a + 1];
    w.LegDistance = CalcDistance(w.Latitude, w.Longitude, next.Latitude, next.Longitude);
    plan.PlanDistance += w.LegDistance;
  }
}

}  // namespace vantorra::approach
