#pragma once
// Colours as the buttons keep them: 32-bit values, either 0x00BBGGRR or a system colour
// (0x80000000 + the system colour's index). They stay raw in the properties and are turned
// into red, green and blue only when painting.
#include <cstdint>

namespace vantorra::controls {

using RawColor = uint32_t;

struct Rgb {
  int red = 0, green = 0, blue = 0;
  bool operator==(const Rgb&) const = default;
};

namespace syscolor {
constexpr RawColor ActiveBorder = 0x8000000A;
constexpr RawColor InactiveBorder = 0x8000000B;
constexpr RawColor AppWorkspace = 0x8000000C;
constexpr RawColor Highlight = 0x8000000D;
constexpr RawColor ButtonFace = 0x8000000F;
constexpr RawColor GrayText = 0x80000011;
constexpr RawColor ButtonText = 0x80000012;
}  // namespace syscolor

constexpr RawColor FromRgb(int red, int green, int blue) {
  return static_cast<RawColor>(red) | static_cast<RawColor>(green) << 8 | static_cast<RawColor>(blue) << 16;
}

// The colour to paint: a system colour by this desktop's palette, any other value by its bytes.
Rgb Resolve(RawColor color);

// The four shading schemes, chosen by the back colour; Grey covers every colour not listed.
enum class Scheme { Grey, Red, Blue, Workspace, Green };
Scheme SchemeOf(RawColor backColor);

// The colour of a shaded row at c (0 on the top row .. 40 on the bottom row). base is the grey
// scheme's top level: 255 enabled, 245 disabled.
Rgb SchemeColor(Scheme scheme, int base, double c);

// The frame line of a face: dark blue when enabled, the grey-text colour when disabled.
Rgb BorderColor(bool enabled);
constexpr Rgb kFocusFrame{200, 220, 245};

}  // namespace vantorra::controls
