#pragma once
// Message boxes (and, later, file and folder pickers) go through this one interface: the Qt
// window provides the real one, tests a scripted one. Texts are Windows-1252.
#include <string>

namespace vantorra::platform {

enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
enum class MsgIcon { None, Information, Exclamation, Critical, Question };
enum class MsgResult { Ok, Cancel, Yes, No, Retry };

class Dialogs {
 public:
  virtual ~Dialogs() = default;
  // An empty title shows the application title.
  virtual MsgResult MessageBox(const std::string& text, MsgButtons buttons, MsgIcon icon,
                               const std::string& title) = 0;
};

// The most cautious answer to a box: No, Cancel or OK.
MsgResult MostCautiousAnswer(MsgButtons buttons);

// The dialogs in use. Until the program installs its own, boxes are written to stderr and
// answered with their most cautious button (No, Cancel or OK).
Dialogs& CurrentDialogs();
void InstallDialogs(Dialogs* dialogs);

}  // namespace vantorra::platform
