// The slider model: ticks of the ruler and their round steps, the value text
// and its decimals, typed values, the drags of the marker and of the range,
// "Origineel", the automatic run, and numbers that must not make it hang.
#include "graphwin/schuifmodel.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "../support/strepen.h"
#include "engine/numbertext.h"

namespace lumetra {
namespace {

// Labels six pixels a character wide, so layouts do not depend on fonts.
int zespixels(std::string_view label) {
    // Width is six times the byte count of the label, so "-  3" (four bytes) measures 24 pixels,
    // and every pixel position in the tests below can be worked out by hand.
    return 6 * static_cast<int>(label.size());
}

using test::labels;
using test::verwachtWaarden;

// Fixture for the slider model. zetDecimaalteken sets a separator that stays in force after a test
// ends, so every test starts and ends with '.'; a test that switches to ',' then cannot change the
// labels of the next test.
class Schuif : public ::testing::Test {
  protected:
    void SetUp() override { zetDecimaalteken('.'); }
    void TearDown() override { zetDecimaalteken('.'); }

    // A model with the range and value, laid out on a ruler of w by 36
    // pixels, so that the ruler line lies at y = 12.
    Schuifmodel model(extended van, extended tot, extended waarde, int w = 300) {
        Schuifmodel m;
        // The arguments go value, upper end, lower end; passing true also keeps this range as the
        // original that origineelterug restores. The call must succeed, so a refused range fails
        // the test that asked for it.
        EXPECT_TRUE(m.zetbereik(true, waarde, tot, van));
        // On the default 300 columns a range of 0..10 gives 30 pixels a unit, so a value of 5 sits
        // at column 150. That column is what the mouse tests press on.
        m.indelen(w, 36, zespixels);
        return m;
    }
};

// ---- ticks ----------------------------------------------------------------

TEST_F(Schuif, TicksOfTypicalRanges) {
    // One case per range: its ends, the ruler width, the expected tick values and their labels.
    // Negative labels are written as a minus followed by two blanks.
    struct Geval {
        double van, tot;
        int breedte;
        std::vector<double> strepen;
        std::vector<std::string> labels;
    };
    const Geval gevallen[] = {
        // Whole numbers for a range of 4 up to 8, the lower end left out.
        {2, 6, 300, {3, 4, 5}, {"3", "4", "5"}},
        {2.5, 9, 300, {3, 4, 5, 6, 7, 8}, {"3", "4", "5", "6", "7", "8"}},
        {0, 5, 300, {1, 2, 3, 4}, {"1", "2", "3", "4"}},
        {-2.5, 3, 300, {-2, -1, 0, 1, 2}, {"-  2", "-  1", "0", "1", "2"}},
        // Anchored at zero, with the step of the larger side.
        {0, 10, 300, {0, 3, 6, 9}, {"0", "3", "6", "9"}},
        {-10, 10, 300, {-9, -6, -3, 0, 3, 6, 9}, {"-  9", "-  6", "-  3", "0", "3", "6", "9"}},
        {-2, 20, 300, {0, 5, 10, 15}, {"0", "5", "10", "15"}},
        // Away from zero a round step and a first tick past the lower end.
        {1, 100, 300, {25, 50, 75}, {"25", "50", "75"}},
        {-37, -3, 300, {-30, -20, -10}, {"-  30", "-  20", "-  10"}},
        {0.5, 0.9, 300, {0.6, 0.7, 0.8}, {"0.6", "0.7", "0.8"}},
        // Not whole numbers from an upper end of 99, or for a range of 8.
        {96, 101, 300, {98, 100}, {"98", "100"}},
        {90, 98, 300, {92.5, 95, 97.5}, {"92.5", "95", "97.5"}},
        // Too narrow for four labels of one character: a coarser table.
        {0, 10, 10, {0, 4, 8}, {"0", "4", "8"}},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(::testing::Message() << g.van << ".." << g.tot << " w " << g.breedte);
        Schuifmodel m;
        // streepjes is called without indelen, so only the ticks are computed here; the value is
        // simply set to the lower end.
        m.zetbereik(true, g.van, g.tot, g.van);
        m.streepjes(g.breedte, zespixels);
        verwachtWaarden(m.strepen, g.strepen);
        EXPECT_EQ(labels(m.strepen), g.labels);
    }
}

// On a narrow ruler the measured labels decide: fewer ticks, and no label
// runs into the next one.
TEST_F(Schuif, SmalleLineaalKiestLabelsDieNietOverlappen) {
    // Every pair of neighbouring labels is checked, not a count: each label must end at or before
    // the column where the next one begins.
    for (const int w : {60, 90, 120, 160, 300}) {
        for (const auto& [van, tot] : {std::pair{-5.0, 5.0}, {-10.0, 10.0}, {0.0, 100.0}}) {
            SCOPED_TRACE(::testing::Message() << van << ".." << tot << " w " << w);
            Schuifmodel m;
            m.zetbereik(true, van, tot, van);
            m.streepjes(w, zespixels);
            for (std::size_t i = 1; i < m.strepen.size(); ++i)
                EXPECT_LE(m.strepen[i - 1].labeltot, m.strepen[i].labelvan) << i;
        }
    }
}

TEST_F(Schuif, ASymmetricRangeHasZeroExactlyAtZero) {
    // On -3..3 the step is 1, so zero is the fourth tick; (0 + 3) / 6 * 300 puts it at column 150
    // exactly, with no rounding drift.
    Schuifmodel m = model(-3, 3, 0);
    verwachtWaarden(m.strepen, {-3, -2, -1, 0, 1, 2});
    const tstreep& nul = m.strepen[3];
    EXPECT_EQ(nul.waarde, 0);
    EXPECT_EQ(nul.label, "0");
    EXPECT_EQ(nul.pixel, 150);
    EXPECT_EQ(m.strepen[0].label, "-  3");
}

TEST_F(Schuif, ZeroLabelForValuesNearZeroAtTheStep) {
    // -0.009 against a step of 1 reads "0", but 0.02 against the same step keeps its digits. So
    // only values that are very small next to the step are written as zero.
    EXPECT_EQ(schuiflabel(1e-20L, 1), "0");
    EXPECT_EQ(schuiflabel(-0.009L, 1), "0");
    EXPECT_EQ(schuiflabel(0.02L, 1), "0.02");
    EXPECT_EQ(schuiflabel(-0.25L, 0.05L), "-  0.25");
    // Long values are cut to fifteen characters, the blanks included.
    EXPECT_EQ(schuiflabel(1.0L / 3, 0.1L).size(), 15u);
    // "-  " takes three characters, which leaves twelve for "0.3333333333" within the limit of
    // fifteen.
    EXPECT_EQ(schuiflabel(-1.0L / 3, 0.1L), "-  0.3333333333");
}

TEST_F(Schuif, LabelsUseTheProgramsDecimalSeparator) {
    zetDecimaalteken(',');
    Schuifmodel m = model(0.5, 0.9, 0.7);
    EXPECT_EQ(labels(m.strepen), (std::vector<std::string>{"0,6", "0,7", "0,8"}));
}

// Ticks fall at round((v + 3) / 6 * 300), and each label spans six pixels per character. The tick
// for 1 is at column 200 with a one-character label, so a centred label starts at 197.
TEST_F(Schuif, TickPixelsAndLabelsStayInsideTheRuler) {
    Schuifmodel m = model(-3, 3, 0, 300);
    for (const tstreep& s : m.strepen) {
        EXPECT_EQ(s.pixel, std::lround((s.waarde + 3) / 6 * 300));
        EXPECT_EQ(s.labelbreedte, 6 * static_cast<int>(s.label.size()));
        EXPECT_GE(s.labelvan, 0);
        EXPECT_LE(s.labelvan + s.labelbreedte, 300);
    }
    // The label of the tick at the left end starts at the end, not before it.
    EXPECT_EQ(m.strepen[0].pixel, 0);
    EXPECT_EQ(m.strepen[0].labelvan, 0);
    // Others are centred on their mark.
    EXPECT_EQ(m.strepen[4].labelvan, 200 - 3);
}

TEST_F(Schuif, TicksAreOnlyComputedAgainWhenRangeOrWidthChanged) {
    Schuifmodel m = model(0, 10, 5);
    int metingen = 0;
    // Counts the calls to the label-measuring function, so the test can tell whether ticks were
    // computed again.
    auto tel = [&metingen](std::string_view l) {
        ++metingen;
        return zespixels(l);
    };
    // model() has already laid out this same range at width 300, so nothing is measured here.
    m.indelen(300, 36, tel);
    EXPECT_EQ(metingen, 0);
    m.indelen(400, 36, tel);
    const int eerste = metingen;
    EXPECT_GT(eerste, 0);
    // Same width and range as the previous call, so the count must not grow.
    m.indelen(400, 36, tel);
    EXPECT_EQ(metingen, eerste);
    // A new range makes the next layout measure again, even though the width did not change.
    m.zetbereik(false, 5, 20, 0);
    m.indelen(400, 36, tel);
    EXPECT_GT(metingen, eerste);
    const int na = metingen;
    // vergeetindeling forces a new layout at an unchanged width and range.
    m.vergeetindeling();
    m.indelen(400, 36, tel);
    EXPECT_GT(metingen, na);
}

// The first field picks the table. For 0..10 the step is 3, 3, 4 and 7 for 4 down to 1, and 1 for
// 0 or less. In every case eerste is the first multiple of the step above lo: 1000..1250 gives
// 1100 rather than 1000, and -37..-3 gives -30.
TEST_F(Schuif, MooistapFollowsItsTables) {
    struct Geval {
        int k;
        double lo, hi, stap, eerste;
    };
    const Geval gevallen[] = {
        {4, 0, 10, 3, 3},           {3, 0, 10, 3, 3},
        {2, 0, 10, 4, 4},           {1, 0, 10, 7, 7},
        {0, 0, 10, 1, 1},           {-3, 0, 10, 1, 1},
        {4, 0, 24, 5, 5},           {4, 0, 25, 10, 10},
        {4, 0, 80, 25, 25},         {2, 0, 500, 200, 200},
        {1, 0, 0.25, 0.2, 0.2},     {0, 0, 1100, 200, 200},
        {4, 1, 100, 25, 25},        {4, -37, -3, 10, -30},
        {4, 1000, 1250, 100, 1100}, {4, -0.875, -0.5, 0.1, -0.8},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(::testing::Message() << g.k << ": " << g.lo << ".." << g.hi);
        const Lineairestap s = mooistap(g.k, g.lo, g.hi);
        ASSERT_TRUE(s.ok);
        EXPECT_NEAR(static_cast<double>(s.stap), g.stap, 1e-12);
        EXPECT_NEAR(static_cast<double>(s.eerste), g.eerste, 1e-12);
    }
}

TEST_F(Schuif, MooistapRefusesWhatCannotBeDivided) {
    const extended inf = std::numeric_limits<extended>::infinity();
    const extended nan = std::numeric_limits<extended>::quiet_NaN();
    // Refused: an empty range, a reversed range, an infinite or NaN end, and a width of 1e3 that
    // is too small next to ends of 1e20.
    EXPECT_FALSE(mooistap(4, 3, 3).ok);
    EXPECT_FALSE(mooistap(4, 5, 3).ok);
    EXPECT_FALSE(mooistap(4, 0, inf).ok);
    EXPECT_FALSE(mooistap(4, nan, 1).ok);
    EXPECT_FALSE(mooistap(4, 1e20L, 1e20L + 1e3L).ok);
}

TEST_F(Schuif, HostileRangesEndWithFewOrNoTicks) {
    const extended inf = std::numeric_limits<extended>::infinity();
    const extended nan = std::numeric_limits<extended>::quiet_NaN();
    struct Geval {
        extended van, tot;
        bool strepen;
    };
    // A false flag means no ticks at any width. A true flag means there must be ticks at width
    // 300, including for ranges reaching past 1e4000 or down to 1e-4000.
    const Geval gevallen[] = {
        {5, 5, false},
        {5, 4, false},
        {0, inf, false},
        {nan, 1, false},
        {-LDBL_MAX, LDBL_MAX, false},
        {1e20L, 1e20L + 1e3L, false},
        {0, 1e4000L, true},
        {0, 1e-4000L, true},
        {-1e4000L, 1e-4000L, true},
        {1e300L, 2e300L, true},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(::testing::Message()
                     << static_cast<double>(g.van) << ".." << static_cast<double>(g.tot));
        Schuifmodel m;
        // Set directly, as a run of drags could leave them.
        m.schuifvan = g.van;
        m.schuiftot = g.tot;
        for (int w : {1, 300, 100000}) {
            m.streepjes(w, zespixels);
            // Whatever the width, the tick count stays within MAX_SCHUIFSTREPEN.
            EXPECT_LE(m.strepen.size(), static_cast<std::size_t>(MAX_SCHUIFSTREPEN));
            if (!g.strepen) {
                EXPECT_TRUE(m.strepen.empty());
            } else if (w == 300) {
                EXPECT_FALSE(m.strepen.empty());
            }
        }
        m.indelen(300, 36, zespixels);
        // Even for these ranges the marker column at width 300 must stay within ±16000.
        EXPECT_GE(m.markerx(300), -16000);
        EXPECT_LE(m.markerx(300), 16000);
    }
}

// ---- value text and range -----------------------------------------------

TEST_F(Schuif, DecimalsFollowTheRange) {
    struct Geval {
        extended bereik;
        int decimalen;
    };
    // One more decimal for each power of ten the range drops through: above 1 gives 2, down to 0.1
    // gives 3, down to 0.01 gives 4. A range of exactly 1 counts with the smaller ranges. Zero,
    // negative and NaN ranges give 3, infinity gives 2, and a tiny range stops at
    // MAX_SCHUIFDECIMALEN.
    const Geval gevallen[] = {
        {10, 2},
        {1.5L, 2},
        {1.0001L, 2},
        {1, 3},
        {0.5L, 3},
        {0.2L, 3},
        {0.09L, 4},
        {0.05L, 4},
        {0.009L, 5},
        {0.002L, 5},
        {0, 3},
        {-4, 3},
        {1e-100L, MAX_SCHUIFDECIMALEN},
        {std::numeric_limits<extended>::quiet_NaN(), 3},
        {std::numeric_limits<extended>::infinity(), 2},
    };
    for (const Geval& g : gevallen)
        EXPECT_EQ(schuifdecimalen(g.bereik), g.decimalen) << static_cast<double>(g.bereik);
}

TEST_F(Schuif, ValueTextIsFixedWithALeadingBlankWhenAsked) {
    // The third argument adds one leading blank. The decimals are fixed, so 5 becomes "5.00".
    EXPECT_EQ(schuiftekst(5, 2, true), " 5.00");
    EXPECT_EQ(schuiftekst(-0.125L, 3, false), "-0.125");
    EXPECT_EQ(schuiftekst(2.0L / 3, 4, true), " 0.6667");
    EXPECT_EQ(schuiftekst(7, 0, false), "7");
    // A request for 1000 decimals is cut to MAX_SCHUIFDECIMALEN: "1." plus that many digits.
    EXPECT_EQ(schuiftekst(1, 1000, false).size(), 2u + MAX_SCHUIFDECIMALEN);
    // 2^13000 has 3914 digits, all written out.
    const std::string groot = schuiftekst(std::ldexp(1.0L, 13000), 2, false);
    // Fixed notation even for huge values: all 3914 digits, then the separator and two decimals.
    EXPECT_EQ(groot.size(), 3914u + 3);
    EXPECT_EQ(groot.substr(groot.size() - 3), ".00");
    zetDecimaalteken(',');
    EXPECT_EQ(schuiftekst(5, 2, true), " 5,00");
}

TEST_F(Schuif, SettingTheRangeRoundsAndClampsTheValue) {
    struct Geval {
        double waarde, tot, van;
        double van_, tot_, schuifwaarde;
        std::string tekst;
        int decimalen;
    };
    // Fields: the value and ends given, then the expected ends, value, text and decimal count.
    // With a range of 10 the value is rounded to two decimals, so 3.14159 becomes 3.14; 12 and -3
    // are clamped to 10 and 0.
    const Geval gevallen[] = {
        {3.14159, 10, 0, 0, 10, 3.14, " 3.14", 2},
        {12, 10, 0, 0, 10, 10, " 10.00", 2},
        {-3, 10, 0, 0, 10, 0, " 0.00", 2},
        {0.123456, 0.5, 0, 0, 0.5, 0.123, " 0.123", 3},
        // A reversed range is turned round.
        {4, 2, 8, 2, 8, 4, " 4.00", 2},
        // An empty range holds its one value.
        {9, 5, 5, 5, 5, 5, " 5.000", 3},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.tekst);
        Schuifmodel m;
        ASSERT_TRUE(m.zetbereik(true, g.waarde, g.tot, g.van));
        EXPECT_DOUBLE_EQ(static_cast<double>(m.schuifvan), g.van_);
        EXPECT_DOUBLE_EQ(static_cast<double>(m.schuiftot), g.tot_);
        EXPECT_NEAR(static_cast<double>(m.schuifwaarde), g.schuifwaarde, 1e-15);
        EXPECT_EQ(m.tekst, g.tekst);
        EXPECT_EQ(m.decimalen, g.decimalen);
    }
}

TEST_F(Schuif, NonFiniteRangesAndValuesAreRefused) {
    const extended inf = std::numeric_limits<extended>::infinity();
    const extended nan = std::numeric_limits<extended>::quiet_NaN();
    Schuifmodel m;
    m.zetbereik(true, 3, 8, 2);
    for (auto [w, tot, van] :
         {std::tuple{nan, extended(8), extended(2)}, std::tuple{extended(3), inf, extended(2)},
          std::tuple{extended(3), extended(8), -inf},
          std::tuple{extended(3), LDBL_MAX, -LDBL_MAX}}) {
        // A refused range returns false and leaves the ends, the value and the saved original
        // exactly as they were.
        EXPECT_FALSE(m.zetbereik(true, w, tot, van));
        EXPECT_EQ(m.schuifvan, 2);
        EXPECT_EQ(m.schuiftot, 8);
        EXPECT_EQ(m.schuifwaarde, 3);
        EXPECT_EQ(m.origineel.tot, 8);
    }
}

TEST_F(Schuif, ATypedValueCountsOnlyInsideTheRange) {
    struct Geval {
        const char* tekst;
        bool genomen;
        double waarde;
    };
    // Fields: the typed text, whether it is taken, and the value afterwards. Both ends are taken,
    // "2,5" is read while the separator is '.', and "2p" is read as 2π. Refused texts leave the
    // value at 5.
    const Geval gevallen[] = {
        {"7", true, 7},   {" 2.5", true, 2.5},    {"2,5", true, 2.5},  {"0", true, 0},
        {"10", true, 10}, {"2p", true, 2 * M_PI}, {"12", false, 5},    {"-0.01", false, 5},
        {"", false, 5},   {"abc", false, 5},      {"1e300", false, 5}, {"-", false, 5},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.tekst);
        Schuifmodel m;
        m.zetbereik(true, 5, 10, 0);
        EXPECT_EQ(m.zetgetypt(g.tekst), g.genomen);
        EXPECT_NEAR(static_cast<double>(m.schuifwaarde), g.waarde, 1e-15);
        // A taken entry keeps the text exactly as typed. A refused entry gets the formatted value
        // back, blank included.
        EXPECT_EQ(m.tekst, g.genomen ? std::string(g.tekst) : std::string(" 5.00"));
        EXPECT_EQ(m.schuifvan, 0);
        EXPECT_EQ(m.schuiftot, 10);
    }
}

