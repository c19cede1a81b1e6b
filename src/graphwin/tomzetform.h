#pragma once
// The dialog of "Omzetten" and "Fitten" in the graph window's table menu. A
// grid lists the document's tables; the buttons convert the chosen table
// into a new table ("Tabellen omzetten") or fit a curve to its points
// ("Trendlijn(Regressie)"). A refusal keeps the dialog open; a result is
// named in a second dialog, and OK there closes this one with it. The
// document is only read: the caller adds the result.
#include <QDialog>
#include <QString>
#include <memory>
#include <vector>

#include "editor/functie.h"
#include "graphwin/tabelfit.h"

class QTableWidget;
class QToolButton;

namespace lumetra {

class tfunctielijst;

enum class Omzetmodus {
    Omzetten, // five conversion buttons
    Fitten,   // four fit buttons
};

class Tomzetform : public QDialog {
    Q_OBJECT
  public:
    Tomzetform(const tfunctielijst& lijst, Omzetmodus modus, QWidget* parent = nullptr);

    Omzetmodus modus() const { return modus_; }
    // The chosen table's index in the document; -1 when there is none.
    int gekozentabel() const;
    // Button k (1..5 in Omzetten, 1..4 in Fitten) on the chosen table.
    void knopclick(int k);

    // After OK: the new table or fitted function, named and compiled; the
    // caller appends it. Taken once.
    std::unique_ptr<tfunctie> neemresultaat() { return std::move(resultaat_); }
    // The fit's quality as shown ("R² = ..."); empty after a conversion.
    const QString& r2tekst() const { return r2tekst_; }

  private:
    QToolButton* maakknop(int k, const QImage& plaatje, const QString& tekst);

    const tfunctielijst& lijst_;
    Omzetmodus modus_;
    QTableWidget* tabellen_;
    std::vector<int> indices_; // the document index of each grid row
    std::unique_ptr<tfunctie> resultaat_;
    QString r2tekst_;
};

// What the graph window gets back from showing the dialog.
struct Tabeltoevoeging {
    int index = -1;  // the new item in the document; -1 when nothing was added
    QString r2tekst; // the fit's quality, to show beside the graph
};

// Shows the dialog on the document; on OK appends the result, runs the
// automatic ranges and compiles every formula again.
Tabeltoevoeging tabelomzetten(tfunctielijst& lijst, Omzetmodus modus, QWidget* parent = nullptr);

} // namespace lumetra
