// The files of the three differential-equation modules: round trips with
// every field set, every truncation refused, versions (old ones read with
// their defaults, later ones refused with their own message), methods and
// modes out of range, the short texts in both forms and trailing bytes.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "modules/diffeq/dvobject.h"
#include "modules/diffeq/lindvobject.h"
#include "modules/diffeq/secdvobject.h"

using namespace lumetra;

namespace {

// Bounds are set both as numbers and as texts, and the texts need not match the numbers ("2p"
// against 6.25), so a round trip shows the texts are stored as written rather than derived from
// the numbers.
std::unique_ptr<tkromme> kromme(const char* x, const char* y) {
    auto k =
        std::make_unique<tkromme>(std::make_unique<tfunctie>(x), std::make_unique<tfunctie>(y));
    k->tmin = 0;
    k->tmax = 6.25L;
    k->tmintekst = "0";
    k->tmaxtekst = "2p";
    return k;
}

// Moves the fields away from what a new document holds (variable "t", DV_VOORSPELLER, start point
// unset, as the test of new documents shows) and compiles, so a reader that dropped or defaulted
// any field would fail one of the round-trip checks.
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

// The start text "1/2" is not a printed form of 0.5, so reading back "1/2" shows the texts travel
// separately from the numbers.
tlindvobject systeem() {
    tlindvobject d;
    d.f = std::make_unique<tfunctie>("x-xy");
    d.g = std::make_unique<tfunctie>("-y+xy+t");
    d.stapgrootte = 0.05L;
    d.staptekst = "0.05";
    d.vooruit = false;
    d.methode = DV_VOORSPELLER;
    d.x0 = 2, d.y0 = 0.5L, d.t0 = 1;
    d.x0tekst = "2", d.y0tekst = "1/2", d.t0tekst = "1";
    d.tmin = -1, d.tmax = 12;
    d.tmintekst = "-1", d.tmaxtekst = "12";
    d.compileer();
    return d;
}

// The equation uses y', and both the extra function and the curve are set, so the graph parts at
// the tail of ".2de" are written with content.
tsecdvobject tweedeorde() {
    tsecdvobject d;
    d.f = std::make_unique<tfunctie>("-y-0.1y'");
    d.stapgrootte = 0.2L;
    d.staptekst = "0.2";
    d.richting = false;
    d.methode = DV_EULER;
    d.modus = 0;
    d.x0 = 1, d.y0 = -1, d.v0 = 0.5L;
    d.x0tekst = "1", d.y0tekst = "-1", d.v0tekst = "0.5";
    d.grafieken.zetextrafunctie(std::make_unique<tfunctie>("cos(x)"));
    d.grafieken.zetkromme(kromme("t", "t^2"));
    d.compileer();
    return d;
}

// A file kind: its writer, and its reader as (ok, message).
struct Soort {
    const char* naam;
    std::function<std::string()> schrijf;
    std::function<std::pair<bool, std::string>(std::string_view)> lees;
    // The message every damaged file of this kind must give; truncation, an extra byte and
    // out-of-range fields all expect exactly this text.
    const char* beschadigd;
};

// Built once on first call; the tests below rely on the order 0 for ".dvg", 1 for ".sde" and 2 for
// ".2de".
const std::vector<Soort>& soorten() {
    static const std::vector<Soort> s = {
        {"dvg", [] { return schrijfdvg(eersteorde()); },
         [](std::string_view b) {
             DvgGelezen g = leesdvg(b);
             return std::pair(g.ok(), g.melding);
         },
         DVG_BESCHADIGD_MELDING},
        {"sde", [] { return schrijfsde(systeem()); },
         [](std::string_view b) {
             SdeGelezen g = leessde(b);
             return std::pair(g.ok(), g.melding);
         },
         SDE_BESCHADIGD_MELDING},
        {"2de", [] { return schrijf2de(tweedeorde()); },
         [](std::string_view b) {
             TweedeGelezen g = lees2de(b);
             return std::pair(g.ok(), g.melding);
         },
         TWEEDE_BESCHADIGD_MELDING},
    };
    return s;
}

// Overwrites the first four bytes with v in the machine's byte order, the place these tests treat
// as the version field; the rest of the file stays as written.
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
    // eersteorde never sets randomveld, so this checks only that the value it had survives the
    // file.
    EXPECT_TRUE(d.randomveld);
    EXPECT_EQ(d.beginx, 1.5L);
    EXPECT_EQ(d.beginy, -2);
    EXPECT_FALSE(d.pijl);
    EXPECT_FALSE(d.nieuw);
    EXPECT_TRUE(d.richtingsveld);
    EXPECT_TRUE(d.omgekeerd);
    // The equation is compiled with x and y.
    EXPECT_EQ(d.helling()(3, 1).value, 2);
    // Writing the read document again must give the same bytes, so nothing the writer puts out is
    // lost or changed on reading.
    EXPECT_EQ(schrijfdvg(d), bytes);
}

