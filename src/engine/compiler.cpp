/*
 * Compiles formula text to byte code. CompileFormula registers the domain variable names, parses
 * the text into a tree, keeps the other side of an equation that has y alone on one side, and
 * wraps the tree in a domain test when bounds are given. It then numbers the free names as
 * parameters. A Compiler folds constant subtrees in place, emits postfix code with each constant
 * in a new slot, and last turns user-function calls into call bytes. Any failure clears the result
 * but keeps the parser's message, and the domain names leave the table on every path past the
 * length check.
 */
#include "engine/compiler.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/parser.h"
#include "engine/programmastaat.h"
#include "engine/scanner.h"

namespace lumetra {

namespace {

const char* const MELDING_VERTICAAL = "de verticale variabele moet \xf3"
                                      "f links \xf3"
                                      "f rechts van =-teken";
const char* const MELDING_PARAMETERS = "parameters niet toegestaan";
const char* const MELDING_TE_LANG = "formule te lang";

// A 32-bit fraction's numbers must lie within plus or minus this value; -2^31 itself is rejected,
// so the range is symmetric.
constexpr std::int64_t INT32_GRENS = 2147483647;

bool fitsInt32(std::int64_t v) {
    return v > -INT32_GRENS - 1 && v <= INT32_GRENS;
}

bool isWhole(extended v) {
    return std::isfinite(v) && v == std::floor(v);
}

bool isConstant(const TNode* n) {
    return n && (n->kind == NK_RATIONAAL || n->kind == NK_REEEL);
}

// Holds one compilation's state. fold must rewrite the tree before generate appends bytes to code
// and values to slots, and resolveReferences runs last on the call bytes recorded in references.
// tooLong is only collected along the way, and resolveReferences turns it into failure.
class Compiler {
  public:
    explicit Compiler(TDag& dag) : dag_(dag) {}

    bool fold(TNode* n);
    bool generate(TNode* n);
    bool resolveReferences();

    std::string code;
    // The index is the slot number, so the byte that pushes slot n is n itself.
    std::vector<extended> slots{0}; // slot 0 is unused
    std::vector<TRef> references;
    bool metVertical = false;
    bool tooLong = false;

  private:
    int newSlot(extended v);
    void makeRational(TNode* n, std::int64_t num, std::int64_t den, extended fallback);
    bool foldArithmetic(TNode* n);

