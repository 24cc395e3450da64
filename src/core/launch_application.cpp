/*
 * Opens targets through the platform shell. Open turns a shell exception into an error box and
 * ends the program. LaunchApplication passes no refusal callback. LaunchApplicationOrTell shows a
 * box naming the target in two cases: when the shell returns 32 or less, and when the shell later
 * calls the refusal callback.
 */
#include "core/launch_application.h"

#include <exception>

#include "core/program_end.h"
#include "core/text.h"
#include "core/trap.h"
#include "platform/dialogs.h"
#include "platform/shell.h"

namespace vantorra {
namespace {

// EndProgram never returns, so the catch branch needs no return value.
int32_t Open(const std::string& target, std::function<void()> refused) {
  try {
    return platform::CurrentShell().Open(target, std::move(refused));
  } catch (const std::exception&) {
    // The fault's number and description come from the caught exception, and the box names
    // LaunchApplication as the failing routine.
    const RuntimeFault fault = FaultOf(std::current_exception());
    platform::CurrentDialogs().MessageBox(ErrorText(fault.number, fault.description, "LaunchApplication"),
                                          platform::MsgButtons::Ok, platform::MsgIcon::None, "");
    EndProgram();
  }
}

// The target stands on a line of its own, to be copied from the box.
std::string NotOpenedText(const std::string& target) {
  // Case-insensitive scheme check that picks the browser wording.
  const bool page = EqualsNoCase(Left(target, 7), "http://") || EqualsNoCase(Left(target, 8), "https://");
  return std::string(page ? "The desktop could not open this page in a browser:"
                          : "The desktop could not open this file:") +
         "\r\n\r\n" + target + "\r\n\r\n" + (page ? "Please open it in a browser by hand." : "Please open it by hand.");
}

void TellNotOpened(const std::string& target) {
  platform::CurrentDialogs().MessageBox(NotOpenedText(target), platform::MsgButtons::Ok,
                                        platform::MsgIcon::Exclamation, "");
}

}  // namespace

int32_t LaunchApplication(const std::string& target) { return Open(target, {}); }

void LaunchApplicationOrTell(const std::string& target) {
  // The lambda holds its own copy of target, so a late refusal can still name it. An immediate
  // failure (code 32 or less) shows the same box at once.
  if (Open(target, [target] { TellNotOpened(target); }) <= 32) TellNotOpened(target);
}

}  // namespace vantorra
