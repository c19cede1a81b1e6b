/*
 * A dialog to enter or change a parametric curve: two formula editors for x(t) and y(t), each with
 * a keypad, a t range, and a parameter panel. zetstand loads a curve and its state before exec,
 * which calls prepareform first and rejects without showing if that fails. Each time a formula is
 * judged, controleer records whether it is correct, rebuilds the union of both formulas'
 * parameters while keeping known values, and refreshes the grid. okclick validates everything,
 * writes the formulas, parameters and t range into kromme_, compiles it and accepts.
 */
#include "graphwin/ttweefunform.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "editor/tekstboom.h"
#include "editor/tformule.h"
#include "editor/tnumberedit.h"
#include "engine/nametable.h"
#include "engine/numbertext.h"
#include "graphwin/dialoogknoppen.h"
#include "graphwin/formuletoetsen.h"
#include "graphwin/getalvakken.h"
#include "platform/melding.h"
#include "platform/textcodec.h"
#include "plot/functielijst.h"
#include "shell/help.h"

namespace lumetra {

namespace {

constexpr int HELP_KROMME = 4;    // help context "krommenew"
constexpr int FORMULELETTER = 17; // pixels
constexpr int FORMULEHOOGTE = 50;

// Prefers the typed text. Otherwise it formats the value if one is set, and returns an empty
// string if not.
QString bereiktekst(const std::string& tekst, extended waarde) {
    if (!tekst.empty()) return fromCp1252(tekst);
    return isgezet(waarde) ? fromCp1252(algemeengetal(waarde)) : QString();
}

} // namespace

TtweefunForm::TtweefunForm(const tinstelobject& profiel, QWidget* parent)
    : QDialog(parent), profiel_(profiel), kromme_(std::make_unique<tkromme>()) {
    setWindowTitle(QStringLiteral("Nieuwe kromme"));
    parameters_ = dialoogknop(QStringLiteral("Parameters"), QStringLiteral("parameters"), this);
    parameters_->setCheckable(true);
    QPushButton* help = dialoogknop(QStringLiteral("Help"), QStringLiteral("help"), this);
    QPushButton* annuleren =
        dialoogknop(QStringLiteral("Annuleren"), QStringLiteral("annuleren"), this);
    QPushButton* ok = dialoogknop(QStringLiteral("OK"), QStringLiteral("ok"), this);
    auto* bovenrij = new QHBoxLayout;
    bovenrij->addWidget(parameters_);
    bovenrij->addStretch(1);
    bovenrij->addWidget(help);
    bovenrij->addWidget(annuleren);
    bovenrij->addWidget(ok);

    QWidget* xrij = maakformulerij(0, QStringLiteral("x(t) ="));
    QWidget* yrij = maakformulerij(1, QStringLiteral("y(t) ="));

    tvan_ = new tnumberedit(this);
    tvan_->setObjectName(QStringLiteral("tvan"));
    ttot_ = new tnumberedit(this);
    ttot_->setObjectName(QStringLiteral("ttot"));
    auto* bereik = new QHBoxLayout;
    bereik->addWidget(new QLabel(QStringLiteral("t van"), this));
    bereik->addWidget(tvan_);
    bereik->addWidget(new QLabel(QStringLiteral("tot"), this));
    bereik->addWidget(ttot_);
    bereik->addStretch(1);

    paneel_ = new Tparameterpaneel(this);
    paneel_->setObjectName(QStringLiteral("paneel"));
    // The grid reads unie_ through this lambda on each call, so it always sees the latest union.
    paneel_->grid()->zetbron([this] { return &unie_; });

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bovenrij);
    layout->addWidget(xrij);
    layout->addWidget(yrij);
    layout->addLayout(bereik);
    layout->addWidget(paneel_, 1);

    connect(parameters_, &QPushButton::clicked, this, &TtweefunForm::wisselpaneel);
    connect(help, &QPushButton::clicked, this, [] { toonhelp(HELP_KROMME); });
    connect(annuleren, &QPushButton::clicked, this, &TtweefunForm::reject);
    connect(ok, &QPushButton::clicked, this, &TtweefunForm::okclick);
    connect(paneel_, &Tparameterpaneel::modusGewijzigd, this, &TtweefunForm::toongrid);
    // Both controls exist now, so each judgement can see the other formula.
    zetoordeel();
}

