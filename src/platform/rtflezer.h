#pragma once
// Reading RTF into a plain description of paragraphs and formatted runs:
// the subset this program writes and that teachers' word processors write
// (groups, font and colour tables, \par, \line, \tab, tab stops, bold,
// italic, underline, font sizes and colours, alignment, \'hh in
// Windows-1252, \u Unicode). Destinations it does not show (pictures,
// style sheets, document information, anything marked \*) and unknown
// control words are skipped. No Qt, so the fuzzer reads it as it is; any
// bytes give a result, never a crash or a hang.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace lumetra {

struct Rtfopmaak {
    bool vet = false, cursief = false, onderstreept = false;
    int halvepunten = 24; // the font size in half points
    int lettertype = -1;  // an index into the font table, −1 for none
    int kleur = 0;        // an index into the colour table, 0 the default
    bool operator==(const Rtfopmaak&) const = default;
};

struct Rtfstuk {
    std::string tekst; // UTF-8; '\t' for a tab, U+2028 for a line break
    Rtfopmaak opmaak;
};

enum class Rtftabsoort : std::uint8_t { Links, Midden, Rechts };

struct Rtftab {
    int twips;
    Rtftabsoort soort;
};

enum class Rtfuitlijning : std::uint8_t { Links, Midden, Rechts, Uitgevuld };

struct Rtfalinea {
    std::vector<Rtfstuk> stukken;
    std::vector<Rtftab> tabs;
    Rtfuitlijning uitlijning = Rtfuitlijning::Links;
    int inspringtwips = 0;
};

struct Rtfdocument {
    std::vector<std::string> lettertypen; // by number as \fN names them; "" for gaps
    std::vector<std::uint32_t> kleuren;   // 0xRRGGBB; entry 0 the default (black)
    std::vector<Rtfalinea> alineas;       // at least one
    // The whole text, paragraphs separated by '\n' (for tests and search).
    std::string tekst() const;
};

// Bytes beyond this are not read; a report or lesson text is far smaller.
inline constexpr std::size_t RTF_MAXBYTES = 16 * 1024 * 1024;

Rtfdocument leesrtf(std::string_view rtf);

} // namespace lumetra
