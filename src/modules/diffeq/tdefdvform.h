#pragma once
// "Nieuw voorschrift" of the first-order module (`Tdefdvform`): the
// equation dy/dt = f(t, y) or dy/dx = f(x, y) typed with a keypad, the
// variable t or x, the ranges of both axes with a picture and five presets,
// and a file menu of its own. It works on a copy of the module's document
// and hands it back after OK.
#include <memory>

#include "modules/diffeq/dvobject.h"
#include "modules/diffeq/tdefdvbasis.h"

class QRadioButton;

namespace lumetra {

class Breuklabel;

class Tdefdvform : public Tdefdvbasis {
    Q_OBJECT
  public:
    // `pad` is the module's file (its name follows the caption), `map` the
    // folder the file dialogs start in; `laatste` the menu item that leaves.
    Tdefdvform(const tdvobject& doc, const QString& pad, const QString& map,
               const tinstelobject& profiel, const QString& laatste, QWidget* parent = nullptr);
    ~Tdefdvform() override;

    Tformule* formule() const { return formule_; }
    QRadioButton* variabeleknop(bool x) const { return x ? x_ : t_; }
    Breuklabel* afgeleidelabel() const { return label_; }

    // After OK: the defined document, and the file the dialog's menu used.
    std::unique_ptr<tdvobject> neemdocument() { return std::move(doc_); }
    const QString& pad() const { return pad_; }

    void okclick() override;

  protected:
    void nieuw() override;
    void openen() override;
    void opslaan(bool als) override;

  private:
    QString variabele() const;
    void toondocument();
    void variabelegewijzigd();
    // The checks of OK; on success the boxes and the formula are in doc_.
    bool neemvelden();

    std::unique_ptr<tdvobject> doc_;
    QString pad_, map_;
    Tformule* formule_;
    Breuklabel* label_;
    // Made after the formula box, whose check already asks for the variable.
    QRadioButton* t_ = nullptr;
    QRadioButton* x_ = nullptr;
};

} // namespace lumetra
