/*
 * Computes the numbers and formula texts of the introductory modules with exact integer
 * arithmetic. Products are formed in 128 bits and reduced by maakbreuk into 64-bit fractions;
 * anything that does not fit becomes the TE_GROOT message instead of a wrapped value. maaklijn and
 * maakparabool each compute a record once, and the text functions then read only that record. They
 * write pieces through voeg, voegfactortoe and voegtermtoe, which merge adjacent text and handle
 * signs and unit coefficients. Parabola zeros combine a floating-point approximation with exact
 * roots from vereenvoudigwortel, while growth percentages and unit-circle steps are standalone
 * helpers.
 */
#include "modules/intro/introrekenen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace lumetra::intro {

namespace {

constexpr std::int64_t I64MAX = std::numeric_limits<std::int64_t>::max();
// Grid coordinates stay within this, so that every product of two
// differences of them fits in 128 bits with room to spare.
constexpr std::int64_t MAX_COORD = 1'000'000'000'000'000LL;
constexpr long double PI_L = 3.141592653589793238462643383279502884L;

i128 absi(i128 v) {
    return v < 0 ? -v : v;
}

// Euclid's algorithm on absolute values, so the result is never negative, and ggd(0, b) is |b|.
// For ggd(12, -18) the pairs run (12, 18), (18, 12), (12, 6), (6, 0), giving 6.
i128 ggd(i128 a, i128 b) {
    a = absi(a), b = absi(b);
    while (b != 0) {
        const i128 r = a % b;
        a = b;
        b = r;
    }
    return a;
}

// a·b, false when it does not fit in 128 bits.
bool maal(i128 a, i128 b, i128& uit) {
    return !__builtin_mul_overflow(a, b, &uit);
}

// Digits are collected lowest first and the minus sign last, then the string is reversed: -42
// first becomes "24-" and then "-42". Unlike geheeltekst, no space follows the sign.
std::string cijfers(i128 v) {
    if (v == 0) return "0";
    std::string s;
    const bool neg = v < 0;
    v = absi(v);
    while (v > 0) {
        s.push_back(char('0' + int(v % 10)));
        v /= 10;
    }
    if (neg) s.push_back('-');
    std::reverse(s.begin(), s.end());
    return s;
}

// Appends text, joined to a text piece before it so trees stay small.
void voeg(Formule& f, const std::string& t) {
    if (t.empty()) return;
    if (!f.empty() && f.back().soort == Stuk::Tekst)
        f.back().a += t;
    else
        f.push_back({Stuk::Tekst, t, {}});
}

bool binnen(const Roosterpunt& p) {
    return std::llabs(p.x) <= MAX_COORD && std::llabs(p.y) <= MAX_COORD;
}

Formule tekst(const std::string& t) {
    Formule f;
    voeg(f, t);
    return f;
}

} // namespace

// The sign moves into the numerator before reducing, and zero always becomes 0/1 because ggd(0, n)
// is n. For maakbreuk(6, -4) this gives -6/4, ggd 2, and so -3/2. The 64-bit check comes after
// reducing, so a large quotient that reduces to small terms is still accepted.
std::optional<Breuk> maakbreuk(i128 t, i128 n) {
    if (n == 0) return std::nullopt;
    if (n < 0) t = -t, n = -n;
    const i128 g = ggd(t, n);
    if (g > 1) t /= g, n /= g;
    if (absi(t) > I64MAX || n > I64MAX) return std::nullopt;
    return Breuk{std::int64_t(t), std::int64_t(n)};
}

// Multiplying |t| by 100 and dividing gives the hundredths, cut toward zero, and a nonzero
// remainder means digits were lost. For 7/4, 700/4 is 175 with remainder 0, giving "1.75"; for
// 2/3, 200/3 is 66 with remainder 2, giving "0.66...". For 1/20, q is 5, so the leading 0 is kept
// and the result is "0.05".
std::string decimaal(const Breuk& b) {
    const bool neg = b.teller < 0;
    const i128 a = absi(i128(b.teller)) * 100;
    const i128 q = a / b.noemer, r = a % b.noemer;
    std::string s = cijfers(q / 100);
    const int deel = int(q % 100);
    if (deel != 0) {
        s += '.';
        s += char('0' + deel / 10);
        if (deel % 10 != 0) s += char('0' + deel % 10);
    }
    if (neg) s = "- " + s;
    if (r != 0) s += "...";
    return s;
}

