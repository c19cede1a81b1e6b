// The texts and column widths of the value tables.
#include "graphwin/waardetabel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "graphwin/tabellen_test_util.h"

namespace lumetra {
namespace {

using test::Getalinstelling;

std::vector<Evaluation> waarden(std::initializer_list<double> v) {
    std::vector<Evaluation> w;
    for (double x : v)
        w.push_back(std::isnan(x) ? Evaluation{} : Evaluation{static_cast<extended>(x), true});
    return w;
}

const double ONB = std::nan("");

TEST(Waardetabel, XTextsFollowStartAndStep) {
    struct Case {
        extended start, stap;
        int k;
        const char* tekst;
    };
    const Case cases[] = {
        {0, 0.1L, 3, "0.3"},
        {-5, 0.1L, 37, "- 1.3"},
        // A start with more decimals than the step keeps them.
        {0.05L, 0.1L, 1, "0.15"},
        {0, 0.25L, 3, "0.75"},
        {0, 1.0L / 3, 3, "1"},
        {1, 1e-7L, 2, "1.0000002"},
        // Rounding noise around zero reads as zero.
        {-0.3L, 0.1L, 3, "0"},
        {1e20L, 1, 0, "1E20"},
        {-2, 1, 0, "- 2"},
    };
    Getalinstelling instelling;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tekst);
        const Tabelbegin b{c.start, c.stap};
        const std::vector<Tabelkolom> t = waardetabel(b, c.k + 1, "x", {}, false);
        ASSERT_EQ(t.size(), 1u);
        EXPECT_EQ(t[0].kop, "x");
        EXPECT_EQ(t[0].cellen.back(), c.tekst);
    }
    Getalinstelling komma(',');
    EXPECT_EQ(waardetabel({0, 0.5L}, 4, "x", {}, false)[0].cellen.back(), "1,5");
}

TEST(Waardetabel, DecimalsOfAColumnFromItsSpreadAndTheStep) {
    struct Case {
        std::vector<Evaluation> w;
        extended stap;
        bool veel;
        int decimalen;
    };
    const Case cases[] = {
        // Spread 9: decimalenvoor 0, at least 2.
        {waarden({0, 1, 4, 9}), 1, false, 2},
        // A small spread asks for more.
        {waarden({0.01, 0.02}), 1, false, 2},
        {waarden({0.001, 0.002}), 1, false, 3},
        // The step's decimals plus two are the least.
        {waarden({0, 9}), 0.01L, false, 4},
        // Many decimals: three more, and at least four.
        {waarden({0, 9}), 1, true, 4},
        {waarden({0.001, 0.002}), 1, true, 6},
        {waarden({0, 9}), 0.001L, true, 5},
        // Undefined values do not count; none defined gives the step's.
        {waarden({ONB, 0.001, ONB, 0.002}), 1, false, 3},
        {waarden({ONB, ONB}), 0.1L, false, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.decimalen);
        EXPECT_EQ(kolomdecimalen(c.w, c.stap, c.veel), c.decimalen);
    }
}

TEST(Waardetabel, ValueTextsKeepToAboutEightCharacters) {
    struct Case {
        extended v;
        int d;
        const char* tekst;
    };
    const Case cases[] = {
        {2.25L, 2, "2.25"},
        {1234.5678L, 2, "1234.57"},
        // Nine characters or more: whole, then as many decimals as fit.
        {123456.789L, 4, "123456.79"},
        {12345678.9L, 2, "12345679"},
        {-2.5L, 2, "-2.50"},
        // Nothing left of a small negative value, so no sign either.
        {-0.001L, 2, "0.00"},
    };
    Getalinstelling instelling;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tekst);
        EXPECT_EQ(waardetekst(c.v, c.d), c.tekst);
    }
}

TEST(Waardetabel, TrailingZerosGoOnlyWhereEveryCellHasThem) {
    struct Case {
        std::vector<std::string> voor, na;
    };
    const Case cases[] = {
        {{"1.50", "2.00", "****"}, {"1.5", "2.0", "****"}},
        {{"1.00", "2.00"}, {"1", "2"}},
        {{"10", "200"}, {"10", "200"}},
        {{"****"}, {"****"}},
        {{"0.100", "12345679"}, {"0.1", "12345679"}},
    };
    Getalinstelling instelling;
    for (const Case& c : cases) {
        std::vector<std::string> cellen = c.voor;
        zondereindnullen(cellen);
        EXPECT_EQ(cellen, c.na);
    }
}

TEST(Waardetabel, ColumnsOfTheDocumentsGraphs) {
    Getalinstelling instelling;
    auto doc = test::documentxy();
    test::voegformuletoe(*doc, "sqrt(x)", "f");
    test::voegformuletoe(*doc, "x-2", "g")->tonen = false; // not shown, no column
    test::voegformuletoe(*doc, "a*x", "h", 2);             // a family: one column each
    doc->registreer();

    const Tabelbegin b{-1, 1};
    const std::vector<Grafiekwaarden> g = grafiekwaarden(*doc, b, 3);
    ASSERT_EQ(g.size(), 3u);
    EXPECT_EQ(g[0].naam, "f");
    EXPECT_EQ(g[2].naam, "h");
    const std::vector<Tabelkolom> t = waardetabel(b, 3, "x", g, false);
    ASSERT_EQ(t.size(), 4u);
    EXPECT_EQ(t[0].cellen, (std::vector<std::string>{"- 1", "0", "1"}));
    // sqrt is undefined at -1; 0.00 and 1.00 lose their zeros.
    EXPECT_EQ(t[1].cellen, (std::vector<std::string>{"****", "0", "1"}));
    // Family members a = 1 and a = 2.
    EXPECT_EQ(t[2].cellen, (std::vector<std::string>{"- 1", "0", "1"}));
    EXPECT_EQ(t[3].cellen, (std::vector<std::string>{"- 2", "0", "2"}));
}

