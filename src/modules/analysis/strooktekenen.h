#pragma once
// Drawing the areas module on its picture: the strips of the first tab as
// they come, the running sums of the second tab as dots, the graph of f over
// one strip again on top, and the primitive F, lowered by a constant so that
// it starts on the axis. Plain functions on a painter and the mapping of the
// drawing the axes were made with, so that each picture can be checked
// pixel by pixel.
#include <array>

#include "modules/analysis/stroken.h"
#include "platform/bgr.h"
#include "plot/assen.h"
#include "plot/grafiek.h"

class QPainter;

namespace lumetra {

class tfunctie;

// A strip that adds to the sum, and one that takes away.
inline constexpr BgrColor STROOKPLUS = bgr::green;
inline constexpr BgrColor STROOKMIN = bgr::red;
inline constexpr BgrColor PRIMITIEVEKLEUR = bgr::red;
// The dots and values of each method on the second tab. Red and green are
// left out: red is the primitive's and marks a method that failed, and both
// are the strips' colours.
extern const std::array<BgrColor, AANTAL_METHODEN> METHODEKLEUREN;

// The row the strips stand on: the row of y = 0, or row 0 when the whole
// view lies below y = 0, or the bottom row when it lies above.
int basislijn(const schermafbeelding& a, extended ymin, extended ymax, int H);

// One strip of the first tab as its method shows it, in green where it adds
// and red where it takes away; nothing when an evaluation it needs failed.
// Rectangles and trapezia are outlined in black, or in their own colour
// when they are under two pixels wide, so that thin strips keep their
// colour. The baseline row itself is left to the axis.
void tekenstrook(QPainter& p, const schermafbeelding& a, int basis, const Strook& k,
                 Strookmethode m);

// The graph of f between x1 and x2 only, over a strip just drawn.
void tekengrafiekstuk(QPainter& p, const tfunctie& f, const Tekenbereik& b, extended x1,
                      extended x2, BgrColor kleur, int dikte);

// A running sum of the second tab: a dot of three pixels at (x, som).
void tekensomstip(QPainter& p, const schermafbeelding& a, extended x, extended som, BgrColor kleur);

// The graph of F(x) - c. The sampling and the mapping are both moved by c,
// so the function is evaluated as it stands and no second formula is made.
// On a logarithmic vertical axis a shift is no shift of the picture; F is
// then drawn as it is.
void tekenverschoven(QPainter& p, const tfunctie& F, const Tekenbereik& b, extended c,
                     BgrColor kleur, int dikte);

} // namespace lumetra
