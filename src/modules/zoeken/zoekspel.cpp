/*
 * Records each attempt at a search task, counting wrong ones against a limit and adding one score
 * row per attempt or skip, and derives the value table's first x and step, which grovertabel and
 * fijnertabel rescale by factors of ten.
 */
#include "modules/zoeken/zoekspel.h"

#include <algorithm>
#include <cmath>

#include "engine/numbertext.h"

namespace lumetra {

Zoekstatus Zoekspel::poging(tzoekfunctie& taak, int verschil, int aantalpogingen, int rubriek,
                            int nummer) {
    const bool goed = goedepoging(verschil);
    if (goed) {
        taak.gedaan = true;
        opgelost = true;
        status = Zoekstatus::Goed;
    } else {
        ++fouten;
        // With aantalpogingen 3, the third wrong attempt ends the task while opgelost stays false.
        if (fouten >= aantalpogingen) taak.gedaan = true;
        status = Zoekstatus::Fout;
    }
    // In elkaar mode the row holds SCORE_ELKAAR and the count given instead of category and task
    // number.
    scores.push_back({elkaar ? SCORE_ELKAAR : rubriek, elkaar ? gegeven : nummer, goed});
    return status;
}

void Zoekspel::overslaan(int nummer) {
    scores.push_back({SCORE_OVERSLAAN, nummer, false});
}

void Zoekspel::nieuwetaak() {
    fouten = 0;
    opgelost = false;
    status = Zoekstatus::Geen;
}

Tabelstap tabelstart(extended eerstestreep, extended streepafstand) {
    Tabelstap t;
    t.x0 = std::isfinite(eerstestreep) ? eerstestreep : 0;
    t.h = std::isfinite(streepafstand) && streepafstand > 0 ? streepafstand : 1;
    if (t.h > 0.3L && t.h < 5) t.h = 1;
    return t;
}

int zoektabeldecimalen(extended h) {
    return std::max(2, tabeldecimalen(h));
}

bool grovertabel(Tabelstap& t, int rij) {
    extended h = std::max<extended>(std::fabs(t.h), KLEINSTE_TABELSTAP);
    if (h >= GROOTSTE_TABELSTAP) return false;
    h *= 10;
    const extended macht = std::pow(10.0L, std::floor(std::log10(h)));
    // This rounds to one significant digit: step 0.25 becomes 2.5, macht 1, rounded to 3.
    h = std::round(h / macht) * macht;
    // The old start is snapped to the new step and moved back rij steps, so row rij holds about
    // the old first x.
    t.x0 = std::round(t.x0 / h) * h - rij * h;
    t.h = h;
    return true;
}

void fijnertabel(Tabelstap& t, int rij) {
    // Row rij keeps its value: x0 + 0.9·rij·h plus rij·h/10 equals the old x0 + rij·h.
    t.x0 = t.x0 + 0.9L * rij * t.h;
    t.h /= 10;
}

} // namespace lumetra
