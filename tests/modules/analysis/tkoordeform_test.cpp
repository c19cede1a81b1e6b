// The slopes window driven offscreen: P at the middle tick, the ten chords
// of a run with their table and their pixels, the refused h, the steps of
// h, the value asked where f has none, the sweep of the second tab with its
// points and its table, each tab's own speed, "Schoon", Stop, the click
// that moves P and the magnifying window.
#include "modules/analysis/tkoordeform.h"

#include <QAction>
#include <QLabel>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cmath>

#include "editor/tformule.h"
#include "editor/tnumberedit.h"
#include "engine/nametable.h"
#include "graphwin/tdefform3.h"
#include "graphwin/ttabelform.h"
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

// Colours are compared with the alpha bits forced on, as aantal and kleurbij do. Red marks the
// chords, Q and the sweep points, green marks P, and purple marks the derivative f'.
const QRgb ROOD = toQColor(bgr::red).rgb();
const QRgb GROEN = toQColor(bgr::green).rgb();
const QRgb PAARS = toQColor(bgr::purple).rgb();

class Hellingen : public ::testing::Test {
  protected:
    void SetUp() override {
        // Every message is collected and answered with MR_OK, so a message box never blocks the
        // test, and TearDown can check the messages afterwards.
        zetMeldingHandler([this](const QString& tekst, int, Knoppen) {
            meldingen.push_back(tekst);
            return MR_OK;
        });
        AsInstellingen a;
        a.xaxis = "x";
        a.yaxis = "y";
        doc = std::make_unique<tfunctielijst>(a);
        // The default view is [-4, 4] x [-2, 10]. Tests that need another view call zetvenster
        // before open().
        zetvenster(-4, 4, -2, 10);
    }
    void TearDown() override {
        // Stops any run still going before the window is destroyed, so no run is left active when
        // the window goes.
        if (w) w->loop().stop();
        w.reset();
        // Clears the user functions the test registered, such as f and f', so each test starts
        // from a name table without them.
        naamtabel().verwijderGebruikersfuncties();
        zetMeldingHandler({});
        // A test that expects a message must clear meldingen itself, or it fails here. gtest only
        // evaluates the streamed message when the check fails, so front() is read only when the
        // vector is non-empty.
        EXPECT_TRUE(meldingen.empty()) << meldingen.front().toStdString();
    }

    void zetvenster(extended xmin, extended xmax, extended ymin, extended ymax) {
        doc->assen.xmin = xmin, doc->assen.xmax = xmax;
        doc->assen.ymin = ymin, doc->assen.ymax = ymax;
    }
    // The formula becomes the document's f under the name "f". As DeAfgeleideTerVergelijking
    // shows, setting a new f also drops any f'.
    void zetf(const char* formule) {
        auto f = std::make_unique<tfunctie>(formule);
        f->naam = "f";
        zetanalysef(*doc, std::move(f));
    }
    // The window is shown and exposed before prepareform runs. An ASSERT failing here returns only
    // from open(), so the test itself then goes on.
    void open(const char* formule) {
        zetf(formule);
        w = std::make_unique<Tkoordeform>(*doc, profiel);
        w->resize(1000, 700);
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        w->prepareform();
    }
    QAction* knop(const char* naam) { return w->knop(QString::fromLatin1(naam)); }
    QAction* loopknop(const char* naam) { return w->loop().knop(naam); }
    bool bezig() const { return w->loop().machine().bezig(); }
    // Starts at the speed and fires the timer until the run ends.
    int loop(int snelheid, int maxtikken = 1000) {
        w->loop().zetsnelheid(snelheid);
        loopknop("Start")->trigger();
        int tikken = 0;
        while (bezig() && tikken < maxtikken && test::vuur(w->loop().timer()))
            ++tikken;
        return tikken;
    }
    // Row 0 is the header.
    QString cel(int t, int r, int k) const {
        // Row r of the table is item(r - 1). A missing item reads as an empty string.
        const QTableWidgetItem* c =
            r == 0 ? w->tabel(t)->horizontalHeaderItem(k) : w->tabel(t)->item(r - 1, k);
        return c ? c->text() : QString();
    }
    // The rows with the header.
    int rijen(int t) const { return w->tabel(t)->rowCount() + 1; }
    int aantal(QRgb kleur) const {
        const QImage& b = w->beeld()->achtergrond();
        int n = 0;
        for (int y = 0; y < b.height(); ++y)
            for (int x = 0; x < b.width(); ++x)
                n += (b.pixel(x, y) | 0xff000000u) == kleur;
        return n;
    }
    // World coordinates are rounded to the nearest pixel, and the 3x3 block around it is searched.
    // valid() matters at the edges: the point (4, 7.3) lies on xmax, where the rounded column can
    // fall just outside the image.
    bool kleurbij(extended x, extended y, QRgb kleur) const {
        const schermafbeelding& a = w->beeld()->afbeelding();
        const int kx = int(std::lround(double(a.kolom(x))));
        const int ky = int(std::lround(double(a.rij(y))));
        const QImage& b = w->beeld()->achtergrond();
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (b.valid(kx + dx, ky + dy) && (b.pixel(kx + dx, ky + dy) | 0xff000000u) == kleur)
                    return true;
        return false;
    }

