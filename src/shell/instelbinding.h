#pragma once
// Ties the controls of the settings dialog to the keys of a profile: each
// control is registered once with the field it shows, and the same
// registration fills it from a profile and reads it back, so filling and
// reading cannot drift apart. A change by the user is reported; filling is
// not.
#include <QObject>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/extended.h"
#include "shell/instelobject.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QSpinBox;
class QTableWidget;

namespace lumetra {

class RadioGroup;
class tnumberedit;

// The field of a profile a control shows.
template <class T> using Instelveld = std::function<T&(tinstelobject&)>;

template <class T> Instelveld<T> veld(T tinstelobject::*lid) {
    return [lid](tinstelobject& p) -> T& { return p.*lid; };
}

class Instelbinding : public QObject {
    Q_OBJECT
  public:
    using QObject::QObject;

    void tekst(QLineEdit* edit, Instelveld<std::string> v);
    // An editable choice: the text as shown, also one that is not an item.
    void tekst(QComboBox* combo, Instelveld<std::string> v);
    void vink(QCheckBox* check, Instelveld<bool> v);
    // The item index is the value.
    void keuze(RadioGroup* groep, Instelveld<std::int32_t> v);
    // A choice of two items: the first one means `eerste`, the second the
    // opposite.
    void keuze(RadioGroup* groep, Instelveld<bool> v, bool eerste);
    // A value outside laagste..hoogste is shown but not taken over.
    void getal(QSpinBox* spin, Instelveld<std::int32_t> v, int laagste, int hoogste);
    // Taken over only while the box holds a correct number.
    void getal(tnumberedit* edit, Instelveld<extended> v);
    void cel(QTableWidget* tabel, int rij, int kolom, Instelveld<std::string> v);

    void vul(tinstelobject& profiel);
    void lees(tinstelobject& profiel) const;

  Q_SIGNALS:
    // The user changed a control.
    void gewijzigd();

  private:
    void meld();
    void bind(std::function<void(tinstelobject&)> vuller,
              std::function<void(tinstelobject&)> lezer);

    std::vector<std::function<void(tinstelobject&)>> vullers_;
    std::vector<std::function<void(tinstelobject&)>> lezers_;
    bool vullen_ = false;
};

} // namespace lumetra
