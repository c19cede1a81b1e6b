#pragma once
// The pictures of the sequences module: the terms as points (n, u(n)) with
// each sequence's marker and connecting lines, the extra function and the
// curve; and the phase diagram of one sequence against another. The window,
// the printer and the headless export all draw through here.
#include <QPainter>
#include <QSize>

#include "modules/sequences/recurobject.h"
#include "platform/canvas.h"
#include "plot/assen.h"

namespace lumetra {

// The marker's half size for a view of this width: 5 for the narrowest
// views down to 0 (a single pixel) from 400 indices on.
int markerhalf(extended xmin, extended xmax);

// Marker `soort` (0..6) of half size m at (px, py) in the colour.
void tekenmarker(Canvas& c, int soort, int px, int py, int m, BgrColor kleur);

// The whole picture; asks for more terms first when the view reaches past
// the last one and the last computation reached its target.
schermafbeelding tekenrecur(QPainter& p, QSize maat, const Venster& v, trecurobject& doc);

// The view the phase diagram of sequences h and v (display indices) opens
// with: their smallest to largest terms, a tenth wider each way.
Venster fasevenster(const trecurobject& doc, std::size_t h, std::size_t v);

// The phase diagram up to index `tot`: red segments between consecutive
// points (h(i), v(i)) from Nmin on when the document connects them, else a
// red 3 x 3 square at each point.
schermafbeelding tekenfase(QPainter& p, QSize maat, const Venster& venster, const trecurobject& doc,
                           std::size_t h, std::size_t v, std::int64_t tot);

// The picture a ".disc" document shows when its window opens.
void tekenrecurdocument(QPainter& p, QSize maat, const Venster& v, trecurobject& doc);

// The view the window opens with: the document's axes, the vertical range
// filled in when it is automatic and widened when it is a single value.
Venster recurvenster(trecurobject& doc);

} // namespace lumetra
