/*
 * Paints the two-variable document with QPainter. tekenxy3d fills a pane with the surface pieces
 * from xyoppervlak and optional axes, and returns the mapping it used so later clicks and trace
 * marks can be placed on it. tekenniveaukaart draws the axes of the map from the sample ranges,
 * then each level's traced segments, and returns the screen mapping of the map. The trace helpers
 * draw over those pictures using the returned mappings. tekenxydocument puts both panes side by
 * side in one picture, computing the grid and the samples itself.
 */
#include "modules/twovar/xytekenen.h"

#include <QFontMetrics>

#include <cmath>
#include <cstdio>

#include "modules/diffeq/dvtekenen.h"
#include "platform/canvas.h"

namespace lumetra {

namespace {

const QColor BLAUW(0, 0, 255);
const QColor GROEN(0, 128, 0);
const QColor LIMOEN(0, 255, 0);

QPointF punt(const Xypunt& p) {
    return {static_cast<double>(p.x), static_cast<double>(p.y)};
}

// A pixel position that QPainter can take: far-away points are pulled in,
// so a line towards them still leaves the pane in the right direction.
QPointF veilig(const Xypunt& p) {
    // Each coordinate is clamped to ±1e6 pixels, so a point projected almost to infinity still
    // gives a usable line end.
    constexpr double GRENS = 1e6;
    return {std::clamp(static_cast<double>(p.x), -GRENS, GRENS),
            std::clamp(static_cast<double>(p.y), -GRENS, GRENS)};
}

void kader(QPainter& p, QSize maat) {
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::NoBrush);
    // The width and height are reduced by one so that the right and bottom sides of the frame fall
    // inside the pane.
    p.drawRect(0, 0, maat.width() - 1, maat.height() - 1);
}

void tekenassen3d(QPainter& p, const Xybeeldvak& b, const txyobject& d) {
    // The axes start at the world origin, so they pass through the box only where the origin lies
    // inside its ranges.
    const QPointF o = punt(b.pixel(0, 0, 0));
    const QFontMetrics m(p.font());
    const int breedteW = m.horizontalAdvance(QLatin1Char('W'));
    struct As {
        Xypunt plus, min;
        const char* naam;
    };
    const As assen[] = {{b.pixel(d.xmax, 0, 0), b.pixel(d.xmin, 0, 0), "x"},
                        {b.pixel(0, d.ymax, 0), b.pixel(0, d.ymin, 0), "y"},
                        {b.pixel(0, 0, d.zmax), b.pixel(0, 0, d.zmin), "z"}};
    for (const As& a : assen) {
        // The positive half of each axis is drawn 3 pixels wide and the negative half 1 pixel
        // wide.
        p.setPen(QPen(Qt::black, 3));
        const QPointF eind = veilig(a.plus);
        p.drawLine(o, eind);
        p.setPen(QPen(Qt::black, 1));
        p.drawLine(o, veilig(a.min));
        // Beside an end at the height of the origin the label goes below it.
        const QPointF plek = std::fabs(eind.y() - o.y()) < m.height() / 2.0
                                 ? QPointF(eind.x() - breedteW, eind.y() + 4 + m.ascent())
                                 : QPointF(eind.x() + breedteW / 2.0, eind.y() + m.ascent() / 2.0);
        p.drawText(plek, QString::fromLatin1(a.naam));
    }
    const auto r = b.projectie().richting();
    p.setPen(QPen(Qt::red, 3));
    // The red line shows the direction towards the viewer, 4 world units long from the origin.
    p.drawLine(o, veilig(b.pixel(4 * r[0], 4 * r[1], 4 * r[2])));
}

QColor kleur(Niveaukleur k) {
    switch (k) {
    case Niveaukleur::Blauw: return BLAUW;
    case Niveaukleur::Groen: return GROEN;
    case Niveaukleur::Limoen: return LIMOEN;
    }
    return BLAUW;
}

std::string getal(extended v, int d) {
    char buf[64];
    // The format is %Lf because extended is printed as long double, with d decimals. A space goes
    // after a minus sign, so getal(-1.5, 2) gives "- 1.50".
    std::snprintf(buf, sizeof buf, "%.*Lf", d, v);
    std::string s = buf;
    if (!s.empty() && s[0] == '-') s.insert(1, " ");
    return s;
}

} // namespace

