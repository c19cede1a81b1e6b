#pragma once
// The arithmetic behind "Omzetten" and "Fitten" of the graph window's table
// menu: turning the y values of a table into a new table, and fitting a
// line, a parabola, an exponential curve or a hyperbola to a table's points,
// with the formula of the fitted curve and its quality R². No window here:
// the dialog only asks, shows and names.
#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "editor/functie.h"

namespace lumetra {

// The refusals and the warning, as the dialog shows them.
inline constexpr const char* NIET_GENOEG_MELDING = "Niet genoeg waarnemingen\rFit niet mogelijk";
inline constexpr const char* NIET_GESCHIKT_MELDING = "Tabel is niet geschikt";
inline constexpr const char* NIET_NAUWKEURIG_MELDING = "Benadering is niet nauwkeurig";

// The rows of a table function in the order they were typed, as its edit
// tree holds them; a cell that holds no usable number is NIETGEZET. Empty for
// a function that is not a table.
std::vector<ttabelrec> tabelwaarden(const tfunctie& tabel);

// ---- conversion ----------------------------------------------------------

// The five conversions of a table's y values, numbered as their buttons.
enum class Omzetting {
    Omgekeerde = 1,         // 1/y
    OmgekeerdeKwadraat = 2, // 1/y²
    Exponent = 3,           // e^y
    Logaritme = 4,          // ln y
    Toename = 5,            // y minus the y of the row before ("toenametabel")
};

struct Omzetuitkomst {
    std::string melding;          // empty when the table could be converted
    std::vector<ttabelrec> rijen; // the new table's rows
    bool gelukt() const { return melding.empty(); }
};

// Converts the y of every row; x stays. The new rows are trimmed as a typed
// table is: from the end while x or y is empty, from the start while y is
// empty. Nothing left gives NIET_GESCHIKT_MELDING.
Omzetuitkomst omzetten(Omzetting soort, std::span<const ttabelrec> rijen);

// A table function of the rows, connected and with its points shown, as a
// typed table is drawn.
std::unique_ptr<tfunctie> maaktabel(std::span<const ttabelrec> rijen);

// ---- fitting -------------------------------------------------------------

// The sums a fit is made from. Over all points with x and y set: n and the
// power sums; over the points with y > 0 (k of them) the logarithmic sums;
// over the points with y ≠ 0 (m of them) the reciprocal sums.
struct Fitsommen {
    int n = 0;
    extended sx = 0, sx2 = 0, sx3 = 0, sx4 = 0, sy = 0, sy2 = 0, sxy = 0, sx2y = 0;
    int k = 0;
    extended kx = 0, kx2 = 0, klny = 0, klny2 = 0, kxlny = 0;
    int m = 0;
    extended mx = 0, mx2 = 0, minv = 0, minv2 = 0, mxinv = 0;
};
Fitsommen fitsommen(std::span<const ttabelrec> rijen);

// The four models, numbered as their buttons.
enum class Fitmodel {
    Lineair = 1,      // y = a·x + b
    Kwadratisch = 2,  // y = p·x² + q·x + r
    Exponentieel = 3, // y = A·B^x
    Hyperbool = 4,    // y = a / x
};

struct Fituitkomst {
    Fitmodel model = Fitmodel::Lineair;
    std::string melding;      // the refusal; empty when the fit was made
    std::string waarschuwing; // a fit that is offered with a warning
    // The parameters in the order of the model's formula: a, b; p, q, r;
    // A, B; a. Unused ones are 0.
    std::array<extended, 3> c{};
    // The coefficient of determination of the fitted curve against the
    // table's points, on their own y values (not on ln y or 1/y); none when
    // the points' y values do not vary.
    std::optional<extended> r2;
    bool gelukt() const { return melding.empty(); }
};

Fituitkomst fit(Fitmodel model, std::span<const ttabelrec> rijen);

// The fitted curve's value at x; NIETGEZET where it has none.
extended fitwaarde(const Fituitkomst& f, extended x);

// "R² = 0.98765" (the number as every window writes it), or "R² = onbepaald"
// when the points' y values do not vary. Windows-1252, like every engine text.
std::string r2tekst(const Fituitkomst& f);

// The formula of a fit that was made, as an edit tree written with the axis
// names: powers and the hyperbola's fraction as they look on paper.
std::unique_ptr<teditnode> fitformule(const Fituitkomst& f, const AsNamen& assen);

// A new function holding that formula, compiled against the axes.
std::unique_ptr<tfunctie> fitfunctie(const Fituitkomst& f, const AsNamen& assen);

} // namespace lumetra
