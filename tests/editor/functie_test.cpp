/*
 * Tests tfunctie, a function held as an edit tree plus compiled code, parameters, domain and
 * drawing settings: creation from text, Check and CompileForAxes, parameter values, registration
 * as callable user functions, tables, copies, and the binary record read by Load for every format
 * version. The Functie fixture empties the program's name table of user functions after each test,
 * because registration writes into that shared table. Record writes a record field by field with
 * the version gates of the format, so old and damaged records can be made without Save; geladen
 * then checks that a loaded record used all its bytes and that a refused one left the reader
 * failed.
 */
#include "editor/functie.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>

#include "../support/maakparam.h"

using namespace lumetra;
using lumetra::test::maakParam;

namespace {

// Values no record may hold; the refusal cases put them into parameters, domain and constant.
constexpr extended NAN_EXT = std::numeric_limits<extended>::quiet_NaN();
constexpr extended INF_EXT = std::numeric_limits<extended>::infinity();

// Every test leaves the program's name table without user functions.
class Functie : public ::testing::Test {
  protected:
    // Without this, a function registered in one test would still be callable by name in the next.
    void TearDown() override { naamtabel().verwijderGebruikersfuncties(); }
};

std::string opgeslagen(const tfunctie& f) {
    BinaryWriter w;
    f.Save(w);
    return w.take();
}

// Reads with the current version unless told otherwise; reader state is checked for both outcomes,
// so a record read only partly also fails.
std::unique_ptr<tfunctie> geladen(std::string_view bytes, int version = FUNCTIE_VERSIE) {
    BinaryReader r(bytes);
    auto f = tfunctie::Load(r, version);
    if (f) {
        EXPECT_TRUE(r.ok());
        EXPECT_TRUE(r.atEnd()) << "the record was not read to its end";
    } else {
        EXPECT_FALSE(r.ok()) << "a refused record leaves the reader failed";
    }
    return f;
}

// The vertical axis name defaults to "y"; a default AsNamen is also used where the tests want
// plain x and y.
AsNamen assen(std::string x, std::string y = "y") {
    AsNamen a;
    a.xnaam = std::move(x);
    a.ynaam = std::move(y);
    return a;
}

// The value, or NIETGEZET when undefined.
extended waarde(const tfunctie& f, extended x) {
    Evaluation e = f.Evaluate(x);
    return e.defined ? e.value : NIETGEZET;
}

// The fields a record keeps, and the code and slots made from them.
void verwachtGelijk(const tfunctie& a, const tfunctie& b) {
    EXPECT_EQ(a.kleur, b.kleur);
    EXPECT_EQ(a.LinearText(), b.LinearText());
    EXPECT_EQ(a.IsTabel(), b.IsTabel());
    ASSERT_EQ(a.parameters.size(), b.parameters.size());
    for (std::size_t i = 0; i < a.parameters.size(); ++i) {
        const Parameter &p = a.parameters[i], &q = b.parameters[i];
        EXPECT_EQ(p.naam, q.naam);
        EXPECT_EQ(p.param.waarde, q.param.waarde);
        EXPECT_EQ(p.param.stap, q.param.stap);
        EXPECT_EQ(p.param.van, q.param.van);
        EXPECT_EQ(p.param.tot, q.param.tot);
        EXPECT_EQ(p.param.begin, q.param.begin);
    }
    EXPECT_EQ(a.aantalkopieen, b.aantalkopieen);
    EXPECT_EQ(a.domeinvan, b.domeinvan);
    EXPECT_EQ(a.domeintot, b.domeintot);
    EXPECT_EQ(a.domeinvantekst, b.domeinvantekst);
    EXPECT_EQ(a.domeintottekst, b.domeintottekst);
    EXPECT_EQ(a.puntenaan, b.puntenaan);
    EXPECT_EQ(a.leeg, b.leeg);
    EXPECT_EQ(a.constante, b.constante);
    EXPECT_EQ(a.tonen, b.tonen);
    EXPECT_EQ(a.tekenmodus, b.tekenmodus);
    EXPECT_EQ(a.eenkleur, b.eenkleur);
    EXPECT_EQ(a.schuifparameter, b.schuifparameter);
    EXPECT_EQ(a.nietverbinden, b.nietverbinden);
    EXPECT_EQ(a.puntdichtheid, b.puntdichtheid);
    EXPECT_EQ(a.gehelegetallen, b.gehelegetallen);
    EXPECT_EQ(a.lijndikte, b.lijndikte);
    EXPECT_EQ(a.naam, b.naam);
    // Compiled code and slots are compared exactly, so a reload must recompile to the same bytes.
    EXPECT_EQ(a.compiled().code(), b.compiled().code());
    EXPECT_EQ(a.compiled().slots, b.compiled().slots);
}

// A function with every stored field away from its default.
std::unique_ptr<tfunctie> rijkeFunctie() {
    // Check with x and y makes the parameter list a, b in that order; maakParam takes waarde,
    // stap, van, tot and begin.
    auto f = std::make_unique<tfunctie>("a x^2 + b");
    EXPECT_TRUE(f->Check({{.xName = "x", .yName = "y"}}));
    f->parameters[0].param = maakParam(2, 0.5L, -3, 4, 1.5L);
    f->parameters[1].param = maakParam(-1, 2, -10, 10, 0.25L);
    f->kleur = 0x00FF8040;
    f->aantalkopieen = 4;
    f->domeinvan = -1;
    f->domeintot = 2.5L;
    f->domeinvantekst = "-1";
    f->domeintottekst = "5/2";
    f->constante = 7;
    f->tonen = false;
    f->tekenmodus = 2;
    f->eenkleur = false;
    f->schuifparameter = false;
    f->nietverbinden = true;
    f->puntdichtheid = 2;
    f->gehelegetallen = true;
    f->lijndikte = 3;
    f->puntenaan = false;
    f->naam = "fam";
    // Compiled after the changes, so the code and slots compared after reloading include the
    // parameter values.
    f->CompileForAxes(AsNamen{}, false);
    return f;
}

// ---- a function record written field by field, for any format version ----

void tekstboom(BinaryWriter& w, const std::string& tekst) {
    // Root list with one child: a text box with no children, followed by its text.
    w.byte(LIJST);
    w.int32(1);
    w.byte(TEKSTVAK);
    w.int32(0);
    w.shortString(tekst);
}

// Table columns carry their texts from version 15 on.
void tabelboom(BinaryWriter& w, const std::vector<std::pair<extended, extended>>& punten,
               int version) {
    // A list holding one table node, which holds one column per point: x and y as extended, plus
    // two empty texts from version 15 on.
    w.byte(LIJST);
    w.int32(1);
    w.byte(TABELTYPE);
    w.int32(static_cast<std::int32_t>(punten.size()));
    for (auto [x, y] : punten) {
        w.byte(TABELKOLOM);
        w.int32(0);
        w.ext(x);
        w.ext(y);
        if (version >= 15) {
            w.shortString("");
            w.shortString("");
        }
    }
}

// The defaults differ from a new function's, so a field that is read shows in the loaded result.
struct Record {
    std::int32_t kleur = 0x123456;
    std::string formule = "a x + 1";
    std::vector<std::pair<extended, extended>> tabel; // a table when not empty
    std::optional<std::string> boombytes;             // a tree of its own
    std::vector<extended> slots;
    std::optional<std::string> code;
    bool schuifparameter = true;
    std::vector<Parameter> parameters = {{"a", maakParam(2, 0.5L, -3, 4, 1.5L)}};
    std::int32_t aantalkopieen = 3;
    extended domeinvan = -1;
    std::string domeinvantekst = "-1";
    extended domeintot = 2.5L;
    std::string domeintottekst = "5/2";
    bool leeg = false;
    extended constante = 7;
    std::string naam = "f";
    std::uint8_t tekenmodus = 1;
    std::uint8_t puntdichtheid = 2;
    bool eenkleur = false;
    bool nietverbinden = true;
    bool tonen = false;
    bool puntenaan = false;
    bool gehelegetallen = true;
    std::int32_t lijndikte = 3;
    // Counts written in place of the real ones, with no items after them.
    std::optional<std::int32_t> slotaantal, codelengte, parameteraantal;

