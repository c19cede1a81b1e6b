// The introductory windows driven offscreen: points dragged with the mouse
// and moved with the keys land on whole grid steps and change the shown
// formulas; the step triangles checked pixel by pixel.
#include <QAction>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include "editor/editnode.h"
#include "editor/tformule.h"
#include "editor/tnumberedit.h"
#include "modules/intro/introbeeld.h"
#include "modules/intro/tgonioform.h"
#include "modules/intro/tgroeiform.h"
#include "modules/intro/tkwadraatform.h"
#include "modules/intro/tlijnform.h"
#include "plot/functielijst.h"
#include "shell/instelobject.h"
#include "support/timers.h"

using namespace lumetra;
using intro::Roosterpunt;

namespace {

// A formula control's tree written as introrekenen's lineair writes pieces.
std::string tekst(const teditnode* n) {
    // Only the direct children are walked. Text boxes are copied as they are, fractions become
    // (a/b), powers ^e and roots sqrt(...). Any other piece becomes "?", so it shows up in the
    // compared string instead of disappearing.
    std::string s;
    for (int i = 0; i < n->count(); ++i) {
        const teditnode* k = n->kind(i);
        switch (k->soort) {
        case TEKSTVAK: s += k->tekst; break;
        case BREUK: s += "(" + tekst(k->kind(0)) + "/" + tekst(k->kind(1)) + ")"; break;
        case MACHT: s += "^" + tekst(k->kind(0)); break;
        case WORTEL: s += "sqrt(" + tekst(k->kind(0)) + ")"; break;
        default: s += "?"; break;
        }
    }
    // When the node is itself a text box, its own text replaces whatever the loop built.
    if (n->isTekstvak()) s = n->tekst;
    return s;
}

std::string tekst(Tformule* f) {
    return tekst(f->functie().boom.get());
}

// The built-in profile is taken with printing switched on, so the Printer button exists in the
// windows under test.
tinstelobject profiel() {
    tinstelobject p = tinstelobject::ingebouwd();
    p.printen = true;
    return p;
}

class Lijnvenster : public ::testing::Test {
  protected:
    void open(Roosterpunt a, Roosterpunt b) {
        venster = std::make_unique<TlijnForm>(assen, a, b, instellingen);
        venster->resize(900, 620);
        venster->show();
        // A failed ASSERT here ends only open(), not the test that called it.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(venster.get()));
        // The picture is redrawn once after the window is exposed, so the pixel reads and drags
        // below act on a drawn, laid-out picture.
        venster->beeld()->herteken();
    }
    // Members are initialised in declaration order, so instellingen must stay above assen, which
    // is built from it.
    tinstelobject instellingen = profiel();
    t_assen assen = introassen(instellingen);
    std::unique_ptr<TlijnForm> venster;
};

TEST_F(Lijnvenster, OpensOnTheStartPointsWithEveryFormulaOff) {
    open({2, 2}, {3, 3});
    EXPECT_EQ(venster->windowTitle(), "Rechte");
    // All four formula groups start on their Uit choice.
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(venster->groep(i)->uit()->isChecked()) << i;
    EXPECT_EQ(tekst(venster->voorschrift()), "y = x ");
    EXPECT_EQ(tekst(venster->hellingsgetal()), "1");
    EXPECT_EQ(tekst(venster->startgetal()), "0");
    EXPECT_EQ(tekst(venster->nulpunt()), "x = 0");
    for (const char* naam : {"assen", "vierkant", "Klembord", "Printer", "Help", "Hoofdmenu"})
        EXPECT_NE(venster->knop(QString::fromLatin1(naam)), nullptr) << naam;
    // Points outside the axes are brought one unit inside.
    venster->zetpunten({-9, 2}, {7, 30});
    // x = -9 becomes -4, x = 7 becomes 4 and y = 30 becomes 4: the same ±4 limits that snap gives
    // for the range -5 to 5.
    EXPECT_EQ(venster->punt1(), (Roosterpunt{-4, 2}));
    EXPECT_EQ(venster->punt2(), (Roosterpunt{4, 4}));
}

TEST_F(Lijnvenster, DecimalsAndFractions) {
    open({0, 1}, {3, 2});
    EXPECT_EQ(tekst(venster->voorschrift()), "y = (1/3)x + 1");
    // One checkbox switches every shown number to decimals: 1/3 becomes 0.33..., and the whole
    // number 1 is unchanged.
    venster->kommaknop()->setChecked(true);
    EXPECT_EQ(tekst(venster->hellingsgetal()), "0.33...");
    EXPECT_EQ(tekst(venster->voorschrift()), "y = 0.33... x + 1");
    EXPECT_EQ(tekst(venster->startgetal()), "1");
}

TEST_F(Lijnvenster, DraggingAPointMovesItByWholeGridSteps) {
    open({0, 1}, {3, 2});
    QWidget* beeld = venster->beeld();
    const QPoint van = venster->pixel({3, 2});
    // A little off the grid point: the drop snaps to (1, -2).
    const QPoint naar = venster->pixel({1, -2}) + QPoint(3, -4);
    // The press lands 2 and 1 px off (3,2) and still grabs that point. The move passes through the
    // midpoint before the release snaps.
    QTest::mousePress(beeld, Qt::LeftButton, {}, van + QPoint(2, 1));
    QTest::mouseMove(beeld, (van + naar) / 2);
    QTest::mouseMove(beeld, naar);
    QTest::mouseRelease(beeld, Qt::LeftButton, {}, naar);
    EXPECT_EQ(venster->punt2(), (Roosterpunt{1, -2}));
    EXPECT_EQ(venster->punt1(), (Roosterpunt{0, 1}));
    // The line through (0,1) and (1,-2) has slope -3 and intercept 1.
    EXPECT_EQ(tekst(venster->voorschrift()), "y = - 3x + 1");
    // A press away from both points drags nothing.
    QTest::mousePress(beeld, Qt::LeftButton, {}, venster->pixel({-3, -3}));
    QTest::mouseRelease(beeld, Qt::LeftButton, {}, venster->pixel({-2, -2}));
    EXPECT_EQ(venster->punt1(), (Roosterpunt{0, 1}));
    EXPECT_EQ(venster->punt2(), (Roosterpunt{1, -2}));
}

TEST_F(Lijnvenster, MovingTheWholeLineStopsAtTheAxes) {
    open({0, 0}, {3, 3});
    QWidget* beeld = venster->beeld();
    // With Shift the line moves by the offset of the dragged point.
    QTest::mousePress(beeld, Qt::LeftButton, Qt::ShiftModifier, venster->pixel({0, 0}));
    QTest::mouseMove(beeld, venster->pixel({-1, 1}));
    QTest::mouseRelease(beeld, Qt::LeftButton, Qt::ShiftModifier, venster->pixel({-1, 1}));
    EXPECT_EQ(venster->punt1(), (Roosterpunt{-1, 1}));
    EXPECT_EQ(venster->punt2(), (Roosterpunt{2, 4}));
    // Up by two more would push (2, 4) off the axes: nothing changes.
    QTest::mousePress(beeld, Qt::LeftButton, Qt::ControlModifier, venster->pixel({-1, 1}));
    QTest::mouseMove(beeld, venster->pixel({-1, 3}));
    QTest::mouseRelease(beeld, Qt::LeftButton, Qt::ControlModifier, venster->pixel({-1, 3}));
    EXPECT_EQ(venster->punt1(), (Roosterpunt{-1, 1}));
    EXPECT_EQ(venster->punt2(), (Roosterpunt{2, 4}));
}

TEST_F(Lijnvenster, ArrowKeysMoveTheFocusedPointAndTabSwitches) {
    open({0, 1}, {3, 2});
    QWidget* beeld = venster->beeld();
    beeld->setFocus();
    EXPECT_EQ(venster->actiefpunt(), 0);
    QTest::keyClick(beeld, Qt::Key_Up);
    QTest::keyClick(beeld, Qt::Key_Right);
    // Up then right moves (0,1) to (1,2), the same height as (3,2), so the equation becomes y = 2.
    EXPECT_EQ(venster->punt1(), (Roosterpunt{1, 2}));
    EXPECT_EQ(tekst(venster->voorschrift()), "y = 2");
    QTest::keyClick(beeld, Qt::Key_Tab);
    EXPECT_EQ(venster->actiefpunt(), 1);
    EXPECT_TRUE(beeld->hasFocus());
    QTest::keyClick(beeld, Qt::Key_Down);
    EXPECT_EQ(venster->punt2(), (Roosterpunt{3, 1}));
    // Through (1,2) and (3,1) the slope is -1/2 and the intercept 2 + 1/2 = 5/2.
    EXPECT_EQ(tekst(venster->voorschrift()), "y = - (1/2)x + (5/2)");
    // At the edge of the axes the point stays.
    for (int i = 0; i < 10; ++i)
        QTest::keyClick(beeld, Qt::Key_Right);
    // Ten presses to the right stop at x = 4, one unit inside the axes.
    EXPECT_EQ(venster->punt2(), (Roosterpunt{4, 1}));
    // With Shift the whole line moves.
    QTest::keyClick(beeld, Qt::Key_Left, Qt::ShiftModifier);
    // Shift+Left moves both points one step left: (1,2) to (0,2) and (4,1) to (3,1).
    EXPECT_EQ(venster->punt1(), (Roosterpunt{0, 2}));
    EXPECT_EQ(venster->punt2(), (Roosterpunt{3, 1}));
    // Shift+Tab goes back to the first point; Tab from the second leaves.
    QTest::keyClick(beeld, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(venster->actiefpunt(), 0);
}

// Through (-2,-1) and (2,2) the slope is 3/4. The full triangle has a blue run along y = -1 and a
// green rise up x = 2, sampled a few pixels off their midpoints.
TEST_F(Lijnvenster, StepTrianglesInTheirColours) {
    open({-2, -1}, {2, 2});
    venster->hellingaflezen()->setChecked(true);
    QImage beeld = venster->afbeelding();
    const QPoint A = venster->pixel({-2, -1}), hoek = venster->pixel({2, -1}),
                 B = venster->pixel({2, 2});
    const QRgb blauw = qRgb(0, 0, 255), groen = qRgb(0, 160, 0), rood = qRgb(255, 0, 0);
    EXPECT_EQ(beeld.pixel((A.x() + hoek.x()) / 2 + 7, A.y()), blauw);
    EXPECT_EQ(beeld.pixel(hoek.x(), (hoek.y() + B.y()) / 2 + 5), groen);
    // One step: one unit to the right and 3/4 up.
    venster->hellingsgetalaflezen()->setChecked(true);
    venster->hellingaflezen()->setChecked(false);
    beeld = venster->afbeelding();
    // The single step runs one unit right to the foot at (-1,-1), and its rise starts there in
    // green, just above the foot.
    const QPoint voet = venster->pixel({-1, -1});
    EXPECT_EQ(beeld.pixel(voet.x(), voet.y() - 3), groen);
    EXPECT_EQ(beeld.pixel((A.x() + voet.x()) / 2 + 2, A.y()), blauw);
    // Beside the step the slope as a fraction, even with its group "Uit".
    int donker = 0;
    // In a 36 by 60 pixel box right of and above the foot, more than 10 pixels with a grey level
    // below 100 count as text drawn there.
    for (int x = voet.x() + 4; x < voet.x() + 40; ++x)
        for (int y = voet.y() - 60; y < voet.y(); ++y)
            if (qGray(beeld.pixel(x, y)) < 100) ++donker;
    EXPECT_GT(donker, 10);
    // Falling lines step down in red.
    venster->zetpunten({-2, 2}, {2, -1});
    beeld = venster->afbeelding();
    const QPoint voet2 = venster->pixel({-1, 2});
    // The step of the falling line starts at (-1,2) and goes down in red.
    EXPECT_EQ(beeld.pixel(voet2.x(), voet2.y() + 3), rood);
    // Nothing for a horizontal line.
    venster->zetpunten({-2, 2}, {2, 2});
    beeld = venster->afbeelding();
    const QPoint voet3 = venster->pixel({-1, 2});
    EXPECT_NE(beeld.pixel(voet3.x(), voet3.y() + 3), rood);
    EXPECT_NE(beeld.pixel(voet3.x(), voet3.y() - 3), groen);
}

class Paraboolvenster : public ::testing::Test {
  protected:
    void SetUp() override {
        venster = std::make_unique<Tkwadraatform>(assen, instellingen);
        venster->resize(1000, 700);
        venster->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(venster.get()));
        venster->beeld()->herteken();
    }
    // The press and release land a few pixels off the grid points, so the results below rely on
    // snapping to whole steps.
    void sleep(Roosterpunt van, Roosterpunt naar) {
        QWidget* beeld = venster->beeld();
        QTest::mousePress(beeld, Qt::LeftButton, {}, venster->pixel(van) + QPoint(1, 2));
        QTest::mouseMove(beeld, venster->pixel(naar) + QPoint(-3, 2));
        QTest::mouseRelease(beeld, Qt::LeftButton, {}, venster->pixel(naar) + QPoint(-3, 2));
    }
    tinstelobject instellingen = profiel();
    t_assen assen = introassen(instellingen);
    std::unique_ptr<Tkwadraatform> venster;
};

TEST_F(Paraboolvenster, StartsAtTheUnitParabola) {
    EXPECT_EQ(venster->windowTitle(), "Parabool");
    EXPECT_EQ(venster->top(), (Roosterpunt{0, 0}));
    EXPECT_EQ(venster->punt(), (Roosterpunt{1, 1}));
    EXPECT_EQ(tekst(venster->standaardvorm()), "y = x^2");
    EXPECT_EQ(venster->nulpuntenkop()->text(), "Een nulpunt");
    EXPECT_EQ(tekst(venster->nulpuntregel(0)), "x = 0");
    EXPECT_TRUE(venster->voorschriftgroep()->uit()->isChecked());
    EXPECT_TRUE(venster->nulpuntengroep()->uit()->isChecked());
}

TEST_F(Paraboolvenster, DraggingTheVertexAndThePoint) {
    // Both groups are switched on before dragging, so the vertex form and the zero lines checked
    // below are shown.
    venster->voorschriftgroep()->zetaan(true);
    venster->nulpuntengroep()->zetaan(true);
    // The vertex takes the point along: (1, -2) and (2, -1).
    sleep({0, 0}, {1, -2});
    // The vertex moves from (0,0) to (1,-2), and the point keeps its offset (1,1), landing on
    // (2,-1).
    EXPECT_EQ(venster->top(), (Roosterpunt{1, -2}));
    EXPECT_EQ(venster->punt(), (Roosterpunt{2, -1}));
    sleep({2, -1}, {2, 0});
    EXPECT_EQ(venster->punt(), (Roosterpunt{2, 0}));
    // Vertex (1,-2) with point (2,0) gives a = 2, the same worked example as in the arithmetic
    // tests.
    EXPECT_EQ(tekst(venster->standaardvorm()), "y = 2x^2 - 4 x ");
    EXPECT_EQ(tekst(venster->topvorm()), "y = 2( x - 1)^2 - 2");
    EXPECT_TRUE(venster->topvorm()->isVisibleTo(venster.get()));
    EXPECT_EQ(tekst(venster->nulpuntregel(0)), "x = 0");
    EXPECT_EQ(tekst(venster->nulpuntregel(1)), "x = 2");
    EXPECT_EQ(venster->benadering()->text(), "x = 0.00  en  x = 2.00");
}

TEST_F(Paraboolvenster, KeysMoveTheVertexThenThePoint) {
    QWidget* beeld = venster->beeld();
    beeld->setFocus();
    // The keys move the vertex first. Down twice takes it to (0,-2), and the point follows to
    // (1,-1), so a = 1 and the zeros are ±sqrt(2), about ±1.41.
    QTest::keyClick(beeld, Qt::Key_Down);
    QTest::keyClick(beeld, Qt::Key_Down);
    EXPECT_EQ(venster->top(), (Roosterpunt{0, -2}));
    EXPECT_EQ(venster->punt(), (Roosterpunt{1, -1}));
    EXPECT_EQ(venster->nulpuntenkop()->text(), "Twee nulpunten");
    EXPECT_EQ(tekst(venster->nulpuntregel(0)), "x = - sqrt(2)");
    EXPECT_EQ(tekst(venster->nulpuntregel(1)), "x = sqrt(2)");
    EXPECT_EQ(venster->benadering()->text(), "x = - 1.41  en  x = 1.41");
    QTest::keyClick(beeld, Qt::Key_Tab);
    EXPECT_EQ(venster->actiefpunt(), 1);
    QTest::keyClick(beeld, Qt::Key_Up);
    QTest::keyClick(beeld, Qt::Key_Up);
    QTest::keyClick(beeld, Qt::Key_Up);
    EXPECT_EQ(venster->top(), (Roosterpunt{0, -2}));
    EXPECT_EQ(venster->punt(), (Roosterpunt{1, 2}));
    // After Tab the keys move only the point, to (1,2), so a = (2 - (-2)) / 1^2 = 4.
    EXPECT_EQ(tekst(venster->standaardvorm()), "y = 4x^2 - 2");
    // Straight above the vertex: a vertical line, no zeros.
    QTest::keyClick(beeld, Qt::Key_Left);
    // Left puts the point at (0,2), straight above the vertex. The formula is the vertical line x
    // = 0, and the zero group is disabled.
    EXPECT_EQ(tekst(venster->standaardvorm()), "x = 0");
    EXPECT_FALSE(venster->nulpuntengroep()->isEnabled());
}

TEST_F(Paraboolvenster, DraggingTheAxesKeepsTheParabolaOnTheScreen) {
    venster->zetpunten({1, -2}, {2, 0});
    const QImage voor = venster->afbeelding();
    const QPoint topvoor = venster->pixel({1, -2});
    // With this button checked, dragging moves the origin instead of the points.
    venster->assenknop()->setChecked(true);
    sleep({0, 0}, {2, 1});
    // Dragging the origin onto (2,1) shifts every coordinate by (-2,-1): (1,-2) becomes (-1,-3),
    // and the axis limits move with it.
    EXPECT_EQ(venster->top(), (Roosterpunt{-1, -3}));
    EXPECT_EQ(venster->punt(), (Roosterpunt{0, -1}));
    EXPECT_EQ(venster->assen().xmin, -7);
    EXPECT_EQ(venster->assen().ymax, 4);
    // The vertex is where it was on the screen.
    EXPECT_EQ(venster->pixel(venster->top()), topvoor);
    (void)voor;
    // And with the keys: the origin one step to the left.
    venster->beeld()->setFocus();
    // Moving the origin one step left raises every x coordinate by one, so the vertex goes from x
    // = -1 to x = 0.
    QTest::keyClick(venster->beeld(), Qt::Key_Left);
    EXPECT_EQ(venster->top(), (Roosterpunt{0, -3}));
}

class Groeivenster : public ::testing::Test {
  protected:
    void SetUp() override {
        venster = std::make_unique<Tgroeiform>(assen, instellingen);
        venster->resize(950, 650);
        venster->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(venster.get()));
        venster->beeld()->herteken();
    }
    tinstelobject instellingen = profiel();
    // The growth window takes its axes from groeiassen instead of introassen.
    t_assen assen = groeiassen(instellingen);
    std::unique_ptr<Tgroeiform> venster;
};

