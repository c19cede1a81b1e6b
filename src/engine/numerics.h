#pragma once
// The numeric methods behind the built-in functions. Each reports an
// undefined result by returning false; none throws or traps.
#include <cstdint>

#include "engine/extended.h"

namespace lumetra {

// The continued-fraction expansion of |a| until a convergent is within 1E-9;
// p carries the sign of a. False when p or q reach 2^31 - 1 or q >= 10000.
bool rationalApprox(extended a, std::int64_t& p, std::int64_t& q);

// 1 when the first convergent of |x| within tol has a denominator below
// maxden, else 0; a fault gives 1.
extended rationalTest(extended x, extended tol, extended maxden);

// base^exponent for any real exponent, with odd roots of negative numbers.
bool generalPower(extended base, extended exponent, extended& result);

// base^(p/q) for whole p and q > 0.
bool fractionPower(extended base, extended p, extended q, extended& result);

// ln of the gamma function by the six-term Lanczos series.
bool lnGamma(extended z, extended& result);

// The standard normal distribution function.
extended cnorm(extended x);

// The blancmange (Takagi) function.
extended blancmange(extended x);

} // namespace lumetra
