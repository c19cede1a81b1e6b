#pragma once
// The picture of the second-order module: the axes, the extra function and
// the curve, every stored run drawn again, and the direction marker at the
// start state; and what an ".2de" document shows when it is opened.
#include <QPainter>
#include <QSize>

#include <vector>

#include "modules/diffeq/dvloop.h"
#include "modules/diffeq/secdvobject.h"
#include "plot/assen.h"

namespace lumetra {

// Layers in order: axes, extra function, curve, stored runs.
schermafbeelding tekensecdv(QPainter& p, QSize maat, const Venster& v, tsecdvobject& doc,
                            const std::vector<Secdvrun::tsolve>& oplossingen);

// The arrow head at (x, y) along the slope v, pointing towards increasing
// x when `richting`, else the other way.
void tekensecmarker(QPainter& p, const schermafbeelding& a, extended x, extended y, extended v,
                    bool richting);

// The direction flags a run starts with: dx the arrow's way, dy the same
// where the slope is positive, else the opposite.
Secdvrun::tsolve secbegin(const tsecdvobject& doc, bool besteXofY, Dvmethode methode,
                          extended stap);

// The picture, the solution from the start state as far as it stays in
// view, and the marker: the headless export of a document.
void tekensecdvdocument(QPainter& p, QSize maat, const Venster& v, tsecdvobject& doc);

} // namespace lumetra
