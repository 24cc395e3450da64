#pragma once
// The approach placement: where the aircraft starts (on the extended centre line, intercepting it
// from one side, downwind or base), how high, on which heading and at what speed, and the
// simulator writes that put it there paused.
#include <string>

#include "approach/runway_entry.h"
#include "core/random.h"
#include "core/types.h"

namespace vantorra::approach {

// The approach page's settings the placement reads, as their texts.
struct PlacementSettings {
  std::string finalMiles;      // MilesOut(0): distance from the threshold, nautical miles
  std::string knots;           // MilesOut(2)
  std::string altitude;        // Elevation(2): feet, or "RND"
  bool aboveSeaLevel = false;  // rbILS(3) MSL
  bool aboveField = false;     // rbILS(5) AAL
  bool intercept = false;      // chkOffsetApproach
  std::string interceptMiles;  // MilesOut(3): miles, or "AUTO"
  std::string interceptAngle;  // SurfaceWindSpeed(3): degrees
  bool fromLeft = false;       // rbWindDirection(1)
  bool downwind = false;       // chkDownwind
  bool base = false;           // chkBase
  std::string circuitMiles;    // MilesOut(4): miles, or "AUTO"
  bool rightHand = false;      // rbWindDirection(7)
  bool fsx = false;            // lblSim reads "FSX"
};

PlacementSettings PlacementSettingsOfForm();

struct Placement {
  double latitude = 0;
  double longitude = 0;
  Long altitudeFt = 0;
  Long heading = 0;  // true heading, whole degrees
  Long knots = 0;
};

// The start of the approach to runway e. A variation above 180 counts as that value less 360.
Placement ComputePlacement(const RunwayEntry& e, const PlacementSettings& s, Integer magneticVariation,
                           Random& random);

// The random altitude offset for a height of -heightBelow feet above the field
// (heightBelow = field elevation less altitude): about a quarter of the height either way,
// held within 1000 ft.
double RandomAltitudeOffset(double heightBelow, double r);

// The values of the eight-byte position writes and the four-byte heading write. The longitude
// and the heading are folded into -180..180 first, so neither leaves its range.
int64_t LatitudeValue(double latitude);
int64_t LongitudeValue(double longitude);
int32_t HeadingValue(Long heading);

// Queues the placement writes in order; a write that cannot be queued puts its text in the
// caption of FrameInitialPosition, and the next write is made all the same.
void QueuePlacementWrites(const Placement& p);

}  // namespace vantorra::approach
