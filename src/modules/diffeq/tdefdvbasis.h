#pragma once
// What the definition dialogs of the three differential-equation modules
// share: their own file menu ("Nieuw", "&Openen", "&Opslaan", "Ops&laan als"
// and a last item that leaves), formula editors with a keypad, the "Kies
// functie" list with "Plakken", the boxes of the horizontal and vertical
// range with their checks (and, where a module has them, a small picture of
// the axes and five preset buttons), and the buttons Help, Annuleren, OK.
#include <QDialog>

#include <array>
#include <functional>

#include "editor/functie.h"
#include "graphwin/tasinstelform.h"
#include "plot/assen.h"

class QComboBox;
class QGroupBox;
class QMenu;
class QVBoxLayout;

namespace lumetra {

class Tasvoorbeeld;
class Tformule;
class Tformuletoetsen;
class tnumberedit;
struct tinstelobject;

class Tdefdvbasis : public QDialog {
    Q_OBJECT
  public:
    ~Tdefdvbasis() override;

    // The range boxes: left, right, bottom, top.
    tnumberedit* bereikvak(int i) const { return bereik_.at(std::size_t(i)); }
    // Preset k (1..5) into the four range boxes.
    void kiesvoorbeeld(int k);
    QAction* menuitem(const QString& naam) const;
    QComboBox* plaklijst() const { return plaklijst_; }
    // The entry of the paste list into the formula last edited.
    void plak();
    // OK: the module's checks, then accept.
    virtual void okclick() = 0;

  protected:
    // `laatste`: the caption of the menu item that leaves ("Sluit" from the
    // module window, "Hoofdmenu" when the module is opening).
    Tdefdvbasis(const tinstelobject& profiel, const QString& laatste, int helpcontext,
                QWidget* parent);

    // A formula editor in the dialog's letter, judged by `oordeel` at every
    // change (a red frame while it is wrong); it takes the keypad while it
    // has the focus.
    Tformule* maakformule(const QString& naam, std::function<bool(tfunctie&)> oordeel);
    // The keypad for the variables; built anew when they change.
    Tformuletoetsen* toetsen() const { return toetsen_; }
    void bouwtoetsen(const QString& x, const QString& y);
    // The keypad with "Kies functie" and "Plakken" beside it.
    QWidget* maaktoetsenrij();
    // The four range boxes in a group, with the preset buttons and the
    // picture when `voorbeelden` is given.
    QGroupBox* maakbereik(const QString& titel, const Bereikvoorbeeld* voorbeelden);
    // The row Help, Annuleren, OK.
    QWidget* maakknoppen();
    QVBoxLayout* hoofd() const { return hoofd_; }

    // The ranges of the axes into the boxes, and back after the checks.
    void toonbereik(const t_assen& a);
    void neembereik(t_assen& a) const;
    // The range checks of the axes dialog; shows the first failure and
    // focuses its box.
    bool bereikgoed();
    // Shows "Geen correct voorschrift" and focuses the formula.
    void weigerformule(Tformule* f);

    // The file menu's commands.
    virtual void nieuw() = 0;
    virtual void openen() = 0;
    virtual void opslaan(bool als) = 0;

    const tinstelobject& profiel_;

    bool eventFilter(QObject* o, QEvent* e) override;

  private:
    void vulplaklijst();
    void voorbeeldbijwerken();

    QVBoxLayout* hoofd_;
    QMenu* bestand_;
    Tformuletoetsen* toetsen_ = nullptr;
    QComboBox* plaklijst_ = nullptr;
    std::array<tnumberedit*, 4> bereik_{};
    Tasvoorbeeld* voorbeeld_ = nullptr;
    const Bereikvoorbeeld* voorbeelden_ = nullptr;
    Tformule* laatsteformule_ = nullptr;
    int helpcontext_;
};

} // namespace lumetra
