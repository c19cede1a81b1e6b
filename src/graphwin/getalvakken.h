#pragma once
// The check the small dialogs make of their number boxes before they accept:
// the pupil hears about one box at a time, the first in the dialog's order,
// and finds the caret in it to put it right.
#include <initializer_list>

namespace lumetra {

class tnumberedit;

// A number box with the warning for a text in it that is not a number.
struct Getalvak {
    tnumberedit* vak;
    const char* melding; // Latin-1
};

// Warns about the first box that does not hold a valid value and gives it
// the focus; true when every box is valid.
bool getalvakkencorrect(std::initializer_list<Getalvak> vakken);

} // namespace lumetra
