/*
 * Reads a command-line number: a plain strtold number first, otherwise a constant formula text in
 * which "pi" in any case becomes the engine's π sign.
 */
#include "app/cligetal.h"

#include <cerrno>
#include <cstdlib>

#include "engine/codepage.h"
#include "engine/constanttext.h"

namespace lumetra {

bool parseNumber(const std::string& s, extended& v) {
    if (s.empty()) return false;
    errno = 0;
    char* end = nullptr;
    v = std::strtold(s.c_str(), &end);
    // The text is accepted only when strtold used every character without a range error. Text such
    // as "2pi" falls through to the constant reader.
    if (end && *end == '\0' && errno == 0) return true;
    std::string t = formulaFromUtf8(s);
    for (std::size_t i = 0; i + 1 < t.size(); ++i)
        if ((t[i] == 'p' || t[i] == 'P') && (t[i + 1] == 'i' || t[i + 1] == 'I'))
            t.replace(i, 2, 1, PI_TEKEN);
    Evaluation e = EvaluateConstantText(t);
    v = e.value;
    return e.defined;
}

} // namespace lumetra
