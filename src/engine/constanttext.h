#pragma once
// Values of constant texts typed into number fields, such as "2p" or "sqrt(2)/2".
#include <string_view>

#include "engine/evaluator.h"

namespace lumetra {

// Computes the parsed tree directly, without folding or compiling; only a
// few operations are known here. Not defined for anything else.
Evaluation EvaluateConstantText(std::string_view text, const TNameTable& table = naamtabel());

} // namespace lumetra
