#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <vector>

#include "editor_test_util.h"
#include "tree_builders.h"

using namespace lumetra;
using namespace lumetra::test;

namespace {

using Rect = std::array<int, 4>;

Rect rect(const teditnode* n) {
    return {n->kader.left, n->kader.top, n->kader.right, n->kader.bottom};
}

// Every character is 7/10 of the point size wide and every text as high as
// the point size, so layouts can be worked out by hand. At the 20 points the
// tests use: a character 14 wide and 20 high, regelhoogte 20, spatiebreedte
// 28, vmarge 6, hmarge 9; a bracket is a quarter of its height wide.
using Vast = test::VasteMetriek;

class Layout : public ::testing::Test {
  protected:
    Vast m;
    void indelen(teditnode* root) { indelenboom(root, &m, 20); }
};

TEST_F(Layout, TextBoxes) {
    struct Geval {
        const char* tekst;
        Rect kader;
    };
    // An empty box is two space widths wide, as high as "h".
    for (Geval g : {Geval{"", {2, 2, 58, 22}}, Geval{"x+1", {2, 2, 44, 22}}}) {
        Knoop root = lijst(tv(g.tekst));
        indelen(root.get());
        EXPECT_EQ(rect(root->kind(0)), g.kader) << g.tekst;
        EXPECT_EQ(rect(root.get()), g.kader) << g.tekst;
        EXPECT_EQ(root->kind(0)->hoogte, 20);
        EXPECT_EQ(root->kind(0)->grootte, 20);
    }
}

TEST_F(Layout, ModusAlignsTopOrBottomToTheReferenceLine) {
    struct Geval {
        int modus;
        Rect kader;
    };
    for (Geval g :
         {Geval{0, {10, 30, 24, 50}}, Geval{1, {10, 100, 24, 120}}, Geval{2, {10, 80, 24, 100}}}) {
        Knoop x = tv("x");
        x->eigenaar = &m;
        x->grootte = 20;
        lumetra::indelen(x.get(), 10, 50, g.modus, 100);
        EXPECT_EQ(rect(x.get()), g.kader) << g.modus;
    }
}

TEST_F(Layout, FractionCentresBothPartsAroundTheBar) {
    Knoop root = lijst(knoop(BREUK, tv("1"), tv("x+1")));
    indelen(root.get());
    const teditnode* breuk = root->kind(0);
    EXPECT_EQ(rect(breuk), (Rect{2, 2, 62, 48}));
    EXPECT_EQ(breuk->breedte, 42 + 2 * 9); // the wider part plus 2 hmarge
    EXPECT_EQ(breuk->hoogte, 20 + 20 + 6);
    // Each part centred in the fraction's width.
    EXPECT_EQ(rect(breuk->kind(0)), (Rect{25, 2, 39, 22}));
    EXPECT_EQ(rect(breuk->kind(1)), (Rect{11, 28, 53, 48}));
    EXPECT_EQ(rect(root.get()), (Rect{2, 2, 62, 48}));
}

TEST_F(Layout, ExponentIsRaisedAndSmaller) {
    Knoop root = lijst(tv("x"), knoop(MACHT, tv("2")));
    indelen(root.get());
    const teditnode* x = root->kind(0);
    const teditnode* macht = root->kind(1);
    EXPECT_EQ(macht->grootte, 18);
    EXPECT_EQ(macht->kind(0)->grootte, 18);
    EXPECT_EQ(rect(x), (Rect{2, 14, 16, 34}));
    // The exponent ends vmarge below the top of x; the power reaches down to
    // the bottom of x.
    EXPECT_EQ(rect(macht->kind(0)), (Rect{16, 2, 28, 20}));
    EXPECT_EQ(rect(macht), (Rect{16, 2, 28, 34}));
    EXPECT_EQ(macht->hoogte, 18 + 20 - 6);
}

TEST_F(Layout, PowerAsFirstChildStaysOnTheLine) {
    Knoop root = lijst(knoop(MACHT, tv("2")));
    indelen(root.get());
    EXPECT_EQ(rect(root->kind(0)), (Rect{2, 2, 14, 20}));
    EXPECT_EQ(rect(root->kind(0)->kind(0)), (Rect{2, 2, 14, 20}));
    EXPECT_EQ(root->kind(0)->hoogte, 18);
}

// x^(x^(x^...)) or x_(x_(...)): the sizes of the text boxes from the outside in.
std::vector<int> geneste(std::uint8_t soort, int diepte, const EditMetrics& m) {
    Knoop root = lijst(tv("x"));
    teditnode* l = root.get();
    for (int i = 0; i < diepte; ++i) {
        teditnode* s = l->voegtoe(maakknoop(soort));
        l = s->voegtoe(lijst(tv("x")));
    }
    indelenboom(root.get(), &m, 20);
    std::vector<int> groottes;
    for (l = root.get(); l; l = l->count() > 1 ? l->kind(1)->kind(0) : nullptr)
        groottes.push_back(l->kind(0)->grootte);
    return groottes;
}

TEST_F(Layout, NestedScriptsNeverGoBelowEightPoints) {
    EXPECT_EQ(geneste(MACHT, 7, m), (std::vector<int>{20, 18, 16, 14, 12, 10, 8, 8}));
    for (std::uint8_t soort : {LOGN, NLOG, INDEKS})
        EXPECT_EQ(geneste(soort, 5, m), (std::vector<int>{20, 17, 14, 11, 8, 8})) << int(soort);
    // Laying out again gives the same sizes: nothing shrinks twice.
    EXPECT_EQ(geneste(MACHT, 2, m), geneste(MACHT, 2, m));
}

TEST_F(Layout, SquareRoot) {
    Knoop root = lijst(knoop(WORTEL, tv("x")));
    indelen(root.get());
    const teditnode* w = root->kind(0);
    // hoogte 20 + vmarge; the sign is 2 spatiebreedte + hoogte div 4 = 62 wide.
    EXPECT_EQ(w->hoogte, 26);
    EXPECT_EQ(w->breedte, 14 + 62 + 9);
    EXPECT_EQ(rect(w), (Rect{2, 2, 2 + 85 + 3, 28}));
    EXPECT_EQ(rect(w->kind(0)), (Rect{64, 8, 78, 28}));
    EXPECT_EQ(root->breedte, 88);
}

TEST_F(Layout, BracketsAndBarsAreAsTallAsTheirContents) {
    for (std::uint8_t soort : {HAAKJES, ABSOLUUT}) {
        Knoop root = lijst(knoop(soort, knoop(BREUK, tv("1"), tv("x+1"))));
        indelen(root.get());
        const teditnode* h = root->kind(0);
        // The fraction is 46 high, so each bracket is 46 / 4 = 11 wide.
        EXPECT_EQ(h->breedte, 60 + 22) << int(soort);
        EXPECT_EQ(rect(h), (Rect{2, 2, 84, 48})) << int(soort);
        EXPECT_EQ(rect(h->kind(0)), (Rect{13, 2, 73, 48})) << int(soort);
    }
}

TEST_F(Layout, NthRoot) {
    Knoop root = lijst(knoop(NWORTEL, lijst(tv("3")), lijst(tv("x"))));
    indelen(root.get());
    const teditnode* n = root->kind(0);
    const teditnode* index = n->kind(0);
    const teditnode* radicand = n->kind(1);
    EXPECT_EQ(index->kind(0)->grootte, 17);
    EXPECT_EQ(radicand->kind(0)->grootte, 20);
    // s = max(index width 11, radicand height 20) + 2 spatiebreedte = 76.
    EXPECT_EQ(n->breedte, 14 + 76 + 9);
    EXPECT_EQ(n->hoogte, 17 + 20);
    EXPECT_EQ(rect(n), (Rect{2, 2, 101, 39}));
    EXPECT_EQ(rect(radicand), (Rect{78, 19, 92, 39}));
    EXPECT_EQ(rect(index), (Rect{34, 2, 45, 19}));
}

TEST_F(Layout, SubscriptsHangBelowTheLineAfterAName) {
    for (std::uint8_t soort : {LOGN, INDEKS}) {
        Knoop root = lijst(tv("log"), knoop(soort, tv("2")), tv("(x)"));
        indelen(root.get());
        const teditnode* s = root->kind(1);
        EXPECT_EQ(rect(root->kind(0)), (Rect{2, 2, 44, 22})) << int(soort);
        // The box starts at the line's bottom; its text reaches vmarge into the line.
        EXPECT_EQ(rect(s), (Rect{44, 22, 55, 33})) << int(soort);
        EXPECT_EQ(rect(s->kind(0)), (Rect{44, 16, 55, 33})) << int(soort);
        EXPECT_EQ(s->hoogte, 17 - 6);
        EXPECT_EQ(rect(root->kind(2)), (Rect{55, 2, 97, 22})) << int(soort);
    }
}

TEST_F(Layout, SubscriptWithoutANameBeforeItStaysOnTheLine) {
    Knoop root = lijst(knoop(INDEKS, tv("n")));
    indelen(root.get());
    EXPECT_EQ(rect(root->kind(0)), (Rect{2, 2, 13, 19}));
    EXPECT_EQ(rect(root->kind(0)->kind(0)), (Rect{2, 2, 13, 19}));
}

TEST_F(Layout, LeftSuperscriptBaseOfALogarithm) {
    // At the start: the base rises by half the height of "h" at the size of
    // the last box laid out in it (17 points), not at the node's own 20.
    Knoop root = lijst(knoop(NLOG, tv("2")), tv("log(x)"));
    indelen(root.get());
    EXPECT_EQ(rect(root->kind(0)), (Rect{2, 2, 13, 27}));
    EXPECT_EQ(rect(root->kind(0)->kind(0)), (Rect{2, 2, 13, 19}));
    EXPECT_EQ(rect(root->kind(1)), (Rect{13, 7, 97, 27}));

    // After a name it is raised like an exponent.
    Knoop na = lijst(tv("x"), knoop(NLOG, tv("2")));
    indelen(na.get());
    EXPECT_EQ(rect(na->kind(0)), (Rect{2, 13, 16, 33}));
    EXPECT_EQ(rect(na->kind(1)), (Rect{16, 2, 27, 33}));
    EXPECT_EQ(rect(na->kind(1)->kind(0)), (Rect{16, 2, 27, 19}));
}

TEST_F(Layout, TableColumnsHangBelowTheLabelColumn) {
    m.bovenlabel = "tijd";
    m.onderlabel = "N";
    Knoop root = lijst(knoop(TABELTYPE, kolom("1", "2"), kolom("", "10")));
    indelen(root.get());
    const teditnode* t = root->kind(0);
    // Labels: max(56, 14) + 10; columns 2 regelhoogte + 2 vmarge high, as wide
    // as their wider text (an empty one shows "*") plus 2 hmarge.
    EXPECT_EQ(rect(t->kind(0)), (Rect{68, 2, 100, 54}));
    EXPECT_EQ(rect(t->kind(1)), (Rect{100, 2, 146, 54}));
    EXPECT_EQ(rect(t), (Rect{2, 2, 146, 54}));
}

TEST_F(Layout, TableNameLabelMovesBesideTheLowerRow) {
    m.bovenlabel = "x";
    m.onderlabel = "y";
    Knoop root = lijst(tv("f"), knoop(TABELTYPE, kolom("1", "2")));
    indelen(root.get());
    EXPECT_EQ(rect(root->kind(0)), (Rect{2, 22, 16, 42}));
    EXPECT_EQ(rect(root->kind(1)), (Rect{16, 2, 72, 54}));
}

TEST_F(Layout, TableColumnsMeasureAtTheRootSize) {
    // Inside a power the column gets 18 points, but measures at the root's 20.
    Knoop root = lijst(knoop(MACHT, knoop(TABELTYPE, kolom("1", "2"))));
    indelen(root.get());
    EXPECT_EQ(root->kind(0)->kind(0)->kind(0)->breedte, 14 + 18);
}

TEST_F(Layout, MalformedNodesAreLaidOutAsRows) {
    // Only a document can hold these; they must neither crash nor leave
    // children unplaced.
    Knoop root = lijst(knoop(BREUK, tv("1")), knoop(NWORTEL, lijst(tv("3"))),
                       knoop(BREUK, tv("1"), tv("2"), tv("3")), knoop(WORTEL), knoop(NLOG));
    indelen(root.get());
    EXPECT_EQ(rect(root->kind(0)->kind(0)), (Rect{2, 2, 16, 22}));
    EXPECT_EQ(rect(root->kind(1)->kind(0)), (Rect{16, 5, 27, 22}));
    EXPECT_EQ(rect(root->kind(2)->kind(2)), (Rect{55, 2, 69, 22}));
}

TEST_F(Layout, RightToLeftMirrorsWithinTheBitmapWidth) {
    auto maak = [] {
        return lijst(tv("ab"), knoop(BREUK, tv("1"), lijst(tv("x"), knoop(MACHT, tv("2")))));
    };
    Knoop ltr = maak();
    Knoop rtl = maak();
    indelen(ltr.get());
    Vast spiegelm;
    spiegelm.rechtsNaarLinks = true;
    indelenboom(rtl.get(), &spiegelm, 20);
    const int w = ltr->breedte + 8;
    std::function<void(const teditnode*, const teditnode*)> vergelijk = [&](const teditnode* a,
                                                                            const teditnode* b) {
        EXPECT_EQ(rect(b),
                  (Rect{w - a->kader.right, a->kader.top, w - a->kader.left, a->kader.bottom}))
            << vorm(a);
        for (int i = 0; i < a->count(); ++i)
            vergelijk(a->kind(i), b->kind(i));
    };
    for (int i = 0; i < ltr->count(); ++i)
        vergelijk(ltr->kind(i), rtl->kind(i));
    EXPECT_EQ(rect(rtl.get()), rect(ltr.get())); // the root is not mirrored
}

TEST_F(Layout, RelayoutFromStaleRectanglesGivesTheSameResult) {
    Knoop root = lijst(tv("x"), knoop(MACHT, tv("2")), knoop(BREUK, tv("1"), tv("y")));
    indelen(root.get());
    const Rect eerst = rect(root->kind(2)->kind(1));
    verschuif(root.get(), 37, -11);
    indelen(root.get());
    EXPECT_EQ(rect(root->kind(2)->kind(1)), eerst);
}

// Letters form words measured whole; the Greek letters, "*" and "-" take the
// width of a "W"; anything else is measured on its own.
class Kerning : public EditMetrics {
  public:
    int textWidth(std::string_view text, int size) const override {
        int w = 0;
        for (char c : text)
            w += c == 'W' ? 2 * size : size;
        return w - 2 * (static_cast<int>(text.size()) - 1);
    }
    int textHeight(std::string_view, int size) const override { return size; }
    int bracketWidth(int px) const override { return px; }
};

TEST(TextMeasure, WordsGreekLettersAndSigns) {
    Kerning k;
    Knoop n = tv("");
    n->eigenaar = &k;
    n->grootte = 10;
    struct Geval {
        const char* tekst;
        int breedte;
    };
    for (Geval g :
         {Geval{"", 0}, Geval{"ab", 18}, Geval{"ab*c", 18 + 20 + 10}, Geval{"a1b", 30},
          Geval{"\x1d\x1e\xff-", 80}, Geval{"sin(x)", 26 + 10 + 10 + 10}, Geval{"x+y", 30}})
        EXPECT_EQ(tekstbreedte(n.get(), g.tekst), g.breedte) << g.tekst;
}

} // namespace
