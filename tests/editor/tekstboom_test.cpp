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

// Brackets nested deeper than any formula, or a text longer than a formula
// may be, stay one text box instead of recursing without end.
TEST(Tekstboom, DiepOfLangBlijftTekst) {
    const std::string diep = std::string(110, '(') + "x^2" + std::string(110, ')');
    std::string lang;
    while (lang.size() < 300)
        lang += "x^2+";
    lang += "1";
    for (const std::string& tekst : {diep, lang}) {
        const auto b = boomuittekst(tekst);
        ASSERT_EQ(b->count(), 1);
        EXPECT_TRUE(b->kind(0)->isTekstvak());
        EXPECT_EQ(b->kind(0)->tekst, tekst);
    }
}

// Without fraction bars the drawn form compiles to the very same code and
// slots as the text, judged with the names of the axes the formula belongs
// to; a formula the compiler refuses stays text.
TEST(Tekstboom, ZonderBreukstreepDezelfdeCode) {
    struct Geval {
        const char* tekst;
        AsNamen namen;
        bool getekend;
    };
    const Geval gevallen[] = {
        {"x^2-3", {}, true},
        {"a x^2 + b", {}, true},
        {"y = sqrt(x^2+1) - abs(x)", {}, true},
        {"N = 3t^2", {"t", "N", "", ""}, true},
        {"2^(t+1)", {"t", "", "", ""}, true},
        {"x^2+", {}, false},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.tekst);
        tfunctie f(g.tekst);
        const std::unique_ptr<teditnode> vorm = getekendevorm(f.boom.get(), g.namen);
        ASSERT_EQ(vorm != nullptr, g.getekend);
        if (!vorm) continue;
        CompileOptions o;
        o.xName = g.namen.xnaam;
        o.yName = g.namen.ynaam;
        o.allowEquation = true;
        const CompileResult tekst = CompileFormula(g.tekst, o);
        const CompileResult getekend = CompileFormula(lineairetekst(vorm.get()), o);
        ASSERT_TRUE(tekst.ok && getekend.ok) << lineairetekst(vorm.get());
        EXPECT_EQ(getekend.compiled.code(), tekst.compiled.code());
        EXPECT_EQ(getekend.compiled.slots, tekst.compiled.slots);
        EXPECT_EQ(getekend.parameters, tekst.parameters);
        // The function itself keeps its text; a copy for a dialog is drawn.
        EXPECT_EQ(f.LinearText(), g.tekst);
        const std::unique_ptr<tfunctie> kopie = bewerkkopie(f, g.namen);
        EXPECT_EQ(kopie->LinearText(), lineairetekst(vorm.get()));
        // A tree with a drawn form already is left alone.
        EXPECT_EQ(getekendevorm(vorm.get(), g.namen), nullptr);
    }
    // Tables have no linear text to draw.
    tfunctie tabel;
    const ttabelrec rijen[] = {{1, 2, "1", "2"}};
    tabel.ZetTabel(rijen);
    EXPECT_EQ(getekendevorm(tabel.boom.get()), nullptr);
}

} // namespace
} // namespace lumetra
