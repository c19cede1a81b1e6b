#pragma once
// Conversions between the program's BGR colour values and QColor.
#include <QColor>

#include "platform/bgr.h"

namespace lumetra {

// The high byte carries no colour and is ignored. AUTOKLEUR has no colour of
// its own; callers that may meet it say what it stands for.
inline QColor toQColor(BgrColor c, QColor automatic = QColor(0, 0, 0)) {
    if (c == AUTOKLEUR) return automatic;
    return QColor(redOf(c), greenOf(c), blueOf(c));
}
inline BgrColor fromQColor(const QColor& c) {
    QColor rgb = c.toRgb();
    return bgrFromRgb(rgb.red(), rgb.green(), rgb.blue());
}

} // namespace lumetra
