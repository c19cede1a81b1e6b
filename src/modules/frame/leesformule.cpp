#include "modules/frame/leesformule.h"

#include "editor/tformule.h"

namespace lumetra {

namespace {
constexpr int FORMULELETTER = 16;
} // namespace

Tformule* leesformule(QWidget* ouder) {
    auto* f = new Tformule(ouder);
    QFont letter(QStringLiteral("Arial"));
    letter.setPixelSize(FORMULELETTER);
    f->setFont(letter);
    f->setKanchange(false);
    f->setFocusPolicy(Qt::NoFocus);
    return f;
}

} // namespace lumetra
