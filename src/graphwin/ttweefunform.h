#pragma once
// The dialog for a parametric curve x(t), y(t): two formula controls with a
// keypad each, the range of t in two number boxes, and one parameter panel
// for the parameters of both formulas together, so that a slider or a family
// step moves both coordinates at once.
#include <QDialog>
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "editor/functie.h"
#include "graphwin/parametergrid.h"
#include "plot/assen.h"
#include "plot/kromme.h"
#include "shell/instelobject.h"

class QPushButton;

namespace lumetra {

class Tformule;
class Tformuletoetsen;
class tfunctielijst;
class tnumberedit;

// What the opener decides before showing the dialog.
struct Tweefunstand {
    bool nieuw = true; // "Nieuwe kromme", else "Wijzig kromme"
    bool parameterstoegestaan = true;
    bool leegtoegestaan = false;
    // Where a parameter new to the curve takes its settings from: earlier
    // values by name, then the document's functions (may be none).
    const tfunctielijst* document = nullptr;
    std::vector<Parameter> eerderewaarden = {};
};

class TtweefunForm : public QDialog {
    Q_OBJECT
  public:
    explicit TtweefunForm(const tinstelobject& profiel, QWidget* parent = nullptr);
    ~TtweefunForm() override;

    // The curve to edit (a copy is edited) and the axes of its document.
    void zetstand(const tkromme& kromme, const t_assen& assen, Tweefunstand stand);

    // Asks for the axes' names when they are missing; while not set, missing
    // names close the dialog.
    std::function<bool(t_assen&)> vraagasnamen;

    bool prepareform();
    int exec() override;

    // After OK: the curve, compiled, with its parameters, and the axes.
    const tkromme& kromme() const { return *kromme_; }
    std::unique_ptr<tkromme> neemkromme() const { return std::make_unique<tkromme>(*kromme_); }
    const t_assen& assen() const { return assen_; }

    void okclick();
    void wisselpaneel(bool open);

    Tformule* xformule() const { return formules_[0]; }
    Tformule* yformule() const { return formules_[1]; }
    Tformuletoetsen* xtoetsen() const { return toetsen_[0]; }
    Tformuletoetsen* ytoetsen() const { return toetsen_[1]; }
    tnumberedit* tvan() const { return tvan_; }
    tnumberedit* ttot() const { return ttot_; }
    Tparameterpaneel* paneel() const { return paneel_; }
    // The parameters of both formulas together, as the grid shows them.
    const std::vector<Parameter>& parameters() const { return unie_; }

  private:
    QWidget* maakformulerij(int welke, const QString& label);
    bool controleer(int welke);
    bool parametersToegestaan() const;
    void toongrid();
    void zetoordeel();

    const tinstelobject& profiel_;
    Tweefunstand stand_;
    t_assen assen_;
    std::unique_ptr<tkromme> kromme_;
    tvorigeparameters vorige_;
    std::vector<Parameter> unie_;
    std::array<bool, 2> correct_{false, false};

    std::array<Tformule*, 2> formules_{};
    std::array<Tformuletoetsen*, 2> toetsen_{};
    tnumberedit* tvan_;
    tnumberedit* ttot_;
    Tparameterpaneel* paneel_;
    QPushButton* parameters_;
};

} // namespace lumetra
