/*
 * Parses one side of an LP line into an Lpknoop tree with the recursive-descent Lezer, then walks
 * that tree to find its degree, its variable names and its value at given variable values. Numbers
 * are read by the program's formula scanner, and function names are looked up in its name table,
 * but functions, powers and absolute values become Anders nodes that are never evaluated.
 * Coefficients are not read from the tree symbolically: coefficienten evaluates it once with every
 * variable at 0 and once with each variable alone at 1. Depth and token caps bound the recursion
 * and the work.
 */
#include "modules/linprog/lpexpressie.h"

#include <cmath>

#include "engine/nametable.h"
#include "engine/scanner.h"

namespace lumetra {

namespace {

// Deep enough for any line a pupil types, shallow enough for the stack. The
// token cap also bounds a long chain such as x+x+...+x, whose tree is as deep
// as it is long and is walked recursively.
constexpr int MAXDIEPTE = 200;
constexpr int MAXTOKENS = 4000;

// Fout is made only once the token cap is passed; no parse rule accepts it, so the whole parse
// fails.
struct Token {
    enum Soort : std::uint8_t { Einde, Getal, Naam, Teken, Fout };
    Soort soort = Einde;
    char teken = 0;
    extended waarde = 0;
    std::string naam;
};

bool naamteken(unsigned char c) {
    // Digits belong to a name once it has begun, so x1 and x2 are two
    // variables rather than x·1 and x·2, which would silently merge them.
    return isIdentifierChar(c) || c == '_' || (c >= '0' && c <= '9');
}

// Bytes 128 and up may start a name, so Windows-1252 letters can begin a variable.
bool naambegin(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c >= 128;
}

class Lezer {
  public:
    // The first token is read at construction, so tok_ always holds the current look-ahead.
    explicit Lezer(std::string_view tekst) : tekst_(tekst) { volgende(); }

    std::unique_ptr<Lpknoop> alles() {
        auto e = expressie();
        // Text left after a complete expression, such as a stray ")", rejects the whole line.
        if (!e || tok_.soort != Token::Einde) return nullptr;
        return e;
    }

  private:
    // Past the end at() yields '\0', so look-ahead never reads outside the text.
    char at(std::size_t i) const { return i < tekst_.size() ? tekst_[i] : '\0'; }

    void volgende() {
        // Once over the cap every further call yields Fout again, so parsing stops.
        if (++tokens_ > MAXTOKENS) {
            tok_ = Token{};
            tok_.soort = Token::Fout;
            return;
        }
        while (at(pos_) == ' ' || at(pos_) == '\t')
            ++pos_;
        tok_ = Token{};
        const unsigned char c = static_cast<unsigned char>(at(pos_));
        // At the end of the text the token stays Einde.
        if (pos_ >= tekst_.size()) return;
        // A leading point or comma also goes to getal, so ",5" can be a number.
        if ((c >= '0' && c <= '9') || c == '.' || c == ',') {
            getal();
        } else if (naambegin(c)) {
            const std::size_t begin = pos_++;
            while (pos_ < tekst_.size() && naamteken(static_cast<unsigned char>(at(pos_))))
                ++pos_;
            tok_.soort = Token::Naam;
            tok_.naam = std::string(tekst_.substr(begin, pos_ - begin));
        } else {
            tok_.soort = Token::Teken;
            tok_.teken = static_cast<char>(c);
            ++pos_;
        }
    }

    // Numbers are read by the formula scanner, so that they mean here what
    // they mean in every formula of the program.
    void getal() {
        std::size_t eind = pos_;
        // The run of digits, points and commas is only a bound; the scanner decides how much of it
        // is one number, and pos_ advances by just that much, so the rest is read as further
        // tokens.
        while (eind < tekst_.size() &&
               ((at(eind) >= '0' && at(eind) <= '9') || at(eind) == '.' || at(eind) == ','))
            ++eind;
        std::string stuk(tekst_.substr(pos_, eind - pos_));
        // Built once and shared by every call.
        static const TNameTable tabel;
        TScanner scanner(stuk, tabel);
        const TToken t = scanner.NextToken();
        if (t.kind == TK_GETAL && !t.text.empty()) {
            tok_.soort = Token::Getal;
            tok_.waarde = t.value;
            pos_ += t.text.size();
        } else {
            // A lone point or comma is a multiplication dot.
            tok_.soort = Token::Teken;
            tok_.teken = '*';
            ++pos_;
        }
    }

    bool teken(char c) const { return tok_.soort == Token::Teken && tok_.teken == c; }

    // Null children are skipped, so a unary node gets one child and a binary node two.
    static std::unique_ptr<Lpknoop> knoop(Lpknoop::Soort s, std::unique_ptr<Lpknoop> a,
                                          std::unique_ptr<Lpknoop> b = nullptr) {
        auto k = std::make_unique<Lpknoop>();
        k->soort = s;
        if (a) k->kinderen.push_back(std::move(a));
        if (b) k->kinderen.push_back(std::move(b));
        return k;
    }

