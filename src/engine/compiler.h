#pragma once
// From linear formula text to compiled code: parse, normalise, fold constants
// and emit postfix byte code with its slot table.
#include <string>
#include <string_view>
#include <vector>

#include "engine/compiled.h"
#include "engine/nametable.h"

namespace lumetra {

struct CompileOptions {
    std::string xName;      // horizontal variable
    std::string secondName; // second and third variables
    std::string thirdName;
    std::string yName; // vertical variable
    bool allowEquation = false;
    bool requireEquation = false;
    bool allowParameters = true;
    extended lower = -NIETGEZET;
    extended upper = NIETGEZET;
};

// One call of a user function in the code.
struct TRef {
    int position = 0;
    EntryHandle entry = 0;
};

struct CompileResult {
    bool ok = false;
    std::string message;                 // the Dutch message, empty when there is none
    std::vector<std::string> parameters; // sorted, lower case
    std::vector<TRef> references;
    Compiled compiled; // code and slot table; the domain is in the code
};

// Texts this long or longer are refused outright.
inline constexpr std::size_t MAX_FORMULE_LENGTE = 251;

CompileResult CompileFormula(std::string_view text, const CompileOptions& options,
                             TNameTable& table = naamtabel());

} // namespace lumetra
