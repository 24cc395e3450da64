#pragma once
// The sun over the stand-in's world: how high it stands at a place and moment, and the
// simulator's time-of-day flag that follows from it.
namespace vantorra::sim {

// Degrees of the sun's centre above the horizon (negative below it), at a latitude and longitude
// (east positive) on a day of the year at a UTC time. The declination and the equation of time
// come from the day of the year alone, as Fourier series in the year's angle: sunrise and sunset
// within about a minute of an almanac's outside the polar circles, within three near the
// equinoxes.
double SunElevationDeg(double latitudeDeg, double longitudeDeg, int dayOfYear, double utcSeconds);

// The simulator's time-of-day flag.
inline constexpr int kDaylight = 1;
inline constexpr int kDuskOrDawn = 2;
inline constexpr int kNight = 4;

// Day while the sun's upper edge shows over the horizon (its centre above -0.833 degrees, the
// refraction at the horizon taken in), dusk or dawn in civil twilight down to -6 degrees, night
// below.
int TimeOfDayFlag(double sunElevationDeg);

}  // namespace vantorra::sim
