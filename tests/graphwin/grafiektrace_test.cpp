// The graph window's trace without the window: what it follows after items
// go, one trace at a time, the mouse and the arrow keys, the balloons of
// every graph or of one family member, and a curve that loses its range.
#include "graphwin/grafiektrace.h"

#include <gtest/gtest.h>

#include <memory>

#include "../support/qt_printers.h"
#include "../support/testitems.h"
#include "engine/nametable.h"
#include "graphwin/venstermodel.h"
#include "schermafbeeldingen.h"

namespace lumetra {
namespace {

constexpr extended PI = 3.141592653589793238462643383279502884L;

class Grafiektracetest : public ::testing::Test {
  protected:
    // x, 2x, the unit circle for t from 0 to 2π (the active item), 3x; on
    // 64 pixels a unit with the origin at (320, 320), in steps of 0.1.
    static void vul(tfunctielijst& d) {
        d.assen.xnaam = "x", d.assen.ynaam = "y";
        d.voegtoe(test::maakfunctie("x"));
        d.voegtoe(test::maakfunctie("2x"));
        d.voegtoe(test::maakkromme("cos(t)", "sin(t)", 0, 2 * PI));
        d.voegtoe(test::maakfunctie("3x"));
        d.actieveindex = 2;
        d.registreer();
    }
    void SetUp() override {
        vul(doc);
        beeld.afbeelding = test::vierkant();
        beeld.breedte = 640;
    }
    void TearDown() override { naamtabel().verwijderGebruikersfuncties(); }

