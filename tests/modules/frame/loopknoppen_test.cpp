// The run buttons of a module window, driven offscreen: the buttons follow
// the run, the timer steps at the chosen speed, idle steps only at "Snel"
// while the window is active, the keys, and a run that cannot start. The
// timers are fired by the test, so steps are counted, never waited for.
#include "modules/frame/loopknoppen.h"

#include <QAction>
#include <QKeyEvent>
#include <QMainWindow>
#include <QTest>
#include <QToolBar>

#include <gtest/gtest.h>

#include "support/qt_printers.h"
#include "support/timers.h"

using namespace lumetra;

namespace {

class Knoppen : public ::testing::Test {
  protected:
    void maak(Looptempo tempo) {
        venster = std::make_unique<QMainWindow>();
        knoppen = new Loopknoppen(venster->addToolBar(QStringLiteral("k")), tempo, venster.get());
        knoppen->voorbereiden = [this] {
            ++voorbereid;
            return magstarten;
        };
        knoppen->stap = [this] { return ++stappen < lengte; };
        knoppen->einde = [this] { ++einden; };
        venster->show();
    }
    void SetUp() override { maak({40, 5, 1, 3, true}); }
    QAction* knop(const char* naam) { return knoppen->knop(naam); }
    void toets(Qt::Key k, const QString& tekst) {
        QKeyEvent e(QEvent::KeyPress, k, Qt::NoModifier, tekst);
        genomen = knoppen->toets(&e);
    }

