// The ".disc" file: a round trip with every field set, old versions with
// their defaults, and damaged files refused with one message.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "modules/sequences/recurbestand.h"

using namespace lumetra;

namespace {

std::unique_ptr<trecurobject> volledig() {
    auto d = std::make_unique<trecurobject>();
    d->lijnen.clear();
    d->lijnen.push_back(std::make_unique<tfunctie>("u(n)=a*v(n-1)+1"));
    d->lijnen.push_back(std::make_unique<tfunctie>("v(n)=u(n-1)/2"));
    d->lijnen.push_back(std::make_unique<tfunctie>("u(Nmin)=1"));
    d->lijnen.push_back(std::make_unique<tfunctie>("v(Nmin)=2"));
    d->nmin = 3;
    d->parametersToegestaan = true;
    d->fasepunten = false;
    d->gebruikparameters = false;
    d->waarde160 = 77;
    d->assen().xmax = 40;
    d->assen().xmaxtekst = "40";
    d->grafieken.zetextrafunctie(std::make_unique<tfunctie>("sin(x)"));
    d->compileergrafieken();
    d->ontleed();
    d->zetparameter("a", 0.5L);
    d->weergave[1].kleur = 4242;
    d->weergave[1].markersoort = 5;
    d->weergave[0].verbinden = false;
    d->bereken();
    return d;
}

} // namespace

TEST(Recurbestand, RoundTrip) {
    const auto d = volledig();
    const std::string bytes = schrijfdisc(*d);
    const DiscGelezen g = leesdisc(bytes);
    ASSERT_TRUE(g.ok()) << g.melding;
    const trecurobject& e = *g.document;
    EXPECT_EQ(e.nmin, 3);
    EXPECT_EQ(e.teksten(), d->teksten());
    EXPECT_TRUE(e.parametersToegestaan);
    EXPECT_FALSE(e.fasepunten);
    EXPECT_FALSE(e.gebruikparameters);
    EXPECT_EQ(e.waarde160, 77);
    EXPECT_EQ(e.assen().xmax, 40);
    ASSERT_NE(e.grafieken.extrafunctie(), nullptr);
    ASSERT_EQ(e.parameters.size(), 1u);
    EXPECT_EQ(e.parameters[0].param.waarde, 0.5L);
    ASSERT_EQ(e.weergave.size(), 2u);
    EXPECT_EQ(e.weergave[1].kleur, 4242);
    EXPECT_EQ(e.weergave[1].markersoort, 5);
    EXPECT_FALSE(e.weergave[0].verbinden);
    // Parsed and computed on reading.
    ASSERT_NE(e.termenvan(0), nullptr);
    EXPECT_EQ(rijterm(*e.termenvan(0), 10), rijterm(*d->termenvan(0), 10));
    EXPECT_EQ(schrijfdisc(e), bytes);
}

TEST(Recurbestand, ASavedDocumentSavesTheSameBytesAgain) {
    // A file the fuzzer made: one of its lines was compiled otherwise during
    // a computation than a reader compiles it, and its stored slots differed.
    std::ifstream in(RECUR_TESTDATA "/tweemaal_bewaard.disc", std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    ASSERT_FALSE(bytes.empty());
    for (const std::string& bron : {bytes, schrijfdisc(*volledig())}) {
        DiscGelezen eerste = leesdisc(bron);
        ASSERT_TRUE(eerste.ok()) << eerste.melding;
        eerste.document->meer(eerste.document->bereikt() + 300);
        const std::string opgeslagen = schrijfdisc(*eerste.document);
        DiscGelezen tweede = leesdisc(opgeslagen);
        ASSERT_TRUE(tweede.ok());
        EXPECT_EQ(schrijfdisc(*tweede.document), opgeslagen);
    }
}

TEST(Recurbestand, EveryTruncationIsRefused) {
    const std::string bytes = schrijfdisc(*volledig());
    for (std::size_t n = 0; n < bytes.size(); ++n) {
        const DiscGelezen g = leesdisc(std::string_view(bytes).substr(0, n));
        ASSERT_FALSE(g.ok()) << n;
        EXPECT_FALSE(g.melding.empty());
    }
    EXPECT_FALSE(leesdisc(bytes + "x").ok());
}

TEST(Recurbestand, DamagedFieldsAreRefused) {
    const std::string goed = schrijfdisc(*volledig());
    auto met = [&](std::size_t plek, std::string nieuw) {
        std::string b = goed;
        b.replace(plek, nieuw.size(), nieuw);
        return leesdisc(b);
    };
    // A later version has its own message.
    const DiscGelezen later = met(0, std::string("\x1f\0\0\0", 4));
    EXPECT_FALSE(later.ok());
    EXPECT_NE(later.melding, DISC_BESCHADIGD_MELDING);
    EXPECT_EQ(met(0, std::string("\0\0\0\0", 4)).melding, DISC_BESCHADIGD_MELDING);
    // The file ends with the last display record's marker type (4 bytes),
    // shown and connect, use parameters, the stored value (4), parameters
    // allowed, the index variable and the phase points.
    const std::size_t marker = goed.size() - 10 - 4;
    EXPECT_FALSE(met(marker, std::string("\x07\0\0\0", 4)).ok());
    EXPECT_FALSE(met(marker, std::string("\xff\xff\xff\xff", 4)).ok());
}

TEST(Recurbestand, OldVersionsTakeDefaults) {
    auto d = volledig();
    d->fasepunten = false;
    std::string b = schrijfdisc(*d);
    // Version 28 lacks the last byte: the phase diagram connects its points.
    b.replace(0, 4, std::string("\x1c\0\0\0", 4));
    b.resize(b.size() - 1);
    const DiscGelezen g = leesdisc(b);
    ASSERT_TRUE(g.ok()) << g.melding;
    EXPECT_TRUE(g.document->fasepunten);
}

TEST(Recurbestand, HandedOverBytesFallBackToTheDemonstration) {
    const std::string goed = schrijfdisc(*volledig());
    for (const std::string& slecht :
         {std::string(), std::string("geen rijen"), goed.substr(0, 20)}) {
        const auto d = discofdemonstratie(slecht);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->nmin, 1);
        EXPECT_EQ(d->teksten(), trecurobject::demonstratie()->teksten());
        ASSERT_NE(d->termenvan(0), nullptr);
        EXPECT_NEAR(static_cast<double>(d->termenvan(0)->termen[2]), 5.2, 1e-15);
    }
    EXPECT_EQ(schrijfdisc(*discofdemonstratie(goed)), goed);
}
