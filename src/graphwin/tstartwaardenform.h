#pragma once
// "Startwaarden tabel": the first x of a value table and the step between
// its rows, both typed as numbers or constant formulas ("2p", "1/3"), and
// the choice of many decimals.
#include <QDialog>

#include <optional>

#include "graphwin/waardetabel.h"

class QCheckBox;

namespace lumetra {

class tnumberedit;

struct Startwaarden {
    Tabelbegin begin;
    bool veeldecimalen = false;
};

class Tstartwaardenform : public QDialog {
    Q_OBJECT
  public:
    explicit Tstartwaardenform(const Startwaarden& huidig, QWidget* parent = nullptr);

    const Startwaarden& startwaarden() const { return uitkomst_; }

    // OK: refuses a begin or step that is no number, and a step of 0.
    void accept() override;

  private:
    Startwaarden uitkomst_;
    QString begintekst_, staptekst_; // as first shown
    tnumberedit* begin_;
    tnumberedit* stap_;
    QCheckBox* veel_;
};

// Shows the dialog; the new values after OK, none after Annuleren.
std::optional<Startwaarden> vraagstartwaarden(const Startwaarden& huidig,
                                              QWidget* parent = nullptr);

} // namespace lumetra
