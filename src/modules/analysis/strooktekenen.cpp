#include "modules/analysis/strooktekenen.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <vector>

#include "editor/functie.h"
#include "platform/canvas.h"
#include "plot/grafiektekenen.h"

namespace lumetra {

const std::array<BgrColor, AANTAL_METHODEN> METHODEKLEUREN = {
    bgr::fuchsia, bgr::teal, bgr::olive, bgr::gray, bgr::purple, bgr::black};

namespace {

struct Pixels {
    const schermafbeelding& a;
    int x(extended v) const { return schermcoord(a.kolom(v)); }
    int y(extended v) const { return schermcoord(a.rij(v)); }
};

BgrColor tekenvan(extended bijdrage) {
    return bijdrage < 0 ? STROOKMIN : STROOKPLUS;
}

// A figure between two columns in one colour, outlined in black unless it is
// too thin for an outline to leave any colour.
void zetkleur(Canvas& c, BgrColor kleur, int breedte) {
    c.setBrush({kleur, BrushStyle::Solid});
    c.setPen({breedte < 2 ? kleur : bgr::black, 1, PenStyle::Solid});
}

void rechthoek(Canvas& c, const Pixels& px, int basis, const Strook& k) {
    const int x1 = px.x(k.x), x2 = px.x(k.x + k.w);
    const int l = std::min(x1, x2), r = std::max(x1, x2);
    const int y = px.y(k.hoogte);
    if (y == basis) return;
    zetkleur(c, tekenvan(k.bijdrage), r - l);
    // From the far edge up to the row next to the baseline, both included.
    if (y < basis)
        c.rectangle(l, y, r + 1, basis);
    else
        c.rectangle(l, basis + 1, r + 1, y + 1);
}

void veelhoek(Canvas& c, std::vector<QPoint> punten, BgrColor kleur) {
    int l = punten.front().x(), r = l;
    for (const QPoint& p : punten)
        l = std::min(l, p.x()), r = std::max(r, p.x());
    zetkleur(c, kleur, r - l);
    c.polygon(punten);
}

void trapezium(Canvas& c, const Pixels& px, int basis, const Strook& k) {
    const extended p = k.begin.value, q = k.eind.value;
    const int x1 = px.x(k.x), x2 = px.x(k.x + k.w);
    if (p * q > 0) {
        veelhoek(c, {{x1, basis}, {x1, px.y(p)}, {x2, px.y(q)}, {x2, basis}}, tekenvan(p * k.w));
        return;
    }
    if (p == 0 && q == 0) return;
    // The chord crosses the axis: a triangle on either side, each in the
    // colour of what it adds.
    const extended xz = k.x + std::fabs(p) / (std::fabs(p) + std::fabs(q)) * k.w;
    const int xm = px.x(xz);
    veelhoek(c, {{x1, basis}, {x1, px.y(p)}, {xm, basis}}, tekenvan(p * k.w));
    veelhoek(c, {{xm, basis}, {x2, px.y(q)}, {x2, basis}}, tekenvan(q * k.w));
}

// The parabola through the strip's ends and middle, one pixel column at a
// time, so that where it crosses the axis each side gets its own colour.
void simpson(Canvas& c, const Pixels& px, int basis, const Strook& k) {
    if (k.w == 0) return;
    const extended p = k.begin.value, M = k.midden.value, q = k.eind.value, w = k.w;
    const extended m = k.x + w / 2;
    const extended c2 = 2 * (p - 2 * M + q) / (w * w);
    const extended c1 = (q - p) / w;
    const int x1 = px.x(k.x), x2 = px.x(k.x + w);
    const bool vooruit = w > 0;
    for (int kolom = std::min(x1, x2); kolom <= std::max(x1, x2); ++kolom) {
        const extended t = px.a.xwaarde(kolom) - m;
        const extended y = c2 * t * t + c1 * t + M;
        const int rij = px.y(y);
        if (rij == basis || !std::isfinite(y)) continue;
        const bool plus = vooruit ? y > 0 : y < 0;
        c.setPen({plus ? STROOKPLUS : STROOKMIN, 1, PenStyle::Solid});
        // Lines leave out their end point: one row past the parabola.
        if (rij < basis)
            c.line(kolom, basis - 1, kolom, rij - 1);
        else
            c.line(kolom, basis + 1, kolom, rij + 1);
    }
}

} // namespace

int basislijn(const schermafbeelding& a, extended ymin, extended ymax, int H) {
    if (ymax < 0) return 0;
    if (ymin > 0) return H - 1;
    return schermcoord(a.rij(0));
}

void tekenstrook(QPainter& p, const schermafbeelding& a, int basis, const Strook& k,
                 Strookmethode m) {
    if (!k.gedefinieerd) return;
    Canvas c(p);
    const Pixels px{a};
    switch (m) {
    case Strookmethode::Links:
    case Strookmethode::Midden:
    case Strookmethode::Rechts:
    case Strookmethode::Random: rechthoek(c, px, basis, k); break;
    case Strookmethode::Trapezium: trapezium(c, px, basis, k); break;
    case Strookmethode::Simpson: simpson(c, px, basis, k); break;
    }
}

void tekengrafiekstuk(QPainter& p, const tfunctie& f, const Tekenbereik& b, extended x1,
                      extended x2, BgrColor kleur, int dikte) {
    Tekenbereik stuk = b;
    stuk.xmin = std::max(b.xmin, std::min(x1, x2));
    stuk.xmax = std::min(b.xmax, std::max(x1, x2));
    if (!(stuk.xmin < stuk.xmax)) return;
    Canvas c(p);
    c.setPenWidth(dikte);
    plotfunctie(f, stuk, kleur, c);
}

void tekensomstip(QPainter& p, const schermafbeelding& a, extended x, extended som,
                  BgrColor kleur) {
    if (!std::isfinite(som)) return;
    const Pixels px{a};
    const int kx = px.x(x), ky = px.y(som);
    Canvas c(p);
    c.setBrush({kleur, BrushStyle::Solid});
    c.fillRect(kx - 1, ky - 1, kx + 2, ky + 2);
}

void tekenverschoven(QPainter& p, const tfunctie& F, const Tekenbereik& b, extended c,
                     BgrColor kleur, int dikte) {
    Tekenbereik verschoven = b;
    if (!b.ylog && std::isfinite(c) && c != 0) {
        // Row of F(x) - c = row of F(x) in a mapping moved up by c.
        verschoven.ymin += c;
        verschoven.ymax += c;
        verschoven.afbeelding.yverschuiving -= b.afbeelding.yschaal * c;
        verschoven.afbeelding.yboven += c;
    }
    Canvas canvas(p);
    canvas.setPenWidth(dikte);
    plotfunctie(F, verschoven, kleur, canvas);
}

} // namespace lumetra
