#pragma once
// lumetra-eval's modes for the slopes and web graph modules, computed by
// the arithmetic of those modules:
//   --slopes X0 [--h H] [--x NAME] FORMULA
// prints the ten chords from (X0, f(X0)) with Δx = k·H/10 for k = 10 .. 1
// (H 1 when not given), one line DX<TAB>DY<TAB>SLOPE each, DX<TAB>undefined
// where f has no value at the chord's end; a single "undefined" when f(X0)
// has none.
//   --web U [--steps N] [--x NAME] FORMULA
// prints the iterates u(n+1) = f(u(n)) from U, one line N<TAB>X<TAB>Y for
// the first and for each of the N steps after it (10 when not given, at most
// 99 999); a step where f has no value prints N<TAB>X<TAB>undefined and ends
// the list; a single "undefined" when f(U) has none.
// Numbers with 18 significant digits. A formula that does not compile
// prints "error: " and its message, status 1.
#include <string>
#include <vector>

namespace lumetra {

// Whether the arguments (without the program's name) ask for these modes.
bool iskoordenopdracht(const std::vector<std::string>& args);
bool iswebopdracht(const std::vector<std::string>& args);

// Runs them: 0 when done, 1 for a formula that does not compile, 2 for
// arguments that make no sense.
int runKoordenCli(const std::vector<std::string>& args);
int runWebCli(const std::vector<std::string>& args);

} // namespace lumetra
