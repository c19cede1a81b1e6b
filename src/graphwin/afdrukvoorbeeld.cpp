/*
 * An interactive preview of the printed page. The setters store the page size in printer pixels,
 * the printer's pixels per centimetre, the picture, the name and the placement. Most of them call
 * pasaan, which fits the placement to the page inside a margin measured in preview pixels and
 * repaints. paintEvent draws the page through tekenpagina at the preview's own scale, then a
 * dotted frame and four corner handles. A left press records what was hit, where, and the
 * placement at that moment. Later moves and the release derive a new placement from the drag
 * distance in centimetres and emit plaatsingGewijzigd.
 */
#include "graphwin/afdrukvoorbeeld.h"

#include <QMouseEvent>
#include <QPainter>

namespace lumetra {

namespace {

// The picture keeps this far from the page's edges in the preview.
constexpr double MARGE = 10;
// Half the side of a corner handle.
constexpr double GREEP = 4;
// Colours of the area around the page and of the page's shadow.
const QColor GRIJS(160, 160, 160);
const QColor SCHADUW(96, 96, 96);

} // namespace

Tafdrukvoorbeeld::Tafdrukvoorbeeld(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setMinimumSize(200, 240);
}

void Tafdrukvoorbeeld::zetpagina(QSizeF paginapixels, QSizeF percm) {
    // Empty sizes are ignored, so paginacm never divides by a zero width.
    if (paginapixels.isEmpty() || percm.isEmpty()) return;
    paginapixels_ = paginapixels;
    percm_ = percm;
    pasaan();
}

void Tafdrukvoorbeeld::zetvector(Vectorbeeld vector) {
    vector_ = std::move(vector);
    update();
}

void Tafdrukvoorbeeld::zetbeeld(const QImage& beeld, QRect bron) {
    beeld_ = beeld;
    // Clipped to the picture, so verhouding is measured on pixels that exist.
    bron_ = bron.intersected(beeld.rect());
    pasaan();
}

void Tafdrukvoorbeeld::zetnaam(const QString& naam) {
    naam_ = naam;
    update();
}

void Tafdrukvoorbeeld::zetplaatsing(const Afdrukplaatsing& p) {
    plaatsing_ = p;
    pasaan();
}

QSizeF Tafdrukvoorbeeld::paginacm() const {
    return {paginapixels_.width() / percm_.width(), paginapixels_.height() / percm_.height()};
}

double Tafdrukvoorbeeld::verhouding() const {
    // An empty source rectangle counts as square.
    return bron_.height() > 0 ? static_cast<double>(bron_.width()) / bron_.height() : 1;
}

QRectF Tafdrukvoorbeeld::paginarect() const {
    return voorbeeldpagina(QSizeF(size()), paginapixels_);
}

QSizeF Tafdrukvoorbeeld::voorbeeldpercm() const {
    const QRectF pagina = paginarect();
    if (pagina.isEmpty()) return {};
    // voorbeeldpagina keeps the page's proportion, so one factor serves both directions. For
    // example, a page 2480 pixels wide at 100 pixels per cm, shown 496 pixels wide, gives 20
    // preview pixels per cm.
    return percm_ * (pagina.width() / paginapixels_.width());
}

QRectF Tafdrukvoorbeeld::beeldrect() const {
    return beeldplaats(paginarect(), voorbeeldpercm(), plaatsing_, naam_, this);
}

void Tafdrukvoorbeeld::pasaan() {
    const QSizeF schaal = voorbeeldpercm();
    // Before the widget has room the margin is unknown; the page's edge is
    // then the limit.
    const QSizeF marge =
        schaal.isEmpty() ? QSizeF(0, 0) : QSizeF(MARGE / schaal.width(), MARGE / schaal.height());
    pasplaatsingaan(plaatsing_, paginacm(), marge, percm_, verhouding());
    update();
}

void Tafdrukvoorbeeld::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), GRIJS);
    const QRectF pagina = paginarect();
    if (pagina.isEmpty()) return;
    p.fillRect(pagina.translated(3, 3), SCHADUW);
    p.fillRect(pagina, Qt::white);
    // Keeps the picture from painting over the grey surroundings.
    p.setClipRect(pagina);
    const QRectF doel =
        tekenpagina(p, pagina, voorbeeldpercm(), beeld_, bron_, plaatsing_, naam_, vector_);
    p.setClipping(false);
    // Width 0 is Qt's cosmetic pen: one device pixel at any scale.
    p.setPen(QPen(Qt::black, 0, Qt::DotLine));
    p.setBrush(Qt::NoBrush);
    p.drawRect(doel);
    p.setPen(Qt::black);
    p.setBrush(Qt::black);
    for (Greep hoek :
         {Greep::LinksBoven, Greep::RechtsBoven, Greep::LinksOnder, Greep::RechtsOnder})
        p.drawRect(hoekgreep(hoek));
}

