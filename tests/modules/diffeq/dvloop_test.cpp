// The runs of the differential-equation modules: how each ends (a failure,
// the end of the t range, a step below the precision, the cap on steps),
// the default system on the unit circle, and a stored run computed again
// piece for piece as it was drawn.
#include "modules/diffeq/dvloop.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace lumetra;

namespace {

// Turns a raw value into an Evaluation that is defined only when finite and at most
// GROOTSTE_WAARDE in size; otherwise it holds NIETGEZET, so overflow counts as a failed
// evaluation.
Evaluation waarde(extended v) {
    const bool gedefinieerd = std::isfinite(v) && std::fabs(v) <= GROOTSTE_WAARDE;
    return {gedefinieerd ? v : NIETGEZET, gedefinieerd};
}

// dy/dx = 1/x, with no value at x = 0, so a run toward 0 fails on the step that reaches it.
const Eerstefunctie OMGEKEERD = [](extended x, extended) {
    return x == 0 ? Evaluation{} : waarde(1 / x);
};

// Drives a run to its end and collects each step's forward piece before its backward piece, the
// order a replay must reproduce.
std::vector<Dvsegment> looptot(Dvrun& r) {
    std::vector<Dvsegment> uit;
    while (r.bezig()) {
        const Dvrun::Stap s = r.volgende();
        if (s.voor) uit.push_back(*s.voor);
        if (s.achter) uit.push_back(*s.achter);
    }
    return uit;
}

// Exact comparison: a replayed run must give identical coordinates, not merely close ones.
bool gelijk(const Dvsegment& a, const Dvsegment& b) {
    return a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2;
}

// ---- first order --------------------------------------------------------

TEST(Dvloop, EenRichtingEindigtVoorNul) {
    Dvrun::tsolve begin;
    begin.beginx = -1;
    begin.beginy = 0;
    begin.besteXofY = false;
    Dvrun r(OMGEKEERD, begin);
    // From x = -1 with steps of 0.1 the forward branch draws nine pieces up to x = -0.1; the tenth
    // step reaches 0 and fails.
    const std::vector<Dvsegment> stukken = looptot(r);
    EXPECT_EQ(r.einde(), Dveinde::Mislukt);
    ASSERT_EQ(stukken.size(), 9u);
    for (const Dvsegment& s : stukken)
        EXPECT_LT(s.x2, 0);
    // The failed step is counted too.
    EXPECT_EQ(r.record().aantal, 10);
    // After the failure the forward point stays at the end of the last good piece.
    EXPECT_NEAR(double(r.voorpunt().x), -0.1, 1e-15);
}

TEST(Dvloop, TweeRichtingenGaatDoorTotHetMaximum) {
    // Just left of 0: going right fails at once, going left never ends.
    Dvrun::tsolve begin;
    begin.beginx = -0.05L;
    begin.beginy = 0;
    begin.besteXofY = false;
    begin.tweerichtingen = true;
    Dvrun r(OMGEKEERD, begin);
    const Dvrun::Stap eerste = r.volgende();
    EXPECT_FALSE(eerste.voor);
    ASSERT_TRUE(eerste.achter);
    // The backward branch moves one default step of 0.1 to the left.
    EXPECT_EQ(eerste.achter->x2, -0.05L - 0.1L);
    // The forward branch stopped on its first step, yet the run goes on while the backward branch
    // lives.
    EXPECT_FALSE(r.voorgaat());
    EXPECT_TRUE(r.bezig());
    looptot(r);
    EXPECT_EQ(r.einde(), Dveinde::Maximum);
    // Going left, 1/x stays defined, so only the cap ends the run, with aantal equal to
    // MAX_DVSTAPPEN.
    EXPECT_EQ(r.record().aantal, MAX_DVSTAPPEN);
}

TEST(Dvloop, TweeRichtingenMisluktAlsBeideTakkenOphouden) {
    // sqrt(1 - x^2)-like field: both branches reach the edge of |x| < 1.
    const Eerstefunctie f = [](extended x, extended) {
        return std::fabs(x) >= 1 ? Evaluation{} : waarde(x);
    };
    Dvrun::tsolve begin;
    begin.besteXofY = false;
    begin.tweerichtingen = true;
    Dvrun r(f, begin);
    const std::vector<Dvsegment> stukken = looptot(r);
    // The run counts as failed only once both branches have stopped, and no piece ends outside |x|
    // < 1.
    EXPECT_EQ(r.einde(), Dveinde::Mislukt);
    EXPECT_FALSE(stukken.empty());
    for (const Dvsegment& s : stukken)
        EXPECT_LT(std::fabs(s.x2), 1);
}

TEST(Dvloop, EenStapOnderDePrecisieEindigtDeLoopMeteen) {
    const Eerstefunctie f = [](extended, extended) { return waarde(0); };
    Dvrun::tsolve begin;
    begin.beginx = 1e10L;
    begin.beginy = 0;
    begin.stapgrootte = 1e-20L;
    begin.besteXofY = false;
    Dvrun r(f, begin);
    // At x = 1e10 a step of 1e-20 is far below the precision of an extended value, so x + h equals
    // x; the run ends as Stil after one counted step and no piece.
    const Dvrun::Stap s = r.volgende();
    EXPECT_FALSE(s.voor);
    EXPECT_EQ(r.einde(), Dveinde::Stil);
    EXPECT_EQ(r.record().aantal, 1);
}

TEST(Dvloop, OpgeslagenLoopGeeftDezelfdeStukken) {
    const Eerstefunctie f = [](extended x, extended y) { return waarde(x * x - y * y + 1); };
    struct Geval {
        bool besteXofY, tweerichtingen;
        Dvmethode m;
        int stappen;
    };
    // The three cases between them cover both step choices, one and two branches, and all three
    // methods.
    const Geval gevallen[] = {{true, true, DV_RUNGEKUTTA, 40},
                              {false, true, DV_EULER, 25},
                              {true, false, DV_VOORSPELLER, 30}};
    for (const Geval& g : gevallen) {
        Dvrun::tsolve begin;
        begin.beginx = -0.5L;
        begin.beginy = 0.25L;
        begin.stapgrootte = 0.05L;
        begin.methode = g.m;
        begin.besteXofY = g.besteXofY;
        begin.tweerichtingen = g.tweerichtingen;
        Dvrun r(f, begin);
        std::vector<Dvsegment> live;
        for (int i = 0; i < g.stappen; ++i) {
            const Dvrun::Stap s = r.volgende();
            if (s.voor) live.push_back(*s.voor);
            if (s.achter) live.push_back(*s.achter);
        }
        std::vector<Dvsegment> opnieuw;
        // herbereken gets only the function and the stored record, so the record must hold all it
        // needs to redraw the same pieces in the same order.
        herbereken(f, r.record(), [&](const Dvsegment& s) { opnieuw.push_back(s); });
        ASSERT_EQ(opnieuw.size(), live.size());
        for (std::size_t i = 0; i < live.size(); ++i)
            EXPECT_TRUE(gelijk(live[i], opnieuw[i])) << i;
        // Consecutive pieces of one branch join.
        if (!g.tweerichtingen) {
            for (std::size_t i = 1; i < live.size(); ++i)
                EXPECT_EQ(live[i].x1, live[i - 1].x2);
        }
    }
}

TEST(Dvloop, GrensEindigtEenTakNaHetStukDatHemVerlaat) {
    const Eerstefunctie f = [](extended, extended) { return waarde(0); };
    Dvrun::tsolve begin;
    begin.besteXofY = false;
    begin.tweerichtingen = true;
    begin.stapgrootte = 0.3L;
    Dvrun r(f, begin);
    // With slope 0 the branches run along y = 0 and can leave the box only through x = -1 or x =
    // 1.
    r.zetgrens(-1, 1, -1, 1);
    const std::vector<Dvsegment> stukken = looptot(r);
    // Leaving the limit ends the run as Stil, not as a failure.
    EXPECT_EQ(r.einde(), Dveinde::Stil);
    // 0.3, 0.6, 0.9 inside and 1.2 leaving, each way.
    EXPECT_EQ(stukken.size(), 8u);
}

// ---- systems ------------------------------------------------------------

const Systeemfunctie DXDT = [](extended, extended y, extended) { return waarde(y); };
// Together x' = y and y' = -x, whose solution from (0, 1) at t = 0 is x = sin t, y = cos t.
const Systeemfunctie DYDT = [](extended x, extended, extended) { return waarde(-x); };

TEST(Dvloop, StandaardsysteemBlijftOpDeEenheidscirkel) {
    Lindvrun::tsolve begin; // (0, 1) at t = 0, Runge-Kutta, h = 0.1
    Lindvrun r(DXDT, DYDT, begin, 7);
    Sdvpunt van;
    int stappen = 0;
    while (r.bezig()) {
        ASSERT_TRUE(r.volgende(van));
        ++stappen;
        const Sdvpunt& p = r.punt();
        // Each step loses about h^6/72 of r^2.
        EXPECT_NEAR(double(p.x * p.x + p.y * p.y), 1, 2e-6) << stappen;
        EXPECT_NEAR(double(p.x), std::sin(double(p.t)), 1e-5) << stappen;
    }
    EXPECT_EQ(r.einde(), Dveinde::Klaar);
    // The run ends after the first step that takes t beyond 7.
    EXPECT_GT(r.punt().t, 7);
    EXPECT_LE(van.t, 7);
    // Every successful step is recorded, so the count equals the steps taken.
    EXPECT_EQ(r.record().aantal, stappen);
}

TEST(Dvloop, EulerSpiraaltNaarBuiten) {
    Lindvrun::tsolve begin;
    begin.methode = DV_EULER;
    Lindvrun r(DXDT, DYDT, begin, 7);
    Sdvpunt van;
    while (r.bezig()) {
        ASSERT_TRUE(r.volgende(van));
        // Euler takes (x, y) to (x + hy, y - hx), whose squared length is (1 + h^2)(x^2 + y^2);
        // with h = 0.1 that factor is 1.01.
        const Sdvpunt& p = r.punt();
        // Each step multiplies r^2 by exactly 1 + h^2.
        EXPECT_NEAR(double((p.x * p.x + p.y * p.y) / (van.x * van.x + van.y * van.y)), 1.01, 1e-15);
    }
    const Sdvpunt& p = r.punt();
    // About 70 steps of 0.1 reach t = 7, and 1.01^70 is about 2.0.
    EXPECT_GT(double(p.x * p.x + p.y * p.y), 1.9);
}

TEST(Dvloop, SysteemAchteruitEindigtBijHetMaximum) {
    Lindvrun::tsolve begin;
    begin.vooruit = false;
    // Backward, t decreases and never passes the end at 7, so only the cap stops the run.
    Lindvrun r(DXDT, DYDT, begin, 7);
    Sdvpunt van;
    while (r.bezig())
        r.volgende(van);
    EXPECT_EQ(r.einde(), Dveinde::Maximum);
    EXPECT_EQ(r.record().aantal, MAX_DVSTAPPEN);
    // With steps of 0.1 from t = 0, t below -9999 takes more than 99990 steps, which bounds
    // MAX_DVSTAPPEN from below.
    EXPECT_LT(r.punt().t, -9999);
}

TEST(Dvloop, SysteemMisluktOpEenPuntZonderAfgeleide) {
    const Systeemfunctie f = [](extended x, extended, extended) {
        return x == 0 ? Evaluation{} : waarde(1 / x);
    };
    Lindvrun::tsolve begin;
    begin.x = 0;
    Lindvrun r(f, DYDT, begin, 7);
    Sdvpunt van;
    // dx/dt has no value at x = 0, so the very first step fails and volgende returns false.
    EXPECT_FALSE(r.volgende(van));
    EXPECT_EQ(r.einde(), Dveinde::Mislukt);
    // The failed step leaves the point at the start, x = 0 at t = 0.
    EXPECT_EQ(r.punt().x, 0);
    EXPECT_EQ(r.punt().t, 0);
}

TEST(Dvloop, OpgeslagenSysteemloopGeeftDezelfdeStappen) {
    Lindvrun::tsolve begin;
    begin.methode = DV_VOORSPELLER;
    begin.stapgrootte = 0.25L;
    Lindvrun r(DXDT, DYDT, begin, 100);
    std::vector<Sdvpunt> live;
    Sdvpunt van;
    // Twelve steps of 0.25 reach only t = 3, well inside the end of 100 that both the live run and
    // the replay get.
    for (int i = 0; i < 12; ++i)
        if (r.volgende(van)) live.push_back(r.punt());
    std::vector<Sdvpunt> opnieuw;
    herbereken(DXDT, DYDT, r.record(), 100,
               [&](const Sdvpunt&, const Sdvpunt& naar) { opnieuw.push_back(naar); });
    ASSERT_EQ(opnieuw.size(), live.size());
    for (std::size_t i = 0; i < live.size(); ++i) {
        EXPECT_EQ(opnieuw[i].x, live[i].x);
        EXPECT_EQ(opnieuw[i].y, live[i].y);
        EXPECT_EQ(opnieuw[i].t, live[i].t);
    }
}

// ---- second order -------------------------------------------------------

TEST(Dvloop, TweedeOrdeLoopEnZijnHerhaling) {
    // y'' = -y with no value from x = 2 on, so the run fails once a step reaches x = 2.
    const Tweedefunctie f = [](extended x, extended y, extended) {
        return x >= 2 ? Evaluation{} : waarde(-y);
    };
    Secdvrun::tsolve begin; // (0, 0), y' = 1, Runge-Kutta, best-x-or-y
    Secdvrun r(f, begin);
    std::vector<Secdvpunt> live;
    Secdvpunt van;
    while (r.bezig())
        if (r.volgende(van)) live.push_back(r.punt());
    EXPECT_EQ(r.einde(), Dveinde::Mislukt);
    EXPECT_FALSE(live.empty());
    EXPECT_EQ(live.front().y, 0.1L);
    std::vector<Secdvpunt> opnieuw;
    // The second-order record replays like the others, matching x, y and y' at each point.
    herbereken(f, r.record(),
               [&](const Secdvpunt&, const Secdvpunt& naar) { opnieuw.push_back(naar); });
    ASSERT_EQ(opnieuw.size(), live.size());
    for (std::size_t i = 0; i < live.size(); ++i) {
        EXPECT_EQ(opnieuw[i].x, live[i].x);
        EXPECT_EQ(opnieuw[i].y, live[i].y);
        EXPECT_EQ(opnieuw[i].v, live[i].v);
    }
}

} // namespace
