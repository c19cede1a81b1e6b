// The increase diagram window driven offscreen: the step taken from the
// ticks, bars on x² read off the picture, the average increase and what it
// does to the step type, the step box refusing too small steps and the minus
// key, too many steps, the table with its arrows, "Origineel" and a click in
// the picture, the increase kind hidden by the profile, a new formula, the
// axes dialog and a slider parameter.
#include "modules/analysis/ttoenameform.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include "editor/formulamodel.h"
#include "editor/tformule.h"
#include "editor/tnumberedit.h"
#include "engine/nametable.h"
#include "graphwin/asdialogen_test_util.h"
#include "graphwin/sessiekeuzes.h"
#include "graphwin/tasinstelform.h"
#include "graphwin/tdefform3.h"
#include "graphwin/tframe1.h"
#include "graphwin/ttabelform.h"
#include "modules/analysis/toenametekenen.h"
#include "modules/frame/analysedocument.h"
#include "modules/frame/modulebeeld.h"
#include "platform/colors.h"
#include "platform/melding.h"
#include "shell/instelobject.h"
#include "support/knophints.h"
#include "support/modaalscript.h"

using namespace lumetra;

namespace {

const QRgb LIME = toQColor(TOENAMEPLUS).rgb();
const QRgb ROOD = toQColor(TOENAMEMIN).rgb();

class Toenamen : public ::testing::Test {
  protected:
    void SetUp() override {
        sessiekeuzes().toenamestap = NIETGEZET;
        zetMeldingHandler([this](const QString& tekst, int, Knoppen) {
            meldingen.push_back(tekst);
            return MR_OK;
        });
        AsInstellingen a;
        a.xaxis = "x";
        a.yaxis = "y";
        doc = std::make_unique<tfunctielijst>(a);
        zetvenster(-3, 3, -10, 10);
    }
    void TearDown() override {
        w.reset();
        sessiekeuzes().toenamestap = NIETGEZET;
        naamtabel().verwijderGebruikersfuncties();
        zetMeldingHandler({});
    }

    // Ranges given as text, so that the increases do not widen them.
    void zetvenster(extended xmin, extended xmax, extended ymin, extended ymax) {
        t_assen& a = doc->assen;
        a.xmin = xmin, a.xmax = xmax, a.ymin = ymin, a.ymax = ymax;
        a.xmintekst = std::to_string(int(xmin)), a.xmaxtekst = std::to_string(int(xmax));
        a.ymintekst = std::to_string(int(ymin)), a.ymaxtekst = std::to_string(int(ymax));
    }
    void zetf(const char* formule, bool schuif = false) {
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
    }
    void open() {
        w = std::make_unique<TToenameform>(*doc, profiel);
        w->resize(1000, 700);
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        w->prepareform();
        QApplication::processEvents();
    }
    // x² from -3 with steps of 1.
    void kwadraat() {
        zetf("x^2");
        open();
        w->beginbox()->zetinvoer(QStringLiteral("-3"));
        w->stapbox()->zetinvoer(QStringLiteral("1"));
    }
    QAction* knop(const char* naam) { return w->knop(QString::fromLatin1(naam)); }
    void overvenster(test::Modaalscript& script) {
        script.dan<TToenameform>([](TToenameform*) {});
        ASSERT_TRUE(QTest::qWaitFor([&script] { return script.klaar(); }, 2000));
    }
    QRgb pixel(extended x, extended y) const {
        const schermafbeelding& a = w->beeld()->afbeelding();
        return w->beeld()->achtergrond().pixel(schermcoord(a.kolom(x)), schermcoord(a.rij(y))) |
               0xff000000u;
    }
    std::vector<extended> toenamen() const {
        std::vector<extended> d;
        for (const Toenamestap& s : w->stappen())
            d.push_back(s.d);
        return d;
    }
    QString cel(int r, int k) const {
        const QTableWidgetItem* c = w->tabel()->item(r, k);
        return c ? c->text() : QString();
    }

