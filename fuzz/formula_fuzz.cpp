// libFuzzer entry for the formula engine. Every input is used twice:
//
//  - as formula text, the way a user types it: compiled with options picked by
//    an optional leading control byte, evaluated with a few parameter sets at
//    awkward points, with its compiled code cut short, and read as a constant
//    text as number fields do;
//  - as stored compiled code, the way a damaged or forged document hands it to
//    the evaluator: header, slot values (any 80-bit pattern, NaN and infinity
//    included) and code bytes taken straight from the input.
//
// Beyond "no crash, no hang" the harness checks the evaluator's promise about
// undefined values, so a result that leaks NaN or infinity is a finding too.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <string_view>

#include "engine/codepage.h"
#include "engine/compiler.h"
#include "engine/constanttext.h"
#include "engine/evaluator.h"
#include "engine/parser.h"

namespace {

using lumetra::Compiled;
using lumetra::CompileOptions;
using lumetra::CompileResult;
using lumetra::Evaluation;
using lumetra::extended;
using lumetra::NIETGEZET;
using Limits = std::numeric_limits<extended>;

// Zero of both signs, both sides of the usual poles, past the 1E10 cut-off,
// the ends of the type and infinity. NaN is left out: no caller passes it.
const extended POINTS[] = {0.0L,
                           -0.0L,
                           1,
                           -1,
                           0.5L,
                           -2.75L,
                           lumetra::PI_EXT,
                           7,
                           -1e-7L,
                           1e9L,
                           -1e12L,
                           Limits::denorm_min(),
                           Limits::max(),
                           -Limits::max(),
                           Limits::infinity(),
                           -Limits::infinity()};

// Every input is evaluated at a few of these points, one parameter set and a
// few cut-off lengths of its code, chosen by a hash of the input: a mutation
// changes the choice, so over a run every formula shape meets every point,
// while one input stays cheap enough for the fuzzer to try thousands a
// second. Evaluating each input everywhere made it test a tenth as many.
constexpr std::size_t PROBES = 4;

struct Probes {
    std::uint32_t hash = 2166136261u; // FNV-1a