std::string geheeltekst(std::int64_t g) {
    return g < 0 ? "- " + cijfers(-i128(g)) : cijfers(g);
}

std::string lineair(const Formule& f) {
    std::string s;
    for (const Stuk& k : f) {
        switch (k.soort) {
        case Stuk::Tekst: s += k.a; break;
        case Stuk::Deel: s += "(" + k.a + "/" + k.b + ")"; break;
        case Stuk::Macht: s += "^" + k.a; break;
        case Stuk::Wortel: s += "sqrt(" + k.a + ")"; break;
        }
    }
    return s;
}

// The sign text comes first, then the absolute value. A whole 1 writes no digits, so callers that
// need the number itself use voegtermtoe. For example, -3/4 following earlier terms gives "- " and
// then a fraction piece 3 over 4.
void voegfactortoe(Formule& f, const Breuk& b, bool volgend) {
    const bool neg = b.teller < 0;
    voeg(f, volgend ? (neg ? "- " : "+ ") : (neg ? "- " : ""));
    const i128 t = absi(i128(b.teller));
    if (b.geheel()) {
        if (t != 1) voeg(f, cijfers(t));
    } else {
        f.push_back({Stuk::Deel, cijfers(t), cijfers(b.noemer)});
    }
}

// Restores the digit that voegfactortoe leaves out for ±1: -1 with volgend gives "- 1".
void voegtermtoe(Formule& f, const Breuk& b, bool volgend) {
    voegfactortoe(f, b, volgend);
    if (b.geheel() && (b.teller == 1 || b.teller == -1)) voeg(f, "1");
}

// ---- the straight line -----------------------------------------------------

std::int64_t snap(long double w, long double min, long double max) {
    // rond clamps before converting, so huge values never reach llround; NaN fails both
    // comparisons and lands at -MAX_COORD. With min -5 and max 5, w = 4.7 rounds to 5, which is
    // above 4.5, so the result is round(4) = 4; w = -4.4 stays -4.
    const long double grens = static_cast<long double>(MAX_COORD);
    auto rond = [grens](long double v) {
        if (!(v > -grens)) return -MAX_COORD;
        if (!(v < grens)) return MAX_COORD;
        return std::int64_t(std::llround(v));
    };
    const std::int64_t r = rond(w);
    if (r < min + 0.5L) return rond(min + 1);
    if (r > max - 0.5L) return rond(max - 1);
    return r;
}

Lijn maaklijn(Roosterpunt p1, Roosterpunt p2) {
    Lijn l;
    l.p1 = p1, l.p2 = p2;
    l.verticaal = p1.x == p2.x;
    l.samen = l.verticaal && p1.y == p2.y;
    if (!binnen(p1) || !binnen(p2)) {
        l.fout = TE_GROOT;
        return l;
    }
    if (l.verticaal) return l;
    // With coordinates within 10^18, every numerator below stays within about 4·10^36, far under
    // the i128 limit. For points (1, 3) and (3, 7): helling is -4/-2 = 2 and start is (3·2 -
    // 1·4)/2 = 1, so y = 2x + 1.
    const i128 x1 = p1.x, y1 = p1.y, x2 = p2.x, y2 = p2.y;
    const auto a = maakbreuk(y1 - y2, x1 - x2);
    const auto b = maakbreuk(y1 * (x2 - x1) - x1 * (y2 - y1), x2 - x1);
    if (!a || !b) {
        l.fout = TE_GROOT;
        return l;
    }
    l.helling = *a, l.start = *b;
    // A horizontal line leaves nulpunt empty. Otherwise, for the points above, (3·(-2) + 4·1)/4 =
    // -1/2, which is where 2x + 1 is zero.
    if (y1 != y2) {
        l.nulpunt = maakbreuk(y1 * (x1 - x2) + (y2 - y1) * x1, y2 - y1);
        if (!l.nulpunt) l.fout = TE_GROOT;
    }
    return l;
}

