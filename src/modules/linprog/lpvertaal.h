#pragma once
// The translation of the pupil's texts (the objective with its direction and
// the constraint lines) into the numbers of a linear program, with the Dutch
// message of the first line that cannot be translated. No Qt; the texts are
// the engine's Windows-1252 strings.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/extended.h"

namespace lumetra {

enum class Lprichting { Minimum, Maximum };

enum Lpsoort : int { LP_KLEINER = -1, LP_GELIJK = 0, LP_GROTER = 1 };

// The most non-zero constraint coefficients, and the most constraints: the
// solver keeps an m × m inverse, so rows beyond this would cost memory and
// time that no school problem needs.
inline constexpr std::size_t LP_MAXCOEFFICIENTEN = 5000;
inline constexpr std::size_t LP_MAXRIJEN = 2000;
// Coefficients and right-hand sides beyond this size are refused: next to
// the ordinary numbers of a school problem they would leave the solver's
// tolerances meaningless and its answer wrong.
inline constexpr extended LP_MAXGETAL = 1e9L;

struct Lpelement {
    int kolom; // the variable, from 0
    extended waarde;
};

struct Lpbeperking {
    std::vector<Lpelement> elementen; // the non-zero coefficients by variable
    extended rechterlid = 0;          // never negative
    Lpsoort soort = LP_KLEINER;
};

struct Lpprogramma {
    std::vector<std::string> namen; // in order of first appearance
    std::vector<extended> c;        // already times the direction
    extended c0 = 0;                // the objective's constant term
    std::string doelnaam;           // the text before the first "=", trimmed
    Lprichting richting = Lprichting::Minimum;
    std::vector<Lpbeperking> beperkingen;

    int richtingteken() const { return richting == Lprichting::Minimum ? 1 : -1; }
};

struct Lpvertaling {
    bool ok = false;
    std::string melding; // when not ok
    Lpprogramma programma;
};

Lpvertaling Vertaal(const std::string& doel, Lprichting richting,
                    const std::vector<std::string>& regels);

// Trimmed of blanks, tabs and line ends at both ends.
std::string lptrim(const std::string& s);

} // namespace lumetra