    tinstelobject profiel;
    std::unique_ptr<tfunctielijst> doc;
    std::unique_ptr<TToenameform> w;
    std::vector<QString> meldingen;
};

TEST_F(Toenamen, DeStapKomtUitDeStrepenEnBlijftDaarna) {
    zetf("x^2");
    open();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Toenamediagram"));
    // The ticks of [-3, 3] are whole numbers.
    EXPECT_EQ(sessiekeuzes().toenamestap, 1);
    EXPECT_EQ(w->stapbox()->text(), QStringLiteral("1"));
    EXPECT_EQ(w->tabelbegin(), -3);
    w.reset();
    // A step set before is kept and shown.
    sessiekeuzes().toenamestap = 0.5L;
    open();
    EXPECT_EQ(sessiekeuzes().toenamestap, 0.5L);
    EXPECT_EQ(w->stapbox()->text(), QStringLiteral("0.5"));
}

TEST_F(Toenamen, StavenOpHetKwadraat) {
    kwadraat();
    ASSERT_EQ(w->soort(), Diagramsoort::Staven);
    // Seven bars: the last one, [3, 4], lies past the view's right end.
    EXPECT_EQ(toenamen(), (std::vector<extended>{-5, -3, -1, 1, 3, 5, 7}));
    // Red below the axis left of 0, lime above it on the right.
    EXPECT_EQ(pixel(-2.5L, -2.5L), ROOD);
    EXPECT_EQ(pixel(-1.5L, -1.5L), ROOD);
    EXPECT_EQ(pixel(-0.5L, -0.5L), ROOD);
    EXPECT_EQ(pixel(0.5L, 0.5L), LIME);
    EXPECT_EQ(pixel(2.5L, 4.5L), LIME);
    // No bar above the axis left of 0, none below it on the right.
    EXPECT_NE(pixel(-2.5L, 2.5L), ROOD);
    EXPECT_NE(pixel(-2.5L, 2.5L), LIME);
    EXPECT_NE(pixel(2.5L, -2.5L), LIME);
}

TEST_F(Toenamen, DeBeginwaardeVerschuiftDeStaven) {
    kwadraat();
    w->beginbox()->zetinvoer(QStringLiteral("-2.5"));
    ASSERT_FALSE(w->stappen().empty());
    EXPECT_EQ(w->stappen().front().x, -2.5L);
    EXPECT_EQ(w->stappen().front().d, -4);
}

TEST_F(Toenamen, DeToenameStaatTussenTweeRijen) {
    kwadraat();
    ASSERT_EQ(cel(1, 0), QStringLiteral("- 3"));
    ASSERT_EQ(cel(1, 2), QStringLiteral("- 5"));
    QTableWidget* t = w->tabel();
    const QImage b = t->viewport()->grab().toImage();
    const qreal r = b.devicePixelRatio();
    const int links = t->columnViewportPosition(2), rechts = links + t->columnWidth(2);
    const int grens = t->rowViewportPosition(2); // between the rows of x = -3 and x = -2
    int boven = 1 << 20, onder = -1;
    for (int y = t->rowViewportPosition(1); y < grens + t->rowHeight(2) / 2; ++y)
        for (int x = links; x < rechts; ++x) {
            const QColor c = b.pixelColor(int(x * r), int(y * r));
            if (c.red() > 150 && c.green() < 110 && c.blue() < 110)
                boven = std::min(boven, y), onder = std::max(onder, y);
        }
    // The red "- 5" straddles the line between the two rows.
    EXPECT_LT(boven, grens);
    EXPECT_GT(onder, grens);
}

TEST_F(Toenamen, GemiddeldeToenameEnDeTrappen) {
    kwadraat();
    w->stapbox()->zetinvoer(QStringLiteral("0.5"));
    w->gemiddeldknop()->setChecked(true);
    EXPECT_EQ(w->toename(), Toenamesoort::Gemiddeld);
    EXPECT_EQ(w->toenamegroep()->title(), QStringLiteral("Gemiddelde Toename y"));
    // (f(x + 0.5) - f(x))/0.5 = 2x + 0.5: at x = 1 the bar reaches 2.5.
    for (const Toenamestap& s : w->stappen())
        EXPECT_NEAR(double(s.d / 0.5L), double(2 * s.x + 0.5L), 1e-12);
    EXPECT_EQ(pixel(1.25L, 2.25L), LIME);
    EXPECT_NE(pixel(1.25L, 2.75L), LIME);
    // The header of the average is the fraction Δy over Δx, in a taller row.
    EXPECT_TRUE(cel(0, 2).isEmpty());
    const QImage kop = w->tabel()->item(0, 2)->data(Qt::DecorationRole).value<QImage>();
    ASSERT_FALSE(kop.isNull());
    EXPECT_GT(kop.height() / kop.devicePixelRatio(), 30);
    EXPECT_GE(w->tabel()->rowHeight(0), kop.height() / kop.devicePixelRatio());

    // Steps along the graph have no average: type 3 goes to 2 and is off.
    w->absoluutknop()->setChecked(true);
    w->soortknop(Diagramsoort::Trappen)->setChecked(true);
    w->gemiddeldknop()->setChecked(true);
    EXPECT_EQ(w->soort(), Diagramsoort::Palen);
    EXPECT_FALSE(w->soortknop(Diagramsoort::Trappen)->isEnabled());
    w->absoluutknop()->setChecked(true);
    EXPECT_TRUE(w->soortknop(Diagramsoort::Trappen)->isEnabled());
    EXPECT_EQ(w->soort(), Diagramsoort::Palen);
    EXPECT_EQ(w->toenamegroep()->title(), QStringLiteral("Toename y"));
    EXPECT_EQ(w->stapgroep()->title(), QStringLiteral("Toename x"));
}

TEST_F(Toenamen, ZonderProfielinstellingAltijdDeGewoneToename) {
    profiel.toename = false;
    profiel.lantaarnpaal = true;
    kwadraat();
    EXPECT_FALSE(w->toenamegroep()->isVisible());
    EXPECT_EQ(w->soort(), Diagramsoort::Palen); // the profile's default type
    w->gemiddeldknop()->setChecked(true);
    EXPECT_EQ(w->toename(), Toenamesoort::Absoluut);
    EXPECT_EQ(w->stappen().front().d, -5);
}

TEST_F(Toenamen, DeStapboxWeigertTeKleineStappenEnHetMinteken) {
    kwadraat();
    for (const char* fout : {"0.0001", "0", "abc"}) {
        SCOPED_TRACE(fout);
        w->stapbox()->zetinvoer(QString::fromLatin1(fout));
        EXPECT_EQ(sessiekeuzes().toenamestap, 1);
        EXPECT_EQ(w->stappen().size(), 7u);
        // The refused number is marked in the box, with the reason as its hint.
        EXPECT_EQ(w->stapbox()->palette().color(QPalette::Base), QColor(Qt::red));
    }
    w->stapbox()->zetinvoer(QStringLiteral("0.0001"));
    EXPECT_TRUE(w->stapbox()->geweigerd());
    EXPECT_EQ(w->stapbox()->toolTip(), "Kies een toename groter dan 0,0001");
    w->stapbox()->zetinvoer(QStringLiteral("0.00011"));
    EXPECT_EQ(sessiekeuzes().toenamestap, 0.00011L);
    EXPECT_FALSE(w->stapbox()->geweigerd());
    EXPECT_NE(w->stapbox()->palette().color(QPalette::Base), QColor(Qt::red));
    w->stapbox()->zetinvoer(QStringLiteral("2"));
    w->stapbox()->setFocus();
    w->stapbox()->selectAll();
    QTest::keyClick(w->stapbox(), Qt::Key_End);
    QTest::keyClick(w->stapbox(), Qt::Key_Minus);
    EXPECT_EQ(w->stapbox()->text(), QStringLiteral("2"));
    EXPECT_EQ(sessiekeuzes().toenamestap, 2);
}

TEST_F(Toenamen, TeveelStappenGevenAlleenAssenEnGrafiek) {
    zetvenster(0, 22, -10, 500);
    zetf("x^2");
    open();
    w->stapbox()->zetinvoer(QStringLiteral("0.00011")); // 200000 steps
    EXPECT_TRUE(w->stappen().empty());
    const QImage& b = w->beeld()->achtergrond();
    int gekleurd = 0;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x) {
            const QRgb p = b.pixel(x, y) | 0xff000000u;
            gekleurd += p == LIME || p == ROOD;
        }
    EXPECT_EQ(gekleurd, 0);
}

