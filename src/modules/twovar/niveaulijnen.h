#pragma once
// The level-line map of z = f(x, y): the samples of f on an n x n grid over
// the shown ranges with their smallest and largest value, the levels with
// their colours, and the tracer that finds the curve of one level cell by
// cell on the bilinear interpolant of the cell's corners. No Qt.
#include <cstdint>
#include <optional>
#include <vector>

#include "modules/twovar/xyoppervlak.h"

namespace lumetra {

struct Niveauraster {
    int n = 0;
    extended xmin = 0, xmax = 1, ymin = 0, ymax = 1;
    std::vector<extended> waarden; // [j * n + i]; NIETGEZET where undefined
    // Of the defined samples; at most 1E10 and at least -1E10, so both are
    // finite when nothing is defined.
    extended minimum = 1e10L, maximum = -1e10L;

    extended waarde(int i, int j) const {
        return waarden[static_cast<std::size_t>(j) * static_cast<std::size_t>(n) +
                       static_cast<std::size_t>(i)];
    }
    // The world point of grid coordinates (0 .. n - 1 both ways).
    Xypunt wereld(extended gi, extended gj) const;
};

// Samples f at n x n points, the corners included; n is kept within
// 2..50.
Niveauraster bemonster(const Xyfunctie& f, extended xmin, extended xmax, extended ymin,
                       extended ymax, std::int32_t n);

enum class Niveaukleur { Blauw, Groen, Limoen };

struct Niveau {
    extended waarde = 0;
    Niveaukleur kleur = Niveaukleur::Blauw;
};

// The levels L0 + k s for k = 0 .. aantal - 1, those with |L| < 1E100: L0
// is `eerste` when given, else the minimum; s is `stap` when given, else
// (maximum - L0) / aantal, so the maximum itself is no level. The first
// third is blue, the second green, the rest lime.
std::vector<Niveau> niveaus(const Niveauraster& r, std::int32_t aantal,
                            std::optional<extended> eerste = std::nullopt,
                            std::optional<extended> stap = std::nullopt);

// A straight piece of a level curve in grid coordinates.
struct Rasterlijn {
    Xypunt a, b;
};

// The curve of level L over the whole grid. Cells with an undefined corner
// are skipped, as are cells wholly above or wholly below L. Inside a cell a
// curve between two crossing points follows the bilinear interpolant in 8
// pieces; a saddle whose height is L gives the two straight lines through
// it; a cell edge lying on L is drawn straight.
std::vector<Rasterlijn> traceer(const Niveauraster& r, extended L);

} // namespace lumetra
