#include <gtest/gtest.h>

#include "editor/formulamodel.h"
#include "editor_test_util.h"
#include "engine/compiler.h"
#include "engine/evaluator.h"

using namespace lumetra;
using lumetra::test::boom;

namespace {

// A formula typed key by key into an empty formula.
class Typen : public ::testing::Test {
  protected:
    std::unique_ptr<teditnode> tree;
    FormuleModel model{&tree};

    std::string typ(const std::string& keys) {
        std::string fout;
        EXPECT_TRUE(typToetsen(model, keys, fout)) << fout;
        return boom(tree.get());
    }
    std::string lineair() const { return lineairetekst(tree.get()); }
    Evaluation waarde(extended x) const {
        CompileOptions o;
        o.xName = "x";
        CompileResult r = CompileFormula(lineair(), o);
        EXPECT_TRUE(r.ok) << lineair() << ": " << r.message;
        return Evaluate(r.compiled, x);
    }
};

struct TypCase {
    const char* keys;
    const char* tree; // with the caret as '|'
};

class Sequences : public Typen, public ::testing::WithParamInterface<TypCase> {};

TEST_P(Sequences, GiveTree) {
    EXPECT_EQ(typ(GetParam().keys), GetParam().tree) << GetParam().keys;
}

INSTANTIATE_TEST_SUITE_P(
    Editing, Sequences,
    ::testing::Values(
        TypCase{"x+1", "lijst['x+1|']"},
        // A fraction is entered through its numerator, left with Right.
        TypCase{"{Ctrl+B}1{Down}x", "lijst[breuk['1' 'x|']]"},
        TypCase{"{Ctrl+B}1{Down}x{Right}+1", "lijst[breuk['1' 'x'] '+1|']"},
        TypCase{"{Ctrl+B}1{Right}", "lijst[breuk['1' '']|]"},
        TypCase{"{Ctrl+B}1{Down}x{Up}", "lijst[breuk['1|' 'x']]"},
        // Backspace at the very start does nothing.
        TypCase{"ab{Left}{Left}{BS}", "lijst['|ab']"},
        // Before a structure the first Backspace selects it, the second deletes it.
        TypCase{"{Ctrl+W}4{Right}{BS}{BS}", "|lijst['']"},
        TypCase{"{Ctrl+W}{BS}", "lijst[|wortel['']]"}, TypCase{"{Ctrl+W}{BS}{BS}", "|lijst['']"},
        // Braces and bars do not go into a text box, but next to a structure.
        TypCase{"a|{{}", "lijst['a|']"}, TypCase{"{Ctrl+W}2{Right}|", "lijst[wortel['2'] '||']"},
        // The square on an empty formula waits for its base; after x it follows x.
        // Up in a numerator makes a power there, as anywhere outside a denominator.
        TypCase{"{Ctrl+B}{Up}", "lijst[breuk[lijst['' macht['|']] '']]"},
        TypCase{"x{Up}2", "lijst['x' macht['2|']]"},
        // A template inside a word goes between its halves.
        TypCase{"ab{Left}{Ctrl+9}", "lijst['a' haakjes['|'] 'b']"},
        // Delete: nothing in an empty denominator; an empty root sign goes.
        TypCase{"{Ctrl+B}1{Down}{Del}", "lijst[breuk['1' '|']]"},
        TypCase{"a{Ctrl+W}{Del}", "lijst['a']|"},
        // Up at the end of a box right before a power steps before the power.
        TypCase{"x{Up}2{Left}{Left}{Left}{Up}", "lijst['x' |macht['2']]"},
        // Home and End both go before the whole formula.
        TypCase{"x+1{End}", "|lijst['x+1']"}, TypCase{"x+1{Home}2", "lijst['2|x+1']"},
        // Shift+Left selects, and typing then replaces nothing but clears the marks.
        TypCase{"abc{Shift+Left}{Shift+Left}{BS}", "lijst['a|']"},
        TypCase{"{Ctrl+\\}x", "lijst[abs['x|']]"}, TypCase{"{Ctrl+P}", "lijst['\x1e|']"},
        // Undo goes back one edit at a time.
        TypCase{"ab{Ctrl+Z}", "lijst['a']|"}, TypCase{"{Ctrl+B}1{Ctrl+Z}", "lijst[breuk['' '']]|"},
        // ^ opens an exponent as Up does; an operator after its text ends it,
        // a sign at its start does not.
        TypCase{"x^2", "lijst['x' macht['2|']]"}, TypCase{"x^2-3", "lijst['x' macht['2'] '-3|']"},
        TypCase{"x^-2+1", "lijst['x' macht['-2'] '+1|']"},
        TypCase{"2^(n+1)-3", "lijst['2' macht['(n+1)'] '-3|']"},
        // Up opens exponents that typing does not end.
        TypCase{"x{Up}2-3", "lijst['x' macht['2-3|']]"}));

// Typing x^2-3 as in any formula editor means what the text x^2-3 means.
TEST_F(Typen, EenDakjeGeeftDezelfdeWaardeAlsDeTekst) {
    struct {
        const char* toetsen;
        const char* tekst;
    } const gevallen[] = {
        {"x^2-3", "x^2-3"}, {"2^x+1", "2^x+1"}, {"x^-2+x", "x^(-2)+x"},     {"3x^2*2", "3x^2*2"},
        {"x^2/4", "x^2/4"}, {"(x^2)", "(x^2)"}, {"2^(x+1)*3", "2^(x+1)*3"},
    };
    for (const auto& g : gevallen) {
        tree = legeformule();
        model.boomVervangen();
        typ(g.toetsen);
        CompileOptions o;
        o.xName = "x";
        const CompileResult tekst = CompileFormula(g.tekst, o);
        ASSERT_TRUE(tekst.ok) << g.tekst;
        for (const extended x : {-1.5L, 2.0L, 3.0L})
            EXPECT_EQ(waarde(x).value, Evaluate(tekst.compiled, x).value)
                << g.toetsen << " -> " << lineair() << " at " << double(x);
    }
}

TEST_F(Typen, TypedFormulasGiveTheirValues) {
    struct Geval {
        const char* keys;
        extended x, waarde;
    };
    const Geval gevallen[] = {
        {"{Ctrl+B}1{Down}x{Right}+1", 2, 1.5L},
        {"1/(x+1)", 1, 0.5L},
        {"{Ctrl+W}x", 9, 3},
        {"x{Up}3", 2, 8},
        {"2{Ctrl+B}3{Down}4", 0, 2.75L},
        {"{Ctrl+\\}x-3", -2, 5},
        {"{Ctrl+9}x+1{Right}{Up}2", 1, 4},
    };
    for (const Geval& g : gevallen) {
        tree = legeformule();
        model.boomVervangen();
        typ(g.keys);
        Evaluation e = waarde(g.x);
        ASSERT_TRUE(e.defined) << g.keys << " -> " << lineair();
        EXPECT_NEAR(static_cast<double>(e.value), static_cast<double>(g.waarde), 1e-15)
            << g.keys << " -> " << lineair();
    }
}

TEST_F(Typen, LogarithmWithABase) {
    model.opdracht(SJ_LOGN);
    typ("2{Right}{Right}{Right}x");
    EXPECT_EQ(boom(tree.get()), "lijst['log' logn['2'] '(x|)']");
    Evaluation e = waarde(8);
    ASSERT_TRUE(e.defined) << lineair();
    EXPECT_NEAR(static_cast<double>(e.value), 3, 1e-15);
}

TEST_F(Typen, DeletingASelectionInAPowerLeavesARow) {
    typ("x{Up}23");
    // Select the exponent's two characters, then the whole box, then delete.
    typ("{Shift+Left}{Shift+Left}{Shift+Left}");
    EXPECT_TRUE(model.state().gemarkeerd);
    typ("{BS}");
    EXPECT_FALSE(model.state().gemarkeerd);
    EXPECT_EQ(lineair().find('^'), std::string::npos) << lineair();
}

TEST_F(Typen, BackspaceAtTheStartOfABoxAfterAnotherBox) {
    // Two neighbouring boxes of the root, as a split leaves them.
    tree = maakknoop(LIJST, "hoofdlijst");
    tree->voegtoe(maakknoop(TEKSTVAK, "ab"));
    teditnode* b = tree->voegtoe(maakknoop(TEKSTVAK, "cd"));
    tree->actief = b;
    b->cursorpos = 0;
    model.boomVervangen();
    typ("{BS}");
    EXPECT_EQ(lineair(), "acd");
}

TEST_F(Typen, UndoIsBounded) {
    for (std::size_t i = 0; i < FormuleModel::MAX_ONGEDAAN + 50; ++i)
        model.teken('x');
    EXPECT_EQ(model.aantalOngedaan(), FormuleModel::MAX_ONGEDAAN);
}

TEST_F(Typen, ReadOnlyChangesNothing) {
    model.state().kanchange = false;
    typ("x{Ctrl+B}{Up}{Del}");
    EXPECT_EQ(boom(tree.get()), "|lijst['']");
}

TEST_F(Typen, UnknownKeyNamesAreRefused) {
    std::string fout;
    EXPECT_FALSE(typToetsen(model, "{Ctrl+Q}", fout));
    EXPECT_EQ(fout, "onbekende toets: {Ctrl+Q}");
    EXPECT_FALSE(typToetsen(model, "{Left", fout));
}

// Mouse: the caret goes where the pointer is.
class Muis : public Typen {
  protected:
    test::VasteMetriek metriek;
    void indelen() { indelenboom(tree.get(), &metriek, 20); }
};

TEST_F(Muis, ClickBesideTheNarrowerPartOfAFraction) {
    typ("{Ctrl+B}1{Down}xxxx");
    indelen();
    teditnode* breuk = tree->kind(0);
    const Kader t = breuk->kind(0)->kader, n = breuk->kind(1)->kader;
    wispad(tree.get());
    // Left of the narrow numerator at its height: the numerator.
    aanwijzen(tree.get(), n.left + 1, (t.top + t.bottom) / 2);
    EXPECT_EQ(cursorknoop(tree.get()), breuk->kind(0));
    wispad(tree.get());
    aanwijzen(tree.get(), n.left + 1, (n.top + n.bottom) / 2);
    EXPECT_EQ(cursorknoop(tree.get()), breuk->kind(1));
}

TEST_F(Muis, ClickInATextBoxPutsTheCaretBetweenCharacters) {
    typ("abcd");
    indelen();
    teditnode* vak = tree->kind(0);
    const int w = metriek.textWidth("a", 20);
    wispad(tree.get());
    aanwijzen(tree.get(), vak->kader.left + 2 * w + w / 4,
              (vak->kader.top + vak->kader.bottom) / 2);
    EXPECT_EQ(boom(tree.get()), "lijst['ab|cd']");
}

TEST_F(Muis, DragAcrossCharactersSelectsThem) {
    typ("abcd");
    indelen();
    teditnode* vak = tree->kind(0);
    const int w = metriek.textWidth("a", 20);
    Kader r{vak->kader.left + w / 2 + 1, vak->kader.top, vak->kader.left + 3 * w - w / 4,
            vak->kader.bottom};
    wismarkering(tree.get());
    selecteerkader(model.state(), tree.get(), r);
    EXPECT_TRUE(model.state().gemarkeerd);
    EXPECT_EQ(model.state().selectie.knoop, vak);
    EXPECT_EQ(model.state().selectie.selvan, 1);
    EXPECT_EQ(model.state().selectie.seltot, 3);
    wisselectie(model.state());
    EXPECT_EQ(lineair(), "ad");
}

} // namespace

