/*
 * Checks the deep copy of formula edit trees and indexkopie, which copies a tree while turning
 * marker texts into a name box followed by an index node. Trees are built with the tree_builders
 * helpers, compared by their vorm text, and checked with samenhangend so that every parent link in
 * the copy points into the copy. A plain copy keeps texts, sizes and table values but drops the
 * caret path, selection, frame and owner.
 */
#include <gtest/gtest.h>

#include "tree_builders.h"

using namespace lumetra;
using namespace lumetra::test;

namespace {

TEST(Copy, DeepCopyKeepsContentAndDropsState) {
    Knoop root =
        lijst(tv("x"), knoop(BREUK, tv("1"), lijst(tv("y"))), knoop(TABELTYPE, kolom("1,5", "")));
    root->tekst = "hoofdlijst";
    teditnode* k = root->kind(2)->kind(0);
    k->xwaarde = 1.5L;
    k->ywaarde = NIETGEZET;
    root->actief = root->kind(1);
    root->kind(1)->actief = root->kind(1)->kind(0);
    root->kind(0)->cursorpos = 1;
    root->breedte = 77;
    root->kind(1)->hoogte = 33;
    root->kader = {1, 2, 3, 4};
    // Everything is marked first so the copy can be seen to drop the marks.
    selecteeralles(root.get());

    Knoop c = kopieerknoop(root.get());
    ASSERT_TRUE(c);
    EXPECT_EQ(vorm(c.get()), vorm(root.get()));
    EXPECT_TRUE(samenhangend(c.get()));
    EXPECT_EQ(c->ouder, nullptr);
    EXPECT_EQ(c->tekst, "hoofdlijst");
    EXPECT_EQ(c->kind(1)->tekst, "breuk");
    EXPECT_EQ(c->breedte, 77);
    EXPECT_EQ(c->kind(1)->hoogte, 33);
    const teditnode* ck = c->kind(2)->kind(0);
    EXPECT_EQ(ck->xwaarde, 1.5L);
    EXPECT_EQ(ck->ywaarde, NIETGEZET);
    EXPECT_EQ(ck->xtekst, "1,5");

    // The copy has no actief path, so its caret node is its own root.
    EXPECT_EQ(cursorknoop(c.get()), c.get());
    EXPECT_FALSE(c->ervoor);
    EXPECT_FALSE(c->kind(1)->ervoor);
    EXPECT_FALSE(c->geselecteerd);
    EXPECT_EQ(c->selbegin, -1);
    // The original frame was {1, 2, 3, 4}; the copy's is reset, shown by right being 0.
    EXPECT_EQ(c->kader.right, 0);
    EXPECT_EQ(c->eigenaar, nullptr);

    // Independent: changing the copy leaves the original alone.
    c->kind(0)->tekst = "z";
    EXPECT_EQ(root->kind(0)->tekst, "x");
    // A null tree copies to null.
    EXPECT_EQ(kopieerknoop(nullptr), nullptr);
}

struct IndexCase {
    const char* tekst;
    const char* vorm;
};

TEST(Copy, IndexkopieShowsMarkersAsIndexedNames) {
    const IndexMarker a{"u(t)", "u", "t"};
    const IndexMarker b{"u(t+1)", "u", "t+1"};
    // "u(s)" matches neither marker and stays one text box, as does the empty text.
    const IndexCase gevallen[] = {
        {"u(t)", "lijst[tv'u',indeks[tv't']]"},
        // Any case, and the text around it kept: before the marker it joins
        // the name, after it it becomes a last box.
        {"2*U(T)+1", "lijst[tv'2*u',indeks[tv't'],tv'+1']"},
        {"u(t+1)-u(t)", "lijst[tv'u',indeks[tv't+1'],tv'-u',indeks[tv't']]"},
        {"u(s)", "tv'u(s)'"},
        {"", "tv''"},
    };
    for (const IndexCase& g : gevallen) {
        Knoop root = lijst(tv(g.tekst));
        // In each case the marker a stands for the whole of u(t), b for u(t+1).
        Knoop c = indexkopie(root.get(), a, b);
        EXPECT_EQ(vorm(c->kind(0)), g.vorm) << g.tekst;
        EXPECT_TRUE(samenhangend(c.get())) << g.tekst;
    }
}

TEST(Copy, IndexkopieTriesTheSecondMarkerFirst) {
    // With the shorter marker tried first, "u(t+1)" would never be found
    // whole when the first one is a prefix of it.
    const IndexMarker a{"u(t", "u", "t"};
    const IndexMarker b{"u(t+1)", "v", "t+1"};
    Knoop c = indexkopie(tv("u(t+1)").get(), a, b);
    // b is the second marker here and is tried first, so "u(t+1)" matches whole and becomes v with
    // index t+1.
    EXPECT_EQ(vorm(c.get()), "lijst[tv'v',indeks[tv't+1']]");
    Knoop d = indexkopie(tv("u(t+1)").get(), b, a);
    // With the arguments swapped, "u(t" is tried first and matches the prefix, leaving "+1)" as a
    // trailing text box.
    EXPECT_EQ(vorm(d.get()), "lijst[tv'u',indeks[tv't'],tv'+1)']");
}

TEST(Copy, IndexkopieCopiesStructuresAndIgnoresEmptyMarkers) {
    // The empty marker text of a is skipped; b turns the "x" in "2x" into "2y" indexed by 0, which
    // makes the denominator a list.
    const IndexMarker a{"", "q", "1"};
    const IndexMarker b{"x", "y", "0"};
    Knoop root = lijst(knoop(BREUK, tv("1"), tv("2x")), knoop(MACHT, tv("3")));
    Knoop c = indexkopie(root.get(), a, b);
    EXPECT_EQ(vorm(c.get()), "lijst[breuk[tv'1',lijst[tv'2y',indeks[tv'0']]],macht[tv'3']]");
    // Structure nodes keep their names in the copy.
    EXPECT_EQ(c->kind(0)->tekst, "breuk");
    EXPECT_TRUE(samenhangend(c.get()));
}

} // namespace
