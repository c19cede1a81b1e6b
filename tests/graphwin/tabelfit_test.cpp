/*
 * Tests reading a table back from a tfunctie, the per-model sums, four fits, the quality R², the
 * fitted formula as text and as a tree of boxes, and the table conversions. Helpers build rows
 * from value pairs or from a curve. Exact data check the fitted parameters directly. Noisy data
 * are checked against a least-squares solution by Householder reflections, and against an R²
 * computed here from the residuals on y.
 */
#include "graphwin/tabelfit.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

namespace lumetra {
namespace {

// An empty cell in a row is marked with this value.
constexpr extended LEEG = NIETGEZET;

// Rows of a table; an empty cell is LEEG.
std::vector<ttabelrec> tabel(std::initializer_list<std::pair<extended, extended>> punten) {
    std::vector<ttabelrec> r;
    for (auto [x, y] : punten)
        r.push_back({x, y, {}, {}});
    return r;
}

// The rows y = f(x) for the given x.
template <class F> std::vector<ttabelrec> opkromme(std::initializer_list<extended> xs, F f) {
    std::vector<ttabelrec> r;
    for (extended x : xs)
        r.push_back({x, f(x), {}, {}});
    return r;
}

// ---- an independent least-squares solution ----------------------------------

// Solves min |A·c − b| by Householder reflections on A itself, never forming
// the normal equations the code under test uses.
std::vector<extended> kleinstekwadraten(std::vector<std::vector<extended>> A,
                                        std::vector<extended> b) {
    // A needs at least one row, at least as many rows as columns, and independent columns;
    // otherwise a zero pivot divides in the back substitution.
    const std::size_t m = A.size(), p = A[0].size();
    for (std::size_t k = 0; k < p; ++k) {
        extended norm = 0;
        for (std::size_t i = k; i < m; ++i)
            norm += A[i][k] * A[i][k];
        norm = std::sqrt(norm);
        // Giving alfa the opposite sign of the pivot makes v[k] a sum of magnitudes, so the
        // reflection vector never loses digits by cancellation.
        const extended alfa = A[k][k] > 0 ? -norm : norm;
        std::vector<extended> v(m, 0);
        v[k] = A[k][k] - alfa;
        for (std::size_t i = k + 1; i < m; ++i)
            v[i] = A[i][k];
        extended vv = 0;
        for (std::size_t i = k; i < m; ++i)
            vv += v[i] * v[i];
        // Reflects one column through the plane orthogonal to v, as x − 2 (v·x / v·v) v. The
        // column is passed as a function that returns a reference, so one body serves both A's
        // columns and b.
        auto spiegel = [&](auto&& kolom) {
            extended d = 0;
            for (std::size_t i = k; i < m; ++i)
                d += v[i] * kolom(i);
            for (std::size_t i = k; i < m; ++i)
                kolom(i) -= 2 * d / vv * v[i];
        };
        // Only columns k and up are reflected; the earlier columns are already zero below the
        // diagonal.
        for (std::size_t j = k; j < p; ++j)
            spiegel([&](std::size_t i) -> extended& { return A[i][j]; });
        spiegel([&](std::size_t i) -> extended& { return b[i]; });
    }
    std::vector<extended> c(p);
    // Back substitution on the triangle left in A. k-- > 0 counts p-1 down to 0 without the
    // unsigned index wrapping.
    for (std::size_t k = p; k-- > 0;) {
        extended s = b[k];
        for (std::size_t j = k + 1; j < p; ++j)
            s -= A[k][j] * c[j];
        c[k] = s / A[k][k];
    }
    return c;
}

// 1 − residual sum / total sum about the mean; rows of equal y make the total zero. For (1,6),
// (2,3), (3,2) and f = 5/x: mean 11/3, residuals 1 + 0.25 + 1/9 = 1.361, total 78/9 = 8.667, so R²
// = 0.843.
extended r2van(const std::vector<ttabelrec>& rijen, const std::function<extended(extended)>& f) {
    extended gem = 0;
    for (const ttabelrec& r : rijen)
        gem += r.ywaarde;
    gem /= static_cast<extended>(rijen.size());
    extended res = 0, tot = 0;
    for (const ttabelrec& r : rijen) {
        res += (r.ywaarde - f(r.xwaarde)) * (r.ywaarde - f(r.xwaarde));
        tot += (r.ywaarde - gem) * (r.ywaarde - gem);
    }
    return 1 - res / tot;
}

void verwachtDichtbij(extended gekregen, extended verwacht, extended tolerantie, const char* wat) {
    // The tolerance is relative when the expected value exceeds 1 in size, and absolute otherwise.
    EXPECT_NEAR(static_cast<double>(gekregen), static_cast<double>(verwacht),
                static_cast<double>(tolerantie * std::max<extended>(1, std::fabs(verwacht))))
        << wat;
}

// Measurements around y = 1.5x² − 2x + 0.7 with a fixed scatter.
const std::vector<extended> RUIS = {0.31, -0.52, 0.18, 0.77, -0.29, -0.64, 0.45, -0.11, 0.26};

std::vector<ttabelrec> ruisig(const std::function<extended(extended)>& f) {
    std::vector<ttabelrec> r;
    for (std::size_t i = 0; i < RUIS.size(); ++i) {
        // x runs from -1 in steps of 0.75 up to 5, one point for each scatter entry.
        const extended x = static_cast<extended>(i) * 0.75L - 1;
        r.push_back({x, f(x) + RUIS[i], {}, {}});
    }
    return r;
}

// ---- reading a table ------------------------------------------------------------

TEST(Tabelwaarden, KeepTheTypedOrderAndMarkEmptyCells) {
    tfunctie t;
    const extended oneindig = std::numeric_limits<extended>::infinity();
    // Each row holds x, y, x text and y text. An infinite y and an x of -2e100 come back as empty
    // cells, while the typed texts are kept.
    const std::vector<ttabelrec> rijen = {{3, 9, "3", "9"},        {1, LEEG, "1", ""},
                                          {2, 4, "2", "4"},        {LEEG, 7, "", "7"},
                                          {5, oneindig, "5", "?"}, {-2e100L, 1, "?", "1"}};
    t.ZetTabel(rijen);
    const std::vector<ttabelrec> terug = tabelwaarden(t);
    const std::pair<extended, extended> verwacht[] = {{3, 9},    {1, LEEG}, {2, 4},
                                                      {LEEG, 7}, {5, LEEG}, {LEEG, 1}};
    ASSERT_EQ(terug.size(), 6u);
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(terug[i].xwaarde, verwacht[i].first) << i;
        EXPECT_EQ(terug[i].ywaarde, verwacht[i].second) << i;
        EXPECT_EQ(terug[i].xtekst, rijen[i].xtekst) << i;
    }
    // A formula rather than a table gives no rows.
    EXPECT_TRUE(tabelwaarden(tfunctie("y=2x")).empty());
}

TEST(Fitsommen, EachGroupTakesOnlyItsPoints) {
    // An empty cell counts nowhere; y = −2 only in the plain and reciprocal
    // sums; y = 0 only in the plain sums.
    const auto rijen = tabel({{1, 2}, {2, LEEG}, {3, -2}, {4, 0}, {LEEG, 5}, {5, std::exp(1.0L)}});
    // n counts rows with both values: (1,2), (3,-2), (4,0), (5,e), so n = 4 and sx = 13. k counts
    // positive y, (1,2) and (5,e), so k = 2 and klny = ln 2 + 1. m counts non-zero y, (1,2),
    // (3,-2), (5,e), so m = 3 and minv = 1/2 − 1/2 + 1/e.
    const Fitsommen s = fitsommen(rijen);
    EXPECT_EQ(s.n, 4);
    EXPECT_EQ(s.k, 2);
    EXPECT_EQ(s.m, 3);
    EXPECT_DOUBLE_EQ(static_cast<double>(s.sx), 13);
    EXPECT_DOUBLE_EQ(static_cast<double>(s.sx2y), 2 - 18 + 25 * std::exp(1.0));
    EXPECT_DOUBLE_EQ(static_cast<double>(s.kx), 6);
    EXPECT_DOUBLE_EQ(static_cast<double>(s.klny), std::log(2.0) + 1);
    EXPECT_DOUBLE_EQ(static_cast<double>(s.kxlny), std::log(2.0) + 5);
    EXPECT_DOUBLE_EQ(static_cast<double>(s.mx), 9);
    EXPECT_DOUBLE_EQ(static_cast<double>(s.minv), 0.5 - 0.5 + std::exp(-1.0));
    EXPECT_DOUBLE_EQ(static_cast<double>(s.mxinv), 0.5 - 1.5 + 5 * std::exp(-1.0));
}

// ---- fitting ----------------------------------------------------------------------

TEST(Fit, ExactDataGiveExactParametersAndPerfectQuality) {
    struct Case {
        const char* wat;
        Fitmodel model;
        std::vector<ttabelrec> rijen;
        std::array<extended, 3> c;
        // false when points left out of the fit still count in its quality, so R² stays below 1.
        bool opalle = true; // the curve passes through every point
    };
    const Case cases[] = {
        {"line through two points", Fitmodel::Lineair, tabel({{1, 2}, {3, 6}}), {2, 0, 0}},
        {"line, least squares",
         Fitmodel::Lineair,
         opkromme({-2, 0, 1, 5}, [](extended x) { return -0.5L * x + 3; }),
         {-0.5L, 3, 0}},
        {"parabola",
         Fitmodel::Kwadratisch,
         opkromme({-1, 0, 2, 3, 7}, [](extended x) { return 2 * x * x - 3 * x + 0.5L; }),
         {2, -3, 0.5L}},
        {"exponential",
         Fitmodel::Exponentieel,
         opkromme({0, 1, 2, 4}, [](extended x) { return 5 * std::pow(0.5L, x); }),
         {5, 0.5L, 0}},
        {"power a/x",
         Fitmodel::Hyperbool,
         opkromme({0.5L, 1, 2, 8}, [](extended x) { return 6 / x; }),
         {6, 0, 0}},
        {"empty cells are passed over",
         Fitmodel::Lineair,
         tabel({{1, 2}, {2, LEEG}, {3, 6}}),
         {2, 0, 0}},
        {"points with y <= 0 stay out of the exponential fit",
         Fitmodel::Exponentieel,
         tabel({{0, 3}, {1, -4}, {2, 12}, {3, 0}, {4, 48}}),
         {3, 2, 0},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wat);
        const Fituitkomst f = fit(c.model, c.rijen);
        // A failed fit prints its message in the trace.
        ASSERT_TRUE(f.gelukt()) << f.melding;
        EXPECT_TRUE(f.waarschuwing.empty());
        for (std::size_t i = 0; i < 3; ++i)
            verwachtDichtbij(f.c[i], c.c[i], 1e-15L, "parameter");
        ASSERT_TRUE(f.r2.has_value());
        if (c.opalle)
            verwachtDichtbij(*f.r2, 1, 1e-15L, "R2");
        else
            EXPECT_LT(*f.r2, 1);
    }
}

TEST(Fit, NoisyDataAgreeWithAnIndependentLeastSquaresSolution) {
    const auto parabool = [](extended x) { return 1.5L * x * x - 2 * x + 0.7L; };
    const auto rijen = ruisig(parabool);
    std::vector<std::vector<extended>> lijn, kwadraat;
    std::vector<extended> y;
    for (const ttabelrec& r : rijen) {
        // The columns are ordered as the fit orders its parameters: slope then constant for the
        // line, and x², x, 1 for the parabola.
        lijn.push_back({r.xwaarde, 1});
        kwadraat.push_back({r.xwaarde * r.xwaarde, r.xwaarde, 1});
        y.push_back(r.ywaarde);
    }

    const Fituitkomst l = fit(Fitmodel::Lineair, rijen);
    const auto lref = kleinstekwadraten(lijn, y);
    ASSERT_TRUE(l.gelukt());
    verwachtDichtbij(l.c[0], lref[0], 1e-9L, "a");
    verwachtDichtbij(l.c[1], lref[1], 1e-9L, "b");
    ASSERT_TRUE(l.r2.has_value());
    verwachtDichtbij(*l.r2, r2van(rijen, [&](extended x) { return lref[0] * x + lref[1]; }), 1e-9L,
                     "R2 line");

    const Fituitkomst q = fit(Fitmodel::Kwadratisch, rijen);
    const auto qref = kleinstekwadraten(kwadraat, y);
    ASSERT_TRUE(q.gelukt());
    EXPECT_TRUE(q.waarschuwing.empty());
    for (std::size_t i = 0; i < 3; ++i)
        verwachtDichtbij(q.c[i], qref[i], 1e-9L, "p, q, r");
    ASSERT_TRUE(q.r2.has_value());
    verwachtDichtbij(
        *q.r2, r2van(rijen, [&](extended x) { return (qref[0] * x + qref[1]) * x + qref[2]; }),
        1e-9L, "R2 parabola");
    // The data lie on a parabola, so the quadratic fit must explain more than the line.
    EXPECT_GT(*q.r2, *l.r2);
}

TEST(Fit, ExponentialIsFittedOnLnYButJudgedOnYItself) {
    // Growth with a scatter of some tens of percent either way.
    std::vector<ttabelrec> groei = ruisig([](extended) { return 0; });
    std::vector<std::vector<extended>> A;
    std::vector<extended> lny;
    for (ttabelrec& r : groei) {
        // The scatter enters the exponent, y = 4 e^(0.8x + noise), giving a spread of tens of
        // percent.
        r.ywaarde = 4 * std::exp(0.8L * r.xwaarde + r.ywaarde);
        A.push_back({r.xwaarde, 1});
        lny.push_back(std::log(r.ywaarde));
    }
    const Fituitkomst f = fit(Fitmodel::Exponentieel, groei);
    const auto ref = kleinstekwadraten(A, lny);
    ASSERT_TRUE(f.gelukt());
    // A straight line through (x, ln y) gives A = e^constant and B = e^slope.
    verwachtDichtbij(f.c[0], std::exp(ref[1]), 1e-9L, "A");
    verwachtDichtbij(f.c[1], std::exp(ref[0]), 1e-9L, "B");

    const extended opy =
        r2van(groei, [&](extended x) { return std::exp(ref[1]) * std::exp(ref[0] * x); });
    std::vector<ttabelrec> log = groei;
    for (ttabelrec& r : log)
        r.ywaarde = std::log(r.ywaarde);
    const extended oplny = r2van(log, [&](extended x) { return ref[1] + ref[0] * x; });
    ASSERT_TRUE(f.r2.has_value());
    verwachtDichtbij(*f.r2, opy, 1e-9L, "R2 on y");
    // Checks that R² on y and on ln y differ by more than 1e-3, so the R² check above actually
    // tells the two apart.
    EXPECT_GT(std::fabs(opy - oplny), 1e-3L) << "the data should tell the two apart";
}

TEST(Fit, QualityIsJudgedOnEveryPointWithAValue) {
    // The exponential curve through (0, 1), (1, 2), (2, 4) misses the point
    // (3, −8) it was not fitted to; the quality says so.
    const auto rijen = tabel({{0, 1}, {1, 2}, {2, 4}, {3, -8}});
    // (3,-8) has y ≤ 0 and stays out of the fit, but it still counts in R², which pushes R² below
    // 0.
    const Fituitkomst f = fit(Fitmodel::Exponentieel, rijen);
    ASSERT_TRUE(f.gelukt());
    ASSERT_TRUE(f.r2.has_value());
    verwachtDichtbij(*f.r2, r2van(rijen, [](extended x) { return std::pow(2.0L, x); }), 1e-15L,
                     "R2");
    EXPECT_LT(*f.r2, 0);
    // a/x has no value at x = 0: that point counts in the fit's sums (a =
    // 6 / 1.2) but is passed over by the quality, not counted as a miss.
    const Fituitkomst h = fit(Fitmodel::Hyperbool, tabel({{0, 5}, {1, 6}, {2, 3}, {3, 2}}));
    ASSERT_TRUE(h.gelukt());
    // Σx = 6 and Σ1/y = 0.2 + 1/6 + 1/3 + 0.5 = 1.2.
    EXPECT_DOUBLE_EQ(static_cast<double>(h.c[0]), 5);
    ASSERT_TRUE(h.r2.has_value());
    verwachtDichtbij(*h.r2,
                     r2van(tabel({{1, 6}, {2, 3}, {3, 2}}), [](extended x) { return 5 / x; }),
                     1e-15L, "R2 a/x");
}

TEST(Fit, HyperbolaTakesSumOfXOverSumOfReciprocals) {
    // Least squares of y on 1/x would give 2.4 here.
    const Fituitkomst f = fit(Fitmodel::Hyperbool, tabel({{1, 2}, {2, 2}}));
    ASSERT_TRUE(f.gelukt());
    EXPECT_DOUBLE_EQ(static_cast<double>(f.c[0]), 3);
}

TEST(Fit, RefusesWhatItCannotFit) {
    struct Case {
        const char* wat;
        Fitmodel model;
        std::vector<ttabelrec> rijen;
    };
    const Case cases[] = {
        {"no points", Fitmodel::Lineair, {}},
        {"one point", Fitmodel::Lineair, tabel({{1, 2}, {2, LEEG}})},
        {"two points above each other", Fitmodel::Lineair, tabel({{1, 2}, {1, 5}})},
        {"horizontal line", Fitmodel::Lineair, tabel({{1, 0.1L}, {2, 0.1L}, {7, 0.1L}})},
        {"vertical line", Fitmodel::Lineair, tabel({{0.1L, 1}, {0.1L, 2}, {0.1L, 3}})},
        {"a slope too steep to write", Fitmodel::Lineair, tabel({{0, 0}, {1e-95L, 1e95L}})},
        {"parabola on two points", Fitmodel::Kwadratisch, tabel({{1, 2}, {2, 5}})},
        {"parabola on two x values", Fitmodel::Kwadratisch,
         tabel({{0.1L, 1}, {0.3L, 2}, {0.1L, 3}, {0.3L, 1}})},
        {"one positive y", Fitmodel::Exponentieel, tabel({{1, 2}, {2, -3}, {3, 0}})},
        {"equal positive y", Fitmodel::Exponentieel, tabel({{1, 2}, {2, 2}, {3, -1}})},
        {"exponential overflowing", Fitmodel::Exponentieel, tabel({{0, 1}, {1e-90L, 1e90L}})},
        {"one y not 0", Fitmodel::Hyperbool, tabel({{1, 2}, {2, 0}})},
        {"reciprocals summing to 0", Fitmodel::Hyperbool, tabel({{1, 1}, {2, -1}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wat);
        const Fituitkomst f = fit(c.model, c.rijen);
        // Every refusal, whatever the model and cause, gives this one message.
        EXPECT_EQ(f.melding, "Niet genoeg waarnemingen\rFit niet mogelijk");
    }
}

TEST(Fit, QualityWithoutSpreadInYIsUndefined) {
    // Two points at one height still make a line; a parabola fits three.
    for (Fitmodel model : {Fitmodel::Lineair, Fitmodel::Kwadratisch}) {
        const Fituitkomst f =
            fit(model, model == Fitmodel::Lineair ? tabel({{1, 2}, {3, 2}})
                                                  : tabel({{1, 2}, {3, 2}, {4, 2}}));
        ASSERT_TRUE(f.gelukt());
        // Without spread in y the fit succeeds, but R² is left unset and written as undefined.
        EXPECT_FALSE(f.r2.has_value());
        EXPECT_EQ(r2tekst(f), "R\xB2 = onbepaald");
    }
}

TEST(Fit, WarnsWhenTheParabolaDoesNotSatisfyItsEquations) {
    // x around a million: the normal equations hold powers up to 10^24 and
    // the solution by determinants loses every digit.
    const auto ver = opkromme({1e6L, 1e6L + 1, 1e6L + 2, 1e6L + 3, 1e6L + 5},
                              [](extended x) { return (x - 1e6L) * (x - 1e6L) + 1; });
    const Fituitkomst f = fit(Fitmodel::Kwadratisch, ver);
    ASSERT_TRUE(f.gelukt()) << f.melding;
    // The fit still succeeds, and only the warning reports the loss.
    EXPECT_EQ(f.waarschuwing, "Benadering is niet nauwkeurig");
}

TEST(Fit, QualityText) {
    Fituitkomst f;
    f.r2 = 0.987654321L;
    // Five decimals.
    EXPECT_EQ(r2tekst(f), "R\xB2 = 0.98765");
    f.r2 = 1;
    // Written without trailing zeros.
    EXPECT_EQ(r2tekst(f), "R\xB2 = 1");
    f.r2 = -0.25L;
    // A negative R² is written with the minus and a blank.
    EXPECT_EQ(r2tekst(f), "R\xB2 = - 0.25");
}

// ---- the fitted formula ------------------------------------------------------------

TEST(Fitformule, WrittenWithTheAxisNames) {
    struct Case {
        const char* wat;
        Fitmodel model;
        std::vector<ttabelrec> rijen;
        AsNamen namen;
        const char* tekst;
    };
    // The default names, one pair of named axes, and one pair with both names cleared.
    const AsNamen xy;
    AsNamen th;
    th.xnaam = "t";
    th.ynaam = "h";
    AsNamen geen;
    geen.xnaam.clear();
    geen.ynaam.clear();
    const Case cases[] = {
        {"slope only", Fitmodel::Lineair, tabel({{1, 2}, {3, 6}}), xy, "y = 2 x"},
        {"positive constant", Fitmodel::Lineair, tabel({{0, 1}, {1, 3}, {2, 5}}), xy,
         "y = 2 x + 1"},
        {"negative constant", Fitmodel::Lineair, tabel({{0, -1}, {1, 1}, {2, 3}}), xy,
         "y = 2 x - 1"},
        {"falling line", Fitmodel::Lineair, tabel({{0, 3}, {2, -1}}), xy, "y = - 2 x + 3"},
        {"other axis names", Fitmodel::Lineair, tabel({{1, 2}, {3, 6}}), th, "h = 2 t"},
        {"axes without names", Fitmodel::Lineair, tabel({{1, 2}, {3, 6}}), geen, "y = 2 x"},
        {"constant rounding to 0", Fitmodel::Lineair, tabel({{1, 2 + 1e-13L}, {3, 6}}), xy,
         "y = 2 x"},
        {"parabola", Fitmodel::Kwadratisch, tabel({{-1, 4}, {0, 1}, {1, 0}, {3, 4}}), xy,
         "y = 1 x ^(2) - 2 x + 1"},
        {"parabola without x term", Fitmodel::Kwadratisch, tabel({{-1, 1.5L}, {0, 3}, {1, 1.5L}}),
         xy, "y = - 1.5 x ^(2) + 3"},
        {"parabola without constant", Fitmodel::Kwadratisch, tabel({{0, 0}, {1, 3}, {2, 8}}), th,
         "h = 1 t ^(2) + 2 t"},
        {"exponential", Fitmodel::Exponentieel, tabel({{0, 2}, {1, 6}, {2, 18}}), xy,
         "y = 2 * 3 ^(x)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wat);
        const Fituitkomst f = fit(c.model, c.rijen);
        ASSERT_TRUE(f.gelukt());
        const std::unique_ptr<tfunctie> g = fitfunctie(f, c.namen);
        EXPECT_EQ(g->LinearText(), c.tekst);
        // Whatever formula is written must also compile, carry no free parameters, and pass
        // through every row within 1e-9.
        EXPECT_TRUE(g->geldig) << g->foutmelding();
        EXPECT_TRUE(g->parameters.empty());
        for (const ttabelrec& r : c.rijen) {
            const Evaluation e = g->Evaluate(r.xwaarde);
            ASSERT_TRUE(e.defined);
            EXPECT_NEAR(static_cast<double>(e.value), static_cast<double>(r.ywaarde), 1e-9);
        }
    }
}

TEST(Fitformule, PowersAndFractionAreWrittenAsOnPaper) {
    const AsNamen xy;
    // Lists each child's kind and text, so a tree can be compared with a literal.
    const auto kinderen = [](const teditnode& n) {
        std::vector<std::pair<int, std::string>> k;
        for (int i = 0; i < n.count(); ++i)
            k.push_back({n.kind(i)->soort, n.kind(i)->tekst});
        return k;
    };
    using K = std::vector<std::pair<int, std::string>>;

    const auto parabool =
        fitformule(fit(Fitmodel::Kwadratisch, tabel({{0, 1}, {1, 4}, {2, 9}})), xy);
    // The parabola is split around a power box whose only child holds the exponent 2.
    EXPECT_EQ(kinderen(*parabool),
              (K{{TEKSTVAK, "y = 1 x"}, {MACHT, "kwadraat"}, {TEKSTVAK, "+ 2 x + 1"}}));
    EXPECT_EQ(kinderen(*parabool->kind(1)), (K{{TEKSTVAK, "2"}}));

    const auto groei = fitformule(fit(Fitmodel::Exponentieel, tabel({{0, 2}, {1, 6}})), xy);
    EXPECT_EQ(kinderen(*groei), (K{{TEKSTVAK, " y = 2 * 3"}, {MACHT, "macht"}}));
    EXPECT_EQ(kinderen(*groei->kind(1)), (K{{TEKSTVAK, "x"}}));

    const Fituitkomst h = fit(Fitmodel::Hyperbool, tabel({{1, -6}, {2, -3}}));
    const auto breuk = fitformule(h, xy);
    // a/x becomes a fraction box with "- 6" over "x". As a function it gives -6/4 at 4 and nothing
    // at 0.
    EXPECT_EQ(kinderen(*breuk), (K{{TEKSTVAK, "y= "}, {BREUK, "breuk"}}));
    EXPECT_EQ(kinderen(*breuk->kind(1)), (K{{TEKSTVAK, "- 6"}, {TEKSTVAK, "x"}}));
    const auto g = fitfunctie(h, xy);
    ASSERT_TRUE(g->geldig) << g->LinearText();
    EXPECT_DOUBLE_EQ(static_cast<double>(g->Evaluate(4).value), -1.5);
    EXPECT_FALSE(g->Evaluate(0).defined);
}

// ---- conversion -----------------------------------------------------------------------

struct Rij {
    // One expected output row: x, y and the y text written into the new table.
    extended x, y;
    const char* ytekst;
};

TEST(Omzetten, EachConversionOnASmallTable) {
    struct Case {
        const char* wat;
        Omzetting soort;
        std::vector<ttabelrec> rijen;
        std::vector<Rij> uit;
    };
    const extended e = std::exp(1.0L);
    // A y that cannot be converted becomes an empty cell with text "*" when it lies inside the
    // table, and such rows are cut off at either end. For the increase, each row takes y minus the
    // previous y. An empty neighbour leaves the rows for x = 2 and x = 3 empty, so those are
    // trimmed, leaving 9 − 4 = 5 and 7 − 9 = -2.
    const Case cases[] = {
        {"1/y, an empty cell for 0 inside the table",
         Omzetting::Omgekeerde,
         tabel({{1, 2}, {2, 0}, {3, -4}}),
         {{1, 0.5L, "0.5"}, {2, LEEG, "*"}, {3, -0.25L, "- 0.25"}}},
        {"1/y beyond 1E100 is empty",
         Omzetting::Omgekeerde,
         tabel({{1, 4}, {2, 1e-101L}}),
         {{1, 0.25L, "0.25"}}},
        {"1/y2",
         Omzetting::OmgekeerdeKwadraat,
         tabel({{1, 2}, {2, -0.5L}}),
         {{1, 0.25L, "0.25"}, {2, 4, "4"}}},
        {"e^y, overflow at the end is trimmed",
         Omzetting::Exponent,
         tabel({{1, 0}, {2, 1}, {3, 1e6L}}),
         {{1, 1, "1"}, {2, e, "2.71828"}}},
        {"ln y, y <= 0 at the start is trimmed",
         Omzetting::Logaritme,
         tabel({{1, -1}, {2, 1}, {3, e * e}}),
         {{2, 0, "0"}, {3, 2, "2"}}},
        {"increase of 1, 4, 9",
         Omzetting::Toename,
         tabel({{1, 1}, {2, 4}, {3, 9}}),
         {{2, 3, "3"}, {3, 5, "5"}}},
        {"increase next to an empty cell is left out",
         Omzetting::Toename,
         tabel({{1, 1}, {2, LEEG}, {3, 4}, {4, 9}, {5, 7}}),
         {{4, 5, "5"}, {5, -2, "- 2"}}},
        {"an empty x at the end is trimmed",
         Omzetting::Exponent,
         tabel({{1, 0}, {LEEG, 0}}),
         {{1, 1, "1"}}},
        {"an empty y stays empty",
         Omzetting::Exponent,
         tabel({{1, 0}, {2, LEEG}, {3, 0}}),
         {{1, 1, "1"}, {2, LEEG, "*"}, {3, 1, "1"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wat);
        const Omzetuitkomst u = omzetten(c.soort, c.rijen);
        ASSERT_TRUE(u.gelukt()) << u.melding;
        ASSERT_EQ(u.rijen.size(), c.uit.size());
        for (std::size_t i = 0; i < c.uit.size(); ++i) {
            EXPECT_EQ(u.rijen[i].xwaarde, c.uit[i].x) << i;
            EXPECT_NEAR(static_cast<double>(u.rijen[i].ywaarde), static_cast<double>(c.uit[i].y),
                        1e-15)
                << i;
            EXPECT_EQ(u.rijen[i].ytekst, c.uit[i].ytekst) << i;
        }
    }
}

TEST(Omzetten, KeepsTheTypedXText) {
    // A typed x text is kept as typed. An empty one is written out from the value, here "7".
    const std::vector<ttabelrec> rijen = {{2 * PI_EXT, 1, "2p", "1"}, {7, 2, "", "2"}};
    const Omzetuitkomst u = omzetten(Omzetting::Omgekeerde, rijen);
    ASSERT_EQ(u.rijen.size(), 2u);
    EXPECT_EQ(u.rijen[0].xtekst, "2p");
    EXPECT_EQ(u.rijen[1].xtekst, "7");
}

TEST(Omzetten, NothingLeftIsNotSuitable) {
    struct Case {
        const char* wat;
        Omzetting soort;
        std::vector<ttabelrec> rijen;
    };
    const Case cases[] = {
        {"empty table", Omzetting::Omgekeerde, {}},
        {"ln of no positive y", Omzetting::Logaritme, tabel({{1, 0}, {2, -3}})},
        {"1/y of zeros", Omzetting::Omgekeerde, tabel({{1, 0}, {2, 0}})},
        {"increase of one row", Omzetting::Toename, tabel({{1, 5}})},
        {"increase of alternating empty cells", Omzetting::Toename,
         tabel({{1, 5}, {2, LEEG}, {3, 6}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wat);
        const Omzetuitkomst u = omzetten(c.soort, c.rijen);
        // When nothing convertible is left, the result is this message and no rows at all.
        EXPECT_EQ(u.melding, "Tabel is niet geschikt");
        EXPECT_TRUE(u.rijen.empty());
    }
}

TEST(Omzetten, TheNewTableIsDrawnLikeATypedOne) {
    const Omzetuitkomst u = omzetten(Omzetting::Toename, tabel({{1, 1}, {2, 4}, {3, 9}}));
    // The differences 3 and 5 at x = 2 and 3 become a table with connected lines and points, so it
    // evaluates to 5 at x = 3 and reads back as two rows.
    const std::unique_ptr<tfunctie> t = maaktabel(u.rijen);
    EXPECT_TRUE(t->IsTabel());
    EXPECT_FALSE(t->nietverbinden);
    EXPECT_TRUE(t->puntenaan);
    EXPECT_FALSE(t->leeg);
    EXPECT_DOUBLE_EQ(static_cast<double>(t->Evaluate(3).value), 5);
    EXPECT_EQ(tabelwaarden(*t).size(), 2u);
}

} // namespace
} // namespace lumetra
