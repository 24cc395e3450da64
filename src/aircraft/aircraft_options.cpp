#include "aircraft/aircraft_options.h"

#include <vector>

#include "aircraft/aircraft_dat.h"
#include "aircraft/aircraft_data.h"
#include "aircraft/aircraft_values.h"
#include "aircraft/instructor_settings.h"
#include "form/main_form.h"
#include "core/display_messages.h"
#include "core/file_failure_box.h"
#include "core/text.h"
#include "core/trap.h"

namespace vantorra::aircraft {
namespace {

using form::frmMain;

constexpr Integer kNormalVolume = 2;
constexpr Integer kLoudestVolume = 4;
constexpr Integer kSilent = -999;

struct OptionBox {
  form::CheckBox* box;
  std::string prefix;
};

// The option boxes in the order AircraftChanged sets them.
std::vector<OptionBox> OptionBoxes() {
  auto& f = frmMain();
  std::vector<OptionBox> boxes = {{&f.chkWantnoGPWS, "InstructorGPWS-"}, {&f.MonitorEngines, "MonitorEngines-"}};
  for (int n = 0; n <= 4; ++n) boxes.push_back({&f.MonitorLights(n), "MonitorLights" + std::to_string(n) + "-"});
  for (int n : {0, 1, 2, 3, 4, 5, 11, 6}) boxes.push_back({&f.chkBoeing(n), "chkOption" + std::to_string(n) + "-"});
  return boxes;
}

// Each load that succeeds puts its file on the page and selects its option; a later one
// overwrites what an earlier one set.
bool LoadAndSelect(DataSource source, form::OptionButton& option) {
  if (!LoadAircraftData(source)) return false;
  frmMain().lblCurrentFSAircraft.SetTag("");
  option.SetValue(true);
  return true;
}

void LoadStoredSource(Integer stored) {
  auto& f = frmMain();
  bool loaded = false;
  if (stored == static_cast<Integer>(DataSource::User)) loaded = LoadAndSelect(DataSource::User, f.optUserData);
  if (stored == static_cast<Integer>(DataSource::Published) || !loaded)
    loaded = LoadAndSelect(DataSource::Published, f.optAviandraData) || loaded;
  if (stored == static_cast<Integer>(DataSource::SimulatorCfg) || !loaded)
    LoadAndSelect(DataSource::SimulatorCfg, f.optFSData);
}

}  // namespace

void StoreForShownTitle(const std::string& prefix, Integer value) {
  const std::string& title = frmMain().lblCurrentAircraft.Caption();
  const std::string shown = Trim(title);
  if (shown.empty() || shown == "N/A") return;
  SaveAircraftSelection(prefix + title, value);
}

void AircraftChanged() {
  Trap("AircraftChanged", [] {
    const HeldAircraftDat held;
    // Aircraft.dat and aircraft.cfg are read and stored several times over: a file that fails
    // is named once for the change.
    const OneBoxPerFailure oneBoxPerFile;
    auto& f = frmMain();
    f.FrameAircraft.SetTag("X");
    const std::string title = f.lblCurrentAircraft.Caption();

    Integer volume = StoredWholeNumber(kVolumeKeyPrefix + title);
    if (volume < 0 || volume > kLoudestVolume) volume = kNormalVolume;
    f.InstructorVolume.SetListIndex(volume);
    for (const auto& option : OptionBoxes()) option.box->SetChecked(StoredWholeNumber(option.prefix + title) == 1);

    LoadStoredSource(StoredWholeNumber(title));
    SetupAircraftValues();
    ShowPerformanceData(title);
    DisplayFSMessage("Aircraft changed! Using ", 3);
    f.FrameAircraft.SetTag("");
    // The stored volume's Click has just made the instructor audible again; a pilot who reads
    // captions with the sound switched off keeps the silence.
    if (f.chkCaptions.Checked() && f.chkDisableSound.Checked()) CurrentInstructorSettings().SetInstructorVolume(kSilent);
  });
}

void ConnectAircraftHandlers() {
  auto& f = frmMain();
  f.AircraftChanged.Set(AircraftChanged);
  for (const auto& option : OptionBoxes()) {
    form::CheckBox* box = option.box;
    box->OnClick.Connect([box, prefix = option.prefix] { StoreForShownTitle(prefix, box->Checked() ? 1 : 0); });
  }
}

}  // namespace vantorra::aircraft
