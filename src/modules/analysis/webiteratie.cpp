/*
 * Runs the iteration u(n+1) = f(u(n)) as a list of (x, y) pairs, where each pair's y becomes the
 * next pair's x. Every evaluation goes through waarde, so an undefined value, an overflow or an
 * unset argument all become NIETGEZET. start seeds the list, stap grows it one iterate at a time,
 * and herbouw replays it from a new start value. The free functions format the iterates for the
 * table and size the side plot.
 */
#include "modules/analysis/webiteratie.h"

#include <algorithm>
#include <cmath>

#include "engine/numbertext.h"

namespace lumetra {

bool iteraatgezet(extended v) {
    return v != NIETGEZET && std::isfinite(v);
}

Webiteratie::Webiteratie(Functiewaarde f) : f_(std::move(f)) {}

extended Webiteratie::waarde(extended x) const {
    if (!iteraatgezet(x)) return NIETGEZET;
    const Evaluation e = f_(x);
    // An overflow is as undefined as a value outside the domain.
    return e.defined && iteraatgezet(e.value) ? e.value : NIETGEZET;
}

bool Webiteratie::start(extended u) {
    const extended y = waarde(u);
    if (!iteraatgezet(y)) return false;
    lijst_.assign(1, Iteraat{u, y});
    return true;
}

Webiteratie::Stap Webiteratie::stap() {
    if (lijst_.empty()) return Stap::Mislukt;
    // The limit is checked before anything is computed, so a full list is left exactly as it was.
    if (lijst_.size() >= std::size_t(MAX_ITERATEN)) return Stap::Grens;
    const extended x = lijst_.back().y;
    const extended y = waarde(x);
    // The failed iterate is still appended, keeping the x that broke the chain for the error
    // message.
    lijst_.push_back({x, y});
    return iteraatgezet(y) ? Stap::Verder : Stap::Mislukt;
}

void Webiteratie::herbouw(extended u) {
    if (lijst_.empty()) return;
    const std::size_t n = std::min(lijst_.size(), std::size_t(MAX_HERBOUW));
    std::vector<Iteraat> nieuw;
    nieuw.reserve(n);
    extended x = u;
    bool mis = false;
    for (std::size_t i = 0; i < n; ++i) {
        // Once a value fails, f is not called again; every later slot is a default Iteraat, so the
        // list keeps its length n.
        const extended y = mis ? NIETGEZET : waarde(x);
        if (!iteraatgezet(y)) mis = true;
        nieuw.push_back(mis ? Iteraat{} : Iteraat{x, y});
        x = y;
    }
    lijst_ = std::move(nieuw);
}

std::string iteraattekst(extended v) {
    if (!iteraatgezet(v)) return "***";
    return getaltekst(-1, v);
}

int iteraatindex(int r, bool t) {
    return t ? r - 1 : r;
}

std::string webfoutmelding(extended x, extended y) {
    return "De berekeningen kunnen niet meer worden uitgevoerd in het punt (" + iteraattekst(x) +
           " ; " + iteraattekst(y) + ")";
}

// Below 11 iterates the axis ends at 10; otherwise it ends at the next multiple of 5 above the
// count. For example, 11 gives 15 and 23 gives 25.
int zijplotxmax(int aantal) {
    return aantal < 11 ? 10 : 5 * (aantal / 5) + 5;
}

int zijplotmarker(int aantal) {
    // Markers shrink by one for every ten iterates, with a floor of 1. For example, 0 gives 4, 25
    // gives 2, and 30 or more gives 1.
    return std::max(1, 4 - aantal / 10);
}

} // namespace lumetra

namespace lumetra {

extended vierkantvanafnul(extended xmin, extended xmax, int W, int H, extended dpix,
                          extended dpiy) {
    // This is H times the x-span divided by W, corrected for unequal dpi. For example, x from 0 to
    // 10 with W 500, H 300 and equal dpi gives 300 / 50 = 6. A width of 0 is treated as 1.
    return dpix / dpiy * extended(H) / (extended(std::max(W, 1)) / (xmax - xmin));
}

} // namespace lumetra
