/*
 * Checks Vertaal, which turns the objective text and the constraint lines into an Lpprogramma, and
 * the expression reader Lpexpressie beneath it. Rows are compared through rijvan by variable name
 * and coefficient, in the order the row stores them. Refusals compare the exact message, which
 * quotes the offending line after a carriage return. The limits on coefficients, rows and the size
 * of numbers are probed just inside and just past their bounds.
 */
#include "modules/linprog/lpvertaal.h"

#include <gtest/gtest.h>

#include "modules/linprog/lpdocument.h"
#include "modules/linprog/lpexpressie.h"

namespace lumetra {
namespace {

// A row in a comparable form: coefficients by variable name.
struct Rij {
    // Pairs stay in the stored order of elementen, so tests also check that order.
    std::vector<std::pair<std::string, double>> coef;
    double b;
    int soort;
};

// at() makes a bad row or column index throw instead of reading past the vectors.
Rij rijvan(const Lpprogramma& lp, std::size_t k) {
    Rij r;
    const Lpbeperking& b = lp.beperkingen.at(k);
    for (const Lpelement& e : b.elementen)
        r.coef.emplace_back(lp.namen.at(e.kolom), static_cast<double>(e.waarde));
    r.b = static_cast<double>(b.rechterlid);
    r.soort = b.soort;
    return r;
}

// Gives one constraint as the only line, with a default objective over x and y.
Lpvertaling vertaalregel(const std::string& regel, const std::string& doel = "z = x + y") {
    return Vertaal(doel, Lprichting::Minimum, {regel});
}

TEST(Lpvertaal, TheExampleGivesTwoVariablesAndThreeGreaterRows) {
    const t_lp d = lpvoorbeeld();
    const Lpvertaling v = Vertaal(d.doel, Lprichting::Minimum, d.voorwaarden);
    ASSERT_TRUE(v.ok) << v.melding;
    const Lpprogramma& lp = v.programma;
    // Variables are numbered in order of first appearance, starting in the objective.
    EXPECT_EQ(lp.namen, (std::vector<std::string>{"rijst", "soja"}));
    EXPECT_EQ(lp.doelnaam, "Totale kosten");
    EXPECT_NEAR(static_cast<double>(lp.c[0]), 0.70, 1e-15);
    EXPECT_NEAR(static_cast<double>(lp.c[1]), 0.50, 1e-15);
    ASSERT_EQ(lp.beperkingen.size(), 3u);
    const double rechts[] = {6720, 90, 0.9};
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(lp.beperkingen[k].soort, LP_GROTER);
        EXPECT_NEAR(static_cast<double>(lp.beperkingen[k].rechterlid), rechts[k], 1e-12);
    }
}

TEST(Lpvertaal, RowsFromBothSidesAndNegativeRightHandSides) {
    struct Geval {
        const char* regel;
        std::vector<std::pair<std::string, double>> coef;
        double b;
        int soort;
    };
    // Terms move left and constants right, then a negative right side flips the row. For example,
    // x − 5 ≥ 2y + 3 becomes x − 2y ≥ 8, and x + y ≥ −4 becomes −x − y ≤ 4. The strict signs > and
    // < are read as ≥ and ≤, a decimal comma is accepted, and X and x merge under the first
    // spelling.
    const Geval gevallen[] = {
        {"2x + 3y <= 12", {{"x", 2}, {"y", 3}}, 12, LP_KLEINER},
        {"12 >= 2x + 3y", {{"x", 2}, {"y", 3}}, 12, LP_KLEINER},
        {"x - 5 >= 2y + 3", {{"x", 1}, {"y", -2}}, 8, LP_GROTER},
        {"x + y >= -4", {{"x", -1}, {"y", -1}}, 4, LP_KLEINER},
        {"x + y = -4", {{"x", -1}, {"y", -1}}, 4, LP_GELIJK},
        {"x/2 <= 3", {{"x", 0.5}}, 3, LP_KLEINER},
        {"x > 3", {{"x", 1}}, 3, LP_GROTER},
        {"x < 3", {{"x", 1}}, 3, LP_KLEINER},
        {"2(x + y) - x <= 0,5", {{"x", 1}, {"y", 2}}, 0.5, LP_KLEINER},
        {"-(x - y) >= -1", {{"x", 1}, {"y", -1}}, 1, LP_KLEINER},
        {"x1 + 2 x2 <= 4", {{"x1", 1}, {"x2", 2}}, 4, LP_KLEINER},
        {"X + x <= 4", {{"X", 2}}, 4, LP_KLEINER},
        {"eiwit + energie <= 4", {{"eiwit", 1}, {"energie", 1}}, 4, LP_KLEINER},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.regel);
        // An objective without variables leaves namen to the row's own variables.
        const Lpvertaling v = vertaalregel(g.regel, "z = 0");
        ASSERT_TRUE(v.ok) << v.melding;
        const Rij r = rijvan(v.programma, 0);
        ASSERT_EQ(r.coef.size(), g.coef.size());
        for (std::size_t j = 0; j < g.coef.size(); ++j) {
            EXPECT_EQ(r.coef[j].first, g.coef[j].first);
            EXPECT_NEAR(r.coef[j].second, g.coef[j].second, 1e-15);
        }
        EXPECT_NEAR(r.b, g.b, 1e-15);
        EXPECT_EQ(r.soort, g.soort);
    }
}

