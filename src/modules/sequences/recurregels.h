#pragma once
// The definition lines of the sequences module read as rules and start
// values: "u(n)=0.3*u(n-1)+4" is the general rule of u, "u(Nmin)=4" and
// "u(0)=1" are start values. Every sequence name gets a sequence code for
// the time of the reading, so that u(n-1) in a right-hand side compiles to a
// term of u; the names, the index variable and "nmin" leave the name table
// again before the reading returns, whichever way it returns. No Qt.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/compiler.h"
#include "engine/extended.h"

namespace lumetra {

// The index of a general rule.
inline constexpr std::int32_t ALGEMENEREGEL = -10000000;
// Sequence codes run from RIJ_EERSTE to RIJ_LAATSTE.
inline constexpr int MAX_RIJEN = RIJ_LAATSTE - RIJ_EERSTE + 1;
// A start value beyond this index would make every term table that large.
inline constexpr std::int32_t MAX_STARTINDEX = 100000;

inline constexpr const char* TE_VEEL_RIJEN_MELDING =
    "Te veel rijen: er kunnen hoogstens 36 rijen worden gedefinieerd";

enum class Regelsoort : std::uint8_t { Leeg, Commentaar, Ongeldig, Geldig };

// One line as read.
struct trecurparam {
    Regelsoort soort = Regelsoort::Leeg;
    std::string naam; // the sequence name as typed (for valid and some invalid lines)
    int rij = -1;     // the sequence number (code - RIJ_EERSTE); -1 for none
    std::int32_t index = ALGEMENEREGEL; // a start value's index, or the rule mark
    std::string rechterlid;
    CompileResult code;  // the right-hand side compiled
    std::string melding; // why an invalid line is invalid, when known
    bool geldig() const { return soort == Regelsoort::Geldig; }
    bool regel() const { return geldig() && index == ALGEMENEREGEL; }
};

struct Recurlezing {
    std::vector<trecurparam> regels;   // one per line, in line order
    std::vector<std::string> rijnamen; // by sequence number, as first typed
    // The sequence numbers that have a rule line, in the order of their first
    // rule line.
    std::vector<int> rijenmetregel;
    // Every parameter name used by a valid line (lower case, sorted).
    std::vector<std::string> parameters;
};

struct Recuropties {
    std::int32_t nmin = 0;
    bool tindex = false; // the index variable is "t" (and "tmin") instead of "n"
    bool parametersToegestaan = false;
};

// The index variable and the name of the first index for these options.
std::string indexvariabele(bool tindex);
std::string nminnaam(bool tindex);

// Reads the lines (their linear texts). Switches the general power mode on
// for the compilations and off again.
Recurlezing leesregels(const std::vector<std::string>& teksten, const Recuropties& opties);

} // namespace lumetra
