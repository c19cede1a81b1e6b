#pragma once
// The number box of the dialogs: a one-line edit for a number or a small
// constant formula ("2p/3", p standing for pi), red while its text is not a
// number, stepped with the arrow keys or its small spin buttons by the digit
// at the caret. Reading and stepping are NumberModel's; this class keeps the
// model and the line edit in step and turns keys into model calls.
#include <QLineEdit>

#include "editor/numbermodel.h"
#include "engine/extended.h"

class QToolButton;

namespace lumetra {

class tnumberedit : public QLineEdit {
    Q_OBJECT
  public:
    explicit tnumberedit(QWidget* parent = nullptr);

    // The number last read from the text or set by the program.
    extended value() const { return model_.value(); }
    // The text is a number (or an allowed blank); otherwise the box is red.
    bool correct() const { return model_.correct(); }
    // The last reading found a plain number rather than a formula.
    bool isgetal() const { return model_.isgetal(); }
    bool leeginvoer() const { return model_.leeginvoer(); }

    // A blank text counts as correct.
    bool kanleeg() const { return model_.kanleeg; }
    void setKanleeg(bool on);
    // The value is a probability and steps towards 0 and 1 ever more finely.
    bool kans() const { return model_.kans; }
    void setKans(bool on) { model_.kans = on; }
    // A fixed step for the arrows; 0 steps by the digit at the caret.
    extended increment() const { return model_.increment; }
    void setIncrement(extended d) { model_.increment = d; }
    // Shows the spin buttons.
    bool tospin() const { return tospin_; }
    void setTospin(bool on);
    // Typing is allowed; without it only the arrows change the value.
    bool editorEnabled() const { return editorEnabled_; }
    void setEditorEnabled(bool on);
    // While set, changes of the text are the program's and not reported.
    bool automatic() const { return automatic_; }
    void setAutomatic(bool on) { automatic_ = on; }
    // Entering the box by keyboard selects the whole text.
    bool autoSelect() const { return autoSelect_; }
    void setAutoSelect(bool on) { autoSelect_ = on; }

    // The program sets a value: shown with six significant digits, not
    // reported as a change.
    void zetwaarde(extended x);
    // As zetwaarde, with at most `decimalen` decimals.
    void zetwaardedecimalen(int decimalen, extended x);
    // Sets the text as if typed: it is read, and the change is reported.
    void zetinvoer(const QString& tekst);

    // The owner refuses the number the box holds (too small, out of range):
    // the box turns red and its hint says why, until the text changes.
    void weiger(const QString& reden);
    bool geweigerd() const { return geweigerd_; }

    // One step up or down, as the key Up or Down and the spin buttons do.
    void stapOmhoog() { stap(true); }
    void stapOmlaag() { stap(false); }

  Q_SIGNALS:
    // The user changed the text or stepped the value.
    void gewijzigd();

  protected:
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;

  private:
    void tekstGewijzigd(const QString& tekst);
    void stap(bool omhoog);
    // Shows the model's text without reporting it.
    void toonModeltekst();
    void kleur();
    void plaatsSpin();

    NumberModel model_;
    QToolButton* omhoog_;
    QToolButton* omlaag_;
    bool tospin_ = true;
    bool editorEnabled_ = true;
    bool automatic_ = false;
    bool autoSelect_ = true;
    bool geweigerd_ = false;
    QString hint_; // the tooltip the box had before a refusal
};

} // namespace lumetra
