// On the ground, after the take-off announcement: smooth turns, the heavy aircraft's speed
// call-outs on the take-off roll (80 kt and the V-speeds) and reverse thrust when slow.
#include <array>
#include <cstdlib>

#include "core/numbers.h"
#include "form/main_form.h"
#include "monitor/check_rows.h"
#include "monitor/steps.h"

namespace vantorra {
namespace {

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

void GentleTurnsCallOutsReverse(PollContext& p) {
  if (p.now.GroundSpeed >= 11) RunRows(p, kGentleTurnRows, Run::First);
  SpeedCallOuts(p);
  RunRows(p, kReverseThrustRows, Run::All);
}

}  // namespace vantorra
