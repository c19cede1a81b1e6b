#pragma once
// The picture of a solved program in two variables, as numbers: the view
// (from 0 to a little beyond every corner that matters), the feasible
// region inside it, each constraint's line with the place of its number,
// the optimal vertex and the objective's level line through it. No Qt.
#include <optional>
#include <vector>

#include "modules/linprog/lpsimplex.h"

namespace lumetra {

struct Lppunt {
    extended x = 0, y = 0;
};

struct Lplijn {
    int nummer;      // the constraint's number, from 1
    Lppunt van, tot; // the part of its line inside the view
};

struct Lpvlak {
    extended xmax = 1, ymax = 1; // the view is [0, xmax] × [0, ymax]
    std::vector<Lppunt> gebied;  // the feasible region inside the view
    std::vector<Lplijn> lijnen;  // constraints whose line crosses the view
    Lppunt optimum;
    std::optional<Lplijn> niveaulijn; // c·x = optimum, numbered 0
};

// Whether the program can be drawn: exactly two variables.
bool tekenbaar(const Lpprogramma& lp);

// The picture's numbers for an optimal solve of a drawable program.
Lpvlak maakvlak(const Lpprogramma& lp, const Lpoplossing& o);

} // namespace lumetra
