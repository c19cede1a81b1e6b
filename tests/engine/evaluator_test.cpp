/*
 * Checks the values compiled formulas take at a point, through both Evaluate and
 * EvaluateInterpreted, with an undefined result reported as defined false and value NIETGEZET.
 * Most cases run through evalAt, which compiles with x and y, stores each named parameter in its
 * slot and leaves the others at 1. Further tests cover domain bounds and integersOnly, second and
 * third variables and sequence tables read from programmastaat, user functions registered in the
 * name table, table code, malformed code, and EvaluateConstantText. Tests that change
 * programmastaat hold a Programmastaatscope for their duration, and the user-function fixture
 * clears its functions in TearDown.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/constanttext.h"
#include "engine/programmastaat.h"
#include "engine_test_util.h"

using namespace lumetra;
using lumetra::test::evalAt;

namespace {

// Equal to NIETGEZET, so a case expecting undefined is recognised by this same marker value.
constexpr extended UNDEF = NIETGEZET;

// Names only x. Unlike compileX and evalAt, no y is supplied.
CompileOptions xOnly() {
    CompileOptions o;
    o.xName = "x";
    return o;
}

struct ValueCase {
    const char* text;
    extended x;
    extended expected; // UNDEF: the value must be undefined
    // 0 means the value must match exactly, since EXPECT_NEAR then allows no difference.
    extended tolerance = 0;
    // Parameters not named here are set to 1 by evalAt.
    std::map<std::string, extended> params = {};
};

class Values : public ::testing::TestWithParam<ValueCase> {};

// Both paths must agree exactly, in definedness and in value, before the value is compared with
// expected within tolerance. An undefined result must also carry NIETGEZET as its value.
TEST_P(Values, AtAPoint) {
    const ValueCase& c = GetParam();
    Evaluation e = evalAt(c.text, c.x, c.params);
    // The translated form and the byte code give the very same answer.
    Evaluation slow = evalAt(c.text, c.x, c.params, {}, true);
    EXPECT_EQ(e.defined, slow.defined) << c.text;
    EXPECT_EQ(e.value, slow.value) << c.text;
    if (c.expected == UNDEF) {
        EXPECT_FALSE(e.defined) << c.text << " at " << static_cast<double>(c.x) << " gave "
                                << static_cast<double>(e.value);
        EXPECT_EQ(e.value, NIETGEZET);
    } else {
        ASSERT_TRUE(e.defined) << c.text << " at " << static_cast<double>(c.x);
        EXPECT_NEAR(static_cast<double>(e.value), static_cast<double>(c.expected),
                    static_cast<double>(c.tolerance))
            << c.text << " at " << static_cast<double>(c.x);
    }
}

const extended PI = PI_EXT;

// 1/x is defined at 1e-10 with value 1e10 but not at 1e-11, where the value would be 1e11. Yet
// exp(x)/exp(x-1) at 100 still gives e, although exp(100) is far above 1e10.
INSTANTIATE_TEST_SUITE_P(
    Poles, Values,
    ::testing::Values(ValueCase{"1/x", 0, UNDEF}, ValueCase{"1/x", 1e-11L, UNDEF},
                      ValueCase{"1/x", 1e-10L, 1e10L}, ValueCase{"tan x", PI / 2, UNDEF},
                      ValueCase{"cot x", 0, UNDEF}, ValueCase{"cosec x", 0, UNDEF},
                      ValueCase{"coth x", 0, UNDEF}, ValueCase{"x^-2", 0, UNDEF},
                      ValueCase{"exp(x)", 12000, UNDEF},
                      ValueCase{"exp(x)/exp(x-1)", 100, E_EXT, 1e-12L},
                      ValueCase{"_breuk(1;x)", 0, UNDEF}));

// ln(x)^a with a = 0 stays undefined at -1, because the zero exponent does not rescue an undefined
// base. _nlog takes the base first, and bases 1, 0 and -2 are refused.
INSTANTIATE_TEST_SUITE_P(
    Logarithms, Values,
    ::testing::Values(ValueCase{"ln(x)", -1, UNDEF}, ValueCase{"ln(x)", 0, UNDEF},
                      ValueCase{"ln(x)^a", -1, UNDEF, 0, {{"a", 0}}}, ValueCase{"log(x)", 1000, 3},
                      ValueCase{"int(log(x))", 1000, 3}, ValueCase{"^2log(x)", 8, 3, 1e-15L},
                      ValueCase{"_nlog(2;x)", 8, 3, 1e-15L}, ValueCase{"_nlog(1;x)", 8, UNDEF},
                      ValueCase{"_nlog(0;x)", 8, UNDEF}, ValueCase{"_nlog(-2;x)", 8, UNDEF},
                      ValueCase{"_nlog(2;x)", 0, UNDEF}));

// Negative bases work with odd denominators, whether the exponent is the literal 1/3 or a
// parameter holding 1/3 in extended, so (-8)^(2/3) = 4. A denominator of 2 or an exponent of pi
// gives undefined. 0^a with a = 0 is undefined, while the literal x^0 at 0 gives 1. -x^2 at 3 is
// -9, so the power binds before the minus.
INSTANTIATE_TEST_SUITE_P(
    Powers, Values,
    ::testing::Values(
        ValueCase{"(-8)^(1/3)", 0, -2, 1e-15L}, ValueCase{"x^(1/3)", -8, -2, 1e-15L},
        ValueCase{"x^a", -8, -2, 1e-15L, {{"a", 1.0L / 3}}}, ValueCase{"x^(2/3)", -8, 4, 1e-15L},
        ValueCase{"x^a", -8, 4, 1e-15L, {{"a", 2.0L / 3}}}, ValueCase{"x^(1/2)", -8, UNDEF},
        ValueCase{"x^a", -8, UNDEF, 0, {{"a", 0.5L}}}, ValueCase{"x^a", 0, UNDEF, 0, {{"a", 0}}},
        ValueCase{"x^0", 0, 1}, ValueCase{"x^a", 0, 0, 0, {{"a", 2}}},
        ValueCase{"x^a", 2, 0.125L, 0, {{"a", -3}}}, ValueCase{"x^a", -2, UNDEF, 0, {{"a", PI}}},
        ValueCase{"x^-1", 0, UNDEF}, ValueCase{"x^x", -1, UNDEF}, ValueCase{"x^x", 2, 4, 1e-15L},
        ValueCase{"-x^2", 3, -9}, ValueCase{"(-x)^2", 3, 9}, ValueCase{"2^-1", 0, 0.5L},
        ValueCase{"_nwortel(3;x)", -27, -3, 1e-15L}, ValueCase{"_nwortel(0;x)", 2, UNDEF},
        ValueCase{"sqrt(x)", -1, UNDEF}, ValueCase{"\xfb x", 4, 2}, ValueCase{"sqr(x)", -3, 9}));

// int rounds down: -0.5 gives -1 and -2.5 gives -3. {x} and |x| give absolute values. Inside
// argument lists separated by semicolons, 0,5 is one number. fac continues past whole numbers:
// fac(0.5) is sqrt(pi)/2, about 0.8862. min and max take any number of arguments, including one.
INSTANTIATE_TEST_SUITE_P(
    Functions, Values,
    ::testing::Values(
        ValueCase{"int(x)", -0.5L, -1}, ValueCase{"int(x)", -2.5L, -3}, ValueCase{"sgn(x)", 0, 0},
        ValueCase{"sgn(x)", -3, -1}, ValueCase{"arccos(x)", -1, PI, 1e-18L},
        ValueCase{"arccos(x)", 0, PI / 2, 1e-18L}, ValueCase{"arcsin(x)", 1, PI / 2, 1e-18L},
        ValueCase{"arcsin(x)", 1.0001L, UNDEF}, ValueCase{"bgcot(x)", 0, PI / 2, 1e-18L},
        ValueCase{"sinh(x)", 1, 1.1752011936438014569L, 1e-18L}, ValueCase{"abs(x)", -2, 2},
        ValueCase{"{x}", -2, 2}, ValueCase{"|x|-|x-1|", 0, -1}, ValueCase{"min(3; 1; 2)", 0, 1},
        ValueCase{"min(3; 1; 2) + max(1; 5)", 0, 6},
        ValueCase{"bin(5; 2) + min(x; 1)", 0, 10, 1e-8L},
        ValueCase{"min(1; max(2; 3); 0,5)", 0, 0.5L}, ValueCase{"max(x)", 7, 7},
        ValueCase{"bin(5; 2)", 0, 10, 1e-8L}, ValueCase{"fac(0.5)", 0, 0.886226925452758L, 1e-9L},
        ValueCase{"fac(x)", 5, 120, 1e-6L}, ValueCase{"fac(x)", -1, UNDEF},
        ValueCase{"rat(0.5)", 0, 1}, ValueCase{"rat(pi)", 0, 0},
        ValueCase{"rational(pi;0.01;10)", 0, 1}, ValueCase{"bl(0)", 0, 0},
        ValueCase{"bl(0.5)", 0, 0.5L}, ValueCase{"bl(1/3)", 0, 2.0L / 3, 1e-15L},
        ValueCase{"bl(x)", -2.75L, 0.5L, 1e-15L}, ValueCase{"cnorm(0)", 0, 0.5L, 1e-15L},
        ValueCase{"cnorm(1.96)", 0, 0.975002104851780L, 1e-10L},
        ValueCase{"norm(x;0;1)", 0, 0.398942280401432678L, 1e-15L},
        ValueCase{"norm(x;0;0)", 0, UNDEF}, ValueCase{"if(x<0; -x; x)", -3, 3},
        ValueCase{"if(x<0; -x; x)", 4, 4}, ValueCase{"if(x>0 AND x<1; 1; 0)", 0.5L, 1},
        ValueCase{"if(x<0 OR x>1; 1; 0)", 0.5L, 0}, ValueCase{"if(NOT x=2; 1; 0)", 2, 0},
        ValueCase{"if(NOT(x=2); 1; 0)", 3, 1}, ValueCase{"if(x<>2; 1; 0)", 3, 1},
        ValueCase{"if(x<0; ln x; 1)", 2, 1}, ValueCase{"e", 0, E_EXT},
        ValueCase{"\x88^x", 1, E_EXT, 1e-18L}, ValueCase{"2\x1e", 0, 2 * PI}));

// grad(x^2; 1; 0.001) is (1.001^2 - 1)/0.001 = 2.001. area(x; 0; 1; 0.1) is 0.1·(0 + 0.1 + … +
// 0.9) = 0.45; swapped bounds negate it, and a negative strip width counts by its size. From 0 to
// 0.25, the last strip is shortened: 0.1·0 + 0.1·0.1 + 0.05·0.2 = 0.02. area(x; 0; x; 0.5) at 2 is
// 0.5·(0 + 0.5 + 1 + 1.5) = 1.5.
INSTANTIATE_TEST_SUITE_P(
    DifferencesAndAreas, Values,
    ::testing::Values(
        ValueCase{"grad(x^2; 1; 0.001)", 0, 2.001L, 1e-12L}, ValueCase{"grad(x^2; x; 0)", 1, UNDEF},
        ValueCase{"grad(ln x; x; 0.1)", 0, UNDEF},
        ValueCase{"area(x; 0; 1; 0.1)", 0, 0.45L, 1e-15L},
        ValueCase{"area(x; 1; 0; 0.1)", 0, -0.45L, 1e-15L},
        ValueCase{"area(x; 0; 1; -0.1)", 0, 0.45L, 1e-15L},
        ValueCase{"area(x; 0; 0,25; 0.1)", 0, 0.02L, 1e-15L}, ValueCase{"area(x; 0; 0; 0.1)", 0, 0},
        ValueCase{"area(x; 0; 1; 0)", 0, UNDEF}, ValueCase{"area(1/x; -1; 1; 0.5)", 0, UNDEF},
        // Strips that cannot move the point, or too many of them, give no value.
        ValueCase{"area(x; 1000000; 1000001; 1/10^15)", 0, UNDEF},
        ValueCase{"area(x; 0; 10^8; 1)", 0, UNDEF}, ValueCase{"area(x; 0; x; 0.5)", 2, 1.5L},
        ValueCase{"grad(area(x;0;1;0.5);1;1)", 0, 0}));

TEST(Evaluator, TranslatedFormCoversEverydayFormulas) {
    // Each of these everyday formulas must get a non-null program() as well as byte code.
    for (const char* text : {"3x^2-2x+1", "(x^3-2x)/(x^2-1)", "sin(x)^2+cos(x)^2",
                             "exp(-x^2/2)/sqrt(2pi)", "a x^2+b x+a b", "x^(1/3)", "if(x<0;-x;x^2)",
                             "min(x;1;2)+max(x;0)", "bin(5;2)+norm(x;0;1)"}) {
        CompileResult r = CompileFormula(text, xOnly());
        ASSERT_TRUE(r.ok) << text;
        EXPECT_NE(r.compiled.program(), nullptr) << text;
    }
    // What the translated form leaves to the byte code.
    for (const char* text : {"grad(x^2;x;0.1)", "area(x;0;1;0.1)"}) {
        CompileResult r = CompileFormula(text, xOnly());
        ASSERT_TRUE(r.ok) << text;
        EXPECT_EQ(r.compiled.program(), nullptr) << text;
    }
}

TEST(Evaluator, HiddenInfinitiesStayUndefined) {
    // Each intermediate value is infinite or not a number; the byte code stops
    // there, and so must the translated form although the last step would
    // turn it into an ordinary number.
    for (const char* text : {"1/exp(x)", "arctan(exp(x))", "sgn(exp(x)-exp(x))", "if(exp(x)>1;1;0)",
                             "min(exp(x);1)", "exp(-exp(x))", "cnorm(exp(x))", "rat(exp(x))",
                             "_nlog(exp(x);2)", "_breuk(1;exp(x))", "norm(1;exp(x);1)"}) {
        // At 20000, exp(x) is out of range just as exp(12000) was, so both paths must report
        // undefined.
        EXPECT_FALSE(evalAt(text, 20000).defined) << text;
        EXPECT_FALSE(evalAt(text, 20000, {}, {}, true).defined) << text;
    }
}

// The bounds are inclusive: 1 at the upper bound is defined, while 1.5 and -0.1 are not. Bounds
// and integersOnly can also be set directly on a Compiled after compiling, and then 1.5, 3 and NaN
// are refused.
TEST(Evaluator, DomainAndWholeNumbers) {
    CompileOptions o;
    o.lower = 0;
    o.upper = 1;
    EXPECT_FALSE(evalAt("x", 1.5L, {}, o).defined);
    EXPECT_TRUE(evalAt("x", 1, {}, o).defined);
    EXPECT_FALSE(evalAt("x", -0.1L, {}, o).defined);

    CompileResult r = CompileFormula("x^2", xOnly());
    ASSERT_TRUE(r.ok);
    r.compiled.lower = -1;
    r.compiled.upper = 2;
    r.compiled.integersOnly = true;
    EXPECT_FALSE(Evaluate(r.compiled, 1.5L).defined);
    EXPECT_EQ(Evaluate(r.compiled, 2).value, 4);
    EXPECT_FALSE(Evaluate(r.compiled, 3).defined);
    EXPECT_FALSE(Evaluate(r.compiled, std::nanl("")).defined);
}

// The second and third values are read from programmastaat when evaluating, not when compiling: 1
// + 10·2 + 100·3 = 321.
TEST(Evaluator, SecondAndThirdVariables) {
    CompileOptions o;
    o.xName = "x";
    o.secondName = "p";
    o.thirdName = "q";
    CompileResult r = CompileFormula("x+10p+100q", o);
    ASSERT_TRUE(r.ok);
    Programmastaatscope staat;
    programmastaat().secondValue = 2;
    programmastaat().thirdValue = 3;
    EXPECT_EQ(Evaluate(r.compiled, 1).value, 321);
}

// u is registered as a temporary sequence entry only while compiling. The compiled code then reads
// programmastaat().sequenceTables when evaluating. The terms cover 1 to 3, so u(2)+1 = 21, while
// 0, 4 and 1.5 are undefined, and so is 2 once the tables are cleared.
TEST(Evaluator, SequenceTerms) {
    Programmastaatscope staat;
    TNameTable& t = naamtabel();
    TFunDesc d;
    d.name = "u";
    d.code = OP_RIJ;
    d.arity = 1;
    d.needsParen = true;
    d.temporary = true;
    t.Invoegen(d);
    auto s = std::make_unique<tsysteem>();
    s->eerste = 1;
    s->laatste = 3;
    s->termen[1] = 10, s->termen[2] = 20, s->termen[3] = 30;
    programmastaat().sequenceTables.push_back(std::move(s));
    CompileResult r = CompileFormula("u(x)+1", xOnly());
    t.verwijderTijdelijk();
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_EQ(Evaluate(r.compiled, 2).value, 21);
    EXPECT_FALSE(Evaluate(r.compiled, 0).defined);
    EXPECT_FALSE(Evaluate(r.compiled, 4).defined);
    EXPECT_FALSE(Evaluate(r.compiled, 1.5L).defined);
    programmastaat().sequenceTables.clear();
    EXPECT_FALSE(Evaluate(r.compiled, 2).defined);
}

// A small fixture of user functions registered in the program's name table.
class UserFunctions : public ::testing::Test {
  protected:
    // Trampoline for registered functions: data is the Compiled stored in functions_.
    static bool call(const void* data, extended x, extended& out) {
        Evaluation e = Evaluate(*static_cast<const Compiled*>(data), x);
        out = e.value;
        return e.defined;
    }
    // The entry is registered before compiling, so text may call name itself. callbackData points
    // at the functions_ element for name; std::map keeps element addresses when other keys are
    // added. The compiled code is assigned into that same element afterwards.
    void define(const std::string& name, const std::string& text) {
        TFunDesc d;
        d.name = name;
        d.code = CODE_GEBRUIKERSFUNCTIE;
        d.arity = 1;
        d.callback = call;
        d.callbackData = &functions_[name];
        naamtabel().Invoegen(d);
        CompileResult r = CompileFormula(text, xOnly());
        ASSERT_TRUE(r.ok) << text << ": " << r.message;
        functions_[name] = r.compiled;
    }
    // Clears every user function this test added from the program-wide name table.
    void TearDown() override { naamtabel().verwijderGebruikersfuncties(); }
    std::map<std::string, Compiled> functions_;
};

TEST_F(UserFunctions, CallsAnotherFunction) {
    define("A", "x^2");
    // [A](x)+1 at 3 is 9 + 1. In the next line, [A] with no argument uses x, giving 9, and [a](2)
    // gives 4, so a lowercase name reaches A as well.
    Evaluation e = evalAt("[A](x)+1", 3);
    ASSERT_TRUE(e.defined);
    EXPECT_EQ(e.value, 10);
    EXPECT_EQ(evalAt("[A]+[a](2)", 3).value, 13);
    define("L", "ln x");
    EXPECT_FALSE(evalAt("[L](x)", -1).defined);
}

// Recompiling f as [f](x)+1 makes f call itself with no end, and g calls f. Both must come out
// undefined rather than never returning.
TEST_F(UserFunctions, RecursionIsCutOff) {
    // f calls itself: the compiled code refers to its own (already registered) entry.
    define("f", "x");
    define("g", "x");
    CompileResult f = CompileFormula("[f](x)+1", xOnly());
    CompileResult g = CompileFormula("[f](x)*[g](x)", xOnly());
    ASSERT_TRUE(f.ok && g.ok);
    functions_["f"] = f.compiled;
    functions_["g"] = g.compiled;
    EXPECT_FALSE(Evaluate(f.compiled, 1).defined);
    EXPECT_FALSE(Evaluate(g.compiled, 1).defined);
}

// f(-1) = 0 and f(x) = 2·f(x-1) + 1, so f(0) = 1, f(1) = 3, f(2) = 7 and f(3) = 15.
TEST_F(UserFunctions, RecursionThatDoublesItsWorkIsCutOff) {
    define("f", "x");
    CompileResult f = CompileFormula("if(x<0;0;[f](x-1)+[f](x-1)+1)", xOnly());
    ASSERT_TRUE(f.ok) << f.message;
    functions_["f"] = f.compiled;
    Evaluation small = Evaluate(f.compiled, 3);
    ASSERT_TRUE(small.defined);
    EXPECT_EQ(small.value, 15);
    // 2^31 calls would take minutes; the budget of calls stops it.
    EXPECT_FALSE(Evaluate(f.compiled, 30).defined);
    EXPECT_FALSE(EvaluateInterpreted(f.compiled, 30).defined);
}

// The last slot holds the reference to h. Overwriting it with an arbitrary number, or removing h
// from the table, makes the same code undefined.
TEST_F(UserFunctions, StaleOrForgedReferencesAreUndefined) {
    define("h", "2x");
    CompileResult r = CompileFormula("[h](x)", xOnly());
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(Evaluate(r.compiled, 2).value, 4);
    Compiled forged = r.compiled;
    forged.slots.back() = 123456789.0L;
    EXPECT_FALSE(Evaluate(forged, 2).defined);
    naamtabel().VerwijderFunctie("h");
    EXPECT_FALSE(Evaluate(r.compiled, 2).defined);
}

// The cases show that x = 1 gives 10, x = 2 is an empty cell, x = 3 gives 1e12 and x = 4 gives 40.
// Between two filled cells the value is averaged, for example at 3.5, unless stepTable is set, in
// which case only the listed points are defined.
TEST(Evaluator, TableFunctions) {
    Compiled t;
    t.setCode(std::string(1, static_cast<char>(OP_TABEL)));
    t.slots = {0, 1, 10, 2, NIETGEZET, 3, 1e12L, 4, 40, NIETGEZET};
    EXPECT_FALSE(Evaluate(t, 0.5L).defined);
    EXPECT_EQ(Evaluate(t, 1).value, 10);
    EXPECT_FALSE(Evaluate(t, 2).defined);    // an empty cell
    EXPECT_FALSE(Evaluate(t, 1.5L).defined); // next to an empty cell
    EXPECT_EQ(Evaluate(t, 3).value, 1e12L);  // the 1E10 cut is not for tables
    EXPECT_EQ(Evaluate(t, 3.5L).value, (1e12L + 40) / 2);
    EXPECT_FALSE(Evaluate(t, 5).defined);
    t.stepTable = true;
    EXPECT_FALSE(Evaluate(t, 3.5L).defined);
    EXPECT_EQ(Evaluate(t, 4).value, 40);
}

TEST(Evaluator, MalformedCodeIsUndefinedNeverACrash) {
    const std::vector<std::string> codes = {
        "",                       // nothing on the stack
        "\x82",                   // an operation without operands
        "\x05",                   // a slot that does not exist
        "\x64\xaa",               // a jump without its operand
        "\x64\x64\xab\xff",       // a jump past the end
        "\x64\xb2\x03\x64",       // inline code without its closing byte
        "\x64\xb5\xb5\xb5\x85",   // max over more values than the stack holds
        "\x64\x41",               // a sequence that does not exist
        "\x64\x25",               // a call through a slot that does not exist
        std::string(200, '\x64'), // deeper than the stack
        "\xcc\xcc",               // not an instruction
        "\x64\xc8",               // 200 is not a real instruction
    };
    // Each malformed code gets slots {0, 1} and is evaluated at x = 1. The only requirement is an
    // undefined result.
    for (const std::string& code : codes) {
        Compiled c;
        c.setCode(code);
        c.slots = {0, 1};
        EXPECT_FALSE(Evaluate(c, 1).defined) << testing::PrintToString(code);
    }
}

struct ConstantCase {
    const char* text;
    extended expected; // UNDEF when not a constant
};

class ConstantTexts : public ::testing::TestWithParam<ConstantCase> {};

// Constant text, unlike a formula, has no x; here e alone is not a constant, although in a formula
// it gives E_EXT.
TEST_P(ConstantTexts, Value) {
    Evaluation e = EvaluateConstantText(GetParam().text);
    if (GetParam().expected == UNDEF) {
        EXPECT_FALSE(e.defined) << GetParam().text;
    } else {
        ASSERT_TRUE(e.defined) << GetParam().text;
        EXPECT_NEAR(static_cast<double>(e.value), static_cast<double>(GetParam().expected), 1e-15)
            << GetParam().text;
    }
}

INSTANTIATE_TEST_SUITE_P(NumberFields, ConstantTexts,
                         ::testing::Values(ConstantCase{"2\x1e", 2 * PI}, ConstantCase{"1,5", 1.5L},
                                           ConstantCase{"2 3", 6}, ConstantCase{"-\x1e/2", -PI / 2},
                                           ConstantCase{"sqrt(2)/2", 0.70710678118654752L},
                                           ConstantCase{"sin(\x1e/2)+cos(0)", 2},
                                           ConstantCase{"\x88", E_EXT}, ConstantCase{"1/0", UNDEF},
                                           ConstantCase{"sqrt(-1)", UNDEF},
                                           ConstantCase{"a", UNDEF}, ConstantCase{"e", UNDEF},
                                           ConstantCase{"tan(1)", UNDEF}, ConstantCase{"1+", UNDEF},
                                           ConstantCase{"", UNDEF}));

} // namespace
