#pragma once
// Runs compiled code at one value of the horizontal variable, in extended
// precision, with a strict notion of undefined: outside the domain, at a pole,
// on any arithmetic fault and beyond 1E10 in magnitude there is no value.
#include <memory>
#include <vector>

#include "engine/compiled.h"
#include "engine/nametable.h"
#include "engine/programmastaat.h"

namespace lumetra {

struct Evaluation {
    extended value = NIETGEZET; // NIETGEZET when undefined
    bool defined = false;
};

// Calls of user functions nest at most this deep; deeper calls are undefined,
// so a function that calls itself cannot recurse without end.
inline constexpr int MAX_AANROEPDIEPTE = 32;

Evaluation Evaluate(const Compiled& f, extended x, const TNameTable& table = naamtabel());

// Always runs the byte code itself, never its translated form; tests and the
// fuzzer compare the two.
Evaluation EvaluateInterpreted(const Compiled& f, extended x,
                               const TNameTable& table = naamtabel());

// The pieces of an evaluation that both forms of code share.
// Calls the user function whose handle a slot holds, within the depth limit.
bool callUserFunction(const TNameTable& table, extended slot, extended argument, extended& result);
// Term m of sequence k, when m is a whole number within its table.
bool sequenceTerm(std::size_t k, extended m, extended& result);

} // namespace lumetra
