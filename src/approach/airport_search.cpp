/*
 * Handles the approach page of frmMain. cmdFindAirport_Click requires the connect button to be
 * enabled. It then either loads the typed airport, or checks the filters and draws a random
 * runway. LoadApproachAirport reads the airport's runways into AirportTable, copies that table to
 * ApproachRunways, and enables the set-up controls only when runways were found. ShowRunwayInfo
 * fills the captions for one table entry. ConnectApproachPage wires the page's clicks to these
 * handlers.
 */
#include "approach/airport_search.h"

#include <string>

#include "approach/approach_runways.h"
#include "approach/random_runway.h"
#include "approach/runway_loader.h"
#include "approach/runway_table.h"
#include "core/numbers.h"
#include "core/text.h"
#include "form/main_form.h"
#include "platform/dialogs.h"

namespace vantorra::approach {
namespace {

using form::frmMain;

// A box with only an OK button, no icon and an empty title, leaving the title to the dialogs.
void Tell(const std::string& text) {
  platform::CurrentDialogs().MessageBox(text, platform::MsgButtons::Ok, platform::MsgIcon::None, "");
}

// The controls of the approach, time and weather set-up, usable once an airport is found.
void EnableApproachControls(bool found) {
  auto& f = frmMain();
  // All these controls are enabled or disabled together; MilesOut(1) is the runway list.
  form::Control* const controls[] = {
      &f.chkStartingPosition, &f.MilesOut(0),         &f.MilesOut(1),         &f.chkApproachStartTime,
      &f.StartTime(0),        &f.StartTime(1),        &f.chkSetSurfaceWind,   &f.SurfaceWindSpeed(1),
      &f.SurfaceWindSpeed(0), &f.chkSurfaceWindGusts, &f.WorseningWeather(0), &f.WorseningWeather(1),
      &f.chkRepeatAfterLanding, &f.chkRelativeSurfaceWindDirection, &f.Frame7(3), &f.chkOffsetApproach,
      &f.rbWindDirection(1),  &f.rbWindDirection(2),  &f.MilesOut(3),         &f.Label5(6),
      &f.SurfaceWindSpeed(3), &f.Label5(7),           &f.Frame7(4),           &f.chkDownwind,
      &f.chkBase,             &f.rbWindDirection(7),  &f.rbWindDirection(8),  &f.MilesOut(4),
      &f.Label5(9)};
  for (auto* control : controls) control->SetEnabled(found);
}

// The runway filters of a random draw that apply to the airport's runways.
bool RunwayFiltersPass(const RunwayEntry& e) {
  const auto& f = frmMain();
  // The length bounds apply only while their check box is on, and a maximum of 0 means no upper
  // bound. For example, with a minimum of 5000 and a maximum of 0, a 6000 ft runway passes and a
  // 4000 ft one fails.
  if (f.chkApproachRunwayLength.Value() == 1) {
    const double maximum = Val(f.Elevation(4).Text());
    if (e.Length < Val(f.Elevation(3).Text()) || (maximum != 0 && e.Length > maximum)) return false;
  }
  if (!SurfacePasses(f.Elevation(5).Text(), e.SurfaceType)) return false;
  // rbILS(1) demands an ILS and rbILS(2) demands none; an ILS field of only spaces counts as none.
  if (f.rbILS(1).Value() && Trim(e.ILS).empty()) return false;
  if (f.rbILS(2).Value() && !Trim(e.ILS).empty()) return false;
  return true;
}

void ListRunways(bool random) {
  auto& list = frmMain().MilesOut(1);
  const auto& table = ApproachRunways().RunwayTable;
  // Walks the whole table in index order. Entries that cannot be listed are skipped, and so are
  // those that fail the filters in a random draw.
  for (int i = 0; i < kRunwayTableSize; ++i) {
    const RunwayEntry& e = table[static_cast<size_t>(i)];
    if (!IsListable(e) || (random && !RunwayFiltersPass(e))) continue;
    list.AddItem(RunwayListItem(e, i));
    // Only the first runway added becomes the list's text and has its details shown; later ones
    // are just added.
    if (list.ListCount() == 1) {
      list.SetText(list.List(0));
      ShowRunwayInfo(i);
    }
  }
}

// Each of the three approach-start options, once checked, unchecks the other two.
void StartOptionClicked(form::CheckBox& clicked) {
  auto& f = frmMain();
  // Unchecking leaves the others alone, so after any click at most one is checked, and all three
  // may end unchecked.
  if (clicked.Value() != 1) return;
  for (form::CheckBox* other : {&f.chkOffsetApproach, &f.chkDownwind, &f.chkBase}) {
    if (other != &clicked) other->SetValue(0);
  }
}

void RelativeWindClicked() {
  auto& f = frmMain();
  const bool relative = f.chkRelativeSurfaceWindDirection.Value() == 1;
  f.FrameRelativeSurfaceWindDirection.SetEnabled(relative);
  // These options follow the relative check box, and the wind speed box the opposite way; turning
  // relative on also blanks that box.
  for (int i : {3, 4, 5, 6, 0}) f.rbWindDirection(i).SetEnabled(relative);
  f.SurfaceWindSpeed(1).SetEnabled(!relative);
  if (relative) f.SurfaceWindSpeed(1).SetText("  ");
}

void RunwayListClicked() {
  const RunwayEntry* e = ChosenRunway();
  if (!e) return;
  // The pointer's distance from the table's start is the entry's index. A null choice leaves the
  // captions as they are.
  ShowRunwayInfo(static_cast<Long>(e - ApproachRunways().RunwayTable.data()));
}

}  // namespace

void cmdFindAirport_Click(Integer index) {
  auto& f = frmMain();
  if (!f.cmdConnect.Enabled()) {
    Tell("Flight Simulator must be running before an airport can be loaded");
    return;
  }
  // Index 0 loads the typed airport and index 1 draws a random runway; any other index does
  // nothing.
  if (index == 0) {
    LoadApproachAirport(false);
  } else if (index == 1) {
    // Before a draw, the elevation bounds are checked first and then the length bounds, and only
    // the first invalid pair is told.
    if (BoundsInvalid(f.chkApproachElevation.Value() == 1, f.Elevation(0).Text(), f.Elevation(1).Text())) {
      Tell("Runway elevation filters are invalid. They must be changed or cleared.");
    } else if (BoundsInvalid(f.chkApproachRunwayLength.Value() == 1, f.Elevation(3).Text(), f.Elevation(4).Text())) {
      Tell("Runway length filters are invalid. They must be changed or cleared.");
    } else {
      PickRandomRunway();
    }
  }
}

void LoadApproachAirport(bool random) {
  auto& f = frmMain();
  // The find button stays disabled until the load ends. Each caption is reset to its Tag, which is
  // the prefix ShowRunwayInfo builds on.
  f.cmdFindAirport(0).SetEnabled(false);
  f.lblStartingPosition(0).SetCaption(f.lblStartingPosition(0).Tag());
  f.chkStartingPosition.SetCaption(f.chkStartingPosition.Tag());
  f.lblStartingPosition(1).SetCaption("");

  f.MilesOut(1).Clear();
  // AirportTable gets its runway count from SetupNonILSData before the read, and after the read
  // the whole table is copied into ApproachRunways.
  AirportTable().RunwayCount = SetupNonILSData();
  const std::string path = GetRunwayDataFile();
  // The typed ident is upper-cased before the search.
  const AirportLoad load = ReadAirportRunways(UCase(f.txtFindAirport.Text()), path);
  // A missing file is told but does not stop the load; what counts as found is the runway count
  // below.
  if (!load.found) Tell("No runway file!");
  ApproachRunways() = AirportTable();
  // The airport's own lines that could not be read: told with the search's outcome.
  const std::string rejected = RejectedLinesText(load.rejected, path);

  const bool found = ApproachRunways().RunwayCount > 0;
  EnableApproachControls(found);
  if (found) f.chkStartingPosition.SetValue(1);
  // This box is enabled only when runways were found and the simulator label reads "FSX"; its text
  // is reset to "100" either way.
  f.MilesOut(2).SetEnabled(found && f.lblSim.Caption() == "FSX");
  f.MilesOut(2).SetText("100");

  if (found) {
    ListRunways(random);
    if (!rejected.empty()) Tell(rejected);
  } else {
    // Any rejected lines follow the not-found message, after a line break.
    Tell("Could not find airport: " + f.txtFindAirport.Text() + (rejected.empty() ? "" : "\r\n" + rejected));
    f.chkStartingPosition.SetValue(0);
  }
  f.cmdFindAirport(0).SetEnabled(true);
}

void ShowRunwayInfo(Long index) {
  // An index outside the table is ignored.
  if (index < 0 || index >= kRunwayTableSize) return;
  auto& f = frmMain();
  const RunwayEntry& e = ApproachRunways().RunwayTable[static_cast<size_t>(index)];
  // Each caption is built from its Tag, so showing another runway replaces the text instead of
  // adding to it.
  f.lblStartingPosition(0).SetCaption(f.lblStartingPosition(0).Tag() + e.Airport + " (" + f.txtFindAirport.Text() +
                                      ") in " + e.City);
  std::string surface = f.chkStartingPosition.Tag() + e.SurfaceType;
  // The ILS is added whenever its field is not empty, without trimming, unlike the filter above.
  if (!e.ILS.empty()) surface += ",  ILS: " + e.ILS;
  f.chkStartingPosition.SetCaption(surface);
  std::string info = "Length: " + std::to_string(e.Length) + "ft.  Width: " + std::to_string(e.Width) + "ft.\r\n" +
                     "Elev: " + std::to_string(e.Altitude) + "ft.  ";
  // When the trimmed ATIS is empty, its label is cleared and the info ends after the elevation.
  const std::string atis = Trim(e.ATISFrequency);
  if (!atis.empty()) {
    info += "ATIS: " + atis;
    f.lblStartingPosition(4).SetCaption("ATIS: " + atis);
  } else {
    f.lblStartingPosition(4).SetCaption("");
  }
  f.lblStartingPosition(1).SetCaption(info);
}

void ConnectApproachPage() {
  auto& f = frmMain();
  // Both find buttons share cmdFindAirport_Click and are told apart by their index.
  f.cmdFindAirport(0).OnClick.Connect([] { cmdFindAirport_Click(0); });
  f.cmdFindAirport(1).OnClick.Connect([] { cmdFindAirport_Click(1); });
  f.MilesOut(1).OnClick.Connect(RunwayListClicked);
  f.chkOffsetApproach.OnClick.Connect([] { StartOptionClicked(frmMain().chkOffsetApproach); });
  f.chkDownwind.OnClick.Connect([] { StartOptionClicked(frmMain().chkDownwind); });
  f.chkBase.OnClick.Connect([] { StartOptionClicked(frmMain().chkBase); });
  f.chkRelativeSurfaceWindDirection.OnClick.Connect(RelativeWindClicked);
}

}  // namespace vantorra::approach
