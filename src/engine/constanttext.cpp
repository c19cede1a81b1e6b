/*
 * Computes the value of a short constant text by scanning and parsing it into a tree, then walking
 * that tree recursively. compute gives number nodes their value and combines child values for a
 * small set of operations. Anything else makes the whole text undefined: identifiers, other
 * operations, a negative root, division by zero or a non-finite result.
 */
#include "engine/constanttext.h"

#include <cmath>
#include <string>

#include "engine/compiler.h"
#include "engine/parser.h"
#include "engine/scanner.h"

namespace lumetra {

namespace {

bool compute(const TNode* n, extended& v) {
    if (!n) return false;
    if (n->kind == NK_REEEL || n->kind == NK_RATIONAAL) {
        v = n->value;
        return true;
    }
    if (n->kind != NK_OPERATIE) return false; // an identifier
    extended a = 0, b = 0;
    switch (n->code) {
    case OP_E: v = E_EXT; return true;
    case OP_PI: v = PI_EXT; return true;
    case OP_SIN:
    case OP_COS:
    case OP_WORTEL:
    case OP_NEG:
    case OP_UNAIRPLUS:
    case OP_NOT:
        if (!compute(n->left, a)) return false;
        switch (n->code) {
        case OP_SIN: v = std::sin(a); break;
        case OP_COS: v = std::cos(a); break;
        case OP_WORTEL:
            if (a < 0) return false;
            v = std::sqrt(a);
            break;
        case OP_NEG: v = -a; break;
        case OP_UNAIRPLUS: v = a; break;
        // Logical not: 1 for a zero operand and 0 for any other, so not 3 gives 0.
        default: v = a == 0 ? 1 : 0;
        }
        return std::isfinite(v);
    case OP_PLUS:
    case OP_MIN:
    case OP_MAAL:
    case OP_DEEL:
    case OP_GELIJK:
    case OP_GROTER:
    case OP_KLEINER:
    case OP_AND:
    case OP_OR:
        if (!compute(n->left, a) || !compute(n->right, b)) return false;
        switch (n->code) {
        case OP_PLUS: v = a + b; break;
        case OP_MIN: v = a - b; break;
        case OP_MAAL: v = a * b; break;
        case OP_DEEL:
            if (b == 0) return false;
            v = a / b;
            break;
        // Comparisons store the bool as 1 or 0, so 2>1 gives 1.
        case OP_GELIJK: v = a == b; break;
        case OP_GROTER: v = a > b; break;
        case OP_KLEINER: v = a < b; break;
        case OP_AND: v = (a != 0 && b != 0) ? 1 : 0; break;
        default: v = (a != 0 || b != 0) ? 1 : 0;
        }
        return std::isfinite(v);
    default: return false;
    }
}

} // namespace

Evaluation EvaluateConstantText(std::string_view text, const TNameTable& table) {
    Evaluation e;
    // Texts at or above the compiler's length limit stay undefined without being scanned.
    if (text.size() >= MAX_FORMULE_LENGTE) return e;
    std::string buffer(text);
    TScanner scanner(buffer, table);
    TDag dag;
    TParser parser(scanner, dag, table);
    extended v;
    // Both steps must succeed: a text such as x+1 may parse, yet compute fails on the variable, so
    // the result stays undefined.
    if (parser.Parse() && compute(dag.root, v)) {
        e.value = v;
        e.defined = true;
    }
    return e;
}

} // namespace lumetra
