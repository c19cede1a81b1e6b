// The graph document without its file: names, drawn-graph numbering,
// automatic ranges, shared slider parameters, registration and deletion.
#include "plot/functielijst.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "../support/testitems.h"
#include "engine/nametable.h"

using namespace lumetra;

namespace {

// A document whose axes use the usual variable names.
void metAsnamen(tfunctielijst& d) {
    // Set on the fixture's document in SetUp and on each fresh document in the vertical range
    // test, before any formula is added or registered.
    d.assen.xnaam = "x";
    d.assen.ynaam = "y";
}

// A function as the formula dialog hands it over: named and checked.
tfunctie* voegtoe(tfunctielijst& d, const std::string& formule, const std::string& naam = {},
                  bool schuif = true, int kopieen = 1) {
    // The function is named, given its slider flag and copy count, and checked with x as the
    // variable before the document takes ownership of it.
    auto f = std::make_unique<tfunctie>(formule);
    f->naam = naam;
    f->schuifparameter = schuif;
    f->aantalkopieen = kopieen;
    CheckOptions o;
    o.xName = "x";
    f->Check(o);
    // The raw pointer is taken before the move, because after std::move(f) the unique_ptr f is
    // empty; the tests keep using this pointer while the document owns the object.
    tfunctie* p = f.get();
    d.voegtoe(std::move(f));
    return p;
}

// Builds an unnamed table function from (x, y) pairs and leaves the two trailing fields of each
// row value-initialised; unlike voegtoe it calls no Check.
tfunctie* voegtabeltoe(tfunctielijst& d, const std::vector<std::pair<extended, extended>>& punten) {
    std::vector<ttabelrec> rijen;
    for (auto [x, y] : punten)
        rijen.push_back({x, y, {}, {}});
    auto f = std::make_unique<tfunctie>();
    f->ZetTabel(rijen);
    tfunctie* p = f.get();
    d.voegtoe(std::move(f));
    return p;
}

// A curve whose formulas are checked with t, so that it knows its parameters.
tkromme* voegkrommetoe(tfunctielijst& d, const std::string& x, const std::string& y) {
    // As in voegtoe, the pointer is read before ownership passes to the document.
    auto k = test::maakkromme(x.c_str(), y.c_str());
    tkromme* p = k.get();
    d.voegtoe(std::move(k));
    return p;
}

// Range texts as typed; an empty text leaves the value to autobereik.
void bereik(tfunctielijst& d, const char* xmin, const char* xmax, const char* ymin,
            const char* ymax) {
    // The text is stored as typed, and a value is parsed only from non-empty text, so an empty
    // field keeps whatever number the axis already held. std::stold throws on text that is not a
    // number.
    auto zet = [](std::string& tekst, extended& waarde, const char* t) {
        tekst = t;
        if (*t) waarde = std::stold(t);
    };
    zet(d.assen.xmintekst, d.assen.xmin, xmin);
    zet(d.assen.xmaxtekst, d.assen.xmax, xmax);
    zet(d.assen.ymintekst, d.assen.ymin, ymin);
    zet(d.assen.ymaxtekst, d.assen.ymax, ymax);
}

// A slider parameter with its current value, its range van..tot and its begin value; used to give
// two items conflicting settings before they are shared.
tparam schuif(extended waarde, extended van, extended tot, extended begin) {
    tparam p;
    p.waarde = waarde;
    p.van = van;
    p.tot = tot;
    p.begin = begin;
    return p;
}

// Every test leaves the name table without user functions.
class Document : public ::testing::Test {
  protected:
    void SetUp() override { metAsnamen(doc); }
    // naamtabel() is reached without going through the document, so the user functions registered
    // by a test are cleared here, after the document itself.
    void TearDown() override { naamtabel().verwijderGebruikersfuncties(); }
    tfunctielijst doc;
};

// ---- names ----

TEST_F(Document, VolgendeNaamIsDeLetterNaDeHoogsteEersteLetter) {
    // cc is used as it stands, both as an expected result and as a name already taken.
    const std::string cc(2, '\xc7');
    // Only the first character of a name counts, and case is ignored: "f" and "g2" give H. Names
    // starting with a digit and empty names are passed over. After "Z" comes cc, and once cc is
    // taken the two-letter names start: "z" with cc gives AB, and a taken "AC" gives AD.
    struct Geval {
        std::vector<std::string> namen;
        std::string verwacht;
    } gevallen[] = {
        {{}, "A"},          {{"A", "B", "F"}, "G"}, {{"F", "A", "B"}, "G"},
        {{"f", "g2"}, "H"}, {{"1a", "2b"}, "A"},    {{"", "C"}, "D"},
        {{"Z"}, cc},        {{"z", cc}, "AB"},      {{"Z", cc, "ab", "AC"}, "AD"},
    };
    for (const Geval& g : gevallen) {
        tfunctielijst d;
        for (const std::string& naam : g.namen) {
            // Each row uses a fresh document with bare, unchecked functions, so names never carry
            // over between rows.
            auto f = std::make_unique<tfunctie>("x");
            f->naam = naam;
            d.voegtoe(std::move(f));
        }
        EXPECT_EQ(d.volgendenaam(), g.verwacht) << ::testing::PrintToString(g.namen);
    }
}

// The curve's x function is named Q, yet the next name is still A and Q does not count as
// existing, so a name inside a curve is not looked at.
TEST_F(Document, CurvesDoNotTakeNames) {
    auto x = std::make_unique<tfunctie>("cos(t)");
    x->naam = "Q";
    doc.voegtoe(std::make_unique<tkromme>(std::move(x), std::make_unique<tfunctie>("sin(t)")));
    EXPECT_EQ(doc.volgendenaam(), "A");
    EXPECT_FALSE(doc.naambestaat("Q"));
}

TEST_F(Document, HernoemWeigertEenBestaandeNaamInElkeLetterkast) {
    voegtoe(doc, "x", "f");
    voegtoe(doc, "x^2", "g");
    // hernoem returns an empty string on success and the message otherwise. The name comparison
    // ignores case, and a refused rename leaves the old name in place.
    EXPECT_EQ(doc.hernoem(1, "F"), "Naam F bestaat al. Kies andere naam");
    EXPECT_EQ(doc.functie(1)->naam, "g");
    // Its own name in another case is no clash.
    EXPECT_EQ(doc.hernoem(1, "G"), "");
    EXPECT_EQ(doc.functie(1)->naam, "G");
    // A longer name is kept but cut to its first twenty characters.
    EXPECT_EQ(doc.hernoem(1, "een_heel_lange_naam_van_meer_dan_twintig"), "");
    EXPECT_EQ(doc.functie(1)->naam, "een_heel_lange_naam_");
}

// B calls K before any item bears that name, so B is undefined after registreer. Renaming A to K
// makes the call reach x^2 without a second registreer: at x = 2, 4 + 1 = 5, and A is then marked
// ingebruik.
TEST_F(Document, NaHernoemenRoepenFormulesDeNieuweNaamAan) {
    voegtoe(doc, "x^2", "A");
    tfunctie* b = voegtoe(doc, "[K](x)+1", "B");
    doc.registreer();
    EXPECT_FALSE(b->Evaluate(2).defined);
    ASSERT_EQ(doc.hernoem(0, "K"), "");
    ASSERT_TRUE(b->Evaluate(2).defined);
    EXPECT_EQ(b->Evaluate(2).value, 5);
    EXPECT_TRUE(doc.functie(0)->ingebruik);
}

// ---- drawn graphs ----

TEST_F(Document, GrafiekenTellenFamilieledenEnSlaanVerborgenOver) {
    voegtoe(doc, "x");                  // 0: one graph
    voegtoe(doc, "b x", "", false, 3);  // 1: a family of three
    voegtoe(doc, "x^2")->tonen = false; // 2: hidden
    voegkrommetoe(doc, "t", "a t");     // 3: a curve
    voegtoe(doc, "c x", "", true, 5);   // 4: sliders: one graph

    // Five graphs: one for item 0, three for the family in item 1, and one for the slider function
    // in item 4 despite its five copies. The hidden item and the curve are not counted, and the
    // curve is counted separately.
    EXPECT_EQ(doc.aantalgrafieken(), 5);
    EXPECT_EQ(doc.aantalkrommegrafieken(), 1);
    struct Geval {
        int k, index, lid;
    } gevallen[] = {{0, 0, 0}, {1, 1, 0}, {3, 1, 2}, {4, 4, 0}};
    for (const Geval& g : gevallen) {
        auto gr = doc.grafiekvan(g.k);
        ASSERT_TRUE(gr) << g.k;
        EXPECT_EQ(gr->index, g.index) << g.k;
        EXPECT_EQ(gr->lid, g.lid) << g.k;
    }
    EXPECT_FALSE(doc.grafiekvan(5));
    EXPECT_FALSE(doc.grafiekvan(-1));
}

// ---- automatic ranges ----

TEST_F(Document, AutobereikHorizontaal) {
    struct Geval {
        const char *xmin, *xmax;
        extended van, tot;
    } gevallen[] = {{"", "", 0, 5}, {"", "10", 5, 10}, {"-2", "", -2, 3}, {"-1", "1", -1, 1}};
    for (const Geval& g : gevallen) {
        // All rows share the fixture's document, so an earlier row's filled-in value remains in
        // assen until the next row overwrites it.
        bereik(doc, g.xmin, g.xmax, "-1", "1");
        doc.autobereik();
        EXPECT_EQ(doc.assen.xmin, g.van) << g.xmin << ".." << g.xmax;
        EXPECT_EQ(doc.assen.xmax, g.tot) << g.xmin << ".." << g.xmax;
        // The texts stay empty, so the next content computes them again.
        EXPECT_EQ(doc.assen.xmintekst, g.xmin);
    }
}

TEST_F(Document, AutobereikVerticaalUitDeWaarden) {
    using Inhoud = std::function<void(tfunctielijst&)>;
    // Worked for y = x on -5..5: values -5..5 give ymin = -5 - 1 = -6, a new span of 11 and ymax =
    // 5 + 1.1 = 6.1. A constant widens by 1 each way. Table points with x outside -5..5 are
    // ignored, while 1 and 3 give 0.8 and 3.22. The family values -15..15 give -18 and 18.3. With
    // one end typed, the other is computed as if both were missing, or placed 1 beyond the typed
    // end when every value lies past it.
    struct Geval {
        const char* naam;
        Inhoud inhoud;
        const char *ymin, *ymax;
        extended onder, boven;
    } gevallen[] = {
        // 10% below the lowest, then 10% of the new span above the highest.
        {"y = x", [](tfunctielijst& d) { voegtoe(d, "x"); }, "", "", -6, 6.1L},
        {"constant", [](tfunctielijst& d) { voegtoe(d, "3"); }, "", "", 2, 4},
        {"nothing", [](tfunctielijst&) {}, "", "", -5, 5},
        {"table outside the range",
         [](tfunctielijst& d) {
             voegtabeltoe(d, {{-9, 1}, {7, 2}});
         },
         "", "", -5, 5},
        {"table points inside count",
         [](tfunctielijst& d) {
             voegtabeltoe(d, {{-9, 100}, {0, 1}, {1, 3}, {7, 200}});
         },
         "", "", 0.8L, 3.22L},
        {"family members b = 1, 2, 3", [](tfunctielijst& d) { voegtoe(d, "b x", "", false, 3); },
         "", "", -18, 18.3L},
        {"only ymax missing", [](tfunctielijst& d) { voegtoe(d, "x"); }, "-1", "", -1, 6.1L},
        {"only ymax missing, all below ymin", [](tfunctielijst& d) { voegtoe(d, "x"); }, "20", "",
         20, 21},
        {"only ymin missing", [](tfunctielijst& d) { voegtoe(d, "x"); }, "", "3", -6, 3},
        {"only ymin missing, all above ymax", [](tfunctielijst& d) { voegtoe(d, "x"); }, "", "-30",
         -31, -30},
    };
    for (const Geval& g : gevallen) {
        tfunctielijst d;
        metAsnamen(d);
        // Each row gets its own document with x on -5..5, so filled-in values cannot leak from one
        // row into the next; registreer runs before autobereik, as in the other range tests.
        bereik(d, "-5", "5", g.ymin, g.ymax);
        g.inhoud(d);
        d.registreer();
        d.autobereik();
        EXPECT_NEAR(static_cast<double>(d.assen.ymin), static_cast<double>(g.onder), 1e-12)
            << g.naam;
        EXPECT_NEAR(static_cast<double>(d.assen.ymax), static_cast<double>(g.boven), 1e-12)
            << g.naam;
    }
}

TEST_F(Document, AutobereikNeemtKrommenMetHunTBereik) {
    // cos(t), 2t on t in -1..1 gives y values -2..2, so -2.4 and 2.44. The second curve's y = 1000
    // would stretch the range if it were counted.
    tkromme* k = voegkrommetoe(doc, "cos(t)", "2 t");
    k->tmin = -1;
    k->tmax = 1;
    // An open range of t is passed over.
    voegkrommetoe(doc, "t", "1000");
    bereik(doc, "-5", "5", "", "");
    doc.registreer();
    doc.autobereik();
    EXPECT_NEAR(static_cast<double>(doc.assen.ymin), -2.4, 1e-12);
    EXPECT_NEAR(static_cast<double>(doc.assen.ymax), 2.44, 1e-12);
}

TEST_F(Document, AutobereikToenameNeemtDeToenamenMee) {
    voegtoe(doc, "5cos(\x1e x)");
    bereik(doc, "0", "4", "", "");
    doc.registreer();
    // The argument is the step in k. The final range of -10..10 covers the increases, which reach
    // further than the value range.
    doc.autobereiktoename(1);
    // Values -5..5 give -6..6.1; the increases f(k+1) - f(k) are -10 and 10.
    EXPECT_NEAR(static_cast<double>(doc.assen.ymin), -10, 1e-9);
    EXPECT_NEAR(static_cast<double>(doc.assen.ymax), 10, 1e-9);

    // A step that cannot move k ends the walk instead of hanging it.
    bereik(doc, "1e30", "2e30", "", "");
    // Near 1e30 a step of 1e-30 is far below the spacing of long doubles, so k + step equals k;
    // the test only asks that the call returns with a finite ymin.
    doc.autobereiktoename(1e-30L);
    EXPECT_TRUE(std::isfinite(doc.assen.ymin));
}

// ---- shared slider parameters ----

TEST_F(Document, SchuivenVanEenGedeeldeParameterVerschuiftAlleGrafieken) {
    // Both slider functions share a, which zetschuifwaarde sets by the name "A": 3·1 = 3 and 3·2²
    // = 12. The family has schuifparameter false, so its a keeps 1, and a + 0 = 1.
    tfunctie* f = voegtoe(doc, "a x");
    tfunctie* g = voegtoe(doc, "a x^2");
    tfunctie* familie = voegtoe(doc, "a + x", "", false, 2);
    doc.registreer();
    doc.zetschuifwaarde("A", 3);
    EXPECT_EQ(f->Evaluate(1).value, 3);
    EXPECT_EQ(g->Evaluate(2).value, 12);
    // A family parameter is no slider.
    EXPECT_EQ(familie->parameters[0].param.waarde, 1);
    EXPECT_EQ(familie->Evaluate(0).value, 1);
}

TEST_F(Document, DelenNaLadenGaatNaarLatereItems) {
    tfunctie* a = voegtoe(doc, "a x");
    tfunctie* b = voegtoe(doc, "a x + c");
    tkromme* kromme = voegkrommetoe(doc, "a t", "t");
    a->parameters[0].param = schuif(2, -2, 8, 4);
    b->parameters[0].param = schuif(1, -7, 7, 0);
    // The first item's slider settings (-2..8, begin 4, value 2) are copied to later items with
    // the same parameter, including the curve, while the first item keeps its own.
    doc.deelschuifparameters();
    EXPECT_EQ(b->parameters[0].param.van, -2);
    EXPECT_EQ(b->parameters[0].param.tot, 8);
    EXPECT_EQ(b->parameters[0].param.begin, 4);
    EXPECT_EQ(b->parameters[0].param.waarde, 2);
    EXPECT_EQ(kromme->parameters[0].param.tot, 8);
    EXPECT_EQ(a->parameters[0].param.van, -2);

    // After an edit the changed item gives its settings to all others.
    b->parameters[0].param = schuif(5, -1, 1, 0.5L);
    // deelschuif(1) spreads item 1's settings to all others, earlier items included. After
    // registreer, the curve's x = a t at t = 2 is 5·2 = 10.
    doc.deelschuif(1);
    EXPECT_EQ(a->parameters[0].param.van, -1);
    EXPECT_EQ(kromme->parameters[0].param.waarde, 5);
    doc.registreer();
    EXPECT_EQ(kromme->Evaluate(2).x, 10);

    // The lookup is by parameter name and gives a null result for a name no item uses.
    EXPECT_EQ(doc.zoekparameter("a")->waarde, 5);
    EXPECT_FALSE(doc.zoekparameter("q"));
}

// ---- registration and deletion ----

TEST_F(Document, EenAangeroepenFunctieKanNietWordenVerwijderd) {
    voegtoe(doc, "x^2", "A");
    voegtoe(doc, "[A](x)+1", "B");
    voegkrommetoe(doc, "[A](t)", "t");
    voegtoe(doc, "x", "C");
    // A is called by B and by the curve, and C is active at index 3. After registreer B(3) = 9 + 1
    // = 10, and the curve's x at t = 3 is 9.
    doc.actieveindex = 3;
    doc.registreer();
    EXPECT_EQ(doc.functie(1)->Evaluate(3).value, 10);
    EXPECT_EQ(doc.kromme(2)->Evaluate(3).x, 9);

    // Deletion is refused while any item still calls the function; the message comes back and the
    // count is unchanged. B goes first, then the curve (at index 1 once B is gone), then A.
    EXPECT_EQ(doc.verwijder(0), IN_GEBRUIK_MELDING);
    EXPECT_EQ(doc.aantal(), 4);
    EXPECT_EQ(doc.verwijder(1), "");
    // Still called by the curve.
    EXPECT_EQ(doc.verwijder(0), IN_GEBRUIK_MELDING);
    EXPECT_EQ(doc.verwijder(1), "");
    EXPECT_EQ(doc.verwijder(0), "");
    ASSERT_EQ(doc.aantal(), 1);
    EXPECT_EQ(doc.functie(0)->naam, "C");
    // C passes from index 3 to index 0 over the three deletions.
    EXPECT_EQ(doc.actieveindex, 0) << "the active item moves along with its place";
}

TEST_F(Document, EenKopieIsDiepEnGelijk) {
    voegtoe(doc, "a x", "f")->parameters[0].param.waarde = 2;
    voegkrommetoe(doc, "t", "t^2");
    ttextbox t;
    t.regels = {"hallo"};
    doc.textboxen.push_back(t);
    doc.tabelstap = 0.5L;
    doc.registreer();

    // The copy holds new function objects (different pointers) with the same formulas, parameter
    // value (2·3 = 6 at x = 3), curve formulas, text boxes and tabelstap, and renaming in the copy
    // leaves the original's name.
    tfunctielijst kopie(doc);
    ASSERT_EQ(kopie.aantal(), 2);
    EXPECT_NE(kopie.functie(0), doc.functie(0));
    EXPECT_EQ(kopie.functie(0)->LinearText(), "a x");
    EXPECT_EQ(kopie.functie(0)->Evaluate(3).value, 6);
    EXPECT_EQ(kopie.kromme(1)->yfunctie->LinearText(), "t^2");
    EXPECT_EQ(kopie.textboxen[0].regels[0], "hallo");
    EXPECT_EQ(kopie.tabelstap, 0.5L);
    kopie.functie(0)->naam = "g";
    EXPECT_EQ(doc.functie(0)->naam, "f");
}

} // namespace