TtweefunForm::~TtweefunForm() = default;

// welke 0 builds the x row and 1 builds the y row. Each editor and keypad is stored at that index
// in formules_ and toetsen_. The keypad uses the curve variable and '.' as the decimal sign.
QWidget* TtweefunForm::maakformulerij(int welke, const QString& label) {
    auto* rij = new QWidget(this);
    auto* formule = new Tformule(rij);
    formule->setObjectName(welke == 0 ? QStringLiteral("xformule") : QStringLiteral("yformule"));
    QFont letter(QStringLiteral("Arial"));
    letter.setPixelSize(FORMULELETTER);
    formule->setFont(letter);
    formule->setKanchange(true);
    auto* toetsen = new Tformuletoetsen(rij);
    toetsen->setObjectName(welke == 0 ? QStringLiteral("xtoetsen") : QStringLiteral("ytoetsen"));
    toetsen->zetDoel(formule);
    Tformuletoetsen::Opties opties;
    opties.decimaalteken = '.';
    opties.xnaam = QString::fromLatin1(KROMMEVARIABELE);
    toetsen->bouw(opties);

    auto* formulelijn = new QHBoxLayout;
    formulelijn->addWidget(new QLabel(label, rij));
    formulelijn->addWidget(formule, 0, Qt::AlignVCenter);
    formulelijn->addStretch(1);
    auto* layout = new QVBoxLayout(rij);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* vlak = new QWidget(rij);
    vlak->setMinimumHeight(FORMULEHOOGTE);
    vlak->setLayout(formulelijn);
    layout->addWidget(vlak);
    layout->addWidget(toetsen);
    formules_[static_cast<std::size_t>(welke)] = formule;
    toetsen_[static_cast<std::size_t>(welke)] = toetsen;
    return rij;
}

void TtweefunForm::zetoordeel() {
    // i is captured by value, so each editor judges its own formula.
    for (int i = 0; i < 2; ++i)
        formules_[static_cast<std::size_t>(i)]->setOncorrect(
            [this, i](const tfunctie&) { return controleer(i); });
}

void TtweefunForm::zetstand(const tkromme& kromme, const t_assen& assen, Tweefunstand stand) {
    stand_ = std::move(stand);
    assen_ = assen;
    kromme_ = std::make_unique<tkromme>(kromme);
    // vorige_ starts from the curve's own parameters, so the values survive the first call to
    // controleer.
    vorige_.zet(kromme.parameters);
    unie_ = kromme.parameters;
    paneel_->zetstand(kromme.schuifparameter, !kromme.parameters.empty(), kromme.aantalkopieen,
                      kromme.eenkleur);
    const AsNamen t{KROMMEVARIABELE, ""};
    // The formulas are shown as edit copies with t as the variable. The judges are then installed
    // again for them.
    formules_[0]->toonfunctie(bewerkkopie(*kromme.xfunctie, t));
    formules_[1]->toonfunctie(bewerkkopie(*kromme.yfunctie, t));
    tvan_->zetinvoer(bereiktekst(kromme.tmintekst, kromme.tmin));
    ttot_->zetinvoer(bereiktekst(kromme.tmaxtekst, kromme.tmax));
    zetoordeel();
}

bool TtweefunForm::parametersToegestaan() const {
    // Parameters need both the dialog state and the profile to allow them.
    return stand_.parameterstoegestaan && profiel_.parameter != 0;
}

bool TtweefunForm::controleer(int welke) {
    tfunctie& f = formules_[static_cast<std::size_t>(welke)]->functie();
    CheckOptions o;
    o.xName = KROMMEVARIABELE;
    o.allowEmpty = stand_.leegtoegestaan;
    o.allowParameters = parametersToegestaan();
    const bool ok = f.Check(o);
    // correct_ is what toongrid and okclick rely on.
    correct_[static_cast<std::size_t>(welke)] = ok;
    if (parametersToegestaan()) {
        // Order matters: current values are saved, the union is rebuilt from both formulas, and
        // values are restored from vorige_ or the earlier sources. That way, parameter a in x(t)
        // keeps its value when only y(t) is edited.
        vorige_.bewaar(unie_);
        unie_ = parameterunie({&formules_[0]->functie(), &formules_[1]->functie()});
        vorige_.herstel(unie_, parameterbron(stand_.eerderewaarden, stand_.document));
    } else {
        unie_.clear();
    }
    toongrid();
    return ok;
}

