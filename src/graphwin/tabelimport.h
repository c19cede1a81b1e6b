#pragma once
// "Tabel importeren": a text file of points read as a new table. Each line
// holds an x and a y; lines that do not are skipped. Reading is bounded, so
// a huge file or one endless line cannot stall the window: only the first
// MAX_IMPORTBYTES are read, longer lines than MAX_IMPORTREGEL are skipped,
// and no more points are kept than a table holds.
#include <QString>

#include <cstdint>
#include <string>
#include <string_view>

#include "graphwin/tabelfunctie.h"

namespace lumetra {

inline constexpr std::int64_t MAX_IMPORTBYTES = 16 * 1024 * 1024;
inline constexpr std::size_t MAX_IMPORTREGEL = 1000;

// Shown when the file cannot be read at all.
inline constexpr const char* GEEN_DATABESTAND = "Not a good data file";

struct Tabelimport {
    // The file could not be read; nothing else is set.
    bool fout = false;
    // The points sorted by x, ascending; none when no line could be read.
    ttabellist rijen;
    // The file name without its extension, at most 20 characters.
    std::string naam;
    // What was left out because of a limit, for the user; empty when the
    // whole file was read.
    std::string melding;
    // The lines looked at: the limits bound this, however large the file.
    int regels = 0;
};

// One line: leading blanks skipped, the x text the longest run of digits,
// "," "-" and "." that follows, the character after it dropped and the rest
// the y text; both read as plain numbers. False when either cannot be read.
bool leesimportregel(std::string_view regel, ttabelrec& rij);

// Every line of the text, up to MAX_TABELPUNTEN points, sorted by x.
Tabelimport leestabeltekst(std::string_view tekst);

// The file at `pad`, named after it.
Tabelimport leestabelbestand(const QString& pad);

// Adds the points of an import to the document as a table drawn with lines,
// named after the file, or by the document's next free name when another
// function has that name. Returns its index, or -1 when there are no points
// (the document is then unchanged). See zettabelindocument for the rest.
int voegimporttoe(tfunctielijst& doc, const Tabelimport& import);

} // namespace lumetra
