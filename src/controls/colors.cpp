/*
 * Turns raw colours into red, green and blue for painting. A value with the top bit set is looked
 * up in a fixed palette; any other is split into its bytes, red lowest. The back colour picks one
 * of five shading schemes, and each scheme gives a row colour from c.
 */
#include "controls/colors.h"

#include <cmath>

namespace vantorra::controls {
namespace {

struct SystemColor {
  RawColor raw;
  Rgb rgb;
};

// The desktop palette the buttons paint with.
constexpr SystemColor kPalette[] = {
    {0x80000005, {255, 255, 255}},            // window
    {0x80000008, {0, 0, 0}},                  // window text
    {syscolor::ActiveBorder, {180, 180, 180}},
    {syscolor::InactiveBorder, {244, 247, 252}},
    {syscolor::AppWorkspace, {171, 171, 171}},
    {syscolor::Highlight, {0, 120, 215}},
    {syscolor::ButtonFace, {240, 240, 240}},
    {syscolor::GrayText, {128, 128, 128}},
    {syscolor::ButtonText, {0, 0, 0}},
};

// nearbyint uses the current rounding mode, which is round-half-to-even by default.
int Level(double value) { return static_cast<int>(std::nearbyint(value)); }

}  // namespace

Rgb Resolve(RawColor color) {
  if (color & 0x80000000u) {
    for (const auto& entry : kPalette)
      if (entry.raw == color) return entry.rgb;
    // A system colour missing from the palette paints black.
    return {0, 0, 0};
  }
  // For example, 0x00D77800 gives red 0x00, green 0x78 and blue 0xD7, which is (0, 120, 215).
  return {static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF), static_cast<int>((color >> 16) & 0xFF)};
}

Scheme SchemeOf(RawColor backColor) {
  switch (backColor) {
    case syscolor::ActiveBorder: return Scheme::Red;
    case syscolor::InactiveBorder: return Scheme::Blue;
    case syscolor::AppWorkspace: return Scheme::Workspace;
    case syscolor::Highlight: return Scheme::Green;
    default: return Scheme::Grey;
  }
}

Rgb SchemeColor(Scheme scheme, int base, double c) {
  switch (scheme) {
    // At c = 40 the Red scheme gives (225, 80, 80).
    case Scheme::Red: return {225, Level(120 - c), Level(120 - c)};
    case Scheme::Blue: return {Level(190 - c), Level(210 - c), 255};
    case Scheme::Workspace: return {Level(235 - c), Level(235 - c), Level(235 - c)};
    // Green runs from (150, 235, 0) at c = 0 to (190, 235, 60) at c = 40.
    case Scheme::Green: return {Level(c + 150), 235, Level(c * 1.5)};
    case Scheme::Grey: break;
  }
  // Grey at base 255 runs from 255 at c = 0 down to 215 at c = 40.
  return {Level(base - c), Level(base - c), Level(base - c)};
}

Rgb BorderColor(bool enabled) { return enabled ? Rgb{0, 60, 116} : Resolve(syscolor::GrayText); }

}  // namespace vantorra::controls
