// The financial window driven offscreen tab by tab: a changed input changes
// the value shown and the picture, the mends of impossible percentages and
// contract ages, the formula window of "Termijnen", the trace labels and
// the choice of a survival graph by a click.
#include "modules/finance/tgeldform.h"

#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include "editor/tformule.h"
#include "editor/tnumberedit.h"
#include "engine/nametable.h"
#include "graphwin/asdialogen_test_util.h"
#include "graphwin/tasinstelform.h"
#include "modules/frame/modulebeeld.h"
#include "platform/melding.h"
#include "shell/instelobject.h"
#include "support/modaalscript.h"

using namespace lumetra;

namespace {

// Each test gets a fresh window with a message handler that collects every message text; TearDown
// then fails the test if any message was raised.
class Geld : public ::testing::Test {
  protected:
    void SetUp() override {
        // The handler is installed before the window is built, so messages raised during
        // construction are caught too; it answers MR_OK, so no message box is ever shown.
        zetMeldingHandler([this](const QString& tekst, int, Knoppen) {
            meldingen.push_back(tekst);
            return MR_OK;
        });
        w = std::make_unique<Tgeldform>(profiel);
        // Clears any maximised or full-screen state, so the fixed size set below is the one the
        // pictures are drawn at.
        w->setWindowState(Qt::WindowNoState);
        // The size of a maximised window on a small laptop screen.
        w->resize(1366, 740);
        w->show();
        // Waits for exposure so the pictures exist before any test reads their pixels.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    }
    // The window goes first, then the user functions it left in the name table, then the handler,
    // and only then are the collected messages checked.
    void TearDown() override {
        w.reset();
        naamtabel().verwijderGebruikersfuncties();
        zetMeldingHandler({});
        // The streamed front() is only evaluated when the expectation fails, that is when the
        // vector is not empty.
        EXPECT_TRUE(meldingen.empty()) << meldingen.front().toStdString();
    }
    QAction* knop(const char* naam) { return w->knop(QString::fromLatin1(naam)); }
    // Finds a child widget by object name; a missing one records a non-fatal failure naming it and
    // returns null.
    template <class T> T* kind(const char* naam) {
        T* k = w->findChild<T*>(QString::fromLatin1(naam));
        EXPECT_TRUE(k) << naam;
        return k;
    }
    // Counts pixels of exactly this colour. The OR forces the alpha byte to opaque, so a pixel
    // stored as 0x000000ff still matches opaque blue 0xff0000ff.
    static int aantal(const QImage& b, QColor kleur) {
        int n = 0;
        for (int y = 0; y < b.height(); ++y)
            for (int x = 0; x < b.width(); ++x)
                n += (b.pixel(x, y) | 0xff000000u) == kleur.rgb();
        return n;
    }
    // An absent item reads as an empty string, which is how the tests see "nothing computed".
    QString termijncel(int r, int k) const {
        const QTableWidgetItem* c = w->termijntabel()->item(r, k);
        return c ? c->text() : QString();
    }

    tinstelobject profiel;
    std::unique_ptr<Tgeldform> w;
    std::vector<QString> meldingen;
};

TEST_F(Geld, ZesTabsEnHunKnoppen) {
    ASSERT_EQ(w->tabs()->count(), Tgeldform::AANTAL_TABS);
    EXPECT_EQ(w->tabs()->tabText(0), QStringLiteral("Rente"));
    EXPECT_EQ(w->tabs()->tabText(5), QStringLiteral("Overlevingsgrafieken"));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Financiële algebra"));
    struct Geval {
        int tab;
        bool assen, trace, formules;
    };
    // Only four of the six tabs are checked; "assen" and "discreet" are expected to be enabled
    // together.
    for (const Geval g : {Geval{Tgeldform::RENTE, true, true, false},
                          {Tgeldform::TERMIJNEN, false, false, true},
                          {Tgeldform::ANNUITEIT, false, false, false},
                          {Tgeldform::OVERLEVING, false, true, false}}) {
        w->zettab(g.tab);
        EXPECT_EQ(knop("assen")->isEnabled(), g.assen) << g.tab;
        EXPECT_EQ(knop("discreet")->isEnabled(), g.assen) << g.tab;
        EXPECT_EQ(knop("trace")->isEnabled(), g.trace) << g.tab;
        EXPECT_EQ(knop("formules")->isEnabled(), g.formules) << g.tab;
    }
}

TEST_F(Geld, RenteFormuleEnGrafiekVolgenDeInvoer) {
    // The starting capital 1 and 7 % give the growth function 1*(1.07)^t.
    EXPECT_EQ(w->rentelijst().functie(0)->LinearText(), "1*(1.07)^t");
    // Shown drawn: the power raised.
    EXPECT_EQ(w->kformule()->functie().LinearText(), "1*(1.07) ^(t)");
    const QImage voor = w->rentebeeld()->achtergrond();
    // The curve is drawn in black; blue stays absent until the present value is switched on.
    EXPECT_GT(aantal(voor, Qt::black), 100);
    EXPECT_EQ(aantal(voor, Qt::blue), 0);

    w->kapitaalbox()->zetinvoer(QStringLiteral("2"));
    EXPECT_EQ(w->rentelijst().functie(0)->LinearText(), "2*(1.07)^t");
    // The whole background image is compared, so any change in the picture counts.
    EXPECT_NE(w->rentebeeld()->achtergrond(), voor);

    // A negative interest is taken positive, in the box as well.
    w->rentepercentagebox()->zetinvoer(QStringLiteral("-5"));
    // The box itself is rewritten to 5, not only the formula built from it.
    EXPECT_EQ(w->rentepercentagebox()->value(), 5);
    EXPECT_EQ(w->rentelijst().functie(0)->LinearText(), "2*(1.05)^t");

    // The present value in blue, with its formula.
    w->cwgrafiek()->setChecked(true);
    // The present value is the inverse growth: capital 2 divided by 1.05^t.
    EXPECT_EQ(w->cwformule()->functie().LinearText(), "2*1/(1.05) ^(t)");
    EXPECT_GT(aantal(w->rentebeeld()->achtergrond(), Qt::blue), 100);
}

TEST_F(Geld, RenteDiscreteGroeiEnAlleenPositief) {
    knop("discreet")->trigger();
    const QImage b = w->rentebeeld()->achtergrond();
    // Aqua treads and green rises, at 7 % above 1.
    EXPECT_GT(aantal(b, QColor(0, 255, 255)), 100);
    EXPECT_GT(aantal(b, QColor(0, 128, 0)), 20);
    // Only t >= 0: the curve no longer reaches the left of the axis.
    knop("positief")->trigger();
    const schermafbeelding& a = w->rentebeeld()->afbeelding();
    EXPECT_FALSE(w->rentelijst().functie(0)->Evaluate(-0.5).defined);
    // kolom maps a t value to a pixel column; -0.6 lies left of the vertical axis, where the curve
    // is no longer defined.
    const int links = int(a.kolom(-0.6L));
    const QImage c = w->rentebeeld()->achtergrond();
    int zwart = 0;
    for (int y = 0; y < c.height(); ++y)
        zwart += (c.pixel(links, y) | 0xff000000u) == QColor(Qt::black).rgb();
    // At most two black pixels are tolerated in that column, for whatever else than the curve
    // crosses it.
    EXPECT_LT(zwart, 3);
}

TEST_F(Geld, RenteSpoor) {
    const schermafbeelding& a = w->rentebeeld()->afbeelding();
    // The column for t = 10 is rounded, and t is read back from that column, so the expected label
    // uses the t the trace actually sees there, not exactly 10.
    const int x = int(std::lround(double(a.kolom(10))));
    const extended t = a.xwaarde(x);
    EXPECT_EQ(w->rentespoor(x),
              QString::asprintf("( %.2f ; %.2f )", double(t), double(std::pow(1.07L, t))));
    // Moving with trace on puts the label over the picture only.
    knop("trace")->trigger();
    // Grabbed before the move, so the yellow the label adds can be counted against it.
    const QImage voor = w->rentebeeld()->grab().toImage();
    QTest::mouseMove(w->rentebeeld(), QPoint(x, 50));
    EXPECT_GT(aantal(w->rentebeeld()->grab().toImage(), Qt::yellow), aantal(voor, Qt::yellow));
    // The label is drawn over the widget only; the cached background stays free of yellow.
    EXPECT_EQ(aantal(w->rentebeeld()->achtergrond(), Qt::yellow), 0);
}

TEST_F(Geld, RenteAssenInstellen) {
    // The axes dialog widens the range; the top follows the graph there.
    test::Modaalscript script;
    script.dan<Tasinstelform>([](Tasinstelform* f) {
        test::vul(f, "rechts", "30");
        test::vind<QPushButton>(f, "ok")->click();
    });
    knop("assen")->trigger();
    EXPECT_TRUE(script.fouten.empty()) << script.fouten.front();
    EXPECT_EQ(w->rentebeeld()->venster().xmax, 30);
    // The vertical range is raised above the curve's value at the new right end t = 30.
    EXPECT_GT(w->rentebeeld()->venster().ymax, std::pow(1.07L, 30));
    // Changing the axes leaves the function itself untouched.
    EXPECT_EQ(w->rentelijst().functie(0)->LinearText(), "1*(1.07)^t");
}

TEST_F(Geld, TermijnenResultatenEnTrappen) {
    w->zettab(Tgeldform::TERMIJNEN);
    // Column 3 holds the end value of 1000 at 10 % over 5 years: yearly 1000·1.1^5 = 1610.510,
    // quarterly 1000·1.025^20 = 1638.616.
    EXPECT_EQ(termijncel(0, 3), QStringLiteral("1610.510"));
    EXPECT_EQ(termijncel(1, 3), QStringLiteral("1638.616"));
    EXPECT_EQ(termijncel(4, 3), QStringLiteral("1648.608"));
    // "Jaar" and "Kwartaal" are drawn; a click in "Toon" adds "Maand" in green.
    const QColor groen = QColor(0, 128, 0);
    EXPECT_EQ(aantal(w->termijnbeeld()->achtergrond(), groen), 0);
    // Row 2, column 0 is the "Toon" cell of "Maand"; clicking its centre in the viewport toggles
    // that row's staircase.
    const QRect cel = w->termijntabel()->visualItemRect(w->termijntabel()->item(2, 0));
    QTest::mouseClick(w->termijntabel()->viewport(), Qt::LeftButton, {}, cel.center());
    EXPECT_GT(aantal(w->termijnbeeld()->achtergrond(), groen), 50);

    // The chosen number of periods.
    w->kiesbox()->setValue(4);
    // Row 5 uses the number of periods in the chosen box; 4 per year gives the quarterly result
    // again.
    EXPECT_EQ(termijncel(5, 3), QStringLiteral("1638.616"));
    // Nothing is computed for a negative interest.
    w->termijnpercentage()->zetinvoer(QStringLiteral("-3"));
    // A negative rate empties the result cells and removes the drawn staircases.
    EXPECT_EQ(termijncel(0, 3), QString());
    EXPECT_EQ(aantal(w->termijnbeeld()->achtergrond(), groen), 0);
}

TEST_F(Geld, TermijnenVeelPeriodesBlijvenTekenbaar) {
    w->zettab(Tgeldform::TERMIJNEN);
    for (int r = 0; r < AANTAL_TERMIJNEN; ++r) {
        const QRect cel = w->termijntabel()->visualItemRect(w->termijntabel()->item(r, 0));
        // Rows 0 and 1 are shown already, so clicking from row 2 on turns every row on.
        if (r >= 2)
            QTest::mouseClick(w->termijntabel()->viewport(), Qt::LeftButton, {}, cel.center());
    }
    // With every row shown and both boxes at their maximum, the chosen row must still give a value
    // and a fuchsia staircase.
    w->kiesbox()->setValue(MAX_KIES);
    w->termijnjaren()->setValue(MAX_JAREN);
    EXPECT_FALSE(termijncel(5, 3).isEmpty());
    EXPECT_GT(aantal(w->termijnbeeld()->achtergrond(), QColor(255, 0, 255)), 20);
}

TEST_F(Geld, FormulevensterVolgtEnSluitBijAndereTab) {
    w->zettab(Tgeldform::TERMIJNEN);
    // The formula window exists only on this tab, the only one where "formules" is enabled.
    knop("formules")->trigger();
    QDialog* f = w->formulevenster();
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->isVisible());
    auto* tabel = f->findChild<QTableWidget*>(QStringLiteral("formuletabel"));
    ASSERT_TRUE(tabel);
    EXPECT_EQ(tabel->item(1, 0)->text(), QStringLiteral("Kwartaal"));
    // Column 3 of the formula table holds a formula widget rather than text.
    auto* formule = qobject_cast<Tformule*>(tabel->cellWidget(1, 3));
    ASSERT_TRUE(formule);
    // Drawn with 1/4 as a fraction.
    EXPECT_EQ(formule->functie().LinearText(), "1000* ( 1+  ((1 ) / ( 4))  *10/100 ) ^(4*5)");
    // The open window follows a change of years: the exponent goes from 4*5 to 4*6.
    w->termijnjaren()->setValue(6);
    EXPECT_EQ(formule->functie().LinearText(), "1000* ( 1+  ((1 ) / ( 4))  *10/100 ) ^(4*6)");
    w->zettab(Tgeldform::ANNUITEIT);
    EXPECT_FALSE(f->isVisible());
}

TEST_F(Geld, AnnuiteitWaardeEnStaven) {
    w->zettab(Tgeldform::ANNUITEIT);
    // Matches a debt of 1000 paid off over ten years at 5 %: 1000·0.05/(1−1.05^−10) ≈ 129.50.
    EXPECT_EQ(w->annuiteitlabel()->text(), QStringLiteral("Annuïteit: 129.50"));
    const QImage b = w->annuiteitbeeld()->beeld();
    {
        // The rows of numbers keep their two decimals at this size.
        QImage proef(b.size(), QImage::Format_RGB32);
        QPainter p(&proef);
        p.setFont(w->annuiteitbeeld()->font());
        EXPECT_EQ(tekenstaafdiagram(p, proef.rect(), annuiteitdiagram(annuiteit(1000, 5, 10), {}))
                      .decimalen,
                  2);
    }
    EXPECT_GT(aantal(b, QColor(0, 255, 0)), 500); // repayments
    EXPECT_GT(aantal(b, Qt::blue), 500);          // interest
    // With this box off the green repayment bars are gone and navy bars take their place.
    w->renteaflossing()->setChecked(false);
    EXPECT_EQ(aantal(w->annuiteitbeeld()->beeld(), QColor(0, 255, 0)), 0);
    EXPECT_GT(aantal(w->annuiteitbeeld()->beeld(), QColor(0, 0, 128)), 500);
    w->schuldrest()->setChecked(true);
    EXPECT_GT(aantal(w->annuiteitbeeld()->beeld(), Qt::red), 200);
    // Without interest each year pays a tenth.
    w->annuiteitpercentage()->zetinvoer(QStringLiteral("0"));
    // At 0 % the annuity is the debt divided over the ten years: 1000/10.
    EXPECT_EQ(w->annuiteitlabel()->text(), QStringLiteral("Annuïteit: 100.00"));
    // -100 % has no annuity: a Dutch message and an empty picture.
    w->annuiteitpercentage()->zetinvoer(QStringLiteral("-100"));
    EXPECT_EQ(w->annuiteitlabel()->text(),
              QStringLiteral("Bij dit percentage bestaat geen annuïteit."));
    const QImage leeg = w->annuiteitbeeld()->beeld();
    // Every pixel of the picture is white, so nothing at all is drawn.
    EXPECT_EQ(aantal(leeg, Qt::white), leeg.width() * leeg.height());
}

TEST_F(Geld, ObligatieWaardeEnDuration) {
    w->zettab(Tgeldform::OBLIGATIE);
    // Fits face value 1000, coupon 7 %, effective rate 5 % over ten years: 70·(1−1.05^−10)/0.05 +
    // 1000/1.05^10 ≈ 540.52 + 613.91.
    EXPECT_EQ(w->obligatielabel()->text(), QStringLiteral("1154.43"));
    // Duration stays blank until its box is checked.
    EXPECT_EQ(w->durationlabel()->text(), QString());
    w->durationbox()->setChecked(true);
    const Obligatie o = obligatie(1000, 10, 7, 5);
    EXPECT_EQ(w->durationlabel()->text(), QString::fromStdString(vast(o.duration, 3)));
    EXPECT_EQ(w->volatiliteitlabel()->text(), QString::fromStdString(vast(o.volatiliteit, 3)));
    w->effectief()->zetinvoer(QStringLiteral("7"));
    // With the effective rate equal to the coupon rate, the price is the face value.
    EXPECT_EQ(w->obligatielabel()->text(), QStringLiteral("1000.00"));
    const QColor groen(0, 128, 0);
    EXPECT_EQ(aantal(w->obligatiebeeld()->beeld(), groen), 0);
    w->obligatiecw()->setChecked(true);
    // The present-value option adds green to the bond picture.
    EXPECT_GT(aantal(w->obligatiebeeld()->beeld(), groen), 200);
}

TEST_F(Geld, LevensverzekeringKoopsomEnContractleeftijd) {
    w->zettab(Tgeldform::LEVENSVERZEKERING);
    auto waarde = [&](Tgeldform::Waarde r, Sexe s) { return w->waardelabel(r, s)->text(); };
    for (Sexe s : {MAN, VROUW})
        EXPECT_EQ(waarde(Tgeldform::TOTAAL, s), QStringLiteral("0.00"));
    kind<tnumberedit>("koopsom")->zetinvoer(QStringLiteral("1000"));
    for (Sexe s : {MAN, VROUW})
        EXPECT_EQ(waarde(Tgeldform::KOOPSOM, s), QStringLiteral("1000.00"));
    kind<QSpinBox>("T")->setValue(41);
    for (Sexe s : {MAN, VROUW})
        EXPECT_EQ(waarde(Tgeldform::TOTAAL, s), QStringLiteral("1040.00"));
    // A premium makes the sexes differ; a contract age nobody reaches gives 0.00.
    kind<tnumberedit>("premie")->zetinvoer(QStringLiteral("100"));
    // The premium is the first value that separates the sexes, as it depends on each sex's table.
    EXPECT_NE(waarde(Tgeldform::PREMIE, MAN), waarde(Tgeldform::PREMIE, VROUW));
    // A contract age beyond every age in the table gives zero for both sexes.
    kind<QSpinBox>("c")->setValue(115);
    EXPECT_EQ(waarde(Tgeldform::PREMIE, MAN), QStringLiteral("0.00"));
    EXPECT_EQ(waarde(Tgeldform::PREMIE, VROUW), QStringLiteral("0.00"));
    // The other table changes the values, and both tabs show the choice.
    kind<QSpinBox>("c")->setValue(40);
    const QString voor = waarde(Tgeldform::PREMIE, MAN);
    kind<QRadioButton>("tafel1")->click();
    EXPECT_EQ(w->tafel(), 1);
    EXPECT_NE(waarde(Tgeldform::PREMIE, MAN), voor);
    // More than one radio button carries the name "tafel1"; every one of them must follow the
    // click.
    for (auto* k : w->findChildren<QRadioButton*>(QStringLiteral("tafel1")))
        EXPECT_TRUE(k->isChecked());
}

TEST_F(Geld, OverlevingsgrafiekenEnSpoor) {
    w->zettab(Tgeldform::OVERLEVING);
    // The expected values are computed with the same table functions the window uses, men from the
    // first table.
    const Afgeleidetafel m = afgeleidetafel(OVERLEVINGSTAFELS[0].l[MAN], 4);
    EXPECT_EQ(w->verwachtlabel(MAN)->text(),
              QString::fromStdString(vast(*verwachtelevensduur(m, 65), 1)));
    EXPECT_EQ(w->marginaalbox()->maximum(), LAATSTE_CONTRACTLEEFTIJD);
    Geldbeeld* beeld = w->overlevingsbeeld();
    const QColor fuchsia(255, 0, 255);
    EXPECT_EQ(aantal(beeld->beeld(), fuchsia), 0);
    w->soortbox(Overlevingsgrafiek::Marginaal)->setChecked(true);
    // Checking the marginal graph draws its fuchsia curve.
    EXPECT_GT(aantal(beeld->beeld(), fuchsia), 100);

    // A click on the marginal graph at 70 chooses it; the trace names both sexes.
    const Overlevingsvak v = overlevingsvak(beeld->size());
    const QPoint punt(int(v.kolom(70)),
                      int(v.rij(*overlevingswaarde(m, Overlevingsgrafiek::Marginaal, 70, 65))));
    QTest::mouseClick(beeld, Qt::LeftButton, {}, punt);
    EXPECT_EQ(w->gekozen(), Overlevingsgrafiek::Marginaal);
    // The labels are computed directly for both sexes at age 65, with the marginal graph chosen.
    const auto labels =
        overlevingslabels({m, afgeleidetafel(OVERLEVINGSTAFELS[0].l[VROUW], 4)},
                          Overlevingskeuze{{true, true}, {true, false, false, true}, 65},
                          Overlevingsgrafiek::Marginaal, 65);
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels[0], QStringLiteral("Man (65 ; 100.00%)"));
    EXPECT_EQ(labels[1], QStringLiteral("Vrouw (65 ; 100.00%)"));
    knop("trace")->trigger();
    QTest::mouseMove(beeld, punt);
    // With trace on, moving over the picture adds the yellow label, read from the grabbed widget.
    EXPECT_GT(aantal(beeld->grab().toImage(), Qt::yellow), 100);
    // Only men: the women's expectancy stays, their curves go.
    w->sexebox(VROUW)->setChecked(false);
    // Unchecking women keeps their expectancy label filled.
    EXPECT_FALSE(w->verwachtlabel(VROUW)->text().isEmpty());
}

} // namespace
