#pragma once
// The arithmetic of the web graphs window: the iteration u(n+1) = f(u(n))
// from a start value, one iterate per step, the rebuild of the list from a
// new start value, and what the table and the side plot show of it.
#include <functional>
#include <string>
#include <vector>

#include "engine/evaluator.h"

namespace lumetra {

// One step: the argument u(n) and the value f(u(n)), which is u(n+1);
// NIETGEZET where undefined.
struct Iteraat {
    extended x = NIETGEZET;
    extended y = NIETGEZET;
};

// A rebuilt list holds at most this many iterates.
inline constexpr int MAX_HERBOUW = 101;
// A run stops here as at Stop: the list, its table and its web grow with
// every step, and nothing is learnt from the millionth one.
inline constexpr int MAX_ITERATEN = 100000;

// Whether a value of an iterate is a number.
bool iteraatgezet(extended v);

class Webiteratie {
  public:
    using Functiewaarde = std::function<Evaluation(extended)>;
    explicit Webiteratie(Functiewaarde f);

    enum class Stap { Verder, Mislukt, Grens };

    // A fresh list with the first iterate (u, f(u)); false, and the list
    // left alone, when f(u) is undefined.
    bool start(extended u);
    // The next iterate (y, f(y)) after the last one (x, y). Mislukt: f(y)
    // was undefined; the iterate stays with its value unset. Grens: the
    // list is full (MAX_ITERATEN), nothing added.
    Stap stap();
    // The list anew from u with as many iterates as it had, at most
    // MAX_HERBOUW; from the first undefined value on every iterate is
    // (NIETGEZET, NIETGEZET). Nothing when the list is empty.
    void herbouw(extended u);
    void wis() { lijst_.clear(); }

    const std::vector<Iteraat>& lijst() const { return lijst_; }

  private:
    extended waarde(extended x) const;

    Functiewaarde f_;
    std::vector<Iteraat> lijst_;
};

// A value in the table: number text, "***" when undefined.
std::string iteraattekst(extended v);
// The index of row r (from 1): r with "n", r − 1 with "t".
int iteraatindex(int r, bool t);
// The message when a step fails, with the last defined iterate (x, y).
std::string webfoutmelding(extended x, extended y);

// The side plot of u against its index: the end of its horizontal axis and
// the half-size of its markers for a list of `aantal` iterates.
int zijplotxmax(int aantal);
int zijplotmarker(int aantal);

} // namespace lumetra

namespace lumetra {

// Equal units with the bottom kept at 0: the top of the vertical range
// for a picture of W x H pixels at the given dots per inch.
extended vierkantvanafnul(extended xmin, extended xmax, int W, int H, extended dpix, extended dpiy);

} // namespace lumetra
