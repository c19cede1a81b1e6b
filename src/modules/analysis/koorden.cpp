/*
 * Computes chords and slopes of a function for the analysis windows. koorde gives the chord from
 * (x0, f(x0)) to x0 + k·h/AANTAL_KOORDEN. Hellingveger moves across the view in VEEGSTAPPEN steps
 * after start; each stap gives a point with its forward difference quotient over h, and adds a
 * table row for every tick it passes. koordenzoom picks the range of the enlarged picture around a
 * chord.
 */
#include "modules/analysis/koorden.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/numbertext.h"

namespace lumetra {

namespace {

// Above this size "%.4f" would print a row of digits wider than the number
// text of the same value.
constexpr extended VAST_GRENS = 1e9L;

// Undefined, unset, infinite and NaN values all count as no value.
bool bruikbaar(const Evaluation& e) {
    return e.defined && e.value != NIETGEZET && std::isfinite(e.value);
}

} // namespace

// The slope is dy over k·h/AANTAL_KOORDEN, so k = AANTAL_KOORDEN spans the whole h. For k = 0 it
// is 0/0, which is not finite, so dy and helling become NIETGEZET.
Koorde koorde(const Functiewaarde& f, extended x0, extended fx0, extended h, int k) {
    Koorde c;
    c.k = k;
    c.dx = extended(k) * h / AANTAL_KOORDEN;
    const Evaluation q = f(x0 + c.dx);
    if (!bruikbaar(q)) return c;
    c.dy = q.value - fx0;
    c.helling = c.dy * AANTAL_KOORDEN / (extended(k) * h);
    c.gedefinieerd = std::isfinite(c.helling);
    if (!c.gedefinieerd) c.dy = c.helling = NIETGEZET;
    return c;
}

bool koordenmogelijk(extended x0, extended h) {
    if (!std::isfinite(h) || std::fabs(h) < KLEINSTE_H) return false;
    // The smallest chord step must still move x0 in extended precision; far from 0, a tiny h
    // leaves x0 + h/AANTAL_KOORDEN equal to x0.
    return x0 + h / AANTAL_KOORDEN != x0;
}

bool veegmogelijk(extended xmin, extended xmax, extended h) {
    if (!std::isfinite(h) || std::fabs(h) < KLEINSTE_H) return false;
    return xmin + h != xmin && xmax + h != xmax;
}

std::optional<extended> homhoog(extended h) {
    // h = 0 starts at 0.01; otherwise h grows tenfold, and there is no larger step once |h|
    // reaches GROOTSTE_STAP_H.
    if (h == 0) return 0.01L;
    if (std::fabs(h) >= GROOTSTE_STAP_H) return std::nullopt;
    return h * 10;
}

std::optional<extended> homlaag(extended h) {
    if (h == 0) return 1.0L;
    if (std::fabs(h) <= KLEINSTE_STAP_H) return std::nullopt;
    return h / 10;
}

// Starts at the middle tick, or at a labelled neighbour when that one has none. With ticks at -2,
// -1, 0, 1, 2 and 0 unlabelled, m lands on 1, and h = 1 is the distance to the next tick.
std::optional<Koordenbegin> koordenbegin(const std::vector<Streepwaarde>& strepen) {
    if (strepen.size() < 2) return std::nullopt;
    std::size_t m = strepen.size() / 2;
    if (strepen[m].label.empty()) {
        if (m + 1 < strepen.size() && !strepen[m + 1].label.empty())
            ++m;
        else if (!strepen[m - 1].label.empty())
            --m;
    }
    const std::size_t buur = m + 1 < strepen.size() ? m + 1 : m - 1;
    const extended h = std::fabs(strepen[buur].waarde - strepen[m].waarde);
    if (!(h > 0) || !std::isfinite(h)) return std::nullopt;
    return Koordenbegin{strepen[m].waarde, h};
}

std::string koordgetal(extended v) {
    if (v == NIETGEZET || !std::isfinite(v)) return "****";
    return getaltekst(-1, v);
}

// Below 1e9 four decimals: -0.00003 gives "-0.0000", which loses its minus and reads "0.0000";
// -1.5 gives "- 1.5000".
std::string hellingtekst(extended m) {
    if (m == NIETGEZET || !std::isfinite(m)) return "****";
    if (std::fabs(m) >= VAST_GRENS) return getaltekst(-1, m);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.4Lf", m);
    std::string s = buf;
    // The decimal separator and the minus as every number text writes them.
    if (const std::size_t punt = s.find('.'); punt != std::string::npos) s[punt] = decimaalteken();
    if (s == "-0" + std::string(1, decimaalteken()) + "0000") s.erase(0, 1);
    if (!s.empty() && s[0] == '-') s.insert(1, 1, ' ');
    return s;
}

Hellingveger::Hellingveger(Functiewaarde f) : f_(std::move(f)) {}

void Hellingveger::start(extended xmin, extended xmax, extended h,
                         std::vector<Streepwaarde> strepen) {
    xmin_ = xmin;
    xmax_ = xmax;
    h_ = h;
    delta_ = (xmax - xmin) / VEEGSTAPPEN;
    // A view of zero, negative or non-finite width puts i_ past the last step from the start.
    i_ = std::isfinite(delta_) && delta_ > 0 ? 0 : VEEGSTAPPEN + 1;
    // Sorted ticks let rijentot take them in order with the single index volgende_.
    std::sort(strepen.begin(), strepen.end(),
              [](const Streepwaarde& a, const Streepwaarde& b) { return a.waarde < b.waarde; });
    // Ticks left of the view never come.
    strepen.erase(std::remove_if(strepen.begin(), strepen.end(),
                                 [xmin](const Streepwaarde& s) { return s.waarde < xmin; }),
                  strepen.end());
    strepen_ = std::move(strepen);
    volgende_ = 0;
    punten_.clear();
    rijen_.clear();
}

extended Hellingveger::positie() const {
    return xmin_ + extended(std::min(i_, VEEGSTAPPEN)) * delta_;
}

void Hellingveger::rijentot(extended x) {
    // A tick counts as reached within a millionth of a step, so rounding in
    // the positions does not push it to the next one.
    while (volgende_ < strepen_.size() && strepen_[volgende_].waarde <= x + delta_ * 1e-6L) {
        const Streepwaarde& s = strepen_[volgende_++];
        Veegrij r;
        // A tick drawn without its label (the origin, one at the edge) is
        // named by its value, so no row claims to lie at 0 that does not.
        r.label = s.label.empty() ? getaltekst(-1, s.waarde) : s.label;
        const Evaluation a = f_(s.waarde);
        r.fx = bruikbaar(a) ? koordgetal(a.value) : "****";
        r.m = "****";
        if (bruikbaar(a)) {
            const Evaluation b = f_(s.waarde + h_);
            if (bruikbaar(b)) r.m = hellingtekst((b.value - a.value) / h_);
        }
        rijen_.push_back(std::move(r));
    }
}

// One call may skip many positions where f is unusable, stopping at the last one. When f(x + h) is
// unusable or the slope is not finite, no point comes back, but rows up to x are still added and
// i_ still advances.
std::optional<Veegpunt> Hellingveger::stap() {
    if (klaar()) return std::nullopt;
    Evaluation a;
    extended x = positie();
    // Where f is undefined the sweep moves on at once.
    for (;;) {
        a = f_(x);
        if (bruikbaar(a) || i_ >= VEEGSTAPPEN) break;
        ++i_;
        x = positie();
    }
    std::optional<Veegpunt> punt;
    if (bruikbaar(a)) {
        const Evaluation b = f_(x + h_);
        if (bruikbaar(b)) {
            const extended m = (b.value - a.value) / h_;
            if (std::isfinite(m)) {
                punt = Veegpunt{x, a.value, m};
                punten_.push_back(*punt);
            }
        }
    }
    rijentot(x);
    ++i_;
    return punt;
}

Zoombereik koordenzoom(extended x0, extended fx0, extended h, std::optional<extended> fq,
                       extended hoofdxmin, extended hoofdxmax, extended hoofdymin,
                       extended hoofdymax, int hoofdW, int hoofdH, int W, int H) {
    Zoombereik z;
    // x runs from x0 − 0.1h to x0 + 1.1h (mirrored for negative h): x0 = 2, h = 1 gives 1.9 to
    // 3.1. A main view of x −10..10 and y −5..5 on 400×200 pixels gives r = 1, so a 300×150
    // picture is 0.6 high.
    z.xmin = h >= 0 ? x0 - 0.1L * h : x0 + 1.1L * h;
    z.xmax = h >= 0 ? x0 + 1.1L * h : x0 - 0.1L * h;
    extended breedte = z.xmax - z.xmin;
    // h = 0 gives no width, so a width of 1 centred on x0 is used.
    if (!(breedte > 0)) {
        breedte = 1;
        z.xmin = x0 - 0.5L;
        z.xmax = x0 + 0.5L;
    }
    // Units per unit of x on the main picture, taken per pixel.
    const extended r = (hoofdymax - hoofdymin) / (hoofdxmax - hoofdxmin) *
                       (extended(std::max(hoofdW, 1)) / std::max(hoofdH, 1));
    const extended verhouding = extended(std::max(H, 1)) / std::max(W, 1);
    extended hoogte = verhouding * r * breedte;
    if (!(hoogte > 0) || !std::isfinite(hoogte)) hoogte = breedte;
    const extended afstand = fq ? std::fabs(*fq - fx0) : 0;
    // A gap of 0.9 of the height or more stretches both sizes until the gap is 0.8 of the height,
    // by at most 3: a gap of 0.96 against a height of 0.6 gives factor 2 and height 1.2, with 0.12
    // to spare above and below.
    if (fq && afstand >= 0.9L * hoogte) {
        // Both points with a tenth of the height to spare at either side.
        const extended rek = std::min<extended>(3, afstand / (0.8L * hoogte));
        const extended midden = (z.xmin + z.xmax) / 2;
        breedte *= rek;
        hoogte *= rek;
        z.xmin = midden - breedte / 2;
        z.xmax = midden + breedte / 2;
        const extended onder = std::min(fx0, *fq), boven = std::max(fx0, *fq);
        if (fx0 <= *fq) {
            z.ymin = onder - 0.1L * hoogte;
            z.ymax = z.ymin + hoogte;
        } else {
            z.ymax = boven + 0.1L * hoogte;
            z.ymin = z.ymax - hoogte;
        }
        return z;
    }
    const extended midden = fq ? (fx0 + *fq) / 2 : fx0;
    z.ymin = midden - hoogte / 2;
    z.ymax = midden + hoogte / 2;
    return z;
}

} // namespace lumetra
