// The graph document file: round trips, every older version with its
// defaults, and damaged files, which must be refused with one message while
// the document in use stays as it was.
#include "plot/grffile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/nametable.h"
#include "voorbeelddocument.h"

using namespace lumetra;
using namespace lumetra::testdoc;

namespace {

// These feed the forged anchor and table start in the damaged-file cases.
constexpr extended NAN_EXT = std::numeric_limits<extended>::quiet_NaN();
constexpr extended INF_EXT = std::numeric_limits<extended>::infinity();

// Reading a document registers its names, so TearDown clears the user functions after each test.
class Grf : public ::testing::Test {
  protected:
    void TearDown() override { naamtabel().verwijderGebruikersfuncties(); }
};

// ---- round trips ----

TEST_F(Grf, RondgangGeeftHetzelfdeDocument) {
    auto doc = voorbeeld();
    const std::string bytes = schrijfgrf(*doc);
    GrfGelezen g = leesgrf(bytes);
    ASSERT_TRUE(g.ok()) << g.melding;
    const tfunctielijst& d = *g.document;

    // Saved again, the document gives the very same bytes.
    EXPECT_EQ(schrijfgrf(d), bytes);

    // The example document holds four functions and one curve, at index 4.
    ASSERT_EQ(d.aantal(), 5);
    EXPECT_EQ(d.functie(0)->naam, "A");
    EXPECT_EQ(d.functie(0)->kleur, bgr::red);
    EXPECT_EQ(d.functie(0)->lijndikte, 3);
    EXPECT_EQ(d.functie(1)->LinearText(), "a x + b");
    // With a = 2 and b = 1, the value at 3 is 2·3 + 1 = 7.
    EXPECT_EQ(d.functie(1)->Evaluate(3).value, 7); // a = 2, b = 1
    EXPECT_FALSE(d.functie(1)->Evaluate(-2).defined);
    EXPECT_EQ(d.functie(2)->AantalGrafieken(), 4);
    EXPECT_EQ(d.functie(2)->parameters[0].param.stap, 0.25L);
    EXPECT_TRUE(d.functie(3)->IsTabel());
    EXPECT_EQ(d.functie(3)->Evaluate(2).value, 5);
    EXPECT_TRUE(d.functie(3)->nietverbinden);

    const tkromme* k = d.kromme(4);
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->kleur, bgr::blue);
    EXPECT_FALSE(k->tonen);
    EXPECT_EQ(k->tmaxtekst, "2p");
    EXPECT_EQ(k->aantalkopieen, 3);
    ASSERT_EQ(k->parameters.size(), 1u);
    // The curve's parameter a has the same value, 2, as the function's a.
    EXPECT_EQ(k->parameters[0].param.waarde, 2) << "shared with f's a";
    EXPECT_NEAR(static_cast<double>(k->Evaluate(0).x), 2, 1e-15);

    ASSERT_EQ(d.textboxen.size(), 2u);
    const ttextbox& t = d.textboxen[0];
    EXPECT_EQ(t.regels, (std::vector<std::string>{"Titel", "", "regel 3"}));
    EXPECT_EQ(t.lettertype.naam, "Times New Roman");
    EXPECT_EQ(t.lettertype.stijl, STIJL_VET | STIJL_ONDERSTREEPT);
    EXPECT_EQ(t.uitlijning, UITLIJNING_RECHTS);
    EXPECT_FALSE(t.opscherm);
    EXPECT_EQ(t.ankerx, 1.5L);
    EXPECT_EQ(t.schermy, -2500);

    EXPECT_EQ(d.actieveindex, 2);
    EXPECT_EQ(d.animatiesnelheid, ANIMATIE_ZEERLANGZAAM);
    EXPECT_EQ(d.lijstgrenzen.hoogte, 400);
    EXPECT_EQ(d.letterdelta, 6);
    EXPECT_EQ(d.tabelstap, 0.5L);
    EXPECT_EQ(d.assen.xmintekst, "-2p");
    EXPECT_EQ(d.assen.xeenheid, "cm");
}

