#pragma once
// Taylor coefficients of a compiled formula, computed exactly up to rounding:
// the formula's code is run a second time, on truncated power series in
// t = x - a instead of numbers (Taylor-mode differentiation). Every
// instruction has its series rule; what has none (calls, tests, jumps,
// general powers) makes the whole computation fail.
#include <array>
#include <optional>

#include "engine/compiled.h"

namespace lumetra {

// At most 33 coefficients c0 .. c32 of c0 + c1·t + ... + c32·t^32.
inline constexpr int TAYLOR_TERMEN = 33;
// The stack of series holds at most this many entries.
inline constexpr int TAYLOR_STAPEL = 25;
// A coefficient this large in size ends a series (it is cut) or a product
// (it fails).
inline constexpr extended TAYLOR_GRENS = 1e100L;
// Below this in size a coefficient counts as zero where the rules divide.
inline constexpr extended TAYLOR_NUL = 1e-30L;

// A truncated series: the coefficients c[0 .. lengte), fewer than 33 when a
// computation had to cut it. It lives on the stack: no allocation.
struct taylorpolynoom {
    std::array<extended, TAYLOR_TERMEN> c{};
    int lengte = TAYLOR_TERMEN;

    extended operator[](int k) const { return c[static_cast<std::size_t>(k)]; }
    extended& operator[](int k) { return c[static_cast<std::size_t>(k)]; }
};

// The coefficient series of the code about a, or none when a step has no
// series (an instruction without a rule, a pole, a non-whole power, too
// deep a stack, damaged code).
std::optional<taylorpolynoom> taylorreeks(const Compiled& f, extended a);

// k! for k = 0 .. 32, from a table filled once.
extended taylorfaculteit(int k);

} // namespace lumetra
