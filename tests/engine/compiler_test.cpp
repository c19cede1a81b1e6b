/*
 * Checks what CompileFormula produces for given texts: the exact code bytes, slot contents,
 * parameter lists, and the messages for refused formulas. codeBytes shows code as space-separated
 * byte values followed by an appended 0 that is not part of the code. Every test goes through
 * compileX, which supplies x and y as variable names unless the options already name them. Tests
 * that touch program-wide state keep the change short: the general-power mode is held by a
 * Tijdelijk only around one compile, and a registered user function is removed right after
 * compiling, before any assertion can stop the test.
 */
#include <gtest/gtest.h>

#include "engine/programmastaat.h"
#include "engine_test_util.h"

using namespace lumetra;
using lumetra::test::codeBytes;

namespace {

// Only empty names are filled in, so a test that names its variables t and u keeps them. The
// options are taken by value, so the caller's copy is never altered.
CompileResult compileX(const std::string& text, CompileOptions o = {}) {
    if (o.xName.empty()) o.xName = "x";
    if (o.yName.empty()) o.yName = "y";
    return CompileFormula(text, o);
}

TEST(Compiler, CodeAndSlotsOfAPolynomial) {
    CompileResult r = compileX("2x^2-3");
    ASSERT_TRUE(r.ok);
    // Slots are read from index 1, as evalAt also stores parameter i in slots[i + 1]. For this
    // formula slotCount is 4 and the code holds no parameter slot.
    EXPECT_EQ(codeBytes(r.compiled), "1 100 2 3 183 130 4 128 0");
    ASSERT_EQ(r.compiled.slotCount(), 4);
    EXPECT_EQ(r.compiled.slots[1], 2);
    EXPECT_EQ(r.compiled.slots[2], 1);
    EXPECT_EQ(r.compiled.slots[3], 2);
    EXPECT_EQ(r.compiled.slots[4], 3);
    EXPECT_TRUE(r.parameters.empty());
}

TEST(Compiler, ParametersAreNumberedAlphabetically) {
    // Both texts contain the same parameters in a different order and case. The expected list
    // shows that names are sorted rather than taken in order of appearance, and that A is counted
    // as a.
    for (const char* text : {"a x^2 + b x + c", "c + b x + A x^2"}) {
        CompileResult r = compileX(text);
        ASSERT_TRUE(r.ok) << text;
        EXPECT_EQ(r.parameters, (std::vector<std::string>{"a", "b", "c"})) << text;
        // The slot that multiplies x^2 is the first one, whatever the order in the text.
        EXPECT_NE(codeBytes(r.compiled).find("1 100 "), std::string::npos) << text;
    }
    // e and pi, in either case, compile as constants, so no parameter is listed.
    CompileResult e = compileX("e^x + pi + PI");
    ASSERT_TRUE(e.ok);
    EXPECT_TRUE(e.parameters.empty());
}

// The folded value of a constant formula: its code is a single slot push.
struct FoldCase {
    const char* text;
    std::int64_t num, den; // the exact fraction the slot holds (num/den)
};

class Folding : public ::testing::TestWithParam<FoldCase> {};

// A constant formula folds to code that is a single byte 1 before the appended 0. The slot must
// equal num/den worked out in extended, so 11/4 must give exactly 2.75.
TEST_P(Folding, ToOneConstant) {
    CompileResult r = compileX(GetParam().text);
    ASSERT_TRUE(r.ok) << GetParam().text;
    ASSERT_EQ(codeBytes(r.compiled), "1 0") << GetParam().text;
    EXPECT_EQ(r.compiled.slots[1],
              static_cast<extended>(GetParam().num) / static_cast<extended>(GetParam().den))
        << GetParam().text;
}

// Worked example: 2 _breuk(3;4) is the mixed number 2 + 3/4 = 11/4, and its negation is -11/4,
// while 2(3) and 2 3 multiply to 6. In the last group, 65536*65536 = 4294967296 needs more than 32
// bits, 100000*100000 passes 32 bits before the division brings it back to 100000, and 2147483646
// + 2147483646 = 4294967292. Each must still come out as the right real value.
INSTANTIATE_TEST_SUITE_P(
    Constants, Folding,
    ::testing::Values(
        // Mixed numbers only for a whole number followed by the editor's fraction.
        FoldCase{"2 _breuk(3;4)", 11, 4}, FoldCase{"-2 _breuk(3;4)", -11, 4},
        FoldCase{"2(3)", 6, 1}, FoldCase{"2 3", 6, 1}, FoldCase{"2*3", 6, 1},
        FoldCase{"2((1)/(2))", 1, 1}, FoldCase{"2 _breuk(1;2)+1", 7, 2},
        FoldCase{"1/3 + 1/6", 1, 2}, FoldCase{"-(3)", -3, 1},
        // Exact fractions that leave 32 bits become real constants, never wrong ones.
        FoldCase{"65536*65536", 4294967296LL, 1}, FoldCase{"100000*100000/100000", 100000, 1},
        FoldCase{"2147483646+2147483646", 4294967292LL, 1}));

// 1/3 + 1/6 is folded as a fraction to exactly 1/2 before x is added, so slot 1 compares equal to
// 0.5 with no rounding error from thirds or sixths.
TEST(Compiler, FractionsStayExact) {
    CompileResult r = compileX("1/3 + 1/6 + x");
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.compiled.slots[1], 0.5L);
}

