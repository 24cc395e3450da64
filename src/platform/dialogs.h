#pragma once
// Message boxes, the program's file dialogs and the folder picker go through this one
// interface: the Qt window provides the real one, tests a scripted one that plays a user's
// steps. Texts are Windows-1252.
#include <string>
#include <vector>

namespace vantorra::platform {

enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
enum class MsgIcon { None, Information, Exclamation, Critical, Question };
enum class MsgResult { Ok, Cancel, Yes, No, Retry };

// What a file dialog of the program shows: a list of files, perhaps a name box, and an accept
// and a cancel button.
struct FileDialogView {
  std::string caption;
  std::vector<std::string> files;
  int selected = -1;  // the selected file, -1 for none
  std::string listToolTip;
  bool hasNameBox = false;
  std::string nameLabel;
  std::string name;
  std::string nameToolTip;
  std::string acceptCaption;
  std::string acceptToolTip;
  std::string cancelToolTip;
  bool closed = false;
};

// A file dialog's behaviour: the window shows View() and hands each user action to it; the
// dialog's work (messages, its result) happens inside the action. The window closes once
// View().closed is set.
class FileDialog {
 public:
  virtual ~FileDialog() = default;
  virtual const FileDialogView& View() const = 0;
  virtual void ClickFile(int index) = 0;
  virtual void DoubleClickFile(int index) = 0;
  virtual void TypeName(const std::string& name) = 0;
  virtual void PressAccept() = 0;
  virtual void PressCancel() = 0;
};

class Dialogs {
 public:
  virtual ~Dialogs() = default;
  // An empty title shows the application title.
  virtual MsgResult MessageBox(const std::string& text, MsgButtons buttons, MsgIcon icon,
                               const std::string& title) = 0;
  // Shows the dialog modally until it closes. Without a window system it is cancelled.
  virtual void ShowFileDialog(FileDialog& dialog) { dialog.PressCancel(); }
  // The folder picker, opened on startFolder: the chosen folder, "" when cancelled. Without a
  // window system it is cancelled.
  virtual std::string BrowseForFolder(const std::string& /*title*/, const std::string& /*startFolder*/) { return ""; }
};

// The most cautious answer to a box: No, Cancel or OK.
MsgResult MostCautiousAnswer(MsgButtons buttons);

// A user's choice of text in a file dialog: typed into the name box when it has one, else the
// list entry equal to text selected (no such entry: the dialog is cancelled); then the accept
// button. A dialog still open after that (its message refused the choice) is cancelled.
void PickInFileDialog(FileDialog& dialog, const std::string& text);

// The dialogs in use. Until the program installs its own, boxes are written to stderr and
// answered with their most cautious button (No, Cancel or OK).
Dialogs& CurrentDialogs();
void InstallDialogs(Dialogs* dialogs);

}  // namespace vantorra::platform
