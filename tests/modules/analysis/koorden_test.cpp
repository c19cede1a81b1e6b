// The arithmetic of the slopes window: the ten chords, the refused and
// too small h, the steps of h, the start from the ticks, the table's texts,
// the sweep of the difference quotient with its rows at the ticks, and the
// range of the magnifying window.
#include "modules/analysis/koorden.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace lumetra;

namespace {

Functiewaarde functie(extended (*f)(extended)) {
    return [f](extended x) {
        const extended y = f(x);
        const bool gedefinieerd = std::isfinite(y);
        return Evaluation{gedefinieerd ? y : NIETGEZET, gedefinieerd};
    };
}

extended kwadraat(extended x) {
    return x * x;
}
extended derde(extended x) {
    return x * x * x;
}
extended absoluut(extended x) {
    return std::fabs(x);
}
extended wortel(extended x) {
    return x < 0 ? NAN : std::sqrt(x);
}

TEST(Koorden, TienKoordenVanXKwadraat) {
    // x² at 1 with h = 1: Δx = 1, 0.9, ..., 0.1 and slope 2 + Δx.
    const Functiewaarde f = functie(kwadraat);
    const char* hellingen[] = {"3.0000", "2.9000", "2.8000", "2.7000", "2.6000",
                               "2.5000", "2.4000", "2.3000", "2.2000", "2.1000"};
    for (int k = AANTAL_KOORDEN, r = 0; k >= 1; --k, ++r) {
        const Koorde c = koorde(f, 1, 1, 1, k);
        ASSERT_TRUE(c.gedefinieerd);
        EXPECT_NEAR(double(c.dx), k / 10.0, 1e-15);
        EXPECT_NEAR(double(c.dy), double(c.dx * c.dx + 2 * c.dx), 1e-15);
        EXPECT_EQ(hellingtekst(c.helling), hellingen[r]) << "k = " << k;
    }
    EXPECT_EQ(koordgetal(koorde(f, 1, 1, 1, 9).dx), "0.9");
}

TEST(Koorden, HellingenNaarLinksEnRechts) {
    // |x| at 0: slope 1 to the right, -1 to the left, at every k.
    const Functiewaarde f = functie(absoluut);
    for (int k = 1; k <= AANTAL_KOORDEN; ++k) {
        EXPECT_EQ(koorde(f, 0, 0, 0.5, k).helling, 1);
        const Koorde links = koorde(f, 0, 0, -0.5, k);
        EXPECT_EQ(links.helling, -1);
        EXPECT_LT(links.dx, 0);
    }
    EXPECT_EQ(hellingtekst(-1), "- 1.0000");
}

TEST(Koorden, EenOngedefinieerdEindpunt) {
    // sqrt from 0 to the left: every Q is outside the domain.
    const Koorde c = koorde(functie(wortel), 0, 0, -1, 5);
    EXPECT_FALSE(c.gedefinieerd);
    EXPECT_EQ(c.dx, -0.5);
    EXPECT_EQ(koordgetal(c.dy), "****");
    EXPECT_EQ(hellingtekst(c.helling), "****");
}

TEST(Koorden, WelkeHKanLopen) {
    struct Geval {
        extended x0, h;
        bool koorden;
    };
    const Geval gevallen[] = {
        {1, 1, true},          {1, -1, true},     {1, 0, false},
        {1, 1e-31L, false},    {0, 1e-29L, true}, // near 0 a tiny h still moves x
        {1e20L, 1e-3L, false},                    // the shortest chord is lost in x0
        {1e20L, 1e5L, true},   {1, NAN, false},   {1, INFINITY, false},
    };
    for (const Geval& g : gevallen)
        EXPECT_EQ(koordenmogelijk(g.x0, g.h), g.koorden) << double(g.x0) << ", " << double(g.h);
    EXPECT_TRUE(veegmogelijk(-5, 5, 0.1L));
    EXPECT_FALSE(veegmogelijk(-5, 5, 0));
    EXPECT_FALSE(veegmogelijk(-5, 1e25L, 1e-3L));
}

TEST(Koorden, DeStappenVanH) {
    EXPECT_EQ(*homhoog(0.5L), 5);
    EXPECT_EQ(*homlaag(0.5L), 0.05L);
    EXPECT_EQ(*homhoog(-2), -20);
    EXPECT_EQ(*homhoog(0), 0.01L);
    EXPECT_EQ(*homlaag(0), 1);
    EXPECT_FALSE(homhoog(1e11L));
    EXPECT_FALSE(homhoog(-2e11L));
    EXPECT_TRUE(homhoog(9e10L));
    EXPECT_FALSE(homlaag(1e-9L));
    EXPECT_FALSE(homlaag(-1e-10L));
    EXPECT_TRUE(homlaag(2e-9L));
}

TEST(Koorden, BeginBijDeMiddelsteStreep) {
    auto streep = [](extended w, const char* l) { return Streepwaarde{w, l}; };
    // Nine ticks: the fifth is the middle one.
    std::vector<Streepwaarde> s;
    for (int i = -4; i <= 4; ++i)
        s.push_back(streep(i * 0.5L, "l"));
    auto b = koordenbegin(s);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->x0, 0);
    EXPECT_EQ(b->h, 0.5L);
    // The middle one without a label: its neighbour.
    s[4].label.clear();
    b = koordenbegin(s);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->x0, 0.5L);
    EXPECT_EQ(b->h, 0.5L);
    EXPECT_FALSE(koordenbegin({streep(1, "1")}));
    EXPECT_FALSE(koordenbegin({}));
}

