// The pictures of the increase diagram, painted into a bitmap and checked
// pixel by pixel: bars in lime or red with or without a black outline, the
// level line of a step without increase, the average increase, posts with
// arrow heads that stop at the axis, and steps along the graph.
#include "modules/analysis/toenametekenen.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include "platform/colors.h"
#include "support/testafbeelding.h"

using namespace lumetra;

namespace {

constexpr int W = 200, H = 100;
const QRgb WIT = qRgb(255, 255, 255);
const QRgb ZWART = qRgb(0, 0, 0);
const QRgb LIME = toQColor(TOENAMEPLUS).rgb();
const QRgb ROOD = toQColor(TOENAMEMIN).rgb();
const QRgb BLAUW = toQColor(PAALKLEUR).rgb();
const QRgb GRIJS = toQColor(TREDEKLEUR).rgb();

// x from 0 to 10 over the columns (20 pixels a unit), y from 5 at the top to
// -5 at the bottom (10 pixels a unit): y = 0 is row 50.
schermafbeelding afbeelding() {
    return test::afbeelding(0, 10, W, -5, 5, H);
}

constexpr int AS = 50;

Toenamestap stap(extended x, extended y1, extended y2) {
    return {x, y1, y2, y2 - y1};
}

class Toenametekenen : public ::testing::Test {
  protected:
    void SetUp() override { beeld.fill(Qt::white); }

    void teken(const Toenamestap& s, Diagramsoort soort, extended delta = 1,
               Toenamesoort toename = Toenamesoort::Absoluut) {
        Toenameweergave w;
        w.afbeelding = afbeelding();
        w.as = AS;
        w.delta = delta;
        w.soort = soort;
        w.toename = toename;
        w.straal = 2;
        QPainter p(&beeld);
        tekentoename(p, w, s);
    }
    QRgb pixel(int x, int y) const { return beeld.pixel(x, y) | 0xff000000u; }
    int aantal(QRgb kleur) const {
        int n = 0;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                n += pixel(x, y) == kleur;
        return n;
    }

