/*
 * Tests Canvas, a drawing layer over a QPainter, by drawing into bitmaps from offscreenBitmap and
 * reading back their pixels. Colours are passed as blue-green-red integers, and lines leave out
 * their end point. Rectangles and round figures stay inside their box, up to but not including the
 * right and bottom edges, with the pen drawn inward, and text is placed by the top of its cell.
 * The NotXor pen mode inverts, so a second drawing restores the picture, and it falls back to
 * normal drawing on a PDF device without raster operations. On high-density bitmaps sizes and
 * positions are in logical pixels, and Canvas hands the painter back with its pen, font, clip and
 * composition as they were.
 */
#include "platform/canvas.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QPolygon>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace lumetra {
namespace {

// isInk treats every non-white pixel as ink, so these tests rely on a fresh bitmap being all
// white, as the Clear-brush text test's count of zero shows.
constexpr QRgb WHITE = 0xFFFFFFFF;

bool isInk(const QImage& image, int x, int y) {
    return image.pixel(x, y) != WHITE;
}

// The smallest rectangle holding every non-white pixel, in device pixels.
QRect inkBox(const QImage& image) {
    // A null QRect united with a pixel gives that pixel, so the box starts empty and stays empty
    // when nothing is inked.
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (isInk(image, x, y)) box |= QRect(x, y, 1, 1);
    return box;
}

int inkCount(const QImage& image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += isInk(image, x, y);
    return n;
}

QImage render(const std::function<void(Canvas&)>& draw, QSize size = QSize(80, 50),
              qreal ratio = 1.0) {
    // size is in logical pixels and ratio scales the device pixels, so QSize(40, 25) at 2.0 gives
    // an 80 by 50 image.
    QImage image = offscreenBitmap(size, ratio);
    QPainter painter(&image);
    // Declared after the painter, the Canvas is destroyed before it.
    Canvas canvas(painter);
    draw(canvas);
    return image;
}

// ---- colours and lines -----------------------------------------------------

TEST(Canvas, PenColourIsReadAsBlueGreenRed) {
    QImage image = render([](Canvas& c) {
        // 0x0000FF read as blue-green-red is pure red, and 0xFF0000 is blue.
        c.setPenColor(0x0000FF);
        c.line(0, 5, 10, 5);
        c.setPenColor(0xFF0000);
        c.line(0, 7, 10, 7);
    });
    EXPECT_EQ(QColor(image.pixel(3, 5)), QColor(255, 0, 0));
    EXPECT_EQ(QColor(image.pixel(3, 7)), QColor(0, 0, 255));
}

TEST(Canvas, LinesStopJustBeforeTheirEndPoint) {
    const struct {
        const char* name;
        QPoint from, to;
        QRect ink;
    } cases[] = {
        {"to the right", {2, 5}, {10, 5}, QRect(QPoint(2, 5), QPoint(9, 5))},
        {"to the left", {10, 5}, {2, 5}, QRect(QPoint(3, 5), QPoint(10, 5))},
        {"down", {4, 2}, {4, 12}, QRect(QPoint(4, 2), QPoint(4, 11))},
        {"diagonal", {0, 0}, {6, 6}, QRect(QPoint(0, 0), QPoint(5, 5))},
    };
    // A line from (2,5) to (10,5) inks x 2..9, and one from (10,5) to (2,5) inks 3..10, so the
    // left-out point follows the direction; penPos ends on the given end point.
    for (const auto& c : cases) {
        QImage image = render([&](Canvas& canvas) {
            canvas.line(c.from.x(), c.from.y(), c.to.x(), c.to.y());
            EXPECT_EQ(canvas.penPos(), c.to) << c.name;
        });
        EXPECT_EQ(inkBox(image), c.ink) << c.name;
    }
}

TEST(Canvas, ChainedLinesDrawEveryCornerOnceEvenWhenInverting) {
    // Drawn twice, an inverting corner would come out white again. The path
    // turns back on itself in every direction.
    const std::vector<QPoint> path = {{2, 5}, {10, 5}, {10, 12}, {2, 12}, {2, 7}, {8, 9}};
    const std::vector<QPoint> corners = {{10, 5}, {10, 12}, {2, 12}, {2, 7}};
    // Both the moveTo/lineTo chain and polyline must give the same pixels.
    for (bool asPolyline : {false, true}) {
        QImage image = render([&](Canvas& c) {
            c.setPenMode(PenMode::NotXor);
            if (asPolyline) {
                c.polyline(path);
            } else {
                c.moveTo(path[0].x(), path[0].y());
                for (std::size_t i = 1; i < path.size(); ++i)
                    c.lineTo(path[i].x(), path[i].y());
            }
            EXPECT_EQ(c.penPos(), path.back());
        });
        for (QPoint p : corners)
            EXPECT_TRUE(isInk(image, p.x(), p.y())) << asPolyline << " " << p.x() << "," << p.y();
        EXPECT_FALSE(isInk(image, 8, 9)) << asPolyline;
        // Each segment leaves out its end point: 8, 7, 8 and 5 pixels along the sides and 6 for
        // the diagonal from (2,7) to (8,9). That makes 34 pixels, none drawn twice, and the final
        // point stays blank.
        EXPECT_EQ(inkCount(image), 8 + 7 + 8 + 5 + 6) << asPolyline;
    }
}

TEST(Canvas, PenWidthGrowsAroundTheLine) {
    for (int width : {0, 1, 3, 5}) {
        QImage image = render([&](Canvas& c) {
            c.setPenWidth(width);
            c.line(10, 20, 50, 20);
        });
        // Width 0 still draws one pixel, and a thick line is centred, so width 5 covers rows 20 -
        // 2 = 18 to 22.
        int thickness = std::max(width, 1);
        QRect ink = inkBox(image);
        EXPECT_EQ(ink.height(), thickness) << width;
        EXPECT_EQ(ink.top(), 20 - thickness / 2) << width;
    }
}

TEST(Canvas, PenStylesLeaveGaps) {
    auto inkOn = [](PenStyle style) {
        return inkCount(render([&](Canvas& c) {
            c.setPenStyle(style);
            c.line(0, 10, 80, 10);
        }));
    };
    int solid = inkOn(PenStyle::Solid);
    int dash = inkOn(PenStyle::Dash);
    int dot = inkOn(PenStyle::Dot);
    // A line from 0 to 80 with its end left out is exactly 80 pixels; dashes leave gaps, and dots
    // leave more.
    EXPECT_EQ(solid, 80);
    EXPECT_GT(dash, 0);
    EXPECT_LT(dash, solid);
    EXPECT_GT(dot, 0);
    EXPECT_LT(dot, dash);
}

TEST(Canvas, WidePolylineFollowsItsPoints) {
    const std::vector<QPoint> points = {{5, 5}, {30, 5}, {30, 20}};
    QImage image = render([&](Canvas& c) {
        c.setPenWidth(3);
        c.polyline(points);
        EXPECT_EQ(c.penPos(), QPoint(30, 20));
        // An empty point list must be accepted.
        c.polyline({});
    });
    // Width 3 around y = 5 reaches rows 4 and 6, and around x = 30 it reaches column 31; the point
    // (17,12) inside the bend stays white.
    EXPECT_TRUE(isInk(image, 17, 4));
    EXPECT_TRUE(isInk(image, 17, 6));
    EXPECT_TRUE(isInk(image, 31, 12));
    EXPECT_TRUE(isInk(image, 30, 5)); // the join is filled
    EXPECT_FALSE(isInk(image, 17, 12));
}

// ---- figures ---------------------------------------------------------------

TEST(Canvas, RectangleCoversUpToButNotIncludingRightAndBottom) {
    for (int width : {1, 2, 3}) {
        for (bool reversed : {false, true}) {
            QImage image = render([&](Canvas& c) {
                c.setPenWidth(width);
                c.setBrushStyle(BrushStyle::Clear);
                if (reversed)
                    c.rectangle(30, 25, 5, 5);
                else
                    c.rectangle(5, 5, 30, 25);
            });
            SCOPED_TRACE("width " + std::to_string(width) + (reversed ? " reversed" : ""));
            // (5,5)-(30,25) inks x 5..29 and y 5..24, whichever corner comes first. A frame of
            // width w covers columns 5 to 5 + w - 1 on the left and 29 - w + 1 to 29 on the right.
            EXPECT_EQ(inkBox(image), QRect(5, 5, 25, 20));
            // The pen stays inside the box: the frame is width pixels thick.
            EXPECT_TRUE(isInk(image, 5 + width - 1, 15));
            EXPECT_FALSE(isInk(image, 5 + width, 15));
            EXPECT_TRUE(isInk(image, 29 - width + 1, 15));
            EXPECT_FALSE(isInk(image, 29 - width, 15));
            EXPECT_TRUE(isInk(image, 17, 24 - width + 1));
            EXPECT_FALSE(isInk(image, 17, 24 - width));
        }
    }
}

TEST(Canvas, SolidBrushFillsClearBrushLeavesTheInside) {
    // A grey background shows whether the clear brush really leaves it.
    auto draw = [](BrushStyle style) {
        return render([&](Canvas& c) {
            // bgr::gray reads back as (128,128,128), the colour that a Clear brush must leave
            // inside each figure.
            c.setBrushColor(bgr::gray);
            c.fillRect(0, 0, 80, 50);
            c.setBrush({bgr::red, style});
            c.rectangle(5, 5, 30, 25);
            c.ellipse(40, 5, 70, 25);
            const QPoint triangle[] = {{10, 30}, {40, 30}, {25, 48}};
            c.polygon(triangle);
            c.roundRect(45, 30, 75, 48, 8, 8);
        });
    };
    const QPoint insides[] = {{17, 15}, {55, 15}, {25, 35}, {60, 39}};
    QImage solid = draw(BrushStyle::Solid);
    QImage clear = draw(BrushStyle::Clear);
    for (QPoint p : insides) {
        EXPECT_EQ(QColor(solid.pixel(p)), QColor(255, 0, 0)) << p.x() << "," << p.y();
        EXPECT_EQ(QColor(clear.pixel(p)), QColor(128, 128, 128)) << p.x() << "," << p.y();
    }
    // The outline is the pen's in both.
    for (const QImage* image : {&solid, &clear}) {
        // (5,15) and (40,15) lie on the left edges of the rectangle and the ellipse, which are
        // drawn with the default black pen.
        EXPECT_EQ(QColor(image->pixel(5, 15)), QColor(0, 0, 0));
        EXPECT_EQ(QColor(image->pixel(40, 15)), QColor(0, 0, 0));
    }
}

TEST(Canvas, RoundFiguresStayInsideTheirBox) {
    for (int width : {1, 3}) {
        QImage ellipse = render([&](Canvas& c) {
            c.setPenWidth(width);
            c.ellipse(10, 10, 50, 40);
        });
        // The ellipse's box runs from (10,10) to (49,39), and the corner (10,10) lies outside the
        // curve; the rounded rectangle inks the middle of its top edge but not the corner.
        EXPECT_EQ(inkBox(ellipse), QRect(10, 10, 40, 30)) << width;
        EXPECT_FALSE(isInk(ellipse, 10, 10)) << width;

        QImage rounded = render([&](Canvas& c) {
            c.setPenWidth(width);
            c.roundRect(10, 10, 50, 40, 12, 12);
        });
        EXPECT_EQ(inkBox(rounded), QRect(10, 10, 40, 30)) << width;
        EXPECT_FALSE(isInk(rounded, 10, 10)) << width;
        EXPECT_TRUE(isInk(rounded, 30, 10)) << width;
    }
}

TEST(Canvas, FillRectUsesTheBrushOnly) {
    QImage image = render([](Canvas& c) {
        c.setPenColor(bgr::blue);
        c.setPenWidth(3);
        c.setBrushColor(bgr::lime);
        c.fillRect(10, 10, 20, 15);
        c.setBrushStyle(BrushStyle::Clear);
        c.fillRect(30, 10, 40, 15);
    });
    EXPECT_EQ(inkBox(image), QRect(10, 10, 10, 5));
    // The pen of width 3 is ignored: exactly the 10 by 5 = 50 brush pixels are inked, and the
    // Clear-brush fill adds none.
    EXPECT_EQ(inkCount(image), 50);
    EXPECT_EQ(QColor(image.pixel(10, 10)), QColor(0, 255, 0));
}

TEST(Canvas, PixelSetsOnePixelWhateverThePenMode) {
    for (PenMode mode : {PenMode::Copy, PenMode::NotXor}) {
        QImage image = render([&](Canvas& c) {
            c.setPenMode(mode);
            c.pixel(7, 9, bgr::red);
        });
        // Only the one pixel is inked, and it reads red in both modes.
        EXPECT_EQ(inkCount(image), 1);
        EXPECT_EQ(QColor(image.pixel(7, 9)), QColor(255, 0, 0));
    }
}

// ---- inverting pens --------------------------------------------------------

void drawOverlay(Canvas& c) {
    c.setPenMode(PenMode::NotXor);
    c.setBrushStyle(BrushStyle::Clear);
    c.setPenStyle(PenStyle::Dot);
    c.rectangle(5, 5, 60, 40); // a rubber band
    c.setPenStyle(PenStyle::Solid);
    c.line(0, 20, 80, 20); // a trace cross
    c.line(30, 0, 30, 50);
    c.setBrush({bgr::black, BrushStyle::Solid});
    c.setPenWidth(2);
    c.rectangle(50, 30, 70, 45); // a filled marker
}

TEST(Canvas, NotXorInvertsAndASecondDrawingRestores) {
    QImage picture = render([](Canvas& c) {
        c.setBrushColor(bgr::red);
        c.fillRect(0, 0, 40, 25);
        c.setBrushColor(bgr::navy);
        c.fillRect(40, 25, 80, 50);
    });
    QImage image = picture.copy();
    {
        QPainter painter(&image);
        Canvas canvas(painter);
        ASSERT_TRUE(canvas.supportsNotXor());
        drawOverlay(canvas);
    }
    EXPECT_NE(image, picture);
    // A black pen inverts: white turns black, red turns aqua.
    EXPECT_EQ(QColor(image.pixel(70, 20)), QColor(0, 0, 0));
    EXPECT_EQ(QColor(image.pixel(10, 20)), QColor(0, 255, 255));
    // The marker's frame and inside are each inverted once.
    EXPECT_EQ(QColor(image.pixel(50, 38)), QColor(255, 255, 127));
    // Navy (0,0,128) inverted is (255,255,127), both on the frame at x = 50 and inside at x = 60.
    EXPECT_EQ(QColor(image.pixel(60, 38)), QColor(255, 255, 127));
    {
        QPainter painter(&image);
        Canvas canvas(painter);
        drawOverlay(canvas);
    }
    // A second identical pass inverts each pixel back, giving the original image.
    EXPECT_EQ(image, picture);
}

TEST(Canvas, NotXorFallsBackToCopyWithoutRasterOperations) {
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    QPdfWriter writer(&pdf);
    // The list is static so that the captureless lambda, which must convert to a QtMessageHandler
    // function pointer, can still reach it.
    static QStringList warnings;
    warnings.clear();
    QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& message) { warnings << message; });
    {
        QPainter painter(&writer);
        Canvas canvas(painter);
        EXPECT_FALSE(canvas.supportsNotXor());
        drawOverlay(canvas);
        // Without raster operations the painter stays in its normal SourceOver composition.
        EXPECT_EQ(painter.compositionMode(), QPainter::CompositionMode_SourceOver);
    }
    // The painter's scope has closed, which ends the PDF before its size is checked.
    qInstallMessageHandler(previous);
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join('\n').toStdString();
    EXPECT_GT(pdf.size(), 0);
}

