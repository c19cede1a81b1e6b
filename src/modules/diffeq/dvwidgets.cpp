/*
 * Implements the small widgets and helpers the differential-equation windows share. Breuklabel
 * draws its numerator over its denominator with a bar between them and " =" behind, or only the
 * numerator and " =" when there is no denominator. The method name and step caption are plain text
 * helpers. vraagstapgrootte shows the current step in a dialog, hands the answer to
 * leesstapgrootte and turns a rejection into a warning. leesstapgrootte can also be used without a
 * dialog.
 */
#include "modules/diffeq/dvwidgets.h"

#include <QFontMetrics>
#include <QInputDialog>
#include <QPainter>

#include <algorithm>

#include "editor/numbermodel.h"
#include "engine/numbertext.h"
#include "platform/melding.h"
#include "platform/textcodec.h"

namespace lumetra {

namespace {
// Padding in pixels around the texts, and the gap between the bar and each text.
constexpr int MARGE = 2;
} // namespace

Breuklabel::Breuklabel(const QString& teller, const QString& noemer, QWidget* parent)
    : QWidget(parent), teller_(teller), noemer_(noemer) {
    // A fixed size policy makes layouts use sizeHint as it stands, so zetbreuk must ask for new
    // geometry when the texts change.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void Breuklabel::zetbreuk(const QString& teller, const QString& noemer) {
    teller_ = teller;
    noemer_ = noemer;
    // updateGeometry makes the layout ask sizeHint again for the new texts, and update repaints.
    updateGeometry();
    update();
}

QSize Breuklabel::sizeHint() const {
    const QFontMetrics m(font());
    if (noemer_.isEmpty())
        return {m.horizontalAdvance(teller_ + QStringLiteral(" =")) + 2 * MARGE,
                m.height() + 2 * MARGE};
    // The fraction is as wide as the wider text. The height is two text lines plus three margins,
    // e.g. line height 16 and MARGE 2 give 38.
    const int breuk = std::max(m.horizontalAdvance(teller_), m.horizontalAdvance(noemer_));
    return {breuk + m.horizontalAdvance(QStringLiteral(" = ")) + 2 * MARGE,
            2 * m.height() + 3 * MARGE};
}

void Breuklabel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(palette().color(QPalette::WindowText));
    const QFontMetrics m(font());
    if (noemer_.isEmpty()) {
        p.drawText(rect().adjusted(MARGE, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                   teller_ + QStringLiteral(" ="));
        return;
    }
    const int breuk = std::max(m.horizontalAdvance(teller_), m.horizontalAdvance(noemer_));
    // The numerator's box ends MARGE above the middle row and the denominator's box starts MARGE
    // below it, leaving the bar alone on the middle row. With height 38 and line height 16 the
    // boxes are rows 1–17 and 21–37.
    const int midden = height() / 2;
    const QRect boven(MARGE, midden - MARGE - m.height(), breuk, m.height());
    const QRect onder(MARGE, midden + MARGE, breuk, m.height());
    p.drawText(boven, Qt::AlignHCenter | Qt::AlignBottom, teller_);
    p.drawText(onder, Qt::AlignHCenter | Qt::AlignTop, noemer_);
    p.drawLine(MARGE, midden, MARGE + breuk, midden);
    // " =" takes the whole width right of the fraction and is centred vertically, at the height of
    // the bar.
    p.drawText(QRect(MARGE + breuk, 0, width() - breuk - MARGE, height()),
               Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral(" ="));
}

QString methodenaam(Dvmethode m) {
    switch (m) {
    case DV_EULER: return QStringLiteral("Euler");
    case DV_VOORSPELLER: return QStringLiteral("Euler met voorspeller");
    // Every value other than the two named ones, DV_RUNGEKUTTA included, gets this name.
    default: return QStringLiteral("Runge Kutta");
    }
}

QString stapbijschrift(extended h) {
    return QStringLiteral("Rekenstap  ") + fromCp1252(getaltekst(-1, h));
}

Stapinvoer leesstapgrootte(const QString& tekst) {
    NumberModel getal;
    getal.zetinvoer(toCp1252(tekst));
    // Typed text goes to the number reader in CP1252. Unreadable text and empty input both give
    // the same message, quoting the trimmed text.
    if (!getal.correct() || getal.leeginvoer())
        return {std::nullopt, QStringLiteral("'%1' is geen geldig getal").arg(tekst.trimmed())};
    // geldigestap decides whether the number can be a step; per the header, 0 and steps too small
    // are refused.
    if (!geldigestap(getal.value())) return {std::nullopt, QStringLiteral("Kies getal ongelijk 0")};
    return {getal.value(), {}};
}

std::optional<extended> vraagstapgrootte(QWidget* ouder, extended huidig) {
    bool ok = false;
    const QString tekst = QInputDialog::getText(
        ouder, QStringLiteral("Invoer Stapgrootte"), QStringLiteral("Stapgrootte berekening"),
        QLineEdit::Normal, fromCp1252(getaltekst(-1, huidig)).remove(' '), &ok);
    // A cancel returns nothing and shows no message.
    if (!ok) return std::nullopt;
    const Stapinvoer invoer = leesstapgrootte(tekst);
    // A rejected answer is reported here and still returns nothing, so the caller keeps its step.
    if (!invoer.stap) melding(invoer.melding, MELDING_WAARSCHUWING);
    return invoer.stap;
}

} // namespace lumetra
