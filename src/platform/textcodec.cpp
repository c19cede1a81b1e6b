#include "platform/textcodec.h"

#include "engine/codepage.h"

namespace lumetra {

namespace {

// The Greek letters at the places of A..Z and a..z in the "Symbol" font.
// Both phi forms are chosen by their look: the font's j is the curly phi the
// formulas use, which most fonts draw for U+03C6; its f is the stroked one.
constexpr char16_t symbolUpper[26] = {u'Α', u'Β', u'Χ', u'Δ', u'Ε', u'Φ', u'Γ', u'Η', u'Ι',
                                      u'ϑ', u'Κ', u'Λ', u'Μ', u'Ν', u'Ο', u'Π', u'Θ', u'Ρ',
                                      u'Σ', u'Τ', u'Υ', u'ς', u'Ω', u'Ξ', u'Ψ', u'Ζ'};
constexpr char16_t symbolLower[26] = {u'α', u'β', u'χ', u'δ', u'ε', u'ϕ', u'γ', u'η', u'ι',
                                      u'φ', u'κ', u'λ', u'μ', u'ν', u'ο', u'π', u'θ', u'ρ',
                                      u'σ', u'τ', u'υ', u'ϖ', u'ω', u'ξ', u'ψ', u'ζ'};

constexpr char DELTA_BYTE = 29;
constexpr char PI_BYTE = PI_TEKEN;
constexpr char PHI_BYTE = '\xff';

} // namespace

QString fromCp1252(std::string_view text) {
    return QString::fromStdString(cp1252ToUtf8(text));
}

std::string toCp1252(const QString& text) {
    return utf8ToCp1252(text.toStdString());
}

QString formulaToQString(std::string_view formula) {
    return QString::fromStdString(formulaToUtf8(formula));
}

std::string formulaFromQString(const QString& text) {
    return formulaFromUtf8(text.toStdString());
}

QString editorDisplayText(std::string_view text) {
    QString out;
    std::size_t runStart = 0;
    auto flushRun = [&](std::size_t end) {
        out += fromCp1252(text.substr(runStart, end - runStart));
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        char16_t greek = text[i] == DELTA_BYTE ? u'Δ'
                         : text[i] == PI_BYTE  ? u'π'
                         : text[i] == PHI_BYTE ? u'φ'
                                               : 0;
        if (!greek) continue;
        flushRun(i);
        out += QChar(greek);
        runStart = i + 1;
    }
    flushRun(text.size());
    return out;
}

QString symbolFontText(const QString& text) {
    QString out = text;
    for (QChar& ch : out) {
        char16_t c = ch.unicode();
        if (c >= u'A' && c <= u'Z')
            ch = QChar(symbolUpper[c - u'A']);
        else if (c >= u'a' && c <= u'z')
            ch = QChar(symbolLower[c - u'a']);
    }
    return out;
}

} // namespace lumetra