    tfunctielijst doc;
    Tracebeeld beeld;
    Grafiektrace trace;
};

TEST_F(Grafiektracetest, EenVerwijderdItemLaatDeTraceOpDatItemEnOpDeItemsErnaLos) {
    struct Geval {
        bool kromme; // else the function trace on 2x
        int weg;
        bool blijft;
    };
    const Geval gevallen[] = {
        {false, 3, true}, {false, 1, false}, {false, 0, false}, // 2x moved up a place
        {true, 3, true},  {true, 2, false},  {true, 0, false},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(std::string(g.kromme ? "kromme" : "functie") + " zonder item " +
                     std::to_string(g.weg));
        tfunctielijst d;
        vul(d);
        Grafiektrace trace;
        if (g.kromme) {
            ASSERT_TRUE(trace.zetkromme(true, d));
        } else {
            trace.kies(Grafiek{1, 0});
            trace.zetfunctie(true, d, 384); // x = 1
        }
        ASSERT_TRUE(d.verwijder(g.weg).empty());
        EXPECT_EQ(trace.itemverwijderd(g.weg), g.kromme && !g.blijft);
        const std::vector<Tracepunt> punten = trace.punten(d, beeld);
        if (g.kromme) {
            EXPECT_EQ(trace.krommeaan(), g.blijft);
            EXPECT_EQ(trace.kromme(), g.blijft ? 2 : -1);
            EXPECT_EQ(punten.size(), g.blijft ? 1u : 0u);
            continue;
        }
        // The function trace stays on; a balloon only while it still has
        // its own graph: (1; 2) on 2x.
        EXPECT_TRUE(trace.functieaan());
        EXPECT_EQ(trace.traceerd().has_value(), g.blijft);
        ASSERT_EQ(punten.size(), g.blijft ? 1u : 0u);
        if (g.blijft) {
            EXPECT_EQ(punten[0].punt, QPoint(384, 192));
        }
    }
}

TEST_F(Grafiektracetest, EenTraceTegelijkEnZonderKrommeBlijftDeKrommetraceUit) {
    // Without a picked graph the function trace takes the active function,
    // else the first item.
    trace.zetfunctie(true, doc, 320);
    EXPECT_EQ(trace.traceerd()->index, 0);

    ASSERT_TRUE(trace.zetkromme(true, doc));
    EXPECT_FALSE(trace.functieaan());
    EXPECT_EQ(trace.kolom(), -1);
    EXPECT_EQ(trace.kromme(), 2);
    EXPECT_EQ(trace.t(), PI); // the middle of the range of t

    trace.zetfunctie(true, doc, 320);
    EXPECT_FALSE(trace.krommeaan());
    EXPECT_EQ(trace.kromme(), -1);
    EXPECT_EQ(trace.tabelkromme(doc), 2);

    // A curve whose range of t is open cannot be traced: the function trace
    // goes on as it was.
    tfunctielijst open;
    open.voegtoe(test::maakkromme("cos(t)", "sin(t)"));
    open.registreer();
    EXPECT_FALSE(trace.zetkromme(true, open));
    EXPECT_FALSE(trace.krommeaan());
    EXPECT_TRUE(trace.functieaan());
    EXPECT_EQ(trace.tabelkromme(open), -1);
}

TEST_F(Grafiektracetest, MuisEnPijltoetsenVerplaatsenDeTrace) {
    EXPECT_FALSE(trace.pijltoets(false, doc, beeld)); // no trace takes the keys
    trace.zetfunctie(true, doc, -1);
    // From the middle when it has no column yet: one step of 0.1 is 6.4 pixels.
    ASSERT_TRUE(trace.pijltoets(false, doc, beeld));
    EXPECT_EQ(trace.kolom(), 326);
    ASSERT_TRUE(trace.pijltoets(true, doc, beeld));
    ASSERT_TRUE(trace.pijltoets(true, doc, beeld));
    EXPECT_EQ(trace.kolom(), 314);
    // Over the vertical axis's labels the mouse takes nothing along.
    beeld.afbeelding.linkermarge = 40;
    EXPECT_FALSE(trace.muis({30, 100}, doc, beeld));
    EXPECT_EQ(trace.kolom(), 314);
    EXPECT_TRUE(trace.muis({100, 100}, doc, beeld));
    EXPECT_EQ(trace.kolom(), 100);

    // A curve moves by a 200th of its range of t, and stops at its end.
    ASSERT_TRUE(trace.zetkromme(true, doc));
    ASSERT_TRUE(trace.pijltoets(false, doc, beeld));
    EXPECT_NEAR(double(trace.t()), double(PI + 2 * PI / KROMMESTAPPEN), 1e-15);
    for (int i = 0; i < 150; ++i)
        trace.pijltoets(false, doc, beeld);
    ASSERT_EQ(trace.punten(doc, beeld).size(), 1u);
    EXPECT_EQ(trace.t(), 2 * PI);
    // The mouse near the top of the circle brings t to a quarter turn.
    EXPECT_TRUE(trace.muis({320, 250}, doc, beeld));
    EXPECT_NEAR(double(trace.t()), double(PI / 2), double(PI / KROMMESTAPPEN));
}

TEST_F(Grafiektracetest, EenKrommeDieZijnBereikVerliestBeeindigtDeTrace) {
    ASSERT_TRUE(trace.zetkromme(true, doc));
    ASSERT_EQ(trace.punten(doc, beeld).size(), 1u);
    doc.kromme(2)->tmax = NIETGEZET;
    EXPECT_TRUE(trace.toont());
    EXPECT_TRUE(trace.punten(doc, beeld).empty());
    EXPECT_FALSE(trace.krommeaan());
    EXPECT_FALSE(trace.toont());
}

TEST_F(Grafiektracetest, AlleGrafiekenOfEenFamilielidKrijgenHunBallon) {
    tfunctielijst familie;
    familie.assen.xnaam = "x", familie.assen.ynaam = "y";
    familie.voegtoe(test::maakfunctie("x"));
    familie.voegtoe(test::maakfunctie("c x^2"));
    familie.functie(1)->schuifparameter = false;
    familie.functie(1)->aantalkopieen = 3; // c = 1, 2, 3
    familie.registreer();
    trace.zetfunctie(true, familie, 384); // x = 1: y = 1, then 1, 2 and 3

    familie.tracealles = true;
    std::vector<int> rijen;
    for (const Tracepunt& p : trace.punten(familie, beeld))
        rijen.push_back(p.punt.y());
    EXPECT_EQ(rijen, (std::vector<int>{256, 256, 192, 128}));

    familie.tracealles = false;
    trace.kies(Grafiek{1, 2});
    const std::vector<Tracepunt> een = trace.punten(familie, beeld);
    ASSERT_EQ(een.size(), 1u);
    EXPECT_EQ(een[0].punt, QPoint(384, 128));
    EXPECT_TRUE(een[0].regels[0].contains(QStringLiteral("(1.00; 3.00)")))
        << een[0].regels[0].toStdString();
}

} // namespace
} // namespace lumetra
