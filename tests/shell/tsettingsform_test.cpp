/*
 * Drives the settings dialog offscreen on a shared profile list, with the second profile as the
 * current one. Widgets are found by object name, filled as a user would, and OK, Cancel, Escape or
 * a menu action close the dialog. The tests then compare the list with a copy taken before the
 * dialog opened. Saving goes through a "Inifile bewaren?" question, whose answers, like file
 * choices, come from antwoorden. The toepassen spy counts each accepted change, and files written
 * under the temporary folder are read back with leesprofielenbestand.
 */
#include "shell/tsettingsform.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <functional>
#include <memory>
#include <type_traits>

#include "../support/modaalscript.h"
#include "editor/tnumberedit.h"
#include "platform/radiogroup.h"
#include "platform/textcodec.h"
#include "shell/instellingenbestand.h"
#include "shell/twachtwoordform.h"
#include "shell_test_util.h"
#include "venster_test_util.h"

namespace lumetra {
namespace {

// The password is set before voor is copied, so comparisons with voor include the hash.
class Settingsform : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(map.isValid());
        lijst.wachtwoord = twachtwoord::nieuw("geheim", test::testiteraties);
        voor = lijst;
    }

    // Makes a fresh dialog and a fresh spy each time, so a test that opens several dialogs counts
    // toepassen per dialog only.
    void open(const QString& bestandsnaam) {
        form = std::make_unique<Tsettingsform>(lijst, huidig);
        form->setWachtwoordIteraties(test::testiteraties);
        form->setBestandsnaam(bestandsnaam);
        toegepast = std::make_unique<QSignalSpy>(form.get(), &Tsettingsform::toepassen);
        form->show();
        QApplication::processEvents();
    }

    // Reports a missing widget as a failure but returns the null pointer, so callers that go on
    // must check it.
    template <class T> T* vind(const char* naam) {
        T* w = form->findChild<T*>(QString::fromUtf8(naam));
        EXPECT_NE(w, nullptr) << naam;
        return w;
    }
    QAbstractButton* knop(const char* naam) { return vind<QAbstractButton>(naam); }
    // Finds the button of a RadioGroup by its text. The g check in the loop keeps a missing group
    // from being dereferenced, and both cases end in a failure with nullptr.
    QRadioButton* item(const char* groep, const char* tekst) {
        RadioGroup* g = vind<RadioGroup>(groep);
        for (int i = 0; g && i < g->count(); ++i)
            if (g->button(i)->text() == QString::fromUtf8(tekst)) return g->button(i);
        ADD_FAILURE() << groep << ": " << tekst;
        return nullptr;
    }
    void actie(const char* naam) {
        QAction* a = form->findChild<QAction*>(QString::fromUtf8(naam));
        ASSERT_NE(a, nullptr) << naam;
        a->trigger();
    }
    // Replaces the text of a box as a user does: select all, type.
    template <class W> void typ(W* w, const QString& tekst) {
        ASSERT_NE(w, nullptr);
        test::toon(w);
        w->selectAll();
        QTest::keyClick(w, Qt::Key_Delete);
        test::tik(w, tekst);
    }
    // A profile as the dialog leaves it when it closes.
    static tinstelobject gesloten(tinstelobject p) {
        p.left_to_right = true;
        return p;
    }
    // Only profile 1, the current one, gets the closing mark. The others, the index and the
    // password must match voor exactly.
    void verwachtOngewijzigd() {
        tinstellijst verwacht = voor;
        verwacht.profielen[1] = gesloten(verwacht.profielen[1]);
        ASSERT_EQ(lijst.profielen.size(), verwacht.profielen.size());
        for (std::size_t i = 0; i < lijst.profielen.size(); ++i)
            EXPECT_EQ(lijst.profielen[i], verwacht.profielen[i]) << i;
        EXPECT_EQ(huidig, 1u);
        EXPECT_TRUE(lijst.wachtwoord.klopt("geheim"));
    }
    // Writes a copy so the const list passed in stays as given. An empty returned text counts as
    // success.
    static void schrijfBestand(const QString& pad, const tinstellijst& l) {
        tinstellijst kopie = l;
        ASSERT_EQ(bewaarprofielen(kopie, pad), QString());
    }

