/*
 * Drives the domain dialog for a function through its two number fields and its ok and annuleren
 * buttons. The tests check which texts the fields open with, which typed ends the dialog keeps in
 * its Domein or refuses with one warning, and that beperkdomein copies the ends into the function
 * only after ok. Each dialog is built from the fixture's function f, so whatever a test sets on f
 * before open() decides what the fields show.
 */
#include "graphwin/tdomeinform.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <memory>

#include "asdialogen_test_util.h"
#include "editor/functie.h"
#include "shell/venster_test_util.h"

namespace lumetra {
namespace {

using test::klik;
using test::vind;
using test::vul;

class Domeinform : public ::testing::Test {
  protected:
    void SetUp() override { f.naam = "f"; }
    // Builds a fresh dialog from the current f on every call, so a test can change f and open
    // again; processEvents lets the shown dialog handle its pending events before fields are read.
    void open() {
        form = std::make_unique<Tdomeinform>(f);
        form->show();
        QApplication::processEvents();
    }
    QString tekst(const char* vak) { return vind<tnumberedit>(form.get(), vak)->text(); }

    // Collects the messages the dialog raises; the table test clears its meldingen before each ok
    // so only that click is counted.
    test::Antwoorden antwoorden;
    tfunctie f{"x^2"};
    std::unique_ptr<Tdomeinform> form;
};

TEST_F(Domeinform, OpensWithTheTypedEndsAndOpenEndsEmpty) {
    open();
    EXPECT_EQ(form->windowTitle(), "Beperken domein");
    EXPECT_EQ(tekst("van"), "");
    EXPECT_EQ(tekst("tot"), "");

    // With both value and text stored, the field shows the text "-2p" rather than the number.
    f.domeinvan = -2 * PI_EXT, f.domeinvantekst = "-2p";
    open();
    EXPECT_EQ(tekst("van"), "-2p");
    EXPECT_EQ(tekst("tot"), "");

    // A value without its text, as old files have them, shows as a number.
    f.domeintot = 2.5L;
    open();
    EXPECT_EQ(tekst("tot"), "2.5");
}

TEST_F(Domeinform, OkStoresTheEndsOrRefusesThem) {
    struct Case {
        const char* van;
        const char* tot;
        const char* melding; // empty: accepted
        // Expected stored ends and texts, read only for the accepted rows.
        extended domeinvan = 0, domeintot = 0;
        const char* vantekst = "";
        const char* tottekst = "";
    };
    // NIETGEZET marks an open end: an empty van is stored as -N and an empty tot as N, as the
    // first row shows.
    const extended N = NIETGEZET;
    // Accepted rows: both ends open, a zero begin, a padded "2p" trimmed and evaluated to 2*pi,
    // and "1/2" evaluated to 0.5. Refused rows: equal or reversed ends, a division by zero, and
    // 2E10 as the end; with 1/0 in both fields only the begin message appears.
    const Case cases[] = {
        {"", "", "", -N, N, "", ""},
        {"0", "", "", 0, N, "0", ""},
        {"", " 2p ", "", -N, 2 * PI_EXT, "", "2p"},
        {"-1", "1/2", "", -1, 0.5L, "-1", "1/2"},
        {"3", "3", "Kies linkerkant domein < rechterkant"},
        {"5", "1", "Kies linkerkant domein < rechterkant"},
        {"1/0", "", "Begin domein niet correct"},
        {"1/0", "1/0", "Begin domein niet correct"},
        {"0", "2E10", "Eind domein niet correct"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.van) + " .. " + c.tot);
        // Each case starts from ends 7 and 8, so an accepted row must overwrite both and a stale
        // value would show.
        f.domeinvan = 7, f.domeinvantekst = "7";
        f.domeintot = 8, f.domeintottekst = "8";
        open();
        antwoorden.meldingen.clear();
        vul(form.get(), "van", c.van);
        vul(form.get(), "tot", c.tot);
        klik(vind<QPushButton>(form.get(), "ok"));
        if (*c.melding) {
            ASSERT_EQ(antwoorden.meldingen.size(), 1u);
            EXPECT_EQ(antwoorden.meldingen[0].tekst, c.melding);
            EXPECT_EQ(antwoorden.meldingen[0].soort, MELDING_WAARSCHUWING);
            // A refusal keeps the dialog open so the ends can be corrected.
            EXPECT_TRUE(form->isVisible());
            continue;
        }
        EXPECT_TRUE(antwoorden.meldingen.empty());
        EXPECT_FALSE(form->isVisible());
        const Domein& d = form->domein();
        EXPECT_EQ(d.van, c.domeinvan);
        // Compared within 1e-15 since the end may be evaluated from text such as "2p" and is then
        // cast to double.
        EXPECT_NEAR(static_cast<double>(d.tot), static_cast<double>(c.domeintot), 1e-15);
        EXPECT_EQ(d.vantekst, c.vantekst);
        EXPECT_EQ(d.tottekst, c.tottekst);
    }
}

TEST_F(Domeinform, TheFunctionTakesTheDomainOnlyAfterOk) {
    f.domeinvan = -1, f.domeinvantekst = "-1";
    // The first lambda works the dialog that beperkdomein opens; after annuleren the call returns
    // false and f keeps -1 despite the typed 0.
    EXPECT_FALSE(test::metdialoog<Tdomeinform>(
        [](Tdomeinform* d) {
            vul(d, "van", "0");
            klik(vind<QPushButton>(d, "annuleren"));
        },
        [&] { return beperkdomein(f); }));
    EXPECT_EQ(f.domeinvan, -1);
    EXPECT_EQ(f.domeinvantekst, "-1");

    EXPECT_TRUE(test::metdialoog<Tdomeinform>(
        [](Tdomeinform* d) {
            vul(d, "van", "");
            vul(d, "tot", "4");
            klik(vind<QPushButton>(d, "ok"));
        },
        [&] { return beperkdomein(f); }));
    // The emptied van becomes the open end -NIETGEZET with an empty text, while tot keeps both 4
    // and its text.
    EXPECT_EQ(f.domeinvan, -NIETGEZET);
    EXPECT_EQ(f.domeinvantekst, "");
    EXPECT_EQ(f.domeintot, 4);
    EXPECT_EQ(f.domeintottekst, "4");
    // The function is defined only over its domain now.
    ASSERT_TRUE(f.CompileForAxes(AsNamen{}, false));
    // 3 lies below the new end 4 and 5 beyond it.
    EXPECT_TRUE(f.Evaluate(3).defined);
    EXPECT_FALSE(f.Evaluate(5).defined);
}

} // namespace
} // namespace lumetra
