/*
 * Draws the small plots on the conversion and fit buttons. omzetplaatje and fitplaatje each fill a
 * Plaatjedef with a view window, an optional function with the x range it is drawn over, scattered
 * points and bars. teken refuses sizes below 16 and passes the definition to a Tekening. The
 * Tekening paints on an opaque white image without antialiasing, clipped to an inner square with a
 * margin of max(3, grootte/10). It draws the axes first, then the bars, the points and last the
 * curve, so later layers cover earlier ones.
 */
#include "graphwin/omzetplaatjes.h"

#include <QPainter>
#include <QPolygonF>

#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "platform/colors.h"
#include "platform/huiskleuren.h"

namespace lumetra {

QColor plaatjeKromme() {
    return toQColor(huiskleur::blauw);
}
QColor plaatjePunt() {
    return toQColor(huiskleur::oranje);
}
QColor plaatjeAs() {
    return QColor(98, 118, 150);
}

namespace {

// What one picture shows, in its own coordinates.
struct Plaatjedef {
    // The view window in the picture's own units. kolom and rij divide by its width and height, so
    // xmax must differ from xmin and ymax from ymin.
    double xmin, xmax, ymin, ymax;
    std::function<double(double)> f; // none: no graph
    // The x range sampled for the curve may be narrower than the window. Starting 1/y at 0.25
    // keeps the pole at 0 out of the samples.
    double van, tot;                 // where the graph is drawn
    std::vector<std::pair<double, double>> punten;
    std::vector<double> staven; // heights of bars standing on 0, one unit apart
};

class Tekening {
  public:
    // Margin example: at 48 pixels m_ = max(3, 4) = 4; at 16 pixels it is 3.
    Tekening(int grootte, const Plaatjedef& d)
        : beeld_(grootte, grootte, QImage::Format_RGB32), d_(d), g_(grootte),
          m_(std::max(3, grootte / 10)) {
        beeld_.fill(Qt::white);
    }

    QImage teken() {
        QPainter p(&beeld_);
        p.setRenderHint(QPainter::Antialiasing, false);
        // The +1 keeps lines drawn exactly at g_ - m_ inside the clip. At 48 the clip runs from
        // pixel 4 through pixel 44, which is 41 pixels.
        p.setClipRect(QRect(m_, m_, g_ - 2 * m_ + 1, g_ - 2 * m_ + 1));
        assen(p);
        for (std::size_t i = 0; i < d_.staven.size(); ++i)
            staaf(p, static_cast<double>(i) + 0.5, d_.staven[i]);
        for (const auto& [x, y] : d_.punten)
            stip(p, x, y);
        if (d_.f) kromme(p);
        p.end();
        return beeld_;
    }

  private:
    double binnen() const { return g_ - 2 * m_; }
    // kolom maps xmin to m_ and xmax to g_ - m_. rij is flipped so that ymin lies at the bottom.
    // With the window 0..4 at 48 pixels, x = 1 gives 4 + 0.25 * 40 = 14.
    double kolom(double x) const { return m_ + (x - d_.xmin) / (d_.xmax - d_.xmin) * binnen(); }
    double rij(double y) const { return g_ - m_ - (y - d_.ymin) / (d_.ymax - d_.ymin) * binnen(); }
    // Lines are two pixels wide from 32 pixels up, one pixel below that.
    int dikte() const { return g_ >= 32 ? 2 : 1; }

    // The axes through the origin when it is in view, else along the edges.
    void assen(QPainter& p) const {
        p.setPen(QPen(plaatjeAs(), 1));
        // When 0 is outside a range, that axis lies along the left or bottom edge of the inner
        // square.
        const double ax = d_.xmin <= 0 && d_.xmax >= 0 ? kolom(0) : m_;
        const double ay = d_.ymin <= 0 && d_.ymax >= 0 ? rij(0) : g_ - m_;
        p.drawLine(QPointF(m_, ay), QPointF(g_ - m_, ay));
        p.drawLine(QPointF(ax, m_), QPointF(ax, g_ - m_));
    }

