/*
 * Lists the document's tables and, for the chosen one, either converts it with one of five
 * transforms or fits one of four models to it. A button click runs the computation on the selected
 * table's rows, warns and stays open on failure, and otherwise passes the new function to the
 * naming dialog. Only a named result closes this dialog as accepted. tabelomzetten then adds that
 * result to the document, adjusts the ranges and registers the change. indices_ keeps the document
 * index of each table row.
 */
#include "graphwin/tomzetform.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPixmap>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "graphwin/dialoogknoppen.h"
#include "graphwin/omzetplaatjes.h"
#include "graphwin/tnaamform.h"
#include "platform/melding.h"
#include "platform/textcodec.h"
#include "plot/functielijst.h"

namespace lumetra {

namespace {

constexpr int PLAATJEGROOTTE = 48;

// The points a fit could use: rows with both cells filled.
int aantalpunten(const tfunctie& tabel) {
    int n = 0;
    // Rows with an unset x or y are left out of the count.
    for (const ttabelrec& r : tabelwaarden(tabel))
        if (r.xwaarde != NIETGEZET && r.ywaarde != NIETGEZET) ++n;
    return n;
}

QStringList knopteksten(Omzetmodus modus, const AsNamen& namen) {
    // Empty axis names fall back to "x" and "y" in the labels.
    const QString x = fromCp1252(namen.xnaam.empty() ? "x" : namen.xnaam);
    const QString y = fromCp1252(namen.ynaam.empty() ? "y" : namen.ynaam);
    // Put together piece by piece: QString::arg would read "%1²" as
    // placeholder 12, since ² counts as a digit.
    const QString kwadraat(QChar(0x00B2));
    if (modus == Omzetmodus::Omzetten)
        return {"1/" + y, "1/" + y + kwadraat, "e^" + y, "ln " + y, QStringLiteral("toenametabel")};
    const QString is = y + " = ";
    return {is + "a" + x + " + b", is + "p" + x + kwadraat + " + q" + x + " + r",
            is + "A" + QChar(0x00B7) + "B^" + x, is + "a/" + x};
}

} // namespace

Tomzetform::Tomzetform(const tfunctielijst& lijst, Omzetmodus modus, QWidget* parent)
    : QDialog(parent), lijst_(lijst), modus_(modus) {
    const bool omzetten = modus == Omzetmodus::Omzetten;
    setWindowTitle(omzetten ? QStringLiteral("Tabellen omzetten")
                            : QStringLiteral("Trendlijn(Regressie)"));

    tabellen_ = new QTableWidget(0, 2);
    tabellen_->setObjectName(QStringLiteral("tabellen"));
    tabellen_->setHorizontalHeaderLabels({QStringLiteral("Tabel"), QStringLiteral("Punten")});
    tabellen_->verticalHeader()->hide();
    tabellen_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    tabellen_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    tabellen_->setSelectionBehavior(QAbstractItemView::SelectRows);
    tabellen_->setSelectionMode(QAbstractItemView::SingleSelection);
    tabellen_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (int i = 0; i < lijst.aantal(); ++i) {
        const tfunctie* f = lijst.functie(i);
        if (!f || !f->IsTabel()) continue;
        const int rij = tabellen_->rowCount();
        tabellen_->insertRow(rij);
        tabellen_->setItem(rij, 0, new QTableWidgetItem(fromCp1252(f->naam)));
        tabellen_->setItem(rij, 1, new QTableWidgetItem(QString::number(aantalpunten(*f))));
        indices_.push_back(i);
    }
    if (!indices_.empty()) tabellen_->selectRow(0);

    auto* groep =
        new QGroupBox(omzetten ? QStringLiteral("Omzetten tabel") : QStringLiteral("Fitten"));
    groep->setObjectName(QStringLiteral("groep"));
    auto* knoppen = new QGridLayout(groep);
    const QStringList teksten = knopteksten(modus, lijst.asnamen());
    // Buttons are numbered from 1, matching the Omzetting and Fitmodel values. Three per grid row:
    // button 4 goes to row 1, column 0, and button 5 to row 1, column 1.
    for (int k = 1; k <= teksten.size(); ++k) {
        const QImage plaatje = omzetten ? omzetplaatje(static_cast<Omzetting>(k), PLAATJEGROOTTE)
                                        : fitplaatje(static_cast<Fitmodel>(k), PLAATJEGROOTTE);
        QToolButton* knop = maakknop(k, plaatje, teksten[k - 1]);
        // With no tables there is nothing to convert or fit, so every button is disabled.
        knop->setEnabled(!indices_.empty());
        knoppen->addWidget(knop, (k - 1) / 3, (k - 1) % 3);
    }
    for (int kolom = 0; kolom < 3; ++kolom)
        knoppen->setColumnStretch(kolom, 1);

    auto* midden = new QHBoxLayout;
    midden->addWidget(tabellen_, 1);
    midden->addWidget(groep);
    auto* onder = new QHBoxLayout;
    onder->addStretch();
    QPushButton* annuleren = dialoogknop(QStringLiteral("Annuleren"), QStringLiteral("annuleren"));
    connect(annuleren, &QPushButton::clicked, this, &QDialog::reject);
    onder->addWidget(annuleren);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(midden, 1);
    layout->addLayout(onder);
}

QToolButton* Tomzetform::maakknop(int k, const QImage& plaatje, const QString& tekst) {
    auto* knop = new QToolButton;
    // The object names run "omzet1" to "omzet5" and "fit1" to "fit4".
    knop->setObjectName(
        QStringLiteral("%1%2").arg(modus_ == Omzetmodus::Omzetten ? "omzet" : "fit").arg(k));
    knop->setIcon(QIcon(QPixmap::fromImage(plaatje)));
    knop->setIconSize(plaatje.size());
    knop->setText(tekst);
    knop->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    knop->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    connect(knop, &QToolButton::clicked, this, [this, k] { knopclick(k); });
    return knop;
}

int Tomzetform::gekozentabel() const {
    const int rij = tabellen_->currentRow();
    // Maps the selected row through indices_ to the document index, or -1 when nothing is
    // selected.
    if (rij < 0 || rij >= static_cast<int>(indices_.size())) return -1;
    return indices_[static_cast<std::size_t>(rij)];
}

void Tomzetform::knopclick(int k) {
    const tfunctie* tabel = lijst_.functie(gekozentabel());
    // Returns quietly when the lookup yields no function.
    if (!tabel) return;
    const std::vector<ttabelrec> rijen = tabelwaarden(*tabel);
    std::unique_ptr<tfunctie> nieuw;
    QString r2;
    if (modus_ == Omzetmodus::Omzetten) {
        // Out-of-range button numbers are ignored: five transforms, four models.
        if (k < 1 || k > 5) return;
        Omzetuitkomst u = omzetten(static_cast<Omzetting>(k), rijen);
        if (!u.gelukt()) {
            melding(fromCp1252(u.melding), MELDING_WAARSCHUWING);
            return;
        }
        nieuw = maaktabel(u.rijen);
    } else {
        if (k < 1 || k > 4) return;
        const Fituitkomst f = fit(static_cast<Fitmodel>(k), rijen);
        if (!f.gelukt()) {
            melding(fromCp1252(f.melding), MELDING_WAARSCHUWING);
            return;
        }
        // A fit that succeeded with a warning still continues to the naming step after the warning
        // is shown.
        if (!f.waarschuwing.empty()) melding(fromCp1252(f.waarschuwing), MELDING_WAARSCHUWING);
        nieuw = fitfunctie(f, lijst_.asnamen());
        r2 = fromCp1252(lumetra::r2tekst(f));
    }
    Tnaamform naam(lijst_, std::move(nieuw), r2, this);
    // Cancelling the naming leaves this dialog open, so another table or button can be tried.
    if (naam.exec() != QDialog::Accepted) return;
    resultaat_ = naam.neem();
    r2tekst_ = r2;
    accept();
}

Tabeltoevoeging tabelomzetten(tfunctielijst& lijst, Omzetmodus modus, QWidget* parent) {
    Tomzetform form(lijst, modus, parent);
    Tabeltoevoeging t;
    // A cancelled dialog, or one without a result, returns the default Tabeltoevoeging and leaves
    // the document unchanged.
    if (form.exec() != QDialog::Accepted) return t;
    std::unique_ptr<tfunctie> f = form.neemresultaat();
    if (!f) return t;
    t.index = lijst.voegtoe(std::move(f));
    t.r2tekst = form.r2tekst();
    // Only after the item is added are the ranges fitted to it and the change registered.
    lijst.autobereik();
    lijst.registreer();
    return t;
}

} // namespace lumetra
