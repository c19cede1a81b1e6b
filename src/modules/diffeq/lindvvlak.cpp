/*
 * Keeps one pane's picture in an offscreen bitmap. herteken fills the bitmap through the window's
 * drawing function and stores the mapping it returns. tekenop paints more onto the bitmap with
 * that mapping. paintEvent copies the bitmap to the screen and paints the overlay on top without
 * storing it. A resize calls herteken, which replaces the bitmap, so anything painted with tekenop
 * is gone unless the drawing function draws it again.
 */
#include "modules/diffeq/lindvvlak.h"

#include <QPainter>

#include "platform/canvas.h"

namespace lumetra {

Lindvvlak::Lindvvlak(Vlak vlak, QWidget* parent) : QWidget(parent), vlak_(vlak) {
    // paintEvent covers the whole widget every time, with the bitmap or with white, so Qt need not
    // clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(120, 90);
}

void Lindvvlak::zettekenaar(Tekenaar t) {
    tekenaar_ = std::move(t);
    herteken();
}

void Lindvvlak::zetbovenop(std::function<void(QPainter&, const Vlakbeeld&)> t) {
    bovenop_ = std::move(t);
    update();
}

void Lindvvlak::herteken() {
    // For an empty size the image is null, which makes tekenop do nothing.
    if (size().isEmpty()) {
        achtergrond_ = QImage();
    } else {
        achtergrond_ = offscreenBitmap(size());
        if (tekenaar_) {
            QPainter p(&achtergrond_);
            p.setFont(font());
            // The mapping is updated only when a drawing function is set; otherwise the old
            // mapping stays with a blank bitmap.
            beeld_ = tekenaar_(p, size());
        }
    }
    update();
}

void Lindvvlak::tekenop(const std::function<void(QPainter&, const Vlakbeeld&)>& teken) {
    if (achtergrond_.isNull()) return;
    {
        QPainter p(&achtergrond_);
        p.setFont(font());
        teken(p, beeld_);
    }
    update();
}

void Lindvvlak::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // A bitmap whose size differs from the widget's, such as a null one, is not shown; white fills
    // the pane until herteken runs.
    if (achtergrond_.size() != size()) {
        p.fillRect(rect(), Qt::white);
        return;
    }
    p.drawImage(0, 0, achtergrond_);
    if (bovenop_) bovenop_(p, beeld_);
}

void Lindvvlak::resizeEvent(QResizeEvent*) {
    herteken();
}

} // namespace lumetra
