#include "graphwin/knoppictogrammen.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <numbers>

#include "platform/colors.h"
#include "platform/huiskleuren.h"

namespace lumetra {

namespace {

constexpr double pi = std::numbers::pi;

const QColor donker = toQColor(huiskleur::donkerblauw);
const QColor blauw = toQColor(huiskleur::blauw);
const QColor lichtblauw = toQColor(huiskleur::lichtblauw);
const QColor oranje = toQColor(huiskleur::oranje);
const QColor wit(255, 255, 255);
// Colours of the pictures beyond the program's own.
const QColor asKleur(98, 118, 150);
const QColor zachtOranje(253, 208, 158);
const QColor donkerOranje(196, 96, 10);
const QColor rood(204, 44, 40);
const QColor tekstgrijs(128, 146, 174);

// ---- the drawing grid -------------------------------------------------------

// A picture being drawn. Every picture is laid out on a grid of 16 by 16
// units and drawn afresh at each size: straight lines are put on the pixel
// grid of that size, so that a line of one or two pixels stays exactly that
// wide instead of smearing over three. Curves and slanted edges are smoothed.
//
// Outlines are given by their centre lines; a centre line of 1.5 units lies
// in the second pixel column at 16 pixels and moves to the column that keeps
// the line whole at the other sizes. Solid blocks are given by the units
// they cover.
class Doek {
  public:
    explicit Doek(QImage& beeld) : p(&beeld), g(beeld.width()), e(beeld.width() / 16.0) {
        p.setRenderHint(QPainter::Antialiasing);
    }

    QPainter p;
    const int g;
    const double e;

    // Outlines of objects, thin lines such as grid and axes, and graphs.
    int rand() const { return g >= 32 ? 2 : 1; }
    int dun() const { return g >= 48 ? 2 : 1; }
    double grafiek() const { return std::max(1.7, g / 12.0); }
    bool klein() const { return g < 24; }

    QPointF pt(double x, double y) const { return {x * e, y * e}; }
    double px(double u) const { return u * e; }
    // The pixel coordinate that keeps a line of width w near u crisp.
    double scherp(double u, double w) const { return std::round(u * e - w / 2) + w / 2; }
    QPointF sp(double x, double y, double w) const { return {scherp(x, w), scherp(y, w)}; }
    int cel(double u) const { return static_cast<int>(std::lround(u * e)); }

    // Square corners stay square; sharper ones are cut off rather than
    // drawn as long spikes.
    QPen pen(const QColor& c, double w, Qt::PenCapStyle kap = Qt::SquareCap) const {
        QPen q(c, w, Qt::SolidLine, kap, Qt::SvgMiterJoin);
        q.setMiterLimit(2);
        return q;
    }

    // A solid block over the units [x0, x1) x [y0, y1), on whole pixels.
    void blok(double x0, double y0, double x1, double y1, const QColor& c) {
        p.fillRect(
            QRect(cel(x0), cel(y0), std::max(1, cel(x1) - cel(x0)), std::max(1, cel(y1) - cel(y0))),
            c);
    }

    // A straight line between centre points, crisp when it runs level or
    // upright.
    void lijn(double x0, double y0, double x1, double y1, const QColor& c, int w = 0) {
        if (w <= 0) w = rand();
        p.setPen(pen(c, w));
        p.drawLine(sp(x0, y0, w), sp(x1, y1, w));
    }

    // A rectangle whose outline runs along the centre lines x0, x1, y0, y1,
    // with corners rounded by r units.
    void rechthoek(double x0, double y0, double x1, double y1, const QBrush& vul,
                   const QColor& lijnkleur, double r = 0, int w = 0) {
        if (w <= 0) w = rand();
        p.setPen(pen(lijnkleur, w));
        p.setBrush(vul);
        QRectF b(sp(x0, y0, w), sp(x1, y1, w));
        if (r > 0)
            p.drawRoundedRect(b, r * e, r * e);
        else
            p.drawRect(b);
    }

    // A closed polygon through centre points.
    void veelhoek(std::initializer_list<QPointF> punten, const QColor& vul, const QColor& lijnkleur,
                  int w = 0) {
        if (w <= 0) w = rand();
        QPolygonF hoeken;
        for (QPointF q : punten)
            hoeken << sp(q.x(), q.y(), w);
        p.setPen(pen(lijnkleur, w));
        p.setBrush(vul);
        p.drawPolygon(hoeken);
    }

    QPainterPath inpixels(const QPainterPath& eenheden) const {
        return QTransform::fromScale(e, e).map(eenheden);
    }

