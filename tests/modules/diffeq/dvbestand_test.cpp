// The files of the differential-equation modules: round trips with every
// field set, every truncation refused, versions (old ones read with their
// defaults, later ones refused with their own message), methods and modes
// out of range, and trailing bytes.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "modules/diffeq/dvobject.h"

using namespace lumetra;

namespace {

std::unique_ptr<tkromme> kromme(const char* x, const char* y) {
    auto k =
        std::make_unique<tkromme>(std::make_unique<tfunctie>(x), std::make_unique<tfunctie>(y));
    k->tmin = 0;
    k->tmax = 6.25L;
    k->tmintekst = "0";
    k->tmaxtekst = "2p";
    return k;
}

tdvobject eersteorde() {
    tdvobject d(true);
    d.assen().xnaam = "x";
    d.assen().xmin = -3;
    d.assen().xmintekst = "-3";
    d.afgeleide = std::make_unique<tfunctie>("x-y");
    d.grafieken.zetextrafunctie(std::make_unique<tfunctie>("sin(x)"));
    d.grafieken.zetkromme(kromme("cos(t)", "sin(t)"));
    d.stapgrootte = 0.25L;
    d.methode = DV_EULER;
    d.besteXofY = 0;
    d.beginx = 1.5L;
    d.beginy = -2;
    d.pijl = false;
    d.nieuw = false;
    d.richtingsveld = true;
    d.omgekeerd = true;
    // As the program keeps every document: compiled.
    d.compileer();
    return d;
}

// A file kind: its writer, and its reader as (ok, message).
struct Soort {
    const char* naam;
    std::function<std::string()> schrijf;
    std::function<std::pair<bool, std::string>(std::string_view)> lees;
    const char* beschadigd;
};

const std::vector<Soort>& soorten() {
    static const std::vector<Soort> s = {
        {"dvg", [] { return schrijfdvg(eersteorde()); },
         [](std::string_view b) {
             DvgGelezen g = leesdvg(b);
             return std::pair(g.ok(), g.melding);
         },
         DVG_BESCHADIGD_MELDING},
    };
    return s;
}

std::string metversie(std::string bytes, std::int32_t v) {
    std::memcpy(bytes.data(), &v, 4);
    return bytes;
}

TEST(Dvbestand, EersteOrdeHeenEnTerug) {
    const std::string bytes = schrijfdvg(eersteorde());
    DvgGelezen g = leesdvg(bytes);
    ASSERT_TRUE(g.ok()) << g.melding;
    const tdvobject& d = *g.document;
    EXPECT_TRUE(d.gedefinieerd);
    EXPECT_EQ(d.variabele(), "x");
    EXPECT_EQ(d.assen().xmintekst, "-3");
    EXPECT_EQ(d.afgeleide->LinearText(), "x-y");
    ASSERT_TRUE(d.extrafunctie());
    EXPECT_EQ(d.extrafunctie()->LinearText(), "sin(x)");
    ASSERT_TRUE(d.kromme());
    EXPECT_EQ(d.kromme()->tmaxtekst, "2p");
    EXPECT_EQ(d.stapgrootte, 0.25L);
    EXPECT_EQ(d.methode, DV_EULER);
    EXPECT_EQ(d.besteXofY, 0);
    EXPECT_TRUE(d.randomveld);
    EXPECT_EQ(d.beginx, 1.5L);
    EXPECT_EQ(d.beginy, -2);
    EXPECT_FALSE(d.pijl);
    EXPECT_FALSE(d.nieuw);
    EXPECT_TRUE(d.richtingsveld);
    EXPECT_TRUE(d.omgekeerd);
    // The equation is compiled with x and y.
    EXPECT_EQ(d.helling()(3, 1).value, 2);
    EXPECT_EQ(schrijfdvg(d), bytes);
}

TEST(Dvbestand, NieuweDocumentenHebbenHunBeginwaarden) {
    const tdvobject d;
    EXPECT_EQ(d.variabele(), "t");
    EXPECT_EQ(d.assen().ymin, -4);
    EXPECT_FALSE(d.gedefinieerd);
    EXPECT_EQ(d.methode, DV_VOORSPELLER);
    EXPECT_FALSE(isgezet(d.beginx));
}

TEST(Dvbestand, ElkAfgekaptBestandWordtGeweigerd) {
    for (const Soort& s : soorten()) {
        const std::string bytes = s.schrijf();
        for (std::size_t n = 0; n < bytes.size(); ++n) {
            const auto [ok, melding] = s.lees(std::string_view(bytes).substr(0, n));
            ASSERT_FALSE(ok) << s.naam << " " << n;
            EXPECT_EQ(melding, s.beschadigd) << s.naam << " " << n;
        }
        // So is a byte too many.
        const auto [ok, melding] = s.lees(bytes + '\0');
        EXPECT_FALSE(ok) << s.naam;
        EXPECT_EQ(melding, s.beschadigd) << s.naam;
    }
}

TEST(Dvbestand, VersiesBuitenDeIndelingWordenGeweigerd) {
    for (const Soort& s : soorten()) {
        const std::string bytes = s.schrijf();
        const std::pair<std::int32_t, const char*> gevallen[] = {
            {31, DV_LATERE_VERSIE_MELDING},
            {1000000, DV_LATERE_VERSIE_MELDING},
            {0, s.beschadigd},
            {-30, s.beschadigd},
        };
        for (auto [versie, melding] : gevallen) {
            const auto [ok, m] = s.lees(metversie(bytes, versie));
            EXPECT_FALSE(ok) << s.naam << " " << versie;
            EXPECT_EQ(m, melding) << s.naam << " " << versie;
        }
    }
}

TEST(Dvbestand, OudeEersteOrdeKrijgtDeStandaardwaarden) {
    const std::string nieuw = schrijfdvg(eersteorde());
    // Version 29 lacks the start point and the switches behind it (24
    // bytes); version 28 the random field before them as well.
    for (auto [versie, minder] : {std::pair(29, 24u), std::pair(28, 25u)}) {
        DvgGelezen g = leesdvg(metversie(nieuw.substr(0, nieuw.size() - minder), versie));
        ASSERT_TRUE(g.ok()) << versie << ": " << g.melding;
        const tdvobject& d = *g.document;
        EXPECT_EQ(d.randomveld, versie >= 29);
        EXPECT_FALSE(isgezet(d.beginx));
        EXPECT_FALSE(isgezet(d.beginy));
        EXPECT_TRUE(d.pijl);
        EXPECT_TRUE(d.nieuw);
        EXPECT_FALSE(d.richtingsveld);
        EXPECT_FALSE(d.omgekeerd);
        EXPECT_EQ(d.methode, DV_EULER);
        EXPECT_TRUE(d.gedefinieerd);
    }
}

TEST(Dvbestand, MethodeEnModusBuitenBereikWordenGeweigerd) {
    // The 32-bit fields stand before the random field, the start point and
    // the four switches.
    const std::string dvg = soorten()[0].schrijf();
    const std::size_t staart = 1 + 10 + 10 + 4;
    const std::pair<std::size_t, std::int32_t> gevallen[] = {
        {staart + 8, 3}, {staart + 8, -1}, {staart + 4, 2}, {staart + 4, -1}};
    for (auto [vanachter, waarde] : gevallen) {
        std::string bytes = dvg;
        std::memcpy(bytes.data() + bytes.size() - vanachter, &waarde, 4);
        const auto [ok, melding] = soorten()[0].lees(bytes);
        EXPECT_FALSE(ok) << vanachter << " " << waarde;
        EXPECT_EQ(melding, DVG_BESCHADIGD_MELDING);
    }
    // The unchanged file still reads, so the offsets are right.
    EXPECT_TRUE(soorten()[0].lees(dvg).first);
}

TEST(Dvbestand, OnbruikbareGetallenWordenGeweigerd) {
    // An unusable start point of ".dvg" is a start point not set.
    tdvobject d = eersteorde();
    d.beginx = std::numeric_limits<extended>::quiet_NaN();
    DvgGelezen g = leesdvg(schrijfdvg(d));
    ASSERT_TRUE(g.ok());
    EXPECT_FALSE(isgezet(g.document->beginx));
}

TEST(Dvbestand, EenVergelijkingDieNietVertaaltIsNietGedefinieerd) {
    tdvobject d = eersteorde();
    d.afgeleide = std::make_unique<tfunctie>("x+a");
    DvgGelezen g = leesdvg(schrijfdvg(d));
    ASSERT_TRUE(g.ok());
    EXPECT_FALSE(g.document->gedefinieerd);
}

} // namespace
