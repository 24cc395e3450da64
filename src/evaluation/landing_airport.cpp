/*
 * Judges a finished flight against its landing runway and flight plan. FlightPPScore totals the
 * problem counters, the distance and bearing helpers give the aircraft's position relative to the
 * threshold, LandAirportWithoutILSCheck stores where the touchdown lay, and WayPointFinalAnalysis
 * speaks the waypoint counts and returns a bonus. Each body runs under Trap with its own name.
 * Without a landing runway, the runway functions return -99999 or leave the record unchanged.
 */
#include "evaluation/landing_airport.h"

#include <algorithm>
#include <cmath>

#include "core/display_messages.h"
#include "core/geodesy.h"
#include "core/text.h"
#include "core/trap.h"

namespace vantorra {

using flight::FlightRecord;

// Sums 34 counters from the record, then adds Int of a tenth of PoorTrimUse. For example, a
// PoorTrimUse of 25 adds 2.
Long FlightPPScore(const FlightRecord& r) {
  return Trap("FlightPPScore", [&] {
    const Integer counters[] = {
        r.BankLeftExcess,          r.BankRightExcess,         r.FlapSpeedExceeded,    r.GearSpeedExceeded,
        r.NegativeGExcess,         r.PositiveGExcess,         r.RoughPitch,           r.Stalled,
        r.MaxSpeedExceeded,        r.RoughTurns,              r.RoughTurnsOnGround,   r.BrakingDuringTakeoff,
        r.FlapsNotUpDuringTaxi,    r.PoorElevatorTaxiWind[0], r.PoorElevatorTaxiWind[1],
        r.PoorAileronTaxiWind[0],  r.PoorAileronTaxiWind[1],  r.PoorTakeoffSteering,  r.LateRotation,
        r.TaxiTooFast,             r.TaxiThrottleAndBrakes,   r.RoughWheelBrakes,     r.DescentDuringTakeoff,
        r.WingsNotLevelNearGround, r.PoorlyCoordinatedTurns,  r.DangerOfStall,        r.DescendingTooFast,
        r.DangerOfTailStrike,      r.NoseTooHigh,             r.NoseTooLow,           r.FlapsNotSetForLanding,
        r.TooFastToLand,           r.CruisingFastAndLow,      r.FlewLowOverObstacle};
    // In 32 bits: counters near their 32767 ceiling must not overflow the sum.
    Long count = 0;
    // Every addition is checked in the 32-bit Long, so a large counter sum goes through
    // CheckedAdd's overflow handling instead of wrapping silently.
    for (Integer counter : counters) count = CheckedAdd<Long>(count, counter);
    return CheckedAdd<Long>(count, static_cast<Long>(Int(r.PoorTrimUse / 10.0)));
  });
}

Currency DistanceAirportWithoutILSCheck(const RunwayView& runway, double latitude, double longitude) {
  return Trap("DistanceAirportWithoutILSCheck", [&] {
    // The -99999 sentinel lets callers tell "no runway" apart from any real distance.
    if (!runway.isSet) return CCur(kNoLandingRunway);
    return CCur(CalcDistance(latitude, longitude, runway.latitude, runway.longitude));
  });
}

Currency BearingAirportWithoutILSCheck(const RunwayView& runway, double latitude, double longitude,
                                       Long magneticVariation) {
  return Trap("BearingAirportWithoutILSCheck", [&] {
    if (!runway.isSet) return CCur(kNoLandingRunway);
    // Subtracting the variation turns the computed angle into a magnetic bearing. One +360 brings
    // a small negative back into range, e.g. 5 - 10 = -5 becomes 355.
    Currency bearing = CCur(CalcAngle(latitude, longitude, runway.latitude, runway.longitude)) - CCur(magneticVariation);
    if (bearing < Currency{}) bearing = bearing + CCur(360);
    return bearing;
  });
}

void LandAirportWithoutILSCheck(FlightRecord& r, const RunwayView& runway, double latitude, double longitude,
                                Long magneticVariation, const std::string& destinationIdent, SoundRequests& sound) {
  Trap("LandAirportWithoutILSCheck", [&] {
    if (!runway.isSet) return;
    const Currency course = CCur(CalcAngle(runway.latitude, runway.longitude, runway.endLatitude, runway.endLongitude));
    const double distance = CalcDistance(latitude, longitude, runway.latitude, runway.longitude);
    r.DistanceFromNumbers = distance;
    // A displaced threshold given in feet is converted to nautical miles and taken off the
    // distance to the runway's start point. A touchdown short of a displaced threshold can
    // therefore give a negative value.
    r.DistanceFromThreshold = runway.offsetThreshold > 0 ? distance - runway.offsetThreshold / kFeetPerNm : distance;
    // Greets the landing whenever it lies within 2 nm of the threshold, whether or not it was on
    // the runway.
    if (r.DistanceFromThreshold <= 2) {
      DisplayFSMessage("Landed at [" + Trim(runway.airport) + "] (visual approach).", 4);
      sound.PlayStringPhoneticallyAlways(Trim(destinationIdent));
    }
    // Bearing from the threshold to the touchdown point, taken relative to the runway's own
    // course. Near 0 means straight ahead down the runway, and near 180 means behind the
    // threshold.
    Currency bearing = CCur(CalcAngle(runway.latitude, runway.longitude, latitude, longitude)) - course;
    if (bearing < Currency{}) bearing = bearing + CCur(360);
    r.TouchdownBearing = bearing.ToDouble();
    const double offCentre = std::abs(CrossTrackDistance(runway.latitude, runway.longitude, latitude, longitude,
                                                         runway.course, magneticVariation)) *
                             kFeetPerNm;
    // Off the centreline by more than half the width means off the runway, e.g. more than 75 ft on
    // a 150 ft runway.
    if (offCentre > runway.width / 2.0) {
      r.LandedOnRunway = False;
    } else if (runway.length / kFeetPerNm > distance && (r.TouchdownBearing <= 91 || r.TouchdownBearing >= 269)) {
      r.LandedOnRunway = True;
    }
  });
}

// Entry 0 is never tested on its own; it only serves as the earlier time for entry 1.
double WayPointFinalAnalysis(const std::vector<WaypointPass>& waypoints, bool heavyAircraft, SoundRequests& sound) {
  return Trap("WayPointFinalAnalysis", [&] {
    // With no waypoints, or only one, nothing is spoken and the bonus is 0.
    if (waypoints.size() <= 1) return 0.0;
    // A waypoint counts as crossed if the aircraft came within 3 nm of it in a heavy aircraft, or
    // 1 nm otherwise.
    const double reach = heavyAircraft ? 3 : 1;
    int crossed = 0, inSequence = 0;
    for (size_t i = 1; i < waypoints.size(); ++i) {
      if (waypoints[i].closestDistance > reach) continue;
      ++crossed;
      // In sequence means passed later than the previous entry, even when that previous entry was
      // not itself crossed.
      if (waypoints[i].passedTime > waypoints[i - 1].passedTime) ++inSequence;
    }
    sound.PlayStringPhoneticallyAlways(std::to_string(crossed));
    sound.PlayAlways("WayPointsWereCrossedCorrectly.wav");
    sound.PlayStringPhoneticallyAlways(std::to_string(inSequence));
    sound.PlayAlways("WayPointsWereInTheirCorrectSequence.wav");
    // The bonus needs every waypoint after the first to be crossed. The in-sequence count is
    // spoken but does not change the bonus.
    if (crossed != static_cast<int>(waypoints.size()) - 1) return 0.0;
    // Half the crossed count, rounded down and capped at 10. For example, 7 waypoints with all 6
    // crossed give 3, and 25 waypoints with all 24 crossed give 12, capped to 10.
    return std::min(std::floor(crossed / 2.0), 10.0);
  });
}

}  // namespace vantorra
