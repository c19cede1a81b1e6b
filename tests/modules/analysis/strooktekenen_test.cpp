// The pictures of the areas module, painted into a bitmap and checked pixel
// by pixel: rectangles, trapezia and parabolas in green where they add and
// red where they take away (also going backwards), thin strips without a
// black outline, the baseline, the dots of the running sums, the graph over
// one strip, and the primitive lowered by a constant.
#include "modules/analysis/strooktekenen.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <limits>

#include "editor/functie.h"
#include "platform/colors.h"
#include "support/testafbeelding.h"

using namespace lumetra;

namespace {

constexpr int W = 200, H = 100;
const QRgb WIT = qRgb(255, 255, 255);
const QRgb ZWART = qRgb(0, 0, 0);
const QRgb GROEN = toQColor(STROOKPLUS).rgb();
const QRgb ROOD = toQColor(STROOKMIN).rgb();

// x from 0 to 10 over the columns (20 pixels a unit), y from 5 at the top to
// -5 at the bottom (10 pixels a unit): y = 0 is row 50.
schermafbeelding afbeelding() {
    return test::afbeelding(0, 10, W, -5, 5, H);
}

Tekenbereik bereik() {
    Tekenbereik b;
    b.W = W, b.H = H;
    b.xmin = 0, b.xmax = 10, b.ymin = -5, b.ymax = 5;
    b.afbeelding = afbeelding();
    return b;
}

constexpr int BASIS = 50;

Evaluation waarde(extended v) {
    return {v, true};
}

// A strip from x to x + w with its values and the first tab's height.
Strook strook(extended x, extended w, extended begin, extended midden, extended eind,
              extended hoogte) {
    Strook k;
    k.x = x, k.w = w;
    k.begin = waarde(begin), k.midden = waarde(midden), k.eind = waarde(eind);
    k.hoogte = hoogte;
    k.bijdrage = hoogte * w;
    k.gedefinieerd = true;
    return k;
}

class Strooktekenen : public ::testing::Test {
  protected:
    void SetUp() override { beeld.fill(Qt::white); }

    void teken(const Strook& k, Strookmethode m) {
        QPainter p(&beeld);
        tekenstrook(p, afbeelding(), BASIS, k, m);
    }
    QRgb pixel(int x, int y) const { return beeld.pixel(x, y) | 0xff000000u; }
    // Whether a pixel of the colour lies within one pixel of (x, y): a
    // sampled graph may round either way.
    bool kleurbij(int x, int y, QRgb kleur) const {
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (pixel(x + dx, y + dy) == kleur) return true;
        return false;
    }
    int aantal(QRgb kleur) const {
        int n = 0;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                n += pixel(x, y) == kleur;
        return n;
    }

