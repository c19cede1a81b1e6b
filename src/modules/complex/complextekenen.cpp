/*
 * Renders the two planes of the complex-functions module into QImages and maps figures from the
 * domain onto the range. tekenvlak clears a plane, draws its axes and keeps the pixel mapping that
 * pixel() and waarde() later use. Complexafbeelder then samples each figure in domain values,
 * draws the figure in the domain picture, and sends every sample through the document's f into
 * beeldpunt, which joins or dots the images in the range picture. vorige_ and vorigpixel_ carry
 * the previous image from one sample to the next and are reset at the start of each figure.
 * complexexportbeeld puts the same steps together for a picture drawn without a window.
 */
#include "modules/complex/complextekenen.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>

#include "modules/frame/modulevenster.h"
#include "platform/canvas.h"
#include "plot/assentekenen.h"

namespace lumetra {

namespace {

// An image far outside the plane is drawn towards this pixel instead, so a
// line to it still leaves the picture in the right direction.
constexpr double PIXELGRENS = 1e6;

// Keeps a pixel coordinate within ±1e6, so a huge image such as 3e9 becomes 1e6 and still gives a
// finite QPointF.
double begrens(extended v) {
    return std::clamp(static_cast<double>(v), -PIXELGRENS, PIXELGRENS);
}

QColor qkleur(BgrColor c) {
    return QColor(redOf(c), greenOf(c), blueOf(c));
}

} // namespace

// The real part gives the column and the imaginary part gives the row, each clamped by begrens.
QPointF Complexvlak::pixel(complexgetal w) const {
    return {begrens(afbeelding.kolom(w.re)), begrens(afbeelding.rij(w.im))};
}

complexgetal Complexvlak::waarde(QPointF p) const {
    return {afbeelding.xwaarde(p.x()), afbeelding.ywaarde(p.y())};
}

void tekenvlak(Complexvlak& vlak, QSize maat, const t_assen& assen, const Venster& venster,
               const QString& titel, bool rechts) {
    // A panel of 0×0 still gets a 1×1 picture and a non-zero size for the axes.
    maat = maat.expandedTo(QSize(1, 1));
    vlak.beeld = QImage(maat, QImage::Format_RGB32);
    vlak.beeld.fill(Qt::white);
    vlak.venster = venster;
    QPainter p(&vlak.beeld);
    {
        Canvas c(p);
        c.setBrush({bgr::white, BrushStyle::Solid});
        c.setPen({bgr::black, 1, PenStyle::Solid});
        // tekenassen works on these copies, so whatever it does to them leaves the document's axes
        // and the caller's window as they are; only the mapping it returns is kept.
        t_assen a(assen);
        Venster v = venster;
        vlak.afbeelding = tekenassen(a, c, maat.width(), maat.height(), v).afbeelding;
    }
    QFont vet = p.font();
    vet.setBold(true);
    p.setFont(vet);
    p.setPen(Qt::black);
    const QFontMetrics m(vet);
    // A right-hand title ends 5 pixels from the edge: in a 500-pixel picture a title 60 pixels
    // wide starts at x = 435.
    const int x = rechts ? maat.width() - 5 - m.horizontalAdvance(titel) : 5;
    p.drawText(x, m.ascent(), titel);
}

// The factor is kept within the track bar's range 1..11, whatever the caller passes.
Complexafbeelder::Complexafbeelder(const tcomplexobject& doc, Complexvlak& domein,
                                   Complexvlak& bereik, int factor, bool verbinden)
    : doc_(doc), domein_(domein), bereik_(bereik),
      factor_(std::clamp(factor, MIN_PUNTFACTOR, MAX_PUNTFACTOR)), verbinden_(verbinden) {}

int Complexafbeelder::stappen(int aantal) const {
    // A count of 0 still draws the figure through its ends, never divides by 0.
    return std::max(1, std::clamp(aantal, 0, MAX_CMP_PUNTEN * MAX_PUNTFACTOR) * factor_);
}

void Complexafbeelder::beeldpunt(complexgetal z, QPainter& p) {
    ++monsters_;
    const Complexuitkomst u = doc_.waarde(z);
    // Undefined and non-finite samples draw nothing and break the line.
    if (!u.ok || !std::isfinite(u.w.re) || !std::isfinite(u.w.im)) {
        vorige_ = false;
        return;
    }
    const QPointF q = bereik_.pixel(u.w);
    if (!verbinden_)
        p.drawPoint(q);
    else if (vorige_)
        p.drawLine(vorigpixel_, q);
    vorige_ = true;
    vorigpixel_ = q;
}

void Complexafbeelder::lijnbeeld(int aantal, BgrColor kleur, extended x1, extended y1, extended x2,
                                 extended y2) {
    // Width 0 is Qt's cosmetic one-pixel pen.
    const QPen pen(qkleur(kleur), 0);
    {
        // The domain painter closes before the range painter opens on the other picture.
        QPainter d(&domein_.beeld);
        d.setPen(pen);
        d.drawLine(domein_.pixel({x1, y1}), domein_.pixel({x2, y2}));
    }
    QPainter b(&bereik_.beeld);
    b.setPen(pen);
    const int n = stappen(aantal);
    vorige_ = false;
    // n steps give n+1 samples at t = k/n, both ends included: for n = 2, t is 0, 0.5 and 1.
    for (int k = 0; k <= n; ++k) {
        const extended t = static_cast<extended>(k) / n;
        beeldpunt({x1 + t * (x2 - x1), y1 + t * (y2 - y1)}, b);
    }
}

// Angles 0 and 2π fall on the same point, so the curve closes. The domain outline is drawn through
// the same samples as the range image, and each sample goes to beeldpunt right after its domain
// segment.
void Complexafbeelder::ovaal(int aantal, BgrColor kleur, extended rx, extended ry, extended cx,
                             extended cy) {
    const QPen pen(qkleur(kleur), 0);
    QPainter d(&domein_.beeld);
    d.setPen(pen);
    QPainter b(&bereik_.beeld);
    b.setPen(pen);
    const int n = stappen(aantal);
    vorige_ = false;
    QPointF vorig;
    for (int k = 0; k <= n; ++k) {
        const extended hoek = 2 * PI_EXT * k / n;
        const complexgetal z{cx + rx * std::cos(hoek), cy + ry * std::sin(hoek)};
        const QPointF q = domein_.pixel(z);
        if (k > 0) d.drawLine(vorig, q);
        vorig = q;
        beeldpunt(z, b);
    }
}

void Complexafbeelder::cirkelbeeld(int aantal, BgrColor kleur, extended r, extended cx,
                                   extended cy) {
    ovaal(aantal, kleur, r, r, cx, cy);
}

void Complexafbeelder::ellipsbeeld(int aantal, BgrColor kleur, extended x1, extended y1,
                                   extended x2, extended y2) {
    // The box with corners (0, 0) and (4, 2) gives radii 2 and 1 about (2, 1).
    ovaal(aantal, kleur, std::fabs(x2 - x1) / 2, std::fabs(y2 - y1) / 2, (x1 + x2) / 2,
          (y1 + y2) / 2);
}

// The lines lie strictly inside the window: x from -4 to 4 with nx = 9 gives a step of 0.8, so
// lines at -3.2, -2.4, …, 3.2. A count of 0 draws no lines.
void Complexafbeelder::rooster() {
    const Venster& v = domein_.venster;
    // "Horizontale lijnen" counts the lines of constant x, "Verticale
    // lijnen" those of constant y.
    const int nx = std::clamp(doc_.horizontalelijnen, 0, MAX_CMP_LIJNEN);
    const int ny = std::clamp(doc_.verticalelijnen, 0, MAX_CMP_LIJNEN);
    for (int j = 1; j <= nx; ++j) {
        const extended x = v.xmin + j * (v.xmax - v.xmin) / (nx + 1);
        lijnbeeld(doc_.punten, ROOSTER_PAARS, x, v.ymin, x, v.ymax);
    }
    for (int j = 1; j <= ny; ++j) {
        const extended y = v.ymin + j * (v.ymax - v.ymin) / (ny + 1);
        lijnbeeld(doc_.punten, ROOSTER_BLAUW, v.xmin, y, v.xmax, y);
    }
}

// The circles and the rays share the half-width h, about the window's centre. With h = 4 and 5
// circles the radii are 4, 3.2, 2.4, 1.6 and 0.8. With 6 rays they are 60° apart, the last at 2π.
// A count of 0 skips its loop, so there is no division by 0.
void Complexafbeelder::polairrooster() {
    const Venster& v = domein_.venster;
    const extended cx = (v.xmin + v.xmax) / 2, cy = (v.ymin + v.ymax) / 2;
    const extended h = (v.xmax - v.xmin) / 2;
    const int cirkels = std::clamp(doc_.cirkels, 0, MAX_CMP_LIJNEN);
    const int stralen = std::clamp(doc_.stralen, 0, MAX_CMP_LIJNEN);
    for (int i = 0; i < cirkels; ++i)
        cirkelbeeld(doc_.punten, ROOSTER_PAARS, h * (cirkels - i) / cirkels, cx, cy);
    for (int i = 1; i <= stralen; ++i) {
        const extended hoek = 2 * PI_EXT * i / stralen;
        lijnbeeld(doc_.punten, ROOSTER_BLAUW, cx, cy, cx + h * std::cos(hoek),
                  cy + h * std::sin(hoek));
    }
}

// For example, punten 50 with factor 2 gives aantal 100, which stappen turns into 200 steps. The
// grids pass doc_.punten, so they are multiplied only once.
void Complexafbeelder::teken(const tactie& a) {
    // Figures drawn with the mouse ask for punten·factor and are then
    // sampled factor times more again, as when they were first drawn.
    const int aantal = std::clamp(doc_.punten, 0, MAX_CMP_PUNTEN) * factor_;
    switch (a.soort) {
    case Actiesoort::Rooster: rooster(); break;
    case Actiesoort::Polair: polairrooster(); break;
    case Actiesoort::Lijn: lijnbeeld(aantal, a.kleur, a.x1, a.y1, a.x2, a.y2); break;
    case Actiesoort::Ellips: ellipsbeeld(aantal, a.kleur, a.x1, a.y1, a.x2, a.y2); break;
    case Actiesoort::Rechthoek:
        lijnbeeld(aantal, a.kleur, a.x1, a.y1, a.x2, a.y1);
        lijnbeeld(aantal, a.kleur, a.x2, a.y1, a.x2, a.y2);
        lijnbeeld(aantal, a.kleur, a.x2, a.y2, a.x1, a.y2);
        lijnbeeld(aantal, a.kleur, a.x1, a.y2, a.x1, a.y1);
        break;
    }
}

// Each plane gets half the width: for a width of 801, helft is 400 and the picture is 800 wide.
// The grid uses the lowest factor with its samples joined.
QImage complexexportbeeld(const tcomplexobject& doc, QSize maat) {
    const int helft = std::max(1, maat.width() / 2);
    const QSize vlakmaat(helft, std::max(1, maat.height()));
    Complexvlak domein, bereik;
    tekenvlak(domein, vlakmaat, doc.domein, documentvenster(doc.domein), QStringLiteral("Domein"),
              false);
    tekenvlak(bereik, vlakmaat, doc.bereik, documentvenster(doc.bereik), QStringLiteral("Bereik"),
              true);
    Complexafbeelder(doc, domein, bereik, MIN_PUNTFACTOR, true).rooster();
    QImage beeld(QSize(2 * helft, vlakmaat.height()), QImage::Format_RGB32);
    beeld.fill(Qt::white);
    QPainter p(&beeld);
    p.drawImage(0, 0, domein.beeld);
    p.drawImage(helft, 0, bereik.beeld);
    p.setPen(Qt::black);
    // A black line at x = helft separates the two planes.
    p.drawLine(helft, 0, helft, vlakmaat.height());
    return beeld;
}

} // namespace lumetra