Xydoos xydoos(const txyobject& d) {
    return {d.xmin, d.xmax, d.ymin, d.ymax, d.zmin, d.zmax};
}

Xyfunctie xyfunctie(const txyobject& d) {
    // The lambda holds d by reference, so the function must not be called after the document is
    // gone.
    return [&d](extended x, extended y) { return d.waarde(x, y); };
}

Xybeeldvak tekenxy3d(QPainter& p, QSize maat, const txyobject& d, const Xyraster& raster) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(QRect(QPoint(0, 0), maat), Qt::white);
    // The mapping is built even when the document is not geldig, so the caller always gets one
    // back.
    const Xybeeldvak b(Xyprojectie(d.phi, d.teta), xydoos(d), maat.width(), maat.height());
    if (d.geldig) {
        for (const Xystuk& s : xyoppervlak(raster, b, {d.gevuld, d.xconstant, d.yconstant})) {
            if (s.soort == Xystuk::Soort::Driehoek) {
                const QColor k = s.bovenkant ? BLAUW : GROEN;
                p.setPen(QPen(k, 1));
                p.setBrush(k);
                const QPointF h[3] = {veilig(s.punten[0]), veilig(s.punten[1]),
                                      veilig(s.punten[2])};
                p.drawPolygon(h, 3);
            } else {
                p.setPen(QPen(Qt::black, 1));
                p.drawLine(veilig(s.punten[0]), veilig(s.punten[1]));
            }
        }
        if (d.assen) tekenassen3d(p, b, d);
    }
    kader(p, maat);
    p.restore();
    return b;
}

schermafbeelding tekenniveaukaart(QPainter& p, QSize maat, const txyobject& d,
                                  const Niveauraster& r) {
    schermafbeelding a;
    {
        // Closing this block removes the Canvas before the painter is used directly again.
        Canvas c(p);
        t_assen assen;
        assen.xnaam = "x";
        assen.ynaam = "y";
        Venster v;
        // The axes take the ranges of the samples and not the document's, so the lines and the
        // axes share one scale.
        v.xmin = r.xmin, v.xmax = r.xmax, v.ymin = r.ymin, v.ymax = r.ymax;
        a = tekendvassen(c, assen, maat, v).afbeelding;
    }
    // A document that is not geldig gets only the axes, returned with the same mapping.
    if (!d.geldig) return a;
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setClipRect(QRect(QPoint(0, 0), maat));
    // A stored level is used only when its text is present. Without it, niveaus derives the levels
    // from the samples.
    const std::optional<extended> eerste =
        d.eerstniveautekst.empty() ? std::nullopt : std::optional<extended>(d.eerstniveau);
    const std::optional<extended> stap =
        d.niveaustaptekst.empty() ? std::nullopt : std::optional<extended>(d.niveaustap);
    // Each point goes from grid coordinates to world coordinates through the samples, and then to
    // pixels through the map's mapping.
    auto pixel = [&](const Xypunt& g) {
        const Xypunt w = r.wereld(g.x, g.y);
        return veilig({a.kolom(w.x), a.rij(w.y)});
    };
    for (const Niveau& n : niveaus(r, d.niveaulijnen, eerste, stap)) {
        p.setPen(QPen(kleur(n.kleur), 1));
        for (const Rasterlijn& l : traceer(r, n.waarde))
            p.drawLine(pixel(l.a), pixel(l.b));
    }
    p.restore();
    kader(p, maat);
    return a;
}

