// The announcement as Take Off mode begins: the wind, the runway, the tips, the visibility and
// the spoken wind.
#include <cstdlib>
#include <string>

#include "approach/closest_runway.h"
#include "approach/runway_index.h"
#include "core/checked.h"
#include "monitor/flight_modes.h"
#include "monitor/steps.h"

namespace vantorra {
namespace {

// The surface wind's direction as three digits; a direction of 0 is said as 360.
std::string SpokenWindDirection(Long direction) {
  if (direction == 0) return "360";
  std::string digits = std::to_string(direction);
  // Pads with leading zeros to three digits, so 90 becomes "090" and 5 becomes "005", while 270 is
  // returned unchanged.
  if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
  return digits;
}

void SayRunway(PollContext& p) {
  approach::FillCloseRunways(p.now.Latitude, p.now.Longitude);
  // The close-runway list has just been refilled from the current position; with no runway in it,
  // no runway name is spoken.
  if (approach::Runways().CloseRunways.empty()) return;
  const auto found = approach::FindClosestRunway(p.now.Latitude, p.now.Longitude, p.NoseDirection(), 1, false);
  if (found) p.instructor.SayRunwayNameAlways(p, found->Name);
}

void SayWind(PollContext& p) {
  p.instructor.SayVisibility(p);
  p.sound.PlayAlways("Wind.wav");
  // With no wind speed the direction carries no meaning, so calm is said instead of a direction
  // and speed.
  if (p.now.SurfaceLayerWindSpeed > 0) {
    p.sound.PlayStringPhoneticallyAlways(SpokenWindDirection(p.now.SurfaceLayerWindDirection));
    p.sound.PlayAlways("At.wav");
    p.sound.PlayStringPhoneticallyAlways(std::to_string(p.now.SurfaceLayerWindSpeed));
  } else {
    p.sound.PlayAlways("Calm.wav");
  }
}

}  // namespace

void TakeOffAnnouncement(PollContext& p) {
  // Runs only on the poll in which Take Off mode switches on; on every other poll it returns here.
  if (!SwitchedOnThisPoll(p, &FlightMode::TakeOff)) return;
  // Wind from more than 90 degrees off the heading on either side, above 4 kt, warns; an angle of
  // -120 at 6 kt plays the warning.
  if (std::abs(p.now.WindAngleToHeading) > 90 && p.now.WindSpeed > 4)
    p.sound.PlayPerhaps("NotFacingIntoWind.wav", 95, 30, 16);
  p.sound.PlayAlways("TakeOff.wav");
  p.sound.DisplayVoiceIfWanted("OK - You've finished taxiing and are about to take off.", 5);
  SayRunway(p);
  if (p.options.spokenTips) p.sound.PlayAlwaysSoundRoot(p.Heavy() ? "TeachTOGA.wav" : "TeachLightTakeOffPower.wav");
  if (p.aircraft.boeing737) p.instructor.VSpeeds(p);
  // The heading at this moment is kept in the monitor state as the take-off heading.
  p.flight.monitor.TakeOffHeading = p.now.MagneticHeading;
  SayWind(p);
}

}  // namespace vantorra
