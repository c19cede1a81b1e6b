#pragma once
// Recursive-descent parser from linear formula text to an expression tree.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/bytecode.h"
#include "engine/extended.h"
#include "engine/scanner.h"

namespace lumetra {

enum NodeKind : std::uint8_t {
    NK_OPERATIE = 0,
    NK_VARIABELE = 1,
    NK_RATIONAAL = 2,
    NK_REEEL = 3,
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
