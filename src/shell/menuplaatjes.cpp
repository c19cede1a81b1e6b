/*
 * Draws the shell's pictures with QPainter: the menu background with the logo, the animated
 * pictures of the menu entries, the small button images, the program icon and the star.
 * menuanimatie looks a name up in the animaties table, brings the frame into
 * 0..MENUANIMATIEBEELDEN-1, paints a tile, clips to its inside and hands the drawing function a
 * Schets over the inner box. A Schets maps a window of the plane onto its box. Its venster must be
 * called before any point is mapped, because punt, assen and baan all read the window it sets. The
 * buttons come from a second name table, and the icon and the logo share tekenembleem.
 */
#include "shell/menuplaatjes.h"

#include <QDir>
#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QSaveFile>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <numbers>

#include "platform/colors.h"
#include "platform/huiskleuren.h"
#include "plot/assen.h"

namespace lumetra {

namespace {

constexpr double pi = std::numbers::pi;

// Converts a house colour and sets its opacity. The default of 255 is opaque, and the animations
// pass 70 for the faded trail of the previous picture.
QColor kleur(BgrColor c, int alfa = 255) {
    QColor q = toQColor(c);
    q.setAlpha(alfa);
    return q;
}

// Colours of the pictures beyond the public ones.
const QColor asKleur(112, 134, 166);
const QColor zachtOranje(253, 208, 158);
const QColor zachtBlauw(168, 205, 240);
const QColor staafBlauw(118, 170, 228);
const QColor badgeBoven(255, 255, 255);
const QColor badgeOnder(222, 238, 252);

// Premultiplied ARGB filled with transparency, so every pixel that is not painted stays
// see-through when the window puts the picture over its own background.
QImage doorzichtigbeeld(int breedte, int hoogte) {
    QImage beeld(breedte, hoogte, QImage::Format_ARGB32_Premultiplied);
    beeld.fill(Qt::transparent);
    return beeld;
}

// Round caps and joins keep the short strokes and the corners of the polylines soft at small
// sizes.
QPen pen(const QColor& c, double breedte, Qt::PenStyle stijl = Qt::SolidLine) {
    return QPen(c, breedte, stijl, Qt::RoundCap, Qt::RoundJoin);
}

// n + 1 points of the curve c(t) for t evenly from t0 to t1.
QPolygonF kromme(const std::function<QPointF(double)>& c, double t0, double t1, int n) {
    // The parameter is computed from i for every point instead of being added up step by step, so
    // the last point falls exactly on t1. For example, kromme(c, 0, 1, 4) samples t = 0, 0.25,
    // 0.5, 0.75, 1.
    QPolygonF punten;
    for (int i = 0; i <= n; ++i)
        punten << c(t0 + (t1 - t0) * i / n);
    return punten;
}

// The open line through the points, in order.
QPainterPath lijnpad(const QPolygonF& punten) {
    // addPolygon leaves the subpath open. Callers that want a filled shape close it themselves, as
    // sterpad does.
    QPainterPath pad;
    pad.addPolygon(punten);
    return pad;
}

// A star with `punten` points around c: outer radius r, inner radius
// r * binnen, the first point straight up.
QPainterPath sterpad(QPointF c, double r, double binnen, int punten) {
    // t runs over the whole numbers 0..2p-1 in 2p-1 steps. Even corners lie on the outer radius
    // and odd ones on the inner, each pi/punten further round from -90 degrees, which is straight
    // up because screen y points down. For five points that gives ten corners 36 degrees apart.
    // lround guards the parity test against a t that lands a hair off a whole number.
    QPolygonF hoeken = kromme(
        [&](double i) {
            double straal = std::lround(i) % 2 == 0 ? r : r * binnen;
            double hoek = -pi / 2 + i * pi / punten;
            return QPointF(c.x() + straal * std::cos(hoek), c.y() + straal * std::sin(hoek));
        },
        0, 2 * punten - 1, 2 * punten - 1);
    QPainterPath pad = lijnpad(hoeken);
    pad.closeSubpath();
    return pad;
}

// The outline of a text in a bold sans-serif type, scaled to fit the box and
// centred in it, so the picture keeps its geometry whatever fonts there are.
QPainterPath tekstpad(const QString& tekst, const QRectF& vak) {
    // The text is laid out at 100 pixels and then scaled, so only its proportions count. The
    // transforms act right to left: the text's centre is moved to the origin, the text is scaled,
    // and then it is moved to the box centre. For example, text 60 by 80 in a 20 by 20 box gets
    // the scale min(1/3, 1/4) = 0.25. Text with an empty outline returns an empty path.
    QFont letter;
    letter.setStyleHint(QFont::SansSerif);
    letter.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans"),
                        QStringLiteral("Arial")});
    letter.setBold(true);
    letter.setPixelSize(100);
    QPainterPath pad;
    pad.addText(0, 0, letter, tekst);
    QRectF b = pad.boundingRect();
    if (b.isEmpty()) return {};
    double schaal = std::min(vak.width() / b.width(), vak.height() / b.height());
    QTransform t;
    t.translate(vak.center().x(), vak.center().y());
    t.scale(schaal, schaal);
    t.translate(-b.center().x(), -b.center().y());
    return t.map(pad);
}

// ---- drawing a little graph into a box ----------------------------------

// A box of a picture showing a window of the plane: the value-to-pixel
// mapping and the strokes every animation is made of. Pen widths are given
// for a 64-pixel picture and scale with the picture.
class Schets {
  public:
    // The painter is held by reference and must outlive the Schets. The scale is the picture size
    // over 64, so pen widths given for 64 pixels grow with the picture.
    Schets(QPainter& p, QRectF vak, double schaal) : p(p), k(schaal), vak_(vak) {}

    // The y scale is negative so that larger values go up. The offsets put xmin on the box's left
    // edge and ymax on its top edge. For example, a box 100 wide starting at 10, with the window
    // -3..3, gives xschaal 16.67 and xverschuiving 60, so x = 0 lands on pixel 60. xlinks and
    // yboven are then the plane values at pixel column 0 and pixel row 0.
    void venster(double xmin, double xmax, double ymin, double ymax) {
        a_.xschaal = vak_.width() / (xmax - xmin);
        a_.xverschuiving = vak_.left() - a_.xschaal * xmin;
        a_.yschaal = -vak_.height() / (ymax - ymin);
        a_.yverschuiving = vak_.top() - a_.yschaal * ymax;
        a_.xperpixel = 1 / a_.xschaal;
        a_.yperpixel = 1 / a_.yschaal;
        a_.xlinks = -a_.xverschuiving * a_.xperpixel;
        a_.yboven = -a_.yverschuiving * a_.yperpixel;
        xmin_ = xmin, xmax_ = xmax, ymin_ = ymin, ymax_ = ymax;
    }

    // Maps through the same kolom and rij that the plot code uses, so a Schets places points the
    // way the mapping set by venster defines them.
    QPointF punt(double x, double y) const {
        return {static_cast<double>(a_.kolom(x)), static_cast<double>(a_.rij(y))};
    }
    const QRectF& vak() const { return vak_; }

