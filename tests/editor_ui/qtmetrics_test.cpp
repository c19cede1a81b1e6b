#include "editor/qtmetrics.h"

#include <QFontMetrics>
#include <QPainter>

#include <gtest/gtest.h>

#include "picture_util.h"
#include "platform/canvas.h"

namespace lumetra {
namespace {

using test::formulaFont;

TEST(QtEditMetrics, LayoutMetricsComeFromTheFont) {
    for (int points : {10, 24}) {
        QtEditMetrics m(formulaFont(points));
        QFontMetrics fm(formulaFont(points));
        EXPECT_EQ(m.pointSize(), points);
        EXPECT_EQ(m.regelhoogte, fm.height()) << points;
        EXPECT_EQ(m.spatiebreedte, fm.horizontalAdvance(QStringLiteral("  "))) << points;
        EXPECT_EQ(m.vmarge, m.regelhoogte / 3) << points;
        EXPECT_EQ(m.hmarge, m.spatiebreedte / 3) << points;
        EXPECT_GT(m.hmarge, 0);
    }
}

TEST(QtEditMetrics, FontSizedInPixelsGetsTheNearestPointSize) {
    QFont f = formulaFont(10);
    f.setPixelSize(32);
    EXPECT_EQ(QtEditMetrics(f).pointSize(), 24);
}

// The layout is only right if the canvas draws what the metrics measured:
// the same widths at a point size, and the same bracket at a cell height.
TEST(QtEditMetrics, MeasuresAsTheCanvasDraws) {
    const QFont font = formulaFont(12);
    QtEditMetrics m(font);
    QImage image = offscreenBitmap(QSize(10, 10));
    QPainter painter(&image);
    Canvas canvas(painter);
    canvas.setFont({font.family(), 12, false, false, bgr::black, 0});

    for (int points : {8, 12, 30}) {
        canvas.setFontSize(points);
        for (const char* text : {"sin", "W", "x+1", "Financi\xEBle"}) {
            EXPECT_EQ(m.textWidth(text, points), canvas.textWidth(text)) << text << " " << points;
            EXPECT_EQ(m.textHeight(text, points), canvas.textHeight(text)) << points;
        }
    }
    for (int cell : {10, 19, 37, 80, 250}) {
        canvas.setFontCellHeight(cell);
        EXPECT_EQ(m.bracketWidth(cell), canvas.textWidth("(")) << cell;
        EXPECT_LE(canvas.textHeight("("), cell);
    }
    // Taller brackets are wider; a bracket of no height takes no room.
    EXPECT_GT(m.bracketWidth(200), m.bracketWidth(20));
    EXPECT_EQ(m.bracketWidth(0), 0);
}

} // namespace
} // namespace lumetra
