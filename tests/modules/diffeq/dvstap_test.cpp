// The steps of the three differential-equation modules: the stepping modes
// (exactly ±h along x or along y), the failures that must not divide, the
// order of accuracy of each method on equations with known solutions, and
// the formulas of the engine with their second and third variables.
#include "modules/diffeq/dvstap.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/compiler.h"
#include "engine/programmastaat.h"

using namespace lumetra;

namespace {

Evaluation waarde(extended v) {
    const bool gedefinieerd = std::isfinite(v) && std::fabs(v) <= GROOTSTE_WAARDE;
    return {gedefinieerd ? v : NIETGEZET, gedefinieerd};
}

const char* naam(Dvmethode m) {
    return m == DV_EULER ? "Euler" : m == DV_VOORSPELLER ? "voorspeller" : "Runge-Kutta";
}

constexpr Dvmethode METHODEN[] = {DV_EULER, DV_VOORSPELLER, DV_RUNGEKUTTA};

TEST(Dvstap, GeldigeStapgrootten) {
    const extended nan = std::numeric_limits<extended>::quiet_NaN();
    const extended oneindig = std::numeric_limits<extended>::infinity();
    const std::pair<extended, bool> gevallen[] = {
        {0.1L, true},   {-0.1L, true},   {1e-30L, true}, {-1e-30L, true},   {0, false},
        {-0.0L, false}, {1e-31L, false}, {nan, false},   {oneindig, false}, {-oneindig, false},
    };
    for (auto [h, geldig] : gevallen)
        EXPECT_EQ(geldigestap(h), geldig) << double(h);
    for (std::int32_t m : {-1, 0, 1, 2, 3})
        EXPECT_EQ(geldigemethode(m), m >= 0 && m <= 2) << m;
}

// ---- first order: the stepping modes -------------------------------------

TEST(Dvstap, BesteXStaptXPreciesEnRichtingDraaitNooit) {
    // Steep everywhere, so best-x-or-y would step along y.
    const Eerstefunctie f = [](extended x, extended y) { return waarde(3 + x * x + y * y); };
    for (Dvmethode m : METHODEN)
        for (bool p : {true, false}) {
            SCOPED_TRACE(std::string(naam(m)) + (p ? " vooruit" : " achteruit"));
            Dvpunt punt{0.5L, -0.25L, p, !p};
            for (int i = 0; i < 5; ++i) {
                const extended x = punt.x;
                ASSERT_TRUE(berekenvolgendepunt(f, punt, 0.125L, m, false));
                EXPECT_EQ(punt.x, x + (p ? 0.125L : -0.125L));
                EXPECT_EQ(punt.p, p);
                EXPECT_EQ(punt.q, !p);
            }
        }
}

TEST(Dvstap, SteileHellingStaptYPreciesEnRichtingVolgtBeweging) {
    struct Geval {
        extended helling; // the constant slope
        bool q;           // stepping up or down in y
    };
    const Geval gevallen[] = {{2, true}, {2, false}, {-4, true}, {-4, false}, {1, true}};
    for (Dvmethode m : METHODEN)
        for (const Geval& g : gevallen) {
            SCOPED_TRACE(std::string(naam(m)) + " helling " + std::to_string(double(g.helling)));
            const Eerstefunctie f = [&g](extended, extended) { return waarde(g.helling); };
            Dvpunt punt{1, 1, true, g.q};
            ASSERT_TRUE(berekenvolgendepunt(f, punt, 0.25L, m, true));
            const extended e = g.q ? 0.25L : -0.25L;
            EXPECT_EQ(punt.y, 1 + e);
            // Along a straight line every method lands on it.
            EXPECT_NEAR(double(punt.x), double(1 + e / g.helling), 1e-18);
            EXPECT_EQ(punt.q, g.q);
            EXPECT_EQ(punt.p, punt.x > 1);
        }
}

TEST(Dvstap, VlakkeHellingStaptXOokInBesteXofY) {
    const Eerstefunctie f = [](extended, extended y) { return waarde(y / 4); };
    for (Dvmethode m : METHODEN) {
        Dvpunt punt{0, 1, false, true};
        ASSERT_TRUE(berekenvolgendepunt(f, punt, 0.5L, m, true));
        EXPECT_EQ(punt.x, -0.5L) << naam(m);
        // Going left under a rising slope: y falls, and q follows.
        EXPECT_FALSE(punt.p) << naam(m);
        EXPECT_FALSE(punt.q) << naam(m);
    }
}

TEST(Dvstap, EenMisluktestapLaatHetPuntStaan) {
    // 1/x from x = -1 towards 0: the Runge-Kutta step that needs f at 0 fails.
    const Eerstefunctie omgekeerd = [](extended x, extended) {
        return x == 0 ? Evaluation{} : waarde(1 / x);
    };
    Dvpunt punt{-1, 0, true, true};
    int stappen = 0;
    while (berekenvolgendepunt(omgekeerd, punt, 0.25L, DV_RUNGEKUTTA, false))
        ++stappen;
    EXPECT_EQ(stappen, 3);
    EXPECT_EQ(punt.x, -0.25L);
    EXPECT_NEAR(double(punt.y), std::log(0.25), 2e-3);

    // Nowhere defined: nothing moves, for every method and mode.
    const Eerstefunctie nergens = [](extended, extended) { return Evaluation{}; };
    for (Dvmethode m : METHODEN)
        for (bool xy : {false, true}) {
            Dvpunt p{2, 3, true, false};
            EXPECT_FALSE(berekenvolgendepunt(nergens, p, 0.1L, m, xy));
            EXPECT_EQ(p.x, 2);
            EXPECT_EQ(p.y, 3);
            EXPECT_TRUE(p.p);
            EXPECT_FALSE(p.q);
        }
}

TEST(Dvstap, VoorspellerFaaltBijHorizontaleRaaklijnInPlaatsVanDelen) {
    // f = x: at (1, 0) the slope is 1, so the step goes along y; going down
    // (e = -1) the predicted point x + e/k1 = 0 has a horizontal tangent.
    int aanroepen = 0;
    const Eerstefunctie f = [&aanroepen](extended x, extended) {
        ++aanroepen;
        return waarde(x);
    };
    struct Geval {
        Dvmethode m;
        bool lukt;
    };
    for (Geval g : {Geval{DV_EULER, true}, Geval{DV_VOORSPELLER, false}}) {
        Dvpunt punt{1, 0, false, false};
        EXPECT_EQ(berekenvolgendepunt(f, punt, 1, g.m, true), g.lukt) << naam(g.m);
        EXPECT_EQ(punt.y, g.lukt ? -1 : 0) << naam(g.m);
    }
    // Runge-Kutta's third evaluation lands on the tangent, and it stops there.
    Dvpunt punt{1, 0, false, false};
    aanroepen = 0;
    EXPECT_FALSE(berekenvolgendepunt(f, punt, 1, DV_RUNGEKUTTA, true));
    EXPECT_EQ(aanroepen, 3);
    EXPECT_EQ(punt.x, 1);
}

TEST(Dvstap, BeginrichtingVolgtHellingEnPijl) {
    struct Geval {
        extended helling;
        bool omgekeerd, p, q;
    };
    const Geval gevallen[] = {
        {2, false, true, true},  {-2, false, true, false}, {2, true, false, false},
        {-2, true, false, true}, {0, false, true, false},
    };
    for (const Geval& g : gevallen) {
        const Eerstefunctie f = [&g](extended, extended) { return waarde(g.helling); };
        Dvpunt punt;
        ASSERT_TRUE(beginrichting(f, 1, 2, g.omgekeerd, punt));
        EXPECT_EQ(punt.x, 1);
        EXPECT_EQ(punt.y, 2);
        EXPECT_EQ(punt.p, g.p) << double(g.helling) << g.omgekeerd;
        EXPECT_EQ(punt.q, g.q) << double(g.helling) << g.omgekeerd;
    }
    Dvpunt punt;
    EXPECT_FALSE(beginrichting([](extended, extended) { return Evaluation{}; }, 0, 0, false, punt));
}

// ---- order of accuracy ----------------------------------------------------

// The error at a fixed end after n steps of size h, for every stepper.
struct Nauwkeurigheid {
    const char* naam;
    std::function<extended(Dvmethode, extended h, int n)> fout;
};

extended foutEersteInX(Dvmethode m, extended h, int n) {
    // dy/dx = y from (0, 1): y(1) = e.
    const Eerstefunctie f = [](extended, extended y) { return waarde(y); };
    Dvpunt p{0, 1, true, true};
    for (int i = 0; i < n; ++i)
        EXPECT_TRUE(berekenvolgendepunt(f, p, h, m, false));
    return std::fabs(p.y - E_EXT);
}

extended foutEersteInY(Dvmethode m, extended h, int n) {
    // The same equation stepped along y from y = 1 to 2: x(2) = ln 2.
    const Eerstefunctie f = [](extended, extended y) { return waarde(y); };
    Dvpunt p{0, 1, true, true};
    for (int i = 0; i < n; ++i)
        EXPECT_TRUE(berekenvolgendepunt(f, p, h, m, true));
    EXPECT_NEAR(double(p.y), 2, 1e-15);
    return std::fabs(p.x - std::log(2.0L));
}

extended foutSysteem(Dvmethode m, extended h, int n) {
    // dx/dt = y, dy/dt = -x from (0, 1): x(1) = sin 1.
    const Systeemfunctie f = [](extended, extended y, extended) { return waarde(y); };
    const Systeemfunctie g = [](extended x, extended, extended) { return waarde(-x); };
    Sdvpunt p{0, 1, 0};
    for (int i = 0; i < n; ++i)
        EXPECT_TRUE(berekenvolgendepunt(f, g, p, h, m));
    return std::fabs(p.x - std::sin(1.0L));
}

extended foutTweedeInX(Dvmethode m, extended h, int n) {
    // y'' = -y from (0, 0) with y' = 1: y(1) = sin 1.
    const Tweedefunctie f = [](extended, extended y, extended) { return waarde(-y); };
    Secdvpunt p{0, 0, 1, true, true};
    for (int i = 0; i < n; ++i)
        EXPECT_TRUE(berekenvolgendepunt(f, p, h, m, false));
    return std::fabs(p.y - std::sin(1.0L));
}

extended foutTweedeInY(Dvmethode m, extended h, int n) {
    // y'' = y with y = y' = 1 at x = 0 is e^x; along y from 1 to 2 the
    // slope stays above 1 and x(2) = ln 2.
    const Tweedefunctie f = [](extended, extended y, extended) { return waarde(y); };
    Secdvpunt p{0, 1, 1, true, true};
    for (int i = 0; i < n; ++i)
        EXPECT_TRUE(berekenvolgendepunt(f, p, h, m, true));
    EXPECT_NEAR(double(p.y), 2, 1e-15);
    return std::fabs(p.x - std::log(2.0L));
}

TEST(Dvstap, HalveStapDeeltDeFoutDoorDeOrde) {
    const Nauwkeurigheid steppers[] = {
        {"eerste orde in x", foutEersteInX},
        {"eerste orde in y", foutEersteInY},
        {"systeem", foutSysteem},
        {"tweede orde in x", foutTweedeInX},
        {"tweede orde in y", foutTweedeInY},
    };
    // Euler is of order 1, the predictor of order 2, Runge-Kutta of order 4.
    const std::pair<Dvmethode, double> ordes[] = {
        {DV_EULER, 2}, {DV_VOORSPELLER, 4}, {DV_RUNGEKUTTA, 16}};
    for (const Nauwkeurigheid& s : steppers)
        for (auto [m, factor] : ordes) {
            SCOPED_TRACE(std::string(s.naam) + ", " + naam(m));
            const extended grof = s.fout(m, 0.1L, 10);
            const extended fijn = s.fout(m, 0.05L, 20);
            ASSERT_GT(fijn, 0);
            const double verhouding = double(grof / fijn);
            EXPECT_GT(verhouding, factor * 0.8);
            EXPECT_LT(verhouding, factor * 1.25);
        }
}

// ---- systems --------------------------------------------------------------

TEST(Dvstap, SysteemVoorspellerKijktBijDeNieuweT) {
    // dx/dt = t: the predictor averages the slopes at the old and new t.
    const Systeemfunctie f = [](extended, extended, extended t) { return waarde(t); };
    const Systeemfunctie g = [](extended, extended, extended) { return waarde(0); };
    Sdvpunt p{0, 0, 1};
    ASSERT_TRUE(berekenvolgendepunt(f, g, p, 0.5L, DV_VOORSPELLER));
    EXPECT_EQ(p.t, 1.5L);
    EXPECT_EQ(p.x, 0.625L);
    // Backwards in t with a negative step.
    ASSERT_TRUE(berekenvolgendepunt(f, g, p, -0.5L, DV_EULER));
    EXPECT_EQ(p.t, 1);
    EXPECT_EQ(p.x, 0.625L - 0.75L);
}

TEST(Dvstap, SysteemMisluktZonderTeBewegen) {
    // g is undefined on the line x = 0.5, which Runge-Kutta's middle points reach.
    const Systeemfunctie f = [](extended, extended, extended) { return waarde(1); };
    const Systeemfunctie g = [](extended x, extended, extended) {
        return x == 0.5L ? Evaluation{} : waarde(0);
    };
    for (Dvmethode m : METHODEN) {
        Sdvpunt p{0, 0, 0};
        const bool lukt = berekenvolgendepunt(f, g, p, 1, m);
        // Euler only looks at the start; the predictor at x = 1.
        EXPECT_EQ(lukt, m != DV_RUNGEKUTTA) << naam(m);
        if (!lukt) {
            EXPECT_EQ(p.x, 0);
            EXPECT_EQ(p.t, 0);
        }
    }
}

// ---- second order -----------------------------------------------------------

TEST(Dvstap, TweedeOrdeVolgtSinus) {
    const Tweedefunctie f = [](extended, extended y, extended) { return waarde(-y); };
    Secdvpunt p{0, 0, 1, true, true};
    for (int i = 1; i <= 30; ++i) {
        const extended x = p.x;
        ASSERT_TRUE(berekenvolgendepunt(f, p, 0.1L, DV_RUNGEKUTTA, false));
        EXPECT_EQ(p.x, x + 0.1L);
        EXPECT_NEAR(double(p.y), std::sin(double(p.x)), 1e-5) << i;
        EXPECT_NEAR(double(p.v), std::cos(double(p.x)), 1e-5) << i;
    }
}

TEST(Dvstap, TweedeOrdeInBesteXofYStaptYZolangHellingGroot) {
    // From (0, 0) with slope 1 the first step goes along y by exactly h;
    // once |y'| < 1 the steps go along x by exactly h.
    const Tweedefunctie f = [](extended, extended y, extended) { return waarde(-y); };
    Secdvpunt p{0, 0, 1, true, true};
    ASSERT_TRUE(berekenvolgendepunt(f, p, 0.1L, DV_RUNGEKUTTA, true));
    EXPECT_EQ(p.y, 0.1L);
    EXPECT_NEAR(double(p.y), std::sin(double(p.x)), 1e-6);
    ASSERT_LT(std::fabs(p.v), 1);
    const extended x = p.x;
    ASSERT_TRUE(berekenvolgendepunt(f, p, 0.1L, DV_RUNGEKUTTA, true));
    EXPECT_EQ(p.x, x + 0.1L);
    EXPECT_TRUE(p.dx);
    EXPECT_TRUE(p.dy);
}

TEST(Dvstap, TweedeOrdeFaaltBijKleineHellingLangsY) {
    // y'' = -y'^2/c from slope 1, stepping along y by 0.5: the predictor's
    // v* = 1 - 0.5/c and Runge-Kutta's v2 = 1 - 0.25/c drop to 0.
    const std::pair<Dvmethode, extended> gevallen[] = {{DV_VOORSPELLER, 0.5L},
                                                       {DV_RUNGEKUTTA, 0.25L}};
    for (auto [m, c] : gevallen) {
        const Tweedefunctie f = [c](extended, extended, extended v) { return waarde(-v * v / c); };
        Secdvpunt p{0, 0, 1, true, true};
        EXPECT_FALSE(berekenvolgendepunt(f, p, 0.5L, m, true)) << naam(m);
        EXPECT_EQ(p.y, 0) << naam(m);
        EXPECT_EQ(p.v, 1) << naam(m);
        // Along x nothing is divided by.
        EXPECT_TRUE(berekenvolgendepunt(f, p, 0.5L, m, false)) << naam(m);
    }
    // Undefined where it starts: nothing moves.
    Secdvpunt p{1, 2, 3, true, false};
    EXPECT_FALSE(berekenvolgendepunt([](extended, extended, extended) { return Evaluation{}; }, p,
                                     0.1L, DV_EULER, false));
    EXPECT_EQ(p.x, 1);
    EXPECT_EQ(p.y, 2);
    EXPECT_EQ(p.v, 3);
}

// ---- formulas of the engine ---------------------------------------------------

Compiled vertaal(const char* tekst, const char* x, const char* tweede, const char* derde) {
    CompileOptions c;
    c.xName = x;
    c.secondName = tweede;
    c.thirdName = derde;
    CompileResult r = CompileFormula(tekst, c);
    EXPECT_TRUE(r.ok) << tekst << ": " << r.message;
    return r.compiled;
}

TEST(Dvstap, FormulesKrijgenHunTweedeEnDerdeVariabele) {
    Programmastaatscope schoon;
    const Compiled eerste = vertaal("t-2y", "t", "y", "");
    const Eerstefunctie f = eerstefunctie([&](extended x) { return Evaluate(eerste, x); });
    EXPECT_EQ(f(5, 1).value, 3);

    const Compiled systeem = vertaal("x+10y+100t", "x", "y", "t");
    const Systeemfunctie g = systeemfunctie([&](extended x) { return Evaluate(systeem, x); });
    EXPECT_EQ(g(1, 2, 3).value, 321);

    // y' is one name, apart from y.
    const Compiled tweede = vertaal("y'x+10y", "x", "y", "y'");
    const Tweedefunctie h = tweedefunctie([&](extended x) { return Evaluate(tweede, x); });
    EXPECT_EQ(h(2, 3, 4).value, 38);
}

} // namespace
