/*
 * Runs a compiled formula's code a second time, on truncated power series in t = x - a instead of
 * numbers. Machine decodes one instruction at a time, keeps a stack of series in stapel_[1 ..
 * sp_], and replaces each instruction's operands by the result of its series rule (som, product,
 * deling, macht, functie). A rule that returns no series ends the whole run without a result. Each
 * elementary function builds the series of its outer function about the constant term b = u[0] and
 * composes it with u through samenstelling. The arc functions get the series of their derivative
 * by running taylorreeks recursively on a fixed formula. The factorial table is filled once, on
 * first use, and serves both the rules and taylorfaculteit.
 */
#include "engine/taylorreeks.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/bytecode.h"
#include "engine/compiler.h"
#include "engine/extended.h"
#include "engine/numerics.h"

namespace lumetra {

namespace {

using Reeks = taylorpolynoom;
using Uitkomst = std::optional<Reeks>;

// Holds k! and 1/k! for k = 0 .. 32, filled in order from the previous entry; for example f[3] = 6
// and omgekeerd[3] = 1/6.
struct Faculteiten {
    std::array<extended, TAYLOR_TERMEN> f{}, omgekeerd{};
    Faculteiten() {
        f[0] = omgekeerd[0] = 1;
        for (std::size_t k = 1; k < f.size(); ++k) {
            f[k] = f[k - 1] * static_cast<extended>(k);
            omgekeerd[k] = 1 / f[k];
        }
    }
};

// A function-local static, so the table is built on the first call and then shared by every later
// call.
const Faculteiten& faculteiten() {
    static const Faculteiten tabel;
    return tabel;
}

// k must lie in 0 .. 32; unlike taylorfaculteit, this does no clamping.
extended omgekeerdefaculteit(int k) {
    return faculteiten().omgekeerd[static_cast<std::size_t>(k)];
}

// A default Reeks has all 33 coefficients zero and full length, so a constant never shortens a sum
// or product it takes part in.
Reeks constante(extended waarde) {
    Reeks r;
    r[0] = waarde;
    return r;
}

// ---- arithmetic on series; two series work on the shorter length ----

Reeks som(const Reeks& u, const Reeks& v, extended teken = 1) {
    Reeks r;
    r.lengte = std::min(u.lengte, v.lengte);
    for (int k = 0; k < r.lengte; ++k)
        r[k] = u[k] + teken * v[k];
    return r;
}

// u is taken by value, so the caller's series stays unscaled.
Reeks geschaald(Reeks u, extended factor) {
    for (int k = 0; k < u.lengte; ++k)
        u[k] *= factor;
    return u;
}

// The Cauchy product; a coefficient of 1e100 or more fails it.
Uitkomst product(const Reeks& u, const Reeks& v) {
    // Coefficient k is the sum of u[j]·v[k-j] for j = 0 .. k; for example (1+t)·(1+t) gives 1, 2,
    // 1.
    Reeks w;
    w.lengte = std::min(u.lengte, v.lengte);
    for (int k = 0; k < w.lengte; ++k) {
        extended s = 0;
        for (int j = 0; j <= k; ++j)
            s += u[j] * v[k - j];
        // Written as !(<) so that a NaN coefficient fails as well.
        if (!(std::fabs(s) < TAYLOR_GRENS)) return std::nullopt;
        w[k] = s;
    }
    return w;
}

// 1/v; a coefficient that grows past 1e100 cuts the series there.
Uitkomst omgekeerde(const Reeks& v) {
    // Fails on an empty series, and on a constant term below 1e-30 in size or NaN, where 1/v has a
    // pole.
    if (v.lengte < 1 || !(std::fabs(v[0]) >= TAYLOR_NUL)) return std::nullopt;
    Reeks r;
    r.lengte = v.lengte;
    r[0] = 1 / v[0];
    // v·r = 1 makes every coefficient k ≥ 1 of the product zero, so r[k] = -(v[1]·r[k-1] + … +
    // v[k]·r[0]) / v[0]; for v = 1 - t this gives 1, 1, 1, ….
    for (int k = 1; k < v.lengte; ++k) {
        extended s = 0;
        for (int j = 1; j <= k; ++j)
            s -= v[j] * r[k - j];
        if (!(std::fabs(s) <= TAYLOR_GRENS)) {
            // Keeps only the coefficients already found, which are each below the limit.
            r.lengte = k;
            break;
        }
        r[k] = s / v[0];
    }
    return r;
}

// u/v after cancelling a common factor t^i, so that sin(x)/x about 0 works.
Uitkomst deling(const Reeks& u, const Reeks& v) {
    const int n = std::min(u.lengte, v.lengte);
    int i = 0;
    // Drops leading coefficients that are near zero in both series. For sin(x)/x about 0, u = t -
    // t³/6 … and v = t, so i = 1, and the quotient is (1 - t²/6 …)/1, one term shorter.
    while (i < n && std::fabs(u[i]) < TAYLOR_NUL && std::fabs(v[i]) < TAYLOR_NUL)
        ++i;
    // If every shared coefficient vanishes, or v's first non-zero term comes later than u's, the
    // quotient has a pole and there is no series.
    if (i == n || !(std::fabs(v[i]) >= TAYLOR_NUL)) return std::nullopt;
    Reeks a, b;
    a.lengte = b.lengte = n - i;
    for (int k = 0; k < n - i; ++k)
        a[k] = u[k + i], b[k] = v[k + i];
    const Uitkomst r = omgekeerde(b);
    if (!r) return std::nullopt;
    return product(a, *r);
}

// u^n for a whole n. Repeated squaring gives u·u·…·u up to rounding with
// log n products, so a large exponent cannot hold the program up.
Uitkomst macht(const Reeks& u, extended exponent) {
    // Only whole exponents up to 2^31 - 1 in size have a series here; other powers fail.
    if (!std::isfinite(exponent) || exponent != std::floor(exponent) ||
        std::fabs(exponent) > 2147483647.0L)
        return std::nullopt;
    auto n = static_cast<std::int64_t>(std::fabs(exponent));
    Reeks r = constante(1); // u^0
    Reeks grondtal = u;
    bool eerste = true;
    // For n = 5 (binary 101): bit 0 sets r = u and squares the base to u²; bit 1 is clear and the
    // base becomes u⁴; bit 2 gives r = u·u⁴. An exponent of 0 skips the loop and gives the
    // constant 1.
    while (n > 0) {
        if (n & 1) {
            // eerste avoids a product with the constant 1 on the first set bit.
            const Uitkomst p = eerste ? Uitkomst(grondtal) : product(r, grondtal);
            if (!p) return std::nullopt;
            r = *p;
            eerste = false;
        }
        n >>= 1;
        if (n > 0) {
            const Uitkomst q = product(grondtal, grondtal);
            if (!q) return std::nullopt;
            grondtal = *q;
        }
    }
    // A negative exponent takes the reciprocal of u^|n|.
    if (exponent < 0) return omgekeerde(r);
    return r;
}

Reeks afgeleide(const Reeks& u) {
    Reeks d;
    // d[k] = (k+1)·u[k+1], one term shorter; an empty series stays empty.
    d.lengte = std::max(u.lengte - 1, 0);
    for (int k = 0; k < d.lengte; ++k)
        d[k] = static_cast<extended>(k + 1) * u[k + 1];
    return d;
}

// The primitive with the given constant term.
Reeks primitieve(const Reeks& u, extended constant) {
    Reeks r;
    // Capped at 33 terms, so the top coefficient of a full-length u does not reach the result.
    r.lengte = std::min(u.lengte + 1, TAYLOR_TERMEN);
    r[0] = constant;
    for (int k = 1; k < r.lengte; ++k)
        r[k] = u[k - 1] / static_cast<extended>(k);
    return r;
}

// g(u) for the series g of an outer function about b = u0: the powers of
// w = u - b summed with g's coefficients. Coefficient k of the result needs
// g0 .. gk, so the result is no longer than g; a coefficient that reaches
// 1e100 cuts it where the term came in.
Reeks samenstelling(const Reeks& g, const Reeks& u) {
    Reeks w = u;
    // w starts at t¹, so w^k starts at t^k and adds nothing to coefficients below k.
    w[0] = 0;
    Reeks r;
    r.lengte = std::min(u.lengte, g.lengte);
    r[0] = g[0];
    Reeks wk = w;
    for (int k = 1; k < g.lengte; ++k) {
        if (k > 1) {
            const Uitkomst p = product(wk, w);
            if (!p) {
                // The power w^k overflowed; coefficients from k on would lack its contribution.
                r.lengte = std::min(r.lengte, k);
                break;
            }
            wk = *p;
        }
        bool te_groot = false;
        for (int j = 0; j < r.lengte; ++j) {
            r[j] += g[k] * wk[j];
            if (!(std::fabs(r[j]) < TAYLOR_GRENS)) te_groot = true;
        }
        if (te_groot) {
            r.lengte = std::min(r.lengte, k);
            break;
        }
    }
    return r;
}

// ---- the elementary functions ----

Uitkomst wortel(const Reeks& u) {
    const extended b = u[0];
    // The square root has no series at 0 or for negative b.
    if (!(b >= TAYLOR_NUL)) return std::nullopt;
    Reeks g;
    // a holds the k-th derivative of the square root at b, and a(k+1) = a(k)·(1/2 - k)/b. For b =
    // 4: a0 = 2 and a1 = 2·(1/4)·0.5 = 0.25.
    extended a = std::sqrt(b);
    for (int k = 0; k < TAYLOR_TERMEN; ++k) {
        if (!(std::fabs(a) < TAYLOR_GRENS)) {
            g.lengte = k;
            break;
        }
        g[k] = a * omgekeerdefaculteit(k);
        a = a * (1 / b) * (0.5L - static_cast<extended>(k));
    }
    return samenstelling(g, u);
}

Uitkomst exponent(const Reeks& u) {
    const extended b = u[0];
    // Above b = 20 the exponential fails; from b = -20 down, g stays all zero, so the result is
    // the zero series.
    if (b > 20) return std::nullopt;
    Reeks g;
    if (b >= -20) {
        const extended eb = std::exp(b);
        // Every derivative of the exponential equals e^b, so g[k] = e^b / k!.
        for (int k = 0; k < TAYLOR_TERMEN; ++k)
            g[k] = eb * omgekeerdefaculteit(k);
    }
    return samenstelling(g, u);
}

Uitkomst logaritme(const Reeks& u) {
    const extended b = u[0];
    if (!(b >= TAYLOR_NUL)) return std::nullopt;
    const Uitkomst r = omgekeerde(u);
    if (!r) return std::nullopt;
    const Uitkomst p = product(afgeleide(u), *r);
    if (!p) return std::nullopt;
    // Uses ln u = ln b + ∫ u'/u, which needs b positive.
    return primitieve(*p, std::log(b));
}

// sin (cosinus false) or cos about b, composed with u.
Reeks goniometrisch(const Reeks& u, bool cosinus) {
    const extended s = std::sin(u[0]), c = std::cos(u[0]);
    // The derivatives of sin cycle through sin, cos, -sin, -cos; starting one step later in the
    // cycle gives cos.
    const extended kring[4] = {s, c, -s, -c};
    Reeks g;
    for (int k = 0; k < TAYLOR_TERMEN; ++k)
        g[k] = kring[(k + (cosinus ? 1 : 0)) % 4] * omgekeerdefaculteit(k);
    return samenstelling(g, u);
}

Uitkomst hyperbolisch(unsigned op, const Reeks& u) {
    // sinh = (e^u - e^-u)/2 and cosh = (e^u + e^-u)/2. Both exponentials fail when |b| > 20.
    const Uitkomst e = exponent(u), f = exponent(geschaald(u, -1));
    if (!e || !f) return std::nullopt;
    const Reeks sinh = geschaald(som(*e, *f, -1), 0.5L);
    const Reeks cosh = geschaald(som(*e, *f), 0.5L);
    switch (op) {
    case OP_SINH: return sinh;
    case OP_COSH: return cosh;
    case OP_TANH: return deling(sinh, cosh);
    // The case reached here is coth, because functie passes only the four hyperbolic codes.
    default: return deling(cosh, sinh);
    }
}

// The arc functions: g(u) = g(b) + ∫ g'(u)·u', with the series of g' about b
// from its own formula, run through this same evaluator.
Uitkomst boogfunctie(unsigned op, const Reeks& u) {
    const extended b = u[0];
    if (op == OP_ARCSIN && !(std::fabs(b) < 0.999L)) return std::nullopt;
    if (op == OP_ARCCOS && !(std::fabs(b) <= 1)) return std::nullopt;
    // Each derivative formula is compiled once, on the first call. Those formulas contain no arc
    // function, so the recursive taylorreeks call below does not come back here.
    static const auto vertaal = [](const char* tekst) {
        CompileOptions o;
        o.xName = "x";
        return CompileFormula(tekst, o).compiled;
    };
    static const Compiled arctan = vertaal("1/(1+x^2)");
    static const Compiled arcsin = vertaal("1/sqrt(1-x^2)");
    static const Compiled arccos = vertaal("-1/sqrt(1-x^2)");
    const Compiled& afgeleide_g = op == OP_ARCSIN ? arcsin : op == OP_ARCCOS ? arccos : arctan;
    const Uitkomst h = taylorreeks(afgeleide_g, b);
    if (!h) return std::nullopt;
    // Composes the series of g' about b with u, multiplies by u', and integrates with g(b) as the
    // constant term.
    const Uitkomst p = product(samenstelling(*h, u), afgeleide(u));
    if (!p) return std::nullopt;
    extended g0 = 0;
    switch (op) {
    case OP_ARCSIN: g0 = std::atan(b / std::sqrt(1 - b * b)); break;
    case OP_ARCCOS:
        // Near b = 0 the quotient would divide by a tiny b, so π/2 is used directly.
        if (std::fabs(b) <= 1e-7L) {
            g0 = PI_EXT / 2;
        } else {
            g0 = std::atan(std::sqrt(1 - b * b) / b);
            // Adding π puts the angle in (0, π). For b = -0.5: atan(0.866/-0.5) = -π/3, plus π
            // gives 2π/3 = arccos(-0.5).
            if (g0 < 0) g0 += PI_EXT;
        }
        break;
    default: g0 = std::atan(b); break;
    }
    Reeks r = primitieve(*p, g0);
    // Arccot runs on the arctan derivative and is formed as π/2 - arctan.
    if (op == OP_ARCCOT) {
        r = geschaald(r, -1);
        r[0] += PI_EXT / 2;
    }
    return r;
}

Uitkomst functie(unsigned op, const Reeks& u) {
    switch (op) {
    case OP_WORTEL: return wortel(u);
    case OP_EXP: return exponent(u);
    case OP_LN: return logaritme(u);
    case OP_LOG: {
        const Uitkomst l = logaritme(u);
        if (!l) return std::nullopt;
        return geschaald(*l, 1 / std::log(10.0L));
    }
    case OP_SIN: return goniometrisch(u, false);
    case OP_COS: return goniometrisch(u, true);
    case OP_TAN: return deling(goniometrisch(u, false), goniometrisch(u, true));
    // At a multiple of π, sin begins with zero while cos does not, so deling reports the pole.
    case OP_COT: return deling(goniometrisch(u, true), goniometrisch(u, false));
    case OP_COSEC: return omgekeerde(goniometrisch(u, false));
    case OP_SEC: return omgekeerde(goniometrisch(u, true));
    case OP_SINH:
    case OP_COSH:
    case OP_TANH:
    case OP_COTH: return hyperbolisch(op, u);
    case OP_ARCTAN:
    case OP_ARCCOT:
    case OP_ARCSIN:
    case OP_ARCCOS: return boogfunctie(op, u);
    case OP_KWADRAAT: return product(u, u);
    case OP_NEG: return geschaald(u, -1);
    // Unary plus changes nothing, in numbers or in series.
    case OP_UNAIRPLUS: return u;
    case OP_ABS:
        // |u| is smooth only away from zero, where it equals u or -u.
        if (u[0] > TAYLOR_NUL) return u;
        if (u[0] < -TAYLOR_NUL) return geschaald(u, -1);
        return std::nullopt;
    case OP_SGN:
        // The sign is locally constant, so its series is a constant; at 0 it jumps.
        if (u[0] == 0 || std::isnan(u[0])) return std::nullopt;
        return constante(u[0] > 0 ? 1 : -1);
    case OP_INT:
        // int(x) is locally constant except at whole numbers, where it jumps.
        if (u[0] == std::floor(u[0]) || !std::isfinite(u[0])) return std::nullopt;
        return constante(std::floor(u[0]));
    case OP_FAC: {
        extended lg;
        if (!lnGamma(u[0] + 1, lg)) return std::nullopt;
        return constante(std::exp(lg));
    }
    default: return std::nullopt;
    }
}

// Whether a series is a constant: a parameter or number as exponent.
bool isconstant(const Reeks& u) {
    for (int k = 1; k < u.lengte; ++k)
        if (u[k] != 0) return false;
    return u.lengte > 0;
}

class Machine {
  public:
    Machine(const Compiled& f, extended a) : f_(f), a_(a) {}

