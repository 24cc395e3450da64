#pragma once
// The geometry of a drawn button face: the shaded rows, the frame line with its open corners
// and the focus frame. Lines are given in twips as the layout has them and turned into pixel
// runs here; a line covers its start pixel and stops before its end pixel.
#include <array>
#include <vector>

#include "controls/colors.h"

namespace vantorra::controls {

struct Segment {
  int x1, y1, x2, y2;  // twips; horizontal or vertical
};

// A run of pixels: a row piece (height 1) or a column piece (width 1).
struct PixelRun {
  int x, y, width, height;
  bool operator==(const PixelRun&) const = default;
};

std::array<Segment, 4> BorderLines(int widthTwips, int heightTwips);
std::array<Segment, 4> FocusLines(int widthTwips, int heightTwips);
PixelRun ToPixelRun(const Segment& line);

// The colour of every pixel row of a face heightPixels tall. The twip rows 0 .. height run from
// c = 0 to c = 40; the first and the last pixel row show the first and the last twip row, so the
// whole shade shows on any height.
std::vector<Rgb> ShadeRows(Scheme scheme, int base, int heightPixels);

// The level the grey scheme starts from.
constexpr int BaseLevel(bool enabled) { return enabled ? 255 : 245; }

}  // namespace vantorra::controls
