/*
 * Handles the flight-plan frame's buttons and runway list. A plan file, either picked in the load
 * dialog or reported by the simulator snapshot, goes through OpenPlanFile, which reads it into
 * FlightPlan() and then lets PresentFlightPlan fill the waypoint box, the summary and the
 * destination's runway list. The summary is also kept in lblFlightPlanInfo's tag, so each runway
 * choice rebuilds the caption from it. Clicks reach these handlers only after
 * ConnectFlightPlanFrame has run.
 */
#include "approach/plan_frame.h"

#include "approach/airport_information.h"
#include "approach/flight_plan.h"
#include "approach/plan_files.h"
#include "approach/plan_texts.h"
#include "approach/runway_loader.h"
#include "approach/runway_table.h"
#include "core/files.h"
#include "core/launch_application.h"
#include "core/paths.h"
#include "core/text.h"
#include "form/file_dialogs.h"
#include "form/main_form.h"
#include "form/main_globals.h"
#include "form/sim_folders.h"
#include "platform/dialogs.h"
#include "simlink/snapshot_state.h"

namespace vantorra::approach {
namespace {

using form::frmMain;

void Say(const std::string& text) {
  // An OK box with no icon and an empty title.
  platform::CurrentDialogs().MessageBox(text, platform::MsgButtons::Ok, platform::MsgIcon::None, "");
}

// This also hides label 2, which NonILSRunway_Click shows for a runway that has a note.
void HideRunwayChoice() {
  auto& f = frmMain();
  f.NonILSRunway.Clear();
  f.NonILSRunway.SetVisible(false);
  for (int i = 0; i < 3; ++i) f.lblNonILSRunway(i).SetVisible(false);
}

void OfferRunwayDataGenerator() {
  auto& f = frmMain();
  const std::string sim = f.lblSim.Caption();
  f.FrameRunwayData.SetVisible(true);
  f.cmdGenerateRunwayData.SetCaption("Generate runway data for " + sim + " & quit AVDR");
  f.cmdGenerateRunwayData.SetToolTipText("Click here to generate runway data for " + sim +
                                         " and quit Aviandra. You can then restart Aviandra with runway data.");
}

}  // namespace

void cmdLoadFlightPlan_Click() {
  auto& f = frmMain();
  // Each of the three checks ends the click with a box. DialogArgument and a cleared
  // DialogFileName are set before the dialog opens, and a name still empty afterwards ends the
  // click without reading.
  if (!FolderExists(f.txtFlightPlanFolder.Text())) return Say("The flight plan folder does not exist!");
  const std::string sim = form::GetRunningFS();
  if (sim.empty()) return Say("Please load Flight Simulator before attempting to load a flight plan.");
  if (form::GetFSFolder().empty())
    return Say("Please go to the Settings Page and specify a valid folder for\r\n" + sim +
               "You may need to disconnect from Aviandra first.");
  DialogFileName.clear();
  DialogArgument = "FLIGHT PLAN";
  form::ShowLoadDialog();
  if (DialogFileName.empty()) return;
  OpenPlanFile(DialogFileName);
}

void LoadFSXFlightPlan(const std::string& source) {
  const bool button = UCase(source) == "BUTTON";
  // Without FSX, or without a plan path in the snapshot, only a button click gets a box; the
  // monitor's call returns silently.
  if (Trim(frmMain().lblSim.Caption()) != "FSX") {
    if (button) Say("Please load Flight Simulator X before attempting to read FSX's flight plan.");
    return;
  }
  DialogFileName.clear();
  DialogArgument = "FLIGHT PLAN";
  DialogFileName = Trim(CurrentSnapshot().FlightPlanPath);
  if (DialogFileName.empty()) {
    if (button)
      Say("Please load a flight plan into FSX and then press CONNECT in AVDR \r\n"
          "before attempting to read FSX's flight plan.");
    return;
  }
  OpenPlanFile(DialogFileName);
}

void OpenPlanFile(const std::string& path) {
  auto& label = frmMain().lblFlightPlan;
  // The label takes the path before the read, so it names the file even when no waypoint is read.
  label.SetTag(path);
  label.SetCaption(PlanFileCaption(path));
  if (!ProcessFlightPlan(path, FlightPlan())) return;
  PresentFlightPlan();
}

void PresentFlightPlan() {
  auto& f = frmMain();
  auto& plan = FlightPlan();
  const std::string waypoints = WaypointListText(plan);
  ComputePlanDistances(plan);
  const std::string summary = PlanSummary(plan);
  f.lblFlightPlanInfo.SetCaption(summary);
  f.lblFlightPlanInfo.SetTag(summary);
  HideRunwayChoice();
  // The landing runway is unset before the list is rebuilt and is set again only when the
  // destination has at least one named runway.
  plan.LandingRunway.IsSet = False;
  auto& table = AirportTable();
  table.RunwayCount = SetupNonILSData();

  f.FrameRunwayData.SetVisible(false);
  // When the destination's runways cannot be loaded, the frame offers to generate runway data; the
  // list is then filled from whatever the table holds.
  if (!LoadAirportRunways(plan.DestinationIdent, GetRunwayDataFile())) OfferRunwayDataGenerator();
  for (const auto& entry : table.RunwayTable) {
    const std::string name = Trim(entry.Name);
    if (!name.empty()) f.NonILSRunway.AddItem(name);
  }
  if (f.NonILSRunway.ListCount() > 0) {
    f.NonILSRunway.SetVisible(true);
    f.lblNonILSRunway(0).SetVisible(true);
    f.lblNonILSRunway(1).SetVisible(true);
    plan.LandingRunway.IsSet = True;
    // The last waypoint is read here, so WaypointCount must be at least 1, as it is after a
    // successful ProcessFlightPlan.
    plan.LandingRunway.DestinationAltitude = plan.Waypoints[plan.WaypointCount - 1].Altitude;
    f.NonILSRunway.SetListIndex(0);
  }
  f.lblWaypoints.SetVisible(true);
  f.txtWaypoints.SetVisible(true);
  f.txtWaypoints.SetText(waypoints);
}

void NonILSRunway_Click() {
  auto& f = frmMain();
  f.lblNonILSRunway(2).SetVisible(false);
  const std::string name = f.NonILSRunway.Text();
  auto& landing = FlightPlan().LandingRunway;
  // Each entry with the chosen name is copied in turn, so with duplicate names the last one stays.
  for (const auto& entry : AirportTable().RunwayTable) {
    if (entry.Name != name) continue;
    // The whole entry, so that nothing of an earlier landing runway stays; whether a runway is
    // set and the destination's altitude are the plan's.
    const Boolean isSet = landing.IsSet;
    const Long destinationAltitude = landing.DestinationAltitude;
    landing = entry;
    landing.IsSet = isSet;
    landing.DestinationAltitude = destinationAltitude;
    f.lblNonILSRunway(2).SetVisible(entry.NoteVisible != 0);
    ShowLandingRunwayInfo();
  }
}

void ShowLandingRunwayInfo() {
  auto& info = frmMain().lblFlightPlanInfo;
  // The tag holds only the summary, so repeated calls replace the runway part instead of stacking
  // it.
  info.SetCaption(info.Tag() + LandingRunwayPart(FlightPlan().LandingRunway));
}

void cmdClearFlightPlan_Click() {
  auto& f = frmMain();
  ClearFlightPlan();
  // The tags are cleared too, so a later ShowLandingRunwayInfo starts from an empty summary.
  for (auto* label : {&f.lblFlightPlan, &f.lblFlightPlanInfo}) {
    label->SetCaption("");
    label->SetTag("");
  }
  HideRunwayChoice();
  f.lblWaypoints.SetVisible(false);
  f.txtWaypoints.SetText("");
  f.txtWaypoints.SetVisible(false);
}

void cmdRealAirportData_Click() {
  const std::string ident = Trim(FlightPlan().DestinationIdent);
  // Without a destination no page is opened.
  if (ident.empty()) return;
  LaunchApplication(AirportInformationAddress(ident));
}

void cmdBrowseForFlightPlanFolder_Click() {
  auto& box = frmMain().txtFlightPlanFolder;
  const std::string folder =
      form::BrowseForFolder("Select the folder that contains Flight Simulator flight plans", box.Text());
  // An empty answer, such as a cancelled browse, keeps the old folder.
  if (!folder.empty()) box.SetText(TidyFolder(folder));
}

void ConnectFlightPlanFrame() {
  auto& f = frmMain();
  f.cmdLoadFlightPlan.OnClick.Connect(cmdLoadFlightPlan_Click);
  // "Button" matches the upper-cased "BUTTON" that LoadFSXFlightPlan tests for, so this click gets
  // its boxes.
  f.cmdLoadPlanFromFSX.OnClick.Connect([] { LoadFSXFlightPlan("Button"); });
  f.NonILSRunway.OnClick.Connect(NonILSRunway_Click);
  f.cmdClearFlightPlan.OnClick.Connect(cmdClearFlightPlan_Click);
  f.cmdRealAirportData.OnClick.Connect(cmdRealAirportData_Click);
  f.cmdBrowseForFlightPlanFolder.OnClick.Connect(cmdBrowseForFlightPlanFolder_Click);
}

}  // namespace vantorra::approach
