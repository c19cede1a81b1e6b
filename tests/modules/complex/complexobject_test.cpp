/*
 * Checks the complex-function document and its byte form: the defaults of the first document, a
 * copy that shares nothing with its source, and the pair schrijfcmp and leescmp. A written
 * document must read back field by field and write again to the same bytes. Input that is cut
 * short or has a byte too many gives one fixed message. A later version and bad line counts are
 * refused, and the files in a corpus directory must read back and rewrite unchanged when that
 * directory exists.
 */
#include "modules/complex/complexobject.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "modules/diffeq/dvbestand.h"
#include "platform/binaryio.h"

namespace lumetra {
namespace {

TEST(Complexobject, FirstDocumentSquares) {
    const auto d = tcomplexobject::eerste();
    ASSERT_TRUE(d->gedefinieerd());
    EXPECT_EQ(d->functie->LinearText(), "z ^(2)");
    EXPECT_EQ(d->domein.xmin, -4);
    EXPECT_EQ(d->bereik.ymax, 16);
    EXPECT_EQ(d->bereik.xnaam, "u");
    EXPECT_EQ(d->punten, 50);
    // For z² at 1 + i: (1 + i)² = 1 + 2i − 1 = 2i, so the real part is 0 and the imaginary part is
    // 2.
    const Complexuitkomst u = d->waarde({1, 1});
    ASSERT_TRUE(u.ok);
    EXPECT_NEAR(u.w.re, 0, 1e-18L);
    EXPECT_NEAR(u.w.im, 2, 1e-18L);
    // A new document has no function and no values.
    EXPECT_FALSE(tcomplexobject().waarde({1, 1}).ok);
}

TEST(Complexobject, CopyIsDeep) {
    auto d = tcomplexobject::eerste();
    // The copy is taken before d gets a new function, a recompile and a new domain. It still shows
    // z², the bound −4 and a value at 2, so none of these changes reach it through d.
    const tcomplexobject kopie(*d);
    d->functie = std::make_unique<tfunctie>("1/z");
    d->compileer();
    d->domein.xmin = -1;
    EXPECT_EQ(kopie.functie->LinearText(), "z ^(2)");
    EXPECT_EQ(kopie.domein.xmin, -4);
    EXPECT_TRUE(kopie.waarde({2, 0}).ok);
}

// The logarithm with a cut, written and read back: the cut still holds.
TEST(Cmpbestand, RoundTripKeepsTheCut) {
    // For each cut, the imaginary part of ln must lie in [snede, snede + 2π) after the round trip.
    // With the cut 0, ln(1 − i) has 7π/4 there; with −π it has −π/4.
    for (extended snede : {0.0L, -PI_EXT}) {
        auto d = tcomplexobject::eerste();
        d->functie = std::make_unique<tfunctie>("ln(z)");
        ASSERT_TRUE(d->compileer());
        d->snede = snede;
        d->snedetekst = snede == 0 ? "0" : "-pi";
        d->cirkels = 3;
        d->stralen = 12;
        d->punten = 20;
        d->horizontalelijnen = 4;
        d->verticalelijnen = 7;
        d->bereik.xmin = -2.5L;
        d->bereik.xmintekst = "-2.5";
        const std::string bytes = schrijfcmp(*d);
        const CmpGelezen g = leescmp(bytes);
        ASSERT_TRUE(g.ok()) << g.melding;
        const tcomplexobject& t = *g.document;
        EXPECT_EQ(t.snedetekst, d->snedetekst);
        EXPECT_EQ(t.snede, snede);
        EXPECT_EQ(t.cirkels, 3);
        EXPECT_EQ(t.stralen, 12);
        EXPECT_EQ(t.punten, 20);
        EXPECT_EQ(t.horizontalelijnen, 4);
        EXPECT_EQ(t.verticalelijnen, 7);
        EXPECT_EQ(t.bereik.xmin, -2.5L);
        EXPECT_EQ(t.bereik.xmintekst, "-2.5");
        // The domain name and the reserve text were never set here, so their values come from
        // eerste and must survive the round trip.
        EXPECT_EQ(t.domein.xnaam, "x");
        EXPECT_EQ(t.reservetekst, "2");
        EXPECT_EQ(t.functie->LinearText(), "ln(z)");
        for (const complexgetal z :
             {complexgetal{1, -1}, complexgetal{-1, -1e-3L}, complexgetal{-1, 1}}) {
            const Complexuitkomst u = t.waarde(z);
            ASSERT_TRUE(u.ok);
            EXPECT_GE(u.w.im, snede);
            EXPECT_LT(u.w.im, snede + 2 * PI_EXT);
        }
        // Written again, the same bytes.
        EXPECT_EQ(schrijfcmp(t), bytes);
    }
}

TEST(Cmpbestand, RefusedFilesGiveOneMessage) {
    // Every proper prefix of a valid document, the empty one included, must be refused with the
    // same damaged-file message, never with a partial document.
    const std::string goed = schrijfcmp(*tcomplexobject::eerste());
    // Cut short anywhere.
    for (std::size_t n = 0; n < goed.size(); ++n) {
        const CmpGelezen g = leescmp(std::string_view(goed).substr(0, n));
        ASSERT_FALSE(g.ok()) << n;
        EXPECT_EQ(g.melding, CMP_BESCHADIGD_MELDING);
    }
    // A byte too many.
    EXPECT_FALSE(leescmp(goed + '\0').ok());
    // A later version.
    std::string later = goed;
    // Setting the first byte to 31 must give the later-version message, not the damaged one.
    later[0] = 31;
    EXPECT_EQ(leescmp(later).melding, DV_LATERE_VERSIE_MELDING);
    // Counts that would drive the drawing loops: negative or absurd.
    for (std::int32_t slecht : {-1, MAX_CMP_LIJNEN + 1, 0x7fffffff}) {
        std::string b = goed;
        // The last four bytes are overwritten with a raw int32 in host byte order. −1, one past
        // MAX_CMP_LIJNEN and the largest int32 must all be refused.
        std::memcpy(&b[b.size() - 4], &slecht, 4); // verticalelijnen
        EXPECT_FALSE(leescmp(b).ok()) << slecht;
    }
}

TEST(Cmpbestand, ReadsTheFilesTheProgramWrote) {
    const std::filesystem::path map(CMP_CORPUS);
    // The corpus path is fixed when the tests are built; without it the test is skipped rather
    // than failed.
    if (!std::filesystem::exists(map)) GTEST_SKIP() << "no corpus";
    int gelezen = 0;
    for (const auto& e : std::filesystem::directory_iterator(map)) {
        std::ifstream in(e.path(), std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), {});
        const CmpGelezen g = leescmp(bytes);
        EXPECT_TRUE(g.ok()) << e.path() << ": " << g.melding;
        // The rewrite is compared only after a successful read, because g.document is
        // dereferenced.
        if (g.ok()) EXPECT_EQ(schrijfcmp(*g.document), bytes) << e.path();
        ++gelezen;
    }
    // At least one file must have been read, so an empty corpus directory does not pass silently.
    EXPECT_GT(gelezen, 0);
}

} // namespace
} // namespace lumetra
