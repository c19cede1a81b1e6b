// The program-wide state is put back by a scope however much it changed.
#include <gtest/gtest.h>

#include "engine/compiler.h"
#include "engine/evaluator.h"
#include "engine/numbertext.h"
#include "engine/programmastaat.h"

namespace lumetra {
namespace {

// Compile options that name only x as the variable, which is enough to compile x^x.
CompileOptions alleenx() {
    CompileOptions o;
    o.xName = "x";
    return o;
}

TEST(Programmastaat, ScopeRestoresEverySwitchAndValue) {
    {
        // The values set inside the outer scope before the inner one opens are what the inner
        // scope must give back.
        Programmastaatscope buiten;
        auto rij = std::make_unique<tsysteem>();
        rij->laatste = 2;
        rij->termen[2] = 7;
        programmastaat().sequenceTables.push_back(std::move(rij));
        programmastaat().secondValue = 4;
        {
            Programmastaatscope binnen;
            zetDecimaalteken(',');
            programmastaat().veeldecimalen = true;
            programmastaat().generalPowerMode = true;
            programmastaat().secondValue = -1;
            programmastaat().thirdValue = 9;
            // The table is changed through its pointer and then the list is cleared. The inner
            // scope must still restore one table holding 7, so it keeps the tables' contents, not
            // just the pointers.
            programmastaat().sequenceTables.front()->termen[2] = 8;
            programmastaat().sequenceTables.clear();
            // Once the comma is the decimal sign, number text uses it.
            EXPECT_EQ(getaltekst(2, 1.25L), "1,25");
        }
        const Programmastaat& s = programmastaat();
        EXPECT_EQ(decimaalteken(), '.');
        EXPECT_FALSE(s.veeldecimalen);
        EXPECT_FALSE(s.generalPowerMode);
        EXPECT_EQ(s.secondValue, 4);
        // thirdValue was never set outside, so it returns to 0, the value it had when the test
        // began.
        EXPECT_EQ(s.thirdValue, 0);
        ASSERT_EQ(s.sequenceTables.size(), 1u);
        EXPECT_EQ(s.sequenceTables.front()->termen[2], 7);
    }
    // Leaving the outer scope empties the list again; the test relies on the global state starting
    // at these defaults.
    EXPECT_TRUE(programmastaat().sequenceTables.empty());
    EXPECT_EQ(programmastaat().secondValue, 0);
}

// A switch set for a scope is off again on every way out, also when the
// scope ends by an exception.
TEST(Programmastaat, TemporarySwitchEndsWithItsScope) {
    // Each call compiles x^x afresh, so its code shows the mode in force at that moment.
    auto code = [] { return CompileFormula("x^x", alleenx()).compiled.code(); };
    const std::string gewoon = code();
    std::string algemeen;
    try {
        // Tijdelijk sets the flag for its lifetime, and the old value is back after the throw
        // unwinds the block.
        Tijdelijk aan(programmastaat().generalPowerMode, true);
        algemeen = code();
        throw 1;
    } catch (int) {
    }
    EXPECT_FALSE(programmastaat().generalPowerMode);
    EXPECT_NE(algemeen, gewoon);
    // In general-power mode the code holds the OP_ALGMACHT byte; afterwards compiling gives the
    // ordinary code again.
    EXPECT_NE(algemeen.find(static_cast<char>(OP_ALGMACHT)), std::string::npos);
    EXPECT_EQ(code(), gewoon);
}

} // namespace
} // namespace lumetra
