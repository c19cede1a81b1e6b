// The values of the Taylor polynomials across a view and the texts of the
// derivatives' table.
#include "modules/analysis/taylorveelterm.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/compiler.h"

namespace lumetra {
namespace {

taylorpolynoom reeks(const char* tekst, extended a) {
    CompileOptions o;
    o.xName = "x";
    const CompileResult r = CompileFormula(tekst, o);
    EXPECT_TRUE(r.ok) << tekst;
    const auto c = taylorreeks(r.compiled, a);
    EXPECT_TRUE(c) << tekst;
    return c ? *c : taylorpolynoom{};
}

TEST(Taylorsommen, ElkeGraadTeltEenTermBij) {
    // exp about 1 on [0, 2]: degree n is e · Σ t^k/k! with t = x − 1.
    const taylorpolynoom c = reeks("exp(x)", 1);
    const auto rijen = taylorsommen(c, 1, 0, 2, 3);
    ASSERT_EQ(rijen.size(), 4u);
    const double e = std::exp(1.0);
    for (int i : {0, 125, 250, 400, 500}) {
        const double t = i / 250.0 - 1;
        double som = 0, term = 1;
        for (int k = 0; k < 4; ++k) {
            som += term;
            term *= t / (k + 1);
            ASSERT_EQ(rijen[std::size_t(k)].size(), std::size_t(TAYLOR_PUNTEN));
            EXPECT_NEAR(double(rijen[std::size_t(k)][std::size_t(i)]), e * som, 1e-14)
                << "degree " << k << ", point " << i;
        }
    }
}

TEST(Taylorsommen, NietVerderDanDeReeksReikt) {
    taylorpolynoom c = reeks("x^2", 0);
    EXPECT_TRUE(taylorsommen(c, 0, -1, 1, -1).empty());
    EXPECT_EQ(taylorsommen(c, 0, -1, 1, 99).size(), std::size_t(TAYLOR_TERMEN));
    // A cut series: only its own coefficients.
    c.lengte = 2;
    EXPECT_EQ(taylorsommen(c, 0, -1, 1, 5).size(), 2u);
    // x² from degree 2 on, exactly.
    c = reeks("x^2", 0);
    const auto rijen = taylorsommen(c, 0, -1, 1, 32);
    EXPECT_EQ(rijen[32][0], 1);
    EXPECT_EQ(rijen[32][500], 1);
    EXPECT_EQ(rijen[1][500], 0);
}

TEST(Afgeleidetekst, LeesbaarVoorElkeWaarde) {
    EXPECT_EQ(afgeleidetekst(1), "1");
    EXPECT_EQ(afgeleidetekst(-1.0L / 3), "- 0.333333");
    EXPECT_EQ(afgeleidetekst(std::numeric_limits<extended>::infinity()), "");
    EXPECT_EQ(afgeleidetekst(std::numeric_limits<extended>::quiet_NaN()), "");
    // The fixed form for a narrow cell: six decimals, but never a long row
    // of digits for a large value.
    EXPECT_EQ(afgeleidetekstvast(1.0L / 3), "0.333333");
    EXPECT_EQ(afgeleidetekstvast(-2.5L), "-2.500000");
    EXPECT_EQ(afgeleidetekstvast(1e-9L), "0.000000");
    EXPECT_EQ(afgeleidetekstvast(1e40L), afgeleidetekst(1e40L));
    EXPECT_LT(afgeleidetekstvast(1e40L).size(), 16u);
    EXPECT_EQ(afgeleidetekstvast(std::numeric_limits<extended>::infinity()), "");
}

TEST(Afgeleidetekst, AfgeleideIsCoefficientMaalFaculteit) {
    const taylorpolynoom c = reeks("exp(2x)", 0);
    for (int k = 0; k < 10; ++k)
        EXPECT_NEAR(double(taylorafgeleide(c, k)), std::pow(2.0, k), 1e-12 * std::pow(2.0, k));
}

} // namespace
} // namespace lumetra