    std::unique_ptr<Lpknoop> expressie() {
        // Each bracket level passes through factor and expressie, so it counts twice: about 100
        // nested brackets reach the cap and fail the parse.
        if (++diepte_ > MAXDIEPTE) return nullptr;
        auto links = term();
        // Left-associative: "a-b-c" builds Min(Min(a,b),c).
        while (links && (teken('+') || teken('-'))) {
            const auto s = teken('+') ? Lpknoop::Plus : Lpknoop::Min;
            volgende();
            auto rechts = term();
            if (!rechts) return nullptr;
            links = knoop(s, std::move(links), std::move(rechts));
        }
        --diepte_;
        return links;
    }

    std::unique_ptr<Lpknoop> term() {
        auto links = macht();
        while (links) {
            if (teken('*') || teken('/')) {
                const auto s = teken('*') ? Lpknoop::Maal : Lpknoop::Deel;
                volgende();
                auto rechts = macht();
                if (!rechts) return nullptr;
                links = knoop(s, std::move(links), std::move(rechts));
            } else if (tok_.soort == Token::Naam || tok_.soort == Token::Getal || teken('(')) {
                // Writing factors side by side multiplies them: "3360 rijst".
                // Not before a bar, which may close an absolute value.
                auto rechts = macht();
                if (!rechts) return nullptr;
                links = knoop(Lpknoop::Maal, std::move(links), std::move(rechts));
            } else {
                break;
            }
        }
        return links;
    }

    std::unique_ptr<Lpknoop> macht() {
        auto grondtal = factor();
        // Only one "^" is taken; in "a^b^c" the second one is left over and alles rejects the
        // line.
        if (grondtal && teken('^')) {
            volgende();
            auto exponent = factor();
            if (!exponent) return nullptr;
            return knoop(Lpknoop::Anders, std::move(grondtal), std::move(exponent));
        }
        return grondtal;
    }

    std::unique_ptr<Lpknoop> factor() {
        if (++diepte_ > MAXDIEPTE) return nullptr;
        auto f = factorkern();
        --diepte_;
        return f;
    }

    std::unique_ptr<Lpknoop> factorkern() {
        if (tok_.soort == Token::Getal) {
            auto k = std::make_unique<Lpknoop>();
            k->soort = Lpknoop::Getal;
            k->waarde = tok_.waarde;
            volgende();
            return k;
        }
        if (tok_.soort == Token::Naam) {
            std::string naam = tok_.naam;
            volgende();
            // A built-in function with its argument in brackets.
            if (teken('(')) {
                // The table's match counts only when its name equals the typed name without letter
                // case and the function takes arguments; otherwise the name becomes a variable and
                // the "(" starts an implicit product, so "x(2+y)" is x·(2+y).
                const TFunDesc* f = naamtabel().Find(naam);
                if (f && equalsNoCase(f->name, naam) && f->arity != 0) {
                    volgende();
                    auto k = std::make_unique<Lpknoop>();
                    k->soort = Lpknoop::Anders;
                    for (;;) {
                        auto arg = expressie();
                        if (!arg) return nullptr;
                        k->kinderen.push_back(std::move(arg));
                        // Arguments are separated by semicolons.
                        if (!teken(';')) break;
                        volgende();
                    }
                    if (!teken(')')) return nullptr;
                    volgende();
                    return k;
                }
            }
            auto k = std::make_unique<Lpknoop>();
            k->soort = Lpknoop::Variabele;
            k->naam = std::move(naam);
            return k;
        }
        // A bar opens an absolute value that must close with a bar; it becomes an Anders node with
        // one child.
        if (teken('(') || teken('|')) {
            const char sluit = teken('(') ? ')' : '|';
            const bool abs = sluit == '|';
            volgende();
            auto e = expressie();
            if (!e || !teken(sluit)) return nullptr;
            volgende();
            return abs ? knoop(Lpknoop::Anders, std::move(e)) : std::move(e);
        }
        // A sign applies to a whole power, so "-2^2" is the negation of 2^2.
        if (teken('+') || teken('-')) {
            const auto s = teken('+') ? Lpknoop::Unairplus : Lpknoop::Negatie;
            volgende();
            auto operand = macht();
            if (!operand) return nullptr;
            return knoop(s, std::move(operand));
        }
        return nullptr;
    }

