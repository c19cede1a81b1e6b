#pragma once
// What the analysis module windows do alike: show the function under study
// in a formula control that can't be typed in, change it through the
// formula dialog, and change the axes through the axes dialog.
#include <memory>

#include "modules/frame/leesformule.h"
#include "plot/functielijst.h"
#include "plot/grafiek.h"

class QPainter;
class QSize;
class QWidget;

namespace lumetra {

class Tformule;
struct tinstelobject;

// Whether the axes show the same: ranges, logarithmic and square switches
// and names.
bool zelfdeassen(const t_assen& a, const t_assen& b);

// The formula dialog on the function under study (a new one when there is
// none), without a name box; slider parameters only when `schuiven`. The
// new function after OK, none when cancelled.
std::unique_ptr<tfunctie> vraagvoorschrift(const tfunctielijst& doc, const tinstelobject& profiel,
                                           bool schuiven, QWidget* ouder);

// The axes dialog on the document's axes. True when they changed; when the
// names changed and the user agreed, every formula in the old names is gone.
bool wijzigassen(tfunctielijst& doc, const tinstelobject& profiel, QWidget* ouder);

// The picture of an analysis module before its own drawing: the axes of the
// document for the view (none of its items), a black frame, and the graph
// of the function under study in blue with the profile's line width. The
// view as drawn and its mapping come back.
Tekenbereik tekenassenenf(tfunctielijst& doc, const tinstelobject& profiel, QPainter& p, QSize maat,
                          const Venster& v);

} // namespace lumetra
