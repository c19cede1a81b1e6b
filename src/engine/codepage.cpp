/*
 * Converts between UTF-8 and Windows-1252 one character at a time. A table gives the code points
 * of bytes 0x80..0x9F, and all other bytes below 0x100 equal their code points. Code points with
 * no byte become '?' on the way in, and table gaps become U+FFFD on the way out. The formula
 * variants handle the editor's three symbol bytes before that mapping, in both directions.
 */
#include "engine/codepage.h"

#include <cstdint>

namespace lumetra {

namespace {

// Unicode code points of the bytes 0x80..0x9F; 0 where the code page has none.
constexpr char32_t hoog[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                               0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                               0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                               0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// The size of c picks one to four bytes: 0xE9 is below 0x800 and becomes 0xC3 0xA9.
void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

char fromCodePoint(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
    for (int i = 0; i < 32; ++i)
        if (hoog[i] == c) return static_cast<char>(0x80 + i);
    return '?';
}

// Decodes one character; malformed sequences yield U+FFFD and move on by one byte.
char32_t decode(std::string_view s, std::size_t& i) {
    unsigned char b = static_cast<unsigned char>(s[i++]);
    if (b < 0x80) return b;
    // The lead byte gives the count of continuation bytes. A stray continuation byte (0x80..0xBF)
    // gives -1, and lead bytes above 0xF4 are refused as well.
    int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : -1;
    if (extra < 0 || b > 0xF4) return 0xFFFD;
    // Keeps the payload bits of the lead byte with mask 0x1F, 0x0F or 0x07. For 0xC3 0xA9 this
    // gives 3, and (3 << 6) | 0x29 = 0xE9.
    char32_t c = b & (0x3F >> extra);
    std::size_t start = i;
    for (int k = 0; k < extra; ++k) {
        if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
            // Backs up to just past the lead byte, so the byte that broke the sequence is read
            // again as the next character.
            i = start;
            return 0xFFFD;
        }
        c = (c << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
    }
    return c;
}

} // namespace

std::string utf8ToCp1252(std::string_view utf8) {
    std::string out;
    for (std::size_t i = 0; i < utf8.size();)
        out += fromCodePoint(decode(utf8, i));
    return out;
}

std::string cp1252ToUtf8(std::string_view text) {
    std::string out;
    for (char ch : text) {
        unsigned char b = static_cast<unsigned char>(ch);
        char32_t c = (b >= 0x80 && b < 0xA0) ? hoog[b - 0x80] : b;
        appendUtf8(out, c ? c : 0xFFFD);
    }
    return out;
}

std::string formulaFromUtf8(std::string_view utf8) {
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        char32_t c = decode(utf8, i);
        if (c == U'π')
            out += PI_TEKEN;
        else if (c == U'ℯ')
            out += E_TEKEN;
        else if (c == U'√')
            out += WORTEL_TEKEN;
        else
            out += fromCodePoint(c);
    }
    return out;
}

std::string formulaToUtf8(std::string_view text) {
    std::string out;
    for (char ch : text) {
        // Editor bytes are tested first, so 0x88 and 0xFB in a formula always read as e and the
        // root sign. U+00FB given to formulaFromUtf8 therefore comes back as √.
        if (ch == PI_TEKEN)
            out += "π";
        else if (ch == E_TEKEN)
            out += "ℯ";
        else if (ch == WORTEL_TEKEN)
            out += "√";
        else
            out += cp1252ToUtf8(std::string_view(&ch, 1));
    }
    return out;
}

} // namespace lumetra
