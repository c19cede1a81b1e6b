#include "engine/fastprogram.h"

#include "engine/compiled.h"

#include <cmath>

#include "engine/evaluator.h"
#include "engine/operations.h"

namespace lumetra {

namespace {

enum Kind : std::uint8_t {
    K_ADD,
    K_SUB,
    K_MUL,
    K_DIV,
    K_UNARY,
    K_BINARY,
    K_TERNARY,
    K_FPOW,
    K_MINMAX,
    K_CHECK,
    K_CALL,
    K_SEQ,
    K_JZ,
    K_JMP,
    K_MOV,
};

constexpr int STAPEL = 125;
constexpr std::uint16_t EERSTE_TEMP = 3; // after x, the second and the third variable

using Operand = FastProgram::Operand;

bool isTemp(Operand o) {
    return o.base == 1 && o.index >= EERSTE_TEMP;
}

// Operations that can turn a non-finite operand into a finite result; the
// byte code would have stopped at the operand already.
bool hides(unsigned op) {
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
    case OP_NORM:
    case OP_SPRINGNIET: return true;
    default: return false;
    }
}

} // namespace

class FastTranslator {
  public:
    explicit FastTranslator(const std::string& code) : code_(code) {}

    bool translate(FastProgram& p) {
        std::vector<Operand> stack;
        int separators = 0;
        if (!region(0, code_.size(), stack, separators) || stack.size() != 1) return false;
        p.result_ = materialize(stack[0], 0).index;
        p.steps_ = std::move(steps_);
        p.maxSlot_ = maxSlot_;
        return true;
    }

  private:
    static Operand temp(std::size_t position) {
        return {1, static_cast<std::uint16_t>(EERSTE_TEMP + position)};
    }

    // Puts a value into the temporary of its stack position.
    Operand materialize(Operand o, std::size_t position) {
        Operand t = temp(position);
        if (o.base == t.base && o.index == t.index) return t;
        FastProgram::Step s;
        s.kind = K_MOV;
        s.dst = t.index;
        s.a = o;
        steps_.push_back(s);
        return t;
    }

    void emit(std::uint8_t kind, unsigned op, std::vector<Operand>& stack, int n) {
        FastProgram::Step s;
        s.kind = kind;
        s.op = static_cast<std::uint8_t>(op);
        std::size_t first = stack.size() - static_cast<std::size_t>(n);
        Operand* operands[3] = {&s.a, &s.b, &s.c};
        for (int i = 0; i < n; ++i) {
            *operands[i] = stack[first + static_cast<std::size_t>(i)];
            if (hides(op) && isTemp(*operands[i])) s.check |= static_cast<std::uint8_t>(1 << i);
        }
        s.dst = temp(first).index;
        stack.resize(first);
        stack.push_back(temp(first));
        steps_.push_back(s);
    }

    bool region(std::size_t begin, std::size_t end, std::vector<Operand>& stack, int& separators);
    bool conditional(std::size_t& pc, std::size_t end, std::vector<Operand>& stack,
                     int& separators);

    const std::string& code_;
    std::vector<FastProgram::Step> steps_;
    int maxSlot_ = 0;
};