    // Field order of the record; fields added in later versions are written only when v is at
    // least their version, e.g. v = 5 writes nietverbinden but no begin, no domain texts and no
    // tonen.
    std::string bytes(int v) const {
        BinaryWriter w;
        // The colour is written for every version; OudeVersie shows that Load keeps it only from
        // version 26 on and gives AUTOKLEUR before that.
        w.int32(kleur);
        // boombytes takes precedence over a table, and a table over the formula text.
        if (boombytes)
            w.bytes(*boombytes);
        else if (!tabel.empty())
            tabelboom(w, tabel, v);
        else
            tekstboom(w, formule);
        // A forged count is written alone, with no slots after it, so Load must find the bytes
        // missing or refuse the count.
        if (slotaantal) {
            w.int32(*slotaantal);
        } else {
            w.int32(static_cast<std::int32_t>(slots.size()));
            for (extended s : slots)
                w.ext(s);
        }
        // Likewise for code: a bare length in place of the string written by nulString.
        if (codelengte)
            w.int32(*codelengte);
        else
            w.nulString(code);
        w.boolean(schuifparameter);
        if (parameteraantal) {
            w.int32(*parameteraantal);
        } else {
            w.int32(static_cast<std::int32_t>(parameters.size()));
            for (const Parameter& p : parameters) {
                w.shortString(p.naam);
                w.ext(p.param.waarde);
                w.ext(p.param.stap);
                w.ext(p.param.van);
                w.ext(p.param.tot);
                // begin exists from version 6; before that Load makes it equal to waarde.
                if (v >= 6) w.ext(p.param.begin);
            }
        }
        w.int32(aantalkopieen);
        w.ext(domeinvan);
        // Domain texts from version 8; before that Load derives them from the numbers.
        if (v >= 8) w.shortString(domeinvantekst);
        w.ext(domeintot);
        if (v >= 8) w.shortString(domeintottekst);
        w.boolean(leeg);
        w.ext(constante);
        w.shortString(naam);
        w.byte(tekenmodus);
        w.byte(puntdichtheid);
        w.boolean(eenkleur);
        if (v >= 5) w.boolean(nietverbinden);
        if (v >= 9) w.boolean(tonen);
        if (v >= 10) w.boolean(puntenaan);
        if (v >= 24) w.boolean(gehelegetallen);
        if (v >= 27) w.int32(lijndikte);
        return w.take();
    }
};

// ---- creation ----

struct TekstGeval {
    const char* tekst;
    bool leeg;
    extended constante;
};

class UitTekst : public ::testing::TestWithParam<TekstGeval> {};

// The text constructor sets leeg for blank text and constante when the whole text reads as one
// number, otherwise 0.
TEST_P(UitTekst, LeegEnConstante) {
    const TekstGeval& g = GetParam();
    tfunctie f(g.tekst);
    EXPECT_EQ(f.leeg, g.leeg);
    EXPECT_EQ(f.constante, g.constante);
}

// Spaces inside a number are ignored, " 2. 5 " giving 2.5, but a comma, a missing exponent, "inf"
// or a lone point make no constant.
INSTANTIATE_TEST_SUITE_P(
    Functie, UitTekst,
    ::testing::Values(TekstGeval{"2.5", false, 2.5L}, TekstGeval{" 2. 5 ", false, 2.5L},
                      TekstGeval{"-1.5E2", false, -150}, TekstGeval{"3", false, 3},
                      TekstGeval{"", true, 0}, TekstGeval{"   ", true, 0},
                      // Formulas and near-numbers are no constant.
                      TekstGeval{"2.5x", false, 0}, TekstGeval{"1/2", false, 0},
                      TekstGeval{"1e", false, 0}, TekstGeval{"inf", false, 0},
                      TekstGeval{".", false, 0}, TekstGeval{"2,5", false, 0}));

TEST_F(Functie, UitTekstIsEenTekstvakMetDeCursorAanHetEinde) {
    tfunctie f(" sin(x) ");
    ASSERT_TRUE(f.boom);
    EXPECT_EQ(f.boom->soort, LIJST);
    EXPECT_EQ(f.boom->tekst, "hoofdlijst");
    ASSERT_EQ(f.boom->count(), 1);
    teditnode* vak = f.boom->kind(0);
    EXPECT_EQ(vak->soort, TEKSTVAK);
    EXPECT_EQ(cursorknoop(f.boom.get()), vak);
    // 8 is the length of the given text with its spaces, while LinearText gives it without them.
    EXPECT_EQ(vak->cursorpos, 8);
    EXPECT_EQ(f.LinearText(), "sin(x)");
    // Made from text: slider mode, automatic colour, normal density.
    EXPECT_TRUE(f.schuifparameter);
    EXPECT_EQ(f.kleur, AUTOKLEUR);
    EXPECT_EQ(f.puntdichtheid, 1);
    EXPECT_TRUE(f.eenkleur);
}

TEST_F(Functie, LeegHeeftGeenCodeEnFamiliemodus) {
    tfunctie f;
    EXPECT_EQ(f.LinearText(), "");
    EXPECT_FALSE(f.schuifparameter);
    EXPECT_EQ(f.kleur, AUTOKLEUR);
    EXPECT_EQ(f.aantalkopieen, 1);
    EXPECT_TRUE(f.tonen);
    EXPECT_TRUE(f.puntenaan);
    EXPECT_EQ(f.lijndikte, -1);
    // An open domain runs from -NIETGEZET to NIETGEZET.
    EXPECT_EQ(f.domeinvan, -NIETGEZET);
    EXPECT_EQ(f.domeintot, NIETGEZET);
    EXPECT_TRUE(f.compiled().code().empty());
    EXPECT_FALSE(f.Evaluate(0).defined);
    EXPECT_EQ(f.Evaluate(0).value, NIETGEZET);
}

// ---- Check, CompileForAxes, BerekenConstante ----

struct CheckGeval {
    const char* tekst;
    CheckOptions opties;
    bool ok;
    std::vector<std::string> parameters;
    const char* melding; // part of the message; "" for none
};

class Controle : public ::testing::TestWithParam<CheckGeval> {};

TEST_P(Controle, OordeelEnParameters) {
    const CheckGeval& g = GetParam();
    tfunctie f(g.tekst);
    // Starting from the opposite verdict shows that Check writes geldig in both directions.
    f.geldig = !g.ok;
    EXPECT_EQ(f.Check(g.opties), g.ok) << g.tekst;
    EXPECT_EQ(f.geldig, g.ok);
    std::vector<std::string> namen;
    for (const Parameter& p : f.parameters) {
        namen.push_back(p.naam);
        // Check builds a fresh list, so each parameter has the tparam defaults.
        EXPECT_EQ(p.param.waarde, tparam{}.waarde);
        EXPECT_EQ(p.param.van, tparam{}.van);
    }
    EXPECT_EQ(namen, g.parameters);
    if (*g.melding) {
        // Only part of the message is matched, so a case can check one phrase while leaving the
        // rest of the wording free.
        EXPECT_NE(f.foutmelding().find(g.melding), std::string::npos) << f.foutmelding();
    }
}

const CheckOptions metX{{.xName = "x", .yName = "y"}};
// The second field allows empty text: "" passes here, while "  " with metX is refused.
const CheckOptions metXLeeg{{.xName = "x", .yName = "y"}, true};
const CheckOptions zonderParameters{{.xName = "x", .yName = "y", .allowParameters = false}};
const CheckOptions vergelijking{{.xName = "x", .yName = "y", .allowEquation = true}};
const CheckOptions verplicht{
    {.xName = "x", .yName = "y", .allowEquation = true, .requireEquation = true}};

// Names are lower-cased and sorted, "B x^2 + a" giving a, b; equations pass only when allowed, and
// are then required when requireEquation is set.
INSTANTIATE_TEST_SUITE_P(
    Functie, Controle,
    ::testing::Values(CheckGeval{"B x^2 + a", metX, true, {"a", "b"}, ""},
                      CheckGeval{"", metXLeeg, true, {}, ""}, CheckGeval{"  ", metX, false, {}, ""},
                      CheckGeval{"a x", zonderParameters, false, {}, "parameters niet toegestaan"},
                      CheckGeval{"y = 2x", metX, false, {}, ""},
                      CheckGeval{"y = 2x", vergelijking, true, {}, ""},
                      CheckGeval{"2x", verplicht, false, {}, ""},
                      CheckGeval{"y = y + 1", vergelijking, false, {}, "verticale variabele"},
                      CheckGeval{"2x+", metX, false, {}, ""}));

TEST_F(Functie, CheckBewaartGeenCodeEnBeginGeenParametersOpnieuw) {
    tfunctie f("x^2 + a");
    ASSERT_TRUE(f.Check(metX));
    f.parameters[0].param.waarde = 5;
    ASSERT_TRUE(f.CompileForAxes(AsNamen{}, false));
    // 3^2 + 5 = 14.
    EXPECT_EQ(waarde(f, 3), 14);
    // The text changes; Check judges it but the old code stays until compiled.
    f.boom->kind(0)->tekst = "x^3 + a";
    ASSERT_TRUE(f.Check(metX));
    // Still 14, not 3^3 + 1 = 28: the old code runs until compiled again.
    EXPECT_EQ(waarde(f, 3), 14);
    // The new list puts a back at its default value 1.
    EXPECT_EQ(f.parameters[0].param.waarde, 1) << "Check makes a new parameter list";
}

TEST_F(Functie, CompileForAxesGebruiktDeNamenVanDeAssen) {
    tfunctie f("t^2 + a");
    ASSERT_TRUE(f.Check({{.xName = "t", .yName = "u"}}));
    f.parameters[0].param.waarde = 2;
    f.geldig = false;
    ASSERT_TRUE(f.CompileForAxes(assen("t", "u"), false));
    EXPECT_FALSE(f.geldig) << "CompileForAxes does not judge";
    // t^2 + a at t = 3 with a = 2 gives 9 + 2 = 11.
    EXPECT_EQ(waarde(f, 3), 11) << "the parameter slots hold the current values";

    tfunctie v("u = t + 1");
    // The second argument requires an equation: u = t + 1 gives 2 at t = 1, while plain "t + 1" is
    // refused and left without code.
    EXPECT_TRUE(v.CompileForAxes(assen("t", "u"), true));
    EXPECT_EQ(waarde(v, 1), 2);
    tfunctie zonder("t + 1");
    EXPECT_FALSE(zonder.CompileForAxes(assen("t", "u"), true));
    EXPECT_TRUE(zonder.compiled().code().empty());
    EXPECT_FALSE(zonder.Evaluate(1).defined);
}

TEST_F(Functie, MislukteCompilatieWistDeOudeCode) {
    tfunctie f("x + 1");
    ASSERT_TRUE(f.CompileForAxes(AsNamen{}, false));
    f.boom->kind(0)->tekst = "y = y";
    EXPECT_FALSE(f.CompileForAxes(AsNamen{}, false));
    EXPECT_NE(f.foutmelding().find("verticale variabele"), std::string::npos);
    EXPECT_TRUE(f.compiled().code().empty());
    // A failed compile leaves no code and no slots, so the function is undefined everywhere rather
    // than keeping its old value.
    EXPECT_EQ(f.compiled().slotCount(), 0);
    EXPECT_FALSE(f.Evaluate(1).defined);
}

// The parameter list can lag behind the code, as after the axes were
// renamed: values go to the slots of their names, never onto constants.
TEST_F(Functie, ParameterwaardenGaanNaarHunSlotOpNaam) {
    tfunctie f("a + 10");
    f.parameters = {{"b", maakParam(99, 1, -5, 5, 99)}, {"a", maakParam(2, 1, -5, 5, 2)}};
    ASSERT_TRUE(f.CompileForAxes(AsNamen{}, false));
    // Only a has a slot: 2 + 10 = 12, and b's 99 goes nowhere.
    EXPECT_EQ(waarde(f, 0), 12);

    // The horizontal name changed from x to t: x became a parameter, whose
    // value is the default, and t left the list's meaning behind.
    tfunctie g("a x + t");
    ASSERT_TRUE(g.Check(metX));
    g.parameters[0].param.waarde = 2; // a
    g.parameters[1].param.waarde = 5; // t
    ASSERT_TRUE(g.CompileForAxes(assen("t"), false));
    // After Check the list is a, t; compiled with t as the horizontal axis, x becomes a parameter
    // at default 1 and t is the variable 3, so 2·1 + 3 = 5 and t's 5 is not used.
    EXPECT_EQ(waarde(g, 3), 2 * 1 + 3);
}

TEST_F(Functie, SchuifwaardeOfFamilielid) {
    tfunctie f("a x + b");
    ASSERT_TRUE(f.Check(metX));
    f.parameters[0].param = maakParam(2, 2, -5, 5, 1);     // a
    f.parameters[1].param = maakParam(3, 0.5L, -5, 5, 10); // b
    ASSERT_TRUE(f.CompileForAxes(AsNamen{}, false));
    // Slider mode uses waarde: 2·1 + 3 = 5.
    EXPECT_EQ(waarde(f, 1), 5);
    f.schuifparameter = false;
    // Family member k sets each parameter to begin + k·stap: for k = 0, a = 1 and b = 10; for k =
    // 2, a = 1 + 2·2 = 5 and b = 10 + 2·0.5 = 11.
    f.ZetParameterwaarden(0);
    EXPECT_EQ(waarde(f, 1), 1 + 10);
    f.ZetParameterwaarden(2);
    EXPECT_EQ(waarde(f, 1), 5 + 11);
}

struct ConstanteGeval {
    const char* tekst;
    bool ok;
    extended waarde;
};

class Constante : public ::testing::TestWithParam<ConstanteGeval> {};

TEST_P(Constante, Berekend) {
    const ConstanteGeval& g = GetParam();
    tfunctie f(g.tekst);
    // BerekenConstante sets geldig and constante itself; constante becomes NIETGEZET when the text
    // has no defined constant value.
    Evaluation e = f.BerekenConstante();
    EXPECT_EQ(e.defined, g.ok) << g.tekst;
    EXPECT_EQ(f.geldig, g.ok);
    EXPECT_EQ(f.constante, g.ok ? g.waarde : NIETGEZET);
    if (g.ok) {
        EXPECT_EQ(e.value, g.waarde);
    }
}

// Division by zero and an incomplete formula fail like a variable does.
INSTANTIATE_TEST_SUITE_P(
    Functie, Constante,
    ::testing::Values(ConstanteGeval{"2+3", true, 5}, ConstanteGeval{"sqrt(16)/2", true, 2},
                      ConstanteGeval{"2.5", true, 2.5L},
                      // No variables: x is a parameter, refused.
                      ConstanteGeval{"x+1", false, 0}, ConstanteGeval{"", false, 0},
                      ConstanteGeval{"1/0", false, 0}, ConstanteGeval{"2+", false, 0}));

TEST_F(Functie, DomeinEnGeheleGetallen) {
    tfunctie f("x^2");
    ASSERT_TRUE(f.CompileForAxes(AsNamen{}, false));
    f.domeinvan = 0;
    f.domeintot = 2;
    // Both domain ends are included: 2 gives 4, while 3 and -0.5 fall outside.
    EXPECT_EQ(waarde(f, 2), 4);
    EXPECT_EQ(waarde(f, 3), NIETGEZET);
    EXPECT_EQ(waarde(f, -0.5L), NIETGEZET);
    f.gehelegetallen = true;
    EXPECT_EQ(waarde(f, 1), 1);
    // gehelegetallen leaves only whole x defined: 1 gives 1, 1.5 is undefined.
    EXPECT_EQ(waarde(f, 1.5L), NIETGEZET);
}

// ---- slider helpers ----

struct GrafiekenGeval {
    bool metParameter, schuif;
    int kopieen, grafieken;
    bool schuifparameters;
};

class Grafieken : public ::testing::TestWithParam<GrafiekenGeval> {};

// With a parameter in family mode there is one graph per copy; otherwise there is one graph.
// HeeftSchuifparameters needs both a parameter and slider mode.
TEST_P(Grafieken, AantalEnSchuifparameters) {
    const GrafiekenGeval& g = GetParam();
    tfunctie f(g.metParameter ? "a x" : "x");
    ASSERT_TRUE(f.Check(metX));
    f.schuifparameter = g.schuif;
    f.aantalkopieen = g.kopieen;
    EXPECT_EQ(f.AantalGrafieken(), g.grafieken);
    EXPECT_EQ(f.HeeftSchuifparameters(), g.schuifparameters);
}

INSTANTIATE_TEST_SUITE_P(Functie, Grafieken,
                         ::testing::Values(GrafiekenGeval{true, false, 5, 5, false},
                                           GrafiekenGeval{true, true, 5, 1, true},
                                           GrafiekenGeval{false, false, 5, 1, false},
                                           GrafiekenGeval{false, true, 5, 1, false}));

TEST_F(Functie, KopieerSchuifEnZetSchuifNemenBereikEnBeginOver) {
    tfunctie f("a x + b");
    ASSERT_TRUE(f.Check(metX));
    const std::vector<Parameter> lijst = {{"A", maakParam(9, 9, -1, 1, 0.5L)},
                                          {"c", maakParam(9, 9, -2, 2, 0)}};
    // Names match regardless of case, "A" setting a; van, tot and begin are taken, while waarde
    // and stap keep their defaults of 1 and c, having no parameter of that name, is skipped.
    f.KopieerSchuif(lijst);
    const tparam& a = f.parameters[0].param;
    EXPECT_EQ(a.van, -1);
    EXPECT_EQ(a.tot, 1);
    EXPECT_EQ(a.begin, 0.5L);
    EXPECT_EQ(a.waarde, 1) << "the value is not shared";
    EXPECT_EQ(a.stap, 1);
    EXPECT_EQ(f.parameters[1].param.van, -5) << "b has no counterpart";

    // ZetSchuif does the same for a single name, again regardless of case.
    f.ZetSchuif("B", maakParam(9, 9, -7, 7, 3));
    EXPECT_EQ(f.parameters[1].param.van, -7);
    EXPECT_EQ(f.parameters[1].param.begin, 3);
    EXPECT_EQ(f.parameters[1].param.waarde, 1);

    // Family parameters keep their own settings.
    f.schuifparameter = false;
    // In family mode both calls change nothing, so a keeps van -1 and b keeps van -7.
    f.KopieerSchuif({{"a", maakParam(9, 9, -100, 100, 50)}});
    f.ZetSchuif("b", maakParam(9, 9, -100, 100, 50));
    EXPECT_EQ(f.parameters[0].param.van, -1);
    EXPECT_EQ(f.parameters[1].param.van, -7);
}

struct ComplexGeval {
    const char* tekst;
    bool geschikt;
};

class Complex : public ::testing::TestWithParam<ComplexGeval> {};

TEST_P(Complex, Geschikt) {
    tfunctie f(GetParam().tekst);
    // Each case compiles first, so the verdict is on compiled code; the list shows abs, bl, sgn,
    // int, norm, an nth root, if, grad and rat making a function unfit.
    ASSERT_TRUE(f.CompileForAxes(AsNamen{}, false)) << f.foutmelding();
    EXPECT_EQ(f.Complexgeschikt(), GetParam().geschikt) << GetParam().tekst;
}

INSTANTIATE_TEST_SUITE_P(
    Functie, Complex,
    ::testing::Values(ComplexGeval{"sin(x) + x^2 - 1/x", true}, ComplexGeval{"a x^b", true},
                      ComplexGeval{"exp(x) ln(x) sqrt(x)", true}, ComplexGeval{"x^x", true},
                      ComplexGeval{"min(x;1;2) + max(x;3)", true},
                      ComplexGeval{"fac(x) + bin(x;2)", true}, ComplexGeval{"-x + pi e", true},
                      ComplexGeval{"abs(x)", false}, ComplexGeval{"bl(x)", false},
                      ComplexGeval{"sgn(x)", false}, ComplexGeval{"int(x)", false},
                      ComplexGeval{"norm(x;0;1)", false}, ComplexGeval{"_nwortel(3;x)", false},
                      ComplexGeval{"if(x<0;1;2)", false}, ComplexGeval{"grad(x;1;0.1)", false},
                      ComplexGeval{"rat(x)", false}));

TEST_F(Functie, ComplexOngeschiktZonderCode) {
    // Both an empty function and a table are judged unfit.
    EXPECT_FALSE(tfunctie().Complexgeschikt());
    tfunctie t;
    t.ZetTabel(std::vector<ttabelrec>{{1, 2, "1", "2"}});
    EXPECT_FALSE(t.Complexgeschikt());
}

// ---- copies ----

TEST_F(Functie, KopieIsDiepEnNietInGebruik) {
    auto f = rijkeFunctie();
    f->geldig = true;
    f->ingebruik = true;
    f->tekenkleur = 0x123;
    // The copy shares the stored fields and tekenkleur, but starts with geldig and ingebruik
    // false.
    tfunctie k(*f);
    verwachtGelijk(*f, k);
    EXPECT_EQ(k.tekenkleur, f->tekenkleur);
    EXPECT_FALSE(k.geldig);
    EXPECT_FALSE(k.ingebruik);
    EXPECT_EQ(waarde(k, 1), waarde(*f, 1));
    // Changing the copy's tree and parameters leaves the original's text and value as they were.
    k.boom->kind(0)->tekst = "x";
    k.parameters[0].param.waarde = 100;
    EXPECT_EQ(f->LinearText(), "a x^2 + b");
    EXPECT_EQ(f->parameters[0].param.waarde, 2);
}

// ---- registration as user functions ----

TEST_F(Functie, GeregistreerdeFunctieIsAanTeRoepen) {
    tfunctie a("x^2"), b("[A](x) + 1"), c("x");
    a.naam = "A";
    b.naam = "B";
    c.naam = "C";
    tfunctie* doc[] = {&b, &a, &c}; // a caller before its callee
    // The caller comes first in the array and still reaches its callee: b at 3 gives 3^2 + 1 = 10,
    // and only the called function is marked ingebruik.
    RegistreerFuncties(doc, AsNamen{});
    EXPECT_EQ(waarde(b, 3), 10);
    EXPECT_TRUE(a.ingebruik);
    EXPECT_FALSE(b.ingebruik);
    EXPECT_FALSE(c.ingebruik);
    ASSERT_EQ(b.references.size(), 1u);

    // A later pass forgets who called whom before.
    b.boom->kind(0)->tekst = "[C](x)";
    // ingebruik is recomputed on every pass, so a is no longer marked.
    RegistreerFuncties(doc, AsNamen{});
    EXPECT_FALSE(a.ingebruik);
    EXPECT_TRUE(c.ingebruik);
}

TEST_F(Functie, FamilieparameterWordtNietGeregistreerd) {
    tfunctie a("a x"), b("[A](x) + 1");
    ASSERT_TRUE(a.Check(metX));
    a.schuifparameter = false;
    a.naam = "A";
    tfunctie* doc[] = {&a, &b};
    RegistreerFuncties(doc, AsNamen{});
    EXPECT_TRUE(b.compiled().code().empty());
    // A family-mode function with parameters has no single value, so it is left out of the table
    // and its caller fails with this message.
    EXPECT_EQ(b.foutmelding(), "[ wordt niet gevolgd door een geldige gebruikersfunctie");
    EXPECT_FALSE(a.ingebruik);

    // In slider mode it is called with its current value.
    a.schuifparameter = true;
    a.parameters[0].param.waarde = 3;
    RegistreerFuncties(doc, AsNamen{});
    // In slider mode a x with a = 3 at 2 gives 6, plus 1 is 7.
    EXPECT_EQ(waarde(b, 2), 7);
}

TEST_F(Functie, TabelIsAanTeRoepen) {
    tfunctie t, b("2[T](x)");
    t.ZetTabel(std::vector<ttabelrec>{{0, 0, "0", "0"}, {2, 4, "2", "4"}});
    t.naam = "T";
    tfunctie* doc[] = {&t, &b};
    RegistreerFuncties(doc, AsNamen{});
    // T interpolates between (0,0) and (2,4), so T(1) = 2 and the caller gives 2·2 = 4.
    EXPECT_EQ(waarde(b, 1), 4);
    EXPECT_TRUE(t.ingebruik);
    EXPECT_TRUE(t.IsTabel()) << "registration keeps a table a table";
}

TEST_F(Functie, EenNieuweRegistratieVergeetDeVorige) {
    tfunctie a("x^2"), b("[A](x)");
    a.naam = "A";
    tfunctie* doc[] = {&a, &b};
    RegistreerFuncties(doc, AsNamen{});
    tfunctie* zonderA[] = {&b};
    RegistreerFuncties(zonderA, AsNamen{});
    // A name left out of the new array is dropped, and its callers lose their code.
    EXPECT_TRUE(b.compiled().code().empty());
    EXPECT_EQ(naamtabel().FindFunctie("A"), nullptr);
}

// A call compiled into another function must not outlive the callee.
TEST_F(Functie, VerwijderdeFunctieIsNietMeerBereikbaar) {
    auto a = std::make_unique<tfunctie>("x^2");
    a->naam = "A";
    tfunctie b("[A](x)");
    tfunctie* doc[] = {a.get(), &b};
    RegistreerFuncties(doc, AsNamen{});
    ASSERT_EQ(waarde(b, 2), 4);

    // A copy is not registered: freeing it leaves the original callable.
    { tfunctie kopie(*a); }
    // Destroying the copy does not unregister the original, which is still found by name.
    EXPECT_EQ(waarde(b, 2), 4);

    a.reset();
    // Destroying the registered function removes its name, leaves its caller undefined and makes
    // recompiling fail.
    EXPECT_FALSE(b.Evaluate(2).defined);
    EXPECT_EQ(naamtabel().FindFunctie("A"), nullptr);
    EXPECT_FALSE(b.CompileForAxes(AsNamen{}, false));
}

TEST_F(Functie, DubbeleNaamEnZelfaanroep) {
    tfunctie eerste("x"), tweede("2x"), b("[A](3)"), zelf("[S](x) + 1");
    eerste.naam = tweede.naam = "A";
    zelf.naam = "S";
    tfunctie* doc[] = {&eerste, &tweede, &b, &zelf};
    RegistreerFuncties(doc, AsNamen{});
    // eerste is x, so [A](3) gives 3, not the 6 of tweede.
    EXPECT_EQ(waarde(b, 0), 3) << "of two functions with one name the first is called";
    // Endless recursion ends in the evaluator's depth limit.
    EXPECT_FALSE(zelf.Evaluate(1).defined);
    EXPECT_TRUE(zelf.ingebruik);
}

// A recursion that ends but doubles at every level would take 2^31 calls.
TEST_F(Functie, RecursieDieVerdubbeltHeeftEenGrens) {
    tfunctie f("if(x<0; 0; [f](x-1) + [f](x-1) + 1)");
    f.naam = "f";
    tfunctie* doc[] = {&f};
    RegistreerFuncties(doc, AsNamen{});
    // f(x) = 2f(x-1) + 1 with f(-1) = 0 gives f(0) = 1, f(1) = 3 and f(10) = 2^11 - 1 = 2047; for
    // 30 a limit stops the evaluation and leaves it undefined.
    EXPECT_EQ(waarde(f, 10), 2047);
    EXPECT_FALSE(f.Evaluate(30).defined);
}

// ---- tables ----

TEST_F(Functie, TabelGesorteerdEersteVanGelijkeX) {
    tfunctie t;
    // The points are sorted by x; for equal x only the first given is kept, so (1,1) beats
    // (1,100), and the point without x is dropped.
    t.ZetTabel(std::vector<ttabelrec>{{3, 9, "3", "9"},
                                      {1, 1, "1", "1"},
                                      {2, NIETGEZET, "2", ""},
                                      {1, 100, "1", "100"},
                                      {NIETGEZET, 5, "", "5"},
                                      {4, 16, "4", "16"},
                                      {5, 1e12L, "5", "1E12"}});
    ASSERT_TRUE(t.IsTabel());
    EXPECT_EQ(t.boom->tekst, "tabellijst");
    EXPECT_EQ(t.LinearText(), "");
    // A table compiles to this single byte; the points live in the slots.
    EXPECT_EQ(t.compiled().code(), std::string(1, '\xcc'));
    // Slot layout: a leading 0, then x,y pairs in x order, then NIETGEZET as end mark.
    EXPECT_EQ(t.compiled().slots,
              (std::vector<extended>{0, 1, 1, 2, NIETGEZET, 3, 9, 4, 16, 5, 1e12L, NIETGEZET}));
    struct {
        extended x, y;
    } const gevallen[] = {{0.5L, NIETGEZET}, {1, 1},     {1.5L, NIETGEZET}, {2, NIETGEZET}, {3, 9},
                          {3.5L, 12.5L},     {5, 1e12L}, {5.5L, NIETGEZET}};
    for (auto g : gevallen)
        EXPECT_EQ(waarde(t, g.x), g.y) << static_cast<double>(g.x);
    // Without connecting only the exact points stay defined.
    t.nietverbinden = true;
    EXPECT_EQ(waarde(t, 3.5L), NIETGEZET);
    EXPECT_EQ(waarde(t, 3), 9);

    // Neither compiling nor a constant makes it text.
    EXPECT_TRUE(t.CompileForAxes(AsNamen{}, false));
    EXPECT_FALSE(t.BerekenConstante().defined);
    EXPECT_EQ(waarde(t, 3), 9);
}

TEST_F(Functie, LegeTabelNergensGedefinieerd) {
    tfunctie t;
    t.ZetTabel({});
    // An empty table has only the leading 0 and the end mark, and is defined nowhere, not even at
    // NIETGEZET.
    EXPECT_EQ(t.compiled().slots, (std::vector<extended>{0, NIETGEZET}));
    EXPECT_FALSE(t.Evaluate(0).defined);
    EXPECT_FALSE(t.Evaluate(NIETGEZET).defined);
}

// ---- the record ----

TEST_F(Functie, OpslaanEnLadenGeeftDezelfdeVelden) {
    auto f = rijkeFunctie();
    auto g = geladen(opgeslagen(*f));
    ASSERT_TRUE(g);
    verwachtGelijk(*f, *g);
    // A loaded function starts with no references and not in use, as registration has not run.
    EXPECT_TRUE(g->references.empty());
    EXPECT_FALSE(g->ingebruik);
    EXPECT_EQ(g->boom->tekst, "hoofdlijst");

    tfunctie t;
    t.ZetTabel(std::vector<ttabelrec>{{2, 4, "2", "4"}, {1, NIETGEZET, "1", ""}});
    t.naam = "tab";
    t.nietverbinden = true;
    auto u = geladen(opgeslagen(t));
    ASSERT_TRUE(u);
    verwachtGelijk(t, *u);
    EXPECT_EQ(u->boom->tekst, "tabellijst");
    // Column 1 is the second point given, (1, undefined): the tree keeps the given order while the
    // slots are sorted.
    EXPECT_EQ(u->boom->kind(0)->kind(1)->ytekst, "");
}

TEST_F(Functie, GeladenFunctieIsGecompileerdMetXEnY) {
    Record r;
    r.formule = "y = 2x + a";
    auto f = geladen(r.bytes(FUNCTIE_VERSIE));
    ASSERT_TRUE(f);
    // Loaded code is compiled for x and y: 2·1 + 2 = 4.
    EXPECT_EQ(waarde(*f, 1), 2 + 2) << "a keeps its stored value 2";
    r.formule = "[onbekend](x)";
    auto g = geladen(r.bytes(FUNCTIE_VERSIE));
    ASSERT_TRUE(g) << "a formula that does not compile yet still loads";
    EXPECT_EQ(g->LinearText(), "[onbekend](x)");
    EXPECT_FALSE(g->Evaluate(1).defined);
}

TEST_F(Functie, TeLangeTekstenWordenAfgekapt) {
    tfunctie f("x");
    f.naam = std::string(300, 'n');
    f.domeinvantekst = std::string(300, '1');
    auto g = geladen(opgeslagen(f));
    ASSERT_TRUE(g);
    // Names are cut to MAX_NAAMLENGTE and domain texts to 255 characters, both when saving and
    // when loading.
    EXPECT_EQ(g->naam, std::string(MAX_NAAMLENGTE, 'n'));
    EXPECT_EQ(g->domeinvantekst, std::string(255, '1'));

    Record r;
    r.naam = std::string(30, 'q');
    auto h = geladen(r.bytes(FUNCTIE_VERSIE));
    ASSERT_TRUE(h);
    EXPECT_EQ(h->naam, std::string(MAX_NAAMLENGTE, 'q'));
}

// Which fields each older format version holds; the others get defaults.
struct VersieGeval {
    int versie;
    bool nietverbinden, begin, domeinteksten, tonen, puntenaan, gehele, kleur, lijndikte;
};

class OudeVersie : public ::testing::TestWithParam<VersieGeval> {};

TEST_P(OudeVersie, VeldenEnStandaardwaarden) {
    const VersieGeval& g = GetParam();
    const Record r;
    // A record with Record's defaults written in version g.versie; fields that version lacks must
    // come out as defaults.
    auto f = geladen(r.bytes(g.versie), g.versie);
    ASSERT_TRUE(f) << "version " << g.versie;
    EXPECT_EQ(f->kleur, g.kleur ? r.kleur : AUTOKLEUR);
    EXPECT_EQ(f->LinearText(), r.formule);
    ASSERT_EQ(f->parameters.size(), 1u);
    const tparam& p = f->parameters[0].param;
    EXPECT_EQ(p.waarde, 2);
    EXPECT_EQ(p.stap, 0.5L);
    EXPECT_EQ(p.van, -3);
    EXPECT_EQ(p.tot, 4);
    EXPECT_EQ(p.begin, g.begin ? 1.5L : p.waarde);
    EXPECT_EQ(f->schuifparameter, r.schuifparameter);
    EXPECT_EQ(f->aantalkopieen, r.aantalkopieen);
    EXPECT_EQ(f->domeinvan, r.domeinvan);
    EXPECT_EQ(f->domeintot, r.domeintot);
    EXPECT_EQ(f->domeinvantekst, "-1");
    // Before version 8 the text is derived from the number: 2.5 gives "2.5", and -1 gives "-1" in
    // every version.
    EXPECT_EQ(f->domeintottekst, g.domeinteksten ? "5/2" : "2.5");
    EXPECT_EQ(f->leeg, r.leeg);
    EXPECT_EQ(f->constante, r.constante);
    EXPECT_EQ(f->naam, r.naam);
    EXPECT_EQ(f->tekenmodus, r.tekenmodus);
    EXPECT_EQ(f->puntdichtheid, r.puntdichtheid);
    EXPECT_EQ(f->eenkleur, r.eenkleur);
    EXPECT_EQ(f->nietverbinden, g.nietverbinden);
    // Record writes tonen and puntenaan as false, so reading them gives false; without them both
    // default to true.
    EXPECT_EQ(f->tonen, !g.tonen);
    EXPECT_EQ(f->puntenaan, !g.puntenaan);
    EXPECT_EQ(f->gehelegetallen, g.gehele);
    EXPECT_EQ(f->lijndikte, g.lijndikte ? 3 : -1);
    // a x + 1 with the stored a = 2 at 1 gives 3 in every version.
    EXPECT_EQ(waarde(*f, 1), 2 * 1 + 1);
}

// The version cases include the field boundaries 5, 6, 8, 9, 10, 24, 26 and 27, the neighbours 4,
// 7, 23 and 25, and 30.
INSTANTIATE_TEST_SUITE_P(
    Functie, OudeVersie,
    ::testing::Values(
        // versie, nietverbinden, begin, domeinteksten, tonen, puntenaan, gehele, kleur, lijndikte
        VersieGeval{1, false, false, false, false, false, false, false, false},
        VersieGeval{4, false, false, false, false, false, false, false, false},
        // Version 5: begin equals waarde, tonen true, lijndikte -1.
        VersieGeval{5, true, false, false, false, false, false, false, false},
        VersieGeval{6, true, true, false, false, false, false, false, false},
        VersieGeval{7, true, true, false, false, false, false, false, false},
        VersieGeval{8, true, true, true, false, false, false, false, false},
        VersieGeval{9, true, true, true, true, false, false, false, false},
        VersieGeval{10, true, true, true, true, true, false, false, false},
        VersieGeval{23, true, true, true, true, true, false, false, false},
        VersieGeval{24, true, true, true, true, true, true, false, false},
        VersieGeval{25, true, true, true, true, true, true, false, false},
        VersieGeval{26, true, true, true, true, true, true, true, false},
        VersieGeval{27, true, true, true, true, true, true, true, true},
        VersieGeval{30, true, true, true, true, true, true, true, true}));

TEST_F(Functie, Domein1E37IsOpen) {
    for (int versie : {7, FUNCTIE_VERSIE}) {
        Record r;
        r.domeinvan = -1e37L;
        r.domeintot = 1e37L;
        r.domeinvantekst = r.domeintottekst = "";
        auto f = geladen(r.bytes(versie), versie);
        ASSERT_TRUE(f);
        // ±1E37 reads as the open domain, and its texts as empty, both in version 7 and now; at
        // 1000, 2·1000 + 1 = 2001.
        EXPECT_EQ(f->domeinvan, -NIETGEZET) << versie;
        EXPECT_EQ(f->domeintot, NIETGEZET) << versie;
        EXPECT_EQ(f->domeinvantekst, "") << versie;
        EXPECT_EQ(f->domeintottekst, "") << versie;
        EXPECT_EQ(waarde(*f, 1000), 2001);
    }
    Record r;
    r.domeinvan = -1e36L;
    r.domeintot = -1e37L; // only the lower end reads -1E37 as open
    auto f = geladen(r.bytes(FUNCTIE_VERSIE));
    ASSERT_TRUE(f);
    // -1E36 is an ordinary bound, and -1E37 as upper bound is kept as it was read.
    EXPECT_EQ(f->domeinvan, -1e36L);
    EXPECT_EQ(f->domeintot, -1e37L);
}

// Tables before version 4 ended with 1E37; the points are taken from the
// columns, so the end mark is the current one whatever the record says.
TEST_F(Functie, OudeTabelKrijgtHetEindteken) {
    Record r;
    r.tabel = {{1, 2}, {3, 4}};
    r.slots = {1, 2, 3, 4, 1e37L};
    r.code = std::string(1, '\xcc');
    r.parameters.clear();
    r.domeinvan = -NIETGEZET;
    r.domeintot = NIETGEZET;
    r.gehelegetallen = false;
    // A version 3 table: its stored slots, end mark 1E37 included, are replaced by slots built
    // from the columns.
    auto f = geladen(r.bytes(3), 3);
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->IsTabel());
    EXPECT_EQ(f->compiled().slots, (std::vector<extended>{0, 1, 2, 3, 4, NIETGEZET}));
    EXPECT_EQ(waarde(*f, 3), 4);
    EXPECT_EQ(waarde(*f, 5), NIETGEZET);
    // nietverbinden is absent before version 5: the points are connected.
    EXPECT_EQ(waarde(*f, 2), 3);
    // The columns hold no texts before version 15, yet xtekst is "1", so the text is made from the
    // number.
    EXPECT_EQ(f->boom->kind(0)->kind(0)->xtekst, "1");
}

