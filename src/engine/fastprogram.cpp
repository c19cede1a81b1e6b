/*
 * Translates postfix byte code into a tree of nodes, each holding a pointer to the function that
 * computes it, so an evaluation is a chain of direct calls instead of an instruction loop.
 * FastTranslator replays the code on a stack whose values are either leaves or nodes already
 * built. A leaf is a base and index into the Context arrays; each operation replaces its top
 * operands with a new node. The two branches of an if are translated from copies of the stack and
 * joined into one conditional node. translate yields null for code it does not cover, leaving that
 * code to the interpreter; run builds the Context and calls the root.
 */
#include "engine/fastprogram.h"

#include <array>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/compiled.h"
#include "engine/evaluator.h"
#include "engine/operations.h"

namespace lumetra {

// A leaf reads base[base][index]; pi, for example, is base 4 index 1, which is constants[1].
struct FastProgram::Context {
    // 0 the slots, 1 x, 2 the second and 3 the third variable, 4 e and pi.
    const extended* base[5];
    const TNameTable* table;
};

namespace {

using Node = FastProgram::Node;
using Leaf = FastProgram::Leaf;
using Ctx = FastProgram::Context;
using Fn = FastProgram::Fn;
using Operand = FastProgram::Operand;

// A NaN marks an undefined result; it either carries upward or is stopped by the hides checks.
constexpr extended UNDEF = std::numeric_limits<extended>::quiet_NaN();
constexpr int STAPEL = 125;
// Deeper trees stay with the interpreter, so no stored code can run the
// evaluation's own stack out.
constexpr std::size_t MAX_CODE = 2048;
// Bounds both the node depth of a value and the nesting of ifs, since every level costs one nested
// fn call when the tree runs.
constexpr int MAX_DIEPTE = 256;
constexpr unsigned OP_LAAGSTE = OPERATIE_EERSTE;
// Counts the operation bytes from OPERATIE_EERSTE to OPERATIE_LAATSTE inclusive; the function
// tables are indexed by op - OP_LAAGSTE.
constexpr unsigned OP_AANTAL = OPERATIE_LAATSTE - OPERATIE_EERSTE + 1;

// Order matters: push(4, 0) reads e and push(4, 1) reads pi.
const extended constants[2] = {E_EXT, PI_EXT};

// Operations that can turn a non-finite operand into a finite result; they
// check operands that are themselves results of operations.
constexpr bool hides(unsigned op) {
    switch (op) {
    case OP_ARCTAN:
    case OP_ARCCOT:
    case OP_TANH:
    case OP_COTH:
    case OP_EXP:
    case OP_SGN:
    case OP_NOT:
    case OP_RAT:
    case OP_CNORM:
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
    case OP_NLOG:
    case OP_NWORTEL:
    case OP_DOMEIN:
    case OP_RATIONAL:
    case OP_NORM: return true;
    default: return false;
    }
}

inline extended leafValue(const Leaf& l, const Ctx& c) {
    return c.base[l.base][l.index];
}

// Whether the operand is a leaf is a template argument, so the choice costs nothing at run time;
// any below decides at run time instead.
template <bool Leaf> inline extended get(const Node* n, const FastProgram::Leaf& l, const Ctx& c) {
    if constexpr (Leaf)
        return leafValue(l, c);
    else
        return n->fn(*n, c);
}

inline extended any(const Node* n, const Leaf& l, const Ctx& c) {
    return n ? n->fn(*n, c) : leafValue(l, c);
}

// An operand that could be hidden must be finite when it comes from an operation.
inline bool hidden(const Node* n, extended v) {
    // Leaf operands are never reported, only non-finite results of nodes.
    return n && !std::isfinite(v);
}

template <unsigned OP, bool LA> extended unaryFn(const Node& n, const Ctx& c) {
    const extended a = get<LA>(n.a, n.la, c);
    // The test is compiled in only when the operand is a node and the operation is one that hides.
    if constexpr (hides(OP) && !LA)
        if (!std::isfinite(a)) return UNDEF;
    extended v;
    return ops::unary(OP, a, v) ? v : UNDEF;
}

template <unsigned OP, bool LA, bool LB> extended binaryFn(const Node& n, const Ctx& c) {
    const extended a = get<LA>(n.a, n.la, c);
    const extended b = get<LB>(n.b, n.lb, c);
    if constexpr (hides(OP))
        if ((!LA && !std::isfinite(a)) || (!LB && !std::isfinite(b))) return UNDEF;
    extended v;
    // Binary operations also receive x, read through base[1].
    return ops::binary(OP, a, b, *c.base[1], v) ? v : UNDEF;
}

template <bool LA, bool LB, bool LC> extended fractionPowerFn(const Node& n, const Ctx& c) {
    const extended a = get<LA>(n.a, n.la, c);
    const extended p = get<LB>(n.b, n.lb, c);
    const extended q = get<LC>(n.c, n.lc, c);
    // Whole powers as the repeated squaring computes them, without the call.
    if (q == 1) {
        if (p == 2) return a * a;
        if (p == 3) return a * (a * a);
        if (p == 1) return a;
    }
    extended v;
    return fractionPower(a, p, q, v) ? v : UNDEF;
}

extended ternaryFn(const Node& n, const Ctx& c) {
    const extended a = any(n.a, n.la, c), b = any(n.b, n.lb, c), d = any(n.c, n.lc, c);
    // Every node operand is tested here, since both ternary operations are in hides.
    if (hidden(n.a, a) || hidden(n.b, b) || hidden(n.c, d)) return UNDEF;
    extended v;
    return ops::ternary(n.op, a, b, d, v) ? v : UNDEF;
}

extended conditionalFn(const Node& n, const Ctx& c) {
    const extended cond = any(n.a, n.la, c);
    if (hidden(n.a, cond)) return UNDEF;
    // Only the chosen branch is computed: if(x<0; 0; 1) at x 2 gives 1 without computing the first
    // value.
    return cond != 0 ? any(n.b, n.lb, c) : any(n.c, n.lc, c);
}

extended leafFn(const Node& n, const Ctx& c) {
    return leafValue(n.la, c);
}

extended callFn(const Node& n, const Ctx& c) {
    extended v;
    // lb is the slot leaf that holds the function's handle; a is the argument.
    return callUserFunction(*c.table, leafValue(n.lb, c), any(n.a, n.la, c), v) ? v : UNDEF;
}

extended sequenceFn(const Node& n, const Ctx& c) {
    extended v;
    return sequenceTerm(sequenceNumber(n.op), any(n.a, n.la, c), v) ? v : UNDEF;
}

// Tables of the instances above, one per instruction byte from 128 on.
template <bool LA, std::size_t... I>
constexpr std::array<Fn, sizeof...(I)> unaries(std::index_sequence<I...>) {
    // Entry i instantiates the function for byte OP_LAAGSTE + i, including bytes that are not
    // unary; region picks from this table only after ops::isUnary.
    return {&unaryFn<OP_LAAGSTE + I, LA>...};
}
template <bool LA, bool LB, std::size_t... I>
constexpr std::array<Fn, sizeof...(I)> binaries(std::index_sequence<I...>) {
    return {&binaryFn<OP_LAAGSTE + I, LA, LB>...};
}
constexpr auto opIndices = std::make_index_sequence<OP_AANTAL>();
constexpr std::array<Fn, OP_AANTAL> unaryTable[2] = {unaries<false>(opIndices),
                                                     unaries<true>(opIndices)};
// Indexed by whether a is a leaf, whether b is a leaf, and then the operation index.
constexpr std::array<Fn, OP_AANTAL> binaryTable[2][2] = {
    {binaries<false, false>(opIndices), binaries<false, true>(opIndices)},
    {binaries<true, false>(opIndices), binaries<true, true>(opIndices)}};
constexpr Fn fractionPowerTable[2][2][2] = {
    {{&fractionPowerFn<false, false, false>, &fractionPowerFn<false, false, true>},
     {&fractionPowerFn<false, true, false>, &fractionPowerFn<false, true, true>}},
    {{&fractionPowerFn<true, false, false>, &fractionPowerFn<true, false, true>},
     {&fractionPowerFn<true, true, false>, &fractionPowerFn<true, true, true>}}};

extended minMaxFn(const Node& n, const Ctx& c) {
    extended v = 0;
    // count is the number of separators plus one, so min(a; b; c) has three operands.
    for (std::uint32_t i = 0; i < n.count; ++i) {
        const Operand& o = n.list[i];
        const extended w = any(o.node, o.leaf, c);
        if (hidden(o.node, w)) return UNDEF;
        v = i == 0 ? w : n.op == OP_KLEINSTE ? std::fmin(v, w) : std::fmax(v, w);
    }
    return v;
}

} // namespace

class FastTranslator {
  public:
    FastTranslator(const std::string& code, FastProgram& p) : code_(code), p_(p) {
        // One node per byte at most, and one for a root that is a leaf: the
        // storage never moves while nodes point into it.
        p_.nodes_.reserve(code.size() + 1);
        p_.lists_.reserve(code.size());
    }

