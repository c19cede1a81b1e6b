#pragma once
// The drawing surface the program's drawing code is written against: a
// current pen, brush and font; whole-pixel coordinates in which a shape's
// right and bottom edges are exclusive; text placed by the top of its cell;
// inverting (not-xor) pens for overlays that a second drawing removes; and
// Greek letters asked for through the "Symbol" font.
//
// A Canvas draws through a QPainter it does not own, so one piece of drawing
// code paints windows, off-screen bitmaps, printers and picture files. All
// coordinates and measurements are in the painter's logical pixels; on a
// high-density device Qt scales them to device pixels.
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QPolygonF>
#include <QRectF>
#include <QSize>
#include <QString>

#include <span>
#include <string_view>

#include "platform/colors.h"

class QPaintDevice;
class QPainter;

namespace lumetra {

enum class PenStyle { Solid, Dash, Dot };

// NotXor inverts what lies under the pen when the pen is black; drawing the
// same figure again restores the picture. It needs a paint engine with raster
// operations (QImage, and widgets on the raster backing store); elsewhere,
// such as PDF or SVG output, the pen falls back to Copy. Rectangles keep
// fill and frame apart; other filled figures invert their outline twice.
enum class PenMode { Copy, NotXor };

enum class BrushStyle { Solid, Clear };

struct CanvasPen {
    BgrColor color = bgr::black;
    int width = 1; // widths below 1 draw as 1
    PenStyle style = PenStyle::Solid;
    PenMode mode = PenMode::Copy;
    bool operator==(const CanvasPen&) const = default;
};

struct CanvasBrush {
    BgrColor color = bgr::white;
    BrushStyle style = BrushStyle::Solid;
    bool operator==(const CanvasBrush&) const = default;
};

struct CanvasFont {
    QString name;  // empty: the application's font; "Symbol": Greek letters
    int size = 10; // points
    bool bold = false;
    bool italic = false;
    BgrColor color = bgr::black;
    // When above 0 the font is sized so that its cell (ascent plus descent)
    // is at most this many pixels high, and size is ignored.
    int cellHeight = 0;
    bool operator==(const CanvasFont&) const = default;
};

// Far beyond any text the program draws; keeps a runaway layout from asking
// the font machinery for absurd sizes. The editor's measurements use the same
// limits, so both ask for the same fonts.
inline constexpr int MAX_FONT_POINTS = 1000;
inline constexpr int MAX_CELL_PIXELS = 4000;

// Gives f the largest pixel size whose cell on `device` is at most
// `celhoogte` pixels tall. Qt sizes fonts by their em, and the cell is
// somewhat taller, so this starts from the proportional guess and steps.
void zetcelhoogte(QFont& f, const QPaintDevice* device, int celhoogte);

class Canvas {
  public:
    // The painter must be active. Its state is saved here and restored when
    // the canvas goes away.
    explicit Canvas(QPainter& painter);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    QPainter& painter() { return painter_; }
    // Logical pixels per inch of the device, for scaling designs made at 96.
    int dpi() const;
    bool supportsNotXor() const { return rasterOps_; }

    const CanvasPen& pen() const { return pen_; }
    void setPen(const CanvasPen& pen) { pen_ = pen; }
    void setPenColor(BgrColor c) { pen_.color = c; }
    void setPenWidth(int w) { pen_.width = w; }
    void setPenStyle(PenStyle s) { pen_.style = s; }
    void setPenMode(PenMode m) { pen_.mode = m; }

    const CanvasBrush& brush() const { return brush_; }
    void setBrush(const CanvasBrush& brush) { brush_ = brush; }
    void setBrushColor(BgrColor c) { brush_.color = c; }
    void setBrushStyle(BrushStyle s) { brush_.style = s; }

    const CanvasFont& font() const { return font_; }
    void setFont(const CanvasFont& font);
    void setFontName(const QString& name);
    void setFontSize(int points); // also leaves a cell height set in pixels
    void setFontBold(bool bold);
    void setFontItalic(bool italic);
    void setFontColor(BgrColor c) { font_.color = c; }
    void setFontCellHeight(int pixels); // 0: back to the size in points
    bool isSymbolFont() const;

    // Lines end just before their end point, so a chain of lineTo calls
    // draws every pixel once.
    QPoint penPos() const { return penPos_; }
    void moveTo(int x, int y) { penPos_ = QPoint(x, y); }
    void lineTo(int x, int y);
    void line(int x1, int y1, int x2, int y2);
    void polyline(std::span<const QPoint> points);

    // Figures are filled with the brush and outlined with the pen. The box
    // covers left..right-1 and top..bottom-1; a wide pen stays inside it.
    void polygon(std::span<const QPoint> points);
    void rectangle(int left, int top, int right, int bottom);
    void roundRect(int left, int top, int right, int bottom, int cornerWidth, int cornerHeight);
    void ellipse(int left, int top, int right, int bottom);

    // These ignore the pen and its mode.
    void fillRect(int left, int top, int right, int bottom); // with the brush
    void pixel(int x, int y, BgrColor color);
    void drawImage(int x, int y, const QImage& image); // copied as it is

    // Text in the font's colour with (x, y) the top left of its cell. A solid
    // brush fills the cell behind the text first; a clear brush leaves it.
    // Byte strings are Windows-1252, as the engine writes them.
    void textOut(int x, int y, const QString& text);
    void textOut(int x, int y, std::string_view text);
    void textOut(int x, int y, const char* text) { textOut(x, y, std::string_view(text)); }
    // Text turned a quarter to the left, reading upwards from (x, y): its
    // cell covers x..x+textHeight-1 across and y-textWidth..y-1 upwards.
    void textOutTurned(int x, int y, const QString& text);
    void textOutTurned(int x, int y, std::string_view text);
    void textOutTurned(int x, int y, const char* text) {
        textOutTurned(x, y, std::string_view(text));
    }
    int textWidth(const QString& text) const;
    int textWidth(std::string_view text) const;
    int textWidth(const char* text) const { return textWidth(std::string_view(text)); }
    // The height of the font's cell, the same for every text.
    int textHeight(const QString& text) const;
    int textHeight(std::string_view text) const;
    int textHeight(const char* text) const { return textHeight(std::string_view(text)); }

    void setClipRect(int left, int top, int right, int bottom);
    void clearClip();

    // Lines, figures, pixels, images and texts drawn through this canvas so
    // far, so that a test can bound what a picture costs without timing it.
    long drawCalls() const { return drawCalls_; }

  private:
    bool unscaled() const;
    qreal pixelCentre() const;
    QPointF centreOf(QPoint p) const;
    QPolygonF shifted(std::span<const QPoint> points) const;
    QRectF insideFramePath(const QRect& box, int w) const;
    void strokeLine(QPoint from, QPoint to);
    void applyPen(bool filled);
    void applyFont();
    QString shownText(const QString& text) const;
    QString shownText(std::string_view text) const;

    QPainter& painter_;
    bool rasterOps_ = false;
    CanvasPen pen_;
    CanvasBrush brush_;
    CanvasFont font_;
    QFont qfont_; // font_ resolved for the painter's device
    QPoint penPos_;
    long drawCalls_ = 0;
};

// An off-screen bitmap for drawing into with a Canvas: opaque (so inverting
// pens work), size in logical pixels, sharp on a high-density screen when
// given that screen's device pixel ratio, and filled with the given colour.
QImage offscreenBitmap(QSize size, qreal devicePixelRatio = 1.0, BgrColor fill = bgr::white);

} // namespace lumetra