TEST(Dvbestand, SysteemHeenEnTerug) {
    const std::string bytes = schrijfsde(systeem());
    SdeGelezen g = leessde(bytes);
    ASSERT_TRUE(g.ok()) << g.melding;
    const tlindvobject& d = *g.document;
    EXPECT_TRUE(d.gedefinieerd);
    EXPECT_EQ(d.g->LinearText(), "-y+xy+t");
    // -y+xy+t at x = 2, y = 3, t = 4 gives -3 + 6 + 4 = 7, which also pins the argument order as
    // (x, y, t).
    EXPECT_EQ(d.gy()(2, 3, 4).value, 7);
    EXPECT_FALSE(d.vooruit);
    EXPECT_EQ(d.methode, DV_VOORSPELLER);
    EXPECT_EQ(d.y0, 0.5L);
    EXPECT_EQ(d.y0tekst, "1/2");
    EXPECT_EQ(d.tmax, 12);
    EXPECT_EQ(d.staptekst, "0.05");
    EXPECT_EQ(schrijfsde(d), bytes);
}

TEST(Dvbestand, TweedeOrdeHeenEnTerug) {
    const std::string bytes = schrijf2de(tweedeorde());
    TweedeGelezen g = lees2de(bytes);
    ASSERT_TRUE(g.ok()) << g.melding;
    const tsecdvobject& d = *g.document;
    EXPECT_TRUE(d.gedefinieerd);
    // -y-0.1y' at x = 0, y = 1, y' = 2 gives -1 - 0.2 = -1.2, so the arguments run (x, y, y').
    EXPECT_EQ(d.tweede()(0, 1, 2).value, -1.2L);
    EXPECT_FALSE(d.richting);
    EXPECT_EQ(d.modus, 0);
    EXPECT_EQ(d.v0tekst, "0.5");
    ASSERT_TRUE(d.kromme());
    EXPECT_EQ(d.kromme()->yfunctie->LinearText(), "t^2");
    EXPECT_EQ(schrijf2de(d), bytes);
}

TEST(Dvbestand, NieuweDocumentenHebbenHunBeginwaarden) {
    const tdvobject d;
    EXPECT_EQ(d.variabele(), "t");
    EXPECT_EQ(d.assen().ymin, -4);
    EXPECT_FALSE(d.gedefinieerd);
    EXPECT_EQ(d.methode, DV_VOORSPELLER);
    EXPECT_FALSE(isgezet(d.beginx));
    const tlindvobject s;
    // Both defaults fit dx/dt = y and dy/dt = -x: y = 1 gives 1, and x = 2 gives -2.
    EXPECT_EQ(s.fx()(0, 1, 0).value, 1);
    EXPECT_EQ(s.gy()(2, 1, 0).value, -2);
    const tsecdvobject t;
    EXPECT_EQ(t.f->LinearText(), "y'x");
    // The default "y'x" at x = 3, y' = 2 gives 6; y = 0 does not enter it.
    EXPECT_EQ(t.tweede()(3, 0, 2).value, 6);
}