// Reading the body of an empty document must consume exactly the bytes that writing produced. The
// version int32 is read first, as leesgrf would, and then atEnd shows that nothing is left over
// and nothing was missing.
TEST_F(Grf, EenLeegDocumentEindigtPreciesNaHetLaatsteVeld) {
    tfunctielijst leeg;
    leeg.lijsttonen = false;
    const std::string bytes = schrijfgrf(leeg);
    BinaryReader r(bytes);
    ASSERT_EQ(r.int32(), GRF_VERSIE);
    tfunctielijst d;
    ASSERT_TRUE(leesfunctielijst(r, GRF_VERSIE, d));
    EXPECT_TRUE(r.atEnd());
    EXPECT_EQ(d.aantal(), 0);
    EXPECT_TRUE(d.textboxen.empty());
}

// After loading, B must be able to call A, and A must be marked as in use. The empty y range texts
// must be filled by the automatic range: over x in -5..5, B(x) = 3 + x runs from -2 to 8 and A is
// 3, and the expected edges lie a little outside that span.
TEST_F(Grf, NaLadenRoepenDeFunctiesElkaarAanEnVultAutobereikDeOntbrekendeRanden) {
    tfunctielijst doc;
    doc.assen.xnaam = "x", doc.assen.ynaam = "y";
    doc.assen.xmintekst = "-5", doc.assen.xmin = -5;
    doc.assen.xmaxtekst = "5", doc.assen.xmax = 5;
    doc.assen.ymintekst.clear(), doc.assen.ymaxtekst.clear();
    doc.voegtoe(functie("3", "A"));
    doc.voegtoe(functie("[A](x)+x", "B"));
    GrfGelezen g = leesgrf(schrijfgrf(doc));
    ASSERT_TRUE(g.ok());
    EXPECT_EQ(g.document->functie(1)->Evaluate(2).value, 5);
    EXPECT_TRUE(g.document->functie(0)->ingebruik);
    EXPECT_NEAR(static_cast<double>(g.document->assen.ymin), -3, 1e-12);
    EXPECT_NEAR(static_cast<double>(g.document->assen.ymax), 9.1, 1e-12);
}

// ---- a file written field by field, for any format version ----

void tekstboom(BinaryWriter& w, const std::string& tekst) {
    // A formula is stored as a tree: a list node with a count of one, holding one text node whose
    // int32 precedes the formula text.
    w.byte(LIJST);
    w.int32(1);
    w.byte(TEKSTVAK);
    w.int32(0);
    w.shortString(tekst);
}

// This record defaults to the function A(x) = x^2 in green. The same writer also produces the
// curve's component records and, for old versions, the axis edge records.
struct FunctieRecord {
    std::string formule = "x^2";
    std::string naam = "A";
    std::int32_t kleur = bgr::green;
    std::vector<Parameter> parameters;
    bool tonen = true;
    extended constante = 0;

    // Fields are written in the order the reader takes them. Each field that a version introduced
    // is written only when v reaches that version.
    void schrijf(BinaryWriter& w, int v) const {
        w.int32(kleur);
        tekstboom(w, formule);
        w.int32(0); // slots
        w.int32(0); // code
        w.byte(1);  // schuifparameter
        // The parameter count comes first. From version 6 on, each parameter also carries its
        // begin value.
        w.int32(static_cast<std::int32_t>(parameters.size()));
        for (const Parameter& p : parameters) {
            w.shortString(p.naam);
            w.ext(p.param.waarde);
            w.ext(p.param.stap);
            w.ext(p.param.van);
            w.ext(p.param.tot);
            if (v >= 6) w.ext(p.param.begin);
        }
        w.int32(1); // aantalkopieen
        // Two unset bounds follow, and from version 8 each one is followed by an empty text.
        w.ext(-NIETGEZET);
        if (v >= 8) w.shortString("");
        w.ext(NIETGEZET);
        if (v >= 8) w.shortString("");
        w.boolean(false);
        // Old files store an axis edge as a whole function record, and this constant carries the
        // edge's value.
        w.ext(constante);
        w.shortString(naam);
        w.byte(0);
        w.byte(1);
        w.boolean(true);
        if (v >= 5) w.boolean(false);
        // The shown flag exists only from version 9. The curve's x record writes false here, so
        // the test expects a hidden curve from version 9 and a shown one before it.
        if (v >= 9) w.boolean(tonen);
        if (v >= 10) w.boolean(true);
        if (v >= 24) w.boolean(false);
        if (v >= 27) w.int32(-1);
    }
};

