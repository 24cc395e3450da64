#include "older_runway_rules.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "approach/closest_runway.h"
#include "approach/runway_index.h"
#include "core/geodesy.h"
#include "older_path_fit.h"

namespace vantorra::testsupport {
namespace {

double DegreesApart(double a, double b) { return std::abs(std::remainder(a - b, 360.0)); }

// A direction as the older searches took it: whole degrees, true and magnetic (due north 360).
struct Direction {
  bool given = false;
  double trueDegrees = 0;
  double magneticDegrees = 0;
};

Direction Track(double trueCourse, Long variation) {
  Long trueDegrees = static_cast<Long>(std::nearbyint(trueCourse));
  if (trueDegrees == 0) trueDegrees = 360;
  Long magnetic = trueDegrees - variation;
  if (magnetic < 0) magnetic += 360;
  return {true, static_cast<double>(trueDegrees), static_cast<double>(magnetic)};
}

// Nautical miles from the aircraft to the extended centre line of r.
double OffCentreLine(double latitude, double longitude, const approach::runway& r) {
  const double course = CalcAngle(r.latitude, r.longitude, r.EndPointLatitude, r.EndPointLongitude);
  return std::abs(CrossTrackDistance(r.latitude, r.longitude, latitude, longitude, course, 0));
}

struct Found {
  const approach::runway* r = nullptr;
  double offLine = 0, distance = 0;
};

// Of two runways the older searches found, the one whose centre line the aircraft is nearer; the
// nearer threshold where the two lines are within 30 ft of each other.
bool Better(const Found& c, const Found& best) {
  if (!best.r) return true;
  if (std::abs(c.offLine - best.offLine) > 30.0 / kFeetPerNm) return c.offLine < best.offLine;
  return c.distance < best.distance;
}

// The older search: a runway within 4 nm whose heading is within 10 degrees of the magnetic
// direction and whose threshold lies within 10 degrees of the true one, the best of them.
Found Search(const SimSnapshot& now, const Direction& d) {
  Found best;
  if (!d.given) return best;
  for (const approach::runway* r : approach::Runways().CloseRunways) {
    if (!approach::IsAngleWithinHeadingRange(r->RunwayHeading, d.magneticDegrees)) continue;
    if (!approach::IsAngleWithinHeadingRange(CalcAngle(now.Latitude, now.Longitude, r->latitude, r->longitude),
                                             d.trueDegrees))
      continue;
    const double distance = CalcDistance(now.Latitude, now.Longitude, r->latitude, r->longitude);
    if (distance > 4) continue;
    const Found c{r, OffCentreLine(now.Latitude, now.Longitude, *r), distance};
    if (Better(c, best)) best = c;
  }
  return best;
}

Direction SingleMove(const flight::RecentPositions& recent, const SimSnapshot& now) {
  if (recent.Count < 2) return {};
  const flight::RecentPosition& prev = recent.Polls[recent.Count - 2];
  const double moveFt = CalcDistance(prev.Latitude, prev.Longitude, now.Latitude, now.Longitude) * kFeetPerNm;
  if (!(moveFt >= 25)) return {};
  const double course = std::nearbyint(CalcAngle(prev.Latitude, prev.Longitude, now.Latitude, now.Longitude));
  if (!(DegreesApart(course, static_cast<double>(now.TrueHeading)) <= 45)) return {};
  return Track(course, now.MagneticVariation);
}

struct Leg {
  GroundMove move;
  double course = 0;
};

Direction SevenMoveVote(const flight::RecentPositions& recent, Long variation) {
  std::vector<Leg> legs;
  for (int i = recent.Count - 1; i > 0 && legs.size() < 7; --i) {
    const flight::RecentPosition& from = recent.Polls[i - 1];
    const flight::RecentPosition& to = recent.Polls[i];
    const GroundMove move = MoveBetween(from.Latitude, from.Longitude, to.Latitude, to.Longitude);
    const double length = move.LengthFt();
    if (!(length <= 3000)) break;
    if (length < 1) continue;
    const double course = move.CourseDegrees();
    if (DegreesApart(course, static_cast<double>(to.TrueHeading)) > 45) continue;
    legs.push_back({move, course});
  }
  const auto agree = [](const Leg& a, const Leg& b) { return DegreesApart(a.course, b.course) <= 10; };
  const Leg* direction = nullptr;
  long most = 0;
  for (const Leg& leg : legs) {
    const long agreeing = std::count_if(legs.begin(), legs.end(), [&](const Leg& other) { return agree(leg, other); });
    if (agreeing > most) {
      most = agreeing;
      direction = &leg;
    }
  }
  if (!direction) return {};
  GroundMove track;
  for (const Leg& leg : legs)
    if (agree(leg, *direction)) track += leg.move;
  if (!(track.LengthFt() >= 10)) return {};
  return Track(track.CourseDegrees(), variation);
}

Direction LastRoundTrack(const flight::RecentPositions& recent, Long variation) {
  const std::optional<double> course = LastRoundCourse(recent);
  return course ? Track(*course, variation) : Direction{};
}

}  // namespace

std::string ChosenByOlderRule(OlderRunwayRule rule, const flight::RecentPositions& recent, const SimSnapshot& now) {
  const Direction nose{true, static_cast<double>(now.TrueHeading), static_cast<double>(now.MagneticHeading)};
  Found chosen;
  switch (rule) {
    case OlderRunwayRule::SingleMove:
      chosen = Search(now, SingleMove(recent, now));
      break;
    case OlderRunwayRule::SevenMoveVote:
      chosen = Search(now, SevenMoveVote(recent, now.MagneticVariation));
      break;
    case OlderRunwayRule::LastRound: {
      // Both searched, the one whose centre line the aircraft is nearer taken.
      chosen = Search(now, LastRoundTrack(recent, now.MagneticVariation));
      const Found byTheNose = Search(now, nose);
      if (byTheNose.r && Better(byTheNose, chosen)) chosen = byTheNose;
      return chosen.r ? chosen.r->Code + " " + chosen.r->Name : "(none)";
    }
    case OlderRunwayRule::NoseAlone:
      break;
  }
  // The track searched first, the nose where it finds none.
  if (!chosen.r) chosen = Search(now, nose);
  return chosen.r ? chosen.r->Code + " " + chosen.r->Name : "(none)";
}

}  // namespace vantorra::testsupport
