/*
 * Tests the picture data for a two-variable linear program. The example is translated, solved and
 * handed with its solution to maakvlak, which yields the region's corners, one line per
 * constraint, the view bounds, a level line and the optimum. tekenbaar refuses programs in three
 * variables or in one, and an equality squeezes the region onto a segment.
 */
#include "modules/linprog/lpvlak.h"

#include <gtest/gtest.h>

#include <cmath>

#include "modules/linprog/lpdocument.h"

namespace lumetra {
namespace {

TEST(Lpvlak, TheExampleHasItsRegionLinesAndOptimum) {
    const t_lp d = lpvoorbeeld();
    const Lpvertaling v = Vertaal(d.doel, d.richting, d.voorwaarden);
    ASSERT_TRUE(tekenbaar(v.programma));
    const Lpoplossing o = Los(v.programma);
    const Lpvlak vlak = maakvlak(v.programma, o);
    EXPECT_NEAR(static_cast<double>(vlak.optimum.x), 2.0 / 3, 1e-12);
    EXPECT_NEAR(static_cast<double>(vlak.optimum.y), 4, 1e-12);
    // The view holds every axis intercept: rijst up to 9 (vitamin), soja up
    // to 6 (energy).
    EXPECT_GE(vlak.xmax, 9);
    EXPECT_GE(vlak.ymax, 6);
    ASSERT_EQ(vlak.lijnen.size(), 3u);
    EXPECT_EQ(vlak.lijnen[2].nummer, 3);
    ASSERT_TRUE(vlak.niveaulijn);
    // Every corner of the region is feasible, and the optimum is one.
    ASSERT_GE(vlak.gebied.size(), 3u);
    bool optimumishoek = false;
    for (const Lppunt& q : vlak.gebied) {
        // These are the example's three constraints, and each corner may miss them by 1e-6 for
        // rounding.
        EXPECT_GE(3360 * q.x + 1120 * q.y, 6720 - 1e-6);
        EXPECT_GE(15 * q.x + 20 * q.y, 90 - 1e-6);
        EXPECT_GE(0.1 * q.x + 0.3 * q.y, 0.9 - 1e-6);
        optimumishoek =
            optimumishoek || (std::fabs(q.x - 2.0L / 3) < 1e-9 && std::fabs(q.y - 4) < 1e-9);
    }
    EXPECT_TRUE(optimumishoek);
}

TEST(Lpvlak, OnlyTwoVariablesAndEqualitiesGiveASegment) {
    Lpvertaling v = Vertaal("x + y + z", Lprichting::Minimum, {"x + y + z >= 1"});
    EXPECT_FALSE(tekenbaar(v.programma));
    v = Vertaal("x", Lprichting::Minimum, {"x >= 1"});
    EXPECT_FALSE(tekenbaar(v.programma));
    v = Vertaal("x + 2y", Lprichting::Maximum, {"x + y = 2", "x <= 1.5"});
    ASSERT_TRUE(tekenbaar(v.programma));
    const Lpvlak vlak = maakvlak(v.programma, Los(v.programma));
    for (const Lppunt& q : vlak.gebied)
        EXPECT_NEAR(static_cast<double>(q.x + q.y), 2, 1e-9);
    EXPECT_NEAR(static_cast<double>(vlak.optimum.y), 2, 1e-12);
}

} // namespace
} // namespace lumetra