// ---- text ------------------------------------------------------------------

TEST(Canvas, TextHangsBelowItsTopPoint) {
    // (10,10) is the top-left of the text cell: all ink lies below and to the right of it, and
    // above 10 plus the cell height.
    int height = 0;
    QImage image = render([&](Canvas& c) {
        c.setFontSize(12);
        c.setBrushStyle(BrushStyle::Clear);
        c.textOut(10, 10, "Hg");
        height = c.textHeight("Hg");
    });
    QRect ink = inkBox(image);
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_GE(ink.top(), 10);
    EXPECT_GE(ink.left(), 10);
    EXPECT_LT(ink.bottom(), 10 + height);
    // The tail of the g reaches well into the lower half of the cell.
    EXPECT_GT(ink.bottom(), 10 + height / 2);
}

TEST(Canvas, SolidBrushFillsTheTextCell) {
    for (BrushStyle style : {BrushStyle::Solid, BrushStyle::Clear}) {
        int width = 0, height = 0;
        QImage image = render([&](Canvas& c) {
            c.setBrush({bgr::yellow, style});
            // Two spaces draw no glyph, so the only ink a Solid brush can leave is the cell
            // background, exactly width by height pixels.
            c.textOut(10, 10, "  ");
            width = c.textWidth("  ");
            height = c.textHeight("  ");
        });
        ASSERT_GT(width, 0);
        if (style == BrushStyle::Solid) {
            EXPECT_EQ(inkBox(image), QRect(10, 10, width, height));
            EXPECT_EQ(inkCount(image), width * height);
            EXPECT_EQ(QColor(image.pixel(10, 10)), QColor(255, 255, 0));
        } else {
            EXPECT_EQ(inkCount(image), 0);
        }
    }
}

