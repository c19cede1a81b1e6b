/*
 * Takes one numerical step of a first-order equation, a two-equation system or a second-order
 * equation. Each berekenvolgendepunt evaluates the slope at the current point first. Except for
 * systems, it then chooses between a step along x and, in best-x-or-y mode where that slope is at
 * least 1 in size, a step along y. Helpers hold each method's formulas. A failed evaluation, a
 * slope too small to divide by or a non-finite result returns false before the point is written.
 * The adapters at the end give one-variable engine formulas more variables by setting shared
 * program-state values before each call.
 */
#include "modules/diffeq/dvstap.h"

#include <cmath>
#include <utility>

#include "engine/programmastaat.h"

namespace lumetra {

namespace {

bool eindig(extended a, extended b) {
    return std::isfinite(a) && std::isfinite(b);
}

// A slope a step along y may divide by.
bool deelbaar(const Evaluation& k) {
    // Requires a defined value with |k| >= 1e-20, so 1/k stays finite.
    return k.defined && std::fabs(k.value) >= KLEINSTE_HELLING;
}

} // namespace

bool geldigemethode(std::int32_t m) {
    // Relies on the enum running without gaps from DV_EULER (0) to DV_RUNGEKUTTA (2).
    return m >= DV_EULER && m <= DV_RUNGEKUTTA;
}

// Negative sizes pass as well: for -0.1, |h| is at least KLEINSTE_STAP.
bool geldigestap(extended h) {
    // Written so that NaN fails it too.
    return std::isfinite(h) && std::fabs(h) >= KLEINSTE_STAP;
}

// ---- first order --------------------------------------------------------

namespace {

// Along y: the solution as x(y) with dx/dy = 1/f, y moving by exactly e.
bool stapiny(const Eerstefunctie& f, extended x, extended y, extended k1, extended e,
             Dvmethode methode, extended& nx) {
    // The caller enters only with |k1| >= 1, so 1/k1 is safe. Example, Euler: x = 0, k1 = 2, e =
    // 0.1 gives nx = 0.05 while y moves by 0.1.
    switch (methode) {
    case DV_EULER: nx = x + e / k1; return true;
    case DV_VOORSPELLER: {
        const Evaluation k2 = f(x + e / k1, y + e);
        if (!deelbaar(k2)) return false;
        // Averages the reciprocal slopes at the start and at the predicted point.
        nx = x + e * 0.5L * (1 / k1 + 1 / k2.value);
        return true;
    }
    case DV_RUNGEKUTTA: {
        const Evaluation k2 = f(x + 0.5L * e / k1, y + 0.5L * e);
        if (!deelbaar(k2)) return false;
        // Classical Runge-Kutta on dx/dy = 1/f: each stage advances x with the reciprocal of the
        // previous stage's slope.
        const Evaluation k3 = f(x + 0.5L * e / k2.value, y + 0.5L * e);
        if (!deelbaar(k3)) return false;
        const Evaluation k4 = f(x + e / k3.value, y + e);
        if (!deelbaar(k4)) return false;
        nx = x + (1 / k1 + 2 / k2.value + 2 / k3.value + 1 / k4.value) * e / 6;
        return true;
    }
    }
    // Reached only for a method number outside the enum.
    return false;
}

// Along x: x moving by exactly e.
bool stapinx(const Eerstefunctie& f, extended x, extended y, extended k1, extended e,
             Dvmethode methode, extended& ny) {
    switch (methode) {
    // Example: y = 1, k1 = 0.5, e = 0.1 gives ny = 1.05.
    case DV_EULER: ny = y + e * k1; return true;
    case DV_VOORSPELLER: {
        const Evaluation k2 = f(x + e, y + e * k1);
        if (!k2.defined) return false;
        ny = y + e * 0.5L * (k1 + k2.value);
        return true;
    }
    case DV_RUNGEKUTTA: {
        const Evaluation k2 = f(x + 0.5L * e, y + 0.5L * e * k1);
        if (!k2.defined) return false;
        const Evaluation k3 = f(x + 0.5L * e, y + 0.5L * e * k2.value);
        if (!k3.defined) return false;
        const Evaluation k4 = f(x + e, y + e * k3.value);
        if (!k4.defined) return false;
        ny = y + (k1 + 2 * k2.value + 2 * k3.value + k4.value) * e / 6;
        return true;
    }
    }
    return false;
}

} // namespace

bool berekenvolgendepunt(const Eerstefunctie& f, Dvpunt& punt, extended h, Dvmethode methode,
                         bool besteXofY) {
    const Evaluation k1 = f(punt.x, punt.y);
    if (!k1.defined) return false;
    extended nx = punt.x, ny = punt.y;
    // Example: k1 = 3, h = 0.1 and q set gives ny = y + 0.1, and by Euler nx = x + 0.1/3. With
    // |k1| < 1, or outside best mode, x moves by ±h instead.
    if (besteXofY && std::fabs(k1.value) >= 1) {
        const extended e = punt.q ? h : -h;
        ny = punt.y + e;
        if (!stapiny(f, punt.x, punt.y, k1.value, e, methode, nx)) return false;
    } else {
        const extended e = punt.p ? h : -h;
        nx = punt.x + e;
        if (!stapinx(f, punt.x, punt.y, k1.value, e, methode, ny)) return false;
    }
    // Nothing is written before this check, so a failed step leaves punt unchanged.
    if (!eindig(nx, ny)) return false;
    // The comparisons are strict, so an unchanged coordinate clears its flag. In x-only mode, p
    // keeps x moving in one direction.
    if (besteXofY) {
        punt.q = ny > punt.y;
        punt.p = nx > punt.x;
    }
    punt.x = nx;
    punt.y = ny;
    return true;
}

bool beginrichting(const Eerstefunctie& f, extended x, extended y, bool omgekeerd, Dvpunt& punt) {
    const Evaluation k = f(x, y);
    if (!k.defined) return false;
    punt.x = x;
    punt.y = y;
    punt.p = !omgekeerd;
    // With a positive slope, y moves with x. Example: omgekeerd false and k = -2 give p true and q
    // false; k = 0 also gives q = !p.
    punt.q = k.value > 0 ? punt.p : !punt.p;
    return true;
}

// ---- systems ------------------------------------------------------------

bool berekenvolgendepunt(const Systeemfunctie& f, const Systeemfunctie& g, Sdvpunt& punt,
                         extended h, Dvmethode methode) {
    const extended x = punt.x, y = punt.y, t = punt.t;
    // Either function undefined at the start fails the step.
    const Evaluation k1 = f(x, y, t), l1 = g(x, y, t);
    if (!k1.defined || !l1.defined) return false;
    Sdvpunt n;
    // t moves by exactly h, so a negative h runs backwards.
    n.t = t + h;
    switch (methode) {
    case DV_EULER:
        n.x = x + h * k1.value;
        n.y = y + h * l1.value;
        break;
    case DV_VOORSPELLER: {
        // The predicted point is judged at the new t.
        const extended xs = x + h * k1.value, ys = y + h * l1.value;
        const Evaluation k2 = f(xs, ys, n.t), l2 = g(xs, ys, n.t);
        if (!k2.defined || !l2.defined) return false;
        // Trapezium average of the start slopes and the slopes at the predicted point.
        n.x = x + h * (k1.value + k2.value) / 2;
        n.y = y + h * (l1.value + l2.value) / 2;
        break;
    }
    case DV_RUNGEKUTTA: {
        // m is the half step: stage 2 uses the k1/l1 slopes, stage 3 the stage-2 slopes, and stage
        // 4 a full step with the stage-3 slopes.
        const extended m = h / 2;
        const Evaluation k2 = f(x + m * k1.value, y + m * l1.value, t + m);
        const Evaluation l2 = g(x + m * k1.value, y + m * l1.value, t + m);
        if (!k2.defined || !l2.defined) return false;
        const Evaluation k3 = f(x + m * k2.value, y + m * l2.value, t + m);
        const Evaluation l3 = g(x + m * k2.value, y + m * l2.value, t + m);
        if (!k3.defined || !l3.defined) return false;
        const Evaluation k4 = f(x + h * k3.value, y + h * l3.value, t + h);
        const Evaluation l4 = g(x + h * k3.value, y + h * l3.value, t + h);
        if (!k4.defined || !l4.defined) return false;
        n.x = x + h * (k1.value + 2 * k2.value + 2 * k3.value + k4.value) / 6;
        n.y = y + h * (l1.value + 2 * l2.value + 2 * l3.value + l4.value) / 6;
        break;
    }
    default: return false;
    }
    if (!eindig(n.x, n.y) || !std::isfinite(n.t)) return false;
    // The whole point is replaced only after every check has passed.
    punt = n;
    return true;
}

// ---- second order -------------------------------------------------------

namespace {

// Along y: dx/dy = 1/v, dv/dy = F/v, y moving by exactly d.
bool tweedeiny(const Tweedefunctie& f, const Secdvpunt& s, extended F, extended d,
               Dvmethode methode, extended& nx, extended& nv) {
    const extended x = s.x, y = s.y, v = s.v;
    // Along y the slope of y is v, which is divided by; anything below 1e-20 fails.
    if (std::fabs(v) < KLEINSTE_HELLING) return false;
    switch (methode) {
    case DV_EULER:
        nx = x + d / v;
        // dv/dy = (dv/dx)(dx/dy) = F/v. Example: v = 2, F = 4, d = 0.1 gives nx = x + 0.05 and nv
        // = 2.2.
        nv = v + d * F / v;
        return true;
    case DV_VOORSPELLER: {
        const extended vs = v + d * F / v;
        // The predicted velocity can approach zero, so it is checked before division.
        if (std::fabs(vs) < KLEINSTE_HELLING) return false;
        const Evaluation Fs = f(x + d / v, y + d, vs);
        if (!Fs.defined) return false;
        nx = x + (d / 2) * (1 / v + 1 / vs);
        nv = v + (d / 2) * (F / v + Fs.value / vs);
        return true;
    }
    case DV_RUNGEKUTTA: {
        const extended m = d / 2;
        // Each stage velocity is checked before it becomes a divisor in the next stage.
        const extended v2 = v + m * F / v;
        if (std::fabs(v2) < KLEINSTE_HELLING) return false;
        const Evaluation F2 = f(x + m / v, y + m, v2);
        if (!F2.defined) return false;
        const extended v3 = v + m * F2.value / v2;
        if (std::fabs(v3) < KLEINSTE_HELLING) return false;
        const Evaluation F3 = f(x + m / v2, y + m, v3);
        if (!F3.defined) return false;
        const extended v4 = v + d * F3.value / v3;
        if (std::fabs(v4) < KLEINSTE_HELLING) return false;
        const Evaluation F4 = f(x + d / v3, y + d, v4);
        if (!F4.defined) return false;
        nx = x + (d / 6) * (1 / v + 2 / v2 + 2 / v3 + 1 / v4);
        nv = v + (d / 6) * (F / v + 2 * F2.value / v2 + 2 * F3.value / v3 + F4.value / v4);
        return true;
    }
    }
    return false;
}

// Along x: x moving by exactly c.
bool tweedeinx(const Tweedefunctie& f, const Secdvpunt& s, extended F, extended c,
               Dvmethode methode, extended& ny, extended& nv) {
    const extended x = s.x, y = s.y, v = s.v;
    switch (methode) {
    case DV_EULER:
        // Euler on y' = v, v' = F. Example: c = 0.1, v = 1, F = 2 gives ny = y + 0.1 and nv = 1.2.
        ny = y + c * v;
        nv = v + c * F;
        return true;
    case DV_VOORSPELLER: {
        const extended ys = y + c * v, vs = v + c * F;
        const Evaluation Fs = f(x + c, ys, vs);
        if (!Fs.defined) return false;
        ny = y + c * (v + vs) / 2;
        nv = v + c * (F + Fs.value) / 2;
        return true;
    }
    case DV_RUNGEKUTTA: {
        const extended m = c / 2;
        const extended v2 = v + m * F;
        // The stage velocities v2..v4 act as y's slopes, and F2..F4 as v's slopes.
        const Evaluation F2 = f(x + m, y + m * v, v2);
        if (!F2.defined) return false;
        const extended v3 = v + m * F2.value;
        const Evaluation F3 = f(x + m, y + m * v2, v3);
        if (!F3.defined) return false;
        const extended v4 = v + c * F3.value;
        const Evaluation F4 = f(x + c, y + c * v3, v4);
        if (!F4.defined) return false;
        ny = y + (c / 6) * (v + 2 * v2 + 2 * v3 + v4);
        nv = v + (c / 6) * (F + 2 * F2.value + 2 * F3.value + F4.value);
        return true;
    }
    }
    return false;
}

} // namespace

bool berekenvolgendepunt(const Tweedefunctie& f, Secdvpunt& punt, extended h, Dvmethode methode,
                         bool besteXofY) {
    const Evaluation F = f(punt.x, punt.y, punt.v);
    if (!F.defined) return false;
    // n starts as a copy, so the flags carry over unchanged in x-only mode.
    Secdvpunt n = punt;
    // Switches on the slope of y, which is v, rather than on F.
    if (besteXofY && std::fabs(punt.v) >= 1) {
        const extended d = punt.dy ? h : -h;
        n.y = punt.y + d;
        if (!tweedeiny(f, punt, F.value, d, methode, n.x, n.v)) return false;
    } else {
        const extended c = punt.dx ? h : -h;
        n.x = punt.x + c;
        if (!tweedeinx(f, punt, F.value, c, methode, n.y, n.v)) return false;
    }
    if (!eindig(n.x, n.y) || !std::isfinite(n.v)) return false;
    // Strict comparisons, as in the first-order step.
    if (besteXofY) {
        n.dy = n.y > punt.y;
        n.dx = n.x > punt.x;
    }
    punt = n;
    return true;
}

// ---- the engine's formulas ------------------------------------------------

Eerstefunctie eerstefunctie(Xfunctie f) {
    // Stores y as the evaluator's second value, and f reads it from there while evaluating at x.
    return [f = std::move(f)](extended x, extended y) {
        programmastaat().secondValue = y;
        return f(x);
    };
}

Systeemfunctie systeemfunctie(Xfunctie f) {
    return [f = std::move(f)](extended x, extended y, extended t) {
        // t becomes the third value, next to y as the second.
        programmastaat().secondValue = y;
        programmastaat().thirdValue = t;
        return f(x);
    };
}

Tweedefunctie tweedefunctie(Xfunctie f) {
    return [f = std::move(f)](extended x, extended y, extended v) {
        // v (y') becomes the third value.
        programmastaat().secondValue = y;
        programmastaat().thirdValue = v;
        return f(x);
    };
}

} // namespace lumetra
