/*
 * Reads formula text token by token from the scanner and builds TDag nodes by recursive descent.
 * Sums are built over products, products over single powers, and powers over factors such as
 * numbers, variables, brackets, bars and named functions. Conditions inside an if go through
 * condition, comparison and logicalFactor. Parse sets the scanner up, allows one top-level '=' and
 * requires the end of the text. Fail keeps the first message and moves the scanner to its end, so
 * every pending loop stops and the parse unwinds, possibly with null subtrees; only Parse's result
 * says whether the tree can be used.
 */
#include "engine/parser.h"

namespace lumetra {

namespace {
// Longest error message kept, in bytes; Fail cuts a longer one to this size.
constexpr std::size_t MAX_MELDING = 256;
// Nesting beyond this is refused rather than recursed into; formulas are
// short, so only hostile input gets near it.
constexpr int MAX_DIEPTE = 400;
} // namespace

// Variable nodes are found by a linear, case-insensitive scan and reused, so x and X become one
// node and the other arguments of a repeated call are ignored; every other kind always gets a
// fresh node. Holding nodes by unique_ptr keeps each node's address fixed while the vector grows.
TNode* TDag::Make(std::uint8_t kind, std::string name, TNode* left, TNode* right, std::uint8_t code,
                  extended value, const TFunDesc* entry) {
    if (kind == NK_VARIABELE)
        for (const auto& n : nodes_)
            if (n->kind == NK_VARIABELE && equalsNoCase(n->name, name)) return n.get();
    auto n = std::make_unique<TNode>();
    n->kind = kind;
    n->name = std::move(name);
    n->left = left;
    n->right = right;
    n->code = code;
    n->value = value;
    n->entry = entry;
    nodes_.push_back(std::move(n));
    return nodes_.back().get();
}

TParser::TParser(TScanner& scanner, TDag& dag, const TNameTable& table)
    : scanner_(scanner), dag_(dag), table_(table) {}

void TParser::Fail(const std::string& message) {
    // Only the first failure's message is kept; later failures still move the scanner to the end.
    if (error_.empty()) {
        error_ = message.substr(0, MAX_MELDING);
        if (error_.empty()) error_ = "foute formule";
    }
    // From here on every token is the end of the text, the current one too,
    // so no loop of the parser can come back to the token that failed.
    scanner_.skipToEnd();
    tok_ = scanner_.NextToken();
}

void TParser::next() {
    tok_ = scanner_.NextToken();
}

void TParser::Expect(std::uint8_t kind) {
    if (tok_.kind != kind) {
        // The expected character, then the kind of what stands there printed
        // as a character; the end of the text ends the message.
        std::string m(1, static_cast<char>(kind));
        m += " verwacht ipv ";
        if (tok_.kind != TK_EINDE) m += static_cast<char>(tok_.kind);
        Fail(m);
    }
    next();
}

bool TParser::isWord(const char* w) const {
    return tok_.kind == TK_WOORD && equalsNoCase(tok_.text, w);
}

bool TParser::Parse() {
    error_.clear();
    // Outside an if, a comma starts a number as a decimal mark.
    scanner_.commaIsDecimal = true;
    next();
    TNode* e = expression();
    if (tok_.kind == '=') {
        next();
        TNode* r = expression();
        // a = b becomes one equality node at the top; only one '=' is taken, so a second one is
        // still pending at the end check.
        e = dag_.Make(NK_OPERATIE, "=", e, r, OP_GELIJK, 0);
    }
    dag_.root = e;
    // The scanner skips blanks, so no token has kind ' '; this Expect therefore always fails and
    // reports the leftover token.
    if (tok_.kind != TK_EINDE) Expect(' ');
    return error_.empty();
}

bool TParser::enter() {
    // On refusal depth_ is not raised, so the callers return at once without lowering it.
    if (depth_ >= MAX_DIEPTE) {
        Fail("foute formule");
        return false;
    }
    ++depth_;
    return true;
}

TNode* TParser::expression() {
    TNode* left = term();
    while (tok_.kind == '+' || tok_.kind == '-') {
        std::string op = tok_.text;
        std::uint8_t code = tok_.kind == '+' ? OP_PLUS : OP_MIN;
        next();
        TNode* right = term();
        left = dag_.Make(NK_OPERATIE, op, left, right, code, 0);
    }
    return left;
}

TNode* TParser::term() {
    TNode* left = power();
    for (;;) {
        std::uint8_t k = tok_.kind;
        if (k == '*' || k == '/') {
            std::string op = tok_.text;
            next();
            TNode* right = power();
            left = dag_.Make(NK_OPERATIE, op, left, right, k == '*' ? OP_MAAL : OP_DEEL, 0);
        } else if (k == TK_IDENT || k == TK_NAAM || k == TK_GETAL || k == '(' || k == '{' ||
                   k == '|') {
            // A token that can begin a factor, met right after a factor, means multiplication, so
            // 2x and 3(x+1) become products named *+; a leading + or - is not among these tokens,
            // so 2 -x stays a subtraction.
            TNode* right = power();
            left = dag_.Make(NK_OPERATIE, "*+", left, right, OP_MAAL, 0);
        } else {
            return left;
        }
    }
}

TNode* TParser::power() {
    TNode* base = factor();
    // Only one ^ is taken and its exponent is a factor, so 2^-3 works through the sign case, while
    // a second ^ is not consumed here.
    if (tok_.kind == '^') {
        next();
        TNode* exponent = factor();
        return dag_.Make(NK_OPERATIE, "^", base, exponent, OP_TOKEN_MACHT, 0);
    }
    return base;
}

TNode* TParser::factor() {
    // Every nested factor passes through here, so brackets, signs and exponents all count toward
    // MAX_DIEPTE.
    if (!enter()) return nullptr;
    TNode* f = factorBody();
    --depth_;
    return f;
}

TNode* TParser::factorBody() {
    switch (tok_.kind) {
    case TK_IDENT: {
        TNode* n = dag_.Make(NK_VARIABELE, tok_.text, nullptr, nullptr, 0, 0);
        next();
        return n;
    }
    case TK_GETAL: {
        TNode* n = dag_.Make(NK_REEEL, tok_.text, nullptr, nullptr, 0, tok_.value);
        next();
        return n;
    }
    case '(': {
        next();
        TNode* e = expression();
        Expect(')');
        return e;
    }
    case '+':
    case '-': {
        std::uint8_t code = tok_.kind == '+' ? OP_UNAIRPLUS : OP_NEG;
        std::string name = tok_.text;
        next();
        // The operand is a whole power, so -x^2 is -(x^2).
        TNode* operand = power();
        return dag_.Make(NK_OPERATIE, name, operand, nullptr, code, 0);
    }
    case '^': {
        // ^b log(x): the logarithm with its base written in front.
        next();
        TNode* base = factor();
        if (tok_.kind == TK_NAAM && tok_.code == OP_LOG) {
            std::string name = tok_.text;
            const TFunDesc* entry = tok_.entry;
            next();
            TNode* arg = arguments(1);
            // The argument goes left and the base right; a plain log has no right child.
            return dag_.Make(NK_OPERATIE, name, arg, base, OP_LOG, 0, entry);
        }
        Fail("logaritme verwacht");
        return nullptr;
    }
    case '|':
        // ResolveBars rewrites this bar and those after it into { and } in the text, so the
        // following tokens read as braces and this case joins the brace case.
        if (!scanner_.ResolveBars(tok_)) {
            Fail("fout absoluut teken");
            return nullptr;
        }
        [[fallthrough]];
    case '{': {
        next();
        TNode* e = expression();
        TNode* n = dag_.Make(NK_OPERATIE, "|", e, nullptr, OP_ABS, 0);
        Expect('}');
        return n;
    }
    case '[': Fail("[ wordt niet gevolgd door een geldige gebruikersfunctie"); return nullptr;
    case TK_NAAM: return nameFactor();
    default:
        // An empty text, or one that starts with a blank, has nothing printable to quote, so the
        // general message is used.
        if (!tok_.text.empty() && tok_.text[0] != ' ')
            Fail("dit symbool wordt niet verwacht: " + tok_.text);
        else
            Fail("foute formule");
        return nullptr;
    }
}

TNode* TParser::nameFactor() {
    // The fields of the name token are saved before next() replaces tok_.
    std::string text = tok_.text;
    std::uint8_t code = tok_.code;
    int arity = tok_.arity;
    const TFunDesc* entry = tok_.entry;
    next();
    if (code == OP_IF) {
        // Inside an if a comma is not a decimal mark and arguments are split by ';'. The condition
        // comes first, then arity-2 further separators give arity-1 values, so the node holds
        // arity arguments in all.
        scanner_.commaIsDecimal = false;
        Expect('(');
        TNode* cond = condition();
        Expect(';');
        TNode* values = argumentList(arity - 2);
        Expect(')');
        scanner_.commaIsDecimal = true;
        return dag_.Make(NK_OPERATIE, text, cond, values, OP_IF, 0, entry);
    }
    if (code == OP_GEBRUIKER) {
        TNode* arg;
        if (tok_.kind == '(') {
            next();
            arg = expression();
            Expect(')');
        } else {
            // Without brackets, a user function applies to the domain variable whose name the
            // table gives.
            arg = dag_.Make(NK_OPERATIE, table_.GetDomein(), nullptr, nullptr, OP_X, 0);
        }
        return dag_.Make(NK_OPERATIE, text, arg, nullptr, OP_GEBRUIKER, 0, entry);
    }
    TNode* exponent = nullptr;
    // sin^2 x reads the exponent before the argument and yields (sin x)^2.
    if (tok_.kind == '^') {
        next();
        exponent = factor();
    }
    TNode* args = arguments(arity);
    TNode* f = dag_.Make(NK_OPERATIE, text, args, nullptr, code, 0, entry);
    if (exponent) return dag_.Make(NK_OPERATIE, "^", f, exponent, OP_TOKEN_MACHT, 0);
    return f;
}

TNode* TParser::arguments(int arity) {
    if (arity == 0) return nullptr;
    if (arity == 1 && tok_.kind != '(') {
        // sin 2x is sin(2x): the argument runs on while factors follow
        // without a blank in between.
        TNode* arg = power();
        // A blank ends the argument: sin 2 x is sin(2), and term then multiplies the result by x.
        while (!tok_.spaceBefore &&
               (tok_.kind == TK_IDENT || tok_.kind == TK_NAAM || tok_.kind == TK_GETAL ||
                tok_.kind == '(' || tok_.kind == '{' || tok_.kind == '|')) {
            // The recursive call lets glued factors chain: sin 2xy becomes sin(2·(x·y)).
            TNode* more = arguments(1);
            arg = dag_.Make(NK_OPERATIE, "*", arg, more, OP_MAAL, 0);
        }
        return arg;
    }
    scanner_.commaIsDecimal = true;
    Expect('(');
    // arity-1 further separators, so the list holds arity values.
    TNode* list = argumentList(arity - 1);
    Expect(')');
    scanner_.commaIsDecimal = true;
    return list;
}

// n counts the separators still required, and the result nests to the right: a;b;c gives komma(a,
// komma(b, c)). A negative n takes any number of further values, while a positive n with too few
// separators fails.
TNode* TParser::argumentList(int n) {
    TNode* e = expression();
    if (n == 0) return e;
    if (tok_.kind == ';') {
        next();
        TNode* rest = argumentList(n - 1);
        return dag_.Make(NK_OPERATIE, "komma", e, rest, OP_KOMMA, 0);
    }
    if (n > 0) Fail("foute formule");
    return e;
}

TNode* TParser::condition() {
    TNode* left = comparison();
    // AND and OR bind equally and group from the left.
    while (isWord("AND") || isWord("OR")) {
        std::string w = tok_.text;
        std::uint8_t code = isWord("AND") ? OP_AND : OP_OR;
        next();
        TNode* right = comparison();
        left = dag_.Make(NK_OPERATIE, w, left, right, code, 0);
    }
    return left;
}

TNode* TParser::comparison() {
    TNode* left = logicalFactor();
    // Comparisons also chain from the left: a<b<c compares (a<b) with c. A bare = becomes
    // OP_GELIJK; the others take the scanner's code.
    while (tok_.kind == TK_VERGELIJKING || tok_.kind == '=') {
        std::string op = tok_.text;
        std::uint8_t code = tok_.kind == '=' ? static_cast<std::uint8_t>(OP_GELIJK) : tok_.code;
        next();
        TNode* right = logicalFactor();
        left = dag_.Make(NK_OPERATIE, op, left, right, code, 0);
    }
    return left;
}

TNode* TParser::logicalFactor() {
    if (!enter()) return nullptr;
    TNode* f = logicalFactorBody();
    --depth_;
    return f;
}

TNode* TParser::logicalFactorBody() {
    // A leading ( is read as a grouped condition, not as an arithmetic bracket.
    if (tok_.kind == '(') {
        next();
        TNode* c = condition();
        Expect(')');
        return c;
    }
    if (isWord("NOT")) {
        std::string w = tok_.text;
        next();
        TNode* operand = logicalFactor();
        return dag_.Make(NK_OPERATIE, w, operand, nullptr, OP_NOT, 0);
    }
    return expression();
}

} // namespace lumetra
