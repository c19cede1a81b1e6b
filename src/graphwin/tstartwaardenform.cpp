/*
 * Asks for a value table's first x, its step and the choice of many decimals. The fields start
 * from the current values and remember the text they first show. accept checks both fields and
 * keeps the exact old value for a field left unchanged. It refuses a zero step, and only then
 * writes uitkomst_, which vraagstartwaarden returns after OK.
 */
#include "graphwin/tstartwaardenform.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "editor/tnumberedit.h"
#include "engine/numbertext.h"
#include "graphwin/dialoogknoppen.h"
#include "graphwin/getalvakken.h"
#include "platform/melding.h"

namespace lumetra {

namespace {

tnumberedit* getalvak(const char* naam, extended waarde) {
    auto* e = new tnumberedit;
    e->setObjectName(QString::fromLatin1(naam));
    e->setTospin(false);
    // The number of decimals shown comes from tabeldecimalen of the value itself.
    e->zetwaardedecimalen(tabeldecimalen(waarde), waarde);
    return e;
}

} // namespace

Tstartwaardenform::Tstartwaardenform(const Startwaarden& huidig, QWidget* parent)
    : QDialog(parent), uitkomst_(huidig) {
    setWindowTitle(QStringLiteral("Startwaarden tabel"));
    begin_ = getalvak("begin", huidig.begin.start);
    stap_ = getalvak("stap", huidig.begin.stap);
    // Taken after the fields are filled, so accept can tell whether the user left a field
    // untouched.
    begintekst_ = begin_->text();
    staptekst_ = stap_->text();
    veel_ = new QCheckBox(QStringLiteral("Veel decimalen"));
    veel_->setObjectName(QStringLiteral("veeldecimalen"));
    veel_->setChecked(huidig.veeldecimalen);

    auto* vakken = new QFormLayout;
    vakken->addRow(QStringLiteral("Begin"), begin_);
    vakken->addRow(QStringLiteral("Stap"), stap_);

    auto* onder = new QHBoxLayout;
    onder->addStretch();
    okannuleren(this, onder);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(vakken);
    layout->addWidget(veel_);
    layout->addLayout(onder);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    begin_->setFocus();
}

void Tstartwaardenform::accept() {
    // Each field is checked with its own message, and any field that is wrong keeps the dialog
    // open.
    if (!getalvakkencorrect({{begin_, "Begin niet correct"}, {stap_, "Stap niet correct"}})) return;
    // A field left as shown keeps its exact value: the text may be rounded.
    auto waarde = [](tnumberedit* vak, const QString& getoond, extended oud) {
        // A start of 1/3 shown as "0.3333", for example, stays exactly 1/3 when it is not edited,
        // instead of being read back as 0.3333.
        return vak->text() == getoond ? oud : vak->value();
    };
    const Tabelbegin nieuw{waarde(begin_, begintekst_, uitkomst_.begin.start),
                           waarde(stap_, staptekst_, uitkomst_.begin.stap)};
    // Every row would show the same x.
    if (nieuw.stap == 0) {
        melding(QStringLiteral("Stap mag niet 0 zijn"), MELDING_WAARSCHUWING);
        stap_->setFocus();
        return;
    }
    // uitkomst_ changes only on a valid OK, so after Annuleren startwaarden() still holds the
    // values the dialog was given.
    uitkomst_.begin = nieuw;
    uitkomst_.veeldecimalen = veel_->isChecked();
    QDialog::accept();
}

std::optional<Startwaarden> vraagstartwaarden(const Startwaarden& huidig, QWidget* parent) {
    Tstartwaardenform d(huidig, parent);
    if (d.exec() != QDialog::Accepted) return std::nullopt;
    return d.startwaarden();
}

} // namespace lumetra
