// The Boeing 737's APU restarted too soon, and a destination runway unfit for it.
#include <string>

#include "core/text.h"
#include "monitor/boeing737_checks.h"
#include "monitor/check_rows.h"

namespace vantorra {
namespace {

bool HardSurface(const std::string& surface) {
  static const std::string kHard = ",ASPHALT,BITUMINUS,CONCRETE,MACADAM,TARMAC,";
  return kHard.find("," + UCase(Trim(surface)) + ",") != std::string::npos;
}

// Each warning repeats on the polls whose count is a multiple of its own number, so the three
// do not come together.
const CheckRow kRunwayRows[] = {
    {"runway too narrow", [](const PollContext& p) { return p.pollCount % 137 == 0 && p.LandingRunway().Width < 148; },
     Perhaps("b737\\FPWarningRunwayWidth.wav", 29, 30, 8)},
    {"runway too short", [](const PollContext& p) { return p.pollCount % 117 == 0 && p.LandingRunway().Length < 6000; },
     Perhaps("b737\\FPWarningRunwayLength.wav", 41, 30, 8)},
    {"runway not hard",
     [](const PollContext& p) { return p.pollCount % 147 == 0 && !HardSurface(p.LandingRunway().SurfaceType); },
     Perhaps("b737\\FPWarningRunwaySurfaceType.wav", 39, 30, 8)},
};

}  // namespace

void ApuRestartTest(PollContext& p) {
  if (!BatteryOn(p) || !IsTrue(p.now.ApuStarter) || IsTrue(p.prev.ApuStarter)) return;
  Currency& lastStart = p.flight.reminders.APUShutdownTime;
  const Currency t = CCur(p.FlightTime());
  if (lastStart != flight::kNotArmed && lastStart + CCur(6) < t && t < lastStart + CCur(60))
    p.sound.PlayPerhaps("b737\\APURestartTooSoon.wav", 39, 15, 4);
  lastStart = t;
}

void DestinationRunwayWarnings(PollContext& p) {
  if (Trim(p.LandingRunway().Name).empty()) return;
  if (!(p.now.RadioAltitude > Ft(2000) || TaxiingThroughout(p))) return;
  RunRows(p, kRunwayRows, Run::All);
}

}  // namespace vantorra