namespace {

// Cut, copy and paste of formula parts go through the stream form, so a
// fraction copied is a fraction pasted.
TEST_F(Typen, CopyAndPasteAStructure) {
    typ("{Ctrl+B}1{Down}x{Right}");
    typ("{BS}"); // the caret after the fraction: Backspace marks it
    ASSERT_TRUE(model.state().gemarkeerd);
    FormuleModel::Knipsel k = model.kopieer();
    ASSERT_FALSE(k.knopen.empty());
    EXPECT_EQ(k.tekst, "_breuk(1 ; x)");
    wismarkering(tree.get());
    model.state().gemarkeerd = false;
    typ("+");
    ASSERT_TRUE(model.plak(k.knopen, k.tekst));
    EXPECT_EQ(boom(tree.get()), "lijst[breuk['1' 'x'] '+' breuk['1' 'x']|]");
    EXPECT_NEAR(static_cast<double>(waarde(4).value), 0.5, 1e-15) << lineair();
}

TEST_F(Typen, CutCharactersAndPasteThemIntoAnotherBox) {
    typ("abc{Shift+Left}{Shift+Left}");
    FormuleModel::Knipsel k = model.knip();
    EXPECT_EQ(k.tekst, "bc");
    EXPECT_EQ(lineair(), "a");
    typ("{Home}{Right}");
    ASSERT_TRUE(model.plak(k.knopen, k.tekst));
    EXPECT_EQ(lineair(), "bca");
    model.ongedaanmaken();
    EXPECT_EQ(lineair(), "a");
}

TEST_F(Typen, PasteIntoAFractionSlotKeepsTheFraction) {
    typ("x{Shift+Left}");
    FormuleModel::Knipsel k = model.kopieer();
    typ("{Right}+{Ctrl+B}");
    ASSERT_TRUE(model.plak(k.knopen, k.tekst));
    typ("{Down}2");
    EXPECT_NEAR(static_cast<double>(waarde(3).value), 4.5, 1e-15) << lineair();
}

TEST_F(Typen, PasteOfForeignTextTypesIt) {
    ASSERT_TRUE(model.plak("garbage", "2x"));
    EXPECT_EQ(lineair(), "2x");
    EXPECT_FALSE(model.plak("", ""));
}

} // namespace
