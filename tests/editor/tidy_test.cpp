/*
 * Checks the tidying passes on small hand-built edit trees. In the cases below, one opschonen pass
 * merges neighbouring text boxes and collapses a list whose only child is a list, and
 * opschonenVolledig repeats that until nothing changes. Each case builds a fresh tree, runs the
 * pass, and compares the reported change flag, the compact vorm text and the parent links that
 * samenhangend walks. Further tests follow where actief and cursorpos end up after a merge or
 * collapse. They also cover omwikkel, which wraps the several children of a structure in one list,
 * and vulleeg, which gives each empty list an empty text box.
 */
#include <gtest/gtest.h>

#include <functional>

#include "tree_builders.h"

using namespace lumetra;
using namespace lumetra::test;

namespace {

struct TidyCase {
    const char* naam;
    // A factory rather than a tree, because a Knoop is a unique_ptr and cannot be copied into a
    // test parameter; each parameterised run builds a tree of its own.
    std::function<Knoop()> boom;
    const char* na; // the shape after one pass
    bool changed;
};

// Lets gtest print a failing case by its name instead of its bytes.
std::ostream& operator<<(std::ostream& os, const TidyCase& c) {
    return os << c.naam;
}

class OnePass : public ::testing::TestWithParam<TidyCase> {};

TEST_P(OnePass, Shape) {
    Knoop root = GetParam().boom();
    // opschonen returns whether it changed anything, so the NothingToDo and
    // ListWithTwoChildrenStays cases expect false.
    EXPECT_EQ(opschonen(root.get()), GetParam().changed);
    EXPECT_EQ(vorm(root.get()), GetParam().na);
    // Merging and collapsing move nodes from one parent to another, so the ouder links and actief
    // are checked after every pass.
    EXPECT_TRUE(samenhangend(root.get()));
}

// The last argument names each instance after the case's naam, which must therefore stay a valid
// test name without spaces.
INSTANTIATE_TEST_SUITE_P(
    Tidy, OnePass,
    ::testing::Values(
        TidyCase{"NothingToDo", [] { return lijst(tv("x"), knoop(MACHT, tv("2"))); },
                 "lijst[tv'x',macht[tv'2']]", false},
        TidyCase{"RunOfBoxesMergesInOnePass", [] { return lijst(tv("a"), tv("b"), tv("c")); },
                 "lijst[tv'abc']", true},
        TidyCase{"BoxesApartAroundAStructure",
                 [] { return lijst(tv("a"), tv("b"), knoop(WORTEL, tv("c")), tv("d"), tv("e")); },
                 "lijst[tv'ab',wortel[tv'c'],tv'de']", true},
        TidyCase{"ListInAListCollapses",
                 [] { return lijst(lijst(tv("a"), knoop(MACHT, tv("2")))); },
                 "lijst[tv'a',macht[tv'2']]", true},
        // After collapsing, boxes that met are merged in the same pass.
        TidyCase{"CollapseThenMerge", [] { return lijst(lijst(tv("a"), tv("b"))); },
                 "lijst[tv'ab']", true},
        // Children are tidied first, so nested lists collapse bottom-up.
        TidyCase{"DeepListsCollapse", [] { return lijst(lijst(lijst(tv("a")))); }, "lijst[tv'a']",
                 true},
        TidyCase{"ListWithTwoChildrenStays", [] { return lijst(lijst(tv("a")), tv("b")); },
                 "lijst[lijst[tv'a'],tv'b']", false},
        TidyCase{
            "InsideBracketsAndRoots",
            [] { return lijst(knoop(HAAKJES, tv("a"), tv("b")), knoop(NLOG, tv("1"), tv("0"))); },
            "lijst[haakjes[tv'ab'],nlog[tv'10']]", true}),
    [](const auto& info) { return std::string(info.param.naam); });

TEST(Tidy, SlotsOfStructuresStaySeparate) {
    // For these kinds each child is a slot of its own, so unlike HAAKJES or NLOG in the cases
    // above, two text boxes side by side are not merged and the pass reports no change.
    for (std::uint8_t soort : {NWORTEL, BREUK, MACHT, LOGN, INDEKS}) {
        Knoop n = knoop(soort, tv("a"), tv("b"));
        EXPECT_FALSE(opschonen(n.get())) << int(soort);
        EXPECT_EQ(n->count(), 2) << int(soort);
    }
}

// The caret sits at 2 in 'cde'; after the merge into 'abcde' it must sit at 2 plus the length of
// 'ab', which is 4, and actief must point at the box that survives.
TEST(Tidy, MergedCaretMovesIntoTheEarlierBox) {
    Knoop root = lijst(tv("ab"), tv("cde"));
    root->actief = root->kind(1);
    root->kind(1)->cursorpos = 2;
    opschonen(root.get());
    ASSERT_EQ(root->count(), 1);
    EXPECT_EQ(root->actief, root->kind(0));
    // cursorknoop must agree that the merged box now holds the caret.
    EXPECT_EQ(root->kind(0)->cursorpos, 4);
    EXPECT_EQ(cursorknoop(root.get()), root->kind(0));
}

TEST(Tidy, CaretInTheEarlierBoxStays) {
    Knoop root = lijst(tv("ab"), tv("cd"));
    root->actief = root->kind(0);
    root->kind(0)->cursorpos = 1;
    opschonen(root.get());
    EXPECT_EQ(root->actief, root->kind(0));
    EXPECT_EQ(root->kind(0)->cursorpos, 1);
}

// The inner list holds two children, so the outer list, which holds only it, collapses; its
// children move up to root, and the caret node must now be named by root directly, with its parent
// updated.
TEST(Tidy, CollapsedListHandsOverItsCaret) {
    Knoop root = lijst(lijst(tv("a"), knoop(WORTEL, tv("b"))));
    teditnode* binnen = root->kind(0);
    root->actief = binnen;
    binnen->actief = binnen->kind(1);
    opschonen(root.get());
    ASSERT_EQ(root->count(), 2);
    EXPECT_EQ(root->actief, root->kind(1));
    EXPECT_EQ(root->kind(1)->ouder, root.get());
}

// The root keeps two children, so the list directly under it stays; the list and HAAKJES contents
// nested two deep need repeated passes to settle.
TEST(Tidy, FullTidyingRepeatsUntilStable) {
    Knoop root = lijst(lijst(lijst(tv("a"), tv("b"))), knoop(HAAKJES, lijst(lijst(tv("d")))));
    opschonenVolledig(root.get());
    EXPECT_EQ(vorm(root.get()), "lijst[lijst[tv'ab'],haakjes[lijst[tv'd']]]");
    // Once stable, one more pass must find nothing to do.
    EXPECT_FALSE(opschonen(root.get()));
    EXPECT_TRUE(samenhangend(root.get()));
    // It is also called with nullptr, which must return without touching anything.
    opschonenVolledig(nullptr);
}

// omwikkel runs from the root while the caret sits on the MACHT child; the new list takes that
// place in n, so n->actief moves to the list and the list's actief keeps the MACHT node.
TEST(Tidy, OmwikkelWrapsSeveralChildrenInOneList) {
    for (std::uint8_t soort : {WORTEL, HAAKJES, ABSOLUUT}) {
        Knoop root = lijst(knoop(soort, tv("a"), knoop(MACHT, tv("2")), tv("b")));
        teditnode* n = root->kind(0);
        teditnode* macht = n->kind(1);
        n->actief = macht;
        omwikkel(root.get());
        ASSERT_EQ(n->count(), 1);
        teditnode* l = n->kind(0);
        EXPECT_EQ(l->soort, LIJST);
        EXPECT_EQ(l->tekst, "een lijstwortel");
        EXPECT_EQ(vorm(l), "lijst[tv'a',macht[tv'2'],tv'b']");
        EXPECT_EQ(n->actief, l);
        EXPECT_EQ(l->actief, macht);
        EXPECT_TRUE(samenhangend(root.get()));
    }
}

// Only the HAAKJES with two children gets a list; the WORTEL with one child and the NLOG, whose
// two children are slots, stay as they are.
TEST(Tidy, OmwikkelLeavesOtherNodesAndTheCaretAlone) {
    Knoop root = lijst(knoop(HAAKJES, tv("a"), tv("b")), knoop(WORTEL, tv("c")),
                       knoop(NLOG, tv("d"), tv("e")));
    omwikkel(root.get());
    EXPECT_EQ(vorm(root.get()),
              "lijst[haakjes[lijst[tv'a',tv'b']],wortel[tv'c'],nlog[tv'd',tv'e']]");
    // Without actief before, none after: the caret stayed before or after it.
    EXPECT_EQ(root->kind(0)->actief, nullptr);
}

// The ABSOLUUT sits inside a BREUK slot, so omwikkel must descend through the whole tree, not just
// the root's children.
TEST(Tidy, OmwikkelReachesNestedNodes) {
    Knoop root = lijst(knoop(BREUK, knoop(ABSOLUUT, tv("a"), tv("b")), tv("c")));
    omwikkel(root.get());
    EXPECT_EQ(vorm(root.get()), "lijst[breuk[absoluut[lijst[tv'a',tv'b']],tv'c']]");
}

// The childless WORTEL stays empty, since only lists are filled; a lone empty list gets one box as
// well.
TEST(Tidy, VulleegFillsEveryEmptyList) {
    Knoop root = lijst(knoop(NWORTEL, lijst(), lijst()), knoop(WORTEL));
    vulleeg(root.get());
    EXPECT_EQ(vorm(root.get()), "lijst[nwortel[lijst[tv''],lijst[tv'']],wortel[]]");
    Knoop leeg = lijst();
    vulleeg(leeg.get());
    EXPECT_EQ(vorm(leeg.get()), "lijst[tv'']");
}

} // namespace
