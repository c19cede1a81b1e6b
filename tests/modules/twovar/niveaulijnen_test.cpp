// The samples, the levels and the tracer of the level-line map.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "modules/twovar/niveaulijnen.h"

using namespace lumetra;

namespace {

// Wraps a plain function of x and y as an Xyfunctie whose value is always defined.
Xyfunctie functie(extended (*f)(extended, extended)) {
    return [f](extended x, extended y) -> std::optional<extended> { return f(x, y); };
}

// Samples f at n by n points over [-2, 2] in both x and y; n is 50 by default.
Niveauraster standaard(const Xyfunctie& f, int n = 50) {
    return bemonster(f, -2, 2, -2, 2, n);
}

} // namespace

// x²+y² reaches its maximum of 8 at the grid corners (2² + 2²). The eight levels start at the
// minimum and rise by (8 - min)/8 each, so the last level stays below 8. Colours come in groups of
// three per colour, and every level yields at least one segment.
TEST(Niveaulijnen, ParaboloidOnTheDefaultGrid) {
    const Niveauraster r = standaard(functie([](extended x, extended y) { return x * x + y * y; }));
    // 0 is no grid point of the 50 x 50 grid: the nearest are at +-2/49.
    const extended min = 2 * (2.0L / 49) * (2.0L / 49);
    EXPECT_NEAR(static_cast<double>(r.minimum), static_cast<double>(min), 1e-15);
    EXPECT_NEAR(static_cast<double>(r.minimum), 0.0033, 1e-4);
    EXPECT_EQ(r.maximum, 8);
    const auto n = niveaus(r, 8);
    ASSERT_EQ(n.size(), 8u);
    const Niveaukleur kleuren[] = {Niveaukleur::Blauw,  Niveaukleur::Blauw, Niveaukleur::Blauw,
                                   Niveaukleur::Groen,  Niveaukleur::Groen, Niveaukleur::Groen,
                                   Niveaukleur::Limoen, Niveaukleur::Limoen};
    for (int k = 0; k < 8; ++k) {
        EXPECT_NEAR(static_cast<double>(n[k].waarde), static_cast<double>(min + k * (8 - min) / 8),
                    1e-12);
        EXPECT_EQ(n[k].kleur, kleuren[k]) << k;
        EXPECT_FALSE(traceer(r, n[k].waarde).empty()) << k;
    }
}

TEST(Niveaulijnen, GivenFirstLevelAndStep) {
    const Niveauraster r = standaard(functie([](extended x, extended) { return x; }));
    // A first level of -1 and a step of 0.5 give -1, -0.5, 0 and 0.5, all of which lie within x ∈
    // [-2, 2].
    const auto n = niveaus(r, 4, -1.0L, 0.5L);
    ASSERT_EQ(n.size(), 4u);
    EXPECT_EQ(n[0].waarde, -1);
    EXPECT_EQ(n[3].waarde, 0.5L);
    // Levels out of reach are left out.
    EXPECT_EQ(niveaus(r, 3, 0.0L, 1e100L).size(), 1u);
}

// On a constant function every level collapses to 3. The tracer then draws all four edges of each
// of the (n-1)² cells: with n = 6 that is 4 · 25 = 100 segments, each horizontal or vertical.
TEST(Niveaulijnen, ConstantFunctionDrawsEveryCellEdge) {
    const int n = 6;
    const Niveauraster r = standaard(functie([](extended, extended) { return 3.0L; }), n);
    EXPECT_EQ(r.minimum, 3);
    EXPECT_EQ(r.maximum, 3);
    for (const Niveau& l : niveaus(r, 8))
        EXPECT_EQ(l.waarde, 3);
    const auto lijnen = traceer(r, 3);
    EXPECT_EQ(lijnen.size(), static_cast<std::size_t>(4 * (n - 1) * (n - 1)));
    for (const Rasterlijn& l : lijnen)
        EXPECT_TRUE(l.a.x == l.b.x || l.a.y == l.b.y);
}