    TDag& dag_;
};

// Every constant gets a slot of its own, equal values included. Past MAX_SLOTS the number is still
// returned and written, and the flag fails the compilation later.
int Compiler::newSlot(extended v) {
    slots.push_back(v);
    int s = static_cast<int>(slots.size()) - 1;
    if (s > MAX_SLOTS) tooLong = true;
    return s;
}

// Folds exactly when the result fits the 32-bit fraction; otherwise the
// node becomes a real constant with the value the exact fraction stands for.
void Compiler::makeRational(TNode* n, std::int64_t num, std::int64_t den, extended fallback) {
    n->left = n->right = nullptr;
    if (fitsInt32(num) && fitsInt32(den) && den != 0) {
        n->kind = NK_RATIONAAL;
        n->num = static_cast<std::int32_t>(num);
        n->den = static_cast<std::int32_t>(den);
        n->value = static_cast<extended>(num) / static_cast<extended>(den);
    } else {
        n->kind = NK_REEEL;
        n->value = fallback;
    }
    n->code = 0;
}

// Leaves the node unchanged, returning true, unless both operands are constants. It returns false
// only when real arithmetic gives no finite value.
bool Compiler::foldArithmetic(TNode* n) {
    TNode* a = n->left;
    TNode* b = n->right;
    if (!isConstant(a) || !isConstant(b)) return true;
    if (a->kind == NK_RATIONAAL && b->kind == NK_RATIONAAL && a->den != 0 && b->den != 0) {
        // 32-bit operands multiply exactly in 64 bits; sums of two such
        // products can overflow only past 2^63, which they cannot reach.
        std::int64_t an = a->num, ad = a->den, bn = b->num, bd = b->den;
        switch (n->code) {
        // Fractions are not reduced: 1/2 + 1/3 gives 5/6, and 1/2 + 1/2 gives 4/4. Denominators
        // multiply until the result no longer fits 32 bits, and then the real fallback is used.
        case OP_MIN: makeRational(n, an * bd - ad * bn, ad * bd, a->value - b->value); return true;
        case OP_PLUS: makeRational(n, an * bd + ad * bn, ad * bd, a->value + b->value); return true;
        case OP_MAAL:
            if (n->name == "*+" && ad == 1 && a->literal && b->fromFraction && bn >= 0 && bd > 0) {
                // A mixed number: 2 3/4 is 11/4, and -2 3/4 is -11/4.
                if (an < 0)
                    makeRational(n, an * bd - bn, bd, a->value - b->value);
                else
                    makeRational(n, an * bd + bn, bd, a->value + b->value);
            } else {
                // The node keeps the real product as its value, replacing the num/den quotient
                // that makeRational stored.
                extended product = a->value * b->value;
                makeRational(n, an * bn, ad * bd, product);
                n->value = product;
            }
            return true;
        case OP_DEEL:
            // Division by a zero fraction is not folded, so the node stays an operation and is
            // compiled as one.
            if (bn == 0) return true;
            makeRational(n, an * bd, ad * bn, a->value / b->value);
            return true;
        }
    }
    // Reached when either side is a real constant or a fraction has denominator 0.
    extended v;
    switch (n->code) {
    case OP_MIN: v = a->value - b->value; break;
    case OP_PLUS: v = a->value + b->value; break;
    case OP_MAAL: v = a->value * b->value; break;
    // Only OP_DEEL arrives here, because fold calls this for the four arithmetic codes alone. A
    // zero divisor is again left unfolded.
    default:
        if (b->value == 0) return true;
        v = a->value / b->value;
    }
    if (!std::isfinite(v)) return false; // an arithmetic fault fails the compilation
    n->kind = NK_REEEL;
    n->code = 0;
    n->value = v;
    n->left = n->right = nullptr;
    return true;
}

bool Compiler::fold(TNode* n) {
    if (!n) return true;
    if (!fold(n->left) || !fold(n->right)) return false;
    // Children fold first, so a parent always sees folded operands. A whole real below 2^31 - 1 in
    // size becomes n/1 marked literal: 3.0 becomes 3/1, while 2.5 stays real.
    if (n->kind == NK_REEEL) {
        if (isWhole(n->value) && std::fabs(n->value) < INT32_GRENS) {
            n->kind = NK_RATIONAAL;
            n->num = static_cast<std::int32_t>(n->value);
            n->den = 1;
            n->literal = true;
        }
        return true;
    }
    if (n->kind != NK_OPERATIE) return true;
    switch (n->code) {
    // An exponent that is already a fraction or a plain variable takes OP_MACHT. Otherwise the
    // node takes the general power instruction, or outside that mode a^b becomes exp(ln(a) * b);
    // the nodes made here are not folded.
    case OP_TOKEN_MACHT:
        if (n->right && (n->right->kind == NK_RATIONAAL || n->right->kind == NK_VARIABELE)) {
            n->code = OP_MACHT;
        } else if (programmastaat().generalPowerMode) {
            n->code = OP_ALGMACHT;
        } else {
            TNode* ln = dag_.Make(NK_OPERATIE, "ln", n->left, nullptr, OP_LN, 0);
            n->left = dag_.Make(NK_OPERATIE, "*", ln, n->right, OP_MAAL, 0);
            n->right = nullptr;
            n->code = OP_EXP;
            n->name = "exp";
        }
        return true;
    case OP_MIN:
    case OP_PLUS:
    case OP_MAAL:
    case OP_DEEL: return foldArithmetic(n);
    case OP_LOG:
        // With a second argument, the node becomes ln(left) / ln(right).
        if (n->right) {
            n->left = dag_.Make(NK_OPERATIE, "ln", n->left, nullptr, OP_LN, 0);
            n->right = dag_.Make(NK_OPERATIE, "ln", n->right, nullptr, OP_LN, 0);
            n->code = OP_DEEL;
            n->name = "/";
        }
        return true;
    case OP_NEG:
        if (isConstant(n->left)) {
            TNode* c = n->left;
            // The smallest 32-bit numerator has no 32-bit negation, so that case becomes a real
            // constant with the negated value.
            if (c->kind == NK_RATIONAAL && c->num == std::numeric_limits<std::int32_t>::min()) {
                n->kind = NK_REEEL;
            } else {
                n->kind = c->kind;
                n->num = -c->num;
                n->den = c->den;
                n->literal = c->literal;
                n->fromFraction = c->fromFraction;
            }
            n->value = -c->value;
            n->code = 0;
            n->left = nullptr;
        }
        return true;
    // A fraction over two whole constants becomes that fraction directly, so the pair 3, 4 gives
    // 3/4 marked fromFraction. A zero denominator is kept with value NIETGEZET, and generate then
    // refuses it.
    case OP_BREUK: {
        TNode* list = n->left;
        if (!list || list->code != OP_KOMMA || list->kind != NK_OPERATIE) return true;
        TNode* a = list->left;
        TNode* b = list->right;
        if (!isConstant(a) || !isConstant(b) || !isWhole(a->value) || !isWhole(b->value))
            return true;
        if (std::fabs(a->value) >= INT32_GRENS || std::fabs(b->value) >= INT32_GRENS) return true;
        n->kind = NK_RATIONAAL;
        n->num = static_cast<std::int32_t>(std::llround(a->value));
        n->den = static_cast<std::int32_t>(std::llround(b->value));
        n->value = b->value == 0 ? NIETGEZET : a->value / b->value;
        n->fromFraction = true;
        n->code = 0;
        n->left = nullptr;
        return true;
    }
    default: return true;
    }
}

bool Compiler::generate(TNode* n) {
    if (!n) return false;
    switch (n->kind) {
    // numberParameters left the parameter's number, counting from 1, in value, and that number is
    // the slot byte.
    case NK_VARIABELE: code += static_cast<char>(static_cast<int>(n->value)); return true;
    case NK_RATIONAAL:
        if (n->den == 0) return false; // a division by zero
        code += static_cast<char>(
            newSlot(static_cast<extended>(n->num) / static_cast<extended>(n->den)));
        return true;
    case NK_REEEL: code += static_cast<char>(newSlot(n->value)); return true;
    default: break;
    }
    // Operands above 255 are cut to 255 and mark the code too long.
    auto patch = [&](std::size_t at, std::size_t value) {
        if (value > MAX_OPERAND) tooLong = true;
        code[at] = static_cast<char>(std::min<std::size_t>(value, MAX_OPERAND));
    };
    switch (n->code) {
    // For a fraction exponent p/q, emits the base, a slot holding q, a slot holding p, then
    // OP_BREUKMACHT. The sign moves to p, so 2/-3 is pushed as q = 3 and p = -2.
    case OP_MACHT:
        if (!generate(n->left)) return false;
        if (n->right && n->right->kind == NK_RATIONAAL) {
            std::int64_t p = n->right->num, q = n->right->den;
            if (q == 0) return false;
            if (q < 0) p = -p, q = -q;
            code += static_cast<char>(newSlot(static_cast<extended>(q)));
            code += static_cast<char>(newSlot(static_cast<extended>(p)));
            code += static_cast<char>(OP_BREUKMACHT);
            return true;
        }
        if (!generate(n->right)) return false;
        code += static_cast<char>(OP_MACHT);
        return true;
    // The layout is: condition, OP_SPRINGNIET and its operand, the first value, OP_SPRING and its
    // operand, the second value. Each operand starts as the placeholder 1, which is never 0, until
    // the lengths are known.
    case OP_IF: {
        TNode* values = n->right;
        if (!values || values->code != OP_KOMMA || values->kind != NK_OPERATIE) return false;
        if (!generate(n->left)) return false;
        code += static_cast<char>(OP_SPRINGNIET);
        std::size_t first = code.size();
        code += '\x01';
        std::size_t start = code.size();
        if (!generate(values->left)) return false;
        code += static_cast<char>(OP_SPRING);
        std::size_t second = code.size();
        code += '\x01';
        // The false jump lands on the second value's first byte, counted from its own operand
        // byte. With that operand at 10 and a two-byte first value at 11 and 12, OP_SPRING sits at
        // 13 with its operand at 14, and 14 - 1 - 11 + 3 = 5 reaches 15.
        patch(first, second - 1 - start + 3);
        start = code.size();
        if (!generate(values->right)) return false;
        // Counted from its operand byte at start - 1, this jump ends just past the second value.
        patch(second, code.size() - start + 1);
        return true;
    }
    // The second list item is pushed first. The first item is written inline between two copies of
    // the op byte, with an operand one more than its length, so four inline bytes get operand 5.
    case OP_GRAD:
    case OP_AREA: {
        TNode* list = n->left;
        if (!list || list->code != OP_KOMMA || list->kind != NK_OPERATIE) return false;
        if (!generate(list->right)) return false;
        code += static_cast<char>(n->code);
        std::size_t at = code.size();
        code += '\x01';
        std::size_t start = code.size();
        if (!generate(list->left)) return false;
        patch(at, code.size() - start + 1);
        code += static_cast<char>(n->code);
        return true;
    }
    case OP_ALGMACHT:
        if (!generate(n->left) || !generate(n->right)) return false;
        code += static_cast<char>(OP_ALGMACHT);
        return true;
    default: break;
    }
    // Everything else is plain postfix: left operand, right operand, then the op byte.
    if (n->left && !generate(n->left)) return false;
    if (n->right && !generate(n->right)) return false;
    std::uint8_t op = n->code;
    // A mixed number still in multiplicative form is emitted as an addition, or a subtraction for
    // a negative whole part, so 2 3/4 sums to 11/4.
    if (op == OP_MAAL && n->name == "*+" && n->left && n->right && n->left->kind == NK_RATIONAAL &&
        n->left->den == 1 && n->left->literal && n->right->kind == NK_RATIONAAL &&
        n->right->fromFraction && n->right->num >= 0 && n->right->den > 0)
        op = n->left->num < 0 ? OP_MIN : OP_PLUS; // a mixed number folding did not reach
    // A y left in the tree was not alone on one side of the equation, and CompileFormula fails on
    // this flag.
    if (op == OP_Y) metVertical = true;
    if (op == OP_GEBRUIKER) {
        if (!n->entry) return false;
        // The op byte written below is a placeholder that resolveReferences rewrites at this
        // position.
        references.push_back({static_cast<int>(code.size()), n->entry->handle});
    }
    code += static_cast<char>(op);
    return true;
}

// A handle seen earlier reuses the slot already written into that earlier call byte; a new handle
// gets a slot holding it. Handles A, B, A after two used slots give bytes 35, 36, 35. Clamping
// keeps the byte in the call range, and newSlot's tooLong fails the result.
bool Compiler::resolveReferences() {
    for (std::size_t i = 0; i < references.size(); ++i) {
        int slot = 0;
        for (std::size_t j = 0; j < i; ++j)
            if (references[j].entry == references[i].entry) {
                slot = callSlot(static_cast<unsigned char>(code[references[j].position]));
                break;
            }
        if (slot == 0) slot = newSlot(slotFromHandle(references[i].entry));
        code[references[i].position] =
            static_cast<char>(callInstruction(std::min(slot, MAX_SLOTS)));
    }
    return !tooLong;
}

// e and pi typed as names are the constants; every other name becomes a
// parameter, numbered in alphabetical order.
std::vector<std::string> numberParameters(TDag& dag) {
    // Names compare without case: B, a and b merge to the sorted list a, b, so a gets 1 and both B
    // and b get 2. The second pass skips e and pi, which are operations by then.
    std::vector<std::string> names;
    for (const auto& node : dag.nodes()) {
        TNode* n = node.get();
        if (n->kind != NK_VARIABELE) continue;
        if (equalsNoCase(n->name, "e")) {
            n->kind = NK_OPERATIE;
            n->code = OP_E;
            n->value = E_EXT;
            continue;
        }
        if (equalsNoCase(n->name, "pi")) {
            n->kind = NK_OPERATIE;
            n->code = OP_PI;
            n->value = PI_EXT;
            continue;
        }
        std::string lower = n->name;
        for (char& c : lower)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        names.push_back(lower);
    }
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    for (const auto& node : dag.nodes()) {
        TNode* n = node.get();
        if (n->kind != NK_VARIABELE) continue;
        std::string lower = n->name;
        for (char& c : lower)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        auto it = std::lower_bound(names.begin(), names.end(), lower);
        n->value = static_cast<extended>(it - names.begin() + 1);
    }
    return names;
}

} // namespace

CompileResult CompileFormula(std::string_view text, const CompileOptions& options,
                             TNameTable& table) {
    CompileResult result;
    // A too-long text returns before the name table is touched.
    if (text.size() >= MAX_FORMULE_LENGTE) return result;

    // These names are in the table only for this compilation and are removed below on every path.
    table.Toevoegendomein(options.xName, OP_X);
    table.Toevoegendomein(options.secondName, OP_TWEEDE);
    table.Toevoegendomein(options.thirdName, OP_DERDE);
    table.Toevoegendomein(options.yName, OP_Y);

    std::string buffer(text);
    TScanner scanner(buffer, table);
    TDag dag;
    TParser parser(scanner, dag, table);
    bool ok = parser.Parse();

    // Only a bare y on one side counts: y = f and f = y keep f, while 2y = x fails with the
    // vertical-variable message. An equation where none is allowed fails without a message.
    if (ok && dag.root && dag.root->kind == NK_OPERATIE && dag.root->code == OP_GELIJK) {
        TNode* l = dag.root->left;
        TNode* r = dag.root->right;
        auto isY = [](const TNode* n) { return n && n->kind == NK_OPERATIE && n->code == OP_Y; };
        if (!options.allowEquation) {
            ok = false;
        } else if (isY(r)) {
            dag.root = l;
        } else if (isY(l)) {
            dag.root = r;
        } else {
            ok = false;
            parser.Fail(MELDING_VERTICAAL);
        }
    } else if (ok && options.requireEquation) {
        ok = false;
    }

    // Bounds other than the unset defaults make the root test * formula. Both bounds are then
    // compiled, an unset one as its ±NIETGEZET default.
    if (ok && (options.lower != -NIETGEZET || options.upper != NIETGEZET)) {
        TNode* lo = dag.Make(NK_REEEL, "eerste getal", nullptr, nullptr, 0, options.lower);
        TNode* hi = dag.Make(NK_REEEL, "tweede getal", nullptr, nullptr, 0, options.upper);
        TNode* test = dag.Make(NK_OPERATIE, "jump", lo, hi, OP_DOMEIN, 0);
        dag.root = dag.Make(NK_OPERATIE, "keer", test, dag.root, OP_MAAL, 0);
    }

    if (ok) {
        result.parameters = numberParameters(dag);
        if (!options.allowParameters && !result.parameters.empty()) {
            ok = false;
            result.parameters.clear();
            parser.Fail(MELDING_PARAMETERS);
        } else if (static_cast<int>(result.parameters.size()) > MAX_SLOTS) {
            ok = false;
            parser.Fail(MELDING_TE_LANG);
        }
    }

    if (ok) {
        Compiler c(dag);
        // Parameter slots hold 0 here, and constants take the slots after them.
        c.slots.resize(result.parameters.size() + 1, 0);
        ok = c.fold(dag.root) && c.generate(dag.root);
        if (ok && c.metVertical) {
            ok = false;
            parser.Fail(MELDING_VERTICAAL);
        }
        if (ok && !c.resolveReferences()) {
            ok = false;
            parser.Fail(MELDING_TE_LANG);
        }
        if (ok) {
            result.compiled.setCode(std::move(c.code));
            result.compiled.slots = std::move(c.slots);
            result.references = std::move(c.references);
        }
    }
    // On failure the parser's message still goes out, while parameters, code, slots and references
    // are all cleared.
    if (!ok) result.parameters.clear();

    result.ok = ok;
    result.message = parser.message();
    table.verwijderdomein(OP_X);
    table.verwijderdomein(OP_Y);
    table.verwijderdomein(OP_TWEEDE);
    table.verwijderdomein(OP_DERDE);
    if (!ok) {
        result.compiled = Compiled{};
        result.references.clear();
    }
    return result;
}

} // namespace lumetra
