#include "graphwin/afdrukpagina.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace lumetra {

namespace {

// The name is printed in a 12-point letter, whatever the resolution.
constexpr double NAAMLETTER_CM = 12.0 / 72.0 * CM_PER_INCH;
// A picture never shrinks below this, so its handles stay apart.
constexpr double KLEINSTE_BREEDTE_CM = 0.5;
// The preview leaves room beside and below the page, and starts it a
// little below the top.
constexpr double VOORBEELD_RUIMTE_X = 20;
constexpr double VOORBEELD_RUIMTE_Y = 10;
constexpr double VOORBEELD_BOVEN = 5;

// Keeps v between lo and hi; when the room is too small, lo wins.
double binnen(double v, double lo, double hi) {
    return std::max(lo, std::min(v, hi));
}

bool positief(double v) {
    return std::isfinite(v) && v > 0;
}

} // namespace

int pixelspercm(int dpi) {
    return std::max(1, static_cast<int>(dpi / CM_PER_INCH));
}

void pasplaatsingaan(Afdrukplaatsing& p, QSizeF paginacm, QSizeF margecm, QSizeF percm,
                     double verhouding) {
    const double vrijb = std::max(0.0, paginacm.width() - 2 * margecm.width());
    const double vrijh = std::max(0.0, paginacm.height() - 2 * margecm.height());
    const double pxx = positief(percm.width()) ? percm.width() : 1;
    const double pxy = positief(percm.height()) ? percm.height() : pxx;
    double vorm = verhouding * p.schaal;
    if (!positief(vorm)) vorm = 1;

    double b = positief(p.breedte) ? p.breedte : KLEINSTE_BREEDTE_CM;
    b = std::min(std::max(b, KLEINSTE_BREEDTE_CM), vrijb);
    // The proportion holds in pixels: width and height in pixels relate as
    // the picture's do.
    double h = b * pxx / vorm / pxy;
    if (h > vrijh) {
        h = vrijh;
        b = h * pxy * vorm / pxx;
    }
    p.breedte = b;
    p.hoogte = h;
    p.links = binnen(std::isfinite(p.links) ? p.links : 0, margecm.width(),
                     paginacm.width() - margecm.width() - b);
    p.boven = binnen(std::isfinite(p.boven) ? p.boven : 0, margecm.height(),
                     paginacm.height() - margecm.height() - h);
}

QRectF voorbeeldpagina(QSizeF vlak, QSizeF pagina) {
    const double ruimteb = vlak.width() - VOORBEELD_RUIMTE_X;
    const double ruimteh = vlak.height() - VOORBEELD_RUIMTE_Y;
    if (!positief(pagina.width()) || !positief(pagina.height()) || ruimteb <= 0 || ruimteh <= 0)
        return {};
    const double s = std::min(ruimteb / pagina.width(), ruimteh / pagina.height());
    const QSizeF maat = pagina * s;
    return {QPointF((vlak.width() - maat.width()) / 2, VOORBEELD_BOVEN), maat};
}

QFont naamletter(double percm) {
    QFont f;
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(NAAMLETTER_CM * percm))));
    return f;
}

double naamregel(double percm, const QPaintDevice* apparaat) {
    // Metrics for the device itself: a printer may measure a letter
    // differently from the screen.
    return QFontMetricsF(naamletter(percm), apparaat).height();
}

QRectF beeldplaats(QRectF pagina, QSizeF percm, const Afdrukplaatsing& plaatsing,
                   const QString& naam, const QPaintDevice* apparaat) {
    QRectF doel(pagina.left() + plaatsing.links * percm.width(),
                pagina.top() + plaatsing.boven * percm.height(), plaatsing.breedte * percm.width(),
                plaatsing.hoogte * percm.height());
    if (!naam.isEmpty())
        doel.moveTop(std::max(doel.top(), pagina.top() + 2 * naamregel(percm.height(), apparaat)));
    return doel;
}

QRectF tekenpagina(QPainter& p, QRectF pagina, QSizeF percm, const QImage& beeld, QRect bron,
                   const Afdrukplaatsing& plaatsing, const QString& naam,
                   const Vectorbeeld& vector) {
    if (!naam.isEmpty()) {
        p.save();
        p.setFont(naamletter(percm.height()));
        p.setPen(Qt::black);
        const double regel = naamregel(percm.height(), p.device());
        p.drawText(QRectF(pagina.left(), pagina.top() + regel, pagina.width(), regel),
                   Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, naam);
        p.restore();
    }
    const QRectF doel = beeldplaats(pagina, percm, plaatsing, naam, p.device());
    if (beeld.isNull() || bron.isEmpty() || doel.isEmpty()) return doel;
    if (!vector) {
        p.drawImage(doel, beeld, bron);
        return doel;
    }
    // The printed rectangle in the drawing's pixels, stretched onto the place.
    const double fx = double(vector.maat.width()) / beeld.width();
    const double fy = double(vector.maat.height()) / beeld.height();
    const QRectF stuk(bron.left() * fx, bron.top() * fy, bron.width() * fx, bron.height() * fy);
    p.save();
    p.setClipRect(doel, Qt::IntersectClip);
    p.translate(doel.topLeft());
    p.scale(doel.width() / stuk.width(), doel.height() / stuk.height());
    p.translate(-stuk.topLeft());
    // Without antialiasing a line thinner than a pixel after the scaling is
    // still drawn one pixel wide, so thin lines stay whole on a small preview.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing);
    vector.teken(p, vector.maat);
    p.restore();
    return doel;
}

} // namespace lumetra
