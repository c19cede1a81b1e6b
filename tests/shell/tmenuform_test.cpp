// The start menu window driven offscreen: which entries a profile and the
// modules built in offer and where they stand, choosing by click and from
// the pop-up list, the title screen, the small buttons, the profile list and
// the question before stopping.
#include "shell/tmenuform.h"

#include <QApplication>
#include <QCursor>
#include <QListWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <set>

#include "platform/melding.h"
#include "shell/modulenummers.h"
#include "shell/programma.h"

using namespace lumetra;

namespace {

class Menuvenster : public ::testing::Test {
  protected:
    void SetUp() override {
        zetMeldingHandler([this](const QString& tekst, int, Knoppen) {
            vragen << tekst;
            return antwoord;
        });
    }
    void TearDown() override { zetMeldingHandler({}); }

    std::unique_ptr<Tmenuform> venster(std::int32_t niveau, std::int32_t startniveau = 0,
                                       QSize maat = QSize(1024, 700)) {
        auto v =
            std::make_unique<Tmenuform>(programma, niveau, startniveau, [this](std::int32_t n) {
                return bestaat.empty() || bestaat.count(n) > 0;
            });
        v->resize(maat);
        v->show();
        return v;
    }
    static void klik(Tmenuform& v, QPoint p) {
        QTest::mouseMove(&v, p);
        QTest::mouseClick(&v, Qt::LeftButton, {}, p);
    }
    static QStringList zichtbaar(const Tmenuform& v, int van, int tot) {
        QStringList l;
        for (int i = van; i < tot; ++i)
            if (v.keuzevlak(i).isValid()) l << v.menu().keuzes[std::size_t(i)].opschrift;
        return l;
    }