    std::unique_ptr<QMainWindow> venster;
    Loopknoppen* knoppen = nullptr;
    bool magstarten = true;
    int voorbereid = 0, stappen = 0, einden = 0, lengte = 1000000;
    bool genomen = false;
};

TEST_F(Knoppen, DeKnoppenVolgenDeRun) {
    struct Stand {
        bool start, stop, onderbreken, doorgaan;
        const char* doorgaantekst;
    };
    auto stand = [&] {
        return Stand{knop("Start")->isEnabled(), knop("Stop")->isEnabled(),
                     knop("Onderbreken")->isEnabled(), knop("Doorgaan")->isEnabled(), nullptr};
    };
    auto gelijk = [](Stand a, Stand b) {
        return a.start == b.start && a.stop == b.stop && a.onderbreken == b.onderbreken &&
               a.doorgaan == b.doorgaan;
    };
    EXPECT_TRUE(gelijk(stand(), {true, false, false, false, nullptr}));
    EXPECT_TRUE(knop("Normaal")->isChecked());
    knop("Start")->trigger();
    EXPECT_EQ(voorbereid, 1);
    EXPECT_TRUE(gelijk(stand(), {false, true, true, false, nullptr}));
    knop("Onderbreken")->trigger();
    EXPECT_TRUE(gelijk(stand(), {false, true, false, true, nullptr}));
    EXPECT_EQ(knop("Doorgaan")->toolTip(), QStringLiteral("doorgaan"));
    knop("Stap")->trigger();
    EXPECT_TRUE(knop("Stap")->isChecked());
    EXPECT_EQ(knop("Doorgaan")->toolTip(), QStringLiteral("volgende"));
    // Each press of "volgende" is exactly one step.
    const int voor = stappen;
    knop("Doorgaan")->trigger();
    knop("Doorgaan")->trigger();
    EXPECT_EQ(stappen, voor + 2);
    knop("Stop")->trigger();
    EXPECT_TRUE(gelijk(stand(), {true, false, false, false, nullptr}));
    EXPECT_EQ(einden, 1);
}

TEST_F(Knoppen, DeTimerStaptOpDeGekozenSnelheid) {
    QTimer& timer = knoppen->timer();
    EXPECT_FALSE(timer.isActive()); // no run, no ticks
    knop("Start")->trigger();
    // Normaal: a tick every 40 ms, one step each.
    ASSERT_TRUE(timer.isActive());
    EXPECT_EQ(timer.interval(), 40);
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(test::vuur(timer));
    EXPECT_EQ(stappen, 4);
    // Snel: every 5 ms, three steps each.
    knop("Snel")->trigger();
    EXPECT_EQ(timer.interval(), 5);
    ASSERT_TRUE(test::vuur(timer));
    EXPECT_EQ(stappen, 7);
    // The same speed again pauses: the timer stops.
    knop("Snel")->trigger();
    EXPECT_FALSE(timer.isActive());
    EXPECT_EQ(stappen, 7);
    // And once more goes on.
    knop("Snel")->trigger();
    ASSERT_TRUE(test::vuur(timer));
    EXPECT_EQ(stappen, 10);
    knop("Stop")->trigger();
    EXPECT_FALSE(timer.isActive());
}

TEST_F(Knoppen, RuststappenAlleenBijSnelInEenActiefVenster) {
    QTimer& rust = knoppen->rusttimer();
    knop("Snel")->trigger();
    knop("Start")->trigger();
    EXPECT_FALSE(rust.isActive()); // the window is not active yet
    knoppen->actief(true);
    ASSERT_TRUE(rust.isActive());
    EXPECT_EQ(rust.interval(), 0); // whenever the event loop has nothing else to do
    for (int i = 0; i < 6; ++i)
        ASSERT_TRUE(test::vuur(rust));
    EXPECT_EQ(stappen, 6); // one step per idle moment
    // Leaving the window ends the run.
    knoppen->actief(false);
    EXPECT_EQ(einden, 1);
    EXPECT_FALSE(rust.isActive());
    EXPECT_FALSE(knoppen->timer().isActive());

    // A module that keeps running when left only loses its idle steps, and
    // has them only at Snel.
    knoppen->stopbijverlaten = false;
    knop("Normaal")->trigger();
    knop("Start")->trigger();
    knoppen->actief(true);
    EXPECT_FALSE(rust.isActive());
    knop("Snel")->trigger();
    EXPECT_TRUE(rust.isActive());
    knoppen->actief(false);
    EXPECT_TRUE(knoppen->machine().bezig());
    EXPECT_TRUE(knoppen->timer().isActive());
    EXPECT_FALSE(rust.isActive());
    knop("Stop")->trigger();
}

TEST_F(Knoppen, ToetsenSturenAlleenTijdensEenRun) {
    toets(Qt::Key_1, QStringLiteral("1"));
    EXPECT_FALSE(genomen);
    knop("Start")->trigger();
    struct Geval {
        Qt::Key key;
        const char* tekst;
        const char* snelheid;
    };
    const Geval gevallen[] = {{Qt::Key_Greater, ">", "Snel"},
                              {Qt::Key_Comma, ",", "Normaal"},
                              {Qt::Key_Less, "<", "Stap"},
                              {Qt::Key_3, "3", "Snel"},
                              {Qt::Key_2, "2", "Normaal"}};
    for (const Geval& g : gevallen) {
        toets(g.key, QString::fromLatin1(g.tekst));
        EXPECT_TRUE(genomen) << g.tekst;
        EXPECT_TRUE(knop(g.snelheid)->isChecked()) << g.tekst;
    }
    toets(Qt::Key_Space, QStringLiteral(" "));
    EXPECT_TRUE(knop("Doorgaan")->isEnabled());
    toets(Qt::Key_A, QStringLiteral("a"));
    EXPECT_FALSE(genomen);
    toets(Qt::Key_Escape, QString());
    EXPECT_TRUE(genomen);
    EXPECT_FALSE(knoppen->machine().bezig());
    EXPECT_EQ(einden, 1);
}

TEST_F(Knoppen, HetBewaakteVensterGeeftZijnToetsenEnStapNuAlsEenTik) {
    knoppen->bewaak(venster.get());
    knop("Snel")->trigger();
    knop("Start")->trigger();
    const int voor = stappen;
    // A tick now, as a module whose first step comes at once asks it.
    knoppen->tiknu();
    EXPECT_EQ(stappen, voor + 3);
    // Keys that reach the window steer the run and go no further.
    QTest::keyClick(venster.get(), Qt::Key_1, Qt::NoModifier);
    EXPECT_TRUE(knop("Stap")->isChecked());
    knoppen->tiknu();
    EXPECT_EQ(stappen, voor + 3);
    QTest::keyClick(venster.get(), Qt::Key_Escape);
    EXPECT_FALSE(knoppen->machine().bezig());
    EXPECT_EQ(einden, 1);
}

TEST_F(Knoppen, EenRunDieNietKanBeginnenBlijftUit) {
    magstarten = false;
    knop("Start")->trigger();
    EXPECT_FALSE(knoppen->machine().bezig());
    EXPECT_TRUE(knop("Start")->isEnabled());
    EXPECT_EQ(stappen, 0);
    // The end of the computation ends the run, once.
    magstarten = true;
    lengte = 3;
    knop("Stap")->trigger();
    knop("Start")->trigger();
    EXPECT_EQ(stappen, 1);
    knop("Doorgaan")->trigger();
    knop("Doorgaan")->trigger();
    EXPECT_EQ(stappen, 3);
    EXPECT_FALSE(knoppen->machine().bezig());
    EXPECT_FALSE(knop("Doorgaan")->isEnabled());
    EXPECT_EQ(einden, 1);
}

} // namespace