    QTemporaryDir map;
    // Built from map, which is declared above it and so already exists when this initialiser runs.
    const QString pad = map.filePath("lumetra.ini");
    tinstellijst lijst = test::drieProfielen();
    tinstellijst voor;
    std::size_t huidig = 1;
    test::Antwoorden antwoorden;
    std::unique_ptr<Tsettingsform> form;
    std::unique_ptr<QSignalSpy> toegepast;
};

TEST_F(Settingsform, ShowsTheCurrentProfileAndTheFileInItsCaption) {
    open(pad);
    EXPECT_EQ(form->windowTitle(), "Instellingen  lumetra.ini");
    // The dialog opens maximised.
    EXPECT_TRUE(form->windowState() & Qt::WindowMaximized);
    const tinstelobject& p = lijst.profielen[1];
    EXPECT_EQ(vind<QLineEdit>("website")->text(), fromCp1252(p.website));
    EXPECT_EQ(vind<QTableWidget>("voorbeeldnamen")->item(4, 2)->text(), fromCp1252(p.assen.vby[4]));
    EXPECT_EQ(vind<RadioGroup>("yis")->itemIndex(), p.yis);
    EXPECT_EQ(vind<QSpinBox>("lijn_x1")->value(), p.lijn_x1);
    EXPECT_EQ(vind<tnumberedit>("set_toename_groei")->value(), p.set_toename_groei);
    EXPECT_FALSE(form->gewijzigd());
}

