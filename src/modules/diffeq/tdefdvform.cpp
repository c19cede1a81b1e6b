/*
 * First-order definition dialog on top of Tdefdvbasis. doc_ is a working copy of the document:
 * toondocument pushes it into the widgets, and neemvelden pulls the widgets back into it after its
 * checks. Nieuw and Openen replace doc_ and show it again. Opslaan first runs the same checks as
 * OK. The chosen variable drives the fraction label, the keypad letters and the formula check
 * through variabelegewijzigd.
 */
#include "modules/diffeq/tdefdvform.h"

#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

#include "editor/formulamodel.h"
#include "editor/tformule.h"
#include "modules/diffeq/dvbestandkeuze.h"
#include "modules/diffeq/dvwidgets.h"
#include "platform/melding.h"
#include "platform/textcodec.h"
#include "shell/instelobject.h"

namespace lumetra {

namespace {

constexpr int HELP_INVOEREN = 415;

// Presets as texts for left, right, bottom and top; shown on the buttons and copied into the boxes
// by kiesvoorbeeld.
const Bereikvoorbeeld VOORBEELDEN[5] = {
    {"-1.5", "5", "-0.5", "5"}, {"-1", "10", "-1", "10"},     {"-5", "5", "-5", "5"},
    {"-10", "10", "-10", "10"}, {"-0.5", "7", "-1.5", "1.5"},
};

} // namespace

Tdefdvform::Tdefdvform(const tdvobject& doc, const QString& pad, const QString& map,
                       const tinstelobject& profiel, const QString& laatste, QWidget* parent)
    : Tdefdvbasis(profiel, laatste, HELP_INVOEREN, parent), doc_(std::make_unique<tdvobject>(doc)),
      pad_(pad), map_(map) {
    // This check runs while x_ is still null, which variabele() handles by reading doc_.
    formule_ = maakformule(QStringLiteral("formule"), [this](tfunctie& f) {
        return geldigeafgeleide(f, toCp1252(variabele()));
    });
    label_ = new Breuklabel(QStringLiteral("dy"), QStringLiteral("dt"), this);
    QFont letter = label_->font();
    letter.setPixelSize(17);
    label_->setFont(letter);
    auto* formulerij = new QHBoxLayout;
    formulerij->addWidget(label_, 0, Qt::AlignVCenter);
    formulerij->addWidget(formule_, 0, Qt::AlignVCenter);
    formulerij->addStretch(1);
    auto* keuze = new QGroupBox(QStringLiteral("Variabele"), this);
    auto* k = new QVBoxLayout(keuze);
    t_ = new QRadioButton(QStringLiteral("t"), keuze);
    t_->setObjectName(QStringLiteral("variabelet"));
    x_ = new QRadioButton(QStringLiteral("x"), keuze);
    x_->setObjectName(QStringLiteral("variabelex"));
    k->addWidget(t_);
    k->addWidget(x_);
    formulerij->addWidget(keuze);
    hoofd()->addLayout(formulerij);
    hoofd()->addWidget(maaktoetsenrij());
    hoofd()->addWidget(maakbereik(QStringLiteral("Bereik"), VOORBEELDEN), 1);
    hoofd()->addWidget(maakknoppen());
    // Only t_ is connected: the two buttons share a group, so choosing x also toggles t off and
    // fires this.
    connect(t_, &QRadioButton::toggled, this, &Tdefdvform::variabelegewijzigd);
    toondocument();
    formule_->setFocus();
}

Tdefdvform::~Tdefdvform() = default;

QString Tdefdvform::variabele() const {
    // Until the buttons exist the document's own variable holds.
    if (!x_) return doc_->variabele() == "x" ? QStringLiteral("x") : QStringLiteral("t");
    return x_->isChecked() ? QStringLiteral("x") : QStringLiteral("t");
}

void Tdefdvform::toondocument() {
    setWindowTitle(pad_.isEmpty()
                       ? QStringLiteral("Nieuw voorschrift")
                       : QStringLiteral("Nieuw voorschrift | ") + QFileInfo(pad_).fileName());
    {
        // The blocker keeps variabelegewijzigd from running halfway; it is called once at the end
        // instead.
        const QSignalBlocker stil(t_);
        (doc_->variabele() == "x" ? x_ : t_)->setChecked(true);
    }
    // The editor gets its own copy of the formula rather than doc_'s.
    formule_->toonfunctie(std::make_unique<tfunctie>(*doc_->afgeleide));
    toonbereik(doc_->assen());
    variabelegewijzigd();
}

void Tdefdvform::variabelegewijzigd() {
    const QString v = variabele();
    label_->zetbreuk(QStringLiteral("dy"), QStringLiteral("d") + v);
    bouwtoetsen(v, QStringLiteral("y"));
    // The same text may be right or wrong in the other variable.
    formule_->setOncorrect([this](const tfunctie& f) {
        tfunctie kopie(f);
        return geldigeafgeleide(kopie, toCp1252(variabele()));
    });
}

bool Tdefdvform::neemvelden() {
    // The formula is checked in the chosen variable and the ranges are checked before doc_
    // changes, so a refusal leaves doc_ as it was.
    auto f = std::make_unique<tfunctie>(formule_->functie());
    const std::string v = toCp1252(variabele());
    if (!geldigeafgeleide(*f, v)) {
        weigerformule(formule_);
        return false;
    }
    if (!bereikgoed()) return false;
    if (doc_->assen().xnaam != v) {
        // The extra function and the curve were written in the old variable.
        // Dropping them makes a new list, axes included, so the axes are
        // looked up only afterwards.
        doc_->grafieken.zetextrafunctie(nullptr);
        doc_->grafieken.zetkromme(nullptr);
    }
    t_assen& a = doc_->assen();
    a.xnaam = v;
    // Assigned so, because GCC 12 sees a false overlap in = "y" here.
    a.ynaam.assign(1, 'y');
    neembereik(a);
    doc_->afgeleide = std::move(f);
    // OK closes only when doc_ compiles as a whole.
    doc_->gedefinieerd = doc_->compileer();
    doc_->nieuw = true;
    return doc_->gedefinieerd;
}

void Tdefdvform::okclick() {
    if (neemvelden()) accept();
}

void Tdefdvform::nieuw() {
    // Only the random-field setting survives Nieuw; everything else becomes a fresh document, and
    // the file is forgotten.
    const bool random = doc_->randomveld;
    doc_ = std::make_unique<tdvobject>(random);
    pad_.clear();
    toondocument();
}

void Tdefdvform::openen() {
    // On success openbestand has replaced doc_ and pad_, so both are shown.
    if (openbestand(this, dvgsoort(), map_, pad_, laaddvg, doc_)) toondocument();
}

void Tdefdvform::opslaan(bool als) {
    // Saving writes the checked fields, so a wrong formula or range blocks saving.
    if (!neemvelden()) return;
    // After a save the caption shows the file's new name.
    if (bewaarbestand(this, dvgsoort(), map_, als, pad_,
                      [this](const QString& pad) { return bewaardvg(*doc_, pad); }))
        toondocument();
}

} // namespace lumetra
