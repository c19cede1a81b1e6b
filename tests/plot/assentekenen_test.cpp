// Coordinate systems drawn offscreen and read back pixel by pixel: where the
// axes stand, the three grid kinds, labels, names, pi ticks, logarithmic
// grids, the preview and the free-standing axis.
#include "plot/assentekenen.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/numbertext.h"

namespace lumetra {
namespace {

bool isZwart(const QImage& im, int x, int y) {
    return (im.pixel(x, y) & 0xFFFFFF) == 0;
}
bool isDonker(const QImage& im, int x, int y) {
    return qGray(im.pixel(x, y)) < 110;
}
bool isWit(const QImage& im, int x, int y) {
    return (im.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF;
}
bool isKleur(const QImage& im, int x, int y, BgrColor c) {
    return QColor(im.pixel(x, y)) == toQColor(c);
}
bool isPaarsachtig(const QImage& im, int x, int y) {
    QColor c(im.pixel(x, y));
    return c.red() > c.green() + 40 && c.blue() > c.green() + 40;
}

template <class Pred> int tel(const QImage& im, QRect gebied, Pred pred) {
    gebied &= im.rect();
    int n = 0;
    for (int y = gebied.top(); y <= gebied.bottom(); ++y)
        for (int x = gebied.left(); x <= gebied.right(); ++x)
            n += pred(im, x, y) ? 1 : 0;
    return n;
}

struct Plaatje {
    QImage beeld;
    Assenstelsel stelsel;
    long tekenopdrachten = 0; // what drawing it took
};

Plaatje teken(t_assen& a, Venster v, int W = 640, int H = 480) {
    Plaatje p;
    p.beeld = offscreenBitmap(QSize(W, H));
    QPainter painter(&p.beeld);
    Canvas c(painter);
    p.stelsel = tekenassen(a, c, W, H, v);
    p.tekenopdrachten = c.drawCalls();
    return p;
}

class AssenTekenen : public ::testing::Test {
  protected:
    void SetUp() override {
        zetDecimaalteken('.');
        zetLettergroottedelta(0);
    }
};

TEST_F(AssenTekenen, AxesCrossAtZeroWithSilverGridLinesAtTheTicks) {
    t_assen a;
    Plaatje p = teken(a, {-5, 5, -10, 10});
    const schermafbeelding& m = p.stelsel.afbeelding;
    EXPECT_FALSE(p.stelsel.ylabelslinks);
    EXPECT_FALSE(p.stelsel.xlabelsonder);
    EXPECT_EQ(m.linkermarge, 0);
    EXPECT_EQ(m.ondermarge, 0);
    for (int y = 0; y < 480; ++y)
        EXPECT_TRUE(isZwart(p.beeld, 320, y)) << "row " << y;
    for (int x = 0; x < 640; ++x)
        EXPECT_TRUE(isZwart(p.beeld, x, 240)) << "column " << x;

    // x = 1 at column 384, y = 2 at row 192: grid lines, but not between.
    EXPECT_TRUE(isKleur(p.beeld, 384, 100, bgr::silver));
    EXPECT_TRUE(isKleur(p.beeld, 384, 400, bgr::silver));
    EXPECT_TRUE(isKleur(p.beeld, 500, 192, bgr::silver));
    EXPECT_TRUE(isWit(p.beeld, 352, 100));
    EXPECT_TRUE(isWit(p.beeld, 500, 204));
    // The tick lists hold the pixels they were drawn at.
    ASSERT_EQ(a.xstrepen.size(), 10u);
    EXPECT_EQ(a.xstrepen[6].pixel, 384);
    EXPECT_EQ(a.ystrepen[5].pixel, 192);
}

TEST_F(AssenTekenen, TickMarksAndLabelsBesideTheAxes) {
    t_assen a;
    Plaatje p = teken(a, {-5, 5, -10, 10});
    // A mark of 5 pixels above the axis at x = 1, and right of it at y = 2.
    for (int y = 236; y < 240; ++y)
        EXPECT_TRUE(isZwart(p.beeld, 384, y));
    for (int x = 321; x < 325; ++x)
        EXPECT_TRUE(isZwart(p.beeld, x, 192));
    // Labels under the horizontal axis at every tick but 0 (the vertical
    // axis passes there) and -5, which the left edge would cut.
    for (const tstreep& s : a.xstrepen) {
        const int links = tel(p.beeld, QRect(s.pixel - 12, 242, 12, 20), isDonker);
        const int rechts = tel(p.beeld, QRect(s.pixel + 1, 242, 12, 20), isDonker);
        const bool verwacht = s.waarde != 0 && s.waarde != -5;
        EXPECT_EQ(links + rechts > 5, verwacht) << static_cast<double>(s.waarde);
        EXPECT_EQ(s.labelzichtbaar, s.waarde != -5);
    }
    for (const tstreep& s : a.ystrepen) {
        if (s.waarde == 0) continue;
        EXPECT_GT(tel(p.beeld, QRect(280, s.pixel - 6, 38, 13), isDonker), 5)
            << static_cast<double>(s.waarde);
    }
}

TEST_F(AssenTekenen, GridKinds) {
    struct Geval {
        const char* naam;
        std::int32_t soort;
        bool tekenraster;
        bool lijnen, stippen;
    };
    const Geval gevallen[] = {
        {"lines", RASTER_LIJNEN, true, true, false},
        {"dots", RASTER_STIPPEN, true, false, true},
        {"none", RASTER_GEEN, true, false, false},
        {"switched off for one redraw", RASTER_LIJNEN, false, false, false},
        {"unknown kind", 5, true, false, false},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        t_assen a;
        a.rastersoort = g.soort;
        a.tekenraster = g.tekenraster;
        Plaatje p = teken(a, {-5, 5, -10, 10});
        // The upper right quarter, away from axes and labels.
        const QRect vlak(330, 0, 310, 225);
        const int zilver = tel(p.beeld, vlak, [](const QImage& im, int x, int y) {
            return isKleur(im, x, y, bgr::silver);
        });
        const int zwart = tel(p.beeld, vlak, isZwart);
        EXPECT_EQ(zilver > 1000, g.lijnen);
        EXPECT_EQ(zwart > 50, g.stippen);
        if (g.stippen) {
            // Dots, not lines: each tick column holds dots with gaps.
            const int kolom = tel(p.beeld, QRect(384, 0, 1, 230), isZwart);
            EXPECT_GT(kolom, 8);
            EXPECT_LT(kolom, 60);
            // And the dots line up with the tick rows.
            EXPECT_TRUE(isZwart(p.beeld, 384, 192));
            EXPECT_TRUE(isZwart(p.beeld, 448, 144));
        }
    }
}

TEST_F(AssenTekenen, LabelStripsWhenZeroIsOutOfView) {
    t_assen a;
    Plaatje p = teken(a, {1, 10, 2, 12});
    const schermafbeelding& m = p.stelsel.afbeelding;
    ASSERT_TRUE(p.stelsel.ylabelslinks);
    ASSERT_TRUE(p.stelsel.xlabelsonder);
    ASSERT_GT(m.linkermarge, 10);
    ASSERT_GT(m.ondermarge, 10);
    const int onder = 480 - m.ondermarge;
    for (int y = 0; y < onder - 100; ++y)
        EXPECT_TRUE(isZwart(p.beeld, m.linkermarge, y));
    for (int x = m.linkermarge; x < 640; ++x)
        EXPECT_TRUE(isZwart(p.beeld, x, onder));
    // The labels stand in the strips, and nothing is drawn left of them.
    EXPECT_GT(tel(p.beeld, QRect(0, 0, m.linkermarge - 1, onder), isDonker), 20);
    EXPECT_GT(tel(p.beeld, QRect(m.linkermarge + 2, onder + 2, 640, m.ondermarge), isDonker), 20);
    // y = 0 is far below: the vertical axis leaves its column for a break
    // near its foot.
    const int gat = tel(p.beeld, QRect(m.linkermarge, onder - 60, 1, 60),
                        [](const QImage& im, int x, int y) { return !isZwart(im, x, y); });
    EXPECT_GT(gat, 3);
    // The grid stays in the plot area.
    EXPECT_EQ(tel(p.beeld, QRect(m.linkermarge + 1, onder + 1, 640, m.ondermarge),
                  [](const QImage& im, int x, int y) { return isKleur(im, x, y, bgr::silver); }),
              0);
}

TEST_F(AssenTekenen, ASingleZeroAtTheCorner) {
    t_assen a;
    Plaatje p = teken(a, {0, 10, 0, 10});
    const schermafbeelding& m = p.stelsel.afbeelding;
    ASSERT_TRUE(p.stelsel.ylabelslinks);
    ASSERT_TRUE(p.stelsel.xlabelsonder);
    const int onder = 480 - m.ondermarge;
    // Ink left of the corner; none under the corner tick of the x axis.
    EXPECT_GT(tel(p.beeld, QRect(m.linkermarge - 14, onder - 9, 12, 18), isDonker), 4);
    EXPECT_LE(tel(p.beeld, QRect(m.linkermarge - 3, onder + 3, 7, 14), isDonker), 1);
}

TEST_F(AssenTekenen, ZeroLabelWhereTheOtherAxisStandsInItsStrip) {
    // x from -0.1: the vertical axis moves to the left strip, the horizontal
    // one crosses at y = 0, whose label is then written.
    t_assen a;
    Plaatje p = teken(a, {-0.1L, 10, -10, 10});
    ASSERT_TRUE(p.stelsel.ylabelslinks);
    ASSERT_FALSE(p.stelsel.xlabelsonder);
    bool nul = false;
    for (const tstreep& s : a.ystrepen)
        if (s.waarde == 0) nul = s.label == " 0";
    EXPECT_TRUE(nul);
    // The line x = 0 stands right of the strip with the vertical tick marks.
    const schermafbeelding& m = p.stelsel.afbeelding;
    const int kolom = schermcoord(m.kolom(0));
    EXPECT_GT(kolom, m.linkermarge);
    EXPECT_TRUE(isZwart(p.beeld, kolom, 100));
    EXPECT_TRUE(isZwart(p.beeld, kolom + 3, a.ystrepen[0].pixel));
}

TEST_F(AssenTekenen, VisibleLabelsNeverTouch) {
    const Venster vensters[] = {
        {-5, 5, -10, 10},      {-1234567, 7654321, -1e-7L, 3e-7L}, {0.001L, 0.002L, -3, 3},
        {-1e12L, 1e12L, 0, 1}, {1, 1e6L, 1, 1e6L, true, true},     {-50, 50, -50, 50},
    };
    for (int W : {200, 640}) {
        for (const Venster& v : vensters) {
            t_assen a;
            Plaatje p = teken(a, v, W, W * 3 / 4);
            const tstreep* vorige = nullptr;
            for (const tstreep& s : a.xstrepen) {
                if (!s.labelzichtbaar || s.label.empty()) continue;
                if (vorige) {
                    EXPECT_GE(s.labelvan - 5, vorige->labeltot) << s.label;
                }
                vorige = &s;
            }
            vorige = nullptr;
            for (const tstreep& s : a.ystrepen) {
                if (!s.labelzichtbaar || s.label.empty()) continue;
                if (vorige) {
                    EXPECT_LE(s.labeltot + 5, vorige->labelvan) << s.label;
                }
                vorige = &s;
            }
        }
    }
}

TEST_F(AssenTekenen, LogarithmicGridIsGray) {
    for (std::int32_t soort : {RASTER_LIJNEN, RASTER_STIPPEN}) {
        t_assen a;
        a.rastersoort = soort;
        Plaatje p = teken(a, {0.01L, 1000, -10, 10, true, false});
        ASSERT_EQ(a.xstrepen.size(), 44u);
        const schermafbeelding& m = p.stelsel.afbeelding;
        // The tick at 20 stands where ln 20 maps.
        const tstreep& twintig = a.xstrepen[27];
        ASSERT_NEAR(static_cast<double>(twintig.waarde), 20, 1e-12);
        EXPECT_EQ(twintig.pixel, schermcoord(m.kolom(std::log(20.0L))));
        const int grijs =
            tel(p.beeld, QRect(twintig.pixel, 0, 1, 200),
                [](const QImage& im, int x, int y) { return isKleur(im, x, y, bgr::gray); });
        if (soort == RASTER_LIJNEN)
            EXPECT_EQ(grijs, 200);
        else
            EXPECT_TRUE(grijs > 30 && grijs < 170) << grijs;
        // No silver lines of the linear grid.
        EXPECT_EQ(
            tel(p.beeld, QRect(400, 0, 240, 200),
                [](const QImage& im, int x, int y) { return isKleur(im, x, y, bgr::silver); }),
            0);
    }
}

TEST_F(AssenTekenen, PiTicksArePurpleAndCanReplaceTheNumbers) {
    struct Geval {
        std::int32_t pilabels;
        bool getallen;
    };
    for (Geval g : {Geval{0, true}, Geval{1, true}, Geval{2, false}}) {
        SCOPED_TRACE(g.pilabels);
        t_assen a;
        a.xpimodus = 2;
        a.xpilabels = g.pilabels;
        Plaatje p = teken(a, {-7, 7, -10, 10});
        const int merktekens = tel(p.beeld, QRect(0, 234, 640, 6), isPaarsachtig);
        const int labels = tel(p.beeld, QRect(0, 241, 640, 25), isPaarsachtig);
        bool getal = false;
        for (const tstreep& s : a.xstrepen)
            getal = getal || s.label == "1";
        EXPECT_EQ(getal, g.getallen);
        if (g.pilabels == 2) {
            // The π labels took the place of the numbers, in black.
            ASSERT_EQ(a.xstrepen.size(), 4u);
            EXPECT_EQ(a.xstrepen[2].label, "p");
            EXPECT_EQ(merktekens + labels, 0);
            EXPECT_GT(tel(p.beeld, QRect(0, 241, 640, 25), isDonker), 20);
        } else {
            // Every π tick gets a purple mark, visible ones a purple label;
            // with number labels winning, the π labels all give way here.
            ASSERT_EQ(a.xpistrepen.size(), 4u);
            EXPECT_EQ(merktekens, 4 * 4);
            bool zichtbaar = false;
            for (const tstreep& s : a.xpistrepen)
                zichtbaar = zichtbaar || s.labelzichtbaar;
            EXPECT_EQ(zichtbaar, g.pilabels == 0);
            EXPECT_EQ(labels > 10, zichtbaar);
        }
    }
    // pilabels 0: a number label under a π label is hidden; 1: the reverse.
    t_assen a;
    a.xpimodus = 2;
    teken(a, {-7, 7, -10, 10});
    for (const tstreep& s : a.xstrepen)
        if (std::fabs(s.waarde - 3) < 1e-9) {
            EXPECT_FALSE(s.labelzichtbaar);
        }
    a.xpilabels = 1;
    teken(a, {-7, 7, -10, 10});
    for (const tstreep& s : a.xpistrepen)
        if (s.label == "p") {
            EXPECT_FALSE(s.labelzichtbaar);
        }
}

TEST_F(AssenTekenen, NamesAndUnits) {
    t_assen a;
    a.xnaam = "t";
    a.xeenheid = "seconden";
    a.ynaam = "h";
    Plaatje p = teken(a, {-5, 5, -10, 10});
    // Horizontal name and unit at the right end, on the label row.
    EXPECT_GT(tel(p.beeld, QRect(540, 242, 100, 20), isDonker), 30);
    // A one-letter vertical name without unit stands upright left of the
    // axis near the top.
    EXPECT_GT(tel(p.beeld, QRect(290, 0, 30, 22), isDonker), 5);

    // With a unit the vertical name is turned: a tall narrow block of ink
    // left of the axis, above the topmost label or beside it.
    t_assen b;
    b.ynaam = "hoogte";
    b.yeenheid = "meter";
    Plaatje q = teken(b, {-5, 5, -10, 10});
    QRect doos;
    for (int y = 0; y < 120; ++y)
        for (int x = 260; x < 300; ++x)
            if (isDonker(q.beeld, x, y)) doos |= QRect(x, y, 1, 1);
    EXPECT_GT(doos.height(), 70);
    EXPECT_LT(doos.width(), 25);
}

TEST_F(AssenTekenen, LeavesTheCanvasAsItFoundIt) {
    QImage beeld = offscreenBitmap(QSize(300, 200));
    QPainter painter(&beeld);
    Canvas c(painter);
    c.setPen({bgr::red, 4, PenStyle::Dash});
    c.setBrush({bgr::yellow, BrushStyle::Clear});
    c.setFontSize(13);
    c.setFontItalic(true);
    const CanvasPen pen = c.pen();
    const CanvasBrush brush = c.brush();
    const CanvasFont font = c.font();
    zetLettergroottedelta(4);
    t_assen a;
    a.xpimodus = 3;
    Venster v{-5, 5, -10, 10};
    tekenassen(a, c, 300, 200, v);
    EXPECT_EQ(c.pen(), pen);
    EXPECT_EQ(c.brush(), brush);
    EXPECT_EQ(c.font(), font);
    zetLettergroottedelta(0);
}

TEST_F(AssenTekenen, FontDeltaEnlargesTheLabels) {
    auto hoogte = [](int delta) {
        zetLettergroottedelta(delta);
        t_assen a;
        Plaatje p = teken(a, {-5, 5, -10, 10});
        QRect doos;
        for (int y = 241; y < 300; ++y)
            for (int x = 370; x < 400; ++x)
                if (isDonker(p.beeld, x, y)) doos |= QRect(x, y, 1, 1);
        return doos.height();
    };
    const int gewoon = hoogte(0);
    const int groot = hoogte(10);
    zetLettergroottedelta(0);
    EXPECT_GT(gewoon, 4);
    EXPECT_GT(groot, gewoon + 4);
}

TEST_F(AssenTekenen, AbsurdWindowsDrawNoMoreThanAnOrdinaryOne) {
    const extended nan = std::numeric_limits<extended>::quiet_NaN();
    const extended inf = std::numeric_limits<extended>::infinity();
    const Venster vensters[] = {
        {nan, nan, nan, nan},
        {-inf, inf, 0, 1},
        {3, 3, 3, 3},
        {1e4000L, -1e4000L, 0, 1e-4000L},
        {0, 0, 0, 0, true, true},
        {-1e9L, 1e9L, -1e-300L, 1e-300L},
    };
    auto tekenmet = [](std::int32_t soort, const Venster& v) {
        t_assen a;
        a.rastersoort = soort;
        a.xpimodus = a.ypimodus = 8;
        return teken(a, v, 320, 240);
    };
    for (std::int32_t soort : {RASTER_STIPPEN, RASTER_LIJNEN}) {
        // An absurd window takes at most twice the drawing of an ordinary
        // one with the same grid and pi ticks.
        const long gewoon = tekenmet(soort, {-5, 5, -10, 10}).tekenopdrachten;
        ASSERT_GT(gewoon, 0);
        for (const Venster& v : vensters) {
            const Plaatje p = tekenmet(soort, v);
            EXPECT_LE(p.tekenopdrachten, 2 * gewoon) << soort;
            for (extended x : {p.stelsel.afbeelding.xschaal, p.stelsel.afbeelding.yschaal})
                EXPECT_TRUE(std::isfinite(x));
        }
    }
}

TEST_F(AssenTekenen, PreviewShowsOwnDivisionTicks) {
    t_assen a;
    a.xnaam = "x";
    a.ynaam = "y";
    QImage leeg = offscreenBitmap(QSize(210, 140));
    tekenvoorbeeld(leeg, a);
    // Button face, with the two lines of width 2.
    EXPECT_EQ(QColor(leeg.pixel(100, 20)), QColor(240, 240, 240));
    EXPECT_TRUE(isZwart(leeg, 35, 20));
    EXPECT_TRUE(isZwart(leeg, 150, 105));
    // Six tick marks a seventh of the free length (175 pixels) apart cross
    // the horizontal line when an own division is set.
    a.eigenindeling = true;
    a.xinterval = 2;
    QImage eigen = offscreenBitmap(QSize(210, 140));
    tekenvoorbeeld(eigen, a);
    for (int k = 1; k <= 6; ++k) {
        EXPECT_FALSE(isZwart(leeg, 35 + 25 * k, 102));
        EXPECT_TRUE(isZwart(eigen, 35 + 25 * k, 102)) << k;
    }
    // None on the vertical axis, which has no own division.
    EXPECT_EQ(tel(eigen, QRect(30, 0, 3, 100), isZwart), 0);
}

TEST_F(AssenTekenen, FreeAxisLabelsAndCaption) {
    QImage beeld = offscreenBitmap(QSize(400, 300));
    QPainter painter(&beeld);
    Canvas c(painter);
    t_as h;
    h.onder = 0;
    h.boven = 100;
    h.intervallen = 4;
    h.berekenstap();
    h.x1 = 50, h.y1 = 250, h.x2 = 350, h.y2 = 250;
    h.titel = "jaar";
    tekenas(c, h);
    for (int x = 50; x < 350; ++x)
        EXPECT_TRUE(isZwart(beeld, x, 250));
    // A label under each of the five ticks, 75 pixels apart.
    for (int i = 0; i <= 4; ++i) {
        const int x = 50 + 75 * i;
        EXPECT_TRUE(isZwart(beeld, x, 252));
        EXPECT_GT(tel(beeld, QRect(x - 12, 254, 25, 16), isDonker), 3) << i;
    }
    EXPECT_GT(tel(beeld, QRect(300, 272, 60, 20), isDonker), 10);

    t_as v;
    v.horizontaal = false;
    v.onder = 0;
    v.boven = 1;
    v.intervallen = 2;
    v.berekenstap();
    v.x1 = 100, v.y1 = 200, v.x2 = 100, v.y2 = 20;
    QImage beeld2 = offscreenBitmap(QSize(400, 300));
    QPainter painter2(&beeld2);
    Canvas c2(painter2);
    tekenas(c2, v);
    // Labels right-aligned 7 pixels left of the line, nothing closer.
    for (int y : {200, 110, 20}) {
        EXPECT_GT(tel(beeld2, QRect(70, y - 7, 24, 14), isDonker), 3) << y;
        EXPECT_EQ(tel(beeld2, QRect(94, y - 7, 4, 14), isDonker), 0) << y;
    }
    EXPECT_GT(labelruimte(c2, v), c2.textWidth("hh"));
}

} // namespace
} // namespace lumetra