    // Both axes through the origin, or along the box edge when the origin
    // is outside the window, with small arrowheads.
    void assen() {
        // Clamping 0 into the window moves an axis onto the box edge when the origin lies outside.
        // For example, the x range 1..5 would put the vertical axis at x = 1, on the left edge.
        // Arrowheads are drawn only at the right and top ends.
        double x0 = std::clamp(0.0, xmin_, xmax_), y0 = std::clamp(0.0, ymin_, ymax_);
        p.setPen(pen(asKleur, 1.1 * k));
        QPointF links = punt(xmin_, y0), rechts = punt(xmax_, y0);
        QPointF onder = punt(x0, ymin_), boven = punt(x0, ymax_);
        p.drawLine(links, rechts);
        p.drawLine(onder, boven);
        double d = 2.6 * k;
        p.drawLine(rechts, rechts + QPointF(-d, -d * 0.8));
        p.drawLine(rechts, rechts + QPointF(-d, d * 0.8));
        p.drawLine(boven, boven + QPointF(-d * 0.8, d));
        p.drawLine(boven, boven + QPointF(d * 0.8, d));
    }

    // The graph of f from a to b; undefined or far-off values break it.
    QPainterPath grafiek(const std::function<double(double)>& f, double a, double b,
                         int stappen = 96) const {
        // Lets baan do the sampling and the breaking, with x itself as the curve parameter.
        return baan([&f](double x) { return QPointF(x, f(x)); }, a, b, stappen);
    }

    // The curve (x(t), y(t)) for t from t0 to t1.
    QPainterPath baan(const std::function<QPointF(double)>& xy, double t0, double t1,
                      int stappen = 160) const {
        // The pen lifts at any non-finite point and wherever |y| exceeds twenty times the larger
        // window span. For the window -3..3 that limit is 120. The next usable point then starts a
        // new subpath with moveTo, so asymptotes are not joined across. x is checked only for
        // being finite.
        QPainterPath pad;
        bool open = false;
        double grens = 20 * std::max(xmax_ - xmin_, ymax_ - ymin_);
        for (int i = 0; i <= stappen; ++i) {
            QPointF w = xy(t0 + (t1 - t0) * i / stappen);
            if (!std::isfinite(w.x()) || !std::isfinite(w.y()) || std::abs(w.y()) > grens) {
                open = false;
                continue;
            }
            QPointF q = punt(w.x(), w.y());
            if (open)
                pad.lineTo(q);
            else
                pad.moveTo(q);
            open = true;
        }
        return pad;
    }

    // The brush is cleared so that an open path is not filled. The line overload below needs no
    // such step, because drawLine does not use the brush.
    void lijn(const QPainterPath& pad, const QColor& c, double breedte,
              Qt::PenStyle stijl = Qt::SolidLine) {
        p.setPen(pen(c, breedte * k, stijl));
        p.setBrush(Qt::NoBrush);
        p.drawPath(pad);
    }
    void lijn(double x1, double y1, double x2, double y2, const QColor& c, double breedte,
              Qt::PenStyle stijl = Qt::SolidLine) {
        p.setPen(pen(c, breedte * k, stijl));
        p.drawLine(punt(x1, y1), punt(x2, y2));
    }

    // A dot with a thin white rim, so it stands out on any line.
    void stip(double x, double y, const QColor& c, double straal = 2.4) {
        // The white rim is what separates a dot from a line of the same colour underneath it. The
        // radius is in 64-pixel units, like the pen widths.
        p.setPen(pen(Qt::white, 0.9 * k));
        p.setBrush(c);
        p.drawEllipse(punt(x, y), straal * k, straal * k);
    }

    void vlak(const QPainterPath& pad, const QColor& vul, const QColor& rand, double breedte) {
        // A width of zero or less draws no rim at all, as the filled area of tekenOppervlakte
        // needs.
        p.setPen(breedte > 0 ? pen(rand, breedte * k) : QPen(Qt::NoPen));
        p.setBrush(vul);
        p.drawPath(pad);
    }

    // A bar between two heights over [x1, x2].
    void staaf(double x1, double x2, double y1, double y2, const QColor& vul, const QColor& rand) {
        QPainterPath pad;
        // max and min let a bar go up or down from y1. The rectangle runs from the higher value's
        // corner at x1 to the lower one's at x2, so x1 must lie left of x2.
        pad.addRect(QRectF(punt(x1, std::max(y1, y2)), punt(x2, std::min(y1, y2))));
        vlak(pad, vul, rand, 1.0);
    }

    // An arrow from the origin of the window to (x, y).
    void pijl(double x, double y, const QColor& c, double breedte) {
        // The shaft starts at the window's origin, wherever that falls in the box. A zero-length
        // arrow draws nothing, because there is no direction for the head.
        QPointF van = punt(0, 0), naar = punt(x, y);
        QPointF r = naar - van;
        double lengte = std::hypot(r.x(), r.y());
        if (lengte < 1e-9) return;
        QPointF e = r / lengte, n(-e.y(), e.x());
        double kop = 4.5 * k;
        p.setPen(pen(c, breedte * k));
        // The shaft stops 0.6 head lengths short of the tip, so its round cap stays inside the
        // head instead of poking through the point.
        p.drawLine(van, naar - e * kop * 0.6);
        // The head is a triangle 4.5 units long with a half-width of 0.55 of that length, built
        // along the unit direction e and its normal n.
        QPolygonF punt3{naar, naar - e * kop + n * kop * 0.55, naar - e * kop - n * kop * 0.55};
        p.setBrush(c);
        p.setPen(pen(c, 0.8 * k));
        p.drawPolygon(punt3);
    }

    // The painter and the scale are public so that drawings that ignore the plane, such as
    // tekenPlus and tekenFinancieel, can paint with them directly.
    QPainter& p;
    double k;

  private:
    QRectF vak_;
    schermafbeelding a_;
    // Read by assen for the axis ends and by baan for its break limit. They hold -1..1 only until
    // venster sets them.
    double xmin_ = -1, xmax_ = 1, ymin_ = -1, ymax_ = 1;
};

// One classical Runge-Kutta path of the plane system (x, y)' = v(x, y).
std::vector<QPointF> rungekutta(const std::function<QPointF(QPointF)>& v, QPointF start, double h,
                                int stappen) {
    // Returns stappen + 1 points, starting with start, each from one fourth-order step of size h.
    // With stappen equal to 0 it returns only the start.
    std::vector<QPointF> pad{start};
    QPointF z = start;
    for (int i = 0; i < stappen; ++i) {
        QPointF k1 = v(z), k2 = v(z + h / 2 * k1), k3 = v(z + h / 2 * k2), k4 = v(z + h * k3);
        z += h / 6 * (k1 + 2 * k2 + 2 * k3 + k4);
        pad.push_back(z);
    }
    return pad;
}

// Maps every plane point through s into pixels and joins them without breaks, unlike baan.
QPainterPath padvan(const Schets& s, const std::vector<QPointF>& punten) {
    QPolygonF scherm;
    for (const QPointF& w : punten)
        scherm << s.punt(w.x(), w.y());
    return lijnpad(scherm);
}

// An easing of the fraction t in [0, 1] that slows down towards its end.
double afremmend(double t) {
    // Speeds are highest at the start: t = 0 gives 0, t = 0.5 gives 0.75 and t = 1 gives 1.
    return 1 - (1 - t) * (1 - t);
}

// These colours are computed once, when the program starts, from the house colours.
const QColor blauw = kleur(huiskleur::blauw);
const QColor oranje = kleur(huiskleur::oranje);
const QColor donker = kleur(huiskleur::donkerblauw);