TEST_F(Schuif, OrigineelRestoresTheSavedRangeAndValue) {
    Schuifmodel m;
    // The range 0.6 gives three decimals. true saves this range as the original.
    m.zetbereik(true, 0.3L, 0.8L, 0.2L);
    EXPECT_EQ(m.decimalen, 3);
    // Without saving the original stays.
    m.zetbereik(false, 40, 100, 10);
    EXPECT_EQ(m.decimalen, 2);
    // Range, value, decimals and text all return to the saved state.
    m.origineelterug();
    EXPECT_EQ(m.schuifvan, 0.2L);
    EXPECT_EQ(m.schuiftot, 0.8L);
    EXPECT_NEAR(static_cast<double>(m.schuifwaarde), 0.3, 1e-15);
    EXPECT_EQ(m.decimalen, 3);
    EXPECT_EQ(m.tekst, " 0.300");
}

// ---- speed and the automatic run ----------------------------------------

TEST_F(Schuif, SpeedTable) {
    // One entry per speed from 0 to MAX_SCHUIFSTREPEN's neighbour MAX_SCHUIFSNELHEID. Speeds
    // outside that range take the nearer end of the table.
    const Schuifsnelheid tabel[] = {{200, 200}, {100, 200}, {50, 200}, {50, 100},
                                    {40, 80},   {20, 80},   {15, 60},  {10, 40}};
    for (int s = 0; s <= MAX_SCHUIFSNELHEID; ++s) {
        EXPECT_EQ(schuifsnelheid(s).interval, tabel[s].interval) << s;
        EXPECT_EQ(schuifsnelheid(s).stappen, tabel[s].stappen) << s;
    }
    EXPECT_EQ(schuifsnelheid(-1).interval, 200);
    EXPECT_EQ(schuifsnelheid(99).interval, 10);

    Schuifmodel m;
    // A new model starts at speed 3, which has 100 steps.
    EXPECT_EQ(m.snelheid, 3);
    EXPECT_EQ(m.stappen, 100);
    m.zetsnelheid(7);
    EXPECT_EQ(m.stappen, 40);
    // 12 is clamped to the top speed.
    m.zetsnelheid(12);
    EXPECT_EQ(m.snelheid, 7);
}

