// The systems window driven offscreen: the default system run to the end of
// the t range in all four panes, the start boxes given back, the panes drawn
// again pixel for pixel, a backward run stopped, the start refused and a
// failed step reported once, the axes and definition dialogs with their
// checks, and the file commands with a refused file.
#include "modules/diffeq/tlindvform.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include "editor/formulamodel.h"
#include "editor/tformule.h"
#include "editor/tnumberedit.h"
#include "modules/diffeq/dvbestanden.h"
#include "modules/diffeq/dvloop.h"
#include "modules/diffeq/lindvvlak.h"
#include "modules/diffeq/taslindvform.h"
#include "modules/diffeq/tdeflindvform.h"
#include "modules/frame/loopknoppen.h"
#include "platform/filechooser.h"
#include "platform/melding.h"
#include "shell/instelobject.h"
#include "support/knophints.h"
#include "support/modaalscript.h"
#include "support/timers.h"

using namespace lumetra;

namespace {

// Red for the curves in every pane. The 3-D view also draws a shadow in this dark red.
const QRgb ROOD = qRgb(255, 0, 0);
const QRgb KASTANJE = qRgb(128, 0, 0);

// Alpha is forced to 255 so a pixel matches on colour alone; kleur must be fully opaque.
int aantal(const QImage& b, QRgb kleur) {
    int n = 0;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x)
            n += (b.pixel(x, y) | 0xff000000u) == kleur;
    return n;
}

// Each test starts from the default system, marked defined without being compiled here, and a
// window opened on it. Messages are recorded and answered with MR_OK.
class Sdvvenster : public ::testing::Test {
  protected:
    void SetUp() override {
        zetMeldingHandler([this](const QString& tekst, int, Knoppen) {
            meldingen.push_back(tekst);
            return MR_OK;
        });
        doc = std::make_unique<tlindvobject>();
        doc->gedefinieerd = true;
    }
    void TearDown() override {
        w.reset();
        zetMeldingHandler({});
        setFileChooserHook({});
    }
    void open() {
        w = std::make_unique<Tlindvform>(doc, pad, QString(), profiel);
        w->resize(1000, 700);
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        w->prepareform();
    }
    bool bezig() const { return w->loop().machine().bezig(); }
    // Fires ticks and idle moments by hand until the run ends or neither timer fires, at most
    // MAX_DVSTAPPEN + 1 times. It then handles what the end of the run posted.
    void loopuit() {
        w->loop().zetsnelheid(SNELHEID_SNEL);
        w->loop().knop("Start")->trigger();
        // Every tick and idle moment fired by the test, as many as a run may take.
        for (int i = 0; i <= MAX_DVSTAPPEN && bezig(); ++i)
            if (!test::vuur(w->loop().timer()) && !test::vuur(w->loop().rusttimer())) break;
        ASSERT_FALSE(bezig());
        QCoreApplication::processEvents();
    }
    // Replaces both formulas on the document the open window already shares. The test calls
    // prepareform again afterwards.
    void zetsysteem(const char* f, const char* g) {
        doc->f = std::make_unique<tfunctie>(f);
        doc->g = std::make_unique<tfunctie>(g);
        ASSERT_TRUE(doc->compileer());
    }
    void overvenster(test::Modaalscript& script) {
        script.dan<Tlindvform>([](Tlindvform*) {});
        ASSERT_TRUE(QTest::qWaitFor([&script] { return script.klaar(); }, 2000));
    }

    tinstelobject profiel;
    std::unique_ptr<tlindvobject> doc;
    QString pad;
    std::unique_ptr<Tlindvform> w;
    std::vector<QString> meldingen;
};