// ---- the animations, one function per entry ------------------------------
// Each draws picture f (0..5) into the box of its Schets. Picture 0 shows the
// whole idea already; the later ones move it on.

void tekenGrafieken(Schets& s, int f) {
    // The orange graph grows picture by picture. With six pictures its end point runs from x = -2
    // at f = 0 to x = 3 at f = 5, and the dot rides on that end.
    s.venster(-3.2, 3.2, -2.6, 2.6);
    s.assen();
    auto kubisch = [](double x) { return 0.2 * x * x * x - 1.1 * x; };
    auto dal = [](double x) { return 0.45 * x * x - 1.9; };
    s.lijn(s.grafiek(kubisch, -3.2, 3.2), blauw, 2.0);
    double eind = -3.0 + (f + 1) * 6.0 / MENUANIMATIEBEELDEN;
    s.lijn(s.grafiek(dal, -3.0, eind), oranje, 2.2);
    s.stip(eind, dal(eind), oranje);
}

void tekenLijn(Schets& s, int f) {
    s.venster(-3, 3, -3, 3);
    s.assen();
    const double px = -0.7, py = 0.5;
    // Half a turn in six steps, so the last picture leads back to the first.
    auto draailijn = [&](double graden, const QColor& c, double breedte) {
        // Each half-line is 9 units long, so in a window 6 wide the line always crosses the whole
        // box.
        double hoek = graden * pi / 180;
        double dx = 9 * std::cos(hoek), dy = 9 * std::sin(hoek);
        s.lijn(px - dx, py - dy, px + dx, py + dy, c, breedte);
    };
    // The faint line is the previous picture's position. For f = 0 it is at -15 degrees, which is
    // the same line as 165 degrees, the last picture's angle, so the trail also closes the loop.
    draailijn(15 + 30 * (f - 1), kleur(huiskleur::blauw, 70), 1.6);
    draailijn(15 + 30 * f, blauw, 2.2);
    s.stip(px, py, oranje, 2.8);
}

void tekenGroei(Schets& s, int f) {
    s.venster(-0.6, 6.3, -0.5, 7.4);
    const double groeifactor = 1.45;
    // Bar n is 1.45^n high and the newest bar is orange. At f = 5 the tallest bar is about 6.41,
    // under the window top of 7.4.
    for (int n = 0; n <= f; ++n) {
        bool nieuw = n == f;
        s.staaf(n + 0.1, n + 0.9, 0, std::pow(groeifactor, n),
                nieuw ? QColor(250, 172, 90) : staafBlauw, nieuw ? oranje : blauw);
    }
    // The axes are drawn after the bars so that the bars do not cover them. The dashed curve is
    // shifted by 0.5 so that it passes through the tops of the bars at their middles, x = n + 0.5.
    s.assen();
    s.lijn(s.grafiek([&](double x) { return std::pow(groeifactor, x - 0.5); }, -0.4, 6.0), donker,
           1.3, Qt::DashLine);
}

void tekenZoeken(Schets& s, int f) {
    s.venster(-3, 3, -3, 3);
    s.assen();
    auto parabool = [](double a, double p, double q) {
        return [=](double x) { return a * (x - p) * (x - p) + q; };
    };
    s.lijn(s.grafiek(parabool(0.5, 0.8, -1.8), -3, 3), donker, 1.7, Qt::DotLine);
    // The guess closes in on the dotted target and meets it in the last picture.
    double t = afremmend(static_cast<double>(f) / (MENUANIMATIEBEELDEN - 1));
    // Each parameter moves linearly with t from its start value to the dotted target's value: a
    // from -0.45 to 0.5, p from -1.4 to 0.8 and q from 1.4 to -1.8.
    double a = -0.45 + t * (0.5 + 0.45), p = -1.4 + t * (0.8 + 1.4), q = 1.4 + t * (-1.8 - 1.4);
    s.lijn(s.grafiek(parabool(a, p, q), -3, 3), oranje, 2.1);
}

void tekenParabool(Schets& s, int f) {
    s.venster(-3, 3, -1.2, 4.8);
    s.assen();
    // The factor narrows the parabola by 0.64 per picture, from 3.2 at f = 0 to 2.048 at f = 1.
    // The vertex stays at (0, -0.4), where the dot sits.
    auto breedte = [](int i) { return 3.2 * std::pow(0.64, i); };
    if (f > 0) {
        double a = breedte(f - 1);
        s.lijn(s.grafiek([a](double x) { return a * x * x - 0.4; }, -3, 3),
               kleur(huiskleur::blauw, 70), 1.5);
    }
    double a = breedte(f);
    s.lijn(s.grafiek([a](double x) { return a * x * x - 0.4; }, -3, 3), blauw, 2.2);
    s.stip(0, -0.4, oranje, 2.8);
}

void tekenGonio(Schets& s, int f) {
    s.venster(-0.4, 7.0, -1.6, 1.6);
    s.assen();
    s.lijn(s.grafiek([](double x) { return std::sin(x); }, -0.4, 7.0), zachtBlauw, 1.4,
           Qt::DashLine);
    // A sixth of a period each step: after six steps the wave is back.
    double fase = f * 2 * pi / MENUANIMATIEBEELDEN;
    s.lijn(s.grafiek([fase](double x) { return std::sin(x - fase); }, -0.4, 7.0), blauw, 2.2);
    // sin(x - fase) reaches its top value 1 at x = fase + pi/2. For f = 0 that is about 1.57.
    double top = fase + pi / 2;
    s.stip(top, 1, oranje, 2.6);
}

void tekenHelling(Schets& s, int f) {
    s.venster(-3, 3, -2.6, 2.6);
    s.assen();
    auto g = [](double x) { return 0.2 * x * x * x - 1.2 * x; };
    auto afgeleide = [](double x) { return 0.6 * x * x - 1.2; };
    s.lijn(s.grafiek(g, -3, 3), blauw, 2.0);
    // The point of tangency moves evenly from x = -2.2 in the first picture to 2.2 in the last.
    double x = -2.2 + f * 4.4 / (MENUANIMATIEBEELDEN - 1);
    // A tangent piece of the same length on the screen for every slope.
    double m = afgeleide(x), schaal = 1.5 / std::sqrt(1 + m * m);
    // The piece reaches 1.5 / sqrt(1 + m^2) to each side in x, so its length in the plane is 3
    // whatever the slope. For m = 0 it runs from x - 1.5 to x + 1.5.
    s.lijn(x - schaal, g(x) - m * schaal, x + schaal, g(x) + m * schaal, oranje, 2.2);
    s.stip(x, g(x), donker, 2.6);
}

