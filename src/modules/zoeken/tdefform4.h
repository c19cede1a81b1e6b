#pragma once
// "Formulevoorschrift voor Formule zoeken": one search function of a list,
// its axis names, its axes (with a schematic preview and five presets) and
// its formula typed with a keypad. OK refuses, one at a time and with the
// focus on the box concerned, a wrong formula and ranges that are no
// numbers or in the wrong order; the dialog then stays open. The game uses
// the same dialog for "Elkaar formules opgeven".
#include <QDialog>

#include "modules/zoeken/zoeklijst.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace lumetra {

class Tformule;
class Tformuletoetsen;
class tnumberedit;
struct tinstelobject;

inline constexpr const char* DEFFORM4_TITEL = "Formulevoorschrift voor Formule zoeken";

class Tdefform4 : public QDialog {
    Q_OBJECT
  public:
    explicit Tdefform4(const tinstelobject& profiel, QWidget* parent = nullptr);
    ~Tdefform4() override;

    // The function to edit (a copy is edited) and the caption. With
    // `leeg` the formula starts afresh at the profile's prompt.
    void zetfunctie(const tzoekfunctie& z, const QString& titel, bool leeg = false);
    // After OK: the edited function.
    const tzoekfunctie& functie() const { return functie_; }

    // The checks of OK; the first failure is shown and false returned.
    bool controleer();
    void okclick();
    void grafiekbekijken();
    void preset(int nummer); // 1..5
    void formulewissen();

    Tformule* formule() const { return formule_; }
    Tformuletoetsen* toetsen() const { return toetsen_; }
    QLineEdit* xnaambox() const { return xnaam_; }
    QLineEdit* ynaambox() const { return ynaam_; }
    tnumberedit* xbeginbox() const { return xbegin_; }
    tnumberedit* xeindbox() const { return xeind_; }
    tnumberedit* ybodembox() const { return yonder_; }
    tnumberedit* ytopbox() const { return yboven_; }
    QCheckBox* schuifbalkenbox() const { return schuifbalken_; }
    QCheckBox* vierkantbox() const { return vierkant_; }
    QLabel* voorbeeld() const { return voorbeeld_; }
    bool formulecorrect() const { return correct_; }

  private:
    void maakcontrols();
    void namengewijzigd();
    void tekenvoorbeeld();
    bool formulecheck();
    // The axes as the boxes hold them now (only valid numbers taken).
    t_assen assenuitboxen() const;
    // The function as the boxes and the formula hold it now.
    tzoekfunctie uitboxen() const;

    const tinstelobject& profiel_;
    tzoekfunctie functie_;
    bool correct_ = false;

    QLineEdit* xnaam_;
    QLineEdit* ynaam_;
    tnumberedit* xbegin_;
    tnumberedit* xeind_;
    tnumberedit* yonder_;
    tnumberedit* yboven_;
    QLabel* voorbeeld_;
    QCheckBox* schuifbalken_;
    QCheckBox* vierkant_;
    Tformule* formule_;
    Tformuletoetsen* toetsen_;
};

} // namespace lumetra