TEST(Canvas, TextTakesTheFontColour) {
    QImage image = render([](Canvas& c) {
        c.setFontSize(20);
        c.setFontColor(bgr::blue);
        c.textOut(5, 5, "HHH");
    });
    int blue = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            QColor p(image.pixel(x, y));
            if (p == QColor(0, 0, 255)) ++blue;
            // Antialiased edges mix blue with white, so no pixel may end up redder than blue.
            EXPECT_GE(p.blue(), p.red()) << x << "," << y;
        }
    EXPECT_GT(blue, 10);
}

TEST(Canvas, TextMeasuresGrowWithTextAndFont) {
    QImage image = offscreenBitmap(QSize(10, 10));
    QPainter painter(&image);
    Canvas c(painter);
    // Empty text is 0 wide, and each added character widens the text, including the two
    // Windows-1252 bytes at the end.
    EXPECT_EQ(c.textWidth(""), 0);
    const std::vector<std::string> growing = {"i", "ii", "iiW", "iiWW", "iiWW\xe9\xe9"};
    for (std::size_t i = 1; i < growing.size(); ++i)
        EXPECT_GT(c.textWidth(growing[i]), c.textWidth(growing[i - 1])) << growing[i];
    // Width of Windows-1252 bytes and of the same text as QString agree.
    EXPECT_EQ(c.textWidth("Financi\xeble"), c.textWidth(QStringLiteral("Financiële")));

    int regularWidth = c.textWidth("WWWW"), regularHeight = c.textHeight("H");
    // textHeight is the cell height of the font, not of the ink, so H and g agree.
    EXPECT_EQ(c.textHeight("H"), c.textHeight("g"));
    c.setFontBold(true);
    EXPECT_GT(c.textWidth("WWWW"), regularWidth);
    c.setFontBold(false);
    c.setFontSize(c.font().size * 2);
    // Doubling the point size must make text at least half again as high and as wide.
    EXPECT_GT(c.textHeight("H"), regularHeight * 3 / 2);
    EXPECT_GT(c.textWidth("WWWW"), regularWidth * 3 / 2);
}

