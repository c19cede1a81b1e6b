/*
 * Tests for Tuitkomstform, the dialog that evaluates an item at a typed value. For a function it
 * shows the value and a slope; for a parametric curve it shows both coordinates. The functie
 * helper checks a formula with x and y as names, allowing equations, and compiles it. The kromme
 * helper compiles a curve from two formulas. The Uitkomsten fixture saves the program-wide decimal
 * sign and restores it in TearDown, because the cases switch it. Each form is opened with
 * Uitkomstopties, and its results are read back through uitkomsten, helling and its labels.
 */
#include "graphwin/tuitkomstform.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <memory>

#include "asdialogen_test_util.h"
#include "editor/tformule.h"
#include "engine/numbertext.h"
#include "plot/functielijst.h"
#include "shell/venster_test_util.h"
#include "support/qt_printers.h"

namespace lumetra {
namespace {

using test::klik;
using test::vind;

std::unique_ptr<tfunctie> functie(const char* formule) {
    auto f = std::make_unique<tfunctie>(formule);
    f->Check(CheckOptions{{.xName = "x", .yName = "y", .allowEquation = true}});
    // A compile failure is reported for that formula, but the function is still returned so the
    // test goes on.
    EXPECT_TRUE(f->CompileForAxes(AsNamen{}, false)) << formule;
    return f;
}

std::unique_ptr<tkromme> kromme(const char* x, const char* y) {
    auto k =
        std::make_unique<tkromme>(std::make_unique<tfunctie>(x), std::make_unique<tfunctie>(y));
    k->compileer();
    return k;
}

// The decimal separator is program-wide; every test leaves it as found.
class Uitkomsten : public ::testing::Test {
  protected:
    void TearDown() override { zetDecimaalteken(oud); }
    std::unique_ptr<Tuitkomstform> open(titem& item, Uitkomstopties opties = {}) {
        auto f = std::make_unique<Tuitkomstform>(item, AsNamen{}, opties);
        f->show();
        QApplication::processEvents();
        return f;
    }
    // oud is read when the fixture is built, before the test changes the sign.
    char oud = decimaalteken();
};

TEST_F(Uitkomsten, ValueAndSlopeOfAFunction) {
    struct Case {
        const char* formule;
        const char* x;
        int decimalen;
        char teken;
        const char* uitkomst;
        const char* helling;
    };
    // decimalen sets the digits of the value only. The slope always has four decimals, as in
    // "6.0000" for 0, 2 and 5 decimals.
    const Case cases[] = {
        {"y=x^2", "3", 2, '.', "y = 9.00", "6.0000"},
        {"y=x^2", "3", 2, ',', "y = 9,00", "6,0000"},
        {"y=x^2", "3", 5, '.', "y = 9.00000", "6.0000"},
        {"y=x^2", "3", 0, '.', "y = 9", "6.0000"},
        // A blank after the minus sign, in the value and in the slope.
        {"y=x^3", "-2", 2, '.', "y = - 8.00", "11.9999"},
        {"y=-x^2", "3", 3, ',', "y = - 9,000", "- 6,0000"},
        // The field takes any constant expression.
        {"y=x", "1/4+sqrt(4)", 3, '.', "y = 2.250", "1.0000"},
        // Outside the domain: neither a value nor a slope.
        {"y=sqrt(x)", "-1", 2, '.', "y = ....", "...."},
        // Defined at x but not just right of it: a value without a slope.
        {"y=sqrt(-x)", "0", 2, '.', "y = 0.00", "...."},
        // What rounds to zero shows no minus sign.
        {"y=x", "-0.001", 2, ',', "y = 0,00", "1,0000"},
        {"y=x", "-0.001", 3, '.', "y = - 0.001", "1.0000"},
        // The field holds no number.
        {"y=x^2", "", 2, '.', "y = ....", "...."},
        {"y=x^2", "3+", 2, '.', "y = ....", "...."},
        {"y=x^2", "x", 2, '.', "y = ....", "...."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.formule) + " at " + c.x + " with " + c.teken);
        zetDecimaalteken(c.teken);
        // Each case gets a fresh item and form, so nothing carries over between cases.
        titem item(functie(c.formule));
        auto form = open(item, {.decimalen = c.decimalen});
        form->zetinvoer(c.x);
        EXPECT_EQ(form->uitkomsten(), QStringList{QString::fromLatin1(c.uitkomst)});
        EXPECT_EQ(form->helling(), QString::fromLatin1(c.helling));
    }
}

TEST_F(Uitkomsten, ResultsFollowEveryChangeOfTheField) {
    zetDecimaalteken('.');
    titem item(functie("y=x^2"));
    auto form = open(item);
    EXPECT_EQ(form->windowTitle(), "Bereken uitkomsten");
    // Empty at the start.
    EXPECT_EQ(form->uitkomsten(), QStringList{"y = ...."});

    Tformule* veld = form->invoer();
    QTest::keyClicks(veld, "2");
    EXPECT_EQ(form->uitkomsten(), QStringList{"y = 4.00"});
    EXPECT_EQ(vind<QLabel>(form.get(), "helling")->text(), "4.0000");
    // Backspace empties the field again, and the result falls back to "....".
    QTest::keyClick(veld, Qt::Key_Backspace);
    EXPECT_EQ(form->uitkomsten(), QStringList{"y = ...."});

    // The π button inserts π; "Verwijder formule" empties the field.
    klik(vind<QToolButton>(form.get(), "pi"));
    // π² ≈ 9.87, and the slope 2π ≈ 6.2832.
    EXPECT_EQ(form->uitkomsten(), QStringList{"y = 9.87"});
    EXPECT_EQ(form->helling(), "6.2832");
    klik(vind<QPushButton>(form.get(), "wis"));
    EXPECT_TRUE(veld->isleeg());
    EXPECT_EQ(form->uitkomsten(), QStringList{"y = ...."});

    // The fraction button makes a fraction: 1 over 2.
    klik(vind<QToolButton>(form.get(), "breuk"));
    QTest::keyClicks(veld, "1");
    QTest::keyClick(veld, Qt::Key_Down);
    QTest::keyClicks(veld, "2");
    // The fraction one over two squared gives 0.25.
    EXPECT_EQ(form->uitkomsten(), QStringList{"y = 0.25"});
    // The root button: the square root of 9.
    klik(vind<QPushButton>(form.get(), "wis"));
    klik(vind<QToolButton>(form.get(), "wortel"));
    QTest::keyClicks(veld, "9");
    // √9 = 3, and 3² = 9.
    EXPECT_EQ(form->uitkomsten(), QStringList{"y = 9.00"});
}

TEST_F(Uitkomsten, SliderParametersCountWithTheirCurrentValue) {
    zetDecimaalteken('.');
    auto f = functie("y=a x");
    ASSERT_EQ(f->parameters.size(), 1u);
    f->parameters[0].param.waarde = 2;
    f->parameters[0].param.begin = 5;
    f->parameters[0].param.stap = 1;
    titem item(std::move(f));
    auto schuif = open(item);
    schuif->zetinvoer("3");
    // A slider parameter counts with its waarde and ignores begin: 2·3 = 6.
    EXPECT_EQ(schuif->uitkomsten(), QStringList{"y = 6.00"});

    // A family member counts with its own value: begin + member · step.
    item.functie()->schuifparameter = false;
    // Member 2 uses a = 5 + 2·1 = 7, so 7·3 = 21.
    auto lid = open(item, {.familielid = 2});
    lid->zetinvoer("3");
    EXPECT_EQ(lid->uitkomsten(), QStringList{"y = 21.00"});
}

TEST_F(Uitkomsten, ACurveShowsBothCoordinatesAndNoSlope) {
    struct Case {
        const char* x;
        const char* y;
        const char* t;
        QStringList uitkomsten;
    };
    // An undefined coordinate shows "****". A field without a number gives three dots here, not
    // the four dots used for functions.
    const Case cases[] = {
        {"cos(t)", "sin(t)", "0", {"x = 1.00", "y = 0.00"}},
        {"t^2", "-t", "1.5", {"x = 2.25", "y = - 1.50"}},
        // Each coordinate on its own: "****" where it is undefined.
        {"sqrt(t)", "t", "-1", {"x = ****", "y = - 1.00"}},
        {"t", "1/t", "0", {"x = 0.00", "y = ****"}},
        // A field that holds no number.
        {"t", "t", "", {"x = ...", "y = ..."}},
        {"t", "t", "2*", {"x = ...", "y = ..."}},
    };
    zetDecimaalteken('.');
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.x) + ", " + c.y + " at " + c.t);
        titem item(kromme(c.x, c.y));
        auto form = open(item);
        form->zetinvoer(c.t);
        EXPECT_EQ(form->uitkomsten(), c.uitkomsten);
        // A curve has no slope: the text is empty and the slope label is hidden.
        EXPECT_TRUE(form->helling().isEmpty());
        EXPECT_FALSE(vind<QLabel>(form.get(), "helling")->isVisible());
    }
}

