#include "shell/instelsessie.h"

#include <utility>

namespace lumetra {

namespace {

// The program always holds at least one profile; a list without one gets the
// built-in profile, and an index past the end points at the last.
void maakGeldig(tinstellijst& lijst, std::size_t& index) {
    if (lijst.profielen.empty()) lijst.profielen.push_back(tinstelobject::ingebouwd());
    if (index >= lijst.profielen.size()) index = lijst.profielen.size() - 1;
}

} // namespace

tinstelsessie::tinstelsessie(tinstellijst& lijst, std::size_t& huidig)
    : lijst_(lijst), huidig_(huidig) {
    maakGeldig(lijst_, huidig_);
    kopie_ = lijst_;
    kopieHuidig_ = huidig_;
    bewerkt_ = huidig_;
}

void tinstelsessie::open(tinstellijst gelezen) {
    lijst_ = std::move(gelezen);
    bewerkt_ = 0;
    maakGeldig(lijst_, bewerkt_);
    gewijzigd_ = true;
}

bool tinstelsessie::wijzigwachtwoord(std::string_view nieuw, std::string_view nogmaals,
                                     std::int32_t iteraties) {
    if (nieuw != nogmaals) return false;
    lijst_.wachtwoord = twachtwoord::nieuw(nieuw, iteraties);
    gewijzigd_ = true;
    return true;
}

void tinstelsessie::bevestig() {
    huidig_ = bewerkt_;
    lijst_.profielen[huidig_].left_to_right = true;
}

void tinstelsessie::herstel() {
    lijst_ = kopie_;
    huidig_ = kopieHuidig_;
    lijst_.profielen[huidig_].left_to_right = true;
}

} // namespace lumetra