TEST(Koorden, TekstenBlijvenLeesbaar) {
    EXPECT_EQ(hellingtekst(0.12345L), "0.1235");
    EXPECT_EQ(hellingtekst(-0.00001L), "0.0000");
    EXPECT_EQ(hellingtekst(1e30L), koordgetal(1e30L));
    for (extended v : {extended(INFINITY), extended(-INFINITY), extended(NAN), NIETGEZET}) {
        EXPECT_EQ(hellingtekst(v), "****");
        EXPECT_EQ(koordgetal(v), "****");
    }
    for (extended v : {1e300L, -1e-300L, 1e4000L}) {
        const std::string t = hellingtekst(v) + koordgetal(v);
        EXPECT_EQ(t.find("inf"), std::string::npos) << t;
        EXPECT_EQ(t.find("nan"), std::string::npos) << t;
        EXPECT_LT(t.size(), 50u) << t;
    }
}

TEST(Koorden, DeVegingVanXTotDeDerde) {
    // (f(x + h) - f(x))/h = 3x² + 0.3x + 0.01 for x³ with h = 0.1.
    Hellingveger v(functie(derde));
    std::vector<Streepwaarde> strepen;
    for (int i = -3; i <= 3; ++i)
        strepen.push_back({extended(i), i == 0 || i == 3 ? "" : std::to_string(i)});
    v.start(-3, 3, 0.1L, strepen);
    int stappen = 0;
    while (!v.klaar()) {
        v.stap();
        ++stappen;
    }
    EXPECT_EQ(stappen, VEEGSTAPPEN + 1);
    ASSERT_EQ(v.punten().size(), std::size_t(VEEGSTAPPEN + 1));
    for (const Veegpunt& p : v.punten())
        EXPECT_NEAR(double(p.m), double(3 * p.x * p.x + 0.3L * p.x + 0.01L), 1e-12);
    EXPECT_NEAR(double(v.punten().back().x), 3, 1e-15);
    // A row at each tick, the one without a label named by its value.
    ASSERT_EQ(v.rijen().size(), 7u);
    EXPECT_EQ(v.rijen()[0].label, "-3");
    EXPECT_EQ(v.rijen()[0].fx, "- 27");
    EXPECT_EQ(v.rijen()[0].m, "26.1100");
    EXPECT_EQ(v.rijen()[3].label, "0");
    EXPECT_EQ(v.rijen()[3].m, "0.0100");
    EXPECT_EQ(v.rijen()[6].label, "3");
    EXPECT_EQ(v.rijen()[6].m, "27.9100");
}