// Every field that a version holds gets a value other than its default;
// the overrides forge damaged files.
struct Bestand {
    // With its defaults, this file must load for every version. Each optional field, when set,
    // replaces the count or length that would otherwise be written, so that a damaged file can be
    // forged.
    int versie = GRF_VERSIE;
    std::vector<FunctieRecord> functies = {FunctieRecord{}};
    bool kromme = true; // not before version 2
    std::optional<std::int32_t> itemaantal;
    std::uint8_t krommesoort = 0;
    std::uint8_t tekenmodus = 2, puntdichtheid = 0;
    std::int32_t actief = 1;
    std::int32_t tracemodus = 1;
    std::int32_t snelheid = 5;
    std::optional<std::int32_t> boxaantal, regelaantal, fontnaamlengte;
    std::vector<std::string> regels = {"eerste", "", "derde"};
    std::int32_t stijl = STIJL_CURSIEF, hoogte = -16, uitlijning = 2, kaderdikte = 3;
    extended ankerx = 1.5L;
    std::int32_t grafiekdikte = 4, letterdelta = 6;
    extended tabelstart = -1, tabelstap = 0.5L;

    // The version int32 comes first, followed by the axes, the items, and then the document fields
    // added version by version.
    std::string bytes() const {
        const int v = versie;
        BinaryWriter w;
        w.int32(v);
        w.byte(0);
        // The axes.
        w.boolean(false);
        w.boolean(false);
        const std::pair<const char*, extended> randen[] = {
            {"-3", -3}, {"3", 3}, {"-2", -2}, {"2", 2}};
        // Up to version 6, each edge is a full function record whose formula is the edge text.
        // From version 7 on, it is the text followed by the value. Either way, the tests read xmin
        // as "-3" and ymax as 2.
        for (auto [tekst, waarde] : randen) {
            if (v <= 6) {
                FunctieRecord{tekst, "", 0, {}, true, waarde}.schrijf(w, v);
            } else {
                w.shortString(tekst);
                w.ext(waarde);
            }
        }
        w.shortString("x");
        w.shortString("y");
        w.ext(0);
        w.ext(0);
        w.shortString("");
        w.shortString("");
        // These zero bytes fill the axis fields that each version added, so that the fields after
        // them land where the reader expects.
        if (v > 2) w.bytes(std::string(2, '\0'));
        if (v == 11 || v == 12) w.bytes(std::string(4, '\0'));
        if (v > 12) w.byte(0);
        if (v > 16) w.bytes(std::string("\x01\x00\x04\x00", 4)); // asdikte 1, letterdelta 4
        if (v >= 20) w.int32(RASTER_LIJNEN);
        if (v >= 24) w.bytes(std::string(16, '\0'));

        // Version 1 files hold no curve.
        const bool metKromme = kromme && v >= 2;
        // The item count is the number of functions plus one for the curve, unless an override
        // forges a count that does not fit the file.
        w.int32(itemaantal.value_or(static_cast<std::int32_t>(functies.size()) + metKromme));
        for (const FunctieRecord& f : functies) {
            // From version 2, each item starts with a kind byte: 1 for these functions, and
            // krommesoort, 0 by default, for the curve. The forged value 2 is refused.
            if (v >= 2) w.byte(1);
            f.schrijf(w, v);
        }
        if (metKromme) {
            w.byte(krommesoort);
            // a has value and begin 3, so the loaded curve has x = 3·cos(0) = 3 at t = 0.
            tparam a;
            a.waarde = a.begin = 3;
            // The x record is hidden and purple. Version 30 is the first in which the expected
            // curve colour is this purple instead of AUTOKLEUR.
            FunctieRecord{"a cos(t)", "", bgr::purple, {{"a", a}}, false}.schrijf(w, v);
            FunctieRecord{"sin(t)", "", bgr::green, {}, true, 0}.schrijf(w, v);
            // The t range follows: whole records up to version 7, text and value after. The tests
            // expect tmaxtekst "6" and tmax 6.
            if (v <= 7) {
                FunctieRecord{"0", "", 0, {}, true, 0}.schrijf(w, v);
                FunctieRecord{"6", "", 0, {}, true, 6}.schrijf(w, v);
            } else {
                w.shortString("0");
                w.ext(0);
                w.shortString("6");
                w.ext(6);
            }
            // From version 23, the expected slider mode of the curve turns false, which is the
            // first boolean here.
            if (v > 22) {
                w.boolean(false);
                w.int32(4);
                w.boolean(true);
            }
            // From version 27, the curve's line width is 3; before that, the test expects -1.
            if (v >= 27) w.int32(3);
        }

        // Version 1 lacks these fields, and its plot mode is expected to be 0 instead of 2.
        if (v >= 2) {
            w.byte(tekenmodus);
            w.byte(puntdichtheid);
            w.int32(actief);
        }
        // Before version 11, the trace mode is expected to default to 2.
        if (v >= 11) w.int32(tracemodus);
        // Before version 12, the animation speed is expected to default to 2.
        if (v >= 12) {
            w.boolean(true);
            w.boolean(true);
            w.int32(snelheid);
        }
        // Text boxes exist from version 15. From version 22 the lines are stored one by one.
        // Earlier versions join them with CRLF into one text, which the reader must split back
        // into "eerste", "", "derde".
        if (v >= 15) {
            w.int32(boxaantal.value_or(1));
            if (v >= 22) {
                w.int32(regelaantal.value_or(static_cast<std::int32_t>(regels.size())));
                for (const std::string& r : regels)
                    w.shortString(r);
            } else {
                std::string tekst;
                for (std::size_t i = 0; i < regels.size(); ++i)
                    tekst += (i ? "\r\n" : "") + regels[i];
                w.shortString(tekst);
            }
            // The override writes a bare int32 where the font name would be, so that the name
            // appears longer than the file.
            if (fontnaamlengte) {
                w.int32(*fontnaamlengte);
            } else {
                w.shortString("Arial");
            }
            w.int32(stijl);
            w.int32(hoogte);
            w.int32(0);
            w.int32(bgr::black);
            w.int32(50);
            w.int32(60);
            w.boolean(false);
            w.int32(bgr::white);
            w.ext(ankerx);
            w.ext(2);
            w.boolean(false);
            // Alignment 2 is read back as UITLIJNING_RECHTS.
            w.int32(uitlijning);
            w.int32(kaderdikte);
            w.int32(bgr::red);
        }
        // The expected lijsttonen turns false at version 16, so the list-shown flag is among these
        // two booleans. The four int32s that follow are 1 to 4.
        if (v >= 16) {
            w.boolean(false);
            w.boolean(false);
            for (std::int32_t m : {1, 2, 3, 4})
                w.int32(m);
        }
        // Before version 17, the graph line width is expected to be 1.
        if (v >= 17) w.int32(grafiekdikte);
        // From version 19 come letterdelta and then the table: a shown flag, a start, a step and a
        // final int32. These last four fields are the 25 bytes that the truncation test counts off
        // the end.
        if (v >= 19) {
            w.int32(letterdelta);
            w.boolean(true);
            w.ext(tabelstart);
            w.ext(tabelstap);
            w.int32(7);
        }
        return w.take();
    }
};

