#include "modules/complex/complexwaarde.h"

#include <array>
#include <cmath>
#include <map>

#include "editor/functie.h"
#include "engine/bytecode.h"

namespace lumetra {

namespace {

using C = complexgetal;

constexpr extended TWEEPI = 2 * PI_EXT;
// Beyond this exponent e^x is undefined, below its negative it is 0.
constexpr extended EXP_GRENS = 20;

C plus(C a, C b) {
    return {a.re + b.re, a.im + b.im};
}
C min(C a, C b) {
    return {a.re - b.re, a.im - b.im};
}
C maal(C a, C b) {
    return {a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re};
}
C schaal(C a, extended f) {
    return {a.re * f, a.im * f};
}
extended normkwadraat(C a) {
    return a.re * a.re + a.im * a.im;
}

// a / b; none when |b|² is too small to divide by.
bool deel(C a, C b, C& uit) {
    const extended n = normkwadraat(b);
    if (!(n > COMPLEX_NUL)) return false;
    uit = {(a.re * b.re + a.im * b.im) / n, (a.im * b.re - a.re * b.im) / n};
    return true;
}

// e^z = e^re · (cos im, sin im).
bool macht_e(C z, C& uit) {
    if (!(z.re <= EXP_GRENS)) return false;
    const extended factor = z.re < -EXP_GRENS ? 0 : std::exp(z.re);
    uit = {factor * std::cos(z.im), factor * std::sin(z.im)};
    return true;
}

// e^(iz) = e^-im · (cos re, sin re).
bool macht_ie(C z, C& uit) {
    return macht_e({-z.im, z.re}, uit);
}

// a^n for a whole n >= 0 by repeated squaring: a·a·…·a up to rounding, in
// about log n products, so that a huge exponent cannot hold the program up.
// A part that overflows makes the result non-finite, which the caller's
// bound then refuses.
C geheelmacht(C a, extended n) {
    C r{1, 0};
    bool eerste = true;
    while (n >= 1) {
        const extended helft = std::floor(n / 2);
        if (n - 2 * helft != 0) {
            r = eerste ? a : maal(r, a);
            eerste = false;
        }
        n = helft;
        if (n >= 1) a = maal(a, a);
    }
    return r;
}

// 1/p; none when p is (almost) zero.
bool omgekeerd(C p, C& uit) {
    return deel({1, 0}, p, uit);
}

// The logarithm ln|z| + i·arg z.
bool logaritme(C z, extended snede, C& uit) {
    const extended r = std::hypot(z.re, z.im);
    if (!(r >= COMPLEX_NUL)) return false;
    extended hoek;
    if (!complexarg(z, snede, hoek)) return false;
    uit = {std::log(r), hoek};
    return true;
}

// a^x for a real x that is no whole number: |a|^x along the angle x·arg a.
bool reelemacht(C a, extended x, extended snede, C& uit) {
    const extended r = std::hypot(a.re, a.im);
    if (r == 0) {
        if (!(x > 0)) return false;
        uit = {0, 0};
        return true;
    }
    extended hoek;
    if (!complexarg(a, snede, hoek)) return false;
    const extended m = std::pow(r, x);
    uit = {m * std::cos(x * hoek), m * std::sin(x * hoek)};
    return true;
}

// The trigonometric and hyperbolic functions the evaluator builds from e^z
// and e^iz. Functions without a rule of their own are quotients of these.
bool sinus(C z, C& uit) {
    C a, b;
    if (!macht_ie(z, a) || !macht_ie({-z.re, -z.im}, b)) return false;
    // (a - b) / 2i
    const C d = min(a, b);
    uit = {d.im / 2, -d.re / 2};
    return true;
}
bool cosinus(C z, C& uit) {
    C a, b;
    if (!macht_ie(z, a) || !macht_ie({-z.re, -z.im}, b)) return false;
    uit = schaal(plus(a, b), 0.5L);
    return true;
}
bool sinushyp(C z, C& uit) {
    C a, b;
    if (!macht_e(z, a) || !macht_e({-z.re, -z.im}, b)) return false;
    uit = schaal(min(a, b), 0.5L);
    return true;
}
bool cosinushyp(C z, C& uit) {
    C a, b;
    if (!macht_e(z, a) || !macht_e({-z.re, -z.im}, b)) return false;
    uit = schaal(plus(a, b), 0.5L);
    return true;
}

using Functie = bool (*)(C, C&);
bool quotient(Functie teller, Functie noemer, C z, C& uit) {
    C t, n;
    return teller(z, t) && noemer(z, n) && deel(t, n, uit);
}
bool reciproque(Functie f, C z, C& uit) {
    C w;
    return f(z, w) && omgekeerd(w, uit);
}

class Machine {
  public:
    Machine(const Compiled& f, C z, extended snede) : f_(f), z_(z), snede_(snede) {}

