// Opening an analysis module, driven offscreen with a stand-in module
// window (the only kind of module window these tests open, so the scripts
// find it as its base class): the function under study from the graph document, asked over the
// window when there is none, and a cancelled question leaving no document.
#include "app/analyseopener.h"

#include <gtest/gtest.h>

#include "editor/tformule.h"
#include "engine/nametable.h"
#include "graphwin/tdefform3.h"
#include "modules/frame/tshoweditform.h"
#include "shell/programma.h"
#include "support/modaalscript.h"

using namespace lumetra;

namespace {

class Proefvenster : public TshoweditForm {
  public:
    Proefvenster(tfunctielijst& doc, const tinstelobject& profiel, QWidget* ouder)
        : TshoweditForm(QStringLiteral("Proef"), 1, &profiel, ouder), doc_(doc) {}
    void prepareform() override { ++voorbereid; }
    tfunctielijst& doc_;
    int voorbereid = 0;
};

class Analyseopener : public ::testing::Test {
  protected:
    void SetUp() override {
        p.grafiek = p.nieuwgrafiek();
        p.grafiek->assen.xnaam = "x";
        p.grafiek->assen.ynaam = "y";
    }
    void TearDown() override { naamtabel().verwijderGebruikersfuncties(); }
    void voegtoe(const char* formule, const char* naam) {
        auto f = std::make_unique<tfunctie>(formule);
        f->Check(CheckOptions{{.xName = "x", .yName = "y", .allowEquation = true}});
        f->naam = naam;
        p.grafiek->voegtoe(std::move(f));
        p.grafiek->registreer();
    }
    void open(bool nieuw = false) {
        openanalyse(
            p, Analysemodule::Oppervlakten, nieuw,
            [this](tfunctielijst& d, const tinstelobject& pr, QWidget* o) {
                auto v = std::make_unique<Proefvenster>(d, pr, o);
                laatste = v.get();
                return v;
            },
            nullptr);
    }

    Programma p;
    Proefvenster* laatste = nullptr;
    int voorbereidbijsluiten = -1;
};

TEST_F(Analyseopener, DeFunctieKomtUitHetGrafiekdocument) {
    voegtoe("x^2", "A");
    test::Modaalscript script;
    script.dan<TshoweditForm>([this](TshoweditForm* v) {
        voorbereidbijsluiten = static_cast<Proefvenster*>(v)->voorbereid;
        v->close();
    });
    open();
    EXPECT_TRUE(script.klaar());
    ASSERT_NE(p.analyse, nullptr);
    ASSERT_NE(analysef(*p.analyse), nullptr);
    EXPECT_EQ(analysef(*p.analyse)->LinearText(), "x^2");
    EXPECT_EQ(voorbereidbijsluiten, 1); // prepared once, nothing asked
    // Afterwards the graph document's functions are called by name again.
    EXPECT_NE(naamtabel().FindFunctie("A"), nullptr);
}

TEST_F(Analyseopener, ZonderFunctieWordtZeGevraagdOverHetVenster) {
    test::Modaalscript script;
    script
        .dan<Tdefform3>([](Tdefform3* d) {
            d->formule()->typtekst("x^3");
            d->okclick();
        })
        .dan<TshoweditForm>([this](TshoweditForm* v) {
            voorbereidbijsluiten = static_cast<Proefvenster*>(v)->voorbereid;
            v->close();
        });
    open();
    EXPECT_TRUE(script.fouten.empty()) << script.fouten.front();
    EXPECT_TRUE(script.klaar());
    ASSERT_NE(p.analyse, nullptr);
    EXPECT_EQ(analysef(*p.analyse)->LinearText(), "y = x^3");
    EXPECT_EQ(voorbereidbijsluiten, 1);
}

TEST_F(Analyseopener, EenGeannuleerdeVraagLaatGeenNieuwDocumentAchter) {
    {
        test::Modaalscript script;
        script.dan<Tdefform3>([](Tdefform3* d) { d->reject(); });
        open();
        EXPECT_TRUE(script.klaar());
        EXPECT_EQ(p.analyse, nullptr);
    }
    // A document that was there before stays, and the graph window's
    // request for a fresh one replaces it.
    voegtoe("x - 1", "A");
    {
        test::Modaalscript script;
        script.dan<TshoweditForm>([](TshoweditForm* v) { v->close(); });
        open();
    }
    const tfunctielijst* eerst = p.analyse.get();
    ASSERT_NE(eerst, nullptr);
    {
        test::Modaalscript script;
        script.dan<TshoweditForm>([](TshoweditForm* v) { v->close(); });
        open();
        EXPECT_EQ(p.analyse.get(), eerst);
    }
    {
        test::Modaalscript script;
        script.dan<TshoweditForm>([](TshoweditForm* v) { v->close(); });
        open(true);
        EXPECT_TRUE(script.klaar());
        EXPECT_NE(p.analyse.get(), nullptr);
        EXPECT_EQ(analysef(*p.analyse)->LinearText(), "x - 1");
    }
}

} // namespace
