#pragma once
// What the Taylor window shows of a series: the derivatives f^(k)(a) of its
// table and the values of its polynomials of degree 0, 1, 2, ... across the
// view, where it draws them. The series itself is taylorreeks's.
#include <string>
#include <vector>

#include "engine/taylorreeks.h"

namespace lumetra {

// The polynomials are drawn through this many points across the view.
inline constexpr int TAYLOR_PUNTEN = 501;

// f^(k)(a) = c_k · k!; k below the series' length.
extended taylorafgeleide(const taylorpolynoom& c, int k);

// The values of the polynomials of degree 0 .. min(graad, last index) at
// the points x_i = xmin + i·(xmax − xmin)/500: one row of TAYLOR_PUNTEN
// values per degree, each degree's row the one before plus its own term.
// No rows for a negative degree.
std::vector<std::vector<extended>> taylorsommen(const taylorpolynoom& c, extended a, extended xmin,
                                                extended xmax, int graad);

// A derivative as the table shows it: the number text, and the fixed form
// with six decimals for a cell too narrow for that text. The fixed form is
// kept to values that it writes in few digits; larger ones stay in number
// text, which never grows past a dozen characters. A value that is no
// number (an overflow) gives an empty text.
std::string afgeleidetekst(extended d);
std::string afgeleidetekstvast(extended d);

} // namespace lumetra
