#pragma once
// The number type of the whole engine: the x87 80-bit extended format, which
// documents store as 10-byte values.
#include <cfloat>

namespace lumetra {

using extended = long double;
static_assert(LDBL_MANT_DIG == 64, "extended must be the 80-bit x87 format");

// "Not set" or "undefined" everywhere: open range ends, empty table cells,
// the value of an undefined evaluation.
inline constexpr extended NIETGEZET = 1e100L;

// Evaluated values beyond this magnitude count as undefined.
inline constexpr extended GROOTSTE_WAARDE = 1e10L;

inline constexpr extended PI_EXT = 3.14159265358979323846264338327950288L;
inline constexpr extended E_EXT = 2.71828182845904523536028747135266250L;

} // namespace lumetra
