#pragma once
// The formula controls of the module windows that only show a formula.
class QScrollArea;
class QWidget;

namespace lumetra {

class Tformule;

// A formula control that only shows its formula, in the modules' letter.
Tformule* leesformule(QWidget* ouder);

// The formula in a strip as tall as the formula itself, whatever it holds
// (a fraction, a root, a table), which scrolls only sideways, and only when
// the formula is wider than the panel.
QScrollArea* leesformulestrook(Tformule* formule, QWidget* ouder);

} // namespace lumetra