struct CodeCase {
    const char* text;
    const char* code;
    // When true, programmastaat().generalPowerMode is switched on for this case's compile only.
    bool generalPower = false;
};

class Codes : public ::testing::TestWithParam<CodeCase> {};

TEST_P(Codes, Emitted) {
    // The lambda ends the Tijdelijk's scope as soon as the compile returns, so the assertions
    // below run with the mode as it was.
    CompileResult r = [this] {
        Tijdelijk algemeen(programmastaat().generalPowerMode, GetParam().generalPower);
        return compileX(GetParam().text);
    }();
    ASSERT_TRUE(r.ok) << GetParam().text << ": " << r.message;
    EXPECT_EQ(codeBytes(r.compiled), GetParam().code) << GetParam().text;
}

// x^-1 emits the same bytes as x^(1/3); only the slot values differ. x^x emits different code
// depending on the general-power mode.
INSTANTIATE_TEST_SUITE_P(
    Forms, Codes,
    ::testing::Values(CodeCase{"x^(1/3)", "100 1 2 183 0"}, // slot 1 = 3 (denominator), slot 2 = 1
                      CodeCase{"x^a", "100 1 132 0"}, CodeCase{"x^x", "100 149 100 130 148 0"},
                      CodeCase{"x^x", "100 100 184 0", true},
                      CodeCase{"^2log(x)", "100 149 1 149 131 0"},
                      CodeCase{"x^-1", "100 1 2 183 0"},
                      CodeCase{"if(x<0;1;2)", "100 1 165 170 4 2 171 2 3 0"},
                      CodeCase{"grad(x^2;1;0.001)", "1 2 181 178 5 100 3 4 183 178 0"},
                      CodeCase{"area(x;0;1;0.1)", "1 2 3 181 181 179 2 100 179 0"},
                      CodeCase{"min(x;1;2)", "100 1 2 181 181 133 0"}));

// With allowEquation, y alone on either side gives the same code as the bare other side. y on both
// sides, on neither side, or inside a term gives the message in vertical. Without allowEquation,
// an equation fails with an empty message, and so does a plain expression once requireEquation is
// set.
TEST(Compiler, Equations) {
    CompileOptions o;
    o.allowEquation = true;
    CompileResult a = compileX("y = x^2", o), b = compileX("x^2 = y", o), c = compileX("x^2", o);
    ASSERT_TRUE(a.ok && b.ok && c.ok);
    EXPECT_EQ(codeBytes(a.compiled), codeBytes(c.compiled));
    EXPECT_EQ(codeBytes(b.compiled), codeBytes(c.compiled));

    // The literal is split so that each \xf3 escape ends where it should. Otherwise the next
    // letter f would be read as another hex digit of the escape.
    const std::string vertical = "de verticale variabele moet \xf3"
                                 "f links \xf3"
                                 "f rechts van =-teken";
    CompileResult both = compileX("y = y + 1", o);
    EXPECT_FALSE(both.ok);
    EXPECT_EQ(both.message, vertical);
    CompileResult neither = compileX("x = 2", o);
    EXPECT_FALSE(neither.ok);
    EXPECT_EQ(neither.message, vertical);
    CompileResult inside = compileX("2y");
    EXPECT_FALSE(inside.ok);
    EXPECT_EQ(inside.message, vertical);

    CompileResult notAllowed = compileX("y = 2");
    EXPECT_FALSE(notAllowed.ok);
    EXPECT_EQ(notAllowed.message, "");
    o.requireEquation = true;
    CompileResult required = compileX("2x", o);
    EXPECT_FALSE(required.ok);
    EXPECT_EQ(required.message, "");
}