TEST_F(Settingsform, WhatWasClickedAndTypedLandsInTheProfile) {
    open(pad);
    tinstelobject verwacht = lijst.profielen[1];

    // Every check box flips the key it is named after, and only that one.
    for (QCheckBox* c : form->findChildren<QCheckBox*>()) {
        bool gevonden = false;
        elkeInstelling(verwacht, [&](Instelsectie, std::string_view sleutel, auto& veld) {
            if constexpr (std::is_same_v<std::remove_reference_t<decltype(veld)>, bool>) {
                if (sleutel == c->objectName().toStdString()) {
                    veld = !veld;
                    gevonden = true;
                }
            }
        });
        EXPECT_TRUE(gevonden) << c->objectName().toStdString();
        test::klik(c);
    }

    struct Keuze {
        const char* groep;
        const char* item;
        std::function<void(tinstelobject&)> zet;
    };
    // Each entry is a radio group, the text of the item to click, and the change that click should
    // make to the expected profile. For example, "Discreet" in the trace group sets trace to
    // false.
    const Keuze keuzes[] = {
        {"yis", "leeg", [](tinstelobject& p) { p.yis = 2; }},
        {"Lijn", "Lijnen", [](tinstelobject& p) { p.lijn = 2; }},
        {"parameter", "Parameters toestaan", [](tinstelobject& p) { p.parameter = 1; }},
        {"yverplicht", "y verplicht", [](tinstelobject& p) { p.yverplicht = true; }},
        {"trace", "Discreet", [](tinstelobject& p) { p.trace = false; }},
        {"delta", "h", [](tinstelobject& p) { p.delta = false; }},
        {"invoertabel", "Horizontaal", [](tinstelobject& p) { p.invoertabel = 0; }},
        {"toondydx", "f ' (x)", [](tinstelobject& p) { p.toondydx = false; }},
    };
    for (const Keuze& k : keuzes) {
        test::klik(item(k.groep, k.item));
        k.zet(verwacht);
    }
    // Clicking the picture of lamp posts chooses them.
    ASSERT_EQ(vind<RadioGroup>("lantaarnpaal")->itemIndex(), 0);
    test::klik(knop("plaatjeLantaarnpalen"));
    verwacht.lantaarnpaal = true;

    typ(vind<QLineEdit>("website"), "https://wiskunde.example/klas3");
    verwacht.website = "https://wiskunde.example/klas3";
    typ(vind<QLineEdit>("xaxis"), QString::fromUtf8("tijd (één)"));
    // The profile holds text in code page 1252, as fromCp1252 reads it back, so each é typed is
    // stored as one byte.
    verwacht.assen.xaxis = "tijd (\xE9\xE9n)";
    typ(vind<QComboBox>("hellingsgetal")->lineEdit(), "Richting");
    verwacht.hellingsgetal = "Richting";

    // A cell of the grid, typed as a user edits it.
    auto* tabel = vind<QTableWidget>("voorbeeldnamen");
    test::toon(tabel);
    // The first click selects the cell and the double click opens its line editor inside the
    // viewport. Return commits the text.
    const QPoint cel = tabel->visualItemRect(tabel->item(2, 3)).center();
    QTest::mouseClick(tabel->viewport(), Qt::LeftButton, Qt::NoModifier, cel);
    QTest::mouseDClick(tabel->viewport(), Qt::LeftButton, Qt::NoModifier, cel);
    auto* editor = tabel->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, "km");
    QTest::keyClick(editor, Qt::Key_Return);
    verwacht.assen.vbye[2] = "km";

    // A width beyond 10 is shown but not taken; one within is.
    typ(vind<QSpinBox>("dikteassen"), "12");
    EXPECT_EQ(vind<QSpinBox>("dikteassen")->value(), 12);
    QTest::keyClick(vind<QSpinBox>("diktegrafiek"), Qt::Key_Up);
    verwacht.diktegrafiek += 1;
    QTest::keyClick(vind<QSpinBox>("lijn_x1"), Qt::Key_Down);
    verwacht.lijn_x1 -= 1;

    // Number boxes: a formula is read; a box that is red is not taken.
    typ(vind<tnumberedit>("set_toename_groei"), "3/2");
    verwacht.set_toename_groei = 1.5L;
    // 1/0 leaves the box red, so set_constant_groei keeps its old value in the expected profile.
    typ(vind<tnumberedit>("set_constant_groei"), "1/0");

    // The two browse buttons take these answers in order: a file to open, then a folder.
    antwoorden.bestanden = {"/data/klas/begin2.grf", "/data/klas"};
    test::klik(knop("bestandBladeren"));
    test::klik(knop("plekbestandBladeren"));
    verwacht.bestand = "/data/klas/begin2.grf";
    verwacht.plekbestand = "/data/klas";
    ASSERT_EQ(antwoorden.keuzes.size(), 2u);
    EXPECT_EQ(antwoorden.keuzes[0].kind, FileChoice::Open);
    EXPECT_EQ(antwoorden.keuzes[0].filter, "Grafiek bestanden(*.grf)|*.grf; *.grp;*.grx");
    EXPECT_EQ(antwoorden.keuzes[1].kind, FileChoice::Folder);

    EXPECT_TRUE(form->gewijzigd());
    // "No" to the save question closes the dialog with the changes applied but no file written.
    antwoorden.meldingAntwoorden = {MR_NEE};
    test::klik(knop("ok"));

    ASSERT_EQ(antwoorden.meldingen.size(), 1u);
    EXPECT_EQ(antwoorden.meldingen[0].tekst, "Inifile bewaren? ");
    EXPECT_EQ(antwoorden.meldingen[0].soort, MELDING_INFORMATIE);
    // The question offers Yes, No and Cancel.
    EXPECT_EQ(antwoorden.meldingen[0].knoppen, Knop::Ja | Knop::Nee | Knop::Annuleer);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(form->result(), QDialog::Accepted);
    EXPECT_EQ(lijst.profielen[1], gesloten(verwacht));
    EXPECT_EQ(lijst.profielen[0], voor.profielen[0]);
    EXPECT_EQ(huidig, 1u);
    EXPECT_EQ(toegepast->count(), 1);
    // "No" keeps the changes in memory only.
    EXPECT_FALSE(QFile::exists(pad));
}