// What a version gives for the fields it holds or lacks.
struct VersieGeval {
    int versie;
    std::uint8_t tekenmodus;
    std::int32_t tracemodus, snelheid;
    std::size_t boxen;
    bool lijsttonen;
    std::int32_t grafiekdikte, letterdelta;
    bool tabeltonen;
    // The curve: none in version 1; then its family mode, width and colour.
    bool kromme;
    bool krommeschuif;
    std::int32_t krommedikte;
    BgrColor krommekleur;
};

class OudeVersie : public ::testing::TestWithParam<VersieGeval> {
  protected:
    void TearDown() override { naamtabel().verwijderGebruikersfuncties(); }
};

TEST_P(OudeVersie, VeldenEnStandaardwaarden) {
    const VersieGeval& g = GetParam();
    Bestand b;
    b.versie = g.versie;
    // Each case reads a Bestand written with all its defaults, changing only the version.
    GrfGelezen gelezen = leesgrf(b.bytes());
    ASSERT_TRUE(gelezen.ok()) << "version " << g.versie << ": " << gelezen.melding;
    const tfunctielijst& d = *gelezen.document;
    SCOPED_TRACE("version " + std::to_string(g.versie));

    EXPECT_EQ(d.tekenmodus, g.tekenmodus);
    EXPECT_EQ(d.tracemodus, g.tracemodus);
    EXPECT_EQ(d.animatiesnelheid, g.snelheid);
    EXPECT_EQ(d.lijsttonen, g.lijsttonen);
    EXPECT_EQ(d.grafiekdikte, g.grafiekdikte);
    EXPECT_EQ(d.letterdelta, g.letterdelta);
    EXPECT_EQ(d.tabeltonen, g.tabeltonen);
    EXPECT_EQ(d.assen.xmintekst, "-3");
    EXPECT_EQ(d.assen.ymax, 2);
    // A(x) = x^2 gives 9 at 3, whether its record was written with or without the later fields.
    EXPECT_EQ(d.functie(0)->Evaluate(3).value, 9);

    ASSERT_EQ(d.textboxen.size(), g.boxen);
    if (g.boxen) {
        EXPECT_EQ(d.textboxen[0].regels, (std::vector<std::string>{"eerste", "", "derde"}));
        EXPECT_EQ(d.textboxen[0].uitlijning, UITLIJNING_RECHTS);
    }

    ASSERT_EQ(d.aantal(), g.kromme ? 2 : 1);
    if (g.kromme) {
        const tkromme* k = d.kromme(1);
        ASSERT_NE(k, nullptr);
        EXPECT_EQ(k->tmaxtekst, "6");
        EXPECT_EQ(k->tmax, 6);
        EXPECT_EQ(k->schuifparameter, g.krommeschuif);
        EXPECT_EQ(k->lijndikte, g.krommedikte);
        EXPECT_EQ(k->kleur, g.krommekleur);
        EXPECT_EQ(k->tonen, g.versie < 9) << "the shown flag travels in the x record";
        ASSERT_EQ(k->parameters.size(), 1u);
        EXPECT_EQ(k->parameters[0].param.waarde, 3);
        // x = a·cos(t) with a = 3 gives 3 at t = 0.
        EXPECT_NEAR(static_cast<double>(k->Evaluate(0).x), 3, 1e-15);
    }
}

