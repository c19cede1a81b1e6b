/*
 * Covers the profile list written as sectioned key=value text: schrijfprofielen produces CRLF
 * lines under [ALGEMEEN], [LT_n] and [AXIS_n] sections, and leesprofielen reads them back. A round
 * trip keeps every key, the password and the help site, under either decimal separator. Reading
 * accepts keys in any case, spaces around '=', commas as decimal points and a trailing minus.
 * Missing keys take the tinstelobject defaults, while a count that is missing or unusable gives
 * the single built-in profile. Counts and out-of-range values are brought back within their
 * limits.
 */
#include "shell/instellijst.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/numbertext.h"
#include "shell_test_util.h"

namespace lumetra {
namespace {

using test::drieProfielen;

class Instellijst : public ::testing::Test {
  protected:
    // Tests here change the global decimal separator, so it is set back to '.' after each one.
    void TearDown() override { zetDecimaalteken('.'); }
};

TEST_F(Instellijst, EveryKeyOfThreeProfilesAndThePasswordSurviveWriteAndRead) {
    // The round trip runs under both separators, so written reals must read back the same
    // whichever separator is current.
    for (char scheiding : {'.', ','}) {
        zetDecimaalteken(scheiding);
        tinstellijst lijst = drieProfielen();
        lijst.wachtwoord = twachtwoord::nieuw("Geheim42", test::testiteraties);
        lijst.helpsite = "https://school.example/lumetra/";

        const std::string bytes = schrijfprofielen(lijst);
        const tinstellijst terug = leesprofielen(bytes);

        ASSERT_EQ(terug.profielen.size(), 3u);
        for (std::size_t i = 0; i < 3; ++i)
            EXPECT_EQ(terug.profielen[i], lijst.profielen[i]) << "profile " << i;
        EXPECT_TRUE(terug.wachtwoord.klopt("Geheim42"));
        // klopt is case sensitive: the same password with a lowercase first letter is refused.
        EXPECT_FALSE(terug.wachtwoord.klopt("geheim42"));
        EXPECT_EQ(terug.helpsite, lijst.helpsite);
        // Nothing is lost or reformatted the second time round.
        EXPECT_EQ(schrijfprofielen(terug), bytes);
    }
}

TEST_F(Instellijst, WritesEveryKeyOfBothSectionsPerProfile) {
    tinstellijst lijst;
    lijst.profielen = {tinstelobject{}, tinstelobject{}};
    const std::string bytes = schrijfprofielen(lijst);
    // Each line ends in CRLF; [LT_1] and [AXIS_1] hold the second profile, and keys with empty
    // values are still written.
    for (const char* regel :
         {"[ALGEMEEN]\r\naantal=2\r\n", "[LT_1]\r\nnaam=\r\nbestand=begin.grf\r\n",
          "\r\nshownames=1\r\n", "\r\nimport=1\r\n", "\r\nset_toename_groei=1.2\r\n",
          "[AXIS_1]\r\nxaxis=\r\n", "\r\nvbx4=aantal\r\n", "\r\nvby5_arab=weight\r\n",
          "\r\nfrom=\r\nto=\r\n"})
        EXPECT_NE(bytes.find(regel), std::string::npos) << regel;
    // Neither a from_arab key nor a password line is written when the list has no password.
    EXPECT_EQ(bytes.find("from_arab"), std::string::npos);
    EXPECT_EQ(bytes.find("wachtwoord"), std::string::npos);
}

TEST_F(Instellijst, MissingKeysTakeTheirDefaultsNotTheBuiltInValues) {
    const tinstellijst lijst = leesprofielen("[ALGEMEEN]\naantal=1\n[LT_0]\nnaam=Klas 2b\n");
    ASSERT_EQ(lijst.profielen.size(), 1u);
    tinstelobject verwacht;
    verwacht.naam = "Klas 2b";
    // A profile read with only its name equals a default tinstelobject; lantaarnpaal shows the
    // difference, false here but true in the built-in profile.
    EXPECT_EQ(lijst.profielen[0], verwacht);
    EXPECT_FALSE(lijst.profielen[0].lantaarnpaal);
    EXPECT_TRUE(tinstelobject::ingebouwd().lantaarnpaal);
    EXPECT_TRUE(lijst.wachtwoord.leeg());
}

TEST_F(Instellijst, ReadsAFileAsPeopleAndOlderVersionsWriteIt) {
    // Byte 0xEB is a single non-UTF-8 byte and must come back unchanged.
    const tinstellijst lijst = leesprofielen("[algemeen]\r\n"
                                             "AANTAL = 1\r\n"
                                             "[lt_0]\r\n"
                                             "NAAM=Co\xEB"
                                             "ffici\xEB"
                                             "nten\r\n"
                                             "Shownames=0\r\n"
                                             "Lijn=1\r\n"
                                             "set_toename_groei=1,5\r\n"
                                             "set_constant_groei=2-\r\n"
                                             "lantaarnpaal=1\r\n"
                                             "[Axis_0]\r\n"
                                             "XAXIS=tijd\r\n"
                                             "vbx3_ARAB=speed\r\n");
    ASSERT_EQ(lijst.profielen.size(), 1u);
    const tinstelobject& p = lijst.profielen[0];
    EXPECT_EQ(p.naam, "Co\xEB"
                      "ffici\xEB"
                      "nten");
    EXPECT_FALSE(p.shownames);
    EXPECT_EQ(p.lijn, 1);
    // "1,5" reads as 1.5 although the separator is '.', and "2-" with a trailing minus reads as
    // -2.
    EXPECT_EQ(p.set_toename_groei, 1.5L);
    EXPECT_EQ(p.set_constant_groei, -2.0L);
    EXPECT_TRUE(p.lantaarnpaal);
    EXPECT_EQ(p.assen.xaxis, "tijd");
    // vbx3_ARAB fills index 2, so the number in the key counts from 1; assen.vbx[2], which has no
    // key of its own, equals the XAXIS value.
    EXPECT_EQ(p.assen_arab.vbx[2], "speed");
    EXPECT_EQ(p.assen.vbx[2], "tijd");
}

TEST_F(Instellijst, UnreadableRealsTakeTheirDefault) {
    const tinstellijst lijst = leesprofielen(
        "[ALGEMEEN]\naantal=1\n[LT_0]\nset_toename_groei=veel\nset_constant_groei=inf\n");
    // "veel" and "inf" cannot be read as finite reals, so each key keeps its default, 1.2 and 2.0.
    EXPECT_EQ(lijst.profielen[0].set_toename_groei, 1.2L);
    EXPECT_EQ(lijst.profielen[0].set_constant_groei, 2.0L);
}

TEST_F(Instellijst, TheCountIsTakenOnlyAsFarAsTheFileHoldsProfiles) {
    const std::string drie = "[LT_0]\nnaam=A\n[LT_1]\nnaam=B\n[AXIS_2]\nxaxis=c\n";
    struct Case {
        std::string bytes;
        std::vector<std::string> namen; // "<Naam>" alone: the built-in profile
    };
    // A count of 0 or below, a missing or unreadable count, or no profile sections at all gives
    // the built-in profile alone. A larger count is cut to the highest section index present plus
    // one: [AXIS_2] makes three, even with 2147483647 asked. Gaps are filled with unnamed
    // profiles.
    const Case cases[] = {
        {"", {"<Naam>"}},
        {"[ALGEMEEN]\naantal=0\n" + drie, {"<Naam>"}},
        {"[ALGEMEEN]\n" + drie, {"<Naam>"}},
        {"[ALGEMEEN]\naantal=-5\n" + drie, {"<Naam>"}},
        {"[ALGEMEEN]\naantal=veel\n" + drie, {"<Naam>"}},
        {"[ALGEMEEN]\naantal=2\n" + drie, {"A", "B"}},
        {"[ALGEMEEN]\naantal=3\n" + drie, {"A", "B", ""}},
        {"[ALGEMEEN]\naantal=2147483647\n" + drie, {"A", "B", ""}},
        {"[ALGEMEEN]\naantal=3\n", {"<Naam>"}},
        {"[ALGEMEEN]\naantal=3\n[LT_0]\nnaam=A\n[LT_2]\nnaam=C\n", {"A", "", "C"}},
        // Section names the writer never makes count for nothing.
        {"[ALGEMEEN]\naantal=9\n[LT_01]\nnaam=x\n[LT_-1]\n[LT_1a]\n[LT_]\n", {"<Naam>"}},
        {"[ALGEMEEN]\naantal=2147483647\n[LT_99999999999]\nnaam=x\n", {"<Naam>"}},
    };
    for (const auto& c : cases) {
        const tinstellijst lijst = leesprofielen(c.bytes);
        std::vector<std::string> namen;
        for (const auto& p : lijst.profielen)
            namen.push_back(p.naam);
        EXPECT_EQ(namen, c.namen) << c.bytes;
        if (c.namen == std::vector<std::string>{"<Naam>"}) {
            // In the fallback case the whole profile, not only its name, must equal the built-in
            // one.
            EXPECT_EQ(lijst.profielen[0], tinstelobject::ingebouwd());
        }
    }
}

TEST_F(Instellijst, ACountBeyondTheLimitReadsNoMoreThanTheLimit) {
    // The section at index maxprofielen is dropped, and the one just below it is kept as the last
    // profile.
    const std::string hoogste = "[LT_" + std::to_string(maxprofielen - 1) + "]\nnaam=laatste\n";
    tinstellijst lijst = leesprofielen("[ALGEMEEN]\naantal=100000\n" + hoogste + "[LT_" +
                                       std::to_string(maxprofielen) + "]\n");
    ASSERT_EQ(lijst.profielen.size(), static_cast<std::size_t>(maxprofielen));
    EXPECT_EQ(lijst.profielen.back().naam, "laatste");
}

TEST_F(Instellijst, ChoicesOutsideTheirItemsAndWidthsOutOfRangeAreBroughtBack) {
    struct Case {
        const char* regel;
        // A pointer to member lets one table check a different int field in each row.
        std::int32_t tinstelobject::*veld;
        std::int32_t verwacht;
    };
    // Out-of-range choices are replaced, but not all by the same value: yis=7 becomes 0 while
    // Lijn=-1 becomes 2. Widths are clamped, aantalpogingen stays within 1..999, and a negative
    // lijn_x1 is kept as read.
    const Case cases[] = {
        {"yis=7", &tinstelobject::yis, 0},
        {"yis=2", &tinstelobject::yis, 2},
        {"Lijn=-1", &tinstelobject::lijn, 2},
        {"Lijn=0", &tinstelobject::lijn, 0},
        {"invoertabel=2", &tinstelobject::invoertabel, 0},
        {"dikteassen=50", &tinstelobject::dikteassen, 10},
        {"diktegrafiek=0", &tinstelobject::diktegrafiek, 1},
        {"aantalpogingen=-3", &tinstelobject::aantalpogingen, 1},
        {"aantalpogingen=2000000000", &tinstelobject::aantalpogingen, 999},
        {"lijn_x1=-40", &tinstelobject::lijn_x1, -40},
    };
    for (const auto& c : cases) {
        const tinstellijst lijst =
            leesprofielen(std::string("[ALGEMEEN]\naantal=1\n[LT_0]\n") + c.regel + "\n");
        EXPECT_EQ(lijst.profielen[0].*c.veld, c.verwacht) << c.regel;
    }
}

} // namespace
} // namespace lumetra
