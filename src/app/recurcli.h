#pragma once
// lumetra-eval's sequence mode, computed by the sequences module's own code:
//   --sequence LINE [--sequence LINE]... [--nmin N] [--index n|t]
//   [--param NAME=VALUE]... --terms A:B
// The lines are read as the definition dialog reads them; a header names
// the index and the sequences with a rule, then each index A..B gets a row
// of its terms (18 significant digits, empty where a term does not exist).
#include <string>
#include <vector>

namespace lumetra {

bool isrijopdracht(const std::vector<std::string>& args);

// 0 when done, 1 when the lines define no sequence, 2 for arguments that
// make no sense.
int runRijCli(const std::vector<std::string>& args);

} // namespace lumetra
