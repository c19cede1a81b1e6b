/*
 * Tests the dialog that sets the axis ranges. Each test starts from a fresh form built from
 * startassen, shows it and lets Qt handle the pending events. Widgets are then found by object
 * name, filled and clicked. test::Antwoorden records every message the form raises and can supply
 * scripted answers to its questions. The OK checks, the presets and the two sub-dialogs for layout
 * and names all work on the form's own copy of the axes. assenInstellen hands that copy back to
 * the caller only when the dialog is accepted.
 */
#include "graphwin/tasinstelform.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

#include "asdialogen_test_util.h"
#include "graphwin/tasindelingform.h"
#include "graphwin/tasnamenform.h"
#include "shell/venster_test_util.h"

namespace lumetra {
namespace {

using test::klik;
using test::vind;
using test::vul;

// The x range has both texts and values, while the y range has empty texts behind the values -10
// and 10. Several tests depend on this: an xmintekst of "-5" after OK shows that a refused OK
// wrote nothing into the copy.
t_assen startassen() {
    t_assen a;
    a.xnaam = "x", a.ynaam = "y";
    a.xmintekst = "-5", a.xmin = -5;
    a.xmaxtekst = "5", a.xmax = 5;
    a.ymintekst = "", a.ymin = -10;
    a.ymaxtekst = "", a.ymax = 10;
    return a;
}

class Asinstel : public ::testing::Test {
  protected:
    void SetUp() override { open(startassen()); }
    // Assigning to form destroys any previous form first. processEvents lets the show take effect
    // before the widgets are looked up.
    void open(const t_assen& a, Asopties o = {}) {
        form = std::make_unique<Tasinstelform>(a, o);
        form->show();
        QApplication::processEvents();
    }
    QString tekst(const char* vak) { return vind<tnumberedit>(form.get(), vak)->text(); }
    void ok() { klik(vind<QPushButton>(form.get(), "ok")); }

