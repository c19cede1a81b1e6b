#pragma once
// Names what table conversion or fitting made before it joins the document:
// "Nieuwe tabel" shows the converted table with "Naam tabel"; the trend line
// dialog shows the fitted formula ("Gefitte functie") with its R² and "Naam
// functie". Both propose the document's next free name and refuse an empty
// name or one another function has.
#include <QDialog>
#include <memory>

#include "editor/functie.h"

class QLineEdit;

namespace lumetra {

class tfunctielijst;

class Tnaamform : public QDialog {
    Q_OBJECT
  public:
    // A table function gives the table dialog, any other the fit dialog;
    // r2tekst is shown under a fitted formula.
    Tnaamform(const tfunctielijst& lijst, std::unique_ptr<tfunctie> functie,
              const QString& r2tekst = {}, QWidget* parent = nullptr);

    // OK: the name is checked, and on success given to the function.
    void accept() override;
    // After OK: the named function; none before, or once taken.
    std::unique_ptr<tfunctie> neem();

  private:
    const tfunctielijst& lijst_;
    std::unique_ptr<tfunctie> functie_;
    QLineEdit* naam_;
    bool genoemd_ = false;
};

} // namespace lumetra
