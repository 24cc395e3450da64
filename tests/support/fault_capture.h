#pragma once
// Test doubles for the error path: scripted message boxes, a recording shell and a terminator
// that throws ProgramEnded, so a test can assert the exact report a trap builds.
#include <deque>
#include <string>
#include <vector>

#include "core/program_end.h"
#include "platform/dialogs.h"
#include "platform/shell.h"

namespace vantorra::testsupport {

struct ShownBox {
  std::string text;
  platform::MsgButtons buttons;
  platform::MsgIcon icon;
  std::string title;
};

class ScriptedDialogs final : public platform::Dialogs {
 public:
  platform::MsgResult MessageBox(const std::string& text, platform::MsgButtons buttons, platform::MsgIcon icon,
                                 const std::string& title) override;
  std::deque<platform::MsgResult> answers;  // taken in order; when empty: Ok or No
  std::vector<ShownBox> shown;
};

class RecordingShell final : public platform::Shell {
 public:
  int32_t Open(const std::string& target) override;
  bool StartProgram(const std::string& program, const std::vector<std::string>& arguments,
                    const std::string& workingFolder) override;
  int32_t result = platform::kShellOpened;
  std::vector<std::string> opened;
  struct Started {
    std::string program;
    std::vector<std::string> arguments;
    std::string folder;
  };
  std::vector<Started> started;
};

class ThrowingTerminator final : public Terminator {
 public:
  [[noreturn]] void EndProgram() override;
  int ended = 0;
};

// Installs all three for the lifetime of a test.
class FaultCapture {
 public:
  FaultCapture();
  ~FaultCapture();
  ScriptedDialogs dialogs;
  RecordingShell shell;
  ThrowingTerminator terminator;
};

}  // namespace vantorra::testsupport
