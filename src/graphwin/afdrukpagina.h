#pragma once
// A printed page with one picture on it, placed and sized in centimetres
// from the page's top-left corner, and the pupil's name above it. The
// preview and the printer both draw the page with tekenpagina, each in its
// own pixels, so what the preview shows is what comes out of the printer.
#include <QFont>
#include <QImage>
#include <QRect>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <functional>

class QPainter;
class QPaintDevice;

namespace lumetra {

inline constexpr double CM_PER_INCH = 2.54;

// Where the picture goes, in centimetres. The height follows the width
// through the picture's proportion, multiplied by `schaal`.
struct Afdrukplaatsing {
    double links = 3;
    double boven = 3;
    double breedte = 15;
    double hoogte = 15;
    double schaal = 1;
};

// Printer pixels per centimetre at a resolution in pixels per inch, in whole
// pixels as the printer draws them.
int pixelspercm(int dpi);

// Makes the placement fit the page (its size in centimetres) inside a margin
// on every side: the width at most the free width, the height from the
// picture's proportion (width / height of the printed rectangle, in pixels)
// and made smaller with the width when it is too tall, and the left and top
// moved so that the picture stays inside the margin. `percm` (pixels per
// centimetre each way) keeps the picture's proportion in pixels when the
// two directions differ.
void pasplaatsingaan(Afdrukplaatsing& p, QSizeF paginacm, QSizeF margecm, QSizeF percm,
                     double verhouding);

// The preview of a page of the given size in any unit: fitted into the
// drawing area with the page's proportion, at the top in the middle, 5
// pixels down.
QRectF voorbeeldpagina(QSizeF vlak, QSizeF pagina);

// The letter of the pupil's name for a page drawn at `percm` pixels per
// centimetre; its height scales with the page, so preview and print agree.
QFont naamletter(double percm);
// The height of a line of the name on a device.
double naamregel(double percm, const QPaintDevice* apparaat);

// Where tekenpagina puts the picture on a page drawn on `apparaat`.
QRectF beeldplaats(QRectF pagina, QSizeF percm, const Afdrukplaatsing& plaatsing,
                   const QString& naam, const QPaintDevice* apparaat);

// Draws the page: `pagina` is where the whole page lies in the painter's
// coordinates and `percm` the painter's pixels per centimetre each way. The
// `bron` rectangle of the picture is stretched into the placed rectangle;
// with a name, the name stands centred one text height from the top, and the
// picture starts at least two text heights down. Returns where the picture
// was drawn.
//
// With a vector drawing the picture is painted from it instead, at the
// device's own resolution, so thin lines and small labels stay whole on a
// small preview and sharp on paper; the bitmap then only gives the picture's
// pixel grid that `bron` is measured in.
struct Vectorbeeld {
    QSize maat; // the picture's size in the drawing's own pixels
    std::function<void(QPainter&, QSize)> teken;
    explicit operator bool() const { return teken && !maat.isEmpty(); }
};
QRectF tekenpagina(QPainter& p, QRectF pagina, QSizeF percm, const QImage& beeld, QRect bron,
                   const Afdrukplaatsing& plaatsing, const QString& naam,
                   const Vectorbeeld& vector = {});

} // namespace lumetra