void tekenPlus(Schets& s, int f) {
    QRectF v = s.vak();
    QPointF c = v.center();
    double r = v.width() / 2;
    // The cross is drawn straight in the box without a window. The pulse factor lies between 0.93
    // and 1.07 and is largest at f = 0.
    double puls = 1 + 0.07 * std::cos(2 * pi * f / MENUANIMATIEBEELDEN);
    double arm = 0.58 * r * puls, dikte = 0.36 * r * puls;
    QPainterPath kruis;
    kruis.addRoundedRect(QRectF(c.x() - arm, c.y() - dikte / 2, 2 * arm, dikte), dikte / 3,
                         dikte / 3);
    kruis.addRoundedRect(QRectF(c.x() - dikte / 2, c.y() - arm, dikte, 2 * arm), dikte / 3,
                         dikte / 3);
    kruis.setFillRule(Qt::WindingFill);
    QLinearGradient verloop(c - QPointF(0, arm), c + QPointF(0, arm));
    verloop.setColorAt(0, QColor(250, 170, 80));
    verloop.setColorAt(1, oranje.darker(112));
    s.p.setPen(pen(oranje.darker(130), 1.0 * s.k));
    s.p.setBrush(verloop);
    // simplified merges the two overlapping rectangles into one outline, so the border does not
    // run across the middle of the cross.
    s.p.drawPath(kruis.simplified());
    // Four sparkles in the corners light up one after another.
    const std::array<QPointF, 4> hoeken{QPointF(0.72, -0.72), QPointF(0.74, 0.70),
                                        QPointF(-0.70, 0.74), QPointF(-0.74, -0.70)};
    for (int i = 0; i < 4; ++i) {
        // Sparkle i is largest when f / MENUANIMATIEBEELDEN equals i / 4 modulo 1, and its size
        // stays between 0.13 and 0.24 of half the box.
        double fase = 2 * pi * (static_cast<double>(f) / MENUANIMATIEBEELDEN - i / 4.0);
        double grootte = r * (0.13 + 0.11 * (0.5 + 0.5 * std::cos(fase)));
        QPointF m = c + QPointF(hoeken[i].x() * r, hoeken[i].y() * r);
        s.p.setPen(Qt::NoPen);
        s.p.setBrush(i % 2 == 0 ? blauw : oranje);
        s.p.drawPath(sterpad(m, grootte, 0.32, 4));
    }
}

void tekenToenamediagram(Schets& s, int f) {
    // No axes are drawn here. A baseline at y = -1.3 carries the bars, and each bar is 1.35 times
    // the graph's increase over [n, n + 1]: orange upward for a rise and blue downward for a fall.
    s.venster(-0.3, 6.3, -2.9, 3.0);
    auto g = [](double x) { return 1.55 + 1.2 * std::sin(x - 1.0); };
    const double basis = -1.3, schaal = 1.35;
    s.lijn(-0.3, basis, 6.3, basis, asKleur, 1.1);
    s.lijn(s.grafiek(g, -0.3, 6.3), blauw, 1.8);
    for (int n = 0; n <= f; ++n) {
        double toename = g(n + 1) - g(n);
        QColor kleur = toename >= 0 ? oranje : blauw;
        s.staaf(n + 0.15, n + 0.85, basis, basis + schaal * toename,
                toename >= 0 ? QColor(250, 172, 90) : staafBlauw, kleur);
        // The step of the graph that the bar stands for.
        s.lijn(n, g(n), n + 1, g(n), donker, 1.0, Qt::DotLine);
        s.lijn(n + 1, g(n), n + 1, g(n + 1), kleur, 2.2);
    }
}

void tekenKoorde(Schets& s, int f) {
    s.venster(-3, 3, -2.2, 3.4);
    s.assen();
    auto g = [](double x) { return 0.35 * x * x - 1.2; };
    const double a = -1.4;
    s.lijn(s.grafiek(g, -3, 3), blauw, 2.0);
    // g'(x) is 0.7x, so this is the true slope at a, -0.98, and the dotted line is the tangent
    // that the chord approaches.
    double helling0 = 0.7 * a;
    s.lijn(a - 3, g(a) - 3 * helling0, a + 3, g(a) + 3 * helling0, donker, 1.2, Qt::DotLine);
    // The second point slides towards the first; the chord turns into the tangent.
    const std::array<double, MENUANIMATIEBEELDEN> afstand{3.6, 2.7, 1.9, 1.2, 0.7, 0.3};
    // At f = 5 the second point is at b = -1.1, and the chord's slope is 0.35 · (1.21 - 1.96) /
    // 0.3 = -0.875, already close to -0.98.
    double b = a + afstand[f];
    double m = (g(b) - g(a)) / (b - a);
    s.lijn(a - 3, g(a) - 3 * m, b + 3, g(b) + 3 * m, oranje, 2.0);
    s.stip(a, g(a), donker, 2.5);
    s.stip(b, g(b), oranje, 2.5);
}

void tekenOppervlakte(Schets& s, int f) {
    s.venster(-0.4, 6.4, -0.6, 3.4);
    auto g = [](double x) { return 1.5 + 0.8 * std::sin(1.1 * x) + 0.12 * x; };
    const double a = 0.4;
    // With six pictures the right end grows from a + 0.9 to a + 5.4 = 5.8.
    double b = a + (f + 1) * 5.4 / MENUANIMATIEBEELDEN;
    QPainterPath gebied = s.grafiek(g, a, b, 60);
    // grafiek begins with moveTo, so these lineTo calls continue the same subpath down to the axis
    // and back, closing the area under the graph.
    gebied.lineTo(s.punt(b, 0));
    gebied.lineTo(s.punt(a, 0));
    gebied.closeSubpath();
    s.vlak(gebied, zachtOranje, Qt::transparent, 0);
    s.lijn(a, 0, a, g(a), oranje, 1.2);
    s.lijn(b, 0, b, g(b), oranje, 1.8);
    // The axes and the full graph come after the filled area so that they stay visible on top of
    // it.
    s.assen();
    s.lijn(s.grafiek(g, -0.4, 6.4), blauw, 2.0);
}

void tekenWeb(Schets& s, int f) {
    s.venster(-0.04, 1.04, -0.04, 1.04);
    // The logistic map with the factor 2.95 has its fixed point at 1 - 1/2.95, about 0.661, where
    // the cobweb winds in.
    auto g = [](double x) { return 2.95 * x * (1 - x); };
    s.lijn(0, 0, 1.04, 1.04, asKleur, 1.1);
    s.lijn(s.grafiek(g, 0, 1.02), blauw, 2.0);
    // More iteration steps per picture, each up to the graph and across to
    // y = x; the first steps are the big ones, so they come one at a time.
    const std::array<int, MENUANIMATIEBEELDEN> stappen{1, 2, 3, 5, 8, 12};
    double x = 0.06;
    QPainterPath pad;
    // The path starts on the x-axis under the start value, so the first step goes up from y = 0 to
    // the graph.
    pad.moveTo(s.punt(x, 0));
    for (int i = 0; i < stappen[f]; ++i) {
        double y = g(x);
        pad.lineTo(s.punt(x, y));
        pad.lineTo(s.punt(y, y));
        x = y;
    }
    s.lijn(pad, oranje, 1.5);
    // After the last step the point lies on the diagonal y = x, where the dot marks the current
    // iterate.
    s.stip(x, x, oranje, 2.4);
}

void tekenRichtingsveld(Schets& s, int f) {
    s.venster(-3, 3, -3, 3);
    s.assen();
    auto helling = [](double x, double y) { return x - y; };
    QColor veldkleur(150, 170, 200);
    // A 6 by 6 grid from -2.5 to 2.5. Each piece has slope x - y and is scaled to a plane length
    // of 0.68.
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 6; ++j) {
            double x = -2.5 + i, y = -2.5 + j;
            double m = helling(x, y), l = 0.34 / std::sqrt(1 + m * m);
            s.lijn(x - l, y - m * l, x + l, y + m * l, veldkleur, 1.1);
        }
    const double x0 = -2.8, y0 = 2.3;
    // Using the field (1, slope) makes each Runge-Kutta step advance x by exactly h. For f = 0, x1
    // is about -1.83, and 8 steps give h of about 0.121.
    double x1 = x0 + (f + 1) * 5.8 / MENUANIMATIEBEELDEN;
    int stappen = 8 * (f + 1);
    auto oplossing = rungekutta([&](QPointF z) { return QPointF(1, helling(z.x(), z.y())); },
                                {x0, y0}, (x1 - x0) / stappen, stappen);
    s.lijn(padvan(s, oplossing), oranje, 2.2);
    s.stip(oplossing.back().x(), oplossing.back().y(), oranje, 2.4);
}

