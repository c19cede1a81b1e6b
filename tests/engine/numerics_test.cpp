/*
 * Checks the engine's numeric helpers against the C++ standard library and against values worked
 * by hand. It covers the normal distribution against erfc, the log-gamma series against
 * std::lgamma, real powers of negative and zero bases, recognising fractions, and the blancmange
 * function. Each helper that can fail returns a bool and writes its result through a reference,
 * and the tests check both the flag and the value.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/numerics.h"

using namespace lumetra;

namespace {

TEST(Numerics, NormalDistributionAgreesWithErfc) {
    // Across all three regions of the method, including their borders.
    for (extended x = -14; x <= 14; x += 0.0625L) {
        // The reference uses the identity Φ(x) = erfc(-x/√2)/2.
        extended expected = 0.5L * std::erfc(-x / std::sqrt(2.0L));
        EXPECT_NEAR(static_cast<double>(cnorm(x)), static_cast<double>(expected), 1e-9)
            << static_cast<double>(x);
    }
    // These comparisons are exact: 0 gives exactly one half, and 20 and -20 saturate to exactly 1
    // and 0.
    EXPECT_EQ(cnorm(0), 0.5L);
    EXPECT_EQ(cnorm(20), 1);
    EXPECT_EQ(cnorm(-20), 0);
}

TEST(Numerics, LnGammaFollowsTheSeries) {
    for (extended z : {0.25L, 0.5L, 1.0L, 1.5L, 3.0L, 10.0L, 100.5L}) {
        extended g;
        // An ASSERT ends the test on failure, so g is never read unset.
        ASSERT_TRUE(lnGamma(z, g)) << static_cast<double>(z);
        EXPECT_NEAR(static_cast<double>(g), static_cast<double>(std::lgamma(z)), 1e-9)
            << static_cast<double>(z);
    }
    extended g;
    EXPECT_FALSE(lnGamma(0, g));     // a zero denominator in the series
    EXPECT_FALSE(lnGamma(-6.5L, g)); // a logarithm of a negative number
    EXPECT_FALSE(lnGamma(NAN, g));
}

struct PowerCase {
    extended base, exponent, expected; // NIETGEZET: undefined
};

TEST(Numerics, GeneralPower) {
    // With an odd denominator a negative base has a real root, so (-8)^(2/3) = ((-8)^(1/3))² = 4.
    // A negative base fails with 0.5 or π, and 0^0, 0^-1 and the overflowing 2^1000000 fail too;
    // 0.001^1000000 underflows to 0 and succeeds.
    const PowerCase cases[] = {
        {2, 10, 1024},         {2, -2, 0.25L},    {-2, 3, -8},
        {-8, 1.0L / 3, -2},    {-8, 2.0L / 3, 4}, {-8, -1.0L / 3, -0.5L},
        {-8, 0.5L, NIETGEZET}, {0, 2, 0},         {0, 0, NIETGEZET},
        {0, -1, NIETGEZET},    {4, 0.5L, 2},      {-2, PI_EXT, NIETGEZET},
        {2, 1e6L, NIETGEZET},  {1e-3L, 1e6L, 0},  {NIETGEZET * 0 + 10, 2, 100},
    };
    for (const PowerCase& c : cases) {
        extended r = NIETGEZET;
        bool ok = generalPower(c.base, c.exponent, r);
        // The expected value alone picks the branch: NIETGEZET requires failure, and any other
        // value requires success within 1e-15.
        if (c.expected == NIETGEZET) {
            EXPECT_FALSE(ok) << static_cast<double>(c.base) << "^"
                             << static_cast<double>(c.exponent);
        } else {
            ASSERT_TRUE(ok) << static_cast<double>(c.base) << "^"
                            << static_cast<double>(c.exponent);
            EXPECT_NEAR(static_cast<double>(r), static_cast<double>(c.expected), 1e-15);
        }
    }
}

TEST(Numerics, FractionPower) {
    extended r;
    // The exponent is given as numerator and denominator, so (-8, 1, 3) is the cube root -2, while
    // (-8, 1, 2) asks for a square root of a negative number and fails.
    ASSERT_TRUE(fractionPower(-8, 1, 3, r));
    EXPECT_NEAR(static_cast<double>(r), -2, 1e-15);
    ASSERT_TRUE(fractionPower(-8, 2, 3, r));
    EXPECT_NEAR(static_cast<double>(r), 4, 1e-15);
    EXPECT_FALSE(fractionPower(-8, 1, 2, r));
    // fractionPower accepts 0^0 as 1, although generalPower refuses it in the table above.
    ASSERT_TRUE(fractionPower(0, 0, 1, r));
    EXPECT_EQ(r, 1);
    EXPECT_FALSE(fractionPower(0, -1, 1, r));
    EXPECT_FALSE(fractionPower(0, -1, 3, r));
    ASSERT_TRUE(fractionPower(3, -2, 1, r));
    // This comparison is exact: 3^-2 must give the same long double as 1.0L/9.
    EXPECT_EQ(r, 1.0L / 9);
    EXPECT_FALSE(fractionPower(2, 1, 0, r)); // no denominator
}

TEST(Numerics, RationalApproximation) {
    std::int64_t p, q;
    // The sign comes back on p and the fraction in lowest terms, as the -1/3 case shows.
    ASSERT_TRUE(rationalApprox(0.75L, p, q));
    EXPECT_EQ(p, 3);
    EXPECT_EQ(q, 4);
    ASSERT_TRUE(rationalApprox(-1.0L / 3, p, q));
    EXPECT_EQ(p, -1);
    EXPECT_EQ(q, 3);
    EXPECT_FALSE(rationalApprox(PI_EXT, p, q));
    // 1e20 + 0.5 lies beyond the range of std::int64_t, so no p can hold it.
    EXPECT_FALSE(rationalApprox(1e20L + 0.5L, p, q));
    // At 1e-9 and 10000 π is refused, but at 1e-2 and 10 it is accepted, since 22/7 lies within
    // 0.0013 of π.
    EXPECT_EQ(rationalTest(0.5L, 1e-9L, 10000), 1);
    EXPECT_EQ(rationalTest(PI_EXT, 1e-9L, 10000), 0);
    EXPECT_EQ(rationalTest(PI_EXT, 1e-2L, 10), 1);
}

TEST(Numerics, Blancmange) {
    EXPECT_EQ(blancmange(0), 0);
    EXPECT_EQ(blancmange(0.5L), 0.5L);
    EXPECT_NEAR(static_cast<double>(blancmange(1.0L / 3)), 2.0 / 3, 1e-15);
    EXPECT_NEAR(static_cast<double>(blancmange(0.25L)), 0.5, 1e-15);
    // Periodic with period 1 and even.
    for (extended x : {0.1L, 0.37L, 0.8L})
        EXPECT_NEAR(static_cast<double>(blancmange(x + 3)), static_cast<double>(blancmange(-x)),
                    1e-15);
}

} // namespace