    std::unique_ptr<tfunctielijst> doc;
    std::unique_ptr<Tkoordeform> w;
    tinstelobject profiel;
    std::vector<QString> meldingen;
};

// The view runs from -4 to 4, so the middle of the nine ticks is 0. The chords' h starts at 1 and
// the sweep's h at 0.1.
TEST_F(Hellingen, PBijDeMiddelsteStreep) {
    open("x^2");
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Hellingen"));
    // The middle tick is the origin, which has no label: P at its neighbour.
    EXPECT_EQ(w->x0(), 1);
    EXPECT_EQ(w->hbox(0)->value(), 1);
    EXPECT_EQ(w->hbox(1)->value(), 0.1L);
    EXPECT_EQ(w->ylabel()->text(), QStringLiteral("1"));
    EXPECT_TRUE(loopknop("Normaal")->isChecked());
    EXPECT_TRUE(kleurbij(1, 1, GROEN));
    // A text that is no number, and a point outside f's domain.
    w->xbox()->zetinvoer(QStringLiteral("a"));
    // The label shows "...." when the input is not a number and "..." when f has no value there;
    // these are two different texts.
    EXPECT_EQ(w->ylabel()->text(), QStringLiteral("...."));
    // The first window is destroyed before open() sets the new f and builds a new one.
    w.reset();
    open("sqrt(x)");
    w->xbox()->zetinvoer(QStringLiteral("-1"));
    EXPECT_EQ(w->ylabel()->text(), QStringLiteral("..."));
    w->xbox()->zetinvoer(QStringLiteral("4"));
    EXPECT_EQ(w->ylabel()->text(), QStringLiteral("2"));
}

