#pragma once
// The arithmetic of the slopes window: the ten chords from P = (x0, f(x0))
// to Q = (x0 + k·h/10, f(x0 + k·h/10)) for k = 10 down to 1, the sweep that
// plots the difference quotient (f(x + h) − f(x))/h across the view with
// its rows at the tick marks, the steps of h, and the range of the window
// that magnifies P with its chord. The window only draws what this gives.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/evaluator.h"

namespace lumetra {

using Functiewaarde = std::function<Evaluation(extended)>;

inline constexpr int AANTAL_KOORDEN = 10;
// An h smaller than this in size is no step at all.
inline constexpr extended KLEINSTE_H = 1e-30L;
// The h steps stop short of these sizes.
inline constexpr extended GROOTSTE_STAP_H = 1e11L;
inline constexpr extended KLEINSTE_STAP_H = 1e-9L;
// The sweep divides the view's width in this many steps.
inline constexpr int VEEGSTAPPEN = 1500;

// Chord k (1..10) of h from x0: Δx = k·h/10, Δy = f(x0 + Δx) − f(x0) and
// the slope Δy/Δx; undefined (NIETGEZET) when f can't be evaluated at Q.
struct Koorde {
    int k = 0;
    extended dx = 0;
    extended dy = NIETGEZET;
    extended helling = NIETGEZET;
    bool gedefinieerd = false;
};
Koorde koorde(const Functiewaarde& f, extended x0, extended fx0, extended h, int k);

// Whether the chords of h from x0 can be drawn: |h| at least KLEINSTE_H,
// and the shortest chord, h/10, still moves away from x0. An h that does
// not change x0 would give ten chords of length 0.
bool koordenmogelijk(extended x0, extended h);
// Whether the sweep with h can run over [xmin, xmax]: |h| at least
// KLEINSTE_H and x + h differs from x at both ends, so every quotient has a
// real Δx under it.
bool veegmogelijk(extended xmin, extended xmax, extended h);

// The spin button on h: up multiplies by 10, down divides by 10; an h of 0
// becomes 0.01 up and 1 down. None when refused (the window beeps): up at
// |h| ≥ 1e11, down at |h| ≤ 1e-9.
std::optional<extended> homhoog(extended h);
std::optional<extended> homlaag(extended h);

// The start of a window: P at the middle tick mark (its neighbour when the
// middle one has no label) and h the distance between two neighbouring
// ticks. None with fewer than two ticks.
struct Streepwaarde {
    extended waarde = 0;
    std::string label; // empty: the tick has none
};
struct Koordenbegin {
    extended x0 = 0;
    extended h = 1;
};
std::optional<Koordenbegin> koordenbegin(const std::vector<Streepwaarde>& strepen);

// The table's texts: Δx and Δy as number text, the slope with four
// decimals; "****" for what could not be computed. A value too large for
// four decimals to mean anything is written as number text.
std::string koordgetal(extended v);
std::string hellingtekst(extended m);

// One point of the sweep: x, f(x) and the quotient m above x.
struct Veegpunt {
    extended x = 0;
    extended fx = 0;
    extended m = 0;
};
// A row of the sweep's table, at a tick mark: its label (its value for one
// drawn without), f there and the quotient there.
struct Veegrij {
    std::string label;
    std::string fx;
    std::string m;
};

// The sweep of the second tab. Positions are xmin + i·Δ with
// Δ = (xmax − xmin)/1500 counted by i, so a run has at most 1501 positions
// whatever the numbers are.
class Hellingveger {
  public:
    explicit Hellingveger(Functiewaarde f);

    // Ticks are the horizontal axis's tick values with their labels, in
    // any order.
    void start(extended xmin, extended xmax, extended h, std::vector<Streepwaarde> strepen);
    bool klaar() const { return i_ > VEEGSTAPPEN; }
    // One position: it skips the positions where f can't be evaluated; the
    // point when f(x + h) could be evaluated too. The rows of the ticks
    // reached come in rijen().
    std::optional<Veegpunt> stap();

    const std::vector<Veegpunt>& punten() const { return punten_; }
    const std::vector<Veegrij>& rijen() const { return rijen_; }
    extended positie() const;
    extended h() const { return h_; }

  private:
    void rijentot(extended x);

    Functiewaarde f_;
    extended xmin_ = 0, xmax_ = 0, delta_ = 0, h_ = 0;
    int i_ = VEEGSTAPPEN + 1;
    std::vector<Streepwaarde> strepen_;
    std::size_t volgende_ = 0;
    std::vector<Veegpunt> punten_;
    std::vector<Veegrij> rijen_;
};

// The range of the magnifying window: [x0 − 0.1h, x0 + 1.1h] (mirrored for
// a negative h) with the main picture's scale ratio for its size; when P
// and Q lie further apart than 0.9 of its height, the range is widened by
// up to three times so both fit, P never falling off.
struct Zoombereik {
    extended xmin = 0, xmax = 1, ymin = 0, ymax = 1;
};
Zoombereik koordenzoom(extended x0, extended fx0, extended h, std::optional<extended> fq,
                       extended hoofdxmin, extended hoofdxmax, extended hoofdymin,
                       extended hoofdymax, int hoofdW, int hoofdH, int W, int H);

} // namespace lumetra
