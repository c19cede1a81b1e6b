// The strips of the areas module: the six methods on known integrals, both
// directions, a width that does not divide the interval, random widths, a
// chord through the axis, and functions undefined inside the interval.
#include "modules/analysis/stroken.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

using namespace lumetra;

namespace {

Stroken::Functie functie(extended (*f)(extended)) {
    return [f](extended x) {
        const extended y = f(x);
        const bool gedefinieerd = std::isfinite(y) && std::fabs(y) < NIETGEZET;
        return Evaluation{gedefinieerd ? y : NIETGEZET, gedefinieerd};
    };
}

extended id(extended x) {
    return x;
}
extended kwadraat(extended x) {
    return x * x;
}
extended een(extended) {
    return 1;
}
extended omgekeerd(extended x) {
    return x == 0 ? NIETGEZET : 1 / x;
}

// The same r each time.
Stroken::Toeval vast(double r) {
    return [r] { return r; };
}

// Runs to the end and returns the strips.
std::vector<Strook> loop(Stroken& s) {
    std::vector<Strook> uit;
    for (int i = 0; i < 100000 && !s.klaar(); ++i)
        uit.push_back(s.volgende());
    EXPECT_TRUE(s.klaar());
    return uit;
}

TEST(Stroken, DeMethodenOpBekendeIntegralen) {
    struct Geval {
        extended (*f)(extended);
        extended a, b;
        int n;
        Strookmethode methode;
        long double som;
    };
    const Geval gevallen[] = {
        {id, 0, 1, 10, Strookmethode::Links, 0.45L},
        {id, 0, 1, 10, Strookmethode::Rechts, 0.55L},
        {id, 0, 1, 10, Strookmethode::Midden, 0.5L},
        {id, 0, 1, 10, Strookmethode::Trapezium, 0.5L},
        {id, 0, 1, 10, Strookmethode::Simpson, 0.5L},
        {kwadraat, 0, 1, 2, Strookmethode::Simpson, 1.0L / 3},
        {kwadraat, 0, 1, 2, Strookmethode::Trapezium, 0.375L},
        // Backwards: the opposite sign, and "Links" still the left end on the axis.
        {id, 1, 0, 10, Strookmethode::Links, -0.45L},
        {id, 1, 0, 10, Strookmethode::Rechts, -0.55L},
        // A chord through the axis: two triangles that cancel.
        {id, -1, 1, 1, Strookmethode::Trapezium, 0},
    };
    for (const Geval& g : gevallen) {
        Stroken s(functie(g.f), vast(0.5));
        s.start(g.a, g.b, uitaantal(g.a, g.b, g.n).s, false, g.methode);
        const std::vector<Strook> stroken = loop(s);
        EXPECT_EQ(int(stroken.size()), g.n);
        EXPECT_NEAR(double(s.som()), double(g.som), 1e-15)
            << METHODENAMEN[int(g.methode)] << " " << double(g.a) << ".." << double(g.b);
        EXPECT_NEAR(double(s.positie()), double(g.b), 1e-15);
    }
}

TEST(Stroken, AlleMethodenTegelijkVoorDeOppervlaktefunctie) {
    Stroken s(functie(id), vast(0.5));
    std::array<bool, AANTAL_METHODEN> alle;
    alle.fill(true);
    s.start(0, 1, 0.1L, false, Strookmethode::Links, alle);
    loop(s);
    const long double verwacht[] = {0.45L, 0.5L, 0.55L, 0.5L, 0.5L, 0.5L};
    for (int m = 0; m < AANTAL_METHODEN; ++m) {
        EXPECT_TRUE(s.bezig(Strookmethode(m)));
        EXPECT_NEAR(double(s.som(Strookmethode(m))), double(verwacht[m]), 1e-15) << METHODENAMEN[m];
    }
}

TEST(Stroken, DeLaatsteStrookEindigtPreciesOpHetEinde) {
    struct Geval {
        extended a, b, s;
        bool random;
        double r;
    };
    const Geval gevallen[] = {{0, 1, 0.3L, false, 0.5},
                              {1, 0, 0.3L, false, 0.5},
                              {0, 1, 0.3L, true, 0.7},
                              {2, -1, 0.5L, true, 0.3}};
    for (const Geval& g : gevallen) {
        Stroken s(functie(een), vast(g.r));
        s.start(g.a, g.b, g.s, g.random, Strookmethode::Links);
        const std::vector<Strook> stroken = loop(s);
        for (std::size_t i = 0; i + 1 < stroken.size(); ++i)
            EXPECT_NEAR(double(std::fabs(stroken[i].w)), double(g.random ? g.r * g.s : g.s), 1e-15);
        EXPECT_EQ(s.positie(), g.b);
        // f = 1: the sum is the interval's signed length.
        EXPECT_NEAR(double(s.som()), double(g.b - g.a), 1e-15);
    }
}

TEST(Stroken, EenFunctieZonderWaardeHaltMethodenApartStil) {
    Stroken s(functie(omgekeerd), vast(0.5));
    std::array<bool, AANTAL_METHODEN> alle;
    alle.fill(true);
    s.start(-1, 1, 0.5L, false, Strookmethode::Links, alle);
    // Strips -1..-0.5, -0.5..0, 0..0.5, 0.5..1: f(0) is needed by the right
    // end of the second and the left end of the third.
    std::vector<Strook> stroken;
    stroken.push_back(s.volgende());
    stroken.push_back(s.volgende());
    EXPECT_TRUE(stroken[1].gedefinieerd); // "Links" of the first tab: f(-0.5)
    EXPECT_NE(s.som(), NIETGEZET);
    stroken.push_back(s.volgende());
    EXPECT_FALSE(stroken[2].gedefinieerd);
    EXPECT_EQ(s.som(), NIETGEZET);
    s.volgende();
    EXPECT_TRUE(s.klaar());
    EXPECT_EQ(s.som(), NIETGEZET); // once undefined, for the rest of the run
    const bool verwacht[] = {false, true, false, true, false, false};
    for (int m = 0; m < AANTAL_METHODEN; ++m)
        EXPECT_EQ(s.bezig(Strookmethode(m)), verwacht[m]) << METHODENAMEN[m];
    // The midpoints lie symmetric about 0: their sum cancels.
    EXPECT_NEAR(double(s.som(Strookmethode::Midden)), 0, 1e-15);
}

TEST(Stroken, EenIntervalZonderLengteOfBreedte) {
    Stroken s(functie(id), vast(0.5));
    s.start(2, 2, 0.1L, false, Strookmethode::Links);
    ASSERT_FALSE(s.klaar());
    const Strook k = s.volgende();
    EXPECT_EQ(k.w, 0);
    EXPECT_TRUE(s.klaar());
    EXPECT_EQ(s.som(), 0);
    // No width: nothing to run, rather than a run that never ends.
    s.start(0, 1, 0, false, Strookmethode::Links);
    EXPECT_TRUE(s.klaar());
    s.start(0, 1, std::numeric_limits<extended>::infinity(), false, Strookmethode::Links);
    EXPECT_TRUE(s.klaar());
    // A width too small to move x ends the run instead of circling.
    s.start(1e10L, 2e10L, 1e-30L, false, Strookmethode::Links);
    s.volgende();
    EXPECT_TRUE(s.klaar());
}

TEST(Stroken, BreedteEnAantalBlijvenInOvereenstemming) {
    const Strookbreedte n = uitaantal(0, 2, 0);
    EXPECT_EQ(n.n, 1);
    EXPECT_EQ(n.s, 2);
    EXPECT_TRUE(n.geldig);
    struct Geval {
        extended a, b, s;
        bool geldig;
        int n;
    };
    const Geval gevallen[] = {
        {0, 1, 0.25L, true, 4},
        {0, 1, 0.3L, false, 0},
        {1, 0, -0.25L, true, 4},
        {1, 0, 0.25L, false, 0},          // a negative count
        {0, 1, 1e-11L, false, 0},         // too small a width
        {0, 1, 1 / 9.9999999L, false, 0}, // just below a whole number of strips
        {0, 1, 0, false, 0},
    };
    for (const Geval& g : gevallen) {
        const Strookbreedte r = uitbreedte(g.a, g.b, g.s);
        EXPECT_EQ(r.geldig, g.geldig) << double(g.s);
        if (g.geldig) {
            EXPECT_EQ(r.n, g.n);
        }
        EXPECT_EQ(r.s, g.s);
    }
}

} // namespace
