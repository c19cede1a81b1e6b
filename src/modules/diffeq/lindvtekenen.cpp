/*
 * Draws the four panes of the systems module. A flat pane gets its axes from vlakassen and the
 * shared axes drawing; the 3-D pane gets its mapping from driebeeld and its box from tekendrie.
 * Either way the result is a Vlakbeeld, whose pixel and hoek turn points and velocities into
 * screen terms. tekenvlak draws a pane's background and replays stored runs through tekenstap.
 * teken4vlakdocument does this for all four quadrants, runs the solution from the start point and
 * adds the marker.
 */
#include "modules/diffeq/lindvtekenen.h"

#include <algorithm>
#include <cmath>

#include "engine/numbertext.h"
#include "modules/diffeq/dvtekenen.h"
#include "platform/textcodec.h"

namespace lumetra {

namespace {

// The pane's axes as a coordinate system of its own.
t_assen vlakassen(const tlindvobject& doc, Vlak vlak) {
    // A copy, so the document's axes stay untouched; the phase plane uses them unchanged.
    t_assen a = doc.assen;
    if (vlak == Vlak::XY) return a;
    // t is always horizontal; the t-x pane takes x's range and texts as its vertical axis, and t-y
    // takes y's.
    const bool metx = vlak == Vlak::TX;
    a.ynaam = metx ? doc.assen.xnaam : doc.assen.ynaam;
    a.ymin = metx ? doc.assen.xmin : doc.assen.ymin;
    a.ymax = metx ? doc.assen.xmax : doc.assen.ymax;
    a.ymintekst = metx ? doc.assen.xmintekst : doc.assen.ymintekst;
    a.ymaxtekst = metx ? doc.assen.xmaxtekst : doc.assen.ymaxtekst;
    // Assigned so, because GCC 12 sees a false overlap in = "t" here.
    a.xnaam.assign(1, 't');
    a.xmin = doc.tmin;
    a.xmax = doc.tmax;
    a.xmintekst = doc.tmintekst;
    a.xmaxtekst = doc.tmaxtekst;
    // An own division made for x or y says nothing about t.
    a.eigenindeling = false;
    a.vierkant = false;
    return a;
}

QString titel(const tlindvobject& doc, Vlak vlak) {
    const QString x = fromCp1252(doc.assen.xnaam);
    const QString y = fromCp1252(doc.assen.ynaam);
    switch (vlak) {
    case Vlak::TX: return QStringLiteral("t-") + x;
    case Vlak::TY: return QStringLiteral("t-") + y;
    case Vlak::XY: return x + QLatin1Char('-') + y;
    default: return {};
    }
}

void tekentitel(QPainter& p, QSize maat, const QString& tekst) {
    if (tekst.isEmpty()) return;
    p.save();
    QFont groot = p.font();
    // A font is sized either in pixels or in points, and pixelSize() is -1 for point-sized fonts,
    // so whichever size is set is doubled.
    if (groot.pixelSize() > 0)
        groot.setPixelSize(groot.pixelSize() * 2);
    else
        groot.setPointSizeF(groot.pointSizeF() * 2);
    p.setFont(groot);
    p.setPen(QColor(0, 128, 0));
    // The title is green, right-aligned 8 pixels from the right edge and 4 pixels from the top.
    p.drawText(QRect(0, 4, maat.width() - 8, maat.height()), Qt::AlignRight | Qt::AlignTop, tekst);
    p.restore();
}

std::string getal(extended v) {
    return getaltekst(-1, v);
}

// The box of the 3-D view, its axes through (0, 0, tmin) and their names.
void tekendrie(Canvas& c, const Vlakbeeld& b, const tlindvobject& doc) {
    const t_assen& a = doc.assen;
    const extended xs[] = {a.xmin, a.xmax}, ys[] = {a.ymin, a.ymax}, ts[] = {doc.tmin, doc.tmax};
    auto punt = [&](extended x, extended y, extended t) { return b.pixel({x, y, t}); };
    c.setPen({bgr::silver, 1, PenStyle::Solid});
    // The loop draws all 12 edges of the box. Each of the four (i, j) pairs gives one edge along t
    // at (x_i, y_j), one along x at (y_i, t_j) and one along y at (x_i, t_j).
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j) {
            const QPoint p1 = punt(xs[i], ys[j], ts[0]), p2 = punt(xs[i], ys[j], ts[1]);
            c.line(p1.x(), p1.y(), p2.x(), p2.y());
            const QPoint q1 = punt(xs[0], ys[i], ts[j]), q2 = punt(xs[1], ys[i], ts[j]);
            c.line(q1.x(), q1.y(), q2.x(), q2.y());
            const QPoint r1 = punt(xs[i], ys[0], ts[j]), r2 = punt(xs[i], ys[1], ts[j]);
            c.line(r1.x(), r1.y(), r2.x(), r2.y());
        }
    // The axes stand where 0 lies inside the ranges, else at their lower end.
    const extended x0 = std::clamp<extended>(0, a.xmin, a.xmax);
    // Examples: an x range of 2 to 5 puts the axis at 2; a range of -5 to -1 puts it at -1.
    const extended y0 = std::clamp<extended>(0, a.ymin, a.ymax);
    // The t axis always starts at tmin, and the x and y axes are drawn in that plane.
    const extended t0 = doc.tmin;
    c.setPen({bgr::black, 1, PenStyle::Solid});
    struct As {
        QPoint van, tot;
        std::string naam, laag, hoog;
    };
    const As assen[] = {
        {punt(x0, y0, doc.tmin), punt(x0, y0, doc.tmax), "t", getal(doc.tmin), getal(doc.tmax)},
        {punt(x0, a.ymin, t0), punt(x0, a.ymax, t0), a.ynaam, getal(a.ymin), getal(a.ymax)},
        {punt(a.xmin, y0, t0), punt(a.xmax, y0, t0), a.xnaam, getal(a.xmin), getal(a.xmax)},
    };
    // The text height lifts the label at the far end of each axis above its end point.
    const int h = c.textHeight("X");
    for (const As& as : assen) {
        c.line(as.van.x(), as.van.y(), as.tot.x(), as.tot.y());
        c.textOut(as.van.x() + 2, as.van.y(), as.laag);
        c.textOut(as.tot.x() + 2, as.tot.y() - h, as.hoog + "  " + as.naam);
    }
}

} // namespace

