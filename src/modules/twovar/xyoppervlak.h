#pragma once
// The 3-D view of z = f(x, y): the orthographic projection along the
// viewing direction given by two angles, the mapping of the projected box
// onto a pane, the grid of function values over the box, and the surface
// as filled triangles and grid edges in the order they are painted, the
// far rows first so that what lies behind is covered. No Qt.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/extended.h"

namespace lumetra {

// f(x, y), or nothing where it is undefined.
using Xyfunctie = std::function<std::optional<extended>(extended x, extended y)>;

struct Xypunt {
    extended x = 0, y = 0;
};

// The projection for phi (the angle of the viewing direction with the
// x-axis) and teta (with the z-axis), both in degrees.
class Xyprojectie {
  public:
    Xyprojectie(extended phigraden, extended tetagraden);

    // View coordinates: w to the right, v upwards.
    extended w(extended x, extended y, extended z) const;
    extended v(extended x, extended y, extended z) const;
    // The unit vector towards the viewer.
    std::array<extended, 3> richting() const;
    // The point of the base plane z = 0 seen at (w, v); none while the plane
    // is seen edge-on (teta 90 degrees), where no single point lies there.
    std::optional<Xypunt> basispunt(extended w, extended v) const;
    bool vanafpositievey() const { return phi_ > 0; }

  private:
    extended phi_;
    extended sf_, cf_, st_, ct_;
};

// The box the surface stands in.
struct Xydoos {
    extended xmin = -2, xmax = 2, ymin = -2, ymax = 2, zmin = 0, zmax = 8;
};

// The mapping of view coordinates onto a pane of W x H pixels such that the
// projected box just fills it.
class Xybeeldvak {
  public:
    Xybeeldvak(const Xyprojectie& p, const Xydoos& doos, int W, int H);
    Xypunt pixel(extended x, extended y, extended z) const;
    // The view coordinates at a pixel.
    extended wbij(extended px) const;
    extended vbij(extended py) const;
    const Xyprojectie& projectie() const { return p_; }

  private:
    Xyprojectie p_;
    extended wmin_ = 0, wschaal_ = 1, vmax_ = 0, vschaal_ = 1;
};

// f over the grid of the box: xstappen + 1 points a row along x, ystappen + 1
// rows along y. The step counts are kept within 2..200, so a grid never
// holds more than 201 x 201 values whatever a document asks.
struct Xyraster {
    int nx = 0, ny = 0; // steps
    Xydoos doos;
    std::vector<extended> waarden; // [j * (nx + 1) + k]; NIETGEZET where undefined
    extended x(int k) const;
    extended y(int j) const;
    extended waarde(int k, int j) const {
        return waarden[static_cast<std::size_t>(j) * static_cast<std::size_t>(nx + 1) +
                       static_cast<std::size_t>(k)];
    }
    bool gedefinieerd(int k, int j) const;
};

Xyraster maakxyraster(const Xyfunctie& f, const Xydoos& doos, std::int32_t xstappen,
                      std::int32_t ystappen);

// One piece of the painted surface, in pixels.
struct Xystuk {
    enum class Soort { Driehoek, Lijn } soort = Soort::Lijn;
    // A triangle the viewer sees from above (blue), else from below (green).
    bool bovenkant = false;
    std::array<Xypunt, 3> punten{}; // a line uses the first two
};

struct Xyschakelaars {
    bool gevuld = true;
    bool xconstant = true; // the edges along y (x constant)
    bool yconstant = true; // the edges along x (y constant)
};

// The surface in painting order: rows from the far side (from ymin up when
// phi > 0, else from ymax down), columns from xmin; per cell first its two
// triangles, then its grid edges. Cells and edges with an undefined corner
// are left out.
std::vector<Xystuk> xyoppervlak(const Xyraster& r, const Xybeeldvak& b, const Xyschakelaars& s);

// Whether the triangle is seen from its upper side: its normal n has
// (n . towards viewer) * n_z > 0.
bool bovenkantzichtbaar(const std::array<extended, 3>& a, const std::array<extended, 3>& b,
                        const std::array<extended, 3>& c, const std::array<extended, 3>& kijk);

} // namespace lumetra
