#pragma once
// What the harness's log-book windows share: message boxes answered and recorded, and JSON
// texts of what a window shows.
#include <string>
#include <vector>

#include "platform/dialogs.h"

namespace vantorra::harness {

// Every box answered OK (Yes where there is no OK); the texts kept for the dump.
class AnsweringDialogs final : public platform::Dialogs {
 public:
  platform::MsgResult MessageBox(const std::string& text, platform::MsgButtons buttons, platform::MsgIcon,
                                 const std::string&) override;
  std::vector<std::string> messages;
};

// The program's text as a JSON string.
std::string Json(const std::string& programText);
std::string Json(const std::vector<std::string>& texts);
inline std::string Json(bool value) { return value ? "true" : "false"; }

}  // namespace vantorra::harness
