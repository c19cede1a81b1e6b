/*
 * Tests for TtweefunForm, the dialog that edits a curve given by two formulas in t. The Kromme
 * fixture builds a form from a profile and passes it the curve, the axes and a Tweefunstand
 * through zetstand. prepareform must return true before the form is shown. The tests then drive
 * the form with key and mouse events. The ok helper presses the ok button and reports the message
 * it raised, so each test can check a refusal or an acceptance. The built curve is then read back
 * through kromme or neemkromme.
 */
#include <gtest/gtest.h>

#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>
#include <cmath>

#include "editor/tformule.h"
#include "editor/tnumberedit.h"
#include "graphwin/defform_test_util.h"
#include "graphwin/formuletoetsen.h"
#include "graphwin/ttweefunform.h"
#include "shell/venster_test_util.h"
#include "support/maakparam.h"

using namespace lumetra;
using namespace lumetra::test;

namespace {

class Kromme : public ::testing::Test {
  protected:
    // Both axis names are set, so prepareform has nothing to ask; MissingAxisNamesAreAskedFirst
    // clears xnaam to test the other path.
    Kromme() {
        assen.xnaam = "x";
        assen.ynaam = "y";
    }
    // Each call replaces the previous form, so one test can open twice. processEvents lets the
    // show and the activation be handled before the test types or checks focus.
    void open(const tkromme& k, Tweefunstand stand = {}) {
        d = std::make_unique<TtweefunForm>(profiel);
        d->zetstand(k, assen, std::move(stand));
        // A fatal assertion inside this helper leaves only open, not the calling test.
        ASSERT_TRUE(d->prepareform());
        d->show();
        d->activateWindow();
        QApplication::processEvents();
    }
    // A new curve with both formulas typed and the range of t filled in.
    void opennieuw(const char* x, const char* y, const char* van = "0", const char* tot = "2p",
                   Tweefunstand stand = {}) {
        open(tkromme{}, std::move(stand));
        QTest::keyClicks(d->xformule(), QString::fromUtf8(x));
        QTest::keyClicks(d->yformule(), QString::fromUtf8(y));
        d->tvan()->zetinvoer(QString::fromUtf8(van));
        d->ttot()->zetinvoer(QString::fromUtf8(tot));
    }
    QTableWidget* grid() const { return d->paneel()->grid(); }
    // Comparing counts keeps an older message from being read as a new one: with one message
    // before the press and two after, the second text is returned; with an unchanged count, an
    // empty QString is returned.
    QString ok() {
        const std::size_t voor = antwoorden.meldingen.size();
        druk(d.get(), "ok");
        return antwoorden.meldingen.size() == voor ? QString() : antwoorden.meldingen.back().tekst;
    }

