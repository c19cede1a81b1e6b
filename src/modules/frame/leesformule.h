#pragma once
// The formula controls of the module windows that only show a formula.
class QWidget;

namespace lumetra {

class Tformule;

// A formula control that only shows its formula, in the modules' letter.
Tformule* leesformule(QWidget* ouder);

} // namespace lumetra
