#pragma once
// Opening the formula-search game on the program's current search list, and
// the teachers' editor of search lists on its own list.
class QWidget;

namespace lumetra {

class Programma;

// Without a list that holds functions, the list named at start or in the
// profile is read (a file or a web address), else the shipped one.
void openzoeken(Programma& p, QWidget* ouder);
void openzoekeditor(Programma& p, QWidget* ouder);

} // namespace lumetra
