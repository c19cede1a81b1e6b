/*
 * Draws the sequences module's pictures onto a Qt painter through a Canvas. tekenrecur first asks
 * the document for more terms when the view reaches past them, then draws the axes with
 * tekendvassen and clips to the picture area. It then draws the extra function (once per parameter
 * copy), the curve, and each shown sequence through tekenrij and tekenmarker. tekenfase plots one
 * sequence's terms against another's, and fasevenster derives its starting view from each
 * sequence's stored extremes extra1 and extra2. Both drawing functions return the screen mapping
 * the axes produced.
 */
#include "modules/sequences/recurtekenen.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "modules/diffeq/dvtekenen.h"
#include "modules/frame/modulevenster.h"
#include "plot/grafiektekenen.h"

namespace lumetra {

namespace {

int rond(extended v) {
    return schermcoord(v);
}

// The picture area right of and above the axes' label margins.
void knip(Canvas& c, const Tekenbereik& b) {
    // The clip starts at the left label margin and ends at the bottom label margin, so terms that
    // map onto the axis labels are not drawn.
    c.setClipRect(b.afbeelding.linkermarge, 0, b.W, b.H - b.afbeelding.ondermarge);
}

// Draws sequence w from the larger of Nmin and its first stored index up to its last one. An unset
// or non-finite term breaks the polyline, so the next point starts afresh instead of joining
// across the gap. Each marker is drawn after the segment into it, so it lies on top of the line.
void tekenrij(Canvas& c, const schermafbeelding& a, const trecurobject& doc, std::size_t w, int m) {
    const textrafun& t = doc.weergave[w];
    const tsysteem* termen = doc.termenvan(w);
    if (!t.tonen || !termen) return;
    bool vorige = false;
    int vx = 0, vy = 0;
    // With Nmin 3 and terms stored from 0, the loop starts at 3.
    for (std::int64_t i = std::max(doc.nmin, termen->eerste); i <= termen->laatste; ++i) {
        const extended u = rijterm(*termen, i);
        if (u == NIETGEZET || !std::isfinite(u)) {
            vorige = false;
            continue;
        }
        // The index itself is the x-coordinate: term i is drawn at (i, u(i)).
        const int px = rond(a.kolom(static_cast<extended>(i)));
        const int py = rond(a.rij(u));
        if (t.verbinden && vorige) {
            c.setPen({t.kleur, 1, PenStyle::Solid});
            c.line(vx, vy, px, py);
        }
        tekenmarker(c, t.markersoort, px, py, m, t.kleur);
        vorige = true;
        vx = px, vy = py;
    }
}

} // namespace

// Rounds the view width to whole indices and picks by thresholds. A width of 30 gives 3, and 250
// gives 1. A width of 400 or more gives 0, and so does a NaN width through the negated comparison.
int markerhalf(extended xmin, extended xmax) {
    const extended R = std::round(xmax - xmin);
    if (!(R < 400)) return 0;
    if (R >= 100) return 1;
    if (R >= 50) return 2;
    if (R >= 20) return 3;
    if (R >= 10) return 4;
    return 5;
}

// Soort 1 is a circle and 4 a diamond. Soort 2 and 3 are triangles with the apex at py+m and at
// py-m, and 5 and 6 triangles with the apex at px+m and at px-m. Any other value, 0 included,
// gives a square. Pen and brush share the colour, so every shape is filled. A non-positive m draws
// one pixel instead.
void tekenmarker(Canvas& c, int soort, int px, int py, int m, BgrColor kleur) {
    if (m <= 0) {
        c.pixel(px, py, kleur);
        return;
    }
    c.setPen({kleur, 1, PenStyle::Solid});
    c.setBrush({kleur, BrushStyle::Solid});
    auto veelhoek = [&](std::initializer_list<QPoint> punten) {
        const std::vector<QPoint> p(punten);
        c.polygon(p);
    };
    switch (soort) {
    case 1: c.ellipse(px - m, py - m, px + m + 1, py + m + 1); break;
    case 2: veelhoek({{px - m, py - m}, {px + m, py - m}, {px, py + m}}); break;
    case 3: veelhoek({{px - m, py + m}, {px + m, py + m}, {px, py - m}}); break;
    case 4: veelhoek({{px, py - m}, {px + m, py}, {px, py + m}, {px - m, py}}); break;
    case 5: veelhoek({{px - m, py + m}, {px - m, py - m}, {px + m, py}}); break;
    case 6: veelhoek({{px + m, py + m}, {px + m, py - m}, {px - m, py}}); break;
    // The box covers its left and top edge but not its right and bottom one.
    default: c.rectangle(px - m, py - m, px + m + 1, py + m + 1); break;
    }
}

// Terms are added only when the last computation reached its target and the view's right edge is
// at or past the last computed index. The target is the rounded right edge, capped at 1e12, plus
// 100; for example xmax 250.4 gives meer(350). A non-finite xmax skips this step.
schermafbeelding tekenrecur(QPainter& p, QSize maat, const Venster& v, trecurobject& doc) {
    if (doc.volledig() && v.xmax >= doc.bereikt() && std::isfinite(v.xmax))
        doc.meer(static_cast<std::int64_t>(std::min<extended>(std::round(v.xmax), 1e12L)) + 100);
    Canvas c(p);
    const Tekenbereik b = tekendvassen(c, doc.assen(), maat, v);
    knip(c, b);
    Dvgrafieken& g = doc.grafieken;
    const std::vector<tfunctie*> bekende = g.lijst().functies();
    c.setPenWidth(1);
    // The extra function is drawn once per parameter copy, with the count clamped to
    // 1..MAX_KOPIEEN, and is then set back to copy 0.
    if (tfunctie* f = g.extrafunctie()) {
        const int leden = std::clamp(f->AantalGrafieken(), 1, MAX_KOPIEEN);
        for (int s = 0; s < leden; ++s) {
            f->ZetParameterwaarden(s);
            plotfunctie(*f, b, bgr::black, c, bekende);
        }
        f->ZetParameterwaarden(0);
    }
    // The curve is drawn only when both its tmin and tmax are set.
    if (tkromme* k = g.kromme(); k && isgezet(k->tmin) && isgezet(k->tmax)) {
        k->ZetParameterwaarden(0);
        plotkromme(*k, b, k->tmin, k->tmax, bgr::green, LIJNPLOT, NORMAALPUNTEN, c, bekende);
    }
    const int m = markerhalf(v.xmin, v.xmax);
    for (std::size_t w = 0; w < doc.weergave.size(); ++w)
        tekenrij(c, b.afbeelding, doc, w, m);
    c.clearClip();
    return b.afbeelding;
}

// Each axis gets the sequence's extremes widened by a tenth of their span each way; for example
// 2..12 becomes 1..13. A span under 1e-10 widens by 1 instead. A missing sequence, or extremes out
// of order (NaN included), leaves that axis at Venster's defaults.
Venster fasevenster(const trecurobject& doc, std::size_t h, std::size_t v) {
    Venster uit;
    auto bereik = [&](std::size_t w, extended& lo, extended& hi) {
        const tsysteem* t = doc.termenvan(w);
        if (!t || !(t->extra1 <= t->extra2)) return;
        lo = t->extra1;
        hi = t->extra2;
        const extended rand = hi - lo < 1e-10L ? 1 : (hi - lo) / 10;
        lo -= rand;
        hi += rand;
    };
    bereik(h, uit.xmin, uit.xmax);
    bereik(v, uit.ymin, uit.ymax);
    return uit;
}

// The axes are drawn even when either sequence has no terms; the function then returns before any
// clip is set. Points run from Nmin to the smallest of tot and both sequences' last indices. A
// point where either term is unset breaks the line. With fasepunten set, consecutive points are
// joined; otherwise each gets a 3 x 3 square.
schermafbeelding tekenfase(QPainter& p, QSize maat, const Venster& venster, const trecurobject& doc,
                           std::size_t h, std::size_t v, std::int64_t tot) {
    Canvas c(p);
    t_assen assen;
    assen.xnaam = h < doc.weergave.size() ? doc.weergave[h].naam : "x";
    assen.ynaam = v < doc.weergave.size() ? doc.weergave[v].naam : "y";
    const Tekenbereik b = tekendvassen(c, assen, maat, venster);
    const tsysteem* th = doc.termenvan(h);
    const tsysteem* tv = doc.termenvan(v);
    if (!th || !tv) return b.afbeelding;
    knip(c, b);
    const schermafbeelding& a = b.afbeelding;
    c.setPen({bgr::red, 1, PenStyle::Solid});
    c.setBrush({bgr::red, BrushStyle::Solid});
    bool vorige = false;
    int vx = 0, vy = 0;
    const std::int64_t laatste = std::min<std::int64_t>({tot, th->laatste, tv->laatste});
    for (std::int64_t i = doc.nmin; i <= laatste; ++i) {
        const extended x = rijterm(*th, i), y = rijterm(*tv, i);
        if (x == NIETGEZET || y == NIETGEZET) {
            vorige = false;
            continue;
        }
        const int px = rond(a.kolom(x)), py = rond(a.rij(y));
        if (!doc.fasepunten)
            c.fillRect(px - 1, py - 1, px + 2, py + 2);
        else if (vorige)
            c.line(vx, vy, px, py);
        vorige = true;
        vx = px, vy = py;
    }
    c.clearClip();
    return a;
}

// autobereik runs before the axes are read, so the returned view already holds the filled-in
// vertical range.
Venster recurvenster(trecurobject& doc) {
    doc.autobereik();
    return documentvenster(doc.assen());
}

// Draws the same picture as tekenrecur and drops the returned screen mapping.
void tekenrecurdocument(QPainter& p, QSize maat, const Venster& v, trecurobject& doc) {
    tekenrecur(p, maat, v, doc);
}

} // namespace lumetra