TEST(Canvas, CellHeightInPixelsFitsTheBracketToItsContents) {
    QImage image = offscreenBitmap(QSize(10, 10));
    QPainter painter(&image);
    Canvas c(painter);
    int pointHeight = c.textHeight("H");
    for (int cell : {8, 13, 20, 37, 80, 150}) {
        // A cell height picks a font whose ( is at most that many pixels high and at most 2 less.
        c.setFontCellHeight(cell);
        EXPECT_LE(c.textHeight("("), cell);
        EXPECT_GE(c.textHeight("("), cell - 2) << cell;
    }
    // Setting a point size, even the current one, drops the cell height back to 0 and restores the
    // plain height.
    c.setFontSize(c.font().size);
    EXPECT_EQ(c.textHeight("H"), pointHeight);
    EXPECT_EQ(c.font().cellHeight, 0);

    QImage bracket = render([](Canvas& canvas) {
        canvas.setFontCellHeight(44);
        canvas.textOut(10, 2, "(");
    });
    QRect ink = inkBox(bracket);
    EXPECT_GE(ink.top(), 2);
    EXPECT_LT(ink.bottom(), 2 + 44);
    // The bracket drawn at cell height 44 stays within its cell and fills more than 30 rows of it.
    EXPECT_GT(ink.height(), 30);
}