TEST(Dvbestand, ElkAfgekaptBestandWordtGeweigerd) {
    for (const Soort& s : soorten()) {
        const std::string bytes = s.schrijf();
        // Every strict prefix, from the empty file up to one byte short, must be refused with the
        // damaged message itself, not with a version message or a partial document.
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
        // 31 is refused as a later version, so the writer's own version lies below it; zero and
        // negative versions count as damage, not as old files.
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
        // Cutting from the end works only because these fields close the file; what remains keeps
        // the current layout, with the version lowered to match.
        DvgGelezen g = leesdvg(metversie(nieuw.substr(0, nieuw.size() - minder), versie));
        ASSERT_TRUE(g.ok()) << versie << ": " << g.melding;
        const tdvobject& d = *g.document;
        // Version 29 still stores the random field, true as eersteorde has it; version 28 gets the
        // default, false.
        EXPECT_EQ(d.randomveld, versie >= 29);
        EXPECT_FALSE(isgezet(d.beginx));
        EXPECT_FALSE(isgezet(d.beginy));
        EXPECT_TRUE(d.pijl);
        EXPECT_TRUE(d.nieuw);
        EXPECT_FALSE(d.richtingsveld);
        EXPECT_FALSE(d.omgekeerd);
        // methode lies before the cut, so it keeps the value eersteorde wrote.
        EXPECT_EQ(d.methode, DV_EULER);
        EXPECT_TRUE(d.gedefinieerd);
    }
}

TEST(Dvbestand, MethodeEnModusBuitenBereikWordenGeweigerd) {
    // The 32-bit fields of ".dvg" stand before the random field, the start
    // point and the four switches; the method of ".sde" before the start
    // point, the t range and the six texts; the method and mode of ".2de"
    // before the start state, the four texts and the two graphs.
    const std::string dvg = soorten()[0].schrijf();
    const std::string sde = soorten()[1].schrijf();
    const std::string tweede = soorten()[2].schrijf();
    const tlindvobject d = systeem();
    std::size_t teksten = 0;
    for (const std::string* t :
         {&d.x0tekst, &d.y0tekst, &d.t0tekst, &d.tmintekst, &d.tmaxtekst, &d.staptekst})
        teksten += 1 + t->size();
    // 25 bytes: the one-byte random field, two 10-byte start coordinates and the four switches.
    const std::size_t dvgstaart = 1 + 10 + 10 + 4;
    // Five 10-byte numbers (x0, y0, t0, tmin, tmax) plus the six texts, each one length byte and
    // its characters; for systeem the texts take 2+4+2+3+3+5 = 19 bytes, 69 in all.
    const std::size_t sdestaart = 50 + teksten;
    const tsecdvobject t = tweedeorde();
    // The tail of ".2de" varies with its graphs, so it is measured by writing the four texts and
    // both graph parts again in the same form; the 30 covers the three 10-byte start values.
    BinaryWriter achter;
    for (const std::string* tekst : {&t.x0tekst, &t.y0tekst, &t.v0tekst, &t.staptekst})
        achter.byte(std::uint8_t(tekst->size())), achter.bytes(*tekst);
    t.grafieken.schrijfextrafunctie(achter);
    t.grafieken.schrijfkromme(achter);
    const std::size_t tweedestaart = 30 + achter.data().size();
    struct Geval {
        std::size_t soort;
        std::size_t vanachter;
        std::int32_t waarde;
    };
    // vanachter of tail + 4 addresses the 32-bit field just before the tail, + 8 the one before
    // it; each case puts one value there that the reader must refuse.
    const Geval gevallen[] = {{0, dvgstaart + 8, 3},    {0, dvgstaart + 8, -1},
                              {0, dvgstaart + 4, 2},    {1, sdestaart + 4, 3},
                              {1, sdestaart + 4, -1},   {2, tweedestaart + 8, 3},
                              {2, tweedestaart + 4, 2}, {2, tweedestaart + 4, -1}};
    for (const Geval& g : gevallen) {
        std::string bytes = g.soort == 0 ? dvg : g.soort == 1 ? sde : tweede;
        // Writes the value in machine byte order over the field's four bytes, leaving the file
        // length unchanged.
        std::memcpy(bytes.data() + bytes.size() - g.vanachter, &g.waarde, 4);
        const auto [ok, melding] = soorten()[g.soort].lees(bytes);
        EXPECT_FALSE(ok) << g.soort << " " << g.vanachter << " " << g.waarde;
        EXPECT_EQ(melding, soorten()[g.soort].beschadigd);
    }
    // The unchanged files still read, so the offsets are right.
    EXPECT_TRUE(soorten()[0].lees(dvg).first);
    EXPECT_TRUE(soorten()[1].lees(sde).first);
    EXPECT_TRUE(soorten()[2].lees(tweede).first);
}

