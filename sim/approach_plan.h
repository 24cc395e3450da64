#pragma once
// The approach the stand-in's pilot makes of a placement (placement_fit.h reads which one the
// program set up), fitted to the aircraft: a final long enough to be established on the centre
// line by 500 ft at the aircraft's speed, and turns it can make.
//  - straight in: the final from where it was placed;
//  - intercept: on the heading placed to the centre line and onto the final; when the centre
//    line is met too close in for the aircraft, or at more than 90 degrees, on a leg that joins it
//    farther out or, when none can, out on a leg beside the final and back in as in a circuit;
//  - downwind and base: the circuit on the side placed, widened where the aircraft could not
//    turn in on it, with the base leg flown where the final is long enough.
// Every figure comes from the scenery list; the final ends at the aiming point, where a 3-degree
// path from the air meets the runway.
#include <optional>
#include <vector>

#include "aircraft_figures.h"
#include "geodesy.h"
#include "model_state.h"
#include "placement_fit.h"
#include "scenery.h"

namespace vantorra::sim {

// A straight leg, flown on its course to its end.
struct Leg {
  GeoPoint end;
  double courseDeg = 0;  // true
  double lengthNm = 0;   // from the end of the leg before it
};

struct ApproachPlan {
  RunwayEnd runway;
  PlacedAs placedAs = PlacedAs::StraightIn;
  std::vector<Leg> legs;     // the last is the final, which ends at the aiming point
  double glidePathDeg = 3;
  double holdHeightFt = 0;   // above the runway: the height to keep until the path comes down to it
};

// The plan for the aircraft as it was placed; nothing when it was placed on the ground, on no
// approach of the list, or at a speed no aircraft of the stand-in can be flown at (IsFlyableSpeed).
std::optional<ApproachPlan> PlanApproach(const AircraftState& placed, const Scenery& scenery,
                                         const AircraftFigures& figures);

// The widest angle the pilot flies toward a leg's line to join it.
inline constexpr double kWidestJoinDeg = 30;

// Where the pilot aims: this far beyond the landing threshold (a quarter of a short runway).
double AimingDistanceFt(const RunwayEnd& runway);

// Nautical miles to fly from `where`, on leg `leg`, to the aiming point: the rest of that leg
// and the legs after it.
double MilesToAimingPoint(const ApproachPlan& plan, size_t leg, const GeoPoint& where);

}  // namespace vantorra::sim
