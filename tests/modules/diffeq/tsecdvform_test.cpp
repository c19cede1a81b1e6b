// The second-order window driven offscreen: y'' = -y following sin x step
// by step, the first step along y in best-x-or-y mode, Stop turning the
// arrow so that a second Start draws the other half, a redraw of the stored
// runs pixel for pixel, a refused start, a click setting the start point,
// and a saved file keeping the mode chosen for the run.
#include "modules/diffeq/tsecdvform.h"

#include <QAction>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

#include "editor/tnumberedit.h"
#include "modules/diffeq/dvbestanden.h"
#include "modules/frame/loopknoppen.h"
#include "modules/frame/modulebeeld.h"
#include "platform/filechooser.h"
#include "platform/melding.h"
#include "shell/instelobject.h"
#include "support/knophints.h"

using namespace lumetra;

namespace {

const QRgb ROOD = qRgb(255, 0, 0);

class Tweedevenster : public ::testing::Test {
  protected:
    void SetUp() override {
        zetMeldingHandler([this](const QString& tekst, int, Knoppen) {
            meldingen.push_back(tekst);
            return MR_OK;
        });
        doc = std::make_unique<tsecdvobject>();
        doc->f = std::make_unique<tfunctie>("-y");
        doc->modus = 0;
        ASSERT_TRUE(doc->compileer());
        doc->gedefinieerd = true;
    }
    void TearDown() override {
        w.reset();
        zetMeldingHandler({});
        setFileChooserHook({});
    }
    void open() {
        w = std::make_unique<Tsecdvform>(doc, pad, QString(), profiel);
        w->resize(900, 650);
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        w->prepareform();
    }
    bool bezig() const { return w->loop().machine().bezig(); }
    // n steps by hand at "Stap".
    void stappen(int n) {
        w->loop().zetsnelheid(SNELHEID_STAP);
        w->loop().knop("Start")->trigger();
        for (int i = 1; i < n; ++i)
            w->loop().knop("Doorgaan")->trigger();
    }
    int aantal(QRgb kleur) const {
        const QImage& b = w->beeld()->achtergrond();
        int n = 0;
        for (int y = 0; y < b.height(); ++y)
            for (int x = 0; x < b.width(); ++x)
                n += (b.pixel(x, y) | 0xff000000u) == kleur;
        return n;
    }

    tinstelobject profiel;
    std::unique_ptr<tsecdvobject> doc;
    QString pad;
    std::unique_ptr<Tsecdvform> w;
    std::vector<QString> meldingen;
};

TEST_F(Tweedevenster, VolgtDeSinusEnStopKeertDePijl) {
    open();
    ASSERT_FALSE(w->besteXofY());
    stappen(15);
    ASSERT_TRUE(bezig());
    const extended x = w->startbox(0)->value(), y = w->startbox(1)->value();
    EXPECT_NEAR(double(x), 1.5, 1e-9);
    EXPECT_NEAR(double(y), std::sin(1.5), 1e-4);
    EXPECT_NEAR(double(w->startbox(2)->value()), std::cos(1.5), 1e-4);
    EXPECT_GT(aantal(ROOD), 40);
    QTest::keyClick(w->beeld(), Qt::Key_Escape);
    EXPECT_FALSE(bezig());
    EXPECT_FALSE(doc->richting);
    EXPECT_EQ(w->startbox(0)->text(), QStringLiteral("0"));

    // The second Start goes towards decreasing x.
    stappen(5);
    EXPECT_NEAR(double(w->startbox(0)->value()), -0.5, 1e-9);
    EXPECT_NEAR(double(w->startbox(1)->value()), std::sin(-0.5), 1e-4);
    QTest::keyClick(w->beeld(), Qt::Key_Escape);
    ASSERT_EQ(w->oplossingen().size(), 2u);
    const QImage na = w->beeld()->achtergrond().copy();
    w->rebuildscherm();
    EXPECT_EQ(w->beeld()->achtergrond(), na);
}

TEST_F(Tweedevenster, BesteXofYStaptEerstInY) {
    open();
    w->menuitem(QStringLiteral("Beste X of Beste Y"))->trigger();
    stappen(1);
    EXPECT_EQ(w->startbox(1)->text(), QStringLiteral("0.1"));
    QTest::keyClick(w->beeld(), Qt::Key_Escape);
    EXPECT_EQ(doc->modus, 1);

    // The file keeps the mode the run was made with.
    QTemporaryDir map;
    const QString bestand = map.filePath(QStringLiteral("trilling.2de"));
    setFileChooserHook([&](const FileChoice&) { return bestand; });
    w->menuitem(QStringLiteral("opslaan Als..."))->trigger();
    Dvgeladen<tsecdvobject> g = laad2de(bestand);
    ASSERT_TRUE(g.ok()) << g.melding.toStdString();
    EXPECT_EQ(g.document->modus, 1);
    EXPECT_EQ(g.document->f->LinearText(), "-y");
    EXPECT_EQ(w->windowTitle(),
              QStringLiteral("Tweede orde differentiaalvergelijking | trilling.2de"));
}

TEST_F(Tweedevenster, BeginZonderWaardeEnEenKlik) {
    doc->f = std::make_unique<tfunctie>("1/x");
    ASSERT_TRUE(doc->compileer());
    open();
    EXPECT_TRUE(w->tweedebox()->text().isEmpty());
    w->loop().knop("Start")->trigger();
    EXPECT_FALSE(bezig());
    EXPECT_EQ(meldingen, std::vector<QString>{QStringLiteral("Neem een ander begin punt")});

    const schermafbeelding& a = w->beeld()->afbeelding();
    const QPoint p(int(std::lround(double(a.kolom(2)))), int(std::lround(double(a.rij(1)))));
    QTest::mouseClick(w->beeld(), Qt::LeftButton, {}, p);
    EXPECT_EQ(doc->x0, a.xwaarde(p.x()));
    EXPECT_EQ(doc->y0, a.ywaarde(p.y()));
    EXPECT_NEAR(double(w->tweedebox()->value()), 1 / double(doc->x0), 1e-4);
}

// Every toolbar button shows its hint.
TEST_F(Tweedevenster, ElkeKnopToontZijnHint) {
    open();
    test::verwachtknophints(w.get());
}

} // namespace
