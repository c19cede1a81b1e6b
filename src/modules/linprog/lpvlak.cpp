/*
 * Turns a solved two-variable program into the numbers of its picture. maakvlak sizes the view
 * from the optimum and each constraint's axis intercepts. It then clips the view's rectangle by
 * every constraint in turn with knip to get the feasible region. It asks inbox for the segment of
 * each constraint's line, and of the objective's level line, that lies inside the view.
 * Coefficients are spread into a two-slot array by column, so the code relies on tekenbaar having
 * allowed exactly two variables.
 */
#include "modules/linprog/lpvlak.h"

#include <algorithm>
#include <cmath>

namespace lumetra {

namespace {

struct Halfvlak {
    extended a, b, c; // a·x + b·y ≤ c
};

// The polygon cut by one half-plane (Sutherland–Hodgman).
std::vector<Lppunt> knip(const std::vector<Lppunt>& p, const Halfvlak& h) {
    std::vector<Lppunt> uit;
    const std::size_t n = p.size();
    // A point counts as inside with a tolerance of 1e-9, so vertices lying on the boundary are
    // kept rather than lost to rounding.
    auto binnen = [&](const Lppunt& q) { return h.a * q.x + h.b * q.y <= h.c + 1e-9L; };
    for (std::size_t i = 0; i < n; ++i) {
        const Lppunt& s = p[i];
        const Lppunt& e = p[(i + 1) % n];
        const bool sb = binnen(s), eb = binnen(e);
        if (sb) uit.push_back(s);
        if (sb != eb) {
            const extended fs = h.a * s.x + h.b * s.y - h.c;
            const extended fe = h.a * e.x + h.b * e.y - h.c;
            // t is where the edge crosses a·x + b·y = c, as the fraction of the way from s to e:
            // with fs = -2 and fe = 2, t = 0.5, the edge's midpoint.
            const extended t = fs / (fs - fe);
            uit.push_back({s.x + t * (e.x - s.x), s.y + t * (e.y - s.y)});
        }
    }
    return uit;
}

// The part of the line a·x + b·y = c inside the box, when it crosses it.
std::optional<std::pair<Lppunt, Lppunt>> inbox(extended a, extended b, extended c, extended X,
                                               extended Y) {
    std::vector<Lppunt> p;
    auto voeg = [&](extended x, extended y) {
        // The upper bounds get a relative tolerance, so a point on the far edge survives rounding
        // of X or Y.
        if (x >= -1e-9L && x <= X * (1 + 1e-9L) && y >= -1e-9L && y <= Y * (1 + 1e-9L))
            p.push_back({x, y});
    };
    // Candidates are the line's crossings with x = 0 and x = X, which need b ≠ 0, and with y = 0
    // and y = Y, which need a ≠ 0; a line with a = b = 0 gives none.
    if (b != 0) {
        voeg(0, c / b);
        voeg(X, (c - a * X) / b);
    }
    if (a != 0) {
        voeg(c / a, 0);
        voeg((c - b * Y) / a, Y);
    }
    // Fewer than two candidates means the line misses the view. Candidates can repeat where the
    // line passes through a corner, which is why the pair furthest apart is taken below.
    if (p.size() < 2) return std::nullopt;
    // The two points furthest apart.
    std::pair<Lppunt, Lppunt> beste{p[0], p[1]};
    extended d = -1;
    for (const Lppunt& u : p)
        for (const Lppunt& v : p) {
            const extended e = std::hypot(u.x - v.x, u.y - v.y);
            if (e > d) d = e, beste = {u, v};
        }
    return beste;
}

} // namespace

bool tekenbaar(const Lpprogramma& lp) {
    return lp.namen.size() == 2;
}

Lpvlak maakvlak(const Lpprogramma& lp, const Lpoplossing& o) {
    Lpvlak v;
    v.optimum = {o.x.at(0), o.x.at(1)};
    // The view holds the optimum and every constraint's axis intercepts,
    // with a margin, so the region's shape shows around the answer.
    extended X = v.optimum.x, Y = v.optimum.y;
    for (const Lpbeperking& b : lp.beperkingen) {
        extended a[2] = {0, 0};
        for (const Lpelement& e : b.elementen)
            a[e.kolom] = e.waarde;
        // Only a positive coefficient gives an intercept on the positive axis; x + 2y ≤ 10, for
        // example, gives x = 10 and y = 5.
        if (a[0] > 0) X = std::max(X, b.rechterlid / a[0]);
        if (a[1] > 0) Y = std::max(Y, b.rechterlid / a[1]);
    }
    // Intercepts far beyond the answer would squeeze it into a corner.
    const extended grens = 20 * std::max<extended>({v.optimum.x, v.optimum.y, 1});
    v.xmax = std::clamp<extended>(X * 1.2L, 1, grens);
    v.ymax = std::clamp<extended>(Y * 1.2L, 1, grens);
    std::vector<Lppunt> gebied{{0, 0}, {v.xmax, 0}, {v.xmax, v.ymax}, {0, v.ymax}};
    int nummer = 0;
    for (const Lpbeperking& b : lp.beperkingen) {
        ++nummer;
        extended a[2] = {0, 0};
        for (const Lpelement& e : b.elementen)
            a[e.kolom] = e.waarde;
        // ≤ and = cut by a·x + b·y ≤ c, and ≥ and = cut by the negated half-plane, so an equality
        // leaves only the part of the region on its line.
        if (b.soort != LP_GROTER) gebied = knip(gebied, {a[0], a[1], b.rechterlid});
        if (b.soort != LP_KLEINER) gebied = knip(gebied, {-a[0], -a[1], -b.rechterlid});
        // The number counts every constraint, whether or not its line crosses the view.
        if (const auto l = inbox(a[0], a[1], b.rechterlid, v.xmax, v.ymax))
            v.lijnen.push_back({nummer, l->first, l->second});
    }
    v.gebied = std::move(gebied);
    // c already carries the direction's sign, so the level line through the optimum is the same
    // for minimum and maximum; with both coefficients zero there is no line.
    const extended c0 = lp.c[0], c1 = lp.c[1];
    if (c0 != 0 || c1 != 0)
        if (const auto l = inbox(c0, c1, c0 * v.optimum.x + c1 * v.optimum.y, v.xmax, v.ymax))
            v.niveaulijn = Lplijn{0, l->first, l->second};
    return v;
}

} // namespace lumetra