    std::string_view tekst_;
    std::size_t pos_ = 0;
    Token tok_;
    int diepte_ = 0;
    int tokens_ = 0;
};

// Degree 0 is constant, 1 linear, 2 anything else.
int graadvan(const Lpknoop& k) {
    switch (k.soort) {
    case Lpknoop::Getal: return 0;
    case Lpknoop::Variabele: return 1;
    case Lpknoop::Plus:
    case Lpknoop::Min: return std::max(graadvan(*k.kinderen[0]), graadvan(*k.kinderen[1]));
    case Lpknoop::Maal: {
        const int a = graadvan(*k.kinderen[0]), b = graadvan(*k.kinderen[1]);
        // 0·0 stays 0 and 0·1 is 1, but x·y gives 2.
        if (a == 0 && b == 0) return 0;
        if (a + b == 1) return 1;
        return 2;
    }
    case Lpknoop::Deel: {
        const int a = graadvan(*k.kinderen[0]);
        // Only a constant divisor keeps the degree: "x/2" is 1, "2/x" is 2.
        return graadvan(*k.kinderen[1]) == 0 ? a : 2;
    }
    case Lpknoop::Negatie:
    case Lpknoop::Unairplus: return graadvan(*k.kinderen[0]);
    case Lpknoop::Vergelijking: return 2;
    case Lpknoop::Anders:
        // An Anders node of constants counts as constant, e.g. "sqrt(4)", even though bereken
        // cannot evaluate it.
        for (const auto& kind : k.kinderen)
            if (graadvan(*kind) != 0) return 2;
        return 0;
    }
    return 2;
}

// A linear search without letter case keeps each name once, in the spelling of its first
// appearance.
void verzamel(const Lpknoop& k, std::vector<std::string>& namen) {
    if (k.soort == Lpknoop::Variabele) {
        for (const std::string& n : namen)
            if (equalsNoCase(n, k.naam)) return;
        namen.push_back(k.naam);
        return;
    }
    for (const auto& kind : k.kinderen)
        verzamel(*kind, namen);
}

std::optional<extended> bereken(const Lpknoop& k, const std::vector<std::string>& namen,
                                const std::vector<extended>& waarden) {
    auto kind = [&](std::size_t i) { return bereken(*k.kinderen[i], namen, waarden); };
    std::optional<extended> r;
    switch (k.soort) {
    case Lpknoop::Getal: r = k.waarde; break;
    case Lpknoop::Variabele:
        r = 0;
        for (std::size_t i = 0; i < namen.size(); ++i)
            if (equalsNoCase(namen[i], k.naam)) r = waarden[i];
        break;
    case Lpknoop::Plus:
    case Lpknoop::Min:
    case Lpknoop::Maal:
    case Lpknoop::Deel: {
        const auto a = kind(0), b = kind(1);
        if (!a || !b) return std::nullopt;
        if (k.soort == Lpknoop::Plus) r = *a + *b;
        if (k.soort == Lpknoop::Min) r = *a - *b;
        if (k.soort == Lpknoop::Maal) r = *a * *b;
        if (k.soort == Lpknoop::Deel) {
            // Only a divisor of exactly 0 fails; a tiny one can still overflow, which the finite
            // check below catches.
            if (*b == 0) return std::nullopt;
            r = *a / *b;
        }
        break;
    }
    case Lpknoop::Negatie:
    case Lpknoop::Unairplus: {
        const auto a = kind(0);
        if (!a) return std::nullopt;
        r = k.soort == Lpknoop::Negatie ? -*a : *a;
        break;
    }
    case Lpknoop::Vergelijking:
    // These are never evaluated, so any expression containing one has no value.
    case Lpknoop::Anders: return std::nullopt;
    }
    // A coefficient beyond the number range would poison the solver.
    if (!r || !std::isfinite(*r)) return std::nullopt;
    return r;
}

} // namespace

std::optional<Lpexpressie> Lpexpressie::lees(std::string_view tekst) {
    Lezer lezer(tekst);
    auto wortel = lezer.alles();
    if (!wortel) return std::nullopt;
    Lpexpressie e;
    e.wortel_ = std::move(wortel);
    return e;
}

int Lpexpressie::graad() const {
    return graadvan(*wortel_);
}

std::vector<std::string> Lpexpressie::variabelen() const {
    std::vector<std::string> namen;
    verzamel(*wortel_, namen);
    return namen;
}

std::optional<extended> Lpexpressie::waarde(const std::vector<std::string>& namen,
                                            const std::vector<extended>& waarden) const {
    return bereken(*wortel_, namen, waarden);
}

std::optional<Lpcoefficienten> coefficienten(const Lpexpressie& e,
                                             const std::vector<std::string>& namen) {
    Lpcoefficienten c;
    // Example: "0,70 rijst + 0,50 soja + 3" gives 3 with every variable 0 and 3,70 with rijst at
    // 1, so rijst's coefficient is 0,70. This recovers true coefficients only for an expression of
    // degree at most 1.
    const auto nul = e.waarde({}, {});
    if (!nul) return std::nullopt;
    c.constante = *nul;
    for (const std::string& n : namen) {
        // The name is matched without letter case, so the spelling in namen need not match the
        // text.
        const auto v = e.waarde({n}, {1});
        if (!v) return std::nullopt;
        c.coef.push_back(*v - c.constante);
    }
    return c;
}

} // namespace lumetra