TEST_F(Hellingen, TienKoordenVanXKwadraat) {
    open("x^2");
    w->xbox()->zetinvoer(QStringLiteral("1"));
    w->hbox(0)->zetinvoer(QStringLiteral("1"));
    w->loop().zetsnelheid(SNELHEID_SNEL);
    loopknop("Start")->trigger();
    // At SNELHEID_SNEL a chord comes every 5 ms. Until the run ends, the inputs, the tabs and
    // "Schoon" are disabled.
    EXPECT_EQ(w->loop().timer().interval(), 5);
    EXPECT_FALSE(knop("voorschrift")->isEnabled());
    EXPECT_FALSE(knop("Schoon")->isEnabled());
    EXPECT_FALSE(w->xbox()->isEnabled());
    EXPECT_FALSE(w->hbox(0)->isEnabled());
    EXPECT_FALSE(w->omhoogknop(0)->isEnabled());
    EXPECT_FALSE(w->tabs()->isEnabled());
    int tikken = 0;
    while (bezig() && test::vuur(w->loop().timer()))
        ++tikken;
    // One firing per chord gives ten chords, with Δx = k·h/10 for k from 10 down to 1.
    EXPECT_EQ(tikken, 10);
    EXPECT_TRUE(w->xbox()->isEnabled());
    EXPECT_TRUE(knop("Schoon")->isEnabled());
    ASSERT_EQ(rijen(0), 11);
    EXPECT_EQ(cel(0, 0, 0), QStringLiteral("Δx"));
    EXPECT_EQ(cel(0, 0, 2), QStringLiteral("Δy/Δx"));
    const char* dx[] = {"1", "0.9", "0.8", "0.7", "0.6", "0.5", "0.4", "0.3", "0.2", "0.1"};
    for (int r = 1; r <= 10; ++r) {
        EXPECT_EQ(cel(0, r, 0), QString::fromLatin1(dx[r - 1]));
        // Row r has Δx = 1.1 - r/10 and slope 2 + Δx, so row 1 gives 3.0000 and row 10 gives
        // 2.1000.
        EXPECT_EQ(cel(0, r, 2), QStringLiteral("%1").arg(3.1 - r / 10.0, 0, 'f', 4)) << r;
    }
    // The Δy column for Δx = 1 is (1 + 1)² - 1² = 3.
    EXPECT_EQ(cel(0, 1, 1), QStringLiteral("3"));
    // The last chord, slope 2.1 through (1, 1), crosses the whole picture;
    // P green, Q a red ring at (1.1, 1.21).
    EXPECT_TRUE(kleurbij(0, 1 - 2.1L, ROOD));
    EXPECT_TRUE(kleurbij(4, 1 + 2.1L * 3, ROOD));
    EXPECT_TRUE(kleurbij(1, 1, GROEN));
    // "Schoon": the chord goes, P stays.
    knop("Schoon")->trigger();
    EXPECT_FALSE(kleurbij(4, 1 + 2.1L * 3, ROOD));
}

TEST_F(Hellingen, EenKoordeStapVoorStapEnDeTabelGroeit) {
    open("x^2");
    w->xbox()->zetinvoer(QStringLiteral("1"));
    w->hbox(0)->zetinvoer(QStringLiteral("-1"));
    w->loop().zetsnelheid(SNELHEID_STAP);
    loopknop("Start")->trigger();
    // At "Stap" the first chord comes at once.
    EXPECT_EQ(rijen(0), 2);
    // With h = -1 the first chord is k = 10, Δx = -1, with Q at (0, 0) and slope (0 - 1)/(-1) = 1.
    EXPECT_EQ(w->koorde().k, 10);
    EXPECT_EQ(cel(0, 1, 0), QStringLiteral("- 1"));
    EXPECT_EQ(cel(0, 1, 2), QStringLiteral("1.0000"));
    // To the left of P: the chord of slope 1 through (0, 0).
    EXPECT_TRUE(kleurbij(-3, -1.9L, ROOD) || kleurbij(3, 3, ROOD));
    loopknop("Doorgaan")->trigger();
    EXPECT_EQ(rijen(0), 3);
    // The second chord has Δx = -0.9, Q at (0.1, 0.01) and Δy = -0.99, so its slope is 1.1.
    EXPECT_EQ(cel(0, 2, 2), QStringLiteral("1.1000"));
    loopknop("Stop")->trigger();
    EXPECT_FALSE(bezig());
    // Stop keeps the rows that are already in the table.
    EXPECT_EQ(rijen(0), 3);
}

