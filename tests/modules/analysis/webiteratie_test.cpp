// The arithmetic of the web graphs: iterates towards a fixed point, a step
// that fails and its message, the cap on a run, the rebuild from a new
// start value (capped at 101 iterates, unset from the first failure on),
// the index names, the table texts and the side plot's numbers.
#include "modules/analysis/webiteratie.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace lumetra;

namespace {

Webiteratie::Functiewaarde functie(extended (*f)(extended)) {
    return [f](extended x) {
        const extended y = f(x);
        const bool gedefinieerd = std::isfinite(y);
        return Evaluation{gedefinieerd ? y : NIETGEZET, gedefinieerd};
    };
}

extended lineair(extended x) {
    return 0.5L * x + 1;
}
extended ln(extended x) {
    return x <= 0 ? NAN : std::log(x);
}
extended kwadraat(extended x) {
    return x * x;
}

TEST(Webiteratie, NaarHetVastePunt) {
    Webiteratie w(functie(lineair));
    ASSERT_TRUE(w.start(0));
    for (int i = 0; i < 60; ++i)
        ASSERT_EQ(w.stap(), Webiteratie::Stap::Verder);
    const auto& l = w.lijst();
    ASSERT_EQ(l.size(), 61u);
    EXPECT_EQ(l[0].x, 0);
    EXPECT_EQ(l[0].y, 1);
    EXPECT_EQ(l[1].x, 1);
    EXPECT_EQ(l[1].y, 1.5);
    for (std::size_t i = 1; i < l.size(); ++i) {
        EXPECT_EQ(l[i].x, l[i - 1].y);
        EXPECT_LT(std::fabs(l[i].x - 2), std::fabs(l[i - 1].x - 2));
    }
    EXPECT_NEAR(double(l.back().y), 2, 1e-15);
}

TEST(Webiteratie, EenStapDieMislukt) {
    // ln from 0.5: ln(ln 0.5) is undefined.
    Webiteratie w(functie(ln));
    ASSERT_TRUE(w.start(0.5L));
    EXPECT_EQ(w.stap(), Webiteratie::Stap::Mislukt);
    ASSERT_EQ(w.lijst().size(), 2u);
    EXPECT_FALSE(iteraatgezet(w.lijst()[1].y));
    EXPECT_EQ(iteraattekst(w.lijst()[1].y), "***");
    const Iteraat& vorige = w.lijst()[0];
    EXPECT_EQ(webfoutmelding(vorige.x, vorige.y),
              "De berekeningen kunnen niet meer worden uitgevoerd in het punt (0.5 ; - 0.69315)");
    // A start where f is undefined keeps the list.
    EXPECT_FALSE(w.start(-1));
    EXPECT_EQ(w.lijst().size(), 2u);
}

TEST(Webiteratie, OverloopIsOngedefinieerd) {
    // x² from 10 overflows after a dozen steps: that step fails, never inf.
    Webiteratie w(functie(kwadraat));
    ASSERT_TRUE(w.start(10));
    int stappen = 0;
    while (w.stap() == Webiteratie::Stap::Verder)
        ASSERT_LT(++stappen, 100);
    const auto& l = w.lijst();
    for (const Iteraat& i : l) {
        const std::string t = iteraattekst(i.x) + iteraattekst(i.y);
        EXPECT_EQ(t.find("inf"), std::string::npos) << t;
        EXPECT_EQ(t.find("nan"), std::string::npos) << t;
    }
    EXPECT_EQ(iteraattekst(l.back().y), "***");
    EXPECT_NE(iteraattekst(l[l.size() - 2].y), "***");
}

TEST(Webiteratie, EenRunHeeftEenGrens) {
    Webiteratie w(functie(lineair));
    ASSERT_TRUE(w.start(0));
    int stappen = 0;
    while (w.stap() == Webiteratie::Stap::Verder)
        ++stappen;
    EXPECT_EQ(stappen, MAX_ITERATEN - 1);
    EXPECT_EQ(w.lijst().size(), std::size_t(MAX_ITERATEN));
    EXPECT_EQ(w.stap(), Webiteratie::Stap::Grens);
    EXPECT_EQ(w.lijst().size(), std::size_t(MAX_ITERATEN));
}

TEST(Webiteratie, HerbouwVanafEenNieuweBeginwaarde) {
    struct Geval {
        int stappen;
        std::size_t lengte;
    };
    // Ten steps give eleven iterates and keep them; 150 steps are cut to 101.
    for (const Geval g : {Geval{10, 11}, Geval{150, 101}, Geval{0, 1}}) {
        Webiteratie w(functie(lineair));
        ASSERT_TRUE(w.start(0));
        for (int i = 0; i < g.stappen; ++i)
            w.stap();
        w.herbouw(4);
        const auto& l = w.lijst();
        ASSERT_EQ(l.size(), g.lengte);
        EXPECT_EQ(l[0].x, 4);
        EXPECT_EQ(l[0].y, 3);
        for (std::size_t i = 1; i < l.size(); ++i)
            EXPECT_EQ(l[i].x, l[i - 1].y);
    }
    // An empty list stays empty.
    Webiteratie leeg(functie(lineair));
    leeg.herbouw(1);
    EXPECT_TRUE(leeg.lijst().empty());
}

TEST(Webiteratie, HerbouwNaEenFout) {
    // ln from e^e: e, 1, 0, then nothing; every iterate from the failure on
    // is unset, also in a rebuild.
    Webiteratie six(functie(ln));
    ASSERT_TRUE(six.start(std::exp(std::exp(1.0L))));
    ASSERT_EQ(six.stap(), Webiteratie::Stap::Verder);
    ASSERT_EQ(six.stap(), Webiteratie::Stap::Verder);
    ASSERT_EQ(six.stap(), Webiteratie::Stap::Mislukt);
    six.herbouw(std::exp(std::exp(1.0L)));
    const auto& r = six.lijst();
    ASSERT_EQ(r.size(), 4u);
    EXPECT_NEAR(double(r[0].y), std::exp(1.0), 1e-15);
    EXPECT_NEAR(double(r[1].y), 1, 1e-15);
    EXPECT_NEAR(double(r[2].y), 0, 1e-15);
    EXPECT_FALSE(iteraatgezet(r[3].x));
    EXPECT_FALSE(iteraatgezet(r[3].y));
}

TEST(Webiteratie, IndexEnZijplot) {
    EXPECT_EQ(iteraatindex(1, false), 1);
    EXPECT_EQ(iteraatindex(1, true), 0);
    EXPECT_EQ(iteraatindex(11, true), 10);
    struct Geval {
        int aantal, xmax, marker;
    };
    for (const Geval g : {Geval{0, 10, 4}, Geval{10, 10, 3}, Geval{11, 15, 3}, Geval{25, 30, 2},
                          Geval{30, 35, 1}, Geval{101, 105, 1}}) {
        EXPECT_EQ(zijplotxmax(g.aantal), g.xmax) << g.aantal;
        EXPECT_EQ(zijplotmarker(g.aantal), g.marker) << g.aantal;
    }
}

TEST(Webiteratie, VierkantVanafNul) {
    // [0, 10] over 500 pixels: 50 pixels a unit, so 300 rows hold 6 units;
    // a screen with fewer dots across than down stretches that.
    EXPECT_EQ(vierkantvanafnul(0, 10, 500, 300, 96, 96), 6);
    EXPECT_EQ(vierkantvanafnul(-5, 5, 500, 300, 96, 96), 6);
    EXPECT_EQ(vierkantvanafnul(0, 10, 500, 300, 96, 48), 12);
}

} // namespace
