#include "plot/grafiek.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>

#include "engine/nametable.h"
#include "engine/parser.h"
#include "engine/polen.h"
#include "plot/functielijst.h"

namespace lumetra {

namespace {

// One sample: the parameter (x itself for a graph) and the point in plot
// coordinates, which are natural logarithms on a logarithmic axis.
struct Monster {
    extended t = 0, x = 0, y = 0;
    bool d = false;
};

struct Richting {
    bool xstijgt = false, ystijgt = false;
    bool operator==(const Richting&) const = default;
};

// The constants of one density.
struct Dichtheidsconstanten {
    extended h;          // step in pixels
    extended v;          // vertical tolerance in pixels
    extended blowfactor; // of the blow-up limit
    int maxbisectie;
};

Dichtheidsconstanten constanten(Puntdichtheid d) {
    // The steps are no whole fractions of a pixel, so that samples rarely
    // land exactly on special points such as 0.
    switch (d) {
    case WEINIGPUNTEN: return {0.9371211L, 3, 100, 6};
    case VEELPUNTEN: return {0.0243175L, 0.25L, 10000, 20};
    default: return {0.243175L, 0.5L, 1000, 10};
    }
}

// However the ranges come out, one graph takes at most this many samples in
// its main loop, so that no step can keep a drawing busy for long.
constexpr long MAX_STAPPEN = 4'000'000;

class Bemonsteraar {
  public:
    Bemonsteraar(std::function<Monster(extended)> evalueer, const Tekenbereik& b, bool kromme,
                 Tekenmodus modus, bool polen, Grafiekbeeld& uit)
        : evalueer_(std::move(evalueer)), b_(b), kromme_(kromme), modus_(modus), polen_(polen),
          uit_(uit) {}

    void zetconstanten(extended stap, extended vx, extended vy, extended G, int maxbis) {
        stap_ = stap;
        vx_ = vx;
        vy_ = vy;
        G_ = G;
        maxbisectie_ = maxbis;
    }

    void loop(extended a, extended bt) {
        Monster p, s0 = eval(a), s1;
        s1 = eval(std::min(a + stap_, bt));
        long stappen = 0;
        while (s1.t < bt && ++stappen < MAX_STAPPEN) {
            p = s0;
            s0 = s1;
            const extended t = std::min(s0.t + stap_, bt);
            // A step that no longer moves t ends the graph here.
            if (!(t > s0.t)) break;
            s1 = eval(t);
            if (!p.d || !s0.d || !s1.d) {
                rand(p, s0, s1);
            } else if (richting(p, s0) != richting(s0, s1)) {
                keerpunt(p, s0, s1);
            } else {
                segment(p, s0);
            }
        }
        if (s0.d && s1.d) segment(s0, s1);
    }

  private:
    Monster eval(extended t) {
        ++uit_.evaluaties;
        Monster m = evalueer_(t);
        m.t = t;
        return m;
    }

    Richting richting(const Monster& a, const Monster& b) const {
        return {kromme_ && b.x > a.x, b.y > a.y};
    }

    // The change from a to b measured in tolerances: below 1 is unseen.
    extended verandering(const Monster& a, const Monster& b) const {
        extended v = std::fabs(b.y - a.y) / vy_;
        if (kromme_) v += std::fabs(b.x - a.x) / vx_;
        return v;
    }

    Schermpunt pixel(const Monster& m) const {
        return {schermcoord(b_.afbeelding.kolom(m.x)), schermcoord(b_.afbeelding.rij(m.y))};
    }

    void segment(const Monster& a, const Monster& b) {
        const Schermpunt pa = pixel(a), pb = pixel(b);
        if (modus_ == PUNTPLOT) {
            uit_.pixels.push_back(pb);
            return;
        }
        auto& lijnen = uit_.lijnen;
        if (!lijnen.empty() && lijnen.back().back() == pa) {
            if (!(lijnen.back().back() == pb)) lijnen.back().push_back(pb);
        } else {
            lijnen.push_back({pa, pb});
        }
    }

    void asymptoot(extended x) {
        if (kromme_) return; // a curve is only split, its pole has no column
        const std::int32_t kolom = schermcoord(b_.afbeelding.kolom(x));
        if (std::find(uit_.asymptoten.begin(), uit_.asymptoten.end(), kolom) ==
            uit_.asymptoten.end())
            uit_.asymptoten.push_back(kolom);
    }