// The first tab refuses with "Kies getal ongelijk 0" and the second with "Kies h <> 0". With x0 =
// 1e20, x0 + 0.001 rounds back to x0, so that h is refused as well.
TEST_F(Hellingen, EenHDieNietsVerschuiftStartNiet) {
    struct Geval {
        extended x, h;
        int tab;
        const char* melding;
    };
    const Geval gevallen[] = {
        {1, 0, 0, "Kies getal ongelijk 0"},
        {1, 1e-31L, 0, "Kies getal ongelijk 0"},
        // Too small to move x0 at all.
        {1e20L, 0.001L, 0, "Kies getal ongelijk 0"},
        {1, 0, 1, "Kies h <> 0"},
        {1, 1e-31L, 1, "Kies h <> 0"},
    };
    open("x^2");
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(double(g.h));
        w->zettab(g.tab);
        w->xbox()->zetwaarde(g.x);
        w->hbox(g.tab)->zetwaarde(g.h);
        loopknop("Start")->trigger();
        EXPECT_FALSE(bezig());
        // Each refusal gives exactly one message. It is cleared so the next case, and TearDown,
        // start from an empty list.
        ASSERT_EQ(meldingen.size(), 1u);
        EXPECT_EQ(meldingen[0], QString::fromLatin1(g.melding));
        meldingen.clear();
        EXPECT_TRUE(w->xbox()->isEnabled());
    }
}

// Up multiplies h by 10 and down divides it by 10, so 0.5 goes to 5, then 0.5, then 0.05.
// tekenknop flips the sign. From 0, up gives 0.01 and down gives 1.
TEST_F(Hellingen, DeStappenVanH) {
    open("x");
    w->hbox(0)->zetinvoer(QStringLiteral("0.5"));
    w->omhoogknop(0)->click();
    EXPECT_EQ(w->hbox(0)->value(), 5);
    w->omlaagknop(0)->click();
    w->omlaagknop(0)->click();
    EXPECT_EQ(w->hbox(0)->value(), 0.05L);
    w->tekenknop(0)->click();
    EXPECT_EQ(w->hbox(0)->value(), -0.05L);
    w->hbox(0)->zetinvoer(QStringLiteral("0"));
    w->omhoogknop(0)->click();
    EXPECT_EQ(w->hbox(0)->value(), 0.01L);
    w->hbox(0)->zetinvoer(QStringLiteral("0"));
    w->omlaagknop(0)->click();
    EXPECT_EQ(w->hbox(0)->value(), 1);
    // Refused at the ends: h stays.
    w->hbox(1)->zetwaarde(1e-9L);
    w->omlaagknop(1)->click();
    EXPECT_EQ(w->hbox(1)->value(), 1e-9L);
    w->hbox(1)->zetwaarde(2e11L);
    w->omhoogknop(1)->click();
    EXPECT_EQ(w->hbox(1)->value(), 2e11L);
}

// sin(x)/x has no value at 0, so Start first asks for one through Tprobleemform.
TEST_F(Hellingen, FVanX0GevraagdWaarFGeenWaardeHeeft) {
    open("sin(x)/x");
    w->xbox()->zetinvoer(QStringLiteral("0"));
    EXPECT_EQ(w->ylabel()->text(), QStringLiteral("..."));
    w->hbox(0)->zetinvoer(QStringLiteral("1"));
    // Annuleren: no run.
    {
        test::Modaalscript script;
        script.dan<Tprobleemform>([](Tprobleemform* d) {
            EXPECT_EQ(d->windowTitle(), QStringLiteral("Probleem!!!"));
            d->reject();
        });
        loopknop("Start")->trigger();
        // script.fouten.front() is evaluated only when the check fails, which is when the list is
        // non-empty.
        EXPECT_TRUE(script.fouten.empty()) << script.fouten.front();
        EXPECT_TRUE(script.klaar());
    }
    EXPECT_FALSE(bezig());
    // 1 typed: the slopes go to 0, and the value stands for the next run.
    {
        test::Modaalscript script;
        script.dan<Tprobleemform>([](Tprobleemform* d) {
            d->waardebox()->zetinvoer(QStringLiteral("1"));
            d->accept();
        });
        loop(SNELHEID_SNEL);
        EXPECT_TRUE(script.klaar());
    }
    ASSERT_EQ(rijen(0), 11);
    // With f(0) = 1, h = 1 gives slope sin(1) - 1 ≈ -0.1585. Δx = 0.1 gives (0.998334 - 1)/0.1 ≈
    // -0.0167.
    EXPECT_EQ(cel(0, 1, 2), QStringLiteral("- 0.1585"));
    EXPECT_EQ(cel(0, 10, 2), QStringLiteral("- 0.0167"));
    EXPECT_EQ(w->ylabel()->text(), QStringLiteral("1"));
    // The second run asks nothing because the value typed earlier still stands. It replaces the
    // rows rather than adding to them, so there are still 11.
    loop(SNELHEID_SNEL);
    EXPECT_EQ(rijen(0), 11);
}