TEST_F(Schuif, AutomaticRunBouncesBetweenTheEnds) {
    Schuifmodel m;
    m.zetbereik(true, 9, 10, 0);
    // Speed 7 has 40 steps, so a range of 10 moves 0.25 per step.
    m.zetsnelheid(7); // steps of a quarter
    ASSERT_TRUE(m.stuiteren);
    std::vector<double> gezien;
    for (int i = 0; i < 60; ++i) {
        m.automaatstap();
        gezien.push_back(static_cast<double>(m.schuifwaarde));
        EXPECT_TRUE(m.binnenbereik(m.schuifwaarde)) << i;
        EXPECT_EQ(m.tekst[0], ' ');
    }
    // Up to the top, where it stays for the step that turns it, then down.
    const std::vector<double> begin{9.25, 9.5, 9.75, 10, 10, 9.75, 9.5};
    EXPECT_EQ(std::vector<double>(gezien.begin(), gezien.begin() + 7), begin);
    EXPECT_EQ(gezien[43], 0.25);
    EXPECT_EQ(gezien[44], 0);
    EXPECT_EQ(gezien[45], 0); // the step below the bottom turns it
    EXPECT_EQ(gezien[46], 0.25);
    // 1 is the upward direction after the turn at the bottom.
    EXPECT_EQ(m.richtingstap, 1);
}