void tekenSpiraal(Schets& s, int f) {
    s.venster(-3, 3, -3, 3);
    s.assen();
    // A rotation with the damping -0.18 on both coordinates, so the path turns anticlockwise and
    // spirals inward from (2.7, 0).
    auto veld = [](QPointF z) { return QPointF(-0.18 * z.x() - z.y(), z.x() - 0.18 * z.y()); };
    // The time grows to 4.2 pi, more than two turns, with 20 steps per picture share.
    double tijd = (f + 1) * 4.2 * pi / MENUANIMATIEBEELDEN;
    int stappen = 20 * (f + 1);
    auto baan = rungekutta(veld, {2.7, 0}, tijd / stappen, stappen);
    s.lijn(padvan(s, baan), blauw, 2.0);
    s.stip(baan.back().x(), baan.back().y(), oranje, 2.6);
}

void tekenTrilling(Schets& s, int f) {
    s.venster(-0.4, 10.4, -2.8, 2.8);
    s.assen();
    auto omhullende = [](double t) { return 2.4 * std::exp(-0.2 * t); };
    auto uitwijking = [&](double t) { return omhullende(t) * std::cos(2.2 * t); };
    s.lijn(s.grafiek(omhullende, 0, 10.2), zachtBlauw, 1.3, Qt::DashLine);
    s.lijn(s.grafiek([&](double t) { return -omhullende(t); }, 0, 10.2), zachtBlauw, 1.3,
           Qt::DashLine);
    double eind = (f + 1) * 10.2 / MENUANIMATIEBEELDEN;
    // The step count grows with the drawn length, 40 per picture share, so the curve stays equally
    // smooth.
    s.lijn(s.grafiek(uitwijking, 0, eind, 40 * (f + 1)), blauw, 2.0);
    s.stip(eind, uitwijking(eind), oranje, 2.6);
}

void tekenRij(Schets& s, int f) {
    s.venster(-0.5, 13.0, -0.6, 4.6);
    s.assen();
    // The terms alternate around the limit 2, shown by the dashed line, with a gap that shrinks by
    // the factor 0.72 each step. Twelve terms at most fit the window up to 13.
    auto term = [](int n) { return 2.0 + 2.2 * std::pow(-0.72, n); };
    s.lijn(0, 2.0, 13.0, 2.0, oranje, 1.1, Qt::DashLine);
    int aantal = 2 * (f + 1);
    for (int n = 1; n <= aantal; ++n)
        s.stip(n, term(n), n == aantal ? oranje : blauw, n == aantal ? 2.8 : 2.3);
}

void tekenTaylor(Schets& s, int f) {
    s.venster(-6.6, 6.6, -2.4, 2.4);
    s.assen();
    s.lijn(s.grafiek([](double x) { return std::sin(x); }, -6.6, 6.6), blauw, 2.2);
    // The polynomial of degree 2f + 1 around 0.
    auto veelterm = [f](double x) {
        // Each term follows from the previous one by the factor -x^2 / ((2j)(2j + 1)), giving x -
        // x^3/6 + x^5/120 and so on. At f = 0 only x is drawn.
        double term = x, som = x;
        for (int j = 1; j <= f; ++j) {
            term *= -x * x / ((2 * j) * (2 * j + 1));
            som += term;
        }
        return som;
    };
    s.lijn(s.grafiek(veelterm, -6.6, 6.6, 160), oranje, 1.9);
}

void tekenOppervlak(Schets& s, int f) {
    s.venster(-1.55, 1.55, -1.45, 1.65);
    // A saddle turns a twelfth of a turn per picture; it looks the same after
    // half a turn, so six pictures close the loop.
    double draai = (30 + 30.0 * f) * pi / 180, kanteling = 28 * pi / 180;
    auto hoogte = [](double x, double y) { return 0.55 * (x * x - y * y); };
    // Turns the point by draai about the vertical axis and tilts the view by 28 degrees. The
    // horizontal screen coordinate is the turned x, and the vertical one mixes the height with the
    // depth D.
    auto scherm = [&](double x, double y) {
        double X = x * std::cos(draai) - y * std::sin(draai);
        double D = x * std::sin(draai) + y * std::cos(draai);
        return s.punt(X, hoogte(x, y) * std::cos(kanteling) - D * std::sin(kanteling));
    };
    const int n = 6;
    for (int richting = 0; richting < 2; ++richting)
        for (int i = 0; i <= n; ++i) {
            // n = 6 gives 7 wires in each direction, at -1, -2/3, ..., 1. The two outer wires of
            // each direction are drawn orange as the saddle's edge.
            double vast = -1 + 2.0 * i / n;
            QPolygonF draad = kromme(
                [&](double loop) {
                    return richting == 0 ? scherm(vast, loop) : scherm(loop, vast);
                },
                -1, 1, 24);
            bool rand = i == 0 || i == n;
            s.lijn(lijnpad(draad), rand ? oranje : blauw, rand ? 1.7 : 1.1);
        }
}

void tekenComplex(Schets& s, int f) {
    s.venster(-1.55, 1.55, -1.55, 1.55);
    s.assen();
    QPainterPath cirkel =
        s.baan([](double t) { return QPointF(std::cos(t), std::sin(t)); }, 0, 2 * pi, 96);
    s.lijn(cirkel, asKleur, 1.0, Qt::DashLine);
    // z turns a sixth of a turn per picture, its square twice as fast.
    double hoek = (20 + 60.0 * f) * pi / 180;
    // z has length 1 on the dashed unit circle. Its square is drawn 1.2 long at twice the angle,
    // so the two arrows do not overlap when the angles meet.
    s.pijl(1.2 * std::cos(2 * hoek), 1.2 * std::sin(2 * hoek), oranje, 1.9);
    s.pijl(std::cos(hoek), std::sin(hoek), blauw, 2.0);
}

void tekenLineairProgramma(Schets& s, int f) {
    s.venster(-0.4, 4.6, -0.4, 4.6);
    const std::array<QPointF, 5> hoekpunten{QPointF(0, 0), QPointF(3.5, 0), QPointF(3, 1),
                                            QPointF(2, 2), QPointF(0, 3)};
    QPainterPath gebied;
    gebied.moveTo(s.punt(0, 0));
    for (const QPointF& h : hoekpunten)
        gebied.lineTo(s.punt(h.x(), h.y()));
    gebied.closeSubpath();
    // The feasible region is filled with an orange rim before the axes, so that the axes lie on
    // top of it.
    s.vlak(gebied, zachtOranje, oranje, 1.3);
    s.assen();
    // The level line 2x + 3y = c slides up until it touches the optimum (2, 2).
    double c = 1.5 + f * (10.0 - 1.5) / (MENUANIMATIEBEELDEN - 1);
    // The ends come from y = (c - 2x) / 3 at the window edges: x = -0.4 gives (c + 0.8) / 3, and x
    // = 4.6 gives (c - 9.2) / 3.
    s.lijn(-0.4, (c + 0.8) / 3, 4.6, (c - 9.2) / 3, blauw, 2.0);
    if (f == MENUANIMATIEBEELDEN - 1) s.stip(2, 2, donker, 3.0);
}