    bool translate() {
        // Empty or overlong code is refused before any node is built.
        if (code_.empty() || code_.size() > MAX_CODE) return false;
        std::vector<Value> stack;
        int separators = 0;
        // Well-formed code leaves exactly one value: the result.
        if (!region(0, code_.size(), stack, separators, 0) || stack.size() != 1) return false;
        Value root = stack[0];
        // run always calls root_->fn, so a root that is a bare leaf, such as the code of x alone,
        // gets a leafFn node.
        if (!root.node) {
            Node& n = newNode(leafFn);
            n.la = root.leaf;
            root.node = &n;
        }
        p_.root_ = root.node;
        return true;
    }

  private:
    struct Value {
        // depth is 0 for a leaf and one more than the deepest operand for a node.
        const Node* node = nullptr; // null: the leaf
        Leaf leaf;
        int depth = 0;
    };

    Node& newNode(Fn fn) {
        p_.nodes_.emplace_back();
        p_.nodes_.back().fn = fn;
        return p_.nodes_.back();
    }

    // Takes the top n values as the operands a, b, c of a new node, which
    // then stands in their place.
    Node& combine(std::vector<Value>& stack, int n, unsigned op, Fn fn) {
        Node& node = newNode(fn);
        node.op = static_cast<std::uint8_t>(op);
        const Node** nodes[3] = {&node.a, &node.b, &node.c};
        Leaf* leaves[3] = {&node.la, &node.lb, &node.lc};
        // Callers check beforehand that the stack holds n values, with n at most 3.
        std::size_t first = stack.size() - static_cast<std::size_t>(n);
        int depth = 0;
        for (int i = 0; i < n; ++i) {
            const Value& v = stack[first + static_cast<std::size_t>(i)];
            *nodes[i] = v.node;
            *leaves[i] = v.leaf;
            depth = std::max(depth, v.depth);
        }
        stack.resize(first);
        stack.push_back({&node, {}, depth + 1});
        return node;
    }