TEST_F(Schuif, AutomaticRunWithoutBouncingStartsAgainAtTheBottom) {
    Schuifmodel m;
    m.zetbereik(true, 9.5L, 10, 0);
    m.stuiteren = false;
    m.zetsnelheid(7);
    m.automaatstap();
    m.automaatstap();
    // 9.5 plus two quarters reaches the top exactly.
    EXPECT_EQ(m.schuifwaarde, 10);
    // Without bouncing, the step past the top jumps to the lower end instead of turning, and the
    // direction stays upward.
    m.automaatstap();
    EXPECT_EQ(m.schuifwaarde, 0);
    EXPECT_EQ(m.tekst, " 0.00");
    EXPECT_EQ(m.richtingstap, 1);
}

TEST_F(Schuif, AutomaticRunOnAnEmptyRangeStaysPut) {
    Schuifmodel m;
    m.zetbereik(true, 3, 3, 3);
    for (int i = 0; i < 5; ++i)
        m.automaatstap();
    EXPECT_EQ(m.schuifwaarde, 3);
}

// ---- the mouse ---------------------------------------------------------------

TEST_F(Schuif, CursorTellsWhatADragWillDo) {
    // The marker box runs 30 columns across its value's column (135..165) and from -3 down to the
    // line at y = 12.
    Schuifmodel m = model(0, 10, 5); // marker at 150, line at 12
    EXPECT_EQ(m.lijnhoogte, 12);
    EXPECT_EQ(m.markerrect, (Schuifrechthoek{135, -3, 165, 12}));
    struct Geval {
        int x, y;
        Schuifcursor cursor;
    };
    // Below the band at y 25 and lower, the ruler splits into thirds: columns up to 99 stretch
    // left, 100..199 shift, and 200 up stretch right. The marker box counts its right edge and the
    // line itself as outside.
    const Geval gevallen[] = {
        {50, 30, Schuifcursor::RekLinks},     {99, 25, Schuifcursor::RekLinks},
        {100, 30, Schuifcursor::Verschuiven}, {199, 30, Schuifcursor::Verschuiven},
        {200, 30, Schuifcursor::RekRechts},   {299, 35, Schuifcursor::RekRechts},
        {150, 5, Schuifcursor::Hand},         {135, 0, Schuifcursor::Hand},
        {165, 5, Schuifcursor::Normaal},      {150, 12, Schuifcursor::Normaal},
        {150, 24, Schuifcursor::Normaal},     {50, 5, Schuifcursor::Normaal},
    };
    for (const Geval& g : gevallen)
        EXPECT_EQ(m.cursorbij(g.x, g.y), g.cursor) << g.x << "," << g.y;
}

