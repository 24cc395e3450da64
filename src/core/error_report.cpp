#include "core/error_report.h"

#include <cstdlib>

#include "core/globals.h"
#include "core/trap.h"
#include "platform/dialogs.h"
#include "platform/shell.h"

namespace vantorra {

namespace {
constexpr const char* kDefaultWebServiceUrl = "http://www.corvelle.com/vantorra/";
}

std::string WebServiceUrl() {
  const char* overridden = std::getenv("VANTORRA_WEB_URL");
  std::string url = overridden && *overridden ? overridden : kDefaultWebServiceUrl;
  if (url.back() != '/') url += '/';
  return url;
}

std::string FormEncode(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : text) {
    if (c == ' ') {
      out += '+';
    } else if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
               c == '.' || c == '~') {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

void ReportError(const std::string& errorText) {
  using namespace platform;
  const std::string prompt =
      "An error has occurred. Would you like to report the error to Corvelle?\r\n\r\n" + errorText;
  if (CurrentDialogs().MessageBox(prompt, MsgButtons::YesNo, MsgIcon::Exclamation, "") != MsgResult::Yes) return;
  LaunchApplication(WebServiceUrl() + "error.asp?error=" + FormEncode(errorText));
}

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
