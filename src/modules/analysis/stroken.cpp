/*
 * Builds up the signed area between f and the horizontal axis over [a, b], one strip at a time.
 * uitaantal and uitbreedte keep the strip count and width in step. After start, each volgende()
 * call reports one strip and adds it to two kinds of sums: the first tab's single sum for its
 * chosen method, and the second tab's per-method sums for the methods still active. The position
 * x_ moves from a towards b and the run ends on b exactly.
 */
#include "modules/analysis/stroken.h"

#include <cmath>

namespace lumetra {

// Captions in Strookmethode order, so a method's int value indexes this array.
const std::array<const char*, AANTAL_METHODEN> METHODENAMEN = {"Links",  "Midden",    "Rechts",
                                                               "Random", "Trapezium", "Simpson"};

// A count below 1 becomes 1: a = 0, b = 3, n = 0 gives one strip of width 3. The result is always
// valid, and s is negative when b < a.
Strookbreedte uitaantal(extended a, extended b, int n) {
    Strookbreedte r;
    r.n = std::max(n, 1);
    r.s = (b - a) / r.n;
    r.geldig = true;
    return r;
}

Strookbreedte uitbreedte(extended a, extended b, extended s) {
    Strookbreedte r;
    r.s = s;
    // The negated comparison also refuses a NaN width, which fails every comparison.
    if (!(std::fabs(s) > 1e-10L) || !std::isfinite(s)) return r;
    const extended q = (b - a) / s;
    // q − trunc(q) is the part above a whole number. For a = 0, b = 1, s = 0.3 it is 0.333
    // (refused). For s = 0.25 it is 0 (n = 4).
    if (!std::isfinite(q) || q - std::trunc(q) >= 1e-10L) return r;
    const extended n = std::round(q);
    // A count beyond what a spin box holds is no count.
    if (n < 1 || n > 1e9L) return r;
    r.n = static_cast<int>(n);
    r.geldig = true;
    return r;
}

Stroken::Stroken(Functie f, Toeval toeval) : f_(std::move(f)), toeval_(std::move(toeval)) {}

// A value that evaluates but is infinite or NaN counts as undefined, so no sum picks it up.
Evaluation Stroken::f(extended x) const {
    Evaluation e = f_(x);
    if (e.defined && !std::isfinite(e.value)) e.defined = false;
    return e;
}

void Stroken::start(extended a, extended b, extended s, bool randomstap, Strookmethode methode,
                    std::array<bool, AANTAL_METHODEN> actief) {
    // The width takes the sign of b − a, so each step x + w moves towards b whatever sign s was
    // typed with.
    a_ = a, b_ = b, x_ = a;
    vooruit_ = b > a;
    s_ = vooruit_ ? std::fabs(s) : -std::fabs(s);
    randomstap_ = randomstap;
    methode_ = methode;
    som_ = 0;
    sommen_.fill(0);
    bezig_ = actief;
    // Without a usable width nothing can move; a = b takes one strip of 0.
    klaar_ = !std::isfinite(a) || !std::isfinite(b) || (a != b && (!std::isfinite(s_) || s_ == 0));
}

// Each call evaluates f at up to five points. It returns a default Strook once the run is over.
Strook Stroken::volgende() {
    Strook k;
    if (klaar_) return k;
    // With a random step, r = 0 gives w = 0. Such a strip does not move x, but the run does not
    // end on it (see below).
    extended w = randomstap_ ? extended(toeval_()) * s_ : s_;
    const bool laatste = (vooruit_ && x_ + w >= b_) || (!vooruit_ && x_ + w <= b_);
    if (laatste) w = b_ - x_;
    k.x = x_;
    k.w = w;
    k.begin = f(x_);
    k.midden = f(x_ + w / 2);
    k.eind = f(x_ + w);
    // The random point draws its own r, separate from the random width.
    k.randomx = x_ + extended(toeval_()) * w;
    k.random = f(k.randomx);

    // The first tab: left and right as the axis runs, whatever the direction.
    const Evaluation& links = vooruit_ ? k.begin : k.eind;
    const Evaluation& rechts = vooruit_ ? k.eind : k.begin;
    switch (methode_) {
    case Strookmethode::Links: k.gedefinieerd = links.defined, k.hoogte = links.value; break;
    case Strookmethode::Midden: k.gedefinieerd = k.midden.defined, k.hoogte = k.midden.value; break;
    case Strookmethode::Rechts: k.gedefinieerd = rechts.defined, k.hoogte = rechts.value; break;
    case Strookmethode::Random: k.gedefinieerd = k.random.defined, k.hoogte = k.random.value; break;
    case Strookmethode::Trapezium:
        k.gedefinieerd = k.begin.defined && k.eind.defined;
        k.hoogte = (k.begin.value + k.eind.value) / 2;
        break;
    case Strookmethode::Simpson:
        k.gedefinieerd = k.begin.defined && k.midden.defined && k.eind.defined;
        k.hoogte = (k.begin.value + 4 * k.midden.value + k.eind.value) / 6;
        break;
    }
    k.bijdrage = k.gedefinieerd ? k.hoogte * w : 0;
    // Once one strip is undefined, the first tab's sum stays NIETGEZET for the rest of the run.
    if (!k.gedefinieerd) som_ = NIETGEZET;
    if (som_ != NIETGEZET) som_ += k.bijdrage;

    // The second tab: every method still going adds its own strip.
    const std::array<std::pair<bool, extended>, AANTAL_METHODEN> hoogten = {{
        {k.begin.defined, k.begin.value},
        {k.midden.defined, k.midden.value},
        {k.eind.defined, k.eind.value},
        {k.random.defined, k.random.value},
        {k.begin.defined && k.eind.defined, (k.begin.value + k.eind.value) / 2},
        {k.begin.defined && k.midden.defined && k.eind.defined,
         (4 * k.midden.value + k.begin.value + k.eind.value) / 6},
    }};
    // A method that hits an undefined value drops out for the rest of the run. Its sum keeps what
    // it had reached.
    for (int m = 0; m < AANTAL_METHODEN; ++m) {
        if (!bezig_[m]) continue;
        if (!hoogten[m].first)
            bezig_[m] = false;
        else
            sommen_[m] += hoogten[m].second * w;
    }

    const extended voor = x_;
    // The last strip ends on b itself, not a rounding away from it.
    x_ = laatste ? b_ : x_ + w;
    // A width too small to move x any more would never reach b.
    if (std::fabs(b_ - x_) < 1e-15L) {
        x_ = b_;
        klaar_ = true;
    }
    // For x = 1e20 and w = 1, x + w equals x in extended precision, so the run would never reach
    // b.
    if (x_ == voor && w != 0) klaar_ = true;
    return k;
}

} // namespace lumetra
