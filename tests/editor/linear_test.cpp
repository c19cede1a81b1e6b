/*
 * Builds editor formula trees, turns each into linear text with lineairetekst, checks that text
 * where a case gives one, then compiles it with CompileFormula (variable "x") and evaluates it at
 * the case's x against the expected value. The parameterised suite covers log bases written after
 * "log" or in front of it, fractions read as mixed numbers or as products, roots, absolute value,
 * powers and indexes. The plain tests cover a log base without the word log, trees that give no
 * text at all, ruwetekst appending to a string, and istabel.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/compiler.h"
#include "engine/evaluator.h"
#include "tree_builders.h"

using namespace lumetra;
using namespace lumetra::test;

namespace {

// One case: the name doubles as the gtest suffix, boom builds a fresh tree for every run, tekst is
// the expected linear text, and the compiled formula must give waarde at x.
struct LinearCase {
    const char* naam;
    std::function<Knoop()> boom;
    const char* tekst; // the exact linear text, or nullptr when only the value matters
    extended x, waarde;
};

// Prints only the name, so gtest failure output does not try to print the std::function member.
std::ostream& operator<<(std::ostream& os, const LinearCase& c) {
    return os << c.naam;
}

class Linear : public ::testing::TestWithParam<LinearCase> {};

// Compiling runs even when tekst is nullptr, so those cases still prove that the engine accepts
// the text and evaluates it to the value.
TEST_P(Linear, TextAndValue) {
    const LinearCase& c = GetParam();
    Knoop root = c.boom();
    const std::string tekst = lineairetekst(root.get());
    if (c.tekst) {
        EXPECT_EQ(tekst, c.tekst);
    }
    CompileOptions o;
    o.xName = "x";
    CompileResult r = CompileFormula(tekst, o);
    // ASSERT ends the test on a compile failure, because Evaluate would otherwise run on an
    // unusable result.
    ASSERT_TRUE(r.ok) << tekst << ": " << r.message;
    Evaluation e = Evaluate(r.compiled, c.x);
    ASSERT_TRUE(e.defined) << tekst;
    // Compared as double with an absolute tolerance of 1e-14; e.g. MixedNumber gives 2 + 3/4 =
    // 2.75 and LogAfterANumber gives 3 * log2(8) = 9 at x = 8.
    EXPECT_NEAR(static_cast<double>(e.value), static_cast<double>(c.waarde), 1e-14) << tekst;
}

// The last lambda names each instance after its case, e.g. Trees/Linear.TextAndValue/LogAtStart.
INSTANTIATE_TEST_SUITE_P(
    Trees, Linear,
    ::testing::Values(
        // log with a subscript base, even as the very first word.
        LinearCase{"LogAtStart", [] { return lijst(tv("log"), knoop(LOGN, tv("2")), tv("(x)")); },
                   "_NLOG  (2;  x)", 8, 3},
        LinearCase{"LogAfterANumber",
                   [] { return lijst(tv("3log"), knoop(LOGN, tv("2")), tv("(x)")); },
                   "3_NLOG  (2;  x)", 8, 9},
        LinearCase{"LogInCapitals",
                   [] { return lijst(tv("1+LOG"), knoop(LOGN, lijst(tv("10"))), tv("(x)")); },
                   nullptr, 100, 3},
        LinearCase{"LogInArabicLetters",
                   [] { return lijst(tv("\xE1\xE6\xCE"), knoop(LOGN, tv("2")), tv("(x)")); },
                   "_NLOG  (2;  x)", 8, 3},
        LinearCase{"LeftSuperscriptBase", [] { return lijst(knoop(NLOG, tv("2")), tv("log(x)")); },
                   "_NLOG(2;     x)", 8, 3},
        LinearCase{"LeftSuperscriptBaseAfterATerm",
                   [] { return lijst(tv("1+"), knoop(NLOG, tv("3")), tv("LOG (x)")); }, nullptr, 27,
                   4},
        // A fraction at the start or after a digit uses the engine's fraction
        // function, which reads a number before it as a mixed number.
        LinearCase{"FractionAtStart",
                   [] { return lijst(knoop(BREUK, tv("1"), tv("x")), tv("+1")); },
                   "_breuk(1 ; x)  +1", 2, 1.5L},
        LinearCase{"MixedNumber", [] { return lijst(tv("2"), knoop(BREUK, tv("3"), tv("4"))); },
                   "2  _breuk(3 ; 4)", 0, 2.75L},
        // After a letter or a bracket it multiplies.
        LinearCase{"FractionAfterALetter",
                   [] { return lijst(tv("x"), knoop(BREUK, tv("1"), tv("2"))); },
                   "x  ((1 ) / ( 2))", 3, 1.5L},
        LinearCase{"FractionAfterABracket",
                   [] { return lijst(knoop(HAAKJES, tv("x+1")), knoop(BREUK, tv("1"), tv("2"))); },
                   "(x+1)  ((1 ) / ( 2))", 3, 2},
        LinearCase{"FractionOfLists",
                   [] { return lijst(knoop(BREUK, lijst(tv("x+1")), lijst(tv("x-1")))); }, nullptr,
                   3, 2},
        LinearCase{"SquareRoot", [] { return lijst(knoop(WORTEL, tv("x"))); }, "_Wortel(x)", 9, 3},
        LinearCase{"NthRoot", [] { return lijst(knoop(NWORTEL, lijst(tv("3")), lijst(tv("x")))); },
                   "( x )^(1/( 3 ))", 8, 2},
        LinearCase{"AbsoluteValue", [] { return lijst(knoop(ABSOLUUT, tv("x"))); }, "_Abs(x)", -3,
                   3},
        LinearCase{"Power", [] { return lijst(tv("x"), knoop(MACHT, tv("2"))); }, "x ^(2)", 3, 9},
        LinearCase{"NestedPowers",
                   [] {
                       // 2^(x^2) at x = 2 is 2^4 = 16, so the inner power binds to x alone, not to
                       // 2^x (which would give 16 too only by chance; at x = 3 it would differ).
                       return lijst(tv("2"),
                                    knoop(MACHT, lijst(tv("x"), knoop(MACHT, lijst(tv("2"))))));
                   },
                   nullptr, 2, 16},
        LinearCase{"PowerOfAFraction",
                   [] {
                       // (1/x)^2 at x = 4 is 1/16 = 0.0625; the HAAKJES node makes the power apply
                       // to the whole fraction.
                       return lijst(knoop(HAAKJES, lijst(knoop(BREUK, tv("1"), tv("x")))),
                                    knoop(MACHT, tv("2")));
                   },
                   nullptr, 4, 0.0625L},
        // An index is shown, never computed.
        LinearCase{"IndexAddsNothing",
                   [] { return lijst(tv("x"), knoop(INDEKS, tv("1")), tv("+1")); }, "x  +1", 2, 3}),
    [](const auto& info) { return std::string(info.param.naam); });

// The same LOGN node after "log" gives "_NLOG  (2;  x)" in LogAtStart; after "a" it is written
// with _n instead.
TEST(LinearText, LogWithoutTheWordLogKeepsItsBase) {
    // The base mark loses its separator but nothing turns into a logarithm.
    Knoop root = lijst(tv("a"), knoop(LOGN, tv("2")), tv("(x)"));
    EXPECT_EQ(lineairetekst(root.get()), "a  _n(2;  x)");
}

// Each form gives "": a bare table, a list starting with a table, blank text and nullptr; an
// NWORTEL or BREUK missing its second child adds nothing, leaving only the "x" before it.
TEST(LinearText, TablesAndMalformedNodesHaveNoText) {
    EXPECT_EQ(lineairetekst(knoop(TABELTYPE, kolom("1", "2")).get()), "");
    EXPECT_EQ(lineairetekst(lijst(knoop(TABELTYPE, kolom("1", "2"))).get()), "");
    EXPECT_EQ(lineairetekst(lijst(tv("  ")).get()), "");
    EXPECT_EQ(lineairetekst(nullptr), "");
    EXPECT_EQ(lineairetekst(lijst(tv("x"), knoop(NWORTEL, lijst(tv("3")))).get()), "x");
    EXPECT_EQ(lineairetekst(lijst(tv("x"), knoop(BREUK, tv("3"))).get()), "x");
}

// ruwetekst appends to what s already holds; for the tree that gives "x  ((1 ) / ( 2))" in
// FractionAfterALetter it also keeps the leading space and the two trailing spaces.
TEST(LinearText, RawTextAppendsAndKeepsSpaces) {
    std::string s = "y=";
    ruwetekst(lijst(tv("x"), knoop(BREUK, tv("1"), tv("2"))).get(), s);
    EXPECT_EQ(s, "y= x  ((1 ) / ( 2))  ");
}

// istabel holds for a table node and for a list whose first child is a table; a name before the
// table, a list without one, and nullptr all give false.
TEST(LinearText, Istabel) {
    EXPECT_TRUE(istabel(knoop(TABELTYPE).get()));
    EXPECT_TRUE(istabel(lijst(knoop(TABELTYPE), tv("x")).get()));
    EXPECT_FALSE(istabel(lijst(tv("f"), knoop(TABELTYPE)).get()));
    EXPECT_FALSE(istabel(lijst(tv("x")).get()));
    EXPECT_FALSE(istabel(nullptr));
}

} // namespace
