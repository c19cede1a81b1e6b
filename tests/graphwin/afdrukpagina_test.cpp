#include "graphwin/afdrukpagina.h"

#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QPainter>

#include "platform/canvas.h"
#include "platform/colors.h"

namespace lumetra {
namespace {

constexpr double EPS = 1e-9;

// A picture three times as wide as high: red left half, blue right half.
QImage breedbeeld() {
    QImage b(90, 30, QImage::Format_RGB32);
    b.fill(Qt::red);
    QPainter p(&b);
    p.fillRect(45, 0, 45, 30, Qt::blue);
    return b;
}

TEST(Afdrukpagina, PixelsPerCentimetreAreWholeAndUseTheTrueInch) {
    const std::pair<int, int> cases[] = {{1200, 472}, {600, 236}, {300, 118}, {96, 37}, {0, 1}};
    for (auto [dpi, verwacht] : cases)
        EXPECT_EQ(pixelspercm(dpi), verwacht) << dpi;
}

TEST(Afdrukpagina, PlacementKeepsTheProportionAndStaysOnThePage) {
    const QSizeF a4(21, 29.7);
    const QSizeF marge(0.5, 0.5);
    struct Case {
        const char* wat;
        Afdrukplaatsing in;
        double verhouding;
        QSizeF percm;
        Afdrukplaatsing uit;
    };
    const Case cases[] = {
        {"the default for a 3:1 picture", {}, 3, {472, 472}, {3, 3, 15, 5, 1}},
        {"a square picture", {}, 1, {118, 118}, {3, 3, 15, 15, 1}},
        {"the scale factor stretches the proportion",
         {3, 3, 15, 15, 2},
         1,
         {10, 10},
         {3, 3, 15, 7.5, 2}},
        {"wider than the free width", {3, 3, 40, 1, 1}, 4, {10, 10}, {0.5, 3, 20, 5, 1}},
        {"taller than the free height: both shrink",
         {3, 3, 15, 15, 1},
         0.25,
         {10, 10},
         {3, 0.5, 28.7 / 4, 28.7, 1}},
        {"beyond the right edge it stops at the edge",
         {10, 3, 15, 0, 1},
         3,
         {10, 10},
         {21 - 0.5 - 15, 3, 15, 5, 1}},
        {"beyond the bottom it stops at the bottom",
         {3, 40, 15, 0, 1},
         3,
         {10, 10},
         {3, 29.7 - 0.5 - 5, 15, 5, 1}},
        {"never left of or above the margin",
         {-4, -2, 15, 0, 1},
         3,
         {10, 10},
         {0.5, 0.5, 15, 5, 1}},
        // Pixels of another size each way: the proportion holds in pixels.
        {"wide pixels", {}, 3, {100, 50}, {3, 3, 15, 10, 1}},
        {"a zero width grows to the smallest", {3, 3, 0, 0, 1}, 1, {10, 10}, {3, 3, 0.5, 0.5, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wat);
        Afdrukplaatsing p = c.in;
        pasplaatsingaan(p, a4, marge, c.percm, c.verhouding);
        EXPECT_NEAR(p.links, c.uit.links, EPS);
        EXPECT_NEAR(p.boven, c.uit.boven, EPS);
        EXPECT_NEAR(p.breedte, c.uit.breedte, EPS);
        EXPECT_NEAR(p.hoogte, c.uit.hoogte, EPS);
        EXPECT_EQ(p.schaal, c.uit.schaal);
    }
}

TEST(Afdrukpagina, PreviewFitsThePageAtTheTopInTheMiddle) {
    struct Case {
        QSizeF vlak, pagina;
        QRectF verwacht;
    };
    const Case cases[] = {
        // Height limits: 510 high, 510 · 21/29.7 wide, centred in 420.
        {{420, 520}, {2100, 2970}, {(420 - 510 * 21 / 29.7) / 2, 5, 510 * 21 / 29.7, 510}},
        // Width limits for a landscape page: 400 wide.
        {{420, 520}, {2970, 2100}, {10, 5, 400, 400 * 21 / 29.7}},
        {{15, 520}, {2100, 2970}, {}},
    };
    for (const Case& c : cases) {
        const QRectF r = voorbeeldpagina(c.vlak, c.pagina);
        EXPECT_NEAR(r.left(), c.verwacht.left(), 1e-6);
        EXPECT_NEAR(r.top(), c.verwacht.top(), 1e-6);
        EXPECT_NEAR(r.width(), c.verwacht.width(), 1e-6);
        EXPECT_NEAR(r.height(), c.verwacht.height(), 1e-6);
    }
}

// A page of 21 by 29.7 cm drawn at 10 pixels per centimetre.
class Paginabeeld : public ::testing::Test {
  protected:
    QImage teken(const Afdrukplaatsing& p, const QString& naam, QRect bron = {}) {
        QImage pagina(210, 297, QImage::Format_RGB32);
        pagina.fill(Qt::white);
        QPainter painter(&pagina);
        getekend = tekenpagina(painter, QRectF(0, 0, 210, 297), QSizeF(10, 10), beeld,
                               bron.isNull() ? beeld.rect() : bron, p, naam);
        return pagina;
    }
    QImage beeld = breedbeeld();
    QRectF getekend;
};

TEST_F(Paginabeeld, PictureIsStretchedIntoThePlacedRectangle) {
    const QImage p = teken({3, 3, 15, 5, 1}, {});
    EXPECT_EQ(getekend, QRectF(30, 30, 150, 50));
    struct Punt {
        int x, y;
        QRgb kleur;
    };
    const Punt punten[] = {
        {31, 31, qRgb(255, 0, 0)},      {100, 78, qRgb(255, 0, 0)},
        {110, 31, qRgb(0, 0, 255)},     {178, 78, qRgb(0, 0, 255)},
        {28, 50, qRgb(255, 255, 255)},  {182, 50, qRgb(255, 255, 255)},
        {100, 28, qRgb(255, 255, 255)}, {100, 82, qRgb(255, 255, 255)},
    };
    for (const Punt& q : punten)
        EXPECT_EQ(p.pixel(q.x, q.y), q.kleur) << q.x << ',' << q.y;
    // Nothing written above the picture without a name.
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 210; ++x)
            ASSERT_EQ(p.pixel(x, y), qRgb(255, 255, 255)) << x << ',' << y;
}

TEST_F(Paginabeeld, OnlyThePrintedRectangleIsDrawn) {
    // The right half alone: all blue.
    const QImage p = teken({3, 3, 15, 5, 1}, {}, QRect(45, 0, 45, 30));
    EXPECT_EQ(p.pixel(31, 31), qRgb(0, 0, 255));
    EXPECT_EQ(p.pixel(178, 78), qRgb(0, 0, 255));
}

// A picture of 1000 by 400 pixels with a one-pixel line across it, placed
// 15 cm wide on a page of 10 pixels per centimetre (a preview): the bitmap
// shrunk to 150 pixels breaks the line into pieces, the vector drawing keeps
// it whole. `bron` selects the right half, which the drawing must follow too.
TEST(Afdrukpagina, TheVectorDrawingKeepsThinLinesWhole) {
    // Drawn through the canvas, as the graphs are.
    auto lijn = [](QPainter& p, QSize maat) {
        Canvas c(p);
        c.setPenColor(bgr::black);
        c.setPenWidth(1);
        c.line(0, maat.height() / 2, maat.width(), maat.height() / 2 + 3);
        p.fillRect(QRect(maat.width() - 100, 0, 100, 100), Qt::red);
    };
    QImage beeld(1000, 400, QImage::Format_RGB32);
    beeld.fill(Qt::white);
    {
        QPainter p(&beeld);
        lijn(p, beeld.size());
    }
    auto donkerekolommen = [](const QImage& pagina, QRectF doel) {
        int n = 0;
        for (int x = int(doel.left()) + 1; x < int(doel.right()) - 1; ++x) {
            bool donker = false;
            for (int y = int(doel.top()); y < int(doel.bottom()); ++y)
                donker = donker || qGray(pagina.pixel(x, y)) < 200;
            n += donker;
        }
        return n;
    };
    for (const QRect bron : {beeld.rect(), QRect(500, 0, 500, 400)}) {
        const Afdrukplaatsing plaats{3, 3, 15, 15 * bron.height() / double(bron.width()), 1};
        QImage metbitmap(210, 297, QImage::Format_RGB32), metvector = metbitmap;
        metbitmap.fill(Qt::white);
        metvector.fill(Qt::white);
        QRectF doel;
        {
            QPainter p(&metbitmap);
            doel = tekenpagina(p, QRectF(0, 0, 210, 297), QSizeF(10, 10), beeld, bron, plaats, {});
        }
        {
            QPainter p(&metvector);
            EXPECT_EQ(tekenpagina(p, QRectF(0, 0, 210, 297), QSizeF(10, 10), beeld, bron, plaats,
                                  {}, Vectorbeeld{beeld.size(), lijn}),
                      doel);
        }
        const int breedte = int(doel.width()) - 2;
        EXPECT_LT(donkerekolommen(metbitmap, doel), breedte);
        EXPECT_EQ(donkerekolommen(metvector, doel), breedte);
        // The red corner of the picture lands where the bitmap puts it, and
        // nothing is drawn outside the placed rectangle.
        const QPoint hoek(int(doel.right()) - 3, int(doel.top()) + 3);
        EXPECT_EQ(metvector.pixel(hoek), qRgb(255, 0, 0));
        EXPECT_EQ(metbitmap.pixel(hoek), qRgb(255, 0, 0));
        for (int x = 0; x < 210; ++x)
            ASSERT_EQ(metvector.pixel(x, int(doel.top()) - 2), qRgb(255, 255, 255)) << x;
    }
}

TEST_F(Paginabeeld, TheNameStandsCentredAboveAndPushesThePictureDown) {
    QImage leeg(1, 1, QImage::Format_RGB32);
    const double regel = naamregel(10, &leeg);
    ASSERT_GT(regel, 2);

    const QImage p = teken({3, 0, 15, 5, 1}, QStringLiteral("Marieke"));
    EXPECT_NEAR(getekend.top(), 2 * regel, 1e-9);
    EXPECT_EQ(p.pixel(100, static_cast<int>(2 * regel) + 2), qRgb(255, 0, 0));
    // The ink of the name lies between one and two text heights from the
    // top, in the middle of the page.
    int links = 210, rechts = -1, boven = 297, onder = -1;
    for (int y = 0; y < static_cast<int>(2 * regel); ++y)
        for (int x = 0; x < 210; ++x)
            if (p.pixel(x, y) != qRgb(255, 255, 255)) {
                links = std::min(links, x);
                rechts = std::max(rechts, x);
                boven = std::min(boven, y);
                onder = std::max(onder, y);
            }
    ASSERT_GE(rechts, 0) << "no name drawn";
    EXPECT_GE(boven, static_cast<int>(regel) - 1);
    EXPECT_LE(onder, static_cast<int>(2 * regel));
    EXPECT_NEAR((links + rechts) / 2.0, 105, 2);

    // A picture lower down stays where it was placed.
    teken({3, 6, 15, 5, 1}, QStringLiteral("Marieke"));
    EXPECT_EQ(getekend.top(), 60);
}

} // namespace
} // namespace lumetra
