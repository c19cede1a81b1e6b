// The arithmetic of the increase diagram: the steps over the view (the last
// one past its right end, undefined ones left out, none with too many), the
// step a fresh diagram starts with, the marker size, the table decimals and
// the table rows with their increases.
#include "modules/analysis/toenamen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/numbertext.h"
#include "engine/programmastaat.h"

using namespace lumetra;

namespace {

Toenamefunctie functie(extended (*f)(extended)) {
    return [f](extended x) {
        const extended y = f(x);
        const bool gedefinieerd = std::isfinite(y);
        return Evaluation{gedefinieerd ? y : NIETGEZET, gedefinieerd};
    };
}

extended kwadraat(extended x) {
    return x * x;
}
extended omgekeerd(extended x) {
    return x == 0 ? NAN : 1 / x;
}
extended wortel(extended x) {
    return x < 0 ? NAN : std::sqrt(x);
}

std::vector<extended> hoogten(const std::vector<Toenamestap>& s, extended delta,
                              Toenamesoort soort) {
    std::vector<extended> h;
    for (const Toenamestap& t : s)
        h.push_back(toenamehoogte(t.d, delta, soort));
    return h;
}

TEST(Toenamestappen, KwadraatInStappenVanEen) {
    const auto s = toenamestappen(functie(kwadraat), -3, -3, 3, 1);
    // Seven steps: the loop runs while x < xmax + Δ, so [3, 4] is one too.
    ASSERT_EQ(s.size(), 7u);
    EXPECT_EQ(hoogten(s, 1, Toenamesoort::Absoluut),
              (std::vector<extended>{-5, -3, -1, 1, 3, 5, 7}));
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(s[std::size_t(i)].x, -3 + i);
        EXPECT_EQ(s[std::size_t(i)].y1, kwadraat(-3 + i));
        EXPECT_EQ(s[std::size_t(i)].y2, kwadraat(-2 + i));
    }
}

TEST(Toenamestappen, GemiddeldeToenameVanKwadraatIsTweeXPlusDelta) {
    const extended delta = 0.5;
    const auto s = toenamestappen(functie(kwadraat), -3, -3, 3, delta);
    ASSERT_EQ(s.size(), 13u);
    const auto h = hoogten(s, delta, Toenamesoort::Gemiddeld);
    for (std::size_t i = 0; i < s.size(); ++i)
        EXPECT_NEAR(double(h[i]), double(2 * s[i].x + 0.5), 1e-12);
}

TEST(Toenamestappen, DeBeginwaardeVerschuiftDeStappen) {
    const auto s = toenamestappen(functie(kwadraat), -2.5, -3, 3, 1);
    ASSERT_EQ(s.size(), 7u); // -2.5 .. 3.5, and 3.5 is still below 3 + 1
    EXPECT_EQ(s.front().x, -2.5);
    EXPECT_EQ(s.back().x, 3.5);
    // Starting at 3.5 itself leaves that one step; at 4 none is left.
    EXPECT_EQ(toenamestappen(functie(kwadraat), 3.5L, -3, 3, 1).size(), 1u);
    EXPECT_TRUE(toenamestappen(functie(kwadraat), 4, -3, 3, 1).empty());
}

TEST(Toenamestappen, EenStapVanEenTiendeDrijftNietAf) {
    // Summing 0.1 eleven times overshoots or undershoots 1.1; counting the
    // steps keeps exactly eleven: x = 0, 0.1, ..., 1.0.
    const auto s = toenamestappen(functie(kwadraat), 0, 0, 1, 0.1L);
    ASSERT_EQ(s.size(), 11u);
    EXPECT_NEAR(double(s.back().x), 1.0, 1e-15);
}

TEST(Toenamestappen, OngedefinieerdeStappenVallenWeg) {
    // 1/x on [-2, 2], Δ = 1: the steps [-1, 0] and [0, 1] need f(0).
    const auto s = toenamestappen(functie(omgekeerd), -2, -2, 2, 1);
    std::vector<extended> xs;
    for (const Toenamestap& t : s)
        xs.push_back(t.x);
    EXPECT_EQ(xs, (std::vector<extended>{-2, 1, 2}));
    // The root has no steps left of 0 at all.
    const auto w = toenamestappen(functie(wortel), -3, -3, 3, 1);
    ASSERT_FALSE(w.empty());
    EXPECT_EQ(w.front().x, 0);
}