    explicit Probes(std::string_view input) {
        for (unsigned char c : input)
            hash = (hash ^ c) * 16777619u;
    }
    // The k-th of the PROBES choices among n.
    std::size_t pick(std::size_t k, std::size_t n) const {
        const std::uint32_t mixed = (hash >> (8 * (k % 4))) ^ (hash * (2 * k + 1));
        return n == 0 ? 0 : mixed % n;
    }
};

// Parameter i takes entry i % 4 of a set: ordinary values, zeros of both
// signs, and values that overflow or underflow as soon as they are squared.
const extended PARAMETER_SETS[][4] = {
    {1, 2, -3, 0.25L},
    {0, -2.5L, -0.0L, 1},
    {1e12L, Limits::denorm_min(), -Limits::max(), 1e-300L},
};

// Domain bounds the second option byte chooses from, one per nibble: open
// ends, ordinary numbers (so empty and reversed ranges occur too) and the
// ends of the type.
const extended BOUNDS[16] = {-NIETGEZET,
                             NIETGEZET,
                             0,
                             -1,
                             1,
                             -2.5L,
                             3,
                             0.25L,
                             -1e9L,
                             1e9L,
                             10,
                             -10,
                             Limits::max(),
                             -Limits::max(),
                             -Limits::infinity(),
                             Limits::infinity()};

[[noreturn]] void fail(const char* what, std::string_view text) {
    std::fprintf(stderr, "formula_fuzz: %s\n  input: \"", what);
    for (unsigned char c : text) {
        if (c >= 32 && c < 127 && c != '"' && c != '\\')
            std::fputc(c, stderr);
        else
            std::fprintf(stderr, "\\x%02x", c);
    }
    std::fprintf(stderr, "\"\n");
    std::abort();
}

// The evaluator's contract: a defined value is finite, an undefined one is
// NIETGEZET. Compiled formulas also never exceed 1E10; only a table (which
// text cannot produce) may.
void checkEvaluation(const Evaluation& e, bool fromText, std::string_view input) {
    if (!e.defined) {
        if (e.value != NIETGEZET) fail("undefined evaluation without NIETGEZET", input);
        return;
    }
    if (!std::isfinite(e.value)) fail("defined evaluation is not finite", input);
    if (fromText && std::fabs(e.value) > lumetra::GROOTSTE_WAARDE)
        fail("defined evaluation beyond 1E10", input);
}

// ---- user functions and sequences in the name table ----

// The code [g] runs: the formula under test itself, so calls nest until the
// evaluator's depth limit stops them.
const Compiled* selfCode = nullptr;
// Depth alone does not bound the work: a recursion that ends, such as
// if(x<0;1;[g](x-1)+[g](x-1)) at x = 30, doubles it at every level. The
// harness's own callback therefore gives up after this many calls per
// top-level evaluation.
constexpr int SELF_CALL_BUDGET = 2000;
int selfCalls = 0;

bool callSelf(const void*, extended x, extended& result) {
    if (!selfCode || ++selfCalls > SELF_CALL_BUDGET) return false;
    Evaluation e = lumetra::Evaluate(*selfCode, x);
    result = e.value;
    return e.defined;
}

// [f] is an ordinary user function, undefined for x < -1.
Compiled fixedCode;

bool callFixed(const void*, extended x, extended& result) {
    Evaluation e = lumetra::Evaluate(fixedCode, x);
    result = e.value;
    return e.defined;
}

void addUserFunction(const char* name, lumetra::UserCallback callback) {
    static int data; // user functions are recognised by non-null callback data
    lumetra::TFunDesc d;
    d.name = name;
    d.code = lumetra::CODE_GEBRUIKERSFUNCTIE;
    d.arity = 1;
    d.callback = callback;
    d.callbackData = &data;
    lumetra::naamtabel().Invoegen(d);
}

void setUpEngine() {
    CompileOptions o;
    o.xName = "x";
    CompileResult f = lumetra::CompileFormula("sqrt(x+1)-x", o);
    if (!f.ok) fail("the harness's own user function does not compile", "sqrt(x+1)-x");
    fixedCode = f.compiled;
    addUserFunction("f", callFixed);
    addUserFunction("g", callSelf);

    // One sequence u with terms u(0..50); u(n) outside them is undefined.
    auto table = std::make_unique<lumetra::tsysteem>();
    for (int n = 0; n <= 50; ++n)
        table->termen[n] = 0.5L * n - 3;
    table->eerste = 0;
    table->laatste = 50;
    lumetra::programmastaat().sequenceTables.push_back(std::move(table));
    lumetra::TFunDesc u;
    u.name = "u";
    u.code = lumetra::CODE_RIJ_EERSTE;
    u.arity = 1;
    u.temporary = true;
    lumetra::naamtabel().Invoegen(u);

    lumetra::programmastaat().secondValue = 0.5L;
    lumetra::programmastaat().thirdValue = -3;
}

// ---- the input as formula text ----

struct FormulaInput {
    CompileOptions options;
    bool generalPower = false;
    std::string_view text;
};

// A first byte 1..31 (except the pi sign 30, which starts formulas) holds
// options; without it a formula is compiled as the function editor does.
//   bit 0  horizontal variable t, with x as second variable
//   bit 1  equations refused
//   bit 2  general power mode (sequences window)
//   bit 3  parameters refused
//   bit 4  a domain; the next byte picks its bounds from BOUNDS
FormulaInput readFormula(std::string_view data) {
    FormulaInput in;
    in.options.xName = "x";
    in.options.yName = "y";
    in.options.allowEquation = true;
    if (!data.empty()) {
        const unsigned char c = static_cast<unsigned char>(data[0]);
        if (c >= 1 && c < 32 && c != static_cast<unsigned char>(lumetra::PI_TEKEN)) {
            data.remove_prefix(1);
            if (c & 0x01) {
                in.options.xName = "t";
                in.options.secondName = "x";
            }
            in.options.allowEquation = !(c & 0x02);
            in.generalPower = c & 0x04;
            in.options.allowParameters = !(c & 0x08);
            if ((c & 0x10) && !data.empty()) {
                const unsigned char d = static_cast<unsigned char>(data[0]);
                data.remove_prefix(1);
                in.options.lower = BOUNDS[d & 15];
                in.options.upper = BOUNDS[d >> 4];
            }
        }
    }
    in.text = data.substr(0, data.find('\0'));
    return in;
}

// The translated form must answer exactly as the byte code does.
void checkBoth(const Compiled& c, extended x, bool fromText, std::string_view input) {
    selfCalls = 0;
    const Evaluation fast = lumetra::Evaluate(c, x);
    selfCalls = 0;
    const Evaluation slow = lumetra::EvaluateInterpreted(c, x);
    checkEvaluation(fast, fromText, input);
    checkEvaluation(slow, fromText, input);
    if (fast.defined != slow.defined || (fast.defined && fast.value != slow.value))
        fail("the translated form and the byte code disagree", input);
}

void evaluateCompiled(CompileResult& r, std::string_view input) {
    const Probes probes(input);
    const std::size_t set = probes.pick(0, std::size(PARAMETER_SETS));
    for (std::size_t i = 0; i < r.parameters.size(); ++i)
        r.compiled.slots[i + 1] = PARAMETER_SETS[set][i % 4];
    selfCode = &r.compiled;
    for (std::size_t k = 0; k < PROBES; ++k)
        checkBoth(r.compiled, POINTS[probes.pick(k, std::size(POINTS))], true, input);

    // Code cut short, and a slot table one short, as a truncated file would
    // give: the evaluator must notice rather than read past the end.
    Compiled damaged = r.compiled;
    selfCode = &damaged;
    const std::size_t length = r.compiled.code().size();
    for (std::size_t k = 0; k < PROBES && k < length; ++k) {
        damaged.setCode(r.compiled.code().substr(0, probes.pick(k + 1, length)));
        checkBoth(damaged, 0.7L, false, input);
    }
    if (!r.compiled.slots.empty()) {
        damaged.setCode(r.compiled.code());
        damaged.slots.pop_back();
        checkBoth(damaged, 0.7L, false, input);
    }
    selfCode = nullptr;
}

void fuzzFormula(std::string_view data) {
    const FormulaInput in = readFormula(data);
    lumetra::Tijdelijk algemeen(lumetra::programmastaat().generalPowerMode, in.generalPower);
    CompileResult r = lumetra::CompileFormula(in.text, in.options);
    if (r.ok) {
        if (r.compiled.slotCount() > lumetra::MAX_SLOTS)
            fail("compiled code has more slots than its byte format allows", data);
        if (r.parameters.size() > static_cast<std::size_t>(r.compiled.slotCount()))
            fail("more parameters than slots", data);
        if (!std::is_sorted(r.parameters.begin(), r.parameters.end()))
            fail("parameters not sorted", data);
        evaluateCompiled(r, data);
    } else if (!r.parameters.empty() || !r.compiled.code().empty()) {
        fail("a failed compilation left parameters or code behind", data);
    }

    checkEvaluation(lumetra::EvaluateConstantText(in.text), false, data);
    // Constant texts come from number fields in UTF-8 as well; a text the
    // conversion leaves as it is (plain ASCII) was checked just now.
    if (const std::string utf8 = lumetra::formulaFromUtf8(in.text); utf8 != in.text)
        checkEvaluation(lumetra::EvaluateConstantText(utf8), false, data);
}

// ---- the input as stored compiled code ----

// Header byte: bits 0-4 the slot count, bit 5 whole x only, bit 6 a step
// table, bit 7 domain bounds follow. Then the bounds and slots as 10-byte
// x87 values (any pattern: NaN, infinity, denormals, unnormals), then code.
// Missing bytes read as zero.
static_assert(sizeof(extended) >= 10, "a stored value is the 10-byte x87 format");

Compiled forgeCompiled(std::string_view data) {
    std::size_t pos = 0;
    auto take = [&](void* out, std::size_t n) {
        std::memset(out, 0, n);
        const std::size_t k = std::min(n, data.size() - pos);
        std::memcpy(out, data.data() + pos, k);
        pos += k;
    };
    auto value = [&] {
        extended v;
        std::memset(&v, 0, sizeof v); // the padding past the 10 stored bytes
        take(&v, 10);
        return v;
    };
    Compiled c;
    unsigned char header = 0;
    take(&header, 1);
    c.integersOnly = header & 0x20;
    c.stepTable = header & 0x40;
    if (header & 0x80) {
        c.lower = value();
        c.upper = value();
    }
    c.slots.assign((header & 31) + 1, 0);
    for (std::size_t i = 1; i < c.slots.size(); ++i)
        c.slots[i] = value();
    c.setCode(std::string(data.substr(pos)));
    return c;
}

void fuzzStoredCode(std::string_view data) {
    const Compiled c = forgeCompiled(data);
    const Probes probes(data);
    selfCode = &c;
    for (std::size_t k = 0; k < PROBES; ++k)
        checkBoth(c, POINTS[probes.pick(k, std::size(POINTS))], false, data);
    selfCode = nullptr;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setUpEngine();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    fuzzFormula(input);
    fuzzStoredCode(input);
    return 0;
}
