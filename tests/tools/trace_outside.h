#pragma once
// What monitor-trace shows of the program's outside: each page or file the program opens, each
// message box (line breaks as blanks; then handed to the boxes installed before) and each text
// put on the clipboard is printed as an event (open, box, clipboard). Installed for the object's
// lifetime.
#include <functional>
#include <string>
#include <vector>

#include "form/main_form.h"
#include "platform/clipboard.h"
#include "platform/dialogs.h"
#include "platform/shell.h"

namespace vantorra::tools {

class TraceOutside final : public platform::Shell, public platform::Dialogs, public platform::Clipboard {
 public:
  using PrintEvent = std::function<void(const std::string& kind, const std::string& detail)>;
  explicit TraceOutside(PrintEvent print);
  ~TraceOutside() override;
  TraceOutside(const TraceOutside&) = delete;
  TraceOutside& operator=(const TraceOutside&) = delete;

  int32_t Open(const std::string& target, std::function<void()> refused) override;
  bool StartProgram(const std::string& program, const std::vector<std::string>& arguments,
                    const std::string& workingFolder) override;
  platform::MsgResult MessageBox(const std::string& text, platform::MsgButtons buttons, platform::MsgIcon icon,
                                 const std::string& title) override;
  void Clear() override {}
  void SetText(const std::string& text) override;

 private:
  PrintEvent print_;
  platform::Shell& shell_;
  platform::Dialogs& dialogs_;
};

// Presses the button NAME or NAME(i) of the form; false, with the reason, when there is none.
bool ClickButton(form::MainForm& form, const std::string& name, std::string& error);

}  // namespace vantorra::tools
