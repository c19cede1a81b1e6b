/*
 * Tests IniDocument parsing, lookup and writing, and the free helpers that turn value text into
 * integers, booleans and reals. Parsing has to accept any bytes, match section and key names
 * regardless of case under Windows-1252, and keep the first value of a repeated key. It converts
 * from UTF-8 only when a byte order mark leads. Written text uses CRLF and must read back to the
 * same document, and reals must round-trip under either decimal separator.
 */
#include "platform/ini.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/numbertext.h"

namespace lumetra {
namespace {

using namespace std::string_literals;

// Sections and keys as "[s]k=v;k=v" for compact comparisons.
std::string dump(const IniDocument& doc) {
    std::string out;
    for (const auto& s : doc.sections()) {
        out += "[" + s.name + "]";
        for (const auto& e : s.entries)
            out += e.key + "=" + e.value + ";";
    }
    return out;
}

class DecimalSeparator : public ::testing::Test {
  protected:
    // Resets the program-wide separator to '.' after each test, even a failing one, so that later
    // tests do not inherit ','.
    void TearDown() override { zetDecimaalteken('.'); }
};

TEST(IniDocument, ReadsSectionsKeysAndLineEndingsOfEveryKind) {
    auto doc = IniDocument::fromBytes("; comment\r\n"
                                      "orphan=before any section\n"
                                      "  [ Eerste ]  trailing text\r"
                                      "a=1\r\n"
                                      "  b  =  two words  \n"
                                      "no equals sign\n"
                                      "=no key\n"
                                      "c=\n"
                                      "[Tweede]\n"
                                      "d=x=y");
    // Lines may end in CRLF, LF or a lone CR. Text before the first section, lines without '=' and
    // lines with an empty key are dropped. Names and values are trimmed, text after ']' is
    // ignored, and only the first '=' splits.
    EXPECT_EQ(dump(doc), "[Eerste]a=1;b=two words;c=;[Tweede]d=x=y;");
}

TEST(IniDocument, NamesAreComparedWithoutRegardToCaseInWindows1252) {
    auto doc = IniDocument::fromBytes("[LT_0]\nNaam=Klas\nShownames=0\n[\xC9\xC9N]\n\x8A"
                                      "ALDO=5\n");
    EXPECT_EQ(doc.readString("lt_0", "NAAM", "?"), "Klas");
    EXPECT_FALSE(doc.readBool("Lt_0", "shownames", true));
    // The bytes of the names read here differ only in case from those written, so matching must
    // fold case in Windows-1252 and not just in ASCII.
    EXPECT_EQ(doc.readInt("\xE9\xE9n",
                          "\x9A"
                          "aldo",
                          0),
              5);
    EXPECT_TRUE(doc.hasSection("\xE9\xE9N"));
    EXPECT_FALSE(doc.hasKey("lt_0", "naamx"));
}

TEST(IniDocument, RepeatedSectionContinuesAndFirstValueOfAKeyCounts) {
    auto doc = IniDocument::fromBytes("[a]\nx=1\n[b]\ny=2\n[A]\nX=3\nz=4\n");
    // The second [A] continues section a: its X=3 is ignored because x already exists, while z is
    // appended.
    EXPECT_EQ(dump(doc), "[a]x=1;z=4;[b]y=2;");
}

TEST(IniDocument, MissingKeysAndWrongTypesGiveTheDefault) {
    auto doc = IniDocument::fromBytes("[s]\ni=abc\nb=ja\nr=een\n");
    EXPECT_EQ(doc.readString("s", "missing", "def"), "def");
    EXPECT_EQ(doc.readString("nosection", "i", "def"), "def");
    EXPECT_EQ(doc.readInt("s", "i", 42), 42);
    EXPECT_TRUE(doc.readBool("s", "b", true));
    EXPECT_FALSE(doc.readBool("s", "b", false));
    EXPECT_EQ(doc.readReal("s", "r", 1.2L), 1.2L);
    EXPECT_EQ(doc.value("s", "missing"), std::nullopt);
}

TEST(IniValues, WholeNumbers) {
    struct Case {
        const char* text;
        std::optional<std::int32_t> want;
    };
    // $ and 0x mark hex. Hex that fits in 32 bits wraps, so $FFFFFFFF is -1, while decimal outside
    // int32 range and hex wider than 32 bits give nullopt.
    const Case cases[] = {
        {"12", 12},
        {" -3 ", -3},
        {"+7", 7},
        {"$FF", 255},
        {"0x10", 16},
        {"$FFFFFFFF", -1},
        {"2147483647", 2147483647},
        {"-2147483648", std::numeric_limits<std::int32_t>::min()},
        {"2147483648", std::nullopt},
        {"99999999999999999999999", std::nullopt},
        {"$100000000", std::nullopt},
        {"1.5", std::nullopt},
        {"12abc", std::nullopt},
        {"0x", std::nullopt},
        {"-", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(iniInteger(c.text), c.want) << c.text;
}

TEST(IniValues, BooleansAreWholeNumbersOrTrueFalse) {
    struct Case {
        const char* text;
        bool whenDefaultFalse;
        bool whenDefaultTrue;
    };
    // Any nonzero whole number is true, and TRUE and false match in any case; other text gives the
    // default that was passed.
    const Case cases[] = {
        {"1", true, true},    {"0", false, false},     {"2", true, true},   {"-1", true, true},
        {"TRUE", true, true}, {"false", false, false}, {"ja", false, true}, {"", false, true},
    };
    for (const auto& c : cases) {
        auto doc = IniDocument::fromBytes("[s]\nb="s + c.text + "\n");
        EXPECT_EQ(doc.readBool("s", "b", false), c.whenDefaultFalse) << c.text;
        EXPECT_EQ(doc.readBool("s", "b", true), c.whenDefaultTrue) << c.text;
    }
}

TEST_F(DecimalSeparator, RealsAcceptPointAndCommaUnderEitherSeparator) {
    struct Case {
        const char* text;
        std::optional<extended> want;
    };
    // Point or comma is accepted whichever separator is set, spaces inside are ignored, and a
    // trailing minus negates, so "2,-" gives -2. Text with both marks, non-finite words and
    // overflowing exponents give nullopt.
    const Case cases[] = {
        {"1,5", 1.5L},
        {"1.5", 1.5L},
        {" 1 , 5 ", 1.5L},
        {"2-", -2.0L},
        {"2,-", -2.0L},
        {"-0.5", -0.5L},
        {"3.", 3.0L},
        {",25", 0.25L},
        {"1E3", 1000.0L},
        {"1,5e-2", 0.015L},
        {"+4", 4.0L},
        {"1.2", 1.2L},
        {"een", std::nullopt},
        {"1.000,5", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
        {"1e99999", std::nullopt},
        {"1E", std::nullopt},
        {"", std::nullopt},
        {"-", std::nullopt},
    };
    for (char sep : {'.', ','}) {
        zetDecimaalteken(sep);
        for (const auto& c : cases)
            EXPECT_EQ(iniReal(c.text), c.want) << c.text << " with separator " << sep;
    }
}

TEST_F(DecimalSeparator, RealsAreWrittenShortestWithTheProgramsSeparatorAndReadBackExactly) {
    // Output uses the current separator, drops a zero fraction and switches to E notation at large
    // or small magnitudes, e.g. 1.5e-7 becomes 1,5E-7.
    zetDecimaalteken(',');
    EXPECT_EQ(iniRealText(1.2L), "1,2");
    EXPECT_EQ(iniRealText(2.0L), "2");
    EXPECT_EQ(iniRealText(-0.5L), "-0,5");
    EXPECT_EQ(iniRealText(1e20L), "1E20");
    EXPECT_EQ(iniRealText(1.5e-7L), "1,5E-7");
    // Exact equality after the round trip requires enough digits for full extended precision under
    // both separators.
    const extended values[] = {1.0L / 3.0L, PI_EXT, 1e-300L, -1e300L, NIETGEZET, 0.1L};
    for (char sep : {'.', ','}) {
        zetDecimaalteken(sep);
        for (extended v : values) {
            IniDocument doc;
            doc.writeReal("s", "r", v);
            auto back = IniDocument::fromBytes(doc.toBytes());
            EXPECT_EQ(back.readReal("s", "r", 0), v) << iniRealText(v);
        }
    }
}

TEST(IniDocument, WritesInOrderWithCrLfAndReplacesKeysInPlace) {
    IniDocument doc;
    doc.writeInt("ALGEMEEN", "aantal", 2);
    doc.writeString("LT_0", "naam", "Klas 3");
    doc.writeBool("LT_0", "trace", false);
    doc.writeString("lt_0", "NAAM", "Klas 4");
    doc.writeString("ALGEMEEN", "extra", " rand ");
    // Sections come out in creation order with a blank line between them. Writing NAAM in lt_0
    // replaces naam in LT_0 in place and keeps the first spelling. A value with edge spaces is
    // quoted so that the spaces survive.
    EXPECT_EQ(doc.toBytes(), "[ALGEMEEN]\r\naantal=2\r\nextra=\" rand \"\r\n"
                             "\r\n[LT_0]\r\nnaam=Klas 4\r\ntrace=0\r\n");
}

TEST(IniDocument, NamesThatCannotStandInTheFileAreNotWritten) {
    IniDocument doc;
    // Keys that are empty, contain '=' or a line break, have edge spaces, or start with '[' or ';'
    // would parse differently, so each of these writes is skipped.
    const char* badKeys[] = {"", "a=b", "a\nb", " a", "a ", "[a", ";a"};
    for (const char* k : badKeys)
        doc.writeString("s", k, "v");
    const char* badSections[] = {"a]b", "a\rb", " a"};
    for (const char* s : badSections)
        doc.writeString(s, "k", "v");
    EXPECT_TRUE(doc.sections().empty());
    // An empty section name is allowed. Line breaks in a value become spaces, one for CR and one
    // for LF, hence the two spaces.
    doc.writeString("", "k", "regel1\r\nregel2");
    EXPECT_EQ(dump(IniDocument::fromBytes(doc.toBytes())), "[]k=regel1  regel2;");
}

TEST(IniDocument, ValuesSurviveWriteAndReadWhateverTheirBytes) {
    const std::string values[] = {
        "",
        " leading",
        "trailing\t",
        "\"quoted\"",
        "\"",
        "\"\"",
        " \"",
        "a;b [c] = d",
        "Richtingsco\xEB"
        "ffici\xEB"
        "nt",
        "\xEF\xBB\xBFnot a mark here",
        "nul\0inside"s,
        "\x80\x81\xFF",
    };
    // Quotes, edge whitespace, separators, a leading byte order mark, a NUL and high bytes must
    // all come back unchanged.
    IniDocument doc;
    for (std::size_t i = 0; i < std::size(values); ++i)
        doc.writeString("s", "k" + std::to_string(i), values[i]);
    auto back = IniDocument::fromBytes(doc.toBytes());
    for (std::size_t i = 0; i < std::size(values); ++i)
        EXPECT_EQ(back.value("s", "k" + std::to_string(i)), values[i]) << i;
}

TEST(IniDocument, Utf8OnlyWithAByteOrderMark) {
    auto marked = IniDocument::fromBytes("\xEF\xBB\xBF[s]\nnaam=Co\xC3\xAB"
                                         "ffici\xC3\xAB"
                                         "nt \xE2\x82\xAC \xCF\x80\n");
    // With the mark, UTF-8 is converted to Windows-1252, and a character that has no Windows-1252
    // byte becomes '?'.
    EXPECT_EQ(marked.readString("s", "naam", ""), "Co\xEB"
                                                  "ffici\xEB"
                                                  "nt \x80 ?");
    // The old password key holds bit-inverted bytes, which are often valid
    // UTF-8 ("1a" inverted is C3 9E); unmarked bytes must stay as they are.
    auto plain = IniDocument::fromBytes("[ALGEMEEN]\nwachtwoord=\xCE\x9E\n");
    EXPECT_EQ(plain.readString("ALGEMEEN", "wachtwoord", ""), "\xCE\x9E");
}

TEST(IniDocument, LargeInputsStayLinear) {
    // Quadratic key lookup or line splitting would take minutes here.
    constexpr int n = 200000;
    std::string bytes = "[s]\n";
    for (int i = 0; i < n; ++i)
        bytes += "key" + std::to_string(i) + "=" + std::to_string(i) + "\n";
    for (int i = 0; i < n; ++i)
        bytes += "KEY" + std::to_string(i) + "=dup\n";
    // An 8 MiB value checks that a single long line is also handled in linear time.
    bytes += "[long]\nv=" + std::string(8 << 20, 'x') + "\n";
    auto doc = IniDocument::fromBytes(bytes);
    ASSERT_EQ(doc.sections().size(), 2u);
    // The 200000 upper-case duplicates fold onto existing keys, so section s keeps exactly n
    // entries.
    EXPECT_EQ(doc.sections()[0].entries.size(), static_cast<std::size_t>(n));
    EXPECT_EQ(doc.readInt("S", "Key123456", -1), 123456);
    EXPECT_EQ(doc.readString("long", "v", "").size(), std::size_t{8} << 20);
}

TEST(IniDocument, ArbitraryBytesGiveADocumentThatRoundTrips) {
    std::string all;
    for (int i = 0; i < 256; ++i)
        all += static_cast<char>(i);
    const std::string inputs[] = {
        all, "[", "]", "=", "[[a]\n[]\n=\n[a]b]\nk=v", "\r\r\n\n[s]\rk=\"\r", "[s]\nk=\0\n"s,
    };
    // Whatever the parser makes of the input, writing it out and parsing again must give the same
    // sections and entries.
    for (const auto& in : inputs) {
        auto doc = IniDocument::fromBytes(in);
        EXPECT_EQ(dump(IniDocument::fromBytes(doc.toBytes())), dump(doc));
    }
}

} // namespace
} // namespace lumetra
