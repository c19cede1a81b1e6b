#pragma once
// "Rechte": two points on a grid of whole numbers, the line through them,
// its equation, slope, intercept and zero, exactly as fractions or as
// decimals, and two step triangles that show where the slope comes from.
// The points are dragged with the mouse (with Shift, Alt or Ctrl the whole
// line moves), or with the arrow keys: Tab goes from the first point to
// the second. Every number shown comes from introrekenen.
#include <QPushButton>

#include "modules/frame/tshoweditform.h"
#include "modules/intro/introrekenen.h"
#include "plot/assen.h"

class QRadioButton;

namespace lumetra {

class Aanuitgroep;
class Introbeeld;
class Tformule;
struct tinstelobject;

class TlijnForm : public TshoweditForm {
    Q_OBJECT
  public:
    // The axes are the shell's and live on after the window.
    TlijnForm(t_assen& assen, intro::Roosterpunt p1, intro::Roosterpunt p2,
              const tinstelobject& profiel, QWidget* parent = nullptr);

    intro::Roosterpunt punt1() const { return p1_; }
    intro::Roosterpunt punt2() const { return p2_; }
    // Sets both points (brought inside the axes) and shows the result.
    void zetpunten(intro::Roosterpunt p1, intro::Roosterpunt p2);
    const intro::Lijn& lijn() const { return lijn_; }
    // The point the arrow keys move: 0 or 1.
    int actiefpunt() const { return actief_; }

    Introbeeld* beeld() const { return beeld_; }
    Tformule* voorschrift() const { return voorschrift_; }
    Tformule* startgetal() const { return start_; }
    Tformule* hellingsgetal() const { return helling_; }
    Tformule* nulpunt() const { return nulpunt_; }
    Aanuitgroep* groep(int i) const { return groepen_[i]; }
    QRadioButton* breukknop() const { return breuk_; }
    QRadioButton* kommaknop() const { return komma_; }
    QPushButton* hellingaflezen() const { return aflezen_; }
    QPushButton* hellingsgetalaflezen() const { return getalaflezen_; }

    // The pixel of a grid point in the last drawing.
    QPoint pixel(intro::Roosterpunt p) const;
    // The grid point a pixel snaps to.
    intro::Roosterpunt roosterpunt(QPoint p) const;
    // The point radius in pixels.
    int straal() const { return straal_; }

    void assenclick();
    void vierkantclick();
    QImage afbeelding() const override;

  private:
    enum class Greep { Geen, Eerste, Tweede };

    void maakcontrols();
    void bouwformules();
    void teken(QPainter& p, QSize maat);
    void tekenaflezen(QPainter& p);
    void tekenbovenop(QPainter& p);
    void druk(QPoint p, Qt::MouseButton knop, Qt::KeyboardModifiers toetsen);
    void beweeg(QPoint p, Qt::MouseButtons knoppen);
    void laatlos(QPoint p, Qt::MouseButton knop);
    bool toets(QKeyEvent* e);
    bool binnen(intro::Roosterpunt p) const;
    intro::Roosterpunt binnengehaald(intro::Roosterpunt p) const;
    void nieuwepunten(intro::Roosterpunt a, intro::Roosterpunt b);
    std::string xnaam() const;
    std::string ynaam() const;

    t_assen& assen_;
    const tinstelobject& profiel_;
    intro::Roosterpunt p1_, p2_;
    intro::Lijn lijn_;
    schermafbeelding afb_;
    int straal_ = 4;
    int actief_ = 0;

    Greep greep_ = Greep::Geen;
    bool heellijn_ = false;
    intro::Roosterpunt sleeppunt_;

    Introbeeld* beeld_ = nullptr;
    Tformule* voorschrift_ = nullptr;
    Tformule* start_ = nullptr;
    Tformule* helling_ = nullptr;
    Tformule* nulpunt_ = nullptr;
    Aanuitgroep* groepen_[4] = {};
    QRadioButton* breuk_ = nullptr;
    QRadioButton* komma_ = nullptr;
    QPushButton* aflezen_ = nullptr;
    QPushButton* getalaflezen_ = nullptr;
};

} // namespace lumetra
