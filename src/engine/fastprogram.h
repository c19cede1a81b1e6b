#pragma once
// A leaner form of compiled code for the evaluator, made once per code.
//
// The byte code is a stack machine; here each operation names its operands
// directly (a slot, the variable or an earlier result), so pushes of slots
// and of x cost nothing and an n-operation formula runs n steps. Results that
// a later step could hide (a quotient by infinity, a comparison with NaN) are
// checked where they are consumed; the rest once at the end, which gives the
// same answers as checking after every step.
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

    // Runs on the given slots (at least requiredSlots() + 1 of them) at x.
    bool run(const extended* slots, extended x, const TNameTable& table, extended& result) const;
    int requiredSlots() const { return maxSlot_; }

    struct Operand {
        std::uint8_t base = 1;   // 0 slots, 1 temporaries, 2 constants
        std::uint16_t index = 0; // temporaries 0..2 are x, the second and third variable
    };
    struct Step {
        std::uint8_t kind = 0;
        std::uint8_t op = 0;    // the byte-code instruction behind it
        std::uint8_t check = 0; // bit i: operand i must be finite
        std::uint16_t dst = 0;  // the temporary written
        Operand a, b, c;
        std::uint16_t jump = 0;  // for jumps: the step to go on with
        std::uint16_t count = 0; // for min and max: the number of values
    };

  private:
    friend class FastTranslator;
    std::vector<Step> steps_;
    std::uint16_t result_ = 0;
    int maxSlot_ = 0;
};

} // namespace lumetra
