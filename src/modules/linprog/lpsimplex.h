#pragma once
// The two-phase revised simplex method with an explicit basis inverse and a
// lexicographic ratio test, on the program that Vertaal made: minimise c·x
// under rows a·x ≤, = or ≥ b (b ≥ 0) and x ≥ 0. No Qt.
#include <vector>

#include "engine/extended.h"
#include "modules/linprog/lpvertaal.h"

namespace lumetra {

enum class Lpstatus {
    Optimaal,
    Onmogelijk, // no feasible point
    Onbegrensd,
    Tegroot // the iteration bound was reached; no school problem gets there
};

struct Lpoplossing {
    Lpstatus status = Lpstatus::Onmogelijk;
    // When optimal: min c·x (with the direction's sign, without c0).
    extended waarde = 0;
    std::vector<extended> x;            // per variable
    std::vector<extended> gereduceerd;  // the reduced cost per variable
    std::vector<extended> speling;      // the slack or surplus per row, 0 for = rows
    std::vector<extended> schaduwprijs; // per row, in input order
    int iteraties = 0;

    bool ok() const { return status == Lpstatus::Optimaal; }
};

inline constexpr extended LP_EPS = 1e-10L;

Lpoplossing Los(const Lpprogramma& lp);

} // namespace lumetra
