#pragma once
// The meaning of each arithmetic instruction, shared by the byte-code
// interpreter and the translated fast form so the two cannot disagree.
// Each returns false when the result is undefined; a non-finite result is
// left for the caller to judge.
#include <cmath>

#include "engine/extended.h"
#include "engine/numerics.h"
#include "engine/parser.h"

namespace lumetra::ops {

// Functions of one argument (135..158, 168, 177, 186, 189).
inline bool unary(unsigned op, extended a, extended& v) {
    switch (op) {
    case OP_ARCTAN: v = std::atan(a); return true;
    case OP_ARCCOT: v = PI_EXT / 2 - std::atan(a); return true;
    case OP_ABS: v = std::fabs(a); return true;
    case OP_SINH: v = std::sinh(a); return true;
    case OP_COSH: v = std::cosh(a); return true;
    case OP_TANH: v = std::tanh(a); return true;
    case OP_COTH: v = 1 / std::tanh(a); return true;
    case OP_COSEC: v = 1 / std::sin(a); return true;
    case OP_SEC: v = 1 / std::cos(a); return true;
    case OP_SIN: v = std::sin(a); return true;
    case OP_COS: v = std::cos(a); return true;
    case OP_TAN: v = std::sin(a) / std::cos(a); return true;
    case OP_COT: v = std::cos(a) / std::sin(a); return true;
    case OP_EXP: v = std::exp(a); return true;
    case OP_LN:
        if (a <= 0) return false;
        v = std::log(a);
        return true;
    case OP_LOG:
        if (a <= 0) return false;
        v = std::log10(a);
        return true;
    case OP_WORTEL:
        if (a < 0) return false;
        v = std::sqrt(a);
        return true;
    case OP_KWADRAAT: v = a * a; return true;
    case OP_BL: v = blancmange(a); return true;
    case OP_SGN: v = a > 0 ? 1 : (a < 0 ? -1 : 0); return true;
    case OP_INT: v = std::floor(a); return true;
    case OP_ARCSIN:
        if (std::fabs(a) > 1) return false;
        v = std::asin(a);
        return true;
    case OP_ARCCOS:
        if (std::fabs(a) > 1) return false;
        v = std::acos(a);
        return true;
    case OP_NEG: v = -a; return true;
    case OP_UNAIRPLUS: v = a; return true;
    case OP_NOT: v = a == 0 ? 1 : 0; return true;
    case OP_RAT: v = rationalTest(a, 1e-9L, 10000); return true;
    case OP_FAC:
        if (!lnGamma(a + 1, v)) return false;
        v = std::exp(v);
        return true;
    case OP_CNORM: v = cnorm(a); return true;
    default: return false; // not an instruction of the real evaluator
    }
}

inline bool isUnary(unsigned op) {
    return (op >= OP_ARCTAN && op <= OP_NEG) || op == OP_UNAIRPLUS || op == OP_NOT ||
           op == OP_RAT || op == OP_FAC || op == OP_CNORM;
}

// Operations of two values (a deepest, b on top). x is the evaluation point,
// which the domain test compares against its bounds a and b.
inline bool binary(unsigned op, extended a, extended b, extended x, extended& v) {
    switch (op) {
    case OP_MIN: v = a - b; return true;
    case OP_PLUS: v = a + b; return true;
    case OP_MAAL: v = a * b; return true;
    case OP_DEEL:
    case OP_BREUK:
        if (b == 0) return false;
        v = a / b;
        return true;
    case OP_GELIJK: v = a == b; return true;
    case OP_GROTER: v = a > b; return true;
    case OP_KLEINER: v = a < b; return true;
    case OP_KLEINERGELIJK: v = a <= b; return true;
    case OP_GROTERGELIJK: v = a >= b; return true;
    case OP_ONGELIJK: v = a != b; return true;
    case OP_AND: v = (a == 0 || b == 0) ? 0 : 1; return true;
    case OP_OR: v = (a == 0 && b == 0) ? 0 : 1; return true;
    case OP_MACHT:
    case OP_ALGMACHT: return generalPower(a, b, v);
    case OP_BIN: {
        extended g1, g2, g3;
        if (!lnGamma(a + 1, g1) || !lnGamma(b + 1, g2) || !lnGamma(a - b + 1, g3)) return false;
        v = std::exp(g1 - g2 - g3);
        return true;
    }
    case OP_NLOG:
        if (b <= 0 || a <= 0 || a == 1) return false;
        v = std::log(b) / std::log(a);
        return true;
    case OP_NWORTEL: return a != 0 && generalPower(b, 1 / a, v);
    case OP_DOMEIN:
        if (!(a <= x && x <= b)) return false;
        v = 1;
        return true;
    default: return false;
    }
}

inline bool isBinary(unsigned op) {
    switch (op) {
    case OP_MIN:
    case OP_PLUS:
    case OP_MAAL:
    case OP_DEEL:
    case OP_BREUK:
    case OP_GELIJK:
    case OP_GROTER:
    case OP_KLEINER:
    case OP_KLEINERGELIJK:
    case OP_GROTERGELIJK:
    case OP_ONGELIJK:
    case OP_AND:
    case OP_OR:
    case OP_MACHT:
    case OP_ALGMACHT:
    case OP_BIN:
    case OP_NLOG:
    case OP_NWORTEL:
    case OP_DOMEIN: return true;
    default: return false;
    }
}

// Operations of three values (a deepest, c on top).
inline bool ternary(unsigned op, extended a, extended b, extended c, extended& v) {
    if (op == OP_RATIONAL) {
        v = rationalTest(a, b, c);
        return true;
    }
    if (c == 0) return false; // norm with no spread
    v = std::exp(-(a - b) * (a - b) / (2 * c * c)) / (c * std::sqrt(2 * PI_EXT));
    return true;
}

// How many arguments an instruction takes from a separator chain: it uses
// up one separator fewer than that, so min and max count only their own.
inline int separatorArguments(unsigned op) {
    switch (op) {
    case OP_BREUK:
    case OP_BIN:
    case OP_NLOG:
    case OP_NWORTEL:
    case OP_DOMEIN:
    case OP_GRAD: return 2;
    case OP_RATIONAL:
    case OP_NORM:
    case OP_AREA: return 3;
    default: return 1;
    }
}

} // namespace lumetra::ops