TEST(Waardetabel, TwoColumnsShareTheSmallerCount) {
    Getalinstelling instelling;
    const Tabelbegin b{0, 1};
    const std::vector<Grafiekwaarden> twee = {{"f", waarden({0.123, 0.124})},
                                              {"g", waarden({0, 100.5})}};
    std::vector<Tabelkolom> t = waardetabel(b, 2, "x", twee, false);
    EXPECT_EQ(t[1].cellen, (std::vector<std::string>{"0.12", "0.12"}));
    // Zeros go only as long as every cell has one to lose.
    EXPECT_EQ(t[2].cellen, (std::vector<std::string>{"0.0", "100.5"}));

    // With a third column each keeps its own.
    std::vector<Grafiekwaarden> drie = twee;
    drie.push_back({"h", waarden({1, 2})});
    t = waardetabel(b, 2, "x", drie, false);
    EXPECT_EQ(t[1].cellen, (std::vector<std::string>{"0.123", "0.124"}));
}

TEST(Waardetabel, CommaTables) {
    Getalinstelling komma(',');
    const std::vector<Grafiekwaarden> g = {{"f", waarden({-1.25, 2.5})}};
    const std::vector<Tabelkolom> t = waardetabel({-0.5L, 0.5L}, 2, "t", g, false);
    EXPECT_EQ(t[0].cellen, (std::vector<std::string>{"- 0,5", "0"}));
    EXPECT_EQ(t[1].cellen, (std::vector<std::string>{"- 1,25", "2,50"}));
}

// A curve's t is no typed step: a twentieth of 0..2pi is written with the
// decimals of computed values, as x and y beside it are, not with fifteen.
TEST(Waardetabel, ACurvesParameterIsWrittenAsTheValuesBesideIt) {
    Getalinstelling instelling;
    const extended pi = 3.141592653589793238462643383279502884L;
    const Tabelbegin b{0, 2 * pi / 20};
    const std::vector<Grafiekwaarden> g = {{"x", waarden({1, 0.951057, 0.809017})},
                                           {"y", waarden({0, 0.309017, 0.587785})}};
    const std::vector<Tabelkolom> t = waardetabel(b, 3, "t", g, false, Xkolom::Parameter);
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[0].kop, "t");
    EXPECT_EQ(t[0].cellen, (std::vector<std::string>{"0.000", "0.314", "0.628"}));
    EXPECT_EQ(t[1].cellen, (std::vector<std::string>{"1.000", "0.951", "0.809"}));
    // A start below zero and "Veel decimalen" as for any value.
    const std::vector<Tabelkolom> veel =
        waardetabel({-pi, pi / 10}, 2, "t", {}, true, Xkolom::Parameter);
    EXPECT_EQ(veel[0].cellen, (std::vector<std::string>{"- 3.1416", "- 2.8274"}));
    // Typed steps keep their own decimals.
    EXPECT_EQ(waardetabel(b, 2, "t", g, false)[0].cellen[1], "0.314159265358979");
}

TEST(Kolombreedte, OwnWidthIsTheWidestTextAndAtLeastForty) {
    const Tekstbreedte zeven = [](const std::string& s) { return 7 * static_cast<int>(s.size()); };
    EXPECT_EQ(eigenbreedte({"x", {"1", "2"}}, zeven), 40);
    EXPECT_EQ(eigenbreedte({"x", {"1", "123456789"}}, zeven), 63);
    EXPECT_EQ(eigenbreedte({"functienaam12", {"1"}}, zeven), 91);
}

TEST(Kolombreedte, GridWidthIsSharedOut) {
    struct Case {
        std::vector<int> eigen;
        int breedte;
        std::vector<int> uit;
    };
    const Case cases[] = {
        // Room for all as wide as the widest.
        {{40, 60}, 200, {70, 70}},
        // Not quite: each its own, the rest shared (15 / 2 rounds to 8).
        {{40, 60}, 140, {58, 78}},
        // No room to share.
        {{40, 60}, 100, {50, 70}},
        {{40, 60}, 120, {50, 70}},
        {{}, 100, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.breedte);
        EXPECT_EQ(kolombreedtes(c.eigen, c.breedte), c.uit);
    }
}

TEST(Kolombreedte, RowsAndWindowWidthOfTheVerticalTable) {
    EXPECT_EQ(zichtbarerijen(400, 100, 19), 14);
    EXPECT_EQ(zichtbarerijen(50, 100, 19), 1);
    // Columns + 25, at least the buttons + 4, then 20 more, at most half the screen.
    EXPECT_EQ(tabelvensterbreedte({50, 70}, 300, 1920), 324);
    EXPECT_EQ(tabelvensterbreedte({150, 170}, 300, 1920), 365);
    EXPECT_EQ(tabelvensterbreedte({600, 600}, 300, 1920), 960);
}

} // namespace
} // namespace lumetra
