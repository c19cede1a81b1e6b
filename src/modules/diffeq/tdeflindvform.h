#pragma once
// "Invoer simultane differentiaal vergelijkingen" (`Tdeflindvform`): the two
// right-hand sides dx/dt and dy/dt typed with a keypad (x, y and t), the
// ranges of x, y and t, the start position, the step and the method, and a
// file menu of its own. It works on a copy of the module's document and
// hands it back after OK.
#include <array>
#include <memory>

#include "modules/diffeq/lindvobject.h"
#include "modules/diffeq/tdefdvbasis.h"

class QRadioButton;

namespace lumetra {

class Tdeflindvform : public Tdefdvbasis {
    Q_OBJECT
  public:
    Tdeflindvform(const tlindvobject& doc, const QString& pad, const QString& map,
                  const tinstelobject& profiel, const QString& laatste, QWidget* parent = nullptr);
    ~Tdeflindvform() override;

    Tformule* formule(int i) const { return formules_.at(std::size_t(i)); }
    // t from, t to; start x, y, t; the step.
    tnumberedit* vak(int i) const { return vakken_.at(std::size_t(i)); }
    QRadioButton* methodeknop(Dvmethode m) const { return methoden_.at(std::size_t(m)); }

    std::unique_ptr<tlindvobject> neemdocument() { return std::move(doc_); }
    const QString& pad() const { return pad_; }

    void okclick() override;

  protected:
    void nieuw() override;
    void openen() override;
    void opslaan(bool als) override;

  private:
    void toondocument();
    bool neemvelden();

    std::unique_ptr<tlindvobject> doc_;
    QString pad_, map_;
    std::array<Tformule*, 2> formules_{};
    std::array<tnumberedit*, 6> vakken_{};
    std::array<QRadioButton*, 3> methoden_{};
};

} // namespace lumetra
