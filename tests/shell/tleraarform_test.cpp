/*
 * Drives the profile editor offscreen through its modal dialogs. Each test chains one handler per
 * expected dialog in a Modaalscript and clicks a button of the editor. It then checks the profile
 * list, current index and settings path the editor was given, which the editor changes in place.
 * It also checks the messages recorded in antwoorden and how often standaardassenVervallen fired.
 * The password dialog stands before the settings and the search-list editor; once the list's
 * password is empty, the settings open without it.
 */
#include "shell/tleraarform.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <memory>

#include "../support/modaalscript.h"
#include "shell/instellingenbestand.h"
#include "shell/tsettingsform.h"
#include "shell/twachtwoordform.h"
#include "shell_test_util.h"
#include "venster_test_util.h"

namespace lumetra {
namespace {

using test::Modaalscript;

// Looks the button up by object name, so it finds any QAbstractButton subclass; findChild gives
// nullptr when no child has that name.
QAbstractButton* knop(QWidget* w, const char* naam) {
    return w->findChild<QAbstractButton*>(QString::fromUtf8(naam));
}

// ASSERT_NE in a void helper only returns from this helper, so a missing action fails the test but
// the caller keeps running.
void actie(QWidget* w, const char* naam) {
    QAction* a = w->findChild<QAction*>(QString::fromUtf8(naam));
    ASSERT_NE(a, nullptr) << naam;
    a->trigger();
}

// Types the password (and the confirmation, when given) and presses OK.
std::function<void(Twachtwoordform*)> typWachtwoord(QString tekst, QString nogmaals = {}) {
    // Captures both texts by value because the lambda runs later, when the script reaches the
    // dialog. An empty nogmaals types nothing into the confirmation box.
    return [tekst, nogmaals](Twachtwoordform* d) {
        QTest::keyClicks(d->findChild<QLineEdit*>("wachtwoord"), tekst);
        QTest::keyClicks(d->findChild<QLineEdit*>("nogmaals"), nogmaals);
        test::klik(knop(d, "ok"));
    };
}

// The editor works on lijst, huidig and bestand in place. These members are declared before form,
// so they are built before it and destroyed after it.
class Leraarform : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(map.isValid());
        // The test's iteration count is used both for this hash and, through
        // setWachtwoordIteraties, for the hashes the editor makes. Without that, new passwords
        // would be hashed with the editor's own count.
        lijst.wachtwoord = twachtwoord::nieuw("geheim", test::testiteraties);
        bestand = map.filePath("lumetra.ini");
        form = std::make_unique<Tleraarform>(lijst, huidig, bestand);
        form->setWachtwoordIteraties(test::testiteraties);
        // Created after the editor exists. Each accepted settings dialog adds one to this count,
        // as the tests below expect.
        vervallen = std::make_unique<QSignalSpy>(form.get(), &Tleraarform::standaardassenVervallen);
        form->show();
        QApplication::processEvents();
    }
    // Clicks "Instellingen" and lets the script answer the dialogs.
    void instellingen(Modaalscript& script) {
        // The click returns only after every modal dialog it opened has been answered by the
        // script. klaar() then tells whether every step was used, and fouten lists the steps that
        // went wrong.
        test::klik(knop(form.get(), "instellingen"));
        EXPECT_TRUE(script.klaar());
        for (const std::string& f : script.fouten)
            ADD_FAILURE() << f;
    }

    QTemporaryDir map;
    tinstellijst lijst = test::drieProfielen();
    std::size_t huidig = 0;
    QString bestand;
    test::Antwoorden antwoorden;
    std::unique_ptr<Tleraarform> form;
    std::unique_ptr<QSignalSpy> vervallen;
};

