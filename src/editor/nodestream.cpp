#include "editor/nodestream.h"

#include "engine/numbertext.h"

namespace lumetra {

namespace {

// The smallest node record: its kind byte and its child count.
constexpr std::size_t MIN_KNOOPBYTES = 5;

// Documents from this format version on store the texts of table columns.
constexpr int VERSIE_KOLOMTEKSTEN = 15;

bool heeftGeenKinderen(std::uint8_t soort) {
    return soort == TEKSTVAK || soort == TABELKOLOM;
}

// A table cell's text when none is stored: its value, or empty for a cell
// without one.
std::string waardetekst(extended v) {
    return v == NIETGEZET ? std::string{} : algemeengetal(v);
}

std::unique_ptr<teditnode> lees(BinaryReader& r, int version, int diepte) {
    if (diepte > MAX_KNOOPDIEPTE) {
        r.fail();
        return nullptr;
    }
    const std::uint8_t soort = r.byte();
    if (!r.ok() || soort >= AANTAL_SOORTEN) {
        r.fail();
        return nullptr;
    }
    const std::int32_t aantal = r.count(MIN_KNOOPBYTES, MAX_KINDEREN);
    if (!r.ok() || (aantal > 0 && heeftGeenKinderen(soort))) {
        r.fail();
        return nullptr;
    }
    // A node read has the defaults of a new node: no caret, no marks, no
    // descriptive name.
    auto n = std::make_unique<teditnode>(soort);
    for (std::int32_t i = 0; i < aantal; ++i) {
        auto kind = lees(r, version, diepte + 1);
        if (!kind) return nullptr;
        n->voegtoe(std::move(kind));
    }
    if (soort == TEKSTVAK) {
        n->tekst = r.shortString();
    } else if (soort == TABELKOLOM) {
        n->xwaarde = r.ext();
        n->ywaarde = r.ext();
        if (version >= VERSIE_KOLOMTEKSTEN) {
            n->xtekst = r.shortString();
            n->ytekst = r.shortString();
        }
        if (n->xtekst.empty()) n->xtekst = waardetekst(n->xwaarde);
        if (n->ytekst.empty()) n->ytekst = waardetekst(n->ywaarde);
    }
    if (!r.ok()) return nullptr;
    return n;
}

} // namespace

void schrijfknoop(const teditnode* n, BinaryWriter& w) {
    if (!n) return;
    w.byte(n->soort);
    // Text boxes and table columns have no children; writing none keeps the
    // record readable whatever state the tree is in.
    const int aantal = heeftGeenKinderen(n->soort) ? 0 : n->count();
    w.int32(aantal);
    for (int i = 0; i < aantal; ++i)
        schrijfknoop(n->kind(i), w);
    if (n->soort == TEKSTVAK) {
        w.shortString(n->tekst);
    } else if (n->soort == TABELKOLOM) {
        w.ext(n->xwaarde);
        w.ext(n->ywaarde);
        w.shortString(n->xtekst);
        w.shortString(n->ytekst);
    }
}

std::unique_ptr<teditnode> leesknoop(BinaryReader& r, int version) {
    if (!r.ok()) return nullptr;
    return lees(r, version, 1);
}

} // namespace lumetra
