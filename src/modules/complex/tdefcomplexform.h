#pragma once
// "Complexe functies" (`Tdefcomplexform`): the definition dialog of the
// complex-functions module. The formula f(z) with its keypad (z and the
// imaginary unit i among the keys), the ranges of the domain and range
// planes with four presets each, the counts of the grids, and the cut of
// the argument. Works on a copy of the document that the caller takes on OK.
#include <QDialog>

#include <memory>

#include "modules/complex/complexobject.h"

class QSpinBox;

namespace lumetra {

struct Dvbestandsoort;
class Tformule;
class Tformuletoetsen;
class tnumberedit;
struct tinstelobject;

// The open and save dialogs' filter and extension of ".cmp" files.
const Dvbestandsoort& cmpsoort();

class Tdefcomplexform : public QDialog {
    Q_OBJECT
  public:
    // The dialog's result when the pupil chose "Hoofdmenu".
    static constexpr int HOOFDMENU = 2;

    Tdefcomplexform(const tcomplexobject& doc, const QString& map, QWidget* parent = nullptr);
    ~Tdefcomplexform() override;

    tcomplexobject& document() { return *doc_; }
    std::unique_ptr<tcomplexobject> neemdocument() { return std::move(doc_); }
    const QString& pad() const { return pad_; }

    Tformule* formule() const { return formule_; }
    // The boxes by their order: domain x from, to, y from, to; range u
    // from, to, v from, to.
    tnumberedit* asvak(int i) const { return assen_[i]; }
    tnumberedit* snedevak() const { return snede_; }
    QSpinBox* verticalevak() const { return verticaal_; }
    QSpinBox* horizontalevak() const { return horizontaal_; }
    QSpinBox* cirkelvak() const { return cirkels_; }
    QSpinBox* stralenvak() const { return stralen_; }

    // Fills the dialog from the document.
    void prepareform();
    // The checks in their order; on success the document takes every
    // value and the formula. False with the message shown and the box
    // concerned in focus.
    bool sluiten();
    // Preset 1..4 of the domain (bereik false) or of the range plane.
    void voorinstelling(bool bereik, int nummer);
    void typ(const QString& tekst);
    void nieuw();
    void openen();
    void opslaan(bool als);

  private:
    void bouw();
    bool leesvlak(int eerste, t_assen& assen, bool metsnede);

    std::unique_ptr<tcomplexobject> doc_;
    QString map_;
    QString pad_;
    Tformule* formule_ = nullptr;
    Tformuletoetsen* toetsen_ = nullptr;
    tnumberedit* assen_[8] = {};
    tnumberedit* snede_ = nullptr;
    QSpinBox* verticaal_ = nullptr;
    QSpinBox* horizontaal_ = nullptr;
    QSpinBox* cirkels_ = nullptr;
    QSpinBox* stralen_ = nullptr;
};

} // namespace lumetra
