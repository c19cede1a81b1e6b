// The instruction set read the same way by every reader of compiled code:
// the operand walk, the interpreter, the translated form and the pole scan.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "engine/bytecode.h"
#include "engine/compiler.h"
#include "engine/evaluator.h"
#include "engine/operations.h"
#include "engine/polen.h"

namespace lumetra {
namespace {

std::string bytes(std::initializer_list<unsigned> b) {
    std::string s;
    for (unsigned c : b)
        s += static_cast<char>(c);
    return s;
}

TEST(Bytecode, RangesAreDisjointAndCoverTheirBytes) {
    for (unsigned op = 0; op < 256; ++op) {
        const int kinds = isSlot(op) + isCall(op) + isSequence(op) + isOperation(op);
        EXPECT_LE(kinds, 1) << op;
    }
    EXPECT_TRUE(isSlot(1) && isSlot(MAX_SLOTS) && !isSlot(0));
    EXPECT_EQ(callSlot(callInstruction(1)), 1);
    EXPECT_EQ(callSlot(callInstruction(MAX_SLOTS)), MAX_SLOTS);
    EXPECT_TRUE(isCall(callInstruction(MAX_SLOTS)));
    EXPECT_EQ(sequenceNumber(OP_RIJ), 0u);
    EXPECT_FALSE(isSequence(OP_X));
}

// Every byte at the head of the same code: one-byte instructions end at once,
// jumps after their operand, grad and area after their closing byte.
TEST(Bytecode, EveryInstructionIsWalkedWithItsOperands) {
    for (unsigned op = 0; op < 256; ++op) {
        const std::string code = bytes({op, 5, 1, 1, 1, 1, op});
        Instructie ins;
        ASSERT_TRUE(leesinstructie(code, 0, code.size(), ins)) << op;
        EXPECT_EQ(ins.op, op);
        if (isJump(op)) {
            EXPECT_EQ(ins.volgende, 2u) << op;
            EXPECT_EQ(ins.doel, 6u) << op;
        } else if (hasInlineCode(op)) {
            EXPECT_EQ(ins.inlinebegin, 2u) << op;
            EXPECT_EQ(ins.inlineeind, 6u) << op;
            EXPECT_EQ(ins.volgende, 7u) << op;
        } else {
            EXPECT_EQ(ins.volgende, 1u) << op;
        }
    }
}

TEST(Bytecode, DamagedOperandsAreRefused) {
    struct Geval {
        const char* wat;
        std::string code;
        std::size_t pc;
    };
    const Geval gevallen[] = {
        {"past the end", bytes({1}), 1},
        {"jump without operand", bytes({1, OP_SPRING}), 1},
        {"jump of zero", bytes({OP_SPRING, 0, 1}), 0},
        {"jump past the end", bytes({OP_SPRINGNIET, 3, 1}), 0},
        {"inline code without closing byte", bytes({OP_GRAD, 3, 1, 1, 1}), 0},
        {"inline code closed by another byte", bytes({OP_AREA, 2, 1, OP_GRAD}), 0},
        {"inline code of length -1", bytes({OP_AREA, 0, OP_AREA}), 0},
    };
    for (const Geval& g : gevallen) {
        Instructie ins;
        EXPECT_FALSE(leesinstructie(g.code, g.pc, g.code.size(), ins)) << g.wat;
    }
    // The walk stays inside the end it is given, also where the code goes on.
    Instructie ins;
    const std::string code = bytes({OP_SPRING, 2, 1, 1});
    EXPECT_TRUE(leesinstructie(code, 0, 4, ins));
    EXPECT_FALSE(leesinstructie(code, 0, 2, ins));
}

// The operations that can run off to infinity at a finite argument.
const std::set<unsigned> POOLBEWERKINGEN = {OP_DEEL,     OP_BREUK,      OP_TAN,    OP_COT,
                                            OP_SEC,      OP_COSEC,      OP_COTH,   OP_MACHT,
                                            OP_ALGMACHT, OP_BREUKMACHT, OP_NWORTEL};

int arity(unsigned op) {
    if (op == OP_RATIONAL || op == OP_NORM || op == OP_BREUKMACHT) return 3;
    if (ops::isBinary(op)) return 2;
    if (ops::isUnary(op)) return 1;
    return 0;
}

bool same(const Evaluation& a, const Evaluation& b) {
    return a.defined == b.defined && (!a.defined || a.value == b.value);
}

// Each operation on slot operands: the interpreter and the translated form
// give the same answer at several points, and the pole scan knows its kind.
TEST(Bytecode, EveryOperationReadsAlikeInAllDecoders) {
    int gelezen = 0;
    for (unsigned op = OPERATIE_EERSTE; op <= OPERATIE_LAATSTE; ++op) {
        const int n = arity(op);
        if (n == 0) continue;
        for (const extended a : {0.7L, -2.0L, 0.0L, 3.0L}) {
            Compiled c;
            c.slots = {0, a, 2, 3};
            std::string code;
            for (int i = 1; i <= n; ++i)
                code += static_cast<char>(i);
            code += static_cast<char>(op);
            c.setCode(code);
            ASSERT_NE(c.program(), nullptr) << op;
            EXPECT_TRUE(same(Evaluate(c, a), EvaluateInterpreted(c, a)))
                << op << " at " << double(a);
            EXPECT_EQ(zoekpolen(c, nullptr), POOLBEWERKINGEN.count(op) == 1) << op;
        }
        ++gelezen;
    }
    EXPECT_GT(gelezen, 40);
}

CompileOptions alleenx() {
    CompileOptions o;
    o.xName = "x";
    return o;
}

// Formulas that use the jumps, the inline code, min and max, the variables
// and the constants: both evaluators agree, and the scan finds the poles.
TEST(Bytecode, CompiledFormulasReadAlikeInAllDecoders) {
    struct Geval {
        const char* formule;
        bool polen;
    };
    const Geval gevallen[] = {
        {"if(x<0;-x;x*x)", false},
        {"if(x<0;1/x;x)", true},
        {"grad(x*x;x;0.1)", false},
        {"grad(1/x;x;0.1)", true},
        {"area(x;0;1;0.1)+x", false},
        {"area(tan(x);0;x;0.1)", true},
        {"min(x;1;2)+max(x;e;pi)", false},
        {"x^(1/3)", true},
        {"sin(x)^2+cos(x)^2", true},
        {"abs(x-1)-abs(x+1)", false},
        {"norm(x;0;1)+rational(x;0.001;100)", false},
    };
    for (const Geval& g : gevallen) {
        const CompileResult r = CompileFormula(g.formule, alleenx());
        ASSERT_TRUE(r.ok) << g.formule << ": " << r.message;
        for (const extended x : {-1.5L, -0.25L, 0.5L, 2.0L})
            EXPECT_TRUE(same(Evaluate(r.compiled, x), EvaluateInterpreted(r.compiled, x)))
                << g.formule << " at " << double(x);
        EXPECT_EQ(zoekpolen(r.compiled, nullptr), g.polen) << g.formule;
    }
}

TEST(Bytecode, PoleScanFollowsOnlyCallsItKnows) {
    Compiled gedeeld;
    gedeeld.slots = {0, 1};
    gedeeld.setCode(bytes({OP_X, 1, OP_DEEL}));
    Compiled vlak;
    vlak.slots = {0, 1};
    vlak.setCode(bytes({OP_X, 1, OP_PLUS}));

    Compiled roept;
    roept.slots = {0, slotFromHandle(7)};
    roept.setCode(bytes({OP_X, callInstruction(1)}));
    EXPECT_FALSE(zoekpolen(roept, [&](EntryHandle h) { return h == 7 ? &vlak : nullptr; }));
    EXPECT_TRUE(zoekpolen(roept, [&](EntryHandle h) { return h == 7 ? &gedeeld : nullptr; }));
    EXPECT_TRUE(zoekpolen(roept, [](EntryHandle) { return nullptr; }));
    EXPECT_TRUE(zoekpolen(roept, nullptr));

    // A function that calls itself through stored code ends at the depth cap.
    Compiled zelf;
    zelf.slots = {0, slotFromHandle(9)};
    zelf.setCode(bytes({OP_X, callInstruction(1)}));
    EXPECT_TRUE(zoekpolen(zelf, [&](EntryHandle) { return &zelf; }));

    // A call through a slot that does not exist, and damaged jumps.
    Compiled kapot;
    kapot.slots = {0};
    for (const std::string& code : {bytes({OP_X, callInstruction(3)}), bytes({OP_X, OP_SPRING}),
                                    bytes({OP_X, OP_GRAD, 9, OP_X})}) {
        kapot.setCode(code);
        EXPECT_TRUE(zoekpolen(kapot, [&](EntryHandle) { return &vlak; }));
    }
}

} // namespace
} // namespace lumetra
