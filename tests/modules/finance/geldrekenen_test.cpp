// Compound interest, compounding per period, annuities and bonds, with the
// worked examples a teacher checks them by.
#include "modules/finance/geldrekenen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/compiler.h"
#include "engine/evaluator.h"

namespace lumetra {
namespace {

TEST(Annuiteit, LeningVanDuizendTegenVijfProcent) {
    const Annuiteit a = annuiteit(1000, 5, 10);
    ASSERT_TRUE(a.geldig);
    EXPECT_EQ(vast(a.A, 2), "129.50");
    ASSERT_EQ(a.jaren.size(), 10u);
    EXPECT_EQ(vast(a.jaren[0].rente, 2), "50.00");
    EXPECT_EQ(vast(a.jaren[0].aflossing, 2), "79.50");
    EXPECT_NEAR(double(a.jaren.back().schuld), 0, 1e-9);
    EXPECT_EQ(vast(a.jaren.back().schuld, 2), "0.00");
    // Every repayment together pays the loan; each year's payment is A.
    EXPECT_NEAR(double(a.jaren.back().somaflossing), 1000, 1e-9);
    for (const Annuiteitsjaar& j : a.jaren)
        EXPECT_NEAR(double(j.rente + j.aflossing), double(a.A), 1e-12);
    // The present values of all payments add up to the loan.
    EXPECT_NEAR(double(a.jaren.back().somcw), 1000, 1e-9);
}

TEST(Annuiteit, ZonderRenteEenGelijkDeel) {
    const Annuiteit a = annuiteit(1000, 0, 8);
    ASSERT_TRUE(a.geldig);
    EXPECT_EQ(a.A, 125);
    for (const Annuiteitsjaar& j : a.jaren) {
        EXPECT_EQ(j.rente, 0);
        EXPECT_EQ(j.contantewaarde, 125);
    }
    EXPECT_EQ(a.jaren.back().schuld, 0);
}

TEST(Annuiteit, OngeldigeInvoerGeeftGeenWaarden) {
    // -100 % leaves a factor 0 to divide by; a term outside 1..MAX has no rows.
    for (auto [p, n] :
         {std::pair{-100.0L, 10}, {-150.0L, 10}, {5.0L, 0}, {5.0L, MAX_LOOPTIJD + 1}}) {
        const Annuiteit a = annuiteit(1000, p, n);
        EXPECT_FALSE(a.geldig) << double(p) << " " << n;
        EXPECT_TRUE(a.jaren.empty());
    }
    EXPECT_TRUE(annuiteit(1000, -99, 10).geldig);
}

TEST(Obligatie, WaardeBijEffectieveRente) {
    const Obligatie o = obligatie(1000, 10, 7, 5);
    ASSERT_TRUE(o.geldig);
    EXPECT_EQ(vast(o.waarde, 2), "1154.43");
    // The value is the sum of the discounted cash flows.
    EXPECT_NEAR(double(o.jaren.back().somcw), double(o.waarde), 1e-9);
    ASSERT_EQ(o.jaren.size(), 10u);
    EXPECT_EQ(o.jaren[0].kasstroom, 70);
    EXPECT_EQ(o.jaren[9].kasstroom, 1070);
    // Duration lies between the first and last year, volatility below it.
    EXPECT_GT(o.duration, 1);
    EXPECT_LT(o.duration, 10);
    EXPECT_NEAR(double(o.volatiliteit), double(o.duration / 1.05L), 1e-12);
}

TEST(Obligatie, BijzondereRentes) {
    // Equal rates: the bond is worth its face value.
    EXPECT_NEAR(double(obligatie(1000, 10, 7, 7).waarde), 1000, 1e-9);
    // No effective interest: every payment counts in full.
    const Obligatie nul = obligatie(1000, 10, 7, 0);
    ASSERT_TRUE(nul.geldig);
    EXPECT_NEAR(double(nul.waarde), 1700, 1e-9);
    EXPECT_NEAR(double(nul.jaren.back().somcw), 1700, 1e-9);
    // A zero coupon bond lasts exactly its term.
    EXPECT_NEAR(double(obligatie(1000, 6, 0, 5).duration), 6, 1e-12);
    EXPECT_FALSE(obligatie(1000, 10, 7, -100).geldig);
    // Nothing paid: no duration to weigh, and no division by zero.
    const Obligatie leeg = obligatie(0, 10, 7, 5);
    EXPECT_TRUE(leeg.geldig);
    EXPECT_EQ(leeg.duration, 0);
}

TEST(Termijnen, EindkapitaalPerPeriode) {
    struct Geval {
        int m;
        const char* tekst;
    };
    for (const Geval g : {Geval{1, "1610.510"}, {4, "1638.616"}, {365, "1648.608"}}) {
        const auto K = eindkapitaal(1000, 10, g.m, 5);
        ASSERT_TRUE(K) << g.m;
        EXPECT_EQ(vast(*K, 3), g.tekst) << g.m;
    }
    EXPECT_FALSE(eindkapitaal(1000, -1, 1, 5));
    EXPECT_FALSE(eindkapitaal(0, 10, 1, 5));
    EXPECT_FALSE(eindkapitaal(-5, 10, 1, 5));
    EXPECT_EQ(*eindkapitaal(1000, 0, 12, 5), 1000);
}

TEST(Termijnen, FormuleRekentAlsEindkapitaal) {
    // The formula the table shows computes the value beside it.
    for (int m : {1, 4, 365}) {
        const std::string tekst = termijnformule("1000", "10", m, 5);
        CompileOptions o;
        const CompileResult r = CompileFormula(tekst, o);
        ASSERT_TRUE(r.ok) << tekst;
        const Evaluation e = Evaluate(r.compiled, 0);
        ASSERT_TRUE(e.defined) << tekst;
        EXPECT_NEAR(double(e.value), double(*eindkapitaal(1000, 10, m, 5)), 1e-9) << tekst;
    }
    EXPECT_EQ(termijnformule("1000", "10", 1, 5), "1000*(1+10/100)^5");
    EXPECT_EQ(termijnformule("1000", "10", 4, 5), "1000*(1+1/4*10/100)^(4*5)");
}

TEST(Termijnen, Venster) {
    struct Geval {
        int n;
        double xmin;
    };
    for (const Geval g : {Geval{5, -0.5}, {8, -0.9}, {16, -1.9}, {26, -2.9}}) {
        const Termijnvenster v = termijnvenster(1000, 10, g.n);
        EXPECT_NEAR(double(v.xmin), g.xmin, 1e-12) << g.n;
        EXPECT_NEAR(double(v.xmax), g.n + 0.5, 1e-12);
    }
    const Termijnvenster v = termijnvenster(1000, 10, 5);
    const double top = 1000 * std::exp(5.5 * 0.1);
    EXPECT_NEAR(double(v.ymin), 1000 - 0.1 * (top - 1000), 1e-6);
    EXPECT_NEAR(double(v.ymax), top + 0.1 * (top - 1000), 1e-6);
    // No capital: the range runs from about 0 to 1.
    const Termijnvenster leeg = termijnvenster(0, 0, 5);
    EXPECT_NEAR(double(leeg.ymin), -0.1, 1e-12);
    EXPECT_NEAR(double(leeg.ymax), 1.1, 1e-12);
}

TEST(Trap, ElkeStapBijWeinigStappen) {
    // Two steps a year for two years, plenty of columns: 4 treads, 4 rises.
    const auto lijn = trap(100, 10, 2, 2, -0.5, 2.5, 300);
    ASSERT_EQ(lijn.size(), 9u);
    EXPECT_EQ(lijn[0].x, 0);
    EXPECT_EQ(lijn[0].y, 100);
    EXPECT_EQ(lijn[1].x, 0.5);
    EXPECT_EQ(lijn[1].y, 100);
    EXPECT_NEAR(double(lijn[2].y), 105, 1e-12);
    EXPECT_EQ(lijn.back().x, 2);
    EXPECT_NEAR(double(lijn.back().y), 100 * std::pow(1.05, 4), 1e-9);
}

TEST(Trap, VeelStappenPerKolomBlijvenBegrensd) {
    // A thousand periods a year over a hundred years on 400 columns.
    const int kolommen = 400;
    const auto lijn = trap(1000, 5, MAX_KIES, 100, -2.9, 100.5, kolommen);
    EXPECT_LE(lijn.size(), std::size_t(2 * kolommen + 4));
    // Still rising from K to the end value, never falling.
    EXPECT_EQ(lijn.front().y, 1000);
    EXPECT_NEAR(double(lijn.back().y / *eindkapitaal(1000, 5, MAX_KIES, 100)), 1, 1e-12);
    EXPECT_EQ(lijn.back().x, 100);
    for (std::size_t i = 1; i < lijn.size(); ++i) {
        EXPECT_GE(lijn[i].x, lijn[i - 1].x);
        EXPECT_GE(lijn[i].y, lijn[i - 1].y);
    }
}

TEST(Trap, AlleenHetZichtbareStuk) {
    // A view from 1 to 2 of a five-year staircase starts at K r^m and stops at 2.
    const auto lijn = trap(100, 10, 4, 5, 1, 2, 500);
    ASSERT_FALSE(lijn.empty());
    EXPECT_EQ(lijn.front().x, 1);
    EXPECT_NEAR(double(lijn.front().y), 100 * std::pow(1.025, 4), 1e-9);
    EXPECT_EQ(lijn.back().x, 2);
    EXPECT_TRUE(trap(100, 10, 4, 5, 6, 8, 500).empty());
    EXPECT_TRUE(trap(100, -100, 4, 5, 0, 8, 500).empty());
}

TEST(Rente, FormulesEnDiscreteGroei) {
    EXPECT_EQ(groeifactortekst(7), "1.07");
    EXPECT_EQ(renteformule("1", 7, "t"), "1*(1.07)^t");
    EXPECT_EQ(contantewaardeformule("2.5", 7, "t"), "2.5*1/(1.07)^t");
    EXPECT_EQ(rentepercentage(-7), 7);
    EXPECT_EQ(rentekapitaal(-3), 0);

    // Doubling from 1 under a top of 10: the steps up to the one that passes it.
    const auto stappen = discretegroei(1, 100, 0, 15, 10);
    ASSERT_EQ(stappen.size(), 4u);
    EXPECT_EQ(stappen[3].t, 3);
    EXPECT_EQ(stappen[3].van, 8);
    EXPECT_EQ(stappen[3].naar, 16);
    // From a negative start, and never beyond the bound.
    EXPECT_EQ(discretegroei(1, 7, -1, 15, 1e9).front().t, -1);
    EXPECT_EQ(discretegroei(1, 0, 0, 1e9, 2, 50).size(), 50u);
}

TEST(Staafdiagram, SchaalEnDecimalen) {
    EXPECT_EQ(schaaltop(129.5L), 150);
    EXPECT_EQ(schaaltop(1070), 1500);
    EXPECT_EQ(schaaltop(100), 150);
    EXPECT_EQ(schaaltop(0), 1);
    // Ten pixels a character: 2 decimals in 100 pixels, fewer as bars narrow.
    auto breedte = [](const std::string& s) { return 10.0 * double(s.size()); };
    const std::vector<extended> getallen{129.5L, 50, 1070.25L};
    EXPECT_EQ(staafdecimalen(getallen, 100, breedte), 2);
    EXPECT_EQ(staafdecimalen(getallen, 75, breedte), 1);
    EXPECT_EQ(staafdecimalen(getallen, 20, breedte), 0);
    EXPECT_EQ(vast(-0.001L, 2), "0.00");
    EXPECT_EQ(vast(-0.5L, 2), "-0.50");
}

} // namespace
} // namespace lumetra
