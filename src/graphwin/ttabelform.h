#pragma once
// The table input: "Nieuwe tabel" for a new table function, "Wijzig tabel"
// for one of the document. The points are typed in a grid of x and y cells,
// each a number or a constant formula; rows are kept in the order typed.
#include <QDialog>

#include "graphwin/tabelfunctie.h"

class QCheckBox;
class QLineEdit;
class QTableWidget;

namespace lumetra {

class tfunctielijst;

class Ttabelform : public QDialog {
    Q_OBJECT
  public:
    // `bestaand` is the table being changed, or none for a new one; the
    // document is asked which names are taken and names the grid's columns.
    Ttabelform(const tfunctielijst& doc, const tfunctie* bestaand, QWidget* parent = nullptr);

    // What OK accepted.
    const Tabelinhoud& inhoud() const { return inhoud_; }

    QTableWidget* grid() const { return grid_; }

    // A row before the current one, or at the end without a current row.
    void invoegenpunt();
    // Removes the current row; one row always stays.
    void verwijderenpunt();

    // OK, in this order: a name is required and must not be another
    // function's; then the rows are trimmed and the blank ones at either end
    // dropped; a table without rows is refused.
    void accept() override;

  private:
    void zetrijen(const ttabellist& rijen);
    // Typing in the last row adds a blank one below it.
    void celgewijzigd(int rij);
    QString cel(int rij, int kolom) const;

    const tfunctielijst& doc_;
    const tfunctie* bestaand_;
    Tabelinhoud inhoud_;
    QLineEdit* naam_;
    QCheckBox* verbinden_;
    QCheckBox* puntenaan_;
    QTableWidget* grid_;
};

// Opens the table input on function `index` of the document ("Wijzig
// tabel"), or on a new table when index is -1 ("Nieuwe tabel"). After OK the
// table is in the document as zettabelindocument puts it there, and its
// index is returned; -1 after Annuleren.
int tabelinvoer(tfunctielijst& doc, int index, QWidget* parent = nullptr);

} // namespace lumetra