TEST_F(Schuif, PressStartsTheRightDrag) {
    struct Geval {
        int x, y;
        Schuifsleep sleep;
        Schuifcursor cursor;
    };
    const Geval gevallen[] = {
        {150, 5, Schuifsleep::Marker, Schuifcursor::Normaal},
        // Below the marker down to twice the line height still takes it.
        {140, 24, Schuifsleep::Marker, Schuifcursor::Normaal},
        {50, 20, Schuifsleep::Geen, Schuifcursor::Normaal},
        {150, 30, Schuifsleep::Bereik, Schuifcursor::Verschuiven},
        {10, 30, Schuifsleep::Bereik, Schuifcursor::RekLinks},
        {290, 30, Schuifsleep::Bereik, Schuifcursor::RekRechts},
    };
    // A new model for each case, so no drag carries over from one case to the next.
    for (const Geval& g : gevallen) {
        Schuifmodel m = model(0, 10, 5);
        m.drukaf(g.x, g.y);
        EXPECT_EQ(m.sleept(), g.sleep) << g.x << "," << g.y;
        // Taking the marker shows the normal cursor. A range drag shows the cursor of its third.
        EXPECT_EQ(m.sleepcursor(), g.cursor) << g.x << "," << g.y;
    }
}

TEST_F(Schuif, DraggingTheMarkerSetsTheValueFromTheColumn) {
    Schuifmodel m = model(0, 10, 5);
    m.drukaf(150, 5);
    // Column 60 of 300 on 0..10 gives 60 / 300 * 10 = 2.
    ASSERT_TRUE(m.sleep(60));
    EXPECT_EQ(m.schuifwaarde, 2);
    EXPECT_EQ(m.tekst, "2.00"); // no blank while dragging
    ASSERT_TRUE(m.sleep(101));
    // 101 / 300 * 10 = 3.3667, rounded to two decimals. The stored value is the rounded one, which
    // is why it equals 3.37 exactly.
    EXPECT_EQ(m.tekst, "3.37");
    EXPECT_EQ(m.schuifwaarde, 3.37L);
    // Only strictly inside the ruler.
    EXPECT_FALSE(m.sleep(0));
    // Columns 0, 300 and -40 return false and change nothing.
    EXPECT_FALSE(m.sleep(300));
    EXPECT_FALSE(m.sleep(-40));
    EXPECT_EQ(m.tekst, "3.37");
    m.laatlos();
    EXPECT_EQ(m.sleept(), Schuifsleep::Geen);
    // After laatlos no drag is active, so further moves are ignored.
    EXPECT_FALSE(m.sleep(200));
    EXPECT_EQ(m.schuifwaarde, 3.37L);
}