constexpr BgrColor AUTO = AUTOKLEUR;
// The versions are chosen on either side of each change: 10 and 11 for trace, 11 and 12 for speed,
// 14 and 15 for text boxes, 15 and 16 for the list flag, 16 and 17 for line width, 18 and 19 for
// letterdelta and the table, 22 and 23 for curve slider mode, 26 and 27 for curve width, 29 and 30
// for curve colour.
INSTANTIATE_TEST_SUITE_P(Grf, OudeVersie,
                         ::testing::Values(
                             // version, plot mode, trace, speed, boxes, list shown, pen, delta,
                             // table, curve, its slider mode, its width, its colour
                             VersieGeval{1, 0, 2, 2, 0, true, 1, 0, false, false, true, -1, AUTO},
                             VersieGeval{2, 2, 2, 2, 0, true, 1, 0, false, true, true, -1, AUTO},
                             VersieGeval{6, 2, 2, 2, 0, true, 1, 0, false, true, true, -1, AUTO},
                             VersieGeval{7, 2, 2, 2, 0, true, 1, 0, false, true, true, -1, AUTO},
                             VersieGeval{8, 2, 2, 2, 0, true, 1, 0, false, true, true, -1, AUTO},
                             VersieGeval{10, 2, 2, 2, 0, true, 1, 0, false, true, true, -1, AUTO},
                             VersieGeval{11, 2, 1, 2, 0, true, 1, 0, false, true, true, -1, AUTO},
                             VersieGeval{12, 2, 1, 5, 0, true, 1, 0, false, true, true, -1, AUTO},
                             VersieGeval{14, 2, 1, 5, 0, true, 1, 0, false, true, true, -1, AUTO},
                             VersieGeval{15, 2, 1, 5, 1, true, 1, 0, false, true, true, -1, AUTO},
                             VersieGeval{16, 2, 1, 5, 1, false, 1, 0, false, true, true, -1, AUTO},
                             VersieGeval{17, 2, 1, 5, 1, false, 4, 0, false, true, true, -1, AUTO},
                             VersieGeval{18, 2, 1, 5, 1, false, 4, 0, false, true, true, -1, AUTO},
                             VersieGeval{19, 2, 1, 5, 1, false, 4, 6, true, true, true, -1, AUTO},
                             VersieGeval{21, 2, 1, 5, 1, false, 4, 6, true, true, true, -1, AUTO},
                             VersieGeval{22, 2, 1, 5, 1, false, 4, 6, true, true, true, -1, AUTO},
                             VersieGeval{23, 2, 1, 5, 1, false, 4, 6, true, true, false, -1, AUTO},
                             VersieGeval{26, 2, 1, 5, 1, false, 4, 6, true, true, false, -1, AUTO},
                             VersieGeval{27, 2, 1, 5, 1, false, 4, 6, true, true, false, 3, AUTO},
                             VersieGeval{29, 2, 1, 5, 1, false, 4, 6, true, true, false, 3, AUTO},
                             VersieGeval{30, 2, 1, 5, 1, false, 4, 6, true, true, false, 3,
                                         bgr::purple}));

