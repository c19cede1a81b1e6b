#include "modules/analysis/taylorveelterm.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/numbertext.h"

namespace lumetra {

namespace {

// Above this in size "%7f" writes more digits than the number text would.
constexpr extended VAST_GRENS = 1e7L;

} // namespace

extended taylorafgeleide(const taylorpolynoom& c, int k) {
    return c[k] * taylorfaculteit(k);
}

std::vector<std::vector<extended>> taylorsommen(const taylorpolynoom& c, extended a, extended xmin,
                                                extended xmax, int graad) {
    std::vector<std::vector<extended>> rijen;
    const int laatste = std::min(graad, std::min(c.lengte, TAYLOR_TERMEN) - 1);
    if (laatste < 0) return rijen;
    rijen.reserve(std::size_t(laatste) + 1);
    std::vector<extended> t(TAYLOR_PUNTEN), macht(TAYLOR_PUNTEN, 1), som(TAYLOR_PUNTEN, 0);
    for (int i = 0; i < TAYLOR_PUNTEN; ++i)
        t[std::size_t(i)] = xmin + extended(i) * (xmax - xmin) / (TAYLOR_PUNTEN - 1) - a;
    for (int k = 0; k <= laatste; ++k) {
        const extended d = taylorafgeleide(c, k);
        // The power carries t^k / k!, so the term is d_k times it.
        for (std::size_t i = 0; i < som.size(); ++i) {
            som[i] += macht[i] * d;
            macht[i] = macht[i] * t[i] / extended(k + 1);
        }
        rijen.push_back(som);
    }
    return rijen;
}

std::string afgeleidetekst(extended d) {
    // A coefficient that overflowed says nothing: its cell stays empty
    // rather than show the words for infinity.
    if (!std::isfinite(d)) return {};
    return getaltekst(-1, d);
}

std::string afgeleidetekstvast(extended d) {
    if (!std::isfinite(d) || std::fabs(d) >= VAST_GRENS) return afgeleidetekst(d);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%7.6Lf", d);
    return buf;
}

} // namespace lumetra
