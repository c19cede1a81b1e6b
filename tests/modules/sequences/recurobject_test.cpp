// The sequences document: the lines read as rules and start values, the
// start and rule phases with their passes and remembered order, more terms
// on request, the bounds, the automatic range and what parsing leaves behind
// in the engine's program-wide state.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/nametable.h"
#include "engine/programmastaat.h"
#include "modules/sequences/recurobject.h"

using namespace lumetra;

namespace {

std::unique_ptr<trecurobject> document(const std::vector<std::string>& regels, int nmin = 0) {
    auto d = std::make_unique<trecurobject>();
    d->lijnen.clear();
    for (const std::string& r : regels)
        d->lijnen.push_back(std::make_unique<tfunctie>(r));
    d->nmin = nmin;
    d->ontleed();
    d->bereken();
    return d;
}

// u(i) of the sequence shown first.
extended term(const trecurobject& d, int i, std::size_t rij = 0) {
    const tsysteem* t = d.termenvan(rij);
    return t ? rijterm(*t, i) : NIETGEZET;
}

} // namespace

TEST(Recurobject, DemonstrationTendsToFortySevenths) {
    auto d = trecurobject::demonstratie();
    EXPECT_EQ(d->nmin, 1);
    EXPECT_EQ(term(*d, 0), NIETGEZET);
    EXPECT_NEAR(double(term(*d, 1)), 4, 1e-15);
    EXPECT_NEAR(double(term(*d, 2)), 5.2, 1e-15);
    EXPECT_NEAR(double(term(*d, 3)), 5.56, 1e-15);
    EXPECT_NEAR(double(term(*d, 80)), 40.0 / 7, 1e-12);
    EXPECT_TRUE(d->volledig());
    EXPECT_EQ(d->regelstart(), 2);
    ASSERT_EQ(d->weergave.size(), 1u);
    EXPECT_EQ(d->weergave[0].naam, "u");
    // The lines end with an empty one to type in.
    EXPECT_EQ(d->lijnen.size(), 3u);
    EXPECT_TRUE(d->lijnen.back()->LinearText().empty());
}

TEST(Recurobject, FibonacciStartPhaseCoversTheStartValues) {
    auto d = document({"u(n)=u(n-1)+u(n-2)", "u(0)=1", "u(1)=1"});
    EXPECT_EQ(d->regelstart(), 2);
    const std::vector<extended> fib = {1, 1, 2, 3, 5, 8, 13, 21};
    for (std::size_t i = 0; i < fib.size(); ++i)
        EXPECT_EQ(term(*d, int(i)), fib[i]) << i;
    // Terms above 1e10 count as undefined, so the rules stop there.
    EXPECT_FALSE(d->volledig());
    EXPECT_LT(d->bereikt(), 60);
    EXPECT_GT(term(*d, d->bereikt()), 1e9);
}

TEST(Recurobject, CoupledSequencesFoundInPassesInTheirOrder) {
    auto d = document({"u(n)=v(n)+1", "v(n)=u(n-1)*2", "u(Nmin)=1", "v(Nmin)=0"});
    ASSERT_EQ(d->weergave.size(), 2u);
    EXPECT_EQ(d->weergave[0].naam, "u");
    EXPECT_EQ(d->weergave[1].naam, "v");
    EXPECT_EQ(d->regelstart(), 1);
    // v(n) = 2u(n-1), u(n) = v(n) + 1: u = 1, 3, 7, 15, ...
    for (int i = 1; i < 10; ++i) {
        EXPECT_EQ(term(*d, i, 1), 2 * term(*d, i - 1, 0)) << i;
        EXPECT_EQ(term(*d, i, 0), term(*d, i, 1) + 1) << i;
    }
    EXPECT_EQ(term(*d, 5), 63);
    // v's line (1) is found before u's line (0) at every index.
    EXPECT_EQ(d->volgorde(), (std::vector<int>{1, 0}));
}

TEST(Recurobject, StartIndexAsAnExpression) {
    auto d = document({"u(n)=u(n-1)+u(n-2)", "u(Nmin)=2", "u(Nmin+1)=3"}, 4);
    EXPECT_EQ(term(*d, 3), NIETGEZET);
    EXPECT_EQ(term(*d, 4), 2);
    EXPECT_EQ(term(*d, 5), 3);
    EXPECT_EQ(term(*d, 6), 5);
    EXPECT_EQ(d->lezing().regels[2].index, 5);
}

TEST(Recurobject, SquareRootStopsAtANegativeRadicand) {
    auto d = document({"u(n)=sqrt(u(n-1)-5)", "u(Nmin)=6"});
    // 6, 1, then sqrt(-4): the table ends at index 1.
    EXPECT_EQ(term(*d, 0), 6);
    EXPECT_EQ(term(*d, 1), 1);
    EXPECT_EQ(d->bereikt(), 1);
    EXPECT_EQ(term(*d, 2), NIETGEZET);
    EXPECT_FALSE(d->volledig());
    EXPECT_FALSE(d->meer(500));
}