    // Declared before form, so it is destroyed after form and outlives any message the form raises
    // while closing.
    test::Antwoorden antwoorden;
    std::unique_ptr<Tasinstelform> form;
};

TEST_F(Asinstel, OpensWithTheRangeTextsUnderTheProgramCaption) {
    EXPECT_EQ(form->windowTitle(), "Lumetra - Assen instellen");
    EXPECT_EQ(tekst("links"), "-5");
    EXPECT_EQ(tekst("rechts"), "5");
    EXPECT_EQ(tekst("onder"), "");
    EXPECT_EQ(tekst("boven"), "");
    EXPECT_TRUE(vind<QPushButton>(form.get(), "namen")->isVisible());

    // The first form of this test shows the names button, so a default Asopties has namenknop set;
    // only clearing it hides the button.
    Asopties zonder;
    zonder.namenknop = false;
    open(startassen(), zonder);
    EXPECT_FALSE(vind<QPushButton>(form.get(), "namen")->isVisible());
}

TEST_F(Asinstel, PresetsFillTheBoxesAndOkStoresTextsAndValues) {
    struct Case {
        int voorbeeld;
        const char* teksten[4];
        extended waarden[4];
    };
    // Preset 5 shows the text "2p", which OK turns into the value 2·PI_EXT; the other presets
    // store the same numbers as their texts.
    const Case cases[] = {
        {1, {"0", "5", "0", "5"}, {0, 5, 0, 5}},
        {2, {"0", "10", "0", "10"}, {0, 10, 0, 10}},
        {3, {"-5", "5", "-5", "5"}, {-5, 5, -5, 5}},
        {4, {"-10", "10", "-10", "10"}, {-10, 10, -10, 10}},
        {5, {"0", "2p", "-1.5", "1.5"}, {0, 2 * PI_EXT, -1.5L, 1.5L}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.voorbeeld);
        open(startassen());
        const std::string knop = "voorbeeld" + std::to_string(c.voorbeeld);
        klik(vind<QPushButton>(form.get(), knop.c_str()));
        const char* vakken[4] = {"links", "rechts", "onder", "boven"};
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(tekst(vakken[i]), c.teksten[i]) << vakken[i];
        ok();
        EXPECT_EQ(form->result(), QDialog::Accepted);
        const t_assen& a = form->assen();
        const std::string* teksten[4] = {&a.xmintekst, &a.xmaxtekst, &a.ymintekst, &a.ymaxtekst};
        const extended* waarden[4] = {&a.xmin, &a.xmax, &a.ymin, &a.ymax};
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(*teksten[i], c.teksten[i]) << vakken[i];
            // extended values are compared as doubles with a tolerance, so 2·PI_EXT only has to
            // match to about twelve decimals.
            EXPECT_NEAR(static_cast<double>(*waarden[i]), static_cast<double>(c.waarden[i]), 1e-12)
                << vakken[i];
        }
    }
    EXPECT_TRUE(antwoorden.meldingen.empty());
}

// Each case names the single warning OK must give, or none. The order of the checks shows in the
// cases: with "1/0" in all four boxes only the left end is reported, and with both ranges reversed
// ("5","3","4","2") only the horizontal one is. Equal ends such as 3 and 3 ask for a larger
// domain. 2E10 is refused as a right end. An empty vertical end on either side is accepted.
TEST_F(Asinstel, OkChecksTheBoxesInOrderAndStaysOpenOnTheFirstFailure) {
    struct Case {
        const char* links;
        const char* rechts;
        const char* onder;
        const char* boven;
        const char* melding; // empty: accepted
    };
    const Case cases[] = {
        {"", "5", "", "", "Begin horizontale as niet correct"},
        {"1/0", "1/0", "1/0", "1/0", "Begin horizontale as niet correct"},
        {"0", "", "", "", "Eind horizontale as niet correct"},
        {"0", "2E10", "", "", "Eind horizontale as niet correct"},
        {"0", "5", "1/0", "1/0", "Onderkant verticale as niet correct"},
        {"0", "5", "", "1/0", "Bovenkant verticale as niet correct"},
        {"3", "3", "", "", "Kies groter domein of bereik"},
        {"5", "3", "4", "2", "Kies linkerkant domein < rechterkant"},
        {"-p", "p", "2", "1", "Kies onderkant bereik<bovenkant"},
        {"-p", "p", "1", "", ""},
        {"-p", "p", "", "1", ""},
        {"0", "1/3", "-0.5", "0.5", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.links) + " " + c.rechts + " " + c.onder + " " + c.boven);
        open(startassen());
        antwoorden.meldingen.clear();
        vul(form.get(), "links", c.links);
        vul(form.get(), "rechts", c.rechts);
        vul(form.get(), "onder", c.onder);
        vul(form.get(), "boven", c.boven);
        ok();
        // A non-empty expected message means OK must refuse.
        if (*c.melding) {
            ASSERT_EQ(antwoorden.meldingen.size(), 1u);
            EXPECT_EQ(antwoorden.meldingen[0].tekst, c.melding);
            EXPECT_EQ(antwoorden.meldingen[0].soort, MELDING_WAARSCHUWING);
            EXPECT_TRUE(form->isVisible());
            // After a refusal the copy still holds the starting text "-5", so a failed OK changes
            // nothing.
            EXPECT_EQ(form->assen().xmintekst, "-5");
        } else {
            EXPECT_TRUE(antwoorden.meldingen.empty());
            EXPECT_FALSE(form->isVisible());
            // After acceptance the texts are stored exactly as typed, including an empty top.
            EXPECT_EQ(form->assen().xmintekst, c.links);
            EXPECT_EQ(form->assen().ymaxtekst, c.boven);
        }
    }
}

// The top box stays empty, so OK keeps the old value 10 with an empty text, while the typed bottom
// stores both -2 and "-2".
TEST_F(Asinstel, AnEmptyVerticalEndKeepsItsValueForTheWindowToFillIn) {
    vul(form.get(), "onder", "-2");
    ok();
    EXPECT_EQ(form->assen().ymin, -2);
    EXPECT_EQ(form->assen().ymintekst, "-2");
    EXPECT_EQ(form->assen().ymax, 10);
    EXPECT_EQ(form->assen().ymaxtekst, "");
}

TEST_F(Asinstel, CancelLeavesTheAxesAsTheyWere) {
    t_assen a = startassen();
    a.eigenindeling = true;
    a.xinterval = 2;
    // The first lambda drives the dialog once it is open; the second opens it through
    // assenInstellen and returns its outcome.
    const Asuitkomst u = test::metdialoog<Tasinstelform>(
        [](Tasinstelform* f) {
            klik(vind<QPushButton>(f, "voorbeeld5"));
            vul(f, "links", "1");
            klik(vind<QPushButton>(f, "annuleren"));
        },
        [&] { return assenInstellen(a, {}); });
    EXPECT_FALSE(u.geaccepteerd);
    EXPECT_EQ(a.xmintekst, "-5");
    EXPECT_EQ(a.xmaxtekst, "5");
    EXPECT_EQ(a.xmin, -5);
    // Preset 5 would drop the own division, but after cancel eigenindeling and xinterval are still
    // as they were.
    EXPECT_TRUE(a.eigenindeling);
    EXPECT_EQ(a.xinterval, 2);

    // OK hands the copy back.
    const Asuitkomst v = test::metdialoog<Tasinstelform>(
        [](Tasinstelform* f) {
            klik(vind<QPushButton>(f, "voorbeeld2"));
            klik(vind<QPushButton>(f, "ok"));
        },
        [&] { return assenInstellen(a, {}); });
    EXPECT_TRUE(v.geaccepteerd);
    EXPECT_EQ(a.xmaxtekst, "10");
    EXPECT_EQ(a.xmax, 10);
}

