#include "graphwin/asvoorbeeld.h"

#include <QPainter>

#include "plot/assentekenen.h"

namespace lumetra {

Tasvoorbeeld::Tasvoorbeeld(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("voorbeeld"));
    setMinimumSize(160, 110);
}

void Tasvoorbeeld::zetassen(const t_assen& assen) {
    assen_ = assen;
    update();
}

void Tasvoorbeeld::paintEvent(QPaintEvent*) {
    // Drawn off screen first and copied in one go, so the picture never
    // shows half drawn.
    QImage bitmap = offscreenBitmap(size(), devicePixelRatioF());
    tekenvoorbeeld(bitmap, assen_);
    QPainter p(this);
    p.drawImage(0, 0, bitmap);
}

} // namespace lumetra
