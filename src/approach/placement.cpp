/*
 * Turns the approach page's settings and a runway entry into a start point, altitude, heading and
 * speed, then queues the simulator writes that put the aircraft there. PlacementSettingsOfForm
 * reads the page, ComputePlacement builds the Placement from those texts, and QueuePlacementWrites
 * scales its fields with LatitudeValue, LongitudeValue and HeadingValue and queues them in a fixed
 * order. No state is kept between calls; the random altitude comes from the Random passed in.
 */
#include "approach/placement.h"

#include <cmath>
#include <cstring>

#include "core/checked.h"
#include "core/numbers.h"
#include "core/runtime_fault.h"
#include "core/text.h"
#include "form/main_form.h"
#include "simlink/sim_link.h"

namespace vantorra::approach {
namespace {

constexpr double kPi = 3.14159265358979;
constexpr double kFeetPerMile = 6076.11549;
constexpr double kMetresPerMile = 1852;
constexpr double kFeetPerMetre = 3.281;
constexpr double kTwo32 = 4294967296.0;
constexpr double kTwo64 = kTwo32 * kTwo32;

// Degrees folded into -180 (included) to 180 (excluded).
double FoldHalfTurn(double degrees) {
  double folded = std::fmod(degrees, 360.0);
  // fmod keeps the sign of degrees, so both ends need a correction: 190 gives -170, -190 gives
  // 170, and 180 itself gives -180.
  if (folded >= 180) folded -= 360;
  if (folded < -180) folded += 360;
  return folded;
}

// A bearing raised by 360 when below 0 and lowered by 360 when above 360.
double FoldBearing(double bearing) {
  if (bearing < 0) bearing += 360;
  if (bearing > 360) bearing -= 360;
  return bearing;
}

int64_t RoundToInt64(double value) {
  const double rounded = std::nearbyint(value);
  // The negated range test also fails for NaN, so a NaN throws the same overflow fault as a value
  // outside int64.
  if (!(rounded >= -9223372036854775808.0 && rounded < 9223372036854775808.0)) throw RuntimeFault(6, "Overflow");
  return static_cast<int64_t>(rounded);
}

// "AUTO" flies one minute (intercept) or 45 seconds (circuit) in FSX and 2 nm elsewhere;
// otherwise the box's whole miles.
double OffsetMetres(const std::string& box, bool fsx, Long knots, double knotsPerAutoMinute) {
  // At 120 knots the FSX minute is 120 / 60 * 1852 = 3704 metres, the same as the fixed 2 nm used
  // elsewhere; dividing by 80 instead gives the distance flown in 45 seconds.
  if (Trim(box) == "AUTO") return fsx ? knots / knotsPerAutoMinute * kMetresPerMile : 3704;
  return CLng(Val(box)) * kMetresPerMile;
}

void MovePoint(double& latitude, double& longitude, double metres, double bearing) {
  // A flat step: the bearing splits the metres into east and north parts, each turned into degrees
  // by a fixed factor, the east part also divided by the cosine of the latitude.
  const double rad = kPi / 180 * bearing;
  const double east = std::sin(rad) * metres;
  const double north = std::cos(rad) * metres;
  longitude += east / (std::cos(kPi / 180 * latitude) * 111320);
  latitude += north / 110540;
}

bool QueueValue(Long offset, Long size, int64_t value) {
  unsigned char bytes[8];
  for (int i = 0; i < 8; ++i) bytes[i] = static_cast<unsigned char>(static_cast<uint64_t>(value) >> (8 * i));
  Long result = 0;
  return QueueSimWrite(offset, size, bytes, result);
}

}  // namespace

PlacementSettings PlacementSettingsOfForm() {
  const auto& f = form::frmMain();
  PlacementSettings s;
  s.finalMiles = f.MilesOut(0).Text();
  s.knots = f.MilesOut(2).Text();
  s.altitude = f.Elevation(2).Text();
  s.aboveSeaLevel = f.rbILS(3).Value();
  s.aboveField = f.rbILS(5).Value();
  s.intercept = f.chkOffsetApproach.Value() == 1;
  s.interceptMiles = f.MilesOut(3).Text();
  s.interceptAngle = f.SurfaceWindSpeed(3).Text();
  s.fromLeft = f.rbWindDirection(1).Value();
  s.downwind = f.chkDownwind.Value() == 1;
  s.base = f.chkBase.Value() == 1;
  s.circuitMiles = f.MilesOut(4).Text();
  s.rightHand = f.rbWindDirection(7).Value();
  s.fsx = f.lblSim.Caption() == "FSX";
  return s;
}

double RandomAltitudeOffset(double heightBelow, double r) {
  // For 3000 ft above the field heightBelow is -3000: r = 0 gives 0 + 750 = 750, r = 0.5 gives
  // -750 + 750 = 0, and r near 1 gives about -750.
  const double offset = std::floor(r * heightBelow / 2) - heightBelow / 4;
  if (offset > 1000) return 1000;
  if (offset < -1000) return -1000;
  return offset;
}

Placement ComputePlacement(const RunwayEntry& e, const PlacementSettings& s, Integer magneticVariation,
                           Random& random) {
  Placement p;
  const double gs = e.GlideslopeAngle * 0.0174532925;
  const double v = Val(s.altitude);
  const bool randomAltitude = Trim(s.altitude) == "RND";
  const double miles = Val(s.finalMiles);
  // An altitude counts as given only when it lies more than 1000 ft above the field elevation.
  const bool altitudeGiven = v > 0 && v > e.Altitude + 1000;

  if (s.aboveSeaLevel && altitudeGiven) {
    p.altitudeFt = CLng(v);
  } else if (s.aboveField && v > 0 && v > 500) {
    p.altitudeFt = CLng(v + e.Altitude);
  } else {
    // On the glideslope: a 3 degree slope at 10 nm gives tan(3°) * 10 * 6076 ≈ 3184 ft, to which
    // the field elevation is added.
    p.altitudeFt = CheckedAdd(CLng(std::tan(gs) * miles * kFeetPerMile), e.Altitude);
    if (randomAltitude) p.altitudeFt = CLng(p.altitudeFt + RandomAltitudeOffset(e.Altitude - p.altitudeFt, random.Next()));
  }

  // A variation of 350 counts as -10, so a runway heading of 90 gives 80.
  const Long variation = magneticVariation > 180 ? magneticVariation - 360 : magneticVariation;
  p.heading = variation + e.RunwayHeading;

  // The start point lies `miles` before the threshold on the line from the far end through it.
  const double k = miles / (e.Length / kFeetPerMile);
  p.latitude = e.latitude + (e.latitude - e.EndPointLatitude) * k;
  p.longitude = e.longitude + (e.longitude - e.EndPointLongitude) * k;
  p.knots = CLng(Val(s.knots));

  // From the left, with heading 90 and angle 30, the point moves along bearing -60, folded to 300,
  // and the heading becomes 120; from the right the same numbers give bearing 240 and heading 60.
  if (s.intercept) {
    const double metres = OffsetMetres(s.interceptMiles, s.fsx, p.knots, 60);
    const double angle = Val(s.interceptAngle);
    double bearing;
    if (s.fromLeft) {
      bearing = (p.heading - 180) + angle;
      p.heading = CLng(p.heading + angle);
      if (p.heading > 360) p.heading -= 360;
    } else {
      bearing = (p.heading + 180) - angle;
      p.heading = CLng(p.heading - angle);
      if (p.heading < 0) p.heading += 360;
    }
    MovePoint(p.latitude, p.longitude, metres, FoldBearing(bearing));
  } else if (s.downwind || s.base) {
    // The circuit altitude is field elevation plus 1000 ft unless one was given; with heightBelow
    // -1000 the random offset stays between about -250 and 250.
    if (!altitudeGiven) {
      p.altitudeFt = CheckedAdd<Long>(e.Altitude, 1000);
      if (randomAltitude) p.altitudeFt = CLng(p.altitudeFt + RandomAltitudeOffset(-1000, random.Next()));
    }
    p.latitude = s.downwind ? e.EndPointLatitude : e.latitude;
    p.longitude = s.downwind ? e.EndPointLongitude : e.longitude;
    p.heading -= 180;
    if (p.heading < 0) p.heading += 360;
    const double metres = OffsetMetres(s.circuitMiles, s.fsx, p.knots, 80);
    // Runway heading 90 reversed is 270: right-hand moves the point along bearing 180, left-hand
    // along 360.
    const double bearing = s.rightHand ? (p.heading - 180) + 90 : (p.heading + 180) - 90;
    MovePoint(p.latitude, p.longitude, metres, FoldBearing(bearing));
  }
  return p;
}

int64_t LatitudeValue(double latitude) { return RoundToInt64(latitude / 90 * 10001750 * kTwo32); }

int64_t LongitudeValue(double longitude) { return RoundToInt64(FoldHalfTurn(longitude) / 360 * kTwo64); }

// 270 folds to -90 and gives -1073741824; 180 folds to -180 and gives exactly the smallest int32.
int32_t HeadingValue(Long heading) {
  return static_cast<int32_t>(RoundToInt64(FoldHalfTurn(heading) / 360 * kTwo32));
}

void QueuePlacementWrites(const Placement& p) {
  struct Write {
    Long offset;
    Long size;
    int64_t value;
    const char* failure;
  };
  // Queued in list order; offset 0x0574 gets a fixed 10000 ft in metres first and the placement's
  // own altitude later.
  const Write writes[] = {
      {0x0574, 4, CLng(10000 / kFeetPerMetre), "Safe Alt Error"},
      {0x0560, 8, LatitudeValue(p.latitude), "Lat Error"},
      {0x0568, 8, LongitudeValue(p.longitude), "Long Error"},
      {0x0574, 4, CLng(p.altitudeFt / kFeetPerMetre), "Alt High Error"},
      {0x0570, 4, 0, "Alt Low Error"},
      {0x0578, 4, 0, "Pitch Error"},
      {0x057C, 4, 0, "Bank Error"},
      {0x0580, 4, HeadingValue(p.heading), "Heading Error"},
      {0x0262, 2, 1, "Pause Error"},
      {0x055C, 4, 0, "Ground Speed Error"},
      {0x0558, 4, p.knots, "Air Speed Error"},
  };
  for (const Write& w : writes) {
    // A failure only sets the caption, so after the loop it shows the text of the last write that
    // failed.
    if (!QueueValue(w.offset, w.size, w.value)) form::frmMain().FrameInitialPosition.SetCaption(w.failure);
  }
}

}  // namespace vantorra::approach