TEST_F(Schuif, DraggingBelowTheRulerShiftsOrStretchesTheRange) {
    struct Geval {
        const char* naam;
        int druk;
        std::vector<int> zetten;
        double van, tot;
    };
    // Each case: a name, the press column, the columns moved to, and the expected ends. For a left
    // stretch from 50 to 100, the value 5/3 under the mouse must sit at column 100 with 10 fixed,
    // so van + (10 - van) / 3 = 5/3 gives van = -2.5. The right stretch works the same way: 250 /
    // 300 of 10 must lie at column 200, which gives 12.5.
    const Geval gevallen[] = {
        // Right by a tenth of the width: the range moves a tenth down.
        {"schuiven", 150, {180}, -1, 9},
        {"schuiven heen en terug", 150, {180, 120}, 1, 11},
        // The right end stays; the point under the mouse keeps its value.
        {"rek links", 50, {100}, -2.5, 10},
        {"rek links terug", 50, {100, 50}, 0, 10},
        // The left end stays.
        {"rek rechts", 250, {200}, 0, 12.5},
        {"rek rechts terug", 250, {200, 250}, 0, 10},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        Schuifmodel m = model(0, 10, 5);
        m.drukaf(g.druk, 30);
        for (int x : g.zetten)
            EXPECT_TRUE(m.sleep(x));
        EXPECT_NEAR(static_cast<double>(m.schuifvan), g.van, 1e-12);
        EXPECT_NEAR(static_cast<double>(m.schuiftot), g.tot, 1e-12);
        EXPECT_EQ(m.schuifwaarde, 5);
        EXPECT_EQ(m.tekst, " 5.00"); // the value did not move, so neither did its text
    }
}

