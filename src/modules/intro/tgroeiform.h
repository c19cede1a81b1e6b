#pragma once
// "Groeigrafiek": a start value and a growth factor, the exponential graph
// y = start·(factor)^x, its formula, the percentage of increase or decrease
// per step, and on request the steps of one unit with their growth.
#include <memory>

#include "modules/frame/tshoweditform.h"
#include "modules/intro/introrekenen.h"
#include "plot/assen.h"

class QLabel;
class QPushButton;

namespace lumetra {

class Aanuitgroep;
class Introbeeld;
class Tformule;
class tfunctielijst;
class tnumberedit;
struct tinstelobject;

// The growth axes when the shell has none yet: the horizontal range from
// the profile's growth settings, vertically -2 to 5, the growth axis names
// and units.
t_assen groeiassen(const tinstelobject& profiel);

// Grows beyond any whole number of steps the picture could show: the step
// bars stop after this many.
inline constexpr int MAX_GROEISTAPPEN = 10000;

class Tgroeiform : public TshoweditForm {
    Q_OBJECT
  public:
    // The shell's growth axes: read at the start, written after
    // "Assen instellen".
    Tgroeiform(t_assen& groeiassen, const tinstelobject& profiel, QWidget* parent = nullptr);
    ~Tgroeiform() override;

    Introbeeld* beeld() const { return beeld_; }
    tnumberedit* beginwaarde() const { return begin_; }
    tnumberedit* groeifactor() const { return factor_; }
    Tformule* formule() const { return formule_; }
    Aanuitgroep* invoergroep() const { return invoer_; }
    Aanuitgroep* formulegroep() const { return formulegroep_; }
    Aanuitgroep* percentagegroep() const { return percentage_; }
    QLabel* percentagetekst() const { return percentagetekst_; }
    QLabel* merkteken() const { return merk_; }
    QPushButton* alleenpositief() const { return positief_; }
    QPushButton* groeifactorknop() const { return stappen_; }
    const tfunctielijst& document() const { return *doc_; }
    // The mapping of the last drawing.
    const schermafbeelding& afbeeldingschaal() const { return afb_; }
    // The step bars of the last drawing.
    int aantalstappen() const { return stappenaantal_; }

    // Rebuilds the formula from both boxes and redraws.
    void bouwformule();
    void assenclick();
    QImage afbeelding() const override;

  protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void changeEvent(QEvent* e) override;

  private:
    void maakcontrols();
    void teken(QPainter& p, QSize maat);
    bool geldig() const;

    t_assen& gedeeld_;
    const tinstelobject& profiel_;
    std::unique_ptr<tfunctielijst> doc_;
    schermafbeelding afb_;
    int stappenaantal_ = 0;

    Introbeeld* beeld_ = nullptr;
    tnumberedit* begin_ = nullptr;
    tnumberedit* factor_ = nullptr;
    Tformule* formule_ = nullptr;
    Aanuitgroep* invoer_ = nullptr;
    Aanuitgroep* formulegroep_ = nullptr;
    Aanuitgroep* percentage_ = nullptr;
    QLabel* percentagetekst_ = nullptr;
    QLabel* merk_ = nullptr;
    QPushButton* positief_ = nullptr;
    QPushButton* stappen_ = nullptr;
};

} // namespace lumetra
