#pragma once
// The tip-of-the-day window without its widgets: the tips of tips.txt, the one shown, the
// "Next Tip" button's state and the "Show at Startup" box. The approach-types window runs the
// same load against hidden copies of these controls.
#include <string>
#include <vector>

#include "core/types.h"

namespace vantorra::app {

// The tips of a file's text: one per line, at any line end; a final line end gives a last,
// empty tip; an empty text gives none.
std::vector<std::string> SplitTips(const std::string& text);

class TipOfTheDay {
 public:
  // The window's Load: the box from the stored setting (which stores it again), the tips of
  // ProgramFolder's tips.txt, a random first tip.
  void Load();
  // False, after a box, when the file is missing or cannot be read.
  bool LoadTips(const std::string& path);
  void AdvanceTip();
  void DisplayCurrentTip();
  // The user's click on "Show at Startup".
  void SetShowAtStartup(bool checked);

  const std::vector<std::string>& Tips() const { return tips_; }
  Long CurrentTip() const { return currentTip_; }
  const std::string& TipLabel() const { return tipLabel_; }
  bool NextTipEnabled() const { return nextTipEnabled_; }
  bool ShowAtStartup() const { return showAtStartup_; }

 private:
  std::vector<std::string> tips_;
  Long currentTip_ = 0;
  std::string tipLabel_;
  bool nextTipEnabled_ = true;
  bool showAtStartup_ = false;
};

}  // namespace vantorra::app