void Tafdrukvoorbeeld::resizeEvent(QResizeEvent*) {
    // A new size changes the preview scale, and with it the margin in centimetres, so the
    // placement is fitted again.
    pasaan();
}

QRectF Tafdrukvoorbeeld::hoekgreep(Greep hoek) const {
    const QRectF b = beeldrect();
    QPointF c;
    switch (hoek) {
    case Greep::LinksBoven: c = b.topLeft(); break;
    case Greep::RechtsBoven: c = b.topRight(); break;
    case Greep::LinksOnder: c = b.bottomLeft(); break;
    case Greep::RechtsOnder: c = b.bottomRight(); break;
    default: return {};
    }
    // A square of 2·4 + 1 = 9 pixels centred on the corner.
    return {c - QPointF(GREEP, GREEP), QSizeF(2 * GREEP + 1, 2 * GREEP + 1)};
}

Tafdrukvoorbeeld::Greep Tafdrukvoorbeeld::greepop(QPointF p) const {
    // Corners are tested first, so a handle that overlaps the picture takes the press instead of a
    // move.
    for (Greep hoek :
         {Greep::LinksBoven, Greep::RechtsBoven, Greep::LinksOnder, Greep::RechtsOnder})
        if (hoekgreep(hoek).contains(p)) return hoek;
    return beeldrect().contains(p) ? Greep::Verplaats : Greep::Geen;
}

void Tafdrukvoorbeeld::mousePressEvent(QMouseEvent* e) {
    // Without a scale, sleep would divide by zero.
    if (e->button() != Qt::LeftButton || voorbeeldpercm().isEmpty()) return;
    greep_ = greepop(e->position());
    drukpunt_ = e->position();
    drukplaatsing_ = plaatsing_;
}

void Tafdrukvoorbeeld::mouseMoveEvent(QMouseEvent* e) {
    if (greep_ != Greep::Geen && (e->buttons() & Qt::LeftButton)) {
        sleep(e->position());
        return;
    }
    switch (greepop(e->position())) {
    case Greep::LinksBoven:
    case Greep::RechtsOnder: setCursor(Qt::SizeFDiagCursor); break;
    case Greep::RechtsBoven:
    case Greep::LinksOnder: setCursor(Qt::SizeBDiagCursor); break;
    case Greep::Verplaats: setCursor(Qt::SizeAllCursor); break;
    case Greep::Geen: unsetCursor(); break;
    }
}

void Tafdrukvoorbeeld::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton || greep_ == Greep::Geen) return;
    sleep(e->position());
    greep_ = Greep::Geen;
}

// Measured from the press point and the placement at the press rather than step by step, so
// clamping does not pile up and dragging back restores the start.
void Tafdrukvoorbeeld::sleep(QPointF p) {
    const QSizeF schaal = voorbeeldpercm();
    const double dx = (p.x() - drukpunt_.x()) / schaal.width();
    const double dy = (p.y() - drukpunt_.y()) / schaal.height();
    const Afdrukplaatsing& o = drukplaatsing_;
    Afdrukplaatsing n = o;
    if (greep_ == Greep::Verplaats) {
        n.links += dx;
        n.boven += dy;
        zetplaatsing(n);
    } else {
        // The width follows the mouse; the height follows the width, and the
        // opposite corner stays where it was.
        const bool links = greep_ == Greep::LinksBoven || greep_ == Greep::LinksOnder;
        const bool boven = greep_ == Greep::LinksBoven || greep_ == Greep::RechtsBoven;
        n.breedte = links ? o.breedte - dx : o.breedte + dx;
        // Fitted with no margin here; zetplaatsing fits again with the real margin.
        pasplaatsingaan(n, paginacm(), QSizeF(0, 0), percm_, verhouding());
        // Keeps the right edge fixed. With links 3 and breedte 15, a drag of -2 cm gives breedte
        // 17 and links 3 + 15 - 17 = 1.
        if (links) n.links = o.links + o.breedte - n.breedte;
        if (boven) n.boven = o.boven + o.hoogte - n.hoogte;
        zetplaatsing(n);
    }
    // Emitted on every drag step, even when the fit left the placement unchanged.
    Q_EMIT plaatsingGewijzigd();
}

} // namespace lumetra
