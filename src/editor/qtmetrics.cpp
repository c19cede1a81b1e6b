#include "editor/qtmetrics.h"

#include <QFontMetrics>
#include <QGuiApplication>

#include <algorithm>

#include "platform/canvas.h"
#include "platform/textcodec.h"

namespace lumetra {

namespace {

constexpr int FALLBACK_POINTS = 12;

} // namespace

QtEditMetrics::QtEditMetrics(const QFont& font, const QPaintDevice* device)
    : family_(font.family()), bold_(font.bold()), italic_(font.italic()), device_(device) {
    if (font.pointSize() > 0) {
        pointSize_ = font.pointSize();
    } else if (font.pixelSize() > 0) {
        // A font sized in pixels: the nearest point size at 96 pixels per inch.
        pointSize_ = std::max(1, (font.pixelSize() * 72 + 48) / 96);
    } else {
        pointSize_ = FALLBACK_POINTS;
    }
    meet();
}

void QtEditMetrics::meet() {
    regelhoogte = textHeight("H", pointSize_);
    spatiebreedte = textWidth("  ", pointSize_);
    vmarge = regelhoogte / 3;
    hmarge = spatiebreedte / 3;
}

QFont QtEditMetrics::fontAt(int pointSize) const {
    // Built as the canvas builds its fonts: the application's font with our
    // family, weight and slant.
    QFont f = QGuiApplication::font();
    if (!family_.isEmpty()) f.setFamilies({family_});
    f.setBold(bold_);
    f.setItalic(italic_);
    f.setPointSize(std::clamp(pointSize, 1, MAX_FONT_POINTS));
    return f;
}

int QtEditMetrics::textWidth(std::string_view text, int pointSize) const {
    return QFontMetrics(fontAt(pointSize), device_).horizontalAdvance(fromCp1252(text));
}

int QtEditMetrics::textHeight(std::string_view, int pointSize) const {
    // The height of the font's cell, whatever the text, as the canvas
    // reports it.
    return QFontMetrics(fontAt(pointSize), device_).height();
}

int QtEditMetrics::bracketWidth(int cellHeightPx) const {
    if (cellHeightPx <= 0) return 0;
    // The largest pixel size whose cell fits the height asked, found as the
    // canvas finds it when a bracket is drawn that tall.
    QFont f = fontAt(pointSize_);
    zetcelhoogte(f, device_, cellHeightPx);
    return QFontMetrics(f, device_).horizontalAdvance(QStringLiteral("("));
}

} // namespace lumetra