void TtweefunForm::toongrid() {
    const bool beide = correct_[0] && correct_[1];
    const bool metparameters = parametersToegestaan();
    if (beide && metparameters) paneel_->grid()->toon(paneel_->schuif());
    // The grid is enabled only when both formulas are correct, parameters are allowed, and there
    // is at least one parameter.
    paneel_->grid()->setEnabled(metparameters && beide && !unie_.empty());
}

bool TtweefunForm::prepareform() {
    setWindowTitle(stand_.nieuw ? QStringLiteral("Nieuwe kromme")
                                : QStringLiteral("Wijzig kromme"));
    // vraagasnamen is tested before it is called, since it may be empty. Only a still-missing x
    // name stops the dialog; a missing y name alone does not.
    if (assen_.xnaam.empty() || assen_.ynaam.empty()) {
        const bool gekregen = vraagasnamen && vraagasnamen(assen_);
        if (!gekregen && assen_.xnaam.empty()) return false;
    }
    const bool metparameters = parametersToegestaan();
    parameters_->setVisible(metparameters);
    wisselpaneel(metparameters);
    formules_[0]->setFocus();
    return true;
}

int TtweefunForm::exec() {
    if (!prepareform()) {
        setResult(QDialog::Rejected);
        return QDialog::Rejected;
    }
    return QDialog::exec();
}

void TtweefunForm::wisselpaneel(bool open) {
    paneel_->setVisible(open);
    parameters_->setChecked(open);
    // The minimum size follows the panel at once, not at the next event.
    layout()->activate();
    adjustSize();
}

void TtweefunForm::okclick() {
    for (std::size_t i = 0; i < 2; ++i) {
        // An incorrect formula passes only if it is empty and empty formulas are allowed. The
        // first failing formula gets the focus.
        if (correct_[i] || (formules_[i]->isleeg() && stand_.leegtoegestaan)) continue;
        melding(QStringLiteral("Geen correct voorschrift"), MELDING_WAARSCHUWING);
        formules_[i]->setFocus();
        return;
    }
    if (!getalvakkencorrect(
            {{tvan_, "Geen correct voorschrift"}, {ttot_, "Geen correct voorschrift"}}))
        return;
    const bool schuif = paneel_->schuif();
    if (schuif) {
        // With a slider, the parameter ranges must be valid before anything is written.
        const std::string fout = verkeerdbereik(unie_);
        if (!fout.empty()) {
            melding(fromCp1252(fout), MELDING_WAARSCHUWING);
            return;
        }
    }
    rondparametersaf(unie_, schuif);
    kromme_->xfunctie = std::make_unique<tfunctie>(formules_[0]->functie());
    kromme_->yfunctie = std::make_unique<tfunctie>(formules_[1]->functie());
    for (tfunctie* f : {kromme_->xfunctie.get(), kromme_->yfunctie.get()}) {
        // leeg is true when the linear text is empty or contains only spaces.
        f->leeg = f->LinearText().find_first_not_of(' ') == std::string::npos;
        for (Parameter& p : f->parameters)
            for (const Parameter& u : unie_)
                if (equalsNoCase(u.naam, p.naam)) p.param = u.param;
    }
    kromme_->parameters = unie_;
    kromme_->schuifparameter = schuif;
    // A slider curve always has exactly one copy.
    kromme_->aantalkopieen = schuif ? 1 : paneel_->aantal();
    kromme_->eenkleur = !parametersToegestaan() || !paneel_->kleurapart();
    kromme_->tmin = tvan_->value();
    kromme_->tmintekst = toCp1252(tvan_->text());
    kromme_->tmax = ttot_->value();
    kromme_->tmaxtekst = toCp1252(ttot_->text());
    // Compiled after every field is set, so the accepted curve is ready to draw.
    kromme_->compileer();
    accept();
}

} // namespace lumetra