TEST_F(Hellingen, DeHellinggrafiekVanXTotDeDerde) {
    zetvenster(-3, 3, -2, 30);
    open("x^3");
    w->zettab(Tkoordeform::HELLINGGRAFIEK);
    EXPECT_TRUE(loopknop("Normaal")->isChecked());
    w->hbox(1)->zetinvoer(QStringLiteral("0.1"));
    w->loop().zetsnelheid(SNELHEID_SNEL);
    loopknop("Start")->trigger();
    EXPECT_EQ(w->loop().timer().interval(), 5);
    ASSERT_TRUE(test::vuur(w->loop().timer()));
    // Eleven positions per tick.
    EXPECT_EQ(w->veger().punten().size(), 11u);
    // Stop halfway keeps what is drawn.
    for (int i = 0; i < 40; ++i)
        ASSERT_TRUE(test::vuur(w->loop().timer()));
    loopknop("Stop")->trigger();
    EXPECT_FALSE(bezig());
    // After 41 firings, Stop keeps 41·11 = 451 points.
    EXPECT_EQ(w->veger().punten().size(), 41u * 11);
    const int tikken = loop(SNELHEID_SNEL);
    // Start after Stop begins a new sweep of 1501 positions. At 11 per firing that takes 137
    // firings, since 136·11 = 1496 positions fall short.
    EXPECT_EQ(tikken, 137); // 1501 positions, 11 a tick
    ASSERT_EQ(w->veger().punten().size(), 1501u);
    // For x³ with h = 0.1, ((x + h)³ - x³)/h = 3x² + 3xh + h², which is 3x² + 0.3x + 0.01.
    for (const Veegpunt& p : w->veger().punten())
        ASSERT_NEAR(double(p.m), double(3 * p.x * p.x + 0.3L * p.x + 0.01L), 1e-9);
    // Red points on 3x² + 0.3x + 0.01 where it lies in the view.
    for (extended x : {-2.5L, -1.0L, 0.0L, 1.5L, 2.8L})
        EXPECT_TRUE(kleurbij(x, 3 * x * x + 0.3L * x + 0.01L, ROOD)) << double(x);
    // A row per tick mark.
    const int aantalrijen = rijen(1);
    EXPECT_GE(aantalrijen, 7);
    EXPECT_EQ(cel(1, 0, 0), QStringLiteral("x"));
    bool een = false;
    for (int r = 1; r < aantalrijen; ++r)
        if (cel(1, r, 0) == QStringLiteral("1")) {
            een = true;
            EXPECT_EQ(cel(1, r, 1), QStringLiteral("1"));
            // At the tick x = 1: f = 1 and m = 3 + 0.3 + 0.01 = 3.31.
            EXPECT_EQ(cel(1, r, 2), QStringLiteral("3.3100"));
        }
    EXPECT_TRUE(een);
    // "Schoon": the points go.
    knop("Schoon")->trigger();
    // "Schoon" removes the red points and leaves only the header row in the table.
    EXPECT_FALSE(kleurbij(2.8L, 3 * 2.8L * 2.8L + 0.3L * 2.8L + 0.01L, ROOD));
    EXPECT_EQ(rijen(1), 1);
}