    // Each instruction is decoded at pc, and ins.volgende gives the next pc. The run stops at
    // OP_EINDE or the end of the code and succeeds only if exactly one series is left.
    Uitkomst run() {
        const std::string& code = f_.code();
        std::size_t pc = 0;
        while (pc < code.size()) {
            Instructie ins;
            if (!leesinstructie(code, pc, code.size(), ins)) return std::nullopt;
            const unsigned op = ins.op;
            if (op == OP_EINDE) break;
            pc = ins.volgende;
            if (!stap(op)) return std::nullopt;
        }
        if (sp_ != 1) return std::nullopt;
        return stapel_[1];
    }

  private:
    // Entry 0 is unused, so sp_ can reach TAYLOR_STAPEL in an array of TAYLOR_STAPEL + 1 entries.
    bool duw(const Reeks& r) {
        if (sp_ >= TAYLOR_STAPEL) return false;
        stapel_[static_cast<std::size_t>(++sp_)] = r;
        return true;
    }
    Reeks& top(int diepte = 0) { return stapel_[static_cast<std::size_t>(sp_ - diepte)]; }

    // Pops `verbruikt` operands and writes the result in place of the deepest one. With sp_ = 5
    // and verbruikt = 2, sp_ becomes 4 and the result goes into stapel_[4].
    bool vervang(int verbruikt, const Uitkomst& r) {
        if (!r) return false;
        sp_ -= verbruikt - 1;
        top() = *r;
        return true;
    }

