#include "platform/dialogs.h"

#include <algorithm>
#include <cstdio>

#include "platform/installed.h"

namespace vantorra::platform {
namespace {

class ConsoleDialogs final : public Dialogs {
 public:
  MsgResult MessageBox(const std::string& text, MsgButtons buttons, MsgIcon, const std::string&) override {
    std::fprintf(stderr, "%s\n", text.c_str());
    return MostCautiousAnswer(buttons);
  }
};

Installed<Dialogs, ConsoleDialogs> dialogs;

}  // namespace

MsgResult MostCautiousAnswer(MsgButtons buttons) {
  switch (buttons) {
    case MsgButtons::YesNo:
    case MsgButtons::YesNoCancel: return MsgResult::No;
    case MsgButtons::OkCancel:
    case MsgButtons::RetryCancel: return MsgResult::Cancel;
    case MsgButtons::Ok: break;
  }
  return MsgResult::Ok;
}

void PickInFileDialog(FileDialog& dialog, const std::string& text) {
  if (dialog.View().hasNameBox) {
    dialog.TypeName(text);
  } else {
    const auto& files = dialog.View().files;
    const auto entry = std::find(files.begin(), files.end(), text);
    // No such entry: pressing the button would take whatever was preselected.
    if (entry == files.end()) return dialog.PressCancel();
    dialog.ClickFile(static_cast<int>(entry - files.begin()));
  }
  dialog.PressAccept();
  if (!dialog.View().closed) dialog.PressCancel();
}

Dialogs& CurrentDialogs() { return dialogs.Current(); }
void InstallDialogs(Dialogs* installed) { dialogs.Install(installed); }

}  // namespace vantorra::platform
