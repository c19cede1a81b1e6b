/*
 * Checks the exact arithmetic behind the introductory windows: reduced fractions built from
 * 128-bit values, their two-place decimal text, snapping values to grid steps inside a range, and
 * the formulas of lines and parabolas through grid points as text flattened by lineair. It also
 * checks square-root simplification, growth percentages and the stepping of the angle used for
 * sine, cosine and tangent. Most tests loop over a table of cases and attach the inputs to each
 * failure message. The overflow cases check that results past 64 or 128 bits are refused, or
 * reported as TE_GROOT, instead of wrapping round.
 */
#include "modules/intro/introrekenen.h"

#include <gtest/gtest.h>

#include <limits>

namespace lumetra::intro {
namespace {

// MAX64 is used as a numerator to test decimal text right at the 64-bit limit.
constexpr std::int64_t MAX64 = std::numeric_limits<std::int64_t>::max();

TEST(Breuk, ReducesWithPositiveDenominatorAndRefusesWhatDoesNotFit) {
    // The gcd of 6 and -4 is 2, and the sign moves to the numerator, so the result is -3/2. Zero
    // over anything becomes 0/1, and a zero denominator gives no result.
    EXPECT_EQ(maakbreuk(6, -4), (Breuk{-3, 2}));
    EXPECT_EQ(maakbreuk(0, -7), (Breuk{0, 1}));
    EXPECT_FALSE(maakbreuk(1, 0));
    // 2^64 / 4 fits after reducing; 2^64 / 3 does not.
    const i128 twee64 = i128(1) << 64;
    // 2^64 / 4 reduces to 2^62 / 1, which fits. 2^64 / 3 is already reduced and its numerator
    // exceeds int64. In 1 / (2^64 + 1) the denominator is too large.
    EXPECT_EQ(maakbreuk(twee64, 4), (Breuk{std::int64_t(1) << 62, 1}));
    EXPECT_FALSE(maakbreuk(twee64, 3));
    EXPECT_FALSE(maakbreuk(1, twee64 + 1));
}

// The digits are cut, not rounded: 2/3 gives 0.66..., and "..." marks that something was cut.
// Negative values get "- " with a space. Trailing zeros go, so -5/2 gives 2.5 and 7/1 gives 7.
// 1/200 = 0.005 leaves both places zero, so it shows as "0...". MAX64/3 = 3074457345618258602
// remainder 1, so the integer part is kept exactly.
TEST(Decimaal, CutsToTwoPlacesAndMarksWhatWasCut) {
    struct Geval {
        Breuk b;
        const char* tekst;
    };
    for (const Geval& g : {Geval{{1, 3}, "0.33..."}, Geval{{-1, 3}, "- 0.33..."},
                           Geval{{2, 3}, "0.66..."}, Geval{{-5, 2}, "- 2.5"}, Geval{{1, 4}, "0.25"},
                           Geval{{7, 1}, "7"}, Geval{{0, 1}, "0"}, Geval{{1, 10}, "0.1"},
                           Geval{{1, 200}, "0..."}, Geval{{MAX64, 3}, "3074457345618258602.33..."}})
        EXPECT_EQ(decimaal(g.b), g.tekst) << g.b.teller << "/" << g.b.noemer;
}

// With the range -5 to 5, values round to the nearest whole number and are then held one unit
// inside the range, so the limits are -4 and 4. For example, -4.6 rounds to -5 and becomes -4, and
// 4.7 rounds to 5 and becomes 4. The last check shows that results are also capped at 10^18 even
// when the range is far wider.
TEST(Snap, RoundsAndKeepsOneUnitInside) {
    struct Geval {
        long double w;
        std::int64_t uit;
    };
    for (const Geval& g : {Geval{2.4L, 2}, Geval{2.6L, 3}, Geval{-4.6L, -4}, Geval{-5.2L, -4},
                           Geval{4.7L, 4}, Geval{99, 4}, Geval{-1e30L, -4}})
        EXPECT_EQ(snap(g.w, -5, 5), g.uit) << double(g.w);
    EXPECT_EQ(snap(1e30L, -1e30L, 1e30L), 1'000'000'000'000'000LL);
}

// Each case holds two grid points, the decimals flag and the expected texts for the equation, the
// slope, the intercept and the zero.
struct Lijngeval {
    Roosterpunt p1, p2;
    bool decimalen;
    const char* voorschrift;
    const char* helling;
    const char* start;
    const char* nulpunt;
};

// Slope 1 writes "y = x " with no coefficient, and fractions appear in parentheses. A horizontal
// line gives "Geen nulpunt", or "Alle getallen" on the x axis. Vertical or identical points give
// "x = 2 " and "...." for the rest. For (1,1) and (4,3), the slope is 2/3, the intercept 1 - 2/3 =
// 1/3 and the zero -(1/3)/(2/3) = -0.5.
TEST(Lijn, TextsOfTheEdgeCases) {
    const Lijngeval gevallen[] = {
        {{2, 2}, {3, 3}, false, "y = x ", "1", "0", "x = 0"},
        {{0, 1}, {3, 2}, true, "y = 0.33... x + 1", "0.33...", "1", "x = - 3"},
        {{0, 1}, {3, 2}, false, "y = (1/3)x + 1", "(1/3)", "1", "x = - 3"},
        {{0, -1}, {3, -2}, false, "y = - (1/3)x - 1", "- (1/3)", "- 1", "x = - 3"},
        {{0, -1}, {3, -2}, true, "y = - 0.33... x - 1", "- 0.33...", "- 1", "x = - 3"},
        {{1, 3}, {4, 3}, false, "y = 3", "0", "3", "Geen nulpunt"},
        {{1, 0}, {4, 0}, true, "y = 0", "0", "0", "Alle getallen"},
        {{2, 1}, {2, 4}, false, "x = 2 ", "....", "....", "...."},
        {{2, 1}, {2, 1}, false, "x = 2 ", "....", "....", "...."},
        {{1, 1}, {3, 2}, false, "y = (1/2)x + (1/2)", "(1/2)", "(1/2)", "x = - 1"},
        {{1, 1}, {4, 3}, true, "y = 0.66... x + 0.33...", "0.66...", "0.33...", "x = - 0.5"},
        {{0, 2}, {1, 0}, false, "y = - 2x + 2", "- 2", "2", "x = 1"},
        {{0, 2}, {2, 0}, true, "y = - x + 2", "- 1", "2", "x = 2"},
    };
    for (const Lijngeval& g : gevallen) {
        const Lijn l = maaklijn(g.p1, g.p2);
        SCOPED_TRACE(testing::Message() << "(" << g.p1.x << "," << g.p1.y << ") (" << g.p2.x << ","
                                        << g.p2.y << ") " << g.decimalen);
        EXPECT_EQ(lineair(lijnvoorschrift(l, "x", "y", g.decimalen)), g.voorschrift);
        // lijngetal formats one of the line's own fractions, here helling or start, under the same
        // decimals rule as the equation.
        EXPECT_EQ(lineair(lijngetal(l, l.helling, g.decimalen)), g.helling);
        EXPECT_EQ(lineair(lijngetal(l, l.start, g.decimalen)), g.start);
        EXPECT_EQ(lineair(lijnnulpunt(l, "x", g.decimalen)), g.nulpunt);
    }
}

TEST(Lijn, FarPointsGiveAMessageInsteadOfWrappedNumbers) {
    const std::int64_t ver = 1'000'000'000'000'000LL;
    // Exact at the edge of the grid: products pass 64 bits on the way.
    const Lijn rand = maaklijn({-ver, ver}, {ver, -ver + 1});
    EXPECT_TRUE(rand.fout.empty());
    EXPECT_EQ(rand.helling, (Breuk{-(2 * ver - 1), 2 * ver}));
    // An x of one past 10^18 makes the whole line carry TE_GROOT, and its equation text is that
    // message.
    const Lijn buiten = maaklijn({0, 0}, {ver + 1, 1});
    EXPECT_EQ(buiten.fout, TE_GROOT);
    EXPECT_EQ(lineair(lijnvoorschrift(buiten, "x", "y", false)), TE_GROOT);
}

// vereenvoudigwortel splits N into k^2·m: 12 = 2^2·3, 36 = 6^2·1 and p^2·28 = (2p)^2·7. Both a
// small square (4) and the square of p are found. p·(p+2) gives k = 1 with m the whole product.
// Zero and 10^18 + 1 both give no result.
TEST(Wortel, TakesOutTheLargestSquare) {
    struct Geval {
        i128 N, k, m;
    };
    const i128 p = 1'000'003; // a prime above the trial divisors
    for (const Geval& g :
         {Geval{2, 1, 2}, Geval{8, 2, 2}, Geval{12, 2, 3}, Geval{36, 6, 1}, Geval{1, 1, 1},
          Geval{p * p, p, 1}, Geval{p * p * 7 * 4, 2 * p, 7}, Geval{p * (p + 2), 1, p * (p + 2)}}) {
        const auto w = vereenvoudigwortel(g.N);
        ASSERT_TRUE(w) << double(g.N);
        EXPECT_EQ(w->k, g.k) << double(g.N);
        EXPECT_EQ(w->m, g.m) << double(g.N);
    }
    EXPECT_FALSE(vereenvoudigwortel(0));
    EXPECT_FALSE(vereenvoudigwortel(i128(1'000'000'000'000'000'001LL)));
}

// Each case holds the vertex, a second point, the expected standard form and vertex form, the
// heading, the exact zero lines and the two-decimal approximation.
struct Paraboolgeval {
    Roosterpunt top, punt;
    const char* standaard;
    const char* top_;
    const char* kop;
    std::vector<const char*> regels;
    const char* benadering;
};

// Every case with its vertex at x = 0 expects an empty vertex form. For vertex (1,3) and point
// (3,1), a = (1-3)/2^2 = -1/2, and -1/2(x-1)^2 + 3 expands to -1/2 x^2 + x + 5/2. The zeros are 1
// ± sqrt(6), about -1.45 and 3.45. With vertex (0,-1) and point (2,3), a = 4/4 = 1 and the zeros
// come out as whole numbers.
TEST(Parabool, FormsAndZerosOfTheEdgeCases) {
    const Paraboolgeval gevallen[] = {
        {{0, 0}, {1, 1}, "y = x^2", "", "Een nulpunt", {"x = 0"}, ""},
        {{1, -2},
         {2, 0},
         "y = 2x^2 - 4 x ",
         "y = 2( x - 1)^2 - 2",
         "Twee nulpunten",
         {"x = 0", "x = 2"},
         "x = 0.00  en  x = 2.00"},
        {{0, -2},
         {1, -1},
         "y = x^2 - 2",
         "",
         "Twee nulpunten",
         {"x = - sqrt(2)", "x = sqrt(2)"},
         "x = - 1.41  en  x = 1.41"},
        {{0, 1}, {1, 2}, "y = x^2 + 1", "", "Geen nulpunten", {}, ""},
        {{1, 3},
         {3, 1},
         "y = - (1/2)x^2 + x + (5/2)",
         "y = - (1/2)( x - 1)^2 + 3",
         "Twee nulpunten",
         {"x = 1 - sqrt(6)", "x = 1 + sqrt(6)"},
         "x = - 1.45  en  x = 3.45"},
        {{-1, 2},
         {2, -1},
         "y = - (1/3)x^2 - (2/3) x + (5/3)",
         "y = - (1/3)( x + 1)^2 + 2",
         "Twee nulpunten",
         {"x = - 1 - sqrt(6)", "x = - 1 + sqrt(6)"},
         "x = - 3.45  en  x = 1.45"},
        {{2, -3},
         {4, 1},
         "y = x^2 - 4 x + 1",
         "y = ( x - 2)^2 - 3",
         "Twee nulpunten",
         {"x = 2 - sqrt(3)", "x = 2 + sqrt(3)"},
         "x = 0.27  en  x = 3.73"},
        {{0, -1},
         {2, 3},
         "y = x^2 - 1",
         "",
         "Twee nulpunten",
         {"x = - 1", "x = 1"},
         "x = - 1.00  en  x = 1.00"},
        {{0, -2},
         {3, 1},
         "y = (1/3)x^2 - 2",
         "",
         "Twee nulpunten",
         {"x = - sqrt(6)", "x = sqrt(6)"},
         "x = - 2.45  en  x = 2.45"},
    };
    for (const Paraboolgeval& g : gevallen) {
        const Parabool p = maakparabool(g.top, g.punt);
        SCOPED_TRACE(testing::Message() << "top (" << g.top.x << "," << g.top.y << ") punt ("
                                        << g.punt.x << "," << g.punt.y << ")");
        EXPECT_EQ(lineair(standaardvorm(p, "x", "y", false)), g.standaard);
        EXPECT_EQ(lineair(topvorm(p, "x", "y", false)), g.top_);
        const Nulpunten z = nulpunten(p, "x");
        EXPECT_TRUE(z.tonen);
        EXPECT_EQ(z.kop, g.kop);
        // The check is ASSERT so the loop below never indexes past a shorter list of lines.
        ASSERT_EQ(z.regels.size(), g.regels.size());
        for (std::size_t i = 0; i < g.regels.size(); ++i)
            EXPECT_EQ(lineair(z.regels[i]), g.regels[i]);
        EXPECT_EQ(z.benadering, g.benadering);
    }
}

// a = (0 - (-2)) / (2-1)^2 = 2, and 2(x-1)^2 - 2 expands to 2x^2 - 4x + 0.
TEST(Parabool, CoefficientsOfTheWorkedExample) {
    const Parabool p = maakparabool({1, -2}, {2, 0});
    EXPECT_EQ(p.a, (Breuk{2, 1}));
    EXPECT_EQ(p.b, (Breuk{-4, 1}));
    EXPECT_EQ(p.c, (Breuk{0, 1}));
}

TEST(Parabool, LinesAndThePromptOnTheRight) {
    // A point straight above the vertex gives the vertical line "x = 1". Identical points give
    // nothing, and a point at the same height gives a horizontal line written with the given names
    // t and h. Neither kind of line shows zeros. The last argument set to true puts y on the
    // right-hand side.
    EXPECT_EQ(lineair(standaardvorm(maakparabool({1, 1}, {1, 3}), "x", "y", false)), "x = 1");
    EXPECT_TRUE(standaardvorm(maakparabool({1, 1}, {1, 1}), "x", "y", false).empty());
    EXPECT_EQ(lineair(standaardvorm(maakparabool({1, 2}, {3, 2}), "t", "h", false)), "h = 2");
    EXPECT_FALSE(nulpunten(maakparabool({1, 2}, {3, 2}), "x").tonen);
    EXPECT_FALSE(nulpunten(maakparabool({1, 2}, {1, 5}), "x").tonen);
    EXPECT_EQ(lineair(standaardvorm(maakparabool({1, -2}, {2, 0}), "x", "y", true)),
              " 2x^2 - 4 x  = y");
}

TEST(Parabool, ProductPastSixtyFourBitsIsNotWrapped) {
    // a = 1 over a huge square: n·d·(-q) passes 64 bits long before it
    // passes 128, and must come out positive, not wrapped.
    const std::int64_t ver = 1'000'000'000LL;
    // a = (-10^9 + 1 + 10^9) / (10^9)^2 = 1/10^18.
    const Parabool p = maakparabool({0, -ver}, {ver, -ver + 1});
    ASSERT_TRUE(p.geldig);
    EXPECT_EQ(p.a, (Breuk{1, ver * ver}));
    const Nulpunten z = nulpunten(p, "x");
    // N = 10^18 · 10^9 is beyond what is factored safely: refused, but the
    // approximation is still there.
    EXPECT_EQ(z.fout, TE_GROOT);
    // sqrt(10^27) is about 31622776601683.79, so the approximation is still computed after the
    // exact form is refused.
    EXPECT_EQ(z.benadering, "x = - 31622776601683.79  en  x = 31622776601683.79");
    // Past 128 bits: a deep vertex and a prime distance leave a = n/d with
    // n·d near 2·10^33, and q = -10^15 on top of that.
    const std::int64_t diep = 1'000'000'000'000'000LL;
    const Parabool q = maakparabool({0, -diep}, {1'000'000'007LL, diep});
    ASSERT_TRUE(q.geldig);
    const Nulpunten zq = nulpunten(q, "x");
    EXPECT_EQ(zq.fout, TE_GROOT);
    // Along with TE_GROOT the heading stays empty, and only the start of the approximation, the
    // negative root, is checked.
    EXPECT_TRUE(zq.kop.empty());
    EXPECT_EQ(zq.benadering.substr(0, 6), "x = - ");
}

// The percentage gets the factor's decimals minus two, with a minimum of none. So 1.2 gives 20,
// 1.05 gives 5 and 1.055 gives 5.5. A comma is accepted as the decimal mark. "81/80" has no
// decimals, so 1.25 % is shown as 1. A factor of 1 gives Constant and 0 %.
TEST(Groei, PercentageWithTheDecimalsOfTheFactor) {
    struct Geval {
        long double g;
        const char* tekst;
        Groeipercentage::Soort soort;
        const char* kop;
        const char* uit;
    };
    for (const Geval& c :
         {Geval{1.2L, "1.2", Groeipercentage::Toename, "Toename in %", " 20 %"},
          Geval{1.05L, "1.05", Groeipercentage::Toename, "Toename in %", " 5 %"},
          Geval{1.055L, "1.055", Groeipercentage::Toename, "Toename in %", " 5.5 %"},
          Geval{1.055L, "1,055", Groeipercentage::Toename, "Toename in %", " 5.5 %"},
          Geval{0.8L, "0.8", Groeipercentage::Afname, "Afname in %", " 20 %"},
          Geval{0.975L, "0.975", Groeipercentage::Afname, "Afname in %", " 2.5 %"},
          Geval{1, "1", Groeipercentage::Constant, "Constant", " 0 %"},
          Geval{1.0125L, "81/80", Groeipercentage::Toename, "Toename in %", " 1 %"}}) {
        const Groeipercentage p = groeipercentage(c.g, c.tekst);
        EXPECT_EQ(p.soort, c.soort) << c.tekst;
        EXPECT_EQ(p.kop, c.kop) << c.tekst;
        EXPECT_EQ(p.tekst, c.uit) << c.tekst;
    }
}

// The full range runs from 0 to 71 and wraps 71 and 72 to 0. The symmetric range runs from -36 to
// 35 and wraps 35 to -36. inbereik shifts by 72 to enter the chosen range: 40 - 72 = -32, and -32
// + 72 = 40.
TEST(Gonio, StepsWrapAndRangesSwitch) {
    const Goniobereik heel{false}, sym{true};
    EXPECT_EQ(volgendestap(71, heel), 0);
    EXPECT_EQ(volgendestap(72, heel), 0);
    EXPECT_EQ(volgendestap(35, sym), -36);
    EXPECT_EQ(volgendestap(-36, sym), -35);
    EXPECT_EQ(inbereik(40, sym), -32);
    EXPECT_EQ(inbereik(20, sym), 20);
    EXPECT_EQ(inbereik(-32, heel), 40);
}

TEST(Gonio, DraggingOnTheCircleAndTheGraph) {
    const Goniobereik heel{false}, sym{true};
    // With y positive upward, (0,100) gives step 18 (90°), (-100,0) gives 36 and (0,-100) gives
    // 54, or -18 in the symmetric range. Points near the centre or beyond the radius give nothing.
    EXPECT_EQ(stapopcirkel(0, 100, 100, heel), 18);
    EXPECT_EQ(stapopcirkel(-100, 0, 100, heel), 36);
    EXPECT_EQ(stapopcirkel(0, -100, 100, heel), 54);
    EXPECT_EQ(stapopcirkel(0, -100, 100, sym), -18);
    EXPECT_FALSE(stapopcirkel(10, 10, 100, heel));
    EXPECT_FALSE(stapopcirkel(200, 0, 100, heel));
    // On the graph from 100 to 500, x = 500 gives 72, which the next step wraps to 0. The midpoint
    // 300 gives 0 in the symmetric range, and x = 50, left of the start, gives 0.
    EXPECT_EQ(stapopgrafiek(500, 100, 500, heel), 72);
    EXPECT_EQ(volgendestap(stapopgrafiek(500, 100, 500, heel), heel), 0);
    EXPECT_EQ(stapopgrafiek(300, 100, 500, sym), 0);
    EXPECT_EQ(stapopgrafiek(50, 100, 500, heel), 0);
}

TEST(Gonio, TableValues) {
    // Values have four decimals. Step 6 is 30°, so its sine is 0.5, and 360° gives 0.0000. Cosine
    // at 180° is -1, and tangent at 45° is 1. Tangent at ±90° and 270° gives empty text.
    EXPECT_EQ(goniotekst(Goniofunctie::Sinus, 6), "0.5000");
    EXPECT_EQ(goniotekst(Goniofunctie::Sinus, -6), "- 0.5000");
    EXPECT_EQ(goniotekst(Goniofunctie::Sinus, 72), "0.0000");
    EXPECT_EQ(goniotekst(Goniofunctie::Cosinus, 36), "- 1.0000");
    EXPECT_EQ(goniotekst(Goniofunctie::Tangens, 9), "1.0000");
    for (int k : {18, 54, -18})
        EXPECT_EQ(goniotekst(Goniofunctie::Tangens, k), "") << k;
    EXPECT_TRUE(heeftwaarde(Goniofunctie::Sinus, 18));
}

} // namespace
} // namespace lumetra::intro
