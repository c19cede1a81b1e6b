// The projection, the grid and the surface of the two-variable module.
#include <gtest/gtest.h>

#include <cmath>

#include "modules/twovar/xyoppervlak.h"

using namespace lumetra;

namespace {

// Builds a function of x and y that returns c at every point. The grid's values then carry no
// shape, so only the grid size, the box and the projection matter.
Xyfunctie constant(extended c) {
    return [c](extended, extended) -> std::optional<extended> { return c; };
}

// Keeps only the triangle pieces of a surface. Tests can then count the filled halves of cells
// apart from the line pieces.
std::vector<Xystuk> driehoeken(const std::vector<Xystuk>& stukken) {
    std::vector<Xystuk> d;
    for (const Xystuk& s : stukken)
        if (s.soort == Xystuk::Soort::Driehoek) d.push_back(s);
    return d;
}

} // namespace

// Each case gives the angles phi and teta, a point x, y, z and the w and v expected for it. h is
// the square root of a half, which is both cos 45 and sin 45.
TEST(Xyprojectie, ViewCoordinatesAndBasePoint) {
    struct Geval {
        extended phi, teta, x, y, z, w, v;
    };
    const extended h = std::sqrt(0.5L);
    // In the last case the point lies on the z axis, so w is 0 whatever phi is. v is then 4 times
    // the square root of 3 over 2, which equals 4 times sin 60.
    const Geval gevallen[] = {
        {0, 90, 1, 2, 3, 2, 3},       // from the side along x: w = y, v = z
        {90, 90, 1, 2, 3, -1, 3},     // along y: w = -x
        {0, 0, 1, 2, 3, 2, -1},       // from above: v = -x
        {45, 180, 1, 1, 5, 0, 2 * h}, // from below: the far x and y come up
        {-30, 60, 0, 0, 4, 0, 4 * std::sqrt(3.0L) / 2},
    };
    for (const Geval& g : gevallen) {
        const Xyprojectie p(g.phi, g.teta);
        // phi and teta are streamed after a failure so that the failing case can be told apart.
        EXPECT_NEAR(static_cast<double>(p.w(g.x, g.y, g.z)), static_cast<double>(g.w), 1e-12)
            << g.phi << " " << g.teta;
        EXPECT_NEAR(static_cast<double>(p.v(g.x, g.y, g.z)), static_cast<double>(g.v), 1e-12)
            << g.phi << " " << g.teta;
    }
    // A point of the base plane is found back from its view coordinates.
    for (extended phi : {-80.0L, -30.0L, 0.0L, 30.0L, 75.0L})
        for (extended teta : {10.0L, 60.0L, 120.0L, 170.0L}) {
            const Xyprojectie p(phi, teta);
            // The point (1.5, -0.7, 0) lies in the base plane z = 0. Its w and v go to basispunt,
            // which must give x and y back. No teta in this loop is 90, where the plane would be
            // seen edge-on.
            const auto q = p.basispunt(p.w(1.5L, -0.7L, 0), p.v(1.5L, -0.7L, 0));
            ASSERT_TRUE(q);
            EXPECT_NEAR(static_cast<double>(q->x), 1.5, 1e-9);
            EXPECT_NEAR(static_cast<double>(q->y), -0.7, 1e-9);
        }
}

// basispunt returns an empty optional when the base plane is seen edge-on. 270 is expected to
// behave the same as -90 and 90.
TEST(Xyprojectie, EdgeOnBasePlaneHasNoClickedPoint) {
    for (extended teta : {90.0L, -90.0L, 270.0L})
        EXPECT_FALSE(Xyprojectie(30, teta).basispunt(0.3L, 0.2L)) << teta;
}

// The eight corners of the default box, mapped by pixel, must span exactly the 400 by 300 pane.
// The extremes are 0 and 400 across, and 0 and 300 down.
TEST(Xybeeldvak, BoxFillsThePaneAndPixelsMapBack) {
    const Xyprojectie p(30, 60);
    const Xydoos d;
    const Xybeeldvak b(p, d, 400, 300);
    // The start values lie far outside any pixel, so the first corner replaces all four.
    extended links = 1e9, rechts = -1e9, boven = 1e9, onder = -1e9;
    for (extended x : {d.xmin, d.xmax})
        for (extended y : {d.ymin, d.ymax})
            for (extended z : {d.zmin, d.zmax}) {
                const Xypunt q = b.pixel(x, y, z);
                links = std::min(links, q.x), rechts = std::max(rechts, q.x);
                boven = std::min(boven, q.y), onder = std::max(onder, q.y);
            }
    EXPECT_NEAR(static_cast<double>(links), 0, 1e-9);
    EXPECT_NEAR(static_cast<double>(rechts), 400, 1e-9);
    EXPECT_NEAR(static_cast<double>(boven), 0, 1e-9);
    EXPECT_NEAR(static_cast<double>(onder), 300, 1e-9);
    // wbij and vbij undo pixel. The pixel x of a point gives back its w, and the pixel y gives
    // back its v.
    const Xypunt q = b.pixel(0.5L, 1, 0);
    EXPECT_NEAR(static_cast<double>(b.wbij(q.x)), static_cast<double>(p.w(0.5L, 1, 0)), 1e-12);
    EXPECT_NEAR(static_cast<double>(b.vbij(q.y)), static_cast<double>(p.v(0.5L, 1, 0)), 1e-12);
}