TEST(Recurobject, LinesThatTakeNoPart) {
    struct Geval {
        const char* regel;
        Regelsoort soort;
    } gevallen[] = {
        {"", Regelsoort::Leeg},
        {"   ", Regelsoort::Leeg},
        {"// u(n)=3", Regelsoort::Commentaar},
        {"u(2.5)=1", Regelsoort::Ongeldig},
        {"u(n)", Regelsoort::Ongeldig},
        {"(n)=1", Regelsoort::Ongeldig},
        {"u n=1", Regelsoort::Ongeldig},
        {"sin(n)=1", Regelsoort::Ongeldig},
        {"u(n)=u(n-1)+", Regelsoort::Ongeldig},
        {"u(n)=a*u(n-1)", Regelsoort::Ongeldig}, // parameters not allowed
        {"u(0-1)=1", Regelsoort::Ongeldig},
        {"u(n)=u(n-1){ a comment }+1", Regelsoort::Geldig},
        {"u(n)=u(n-1)+1 { unclosed", Regelsoort::Geldig},
        {"U(N) = u(n-1)/2", Regelsoort::Geldig},
    };
    for (const Geval& g : gevallen) {
        auto d = document({g.regel});
        EXPECT_EQ(d->lezing().regels.at(0).soort, g.soort) << g.regel;
    }
}

TEST(Recurobject, CommentsAndInvalidLinesAreIgnored) {
    auto d = document({"// a comment", "u(n)=u(n-1)+1 {step one}", "u(2.5)=1", "u(Nmin)=0"});
    EXPECT_EQ(term(*d, 0), 0);
    EXPECT_EQ(term(*d, 50), 50);
}

TEST(Recurobject, IncompleteStartValuesStopEverything) {
    // v has a rule but no start value, and its rule needs u(n-1).
    auto d = document({"u(n)=v(n-1)+1", "v(n)=u(n-1)", "u(Nmin)=1"});
    EXPECT_TRUE(d->beginonvolledig());
    EXPECT_FALSE(d->volledig());
    EXPECT_EQ(term(*d, 0), NIETGEZET);
}

TEST(Recurobject, StartValuesWithoutARuleAreNoSequence) {
    auto d = document({"w(0)=5", "u(n)=u(n-1)+w(n-1)", "u(0)=1"});
    ASSERT_EQ(d->weergave.size(), 1u);
    EXPECT_EQ(d->weergave[0].naam, "u");
    // w has no table terms, so u stops after its start value.
    EXPECT_EQ(term(*d, 0), 1);
    EXPECT_EQ(d->bereikt(), 0);
    auto leeg = document({"w(0)=5"});
    EXPECT_FALSE(leeg->heeftrijen());
}

TEST(Recurobject, MoreTermsOnRequestUpToTheCap) {
    auto d = document({"u(n)=u(n-1)+1", "u(0)=0"});
    EXPECT_EQ(d->bereikt(), STANDAARDLENGTE - 1);
    EXPECT_TRUE(d->meer(250));
    EXPECT_EQ(d->bereikt(), 249);
    EXPECT_EQ(term(*d, 249), 249);
    // A far zoom asks for 1e10 terms; the tables stop at the cap.
    EXPECT_TRUE(d->meer(10000000000LL));
    EXPECT_EQ(d->bereikt(), MAX_TERMEN - 1);
    EXPECT_FALSE(d->meer(MAX_TERMEN + 10));
}

TEST(Recurobject, NminBeyondTheFirstTableIsSizedForIt) {
    auto d = document({"u(n)=u(n-1)*0.5", "u(Nmin)=64"}, 500);
    EXPECT_EQ(term(*d, 500), 64);
    EXPECT_EQ(term(*d, 506), 1);
    EXPECT_GE(d->bereikt(), 599);
    d->zetnmin(-3);
    EXPECT_EQ(d->nmin, 0);
    d->zetnmin(1LL << 40);
    EXPECT_EQ(d->nmin, MAX_NMIN);
}

TEST(Recurobject, TooManySequenceNamesAreRefused) {
    std::vector<std::string> regels;
    for (int i = 0; i < MAX_RIJEN + 1; ++i) {
        std::string naam;
        for (int j = i;; j /= 26) {
            naam += char('a' + j % 26);
            if (j < 26) break;
        }
        naam = "q" + naam;
        regels.push_back(naam + "(n)=1");
    }
    auto d = document(regels);
    EXPECT_EQ(d->weergave.size(), std::size_t(MAX_RIJEN));
    const trecurparam& laatste = d->lezing().regels.at(MAX_RIJEN);
    EXPECT_EQ(laatste.soort, Regelsoort::Ongeldig);
    EXPECT_EQ(laatste.melding, TE_VEEL_RIJEN_MELDING);
}