    Complexuitkomst run() {
        Complexuitkomst u;
        const std::string& code = f_.code();
        std::size_t pc = 0;
        while (pc < code.size()) {
            Instructie ins;
            if (!leesinstructie(code, pc, code.size(), ins)) return u;
            if (ins.op == OP_EINDE) break;
            pc = ins.volgende;
            if (!stap(ins.op)) return u;
            if (sp_ >= 1) {
                const C t = top();
                if (!(std::fabs(t.re) + std::fabs(t.im) <= COMPLEX_GRENS)) return u;
            }
        }
        if (sp_ < 1) return u;
        u.w = stapel_[1];
        u.ok = true;
        return u;
    }

  private:
    bool duw(C w) {
        if (sp_ >= COMPLEX_STAPEL) return false;
        stapel_[static_cast<std::size_t>(++sp_)] = w;
        return true;
    }
    C& top(int diepte = 0) { return stapel_[static_cast<std::size_t>(sp_ - diepte)]; }
    // Replaces the top `verbruikt` entries by one.
    bool vervang(int verbruikt, C w) {
        sp_ -= verbruikt - 1;
        top() = w;
        return true;
    }

    bool stap(unsigned op) {
        if (isSlot(op)) {
            if (static_cast<int>(op) > f_.slotCount()) return false;
            return duw({f_.slots[op], 0});
        }
        switch (op) {
        case OP_X: return duw(z_);
        case OP_I: return duw({0, 1});
        case OP_E: return duw({E_EXT, 0});
        case OP_PI: return duw({PI_EXT, 0});
        // Nothing to do: unary plus, and the separator of arguments.
        case OP_UNAIRPLUS:
        case OP_KOMMA: return sp_ >= 1;
        case OP_PLUS:
        case OP_MIN:
        case OP_MAAL:
        case OP_DEEL:
        case OP_BREUK:
        case OP_MACHT: return sp_ >= 2 && tweeplaats(op, top(1), top());
        case OP_BREUKMACHT: return sp_ >= 3 && breukmacht(top(2), top(1), top());
        default: {
            if (sp_ < 1) return false;
            C w;
            if (!eenplaats(op, top(), w)) return false;
            return vervang(1, w);
        }
        }
    }

    bool tweeplaats(unsigned op, C a, C b) {
        C w;
        switch (op) {
        case OP_PLUS: w = plus(a, b); break;
        case OP_MIN: w = min(a, b); break;
        case OP_MAAL: w = maal(a, b); break;
        case OP_DEEL:
        case OP_BREUK:
            if (!deel(a, b, w)) return false;
            break;
        case OP_MACHT: {
            if (!(std::fabs(b.re) + std::fabs(b.im) >= COMPLEX_NUL)) return false;
            // The exponent is its real part to the nearest whole number,
            // halves to even; its imaginary part plays no further part.
            const extended n = std::nearbyint(b.re);
            if (!std::isfinite(n)) return false;
            const C p = geheelmacht(a, std::fabs(n));
            if (b.re < 0) {
                if (!(normkwadraat(p) > COMPLEX_NUL)) return false;
                if (!omgekeerd(p, w)) return false;
            } else {
                w = p;
            }
            break;
        }
        default: return false;
        }
        return vervang(2, w);
    }

    // Base a, denominator d, numerator q on top.
    bool breukmacht(C a, C d, C q) {
        const extended teller = std::nearbyint(q.re);
        const extended noemer = std::nearbyint(d.re);
        if (!std::isfinite(teller) || !std::isfinite(noemer) || noemer == 0) return false;
        C w{1, 0};
        if (teller == 0) {
            // a^0 is 1 everywhere, also at 0.
        } else if (noemer == 1) {
            const C p = geheelmacht(a, std::fabs(teller));
            if (teller > 0)
                w = p;
            else if (normkwadraat(p) == 0 || !omgekeerd(p, w))
                return false;
        } else if (!reelemacht(a, teller / noemer, snede_, w)) {
            return false;
        }
        return vervang(3, w);
    }

