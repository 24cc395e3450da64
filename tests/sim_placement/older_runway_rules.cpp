#include "older_runway_rules.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "approach/closest_runway.h"
#include "core/geodesy.h"

namespace vantorra::testsupport {
namespace {

using approach::AircraftDirection;

double DegreesApart(double a, double b) { return std::abs(std::remainder(a - b, 360.0)); }

AircraftDirection Track(double trueCourse, Long variation) {
  Long trueDegrees = static_cast<Long>(std::nearbyint(trueCourse));
  if (trueDegrees == 0) trueDegrees = 360;
  Long magnetic = trueDegrees - variation;
  if (magnetic < 0) magnetic += 360;
  return AircraftDirection::Track(static_cast<Integer>(trueDegrees), static_cast<double>(magnetic));
}

AircraftDirection SingleMove(const flight::RecentPositions& recent, const SimSnapshot& now) {
  if (recent.Count < 2) return approach::kNoDirection;
  const flight::RecentPosition& prev = recent.Polls[recent.Count - 2];
  const double moveFt = CalcDistance(prev.Latitude, prev.Longitude, now.Latitude, now.Longitude) * kFeetPerNm;
  if (!(moveFt >= 25)) return approach::kNoDirection;
  const double course = std::nearbyint(CalcAngle(prev.Latitude, prev.Longitude, now.Latitude, now.Longitude));
  if (!(DegreesApart(course, static_cast<double>(now.TrueHeading)) <= 45)) return approach::kNoDirection;
  return Track(course, now.MagneticVariation);
}

struct Leg {
  GroundMove move;
  double course = 0;
};

AircraftDirection SevenMoveVote(const flight::RecentPositions& recent, Long variation) {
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
  if (!direction) return approach::kNoDirection;
  GroundMove track;
  for (const Leg& leg : legs)
    if (agree(leg, *direction)) track += leg.move;
  if (!(track.LengthFt() >= 10)) return approach::kNoDirection;
  return Track(track.CourseDegrees(), variation);
}

std::string Named(const std::shared_ptr<const approach::runway>& r) { return r ? r->Code + " " + r->Name : "(none)"; }

}  // namespace

std::string ChosenByOlderRule(OlderRunwayRule rule, const flight::RecentPositions& recent, const SimSnapshot& now) {
  const AircraftDirection nose =
      AircraftDirection::Heading(static_cast<Integer>(now.TrueHeading), static_cast<double>(now.MagneticHeading));
  AircraftDirection track = approach::kNoDirection;
  if (rule == OlderRunwayRule::SingleMove) track = SingleMove(recent, now);
  if (rule == OlderRunwayRule::SevenMoveVote) track = SevenMoveVote(recent, now.MagneticVariation);
  if (track.Given()) {
    if (auto found = approach::FindClosestRunway(now.Latitude, now.Longitude, track, 4, true)) return Named(found);
  }
  return Named(approach::FindClosestRunway(now.Latitude, now.Longitude, nose, 4, true));
}

}  // namespace vantorra::testsupport
