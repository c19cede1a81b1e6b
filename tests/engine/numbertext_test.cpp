/*
 * Runs getaltekst, getaltekst7, decimalenvoor and tabeldecimalen over one table of cases, each
 * with its own decimal separator and veeldecimalen setting, and checks zondernullen and the
 * separator setter. Both settings are program-wide, so the fixture holds a Programmastaatscope for
 * each test. Every case sets both before computing, so no case depends on the one before it.
 */
#include "engine/numbertext.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <limits>
#include <sstream>
#include <string>

#include "engine/programmastaat.h"

namespace lumetra {
namespace {

// The separator and "Veel decimalen" are program-wide; every test leaves them
// as it found them.
class NumberTextTest : public ::testing::Test {
  private:
    // Kept for the whole test, so the separator and veeldecimalen changes made by the cases are
    // limited to it.
    Programmastaatscope staat_;
};

enum class Functie { Getaltekst, Getaltekst7, Decimalenvoor, Tabeldecimalen };

struct Geval {
    Functie functie;
    // -1 asks for automatic decimals. The two integer functions ignore this field, and their cases
    // pass 0.
    int decimals; // only for the text functions
    extended x;
    const char* verwacht; // the integer functions compare their result as text
    // The separator set before the case, '.' unless given.
    char teken = '.';
    // The value veeldecimalen is set to for the case.
    bool veel = false;
};

constexpr auto T6 = Functie::Getaltekst;
constexpr auto T7 = Functie::Getaltekst7;
constexpr auto Voor = Functie::Decimalenvoor;
constexpr auto Tabel = Functie::Tabeldecimalen;
constexpr extended inf = std::numeric_limits<extended>::infinity();
constexpr extended nan = std::numeric_limits<extended>::quiet_NaN();

// decimalenvoor rounds -log10|x| to the nearest whole number for small values: 0.0317 gives 1 and
// 0.0316 gives 2, either side of 10^-1.5 ≈ 0.03162. It gives 30 at 1e-30 but 0 at 1e-31, at 1 and
// above, and for 0, NaN and infinities. Automatic text keeps six significant digits below 10000
// (1234.5678 gives "1234.57") and whole numbers from there (12345.678 gives "12346"). A minus sign
// is written as "- " before the number.
const Geval gevallen[] = {
    // Below 5E-12 everything is "0".
    {T6, -1, 0, "0"},
    {T6, -1, 4e-12L, "0"},
    {T6, -1, -4e-12L, "0"},
    {T6, -1, 5e-12L, "5E-12"},
    {T7, -1, 4e-12L, "0"},

    // Automatic decimals: six significant digits above 0.5, whole numbers from 10000.
    {T6, -1, 2.0L / 3, "0.66667"},
    {T6, -1, 1.0L / 3, "0.333333"},
    {T6, -1, -2.5L, "- 2.5"},
    {T6, -1, -1234.5678L, "- 1234.57"},
    {T6, -1, 12345.678L, "12346"},
    {T6, -1, 1234.5678L, "1234.57"},
    {T6, -1, 0.500006L, "0.50001"},
    {T6, -1, 0.4999994L, "0.499999"},
    {T6, -1, 0.0123456789L, "0.0123457"},
    {T6, -1, 0.000123456789L, "0.0001235"},
    // Zeros of whole numbers are digits, not padding.
    {T6, -1, 100000, "100000"},
    {T6, -1, 123450.4L, "123450"},

    // Where the general text switches notation, and what that does.
    {T6, -1, 1e-5L, "0.00001"},
    {T6, -1, 9e-6L, "9E-6"},
    {T6, -1, 3e-8L, "3E-8"},
    {T6, -1, 1.5e-9L, "0"},
    {T6, -1, -1.5e-9L, "0"},
    {T6, -1, 999999999999999.0L, "999999999999999"},
    {T6, -1, 1e15L, "1E15"},
    {T6, -1, 999999999999999.5L, "1E15"},
    {T6, -1, 1e20L, "1E20"},
    {T6, -1, 1.5e20L, "150000000000000000000"},

    // Exact halves round away from zero, also in the 15-digit general text.
    {T6, 0, 2.5L, "3"},
    {T6, 0, -2.5L, "- 3"},
    {T6, 2, 0.125L, "0.13"},
    {T6, -1, 12344.5L, "12345"},
    {T6, -1, 123456789012344.5L, "123456789012345"},
    {T6, -1, 1000000000000005.0L, "1000000000000005"},
    {T6, -1, 1000000000000004.0L, "1E15"},

    // Asked decimals.
    {T6, 4, 0.123456L, "0.1235"},
    {T6, 4, 2, "2"},
    {T6, 4, 2.123456L, "2.1235"},
    {T6, 4, 1234.5678L, "1234.57"},
    {T6, 0, -0.3L, "0"},
    {T6, 8, 0.000123456789L, "0.00012346"},
    {T6, 10, 0.000123456789L, "0.000123457"},
    {T6, 10, 1.23456789e-5L, "0.0000123457"},
    {T6, 12, 1.23456789e-6L, "0.000001234568"},
    {T6, 1000, 0x1p-18L, "0.000003814697265625"},

    // Seven digits.
    {T7, -1, 2.0L / 3, "0.666667"},
    {T7, -1, 1.0L / 3, "0.3333"},
    {T7, -1, 123456.78L, "123456.8"},
    {T7, -1, 1234567.8L, "1234568"},
    {T7, -1, -123.456L, "- 123.456"},
    {T7, -1, -123456.78L, "- 123456.8"},
    {T7, -1, 0.0123456789L, "0.01235"},
    {T7, -1, 0.00123456789L, "0.001235"},
    {T7, -1, 0.000123456789L, "0.0001235"},
    {T7, -1, 1.23456789e-5L, "0.0000123"},
    {T7, 2, 0.123456L, "0.12"},
    {T7, 9, 1.23456789e-5L, "0.00001235"},
    {T7, 12, 1.23456789e-6L, "0.000001234568"},

    // Comma as separator.
    {T6, -1, 2.0L / 3, "0,66667", ','},
    {T6, -1, -2.5L, "- 2,5", ','},
    {T6, -1, 1.2e-7L, "0,0000001", ','},
    {T6, -1, 3e-8L, "3E-8", ','},
    {T6, -1, 100000, "100000", ','},
    {T7, -1, 123456.78L, "123456,8", ','},

    // Non-finite values.
    {T6, -1, inf, "INF"},
    {T6, 3, -inf, "- INF"},
    {T7, -1, nan, "NAN"},

    {Voor, 0, 0.1L, "1"},
    {Voor, 0, 0.05L, "1"},
    {Voor, 0, 0.03L, "2"},
    {Voor, 0, -0.03L, "2"},
    {Voor, 0, 0.0317L, "1"},
    {Voor, 0, 0.0316L, "2"},
    {Voor, 0, 1, "0"},
    {Voor, 0, 1.5L, "0"},
    {Voor, 0, 1e-30L, "30"},
    {Voor, 0, 1e-31L, "0"},
    {Voor, 0, 0, "0"},
    {Voor, 0, nan, "0"},
    {Voor, 0, -inf, "0"},

    // Without "Veel decimalen": two extra decimals, at most 8 characters.
    {Tabel, 0, 0.5L, "1"},
    {Tabel, 0, -0.25L, "2"},
    {Tabel, 0, 0.001L, "3"},
    {Tabel, 0, 0.00123L, "5"},
    {Tabel, 0, 12345.678L, "2"},
    {Tabel, 0, 123456.78L, "1"},
    {Tabel, 0, 99999999, "0"},
    {Tabel, 0, 1e8L, "0"},
    {Tabel, 0, 1e9L, "0"},
    {Tabel, 0, 1e-8L, "0"},
    {Tabel, 0, 5e-9L, "0"},
    {Tabel, 0, inf, "0"},
    {Tabel, 0, nan, "0"},
    {Tabel, 0, 0.5L, "1", ','},
    // With it: five extra decimals, at most 10 characters.
    {Tabel, 0, 0.5L, "1", '.', true},
    {Tabel, 0, 3, "0", '.', true},
    {Tabel, 0, 123.456789L, "5", '.', true},
    {Tabel, 0, 123456.78L, "2", '.', true},
    {Tabel, 0, 0.0123456789L, "7", '.', true},
    {Tabel, 0, 0.000123456L, "8", '.', true},
    {Tabel, 0, 1e9L, "0", '.', true},
    {Tabel, 0, 1e10L, "0", '.', true},
};

const char* naam(Functie f) {
    switch (f) {
    case Functie::Getaltekst: return "getaltekst";
    case Functie::Getaltekst7: return "getaltekst7";
    case Functie::Decimalenvoor: return "decimalenvoor";
    case Functie::Tabeldecimalen: return "tabeldecimalen";
    }
    return "?";
}

// Integer results go through std::to_string, so every case compares text.
std::string bereken(const Geval& g) {
    switch (g.functie) {
    case Functie::Getaltekst: return getaltekst(g.decimals, g.x);
    case Functie::Getaltekst7: return getaltekst7(g.decimals, g.x);
    case Functie::Decimalenvoor: return std::to_string(decimalenvoor(g.x));
    case Functie::Tabeldecimalen: return std::to_string(tabeldecimalen(g.x));
    }
    return {};
}

TEST_F(NumberTextTest, Table) {
    for (const Geval& g : gevallen) {
        std::ostringstream wat;
        // 21 digits in the trace keep neighbouring cases such as 999999999999999.0 and
        // 999999999999999.5 apart.
        wat.precision(21);
        wat << naam(g.functie) << '(' << g.decimals << ", " << g.x << ") separator '" << g.teken
            << "' veeldecimalen " << g.veel;
        SCOPED_TRACE(wat.str());
        // Both settings are set for every case, so a case with a comma or veeldecimalen does not
        // carry over to the next one.
        zetDecimaalteken(g.teken);
        programmastaat().veeldecimalen = g.veel;
        EXPECT_EQ(bereken(g), g.verwacht);
    }
}

// Trailing zeros are dropped only after the separator currently set, and a separator left with no
// digits after it goes too, as in "3.000" giving "3". Text with the other separator, or with an
// exponent, comes back unchanged.
TEST_F(NumberTextTest, Zondernullen) {
    struct {
        const char* tekst;
        char teken;
        const char* verwacht;
    } const gevallen[] = {
        {"12.500", '.', "12.5"},     {"3.000", '.', "3"},       {"-0.50", '.', "-0.5"},
        {"0.0", '.', "0"},           {"100", '.', "100"},       {"", '.', ""},
        {"1.50E10", '.', "1.50E10"}, {"12,500", ',', "12,5"},   {"3,0", ',', "3"},
        {"12.500", ',', "12.500"},   {"12,500", '.', "12,500"},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(std::string(g.tekst) + " with '" + g.teken + "'");
        zetDecimaalteken(g.teken);
        EXPECT_EQ(zondernullen(g.tekst), g.verwacht);
    }
}

// Fixed format of the largest values writes every integer digit.
TEST_F(NumberTextTest, LargestValuesAreWrittenInFull) {
    // LDBL_MAX in fixed notation has 4933 integer digits, all of them written.
    std::string t = getaltekst(-1, LDBL_MAX);
    EXPECT_EQ(t.size(), 4933u);
    EXPECT_EQ(t.substr(0, 15), "118973149535723");
    // 4935 is the two characters "- " plus the same 4933 digits, so the 30 asked decimals add
    // nothing here.
    t = getaltekst7(30, -LDBL_MAX);
    EXPECT_EQ(t.size(), 4935u);
    EXPECT_EQ(t.substr(0, 4), "- 11");
}

TEST_F(NumberTextTest, SeparatorSetting) {
    // Inside the scope, the settings start at '.' and veeldecimalen false.
    EXPECT_EQ(decimaalteken(), '.');
    EXPECT_FALSE(programmastaat().veeldecimalen);
    zetDecimaalteken(',');
    EXPECT_EQ(decimaalteken(), ',');
    // 'x' is not kept; the separator becomes '.', not the ',' set before.
    zetDecimaalteken('x');
    EXPECT_EQ(decimaalteken(), '.');
}

} // namespace
} // namespace lumetra