// The first password is wrong, so a second password dialog follows; only the right one leads to
// the settings, which are cancelled.
TEST_F(Leraarform, AsksThePasswordBeforeTheSettingsUntilItIsRight) {
    EXPECT_EQ(form->windowTitle(), "Profiel");
    Modaalscript script;
    script
        .dan<Twachtwoordform>([](Twachtwoordform* d) {
            EXPECT_EQ(d->windowTitle(), "Invoer wachtwoord");
            typWachtwoord("fout")(d);
        })
        .dan<Twachtwoordform>(typWachtwoord("geheim"))
        .dan<Tsettingsform>([](Tsettingsform* s) { test::klik(knop(s, "annuleren")); });
    instellingen(script);
    // A wrong password gets no message; the editor closes after the dialog.
    EXPECT_TRUE(antwoorden.meldingen.empty());
    // Cancelling the settings still closes the editor, but since nothing was taken the signal
    // count stays at zero.
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(vervallen->count(), 0);
}

TEST_F(Leraarform, CancellingThePasswordShowsNoSettings) {
    Modaalscript script;
    script.dan<Twachtwoordform>([](Twachtwoordform* d) { test::klik(knop(d, "annuleren")); });
    instellingen(script);
    EXPECT_TRUE(form->isVisible());

    // With the password cancelled the editor stays open; only "hoofdmenu" closes it here.
    test::klik(knop(form.get(), "hoofdmenu"));
    EXPECT_FALSE(form->isVisible());
}

TEST_F(Leraarform, TwoDifferentNewPasswordsAreRefused) {
    Modaalscript script;
    script.dan<Twachtwoordform>(typWachtwoord("geheim"))
        .dan<Tsettingsform>([](Tsettingsform* s) {
            // The password dialog of this action runs inside trigger(), answered by the next
            // script step. It is refused and then cancelled, so the settings count as unchanged.
            actie(s, "wachtwoordWijzigen");
            EXPECT_FALSE(s->gewijzigd());
            test::klik(knop(s, "ok"));
        })
        .dan<Twachtwoordform>([](Twachtwoordform* d) {
            // Changing the password shows the confirmation box, which plain password entry keeps
            // hidden.
            EXPECT_TRUE(d->findChild<QLineEdit*>("nogmaals")->isVisible());
            typWachtwoord("een", "twee")(d);
            // Refused: the dialog stays for another try, which is cancelled.
            EXPECT_TRUE(d->isVisible());
            test::klik(knop(d, "annuleren"));
        });
    instellingen(script);
    ASSERT_EQ(antwoorden.meldingen.size(), 1u);
    EXPECT_EQ(antwoorden.meldingen[0].tekst, "De teksten zijn niet gelijk");
    EXPECT_EQ(antwoorden.meldingen[0].soort, MELDING_WAARSCHUWING);
    EXPECT_EQ(antwoorden.meldingen[0].knoppen, Knoppen(Knop::OK));
    // The refused pair leaves the old hash in the shared list.
    EXPECT_TRUE(lijst.wachtwoord.klopt("geheim"));
}