TEST(Dvbestand, KorteTekstenOokMetLengteVanVierBytes) {
    // The texts of ".sde" close the file: the same file with the graph
    // documents' 32-bit form of them reads to its end only that way.
    const tlindvobject d = systeem();
    const std::string bytes = schrijfsde(d);
    std::size_t teksten = 0;
    BinaryWriter anders;
    for (const std::string* s :
         {&d.x0tekst, &d.y0tekst, &d.t0tekst, &d.tmintekst, &d.tmaxtekst, &d.staptekst}) {
        teksten += 1 + s->size();
        anders.shortString(*s);
    }
    // Keeps everything before the texts and appends the same six texts in shortString's form, so
    // only the encoding of their lengths differs.
    const std::string lang = bytes.substr(0, bytes.size() - teksten) + anders.data();
    SdeGelezen g = leessde(lang);
    ASSERT_TRUE(g.ok()) << g.melding;
    EXPECT_EQ(g.document->y0tekst, "1/2");
    EXPECT_EQ(g.document->staptekst, "0.05");
    // Written back, the texts take the table's form again.
    EXPECT_EQ(schrijfsde(*g.document), bytes);

    // Texts that read neither way make no document.
    const std::string kapot = bytes.substr(0, bytes.size() - teksten) + std::string(3, '\x7f');
    EXPECT_FALSE(leessde(kapot).ok());
}

// tmax equal to tmin leaves no range and tmin = 20 lies above tmax = 12; each such file, like one
// with an infinite x0 or a NaN t0, is refused as damaged.
TEST(Dvbestand, OnbruikbareGetallenWordenGeweigerd) {
    // The t range must be a range, and the start a number.
    for (auto zet : std::initializer_list<std::function<void(tlindvobject&)>>{
             [](tlindvobject& d) { d.tmax = d.tmin; },
             [](tlindvobject& d) { d.tmin = 20; },
             [](tlindvobject& d) { d.x0 = std::numeric_limits<extended>::infinity(); },
             [](tlindvobject& d) { d.t0 = std::numeric_limits<extended>::quiet_NaN(); },
         }) {
        tlindvobject d = systeem();
        zet(d);
        SdeGelezen g = leessde(schrijfsde(d));
        EXPECT_FALSE(g.ok());
        EXPECT_EQ(g.melding, SDE_BESCHADIGD_MELDING);
    }
    tsecdvobject t = tweedeorde();
    t.v0 = std::numeric_limits<extended>::infinity();
    EXPECT_FALSE(lees2de(schrijf2de(t)).ok());
    // An unusable start point of ".dvg" is a start point not set.
    tdvobject d = eersteorde();
    d.beginx = std::numeric_limits<extended>::quiet_NaN();
    DvgGelezen g = leesdvg(schrijfdvg(d));
    ASSERT_TRUE(g.ok());
    // The NaN start point comes back as not set, while the file itself still reads.
    EXPECT_FALSE(isgezet(g.document->beginx));
}

TEST(Dvbestand, EenVergelijkingDieNietVertaaltIsNietGedefinieerd) {
    tdvobject d = eersteorde();
    // "x+a" does not compile, yet the reader still returns a document; only gedefinieerd records
    // the failure, and the ".sde" case with "z" behaves alike.
    d.afgeleide = std::make_unique<tfunctie>("x+a");
    DvgGelezen g = leesdvg(schrijfdvg(d));
    ASSERT_TRUE(g.ok());
    EXPECT_FALSE(g.document->gedefinieerd);
    tlindvobject s = systeem();
    s.g = std::make_unique<tfunctie>("z");
    SdeGelezen h = leessde(schrijfsde(s));
    ASSERT_TRUE(h.ok());
    EXPECT_FALSE(h.document->gedefinieerd);
}

} // namespace
