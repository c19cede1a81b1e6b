#pragma once
// Small helpers shared by the engine tests.
#include <map>
#include <sstream>
#include <string>

#include "engine/compiler.h"
#include "engine/evaluator.h"
#include "engine/parser.h"

namespace lumetra::test {

// A tree as "(code left right)"; parameters by name, rationals as n/d,
// reals by value, name-table leaves as their code.
inline std::string dump(const TNode* n) {
    if (!n) return "_";
    std::ostringstream s;
    switch (n->kind) {
    case NK_VARIABELE: return n->name;
    case NK_RATIONAAL: s << n->num << '/' << n->den; return s.str();
    case NK_REEEL: s << static_cast<double>(n->value); return s.str();
    default: break;
    }
    if (!n->left && !n->right) {
        s << '#' << int(n->code);
        return s.str();
    }
    s << '(' << int(n->code);
    if (n->code == OP_MAAL && n->name == "*+") s << '+';
    s << ' ' << dump(n->left);
    if (n->right) s << ' ' << dump(n->right);
    s << ')';
    return s.str();
}

// Compiles with x as horizontal and y as vertical variable, sets the named
// parameters (others 1) and evaluates at x.
inline Evaluation evalAt(const std::string& text, extended x,
                         const std::map<std::string, extended>& params = {},
                         CompileOptions options = {}, bool interpreted = false) {
    if (options.xName.empty()) options.xName = "x";
    if (options.yName.empty()) options.yName = "y";
    options.allowEquation = true;
    CompileResult r = CompileFormula(text, options);
    if (!r.ok) return {};
    for (std::size_t i = 0; i < r.parameters.size(); ++i) {
        auto it = params.find(r.parameters[i]);
        r.compiled.slots[i + 1] = it == params.end() ? 1 : it->second;
    }
    return interpreted ? EvaluateInterpreted(r.compiled, x) : Evaluate(r.compiled, x);
}

inline std::string codeBytes(const Compiled& c) {
    std::ostringstream s;
    for (char ch : c.code())
        s << int(static_cast<unsigned char>(ch)) << ' ';
    s << 0;
    return s.str();
}

} // namespace lumetra::test
