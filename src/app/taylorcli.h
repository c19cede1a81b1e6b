#pragma once
// lumetra-eval's Taylor mode, computed by the series code of the Taylor
// module:
//   --taylor N [--about A] [--x NAME] FORMULA
// prints, for k = 0 .. N, the line K<TAB>C<TAB>D with the coefficient c_k of
// the series about A (default 0) and the derivative d_k = c_k·k!, both with
// 18 significant digits; K<TAB>undefined past the end of a cut series, a
// single "undefined" when the series can't be computed.
#include <string>
#include <vector>

namespace lumetra {

// Whether the arguments (without the program's name) ask for this mode.
bool istayloropdracht(const std::vector<std::string>& args);

// Runs it: 0 when done (also when the series is undefined), 1 for a formula
// that does not compile, 2 for arguments that make no sense.
int runTaylorCli(const std::vector<std::string>& args);

} // namespace lumetra
