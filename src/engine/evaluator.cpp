#include "engine/evaluator.h"

#include <cmath>

#include "engine/fastprogram.h"
#include "engine/operations.h"

namespace lumetra {

namespace {

constexpr int STAPEL = 125;
// Strips of area sums, and points of difference quotients, that one
// evaluation may compute in all, nested sums included: beyond it the value
// is undefined rather than slow.
#ifndef LUMETRA_FUZZING
constexpr long long MAX_STROKEN = 10'000'000;
#else
// A fuzzer must try thousands of inputs a second; one that sums ten million
// strips would leave it a handful. A small budget meets the same limit.
constexpr long long MAX_STROKEN = 256;
#endif

// Calls of user functions that one evaluation may make in all. The depth
// limit alone does not bound a recursion that ends but doubles its work at
// every level, such as if(x<0; 0; [f](x-1) + [f](x-1)).
#ifndef LUMETRA_FUZZING
constexpr long long MAX_AANROEPEN = 100'000;
#else
// Small in a fuzzer for the same reason, yet above the depth limit, so a
// plain recursion still ends on the depth.
constexpr long long MAX_AANROEPEN = 4 * MAX_AANROEPDIEPTE;
#endif

thread_local int callDepth = 0;
thread_local long long stripBudget = 0;
thread_local long long callBudget = 0;

} // namespace

bool callUserFunction(const TNameTable& table, extended slot, extended argument, extended& result) {
    const TFunDesc* e = table.byHandle(handleFromSlot(slot));
    if (!e || !e->callback || callDepth >= MAX_AANROEPDIEPTE || --callBudget < 0) return false;
    ++callDepth;
    extended v = 0;
    bool ok = e->callback(e->callbackData, argument, v);
    --callDepth;
    if (!ok || !std::isfinite(v)) return false;
    result = v;
    return true;
}

bool sequenceTerm(std::size_t k, extended m, extended& result) {
    const auto& tabellen = programmastaat().sequenceTables;
    if (k >= tabellen.size() || !tabellen[k]) return false;
    const tsysteem& t = *tabellen[k];
    if (m != std::floor(m) || m < t.eerste || m > t.laatste || m < 0 ||
        m >= static_cast<extended>(t.termen.size()))
        return false;
    result = t.termen[static_cast<std::size_t>(m)];
    return std::isfinite(result);
}

namespace {

// The byte-code interpreter: runs any code, also code the fast form does not
// cover, and checks every operand against malformed stored code.
class Machine {
  public:
    Machine(const Compiled& f, const TNameTable& table) : f_(f), table_(table) {}
    // Runs code[begin, end) at x with the domain rules of the function.
    bool run(std::size_t begin, std::size_t end, const extended& x, extended& result);

  private:
    bool table(extended x, extended& result) const;
    bool area(std::size_t begin, std::size_t end, extended l, extended r, extended h,
              extended& result);

