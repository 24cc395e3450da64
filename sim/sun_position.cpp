/*
 * Turns a place, a day of the year and a UTC time into the sun's elevation through its
 * declination, the equation of time and the hour angle, and grades an elevation into the
 * simulator's time-of-day flag.
 */
#include "sun_position.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vantorra::sim {
namespace {

constexpr double kDegrees = 180.0 / std::numbers::pi;
constexpr double kSunriseElevationDeg = -0.833;
constexpr double kCivilTwilightDeg = -6;

}  // namespace

double SunElevationDeg(double latitudeDeg, double longitudeDeg, int dayOfYear, double utcSeconds) {
  const double hours = utcSeconds / 3600;
  // The year's angle in radians, 0 at noon UTC on day 1.
  const double year = 2 * std::numbers::pi / 365 * (dayOfYear - 1 + (hours - 12) / 24);
  const double declination = 0.006918 - 0.399912 * std::cos(year) + 0.070257 * std::sin(year) -
                             0.006758 * std::cos(2 * year) + 0.000907 * std::sin(2 * year) -
                             0.002697 * std::cos(3 * year) + 0.00148 * std::sin(3 * year);
  const double equationOfTimeMin = 229.18 * (0.000075 + 0.001868 * std::cos(year) - 0.032077 * std::sin(year) -
                                             0.014615 * std::cos(2 * year) - 0.040849 * std::sin(2 * year));
  // The sun's hour angle: 0 when it crosses the meridian, 15 degrees an hour of apparent solar time.
  const double solarMinutes = hours * 60 + equationOfTimeMin + 4 * longitudeDeg;
  // Solar minutes over 4 give degrees, less 180 so that 720 minutes (solar noon) gives 0 and 1080
  // gives 90.
  const double hourAngle = (solarMinutes / 4 - 180) / kDegrees;
  const double latitude = latitudeDeg / kDegrees;
  const double sine = std::sin(latitude) * std::sin(declination) +
                      std::cos(latitude) * std::cos(declination) * std::cos(hourAngle);
  // The clamp keeps rounding just past ±1 from making asin return NaN.
  return std::asin(std::clamp(sine, -1.0, 1.0)) * kDegrees;
}

int TimeOfDayFlag(double sunElevationDeg) {
  // Both tests are strict: exactly -0.833 is already dusk or dawn, and exactly -6 is night.
  if (sunElevationDeg > kSunriseElevationDeg) return kDaylight;
  if (sunElevationDeg > kCivilTwilightDeg) return kDuskOrDawn;
  return kNight;
}

}  // namespace vantorra::sim
