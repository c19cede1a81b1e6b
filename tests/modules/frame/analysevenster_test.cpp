// The dialogs an analysis module opens on the analysis document, driven
// offscreen: the axis names when there are none (cancelling drops a new
// document), and the function under study when there is none.
#include "modules/frame/analysevenster.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "editor/tformule.h"
#include "engine/nametable.h"
#include "graphwin/tasnamenform.h"
#include "graphwin/tdefform3.h"
#include "shell/instelobject.h"
#include "support/modaalscript.h"
#include "support/qt_printers.h"

using namespace lumetra;

namespace {

class Analysevenster : public ::testing::Test {
  protected:
    void TearDown() override { naamtabel().verwijderGebruikersfuncties(); }
    // Names the axes in the names dialog and accepts it.
    static void noem(Tasnamenform* d, const char* x, const char* y) {
        d->findChild<QComboBox*>(QStringLiteral("xnaam"))->setEditText(QString::fromLatin1(x));
        d->findChild<QComboBox*>(QStringLiteral("ynaam"))->setEditText(QString::fromLatin1(y));
        QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("ok")), Qt::LeftButton);
    }

    tinstelobject profiel; // no axis names of its own
    std::unique_ptr<tfunctielijst> doc;
    Analyseaanvraag aanvraag;
};

TEST_F(Analysevenster, ZonderAsnamenWordenZeGevraagd) {
    {
        test::Modaalscript script;
        script.dan<Tasnamenform>([](Tasnamenform* d) { d->reject(); });
        EXPECT_FALSE(openanalysedocument(doc, aanvraag, profiel, nullptr));
        EXPECT_TRUE(script.klaar());
        EXPECT_EQ(doc, nullptr); // made for this opening, so dropped
    }
    {
        test::Modaalscript script;
        script.dan<Tasnamenform>([](Tasnamenform* d) { noem(d, "t", "h"); });
        bool nieuw = false;
        EXPECT_TRUE(openanalysedocument(doc, aanvraag, profiel, nullptr, &nieuw));
        EXPECT_TRUE(nieuw);
        EXPECT_TRUE(script.fouten.empty()) << script.fouten.front();
        ASSERT_NE(doc, nullptr);
        EXPECT_EQ(doc->assen.xnaam, "t");
        EXPECT_EQ(doc->assen.ynaam, "h");
    }
    // Named axes are not asked again; the kept document stays.
    const tfunctielijst* voor = doc.get();
    test::Modaalscript geen;
    bool nieuw = true;
    EXPECT_TRUE(openanalysedocument(doc, aanvraag, profiel, nullptr, &nieuw));
    EXPECT_FALSE(nieuw);
    EXPECT_EQ(doc.get(), voor);
}

TEST_F(Analysevenster, DeFunctieWordtGevraagdZonderNaamEnParameters) {
    AsInstellingen a;
    a.xaxis = "x";
    a.yaxis = "y";
    doc = std::make_unique<tfunctielijst>(a);
    {
        test::Modaalscript script;
        script.dan<Tdefform3>([](Tdefform3* d) { d->reject(); });
        EXPECT_FALSE(vraaganalysef(*doc, Analysemodule::Oppervlakten, profiel, nullptr));
        EXPECT_EQ(analysef(*doc), nullptr);
    }
    struct Geval {
        Analysemodule module;
        bool parameters;
    };
    const Geval gevallen[] = {{Analysemodule::Oppervlakten, false},
                              {Analysemodule::Webgrafiek, true}};
    for (const Geval& g : gevallen) {
        doc = std::make_unique<tfunctielijst>(a);
        bool naamzichtbaar = true, paneelmogelijk = false;
        test::Modaalscript script;
        script.dan<Tdefform3>([&](Tdefform3* d) {
            naamzichtbaar = !d->naambox()->isHidden();
            paneelmogelijk = !d->findChild<QPushButton*>(QStringLiteral("parameters"))->isHidden();
            d->formule()->typtekst("x^2 - 1");
            d->okclick();
        });
        EXPECT_TRUE(vraaganalysef(*doc, g.module, profiel, nullptr));
        EXPECT_TRUE(script.fouten.empty()) << script.fouten.front();
        EXPECT_FALSE(naamzichtbaar);
        EXPECT_EQ(paneelmogelijk, g.parameters) << int(g.module);
        ASSERT_NE(analysef(*doc), nullptr);
        const Evaluation e = analysef(*doc)->Evaluate(3);
        EXPECT_TRUE(e.defined);
        EXPECT_EQ(e.value, 8);
    }
    // With a function there is nothing to ask.
    test::Modaalscript geen;
    EXPECT_TRUE(vraaganalysef(*doc, Analysemodule::Taylor, profiel, nullptr));
}

} // namespace
