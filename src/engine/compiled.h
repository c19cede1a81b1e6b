#pragma once
// The compiled form of a formula: postfix byte code with a slot table of
// parameters, constants and user-function references. Documents store it.
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/bytecode.h"
#include "engine/extended.h"
#include "engine/nametable.h"

namespace lumetra {

class FastProgram;

class Compiled {
  public:
    std::vector<extended> slots; // slots[1..]; slots[0] is unused
    extended lower = -NIETGEZET; // outside [lower, upper] the value is undefined
    extended upper = NIETGEZET;
    bool integersOnly = false; // only whole x are in the domain
    bool stepTable = false;    // a table is not interpolated between its points

    int slotCount() const { return slots.empty() ? 0 : static_cast<int>(slots.size()) - 1; }

    // The instruction bytes, without the closing 0.
    const std::string& code() const { return code_; }
    // Sets the code and translates it once for the evaluator.
    void setCode(std::string code);
    // The translated form, or none where the interpreter runs the bytes.
    const FastProgram* program() const { return program_.get(); }

  private:
    std::string code_;
    std::shared_ptr<const FastProgram> program_;
};

// A user-function slot keeps the entry's handle in its first four bytes and
// zeros in the rest, the layout of a reference in stored code.
inline extended slotFromHandle(EntryHandle h) {
    extended v;
    std::memset(&v, 0, sizeof v);
    std::memcpy(&v, &h, sizeof h);
    return v;
}

inline EntryHandle handleFromSlot(extended v) {
    EntryHandle h;
    std::memcpy(&h, &v, sizeof h);
    return h;
}

} // namespace lumetra