TEST_F(Groeivenster, StartValuesAndPercentages) {
    EXPECT_EQ(venster->windowTitle(), "Groeigrafiek");
    EXPECT_EQ(tekst(venster->formule()), "h = 2*(1.2)^t");
    EXPECT_EQ(venster->percentagegroep()->title(), "Toename in %");
    EXPECT_EQ(venster->percentagetekst()->text(), " 20 %");
    struct Geval {
        const char* factor;
        const char* kop;
        const char* tekst;
        QColor merk;
    };
    // Each typed factor updates the group title and text as groeipercentage does. The marker
    // colour is green for an increase, red for a decrease and white for constant.
    for (const Geval& g : {Geval{"1.05", "Toename in %", " 5 %", QColor(0, 255, 0)},
                           Geval{"1.055", "Toename in %", " 5.5 %", QColor(0, 255, 0)},
                           Geval{"0.8", "Afname in %", " 20 %", QColor(255, 0, 0)},
                           Geval{"1", "Constant", " 0 %", QColor(Qt::white)}}) {
        venster->groeifactor()->zetinvoer(QString::fromLatin1(g.factor));
        EXPECT_EQ(venster->percentagegroep()->title(), g.kop) << g.factor;
        EXPECT_EQ(venster->percentagetekst()->text(), g.tekst) << g.factor;
        EXPECT_EQ(venster->merkteken()->palette().color(QPalette::Window), g.merk) << g.factor;
    }
}

