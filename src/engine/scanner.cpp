/*
 * Turns formula text into tokens on demand. NextToken skips blanks, records where each token
 * starts and picks a number, comparison, table name or identifier by its first character.
 * ResolveBars scans ahead to decide which absolute-value bars open and which close, and writes
 * braces into the text. The parser's commaIsDecimal decides whether a comma starts a number, and
 * previousKind_ lets a point right after an identifier mean multiplication.
 */
#include "engine/scanner.h"

#include <cstdint>

namespace lumetra {

// Characters that may continue an identifier: letters, the apostrophe and certain byte ranges
// above 127.
bool isIdentifierChar(unsigned char c) {
    return c == '\'' || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == 136 ||
           (c >= 192 && c <= 214) || (c >= 217 && c <= 221) || (c >= 223 && c <= 246) ||
           (c >= 249 && c <= 254);
}

TScanner::TScanner(std::string& text, const TNameTable& table) : text_(text), table_(table) {
    // A NUL inside the text ends the formula, as it would in a C string.
    std::size_t nul = text_.find('\0');
    if (nul != std::string::npos) text_.resize(nul);
}

// Moves ahead n characters, treating a negative n as 0 and never going past the end.
void TScanner::Skip(int n) {
    pos_ = std::min(text_.size(), pos_ + static_cast<std::size_t>(std::max(n, 0)));
}

void TScanner::skipToEnd() {
    pos_ = text_.size();
}

void TScanner::makeName(TToken& t, const TFunDesc* e) {
    t.kind = TK_NAAM;
    t.code = e->code;
    t.arity = e->arity;
    t.entry = e;
    // The token spans exactly the table entry's name, clamped to the text.
    pos_ += e->name.size();
    if (pos_ > text_.size()) pos_ = text_.size();
}

TToken TScanner::NextToken() {
    TToken t;
    // spaceBefore records only whether a blank precedes the token; the parser uses it to end an
    // argument such as sin 2x.
    t.spaceBefore = at(pos_) == ' ';
    while (at(pos_) == ' ')
        ++pos_;
    t.position = static_cast<int>(pos_);
    std::size_t start = pos_;
    unsigned char c = static_cast<unsigned char>(at(pos_));
    // A 0 here means the end of the text, since the constructor cut the text at its first NUL.
    if (c == 0) {
        t.kind = TK_EINDE;
    } else if ((c >= '0' && c <= '9') || c == '.' || (c == ',' && commaIsDecimal)) {
        readNumber(t);
    } else if (c == '<' || c == '=' || c == '>') {
        readComparison(t);
    } else if (c == '[') {
        // After [ only a user-function entry makes a name; otherwise [ is a token by itself.
        if (const TFunDesc* e = table_.Find(rest()); e && e->code == CODE_GEBRUIKERSFUNCTIE)
            makeName(t, e);
        else {
            t.kind = '[';
            ++pos_;
        }
    } else if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == 30 ||
               c >= 128) {
        // A name from the table wins over an identifier starting at the same place.
        if (const TFunDesc* e = table_.Find(rest()))
            makeName(t, e);
        else
            readIdentifier(t);
    } else {
        t.kind = c;
        ++pos_;
    }
    t.text = text_.substr(start, pos_ - start);
    // Only whole identifiers become words, so an identifier that merely starts with AND is not
    // one.
    if (t.kind == TK_IDENT &&
        (equalsNoCase(t.text, "AND") || equalsNoCase(t.text, "OR") || equalsNoCase(t.text, "NOT")))
        t.kind = TK_WOORD;
    previousKind_ = t.kind;
    return t;
}

void TScanner::readIdentifier(TToken& t) {
    t.kind = TK_IDENT;
    ++pos_; // the first character belongs to the identifier unconditionally
    // Stops where a table name begins, so a function name written straight after a variable
    // becomes a token of its own.
    while (isIdentifierChar(static_cast<unsigned char>(at(pos_))) && !table_.Find(rest()))
        ++pos_;
}

void TScanner::readComparison(TToken& t) {
    char first = at(pos_++);
    char next = at(pos_);
    t.kind = TK_VERGELIJKING;
    if (first == '<') {
        if (next == '=')
            t.code = CMP_KLEINERGELIJK, ++pos_;
        else if (next == '>')
            t.code = CMP_ONGELIJK, ++pos_;
        else
            t.code = CMP_KLEINER;
    } else if (first == '>') {
        if (next == '=')
            t.code = CMP_GROTERGELIJK, ++pos_;
        else
            t.code = CMP_GROTER;
    } else {
        // = followed by > or < also reads as >= or <=; a lone = becomes TK_IS.
        if (next == '>')
            t.code = CMP_GROTERGELIJK, ++pos_;
        else if (next == '<')
            t.code = CMP_KLEINERGELIJK, ++pos_;
        else
            t.kind = TK_IS;
    }
}

