#include "form/pilot_options.h"

#include "form/main_form.h"
#include "core/paths.h"
#include "core/trap.h"

namespace vantorra::form {

std::string GetPilotFile(std::string_view extension) {
  return Trap("GetPilotFile",
              [&] { return RemoveFileExtension(frmMain().lblCurrentPilotFile.Tag()) + std::string(extension); });
}

bool WantSpokenTips() { return frmMain().chkSpokenTips.Checked(); }

}  // namespace vantorra::form
