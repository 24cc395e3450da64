/*
 * Checks the flap lever against each notch of the aircraft's flap table and the indicated airspeed
 * against that notch's speed. The rows are tried in notch order and the first that holds is the
 * finding. Its index in the table is the notch number, which goes on to the instructor's advice.
 */
#include "monitor/flap_speeds.h"

#include "monitor/check_rows.h"

namespace vantorra {
namespace {

constexpr Long kFlapsUp = 255;
constexpr Long kNotchMargin = 245;

// Notch chooses the lever position that is tested and Speed chooses the FlapSpeeds entry that is
// compared. They differ only for notch 9, which is held to notch 8's speed: OverNotch<9, 8> holds
// once the lever is past notch 9 and the airspeed is above FlapSpeeds[8].
template <int Notch, int Speed = Notch>
bool OverNotch(const PollContext& p) {
  return FlapsPastNotch(p.figures, p.now.FlapsAngle, Notch) && p.now.IndicatedAirspeed > p.figures.FlapSpeeds[Speed];
}

// The rows must stay in notch order 0 to 9, because the finding's row index is used as its notch.
const CheckRow kFlapNotchRows[] = {
    {"notch 0", OverNotch<0>, Perhaps("TooFastForFlaps.wav", 57, 30, 4), &FlightRecord::FlapSpeedExceeded},
    {"notch 1", OverNotch<1>, Perhaps("TooFastForThatFlapsSetting.wav", 57, 30, 4), &FlightRecord::FlapSpeedExceeded},
    {"notch 2", OverNotch<2>, Perhaps("TooFastForThatFlapsSetting.wav", 57, 30, 4), &FlightRecord::FlapSpeedExceeded},
    {"notch 3", OverNotch<3>, Perhaps("TooFastForThatFlapsSetting.wav", 57, 30, 4), &FlightRecord::FlapSpeedExceeded},
    {"notch 4", OverNotch<4>, Perhaps("TooFastForThatFlapsSetting.wav", 57, 30, 4), &FlightRecord::FlapSpeedExceeded},
    {"notch 5", OverNotch<5>, Perhaps("TooFastForThatFlapsSetting.wav", 57, 30, 4), &FlightRecord::FlapSpeedExceeded},
    {"notch 6", OverNotch<6>, Perhaps("TooFastForThatFlapsSetting.wav", 57, 30, 4), &FlightRecord::FlapSpeedExceeded},
    {"notch 7", OverNotch<7>, Perhaps("TooFastForThatFlapsSetting.wav", 57, 30, 4), &FlightRecord::FlapSpeedExceeded},
    {"notch 8", OverNotch<8>, Perhaps("TooFastForThatFlapsSetting.wav", 57, 30, 4), &FlightRecord::FlapSpeedExceeded},
    {"notch 9", OverNotch<9, 8>, Perhaps("TooFastForThatFlapsSetting.wav", 57, 30, 4), &FlightRecord::FlapSpeedExceeded},
};

}  // namespace

bool FlapsPastNotch(const AircraftFigures& figures, Long lever, size_t notch) {
  if (notch == 0) return lever > kFlapsUp;
  // Widened so that adding the margin cannot overflow Long. For example, a position of 4096 needs
  // a lever above 4341.
  return static_cast<long long>(lever) > static_cast<long long>(figures.FlapPositions[notch]) + kNotchMargin;
}

void FlapSpeedLimits(PollContext& p) {
  const CheckRow* finding = RunRows(p, kFlapNotchRows, Run::First);
  // A null finding means no notch is over its speed, and the advice is skipped.
  if (finding) p.instructor.AdviseFlapSpeed(p, static_cast<size_t>(finding - kFlapNotchRows));
}

}  // namespace vantorra