void tekenFinancieel(Schets& s, int f) {
    s.venster(-0.5, 6.4, -0.4, 7.8);
    s.assen();
    const double rente = 1.45;
    QColor munt(252, 196, 64), muntrand(196, 120, 20);
    QPainterPath euro =
        tekstpad(QStringLiteral("\u20AC"), QRectF(s.punt(0.5, 7.4), s.punt(2.6, 4.6)));
    s.vlak(euro, muntrand, Qt::transparent, 0);
    s.lijn(s.grafiek([&](double x) { return std::pow(rente, x - 0.2); }, -0.2, 6.1), donker, 1.2,
           Qt::DashLine);
    // Stacks of coins, one more year of interest per picture.
    for (int n = 0; n <= f; ++n) {
        // Stack n holds round(1.45^(n + 0.3)) coins, at least one: 1 for n = 0 and 7 for n = 5,
        // under the window top of 7.8.
        int munten = std::max(1, static_cast<int>(std::lround(std::pow(rente, n + 0.3))));
        for (int m = 0; m < munten; ++m) {
            QRectF r(s.punt(n + 0.08, m + 0.95), s.punt(n + 0.92, m + 0.05));
            s.p.setPen(pen(muntrand, 0.9 * s.k));
            // The current year's stack has full colour and the earlier stacks are lighter.
            s.p.setBrush(n == f ? munt : munt.lighter(112));
            s.p.drawRoundedRect(r, r.height() / 2, r.height() / 2);
        }
    }
}

// Used for every name that is not in the animaties table: the menu star at the centre of the box.
void tekenNeutraal(Schets& s, int) {
    QRectF v = s.vak();
    tekenstar(s.p, v.center().toPoint(), static_cast<int>(v.width() * 0.45), false);
}

using Animatie = void (*)(Schets&, int);

struct Animatienaam {
    const char* naam;
    Animatie teken;
};

// Names are matched exactly, so case counts ("PLUS"). menuanimatienamen gives them in this order.
const std::array<Animatienaam, 21> animaties{{
    {"graf", tekenGrafieken},   {"lijn", tekenLijn},           {"toename", tekenGroei},
    {"zoek", tekenZoeken},      {"par", tekenParabool},        {"gonio", tekenGonio},
    {"hel", tekenHelling},      {"PLUS", tekenPlus},           {"toe", tekenToenamediagram},
    {"helf", tekenKoorde},      {"opp", tekenOppervlakte},     {"web", tekenWeb},
    {"dv", tekenRichtingsveld}, {"sdv", tekenSpiraal},         {"2edv", tekenTrilling},
    {"rij", tekenRij},          {"taylor", tekenTaylor},       {"xy", tekenOppervlak},
    {"complex", tekenComplex},  {"lp", tekenLineairProgramma}, {"fin", tekenFinancieel},
}};

// The rounded tile every animation is drawn on: white fading into light blue
// with an orange border, so that it covers the row's star cleanly.
QPainterPath tegelvorm(double grootte, double rand) {
    QPainterPath vorm;
    // The rectangle is inset by half the rim width so that the rim's stroke stays inside the
    // picture. The corners are 20 percent of the size.
    double r = grootte * 0.2;
    vorm.addRoundedRect(QRectF(rand / 2, rand / 2, grootte - rand, grootte - rand), r, r);
    return vorm;
}

void tekentegel(QPainter& p, double grootte, double rand) {
    // A vertical gradient over the full size, with the orange rim stroked on tegelvorm's outline.
    QLinearGradient verloop(0, 0, 0, grootte);
    verloop.setColorAt(0, badgeBoven);
    verloop.setColorAt(1, badgeOnder);
    p.setPen(pen(oranje, rand));
    p.setBrush(verloop);
    p.drawPath(tegelvorm(grootte, rand));
}

// ---- the emblem of the logo and the icon ---------------------------------

// A coordinate cross with a cubic graph on a rounded white tile: the
// program's emblem, in the square box.
void tekenembleem(QPainter& p, const QRectF& vak) {
    double g = vak.width();
    // The rim is 4.5 percent of the size but at least one pixel. The tile is inset by half the rim
    // so that the stroke is not cut off.
    double rand = std::max(1.0, g * 0.045);
    QRectF tegel = vak.adjusted(rand / 2, rand / 2, -rand / 2, -rand / 2);
    QLinearGradient verloop(tegel.topLeft(), tegel.bottomRight());
    verloop.setColorAt(0, Qt::white);
    verloop.setColorAt(1, QColor(214, 233, 251));
    p.setPen(pen(oranje, rand));
    p.setBrush(verloop);
    p.drawRoundedRect(tegel, g * 0.22, g * 0.22);

    // The graph box is inset by 15 percent on each side, with the same 64-pixel scale as the
    // animations.
    Schets s(p, vak.adjusted(g * 0.15, g * 0.15, -g * 0.15, -g * 0.15), g / 64);
    s.venster(-1.1, 2.7, -1.45, 1.65);
    // The axes are drawn by hand at g/30 wide rather than with assen, so that they are bolder than
    // in the animations.
    double lijndikte = std::max(1.0, g / 30);
    p.setPen(pen(donker, lijndikte));
    QPointF rechts = s.punt(2.7, 0), boven = s.punt(0, 1.65);
    p.drawLine(s.punt(-1.1, 0), rechts);
    p.drawLine(s.punt(0, -1.45), boven);
    // Arrowheads only where there are pixels enough to show them.
    if (g >= 24) {
        double kop = g * 0.06;
        p.drawPolyline(
            QPolygonF{rechts + QPointF(-kop, -kop), rechts, rechts + QPointF(-kop, kop)});
        p.drawPolyline(QPolygonF{boven + QPointF(-kop, kop), boven, boven + QPointF(kop, kop)});
    }
    auto kubisch = [](double x) {
        // The cubic is shifted by 0.75 to the right, so that its turns sit inside the window's
        // wider positive side.
        double u = x - 0.75;
        return 0.5 * u * u * u - 1.15 * u;
    };
    p.setPen(pen(oranje, std::max(1.5, g / 17)));
    p.setBrush(Qt::NoBrush);
    p.drawPath(s.grafiek(kubisch, -0.95, 2.4));
}

