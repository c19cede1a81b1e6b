#pragma once
// The graph window's arithmetic without its widgets: how many decimals the
// horizontal range asks for, the keyboard and trace step, where a trace
// lands and what its balloon says, which graph a click picks, where the
// balloon goes, and the ranges the scroll bars show.
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QStringList>

#include <optional>
#include <vector>

#include "plot/assen.h"
#include "plot/functielijst.h"
#include "plot/kromme.h"

namespace lumetra {

// 2 when the range exceeds 1, 3 when it is not positive, otherwise
// trunc(|log10 range|) + 3.
int decimalenvoorbereik(extended bereik);

// A tenth of the distance between the first two horizontal ticks; a tenth
// of the range when there are fewer than two.
extended toetsstap(const std::vector<tstreep>& xstrepen, const Venster& v);

// The x a trace shows at a pixel column: the column's value (exponentiated
// on a logarithmic axis), then in steps the nearest multiple of the step,
// otherwise cut to the number of decimals.
extended tracex(int kolom, const schermafbeelding& a, bool xlog, bool stapjes, extended stap,
                int decimalen);

// "%.*f" with a space after a minus sign, as the balloon writes numbers.
QString ballongetal(extended v, int decimalen);

// The balloon's lines: "f:(x; y)" (mirrored for right-to-left), then one
// line per parameter with its current value.
QStringList ballontekst(const tfunctie& f, extended x, extended y, int decimalen,
                        bool left_to_right);

// The pixel of the point (x, y) on screen, each value taken as its log on a
// logarithmic axis; none where that is not defined.
std::optional<QPoint> schermpunt(const schermafbeelding& a, bool xlog, bool ylog, extended x,
                                 extended y);

// ---- tracing a curve ----

// The steps a curve's trace moves by over its t range.
inline constexpr int KROMMESTAPPEN = 200;

// The t of the point of the curve (the family member whose values are in
// its slots) nearest on screen to the pixel p; none when its t range is open
// or no point is defined. In steps t is tmin plus a whole number of
// (tmax − tmin)/KROMMESTAPPEN.
std::optional<extended> krommetop(const tkromme& k, QPoint p, const schermafbeelding& a, bool xlog,
                                  bool ylog, bool stapjes);

// The balloon of a traced curve: "(x; y)", then " t = " with t (both with
// the balloon's decimals), then one line per parameter.
QStringList krommeballontekst(const tkromme& k, extended t, extended x, extended y, int decimalen);

// Of every shown function and family member, the one whose value at x is
// nearest to y (on a logarithmic vertical axis nearest in ln y); none when
// no graph is defined at x.
std::optional<Grafiek> dichtstbijzijnde(tfunctielijst& doc, extended x, extended y, bool ylog);

// Where a balloon of this size goes for a point: right of it when it fits,
// otherwise left, and always inside the plot area.
QRect ballonplaats(QPoint punt, QSize ballon, QRect plotgebied);

// The ranges at scroll positions (-100..100 each) from the base ranges:
// each shifted by 3·s/200 of its width.
Venster scrollvenster(const Venster& basis, int horizontaal, int verticaal);

// A drag in the paint box becomes a zoom rectangle once it is more than this
// many pixels wide and high. A smaller drag stays a click, because a click
// here does work of its own: it picks the graph the trace follows or grabs a
// text box, and a hand that shakes a little while clicking must not start a
// zoom instead. The module pictures have neither, so they take any drag of
// more than MIN_ZOOMVAK (modules/frame/modulevenster.h) pixels both ways.
inline constexpr int MIN_ZOOMRECHTHOEK = 15;

// Whether a rectangle dragged between two points is large enough to zoom to.
bool iszoomrechthoek(QPoint a, QPoint b);

} // namespace lumetra
