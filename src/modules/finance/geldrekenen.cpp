/*
 * Pure numeric helpers for the financial window. On bad input they return empty, nullopt or geldig
 * = false results rather than throwing. geldigpercentage guards every function that raises 1 +
 * p/100 to a power or divides by it. The tables of annuiteit and obligatie are built year by year,
 * with running sums kept alongside.
 */
#include "modules/finance/geldrekenen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/numbertext.h"

namespace lumetra {

bool geldigpercentage(extended p) {
    // For example, p = -50 gives factor 0.5 and passes, p = -100 gives 0 and fails, and NaN or
    // infinity fail through isfinite.
    return std::isfinite(p) && 1 + p / 100 > 0;
}

// ---- compound interest -------------------------------------------------------

extended rentekapitaal(extended K) {
    return K < 0 ? 0 : K;
}

extended rentepercentage(extended p) {
    return std::fabs(p);
}

std::string groeifactortekst(extended p) {
    return algemeengetal(p / 100 + 1);
}

std::string renteformule(const std::string& kapitaal, extended p, const std::string& t) {
    return kapitaal + "*(" + groeifactortekst(p) + ")^" + t;
}

std::string contantewaardeformule(const std::string& kapitaal, extended p, const std::string& t) {
    return kapitaal + "*1/(" + groeifactortekst(p) + ")^" + t;
}

std::vector<Groeistap> discretegroei(extended K, extended p, int begin, extended xmax, extended top,
                                     int maxstappen) {
    std::vector<Groeistap> stappen;
    // A NaN xmax would also make the loop condition false at once; an infinite one is stopped
    // here.
    if (!geldigpercentage(p) || !std::isfinite(xmax)) return stappen;
    const extended g = 1 + p / 100;
    // Example: begin 0 and xmax 2.5 visit t = 0, 1 and 2; maxstappen caps the count whatever xmax
    // is.
    for (int t = begin; t < xmax && int(stappen.size()) < maxstappen; ++t) {
        const extended van = K * std::pow(g, extended(t));
        const extended naar = K * std::pow(g, extended(t + 1));
        // A step is kept if either end lies below top, so the step that crosses top is still
        // drawn. With K = 100, p = 10 and top = 115, t = 0 (100 to 110) and t = 1 (110 to 121) are
        // kept, and t = 2 (121 to 133.1) is skipped. The loop still goes on, so for a negative p
        // later steps can fall back below top.
        if (van < top || naar < top) stappen.push_back({t, van, naar});
    }
    return stappen;
}

// ---- compounding per period ------------------------------------------------------

std::array<Termijn, AANTAL_TERMIJNEN> begintermijnen() {
    // The sixth entry sits at index KIES; its m of 2 is only the starting choice. Only the first
    // two entries start out shown.
    return {{{"Jaar", 1, true},
             {"Kwartaal", 4, true},
             {"Maand", 12, false},
             {"Week", 52, false},
             {"Dag", 365, false},
             {"Kies", 2, false}}};
}

std::optional<extended> eindkapitaal(extended K, extended p, int m, int n) {
    // The negated comparisons also reject a NaN p or K. Example: K = 1000, p = 4, m = 4, n = 2
    // gives 1000 * 1.01^8 ≈ 1082.86.
    if (!(p >= 0) || !(K > 0) || m < 1 || n < 0) return std::nullopt;
    const extended waarde = K * std::pow(1 + p / (100 * extended(m)), extended(m) * n);
    // A power that overflows gives no value rather than infinity.
    if (!std::isfinite(waarde)) return std::nullopt;
    return waarde;
}

std::string termijnformule(const std::string& kapitaal, const std::string& procent, int m, int n) {
    std::string f = kapitaal + "*(1+";
    // m = 1 drops the 1/m factor and the parentheses around the exponent. m = 12, n = 3 gives
    // K*(1+1/12*p/100)^(12*3).
    if (m != 1) f += "1/" + std::to_string(m) + "*";
    f += procent + "/100)^";
    f += m != 1 ? "(" + std::to_string(m) + "*" + std::to_string(n) + ")" : std::to_string(n);
    return f;
}

Termijnvenster termijnvenster(extended K, extended p, int n) {
    Termijnvenster v{};
    v.xmin = n < 8 ? -0.5L : n < 16 ? -0.9L : n < 26 ? -1.9L : -2.9L;
    v.xmax = n + 0.5L;
    const extended b = K > 0 ? K : 0;
    // For p > 0 and x ≥ 0, exp(x p/100) is at least (1 + p/(100 m))^(m x) for every m, so the
    // staircase fits below this top for any number of periods. Example: K = 1000, p = 5, n = 10
    // gives xmax 10.5 and m ≈ 1690.46.
    const extended m = p > 0.1L ? K * std::exp(v.xmax * p / 100) : 1.05L * K + 0.02L;
    const extended d = std::max<extended>(m, 1);
    // A margin of a tenth of the span is added on both sides, and the top is at least 1. In the
    // example above, ymin ≈ 930.95 and ymax ≈ 1759.51.
    v.ymin = b - 0.1L * (d - b);
    v.ymax = d + 0.1L * (d - b);
    return v;
}

std::vector<Wereldpunt> trap(extended K, extended p, int m, int n, extended xmin, extended xmax,
                             int kolommen) {
    std::vector<Wereldpunt> lijn;
    if (m < 1 || n < 0 || kolommen < 1 || !(xmax > xmin) || !geldigpercentage(p)) return lijn;
    // The number of steps is computed in long long.
    const long long stappen = static_cast<long long>(m) * n;
    const extended r = 1 + p / (100 * extended(m));
    auto hoogte = [&](long long j) { return K * std::pow(r, extended(j)); };
    const extended a = std::max<extended>(0, xmin), b = std::min<extended>(n, xmax);
    if (!(a < b)) return lijn;
    // trede(t) is the number of completed steps at time t, clamped to 0 .. m n. For example m = 4
    // and t = 0.6 give floor(2.4) = 2.
    auto trede = [&](extended t) {
        return std::clamp<long long>(static_cast<long long>(std::floor(t * m)), 0, stappen);
    };
    const extended kolom = (xmax - xmin) / kolommen;
    long long j = trede(a);
    extended y = hoogte(j);
    lijn.push_back({a, y});
    // A column width times m of at most 1 means one step spans at least a column. With xmin 0,
    // xmax 10 and 500 columns a column is 0.02 wide: m = 12 gives 0.24 and draws every step, while
    // m = 365 gives 7.3 and groups them.
    if (kolom * m <= 1) {
        // Each step is at least a column wide: draw them all.
        for (; j < stappen; ++j) {
            const extended t = extended(j + 1) / m;
            if (t > b) break;
            const extended volgende = hoogte(j + 1);
            lijn.push_back({t, y});
            lijn.push_back({t, volgende});
            y = volgende;
        }
    } else {
        // Several steps to a column: one rise at the end of each column.
        for (int c = 1; c <= kolommen; ++c) {
            const extended t = xmin + c * kolom;
            // Columns ending before the clipped start a are skipped, and the loop ends at b; the
            // last rise there is added below.
            if (t <= a) continue;
            if (t >= b) break;
            const long long k = trede(t);
            // A column with no completed step adds no points.
            if (k == j) continue;
            const extended volgende = hoogte(k);
            lijn.push_back({t, y});
            lijn.push_back({t, volgende});
            j = k;
            y = volgende;
        }
        // The last column ends in the step at b, or the last rise at n.
        const long long k = b >= n ? stappen : trede(b);
        if (k != j) {
            lijn.push_back({b, y});
            y = hoogte(k);
            lijn.push_back({b, y});
        }
    }
    // The line ends with a flat piece to b when its last point lies before b.
    if (lijn.back().x < b) lijn.push_back({b, y});
    return lijn;
}

// ---- annuity ----------------------------------------------------------------------

Annuiteit annuiteit(extended K, extended p, int n) {
    Annuiteit a;
    if (n < 1 || n > MAX_LOOPTIJD || !geldigpercentage(p) || !std::isfinite(K)) return a;
    const extended i = p / 100;
    // For i = 0 the loan is paid in equal parts, e.g. K = 1000, n = 4 gives 250. For K = 1000, p =
    // 10, n = 2 the formula gives A ≈ 576.19. Year 1 has interest 100 and repayment 476.19,
    // leaving 523.81; year 2 repays that, up to rounding.
    a.A = i == 0 ? K / n : K * i / (1 - 1 / std::pow(1 + i, extended(n)));
    if (!std::isfinite(a.A)) return a;
    extended schuld = K, somaflossing = 0, somcw = 0;
    for (int k = 1; k <= n; ++k) {
        Annuiteitsjaar j;
        j.k = k;
        j.rente = i * schuld;
        j.aflossing = a.A - j.rente;
        schuld -= j.aflossing;
        j.schuld = schuld;
        // Each payment discounted to now; the sum of these present values comes back to K, up to
        // rounding.
        j.contantewaarde = a.A / std::pow(1 + i, extended(k));
        somaflossing += j.aflossing;
        somcw += j.contantewaarde;
        j.somaflossing = somaflossing;
        j.somcw = somcw;
        a.jaren.push_back(j);
    }
    a.geldig = true;
    return a;
}

// ---- bond ---------------------------------------------------------------------------

Obligatie obligatie(extended F, int n, extended k, extended r) {
    Obligatie o;
    if (n < 1 || n > MAX_LOOPTIJD || !geldigpercentage(r) || !std::isfinite(F) || !std::isfinite(k))
        return o;
    const extended rr = r / 100, kk = k / 100;
    const extended verdisconteerd = 1 / std::pow(1 + rr, extended(n));
    // The face value discounted over n years, plus the coupon stream as an annuity; with r = 0
    // nothing is discounted. Example: F = 100, n = 2, k = r = 5 gives a value of 100.
    o.waarde = rr == 0 ? (kk * n + 1) * F : F * verdisconteerd + (1 - verdisconteerd) * kk * F / rr;
    extended S = 0, W = 0;
    for (int j = 1; j <= n; ++j) {
        Obligatiejaar jaar;
        jaar.j = j;
        // The last year also pays back the face value.
        jaar.kasstroom = kk * F + (j == n ? F : 0);
        jaar.contantewaarde = jaar.kasstroom / std::pow(1 + rr, extended(j));
        S += jaar.contantewaarde;
        // Each present value is weighted by its year, so W / S is the Macaulay duration and
        // duration / (1 + r) the modified one.
        W += j * jaar.contantewaarde;
        jaar.somcw = S;
        o.jaren.push_back(jaar);
    }
    // Without any payment there is no mean time to weigh.
    if (S != 0) {
        o.duration = W / S;
        o.volatiliteit = o.duration / (1 + rr);
    }
    o.geldig = std::isfinite(o.waarde);
    return o;
}

// ---- bar charts ---------------------------------------------------------------------

extended schaaltop(extended grootste) {
    if (!(grootste > 0) || !std::isfinite(grootste)) return 1;
    // Example: 340 gives a power of 100, and the first factor with factor * 100 > 340 is 4, so the
    // top is 400.
    const extended macht = std::pow(10.0L, std::floor(std::log10(grootste)));
    for (extended f : {1.0L, 1.5L, 2.0L, 2.5L, 3.0L, 4.0L, 5.0L, 6.0L, 8.0L, 10.0L})
        if (f * macht > grootste) return f * macht;
    return 10 * macht;
}

std::string vast(extended x, int decimalen) {
    char tekst[64];
    std::snprintf(tekst, sizeof tekst, "%.*Lf", decimalen, x);
    // A debt paid off up to rounding is 0.00, not -0.00.
    std::string s = tekst;
    // The minus sign is removed only when the text holds nothing but minus signs, zeros, points
    // and commas: "-0.00" becomes "0.00" while "-0.01" stays.
    if (s.front() == '-' && s.find_first_not_of("-0.,") == std::string::npos) s.erase(0, 1);
    return s;
}

} // namespace lumetra
