#include "modules/frame/modulebeeld.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

#include "platform/canvas.h"
#include "platform/melding.h"

namespace lumetra {

namespace {

QPoint linksboven(const Pixelvak& vak) {
    return {std::min(vak.x1, vak.x2), std::min(vak.y1, vak.y2)};
}

// The pixels inside the rectangle, its edges included.
bool binnen(const Pixelvak& vak, QPoint p) {
    const QPoint hoek = linksboven(vak);
    return p.x() >= hoek.x() && p.x() <= hoek.x() + vak.breedte() && p.y() >= hoek.y() &&
           p.y() <= hoek.y() + vak.hoogte();
}

bool eindig(const Venster& v) {
    return std::isfinite(v.xmin) && std::isfinite(v.xmax) && std::isfinite(v.ymin) &&
           std::isfinite(v.ymax);
}

// A pixel distance in world units; a mapping that has none (a view of no
// width, or one that overflowed) does not move that axis.
extended verschuiving(int pixels, extended perpixel) {
    const extended d = pixels * perpixel;
    return std::isfinite(d) ? d : 0;
}

} // namespace

Modulebeeld::Modulebeeld(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Modulebeeld::zettekenaar(Tekenaar tekenaar) {
    tekenaar_ = std::move(tekenaar);
    herteken();
}

void Modulebeeld::herteken() {
    if (size().isEmpty()) {
        achtergrond_ = QImage();
    } else {
        achtergrond_ = offscreenBitmap(size());
        if (tekenaar_) {
            QPainter p(&achtergrond_);
            p.setFont(font());
            afbeelding_ = tekenaar_(p, size(), venster_);
        }
    }
    update();
}

void Modulebeeld::tekenop(const std::function<void(QPainter&)>& teken) {
    if (achtergrond_.isNull() || !teken) return;
    {
        QPainter p(&achtergrond_);
        p.setFont(font());
        teken(p);
    }
    update();
}

void Modulebeeld::zetbovenop(std::function<void(QPainter&)> teken) {
    bovenop_ = std::move(teken);
    update();
}

void Modulebeeld::zetvenster(const Venster& v) {
    venster_ = v;
    zoomvak_.reset();
    herteken();
}

void Modulebeeld::nieuwvenster(const Venster& v) {
    zetvenster(v);
    Q_EMIT venstergewijzigd(venster_);
}

void Modulebeeld::zoom(const Pixelvak& vak, bool uit) {
    const schermafbeelding& a = afbeelding_;
    Venster v = venster_;
    const std::string fout =
        vakzoom(v, a.xwaarde(vak.x1), a.xwaarde(vak.x2), a.ywaarde(vak.y1), a.ywaarde(vak.y2), uit);
    if (!fout.empty()) {
        melding(QString::fromStdString(fout), MELDING_WAARSCHUWING);
        return;
    }
    nieuwvenster(v);
}

void Modulebeeld::inzoomen() {
    zoom(knopzoomvak(zoomvak_ ? &*zoomvak_ : nullptr, width(), height()), false);
}

void Modulebeeld::uitzoomen() {
    zoom(knopzoomvak(zoomvak_ ? &*zoomvak_ : nullptr, width(), height()), true);
}

void Modulebeeld::vierkant() {
    // Logical rather than physical dots per inch: screens report their
    // physical size unreliably (virtual machines and projectors often not at
    // all, or per axis differently wrong), while the logical values are what
    // the graph window squares with, so a circle looks the same in both.
    Venster v = venster_;
    vierkantvenster(v, width(), height(), logicalDpiX(), logicalDpiY());
    nieuwvenster(v);
}

void Modulebeeld::origineel(const t_assen& assen) {
    nieuwvenster(documentvenster(assen));
}

void Modulebeeld::toonassen(const t_assen& assen) {
    Venster v = documentvenster(assen);
    if (assen.vierkant && width() > 0 && height() > 0)
        vierkantvenster(v, width(), height(), logicalDpiX(), logicalDpiY());
    zetvenster(v);
}

void Modulebeeld::zetslepen(bool aan) {
    slepen_ = aan;
    greep_ = Greep::Geen;
    zoomvak_.reset();
    if (aan)
        setCursor(Qt::OpenHandCursor);
    else
        unsetCursor();
    update();
}

void Modulebeeld::sleepnaar(QPoint p) {
    // The view moves against the pointer, so what was under the pointer at
    // the press stays under it.
    const extended dx = verschuiving(druk_.x() - p.x(), sleepafbeelding_.xperpixel);
    const extended dy = verschuiving(druk_.y() - p.y(), sleepafbeelding_.yperpixel);
    Venster v = sleepvenster_;
    v.xmin += dx, v.xmax += dx;
    v.ymin += dy, v.ymax += dy;
    if (!eindig(v)) return;
    if (v.xmin == venster_.xmin && v.xmax == venster_.xmax && v.ymin == venster_.ymin &&
        v.ymax == venster_.ymax)
        return;
    nieuwvenster(v);
}

void Modulebeeld::resizeEvent(QResizeEvent*) {
    herteken();
}

void Modulebeeld::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (achtergrond_.size() != size()) {
        p.fillRect(rect(), Qt::white);
        return;
    }
    p.drawImage(0, 0, achtergrond_);
    if (bovenop_) {
        p.save();
        p.setFont(font());
        bovenop_(p);
        p.restore();
    }
    if (!zoomvak_) return;
    // Black dashes on white stay visible on any picture. A one-pixel outline
    // of w by h covers columns left .. left + w: exactly the two corners.
    const QRect r(linksboven(*zoomvak_), QSize(zoomvak_->breedte(), zoomvak_->hoogte()));
    p.setPen(QPen(Qt::white, 1));
    p.drawRect(r);
    p.setPen(QPen(Qt::black, 1, Qt::DashLine));
    p.drawRect(r);
}

void Modulebeeld::mousePressEvent(QMouseEvent* e) {
    // A second button while one is held changes nothing.
    if (greep_ != Greep::Geen) return;
    const QPoint p = e->position().toPoint();
    const Qt::MouseButton knop = e->button();
    const bool ctrl = e->modifiers() & Qt::ControlModifier;
    druktoetsen_ = e->modifiers();
    if (zoomvak_) {
        if (!binnen(*zoomvak_, p)) {
            zoomvak_.reset();
            update();
        } else if (knop == Qt::RightButton || (knop == Qt::LeftButton && ctrl)) {
            zoom(*zoomvak_, true);
        } else if (knop == Qt::LeftButton) {
            zoom(*zoomvak_, false);
        }
        return;
    }
    if (knop == Qt::LeftButton && slepen_ && !ctrl) {
        greep_ = Greep::Slepen;
        druk_ = p;
        sleepvenster_ = venster_;
        sleepafbeelding_ = afbeelding_;
        setCursor(Qt::ClosedHandCursor);
        return;
    }
    if (knop == Qt::LeftButton && !slepen_) {
        greep_ = Greep::Vak;
        druk_ = p;
    }
    Q_EMIT geklikt(p, knop);
}

void Modulebeeld::mouseMoveEvent(QMouseEvent* e) {
    const QPoint p = e->position().toPoint();
    const bool links = e->buttons() & Qt::LeftButton;
    if (greep_ == Greep::Slepen && links) {
        sleepnaar(p);
    } else if (greep_ == Greep::Vak && links) {
        const Pixelvak vak{druk_.x(), druk_.y(), p.x(), p.y()};
        const bool was = zoomvak_.has_value();
        if (istzoomvak(vak))
            zoomvak_ = vak;
        else
            zoomvak_.reset();
        if (was || zoomvak_) update();
    } else if (e->buttons() == Qt::NoButton) {
        Q_EMIT bewogen(p);
    }
}

void Modulebeeld::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return;
    if (greep_ == Greep::Slepen) {
        sleepnaar(e->position().toPoint());
        setCursor(Qt::OpenHandCursor);
    }
    greep_ = Greep::Geen;
}

} // namespace lumetra
