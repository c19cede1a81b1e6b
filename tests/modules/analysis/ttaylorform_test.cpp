// The Taylor window driven offscreen: the run stepping degree by degree at
// each speed and its ends, Start only for a series of three coefficients or
// more, the table of derivatives, the polynomials on the picture (the
// current degree lime, earlier ones black), "Schoon", a new point and a new
// formula.
#include "modules/analysis/ttaylorform.h"

#include <QAction>
#include <QLabel>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

#include "editor/tformule.h"
#include "editor/tnumberedit.h"
#include "engine/nametable.h"
#include "graphwin/tdefform3.h"
#include "modules/frame/analysedocument.h"
#include "modules/frame/loopknoppen.h"
#include "modules/frame/modulebeeld.h"
#include "platform/bgr.h"
#include "platform/colors.h"
#include "platform/melding.h"
#include "shell/instelobject.h"
#include "support/modaalscript.h"
#include "support/timers.h"

using namespace lumetra;

namespace {

const QRgb LIME = toQColor(bgr::lime).rgb();
const QRgb ZWART = QColor(Qt::black).rgb();

class Taylor : public ::testing::Test {
  protected:
    void SetUp() override {
        zetMeldingHandler([this](const QString& tekst, int, Knoppen) {
            meldingen.push_back(tekst);
            return MR_OK;
        });
        AsInstellingen a;
        a.xaxis = "x";
        a.yaxis = "y";
        doc = std::make_unique<tfunctielijst>(a);
        zetvenster(-4, 4, -2, 2);
    }
    void TearDown() override {
        w.reset();
        naamtabel().verwijderGebruikersfuncties();
        zetMeldingHandler({});
        EXPECT_TRUE(meldingen.empty()) << meldingen.front().toStdString();
    }

    void zetvenster(extended xmin, extended xmax, extended ymin, extended ymax) {
        doc->assen.xmin = xmin, doc->assen.xmax = xmax;
        doc->assen.ymin = ymin, doc->assen.ymax = ymax;
    }
    void zetf(const char* formule) {
        auto f = std::make_unique<tfunctie>(formule);
        f->naam = "f";
        zetanalysef(*doc, std::move(f));
    }
    // The window on f, about a as typed (the middle of the view when none).
    void open(const char* formule, const char* a = nullptr) {
        zetf(formule);
        w = std::make_unique<Ttaylorform>(*doc, profiel);
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        w->prepareform();
        if (a) w->puntbox()->zetinvoer(QString::fromLatin1(a));
    }
    QAction* knop(const char* naam) { return w->knop(QString::fromLatin1(naam)); }
    QAction* loopknop(const char* naam) { return w->loop().knop(naam); }
    bool bezig() const { return w->loop().machine().bezig(); }
    // Starts at the speed and fires the timer until the run ends; no run
    // has more than 33 degrees.
    void loop(int snelheid) {
        w->loop().zetsnelheid(snelheid);
        loopknop("Start")->trigger();
        for (int tikken = 0; bezig() && tikken < 100; ++tikken)
            ASSERT_TRUE(test::vuur(w->loop().timer()));
        ASSERT_FALSE(bezig());
    }
    QString cel(int r, int k) const {
        const QTableWidgetItem* c = w->tabel()->item(r, k);
        return c ? c->text() : QString();
    }
    int aantal(QRgb kleur) const {
        const QImage& b = w->beeld()->achtergrond();
        int n = 0;
        for (int y = 0; y < b.height(); ++y)
            for (int x = 0; x < b.width(); ++x)
                n += (b.pixel(x, y) | 0xff000000u) == kleur;
        return n;
    }
    // The colour is within a pixel of the point (x, y) of the view.
    bool kleurbij(extended x, extended y, QRgb kleur) const {
        const schermafbeelding& a = w->beeld()->afbeelding();
        const int kx = int(std::lround(double(a.kolom(x))));
        const int ky = int(std::lround(double(a.rij(y))));
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if ((w->beeld()->achtergrond().pixel(kx + dx, ky + dy) | 0xff000000u) == kleur)
                    return true;
        return false;
    }

