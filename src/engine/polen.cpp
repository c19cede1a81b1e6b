/*
 * Reads compiled code once, instruction by instruction, and returns true at the first operation
 * that can have a pole, descending into inline code ranges and into the code of called user
 * functions.
 */
#include "engine/polen.h"

#include <algorithm>

namespace lumetra {

namespace {

bool isPoolbewerking(unsigned op) {
    switch (op) {
    case OP_DEEL:
    case OP_BREUK:
    case OP_TAN:
    case OP_COT:
    case OP_SEC:
    case OP_COSEC:
    case OP_COTH:
    case OP_MACHT:
    case OP_ALGMACHT:
    case OP_BREUKMACHT:
    case OP_NWORTEL: return true;
    default: return false;
    }
}

// Any doubt counts as a pole: unreadable code, a call slot out of range, no lookup, a chain of
// calls too deep, or an unknown target all give true.
bool zoek(const Compiled& c, std::size_t begin, std::size_t end, const Aanroepdoel& doel,
          int diepte) {
    const std::string& code = c.code();
    end = std::min(end, code.size());
    for (std::size_t pc = begin; pc < end;) {
        Instructie ins;
        if (!leesinstructie(code, pc, end, ins)) return true; // damaged: assume the worst
        if (ins.op == OP_EINDE) break;
        if (isCall(ins.op)) {
            const int s = callSlot(ins.op);
            if (s < 1 || s > c.slotCount() || !doel || diepte >= MAX_POOLDIEPTE) return true;
            const Compiled* d = doel(handleFromSlot(c.slots[static_cast<std::size_t>(s)]));
            if (!d || zoek(*d, 0, d->code().size(), doel, diepte + 1)) return true;
        } else if (hasInlineCode(ins.op)) {
            if (zoek(c, ins.inlinebegin, ins.inlineeind, doel, diepte)) return true;
        } else if (isPoolbewerking(ins.op)) {
            return true;
        }
        pc = ins.volgende;
    }
    return false;
}

} // namespace

bool zoekpolen(const Compiled& code, const Aanroepdoel& doel) {
    return zoek(code, 0, code.code().size(), doel, 0);
}

} // namespace lumetra
