#pragma once
// The arithmetic behind the texts of the introductory modules: reduced
// fractions, decimals cut to two places, simplified square roots, the line
// through two grid points, the parabola through a vertex and a point, the
// percentage of a growth factor and the steps of the unit circle. Every
// number the windows show comes from here, exactly, so it is tested without
// a display. No Qt here.
//
// Grid points are whole numbers; products of them are formed in 128 bits,
// and a result that does not fit a 64-bit fraction is refused with a Dutch
// message instead of wrapping round.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace lumetra::intro {

using i128 = __int128;

// A fraction in lowest terms with a positive denominator.
struct Breuk {
    std::int64_t teller = 0;
    std::int64_t noemer = 1;
    bool geheel() const { return noemer == 1; }
    long double waarde() const { return static_cast<long double>(teller) / noemer; }
    bool operator==(const Breuk&) const = default;
};

// t/n reduced; none when n is 0 or the reduced fraction does not fit.
std::optional<Breuk> maakbreuk(i128 t, i128 n);

// What the windows show when a result does not fit.
inline constexpr const char* TE_GROOT = "Getallen te groot";

// The quotient t/n cut (towards zero) to two decimals, trailing zeros
// removed, "- " before a negative value and "..." after a value that the
// cut changed: 1/3 gives "0.33...", -5/2 "- 2.5", 4/2 "2".
std::string decimaal(const Breuk& b);

// A whole number as the formulas write it: "- 3" for -3.
std::string geheeltekst(std::int64_t g);

// ---- formulas as pieces ------------------------------------------------

// One piece of a formula: a text, a fraction (a over b), a power (exponent
// a) or a square root (of a). The windows turn the pieces into an edit tree.
struct Stuk {
    enum Soort { Tekst, Deel, Macht, Wortel } soort = Tekst;
    std::string a, b;
    bool operator==(const Stuk&) const = default;
};
using Formule = std::vector<Stuk>;

// The pieces written on one line, for tests and the clipboard's text:
// fractions as "(a/b)", powers as "^a", roots as "sqrt(a)".
std::string lineair(const Formule& f);

// A coefficient as a factor in front of something: nothing for 1, "- " for
// -1, else the number or the fraction, "- " in front when negative. When
// `volgend` it follows earlier terms and starts with "+ " or "- ".
void voegfactortoe(Formule& f, const Breuk& b, bool volgend);
// A coefficient standing alone: the number or the fraction, with its sign
// as a factor would have it ("+ " first when `volgend`).
void voegtermtoe(Formule& f, const Breuk& b, bool volgend);

// ---- the straight line -------------------------------------------------

struct Roosterpunt {
    std::int64_t x = 0, y = 0;
    bool operator==(const Roosterpunt&) const = default;
};

// A grid coordinate from a world value: rounded, and kept one unit inside
// the axis range (a value below min + 0.5 becomes round(min + 1), one
// above max - 0.5 becomes round(max - 1)). Far values are held at the
// range's limit so the result always fits.
std::int64_t snap(long double w, long double min, long double max);

// The straight line through two grid points and its three numbers.
struct Lijn {
    Roosterpunt p1, p2;
    bool verticaal = false; // x1 = x2
    bool samen = false;     // both points the same
    Breuk helling, start;   // valid when not vertical
    std::optional<Breuk> nulpunt;
    // Empty, or TE_GROOT when a number does not fit.
    std::string fout;
};
Lijn maaklijn(Roosterpunt p1, Roosterpunt p2);

// The texts of the line, with x and y the axis names; `decimalen` for
// "Kommagetal", else exact fractions.
Formule lijnvoorschrift(const Lijn& l, const std::string& x, const std::string& y, bool decimalen);
// "...." when the points lie above each other, else the number.
Formule lijngetal(const Lijn& l, const Breuk& b, bool decimalen);
Formule lijnnulpunt(const Lijn& l, const std::string& x, bool decimalen);

// ---- the parabola ------------------------------------------------------

struct Parabool {
    Roosterpunt top, punt;
    Breuk a, b, c;
    bool geldig = false; // x2 != p and the numbers fit
    std::string fout;
};
Parabool maakparabool(Roosterpunt top, Roosterpunt punt);

// N as a square times a square-free factor: N = k²·m.
struct Wortelvorm {
    i128 k = 1, m = 1;
};
// Square factors of N > 0 are taken out. None when N is too large to be
// sure of the square-free part quickly (above 10^18).
std::optional<Wortelvorm> vereenvoudigwortel(i128 N);

// The pieces of the standard form y = ax² + bx + c and of the vertex form
// y = a(x - p)² + q; `yis1` writes "... = y" instead of "y = ...". The
// vertex form is empty when b = 0. For a vertical line or a horizontal one
// the standard form is "x = p" or "y = q" and the vertex form is empty.
Formule standaardvorm(const Parabool& p, const std::string& x, const std::string& y, bool yis1);
Formule topvorm(const Parabool& p, const std::string& x, const std::string& y, bool yis1);

struct Nulpunten {
    std::string kop;             // "Geen nulpunten", "Een nulpunt", "Twee nulpunten"
    std::vector<Formule> regels; // each "x = ..." line, smaller zero first
    std::string benadering;      // the "Bij benadering" line, or empty
    std::string fout;            // TE_GROOT when the exact zeros are refused
    bool tonen = true;           // false for a line (a = 0 or x2 = p)
};
Nulpunten nulpunten(const Parabool& p, const std::string& x);

// "%.2f" with a space after a leading minus sign.
std::string tweedecimalen(long double v);

// ---- growth ------------------------------------------------------------

struct Groeipercentage {
    enum Soort { Toename, Afname, Constant } soort = Constant;
    std::string kop;   // "Toename in %", "Afname in %" or "Constant"
    std::string tekst; // " 20 %"
};
// The factor g and the text it was typed as: the percentage has as many
// decimals as the text has minus 2 (0 for a text that is no plain number).
Groeipercentage groeipercentage(long double g, const std::string& factortekst);

// ---- the unit circle ---------------------------------------------------

// Steps of 5 degrees; the range 0..2π runs k = 0..71, -π..π k = -36..35.
struct Goniobereik {
    bool symmetrisch = false;
    int eerste() const { return symmetrisch ? -36 : 0; }
    int laatste() const { return symmetrisch ? 35 : 71; }
};
// The next step, wrapping past the end of the range.
int volgendestap(int k, Goniobereik b);
// k brought into the range after it was switched.
int inbereik(int k, Goniobereik b);
// The step under a point at (dx, dy) from the circle's centre (dy upwards),
// none when it is not on the ring between 0.5R and 1.5R.
std::optional<int> stapopcirkel(double dx, double dy, double R, Goniobereik b);
// The step at horizontal pixel x of a graph from `begin` to `eind`.
int stapopgrafiek(double x, double begin, double eind, Goniobereik b);

enum class Goniofunctie { Sinus = 0, Cosinus = 1, Tangens = 2 };
// Tangent has no value at ±90° and 270°.
bool heeftwaarde(Goniofunctie f, int k);
long double goniowaarde(Goniofunctie f, int k);
// The table's value text: "%.4f" with a space after a leading minus, empty
// where there is no value.
std::string goniotekst(Goniofunctie f, int k);

} // namespace lumetra::intro
