// The menu loop of the hidden main window: a chosen module opens and the
// menu returns at the same level afterwards, "Stop" ends the loop, and a
// module number given at start opens that module without any menu.
#include "shell/tmainform.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

#include "platform/melding.h"
#include "shell/modulenummers.h"
#include "shell/programma.h"
#include "shell/tmenuform.h"

using namespace lumetra;

namespace {

class Menulus : public ::testing::Test {
  protected:
    void SetUp() override {
        programma.profiel().stoppen = false;
        modules.voegtoe(1001, [this](Programma&, QWidget*) { geopend.push_back(1001); });
        modules.voegtoe(2001, [this](Programma&, QWidget*) { geopend.push_back(2001); });
        zetMeldingHandler([this](const QString& tekst, int, Knoppen) {
            meldingen << tekst;
            return MR_OK;
        });
    }
    void TearDown() override { zetMeldingHandler({}); }

    static void klik(Tmenuform& v, QRect r) {
        QTest::mouseMove(&v, r.center());
        QTest::mouseClick(&v, Qt::LeftButton, {}, r.center());
    }

    // Where the entry with this caption stands; empty when it isn't shown.
    static QRect vlak(const Tmenuform& m, const QString& opschrift) {
        for (int i = 0; i < 8; ++i)
            if (m.keuzevlak(i).isValid() && m.menu().keuzes[std::size_t(i)].opschrift == opschrift)
                return m.keuzevlak(i);
        ADD_FAILURE() << "no entry " << opschrift.toStdString();
        return {};
    }

    Programma programma;
    Moduleregister modules;
    std::vector<std::int32_t> geopend;
    std::vector<std::int32_t> niveaus; // the level of each menu window shown
    QStringList meldingen;
};

TEST_F(Menulus, NaEenModuleKomtHetMenuTerugOpHetzelfdeNiveau) {
    TmainForm hoofd(programma, modules);
    int stap = 0;
    std::vector<QSize> maten;
    hoofd.zetMenuHook([&](Tmenuform& m) {
        niveaus.push_back(m.niveau());
        maten.push_back(m.size());
        // The user makes the first window smaller; the later ones keep that.
        if (stap == 0) m.resize(900, 640);
        switch (stap++) {
        case 0: // the title screen: a click on nothing, then the graphs
            klik(m, QRect(300, 300, 1, 1));
            klik(m, vlak(m, QStringLiteral("Grafieken tekenen")));
            break;
        case 1: // the main menu again: to "Analyse", then "Hellingen"
            m.zetniveau(SUBMENU_ANALYSE);
            klik(m, vlak(m, QStringLiteral("Hellingen")));
            break;
        default: // the submenu again: back to the main menu and stop
            klik(m, m.knopvlak(KNOP_MENU));
            klik(m, m.knopvlak(KNOP_STOP));
            break;
        }
        // A step that chose nothing must not leave the test waiting.
        if (m.isVisible()) {
            ADD_FAILURE() << "menu at level " << m.niveau() << " stayed open";
            programma.profiel().stoppen = false;
            m.done(QDialog::Rejected);
        }
    });
    QSignalSpy klaar(&hoofd, &TmainForm::klaar);
    programma.start.startkeuze = -1;
    hoofd.opgestart();
    EXPECT_EQ(klaar.count(), 1);
    EXPECT_EQ(geopend, (std::vector<std::int32_t>{1001, 2001}));
    // Each window opens at the level the previous one was left at.
    ASSERT_EQ(niveaus.size(), 3u);
    EXPECT_EQ(niveaus[0], NIVEAU_TITEL);
    EXPECT_EQ(niveaus[1], NIVEAU_HOOFDMENU);
    EXPECT_EQ(niveaus[2], SUBMENU_ANALYSE);
    EXPECT_EQ(maten[1], QSize(900, 640));
    EXPECT_EQ(maten[2], QSize(900, 640));
    EXPECT_TRUE(meldingen.isEmpty());
}

TEST_F(Menulus, EenModulenummerBijDeStartOpentAlleenDieModule) {
    TmainForm hoofd(programma, modules);
    hoofd.zetMenuHook([&](Tmenuform& m) {
        niveaus.push_back(m.niveau());
        m.reject();
    });
    programma.start.startkeuze = 2001;
    hoofd.opgestart();
    EXPECT_EQ(geopend, std::vector<std::int32_t>{2001});
    EXPECT_TRUE(niveaus.empty());

    // A module the program doesn't have is named in a message.
    programma.start.startkeuze = 2011;
    hoofd.opgestart();
    ASSERT_EQ(meldingen.size(), 1);
    EXPECT_TRUE(meldingen[0].contains(QStringLiteral("Financi\u00eble algebra")));
    EXPECT_EQ(geopend.size(), 1u);
}

TEST_F(Menulus, MeldingenVanDeStartKomenVoorHetMenu) {
    TmainForm hoofd(programma, modules);
    hoofd.zetMenuHook([&](Tmenuform& m) {
        niveaus.push_back(m.niveau());
        EXPECT_EQ(meldingen.size(), 1);
        m.reject();
    });
    programma.startmeldingen << QStringLiteral("Het bestand x.grf bestaat niet.");
    programma.start.startkeuze = 0;
    hoofd.opgestart();
    EXPECT_EQ(niveaus, std::vector<std::int32_t>{NIVEAU_HOOFDMENU});
    EXPECT_TRUE(programma.startmeldingen.isEmpty());
}

} // namespace
