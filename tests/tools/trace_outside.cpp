/*
 * TraceOutside installs itself as the shell, the dialogs and the clipboard, after keeping the
 * shell and dialogs that were installed before. Open and SetText only print an event. MessageBox
 * prints and then asks the earlier dialogs for the answer. StartProgram goes straight to the
 * earlier shell. ClickButton turns NAME or NAME(i) into a lookup on the form and presses the
 * button it finds.
 */
#include "trace_outside.h"

#include <cstdlib>

namespace vantorra::tools {
namespace {

// Each line break (CR LF, CR or LF) as one blank.
std::string OneLine(const std::string& text) {
  std::string line;
  for (size_t i = 0; i < text.size(); ++i) {
    // A CR directly followed by LF is skipped over, so the pair gives one blank: "a\r\nb\rc"
    // becomes "a b c".
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    line += text[i] == '\r' || text[i] == '\n' ? ' ' : text[i];
  }
  return line;
}

}  // namespace

// shell_ and dialogs_ are bound before the Install calls, so they refer to the earlier
// implementations and not to this object.
TraceOutside::TraceOutside(PrintEvent print)
    : print_(std::move(print)), shell_(platform::CurrentShell()), dialogs_(platform::CurrentDialogs()) {
  platform::InstallShell(this);
  platform::InstallDialogs(this);
  platform::InstallClipboard(this);
}

// No earlier clipboard is kept, so the clipboard is left empty while the shell and dialogs go back
// to what they were.
TraceOutside::~TraceOutside() {
  platform::InstallClipboard(nullptr);
  platform::InstallDialogs(&dialogs_);
  platform::InstallShell(&shell_);
}

// Nothing is opened and the refused callback is never called; the caller is always told the target
// was opened.
int32_t TraceOutside::Open(const std::string& target, std::function<void()> /*refused*/) {
  print_("open", target);
  return platform::kShellOpened;
}

bool TraceOutside::StartProgram(const std::string& program, const std::vector<std::string>& arguments,
                                const std::string& workingFolder) {
  return shell_.StartProgram(program, arguments, workingFolder);
}

platform::MsgResult TraceOutside::MessageBox(const std::string& text, platform::MsgButtons buttons,
                                             platform::MsgIcon icon, const std::string& title) {
  print_("box", OneLine(text));
  return dialogs_.MessageBox(text, buttons, icon, title);
}

void TraceOutside::SetText(const std::string& text) { print_("clipboard", OneLine(text)); }

bool ClickButton(form::MainForm& form, const std::string& name, std::string& error) {
  std::string base = name;
  int index = -1;
  const size_t open = name.find('(');
  // For "cmdX(2)", digits is "2" and index is 2. For "cmdX()" or "cmdX(2a)", the check below
  // fails. A name without parentheses passes index -1.
  if (open != std::string::npos && name.back() == ')') {
    char* end = nullptr;
    const std::string digits = name.substr(open + 1, name.size() - open - 2);
    index = static_cast<int>(std::strtol(digits.c_str(), &end, 10));
    if (digits.empty() || *end != '\0') {
      error = "bad index: " + name;
      return false;
    }
    base = name.substr(0, open);
  }
  // A control that exists but is not a Button gives the same "no button" error as a missing one.
  auto* button = dynamic_cast<form::Button*>(form.FindControl(base, index));
  if (!button) {
    error = "no button " + name;
    return false;
  }
  button->Click();
  return true;
}

}  // namespace vantorra::tools
