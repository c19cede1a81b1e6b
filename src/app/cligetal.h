#pragma once
// Numbers on the command line: plain numbers, or constant texts such as
// "pi/2", "-2π" or "sqrt(2)", read as the formula engine reads them.
#include <string>

#include "engine/extended.h"

namespace lumetra {

// False when the text is not a number or its value is undefined.
bool parseNumber(const std::string& s, extended& v);

} // namespace lumetra