TEST(Toenamestappen, TeveelOfOngeldigeStappenGevenNiets) {
    struct Geval {
        const char* naam;
        extended begin, xmin, xmax, delta;
    };
    const Geval gevallen[] = {
        {"200000 stappen", 0, 0, 20, 0.0001L},
        {"precies 100000 stappen", 0, 0, 10, 0.0001L},
        {"stap nul", 0, 0, 20, 0},
        {"negatieve stap", 0, 0, 20, -1},
        {"stap niet eindig", 0, 0, 20, INFINITY},
        {"begin niet eindig", NAN, 0, 20, 1},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        EXPECT_TRUE(toenamestappen(functie(kwadraat), g.begin, g.xmin, g.xmax, g.delta).empty());
    }
    // Just under the limit everything is drawn.
    EXPECT_EQ(aantaltoenamestappen(0, 9.9999L, 0.0001L), 99999);
    EXPECT_EQ(toenamestappen(functie(kwadraat), 0, 0, 9.9999L, 0.0001L).size(), 100000u);
}

TEST(Toenamestappen, EenBeginVerLinksStoptNaHetMaximum) {
    const auto s = toenamestappen(functie(kwadraat), -1e12L, 0, 10, 1);
    EXPECT_EQ(s.size(), std::size_t(MAX_TOENAMESTAPPEN));
}

TEST(Standaardstap, MiddelsteStreepEnZijnBuur) {
    struct Geval {
        std::vector<extended> strepen;
        extended stap;
    };
    const Geval gevallen[] = {
        {{-4, -2, 0, 2, 4}, 2},     // middle 0, next 2
        {{-3, -2, -1, 0, 1, 2}, 1}, // even count: the upper middle
        {{0, 0.5L}, 0.5L},          // the middle one is the last
        {{0, 1, 3}, 2},             // uneven ticks: to the next one
    };
    for (const Geval& g : gevallen)
        EXPECT_EQ(standaardtoenamestap(g.strepen), g.stap);
    EXPECT_EQ(standaardtoenamestap({}), NIETGEZET);
    EXPECT_EQ(standaardtoenamestap({1}), NIETGEZET);
}

TEST(Markeerstraal, KleinerNaarmateHetVensterMeerStappenHeeft) {
    struct Geval {
        extended breedte;
        int straal;
    };
    // H = 40 and Δ = 1: the view's width is the number of steps.
    const Geval gevallen[] = {{6, 10}, {20, 10}, {21, 6}, {30, 6}, {31, 5}, {40, 5}, {41, 4}};
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(double(g.breedte));
        EXPECT_EQ(markeerstraal(40, 0, g.breedte, 1), g.straal);
        // The same the other way round.
        EXPECT_EQ(markeerstraal(40, g.breedte, 0, 1), g.straal);
    }
    EXPECT_EQ(markeerstraal(5, 0, 100, 1), 2);
}

class Tabeldecimalen : public ::testing::Test {
  protected:
    Programmastaatscope staat_;
};

TEST_F(Tabeldecimalen, GenoegVoorDeStapEnDeGrootsteToename) {
    struct Geval {
        extended delta, grootste;
        bool veel;
        int decimalen;
    };
    const Geval gevallen[] = {
        {1, 7, false, 2},        // at least 2
        {0.001L, 7, false, 3},   // the step needs 3
        {1, 0.0001L, false, 4},  // the increase needs 4
        {1, 0, false, 2},        // no increase at all
        {1, 7, true, 4},         // many decimals: at least 4
        {1, 0.01L, true, 5},     // 2 + 3
        {0.000125L, 0, true, 4}, // step 4, increase 0 + 3
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(double(g.delta));
        EXPECT_EQ(toenamedecimalen(g.delta, g.grootste, g.veel), g.decimalen);
    }
}