TEST_F(Groeivenster, PStandsForPi) {
    venster->beginwaarde()->zetinvoer(QStringLiteral("2p"));
    const tfunctie* f = venster->document().functie(0);
    ASSERT_NE(f, nullptr);
    // At t = 0 the factor raised to the power 0 is 1, so f(0) is the start value 2·π, checked to
    // within 1e-9.
    const Evaluation e = f->Evaluate(0);
    ASSERT_TRUE(e.defined);
    EXPECT_NEAR(double(e.value), 2 * 3.14159265358979, 1e-9);
    EXPECT_EQ(tekst(venster->formule()), "h = 2\x1e*(1.2)^t");
}

TEST_F(Groeivenster, TypingAMinusIsRefused) {
    venster->invoergroep()->zetaan(true);
    tnumberedit* box = venster->beginwaarde();
    box->setFocus();
    box->selectAll();
    // The minus sign is dropped and only 3 remains, both in the box and in the formula.
    QTest::keyClicks(box, "-3");
    EXPECT_EQ(box->text(), "3");
    EXPECT_EQ(tekst(venster->formule()), "h = 3*(1.2)^t");
    // A digit is refused once the value is past 10^11.
    box->zetinvoer(QStringLiteral("200000000000"));
    // The cursor moves to the end without selecting, so the 5 would be appended rather than
    // replace the text.
    box->end(false);
    QTest::keyClick(box, Qt::Key_5);
    EXPECT_EQ(box->text(), "200000000000");
}

