#pragma once
// Menus that can be worked from the keyboard: every entry gets an
// accelerator (the underlined letter reached with Alt) unless its caption
// names one already.
#include <QStringList>

class QMenu;
class QMenuBar;

namespace lumetra {

// The captions with an "&" put before a letter not yet taken in the same
// list: a word's first letter when one is free, else any free letter. A
// caption that names its letter, or that has no free letter, stays as it is.
QStringList metversnellers(const QStringList& opschriften);

// Applies metversnellers to the entries of the menu and of its sub-menus,
// each menu on its own.
void geefversnellers(QMenu* menu);
void geefversnellers(QMenuBar* balk);

} // namespace lumetra
