/*
 * Builds the shared tooltip's caption and frame from what a hovered button reports, then hands
 * both to the window's tooltip and starts its delay.
 */
#include "controls/tooltip.h"

#include <cmath>

namespace vantorra::controls {

std::string ToolTipCaption(const std::string& text) {
  std::string caption = " ";
  for (char c : text) {
    if (c == '|')
      caption += "\r\n";
    else
      caption += c;
  }
  return caption;
}

// A 1000 x 200 twip label gives a 1060 x 260 frame whose top sits 280 twips above the button's
// top.
TwipRect PlaceToolTip(const ToolTipSource& source, double textWidth, double textHeight) {
  TwipRect frame;
  frame.width = static_cast<int>(std::nearbyint(textWidth + 60));
  frame.height = static_cast<int>(std::nearbyint(textHeight + 60));
  frame.top = source.top - (frame.height + 20);
  frame.left = source.tag.empty() ? source.left : source.left + source.width - frame.width;
  return frame;
}

void PrepareToolTip(SharedToolTip& tip, const ToolTipSource& source) {
  if (source.text.empty()) return;
  // The text goes in first because the label sizes itself to it; only then are its width and
  // height read to place the frame.
  tip.SetText(ToolTipCaption(source.text));
  tip.Place(PlaceToolTip(source, tip.TextWidth(), tip.TextHeight()));
  tip.StartTimer();
}

}  // namespace vantorra::controls
