#pragma once
#include "platform/dialogs.h"

namespace vantorra::view {

// Message boxes as Qt dialogs.
class QtDialogs final : public platform::Dialogs {
 public:
  platform::MsgResult MessageBox(const std::string& text, platform::MsgButtons buttons, platform::MsgIcon icon,
                                 const std::string& title) override;
};

}  // namespace vantorra::view
