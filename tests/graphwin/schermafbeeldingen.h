#pragma once
// Screen mappings for tests of the graph window's arithmetic, so that a
// value lands on a pixel that can be worked out by hand.
#include "plot/assen.h"

namespace lumetra::test {

// The horizontal range [xmin, xmax] over W columns.
inline schermafbeelding afbeelding(extended xmin, extended xmax, int W) {
    schermafbeelding a;
    a.xschaal = W / (xmax - xmin);
    a.xverschuiving = -xmin * a.xschaal;
    a.xperpixel = 1 / a.xschaal;
    a.xlinks = xmin;
    return a;
}

// 64 pixels a unit both ways, the origin in the middle of 640 x 640.
inline schermafbeelding vierkant() {
    schermafbeelding a = afbeelding(-5, 5, 640);
    a.yschaal = -64;
    a.yverschuiving = 320;
    a.yperpixel = -1.0L / 64;
    a.yboven = 5;
    return a;
}

} // namespace lumetra::test
