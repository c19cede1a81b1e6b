// The run machinery of the topic modules: speeds, the shared pause action,
// single steps, ticks and idle steps, the keys, and the end of a run.
#include "modules/frame/loopmachine.h"

#include <gtest/gtest.h>

using namespace lumetra;

namespace {

// A computation of `lengte` steps that counts the steps done and the ends.
class Machine : public ::testing::Test {
  protected:
    // Rebuilds the machine with a new tempo and new hooks and zeroes both counters, so a test may
    // call it again midway; the hooks capture this, so the counts live in the fixture.
    void maak(Looptempo tempo, int lengte = 1000) {
        m = Loopmachine(tempo);
        stappen = einden = 0;
        // Pre-increments, then compares: with lengte 5, calls one to four return true and the
        // fifth returns false, which ends the computation.
        m.stap = [this, lengte] { return ++stappen < lengte; };
        m.einde = [this] { ++einden; };
    }
    // The tests below show 300 and 15 as the timer intervals at Normaal and Snel, one step a tick
    // at Normaal and ten at Snel, and no idle step once the last field is false.
    void SetUp() override { maak({300, 15, 1, 10, true}); }

    Loopmachine m;
    int stappen = 0;
    int einden = 0;
};

TEST_F(Machine, SnelheidZetPauzestandEnTimer) {
    struct Geval {
        int snelheid;
        int pauze;
        bool timer;
        int interval;
    };
    // Step speed runs no timer, so its interval of -1 is never compared.
    const Geval gevallen[] = {{SNELHEID_STAP, PAUZE_STAPPEN, false, -1},
                              {SNELHEID_NORMAAL, PAUZE_VRIJ, true, 300},
                              {SNELHEID_SNEL, PAUZE_VRIJ, true, 15}};
    for (const Geval& g : gevallen) {
        m.zetwachttellen(g.snelheid);
        EXPECT_EQ(m.snelheid(), g.snelheid);
        EXPECT_EQ(m.pauze(), g.pauze) << g.snelheid;
        EXPECT_EQ(m.timeraan(), g.timer) << g.snelheid;
        if (g.timer) {
            EXPECT_EQ(m.interval(), g.interval);
        }
    }
}

TEST_F(Machine, DeKnoppenVolgenDePauzestand) {
    struct Geval {
        int snelheid;
        bool onderbreken, doorgaan;
        const char* hint;
    };
    // Idle, nothing is enabled.
    EXPECT_FALSE(m.onderbrekenaan());
    EXPECT_FALSE(m.doorgaanaan());
    m.start();
    const Geval gevallen[] = {{SNELHEID_NORMAAL, true, false, ""},
                              {SNELHEID_STAP, false, true, "volgende"}};
    for (const Geval& g : gevallen) {
        m.zetwachttellen(g.snelheid);
        EXPECT_EQ(m.onderbrekenaan(), g.onderbreken);
        EXPECT_EQ(m.doorgaanaan(), g.doorgaan);
        EXPECT_EQ(m.doorgaanhint(), g.hint);
    }
    // At Snel, onderbreken pauses the run, and the hint switches from volgende, used in step mode,
    // to doorgaan.
    m.zetwachttellen(SNELHEID_SNEL);
    m.onderbreken();
    EXPECT_FALSE(m.onderbrekenaan());
    EXPECT_TRUE(m.doorgaanaan());
    EXPECT_EQ(m.doorgaanhint(), "doorgaan");
}

TEST_F(Machine, DezelfdeSnelheidsknopPauzeertEnGaatDoor) {
    m.zetwachttellen(SNELHEID_NORMAAL);
    m.start();
    // Pressing the button of the speed already set toggles the pause, and a second press frees the
    // run again.
    m.snelheidsknop(SNELHEID_NORMAAL);
    EXPECT_EQ(m.pauze(), PAUZE_GEPAUZEERD);
    m.tik();
    EXPECT_EQ(stappen, 0); // paused: the timer does nothing
    m.snelheidsknop(SNELHEID_NORMAAL);
    EXPECT_EQ(m.pauze(), PAUZE_VRIJ);
    m.tik();
    EXPECT_EQ(stappen, 1);
    // Another speed button only changes the speed.
    m.snelheidsknop(SNELHEID_SNEL);
    EXPECT_EQ(m.pauze(), PAUZE_VRIJ);
    EXPECT_EQ(m.interval(), 15);
    // Idle, a speed button never pauses.
    m.stop();
    m.snelheidsknop(SNELHEID_SNEL);
    EXPECT_EQ(m.pauze(), PAUZE_VRIJ);
}

TEST_F(Machine, BijStapDoetElkeDrukPreciesEenStap) {
    m.zetwachttellen(SNELHEID_STAP);
    m.start();
    EXPECT_EQ(stappen, 1); // the first step at once
    m.tik();
    // Neither the timer nor an idle step advances a run in step mode.
    m.rust();
    EXPECT_EQ(stappen, 1);
    for (int i = 2; i <= 4; ++i) {
        // In step mode onderbreken is the next-step press, doing one step per call: 2, 3, 4.
        m.onderbreken();
        EXPECT_EQ(stappen, i);
    }
    // Space is handled, so toets returns true, and it does the fifth step.
    EXPECT_TRUE(m.toets(Looptoets::Spatie));
    EXPECT_EQ(stappen, 5);
}

TEST_F(Machine, TikkenEnRustDoenHetAantalStappenVanDeModule) {
    m.zetwachttellen(SNELHEID_NORMAAL);
    m.start();
    m.tik();
    m.rust(); // idle steps only at Snel
    EXPECT_EQ(stappen, 1);
    m.zetwachttellen(SNELHEID_SNEL);
    m.tik();
    // One tick at Snel does ten steps, 1 to 11, and one idle step makes 12.
    EXPECT_EQ(stappen, 11);
    m.rust();
    EXPECT_EQ(stappen, 12);
    // A module without idle steps.
    maak({3000, 300, 1, 1, false});
    m.zetwachttellen(SNELHEID_SNEL);
    m.start();
    m.rust();
    // Start at Snel did no step at once, so zero shows that rust did nothing.
    EXPECT_EQ(stappen, 0);
}

TEST_F(Machine, DeToetsenSturenDeRun) {
    struct Geval {
        char teken;
        bool esc;
        int snelheidna;
    };
    m.zetwachttellen(SNELHEID_NORMAAL);
    // Idle, keys are not the machine's.
    EXPECT_FALSE(m.toets(looptoets('1', false)));
    EXPECT_EQ(m.snelheid(), SNELHEID_NORMAAL);
    m.start();
    // The speed each key leaves: ',' and '<' give Stap, '.' gives Normaal, '>' gives Snel even
    // when already at Snel, and the digits 1 to 3 give Stap, Normaal and Snel.
    const Geval gevallen[] = {{',', false, SNELHEID_STAP},    {'<', false, SNELHEID_STAP},
                              {'.', false, SNELHEID_NORMAAL}, {'>', false, SNELHEID_SNEL},
                              {'>', false, SNELHEID_SNEL},    {'1', false, SNELHEID_STAP},
                              {'3', false, SNELHEID_SNEL},    {'2', false, SNELHEID_NORMAAL}};
    for (const Geval& g : gevallen) {
        EXPECT_TRUE(m.toets(looptoets(g.teken, g.esc))) << g.teken;
        EXPECT_EQ(m.snelheid(), g.snelheidna) << g.teken;
    }
    // An unknown key is not handled; Escape (esc set, no character) is handled and ends the run
    // with one call of einde.
    EXPECT_FALSE(m.toets(looptoets('x', false)));
    EXPECT_TRUE(m.toets(looptoets(0, true)));
    EXPECT_FALSE(m.bezig());
    EXPECT_EQ(einden, 1);
}

TEST_F(Machine, EenRunEindigtEenKeerAanHetEindeVanDeBerekening) {
    maak({300, 15, 1, 10, true}, 5);
    m.zetwachttellen(SNELHEID_SNEL);
    m.start();
    m.tik(); // ten steps asked, the fifth ends the computation
    EXPECT_EQ(stappen, 5);
    EXPECT_FALSE(m.bezig());
    EXPECT_EQ(einden, 1);
    // After the end, a tick and a stop do nothing: no step and no second einde.
    m.tik();
    m.stop();
    EXPECT_EQ(stappen, 5);
    EXPECT_EQ(einden, 1);
}

} // namespace
