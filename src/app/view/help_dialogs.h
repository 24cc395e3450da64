#pragma once
// The modal help windows of the main window: the tip of the day, the help shown when no
// simulator is found, and the approach types.
#include "app/tips_page.h"

namespace vantorra::view {

class QtHelpWindows : public app::HelpWindows {
 public:
  void ShowTipOfTheDay() override;
  void ShowSimHelp() override;
  void ShowApproachDiagrams() override;
};

}  // namespace vantorra::view
