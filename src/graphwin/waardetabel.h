#pragma once
// The texts and column widths of the value tables. The vertical table, the
// horizontal one and the list window's table panel show the same texts: x
// at start + k·step, and for every shown graph its value there, written
// with as many decimals as the column's spread and the step ask for. No
// widgets here; text widths come from the caller.
#include <functional>
#include <string>
#include <vector>

#include "engine/evaluator.h"

namespace lumetra {

class tfunctielijst;

// Where a table starts and how far apart its rows are.
struct Tabelbegin {
    extended start = 0;
    extended stap = 1;
};

// The values of one shown graph at the rows of a table.
struct Grafiekwaarden {
    std::string naam;
    std::vector<Evaluation> waarden;
};

// One column as shown: its heading and its cells, top to bottom.
struct Tabelkolom {
    std::string kop;
    std::vector<std::string> cellen;
};

inline constexpr const char* ONBEPAALD_TEKST = "****";
inline constexpr int MIN_KOLOMBREEDTE = 40;

// The x of row k; a value closer to 0 than 1E-15 is 0.
extended tabelx(const Tabelbegin& b, int k);

// The decimals a value needs in general format (those of a mantissa plus a
// negative exponent); 0 for a whole number.
int decimalenvan(extended x);

// The text of x in a table: general format, but never with more decimals
// than start and step have, so that a sum like 0.1 + 0.2 reads "0.3".
std::string xtekst(extended x, const Tabelbegin& b);

// The decimals of a function column from the spread of its defined values.
int kolomdecimalen(const std::vector<Evaluation>& waarden, extended stap, bool veel);

// A defined value with d decimals, kept to about eight characters.
std::string waardetekst(extended v, int decimalen);

// Drops the trailing zeros that every cell of the column with a decimal
// separator has, then a separator left at the end.
void zondereindnullen(std::vector<std::string>& cellen);

// A blank after a leading minus sign, as every number in a table reads.
std::string metspatie(std::string tekst);

// What the first column of a table holds: the steps of x from a start and a
// step the user gave (shown with their own decimals), or the values of a
// curve's parameter t (shown with the decimals of computed values).
enum class Xkolom { Stappen, Parameter };

// The columns of a table of `rijen` rows: x first (headed by the horizontal
// axis name, or t), then one per graph (headed by its function's name).
std::vector<Tabelkolom> waardetabel(const Tabelbegin& b, int rijen, const std::string& xkop,
                                    const std::vector<Grafiekwaarden>& grafieken, bool veel,
                                    Xkolom xsoort = Xkolom::Stappen);

// Every shown function of the document, every family member counted as a
// graph, evaluated at the rows; or, with `item` set, every member of that
// one item whether it is shown or not: for a curve the rows are values of t
// and each member gives two columns, x and y (named after the axes). The
// parameter slots are left as drawing expects them.
std::vector<Grafiekwaarden> grafiekwaarden(tfunctielijst& doc, const Tabelbegin& b, int rijen,
                                           int item = -1);

// ---- layout ----

// The width of a text in pixels, as the grid's font draws it.
using Tekstbreedte = std::function<int(const std::string&)>;

// A column's own width: its widest text, heading included, and at least
// MIN_KOLOMBREEDTE.
int eigenbreedte(const Tabelkolom& kolom, const Tekstbreedte& meet);

// The widths the columns get in a grid `breedte` pixels wide: all as wide
// as the widest when that fits, else each its own width and the room that
// is left shared out.
std::vector<int> kolombreedtes(const std::vector<int>& eigen, int breedte);

// Rows of a vertical table that fit below its tool panel.
int zichtbarerijen(int clienthoogte, int paneelhoogte, int rijhoogte);

// The width of a vertical table's window for these column widths, the right
// edge of its last tool button and the screen's width.
int tabelvensterbreedte(const std::vector<int>& kolommen, int knoprand, int schermbreedte);

} // namespace lumetra
