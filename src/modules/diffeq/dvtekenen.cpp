/*
 * Draws the first-order module's picture with Qt. The layers are a white background with axes, the
 * comparison graphs, the direction field, hand-placed line elements, recomputed solution runs, and
 * the element at the start point. tekendvassen returns the screen mapping that every later step
 * uses to turn values into pixels and slopes into on-screen angles. tekendv draws from a Dvbeeld
 * supplied by a window. tekendvdocument builds its own Dvbeeld with a fixed-seed random source and
 * traces the stored run step by step. Segment and arrow sizes follow the font's line spacing.
 */
#include "modules/diffeq/dvtekenen.h"

#include <QFontMetrics>
#include <QPoint>

#include <algorithm>
#include <array>
#include <cmath>
#include <random>

#include "plot/assentekenen.h"
#include "plot/grafiektekenen.h"

namespace lumetra {

namespace {

// The random field has this many segments at every redraw.
constexpr int RANDOMVELDPUNTEN = 2601;
// The headless picture's random field is the same every time.
constexpr unsigned EXPORTZAAD = 1;

int rond(extended v) {
    return schermcoord(v);
}

} // namespace

BgrColor loopkleur(Dvmethode m) {
    // Live runs and replayed runs differ in colour only for Euler (blue against aqua).
    return m == DV_EULER ? bgr::blue : m == DV_VOORSPELLER ? bgr::black : bgr::red;
}

BgrColor herhaalkleur(Dvmethode m) {
    return m == DV_EULER ? bgr::aqua : m == DV_VOORSPELLER ? bgr::black : bgr::red;
}

int regelhoogte(const QFont& letter) {
    // At least 4 pixels, so segments and arrows keep a size even with a tiny font.
    return std::max(4, QFontMetrics(letter).lineSpacing());
}

extended schermhoek(const schermafbeelding& a, extended m) {
    // Scales the slope by the screen's aspect before taking the angle. Example: m = 1 with yschaal
    // twice xschaal gives atan(2), about 63.4 degrees.
    return std::atan(m * a.yschaal / a.xschaal);
}

Tekenbereik tekendvassen(Canvas& c, t_assen& assen, QSize maat, const Venster& venster) {
    Tekenbereik b;
    b.W = maat.width();
    b.H = maat.height();
    // tekenassen works on a copy, and the bounds stored in the result come from that copy after
    // the axes are drawn.
    Venster v = venster;
    c.setBrush({bgr::white, BrushStyle::Solid});
    c.fillRect(0, 0, b.W, b.H);
    c.setPen({bgr::black, 1, PenStyle::Solid});
    const Assenstelsel stelsel = tekenassen(assen, c, b.W, b.H, v);
    // The pen is set again after tekenassen for the outer border.
    c.setPen({bgr::black, 1, PenStyle::Solid});
    c.setBrushStyle(BrushStyle::Clear);
    c.rectangle(0, 0, b.W, b.H);
    b.xmin = v.xmin, b.xmax = v.xmax, b.ymin = v.ymin, b.ymax = v.ymax;
    b.xlog = v.xlog, b.ylog = v.ylog;
    b.afbeelding = stelsel.afbeelding;
    return b;
}

void tekenvergelijkingsgrafieken(Canvas& c, Dvgrafieken& g, const Tekenbereik& b, bool metkromme) {
    const std::vector<tfunctie*> bekende = g.lijst().functies();
    auto kleur = [](bool eenkleur, int lid) {
        // Parameter copies cycle through the palette by index modulo its size.
        return eenkleur ? bgr::green : kleurenpalet[std::size_t(lid) % kleurenpalet.size()];
    };
    c.setPenWidth(1);
    if (tfunctie* f = g.extrafunctie()) {
        // At least one graph is drawn, and never more than MAX_KOPIEEN.
        const int leden = std::clamp(f->AantalGrafieken(), 1, MAX_KOPIEEN);
        for (int s = 0; s < leden; ++s) {
            f->ZetParameterwaarden(s);
            plotfunctie(*f, b, kleur(f->eenkleur, s), c, bekende);
        }
        // Returns the parameters to set 0 after drawing the copies.
        f->ZetParameterwaarden(0);
    }
    tkromme* k = g.kromme();
    // The curve needs the caller's permission and both ends of its parameter range set.
    if (!metkromme || !k || !isgezet(k->tmin) || !isgezet(k->tmax)) return;
    const int leden = std::clamp(k->AantalGrafieken(), 1, MAX_KOPIEEN);
    for (int s = 0; s < leden; ++s) {
        k->ZetParameterwaarden(s);
        plotkromme(*k, b, k->tmin, k->tmax, kleur(k->eenkleur, s), LIJNPLOT, NORMAALPUNTEN, c,
                   bekende);
    }
    k->ZetParameterwaarden(0);
}

void tekensegment(Canvas& c, const schermafbeelding& a, const Dvsegment& s, BgrColor kleur) {
    c.setPen({kleur, 1, PenStyle::Solid});
    c.line(rond(a.kolom(s.x1)), rond(a.rij(s.y1)), rond(a.kolom(s.x2)), rond(a.rij(s.y2)));
}

void tekenpijl(Canvas& c, int px, int py, extended hoek, int L, bool omgekeerd, BgrColor vulling,
               bool staart) {
    // Each component is rounded before being scaled by 4/3. Example: angle 0, L = 12 gives a = 16,
    // b = 0.
    int a = static_cast<int>(std::lround(std::cos(hoek) * L)) * 4 / 3;
    int b = static_cast<int>(std::lround(std::sin(hoek) * L)) * 4 / 3;
    if (omgekeerd) a = -a, b = -b;
    c.setPen({bgr::black, 1, PenStyle::Solid});
    // The tail runs half the arrow's length back from the base point.
    if (staart) c.line(px, py, px - a / 2, py - b / 2);
    c.setBrush({vulling, BrushStyle::Solid});
    // A dart: base at (px, py), sides a quarter-length across, tip at (px + a, py + b). With a =
    // 16, b = 0, that is (px, py-4), (px+16, py), (px, py+4).
    const std::array<QPoint, 4> hoeken{QPoint(px, py), QPoint(px + b / 4, py - a / 4),
                                       QPoint(px + a, py + b), QPoint(px - b / 4, py + a / 4)};
    c.polygon(hoeken);
}

// ---- the first-order picture --------------------------------------------

std::vector<int> veldposities(std::vector<int> strepen, int L) {
    // Sorting and removing duplicates lets repeated tick pixels count once.
    std::sort(strepen.begin(), strepen.end());
    strepen.erase(std::unique(strepen.begin(), strepen.end()), strepen.end());
    std::vector<int> posities;
    // With fewer than two distinct ticks, or L below 1, no field is drawn along that axis.
    if (strepen.size() < 2 || L < 1) return posities;
    const int eerste = strepen.front(), laatste = strepen.back();
    // Adds one tick spacing before the first tick and after the last, so the field covers the
    // margins.
    strepen.insert(strepen.begin(), eerste - (strepen[1] - eerste));
    strepen.push_back(laatste + (laatste - strepen[strepen.size() - 2]));
    for (std::size_t i = 0; i + 1 < strepen.size(); ++i) {
        const int D = strepen[i + 1] - strepen[i];
        // Splits each gap so spacing stays near 4L or more. Example: D = 100, L = 12 gives n = 3,
        // at offsets 0, 33 and 66.
        const int n = D / (4 * L) + 1;
        for (int k = 0; k < n; ++k)
            posities.push_back(strepen[i] + k * (D / n));
    }
    posities.push_back(strepen.back());
    return posities;
}

Veldsegment veldsegment(const schermafbeelding& a, int px, int py, extended helling, int L) {
    const extended hoek = schermhoek(a, helling);
    // Half of L on each side, so the segment is about L long and centred on the point.
    const int dx = static_cast<int>(std::lround(std::cos(hoek) * L / 2));
    const int dy = static_cast<int>(std::lround(std::sin(hoek) * L / 2));
    return {px - dx, py - dy, px + dx, py + dy};
}

namespace {

std::vector<int> streeppixels(const std::vector<tstreep>& strepen) {
    std::vector<int> pixels;
    pixels.reserve(strepen.size());
    for (const tstreep& s : strepen)
        pixels.push_back(s.pixel);
    return pixels;
}

void tekenveld(Canvas& c, tdvobject& doc, const Tekenbereik& b, int L,
               const std::function<int(int)>& toeval) {
    const schermafbeelding& a = b.afbeelding;
    const Eerstefunctie f = doc.helling();
    c.setPen({bgr::red, 1, PenStyle::Solid});
    auto segment = [&](int px, int py) {
        // Points within 2 pixels of the border are skipped.
        if (!(px > 1 && px <= b.W - 2 && py > 1 && py <= b.H - 2)) return;
        const Evaluation k = f(a.xwaarde(px), a.ywaarde(py));
        if (!k.defined) return;
        const Veldsegment s = veldsegment(a, px, py, k.value, L);
        c.line(s.x1, s.y1, s.x2, s.y2);
    };
    // Random placement needs both the document switch and a random source; otherwise a tick-based
    // grid is used.
    if (doc.randomveld && toeval) {
        for (int i = 0; i < RANDOMVELDPUNTEN; ++i) {
            // Drawing px in its own statement fixes the order of the two toeval calls, which keeps
            // the fixed-seed picture reproducible.
            const int px = toeval(b.W);
            segment(px, toeval(b.H));
        }
        return;
    }
    const std::vector<int> xs = veldposities(streeppixels(doc.assen().xstrepen), L);
    const std::vector<int> ys = veldposities(streeppixels(doc.assen().ystrepen), L);
    for (int px : xs)
        for (int py : ys)
            segment(px, py);
}

} // namespace

schermafbeelding tekendv(QPainter& p, QSize maat, const Venster& v, tdvobject& doc,
                         const Dvbeeld& beeld) {
    const int L = regelhoogte(p.font());
    Canvas c(p);
    const Tekenbereik b = tekendvassen(c, doc.assen(), maat, v);
    // The comparison curve is drawn only when the variable is x.
    tekenvergelijkingsgrafieken(c, doc.grafieken, b, doc.variabele() == "x");
    if (doc.richtingsveld) tekenveld(c, doc, b, L, beeld.toeval);
    const schermafbeelding& a = b.afbeelding;
    for (const tmypoint& h : beeld.handwerk)
        tekensegment(c, a, {h.x1, h.y1, h.x2, h.y2}, bgr::green);
    const Eerstefunctie f = doc.helling();
    for (const Dvrun::tsolve& run : beeld.oplossingen) {
        const BgrColor kleur = herhaalkleur(run.methode);
        // Each stored run is recomputed from its settings and drawn in its replay colour.
        herbereken(f, run, [&](const Dvsegment& s) { tekensegment(c, a, s, kleur); });
    }
    return a;
}

void tekenlijnelement(QPainter& p, const schermafbeelding& a, const Eerstefunctie& f, extended x,
                      extended y, bool pijl, bool omgekeerd, bool handwerk) {
    const int L = regelhoogte(p.font());
    Canvas c(p);
    const int px = rond(a.kolom(x)), py = rond(a.rij(y));
    const Evaluation k = f(x, y);
    c.setPen({bgr::black, 1, PenStyle::Solid});
    // Where the slope is undefined, a red dot of radius L/3 is drawn instead.
    if (!k.defined) {
        const int r = L / 3;
        c.setPen({bgr::red, 1, PenStyle::Solid});
        c.setBrush({bgr::red, BrushStyle::Solid});
        c.ellipse(px - r, py - r, px + r, py + r);
        return;
    }
    const extended hoek = schermhoek(a, k.value);
    // An arrow gets a tail unless it is hand-placed.
    if (pijl) {
        tekenpijl(c, px, py, hoek, L, omgekeerd, bgr::yellow, !handwerk);
        return;
    }
    // A segment 2L long through the point, with a black dot of radius L/4.
    const int dx = static_cast<int>(std::lround(std::cos(hoek) * L));
    const int dy = static_cast<int>(std::lround(std::sin(hoek) * L));
    c.line(px - dx, py - dy, px + dx, py + dy);
    const int r = L / 4;
    c.setBrush({bgr::black, BrushStyle::Solid});
    c.ellipse(px - r, py - r, px + r, py + r);
}

std::optional<tmypoint> handlijnelement(const schermafbeelding& a, const Eerstefunctie& f,
                                        extended x, extended y, bool pijl, bool omgekeerd, int L) {
    const Evaluation k = f(x, y);
    if (!k.defined) return std::nullopt;
    const extended hoek = schermhoek(a, k.value);
    // Uses length L-1; omgekeerd flips the direction.
    int dx = static_cast<int>(std::lround(std::cos(hoek) * (L - 1)));
    int dy = static_cast<int>(std::lround(std::sin(hoek) * (L - 1)));
    if (omgekeerd) dx = -dx, dy = -dy;
    const extended px = a.kolom(x), py = a.rij(y);
    // As an arrow, the element starts at the point; otherwise it is centred there, spanning 2(L-1)
    // pixels.
    const extended bx = pijl ? px : px - dx, by = pijl ? py : py - dy;
    // Returned in world coordinates, not pixels.
    return tmypoint{a.xwaarde(bx), a.ywaarde(by), a.xwaarde(px + dx), a.ywaarde(py + dy)};
}

void middenstreep(const t_assen& assen, extended& x, extended& y) {
    // Takes the middle tick's value, or the middle of the range when there are no ticks. Example:
    // ticks -4..4 in steps of 1 give index 4, so 0.
    x = assen.xstrepen.empty() ? (assen.xmin + assen.xmax) / 2
                               : assen.xstrepen[assen.xstrepen.size() / 2].waarde;
    y = assen.ystrepen.empty() ? (assen.ymin + assen.ymax) / 2
                               : assen.ystrepen[assen.ystrepen.size() / 2].waarde;
}

void tekendvdocument(QPainter& p, QSize maat, const Venster& v, tdvobject& doc) {
    // The fixed seed gives the same random field on every export.
    std::mt19937 generator(EXPORTZAAD);
    Dvbeeld beeld;
    beeld.toeval = [&generator](int n) {
        // For n <= 0 it returns 0, so no empty range reaches the distribution.
        return n > 0 ? std::uniform_int_distribution<int>(0, n - 1)(generator) : 0;
    };
    const schermafbeelding a = tekendv(p, maat, v, doc, beeld);
    // A run is traced only for a document that is not new and has both start coordinates set.
    // Otherwise only the element at the middle tick is drawn.
    const bool bewaard = !doc.nieuw && isgezet(doc.beginx) && isgezet(doc.beginy);
    extended x = doc.beginx, y = doc.beginy;
    if (!bewaard) middenstreep(doc.assen(), x, y);
    const Eerstefunctie f = doc.helling();
    if (bewaard) {
        Dvrun::tsolve run;
        run.beginx = x;
        run.beginy = y;
        // A stored step that is no step falls back to the default.
        run.stapgrootte = geldigestap(doc.stapgrootte) ? doc.stapgrootte : STANDAARDSTAP;
        run.methode = Dvmethode(doc.methode);
        run.besteXofY = doc.besteXofY != 0;
        // Without an arrow, the run goes both ways.
        run.tweerichtingen = !doc.pijl;
        Dvpunt begin;
        // No run is traced where the slope is undefined at the start point.
        if (beginrichting(f, x, y, doc.omgekeerd, begin)) {
            run.xrichting = begin.p;
            run.yrichting = begin.q;
            Dvrun r(f, run);
            // The run stops at the window's bounds.
            r.zetgrens(v.xmin, v.xmax, v.ymin, v.ymax);
            Canvas c(p);
            while (r.bezig()) {
                const Dvrun::Stap s = r.volgende();
                // Each step may give a forward piece, a backward piece, or both.
                for (const auto& stuk : {s.voor, s.achter})
                    if (stuk) tekensegment(c, a, *stuk, loopkleur(run.methode));
            }
        }
    }
    // Drawn last, so it sits on top of the run.
    tekenlijnelement(p, a, f, x, y, doc.pijl, doc.omgekeerd, false);
}

} // namespace lumetra