TEST(Lpvertaal, RefusedLinesGiveTheirNumberedMessage) {
    struct Geval {
        const char* regel;
        const char* melding;
    };
    // Non-linear terms give the lineaire message and other parse failures the niet goed one; x/0
    // counts as niet goed. The echoed line loses its outer spaces and its // comment.
    const Geval gevallen[] = {
        {"x*y <= 3", "Vergelijking 2 vergelijking is geen lineaire vergelijking\rx*y <= 3"},
        {"2/x <= 3", "Vergelijking 2 vergelijking is geen lineaire vergelijking\r2/x <= 3"},
        {"x^2 <= 3", "Vergelijking 2 vergelijking is geen lineaire vergelijking\rx^2 <= 3"},
        {"sin(x) <= 3", "Vergelijking 2 vergelijking is geen lineaire vergelijking\rsin(x) <= 3"},
        {"x => 3", "Vergelijking 2 is niet goed\rx => 3"},
        {"x =< 3", "Vergelijking 2 is niet goed\rx =< 3"},
        {"x + y", "Vergelijking 2 is niet goed\rx + y"},
        {"<= 3", "Vergelijking 2 is niet goed\r<= 3"},
        {"x + <= 3", "Vergelijking 2 is niet goed\rx + <= 3"},
        {"x/0 <= 3", "Vergelijking 2 is niet goed\rx/0 <= 3"},
        {"sin(2) x <= 3", "Vergelijking 2 is niet goed\rsin(2) x <= 3"},
        {"x + (y <= 3", "Vergelijking 2 is niet goed\rx + (y <= 3"},
        {"  x ++ <= 3 // c", "Vergelijking 2 is niet goed\rx ++ <= 3"},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.regel);
        // The first line counts, a line without variables does not.
        const Lpvertaling v =
            Vertaal("z = x", Lprichting::Minimum, {"x <= 10", "3 <= 4", g.regel, "x >= 1"});
        EXPECT_FALSE(v.ok);
        EXPECT_EQ(v.melding, g.melding);
    }
}

TEST(Lpvertaal, CommentsBlocksAndEmptyLinesAreSkipped) {
    // Comments, {…} blocks, an unclosed block, a blank line and the variable-free 5 = 5 all
    // vanish, leaving x + y ≤ 2 and x ≥ 1.
    const Lpvertaling v =
        Vertaal("z = x", Lprichting::Minimum,
                {"// alleen commentaar", "{ een blok }", "   ", "{open blok zonder eind",
                 "x {tussen} + y <= 2 // rest", "5 = 5", "{a}{b} x >= 1"});
    ASSERT_TRUE(v.ok) << v.melding;
    ASSERT_EQ(v.programma.beperkingen.size(), 2u);
    EXPECT_EQ(rijvan(v.programma, 0).coef.size(), 2u);
    EXPECT_EQ(rijvan(v.programma, 1).soort, LP_GROTER);
}

