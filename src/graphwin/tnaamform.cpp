/*
 * Shows a new table or a fitted function read-only and asks for its name before the caller adds
 * it. The dialog owns the function until accept succeeds. accept checks the name against the
 * document, writes it into the function and sets genoemd_. neem then hands over ownership once.
 */
#include "graphwin/tnaamform.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

#include "editor/tformule.h"
#include "graphwin/dialoogknoppen.h"
#include "graphwin/tasinstelform.h"
#include "platform/melding.h"
#include "platform/textcodec.h"
#include "plot/functielijst.h"

namespace lumetra {

namespace {

// A long table or formula scrolls rather than stretching the dialog off the screen.
constexpr int MAX_FORMULEBREEDTE = 600;
// As in the formula dialog.
constexpr int FORMULELETTER = 17; // pixels

std::string zonderRandspaties(const std::string& s) {
    // Only spaces are trimmed: "  f1 " becomes "f1", and a name of only spaces becomes empty. Once
    // a non-space character is found, find_last_not_of also finds one.
    const std::size_t b = s.find_first_not_of(' ');
    if (b == std::string::npos) return {};
    return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

} // namespace

Tnaamform::Tnaamform(const tfunctielijst& lijst, std::unique_ptr<tfunctie> functie,
                     const QString& r2tekst, QWidget* parent)
    : QDialog(parent), lijst_(lijst), functie_(std::move(functie)) {
    const bool tabel = functie_ && functie_->IsTabel();
    setWindowTitle(tabel ? QStringLiteral("Nieuwe tabel")
                         : QString::fromLatin1(PROGRAMMAVOORVOEGSEL) +
                               QStringLiteral("Trendlijn(Regressie)"));

    auto* formule = new Tformule;
    formule->setObjectName(QStringLiteral("formule"));
    QFont letter(QStringLiteral("Arial"));
    letter.setPixelSize(FORMULELETTER);
    formule->setFont(letter);
    formule->setKanchange(false);
    const AsNamen namen = lijst_.asnamen();
    if (tabel) formule->setLabels(namen.xnaam, namen.ynaam);
    // The formula widget gets a copy, so functie_ stays owned here for neem.
    if (functie_) formule->toonfunctie(std::make_unique<tfunctie>(*functie_));
    auto* rol = new QScrollArea;
    rol->setWidget(formule);
    rol->setFrameShape(QFrame::NoFrame);
    // The scroll area stays as wide as the formula up to 600 pixels and scrolls beyond that.
    rol->setMinimumWidth(std::min(formule->width(), MAX_FORMULEBREEDTE));
    rol->setMaximumWidth(MAX_FORMULEBREEDTE);
    // A scroll bar is needed only when the formula is wider than the limit, so only then is its
    // height added.
    rol->setFixedHeight(formule->height() + (formule->width() > MAX_FORMULEBREEDTE
                                                 ? rol->horizontalScrollBar()->sizeHint().height()
                                                 : 0));

    // The next free name is offered, selected, so typing replaces it.
    naam_ = new QLineEdit(fromCp1252(lijst_.volgendenaam()));
    naam_->setObjectName(QStringLiteral("naam"));
    naam_->setMaxLength(static_cast<int>(MAX_NAAMLENGTE));
    naam_->selectAll();

    auto* layout = new QVBoxLayout(this);
    if (!tabel) layout->addWidget(new QLabel(QStringLiteral("Gefitte functie")));
    layout->addWidget(rol);
    if (!r2tekst.isEmpty()) {
        auto* r2 = new QLabel(r2tekst);
        r2->setObjectName(QStringLiteral("r2"));
        layout->addWidget(r2);
    }
    auto* naamrij = new QHBoxLayout;
    naamrij->addWidget(
        new QLabel(tabel ? QStringLiteral("Naam tabel") : QStringLiteral("Naam functie")));
    naamrij->addWidget(naam_);
    naamrij->addStretch();
    layout->addLayout(naamrij);
    auto* knoppen = new QHBoxLayout;
    knoppen->addStretch();
    okannuleren(this, knoppen);
    layout->addLayout(knoppen);
    naam_->setFocus();
}

void Tnaamform::accept() {
    // Without a function OK does nothing, and the dialog stays open.
    if (!functie_) return;
    // The name is converted to the document's encoding before trimming, so empty and duplicate
    // checks see the stored form.
    const std::string naam = zonderRandspaties(toCp1252(naam_->text()));
    if (naam.empty()) {
        melding(functie_->IsTabel() ? QStringLiteral("Naam van de tabel is niet ingevuld")
                                    : QStringLiteral("Naam van het voorschrift is niet ingevuld"),
                MELDING_WAARSCHUWING);
        naam_->setFocus();
        return;
    }
    if (lijst_.naambestaat(naam)) {
        melding(fromCp1252(naambestaatmelding(naam)), MELDING_WAARSCHUWING);
        naam_->setFocus();
        return;
    }
    // Cut to the maximum name length, as the edit field also limits.
    functie_->naam = naam.substr(0, MAX_NAAMLENGTE);
    genoemd_ = true;
    QDialog::accept();
}

std::unique_ptr<tfunctie> Tnaamform::neem() {
    // Nothing comes out before a successful OK; a second call after the move yields an empty
    // pointer.
    if (!genoemd_) return nullptr;
    return std::move(functie_);
}

} // namespace lumetra
