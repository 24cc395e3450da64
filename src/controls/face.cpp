/*
 * Lays out a button face in twips and turns it into pixels. The border and focus frames are four
 * segments each, and each segment becomes a one-pixel-wide run. ShadeRows gives one colour per
 * pixel row by mapping each row back to its twip row.
 */
#include "controls/face.h"

#include <cmath>

#include "controls/twips.h"

namespace vantorra::controls {

std::array<Segment, 4> BorderLines(int w, int h) {
  // Every line starts 10 twips in from its corner, so the corners stay open.
  return {{{10, 0, w - 20, 0}, {0, 10, 0, h - 20}, {w - 20, 10, w - 20, h - 20}, {10, h - 20, w - 20, h - 20}}};
}

std::array<Segment, 4> FocusLines(int w, int h) {
  return {{{10, 25, w - 30, 25}, {25, 20, 25, h - 50}, {w - 25, 25, w - 25, h - 50}, {25, h - 25, w - 50, h - 25}}};
}

PixelRun ToPixelRun(const Segment& line) {
  const int x1 = ToPixels(line.x1), y1 = ToPixels(line.y1), x2 = ToPixels(line.x2), y2 = ToPixels(line.y2);
  // Equal y ends mark a row piece; a reversed or zero-length line gives length 0.
  if (y1 == y2) return {x1, y1, std::max(x2 - x1, 0), 1};
  return {x1, y1, 1, std::max(y2 - y1, 0)};
}

std::vector<Rgb> ShadeRows(Scheme scheme, int base, int heightPixels) {
  std::vector<Rgb> rows;
  if (heightPixels <= 0) return rows;
  const double heightTwips = ToTwips(heightPixels);
  // Dividing by the last row makes it reach heightTwips: with 3 pixel rows, row 2 maps to c = 40.
  // A single row shows c = 0 only.
  const double lastRow = heightPixels > 1 ? heightPixels - 1 : 1;
  for (int p = 0; p < heightPixels; ++p) {
    const double y = std::nearbyint(p * heightTwips / lastRow);
    rows.push_back(SchemeColor(scheme, base, y * 40 / heightTwips));
  }
  return rows;
}

}  // namespace vantorra::controls
