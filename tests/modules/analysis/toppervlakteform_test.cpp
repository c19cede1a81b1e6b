// The areas window driven offscreen: the sums of the six methods run at each
// speed, both directions, width and count kept consistent, strips and dots
// checked on the picture, a function undefined inside the interval on both
// tabs, the primitive and its constant, a new f deleting F, and the ways a
// run ends (Esc, Stop, leaving the window, a new size).
#include "modules/analysis/toppervlakteform.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

#include "editor/formulamodel.h"
#include "editor/tformule.h"
#include "editor/tnumberedit.h"
#include "engine/nametable.h"
#include "graphwin/sessiekeuzes.h"
#include "graphwin/tdefform3.h"
#include "modules/analysis/strooktekenen.h"
#include "modules/frame/analysedocument.h"
#include "modules/frame/loopknoppen.h"
#include "modules/frame/modulebeeld.h"
#include "platform/colors.h"
#include "platform/melding.h"
#include "shell/help.h"
#include "shell/instelobject.h"
#include "support/knophints.h"
#include "support/modaalscript.h"
#include "support/timers.h"

using namespace lumetra;

namespace {

const QRgb GROEN = toQColor(STROOKPLUS).rgb();
const QRgb ROOD = toQColor(STROOKMIN).rgb();

class Oppervlakten : public ::testing::Test {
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
        zetvenster(-2, 2, -2, 2);
        sessiekeuzes().constanteaanpassen = true;
    }
    void TearDown() override {
        w.reset();
        naamtabel().verwijderGebruikersfuncties();
        zetMeldingHandler({});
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
    void open() {
        w = std::make_unique<Toppervlakteform>(*doc, profiel);
        w->zettoeval([] { return 0.5; });
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    }
    // Types the interval and the count as a pupil would.
    void interval(const char* a, const char* b, int n) {
        w->beginbox()->zetinvoer(QString::fromLatin1(a));
        w->eindbox()->zetinvoer(QString::fromLatin1(b));
        w->aantalbox()->setValue(n);
    }
    QAction* knop(const char* naam) { return w->knop(QString::fromLatin1(naam)); }
    bool bezig() const { return w->loop().machine().bezig(); }
    // A whole run at the given speed, its timer fired by the test: no run
    // here has more strips than MAX_TIKKEN ticks can do.
    static constexpr int MAX_TIKKEN = 1000;
    void loop(int snelheid) {
        w->loop().zetsnelheid(snelheid);
        w->loop().knop("Start")->trigger();
        for (int tikken = 0; bezig() && tikken < MAX_TIKKEN; ++tikken)
            ASSERT_TRUE(test::vuur(w->loop().timer()));
        ASSERT_FALSE(bezig());
    }
    // The window is modal itself: a script first takes it as seen, so that
    // only the dialogs over it count.
    void overvenster(test::Modaalscript& script) {
        script.dan<Toppervlakteform>([](Toppervlakteform*) {});
        ASSERT_TRUE(QTest::qWaitFor([&script] { return script.klaar(); }, 2000));
    }
    QString som(Strookmethode m) const { return w->somlabel(m)->text(); }
    QRgb pixel(extended x, extended y) const {
        const schermafbeelding& a = w->beeld()->afbeelding();
        return w->beeld()->achtergrond().pixel(int(std::lround(double(a.kolom(x)))),
                                               int(std::lround(double(a.rij(y))))) |
               0xff000000u;
    }
    int aantal(QRgb kleur) const {
        const QImage& b = w->beeld()->achtergrond();
        int n = 0;
        for (int y = 0; y < b.height(); ++y)
            for (int x = 0; x < b.width(); ++x)
                n += (b.pixel(x, y) | 0xff000000u) == kleur;
        return n;
    }
    bool kleurbij(extended x, extended y, QRgb kleur) const {
        const schermafbeelding& a = w->beeld()->afbeelding();
        const int kx = int(std::lround(double(a.kolom(x)))),
                  ky = int(std::lround(double(a.rij(y))));
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if ((w->beeld()->achtergrond().pixel(kx + dx, ky + dy) | 0xff000000u) == kleur)
                    return true;
        return false;
    }
    // The primitive dialog: the formula typed, the constant switch set.
    void primitief(const char* formule, bool constante) {
        test::Modaalscript script;
        overvenster(script);
        script.dan<Tdefform3>([&](Tdefform3* d) {
            d->formule()->opdracht(OPD_WISSEN);
            d->formule()->typtekst(formule);
            d->findChild<QCheckBox*>(QStringLiteral("constante"))->setChecked(constante);
            d->okclick();
        });
        knop("primitieve")->trigger();
        EXPECT_TRUE(script.klaar());
        EXPECT_TRUE(script.fouten.empty()) << script.fouten.front();
    }

    tinstelobject profiel;
    std::unique_ptr<tfunctielijst> doc;
    std::unique_ptr<Toppervlakteform> w;
    std::vector<QString> meldingen;
};

TEST_F(Oppervlakten, DeZesMethodenGevenHunSomVoorFIsX) {
    zetf("x");
    open();
    struct Geval {
        Strookmethode m;
        const char *a, *b;
        const char* som;
        bool randomstap = false;
    };
    const Geval gevallen[] = {
        {Strookmethode::Links, "0", "1", "0.45"},
        {Strookmethode::Midden, "0", "1", "0.5"},
        {Strookmethode::Rechts, "0", "1", "0.55"},
        {Strookmethode::Random, "0", "1", "0.5"},
        {Strookmethode::Trapezium, "0", "1", "0.5"},
        {Strookmethode::Simpson, "0", "1", "0.5"},
        // Backwards the sum turns, and "Links" still samples the left end.
        {Strookmethode::Links, "1", "0", "- 0.45"},
        {Strookmethode::Rechts, "1", "0", "- 0.55"},
        // Random widths, here always half the width: twenty strips of 0.05.
        {Strookmethode::Links, "0", "1", "0.475", true},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(std::string(METHODENAMEN[std::size_t(g.m)]) + " " + g.a);
        interval(g.a, g.b, 10);
        w->randomstapbox()->setChecked(g.randomstap);
        w->methodeknop(g.m)->setChecked(true);
        loop(SNELHEID_SNEL);
        EXPECT_EQ(som(g.m), QString::fromLatin1(g.som));
        EXPECT_EQ(w->positielabel()->text(), QStringLiteral("  x = ") + g.b);
        // Only the chosen method shows a sum.
        for (int m = 0; m < AANTAL_METHODEN; ++m) {
            if (Strookmethode(m) == g.m) continue;
            EXPECT_TRUE(som(Strookmethode(m)).isEmpty());
        }
    }
}

TEST_F(Oppervlakten, SimpsonIsExactVoorEenKwadraat) {
    zetf("x^2");
    open();
    interval("0", "1", 2);
    const std::pair<Strookmethode, const char*> gevallen[] = {{Strookmethode::Simpson, "0.333333"},
                                                              {Strookmethode::Trapezium, "0.375"}};
    for (auto [m, verwacht] : gevallen) {
        w->methodeknop(m)->setChecked(true);
        loop(SNELHEID_SNEL);
        EXPECT_EQ(som(m), QString::fromLatin1(verwacht));
    }
}

TEST_F(Oppervlakten, StapVoorStapEenStrookPerVolgende) {
    zetf("x");
    open();
    interval("0", "1", 10);
    w->loop().zetsnelheid(SNELHEID_STAP);
    w->loop().knop("Start")->trigger();
    // The first strip comes at once; "Doorgaan" reads "volgende".
    EXPECT_TRUE(bezig());
    EXPECT_EQ(som(Strookmethode::Links), QStringLiteral("0"));
    EXPECT_EQ(w->positielabel()->text(), QStringLiteral("  x = 0.1"));
    QAction* doorgaan = w->loop().knop("Doorgaan");
    EXPECT_EQ(doorgaan->text(), QStringLiteral("volgende"));
    const char* sommen[] = {"0.01", "0.03", "0.06", "0.1", "0.15", "0.21", "0.28", "0.36", "0.45"};
    for (const char* s : sommen) {
        doorgaan->trigger();
        EXPECT_EQ(som(Strookmethode::Links), QString::fromLatin1(s));
    }
    EXPECT_FALSE(bezig());
}

TEST_F(Oppervlakten, NormaalTiktElke300msEenStrook) {
    zetf("x");
    open();
    interval("0", "1", 10);
    w->methodeknop(Strookmethode::Rechts)->setChecked(true);
    w->loop().zetsnelheid(SNELHEID_NORMAAL);
    w->loop().knop("Start")->trigger();
    QTimer& timer = w->loop().timer();
    ASSERT_TRUE(timer.isActive());
    EXPECT_EQ(timer.interval(), 300);
    EXPECT_FALSE(w->loop().rusttimer().isActive()); // idle steps only at Snel
    // One strip per tick: under way after three, done after ten.
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(test::vuur(timer));
    EXPECT_TRUE(bezig());
    EXPECT_EQ(w->positielabel()->text(), QStringLiteral("  x = 0.3"));
    EXPECT_EQ(som(Strookmethode::Rechts), QStringLiteral("0.06"));
    int tikken = 3;
    while (bezig() && tikken < MAX_TIKKEN && test::vuur(timer))
        ++tikken;
    EXPECT_EQ(tikken, 10);
    EXPECT_FALSE(bezig());
    EXPECT_FALSE(timer.isActive());
    EXPECT_EQ(som(Strookmethode::Rechts), QStringLiteral("0.55"));
}

TEST_F(Oppervlakten, InvoerIsDichtZolangErEenLoopIs) {
    zetf("x");
    open();
    interval("0", "1", 10);
    w->loop().zetsnelheid(SNELHEID_STAP);
    w->loop().knop("Start")->trigger();
    for (QWidget* c : std::initializer_list<QWidget*>{w->beginbox(), w->eindbox(), w->breedtebox(),
                                                      w->aantalbox(), w->randomstapbox(), w->tabs(),
                                                      w->methodeknop(Strookmethode::Midden),
                                                      w->methodevink(Strookmethode::Midden)})
        EXPECT_FALSE(c->isEnabled()) << c->objectName().toStdString();
    for (const char* naam : {"assen", "Schoon", "voorschrift"})
        EXPECT_FALSE(knop(naam)->isEnabled()) << naam;
    w->loop().knop("Stop")->trigger();
    EXPECT_FALSE(bezig());
    EXPECT_TRUE(w->beginbox()->isEnabled());
    EXPECT_TRUE(w->tabs()->isEnabled());
    EXPECT_TRUE(knop("Schoon")->isEnabled());
}

TEST_F(Oppervlakten, GroenBovenEnRoodOnderDeAs) {
    zetf("x");
    open();
    interval("-1", "1", 10);
    loop(SNELHEID_SNEL);
    EXPECT_EQ(pixel(0.55L, 0.25L), GROEN); // strip [0.4, 0.6], height f(0.4)
    EXPECT_EQ(pixel(-0.55L, -0.3L), ROOD); // strip [-0.6, -0.4], height f(-0.6)
    EXPECT_NE(pixel(0.55L, -0.25L), ROOD);
    EXPECT_NE(pixel(-0.55L, 0.3L), GROEN);
    EXPECT_EQ(som(Strookmethode::Links), QStringLiteral("- 0.2"));

    // "Schoon" takes the strips away and leaves the graph.
    knop("Schoon")->trigger();
    EXPECT_EQ(aantal(GROEN), 0);
    EXPECT_EQ(aantal(ROOD), 0);
    EXPECT_TRUE(kleurbij(0.5L, 0.5L, toQColor(bgr::blue).rgb()));
}

// A window opened before it had an f (the formula dialog asks over it)
// shows f, in its panel and drawn, once it is prepared; the panel's strip
// is as tall as the formula, without a scroll bar.
TEST_F(Oppervlakten, EenLaterGegevenFStaatInHetPaneelEnIsGetekend) {
    zetvenster(-4, 4, -4, 4);
    open();
    auto* formule = w->findChild<Tformule*>(QStringLiteral("voorschriftformule"));
    ASSERT_NE(formule, nullptr);
    zetf("1/x");
    w->prepareform();
    QApplication::processEvents();
    EXPECT_FALSE(formule->functie().LinearText().empty());
    EXPECT_TRUE(kleurbij(1, 1, toQColor(bgr::blue).rgb()));
    auto* strook = qobject_cast<QScrollArea*>(formule->parentWidget()->parentWidget());
    ASSERT_NE(strook, nullptr);
    EXPECT_GE(strook->viewport()->height(), formule->height());
    EXPECT_FALSE(strook->verticalScrollBar()->isVisible());
}

TEST_F(Oppervlakten, EenTrapeziumOverDeNulGeeftTweeDriehoeken) {
    zetf("x");
    open();
    interval("-1", "1", 1);
    w->methodeknop(Strookmethode::Trapezium)->setChecked(true);
    loop(SNELHEID_SNEL);
    EXPECT_EQ(som(Strookmethode::Trapezium), QStringLiteral("0"));
    EXPECT_EQ(pixel(-0.7L, -0.3L), ROOD);
    EXPECT_EQ(pixel(0.7L, 0.3L), GROEN);
    EXPECT_NE(pixel(-0.7L, 0.3L), GROEN);
    EXPECT_NE(pixel(0.7L, -0.3L), ROOD);
}

TEST_F(Oppervlakten, EenGatInFMaaktDeSomOnbepaald) {
    zetf("1/x");
    open();
    interval("-1", "1", 2);
    w->loop().zetsnelheid(SNELHEID_STAP);
    w->loop().knop("Start")->trigger();
    EXPECT_EQ(som(Strookmethode::Links), QStringLiteral("- 1"));
    const int rood = aantal(ROOD);
    EXPECT_GT(rood, 0);
    w->loop().knop("Doorgaan")->trigger(); // this strip needs f(0)
    EXPECT_FALSE(bezig());
    EXPECT_EQ(som(Strookmethode::Links), QStringLiteral("..."));
    // The strip drawn stays; the one that failed adds nothing.
    EXPECT_EQ(aantal(ROOD), rood);
    EXPECT_EQ(aantal(GROEN), 0);
}

TEST_F(Oppervlakten, OpHetTweedeTabbladStoppenAlleenDeMethodenDieFVanNulNodigHebben) {
    zetf("1/x");
    open();
    w->zettab(Toppervlakteform::OPPFUNCTIE);
    interval("-1", "1", 2);
    for (int m = 0; m < AANTAL_METHODEN; ++m)
        w->methodevink(Strookmethode(m))->setChecked(true);
    loop(SNELHEID_SNEL);
    // Random takes the middle of each strip here, as Midden does.
    for (Strookmethode m : {Strookmethode::Midden, Strookmethode::Random}) {
        EXPECT_EQ(w->waardelabel(m)->text(), QStringLiteral("0"));
        EXPECT_FALSE(w->waardelabel(m)->styleSheet().contains("red"));
    }
    for (Strookmethode m : {Strookmethode::Links, Strookmethode::Rechts, Strookmethode::Trapezium,
                            Strookmethode::Simpson}) {
        EXPECT_EQ(w->waardelabel(m)->text(), QStringLiteral("  ....  "));
        EXPECT_TRUE(w->waardelabel(m)->styleSheet().contains("red"));
    }
    EXPECT_EQ(w->positielabel()->text(), QStringLiteral("   x = 1"));
}

TEST_F(Oppervlakten, HetTweedeTabbladZetEenStipPerStrook) {
    zetf("x");
    open();
    w->zettab(Toppervlakteform::OPPFUNCTIE);
    EXPECT_EQ(w->aantalbox()->value(), 400);
    interval("0", "1", 10);
    w->methodevink(Strookmethode::Links)->setChecked(true);
    w->methodevink(Strookmethode::Rechts)->setChecked(true);
    loop(SNELHEID_SNEL);
    EXPECT_EQ(w->waardelabel(Strookmethode::Links)->text(), QStringLiteral("0.45"));
    EXPECT_EQ(w->waardelabel(Strookmethode::Rechts)->text(), QStringLiteral("0.55"));
    EXPECT_TRUE(w->waardelabel(Strookmethode::Midden)->isHidden());
    const QRgb links = toQColor(METHODEKLEUREN[int(Strookmethode::Links)]).rgb();
    const QRgb rechts = toQColor(METHODEKLEUREN[int(Strookmethode::Rechts)]).rgb();
    EXPECT_TRUE(kleurbij(1, 0.45L, links));
    EXPECT_TRUE(kleurbij(0.5L, 0.1L, links)); // after five strips: 0 + 0.1 + ... + 0.4, times 0.1
    EXPECT_TRUE(kleurbij(1, 0.55L, rechts));
    EXPECT_EQ(aantal(GROEN), 0); // no strips on this tab
}

TEST_F(Oppervlakten, BreedteEnAantalBlijvenBijElkaar) {
    zetf("x");
    open();
    interval("0", "1", 5);
    EXPECT_EQ(w->breedtebox()->text(), QStringLiteral("0.2"));
    auto kleur = [this] { return w->aantalbox()->palette().color(QPalette::Base); };
    EXPECT_EQ(kleur(), QColor(Qt::white));

    // A new end with a valid count: the width follows.
    w->eindbox()->zetinvoer(QStringLiteral("2"));
    EXPECT_EQ(w->breedtebox()->text(), QStringLiteral("0.4"));

    // A width that divides the interval gives the count.
    w->breedtebox()->zetinvoer(QStringLiteral("0.25"));
    EXPECT_EQ(w->aantalbox()->value(), 8);
    EXPECT_EQ(kleur(), QColor(Qt::white));

    // One that does not: the count goes silver and the run takes the width.
    w->eindbox()->zetinvoer(QStringLiteral("1"));
    w->breedtebox()->zetinvoer(QStringLiteral("0.3"));
    EXPECT_EQ(kleur(), QColor(192, 192, 192));
    EXPECT_EQ(w->breedtebox()->text(), QStringLiteral("0.3"));
    loop(SNELHEID_SNEL);
    // 0·0.3 + 0.3·0.3 + 0.6·0.3 + 0.9·0.1: the last strip ends on b.
    EXPECT_EQ(som(Strookmethode::Links), QStringLiteral("0.36"));
    EXPECT_EQ(w->positielabel()->text(), QStringLiteral("  x = 1"));

    // Each tab keeps its own; a count typed makes it valid again.
    w->zettab(Toppervlakteform::OPPFUNCTIE);
    EXPECT_EQ(w->aantalbox()->value(), 400);
    EXPECT_EQ(w->breedtebox()->text(), QStringLiteral("0.0025"));
    EXPECT_EQ(kleur(), QColor(Qt::white));
    w->zettab(Toppervlakteform::OPPERVLAKTE);
    EXPECT_EQ(w->breedtebox()->text(), QStringLiteral("0.3"));
    EXPECT_EQ(kleur(), QColor(192, 192, 192));
    w->aantalbox()->setValue(4);
    EXPECT_EQ(w->breedtebox()->text(), QStringLiteral("0.25"));
    EXPECT_EQ(kleur(), QColor(Qt::white));
}

TEST_F(Oppervlakten, HetIntervalBegintAlsHetBeeld) {
    zetf("x");
    zetvenster(-3, 7, -2, 2);
    open();
    EXPECT_EQ(w->beginbox()->value(), -3);
    EXPECT_EQ(w->eindbox()->value(), 7);
    EXPECT_EQ(w->breedtebox()->text(), QStringLiteral("1"));
}

TEST_F(Oppervlakten, DePrimitieveStaatRoodEnGaatDoorBeginNul) {
    zetf("x");
    zetvenster(-2, 2, -1, 3);
    open();
    interval("0", "1", 10);
    // Only on the second tab.
    EXPECT_FALSE(knop("primitieve")->isEnabled());
    w->zettab(Toppervlakteform::OPPFUNCTIE);
    ASSERT_TRUE(knop("primitieve")->isEnabled());

    primitief("x^2/2 + 1", true);
    ASSERT_NE(primitieve(*doc), nullptr);
    const QRgb rood = toQColor(PRIMITIEVEKLEUR).rgb();
    EXPECT_TRUE(kleurbij(1.5L, 1.125L, rood)); // F(1.5) - F(0)
    EXPECT_FALSE(kleurbij(1.5L, 2.125L, rood));
    auto* label = w->findChild<QLabel*>(QStringLiteral("primitievelabel"));
    EXPECT_EQ(label->text(), QStringLiteral("F(x)="));
    EXPECT_TRUE(label->isVisible());

    // The clipboard and the printer take the picture with F's formula on it.
    const QImage kopie = w->afbeelding();
    ASSERT_EQ(kopie.size(), w->beeld()->achtergrond().size());
    const QRect vlak = w->findChild<QWidget*>(QStringLiteral("primitievevlak"))->geometry();
    EXPECT_NE(kopie.copy(vlak), w->beeld()->achtergrond().copy(vlak));
    EXPECT_EQ(kopie.copy(0, vlak.bottom() + 1, kopie.width(), 100),
              w->beeld()->achtergrond().copy(0, vlak.bottom() + 1, kopie.width(), 100));

    // The constant follows a.
    w->beginbox()->zetinvoer(QStringLiteral("1"));
    EXPECT_TRUE(kleurbij(1.5L, 0.625L, rood)); // F(1.5) - F(1)

    // Without adjusting F is drawn as it is.
    primitief("x^2/2 + 1", false);
    EXPECT_FALSE(sessiekeuzes().constanteaanpassen);
    EXPECT_TRUE(kleurbij(1.5L, 2.125L, rood));
    EXPECT_FALSE(kleurbij(1.5L, 0.625L, rood));

    // Not on the first tab.
    w->zettab(Toppervlakteform::OPPERVLAKTE);
    EXPECT_FALSE(label->isVisible());
    EXPECT_FALSE(kleurbij(1.5L, 2.125L, rood));

    // An empty formula deletes F.
    w->zettab(Toppervlakteform::OPPFUNCTIE);
    primitief("", true);
    EXPECT_EQ(primitieve(*doc), nullptr);
    EXPECT_FALSE(label->isVisible());
    EXPECT_FALSE(kleurbij(1.5L, 1.125L, rood));
}

TEST_F(Oppervlakten, TijdensEenLoopOpentDePrimitieveNiet) {
    zetf("x");
    open();
    w->zettab(Toppervlakteform::OPPFUNCTIE);
    w->methodevink(Strookmethode::Links)->setChecked(true);
    w->loop().zetsnelheid(SNELHEID_STAP);
    w->loop().knop("Start")->trigger();
    ASSERT_TRUE(bezig());
    test::Modaalscript geen;
    overvenster(geen);
    knop("primitieve")->trigger();
    // A modal dialog would have held the trigger until the script closed it
    // as unexpected; a modeless one would be showing now.
    EXPECT_TRUE(geen.fouten.empty()) << geen.fouten.front();
    for (QWidget* t : QApplication::topLevelWidgets())
        EXPECT_FALSE(qobject_cast<QDialog*>(t) && t->isVisible());
    EXPECT_TRUE(bezig());
}

TEST_F(Oppervlakten, EenNieuwVoorschriftWistDePrimitieve) {
    zetf("x");
    auto F = std::make_unique<tfunctie>("x^2/2");
    zetprimitieve(*doc, std::move(F));
    ASSERT_NE(primitieve(*doc), nullptr);
    open();
    test::Modaalscript script;
    overvenster(script);
    script.dan<Tdefform3>([](Tdefform3* d) {
        d->formulewissen();
        d->formule()->typtekst("x^3");
        d->okclick();
    });
    knop("voorschrift")->trigger();
    EXPECT_TRUE(script.fouten.empty()) << script.fouten.front();
    EXPECT_EQ(primitieve(*doc), nullptr);
    ASSERT_NE(analysef(*doc), nullptr);
    EXPECT_EQ(analysef(*doc)->Evaluate(2).value, 8);
    EXPECT_EQ(doc->aantal(), 1);
}

TEST_F(Oppervlakten, ZonderFKanStartNietEnMetHetVoorschriftWel) {
    open();
    QAction* start = w->loop().knop("Start");
    EXPECT_FALSE(start->isEnabled());
    test::Modaalscript script;
    overvenster(script);
    script.dan<Tdefform3>([](Tdefform3* d) {
        d->formule()->typtekst("2");
        d->okclick();
    });
    knop("voorschrift")->trigger();
    EXPECT_TRUE(script.fouten.empty()) << script.fouten.front();
    ASSERT_NE(analysef(*doc), nullptr);
    EXPECT_TRUE(start->isEnabled());
    interval("0", "1", 4);
    loop(SNELHEID_SNEL);
    EXPECT_EQ(som(Strookmethode::Links), QStringLiteral("2"));
    EXPECT_TRUE(start->isEnabled());
}

TEST_F(Oppervlakten, EenLoopEindigtOpEscStopEnEenNieuweMaat) {
    zetf("x");
    open();
    struct Geval {
        const char* naam;
        std::function<void()> eindig;
    };
    const Geval gevallen[] = {
        {"Esc", [this] { QTest::keyClick(w->beeld(), Qt::Key_Escape); }},
        {"Stop", [this] { w->loop().knop("Stop")->trigger(); }},
        {"maat",
         [this] {
             w->setWindowState(Qt::WindowNoState);
             w->resize(w->width() - 50, w->height() - 40);
             QApplication::processEvents();
         }},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        interval("0", "1", 10);
        w->loop().zetsnelheid(SNELHEID_NORMAAL);
        w->loop().knop("Start")->trigger();
        ASSERT_TRUE(bezig());
        g.eindig();
        EXPECT_FALSE(bezig());
        EXPECT_TRUE(w->beginbox()->isEnabled());
        // Nothing more happens once it has ended: the timers are off, and a
        // tick or idle step that was already on its way does nothing.
        EXPECT_FALSE(w->loop().timer().isActive());
        EXPECT_FALSE(w->loop().rusttimer().isActive());
        const QString stand = som(Strookmethode::Links);
        w->loop().machine().tik();
        w->loop().machine().rust();
        EXPECT_EQ(som(Strookmethode::Links), stand);
    }
}

TEST_F(Oppervlakten, HetVensterVerlatenStoptDeLoop) {
    zetf("x");
    open();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    interval("0", "1", 10);
    w->loop().zetsnelheid(SNELHEID_NORMAAL);
    w->loop().knop("Start")->trigger();
    ASSERT_TRUE(bezig());
    // Another window over it takes the focus away.
    QWidget ander;
    ander.setWindowModality(Qt::ApplicationModal);
    ander.show();
    ander.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&ander));
    EXPECT_TRUE(QTest::qWaitFor([this] { return !bezig(); }, 2000));
    EXPECT_TRUE(w->beginbox()->isEnabled());
}

TEST_F(Oppervlakten, HelpNaarDeBladzijdeVanHetTabblad) {
    std::vector<QString> geopend;
    zetHelpbasis(QStringLiteral("https://school.example/lumetra/"));
    zetHelpOpener([&](const QUrl& u) {
        geopend.push_back(u.toString());
        return true;
    });
    open();
    knop("Help")->trigger();
    w->zettab(Toppervlakteform::OPPFUNCTIE);
    knop("Help")->trigger();
    zetHelpOpener({});
    zetHelpbasis(QString());
    ASSERT_EQ(geopend.size(), 2u);
    EXPECT_TRUE(geopend[0].contains("oppervlakten")) << geopend[0].toStdString();
    EXPECT_TRUE(geopend[1].contains("oppervlaktefunctie")) << geopend[1].toStdString();
}

// Every toolbar button shows its hint.
TEST_F(Oppervlakten, ElkeKnopToontZijnHint) {
    zetf("x");
    open();
    test::verwachtknophints(w.get());
}

} // namespace
