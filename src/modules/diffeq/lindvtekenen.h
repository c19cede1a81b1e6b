#pragma once
// The four panes of the systems module: the phase plane x-y, the graphs t-x
// and t-y, and a three-dimensional view of the curve (x(t), y(t), t); each
// with its own mapping, its axes, the stored runs drawn again, a piece of a
// live run and the direction marker. The window, the printer and the
// headless export draw through here.
#include <QPainter>
#include <QPoint>
#include <QSize>

#include <array>
#include <vector>

#include "modules/diffeq/dvloop.h"
#include "modules/diffeq/lindvobject.h"
#include "platform/canvas.h"

namespace lumetra {

enum class Vlak { Drie = 0, TX = 1, TY = 2, XY = 3 };
inline constexpr std::array<Vlak, 4> VLAKKEN{Vlak::Drie, Vlak::TX, Vlak::TY, Vlak::XY};

// The 3-D projection (`pospunt`): t to the right, y up, x as a depth axis
// at 30 degrees with half length.
inline constexpr extended DIEPTEX = 0.433L, DIEPTEY = 0.25L;
QPointF pospunt(extended x, extended y, extended t);

// How a pane maps a point of the system to its pixels: the pane's plane
// coordinates (h, v) of the point (t, x), (t, y), (x, y) or the projection,
// then column = h·hs + hb and row = v·vs + vb.
struct Vlakbeeld {
    Vlak vlak = Vlak::XY;
    extended hs = 1, hb = 0, vs = -1, vb = 0;

    QPointF vlakcoord(const Sdvpunt& p) const;
    QPoint pixel(const Sdvpunt& p) const;
    // The direction of motion with velocity (dx/dt, dy/dt) as a screen angle.
    extended hoek(extended dxdt, extended dydt) const;
};

// The mapping of the 3-D pane: the projected corners of the box of the x, y
// and t ranges fill the pane inside a margin of `rand` pixels.
Vlakbeeld driebeeld(const tlindvobject& doc, QSize maat, int rand);

// Clears the pane, draws its axes and title and every stored run again;
// returns its mapping.
Vlakbeeld tekenvlak(QPainter& p, QSize maat, Vlak vlak, tlindvobject& doc,
                    const std::vector<Lindvrun::tsolve>& oplossingen);

// One step of a run in a pane: a red line from before to after, and in the
// 3-D pane also the maroon shadow in the plane y = 0.
void tekenstap(Canvas& c, const Vlakbeeld& b, const Sdvpunt& van, const Sdvpunt& naar);

// The direction marker (`ttriangle`) at the point, pointing the way the
// system moves (turned round going backwards in t); nothing where f or g
// has no value.
void tekenmarker(QPainter& p, const Vlakbeeld& b, const tlindvobject& doc, const Sdvpunt& punt,
                 bool vooruit);

// What an ".sde" document shows when it is opened, for the headless export:
// the four panes two by two, each with the solution from the start point to
// the end of the t range and the marker at the start.
void teken4vlakdocument(QPainter& p, QSize maat, tlindvobject& doc);

} // namespace lumetra
