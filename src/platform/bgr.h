#pragma once
// The program's colours are 32-bit integers in blue-green-red order: red in
// the low byte, then green, then blue. Documents store them that way, so the
// model and drawing code keep them that way; colors.h converts to QColor.
#include <cstdint>

namespace lumetra {

using BgrColor = std::int32_t;

// A colour the program picks itself from its palette when it draws.
inline constexpr BgrColor AUTOKLEUR = 2147483647;

constexpr BgrColor bgrFromRgb(int red, int green, int blue) {
    return static_cast<BgrColor>((red & 0xFF) | (green & 0xFF) << 8 | (blue & 0xFF) << 16);
}
constexpr int redOf(BgrColor c) {
    return c & 0xFF;
}
constexpr int greenOf(BgrColor c) {
    return (c >> 8) & 0xFF;
}
constexpr int blueOf(BgrColor c) {
    return (c >> 16) & 0xFF;
}

// The sixteen basic colours the program names.
namespace bgr {
inline constexpr BgrColor black = bgrFromRgb(0, 0, 0);
inline constexpr BgrColor maroon = bgrFromRgb(128, 0, 0);
inline constexpr BgrColor green = bgrFromRgb(0, 128, 0);
inline constexpr BgrColor olive = bgrFromRgb(128, 128, 0);
inline constexpr BgrColor navy = bgrFromRgb(0, 0, 128);
inline constexpr BgrColor purple = bgrFromRgb(128, 0, 128);
inline constexpr BgrColor teal = bgrFromRgb(0, 128, 128);
inline constexpr BgrColor gray = bgrFromRgb(128, 128, 128);
inline constexpr BgrColor silver = bgrFromRgb(192, 192, 192);
inline constexpr BgrColor red = bgrFromRgb(255, 0, 0);
inline constexpr BgrColor lime = bgrFromRgb(0, 255, 0);
inline constexpr BgrColor yellow = bgrFromRgb(255, 255, 0);
inline constexpr BgrColor blue = bgrFromRgb(0, 0, 255);
inline constexpr BgrColor fuchsia = bgrFromRgb(255, 0, 255);
inline constexpr BgrColor aqua = bgrFromRgb(0, 255, 255);
inline constexpr BgrColor white = bgrFromRgb(255, 255, 255);
} // namespace bgr

} // namespace lumetra
