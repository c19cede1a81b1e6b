#include "modules/twovar/niveaulijnen.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace lumetra {

Xypunt Niveauraster::wereld(extended gi, extended gj) const {
    return {xmin + gi * (xmax - xmin) / (n - 1), ymin + gj * (ymax - ymin) / (n - 1)};
}

Niveauraster bemonster(const Xyfunctie& f, extended xmin, extended xmax, extended ymin,
                       extended ymax, std::int32_t n) {
    Niveauraster r;
    r.n = std::clamp<std::int32_t>(n, 2, 50);
    r.xmin = xmin, r.xmax = xmax, r.ymin = ymin, r.ymax = ymax;
    r.waarden.assign(static_cast<std::size_t>(r.n * r.n), NIETGEZET);
    for (int j = 0; j < r.n; ++j)
        for (int i = 0; i < r.n; ++i) {
            const Xypunt p = r.wereld(i, j);
            const auto z = f(p.x, p.y);
            if (!z) continue;
            r.waarden[static_cast<std::size_t>(j * r.n + i)] = *z;
            r.minimum = std::min(r.minimum, *z);
            r.maximum = std::max(r.maximum, *z);
        }
    return r;
}

std::vector<Niveau> niveaus(const Niveauraster& r, std::int32_t aantal,
                            std::optional<extended> eerste, std::optional<extended> stap) {
    std::vector<Niveau> uit;
    if (aantal <= 0) return uit;
    const extended l0 = eerste ? *eerste : r.minimum;
    const extended s = stap ? *stap : (r.maximum - l0) / aantal;
    for (std::int32_t k = 0; k < aantal; ++k) {
        const extended L = l0 + k * s;
        if (!(std::fabs(L) < 1e100L)) continue;
        Niveau n;
        n.waarde = L;
        n.kleur = 3 * k < aantal       ? Niveaukleur::Blauw
                  : 3 * k < 2 * aantal ? Niveaukleur::Groen
                                       : Niveaukleur::Limoen;
        uit.push_back(n);
    }
    return uit;
}

namespace {

constexpr int STUKKEN = 8;

// One cell: its corner values in cell coordinates (s along x, t along y,
// both 0..1) and the level.
struct Cel {
    extended v1, v2, v3, v4; // (0,0), (0,1), (1,0), (1,1)
    extended L;

    // The interpolant is linear in t for fixed s, and in s for fixed t.
    std::optional<extended> topt(extended s) const {
        const extended a = v1 * (1 - s) + v3 * s;
        const extended b = v2 * (1 - s) + v4 * s - a;
        if (b == 0) return std::nullopt;
        return (L - a) / b;
    }
    std::optional<extended> sopt(extended t) const {
        const extended c = v1 * (1 - t) + v2 * t;
        const extended e = v3 * (1 - t) + v4 * t - c;
        if (e == 0) return std::nullopt;
        return (L - c) / e;
    }
};

struct Tracer {
    const Cel& cel;
    extended i0, j0;
    std::vector<Rasterlijn>& uit;

    void stuk(Xypunt a, Xypunt b) { uit.push_back({{i0 + a.x, j0 + a.y}, {i0 + b.x, j0 + b.y}}); }