TEST_F(Groeivenster, StepsOfOneUnitFromZero) {
    venster->alleenpositief()->setChecked(true);
    venster->groeifactorknop()->setChecked(true);
    // t = 0, 1, 2, 3, 4 below the top of the picture (f(5) is just under 5).
    EXPECT_EQ(venster->aantalstappen(), 5);
    const QImage beeld = venster->afbeelding();
    const schermafbeelding& a = venster->afbeeldingschaal();
    const tfunctie* f = venster->document().functie(0);
    // These helpers turn graph coordinates into pixel positions through the image's scale, rounded
    // to the nearest pixel.
    auto kolom = [&](double t) { return int(std::lround(double(a.kolom(t)))); };
    auto rij = [&](double y) { return int(std::lround(double(a.rij(y)))); };
    // The rise from f(1) to f(2) at t = 2 is green, the run at f(1) aqua.
    const double f1 = double(f->Evaluate(1).value), f2 = double(f->Evaluate(2).value);
    // f(1) = 2.4 and f(2) = 2.88. The midpoint of that rise, at t = 2, must be green, and halfway
    // along the run at height f(1) must be aqua.
    EXPECT_EQ(beeld.pixel(kolom(2), (rij(f1) + rij(f2)) / 2), qRgb(0, 160, 0));
    EXPECT_EQ(beeld.pixel(kolom(1.5), rij(f1)), qRgb(0, 255, 255));
    // Nothing of the graph left of the vertical axis.
    for (double t : {-0.4, -0.2})
        for (int dy = -2; dy <= 2; ++dy)
            EXPECT_NE(beeld.pixel(kolom(t), rij(double(2 * std::pow(1.2, t))) + dy), qRgb(0, 0, 0));
    // Decrease: red steps.
    venster->groeifactor()->zetinvoer(QStringLiteral("0.5"));
    const QImage af = venster->afbeelding();
    // With factor 0.5, f(1) = 1 and f(2) = 0.5. The rise between them is drawn in red.
    const double g1 = 2 * 0.5, g2 = 2 * 0.25;
    EXPECT_EQ(af.pixel(kolom(2), (rij(g1) + rij(g2)) / 2), qRgb(255, 0, 0));
}