TEST_F(Hellingen, DeAfgeleideTerVergelijking) {
    open("x^2");
    w->zettab(Tkoordeform::HELLINGGRAFIEK);
    EXPECT_TRUE(knop("afgeleide")->isEnabled());
    auto fa = std::make_unique<tfunctie>("2x");
    zetafgeleide(*doc, std::move(fa));
    w->tekenf();
    // The derivative 2x passes through (1, 2) and is drawn in purple.
    EXPECT_TRUE(kleurbij(1, 2, PAARS));
    // Not on the first tab; and a new f takes f' with it.
    w->zettab(Tkoordeform::HELLING);
    EXPECT_FALSE(knop("afgeleide")->isEnabled());
    EXPECT_EQ(aantal(PAARS), 0);
    zetf("x^3");
    EXPECT_EQ(afgeleide(*doc), nullptr);
}

TEST_F(Hellingen, DeAfgeleideGetypt) {
    open("x^2");
    w->zettab(Tkoordeform::HELLINGGRAFIEK);
    test::Modaalscript script;
    // The first script step only waits for the window that is already open, so the next step is
    // sure to act on the dialog.
    script.dan<Tkoordeform>([](Tkoordeform*) {});
    ASSERT_TRUE(QTest::qWaitFor([&script] { return script.klaar(); }, 2000));
    QString titel;
    script.dan<Tdefform3>([&titel](Tdefform3* d) {
        titel = d->windowTitle();
        d->formulewissen();
        d->formule()->typtekst("2x");
        d->okclick();
    });
    knop("afgeleide")->trigger();
    EXPECT_TRUE(script.fouten.empty()) << script.fouten.front();
    EXPECT_EQ(titel, QStringLiteral("Afgeleide"));
    ASSERT_NE(afgeleide(*doc), nullptr);
    // The typed 2x is stored as the document's f', and it gives 6 at x = 3.
    EXPECT_EQ(afgeleide(*doc)->Evaluate(3).value, 6);
    EXPECT_TRUE(kleurbij(1, 2, PAARS));
    // The formula at the top right, with the profile's name for it.
    EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("afgeleidelabel"))->text(),
              QStringLiteral("dy/dx ="));
}

// Each tab keeps its own speed setting. A normal pace means 100 ms between sweep steps and 300 ms
// between chords.
TEST_F(Hellingen, ElkTabbladZijnEigenSnelheid) {
    open("x");
    loopknop("Snel")->trigger();
    w->zettab(Tkoordeform::HELLINGGRAFIEK);
    EXPECT_TRUE(loopknop("Normaal")->isChecked());
    w->loop().zetsnelheid(SNELHEID_STAP);
    w->zettab(Tkoordeform::HELLING);
    EXPECT_TRUE(loopknop("Snel")->isChecked());
    w->zettab(Tkoordeform::HELLINGGRAFIEK);
    EXPECT_TRUE(loopknop("Stap")->isChecked());
    // Normal pace differs: 300 ms per chord, 100 ms per sweep step.
    w->loop().zetsnelheid(SNELHEID_NORMAAL);
    loopknop("Start")->trigger();
    EXPECT_EQ(w->loop().timer().interval(), 100);
    loopknop("Stop")->trigger();
    w->zettab(Tkoordeform::HELLING);
    w->loop().zetsnelheid(SNELHEID_NORMAAL);
    loopknop("Start")->trigger();
    EXPECT_EQ(w->loop().timer().interval(), 300);
}

TEST_F(Hellingen, EenKlikVerplaatstP) {
    open("x^2");
    const schermafbeelding& a = w->beeld()->afbeelding();
    const int kolom = int(std::lround(double(a.kolom(2))));
    const int rij = int(std::lround(double(a.rij(5))));
    // Only the click's column moves P: P then lies on the graph at (x0, x0²), and the clicked row
    // 5 is not used. The 0.05 margin allows for pixel rounding.
    QTest::mouseClick(w->beeld(), Qt::LeftButton, {}, QPoint(kolom, rij));
    EXPECT_NEAR(double(w->x0()), 2, 0.05);
    EXPECT_TRUE(kleurbij(w->x0(), w->x0() * w->x0(), GROEN));
    // A drag draws no zoom rectangle: the view stays the document's.
    const Venster voor = w->beeld()->venster();
    // A drag followed by a click leaves the view and the zoom box untouched.
    QTest::mousePress(w->beeld(), Qt::LeftButton, {}, QPoint(50, 50));
    QTest::mouseMove(w->beeld(), QPoint(200, 200));
    QTest::mouseRelease(w->beeld(), Qt::LeftButton, {}, QPoint(200, 200));
    QTest::mouseClick(w->beeld(), Qt::LeftButton, {}, QPoint(120, 120));
    EXPECT_EQ(w->beeld()->venster().xmin, voor.xmin);
    EXPECT_EQ(w->beeld()->venster().ymax, voor.ymax);
    EXPECT_FALSE(w->beeld()->zoomvak());
}

