#pragma once
// "Tweede orde differentiaalvergelijkingen" (`Tdefsecdvform`): y'' = f(x, y, y')
// typed with a keypad, the ranges of both axes with a picture and five
// presets, and a file menu of its own. It works on a copy of the module's
// document and hands it back after OK.
#include <memory>

#include "modules/diffeq/secdvobject.h"
#include "modules/diffeq/tdefdvbasis.h"

namespace lumetra {

class Tdefsecdvform : public Tdefdvbasis {
    Q_OBJECT
  public:
    Tdefsecdvform(const tsecdvobject& doc, const QString& pad, const QString& map,
                  const tinstelobject& profiel, const QString& laatste, QWidget* parent = nullptr);
    ~Tdefsecdvform() override;

    Tformule* formule() const { return formule_; }
    std::unique_ptr<tsecdvobject> neemdocument() { return std::move(doc_); }
    const QString& pad() const { return pad_; }

    void okclick() override;

  protected:
    void nieuw() override;
    void openen() override;
    void opslaan(bool als) override;

  private:
    void toondocument();
    bool neemvelden();

    std::unique_ptr<tsecdvobject> doc_;
    QString pad_, map_;
    Tformule* formule_;
};

} // namespace lumetra