TEST_F(Uitkomsten, RightToLeftPutsTheSlopeLeftOfItsCaption) {
    titem item(functie("y=x"));
    for (bool rtl : {false, true}) {
        auto form = open(item, {.rechtsnaarlinks = rtl});
        form->zetinvoer("1");
        const QLabel* waarde = vind<QLabel>(form.get(), "helling");
        const QLabel* tekst = nullptr;
        for (const QLabel* l : form->findChildren<QLabel*>())
            if (l->text() == "Helling =") tekst = l;
        ASSERT_NE(tekst, nullptr);
        // Left to right puts the slope value right of the "Helling =" caption; right to left puts
        // it on the left.
        EXPECT_EQ(waarde->geometry().left() < tekst->geometry().left(), rtl) << rtl;
    }
}

TEST(Uitkomstdecimalen, FollowTheWindowOrTheManyDecimalsSwitch) {
    struct Case {
        bool grafiek;
        int venster;
        bool veel;
        int verwacht;
    };
    // With grafiek, the window's decimals are used. Without it, the count is 2. In these cases
    // veel raises the count by three: 4 to 7, and 2 to 5.
    const Case cases[] = {
        {true, 2, false, 2},  {true, 4, false, 4}, {true, 4, true, 7},
        {false, 4, false, 2}, {false, 4, true, 5},
    };
    for (const Case& c : cases)
        EXPECT_EQ(uitkomstdecimalen(c.grafiek, c.venster, c.veel), c.verwacht)
            << c.grafiek << ' ' << c.venster << ' ' << c.veel;
}

} // namespace
} // namespace lumetra
