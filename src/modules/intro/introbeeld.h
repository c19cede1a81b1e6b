#pragma once
// What the introductory windows share: a picture that is drawn once into a
// bitmap and shown with a marker layer over it (a dragged point, a candidate
// line), whose mouse and keys are passed to the window; the "Aan"/"Uit"
// groups of the side panel; and the formulas of introrekenen shown as they
// are written on paper.
#include <QGroupBox>
#include <QImage>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>

#include "modules/intro/introrekenen.h"
#include "plot/assen.h"

class QKeyEvent;
class QRadioButton;
class QVBoxLayout;

namespace lumetra {

class Tformule;
class teditnode;
struct tinstelobject;

// The axes of the line and parabola modules when the shell has none yet:
// both axes over the profile's range (-5 to 5 when empty), its axis names
// ("x" and "y" when empty) and units.
t_assen introassen(const tinstelobject& profiel);
// Equal units on both axes for a picture of the given size; the
// horizontal range and the vertical centre stay.
void vierkantassen(t_assen& assen, QSize maat);
// The axes dialog on the axes; true when accepted.
bool wijzigintroassen(t_assen& assen, const tinstelobject& profiel, QWidget* ouder,
                      bool namenknop = true);
// Whether a grid point lies where snapping can put it, and the point
// brought there.
bool binnenassen(const t_assen& assen, intro::Roosterpunt p);
intro::Roosterpunt binnengehaald(const t_assen& assen, intro::Roosterpunt p);

namespace intro {

// The edit tree of a formula's pieces (texts are Windows-1252).
std::unique_ptr<teditnode> boomvan(const Formule& f);
// Shows the pieces in a formula control.
void toon(Tformule* control, const Formule& f);

} // namespace intro

class Introbeeld : public QWidget {
    Q_OBJECT
  public:
    explicit Introbeeld(QWidget* parent = nullptr);

    // Draws the whole picture of the given size into the bitmap.
    std::function<void(QPainter&, QSize)> tekenaar;
    // Draws over the bitmap on the screen only; empty: nothing.
    std::function<void(QPainter&)> bovenop;
    // A key pressed while the picture has the focus; true when used.
    std::function<bool(QKeyEvent*)> toets;
    // Tab or Shift+Tab (next false): true when the window used it to go to
    // another point, false to let the focus leave the picture.
    std::function<bool(bool volgende)> tab;

    void herteken();
    // Shows the marker layer anew without drawing the picture.
    void toonbovenop() { update(); }
    const QImage& achtergrond() const { return achtergrond_; }

  Q_SIGNALS:
    void gedrukt(QPoint p, Qt::MouseButton knop, Qt::KeyboardModifiers toetsen);
    void bewogen(QPoint p, Qt::MouseButtons knoppen);
    void losgelaten(QPoint p, Qt::MouseButton knop);

  protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    bool focusNextPrevChild(bool next) override;
    void focusInEvent(QFocusEvent*) override { update(); }
    void focusOutEvent(QFocusEvent*) override { update(); }

  private:
    QImage achtergrond_;
};

// A group of the side panel with an "Aan"/"Uit" pair that shows or hides
// what it holds.
class Aanuitgroep : public QGroupBox {
    Q_OBJECT
  public:
    Aanuitgroep(const QString& titel, const QString& naam, QWidget* parent);
    QVBoxLayout* inhoud() const { return inhoud_; }
    QRadioButton* aan() const { return aan_; }
    QRadioButton* uit() const { return uit_; }
    bool isaan() const;
    void zetaan(bool aan);

  Q_SIGNALS:
    void gewisseld(bool aan);

  private:
    QRadioButton* aan_;
    QRadioButton* uit_;
    QWidget* vak_;
    QVBoxLayout* inhoud_;
};

} // namespace lumetra
