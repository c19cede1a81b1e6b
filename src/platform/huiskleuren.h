#pragma once
// The program's own colours: one style shared by the start menu's artwork,
// the graph window's toolbar pictures and the pictures of its dialogs, so
// that every window looks like the same program. A light blue family for
// surfaces, dark blue for lines and letters, orange for accents.
#include "platform/bgr.h"

namespace lumetra::huiskleur {

inline constexpr BgrColor lichtblauw = bgrFromRgb(206, 228, 248); // entry boxes, resting star
inline constexpr BgrColor oranje = bgrFromRgb(242, 135, 30);      // borders and accents
inline constexpr BgrColor donkerblauw = bgrFromRgb(24, 56, 112);  // letters and the logo
inline constexpr BgrColor blauw = bgrFromRgb(33, 105, 190);       // graphs

} // namespace lumetra::huiskleur