// The default system runs at Snel to the end of its t range. That is 70 or 71 steps, adds more
// than 30 red pixels to each of the four panes, and puts the shadow in the 3-D pane. A redraw must
// reproduce every pane exactly.
TEST_F(Sdvvenster, StandaardsysteemLooptTotHetEindVanT) {
    open();
    // Red pixels per pane before the run, indexed by the pane's number.
    std::array<int, 4> voor{};
    for (Vlak v : VLAKKEN)
        voor[std::size_t(v)] = aantal(w->vlak(v)->achtergrond(), ROOD);
    loopuit();
    EXPECT_TRUE(meldingen.empty());
    ASSERT_EQ(w->oplossingen().size(), 1u);
    // Seventy steps of 0.1 to t = 7, and the first beyond it.
    EXPECT_GE(w->oplossingen()[0].aantal, 70);
    EXPECT_LE(w->oplossingen()[0].aantal, 71);
    for (Vlak v : VLAKKEN)
        EXPECT_GT(aantal(w->vlak(v)->achtergrond(), ROOD), voor[std::size_t(v)] + 30) << int(v);
    // The shadow of the 3-D view.
    EXPECT_GT(aantal(w->vlak(Vlak::Drie)->achtergrond(), KASTANJE), 20);
    // The boxes show the start again.
    EXPECT_EQ(w->startbox(0)->text(), QStringLiteral("0"));
    EXPECT_EQ(w->startbox(1)->text(), QStringLiteral("1"));
    EXPECT_EQ(w->startbox(2)->text(), QStringLiteral("0"));

    std::array<QImage, 4> beelden;
    for (Vlak v : VLAKKEN)
        beelden[std::size_t(v)] = w->vlak(v)->achtergrond().copy();
    w->rebuildscherm();
    for (Vlak v : VLAKKEN)
        EXPECT_EQ(w->vlak(v)->achtergrond(), beelden[std::size_t(v)]) << int(v);
    w->schoon();
    EXPECT_TRUE(w->oplossingen().empty());
}

// This run uses the real timers, not fired by hand. The test waits up to ten seconds for the t box
// to pass -1 going down, then stops the run with Esc. The t box must show its start value 0 again.
TEST_F(Sdvvenster, AchteruitTotStop) {
    open();
    w->knop(QStringLiteral("achteruit"))->trigger();
    EXPECT_FALSE(doc->vooruit);
    w->loop().zetsnelheid(SNELHEID_SNEL);
    w->loop().knop("Start")->trigger();
    ASSERT_TRUE(QTest::qWaitFor([this] { return w->startbox(2)->value() < -1; }, 10000));
    QTest::keyClick(w.get(), Qt::Key_Escape);
    EXPECT_FALSE(bezig());
    ASSERT_EQ(w->oplossingen().size(), 1u);
    EXPECT_FALSE(w->oplossingen()[0].vooruit);
    EXPECT_EQ(w->startbox(2)->text(), QStringLiteral("0"));
}

// x' = 1/x has no value at x0 = 0, so Start is refused. With x' = 1 and y' = 1/(x-0.5), the run
// reaches x = 0.5 and its failed step is reported once.
TEST_F(Sdvvenster, BeginpuntZonderAfgeleideEnEenMisluktestap) {
    zetsysteem("1/x", "0");
    doc->x0 = 0;
    open();
    w->loop().knop("Start")->trigger();
    EXPECT_FALSE(bezig());
    EXPECT_EQ(meldingen, std::vector<QString>{QStringLiteral("Neem een ander begin punt")});

    meldingen.clear();
    zetsysteem("1", "1/(x-0.5)");
    w->prepareform();
    loopuit();
    QCoreApplication::processEvents();
    EXPECT_EQ(meldingen, std::vector<QString>{QStringLiteral("Afgeleide bestaat niet")});
}

// Field 4 holds t min. "abc" is not a number, and 9 is larger than t max 7, so both are refused.
// Setting t max to "4p" (about 12.57) makes 9 valid, and the third accept takes everything over,
// the text "4p" included.
TEST_F(Sdvvenster, AssenDialoogControleertEnNeemtOver) {
    open();
    test::Modaalscript script;
    overvenster(script);
    script.dan<Taslindvform>([](Taslindvform* d) {
        d->vak(4)->zetinvoer(QStringLiteral("abc"));
        d->accept();
        d->vak(4)->zetinvoer(QStringLiteral("9"));
        d->accept(); // t from 9 to 7
        d->vak(5)->zetinvoer(QStringLiteral("4p"));
        d->vak(0)->zetinvoer(QStringLiteral("-3"));
        d->accept();
    });
    w->knop(QStringLiteral("Assen"))->trigger();
    EXPECT_TRUE(script.klaar());
    EXPECT_EQ(meldingen,
              (std::vector<QString>{QStringLiteral("Geen correct voorschrift"),
                                    QStringLiteral("Kies linkerkant domein < rechterkant")}));
    EXPECT_EQ(doc->tmin, 9);
    EXPECT_NEAR(double(doc->tmax), 4 * 3.14159265358979, 1e-12);
    EXPECT_EQ(doc->tmaxtekst, "4p");
    EXPECT_EQ(doc->assen.xmin, -3);
}