TEST(Canvas, SymbolFontLettersAreDrawnAsGreek) {
    const struct {
        const char* letter;
        QString greek;
    } cases[] = {
        {"D", QStringLiteral("Δ")}, {"p", QStringLiteral("π")}, {"j", QStringLiteral("φ")}};
    for (const auto& c : cases) {
        int symbolWidth = 0, greekWidth = 0;
        QImage viaSymbol = render([&](Canvas& canvas) {
            canvas.setFontSize(16);
            canvas.setFontName("Symbol");
            canvas.textOut(10, 10, c.letter);
            symbolWidth = canvas.textWidth(c.letter);
        });
        QImage direct = render([&](Canvas& canvas) {
            canvas.setFontSize(16);
            canvas.textOut(10, 10, c.greek);
            greekWidth = canvas.textWidth(c.greek);
        });
        QImage latin = render([&](Canvas& canvas) {
            canvas.setFontSize(16);
            canvas.textOut(10, 10, c.letter);
        });
        EXPECT_GT(inkCount(viaSymbol), 10) << c.letter;
        // With the font name Symbol, D, p and j come out as Δ, π and φ: pixel for pixel the same
        // as drawing the Greek letter, with the same measured width, and unlike the Latin letter.
        EXPECT_EQ(viaSymbol, direct) << c.letter;
        EXPECT_NE(viaSymbol, latin) << c.letter;
        EXPECT_EQ(symbolWidth, greekWidth) << c.letter;
    }
}