TEST_F(Toenamen, EenConstanteToontDeNullijnBovenDeGrafiek) {
    zetf("2");
    open();
    w->beginbox()->zetinvoer(QStringLiteral("-3"));
    w->stapbox()->zetinvoer(QStringLiteral("1"));
    const schermafbeelding& a = w->beeld()->afbeelding();
    const int rij = schermcoord(a.rij(2));
    int lijnen = 0;
    for (extended x = -2.5L; x < 3; x += 1) {
        const int kolom = schermcoord(a.kolom(x));
        bool gezien = false;
        // The graph is drawn over it with its own thickness; just above it
        // the line shows.
        for (int r = rij - 3; r < rij; ++r)
            gezien |= (w->beeld()->achtergrond().pixel(kolom, r) | 0xff000000u) == LIME;
        lijnen += gezien;
    }
    EXPECT_EQ(lijnen, 6);
}

TEST_F(Toenamen, DeTabelMetPijlenOrigineelEnKlik) {
    kwadraat();
    QTableWidget* t = w->tabel();
    ASSERT_GE(t->rowCount(), 4);
    EXPECT_EQ(cel(0, 0), QStringLiteral("x"));
    EXPECT_EQ(cel(0, 1), QStringLiteral("y"));
    EXPECT_EQ(cel(0, 2), QStringLiteral("\u0394y"));
    EXPECT_EQ(cel(1, 0), QStringLiteral("- 3"));
    EXPECT_EQ(cel(1, 1), QStringLiteral("9"));
    EXPECT_EQ(cel(1, 2), QStringLiteral("- 5"));
    EXPECT_EQ(t->item(1, 2)->foreground().color(), toQColor(TABELMIN));
    EXPECT_EQ(cel(4, 2), QStringLiteral("1"));
    EXPECT_EQ(t->item(4, 2)->foreground().color(), toQColor(TABELPLUS));
    // The last row has no increase.
    EXPECT_EQ(cel(t->rowCount() - 1, 2), QString());
    EXPECT_FALSE(cel(t->rowCount() - 1, 1).isEmpty());

    QTest::mouseClick(w->verderknop(), Qt::LeftButton);
    EXPECT_EQ(w->tabelbegin(), -2);
    EXPECT_EQ(cel(1, 0), QStringLiteral("- 2"));
    QTest::mouseClick(w->terugknop(), Qt::LeftButton);
    QTest::mouseClick(w->terugknop(), Qt::LeftButton);
    EXPECT_EQ(cel(1, 0), QStringLiteral("- 4"));
    EXPECT_EQ(cel(1, 1), QStringLiteral("16"));
    QTest::mouseClick(w->origineelknop(), Qt::LeftButton);
    EXPECT_EQ(cel(1, 0), QStringLiteral("- 3"));

    // A click near x = 1.2 puts the table at the nearest multiple of Δ.
    const schermafbeelding& a = w->beeld()->afbeelding();
    const QPoint p(schermcoord(a.kolom(1.2L)), schermcoord(a.rij(5)));
    QTest::mouseClick(w->beeld(), Qt::LeftButton, {}, p);
    EXPECT_EQ(w->tabelbegin(), 1);
    EXPECT_EQ(cel(1, 0), QStringLiteral("1"));

    // The average heads its column with the fraction, drawn; screen readers
    // get it as text.
    w->gemiddeldknop()->setChecked(true);
    const QTableWidgetItem* kop = w->tabel()->item(0, 2);
    EXPECT_EQ(kop->data(Qt::AccessibleTextRole).toString(), QStringLiteral("\u0394y / \u0394x"));
    EXPECT_FALSE(kop->data(Qt::DecorationRole).value<QImage>().isNull());
}