    QImage beeld{W, H, QImage::Format_RGB32};
};

TEST_F(Strooktekenen, RechthoekenStaanOpDeBasisInDeKleurVanWatZeBijdragen) {
    struct Geval {
        const char* naam;
        extended x, w, h;
        QRgb kleur;
        int binnen;       // a row inside the rectangle at column 50
        int boven, onder; // its outline rows
    };
    // Columns 40..60; height 2 is row 30, -2 row 70.
    const Geval gevallen[] = {
        {"boven de as", 2, 1, 2, GROEN, 40, 30, 49},
        {"onder de as", 2, 1, -2, ROOD, 60, 51, 70},
        {"terug, boven de as", 3, -1, 2, ROOD, 40, 30, 49},
        {"terug, onder de as", 3, -1, -2, GROEN, 60, 51, 70},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        SetUp();
        teken(strook(g.x, g.w, 0, 0, 0, g.h), Strookmethode::Links);
        EXPECT_EQ(pixel(50, g.binnen), g.kleur);
        EXPECT_EQ(pixel(40, g.binnen), ZWART);
        EXPECT_EQ(pixel(60, g.binnen), ZWART);
        EXPECT_EQ(pixel(50, g.boven), ZWART);
        EXPECT_EQ(pixel(50, g.onder), ZWART);
        EXPECT_EQ(pixel(50, g.boven - 1), WIT);
        EXPECT_EQ(pixel(50, g.onder + 1), WIT);
        EXPECT_EQ(pixel(61, g.binnen), WIT);
        EXPECT_EQ(pixel(50, BASIS), WIT); // the baseline is the axis's
    }
}

TEST_F(Strooktekenen, EenSmalleStrookHoudtZijnKleurZonderZwarteRand) {
    teken(strook(2, 0.05L, 0, 0, 0, 2), Strookmethode::Rechts); // columns 40..41
    EXPECT_EQ(pixel(40, 40), GROEN);
    EXPECT_EQ(pixel(41, 40), GROEN);
    EXPECT_EQ(pixel(40, 30), GROEN);
    EXPECT_EQ(aantal(ZWART), 0);
    EXPECT_EQ(pixel(42, 40), WIT);
}

TEST_F(Strooktekenen, NietsTekenenZonderWaardenOfZonderHoogte) {
    Strook ongedefinieerd = strook(2, 1, 0, 0, 0, 2);
    ongedefinieerd.gedefinieerd = false;
    struct Geval {
        const char* naam;
        Strook k;
        Strookmethode m;
    };
    const Geval gevallen[] = {
        {"een waarde ontbreekt", ongedefinieerd, Strookmethode::Midden},
        {"hoogte 0", strook(2, 1, 0, 0, 0, 0), Strookmethode::Random},
        {"beide einden op de as", strook(2, 1, 0, 1, 0, 0), Strookmethode::Trapezium},
        {"breedte 0", strook(2, 0, 1, 1, 1, 1), Strookmethode::Simpson},
    };
    for (const Geval& g : gevallen) {
        teken(g.k, g.m);
        EXPECT_EQ(aantal(WIT), W * H) << g.naam;
    }
}

TEST_F(Strooktekenen, EenTrapeziumVolgtDeKoorde) {
    // From (2, 1) to (4, 3): columns 40..80, rows 40 and 20; at column 60
    // the chord is at height 2, row 30.
    teken(strook(2, 2, 1, 2, 3, 2), Strookmethode::Trapezium);
    EXPECT_EQ(pixel(60, 40), GROEN);
    EXPECT_EQ(pixel(60, 32), GROEN);
    EXPECT_EQ(pixel(60, 27), WIT); // above the chord
    EXPECT_EQ(pixel(40, 45), ZWART);
    EXPECT_EQ(pixel(81, 45), WIT);

    // Backwards the same trapezium takes away.
    SetUp();
    teken(strook(4, -2, 3, 2, 1, 2), Strookmethode::Trapezium);
    EXPECT_EQ(pixel(60, 40), ROOD);
}

TEST_F(Strooktekenen, EenKoordeDieDeAsSnijdtGeeftTweeDriehoeken) {
    // From (2, -1) to (4, 1): the chord crosses at x = 3, column 60.
    teken(strook(2, 2, -1, 0, 1, 0), Strookmethode::Trapezium);
    EXPECT_EQ(pixel(45, 53), ROOD);
    EXPECT_EQ(pixel(75, 47), GROEN);
    EXPECT_EQ(pixel(45, 47), WIT);
    EXPECT_EQ(pixel(75, 53), WIT);
    EXPECT_EQ(pixel(60, 55), WIT);

    // One end on the axis: a single triangle.
    SetUp();
    teken(strook(2, 2, 0, 0.5L, 1, 0.5L), Strookmethode::Trapezium);
    EXPECT_EQ(pixel(75, 47), GROEN);
    EXPECT_EQ(aantal(ROOD), 0);
}

TEST_F(Strooktekenen, SimpsonVultDeParabolKolomVoorKolom) {
    // 4 - (x - 3)^2 on [1, 5]: 0, 4, 0; its top at column 60, row 10.
    teken(strook(1, 4, 0, 4, 0, 0), Strookmethode::Simpson);
    EXPECT_EQ(pixel(60, 10), GROEN);
    EXPECT_EQ(pixel(60, 9), WIT);
    EXPECT_EQ(pixel(60, 49), GROEN);
    EXPECT_EQ(pixel(60, BASIS), WIT);
    EXPECT_EQ(pixel(40, 20), GROEN); // x = 2: height 3
    EXPECT_EQ(pixel(40, 19), WIT);
    EXPECT_EQ(aantal(ZWART), 0);

    // (x - 3)^2 - 1 on [1, 5]: below the axis in the middle, above at the ends.
    SetUp();
    teken(strook(1, 4, 3, -1, 3, 0), Strookmethode::Simpson);
    EXPECT_EQ(pixel(60, 60), ROOD);
    EXPECT_EQ(pixel(60, 61), WIT);
    EXPECT_EQ(pixel(60, 45), WIT);
    EXPECT_EQ(pixel(22, 30), GROEN); // x = 1.1: height 2.61

    // Backwards what lies above the axis takes away.
    SetUp();
    teken(strook(5, -4, 0, 4, 0, 0), Strookmethode::Simpson);
    EXPECT_EQ(pixel(60, 10), ROOD);
    EXPECT_EQ(aantal(GROEN), 0);
}

TEST(Strookbasis, DeBasisIsDeNulrijOfDeRandWaarNulBuitenBeeldLigt) {
    struct Geval {
        extended ymin, ymax;
        int rij;
    };
    const Geval gevallen[] = {{-5, 5, 50}, {-10, -1, 0}, {1, 10, H - 1}, {0, 5, 50}};
    for (const Geval& g : gevallen)
        EXPECT_EQ(basislijn(afbeelding(), g.ymin, g.ymax, H), g.rij) << double(g.ymin);
}

TEST_F(Strooktekenen, EenSomIsEenStipVanDriePixels) {
    const QRgb kleur = toQColor(METHODEKLEUREN[0]).rgb();
    {
        QPainter p(&beeld);
        tekensomstip(p, afbeelding(), 4, 2, METHODEKLEUREN[0]); // column 80, row 30
        tekensomstip(p, afbeelding(), 6, std::numeric_limits<extended>::infinity(),
                     METHODEKLEUREN[0]);
    }
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            EXPECT_EQ(pixel(80 + dx, 30 + dy), kleur);
    EXPECT_EQ(aantal(kleur), 9);
}

TEST_F(Strooktekenen, DeGrafiekAlleenBovenDeStrook) {
    tfunctie f("1");
    ASSERT_TRUE(f.CompileForAxes(AsNamen{}, false));
    // The strip may run either way.
    const std::pair<extended, extended> stroken[] = {{2, 4}, {4, 2}};
    for (auto [x1, x2] : stroken) {
        SetUp();
        {
            QPainter p(&beeld);
            tekengrafiekstuk(p, f, bereik(), x1, x2, bgr::blue, 1);
        }
        const QRgb blauw = toQColor(bgr::blue).rgb();
        EXPECT_TRUE(kleurbij(50, 40, blauw));
        EXPECT_FALSE(kleurbij(35, 40, blauw));
        EXPECT_FALSE(kleurbij(85, 40, blauw));
    }
}

TEST_F(Strooktekenen, DePrimitieveZaktMetDeConstante) {
    tfunctie F("x");
    ASSERT_TRUE(F.CompileForAxes(AsNamen{}, false));
    const QRgb rood = toQColor(PRIMITIEVEKLEUR).rgb();
    struct Geval {
        extended c;
        int rij, nietrij; // the row at x = 4 (column 80) drawn and not drawn
    };
    const Geval gevallen[] = {{0, 10, 30}, {2, 30, 10}, {-1, 0, 10}};
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(double(g.c));
        SetUp();
        {
            QPainter p(&beeld);
            tekenverschoven(p, F, bereik(), g.c, PRIMITIEVEKLEUR, 1);
        }
        EXPECT_TRUE(kleurbij(80, std::max(g.rij, 1), rood));
        EXPECT_FALSE(kleurbij(80, g.nietrij, rood));
    }
}

} // namespace
