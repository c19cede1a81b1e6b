/*
 * Tests of twachtwoord, the password kept in the profile list. An empty text means no password,
 * and the tests expect a new password to reach the file only as a salted hash line written by
 * schrijfprofielen. A byte-inverted key read from a wachtwoord= line still verifies, but it is
 * written back as a hash, and a hash line wins when both are present. A damaged hash line keeps
 * the list protected and refuses every password without running iterations, which
 * iteratiesgedraaid counts. It is also written back unchanged.
 */
#include "shell/wachtwoord.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "shell/instellijst.h"
#include "shell_test_util.h"

namespace lumetra {
namespace {

// Flips every bit of each byte, so applying it twice gives the text back; the tests use it to
// build and detect the inverted key form.
std::string omgekeerd(std::string s) {
    for (char& c : s)
        c = static_cast<char>(~static_cast<unsigned char>(c));
    return s;
}

TEST(Wachtwoord, EmptyTextMeansNoPassword) {
    EXPECT_TRUE(twachtwoord().leeg());
    EXPECT_TRUE(twachtwoord::nieuw("").leeg());
    EXPECT_TRUE(twachtwoord::uitBestand("", "").leeg());
    // With no password any text matches, so an empty object guards nothing.
    EXPECT_TRUE(twachtwoord().klopt("wat dan ook"));
    EXPECT_EQ(twachtwoord().bestandstekst(), "");
}

TEST(Wachtwoord, TheFileHoldsNoRecoverableFormOfThePassword) {
    const std::string geheim = "Geheim42";
    tinstellijst lijst = test::drieProfielen();
    lijst.wachtwoord = twachtwoord::nieuw(geheim, test::testiteraties);
    const std::string bytes = schrijfprofielen(lijst);

    EXPECT_EQ(bytes.find(geheim), std::string::npos);
    // The inverted form is searched for as well, so neither the plain nor the inverted password
    // may appear in the written bytes.
    EXPECT_EQ(bytes.find(omgekeerd(geheim)), std::string::npos);
    EXPECT_EQ(bytes.find("\nwachtwoord="), std::string::npos);
    EXPECT_NE(bytes.find("\nwachtwoordhash=pbkdf2-sha256$"), std::string::npos);
}

TEST(Wachtwoord, EachHashHasItsOwnSalt) {
    auto a = twachtwoord::nieuw("zelfde", test::testiteraties);
    auto b = twachtwoord::nieuw("zelfde", test::testiteraties);
    // Hashing the same password twice gives different file text, yet each still verifies, so the
    // salt must travel inside the text.
    EXPECT_NE(a.bestandstekst(), b.bestandstekst());
    EXPECT_TRUE(b.klopt("zelfde"));
}

TEST(Wachtwoord, TheOldInvertedKeyIsStillAccepted) {
    const tinstellijst lijst =
        leesprofielen("[ALGEMEEN]\naantal=0\nwachtwoord=" + omgekeerd("1a2b") + "\n");
    EXPECT_TRUE(lijst.wachtwoord.isOud());
    EXPECT_TRUE(lijst.wachtwoord.klopt("1a2b"));
    EXPECT_FALSE(lijst.wachtwoord.klopt("1a2"));
    EXPECT_FALSE(lijst.wachtwoord.klopt(""));

    // Written, it becomes a hash; the old form never reaches the file.
    const std::string bytes = schrijfprofielen(lijst);
    EXPECT_EQ(bytes.find(omgekeerd("1a2b")), std::string::npos);
    EXPECT_EQ(bytes.find("\nwachtwoord="), std::string::npos);
    const tinstellijst terug = leesprofielen(bytes);
    EXPECT_FALSE(terug.wachtwoord.isOud());
    EXPECT_TRUE(terug.wachtwoord.klopt("1a2b"));
}

TEST(Wachtwoord, TheHashWinsOverTheOldKey) {
    const std::string hash = twachtwoord::nieuw("nieuw", test::testiteraties).bestandstekst();
    const tinstellijst lijst = leesprofielen("[ALGEMEEN]\nwachtwoord=" + omgekeerd("oud") +
                                             "\nwachtwoordhash=" + hash + "\n");
    EXPECT_TRUE(lijst.wachtwoord.klopt("nieuw"));
    EXPECT_FALSE(lijst.wachtwoord.klopt("oud"));
}

TEST(Wachtwoord, ADamagedHashKeepsTheProtectionAndIsWrittenBackAsItWas) {
    const std::string goed = twachtwoord::nieuw("x", test::testiteraties).bestandstekst();
    // Keeps everything from the second '$' on (salt and hash), so the cases below can pair a sound
    // tail with a bad or overflowing iteration count.
    const std::string zout = goed.substr(goed.find('$', goed.find('$') + 1));
    const std::string cases[] = {
        "onzin",
        "pbkdf2-sha256$1000",
        "pbkdf2-sha1" + goed.substr(goed.find('$')),
        "pbkdf2-sha256$0" + zout,
        "pbkdf2-sha256$-5" + zout,
        "pbkdf2-sha256$2147483647" + zout, // would run for hours
        "pbkdf2-sha256$1000$!!!$AAAAAAAAAAAAAAAAAAAAAA==",
        "pbkdf2-sha256$1000$AAAA$AAAAAAAAAAAAAAAAAAAAAA==", // salt too short
        goed + "$extra",
    };
    // A sound hash is checked at the count it names...
    std::int64_t voor = twachtwoord::iteratiesgedraaid();
    // Shows the counter tracks real work: a sound hash runs exactly the testiteraties it names.
    EXPECT_TRUE(twachtwoord::uitBestand(goed, "").klopt("x"));
    EXPECT_EQ(twachtwoord::iteratiesgedraaid() - voor, test::testiteraties);
    for (const auto& tekst : cases) {
        voor = twachtwoord::iteratiesgedraaid();
        const tinstellijst lijst = leesprofielen("[ALGEMEEN]\nwachtwoordhash=" + tekst + "\n");
        EXPECT_FALSE(lijst.wachtwoord.leeg()) << tekst;
        EXPECT_FALSE(lijst.wachtwoord.klopt("x")) << tekst;
        EXPECT_FALSE(lijst.wachtwoord.klopt("")) << tekst;
        // ...a damaged one is refused without hashing, whatever count it names.
        EXPECT_EQ(twachtwoord::iteratiesgedraaid(), voor) << tekst;
        // The damaged text is kept byte for byte, so saving again does not silently drop the
        // protection.
        EXPECT_EQ(lijst.wachtwoord.bestandstekst(), tekst);
    }
}

TEST(Wachtwoord, NewPasswordsUseTheFullWorkFactor) {
    // Called without a count, nieuw must use standaarditeraties rather than the reduced test
    // count.
    const std::string tekst = twachtwoord::nieuw("x").bestandstekst();
    EXPECT_TRUE(
        tekst.starts_with("pbkdf2-sha256$" + std::to_string(twachtwoord::standaarditeraties) + "$"))
        << tekst;
}

} // namespace
} // namespace lumetra