Formule lijnvoorschrift(const Lijn& l, const std::string& x, const std::string& y, bool decimalen) {
    if (!l.fout.empty()) return tekst(l.fout);
    if (l.verticaal) return tekst(x + " = " + geheeltekst(l.p1.x) + " ");
    Formule f = tekst(y + " = ");
    if (decimalen) {
        const Breuk& a = l.helling;
        const Breuk& b = l.start;
        // A zero slope leaves only the constant, and a slope of 1 or -1 writes no number. A
        // negative intercept's decimaal text already begins with "- ", so only a space goes in
        // front of it.
        if (a.teller == 0) {
            voeg(f, decimaal(b));
            return f;
        }
        if (a == Breuk{1, 1})
            voeg(f, x);
        else if (a == Breuk{-1, 1})
            voeg(f, "- " + x);
        else
            voeg(f, decimaal(a) + " " + x);
        if (b.teller > 0) voeg(f, " + " + decimaal(b));
        if (b.teller < 0) voeg(f, " " + decimaal(b));
        return f;
    }
    // For a horizontal line the constant is y1 itself. Otherwise slope 2 and start 1 add "2", "x
    // ", "+ " and "1", which voeg merges into the single text "y = 2x + 1".
    if (l.p1.y == l.p2.y) {
        voeg(f, geheeltekst(l.p1.y));
        return f;
    }
    voegfactortoe(f, l.helling, false);
    voeg(f, x + " ");
    if (l.start.teller != 0) voegtermtoe(f, l.start, true);
    return f;
}

Formule lijngetal(const Lijn& l, const Breuk& b, bool decimalen) {
    if (!l.fout.empty()) return tekst(l.fout);
    if (l.verticaal) return tekst("....");
    if (b.geheel()) return tekst(geheeltekst(b.teller));
    if (decimalen) return tekst(decimaal(b));
    Formule f;
    voegtermtoe(f, b, false);
    return f;
}

Formule lijnnulpunt(const Lijn& l, const std::string& x, bool decimalen) {
    if (!l.fout.empty()) return tekst(l.fout);
    // The horizontal cases come first, so two equal points give "...." and a line lying on the
    // x-axis gives "Alle getallen".
    if (l.p1.y == l.p2.y) {
        if (l.samen) return tekst("....");
        return tekst(l.p1.y != 0 ? "Geen nulpunt" : "Alle getallen");
    }
    if (l.verticaal || !l.nulpunt) return tekst("....");
    Formule f = tekst(x + " = ");
    const Breuk& z = *l.nulpunt;
    if (z.geheel())
        voeg(f, geheeltekst(z.teller));
    else if (decimalen)
        voeg(f, decimaal(z));
    else
        voegtermtoe(f, z, false);
    return f;
}

// ---- the parabola ----------------------------------------------------------

Parabool maakparabool(Roosterpunt top, Roosterpunt punt) {
    Parabool p;
    p.top = top, p.punt = punt;
    if (!binnen(top) || !binnen(punt)) {
        p.fout = TE_GROOT;
        return p;
    }
    if (punt.x == top.x) return p;
    // a = (y - q)/dx², and b and c follow from a and the vertex. For vertex (1, 2) and point (3,
    // 10): dx = 2, a = 8/4 = 2, b = -2·1·2 = -4 and c = 2·1 + 2 = 4. A point straight above the
    // vertex has already returned with geldig false and no error.
    const i128 dx = i128(punt.x) - top.x;
    const auto a = maakbreuk(i128(punt.y) - top.y, dx * dx);
    if (!a) {
        p.fout = TE_GROOT;
        return p;
    }
    // b = -2·p·a and c = a·p² + q, over a's denominator.
    const i128 pp = top.x, q = top.y;
    i128 bt = 0, ct = 0, qn = 0;
    std::optional<Breuk> b, c;
    if (maal(-2 * pp, a->teller, bt)) b = maakbreuk(bt, a->noemer);
    if (maal(pp * pp, a->teller, ct) && maal(q, a->noemer, qn) &&
        !__builtin_add_overflow(ct, qn, &ct))
        c = maakbreuk(ct, a->noemer);
    if (!b || !c) {
        p.fout = TE_GROOT;
        return p;
    }
    p.a = *a, p.b = *b, p.c = *c;
    p.geldig = true;
    return p;
}

