#include "engine/evaluator.h"

#include <cmath>

#include "engine/numerics.h"
#include "engine/parser.h"

namespace lumetra {

extended secondValue = 0;
extended thirdValue = 0;
std::vector<std::unique_ptr<tsysteem>> sequenceTables;

tsysteem::tsysteem() : termen(100, 0) {}

namespace {

constexpr int STAPEL = 125;
// An area sum of more strips than this is undefined rather than slow.
constexpr extended MAX_STROKEN = 1e7L;

thread_local int callDepth = 0;

class Machine {
  public:
    Machine(const Compiled& f, const TNameTable& table) : f_(f), table_(table) {}
    // Runs code[begin, end) at x with the domain rules of the function.
    bool run(std::size_t begin, std::size_t end, extended x, extended& result);

  private:
    bool inDomain(extended x) const {
        if (!(x >= f_.lower && x <= f_.upper)) return false;
        return !f_.integersOnly || x == std::floor(x);
    }
    bool table(extended x, extended& result) const;
    bool area(std::size_t begin, std::size_t end, extended l, extended r, extended h,
              extended& result);

    const Compiled& f_;
    const TNameTable& table_;
};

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
    if (std::fabs(r - l) / width > MAX_STROKEN) return false;
    extended direction = r > l ? 1 : -1;
    extended sum = 0, p = l;
    while (std::fabs(p - r) >= 1e-15L) {
        extended next = p + direction * width;
        if ((direction > 0 && next > r) || (direction < 0 && next < r)) next = r;
        if (next == p) return false; // the strip no longer moves the point
        extended v;
        if (!run(begin, end, std::fmin(p, next), v)) return false;
        sum += (next - p) * v;
        p = next;
    }
    result = sum;
    return std::isfinite(sum);
}

bool Machine::run(std::size_t begin, std::size_t end, extended x, extended& result) {
    if (!inDomain(x)) return false;
    const std::string& code = f_.code;
    const auto& slots = f_.slots;
    const int slotCount = f_.slotCount();
    extended st[STAPEL + 1];
    int sp = 0; // st[1..sp] in use
    int separators = 0;
    bool isTable = false;
    std::size_t pc = begin;

// Operand checks guard against malformed stored code as much as compiled.
#define NEED(n)                                                                                    \
    if (sp < (n)) return false
#define PUSH(v)                                                                                    \
    do {                                                                                           \
        if (sp >= STAPEL) return false;                                                            \
        st[++sp] = (v);                                                                            \
    } while (0)
    auto consume = [&](int args) {
        separators = separators > args - 1 ? separators - (args - 1) : 0;
    };

    while (pc < end) {
        const unsigned op = static_cast<unsigned char>(code[pc]);
        if (op == OP_EINDE) break;
        ++pc;
        if (op >= 1 && op <= 31) {
            if (static_cast<int>(op) > slotCount) return false;
            PUSH(slots[op]);
            continue;
        }
        if (op >= 32 && op <= 63) {
            NEED(1);
            int s = static_cast<int>(op) - 32;
            if (s < 1 || s > slotCount) return false;
            const TFunDesc* e = table_.byHandle(handleFromSlot(slots[s]));
            if (!e || !e->callback) return false;
            if (callDepth >= MAX_AANROEPDIEPTE) return false;
            ++callDepth;
            extended v = 0;
            bool ok = e->callback(e->callbackData, st[sp], v);
            --callDepth;
            if (!ok || !std::isfinite(v)) return false;
            st[sp] = v;
            continue;
        }
        if (op >= 64 && op <= 99) {
            NEED(1);
            std::size_t k = op - 64;
            if (k >= sequenceTables.size() || !sequenceTables[k]) return false;
            const tsysteem& t = *sequenceTables[k];
            extended m = st[sp];
            if (m != std::floor(m) || m < t.eerste || m > t.laatste || m < 0 ||
                m >= static_cast<extended>(t.termen.size()))
                return false;
            st[sp] = t.termen[static_cast<std::size_t>(m)];
            if (!std::isfinite(st[sp])) return false;
            continue;
        }
        extended a, b, v = 0;
        switch (op) {
        case OP_X: PUSH(x); continue;
        case OP_TWEEDE: PUSH(secondValue); continue;
        case OP_DERDE: PUSH(thirdValue); continue;
        case OP_E: PUSH(E_EXT); continue;
        case OP_PI: PUSH(PI_EXT); continue;
        case OP_KOMMA: ++separators; continue;
        case OP_UNAIRPLUS: NEED(1); continue;
        case OP_TABEL:
            if (!table(x, v)) return false;
            isTable = true;
            PUSH(v);
            continue;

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
        case OP_DOMEIN:
            NEED(2);
            b = st[sp--];
            a = st[sp];
            switch (op) {
            case OP_MIN: v = a - b; break;
            case OP_PLUS: v = a + b; break;
            case OP_MAAL: v = a * b; break;
            case OP_DEEL:
            case OP_BREUK:
                if (b == 0) return false;
                v = a / b;
                if (op == OP_BREUK) consume(2);
                break;
            case OP_GELIJK: v = a == b; break;
            case OP_GROTER: v = a > b; break;
            case OP_KLEINER: v = a < b; break;
            case OP_KLEINERGELIJK: v = a <= b; break;
            case OP_GROTERGELIJK: v = a >= b; break;
            case OP_ONGELIJK: v = a != b; break;
            case OP_AND: v = (a == 0 || b == 0) ? 0 : 1; break;
            case OP_OR: v = (a == 0 && b == 0) ? 0 : 1; break;
            case OP_MACHT:
            case OP_ALGMACHT:
                if (!generalPower(a, b, v)) return false;
                break;
            case OP_BIN: {
                extended g1, g2, g3;
                if (!lnGamma(a + 1, g1) || !lnGamma(b + 1, g2) || !lnGamma(a - b + 1, g3))
                    return false;
                v = std::exp(g1 - g2 - g3);
                consume(2);
                break;
            }
            case OP_NLOG:
                if (b <= 0 || a <= 0 || a == 1) return false;
                v = std::log(b) / std::log(a);
                consume(2);
                break;
            case OP_NWORTEL:
                if (a == 0 || !generalPower(b, 1 / a, v)) return false;
                consume(2);
                break;
            case OP_DOMEIN:
                if (!(a <= x && x <= b)) return false;
                v = 1;
                consume(2);
                break;
            }
            break;

        case OP_BREUKMACHT: {
            NEED(3);
            extended p = st[sp--];
            extended q = st[sp--];
            if (!fractionPower(st[sp], p, q, v)) return false;
            break;
        }
        case OP_RATIONAL:
        case OP_NORM: {
            NEED(3);
            extended c = st[sp--];
            b = st[sp--];
            a = st[sp];
            if (op == OP_RATIONAL) {
                v = rationalTest(a, b, c);
            } else {
                if (c == 0) return false;
                v = std::exp(-(a - b) * (a - b) / (2 * c * c)) / (c * std::sqrt(2 * PI_EXT));
            }
            consume(3);
            break;
        }
        case OP_KLEINSTE:
        case OP_GROOTSTE: {
            int n = separators + 1;
            NEED(n);
            v = st[sp - n + 1];
            for (int i = sp - n + 2; i <= sp; ++i)
                v = op == OP_KLEINSTE ? std::fmin(v, st[i]) : std::fmax(v, st[i]);
            sp -= n - 1;
            separators = 0;
            break;
        }
        case OP_SPRINGNIET:
        case OP_SPRING: {
            if (pc >= end) return false;
            std::size_t target = pc - 1 + static_cast<unsigned char>(code[pc]) + 1;
            if (op == OP_SPRINGNIET) {
                NEED(1);
                if (st[sp--] != 0) target = pc + 1;
            }
            if (target > end || target <= pc) return false;
            pc = target;
            continue;
        }
        case OP_GRAD:
        case OP_AREA: {
            if (pc >= end) return false;
            std::size_t n = static_cast<unsigned char>(code[pc]);
            std::size_t inlineBegin = pc + 1, inlineEnd = pc + n; // n is length + 1
            if (n < 1 || inlineEnd >= end || static_cast<unsigned char>(code[inlineEnd]) != op)
                return false;
            pc = inlineEnd + 1;
            if (op == OP_GRAD) {
                NEED(2);
                extended h = st[sp--];
                extended at = st[sp];
                extended f1, f0;
                if (h == 0 || !run(inlineBegin, inlineEnd, at + h, f1) ||
                    !run(inlineBegin, inlineEnd, at, f0))
                    return false;
                v = (f1 - f0) / h;
                consume(2);
            } else {
                NEED(3);
                extended h = st[sp--];
                extended r = st[sp--];
                if (!area(inlineBegin, inlineEnd, st[sp], r, h, v)) return false;
                consume(3);
            }
            break;
        }
        default: {
            // Functions of one argument replace the top.
            NEED(1);
            a = st[sp];
            switch (op) {
            case OP_ARCTAN: v = std::atan(a); break;
            case OP_ARCCOT: v = PI_EXT / 2 - std::atan(a); break;
            case OP_ABS: v = std::fabs(a); break;
            case OP_SINH: v = std::sinh(a); break;
            case OP_COSH: v = std::cosh(a); break;
            case OP_TANH: v = std::tanh(a); break;
            case OP_COTH: v = 1 / std::tanh(a); break;
            case OP_COSEC: v = 1 / std::sin(a); break;
            case OP_SEC: v = 1 / std::cos(a); break;
            case OP_SIN: v = std::sin(a); break;
            case OP_COS: v = std::cos(a); break;
            case OP_TAN: v = std::sin(a) / std::cos(a); break;
            case OP_COT: v = std::cos(a) / std::sin(a); break;
            case OP_EXP: v = std::exp(a); break;
            case OP_LN:
                if (a <= 0) return false;
                v = std::log(a);
                break;
            case OP_LOG:
                if (a <= 0) return false;
                v = std::log10(a);
                break;
            case OP_WORTEL:
                if (a < 0) return false;
                v = std::sqrt(a);
                break;
            case OP_KWADRAAT: v = a * a; break;
            case OP_BL: v = blancmange(a); break;
            case OP_SGN: v = a > 0 ? 1 : (a < 0 ? -1 : 0); break;
            case OP_INT: v = std::floor(a); break;
            case OP_ARCSIN:
                if (std::fabs(a) > 1) return false;
                v = std::asin(a);
                break;
            case OP_ARCCOS:
                if (std::fabs(a) > 1) return false;
                v = std::acos(a);
                break;
            case OP_NEG: v = -a; break;
            case OP_NOT: v = a == 0 ? 1 : 0; break;
            case OP_RAT: v = rationalTest(a, 1e-9L, 10000); break;
            case OP_FAC:
                if (!lnGamma(a + 1, v)) return false;
                v = std::exp(v);
                break;
            case OP_CNORM: v = cnorm(a); break;
            default: return false; // not an instruction of this evaluator
            }
            break;
        }
        }
        if (!std::isfinite(v)) return false;
        st[sp] = v;
    }
#undef NEED
#undef PUSH
    if (sp < 1) return false;
    result = st[1];
    if (!std::isfinite(result)) return false;
    return isTable || std::fabs(result) <= GROOTSTE_WAARDE;
}

} // namespace

Evaluation Evaluate(const Compiled& f, extended x, const TNameTable& table) {
    Evaluation e;
    extended v;
    Machine m(f, table);
    if (m.run(0, f.code.size(), x, v)) {
        e.value = v;
        e.defined = true;
    }
    return e;
}

} // namespace lumetra
