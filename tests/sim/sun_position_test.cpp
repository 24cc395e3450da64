// The sun over the stand-in's world and the time-of-day flag it gives, against an almanac.
//
// The reference figures (UTC, on the dates of 2023, whose days of the year are the stand-in's)
// were computed with a full ephemeris of the sun (PyEphem 4.1, VSOP87): sunrise and sunset for
// the sun's upper edge on a horizon lowered 34' by refraction, civil dawn and dusk for its centre
// at 6 degrees down. They agree with published tables to the minute: London on 21 June sunrise
// 04:43 and sunset 21:21 BST, on 21 December 08:03 and 15:53; Seattle on 21 December sunrise
// 07:54 PST; Sydney on 21 June sunset 16:54 AEST.
#include "sun_position.h"

#include <gtest/gtest.h>

namespace vantorra::sim {
namespace {

double Seconds(int hour, int minute, int second) { return hour * 3600.0 + minute * 60.0 + second; }

struct Place {
  const char* name;
  double latitudeDeg, longitudeDeg;
};

constexpr Place kLondon{"London, Greenwich", 51.4779, -0.0015};
constexpr Place kSeattle{"Seattle-Tacoma airport", 47.4490, -122.3093};
constexpr Place kGreenBay{"Green Bay airport", 44.4851, -88.1296};
constexpr Place kSydney{"Sydney", -33.8688, 151.2093};
constexpr Place kQuito{"Quito, on the equator", -0.1807, -78.4678};
constexpr Place kAnchorage{"Anchorage", 61.2181, -149.9003};
constexpr Place kSuva{"Suva, west of the date line", -18.1416, 178.4419};
constexpr Place kPagoPago{"Pago Pago, east of the date line", -14.2781, -170.7025};
constexpr Place kZurich{"Zurich airport", 47.4647, 8.5492};
constexpr Place kTromso{"Tromso, inside the polar circle", 69.6492, 18.9553};
constexpr Place kReykjavik{"Reykjavik, south of the polar circle", 64.1466, -21.9426};

int FlagAt(const Place& p, int dayOfYear, double utcSeconds) {
  return TimeOfDayFlag(SunElevationDeg(p.latitudeDeg, p.longitudeDeg, dayOfYear, utcSeconds));
}

// Each sunrise, sunset, civil dawn and dusk of the almanac: two minutes before it the flag is
// the one before, two minutes after it the one after, so the stand-in's falls within two minutes
// of the almanac's.
TEST(SunPosition, FlagChangesWithinTwoMinutesOfTheAlmanacsSunriseSunsetAndTwilight) {
  const struct {
    Place place;
    int dayOfYear;
    int hour, minute, second;  // UTC
    const char* event;
    int before, after;
  } cases[] = {
      {kLondon, 172, 2, 55, 0, "civil dawn, 21 June", kNight, kDuskOrDawn},
      {kLondon, 172, 3, 42, 45, "sunrise, 21 June", kDuskOrDawn, kDaylight},
      {kLondon, 172, 20, 20, 48, "sunset, 21 June", kDaylight, kDuskOrDawn},
      {kLondon, 172, 21, 8, 33, "civil dusk, 21 June", kDuskOrDawn, kNight},
      {kLondon, 355, 8, 2, 55, "sunrise, 21 December", kDuskOrDawn, kDaylight},
      {kLondon, 355, 15, 52, 56, "sunset, 21 December", kDaylight, kDuskOrDawn},
      {kSeattle, 355, 15, 17, 59, "civil dawn, 21 December", kNight, kDuskOrDawn},
      {kSeattle, 355, 15, 53, 54, "sunrise, 21 December", kDuskOrDawn, kDaylight},
      {kGreenBay, 15, 22, 38, 33, "sunset, 15 January", kDaylight, kDuskOrDawn},
      {kGreenBay, 15, 23, 10, 56, "civil dusk, 15 January", kDuskOrDawn, kNight},
      {kSydney, 172, 6, 53, 44, "sunset, 21 June (winter)", kDaylight, kDuskOrDawn},
      {kSydney, 172, 21, 0, 9, "sunrise, 22 June local", kDuskOrDawn, kDaylight},
      {kQuito, 79, 11, 18, 4, "sunrise, 20 March", kDuskOrDawn, kDaylight},
      {kQuito, 79, 23, 24, 34, "sunset, 20 March", kDaylight, kDuskOrDawn},
      {kAnchorage, 355, 19, 14, 11, "sunrise, 21 December", kDuskOrDawn, kDaylight},
      {kAnchorage, 356, 0, 41, 16, "sunset, 21 December local", kDaylight, kDuskOrDawn},
      {kSuva, 365, 17, 9, 14, "civil dawn, 1 January local", kNight, kDuskOrDawn},
      {kSuva, 365, 17, 33, 21, "sunrise, 1 January local", kDuskOrDawn, kDaylight},
      {kPagoPago, 1, 5, 54, 43, "sunset, 31 December local", kDaylight, kDuskOrDawn},
      {kPagoPago, 1, 6, 18, 11, "civil dusk, 31 December local", kDuskOrDawn, kNight},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.place.name) + ", " + c.event);
    const double at = Seconds(c.hour, c.minute, c.second);
    EXPECT_EQ(FlagAt(c.place, c.dayOfYear, at - 120), c.before);
    EXPECT_EQ(FlagAt(c.place, c.dayOfYear, at + 120), c.after);
  }
}

// The sun's height at moments far from a change, against the ephemeris's, and the flag there:
// midday, deep night, and the high latitudes where the sun stays up or down all day.
TEST(SunPosition, HeightAndFlagAtMiddayNightAndHighLatitudes) {
  const struct {
    Place place;
    int dayOfYear;
    int hour, minute;  // UTC
    const char* moment;
    double elevationDeg;  // the ephemeris's
    int flag;
  } cases[] = {
      {kZurich, 172, 12, 0, "midday, 21 June", 65.12, kDaylight},
      {kZurich, 172, 23, 0, "local midnight, 21 June", -18.83, kNight},
      {kTromso, 172, 23, 0, "local midnight, 21 June: the midnight sun", 3.12, kDaylight},
      {kTromso, 355, 11, 0, "local noon, 21 December: the sun stays below the horizon", -3.14, kDuskOrDawn},
      {kTromso, 355, 23, 0, "local midnight, 21 December", -43.72, kNight},
      {kReykjavik, 172, 1, 30, "solar midnight, 21 June: twilight all night", -2.42, kDuskOrDawn},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.place.name) + ", " + c.moment);
    const double at = Seconds(c.hour, c.minute, 0);
    EXPECT_NEAR(SunElevationDeg(c.place.latitudeDeg, c.place.longitudeDeg, c.dayOfYear, at), c.elevationDeg, 0.3);
    EXPECT_EQ(FlagAt(c.place, c.dayOfYear, at), c.flag);
  }
}

}  // namespace
}  // namespace vantorra::sim
