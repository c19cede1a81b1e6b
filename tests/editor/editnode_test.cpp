/*
 * Tests teditnode, the node of formula edit trees: its defaults, inserting and taking out children
 * with their parent and actief links, and the tree-wide helpers for marks, caret path, frames,
 * owner and mirroring. gemarkeerd builds one small tree carrying both a caret path and marks, and
 * verzamel lists every node depth-first so that the tests can check each node.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "tree_builders.h"

using namespace lumetra;
using namespace lumetra::test;

namespace {

TEST(EditNode, NewNodeDefaults) {
    teditnode n(BREUK);
    EXPECT_EQ(n.selbegin, -1);
    EXPECT_EQ(n.seleinde, -1);
    EXPECT_TRUE(n.ervoor);
    EXPECT_EQ(n.actief, nullptr);
    EXPECT_EQ(n.ouder, nullptr);
    EXPECT_TRUE(n.tekst.empty());
    EXPECT_FALSE(n.geselecteerd || n.deelgeselecteerd);
    EXPECT_EQ(n.count(), 0);
}

TEST(EditNode, MaakknoopNamesCompoundKinds) {
    EXPECT_EQ(maakknoop(BREUK)->tekst, "breuk");
    EXPECT_EQ(maakknoop(MACHT, "kwadraat")->tekst, "kwadraat");
    EXPECT_EQ(maakknoop(TEKSTVAK, "x+1")->tekst, "x+1");
    // A text box is its text; a list and a table column have no default name.
    EXPECT_EQ(maakknoop(TEKSTVAK)->tekst, "");
    EXPECT_EQ(maakknoop(LIJST)->tekst, "");
    EXPECT_EQ(maakknoop(TABELKOLOM)->tekst, "");
}

TEST(EditNode, InsertSetsParentAndClampsPosition) {
    Knoop l = lijst(tv("a"), tv("c"));
    // voegin clamps the position: [a,c] takes b at 1 to give [a,b,c], 99 appends z as [a,b,c,z],
    // and -5 puts v at the front, so z ends at position 4.
    teditnode* b = l->voegin(1, tv("b"));
    teditnode* z = l->voegin(99, tv("z"));
    teditnode* v = l->voegin(-5, tv("v"));
    EXPECT_EQ(vorm(l.get()), "lijst[tv'v',tv'a',tv'b',tv'c',tv'z']");
    EXPECT_EQ(b->ouder, l.get());
    EXPECT_EQ(z->positie(), 4);
    EXPECT_EQ(v->positie(), 0);
    EXPECT_EQ(l->eerste(), v);
    EXPECT_EQ(l->laatste(), z);
    EXPECT_TRUE(samenhangend(l.get()));
}

TEST(EditNode, TakingOutClearsParentAndActiefOnlyForThatChild) {
    Knoop l = lijst(tv("a"), tv("b"), tv("c"));
    l->actief = l->kind(1);
    // neemuit hands back the child it takes out, detached from its parent.
    auto c = l->neemuit(2);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->ouder, nullptr);
    EXPECT_EQ(l->actief, l->kind(1)); // another child went: actief stays
    auto b = l->neemuit(1);
    EXPECT_EQ(b->tekst, "b");
    EXPECT_EQ(l->actief, nullptr);
    // Positions outside 0..count()-1 take nothing out and return null.
    EXPECT_EQ(l->neemuit(5), nullptr);
    EXPECT_EQ(l->neemuit(-1), nullptr);
    EXPECT_EQ(vorm(l.get()), "lijst[tv'a']");
}

TEST(EditNode, IndexOfAndPositie) {
    Knoop l = lijst(tv("a"), tv("b"));
    teditnode vreemd(TEKSTVAK);
    EXPECT_EQ(l->indexOf(l->kind(1)), 1);
    EXPECT_EQ(l->indexOf(&vreemd), -1);
    // A root has no parent, so its positie is -1.
    EXPECT_EQ(l->positie(), -1);
    l->actief = l->kind(0);
    // Clearing the children also clears actief, which would otherwise point at a child that is
    // gone.
    l->wiskinderen();
    EXPECT_EQ(l->count(), 0);
    EXPECT_EQ(l->actief, nullptr);
}

// A small formula with a caret path root -> breuk -> denominator and marks
// everywhere.
Knoop gemarkeerd() {
    Knoop root = lijst(tv("x"), knoop(BREUK, tv("1"), lijst(tv("y"))));
    teditnode* breuk = root->kind(1);
    root->actief = breuk;
    breuk->actief = breuk->kind(1);
    breuk->kind(1)->actief = breuk->kind(1)->kind(0);
    selecteeralles(root.get());
    // A part mark on the first box too, so the clearing tests show that deelgeselecteerd is reset.
    root->kind(0)->deelgeselecteerd = true;
    return root;
}

// Pre-order: each node comes before its children.
void verzamel(teditnode* n, std::vector<teditnode*>& alle) {
    alle.push_back(n);
    for (int i = 0; i < n->count(); ++i)
        verzamel(n->kind(i), alle);
}

TEST(EditNode, SelecteerallesMarksEveryNodeWithItsChildRange) {
    Knoop root = gemarkeerd();
    std::vector<teditnode*> alle;
    verzamel(root.get(), alle);
    for (teditnode* n : alle) {
        EXPECT_TRUE(n->geselecteerd) << vorm(n);
        EXPECT_EQ(n->selbegin, 0) << vorm(n);
        // For a text box, which has no children, the expected range is 0 to -1.
        EXPECT_EQ(n->seleinde, n->count() - 1) << vorm(n);
    }
}

TEST(EditNode, WispadClearsMarksAndPathWismarkeringKeepsPath) {
    // Both helpers clear every mark; only wispad also resets the caret path to the root.
    for (bool pad : {true, false}) {
        Knoop root = gemarkeerd();
        teditnode* eind = cursorknoop(root.get());
        ASSERT_EQ(eind->tekst, "y");
        if (pad)
            wispad(root.get());
        else
            wismarkering(root.get());
        std::vector<teditnode*> alle;
        verzamel(root.get(), alle);
        for (teditnode* n : alle) {
            EXPECT_FALSE(n->geselecteerd || n->deelgeselecteerd) << vorm(n);
            EXPECT_EQ(n->selbegin, -1);
            EXPECT_EQ(n->seleinde, -1);
        }
        EXPECT_EQ(cursorknoop(root.get()), pad ? root.get() : eind);
    }
}

TEST(EditNode, CursorknoopFollowsActief) {
    Knoop root = lijst(tv("a"), knoop(WORTEL, tv("b")));
    EXPECT_EQ(cursorknoop(root.get()), root.get());
    root->actief = root->kind(1);
    EXPECT_EQ(cursorknoop(root.get()), root->kind(1));
    root->kind(1)->actief = root->kind(1)->kind(0);
    EXPECT_EQ(cursorknoop(root.get()), root->kind(1)->kind(0));
    EXPECT_EQ(cursorknoop(nullptr), nullptr);
}

TEST(EditNode, VerschuifMovesTheWholeSubtree) {
    Knoop root = lijst(tv("a"), knoop(HAAKJES, tv("b")));
    root->kader = {1, 2, 3, 4};
    root->kind(0)->kader = {5, 6, 7, 8};
    root->kind(1)->kind(0)->kader = {10, 20, 30, 40};
    // Shifts add dx to left and right and dy to top and bottom: the inner box {10,20,30,40}
    // becomes {110,19,130,39} and then {111,20,131,40}, while root {1,2,3,4} becomes only
    // {2,3,4,5}.
    verschuif(root->kind(1), 100, -1); // only the brackets and below
    verschuif(root.get(), 1, 1);
    EXPECT_EQ(root->kader.left, 2);
    EXPECT_EQ(root->kader.bottom, 5);
    EXPECT_EQ(root->kind(0)->kader.top, 7);
    const Kader k = root->kind(1)->kind(0)->kader;
    EXPECT_EQ((std::array{k.left, k.top, k.right, k.bottom}), (std::array{111, 20, 131, 40}));
}

TEST(EditNode, WiskadersAndZeteigenaarReachEveryNode) {
    Knoop root = gemarkeerd();
    std::vector<teditnode*> alle;
    verzamel(root.get(), alle);
    for (teditnode* n : alle)
        n->kader = {1, 2, 3, 4};
    // A metrics object whose sizes are all zero, used here only as an owner pointer.
    struct : EditMetrics {
        int textWidth(std::string_view, int) const override { return 0; }
        int textHeight(std::string_view, int) const override { return 0; }
        int bracketWidth(int) const override { return 0; }
    } eigenaar;
    wiskaders(root.get());
    zeteigenaar(root.get(), &eigenaar);
    for (teditnode* n : alle) {
        EXPECT_EQ(n->kader.left + n->kader.top + n->kader.right + n->kader.bottom, 0);
        EXPECT_EQ(n->eigenaar, &eigenaar);
    }
}

TEST(EditNode, SpiegelMirrorsEverythingBelowTheRoot) {
    Knoop root = lijst(tv("a"), knoop(WORTEL, tv("b")));
    root->kader = {2, 2, 50, 30};
    root->kind(0)->kader = {2, 5, 12, 25};
    root->kind(1)->kader = {12, 2, 50, 30};
    root->kind(1)->kind(0)->kader = {30, 8, 40, 30};
    // Each node below the root gets left = 58 - right and right = 58 - left, with top and bottom
    // kept: {2,5,12,25} becomes {46,5,56,25}, and the inner {30,8,40,30} becomes {18,8,28,30}.
    spiegel(root.get(), 58);
    auto rij = [](const teditnode* n) {
        return std::array{n->kader.left, n->kader.top, n->kader.right, n->kader.bottom};
    };
    EXPECT_EQ(rij(root.get()), (std::array{2, 2, 50, 30}));
    EXPECT_EQ(rij(root->kind(0)), (std::array{46, 5, 56, 25}));
    EXPECT_EQ(rij(root->kind(1)), (std::array{8, 2, 46, 30}));
    EXPECT_EQ(rij(root->kind(1)->kind(0)), (std::array{18, 8, 28, 30}));
}

} // namespace
