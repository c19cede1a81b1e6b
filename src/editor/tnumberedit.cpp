/*
 * Implements a line edit for numbers, with optional up and down buttons at the text's far edge. A
 * NumberModel holds the text as Cp1252, judges whether it is correct and performs steps. kleur
 * paints the background red when the model calls the text wrong or an input was refused. Texts set
 * by the program pass through toonModeltekst with automatic_ set, so gewijzigd is emitted only for
 * the user's typing and steps. Arrow keys step the value, typed characters pass
 * NumberModel::filterteken, and while editing is off the edit keys only beep.
 */
#include "editor/tnumberedit.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QToolButton>
#include <algorithm>
#include <utility>

#include "platform/textcodec.h"

namespace lumetra {

namespace {

// Width in pixels of the spin buttons and of the text margin kept free for them.
constexpr int SPINBREEDTE = 15;

// Keys that change the text without typing a character.
bool bewerktoets(const QKeyEvent* e) {
    static const QKeySequence::StandardKey bewerkingen[] = {
        QKeySequence::Paste,
        QKeySequence::Cut,
        QKeySequence::Undo,
        QKeySequence::Redo,
        QKeySequence::Delete,
        QKeySequence::Backspace,
        QKeySequence::DeleteEndOfWord,
        QKeySequence::DeleteStartOfWord,
        QKeySequence::DeleteEndOfLine,
        QKeySequence::DeleteCompleteLine,
    };
    for (auto b : bewerkingen)
        if (e->matches(b)) return true;
    // Plain Backspace and Delete count too, whatever the platform binds to the standard keys.
    return e->key() == Qt::Key_Backspace || e->key() == Qt::Key_Delete;
}

} // namespace

tnumberedit::tnumberedit(QWidget* parent)
    : QLineEdit(parent), omhoog_(new QToolButton(this)), omlaag_(new QToolButton(this)) {
    const std::pair<QToolButton*, Qt::ArrowType> knoppen[] = {{omhoog_, Qt::UpArrow},
                                                              {omlaag_, Qt::DownArrow}};
    for (auto [knop, pijl] : knoppen) {
        knop->setArrowType(pijl);
        // The caret stays in the text: it chooses the digit that steps.
        knop->setFocusPolicy(Qt::NoFocus);
        knop->setAutoRepeat(true);
        knop->setCursor(Qt::ArrowCursor);
        knop->setIconSize(QSize(7, 4));
    }
    omhoog_->setObjectName(QStringLiteral("omhoog"));
    omlaag_->setObjectName(QStringLiteral("omlaag"));
    connect(omhoog_, &QToolButton::clicked, this, [this] { stap(true); });
    connect(omlaag_, &QToolButton::clicked, this, [this] { stap(false); });
    // Every text change, typed or set, goes through tekstGewijzigd.
    connect(this, &QLineEdit::textChanged, this, &tnumberedit::tekstGewijzigd);
    // White until the first text is read, even though an empty text is not
    // yet a number: a new box is not an error.
    model_.zetinvoer("");
    plaatsSpin();
}

void tnumberedit::setKanleeg(bool on) {
    model_.kanleeg = on;
    // The current text is read again so its correctness follows the new kanleeg setting.
    model_.zetinvoer(std::string(model_.tekst()));
    kleur();
}

void tnumberedit::setTospin(bool on) {
    tospin_ = on;
    plaatsSpin();
    updateGeometry();
}

void tnumberedit::setEditorEnabled(bool on) {
    editorEnabled_ = on;
    // Pasting from the menu and dropping text are typing as well.
    setContextMenuPolicy(on ? Qt::DefaultContextMenu : Qt::NoContextMenu);
    setAcceptDrops(on);
}

void tnumberedit::zetwaarde(extended x) {
    model_.zetwaarde(x);
    toonModeltekst();
}

void tnumberedit::zetwaardedecimalen(int decimalen, extended x) {
    model_.zetwaardedecimalen(decimalen, x);
    toonModeltekst();
}

void tnumberedit::zetinvoer(const QString& tekst) {
    if (tekst == text()) {
        // No change for the line edit to report; still read it again.
        model_.zetinvoer(toCp1252(tekst));
        kleur();
        return;
    }
    // A different text reaches tekstGewijzigd through textChanged, which reads it and emits
    // gewijzigd unless automatic_ is set.
    setText(tekst);
}

void tnumberedit::toonModeltekst() {
    // The old value is restored rather than cleared, so a call made while automatic_ is already
    // set keeps it set.
    const bool was = automatic_;
    automatic_ = true;
    setText(fromCp1252(model_.tekst()));
    automatic_ = was;
    kleur();
}

void tnumberedit::tekstGewijzigd(const QString& tekst) {
    const std::string t = toCp1252(tekst);
    // The program's own texts are already the model's; any other keeps
    // the model in step without being reported.
    if (t != model_.tekst()) model_.zetinvoer(t);
    // Any new text lifts a refusal and brings back the tooltip that was shown before it.
    if (geweigerd_) {
        geweigerd_ = false;
        setToolTip(hint_);
    }
    kleur();
    // Only texts not set by the program, and only while the box is enabled, are reported.
    if (!automatic_ && isEnabled()) Q_EMIT gewijzigd();
}

void tnumberedit::weiger(const QString& reden) {
    QApplication::beep();
    // The old tooltip is kept only at the first refusal, so a second refusal does not store the
    // first reason as the hint.
    if (!geweigerd_) hint_ = toolTip();
    geweigerd_ = true;
    setToolTip(reden);
    kleur();
}

void tnumberedit::kleur() {
    QPalette p = palette();
    const QColor achtergrond = model_.correct() && !geweigerd_
                                   ? QApplication::palette(this).color(QPalette::Base)
                                   : QColor(Qt::red);
    // The palette is left alone when the colour already matches.
    if (p.color(QPalette::Base) == achtergrond) return;
    p.setColor(QPalette::Base, achtergrond);
    setPalette(p);
}

void tnumberedit::stap(bool omhoog) {
    if (isReadOnly()) {
        QApplication::beep();
        return;
    }
    // The model returns the caret position after a step, or nothing when no step was made; then no
    // signal is sent.
    const auto caret = model_.stap(omhoog, static_cast<std::size_t>(cursorPosition()));
    if (!caret) return;
    toonModeltekst();
    setCursorPosition(static_cast<int>(*caret));
    Q_EMIT gewijzigd();
}

void tnumberedit::keyPressEvent(QKeyEvent* e) {
    // The keypad flag is ignored, so the keypad arrows step as well.
    const auto mods = e->modifiers() & ~Qt::KeypadModifier;
    if ((e->key() == Qt::Key_Up || e->key() == Qt::Key_Down) && mods == Qt::NoModifier) {
        stap(e->key() == Qt::Key_Up);
        return;
    }
    if (e->key() == Qt::Key_P && mods == Qt::ControlModifier) {
        // Ctrl+P types "p" when editing is allowed and is swallowed otherwise.
        if (editorEnabled_ && !isReadOnly()) insert(QStringLiteral("p"));
        return;
    }
    // Enter belongs to the dialog's default button.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        QLineEdit::keyPressEvent(e);
        return;
    }
    if (!editorEnabled_ && bewerktoets(e)) {
        QApplication::beep();
        return;
    }
    const QString t = e->text();
    // Multi-character input, control characters, DEL and Ctrl, Alt or Meta combinations go to the
    // line edit unchanged.
    if (t.size() != 1 || t[0].unicode() < 32 || t[0].unicode() == 127 ||
        (mods & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        // Navigation, shortcuts and control characters.
        QLineEdit::keyPressEvent(e);
        return;
    }
    const char16_t c = t[0].unicode();
    const auto teken =
        c < 128 ? NumberModel::filterteken(static_cast<char>(c), editorEnabled_) : std::nullopt;
    if (!teken) {
        QApplication::beep();
        return;
    }
    // In a read-only box an accepted character is dropped without a beep.
    if (isReadOnly()) return;
    insert(QString(QLatin1Char(*teken)));
}

void tnumberedit::focusInEvent(QFocusEvent* e) {
    QLineEdit::focusInEvent(e);
    // Focus by mouse keeps the caret where the click put it; keyboard focus selects all when
    // autoSelect_ is set and no button is held.
    if (e->reason() == Qt::MouseFocusReason || e->reason() == Qt::PopupFocusReason) return;
    if (autoSelect_ && QApplication::mouseButtons() == Qt::NoButton)
        selectAll();
    else if (!autoSelect_)
        deselect();
}

void tnumberedit::resizeEvent(QResizeEvent* e) {
    QLineEdit::resizeEvent(e);
    plaatsSpin();
}

void tnumberedit::changeEvent(QEvent* e) {
    QLineEdit::changeEvent(e);
    if (e->type() == QEvent::LayoutDirectionChange || e->type() == QEvent::StyleChange)
        plaatsSpin();
}

void tnumberedit::plaatsSpin() {
    omhoog_->setVisible(tospin_);
    omlaag_->setVisible(tospin_);
    if (!tospin_) {
        setTextMargins(0, 0, 0, 0);
        return;
    }
    QStyleOptionFrame opt;
    initStyleOption(&opt);
    const int rand = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, this);
    // The buttons share the inner height, at least 2; the upper gets the smaller half, so 21 gives
    // 10 and 11.
    const int hoogte = std::max(height() - 2 * rand, 2);
    // Right to left the buttons go to the left side, and the text margin moves with them.
    const bool links = layoutDirection() == Qt::RightToLeft;
    const int x = links ? rand : width() - rand - SPINBREEDTE;
    omhoog_->setGeometry(x, rand, SPINBREEDTE, hoogte / 2);
    omlaag_->setGeometry(x, rand + hoogte / 2, SPINBREEDTE, hoogte - hoogte / 2);
    if (links)
        setTextMargins(SPINBREEDTE, 0, 0, 0);
    else
        setTextMargins(0, 0, SPINBREEDTE, 0);
}

} // namespace lumetra