    QImage beeld{W, H, QImage::Format_RGB32};
};

TEST_F(Toenametekenen, StavenStaanOpDeAsInDeKleurVanDeToename) {
    struct Geval {
        const char* naam;
        Toenamestap s;
        QRgb kleur;
        int binnen;    // a row inside the bar at column 50
        int top, voet; // its outline rows
    };
    // Columns 40..60; the increase 2 reaches row 30, -2 row 70.
    const Geval gevallen[] = {
        {"omhoog", stap(2, 1, 3), LIME, 40, 30, AS},
        {"omlaag", stap(2, 3, 1), ROOD, 60, AS, 70},
        {"omlaag onder de as", stap(2, -1, -3), ROOD, 60, AS, 70},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        SetUp();
        teken(g.s, Diagramsoort::Staven);
        EXPECT_EQ(pixel(50, g.binnen), g.kleur);
        EXPECT_EQ(pixel(45, g.binnen), g.kleur);
        EXPECT_EQ(pixel(60, g.binnen), ZWART);
        EXPECT_EQ(pixel(50, g.top), ZWART);
        EXPECT_EQ(pixel(50, g.voet), ZWART);
        EXPECT_EQ(pixel(61, g.binnen), WIT);
        EXPECT_EQ(pixel(50, g.top - 1), WIT);
        EXPECT_EQ(pixel(50, g.voet + 1), WIT);
    }
}

TEST_F(Toenametekenen, DeSchijfStaatOpDeGrafiekBijHetBeginVanDeStap) {
    teken(stap(2, 1, 3), Diagramsoort::Staven);
    // (2, 1) is column 40, row 40; the radius is 2.
    EXPECT_EQ(pixel(40, 40), ZWART);
    EXPECT_EQ(pixel(38, 40), ZWART);
    EXPECT_EQ(pixel(40, 42), ZWART);
    EXPECT_EQ(pixel(36, 40), WIT);
}

TEST_F(Toenametekenen, SmalleStavenHoudenHunKleur) {
    // Δ = 0.2 is 4 pixels: too thin for a black outline.
    teken(stap(2, 1, 3), Diagramsoort::Staven, 0.2L);
    EXPECT_EQ(pixel(39, 40), ZWART); // the disc, partly under the bar
    for (int x = 41; x <= 44; ++x)
        EXPECT_EQ(pixel(x, 35), LIME) << x;
    EXPECT_EQ(pixel(42, 30), LIME);
    EXPECT_EQ(pixel(45, 35), WIT);
    // Narrower than a pixel: one line in the colour.
    SetUp();
    teken(stap(2, 3, 1), Diagramsoort::Staven, 0.01L);
    EXPECT_EQ(pixel(40, 55), ROOD);
    EXPECT_EQ(pixel(40, 70), ROOD);
    EXPECT_EQ(pixel(41, 55), WIT);
    EXPECT_EQ(pixel(40, 71), WIT);
}

TEST_F(Toenametekenen, ZonderToenameEenLijnEenPixelBovenDeGrafiek) {
    // f = 2 over the step: the line stands at row 29, just above row 30.
    teken(stap(2, 2, 2), Diagramsoort::Staven);
    for (int x = 44; x <= 60; ++x)
        EXPECT_EQ(pixel(x, 29), LIME) << x;
    EXPECT_EQ(pixel(50, 30), WIT);
    EXPECT_EQ(pixel(50, 28), WIT);
    EXPECT_EQ(pixel(61, 29), WIT);
    EXPECT_EQ(aantal(ROOD), 0);
}

TEST_F(Toenametekenen, GemiddeldeToenameDeeltDoorDeStap) {
    // From 1 to 1.5 over a step of 0.5: average increase 1, row 40, where
    // the increase itself would reach row 45.
    teken(stap(2, 1, 1.5L), Diagramsoort::Staven, 0.5L, Toenamesoort::Gemiddeld);
    EXPECT_EQ(pixel(45, 40), ZWART);
    EXPECT_EQ(pixel(45, 42), LIME);
    EXPECT_EQ(pixel(45, 39), WIT);
    SetUp();
    teken(stap(2, 1, 1.5L), Diagramsoort::Staven, 0.5L, Toenamesoort::Absoluut);
    EXPECT_EQ(pixel(45, 45), ZWART);
    EXPECT_EQ(pixel(45, 42), WIT);
}

TEST_F(Toenametekenen, PalenMetPijlpunten) {
    struct Geval {
        const char* naam;
        Toenamestap s;
        QRgb kleur;
        int paal;            // a row of the blue post at column 60
        int punt;            // a row inside the arrow head, on its axis
        int naast, naastrij; // a pixel inside the head off its axis
        int buiten;          // a row past the tip
        int schijf;          // the row of the disc at column 40: f(2)
    };
    // Tip at row 30 (up) or 70 (down), base ten rows back, half-width 5.
    const Geval gevallen[] = {
        {"omhoog", stap(2, 1, 3), LIME, 45, 33, 57, 38, 29, 40},
        {"omlaag", stap(2, 3, 1), ROOD, 55, 67, 57, 62, 71, 20},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        SetUp();
        teken(g.s, Diagramsoort::Palen);
        EXPECT_EQ(pixel(60, g.paal), BLAUW);
        EXPECT_EQ(pixel(60, g.punt), g.kleur);
        EXPECT_EQ(pixel(g.naast, g.naastrij), g.kleur);
        EXPECT_EQ(pixel(60, g.buiten), WIT);
        EXPECT_EQ(pixel(50, g.punt), WIT); // no bar
        EXPECT_EQ(pixel(40, g.schijf), ZWART);
    }
}

TEST_F(Toenametekenen, EenKleinePijlpuntStoptBijDeAs) {
    // Increase 0.5: the tip at row 45, the base at the axis (row 50), not 55.
    teken(stap(2, 1, 1.5L), Diagramsoort::Palen);
    EXPECT_EQ(pixel(60, 47), LIME);
    for (int y = 51; y < H; ++y)
        EXPECT_EQ(pixel(60, y), WIT) << y;
    for (int x = 54; x <= 66; ++x)
        EXPECT_EQ(pixel(x, 53), WIT) << x;
}

TEST_F(Toenametekenen, DichteStappenKrijgenGeenPaal) {
    // Δ = 0.1 is two pixels: only the heads.
    teken(stap(2, 1, 3), Diagramsoort::Palen, 0.1L);
    EXPECT_EQ(aantal(BLAUW), 0);
    EXPECT_GT(aantal(LIME), 0);
    SetUp();
    teken(stap(2, 1, 3), Diagramsoort::Palen, 0.15L);
    EXPECT_GT(aantal(BLAUW), 0);
}

TEST_F(Toenametekenen, TredenLangsDeGrafiek) {
    // From (2, 1) to (3, 4.5): a grey run on row 40 from column 40 to
    // 60 + 5q = 70, a blue riser at column 60 up to row 5 and a lime head
    // there whose base stops at row 15; no disc.
    teken(stap(2, 1, 4.5L), Diagramsoort::Trappen);
    EXPECT_EQ(pixel(40, 40), GRIJS);
    EXPECT_EQ(pixel(69, 40), GRIJS);
    EXPECT_EQ(pixel(71, 40), WIT);
    EXPECT_EQ(pixel(60, 30), BLAUW);
    EXPECT_EQ(pixel(60, 10), LIME);
    EXPECT_EQ(pixel(60, 4), WIT);
    EXPECT_EQ(aantal(ZWART), 0);
    // Going down from row 20: a red head pointing down to row 60, its base
    // ten rows back.
    SetUp();
    teken(stap(2, 3, -1), Diagramsoort::Trappen);
    EXPECT_EQ(pixel(50, 20), GRIJS);
    EXPECT_EQ(pixel(60, 40), BLAUW);
    EXPECT_EQ(pixel(60, 57), ROOD);
    EXPECT_EQ(pixel(60, 61), WIT);
    // A small drop from row 20 to 25: the head's base stops at the graph's
    // row instead of reaching up to row 15, and covers the riser.
    SetUp();
    teken(stap(2, 3, 2.5L), Diagramsoort::Trappen);
    EXPECT_EQ(pixel(60, 23), ROOD);
    EXPECT_EQ(pixel(60, 20), ROOD);
    for (int y = 14; y < 20; ++y)
        EXPECT_EQ(pixel(60, y), WIT) << y;
    EXPECT_EQ(pixel(60, 26), WIT);
    EXPECT_EQ(aantal(BLAUW), 0);
}

TEST(Eindhoogte, TrapNaarDeGrafiekAndersNaarDeToename) {
    Toenameweergave w;
    w.afbeelding = afbeelding();
    w.delta = 0.5L;
    const Toenamestap s = stap(2, 1, 2);
    w.soort = Diagramsoort::Trappen;
    EXPECT_EQ(eindhoogte(w, s), 30);
    w.soort = Diagramsoort::Palen;
    EXPECT_EQ(eindhoogte(w, s), 40);
    w.toename = Toenamesoort::Gemiddeld;
    EXPECT_EQ(eindhoogte(w, s), 30);
}

} // namespace
