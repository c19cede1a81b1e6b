#pragma once
// The picture of a topic module window. The module draws the whole picture
// for a view through its drawing function; this box keeps that drawing as a
// bitmap and does what every module window shares with the mouse and the
// toolbar: the zoom rectangle, the zoom buttons, dragging the view, square
// units and the document's view. Clicks and moves that are none of these
// are passed on, so a module can pick points.
//
// Views are taken as linear: the mapping the drawing function returns turns
// pixels into the world values the view holds.
#include <QImage>
#include <QSize>
#include <QWidget>

#include <functional>
#include <optional>

#include "modules/frame/modulevenster.h"
#include "plot/assen.h"

class QPainter;

namespace lumetra {

// Paints the whole picture of the given size for the view and returns the
// world-to-pixel mapping it used.
using Tekenaar = std::function<schermafbeelding(QPainter&, QSize, const Venster&)>;

class Modulebeeld : public QWidget {
    Q_OBJECT
  public:
    explicit Modulebeeld(QWidget* parent = nullptr);

    // Sets the drawing function and draws with it.
    void zettekenaar(Tekenaar tekenaar);
    // Draws the picture anew for the current view and size.
    void herteken();

    // Paints onto the kept picture, through the mapping of the last drawing,
    // and shows the result: for what a run adds bit by bit, which the next
    // redraw wipes again. Nothing happens while there is no picture.
    void tekenop(const std::function<void(QPainter&)>& teken);

    // Draws over the kept picture on the screen only, under the zoom
    // rectangle: markers that move without a redraw. None: nothing.
    void zetbovenop(std::function<void(QPainter&)> teken);

    // The picture without the zoom rectangle (for printing and the clipboard).
    const QImage& achtergrond() const { return achtergrond_; }
    // The mapping of the last drawing.
    const schermafbeelding& afbeelding() const { return afbeelding_; }

    const Venster& venster() const { return venster_; }
    // Shows another view: the zoom rectangle goes and the picture is redrawn.
    // No signal: the caller knows.
    void zetvenster(const Venster& v);

    // The rectangle shown, if any.
    const std::optional<Pixelvak>& zoomvak() const { return zoomvak_; }

    // The zoom buttons: the shown rectangle, else the middle half.
    void inzoomen();
    void uitzoomen();
    // Equal units on both axes; the horizontal range stays.
    void vierkant();
    // The view the document's axes give.
    void origineel(const t_assen& assen);
    // The same as the view a module takes from its document, squared when
    // the axes ask for equal units; no signal, as for zetvenster.
    void toonassen(const t_assen& assen);

    // The keys held at the last press, for modules whose presses differ
    // with Ctrl.
    Qt::KeyboardModifiers druktoetsen() const { return druktoetsen_; }

    // Dragging the view with the left button instead of zoom rectangles.
    void zetslepen(bool aan);
    bool slepen() const { return slepen_; }

  Q_SIGNALS:
    // The view changed through the mouse or one of the buttons above.
    void venstergewijzigd(const lumetra::Venster& v);
    // A press that neither zooms, removes a rectangle nor starts a drag.
    void geklikt(QPoint p, Qt::MouseButton knop);
    // The mouse moved without a button held.
    void bewogen(QPoint p);

  protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;

  private:
    enum class Greep { Geen, Vak, Slepen };

    void zoom(const Pixelvak& vak, bool uit);
    void nieuwvenster(const Venster& v);
    void sleepnaar(QPoint p);

    Tekenaar tekenaar_;
    std::function<void(QPainter&)> bovenop_;
    Venster venster_;
    QImage achtergrond_;
    schermafbeelding afbeelding_;
    std::optional<Pixelvak> zoomvak_;
    bool slepen_ = false;
    // What the held left button is doing, from where.
    Greep greep_ = Greep::Geen;
    QPoint druk_;
    Qt::KeyboardModifiers druktoetsen_;
    // The view and mapping at the start of a drag: every move is measured
    // from there, so rounding does not build up along the way.
    Venster sleepvenster_;
    schermafbeelding sleepafbeelding_;
};

} // namespace lumetra
