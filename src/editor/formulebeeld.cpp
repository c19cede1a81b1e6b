/*
 * Draws a line's formula tree to an image and puts such images in list rows as icons, growing the
 * list's icon size to fit the largest.
 */
#include "editor/formulebeeld.h"

#include <QPixmap>

#include <algorithm>
#include <memory>

#include "editor/nodepainter.h"
#include "editor/tekstboom.h"

namespace lumetra {

QImage formulebeeld(const tfunctie& lijn, const QFont& font, qreal ratio) {
    if (!lijn.boom) return {};
    FormulaPictureOptions o;
    o.devicePixelRatio = ratio;
    // The redrawn form is kept alive until rendering ends. Without one, the stored tree is drawn
    // as it is.
    const std::unique_ptr<teditnode> vorm = getekendevorm(lijn.boom.get());
    return renderFormula(vorm ? vorm.get() : lijn.boom.get(), font, o);
}

void zetlijstbeeld(QListWidgetItem* rij, const QImage& beeld, const QString& tekst) {
    rij->setToolTip(tekst);
    rij->setData(Qt::AccessibleTextRole, tekst);
    if (beeld.isNull()) {
        rij->setText(tekst);
        return;
    }
    rij->setText(QString());
    rij->setIcon(QIcon(QPixmap::fromImage(beeld)));
    if (QListWidget* lijst = rij->listWidget()) {
        // Icon sizes are in device-independent pixels: a 200 by 60 image at ratio 2 needs 100 by
        // 30.
        const QSize maat = (QSizeF(beeld.size()) / beeld.devicePixelRatio()).toSize();
        const QSize nu = lijst->iconSize();
        lijst->setIconSize(
            QSize(std::max(nu.width(), maat.width()), std::max(nu.height(), maat.height())));
    }
}

} // namespace lumetra
