#include "graphwin/tabelfit.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/numbertext.h"

namespace lumetra {

namespace {

// A cell holds a number when it is finite and below the not-set mark.
bool gezet(extended v) {
    return std::isfinite(v) && std::fabs(v) < NIETGEZET;
}

extended ofniet(extended v) {
    return gezet(v) ? v : NIETGEZET;
}

struct Punt {
    extended x, y;
};

// The points with x and y set that also pass `ook`, in table order.
template <class F> std::vector<Punt> punten(std::span<const ttabelrec> rijen, F&& ook) {
    std::vector<Punt> p;
    for (const ttabelrec& r : rijen)
        if (gezet(r.xwaarde) && gezet(r.ywaarde) && ook(r.ywaarde))
            p.push_back({r.xwaarde, r.ywaarde});
    return p;
}

std::vector<Punt> allepunten(std::span<const ttabelrec> rijen) {
    return punten(rijen, [](extended) { return true; });
}

// Means and sums of squared deviations of a set of points. Taken about the
// means rather than from the raw power sums: the same quantities, but a
// column of equal values gives exactly 0 instead of a rounding remainder
// that would let a horizontal line or a single x through.
struct Spreiding {
    extended mx = 0, my = 0, sxx = 0, syy = 0, sxy = 0;
};

bool allegelijk(const std::vector<extended>& v) {
    return std::adjacent_find(v.begin(), v.end(), std::not_equal_to<>()) == v.end();
}

Spreiding spreiding(const std::vector<Punt>& p) {
    Spreiding s;
    if (p.empty()) return s;
    std::vector<extended> xs, ys;
    for (const Punt& q : p) {
        xs.push_back(q.x);
        ys.push_back(q.y);
        s.mx += q.x;
        s.my += q.y;
    }
    const auto n = static_cast<extended>(p.size());
    s.mx /= n;
    s.my /= n;
    const bool xvast = allegelijk(xs), yvast = allegelijk(ys);
    for (const Punt& q : p) {
        const extended dx = xvast ? 0 : q.x - s.mx;
        const extended dy = yvast ? 0 : q.y - s.my;
        s.sxx += dx * dx;
        s.syy += dy * dy;
        s.sxy += dx * dy;
    }
    return s;
}

std::string tekst(extended v) {
    return getaltekst(-1, v);
}

// The text of a row's cell: the typed text when there is one, else the number.
std::string celtekst(const std::string& getypt, extended v) {
    if (!getypt.empty()) return getypt;
    return gezet(v) ? tekst(v) : "*";
}

extended omgezet(Omzetting soort, extended y) {
    switch (soort) {
    case Omzetting::Omgekeerde: return y == 0 ? NIETGEZET : 1 / y;
    case Omzetting::OmgekeerdeKwadraat: return y == 0 ? NIETGEZET : 1 / (y * y);
    case Omzetting::Exponent: return std::exp(y);
    case Omzetting::Logaritme: return y <= 0 ? NIETGEZET : std::log(y);
    case Omzetting::Toename: break;
    }
    return NIETGEZET;
}

// ---- the four models ----

Fituitkomst geweigerd(Fitmodel model) {
    Fituitkomst f;
    f.model = model;
    f.melding = NIET_GENOEG_MELDING;
    return f;
}

void lijnfit(std::span<const ttabelrec> rijen, Fituitkomst& f) {
    const std::vector<Punt> p = allepunten(rijen);
    if (p.size() == 2) {
        // Two points: the line through them.
        if (p[0].x == p[1].x) return;
        const extended a = (p[1].y - p[0].y) / (p[1].x - p[0].x);
        f.c = {a, p[0].y - a * p[0].x, 0};
    } else if (p.size() >= 3) {
        const Spreiding s = spreiding(p);
        if (!(s.sxx > 0 && s.syy > 0)) return;
        const extended a = s.sxy / s.sxx;
        f.c = {a, s.my - a * s.mx, 0};
    } else {
        return;
    }
    f.melding.clear();
}

extended det3(const extended m[3][3]) {
    return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
           m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
           m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
}

void paraboolfit(std::span<const ttabelrec> rijen, Fituitkomst& f) {
    const std::vector<Punt> p = allepunten(rijen);
    // The determinant of the normal equations is a sum of squares of
    // Vandermonde determinants of three points; it is 0 exactly when fewer
    // than three x values differ, whatever rounding makes of it.
    std::vector<extended> xs;
    for (const Punt& q : p)
        xs.push_back(q.x);
    std::sort(xs.begin(), xs.end());
    if (std::unique(xs.begin(), xs.end()) - xs.begin() < 3) return;

    const Fitsommen s = fitsommen(rijen);
    const extended m[3][3] = {
        {s.sx4, s.sx3, s.sx2}, {s.sx3, s.sx2, s.sx}, {s.sx2, s.sx, extended(s.n)}};
    const extended rechts[3] = {s.sx2y, s.sxy, s.sy};
    const extended d = det3(m);
    if (d == 0 || !std::isfinite(d)) return;
    std::array<extended, 3> oplossing{};
    for (int k = 0; k < 3; ++k) {
        extended mk[3][3];
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                mk[i][j] = j == k ? rechts[i] : m[i][j];
        oplossing[static_cast<std::size_t>(k)] = det3(mk) / d;
    }
    // Put back into the equations: what is left over shows how far rounding
    // took the solution from them.
    extended rest = 0;
    for (int i = 0; i < 3; ++i)
        rest += std::fabs(m[i][0] * oplossing[0] + m[i][1] * oplossing[1] + m[i][2] * oplossing[2] -
                          rechts[i]);
    f.c = oplossing;
    f.melding.clear();
    if (!(rest <= 0.1L)) f.waarschuwing = NIET_NAUWKEURIG_MELDING;
}

void exponentfit(std::span<const ttabelrec> rijen, Fituitkomst& f) {
    std::vector<Punt> p = punten(rijen, [](extended y) { return y > 0; });
    if (p.size() < 2) return;
    for (Punt& q : p)
        q.y = std::log(q.y);
    const Spreiding s = spreiding(p);
    if (!(s.sxx > 0 && s.syy > 0)) return;
    const extended helling = s.sxy / s.sxx;
    const extended snijpunt = s.my - helling * s.mx;
    const extended A = std::exp(snijpunt), B = std::exp(helling);
    // A power of e that ran out of range cannot be written down.
    if (A == 0 || B == 0) return;
    f.c = {A, B, 0};
    f.melding.clear();
}

void hyperboolfit(std::span<const ttabelrec> rijen, Fituitkomst& f) {
    const Fitsommen s = fitsommen(rijen);
    if (s.m < 2 || s.minv == 0) return;
    f.c = {s.mx / s.minv, 0, 0};
    f.melding.clear();
}

int aantalparameters(Fitmodel model) {
    switch (model) {
    case Fitmodel::Lineair: return 2;
    case Fitmodel::Kwadratisch: return 3;
    case Fitmodel::Exponentieel: return 2;
    case Fitmodel::Hyperbool: return 1;
    }
    return 0;
}

// 1 − (residual sum of squares) / (total sum of squares) over the points
// where the curve has a value.
std::optional<extended> bepaalr2(const Fituitkomst& f, std::span<const ttabelrec> rijen) {
    std::vector<Punt> p;
    std::vector<extended> fx;
    for (const Punt& q : allepunten(rijen)) {
        const extended v = fitwaarde(f, q.x);
        if (!gezet(v)) continue;
        p.push_back(q);
        fx.push_back(v);
    }
    const Spreiding s = spreiding(p);
    if (!(s.syy > 0)) return std::nullopt;
    extended res = 0;
    for (std::size_t i = 0; i < p.size(); ++i)
        res += (p[i].y - fx[i]) * (p[i].y - fx[i]);
    const extended r2 = 1 - res / s.syy;
    if (!std::isfinite(r2)) return std::nullopt;
    return r2;
}

std::unique_ptr<teditnode> tekstvak(std::string t) {
    return maakknoop(TEKSTVAK, std::move(t));
}

// x written as x^(exponent) on paper.
std::unique_ptr<teditnode> macht(const char* naam, std::string exponent) {
    auto m = maakknoop(MACHT, naam);
    m->voegtoe(tekstvak(std::move(exponent)));
    return m;
}

// A term after the first: "+ 3" or "- 3", with the variable when given;
// empty when the number is written "0".
std::string term(extended v, const std::string& variabele) {
    const std::string t = tekst(v);
    if (t == "0") return {};
    std::string s = t[0] == '-' ? t : "+ " + t;
    if (!variabele.empty()) s += " " + variabele;
    return s;
}

std::string samen(const std::string& a, const std::string& b) {
    if (a.empty() || b.empty()) return a + b;
    return a + " " + b;
}

// Axes that have no names yet: the formula is written, and compiled, in x and y.
AsNamen metnamen(AsNamen n) {
    if (n.xnaam.empty()) n.xnaam = "x";
    if (n.ynaam.empty()) n.ynaam = "y";
    return n;
}

} // namespace

std::vector<ttabelrec> tabelwaarden(const tfunctie& tabel) {
    std::vector<ttabelrec> rijen;
    const teditnode* root = tabel.boom.get();
    if (!istabel(root)) return rijen;
    const teditnode* t = root->soort == TABELTYPE ? root : root->kind(0);
    for (int i = 0; i < t->count(); ++i) {
        const teditnode* kolom = t->kind(i);
        if (kolom->soort != TABELKOLOM) continue;
        rijen.push_back(
            {ofniet(kolom->xwaarde), ofniet(kolom->ywaarde), kolom->xtekst, kolom->ytekst});
    }
    return rijen;
}

Omzetuitkomst omzetten(Omzetting soort, std::span<const ttabelrec> rijen) {
    Omzetuitkomst u;
    for (std::size_t i = 0; i < rijen.size(); ++i) {
        const ttabelrec& r = rijen[i];
        extended y = NIETGEZET;
        if (soort == Omzetting::Toename) {
            if (i > 0) {
                const extended vorige = rijen[i - 1].ywaarde;
                if (!gezet(r.ywaarde) || !gezet(vorige)) continue;
                y = r.ywaarde - vorige;
            }
        } else if (gezet(r.ywaarde)) {
            y = omgezet(soort, r.ywaarde);
        }
        y = ofniet(y);
        u.rijen.push_back({r.xwaarde, y, celtekst(r.xtekst, r.xwaarde), celtekst({}, y)});
    }
    while (!u.rijen.empty() && (!gezet(u.rijen.back().xwaarde) || !gezet(u.rijen.back().ywaarde)))
        u.rijen.pop_back();
    auto eerste = std::find_if(u.rijen.begin(), u.rijen.end(),
                               [](const ttabelrec& r) { return gezet(r.ywaarde); });
    u.rijen.erase(u.rijen.begin(), eerste);
    if (u.rijen.empty()) u.melding = NIET_GESCHIKT_MELDING;
    return u;
}

std::unique_ptr<tfunctie> maaktabel(std::span<const ttabelrec> rijen) {
    auto f = std::make_unique<tfunctie>("");
    f->ZetTabel(rijen);
    f->leeg = false;
    f->geldig = true;
    f->nietverbinden = false;
    f->puntenaan = true;
    return f;
}

Fitsommen fitsommen(std::span<const ttabelrec> rijen) {
    Fitsommen s;
    for (const Punt& p : allepunten(rijen)) {
        const extended x = p.x, y = p.y, x2 = x * x;
        ++s.n;
        s.sx += x;
        s.sx2 += x2;
        s.sx3 += x2 * x;
        s.sx4 += x2 * x2;
        s.sy += y;
        s.sy2 += y * y;
        s.sxy += x * y;
        s.sx2y += x2 * y;
        if (y > 0) {
            const extended l = std::log(y);
            ++s.k;
            s.kx += x;
            s.kx2 += x2;
            s.klny += l;
            s.klny2 += l * l;
            s.kxlny += x * l;
        }
        if (y != 0) {
            ++s.m;
            s.mx += x;
            s.mx2 += x2;
            s.minv += 1 / y;
            s.minv2 += 1 / (y * y);
            s.mxinv += x / y;
        }
    }
    return s;
}

Fituitkomst fit(Fitmodel model, std::span<const ttabelrec> rijen) {
    Fituitkomst f = geweigerd(model);
    switch (model) {
    case Fitmodel::Lineair: lijnfit(rijen, f); break;
    case Fitmodel::Kwadratisch: paraboolfit(rijen, f); break;
    case Fitmodel::Exponentieel: exponentfit(rijen, f); break;
    case Fitmodel::Hyperbool: hyperboolfit(rijen, f); break;
    }
    if (!f.gelukt()) return f;
    // A parameter that overflowed, or that no table cell could hold, makes
    // no formula: the fit is refused rather than written with it.
    for (int i = 0; i < aantalparameters(model); ++i)
        if (!gezet(f.c[static_cast<std::size_t>(i)])) return geweigerd(model);
    f.r2 = bepaalr2(f, rijen);
    return f;
}

extended fitwaarde(const Fituitkomst& f, extended x) {
    const auto& c = f.c;
    extended y = NIETGEZET;
    switch (f.model) {
    case Fitmodel::Lineair: y = c[0] * x + c[1]; break;
    case Fitmodel::Kwadratisch: y = (c[0] * x + c[1]) * x + c[2]; break;
    case Fitmodel::Exponentieel: y = c[0] * std::pow(c[1], x); break;
    case Fitmodel::Hyperbool:
        if (x != 0) y = c[0] / x;
        break;
    }
    return ofniet(y);
}

std::string r2tekst(const Fituitkomst& f) {
    return std::string("R\xB2 = ") + (f.r2 ? tekst(*f.r2) : std::string("onbepaald"));
}

std::unique_ptr<teditnode> fitformule(const Fituitkomst& f, const AsNamen& assen) {
    const AsNamen namen = metnamen(assen);
    const std::string& x = namen.xnaam;
    const std::string& y = namen.ynaam;
    const auto& c = f.c;
    auto root = maakknoop(LIJST, "hoofdlijst");
    switch (f.model) {
    case Fitmodel::Lineair:
        root->voegtoe(tekstvak(samen(y + " = " + tekst(c[0]) + " " + x, term(c[1], {}))));
        break;
    case Fitmodel::Kwadratisch: {
        root->voegtoe(tekstvak(y + " = " + tekst(c[0]) + " " + x));
        root->voegtoe(macht("kwadraat", "2"));
        const std::string rest = samen(term(c[1], x), term(c[2], {}));
        if (!rest.empty()) root->voegtoe(tekstvak(rest));
        break;
    }
    case Fitmodel::Exponentieel:
        root->voegtoe(tekstvak(" " + y + " = " + tekst(c[0]) + " * " + tekst(c[1])));
        root->voegtoe(macht("macht", x));
        break;
    case Fitmodel::Hyperbool: {
        root->voegtoe(tekstvak(y + "= "));
        teditnode* breuk = root->voegtoe(maakknoop(BREUK, "breuk"));
        breuk->voegtoe(tekstvak(tekst(c[0])));
        breuk->voegtoe(tekstvak(x));
        break;
    }
    }
    return root;
}

std::unique_ptr<tfunctie> fitfunctie(const Fituitkomst& f, const AsNamen& assen) {
    auto g = std::make_unique<tfunctie>("");
    g->boom = fitformule(f, assen);
    g->leeg = false;
    g->geldig = g->CompileForAxes(metnamen(assen), false);
    return g;
}

} // namespace lumetra
