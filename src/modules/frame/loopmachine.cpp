/*
 * Runs the state machine behind a module's run: start marks the run busy and reapplies the current
 * speed, which fixes the pause state and the timer the window reads back. tik (timer) and rust
 * (idle) call stappen, which calls the module's stap and ends the run through stop when stap
 * returns false. onderbreken moves between the pause states, and toets turns keys into these same
 * calls. stop calls einde only while busy, so each run ends once.
 */
#include "modules/frame/loopmachine.h"

#include <algorithm>

namespace lumetra {

Loopmachine::Loopmachine(Looptempo tempo) : tempo_(tempo) {
    // Applies the default speed so timeraan_ and interval_ are set from the start; with the
    // default tempo that is Normaal, timer on, 300 ms.
    zetwachttellen(snelheid_);
}

std::string Loopmachine::doorgaanhint() const {
    if (pauze_ == PAUZE_STAPPEN) return "volgende";
    if (pauze_ == PAUZE_GEPAUZEERD) return "doorgaan";
    return {};
}

void Loopmachine::zetwachttellen(int snelheid) {
    // Out-of-range input is clamped, e.g. 5 gives Snel and -1 gives Stap; at Stap the timer goes
    // off and interval_ keeps its last value.
    snelheid_ = std::clamp(snelheid, int(SNELHEID_STAP), int(SNELHEID_SNEL));
    if (snelheid_ == SNELHEID_STAP) {
        pauze_ = PAUZE_STAPPEN;
        timeraan_ = false;
        return;
    }
    interval_ = snelheid_ == SNELHEID_NORMAAL ? tempo_.normaalms : tempo_.snelms;
    timeraan_ = true;
    // Choosing a speed always frees a pause, so pressing "2" while paused at Normaal resumes the
    // run.
    pauze_ = PAUZE_VRIJ;
}

void Loopmachine::onderbreken() {
    switch (pauze_) {
    case PAUZE_VRIJ: pauze_ = PAUZE_GEPAUZEERD; break;
    case PAUZE_STAPPEN:
        if (bezig_) stappen(1);
        break;
    // Paused goes back to running freely.
    default: pauze_ = PAUZE_VRIJ; break;
    }
}

void Loopmachine::snelheidsknop(int snelheid) {
    // Only while a run is busy does pressing the current speed pause or continue; otherwise the
    // speed is set, even with no run.
    if (snelheid == snelheid_ && bezig_)
        onderbreken();
    else
        zetwachttellen(snelheid);
}

void Loopmachine::start() {
    bezig_ = true;
    zetwachttellen(snelheid_);
    // At Stap no timer fires, so the first step is done here.
    if (snelheid_ == SNELHEID_STAP) stappen(1);
}

void Loopmachine::stop() {
    // The guard keeps einde to one call, e.g. when stap ends the run and Esc follows.
    if (!bezig_) return;
    bezig_ = false;
    if (einde) einde();
}

void Loopmachine::stappen(int n) {
    // The loop checks bezig_ each time, so a stop inside a batch skips the remaining steps; with
    // no stap set, nothing happens and the run goes on.
    for (int i = 0; i < n && bezig_; ++i)
        if (stap && !stap()) stop();
}

void Loopmachine::tik() {
    if (!bezig_ || pauze_ != PAUZE_VRIJ) return;
    // E.g. stappensnel 5 gives five steps per tick at Snel.
    stappen(snelheid_ == SNELHEID_SNEL ? tempo_.stappensnel : tempo_.stappennormaal);
}

void Loopmachine::rust() {
    if (tempo_.stappenbijrust && bezig_ && pauze_ == PAUZE_VRIJ && snelheid_ == SNELHEID_SNEL)
        stappen(1);
}

bool Loopmachine::toets(Looptoets t) {
    // With no run busy, keys are not taken and pass on.
    if (!bezig_) return false;
    switch (t) {
    case Looptoets::Esc: stop(); return true;
    case Looptoets::Spatie: onderbreken(); return true;
    case Looptoets::Langzamer:
        // Slower from Stap stays at Stap and returns to single steps.
        zetwachttellen(std::max(snelheid_ - 1, int(SNELHEID_STAP)));
        return true;
    case Looptoets::Sneller:
        zetwachttellen(std::min(snelheid_ + 1, int(SNELHEID_SNEL)));
        return true;
    case Looptoets::Stap: zetwachttellen(SNELHEID_STAP); return true;
    case Looptoets::Normaal: zetwachttellen(SNELHEID_NORMAAL); return true;
    case Looptoets::Snel: zetwachttellen(SNELHEID_SNEL); return true;
    case Looptoets::Anders: break;
    }
    return false;
}

Looptoets looptoets(char teken, bool esc) {
    // Esc wins over any character that comes with it.
    if (esc) return Looptoets::Esc;
    switch (teken) {
    case ' ': return Looptoets::Spatie;
    case ',':
    case '<': return Looptoets::Langzamer;
    case '.':
    case '>': return Looptoets::Sneller;
    case '1': return Looptoets::Stap;
    case '2': return Looptoets::Normaal;
    case '3': return Looptoets::Snel;
    default: return Looptoets::Anders;
    }
}

} // namespace lumetra
