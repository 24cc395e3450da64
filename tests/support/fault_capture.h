#pragma once
// Test doubles for the error path: scripted message boxes, a recording shell and a terminator
// that throws ProgramEnded, so a test can assert the exact report a trap builds.
#include <deque>
#include <functional>
#include <optional>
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
  std::optional<platform::BoxClosing> closing;  // when it would close by itself
};

class ScriptedDialogs final : public platform::Dialogs {
 public:
  platform::MsgResult MessageBox(const std::string& text, platform::MsgButtons buttons, platform::MsgIcon icon,
                                 const std::string& title) override;
  platform::MsgResult ClosingMessageBox(const std::string& text, platform::MsgButtons buttons, platform::MsgIcon icon,
                                        const std::string& title, const platform::BoxClosing& closing) override;
  // Plays the next user of fileDialogUsers on the dialog; when none is left, or the dialog is
  // still open afterwards, it is cancelled.
  void ShowFileDialog(platform::FileDialog& dialog) override;
  std::string BrowseForFolder(const std::string& title, const std::string& startFolder) override;

  std::deque<platform::MsgResult> answers;  // taken in order; when empty: Ok or No
  std::vector<ShownBox> shown;
  // What comes about while a message box is up, before it is answered: its own event loop runs
  // the program's timers and queued work.
  std::function<void()> whileABoxIsUp;
  // A user's steps on one file dialog each, taken in order.
  std::deque<std::function<void(platform::FileDialog&)>> fileDialogUsers;
  // What each file dialog showed when it opened.
  std::vector<platform::FileDialogView> fileDialogsShown;
  // The folders the picker returns, in order; when empty: cancelled ("").
  std::deque<std::string> folders;
  struct Browse {
    std::string title;
    std::string startFolder;
  };
  std::vector<Browse> browsed;

 private:
  platform::MsgResult Show(ShownBox box);
};

// A user's choice of text in a file dialog (platform::PickInFileDialog), as a scripted step.
std::function<void(platform::FileDialog&)> Pick(const std::string& text);

class RecordingShell final : public platform::Shell {
 public:
  int32_t Open(const std::string& target, std::function<void()> refused) override;
  bool StartProgram(const std::string& program, const std::vector<std::string>& arguments,
                    const std::string& workingFolder) override;
  int32_t result = platform::kShellOpened;
  std::vector<std::string> opened;
  // What each opening asked to be told when the desktop's opener gives up later; a test plays
  // that moment by calling it.
  std::vector<std::function<void()>> refusals;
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
