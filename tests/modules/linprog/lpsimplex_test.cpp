/*
 * Checks the simplex solver Los against known answers and against an independent brute-force
 * search. The cases are a worked example with its dual prices, a table of textbook cases (cycling,
 * degeneracy, infeasibility, redundant and artificial equalities) and 600 random small programs.
 * Programs come from Vertaal through vertaald, or are built directly in the stored form with
 * non-negative right-hand sides. Solver results are narrowed from extended to double by d before
 * the tolerance checks.
 */
#include "modules/linprog/lpsimplex.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <random>

#include "modules/linprog/lpdocument.h"

namespace lumetra {
namespace {

// A failed translation is only recorded, so the caller still solves whatever program Vertaal
// returned.
Lpprogramma vertaald(const std::string& doel, Lprichting r,
                     const std::vector<std::string>& regels) {
    const Lpvertaling v = Vertaal(doel, r, regels);
    EXPECT_TRUE(v.ok) << v.melding;
    return v.programma;
}

double d(extended v) {
    return static_cast<double>(v);
}

TEST(Lpsimplex, TheExampleHasItsCheapestMenu) {
    const t_lp doc = lpvoorbeeld();
    const Lpprogramma lp = vertaald(doc.doel, Lprichting::Minimum, doc.voorwaarden);
    const Lpoplossing o = Los(lp);
    ASSERT_TRUE(o.ok());
    // The optimum is rijst = 2/3 and soja = 4, costing 0.7·2/3 + 0.5·4 ≈ 2.4667, the report's
    // 2.466667.
    EXPECT_NEAR(d(o.x[0]), 2.0 / 3, 1e-12);
    EXPECT_NEAR(d(o.x[1]), 4, 1e-12);
    EXPECT_NEAR(d(o.waarde), 0.7 * 2 / 3 + 2, 1e-12);
    EXPECT_NEAR(d(o.speling[0]), 0, 1e-9);
    EXPECT_NEAR(d(o.speling[1]), 0, 1e-12);
    // The third row has slack 0.1·2/3 + 1.2 − 0.9 ≈ 0.3667, the report's 0.36667.
    EXPECT_NEAR(d(o.speling[2]), 0.1 * 2 / 3 + 1.2 - 0.9, 1e-12);
    // The shadow prices are the dual solution: the binding rows' prices
    // solve the dual equations, the slack row's is 0.
    EXPECT_NEAR(d(o.schaduwprijs[1]), 0.8 / 45, 1e-12);
    // Once row 1's price is fixed, the first dual equation gives row 0's price as (0.7 −
    // 15·y1)/3360.
    EXPECT_NEAR(d(o.schaduwprijs[0]), (0.7 - 15 * 0.8 / 45) / 3360, 1e-12);
    EXPECT_NEAR(d(o.schaduwprijs[2]), 0, 1e-15);
    EXPECT_NEAR(d(o.gereduceerd[0]), 0, 1e-12);
    EXPECT_NEAR(d(o.gereduceerd[1]), 0, 1e-12);
}

TEST(Lpsimplex, TextbookProblems) {
    struct Geval {
        const char* naam;
        const char* doel;
        Lprichting richting;
        std::vector<std::string> regels;
        Lpstatus status;
        double waarde; // c·x with the direction's sign, when optimal
        std::vector<double> x;
    };
    // A maximum is stored as the minimum of −c, so max x + y = 4 is expected as −4; an empty x
    // list checks only the value.
    const Geval gevallen[] = {
        {"max x + y",
         "x + y",
         Lprichting::Maximum,
         {"x + y <= 4", "x <= 3"},
         Lpstatus::Optimaal,
         -4,
         {}},
        {"max 3x + 5y",
         "3x + 5y",
         Lprichting::Maximum,
         {"x <= 4", "2y <= 12", "3x + 2y <= 18"},
         Lpstatus::Optimaal,
         -36,
         {2, 6}},
        {"equality rows",
         "2x + 3y",
         Lprichting::Minimum,
         {"x + y = 10", "x >= 2", "y >= 3"},
         Lpstatus::Optimaal,
         23,
         {7, 3}},
        {"two equalities",
         "x + y + z",
         Lprichting::Minimum,
         {"x + 2y + z = 4", "2x + y - z = 2"},
         Lpstatus::Optimaal,
         2,
         {0, 2, 0}},
        // Beale's example cycles under Dantzig's rule without the
        // lexicographic ratio test.
        {"beale",
         "10a - 57b - 9c - 24d",
         Lprichting::Maximum,
         {"0.5a - 5.5b - 2.5c + 9d <= 0", "0.5a - 1.5b - 0.5c + d <= 0", "a <= 1"},
         Lpstatus::Optimaal,
         -1,
         {1, 0, 1, 0}},
        {"degenerate vertex",
         "x + y",
         Lprichting::Maximum,
         {"x + y <= 2", "x <= 1", "y <= 1", "x - y <= 0", "2x + 2y <= 4"},
         Lpstatus::Optimaal,
         -2,
         {1, 1}},
        {"unbounded", "x", Lprichting::Maximum, {"x >= 1"}, Lpstatus::Onbegrensd, 0, {}},
        {"infeasible",
         "x + y",
         Lprichting::Minimum,
         {"x + y <= 1", "x + y >= 2"},
         Lpstatus::Onmogelijk,
         0,
         {}},
        {"infeasible equality",
         "x",
         Lprichting::Minimum,
         {"x + y = 1", "x + y = 2"},
         Lpstatus::Onmogelijk,
         0,
         {}},
        // An artificial left basic at 0 after phase 1 must not grow in
        // phase 2: the true optimum is x = 0.
        {"artificial at zero",
         "x",
         Lprichting::Maximum,
         {"x + y = 1", "-x = 0"},
         Lpstatus::Optimaal,
         0,
         {0, 1}},
        {"redundant equality",
         "x + 2y",
         Lprichting::Maximum,
         {"x + y = 1", "2x + 2y = 2", "x <= 1"},
         Lpstatus::Optimaal,
         -2,
         {0, 1}},
        {"no constraints", "x + y", Lprichting::Minimum, {}, Lpstatus::Optimaal, 0, {0, 0}},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        const Lpoplossing o = Los(vertaald(g.doel, g.richting, g.regels));
        ASSERT_EQ(o.status, g.status);
        // Unbounded and infeasible cases stop after the status check; a value and point exist only
        // for an optimum.
        if (!o.ok()) continue;
        EXPECT_NEAR(d(o.waarde), g.waarde, 1e-12);
        for (std::size_t j = 0; j < g.x.size(); ++j)
            EXPECT_NEAR(d(o.x[j]), g.x[j], 1e-12) << j;
    }
}

// An independent check of small programs: every vertex (n of the rows and
// the bounds x ≥ 0 taken as equalities) solved by Gaussian elimination, the
// best feasible one kept. A box x ≤ 6 keeps every program bounded.
std::optional<double> doorzoek(const std::vector<std::vector<double>>& a,
                               const std::vector<double>& b, const std::vector<int>& soort,
                               const std::vector<double>& c) {
    // Each vertex needs n of the h hyperplanes; with at most 5 rows, 3 box rows and 3 bounds that
    // is C(11, 3) = 165 subsets, small enough to try them all.
    const std::size_t n = c.size();
    std::vector<std::vector<double>> vlak; // all hyperplanes: rows, then x_j = 0
    std::vector<double> rechts;
    for (std::size_t i = 0; i < a.size(); ++i)
        vlak.push_back(a[i]), rechts.push_back(b[i]);
    for (std::size_t j = 0; j < n; ++j) {
        std::vector<double> e(n, 0);
        e[j] = 1;
        vlak.push_back(e), rechts.push_back(0);
    }
    // An absolute tolerance of 1e-7 lets vertices with rounding errors still count as feasible.
    auto toelaatbaar = [&](const std::vector<double>& x) {
        for (double v : x)
            if (v < -1e-7) return false;
        for (std::size_t i = 0; i < a.size(); ++i) {
            double s = 0;
            for (std::size_t j = 0; j < n; ++j)
                s += a[i][j] * x[j];
            if (soort[i] == LP_KLEINER && s > b[i] + 1e-7) return false;
            if (soort[i] == LP_GROTER && s < b[i] - 1e-7) return false;
            if (soort[i] == LP_GELIJK && std::fabs(s - b[i]) > 1e-7) return false;
        }
        return true;
    };
    // beste stays empty when no vertex is feasible, which the caller reads as infeasible.
    std::optional<double> beste;
    const std::size_t h = vlak.size();
    std::vector<std::size_t> keus(n);
    // Indices are chosen strictly increasing, so each subset of n hyperplanes is solved once.
    std::function<void(std::size_t, std::size_t)> kies = [&](std::size_t diepte, std::size_t van) {
        if (diepte == n) {
            std::vector<std::vector<double>> m(n, std::vector<double>(n + 1));
            for (std::size_t i = 0; i < n; ++i) {
                for (std::size_t j = 0; j < n; ++j)
                    m[i][j] = vlak[keus[i]][j];
                m[i][n] = rechts[keus[i]];
            }
            // Gauss–Jordan elimination with partial pivoting; a pivot below 1e-9 means the chosen
            // planes meet in no single point, so that subset is dropped.
            for (std::size_t k = 0; k < n; ++k) {
                std::size_t p = k;
                for (std::size_t i = k + 1; i < n; ++i)
                    if (std::fabs(m[i][k]) > std::fabs(m[p][k])) p = i;
                if (std::fabs(m[p][k]) < 1e-9) return;
                std::swap(m[k], m[p]);
                for (std::size_t i = 0; i < n; ++i) {
                    if (i == k) continue;
                    const double f = m[i][k] / m[k][k];
                    for (std::size_t j = k; j <= n; ++j)
                        m[i][j] -= f * m[k][j];
                }
            }
            std::vector<double> x(n);
            for (std::size_t i = 0; i < n; ++i)
                x[i] = m[i][n] / m[i][i];
            if (!toelaatbaar(x)) return;
            double z = 0;
            for (std::size_t j = 0; j < n; ++j)
                z += c[j] * x[j];
            // The smallest value is kept, since the stored cost vector c is minimized.
            if (!beste || z < *beste) beste = z;
            return;
        }
        for (std::size_t k = van; k < h; ++k) {
            keus[diepte] = k;
            kies(diepte + 1, k + 1);
        }
    };
    kies(0, 0);
    return beste;
}

TEST(Lpsimplex, RandomSmallProgramsAgreeWithVertexEnumeration) {
    // A fixed seed gives the same programs on every run, so a failing proef can be replayed.
    std::mt19937 gen(20261214);
    std::uniform_int_distribution<int> coef(-4, 4), rechts(-6, 12), soortkeus(0, 5), aantal(1, 5);
    int optimaal = 0, onmogelijk = 0;
    for (int proef = 0; proef < 600; ++proef) {
        // Odd trials have three variables, even trials two.
        const std::size_t n = proef % 2 ? 3 : 2;
        Lpprogramma lp;
        std::vector<std::vector<double>> a;
        std::vector<double> b, c;
        std::vector<int> soort;
        for (std::size_t j = 0; j < n; ++j) {
            lp.namen.push_back(std::string(1, static_cast<char>('x' + j)));
            c.push_back(coef(gen));
            lp.c.push_back(c.back());
        }
        auto voegtoe = [&](std::vector<double> rij, double rhs, int s) {
            a.push_back(rij), b.push_back(rhs), soort.push_back(s);
            // As Vertaal would store it: b ≥ 0, the row turned otherwise.
            Lpbeperking bp;
            // A negative right side flips the row; for example x − y ≥ −2 is stored as −x + y with
            // right side 2, and the kind is multiplied by teken as well.
            const double teken = rhs < 0 ? -1 : 1;
            bp.rechterlid = teken * rhs;
            bp.soort = static_cast<Lpsoort>(teken * s);
            for (std::size_t j = 0; j < n; ++j)
                if (rij[j] != 0) bp.elementen.push_back({static_cast<int>(j), teken * rij[j]});
            lp.beperkingen.push_back(bp);
        };
        for (int k = aantal(gen); k > 0; --k) {
            std::vector<double> rij(n);
            for (double& v : rij)
                v = coef(gen);
            // A draw of 0 gives an equality (1 in 6), 1 or 2 a ≥ row, and 3 to 5 a ≤ row.
            const int s = soortkeus(gen);
            voegtoe(rij, rechts(gen), s == 0 ? LP_GELIJK : s < 3 ? LP_GROTER : LP_KLEINER);
        }
        // The box rows are real constraints here, so they also get shadow prices and enter the
        // duality sum.
        for (std::size_t j = 0; j < n; ++j) {
            std::vector<double> e(n, 0);
            e[j] = 1;
            voegtoe(e, 6, LP_KLEINER);
        }
        SCOPED_TRACE(proef);
        const std::optional<double> verwacht = doorzoek(a, b, soort, c);
        const Lpoplossing o = Los(lp);
        ASSERT_NE(o.status, Lpstatus::Onbegrensd);
        // Los must report an optimum exactly when the enumeration found a feasible vertex.
        ASSERT_EQ(o.ok(), verwacht.has_value());
        if (!o.ok()) {
            ++onmogelijk;
            continue;
        }
        ++optimaal;
        EXPECT_NEAR(d(o.waarde), *verwacht, 1e-9);
        // The point itself is feasible and has that value, and the shadow
        // prices close the duality gap: b·y = c·x.
        double z = 0, duaal = 0;
        for (std::size_t j = 0; j < n; ++j) {
            EXPECT_GE(d(o.x[j]), -1e-9);
            z += c[j] * d(o.x[j]);
        }
        for (std::size_t i = 0; i < a.size(); ++i) {
            double s = 0;
            for (std::size_t j = 0; j < n; ++j)
                s += a[i][j] * d(o.x[j]);
            if (soort[i] == LP_KLEINER) {
                EXPECT_LE(s, b[i] + 1e-9);
            }
            if (soort[i] == LP_GROTER) {
                EXPECT_GE(s, b[i] - 1e-9);
            }
            if (soort[i] == LP_GELIJK) {
                EXPECT_NEAR(s, b[i], 1e-9);
            }
            // The stored right side is used, not b, because each shadow price belongs to the row
            // as stored, possibly flipped.
            duaal += d(lp.beperkingen[i].rechterlid * o.schaduwprijs[i]);
        }
        EXPECT_NEAR(z, *verwacht, 1e-9);
        EXPECT_NEAR(duaal, *verwacht, 1e-9);
    }
    // Both outcomes occur often enough for the comparison to mean something.
    EXPECT_GT(optimaal, 150);
    EXPECT_GT(onmogelijk, 50);
}

} // namespace
} // namespace lumetra
