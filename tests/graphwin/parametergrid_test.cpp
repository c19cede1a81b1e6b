/*
 * Tests the keeping of parameter values, the merging and checking of parameter lists, and the
 * parameter panel with its grid. `tvorigeparameters` is used in pairs of calls: `herstel` fills a
 * freshly made list, and `bewaar` records the list's current values under their names. A name
 * takes its kept value first, then asks the optional source, and otherwise keeps the defaults. The
 * `Paneel` fixture hands the grid a pointer to its own `params` vector, so edits typed into cells
 * land directly in the vector the tests read back.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <cmath>

#include "engine/numbertext.h"
#include "graphwin/defform_test_util.h"
#include "graphwin/parametergrid.h"
#include "support/maakparam.h"

using namespace lumetra;
using namespace lumetra::test;

namespace {

// Every parameter starts from a default-constructed tparam; the tests below show that its `waarde`
// is 1.
std::vector<Parameter> lijst(std::initializer_list<const char*> namen) {
    std::vector<Parameter> l;
    for (const char* n : namen)
        l.push_back({n, tparam{}});
    return l;
}

// ---- kept values ----

TEST(Vorigeparameters, ValuesSurviveWhileANameIsAway) {
    tvorigeparameters vorige;
    std::vector<Parameter> huidig = lijst({"a", "b"});
    // Nothing is kept yet, so this call leaves the defaults in place.
    vorige.herstel(huidig);
    huidig[0].param.waarde = 3;
    vorige.bewaar(huidig);

    // "b" is gone for a moment, "a" is back with fresh defaults.
    std::vector<Parameter> zonderB = lijst({"a"});
    // "a" gets back the 3 it was saved with, although this list lacks "b".
    vorige.herstel(zonderB);
    EXPECT_EQ(zonderB[0].param.waarde, 3);
    vorige.bewaar(zonderB);
    std::vector<Parameter> weer = lijst({"a", "b"});
    vorige.herstel(weer);
    EXPECT_EQ(weer[0].param.waarde, 3);
    EXPECT_EQ(weer[1].param.waarde, 1);
}

TEST(Vorigeparameters, ANewNameAsksTheSourceOnceThenKeepsItsOwnValue) {
    tvorigeparameters vorige;
    // The arguments are waarde, stap, van, tot and begin, as the checks in this file show.
    vorige.zet({{"a", maakParam(2, 1, -5, 5, 1)}});
    int gevraagd = 0;
    const Parameterbron bron = [&](std::string_view naam) -> std::optional<tparam> {
        ++gevraagd;
        if (naam == "p") return maakParam(7, 0.5L, 0, 10, 4);
        return std::nullopt;
    };
    std::vector<Parameter> l = lijst({"a", "p", "q"});
    vorige.herstel(l, bron);
    EXPECT_EQ(l[0].param.waarde, 2); // kept: the source is not asked
    EXPECT_EQ(l[1].param.waarde, 7);
    EXPECT_EQ(l[1].param.stap, 0.5L);
    EXPECT_EQ(l[2].param.waarde, 1); // unknown everywhere: the defaults
    // The source was asked about "p" and "q" only; "a" was answered from the kept values.
    EXPECT_EQ(gevraagd, 2);

    l[1].param.waarde = 9;
    vorige.bewaar(l);
    std::vector<Parameter> opnieuw = lijst({"p"});
    vorige.herstel(opnieuw, bron);
    // "p" is now kept, so the source is not asked again and the count stays at 2.
    EXPECT_EQ(opnieuw[0].param.waarde, 9); // the pupil's value beats the source
    EXPECT_EQ(gevraagd, 2);
}

TEST(Vorigeparameters, NamesMatchInAnyCase) {
    tvorigeparameters vorige;
    // The name is stored as "A" but is found under "a".
    vorige.zet({{"A", maakParam(4, 1, -5, 5, 1)}});
    std::vector<Parameter> l = lijst({"a"});
    vorige.herstel(l);
    EXPECT_EQ(l[0].param.waarde, 4);
    ASSERT_NE(vorige.zoek("a"), nullptr);
    EXPECT_EQ(vorige.zoek("b"), nullptr);
}

TEST(Parameterunie, BothFormulasNamesOnceInAlphabeticalOrder) {
    tfunctie x, y;
    x.parameters = lijst({"c", "a"});
    y.parameters = lijst({"b", "a"});
    std::vector<std::string> namen;
    // The name "a" occurs in both functions but appears once in the result.
    for (const Parameter& p : parameterunie({&x, &y}))
        namen.push_back(p.naam);
    EXPECT_EQ(namen, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_TRUE(parameterunie({}).empty());
}

TEST(Parameterafronding, FirstWrongRangeIsNamed) {
    std::vector<Parameter> l = {{"a", maakParam(1, 1, -5, 5, 1)},
                                {"b", maakParam(1, 1, 5, 5, 1)},
                                {"c", maakParam(1, 1, 6, 2, 1)}};
    // An empty range (van equal to tot, as in "b") counts as wrong, just like a reversed range (6
    // to 2 in "c"); only the first such parameter is named.
    EXPECT_EQ(verkeerdbereik(l), "Parameter \"b\" verkeerde startwaarden");
    l.erase(l.begin() + 1);
    EXPECT_EQ(verkeerdbereik(l), "Parameter \"c\" verkeerde startwaarden");
    l.pop_back();
    // With every range valid, the result is an empty string.
    EXPECT_EQ(verkeerdbereik(l), "");
}

TEST(Parameterafronding, SliderStartsAtBeginInItsRangeFamilyStartsAtItsValue) {
    std::vector<Parameter> l = {{"a", maakParam(0, 1, -2, 3, 7)},
                                {"b", maakParam(0, 1, -2, 3, -9)},
                                {"c", maakParam(1, 1, -2, 3, 0.5L)}};
    // In slider mode, begin is clamped into [van, tot]: 7 becomes 3, -9 becomes -2, and 0.5 stays.
    rondparametersaf(l, true);
    EXPECT_EQ(l[0].param.begin, 3);
    EXPECT_EQ(l[1].param.begin, -2);
    EXPECT_EQ(l[2].param.begin, 0.5L);
    // The slider's value is where it starts, not a value left from before.
    EXPECT_EQ(l[0].param.waarde, 3);
    EXPECT_EQ(l[1].param.waarde, -2);
    EXPECT_EQ(l[2].param.waarde, 0.5L);

    std::vector<Parameter> familie = {{"a", maakParam(12, 2, -5, 5, 1)}};
    // In family mode, begin takes the parameter's value (12) and is not clamped to -5..5.
    rondparametersaf(familie, false);
    EXPECT_EQ(familie[0].param.begin, 12);
}

// ---- the grid and the panel ----

class Paneel : public ::testing::Test {
  protected:
    void SetUp() override {
        params = {{"a", maakParam(2.5L, 0.5L, -3, 4, 1)}, {"b", maakParam(-1, 2, -5, 5, 0.25L)}};
        paneel.resize(520, 140);
        // The grid reads and writes the fixture's `params` through this pointer.
        paneel.grid()->zetbron([this] { return &params; });
        // The panel starts in family mode with a count of 3, as the mode test checks.
        paneel.zetstand(false, true, 3, true);
        // The panel is shown and events are processed so the grid has its laid-out width, on which
        // the column widths depend.
        paneel.show();
        QApplication::processEvents();
        grid = paneel.grid();
    }
    std::vector<Parameter> params;
    Tparameterpaneel paneel;
    Tparametergrid* grid = nullptr;
};

TEST_F(Paneel, ColumnsAndHeadersFollowTheMode) {
    grid->toon(false);
    EXPECT_EQ(koppen(grid), (QStringList{"Parameter", "Waarde", "Stap"}));
    // With w = 450, all three columns are 150 wide; in slider mode the name column stays at 150
    // and the other three get 100 each, which again adds up to w.
    const int w = grid->width() - 25;
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(grid->columnWidth(k), w / 3);
    EXPECT_EQ(grid->horizontalHeader()->defaultAlignment(), Qt::AlignCenter);

    QTest::mouseClick(paneel.schuifknop(), Qt::LeftButton);
    EXPECT_EQ(koppen(grid), (QStringList{"Parameter", "Van", "Tot", "Begin"}));
    EXPECT_EQ(grid->columnWidth(0), w / 3);
    for (int k = 1; k < 4; ++k)
        EXPECT_EQ(grid->columnWidth(k), w * 2 / 9);
}

TEST_F(Paneel, CellsShowTheValuesInTheirFormats) {
    grid->toon(false);
    // One empty row follows the parameters.
    EXPECT_EQ(grid->rowCount(), 3); // a row more than there are parameters
    EXPECT_EQ(cel(grid, 0, 0), "a");
    EXPECT_EQ(cel(grid, 0, 1), "2.50");
    // The value is shown with two decimals, but the step goes through `getaltekst`.
    EXPECT_EQ(cel(grid, 0, 2), QString::fromStdString(getaltekst(-1, 0.5L)));
    EXPECT_EQ(cel(grid, 1, 1), "-1.00");
    EXPECT_EQ(cel(grid, 2, 0), "");
    grid->toon(true);
    EXPECT_EQ(cel(grid, 0, 1), QString::fromStdString(getaltekst(-1, -3)));
    EXPECT_EQ(cel(grid, 0, 2), "4");
    EXPECT_EQ(cel(grid, 1, 3), "0.25");

    params.clear();
    grid->toon(true);
    // Even with no parameters, the grid keeps two rows.
    EXPECT_EQ(grid->rowCount(), 2); // never fewer than two rows
}

TEST_F(Paneel, TypedValuesAreReadAsNumbersOrConstantFormulas) {
    grid->toon(false);
    QSignalSpy spy(grid, &Tparametergrid::gewijzigd);
    bewerkcel(grid, 0, 1, "7");
    EXPECT_EQ(params[0].param.waarde, 7);
    EXPECT_EQ(cel(grid, 0, 1), "7.00");
    bewerkcel(grid, 1, 2, "2p");
    // The text "2p" is read as 2π.
    EXPECT_NEAR(static_cast<double>(params[1].param.stap), 2 * M_PI, 1e-15);
    EXPECT_EQ(spy.count(), 2);

    // Not a number: the value stays and is shown again.
    bewerkcel(grid, 0, 1, "abc");
    EXPECT_EQ(params[0].param.waarde, 7);
    EXPECT_EQ(cel(grid, 0, 1), "7.00");
    // The rejected text emits no `gewijzigd`, so the count stays at the two accepted edits.
    EXPECT_EQ(spy.count(), 2);

    QTest::mouseClick(paneel.schuifknop(), Qt::LeftButton);
    // A decimal comma is accepted: "-1,5" reads as -1.5.
    bewerkcel(grid, 0, 1, "-1,5");
    bewerkcel(grid, 0, 2, "6");
    bewerkcel(grid, 0, 3, "2");
    EXPECT_EQ(params[0].param.van, -1.5L);
    EXPECT_EQ(params[0].param.tot, 6);
    EXPECT_EQ(params[0].param.begin, 2);
}

TEST_F(Paneel, OnlyValuesOfExistingParametersCanBeTyped) {
    grid->toon(true);
    for (int k = 0; k < 4; ++k) {
        // The name column is never editable, and the trailing empty row is not editable in any
        // column.
        EXPECT_EQ(bewerkbaar(grid, 0, k), k > 0) << k;
        EXPECT_FALSE(bewerkbaar(grid, 2, k)) << k;
    }
}

TEST_F(Paneel, FamilyModeEnablesCountAndColourSliderModeDisablesThem) {
    EXPECT_TRUE(paneel.familieknop()->isChecked());
    EXPECT_TRUE(paneel.aantalbox()->isEnabled());
    EXPECT_TRUE(paneel.kleurapartbox()->isEnabled());
    EXPECT_EQ(paneel.titel()->text(), "  Parameter");
    EXPECT_EQ(paneel.aantal(), 3);

    QSignalSpy spy(&paneel, &Tparameterpaneel::modusGewijzigd);
    // Switching to slider mode emits `modusGewijzigd` once, disables the count and colour boxes
    // and changes the title.
    QTest::mouseClick(paneel.schuifknop(), Qt::LeftButton);
    EXPECT_TRUE(paneel.schuif());
    EXPECT_FALSE(paneel.aantalbox()->isEnabled());
    EXPECT_FALSE(paneel.kleurapartbox()->isEnabled());
    EXPECT_EQ(paneel.titel()->text(), "  Schuifparameter");
    EXPECT_EQ(spy.count(), 1);

    QTest::mouseClick(paneel.familieknop(), Qt::LeftButton);
    EXPECT_TRUE(paneel.aantalbox()->isEnabled());
    // Returning to family mode brings back the three-column layout.
    EXPECT_EQ(grid->columnCount(), 3);
}

TEST_F(Paneel, StateOfTheFunction) {
    paneel.zetstand(true, true, 5, false);
    EXPECT_TRUE(paneel.schuifknop()->isChecked());
    EXPECT_TRUE(paneel.kleurapart());
    EXPECT_EQ(paneel.aantal(), 5);

    // No parameters and no slider: no choice is made yet.
    paneel.zetstand(false, false, 1, true);
    EXPECT_FALSE(paneel.schuifknop()->isChecked());
    EXPECT_FALSE(paneel.familieknop()->isChecked());
    EXPECT_EQ(paneel.titel()->text(), "    Parameters");

    paneel.zetstand(false, false, 1000, true);
    // The count is capped at 300.
    EXPECT_EQ(paneel.aantal(), 300);

    // Slider-only mode forces slider mode and disables the family button.
    paneel.zetAlleenSchuif(true);
    EXPECT_TRUE(paneel.schuif());
    EXPECT_FALSE(paneel.familieknop()->isEnabled());
}

} // namespace
