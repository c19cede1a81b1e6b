#pragma once
// The parameter panel of the formula dialogs: family or slider parameters,
// the number of family members, one colour or many, and the grid in which
// the values of the formula's parameters are typed. The values a pupil typed
// are kept by name while the formula is edited, so that a parameter that
// disappears for a moment (a half-typed formula) comes back with its value.
#include <QFrame>
#include <QTableWidget>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/functie.h"

class QCheckBox;
class QLabel;
class QRadioButton;
class QSpinBox;

namespace lumetra {

class tfunctielijst;

// Where a parameter that was not kept yet takes its settings from: the
// opener's earlier values or the document's functions; none when neither
// knows the name.
using Parameterbron = std::function<std::optional<tparam>(std::string_view naam)>;
// The opener's earlier values first, then the document's functions (the
// document may be none); both must outlive the source.
Parameterbron parameterbron(const std::vector<Parameter>& eerder, const tfunctielijst* document);

// The dialog's own list of parameter names with a copy of their settings.
class tvorigeparameters {
  public:
    void zet(std::vector<Parameter> lijst) { lijst_ = std::move(lijst); }
    const std::vector<Parameter>& lijst() const { return lijst_; }
    const tparam* zoek(std::string_view naam) const;

    // Keeps the settings of the parameters as they are now, by name.
    void bewaar(const std::vector<Parameter>& huidige);
    // Gives every parameter of `lijst` the kept settings of its name. A name
    // not kept yet is looked up in `bron` (when given) and kept from now on.
    void herstel(std::vector<Parameter>& lijst, const Parameterbron& bron = {});

  private:
    std::vector<Parameter> lijst_;
};

// The names of the parameters of several formulas together, alphabetical and
// each once; the settings start as the defaults.
std::vector<Parameter> parameterunie(const std::vector<const tfunctie*>& functies);

// The message for the first slider parameter whose lower end is not below
// its upper end; empty when every range is right.
std::string verkeerdbereik(const std::vector<Parameter>& lijst);
// The settings OK gives the parameters: a slider's start inside its range
// and its value at that start, and a family starting at the value typed for
// it.
void rondparametersaf(std::vector<Parameter>& lijst, bool schuif);

// The grid of parameter values: a header row and one row per parameter,
// "Parameter", "Waarde", "Stap" for family parameters or "Parameter", "Van",
// "Tot", "Begin" for slider parameters. Typed values are read as a number or
// a constant formula; anything else leaves the value as it was.
class Tparametergrid : public QTableWidget {
    Q_OBJECT
  public:
    explicit Tparametergrid(QWidget* parent = nullptr);

    // The list the grid shows and edits; asked for anew at every use, since
    // the formula may be replaced while the dialog is open.
    void zetbron(std::function<std::vector<Parameter>*()> bron) { bron_ = std::move(bron); }
    // Shows the list again in family (3 columns) or slider (4 columns) form,
    // with max(2, parameters + 1) rows.
    void toon(bool schuif);
    bool schuif() const { return schuif_; }

    // The text a column shows for a value.
    static QString celtekst(int kolom, bool schuif, const tparam& p);

  Q_SIGNALS:
    // A value was changed by typing.
    void gewijzigd();

  protected:
    void resizeEvent(QResizeEvent* e) override;

  private:
    void zetbreedtes();
    void celGewijzigd(QTableWidgetItem* item);
    std::vector<Parameter>* lijst() const { return bron_ ? bron_() : nullptr; }

    std::function<std::vector<Parameter>*()> bron_;
    bool schuif_ = false;
    bool vullen_ = false; // the program is filling the cells
};

// The panel: title bar, the choice of family or slider parameters, the
// number of family members, "Kleur elk apart" and the grid.
class Tparameterpaneel : public QFrame {
    Q_OBJECT
  public:
    explicit Tparameterpaneel(QWidget* parent = nullptr);

    // The state a function or curve brings: its mode and whether it has
    // parameters (with none and family mode, neither choice is made), the
    // family count and one colour.
    void zetstand(bool schuifparameter, bool heeftparameters, int aantalkopieen, bool eenkleur);
    // Only slider parameters: "Familieparameter" cannot be chosen.
    void zetAlleenSchuif(bool aan);
    bool schuif() const;
    int aantal() const;
    bool kleurapart() const;

    Tparametergrid* grid() const { return grid_; }
    QRadioButton* familieknop() const { return familie_; }
    QRadioButton* schuifknop() const { return schuifknop_; }
    QSpinBox* aantalbox() const { return aantal_; }
    QCheckBox* kleurapartbox() const { return kleurapart_; }
    QLabel* titel() const { return titel_; }

  Q_SIGNALS:
    void modusGewijzigd();

  private:
    void pasModusToe();

    QLabel* titel_;
    QRadioButton* familie_;
    QRadioButton* schuifknop_;
    QSpinBox* aantal_;
    QCheckBox* kleurapart_;
    Tparametergrid* grid_;
};

} // namespace lumetra
