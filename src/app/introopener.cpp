/*
 * Opens the four introductory module windows modally on the program object. The line and parabola
 * windows share one set of axes, made from the profile on first use and kept in the program. The
 * growth window gets its own axes, also made once and kept. The trigonometric window gets no axes.
 * The line window starts from two points held in the program's settings and writes the chosen
 * points back after it closes.
 */
#include "app/introopener.h"

#include "modules/intro/introbeeld.h"
#include "modules/intro/tgonioform.h"
#include "modules/intro/tgroeiform.h"
#include "modules/intro/tkwadraatform.h"
#include "modules/intro/tlijnform.h"
#include "shell/programma.h"

namespace lumetra {

namespace {

t_assen& gedeeldeassen(Programma& p) {
    // Created only once, so both windows and every later opening in this run work on the same axes
    // object.
    if (!p.introassen) p.introassen = std::make_unique<t_assen>(introassen(p.profiel()));
    return *p.introassen;
}

} // namespace

void openlijn(Programma& p, QWidget* ouder) {
    const tlijnpunt a = p.toepassing.lijnpunt1, b = p.toepassing.lijnpunt2;
    TlijnForm venster(gedeeldeassen(p), {a.x, a.y}, {b.x, b.y}, p.profiel(), ouder);
    venster.toonmodaal();
    // The points stay for the next time, for the rest of the run.
    const intro::Roosterpunt p1 = venster.punt1(), p2 = venster.punt2();
    // The window's point coordinates are cast to the 32-bit integer type the settings hold.
    p.toepassing.lijnpunt1 = {std::int32_t(p1.x), std::int32_t(p1.y)};
    p.toepassing.lijnpunt2 = {std::int32_t(p2.x), std::int32_t(p2.y)};
}

void openparabool(Programma& p, QWidget* ouder) {
    Tkwadraatform venster(gedeeldeassen(p), p.profiel(), ouder);
    venster.toonmodaal(true);
}

void opengroei(Programma& p, QWidget* ouder) {
    if (!p.groeiassen) p.groeiassen = std::make_unique<t_assen>(groeiassen(p.profiel()));
    Tgroeiform venster(*p.groeiassen, p.profiel(), ouder);
    venster.toonmodaal();
}

void opengonio(Programma& p, QWidget* ouder) {
    Tgonioform venster(p.profiel(), ouder);
    venster.toonmodaal(true);
}

} // namespace lumetra
