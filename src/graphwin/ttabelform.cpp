/*
 * Edits a table's name, its point display and its points in a two-column grid, for a new table or
 * an existing one. Typing into the last row adds a new row below it, up to one row past
 * MAX_TABELPUNTEN. accept checks the name and reads every row through leestabelrij and
 * bruikbarerijen, then stores the content. tabelinvoer shows the dialog and passes that content to
 * zettabelindocument, which either replaces the existing table or adds a new one.
 */
#include "graphwin/ttabelform.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "engine/numbertext.h"
#include "graphwin/dialoogknoppen.h"
#include "platform/melding.h"
#include "platform/textcodec.h"
#include "plot/functielijst.h"

namespace lumetra {

namespace {

// A new table starts with room for this many points.
constexpr int BEGINRIJEN = 10;

// A cell's text; a value stored without its text (older files) is shown in
// general format.
QString celtekst(const std::string& tekst, extended waarde) {
    // Stored text takes precedence, so a point reads back as it was typed. NIETGEZET gives an
    // empty cell.
    if (!tekst.empty()) return fromCp1252(tekst);
    return waarde == NIETGEZET ? QString() : fromCp1252(algemeengetal(waarde));
}

QString kolomnaam(const std::string& asnaam, const char* standaard) {
    // The columns are headed by the document's axis names, or "x" and "y" when those are empty.
    return asnaam.empty() ? QString::fromLatin1(standaard) : fromCp1252(asnaam);
}

} // namespace

Ttabelform::Ttabelform(const tfunctielijst& doc, const tfunctie* bestaand, QWidget* parent)
    : QDialog(parent), doc_(doc), bestaand_(bestaand) {
    setWindowTitle(bestaand ? QStringLiteral("Wijzig tabel") : QStringLiteral("Nieuwe tabel"));

    naam_ = new QLineEdit(fromCp1252(bestaand ? bestaand->naam : doc.volgendenaam()));
    naam_->setObjectName(QStringLiteral("naam"));
    naam_->setMaxLength(static_cast<int>(MAX_NAAMLENGTE));
    verbinden_ = new QCheckBox(QStringLiteral("Punten verbinden"));
    verbinden_->setObjectName(QStringLiteral("verbinden"));
    verbinden_->setChecked(bestaand ? !bestaand->nietverbinden : true);
    puntenaan_ = new QCheckBox(QStringLiteral("Punten Aan"));
    puntenaan_->setObjectName(QStringLiteral("puntenaan"));
    puntenaan_->setChecked(bestaand ? bestaand->puntenaan : true);

    grid_ = new QTableWidget(0, 2);
    grid_->setObjectName(QStringLiteral("punten"));
    grid_->setHorizontalHeaderLabels(
        {kolomnaam(doc.assen.xnaam, "x"), kolomnaam(doc.assen.ynaam, "y")});
    grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    // An existing table's points are filled in; a new table starts empty, padded to BEGINRIJEN
    // rows.
    zetrijen(bestaand ? tabelwaarden(*bestaand) : ttabellist{});
    connect(grid_, &QTableWidget::cellChanged, this, [this](int rij, int) { celgewijzigd(rij); });

    QPushButton* invoegen =
        dialoogknop(QStringLiteral("Invoegen punt"), QStringLiteral("invoegen"));
    QPushButton* verwijderen =
        dialoogknop(QStringLiteral("Verwijderen punt"), QStringLiteral("verwijderen"));
    connect(invoegen, &QPushButton::clicked, this, &Ttabelform::invoegenpunt);
    connect(verwijderen, &QPushButton::clicked, this, &Ttabelform::verwijderenpunt);

    auto* naamrij = new QHBoxLayout;
    naamrij->addWidget(new QLabel(QStringLiteral("Naam Tabel")));
    naamrij->addWidget(naam_);
    auto* vinkjes = new QHBoxLayout;
    vinkjes->addWidget(verbinden_);
    vinkjes->addWidget(puntenaan_);
    vinkjes->addStretch();
    auto* puntknoppen = new QHBoxLayout;
    puntknoppen->addWidget(invoegen);
    puntknoppen->addWidget(verwijderen);
    puntknoppen->addStretch();
    auto* onder = new QHBoxLayout;
    onder->addStretch();
    okannuleren(this, onder);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(naamrij);
    layout->addLayout(vinkjes);
    layout->addWidget(grid_);
    layout->addLayout(puntknoppen);
    layout->addLayout(onder);
    naam_->setFocus();
}

void Ttabelform::zetrijen(const ttabellist& rijen) {
    // One blank row beyond the points, and at least BEGINRIJEN rows: 3 points give 10 rows, 12
    // points give 13.
    const int n = std::max(static_cast<int>(rijen.size()) + 1, BEGINRIJEN);
    // Signals are blocked while the grid is filled, so celgewijzigd does not add rows for the
    // cells set here.
    const QSignalBlocker stil(grid_);
    grid_->setRowCount(n);
    for (int r = 0; r < n; ++r) {
        const ttabelrec rij =
            r < static_cast<int>(rijen.size()) ? rijen[static_cast<std::size_t>(r)] : ttabelrec{};
        grid_->setItem(r, 0, new QTableWidgetItem(celtekst(rij.xtekst, rij.xwaarde)));
        grid_->setItem(r, 1, new QTableWidgetItem(celtekst(rij.ytekst, rij.ywaarde)));
    }
}

QString Ttabelform::cel(int rij, int kolom) const {
    const QTableWidgetItem* item = grid_->item(rij, kolom);
    return item ? item->text() : QString();
}

void Ttabelform::celgewijzigd(int rij) {
    const int n = grid_->rowCount();
    // Only an edit in the last row grows the grid, and never past MAX_TABELPUNTEN + 1 rows.
    if (rij != n - 1 || n > MAX_TABELPUNTEN) return;
    // An edit that leaves both cells of the last row blank adds no row.
    if (cel(rij, 0).trimmed().isEmpty() && cel(rij, 1).trimmed().isEmpty()) return;
    grid_->insertRow(n);
}

void Ttabelform::invoegenpunt() {
    // The grid keeps one blank row beyond the points a table can hold.
    if (grid_->rowCount() > MAX_TABELPUNTEN) return;
    // With no current row, the new row goes at the end.
    const int rij = grid_->currentRow() >= 0 ? grid_->currentRow() : grid_->rowCount();
    grid_->insertRow(rij);
    grid_->setCurrentCell(rij, std::max(grid_->currentColumn(), 0));
}

void Ttabelform::verwijderenpunt() {
    const int rij = grid_->currentRow();
    if (rij < 0) return;
    // The only row is cleared rather than removed, so one row to type in remains.
    if (grid_->rowCount() == 1) {
        const QSignalBlocker stil(grid_);
        grid_->setItem(0, 0, new QTableWidgetItem);
        grid_->setItem(0, 1, new QTableWidgetItem);
        return;
    }
    grid_->removeRow(rij);
}

void Ttabelform::accept() {
    const std::string naam = toCp1252(naam_->text().trimmed());
    if (naam.empty()) {
        melding(QStringLiteral("Naam van de tabel is niet ingevuld"), MELDING_WAARSCHUWING);
        naam_->setFocus();
        return;
    }
    // bestaand_ is passed along, so an existing table may keep its own name.
    if (doc_.naambestaat(naam, bestaand_)) {
        melding(fromCp1252(naambestaatmelding(naam)), MELDING_WAARSCHUWING);
        naam_->setFocus();
        return;
    }
    ttabellist rijen;
    for (int r = 0; r < grid_->rowCount(); ++r)
        rijen.push_back(leestabelrij(toCp1252(cel(r, 0)), toCp1252(cel(r, 1))));
    // Rows are filtered by bruikbarerijen; when none is left, the table is refused.
    rijen = bruikbarerijen(std::move(rijen));
    if (rijen.empty()) {
        melding(QStringLiteral("De tabel is leeg"), MELDING_WAARSCHUWING);
        grid_->setFocus();
        return;
    }
    // More rows than a table holds cannot be typed: the grid stops growing.
    if (static_cast<int>(rijen.size()) > MAX_TABELPUNTEN) rijen.resize(MAX_TABELPUNTEN);
    // The checkbox says whether to connect the points, and the field stores the opposite, so the
    // value is negated.
    inhoud_ = {naam, std::move(rijen), !verbinden_->isChecked(), puntenaan_->isChecked()};
    QDialog::accept();
}

int tabelinvoer(tfunctielijst& doc, int index, QWidget* parent) {
    const tfunctie* bestaand = doc.functie(index);
    // When the item at index is not a table, the dialog makes a new table instead of changing that
    // item.
    if (bestaand && !bestaand->IsTabel()) bestaand = nullptr;
    Ttabelform d(doc, bestaand, parent);
    if (d.exec() != QDialog::Accepted) return -1;
    // Returns -1 after Annuleren. Otherwise it returns zettabelindocument's result, and passing -1
    // as the index adds a new table.
    return zettabelindocument(doc, d.inhoud(), bestaand ? index : -1);
}

} // namespace lumetra