TEST_F(Hellingen, HetZoomscherm) {
    open("x^2");
    w->xbox()->zetinvoer(QStringLiteral("1"));
    w->hbox(0)->zetinvoer(QStringLiteral("1"));
    knop("Uitvergroten")->trigger();
    ASSERT_NE(w->zoomscherm(), nullptr);
    EXPECT_EQ(w->zoomscherm()->windowTitle(), QStringLiteral("Zoom scherm"));
    auto telt = [this](QRgb kleur) {
        const QImage& b = w->zoomscherm()->beeld();
        int n = 0;
        for (int y = 0; y < b.height(); ++y)
            for (int x = 0; x < b.width(); ++x)
                n += (b.pixel(x, y) | 0xff000000u) == kleur;
        return n;
    };
    // Before a run the zoom window shows P in green and no red.
    EXPECT_GT(telt(GROEN), 0);
    EXPECT_EQ(telt(ROOD), 0);
    w->loop().zetsnelheid(SNELHEID_STAP);
    loopknop("Start")->trigger();
    // At the Stap speed the first chord is drawn at once, and it shows up in red in the zoom
    // window too.
    EXPECT_GT(telt(ROOD), 0);
    loopknop("Stop")->trigger();
    // Another tab closes it, and there it can't be opened.
    w->zettab(Tkoordeform::HELLINGGRAFIEK);
    // Moving to the sweep tab closes the zoom window and disables the button that opens it.
    EXPECT_EQ(w->zoomscherm(), nullptr);
    EXPECT_FALSE(knop("Uitvergroten")->isEnabled());
}

// A table as f: the chords run between its points as the table's graph
// connects them.
TEST_F(Hellingen, EenTabelAlsF) {
    open("x");
    test::Modaalscript script;
    script.dan<Tkoordeform>([](Tkoordeform*) {});
    ASSERT_TRUE(QTest::qWaitFor([&script] { return script.klaar(); }, 2000));
    // The table (0, 0), (1, 1), (2, 4) becomes f.
    script.dan<Ttabelform>([](Ttabelform* d) {
        QTableWidget* g = d->grid();
        g->setRowCount(3);
        const char* cellen[3][2] = {{"0", "0"}, {"1", "1"}, {"2", "4"}};
        for (int r = 0; r < 3; ++r)
            for (int k = 0; k < 2; ++k)
                g->setItem(r, k, new QTableWidgetItem(QString::fromLatin1(cellen[r][k])));
        d->accept();
    });
    knop("tabel")->trigger();
    EXPECT_TRUE(script.fouten.empty()) << script.fouten.front();
    ASSERT_NE(analysef(*doc), nullptr);
    EXPECT_TRUE(analysef(*doc)->IsTabel());
    w->xbox()->zetinvoer(QStringLiteral("0"));
    w->hbox(0)->zetinvoer(QStringLiteral("2"));
    // x0 = 0 and h = 2, so row r has Δx = 2·(11 - r)/10.
    loop(SNELHEID_SNEL);
    // From (0, 0) to (2, 4): slope 2; to (1, 1): slope 1.
    EXPECT_EQ(cel(0, 1, 2), QStringLiteral("2.0000"));
    // Row 6 has Δx = 1, so Q is (1, 1) and the slope is 1.
    EXPECT_EQ(cel(0, 6, 2), QStringLiteral("1.0000"));
}

} // namespace