std::optional<Wortelvorm> vereenvoudigwortel(i128 N) {
    // Below 10^18 every prime factor above 10^6 occurs in N at most twice
    // (three of them would pass 10^18), so after the small primes are taken
    // out, what is left is 1, a prime, a product of two primes or a square.
    constexpr std::uint64_t GRENS = 1'000'000'000'000'000'000ULL;
    constexpr std::uint64_t PRIEMGRENS = 1'000'000;
    // For N = 72: dividing by 4 gives r = 18 and k = 2; one more 2 gives r = 9 and m = 2; dividing
    // by 3² gives r = 1 and k = 6. The result is 6²·2.
    if (N <= 0 || N > i128(GRENS)) return std::nullopt;
    std::uint64_t r = std::uint64_t(N), k = 1, m = 1;
    std::uint64_t d = 2;
    // d runs through 2, 3, 5, 7, 9 and so on. An odd composite d never divides r, because its
    // prime factors were already taken out completely: squares into k, and then at most one
    // leftover into m.
    for (; d <= PRIEMGRENS && d * d <= r; d += (d == 2 ? 1 : 2)) {
        while (r % (d * d) == 0) {
            r /= d * d;
            k *= d;
        }
        if (r % d == 0) {
            r /= d;
            m *= d;
        }
    }
    if (r > 1) {
        std::uint64_t s = std::uint64_t(std::sqrt(static_cast<long double>(r)));
        while (s * s > r)
            --s;
        while ((s + 1) * (s + 1) <= r)
            ++s;
        // A square is only possible when the loop stopped at the prime limit. If the loop stopped
        // because d² > r, the rest has no factor up to its root and is therefore prime.
        if (d > PRIEMGRENS && s * s == r)
            k *= s;
        else
            m *= r;
    }
    return Wortelvorm{k, m};
}

namespace {

Formule kop(const std::string& y, bool yis1) {
    return tekst(yis1 ? " " : y + " = ");
}

void staart(Formule& f, const std::string& y, bool yis1) {
    if (yis1) voeg(f, " = " + y);
}

} // namespace

Formule standaardvorm(const Parabool& p, const std::string& x, const std::string& y, bool yis1) {
    if (!p.fout.empty()) return tekst(p.fout);
    if (p.punt.x == p.top.x) {
        if (p.punt.y == p.top.y) return {};
        return tekst(x + " = " + geheeltekst(p.top.x));
    }
    if (p.a.teller == 0) return tekst(y + " = " + geheeltekst(p.top.y));
    Formule f = kop(y, yis1);
    voegfactortoe(f, p.a, false);
    voeg(f, x);
    f.push_back({Stuk::Macht, "2", {}});
    if (p.b.teller != 0) {
        voeg(f, " ");
        voegfactortoe(f, p.b, true);
        voeg(f, (p.b.geheel() && std::llabs(p.b.teller) == 1 ? "" : " ") + x + " ");
    }
    if (p.c.teller != 0) {
        if (p.b.teller == 0) voeg(f, " ");
        voegtermtoe(f, p.c, true);
    }
    staart(f, y, yis1);
    return f;
}

Formule topvorm(const Parabool& p, const std::string& x, const std::string& y, bool yis1) {
    // With a ≠ 0, b = -2·p·a is 0 exactly when the vertex lies at x = 0.
    if (!p.geldig || p.a.teller == 0 || p.b.teller == 0) return {};
    Formule f = kop(y, yis1);
    voegfactortoe(f, p.a, false);
    voeg(f, "( " + x + " ");
    voegtermtoe(f, Breuk{-p.top.x, 1}, true);
    voeg(f, ")");
    f.push_back({Stuk::Macht, "2", {}});
    if (p.top.y != 0) {
        voeg(f, " ");
        voegtermtoe(f, Breuk{p.top.y, 1}, true);
    }
    staart(f, y, yis1);
    return f;
}