namespace {

// Exact powers of ten up to 10^27 fit the 64-bit mantissa, so one division by
// them rounds a decimal text correctly.
extended powerOfTen(int k) {
    extended p = 1;
    for (int i = 0; i < k; ++i)
        p *= 10;
    return p;
}

} // namespace

void TScanner::readNumber(TToken& t) {
    t.kind = TK_GETAL;
    // Digits are gathered into an integer mantissa and scaled once at the end,
    // so "0.1" reads as the extended value nearest to 0.1.
    std::uint64_t mantissa = 0;
    int digits = 0; // significant digits kept in the mantissa
    int scale = 0;  // power of ten to apply to the mantissa
    bool anyDigit = false;
    auto addDigit = [&](int d, bool decimal) {
        anyDigit = true;
        // Leading zeros add no digit; after the point they only lower the scale, so 0.05 becomes
        // mantissa 5 with scale -2, that is 5 / 100.
        if (mantissa == 0 && d == 0) {
            if (decimal) --scale;
            return;
        }
        // Up to 19 significant digits fit the 64-bit mantissa; later decimals are dropped, and
        // later whole digits only raise the scale.
        if (digits < 19) {
            mantissa = mantissa * 10 + static_cast<std::uint64_t>(d);
            ++digits;
            if (decimal) --scale;
        } else if (!decimal) {
            ++scale; // digits past the 19th of a whole part still count as tens
        }
    };
    char c = at(pos_);
    if (isPoint(c)) {
        // A point glued to an identifier, as in x.y, is a multiplication dot, not the start of a
        // number.
        if (previousKind_ == TK_IDENT && !t.spaceBefore) {
            ++pos_;
            t.kind = TK_KEER;
            return;
        }
        ++pos_;
    } else {
        while (at(pos_) >= '0' && at(pos_) <= '9')
            addDigit(at(pos_++) - '0', false);
        if (!isPoint(at(pos_))) goto done;
        ++pos_;
    }
    while (at(pos_) >= '0' && at(pos_) <= '9')
        addDigit(at(pos_++) - '0', true);
    if (!anyDigit) {
        t.kind = TK_KEER; // a lone point is a multiplication dot
        return;
    }
done:
    if (scale >= 0) {
        extended v = static_cast<extended>(mantissa);
        // The cap of 5000 steps bounds the loop for very long digit strings.
        for (int i = 0; i < scale && i < 5000; ++i)
            v *= 10;
        t.value = v;
    } else if (-scale <= 27) {
        t.value = static_cast<extended>(mantissa) / powerOfTen(-scale);
    } else {
        // Past 10^-27 the rest is divided out one ten at a time, stopping once the value reaches
        // 0; a 1 after 30 zero decimals has scale -31, so it is divided by 10^27 and then four
        // times by 10.
        extended v = static_cast<extended>(mantissa) / powerOfTen(27);
        for (int i = 27; i < -scale && v != 0; ++i)
            v /= 10;
        t.value = v;
    }
}

bool TScanner::ResolveBars(const TToken& bar) {
    // pos_ is restored, so only the rewritten characters remain of the look-ahead.
    std::size_t saved = pos_;
    bool ok = Match('{', 1, bar);
    pos_ = saved;
    return ok;
}

// Scans on from a bar while depth bars are open; want is the character this bar becomes. The chain
// succeeds at the end of the text only with no bar open and the last bar closing, and each level
// then writes its own bar. For |x|, x leaves no operand pending, the second bar closes at depth 0,
// the end succeeds, and braces are written at both bars.
bool TScanner::Match(char want, int depth, const TToken& bar) {
    // A closing bar with no bar open cannot match.
    if (depth < 0) return false;
    bool operandExpected = want == '{';
    int parens = 0;
    bool ok = false;
    for (;;) {
        TToken t = NextToken();
        if (t.kind == '(') {
            ++parens;
        } else if (t.kind == ')' || t.kind == TK_EINDE) {
            if (parens >= 1 && t.kind == ')') {
                --parens;
                continue;
            }
            // Each further end token closes one open parenthesis, so the scan still reaches the
            // final check.
            if (parens >= 1) { // the end of the text with parentheses open
                --parens;
                continue;
            }
            ok = depth == 0 && want == '}';
            break;
        } else if (t.kind == TK_NAAM || t.kind == '*' || t.kind == '+' || t.kind == '-' ||
                   t.kind == '/' || t.kind == '=') {
            // An operator or a name sets from the token's arity whether an operand is still
            // awaited.
            operandExpected = t.arity >= 1;
        } else if (t.kind == '|') {
            // Bars inside parentheses opened during this scan are passed over.
            if (parens > 0) continue;
            // A bar with no operand pending is tried first as a closing bar; if that chain fails,
            // it is read as an opening one.
            ok = (!operandExpected && Match('}', depth - 1, t)) || Match('{', depth + 1, t);
            break;
        } else {
            operandExpected = false;
        }
    }
    if (ok && bar.position >= 0 && static_cast<std::size_t>(bar.position) < text_.size())
        text_[static_cast<std::size_t>(bar.position)] = want;
    return ok;
}

} // namespace lumetra
