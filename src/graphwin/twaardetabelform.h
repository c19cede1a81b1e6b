#pragma once
// "Tabel": the value table of the shown graphs, vertical (x down the first
// column) or horizontal (x along the first row). It floats above the graph
// window without blocking it; its buttons set the start and step, go back
// to the start it was opened with, clear the values and move the table by
// one step, repeating while held.
#include <QWidget>

#include "graphwin/waardetabel.h"

class QPushButton;
class QTableWidget;

namespace lumetra {

class tfunctielijst;

class Twaardetabelform : public QWidget {
    Q_OBJECT
  public:
    // `begin` is where the graph window would start a table now; "Origineel"
    // returns to it. The document must outlive the window, or be replaced
    // through zetdocument.
    Twaardetabelform(tfunctielijst& doc, const Tabelbegin& begin, bool horizontaal,
                     QWidget* parent = nullptr);

    bool horizontaal() const { return horizontaal_; }
    const Tabelbegin& begin() const { return begin_; }
    void zetbegin(const Tabelbegin& b);
    // Where "Origineel" goes back to.
    void zetorigineel(const Tabelbegin& b) { origineel_ = b; }
    void zetdocument(tfunctielijst& doc);
    // Only the graphs of item `index` (its family members, shown or not);
    // -1 for every shown graph.
    void zetitem(int index);
    // Embedded in the list window: no "Schoon" and "Sluiten", and the
    // table keeps the width its owner gives it.
    void alspaneel();

    // Computes and shows the values again: the owner calls this after the
    // functions, their parameters or "Veel decimalen" changed.
    void ververs();

    // The buttons.
    void startwaarden();
    void origineel();
    void schoon();
    void stapterug();
    void stapverder();

    QTableWidget* grid() const { return grid_; }
    // The texts shown now, columns as computed (x first), before any
    // turning for the horizontal table.
    const std::vector<Tabelkolom>& kolommen() const { return kolommen_; }

  Q_SIGNALS:
    // "Startwaarden tabel" switched "Veel decimalen"; the program-wide
    // setting has been changed already.
    void veeldecimalengewijzigd(bool aan);
    // Start or step changed by a button or the start values dialog.
    void begingewijzigd(const lumetra::Tabelbegin& begin);
    void gesloten();

  protected:
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

  private:
    QPushButton* knop(const QString& tekst, const QString& naam);
    // The table's texts for this many rows (x values).
    std::vector<Tabelkolom> bereken(int rijen);
    Tekstbreedte meter() const;
    // The width inside the grid's frame.
    int gridbreedte() const;
    void zetbreedtes(const std::vector<int>& eigen, int breedte);
    void toonverticaal();
    // Fills the grid column by column; returns each column's own width.
    std::vector<int> vulgrid(const std::vector<Tabelkolom>& kolommen);
    void toonhorizontaal();
    // The vertical window's width follows its columns' own widths when
    // their number changes.
    void pasbreedteaan(const std::vector<int>& eigen);

    tfunctielijst* doc_;
    Tabelbegin origineel_;
    Tabelbegin begin_;
    bool horizontaal_;
    bool schoon_ = false;
    bool paneel_ = false;
    int item_ = -1;
    int getoondekolommen_ = -1;
    std::vector<Tabelkolom> kolommen_;
    QWidget* knoppen_;
    QPushButton* laatsteknop_ = nullptr;
    QTableWidget* grid_;
};

} // namespace lumetra
