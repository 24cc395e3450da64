/*
 * Turns the aircraft page's speed and flap boxes into CurrentAircraftFigures, and shows or hides
 * the performance-data line from those figures. SetupAircraftValues reads only the boxes, so it
 * must run after a load has filled the page. ShowPerformanceData reads only the figures it leaves,
 * so it belongs after it.
 */
#include "aircraft/aircraft_values.h"

#include "aircraft/number_text.h"
#include "form/aircraft_values.h"
#include "form/main_form.h"
#include "core/checked.h"
#include "core/numbers.h"
#include "core/text.h"
#include "core/trap.h"
#include "simlink/aircraft_state.h"

namespace vantorra::aircraft {
namespace {

using form::frmMain;

// The page's design text for a speed nobody has filled in.
constexpr double kPlaceholderSpeed = 88888;

// A box at or above the placeholder reads as 0, meaning no limit. For example, "88888" gives 0 and
// "120" gives 120.
Long Speed(const form::TextBox& box) {
  const double knots = CDbl(box.Text());
  return knots >= kPlaceholderSpeed ? 0 : CLng(knots);
}

// An "X" tag means no data load has succeeded yet. Each successful LoadAndSelect clears the tag to
// "".
bool NoDataLoaded() { return frmMain().lblCurrentFSAircraft.Tag() == "X"; }

}  // namespace

void SetupAircraftValues() {
  Trap("SetupAircraftValues", [] {
    auto& f = frmMain();
    AircraftFigures& a = CurrentAircraftFigures;
    a.IASStallCruise = Speed(f.txtIASStallCruise);
    a.IASStallLanding = Speed(f.txtIASStallLanding);
    const bool landingKnown = a.IASStallLanding > 0;
    // The three derived speeds exist only when the landing stall speed does. A landing stall of 60
    // gives approach 70, too-fast-to-land 80 and maximum touchdown 75.
    a.ApproachSpeed = landingKnown ? CheckedAdd<Long>(a.IASStallLanding, 10) : 0;
    a.TooFastToLandSpeed = landingKnown ? CheckedAdd<Long>(a.IASStallLanding, 20) : 0;
    a.MaxGearExtension = Speed(f.txtMaxGearExtension);
    a.MaxTouchdownSpeed = landingKnown ? CheckedAdd<Long>(a.IASStallLanding, 15) : 0;

    const bool positionsKnown = !NoDataLoaded();
    Long previousPosition = 0;
    Long previousSpeed = 0;
    for (int notch = 1; notch <= 9; ++notch) {
      Long position = 0;
      // Degrees become deflection × 256 + 10, so "2.5" gives 650. "0" gives 10, which is treated
      // as unset below. Before any data has loaded, every position is 0.
      if (positionsKnown) position = CLng(CDbl(WithLocaleSeparator(f.txtFlapPos(notch - 1).Text())) * 256 + 10);
      if (position <= 10) {
        position = previousPosition;
      } else {
        previousPosition = position;
      }
      // FlapPositions is filled at indexes 1 to 9, while FlapSpeeds is filled at 0 to 8.
      a.FlapPositions[notch] = position;

      Long speed = Speed(f.txtFlapSpeed(notch - 1));
      // A notch with no speed repeats the last one given. Leading notches that have nothing before
      // them stay 0.
      if (speed <= 0) {
        speed = previousSpeed;
      } else {
        previousSpeed = speed;
      }
      a.FlapSpeeds[notch - 1] = speed;
    }
    a.FullFlapsValue = FullFlapsFSUIPCValue(a.FlapPositions);
  });
}

void ShowPerformanceData(const std::string& title) {
  const AircraftFigures& a = CurrentAircraftFigures;
  // The line appears only when both stall speeds are unknown.
  const bool unknown = a.IASStallCruise <= 0 && a.IASStallLanding <= 0;
  auto& line = frmMain().lblPerformanceData;
  line.SetCaption(unknown ? "No performance data for " + Trim(title) + ": speed checks are off" : "");
  line.SetVisible(unknown);
}

}  // namespace vantorra::aircraft