    bool stap(unsigned op) {
        if (isSlot(op)) {
            // The slot number indexes f_.slots directly and must not exceed slotCount.
            if (static_cast<int>(op) > f_.slotCount()) return false;
            return duw(constante(f_.slots[op]));
        }
        switch (op) {
        case OP_X: {
            // x = a + t: constant term a and first coefficient 1.
            Reeks x = constante(a_);
            x[1] = 1;
            return duw(x);
        }
        case OP_E: return duw(constante(E_EXT));
        case OP_PI: return duw(constante(PI_EXT));
        // Counts separators, so the next min or max knows how many arguments it takes.
        case OP_KOMMA: ++scheidingen_; return true;
        case OP_PLUS:
        case OP_MIN:
            if (sp_ < 2) return false;
            return vervang(2, som(top(1), top(), op == OP_PLUS ? 1 : -1));
        case OP_MAAL:
            if (sp_ < 2) return false;
            return vervang(2, product(top(1), top()));
        case OP_DEEL:
        case OP_BREUK:
            if (sp_ < 2) return false;
            return vervang(2, deling(top(1), top()));
        case OP_MACHT:
            // The exponent must be a constant series; the base is one entry below it.
            if (sp_ < 2 || !isconstant(top())) return false;
            return vervang(2, macht(top(1), top()[0]));
        case OP_BREUKMACHT: {
            // Base, denominator, numerator: only a whole exponent has a series.
            if (sp_ < 3 || std::round(top(1)[0]) != 1) return false;
            return vervang(3, macht(top(2), top()[0]));
        }
        case OP_KLEINSTE:
        case OP_GROOTSTE: return kleinstegrootste(op == OP_KLEINSTE);
        default:
            if (sp_ < 1) return false;
            return vervang(1, functie(op, top()));
        }
    }