    void kromme(QPainter& p) const {
        p.setPen(QPen(plaatjeKromme(), dikte(), Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        QPolygonF lijn;
        // Two samples per pixel, so 97 points at 48 pixels.
        const int stappen = g_ * 2;
        for (int i = 0; i <= stappen; ++i) {
            const double x = d_.van + (d_.tot - d_.van) * i / stappen;
            const double y = d_.f(x);
            // Far beyond the picture a point only bends the line the wrong way.
            const double hoog = d_.ymax - d_.ymin;
            // Skipped samples leave no gap, because the polyline joins their neighbours. With the
            // window 0..4 the limits are -4 and 8.
            if (!std::isfinite(y) || y > d_.ymax + hoog || y < d_.ymin - hoog) continue;
            lijn << QPointF(kolom(x), rij(y));
        }
        p.drawPolyline(lijn);
    }

    void stip(QPainter& p, double x, double y) const {
        // The dot is a filled square of 2r+1 pixels, 5x5 from 32 pixels up and 3x3 below, centred
        // on the rounded pixel.
        const int r = g_ >= 32 ? 2 : 1;
        const QPoint c(static_cast<int>(std::lround(kolom(x))),
                       static_cast<int>(std::lround(rij(y))));
        p.fillRect(QRect(c.x() - r, c.y() - r, 2 * r + 1, 2 * r + 1), plaatjePunt());
    }

    // Each bar is 0.6 units wide. teken passes i + 0.5, so bar 0 spans 0.2..0.8 and rises from
    // rij(0) up to its height.
    void staaf(QPainter& p, double x, double hoogte) const {
        const double breed = 0.6;
        const QRectF r(QPointF(kolom(x - breed / 2), rij(hoogte)),
                       QPointF(kolom(x + breed / 2), rij(0)));
        p.fillRect(r.toRect(), plaatjeKromme());
    }

    QImage beeld_;
    // Only a reference, so the definition must outlive the Tekening; teken uses both within one
    // call.
    const Plaatjedef& d_;
    int g_, m_;
};

QImage teken(int grootte, const Plaatjedef& d) {
    // Below 16 pixels the result is a null image.
    if (grootte < 16) return {};
    return Tekening(grootte, d).teken();
}

} // namespace

QImage omzetplaatje(Omzetting soort, int grootte) {
    // Default: window 0..4 on both axes, curve over 0..4, no points or bars.
    Plaatjedef d{0, 4, 0, 4, {}, 0, 4, {}, {}};
    switch (soort) {
    case Omzetting::Omgekeerde:
        // Starting at 0.25 makes the curve enter at 1/0.25 = 4, the top of the window.
        d.f = [](double y) { return 1 / y; };
        d.van = 0.25;
        break;
    case Omzetting::OmgekeerdeKwadraat:
        d.f = [](double y) { return 1 / (y * y); };
        // 1/(0.5 * 0.5) = 4, again the top of the window.
        d.van = 0.5;
        break;
    case Omzetting::Exponent:
        // e^1.5 ≈ 4.48, just under ymax 4.5.
        d = {-2, 1.5, 0, 4.5, [](double y) { return std::exp(y); }, -2, 1.5, {}, {}};
        break;
    case Omzetting::Logaritme:
        // ln 0.08 ≈ -2.53 falls just below the window's -2.5, so the curve leaves through the
        // bottom edge. ln 4 ≈ 1.39 stays under 1.5.
        d = {0, 4, -2.5, 1.5, [](double y) { return std::log(y); }, 0.08, 4, {}, {}};
        break;
    case Omzetting::Toename:
        // The increases of 0, 1, 4, 9, 16.
        d.ymax = 8;
        // The tallest bar, 7, needs ymax 8 to fit.
        d.staven = {1, 3, 5, 7};
        break;
    }
    return teken(grootte, d);
}

QImage fitplaatje(Fitmodel model, int grootte) {
    Plaatjedef d{0, 4, 0, 4, {}, 0, 4, {}, {}};
    // The points lie alternately above and below the curve.
    auto verspreid = [&d](std::initializer_list<double> xs) {
        double kant = 0.45;
        for (double x : xs) {
            d.punten.push_back({x, d.f(x) + kant});
            kant = -kant;
        }
    };
    switch (model) {
    case Fitmodel::Lineair:
        d.f = [](double x) { return 0.8 * x + 0.4; };
        verspreid({0.5, 1.5, 2.5, 3.5});
        break;
    case Fitmodel::Kwadratisch:
        d.f = [](double x) { return 0.8 * (x - 2) * (x - 2) + 0.4; };
        verspreid({0.5, 1.3, 2, 2.7, 3.5});
        break;
    case Fitmodel::Exponentieel:
        // 0.3 * 2^4 = 4.8 at the right edge, hence ymax 5.
        d.ymax = 5;
        d.f = [](double x) { return 0.3 * std::exp2(x); };
        verspreid({0.5, 1.5, 2.5, 3.3});
        break;
    case Fitmodel::Hyperbool:
        d.f = [](double x) { return 1 / x; };
        d.van = 0.25;
        verspreid({0.6, 1.2, 2, 3.2});
        break;
    }
    return teken(grootte, d);
}

} // namespace lumetra