bool FastTranslator::region(std::size_t begin, std::size_t end, std::vector<Operand>& stack,
                            int& separators) {
    auto consume = [&](int args) {
        separators = separators > args - 1 ? separators - (args - 1) : 0;
    };
    for (std::size_t pc = begin; pc < end;) {
        const unsigned op = static_cast<unsigned char>(code_[pc]);
        if (op == OP_EINDE) return false; // an early end: leave such code to the interpreter
        if (op == OP_SPRINGNIET) {
            if (!conditional(pc, end, stack, separators)) return false;
            continue;
        }
        ++pc;
        auto push = [&](Operand o) {
            if (stack.size() >= STAPEL) return false;
            stack.push_back(o);
            return true;
        };
        if (op >= 1 && op <= 31) {
            maxSlot_ = std::max(maxSlot_, static_cast<int>(op));
            if (!push({0, static_cast<std::uint16_t>(op)})) return false;
            continue;
        }
        if (op >= 32 && op <= 99) {
            if (stack.empty()) return false;
            FastProgram::Step s;
            s.kind = op <= 63 ? K_CALL : K_SEQ;
            s.op = static_cast<std::uint8_t>(op);
            s.a = stack.back();
            s.dst = temp(stack.size() - 1).index;
            if (op <= 63) {
                int slot = static_cast<int>(op) - 32;
                if (slot < 1) return false;
                maxSlot_ = std::max(maxSlot_, slot);
                s.b = {0, static_cast<std::uint16_t>(slot)};
            }
            stack.back() = temp(stack.size() - 1);
            steps_.push_back(s);
            continue;
        }
        switch (op) {
        case OP_X:
            if (!push({1, 0})) return false;
            continue;
        case OP_TWEEDE:
            if (!push({1, 1})) return false;
            continue;
        case OP_DERDE:
            if (!push({1, 2})) return false;
            continue;
        case OP_E:
            if (!push({2, 0})) return false;
            continue;
        case OP_PI:
            if (!push({2, 1})) return false;
            continue;
        case OP_KOMMA: ++separators; continue;
        case OP_UNAIRPLUS:
            if (stack.empty()) return false;
            continue;
        case OP_PLUS:
        case OP_MIN:
        case OP_MAAL:
        case OP_DEEL:
            if (stack.size() < 2) return false;
            emit(op == OP_PLUS   ? K_ADD
                 : op == OP_MIN  ? K_SUB
                 : op == OP_MAAL ? K_MUL
                                 : K_DIV,
                 op, stack, 2);
            continue;
        case OP_BREUKMACHT:
            if (stack.size() < 3) return false;
            {
                // base, denominator, numerator on the stack: the step takes
                // the base as a, the numerator as b and the denominator as c.
                Operand q = stack[stack.size() - 2], p = stack.back();
                stack[stack.size() - 2] = p;
                stack.back() = q;
            }
            emit(K_FPOW, op, stack, 3);
            continue;
        case OP_RATIONAL:
        case OP_NORM:
            if (stack.size() < 3) return false;
            emit(K_TERNARY, op, stack, 3);
            consume(3);
            continue;
        case OP_KLEINSTE:
        case OP_GROOTSTE: {
            std::size_t n = static_cast<std::size_t>(separators) + 1;
            if (stack.size() < n) return false;
            std::size_t first = stack.size() - n;
            for (std::size_t i = first; i < stack.size(); ++i) {
                if (isTemp(stack[i])) {
                    FastProgram::Step c;
                    c.kind = K_CHECK;
                    c.a = stack[i];
                    c.check = 1;
                    steps_.push_back(c);
                }
                stack[i] = materialize(stack[i], i);
            }
            FastProgram::Step s;
            s.kind = K_MINMAX;
            s.op = static_cast<std::uint8_t>(op);
            s.dst = temp(first).index;
            s.a = temp(first);
            s.count = static_cast<std::uint16_t>(n);
            stack.resize(first);
            stack.push_back(temp(first));
            steps_.push_back(s);
            separators = 0;
            continue;
        }
        default: break;
        }
        if (ops::isUnary(op)) {
            if (stack.empty()) return false;
            emit(K_UNARY, op, stack, 1);
            continue;
        }
        if (ops::isBinary(op)) {
            if (stack.size() < 2) return false;
            emit(K_BINARY, op, stack, 2);
            consume(ops::separatorArguments(op));
            continue;
        }
        return false; // grad, area, tables and unknown bytes stay with the interpreter
    }
    return true;
}

// if: condition, 170 o1, first value, 171 o2, second value.
bool FastTranslator::conditional(std::size_t& pc, std::size_t end, std::vector<Operand>& stack,
                                 int& separators) {
    if (stack.empty() || pc + 1 >= end) return false;
    std::size_t target1 = pc + static_cast<unsigned char>(code_[pc + 1]) + 1;
    if (target1 < pc + 4 || target1 > end ||
        static_cast<unsigned char>(code_[target1 - 2]) != OP_SPRING)
        return false;
    std::size_t target2 = target1 - 2 + static_cast<unsigned char>(code_[target1 - 1]) + 1;
    if (target2 < target1 || target2 > end) return false;

    Operand cond = stack.back();
    stack.pop_back();
    std::size_t position = stack.size();
    FastProgram::Step jz;
    jz.kind = K_JZ;
    jz.a = cond;
    jz.check = isTemp(cond) ? 1 : 0;
    std::size_t jzAt = steps_.size();
    steps_.push_back(jz);

    std::vector<Operand> first = stack;
    int sepFirst = separators;
    if (!region(pc + 2, target1 - 2, first, sepFirst) || first.size() != position + 1) return false;
    materialize(first.back(), position);
    FastProgram::Step jmp;
    jmp.kind = K_JMP;
    std::size_t jmpAt = steps_.size();
    steps_.push_back(jmp);
    steps_[jzAt].jump = static_cast<std::uint16_t>(steps_.size());

    std::vector<Operand> second = stack;
    int sepSecond = separators;
    if (!region(target1, target2, second, sepSecond) || second.size() != position + 1 ||
        sepSecond != sepFirst)
        return false;
    materialize(second.back(), position);
    steps_[jmpAt].jump = static_cast<std::uint16_t>(steps_.size());
    if (steps_.size() > 0xFFFF) return false;

    separators = sepFirst;
    stack.push_back(temp(position));
    pc = target2;
    return true;
}

