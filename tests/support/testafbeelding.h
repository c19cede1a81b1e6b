#pragma once
// A screen mapping for drawing tests: [xmin, xmax] over W columns and
// [ymin, ymax] over H rows, top row ymax, without margins.
#include "plot/assen.h"

namespace lumetra::test {

inline schermafbeelding afbeelding(extended xmin, extended xmax, int W, extended ymin,
                                   extended ymax, int H) {
    schermafbeelding a;
    a.xschaal = W / (xmax - xmin);
    a.xperpixel = 1 / a.xschaal;
    a.xlinks = xmin;
    a.xverschuiving = -xmin * a.xschaal;
    a.yschaal = -H / (ymax - ymin);
    a.yperpixel = 1 / a.yschaal;
    a.yboven = ymax;
    a.yverschuiving = ymax * H / (ymax - ymin);
    return a;
}

} // namespace lumetra::test
