// The graph window's animation on a paint box of its own, its steps driven
// one by one: how many a speed takes, the picture part way and whole again,
// pausing, and where the arrow heads go.
#include "graphwin/grafiekanimatie.h"

#include <gtest/gtest.h>

#include <memory>

#include "../support/qt_printers.h"
#include "../support/testitems.h"
#include "engine/nametable.h"
#include "graphwin/tekenvlak.h"
#include "plot/functielijst.h"
#include "schermafbeeldingen.h"

namespace lumetra {
namespace {

constexpr extended PI = 3.141592653589793238462643383279502884L;

class Animatietest : public ::testing::Test {
  protected:
    void SetUp() override {
        doc.assen.xnaam = "x", doc.assen.ynaam = "y";
        doc.voegtoe(test::maakfunctie("x/2"));
        doc.registreer();
        vlak.resize(240, 180);
        vlak.zetdocument(&doc);
        vlak.herteken();
        QObject::connect(&animatie, &Grafiekanimatie::gestopt, [this] { ++gestopt; });
    }
    void TearDown() override { naamtabel().verwijderGebruikersfuncties(); }

    tfunctielijst doc;
    Tekenvlak vlak;
    Grafiekanimatie animatie{vlak};
    int gestopt = 0;
};

TEST_F(Animatietest, ElkeSnelheidDuurtHonderdStappenPerEenheid) {
    const QImage heel = vlak.beeld();
    // A stored 0 runs as the fastest; 3 would take a step more if the
    // parts were added up.
    const struct {
        std::int32_t snelheid;
        int stappen;
    } gevallen[] = {{0, 100}, {1, 100}, {3, 300}};
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.snelheid);
        doc.animatiesnelheid = g.snelheid;
        gestopt = 0;
        animatie.start();
        EXPECT_TRUE(animatie.loopt());
        int stappen = 0;
        while (gestopt == 0 && stappen < 1000) {
            animatie.stap();
            ++stappen;
            if (stappen == g.stappen / 2) {
                EXPECT_DOUBLE_EQ(animatie.deel(), 0.5);
                EXPECT_NE(vlak.beeld(), heel); // the right half is not drawn yet
            }
        }
        EXPECT_EQ(stappen, g.stappen);
        EXPECT_EQ(gestopt, 1);
        EXPECT_FALSE(animatie.loopt());
        EXPECT_EQ(animatie.deel(), 0);
        EXPECT_EQ(vlak.opties().deel, 1);
        EXPECT_EQ(vlak.beeld(), heel);
    }
}

TEST_F(Animatietest, SpatiePauzeertPasNaDeEersteStap) {
    animatie.stop(); // nothing to stop
    EXPECT_EQ(gestopt, 0);
    animatie.start();
    EXPECT_FALSE(animatie.pauzeerofhervat());
    EXPECT_TRUE(animatie.loopt());
    animatie.stap();
    EXPECT_TRUE(animatie.pauzeerofhervat());
    EXPECT_FALSE(animatie.loopt());
    EXPECT_TRUE(animatie.pauzeerofhervat());
    EXPECT_TRUE(animatie.loopt());
    // A paused animation stops as well.
    animatie.pauzeerofhervat();
    animatie.stop();
    EXPECT_EQ(gestopt, 1);
    EXPECT_FALSE(animatie.pauzeerofhervat());
}

TEST_F(Animatietest, DePijlpuntenStaanWaarDeGrafiekenZijn) {
    // x/2 from the left, the unit circle from t = 0, and a hidden 2x.
    doc.voegtoe(test::maakkromme("cos(t)", "sin(t)", 0, 2 * PI));
    doc.voegtoe(test::maakfunctie("2x"));
    doc.functie(2)->tonen = false;
    doc.registreer();
    const schermafbeelding a = test::vierkant();
    Venster v;
    v.xmin = -5, v.xmax = 5;
    // Half way: x/2 at x = 0, the circle at t = π.
    std::vector<QLineF> pijlen = animatiepijlen(doc, a, v, 0.5);
    ASSERT_EQ(pijlen.size(), 2u);
    EXPECT_EQ(pijlen[0].p2(), QPointF(320, 320));
    EXPECT_LT(pijlen[0].p1().x(), 320); // coming from the left, from below
    EXPECT_GT(pijlen[0].p1().y(), 320);
    EXPECT_NEAR(pijlen[1].p2().x(), 256, 1e-9);
    EXPECT_NEAR(pijlen[1].p2().y(), 320, 1e-9);
    // Animating one item draws only the active one's head.
    doc.animeereen = true;
    doc.actieveindex = 1;
    pijlen = animatiepijlen(doc, a, v, 0.25);
    ASSERT_EQ(pijlen.size(), 1u);
    EXPECT_NEAR(pijlen[0].p2().x(), 320, 1e-9);
    EXPECT_NEAR(pijlen[0].p2().y(), 256, 1e-9);
}

} // namespace
} // namespace lumetra