// Any preset clears an own division: eigenindeling goes false and both xinterval and ybegin return
// to NIETGEZET. The preview loses its ticks and redraws.
TEST_F(Asinstel, APresetDropsAnOwnDivisionAndThePreviewLosesItsTicks) {
    t_assen a = startassen();
    a.eigenindeling = true;
    a.xinterval = 2;
    a.ybegin = 1;
    open(a);
    QWidget* voorbeeld = vind(form.get(), "voorbeeld");
    const QImage met = test::beeld(voorbeeld);
    klik(vind<QPushButton>(form.get(), "voorbeeld3"));
    EXPECT_NE(test::beeld(voorbeeld), met);
    ok();
    EXPECT_FALSE(form->assen().eigenindeling);
    EXPECT_EQ(form->assen().xinterval, NIETGEZET);
    EXPECT_EQ(form->assen().ybegin, NIETGEZET);

    // Without an own division a preset leaves the preview as it is.
    open(startassen());
    voorbeeld = vind(form.get(), "voorbeeld");
    const QImage zonder = test::beeld(voorbeeld);
    klik(vind<QPushButton>(form.get(), "voorbeeld1"));
    // With no own division, going from -5..5 to preset 1 gives the same preview image.
    EXPECT_EQ(test::beeld(voorbeeld), zonder);
}

TEST_F(Asinstel, TheLayoutDialogWorksOnACopyTakenBackOnOk) {
    // Types an interval in "As-indeling" and closes it with the button.
    auto indeling = [this](const char* knop) {
        test::metdialoog<Tasindelingform>(
            [knop](Tasindelingform* d) {
                vul(d, "xinterval", "2");
                klik(vind<QPushButton>(d, knop));
            },
            [this] { return klik(vind<QPushButton>(form.get(), "indeling")), true; });
    };
    QWidget* voorbeeld = vind(form.get(), "voorbeeld");
    const QImage voor = test::beeld(voorbeeld);
    // Cancelling the layout dialog leaves both the copy and the preview as they were.
    indeling("annuleren");
    EXPECT_FALSE(form->assen().eigenindeling);
    EXPECT_EQ(test::beeld(voorbeeld), voor);
    indeling("ok");
    EXPECT_TRUE(form->assen().eigenindeling);
    EXPECT_EQ(form->assen().xinterval, 2);
    // The preview now shows the ticks of the own division.
    EXPECT_NE(test::beeld(voorbeeld), voor);
}

// With voorschriftenafhankelijk set, the names dialog asks whether to go on, and the scripted
// MR_JA answers that question. The new name and unit reach the copy and the preview. After OK the
// form reports changed names but no removed function, since functievergelijken is not set here.
TEST_F(Asinstel, TheNamesDialogChangesTheCopyAndReportsChangedNames) {
    Asopties o;
    o.voorschriftenafhankelijk = true;
    open(startassen(), o);
    QWidget* voorbeeld = vind(form.get(), "voorbeeld");
    const QImage voor = test::beeld(voorbeeld);
    antwoorden.meldingAntwoorden = {MR_JA};
    test::metdialoog<Tasnamenform>(
        [](Tasnamenform* d) {
            vind<QComboBox>(d, "xnaam")->setEditText("tijd");
            vind<QComboBox>(d, "yeenheid")->setEditText("euro");
            klik(vind<QPushButton>(d, "ok"));
        },
        [this] { return klik(vind<QPushButton>(form.get(), "namen")), true; });
    ASSERT_EQ(antwoorden.meldingen.size(), 1u);
    EXPECT_EQ(antwoorden.meldingen[0].tekst,
              "Niet alle voorschriften kunnen bewaard blijven.\rDoorgaan?");
    EXPECT_EQ(form->assen().xnaam, "tijd");
    EXPECT_EQ(form->assen().yeenheid, "euro");
    EXPECT_NE(test::beeld(voorbeeld), voor);
    ok();
    EXPECT_EQ(form->result(), QDialog::Accepted);
    EXPECT_TRUE(form->namengewijzigd());
    EXPECT_FALSE(form->functieverwijderen());
}

} // namespace
} // namespace lumetra
