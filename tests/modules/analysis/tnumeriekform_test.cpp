// The web graphs window driven offscreen: the web of a run at "Snel" step
// by step and its pixels, the table and its index, a step that fails with
// its message, an undefined start, the rebuild from a new start value, the
// side plot, "Schoon", Stop, the zoom on the window's own view and square
// units from 0.
#include "modules/analysis/tnumeriekform.h"

#include <QAction>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

#include "editor/tnumberedit.h"
#include "engine/nametable.h"
#include "graphwin/tframe1.h"
#include "modules/frame/analysedocument.h"
#include "modules/frame/loopknoppen.h"
#include "modules/frame/modulebeeld.h"
#include "platform/bgr.h"
#include "platform/colors.h"
#include "platform/melding.h"
#include "shell/instelobject.h"
#include "support/timers.h"

using namespace lumetra;

namespace {

const QRgb ROOD = toQColor(bgr::red).rgb();
const QRgb FUCHSIA = toQColor(bgr::fuchsia).rgb();

class Webgrafieken : public ::testing::Test {
  protected:
    void SetUp() override {
        zetMeldingHandler([this](const QString& tekst, int, Knoppen) {
            meldingen.push_back(tekst);
            // A step's message waits while the run is already over.
            if (w) stilbijmelding = !w->loop().timer().isActive();
            return MR_OK;
        });
        AsInstellingen a;
        a.xaxis = "x";
        a.yaxis = "y";
        doc = std::make_unique<tfunctielijst>(a);
        zetvenster(-1, 3, -1, 3);
    }
    void TearDown() override {
        if (w) w->loop().stop();
        w.reset();
        naamtabel().verwijderGebruikersfuncties();
        zetMeldingHandler({});
        EXPECT_TRUE(meldingen.empty()) << meldingen.front().toStdString();
    }

