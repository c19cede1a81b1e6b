#pragma once
// Drawing one step of the increase diagram on its picture: a bar standing on
// the horizontal axis, a post with an arrow head, or a step along the graph,
// in lime where f goes up and red where it goes down, with a black disc on
// the graph where the step starts. Plain functions on a painter and the
// mapping of the drawing the axes were made with, so that each picture can
// be checked pixel by pixel.
#include "modules/analysis/toenamen.h"
#include "platform/bgr.h"
#include "plot/assen.h"

class QPainter;

namespace lumetra {

// An increase and a decrease in the diagram.
inline constexpr BgrColor TOENAMEPLUS = bgr::lime;
inline constexpr BgrColor TOENAMEMIN = bgr::red;
// The same in the table, where lime on white cannot be read.
inline constexpr BgrColor TABELPLUS = bgr::green;
inline constexpr BgrColor TABELMIN = bgr::red;
// The posts, and the run of a step along the graph.
inline constexpr BgrColor PAALKLEUR = bgr::blue;
inline constexpr BgrColor TREDEKLEUR = bgr::gray;
// The height of an arrow head in pixels, where there is room for it.
inline constexpr int PIJLHOOGTE = 10;

// How the steps are drawn: the mapping, the row of the horizontal axis the
// bars and posts stand on, the step, what is shown, and the disc radius.
struct Toenameweergave {
    schermafbeelding afbeelding;
    int as = 0;
    extended delta = 1;
    Diagramsoort soort = Diagramsoort::Staven;
    Toenamesoort toename = Toenamesoort::Absoluut;
    int straal = 2;
};

// The row the top of the step's figure reaches: f(x + Δ) for a step along
// the graph, else the increase or the average increase.
int eindhoogte(const Toenameweergave& w, const Toenamestap& s);

// One step of the diagram.
void tekentoename(QPainter& p, const Toenameweergave& w, const Toenamestap& s);

} // namespace lumetra
