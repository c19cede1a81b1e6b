#pragma once
// The dialog in which one formula is entered or changed: its name, the
// formula in a formula control with a keypad, and, when the formula has
// parameters, whether they make a family of graphs or move with sliders, with
// their values. The formula is judged at every change; OK refuses a wrong
// formula, a missing or taken name and an empty slider range. The graph
// window and the modules set the dialog up, show it, and take the function
// from it after OK.
#include <QDialog>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "editor/functie.h"
#include "graphwin/parametergrid.h"
#include "plot/assen.h"
#include "shell/instelobject.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace lumetra {

class Tformule;
class Tformuletoetsen;
class tfunctielijst;

// How a fresh formula starts for notation `notatie` of the settings:
// 0 "y = ", 1 "  = y" (typed before it), 2 empty.
std::string notatievoorvoegsel(int notatie, const std::string& ynaam);

// What the opener decides before showing the dialog.
struct Defformstand {
    bool nieuw = true;                // "Nieuw voorschrift", else "Wijzig voorschrift"
    bool parameterstoegestaan = true; // the parameter panel can be shown
    bool alleenschuif = false;        // slider parameters only
    bool naamtonen = true;            // the name box is shown
    bool lijstmodus = false;          // "Lijst" offers the document's functions
    bool leegtoegestaan = false;      // an empty formula is accepted
    QString prompt = QStringLiteral("Voorschrift ");
    // The graph document (may be none) and its function being changed (none
    // for a new one): names are checked against the others, parameters and
    // the paste list come from it.
    const tfunctielijst* document = nullptr;
    const tfunctie* origineel = nullptr;
    // Parameter values by name from an earlier edit, tried before the
    // document's for a parameter the formula did not have yet.
    std::vector<Parameter> eerderewaarden = {};
};

class Tdefform3 : public QDialog {
    Q_OBJECT
  public:
    explicit Tdefform3(const tinstelobject& profiel, QWidget* parent = nullptr);
    ~Tdefform3() override;

    // The function to edit (a copy is edited), the axes whose names are the
    // variables (a copy, which the names question may change), and the rest.
    void zetstand(const tfunctie& functie, const t_assen& assen, Defformstand stand);

    // Set by the opener to the graph window's dialogs; while not set, the
    // button that needs one is hidden, and missing axis names close the dialog.
    std::function<bool(t_assen&)> vraagasnamen;
    std::function<bool(tfunctie&)> beperkdomein;
    // Offers functions and returns the index of the chosen one, or -1.
    std::function<int(const std::vector<const tfunctie*>&)> kieslijst;

    // Opening: asks for missing axis names, starts a new formula, places the
    // caret and the panel. False when the dialog is to close at once.
    bool prepareform();
    // prepareform, then the modal dialog.
    int exec() override;

    // After OK: the edited function (a copy to keep) and the axes.
    const tfunctie& functie() const;
    std::unique_ptr<tfunctie> neemfunctie() const;
    const t_assen& assen() const { return assen_; }

    // Starts the formula afresh as "Formule wissen" does.
    void formulewissen();
    // The paste list's entry: a template or a bracketed function name.
    void plak();
    // "Parameters": opens or closes the panel.
    void wisselpaneel(bool open);
    void okclick();

    // The controls, for the windows that place the dialog and for tests.
    Tformule* formule() const { return formule_; }
    Tformuletoetsen* toetsen() const { return toetsen_; }
    Tparameterpaneel* paneel() const { return paneel_; }
    QLineEdit* naambox() const { return naam_; }
    QComboBox* plaklijst() const { return plaklijst_; }

  private:
    void maakcontrols();
    void vulplaklijst();
    void plaatsformule();
    void plaatscursor();
    // The formula check at every change: parameters kept, the grid filled.
    bool controleer();
    CheckOptions checkopties() const;
    bool parametersToegestaan() const;
    void toongrid();
    void domeinclick();
    void lijstclick();

    const tinstelobject& profiel_;
    Defformstand stand_;
    t_assen assen_;
    std::string oudenaam_;
    tvorigeparameters vorige_;
    bool correct_ = false;

    Tformule* formule_;
    Tformuletoetsen* toetsen_;
    Tparameterpaneel* paneel_;
    QWidget* formulevlak_;
    QLabel* prompt_;
    QLabel* naamlabel_;
    QLineEdit* naam_;
    QComboBox* plaklijst_;
    QPushButton* plakken_;
    QPushButton* lijst_;
    QPushButton* wissen_;
    QPushButton* parameters_;
    QPushButton* domein_;
};

} // namespace lumetra
