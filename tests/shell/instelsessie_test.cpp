/*
 * Tests tinstelsessie, which edits the fixture's profile list and current index and writes into
 * both, and toepassen, which turns a profile and a Toepasomgeving into applied values. In a
 * session, bewerkt and wijzig edit one profile, open puts another list in place, and
 * wijzigwachtwoord changes the list's password straight away. bevestig keeps all of it and makes
 * the edited profile current, while herstel puts the list and the index back as they were when the
 * session began.
 */
#include "shell/instelsessie.h"

#include <gtest/gtest.h>

#include "shell/toepassen.h"
#include "shell_test_util.h"

namespace lumetra {
namespace {

class Instelsessie : public ::testing::Test {
  protected:
    // Each test starts from a list protected by the password "oud".
    void SetUp() override { lijst.wachtwoord = twachtwoord::nieuw("oud", test::testiteraties); }

    tinstellijst lijst = test::drieProfielen();
    // Profile 1 is current, so the session starts by editing that one.
    std::size_t huidig = 1;
};

TEST_F(Instelsessie, OkMakesTheEditedProfileCurrentWithWhatWasTyped) {
    tinstelsessie s(lijst, huidig);
    EXPECT_EQ(s.bewerktIndex(), 1u);
    s.bewerkt().naam = "Klas 4";
    s.wijzig();
    s.bevestig();
    EXPECT_EQ(huidig, 1u);
    EXPECT_EQ(lijst.profielen[1].naam, "Klas 4");
    // left_to_right is expected true for profile 1 here, and again after herstel below, so it does
    // not come from the edit being confirmed.
    EXPECT_TRUE(lijst.profielen[1].left_to_right);
}

TEST_F(Instelsessie, AfterOpenTheFirstProfileOfTheOpenedFileIsEditedAndBecomesCurrent) {
    tinstelsessie s(lijst, huidig);
    tinstellijst ander = test::drieProfielen();
    ander.profielen.resize(2);
    ander.profielen[0].naam = "Uit ander bestand";
    // Opening a two-profile list marks the session as changed and moves editing to that list's
    // first profile.
    s.open(ander);
    EXPECT_TRUE(s.gewijzigd());
    EXPECT_EQ(s.bewerktIndex(), 0u);
    EXPECT_EQ(s.bewerkt().naam, "Uit ander bestand");
    s.bevestig();
    EXPECT_EQ(huidig, 0u);
    // bevestig keeps the opened list whole, so only two profiles are left.
    EXPECT_EQ(lijst.profielen.size(), 2u);
    EXPECT_EQ(lijst.profielen[0].naam, "Uit ander bestand");
}

TEST_F(Instelsessie, CancelAfterOpenAndPasswordChangeRestoresTheListAsItWas) {
    const tinstellijst voor = lijst;
    tinstelsessie s(lijst, huidig);
    s.bewerkt().naam = "weg";
    s.open(tinstellijst::ingebouwd());
    ASSERT_TRUE(s.wijzigwachtwoord("nieuw", "nieuw", test::testiteraties));
    // herstel undoes an edit, an open and a password change made one after another.
    s.herstel();
    EXPECT_EQ(huidig, 1u);
    ASSERT_EQ(lijst.profielen.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        tinstelobject verwacht = voor.profielen[i];
        // The expected list is the original one with left_to_right true for profile 1 only.
        verwacht.left_to_right = i == 1 ? true : verwacht.left_to_right;
        EXPECT_EQ(lijst.profielen[i], verwacht) << i;
    }
    EXPECT_TRUE(lijst.wachtwoord.klopt("oud"));
}

TEST_F(Instelsessie, ChangingThePassword) {
    tinstelsessie s(lijst, huidig);
    // When the two entries differ, false comes back and neither the password nor the changed flag
    // moves.
    EXPECT_FALSE(s.wijzigwachtwoord("een", "twee", test::testiteraties));
    EXPECT_FALSE(s.gewijzigd());
    EXPECT_TRUE(lijst.wachtwoord.klopt("oud"));

    EXPECT_TRUE(s.wijzigwachtwoord("nieuw", "nieuw", test::testiteraties));
    EXPECT_TRUE(s.gewijzigd());
    EXPECT_TRUE(lijst.wachtwoord.klopt("nieuw"));
    EXPECT_FALSE(lijst.wachtwoord.klopt("oud"));

    // An empty password removes the protection, also from the file.
    EXPECT_TRUE(s.wijzigwachtwoord("", "", test::testiteraties));
    EXPECT_TRUE(lijst.wachtwoord.leeg());
    // A list written by schrijfprofielen and read back by leesprofielen still has no password.
    EXPECT_TRUE(leesprofielen(schrijfprofielen(lijst)).wachtwoord.leeg());
}

TEST(Toepassen, DocumentFolder) {
    struct Case {
        const char* plekbestand;
        Toepasomgeving omgeving;
        const char* documentmap;
    };
    // The environment is the program folder, the last file and the documents folder. A relative
    // entry is joined to the program folder, and "..\\eigen\\" resolves to /opt/eigen. A blank
    // entry takes the last file's folder, otherwise the documents folder, otherwise the program
    // folder.
    const Case cases[] = {
        {"docs",
         {"/opt/lumetra", "/home/a/grafiek.grf", "/home/a/Documenten"},
         "/opt/lumetra/docs"},
        {"/srv/klas", {"/opt/lumetra", "", ""}, "/srv/klas"},
        {"..\\eigen\\", {"/opt/lumetra", "", ""}, "/opt/eigen"},
        {"  ", {"/opt/lumetra", "/home/a/grafiek.grf", "/home/a/Documenten"}, "/home/a"},
        {"", {"/opt/lumetra", "", "/home/a/Documenten"}, "/home/a/Documenten"},
        {"", {"/opt/lumetra", "", ""}, "/opt/lumetra"},
    };
    for (const auto& c : cases) {
        tinstelobject p;
        p.plekbestand = c.plekbestand;
        EXPECT_EQ(toepassen(p, c.omgeving).documentmap.toStdString(), c.documentmap)
            << c.plekbestand;
    }
}

TEST(Toepassen, LineStartPointsAreThePointsTheSettingsDialogShows) {
    struct Case {
        std::int32_t x1, y1, x2, y2;
        tlijnpunt p1, p2;
    };
    const Case cases[] = {
        {2, 2, 3, 3, {2, 2}, {3, 3}},   // the defaults
        {1, 5, 4, -2, {1, 5}, {4, -2}}, // first point x and y, then the second
        {2, 3, 2, 3, {2, 2}, {3, 3}},   // one point twice makes no line
    };
    for (const auto& c : cases) {
        tinstelobject p;
        p.lijn_x1 = c.x1;
        p.lijn_y1 = c.y1;
        p.lijn_x2 = c.x2;
        p.lijn_y2 = c.y2;
        const ttoepassing t = toepassen(p, {"/opt/lumetra", "", ""});
        EXPECT_EQ(t.lijnpunt1, c.p1) << c.x1 << c.y1 << c.x2 << c.y2;
        EXPECT_EQ(t.lijnpunt2, c.p2) << c.x1 << c.y1 << c.x2 << c.y2;
    }
}

} // namespace
} // namespace lumetra
