/*
 * Builds a list of the document's items and turns a button press or a double click into a chosen
 * document index plus an action. The constructor keeps indices_ parallel to the visible rows, so
 * kies can map the current row back to the document even when the filter skipped items. The caller
 * reads gekozen and actie once the dialog has closed.
 */
#include "graphwin/tkeuzelijstform.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "graphwin/dialoogknoppen.h"
#include "platform/textcodec.h"
#include "plot/functielijst.h"

namespace lumetra {

// Functions are told apart from curves by item.functie(). Any other item is read as a curve,
// through kromme() and its x and y formulas.
QString Tkeuzelijstform::regeltekst(const titem& item) {
    if (const tfunctie* f = item.functie()) {
        const QString naam = fromCp1252(f->naam) + QStringLiteral(":  ");
        if (f->IsTabel()) return naam + QStringLiteral("tabel");
        return naam + formulaToQString(f->LinearText());
    }
    const tkromme* k = item.kromme();
    return QStringLiteral("x(t) = ") + formulaToQString(k->xfunctie->LinearText()) +
           QStringLiteral(";   y(t) = ") + formulaToQString(k->yfunctie->LinearText());
}

Tkeuzelijstform::Tkeuzelijstform(const tfunctielijst& lijst, Keuzemodus modus,
                                 const std::function<bool(const titem&)>& filter, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(QStringLiteral("Wijzigen formules en tabellen"));
    lijst_ = new QListWidget;
    lijst_->setObjectName(QStringLiteral("lijst"));
    for (int i = 0; i < lijst.aantal(); ++i) {
        // An empty filter lets every item through. A skipped item gets no row, so row numbers and
        // document indices can differ: with item 0 filtered out, row 0 is item 1.
        if (filter && !filter(lijst.item(i))) continue;
        indices_.push_back(i);
        lijst_->addItem(regeltekst(lijst.item(i)));
    }
    // Nothing starts selected when no rows are left.
    if (!indices_.empty()) lijst_->setCurrentRow(0);
    lijst_->setMinimumWidth(lijst_->fontMetrics().averageCharWidth() * 40);

    const bool kiezen = modus == Keuzemodus::Kiezen;
    QPushButton* wijzigen = dialoogknop(kiezen ? QStringLiteral("OK") : QStringLiteral("Wijzigen"),
                                        QStringLiteral("wijzigen"));
    wijzigen->setDefault(true);
    QPushButton* verwijderen =
        dialoogknop(QStringLiteral("Verwijderen"), QStringLiteral("verwijderen"));
    verwijderen->setVisible(!kiezen);
    QPushButton* annuleren = dialoogknop(QStringLiteral("Annuleren"), QStringLiteral("annuleren"));
    connect(wijzigen, &QPushButton::clicked, this, [this] { kies(Keuzeactie::Wijzigen); });
    connect(verwijderen, &QPushButton::clicked, this, [this] { kies(Keuzeactie::Verwijderen); });
    connect(annuleren, &QPushButton::clicked, this, &Tkeuzelijstform::reject);
    connect(lijst_, &QListWidget::itemDoubleClicked, this, [this] { kies(Keuzeactie::Wijzigen); });

    auto* knoppen = new QHBoxLayout;
    knoppen->addStretch();
    knoppen->addWidget(wijzigen);
    knoppen->addWidget(verwijderen);
    knoppen->addWidget(annuleren);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lijst_, 1);
    layout->addLayout(knoppen);
    lijst_->setFocus();
}

void Tkeuzelijstform::kies(Keuzeactie actie) {
    const int rij = lijst_->currentRow();
    // With no current row, kies returns without closing the dialog, so gekozen stays -1 and actie
    // stays Geen.
    if (rij < 0 || rij >= static_cast<int>(indices_.size())) return;
    gekozen_ = indices_[static_cast<std::size_t>(rij)];
    actie_ = actie;
    accept();
}

} // namespace lumetra
