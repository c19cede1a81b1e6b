#pragma once
// A leaner form of compiled code for the evaluator, made once per code.
//
// The byte code is a stack machine whose every step loads and stores 10-byte
// values in memory, which dominates its cost. Here the code becomes a tree of
// small functions that hand their results back in the floating-point
// register; operands that are slots or variables are read in place. An
// undefined intermediate travels as NaN: every operation either keeps a
// non-finite operand non-finite, or (those that could hide it, such as a
// quotient by infinity or a comparison) checks it, so the answers equal the
// byte code's, which stops at the first undefined step.
//
// Code this form does not cover (grad, area, tables, malformed code) has no
// fast program and runs in the byte-code interpreter.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/extended.h"
#include "engine/nametable.h"

namespace lumetra {

class FastProgram {
  public:
    // The translation of code, or none when the code is outside this form.
    static std::shared_ptr<const FastProgram> translate(const std::string& code);

    // The value at x on the given slots (at least requiredSlots() + 1 of them);
    // NaN or infinity when undefined.
    extended run(const extended* slots, const extended& x, const TNameTable& table) const;
    int requiredSlots() const { return maxSlot_; }

    // Where a leaf operand lives: a slot, x, the second or third variable, e or pi.
    struct Leaf {
        std::uint8_t base = 0;
        std::uint16_t index = 0;
    };
    struct Context;
    struct Node;
    using Fn = extended (*)(const Node&, const Context&);
    struct Operand {
        const Node* node = nullptr; // null: the leaf
        Leaf leaf;
    };
    struct Node {
        Fn fn = nullptr;
        const Node* a = nullptr; // operands that are operations; null for leaves
        const Node* b = nullptr;
        const Node* c = nullptr;
        Leaf la, lb, lc;
        std::uint8_t op = 0;
        const Operand* list = nullptr; // min and max: their operands
        std::uint32_t first = 0;       // where that list starts while translating
        std::uint32_t count = 0;
    };

  private:
    friend class FastTranslator;
    std::vector<Node> nodes_;
    std::vector<Operand> lists_;
    const Node* root_ = nullptr;
    int maxSlot_ = 0;
};

} // namespace lumetra
