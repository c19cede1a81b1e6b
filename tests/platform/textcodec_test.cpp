/*
 * Tests conversions between QString and byte strings. Windows-1252 is checked both ways, with
 * characters it lacks written as '?'. The formula encoding gives math characters their own bytes.
 * Two display mappings are covered: editor bytes shown as Greek letters, and letters typed in a
 * symbol font shown as Greek.
 */
#include "platform/textcodec.h"

#include <gtest/gtest.h>

#include <string>

namespace lumetra {
namespace {

struct CodecCase {
    const char16_t* unicode;
    std::string bytes;
};

TEST(TextCodec, Cp1252RoundTrips) {
    const CodecCase cases[] = {
        {u"", ""},
        {u"Grafieken tekenen", "Grafieken tekenen"},
        {u"Financiële algebra", "Financi\xeble algebra"},
        {u"Groeiëen ó ü", "Groei\xeb"
                          "en \xf3 \xfc"},
        {u"€ 100", "\x80 100"},
        {u"„citaat” – ok…", "\x84"
                            "citaat\x94 \x96 ok\x85"},
        {u"ÿ°±²", "\xff\xb0\xb1\xb2"},
    };
    for (const CodecCase& c : cases) {
        QString text = QString::fromUtf16(c.unicode);
        // Each case is checked in both directions, so these characters must map one-to-one.
        EXPECT_EQ(toCp1252(text), c.bytes) << text.toStdString();
        EXPECT_EQ(fromCp1252(c.bytes), text) << text.toStdString();
    }
}

TEST(TextCodec, CharactersOutsideCp1252BecomeQuestionMarks) {
    const CodecCase cases[] = {
        {u"π", "?"},
        {u"2√x", "2?x"},
        {u"中文", "??"},
        {u"a😀b", "a?b"}, // one character outside the basic plane: one mark
    };
    for (const CodecCase& c : cases)
        EXPECT_EQ(toCp1252(QString::fromUtf16(c.unicode)), c.bytes);
}

// The formula encoding agrees with Windows-1252 for ë and ·, and gives π, ℯ and √, which
// Windows-1252 lacks, bytes of their own.
TEST(TextCodec, FormulaBytesMapToMathCharacters) {
    const CodecCase cases[] = {
        {u"2π", "2\x1e"},
        {u"ℯ^x", "\x88^x"},
        {u"√(x+1)", "\xfb(x+1)"},
        {u"x·ë", "x\xb7\xeb"},
    };
    for (const CodecCase& c : cases) {
        QString text = QString::fromUtf16(c.unicode);
        EXPECT_EQ(formulaFromQString(text), c.bytes) << text.toStdString();
        EXPECT_EQ(formulaToQString(c.bytes), text) << text.toStdString();
    }
}

// One direction only. Three byte values show as Greek in place of their Windows-1252 meaning, so
// the byte that is ÿ in Windows-1252 shows as φ, while é stays é.
TEST(TextCodec, EditorBytesShowAsGreekLetters) {
    const CodecCase cases[] = {
        {u"Δx", "\x1dx"},      {u"2π", "2\x1e"}, {u"φ", "\xff"}, {u"ΔπφΔ", "\x1d\x1e\xff\x1d"},
        {u"één", "\xe9\xe9n"}, {u"", ""},
    };
    for (const CodecCase& c : cases)
        EXPECT_EQ(editorDisplayText(c.bytes), QString::fromUtf16(c.unicode));
}

// Letters map by position in the symbol-font alphabet: D to Δ, p to π, j to φ. Digits, spaces,
// punctuation and accented letters pass through unchanged.
TEST(TextCodec, SymbolFontLettersAreGreek) {
    const struct {
        const char16_t* typed;
        const char16_t* shown;
    } cases[] = {
        {u"D", u"Δ"},
        {u"p", u"π"},
        {u"j", u"φ"},
        {u"-3/4p", u"-3/4π"},
        {u" [ 0 ; 2 p ]", u" [ 0 ; 2 π ]"},
        {u"abgdAZaz", u"αβγδΑΖαζ"},
        {u"é1", u"é1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(symbolFontText(QString::fromUtf16(c.typed)), QString::fromUtf16(c.shown));
}

} // namespace
} // namespace lumetra
