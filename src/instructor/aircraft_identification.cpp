/*
 * Recognises the loaded aircraft from the snapshot's title, ATC type, engine data and flight model
 * folder, matching text in any case, and enables or disables the main form's option frames and
 * their check boxes to suit. The 737 test also records its two part results in the shared
 * Identity() object, so Boeing737FlagA and Boeing737FlagB report whichever call tested last.
 * Taxi-phase tests compare this poll with the previous one, and VSpeeds fills take-off speeds from
 * the cruise stall speed.
 */
#include "instructor/aircraft_identification.h"

#include <string>

#include "core/numbers.h"
#include "core/paths.h"
#include "core/text.h"
#include "core/trap.h"
#include "form/main_form.h"
#include "instructor/instructor.h"
#include "monitor/poll_context.h"

namespace vantorra::instructor {
namespace {

// Only the searched text is upper-cased, so callers pass what they look for in capitals.
bool Has(const std::string& text, const char* what) { return UCase(text).find(what) != std::string::npos; }

std::string FlightModelFolder(const SimSnapshot& s) { return LastFolder(GetFolder(s.AirFilePath)); }

// A Cessna: the flight model's folder names the type and the title or ATC type says Cessna.
bool CessnaFrame(const SimSnapshot& s, const char* type) {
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

bool TaxiingAfterFlight(const flight::FlightState& state) {
  // Taxiing in this poll and the previous one, and airborne at some point earlier in the session.
  return IsTrue(state.mode.FlightMode.Taxiing) && IsTrue(state.mode.PreviousFlightMode.Taxiing) &&
         IsTrue(state.session.HasBeenAirborne);
}

void FillSpeed(form::TextBox& box, Long speed) {
  // A speed the box already holds above zero is kept, so only empty or zero boxes get the default.
  if (!(Val(box.Text()) > 0)) box.SetText(std::to_string(speed));
}

}  // namespace

bool InstructorAircraftIdentity::Boeing737Frame(const SimSnapshot& s) {
  // FlagA: "737" in the title, ATC type or flight model folder; FlagB: exactly two jet engines.
  flagA_ = Has(s.AircraftTitle, "737") || Has(s.AtcType, "737") || Has(FlightModelFolder(s), "737");
  flagB_ = s.EngineType == "Jet" && s.EngineCount == 2;
  return flagA_ && flagB_;
}

bool InstructorAircraftIdentity::IsSupportedBoeing737(const SimSnapshot& s) {
  // Testing the frame before the box refreshes both flags even while the monitor box is unticked.
  const bool frame = Boeing737Frame(s);
  return form::frmMain().chkBoeing(0).Checked() && frame;
}

bool InstructorAircraftIdentity::IsSupportedCessna172(const SimSnapshot& s) { return CessnaFrame(s, "172"); }

bool InstructorAircraftIdentity::IsSupportedCessna152(const SimSnapshot& s) {
  const bool frame = CessnaFrame(s, "152");
  return form::frmMain().chkBoeing(6).Checked() && frame;
}

InstructorAircraftIdentity& Identity() {
  static InstructorAircraftIdentity identity;
  return identity;
}

void Instructor::Set737Options(PollContext& p) {
  Trap("Set737Options", [&] {
    EnableFrame({1, {0, 1, 2, 3, 4, 5}}, Identity().Boeing737Frame(p.now));
  });
}

void Instructor::SetC172Options(PollContext& p) {
  Trap("SetC172Options", [&] { EnableFrame({2, {11}}, CessnaFrame(p.now, "172")); });
}

void Instructor::SetC152Options(PollContext& p) {
  Trap("SetC152Options", [&] { EnableFrame({3, {6}}, CessnaFrame(p.now, "152")); });
}

bool Instructor::ShutDownMode(const PollContext& p) {
  return Trap("ShutDownMode", [&] {
    return IsTrue(p.now.ParkingBrake) && IsTrue(p.prev.ParkingBrake) && TaxiingAfterFlight(p.flight);
  });
}

bool Instructor::TaxiingInMode(const PollContext& p) {
  return Trap("TaxiingInMode", [&] { return TaxiingAfterFlight(p.flight); });
}

void Instructor::VSpeeds(PollContext& p) {
  Trap("VSpeeds", [&] {
    auto& f = form::frmMain();
    // For a stall speed of 130: Vr 127, V1 125, V2 134.
    const Long stall = p.figures.IASStallCruise;
    FillSpeed(f.txtVr, stall - 3);
    FillSpeed(f.txtV1, stall - 5);
    FillSpeed(f.txtV2, stall + 4);
  });
}

}  // namespace vantorra::instructor
