#pragma once
// "Wijzigen formules en tabellen": the items of a graph document in a list,
// one row each, from which the user picks one to change or to delete. The
// same dialog serves where a formula is only to be chosen: it then has no
// "Verwijderen" button. It only answers; the caller acts.
#include <QDialog>
#include <functional>
#include <vector>

class QListWidget;
class QPushButton;

namespace lumetra {

class tfunctielijst;
class titem;

enum class Keuzemodus {
    Wijzigen, // "Wijzigen", "Verwijderen", "Annuleren"
    Kiezen,   // "OK" and "Annuleren"
};

enum class Keuzeactie { Geen, Wijzigen, Verwijderen };

class Tkeuzelijstform : public QDialog {
    Q_OBJECT
  public:
    // The rows are the document's items in order, or those the filter lets
    // through. The first row starts chosen.
    Tkeuzelijstform(const tfunctielijst& lijst, Keuzemodus modus = Keuzemodus::Wijzigen,
                    const std::function<bool(const titem&)>& filter = {},
                    QWidget* parent = nullptr);

    // No row to choose from: the caller says so instead of showing this.
    bool leeg() const { return indices_.empty(); }
    // After closing: the chosen item's index in the document (-1 for none)
    // and what to do with it.
    int gekozen() const { return gekozen_; }
    Keuzeactie actie() const { return actie_; }

    // A row: the name and the formula of a function, the name and "tabel"
    // for a table, both formulas of a curve.
    static QString regeltekst(const titem& item);

  private:
    void kies(Keuzeactie actie);

    QListWidget* lijst_;
    std::vector<int> indices_; // the document index of each row
    int gekozen_ = -1;
    Keuzeactie actie_ = Keuzeactie::Geen;
};

} // namespace lumetra
