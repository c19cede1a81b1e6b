#include "platform/canvas.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPaintEngine>
#include <QPainter>
#include <QPen>
#include <QPolygonF>
#include <QRectF>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "platform/textcodec.h"

namespace lumetra {

namespace {

Qt::PenStyle qtPenStyle(PenStyle s) {
    switch (s) {
    case PenStyle::Dash: return Qt::DashLine;
    case PenStyle::Dot: return Qt::DotLine;
    case PenStyle::Solid: break;
    }
    return Qt::SolidLine;
}

// The box left..right-1, top..bottom-1 from two opposite corners in any order.
QRect boxOf(int left, int top, int right, int bottom) {
    if (right < left) std::swap(left, right);
    if (bottom < top) std::swap(top, bottom);
    return QRect(left, top, right - left, bottom - top);
}

} // namespace

Canvas::Canvas(QPainter& painter) : painter_(painter) {
    Q_ASSERT(painter.isActive());
    painter_.save();
    // Pixel-exact figures: shapes meet their neighbours without blending,
    // and inverting pens invert whole pixels.
    painter_.setRenderHint(QPainter::Antialiasing, false);
    // Raster operations act on pixels already drawn, which only the raster
    // engine has; others, such as PDF, would record or ignore them.
    QPaintEngine* engine = painter_.paintEngine();
    rasterOps_ = engine && engine->type() == QPaintEngine::Raster &&
                 engine->hasFeature(QPaintEngine::RasterOpModes);
    applyFont();
}

Canvas::~Canvas() {
    painter_.restore();
}

int Canvas::dpi() const {
    const QPaintDevice* device = painter_.device();
    return device ? device->logicalDpiY() : 96;
}

// ---- geometry --------------------------------------------------------------

// Qt's aliased rasteriser centres device pixel c on the coordinate c, so on
// an unscaled device whole-number coordinates hit pixels exactly. Once the
// device scales (a high-density screen, a printer) a logical pixel spans
// several device pixels and its centre lies half a pixel in.
bool Canvas::unscaled() const {
    QTransform t = painter_.deviceTransform();
    return t.type() <= QTransform::TxTranslate && t.dx() == std::round(t.dx()) &&
           t.dy() == std::round(t.dy());
}

qreal Canvas::pixelCentre() const {
    return unscaled() ? 0.0 : 0.5;
}

QPointF Canvas::centreOf(QPoint p) const {
    qreal c = pixelCentre();
    return QPointF(p.x() + c, p.y() + c);
}

QPolygonF Canvas::shifted(std::span<const QPoint> points) const {
    QPolygonF out;
    out.reserve(static_cast<qsizetype>(points.size()));
    for (QPoint p : points)
        out << centreOf(p);
    return out;
}

// The path a pen of width w follows so that its stroke just fills the outer
// w pixels of the box.
QRectF Canvas::insideFramePath(const QRect& box, int w) const {
    qreal inset = (w - 1) / 2.0 + pixelCentre();
    return QRectF(box.left() + inset, box.top() + inset, box.width() - w, box.height() - w);
}

// ---- pen and brush ---------------------------------------------------------

void Canvas::applyPen(bool filled) {
    int w = std::max(pen_.width, 1);
    QPen pen(toQColor(pen_.color), w, qtPenStyle(pen_.style));
    // A thin line stops before its end point; wide lines get round ends and
    // joins so that a curve drawn as many short lines has no notches.
    pen.setCapStyle(w == 1 ? Qt::FlatCap : Qt::RoundCap);
    pen.setJoinStyle(w == 1 ? Qt::MiterJoin : Qt::RoundJoin);
    // A drawing shrunk onto a smaller device (a print preview) keeps its thin
    // lines one device pixel wide, not a faint fraction of one.
    if (w == 1 && painter_.deviceTransform().m11() < 1) pen.setCosmetic(true);
    painter_.setPen(pen);
    if (filled && brush_.style == BrushStyle::Solid)
        painter_.setBrush(toQColor(brush_.color));
    else
        painter_.setBrush(Qt::NoBrush);
    bool invert = pen_.mode == PenMode::NotXor && rasterOps_;
    painter_.setCompositionMode(invert ? QPainter::RasterOp_NotSourceXorDestination
                                       : QPainter::CompositionMode_SourceOver);
}

// ---- font ------------------------------------------------------------------

bool Canvas::isSymbolFont() const {
    return font_.name.compare(QLatin1String("Symbol"), Qt::CaseInsensitive) == 0;
}

void Canvas::setFont(const CanvasFont& font) {
    font_ = font;
    applyFont();
}

void Canvas::setFontName(const QString& name) {
    font_.name = name;
    applyFont();
}

void Canvas::setFontSize(int points) {
    font_.size = points;
    font_.cellHeight = 0;
    applyFont();
}

void Canvas::setFontBold(bool bold) {
    font_.bold = bold;
    applyFont();
}

void Canvas::setFontItalic(bool italic) {
    font_.italic = italic;
    applyFont();
}

void Canvas::setFontCellHeight(int pixels) {
    font_.cellHeight = pixels;
    applyFont();
}

void zetcelhoogte(QFont& f, const QPaintDevice* device, int celhoogte) {
    const int want = std::clamp(celhoogte, 1, MAX_CELL_PIXELS);
    auto cellAt = [&](int px) {
        f.setPixelSize(px);
        return QFontMetrics(f, device).height();
    };
    int px = std::max(1, want * want / std::max(1, cellAt(want)));
    while (px > 1 && cellAt(px) > want)
        --px;
    while (cellAt(px + 1) <= want)
        ++px;
    f.setPixelSize(px);
}

void Canvas::applyFont() {
    QFont f = QGuiApplication::font();
    // The Greek letters of the "Symbol" font are drawn as Unicode letters in
    // the ordinary font, which has them or gets them by Qt's font fallback.
    if (!font_.name.isEmpty() && !isSymbolFont()) f.setFamilies({font_.name});
    f.setBold(font_.bold);
    f.setItalic(font_.italic);
    if (font_.cellHeight > 0) {
        zetcelhoogte(f, painter_.device(), font_.cellHeight);
    } else {
        f.setPointSize(std::clamp(font_.size, 1, MAX_FONT_POINTS));
    }
    qfont_ = f;
}

// ---- lines -----------------------------------------------------------------

void Canvas::strokeLine(QPoint from, QPoint to) {
    ++drawCalls_;
    applyPen(false);
    QPointF a = centreOf(from), b = centreOf(to);
    int dx = to.x() - from.x(), dy = to.y() - from.y();
    int major = std::abs(dx) >= std::abs(dy) ? dx : dy;
    if (major < 0 && painter_.pen().width() == 1 && unscaled()) {
        // A thin line leaves out the pixel at the larger end of its main
        // direction, which for a line drawn backwards is its start. Sliding
        // the line one step back along itself leaves out its end instead.
        QPointF step(dx / qreal(-major), dy / qreal(-major));
        a -= step;
        b -= step;
    }
    painter_.drawLine(a, b);
}

void Canvas::lineTo(int x, int y) {
    strokeLine(penPos_, QPoint(x, y));
    penPos_ = QPoint(x, y);
}

void Canvas::line(int x1, int y1, int x2, int y2) {
    moveTo(x1, y1);
    lineTo(x2, y2);
}

void Canvas::polyline(std::span<const QPoint> points) {
    if (points.empty()) return;
    ++drawCalls_;
    applyPen(false);
    painter_.drawPolyline(shifted(points));
    penPos_ = points.back();
}

// ---- figures ---------------------------------------------------------------

void Canvas::polygon(std::span<const QPoint> points) {
    if (points.empty()) return;
    ++drawCalls_;
    applyPen(true);
    painter_.drawPolygon(shifted(points), Qt::OddEvenFill);
}

void Canvas::rectangle(int left, int top, int right, int bottom) {
    QRect box = boxOf(left, top, right, bottom);
    if (box.isEmpty()) return;
    ++drawCalls_;
    int w = std::max(pen_.width, 1);
    applyPen(false);
    if (box.width() <= 2 * w || box.height() <= 2 * w) {
        // All frame: the pen colour fills the box.
        painter_.fillRect(box, painter_.pen().color());
        return;
    }
    if (brush_.style == BrushStyle::Solid) {
        // An inverting pen would otherwise invert the frame twice: once
        // with the fill and once with the outline.
        QRect fill = pen_.mode == PenMode::NotXor ? box.adjusted(w, w, -w, -w) : box;
        painter_.fillRect(fill, toQColor(brush_.color));
    }
    QPen pen = painter_.pen();
    pen.setJoinStyle(Qt::MiterJoin);
    painter_.setPen(pen);
    painter_.drawRect(insideFramePath(box, w));
}

void Canvas::roundRect(int left, int top, int right, int bottom, int cornerWidth,
                       int cornerHeight) {
    QRect box = boxOf(left, top, right, bottom);
    if (box.isEmpty()) return;
    ++drawCalls_;
    int w = std::max(pen_.width, 1);
    applyPen(true);
    painter_.drawRoundedRect(insideFramePath(box, w), std::abs(cornerWidth) / 2.0,
                             std::abs(cornerHeight) / 2.0, Qt::AbsoluteSize);
}

void Canvas::ellipse(int left, int top, int right, int bottom) {
    QRect box = boxOf(left, top, right, bottom);
    if (box.isEmpty()) return;
    ++drawCalls_;
    int w = std::max(pen_.width, 1);
    applyPen(true);
    painter_.drawEllipse(insideFramePath(box, w));
}

void Canvas::fillRect(int left, int top, int right, int bottom) {
    if (brush_.style == BrushStyle::Clear) return;
    ++drawCalls_;
    painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter_.fillRect(boxOf(left, top, right, bottom), toQColor(brush_.color));
}

void Canvas::pixel(int x, int y, BgrColor color) {
    // A rectangle of one logical pixel, so that on a high-density device
    // the dot is as large as on an ordinary one.
    ++drawCalls_;
    painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter_.fillRect(QRect(x, y, 1, 1), toQColor(color));
}

void Canvas::drawImage(int x, int y, const QImage& image) {
    ++drawCalls_;
    painter_.setCompositionMode(QPainter::CompositionMode_Source);
    painter_.drawImage(QPoint(x, y), image);
    painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

// ---- text ------------------------------------------------------------------

QString Canvas::shownText(const QString& text) const {
    return isSymbolFont() ? symbolFontText(text) : text;
}

QString Canvas::shownText(std::string_view text) const {
    return shownText(fromCp1252(text));
}

int Canvas::textWidth(const QString& text) const {
    return QFontMetrics(qfont_, painter_.device()).horizontalAdvance(shownText(text));
}

int Canvas::textWidth(std::string_view text) const {
    return textWidth(fromCp1252(text));
}

int Canvas::textHeight(const QString&) const {
    return QFontMetrics(qfont_, painter_.device()).height();
}

int Canvas::textHeight(std::string_view) const {
    return textHeight(QString());
}

void Canvas::textOut(int x, int y, const QString& text) {
    if (text.isEmpty()) return;
    ++drawCalls_;
    QString shown = shownText(text);
    QFontMetrics metrics(qfont_, painter_.device());
    painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
    if (brush_.style == BrushStyle::Solid)
        painter_.fillRect(QRect(x, y, metrics.horizontalAdvance(shown), metrics.height()),
                          toQColor(brush_.color));
    painter_.setFont(qfont_);
    painter_.setPen(toQColor(font_.color));
    painter_.drawText(QPoint(x, y + metrics.ascent()), shown);
}

void Canvas::textOut(int x, int y, std::string_view text) {
    textOut(x, y, fromCp1252(text));
}

void Canvas::textOutTurned(int x, int y, const QString& text) {
    if (text.isEmpty()) return;
    // Turning a quarter to the left maps the text's own axes onto the
    // device: its reading direction points up, its downward direction right.
    painter_.save();
    painter_.translate(x, y);
    painter_.rotate(-90);
    textOut(0, 0, text);
    painter_.restore();
}

void Canvas::textOutTurned(int x, int y, std::string_view text) {
    textOutTurned(x, y, fromCp1252(text));
}

// ---- clipping --------------------------------------------------------------

void Canvas::setClipRect(int left, int top, int right, int bottom) {
    painter_.setClipRect(boxOf(left, top, right, bottom));
}

void Canvas::clearClip() {
    painter_.setClipping(false);
}

QImage offscreenBitmap(QSize size, qreal devicePixelRatio, BgrColor fill) {
    qreal ratio = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    QSize device(qMax(1, qRound(size.width() * ratio)), qMax(1, qRound(size.height() * ratio)));
    QImage image(device, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(toQColor(fill));
    return image;
}

} // namespace lumetra
