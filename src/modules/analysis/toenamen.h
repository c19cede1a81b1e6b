#pragma once
// The arithmetic of the increase diagram: the steps from x to x + Δ over the
// view with the increase of f over each, the step a fresh diagram starts
// with, the size of the graph markers, and the table of x, f(x) and the
// increase to the next row. The window draws and lists what this computes;
// there is no Qt here.
#include <functional>
#include <string>
#include <vector>

#include "engine/evaluator.h"

namespace lumetra {

// The smallest step the "Toename" box accepts is just above this.
inline constexpr extended MIN_TOENAMESTAP = 1e-4L;
// With this many steps across the view or more no step is drawn at all.
inline constexpr long MAX_TOENAMESTAPPEN = 100000;

enum class Toenamesoort { Absoluut, Gemiddeld };
enum class Diagramsoort : int { Staven = 1, Palen = 2, Trappen = 3 };

// One step of the diagram: f(x) = y1 and f(x + Δ) = y2, both defined.
struct Toenamestap {
    extended x = 0, y1 = 0, y2 = 0;
    extended d = 0; // y2 - y1
};

using Toenamefunctie = std::function<Evaluation(extended)>;

// The number of steps of width Δ across [xmin, xmax], rounded.
long aantaltoenamestappen(extended xmin, extended xmax, extended delta);

// The steps from x = begin while x < xmax + Δ, so that the last one reaches
// past the view's right end. A step where f(x) or f(x + Δ) is undefined is
// left out. None at all for a step that is not positive, or when the view
// holds MAX_TOENAMESTAPPEN steps or more; a begin far left of the view stops
// after that many steps too, so a stray value cannot hang the window.
std::vector<Toenamestap> toenamestappen(const Toenamefunctie& f, extended begin, extended xmin,
                                        extended xmax, extended delta);

// What the diagram and the table show of a step's increase: d itself, or
// d/Δ for the average.
extended toenamehoogte(extended d, extended delta, Toenamesoort soort);

// The step of a fresh diagram from the horizontal tick values: the distance
// from the middle tick to the next one, or to the one before when the middle
// one is the last. NIETGEZET with fewer than two ticks.
extended standaardtoenamestap(const std::vector<extended>& strepen);

// The radius of the discs on the graph for a letter height H: H/4, smaller
// as the view holds more steps (H/6 above 20, H/8 above 30, H/10 above 40),
// and at least 2.
int markeerstraal(int H, extended xmin, extended xmax, extended delta);

// The decimals of the table: enough for Δ and for the largest |d|
// (`grootste`, 0 when none), at least 2, or with many decimals three more
// for the increase and at least 4 in all.
int toenamedecimalen(extended delta, extended grootste, bool veel);

// A value of the table: "****" when undefined, else the number with the
// given decimals and a blank after a leading minus.
std::string toenamegetal(int decimalen, const Evaluation& v);

// One row of the table below its header.
struct Toenamerij {
    std::string x, y;
    // The increase to the next row; empty in the last row.
    std::string d;
    // The sign of that increase (-1, 0, 1); 0 too when it is undefined.
    int teken = 0;
};

// Rows 1 .. rijen - 1 of a table that starts at x0: row r stands at
// trunc(x0/Δ)·Δ + (r - 1)·Δ, so the rows fall on multiples of Δ.
std::vector<Toenamerij> toenametabel(const Toenamefunctie& f, extended x0, extended delta,
                                     int rijen, Toenamesoort soort, int decimalen);

// The multiple of Δ nearest to x: where a click in the picture puts the table.
extended dichtstbijveelvoud(extended x, extended delta);

} // namespace lumetra
