// The coordinate system record, the screen mapping and the range operations.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/numbertext.h"
#include "plot/assen.h"

namespace lumetra {
namespace {

// schermcoord rounds half away from zero (2.5 to 3, -2.5 to -3) and clamps to ±16000. Infinity
// ends at 16000, and NaN ends at -16000.
TEST(Schermcoord, RoundsAndClamps) {
    struct Geval {
        extended v;
        std::int32_t pixel;
    };
    const Geval gevallen[] = {
        {0, 0},
        {2.4L, 2},
        {2.5L, 3},
        {-2.5L, -3},
        {15999.6L, 16000},
        {16000.4L, 16000},
        {1e30L, 16000},
        {-16000.2L, -16000},
        {-1e300L, -16000},
        {std::numeric_limits<extended>::infinity(), 16000},
        {std::numeric_limits<extended>::quiet_NaN(), -16000},
    };
    for (const Geval& g : gevallen)
        EXPECT_EQ(schermcoord(g.v), g.pixel) << static_cast<double>(g.v);
}

// machtentien(n) is 10 to the power n for n from -40 to 40, with n outside that range clamped to
// the nearest end.
TEST(Machtentien, TableEndsAndClamping) {
    EXPECT_EQ(machtentien(0), 1);
    EXPECT_EQ(machtentien(3), 1000);
    EXPECT_EQ(machtentien(-40), 1e-40L);
    EXPECT_EQ(machtentien(40), 1e40L);
    EXPECT_EQ(machtentien(-41), 1e-40L);
    EXPECT_EQ(machtentien(1000), 1e40L);
}

// The delta changes by 2 per step and stays within -4 and 40. It is shared state, hence the reset
// at both ends of the test.
TEST(Lettergrootte, StepsOfTwoWithinBounds) {
    zetLettergroottedelta(0);
    kleinerLetters();
    kleinerLetters();
    EXPECT_EQ(lettergroottedelta(), -4);
    kleinerLetters();
    EXPECT_EQ(lettergroottedelta(), -4);
    for (int i = 0; i < 30; ++i)
        groterLetters();
    EXPECT_EQ(lettergroottedelta(), 40);
    zetLettergroottedelta(0);
}

// Accepts a decimal comma or point, spaces between digits, and a trailing minus, point or ",-".
// Rejects empty text, letters and values too large to represent.
TEST(Bereikgetal, PlainNumbersOfTheSettings) {
    struct Geval {
        const char* tekst;
        bool ok;
        double waarde;
    };
    const Geval gevallen[] = {
        {" -3 ", true, -3}, {"2,5", true, 2.5}, {"2.5", true, 2.5},     {"1 000", true, 1000},
        {"3-", true, -3},   {"4.", true, 4},    {"4,-", true, -4},      {"", false, 0},
        {"abc", false, 0},  {"2p", false, 0},   {"1e999999", false, 0},
    };
    for (const Geval& g : gevallen) {
        extended v = 0;
        EXPECT_EQ(leesbereikgetal(g.tekst, v), g.ok) << g.tekst;
        if (g.ok) {
            EXPECT_EQ(static_cast<double>(v), g.waarde) << g.tekst;
        }
    }
}

// The unit is cut to MAX_EENHEIDLENGTE characters, asdikte is clamped to MAX_ASDIKTE and
// rastersoort 7 to RASTER_LIJNEN. xmintekst keeps the text as typed.
TEST(Assen, NewFromTheSettings) {
    AsInstellingen in;
    in.xaxis = "t";
    in.yaxis = "h";
    in.eenheidx = std::string(40, 's');
    in.from = "-0,5";
    in.to = "5";
    in.asdikte = 20;
    in.rastersoort = 7;
    t_assen a(in);
    EXPECT_EQ(a.xnaam, "t");
    EXPECT_EQ(a.ynaam, "h");
    EXPECT_EQ(a.xeenheid.size(), MAX_EENHEIDLENGTE);
    EXPECT_EQ(a.xmin, -0.5L);
    EXPECT_EQ(a.xmintekst, "-0,5");
    EXPECT_EQ(a.xmax, 5);
    EXPECT_EQ(a.ymin, -10);
    EXPECT_EQ(a.ymax, 10);
    // With no y texts given, the built-in -10 to 10 range applies while ymintekst stays empty.
    EXPECT_EQ(a.ymintekst, "");
    EXPECT_EQ(a.asdikte, MAX_ASDIKTE);
    EXPECT_EQ(a.rastersoort, RASTER_LIJNEN);
    EXPECT_EQ(a.xinterval, NIETGEZET);
    EXPECT_FALSE(a.eigenindeling);

    // Unreadable or reversed texts give the built-in range.
    in.from = "abc";
    in.to = "";
    t_assen b(in);
    EXPECT_EQ(b.xmin, -5);
    // Unlike the empty y texts above, an unreadable x text is replaced by the built-in text "-5".
    EXPECT_EQ(b.xmintekst, "-5");
    EXPECT_EQ(b.xmaxtekst, "5");
    in.from = "8";
    in.to = "2";
    // A reversed range, 8 to 2, also falls back to -5.
    EXPECT_EQ(t_assen(in).xmin, -5);
}

// A copy keeps names, pi mode and reserve fields. It drops the computed ticks, and does not carry
// tekenraster over: b has true although a was set to false.
TEST(Assen, CopyLeavesTheTicksBehind) {
    t_assen a;
    a.xnaam = "q";
    a.xpimodus = 3;
    a.reserve2 = 7;
    a.tekenraster = false;
    // Computes the ticks for a 640 by 480 area so that a has some to leave behind.
    a.berekenindeling(640, 480, a.venster());
    ASSERT_FALSE(a.xstrepen.empty());
    t_assen b(a);
    EXPECT_EQ(b.xnaam, "q");
    EXPECT_EQ(b.xpimodus, 3);
    EXPECT_EQ(b.reserve2, 7);
    EXPECT_TRUE(b.tekenraster);
    EXPECT_TRUE(b.xstrepen.empty());
    EXPECT_TRUE(b.ystrepen.empty());
    t_assen c;
    c.berekenindeling(640, 480, c.venster());
    // Assignment also clears c's own ticks instead of keeping them.
    c = a;
    EXPECT_EQ(c.xnaam, "q");
    EXPECT_TRUE(c.xstrepen.empty());
}

// On 640 by 480 with x from -5 to 5 and y from -10 to 10, xschaal is 640/10 = 64 pixels per unit.
// yschaal is -480/20 = -24, since rows grow downwards. Zero then lands at column 320 and row 240,
// which A and B report, and no label strips are needed.
TEST(Afbeelding, AxesInsideTheDefaultWindow) {
    Asplaatsing p = plaatsassen(640, 480, {-5, 5, -10, 10}, 30, 16);
    const schermafbeelding& a = p.stelsel.afbeelding;
    EXPECT_FALSE(p.stelsel.ylabelslinks);
    EXPECT_FALSE(p.stelsel.xlabelsonder);
    EXPECT_EQ(p.A, 320);
    EXPECT_EQ(p.B, 240);
    EXPECT_EQ(p.P, 480);
    EXPECT_EQ(a.linkermarge, 0);
    EXPECT_EQ(a.ondermarge, 0);
    EXPECT_EQ(a.xschaal, 64);
    EXPECT_EQ(a.yschaal, -24);
    EXPECT_EQ(a.xverschuiving, 320);
    EXPECT_EQ(a.yverschuiving, 240);
    EXPECT_EQ(a.xlinks, -5);
    EXPECT_EQ(a.yboven, 10);
}

// When x = 0 is out of view, or too close to the left edge for the labels, the y labels move to a
// left strip 30+16+2 = 48 wide. Likewise the x labels move to a bottom strip 5*16/2 = 40 high.
// From -0.1 to 10, zero sits about 6 pixels from the edge, less than the label width of 30.
TEST(Afbeelding, LabelStripsWhenZeroIsOutOfViewOrTooClose) {
    struct Geval {
        const char* naam;
        Venster v;
        bool links, onder;
    };
    const Geval gevallen[] = {
        {"x from 1", {1, 10, -10, 10}, true, false},
        {"x up to -1", {-10, -1, -10, 10}, true, false},
        {"zero left of the label width", {-0.1L, 10, -10, 10}, true, false},
        {"y from 2", {-5, 5, 2, 12}, false, true},
        {"zero too near the bottom", {-5, 5, -0.1L, 10}, false, true},
        {"both", {0, 10, 0, 10}, true, true},
    };
    const int wl = 30, h = 16;
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        Asplaatsing p = plaatsassen(640, 480, g.v, wl, h);
        const schermafbeelding& a = p.stelsel.afbeelding;
        EXPECT_EQ(p.stelsel.ylabelslinks, g.links);
        EXPECT_EQ(p.stelsel.xlabelsonder, g.onder);
        if (g.links) {
            EXPECT_EQ(a.linkermarge, wl + h + 2);
            EXPECT_EQ(p.A, a.linkermarge);
        }
        if (g.onder) {
            EXPECT_EQ(a.ondermarge, 5 * h / 2);
            EXPECT_EQ(p.B, 480 - 5 * h / 2);
            EXPECT_EQ(p.P, p.B);
        }
        // The visible ranges fill the area right of and above the strips.
        EXPECT_NEAR(static_cast<double>(a.kolom(g.v.xmin)), a.linkermarge, 1e-9);
        EXPECT_NEAR(static_cast<double>(a.kolom(g.v.xmax)), 640, 1e-9);
        EXPECT_NEAR(static_cast<double>(a.rij(g.v.ymax)), 0, 1e-9);
        EXPECT_NEAR(static_cast<double>(a.rij(g.v.ymin)), 480 - a.ondermarge, 1e-9);
    }
}

TEST(Afbeelding, PixelsAndValuesRoundTrip) {
    const Venster vensters[] = {
        {-5, 5, -10, 10},
        {1, 10, 2, 12},
        {-1e-6L, 3e-6L, 1e8L, 1e9L},
        {1, 1000, 0.01L, 100, true, true},
    };
    for (const Venster& v : vensters) {
        Asplaatsing p = plaatsassen(800, 600, v, 40, 16);
        const schermafbeelding& a = p.stelsel.afbeelding;
        // xperpixel and yperpixel are the reciprocals of the scales.
        EXPECT_NEAR(static_cast<double>(a.xperpixel * a.xschaal), 1, 1e-15);
        EXPECT_NEAR(static_cast<double>(a.yperpixel * a.yschaal), 1, 1e-15);
        for (int pixel : {0, 1, 37, 400, 799}) {
            EXPECT_NEAR(static_cast<double>(a.kolom(a.xwaarde(pixel))), pixel, 1e-6);
            EXPECT_NEAR(static_cast<double>(a.rij(a.ywaarde(pixel))), pixel, 1e-6);
        }
    }
    // On logarithmic axes the mapping works on natural logarithms.
    Asplaatsing p = plaatsassen(800, 600, {1, 1000, 0.01L, 100, true, true}, 40, 16);
    const schermafbeelding& a = p.stelsel.afbeelding;
    // On logarithmic axes kolom and rij take natural logarithms, so ln 1000 lands at the right
    // edge, column 800.
    EXPECT_NEAR(static_cast<double>(a.kolom(std::log(1000.0L))), 800, 1e-9);
    EXPECT_NEAR(static_cast<double>(a.rij(std::log(100.0L))), 0, 1e-9);
    EXPECT_NEAR(static_cast<double>(std::exp(a.xwaarde(a.linkermarge))), 1, 1e-12);
}

// The windows cover equal ends, reversed ends, NaN and infinite ends, log axes starting at zero,
// and the full extended range. Widths of 0 and 1 are tried with a label width of 500, wider than
// the area. Every scale must stay finite, with xschaal positive and yschaal negative.
TEST(Afbeelding, DegenerateWindowsGiveFiniteScales) {
    const extended nan = std::numeric_limits<extended>::quiet_NaN();
    const extended inf = std::numeric_limits<extended>::infinity();
    const Venster vensters[] = {
        {3, 3, 0, 0},
        {5, -5, 10, -10},
        {nan, 1, -inf, inf},
        {0, 10, 0, 10, true, true},
        {-std::numeric_limits<extended>::max(), std::numeric_limits<extended>::max(), 0, 1},
    };
    for (int W : {0, 1, 640}) {
        for (const Venster& v : vensters) {
            const schermafbeelding& a = plaatsassen(W, W / 2, v, 500, 16).stelsel.afbeelding;
            for (extended x : {a.xschaal, a.yschaal, a.xperpixel, a.yperpixel, a.xverschuiving,
                               a.yverschuiving, a.xlinks, a.yboven})
                EXPECT_TRUE(std::isfinite(x));
            EXPECT_GT(a.xschaal, 0);
            EXPECT_LT(a.yschaal, 0);
        }
    }
}

// A log axis whose minimum is not positive gets max/50: 100/50 = 2 for x and 10/50 = 0.2 for y.
// When the maximum is not positive either, the log flag is cleared and the range left as it was.
TEST(Logcorrectie, BeforeEachDrawing) {
    Venster v{-5, 100, -1, 10, true, true};
    corrigeerlog(v);
    EXPECT_TRUE(v.xlog);
    EXPECT_EQ(v.xmin, 2);
    EXPECT_EQ(v.ymin, 10.0L / 50);
    Venster w{-5, -1, -10, 0, true, true};
    corrigeerlog(w);
    EXPECT_FALSE(w.xlog);
    EXPECT_FALSE(w.ylog);
    EXPECT_EQ(w.xmin, -5);
}

// An empty string means success. zoomin halves each range about its centre, so -5 to 5 becomes
// -2.5 to 2.5. zoomuit doubles it, so 2 to 3 with centre 2.5 becomes 1.5 to 3.5.
TEST(Zoom, InAndOutAroundTheCentre) {
    Venster v{-5, 5, -10, 10};
    EXPECT_EQ(zoomin(v), "");
    EXPECT_EQ(v.xmin, -2.5L);
    EXPECT_EQ(v.xmax, 2.5L);
    EXPECT_EQ(v.ymin, -5);
    EXPECT_EQ(v.ymax, 5);
    Venster w{0, 4, 2, 3};
    EXPECT_EQ(zoomuit(w), "");
    EXPECT_EQ(w.xmin, -2);
    EXPECT_EQ(w.xmax, 6);
    EXPECT_EQ(w.ymin, 1.5L);
    EXPECT_EQ(w.ymax, 3.5L);
}

TEST(Zoom, RefusalsLeaveTheWindowUnchanged) {
    const extended nan = std::numeric_limits<extended>::quiet_NaN();
    struct Geval {
        Venster v;
        bool in;
        const char* melding;
    };
    const Geval gevallen[] = {
        {{1, 1 + 1e-11L, -10, 10}, true, "Gebied te klein. Kan niet zoomen"},
        {{-5, 5, 3, 3}, true, "Gebied te klein. Kan niet zoomen"},
        {{-6e9L, 5e9L, -10, 10}, false, "Gebied te groot. Kan niet zoomen"},
        {{-5, 5, 0, 2e10L}, false, "Gebied te groot. Kan niet zoomen"},
        {{nan, 5, -10, 10}, false, "Gebied te groot. Kan niet zoomen"},
    };
    // Each refusal returns its message and leaves the window as it was, checked on two of its
    // ends.
    for (const Geval& g : gevallen) {
        Venster v = g.v;
        EXPECT_EQ(g.in ? zoomin(v) : zoomuit(v), g.melding);
        EXPECT_EQ(v.xmax, g.v.xmax);
        EXPECT_EQ(v.ymin, g.v.ymin);
    }
}

TEST(Zoom, RectangleThroughTheMapping) {
    const schermafbeelding a = plaatsassen(640, 480, {-5, 5, -10, 10}, 30, 16).stelsel.afbeelding;
    Venster v{-5, 5, -10, 10};
    // With 64 pixels per x unit and -24 per y unit around (320, 240), column 384 is x = 1 and row
    // 192 is y = 2. The corners can come in either order, and the window becomes 0 to 1 by 0 to 2.
    EXPECT_EQ(zoomrechthoek(v, a, 384, 192, 320, 240), "");
    EXPECT_NEAR(static_cast<double>(v.xmin), 0, 1e-15);
    EXPECT_NEAR(static_cast<double>(v.xmax), 1, 1e-15);
    EXPECT_NEAR(static_cast<double>(v.ymin), 0, 1e-15);
    EXPECT_NEAR(static_cast<double>(v.ymax), 2, 1e-15);

    Venster klein{-5, 5, -10, 10};
    // Both corners in column 100 give a zero-width rectangle, which is refused with the window
    // unchanged.
    EXPECT_EQ(zoomrechthoek(klein, a, 100, 100, 100, 300), "Kies groter domein of bereik");
    EXPECT_EQ(klein.xmin, -5);

    // On logarithmic axes the corners are exponentiated.
    Venster lv{1, 1000, 1, 1000, true, true};
    const schermafbeelding la = plaatsassen(600, 600, lv, 30, 16).stelsel.afbeelding;
    const int k10 = schermcoord(la.kolom(std::log(10.0L)));
    const int k100 = schermcoord(la.kolom(std::log(100.0L)));
    // On log axes the corner columns are exponentiated back to 10 and 100. The tolerance allows
    // for the columns having been rounded to whole pixels.
    EXPECT_EQ(zoomrechthoek(lv, la, k10, 0, k100, 10), "");
    EXPECT_NEAR(static_cast<double>(lv.xmin), 10, 0.1);
    EXPECT_NEAR(static_cast<double>(lv.xmax), 100, 1);
}

TEST(Zoom, SquareAxesGiveEqualUnits) {
    struct Geval {
        const char* naam;
        Venster v;
        extended px, py;
        Venster verwacht;
    };
    const Geval gevallen[] = {
        // The vertical range would lose its top, so x widens instead.
        {"wide x", {-5, 5, -10, 10}, 96, 96, {-40.0L / 3, 40.0L / 3, -10, 10}},
        {"narrow y centred", {-5, 5, -1, 1}, 96, 96, {-5, 5, -3.75L, 3.75L}},
        {"y from zero", {-5, 5, 0, 1}, 96, 96, {-5, 5, 0, 7.5L}},
        {"x from zero", {0, 10, 0, 100}, 96, 96, {0, 400.0L / 3, 0, 100}},
        {"pixels not square", {-5, 5, -1, 1}, 96, 48, {-5, 5, -7.5L, 7.5L}},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        Venster v = g.v;
        // maakvierkant widens one range so a unit spans equal inches across and up. In "narrow y
        // centred", 10 x units over 640 pixels give 64 per unit, so y needs 480/64 = 7.5 units,
        // centred as -3.75 to 3.75. A range that starts at zero keeps zero as its lower end. With
        // py at 48, y needs twice as many units.
        maakvierkant(v, 640, 480, g.px, g.py);
        EXPECT_NEAR(static_cast<double>(v.xmin), static_cast<double>(g.verwacht.xmin), 1e-12);
        EXPECT_NEAR(static_cast<double>(v.xmax), static_cast<double>(g.verwacht.xmax), 1e-12);
        EXPECT_NEAR(static_cast<double>(v.ymin), static_cast<double>(g.verwacht.ymin), 1e-12);
        EXPECT_NEAR(static_cast<double>(v.ymax), static_cast<double>(g.verwacht.ymax), 1e-12);
        // One unit is as long across as up, in inches.
        EXPECT_NEAR(static_cast<double>(640 / (v.xmax - v.xmin) / g.px),
                    static_cast<double>(480 / (v.ymax - v.ymin) / g.py), 1e-12);
    }
    Venster leeg{2, 2, -1, 1};
    // A zero-width x range leaves the window unchanged.
    maakvierkant(leeg, 640, 480);
    EXPECT_EQ(leeg.ymin, -1);
}

} // namespace
} // namespace lumetra
