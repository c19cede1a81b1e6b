/*
 * Paints the graph window. herteken runs tekenpas over the document into an offscreen picture, and
 * paintEvent copies that picture and draws the zoom rectangle, trace balloons and arrow heads over
 * it. Mouse events leave as signals. With a moving-item filter set, the pass is split: onder_
 * holds every other item, with its result in onderpas_, and hertekenbewegend copies onder_ into
 * beeld_ and draws only the moving items on it. Nothing is drawn until a document is set and the
 * widget has a size.
 */
#include "graphwin/tekenvlak.h"

#include <QMouseEvent>
#include <QPainter>

#include "graphwin/venstermodel.h"
#include "plot/functielijst.h"

namespace lumetra {

Tekenvlak::Tekenvlak(QWidget* parent) : QWidget(parent) {
    // Tracking makes bewogen fire while no button is held.
    setMouseTracking(true);
    // paintEvent covers every pixel, either white or the picture, so Qt need not clear the widget
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(200, 150);
    setFocusPolicy(Qt::StrongFocus);
}

void Tekenvlak::zetbewegend(std::function<bool(int)> bewegend) {
    // A redraw is needed whenever a filter was set before or is set now; going from no filter to
    // no filter skips it.
    const bool was = static_cast<bool>(bewegend_);
    bewegend_ = std::move(bewegend);
    // The kept picture must leave the new moving items out (or take back
    // the old ones).
    if (was || bewegend_) herteken();
}

void Tekenvlak::herteken() {
    const QSize maat = size();
    // With no document or a zero size, the old pictures stay; paintEvent then shows white when
    // their size no longer matches.
    if (!doc_ || maat.isEmpty()) return;
    Tekenpasopties o = opties_;
    if (bewegend_) {
        onder_ = offscreenBitmap(maat);
        // The kept pass draws only the items the filter rejects, and text boxes are left out of
        // it.
        o.items = [this](int i) { return !bewegend_(i); };
        o.textboxen = false;
        {
            QPainter p(&onder_);
            Canvas c(p);
            onderpas_ = tekenpas(*doc_, c, maat, venster_, o);
        }
        // The frame is built at once on the fresh kept picture; that call emits getekend, so this
        // branch returns without doing so.
        hertekenbewegend();
        return;
    }
    beeld_ = offscreenBitmap(maat);
    {
        QPainter p(&beeld_);
        Canvas c(p);
        resultaat_ = tekenpas(*doc_, c, maat, venster_, o);
    }
    Q_EMIT getekend();
    update();
}

void Tekenvlak::hertekenbewegend() {
    // With no filter, or with a kept picture of another size (after a resize), the whole drawing
    // is made anew instead.
    if (!bewegend_ || onder_.size() != size()) {
        herteken();
        return;
    }
    beeld_ = onder_;
    Tekenpasopties o = opties_;
    o.items = bewegend_;
    o.onder = &onderpas_;
    o.toename = -1; // the bars belong to the kept picture
    {
        QPainter p(&beeld_);
        Canvas c(p);
        resultaat_ = tekenpas(*doc_, c, size(), venster_, o);
    }
    // The finished picture reports the kept pass's coordinate system and ranges, not those of the
    // moving pass.
    resultaat_.stelsel = onderpas_.stelsel;
    resultaat_.venster = onderpas_.venster;
    Q_EMIT getekend();
    update();
}

QRect Tekenvlak::plotgebied() const {
    const schermafbeelding& a = resultaat_.stelsel.afbeelding;
    // From the left margin to the right edge and from the top down to the bottom margin: a 400x300
    // widget with margins 40 and 20 gives x 40..399 and y 0..279.
    return QRect(QPoint(a.linkermarge, 0), QPoint(width() - 1, height() - 1 - a.ondermarge));
}

void Tekenvlak::zetzoomrechthoek(const QRect& r) {
    zoom_ = r;
    update();
}

void Tekenvlak::zettrace(std::vector<Tracepunt> punten) {
    trace_ = std::move(punten);
    update();
}

void Tekenvlak::zetpijlen(std::vector<QLineF> pijlen) {
    pijlen_ = std::move(pijlen);
    update();
}

void Tekenvlak::resizeEvent(QResizeEvent*) {
    herteken();
}

void Tekenvlak::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (beeld_.size() != size()) {
        p.fillRect(rect(), Qt::white);
        return;
    }
    p.drawImage(0, 0, beeld_);
    // A default QRect is invalid, so no rectangle shows until one is set; normalized also draws a
    // drag made up and to the left.
    if (zoom_.isValid()) {
        // Black and white dashes stay visible on any graph colour.
        p.setPen(QPen(Qt::white, 1));
        p.drawRect(zoom_.normalized());
        p.setPen(QPen(Qt::black, 1, Qt::DashLine));
        p.drawRect(zoom_.normalized());
    }
    for (const Tracepunt& t : trace_)
        tekenballon(p, t);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::black);
    for (const QLineF& l : pijlen_) {
        // A zero-length line has no direction for a head.
        if (l.length() <= 0) continue;
        // A small head along the graph's direction at its end.
        const QLineF as = QLineF(l.p2(), l.p1()).unitVector();
        const QPointF terug = (as.p2() - as.p1()) * 10;
        const QPointF dwars(-terug.y() * 0.45, terug.x() * 0.45);
        const QPointF punten[3] = {l.p2(), l.p2() + terug + dwars, l.p2() + terug - dwars};
        p.drawPolygon(punten, 3);
    }
}