// ---- damaged files ----

// The document in use: A, and B calling it, registered.
class Beschadigd : public Grf {
  protected:
    // B(2) = A(2) + 1 = 5 only while both are registered. The font size delta of 2 shows whether a
    // refused file touched that global setting.
    void SetUp() override {
        huidig.assen.xnaam = "x", huidig.assen.ynaam = "y";
        huidig.voegtoe(functie("x^2", "A"));
        huidig.voegtoe(functie("[A](x)+1", "B"));
        huidig.registreer();
        zetLettergroottedelta(2);
    }
    // The delta is reset to 0 before the base TearDown clears the names.
    void TearDown() override {
        zetLettergroottedelta(0);
        Grf::TearDown();
    }
    // Whatever was refused, the document in use still works as before.
    void ongewijzigd(const std::string& wat) {
        // All three must hold after every refused file: B still calls A, A is still in use, and
        // the delta is still 2.
        EXPECT_EQ(huidig.functie(1)->Evaluate(2).value, 5) << wat;
        EXPECT_TRUE(huidig.functie(0)->ingebruik) << wat;
        EXPECT_EQ(lettergroottedelta(), 2) << wat;
    }
    tfunctielijst huidig;
};

TEST_F(Beschadigd, WordtGeweigerdMetEenMelding) {
    struct Geval {
        const char* wat;
        std::function<void(Bestand&)> vervals;
    } gevallen[] = {
        {"item count beyond the file", [](Bestand& b) { b.itemaantal = 1000000; }},
        {"negative item count", [](Bestand& b) { b.itemaantal = -1; }},
        {"item kind 2", [](Bestand& b) { b.krommesoort = 2; }},
        {"plot mode 4", [](Bestand& b) { b.tekenmodus = 4; }},
        {"density 3", [](Bestand& b) { b.puntdichtheid = 3; }},
        {"trace mode 3", [](Bestand& b) { b.tracemodus = 3; }},
        {"trace mode -1", [](Bestand& b) { b.tracemodus = -1; }},
        {"animation speed 7", [](Bestand& b) { b.snelheid = 7; }},
        {"text box count beyond the file", [](Bestand& b) { b.boxaantal = 0x7FFFFFFF; }},
        {"negative text box count", [](Bestand& b) { b.boxaantal = -3; }},
        {"line count beyond the file", [](Bestand& b) { b.regelaantal = 5000000; }},
        {"font name longer than the file", [](Bestand& b) { b.fontnaamlengte = 0x7FFFFFF0; }},
        {"font style bit 16", [](Bestand& b) { b.stijl = 16; }},
        {"font height 100000", [](Bestand& b) { b.hoogte = 100000; }},
        {"alignment 3", [](Bestand& b) { b.uitlijning = 3; }},
        {"frame width -1", [](Bestand& b) { b.kaderdikte = -1; }},
        {"anchor NaN", [](Bestand& b) { b.ankerx = NAN_EXT; }},
        {"table start infinite", [](Bestand& b) { b.tabelstart = INF_EXT; }},
        {"version 0", [](Bestand& b) { b.versie = 0; }},
        {"version -5", [](Bestand& b) { b.versie = -5; }},
    };
    // Each case starts from a valid default file and forges exactly one field, so the refusal
    // comes from that field alone.
    for (const Geval& g : gevallen) {
        Bestand b;
        g.vervals(b);
        GrfGelezen gelezen = leesgrf(b.bytes());
        EXPECT_FALSE(gelezen.ok()) << g.wat;
        EXPECT_EQ(gelezen.melding, BESCHADIGD_MELDING) << g.wat;
        ongewijzigd(g.wat);
    }
    // The same file unforged is fine.
    EXPECT_TRUE(leesgrf(Bestand{}.bytes()).ok());
}