// A record's code and slots are never run: a forged call through a slot that
// names a live entry, and code unlike the formula, are both passed over.
bool spionGeroepen = false;

TEST_F(Functie, OpgeslagenCodeWordtNooitUitgevoerd) {
    // A user function whose callback records that it ran, registered in the name table so that its
    // handle is live.
    TFunDesc d;
    d.name = "spion";
    d.code = CODE_GEBRUIKERSFUNCTIE;
    d.arity = 1;
    d.callback = [](const void*, extended, extended& r) {
        spionGeroepen = true;
        r = 42;
        return true;
    };
    static int data;
    d.callbackData = &data;
    const TFunDesc* spion = naamtabel().Invoegen(d);

    Record r;
    r.formule = "x + 1";
    r.parameters.clear();
    r.slots = {slotFromHandle(spion->handle), 42};
    r.code = std::string("\x21\x02\x81", 3); // call slot 1, push slot 2, add
    // Load compiles the formula text itself, so x + 1 at 1 gives 2, the callback never runs and no
    // reference is kept.
    auto f = geladen(r.bytes(FUNCTIE_VERSIE));
    ASSERT_TRUE(f);
    EXPECT_EQ(waarde(*f, 1), 2);
    EXPECT_FALSE(spionGeroepen);
    EXPECT_TRUE(f->references.empty());

    Record t;
    t.tabel = {{0, 5}};
    t.parameters.clear();
    t.domeinvan = -NIETGEZET;
    t.domeintot = NIETGEZET;
    t.slots = {slotFromHandle(spion->handle)};
    t.code = std::string("\x21\x64", 2);
    // For a table the stored code is replaced by the one-byte table code, and the point (0,5) is
    // still read.
    auto g = geladen(t.bytes(FUNCTIE_VERSIE));
    ASSERT_TRUE(g);
    EXPECT_EQ(waarde(*g, 0), 5);
    EXPECT_EQ(g->compiled().code(), std::string(1, '\xcc'));
    EXPECT_FALSE(spionGeroepen);
}

