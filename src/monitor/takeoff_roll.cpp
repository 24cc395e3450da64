// The take-off roll: spoilers on the ground, then in Take Off mode braking, the take-off set-up
// of the Boeing 737 and of the Cessnas, directional control against the take-off heading and
// the rotation.
#include <cmath>
#include <cstdlib>
#include <span>
#include <string>

#include "core/headings.h"
#include "core/numbers.h"
#include "form/main_form.h"
#include "monitor/boeing737_checks.h"
#include "monitor/check_rows.h"
#include "monitor/steps.h"

namespace vantorra {
namespace {

bool SpeedCrossedUp(const PollContext& p, Long knots) {
  return p.prev.GroundSpeed < knots && p.now.GroundSpeed >= knots;
}

// Degrees between two headings, 0..180.
Long HeadingGap(Long a, Long b) {
  const Long gap = std::abs(a - b);
  return gap > 180 ? 360 - gap : gap;
}

const CheckRow kSpoilerRows[] = {
    {"spoilers out on the ground",
     [](const PollContext& p) {
       return (IsTrue(p.Mode().TakeOff) || IsTrue(p.Mode().Taxiing)) &&
              (p.now.SpoilerPosition > 1000 || (IsTrue(p.now.LeftSpoilerDeployed) && IsTrue(p.now.RightSpoilerDeployed)));
     },
     Perhaps("RetractSpoilers.wav", 13, 30, 4)},
};

const CheckRow kBrakingRows[] = {
    {"braking on the roll",
     [](const PollContext& p) {
       return p.OnePollApart() && p.prev.GroundSpeed - p.now.GroundSpeed >= 2 && IsTrue(p.now.BrakesApplied);
     },
     Perhaps("WhyBrakeDuringTakeOff.wav", 12, 30, 4), &FlightRecord::BrakingDuringTakeoff},
};

// The Boeing 737 up to the yaw damper row, and from the APU row on.
const CheckRow kBoeing737Rows[] = {
    {"trim outside -7172..-2125",
     [](const PollContext& p) {
       return Boeing737Flags(p) && (p.now.ElevatorTrim > -2125 || p.now.ElevatorTrim < -7172);
     },
     Perhaps("b737\\TakeOffTrim.wav", 91, 30, 16)},
    {"spooling up on the parking brake",
     [](const PollContext& p) {
       const auto spooling = [](double n1) { return n1 > 27 && n1 < 40; };
       return (spooling(p.now.EngineN1_1) || spooling(p.now.EngineN1_2)) && IsTrue(p.now.ParkingBrake);
     },
     Perhaps("b737\\N1SpoolTo40ThenBrakesOff.wav", 79, 60, 4)},
    {"spooled up on the parking brake",
     [](const PollContext& p) { return p.now.EngineN1_1 > 43 && p.now.EngineN1_2 > 43 && IsTrue(p.now.ParkingBrake); },
     Perhaps("b737\\ParkingBrakesOff.wav", 39, 30, 8)},
    {"spooling up without the parking brake",
     [](const PollContext& p) { return (p.now.EngineN1_1 < 40 || p.now.EngineN1_2 < 40) && !IsTrue(p.now.ParkingBrake); },
     Perhaps("b737\\ParkingBrakeOnWhenSpoolingUp.wav", 79, 30, 4)},
    {"autopilot on", [](const PollContext& p) { return Boeing737Flags(p) && IsTrue(p.now.AutopilotMaster); },
     Perhaps("b737\\APOff.wav", 76, 30, 16)},
    {"autopilot altitude below 1500 ft",
     [](const PollContext& p) { return p.aircraft.boeing737FlagA && p.now.AutopilotAltitude < 1500; },
     Perhaps("b737\\APALTSetForTO.wav", 52, 30, 16)},
    {"autopilot heading 3 degrees off the take-off heading",
     [](const PollContext& p) {
       return p.aircraft.boeing737FlagA && HeadingGap(p.now.AutopilotHeading, p.flight.monitor.TakeOffHeading) >= 3;
     },
     Perhaps("b737\\APHEADSetForTO.wav", 36, 30, 16)},
    {"autopilot speed below 140 kt",
     [](const PollContext& p) { return p.aircraft.boeing737FlagA && p.now.AutopilotAirspeed < 140; },
     Perhaps("b737\\APIASSetForTO.wav", 38, 30, 16)},
};
const CheckRow kBoeing737LaterRows[] = {
    {"APU running", [](const PollContext& p) { return IsTrue(p.now.ApuRunning) && p.instructor.RunningFSX(); },
     Perhaps("b737\\APUOff.wav", 88, 30, 16)},
    {"6 kt", [](const PollContext& p) { return SpeedCrossedUp(p, 6); }, Perhaps("b737\\TakeOffThrottle.wav", 9, 30, 4)},
    {"34 kt", [](const PollContext& p) { return SpeedCrossedUp(p, 34); }, Perhaps("b737\\RotationSpeed.wav", 81, 30, 4)},
};

// The yaw damper off (FSX only): the on-screen hint every 18th poll, the request every poll.
void YawDamper(PollContext& p) {
  if (!Boeing737Flags(p) || IsTrue(p.now.YawDamper) || !p.instructor.RunningFSX()) return;
  if (p.pollCount % 18 == 0)
    p.sound.DisplayOnlyThisTextFSMessage("Yaw damper is OFF. You need to press Ctrl D to turn ON.", 5);
  p.sound.PlayPerhaps("b737\\YawDamperOn.wav", 89, 30, 16);
}

// The Cessna 172 and 152 share their rows; the WAV takes the type's folder where it is marked.
struct CessnaRow {
  const char* name;
  bool (*when)(const PollContext&);
  const char* wav;
  bool typeFolder;      // "c172\" or "c152\" in front; else the WAV is named in full
  bool cessna172Only;
  Long id;
};

const CessnaRow kCessnaRows[] = {
    {"flaps beyond the first notch",
     [](const PollContext& p) { return p.figures.FlapPositions[1] > 0 && p.now.FlapsAngle > p.figures.FlapPositions[1] + 245; },
     "TakeOffFlapsTooMuch.wav", true, false, 63},
    {"autopilot on", [](const PollContext& p) { return IsTrue(p.now.AutopilotMaster); }, "c172\\APOff.wav", false,
     true, 63},
    {"6 kt", [](const PollContext& p) { return SpeedCrossedUp(p, 6); }, "TakeOffThrottle.wav", true, false, 9},
    {"11 kt", [](const PollContext& p) { return SpeedCrossedUp(p, 11); }, "RotationSpeed.wav", true, false, 81},
};

void RunCessnaRows(PollContext& p, bool cessna172) {
  const std::string folder = cessna172 ? "c172\\" : "c152\\";
  for (const CessnaRow& row : kCessnaRows) {
    if ((row.cessna172Only && !cessna172) || !row.when(p)) continue;
    p.sound.PlayPerhaps(row.typeFolder ? folder + row.wav : std::string(row.wav), row.id, 30, 4);
  }
}

void TypeChecks(PollContext& p) {
  if (p.aircraft.boeing737) {
    RunRows(p, kBoeing737Rows, Run::All);
    YawDamper(p);
    RunRows(p, kBoeing737LaterRows, Run::All);
  }
  if (p.aircraft.cessna172) {
    RunCessnaRows(p, true);
  } else if (p.aircraft.cessna152) {
    RunCessnaRows(p, false);
  }
}

Long SteeringError(const PollContext& p) {
  return std::abs(RelativeBearing(p.flight.monitor.TakeOffHeading, p.now.MagneticHeading));
}

const CheckRow kSteeringRows[] = {
    {"off the take-off heading by 7", [](const PollContext& p) { return SteeringError(p) >= 7; },
     Perhaps("PoorTakeOffSteering.wav", 13, 30, 4), &FlightRecord::PoorTakeoffSteering},
    {"off the take-off heading by 5", [](const PollContext& p) { return SteeringError(p) >= 5; },
     Perhaps("AmberPoorTakeOffSteering.wav", 13, 30, 4)},
};

// The nose not raised (pitch up by at most 1 in the one poll since the last) well above the stall
// speed.
bool NoseNotRising(const PollContext& p) { return p.OnePollApart() && p.now.Pitch - p.prev.Pitch <= 1; }

const CheckRow kRotationRows[] = {
    {"late rotation",
     [](const PollContext& p) { return p.now.IndicatedAirspeed > 1.15 * p.figures.IASStallCruise && NoseNotRising(p); },
     Perhaps("OKLetsRotate.wav", 109, 30, 4), &FlightRecord::LateRotation},
    {"late rotation, amber",
     [](const PollContext& p) { return p.now.IndicatedAirspeed > 1.05 * p.figures.IASStallCruise && NoseNotRising(p); },
     Perhaps("AmberOKLetsRotate.wav", 106, 30, 4)},
};

// Without a rotation speed in its box, and only for a known clean stall speed.
void RotationAdvice(PollContext& p) {
  if (Val(form::frmMain().txtVr.Text()) > 0 || p.figures.IASStallCruise <= 0) return;
  RunRows(p, kRotationRows, Run::First);
}

}  // namespace

void SpoilersAndTakeOffRoll(PollContext& p) {
  RunRows(p, kSpoilerRows, Run::All);
  if (!IsTrue(p.Mode().TakeOff)) return;
  RunRows(p, kBrakingRows, Run::All);
  TypeChecks(p);
  if (p.now.GroundSpeed >= 4) RunRows(p, kSteeringRows, Run::First);
  RotationAdvice(p);
}

}  // namespace vantorra
