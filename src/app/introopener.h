#pragma once
// Opening the introductory modules: the straight line (1002), growth
// (1003), the parabola (1006) and the trigonometric graphs (1007), each on
// the axes the program keeps for them.
class QWidget;

namespace lumetra {

class Programma;

void openlijn(Programma& p, QWidget* ouder);
void openparabool(Programma& p, QWidget* ouder);
void opengroei(Programma& p, QWidget* ouder);
void opengonio(Programma& p, QWidget* ouder);

} // namespace lumetra
