#include "platform/schermplaats.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace lumetra {

namespace {

// Until a window is shown its frame is unknown; a title bar and thin
// borders are what window managers usually add.
constexpr QMargins GESCHATTERAND(4, 30, 4, 4);

QMargins frame(const QWidget* w) {
    if (!w->isVisible()) return GESCHATTERAND;
    const QRect buiten = w->frameGeometry();
    const QRect binnen = w->geometry();
    const QMargins m(binnen.left() - buiten.left(), binnen.top() - buiten.top(),
                     buiten.right() - binnen.right(), buiten.bottom() - binnen.bottom());
    // Some platforms report no frame at all before the window manager has
    // answered; the estimate is then the safer guess.
    return m.isNull() ? GESCHATTERAND : m;
}

const QScreen* schermvan(const QWidget* w, QPoint punt) {
    if (const QScreen* s = QGuiApplication::screenAt(punt)) return s;
    if (const QWidget* ouder = w->parentWidget())
        if (const QScreen* s = ouder->screen()) return s;
    return w->screen() ? w->screen() : QGuiApplication::primaryScreen();
}

// The window manager's icon and buttons beside a caption, and its margins.
constexpr int TITELRAND = 140;

} // namespace

int titelbreedte(const QString& titel) {
    // Title bars use a bold letter of about the application's size.
    QFont f = QGuiApplication::font();
    f.setBold(true);
    const int nodig = QFontMetrics(f).horizontalAdvance(titel) + TITELRAND;
    const QScreen* s = QGuiApplication::primaryScreen();
    return s ? std::min(nodig, s->availableGeometry().width()) : nodig;
}

void ruimtevoortitel(QWidget* w) {
    if (w) w->setMinimumWidth(std::max(w->minimumWidth(), titelbreedte(w->windowTitle())));
}

QRect binnenruimte(const QRect& venster, const QMargins& rand, const QRect& ruimte) {
    const QRect vrij = ruimte.marginsRemoved(rand);
    if (vrij.isEmpty()) return venster;
    QRect r = venster;
    r.setWidth(std::min(r.width(), vrij.width()));
    r.setHeight(std::min(r.height(), vrij.height()));
    const int x = std::clamp(r.left(), vrij.left(), vrij.right() + 1 - r.width());
    const int y = std::clamp(r.top(), vrij.top(), vrij.bottom() + 1 - r.height());
    r.moveTo(x, y);
    return r;
}

void plaatsopscherm(QWidget* w, std::optional<QPoint> gewenst) {
    if (!w) return;
    QRect r(gewenst.value_or(w->geometry().topLeft()), w->size());
    const QScreen* s = schermvan(w, r.center());
    if (!s) return;
    const QRect binnen = binnenruimte(r, frame(w), s->availableGeometry());
    // The client rectangle: move() would place the frame's corner instead.
    w->setGeometry(binnen);
}

} // namespace lumetra
