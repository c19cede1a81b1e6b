/*
 * Binds dialog widgets to fields of a settings profile through pairs of functions: a filler copies
 * the field into the widget and a reader copies the widget back. Each bind call appends both, so
 * vul and lees run them in binding order. Each widget's change signal goes to meld, which emits
 * gewijzigd only outside vul, so filling a dialog from a profile does not count as a user change.
 * Text is converted between Qt strings and CP1252 both ways.
 */
#include "shell/instelbinding.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTableWidget>
#include <utility>

#include "editor/tnumberedit.h"
#include "platform/radiogroup.h"
#include "platform/textcodec.h"

namespace lumetra {

void Instelbinding::meld() {
    // vullen_ is true only while vul runs its fillers, which suppresses the signals those fillers
    // cause.
    if (!vullen_) Q_EMIT gewijzigd();
}

void Instelbinding::bind(std::function<void(tinstelobject&)> vuller,
                         std::function<void(tinstelobject&)> lezer) {
    vullers_.push_back(std::move(vuller));
    lezers_.push_back(std::move(lezer));
}

void Instelbinding::tekst(QLineEdit* edit, Instelveld<std::string> v) {
    // textChanged, not textEdited: a folder or file chosen with "Bladeren"
    // counts as a change too.
    connect(edit, &QLineEdit::textChanged, this, &Instelbinding::meld);
    bind([edit, v](tinstelobject& p) { edit->setText(fromCp1252(v(p))); },
         [edit, v](tinstelobject& p) { v(p) = toCp1252(edit->text()); });
}

void Instelbinding::tekst(QComboBox* combo, Instelveld<std::string> v) {
    connect(combo, &QComboBox::currentTextChanged, this, &Instelbinding::meld);
    bind([combo, v](tinstelobject& p) { combo->setCurrentText(fromCp1252(v(p))); },
         [combo, v](tinstelobject& p) { v(p) = toCp1252(combo->currentText()); });
}

void Instelbinding::vink(QCheckBox* check, Instelveld<bool> v) {
    connect(check, &QCheckBox::toggled, this, &Instelbinding::meld);
    bind([check, v](tinstelobject& p) { check->setChecked(v(p)); },
         [check, v](tinstelobject& p) { v(p) = check->isChecked(); });
}

void Instelbinding::keuze(RadioGroup* groep, Instelveld<std::int32_t> v) {
    connect(groep, &RadioGroup::clicked, this, &Instelbinding::meld);
    bind([groep, v](tinstelobject& p) { groep->setItemIndex(v(p)); },
         [groep, v](tinstelobject& p) {
             // A negative index means no button is chosen, and the field keeps its value.
             if (groep->itemIndex() >= 0) v(p) = groep->itemIndex();
         });
}

void Instelbinding::keuze(RadioGroup* groep, Instelveld<bool> v, bool eerste) {
    connect(groep, &RadioGroup::clicked, this, &Instelbinding::meld);
    // `eerste` is the value the first button stands for. With eerste false, a false value selects
    // button 1 and a true value selects button 0; reading button 0 gives (true == false), which is
    // false.
    bind([groep, v, eerste](tinstelobject& p) { groep->setItemIndex(v(p) == eerste ? 0 : 1); },
         [groep, v, eerste](tinstelobject& p) {
             if (groep->itemIndex() >= 0) v(p) = (groep->itemIndex() == 0) == eerste;
         });
}

void Instelbinding::getal(QSpinBox* spin, Instelveld<std::int32_t> v, int laagste, int hoogste) {
    connect(spin, &QSpinBox::valueChanged, this, &Instelbinding::meld);
    bind([spin, v](tinstelobject& p) { spin->setValue(v(p)); },
         [spin, v, laagste, hoogste](tinstelobject& p) {
             // A text typed but not yet taken by the spin box counts as well.
             spin->interpretText();
             const int w = spin->value();
             // A value outside laagste..hoogste leaves the field unchanged.
             if (w >= laagste && w <= hoogste) v(p) = w;
         });
}

void Instelbinding::getal(tnumberedit* edit, Instelveld<extended> v) {
    connect(edit, &tnumberedit::gewijzigd, this, &Instelbinding::meld);
    bind([edit, v](tinstelobject& p) { edit->zetwaarde(v(p)); },
         [edit, v](tinstelobject& p) {
             // Invalid or empty input leaves the field unchanged.
             if (edit->correct() && !edit->leeginvoer()) v(p) = edit->value();
         });
}

void Instelbinding::cel(QTableWidget* tabel, int rij, int kolom, Instelveld<std::string> v) {
    // Creating the item here lets the filler and the reader use it without a null check.
    if (!tabel->item(rij, kolom)) tabel->setItem(rij, kolom, new QTableWidgetItem);
    // One connection per table is enough; cells added later share it.
    if (!tabel->property("lumetraGebonden").toBool()) {
        connect(tabel, &QTableWidget::itemChanged, this, &Instelbinding::meld);
        tabel->setProperty("lumetraGebonden", true);
    }
    bind([tabel, rij, kolom,
          v](tinstelobject& p) { tabel->item(rij, kolom)->setText(fromCp1252(v(p))); },
         [tabel, rij, kolom, v](tinstelobject& p) {
             v(p) = toCp1252(tabel->item(rij, kolom)->text());
         });
}

void Instelbinding::vul(tinstelobject& profiel) {
    vullen_ = true;
    for (const auto& f : vullers_)
        f(profiel);
    // Cleared after the fillers run, so that later widget changes are reported again.
    vullen_ = false;
}

void Instelbinding::lees(tinstelobject& profiel) const {
    // Readers run in binding order, and each writes only its own field into the profile.
    for (const auto& f : lezers_)
        f(profiel);
}

} // namespace lumetra