QPointF pospunt(extended x, extended y, extended t) {
    // Example: x = 1, y = 0, t = 0 projects to (0.433, 0.25), so depth goes right and up.
    return {double(t + DIEPTEX * x), double(y + DIEPTEY * x)};
}

QPointF Vlakbeeld::vlakcoord(const Sdvpunt& p) const {
    switch (vlak) {
    case Vlak::Drie: return pospunt(p.x, p.y, p.t);
    case Vlak::TX: return {double(p.t), double(p.x)};
    case Vlak::TY: return {double(p.t), double(p.y)};
    default: return {double(p.x), double(p.y)};
    }
}

QPoint Vlakbeeld::pixel(const Sdvpunt& p) const {
    const QPointF c = vlakcoord(p);
    // The plane coordinates go through the linear mapping and schermcoord to whole pixels.
    return {schermcoord(c.x() * hs + hb), schermcoord(c.y() * vs + vb)};
}

extended Vlakbeeld::hoek(extended dxdt, extended dydt) const {
    extended dh = 0, dv = 0;
    switch (vlak) {
    case Vlak::Drie:
        // These are the derivatives of the projection with respect to t. In the flat t panes the
        // horizontal rate is 1 per unit of t.
        dh = 1 + DIEPTEX * dxdt;
        dv = dydt + DIEPTEY * dxdt;
        break;
    case Vlak::TX: dh = 1, dv = dxdt; break;
    case Vlak::TY: dh = 1, dv = dydt; break;
    default: dh = dxdt, dv = dydt; break;
    }
    // The scales turn the rates into screen terms; a negative vs flips the vertical. Example: the
    // phase plane with hs = 1, vs = -1 and velocity (1, 1) gives atan2(-1, 1) = -45°.
    return std::atan2(dv * vs, dh * hs);
}

Vlakbeeld driebeeld(const tlindvobject& doc, QSize maat, int rand) {
    const t_assen& a = doc.assen;
    // Min and max start from NIETGEZET and take in all eight projected corners of the box.
    extended hmin = NIETGEZET, hmax = -NIETGEZET, vmin = NIETGEZET, vmax = -NIETGEZET;
    for (extended x : {a.xmin, a.xmax})
        for (extended y : {a.ymin, a.ymax})
            for (extended t : {doc.tmin, doc.tmax}) {
                const QPointF q = pospunt(x, y, t);
                hmin = std::min<extended>(hmin, q.x()), hmax = std::max<extended>(hmax, q.x());
                vmin = std::min<extended>(vmin, q.y()), vmax = std::max<extended>(vmax, q.y());
            }
    Vlakbeeld b;
    b.vlak = Vlak::Drie;
    // The usable size is at least 1 pixel, even when the margins exceed the pane.
    const int W = std::max(1, maat.width() - 2 * rand), H = std::max(1, maat.height() - 2 * rand);
    // A flat projected extent leaves the default mapping, which avoids a division by zero.
    if (!(hmax > hmin) || !(vmax > vmin)) return b;
    // Example: hmin 0, hmax 10, W 100, rand 10 give hs 10 and hb 10, so h = 0 lands on column 10
    // and h = 10 on column 110. vs is negative, so vmax lands on row rand.
    b.hs = W / (hmax - hmin);
    b.hb = rand - hmin * b.hs;
    b.vs = -H / (vmax - vmin);
    b.vb = rand - vmax * b.vs;
    return b;
}

