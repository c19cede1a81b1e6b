/*
 * Tests leesrtf, which parses RTF into an Rtfdocument holding a font table, a colour table and
 * paragraphs of formatted pieces. tekst() flattens the document to UTF-8 with \n between
 * paragraphs. The cases cover control symbols, code-page and Unicode escapes, and groups that are
 * skipped without producing text. They also cover formatting scoped by groups, tab stops, and
 * limits on deep, huge or endless input.
 */
#include "platform/rtflezer.h"

#include <gtest/gtest.h>

namespace lumetra {
namespace {

TEST(Rtflezer, TextEscapesAndParagraphs) {
    struct Geval {
        const char* rtf;
        const char* tekst;
    };
    const Geval gevallen[] = {
        {"{\\rtf1 Hallo\\par wereld}", "Hallo\nwereld"},
        {"{\\rtf1 a\\tab b\\line c}", "a\tb\xE2\x80\xA8"
                                      "c"},
        {"{\\rtf1 \\{x\\}\\\\}", "{x}\\"},
        {"{\\rtf1 caf\\'e9 \\'80}", "caf\xC3\xA9 \xE2\x82\xAC"},
        {"{\\rtf1\\uc1 \\u960?r\\u-3913?}", "\xCF\x80r\xEF\x82\xB7"},
        {"{\\rtf1\\uc2 \\u960\\'3f\\'3fr}", "\xCF\x80r"},
        {"{\\rtf1{\\fonttbl{\\f0\\fswiss Arial;}}{\\colortbl;\\red255\\green0\\blue0;}x}", "x"},
        {"{\\rtf1{\\*\\generator Writer;}{\\info{\\title T}}y}", "y"},
        {"{\\rtf1{\\stylesheet{\\s0 Normal;}}\\unknownword12 z}", "z"},
        {"{\\rtf1 line\r\nend}", "lineend"},
        {"{\\rtf1 \\par}", "\n"},
        {"", ""},
        {"}}}{{{", ""},
        {"\\", ""},
        {"{\\rtf1 \\'zz\\'4}", "zz4"}, // a broken escape keeps what follows
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.rtf);
        // Compares the flattened text, so formatting plays no part in this test.
        EXPECT_EQ(leesrtf(g.rtf).tekst(), g.tekst);
    }
}

TEST(Rtflezer, FormattingTablesAndTabStops) {
    const Rtfdocument d =
        leesrtf("{\\rtf1{\\fonttbl{\\f0\\fswiss MS Sans Serif;}{\\f2\\froman Times New Roman;}}"
                "{\\colortbl\\red0\\green0\\blue0;\\red0\\green128\\blue255;}"
                "\\pard\\plain\\f2\\fs20 a{\\b b}{\\i\\ul c}\\cf1 d\\par"
                "\\pard \\qc\\tqr\\tx1420\\tx2840 e\\b0 f}");
    // lettertypen is indexed by the \f number, so fonts f0 and f2 give a size of 3.
    ASSERT_EQ(d.lettertypen.size(), 3u);
    EXPECT_EQ(d.lettertypen[0], "MS Sans Serif");
    EXPECT_EQ(d.lettertypen[2], "Times New Roman");
    ASSERT_EQ(d.kleuren.size(), 2u);
    // Each colour is stored as 0xRRGGBB: red 0, green 128, blue 255 gives 0x0080FF.
    EXPECT_EQ(d.kleuren[1], 0x0080FFu);
    ASSERT_EQ(d.alineas.size(), 2u);
    const auto& s = d.alineas[0].stukken;
    // A new piece starts where the formatting changes: a plain, b bold, c italic and underlined, d
    // in colour 1.
    ASSERT_EQ(s.size(), 4u);
    EXPECT_EQ(s[0].tekst, "a");
    // halvepunten keeps the \fs value as it is, in half-points.
    EXPECT_EQ(s[0].opmaak.halvepunten, 20);
    EXPECT_EQ(s[0].opmaak.lettertype, 2);
    EXPECT_TRUE(s[1].opmaak.vet);
    EXPECT_FALSE(s[2].opmaak.vet); // the group ended
    EXPECT_TRUE(s[2].opmaak.cursief && s[2].opmaak.onderstreept);
    EXPECT_EQ(s[3].opmaak.kleur, 1);
    const Rtfalinea& a = d.alineas[1];
    EXPECT_EQ(a.uitlijning, Rtfuitlijning::Midden);
    ASSERT_EQ(a.tabs.size(), 2u);
    EXPECT_EQ(a.tabs[0].twips, 1420);
    EXPECT_EQ(a.tabs[0].soort, Rtftabsoort::Rechts);
    // \tqr applies only to the \tx that follows it; the second stop has no kind and is
    // left-aligned.
    EXPECT_EQ(a.tabs[1].soort, Rtftabsoort::Links);
}

TEST(Rtflezer, HostileInputStaysBounded) {
    // Deep nesting, endless groups, huge numbers and tables.
    std::string diep(100000, '{');
    // Deep nesting and surplus closing braces still yield the text on both sides of them.
    EXPECT_EQ(leesrtf(diep + "x" + std::string(100000, '}') + "y").tekst(), "xy");
    EXPECT_EQ(
        leesrtf("{\\fs99999999999999999999 a\\f-99999999999 b\\u99999999999 c}").alineas.size(),
        1u);
    std::string tabs = "{\\rtf1";
    for (int i = 0; i < 10000; ++i)
        tabs += "\\tx100";
    // At most 64 tab stops are kept for a paragraph, however many are given.
    EXPECT_LE(leesrtf(tabs + " x}").alineas[0].tabs.size(), 64u);
    std::string fonts = "{\\fonttbl";
    for (int i = 0; i < 10000; ++i)
        fonts += "{\\f" + std::to_string(i * 1000) + " A;}";
    // Font numbers up to 9999000 still leave the table at no more than 4096 entries.
    EXPECT_LE(leesrtf(fonts + "}").lettertypen.size(), 4096u);
}

} // namespace
} // namespace lumetra