    bool region(std::size_t begin, std::size_t end, std::vector<Value>& stack, int& separators,
                int nesting);
    bool conditional(std::size_t& pc, std::size_t end, std::vector<Value>& stack, int& separators,
                     int nesting);

    const std::string& code_;
    FastProgram& p_;
};

bool FastTranslator::region(std::size_t begin, std::size_t end, std::vector<Value>& stack,
                            int& separators, int nesting) {
    auto consume = [&](int args) {
        separators = separators > args - 1 ? separators - (args - 1) : 0;
    };
    auto push = [&](std::uint8_t base, unsigned index) {
        if (stack.size() >= STAPEL) return false;
        stack.push_back({nullptr, {base, static_cast<std::uint16_t>(index)}, 0});
        return true;
    };
    for (std::size_t pc = begin; pc < end;) {
        // The depth is checked before each instruction, so a node deeper than MAX_DIEPTE ends the
        // translation at the next byte.
        if (!stack.empty() && stack.back().depth > MAX_DIEPTE) return false;
        const unsigned op = static_cast<unsigned char>(code_[pc]);
        if (op == OP_EINDE) return false; // an early end: leave such code to the interpreter
        // Handled before pc moves, because conditional reads the whole jump instruction together
        // with its target.
        if (op == OP_SPRINGNIET) {
            if (!conditional(pc, end, stack, separators, nesting)) return false;
            continue;
        }
        ++pc;
        if (isSlot(op)) {
            // Records the highest slot byte read, for the slot count check made before running.
            p_.maxSlot_ = std::max(p_.maxSlot_, static_cast<int>(op));
            if (!push(0, op)) return false;
            continue;
        }
        if (isCall(op) || isSequence(op)) {
            if (stack.empty()) return false;
            if (isCall(op)) {
                const int slot = callSlot(op);
                if (slot < 1) return false;
                p_.maxSlot_ = std::max(p_.maxSlot_, slot);
                Node& n = combine(stack, 1, op, callFn);
                // The callee's handle comes from this slot, set after combine because combine
                // fills only the operands.
                n.lb = {0, static_cast<std::uint16_t>(slot)};
            } else {
                combine(stack, 1, op, sequenceFn);
            }
            continue;
        }
        const std::size_t size = stack.size();
        // Counts from the top of the stack as it was before this instruction: 1 is the top value.
        auto isLeaf = [&](std::size_t fromTop) { return !stack[size - fromTop].node; };
        switch (op) {
        case OP_X:
            if (!push(1, 0)) return false;
            continue;
        case OP_TWEEDE:
            if (!push(2, 0)) return false;
            continue;
        case OP_DERDE:
            if (!push(3, 0)) return false;
            continue;
        case OP_E:
            if (!push(4, 0)) return false;
            continue;
        case OP_PI:
            if (!push(4, 1)) return false;
            continue;
        case OP_KOMMA: ++separators; continue;
        case OP_UNAIRPLUS:
            if (stack.empty()) return false;
            continue;
        case OP_BREUKMACHT: {
            // Base, denominator, numerator: the node takes the numerator as b
            // and the denominator as c.
            if (size < 3) return false;
            std::swap(stack[size - 2], stack[size - 1]);
            // The table is indexed after the swap, so isLeaf(2) now describes the numerator.
            combine(stack, 3, op, fractionPowerTable[isLeaf(3)][isLeaf(2)][isLeaf(1)]);
            continue;
        }
        case OP_RATIONAL:
        case OP_NORM:
            if (size < 3) return false;
            combine(stack, 3, op, ternaryFn);
            // Using three arguments uses up two separators: with 2 pending, 0 remain.
            consume(3);
            continue;
        case OP_KLEINSTE:
        case OP_GROOTSTE: {
            std::size_t n = static_cast<std::size_t>(separators) + 1;
            if (size < n) return false;
            Node& node = newNode(minMaxFn);
            node.op = static_cast<std::uint8_t>(op);
            node.first = static_cast<std::uint32_t>(p_.lists_.size());
            node.count = static_cast<std::uint32_t>(n);
            int depth = 0;
            for (std::size_t i = size - n; i < size; ++i) {
                p_.lists_.push_back({stack[i].node, stack[i].leaf});
                depth = std::max(depth, stack[i].depth);
            }
            stack.resize(size - n);
            stack.push_back({&node, {}, depth + 1});
            // The list used every pending separator.
            separators = 0;
            continue;
        }
        default: break;
        }
        // Bytes outside the operation range would index past the tables.
        if (op < OP_LAAGSTE || op >= OP_LAAGSTE + OP_AANTAL) return false;
        if (ops::isUnary(op)) {
            if (size < 1) return false;
            combine(stack, 1, op, unaryTable[isLeaf(1)][op - OP_LAAGSTE]);
            continue;
        }
        if (ops::isBinary(op)) {
            if (size < 2) return false;
            combine(stack, 2, op, binaryTable[isLeaf(2)][isLeaf(1)][op - OP_LAAGSTE]);
            consume(ops::separatorArguments(op));
            continue;
        }
        return false; // grad, area, tables and unknown bytes stay with the interpreter
    }
    return true;
}

// if: condition, 170 o1, first value, 171 o2, second value.
bool FastTranslator::conditional(std::size_t& pc, std::size_t end, std::vector<Value>& stack,
                                 int& separators, int nesting) {
    Instructie springniet, spring;
    // The jump must follow a condition already on the stack; the nesting limit bounds the
    // recursion of region.
    if (stack.empty() || nesting > MAX_DIEPTE || !leesinstructie(code_, pc, end, springniet))
        return false;
    // The jump if false lands right after the jump that closes the first value.
    const std::size_t target1 = springniet.doel;
    // The instruction just before target1 must be an unconditional jump that ends exactly at
    // target1; any other layout is not an if this translator handles.
    if (target1 < pc + 4 || !leesinstructie(code_, target1 - 2, end, spring) ||
        spring.op != OP_SPRING || spring.volgende != target1)
        return false;
    const std::size_t target2 = spring.doel;
    // Both branches start from the stack without the condition. Each must put back exactly one
    // value and end with the same pending separators, or the joined state would differ by branch.
    std::vector<Value> first = stack, second = stack;
    first.pop_back();
    second.pop_back();
    int sepFirst = separators, sepSecond = separators;
    if (!region(springniet.volgende, target1 - 2, first, sepFirst, nesting + 1) ||
        first.size() != stack.size() || !region(target1, target2, second, sepSecond, nesting + 1) ||
        second.size() != stack.size() || sepFirst != sepSecond)
        return false;
    // The condition is still on top of the original stack, so combine takes condition, first and
    // second value as a, b and c.
    stack.push_back(first.back());
    stack.push_back(second.back());
    combine(stack, 3, OP_IF, conditionalFn);
    separators = sepFirst;
    // Translation resumes after the second value, where both branches meet.
    pc = target2;
    return true;
}

void Compiled::setCode(std::string code) {
    code_ = std::move(code);
    // Every new code is translated at once; program_ is null when the code is not covered, and
    // evaluation then falls back to the interpreter.
    program_ = FastProgram::translate(code_);
}

std::shared_ptr<const FastProgram> FastProgram::translate(const std::string& code) {
    auto p = std::make_shared<FastProgram>();
    if (!FastTranslator(code, *p).translate()) return nullptr;
    // The operand lists are complete now and stay where they are.
    for (Node& n : p->nodes_)
        if (n.fn == &minMaxFn) n.list = p->lists_.data() + n.first;
    return p;
}

extended FastProgram::run(const extended* slots, const extended& x, const TNameTable& table) const {
    const Programmastaat& staat = programmastaat();
    // The second and third variables are read through their addresses in program state, so each
    // run sees their values at call time.
    const Context c{{slots, &x, &staat.secondValue, &staat.thirdValue, constants}, &table};
    return root_->fn(*root_, c);
}

} // namespace lumetra