    tinstelobject profiel;
    t_assen assen;
    Antwoorden antwoorden;
    std::unique_ptr<TtweefunForm> d;
};

TEST_F(Kromme, CaptionsAndKeypadsWithPointAndT) {
    open(tkromme{});
    EXPECT_EQ(d->windowTitle(), "Nieuwe kromme");
    // Both keypads show a point as the decimal sign and t in the place of the variable name.
    for (Tformuletoetsen* t : {d->xtoetsen(), d->ytoetsen()}) {
        EXPECT_EQ(t->knop("komma")->text(), ".");
        EXPECT_EQ(t->knop("xnaam")->text(), "t");
    }
    // Each keypad types into its own formula.
    for (const char* k : {"cijfer1", "komma", "cijfer5", "xnaam"})
        QTest::mouseClick(d->ytoetsen()->knop(k), Qt::LeftButton);
    // Pressing wortel and then xnaam puts t inside the root, giving the linear text "_Wortel(t)".
    QTest::mouseClick(d->xtoetsen()->knop("wortel"), Qt::LeftButton);
    QTest::mouseClick(d->xtoetsen()->knop("xnaam"), Qt::LeftButton);
    EXPECT_EQ(d->yformule()->functie().LinearText(), "1.5t");
    EXPECT_EQ(d->xformule()->functie().LinearText(), "_Wortel(t)");
    EXPECT_TRUE(d->xformule()->correct());
    EXPECT_TRUE(d->yformule()->correct());

    // nieuw set to false switches the caption from "Nieuwe kromme" to "Wijzig kromme".
    Tweefunstand wijzig;
    wijzig.nieuw = false;
    open(tkromme{}, wijzig);
    EXPECT_EQ(d->windowTitle(), "Wijzig kromme");
}

TEST_F(Kromme, FormulasAreJudgedInT) {
    opennieuw("cos(t)", "y=t");
    EXPECT_TRUE(d->xformule()->correct());
    EXPECT_FALSE(d->yformule()->correct()); // a coordinate is no equation
    // The refusal moves focus to the formula at fault.
    EXPECT_EQ(ok(), "Geen correct voorschrift");
    EXPECT_TRUE(d->yformule()->hasFocus());
}

TEST_F(Kromme, ThePanelShowsTheParametersOfBothFormulas) {
    opennieuw("a*cos(t)", "b*sin(t)+a");
    QTest::mouseClick(d->paneel()->familieknop(), Qt::LeftButton);
    ASSERT_EQ(grid()->rowCount(), 3);
    // a occurs in both formulas but takes a single row.
    EXPECT_EQ(cel(grid(), 0, 0), "a");
    EXPECT_EQ(cel(grid(), 1, 0), "b");
    EXPECT_TRUE(grid()->isEnabled());

    // The value typed for a survives when the y formula gains c. It is shown with two decimals as
    // "3.00", and c fills the next row.
    bewerkcel(grid(), 0, 1, "3");
    QTest::keyClicks(d->yformule(), "+c");
    EXPECT_EQ(cel(grid(), 0, 1), "3.00");
    EXPECT_EQ(cel(grid(), 2, 0), "c");

    // One formula wrong: the grid is greyed.
    QTest::keyClicks(d->xformule(), "+");
    EXPECT_FALSE(grid()->isEnabled());
}

TEST_F(Kromme, OkRefusesTheFirstThingThatIsWrong) {
    struct Geval {
        const char* naam;
        const char *x, *y, *van, *tot;
        const char* focus;
    };
    // Each case has exactly one wrong field, checked in the order x, y, van, tot. focus names the
    // part, looked up by deel, that must hold focus after the refusal.
    for (const Geval& g : {Geval{"x fout", "t+", "t", "0", "1", "xformule"},
                           Geval{"y fout", "t", "", "0", "1", "yformule"},
                           Geval{"van fout", "t", "t", "abc", "1", "tvan"},
                           Geval{"tot leeg", "t", "t", "0", "", "ttot"}}) {
        SCOPED_TRACE(g.naam);
        opennieuw(g.x, g.y, g.van, g.tot);
        EXPECT_EQ(ok(), "Geen correct voorschrift");
        // A refused ok leaves the dialog open.
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(QApplication::focusWidget(), deel(d.get(), g.focus));
    }

    // Empty formulas when the opener allows them.
    Tweefunstand leeg;
    leeg.leegtoegestaan = true;
    // With leegtoegestaan, two empty formulas pass: ok raises no message and the dialog is
    // accepted.
    opennieuw("", "", "0", "1", leeg);
    EXPECT_EQ(ok(), "");
    EXPECT_EQ(d->result(), QDialog::Accepted);
}

TEST_F(Kromme, OkRefusesAnEmptySliderRange) {
    opennieuw("a*t", "t");
    QTest::mouseClick(d->paneel()->schuifknop(), Qt::LeftButton);
    // Equal start and end values, 5 and 5, give an empty slider range, and the message names the
    // parameter.
    bewerkcel(grid(), 0, 1, "5");
    bewerkcel(grid(), 0, 2, "5");
    EXPECT_EQ(ok(), "Parameter \"a\" verkeerde startwaarden");
}

TEST_F(Kromme, OkBuildsTheCurve) {
    opennieuw("a*cos(t)", "a*sin(t)+b", "0", "2p");
    QTest::mouseClick(d->paneel()->schuifknop(), Qt::LeftButton);
    bewerkcel(grid(), 0, 1, "1");
    bewerkcel(grid(), 0, 2, "4");
    bewerkcel(grid(), 0, 3, "9"); // moved down to 4
    d->paneel()->aantalbox()->setValue(5);
    EXPECT_EQ(ok(), "");
    ASSERT_EQ(d->result(), QDialog::Accepted);

    std::unique_ptr<tkromme> k = d->neemkromme();
    EXPECT_EQ(k->tmintekst, "0");
    EXPECT_EQ(k->tmaxtekst, "2p");
    // tmax is the value of "2p", equal to 2π within 1e-15, while tmintekst and tmaxtekst keep the
    // typed text.
    EXPECT_NEAR(static_cast<double>(k->tmax), 2 * M_PI, 1e-15);
    EXPECT_TRUE(k->schuifparameter);
    EXPECT_EQ(k->aantalkopieen, 1); // sliders draw one curve
    // The curve holds both parameters, a and b, gathered from the two formulas.
    ASSERT_EQ(k->parameters.size(), 2u);
    EXPECT_EQ(k->parameters[0].param.begin, 4);
    // Both formulas carry the curve's settings of a.
    EXPECT_EQ(k->xfunctie->parameters[0].param.tot, 4);
    EXPECT_EQ(k->yfunctie->parameters[0].param.tot, 4);

    // With a = 2 and b = 1, t = 0 gives x = 2·cos 0 = 2 and y = 2·sin 0 + 1 = 1.
    // ZetParameterwaarden is called first to pass the values on to the formulas.
    k->parameters[0].param.waarde = 2;
    k->parameters[1].param.waarde = 1;
    k->ZetParameterwaarden();
    const tkromme::Punt p = k->Evaluate(0);
    ASSERT_TRUE(p.defined);
    EXPECT_EQ(p.x, 2);
    EXPECT_EQ(p.y, 1);
}

TEST_F(Kromme, FamilyCurvesTakeTheCountAndColours) {
    opennieuw("a*t", "t");
    QTest::mouseClick(d->paneel()->familieknop(), Qt::LeftButton);
    // In family mode the count becomes aantalkopieen, and checking kleurapartbox clears eenkleur.
    d->paneel()->aantalbox()->setValue(5);
    d->paneel()->kleurapartbox()->setChecked(true);
    EXPECT_EQ(ok(), "");
    EXPECT_FALSE(d->kromme().schuifparameter);
    EXPECT_EQ(d->kromme().aantalkopieen, 5);
    EXPECT_FALSE(d->kromme().eenkleur);
}

TEST_F(Kromme, AChangedCurveShowsItsFormulasRangeAndParameters) {
    tkromme k(std::make_unique<tfunctie>("r*cos(t)"), std::make_unique<tfunctie>("r*sin(t)"));
    k.parameters = {{"r", maakParam(3, 1, 0, 6, 2)}};
    k.schuifparameter = false;
    k.aantalkopieen = 4;
    k.tmin = 0;
    k.tmax = 3;
    k.tmaxtekst = "3";
    Tweefunstand stand;
    stand.nieuw = false;
    // The form is filled from k: the range texts, the row for r with its value 3, family mode and
    // a count of 4. Pressing ok unchanged keeps these.
    open(k, stand);
    EXPECT_EQ(d->tvan()->text(), "0");
    EXPECT_EQ(d->ttot()->text(), "3");
    EXPECT_EQ(cel(grid(), 0, 0), "r");
    EXPECT_EQ(cel(grid(), 0, 1), "3.00");
    EXPECT_TRUE(d->paneel()->familieknop()->isChecked());
    EXPECT_EQ(d->paneel()->aantal(), 4);
    EXPECT_EQ(ok(), "");
    EXPECT_EQ(d->kromme().parameters[0].param.waarde, 3);
    EXPECT_EQ(d->kromme().aantalkopieen, 4);
}

TEST_F(Kromme, MissingAxisNamesAreAskedFirst) {
    assen.xnaam.clear();
    // Without the vraagasnamen callback, prepareform fails and exec returns Rejected at once.
    d = std::make_unique<TtweefunForm>(profiel);
    d->zetstand(tkromme{}, assen, {});
    EXPECT_FALSE(d->prepareform());
    EXPECT_EQ(d->exec(), QDialog::Rejected);
    // The callback fills the missing name; returning true lets prepareform go on.
    d->vraagasnamen = [](t_assen& a) {
        a.xnaam = "x";
        return true;
    };
    EXPECT_TRUE(d->prepareform());
    EXPECT_EQ(d->assen().xnaam, "x");
}

TEST_F(Kromme, ParametersCanBeForbidden) {
    Tweefunstand stand;
    stand.parameterstoegestaan = false;
    // With parameters forbidden, the panel is hidden and a formula that uses a counts as
    // incorrect.
    opennieuw("a*t", "t", "0", "1", stand);
    EXPECT_TRUE(d->paneel()->isHidden());
    EXPECT_FALSE(d->xformule()->correct());
}

} // namespace
