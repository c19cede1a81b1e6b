/*
 * Builds a sum or difference function from two functions the user ticks. genoegfuncties checks
 * beforehand that at least two usable functions exist. The dialog lists only usable functions,
 * keeps each row's document index in rijfunctie_, and keeps the ticked rows in the order they were
 * ticked in gekozen_. maakfunctie turns the two ticked functions into a formula that names both
 * terms in brackets, and gives it the first free name from vrijenaam.
 */
#include "graphwin/tsomform.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "editor/functie.h"
#include "graphwin/dialoogknoppen.h"
#include "graphwin/tkeuzelijstform.h"
#include "platform/melding.h"
#include "platform/schermplaats.h"
#include "plot/functielijst.h"

namespace lumetra {

namespace {

// The letters after the base name: 1 → "A", 26 → "Z", 27 → "AA", ….
std::string achtervoegsel(int k) {
    std::string s;
    // A base-26 count without a zero digit. For k = 28, (27) % 26 = 1 gives "B", then k = 27 / 26
    // = 1 gives "A", so the result is "AB". k = 0 gives the empty string, so vrijenaam first tries
    // the bare base name.
    for (; k > 0; k = (k - 1) / 26)
        s.insert(s.begin(), static_cast<char>('A' + (k - 1) % 26));
    return s;
}

QString titel(Somsoort soort, int gekozen) {
    if (soort == Somsoort::Som)
        return QStringLiteral("Somgrafiek. Kies twee voorschriften of tabellen");
    // The title leads the user through both choices. With three or more ticked, bijwerken keeps OK
    // disabled.
    switch (gekozen) {
    case 0: return QStringLiteral("Verschilgrafiek. Kies de eerste");
    case 1: return QStringLiteral("Verschilgrafiek. Kies de tweede");
    case 2: return QStringLiteral("Verschilgrafiek");
    default: return QStringLiteral("Verschilgrafiek. Te veel gekozen");
    }
}

} // namespace

std::string somformule(const std::string& ynaam, const std::string& eerste,
                       const std::string& tweede, Somsoort soort) {
    // For example, "y", "f", "g" with Verschil give "y = [f] - [g]".
    const std::string som =
        "[" + eerste + "]" + (soort == Somsoort::Som ? " + " : " - ") + "[" + tweede + "]";
    // Axes without names cannot take an equation; the bare expression still
    // compiles.
    return ynaam.empty() ? som : ynaam + " = " + som;
}

std::string vrijenaam(const tfunctielijst& lijst, const std::string& basis) {
    // At most every function holds one of the candidates, so one more than
    // there are items always finds a free name.
    for (int k = 0; k <= lijst.aantal(); ++k) {
        const std::string naam = basis + achtervoegsel(k);
        if (!lijst.naambestaat(naam)) return naam;
    }
    return basis + achtervoegsel(lijst.aantal() + 1);
}

bool Tsomform::bruikbaar(const tfunctie& f) {
    return f.parameters.empty() || f.schuifparameter;
}

bool Tsomform::genoegfuncties(const tfunctielijst& lijst) {
    const std::vector<tfunctie*> functies = lijst.functies();
    const auto aantal = std::count_if(functies.begin(), functies.end(),
                                      [](const tfunctie* f) { return bruikbaar(*f); });
    if (aantal >= 2) return true;
    melding(QStringLiteral("Minimaal twee voorschriften of tabellen nodig "), MELDING_WAARSCHUWING);
    return false;
}

Tsomform::Tsomform(const tfunctielijst& lijst, Somsoort soort, QWidget* parent)
    : QDialog(parent), document_(lijst), soort_(soort) {
    lijst_ = new QListWidget;
    lijst_->setObjectName(QStringLiteral("lijst"));
    for (int i = 0; i < lijst.aantal(); ++i) {
        const tfunctie* f = lijst.functie(i);
        // Null entries and functions that cannot be terms are skipped, so row numbers and document
        // indices differ; rijfunctie_ maps each row back to its index.
        if (!f || !bruikbaar(*f)) continue;
        auto* rij = new QListWidgetItem(Tkeuzelijstform::regeltekst(lijst.item(i)), lijst_);
        // Checkable but not selectable. Each toggle of a box reaches rijgewijzigd through
        // itemChanged.
        rij->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        rij->setCheckState(Qt::Unchecked);
        rijfunctie_.push_back(i);
    }
    lijst_->setMinimumWidth(lijst_->fontMetrics().averageCharWidth() * 45);
    connect(lijst_, &QListWidget::itemChanged, this, &Tsomform::rijgewijzigd);

    auto* onder = new QHBoxLayout;
    onder->addStretch();
    ok_ = okannuleren(this, onder);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lijst_, 1);
    layout->addLayout(onder);
    bijwerken();
}

void Tsomform::kies(int rij, bool aan) {
    if (QListWidgetItem* item = lijst_->item(rij))
        item->setCheckState(aan ? Qt::Checked : Qt::Unchecked);
}

void Tsomform::rijgewijzigd(QListWidgetItem* item) {
    const int rij = lijst_->row(item);
    // itemChanged also fires for changes other than the check state. The lookup in gekozen_ keeps
    // a row from being added twice or removed when it was not ticked.
    const auto plek = std::find(gekozen_.begin(), gekozen_.end(), rij);
    const bool aan = item->checkState() == Qt::Checked;
    if (aan && plek == gekozen_.end()) gekozen_.push_back(rij);
    if (!aan && plek != gekozen_.end()) gekozen_.erase(plek);
    bijwerken();
}

void Tsomform::bijwerken() {
    // Runs after every change. OK is enabled only with exactly two ticked, so maakfunctie has both
    // terms when the dialog is accepted.
    setWindowTitle(titel(soort_, aantalgekozen()));
    ruimtevoortitel(this);
    ok_->setEnabled(aantalgekozen() == 2);
}

std::unique_ptr<tfunctie> Tsomform::maakfunctie() const {
    if (aantalgekozen() != 2) return nullptr;
    const tfunctie* eerste = document_.functie(rijfunctie_[static_cast<std::size_t>(gekozen_[0])]);
    const tfunctie* tweede = document_.functie(rijfunctie_[static_cast<std::size_t>(gekozen_[1])]);
    const AsNamen namen = document_.asnamen();
    auto f =
        std::make_unique<tfunctie>(somformule(namen.ynaam, eerste->naam, tweede->naam, soort_));
    // For example, with "Som" and "SomA" already taken the new function is named "SomB".
    f->naam = vrijenaam(document_, soort_ == Somsoort::Som ? "Som" : "Verschil");
    f->CompileForAxes(namen, false);
    return f;
}

std::unique_ptr<tfunctie> somgrafiek(const tfunctielijst& lijst, Somsoort soort, QWidget* parent) {
    if (!Tsomform::genoegfuncties(lijst)) return nullptr;
    Tsomform form(lijst, soort, parent);
    // Cancel gives none. OK can only be pressed with two ticked, so maakfunctie then returns a
    // function.
    if (form.exec() != QDialog::Accepted) return nullptr;
    return form.maakfunctie();
}

} // namespace lumetra
