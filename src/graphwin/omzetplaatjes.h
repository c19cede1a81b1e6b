#pragma once
// The pictures on the buttons of the table conversion and fitting dialog:
// small plots drawn by the program itself. A conversion button shows the
// graph of what it does to a y value (1/y falls away, e^y climbs, ...), the
// increase table shows its increases as bars; a fit button shows its model's
// curve through a few scattered points, as a trend line looks on a graph.
#include <QColor>
#include <QImage>

#include "graphwin/tabelfit.h"

namespace lumetra {

// The colours, for whoever checks the pictures: the graph and the bars, the
// scattered points, the axes; the background is white.
QColor plaatjeKromme();
QColor plaatjePunt();
QColor plaatjeAs();

// grootte x grootte pixels, opaque, drawn without smoothing so that every
// pixel has one of the colours above. Null when grootte is below 16.
QImage omzetplaatje(Omzetting soort, int grootte = 48);
QImage fitplaatje(Fitmodel model, int grootte = 48);

} // namespace lumetra
