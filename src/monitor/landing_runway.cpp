// The nearby runways and the landing runway: the close-runway refresh of a session's first poll
// and of every 32nd, the runway chosen as the radio altitude falls below 500 ft in Landing mode,
// its course, the glide-path factor the approach checks build on, and whether a landing runway is
// known.
#include "approach/closest_runway.h"
#include "approach/flight_plan.h"
#include "approach/runway_index.h"
#include "core/geodesy.h"
#include "core/text.h"
#include "monitor/steps.h"
#include "monitor/track_flown.h"

namespace vantorra {
namespace {

void CopyIntoLandingRunway(const approach::runway& r, approach::FlightPlanRecord& plan) {
  approach::RunwayEntry& landing = plan.LandingRunway;
  plan.DestinationIdent = r.Code;
  landing.Airport = r.Airport;
  landing.DestinationAltitude = r.Altitude;
  landing.Name = r.Name;
  landing.RunwayHeading = r.RunwayHeading;
  landing.latitude = r.latitude;
  landing.longitude = r.longitude;
  landing.GlideslopeAngle = r.GlideslopeAngle;
  landing.NoteVisible = False;
  landing.Altitude = r.Altitude;
  landing.Length = r.Length;
  landing.Width = r.Width;
  landing.ILS = r.ILS;
  landing.ILSFlags = r.ILSFlags;
  landing.SurfaceType = r.SurfaceType;
  landing.ATISFrequency = r.ATISFrequency;
  landing.EndPointHeading = r.EndPointHeading;
  landing.EndPointLatitude = r.EndPointLatitude;
  landing.EndPointLongitude = r.EndPointLongitude;
  landing.City = r.City;
  landing.OffsetThreshold = r.OffsetThreshold;
  landing.IsSet = True;
}

// The radio altitude fell below 500 ft since the last poll that showed where the aircraft was
// (the previous snapshot). A replay's polls show where it was before: no descent is judged in
// them, and one that began below 500 ft is no second descent through it.
bool DescendedThrough500Ft(const PollContext& p) { return p.ShowsTheAircraft() && p.PassedDownThrough(Ft(500)); }

// Only in the poll in which the radio altitude falls below 500 ft in Landing mode. A runway
// already known (from the approach set-up) stays when none is found here.
void ChooseLandingRunway(PollContext& p) {
  if (!(DescendedThrough500Ft(p) && IsTrue(p.Mode().Landing))) return;
  // In a crosswind the nose points off the runway flown along, and in a turn onto final the
  // track is still swinging onto it: both are searched.
  const auto found = approach::FindRunwayFlownTo(p.now.Latitude, p.now.Longitude,
                                                 TrackFlown(p.flight.recent, p.now.MagneticVariation),
                                                 p.NoseDirection(), 4);
  if (found && !Trim(found->Code).empty()) {
    p.flight.session.RunwayChosenAt500Ft = True;
    CopyIntoLandingRunway(*found, p.flightPlan);
    p.plan.ShowLandingRunwayInfo();
    p.instructor.WeAreLandingAtRunway(p.LandingRunway());
  } else if (Trim(p.LandingRunway().Name).empty()) {
    p.sound.PlayAlways("NoRunwayForLanding.wav");
  }
}

void UpdateLandingRunwayCourse(PollContext& p) {
  const approach::RunwayEntry& landing = p.LandingRunway();
  double course = CalcAngle(landing.latitude, landing.longitude, landing.EndPointLatitude, landing.EndPointLongitude) -
                  p.now.MagneticVariation;
  if (course < 0) course += 360;
  p.flight.monitor.LandingRunwayCourse = course;
}

// The polls over which the touchdown's course is read: 2 s, long enough that a foot or two of
// sway says little of it, short enough to be the straight flown onto the runway after a late
// correction.
constexpr int kTouchdownTrackPolls = 4;

// Where the aircraft is going as it touches down: its straight course over the ground in the last
// kTouchdownTrackPolls polls, or in those since a replay within them (CourseOverTheLast). Not the
// track read from the path (TrackFlown), which takes every move as the air's along the nose plus
// the wind's: in the flare the pilot turns the crab out while the track holds, and on the ground
// the wheels carry the aircraft. The nose stands in where the aircraft has barely moved since,
// or moved further than it could fly (a slew).
approach::AircraftDirection TouchdownDirection(const PollContext& p) {
  const approach::AircraftDirection course =
      CourseOverTheLast(p.flight.recent, kTouchdownTrackPolls, p.now.MagneticVariation);
  return course.Given() ? course : p.NoseDirection();
}

}  // namespace

void RefreshCloseRunways(PollContext& p) {
  approach::FillCloseRunways(p.now.Latitude, p.now.Longitude);
  p.flight.session.CloseRunwaysFilled = True;
}

void LandingRunwayChoice(PollContext& p) {
  if (approach::Runways().CloseRunways.empty()) return;
  ChooseLandingRunway(p);
  UpdateLandingRunwayCourse(p);
}

void UpdateGlidePathFactor(PollContext& p) {
  p.flight.monitor.GlidePathFactor = p.LandingRunway().GlideslopeAngle * 96;
}

// A landing runway chosen at 500 ft stays where the wheels are on its surface and the aircraft's
// course over the ground is lined up with it (within 10 degrees), and where no other runway under
// the wheels is lined up. Elsewhere it gives way to the runway under the wheels that the course is
// lined up with: a pilot who side-steps to a runway beside the one named, or circles to one
// crossing it and touches down in the intersection, is judged on the runway landed on. A touchdown
// after an approach that chose no runway at 500 ft is judged as it is.
void TakeTheRunwayTouchedDownOn(PollContext& p) {
  if (!IsTrue(p.flight.session.RunwayChosenAt500Ft)) return;
  p.flight.session.RunwayChosenAt500Ft = False;
  const auto under = approach::FindRunwayTouchedDownOn(p.now.Latitude, p.now.Longitude, TouchdownDirection(p),
                                                       p.LandingRunway(), p.flightPlan.DestinationIdent);
  if (!under || Trim(under->Code).empty()) return;
  CopyIntoLandingRunway(*under, p.flightPlan);
  UpdateLandingRunwayCourse(p);
}

// What the help messages of the next poll go by.
void NoteLandingRunwayKnown(PollContext& p) {
  p.flight.sampling.LandingRunwayKnown = p.LandingRunway().IsSet;
}

}  // namespace vantorra
