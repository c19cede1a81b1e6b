/*
 * Tests NumberModel, which keeps the text and value of a number input: zetinvoer parses typed text
 * (a plain number with either separator, or a constant formula), zetwaarde and zetwaardedecimalen
 * write text from a value, stap raises or lowers the digit at a caret and returns the new caret or
 * nullopt, and filterteken decides which typed characters get in. The decimal separator is global
 * state set by zetDecimaalteken, which affects both parsing and output, so the fixture resets it
 * after every test.
 */
#include "editor/numbermodel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "engine/numbertext.h"

namespace lumetra {
namespace {

class NumberModelTest : public ::testing::Test {
  protected:
    // Without this, a test ending with ',' as separator would change the texts produced in every
    // later test.
    void TearDown() override { zetDecimaalteken('.'); }

    NumberModel m;
};

TEST_F(NumberModelTest, ReadsNumbersAndConstantFormulas) {
    struct Case {
        const char* tekst;
        char scheiding;
        bool correct;
        bool isgetal;
        extended value; // checked when correct
    };
    // Either separator counts as a decimal point whatever the setting ("12,5" under '.'), spaces
    // are dropped (" 1 2 " is 12), and formulas such as "2/3" are correct but not isgetal; "1E10"
    // is accepted while "2E10", "1/0", "abc" and a lone "+" are refused.
    const Case cases[] = {
        {"12,5", '.', true, true, 12.5L},       {"3,5", '.', true, true, 3.5L},
        {"12.5", ',', true, true, 12.5L},       {" 1 2 ", '.', true, true, 12.0L},
        {"-5", '.', true, true, -5.0L},         {"1E10", '.', true, true, 1e10L},
        {"2/3", '.', true, false, 2.0L / 3.0L}, {"2p/3", '.', true, false, 2.0L * PI_EXT / 3.0L},
        {"p", ',', true, false, PI_EXT},        {"sqrt(2)", '.', true, false, std::sqrt(2.0L)},
        {"1,5/3", ',', true, false, 0.5L},      {"2E10", '.', false, false, 0},
        {"-2E10", '.', false, false, 0},        {"1/0", '.', false, false, 0},
        {"abc", '.', false, false, 0},          {"+", '.', false, false, 0},
    };
    for (const auto& c : cases) {
        zetDecimaalteken(c.scheiding);
        m.zetinvoer(c.tekst);
        EXPECT_EQ(m.correct(), c.correct) << c.tekst;
        if (c.correct) {
            EXPECT_EQ(m.isgetal(), c.isgetal) << c.tekst;
            EXPECT_NEAR(static_cast<double>(m.value()), static_cast<double>(c.value), 1e-15)
                << c.tekst;
        }
    }
}

// Blank text is reported by leeginvoer and is only correct with kanleeg set; even then stap gives
// nullopt, having no digit to change.
TEST_F(NumberModelTest, BlankTextIsCorrectOnlyWhenAllowed) {
    m.zetinvoer("   ");
    EXPECT_TRUE(m.leeginvoer());
    EXPECT_FALSE(m.correct());
    m.kanleeg = true;
    m.zetinvoer("");
    EXPECT_TRUE(m.correct());
    EXPECT_EQ(m.stap(true, 0), std::nullopt);
}

// zetwaarde replaces incorrect text; a negative value is shown with a space after the minus, "-
// 2.5".
TEST_F(NumberModelTest, ProgramSetValues) {
    m.zetinvoer("onzin");
    m.zetwaarde(-2.5L);
    EXPECT_EQ(m.tekst(), "- 2.5");
    EXPECT_TRUE(m.correct());
    EXPECT_EQ(m.value(), -2.5L);

    struct Case {
        int decimalen;
        extended x;
        const char* tekst;
    };
    // The text is rounded to at most the given decimals and trailing zeros are dropped (3.14159 to
    // "3.14", 1.0 to "1", 7.4 with 0 decimals to "7"), while value() keeps the exact x.
    const Case cases[] = {
        {2, 3.14159L, "3.14"}, {3, 2.5L, "2.5"},       {2, 1.0L, "1"},
        {0, 7.4L, "7"},        {4, -0.125L, "-0.125"},
    };
    for (const auto& c : cases) {
        m.zetwaardedecimalen(c.decimalen, c.x);
        EXPECT_EQ(m.tekst(), c.tekst);
        EXPECT_EQ(m.value(), c.x);
    }
    // Output follows the separator set now, so 0.5 becomes "0,5".
    zetDecimaalteken(',');
    m.zetwaardedecimalen(2, 0.5L);
    EXPECT_EQ(m.tekst(), "0,5");
}

TEST_F(NumberModelTest, StepsTheDigitAtTheCaret) {
    struct Case {
        const char* tekst;
        std::size_t caret;
        bool omhoog;
        const char* wordt;
        std::size_t nieuweCaret;
    };
    // Worked: "9.5" with caret 1 up gives "10.5" and caret 2, staying just right of the changed
    // digit as the text grows; "- 12.5" with caret 6 gives "-12.4" and caret 5 because the space
    // is gone.
    const Case cases[] =
        {
            {"12.5", 1, true, "22.5", 1}, // the digit left of the caret
            {"12.5", 4, true, "12.6", 4}, // caret at the end: the last decimal
            {"12.5", 3, true, "13.5", 3}, // just after the separator: the units
            {"12.5", 0, true, "22.5", 1}, // at the start: the first digit
            {"1.99", 4, true, "2.00", 4}, // the decimals are kept
            {"1.25", 4, false, "1.24", 4},
            {"0.5", 0, false, "-0.5", 2}, // the caret stays on the changed digit
            {"9.5", 1, true, "10.5", 2},
            {"- 12.5", 6, true, "-12.4", 5}, // a display text of a negative value
            {"125", 1, true, "225", 1},
            {"125", 3, true, "126", 3},
            {"999", 3, true, "1000", 4},
            {"125", 2, false, "115", 2},
        };
    for (const auto& c : cases) {
        m.zetinvoer(c.tekst);
        auto caret = m.stap(c.omhoog, c.caret);
        ASSERT_TRUE(caret) << c.tekst;
        EXPECT_EQ(m.tekst(), c.wordt) << c.tekst << " caret " << c.caret;
        EXPECT_EQ(*caret, c.nieuweCaret) << c.tekst << " caret " << c.caret;
        EXPECT_TRUE(m.correct());
    }
}

// The stepped text keeps the ',' the user typed, and the value follows: 12.5 becomes 12.6.
TEST_F(NumberModelTest, StepKeepsTheCommaOfTheUser) {
    zetDecimaalteken(',');
    m.zetinvoer("12,5");
    EXPECT_EQ(m.stap(true, 4), 4u);
    EXPECT_EQ(m.tekst(), "12,6");
    EXPECT_EQ(m.value(), 12.6L);
}

// "2/3" steps by one whole unit to 5/3 and turns into a plain number text; with increment 0.5, "1"
// becomes "1.5" and the caret moves to its end, 3.
TEST_F(NumberModelTest, FormulasAndFixedIncrementsStepByWholeUnits) {
    m.zetinvoer("2/3");
    ASSERT_TRUE(m.stap(true, 1));
    EXPECT_EQ(m.tekst(), getaltekst(-1, 5.0L / 3.0L));
    EXPECT_TRUE(m.isgetal());

    m.increment = 0.5L;
    m.zetinvoer("1");
    EXPECT_EQ(m.stap(true, 0), 3u);
    EXPECT_EQ(m.tekst(), "1.5");
}

// With kans set the steps shrink near 0 and 1 (0.9 up gives 0.91, 0.99 up gives 0.991), and a step
// that would reach 0.995 or beyond upward, or go below 0.001 downward, is refused with the text
// left as it was.
TEST_F(NumberModelTest, ProbabilitiesSlowDownAndStopShortOfTheEnds) {
    struct Case {
        const char* tekst;
        bool omhoog;
        std::optional<extended> wordt;
    };
    const Case cases[] = {
        {"0.8", true, 0.9L},      {"0.9", true, 0.91L},  {"0.99", true, 0.991L},
        {"0.994", true, 0.995L},  {"0.995", true, {}},   {"1", true, {}},
        {"0.2", false, 0.1L},     {"0.1", false, 0.09L}, {"0.01", false, 0.009L},
        {"0.002", false, 0.001L}, {"0.0015", false, {}}, {"0", false, {}},
    };
    m.kans = true;
    for (const auto& c : cases) {
        m.zetinvoer(c.tekst);
        auto caret = m.stap(c.omhoog, 0);
        EXPECT_EQ(caret.has_value(), c.wordt.has_value()) << c.tekst;
        if (c.wordt) {
            EXPECT_EQ(m.value(), *c.wordt) << c.tekst;
            EXPECT_EQ(m.tekst(), getaltekst(-1, *c.wordt)) << c.tekst;
        } else {
            EXPECT_EQ(m.tekst(), c.tekst);
        }
    }
}

// Incorrect text never steps and stays as typed; a caret in front of 6000 leading zeros would step
// a digit worth far more than extended can hold, so stap refuses instead of producing infinity.
TEST_F(NumberModelTest, NothingStepsWhileTheTextIsNotANumber) {
    for (const char* tekst : {"2E10", "1/0", "abc"}) {
        m.zetinvoer(tekst);
        EXPECT_EQ(m.stap(true, 1), std::nullopt) << tekst;
        EXPECT_EQ(m.tekst(), tekst);
    }
    // A caret far past the digits of a huge step must not produce infinity.
    m.zetinvoer(std::string(6000, '0') + "1.5");
    ASSERT_TRUE(m.correct());
    EXPECT_EQ(m.stap(true, 0), std::nullopt);
}

// filterteken returns the character to insert or nullopt to drop it: 'P' becomes 'p', ',' and '.'
// become the current separator, letters, 'E', '*', space and '\r' are dropped, and with the editor
// disabled only '\x03' passes.
TEST_F(NumberModelTest, TypedCharacters) {
    struct Case {
        char typed;
        bool editorEnabled;
        std::optional<char> taken;
    };
    const Case cases[] = {
        {'7', true, '7'},   {'+', true, '+'},        {'-', true, '-'}, {'/', true, '/'},
        {'p', true, 'p'},   {'P', true, 'p'},        {',', true, '.'}, {'.', true, '.'},
        {'\b', true, '\b'}, {'\x16', true, '\x16'},  {'\r', true, {}}, {'a', true, {}},
        {'E', true, {}},    {'*', true, {}},         {' ', true, {}},  {'7', false, {}},
        {'\b', false, {}},  {'\x03', false, '\x03'},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NumberModel::filterteken(c.typed, c.editorEnabled), c.taken)
            << int(c.typed) << " " << c.editorEnabled;
    // With ',' set, a typed '.' is turned into ','.
    zetDecimaalteken(',');
    EXPECT_EQ(NumberModel::filterteken('.', true), ',');
}

} // namespace
} // namespace lumetra
