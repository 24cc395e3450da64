#include "core/launch_application.h"

#include <exception>

#include "core/program_end.h"
#include "core/trap.h"
#include "platform/dialogs.h"
#include "platform/shell.h"

namespace vantorra {

int32_t LaunchApplication(const std::string& target) {
  try {
    return platform::CurrentShell().Open(target);
  } catch (const std::exception&) {
    const RuntimeFault fault = FaultOf(std::current_exception());
    platform::CurrentDialogs().MessageBox(ErrorText(fault.number, fault.description, "LaunchApplication"),
                                          platform::MsgButtons::Ok, platform::MsgIcon::None, "");
    EndProgram();
  }
}

}  // namespace vantorra
