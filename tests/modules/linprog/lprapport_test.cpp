/*
 * Checks the rich-text report and the messages built from a solved program. Each report test gets
 * an Lpprogramma, either from Vertaal or built by hand, solves it with Los or fills in a solution
 * directly, and passes the lprapport lines through rtfnaartekst. The tests then compare the plain
 * text, whole or by fragment, covering the minimum heading, a maximum with an equality row, the
 * shadow-price switch and the escaping of names.
 */
#include "modules/linprog/lprapport.h"

#include <gtest/gtest.h>

#include "modules/linprog/lpdocument.h"

namespace lumetra {
namespace {

// Runs the chain Vertaal, Los, lprapport, rtfnaartekst; a failed translation or solve is only
// recorded, and the chain still runs on whatever Vertaal returned.
std::string rapportvan(const std::string& doel, Lprichting r,
                       const std::vector<std::string>& regels, bool schaduw = true) {
    const Lpvertaling v = Vertaal(doel, r, regels);
    EXPECT_TRUE(v.ok) << v.melding;
    const Lpoplossing o = Los(v.programma);
    EXPECT_TRUE(o.ok());
    return rtfnaartekst(lprapport(v.programma, o, schaduw));
}

TEST(Lprapport, TheExampleReportLineByLine) {
    const t_lp d = lpvoorbeeld();
    const std::string tekst = rapportvan(d.doel, Lprichting::Minimum, d.voorwaarden);
    // The objective value has six decimals, while the columns have five and are separated by tabs;
    // there is one Beperking row per constraint, in input order.
    EXPECT_EQ(tekst, "De minimale waarde van de doelfunctie  Totale kosten  = 2.466667\n"
                     "\n"
                     "Variabele\tWaarde\tGereduceerde kosten \n"
                     " rijst\t0.66667 \t0.00000 \n"
                     " soja\t4.00000 \t0.00000 \n"
                     "\n"
                     "                \tTekorten/Overschotten\t\tSchaduwprijzen\n"
                     "Beperking   1   \t              0.00000   \t\t  0.00013  \n"
                     "Beperking   2   \t              0.00000   \t\t  0.01778  \n"
                     "Beperking   3   \t              0.36667   \t\t  0.00000  \n");
}

TEST(Lprapport, MaximumEquationRowsAndTheShadowSwitch) {
    // x = 3 with x + y ≤ 4 gives x + y = 4, plus the constant 1, so 5: the objective constant is
    // part of the reported value.
    std::string t = rapportvan("w = x + y + 1", Lprichting::Maximum, {"x + y <= 4", "x = 3"});
    EXPECT_EQ(t.rfind("De maximale waarde van de doelfunctie  w  = 5.000000\n", 0), 0u) << t;
    // The equality row shows EQUATION NONE in the slack column instead of a number.
    EXPECT_NE(t.find("Beperking   2   \t     EQUATION    NONE   \t\t"), std::string::npos) << t;
    // For a maximum the shadow price is the gain per unit of the row.
    EXPECT_NE(t.find("Beperking   1   \t              0.00000   \t\t  1.00000  \n"),
              std::string::npos)
        << t;
    // With schaduw false both the shadow-price heading and every constraint row are left out.
    t = rapportvan("w = x + y", Lprichting::Maximum, {"x + y <= 4"}, false);
    EXPECT_EQ(t.find("Beperking"), std::string::npos);
    EXPECT_EQ(t.find("Schaduwprijzen"), std::string::npos);
}

TEST(Lprapport, NamesAreEscapedInTheRichText) {
    Lpprogramma lp;
    lp.doelnaam = "k{o}st\\en \xE9";
    lp.namen = {"caf\xE9"};
    lp.c = {1};
    // A hand-made optimal solution skips the solver, so only the formatting is tested.
    Lpoplossing o;
    o.status = Lpstatus::Optimaal;
    o.x = {0};
    o.gereduceerd = {1};
    const std::vector<std::string> r = lprapport(lp, o, true);
    // Braces and backslash get a backslash, the byte 0xE9 becomes \'e9, and the objective name
    // sits in an italic group.
    EXPECT_NE(r[4].find("{\\i k\\{o\\}st\\\\en \\'e9 }"), std::string::npos) << r[4];
    EXPECT_EQ(r.back(), "}");
    const std::string t = rtfnaartekst(r);
    EXPECT_NE(t.find("k{o}st\\en \xE9"), std::string::npos);
    EXPECT_NE(t.find(" caf\xE9\t"), std::string::npos);
}

// Infeasible gives one sentence; unbounded adds a second part after a carriage return.
TEST(Lprapport, MessagesWithoutAnOptimum) {
    Lpoplossing o;
    o.status = Lpstatus::Onmogelijk;
    EXPECT_EQ(lpmelding(o), "Geen oplossing.");
    o.status = Lpstatus::Onbegrensd;
    EXPECT_EQ(lpmelding(o), "Geen oplossing.\rOnbegrensd");
}

} // namespace
} // namespace lumetra
