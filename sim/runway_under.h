#pragma once
// Where on the stand-in's runways a point lies: the runway whose surface holds it (between its
// ends, within half its width of the centre line), taken in the direction nearest the aircraft's
// heading, and the point's feet beyond that end's landing threshold and beside its centre line.
#include <optional>

#include "geodesy.h"
#include "scenery.h"

namespace vantorra::sim {

struct RunwaySpot {
  const RunwayEnd* runway = nullptr;
  double beyondThresholdFt = 0;  // negative: short of the landing threshold, on the runway before it
  double rightOfCentreFt = 0;    // seen in the runway's direction
};

std::optional<RunwaySpot> RunwayUnder(const Scenery& scenery, const GeoPoint& where, double headingDeg);

}  // namespace vantorra::sim