TEST(Lpvertaal, ObjectiveNameConstantDirectionAndMessages) {
    // For a maximum the costs are negated (3x + 2y gives −3, −2), while the constant c0 keeps its
    // sign; the text before = becomes doelnaam.
    Lpvertaling v = Vertaal("Kosten = 3x + 2y + 5", Lprichting::Maximum, {"x + y <= 1"});
    ASSERT_TRUE(v.ok);
    EXPECT_EQ(v.programma.doelnaam, "Kosten");
    EXPECT_EQ(v.programma.c0, 5);
    EXPECT_EQ(v.programma.c, (std::vector<extended>{-3, -2}));

    // Without a name and =, the whole text is the objective and doelnaam stays empty.
    v = Vertaal("3x + 2y", Lprichting::Minimum, {"z <= 1"});
    ASSERT_TRUE(v.ok);
    EXPECT_EQ(v.programma.doelnaam, "");
    // A variable first met in a constraint has cost 0.
    EXPECT_EQ(v.programma.namen, (std::vector<std::string>{"x", "y", "z"}));
    EXPECT_EQ(v.programma.c, (std::vector<extended>{3, 2, 0}));

    // A second = or division by a constant zero is a formulation error, not a non-linearity.
    const std::pair<const char*, const char*> fouten[] = {
        {"  ", "Geen doelfunctie opgegeven"},
        {"K =", "De doelfunctie is niet goed geformuleerd"},
        {"K = 3x +", "De doelfunctie is niet goed geformuleerd"},
        {"K = x*y", "De doelfunctie is geen lineaire functie"},
        {"K = x/(1-1)", "De doelfunctie is niet goed geformuleerd"},
        {"K = x = y", "De doelfunctie is niet goed geformuleerd"},
    };
    for (const auto& [doel, melding] : fouten) {
        SCOPED_TRACE(doel);
        v = Vertaal(doel, Lprichting::Minimum, {"x <= 1"});
        EXPECT_FALSE(v.ok);
        EXPECT_EQ(v.melding, melding);
    }
}

TEST(Lpvertaal, TooManyCoefficientsRowsOrTooLargeNumbersAreRefused) {
    // Each line has three coefficients, so one line more than LP_MAXCOEFFICIENTEN / 3 passes the
    // limit.
    std::vector<std::string> regels(LP_MAXCOEFFICIENTEN / 3 + 1, "x + y + z <= 1");
    Lpvertaling v = Vertaal("z = x", Lprichting::Minimum, regels);
    EXPECT_FALSE(v.ok);
    EXPECT_NE(v.melding.find("5000"), std::string::npos);

    // 10^9 is accepted and 2·10^9 refused, in the objective, in a row's coefficients (message
    // prefixed by the row number) and in a right-hand side.
    v = Vertaal("z = 2000000000x", Lprichting::Minimum, {"x <= 1"});
    EXPECT_FALSE(v.ok);
    EXPECT_EQ(v.melding, "getallen groter dan een miljard kan Lumetra niet nauwkeurig genoeg "
                         "oplossen");
    v = Vertaal("z = x", Lprichting::Minimum, {"x <= 1", "x + 2000000000 y >= 1"});
    EXPECT_FALSE(v.ok);
    EXPECT_EQ(v.melding.rfind("Vergelijking 2: getallen groter", 0), 0u) << v.melding;
    v = Vertaal("z = x", Lprichting::Minimum, {"x <= 3000000000"});
    EXPECT_FALSE(v.ok);
    v = Vertaal("z = x", Lprichting::Minimum, {"x <= 1000000000"});
    EXPECT_TRUE(v.ok);

    // One row past LP_MAXROWS is refused, with a message containing 2000.
    regels.assign(LP_MAXRIJEN + 1, "x <= 1");
    v = Vertaal("z = x", Lprichting::Minimum, regels);
    EXPECT_FALSE(v.ok);
    EXPECT_NE(v.melding.find("2000"), std::string::npos);
}

TEST(Lpexpressie, DegreeRulesAndEvaluation) {
    struct Geval {
        const char* tekst;
        int graad;
    };
    // Degree 2 marks any non-linear form, even x^1, which is not simplified; functions, powers and
    // |…| have degree 0 only on constants.
    const Geval gevallen[] = {
        {"3", 0},   {"x", 1},          {"2x + 3", 1}, {"x*y", 2},    {"x/2", 1},
        {"2/x", 2}, {"(x+1)(x-1)", 2}, {"3(x+1)", 1}, {"sin(3)", 0}, {"sin(x)", 2},
        {"2^3", 0}, {"x^1", 2},        {"|x|", 2},    {"-x", 1},     {"+x - -y", 1},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.tekst);
        const auto e = Lpexpressie::lees(g.tekst);
        ASSERT_TRUE(e);
        EXPECT_EQ(e->graad(), g.graad);
    }
    // Empty text, dangling operators, unbalanced parentheses, a comparison and a semicolon are
    // refused by the reader itself.
    for (const char* fout : {"", "x +", "(x", "x)", "3 < x", "x ; y", "sin(x"})
        EXPECT_FALSE(Lpexpressie::lees(fout)) << fout;
    // A chain too long for the recursion is refused, not a crash.
    std::string lang = "x";
    for (int i = 0; i < 100000; ++i)
        lang += "+x";
    EXPECT_FALSE(Lpexpressie::lees(lang));
    // Deep nesting is refused separately from a long flat chain.
    std::string diep(100000, '(');
    EXPECT_FALSE(Lpexpressie::lees(diep + "x"));
}

} // namespace
} // namespace lumetra
