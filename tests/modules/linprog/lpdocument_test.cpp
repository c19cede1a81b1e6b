#include "modules/linprog/lpdocument.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "platform/binaryio.h"

namespace lumetra {
namespace {

TEST(Lpdocument, RoundTripKeepsEveryText) {
    t_lp d = lpvoorbeeld();
    d.voorwaarden.push_back("");
    d.toelichting.push_back(std::string(1000, 'a') + "\xE9"); // longer than a short string
    d.toelichting.push_back(std::string(255, 'b'));
    d.richting = Lprichting::Maximum;
    const auto bytes = schrijflp(d);
    ASSERT_TRUE(bytes);
    const Lpgelezen g = leeslp(*bytes);
    ASSERT_TRUE(g.ok()) << g.melding;
    EXPECT_EQ(g.document->doel, d.doel);
    EXPECT_EQ(g.document->voorwaarden, d.voorwaarden);
    EXPECT_EQ(g.document->toelichting, d.toelichting);
    // The direction is not stored: a read document is a minimum.
    EXPECT_EQ(g.document->richting, Lprichting::Minimum);
}

TEST(Lpdocument, ReadsTheShortStringLayout) {
    BinaryWriter w;
    w.shortString(LP_BESTANDSMERK);
    w.shortString("z = x");
    w.int32(2);
    w.shortString("x <= 1");
    w.int32(0); // an empty line
    w.int32(0);
    const Lpgelezen g = leeslp(w.data());
    ASSERT_TRUE(g.ok()) << g.melding;
    EXPECT_EQ(g.document->voorwaarden, (std::vector<std::string>{"x <= 1", ""}));
    EXPECT_TRUE(g.document->toelichting.empty());
}

TEST(Lpdocument, DamagedFilesAreRefusedWithOneMessage) {
    const std::string goed = *schrijflp(lpvoorbeeld());
    BinaryWriter ander;
    ander.shortString("GRAFIEK");
    BinaryWriter groot;
    groot.shortString(LP_BESTANDSMERK);
    groot.shortString("z");
    groot.int32(0x7fffffff); // a count no file can hold
    BinaryWriter lang;
    lang.shortString(LP_BESTANDSMERK);
    lang.int32(0x7ffffff0); // a text longer than the file
    const std::pair<std::string, const char*> gevallen[] = {
        {"", LP_GEEN_LP_BESTAND},
        {ander.data(), LP_GEEN_LP_BESTAND},
        {goed.substr(0, 8), LP_GEEN_LP_BESTAND},
        {goed.substr(0, goed.size() - 1), LP_BESCHADIGD},
        {goed + "x", LP_BESCHADIGD},
        {groot.data(), LP_BESCHADIGD},
        {lang.data(), LP_BESCHADIGD},
        {std::string(LP_MAXBESTAND + 1, 'a'), LP_BESCHADIGD},
    };
    for (const auto& [bytes, melding] : gevallen) {
        const Lpgelezen g = leeslp(bytes);
        EXPECT_FALSE(g.ok());
        EXPECT_EQ(g.melding, melding);
    }
    // Every cut of a good file is refused or read whole, never half.
    for (std::size_t n = 0; n < goed.size(); ++n)
        EXPECT_FALSE(leeslp(std::string_view(goed).substr(0, n)).ok()) << n;
}

} // namespace
} // namespace lumetra

namespace lumetra {
namespace {

// The fuzzer's seeds are files this program wrote: the example's file there
// is byte for byte what saving the example gives now, and every file seed
// reads.
TEST(Lpdocument, TheFuzzSeedsAreFilesTheProgramWrites) {
    auto lees = [](const char* naam) {
        std::ifstream in(std::string(LP_CORPUS) + "/" + naam, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        return bytes.empty() ? bytes : bytes.substr(1); // the fuzzer's choice byte
    };
    EXPECT_EQ(lees("voorbeeld_lp"), *schrijflp(lpvoorbeeld()));
    for (const char* naam : {"voorbeeld_lp", "leeg_lp", "lang_lp"})
        EXPECT_TRUE(leeslp(lees(naam)).ok()) << naam;
}

} // namespace
} // namespace lumetra
