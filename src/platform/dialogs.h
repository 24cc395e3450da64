#pragma once
// Message boxes, the program's file dialogs and the folder picker go through this one
// interface: the Qt window provides the real one, tests a scripted one that plays a user's
// steps. Texts are Windows-1252.
//
// Once a stop is requested, the one window that still opens is the stop's own box, the one its
// stop action shows (the settings that could not be saved, say): it is written on stderr too, and
// closes by itself after kStopBoxShownFor, or at once on a second stop signal. Any other box is
// answered as without a window system (on stderr, with its most cautious button), any file
// dialog and the folder picker are cancelled: nothing else holds the end up.
#include <chrono>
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

// How long the stop's own box stays up unanswered.
inline constexpr std::chrono::seconds kStopBoxShownFor{5};

// When a box closes by itself, answered with its most cautious button: once it has been up for
// `after`, or as soon as the descriptor `onReadable` is readable (-1: none), whichever comes first.
struct BoxClosing {
  std::chrono::milliseconds after;
  int onReadable = -1;
};

class Dialogs {
 public:
  virtual ~Dialogs() = default;
  // An empty title shows the application title.
  virtual MsgResult MessageBox(const std::string& text, MsgButtons buttons, MsgIcon icon,
                               const std::string& title) = 0;
  // A box that closes by itself unless it is answered first. Without a window system, or where
  // the box is answered at once anyway, it is an ordinary one.
  virtual MsgResult ClosingMessageBox(const std::string& text, MsgButtons buttons, MsgIcon icon,
                                      const std::string& title, const BoxClosing& /*closing*/) {
    return MessageBox(text, buttons, icon, title);
  }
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

// The dialogs in use: asked for at each use, since they change once a stop is requested (see
// above). Until the program installs its own, boxes are written to stderr and answered with
// their most cautious button (No, Cancel or OK).
Dialogs& CurrentDialogs();
void InstallDialogs(Dialogs* dialogs);

}  // namespace vantorra::platform
