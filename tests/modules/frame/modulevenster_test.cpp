// The view arithmetic of the topic modules: which rectangles zoom, zooming
// in and out of a rectangle with its limits, square scaling and the
// document's view.
#include "modules/frame/modulevenster.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace lumetra;

namespace {

TEST(Modulevenster, AlleenEenVakVanMeerDan10PixelsInBeideRichtingenZoomt) {
    struct Geval {
        Pixelvak vak;
        bool zoomt;
    };
    const Geval gevallen[] = {{{0, 0, 11, 11}, true},
                              {{20, 30, 9, 19}, true},
                              {{0, 0, 10, 50}, false},
                              {{0, 0, 50, 10}, false},
                              {{5, 5, 5, 5}, false}};
    for (const Geval& g : gevallen)
        EXPECT_EQ(istzoomvak(g.vak), g.zoomt) << g.vak.x1 << "," << g.vak.y1 << " " << g.vak.x2;
    // The buttons take a large enough rectangle, else the middle half.
    const Pixelvak groot{10, 20, 110, 90}, smal{0, 0, 10, 50};
    const Pixelvak a = knopzoomvak(&groot, 400, 300);
    EXPECT_EQ(a.x1, 10);
    EXPECT_EQ(a.y2, 90);
    for (const Pixelvak* v : {&smal, static_cast<const Pixelvak*>(nullptr)}) {
        const Pixelvak b = knopzoomvak(v, 400, 300);
        EXPECT_EQ(b.x1, 100);
        EXPECT_EQ(b.y1, 75);
        EXPECT_EQ(b.x2, 300);
        EXPECT_EQ(b.y2, 225);
    }
}

TEST(Modulevenster, InzoomenMaaktHetVakTotBeeldUitzoomenZetHetBeeldInHetVak) {
    Venster v;
    v.xmin = -10, v.xmax = 10, v.ymin = -5, v.ymax = 5;
    Venster in = v;
    EXPECT_EQ(vakzoom(in, 2, -2, 1, -1, false), "");
    EXPECT_EQ(in.xmin, -2);
    EXPECT_EQ(in.xmax, 2);
    EXPECT_EQ(in.ymin, -1);
    EXPECT_EQ(in.ymax, 1);
    // Out of the middle half: twice as wide about the centre.
    Venster uit = v;
    EXPECT_EQ(vakzoom(uit, -5, 5, -2.5L, 2.5L, true), "");
    EXPECT_EQ(uit.xmin, -20);
    EXPECT_EQ(uit.xmax, 20);
    EXPECT_EQ(uit.ymin, -10);
    EXPECT_EQ(uit.ymax, 10);
    // Out of a rectangle that covers the whole picture: nothing changes.
    Venster heel = v;
    EXPECT_EQ(vakzoom(heel, -10, 10, -5, 5, true), "");
    EXPECT_EQ(heel.xmin, v.xmin);
    EXPECT_EQ(heel.xmax, v.xmax);
    EXPECT_EQ(heel.ymin, v.ymin);
    EXPECT_EQ(heel.ymax, v.ymax);
    // Out of a rectangle in the upper right: the old view lands there.
    Venster hoek = v;
    EXPECT_EQ(vakzoom(hoek, 0, 10, 0, 5, true), "");
    EXPECT_EQ(hoek.xmin, -30);
    EXPECT_EQ(hoek.xmax, 10);
    EXPECT_EQ(hoek.ymin, -15);
    EXPECT_EQ(hoek.ymax, 5);
}

TEST(Modulevenster, TeKleineOfTeGroteGebiedenWordenGeweigerd) {
    struct Geval {
        extended a, b, c, d;
        bool uit;
        const char* melding;
    };
    const Geval gevallen[] = {
        {1, 1 + 1e-11L, 0, 1, false, "Gebied te klein. Kan niet zoomen"},
        {0, 1, 3, 3, true, "Gebied te klein. Kan niet zoomen"},
        {-6e9L, 6e9L, 0, 1, false, "Gebied te groot. Kan niet zoomen"},
        {0, 1, 0, 2e10L, true, "Gebied te groot. Kan niet zoomen"},
        {NIETGEZET, 1, 0, 1, false, "Gebied te groot. Kan niet zoomen"},
        {std::nanl(""), 1, 0, 1, false, "Gebied te klein. Kan niet zoomen"},
    };
    for (const Geval& g : gevallen) {
        Venster v;
        const Venster voor = v;
        EXPECT_EQ(vakzoom(v, g.a, g.b, g.c, g.d, g.uit), g.melding) << double(g.a);
        EXPECT_EQ(v.xmin, voor.xmin);
        EXPECT_EQ(v.ymax, voor.ymax);
    }
}

TEST(Modulevenster, VierkantHoudtHetHorizontaleBereikEnHetVerticaleMidden) {
    Venster v;
    v.xmin = -4, v.xmax = 4, v.ymin = 0, v.ymax = 10;
    // 800 x 400 pixels: 100 pixels a unit, so the vertical range is 4 high.
    vierkantvenster(v, 800, 400);
    EXPECT_EQ(v.xmin, -4);
    EXPECT_EQ(v.xmax, 4);
    EXPECT_EQ(v.ymin, 3);
    EXPECT_EQ(v.ymax, 7);
    // Pixels twice as high as wide: half as many rows a unit.
    vierkantvenster(v, 800, 400, 96, 192);
    EXPECT_EQ(v.ymin, 4);
    EXPECT_EQ(v.ymax, 6);
    // A picture without size leaves the view alone.
    vierkantvenster(v, 0, 400);
    EXPECT_EQ(v.ymin, 4);
}

TEST(Modulevenster, HetDocumentvensterKrijgtEenVerticaalBereik) {
    t_assen a;
    a.xmin = -3, a.xmax = 5, a.ymin = 2, a.ymax = 2;
    const Venster v = documentvenster(a);
    EXPECT_EQ(v.xmin, -3);
    EXPECT_EQ(v.xmax, 5);
    EXPECT_EQ(v.ymin, -2);
    EXPECT_EQ(v.ymax, 6);
    a.ymin = -1, a.ymax = 1;
    EXPECT_EQ(documentvenster(a).ymin, -1);
}

} // namespace