    const Compiled& f_;
    const TNameTable& table_;
};

bool inDomain(const Compiled& f, const extended& x) {
    if (!(x >= f.lower && x <= f.upper)) return false;
    return !f.integersOnly || x == std::floor(x);
}

bool Machine::table(extended x, extended& result) const {
    const auto& s = f_.slots;
    int n = f_.slotCount();
    if (n < 1 || x < s[1]) return false;
    for (int i = 1; i <= n; i += 2) {
        extended xi = s[i];
        if (xi == NIETGEZET) return false;
        if (xi < x) continue;
        if (i + 1 > n) return false;
        extended yi = s[i + 1];
        if (xi == x) {
            result = yi;
            return yi != NIETGEZET;
        }
        if (f_.stepTable || i < 3) return false;
        extended x0 = s[i - 2], y0 = s[i - 1];
        if (y0 == NIETGEZET || yi == NIETGEZET) return false;
        result = y0 + (yi - y0) * (x - x0) / (xi - x0);
        return std::isfinite(result);
    }
    return false;
}

bool Machine::area(std::size_t begin, std::size_t end, extended l, extended r, extended h,
                   extended& result) {
    if (h == 0) return false;
    if (l == r) {
        result = 0;
        return true;
    }
    extended width = std::fabs(h);
    if (std::fabs(r - l) / width > static_cast<extended>(stripBudget)) return false;
    extended direction = r > l ? 1 : -1;
    extended sum = 0, p = l;
    while (std::fabs(p - r) >= 1e-15L) {
        extended next = p + direction * width;
        if ((direction > 0 && next > r) || (direction < 0 && next < r)) next = r;
        if (next == p || --stripBudget < 0) return false; // the strip cannot move the point
        extended v;
        if (!run(begin, end, std::fmin(p, next), v)) return false;
        sum += (next - p) * v;
        p = next;
    }
    result = sum;
    return std::isfinite(sum);
}

bool Machine::run(std::size_t begin, std::size_t end, const extended& x, extended& result) {
    if (!inDomain(f_, x)) return false;
    const std::string& code = f_.code();
    const auto& slots = f_.slots;
    const int slotCount = f_.slotCount();
    extended st[STAPEL + 1];
    int sp = 0; // st[1..sp] in use
    int separators = 0;
    bool isTable = false;
    std::size_t pc = begin;
    auto consume = [&](int args) {
        separators = separators > args - 1 ? separators - (args - 1) : 0;
    };

    while (pc < end) {
        Instructie ins;
        if (!leesinstructie(code, pc, end, ins)) return false;
        const unsigned op = ins.op;
        if (op == OP_EINDE) break;
        pc = ins.volgende;
        extended v = 0;
        if (isSlot(op)) {
            if (static_cast<int>(op) > slotCount || sp >= STAPEL) return false;
            st[++sp] = slots[op];
            continue;
        }
        if (isCall(op) || isSequence(op)) {
            if (sp < 1) return false;
            if (isCall(op)) {
                const int s = callSlot(op);
                if (s < 1 || s > slotCount || !callUserFunction(table_, slots[s], st[sp], v))
                    return false;
            } else if (!sequenceTerm(sequenceNumber(op), st[sp], v)) {
                return false;
            }
            st[sp] = v;
            continue;
        }
        switch (op) {
        case OP_X:
        case OP_TWEEDE:
        case OP_DERDE:
        case OP_E:
        case OP_PI:
        case OP_TABEL:
            if (sp >= STAPEL) return false;
            if (op == OP_TABEL) {
                if (!table(x, v)) return false;
                isTable = true;
            }
            st[++sp] = op == OP_X        ? x
                       : op == OP_TWEEDE ? programmastaat().secondValue
                       : op == OP_DERDE  ? programmastaat().thirdValue
                       : op == OP_E      ? E_EXT
                       : op == OP_PI     ? PI_EXT
                                         : v;
            continue;
        case OP_KOMMA: ++separators; continue;
        case OP_UNAIRPLUS:
            if (sp < 1) return false;
            continue;
        case OP_BREUKMACHT: {
            if (sp < 3) return false;
            extended p = st[sp--];
            extended q = st[sp--];
            if (!fractionPower(st[sp], p, q, v)) return false;
            break;
        }
        case OP_RATIONAL:
        case OP_NORM:
            if (sp < 3) return false;
            sp -= 2;
            if (!ops::ternary(op, st[sp], st[sp + 1], st[sp + 2], v)) return false;
            consume(3);
            break;
        case OP_KLEINSTE:
        case OP_GROOTSTE: {
            int n = separators + 1;
            if (sp < n) return false;
            v = st[sp - n + 1];
            for (int i = sp - n + 2; i <= sp; ++i)
                v = op == OP_KLEINSTE ? std::fmin(v, st[i]) : std::fmax(v, st[i]);
            sp -= n - 1;
            separators = 0;
            break;
        }
        case OP_SPRINGNIET:
        case OP_SPRING:
            if (op == OP_SPRINGNIET) {
                if (sp < 1) return false;
                if (st[sp--] != 0) continue; // true: on to the first value
            }
            pc = ins.doel;
            continue;
        case OP_GRAD:
        case OP_AREA: {
            const std::size_t inlineBegin = ins.inlinebegin, inlineEnd = ins.inlineeind;
            if (op == OP_GRAD) {
                if (sp < 2) return false;
                extended h = st[sp--];
                extended at = st[sp];
                extended f1, f0;
                if (h == 0 || (stripBudget -= 2) < 0 || !run(inlineBegin, inlineEnd, at + h, f1) ||
                    !run(inlineBegin, inlineEnd, at, f0))
                    return false;
                v = (f1 - f0) / h;
            } else {
                if (sp < 3) return false;
                extended h = st[sp--];
                extended r = st[sp--];
                if (!area(inlineBegin, inlineEnd, st[sp], r, h, v)) return false;
            }
            consume(ops::separatorArguments(op));
            break;
        }
        default:
            if (ops::isUnary(op)) {
                if (sp < 1 || !ops::unary(op, st[sp], v)) return false;
            } else if (ops::isBinary(op)) {
                if (sp < 2) return false;
                --sp;
                if (!ops::binary(op, st[sp], st[sp + 1], x, v)) return false;
                consume(ops::separatorArguments(op));
            } else {
                return false; // not an instruction of this evaluator
            }
            break;
        }
        if (!std::isfinite(v)) return false;
        st[sp] = v;
    }
    if (sp < 1) return false;
    result = st[1];
    if (!std::isfinite(result)) return false;
    return isTable || std::fabs(result) <= GROOTSTE_WAARDE;
}

} // namespace

namespace {

// x is passed on by reference: copying a 10-byte value through the stack as
// integers stalls the store forwarding of the x87 store before it.
inline Evaluation evaluate(const Compiled& f, const extended& x, const TNameTable& table,
                           bool fast) {
    Evaluation e;
    // The budget of strips is shared by everything one outermost evaluation
    // computes, user functions it calls included.
    if (callDepth == 0) {
        stripBudget = MAX_STROKEN;
        callBudget = MAX_AANROEPEN;
    }
    if (!inDomain(f, x)) return e;
    extended v;
    const FastProgram* p = fast ? f.program() : nullptr;
    bool ok;
    if (p && f.slotCount() >= p->requiredSlots()) {
        v = p->run(f.slots.data(), x, table);
        ok = std::isfinite(v) && std::fabs(v) <= GROOTSTE_WAARDE;
    } else {
        ok = Machine(f, table).run(0, f.code().size(), x, v);
    }
    if (ok) {
        e.value = v;
        e.defined = true;
    }
    return e;
}

} // namespace

Evaluation Evaluate(const Compiled& f, extended x, const TNameTable& table) {
    return evaluate(f, x, table, true);
}

Evaluation EvaluateInterpreted(const Compiled& f, extended x, const TNameTable& table) {
    return evaluate(f, x, table, false);
}

} // namespace lumetra
