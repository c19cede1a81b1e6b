#pragma once
// The pictures of the two-variable module: the surface in its box with the
// axes, the level-line map over the shown ranges, and the trace marks over
// both. The window, the printer and the headless export draw through here.
#include <QPainter>
#include <QSize>

#include <string>

#include "modules/twovar/niveaulijnen.h"
#include "modules/twovar/xyobject.h"
#include "plot/assen.h"

namespace lumetra {

// The document's box.
Xydoos xydoos(const txyobject& doc);
// The document as the grid and the samples see it.
Xyfunctie xyfunctie(const txyobject& doc);

// The 3-D pane: white, the surface from the grid (nothing unless the
// document is geldig), the axes when they are on, a black frame. Returns the
// mapping it drew with.
Xybeeldvak tekenxy3d(QPainter& p, QSize maat, const txyobject& doc, const Xyraster& raster);

// The level map of the samples over their ranges: white, the axes "x" and
// "y", the levels of the document in their colours, a black frame.
schermafbeelding tekenniveaukaart(QPainter& p, QSize maat, const txyobject& doc,
                                  const Niveauraster& raster);

// The trace of the point (x, y): red lines on the base plane to it and up
// to the surface (only inside the document's ranges).
void tekentrace3d(QPainter& p, const Xybeeldvak& b, const txyobject& doc, extended x, extended y);
// The trace in the level map: a small circle and the yellow label joined to
// it, kept inside the pane; nothing where f is undefined.
void tekentraceniveau(QPainter& p, QSize maat, const schermafbeelding& a, const txyobject& doc,
                      extended x, extended y, extended xbereik);

// The label "(x; y; f)" with the decimals of the shown x range: 2 when it
// exceeds 1, 3 when it is 0 or less, else the whole part of |log10| + 3; a
// blank follows a leading minus sign.
std::string tracetekst(extended x, extended y, extended f, extended xbereik);

// Both panes side by side, as the window shows them and the export writes
// them: the 3-D view on the left, the level map on the right.
void tekenxydocument(QPainter& p, QSize maat, const txyobject& doc);

} // namespace lumetra