TEST_F(Functie, AfgebrokenRecordsWordenGeweigerd) {
    Record oud;
    Record tabel;
    tabel.tabel = {{1, 2}, {3, 4}};
    const std::pair<std::string, int> records[] = {{opgeslagen(*rijkeFunctie()), FUNCTIE_VERSIE},
                                                   {tabel.bytes(FUNCTIE_VERSIE), FUNCTIE_VERSIE},
                                                   {oud.bytes(5), 5},
                                                   {oud.bytes(1), 1}};
    for (const auto& [bytes, versie] : records) {
        ASSERT_TRUE(geladen(bytes, versie));
        // Every proper prefix, from 0 bytes up to one short of the whole, must be refused and
        // leave the reader failed.
        for (std::size_t n = 0; n < bytes.size(); ++n) {
            BinaryReader r(std::string_view(bytes).substr(0, n));
            EXPECT_EQ(tfunctie::Load(r, versie), nullptr)
                << "cut at " << n << " of version " << versie;
            EXPECT_FALSE(r.ok());
        }
    }
}

struct WeigerGeval {
    const char* wat;
    std::function<void(Record&)> wijzig;
    int versie = FUNCTIE_VERSIE;
};

class Geweigerd : public ::testing::TestWithParam<WeigerGeval> {};

