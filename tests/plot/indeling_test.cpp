// Tick layouts: the automatic layout, own intervals and starts, logarithmic
// axes, multiples of π, and inputs that must not make the layout run long.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "../support/strepen.h"
#include "engine/numbertext.h"
#include "plot/assen.h"

namespace lumetra {
namespace {

using test::labels;
using test::verwachtWaarden;
using test::waarden;

// Builds n values as van + i*stap rather than by adding stap repeatedly, so each value carries one
// rounding at most; reeks(-5, 1, 10) gives -5 up to 4, stopping one step short of 5, as the
// layouts below do when the end is no tick.
std::vector<double> reeks(double van, double stap, int n) {
    std::vector<double> uit;
    for (int i = 0; i < n; ++i)
        uit.push_back(van + i * stap);
    return uit;
}

// Every test starts from '.' as the decimal separator, because labels are compared as text and one
// test switches to ',' part way.
class Tickindeling : public ::testing::Test {
  protected:
    void SetUp() override { zetDecimaalteken('.'); }
};

// Rows sit on both sides of a change of step within each type: type 1 gives 10 at v=22 but 20 at
// v=23, and type 7 gives 10 at 79 but 20 at 80. Types outside 1..7 (0, -3, 8, 12) are included
// with the step each must yield.
TEST_F(Tickindeling, StepChoiceFollowsTheTableOfEachType) {
    struct Geval {
        int T, v, stap;
    };
    const Geval gevallen[] = {
        {1, 12, 10}, {1, 22, 10},  {1, 23, 20}, {1, 91, 70}, {1, 120, 70}, {2, 21, 5},
        {2, 60, 25}, {2, 96, 40},  {3, 24, 5},  {4, 80, 25}, {4, 100, 30}, {5, 14, 2},
        {5, 15, 5},  {5, 100, 30}, {6, 16, 2},  {6, 70, 20}, {7, 18, 2},   {7, 19, 5},
        {7, 79, 10}, {7, 80, 20},  {0, 23, 2},  {-3, 24, 5}, {8, 109, 10}, {12, 110, 20},
    };
    for (const Geval& g : gevallen)
        EXPECT_EQ(stapkeuze(g.T, g.v), g.stap) << "T=" << g.T << " v=" << g.v;
}

// The automatic layout of one horizontal axis, by the rules for a window of
// W pixels: type 7, integer limit W/32 + 2, label room W/8 characters.
struct LineairGeval {
    const char* naam;
    int W;
    double min, max;
    // Expected tick values in order, compared by verwachtWaarden against the produced ticks.
    std::vector<double> verwacht;
};

TEST_F(Tickindeling, AutomaticHorizontalLayouts) {
    const LineairGeval gevallen[] = {
        // Whole steps on a small range; the end itself is no tick.
        {"-5..5 at 640", 640, -5, 5, reeks(-5, 1, 10)},
        {"3..7.5 starts after trunc(min)", 800, 3, 7.5, {4, 5, 6, 7}},
        {"0..4.5 starts at 1", 800, 0, 4.5, {1, 2, 3, 4}},
        // Whole steps would give 20 labels, too many for 80 characters; the
        // lower types reach a step of 4 through zero.
        {"-10..10 through zero", 640, -10, 10, {-8, -4, 0, 4, 8}},
        {"0..100", 640, 0, 100, {0, 20, 40, 60, 80}},
        {"small range 0.001..0.002", 640, 0.001, 0.002, {0.0012, 0.0014, 0.0016, 0.0018}},
        // The types are lowered until type 1, which counts as sparse.
        {"narrow window gets fewer ticks", 160, -100, 100, {-70, 0, 70}},
    };
    for (const LineairGeval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        std::vector<tstreep> s;
        // (W/8)/4 + 2 equals W/32 + 2 under integer division; for W = 640 that is 80/4 + 2 = 22
        // with label room 80, the same arguments LabelsOfTheWholeStepLayout passes directly.
        Lineairestap st =
            lineaireindeling(7, (g.W / 8) / 4 + 2, g.W / 8, false, g.min, g.max, true, s);
        // ok must hold even for the narrow window, where the types are lowered as far as type 1.
        EXPECT_TRUE(st.ok);
        verwachtWaarden(s, g.verwacht);
    }
}

TEST_F(Tickindeling, LabelsOfTheWholeStepLayout) {
    std::vector<tstreep> s;
    lineaireindeling(7, 22, 80, false, -5, 5, true, s);
    // Negative labels carry a minus and a space in front, and the tick at zero keeps its place in
    // the list with an empty label.
    const std::vector<std::string> verwacht = {"- 5", "- 4", "- 3", "- 2", "- 1",
                                               "",    "1",   "2",   "3",   "4"};
    EXPECT_EQ(labels(s), verwacht);
}

TEST_F(Tickindeling, NegativeLabelsFollowTheReadingDirection) {
    // The second argument picks whether the minus leads ("- 3") or trails ("3 -"); positive values
    // have no sign either way.
    EXPECT_EQ(streeplabel(-3, true), "- 3");
    EXPECT_EQ(streeplabel(-3, false), "3 -");
    EXPECT_EQ(streeplabel(2.5L, false), "2.5");
    EXPECT_EQ(streeplabel(0, true), "");
    // A value this small is written with a capital E exponent.
    EXPECT_EQ(streeplabel(1e-20L, true), "1E-20");
    // Fifteen characters at most.
    EXPECT_LE(streeplabel(-1.23456789012345e-200L, true).size(), MAX_LABELLENGTE);
    // The separator is switched for one assertion and set back at once, so the remaining lines and
    // later tests see '.'.
    zetDecimaalteken(',');
    EXPECT_EQ(streeplabel(-2.5L, true), "- 2,5");
    zetDecimaalteken('.');
}

TEST_F(Tickindeling, BothAxesOfTheDefaultWindow) {
    t_assen a;
    // The window is {xmin, xmax, ymin, ymax}; at 640 by 480 the x axis gets the same whole-step
    // layout as the horizontal 640 case above.
    Indeling ind = a.berekenindeling(640, 480, {-5, 5, -10, 10});
    EXPECT_FALSE(ind.xlogaritmisch);
    EXPECT_FALSE(ind.ylogaritmisch);
    verwachtWaarden(a.xstrepen, reeks(-5, 1, 10));
    // Vertically the whole-step rule does not apply (range 20 >= 10 + 1);
    // zero is a tick; labels get a leading space.
    verwachtWaarden(a.ystrepen, reeks(-8, 2, 9));
    // Vertical labels get a leading space; index 4 is -8 + 4*2 = 0, which has an empty label.
    EXPECT_EQ(a.ystrepen[0].label, " - 8");
    EXPECT_EQ(a.ystrepen[4].label, "");
    EXPECT_EQ(a.ystrepen[8].label, " 8");
}

TEST_F(Tickindeling, OwnIntervalsAndStarts) {
    struct Geval {
        const char* naam;
        extended interval, begin;
        std::vector<double> verwacht;
    };
    // Interval 2 from the computed start -5 gives -5 to 3, since 5 is the end. Start 0.5 is moved
    // back by whole steps to -4.5. Interval 2.5 with start 1 reaches down to 1 - 2*2.5 = -4 and up
    // to 3.5, because 6 lies past 5. Intervals giving 2 ticks (width 10 / 5) or 25 ticks (10 /
    // 0.4) are replaced by the automatic layout, while 20 ticks (0.5) are kept.
    const Geval gevallen[] = {
        {"interval 0.5 gives 20 ticks", 0.5L, NIETGEZET, reeks(-5, 0.5, 20)},
        {"interval 2 with the computed start", 2, NIETGEZET, {-5, -3, -1, 1, 3}},
        {"start 0.5 with the computed step", NIETGEZET, 0.5L, reeks(-4.5, 1, 10)},
        {"interval and start", 2.5L, 1, {-4, -1.5, 1, 3.5}},
        {"2 ticks fall back to the automatic layout", 5, NIETGEZET, reeks(-5, 1, 10)},
        {"25 ticks fall back as well", 0.4L, NIETGEZET, reeks(-5, 1, 10)},
        {"a start far away is reached at once", 1, 1e15L, reeks(-5, 1, 10)},
        {"a negative interval counts as not given", -1, NIETGEZET, reeks(-5, 1, 10)},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        t_assen a;
        a.eigenindeling = true;
        a.xinterval = g.interval;
        a.xbegin = g.begin;
        // The returned Indeling is not needed here; the ticks are read from a.xstrepen.
        a.berekenindeling(640, 480, {-5, 5, -10, 10});
        verwachtWaarden(a.xstrepen, g.verwacht);
    }
}

TEST_F(Tickindeling, OwnIntervalOnTheVerticalAxis) {
    t_assen a;
    a.eigenindeling = true;
    a.yinterval = 5;
    // Only yinterval is given, so the automatic first tick is kept; from -8 in steps of 5 the
    // ticks end at 7, because 12 lies past 10.
    a.berekenindeling(640, 480, {-5, 5, -10, 10});
    // The computed first tick (-8) with the own step.
    verwachtWaarden(a.ystrepen, {-8, -3, 2, 7});
    EXPECT_EQ(a.ystrepen[0].label, " - 8");
}

TEST_F(Tickindeling, LogarithmicAxis) {
    t_assen a;
    // The two booleans after the four bounds ask for a logarithmic x axis and a linear y axis.
    Indeling ind = a.berekenindeling(640, 480, {0.01L, 1000, -10, 10, true, false});
    ASSERT_TRUE(ind.xlogaritmisch);
    // 0.02 .. 0.09, then 0.1 .. 0.9, and so on up to 900: five decades less
    // the first value 0.01.
    ASSERT_EQ(a.xstrepen.size(), 5u * 9 - 1);
    EXPECT_NEAR(static_cast<double>(a.xstrepen.front().waarde), 0.02, 1e-15);
    EXPECT_NEAR(static_cast<double>(a.xstrepen.back().waarde), 900, 1e-12);
    for (const tstreep& s : a.xstrepen) {
        // The mantissa is the value divided by 10 to the power floor(log10(value)); the 1e-12
        // keeps values such as 0.1, whose log10 may come out just below a whole number, at
        // mantissa 1 rather than 10. For 0.05: floor(log10 0.05) = -2, and 0.05 / 0.01 = 5.
        double mantisse = static_cast<double>(
            s.waarde / std::pow(10.0L, std::floor(std::log10(s.waarde) + 1e-12L)));
        // Only ticks with mantissa 1 or 5 carry a label; all the others must have an empty one.
        bool gelabeld = std::fabs(mantisse - 1) < 1e-9 || std::fabs(mantisse - 5) < 1e-9;
        EXPECT_EQ(!s.label.empty(), gelabeld) << static_cast<double>(s.waarde);
    }
    // 0.02, 0.03, 0.04, 0.05 puts 0.05 at index 3; the eight values 0.02..0.09 put 0.1 at index 8
    // and 0.5 at index 12.
    EXPECT_EQ(a.xstrepen[3].label, "0.05");
    EXPECT_EQ(a.xstrepen[8].label, "0.1");
    EXPECT_EQ(a.xstrepen[12].label, "0.5");
    // The last tick, 900, has mantissa 9 and so no label.
    EXPECT_EQ(a.xstrepen.back().label, "");

    // One decade (not more than 1.2) is laid out linearly.
    ind = a.berekenindeling(640, 480, {1, 10, -10, 10, true, false});
    EXPECT_FALSE(ind.xlogaritmisch);
    verwachtWaarden(a.xstrepen, reeks(2, 1, 8));

    // The vertical axis too; its labels keep no leading space.
    ind = a.berekenindeling(640, 480, {-5, 5, 1, 1e6L, false, true});
    EXPECT_TRUE(ind.ylogaritmisch);
    EXPECT_EQ(a.ystrepen.front().label, "");
    // The y ticks start at 2 with no label; 2..9 take indices 0..7, so 10 is at index 8.
    EXPECT_EQ(a.ystrepen[8].label, "10");
}

// pibreuk(k, n) writes k/n times π reduced to lowest terms, with p for π: 4/2 becomes "2p", 6/8
// becomes "3/4p" and -9/6 becomes "-3/2p". A numerator 1 over 1 is written as "p" alone, and the
// sign goes in front of the fraction.
TEST_F(Tickindeling, PiFractions) {
    struct Geval {
        int k, n;
        const char* tekst;
    };
    const Geval gevallen[] = {
        {1, 1, "p"},      {-1, 1, "-p"},    {2, 1, "2p"},   {-3, 1, "-3p"},   {1, 2, "1/2p"},
        {4, 2, "2p"},     {-3, 2, "-3/2p"}, {2, 3, "2/3p"}, {2, 4, "1/2p"},   {3, 4, "3/4p"},
        {-6, 4, "-3/2p"}, {4, 6, "2/3p"},   {3, 6, "1/2p"}, {-9, 6, "-3/2p"}, {5, 6, "5/6p"},
        {2, 8, "1/4p"},   {4, 8, "1/2p"},   {6, 8, "3/4p"}, {12, 8, "3/2p"},  {-2, 8, "-1/4p"},
        {16, 8, "2p"},    {3, 5, "3/5p"},
    };
    for (const Geval& g : gevallen)
        EXPECT_EQ(pibreuk(g.k, g.n), g.tekst) << g.k << "/" << g.n;
}

TEST_F(Tickindeling, PiTicksOfEachMode) {
    struct Geval {
        std::int32_t modus;
        double min, max;
        std::vector<std::string> labels;
    };
    // 1e-9 is added to 2π so the last multiple, 2p, is still inside the range despite rounding;
    // zero itself gets no tick.
    const double twopi = 2 * M_PI;
    const Geval gevallen[] = {
        {8,
         0,
         twopi + 1e-9,
         {"1/8p", "1/4p", "3/8p", "1/2p", "5/8p", "3/4p", "7/8p", "p", "9/8p", "5/4p", "11/8p",
          "3/2p", "13/8p", "7/4p", "15/8p", "2p"}},
        {1, -10, 10, {"p"}},
        {2, -7, 7, {"-2p", "-p", "p", "2p"}},
        {3, -4, 4, {"-p", "-1/2p", "1/2p", "p"}},
        {7, 0, 1.6, {"1/6p", "1/3p", "1/2p"}},
        {0, -10, 10, {}},
        {9, -10, 10, {}},
        {-1, -10, 10, {}},
    };
    for (const Geval& g : gevallen) {
        std::vector<tstreep> s;
        pistrepen(g.modus, g.min, g.max, s);
        EXPECT_EQ(labels(s), g.labels) << "mode " << g.modus;
    }
    // The tick value is the multiple of π itself.
    std::vector<tstreep> s;
    pistrepen(4, 0, 2, s);
    ASSERT_EQ(s.size(), 1u);
    // The tick value is checked to 1e-15, so it must hold π/3 itself and not a value read back
    // from its label.
    EXPECT_NEAR(static_cast<double>(s[0].waarde), M_PI / 3, 1e-15);
}

// Numbers a user types or a file holds must never hang the layout.
TEST_F(Tickindeling, AbsurdInputsTakeFewRoundsAndGiveFewTicks) {
    const extended inf = std::numeric_limits<extended>::infinity();
    const extended nan = std::numeric_limits<extended>::quiet_NaN();
    const extended groot = std::numeric_limits<extended>::max();
    struct Geval {
        const char* naam;
        Venster v;
        // Each case leaves interval, start and π mode unset, and the window at 640 pixels with 100
        // passes, unless it says otherwise.
        extended interval = NIETGEZET, begin = NIETGEZET;
        std::int32_t pimodus = 0;
        int W = 640;
        std::uint64_t rondes = 100; // passes through the layout loops at most
    };
    const Geval gevallen[] = {
        {"infinite", {-inf, inf, -inf, inf}},
        {"not a number", {nan, 1, 0, nan}},
        {"largest extended", {-groot, groot, -groot, groot}},
        // Scaling passes through some 4,000 decades on each axis.
        {"beyond double",
         {1e4000L, 1e4001L, -1e-4000L, 1e-4000L},
         NIETGEZET,
         NIETGEZET,
         0,
         640,
         10000},
        {"width below precision", {1e20L, 1e20L + 1, 1, 1}},
        {"reversed", {5, -5, 10, -10}},
        {"empty", {3, 3, 0, 0}},
        // Nine places in each of the 81 decades of the table, on both axes.
        {"log beyond the table",
         {1e-4000L, 1e4000L, 1e-300L, 1e300L, true, true},
         NIETGEZET,
         NIETGEZET,
         0,
         640,
         2 * 81 * 9},
        {"log with zero and negative ends", {0, -1, -5, 0, true, true}},
        {"tiny interval", {-5, 5, -10, 10}, 1e-30L},
        {"tiny interval far away", {1e18L, 1e18L + 1e6L, -10, 10}, 1e-9L, 0.5L, 0, 640, 2000},
        {"infinite interval", {-5, 5, -10, 10}, inf, nan},
        {"pi over a huge range",
         {-1e15L, 1e15L, -1e300L, 1e300L},
         NIETGEZET,
         NIETGEZET,
         8,
         640,
         1000},
        {"pi with infinite ends", {-inf, inf, nan, 0}, NIETGEZET, NIETGEZET, 8},
        {"huge window", {-1e6L, 1e6L, -90, 90}, NIETGEZET, NIETGEZET, 0, 100000000},
        {"zero width window", {-5, 5, -10, 10}, NIETGEZET, NIETGEZET, 0, 0},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        t_assen a;
        // The own layout is switched on only when a case gives an interval or a start, so the
        // other cases go through the automatic layout; both axes get the same settings.
        a.eigenindeling = g.interval != NIETGEZET || g.begin != NIETGEZET;
        a.xinterval = a.yinterval = g.interval;
        a.xbegin = a.ybegin = g.begin;
        a.xpimodus = a.ypimodus = g.pimodus;
        // indelingsrondes is a running count; only the difference from before to after this case
        // is compared, so passes made by earlier cases do not count.
        const std::uint64_t voor = indelingsrondes();
        a.berekenindeling(g.W, 480, g.v);
        a.berekenpistrepen(g.v);
        EXPECT_LE(indelingsrondes() - voor, g.rondes);
        for (const auto* lijst : {&a.xstrepen, &a.ystrepen, &a.xpistrepen, &a.ypistrepen}) {
            // Every list, π ticks included, stays within MAX_STREPEN, and no infinite or NaN input
            // may turn up as a tick value.
            EXPECT_LE(lijst->size(), static_cast<std::size_t>(MAX_STREPEN));
            for (const tstreep& s : *lijst)
                EXPECT_TRUE(std::isfinite(s.waarde));
        }
    }
}

TEST_F(Tickindeling, FixedLayoutStopsAtItsLimit) {
    std::vector<tstreep> s;
    // A second argument of 1e-6 over 0..1 fills the list to exactly MAX_VASTESTREPEN.
    vasteindeling(0, 1e-6L, 0, 1, true, s);
    EXPECT_EQ(s.size(), static_cast<std::size_t>(MAX_VASTESTREPEN));
    // s still holds the ticks of the call before, so an empty result shows that vasteindeling
    // clears the list before it fills it.
    vasteindeling(0, 0, 0, 1, true, s);
    EXPECT_TRUE(s.empty());
}

TEST_F(Tickindeling, FreeAxisWholeStepsAndLabels) {
    t_as as;
    as.onder = 0;
    as.boven = 7;
    // Over 0..7 the whole-number layout labels every integer from 1 and counts seven intervals.
    as.geheleindeling();
    EXPECT_EQ(as.labelstap, 1);
    EXPECT_EQ(as.eerstelabel, 1);
    EXPECT_EQ(as.intervallen, 7);

    as.onder = 0;
    as.boven = 2000;
    // Over 0..2000 the label step grows to 500 and the labels start at 0.
    as.geheleindeling();
    EXPECT_EQ(as.labelstap, 500);
    EXPECT_EQ(as.eerstelabel, 0);

    // A tiny range still gets whole-number steps.
    as.onder = 0;
    as.boven = 0.5L;
    as.geheleindeling();
    EXPECT_GE(as.labelstap, 1);

    as.onder = 0;
    as.boven = 100;
    as.intervallen = 4;
    as.berekenstap();
    // With four intervals over 0..100 there are five label values, and the last one is the upper
    // bound 100 itself, unlike the tick layouts above, where the end is no tick.
    std::vector<extended> w = as.labelwaarden();
    ASSERT_EQ(w.size(), 5u);
    EXPECT_EQ(w.back(), 100);
    // Labels beyond the bound are refused rather than produced by millions.
    as.labelstap = 1e-9L;
    // A label step of 1e-9 over 0..100 would mean 1e11 labels; labelwaarden returns none.
    EXPECT_TRUE(as.labelwaarden().empty());

    // A value this small is printed as "0", negatives get "- " in front, and 1/3 is cut to four
    // decimals.
    EXPECT_EQ(aslabel(5e-12L), "0");
    EXPECT_EQ(aslabel(-1234.5L), "- 1234.5");
    EXPECT_EQ(aslabel(1.0L / 3), "0.3333");
}

} // namespace
} // namespace lumetra