    bool opgeblazen(const Monster& m, extended grens) const {
        return std::fabs(m.y) > grens || (kromme_ && std::fabs(m.x) > grens);
    }

    // Bisection from the defined sample `van` towards the edge of the domain,
    // first probing at van.t + half. Returns the last defined sample.
    Monster zoekrand(const Monster& van, extended half) {
        Monster laatst = van;
        extended pos = van.t;
        for (int n = 1; n <= maxbisectie_; ++n) {
            pos += half;
            const Monster q = eval(pos);
            if (q.d) {
                segment(laatst, q);
                const bool klein = n > 5 && verandering(laatst, q) < 1;
                laatst = q;
                if (klein) break;
                half /= 2;
            } else {
                half = -half / 2;
            }
        }
        if (polen_ && opgeblazen(laatst, G_)) asymptoot(laatst.t + half);
        return laatst;
    }

    void rand(Monster& p, Monster& s0, Monster& s1) {
        if (p.d && s0.d && !s1.d) {
            segment(p, s0);
            zoekrand(s0, (s1.t - s0.t) / 2);
        } else if (s0.d && s1.d && !p.d) {
            segment(s0, s1);
            zoekrand(s0, (p.t - s0.t) / 2);
        } else if (p.d && !s0.d) {
            const Monster e = zoekrand(p, (s0.t - p.t) / 2);
            // The edge found stands in for the undefined sample when the
            // graph stays undefined beyond it; with a defined sample after a
            // gap, the next step searches the gap's other edge instead.
            if (!s1.d && e.t > p.t && e.t < s1.t) s0 = e;
        }
    }

    // The direction changed at s0: bisect the interval where the change lies
    // until the turn is finer than a pixel, or the values blow up (a pole).
    void keerpunt(Monster& p, Monster& s0, Monster& s1) {
        Monster A = p, B = s0, C = s1;
        const Richting rAB = richting(A, B);
        std::array<Monster, 4> recent{A, A, B, C};
        extended grens = 4 * G_;
        for (int n = 1; n <= 21; ++n) {
            const Monster m = eval((B.t + C.t) / 2);
            if (!m.d) {
                segment(A, B);
                zoekrand(B, (m.t - B.t) / 2);
                // The next step looks for the edge on the far side of the gap.
                s0 = m;
                return;
            }
            if (richting(B, m) == rAB) {
                segment(A, B);
                A = B;
                B = m;
            } else {
                C = m;
            }
            std::rotate(recent.begin(), recent.begin() + 1, recent.end());
            recent[3] = m;
            if (opgeblazen(B, grens) || opgeblazen(C, grens)) break;
            extended som = 0;
            for (int i = 1; i < 4; ++i)
                som += verandering(recent[i - 1], recent[i]);
            if (n >= 5 && som < 1) break;
        }
        const bool pool = std::fabs(B.y) + std::fabs(C.y) > grens ||
                          (kromme_ && std::fabs(B.x) + std::fabs(C.x) > grens);
        if (polen_ && pool) {
            segment(A, B);
            asymptoot((B.t + C.t) / 2);
            // Resume half a final interval beyond the pole, on its far side.
            s0 = C;
            s1 = eval(C.t + (C.t - B.t) / 2);
            return;
        }
        segment(A, B);
        segment(B, C);
        if (C.t < s1.t)
            s0 = C;
        else
            s0 = B;
    }

