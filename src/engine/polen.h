#pragma once
// Which compiled formulas can have poles: the graph code samples those more
// carefully around steep climbs, so they are found by reading the code once.
#include <functional>

#include "engine/compiled.h"

namespace lumetra {

// The compiled code of the user function an entry handle names, when the
// caller knows it for a function it owns; null for any other.
using Aanroepdoel = std::function<const Compiled*(EntryHandle)>;

// Calls between user functions are followed this deep; the compiler refuses
// cycles, but stored code is not trusted to be free of them.
inline constexpr int MAX_POOLDIEPTE = 8;

// True when the code contains an operation that can run off to infinity at a
// finite argument (a division, a fraction bar, tan, cot, sec, cosec, coth, a
// power), or calls a user function that can. A call is followed into the code
// `doel` gives for it; a call it does not know, and damaged code, count as a
// possible pole.
bool zoekpolen(const Compiled& code, const Aanroepdoel& doel);

} // namespace lumetra