    bool eenplaats(unsigned op, C z, C& w) const {
        switch (op) {
        case OP_NEG: w = {-z.re, -z.im}; return true;
        case OP_SINH: return sinushyp(z, w);
        case OP_COSH: return cosinushyp(z, w);
        case OP_TANH: return quotient(sinushyp, cosinushyp, z, w);
        case OP_COTH: return quotient(cosinushyp, sinushyp, z, w);
        case OP_COSEC: return reciproque(sinus, z, w);
        case OP_SEC: return reciproque(cosinus, z, w);
        case OP_SIN: return sinus(z, w);
        case OP_COS: return cosinus(z, w);
        case OP_TAN: return quotient(sinus, cosinus, z, w);
        case OP_COT: return quotient(cosinus, sinus, z, w);
        case OP_EXP: return macht_e(z, w);
        case OP_LN:
        case OP_LOG: return logaritme(z, snede_, w);
        case OP_WORTEL: {
            extended hoek;
            if (!complexarg(z, snede_, hoek)) return false;
            const extended r = std::sqrt(std::hypot(z.re, z.im));
            w = {r * std::cos(hoek / 2), r * std::sin(hoek / 2)};
            return true;
        }
        case OP_KWADRAAT: w = {z.re * z.re - z.im * z.im, 2 * z.re * z.im}; return true;
        // Everything else (comparisons, min and max, the inverse functions,
        // factorials, calls) has no complex meaning here: undefined.
        default: return false;
        }
    }

    const Compiled& f_;
    C z_;
    extended snede_;
    std::array<C, COMPLEX_STAPEL + 1> stapel_{};
    int sp_ = 0; // stapel_[1 .. sp_] in use
};

std::map<const TNameTable*, int>& naamdiepte() {
    static std::map<const TNameTable*, int> diepte;
    return diepte;
}

} // namespace

bool complexarg(complexgetal z, extended snede, extended& hoek) {
    if (!std::isfinite(snede) || !std::isfinite(z.re) || !std::isfinite(z.im)) return false;
    extended a;
    if (std::fabs(z.re) < COMPLEX_NUL && 1000 * std::fabs(z.re) <= std::fabs(z.im))
        a = z.im > 0 ? PI_EXT / 2 : -PI_EXT / 2;
    else
        a = std::atan(z.im / z.re) + (z.re < 0 ? PI_EXT : 0);
    // Into [snede, snede + 2π) by a remainder: no loop, whatever the cut.
    extended t = std::fmod(a - snede, TWEEPI);
    if (t < 0) t += TWEEPI;
    if (!(t < TWEEPI)) t = 0;
    hoek = snede + t;
    if (!std::isfinite(hoek)) return false;
    return true;
}

Complexuitkomst complexwaarde(const Compiled& f, complexgetal z, extended snede) {
    if (f.code().empty() || !std::isfinite(z.re) || !std::isfinite(z.im)) return {};
    return Machine(f, z, snede).run();
}

Complexnaam::Complexnaam(TNameTable& tabel) : tabel_(tabel) {
    if (naamdiepte()[&tabel_]++ > 0) return;
    tabel_.Toevoegendomein("i", CODE_COMPLEX_I);
}

Complexnaam::~Complexnaam() {
    auto& diepte = naamdiepte();
    if (--diepte[&tabel_] == 0) {
        diepte.erase(&tabel_);
        tabel_.verwijderdomein(CODE_COMPLEX_I);
    }
}

bool compileercomplex(tfunctie& f) {
    const Complexnaam naam;
    CheckOptions c;
    c.xName = "z";
    c.yName.clear();
    c.allowEquation = true;
    c.allowParameters = false;
    AsNamen assen;
    assen.xnaam = "z";
    assen.ynaam.clear();
    if (!f.Check(c) || !f.CompileForAxes(assen, false) || !f.parameters.empty() ||
        !f.Complexgeschikt()) {
        f.geldig = false;
        return false;
    }
    f.geldig = true;
    return true;
}

} // namespace lumetra