// The cases show how the steps asked are bounded. 10 and 20, and 200 and 150, are kept. 0 and -4
// are raised to 2, and 100000 and 201 are lowered to 200.
TEST(Xyraster, StepsSizeTheGridWithinBounds) {
    struct Geval {
        std::int32_t xs, ys;
        int nx, ny;
    };
    for (const Geval g : {Geval{10, 20, 10, 20}, Geval{200, 150, 200, 150}, Geval{0, -4, 2, 2},
                          Geval{100000, 201, 200, 200}}) {
        const Xyraster r = maakxyraster(constant(1), Xydoos{}, g.xs, g.ys);
        EXPECT_EQ(r.nx, g.nx);
        EXPECT_EQ(r.ny, g.ny);
        // The grid holds one value per grid point, both edges included. For 10 by 20 that is 11
        // times 21, which is 231 values.
        EXPECT_EQ(r.waarden.size(), static_cast<std::size_t>((g.nx + 1) * (g.ny + 1)));
        // Whatever the steps, the default box ends at x = 2 in the last column and starts at y =
        // -2 in row 0.
        EXPECT_EQ(r.x(r.nx), 2);
        EXPECT_EQ(r.y(0), -2);
    }
}

// The flat surface z = 0 on a 10 by 20 grid gives two triangles per cell, 400 in all. bovenkant
// must be true exactly when teta is below 90. The angles 89 and 91 test both sides of edge-on.
TEST(Xyoppervlak, PlaneIsBlueFromAboveAndGreenFromBelow) {
    const Xyraster r = maakxyraster(constant(0), Xydoos{}, 10, 20);
    for (extended teta : {10.0L, 60.0L, 89.0L, 91.0L, 120.0L, 175.0L}) {
        const Xybeeldvak b(Xyprojectie(30, teta), r.doos, 400, 300);
        const auto d = driehoeken(xyoppervlak(r, b, {}));
        ASSERT_EQ(d.size(), 2u * 10 * 20);
        for (const Xystuk& s : d)
            ASSERT_EQ(s.bovenkant, teta < 90) << teta;
    }
}

// Each case gives the three switches and the expected counts. Every piece that is not a triangle
// counts as a line. With the switches true, true, false there are 2 lines per cell, and all three
// on give 4.
TEST(Xyoppervlak, SwitchesChooseWhatIsDrawn) {
    const Xyraster r = maakxyraster(constant(1), Xydoos{}, 4, 3);
    const Xybeeldvak b(Xyprojectie(30, 60), r.doos, 400, 300);
    struct Geval {
        Xyschakelaars s;
        std::size_t driehoeken, lijnen;
    };
    // A 4 by 3 grid has 12 cells.
    const std::size_t cellen = 4 * 3;
    for (const Geval& g :
         {Geval{{true, true, true}, 2 * cellen, 4 * cellen},
          Geval{{false, true, false}, 0, 2 * cellen}, Geval{{true, false, false}, 2 * cellen, 0}}) {
        const auto stukken = xyoppervlak(r, b, g.s);
        const std::size_t d = driehoeken(stukken).size();
        EXPECT_EQ(d, g.driehoeken);
        EXPECT_EQ(stukken.size() - d, g.lijnen);
    }
}

// The surface x + y slopes, so the corners of a cell have distinct pixels. With phi 30 the first
// piece drawn must touch the row at ymin, and with phi -30 the row at ymax.
TEST(Xyoppervlak, RowsStartOnTheFarSide) {
    const Xyfunctie f = [](extended x, extended y) -> std::optional<extended> { return x + y; };
    const Xyraster r = maakxyraster(f, Xydoos{}, 4, 4);
    for (extended phi : {30.0L, -30.0L}) {
        const Xybeeldvak b(Xyprojectie(phi, 60), r.doos, 400, 300);
        const auto stukken = xyoppervlak(r, b, {true, false, false});
        ASSERT_FALSE(stukken.empty());
        // The first cell lies between the two rows at ymin, or with phi
        // negative between the two at ymax.
        const int j = phi > 0 ? 0 : r.ny;
        // The corner at column 0 of that row is mapped with its own height. The test then looks
        // for it among the first piece's points, compared exactly rather than within a tolerance.
        const Xypunt hoek = b.pixel(r.x(0), r.y(j), r.waarde(0, j));
        bool gevonden = false;
        for (const Xypunt& p : stukken.front().punten)
            gevonden = gevonden || (p.x == hoek.x && p.y == hoek.y);
        EXPECT_TRUE(gevonden) << phi;
    }
}

TEST(Xyoppervlak, UndefinedPointsLeaveHoles) {
    // The upper half of the unit sphere. It has no value where x squared plus y squared exceeds 1.
    const Xyfunctie f = [](extended x, extended y) -> std::optional<extended> {
        const extended q = 1 - x * x - y * y;
        if (q < 0) return std::nullopt;
        return std::sqrt(q);
    };
    // With 10 steps over the default box from -2 to 2, the step is 0.4. The corner (0.8, 0.8)
    // gives q = 1 - 1.28, which is below 0, so that cell stays empty. The point (0.8, 0.4) gives q
    // = 0.2.
    const Xyraster r = maakxyraster(f, Xydoos{}, 10, 10);
    const Xybeeldvak b(Xyprojectie(30, 60), r.doos, 400, 300);
    const auto stukken = xyoppervlak(r, b, {});
    // Only the cells with four corners inside the unit disc are filled:
    // on the 10 x 10 grid of step 0.4 those are the 4 x 4 cells between
    // -0.8 and 0.8 less the four at the corners.
    EXPECT_EQ(driehoeken(stukken).size(), 2u * 12);
    // Every piece has pixels of defined points only.
    for (const Xystuk& s : stukken)
        for (const Xypunt& p : s.punten)
            EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
}
