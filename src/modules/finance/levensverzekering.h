#pragma once
// Life insurance on a survival table: the tables derived from it at an
// interest percentage, the present values of the payments a contract can
// hold, and the values of the survival graphs. No Qt.
#include <array>
#include <optional>

#include "engine/extended.h"
#include "modules/finance/overlevingstafels.h"

namespace lumetra {

// The last age the contracts and the marginal graph reckon with: l(117) is
// 0 in every table, so later ages have nobody to pay.
inline constexpr int LAATSTE_CONTRACTLEEFTIJD = 116;

using Leeftijdrij = std::array<extended, AANTAL_LEEFTIJDEN>;

// One sex of a table at interest i percent, v = 1/(1 + i/100):
// D(x) = l(x) v^x, N(x) = sum of D from x on, T(x) = sum of l from x on,
// d(x) = l(x) - l(x + 1). Not geldig when 1 + i/100 is not positive: D
// and N are then 0, T and d are there all the same.
struct Afgeleidetafel {
    bool geldig = false;
    extended rente = 0;
    Leeftijdrij l{}, D{}, N{}, T{}, d{};
};
Afgeleidetafel afgeleidetafel(const std::array<std::int32_t, AANTAL_LEEFTIJDEN>& l, extended i);

// What a contract holds (ages in whole years).
struct Contract {
    extended rente = 4;
    int T = 40; // the age at which the values are taken
    int c = 40; // the age at which the contract is made
    extended koopsom = 0;
    extended premie = 0;
    int a1 = 40, b1 = 60;
    extended uitkering = 0; // once, on being alive at age y
    int y = 70;
    extended lijfrente = 0;
    int a2 = 61, b2 = 110;
    extended overlijdensuitkering = 0; // once, on dying between a3 and b3
    int a3 = 40, b3 = 65;
};

struct Contantewaarden {
    extended koopsom = 0, premie = 0, uitkering = 0, lijfrente = 0, overlijden = 0;
    // What is paid in less what is paid out.
    extended totaal = 0;
};

// The present values at age T for one sex. A contract age outside
// 0 .. 116, or one nobody in the table lives to, gives 0 throughout; ages
// in a range above 116 count as 116 and below 0 as 0, and an empty range
// gives 0. An invalid table (no positive interest factor) gives 0.
Contantewaarden contantewaarden(const Afgeleidetafel& t, const Contract& c);

// ---- survival graphs ----------------------------------------------------------

enum class Overlevingsgrafiek { Overleving, Sterfte, Sterftepercentage, Marginaal };
inline constexpr int AANTAL_OVERLEVINGSGRAFIEKEN = 4;

// The marginal age as the graph takes it: within 0 .. 116.
int marginaleleeftijd(int m);

// The percentage of graph `soort` at age x, with marginal age m; none
// where the graph has no value (before the marginal age, or dividing by
// nobody alive).
std::optional<extended> overlevingswaarde(const Afgeleidetafel& t, Overlevingsgrafiek soort, int x,
                                          int m);

// T(m)/l(m): the years a person of age m has yet to live, counting age m
// itself; none when nobody lives to m.
std::optional<extended> verwachtelevensduur(const Afgeleidetafel& t, int m);

} // namespace lumetra
