#pragma once
// One numerical step of the three differential-equation modules
// (`berekenvolgendepunt`): a first-order equation dy/dx = f(x, y), a system
// dx/dt = f(x, y, t), dy/dt = g(x, y, t), and a second-order equation
// y'' = f(x, y, y'), each by Euler, Euler with predictor or classical
// Runge-Kutta. A step that fails leaves the point as it was. No Qt: the
// windows, the pictures and lumetra-eval all step through here.
#include <cstdint>
#include <functional>

#include "engine/evaluator.h"

namespace lumetra {

enum Dvmethode : std::int32_t { DV_EULER = 0, DV_VOORSPELLER = 1, DV_RUNGEKUTTA = 2 };
inline constexpr int DV_AANTALMETHODEN = 3;

// A method number from a file or a menu, when it names one.
bool geldigemethode(std::int32_t m);

// Slopes smaller than this are not divided by in a step along y.
inline constexpr extended KLEINSTE_HELLING = 1e-20L;
// Step sizes smaller than this (and those that are no number) are no step.
inline constexpr extended KLEINSTE_STAP = 1e-30L;
// The step size of a new document, and the one a window takes instead of a
// stored step that is no step.
inline constexpr extended STANDAARDSTAP = 0.1L;

// Whether h can be the step size of a run: a finite number of at least
// KLEINSTE_STAP in size.
bool geldigestap(extended h);

// ---- first order --------------------------------------------------------

// f(x, y); undefined where it can't be evaluated.
using Eerstefunctie = std::function<Evaluation(extended x, extended y)>;

// A point of a solution with its direction flags: p, x increases; q, y
// increases (the latter only steers steps taken along y).
struct Dvpunt {
    extended x = 0, y = 0;
    bool p = true, q = true;
};

// One step of size h (non-zero, normally positive). In best-x-or-y mode a
// point where |f| >= 1 steps along y (the solution taken as x(y)) and the
// flags then follow the movement; in best-x mode x always moves by exactly
// ±h and the flags never change. False when the step fails.
bool berekenvolgendepunt(const Eerstefunctie& f, Dvpunt& punt, extended h, Dvmethode methode,
                         bool besteXofY);

// The flags a run starts with from (x, y): p unless the arrow is reversed,
// q = p where the slope is positive, else the opposite of p. False when f
// can't be evaluated there.
bool beginrichting(const Eerstefunctie& f, extended x, extended y, bool omgekeerd, Dvpunt& punt);

// ---- systems ------------------------------------------------------------

// f(x, y, t) or g(x, y, t).
using Systeemfunctie = std::function<Evaluation(extended x, extended y, extended t)>;

struct Sdvpunt {
    extended x = 0, y = 0, t = 0;
};

// One step of signed size h (negative runs backwards in t). False when an
// evaluation fails.
bool berekenvolgendepunt(const Systeemfunctie& f, const Systeemfunctie& g, Sdvpunt& punt,
                         extended h, Dvmethode methode);

// ---- second order -------------------------------------------------------

// f(x, y, v) with v = y'.
using Tweedefunctie = std::function<Evaluation(extended x, extended y, extended v)>;

// A state with its direction flags: dx, x increases; dy, y increases.
struct Secdvpunt {
    extended x = 0, y = 0, v = 0;
    bool dx = true, dy = true;
};

// One step of size h. In best-x-or-y mode a state with |v| >= 1 steps along
// y and the flags follow the movement; otherwise x moves by ±h. False when
// an evaluation fails or a slope in a step along y falls below 1e-20.
bool berekenvolgendepunt(const Tweedefunctie& f, Secdvpunt& punt, extended h, Dvmethode methode,
                         bool besteXofY);

// ---- the engine's formulas ------------------------------------------------

// Formulas in the evaluator's terms: a function of the horizontal variable
// alone, whose second and third variables are set before each call.
using Xfunctie = std::function<Evaluation(extended x)>;

// y is the second variable.
Eerstefunctie eerstefunctie(Xfunctie f);
// y the second and t the third variable.
Systeemfunctie systeemfunctie(Xfunctie f);
// y the second and v (y') the third variable.
Tweedefunctie tweedefunctie(Xfunctie f);

} // namespace lumetra
