#include "modules/analysis/toenametekenen.h"

#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "platform/canvas.h"

namespace lumetra {

namespace {

int kolom(const schermafbeelding& a, extended x) {
    return schermcoord(a.kolom(x));
}
int rij(const schermafbeelding& a, extended y) {
    return schermcoord(a.rij(y));
}

// A filled arrow head in the colour of the step, its tip at (x, E) and its
// base PIJLHOOGTE pixels back towards `grens` but not beyond it, so that a
// small increase does not poke through the axis or the graph.
void pijlpunt(Canvas& c, int x, int E, int grens, bool omhoog, BgrColor kleur) {
    const int B = omhoog ? std::min(E + PIJLHOOGTE, std::max(grens, E))
                         : std::max(E - PIJLHOOGTE, std::min(grens, E));
    const int half = std::abs(E - B) / 2;
    c.setPen({kleur, 1, PenStyle::Solid});
    c.setBrush({kleur, BrushStyle::Solid});
    const std::array<QPoint, 3> punten{QPoint(x, E), QPoint(x - half, B), QPoint(x + half, B)};
    c.polygon(punten);
}

void paal(Canvas& c, int x, int van, int tot) {
    c.setPen({PAALKLEUR, 1, PenStyle::Solid});
    // Lines leave out their end point; the arrow head covers it.
    c.line(x, van, x, tot);
}

} // namespace

int eindhoogte(const Toenameweergave& w, const Toenamestap& s) {
    if (w.soort == Diagramsoort::Trappen) return rij(w.afbeelding, s.y2);
    return rij(w.afbeelding, toenamehoogte(s.d, w.delta, w.toename));
}

void tekentoename(QPainter& p, const Toenameweergave& w, const Toenamestap& s) {
    const schermafbeelding& a = w.afbeelding;
    if (!std::isfinite(s.y1) || !std::isfinite(s.y2)) return;
    Canvas c(p);
    const int x1 = kolom(a, s.x), x2 = kolom(a, s.x + w.delta);
    const int y1 = rij(a, s.y1);
    const int E = eindhoogte(w, s);
    const bool omhoog = s.d >= 0;
    const BgrColor kleur = omhoog ? TOENAMEPLUS : TOENAMEMIN;
    const int q = w.straal;

    if (w.soort != Diagramsoort::Trappen) {
        c.setPen({bgr::black, 1, PenStyle::Solid});
        c.setBrush({bgr::black, BrushStyle::Solid});
        c.ellipse(x1 - q, y1 - q, x1 + q + 1, y1 + q + 1);
    }

    switch (w.soort) {
    case Diagramsoort::Palen:
        // A post on every step would paint the view blue when they stand close.
        if (x2 - x1 > 2) paal(c, x2, w.as, E);
        pijlpunt(c, x2, E, w.as, omhoog, kleur);
        break;
    case Diagramsoort::Staven: {
        const int l = std::min(x1, x2), r = std::max(x1, x2);
        if (l == r) {
            c.setPen({kleur, 1, PenStyle::Solid});
            c.line(l, w.as, l, E);
            c.pixel(l, E, kleur);
        } else {
            // A black outline on a thin bar would leave no colour inside.
            c.setPen({r - l > 4 ? bgr::black : kleur, 1, PenStyle::Solid});
            c.setBrush({kleur, BrushStyle::Solid});
            c.rectangle(l, std::min(w.as, E), r + 1, std::max(w.as, E) + 1);
        }
        if (s.d == 0) {
            // A bar of no height is not seen on the axis; a line just above
            // the graph shows that f stays level over the step.
            c.setPen({kleur, 1, PenStyle::Solid});
            c.line(x2, y1 - 1, x1, y1 - 1);
        }
        break;
    }
    case Diagramsoort::Trappen:
        c.setPen({TREDEKLEUR, 1, PenStyle::Solid});
        c.line(x1, y1, x2 + 5 * q, y1);
        paal(c, x2, y1, E);
        pijlpunt(c, x2, E, y1, omhoog, kleur);
        break;
    }
}

} // namespace lumetra
