#pragma once
// lumetra-eval's linear-programming mode, computed by the module's own
// translation, solver and report:
//   --lp min|max OBJECTIVE [--no-shadow]
// reads the constraint lines from standard input and prints the report as
// plain text; "Geen oplossing." (and "Onbegrensd") when there is no optimum.
#include <iosfwd>
#include <string>
#include <vector>

namespace lumetra {

bool islpopdracht(const std::vector<std::string>& args);

// 0 when solved or found without an optimum, 1 for a text that does not
// translate (printed as "error: " and the message), 2 for arguments that
// make no sense.
int runLpCli(const std::vector<std::string>& args, std::istream& invoer, std::ostream& uit,
             std::ostream& fout);

} // namespace lumetra
