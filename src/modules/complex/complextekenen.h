#pragma once
// The two planes of the complex-functions module and the figures mapped
// between them: a figure is sampled in the domain plane, each sample z is
// sent through f, and the images w are drawn in the range plane in the
// figure's colour. The window, the clipboard and the headless export draw
// through here.
#include <QImage>
#include <QString>

#include <cstdint>

#include "modules/complex/complexobject.h"
#include "platform/bgr.h"
#include "plot/assen.h"

namespace lumetra {

// The colours of the grids: lines of constant x (and circles) purple, lines
// of constant y (and rays) blue.
inline constexpr BgrColor ROOSTER_PAARS = bgrFromRgb(128, 0, 128);
inline constexpr BgrColor ROOSTER_BLAUW = bgrFromRgb(0, 0, 255);

// The track bar "Aantal punten voor berekening".
inline constexpr int MIN_PUNTFACTOR = 1;
inline constexpr int MAX_PUNTFACTOR = 11;

// One figure drawn in the window, kept so the picture can be rebuilt after
// zooming or resizing. Grids keep no coordinates: they follow the window's
// ranges at every redraw.
enum class Actiesoort : std::uint8_t {
    Rooster = 0,
    Polair = 1,
    Lijn = 2,
    Ellips = 3,
    Rechthoek = 4
};
struct tactie {
    Actiesoort soort = Actiesoort::Lijn;
    extended x1 = 0, y1 = 0, x2 = 0, y2 = 0; // domain values
    BgrColor kleur = 0;
};

// A plane: its picture, the ranges it shows and the mapping it was drawn with.
struct Complexvlak {
    QImage beeld;
    Venster venster;
    schermafbeelding afbeelding;

    // The pixel of a value, and the value of a pixel.
    QPointF pixel(complexgetal w) const;
    complexgetal waarde(QPointF p) const;
};

// Clears the picture to the given size and draws the plane's axes over
// `venster` with the title in bold: at the left for the domain, at the
// right for the range.
void tekenvlak(Complexvlak& vlak, QSize maat, const t_assen& assen, const Venster& venster,
               const QString& titel, bool rechts);

// Draws figures in both planes. `factor` is the track bar's position (the
// samples of a figure are its count times the factor); with `verbinden`
// the images of consecutive defined samples are joined by lines, else each
// is one pixel.
class Complexafbeelder {
  public:
    Complexafbeelder(const tcomplexobject& doc, Complexvlak& domein, Complexvlak& bereik,
                     int factor, bool verbinden);

    // The segment from (x1, y1) to (x2, y2) in `aantal`·factor steps.
    void lijnbeeld(int aantal, BgrColor kleur, extended x1, extended y1, extended x2, extended y2);
    // The circle of radius r about (cx, cy).
    void cirkelbeeld(int aantal, BgrColor kleur, extended r, extended cx, extended cy);
    // The ellipse in the box with corners (x1, y1) and (x2, y2).
    void ellipsbeeld(int aantal, BgrColor kleur, extended x1, extended y1, extended x2,
                     extended y2);
    // The rectangular and polar grids over the domain plane's ranges.
    void rooster();
    void polairrooster();
    // A kept figure: grids as above, figures drawn with the mouse with the
    // count punten·factor.
    void teken(const tactie& a);

    // The samples evaluated so far, defined or not.
    std::int64_t monsters() const { return monsters_; }

  private:
    // The samples of a closed curve about (cx, cy) with radii rx, ry.
    void ovaal(int aantal, BgrColor kleur, extended rx, extended ry, extended cx, extended cy);
    // The number of steps for a count, at least 1.
    int stappen(int aantal) const;
    // Adds one sample to the figure being drawn in the range plane.
    void beeldpunt(complexgetal z, QPainter& p);

    const tcomplexobject& doc_;
    Complexvlak& domein_;
    Complexvlak& bereik_;
    int factor_;
    bool verbinden_;
    bool vorige_ = false; // the previous sample of the figure had a value
    QPointF vorigpixel_;
    std::int64_t monsters_ = 0;
};

// Both planes side by side on one picture of the given size, each with the
// default rectangular grid: the headless export's picture.
QImage complexexportbeeld(const tcomplexobject& doc, QSize maat);

} // namespace lumetra
