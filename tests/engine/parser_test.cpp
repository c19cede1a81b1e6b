/*
 * Runs the parser on short formulas and compares the result with expected strings: either the
 * expression DAG, dumped as nested prefix text, or the first error message. The parse helper
 * builds a fresh name table, scanner, DAG and parser for each text, in that order. Both the
 * scanner and the parser read the table, and the parser fills the DAG from the scanner's tokens.
 * The tree cases check implicit multiplication, precedence and how function arguments bind. The
 * error cases check which message is kept. Two plain tests cover deep nesting and the sharing of
 * one node per variable name.
 */
#include <gtest/gtest.h>

#include "engine_test_util.h"

using namespace lumetra;
using lumetra::test::dump;

namespace {

struct ParseResult {
    bool ok;
    std::string tree;
    std::string message;
};

// text is a local copy, which the scanner may edit in place, as the bar tests show.
ParseResult parse(std::string text, bool withX) {
    TNameTable table;
    // With x registered under 100 it dumps as #100; without it, x is an ordinary name and dumps as
    // x.
    if (withX) table.Toevoegendomein("x", 100);
    TScanner s(text, table);
    TDag dag;
    TParser p(s, dag, table);
    bool ok = p.Parse();
    // The tree is filled only when Parse succeeded, but the message is returned in both cases.
    return {ok, ok ? dump(dag.root) : "", p.message()};
}

struct TreeCase {
    const char* text;
    const char* tree;
    bool withX = false;
};

class Trees : public ::testing::TestWithParam<TreeCase> {};

TEST_P(Trees, Parse) {
    ParseResult r = parse(GetParam().text, GetParam().withX);
    // ASSERT stops the case before an empty tree is compared, and it prints the parser's message.
    ASSERT_TRUE(r.ok) << GetParam().text << ": " << r.message;
    EXPECT_EQ(r.tree, GetParam().tree) << GetParam().text;
}

// 129 +, 128 -, 130 * (130+ implicit), 131 /, 94 ^, 158 negation, 137 abs,
// 181 separator, 100 the variable x.
INSTANTIATE_TEST_SUITE_P(
    Structure, Trees,
    ::testing::Values(
        TreeCase{"2x+1", "(129 (130+ 2 x) 1)"}, TreeCase{"2(x+1)", "(130+ 2 (129 x 1))"},
        TreeCase{"(x+1)(x-1)", "(130+ (129 x 1) (128 x 1))"}, TreeCase{"x y", "(130+ x y)"},
        TreeCase{"2 3", "(130+ 2 3)"}, TreeCase{"2*3", "(130 2 3)"},
        TreeCase{"-x^2", "(158 (94 x 2))"}, TreeCase{"(-x)^2", "(94 (158 x) 2)"},
        TreeCase{"2^-1", "(94 2 (158 1))"},
        TreeCase{"sin^2 x + cos^2 x", "(129 (94 (144 #100) 2) (94 (145 #100) 2))", true},
        TreeCase{"x^2^3", "(94 (94 #100 2) 3)", true}, TreeCase{"^2log(8)", "(150 8 2)"},
        TreeCase{"min(1;2;3)", "(133 (181 1 (181 2 3)))"},
        TreeCase{"sin 2x", "(144 (130 2 #100))", true},
        TreeCase{"sin2x", "(144 (130 2 #100))", true},
        TreeCase{"sin x(x+1)", "(144 (130 #100 (129 #100 1)))", true},
        TreeCase{"sin 2 x", "(130+ (144 2) #100)", true},
        TreeCase{"sin(x)2", "(130+ (144 #100) 2)", true},
        TreeCase{"if(x<0 AND x>-1; 1; 2)", "(169 (166 (165 x 0) (164 x (158 1))) (181 1 2))"},
        TreeCase{"if((x+1)>2;1;2)", "(169 (164 (129 x 1) 2) (181 1 2))"},
        TreeCase{"if(NOT x=1;1;2)", "(169 (162 (168 x) 1) (181 1 2))"},
        TreeCase{"min(1,5;2)", "(133 (181 1.5 2))"},
        TreeCase{"|x|+|x-1|", "(129 (137 x) (137 (128 x 1)))"},
        TreeCase{"y = 2x", "(162 y (130+ 2 x))"}, TreeCase{"abs(x)", "(137 #100)", true},
        TreeCase{"_breuk(3;4)", "(182 (181 3 4))"}));

struct ErrorCase {
    const char* text;
    const char* message;
};

class Errors : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(Errors, FirstMessageWins) {
    // Every error text is parsed with x registered, so x itself is never the cause of the error.
    ParseResult r = parse(GetParam().text, true);
    EXPECT_FALSE(r.ok) << GetParam().text;
    EXPECT_EQ(r.message, GetParam().message) << GetParam().text;
}

// Several messages end with the token found where another was expected; at the end of the text
// that token is empty, as in "(x+1".
INSTANTIATE_TEST_SUITE_P(
    Messages, Errors,
    ::testing::Values(
        ErrorCase{"2^3^2", "  verwacht ipv ^"}, ErrorCase{"bin(5)", "foute formule"},
        ErrorCase{"bin(5;2;1)", ") verwacht ipv ;"}, ErrorCase{"if(x<0; 1)", "foute formule"},
        ErrorCase{"x+", "foute formule"}, ErrorCase{"x+)", "dit symbool wordt niet verwacht: )"},
        ErrorCase{"x)", "  verwacht ipv )"}, ErrorCase{"(x+1", ") verwacht ipv "},
        ErrorCase{"[f]+1", "[ wordt niet gevolgd door een geldige gebruikersfunctie"},
        ErrorCase{"^2sin(x)", "logaritme verwacht"}, ErrorCase{"|x", "fout absoluut teken"},
        ErrorCase{"(x+1)(x", ") verwacht ipv "}, ErrorCase{"if((x)2>1;1;2)", "; verwacht ipv \x05"},
        ErrorCase{"if((x+1)*2>3;1;2)", "; verwacht ipv *"},
        ErrorCase{"if(x<1,5;1;2)", "; verwacht ipv ,"}, ErrorCase{"", "foute formule"}));

TEST(Parser, DeepNestingIsRefusedNotRecursed) {
    // 5000 nested parentheses must be refused with a message instead of being followed by
    // recursion 5000 levels deep.
    ParseResult r = parse(std::string(5000, '(') + "x" + std::string(5000, ')'), true);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, "foute formule");
    // A long run of minus signs must fail as well; its message is not compared.
    r = parse(std::string(5000, '-') + "x", true);
    EXPECT_FALSE(r.ok);
}

TEST(Parser, VariablesOfOneNameAreOneNode) {
    TNameTable table;
    // a, A and a again must give a single variable node, so names match regardless of case and a
    // repeated name reuses its node.
    std::string text = "a+A*a";
    TScanner s(text, table);
    TDag dag;
    TParser p(s, dag, table);
    ASSERT_TRUE(p.Parse());
    int variables = 0;
    // Counts NK_VARIABELE nodes over every node held by the DAG, not only those reachable from
    // root.
    for (const auto& n : dag.nodes())
        variables += n->kind == NK_VARIABELE;
    EXPECT_EQ(variables, 1);
}

} // namespace
