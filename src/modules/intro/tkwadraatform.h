#pragma once
// "Parabool": the vertex and a second point of a parabola on a grid of
// whole numbers, dragged with the mouse or moved with the arrow keys (Tab
// goes from the vertex to the point), or the axes dragged under the
// parabola. Shown: the standard form and the vertex form, and the zeros,
// exactly with square roots and approximately. The numbers come from
// introrekenen.
#include "modules/frame/tshoweditform.h"
#include "modules/intro/introrekenen.h"
#include "plot/assen.h"

class QLabel;
class QRadioButton;

namespace lumetra {

class Aanuitgroep;
class Introbeeld;
class Tformule;
struct tinstelobject;

class Tkwadraatform : public TshoweditForm {
    Q_OBJECT
  public:
    // The axes are the shell's and live on after the window.
    Tkwadraatform(t_assen& assen, const tinstelobject& profiel, QWidget* parent = nullptr);

    intro::Roosterpunt top() const { return top_; }
    intro::Roosterpunt punt() const { return punt_; }
    void zetpunten(intro::Roosterpunt top, intro::Roosterpunt punt);
    const intro::Parabool& parabool() const { return parabool_; }
    // 0 the vertex, 1 the point: what the arrow keys move.
    int actiefpunt() const { return actief_; }
    const t_assen& assen() const { return assen_; }

    Introbeeld* beeld() const { return beeld_; }
    Tformule* standaardvorm() const { return standaard_; }
    Tformule* topvorm() const { return topvorm_; }
    QLabel* nulpuntenkop() const { return kop_; }
    Tformule* nulpuntregel(int i) const { return regels_[i]; }
    QLabel* benadering() const { return benadering_; }
    Aanuitgroep* voorschriftgroep() const { return voorschriftgroep_; }
    Aanuitgroep* nulpuntengroep() const { return nulpuntengroep_; }
    QRadioButton* grafiekknop() const { return grafiek_; }
    QRadioButton* assenknop() const { return assenknop_; }

    QPoint pixel(intro::Roosterpunt p) const;
    intro::Roosterpunt roosterpunt(QPoint p) const;
    int straal() const { return straal_; }

    void assenclick();
    void vierkantclick();
    QImage afbeelding() const override;

  private:
    enum class Greep { Geen, Top, Punt, Assen };

    void maakcontrols();
    void bouwformules();
    void teken(QPainter& p, QSize maat);
    void tekenparabool(QPainter& p, const intro::Parabool& par, QSize maat);
    void tekenbovenop(QPainter& p);
    void druk(QPoint p, Qt::MouseButton knop, Qt::KeyboardModifiers toetsen);
    void beweeg(QPoint p, Qt::MouseButtons knoppen);
    void laatlos(QPoint p, Qt::MouseButton knop);
    bool toets(QKeyEvent* e);
    void verschuifassen(intro::Roosterpunt s);
    void nieuwepunten(intro::Roosterpunt top, intro::Roosterpunt punt);
    bool assenmodus() const;
    std::string xnaam() const;
    std::string ynaam() const;

    t_assen& assen_;
    const tinstelobject& profiel_;
    intro::Roosterpunt top_{0, 0}, punt_{1, 1};
    intro::Parabool parabool_;
    schermafbeelding afb_;
    int straal_ = 4;
    int actief_ = 0;
    Greep greep_ = Greep::Geen;
    intro::Roosterpunt sleeppunt_;

    Introbeeld* beeld_ = nullptr;
    Tformule* standaard_ = nullptr;
    Tformule* topvorm_ = nullptr;
    QLabel* kop_ = nullptr;
    Tformule* regels_[2] = {};
    QLabel* benaderingkop_ = nullptr;
    QLabel* benadering_ = nullptr;
    Aanuitgroep* voorschriftgroep_ = nullptr;
    Aanuitgroep* nulpuntengroep_ = nullptr;
    QRadioButton* grafiek_ = nullptr;
    QRadioButton* assenknop_ = nullptr;
};

} // namespace lumetra
