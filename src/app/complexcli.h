#pragma once
// lumetra-eval's complex mode, computed by the evaluator of the complex-
// functions module:
//   --complex [--cut C] FORMULA RE:IM...
// FORMULA is a function of z, with i the imaginary unit; for every point
// z = RE + IM·i the line U<TAB>V with w = f(z) = U + V·i in 18 significant
// digits, or "undefined". Arguments lie in [C, C + 2π) (default C = 0).
#include <string>
#include <vector>

namespace lumetra {

// Whether the arguments (without the program's name) ask for this mode.
bool iscomplexopdracht(const std::vector<std::string>& args);

// Runs it: 0 when done, 1 for a formula that is no complex function, 2 for
// arguments that make no sense.
int runComplexCli(const std::vector<std::string>& args);

} // namespace lumetra