void tekenlogo(QPainter& p, const QRect& vak) {
    double h = vak.height();
    // The emblem takes a square as high as the logo box, and the word starts 1.2 heights to its
    // right.
    tekenembleem(p, QRectF(vak.left(), vak.top(), h, h));
    QRectF woordvak(vak.left() + 1.2 * h, vak.top() + 0.14 * h, vak.width() - 1.2 * h, 0.62 * h);
    QPainterPath woord = tekstpad(QStringLiteral("Lumetra"), woordvak);
    // tekstpad centres the word in its box. This shift moves it left so that it starts at the
    // box's left edge.
    woord.translate(woordvak.left() - woord.boundingRect().left(), 0);
    // A soft shadow lifts the word off the background.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 200));
    // The shadow is the same outline in translucent white, offset by 3 percent of the height and
    // drawn first.
    p.drawPath(woord.translated(h * 0.03, h * 0.03));
    p.setBrush(donker);
    p.drawPath(woord);
    // An orange swash under the word, like a graph drawn beneath it.
    QRectF w = woord.boundingRect();
    QPainterPath zwaai;
    // The swash runs from the word's left to its right end, just below it, at 0.9 of the height.
    double y = vak.top() + 0.9 * h;
    zwaai.moveTo(w.left(), y);
    zwaai.cubicTo(w.left() + w.width() * 0.35, y - 0.18 * h, w.left() + w.width() * 0.65,
                  y + 0.12 * h, w.right(), y - 0.1 * h);
    p.setPen(pen(oranje, std::max(1.5, h * 0.07)));
    p.setBrush(Qt::NoBrush);
    p.drawPath(zwaai);
}

} // namespace

// ---- background ------------------------------------------------------------

QRect logorechthoek(QSize grootte) {
    int w = grootte.width(), h = grootte.height();
    // The margin is 1.8 percent of the width but at least 6 pixels. The height is the smaller of 9
    // percent of the height and 6.2 percent of the width, clamped to 18..96, and the width is 4.3
    // times the height. For 1280 by 800 this gives margin 23, height 72 and width 310, and the
    // result is clipped to the image.
    int marge = std::max(6, static_cast<int>(std::lround(w * 0.018)));
    int hoogte =
        static_cast<int>(std::lround(std::clamp(std::min(h * 0.09, w * 0.062), 18.0, 96.0)));
    QRect logo(marge, marge, static_cast<int>(std::lround(hoogte * 4.3)), hoogte);
    return logo.intersected(QRect(QPoint(0, 0), grootte));
}

QImage menuachtergrond(QSize grootte) {
    // An empty size gives a null image.
    if (grootte.isEmpty()) return {};
    const double W = grootte.width(), H = grootte.height();
    // RGB32 without alpha is enough, because the sky gradient covers every pixel.
    QImage beeld(grootte, QImage::Format_RGB32);
    QPainter p(&beeld);
    p.setRenderHint(QPainter::Antialiasing);

    QLinearGradient lucht(0, 0, 0, H);
    lucht.setColorAt(0, QColor(238, 246, 254));
    lucht.setColorAt(1, QColor(204, 226, 247));
    p.fillRect(QRectF(0, 0, W, H), lucht);

    // Faint squared paper: white lines, every fifth a little stronger.
    double ruit = std::max(12.0, W / 48);
    for (int i = 0; i * ruit <= W; ++i) {
        p.setPen(QPen(QColor(255, 255, 255, i % 5 == 0 ? 150 : 80), 1));
        p.drawLine(QPointF(i * ruit + 0.5, 0), QPointF(i * ruit + 0.5, H));
    }
    for (int j = 0; j * ruit <= H; ++j) {
        p.setPen(QPen(QColor(255, 255, 255, j % 5 == 0 ? 150 : 80), 1));
        p.drawLine(QPointF(0, j * ruit + 0.5), QPointF(W, j * ruit + 0.5));
    }

    // A damped wave sweeps across the lower part, with the ground under it
    // tinted, and a thin orange parabola arcs over it.
    auto golf = [&](double x) {
        // u is the fraction across the width. Measured from the top, the wave stays between 0.65
        // and 0.89 of the height and falls slightly to the right.
        double u = x / W;
        return H *
               (0.80 - 0.09 * std::exp(-1.2 * u) * std::sin(2 * pi * (1.6 * u + 0.1)) - 0.06 * u);
    };
    QPainterPath golfpad =
        lijnpad(kromme([&](double x) { return QPointF(x, golf(x)); }, 0, W, 200));
    // The ground copies the wave and closes along the bottom corners, so it fills only the area
    // under the wave.
    QPainterPath grond = golfpad;
    grond.lineTo(W, H);
    grond.lineTo(0, H);
    grond.closeSubpath();
    QLinearGradient grondkleur(0, H * 0.6, 0, H);
    grondkleur.setColorAt(0, QColor(120, 170, 225, 55));
    grondkleur.setColorAt(1, QColor(120, 170, 225, 20));
    p.setPen(Qt::NoPen);
    p.setBrush(grondkleur);
    p.drawPath(grond);
    p.setBrush(Qt::NoBrush);
    p.setPen(pen(QColor(70, 130, 200, 110), std::max(1.5, W / 420)));
    p.drawPath(golfpad);

    QPainterPath boog = lijnpad(kromme(
        [&](double u) {
            // The parabola runs from 0.25 to 1.05 of the width, past the right edge. Its top is at
            // u = 0.5, at 0.43 of the height, and its ends are at 0.98.
            return QPointF(W * (0.25 + 0.8 * u),
                           H * (0.98 - 0.55 * (1 - (2 * u - 1) * (2 * u - 1))));
        },
        0, 1, 200));
    p.setPen(pen(QColor(242, 135, 30, 60), std::max(1.2, W / 600)));
    p.drawPath(boog);

    // The logo is drawn last so that nothing of the background covers it.
    tekenlogo(p, logorechthoek(grootte));
    return beeld;
}

// ---- animations --------------------------------------------------------------

std::vector<std::string> menuanimatienamen() {
    // Gives the names in the order of the animaties table, one per animation.
    std::vector<std::string> namen;
    for (const Animatienaam& a : animaties)
        namen.emplace_back(a.naam);
    return namen;
}

QImage menuanimatie(const std::string& naam, int frame, int grootte) {
    // A size of zero or less gives a null image.
    if (grootte <= 0) return {};
    // The double modulo also maps negative frames into range. With six pictures, frame -1 gives 5
    // and frame 13 gives 1.
    int f = ((frame % MENUANIMATIEBEELDEN) + MENUANIMATIEBEELDEN) % MENUANIMATIEBEELDEN;
    Animatie teken = tekenNeutraal;
    for (const Animatienaam& a : animaties)
        if (naam == a.naam) teken = a.teken;

    QImage beeld = doorzichtigbeeld(grootte, grootte);
    QPainter p(&beeld);
    p.setRenderHint(QPainter::Antialiasing);
    double g = grootte, k = g / 64;
    // The rim is 1.6 units at the 64-pixel scale, but at least one pixel.
    double rand = std::max(1.0, 1.6 * k);
    tekentegel(p, g, rand);
    // The clip is inset by a full rim width, so it lies inside the rim's stroke and no drawing
    // covers the border.
    p.setClipPath(tegelvorm(g, 2 * rand));
    // The drawing box keeps a 13 percent margin from the tile's edge on each side.
    double marge = g * 0.13;
    Schets s(p, QRectF(marge, marge, g - 2 * marge, g - 2 * marge), k);
    teken(s, f);
    return beeld;
}

// ---- small buttons -------------------------------------------------------