// The version is patched into the first two bytes of a real file, low byte first. For 1000 the
// high byte is 3, so both bytes matter.
TEST_F(Beschadigd, EenLatereVersieKrijgtZijnEigenMelding) {
    for (int versie : {GRF_VERSIE + 1, 1000}) {
        std::string bytes = schrijfgrf(huidig);
        bytes[0] = static_cast<char>(versie & 0xFF);
        bytes[1] = static_cast<char>(versie >> 8);
        GrfGelezen g = leesgrf(bytes);
        EXPECT_FALSE(g.ok());
        EXPECT_EQ(
            g.melding,
            "Dit bestand is aangemaakt met latere versie van Lumetra\rKan bestand niet laden.");
        ongewijzigd("version " + std::to_string(versie));
    }
}

TEST_F(Beschadigd, ElkAfgekaptBestandWordtGeweigerd) {
    for (int versie : {1, 7, 12, 18, 21, 30}) {
        Bestand b;
        b.versie = versie;
        const std::string bytes = b.bytes();
        // A file may end before its value table (fields 20 to 23): a
        // document without one.
        const std::size_t zondertabel = versie >= 19 ? bytes.size() - 25 : bytes.size();
        // Every length from 0 up to one byte short of the whole file is tried.
        for (std::size_t n = 0; n < bytes.size(); ++n) {
            GrfGelezen g = leesgrf(std::string_view(bytes).substr(0, n));
            if (n == zondertabel) {
                ASSERT_TRUE(g.ok()) << "version " << versie << " without its table";
                EXPECT_FALSE(g.document->tabeltonen);
                EXPECT_EQ(g.document->tabelstart, NIETGEZET);
                // A document read is registered; this one is not taken over.
                g.document.reset();
                huidig.registreer();
                continue;
            }
            EXPECT_FALSE(g.ok()) << "version " << versie << " cut at " << n;
            EXPECT_EQ(g.melding, BESCHADIGD_MELDING);
        }
        ongewijzigd("version " + std::to_string(versie));
    }
}

// A zero step makes the reader drop the stored table start, while the shown flag stays as it was
// read.
TEST_F(Grf, EenTabelstapNulLaatDeTabelstartVallen) {
    Bestand b;
    b.tabelstap = 0;
    GrfGelezen g = leesgrf(b.bytes());
    ASSERT_TRUE(g.ok());
    EXPECT_EQ(g.document->tabelstart, NIETGEZET);
    EXPECT_TRUE(g.document->tabeltonen);
}

// Out-of-range values are clamped rather than refused: active index 99, with only two items,
// becomes -1; width 1000 becomes MAX_GRAFIEKDIKTE; letterdelta -100 becomes -4.
TEST_F(Grf, WaardenBuitenBereikWordenBegrensd) {
    Bestand b;
    b.actief = 99;
    b.grafiekdikte = 1000;
    b.letterdelta = -100;
    GrfGelezen g = leesgrf(b.bytes());
    ASSERT_TRUE(g.ok());
    EXPECT_EQ(g.document->actieveindex, -1);
    EXPECT_EQ(g.document->grafiekdikte, MAX_GRAFIEKDIKTE);
    EXPECT_EQ(g.document->letterdelta, -4);
}

} // namespace
