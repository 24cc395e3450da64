#pragma once
// What the harness's log-book windows share: their switches read from one table, message boxes
// answered and recorded, and JSON texts of what a window shows.
#include <functional>
#include <string>
#include <vector>

#include "platform/dialogs.h"

namespace vantorra::harness {

// One switch of a window: a flag, or a switch that takes the next argument as its value.
struct Switch {
  const char* name;
  std::function<void(const std::string& value)> take;
  bool hasValue = true;
};

// Reads the window's switches ("--window NAME" is passed over); false, with a line on stderr
// naming the window, on an unknown or incomplete switch or when `required` is given as "" (no
// switch is required without a requiredName).
bool ReadSwitches(const char* window, const std::vector<std::string>& arguments, const std::vector<Switch>& switches,
                  const char* requiredName, const std::string& required);

// Every box answered OK (Yes where there is no OK, or No with answerNo); the texts kept for the
// dump.
class AnsweringDialogs final : public platform::Dialogs {
 public:
  explicit AnsweringDialogs(bool answerNo = false) : answerNo_(answerNo) {}
  platform::MsgResult MessageBox(const std::string& text, platform::MsgButtons buttons, platform::MsgIcon,
                                 const std::string&) override;
  std::vector<std::string> messages;

 private:
  bool answerNo_;
};

// The program's text as a JSON string.
std::string Json(const std::string& programText);
std::string Json(const std::vector<std::string>& texts);
inline std::string Json(bool value) { return value ? "true" : "false"; }

}  // namespace vantorra::harness
