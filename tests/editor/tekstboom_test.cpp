// Formulas that arrive as text are drawn as on paper, and mean what the text
// means: the tree's linear text compiles to the text's own code.
#include "editor/tekstboom.h"

#include <gtest/gtest.h>

#include "editor_test_util.h"
#include "engine/compiler.h"
#include "engine/evaluator.h"

namespace lumetra {
namespace {

using test::boom;

CompileResult vertaal(const std::string& tekst) {
    CompileOptions o;
    o.xName = "x";
    o.yName = "y";
    o.allowEquation = true;
    return CompileFormula(tekst, o);
}

TEST(Tekstboom, TekstWordtTweedimensionaal) {
    struct Geval {
        const char* tekst;
        const char* boom; // the tree with the caret as '|'
    };
    const Geval gevallen[] = {
        {"x^2-3", "lijst['x' macht['2'] '-3']|"},
        {"x^(n+1)", "lijst['x' macht['n+1']]|"},
        {"x^-2+1", "lijst['x' macht['-2'] '+1']|"},
        {"1/x", "lijst[breuk['1' 'x']]|"},
        {"(x+1)/(x-1)", "lijst[breuk['x+1' 'x-1']]|"},
        {"y = ((1 ) / ( x-1))  +1", "lijst['y = ' breuk['1 ' ' x-1'] '  +1']|"},
        {"sqrt(x^2+1)", "lijst[wortel[lijst['x' macht['2'] '+1']]]|"},
        {"abs(x-1)+2", "lijst[abs['x-1'] '+2']|"},
        {"3*(x^2-1)", "lijst['3*' haakjes[lijst['x' macht['2'] '-1']]]|"},
    };
    for (const Geval& g : gevallen) {
        const auto b = boomuittekst(g.tekst);
        EXPECT_EQ(boom(b.get()), g.boom) << g.tekst;
        const CompileResult tekst = vertaal(g.tekst);
        const CompileResult getekend = vertaal(lineairetekst(b.get()));
        ASSERT_TRUE(tekst.ok && getekend.ok) << g.tekst << " -> " << lineairetekst(b.get());
        for (const extended x : {-2.5L, 0.5L, 3.0L}) {
            const Evaluation a = Evaluate(tekst.compiled, x), z = Evaluate(getekend.compiled, x);
            EXPECT_EQ(a.defined, z.defined) << g.tekst;
            if (a.defined) EXPECT_EQ(a.value, z.value) << g.tekst << " at " << double(x);
        }
    }
}

// Where a drawn form would read differently, or the text is not a formula,
// the text stays one box, as typed.
TEST(Tekstboom, TekstDieAndersZouLezenBlijftTekst) {
    for (const char* tekst : {"x", "2x+1", "a/b/c", "2 1/3", "2*3/4", "1/x^2", "x^", "(x+1",
                              "sin(x)/", "", "  ", "x^2^3", "2^x/3"}) {
        const auto b = boomuittekst(tekst);
        const std::string lineair = lineairetekst(b.get());
        if (b->count() == 1 && b->kind(0)->isTekstvak()) {
            EXPECT_EQ(b->kind(0)->tekst, tekst);
            continue;
        }
        // Drawn after all: then it must compile to the same values.
        const CompileResult t = vertaal(tekst), g = vertaal(lineair);
        ASSERT_TRUE(t.ok && g.ok) << tekst << " -> " << lineair;
        for (const extended x : {-2.5L, 0.5L, 3.0L})
            EXPECT_EQ(Evaluate(t.compiled, x).value, Evaluate(g.compiled, x).value) << tekst;
    }
}

} // namespace
} // namespace lumetra
