#include "aircraft/aircraft_data.h"

#include <optional>
#include <string_view>

#include "aircraft/instructor_settings.h"
#include "aircraft/number_text.h"
#include "form/main_form.h"
#include "form/sim_folders.h"
#include "ini/ini_engine.h"
#include "core/checked.h"
#include "core/file_failure_box.h"
#include "core/files.h"
#include "core/globals.h"
#include "core/numbers.h"
#include "core/paths.h"
#include "core/text.h"
#include "core/trap.h"
#include "simlink/poll_image.h"
#include "simlink/snapshot_decode.h"
#include "simlink/snapshot_state.h"

namespace vantorra::aircraft {
namespace {

using form::frmMain;

constexpr Long kAircraftFileOffset = 0x3C00;
constexpr double kGearSpeedCap = 280;

std::string ZeroDegrees() { return "0" + DecimalSeparator + "0"; }

// The value of section/key in the file parsed last, when the key is there.
std::optional<std::string> Entry(std::string_view section, std::string_view key) {
  const IniEntry entry = GetValueFromINI(section, key);
  if (!entry.Found()) return std::nullopt;
  return entry.value;
}

// A value of the program's data files: read by the locale's rules as it stands.
std::optional<double> DataNumber(std::string_view section, std::string_view key) {
  const auto value = Entry(section, key);
  return value ? LocaleNumber(*value) : std::nullopt;
}

// A value of the simulator's file (or a deflection): written with ".", read by the locale.
std::optional<double> PointNumber(std::string_view section, std::string_view key) {
  const auto value = Entry(section, key);
  return value ? LocaleNumber(WithLocaleSeparator(*value)) : std::nullopt;
}

// A yes/no property of the data files: only the exact text "1" says yes.
bool PropertySet(std::string_view key) {
  const auto value = Entry("misc settings", key);
  return value && LocaleNumber(*value) && *value == "1";
}

std::string WholeText(double value) { return CStr(Int(value)); }

// Deflections, and the notch speeds: estimated from the flaps' damaging speed for aircraft.cfg,
// read for the data files.
void ReadFlapNotches(bool cfg) {
  auto& f = frmMain();
  for (int notch = 1; notch <= 9; ++notch) {
    const auto degrees = PointNumber("flaps.0", "flaps-position." + std::to_string(notch));
    f.txtFlapPos(notch - 1).SetText(degrees ? CStr(*degrees) : ZeroDegrees());
    if (cfg && degrees) {
      const auto damaging = Entry("flaps.0", "damaging-speed");
      if (damaging) {
        const std::string text = WithLocaleSeparator(*damaging);
        const auto speed = LocaleNumber(text);
        if (speed && Val(text) > 20) f.txtFlapSpeed(notch - 1).SetText(WholeText(*speed * 0.92));
      }
    }
    if (!cfg) {
      const auto speed = DataNumber("reference speeds", "IASTooFastForFlaps" + std::to_string(notch - 1));
      f.txtFlapSpeed(notch - 1).SetText(speed ? WholeText(*speed) : "0");
    }
  }
}

// Every notch starts at the first notch's speed and falls linearly with the deflection beyond
// the first notch, by the first notch's margin over the clean stall speed per 45 degrees, never
// below the clean stall speed.
void SpreadNotchSpeeds() {
  auto& f = frmMain();
  // Whole knots of 32 bits: an aircraft.cfg with an absurd damaging speed must not end the program.
  const Long first = CLng(Int(Val(f.txtFlapSpeed(0).Text())));
  int last = 0;
  for (int notch = 1; notch <= 9; ++notch) {
    if (Val(f.txtFlapSpeed(notch - 1).Text()) > 0) last = notch;
  }
  const double firstDegrees = Val(f.txtFlapPos(0).Text());
  for (int notch = 1; notch <= last; ++notch) {
    auto& speed = f.txtFlapSpeed(notch - 1);
    if (!(Val(speed.Text()) > 0)) continue;
    const double stall = Val(f.txtIASStallCruise.Text());
    const double degrees = Val(f.txtFlapPos(notch - 1).Text());
    speed.SetText(CStr(first - Int((degrees - firstDegrees) / 45 * (first - stall))));
    if (Val(f.txtIASStallCruise.Text()) > Val(speed.Text())) speed.SetText(f.txtIASStallCruise.Text());
  }
}

void ReadSpeeds(bool cfg) {
  auto& f = frmMain();
  if (const auto stall = DataNumber("reference speeds", "IASStallCruise")) f.txtIASStallCruise.SetText(CStr(*stall));
  if (cfg) {
    if (const auto stall = PointNumber("reference speeds", "flaps_up_stall_speed"))
      f.txtIASStallCruise.SetText(WholeText(*stall));
    SpreadNotchSpeeds();
  }
  if (const auto stall = DataNumber("reference speeds", "IASStallLanding")) f.txtIASStallLanding.SetText(CStr(*stall));
  if (cfg) {
    if (const auto stall = PointNumber("reference speeds", "full_flaps_stall_speed"))
      f.txtIASStallLanding.SetText(WholeText(*stall));
  }
  if (const auto slow = DataNumber("reference speeds", "IASSlowDown")) f.txtIASSlowDown.SetText(CStr(*slow));
}

// Gear-extension speed: 115 % of the whole-knot damaging speed, rounded down, at most 280 kt.
void ReadGear(bool cfg) {
  auto& f = frmMain();
  if (PropertySet("RetractableGear")) f.chkRetractableGear.SetValue(1);
  if (cfg && PointNumber("contact_points", "gear_system_type")) f.chkRetractableGear.SetValue(1);
  f.txtMaxGearExtension.SetText("0");
  if (!f.chkRetractableGear.Checked()) return;
  if (const auto speed = DataNumber("reference speeds", "MaxGearExtension")) f.txtMaxGearExtension.SetText(CStr(*speed));
  if (cfg) {
    if (const auto damaging = PointNumber("flaps.0", "damaging-speed")) {
      const double gear = Int(Int(*damaging) * 1.15);
      f.txtMaxGearExtension.SetText(gear > kGearSpeedCap ? CStr(kGearSpeedCap) : CStr(gear));
    }
  }
}

void ReadProperties(bool cfg) {
  auto& f = frmMain();
  if (PropertySet("MixtureControl")) f.chkMixtureControl.SetValue(1);
  if (PropertySet("Spoilers")) f.chkSpoilers.SetValue(1);
  if (cfg) {
    const auto limit = PointNumber("airplane_geometry", "spoiler_limit");
    if (limit && *limit > 0) f.chkSpoilers.SetValue(1);
  }
  if (PropertySet("FloatPlane")) f.chkFloatPlane.SetValue(1);
  if (PropertySet("FlapsDownDuringTaxi")) f.chkFlapsDownDuringTaxi.SetValue(1);
  // Heavy by the weight of the poll that started monitoring (the aircraft's change comes in it).
  if (cfg && IsTrue(HeavyAircraftFor(CurrentSnapshot().ZeroFuelWeightHigh))) f.chkFlapsDownDuringTaxi.SetValue(1);
}

bool NamesCfg(const std::string& caption) {
  const std::string upper = UCase(Trim(caption));
  return upper.size() >= 3 && upper.compare(upper.size() - 3, 3, "CFG") == 0;
}

}  // namespace

std::string AircraftFolder() { return GetFolder(GetByteBuffer(kAircraftFileOffset - kFsuipcBlockOffset)); }

std::string AircraftDataPath(DataSource source) {
  const std::string folder = AircraftFolder();
  switch (source) {
    case DataSource::Published:
      return ProgramFolder + "Aircraft/" + LastFolder(folder) + ".avr";
    case DataSource::User:
      return ProgramFolder + "Aircraft/" + LastFolder(folder) + ".avu";
    case DataSource::SimulatorCfg:
      break;
  }
  const std::string simulator = form::GetRunningFS();
  if (simulator.empty()) return "";
  // FSX reports the whole path; the older simulators one below their own folder.
  const std::string base = simulator == "FSX" ? "" : form::GetFSFolder();
  return base + folder + "aircraft.cfg";
}

void ResetAircraftTab() {
  Trap("ResetAircraftTab", [] {
    auto& f = frmMain();
    for (auto* box : {&f.chkRetractableGear, &f.chkMixtureControl, &f.chkSpoilers, &f.chkFloatPlane,
                      &f.chkFlapsDownDuringTaxi})
      box->SetValue(0);
    for (int i = 0; i <= 8; ++i) {
      f.txtFlapPos(i).SetText(ZeroDegrees());
      f.txtFlapSpeed(i).SetText("0");
    }
  });
}

bool LoadAircraftData(DataSource source) {
  return Trap("LoadAircraftData", [&] {
    CurrentInstructorSettings().LoadCFGData();
    const std::string path = AircraftDataPath(source);
    if (path.empty() || !FileExists(path)) return false;
    const auto text = ReadFileOrTell(path, "The aircraft's figures were not loaded from it.");
    if (!text) return false;
    auto& f = frmMain();
    f.lblCurrentFSAircraft.SetCaption(path);
    f.lblCurrentFSAircraft.SetTag("");
    ParseINIContent(*text, true);
    ResetAircraftTab();
    const bool cfg = NamesCfg(f.lblCurrentFSAircraft.Caption());
    ReadFlapNotches(cfg);
    ReadSpeeds(cfg);
    ReadGear(cfg);
    ReadProperties(cfg);
    return true;
  });
}

}  // namespace vantorra::aircraft