// Each okclick reports only the first problem it finds. The unknown z in the second formula is
// reported first, then the step 0 once the formula is valid. The third click is accepted with step
// 0.05 and Euler.
TEST_F(Sdvvenster, DefinitieControleertDeFormulesOpVolgorde) {
    open();
    test::Modaalscript script;
    overvenster(script);
    script.dan<Tdeflindvform>([](Tdeflindvform* d) {
        EXPECT_EQ(d->windowTitle(),
                  QStringLiteral("Invoer simultane differentiaal vergelijkingen"));
        d->formule(1)->opdracht(OPD_WISSEN);
        d->formule(1)->typtekst("-x+z");
        d->okclick();
        d->formule(1)->opdracht(OPD_WISSEN);
        d->formule(1)->typtekst("-x+0.1t");
        d->vak(5)->zetinvoer(QStringLiteral("0"));
        d->okclick();
        d->vak(5)->zetinvoer(QStringLiteral("0.05"));
        d->methodeknop(DV_EULER)->setChecked(true);
        d->okclick();
    });
    w->knop(QStringLiteral("D.V."))->trigger();
    EXPECT_TRUE(script.klaar());
    EXPECT_TRUE(script.fouten.empty()) << script.fouten.front();
    EXPECT_EQ(meldingen, (std::vector<QString>{QStringLiteral("Geen correct voorschrift"),
                                               QStringLiteral("Kies getal ongelijk 0")}));
    EXPECT_EQ(doc->g->LinearText(), "-x+0.1t");
    EXPECT_EQ(doc->stapgrootte, 0.05L);
    EXPECT_EQ(doc->methode, DV_EULER);
    EXPECT_EQ(w->methodelabel()->text(), QStringLiteral("Euler"));
    EXPECT_EQ(w->staplabel()->text(), QStringLiteral("Rekenstap  0.05"));
}

// Typing in the x start box sets both the value and its text, and the save keeps both.
TEST_F(Sdvvenster, OpslaanOpenenEnEenGeweigerdBestand) {
    QTemporaryDir map;
    const QString bestand = map.filePath(QStringLiteral("baan.sde"));
    open();
    w->startbox(0)->zetinvoer(QStringLiteral("0.5"));
    setFileChooserHook([&](const FileChoice&) { return bestand; });
    w->menuitem(QStringLiteral("opslaan Als..."))->trigger();
    ASSERT_EQ(meldingen.size(), 1u);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Simultane differentiaalvergelijkingen | baan.sde"));
    Dvgeladen<tlindvobject> g = laadsde(bestand);
    ASSERT_TRUE(g.ok());
    EXPECT_EQ(g.document->x0, 0.5L);
    EXPECT_EQ(g.document->x0tekst, "0.5");

    QFile f(map.filePath(QStringLiteral("kapot.sde")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The explicit length of 10 keeps the embedded zero bytes, where a write of a C string would
    // stop at the first one.
    f.write("\x1e\0\0\0rommel", 10);
    f.close();
    const std::string bytes = schrijfsde(*doc);
    meldingen.clear();
    setFileChooserHook([&](const FileChoice&) { return f.fileName(); });
    w->menuitem(QStringLiteral("Openen..."))->trigger();
    ASSERT_EQ(meldingen.size(), 1u);
    // The refused file gives one message and leaves the document's serialised bytes unchanged.
    EXPECT_EQ(schrijfsde(*doc), bytes);
}

// Every toolbar button shows its hint.
TEST_F(Sdvvenster, ElkeKnopToontZijnHint) {
    open();
    test::verwachtknophints(w.get());
}

} // namespace
