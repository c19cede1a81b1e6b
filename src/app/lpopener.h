#pragma once
// Opening the linear-programming module on the program's document: the
// example when there is none; the document is freed when the window closes,
// so the next opening starts from the example again.
class QWidget;

namespace lumetra {

class Programma;

void openlp(Programma& p, QWidget* ouder);

} // namespace lumetra
