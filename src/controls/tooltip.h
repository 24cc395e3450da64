#pragma once
// The one tooltip the main window shares among its web-style buttons: a frame with a text label
// and a border line, shown by the window's timer 800 ms after a button prepared it. The window
// implements the seam over its own controls and installs it on the buttons; coordinates are
// the main window's twips.
#include <string>

namespace vantorra::controls {

struct TwipRect {
  int left = 0, top = 0, width = 0, height = 0;
  bool operator==(const TwipRect&) const = default;
};

class SharedToolTip {
 public:
  virtual ~SharedToolTip() = default;
  // Puts the text into the label, which sizes itself to it.
  virtual void SetText(const std::string& text) = 0;
  // The label's size, twips.
  virtual int TextWidth() const = 0;
  virtual int TextHeight() const = 0;
  // Places the frame and sizes its border.
  virtual void Place(const TwipRect& frame) = 0;
  // Starts the delay after which the window shows the frame.
  virtual void StartTimer() = 0;
  // Hides the frame and stops the delay.
  virtual void Hide() = 0;
};

// What a button tells the tooltip about itself: its text, its container's Tag and its place in
// the main window (twips).
struct ToolTipSource {
  std::string text;
  std::string tag;
  int left = 0, top = 0, width = 0;
};

// " " and the text, each "|" a line break (CR LF).
std::string ToolTipCaption(const std::string& text);

// The frame: the label plus 60 twips each way (halves to even), its lower edge 20 twips above
// the button, left edges aligned, or right edges when the Tag is not empty.
TwipRect PlaceToolTip(const ToolTipSource& source, double textWidth, double textHeight);

// The hover: prepares the tooltip and starts its delay; an empty text leaves it as it is.
void PrepareToolTip(SharedToolTip& tip, const ToolTipSource& source);

}  // namespace vantorra::controls
