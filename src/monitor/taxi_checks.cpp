// Taxi habits, every taxiing poll: flaps left down, elevator and ailerons in a wind, taxi speed
// (35 kt begins the take-off), power against the brakes, and riding the brakes.
#include "monitor/check_rows.h"
#include "monitor/flight_modes.h"
#include "monitor/steps.h"

namespace vantorra {
namespace {

Long Wind(const PollContext& p) { return p.now.WindAngleToHeading; }

// A heavy aircraft other than the 737 is not checked; the 737 only after it has flown, at 2-9 kt.
bool FlapCheckApplies(const PollContext& p) {
  const Long gs = p.now.GroundSpeed;
  if (p.aircraft.boeing737) return IsTrue(p.flight.session.HasBeenAirborne) && Within(gs, 2, 9);
  return !p.Heavy() && gs >= 2;
}

const CheckRow kFlapRows[] = {
    {"flaps down at 6 kt", [](const PollContext& p) { return p.now.FlapsAngle >= 256 && p.now.GroundSpeed >= 6; },
     Perhaps("FlapsUpDuringTaxi.wav", 9, 30, 4), &FlightRecord::FlapsNotUpDuringTaxi},
    {"flaps down, slower", [](const PollContext& p) { return p.now.FlapsAngle >= 256; },
     Perhaps("AMBERFlapsUpDuringTaxi.wav", 109, 30, 4)},
};

bool WindAdviceApplies(const PollContext& p) {
  return p.options.taxiInWindAdvice && !p.Heavy() && p.now.WindSpeed >= 5 && p.now.GroundSpeed >= 3;
}

// ElevatorInput positive is down elevator; AileronInput positive raises the left aileron.
const CheckRow kWindElevatorRows[] = {
    {"tailwind, elevator not down",
     [](const PollContext& p) { return (Wind(p) < -100 || Wind(p) > 100) && p.now.ElevatorInput < 6000; },
     Perhaps("TaxiInWindWithElevatorDown.wav", 86, 30, 4), Count<&FlightRecord::PoorElevatorTaxiWind, 0>()},
    {"headwind, tail wheel, elevator not up",
     [](const PollContext& p) {
       return IsTrue(p.now.Flag0790) && Within(Wind(p), -80, 80) && p.now.ElevatorInput > -6000;
     },
     Perhaps("TaxiInWindWithElevatorUp.wav", 86, 30, 4), Count<&FlightRecord::PoorElevatorTaxiWind, 1>()},
    {"headwind, nose wheel, elevator not neutral",
     [](const PollContext& p) {
       return !IsTrue(p.now.Flag0790) && Within(Wind(p), -80, 80) &&
              (p.now.ElevatorInput < -6000 || p.now.ElevatorInput > 6000);
     },
     Perhaps("TaxiInWindWithElevatorNeutral.wav", 86, 30, 4), Count<&FlightRecord::PoorElevatorTaxiWind, 1>()},
};

// The bands do not overlap: at most one of them applies.
const CheckRow kWindAileronRows[] = {
    {"left front", [](const PollContext& p) { return Within(Wind(p), -90, -21) && p.now.AileronInput < 12000; },
     Perhaps("TaxiInWindWithLeftAileronUp.wav", 87, 30, 4), Count<&FlightRecord::PoorAileronTaxiWind, 0>()},
    {"left rear", [](const PollContext& p) { return Within(Wind(p), -160, -91) && p.now.AileronInput > -12000; },
     Perhaps("TaxiInWindWithRightAileronUp.wav", 88, 30, 4), Count<&FlightRecord::PoorAileronTaxiWind, 1>()},
    {"right front", [](const PollContext& p) { return Within(Wind(p), 21, 90) && p.now.AileronInput > -12000; },
     Perhaps("TaxiInWindWithRightAileronUp.wav", 88, 30, 4), Count<&FlightRecord::PoorAileronTaxiWind, 1>()},
    {"right rear", [](const PollContext& p) { return Within(Wind(p), 91, 160) && p.now.AileronInput < 12000; },
     Perhaps("TaxiInWindWithLeftAileronUp.wav", 87, 30, 4), Count<&FlightRecord::PoorAileronTaxiWind, 0>()},
};

const CheckRow kTaxiSpeedRows[] = {
    {"23 kt", [](const PollContext& p) { return p.now.GroundSpeed >= 23; }, Perhaps("AmberTaxiSlower.wav", 13, 30, 4)},
    {"26 kt", [](const PollContext& p) { return p.now.GroundSpeed >= 26 && p.now.GroundSpeed < 35; },
     Perhaps("TaxiSlower.wav", 10, 30, 4), &FlightRecord::TaxiTooFast},
};

// 35 kt on the ground is a take-off roll. The roll is judged against the heading it begins on,
// as when the take-off is announced.
void TakeOffBySpeed(PollContext& p) {
  if (p.now.GroundSpeed < 35) return;
  flight::Raise(p.Record().TaxiTooFast);
  SetPhase(p.Mode(), Phase::TakeOff);
  p.flight.monitor.TakeOffHeading = p.now.MagneticHeading;
  p.sound.DisplayFSMessage("Take Off...", 6);
}

const CheckRow kThrottleAndBrakeRows[] = {
    {"power against the brakes",
     [](const PollContext& p) {
       return p.now.EngineFailMask == 0 && IsTrue(p.now.BrakesApplied) && p.now.GroundSpeed >= 22 &&
              p.now.Throttle1 >= 1101;
     },
     Perhaps("DontTaxiWithThrottleAndBrakes.wav", 11, 30, 4), &FlightRecord::TaxiThrottleAndBrakes},
};

// The ground speed lost in one poll; none across the polls a replay hid.
Long SpeedLost(const PollContext& p) { return p.OnePollApart() ? p.prev.GroundSpeed - p.now.GroundSpeed : 0; }

const CheckRow kBrakeRows[] = {
    {"8 kt lost on the brakes", [](const PollContext& p) { return IsTrue(p.now.BrakesApplied) && SpeedLost(p) >= 8; },
     Perhaps("ShouldntHaveToRideTheBreaks.wav", 12, 30, 4), &FlightRecord::RoughWheelBrakes},
    {"5 kt lost on the brakes", [](const PollContext& p) { return IsTrue(p.now.BrakesApplied) && SpeedLost(p) >= 5; },
     Perhaps("AmberShouldntHaveToRideTheBreaks.wav", 12, 30, 4)},
};

}  // namespace

void TaxiChecks(PollContext& p) {
  if (!IsTrue(p.Mode().Taxiing)) return;
  if (FlapCheckApplies(p)) RunRows(p, kFlapRows, Run::First);
  if (WindAdviceApplies(p)) {
    RunRows(p, kWindElevatorRows, Run::All);
    RunRows(p, kWindAileronRows, Run::First);
  }
  if (!IsTrue(p.flight.touchdown.TouchedDown)) {
    RunRows(p, kTaxiSpeedRows, Run::All);
    TakeOffBySpeed(p);
  }
  RunRows(p, kThrottleAndBrakeRows, Run::All);
  RunRows(p, kBrakeRows, Run::First);
}

}  // namespace vantorra
