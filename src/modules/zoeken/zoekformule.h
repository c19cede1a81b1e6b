#pragma once
// What the game and the list editor's dialog share about their formula
// control: starting the formula afresh in the profile's notation, and the
// check a formula must pass against a task's axis names.
#include <string>

#include "editor/functie.h"

namespace lumetra {

class Tformule;
struct tinstelobject;

// Clears the formula to the prompt of the profile's notation ("y = ",
// "  = y" with the caret in front, or nothing) for the vertical name.
void formuleopnieuw(Tformule& f, const tinstelobject& profiel, const std::string& ynaam);

// The check against a task's names: an equation allowed, and required when
// the profile says so; no empty formula and no parameters.
CheckOptions zoekcheck(const tinstelobject& profiel, const std::string& xnaam,
                       const std::string& ynaam);

} // namespace lumetra