    std::function<Monster(extended)> evalueer_;
    const Tekenbereik& b_;
    bool kromme_;
    Tekenmodus modus_;
    bool polen_;
    Grafiekbeeld& uit_;
    extended stap_ = 1, vx_ = 1, vy_ = 1, G_ = 1;
    int maxbisectie_ = 10;
};

extended alslog(extended v, bool log) {
    return log ? (v > 0 ? std::log(v) : -NIETGEZET) : v;
}

// The levels of the random and halving plots grow with the drawing's width;
// a width beyond this gives no finer picture, only more work.
int log2breedte(int W) {
    int L = 0;
    while ((2 << L) <= W && L < 16)
        ++L;
    return L;
}

void tabelpunten(const tfunctie& f, const Tekenbereik& b, extended a, extended eind,
                 Grafiekbeeld& uit) {
    const Compiled& c = f.compiled();
    struct P {
        extended x, y;
    };
    std::vector<P> punten;
    for (int i = 1; i + 1 <= c.slotCount(); i += 2) {
        const extended x = c.slots[static_cast<std::size_t>(i)];
        if (!isgezet(x)) break; // the end mark
        punten.push_back({x, c.slots[static_cast<std::size_t>(i) + 1]});
    }
    const auto& af = b.afbeelding;
    auto pix = [&](const P& p) {
        return Schermpunt{schermcoord(af.kolom(alslog(p.x, b.xlog))),
                          schermcoord(af.rij(alslog(p.y, b.ylog)))};
    };
    auto zichtbaar = [&](const P& p) { return (!b.xlog || p.x > 0) && (!b.ylog || p.y > 0); };
    if (f.puntenaan)
        for (const P& p : punten)
            if (isgezet(p.y) && p.x >= a && p.x <= eind && zichtbaar(p))
                uit.stippen.push_back({pix(p), 3, false});
    if (f.nietverbinden || b.xlog || b.ylog) return;
    for (std::size_t i = 1; i < punten.size(); ++i) {
        const P& p = punten[i - 1];
        const P& q = punten[i];
        if (!isgezet(p.y) || !isgezet(q.y) || p.x < a || q.x > eind) continue;
        if (p.y < b.ymin || p.y > b.ymax || q.y < b.ymin || q.y > b.ymax) continue;
        uit.lijnen.push_back({pix(p), pix(q)});
    }
}

void gehelegetallen(const tfunctie& f, const Tekenbereik& b, Grafiekbeeld& uit) {
    // Far beyond what 64-bit whole numbers hold there is nothing to count.
    if (!(std::fabs(b.xmin) < 1e18L && std::fabs(b.xmax) < 1e18L) || b.xmax < b.xmin) return;
    const auto k0 = static_cast<std::int64_t>(std::trunc(b.xmin));
    const auto k1 = static_cast<std::int64_t>(std::trunc(b.xmax)) + 1;
    const std::int64_t m = k1 - k0;
    const int r = m >= 31 ? 2 : m >= 21 ? 3 : m < 11 ? 5 : 4;
    // More whole numbers than a few per pixel column overlap completely;
    // every so many of them then give the same picture in bounded time.
    const std::int64_t meest = 8 * std::int64_t{std::max(b.W, 1)} + 64;
    const std::int64_t stap = m > meest ? (m + meest - 1) / meest : 1;
    const auto& af = b.afbeelding;
    for (std::int64_t k = k0; k <= k1; k += stap) {
        const auto x = static_cast<extended>(k);
        ++uit.evaluaties;
        const Evaluation e = f.Evaluate(x);
        if (!e.defined || (b.xlog && x <= 0) || (b.ylog && e.value <= 0)) continue;
        uit.stippen.push_back({{schermcoord(af.kolom(alslog(x, b.xlog))),
                                schermcoord(af.rij(alslog(e.value, b.ylog)))},
                               r,
                               true});
    }
}

} // namespace

Tekenmodus geldigetekenmodus(std::uint8_t modus) {
    return modus <= BINARYPLOT ? static_cast<Tekenmodus>(modus) : LIJNPLOT;
}

Puntdichtheid geldigepuntdichtheid(std::uint8_t dichtheid) {
    return dichtheid <= VEELPUNTEN ? static_cast<Puntdichtheid>(dichtheid) : NORMAALPUNTEN;
}

bool kanpolenhebben(const Compiled& code, std::span<tfunctie* const> bekende) {
    return zoekpolen(code, [bekende](EntryHandle h) -> const Compiled* {
        const TFunDesc* e = naamtabel().byHandle(h);
        // Only a pointer we know to be a function of the document is followed.
        for (tfunctie* f : bekende)
            if (e && f && e->callbackData == f) return &f->compiled();
        return nullptr;
    });
}

Grafiekbeeld bemonsterfunctie(const tfunctie& f, const Tekenbereik& b, bool polen,
                              std::uint32_t zaad) {
    Grafiekbeeld uit;
    if (b.W <= 0 || b.H <= 0 || !std::isfinite(b.xmin) || !std::isfinite(b.xmax) ||
        !std::isfinite(b.ymin) || !std::isfinite(b.ymax))
        return uit;
    const extended a = std::max(f.domeinvan, b.xmin);
    const extended eind = std::min(f.domeintot, b.xmax);

    if (f.IsTabel()) {
        tabelpunten(f, b, a, eind, uit);
        if (f.nietverbinden) return uit;
    }
    if (f.gehelegetallen) {
        gehelegetallen(f, b, uit);
        return uit;
    }
    if (!(a < eind) || !std::isfinite(a) || !std::isfinite(eind)) return uit;

    const Tekenmodus modus = geldigetekenmodus(f.tekenmodus);
    const Puntdichtheid dichtheid = geldigepuntdichtheid(f.puntdichtheid);
    const bool xlog = b.xlog, ylog = b.ylog;
    auto evalueer = [&f, xlog, ylog](extended t) {
        Monster m;
        const extended x = xlog ? std::exp(t) : t;
        const Evaluation e = f.Evaluate(x);
        if (!e.defined || (ylog && e.value <= 0)) return m;
        m.x = t;
        m.y = ylog ? std::log(e.value) : e.value;
        m.d = true;
        return m;
    };

    // The interval in plot coordinates; on a logarithmic axis only its
    // positive part can be drawn.
    extended A = a, B = eind, X0 = b.xmin, X1 = b.xmax, Y0 = b.ymin, Y1 = b.ymax;
    if (xlog) {
        if (!(B > 0)) return uit;
        B = std::log(B);
        X1 = std::log(X1);
        // The axis correction keeps xmin positive; a stray value starts the
        // graph ten natural units below its end.
        X0 = X0 > 0 ? std::log(X0) : B - 10;
        A = A > 0 ? std::log(A) : X0;
    }
    if (ylog) {
        if (!(Y1 > 0)) return uit;
        Y0 = Y0 > 0 ? std::log(Y0) : Y1 - 10;
        Y1 = std::log(Y1);
    }
    A = std::max(A, X0);

    if (modus == RANDOMPLOT || modus == BINARYPLOT) {
        const auto& af = b.afbeelding;
        auto zet = [&](extended t) {
            ++uit.evaluaties;
            const Monster m = evalueer(t);
            if (m.d) uit.pixels.push_back({schermcoord(af.kolom(m.x)), schermcoord(af.rij(m.y))});
        };
        const int L = log2breedte(b.W);
        if (modus == RANDOMPLOT) {
            long N = 4L << L;
            if (dichtheid == WEINIGPUNTEN) N /= 4;
            if (dichtheid == VEELPUNTEN) N *= 16;
            std::mt19937 gen(zaad);
            std::uniform_real_distribution<double> verdeling(0.0, 1.0);
            for (long i = 0; i <= N; ++i) {
                const extended t = verdeling(gen);
                zet(t * A + (1 - t) * B);
            }
        } else {
            const int niveaus = dichtheid == WEINIGPUNTEN ? L - 2
                                : dichtheid == VEELPUNTEN ? L + 2
                                                          : L;
            extended d = B - A;
            for (int niveau = 1; niveau <= niveaus; ++niveau) {
                d /= 2;
                // Counted, not summed: a d too small to move t still ends.
                const long aantal = 1L << niveau;
                for (long j = 0; j < aantal; ++j) {
                    const extended t = A + d / 2 + static_cast<extended>(j) * d;
                    if (!(t < B)) break;
                    zet(t);
                }
            }
        }
        return uit;
    }

    const Dichtheidsconstanten k = constanten(dichtheid);
    const extended hoogte = std::fabs(Y0) + std::fabs(Y1);
    extended e = (dichtheid == VEELPUNTEN ? 1e-30L : 1e-12L) * (std::fabs(X0) + std::fabs(X1));
    e = std::min(e, (X1 - X0) / 200);
    if (e == 0) e = 1e-15L;
    const extended stap = std::max(k.h * std::fabs(b.afbeelding.xperpixel), e);
    const extended vy = k.v * (Y1 - Y0) / b.H;
    const extended vx = k.v * (X1 - X0) / b.W;
    Bemonsteraar s(evalueer, b, false, modus, polen, uit);
    s.zetconstanten(stap, vx, vy, k.blowfactor * hoogte + 100, k.maxbisectie);
    s.loop(A, B);
    return uit;
}

Grafiekbeeld bemonsterkromme(const tkromme& k, extended tmin, extended tmax, const Tekenbereik& b,
                             Tekenmodus modus, Puntdichtheid dichtheid, bool polen) {
    Grafiekbeeld uit;
    if (b.W <= 0 || b.H <= 0) return uit;
    extended X0 = b.xmin, X1 = b.xmax, Y0 = b.ymin, Y1 = b.ymax;
    if (b.xlog) {
        X0 = X0 > 0 ? std::log(X0) : X0;
        X1 = X1 > 0 ? std::log(X1) : X1;
    }
    if (b.ylog) {
        Y0 = Y0 > 0 ? std::log(Y0) : Y0;
        Y1 = Y1 > 0 ? std::log(Y1) : Y1;
    }
    const extended breedte = X1 - X0;
    if (!(breedte >= 1e-10L && breedte <= 1e100L)) {
        uit.melding = KROMME_NIET_MELDING;
        return uit;
    }
    if (!std::isfinite(tmin) || !std::isfinite(tmax) || !(tmin < tmax)) return uit;

    const bool xlog = b.xlog, ylog = b.ylog;
    auto evalueer = [&k, xlog, ylog](extended t) {
        Monster m;
        const tkromme::Punt p = k.Evaluate(t);
        if (!p.defined || (xlog && p.x <= 0) || (ylog && p.y <= 0)) return m;
        m.x = xlog ? std::log(p.x) : p.x;
        m.y = ylog ? std::log(p.y) : p.y;
        m.d = true;
        return m;
    };
    const Dichtheidsconstanten c = constanten(dichtheid);
    extended e = (std::fabs(tmin) + std::fabs(tmax)) * (dichtheid == VEELPUNTEN ? 1e-30L : 1e-10L);
    if (e < 1e-20L) e = 1e-20L;
    const extended stap = std::max((tmax - tmin) / 100 * c.h, e);
    const extended G =
        (std::fabs(X0) + std::fabs(X1) + std::fabs(Y0) + std::fabs(Y1) + 100) * c.blowfactor;
    Bemonsteraar s(evalueer, b, true, modus == PUNTPLOT ? PUNTPLOT : LIJNPLOT, polen, uit);
    s.zetconstanten(stap, c.v * breedte / b.W, c.v * (Y1 - Y0) / b.H, G, c.maxbisectie);
    s.loop(tmin, tmax);
    return uit;
}

bool meerkleurig(const titem& item) {
    const tfunctie* f = item.functie();
    const tkromme* k = item.kromme();
    if (f && f->IsTabel()) return false;
    return item.AantalGrafieken() >= 2 && !(f ? f->eenkleur : k->eenkleur);
}

std::vector<BgrColor> wijskleurentoe(tfunctielijst& doc) {
    std::vector<BgrColor> cyclus;
    const int n = doc.aantal();
    for (int i = 0; i < n; ++i) {
        titem& item = doc.item(i);
        tfunctie* f = item.functie();
        tkromme* k = item.kromme();
        const BgrColor kleur = f ? f->kleur : k->kleur;
        BgrColor& teken = f ? f->tekenkleur : k->tekenkleur;
        const BgrColor palet = kleurenpalet[static_cast<std::size_t>(i) % kleurenpalet.size()];
        if (kleur != AUTOKLEUR)
            teken = kleur;
        else if (!meerkleurig(item))
            teken = palet;
        else if (cyclus.size() < kleurenpalet.size())
            cyclus.push_back(palet);
    }
    for (int i = n; i < static_cast<int>(kleurenpalet.size()); ++i)
        if (cyclus.size() < kleurenpalet.size())
            cyclus.push_back(kleurenpalet[static_cast<std::size_t>(i)]);
    if (cyclus.empty()) cyclus.assign(6, bgr::black);
    // A many-coloured family shows its first member's colour where one
    // colour stands for the item, as in the list.
    for (int i = 0; i < n; ++i)
        if (meerkleurig(doc.item(i))) {
            titem& item = doc.item(i);
            (item.functie() ? item.functie()->tekenkleur : item.kromme()->tekenkleur) = cyclus[0];
        }
    return cyclus;
}

} // namespace lumetra
