#pragma once
// Opening the complex-functions module on the program's complex document.
// The name "i" is the imaginary unit while the module runs. The first time
// there is no document: the module's first one (f(z) = z²) is made, the
// window shown over it and the definition dialog opened; Cancel keeps the
// first document.
class QWidget;

namespace lumetra {

class Programma;

void opencomplex(Programma& p, QWidget* ouder);

} // namespace lumetra
