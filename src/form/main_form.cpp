/*
 * Builds the main form in a fixed order: group members are registered while the registry is still
 * building, then EndBuilding, then the design table is applied by name and index. frmMain hands
 * out the installed form, which is not owned here, and fires OnLoad once on first use after a
 * handler is connected. Unload fires OnUnload once.
 */
#include "form/main_form.h"

#include <initializer_list>

#include "core/runtime_fault.h"

namespace vantorra::form {
namespace {

MainForm* installed = nullptr;

template <class T, class... Args>
void AddMembers(ControlArray<T>& array, std::initializer_list<int> indexes, Args&... args) {
  // Any extra arguments, such as an OptionGroup, are passed to Add for each index.
  for (int index : indexes) array.Add(index, args...);
}

}  // namespace

MainForm::MainForm() {
  // Must come before EndBuilding, and ApplyLayout must come after it. Otherwise a layout row for
  // an unregistered group member throws fault 340.
  BuildGroups();
  registry_.EndBuilding();
  ApplyLayout();
}

void MainForm::BuildGroups() {
  AddMembers(ButtonBar, {0, 1, 2, 3, 4, 5, 6, 7, 8});
  AddMembers(SoundTimer, {0, 1});
  AddMembers(WaveEx, {0, 1});
  AddMembers(cmdCheckLists, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
  AddMembers(lblInstructor, {0});
  AddMembers(lblStartingPosition, {0, 1, 4});
  AddMembers(cmdFindAirport, {0, 1});
  AddMembers(MilesOut, {0, 1, 2, 3, 4});
  AddMembers(Elevation, {0, 1, 2, 3, 4, 5});
  AddMembers(SurfaceWindSpeed, {0, 1, 2, 3});
  // rbILS spans three option groups, each given to Add with its own indexes.
  AddMembers(rbILS, {0, 1, 2}, RunwayTypeGroup);
  AddMembers(rbILS, {3, 5}, AltitudeReferenceGroup);
  AddMembers(rbILS, {4}, SpareILSGroup);
  AddMembers(rbWindDirection, {1, 2}, OffsetSideGroup);
  AddMembers(rbWindDirection, {7, 8}, TrafficSideGroup);
  AddMembers(rbWindDirection, {0, 3, 4, 5, 6}, RelativeWindGroup);
  AddMembers(StartTime, {0, 1});
  AddMembers(WorseningWeather, {0, 1});
  AddMembers(Frame7, {3, 4});
  AddMembers(Label5, {6, 7, 9});
  AddMembers(cmdViewFlightRoute, {0, 1});
  AddMembers(EndFlightWhen, {0, 1, 2}, EndFlightWhenGroup);
  AddMembers(lblNonILSRunway, {0, 1, 2});
  AddMembers(lblFlapSettings, {0, 1, 2, 3, 4, 5, 6, 7, 8});
  AddMembers(txtFlapPos, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
  AddMembers(txtFlapSpeed, {0, 1, 2, 3, 4, 5, 6, 7, 8});
  AddMembers(MonitorLights, {0, 1, 2, 3, 4});
  AddMembers(chkBoeing, {0, 1, 2, 3, 4, 5, 6, 11});
  AddMembers(FrameX, {1, 2, 3});
  AddMembers(ScoreLabel, {0, 1, 2});
  AddMembers(Label8, {0, 1, 2, 3, 4, 5, 6});
}

void MainForm::Unload() {
  if (unloaded_) return;
  // Set before firing, so an OnUnload handler that calls Unload again returns at once.
  unloaded_ = true;
  OnUnload.Fire();
}

MainForm& frmMain() {
  if (!installed) throw RuntimeFault(91, "Object variable or With block variable not set");
  // With no handler connected, loaded_ stays false, so a handler connected later still runs.
  // Setting loaded_ before Fire keeps a handler that calls frmMain from firing the load a second
  // time.
  if (!installed->loaded_ && !installed->OnLoad.empty()) {
    installed->loaded_ = true;
    installed->OnLoad.Fire();
  }
  return *installed;
}

// Stores the pointer only. The caller keeps ownership, and a null pointer makes frmMain throw
// fault 91.
void InstallForm(MainForm* form) { installed = form; }
bool FormInstalled() { return installed != nullptr; }

}  // namespace vantorra::form
