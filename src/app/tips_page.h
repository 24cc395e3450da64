#pragma once
// The info page's help centre: the tips buttons with their four how-to texts, the manual, the
// forum and social links (a box names what the desktop cannot open) and the tip and
// approach-types windows; and the per-user "Show Tips at Startup" setting.
#include <string>

#include "core/types.h"

namespace vantorra::app {

// The windows the tips buttons and the link status open, all modal; the Qt window installs
// its own, the default opens none.
class HelpWindows {
 public:
  virtual ~HelpWindows() = default;
  virtual void ShowTipOfTheDay() {}
  virtual void ShowSimHelp() {}
  virtual void ShowApproachDiagrams() {}
};
HelpWindows& Help();
// nullptr restores the default.
void InstallHelpWindows(HelpWindows* windows);

// Tip text 0..3 with ProductTitle in place and line breaks as CR LF.
std::string TipText(int index);
void HighlightTipButton(Integer index);
void cmdCheckLists_Click(Integer index);

bool GetShowTipsAtStartup();
void SetShowTipsAtStartup(bool show);

constexpr const char* kManualFile = "VantorraPROManual.pdf";
std::string ForumAddress();
std::string SocialPostAddress();

void ConnectTipHandlers();

}  // namespace vantorra::app
