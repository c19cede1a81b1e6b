/*
 * Builds the built-in profile and clamps values read from a file; begrens falls back to a
 * default-built tinstelobject, so the member initialisers are also the fallback for bad choices.
 */
#include "shell/instelobject.h"

#include <algorithm>

namespace lumetra {

tinstelobject tinstelobject::ingebouwd() {
    tinstelobject p;
    p.naam = "<Naam>";
    p.zoek.clear();
    p.lantaarnpaal = true;
    p.assen_arab.vbx[3] = "Number";
    p.assen_arab.vby[3] = "cost";
    return p;
}

void tinstelobject::begrens() {
    const tinstelobject standaard;
    // A bad choice takes the default, e.g. yis 5 becomes 0; widths clamp instead, dikteassen 0
    // becoming 1.
    auto keuze = [](std::int32_t& v, std::int32_t hoogste, std::int32_t anders) {
        if (v < 0 || v > hoogste) v = anders;
    };
    keuze(yis, 2, standaard.yis);
    keuze(lijn, 2, standaard.lijn);
    keuze(invoertabel, 1, standaard.invoertabel);
    dikteassen = std::clamp(dikteassen, 1, 10);
    diktegrafiek = std::clamp(diktegrafiek, 1, 10);
    // The search game counts tries against it; no class needs more.
    aantalpogingen = std::clamp(aantalpogingen, 1, 999);
}

} // namespace lumetra
