/*
 * Builds read-only formula controls and a strip that holds one. The strip's fixed height tracks
 * the formula's height, and it recomputes whenever the formula changes size or the strip itself is
 * resized.
 */
#include "modules/frame/leesformule.h"

#include <QEvent>
#include <QScrollArea>
#include <QScrollBar>

#include "editor/tformule.h"

namespace lumetra {

namespace {

constexpr int FORMULELETTER = 16;

// Follows the formula's height and its own width: the scroll bar's room is
// added only while the formula does not fit beside it.
class Formulestrook : public QScrollArea {
  public:
    Formulestrook(Tformule* f, QWidget* ouder) : QScrollArea(ouder), formule_(f) {
        setFrameShape(QFrame::NoFrame);
        // Vertical scrolling is never needed because the strip is always made exactly as tall as
        // the formula.
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        setWidget(f);
        QObject::connect(f, &Tformule::afmetingenGewijzigd, this, [this] { pasaan(); });
        pasaan();
    }

  protected:
    void resizeEvent(QResizeEvent* e) override {
        QScrollArea::resizeEvent(e);
        pasaan();
    }

  private:
    void pasaan() {
        // Example: a formula 40 px tall that is wider than the strip, with a 15 px scroll bar
        // hint, gives 55 px plus the frame; once it fits, the height is 40 plus the frame.
        const int balk =
            formule_->width() > width() ? horizontalScrollBar()->sizeHint().height() : 0;
        const int hoogte = formule_->height() + balk + 2 * frameWidth();
        // Setting the height is skipped when both limits already equal it, so the resize it
        // triggers does not set the height again.
        if (hoogte != minimumHeight() || hoogte != maximumHeight()) setFixedHeight(hoogte);
    }

    Tformule* formule_;
};

} // namespace

Tformule* leesformule(QWidget* ouder) {
    auto* f = new Tformule(ouder);
    QFont letter(QStringLiteral("Arial"));
    letter.setPixelSize(FORMULELETTER);
    f->setFont(letter);
    // Switching off editing and focus makes the control display-only.
    f->setKanchange(false);
    f->setFocusPolicy(Qt::NoFocus);
    return f;
}

QScrollArea* leesformulestrook(Tformule* formule, QWidget* ouder) {
    return new Formulestrook(formule, ouder);
}

} // namespace lumetra