TEST_F(Leraarform, ANewPasswordIsSavedAndAnEmptyOneRemovesTheProtection) {
    // Changes the password in the settings dialog, then closes it with OK.
    auto wijzig = [](bool verwachtWijziging) {
        return [verwachtWijziging](Tsettingsform* s) {
            actie(s, "wachtwoordWijzigen");
            // gewijzigd is read right after the nested password dialog, so it shows whether that
            // dialog's new password was taken.
            EXPECT_EQ(s->gewijzigd(), verwachtWijziging);
            test::klik(knop(s, "ok"));
        };
    };
    {
        Modaalscript script;
        script.dan<Twachtwoordform>(typWachtwoord("geheim"))
            .dan<Tsettingsform>(wijzig(true))
            .dan<Twachtwoordform>(typWachtwoord("nieuw", "nieuw"));
        // Answers the save question after OK with yes, so the new hash reaches the file, as the
        // read-back below checks.
        antwoorden.meldingAntwoorden = {MR_JA};
        instellingen(script);
    }
    EXPECT_TRUE(lijst.wachtwoord.klopt("nieuw"));
    EXPECT_FALSE(lijst.wachtwoord.klopt("geheim"));
    EXPECT_TRUE(leesprofielenbestand(bestand).lijst.wachtwoord.klopt("nieuw"));
    // One accepted settings dialog so far, so one emission.
    EXPECT_EQ(vervallen->count(), 1);

    // An empty password, typed twice as nothing.
    Tleraarform tweede(lijst, huidig, bestand);
    tweede.show();
    {
        Modaalscript script;
        script.dan<Twachtwoordform>(typWachtwoord("nieuw"))
            .dan<Tsettingsform>(wijzig(true))
            .dan<Twachtwoordform>(typWachtwoord("", ""));
        // "No" to the save question keeps the empty password in memory only, yet the shared list
        // takes it.
        antwoorden.meldingAntwoorden = {MR_NEE};
        test::klik(knop(&tweede, "instellingen"));
        EXPECT_TRUE(script.klaar());
        for (const std::string& f : script.fouten)
            ADD_FAILURE() << f;
    }
    EXPECT_TRUE(lijst.wachtwoord.leeg());

    // The next "Instellingen" asks nothing.
    Tleraarform derde(lijst, huidig, bestand);
    derde.show();
    Modaalscript script;
    script.dan<Tsettingsform>([](Tsettingsform* s) { test::klik(knop(s, "annuleren")); });
    test::klik(knop(&derde, "instellingen"));
    EXPECT_TRUE(script.klaar());
    for (const std::string& f : script.fouten)
        ADD_FAILURE() << f;
}

TEST_F(Leraarform, OkTakesTheSettingsFileOfTheDialog) {
    const QString nieuw = map.filePath("klas4.ini");
    Modaalscript script;
    script.dan<Twachtwoordform>(typWachtwoord("geheim")).dan<Tsettingsform>([](Tsettingsform* s) {
        // The caption is "Instellingen", two spaces and the file name without its folder.
        EXPECT_EQ(s->windowTitle(), "Instellingen  lumetra.ini");
        actie(s, "opslaanAls");
        test::klik(knop(s, "ok"));
    });
    // opslaanAls takes its target from this queued file choice instead of asking a user.
    antwoorden.bestanden = {nieuw};
    instellingen(script);
    EXPECT_EQ(bestand, nieuw);
    EXPECT_TRUE(QFile::exists(nieuw));
    EXPECT_EQ(vervallen->count(), 1);
    // Saving under another name keeps the current profile index. Closing marks the current profile
    // left to right, as the last check shows.
    EXPECT_EQ(huidig, 0u);
    EXPECT_TRUE(lijst.profielen[0].left_to_right);
}

} // namespace
} // namespace lumetra

namespace lumetra {
namespace {

// "Zoekvoorschriften maken" opens the list editor only after the right
// password, and the profile editor closes behind it; Cancel opens nothing.
TEST_F(Leraarform, OpensTheSearchListEditorAfterThePassword) {
    int geopend = 0;
    // Replaces the editor's hook with a counter, so no real list editor opens.
    form->zoekeditor = [&geopend](QWidget*) { ++geopend; };
    {
        Modaalscript annuleer;
        // reject() here stands for the dialog's cancel; the editor must neither open the list nor
        // close.
        annuleer.dan<Twachtwoordform>([](Twachtwoordform* d) { d->reject(); });
        test::klik(knop(form.get(), "zoekvoorschriften"));
        EXPECT_TRUE(annuleer.klaar());
        EXPECT_EQ(geopend, 0);
        EXPECT_TRUE(form->isVisible());
    }
    Modaalscript script;
    script.dan<Twachtwoordform>(typWachtwoord("geheim"));
    test::klik(knop(form.get(), "zoekvoorschriften"));
    EXPECT_TRUE(script.klaar());
    EXPECT_EQ(geopend, 1);
    // After the right password the hook runs once and the profile editor ends accepted.
    EXPECT_EQ(form->result(), QDialog::Accepted);
}

} // namespace
} // namespace lumetra
