#pragma once
// lumetra-eval's differential-equation modes, computed by the same steps as
// the three modules:
//   --ode F [--x NAME] [--y NAME] --start X0:Y0      dy/dx = F
//   --ode F --ode G --start X0:Y0:T0                 dx/dt = F, dy/dt = G
//   --ode2 F --start X0:Y0:V0                        y'' = F(x, y, y')
// with [--step H] [--steps N] [--method euler|heun|rk4] [--mode x|xy]
// [--param NAME=VALUE]... The start and every step are printed on a line of
// tab-separated values with 18 significant digits; a failed step prints
// "undefined" and ends the output.
#include <string>
#include <vector>

namespace lumetra {

// Whether the arguments (without the program's name) ask for these modes.
bool isodeopdracht(const std::vector<std::string>& args);

// Runs them: 0 when done, 1 for a formula that does not compile (or a step
// size that is no step), 2 for arguments that make no sense.
int runOdeCli(const std::vector<std::string>& args);

} // namespace lumetra
