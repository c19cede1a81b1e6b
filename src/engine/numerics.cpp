#include "engine/numerics.h"

#include <cmath>

namespace lumetra {

namespace {

constexpr std::int64_t GRENS31 = 2147483647;
// Enough terms for any extended value; the bound only stops hostile input.
constexpr int MAX_TERMEN = 200;

// Expands |a| into convergents until one lies within tol; the last
// convergent is returned in p (unsigned) and q. False on a fault.
bool expand(extended a, extended tol, extended& p, extended& q) {
    a = std::fabs(a);
    if (!std::isfinite(a)) return false;
    extended p2 = 0, p1 = 1, q2 = 1, q1 = 0;
    extended rest = a;
    for (int i = 0; i < MAX_TERMEN; ++i) {
        extended t = std::floor(rest);
        extended pn = p2 + t * p1;
        extended qn = q2 + t * q1;
        p2 = p1, p1 = pn, q2 = q1, q1 = qn;
        if (!std::isfinite(pn) || !std::isfinite(qn) || qn == 0) return false;
        if (std::fabs(pn / qn - a) < tol) break;
        extended frac = rest - t;
        if (frac == 0) break;
        rest = 1 / frac;
        if (!std::isfinite(rest)) return false;
    }
    p = p1;
    q = q1;
    return true;
}

} // namespace

bool rationalApprox(extended a, std::int64_t& p, std::int64_t& q) {
    extended pe, qe;
    if (!expand(a, 1e-9L, pe, qe)) return false;
    if (pe >= GRENS31 || qe >= GRENS31 || qe >= 10000) return false;
    p = static_cast<std::int64_t>(pe);
    q = static_cast<std::int64_t>(qe);
    if (a < 0) p = -p;
    return true;
}

extended rationalTest(extended x, extended tol, extended maxden) {
    extended p, q;
    if (!expand(x, tol, p, q)) return 1;
    return q < maxden ? 1 : 0;
}

namespace {

// b^n for a whole n by repeated squaring over the bits of |n|.
extended wholePower(extended b, std::int64_t n) {
    std::uint64_t k = n < 0 ? static_cast<std::uint64_t>(-n) : static_cast<std::uint64_t>(n);
    extended r = 1;
    while (k) {
        if (k & 1) r *= b;
        k >>= 1;
        if (k) b *= b;
    }
    return n < 0 ? 1 / r : r;
}

bool finite(extended v, extended& result) {
    result = v;
    return std::isfinite(v);
}

} // namespace

bool generalPower(extended b, extended a, extended& result) {
    if (!std::isfinite(b) || !std::isfinite(a)) return false;
    if (b == 0) {
        result = 0;
        return a > 0;
    }
    extended r;
    bool ok;
    std::int64_t p, q;
    if (a == std::floor(a) && std::fabs(a) < GRENS31) {
        r = wholePower(b, static_cast<std::int64_t>(a));
        ok = std::isfinite(r);
    } else if (rationalApprox(a, p, q)) {
        if (b < 0 && q % 2 == 0) return false;
        r = std::exp(std::fabs(a) * std::log(std::fabs(b)));
        if (a < 0) r = 1 / r;
        if (b < 0 && (p % 2 != 0) && (q % 2 != 0)) r = -r;
        ok = std::isfinite(r);
    } else {
        if (b <= 0) return false;
        r = std::exp(a * std::log(b));
        ok = std::isfinite(r);
    }
    if (ok) {
        result = r;
        return true;
    }
    // A fault on the way: fall back on exp(a ln b) where that is defined.
    if (b > 0) return finite(std::exp(a * std::log(b)), result);
    return false;
}

bool fractionPower(extended b, extended pe, extended qe, extended& result) {
    if (!std::isfinite(b) || !std::isfinite(pe) || !std::isfinite(qe)) return false;
    if (std::fabs(pe) >= GRENS31 || std::fabs(qe) >= GRENS31 || qe < 1) return false;
    std::int64_t p = static_cast<std::int64_t>(pe);
    std::int64_t q = static_cast<std::int64_t>(qe);
    if (p == 0) {
        result = 1;
        return true;
    }
    if (q == 1) {
        extended r = wholePower(b, p);
        if (p < 0 && b == 0) return false;
        return finite(r, result);
    }
    if (b > 0) return finite(std::exp((pe / qe) * std::log(b)), result);
    if (b == 0) {
        result = 0;
        return p >= 0;
    }
    if (q % 2 == 0) return false;
    extended r = std::exp((pe / qe) * std::log(-b));
    if (p % 2 != 0) r = -r;
    return finite(r, result);
}

bool lnGamma(extended z, extended& result) {
    static constexpr extended c[6] = {76.18009173L,  -86.50532033L,   24.01409822L,
                                      -1.231739516L, 0.120858003e-2L, -0.536382e-5L};
    if (!std::isfinite(z)) return false;
    bool shifted = z > 0 && z < 1;
    extended y = (shifted ? z + 1 : z) - 1;
    extended t = y + 5.5L;
    extended sum = 1;
    for (int j = 0; j < 6; ++j) {
        extended d = y + (j + 1);
        if (d == 0) return false;
        sum += c[j] / d;
    }
    extended arg = 2.50662827465L * sum;
    if (!(arg > 0) || !(t > 0)) return false;
    extended r = (y + 0.5L) * std::log(t) - t + std::log(arg);
    if (shifted) r -= std::log(z);
    return finite(r, result);
}

namespace {

// Evaluates b0 + a1/(b1 + a2/(b2 + ...)) by its convergents until two in a
// row agree; terms(k, a, b) gives a_k and b_k for k >= 1.
template <class Terms> extended continuedFraction(extended b0, Terms terms) {
    extended aPrev = 1, a = b0; // numerators A_{k-2}, A_{k-1}
    extended bPrev = 0, b = 1;  // denominators B_{k-2}, B_{k-1}
    extended previous = a / b;
    for (int k = 1; k < 5000; ++k) {
        extended ak, bk;
        terms(k, ak, bk);
        extended an = bk * a + ak * aPrev;
        extended bn = bk * b + ak * bPrev;
        aPrev = a, a = an, bPrev = b, b = bn;
        if (std::fabs(b) > 1e300L) { // keep the recurrence in range
            aPrev /= 1e300L, a /= 1e300L, bPrev /= 1e300L, b /= 1e300L;
        }
        if (b == 0) continue;
        extended c = previous, d = a / b;
        previous = d;
        bool agree =
            (c * d > 0) ? std::fmax(c / d, d / c) - 1 <= 1e-10L : std::fabs(c - d) <= 1e-10L;
        if (agree && k > 1) break;
    }
    return previous;
}

} // namespace

extended cnorm(extended x) {
    if (std::isnan(x)) return x;
    extended ax = std::fabs(x);
    extended q; // the upper tail 1 - cnorm(x)
    if (ax > 13) {
        q = x >= 0 ? 0 : 1;
    } else if (x == 0) {
        q = 0.5L;
    } else {
        extended phi = std::exp(-x * x / 2) / std::sqrt(2 * PI_EXT);
        if (ax > 3) {
            // Q(|x|) = phi K, K = 1/(|x| + 1/(|x| + 2/(|x| + ...)))
            extended k = continuedFraction(0, [ax](int n, extended& an, extended& bn) {
                an = n == 1 ? 1 : n - 1;
                bn = ax;
            });
            extended tail = phi * k;
            q = x > 0 ? tail : 1 - tail;
        } else {
            // L = |x| / (1 - x^2/(3 + 2x^2/(5 - 3x^2/(7 + ...))))
            extended x2 = x * x;
            extended d = continuedFraction(1, [x2](int n, extended& an, extended& bn) {
                an = (n % 2 ? -1 : 1) * n * x2;
                bn = 2 * n + 1;
            });
            extended l = ax / d;
            q = x > 0 ? 0.5L - phi * l : 0.5L + phi * l;
        }
    }
    return 1 - q;
}

extended blancmange(extended x) {
    if (!std::isfinite(x)) return x;
    extended t = std::fabs(x - std::trunc(x));
    if (t > 0.5L) t = 1 - t;
    extended s = t;
    extended a = 0.5L, b = 0.25L;
    extended recorded[200];
    int n = 0;
    do {
        if (t > b) t = a - t;
        a = b;
        b /= 2;
        recorded[n++] = t;
    } while (t >= 1e-30L && n < 200);
    // Smallest first, so the small terms are not lost against the large.
    for (int i = n - 1; i >= 0; --i)
        s += recorded[i];
    return s;
}

} // namespace lumetra
