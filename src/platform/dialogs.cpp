#include "platform/dialogs.h"

#include <cstdio>

namespace vantorra::platform {
namespace {

class ConsoleDialogs final : public Dialogs {
 public:
  MsgResult MessageBox(const std::string& text, MsgButtons buttons, MsgIcon, const std::string&) override {
    std::fprintf(stderr, "%s\n", text.c_str());
    switch (buttons) {
      case MsgButtons::YesNo:
      case MsgButtons::YesNoCancel: return MsgResult::No;
      case MsgButtons::OkCancel:
      case MsgButtons::RetryCancel: return MsgResult::Cancel;
      case MsgButtons::Ok: break;
    }
    return MsgResult::Ok;
  }
};

ConsoleDialogs console;
Dialogs* installed = nullptr;

}  // namespace

Dialogs& CurrentDialogs() { return installed ? *installed : console; }
void InstallDialogs(Dialogs* dialogs) { installed = dialogs; }

}  // namespace vantorra::platform
