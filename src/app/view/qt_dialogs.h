#pragma once
#include "platform/dialogs.h"

namespace vantorra::view {

// Message boxes, the file dialogs and the folder picker as Qt dialogs.
class QtDialogs final : public platform::Dialogs {
 public:
  platform::MsgResult MessageBox(const std::string& text, platform::MsgButtons buttons, platform::MsgIcon icon,
                                 const std::string& title) override;
  // The box's time-out is a QTimer of its own and the descriptor's watch a QSocketNotifier, both
  // children of the box, so that it closes from its own event loop.
  platform::MsgResult ClosingMessageBox(const std::string& text, platform::MsgButtons buttons, platform::MsgIcon icon,
                                        const std::string& title, const platform::BoxClosing& closing) override;
  void ShowFileDialog(platform::FileDialog& dialog) override;
  std::string BrowseForFolder(const std::string& title, const std::string& startFolder) override;
};

}  // namespace vantorra::view
