#pragma once
// Recursive-descent parser from linear formula text to an expression tree.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/extended.h"
#include "engine/scanner.h"

namespace lumetra {

enum NodeKind : std::uint8_t {
    NK_OPERATIE = 0,
    NK_VARIABELE = 1,
    NK_RATIONAAL = 2,
    NK_REEEL = 3,
};

// Operation codes; the same numbers are the instructions of compiled code.
enum Op : std::uint8_t {
    OP_EINDE = 0,
    OP_RIJ = 64,
    OP_X = 100,
    OP_Y = 101,
    OP_TWEEDE = 102,
    OP_DERDE = 103,
    OP_MIN = 128,
    OP_PLUS = 129,
    OP_MAAL = 130,
    OP_DEEL = 131,
    OP_MACHT = 132,
    OP_KLEINSTE = 133,
    OP_GROOTSTE = 134,
    OP_ARCTAN = 135,
    OP_ARCCOT = 136,
    OP_ABS = 137,
    OP_SINH = 138,
    OP_COSH = 139,
    OP_TANH = 140,
    OP_COTH = 141,
    OP_COSEC = 142,
    OP_SEC = 143,
    OP_SIN = 144,
    OP_COS = 145,
    OP_TAN = 146,
    OP_COT = 147,
    OP_EXP = 148,
    OP_LN = 149,
    OP_LOG = 150,
    OP_WORTEL = 151,
    OP_KWADRAAT = 152,
    OP_BL = 153,
    OP_SGN = 154,
    OP_INT = 155,
    OP_ARCSIN = 156,
    OP_ARCCOS = 157,
    OP_NEG = 158,
    OP_DOMEIN = 159,
    OP_I = 160,
    OP_UNAIRPLUS = 161,
    OP_GELIJK = 162,
    OP_E = 163,
    OP_GROTER = 164,
    OP_KLEINER = 165,
    OP_AND = 166,
    OP_OR = 167,
    OP_NOT = 168,
    OP_IF = 169,
    OP_SPRINGNIET = 170,
    OP_SPRING = 171,
    OP_KLEINERGELIJK = 172,
    OP_GROTERGELIJK = 173,
    OP_ONGELIJK = 174,
    OP_GEBRUIKER = 175,
    OP_RATIONAL = 176,
    OP_RAT = 177,
    OP_GRAD = 178,
    OP_AREA = 179,
    OP_PI = 180,
    OP_KOMMA = 181,
    OP_BREUK = 182,
    OP_BREUKMACHT = 183,
    OP_ALGMACHT = 184,
    OP_FAC = 186,
    OP_BIN = 187,
    OP_NORM = 188,
    OP_CNORM = 189,
    OP_NLOG = 190,
    OP_NWORTEL = 201,
    OP_TABEL = 204,
    OP_TOKEN_MACHT = 94, // '^' in the tree, rewritten before code is made
};

struct TNode {
    std::uint8_t kind = NK_OPERATIE;
    std::uint8_t code = 0;
    std::string name;
    TNode* left = nullptr;
    TNode* right = nullptr;
    std::int32_t num = 0, den = 1;
    extended value = 0;
    const TFunDesc* entry = nullptr;
    // A rational that the editor wrote as a fraction _breuk(a;b): only such a
    // fraction right after a whole number reads as a mixed number.
    bool fromFraction = false;
    // A whole number as typed (possibly negated), not the result of folding.
    bool literal = false;
};

// Owns every node of one formula. Variables of the same name (any case) are
// one shared node; no other node is shared.
class TDag {
  public:
    TNode* Make(std::uint8_t kind, std::string name, TNode* left, TNode* right, std::uint8_t code,
                extended value, const TFunDesc* entry = nullptr);
    TNode* root = nullptr;
    const std::vector<std::unique_ptr<TNode>>& nodes() const { return nodes_; }

  private:
    std::vector<std::unique_ptr<TNode>> nodes_;
};

class TParser {
  public:
    TParser(TScanner& scanner, TDag& dag, const TNameTable& table);
    // Parses the whole text; the first error's Dutch message is kept.
    bool Parse();
    const std::string& message() const { return error_; }
    // Lets later stages report into the same single-message buffer.
    void Fail(const std::string& message);

  private:
    void next();
    void Expect(std::uint8_t kind);
    TNode* expression();
    TNode* term();
    TNode* power();
    TNode* factor();
    TNode* factorBody();
    bool enter();
    TNode* nameFactor();
    TNode* arguments(int arity);
    TNode* argumentList(int n);
    TNode* condition();
    TNode* comparison();
    TNode* logicalFactor();
    TNode* logicalFactorBody();
    bool isWord(const char* w) const;

    TScanner& scanner_;
    TDag& dag_;
    const TNameTable& table_;
    TToken tok_;
    std::string error_;
    int depth_ = 0;
};

} // namespace lumetra