void Tekenvlak::tekenballon(QPainter& p, const Tracepunt& t) const {
    const QFontMetrics fm(font());
    const int h = fm.height();
    // The marker radius is a quarter of the height of "H" and at least 2: an "H" 13 px high gives
    // 13*6/24 = 3.
    const int r = std::max(2, fm.boundingRect(QLatin1Char('H')).height() * 6 / 24);
    int breedte = 0;
    for (const QString& regel : t.regels)
        breedte = std::max(breedte, fm.horizontalAdvance(regel));
    // 6 px of padding left and right and 4 px top and bottom: three lines of 15 px give a height
    // of 53.
    const QSize maat(breedte + 12, int(t.regels.size()) * h + 8);
    const QRect ballon = ballonplaats(t.punt, maat, plotgebied());
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    // The leader line ends at the balloon corner nearest the point. That is its right side when
    // the balloon starts left of the point, and its bottom when it lies above the point.
    const QPoint hoek(ballon.left() < t.punt.x() ? ballon.right() : ballon.left(),
                      ballon.bottom() < t.punt.y() ? ballon.bottom() : ballon.top());
    p.drawLine(t.punt, hoek);
    p.setBrush(QColor(255, 255, 170));
    p.drawRoundedRect(ballon, 5, 5);
    p.setBrush(Qt::black);
    p.drawEllipse(t.punt, r, r);
    // Text is drawn without antialiasing; only the shapes above use it.
    p.setRenderHint(QPainter::Antialiasing, false);
    // The first baseline lies 4 px below the balloon's top plus the font's ascent.
    int y = ballon.top() + 4 + fm.ascent();
    for (const QString& regel : t.regels) {
        p.drawText(ballon.left() + 6, y, regel);
        y += h;
    }
}

void Tekenvlak::mousePressEvent(QMouseEvent* e) {
    Q_EMIT gedrukt(e->position().toPoint(), e->button(), e->modifiers());
}

void Tekenvlak::mouseMoveEvent(QMouseEvent* e) {
    Q_EMIT bewogen(e->position().toPoint(), e->buttons());
}

void Tekenvlak::mouseReleaseEvent(QMouseEvent* e) {
    Q_EMIT losgelaten(e->position().toPoint(), e->button());
}

void Tekenvlak::mouseDoubleClickEvent(QMouseEvent* e) {
    Q_EMIT dubbelgeklikt(e->position().toPoint());
}

} // namespace lumetra
