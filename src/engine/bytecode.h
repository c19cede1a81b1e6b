#pragma once
// The instruction set of compiled code, in one place for everything that
// reads it: the byte-code interpreter, its fast translation, the code
// analyses, and the evaluators of other number kinds.
//
// Code is a string of bytes in postfix order. Most instructions are one byte
// that may carry a number in itself (a slot, a called function's slot, a
// sequence). Two jumps carry one operand byte; grad and area carry an operand
// byte, then the inline code of their function argument, then their own byte
// once more. No byte of valid code but the end is 0.
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace lumetra {

// The operation codes of the parser's tree, which are also the instruction
// bytes of compiled code.
enum Op : std::uint8_t {
    OP_EINDE = 0,
    OP_RIJ = 64, // the first of the sequence-term instructions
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

// Instructions that stand for a range of bytes, with a number in the byte.
inline constexpr unsigned SLOT_EERSTE = 1; // push slot n
inline constexpr unsigned SLOT_LAATSTE = 31;
inline constexpr unsigned AANROEP_EERSTE = 32; // call the user function in slot n - 32
inline constexpr unsigned AANROEP_LAATSTE = 63;
inline constexpr unsigned RIJ_EERSTE = OP_RIJ; // term of sequence n - 64 at the top's index
inline constexpr unsigned RIJ_LAATSTE = 99;
// The operations proper: arithmetic, functions, comparisons, jumps.
inline constexpr unsigned OPERATIE_EERSTE = OP_MIN;
inline constexpr unsigned OPERATIE_LAATSTE = 205;

// Limits of the format: a slot number is one byte below the calls, and jump
// and inline-code operands are one byte.
inline constexpr int MAX_SLOTS = SLOT_LAATSTE;
inline constexpr int MAX_OPERAND = 255;

constexpr bool isSlot(unsigned op) {
    return op >= SLOT_EERSTE && op <= SLOT_LAATSTE;
}
constexpr bool isCall(unsigned op) {
    return op >= AANROEP_EERSTE && op <= AANROEP_LAATSTE;
}
constexpr bool isSequence(unsigned op) {
    return op >= RIJ_EERSTE && op <= RIJ_LAATSTE;
}
constexpr bool isOperation(unsigned op) {
    return op >= OPERATIE_EERSTE && op <= OPERATIE_LAATSTE;
}
constexpr bool isJump(unsigned op) {
    return op == OP_SPRING || op == OP_SPRINGNIET;
}
constexpr bool hasInlineCode(unsigned op) {
    return op == OP_GRAD || op == OP_AREA;
}

// The slot of a call instruction; 0 (no slot) only in damaged code.
constexpr int callSlot(unsigned op) {
    return static_cast<int>(op) - static_cast<int>(AANROEP_EERSTE);
}
constexpr unsigned callInstruction(int slot) {
    return AANROEP_EERSTE + static_cast<unsigned>(slot);
}
// The sequence whose term an instruction reads.
constexpr std::size_t sequenceNumber(unsigned op) {
    return op - RIJ_EERSTE;
}

// One instruction with all that belongs to it.
struct Instructie {
    unsigned op = OP_EINDE;
    unsigned operand = 0;        // a jump's, grad's or area's operand byte
    std::size_t doel = 0;        // a jump: where it continues when it jumps
    std::size_t inlinebegin = 0; // grad, area: the inline code [begin, end)
    std::size_t inlineeind = 0;
    std::size_t volgende = 0; // the byte after the instruction and its operands
};

// Reads the instruction at pc of code[0, end). False on damaged code: pc
// outside, an operand past the end, a jump that does not go forward within
// the code, inline code without its closing byte. Stored code is never
// trusted, so every reader walks it through here.
inline bool leesinstructie(std::string_view code, std::size_t pc, std::size_t end,
                           Instructie& uit) {
    if (end > code.size()) end = code.size();
    if (pc >= end) return false;
    uit = {};
    uit.op = static_cast<unsigned char>(code[pc]);
    uit.volgende = pc + 1;
    if (!isJump(uit.op) && !hasInlineCode(uit.op)) return true;
    if (pc + 1 >= end) return false;
    uit.operand = static_cast<unsigned char>(code[pc + 1]);
    if (uit.operand < 1) return false;
    if (isJump(uit.op)) {
        // The operand counts from the operand byte itself.
        uit.doel = pc + 1 + uit.operand;
        uit.volgende = pc + 2;
        return uit.doel <= end;
    }
    // The operand is one more than the length of the inline code.
    uit.inlinebegin = pc + 2;
    uit.inlineeind = pc + 1 + uit.operand;
    if (uit.inlineeind >= end || static_cast<unsigned char>(code[uit.inlineeind]) != uit.op)
        return false;
    uit.volgende = uit.inlineeind + 1;
    return true;
}

} // namespace lumetra
