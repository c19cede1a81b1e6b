// The analysis document as a module finds it: made anew or kept, its axes,
// the function under study taken from the graph document, tables refused
// where a module cannot use them, and derived functions going with f.
#include "modules/frame/analysedocument.h"

#include <gtest/gtest.h>

#include "engine/nametable.h"
#include "support/testitems.h"

using namespace lumetra;

namespace {

std::unique_ptr<tfunctie> formule(const char* tekst, const char* naam, bool schuif = true) {
    auto f = std::make_unique<tfunctie>(tekst);
    f->Check(CheckOptions{{.xName = "x", .yName = "y", .allowEquation = true}});
    f->naam = naam;
    f->schuifparameter = schuif;
    return f;
}

// The graph window's document: a family a x (not suitable anywhere), b x
// with a slider, a table and x^2.
class Analyse : public ::testing::Test {
  protected:
    void SetUp() override {
        AsInstellingen a;
        a.xaxis = "t";
        a.yaxis = "N";
        grafiek = std::make_unique<tfunctielijst>(a);
        grafiek->voegtoe(formule("a x", "A", false));
        grafiek->voegtoe(formule("b x", "B"));
        grafiek->voegtoe(test::maaktabel("T", {{0, 1}, {1, 2}}));
        grafiek->voegtoe(formule("x^2", "C"));
        grafiek->registreer();
        aanvraag.grafiek = grafiek.get();
        aanvraag.standaardassen.xaxis = "x";
        aanvraag.standaardassen.yaxis = "y";
    }
    void TearDown() override { naamtabel().verwijderGebruikersfuncties(); }

    std::unique_ptr<tfunctielijst> grafiek, doc;
    Analyseaanvraag aanvraag;
};

TEST_F(Analyse, EenNieuwDocumentKrijgtDeGeschikteFunctieVanDeModule) {
    struct Geval {
        Analysemodule module;
        int gekozen;
        const char* naam; // nullptr: no function under study
    };
    const Geval gevallen[] = {
        {Analysemodule::Hellingen, 3, "C"},
        {Analysemodule::Hellingen, 0, "T"},    // a family is never f: the first suitable
        {Analysemodule::Hellingen, 2, "T"},    // slopes take a table
        {Analysemodule::Oppervlakten, 2, "C"}, // areas don't
        {Analysemodule::Toenamen, 1, "B"},     // increases take sliders
        {Analysemodule::Webgrafiek, -1, "B"},
        {Analysemodule::Taylor, 1, "C"},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        doc.reset();
        aanvraag.module = g.module;
        aanvraag.gekozen = g.gekozen;
        EXPECT_TRUE(bereidanalysevoor(doc, aanvraag));
        ASSERT_NE(doc, nullptr);
        ASSERT_EQ(doc->aantal(), 1);
        EXPECT_EQ(analysef(*doc)->naam, g.naam);
        EXPECT_EQ(doc->actieveindex, 0);
        // The graph document is left as it was.
        EXPECT_EQ(grafiek->aantal(), 4);
    }
    // A graph document without anything suitable leaves f to be asked.
    auto leeg = std::make_unique<tfunctielijst>();
    leeg->voegtoe(formule("a x", "A", false));
    aanvraag.grafiek = leeg.get();
    doc.reset();
    EXPECT_TRUE(bereidanalysevoor(doc, aanvraag));
    EXPECT_EQ(analysef(*doc), nullptr);
}

TEST_F(Analyse, DeAssenKomenUitHetGrafiekdocumentAlsZeNamenHebben) {
    EXPECT_TRUE(bereidanalysevoor(doc, aanvraag));
    EXPECT_EQ(doc->assen.xnaam, "t");
    EXPECT_EQ(doc->assen.ynaam, "N");
    auto naamloos = std::make_unique<tfunctielijst>();
    aanvraag.grafiek = naamloos.get();
    aanvraag.nieuw = true;
    EXPECT_TRUE(bereidanalysevoor(doc, aanvraag));
    EXPECT_EQ(doc->assen.xnaam, "x");
    EXPECT_EQ(doc->assen.ynaam, "y");
    // Without any graph document the profile's names are taken too.
    aanvraag.grafiek = nullptr;
    EXPECT_TRUE(bereidanalysevoor(doc, aanvraag));
    EXPECT_EQ(doc->assen.ynaam, "y");
}

TEST_F(Analyse, EenBestaandDocumentBlijftTenzijAnders) {
    struct Geval {
        const char* f;
        bool schuif;
        Analysemodule module;
        bool nieuw; // asked by the caller
        bool wordtnieuw;
    };
    const Geval gevallen[] = {
        {"sin(x)", true, Analysemodule::Oppervlakten, false, false},
        {"sin(x)", true, Analysemodule::Oppervlakten, true, true},
        {"p x", true, Analysemodule::Hellingen, false, true},   // sliders: anew
        {"p x", true, Analysemodule::Toenamen, false, false},   // except increases
        {"p x", false, Analysemodule::Hellingen, false, false}, // a family is no slider
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.f);
        doc = std::make_unique<tfunctielijst>();
        zetanalysef(*doc, formule(g.f, "f", g.schuif));
        const tfunctielijst* voor = doc.get();
        aanvraag.module = g.module;
        aanvraag.nieuw = g.nieuw;
        EXPECT_EQ(bereidanalysevoor(doc, aanvraag), g.wordtnieuw);
        EXPECT_EQ(doc.get() == voor, !g.wordtnieuw);
    }
}

TEST_F(Analyse, EenTabelAlsFVerdwijntBijModulesDieGeenTabelNemen) {
    for (Analysemodule m :
         {Analysemodule::Oppervlakten, Analysemodule::Webgrafiek, Analysemodule::Taylor,
          Analysemodule::Hellingen, Analysemodule::Toenamen}) {
        doc = std::make_unique<tfunctielijst>();
        zetanalysef(*doc, test::maaktabel("T", {{0, 1}, {2, 3}}));
        aanvraag.module = m;
        EXPECT_FALSE(bereidanalysevoor(doc, aanvraag));
        EXPECT_EQ(analysef(*doc) != nullptr, tabeltoegestaan(m)) << int(m);
    }
}

TEST_F(Analyse, AfgeleideFunctiesGaanAlsFVerandert) {
    doc = std::make_unique<tfunctielijst>(aanvraag.standaardassen);
    zetanalysef(*doc, formule("x^3", "f"));
    // A primitive and a derivative that call f by name.
    doc->voegtoe(formule("[f](x) / 4", "F"));
    doc->voegtoe(formule("3 [f](x) / x", "g"));
    doc->registreer();
    ASSERT_EQ(doc->aantal(), 3);
    ASSERT_TRUE(doc->functie(0)->ingebruik);
    zetanalysef(*doc, formule("2 x", "f"));
    ASSERT_EQ(doc->aantal(), 1);
    EXPECT_EQ(analysef(*doc)->LinearText(), "2 x");
    const Evaluation e = analysef(*doc)->Evaluate(3);
    EXPECT_TRUE(e.defined);
    EXPECT_EQ(e.value, 6);
}

} // namespace
