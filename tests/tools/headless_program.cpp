/*
 * Runs the program without a window for the test tools. The constructor resolves the program
 * folder and points data at the installed data folder. It then installs dialogs that print each
 * message box and answer it, and creates, installs and wires the main form before calling
 * app::Main. The destructor undoes the installs. SetControl applies a "NAME=VALUE" or
 * "NAME(i)=VALUE" text to a form control according to its kind.
 */
#include "headless_program.h"

#include <cstdio>

#include "app/program_folder.h"
#include "app/startup.h"
#include "core/globals.h"
#include "core/text.h"
#include "platform/dialogs.h"

namespace vantorra::tools {
namespace {

// Prints each message and answers at once: No to yes/no, OK to an OK-only box, Cancel to any other
// buttons. A run therefore never waits for a user.
class PrintingDialogs final : public platform::Dialogs {
 public:
  platform::MsgResult MessageBox(const std::string& text, platform::MsgButtons buttons, platform::MsgIcon,
                                 const std::string&) override {
    std::printf("MessageBox: %s\n", text.c_str());
    switch (buttons) {
      case platform::MsgButtons::YesNo:
        return platform::MsgResult::No;
      case platform::MsgButtons::Ok:
        return platform::MsgResult::Ok;
      default:
        return platform::MsgResult::Cancel;
    }
  }
};

// Succeeds only when all of the text is a whole number. "12x" stops at used=2 and fails, though
// value is already written. Empty text, "x" and out-of-range numbers throw and fail.
bool ParseWhole(const std::string& text, long& value) {
  try {
    size_t used = 0;
    value = std::stol(text, &used);
    return used == text.size();
  } catch (...) {
    return false;
  }
}

}  // namespace

// Holds the dialogs at a fixed address, because they are installed by pointer. They live exactly
// as long as the HeadlessProgram.
struct HeadlessProgram::Parts {
  PrintingDialogs dialogs;
};

// The dialogs and the form are installed before app::Main runs, so any message box and form access
// during startup goes to them.
HeadlessProgram::HeadlessProgram(const std::string& programFolder) : parts_(std::make_unique<Parts>()) {
  ProgramFolder = app::ResolveProgramFolder({"headless", "--program-folder", programFolder});
  app::SetDataFolder(app::InstalledDataFolder());
  platform::InstallDialogs(&parts_->dialogs);
  form_ = std::make_unique<form::MainForm>();
  form::InstallForm(form_.get());
  app::WireMainWindow();
  app::Main();
}

// Unloads the form, then clears both installs, so nothing is left pointing at the objects this
// destructor is about to free.
HeadlessProgram::~HeadlessProgram() {
  form_->Unload();
  form::InstallForm(nullptr);
  platform::InstallDialogs(nullptr);
}

bool SetControl(form::MainForm& form, const std::string& assignment, std::string& error) {
  const size_t equals = assignment.find('=');
  if (equals == std::string::npos) {
    error = "expected NAME=VALUE: " + assignment;
    return false;
  }
  std::string name = assignment.substr(0, equals);
  const std::string value = assignment.substr(equals + 1);
  int index = -1;
  // "Check(3)=1" gives name "Check" and index 3, and index -1 means no index. The parse takes the
  // text between the parentheses, so "A()" or "A(x)" is rejected as a bad index.
  const size_t open = name.find('(');
  if (open != std::string::npos) {
    long i = 0;
    if (name.back() != ')' || !ParseWhole(name.substr(open + 1, name.size() - open - 2), i)) {
      error = "bad index: " + name;
      return false;
    }
    index = static_cast<int>(i);
    name = name.substr(0, open);
  }
  form::Control* control = form.FindControl(name, index);
  if (!control) {
    // The error names the control as written, index included.
    error = "no control " + assignment.substr(0, equals);
    return false;
  }
  long number = 0;
  const bool whole = ParseWhole(value, number);
  // The value's meaning depends on the control's kind. A check box takes 0 to 2, and an option
  // button only 1, which selects it. A list takes an item's exact text, and a text box takes
  // anything. A slider takes a whole number.
  if (auto* box = dynamic_cast<form::CheckBox*>(control)) {
    if (!whole || number < 0 || number > 2) {
      error = "a check box takes 0, 1 or 2";
      return false;
    }
    box->SetValue(static_cast<Integer>(number));
  } else if (auto* option = dynamic_cast<form::OptionButton*>(control)) {
    if (!whole || number != 1) {
      error = "an option button takes 1";
      return false;
    }
    option->SetValue(true);
  } else if (auto* list = dynamic_cast<form::ListControl*>(control)) {
    const auto& items = list->Items();
    // An exact item match selects that item. Otherwise only an editable list takes the value as
    // typed text.
    for (size_t i = 0; i < items.size(); ++i) {
      if (items[i] == value) {
        list->SetListIndex(static_cast<int>(i));
        return true;
      }
    }
    if (!list->Editable()) {
      error = "no item " + value + " in " + name;
      return false;
    }
    list->SetText(value);
  } else if (auto* text = dynamic_cast<form::TextBox*>(control)) {
    text->SetText(value);
  } else if (auto* slider = dynamic_cast<form::Slider*>(control)) {
    if (!whole) {
      error = "a slider takes a number";
      return false;
    }
    slider->SetValue(static_cast<Long>(number));
  } else {
    error = name + " cannot be set";
    return false;
  }
  return true;
}

}  // namespace vantorra::tools