TEST_F(Schuif, StretchKeepsTheValueUnderTheMouse) {
    // Two presses in the left third and two in the right third, each moved both outward and
    // inward.
    for (auto [druk, naar] :
         {std::pair{40, 90}, std::pair{90, 10}, std::pair{210, 280}, std::pair{260, 205}}) {
        Schuifmodel m = model(-4, 6, 1);
        // The value under the press column before the drag.
        const extended onder = m.schuifvan + druk / 300.0L * (m.schuiftot - m.schuifvan);
        m.drukaf(druk, 30);
        ASSERT_TRUE(m.sleep(naar));
        const extended nu = m.schuifvan + naar / 300.0L * (m.schuiftot - m.schuifvan);
        EXPECT_NEAR(static_cast<double>(nu), static_cast<double>(onder), 1e-12)
            << druk << " -> " << naar;
    }
}

TEST_F(Schuif, AValueThatFallsOutOfTheRangeGoesToTheNearerEnd) {
    // Moving from 199 to 1 shifts 198 of 300 columns, which is 6.6 on a range of 10. Dragging left
    // raises the range to 6.6..16.6, so the value 5 falls below it and is set to 6.6.
    Schuifmodel m = model(0, 10, 5);
    m.drukaf(199, 30);
    // During a drag the text has no leading blank.
    ASSERT_TRUE(m.sleep(1)); // the range moves up by 6.6
    EXPECT_NEAR(static_cast<double>(m.schuifvan), 6.6, 1e-12);
    EXPECT_TRUE(m.binnenbereik(m.schuifwaarde));
    EXPECT_NEAR(static_cast<double>(m.schuifwaarde), 6.6, 1e-12);
    EXPECT_EQ(m.tekst, "6.60");

    Schuifmodel n = model(0, 10, 9);
    n.drukaf(101, 30);
    // The same shift to the right lowers the range to -6.6..3.4, so the value 9 is set to 3.4.
    ASSERT_TRUE(n.sleep(299)); // the range moves down by 6.6
    EXPECT_NEAR(static_cast<double>(n.schuiftot), 3.4, 1e-12);
    EXPECT_NEAR(static_cast<double>(n.schuifwaarde), 3.4, 1e-12);
    EXPECT_EQ(n.tekst, "3.40");
}