    void zetvenster(extended xmin, extended xmax, extended ymin, extended ymax) {
        doc->assen.xmin = xmin, doc->assen.xmax = xmax;
        doc->assen.ymin = ymin, doc->assen.ymax = ymax;
        // Typed ranges, which the automatic range leaves alone.
        doc->assen.xmintekst = std::to_string(double(xmin));
        doc->assen.xmaxtekst = std::to_string(double(xmax));
        doc->assen.ymintekst = std::to_string(double(ymin));
        doc->assen.ymaxtekst = std::to_string(double(ymax));
    }
    void open(const char* formule, bool schuif = false) {
        auto f = std::make_unique<tfunctie>(formule);
        f->naam = "f";
        f->schuifparameter = schuif;
        if (schuif) {
            // Learns the parameters, as the formula dialog does.
            CheckOptions c;
            c.xName = "x";
            c.yName = "y";
            ASSERT_TRUE(f->Check(c));
        }
        zetanalysef(*doc, std::move(f));
        w = std::make_unique<Tnumeriekform>(*doc, profiel);
        w->resize(1000, 700);
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        w->prepareform();
    }
    QAction* knop(const char* naam) { return w->knop(QString::fromLatin1(naam)); }
    QAction* loopknop(const char* naam) { return w->loop().knop(naam); }
    bool bezig() const { return w->loop().machine().bezig(); }
    // A run at "Snel" from the start value, n steps after the first iterate.
    void stappen(const char* begin, int n) {
        w->beginbox()->zetinvoer(QString::fromLatin1(begin));
        w->loop().zetsnelheid(SNELHEID_SNEL);
        loopknop("Start")->trigger();
        for (int i = 0; i < n && bezig(); ++i)
            ASSERT_TRUE(test::vuur(w->loop().timer()));
        loopknop("Stop")->trigger();
    }
    // Row 0 is the header, row r iterate r.
    QString cel(int r, int k) const {
        const QTableWidgetItem* c =
            r == 0 ? w->tabel()->horizontalHeaderItem(k) : w->tabel()->item(r - 1, k);
        return c ? c->text() : QString();
    }
    // The rows with the header.
    int rijen() const { return w->tabel()->rowCount() + 1; }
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
    std::unique_ptr<Tnumeriekform> w;
    tinstelobject profiel;
    std::vector<QString> meldingen;
    bool stilbijmelding = false;
};

TEST_F(Webgrafieken, HetVensterOpent) {
    open("0.5x + 1");
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Web-grafieken"));
    EXPECT_TRUE(loopknop("Stap")->isChecked());
    EXPECT_TRUE(loopknop("Start")->isEnabled());
    EXPECT_EQ(w->beginbox()->value(), 0);
    EXPECT_TRUE(w->iteraten().empty());
    EXPECT_EQ(rijen(), 2);
    EXPECT_EQ(cel(0, 0), QStringLiteral("n"));
    EXPECT_EQ(cel(0, 1), QStringLiteral("x\nuₙ"));
    EXPECT_EQ(cel(0, 2), QStringLiteral("y\nuₙ₊₁"));
    EXPECT_EQ(w->opgeslagen().xmin, -1);
    EXPECT_EQ(w->opgeslagen().ymax, 3);
    // y = x in fuchsia, the start value as a red dot on the axis.
    EXPECT_TRUE(kleurbij(-0.5L, -0.5L, FUCHSIA));
    EXPECT_TRUE(kleurbij(2.5L, 2.5L, FUCHSIA));
    EXPECT_TRUE(kleurbij(0, 0, ROOD));
    // At "Stap" Start brings the first step with it, each "volgende" one more.
    loopknop("Start")->trigger();
    EXPECT_EQ(w->iteraten().size(), 2u);
    EXPECT_FALSE(w->loop().timer().isActive());
    loopknop("Doorgaan")->trigger();
    EXPECT_EQ(w->iteraten().size(), 3u);
    EXPECT_EQ(rijen(), 4);
}

TEST_F(Webgrafieken, EenTrapNaarHetSnijpunt) {
    open("0.5x + 1");
    w->loop().zetsnelheid(SNELHEID_SNEL);
    loopknop("Start")->trigger();
    EXPECT_EQ(w->loop().timer().interval(), 300);
    EXPECT_FALSE(w->loop().rusttimer().isActive());
    EXPECT_FALSE(knop("voorschrift")->isEnabled());
    EXPECT_FALSE(knop("Assen")->isEnabled());
    EXPECT_FALSE(knop("Schoon")->isEnabled());
    EXPECT_TRUE(w->beginbox()->isEnabled());
    ASSERT_EQ(w->iteraten().size(), 1u);
    // One iterate and one table row per tick.
    for (int i = 1; i <= 30; ++i) {
        ASSERT_TRUE(test::vuur(w->loop().timer()));
        ASSERT_EQ(w->iteraten().size(), std::size_t(i + 1));
        ASSERT_EQ(rijen(), i + 2);
    }
    EXPECT_NEAR(double(w->iteraten().back().y), 2, 1e-8);
    EXPECT_EQ(cel(1, 0), QStringLiteral("1"));
    EXPECT_EQ(cel(1, 1), QStringLiteral("0"));
    EXPECT_EQ(cel(1, 2), QStringLiteral("1"));
    EXPECT_EQ(cel(2, 1), QStringLiteral("1"));
    EXPECT_EQ(cel(2, 2), QStringLiteral("1.5"));
    // The staircase: up from (0, 0) to (0, 1), across to (1, 1), up to
    // (1, 1.5), across to (1.5, 1.5).
    EXPECT_TRUE(kleurbij(0, 0.5L, ROOD));
    EXPECT_TRUE(kleurbij(0.5L, 1, ROOD));
    EXPECT_TRUE(kleurbij(1, 1.25L, ROOD));
    EXPECT_TRUE(kleurbij(1.25L, 1.5L, ROOD));
    EXPECT_FALSE(kleurbij(0.5L, 2.5L, ROOD));
    loopknop("Stop")->trigger();
    EXPECT_FALSE(bezig());
    EXPECT_TRUE(knop("Schoon")->isEnabled());
    // The web stays until "Schoon".
    EXPECT_TRUE(kleurbij(0.5L, 1, ROOD));
    knop("Schoon")->trigger();
    EXPECT_TRUE(w->iteraten().empty());
    EXPECT_FALSE(kleurbij(0.5L, 1, ROOD));
    EXPECT_EQ(rijen(), 2);
    // "Normaal": a step every three seconds.
    w->loop().zetsnelheid(SNELHEID_NORMAAL);
    loopknop("Start")->trigger();
    EXPECT_EQ(w->loop().timer().interval(), 3000);
    EXPECT_EQ(w->iteraten().size(), 1u);
    ASSERT_TRUE(test::vuur(w->loop().timer()));
    EXPECT_EQ(w->iteraten().size(), 2u);
}

TEST_F(Webgrafieken, EenStapDieMisluktEindigtDeRun) {
    zetvenster(-2, 2, -2, 2);
    open("ln(x)");
    w->beginbox()->zetinvoer(QStringLiteral("0.5"));
    // At "Stap" the first step comes with Start, and fails.
    loopknop("Start")->trigger();
    EXPECT_FALSE(bezig());
    ASSERT_EQ(meldingen.size(), 1u);
    EXPECT_EQ(meldingen[0], QStringLiteral("De berekeningen kunnen niet meer worden uitgevoerd in "
                                           "het punt (0.5 ; - 0.69315)"));
    meldingen.clear();
    ASSERT_EQ(w->iteraten().size(), 2u);
    EXPECT_EQ(cel(2, 1), QStringLiteral("- 0.69315"));
    EXPECT_EQ(cel(2, 2), QStringLiteral("***"));
    EXPECT_TRUE(knop("voorschrift")->isEnabled());

    // The same at "Snel": the timer is off before the message shows.
    w->loop().zetsnelheid(SNELHEID_SNEL);
    loopknop("Start")->trigger();
    ASSERT_TRUE(test::vuur(w->loop().timer()));
    EXPECT_FALSE(bezig());
    ASSERT_EQ(meldingen.size(), 1u);
    EXPECT_TRUE(stilbijmelding);
    meldingen.clear();
}

TEST_F(Webgrafieken, EenOngedefinieerdBeginpunt) {
    open("ln(x)");
    w->beginbox()->zetinvoer(QStringLiteral("-1"));
    loopknop("Start")->trigger();
    EXPECT_FALSE(bezig());
    ASSERT_EQ(meldingen.size(), 1u);
    EXPECT_EQ(meldingen[0], QStringLiteral("Kies een ander beginpunt"));
    meldingen.clear();
    EXPECT_TRUE(w->iteraten().empty());
}

TEST_F(Webgrafieken, EenNieuweBeginwaardeBouwtHetWebOpnieuw) {
    open("0.5x + 1");
    stappen("0", 10);
    ASSERT_EQ(w->iteraten().size(), 11u);
    w->beginbox()->zetinvoer(QStringLiteral("4"));
    EXPECT_FALSE(bezig());
    ASSERT_EQ(w->iteraten().size(), 11u);
    EXPECT_EQ(w->iteraten()[0].x, 4);
    EXPECT_EQ(w->iteraten()[1].x, 3);
    EXPECT_EQ(rijen(), 12);
    EXPECT_EQ(cel(1, 1), QStringLiteral("4"));
    // Down from (4, 0) is outside the view; from (3, 3) down to (3, 2.5).
    w->beeld()->zetvenster({-1, 5, -1, 5});
    EXPECT_TRUE(kleurbij(3, 2.75L, ROOD));
    // 150 steps: the rebuilt list holds 101.
    stappen("0", 150);
    ASSERT_EQ(w->iteraten().size(), 151u);
    w->beginbox()->zetinvoer(QStringLiteral("1"));
    EXPECT_EQ(w->iteraten().size(), 101u);
    EXPECT_EQ(rijen(), 102);
}

TEST_F(Webgrafieken, NOfTNummertOpnieuw) {
    open("0.5x + 1");
    w->zijplotschakel(true);
    stappen("0", 4);
    EXPECT_EQ(cel(1, 0), QStringLiteral("1"));
    EXPECT_EQ(cel(5, 0), QStringLiteral("5"));
    const extended nkolom = w->zijplot()->afbeelding().kolom(1);
    w->indexknop(true)->click();
    EXPECT_EQ(cel(0, 0), QStringLiteral("t"));
    EXPECT_EQ(cel(0, 1), QStringLiteral("x\nuₜ"));
    EXPECT_EQ(cel(1, 0), QStringLiteral("0"));
    EXPECT_EQ(cel(5, 0), QStringLiteral("4"));
    EXPECT_EQ(w->zijplot()->assen().xnaam, "t");
    // The first marker stands at 0 now: a black edge left of where it was.
    const schermafbeelding& a = w->zijplot()->afbeelding();
    const QImage& b = w->zijplot()->beeld();
    const int rij = int(std::lround(double(a.rij(0))));
    const int kolom = int(std::lround(double(a.kolom(0))));
    EXPECT_LT(a.kolom(0), nkolom);
    bool zwart = false;
    for (int dx = -5; dx <= 5; ++dx)
        for (int dy = -5; dy <= 5; ++dy)
            if (b.valid(kolom + dx, rij + dy) && b.pixel(kolom + dx, rij + dy) == qRgb(0, 0, 0))
                zwart = true;
    EXPECT_TRUE(zwart);
}

TEST_F(Webgrafieken, DeZijplot) {
    open("0.5x + 1");
    EXPECT_FALSE(w->zijplot()->isVisible());
    knop("extravensterbutton")->trigger();
    EXPECT_TRUE(w->zijplot()->isVisible());
    EXPECT_GE(w->zijplot()->width(), 100);
    stappen("0", 24);
    ASSERT_EQ(w->iteraten().size(), 25u);
    EXPECT_EQ(w->zijplot()->assen().xmax, 30);
    EXPECT_EQ(w->zijplot()->assen().xnaam, "n");
    EXPECT_EQ(w->zijplot()->assen().ymax, 3);
    EXPECT_EQ(w->zijplot()->assen().ymin, -1);
    knop("extravensterbutton")->trigger();
    EXPECT_FALSE(w->zijplot()->isVisible());
}

TEST_F(Webgrafieken, ZoomOpHetEigenVenster) {
    open("0.5x + 1");
    const t_assen oud = doc->assen;
    knop("Inzoomen")->trigger();
    EXPECT_GT(w->beeld()->venster().xmin, -1);
    EXPECT_EQ(doc->assen.xmin, oud.xmin);
    knop("Originele assen")->trigger();
    EXPECT_EQ(w->beeld()->venster().xmin, -1);
    EXPECT_EQ(w->beeld()->venster().ymax, 3);
    // Square units from 0: the bottom stays, and the document follows.
    zetvenster(0, 4, 0, 1);
    w->prepareform();
    knop("Vierkant")->trigger();
    EXPECT_EQ(w->beeld()->venster().ymin, 0);
    EXPECT_GT(w->beeld()->venster().ymax, 1);
    EXPECT_EQ(doc->assen.ymax, w->beeld()->venster().ymax);
}

TEST_F(Webgrafieken, EenSchuifparameterBouwtHetWebOpnieuw) {
    open("a x + 1", true);
    ASSERT_EQ(w->schuiven().size(), 1u);
    TFrame1* a = w->schuiven()[0];
    a->zetbereik(false, 0.5L, 5, -5);
    stappen("0", 5);
    ASSERT_EQ(w->iteraten().size(), 6u);
    EXPECT_EQ(w->iteraten()[1].x, 1);
    EXPECT_EQ(w->iteraten()[2].x, 1.5);
    // a = -1: 0, 1, 0, 1, ... at once, with as many iterates.
    a->zetbereik(false, -1, 5, -5);
    ASSERT_EQ(w->iteraten().size(), 6u);
    EXPECT_EQ(w->iteraten()[1].x, 1);
    EXPECT_EQ(w->iteraten()[2].x, 0);
    EXPECT_EQ(cel(3, 1), QStringLiteral("0"));
}

} // namespace