    // The argument whose constant term is smallest (or largest): the first
    // to begin with, the others visited from the last to the second.
    bool kleinstegrootste(bool kleinste) {
        // n arguments are the counted commas plus one; the counter is reset for the next call.
        const int n = scheidingen_ + 1;
        scheidingen_ = 0;
        if (sp_ < n) return false;
        const int eerste = sp_ - n + 1;
        int keuze = eerste;
        for (int i = sp_; i > eerste; --i) {
            const extended c = stapel_[static_cast<std::size_t>(i)][0];
            const extended k = stapel_[static_cast<std::size_t>(keuze)][0];
            // A strict comparison keeps the current choice on a tie. For constant terms 3, 1, 1,
            // the third argument wins, and its full series, derivatives included, becomes the
            // result.
            if (kleinste ? c < k : c > k) keuze = i;
        }
        const Reeks gekozen = stapel_[static_cast<std::size_t>(keuze)];
        return vervang(n, gekozen);
    }

    const Compiled& f_;
    extended a_;
    std::array<Reeks, TAYLOR_STAPEL + 1> stapel_{};
    int sp_ = 0; // stapel_[1 .. sp_] in use
    int scheidingen_ = 0;
};

} // namespace

std::optional<taylorpolynoom> taylorreeks(const Compiled& f, extended a) {
    // Each call builds a fresh Machine whose stack of series lives in the object, with no heap
    // allocation.
    if (f.code().empty() || !std::isfinite(a)) return std::nullopt;
    return Machine(f, a).run();
}

extended taylorfaculteit(int k) {
    // k is clamped to 0 .. 32, so taylorfaculteit(40) returns 32!.
    return faculteiten().f[static_cast<std::size_t>(std::clamp(k, 0, TAYLOR_TERMEN - 1))];
}

} // namespace lumetra