    // The curve of the level from p to q, both on the cell's boundary, in
    // equal steps along the direction in which they lie further apart.
    void kromme(Xypunt p, Xypunt q) {
        const bool langss = std::fabs(q.x - p.x) >= std::fabs(q.y - p.y);
        Xypunt vorige = p;
        for (int m = 1; m <= STUKKEN; ++m) {
            const extended f = static_cast<extended>(m) / STUKKEN;
            Xypunt volgende = q;
            if (m < STUKKEN) {
                // Where the interpolant gives no answer inside the cell the
                // straight line between the ends stands in.
                if (langss) {
                    volgende.x = p.x + f * (q.x - p.x);
                    const auto t = cel.topt(volgende.x);
                    volgende.y = t && *t >= 0 && *t <= 1 ? *t : p.y + f * (q.y - p.y);
                } else {
                    volgende.y = p.y + f * (q.y - p.y);
                    const auto s = cel.sopt(volgende.y);
                    volgende.x = s && *s >= 0 && *s <= 1 ? *s : p.x + f * (q.x - p.x);
                }
            }
            stuk(vorige, volgende);
            vorige = volgende;
        }
    }
};

bool kruist(extended a, extended b, extended L) {
    return (a < L && L < b) || (b < L && L < a);
}

void traceercel(const Cel& c, int i, int j, std::vector<Rasterlijn>& uit) {
    Tracer t{c, static_cast<extended>(i), static_cast<extended>(j), uit};
    // Corners in order around the cell, and the edges between them: edge m
    // runs from hoek[m] to hoek[m + 1].
    const std::array<Xypunt, 4> hoek{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
    const std::array<extended, 4> w{c.v1, c.v3, c.v4, c.v2};
    const extended L = c.L;

    std::array<bool, 4> oprand{}; // the corner belongs to an edge lying on L
    for (int m = 0; m < 4; ++m) {
        const int n = (m + 1) % 4;
        if (w[m] == L && w[n] == L) {
            t.stuk(hoek[m], hoek[n]);
            oprand[m] = oprand[n] = true;
        }
    }
    std::array<std::optional<Xypunt>, 4> kruising; // per edge
    int kruisingen = 0;
    for (int m = 0; m < 4; ++m) {
        const int n = (m + 1) % 4;
        if (!kruist(w[m], w[n], L)) continue;
        const extended f = (L - w[m]) / (w[n] - w[m]);
        kruising[m] = Xypunt{hoek[m].x + f * (hoek[n].x - hoek[m].x),
                             hoek[m].y + f * (hoek[n].y - hoek[m].y)};
        ++kruisingen;
    }

    if (kruisingen == 4) {
        // A saddle. Edges 0 (t = 0) and 2 (t = 1) give s, edges 3 (s = 0)
        // and 1 (s = 1) give t.
        const extended s = (kruising[0]->x + kruising[2]->x) / 2;
        const extended tt = (kruising[3]->y + kruising[1]->y) / 2;
        const extended h = c.v1 - (c.v1 + c.v4 - c.v2 - c.v3) * s * tt;
        if (std::fabs(h - L) < 1e-9L * (std::fabs(L) + 1)) {
            t.stuk({0, tt}, {1, tt});
            t.stuk({s, 0}, {s, 1});
        } else if ((c.v1 > L) == (h > L)) {
            // The middle belongs with (0,0) and (1,1): the curves cut off
            // the corners (1,0) and (0,1).
            t.kromme(*kruising[0], *kruising[1]);
            t.kromme(*kruising[2], *kruising[3]);
        } else {
            t.kromme(*kruising[3], *kruising[0]);
            t.kromme(*kruising[1], *kruising[2]);
        }
        return;
    }

    std::vector<Xypunt> kruispunten;
    for (const auto& k : kruising)
        if (k) kruispunten.push_back(*k);
    if (kruispunten.size() == 2) {
        // A corner on L beside two crossings only touches the level.
        t.kromme(kruispunten[0], kruispunten[1]);
        return;
    }
    std::vector<int> hoeken; // corners on L that are not on an edge on L
    for (int m = 0; m < 4; ++m)
        if (w[m] == L && !oprand[m]) hoeken.push_back(m);
    if (kruispunten.size() == 1 && hoeken.size() == 1) {
        t.kromme(hoek[hoeken[0]], kruispunten[0]);
    } else if (kruispunten.empty() && hoeken.size() == 2) {
        // Opposite corners on L: the curve joins them when the other two
        // lie on either side, else the level only touches them.
        const int a = (hoeken[0] + 1) % 4, b = (hoeken[0] + 3) % 4;
        if ((w[a] - L) * (w[b] - L) < 0) t.kromme(hoek[hoeken[0]], hoek[hoeken[1]]);
    }
}

} // namespace

std::vector<Rasterlijn> traceer(const Niveauraster& r, extended L) {
    std::vector<Rasterlijn> uit;
    for (int j = 0; j + 1 < r.n; ++j)
        for (int i = 0; i + 1 < r.n; ++i) {
            const Cel c{r.waarde(i, j), r.waarde(i, j + 1), r.waarde(i + 1, j),
                        r.waarde(i + 1, j + 1), L};
            const std::array<extended, 4> v{c.v1, c.v2, c.v3, c.v4};
            if (std::any_of(v.begin(), v.end(), [](extended z) { return z == NIETGEZET; }))
                continue;
            if (std::all_of(v.begin(), v.end(), [L](extended z) { return z > L; }) ||
                std::all_of(v.begin(), v.end(), [L](extended z) { return z < L; }))
                continue;
            if (std::fabs(c.v1) + std::fabs(c.v2) + std::fabs(c.v3) + std::fabs(c.v4) > 1e9L)
                continue;
            traceercel(c, i, j, uit);
        }
    return uit;
}

} // namespace lumetra
