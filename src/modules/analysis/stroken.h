#pragma once
// The strips of the areas module: the signed area between a graph and the
// horizontal axis on [a, b], built up one strip at a time by one of six
// methods, or by several at once for the area function. The window draws
// what each strip reports; the arithmetic lives here, without Qt.
#include <array>
#include <functional>

#include "engine/evaluator.h"

namespace lumetra {

enum class Strookmethode : int { Links, Midden, Rechts, Random, Trapezium, Simpson };
inline constexpr int AANTAL_METHODEN = 6;

// The captions of the methods, in their order.
extern const std::array<const char*, AANTAL_METHODEN> METHODENAMEN;

// One strip as the window draws it.
struct Strook {
    extended x = 0, w = 0; // from x to x + w; w is negative going backwards
    // The values at the strip's start, middle and end (f(x), f(x + w/2),
    // f(x + w)) and at its random point; `defined` false where f is not.
    Evaluation begin, midden, eind, random;
    extended randomx = 0;
    // The first tab's method: its height (not for Simpson) and what the
    // strip adds; `gedefinieerd` false when an evaluation it needs failed.
    extended hoogte = 0, bijdrage = 0;
    bool gedefinieerd = false;
};

// Keeps strip width and count consistent. A count is valid when the width
// divides the interval into a positive whole number of strips.
struct Strookbreedte {
    extended s = 0;
    int n = 0;
    bool geldig = false;
};
// A count typed: n' = max(n, 1), s = (b - a)/n'.
Strookbreedte uitaantal(extended a, extended b, int n);
// A width typed: valid when |s| > 1e-10 and (b - a)/s lies within 1e-10
// above a positive whole number (a quotient just below one is not whole).
Strookbreedte uitbreedte(extended a, extended b, extended s);

class Stroken {
  public:
    using Functie = std::function<Evaluation(extended)>;
    // r uniform in [0, 1).
    using Toeval = std::function<double()>;

    Stroken(Functie f, Toeval toeval);

    // A run from a to b in strips of width |s| (backwards when b < a); with
    // `randomstap` each width is r·|s|. `methode` is the first tab's; the
    // second tab's methods are those set in `actief`.
    void start(extended a, extended b, extended s, bool randomstap, Strookmethode methode,
               std::array<bool, AANTAL_METHODEN> actief = {});
    bool klaar() const { return klaar_; }
    extended positie() const { return x_; }

    // The next strip, its last one clamped to end exactly at b; after it the
    // run is over when x is within 1e-15 of b.
    Strook volgende();

    // The first tab's running sum; NIETGEZET once an evaluation failed.
    extended som() const { return som_; }
    // The second tab: each method's sum and whether it is still going (a
    // method stops when an evaluation it needs fails).
    extended som(Strookmethode m) const { return sommen_[int(m)]; }
    bool bezig(Strookmethode m) const { return bezig_[int(m)]; }

  private:
    Evaluation f(extended x) const;

    Functie f_;
    Toeval toeval_;
    extended a_ = 0, b_ = 0, s_ = 0, x_ = 0;
    bool vooruit_ = true, randomstap_ = false, klaar_ = true;
    Strookmethode methode_ = Strookmethode::Links;
    extended som_ = 0;
    std::array<extended, AANTAL_METHODEN> sommen_{};
    std::array<bool, AANTAL_METHODEN> bezig_{};
};

} // namespace lumetra
