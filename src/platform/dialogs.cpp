/*
 * Picks the dialogs in use and answers boxes when no window can open. ConsoleDialogs writes each
 * box on stderr, answers with the most cautious button, and inherits the base class's cancelled
 * file dialog and empty folder choice. Once a stop is requested, CurrentDialogs hands out
 * DialogsOnceStopped, which passes one box on to the installed dialogs as a self-closing box and
 * answers every other call the way the console does. PickInFileDialog drives a FileDialog through
 * the steps a user would take.
 */
#include "platform/dialogs.h"

#include <algorithm>
#include <cstdio>

#include "platform/installed.h"
#include "platform/stop_signals.h"

namespace vantorra::platform {
namespace {

void WriteOnStderr(const std::string& text) {
  std::fprintf(stderr, "%s\n", text.c_str());
  std::fflush(stderr);
}

class ConsoleDialogs final : public Dialogs {
 public:
  MsgResult MessageBox(const std::string& text, MsgButtons buttons, MsgIcon, const std::string&) override {
    WriteOnStderr(text);
    return MostCautiousAnswer(buttons);
  }
};

Installed<Dialogs, ConsoleDialogs> dialogs;

// The dialogs once a stop is requested: the stop's own box goes to the installed dialogs, closing
// by itself; everything else is answered as without a window system.
class DialogsOnceStopped final : public Dialogs {
 public:
  MsgResult MessageBox(const std::string& text, MsgButtons buttons, MsgIcon icon, const std::string& title) override {
    if (!WindowsMayOpen()) return console_.MessageBox(text, buttons, icon, title);
    WriteOnStderr(text);
    if (StopRepeated()) return MostCautiousAnswer(buttons);
    // Closes by itself after kStopBoxShownFor, or as soon as the descriptor from
    // RepeatedStopDescriptor is readable.
    return dialogs.Current().ClosingMessageBox(text, buttons, icon, title,
                                               {kStopBoxShownFor, RepeatedStopDescriptor()});
  }
  void ShowFileDialog(FileDialog& dialog) override { console_.ShowFileDialog(dialog); }
  std::string BrowseForFolder(const std::string& title, const std::string& startFolder) override {
    return console_.BrowseForFolder(title, startFolder);
  }

 private:
  ConsoleDialogs console_;
};

DialogsOnceStopped dialogsOnceStopped;

}  // namespace

MsgResult MostCautiousAnswer(MsgButtons buttons) {
  switch (buttons) {
    case MsgButtons::YesNo:
    case MsgButtons::YesNoCancel: return MsgResult::No;
    case MsgButtons::OkCancel:
    case MsgButtons::RetryCancel: return MsgResult::Cancel;
    // Ok leaves the switch and reaches the final return, which also covers any value outside the
    // enum.
    case MsgButtons::Ok: break;
  }
  return MsgResult::Ok;
}

void PickInFileDialog(FileDialog& dialog, const std::string& text) {
  if (dialog.View().hasNameBox) {
    dialog.TypeName(text);
  } else {
    const auto& files = dialog.View().files;
    const auto entry = std::find(files.begin(), files.end(), text);
    // No such entry: pressing the button would take whatever was preselected.
    if (entry == files.end()) return dialog.PressCancel();
    // The list position is the found entry's distance from the start, so with files {"a", "b"} and
    // text "b" it clicks index 1.
    dialog.ClickFile(static_cast<int>(entry - files.begin()));
  }
  dialog.PressAccept();
  // The accept's own message can refuse the choice and leave the dialog open, and cancelling then
  // closes it.
  if (!dialog.View().closed) dialog.PressCancel();
}

Dialogs& CurrentDialogs() { return StopRequested() ? dialogsOnceStopped : dialogs.Current(); }
void InstallDialogs(Dialogs* installed) { dialogs.Install(installed); }

}  // namespace vantorra::platform
