#include "instructor/aircraft_identification.h"

#include <string>

#include "core/numbers.h"
#include "core/paths.h"
#include "core/text.h"
#include "core/trap.h"
#include "flight/flight_state.h"
#include "form/aircraft_values.h"
#include "form/main_form.h"
#include "simlink/snapshot_state.h"

namespace vantorra::instructor {
namespace {

bool Has(const std::string& text, const char* what) { return UCase(text).find(what) != std::string::npos; }

std::string FlightModelFolder(const SimSnapshot& s) { return LastFolder(GetFolder(s.AirFilePath)); }

// A Cessna: the flight model's folder names the type and the title or ATC type says Cessna.
bool CessnaFrame(const char* type) {
  const SimSnapshot& s = CurrentSnapshot();
  return Has(FlightModelFolder(s), type) && (Has(s.AircraftTitle, "CESSNA") || Has(s.AtcType, "CESSNA"));
}

struct OptionFrame {
  int frame;
  std::initializer_list<int> boxes;
};

void EnableFrame(const OptionFrame& option, bool enabled) {
  auto& f = form::frmMain();
  f.FrameX(option.frame).SetEnabled(enabled);
  for (int box : option.boxes) f.chkBoeing(box).SetEnabled(enabled);
}

bool TaxiingAfterFlight() {
  const flight::FlightState& state = flight::Flight();
  return IsTrue(state.mode.FlightMode.Taxiing) && IsTrue(state.mode.PreviousFlightMode.Taxiing) &&
         IsTrue(state.session.HasBeenAirborne);
}

void FillSpeed(form::TextBox& box, Long speed) {
  if (!(Val(box.Text()) > 0)) box.SetText(std::to_string(speed));
}

}  // namespace

bool InstructorAircraftIdentity::Boeing737Frame() {
  const SimSnapshot& s = CurrentSnapshot();
  flagA_ = Has(s.AircraftTitle, "737") || Has(s.AtcType, "737") || Has(FlightModelFolder(s), "737");
  flagB_ = s.EngineType == "Jet" && s.EngineCount == 2;
  return flagA_ && flagB_;
}

bool InstructorAircraftIdentity::IsSupportedBoeing737() {
  const bool frame = Boeing737Frame();
  return form::frmMain().chkBoeing(0).Checked() && frame;
}

bool InstructorAircraftIdentity::IsSupportedCessna172() { return CessnaFrame("172"); }

bool InstructorAircraftIdentity::IsSupportedCessna152() {
  const bool frame = CessnaFrame("152");
  return form::frmMain().chkBoeing(6).Checked() && frame;
}

InstructorAircraftIdentity& Identity() {
  static InstructorAircraftIdentity identity;
  return identity;
}

void Set737Options() {
  Trap("Set737Options", [] {
    EnableFrame({1, {0, 1, 2, 3, 4, 5}}, Identity().Boeing737Frame());
  });
}

void SetC172Options() {
  Trap("SetC172Options", [] { EnableFrame({2, {11}}, CessnaFrame("172")); });
}

void SetC152Options() {
  Trap("SetC152Options", [] { EnableFrame({3, {6}}, CessnaFrame("152")); });
}

bool ShutDownMode() {
  return Trap("ShutDownMode", [] {
    return IsTrue(CurrentSnapshot().ParkingBrake) && IsTrue(PreviousSnapshot().ParkingBrake) && TaxiingAfterFlight();
  });
}

bool TaxiingInMode() {
  return Trap("TaxiingInMode", [] { return TaxiingAfterFlight(); });
}

void VSpeeds() {
  Trap("VSpeeds", [] {
    auto& f = form::frmMain();
    const Long stall = CurrentAircraftFigures.IASStallCruise;
    FillSpeed(f.txtVr, stall - 3);
    FillSpeed(f.txtV1, stall - 5);
    FillSpeed(f.txtV2, stall + 4);
  });
}

}  // namespace vantorra::instructor