TEST_F(Toenamen, EenNieuwVoorschriftTekentOpnieuw) {
    kwadraat();
    test::Modaalscript script;
    overvenster(script);
    script.dan<Tdefform3>([](Tdefform3* d) {
        d->formulewissen();
        d->formule()->typtekst("x^3");
        d->okclick();
    });
    knop("voorschrift")->trigger();
    EXPECT_TRUE(script.fouten.empty()) << script.fouten.front();
    ASSERT_NE(analysef(*doc), nullptr);
    EXPECT_EQ(analysef(*doc)->Evaluate(2).value, 8);
    // The first step: f(-2) - f(-3) = -8 + 27 = 19.
    EXPECT_EQ(w->stappen().front().d, 19);
    EXPECT_EQ(w->voorschriftgroep()->title(), QStringLiteral("Voorschrift "));
    EXPECT_EQ(cel(1, 1), QStringLiteral("- 27"));
}

TEST_F(Toenamen, EenNieuweTabelWordtF) {
    kwadraat();
    {
        test::Modaalscript script;
        overvenster(script);
        script.dan<Ttabelform>([](Ttabelform* d) {
            QTableWidget* g = d->grid();
            const char* rijen[][2] = {{"-3", "9"}, {"-2", "4"}, {"-1", "1"}, {"0", "0"}};
            g->setRowCount(5);
            for (int r = 0; r < 4; ++r)
                for (int k = 0; k < 2; ++k)
                    g->setItem(r, k, new QTableWidgetItem(QString::fromLatin1(rijen[r][k])));
            test::vind<QPushButton>(d, "ok")->click();
        });
        knop("tabel")->trigger();
        EXPECT_TRUE(script.fouten.empty()) << script.fouten.front();
    }
    const tfunctie* f = analysef(*doc);
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->IsTabel());
    EXPECT_EQ(doc->aantal(), 1);
    EXPECT_EQ(w->voorschriftgroep()->title(), QStringLiteral("Tabel"));
    ASSERT_FALSE(w->stappen().empty());
    EXPECT_EQ(w->stappen().front().d, -5);

    // A double click on a table's formula opens the table input again, and
    // Annuleren there leaves f as it is.
    test::Modaalscript tweede;
    tweede.negeer(w.get());
    bool tabel = false;
    tweede.dan<Ttabelform>([&tabel](Ttabelform* d) {
        tabel = true;
        d->reject();
    });
    QWidget* formule = w->findChild<QWidget*>(QStringLiteral("voorschriftformule"));
    ASSERT_NE(formule, nullptr);
    QTest::mouseDClick(formule, Qt::LeftButton);
    EXPECT_TRUE(tweede.fouten.empty()) << tweede.fouten.front();
    EXPECT_TRUE(tabel);
    EXPECT_TRUE(analysef(*doc)->IsTabel());
}

