// Tick layouts: where the ticks of an axis stand and what their labels say.
//
// Every loop here is driven by numbers a user typed or a file held, so each
// one has a bound: a range that extended precision cannot divide into steps
// gets no ticks, and no axis gets more than MAX_STREPEN ticks.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/numbertext.h"
#include "plot/assen.h"

namespace lumetra {

namespace {

// Rounding as the layout rules mean it: to the nearest whole number, halves
// to the even neighbour (the default rounding mode).
extended rnd(extended v) {
    return std::nearbyint(v);
}

// Enough for the scaling loops to cross the whole exponent range of extended.
constexpr int MAX_SCHAALSTAPPEN = 10000;
// The adjustment loops move a tick a few steps; more means a step too small
// to move the value.
constexpr int MAX_VERSCHUIVINGEN = 4 * MAX_STREPEN;

// Every pass through a loop below, for indelingsrondes.
thread_local std::uint64_t rondes = 0;

// A range is only divided into steps when its width is well above the
// precision of its ends; otherwise neighbouring ticks would be one value.
bool deelbaar(extended lo, extended hi) {
    if (!std::isfinite(lo) || !std::isfinite(hi) || !std::isfinite(hi - lo) || !(hi > lo))
        return false;
    extended grootte = std::max(std::fabs(lo), std::fabs(hi));
    return hi - lo > grootte * 1e-15L;
}

std::string kort(std::string s) {
    if (s.size() > MAX_LABELLENGTE) s.resize(MAX_LABELLENGTE);
    return s;
}

tstreep maakstreep(extended waarde, std::string label) {
    tstreep s;
    s.waarde = waarde;
    s.label = std::move(label);
    return s;
}

} // namespace

int stapkeuze(int T, int v) {
    struct Grens {
        int tot;
        int stap;
    };
    // Each row: the upper end of a band of v and the step for that band.
    static constexpr Grens type1[] = {{22, 10}, {35, 20}, {50, 30}, {70, 40}, {90, 50}, {120, 70}};
    static constexpr Grens type2[] = {{21, 5}, {30, 10}, {59, 20}, {70, 25}, {95, 30}, {120, 40}};
    static constexpr Grens type34[] = {{24, 5}, {49, 10}, {79, 20}, {99, 25}, {120, 30}};
    static constexpr Grens type5[] = {{14, 2}, {29, 5}, {59, 10}, {99, 20}, {120, 30}};
    static constexpr Grens type6[] = {{16, 2}, {34, 5}, {69, 10}, {120, 20}};
    static constexpr Grens type7[] = {{18, 2}, {40, 5}, {79, 10}, {120, 20}};
    static constexpr Grens overig[] = {{23, 2}, {59, 5}, {109, 10}, {120, 20}};

    auto kies = [v](const auto& tabel) {
        for (const Grens& g : tabel)
            if (v <= g.tot) return g.stap;
        return std::end(tabel)[-1].stap;
    };
    switch (T) {
    case 1: return kies(type1);
    case 2: return kies(type2);
    case 3:
    case 4: return kies(type34);
    case 5: return kies(type5);
    case 6: return kies(type6);
    case 7: return kies(type7);
    default: return kies(overig);
    }
}

Lineairestap normeerbereik(int T, extended lo, extended hi) {
    Lineairestap uit;
    if (!deelbaar(lo, hi)) return uit;
    extended r = hi - lo;
    extended e = 1;
    // Scale r into 12 < r <= 120 and remember the power of ten.
    int n = 0;
    if (r > 120) {
        while (r > 120 && n++ < MAX_SCHAALSTAPPEN)
            r /= 10, e *= 10;
    } else {
        while (r <= 12 && n++ < MAX_SCHAALSTAPPEN)
            r *= 10, e /= 10;
    }
    rondes += static_cast<std::uint64_t>(n);
    if (!(r > 12 && r <= 120) || !(e > 0) || !std::isfinite(e)) return uit;

    extended eerste = rnd(std::fabs(lo) / (10 * e)) * 10 * e;
    if (lo < 0) eerste = -eerste;
    extended stap = stapkeuze(T, static_cast<int>(std::trunc(r))) * e;
    if (!(stap > 0) || eerste - stap == eerste) return uit;

    // Jump close by arithmetic, so that a start far from lo costs no loop;
    // then settle by whole steps as the rule says.
    const extended boven = lo + 0.1L * (hi - lo);
    const extended onder = lo + 0.001L * (hi - lo);
    if (eerste > boven) eerste -= std::floor((eerste - boven) / stap) * stap;
    int i = 0;
    while (eerste > boven && i++ < MAX_VERSCHUIVINGEN)
        eerste -= stap;
    while (eerste <= onder && i++ < MAX_VERSCHUIVINGEN)
        eerste += stap;
    rondes += static_cast<std::uint64_t>(i);
    if (i >= MAX_VERSCHUIVINGEN) return uit;
    uit.eerste = eerste;
    uit.stap = stap;
    uit.ok = true;
    return uit;
}

std::string streeplabel(extended v, bool left_to_right) {
    if (v == 0) return {};
    std::string t = kort(algemeengetal(v));
    if (t == "0") return {};
    if (t[0] == '-') {
        std::string cijfers = t.substr(1);
        t = left_to_right ? "- " + cijfers : cijfers + " -";
    }
    return kort(std::move(t));
}

Lineairestap lineaireindeling(int T, int L, int R, bool log, extended min, extended max,
                              bool left_to_right, std::vector<tstreep>& strepen) {
    strepen.clear();
    if (!std::isfinite(min) || !std::isfinite(max)) return {};
    if (max < min) std::swap(min, max);
    // An empty range is laid out as the range of width 2 around it.
    if (max == min) min -= 1, max += 1;
    const extended bereik = max - min;
    if (!deelbaar(min, max)) return {};

    // Each round lowers the type and the integer limit; with type 1 the
    // layout has fewer than four ticks and is accepted, so a few rounds do.
    for (int ronde = 0; ronde < 64; ++ronde, --T, --L) {
        ++rondes;
        Lineairestap st;
        bool schaars = false;
        if (bereik >= 4 && bereik < L + 1 && std::fabs(max) < 99) {
            st.stap = 1;
            st.eerste = min >= 0 ? std::trunc(min) + 1 : std::trunc(min);
            st.ok = true;
        } else if (min <= 0 && max >= 0) {
            extended f = max / bereik;
            int type;
            if (f > 0.5L) {
                type = static_cast<int>(rnd(T * f));
                st = normeerbereik(type, 0, max);
            } else {
                type = static_cast<int>(rnd(T * (1 - f)));
                st = normeerbereik(type, min, 0);
            }
            schaars = type <= 1;
            if (st.ok) {
                // Zero is always a tick.
                const extended grens = min + bereik * 0.001L;
                st.eerste = 0;
                if (-st.stap >= grens) st.eerste = -std::floor(-grens / st.stap) * st.stap;
                int i = 0;
                while (st.eerste - st.stap >= grens && i++ < MAX_VERSCHUIVINGEN)
                    st.eerste -= st.stap;
                rondes += static_cast<std::uint64_t>(i);
            }
        } else {
            st = normeerbereik(T, min, max);
        }
        if (!st.ok) return {};

        strepen.clear();
        std::size_t langste = 0;
        const extended eind = max - bereik * 0.001L;
        for (int i = 0; i < MAX_STREPEN; ++i) {
            ++rondes;
            extended w = st.eerste + i * st.stap;
            if (!(w < eind)) break;
            bool leeg = log ? w == 0 : std::fabs(w) < st.stap * 0.01L;
            std::string label = leeg ? std::string() : streeplabel(w, left_to_right);
            langste = std::max(langste, label.size());
            strepen.push_back(maakstreep(w, std::move(label)));
        }
        const auto aantal = static_cast<long long>(strepen.size());
        if (static_cast<long long>(R) >= aantal * static_cast<long long>(langste + 2) ||
            aantal < 4 || schaars)
            return st;
    }
    // Unreachable in practice; the last round's ticks stand.
    return {};
}

void logindeling(extended max, extended min, std::vector<tstreep>& strepen) {
    strepen.clear();
    if (!std::isfinite(min) || !std::isfinite(max) || !(min > 0) || !(max > min)) return;
    // The powers of ten beyond the table have no ticks; this also keeps the
    // loop to at most 81 decades.
    auto decade = [](extended v) {
        extended k = std::trunc(std::log10(v));
        return static_cast<int>(std::clamp<extended>(k, MACHTENTIEN_MIN, MACHTENTIEN_MAX));
    };
    const int van = std::max(decade(min) - 1, MACHTENTIEN_MIN);
    const int tot = std::min(decade(max) + 1, MACHTENTIEN_MAX);
    for (int k = van; k <= tot; ++k) {
        for (int i = 1; i <= 9; ++i) {
            ++rondes;
            extended v = i * machtentien(k);
            if (!(min < v && v < max)) continue;
            strepen.push_back(maakstreep(v, i == 1 || i == 5 ? kort(algemeengetal(v)) : ""));
        }
    }
}

void vasteindeling(extended start, extended stap, extended min, extended max, bool left_to_right,
                   std::vector<tstreep>& strepen) {
    strepen.clear();
    if (!std::isfinite(start) || !std::isfinite(stap) || !(stap > 0) || !deelbaar(min, max)) return;
    if (start + stap == start) return;
    extended s = start;
    // Move to the first tick at or right of min: by arithmetic first, since
    // a start far away would otherwise take millions of steps.
    if (s - stap > min) s -= std::floor((s - min) / stap) * stap;
    if (s < min) s += std::floor((min - s) / stap) * stap;
    int i = 0;
    while (s - stap > min && i++ < MAX_VERSCHUIVINGEN)
        s -= stap;
    while (s < min && i++ < MAX_VERSCHUIVINGEN)
        s += stap;
    rondes += static_cast<std::uint64_t>(i);
    if (!std::isfinite(s) || i >= MAX_VERSCHUIVINGEN) return;
    for (int n = 0; n < MAX_VASTESTREPEN; ++n) {
        ++rondes;
        extended w = s + n * stap;
        if (!(w < max)) break;
        std::string label = std::fabs(w) < stap * 0.01L ? "" : streeplabel(w, left_to_right);
        strepen.push_back(maakstreep(w, std::move(label)));
    }
}

int pideler(std::int32_t modus) {
    static constexpr int delers[MAX_PIMODUS + 1] = {0, 1, 1, 2, 3, 4, 5, 6, 8};
    if (modus < 0 || modus > MAX_PIMODUS) return 0;
    return delers[modus];
}

std::string pibreuk(std::int64_t k, int n) {
    std::int64_t teller = k, noemer = n;
    if (n <= 0) return {};
    if (k % n == 0) {
        teller = k / n;
        noemer = 1;
    } else if (n == 4 && k % 2 == 0) {
        teller = k / 2, noemer = 2;
    } else if (n == 6 && k % 2 == 0) {
        teller = k / 2, noemer = 3;
    } else if (n == 6 && k % 3 == 0) {
        teller = k / 3, noemer = 2;
    } else if (n == 8) {
        while (teller % 2 == 0 && noemer % 2 == 0)
            teller /= 2, noemer /= 2;
    }
    if (noemer == 1) {
        if (teller == 1) return "p";
        if (teller == -1) return "-p";
        return std::to_string(teller) + "p";
    }
    return std::to_string(teller) + "/" + std::to_string(noemer) + "p";
}

void pistrepen(std::int32_t modus, extended min, extended max, std::vector<tstreep>& strepen) {
    strepen.clear();
    const int n = pideler(modus);
    if (n == 0 || !std::isfinite(min) || !std::isfinite(max)) return;
    const extended u = PI_EXT / n;
    const extended kvan = std::trunc(min / u), ktot = std::trunc(max / u);
    // A range spanning thousands of multiples of π gets no pi ticks: they
    // would merge into a bar and their labels would never show.
    if (!(ktot >= kvan) || ktot - kvan > MAX_STREPEN) return;
    for (auto k = static_cast<std::int64_t>(kvan); k <= static_cast<std::int64_t>(ktot); ++k) {
        ++rondes;
        if (k == 0 || (modus == 1 && k != 1)) continue;
        strepen.push_back(maakstreep(k * u, pibreuk(k, n)));
    }
}

std::uint64_t indelingsrondes() {
    return rondes;
}

Indeling t_assen::berekenindeling(int W, int H, const Venster& v) {
    Indeling uit;
    W = std::max(W, 0);
    H = std::max(H, 1);

    struct As {
        bool log;
        extended min, max, begin, interval;
        std::vector<tstreep>& strepen;
    };
    // Steps 1 to 4 of one axis; true when the logarithmic layout was used.
    auto deel = [this](const As& as, int T, int L, int R) {
        if (as.log && as.min > 0 && as.max > 0 && std::log10(as.max) - std::log10(as.min) > 1.2L) {
            logindeling(as.max, as.min, as.strepen);
            return true;
        }
        const bool begin = eigenindeling && isgezet(as.begin);
        const bool interval = eigenindeling && isgezet(as.interval);
        auto automatisch = [&] {
            return lineaireindeling(T, L, R, as.log, as.min, as.max, left_to_right, as.strepen);
        };
        if (begin && interval) {
            vasteindeling(as.begin, as.interval, as.min, as.max, left_to_right, as.strepen);
        } else {
            Lineairestap st = automatisch();
            if (st.ok && begin)
                vasteindeling(as.begin, st.stap, as.min, as.max, left_to_right, as.strepen);
            else if (st.ok && interval)
                vasteindeling(st.eerste, as.interval, as.min, as.max, left_to_right, as.strepen);
        }
        if (eigenindeling && (as.strepen.size() < 3 || as.strepen.size() > 20)) automatisch();
        return false;
    };

    uit.xlogaritmisch =
        deel({v.xlog, v.xmin, v.xmax, xbegin, xinterval, xstrepen}, 7, (W / 8) / 4 + 2, W / 8);

    const extended n = static_cast<extended>(xstrepen.size());
    const extended t = rnd(static_cast<extended>(W) / H * 3 * n / 4 + 1);
    const int T = static_cast<int>(std::clamp<extended>(t, 3, 1000));
    uit.ylogaritmisch = deel({v.ylog, v.ymin, v.ymax, ybegin, yinterval, ystrepen}, T, 10, 1000);
    if (!uit.ylogaritmisch) {
        for (tstreep& s : ystrepen)
            if (!s.label.empty()) s.label = kort(" " + s.label);
    }
    return uit;
}

void t_assen::berekenpistrepen(const Venster& v) {
    pistrepen(xpimodus, v.xmin, v.xmax, xpistrepen);
    pistrepen(ypimodus, v.ymin, v.ymax, ypistrepen);
}

// ---- the free-standing axis -------------------------------------------------

std::string aslabel(extended v) {
    if (std::fabs(v) < 1e-11L) return "0";
    return getaltekst7(-1, v);
}

void t_as::berekenstap() {
    eerstelabel = onder;
    labelstap = intervallen >= 1 ? (boven - onder) / intervallen : boven - onder;
}

void t_as::geheleindeling() {
    std::vector<tstreep> strepen;
    Lineairestap st = lineaireindeling(5, 10, 100, false, onder, boven, true, strepen);
    if (!st.ok) {
        berekenstap();
        return;
    }
    extended stap = std::max<extended>(1, std::round(st.stap));
    extended eerste = stap == st.stap ? st.eerste : std::ceil(std::min(onder, boven));
    eerstelabel = eerste;
    labelstap = stap;
    extended n = rnd(std::fabs(boven - onder) / stap);
    intervallen = static_cast<int>(std::clamp<extended>(n, 1, MAX_STREPEN));
}

std::vector<extended> t_as::labelwaarden() const {
    std::vector<extended> uit;
    const extended lo = std::min(onder, boven), hi = std::max(onder, boven);
    if (!std::isfinite(eerstelabel) || !std::isfinite(labelstap) || !(labelstap > 0) ||
        !std::isfinite(lo) || !std::isfinite(hi))
        return uit;
    // A rounding margin, so that a label exactly at the end is kept.
    const extended marge = labelstap * 1e-6L;
    extended eerste = eerstelabel;
    if (eerste < lo - marge) eerste += std::ceil((lo - marge - eerste) / labelstap) * labelstap;
    const extended aantal = std::floor((hi + marge - eerste) / labelstap) + 1;
    if (!(aantal >= 0) || aantal > MAX_STREPEN) return uit;
    for (int i = 0; i < static_cast<int>(aantal); ++i)
        uit.push_back(eerste + i * labelstap);
    return uit;
}

extended t_as::pixelvan(extended waarde) const {
    const extended breedte = boven - onder;
    const extended f = breedte != 0 ? (waarde - onder) / breedte : 0;
    return horizontaal ? x1 + f * (x2 - x1) : y1 + f * (y2 - y1);
}

} // namespace lumetra
