/*
 * Projects z = f(x, y) orthographically for two viewing angles and maps the projected box onto a
 * pane. Xyprojectie turns space into view coordinates (w, v), and Xybeeldvak scales those so the
 * eight corners of the box fill W x H pixels. maakxyraster samples f on the grid of the box and
 * marks undefined points with NIETGEZET. xyoppervlak then walks the cells from the far row to the
 * near one and emits triangles, coloured by the side the viewer sees, and grid edges, all in
 * pixels, ready to be painted in order.
 */
#include "modules/twovar/xyoppervlak.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace lumetra {

namespace {

// Sine and cosine of an angle in degrees, exact at the multiples of 90
// degrees, so that a view from straight above or from the side is exactly
// that and a test for an edge-on plane does not depend on rounding.
extended sinus(extended graden) {
    // fmod keeps the sign, so r lies in (-360, 360) and the exact cases are listed for both signs.
    // For example 450 gives r = 90, so the result is 1, and -90 gives -1.
    const extended r = std::fmod(graden, 360.0L);
    if (r == 0 || r == 180 || r == -180) return 0;
    if (r == 90 || r == -270) return 1;
    if (r == -90 || r == 270) return -1;
    return std::sin(r * std::numbers::pi_v<extended> / 180);
}

extended cosinus(extended graden) {
    return sinus(graden + 90);
}

using Vec = std::array<extended, 3>;

Vec min(const Vec& a, const Vec& b) {
    return {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
}

Vec kruis(const Vec& a, const Vec& b) {
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

extended kwadraat(const Xypunt& a, const Xypunt& b) {
    return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y);
}

} // namespace

// ---- projection ----------------------------------------------------------------------

Xyprojectie::Xyprojectie(extended phi, extended teta)
    : phi_(phi), sf_(sinus(phi)), cf_(cosinus(phi)), st_(sinus(teta)), ct_(cosinus(teta)) {}

// w does not depend on z: it is the horizontal axis across the viewing direction. For phi = 0 it
// is simply y.
extended Xyprojectie::w(extended x, extended y, extended) const {
    return -x * sf_ + y * cf_;
}

// For phi = 0 and teta = 90 this gives v = z, a side view. For teta = 0 it gives v = -x, a view
// from straight above.
extended Xyprojectie::v(extended x, extended y, extended z) const {
    return z * st_ - (x * cf_ + y * sf_) * ct_;
}

// This is the unit vector in spherical form, with teta measured from the z-axis and phi from the
// x-axis in the xy-plane.
std::array<extended, 3> Xyprojectie::richting() const {
    return {st_ * cf_, st_ * sf_, ct_};
}

// This solves w and v for x and y with z = 0, using u = x cf + y sf = -v / ct. The division by ct
// is why a plane seen edge-on returns nothing.
std::optional<Xypunt> Xyprojectie::basispunt(extended w, extended v) const {
    if (std::fabs(ct_) < 1e-12L) return std::nullopt;
    return Xypunt{(-w * sf_ * ct_ - v * cf_) / ct_, (w * cf_ * ct_ - v * sf_) / ct_};
}

// ---- the pane ------------------------------------------------------------------------

Xybeeldvak::Xybeeldvak(const Xyprojectie& p, const Xydoos& d, int W, int H) : p_(p) {
    // The extent of the box on screen is taken from the projections of all eight of its corners.
    extended wmin = INFINITY, wmax = -INFINITY, vmin = INFINITY, vmax = -INFINITY;
    for (extended x : {d.xmin, d.xmax})
        for (extended y : {d.ymin, d.ymax})
            for (extended z : {d.zmin, d.zmax}) {
                wmin = std::min(wmin, p.w(x, y, z));
                wmax = std::max(wmax, p.w(x, y, z));
                vmin = std::min(vmin, p.v(x, y, z));
                vmax = std::max(vmax, p.v(x, y, z));
            }
    // A box seen as a line (flat and edge-on) still gets a finite scale.
    const extended bw = wmax - wmin > 0 ? wmax - wmin : 1;
    const extended bv = vmax - vmin > 0 ? vmax - vmin : 1;
    wmin_ = wmin;
    vmax_ = vmax;
    // max(W, 1) keeps the scale positive and finite for a pane of zero width or height.
    wschaal_ = static_cast<extended>(std::max(W, 1)) / bw;
    vschaal_ = static_cast<extended>(std::max(H, 1)) / bv;
}

Xypunt Xybeeldvak::pixel(extended x, extended y, extended z) const {
    // Pixel y is measured down from vmax, so a higher v lands higher on the screen. wbij and vbij
    // undo these two formulas.
    return {(p_.w(x, y, z) - wmin_) * wschaal_, (vmax_ - p_.v(x, y, z)) * vschaal_};
}

extended Xybeeldvak::wbij(extended px) const {
    return wmin_ + px / wschaal_;
}

extended Xybeeldvak::vbij(extended py) const {
    return vmax_ - py / vschaal_;
}

// ---- the grid ------------------------------------------------------------------------

extended Xyraster::x(int k) const {
    // k runs from 0 to nx, so k = 0 gives xmin and k = nx gives xmax. With nx = 10 over -2..2 the
    // step is 0.4.
    return doos.xmin + k * (doos.xmax - doos.xmin) / nx;
}

extended Xyraster::y(int j) const {
    return doos.ymin + j * (doos.ymax - doos.ymin) / ny;
}

bool Xyraster::gedefinieerd(int k, int j) const {
    return waarde(k, j) != NIETGEZET;
}

Xyraster maakxyraster(const Xyfunctie& f, const Xydoos& doos, std::int32_t xstappen,
                      std::int32_t ystappen) {
    Xyraster r;
    // The steps are clamped whatever the caller passes, so waarden holds at most 201 x 201 values.
    r.nx = std::clamp<std::int32_t>(xstappen, 2, 200);
    r.ny = std::clamp<std::int32_t>(ystappen, 2, 200);
    r.doos = doos;
    // Every point starts undefined, and only points where f gives a value are overwritten. The
    // index is j * (nx + 1) + k, so with nx = 10 the point (k = 3, j = 2) is at 25.
    r.waarden.assign(static_cast<std::size_t>((r.nx + 1) * (r.ny + 1)), NIETGEZET);
    for (int j = 0; j <= r.ny; ++j)
        for (int k = 0; k <= r.nx; ++k)
            if (const auto z = f(r.x(k), r.y(j)))
                r.waarden[static_cast<std::size_t>(j * (r.nx + 1) + k)] = *z;
    return r;
}

// ---- the surface ---------------------------------------------------------------------

bool bovenkantzichtbaar(const Vec& a, const Vec& b, const Vec& c, const Vec& kijk) {
    // Multiplying by n[2] makes the test independent of the winding. A flat triangle with n = (0,
    // 0, -1), seen from above along (0, 0, 1), gives (-1) * (-1) > 0, so its upper side is the one
    // seen.
    const Vec n = kruis(min(b, a), min(c, a));
    const extended punt = n[0] * kijk[0] + n[1] * kijk[1] + n[2] * kijk[2];
    return punt * n[2] > 0;
}

std::vector<Xystuk> xyoppervlak(const Xyraster& r, const Xybeeldvak& b, const Xyschakelaars& s) {
    std::vector<Xystuk> stukken;
    const Vec kijk = b.projectie().richting();
    auto ruimte = [&r](int k, int j) { return Vec{r.x(k), r.y(j), r.waarde(k, j)}; };
    auto scherm = [&](int k, int j) { return b.pixel(r.x(k), r.y(j), r.waarde(k, j)); };
    // An edge is dropped when either end is undefined, so no line leads to the NIETGEZET height.
    auto lijn = [&](int k1, int j1, int k2, int j2) {
        if (!r.gedefinieerd(k1, j1) || !r.gedefinieerd(k2, j2)) return;
        Xystuk st;
        st.punten[0] = scherm(k1, j1);
        st.punten[1] = scherm(k2, j2);
        stukken.push_back(st);
    };
    // This is only called for cells whose four corners are all defined, so each corner has a real
    // height.
    auto driehoek = [&](std::array<std::pair<int, int>, 3> h) {
        Xystuk st;
        st.soort = Xystuk::Soort::Driehoek;
        for (std::size_t i = 0; i < 3; ++i)
            st.punten[i] = scherm(h[i].first, h[i].second);
        st.bovenkant =
            bovenkantzichtbaar(ruimte(h[0].first, h[0].second), ruimte(h[1].first, h[1].second),
                               ruimte(h[2].first, h[2].second), kijk);
        stukken.push_back(st);
    };

    const bool opwaarts = b.projectie().vanafpositievey();
    const int stap = opwaarts ? 1 : -1;
    const int eerste = opwaarts ? 0 : r.ny;
    // The loop starts one row past eerste because each pass pairs row j with the row before it.
    // The bounds in the test serve both directions: with ny = 4 and phi <= 0 the rows come as 3,
    // 2, 1, 0.
    for (int j = eerste + stap; j >= 0 && j <= r.ny; j += stap) {
        const int vorige = j - stap;
        for (int k = 1; k <= r.nx; ++k) {
            // a, b on the previous row, c, d on this one.
            const std::pair<int, int> a{k - 1, vorige}, bb{k, vorige}, c{k - 1, j}, d{k, j};
            const bool alle =
                r.gedefinieerd(a.first, a.second) && r.gedefinieerd(bb.first, bb.second) &&
                r.gedefinieerd(c.first, c.second) && r.gedefinieerd(d.first, d.second);
            if (s.gevuld && alle) {
                // Split along the diagonal that is shorter on the screen, so
                // the two triangles stay close to the cell's outline.
                const bool ad = kwadraat(scherm(a.first, a.second), scherm(d.first, d.second)) <=
                                kwadraat(scherm(bb.first, bb.second), scherm(c.first, c.second));
                if (ad) {
                    driehoek({a, bb, d});
                    driehoek({a, d, c});
                } else {
                    driehoek({a, bb, c});
                    driehoek({bb, d, c});
                }
            }
            // An edge shared with the next cell is emitted again with that cell, after that cell's
            // triangles.
            if (s.yconstant) {
                lijn(a.first, a.second, bb.first, bb.second);
                lijn(c.first, c.second, d.first, d.second);
            }
            if (s.xconstant) {
                lijn(a.first, a.second, c.first, c.second);
                lijn(bb.first, bb.second, d.first, d.second);
            }
        }
    }
    return stukken;
}

} // namespace lumetra
