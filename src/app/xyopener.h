#pragma once
// Opening the two-variable module on the program's document: the default
// document (f = x^2 + y^2) the first time. A document that was confirmed or
// read from a file opens the window at once; otherwise the window is shown
// and the definition dialog opened over it, and Cancel leaves the module.
class QWidget;

namespace lumetra {

class Programma;

void openxy(Programma& p, QWidget* ouder);

} // namespace lumetra
