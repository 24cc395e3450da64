#pragma once
// The approach the stand-in's pilot makes of a placement: the runway whose extended centre line
// the aircraft was placed on (the nearest runway end ahead, the aircraft heading within a few
// degrees of its course); or the runway whose centre line its heading meets ahead at an angle,
// flown to that point and turned onto final; or, placed on the reciprocal heading abeam a
// runway, the circuit on that side: the downwind leg, a base leg and the final. Every figure comes from the scenery
// list; the final ends at the aiming point, where a 3-degree path from the air meets the runway.
#include <optional>
#include <vector>

#include "geodesy.h"
#include "model_state.h"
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
  std::vector<Leg> legs;     // the last is the final, which ends at the aiming point
  double glidePathDeg = 3;
  double holdHeightFt = 0;   // above the runway: the height to keep until the path comes down to it
};

// The plan for the aircraft as it was placed; nothing when it was placed on the ground or on
// no runway's centre line or circuit.
std::optional<ApproachPlan> PlanApproach(const AircraftState& placed, const Scenery& scenery);

// Where the pilot aims: this far beyond the landing threshold (a quarter of a short runway).
double AimingDistanceFt(const RunwayEnd& runway);

// Nautical miles to fly from `where`, on leg `leg`, to the aiming point: the rest of that leg
// and the legs after it.
double MilesToAimingPoint(const ApproachPlan& plan, size_t leg, const GeoPoint& where);

}  // namespace vantorra::sim