TEST(Canvas, TurnedTextReadsUpwardsFromItsStart) {
    int width = 0, height = 0;
    QImage image = render(
        [&](Canvas& c) {
            c.setBrushStyle(BrushStyle::Clear);
            // Turned text starts at (20,70) and runs upward. Its ink lies right of x = 20 within
            // one cell height and above y = 70 within one text width, and it is more than twice as
            // tall as wide.
            c.textOutTurned(20, 70, "Hoogte");
            width = c.textWidth("Hoogte");
            height = c.textHeight("Hoogte");
        },
        QSize(50, 80));
    QRect ink = inkBox(image);
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_GE(ink.left(), 20);
    EXPECT_LT(ink.right(), 20 + height);
    EXPECT_LT(ink.bottom(), 70);
    EXPECT_GE(ink.top(), 70 - width);
    EXPECT_GT(ink.height(), 2 * ink.width());
    // The first letter, H, stands at the bottom: its two stems are
    // horizontal bars there, so the bottom rows are long runs of ink.
    int run = 0;
    for (int x = ink.left(); x <= ink.right(); ++x)
        run += isInk(image, x, ink.bottom());
    EXPECT_GT(run, ink.width() / 2);
}

// ---- clipping and the painter ----------------------------------------------

TEST(Canvas, ClippingKeepsEverythingOutsideUntouched) {
    QImage image = render([](Canvas& c) {
        // The clip rectangle runs from (10,10) to (19,19), and the fill, line and text are cut to
        // it; only the line drawn after clearClip reaches row 30 outside it.
        c.setClipRect(10, 10, 20, 20);
        c.setBrushColor(bgr::red);
        c.fillRect(0, 0, 80, 50);
        c.setPenColor(bgr::blue);
        c.line(0, 15, 80, 15);
        c.textOut(0, 0, "WWWWWWWW");
        c.clearClip();
        c.line(0, 30, 80, 30);
    });
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 80; ++x) {
            bool inClip = x >= 10 && x < 20 && y >= 10 && y < 20;
            if (!inClip && y != 30) {
                EXPECT_FALSE(isInk(image, x, y)) << x << "," << y;
            }
        }
    EXPECT_EQ(QColor(image.pixel(12, 15)), QColor(0, 0, 255));
    // (19,19) is still red, which shows that the clip's right column and bottom row lie inside it.
    EXPECT_EQ(QColor(image.pixel(19, 19)), QColor(255, 0, 0));
    EXPECT_TRUE(isInk(image, 0, 30));
    EXPECT_TRUE(isInk(image, 79, 30));
}