// With allowParameters false, a is refused and nothing is added to parameters. pi is a constant,
// so 2 pi x still compiles.
TEST(Compiler, ParametersNotAllowed) {
    CompileOptions o;
    o.allowParameters = false;
    CompileResult r = compileX("a x", o);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, "parameters niet toegestaan");
    EXPECT_TRUE(r.parameters.empty());
    EXPECT_TRUE(compileX("2 pi x", o).ok);
}

TEST(Compiler, LimitsOfTheCodeFormatAreRefused) {
    // 32 constants need 32 slots; 31 still fit.
    std::string fits = "x", over = "x";
    // Each term i % 9 + 1 followed by x adds one constant. With the leading x, 31 such terms
    // compile and 32 give "formule te lang".
    for (int i = 0; i < 31; ++i)
        fits += "+" + std::to_string(i % 9 + 1) + "x";
    for (int i = 0; i < 32; ++i)
        over += "+" + std::to_string(i % 9 + 1) + "x";
    EXPECT_TRUE(compileX(fits).ok);
    CompileResult r = compileX(over);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, "formule te lang");

    std::string params = "x";
    // The names qa to qw (23) and za to zi (9) make 32 parameters, which runs into the same limit
    // as 32 constants.
    for (char c = 'a'; c <= 'w'; ++c)
        params += std::string("+q") + c;
    for (char c = 'a'; c <= 'i'; ++c)
        params += std::string("+z") + c;
    CompileResult p = compileX(params);
    EXPECT_FALSE(p.ok);
    EXPECT_EQ(p.message, "formule te lang");

    // An if whose branch is longer than a jump operand can span.
    std::string branch(200, 'x');
    CompileResult j = compileX("if(x<0;" + branch + ";1)");
    EXPECT_FALSE(j.ok);
    EXPECT_EQ(j.message, "formule te lang");

    // A run of 250 x letters compiles and 251 does not, so text length alone can also reach the
    // limit.
    EXPECT_FALSE(compileX(std::string(251, 'x')).ok);
    EXPECT_TRUE(compileX(std::string(250, 'x')).ok);
}

// Setting lower and upper puts extra bytes ahead of the formula's own code, so the domain check
// travels with the compiled code.
TEST(Compiler, DomainIsPartOfTheCode) {
    CompileOptions o;
    o.lower = 0;
    o.upper = 1;
    CompileResult r = compileX("x", o);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(codeBytes(r.compiled), "1 2 159 100 130 0");
}

// Compiling with t, u, v and w as variable names, once on a valid text and once on t+, which
// fails, must leave the table's size unchanged and its domain name back at Domein.
TEST(Compiler, NameTableIsLeftAsFound) {
    TNameTable& t = naamtabel();
    std::size_t before = t.size();
    CompileOptions o;
    o.xName = "t";
    o.yName = "u";
    o.secondName = "v";
    o.thirdName = "w";
    compileX("t+u", o);
    compileX("t+", o);
    EXPECT_EQ(t.size(), before);
    EXPECT_EQ(t.GetDomein(), "Domein");
}

TEST(Compiler, SameUserFunctionSharesOneSlot) {
    // static, so callbackData still points at a live Compiled when the callback runs during
    // compilation or evaluation.
    static Compiled square;
    square.setCode("\x64\x64\x82"); // x x *
    square.slots = {0};
    TFunDesc d;
    d.name = "sq";
    d.code = CODE_GEBRUIKERSFUNCTIE;
    d.arity = 1;
    // The callback evaluates the Compiled that data points to at x, writes its value, and returns
    // whether it was defined.
    d.callback = [](const void* data, extended x, extended& out) {
        Evaluation e = Evaluate(*static_cast<const Compiled*>(data), x);
        out = e.value;
        return e.defined;
    };
    d.callbackData = &square;
    naamtabel().Invoegen(d);
    CompileResult r = compileX("[sq](x)+[sq](2)+[sq]");
    // Removed before any ASSERT so that a failure cannot leave sq in the program-wide table for
    // later tests.
    naamtabel().VerwijderFunctie("sq");
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_EQ(r.references.size(), 3u);
    int calls = 0;
    // All three uses must be call bytes equal to 32 plus slotCount, including the bare [sq], so
    // they share the last slot. References still lists each use separately.
    for (char c : r.compiled.code())
        calls += static_cast<unsigned char>(c) == 32 + r.compiled.slotCount();
    EXPECT_EQ(calls, 3);
}

} // namespace
