#pragma once
// The definition dialog of the two-variable module (`Tdefxy2form`): the
// formula f(x,y) typed with a keypad, the box of the 3-D view, the grid
// steps, the number of level lines and the two viewing angles with a small
// picture of the viewing direction, and a file menu of its own. It works on
// a copy of the module's document and hands it back after OK.
#include <QWidget>

#include <memory>

#include "modules/diffeq/tdefdvbasis.h"
#include "modules/twovar/xyobject.h"

class QSpinBox;

namespace lumetra {

// The viewing direction as the dialog shows it: the unit axes, the unit
// square of the base plane dashed, and the direction in red.
class Xyrichting : public QWidget {
    Q_OBJECT
  public:
    explicit Xyrichting(QWidget* parent = nullptr);
    void zethoeken(extended phi, extended teta);
    QSize sizeHint() const override { return {200, 160}; }

  protected:
    void paintEvent(QPaintEvent* e) override;

  private:
    extended phi_ = 30, teta_ = 60;
};

class Tdefxy2form : public Tdefdvbasis {
    Q_OBJECT
  public:
    // `pad` is the module's file (its name follows the caption), `map` the
    // folder the file dialogs start in; `laatste` the menu item that leaves.
    Tdefxy2form(const txyobject& doc, const QString& pad, const QString& map,
                const tinstelobject& profiel, const QString& laatste, QWidget* parent = nullptr);
    ~Tdefxy2form() override;

    Tformule* formule() const { return formule_; }
    // z start and end.
    tnumberedit* zvak(int i) const { return i == 0 ? zmin_ : zmax_; }
    tnumberedit* phivak() const { return phi_; }
    tnumberedit* tetavak() const { return teta_; }
    QSpinBox* xstappenvak() const { return xstappen_; }
    QSpinBox* ystappenvak() const { return ystappen_; }
    QSpinBox* niveauvak() const { return niveaus_; }
    Xyrichting* richting() const { return richting_; }
    // The menu item that leaves was chosen (rather than "Annuleren").
    bool naarhoofdmenu() const { return hoofdmenu_; }

    // After OK: the defined document, and the file the dialog's menu used.
    std::unique_ptr<txyobject> neemdocument() { return std::move(doc_); }
    const QString& pad() const { return pad_; }

    void okclick() override;

  protected:
    void nieuw() override;
    void openen() override;
    void opslaan(bool als) override;

  private:
    void toondocument();
    void hoekengewijzigd();
    // The checks, in the dialog's order; on success every value is in doc_.
    bool sluiten();

    std::unique_ptr<txyobject> doc_;
    QString pad_, map_;
    Tformule* formule_;
    tnumberedit* zmin_ = nullptr;
    tnumberedit* zmax_ = nullptr;
    tnumberedit* phi_ = nullptr;
    tnumberedit* teta_ = nullptr;
    QSpinBox* xstappen_ = nullptr;
    QSpinBox* ystappen_ = nullptr;
    QSpinBox* niveaus_ = nullptr;
    Xyrichting* richting_ = nullptr;
    bool hoofdmenu_ = false;
};

// The dialogs' filter, extension and captions of ".xy" files.
struct Dvbestandsoort;
const Dvbestandsoort& xysoort();

} // namespace lumetra
