#pragma once
// The bookkeeping of the formula-search game, apart from its window: the
// outcome of an attempt, the wrong attempts counted against the profile's
// limit, the scores, and the start and step of the value table. No Qt.
#include <string>
#include <vector>

#include "modules/zoeken/zoeklijst.h"

namespace lumetra {

enum class Zoekstatus { Geen = 0, Zoeken = 1, Goed = 2, Fout = 3 };

// One row of the scores: the category played (-1 for a function a fellow
// pupil gave, -2 for a skipped task), the task number (or the count of
// functions given) and whether it was found.
inline constexpr int SCORE_ELKAAR = -1;
inline constexpr int SCORE_OVERSLAAN = -2;
struct Zoekscore {
    int rubriek = 0;
    int nummer = 0;
    bool goed = false;
};

class Zoekspel {
  public:
    // An attempt on `taak` that differs at `verschil` points: right marks
    // the task done; a wrong one counts, and the last allowed one marks it
    // done too. A score row is added either way.
    Zoekstatus poging(tzoekfunctie& taak, int verschil, int aantalpogingen, int rubriek,
                      int nummer);
    // "Volgende" on an unsolved task that the pupil gives up.
    void overslaan(int nummer);
    // A new task: the counts start again.
    void nieuwetaak();

    Zoekstatus status = Zoekstatus::Geen;
    int fouten = 0;
    bool opgelost = false;
    bool elkaar = false; // "Elkaar formules opgeven"
    int gegeven = 0;     // functions given in that mode
    std::vector<Zoekscore> scores;
};

// The first x and the step of the value table from the axes' first tick
// and tick distance: a distance between 0.3 and 5 gives the step 1.
struct Tabelstap {
    extended x0 = 0;
    extended h = 1;
};
Tabelstap tabelstart(extended eerstestreep, extended streepafstand);
// The table's step stays within these: a finer one writes every row alike,
// a coarser one leaves the picture at once.
inline constexpr extended KLEINSTE_TABELSTAP = 1e-10L;
inline constexpr extended GROOTSTE_TABELSTAP = 1e10L;
// The decimals the value table is written with: enough for h, at least 2.
int zoektabeldecimalen(extended h);
// The step made ten times coarser, rounded to one significant digit, with
// its new start the nearest multiple moved back by `rij` steps; nothing
// happens (false) from 1e10 up.
bool grovertabel(Tabelstap& t, int rij);
// The step made ten times finer around row `rij`.
void fijnertabel(Tabelstap& t, int rij);

} // namespace lumetra
