#include "form/pilot_options.h"

#include "form/main_form.h"
#include "core/globals.h"
#include "core/paths.h"
#include "core/trap.h"

namespace vantorra::form {

std::string DefaultPilotFile(std::string_view extension) {
  return ProgramFolder + "Scenarios/" + std::string(kDefaultPilot) + std::string(extension);
}

std::string GetPilotFile(std::string_view extension) {
  return Trap("GetPilotFile", [&] {
    const std::string scenario = frmMain().lblCurrentPilotFile.Tag();
    // Without a scenario the flights still belong to someone: the default pilot.
    if (scenario.empty()) return DefaultPilotFile(extension);
    // Only the file name loses its extension: a "." in a folder name ("~/.local") stays.
    const std::string folder = GetFolder(scenario);
    return folder + RemoveFileExtension(scenario.substr(folder.size())) + std::string(extension);
  });
}

std::string PilotName() {
  const auto& f = frmMain();
  return f.lblCurrentPilotFile.Tag().empty() ? std::string(kDefaultPilot) : f.txtPilotName.Text();
}

bool WantSpokenTips() { return frmMain().chkSpokenTips.Checked(); }

}  // namespace vantorra::form
