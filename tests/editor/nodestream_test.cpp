/*
 * Checks the binary form of editor trees: schrijfknoop writes a node and its subtree through
 * BinaryWriter, and leesknoop rebuilds it from a BinaryReader for a given document version. A
 * round trip must keep kinds, texts and table values while every editing field comes back at its
 * new-node default. Table column texts depend on the version and, for older documents, on the
 * global decimal separator. Truncated, malformed, over-deep or random input must give nullptr
 * together with a failed reader, or else a tree that passes samenhangend.
 */
#include <gtest/gtest.h>

#include <string>

#include "editor/nodestream.h"
#include "engine/numbertext.h"
#include "tree_builders.h"

using namespace lumetra;
using namespace lumetra::test;

namespace {

// The version used when a test passes none; it is at least 15, so column records carry their two
// texts.
constexpr int VERSIE = 30;

// take() hands back every byte the writer produced for this subtree.
std::string schrijf(const teditnode* n) {
    BinaryWriter w;
    schrijfknoop(n, w);
    return w.take();
}

// The EXPECT checks that a null result and a failed reader always come together; heelGelezen also
// needs every byte consumed, so leftover bytes after the root are noticed.
Knoop lees(const std::string& bytes, int versie = VERSIE, bool* heelGelezen = nullptr) {
    BinaryReader r(bytes);
    Knoop n = leesknoop(r, versie);
    EXPECT_EQ(n != nullptr, r.ok());
    if (heelGelezen) *heelGelezen = r.ok() && r.atEnd();
    return n;
}

// A formula with every kind of node.
Knoop alleSoorten() {
    // The last text box holds bytes outside ASCII, so the stream must carry texts byte for byte.
    Knoop root =
        lijst(tv("x"), knoop(MACHT, tv("2")), knoop(BREUK, tv("1"), lijst(tv("y"))),
              knoop(WORTEL, tv("a")), knoop(NWORTEL, lijst(tv("3")), lijst(tv("b"))),
              knoop(HAAKJES, tv("c")), knoop(ABSOLUUT, tv("d")), tv("log"), knoop(LOGN, tv("2")),
              knoop(NLOG, tv("5")), tv("u"), knoop(INDEKS, tv("n")), tv("\x1e\xff\xe9"));
    // The second column has empty texts and values -0.125 and NIETGEZET, so after reading its x
    // text is filled as "-0.125" and its y text stays empty.
    Knoop tabel = knoop(TABELTYPE, kolom("1", "2,5"), kolom("", ""));
    tabel->kind(0)->xwaarde = 1;
    tabel->kind(0)->ywaarde = 2.5L;
    tabel->kind(1)->xwaarde = -0.125L;
    tabel->kind(1)->ywaarde = NIETGEZET;
    root->voegtoe(std::move(tabel));
    return root;
}

TEST(NodeStream, RoundTripKeepsKindsTextsAndValues) {
    Knoop root = alleSoorten();
    const std::string bytes = schrijf(root.get());
    bool heel = false;
    Knoop terug = lees(bytes, VERSIE, &heel);
    ASSERT_TRUE(terug);
    EXPECT_TRUE(heel);
    // The empty column texts are filled from the values; an unset value stays empty.
    EXPECT_EQ(vorm(terug.get()),
              vorm(root.get()).replace(vorm(root.get()).find("kolom'/'"), 8, "kolom'-0.125/'"));
    EXPECT_TRUE(samenhangend(terug.get()));
    // laatste() is the table appended last in alleSoorten; kind(1) is its second column.
    const teditnode* k = terug->laatste()->kind(1);
    EXPECT_EQ(k->xwaarde, -0.125L);
    EXPECT_EQ(k->ywaarde, NIETGEZET);
    EXPECT_EQ(terug->laatste()->kind(0)->ywaarde, 2.5L);
    EXPECT_EQ(schrijf(terug.get()).size(), bytes.size() + 7); // "-0.125" in its string record
}

// Pins every byte, so any change in record layout makes this test fail.
TEST(NodeStream, ExactBytesOfATextBox) {
    EXPECT_EQ(schrijf(tv("ab").get()), std::string("\0\0\0\0\0\3\0\0\0\2ab", 12));
    EXPECT_EQ(schrijf(tv("").get()), std::string("\0\0\0\0\0\0\0\0\0", 9));
    // A list record is followed at once by its child's record, with nothing after the last child.
    EXPECT_EQ(schrijf(lijst(tv("")).get()),
              std::string("\5\1\0\0\0", 5) + std::string("\0\0\0\0\0\0\0\0\0", 9));
}

// None of these fields is written, so the read tree has an empty list text, no active child, caret
// 0, ervoor true, selbegin -1, no selection, an empty rectangle and size 0.
TEST(NodeStream, ReadNodesHaveTheDefaultsOfNewNodes) {
    Knoop root = lijst(tv("ab"), knoop(BREUK, tv("1"), tv("2")));
    root->tekst = "hoofdlijst";
    root->actief = root->kind(0);
    root->kind(0)->cursorpos = 2;
    root->kind(1)->ervoor = false;
    root->kader = {1, 2, 3, 4};
    root->grootte = 12;
    selecteeralles(root.get());
    Knoop terug = lees(schrijf(root.get()));
    ASSERT_TRUE(terug);
    EXPECT_EQ(terug->tekst, "");
    EXPECT_EQ(terug->kind(1)->tekst, "");
    EXPECT_EQ(terug->actief, nullptr);
    EXPECT_EQ(terug->kind(0)->cursorpos, 0);
    EXPECT_TRUE(terug->kind(1)->ervoor);
    EXPECT_EQ(terug->selbegin, -1);
    EXPECT_FALSE(terug->geselecteerd);
    EXPECT_EQ(terug->kader.right, 0);
    EXPECT_EQ(terug->grootte, 0);
}

// The cut happens when writing, so the reader sees a valid record whose text is the first 255
// characters.
TEST(NodeStream, LongTextsAreCutTo255OnWriting) {
    Knoop terug = lees(schrijf(tv(std::string(300, 'x')).get()));
    ASSERT_TRUE(terug);
    EXPECT_EQ(terug->tekst, std::string(255, 'x'));
}

// A table column record by hand: no children, the two values, and from
// version 15 the two texts.
std::string kolomrecord(extended x, extended y, const std::string& xt, const std::string& yt,
                        bool metTeksten) {
    // Field order: kind byte, child count 0, the two extended values, then, when metTeksten, the
    // two short strings.
    BinaryWriter w;
    w.byte(TABELKOLOM);
    w.int32(0);
    w.ext(x);
    w.ext(y);
    if (metTeksten) {
        w.shortString(xt);
        w.shortString(yt);
    }
    return w.take();
}

TEST(NodeStream, TableColumnTextsByVersion) {
    struct Geval {
        int versie;
        extended x, y;
        const char *xt, *yt;     // stored (version 15 and later)
        const char *xuit, *yuit; // shown after reading
    };
    // Version 14 makes texts from the values: 1e20 becomes "1E20" and 1/3 becomes
    // "0.333333333333333", fifteen significant digits.
    const Geval gevallen[] = {
        // Older documents: texts from the values, empty for an unset value.
        {14, 2.5L, NIETGEZET, "", "", "2.5", ""},
        {14, NIETGEZET, -3, "", "", "", "-3"},
        {14, 1e20L, 1.0L / 3, "", "", "1E20", "0.333333333333333"},
        // From version 15 the stored texts win; an empty one is made from the value.
        {15, 2.5L, 7, "5/2", "", "5/2", "7"},
        {30, 0.1L, NIETGEZET, "", "", "0.1", ""},
    };
    for (const Geval& g : gevallen) {
        // The record gets texts exactly for versions 15 and later, matching what leesknoop expects
        // for that version; the x value is read back unchanged in every case.
        Knoop k = lees(kolomrecord(g.x, g.y, g.xt, g.yt, g.versie >= 15), g.versie);
        ASSERT_TRUE(k) << g.versie << " " << g.xuit;
        EXPECT_EQ(k->xtekst, g.xuit) << g.versie;
        EXPECT_EQ(k->ytekst, g.yuit) << g.versie;
        EXPECT_EQ(k->xwaarde, g.x);
    }
}

// Texts made from values use the separator set when reading, so 2.5 becomes "2,5"; the separator
// is reset before the asserts so a failure cannot leave ',' for later tests.
TEST(NodeStream, OldTableTextsUseTheDecimalSeparator) {
    zetDecimaalteken(',');
    Knoop k = lees(kolomrecord(2.5L, -0.5L, "", "", false), 14);
    zetDecimaalteken('.');
    ASSERT_TRUE(k);
    EXPECT_EQ(k->xtekst, "2,5");
    EXPECT_EQ(k->ytekst, "-0,5");
}

// Every proper prefix, from no bytes to one byte short, must be refused, so no record may end
// early without the reader noticing.
TEST(NodeStream, EveryTruncationIsRefused) {
    const std::string bytes = schrijf(alleSoorten().get());
    for (std::size_t n = 0; n < bytes.size(); ++n) {
        BinaryReader r(std::string_view(bytes).substr(0, n));
        EXPECT_EQ(leesknoop(r, VERSIE), nullptr) << n;
        EXPECT_FALSE(r.ok()) << n;
    }
}

TEST(NodeStream, MalformedRecordsAreRefused) {
    // Builds only a record header: the kind byte and an int32 child count.
    auto kop = [](std::uint8_t soort, std::int32_t aantal) {
        BinaryWriter w;
        w.byte(soort);
        w.int32(aantal);
        return w.take();
    };
    const std::string leegvak = schrijf(tv("").get());
    struct Geval {
        const char* naam;
        std::string bytes;
    };
    // "count above the cap" supplies enough zero bytes for every claimed child, so its refusal
    // must come from MAX_KINDEREN rather than from running out of bytes.
    const Geval gevallen[] = {
        {"unknown kind", kop(13, 0)},
        {"kind 255", kop(255, 0)},
        {"negative count", kop(LIJST, -1)},
        {"huge count", kop(LIJST, 0x7fffffff) + leegvak},
        {"count beyond the bytes", kop(LIJST, 3) + leegvak + leegvak},
        {"count above the cap",
         kop(LIJST, MAX_KINDEREN + 1) + std::string(5 * (MAX_KINDEREN + 1), '\0')},
        // Text boxes and table columns have no children.
        {"text box with a child", kop(TEKSTVAK, 1) + leegvak + std::string(4, '\0')},
        {"table column with a child", kop(TABELKOLOM, 1) + leegvak + std::string(40, '\0')},
        {"string longer than the bytes", kop(TEKSTVAK, 0) + std::string("\x40\0\0\0\3abc", 8)},
        {"bad child", kop(LIJST, 2) + leegvak + kop(99, 0)},
    };
    for (const Geval& g : gevallen) {
        BinaryReader r(g.bytes);
        EXPECT_EQ(leesknoop(r, VERSIE), nullptr) << g.naam;
        EXPECT_FALSE(r.ok()) << g.naam;
    }
}

// Exactly MAX_KINDEREN children are still accepted; with "count above the cap" this makes the
// limit inclusive.
TEST(NodeStream, MaximumChildrenAreRead) {
    Knoop l = lijst();
    for (int i = 0; i < MAX_KINDEREN; ++i)
        l->voegtoe(tv(""));
    Knoop terug = lees(schrijf(l.get()));
    ASSERT_TRUE(terug);
    EXPECT_EQ(terug->count(), MAX_KINDEREN);
}

// count nested powers around one text box.
Knoop genest(int diepte) {
    // diepte counts levels: 1 is the bare text box, and each loop step wraps one more MACHT around
    // it.
    Knoop n = tv("x");
    for (int i = 1; i < diepte; ++i)
        n = knoop(MACHT, std::move(n));
    return n;
}

// A tree MAX_KNOOPDIEPTE levels deep is read; one level more is refused.
TEST(NodeStream, NestingIsCapped) {
    EXPECT_NE(lees(schrijf(genest(MAX_KNOOPDIEPTE).get())), nullptr);
    EXPECT_EQ(lees(schrijf(genest(MAX_KNOOPDIEPTE + 1).get())), nullptr);

    // A stream that claims endless nesting stops at the cap, without recursing further.
    std::string diep;
    // 100000 identical headers, each claiming one child: reading must give up at the depth cap
    // instead of recursing through all of them.
    for (int i = 0; i < 100000; ++i)
        diep += std::string("\4\1\0\0\0", 5);
    BinaryReader r(diep);
    EXPECT_EQ(leesknoop(r, VERSIE), nullptr);
    EXPECT_FALSE(r.ok());
}

TEST(NodeStream, GarbageNeverCrashes) {
    // A fixed pseudo-random sequence: whatever comes out must be a valid tree
    // or a refusal.
    std::uint32_t s = 12345;
    // Input lengths cycle from 1 to 64 bytes; odd rounds keep bytes below 14, even rounds use any
    // byte.
    for (int ronde = 0; ronde < 2000; ++ronde) {
        std::string bytes;
        const int n = 1 + ronde % 64;
        for (int i = 0; i < n; ++i) {
            // A linear congruential step; the uint32 wraps modulo 2^32, and the byte is taken from
            // bit 16 upward.
            s = s * 1103515245u + 12345u;
            std::uint8_t b = static_cast<std::uint8_t>(s >> 16);
            // Mostly small values, so that some records get deep.
            bytes += static_cast<char>(ronde % 2 ? b % 14 : b);
        }
        BinaryReader r(bytes);
        // Every third round reads as version 14, so the older column layout gets random input too.
        Knoop k = leesknoop(r, ronde % 3 ? VERSIE : 14);
        if (k) {
            EXPECT_TRUE(samenhangend(k.get()));
        }
    }
}

// A reader that has already failed gives nullptr without building anything from the bytes.
TEST(NodeStream, AFailedReaderReadsNothing) {
    const std::string bytes = schrijf(tv("x").get());
    BinaryReader r(bytes);
    r.fail();
    EXPECT_EQ(leesknoop(r, VERSIE), nullptr);
}

} // namespace
