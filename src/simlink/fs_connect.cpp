/*
 * FSConnect opens the simulator link and sets the main form's status labels and buttons from what
 * the link reports. A failed open shows the result code's text and a red status, disables Connect
 * and shows the help button. On success it shows the simulator name and the link module's version
 * with any build letter, and marks the link open. Monitoring is enabled when that version reaches
 * 3.22 or the marker file exists. Even then, a simulator that form::GetRunningFS does not
 * recognise replaces the status with a not-supported message.
 */
#include "simlink/fs_connect.h"

#include <array>

#include "form/main_form.h"
#include "form/sim_folders.h"
#include "core/checked.h"
#include "core/files.h"
#include "core/globals.h"
#include "core/numbers.h"
#include "core/trap.h"
#include "core/numbers.h"
#include "simlink/sim_link.h"

namespace vantorra {

// The position of each text is the link's result code, so the entries must stay in the same order
// as the simlink codes.
const std::vector<std::string> SimLinkErrorText = {
    "Okay",
    "Attempt to Open when already Open",
    "Cannot link to FSUIPC or WideClient",
    "Failed to Register common message with Windows",
    "Failed to create Atom for mapping filename",
    "Failed to create a file mapping object",
    "Failed to open a view to the file map",
    "Incorrect version of FSUIPC, or not FSUIPC",
    "Sim is not version requested",
    "Call cannot execute, link not Open",
    "Call cannot execute: no requests accumulated",
    "IPC timed out all retries",
    "IPC sendmessage failed all retries",
    "IPC request contains bad data",
    "Maybe running on WideClient, but FS not running on Server, or wrong FSUIPC",
    "Read or Write request cannot be added, memory for Process is full",
};
// Code 0 is "Any"; SimulatorName gives kUnknownSimulatorName for a negative code or one past the
// end.
const std::vector<std::string> SimulatorNames = {
    "Any", "FS98", "FS2K", "CFS2", "CFS1", "FLY", "FS2002", "FS2004", "FSX",
};

namespace {


// Colours as 0x00BBGGRR.
constexpr Long kRed = 0x0000C0;
constexpr Long kGrey = 0x808080;
constexpr Long kButtonText = form::kDefaultColor;

constexpr double kMinimumVersionShown = 3.22;

bool MarkerFilePresent() { return FileExists(ProgramFolder + "/" + kNoVersionCheckFile); }

// "3.220": the four highest nibbles of the version word, the first one before the separator.
std::string VersionDigits(Long versionWord) {
  std::string text;
  for (Long bits : {28, 24, 20, 16}) {
    const Long nibble = Shift(versionWord, bits, 0) & 0xF;
    text += static_cast<char>('0' + nibble);
    if (bits == 28) text += DecimalSeparator;
  }
  return text;
}

// Greys the status and hides and disables Connect; when called after the success branch, its text
// replaces the "Monitoring" status.
void ShowNotSupported(form::MainForm& form, const std::string& status) {
  form.lblStatus.SetForeColor(kGrey);
  form.lblStatus.SetCaption(status);
  form.cmdConnect.SetVisible(false);
  form.cmdConnect.SetEnabled(false);
}

}  // namespace

std::string SimulatorName(Long code) {
  if (code >= 0 && code < static_cast<Long>(SimulatorNames.size())) return SimulatorNames[static_cast<size_t>(code)];
  return kUnknownSimulatorName;
}

// The leading spaces keep the tag apart from the status text it is appended to.
std::string ProductVersionTag() {
  return "       [" + ProductTitle + " v" + std::to_string(kProgramMajor) + "." + std::to_string(kProgramMinor) + "." +
         std::to_string(kProgramRevision) + "]";
}

void FSConnect() {
  Trap("FSConnect", [&] {
    Long result = simlink::Okay;
    const bool opened = OpenSimLink(0, result);
    form::MainForm& form = form::frmMain();

    if (!opened) {
      form.lblFSUIPCStatus.SetCaption("Can't Connect - " + At(SimLinkErrorText, result));
      LinkState().Open = False;
      form.lblStatus.SetForeColor(kRed);
      form.lblStatus.SetCaption("Status: No Flight Simulator Found" + ProductVersionTag());
      form.cmdConnect.SetEnabled(false);
      form.cmdSimHelp.SetVisible(true);
      return;
    }

    const SimLinkState& link = LinkState();
    const std::string simulator = SimulatorName(link.SimulatorVersion);
    form.lblSim.SetCaption(simulator);
    form.MilesOut(3).SetText("AUTO");
    form.MilesOut(4).SetText("AUTO");

    std::string version = VersionDigits(link.FsuipcVersion);
    // A text the number parser rejects gives 0, so only the marker file can then pass the
    // minimum-version check.
    const double versionNumber = IsNumeric(version) ? CDbl(version) : 0.0;
    // Example: 0x32200001 shows "3.220a"; a low byte above 159 would pass 0xFF and adds no letter.
    if ((link.FsuipcVersion & 0xFFFF) != 0) {
      // The build letter: 1 gives "a", 2 gives "b".
      const int letter = 'a' + (link.FsuipcVersion & 0xFF) - 1;
      if (letter <= 0xFF) version += static_cast<char>(letter);
    }
    form.lblVer.SetCaption(version);
    // The link is marked open even when the version or simulator is rejected below; those paths
    // only hide and disable Connect.
    LinkState().Open = True;

    if (MarkerFilePresent() || versionNumber >= kMinimumVersionShown) {
      form.lblStatus.SetForeColor(kButtonText);
      form.lblStatus.SetCaption("Status: Monitoring " + simulator + ProductVersionTag());
      form.cmdConnect.SetEnabled(true);
      form.cmdSimHelp.SetVisible(false);
    } else {
      ShowNotSupported(form, "Status: FSUIPC must be at least v3.22");
    }

    if (!form::GetRunningFS().empty()) return;  // FS2002, FS2004 or FSX, as just shown in lblSim
    ShowNotSupported(form, "Status: This version of Flight Simulator is not supported");
  });
}

}  // namespace vantorra