TEST_F(Settingsform, CancelAndOkWithoutChangesLeaveTheListAsItWas) {
    struct Case {
        const char* naam;
        bool wijzig;
        // The number of times the save question is expected to be asked before the dialog closes.
        std::size_t vragen; // "Inifile bewaren? "
        std::function<void()> sluit;
    };
    const Case cases[] = {
        {"Annuleren", true, 0, [this] { test::klik(knop("annuleren")); }},
        {"Escape", true, 0, [this] { QTest::keyClick(form.get(), Qt::Key_Escape); }},
        {"OK zonder wijziging", false, 0, [this] { test::klik(knop("ok")); }},
        {"Hoofdmenu zonder wijziging", false, 0, [this] { actie("hoofdmenu"); }},
        {"OK, dan Annuleer, dan Annuleren", true, 1,
         [this] {
             // Cancel on the save question keeps the dialog open; the later Annuleren then throws
             // every change away.
             antwoorden.meldingAntwoorden = {MR_ANNULEER};
             test::klik(knop("ok"));
             EXPECT_TRUE(form->isVisible());
             test::klik(knop("annuleren"));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.naam);
        // Each case starts from the untouched list and index, so changes from the previous case
        // cannot leak in.
        lijst = voor;
        huidig = 1;
        antwoorden.meldingen.clear();
        open(pad);
        if (c.wijzig) {
            test::klik(form->findChild<QCheckBox*>("printen"));
            typ(vind<QLineEdit>("website"), "weg");
        }
        c.sluit();
        EXPECT_FALSE(form->isVisible());
        EXPECT_EQ(antwoorden.meldingen.size(), c.vragen);
        // No case applies anything, so toepassen never fires.
        EXPECT_EQ(toegepast->count(), 0);
        verwachtOngewijzigd();
        EXPECT_FALSE(QFile::exists(pad));
    }
}

TEST_F(Settingsform, YesWritesTheFileAndAsksForANameWhenThereIsNone) {
    // An empty file name makes a "yes" to the save question ask for a name first.
    open(QString());
    typ(vind<QLineEdit>("website"), "https://school.example");

    // No name chosen: nothing is written and the dialog stays.
    antwoorden.meldingAntwoorden = {MR_JA};
    test::klik(knop("ok"));
    EXPECT_TRUE(form->isVisible());
    ASSERT_EQ(antwoorden.keuzes.size(), 1u);
    EXPECT_EQ(antwoorden.keuzes[0].kind, FileChoice::Save);
    EXPECT_EQ(antwoorden.keuzes[0].filter, "ini file(*.ini)|*.ini");

    // A name without extension gets ".ini".
    antwoorden.meldingAntwoorden = {MR_JA};
    // The chosen name has no extension, so ".ini" is appended both for the file and for the
    // caption.
    antwoorden.bestanden = {map.filePath("klas3")};
    test::klik(knop("ok"));
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(form->bestandsnaam(), map.filePath("klas3.ini"));
    EXPECT_EQ(form->windowTitle(), "Instellingen  klas3.ini");
    EXPECT_EQ(toegepast->count(), 1);

    const Profielenlezing gelezen = leesprofielenbestand(map.filePath("klas3.ini"));
    ASSERT_EQ(gelezen.fout, QString());
    ASSERT_EQ(gelezen.lijst.profielen.size(), 3u);
    EXPECT_EQ(gelezen.lijst.profielen[1].website, "https://school.example");
    // The file was written before the dialog closed; closing only marks
    // the current profile left to right.
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(gesloten(gelezen.lijst.profielen[i]), gesloten(lijst.profielen[i])) << i;
    // The password hash is written with the profiles.
    EXPECT_TRUE(gelezen.lijst.wachtwoord.klopt("geheim"));
}

TEST_F(Settingsform, ASaveThatFailsIsReportedAndTheDialogStays) {
    // An ordinary file named "blok" makes the folder part of the target path a file, so the save
    // cannot succeed.
    QFile blok(map.filePath("blok"));
    ASSERT_TRUE(blok.open(QIODevice::WriteOnly));
    blok.close();
    open(map.filePath("blok/lumetra.ini"));
    typ(vind<QLineEdit>("website"), "x");
    antwoorden.meldingAntwoorden = {MR_JA};
    test::klik(knop("ok"));
    // The first message is the save question and the second is the error.
    ASSERT_EQ(antwoorden.meldingen.size(), 2u);
    EXPECT_EQ(antwoorden.meldingen[1].soort, MELDING_FOUT);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(toegepast->count(), 0);

    // Saving from the menu fails alike and keeps the changes marked.
    actie("opslaan");
    EXPECT_EQ(antwoorden.meldingen.size(), 3u);
    EXPECT_TRUE(form->gewijzigd());
}

TEST_F(Settingsform, SavedFromTheMenuOkKeepsWhatWasSaved) {
    open(pad);
    typ(vind<QLineEdit>("website"), "https://bewaard.example");
    actie("opslaan");
    // A save from the menu clears the changed mark, so OK finds nothing to save and asks nothing.
    EXPECT_FALSE(form->gewijzigd());
    ASSERT_TRUE(QFile::exists(pad));
    test::klik(knop("ok"));
    // Nothing left to save, so nothing is asked.
    EXPECT_TRUE(antwoorden.meldingen.empty());
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(lijst.profielen[1].website, "https://bewaard.example");
    EXPECT_EQ(leesprofielenbestand(pad).lijst.profielen[1].website, "https://bewaard.example");
    EXPECT_EQ(toegepast->count(), 1);
}

TEST_F(Settingsform, OpenShowsTheFirstProfileOfTheFileAndCancelRestoresTheList) {
    tinstellijst ander;
    ander.profielen = {test::anderProfiel(5), test::anderProfiel(6)};
    ander.profielen[0].website = "https://ander.example";
    const QString anderPad = map.filePath("ander.ini");
    schrijfBestand(anderPad, ander);
    // As the file holds it: widths and counts brought into range.
    const tinstelobject eerste = leesprofielenbestand(anderPad).lijst.profielen[0];

    // Runs the same open once closed with OK and once with Annuleren, starting from the original
    // list each time.
    for (const bool ok : {false, true}) {
        SCOPED_TRACE(ok ? "OK" : "Annuleren");
        lijst = voor;
        huidig = 1;
        open(pad);
        antwoorden.bestanden = {anderPad};
        // The list is replaced as soon as the file is opened, before OK or Cancel. The dialog then
        // shows the file's first profile and counts as changed.
        actie("open");
        EXPECT_EQ(antwoorden.keuzes.back().filter, "ini-files(*.ini)|*.ini");
        EXPECT_EQ(form->windowTitle(), "Instellingen  ander.ini");
        EXPECT_EQ(vind<QLineEdit>("website")->text(), "https://ander.example");
        EXPECT_TRUE(form->gewijzigd());
        EXPECT_EQ(lijst.profielen.size(), 2u);
        if (ok) {
            antwoorden.meldingAntwoorden = {MR_NEE};
            test::klik(knop("ok"));
            // After OK with a new file, the current index is 0, its first profile. The password is
            // the file's, which has none.
            EXPECT_EQ(huidig, 0u);
            ASSERT_EQ(lijst.profielen.size(), 2u);
            EXPECT_EQ(lijst.profielen[0], gesloten(eerste));
            EXPECT_TRUE(lijst.wachtwoord.leeg());
            EXPECT_EQ(form->bestandsnaam(), anderPad);
        } else {
            test::klik(knop("annuleren"));
            verwachtOngewijzigd();
        }
    }
}

TEST_F(Settingsform, AProtectedFileOpensOnlyWithItsPassword) {
    tinstellijst ander;
    ander.profielen = {test::anderProfiel(5)};
    ander.profielen[0].website = "https://beschermd.example";
    ander.wachtwoord = twachtwoord::nieuw("klas", test::testiteraties);
    const QString anderPad = map.filePath("beschermd.ini");
    schrijfBestand(anderPad, ander);
    open(pad);

    auto typEnOk = [](const char* tekst) {
        return [tekst](Twachtwoordform* d) {
            QTest::keyClicks(d->findChild<QLineEdit*>("wachtwoord"), tekst);
            test::klik(d->findChild<QAbstractButton*>("ok"));
        };
    };
    {
        // A wrong password is asked again; cancelling keeps the list and name.
        test::Modaalscript script;
        script.dan<Twachtwoordform>(typEnOk("fout")).dan<Twachtwoordform>([](Twachtwoordform* d) {
            // Entering the password for a file shows no confirmation box.
            EXPECT_FALSE(d->findChild<QLineEdit*>("nogmaals")->isVisibleTo(d));
            test::klik(d->findChild<QAbstractButton*>("annuleren"));
        });
        antwoorden.bestanden = {anderPad};
        actie("open");
        EXPECT_TRUE(script.klaar());
        EXPECT_TRUE(script.fouten.empty()) << script.fouten.front();
        // Cancelled, the open leaves the list, the file name and the unchanged state as they were.
        EXPECT_EQ(lijst.profielen.size(), 3u);
        EXPECT_EQ(form->bestandsnaam(), pad);
        EXPECT_FALSE(form->gewijzigd());
        // No message for a wrong password.
        EXPECT_TRUE(antwoorden.meldingen.empty());
    }
    {
        test::Modaalscript script;
        script.dan<Twachtwoordform>(typEnOk("klas"));
        antwoorden.bestanden = {anderPad};
        actie("open");
        EXPECT_TRUE(script.klaar());
        // With the right password, the file's one profile replaces the list and its name becomes
        // the dialog's file.
        EXPECT_EQ(lijst.profielen.size(), 1u);
        EXPECT_EQ(vind<QLineEdit>("website")->text(), "https://beschermd.example");
        EXPECT_EQ(form->bestandsnaam(), anderPad);
    }
}

} // namespace
} // namespace lumetra