TEST(Koorden, DeVegingSlaatOngedefinieerdOver) {
    // sqrt on [-2, 2]: the left half is skipped within one step, and the
    // run still ends after the last position.
    Hellingveger v(functie(wortel));
    v.start(-2, 2, 0.5L, {{-1, "-1"}, {1, "1"}});
    ASSERT_TRUE(v.stap());
    EXPECT_EQ(v.punten().front().x, 0);
    EXPECT_EQ(v.rijen().size(), 1u);
    EXPECT_EQ(v.rijen()[0].fx, "****");
    EXPECT_EQ(v.rijen()[0].m, "****");
    int stappen = 1;
    while (!v.klaar() && stappen < 10000) {
        v.stap();
        ++stappen;
    }
    EXPECT_TRUE(v.klaar());
    EXPECT_EQ(stappen, VEEGSTAPPEN / 2 + 1);
    EXPECT_EQ(v.rijen().size(), 2u);
}

TEST(Koorden, DeVegingEindigtAltijd) {
    // A view whose step is below the spacing of numbers there, so adding
    // it would not move x, and one with no width: the positions are
    // counted, not added up.
    Hellingveger v(functie(kwadraat));
    v.start(1e22L, 1e22L + 1e4L, 1e4L, {});
    int stappen = 0;
    while (!v.klaar() && stappen < 10000) {
        v.stap();
        ++stappen;
    }
    EXPECT_EQ(stappen, VEEGSTAPPEN + 1);
    v.start(1, 1, 1, {});
    EXPECT_TRUE(v.klaar());
    EXPECT_FALSE(v.stap());
}

TEST(Koorden, HetZoombereik) {
    // Main view [-5, 5] x [-5, 5] on 500 x 500, zoom 300 x 200: the same
    // units on both axes, so the height is 2/3 of the width.
    Zoombereik z = koordenzoom(1, 1, 1, 1.1L, -5, 5, -5, 5, 500, 500, 300, 200);
    EXPECT_NEAR(double(z.xmin), 0.9, 1e-15);
    EXPECT_NEAR(double(z.xmax), 2.1, 1e-15);
    EXPECT_NEAR(double(z.ymax - z.ymin), 0.8, 1e-15);
    EXPECT_NEAR(double(z.ymin + z.ymax) / 2, 1.05, 1e-15);
    // Mirrored for a negative h.
    z = koordenzoom(1, 1, -1, 0.9L, -5, 5, -5, 5, 500, 500, 300, 200);
    EXPECT_NEAR(double(z.xmin), -0.1, 1e-15);
    EXPECT_NEAR(double(z.xmax), 1.1, 1e-15);
    // Q far above P: widened, P 10% above the bottom and Q inside.
    z = koordenzoom(1, 1, 1, 2, -5, 5, -5, 5, 500, 500, 300, 200);
    const extended hoogte = z.ymax - z.ymin;
    EXPECT_NEAR(double(z.ymin), double(1 - 0.1L * hoogte), 1e-15);
    EXPECT_GT(z.ymax, 2);
    EXPECT_GT(z.xmax - z.xmin, 1.2);
    // At most three times as wide: P stays in, Q may not.
    z = koordenzoom(1, 10, 1, -100, -5, 5, -5, 5, 500, 500, 300, 200);
    EXPECT_NEAR(double(z.xmax - z.xmin), 3.6, 1e-12);
    EXPECT_LT(z.ymin, 10);
    EXPECT_NEAR(double(z.ymax), double(10 + 0.1L * (z.ymax - z.ymin)), 1e-12);
}

} // namespace
