/*
 * Asks in a yes/no box whether to report an error and, only on Yes, opens the web service's error
 * page with the text form-encoded in its query.
 */
#include "core/error_report.h"

#include "core/launch_application.h"
#include "core/web_address.h"
#include "platform/dialogs.h"

namespace vantorra {

void ReportError(const std::string& errorText) {
  using namespace platform;
  const std::string prompt =
      "An error has occurred. Would you like to report the error to Corvelle?\r\n\r\n" + errorText;
  if (CurrentDialogs().MessageBox(prompt, MsgButtons::YesNo, MsgIcon::Exclamation, "") != MsgResult::Yes) return;
  LaunchApplication(WebServiceUrl() + "error.asp?error=" + FormEncode(errorText));
}

}  // namespace vantorra