void tekentrace3d(QPainter& p, const Xybeeldvak& b, const txyobject& d, extended x, extended y) {
    // Points outside the box draw nothing. min and max keep the test right when a range is stored
    // reversed.
    if (x < std::min(d.xmin, d.xmax) || x > std::max(d.xmin, d.xmax) ||
        y < std::min(d.ymin, d.ymax) || y > std::max(d.ymin, d.ymax))
        return;
    p.save();
    p.setPen(QPen(Qt::red, 1));
    // The foot lies on z = 0 and is joined to the x-axis and the y-axis. The upright line to the
    // surface is drawn only where f is defined.
    const QPointF voet = veilig(b.pixel(x, y, 0));
    p.drawLine(veilig(b.pixel(x, 0, 0)), voet);
    p.drawLine(veilig(b.pixel(0, y, 0)), voet);
    if (const auto z = d.waarde(x, y)) p.drawLine(voet, veilig(b.pixel(x, y, *z)));
    p.restore();
}

std::string tracetekst(extended x, extended y, extended f, extended xbereik) {
    int d = 2;
    // A range at or below 0 gets 3 decimals, and a range above 1 gets 2. A range of 0.05 gets
    // floor(1.30) + 3 = 4, and a range of exactly 1 gets 3.
    if (xbereik <= 0)
        d = 3;
    else if (xbereik <= 1)
        d = static_cast<int>(std::floor(std::fabs(std::log10(xbereik)))) + 3;
    d = std::min(d, 18);
    return "(" + getal(x, d) + "; " + getal(y, d) + "; " + getal(f, d) + ")";
}

void tekentraceniveau(QPainter& p, QSize maat, const schermafbeelding& a, const txyobject& d,
                      extended x, extended y, extended xbereik) {
    const auto z = d.waarde(x, y);
    if (!z) return;
    p.save();
    const QFontMetrics m(p.font());
    const QPointF q = veilig({a.kolom(x), a.rij(y)});
    const double straal = m.height() / 4.0;
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(q, straal, straal);
    const QString tekst = QString::fromStdString(tracetekst(x, y, *z, xbereik));
    const int b = m.horizontalAdvance(tekst) + 6, h = m.height() + 2;
    const double afstand = 3 * straal;
    double lx = q.x() + afstand;
    // The label goes right of the marker unless it would pass the right edge, and then it goes
    // left.
    if (lx + b > maat.width()) lx = q.x() - afstand - b;
    // The max with 0 keeps the upper bound of std::clamp at or above its lower bound when the pane
    // is shorter than the label.
    const double ly = std::clamp(q.y() - h / 2.0, 0.0, std::max(0.0, maat.height() - h - 1.0));
    const QRectF vak(lx, ly, b, h);
    // The connecting line ends on the side of the label that faces the marker.
    p.drawLine(q, QPointF(lx < q.x() ? vak.right() : vak.left(), vak.center().y()));
    p.setBrush(QColor(255, 255, 0));
    p.drawRect(vak);
    p.drawText(vak, Qt::AlignCenter, tekst);
    p.restore();
}

void tekenxydocument(QPainter& p, QSize maat, const txyobject& d) {
    // The left pane gets the rounded-down half of the width. A width of 801 gives 400 pixels left
    // and 401 right.
    const int links = maat.width() / 2;
    const QSize l(links, maat.height()), r(maat.width() - links, maat.height());
    // The grid and the samples are computed anew on each call, from the document's own steps and
    // sample count.
    const Xyraster raster = maakxyraster(xyfunctie(d), xydoos(d), d.xstappen, d.ystappen);
    tekenxy3d(p, l, d, raster);
    const Niveauraster kaart =
        bemonster(xyfunctie(d), d.xmin, d.xmax, d.ymin, d.ymax, d.niveauraster);
    p.save();
    p.translate(links, 0);
    tekenniveaukaart(p, r, d, kaart);
    p.restore();
}

} // namespace lumetra