class Goniovenster : public ::testing::Test {
  protected:
    void SetUp() override {
        venster = std::make_unique<Tgonioform>(instellingen);
        venster->resize(1100, 700);
        venster->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(venster.get()));
        venster->beeld()->herteken();
    }
    tinstelobject instellingen = profiel();
    std::unique_ptr<Tgonioform> venster;
};

TEST_F(Goniovenster, TheGraphGainsOneBarPerStep) {
    EXPECT_EQ(venster->windowTitle(), "GONIO : SINUS");
    EXPECT_FALSE(venster->timer().isActive());
    venster->start();
    ASSERT_TRUE(venster->timer().isActive());
    // The timer runs only after start, at 200 ms per tick.
    EXPECT_EQ(venster->timer().interval(), 200);
    const int voor = venster->aantalstaven();
    for (int i = 1; i <= 5; ++i) {
        // Each fired tick adds one step and one bar, so after 5 ticks the angle is 5 × 5° = 25°.
        ASSERT_TRUE(test::vuur(venster->timer()));
        EXPECT_EQ(venster->stap(), i);
        EXPECT_EQ(venster->aantalstaven(), voor + i);
    }
    EXPECT_EQ(venster->tabelwaarde(0)->text(), QStringLiteral("25\u00B0"));
    // Paused: the clock ticks but nothing moves.
    QTest::keyClick(venster->beeld(), Qt::Key_Space);
    EXPECT_EQ(venster->pauze(), Tgonioform::GEPAUZEERD);
    // While paused the tick still fires, but the step stays at 5. The second Space resumes it, and
    // the next tick gives step 6.
    test::vuur(venster->timer());
    EXPECT_EQ(venster->stap(), 5);
    QTest::keyClick(venster->beeld(), Qt::Key_Space);
    test::vuur(venster->timer());
    EXPECT_EQ(venster->stap(), 6);
    // Esc stops and starts over.
    QTest::keyClick(venster->beeld(), Qt::Key_Escape);
    EXPECT_FALSE(venster->loopt());
    EXPECT_FALSE(venster->timer().isActive());
    EXPECT_EQ(venster->stap(), 0);
}

