#pragma once
// "Assen instellen": the four ends of the visible ranges, typed as numbers
// or small formulas ("2p" for 2π) or taken from five presets, with the doors
// to the names dialog and the layout dialog. It edits a copy of the axes and
// hands it back on OK; Cancel leaves everything as it was.
#include <QDialog>

#include "graphwin/asopties.h"
#include "plot/assen.h"

class QPushButton;

namespace lumetra {

class Tasvoorbeeld;
class tnumberedit;

// What every dialog caption of the program starts with.
inline constexpr const char* PROGRAMMAVOORVOEGSEL = "Lumetra - ";

// The range texts of a preset: left, right, bottom, top.
struct Bereikvoorbeeld {
    const char* links;
    const char* rechts;
    const char* onder;
    const char* boven;
};
extern const Bereikvoorbeeld BEREIKVOORBEELDEN[5];

class Tasinstelform : public QDialog {
    Q_OBJECT
  public:
    Tasinstelform(const t_assen& assen, const Asopties& opties, QWidget* parent = nullptr);

    // The edited copy; its ranges are complete after OK.
    const t_assen& assen() const { return assen_; }
    // What the names dialog answered, when it was used.
    bool namengewijzigd() const { return namengewijzigd_; }
    bool functieverwijderen() const { return functieverwijderen_; }

    // Preset k (1..5) into the four boxes; an own division is dropped.
    void kiesvoorbeeld(int k);
    // "Namen assen" and "As-indeling": the dialogs on the copy.
    void namenassen();
    void asindeling();
    // OK: the boxes are checked in order and the first failure is shown;
    // otherwise the four texts and values are stored.
    void accept() override;

  private:
    t_assen assen_;
    Asopties opties_;
    bool namengewijzigd_ = false;
    bool functieverwijderen_ = false;
    tnumberedit* links_;
    tnumberedit* rechts_;
    tnumberedit* onder_;
    tnumberedit* boven_;
    Tasvoorbeeld* voorbeeld_;
};

// The checks of four range boxes in their order, as OK does them: each box
// holds a number, the horizontal range is not too small and runs from left
// to right, the vertical one from bottom to top (where both ends are given).
// Empty when they pass; else the message, and `vak` is the box to focus.
QString bereikfout(tnumberedit* links, tnumberedit* rechts, tnumberedit* onder, tnumberedit* boven,
                   tnumberedit** vak);

// Shows the dialog on the axes; on OK they take the result.
Asuitkomst assenInstellen(t_assen& assen, const Asopties& opties, QWidget* parent = nullptr);

} // namespace lumetra
