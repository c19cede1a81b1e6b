#pragma once
// Cuts the linear text of a formula into tokens, and decides which vertical
// bars open and which close an absolute value.
#include <cstdint>
#include <string>

#include "engine/extended.h"
#include "engine/nametable.h"

namespace lumetra {

enum TokenKind : std::uint8_t {
    TK_EINDE = 0,
    TK_IDENT = 2,
    TK_NAAM = 3,
    TK_GETAL = 5,
    TK_WOORD = 7, // AND, OR, NOT
    TK_VERGELIJKING = 8,
    TK_KEER = '*',
    TK_IS = '=',
};

// Comparison codes, shared with the operation codes of compiled formulas.
enum : std::uint8_t {
    CMP_GROTER = 164,
    CMP_KLEINER = 165,
    CMP_KLEINERGELIJK = 172,
    CMP_GROTERGELIJK = 173,
    CMP_ONGELIJK = 174,
};

struct TToken {
    std::uint8_t kind = TK_EINDE;
    std::uint8_t code = 0;
    extended value = 0;
    const TFunDesc* entry = nullptr; // for name tokens
    std::string text;
    int position = 0;
    int arity = 0;
    bool spaceBefore = false;
};

class TScanner {
  public:
    // The scanner works in place on `text`, which must stay alive and
    // NUL-terminated: the bar resolver rewrites bars into braces.
    TScanner(std::string& text, const TNameTable& table);

    TToken NextToken();
    void Skip(int n);
    bool ResolveBars(const TToken& bar);
    void skipToEnd();

    // A comma reads as a decimal separator; the parser clears this inside
    // if(...), where ';' separates and a comma must not slip into a number.
    bool commaIsDecimal = true;

  private:
    bool Match(char want, int depth, const TToken& bar);
    void readNumber(TToken& t);
    void readComparison(TToken& t);
    void readIdentifier(TToken& t);
    void makeName(TToken& t, const TFunDesc* e);
    bool isPoint(char c) const { return c == '.' || (c == ',' && commaIsDecimal); }
    std::string_view rest() const { return std::string_view(text_).substr(pos_); }
    char at(std::size_t i) const { return i < text_.size() ? text_[i] : '\0'; }

    std::string& text_;
    const TNameTable& table_;
    std::size_t pos_ = 0;
    std::uint8_t previousKind_ = 1;
};

bool isIdentifierChar(unsigned char c);

} // namespace lumetra