TEST_F(Goniovenster, SpeedKeys) {
    venster->start();
    // '>' selects SNEL. '<' returns to NORMAAL, whose interval is 1000 ms.
    QTest::keyClick(venster->beeld(), Qt::Key_Greater);
    EXPECT_EQ(venster->snelheid(), Tgonioform::SNEL);
    QTest::keyClick(venster->beeld(), Qt::Key_Less);
    EXPECT_EQ(venster->snelheid(), Tgonioform::NORMAAL);
    EXPECT_EQ(venster->timer().interval(), 1000);
    // ',' stops the timer and switches to single steps. After that each Space advances exactly one
    // step.
    QTest::keyClick(venster->beeld(), Qt::Key_Comma);
    EXPECT_EQ(venster->snelheid(), Tgonioform::STAP);
    EXPECT_FALSE(venster->timer().isActive());
    EXPECT_EQ(venster->pauze(), Tgonioform::ENKELESTAP);
    // In single steps the pause key steps once.
    QTest::keyClick(venster->beeld(), Qt::Key_Space);
    EXPECT_EQ(venster->stap(), 1);
    // The key 3 selects SNEL and starts the timer again.
    QTest::keyClick(venster->beeld(), Qt::Key_3);
    EXPECT_EQ(venster->snelheid(), Tgonioform::SNEL);
    EXPECT_TRUE(venster->timer().isActive());
}

