// The checks before take-off while taxiing: the main exit closed, the engine run-up, and, when
// stopped, flaps full and back up, elevator, ailerons and rudder to both stops. Each is
// confirmed once per flight.
// Split family: the magneto checks of the run-up are acknowledged by the instructor
// (instructor/engine_run_up.cpp).
#include "monitor/check_rows.h"
#include "monitor/steps.h"

namespace vantorra {
namespace {

constexpr Long kStop = 12000;  // beyond it a control is at its stop

void MainExit(PollContext& p) {
  FlightRecord& r = p.Record();
  if (IsTrue(r.ExitCheckDone) || IsTrue(p.now.DoorOpen) || !IsTrue(p.prev.DoorOpen)) return;
  p.sound.PlayPerhaps("MainExitClosedandCheckComplete.wav", 106, 30, 16);
  r.ExitCheckDone = True;
}

// Full flaps seen once they pass the full-flap value less one notch's margin; confirmed when
// back up. Without a known full-flap value there is nothing to check against.
void FlapCheck(PollContext& p) {
  if (p.figures.FullFlapsValue <= Currency()) return;
  FlightRecord& r = p.Record();
  const double almostFull = p.figures.FullFlapsValue.ToDouble() - 255;
  if (p.prev.FlapsAngle <= almostFull && p.now.FlapsAngle > almostFull) r.FlapsCheckFullSeen = True;
  if (p.now.FlapsAngle < 255 && IsTrue(r.FlapsCheckFullSeen) && !IsTrue(r.FlapsCheckDone)) {
    p.sound.PlayPerhaps("FlapsCheckComplete.wav", 100, 30, 4);
    p.sound.DisplayVoiceIfWanted("Flaps check complete.", 5);
    r.FlapsCheckDone = True;
  }
}

// One direction of one control: the input beyond the stop that way is noted; the control is
// confirmed when the other way was noted before.
struct StopCheck {
  const char* name;
  Integer SimSnapshot::*input;
  int sign;
  Boolean FlightRecord::*thisWay;
  Boolean FlightRecord::*otherWay;
  Request request;
  const char* text;
  bool rudder;  // only with a rudder controller
};

const StopCheck kStopChecks[] = {
    {"elevator up", &SimSnapshot::ElevatorInput, +1, &FlightRecord::ElevatorCheckMax, &FlightRecord::ElevatorCheckMin,
     Perhaps("ElevatorCheckComplete.wav", 86, 30, 4), "Elevator check complete.", false},
    {"elevator down", &SimSnapshot::ElevatorInput, -1, &FlightRecord::ElevatorCheckMin, &FlightRecord::ElevatorCheckMax,
     Perhaps("ElevatorCheckComplete.wav", 86, 30, 4), "Elevator check complete.", false},
    {"ailerons one way", &SimSnapshot::AileronInput, +1, &FlightRecord::AileronCheckMax, &FlightRecord::AileronCheckMin,
     Perhaps("AileronCheckComplete.wav", 87, 30, 4), nullptr, false},
    {"ailerons other way", &SimSnapshot::AileronInput, -1, &FlightRecord::AileronCheckMin, &FlightRecord::AileronCheckMax,
     Perhaps("AileronCheckComplete.wav", 87, 30, 4), nullptr, false},
    {"rudder one way", &SimSnapshot::RudderInput, +1, &FlightRecord::RudderCheckMax, &FlightRecord::RudderCheckMin,
     Perhaps("RudderCheckComplete.wav", 88, 30, 4), nullptr, true},
    {"rudder other way", &SimSnapshot::RudderInput, -1, &FlightRecord::RudderCheckMin, &FlightRecord::RudderCheckMax,
     Perhaps("RudderCheckComplete.wav", 88, 30, 4), nullptr, true},
};

void StopChecks(PollContext& p) {
  for (const StopCheck& check : kStopChecks) {
    if (check.rudder && !p.options.rudderController) continue;
    if (check.sign * static_cast<Long>(p.now.*check.input) <= kStop) continue;
    FlightRecord& r = p.Record();
    if (IsTrue(r.*check.otherWay) && !IsTrue(r.*check.thisWay)) {
      Send(p, check.request);
      if (check.text) p.sound.DisplayVoiceIfWanted(check.text, 5);
    }
    r.*check.thisWay = True;
  }
}

}  // namespace

void RunUpChecks(PollContext& p) {
  if (!IsTrue(p.Mode().Taxiing)) return;
  MainExit(p);
  p.instructor.CheckIfRunUpComplete(p);
  if (p.now.GroundSpeed >= 1) return;
  FlapCheck(p);
  StopChecks(p);
}

}  // namespace vantorra
