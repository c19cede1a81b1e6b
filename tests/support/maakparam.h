#pragma once
// A parameter record with every field given, for tests that need values
// other than the defaults.
#include "editor/functie.h"

namespace lumetra::test {

inline tparam maakParam(extended waarde, extended stap, extended van, extended tot,
                        extended begin) {
    tparam p;
    p.waarde = waarde;
    p.stap = stap;
    p.van = van;
    p.tot = tot;
    p.begin = begin;
    return p;
}

} // namespace lumetra::test
