#pragma once
// The pictures of the first- and second-order modules and what they share
// with the systems module: the comparison graphs, the direction field, the
// line elements and arrow heads, the colours of the methods and the pieces
// of a run. The windows, the printer and the headless export all draw
// through here, so they show the same picture.
#include <QPainter>
#include <QSize>

#include <functional>
#include <vector>

#include "modules/diffeq/dvloop.h"
#include "modules/diffeq/dvobject.h"
#include "platform/canvas.h"
#include "plot/assen.h"
#include "plot/grafiek.h"

namespace lumetra {

// A line element planted by hand, in world coordinates.
struct tmypoint {
    extended x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// The colour of a method: a run drawn live, and a stored run drawn again.
BgrColor loopkleur(Dvmethode m);
BgrColor herhaalkleur(Dvmethode m);

// The line height L of the picture's font: text height plus external
// leading. Every marker and field segment takes its size from it.
int regelhoogte(const QFont& letter);

// The slope m in data units as an angle on the screen.
extended schermhoek(const schermafbeelding& a, extended m);

// A white picture with a black frame and the axes of the view; the drawing
// range and mapping for what comes on top.
Tekenbereik tekendvassen(Canvas& c, t_assen& assen, QSize maat, const Venster& v);

// The extra function, once per family member, in the colours of the graph
// sequence or all in green when it is one colour; then the curve the same
// way (only where `metkromme`).
void tekenvergelijkingsgrafieken(Canvas& c, Dvgrafieken& g, const Tekenbereik& b, bool metkromme);

// A piece of a solution, from pixel to pixel of the mapping.
void tekensegment(Canvas& c, const schermafbeelding& a, const Dvsegment& s, BgrColor kleur);

// An arrow head at (px, py) pointing at the screen angle `hoek` (turned
// round when `omgekeerd`), filled with `vulling` and outlined in black; the
// points it spans are (a, b) = round(cos, sin of hoek · L) · 4/3. With
// `staart` a tail half as long behind it.
void tekenpijl(Canvas& c, int px, int py, extended hoek, int L, bool omgekeerd, BgrColor vulling,
               bool staart);

// ---- the first-order picture --------------------------------------------

// What the first-order picture shows besides its document.
struct Dvbeeld {
    std::vector<Dvrun::tsolve> oplossingen;
    std::vector<tmypoint> handwerk;
    // A whole number 0 .. n-1 for the random field.
    std::function<int(int n)> toeval;
};

// The grid positions of the direction field along one axis, from the
// pixels of its ticks (in any order): between two ticks D pixels apart
// n = floor(D / 4L) + 1 positions floor(D / n) apart, one extra tick
// spacing before the first and after the last tick.
std::vector<int> veldposities(std::vector<int> strepen, int L);

// The segment of the field centred at (px, py), for slope f there.
struct Veldsegment {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
Veldsegment veldsegment(const schermafbeelding& a, int px, int py, extended helling, int L);

// Layers in order: axes, extra function and curve (the curve only for the
// variable x), direction field, hand-planted elements, stored runs.
schermafbeelding tekendv(QPainter& p, QSize maat, const Venster& v, tdvobject& doc,
                         const Dvbeeld& beeld);

// The line element at the start point, drawn over the picture only on the
// screen: an arrow (one direction), a segment with a dot (two directions),
// or a red dot where the slope is undefined.
void tekenlijnelement(QPainter& p, const schermafbeelding& a, const Eerstefunctie& f, extended x,
                      extended y, bool pijl, bool omgekeerd, bool handwerk);

// The hand-planted element at (x, y): from the point along the slope
// (L - 1 pixels), turned round when reversed, and in two-direction mode
// as far back as forward. None where the slope is undefined.
std::optional<tmypoint> handlijnelement(const schermafbeelding& a, const Eerstefunctie& f,
                                        extended x, extended y, bool pijl, bool omgekeerd, int L);

// The start point the window shows when none is set: the middle tick of
// each axis of the picture drawn last.
void middenstreep(const t_assen& assen, extended& x, extended& y);

// What a ".dvg" document shows when it is opened, for the headless export:
// the picture, the solution from its stored start point (as far as it stays
// in view) and the line element at the start point.
void tekendvdocument(QPainter& p, QSize maat, const Venster& v, tdvobject& doc);

} // namespace lumetra
