#pragma once
// Drawing a coordinate system, its schematic preview for the axis dialogs,
// and the free-standing chart axis, all through the platform canvas so that
// windows, printers and picture files get the same picture.
#include <QImage>

#include "platform/canvas.h"
#include "plot/assen.h"

namespace lumetra {

// Draws grid, axes, ticks, labels, names and units of a drawing of W x H
// pixels showing the window v, onto a canvas the caller has cleared, and
// returns where the axes stand and the mapping every graph is drawn with.
// The ticks must come from berekenindeling for the same size and window; the
// pi ticks and the pixel fields of all ticks are filled in here. The axis
// texts are enlarged by the program's font size delta. The canvas pen, brush
// and font are as before afterwards.
Assenstelsel tekenassenstelsel(t_assen& assen, Canvas& c, int W, int H, const Venster& v);

// The usual sequence of a redraw: log corrections of the window, the tick
// layout, then the drawing. The window is corrected in place.
Assenstelsel tekenassen(t_assen& assen, Canvas& c, int W, int H, Venster& v);

// The schematic picture of an axes record in the axis dialogs.
void tekenvoorbeeld(Canvas& c, int W, int H, const t_assen& assen);
void tekenvoorbeeld(QImage& bitmap, const t_assen& assen);

// A free-standing axis: its line, tick marks and labels, and its caption.
void tekenas(Canvas& c, const t_as& as);
// The widest label plus the width of "hh": the margin a vertical axis needs.
int labelruimte(Canvas& c, const t_as& as);

} // namespace lumetra
