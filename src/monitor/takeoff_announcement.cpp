// The take-off on the ground before the roll's own checks: the announcement as Take Off mode
// begins (wind, runway, tips, visibility, the spoken wind), smooth turns, the heavy aircraft's
// speed call-outs and reverse thrust.
#include <array>
#include <cstdlib>
#include <string>

#include "approach/closest_runway.h"
#include "approach/runway_index.h"
#include "core/checked.h"
#include "core/numbers.h"
#include "form/main_form.h"
#include "monitor/check_rows.h"
#include "monitor/flight_modes.h"
#include "monitor/steps.h"

namespace vantorra {
namespace {

// The surface wind's direction as three digits; a direction of 0 is said as 360.
std::string SpokenWindDirection(Long direction) {
  if (direction == 0) return "360";
  std::string digits = std::to_string(direction);
  if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
  return digits;
}

void SayRunway(PollContext& p) {
  approach::FillCloseRunways(p.now.Latitude, p.now.Longitude);
  if (approach::Runways().CloseRunways.empty()) return;
  const auto found = approach::FindClosestRunway(p.now.Latitude, p.now.Longitude,
                                                 Narrow<Integer>(p.now.TrueHeading), 1, false);
  if (found) p.instructor.SayRunwayNameAlways(found->Name);
}

void SayWind(PollContext& p) {
  p.instructor.SayVisibility();
  p.sound.PlayAlways("Wind.wav");
  if (p.now.SurfaceLayerWindSpeed > 0) {
    p.sound.PlayStringPhoneticallyAlways(SpokenWindDirection(p.now.SurfaceLayerWindDirection));
    p.sound.PlayAlways("At.wav");
    p.sound.PlayStringPhoneticallyAlways(std::to_string(p.now.SurfaceLayerWindSpeed));
  } else {
    p.sound.PlayAlways("Calm.wav");
  }
}

const CheckRow kGentleTurnRows[] = {
    {"rough turn", [](const PollContext& p) { return std::abs(p.now.TurnCoordinatorBall) >= 121; },
     Perhaps("GentleTurnsOnGround.wav", 8, 30, 4), &FlightRecord::RoughTurnsOnGround},
    {"rough turn, amber", [](const PollContext& p) { return std::abs(p.now.TurnCoordinatorBall) >= 111; },
     Perhaps("AmberGentleTurnsOnGround.wav", 8, 30, 4)},
};

const CheckRow kReverseThrustRows[] = {
    {"reverse thrust when slow",
     [](const PollContext& p) { return p.Heavy() && p.now.Throttle1 > 60000 && p.now.GroundSpeed < 57; },
     Perhaps("ReverseThrustOffPlease.wav", 100, 30, 4)},
};

struct VSpeedCall {
  form::TextBox form::MainForm::*box;
  Request request;
};

const std::array<VSpeedCall, 3> kVSpeedCalls{{
    {&form::MainForm::txtV1, Perhaps("V1.wav", 97, 30, 4)},
    {&form::MainForm::txtVr, Perhaps("Rotate.wav", 98, 30, 4)},
    {&form::MainForm::txtV2, Perhaps("V2.wav", 99, 30, 4)},
}};

// 80 kt is called as the speed passes 78 kt; otherwise the first V-speed just reached (within
// 3 kt below it). The boxes are read as they are now: VSpeeds may have filled them this poll.
void SpeedCallOuts(PollContext& p) {
  if (!IsTrue(p.Mode().TakeOff) || !p.Heavy()) return;
  if (p.prev.IndicatedAirspeed <= 77 && p.now.IndicatedAirspeed >= 78) {
    p.sound.PlayPerhaps("80Kts.wav", 100, 30, 4);
    return;
  }
  const form::MainForm& form = form::frmMain();
  for (const VSpeedCall& call : kVSpeedCalls) {
    const double v = Val((form.*call.box).Text());
    if (v > 0 && p.now.IndicatedAirspeed > v - 3 && p.prev.IndicatedAirspeed <= v) {
      Send(p, call.request);
      return;
    }
  }
}

}  // namespace

void TakeOffAnnouncement(PollContext& p) {
  if (!SwitchedOnThisPoll(p, &FlightMode::TakeOff)) return;
  if (std::abs(p.now.WindAngleToHeading) > 90 && p.now.WindSpeed > 4)
    p.sound.PlayPerhaps("NotFacingIntoWind.wav", 95, 30, 16);
  p.sound.PlayAlways("TakeOff.wav");
  p.sound.DisplayVoiceIfWanted("OK - You've finished taxiing and are about to take off.", 5);
  SayRunway(p);
  if (p.options.spokenTips) p.sound.PlayAlwaysSoundRoot(p.Heavy() ? "TeachTOGA.wav" : "TeachLightTakeOffPower.wav");
  if (p.aircraft.boeing737) p.instructor.VSpeeds();
  p.flight.monitor.TakeOffHeading = p.now.MagneticHeading;
  SayWind(p);
}

void GentleTurnsCallOutsReverse(PollContext& p) {
  if (p.now.GroundSpeed >= 11) RunRows(p, kGentleTurnRows, Run::First);
  SpeedCallOuts(p);
  RunRows(p, kReverseThrustRows, Run::All);
}

}  // namespace vantorra