TEST_F(Schuif, DragsOnAnEmptyRangeChangeNothing) {
    // Every range drag and marker drag on a range of width 0 leaves the ends and the value at 5.
    Schuifmodel m = model(5, 5, 5);
    for (int druk : {150, 20, 280}) {
        m.drukaf(druk, 30);
        m.sleep(druk / 2 + 1);
        m.sleep(299);
        m.laatlos();
        EXPECT_EQ(m.schuifvan, 5);
        EXPECT_EQ(m.schuiftot, 5);
    }
    m.drukaf(m.markerrect.links + 1, 5);
    m.sleep(100);
    EXPECT_EQ(m.schuifwaarde, 5);
}

TEST_F(Schuif, RepeatedStretchingNeverLeavesAFiniteIncreasingRange) {
    Schuifmodel m = model(0, 10, 5);
    // Each round keeps 0 fixed and moves the value at column 290 to column 1, which multiplies the
    // upper end by 290. After 20000 rounds that factor is far past the largest long double, yet
    // the end must stay finite and above the lower end.
    for (int i = 0; i < 20000; ++i) {
        m.drukaf(290, 30);
        m.sleep(1); // stretch the right end by a factor 290
        m.laatlos();
    }
    EXPECT_TRUE(std::isfinite(m.schuiftot));
    EXPECT_LT(m.schuifvan, m.schuiftot);
    m.indelen(300, 36, zespixels);
    EXPECT_LE(m.strepen.size(), static_cast<std::size_t>(MAX_SCHUIFSTREPEN));

    // Pressing at 210 in the right third and releasing at 299 multiplies the upper end by 210 /
    // 299 each round, shrinking it towards the fixed left end, which must stay below it.
    for (int i = 0; i < 20000; ++i) {
        m.drukaf(210, 30);
        m.sleep(299); // shrink the range towards the left end
        m.laatlos();
    }
    EXPECT_LT(m.schuifvan, m.schuiftot);
    m.indelen(300, 36, zespixels);
    EXPECT_LE(m.strepen.size(), static_cast<std::size_t>(MAX_SCHUIFSTREPEN));
}

} // namespace
} // namespace lumetra
