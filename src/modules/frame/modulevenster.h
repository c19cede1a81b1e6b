#pragma once
// The view arithmetic the topic modules share: the zoom rectangle and the
// zoom buttons, square scaling and the return to the document's view. The
// window converts pixels to world values; these functions decide the view.
// No Qt here.
#include <string>

#include "plot/assen.h"

namespace lumetra {

// A rectangle of pixels between two corners, in any order.
struct Pixelvak {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int breedte() const { return x2 > x1 ? x2 - x1 : x1 - x2; }
    int hoogte() const { return y2 > y1 ? y2 - y1 : y1 - y2; }
};

// A dragged rectangle shows (and a zoom button uses it) once it is more
// than this many pixels wide and high: less than the graph window asks,
// see MIN_ZOOMRECHTHOEK in graphwin/venstermodel.h for why.
inline constexpr int MIN_ZOOMVAK = 10;

bool istzoomvak(const Pixelvak& vak);

// The rectangle the zoom buttons use in a picture of W x H: the shown one
// when it is large enough, else the middle half in both directions (a
// factor 2 about the centre).
Pixelvak knopzoomvak(const Pixelvak* getoond, int W, int H);

// Zooms the view to the world rectangle [a, b] x [c, d], or out of it: the
// view is then mapped into the rectangle. Empty when done, else the Dutch
// warning; the view is then unchanged.
std::string vakzoom(Venster& v, extended a, extended b, extended c, extended d, bool uit);

// Equal units on both axes for a picture of W x H pixels on a screen of
// dpix by dpiy pixels per inch: the horizontal range and the vertical centre
// stay.
void vierkantvenster(Venster& v, int W, int H, extended dpix = 96, extended dpiy = 96);

// The view the document's axes give ("Origineel"); a vertical range that is
// a single value is widened by half the horizontal range each way.
Venster documentvenster(const t_assen& assen);

} // namespace lumetra