// With no defined sample the bounds keep their start values, with the minimum above the maximum,
// and no level yields a segment.
TEST(Niveaulijnen, NothingDefinedLeavesFiniteBounds) {
    const Niveauraster r =
        standaard([](extended, extended) -> std::optional<extended> { return std::nullopt; });
    EXPECT_EQ(r.minimum, 1e10L);
    EXPECT_EQ(r.maximum, -1e10L);
    for (const Niveau& l : niveaus(r, 8))
        EXPECT_TRUE(traceer(r, l.waarde).empty());
}

// Where f is itself bilinear the traced curves lie exactly on the level.
TEST(Niveaulijnen, BilinearFunctionsAreTracedOnTheirLevel) {
    struct Geval {
        const char* naam;
        extended (*f)(extended, extended);
        extended niveau;
    };
    const Geval gevallen[] = {
        {"x+y", [](extended x, extended y) { return x + y; }, 0.3L},
        {"x*y", [](extended x, extended y) { return x * y; }, 0.7L},
        {"x*y", [](extended x, extended y) { return x * y; }, -1.9L},
        {"2x-y", [](extended x, extended y) { return 2 * x - y; }, -1.234L},
    };
    // On a 9 x 9 grid each segment endpoint, mapped to world coordinates by wereld, must give the
    // level to within 1e-9.
    for (const Geval& g : gevallen) {
        const Niveauraster r = standaard(functie(g.f), 9);
        const auto lijnen = traceer(r, g.niveau);
        ASSERT_FALSE(lijnen.empty()) << g.naam;
        for (const Rasterlijn& l : lijnen)
            for (const Xypunt& p : {l.a, l.b}) {
                const Xypunt w = r.wereld(p.x, p.y);
                EXPECT_NEAR(static_cast<double>(g.f(w.x, w.y)), static_cast<double>(g.niveau), 1e-9)
                    << g.naam;
            }
    }
}

TEST(Niveaulijnen, SaddleAtItsOwnLevelGivesTwoStraightLines) {
    // x*y on an odd grid: the saddle lies in the middle of the middle cell.
    const Niveauraster r = standaard(functie([](extended x, extended y) { return x * y; }), 4);
    int middencel = 0;
    for (const Rasterlijn& l : traceer(r, 0)) {
        // Every piece lies on x = 0 or y = 0, half way across the grid.
        const bool opx = std::fabs(l.a.x - 1.5L) < 1e-12 && std::fabs(l.b.x - 1.5L) < 1e-12;
        const bool opy = std::fabs(l.a.y - 1.5L) < 1e-12 && std::fabs(l.b.y - 1.5L) < 1e-12;
        EXPECT_TRUE(opx || opy);
        // The middle cell spans grid coordinates 1 to 2 on both axes, and only segments inside it
        // are counted.
        const bool binnen = std::min({l.a.x, l.b.x, l.a.y, l.b.y}) >= 1 &&
                            std::max({l.a.x, l.b.x, l.a.y, l.b.y}) <= 2;
        if (!binnen) continue;
        // In the saddle's own cell: one straight line each way, edge to edge.
        ++middencel;
        EXPECT_EQ(std::fabs(opx ? l.b.y - l.a.y : l.b.x - l.a.x), 1);
    }
    EXPECT_EQ(middencel, 2);
}

// f is defined only on the unit disc. For every segment, all four corners of the cell it lies in
// must have been sampled.
TEST(Niveaulijnen, CellsAroundUndefinedSamplesStayEmpty) {
    const Xyfunctie f = [](extended x, extended y) -> std::optional<extended> {
        const extended q = 1 - x * x - y * y;
        if (q < 0) return std::nullopt;
        return std::sqrt(q);
    };
    const Niveauraster r = standaard(f);
    for (const Niveau& l : niveaus(r, 8))
        for (const Rasterlijn& s : traceer(r, l.waarde)) {
            // The 1e-9 keeps an endpoint that lies just below an integer coordinate in its proper
            // cell.
            const int i = static_cast<int>(std::floor(std::min(s.a.x, s.b.x) + 1e-9L));
            const int j = static_cast<int>(std::floor(std::min(s.a.y, s.b.y) + 1e-9L));
            for (int di : {0, 1})
                for (int dj : {0, 1})
                    ASSERT_NE(r.waarde(std::min(i + di, r.n - 1), std::min(j + dj, r.n - 1)),
                              NIETGEZET);
        }
}
