#pragma once
// Turning computed numbers into the short display texts every window shows.
#include <string>

#include "engine/extended.h"

namespace lumetra {

// Significant digits the display routines work with; fixed at 7.
inline constexpr int aantalcijfers = 7;

// The decimal separator of the user's regional settings, '.' (the default) or
// ',', kept in the program-wide state. Any character other than ',' sets '.'.
char decimaalteken();
void zetDecimaalteken(char c);

// About six significant digits; decimals < 0 means automatic.
std::string getaltekst(int decimals, extended x);
// About seven significant digits for large values, fewer decimals for small ones.
std::string getaltekst7(int decimals, extended x);
// Decimals needed to show a step or interval of at most 1.
int decimalenvoor(extended x);
// Decimals with which a table shows a start value or step.
int tabeldecimalen(extended x);
// General number format: the shortest text with at most 15 significant
// digits, with the decimal separator; "1.5E-7" and "1E20" beyond fixed range.
std::string algemeengetal(extended x);
// Drops trailing zeros after the separator, then a trailing separator. Texts
// without the separator, or in scientific notation, are returned unchanged.
std::string zondernullen(const std::string& text);

} // namespace lumetra