    std::unique_ptr<tfunctielijst> doc;
    std::unique_ptr<Ttaylorform> w;
    tinstelobject profiel;
    std::vector<QString> meldingen;
};

TEST_F(Taylor, HetPuntBegintInHetMiddenVanHetVenster) {
    zetvenster(-1, 5, -2, 2);
    open("sin(x)");
    EXPECT_EQ(w->punt(), 2);
    EXPECT_EQ(w->puntbox()->value(), 2);
    EXPECT_EQ(w->puntlabel()->text(), QStringLiteral("x ="));
    ASSERT_TRUE(w->reeks());
    EXPECT_NEAR(double((*w->reeks())[0]), std::sin(2.0), 1e-15);
    EXPECT_EQ(w->graad(), -1);
    EXPECT_TRUE(loopknop("Start")->isEnabled());
    EXPECT_FALSE(loopknop("Stop")->isEnabled());
    EXPECT_TRUE(loopknop("Stap")->isChecked());
}

// Start needs a series of three coefficients or more; the graph of f is
// drawn either way and nothing is said.
TEST_F(Taylor, StartAlleenMetEenReeks) {
    struct Geval {
        const char* formule;
        const char* a;
        bool start;
    };
    const Geval gevallen[] = {
        {"sqrt(x)", "0", false}, {"ln(x)", "0", false},   {"1/x", "0", false},
        {"abs(x)", "0", false},  {"exp(x)", "21", false}, {"x^(1/2)", "4", false},
        {"sqrt(x)", "4", true},  {"x^2", "1", true},      {"1", "0", true},
        {"abs(x)", "-2", true},  {"exp(x)", "-21", true}, {"sin(x)/x", "0", true},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(std::string(g.formule) + " about " + g.a);
        zetvenster(-4, 4, -2, 2);
        open(g.formule, g.a);
        EXPECT_EQ(loopknop("Start")->isEnabled(), g.start);
        EXPECT_EQ(w->reeks().has_value(), g.start);
        // The graph of f is there all the same.
        EXPECT_GT(aantal(toQColor(bgr::blue).rgb()), 0);
        loopknop("Start")->trigger();
        EXPECT_EQ(bezig(), g.start);
        w->loop().stop();
        w.reset();
    }
}

TEST_F(Taylor, DeTabelToontDeAfgeleiden) {
    open("sin(x)/x", "0");
    ASSERT_TRUE(w->reeks());
    EXPECT_EQ(w->reeks()->lengte, 32);
    // Before a run: the header and the row of degree 0.
    EXPECT_EQ(w->tabel()->rowCount(), 2);
    EXPECT_EQ(cel(0, 0), QStringLiteral("nr"));
    EXPECT_EQ(cel(0, 1), QStringLiteral("Afgeleide"));
    EXPECT_EQ(cel(1, 0), QStringLiteral("0"));
    EXPECT_EQ(cel(1, 1), QStringLiteral("1"));
    loop(SNELHEID_SNEL);
    // Degrees 0 .. 31 and the header.
    EXPECT_EQ(w->graad(), 31);
    ASSERT_EQ(w->tabel()->rowCount(), 33);
    const char* afgeleiden[] = {"1", "0", "- 0.333333", "0", "0.2", "0", "- 0.142857"};
    for (int k = 0; k < 7; ++k) {
        EXPECT_EQ(cel(k + 1, 0), QString::number(k));
        EXPECT_EQ(cel(k + 1, 1), QString::fromLatin1(afgeleiden[k])) << "k = " << k;
    }
    EXPECT_FALSE(cel(32, 1).isEmpty());
}

TEST_F(Taylor, EenRunStaptDoorDeGraden) {
    open("x^2", "1");
    // At "Snel" degree 0 shows at once, then one degree every tick up to 32:
    // the zero coefficients past x² are stepped through too.
    w->loop().zetsnelheid(SNELHEID_SNEL);
    loopknop("Start")->trigger();
    EXPECT_EQ(w->loop().timer().interval(), 100);
    EXPECT_EQ(w->graad(), 0);
    EXPECT_FALSE(knop("voorschrift")->isEnabled());
    EXPECT_FALSE(knop("assen")->isEnabled());
    EXPECT_FALSE(knop("Schoon")->isEnabled());
    EXPECT_FALSE(w->puntbox()->isEnabled());
    EXPECT_FALSE(loopknop("Start")->isEnabled());
    EXPECT_TRUE(loopknop("Stop")->isEnabled());
    int tikken = 0;
    while (bezig() && tikken < 100) {
        ASSERT_TRUE(test::vuur(w->loop().timer()));
        ++tikken;
        if (bezig()) {
            EXPECT_EQ(w->graad(), tikken);
        }
    }
    EXPECT_EQ(tikken, 32);
    EXPECT_EQ(w->graad(), 32);
    EXPECT_TRUE(knop("voorschrift")->isEnabled());
    EXPECT_TRUE(knop("Schoon")->isEnabled());
    EXPECT_TRUE(w->puntbox()->isEnabled());
    EXPECT_TRUE(loopknop("Start")->isEnabled());
    EXPECT_FALSE(loopknop("Stop")->isEnabled());
    EXPECT_FALSE(loopknop("Onderbreken")->isEnabled());
    EXPECT_FALSE(loopknop("Doorgaan")->isEnabled());

    // "Normaal" ticks every 300 ms.
    w->loop().zetsnelheid(SNELHEID_NORMAAL);
    loopknop("Start")->trigger();
    EXPECT_EQ(w->graad(), 0);
    EXPECT_EQ(w->loop().timer().interval(), 300);
    ASSERT_TRUE(test::vuur(w->loop().timer()));
    EXPECT_EQ(w->graad(), 1);
    w->loop().stop();
}

TEST_F(Taylor, StapVoorStapEnDeToetsen) {
    open("exp(x)", "0");
    loopknop("Start")->trigger();
    // At "Stap" degree 0 comes at once and every "volgende" one more.
    EXPECT_EQ(w->graad(), 0);
    EXPECT_FALSE(w->loop().timer().isActive());
    ASSERT_TRUE(loopknop("Doorgaan")->isEnabled());
    EXPECT_EQ(loopknop("Doorgaan")->text(), QStringLiteral("volgende"));
    loopknop("Doorgaan")->trigger();
    loopknop("Doorgaan")->trigger();
    EXPECT_EQ(w->graad(), 2);
    EXPECT_EQ(w->tabel()->rowCount(), 4);
    // Space is the same press; Esc ends the run and leaves what is drawn.
    QTest::keyClick(w->beeld(), Qt::Key_Space);
    EXPECT_EQ(w->graad(), 3);
    QTest::keyClick(w->beeld(), Qt::Key_Escape);
    EXPECT_FALSE(bezig());
    EXPECT_EQ(w->graad(), 3);
    EXPECT_GT(aantal(LIME), 0);
    EXPECT_TRUE(w->puntbox()->isEnabled());
    // "3" chooses "Snel" for the next run.
    loopknop("Start")->trigger();
    QTest::keyClick(w->beeld(), Qt::Key_3);
    EXPECT_TRUE(loopknop("Snel")->isChecked());
    EXPECT_TRUE(w->loop().timer().isActive());
    loopknop("Stop")->trigger();
    EXPECT_FALSE(bezig());
}

// exp about 0 on [-2, 2] x [-1, 5]: degree 0 is the line y = 1 and
// degree 1 the line y = 1 + x.
TEST_F(Taylor, DeVeeltermenOpHetBeeld) {
    zetvenster(-2, 2, -1, 5);
    open("exp(x)", "0");
    EXPECT_EQ(aantal(LIME), 0);
    loopknop("Start")->trigger();
    // Only degree 0, in lime.
    EXPECT_TRUE(kleurbij(-1.5, 1, LIME));
    EXPECT_TRUE(kleurbij(1.5, 1, LIME));
    loopknop("Doorgaan")->trigger();
    // Degree 0 now black, degree 1 lime.
    EXPECT_TRUE(kleurbij(-1.5, 1, ZWART));
    EXPECT_FALSE(kleurbij(-1.5, 1, LIME));
    EXPECT_TRUE(kleurbij(-1.5, -0.5, LIME));
    EXPECT_TRUE(kleurbij(1.5, 2.5, LIME));
    // A new size draws it all again, the degrees kept.
    w->resize(w->width() - 40, w->height() - 40);
    QApplication::processEvents();
    EXPECT_TRUE(kleurbij(-1.5, -0.5, LIME));
    EXPECT_TRUE(kleurbij(-1.5, 1, ZWART));
    w->loop().stop();
    // "Schoon": only f is left.
    knop("Schoon")->trigger();
    EXPECT_EQ(w->graad(), -1);
    EXPECT_EQ(aantal(LIME), 0);
    EXPECT_FALSE(kleurbij(-1.5, 1, ZWART));
    EXPECT_TRUE(kleurbij(0, 1, toQColor(bgr::blue).rgb()));
    EXPECT_EQ(w->tabel()->rowCount(), 2);
}

TEST_F(Taylor, EenNieuwPuntBegintOpnieuw) {
    open("sin(x)", "0");
    loop(SNELHEID_SNEL);
    EXPECT_GT(w->graad(), 0);
    w->puntbox()->zetinvoer(QStringLiteral("1"));
    EXPECT_EQ(w->punt(), 1);
    EXPECT_EQ(w->graad(), -1);
    EXPECT_EQ(aantal(LIME), 0);
    ASSERT_TRUE(w->reeks());
    EXPECT_NEAR(double((*w->reeks())[1]), std::cos(1.0), 1e-15);
    EXPECT_EQ(cel(1, 1), QStringLiteral("0.84147"));
    // A point without a series: Start off until one has a series again.
    w->puntbox()->zetinvoer(QStringLiteral("pi/2"));
    EXPECT_TRUE(loopknop("Start")->isEnabled());
    w.reset();
    open("ln(x)", "-1");
    EXPECT_FALSE(loopknop("Start")->isEnabled());
    w->puntbox()->zetinvoer(QStringLiteral("1"));
    EXPECT_TRUE(loopknop("Start")->isEnabled());
    EXPECT_EQ(cel(1, 1), QStringLiteral("0"));
}

TEST_F(Taylor, EenNieuwVoorschrift) {
    open("sqrt(x)", "0");
    EXPECT_FALSE(loopknop("Start")->isEnabled());
    test::Modaalscript script;
    script.dan<Ttaylorform>([](Ttaylorform*) {});
    ASSERT_TRUE(QTest::qWaitFor([&script] { return script.klaar(); }, 2000));
    script.dan<Tdefform3>([](Tdefform3* d) {
        d->formulewissen();
        d->formule()->typtekst("cos(x)");
        d->okclick();
    });
    knop("voorschrift")->trigger();
    EXPECT_TRUE(script.fouten.empty()) << script.fouten.front();
    ASSERT_NE(analysef(*doc), nullptr);
    EXPECT_EQ(analysef(*doc)->Evaluate(0).value, 1);
    EXPECT_TRUE(loopknop("Start")->isEnabled());
    EXPECT_EQ(cel(1, 1), QStringLiteral("1"));
}

} // namespace
