#pragma once
// Opening the differential-equation modules on the program's documents of
// their kind: a document is made when there is none, and one without a
// valid definition gets its definition dialog over the shown window first
// (Cancel leaves the module with the document as it was).
class QWidget;

namespace lumetra {

class Programma;

void opendv(Programma& p, QWidget* ouder);
void openlindv(Programma& p, QWidget* ouder);
void opensecdv(Programma& p, QWidget* ouder);

} // namespace lumetra