TEST(Canvas, LeavesThePainterAsItFoundIt) {
    QImage image = offscreenBitmap(QSize(20, 20));
    QPainter painter(&image);
    painter.setPen(QPen(Qt::green, 4));
    QFont font = painter.font();
    {
        Canvas c(painter);
        // The canvas changes pen mode, clip and font and draws; once its scope ends, the painter's
        // own pen, font, clip and composition must be back.
        c.setPenMode(PenMode::NotXor);
        c.setClipRect(0, 0, 5, 5);
        c.setFontCellHeight(30);
        c.line(0, 0, 10, 10);
        c.textOut(0, 0, "x");
    }
    EXPECT_EQ(painter.pen(), QPen(Qt::green, 4));
    EXPECT_EQ(painter.font(), font);
    EXPECT_FALSE(painter.hasClipping());
    EXPECT_EQ(painter.compositionMode(), QPainter::CompositionMode_SourceOver);
}

// ---- high-density devices --------------------------------------------------

TEST(Canvas, HighDensityDrawsAndMeasuresInLogicalPixels) {
    int widths[2] = {}, heights[2] = {};
    QImage images[2];
    const qreal ratios[2] = {1.0, 2.0};
    for (int i = 0; i < 2; ++i) {
        images[i] = render(
            [&](Canvas& c) {
                c.line(2, 2, 8, 2);
                c.pixel(3, 6, bgr::black);
                widths[i] = c.textWidth("Grafieken");
                heights[i] = c.textHeight("Grafieken");
            },
            QSize(40, 25), ratios[i]);
    }
    // At ratio 2 the text measures are unchanged, as they are in logical pixels.
    EXPECT_EQ(widths[0], widths[1]);
    EXPECT_EQ(heights[0], heights[1]);
    const QImage& dense = images[1];
    EXPECT_EQ(dense.size(), QSize(80, 50));
    // The line lies on logical row 2, device rows 4 and 5, not across the
    // border of two logical rows.
    QRect line = inkBox(dense.copy(0, 0, 80, 10));
    EXPECT_EQ(line.top(), 4);
    EXPECT_EQ(line.bottom(), 5);
    // Logical x 2 to 7 is device 4 to 15; the checks leave some room at the ends.
    EXPECT_GE(line.left(), 4);
    EXPECT_LE(line.right(), 16);
    EXPECT_GE(line.width(), 11);
    // The pixel covers one logical pixel: 2 by 2 device pixels.
    EXPECT_EQ(inkBox(dense.copy(0, 10, 80, 40)), QRect(6, 2, 2, 2));
    // Frames and fills meet on logical pixel borders.
    QImage frame = render(
        [](Canvas& c) {
            c.setBrushColor(bgr::red);
            c.rectangle(2, 2, 10, 8);
        },
        QSize(20, 20), 2.0);
    // rectangle(2,2,10,8) covers logical 2..9 by 2..7, which is device 4..19 by 4..15. The
    // one-logical-pixel pen fills device columns 4 and 5, so column 6 is already the red fill.
    EXPECT_EQ(inkBox(frame), QRect(4, 4, 16, 12));
    EXPECT_EQ(QColor(frame.pixel(5, 10)), QColor(0, 0, 0));
    EXPECT_EQ(QColor(frame.pixel(6, 10)), QColor(255, 0, 0));
}

TEST(Canvas, OffscreenBitmapIsOpaqueAndFilled) {
    QImage image = offscreenBitmap(QSize(30, 20), 1.5, bgr::navy);
    // 30 by 20 logical pixels at 1.5 is 45 by 30 device pixels, opaque and filled with navy
    // (0,0,128) to the last pixel.
    EXPECT_EQ(image.size(), QSize(45, 30));
    EXPECT_DOUBLE_EQ(image.devicePixelRatio(), 1.5);
    EXPECT_FALSE(image.hasAlphaChannel());
    EXPECT_EQ(QColor(image.pixel(44, 29)), QColor(0, 0, 128));
}

} // namespace
} // namespace lumetra