namespace {

void tekenInfo(QPainter& p, double g) {
    QPointF c(g / 2, g / 2);
    // The radial gradient's centre sits up and to the left of the middle, giving the ball a
    // highlight.
    QRadialGradient bol(c - QPointF(g * 0.15, g * 0.18), g * 0.6);
    bol.setColorAt(0, blauw.lighter(135));
    bol.setColorAt(1, blauw);
    p.setPen(pen(donker, std::max(1.0, g / 24)));
    p.setBrush(bol);
    p.drawEllipse(c, g * 0.44, g * 0.44);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // A white dot over a rounded bar forms the "i" on the blue ball.
    p.drawEllipse(QPointF(g / 2, g * 0.29), g * 0.07, g * 0.07);
    p.drawRoundedRect(QRectF(g * 0.435, g * 0.41, g * 0.13, g * 0.36), g * 0.04, g * 0.04);
}

void tekenVraag(QPainter& p, double g) {
    QPointF c(g / 2, g / 2);
    QRadialGradient bol(c - QPointF(g * 0.15, g * 0.18), g * 0.6);
    bol.setColorAt(0, QColor(252, 184, 100));
    bol.setColorAt(1, oranje);
    p.setPen(pen(oranje.darker(135), std::max(1.0, g / 24)));
    p.setBrush(bol);
    p.drawEllipse(c, g * 0.44, g * 0.44);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // The question mark goes through tekstpad, so its shape fits its box whatever font is found.
    p.drawPath(tekstpad(QStringLiteral("?"), QRectF(g * 0.3, g * 0.2, g * 0.4, g * 0.6)));
}

void tekenProfiel(QPainter& p, double g) {
    // A teacher in front of a board with a graph on it.
    QRectF bord(g * 0.34, g * 0.06, g * 0.6, g * 0.44);
    p.setPen(pen(oranje, std::max(1.0, g / 22)));
    p.setBrush(QColor(236, 246, 255));
    p.drawRoundedRect(bord, g * 0.05, g * 0.05);
    QPainterPath lijntje;
    lijntje.moveTo(g * 0.42, g * 0.40);
    lijntje.cubicTo(g * 0.56, g * 0.40, g * 0.66, g * 0.12, g * 0.86, g * 0.15);
    p.setPen(pen(blauw, std::max(1.0, g / 18)));
    p.setBrush(Qt::NoBrush);
    p.drawPath(lijntje);

    QPainterPath persoon;
    persoon.addEllipse(QPointF(g * 0.33, g * 0.42), g * 0.15, g * 0.15);
    QPainterPath lijf;
    lijf.moveTo(g * 0.06, g * 0.96);
    lijf.cubicTo(g * 0.06, g * 0.66, g * 0.17, g * 0.60, g * 0.33, g * 0.60);
    lijf.cubicTo(g * 0.49, g * 0.60, g * 0.60, g * 0.66, g * 0.60, g * 0.96);
    lijf.closeSubpath();
    persoon.addPath(lijf);
    persoon.setFillRule(Qt::WindingFill);
    p.setPen(pen(Qt::white, std::max(1.0, g / 28)));
    p.setBrush(donker);
    // simplified merges the head and the body into one outline, so the white stroke runs around
    // the whole figure and not between the head and the shoulders.
    p.drawPath(persoon.simplified());
}

void tekenStoppen(QPainter& p, double g) {
    // An open door with an arrow leading out.
    double lijn = std::max(1.0, g / 20);
    QRectF kozijn(g * 0.14, g * 0.08, g * 0.46, g * 0.84);
    p.setPen(pen(donker, lijn));
    p.setBrush(QColor(40, 60, 96));
    p.drawRect(kozijn);
    // The door's near edge leans out past the frame's bottom, at 0.98 of the size, so that it
    // looks swung open.
    QPolygonF deur{QPointF(g * 0.14, g * 0.08), QPointF(g * 0.44, g * 0.16),
                   QPointF(g * 0.44, g * 0.98), QPointF(g * 0.14, g * 0.92)};
    QLinearGradient hout(g * 0.14, 0, g * 0.44, 0);
    hout.setColorAt(0, QColor(250, 170, 80));
    hout.setColorAt(1, oranje.darker(110));
    p.setPen(pen(oranje.darker(140), lijn));
    p.setBrush(hout);
    p.drawPolygon(deur);
    p.setPen(Qt::NoPen);
    p.setBrush(donker);
    p.drawEllipse(QPointF(g * 0.38, g * 0.56), g * 0.035, g * 0.035);
    // A closed arrow outline, shaft and head in one path, pointing out of the door to the right.
    QPainterPath pijl;
    pijl.moveTo(g * 0.52, g * 0.46);
    pijl.lineTo(g * 0.72, g * 0.46);
    pijl.lineTo(g * 0.72, g * 0.34);
    pijl.lineTo(g * 0.95, g * 0.52);
    pijl.lineTo(g * 0.72, g * 0.70);
    pijl.lineTo(g * 0.72, g * 0.58);
    pijl.lineTo(g * 0.52, g * 0.58);
    pijl.closeSubpath();
    p.setPen(pen(Qt::white, std::max(1.0, g / 30)));
    p.setBrush(QColor(200, 40, 40));
    p.drawPath(pijl);
}

struct Knopnaam {
    const char* naam;
    void (*teken)(QPainter&, double);
};

// knopplaatje matches these names exactly. A name that is not here gets a null image.
const std::array<Knopnaam, 4> knoppen{{
    {"INFO", tekenInfo},
    {"VRAG", tekenVraag},
    {"PROFIEL", tekenProfiel},
    {"STOPPEN", tekenStoppen},
}};

} // namespace

QImage knopplaatje(const std::string& naam, int grootte) {
    // A size of zero or less gives a null image, as does an unknown name after the loop.
    if (grootte <= 0) return {};
    for (const Knopnaam& k : knoppen) {
        if (naam != k.naam) continue;
        QImage beeld = doorzichtigbeeld(grootte, grootte);
        QPainter p(&beeld);
        p.setRenderHint(QPainter::Antialiasing);
        k.teken(p, grootte);
        return beeld;
    }
    return {};
}

// ---- icon and star -------------------------------------------------------

QImage programmapictogram(int grootte) {
    if (grootte <= 0) return {};
    QImage beeld = doorzichtigbeeld(grootte, grootte);
    QPainter p(&beeld);
    p.setRenderHint(QPainter::Antialiasing);
    // The icon is the emblem alone over the full square, on a transparent background.
    tekenembleem(p, QRectF(0, 0, grootte, grootte));
    return beeld;
}

bool bewaarpictogrammen(const QString& map) {
    // mkpath also creates any missing parent folders. The function returns false at the first
    // failure, and sizes already written stay.
    if (!QDir().mkpath(map)) return false;
    QDir doel(map);
    for (int grootte : {16, 32, 48, 64, 128, 256}) {
        // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
        // write leaves an existing icon of that size as it was.
        QSaveFile bestand(doel.filePath(QStringLiteral("lumetra-%1.png").arg(grootte)));
        if (!bestand.open(QIODevice::WriteOnly)) return false;
        if (!programmapictogram(grootte).save(&bestand, "PNG")) return false;
        if (!bestand.commit()) return false;
    }
    return true;
}

void tekenstar(QPainter& painter, QPoint centrum, int straal, bool wit) {
    // save and restore return the caller's pen, brush and render hints unchanged afterwards.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The rim width is a seventh of the radius, but at least one pixel. wit picks a white fill
    // instead of light blue, and the inner radius is 0.45 of the outer one.
    painter.setPen(pen(oranje, std::max(1.0, straal / 7.0)));
    painter.setBrush(wit ? QColor(Qt::white) : kleur(huiskleur::lichtblauw));
    painter.drawPath(sterpad(centrum, straal, 0.45, 5));
    painter.restore();
}

} // namespace lumetra
