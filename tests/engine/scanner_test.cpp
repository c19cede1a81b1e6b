/*
 * Feeds formula texts to the scanner and checks the token stream, token positions and the
 * rewriting of absolute-value bars. The name table may hold x as the horizontal variable, and that
 * changes how letters next to it are split. The tokens helper calls NextToken until TK_EINDE and
 * prints each token as kind and text, so each case reads as a line of such pairs. Single-character
 * tokens show their own character code as kind, such as 40 for "(" and 61 for "=".
 */
#include <gtest/gtest.h>

#include <sstream>

#include "engine/scanner.h"

using namespace lumetra;

namespace {

// Every token as kind:text, with the number's value for numbers and the
// comparison code for comparisons.
std::string tokens(std::string text, const TNameTable& table, bool commaIsDecimal = true) {
    TScanner s(text, table);
    s.commaIsDecimal = commaIsDecimal;
    std::ostringstream out;
    // At most 50 tokens are read, so a scanner that never reaches the end cannot hang the test.
    for (int i = 0; i < 50; ++i) {
        TToken t = s.NextToken();
        if (t.kind == TK_EINDE) break;
        if (i) out << ' ';
        out << int(t.kind) << ':' << t.text;
        // Numbers print as double with the default stream precision, so the 23-digit number shows
        // as 1.23457e+22.
        if (t.kind == TK_GETAL) out << '=' << static_cast<double>(t.value);
        // Comparisons also print their code: =< and <= share 172, => and >= share 173, <> gives
        // 174, and a lone = is the plain character token 61.
        if (t.kind == TK_VERGELIJKING) out << '@' << int(t.code);
    }
    return out.str();
}

struct ScanCase {
    const char* text;
    const char* expected;
    bool withX; // the horizontal variable x is in the table
};

class Scanning : public ::testing::TestWithParam<ScanCase> {};

TEST_P(Scanning, Tokens) {
    TNameTable table;
    if (GetParam().withX) table.Toevoegendomein("x", 100);
    EXPECT_EQ(tokens(GetParam().text, table), GetParam().expected) << GetParam().text;
}

// With x in the table, 2x and ax split so that x stands alone with kind 3; without x, ax is one
// name. 1e5 is three tokens, not exponent notation. "3." is the number 3, a dot followed by a
// digit starts a number, and any other dot is token 42.
INSTANTIATE_TEST_SUITE_P(
    Formulas, Scanning,
    ::testing::Values(
        ScanCase{"2x", "5:2=2 3:x", true}, ScanCase{"x2", "3:x 5:2=2", true},
        ScanCase{"2x", "5:2=2 2:x", false}, ScanCase{"0,25", "5:0,25=0.25", false},
        ScanCase{"0.25", "5:0.25=0.25", false}, ScanCase{"a.b", "2:a 42:. 2:b", false},
        ScanCase{"a .5", "2:a 5:.5=0.5", false}, ScanCase{".x", "42:. 2:x", false},
        ScanCase{"3.", "5:3.=3", false}, ScanCase{"3 . x", "5:3=3 42:. 2:x", false},
        ScanCase{"1e5", "5:1=1 2:e 5:5=5", false},
        ScanCase{"=< <= => >= = <> < >",
                 "8:=<@172 8:<=@172 8:=>@173 8:>=@173 61:= 8:<>@174 8:<@165 8:>@164", false},
        ScanCase{"and Or NOT andy", "7:and 7:Or 7:NOT 2:andy", false},
        ScanCase{"a\tb", "2:a 9:\t 2:b", false}, ScanCase{"a1", "2:a 5:1=1", false},
        ScanCase{"xsin(x)", "2:x 3:sin 40:( 2:x 41:)", false}, ScanCase{"ax", "2:a 3:x", true},
        ScanCase{"ax", "2:ax", false}, ScanCase{"f'", "2:f'", false}, ScanCase{"_q", "2:_q", false},
        ScanCase{"[f]", "91:[ 2:f 93:]", false}, ScanCase{"2\x1e", "5:2=2 3:\x1e", false},
        ScanCase{"12345678901234567890123", "5:12345678901234567890123=1.23457e+22", false}));

TEST(Scanner, CommaOutsideNumbersWhenSwitchedOff) {
    TNameTable table;
    // With the switch off, the comma is token 44 between two numbers, and the dot is still the
    // decimal sign.
    EXPECT_EQ(tokens("1,5", table, false), "5:1=1 44:, 5:5=5");
    EXPECT_EQ(tokens("1.5", table, false), "5:1.5=1.5");
}

TEST(Scanner, DecimalsReadExactly) {
    TNameTable table;
    std::string text = "0.1 2.675 123.456";
    TScanner s(text, table);
    // These comparisons are exact: each decimal must match the compiler's long double literal. A
    // value built digit by digit with repeated rounding could miss by one unit in the last place.
    EXPECT_EQ(s.NextToken().value, 0.1L);
    EXPECT_EQ(s.NextToken().value, 2.675L);
    EXPECT_EQ(s.NextToken().value, 123.456L);
}

TEST(Scanner, PositionsAndBlanks) {
    TNameTable table;
    std::string text = "a  + b";
    TScanner s(text, table);
    TToken a = s.NextToken(), plus = s.NextToken(), b = s.NextToken();
    EXPECT_FALSE(a.spaceBefore);
    EXPECT_TRUE(plus.spaceBefore);
    // Positions count from 0: in "a  + b" the plus is at index 3 and b at index 5, and the blanks
    // set spaceBefore on the plus.
    EXPECT_EQ(plus.position, 3);
    EXPECT_EQ(b.position, 5);
}

struct BarCase {
    const char* text;
    const char* rewritten;
    bool ok;
};

class Bars : public ::testing::TestWithParam<BarCase> {};

TEST_P(Bars, RewritesPairs) {
    TNameTable table;
    table.Toevoegendomein("x", 100);
    table.Toevoegendomein("y", 101);
    std::string text = GetParam().text;
    TScanner s(text, table);
    TToken t;
    bool ok = true;
    // Resolve every bar that stands where an operand is expected, as the parser does.
    for (t = s.NextToken(); t.kind != TK_EINDE; t = s.NextToken())
        if (t.kind == '|') ok = s.ResolveBars(t) && ok;
    EXPECT_EQ(ok, GetParam().ok);
    // ResolveBars rewrites text itself: each matched pair becomes braces, and an unmatched bar
    // leaves the text as it was.
    EXPECT_EQ(text, GetParam().rewritten);
}

// In "||x|-1|" the first and last bars form the outer pair and the middle two form the inner one.
INSTANTIATE_TEST_SUITE_P(Absolute, Bars,
                         ::testing::Values(BarCase{"|x|+|y|", "{x}+{y}", true},
                                           BarCase{"|x|-|y|", "{x}-{y}", true},
                                           BarCase{"||x|-1|", "{{x}-1}", true},
                                           BarCase{"sin(|x|)", "sin({x})", true},
                                           BarCase{"|x", "|x", false}));

} // namespace