TEST_F(Toenamen, AssenInstellenZetBeginEnTabel) {
    kwadraat();
    test::Modaalscript script;
    overvenster(script);
    script.dan<Tasinstelform>([](Tasinstelform* f) {
        test::vul(f, "links", "-1");
        test::vind<QPushButton>(f, "ok")->click();
    });
    knop("assen")->trigger();
    EXPECT_TRUE(script.fouten.empty()) << script.fouten.front();
    EXPECT_EQ(doc->assen.xmin, -1);
    EXPECT_EQ(w->beginbox()->text(), QStringLiteral("-1"));
    EXPECT_EQ(w->tabelbegin(), -1);
    ASSERT_FALSE(w->stappen().empty());
    EXPECT_EQ(w->stappen().front().x, -1);
}

TEST_F(Toenamen, EenSchuifparameterVeranderDeToenamen) {
    zetf("a x^2", true);
    open();
    ASSERT_EQ(w->schuiven().size(), 1u);
    TFrame1* a = w->schuiven()[0];
    EXPECT_EQ(a->parameternaam(), QStringLiteral("a"));
    w->beginbox()->zetinvoer(QStringLiteral("0"));
    w->stapbox()->zetinvoer(QStringLiteral("1"));
    a->zetbereik(false, 2, 5, -5);
    QApplication::processEvents();
    ASSERT_FALSE(w->stappen().empty());
    EXPECT_EQ(w->stappen().front().d, 2); // 2·1² - 2·0²
    a->zetbereik(false, -1, 5, -5);
    EXPECT_EQ(w->stappen().front().d, -1);
    // The table follows: from x = -3, -(-2)² + (-3)² = 5.
    EXPECT_EQ(cel(1, 0), QStringLiteral("- 3"));
    EXPECT_EQ(cel(1, 2), QStringLiteral("5"));
}

// On a small screen nothing of the panel or the slider bars falls off the
// window: the arrows and "Origineel" under the table, the last slider bar.
TEST_F(Toenamen, OpEenKleinSchermBlijftAllesInHetVenster) {
    zetf("a x^2 + b", true);
    open();
    for (const QSize maat : {QSize(1024, 600), QSize(800, 560), QSize(1600, 1000)}) {
        SCOPED_TRACE(maat.height());
        w->resize(maat);
        QApplication::processEvents();
        const QRect binnen = w->rect();
        auto zichtbaar = [&](QWidget* k) {
            return binnen.contains(QRect(k->mapTo(w.get(), QPoint(0, 0)), k->size()));
        };
        EXPECT_TRUE(zichtbaar(w->origineelknop()));
        const QList<TFrame1*> balken = w->findChildren<TFrame1*>();
        ASSERT_EQ(balken.size(), 2);
        for (TFrame1* b : balken)
            EXPECT_TRUE(zichtbaar(b));
        EXPECT_LE(w->height(), maat.height());
    }
}

// Every toolbar button shows its hint.
TEST_F(Toenamen, ElkeKnopToontZijnHint) {
    kwadraat();
    open();
    test::verwachtknophints(w.get());
}

} // namespace