    Programma programma;
    std::set<std::int32_t> bestaat; // empty: every module
    QStringList vragen;
    int antwoord = MR_JA;
};

TEST_F(Menuvenster, HetProfielBepaaltWelkeKeuzesEnWaarZeStaan) {
    programma.profiel().menu_lijn = false;
    programma.profiel().menu_kwadraat = false;
    auto v = venster(NIVEAU_HOOFDMENU);
    EXPECT_EQ(zichtbaar(*v, 0, 4),
              (QStringList{QStringLiteral("Grafieken tekenen"), QStringLiteral("Groeigrafiek"),
                           QStringLiteral("Analyse ...")}));
    EXPECT_EQ(zichtbaar(*v, 4, 8),
              (QStringList{QStringLiteral("Voorschriften zoeken"), QStringLiteral("Goniografiek"),
                           QStringLiteral("Extra opties ...")}));
    // Columns from the top, left of and right of the centre line.
    EXPECT_LT(v->keuzevlak(0).top(), v->keuzevlak(1).top());
    EXPECT_EQ(v->keuzevlak(0).top(), v->keuzevlak(4).top());
    EXPECT_LT(v->keuzevlak(0).right(), v->width() / 2);
    EXPECT_GT(v->keuzevlak(4).left(), v->width() / 2);
    // Info, Help, Profiel and Stop; no way back to a menu that is shown.
    for (int k : {1, 2, 3, 5})
        EXPECT_TRUE(v->knopvlak(k).isValid()) << k;
    EXPECT_FALSE(v->knopvlak(4).isValid());
}

TEST_F(Menuvenster, EenLangOpschriftStaatHeelInZijnKeuze) {
    for (const QSize maat : {QSize(1024, 700), QSize(800, 600), QSize(640, 480), QSize(560, 420)}) {
        auto v = venster(SUBMENU_EXTRA, 0, maat);
        int lang = -1;
        for (int i = 0; i < 8; ++i)
            if (v->keuzevlak(i).isValid() &&
                v->menu().keuzes[std::size_t(i)].opschrift.startsWith(QStringLiteral("Functies")))
                lang = i;
        ASSERT_GE(lang, 0) << "no choice for the functions of two variables";
        const QImage beeld = v->grab().toImage();
        const qreal r = beeld.devicePixelRatio();
        const QRect k = v->keuzevlak(lang);
        const int inspring = std::max(5, int(v->width() / 40.0));
        // No letter in the margins on either side of the caption.
        int donker = 0;
        for (int y = k.top() + 4; y < k.bottom() - 4; ++y)
            for (int x : {k.left() + 3, k.left() + inspring / 2, k.right() - inspring / 2}) {
                const QColor c = beeld.pixelColor(int(x * r), int(y * r));
                if (c.red() < 90 && c.green() < 90 && c.blue() < 90) ++donker;
            }
        EXPECT_EQ(donker, 0) << maat.width();
    }
}

TEST_F(Menuvenster, OnderdelenDieHetProgrammaNietHeeftWordenNietAangeboden) {
    auto vol = venster(NIVEAU_HOOFDMENU);
    bestaat = {1001, 1006};
    auto v = venster(NIVEAU_HOOFDMENU);
    QStringList alle = zichtbaar(*v, 0, 8);
    EXPECT_EQ(alle, (QStringList{QStringLiteral("Grafieken tekenen"), QStringLiteral("Parabool")}));
    // Short columns stand one row down, on the second row of a full menu.
    EXPECT_FALSE(v->keuzevlak(0).isValid());
    EXPECT_EQ(v->keuzevlak(1), vol->keuzevlak(1));
    EXPECT_EQ(v->keuzevlak(5), vol->keuzevlak(5));
}

TEST_F(Menuvenster, EenKlikOpEenKeuzeSluitHetVensterMetDieModule) {
    auto v = venster(NIVEAU_HOOFDMENU);
    // Down on one entry and up on another chooses nothing.
    QTest::mousePress(v.get(), Qt::LeftButton, {}, v->keuzevlak(0).center());
    QTest::mouseRelease(v.get(), Qt::LeftButton, {}, v->keuzevlak(1).center());
    EXPECT_TRUE(v->isVisible());
    klik(*v, v->keuzevlak(0).center());
    EXPECT_FALSE(v->isVisible());
    EXPECT_EQ(v->result(), QDialog::Accepted);
    EXPECT_EQ(v->menukeuze(), 1001);
    EXPECT_EQ(v->terugniveau(), NIVEAU_HOOFDMENU);
}

TEST_F(Menuvenster, DeMuisOverEenSubmenuToontZijnLijstEnSpeeltDeAnimatie) {
    auto v = venster(NIVEAU_HOOFDMENU);
    const QRect analyse = v->keuzevlak(3);
    ASSERT_EQ(v->menu().keuzes[3].opschrift, QStringLiteral("Analyse ..."));
    const QImage rustig = v->grab().toImage();
    QTest::mouseMove(v.get(), analyse.center());
    EXPECT_EQ(v->spelend(), 3);
    QListWidget* lijst = v->popuplijst();
    ASSERT_TRUE(lijst->isVisible());
    EXPECT_EQ(lijst->item(0)->text(), QStringLiteral("Toenamediagram"));
    EXPECT_EQ(lijst->count(), 8);
    // At this width the room on the entry's outer (left) side is narrower
    // than the items, so the list stands along that side of the entry, over
    // it here since eight items do not fit below the bottom row.
    EXPECT_EQ(lijst->geometry().left(), analyse.left());
    EXPECT_LT(lijst->geometry().bottom(), analyse.top());
    // Eight items don't fit below the last row: the list stays in the window,
    // clear of its edges and of the entry.
    EXPECT_TRUE(v->rect().adjusted(4, 4, -4, -4).contains(lijst->geometry()));
    EXPECT_FALSE(lijst->geometry().intersects(analyse));

    // The highlighted entry is drawn white, the others light blue.
    const QImage actief = v->grab().toImage();
    const QPoint binnen(analyse.left() + 12, analyse.top() + 4);
    EXPECT_EQ(actief.pixelColor(binnen), QColor(Qt::white));
    EXPECT_NE(rustig.pixelColor(binnen), QColor(Qt::white));

    QTest::mouseClick(lijst->viewport(), Qt::LeftButton, {},
                      lijst->visualItemRect(lijst->item(1)).center());
    EXPECT_FALSE(v->isVisible());
    EXPECT_EQ(v->menukeuze(), 2001);

    // Moving off every entry stops the animation and hides the list.
    auto w = venster(NIVEAU_HOOFDMENU);
    QTest::mouseMove(w.get(), w->keuzevlak(3).center());
    QTest::mouseMove(w.get(), QPoint(w->width() / 2, 5));
    EXPECT_EQ(w->spelend(), -1);
    EXPECT_FALSE(w->popuplijst()->isVisible());
}

// Whatever the window's size, the list stands beside its entry, never over
// it, and inside the window.
TEST_F(Menuvenster, DeLijstBedektZijnKeuzeNietInEenSmalVenster) {
    for (const QSize maat : {QSize(800, 600), QSize(640, 560), QSize(1600, 1000)}) {
        auto v = venster(NIVEAU_HOOFDMENU, 0, maat);
        const QRect analyse = v->keuzevlak(3);
        QTest::mouseMove(v.get(), analyse.center());
        QListWidget* lijst = v->popuplijst();
        ASSERT_TRUE(lijst->isVisible());
        EXPECT_FALSE(lijst->geometry().intersects(analyse)) << maat.width();
        EXPECT_TRUE(v->rect().adjusted(4, 4, -4, -4).contains(lijst->geometry())) << maat.width();
    }
}

TEST_F(Menuvenster, HetOplichtenStoptAlsDeMuisHetVensterVerlaat) {
    auto v = venster(NIVEAU_HOOFDMENU);
    QTest::mouseMove(v.get(), v->keuzevlak(3).center());
    ASSERT_EQ(v->spelend(), 3);
    QCursor::setPos(v->mapToGlobal(QPoint(-50, -50)));
    QEvent vertrek(QEvent::Leave);
    QApplication::sendEvent(v.get(), &vertrek);
    EXPECT_EQ(v->spelend(), -1);
    EXPECT_FALSE(v->popuplijst()->isVisible());
}

TEST_F(Menuvenster, HetTitelschermGaatNaarHetHoofdmenu) {
    auto v = venster(NIVEAU_TITEL);
    EXPECT_EQ(zichtbaar(*v, 0, 8), QStringList());
    QTest::mouseClick(v.get(), Qt::LeftButton, {}, QPoint(300, 300));
    EXPECT_EQ(v->niveau(), NIVEAU_HOOFDMENU);
    EXPECT_TRUE(v->keuzevlak(0).isValid());

    auto w = venster(NIVEAU_TITEL);
    QTest::keyClick(w.get(), Qt::Key_Space);
    EXPECT_EQ(w->niveau(), NIVEAU_HOOFDMENU);
    EXPECT_TRUE(w->isVisible());
}

TEST_F(Menuvenster, DeKleineKnoppen) {
    auto v = venster(SUBMENU_ANALYSE, 0);
    int info = 0, help = 0;
    QObject::connect(v.get(), &Tmenuform::infoGevraagd, [&] { ++info; });
    QObject::connect(v.get(), &Tmenuform::helpGevraagd, [&](int c) { help = c; });
    klik(*v, v->knopvlak(KNOP_INFO).center());
    klik(*v, v->knopvlak(KNOP_HELP).center());
    EXPECT_EQ(info, 1);
    EXPECT_EQ(help, HELP_MENU);
    // "Menu" goes back to the main menu in the same window.
    klik(*v, v->knopvlak(KNOP_MENU).center());
    EXPECT_EQ(v->niveau(), NIVEAU_HOOFDMENU);
    EXPECT_TRUE(v->isVisible());
}

TEST_F(Menuvenster, StoppenVraagtHetAlsHetProfielDatWil) {
    antwoord = MR_NEE;
    auto v = venster(NIVEAU_HOOFDMENU);
    klik(*v, v->knopvlak(KNOP_STOP).center());
    EXPECT_EQ(vragen, QStringList{QStringLiteral("Wil je echt stoppen ?")});
    EXPECT_TRUE(v->isVisible());

    antwoord = MR_JA;
    klik(*v, v->knopvlak(KNOP_STOP).center());
    EXPECT_FALSE(v->isVisible());
    EXPECT_EQ(v->menukeuze(), -1);

    // Without the question the close button stops at once.
    programma.profiel().stoppen = false;
    vragen.clear();
    auto w = venster(NIVEAU_HOOFDMENU);
    w->close();
    EXPECT_TRUE(vragen.isEmpty());
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(w->menukeuze(), -1);
}

TEST_F(Menuvenster, EenSubmenuSluitenGaatTerugNaarHetHoofdmenuTenzijHetStartniveau) {
    auto v = venster(SUBMENU_ANALYSE, 0);
    v->close();
    EXPECT_TRUE(v->isVisible());
    EXPECT_EQ(v->niveau(), NIVEAU_HOOFDMENU);
    EXPECT_TRUE(vragen.isEmpty());

    // Started at the submenu, closing it ends the program (after asking).
    auto w = venster(SUBMENU_ANALYSE, SUBMENU_ANALYSE);
    w->close();
    EXPECT_EQ(vragen.size(), 1);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(w->menukeuze(), -1);
}

TEST_F(Menuvenster, DeProfiellijstKiestHetProfielEnToontZijnHoofdmenu) {
    tinstelobject a = tinstelobject::ingebouwd(), b = tinstelobject::ingebouwd();
    a.naam = "Onderbouw";
    b.naam = "Bovenbouw";
    b.menu_gonio = false;
    programma.profielen.profielen = {a, b};
    auto v = venster(NIVEAU_PROFIELEN);
    EXPECT_EQ(zichtbaar(*v, 0, 8),
              (QStringList{QStringLiteral("Onderbouw"), QStringLiteral("Bovenbouw")}));
    int bovenbouw = -1;
    for (int i = 0; i < 8; ++i)
        if (v->keuzevlak(i).isValid() &&
            v->menu().keuzes[std::size_t(i)].opschrift == QStringLiteral("Bovenbouw"))
            bovenbouw = i;
    ASSERT_GE(bovenbouw, 0);
    klik(*v, v->keuzevlak(bovenbouw).center());
    EXPECT_TRUE(v->isVisible());
    EXPECT_EQ(programma.huidig, 1u);
    EXPECT_EQ(v->niveau(), NIVEAU_HOOFDMENU);
    EXPECT_FALSE(zichtbaar(*v, 0, 8).contains(QStringLiteral("Goniografiek")));
}

} // namespace