TEST_P(Geweigerd, Record) {
    Record r;
    // Each case changes one thing in an otherwise loadable record.
    GetParam().wijzig(r);
    const std::string bytes = r.bytes(GetParam().versie);
    BinaryReader lezer(bytes);
    EXPECT_EQ(tfunctie::Load(lezer, GetParam().versie), nullptr) << GetParam().wat;
    EXPECT_FALSE(lezer.ok());
}

// A node header as the tree reader sees it: kind, child count, and a text for a text box.
std::string knoopbytes(std::uint8_t soort, std::int32_t kinderen) {
    BinaryWriter w;
    w.byte(soort);
    w.int32(kinderen);
    if (soort == TEKSTVAK) w.shortString("x");
    return w.take();
}

// Counts, caps and negative sizes, non-finite numbers, tekenmodus 4 and puntdichtheid 3 (while
// Record's 1 and 2 load), a root that is no list, node kind 13, a huge child count, and versions 0
// and FUNCTIE_VERSIE + 1 are all refused.
INSTANTIATE_TEST_SUITE_P(
    Functie, Geweigerd,
    ::testing::Values(
        WeigerGeval{"slots beyond the cap",
                    [](Record& r) { r.slots.assign(MAX_OPGESLAGEN_SLOTS + 1, 0); }},
        WeigerGeval{"slots beyond the bytes", [](Record& r) { r.slotaantal = 1000000; }},
        WeigerGeval{"negative slot count", [](Record& r) { r.slotaantal = -1; }},
        WeigerGeval{"code beyond the bytes", [](Record& r) { r.codelengte = 0x7FFFFFFF; }},
        WeigerGeval{"code beyond the cap",
                    [](Record& r) { r.code = std::string(MAX_OPGESLAGEN_CODE + 1, '\x01'); }},
        WeigerGeval{"negative code length", [](Record& r) { r.codelengte = -5; }},
        WeigerGeval{"32 parameters",
                    [](Record& r) { r.parameters.assign(MAX_PARAMETERS + 1, r.parameters[0]); }},
        WeigerGeval{"parameters beyond the bytes", [](Record& r) { r.parameteraantal = 1000000; }},
        WeigerGeval{"negative parameter count", [](Record& r) { r.parameteraantal = -1; }},
        WeigerGeval{"NaN parameter", [](Record& r) { r.parameters[0].param.stap = NAN_EXT; }},
        WeigerGeval{"infinite slider end", [](Record& r) { r.parameters[0].param.tot = INF_EXT; }},
        WeigerGeval{"infinite domain", [](Record& r) { r.domeintot = INF_EXT; }},
        WeigerGeval{"NaN domain", [](Record& r) { r.domeinvan = NAN_EXT; }},
        WeigerGeval{"NaN constant", [](Record& r) { r.constante = NAN_EXT; }},
        WeigerGeval{"plot mode 4", [](Record& r) { r.tekenmodus = 4; }},
        WeigerGeval{"density 3", [](Record& r) { r.puntdichtheid = 3; }},
        WeigerGeval{"root is no list", [](Record& r) { r.boombytes = knoopbytes(TEKSTVAK, 0); }},
        WeigerGeval{"unknown node kind", [](Record& r) { r.boombytes = knoopbytes(13, 0); }},
        WeigerGeval{"children beyond the bytes",
                    [](Record& r) { r.boombytes = knoopbytes(LIJST, 0x7FFFFFFF); }},
        WeigerGeval{"version 0", [](Record&) {}, 0},
        WeigerGeval{"a later version", [](Record&) {}, FUNCTIE_VERSIE + 1}),
    [](const ::testing::TestParamInfo<WeigerGeval>& info) {
        // The test name is made from wat, with every character that is not a letter or digit
        // replaced by '_', e.g. "slots_beyond_the_cap".
        std::string naam;
        for (const char* c = info.param.wat; *c; ++c)
            naam += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        return naam;
    });

// Counts that drive loops and pen widths are kept within what a user can
// choose, rather than refusing an otherwise good document.
TEST_F(Functie, AantallenWordenBegrensd) {
    struct {
        std::int32_t kopieen, verwachtKopieen, dikte, verwachtDikte;
    } const gevallen[] = {
        {100000, MAX_KOPIEEN, 1000, MAX_LIJNDIKTE}, {-5, 0, -7, -1}, {7, 7, 0, 0}};
    // aantalkopieen is clamped to 0..MAX_KOPIEEN; lijndikte above MAX_LIJNDIKTE becomes
    // MAX_LIJNDIKTE, a negative value becomes -1, and 0 stays 0.
    for (auto g : gevallen) {
        Record r;
        r.aantalkopieen = g.kopieen;
        r.lijndikte = g.dikte;
        auto f = geladen(r.bytes(FUNCTIE_VERSIE));
        ASSERT_TRUE(f);
        EXPECT_EQ(f->aantalkopieen, g.verwachtKopieen);
        EXPECT_EQ(f->lijndikte, g.verwachtDikte);
    }
}

} // namespace
