// The graph window's arithmetic: decimals for a range, the trace step and
// where a trace lands, the balloon's text and place, the graph a click
// picks, scrolling and the size a zoom rectangle needs.
#include "graphwin/venstermodel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "../support/qt_printers.h"
#include "../support/testitems.h"
#include "engine/nametable.h"
#include "schermafbeeldingen.h"

using namespace lumetra;
using test::afbeelding;
using test::vierkant;

namespace {

constexpr extended PI = 3.141592653589793238462643383279502884L;

TEST(Venstermodel, DecimalenVolgenUitHetHorizontaleBereik) {
    const struct {
        extended bereik;
        int decimalen;
    } gevallen[] = {{10, 2},    {1.5L, 2},   {1, 3}, {0.5L, 3},
                    {0.05L, 4}, {0.001L, 6}, {0, 3}, {-2, 3}};
    for (const auto& g : gevallen)
        EXPECT_EQ(decimalenvoorbereik(g.bereik), g.decimalen) << double(g.bereik);
}

TEST(Venstermodel, TraceInStapjesOfAfgekaptOpDecimalen) {
    // Ticks 1 apart: the trace moves in steps of 0.1.
    std::vector<tstreep> ticks(3);
    ticks[0].waarde = -1, ticks[1].waarde = 0, ticks[2].waarde = 1;
    Venster v;
    const extended stap = toetsstap(ticks, v);
    EXPECT_EQ(stap, 0.1L);
    const schermafbeelding a = afbeelding(-5, 5, 640);                     // 64 pixels a unit
    EXPECT_NEAR(double(tracex(333, a, false, true, stap, 2)), 0.2, 1e-15); // 0.203 → 0.2
    EXPECT_NEAR(double(tracex(335, a, false, true, stap, 2)), 0.2, 1e-15); // 0.234 → 0.2
    EXPECT_NEAR(double(tracex(336, a, false, true, stap, 2)), 0.3, 1e-15); // 0.25 → 0.3
    EXPECT_EQ(tracex(320, a, false, true, stap, 2), 0);
    // Continuous: the column's value cut to the decimals.
    EXPECT_EQ(tracex(333, a, false, false, stap, 2), 0.2L);
    EXPECT_NEAR(double(tracex(333, a, false, false, stap, 3)), 0.203, 1e-15);
    // Without ticks a tenth of the range.
    EXPECT_EQ(toetsstap({}, v), 1);
}

TEST(Venstermodel, BallonSchrijftNaamPuntEnParameters) {
    tfunctie f("a x + b");
    f.naam = "f";
    CheckOptions o;
    o.xName = "x";
    ASSERT_TRUE(f.Check(o));
    f.schuifparameter = true;
    f.parameters[0].param.waarde = 2;
    f.parameters[1].param.waarde = -0.5L;
    const QStringList r = ballontekst(f, -1.5L, 2.25L, 2, true);
    ASSERT_EQ(r.size(), 3);
    EXPECT_EQ(r[0], QStringLiteral("f:(- 1.50; 2.25)"));
    EXPECT_EQ(r[1], QStringLiteral(" a = 2"));
    EXPECT_EQ(r[2], QStringLiteral(" b = -0.5"));
    EXPECT_EQ(ballontekst(f, 1, 2, 0, false)[0], QStringLiteral("f:)1; 2("));
}

std::unique_ptr<tkromme> cirkel(extended tmin, extended tmax) {
    auto k = test::maakkromme("cos(t)", "sin(t)", tmin, tmax);
    k->compileer();
    return k;
}

TEST(Venstermodel, KrommetraceVindtHetDichtstbijzijndePuntVanDeKromme) {
    const schermafbeelding a = vierkant();
    const std::unique_ptr<tkromme> k = cirkel(0, 2 * PI);
    const extended stap = 2 * PI / KROMMESTAPPEN;
    struct Geval {
        QPoint muis;
        extended t;
    };
    // Top, left and bottom of the unit circle, and a mouse far outside it
    // to the upper right: the point at 45 degrees.
    const Geval gevallen[] = {
        {{320, 256}, PI / 2}, {{200, 320}, PI}, {{320, 390}, 3 * PI / 2}, {{600, 40}, PI / 4}};
    for (const Geval& g : gevallen) {
        const std::optional<extended> t = krommetop(*k, g.muis, a, false, false, false);
        ASSERT_TRUE(t.has_value());
        EXPECT_NEAR(double(*t), double(g.t), double(stap) / 5) << g.muis.x() << "," << g.muis.y();
        // In steps t is a whole number of steps from tmin.
        const extended s = *krommetop(*k, g.muis, a, false, false, true);
        EXPECT_NEAR(double(s / stap), std::round(double(s / stap)), 1e-9);
        EXPECT_NEAR(double(s), double(g.t), double(stap) / 2 + 1e-12);
    }
    // An open range of t, or a range that is empty, has nothing to follow.
    EXPECT_FALSE(krommetop(*cirkel(0, NIETGEZET), {320, 256}, a, false, false, false));
    EXPECT_FALSE(krommetop(*cirkel(1, 1), {320, 256}, a, false, false, false));
    // On a logarithmic horizontal axis the half with x <= 0 is not on screen.
    const std::optional<extended> rechts = krommetop(*k, {200, 320}, a, true, false, false);
    ASSERT_TRUE(rechts.has_value());
    EXPECT_GT(std::cos(double(*rechts)), 0);
}

TEST(Venstermodel, SchermpuntNeemtDeLogaritmeOpLogaritmischeAssen) {
    const schermafbeelding a = vierkant();
    EXPECT_EQ(schermpunt(a, false, false, 1, 1), QPoint(384, 256));
    EXPECT_EQ(schermpunt(a, true, false, std::exp(1.0L), -1), QPoint(384, 384));
    EXPECT_FALSE(schermpunt(a, true, false, 0, 1));
    EXPECT_FALSE(schermpunt(a, false, true, 1, -2));
    EXPECT_FALSE(schermpunt(a, false, false, NIETGEZET, 1));
}

TEST(Venstermodel, KrommeballonSchrijftPuntTEnParameters) {
    auto k = test::maakkromme("r cos(t)", "r sin(t)");
    ASSERT_EQ(k->parameters.size(), 1u);
    k->parameters[0].param.waarde = 2;
    k->schuifparameter = true;
    const QStringList r = krommeballontekst(*k, 0.5L, -1.25L, 0.75L, 2);
    EXPECT_EQ(r, QStringList({QStringLiteral("(- 1.25; 0.75)"), QStringLiteral(" t = 0.50"),
                              QStringLiteral(" r = 2")}));
}

TEST(Venstermodel, DeBallonStaatRechtsAlsHijPastAndersLinksEnBinnenHetVlak) {
    const QRect vlak(40, 0, 600, 400);
    const QSize ballon(100, 30);
    const QRect rechts = ballonplaats({100, 200}, ballon, vlak);
    EXPECT_GT(rechts.left(), 100);
    const QRect links = ballonplaats({600, 200}, ballon, vlak);
    EXPECT_LT(links.right(), 600);
    const QRect hoek = ballonplaats({45, 5}, ballon, vlak);
    EXPECT_TRUE(vlak.contains(hoek));
}

class Dichtstbij : public ::testing::Test {
  protected:
    void TearDown() override { naamtabel().verwijderGebruikersfuncties(); }
};

TEST_F(Dichtstbij, DeGrafiekDieHetDichtstBijDeKlikLooptWordtGekozen) {
    tfunctielijst doc;
    doc.assen.xnaam = "x", doc.assen.ynaam = "y";
    for (const char* t : {"x", "c x^2"}) {
        auto f = std::make_unique<tfunctie>(t);
        CheckOptions o;
        o.xName = "x";
        f->Check(o);
        doc.voegtoe(std::move(f));
    }
    tfunctie* familie = doc.functie(1);
    familie->schuifparameter = false;
    familie->aantalkopieen = 3; // c = 1, 2, 3
    doc.registreer();
    // At x = 2: y = 2, 4, 8 and 12.
    const struct {
        extended y;
        int index, lid;
    } gevallen[] = {{2.5L, 0, 0}, {4.4L, 1, 0}, {9, 1, 1}, {100, 1, 2}};
    for (const auto& g : gevallen) {
        const auto k = dichtstbijzijnde(doc, 2, g.y, false);
        ASSERT_TRUE(k);
        EXPECT_EQ(k->index, g.index) << double(g.y);
        EXPECT_EQ(k->lid, g.lid) << double(g.y);
    }
    // Where no graph is defined nothing is picked.
    EXPECT_FALSE(dichtstbijzijnde(doc, NIETGEZET, 1, false));
}

TEST(Venstermodel, ScrollenSchuiftHetBasisbereik) {
    Venster basis;
    basis.xmin = -5, basis.xmax = 5, basis.ymin = -10, basis.ymax = 10;
    const Venster v = scrollvenster(basis, 100, 0);
    EXPECT_EQ(v.xmin, 10);
    EXPECT_EQ(v.xmax, 20);
    EXPECT_EQ(v.ymin, -10);
    const Venster w = scrollvenster(basis, 0, 0);
    EXPECT_EQ(w.xmin, basis.xmin);
}

TEST(Venstermodel, EenZoomrechthoekIsGroterDan15PixelsInBeideRichtingen) {
    EXPECT_FALSE(iszoomrechthoek({0, 0}, {10, 40}));
    EXPECT_FALSE(iszoomrechthoek({0, 0}, {40, 15}));
    EXPECT_FALSE(iszoomrechthoek({50, 50}, {35, 90})); // 15 wide, either way round
    EXPECT_TRUE(iszoomrechthoek({50, 50}, {34, 90}));
}

} // namespace
