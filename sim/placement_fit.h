#pragma once
// Which approach the program set the aircraft up for, read back from where it put it: the
// runway end, the kind of start and its figures whose placement (placement_geometry.h) lands
// nearest the placed position and heading. The program places
//  - straight in: on a runway end's extended centre line, a whole number of miles out, on the
//    runway heading;
//  - intercept: a minute's flight (knots / 60 nm), or a whole number of miles, from such a
//    centre-line point, heading straight at it, 10 to 180 degrees off the runway heading, from
//    either side;
//  - downwind and base: abeam the far end or the runway end, a whole number of miles or
//    knots / 80 nm out on either side, on the reciprocal of the runway heading.
// The runway heading is the runway data's whole magnetic degrees plus the whole degrees of the
// magnetic variation the program read, or plus none (its first placement takes the variation as
// 0). Laid out as the program lays it out, a fit lands on the placed position to within its
// encoding; one more than half a metre off is not taken. With no fit the aircraft was placed on
// no approach of the list, up to 30 miles out (the farthest the approach page offers).
#include <optional>
#include <vector>

#include "geodesy.h"
#include "model_state.h"
#include "scenery.h"

namespace vantorra::sim {

enum class PlacedAs { StraightIn, Intercept, Downwind, Base };

struct PlacementFit {
  const RunwayEnd* runway = nullptr;
  PlacedAs kind = PlacedAs::StraightIn;
  GeoPoint centreLinePoint;  // straight in and intercept: the point the placement was measured from
  double missM = 0;          // the placed position from the fitted placement's
};

// How far off the placed position a fit may land.
inline constexpr double kPlacementFitToleranceM = 0.5;

// Every runway end and kind of start that lands within `withinM` of the placed position (the
// fit's tolerance unless given: a wider reach shows how near the other approaches come), the
// closest first, each with its closest figures; none for an aircraft on the ground.
std::vector<PlacementFit> PlacementFits(const AircraftState& placed, const Scenery& scenery,
                                        double withinM = kPlacementFitToleranceM);

// The closest fit, or nothing when none lands within the tolerance.
std::optional<PlacementFit> FitPlacement(const AircraftState& placed, const Scenery& scenery);

}  // namespace vantorra::sim