void Compiled::setCode(std::string code) {
    code_ = std::move(code);
    program_ = FastProgram::translate(code_);
}

std::shared_ptr<const FastProgram> FastProgram::translate(const std::string& code) {
    auto p = std::make_shared<FastProgram>();
    FastTranslator t(code);
    if (code.empty() || !t.translate(*p)) return nullptr;
    return p;
}

bool FastProgram::run(const extended* slots, extended x, const TNameTable& table,
                      extended& result) const {
    extended t[EERSTE_TEMP + STAPEL + 1];
    t[0] = x;
    t[1] = secondValue;
    t[2] = thirdValue;
    static const extended constants[2] = {E_EXT, PI_EXT};
    const extended* const base[3] = {slots, t, constants};
    const Step* const first = steps_.data();
    const Step* s = first;
    const Step* const last = first + steps_.size();
    while (s < last) {
        const Step& st = *s++;
        const extended a = base[st.a.base][st.a.index];
        if ((st.check & 1) && !std::isfinite(a)) return false;
        extended v;
        switch (st.kind) {
        case K_ADD: t[st.dst] = a + base[st.b.base][st.b.index]; continue;
        case K_SUB: t[st.dst] = a - base[st.b.base][st.b.index]; continue;
        case K_MUL: t[st.dst] = a * base[st.b.base][st.b.index]; continue;
        case K_DIV: {
            const extended b = base[st.b.base][st.b.index];
            if (b == 0 || ((st.check & 2) && !std::isfinite(b))) return false;
            t[st.dst] = a / b;
            continue;
        }
        case K_FPOW: {
            const extended p = base[st.b.base][st.b.index];
            const extended q = base[st.c.base][st.c.index];
            if (q == 1 && p == 2)
                v = a * a;
            else if (!fractionPower(a, p, q, v))
                return false;
            t[st.dst] = v;
            continue;
        }
        case K_UNARY:
            if (!ops::unary(st.op, a, v)) return false;
            t[st.dst] = v;
            continue;
        case K_BINARY: {
            const extended b = base[st.b.base][st.b.index];
            if ((st.check & 2) && !std::isfinite(b)) return false;
            if (!ops::binary(st.op, a, b, t[0], v)) return false;
            t[st.dst] = v;
            continue;
        }
        case K_TERNARY: {
            const extended b = base[st.b.base][st.b.index];
            const extended c = base[st.c.base][st.c.index];
            if (((st.check & 2) && !std::isfinite(b)) || ((st.check & 4) && !std::isfinite(c)))
                return false;
            if (!ops::ternary(st.op, a, b, c, v)) return false;
            t[st.dst] = v;
            continue;
        }
        case K_MINMAX:
            v = t[st.dst];
            for (std::uint16_t i = 1; i < st.count; ++i)
                v = st.op == OP_KLEINSTE ? std::fmin(v, t[st.dst + i])
                                         : std::fmax(v, t[st.dst + i]);
            t[st.dst] = v;
            continue;
        case K_CHECK: continue; // the operand was checked above
        case K_CALL:
            if (!callUserFunction(table, base[st.b.base][st.b.index], a, v)) return false;
            t[st.dst] = v;
            continue;
        case K_SEQ:
            if (!sequenceTerm(st.op - OP_RIJ, a, v)) return false;
            t[st.dst] = v;
            continue;
        case K_JZ:
            if (a == 0) s = first + st.jump;
            continue;
        case K_JMP: s = first + st.jump; continue;
        case K_MOV: t[st.dst] = a; continue;
        }
    }
    result = t[result_];
    return std::isfinite(result) && std::fabs(result) <= GROOTSTE_WAARDE;
}

} // namespace lumetra