    // A smooth stroke along a path given in units.
    void streep(const QPainterPath& eenheden, const QColor& c, double w,
                Qt::PenCapStyle kap = Qt::RoundCap) {
        p.setPen(QPen(c, w, Qt::SolidLine, kap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(inpixels(eenheden));
    }

    // A shape given in units with its corners moved to the nearest pixel
    // corner: filled without an outline, its level and upright edges are
    // sharp.
    void blokvorm(const QPainterPath& eenheden, const QColor& vul) {
        QPainterPath pad = eenheden;
        for (int i = 0; i < pad.elementCount(); ++i) {
            QPainterPath::Element h = pad.elementAt(i);
            pad.setElementPositionAt(i, std::round(h.x * e), std::round(h.y * e));
        }
        p.setPen(Qt::NoPen);
        p.setBrush(vul);
        p.drawPath(pad);
    }

    // A smooth shape given in units; no outline when w is 0.
    void vlak(const QPainterPath& eenheden, const QColor& vul, const QColor& lijnkleur, double w) {
        p.setPen(w > 0 ? QPen(lijnkleur, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin)
                       : QPen(Qt::NoPen));
        p.setBrush(vul);
        p.drawPath(inpixels(eenheden));
    }

    void stip(double x, double y, double straal, const QColor& vul, const QColor& randkleur,
              double w) {
        p.setPen(w > 0 ? QPen(randkleur, w) : QPen(Qt::NoPen));
        p.setBrush(vul);
        p.drawEllipse(pt(x, y), straal * e, straal * e);
    }
};

// ---- shapes shared by several pictures ------------------------------------

// The point with coordinates from 0 to 1 in the box, 0 at its bottom.
QPointF invak(const QRectF& vak, QPointF w) {
    return {vak.left() + w.x() * vak.width(), vak.bottom() - w.y() * vak.height()};
}

// The curve (x(t), y(t)) for t from t0 to t1, its values from 0 to 1 placed
// in the box by invak.
QPainterPath baanpad(const std::function<QPointF(double)>& xy, double t0, double t1,
                     const QRectF& vak, int stappen = 96) {
    QPainterPath pad;
    for (int i = 0; i <= stappen; ++i) {
        QPointF q = invak(vak, xy(t0 + (t1 - t0) * i / stappen));
        if (i == 0)
            pad.moveTo(q);
        else
            pad.lineTo(q);
    }
    return pad;
}

// The graph of f over the box, f taking and giving values from 0 to 1.
QPainterPath functiepad(const std::function<double(double)>& f, const QRectF& vak) {
    return baanpad([&f](double t) { return QPointF(t, f(t)); }, 0, 1, vak, 48);
}

// A curve that no formula y = f(x) can draw: a loop between two legs, the
// path of a point on a rolling wheel, x = t - a sin t, y = a cos t for t in
// [-pi, pi], placed in 0..1 both ways.
QPointF lusvorm(double t) {
    constexpr double a = 2.2;
    return {(t - a * std::sin(t) + pi) / (2 * pi), (a * std::cos(t) + a) / (2 * a)};
}

// Axes in an L: the vertical one on centre line x from y0 down to y1, the
// horizontal one on centre line y1 from x to x1; arrowheads from 24 pixels.
void lassen(Doek& d, double x, double y0, double x1, double y1) {
    int w = d.dun();
    d.lijn(x, y0, x, y1, asKleur, w);
    d.lijn(x, y1, x1, y1, asKleur, w);
    if (d.klein()) return;
    QPointF boven = d.sp(x, y0, w), rechts = d.sp(x1, y1, w);
    double a = std::max(1.5, d.e * 1.1);
    d.p.setPen(QPen(asKleur, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    d.p.setBrush(Qt::NoBrush);
    d.p.drawPolyline(QPolygonF{boven + QPointF(-a, a), boven, boven + QPointF(a, a)});
    d.p.drawPolyline(QPolygonF{rechts + QPointF(-a, -a), rechts, rechts + QPointF(-a, a)});
}

// The orange plus of the pictures that add something, on a white rim so it
// stands out on whatever lies under it; its box starts at (x, y) and is 6
// units wide, the rim outside it.
void plusteken(Doek& d, double x, double y) {
    int r = std::max(1, d.cel(0.75));
    QRect liggend(d.cel(x), d.cel(y + 2), d.cel(x + 6) - d.cel(x), d.cel(y + 4) - d.cel(y + 2));
    QRect staand(d.cel(x + 2), d.cel(y), d.cel(x + 4) - d.cel(x + 2), d.cel(y + 6) - d.cel(y));
    for (const QRect& arm : {liggend, staand})
        d.p.fillRect(arm.adjusted(-r, -r, r, r), wit);
    for (const QRect& arm : {liggend, staand})
        d.p.fillRect(arm, oranje);
}

// A table of two columns with a light blue heading row over `rijen` rows,
// between the centre lines x0..x1 and y0..y1. The cells hold little dashes
// for numbers, which read better than digits at these sizes.
void tabelletje(Doek& d, double x0, double y0, double x1, double y1, int rijen) {
    int w = d.rand();
    d.rechthoek(x0, y0, x1, y1, wit, donker, 0, w);
    double rij = (y1 - y0) / (rijen + 1);
    double xm = (x0 + x1) / 2;
    // heading
    QRectF kop(d.sp(x0, y0, w), d.sp(x1, y0 + rij, w));
    d.p.fillRect(kop.adjusted(w / 2.0, w / 2.0, -w / 2.0, 0), lichtblauw);
    int t = d.dun();
    for (int i = 1; i <= rijen; ++i)
        d.lijn(x0, y0 + i * rij, x1, y0 + i * rij, i == 1 ? donker : lichtblauw.darker(115), t);
    d.lijn(xm, y0, xm, y1, donker, t);
    // contents: a dash per cell
    for (int i = 0; i <= rijen; ++i) {
        double ym = y0 + (i + 0.5) * rij;
        QColor c = i == 0 ? donker : tekstgrijs;
        for (double xa : {x0, xm}) {
            double breedte = xm - x0;
            d.lijn(xa + breedte * 0.3, ym, xa + breedte * 0.7, ym, c, t);
        }
    }
}

// A crosshair: four short arms around an orange centre, and from 24 pixels
// a ring. The centre lies on the pixel grid, so the arms stay sharp.
void kruisdraad(Doek& d, double x, double y, double straal) {
    int w = d.rand();
    QPointF c = d.sp(x, y, w);
    double half = w / 2.0;
    double opening = std::max(1L, std::lround(0.6 * d.e));
    double arm = std::max(2L, std::lround(straal * d.e * 0.8));
    double van = half + opening;
    d.p.fillRect(QRectF(c.x() + van, c.y() - half, arm, w), donker);
    d.p.fillRect(QRectF(c.x() - van - arm, c.y() - half, arm, w), donker);
    d.p.fillRect(QRectF(c.x() - half, c.y() + van, w, arm), donker);
    d.p.fillRect(QRectF(c.x() - half, c.y() - van - arm, w, arm), donker);
    if (!d.klein()) {
        d.p.setBrush(Qt::NoBrush);
        d.p.setPen(QPen(donker, w));
        double r = van + arm * 0.55;
        d.p.drawEllipse(c, r, r);
    }
    d.p.setPen(Qt::NoPen);
    d.p.setBrush(oranje);
    d.p.drawEllipse(c, half + opening * 0.9, half + opening * 0.9);
}

// A magnifier: the lens centred at (6.5, 6.5), the handle to the bottom
// right.
void vergrootglas(Doek& d) {
    QPainterPath steel;
    steel.moveTo(10.4, 10.4);
    steel.lineTo(13.2, 13.2);
    d.streep(steel, donker, std::max(3.0, d.e * 3.0));
    d.streep(steel, oranje, std::max(1.0, d.e * 3.0 - 2.0 * d.rand()));
    QRadialGradient glas(d.pt(5.2, 5.2), 6 * d.e);
    glas.setColorAt(0, wit);
    glas.setColorAt(1, lichtblauw);
    d.p.setBrush(glas);
    d.p.setPen(QPen(donker, d.rand() + (d.klein() ? 0 : 1)));
    d.p.drawEllipse(d.pt(6.5, 6.5), 5 * d.e, 5 * d.e);
}

// ---- the pictures -------------------------------------------------------------

void tekenAllesVerwijderen(Doek& d) {
    // A blue graph on the left, wiped away under an eraser.
    QPainterPath spoor =
        functiepad([](double t) { return 0.25 + 0.6 * t * t; }, QRectF(2.5, 5, 6, 8));
    d.streep(spoor, QColor(blauw.red(), blauw.green(), blauw.blue(), 140), d.grafiek());
    d.p.save();
    d.p.translate(d.pt(8.7, 9));
    d.p.rotate(-40);
    double l = 4.9 * d.e, b = 2.7 * d.e;
    QRectF gum(-l, -b, 2 * l, 2 * b);
    d.p.setPen(Qt::NoPen);
    d.p.setBrush(wit);
    d.p.drawRoundedRect(gum, d.e, d.e);
    d.p.setBrush(oranje);
    d.p.drawRoundedRect(QRectF(-l * 0.1, -b, l * 1.1, 2 * b), d.e, d.e);
    d.p.drawRect(QRectF(-l * 0.1, -b, l * 0.5, 2 * b));
    d.p.setPen(QPen(donker, d.rand(), Qt::SolidLine, Qt::FlatCap));
    d.p.drawLine(QPointF(-l * 0.1, -b), QPointF(-l * 0.1, b));
    d.p.setBrush(Qt::NoBrush);
    d.p.drawRoundedRect(gum, d.e, d.e);
    d.p.restore();
}

void tekenOpenen(Doek& d) {
    d.veelhoek({{1.5, 2.5}, {5.5, 2.5}, {7, 4}, {12.5, 4}, {12.5, 13.5}, {1.5, 13.5}}, oranje,
               donker);
    d.rechthoek(3.5, 5.5, 11.5, 8.5, wit, tekstgrijs, 0, d.dun());
    d.veelhoek({{1.5, 13.5}, {4, 7.5}, {14.5, 7.5}, {12, 13.5}}, zachtOranje, donker);
}

void tekenOpslaan(Doek& d) {
    d.veelhoek({{1.5, 1.5}, {12, 1.5}, {14.5, 4}, {14.5, 14.5}, {1.5, 14.5}}, blauw, donker);
    // the shutter with its slot, and the label
    d.rechthoek(4.5, 1.5, 11.5, 6.5, lichtblauw, donker);
    d.blok(9, 2.5, 11, 6, donker);
    d.rechthoek(3.5, 9.5, 12.5, 14.5, wit, donker);
    if (!d.klein()) {
        d.lijn(5, 11.5, 11, 11.5, tekstgrijs, d.dun());
        d.lijn(5, 13, 11, 13, tekstgrijs, d.dun());
    }
}

void tekenNieuwVoorschrift(Doek& d) {
    lassen(d, 2.5, 2.5, 14.5, 13);
    d.streep(functiepad([](double t) { return 0.5 + 0.42 * std::sin(2 * pi * t * 0.9 + 0.4); },
                        QRectF(3.5, 4, 10, 8.5)),
             blauw, d.grafiek());
    plusteken(d, 8, 2);
}

void tekenNieuweTabel(Doek& d) {
    tabelletje(d, 1.5, 4.5, 10.5, 14.5, 3);
    plusteken(d, 8, 2);
}

// The loop curve in the box with a crosshair on the far side of its loop.
void lusmetkruisdraad(Doek& d, const QRectF& vak, double straal) {
    d.streep(baanpad(lusvorm, -pi, pi, vak), blauw, d.grafiek());
    QPointF q = invak(vak, lusvorm(1.2));
    kruisdraad(d, q.x(), q.y(), straal);
}

void tekenNieuweKromme(Doek& d) {
    d.streep(baanpad(lusvorm, -pi, pi, QRectF(2, 5, 11.5, 9)), blauw, d.grafiek());
    plusteken(d, 8, 2);
}

// A gear around (x, y); the smallest size gets fewer, wider teeth.
void tekenTandwiel(Doek& d, double x, double y, double straal) {
    QPainterPath wiel;
    const int tanden = d.klein() ? 6 : 8;
    QPolygonF omtrek;
    for (int i = 0; i < 4 * tanden; ++i) {
        double hoek = 2 * pi * (i - 0.5) / (4 * tanden);
        double r = (i % 4 == 0 || i % 4 == 1) ? straal : straal * 0.72;
        omtrek << QPointF(x + r * std::cos(hoek), y + r * std::sin(hoek));
    }
    wiel.addPolygon(omtrek);
    wiel.closeSubpath();
    QPainterPath gat;
    gat.addEllipse(QPointF(x, y), straal * 0.3, straal * 0.3);
    d.vlak(wiel.subtracted(gat), oranje, donker, d.rand());
}

void tekenAssenInstellen(Doek& d) {
    lassen(d, 3.5, 1.5, 14.5, 12.5);
    for (double t : {6.5, 9.5, 12.5})
        d.lijn(t, 12.5, t, 13.8, asKleur, d.dun());
    for (double t : {3.5, 6.5, 9.5})
        d.lijn(2.2, t, 3.5, t, asKleur, d.dun());
    tekenTandwiel(d, 9.5, 7, 4.2);
}

void tekenOrthonormaal(Doek& d) {
    // Equal steps on both axes, and a circle that looks round thanks to them.
    lassen(d, 2.5, 1.5, 14.5, 13);
    for (int i = 1; i <= 3; ++i) {
        double t = 3.5 * i;
        d.lijn(2.5 + t, 12, 2.5 + t, 14, donker, d.dun());
        d.lijn(1.5, 13 - t, 3.5, 13 - t, donker, d.dun());
    }
    d.stip(9.5, 6, 3.5, Qt::transparent, blauw, d.grafiek());
}

void tekenZoom(Doek& d, bool in) {
    vergrootglas(d);
    // the sign, crisp: bars of w pixels through the lens centre
    int w = std::max(1, d.cel(1.0) + (d.klein() ? 1 : 0));
    QPointF c = d.pt(6.5, 6.5);
    int l = d.cel(2.6);
    d.p.fillRect(QRectF(std::round(c.x() - l), std::round(c.y() - w / 2.0), 2 * l, w), donker);
    if (in)
        d.p.fillRect(QRectF(std::round(c.x() - w / 2.0), std::round(c.y() - l), w, 2 * l), donker);
}

void tekenSlepen(Doek& d) {
    // An open hand seen from the palm side: four fingers, the thumb to the
    // left. The fingers' sides lie on whole pixels, so that the seams
    // between them stay sharp at every size.
    int w = d.rand();
    std::array<double, 5> kant{};
    for (int i = 0; i < 5; ++i)
        kant[i] = d.scherp(4.5 + 2 * i, w);
    const std::array<double, 4> top{3, 1.5, 2, 4};
    double palmboven = d.px(8), onder = d.scherp(14, w);
    QPainterPath hand;
    hand.setFillRule(Qt::WindingFill);
    for (int i = 0; i < 4; ++i) {
        double r = (kant[i + 1] - kant[i]) / 2;
        hand.addRoundedRect(
            QRectF(QPointF(kant[i], d.px(top[i])), QPointF(kant[i + 1], palmboven + r)), r, r);
    }
    QPainterPath palm;
    palm.moveTo(kant[0], palmboven);
    palm.lineTo(kant[4], palmboven);
    palm.lineTo(kant[4], d.px(11));
    palm.quadTo(kant[4], onder, d.px(9), onder);
    palm.lineTo(d.px(7.5), onder);
    palm.quadTo(d.px(5.5), onder, kant[0], d.px(12.5));
    palm.closeSubpath();
    hand.addPath(palm);
    QPainterPath duim;
    duim.addRoundedRect(QRectF(-1, -1, 2, 6), 1, 1);
    hand.addPath(d.inpixels(QTransform().translate(3.2, 8.2).rotate(-35).map(duim)));
    d.p.setPen(QPen(donker, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    d.p.setBrush(zachtOranje);
    d.p.drawPath(hand.simplified());
    d.p.setPen(QPen(donker, w, Qt::SolidLine, Qt::FlatCap));
    for (int i = 1; i < 4; ++i) {
        double r = (kant[i + 1] - kant[i]) / 2;
        double van = d.px(std::max(top[i - 1], top[i])) + r;
        d.p.drawLine(QPointF(kant[i], van), QPointF(kant[i], palmboven + d.px(1)));
    }
}

void tekenOrigineel(Doek& d) {
    d.rechthoek(3.5, 7, 12.5, 14.5, wit, donker);
    d.rechthoek(6.5, 10, 9.5, 14.5, blauw, donker);
    QPainterPath dak;
    dak.moveTo(2.5, 8);
    dak.lineTo(8, 2.5);
    dak.lineTo(13.5, 8);
    d.streep(dak, donker, d.rand() * 2 + d.e, Qt::RoundCap);
    d.streep(dak, oranje, d.e, Qt::RoundCap);
}

// The graph of an animation: drawn as far as `tot`, the rest still faint,
// and a dot at the pen.
void animatiegrafiek(Doek& d, double tot) {
    lassen(d, 2.5, 1.5, 14.5, 12.5);
    auto f = [](double t) { return 0.5 + 0.45 * std::sin(2 * pi * t); };
    QRectF vak(3, 2.5, 11, 9);
    QColor vaag = blauw;
    vaag.setAlpha(70);
    d.streep(functiepad(f, vak), vaag, d.grafiek() * 0.7);
    QRectF getekend(vak.left(), vak.top(), vak.width() * tot, vak.height());
    d.streep(functiepad([&](double t) { return f(t * tot); }, getekend), blauw, d.grafiek());
    QPointF pen = invak(vak, {tot, f(tot)});
    d.stip(pen.x(), pen.y(), 1.4, oranje, wit, d.dun());
}

// The round badge of the animation button, at the bottom right.
void animatieknop(Doek& d, bool stop) {
    double x = 10.5, y = 10.5, r = 4;
    d.p.setPen(QPen(wit, d.rand()));
    d.p.setBrush(stop ? donker : oranje);
    d.p.drawEllipse(d.pt(x, y), r * d.e, r * d.e);
    if (stop) {
        d.blok(x - 1.6, y - 1.6, x + 1.6, y + 1.6, wit);
    } else if (d.klein()) {
        // Too small for a smooth triangle: columns of 5, 3 and 1 pixels.
        for (int i = 0; i < 3; ++i)
            d.p.fillRect(QRect(d.cel(x) - 1 + i, d.cel(y) - 3 + i, 1, 5 - 2 * i), wit);
    } else {
        QPainterPath pijl;
        pijl.moveTo(x - 1.4, y - 2.4);
        pijl.lineTo(x + 2.4, y);
        pijl.lineTo(x - 1.4, y + 2.4);
        pijl.closeSubpath();
        d.vlak(pijl, wit, wit, 0);
    }
}

void tekenAnimatie(Doek& d) {
    animatiegrafiek(d, 0.45);
    animatieknop(d, false);
}

void tekenAnimatieStop(Doek& d) {
    animatiegrafiek(d, 0.7);
    animatieknop(d, true);
}

void tekenToenamen(Doek& d) {
    lassen(d, 2.5, 1.5, 14.5, 13);
    // bars of the increases of a rising graph, each as high as the step
    const std::array<double, 4> hoogte{2, 3.5, 5, 7};
    for (int i = 0; i < 4; ++i) {
        double x = 4 + i * 2.6;
        d.rechthoek(x, 13 - hoogte[i], x + 2, 13, oranje, donkerOranje, 0, d.dun());
    }
    if (!d.klein())
        d.streep(functiepad([](double t) { return t * t; }, QRectF(3.5, 2, 11, 6.5)), blauw,
                 d.grafiek());
}

void tekenTrace(Doek& d) {
    auto f = [](double t) { return 0.5 + 0.42 * std::sin(2 * pi * t - 0.6); };
    QRectF vak(2, 2.5, 12, 11);
    d.streep(functiepad(f, vak), blauw, d.grafiek());
    QPointF q = invak(vak, {0.55, f(0.55)});
    kruisdraad(d, q.x(), q.y(), 2.6);
}

void tekenUitkomstEnHelling(Doek& d) {
    auto f = [](double t) { return 0.15 + 0.8 * t * t; };
    QRectF vak(2, 3, 12, 11);
    d.streep(functiepad(f, vak), blauw, d.grafiek());
    // the tangent at t, its slope f'(t) turned into units of the box
    double t = 0.62;
    QPointF q = invak(vak, {t, f(t)});
    double helling = 1.6 * t * vak.height() / vak.width();
    QPainterPath raaklijn;
    raaklijn.moveTo(q + QPointF(-4.2, 4.2 * helling));
    raaklijn.lineTo(q + QPointF(3.2, -3.2 * helling));
    d.streep(raaklijn, oranje, d.grafiek() * 0.8);
    d.stip(q.x(), q.y(), 1.2, donker, wit, d.dun());
    // an equals sign for the computed values
    d.blok(1.5, 2, 6, 3, donker);
    d.blok(1.5, 4.5, 6, 5.5, donker);
}

void tekenLijst(Doek& d) {
    d.rechthoek(1.5, 1.5, 14.5, 14.5, wit, donker);
    d.blok(1.5, 1.5, 14.5, 4, lichtblauw);
    d.rechthoek(1.5, 1.5, 14.5, 14.5, Qt::NoBrush, donker);
    const std::array<QColor, 3> kleuren{blauw, oranje, QColor(40, 150, 80)};
    for (int i = 0; i < 3; ++i) {
        double y = 6 + i * 3;
        d.lijn(3.5, y, 5.5, y, kleuren[i], d.rand());
        d.lijn(7, y, 12.5 - (i == 1 ? 2 : 0), y, tekstgrijs, d.dun());
    }
}

void tekenKlembord(Doek& d) {
    d.rechthoek(2, 2.5, 14, 14.5, zachtOranje, donker, 1);
    d.rechthoek(4, 4.5, 12, 13, wit, tekstgrijs, 0, d.dun());
    d.rechthoek(5.5, 2, 10.5, 4.5, lichtblauw, donker, 0.6);
    d.streep(functiepad([](double t) { return 0.1 + 0.8 * t * t; }, QRectF(5, 6, 6, 6)), blauw,
             d.grafiek() * 0.8);
}

void tekenTraceKromme(Doek& d) {
    lusmetkruisdraad(d, QRectF(2, 4, 12, 9.5), 2.6);
}

void tekenTabelTraceKromme(Doek& d) {
    lusmetkruisdraad(d, QRectF(2, 2, 9.5, 8), 2);
    tabelletje(d, 7.5, 7.5, 14.5, 14.5, 2);
}

void tekenPrinter(Doek& d) {
    d.rechthoek(4.5, 1.5, 11.5, 6.5, wit, donker);
    d.streep(functiepad([](double t) { return 0.5 + 0.5 * std::sin(2 * pi * t); },
                        QRectF(5.5, 2.5, 5, 3)),
             blauw, std::max(1.0, d.grafiek() * 0.6));
    d.rechthoek(1.5, 5.5, 14.5, 11.5, lichtblauw, donker, 1);
    d.rechthoek(4.5, 9.5, 11.5, 14.5, wit, donker);
    d.blok(12, 7, 13, 8, oranje);
}

void tekenHelp(Doek& d) {
    QRadialGradient bol(d.pt(6, 5.5), 8 * d.e);
    bol.setColorAt(0, blauw.lighter(135));
    bol.setColorAt(1, blauw);
    d.p.setBrush(bol);
    d.p.setPen(QPen(donker, d.rand()));
    d.p.drawEllipse(d.pt(8, 8), 6.3 * d.e, 6.3 * d.e);
    QPainterPath vraag;
    vraag.moveTo(5.6, 6.2);
    vraag.cubicTo(5.6, 3.6, 10.4, 3.6, 10.4, 6.2);
    vraag.cubicTo(10.4, 7.8, 8, 7.8, 8, 9.8);
    d.streep(vraag, wit, std::max(2.0, d.e * 1.8));
    d.stip(8, 12, 1.05, wit, wit, 0);
}

void tekenSluiten(Doek& d) {
    // An open door with an arrow leading out, as the start menu's.
    d.rechthoek(1.5, 1.5, 8.5, 14.5, donker, donker);
    d.veelhoek({{1.5, 1.5}, {5.5, 2.5}, {5.5, 14.5}, {1.5, 14.5}}, oranje, donkerOranje);
    d.stip(4.6, 8.5, 0.6, donker, donker, 0);
    QPainterPath pijl;
    pijl.moveTo(7, 7);
    pijl.lineTo(11, 7);
    pijl.lineTo(11, 4);
    pijl.lineTo(15, 8);
    pijl.lineTo(11, 12);
    pijl.lineTo(11, 9);
    pijl.lineTo(7, 9);
    pijl.closeSubpath();
    d.blokvorm(pijl, rood);
}

void tekenOpdracht(Doek& d) {
    // A worksheet with lines of text and a pencil.
    d.veelhoek({{2.5, 1.5}, {9.5, 1.5}, {12.5, 4.5}, {12.5, 14.5}, {2.5, 14.5}}, wit, donker);
    d.veelhoek({{9.5, 1.5}, {9.5, 4.5}, {12.5, 4.5}}, lichtblauw, donker);
    for (double y : {4.5, 7.0, 9.5})
        d.lijn(4.5, y, y < 5 ? 7.5 : 10.5, y, tekstgrijs, d.dun());
    QPainterPath potlood;
    potlood.moveTo(0, -1.1);
    potlood.lineTo(6.5, -1.1);
    potlood.lineTo(6.5, 1.1);
    potlood.lineTo(0, 1.1);
    potlood.lineTo(-2, 0);
    potlood.closeSubpath();
    QTransform plaats = QTransform().translate(7.2, 12.6).rotate(-45);
    d.vlak(plaats.map(potlood), oranje, donker, d.rand());
    QPainterPath punt;
    punt.moveTo(-2, 0);
    punt.lineTo(-0.9, -0.5);
    punt.lineTo(-0.9, 0.5);
    punt.closeSubpath();
    d.vlak(plaats.map(punt), donker, donker, 0);
}

using Tekenfunctie = void (*)(Doek&);

// ---- the run buttons of the topic modules ----------------------------------

const QColor groen(46, 150, 72);

// A round badge filling the button, as the run buttons share.
void loopknop(Doek& d, const QColor& vul) {
    const double r = 6.5;
    d.p.setPen(QPen(vul.darker(130), d.rand()));
    d.p.setBrush(vul);
    d.p.drawEllipse(d.pt(8, 8), r * d.e, r * d.e);
}

// A triangle pointing right with its left edge at x.
void driehoek(Doek& d, double x, double hoog) {
    QPainterPath pijl;
    pijl.moveTo(x, 8 - hoog / 2);
    pijl.lineTo(x + hoog * 0.87, 8);
    pijl.lineTo(x, 8 + hoog / 2);
    pijl.closeSubpath();
    d.vlak(pijl, wit, wit, 0);
}

void tekenStart(Doek& d) {
    loopknop(d, groen);
    driehoek(d, 6, 6);
}

void tekenStop(Doek& d) {
    loopknop(d, rood);
    d.blok(5.5, 5.5, 10.5, 10.5, wit);
}

void tekenOnderbreken(Doek& d) {
    loopknop(d, oranje);
    d.blok(5, 5, 7, 11, wit);
    d.blok(9, 5, 11, 11, wit);
}

// One step on: the triangle against a bar.
void tekenDoorgaan(Doek& d) {
    loopknop(d, blauw);
    driehoek(d, 5, 6);
    d.blok(10, 5, 11.5, 11, wit);
}

struct Ontwerp {
    Knoppictogram pictogram;
    Tekenfunctie teken;
};

const std::array<Ontwerp, 29> ontwerpen{{
    {Knoppictogram::AllesVerwijderen, tekenAllesVerwijderen},
    {Knoppictogram::Openen, tekenOpenen},
    {Knoppictogram::Opslaan, tekenOpslaan},
    {Knoppictogram::NieuwVoorschrift, tekenNieuwVoorschrift},
    {Knoppictogram::NieuweTabel, tekenNieuweTabel},
    {Knoppictogram::NieuweKromme, tekenNieuweKromme},
    {Knoppictogram::AssenInstellen, tekenAssenInstellen},
    {Knoppictogram::Orthonormaal, tekenOrthonormaal},
    {Knoppictogram::Inzoomen, [](Doek& d) { tekenZoom(d, true); }},
    {Knoppictogram::Uitzoomen, [](Doek& d) { tekenZoom(d, false); }},
    {Knoppictogram::Slepen, tekenSlepen},
    {Knoppictogram::Origineel, tekenOrigineel},
    {Knoppictogram::Animatie, tekenAnimatie},
    {Knoppictogram::AnimatieStop, tekenAnimatieStop},
    {Knoppictogram::Toenamen, tekenToenamen},
    {Knoppictogram::Trace, tekenTrace},
    {Knoppictogram::UitkomstEnHelling, tekenUitkomstEnHelling},
    {Knoppictogram::Lijst, tekenLijst},
    {Knoppictogram::Klembord, tekenKlembord},
    {Knoppictogram::TraceKromme, tekenTraceKromme},
    {Knoppictogram::TabelTraceKromme, tekenTabelTraceKromme},
    {Knoppictogram::Printer, tekenPrinter},
    {Knoppictogram::Help, tekenHelp},
    {Knoppictogram::Sluiten, tekenSluiten},
    {Knoppictogram::Opdracht, tekenOpdracht},
    {Knoppictogram::Start, tekenStart},
    {Knoppictogram::Stop, tekenStop},
    {Knoppictogram::Onderbreken, tekenOnderbreken},
    {Knoppictogram::Doorgaan, tekenDoorgaan},
}};

} // namespace

std::vector<Knoppictogram> alleknoppictogrammen() {
    std::vector<Knoppictogram> alle;
    for (const Ontwerp& o : ontwerpen)
        alle.push_back(o.pictogram);
    return alle;
}

QImage knopbeeld(Knoppictogram pictogram, int grootte) {
    if (grootte <= 0) return {};
    QImage beeld(grootte, grootte, QImage::Format_ARGB32_Premultiplied);
    beeld.fill(Qt::transparent);
    for (const Ontwerp& o : ontwerpen) {
        if (o.pictogram != pictogram) continue;
        Doek d(beeld);
        o.teken(d);
        break;
    }
    return beeld;
}

QIcon knoppictogram(Knoppictogram pictogram) {
    QIcon icoon;
    for (int grootte : KNOPGROOTTEN)
        icoon.addPixmap(QPixmap::fromImage(knopbeeld(pictogram, grootte)));
    return icoon;
}

QCursor sleepcursor(bool vastgepakt) {
    return QCursor(vastgepakt ? Qt::ClosedHandCursor : Qt::OpenHandCursor);
}

QCursor tekstvakcursor() {
    return QCursor(Qt::PointingHandCursor);
}

QCursor grafiekcursor() {
    return QCursor(Qt::CrossCursor);
}

} // namespace lumetra
