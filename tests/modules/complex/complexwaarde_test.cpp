#include "modules/complex/complexwaarde.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <complex>
#include <functional>
#include <limits>
#include <string>

#include "editor/functie.h"
#include "engine/bytecode.h"

namespace lumetra {
namespace {

using Cld = std::complex<long double>;

// The compiled code of a formula in z; the test fails when it does not compile.
Compiled code(const std::string& formule) {
    tfunctie f(formule);
    EXPECT_TRUE(compileercomplex(f)) << formule;
    return f.compiled();
}

Complexuitkomst bij(const std::string& formule, extended re, extended im, extended snede = 0) {
    return complexwaarde(code(formule), {re, im}, snede);
}

TEST(Complexwaarde, AgreesWithStdComplex) {
    struct Geval {
        const char* formule;
        std::function<Cld(Cld)> verwacht;
    };
    const Geval gevallen[] = {
        {"z^2", [](Cld z) { return z * z; }},
        {"z*z*z+2*z-1", [](Cld z) { return z * z * z + 2.0L * z - 1.0L; }},
        {"1/z", [](Cld z) { return 1.0L / z; }},
        {"(z+i)/(z-i)", [](Cld z) { return (z + Cld(0, 1)) / (z - Cld(0, 1)); }},
        {"z^5", [](Cld z) { return z * z * z * z * z; }},
        {"z^(-3)", [](Cld z) { return 1.0L / (z * z * z); }},
        {"exp(z)", [](Cld z) { return std::exp(z); }},
        {"e^z", [](Cld z) { return std::exp(z); }},
        {"sin(z)", [](Cld z) { return std::sin(z); }},
        {"cos(z)", [](Cld z) { return std::cos(z); }},
        {"sinh(z)", [](Cld z) { return std::sinh(z); }},
        {"cosh(z)", [](Cld z) { return std::cosh(z); }},
        {"tan(z)", [](Cld z) { return std::tan(z); }},
        {"tanh(z)", [](Cld z) { return std::tanh(z); }},
        {"ln(z)", [](Cld z) { return std::log(z); }},
        {"log(z)", [](Cld z) { return std::log(z); }},
        {"sqrt(z)", [](Cld z) { return std::sqrt(z); }},
        {"-z+\x1e*i", [](Cld z) { return -z + Cld(0, PI_EXT); }},
        {"z^(1/2)", [](Cld z) { return std::sqrt(z); }},
    };
    const Cld punten[] = {{1, 1},     {-0.5L, 2},     {0.3L, -0.7L},
                          {2, -1.5L}, {-1.2L, -0.4L}, {3, 0.25L}};
    for (const Geval& g : gevallen) {
        const Compiled c = code(g.formule);
        for (const Cld& z : punten) {
            // The cut of the standard functions lies along the negative axis.
            const Complexuitkomst u = complexwaarde(c, {z.real(), z.imag()}, -PI_EXT);
            const Cld w = g.verwacht(z);
            ASSERT_TRUE(u.ok) << g.formule << " at " << static_cast<double>(z.real()) << "+"
                              << static_cast<double>(z.imag()) << "i";
            const long double tol = 64 * LDBL_EPSILON * std::max(1.0L, std::abs(w));
            EXPECT_NEAR(u.w.re, w.real(), tol)
                << g.formule << " at " << static_cast<double>(z.real()) << "+"
                << static_cast<double>(z.imag()) << "i";
            EXPECT_NEAR(u.w.im, w.imag(), tol)
                << g.formule << " at " << static_cast<double>(z.real()) << "+"
                << static_cast<double>(z.imag()) << "i";
        }
    }
}

TEST(Complexwaarde, KnownValues) {
    struct Geval {
        const char* formule;
        extended x, y;
        extended u, v;
    };
    const Geval gevallen[] = {
        {"z^2", 1, 1, 0, 2},      {"z^(-2)", 1, 1, 0, -0.5L},
        {"z^(-2)", 0, 1, -1, 0},  {"z^0", 0, 0, 1, 0},
        {"z^0", 3, -2, 1, 0},     {"i*i", 5, 5, -1, 0},
        {"exp(z)", -21, 1, 0, 0}, {"cos(z)", 0, 1, std::cosh(1.0L), 0},
    };
    for (const Geval& g : gevallen) {
        const Complexuitkomst u = bij(g.formule, g.x, g.y);
        ASSERT_TRUE(u.ok) << g.formule;
        EXPECT_NEAR(u.w.re, g.u, 1e-15L) << g.formule;
        EXPECT_NEAR(u.w.im, g.v, 1e-15L) << g.formule;
    }
    EXPECT_LT(bij("cos(z)", 1, 1).w.im, 0);
}

// Code of the general power z^b, and of the fixed power z^(q/d), with the
// exponent's numbers in slots: the compiler writes a power with a number
// that is not whole through the logarithm, so the code is made by hand.
Compiled algemenemacht(extended b) {
    Compiled c;
    c.slots = {0, b};
    c.setCode({static_cast<char>(OP_X), 1, static_cast<char>(OP_MACHT)});
    return c;
}
Compiled vastemacht(extended q, extended d) {
    Compiled c;
    c.slots = {0, d, q};
    c.setCode({static_cast<char>(OP_X), 1, 2, static_cast<char>(OP_BREUKMACHT)});
    return c;
}

TEST(Complexwaarde, GeneralPowerRoundsItsExponent) {
    struct Geval {
        extended exponent, verwacht; // at z = 2
    };
    // The real part to the nearest whole number, halves to even; a negative
    // exponent that rounds to 0 still takes the reciprocal of 1.
    for (const Geval g : {Geval{2.5L, 4}, Geval{3.5L, 16}, Geval{2.4L, 4}, Geval{-2.5L, 0.25L},
                          Geval{0.3L, 1}, Geval{-0.3L, 1}, Geval{-1, 0.5L}}) {
        const Complexuitkomst u = complexwaarde(algemenemacht(g.exponent), {2, 0}, 0);
        ASSERT_TRUE(u.ok) << static_cast<double>(g.exponent);
        EXPECT_EQ(u.w.re, g.verwacht) << static_cast<double>(g.exponent);
        EXPECT_EQ(u.w.im, 0);
    }
    // An exponent of (almost) 0 is undefined for this instruction.
    EXPECT_FALSE(complexwaarde(algemenemacht(1e-31L), {2, 0}, 0).ok);
    // The reciprocal of a power too close to 0.
    EXPECT_FALSE(complexwaarde(algemenemacht(-3), {1e-6L, 0}, 0).ok);
}

TEST(Complexwaarde, HugeExponentsTakeFewSteps) {
    // i^n for n = 10^30 (a multiple of 4 as stored) is 1: by repeated
    // squaring this is about a hundred products, not 10^30.
    for (const Compiled& c : {algemenemacht(1e30L), algemenemacht(-1e30L), vastemacht(1e30L, 1),
                              vastemacht(-1e30L, 1)}) {
        const Complexuitkomst u = complexwaarde(c, {0, 1}, 0);
        ASSERT_TRUE(u.ok);
        EXPECT_EQ(u.w.re, 1);
        EXPECT_EQ(u.w.im, 0);
        // Beyond the bound, and far below it: undefined.
        EXPECT_FALSE(complexwaarde(c, {2, 0}, 0).ok);
    }
    EXPECT_FALSE(complexwaarde(vastemacht(-1e30L, 1), {0.5L, 0}, 0).ok);
    EXPECT_FALSE(
        complexwaarde(algemenemacht(std::numeric_limits<extended>::infinity()), {1, 0}, 0).ok);
}

TEST(Complexwaarde, FixedPowerWithADenominator) {
    // z^(3/2) along the cut's angle: at -4 with the cut 0, 8·e^(3πi/2) = -8i.
    const Complexuitkomst u = complexwaarde(vastemacht(3, 2), {-4, 0}, 0);
    ASSERT_TRUE(u.ok);
    EXPECT_NEAR(u.w.re, 0, 1e-17L);
    EXPECT_NEAR(u.w.im, -8, 1e-17L);
    EXPECT_EQ(complexwaarde(vastemacht(1, 2), {0, 0}, 0).w.re, 0);
    EXPECT_FALSE(complexwaarde(vastemacht(-1, 2), {0, 0}, 0).ok);
    EXPECT_FALSE(complexwaarde(vastemacht(1, 0), {1, 0}, 0).ok);
}

TEST(Complexwaarde, UndefinedPoints) {
    struct Geval {
        const char* formule;
        extended x, y;
    };
    const Geval gevallen[] = {
        {"1/z", 0, 0},       {"1/z", 1e-16L, 0},     {"ln(z)", 0, 0},          {"exp(z)", 21, 0},
        {"sinh(z)", -21, 0}, {"sin(z)", 0, -21},     {"z^(-2)", 0, 0},         {"z^200", 1e3L, 0},
        {"max(z,1)", 1, 1},  {"arcsin(z)", 0.5L, 0}, {"z^(1/2)+abs(z)", 1, 0}, {"z^(-1/2)", 0, 0},
    };
    for (const Geval& g : gevallen) {
        tfunctie f(g.formule);
        if (!compileercomplex(f)) continue; // not even a complex function
        EXPECT_FALSE(complexwaarde(f.compiled(), {g.x, g.y}, 0).ok) << g.formule;
    }
}

TEST(Complexwaarde, ArgumentLiesAboveTheCut) {
    const extended punten[][2] = {{1, 0},   {1, 1},  {0, 1},      {-1, 1},     {-1, 0},
                                  {-1, -1}, {0, -1}, {1, -1e-9L}, {1e-40L, -1}};
    for (extended snede : {0.0L, -PI_EXT, 1.0L, -7.5L, 1e6L}) {
        const Compiled ln = code("ln(z)");
        for (const auto& p : punten) {
            const Complexuitkomst u = complexwaarde(ln, {p[0], p[1]}, snede);
            ASSERT_TRUE(u.ok);
            EXPECT_GE(u.w.im, snede) << static_cast<double>(snede);
            EXPECT_LT(u.w.im, snede + 2 * PI_EXT) << static_cast<double>(snede);
            // Whatever the cut, e^(ln z) is z again.
            EXPECT_NEAR(std::exp(u.w.re) * std::cos(u.w.im), p[0], 1e-9L);
            EXPECT_NEAR(std::exp(u.w.re) * std::sin(u.w.im), p[1], 1e-9L);
        }
    }
    // A cut of -π puts -i at -π/2, a cut of 0 at 3π/2.
    EXPECT_NEAR(bij("ln(z)", 0, -1, 0).w.im, 1.5L * PI_EXT, 1e-18L);
    EXPECT_NEAR(bij("ln(z)", 0, -1, -PI_EXT).w.im, -0.5L * PI_EXT, 1e-18L);
    // With the cut 0 the square root of a point below the axis lies in the
    // left half plane.
    EXPECT_LT(bij("sqrt(z)", 1, -1, 0).w.re, 0);
}

TEST(Complexwaarde, HugeOrUnsetCutsEndAtOnce) {
    extended hoek = 0;
    EXPECT_TRUE(complexarg({-1, 0}, 1e30L, hoek));
    EXPECT_GE(hoek, 1e30L);
    EXPECT_FALSE(complexarg({1, 1}, std::numeric_limits<extended>::infinity(), hoek));
    EXPECT_FALSE(complexarg({1, 1}, std::numeric_limits<extended>::quiet_NaN(), hoek));
    EXPECT_FALSE(
        complexwaarde(code("ln(z)"), {1, 1}, std::numeric_limits<extended>::quiet_NaN()).ok);
    EXPECT_FALSE(complexwaarde(code("z"), {std::numeric_limits<extended>::infinity(), 0}, 0).ok);
}

TEST(Complexwaarde, StackHoldsTwentyFiveEntries) {
    auto genest = [](int n) {
        std::string t = "z";
        for (int i = 1; i < n; ++i)
            t = "z+(" + t + ")";
        return t;
    };
    EXPECT_TRUE(bij(genest(25), 1, 0).ok);
    EXPECT_FALSE(bij(genest(26), 1, 0).ok);
}

TEST(Complexwaarde, DamagedCodeIsUndefined) {
    Compiled c;
    c.setCode(std::string{static_cast<char>(OP_PLUS)});
    EXPECT_FALSE(complexwaarde(c, {1, 1}, 0).ok);
    c.setCode(std::string{static_cast<char>(5)}); // a slot that is not there
    EXPECT_FALSE(complexwaarde(c, {1, 1}, 0).ok);
    c.setCode(std::string{static_cast<char>(OP_SPRING)});
    EXPECT_FALSE(complexwaarde(c, {1, 1}, 0).ok);
}

TEST(Complexcompilatie, RefusesWhatIsNoComplexFunction) {
    for (const char* formule : {"", "z+", "a*z", "x^2", "z>1", "sin(z"}) {
        tfunctie f(formule);
        EXPECT_FALSE(compileercomplex(f)) << formule;
        EXPECT_FALSE(f.geldig) << formule;
    }
}

const TFunDesc* eenheid() {
    const TFunDesc* d = naamtabel().Find("i");
    return d && d->code == CODE_COMPLEX_I ? d : nullptr;
}

TEST(Complexnaam, TheUnitLivesAsLongAsTheLastGuard) {
    EXPECT_EQ(eenheid(), nullptr);
    {
        const Complexnaam buiten;
        EXPECT_NE(eenheid(), nullptr);
        {
            const Complexnaam binnen;
            EXPECT_NE(eenheid(), nullptr);
        }
        EXPECT_NE(eenheid(), nullptr);
    }
    EXPECT_EQ(eenheid(), nullptr);
    // The sign of π is still known afterwards.
    ASSERT_NE(naamtabel().Find("\x1e"), nullptr);
    EXPECT_EQ(naamtabel().Find("\x1e")->code, OP_PI);
    // A compilation enters it for itself only.
    tfunctie f("i*z");
    EXPECT_TRUE(compileercomplex(f));
    EXPECT_EQ(eenheid(), nullptr);
    // Left by an exception, the guard takes it away as well.
    try {
        const Complexnaam naam;
        throw 1;
    } catch (int) {
    }
    EXPECT_EQ(eenheid(), nullptr);
}

} // namespace
} // namespace lumetra
