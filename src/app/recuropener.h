#pragma once
// Opening the sequences module on the program's sequence document. The first
// time there is none: the demonstration document is made, the window shown
// over it and the definition dialog opened; Cancel drops the document and
// leaves the module.
class QWidget;

namespace lumetra {

class Programma;

void openrecur(Programma& p, QWidget* ouder);

} // namespace lumetra
