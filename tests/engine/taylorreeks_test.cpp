// The Taylor coefficients of compiled formulas, run on truncated series.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/bytecode.h"
#include "engine/compiler.h"
#include "engine/evaluator.h"
#include "engine/taylorreeks.h"

namespace lumetra {
namespace {

// Uses EXPECT rather than ASSERT so the helper can still return a value: a failed compile is
// reported and the compiled result is still returned.
Compiled vertaal(const std::string& tekst) {
    CompileOptions o;
    o.xName = "x";
    CompileResult r = CompileFormula(tekst, o);
    EXPECT_TRUE(r.ok) << tekst;
    return r.compiled;
}

// Returns the series of the formula about a, or an empty optional when taylorreeks refuses.
std::optional<taylorpolynoom> reeks(const std::string& tekst, extended a) {
    return taylorreeks(vertaal(tekst), a);
}

// The derivative f^(k)(a) = c_k · k!, as the table shows it.
extended afgeleide(const taylorpolynoom& r, int k) {
    // For example, c_2 = -1/6 for sin(x)/x at 0 gives f''(0) = -1/6 · 2 = -1/3.
    return r[k] * taylorfaculteit(k);
}

void verwacht(const taylorpolynoom& r, const std::vector<extended>& c, const std::string& wat) {
    // Only the first c.size() coefficients are compared, after checking that the series has at
    // least that many.
    ASSERT_GE(r.lengte, static_cast<int>(c.size())) << wat;
    for (std::size_t k = 0; k < c.size(); ++k)
        EXPECT_NEAR(static_cast<double>(r[static_cast<int>(k)]), static_cast<double>(c[k]),
                    1e-15 * std::max(1.0, std::fabs(static_cast<double>(c[k]))))
            << wat << " coefficient " << k;
}

struct Reeksgeval {
    const char* formule;
    extended a;
    int lengte;              // the number of coefficients
    std::vector<extended> c; // the first coefficients
};

class Coefficienten : public ::testing::TestWithParam<Reeksgeval> {};

TEST_P(Coefficienten, KomenUitDeRegels) {
    const Reeksgeval& g = GetParam();
    const auto r = reeks(g.formule, g.a);
    ASSERT_TRUE(r) << g.formule;
    EXPECT_EQ(r->lengte, g.lengte) << g.formule;
    verwacht(*r, g.c, g.formule);
}

// e as a long double, for the coefficients e/k! of exp(x) about 1.
const extended E = std::exp(1.0L);

// A full series has 33 coefficients here. x^2 about 3 is 9 + 6t + t². At a point where max or min
// has one clear winner, that branch gives the series: x for max(x;2) at 3, and the constant 2 for
// min(x;2;x^2) at 3.
INSTANTIATE_TEST_SUITE_P(
    Taylor, Coefficienten,
    ::testing::Values(
        // The common factor t cancels: one coefficient fewer.
        Reeksgeval{"sin(x)/x", 0, 32, {1, 0, -1.0L / 6, 0, 1.0L / 120, 0, -1.0L / 5040}},
        Reeksgeval{"x^2", 3, 33, {9, 6, 1, 0, 0, 0}}, Reeksgeval{"5", 1, 33, {5, 0, 0}},
        Reeksgeval{"exp(x)", -21, 33, {0, 0, 0, 0}},
        Reeksgeval{"exp(x)", 1, 33, {E, E, E / 2, E / 6, E / 24}},
        Reeksgeval{"abs(x)", -2, 33, {2, -1, 0}},
        Reeksgeval{"sqrt(x)", 4, 33, {2, 1.0L / 4, -1.0L / 64, 1.0L / 512}},
        Reeksgeval{"sinh(x)", 1, 33, {std::sinh(1.0L), std::cosh(1.0L), std::sinh(1.0L) / 2}},
        Reeksgeval{"ln(x)", 1, 33, {0, 1, -1.0L / 2, 1.0L / 3, -1.0L / 4}},
        Reeksgeval{"log(x)", 1, 33, {0, 1 / std::log(10.0L), -0.5L / std::log(10.0L)}},
        Reeksgeval{"arctan(x)", 0, 33, {0, 1, 0, -1.0L / 3, 0, 1.0L / 5}},
        Reeksgeval{"arccot(x)", 0, 33, {PI_EXT / 2, -1, 0, 1.0L / 3}},
        Reeksgeval{"arcsin(x)", 0, 33, {0, 1, 0, 1.0L / 6, 0, 3.0L / 40}},
        Reeksgeval{"arccos(x)", 0, 33, {PI_EXT / 2, -1, 0, -1.0L / 6}},
        Reeksgeval{"tan(x)", 0, 33, {0, 1, 0, 1.0L / 3, 0, 2.0L / 15}},
        Reeksgeval{"cos(x)", 0, 33, {1, 0, -0.5L, 0, 1.0L / 24}},
        Reeksgeval{"sin(x)^2+cos(x)^2", 0.7L, 33, {1, 0, 0, 0, 0, 0, 0, 0}},
        Reeksgeval{"1/(1-x)", 0, 33, {1, 1, 1, 1, 1, 1}},
        Reeksgeval{"x^(-2)", 1, 33, {1, -2, 3, -4, 5}},
        Reeksgeval{"(x+1)^3", 0, 33, {1, 3, 3, 1, 0}}, Reeksgeval{"max(x;2)", 3, 33, {3, 1, 0}},
        Reeksgeval{"min(x;2;x^2)", 3, 33, {2, 0, 0}}, Reeksgeval{"int(x)", 2.5L, 33, {2, 0}},
        // The compiler writes a^x as exp(x·ln a), which has a series.
        Reeksgeval{"2^x", 0, 33, {1, std::log(2.0L), std::log(2.0L) * std::log(2.0L) / 2}},
        Reeksgeval{"sgn(x)", -0.5L, 33, {-1, 0}}, Reeksgeval{"pi+e", 0, 33, {PI_EXT + E, 0}}));

TEST(Taylor, DeTabelToontDeAfgeleiden) {
    const auto r = reeks("sin(x)/x", 0);
    ASSERT_TRUE(r);
    // 1, 0, -1/3, 0, 1/5: the derivatives of sin(x)/x at 0.
    EXPECT_NEAR(static_cast<double>(afgeleide(*r, 2)), -1.0 / 3, 1e-15);
    EXPECT_NEAR(static_cast<double>(afgeleide(*r, 4)), 1.0 / 5, 1e-15);
    // arcsin'(x) = 1/√(1-x²), so at 0.5 the first derivative is 1/√0.75.
    const auto s = reeks("arcsin(x)", 0.5L);
    ASSERT_TRUE(s);
    EXPECT_NEAR(static_cast<double>(afgeleide(*s, 1)), 1 / std::sqrt(0.75), 1e-15);
}

struct Geenreeks {
    const char* formule;
    extended a;
};

class Zonderreeks : public ::testing::TestWithParam<Geenreeks> {};

TEST_P(Zonderreeks, GeeftGeenCoefficienten) {
    EXPECT_FALSE(reeks(GetParam().formule, GetParam().a)) << GetParam().formule;
}

// Each case must give no series. Most are points where the function is undefined or not smooth:
// sqrt, ln and 1/x at 0, abs and sgn at 0, int at the whole number 2, arccos at 1.5 outside its
// domain, and tan at π/2.
INSTANTIATE_TEST_SUITE_P(
    Taylor, Zonderreeks,
    ::testing::Values(Geenreeks{"sqrt(x)", 0}, Geenreeks{"ln(x)", 0}, Geenreeks{"1/x", 0},
                      Geenreeks{"exp(x)", 21}, Geenreeks{"arcsin(x)", 0.999L},
                      Geenreeks{"arccos(x)", 1.5L}, Geenreeks{"abs(x)", 0}, Geenreeks{"x^(1/2)", 4},
                      Geenreeks{"int(x)", 2}, Geenreeks{"sgn(x)", 0},
                      Geenreeks{"tan(x)", 1.5707963267948966192313216916397514L},
                      // Instructions without a series rule.
                      Geenreeks{"if(x<0;1;2)", 1}, Geenreeks{"rat(x)", 1}, Geenreeks{"bl(x)", 1},
                      Geenreeks{"bin(x;2)", 1}, Geenreeks{"_nwortel(3;x)", 1}));

TEST(Taylor, FaculteitEnAfrondingZijnConstant) {
    // fac has the engine's own value; its series is that constant.
    const Compiled f = vertaal("fac(x)");
    const auto r = taylorreeks(f, 3.5L);
    ASSERT_TRUE(r);
    // The constant term must equal the evaluator's value exactly, and c_1 must be exactly 0.
    EXPECT_EQ((*r)[0], Evaluate(f, 3.5L).value);
    EXPECT_EQ((*r)[1], 0);
}

TEST(Taylor, EenParameterAlsHeleExponent) {
    Compiled f = vertaal("x^p");
    ASSERT_EQ(f.slotCount() >= 1, true);
    // Setting the parameter p to 3 makes x^p into x^3, which about 2 is 8 + 12t + 6t² + t³.
    f.slots[1] = 3;
    const auto r = taylorreeks(f, 2);
    ASSERT_TRUE(r);
    verwacht(*r, {8, 12, 6, 1, 0}, "x^3");
    // With a non-whole exponent held in a parameter, no series is given.
    f.slots[1] = 2.5L;
    EXPECT_FALSE(taylorreeks(f, 2));
}

TEST(Taylor, EenGroteExponentBlijftSnel) {
    // By repeated squaring: twenty products, not a million.
    const auto r = reeks("(1+x/1000000)^1000000", 0);
    ASSERT_TRUE(r);
    const extended n = 1000000;
    verwacht(*r, {1, 1, (n - 1) / (2 * n), (n - 1) * (n - 2) / (6 * n * n)}, "(1+x/n)^n");
}

TEST(Taylor, TeDiepeFormulesEnKapotteCodeFalen) {
    // x is compiled only to get a Compiled object, whose code is then replaced by hand-made
    // bytecode.
    Compiled f = vertaal("x");
    // x pushed n times and summed: 25 places on the stack are allowed, 26 not.
    auto som = [](int n) {
        return std::string(static_cast<std::size_t>(n), static_cast<char>(OP_X)) +
               std::string(static_cast<std::size_t>(n - 1), static_cast<char>(OP_PLUS));
    };
    f.setCode(som(25));
    const auto r = taylorreeks(f, 1);
    ASSERT_TRUE(r);
    // 25 copies of x summed give 25x: value 25 and slope 25 at 1.
    verwacht(*r, {25, 25, 0}, "25x");
    f.setCode(som(26));
    EXPECT_FALSE(taylorreeks(f, 1));
    // Each of these must be refused: an addition on an empty stack, a program that leaves two
    // values, and a jump whose operand is missing.
    f.setCode(std::string(1, static_cast<char>(OP_PLUS)));
    EXPECT_FALSE(taylorreeks(f, 0));
    f.setCode(std::string(2, static_cast<char>(OP_X))); // two entries left
    EXPECT_FALSE(taylorreeks(f, 0));
    f.setCode(std::string(1, static_cast<char>(OP_SPRING))); // a jump without its operand
    EXPECT_FALSE(taylorreeks(f, 0));
}

TEST(Taylor, DeWaardeIsDieVanDeRekenkern) {
    // The constant term is the formula's value at a, for every rule.
    const char* formules[] = {"sin(2x)/(1+x^2)",         "exp(-x^2/2)",     "ln(1+x^2)*cos(x)",
                              "sqrt(x+3)-1/x",           "tanh(x)+coth(x)", "sec(x)+cosec(x)",
                              "arctan(x/2)*arccos(x/3)", "cot(x)^3",        "log(x^4)"};
    for (const char* t : formules) {
        const Compiled f = vertaal(t);
        // The three points, one of them negative, are ones where every formula in the list is
        // defined.
        for (extended a : {0.3L, 1.1L, -0.7L}) {
            const auto r = taylorreeks(f, a);
            ASSERT_TRUE(r) << t << " at " << static_cast<double>(a);
            const Evaluation e = Evaluate(f, a);
            ASSERT_TRUE(e.defined);
            EXPECT_NEAR(static_cast<double>((*r)[0]), static_cast<double>(e.value),
                        1e-14 * std::max(1.0L, std::fabs(e.value)))
                << t;
            // The first derivative against a central difference.
            const extended h = 1e-6L;
            // A central difference with h = 1e-6 has an error of order h² times the third
            // derivative, well inside the relative tolerance of 1e-6 below.
            const extended d = (Evaluate(f, a + h).value - Evaluate(f, a - h).value) / (2 * h);
            EXPECT_NEAR(static_cast<double>((*r)[1]), static_cast<double>(d),
                        1e-6 * std::max(1.0L, std::fabs(d)))
                << t;
        }
    }
}

} // namespace
} // namespace lumetra
