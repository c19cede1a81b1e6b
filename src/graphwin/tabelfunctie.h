#pragma once
// Table functions as the graph window handles them: the rows a table holds,
// the rows the input dialog hands over, and how a new or changed table enters
// the document and widens its horizontal range. No widgets here.
#include <optional>
#include <string>
#include <vector>

#include "editor/functie.h"
#include "editor/nodestream.h"
#include "graphwin/tabelfit.h"

namespace lumetra {

class tfunctielijst;

// A table's points are the children of one tree node.
inline constexpr int MAX_TABELPUNTEN = MAX_KINDEREN;

// The rows of the table input dialog, in the order typed.
using ttabellist = std::vector<ttabelrec>;

// What makes up a table function besides its drawing attributes.
struct Tabelinhoud {
    std::string naam; // Windows-1252, at most 20 characters
    ttabellist rijen;
    bool nietverbinden = false;
    bool puntenaan = true;
};

// A row from two typed cells: the texts trimmed, each read as a number
// (a constant formula such as "2p" or "1/3" included); a blank or unreadable
// cell is NIETGEZET.
ttabelrec leestabelrij(const std::string& xtekst, const std::string& ytekst);

// The rows a table keeps of what was typed: rows at the end go as long as
// their x or y is blank, rows at the start as long as their y is blank.
// Rows in between stay as they are, in their order.
ttabellist bruikbarerijen(ttabellist rijen);

// Makes f the table the content describes.
void zettabel(tfunctie& f, const Tabelinhoud& inhoud);

// The lowest and highest x among the table's rows, widened to one less and
// one more when they are equal; none when no row has an x.
struct Xbereik {
    extended van = 0, tot = 0;
};
std::optional<Xbereik> tabelxbereik(const tfunctie& f);

// The document's horizontal range after table i came in: its x range when
// it is the only item, else the range widened to take the x range in.
void neemtabelbereik(tfunctielijst& doc, int i);

// Puts a table into the document: in place of the table at `index`, or
// appended when index is -1. Its x range enters the horizontal range, it
// becomes the active item, the functions are registered again and the
// automatic ranges run. Returns its index.
int zettabelindocument(tfunctielijst& doc, const Tabelinhoud& inhoud, int index = -1);

} // namespace lumetra
