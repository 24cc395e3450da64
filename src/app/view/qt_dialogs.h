#pragma once
#include "platform/dialogs.h"

namespace vantorra::view {

// Message boxes, the file dialogs and the folder picker as Qt dialogs.
class QtDialogs final : public platform::Dialogs {
 public:
  platform::MsgResult MessageBox(const std::string& text, platform::MsgButtons buttons, platform::MsgIcon icon,
                                 const std::string& title) override;
  void ShowFileDialog(platform::FileDialog& dialog) override;
  std::string BrowseForFolder(const std::string& title, const std::string& startFolder) override;
};

}  // namespace vantorra::view