std::string tweedecimalen(long double v) {
    if (v == 0) v = 0; // no "-0.00"
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2Lf", v);
    std::string s = buf;
    if (!s.empty() && s[0] == '-') s.insert(1, " ");
    return s;
}

Nulpunten nulpunten(const Parabool& p, const std::string& x) {
    Nulpunten z;
    if (!p.geldig || p.a.teller == 0) {
        z.tonen = false;
        if (!p.fout.empty()) z.fout = p.fout;
        return z;
    }
    const long double a = p.a.waarde(), b = p.b.waarde(), c = p.c.waarde();
    const long double D = b * b - 4 * a * c;
    if (D > 0) {
        long double z1 = (-b - std::sqrt(D)) / (2 * a), z2 = (-b + std::sqrt(D)) / (2 * a);
        if (z1 > z2) std::swap(z1, z2);
        z.benadering = x + " = " + tweedecimalen(z1) + "  en  " + x + " = " + tweedecimalen(z2);
    }
    // (x - p)² = -q/a = N/n² with N = n·d·(-q). n·d fits in 128 bits, but
    // the factor q can carry it past: then the exact zeros are refused.
    const i128 n = p.a.teller, d = p.a.noemer;
    i128 N = 0;
    if (!maal(n * d, -i128(p.top.y), N)) {
        z.fout = TE_GROOT;
        return z;
    }
    if (N < 0) {
        z.kop = "Geen nulpunten";
        return z;
    }
    if (N == 0) {
        z.kop = "Een nulpunt";
        z.regels.push_back(tekst(x + " = " + geheeltekst(p.top.x)));
        return z;
    }
    z.kop = "Twee nulpunten";
    const auto w = vereenvoudigwortel(N);
    if (!w) {
        z.fout = TE_GROOT;
        return z;
    }
    const i128 pp = p.top.x;
    if (w->m == 1) {
        // Here √N = k, so x = p ∓ k/n, written as (n·p ∓ k)/n; a negative n swaps the two, hence
        // the sort. For vertex (1, -2) with a = 2: N = 2·1·2 = 4, k = 2, and the zeros are 0 and
        // 2.
        auto z1 = maakbreuk(n * pp - w->k, n), z2 = maakbreuk(n * pp + w->k, n);
        if (!z1 || !z2) {
            z.fout = TE_GROOT;
            return z;
        }
        if (z1->waarde() > z2->waarde()) std::swap(z1, z2);
        for (const Breuk& b : {*z1, *z2}) {
            Formule f = tekst(x + " = ");
            voegtermtoe(f, b, false);
            z.regels.push_back(f);
        }
        return z;
    }
    // Otherwise x = p ± (k/|n|)·√m. For vertex (0, -2) with a = 1: N = 2, k = 1 and m = 2, giving
    // "x = - " followed by √2, then "x = " followed by √2. The vertex x is written only when it is
    // nonzero.
    const auto r = maakbreuk(w->k, absi(n));
    if (!r) {
        z.fout = TE_GROOT;
        return z;
    }
    for (const std::int64_t teken : {-1, 1}) {
        Formule f = tekst(x + " = ");
        if (pp != 0) voeg(f, geheeltekst(p.top.x) + " ");
        voegfactortoe(f, Breuk{teken * r->teller, r->noemer}, pp != 0);
        f.push_back({Stuk::Wortel, cijfers(w->m), {}});
        z.regels.push_back(f);
    }
    return z;
}

// ---- growth ----------------------------------------------------------------

