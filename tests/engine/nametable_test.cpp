/*
 * Exercises TNameTable lookups. Find matches the longest table name at the start of a text,
 * ignoring case, and misses min when no bracket follows. Variables added with Toevoegendomein rank
 * behind longer built-in names that start the same way. User functions are stored trimmed and
 * inside brackets, and are reached through handles that stop resolving once the entry is removed.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/nametable.h"

using namespace lumetra;

namespace {

struct FindCase {
    const char* text;
    const char* expected; // name of the entry found, or nullptr for none
};

class NameTableFind : public ::testing::TestWithParam<FindCase> {};

// Each case uses a fresh table, so only built-in entries can be found.
TEST_P(NameTableFind, FindsLongestNameFirst) {
    TNameTable t;
    const FindCase& c = GetParam();
    const TFunDesc* e = t.Find(c.text);
    if (!c.expected) {
        EXPECT_EQ(e, nullptr) << c.text;
    } else {
        ASSERT_NE(e, nullptr) << c.text;
        EXPECT_EQ(e->name, c.expected);
    }
}

// min needs a following bracket, even after a space, while coth takes a bare argument. An empty
// text or an unknown name finds nothing.
INSTANTIATE_TEST_SUITE_P(
    Lookups, NameTableFind,
    ::testing::Values(FindCase{"sinh(x)", "sinh"}, FindCase{"sin(x)", "sin"},
                      FindCase{"cosec(x)", "cosec"}, FindCase{"cos(x)", "cos"},
                      FindCase{"coth x", "coth"}, FindCase{"sqrt(2)", "sqrt"},
                      FindCase{"sqr(2)", "sqr"}, FindCase{"rational(x;1;2)", "rational"},
                      FindCase{"rat(x)", "rat"}, FindCase{"min x", nullptr},
                      FindCase{"min (x;1)", "min"}, FindCase{"SIN(x)", "sin"},
                      FindCase{"if(x<0;1;2)", "if"}, FindCase{"if\xaf(0;1)", "if\xaf"},
                      FindCase{"\x1e", "\x1e"}, FindCase{"abc", nullptr}, FindCase{"", nullptr}));

// tan and tanh are still found for their texts, while t+1 reaches the variable with code 100.
// GetDomein then returns the variable's name.
TEST(NameTable, VariableStandsBehindLongerNames) {
    TNameTable t;
    t.Toevoegendomein("t", 100);
    EXPECT_EQ(t.Find("tan(x)")->name, "tan");
    EXPECT_EQ(t.Find("tanh(x)")->name, "tanh");
    ASSERT_NE(t.Find("t+1"), nullptr);
    EXPECT_EQ(t.Find("t+1")->code, 100);
    EXPECT_EQ(t.GetDomein(), "t");
}

TEST(NameTable, VariableWithoutPrefixGoesInFront) {
    TNameTable t;
    t.Toevoegendomein("x", 100);
    EXPECT_EQ(t.at(0).name, "x");
    // Adding x again leaves one entry with code 100. After removal, and after adding an empty
    // name, GetDomein falls back to Domein.
    t.Toevoegendomein("x", 100);
    std::size_t count = 0;
    for (std::size_t i = 0; i < t.size(); ++i)
        count += t.at(i).code == 100;
    EXPECT_EQ(count, 1u);
    t.verwijderdomein(100);
    EXPECT_EQ(t.GetDomein(), "Domein");
    t.Toevoegendomein("", 100);
    EXPECT_EQ(t.GetDomein(), "Domein");
}

TEST(NameTable, LookupsFollowEntriesAddedAndRemoved) {
    TNameTable t;
    t.Toevoegendomein("X", 100); // in front, found in either case
    EXPECT_EQ(t.Find("x+1")->code, 100);
    EXPECT_EQ(t.Find("X+1")->code, 100);
    t.Toevoegendomein("q", 101);
    // Removing an entry moves the ones behind it up; each is still found.
    t.verwijderdomein(100);
    EXPECT_EQ(t.Find("x+1"), nullptr);
    EXPECT_EQ(t.Find("q")->code, 101);
    for (const char* name : {"sin", "sinh", "cnorm", "bgsin"})
        EXPECT_EQ(t.Find(std::string(name) + "(x)")->name, name);
}

TEST(NameTable, UserFunctionsAndHandles) {
    TNameTable t;
    static int data = 0;
    TFunDesc d;
    // The name has spaces around it. The checks below show it is stored trimmed inside brackets,
    // found through the untrimmed form, and found by Find in "[ f ]".
    d.name = " f ";
    d.code = CODE_GEBRUIKERSFUNCTIE;
    d.arity = 1;
    d.callbackData = &data;
    const TFunDesc* f = t.Invoegen(d);
    EXPECT_EQ(f->name, "[f]");
    EXPECT_EQ(t.FindFunctie(" f "), f);
    EXPECT_EQ(t.Find("[ f ](x)"), f);
    EntryHandle h = f->handle;
    EXPECT_EQ(t.byHandle(h), f);
    // A removed entry's handle, a slot reused later and a forged number all find nothing.
    t.VerwijderFunctie("f");
    EXPECT_EQ(t.FindFunctie("f"), nullptr);
    EXPECT_EQ(t.byHandle(h), nullptr);
    d.name = "g";
    const TFunDesc* g = t.Invoegen(d);
    EXPECT_EQ(t.byHandle(h), nullptr);
    EXPECT_EQ(t.byHandle(g->handle), g);
    // 0 and 0xFFFFFFFF must resolve to nothing, as must the old handle even after g has been
    // inserted.
    EXPECT_EQ(t.byHandle(0), nullptr);
    EXPECT_EQ(t.byHandle(0xFFFFFFFFu), nullptr);
    t.verwijderGebruikersfuncties();
    EXPECT_EQ(t.FindFunctie("g"), nullptr);
}

} // namespace
