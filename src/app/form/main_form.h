#pragma once
// The main window's controls, each by its own name (and index for control groups). Other
// subsystems read and write them directly: they are the program's settings store. Design values
// (captions, list entries, defaults) come from one table in main_form_layout.cpp.
#include "app/form/control.h"

namespace vantorra::form {

class MainForm {
 public:
  MainForm();
  MainForm(const MainForm&) = delete;
  MainForm& operator=(const MainForm&) = delete;

  // Simulator link and status page.
  Button cmdConnect{"cmdConnect"};
  Button cmdSimHelp{"cmdSimHelp"};
  Label lblSim{"lblSim"};
  Label lblVer{"lblVer"};
  Label lblFSUIPCStatus{"lblFSUIPCStatus"};
  Label lblStatus{"lblStatus"};
  Label lblClock{"lblClock"};
  Label lblCurrentAircraft{"lblCurrentAircraft"};

  // Approach set-up (pre-flight page).
  ControlArray<ListControl> MilesOut{"MilesOut"};
  CheckBox chkStartingPosition{"chkStartingPosition"};
  Frame FrameInitialPosition{"FrameInitialPosition"};

  // Options.
  CheckBox chkSpoilers{"chkSpoilers"};
  CheckBox chkSpokenTips{"chkSpokenTips"};

  // Scenario.
  Label lblCurrentPilotFile{"lblCurrentPilotFile"};
};

// The form in use: the program creates one at start, each test its own.
MainForm& frmMain();
void InstallForm(MainForm* form);
bool FormInstalled();

}  // namespace vantorra::form
