#pragma once
// "Indeling van de assen": the user's own tick interval and start point of
// each axis, and ticks at multiples of pi. Edits a copy of the axes, which
// the caller takes back after OK.
#include <QDialog>

#include "plot/assen.h"

class QCheckBox;
class QComboBox;
class QWidget;

namespace lumetra {

class RadioGroup;
class Tasvoorbeeld;
class tnumberedit;

// The eight choices of "Pi op de assen", pi mode 1..8 in order.
extern const char* const PIKEUZES[8];

class Tasindelingform : public QDialog {
    Q_OBJECT
  public:
    explicit Tasindelingform(const t_assen& assen, QWidget* parent = nullptr);

    // The edited copy; complete after OK.
    const t_assen& assen() const { return assen_; }

    // OK: refuses a box that holds no number, else stores the four values
    // and both pi settings.
    void accept() override;

  private:
    // The controls of one axis.
    struct Asgroep {
        tnumberedit* interval = nullptr;
        tnumberedit* begin = nullptr;
        QCheckBox* pi = nullptr;
        QWidget* pikeuzes = nullptr; // shown only while pi is ticked
        QComboBox* pimodus = nullptr;
        RadioGroup* pilabels = nullptr;
    };
    QWidget* maakgroep(const QString& titel, const char* as, Asgroep& g, extended interval,
                       extended begin, std::int32_t pimodus, std::int32_t pilabels);
    // The boxes and choices into a, with boxes that hold no number as empty.
    void lees(t_assen& a) const;
    void gewijzigd();

    t_assen assen_;
    Asgroep x_, y_;
    Tasvoorbeeld* voorbeeld_;
};

} // namespace lumetra