TEST(Recurobject, IndexVariableT) {
    auto d = std::make_unique<trecurobject>();
    d->lijnen.clear();
    d->lijnen.push_back(std::make_unique<tfunctie>("x(t)=x(t-1)+t"));
    d->lijnen.push_back(std::make_unique<tfunctie>("x(Tmin)=0"));
    d->tindex = true;
    d->ontleed();
    d->bereken();
    EXPECT_EQ(term(*d, 4), 10);
    EXPECT_EQ(d->assen().xnaam, "t");
}

TEST(Recurobject, ParametersTakeTheirValues) {
    auto d = std::make_unique<trecurobject>();
    d->lijnen.clear();
    d->lijnen.push_back(std::make_unique<tfunctie>("u(n)=a*u(n-1)"));
    d->lijnen.push_back(std::make_unique<tfunctie>("u(0)=1"));
    d->parametersToegestaan = true;
    d->ontleed();
    ASSERT_EQ(d->parameters.size(), 1u);
    d->zetparameter("a", 3);
    d->bereken();
    EXPECT_EQ(term(*d, 4), 81);
    // Settings survive a new parse of the same names.
    d->ontleed();
    d->bereken();
    EXPECT_EQ(term(*d, 4), 81);
}

TEST(Recurobject, DisplaySettingsKeptByNameAndDefaultsByPosition) {
    auto d = document({"u(n)=1", "v(n)=2"});
    ASSERT_EQ(d->weergave.size(), 2u);
    EXPECT_EQ(d->weergave[1].markersoort, 1);
    EXPECT_NE(d->weergave[0].kleur, d->weergave[1].kleur);
    d->weergave[1].kleur = 12345;
    d->weergave[1].tonen = false;
    d->lijnen.erase(d->lijnen.begin());
    d->ontleed();
    ASSERT_EQ(d->weergave.size(), 1u);
    EXPECT_EQ(d->weergave[0].kleur, 12345);
    EXPECT_FALSE(d->weergave[0].tonen);
}

TEST(Recurobject, NothingLeaksIntoTheEngine) {
    Programmastaatscope staat;
    const std::size_t namen = naamtabel().size();
    auto d = document({"u(n)=u(n-1)^n", "u(0)=1.5", "v(n)=u(n)"});
    EXPECT_EQ(naamtabel().size(), namen);
    EXPECT_EQ(naamtabel().Find("u("), nullptr);
    EXPECT_FALSE(programmastaat().generalPowerMode);
    EXPECT_TRUE(programmastaat().sequenceTables.empty());
    EXPECT_EQ(programmastaat().secondValue, 0);
    EXPECT_TRUE(d->volledig() || d->bereikt() > 0);
}

TEST(Recurobject, GeneralPowerWithAVariableExponent) {
    // (-2)^n needs the general power: exp(n ln(-2)) has no value.
    auto d = document({"u(n)=(-2)^n", "u(Nmin)=1"}, 0);
    EXPECT_EQ(term(*d, 1), -2);
    EXPECT_EQ(term(*d, 3), -8);
}

TEST(Recurobject, AutomaticRange) {
    auto d = document({"u(n)=u(n-1)+1", "u(0)=0"});
    d->assen().xmin = -5, d->assen().xmax = 10;
    d->autobereik();
    // Terms 0..10: d = 0, e = 10.
    EXPECT_NEAR(double(d->assen().ymin), -1, 1e-15);
    EXPECT_NEAR(double(d->assen().ymax), 11.1, 1e-14);
    // A constant sequence gets a range of two around it.
    auto c = document({"u(n)=3"});
    c->autobereik();
    EXPECT_EQ(c->assen().ymin, 2);
    EXPECT_EQ(c->assen().ymax, 4);
    // A fixed upper bound below the automatic lower one.
    d->assen().ymaxtekst = "-50";
    d->assen().ymax = -50;
    d->autobereik();
    EXPECT_EQ(d->assen().ymin, -51);
    // A stored range beyond every index finds no terms, and no overflow.
    d->assen().ymaxtekst.clear();
    d->assen().xmin = 1e100L, d->assen().xmax = 2e100L;
    d->autobereik();
    EXPECT_EQ(d->assen().ymin, 1e100L);
    // No terms: the horizontal bounds.
    auto leeg = document({""});
    leeg->autobereik();
    EXPECT_EQ(leeg->assen().ymin, -5);
    EXPECT_EQ(leeg->assen().ymax, 25);
}

TEST(Recurobject, CopyComputesTheSame) {
    auto d = trecurobject::demonstratie();
    d->meer(300);
    const trecurobject kopie(*d);
    EXPECT_EQ(kopie.bereikt(), d->bereikt());
    EXPECT_EQ(term(kopie, 250), term(*d, 250));
}
