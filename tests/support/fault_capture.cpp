/*
 * Stands in for the dialogs, the shell and the terminator. Message boxes record what they show and
 * answer from a script. File dialogs and the folder picker play queued user steps. The shell
 * records what it is asked to open or start, and the terminator counts each end and throws.
 * FaultCapture installs all three when built and removes them when destroyed.
 */
#include "support/fault_capture.h"

namespace vantorra::testsupport {

platform::MsgResult ScriptedDialogs::MessageBox(const std::string& text, platform::MsgButtons buttons,
                                                platform::MsgIcon icon, const std::string& title) {
  return Show({text, buttons, icon, title, std::nullopt});
}

platform::MsgResult ScriptedDialogs::ClosingMessageBox(const std::string& text, platform::MsgButtons buttons,
                                                       platform::MsgIcon icon, const std::string& title,
                                                       const platform::BoxClosing& closing) {
  return Show({text, buttons, icon, title, closing});
}

platform::MsgResult ScriptedDialogs::Show(ShownBox box) {
  // The button set is read before the box is moved into shown, because box must not be used after
  // the move.
  const platform::MsgButtons buttons = box.buttons;
  shown.push_back(std::move(box));
  // The hook runs after the box is recorded, so it can already see the box in shown.
  if (whileABoxIsUp) whileABoxIsUp();
  if (!answers.empty()) {
    const auto answer = answers.front();
    answers.pop_front();
    return answer;
  }
  // With no scripted answer left, YesNo and YesNoCancel boxes get No and every other box gets Ok.
  return buttons == platform::MsgButtons::YesNo || buttons == platform::MsgButtons::YesNoCancel
             ? platform::MsgResult::No
             : platform::MsgResult::Ok;
}

void ScriptedDialogs::ShowFileDialog(platform::FileDialog& dialog) {
  fileDialogsShown.push_back(dialog.View());
  if (!fileDialogUsers.empty()) {
    const auto user = std::move(fileDialogUsers.front());
    fileDialogUsers.pop_front();
    user(dialog);
  }
  // A dialog left open by its user's steps, or one with no step queued, is cancelled, so it never
  // stays open.
  if (!dialog.View().closed) dialog.PressCancel();
}

std::string ScriptedDialogs::BrowseForFolder(const std::string& title, const std::string& startFolder) {
  browsed.push_back({title, startFolder});
  // An empty queue answers as a cancelled picker, with the empty path.
  if (folders.empty()) return "";
  const std::string folder = folders.front();
  folders.pop_front();
  return folder;
}

std::function<void(platform::FileDialog&)> Pick(const std::string& text) {
  return [text](platform::FileDialog& dialog) { platform::PickInFileDialog(dialog, text); };
}

int32_t RecordingShell::Open(const std::string& target, std::function<void()> refused) {
  opened.push_back(target);
  if (refused) refusals.push_back(std::move(refused));
  return result;
}

bool RecordingShell::StartProgram(const std::string& program, const std::vector<std::string>& arguments,
                                  const std::string& workingFolder) {
  started.push_back({program, arguments, workingFolder});
  // A result above 32 counts as started, so setting result covers both Open and StartProgram.
  return result > 32;
}

void ThrowingTerminator::EndProgram() {
  ++ended;
  // The throw unwinds the caller the way ending the program would, and a test catches ProgramEnded
  // to continue.
  throw ProgramEnded{};
}

FaultCapture::FaultCapture() {
  platform::InstallDialogs(&dialogs);
  platform::InstallShell(&shell);
  InstallTerminator(&terminator);
}

FaultCapture::~FaultCapture() {
  // Passing null uninstalls each double before its member is destroyed.
  platform::InstallDialogs(nullptr);
  platform::InstallShell(nullptr);
  InstallTerminator(nullptr);
}

}  // namespace vantorra::testsupport
