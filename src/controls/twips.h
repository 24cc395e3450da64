#pragma once
// The buttons keep their geometry in twips (1/1440 inch), as the window's layout does; the
// screen has 15 twips to the pixel on both axes. Every conversion goes through here.
#include <cmath>

namespace vantorra::controls {

constexpr int kTwipsPerPixel = 15;

constexpr int ToTwips(int pixels) { return pixels * kTwipsPerPixel; }

// The pixel a twip coordinate falls on: the nearest one, halves to even.
inline int ToPixels(double twips) { return static_cast<int>(std::nearbyint(twips / kTwipsPerPixel)); }

}  // namespace vantorra::controls
