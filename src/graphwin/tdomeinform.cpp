/*
 * Builds the "Beperken domein" dialog for one function. Two boundary boxes are filled from a
 * Domein copied out of the function, and OK checks the boxes and writes that copy. beperkdomein
 * copies the result back into the function only after OK. An empty box stands for an open end,
 * kept as -NIETGEZET or NIETGEZET with an empty text.
 */
#include "graphwin/tdomeinform.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "editor/functie.h"
#include "editor/tnumberedit.h"
#include "graphwin/dialoogknoppen.h"
#include "graphwin/getalvakken.h"
#include "platform/melding.h"
#include "platform/textcodec.h"
#include "plot/assen.h"

namespace lumetra {

namespace {

// Creates one boundary box named naam that may be left empty. The stored text is shown in
// preference to the value, and the value is used only when the text is empty and isgezet accepts
// it.
tnumberedit* grensvak(const char* naam, extended waarde, const std::string& tekst) {
    auto* e = new tnumberedit;
    e->setObjectName(QString::fromLatin1(naam));
    e->setKanleeg(true);
    e->setTospin(false);
    // A domain from an old file may have a value without its text.
    if (!tekst.empty())
        e->zetinvoer(fromCp1252(tekst));
    else if (isgezet(waarde))
        e->zetwaarde(waarde);
    return e;
}

} // namespace

// Copies the four domain fields out of f in the member order of Domein: van, tot, vantekst,
// tottekst.
Domein Domein::van_functie(const tfunctie& f) {
    return {f.domeinvan, f.domeintot, f.domeinvantekst, f.domeintottekst};
}

void Domein::zetin(tfunctie& f) const {
    f.domeinvan = van;
    f.domeintot = tot;
    f.domeinvantekst = vantekst;
    f.domeintottekst = tottekst;
}

Tdomeinform::Tdomeinform(const tfunctie& f, QWidget* parent)
    : QDialog(parent), domein_(Domein::van_functie(f)) {
    setWindowTitle(QStringLiteral("Beperken domein"));
    van_ = grensvak("van", domein_.van, domein_.vantekst);
    tot_ = grensvak("tot", domein_.tot, domein_.tottekst);

    auto* uitleg = new QLabel(QStringLiteral("Grafiek van ") + fromCp1252(f.naam) +
                              QStringLiteral(" tekenen (leeg is onbegrensd)"));
    auto* vakken = new QFormLayout;
    vakken->addRow(QStringLiteral("van"), van_);
    vakken->addRow(QStringLiteral("tot"), tot_);

    auto* onder = new QHBoxLayout;
    onder->addStretch();
    okannuleren(this, onder);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(uitleg);
    layout->addLayout(vakken);
    layout->addLayout(onder);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    van_->setFocus();
}

void Tdomeinform::accept() {
    if (!getalvakkencorrect(
            {{van_, "Begin domein niet correct"}, {tot_, "Eind domein niet correct"}}))
        return;
    const bool metvan = !van_->leeginvoer(), mettot = !tot_->leeginvoer();
    // Order is checked only when both ends hold a number. Equal ends are refused too: van 2 with
    // tot 2 gives the warning and puts focus back on van.
    if (metvan && mettot && van_->value() >= tot_->value()) {
        melding(QStringLiteral("Kies linkerkant domein < rechterkant"), MELDING_WAARSCHUWING);
        van_->setFocus();
        return;
    }
    // An empty box becomes an open end: -NIETGEZET on the left, NIETGEZET on the right, with an
    // empty text, the same as a default Domein.
    domein_.van = metvan ? van_->value() : -NIETGEZET;
    domein_.tot = mettot ? tot_->value() : NIETGEZET;
    // The text is trimmed before it is stored, so " 3 " is kept as "3".
    domein_.vantekst = metvan ? toCp1252(van_->text().trimmed()) : std::string();
    domein_.tottekst = mettot ? toCp1252(tot_->text().trimmed()) : std::string();
    QDialog::accept();
}

bool beperkdomein(tfunctie& f, QWidget* parent) {
    Tdomeinform d(f, parent);
    // On Cancel f is left untouched and the result is false; f is written only after Accepted.
    if (d.exec() != QDialog::Accepted) return false;
    d.domein().zetin(f);
    return true;
}

} // namespace lumetra