TEST_F(Goniovenster, TangentAtNinetyDegrees) {
    venster->functieknop(intro::Goniofunctie::Tangens)->setChecked(true);
    EXPECT_EQ(venster->windowTitle(), "GONIO : TANGENS");
    // Step 18 is 90°: the tangent's table value is empty and no bar is added there.
    venster->zetstap(17);
    const int bij17 = venster->aantalstaven();
    venster->zetstap(18);
    EXPECT_EQ(venster->tabelwaarde(2)->text(), "");
    EXPECT_EQ(venster->tabelkop(2)->text(), "Tangens van de hoek ");
    // No bar at 90°.
    EXPECT_EQ(venster->aantalstaven(), bij17);
    // The segment on the tangent line runs up to the picture's edge.
    const QImage beeld = venster->afbeelding();
    // The tangent line lies at the centre's x plus the radius. A blue pixel 2 px from the top
    // shows that the segment reaches the edge of the picture.
    const int x = venster->middelpunt().x() + venster->straal();
    EXPECT_EQ(beeld.pixel(x, 2), qRgb(0, 0, 255));
    venster->zetstap(9);
    EXPECT_EQ(venster->tabelwaarde(2)->text(), "1.0000");
}

TEST_F(Goniovenster, RangesAndDragging) {
    venster->zetstap(40);
    // In the symmetric range step 40 becomes 40 - 72 = -32, which is shown as -32 × 5 = -160°.
    // Switching back gives 40 again.
    venster->bereikknop(true)->setChecked(true);
    EXPECT_EQ(venster->stap(), -32);
    EXPECT_EQ(venster->tabelwaarde(0)->text(), QStringLiteral("-160\u00B0"));
    venster->bereikknop(false)->setChecked(true);
    EXPECT_EQ(venster->stap(), 40);
    // Dragging on the graph to its right end: a full turn, which the next
    // step wraps to 0.
    QWidget* beeld = venster->beeld();
    const int my = venster->middelpunt().y();
    // Dragging to the right end of the graph gives 72, shown as 2π, and the next step wraps it to
    // 0.
    QTest::mousePress(beeld, Qt::LeftButton, {}, QPoint(venster->grafiekbegin() + 20, my));
    QTest::mouseMove(beeld, QPoint(venster->grafiekeinde(), my));
    QTest::mouseRelease(beeld, Qt::LeftButton, {}, QPoint(venster->grafiekeinde(), my));
    EXPECT_EQ(venster->stap(), 72);
    EXPECT_EQ(venster->tabelwaarde(1)->text(), QStringLiteral("2\u03C0"));
    venster->volgendestap();
    EXPECT_EQ(venster->stap(), 0);
    // On the circle: straight up is 90°.
    const QPoint m = venster->middelpunt();
    // A click at the top of the circle gives step 18.
    QTest::mousePress(beeld, Qt::LeftButton, {}, m + QPoint(0, -venster->straal()));
    QTest::mouseRelease(beeld, Qt::LeftButton, {}, m + QPoint(0, -venster->straal()));
    EXPECT_EQ(venster->stap(), 18);
    // And with the keys.
    beeld->setFocus();
    // The arrow keys step by one: right gives 19, then left twice gives 17.
    QTest::keyClick(beeld, Qt::Key_Right);
    EXPECT_EQ(venster->stap(), 19);
    QTest::keyClick(beeld, Qt::Key_Left);
    QTest::keyClick(beeld, Qt::Key_Left);
    EXPECT_EQ(venster->stap(), 17);
}

TEST_F(Goniovenster, DegreesStartOver) {
    venster->start();
    test::vuur(venster->timer());
    // Checking the degrees button stops a running animation and resets the step to 0. The range
    // label then reads [ 0 ; 360 ].
    venster->gradenknop()->setChecked(true);
    EXPECT_FALSE(venster->loopt());
    EXPECT_EQ(venster->stap(), 0);
    EXPECT_EQ(venster->snelheid(), Tgonioform::SNEL);
    EXPECT_EQ(venster->bereikknop(false)->text(), " [ 0 ; 360 ]");
}

} // namespace