Vlakbeeld tekenvlak(QPainter& p, QSize maat, Vlak vlak, tlindvobject& doc,
                    const std::vector<Lindvrun::tsolve>& oplossingen) {
    Vlakbeeld b;
    {
        Canvas c(p);
        if (vlak == Vlak::Drie) {
            c.setBrush({bgr::white, BrushStyle::Solid});
            c.fillRect(0, 0, maat.width(), maat.height());
            // The box is kept two line heights from the pane's edges.
            b = driebeeld(doc, maat, 2 * regelhoogte(p.font()));
            tekendrie(c, b, doc);
            c.setPen({bgr::black, 1, PenStyle::Solid});
            c.setBrushStyle(BrushStyle::Clear);
            c.rectangle(0, 0, maat.width(), maat.height());
        } else {
            t_assen assen = vlakassen(doc, vlak);
            const Tekenbereik t = tekendvassen(c, assen, maat, assen.venster());
            b.vlak = vlak;
            // The flat mapping is copied from the axes drawing, so runs land on the drawn axes.
            b.hs = t.afbeelding.xschaal;
            b.hb = t.afbeelding.xverschuiving;
            b.vs = t.afbeelding.yschaal;
            b.vb = t.afbeelding.yverschuiving;
        }
        const Systeemfunctie f = doc.fx(), g = doc.gy();
        for (const Lindvrun::tsolve& run : oplossingen)
            herbereken(f, g, run, doc.tmax, [&](const Sdvpunt& van, const Sdvpunt& naar) {
                tekenstap(c, b, van, naar);
            });
    }
    tekentitel(p, maat, titel(doc, vlak));
    return b;
}

void tekenstap(Canvas& c, const Vlakbeeld& b, const Sdvpunt& van, const Sdvpunt& naar) {
    if (b.vlak == Vlak::Drie) {
        c.setPen({bgr::maroon, 1, PenStyle::Solid});
        // In the 3-D pane the maroon shadow, with the same x and t but y = 0, is drawn before the
        // red step, so the curve lies on top.
        const QPoint s1 = b.pixel({van.x, 0, van.t}), s2 = b.pixel({naar.x, 0, naar.t});
        c.line(s1.x(), s1.y(), s2.x(), s2.y());
    }
    c.setPen({bgr::red, 1, PenStyle::Solid});
    const QPoint p1 = b.pixel(van), p2 = b.pixel(naar);
    c.line(p1.x(), p1.y(), p2.x(), p2.y());
}

void tekenmarker(QPainter& p, const Vlakbeeld& b, const tlindvobject& doc, const Sdvpunt& punt,
                 bool vooruit) {
    const Evaluation f = doc.fx()(punt.x, punt.y, punt.t);
    const Evaluation g = doc.gy()(punt.x, punt.y, punt.t);
    // When either rate is undefined there is no direction, so no marker is drawn.
    if (!f.defined || !g.defined) return;
    const int L = regelhoogte(p.font());
    Canvas c(p);
    const QPoint q = b.pixel(punt);
    // The arrow is turned round when going backwards in t, filled with lime and drawn without a
    // tail.
    tekenpijl(c, q.x(), q.y(), b.hoek(f.value, g.value), L, !vooruit, bgr::lime, false);
}

void teken4vlakdocument(QPainter& p, QSize maat, tlindvobject& doc) {
    // The right and bottom panes take the remainder, so odd sizes are covered: width 801 gives 400
    // and 401.
    const int W = maat.width() / 2, H = maat.height() / 2;
    // The phase plane top left, the 3-D view beside it, t-x and t-y below.
    const std::pair<Vlak, QPoint> plekken[] = {
        {Vlak::XY, {0, 0}}, {Vlak::Drie, {W, 0}}, {Vlak::TX, {0, H}}, {Vlak::TY, {W, H}}};
    const Sdvpunt begin{doc.x0, doc.y0, doc.t0};
    // An invalid stored step is replaced by STANDAARDSTAP, so the export still draws a solution.
    const extended h = geldigestap(doc.stapgrootte) ? doc.stapgrootte : STANDAARDSTAP;
    for (auto [vlak, plek] : plekken) {
        const QSize deel(plek.x() == 0 ? W : maat.width() - W,
                         plek.y() == 0 ? H : maat.height() - H);
        p.save();
        // Translating and clipping let each pane draw from its own origin inside its quadrant;
        // save and restore undo both.
        p.translate(plek);
        p.setClipRect(QRect(QPoint(0, 0), deel));
        // No stored runs are replayed; the solution is drawn by the run below.
        const Vlakbeeld b = tekenvlak(p, deel, vlak, doc, {});
        // Each pane starts a fresh run from the stored start point, so all four show the same
        // solution.
        Lindvrun r(doc.fx(), doc.gy(),
                   {doc.x0, doc.y0, doc.t0, doc.vooruit, Dvmethode(doc.methode), 0, h}, doc.tmax);
        {
            Canvas c(p);
            Sdvpunt van;
            // Backwards the panes end at tmin; the run would go on.
            while (r.bezig() && (doc.vooruit || r.punt().t >= doc.tmin))
                if (r.volgende(van)) tekenstap(c, b, van, r.punt());
        }
        // The marker is drawn last, at the start point, so it lies over the curve.
        tekenmarker(p, b, doc, begin, doc.vooruit);
        p.restore();
    }
}

} // namespace lumetra
