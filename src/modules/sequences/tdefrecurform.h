#pragma once
// "Rijen" (`Tdefrecurform`): the definition dialog of the sequences module.
// The lines are listed; the selected one is edited in the formula editor,
// with a keypad of the index variable and the usual sequence terms; lines
// move up and down and are deleted; Nmin and the index variable are chosen;
// the parameters of the right-hand sides get their range. Works on a copy
// of the document that the caller takes on OK.
#include <QDialog>

#include <memory>

#include "modules/sequences/recurobject.h"

class QButtonGroup;
class QGridLayout;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTableWidget;
class QWidget;

namespace lumetra {

class Tformule;
struct tinstelobject;

class Tdefrecurform : public QDialog {
    Q_OBJECT
  public:
    // `laatste` is the caption of the file menu's last item. `map` is where
    // the file dialogs start.
    Tdefrecurform(const trecurobject& doc, const QString& map, const tinstelobject& profiel,
                  QWidget* parent = nullptr);
    ~Tdefrecurform() override;

    trecurobject& document() { return *doc_; }
    std::unique_ptr<trecurobject> neemdocument() { return std::move(doc_); }

    QListWidget* lijst() const { return lijst_; }
    Tformule* formule() const { return formule_; }
    QSpinBox* nminvak() const { return nmin_; }
    QRadioButton* tknop() const { return tknop_; }
    QTableWidget* parametertabel() const { return parameters_; }
    QPushButton* parameterknop() const { return parameterknop_; }

    // The line selected and edited; the keypad types into the editor.
    void kies(int regel);
    void typ(const QString& tekst);
    void omhoog();
    void omlaag();
    void verwijder();
    // OK: the checks, then accept; false (with the message shown) when the
    // dialog stays open.
    bool okclick();
    void nieuw();

  private:
    void bouw();
    QWidget* maaktoetsen();
    void bouwtoetsen();
    void regelgewijzigd();
    void herlees();
    void toonlijst();
    void toonparameters();
    void neemparameters();
    void openen();
    void opslaan(bool als);

    std::unique_ptr<trecurobject> doc_;
    QString map_;
    QString pad_;
    const tinstelobject& profiel_;
    QListWidget* lijst_ = nullptr;
    Tformule* formule_ = nullptr;
    QWidget* toetsen_ = nullptr;
    QGridLayout* toetsraster_ = nullptr;
    QSpinBox* nmin_ = nullptr;
    QLabel* nminlabel_ = nullptr;
    QRadioButton* tknop_ = nullptr;
    QRadioButton* nknop_ = nullptr;
    QPushButton* parameterknop_ = nullptr;
    QTableWidget* parameters_ = nullptr;
    int regel_ = 0;
    bool bezig_ = false;
};

} // namespace lumetra
