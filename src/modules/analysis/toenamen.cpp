/*
 * Computes what the increase diagram and its table show. It counts and lists the Δ-steps across a
 * view, scales an increase to its shown height, picks a starting step from the tick values, sizes
 * the markers, chooses decimals, and builds the text rows of the table. The functions stand alone
 * and share only MAX_TOENAMESTAPPEN and the Evaluation results of f, which comes in as a
 * Toenamefunctie.
 */
#include "modules/analysis/toenamen.h"

#include <algorithm>
#include <cmath>

#include "engine/numbertext.h"

namespace lumetra {

// The result can be negative when xmax < xmin. For example, xmin = -5, xmax = 5 and Δ = 0.1 give
// 100. A Δ of 0 gives an infinite or NaN quotient, and that returns the cap.
long aantaltoenamestappen(extended xmin, extended xmax, extended delta) {
    const extended n = std::round((xmax - xmin) / delta);
    if (!std::isfinite(n)) return MAX_TOENAMESTAPPEN;
    // Clamped before the conversion, which would overflow on a tiny step.
    return long(std::clamp(n, extended(-MAX_TOENAMESTAPPEN), extended(MAX_TOENAMESTAPPEN)));
}

std::vector<Toenamestap> toenamestappen(const Toenamefunctie& f, extended begin, extended xmin,
                                        extended xmax, extended delta) {
    std::vector<Toenamestap> stappen;
    // The negated comparison also rejects a NaN Δ, because NaN > 0 is false.
    if (!(delta > 0) || !std::isfinite(delta) || !std::isfinite(begin)) return stappen;
    // The limit counts steps across the view, not from begin, so a view that is too fine yields an
    // empty list rather than a partial one.
    if (aantaltoenamestappen(xmin, xmax, delta) >= MAX_TOENAMESTAPPEN) return stappen;
    long gedaan = 0;
    // x is counted up from begin rather than summed, so that Δ = 0.1 does not
    // drift and lose or gain a step at the right end.
    for (extended x = begin; x < xmax + delta && gedaan < MAX_TOENAMESTAPPEN;
         ++gedaan, x = begin + gedaan * delta) {
        // Both ends are evaluated for every step, so f at a shared point is computed twice: once
        // as y2 and once as the next step's y1.
        const Evaluation a = f(x);
        const Evaluation b = f(x + delta);
        // An undefined end drops only that step. The loop goes on, so the list can have gaps.
        if (!a.defined || !b.defined) continue;
        stappen.push_back({x, a.value, b.value, b.value - a.value});
    }
    return stappen;
}

extended toenamehoogte(extended d, extended delta, Toenamesoort soort) {
    // For example, d = 0.3 with Δ = 0.1 shows 3 for the average and 0.3 for the absolute increase.
    return soort == Toenamesoort::Gemiddeld ? d / delta : d;
}

extended standaardtoenamestap(const std::vector<extended>& strepen) {
    const std::size_t n = strepen.size();
    if (n < 2) return NIETGEZET;
    const std::size_t midden = n / 2;
    // With n = 5, midden = 2 and buur = 3. With n = 2, midden = 1 and buur falls back to 0. fabs
    // makes the result independent of the order of the ticks.
    const std::size_t buur = midden + 1 < n ? midden + 1 : midden - 1;
    return std::fabs(strepen[buur] - strepen[midden]);
}

int markeerstraal(int H, extended xmin, extended xmax, extended delta) {
    // For example, xmin = 0, xmax = 10 and Δ = 0.25 give n = 40. That is not above 40, so the
    // divisor is 8, and H = 20 gives max(2, 2) = 2.
    const extended n = std::fabs((xmax - xmin) / delta);
    int deler = 4;
    if (n > 40)
        deler = 10;
    else if (n > 30)
        deler = 8;
    else if (n > 20)
        deler = 6;
    return std::max(2, H / deler);
}

int toenamedecimalen(extended delta, extended grootste, bool veel) {
    // k serves Δ and m serves the largest increase. A zero or negative grootste counts as no
    // increase. The answer is the larger of the two.
    const int k = decimalenvoor(delta);
    int m = grootste > 0 ? decimalenvoor(grootste) : 0;
    if (veel)
        m += 3;
    else
        m = std::max(m, 2);
    const int d = std::max(k, m);
    return veel ? std::max(d, 4) : d;
}

std::string toenamegetal(int decimalen, const Evaluation& v) {
    if (!v.defined || !std::isfinite(v.value)) return "****";
    std::string t = getaltekst(decimalen, v.value);
    // "-3.5" becomes "- 3.5". A lone "-", or one already followed by a blank, stays as it is.
    if (t.size() > 1 && t[0] == '-' && t[1] != ' ') t.insert(1, 1, ' ');
    return t;
}

std::vector<Toenamerij> toenametabel(const Toenamefunctie& f, extended x0, extended delta,
                                     int rijen, Toenamesoort soort, int decimalen) {
    std::vector<Toenamerij> tabel;
    if (!(delta > 0) || !std::isfinite(delta) || !std::isfinite(x0) || rijen < 2) return tabel;
    // A multiple of Δ that the division leaves a hair below its whole number
    // (0.7/0.1) is still that multiple, not the one before.
    const extended q = x0 / delta;
    const extended heel = std::round(q);
    // For x0 = 0.7 and Δ = 0.1, q is just under 7 and rounds to 7, so the first row stands at 0.7.
    // For x0 = 0.75, q = 7.5 is far from 8, so trunc gives 7 and the row is 0.7. trunc goes
    // towards zero, so a negative x0 such as -0.75 starts at -0.7.
    const extended eerste =
        (std::fabs(q - heel) < 1e-9L * std::max(extended(1), std::fabs(q)) ? heel : std::trunc(q)) *
        delta;
    // y holds f at the current row. Each pass evaluates only the next x and hands it on as the
    // following row's y, so f is called rijen times for rijen - 1 rows.
    Evaluation y = f(eerste);
    for (int r = 1; r < rijen; ++r) {
        const extended x = eerste + (r - 1) * delta;
        Toenamerij rij;
        rij.x = toenamegetal(decimalen, {x, true});
        rij.y = toenamegetal(decimalen, y);
        const Evaluation volgende = f(eerste + r * delta);
        // The last row, r = rijen - 1, gets no increase: d stays empty and teken stays 0.
        if (r + 1 < rijen) {
            Evaluation d;
            // When either value is undefined, d keeps its default value and teken stays 0.
            if (y.defined && volgende.defined) {
                d = {toenamehoogte(volgende.value - y.value, delta, soort), true};
                rij.teken = d.value > 0 ? 1 : d.value < 0 ? -1 : 0;
            }
            rij.d = toenamegetal(decimalen, d);
        }
        tabel.push_back(std::move(rij));
        y = volgende;
    }
    return tabel;
}

extended dichtstbijveelvoud(extended x, extended delta) {
    if (!(delta > 0)) return x;
    // For example, x = 0.73 with Δ = 0.1 gives round(7.3) · 0.1 = 0.7. A Δ that is not positive
    // leaves x unchanged.
    return std::round(x / delta) * delta;
}

} // namespace lumetra
