/*
 * Derives the actuarial columns d, T, D and N of one sex from its counts of people alive and an
 * interest percentage, and uses them for a contract's present values and the values of the
 * survival graphs. afgeleidetafel must run first. contantewaarden reads l, d and D and gives zeros
 * unless the table is geldig. overlevingswaarde and verwachtelevensduur need only l, d and T,
 * which are filled even at an interest the table rejects.
 */
#include "modules/finance/levensverzekering.h"

#include <algorithm>
#include <cmath>

#include "modules/finance/geldrekenen.h"

namespace lumetra {

Afgeleidetafel afgeleidetafel(const std::array<std::int32_t, AANTAL_LEEFTIJDEN>& l, extended i) {
    Afgeleidetafel t;
    t.rente = i;
    for (int x = 0; x < AANTAL_LEEFTIJDEN; ++x)
        t.l[std::size_t(x)] = l[std::size_t(x)];
    // Everyone alive at the last age dies in that year. T(117) keeps its zero, so the loop makes
    // T(x) the sum of l(x) through l(116).
    t.d[MAXLEEFTIJD] = t.l[MAXLEEFTIJD];
    for (int x = MAXLEEFTIJD - 1; x >= 0; --x) {
        const auto k = std::size_t(x);
        t.T[k] = t.T[k + 1] + t.l[k];
        t.d[k] = t.l[k] - t.l[k + 1];
    }
    // The survival graphs need no interest; the present values do.
    if (!geldigpercentage(i)) return t;
    // v discounts by one year: at 4 percent, v = 1/1.04 ≈ 0.9615, and D(x) = l(x)·v^x.
    const extended v = 1 / (1 + i / 100);
    for (int x = 0; x < AANTAL_LEEFTIJDEN; ++x)
        t.D[std::size_t(x)] = t.l[std::size_t(x)] * std::pow(v, extended(x));
    // As with T, N(117) stays 0, and N(x) sums D(x) through D(116).
    for (int x = MAXLEEFTIJD - 1; x >= 0; --x)
        t.N[std::size_t(x)] = t.N[std::size_t(x) + 1] + t.D[std::size_t(x)];
    t.geldig = true;
    return t;
}

namespace {

// Sum over the ages of a range, cut to 0 .. 116; 0 for an empty range.
template <class Term> extended reeks(int van, int tot, Term term) {
    // Cutting van to 0 and tot to 116 keeps every index inside the table; a van above tot leaves
    // the loop empty and the sum 0.
    van = std::max(van, 0);
    tot = std::min(tot, LAATSTE_CONTRACTLEEFTIJD);
    extended som = 0;
    for (int k = van; k <= tot; ++k)
        som += term(std::size_t(k));
    return som;
}

} // namespace

Contantewaarden contantewaarden(const Afgeleidetafel& t, const Contract& c) {
    Contantewaarden w;
    // An invalid table, or a contract age outside 0..116, gives zero for every value.
    if (!t.geldig || c.c < 0 || c.c > LAATSTE_CONTRACTLEEFTIJD) return w;
    const extended r = 1 + t.rente / 100;
    const extended v = 1 / r;
    // The single purchase sum is paid at age c and carried forward to age T: 1000 at 4 percent
    // with c = 40 and T = 45 becomes 1000·1.04^5 ≈ 1216.65.
    w.koopsom = c.koopsom * std::pow(r, extended(c.T - c.c));
    const extended lc = t.l[std::size_t(c.c)];
    // Nobody of the contract's age is alive to pay or be paid.
    if (lc > 0) {
        // D is discounted to age 0. Multiplying by r^T brings it to age T, and dividing by l(c)
        // spreads it over those alive at the contract age.
        const extended rT = std::pow(r, extended(c.T));
        auto lijfrente = [&](extended bedrag, int a, int b) {
            return bedrag * rT * reeks(a, b, [&](std::size_t k) { return t.D[k]; }) / lc;
        };
        w.premie = lijfrente(c.premie, c.a1, c.b1);
        if (c.y >= 0 && c.y <= LAATSTE_CONTRACTLEEFTIJD)
            w.uitkering = c.uitkering * rT * t.D[std::size_t(c.y)] / lc;
        w.lijfrente = lijfrente(c.lijfrente, c.a2, c.b2);
        // The death benefit sums the deaths d(k), each discounted by v^k, over the range a3..b3.
        w.overlijden =
            c.overlijdensuitkering * rT *
            reeks(c.a3, c.b3, [&](std::size_t k) { return t.d[k] * std::pow(v, extended(k)); }) /
            lc;
    }
    // When l(c) is 0, only the purchase sum remains in the total.
    w.totaal = w.koopsom + w.premie - w.uitkering - w.lijfrente - w.overlijden;
    return w;
}

int marginaleleeftijd(int m) {
    return std::clamp(m, 0, LAATSTE_CONTRACTLEEFTIJD);
}

std::optional<extended> overlevingswaarde(const Afgeleidetafel& t, Overlevingsgrafiek soort, int x,
                                          int m) {
    // Ages outside 0..117 have no value.
    if (x < 0 || x > MAXLEEFTIJD) return std::nullopt;
    const auto k = std::size_t(x);
    const extended l0 = t.l[0];
    switch (soort) {
    case Overlevingsgrafiek::Overleving:
        // Alive at x as a percentage of births l(0); Sterfte below uses the deaths at x over the
        // same births.
        if (l0 > 0) return 100 * t.l[k] / l0;
        break;
    case Overlevingsgrafiek::Sterfte:
        if (l0 > 0) return 100 * t.d[k] / l0;
        break;
    case Overlevingsgrafiek::Sterftepercentage:
        // Deaths at x as a percentage of those alive at x.
        if (t.l[k] > 0) return 100 * t.d[k] / t.l[k];
        break;
    case Overlevingsgrafiek::Marginaal: {
        m = marginaleleeftijd(m);
        const extended lm = t.l[std::size_t(m)];
        // Alive at x as a percentage of those alive at m, from m onward: l(m) = 8,000,000 and l(x)
        // = 4,000,000 give 50.
        if (x >= m && lm > 0) return 100 * t.l[k] / lm;
        break;
    }
    }
    return std::nullopt;
}

std::optional<extended> verwachtelevensduur(const Afgeleidetafel& t, int m) {
    m = marginaleleeftijd(m);
    const extended lm = t.l[std::size_t(m)];
    // Written as !(lm > 0), so a value that is not a number also gives none.
    if (!(lm > 0)) return std::nullopt;
    return t.T[std::size_t(m)] / lm;
}

} // namespace lumetra
