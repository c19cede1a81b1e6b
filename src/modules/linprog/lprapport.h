#pragma once
// The report of a solved program ("Conclusie"): rich-text lines as the
// report window shows, saves and prints them, and the same lines as plain
// text for the command line. No Qt; Windows-1252 text.
#include <string>
#include <vector>

#include "modules/linprog/lpsimplex.h"
#include "modules/linprog/lpvertaal.h"

namespace lumetra {

inline constexpr const char* LP_GEEN_OPLOSSING = "Geen oplossing.";
inline constexpr const char* LP_ONBEGRENSD = "Geen oplossing.\rOnbegrensd";
inline constexpr const char* LP_TE_GROOT = "Het probleem is te groot om op te lossen.";

// The message for a solve without an optimum.
std::string lpmelding(const Lpoplossing& o);

// The report's RTF lines, the last of them "}"; `schaduwprijzen` adds the
// table of slacks and shadow prices. `o` must be optimal.
std::vector<std::string> lprapport(const Lpprogramma& lp, const Lpoplossing& o,
                                   bool schaduwprijzen);

// The report as one RTF text (its lines joined by line ends).
std::string lprapporttekst(const std::vector<std::string>& regels);

// The text of RTF lines of the kind the report writes: "\par" ends a line,
// "\tab" and a tab are tabs, every other control word and every brace goes,
// escaped characters stay.
std::string rtfnaartekst(const std::vector<std::string>& regels);

// A text made safe inside RTF: backslashes and braces escaped, characters
// beyond ASCII as \'hh.
std::string rtfescape(const std::string& s);

} // namespace lumetra
