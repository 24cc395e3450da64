/*
 * Splits tips.txt into one tip per line and keeps them in TipOfTheDay with a 1-based current
 * index, where 0 means no tip chosen yet. Load syncs the startup box with the stored setting and
 * loads the tips; AdvanceTip and DisplayCurrentTip step through them and copy the chosen one into
 * the label.
 */
#include "app/tip_of_the_day.h"

#include <cmath>

#include "app/tips_page.h"
#include "core/file_failure_box.h"
#include "core/files.h"
#include "core/globals.h"
#include "core/random.h"
#include "platform/dialogs.h"

namespace vantorra::app {

std::vector<std::string> SplitTips(const std::string& text) {
  std::vector<std::string> tips;
  if (text.empty()) return tips;
  std::string tip;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r' || c == '\n') {
      tips.push_back(tip);
      tip.clear();
      // A CR followed by LF counts as one line end, so "a\r\nb\n" gives "a", "b" and a final empty
      // tip.
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      tip += c;
    }
  }
  tips.push_back(tip);
  return tips;
}

void TipOfTheDay::Load() {
  SetShowAtStartup(GetShowTipsAtStartup());
  if (!LoadTips(ProgramFolder + "tips.txt")) {
    tipLabel_ = std::string("That the ") + "tips.txt" + " file was not found. ";
    nextTipEnabled_ = false;
  }
}

bool TipOfTheDay::LoadTips(const std::string& path) {
  if (!FileExists(path)) {
    platform::CurrentDialogs().MessageBox("The daily tips file cannot be found!", platform::MsgButtons::Ok,
                                          platform::MsgIcon::Critical, ProductTitle);
    return false;
  }
  const auto text = ReadFileOrTell(path, "The tips were not loaded.");
  if (!text) return false;
  for (auto& tip : SplitTips(*text)) tips_.push_back(std::move(tip));
  // With Rnd in [0, 1) this gives 1 to the tip count; e.g. 4 tips and Rnd 0.6 give floor(3.4) = 3.
  currentTip_ = static_cast<Long>(std::floor(Rnd() * static_cast<double>(tips_.size()) + 1));
  DisplayCurrentTip();
  return true;
}

void TipOfTheDay::DisplayCurrentTip() {
  if (!tips_.empty()) tipLabel_ = tips_[currentTip_ - 1];
}

void TipOfTheDay::AdvanceTip() {
  currentTip_ += 1;
  // Wraps from the last tip back to 1; e.g. with 3 tips, tip 3 advances to tip 1.
  if (currentTip_ > static_cast<Long>(tips_.size())) currentTip_ = 1;
  DisplayCurrentTip();
}

void TipOfTheDay::SetShowAtStartup(bool checked) {
  showAtStartup_ = checked;
  SetShowTipsAtStartup(checked);
}

}  // namespace vantorra::app