Groeipercentage groeipercentage(long double g, const std::string& factortekst) {
    // The decimals of a plain number as typed; a formula has none.
    int decimalen = 0;
    {
        // Spaces are ignored. The text counts as plain only when every character is a digit except
        // the first "." or ",", so "1.035" has 3 decimals while "1.0.3" or a formula has none.
        std::string t = factortekst;
        t.erase(std::remove(t.begin(), t.end(), ' '), t.end());
        const auto sep = t.find_first_of(".,");
        bool gewoon = !t.empty();
        for (std::size_t i = 0; i < t.size(); ++i)
            if (!std::isdigit(static_cast<unsigned char>(t[i])) && i != sep) gewoon = false;
        if (gewoon && sep != std::string::npos) decimalen = int(t.size() - sep - 1);
    }
    // Going from factor to percentage shifts the decimal point two places, so two decimals are
    // dropped. "1.035" gets 1 place and v = 3.5, shown as " 3.5 %".
    const int plaatsen = std::max(0, decimalen - 2);
    Groeipercentage r;
    long double v = 0;
    if (g > 1) {
        r.soort = Groeipercentage::Toename;
        r.kop = "Toename in %";
        v = (g - 1) * 100;
    } else if (g < 1) {
        r.soort = Groeipercentage::Afname;
        r.kop = "Afname in %";
        v = (1 - g) * 100;
    } else {
        r.kop = "Constant";
    }
    char buf[128];
    if (std::isfinite(v) && std::fabs(v) < 1e30L)
        std::snprintf(buf, sizeof buf, " %.*Lf", plaatsen, v);
    else
        std::snprintf(buf, sizeof buf, " %Lg", v);
    r.tekst = std::string(buf) + " %";
    return r;
}

// ---- the unit circle -------------------------------------------------------

int volgendestap(int k, Goniobereik b) {
    // In the symmetric range 35 is followed by -36; otherwise 71 is followed by 0.
    return k + 1 > b.laatste() ? b.eerste() : k + 1;
}

int inbereik(int k, Goniobereik b) {
    // Switching to the symmetric range maps 50 to -22, and switching back maps -10 to 62.
    if (b.symmetrisch && k > 36) return k - 72;
    if (!b.symmetrisch && k < 0) return k + 72;
    return k;
}

std::optional<int> stapopcirkel(double dx, double dy, double R, Goniobereik b) {
    const double d = std::hypot(dx, dy);
    if (!(d > 0.5 * R && d < 1.5 * R)) return std::nullopt;
    // acos gives an angle from 0 to π measured from the positive x side, and multiplying by 36/π
    // turns it into 5-degree steps. Below the centre the step is mirrored: straight down gives
    // acos(0) = π/2, step 18, mirrored to 54, or -18 in the symmetric range.
    int k = int(std::lround(std::acos(std::clamp(dx / d, -1.0, 1.0)) * 36 / 3.14159));
    if (dy < 0) k = 72 - k;
    if (b.symmetrisch && k > 36) k -= 72;
    return k;
}

int stapopgrafiek(double x, double begin, double eind, Goniobereik b) {
    if (!(eind > begin)) return b.eerste();
    // The position is clamped to the graph and scaled to 72 steps: begin 100, eind 460 and x = 280
    // give 36, or 0 in the symmetric range.
    const int k = int(std::lround(std::clamp((x - begin) / (eind - begin), 0.0, 1.0) * 72));
    return b.symmetrisch ? k - 36 : k;
}

bool heeftwaarde(Goniofunctie f, int k) {
    // Adding 36 before the second remainder makes negative k work: 18, 54, -18 and -54 all give
    // 18, the 90° and 270° positions.
    return f != Goniofunctie::Tangens || ((k % 36) + 36) % 36 != 18;
}

long double goniowaarde(Goniofunctie f, int k) {
    const long double hoek = k * PI_L / 36;
    long double v = 0;
    switch (f) {
    case Goniofunctie::Sinus: v = std::sin(hoek); break;
    case Goniofunctie::Cosinus: v = std::cos(hoek); break;
    case Goniofunctie::Tangens: v = heeftwaarde(f, k) ? std::tan(hoek) : 0; break;
    }
    // sin(π) is a rounding error away from 0: no "-0.0000".
    return std::fabs(v) < 1e-15L ? 0 : v;
}

std::string goniotekst(Goniofunctie f, int k) {
    if (!heeftwaarde(f, k)) return {};
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.4Lf", goniowaarde(f, k));
    std::string s = buf;
    if (s[0] == '-') s.insert(1, " ");
    return s;
}

} // namespace lumetra::intro