TEST(Toenametabel, RijenOpVeelvoudenVanDeStap) {
    // x0 = 1.7 with Δ = 0.5: trunc(3.4) = 3, so the rows start at 1.5.
    const auto t = toenametabel(functie(kwadraat), 1.7L, 0.5L, 5, Toenamesoort::Absoluut, 2);
    ASSERT_EQ(t.size(), 4u);
    const char* xs[] = {"1.5", "2", "2.5", "3"};
    const char* ys[] = {"2.25", "4", "6.25", "9"};
    const char* ds[] = {"1.75", "2.25", "2.75", ""};
    for (std::size_t r = 0; r < 4; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(t[r].x, xs[r]);
        EXPECT_EQ(t[r].y, ys[r]);
        EXPECT_EQ(t[r].d, ds[r]);
    }
    EXPECT_EQ(t[0].teken, 1);
    EXPECT_EQ(t[3].teken, 0); // the last row has no increase
}

TEST(Toenametabel, GemiddeldeMinTekensEnOngedefinieerd) {
    // trunc rounds towards zero: x0 = -1.3 with Δ = 1 starts at -1.
    const auto t = toenametabel(functie(omgekeerd), -1.3L, 1, 4, Toenamesoort::Absoluut, 2);
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[0].x, "- 1");
    EXPECT_EQ(t[0].y, "- 1");
    EXPECT_EQ(t[0].d, "****"); // f(0) is needed
    EXPECT_EQ(t[0].teken, 0);
    EXPECT_EQ(t[1].y, "****");
    EXPECT_EQ(t[1].d, "****");
    EXPECT_EQ(t[2].y, "1");
    EXPECT_EQ(t[2].d, "");

    const auto g = toenametabel(functie(kwadraat), -1, 0.5L, 4, Toenamesoort::Gemiddeld, 2);
    ASSERT_EQ(g.size(), 3u);
    EXPECT_EQ(g[0].d, "- 1.5"); // (0.25 - 1)/0.5
    EXPECT_EQ(g[0].teken, -1);
    EXPECT_EQ(g[1].d, "- 0.5");
    const auto nul = toenametabel(
        [](extended) {
            return Evaluation{3, true};
        },
        0, 1, 3, Toenamesoort::Absoluut, 2);
    EXPECT_EQ(nul[0].d, "0");
    EXPECT_EQ(nul[0].teken, 0);
}

TEST(Toenametabel, EenVeelvoudVanDeStapBlijftZichzelf) {
    // 0.7/0.1 is just under 7 in binary; the table still starts at 0.7.
    const auto t = toenametabel(functie(kwadraat), 0.7L, 0.1L, 3, Toenamesoort::Absoluut, 2);
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0].x, "0.7");
    EXPECT_EQ(t[1].x, "0.8");
    const auto n = toenametabel(functie(kwadraat), -0.3L, 0.1L, 2, Toenamesoort::Absoluut, 2);
    EXPECT_EQ(n[0].x, "- 0.3");
}

TEST(Toenametabel, GeenRijenZonderGeldigeStap) {
    EXPECT_TRUE(toenametabel(functie(kwadraat), 0, 0, 5, Toenamesoort::Absoluut, 2).empty());
    EXPECT_TRUE(toenametabel(functie(kwadraat), 0, 1, 1, Toenamesoort::Absoluut, 2).empty());
}

TEST(Toenamegetal, MinMetSpatieEnSterretjes) {
    EXPECT_EQ(toenamegetal(2, {-2.5L, true}), "- 2.5");
    EXPECT_EQ(toenamegetal(3, {0.125L, true}), "0.125");
    EXPECT_EQ(toenamegetal(2, {}), "****");
    EXPECT_EQ(toenamegetal(2, {INFINITY, true}), "****");
}

TEST(Dichtstbijveelvoud, RondtAfOpDeStap) {
    EXPECT_EQ(dichtstbijveelvoud(1.26L, 0.5L), 1.5);
    EXPECT_EQ(dichtstbijveelvoud(-1.24L, 0.5L), -1);
    EXPECT_EQ(dichtstbijveelvoud(3.7L, 1), 4);
}

} // namespace
