/*
 * Holds the view arithmetic the module windows share: which dragged rectangles count, the
 * rectangle the zoom buttons use, zooming into or out of a world rectangle, equal units on both
 * axes, and the document's view. vakzoom reports a failure as a warning text and then leaves the
 * view unchanged.
 */
#include "modules/frame/modulevenster.h"

#include <algorithm>
#include <cmath>

namespace lumetra {

bool istzoomvak(const Pixelvak& vak) {
    // The test is strict: 10 pixels wide is not enough, 11 is.
    return vak.breedte() > MIN_ZOOMVAK && vak.hoogte() > MIN_ZOOMVAK;
}

Pixelvak knopzoomvak(const Pixelvak* getoond, int W, int H) {
    if (getoond && istzoomvak(*getoond)) return *getoond;
    // E.g. W=400, H=300 gives {100, 75, 300, 225}, using integer division.
    return {W / 4, H / 4, 3 * W / 4, 3 * H / 4};
}

std::string vakzoom(Venster& v, extended a, extended b, extended c, extended d, bool uit) {
    // The corners may come in any order, so they are sorted first.
    if (a > b) std::swap(a, b);
    if (c > d) std::swap(c, d);
    if (!std::isfinite(a) || !std::isfinite(b) || !std::isfinite(c) || !std::isfinite(d) ||
        std::fabs(a - b) < 1e-10L || std::fabs(c - d) < 1e-10L)
        return "Gebied te klein. Kan niet zoomen";
    if (std::fabs(a) + std::fabs(b) > 1e10L || std::fabs(c) + std::fabs(d) > 1e10L)
        return "Gebied te groot. Kan niet zoomen";
    Venster n = v;
    if (!uit) {
        n.xmin = a, n.xmax = b, n.ymin = c, n.ymax = d;
    } else {
        // Zooming out maps the old view into the rectangle: view [0,10] and rectangle [4,6] give
        // fx=5 and the new range [-20,30], where 0 and 10 sit at 40% and 60%, as 4 and 6 did
        // before.
        const extended fx = (v.xmax - v.xmin) / (b - a);
        const extended fy = (v.ymax - v.ymin) / (d - c);
        n.xmin = v.xmin + fx * (v.xmin - a);
        n.xmax = v.xmin + fx * (v.xmax - a);
        n.ymin = v.ymin + fy * (v.ymin - c);
        n.ymax = v.ymin + fy * (v.ymax - c);
    }
    // Zooming out of a tiny rectangle could leave no number range at all.
    if (!std::isfinite(n.xmin) || !std::isfinite(n.xmax) || !std::isfinite(n.ymin) ||
        !std::isfinite(n.ymax) || std::fabs(n.xmin) + std::fabs(n.xmax) > 1e300L ||
        std::fabs(n.ymin) + std::fabs(n.ymax) > 1e300L)
        return "Gebied te groot. Kan niet zoomen";
    // The view changes only when every check has passed.
    v = n;
    return {};
}

void vierkantvenster(Venster& v, int W, int H, extended dpix, extended dpiy) {
    // Nothing changes when there are no pixels or no dpi, when the x range is empty or reversed,
    // or when it is not finite.
    if (W <= 0 || H <= 0 || !(dpix > 0) || !(dpiy > 0) || !(v.xmax > v.xmin) ||
        !std::isfinite(v.xmax - v.xmin) || !std::isfinite(v.ymin + v.ymax))
        return;
    const extended midden = (v.ymin + v.ymax) / 2;
    // This equals (dpix/dpiy)·H·(xmax−xmin)/(2W): with W=800, H=400, an x range of 8 and equal
    // dpi, half is 2, so both axes get 0.01 per pixel.
    const extended half = dpix / dpiy / 2 * H / (W / (v.xmax - v.xmin));
    v.ymin = midden - half;
    v.ymax = midden + half;
}

Venster documentvenster(const t_assen& assen) {
    Venster v = assen.venster();
    // E.g. x [-5,5] and y [3,3] become y [-2,8].
    if (v.ymin == v.ymax) {
        const extended half = (v.xmax - v.xmin) / 2;
        v.ymin -= half;
        v.ymax += half;
    }
    return v;
}

} // namespace lumetra
