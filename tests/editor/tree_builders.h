#pragma once
// Small builders for edit trees in tests, and a compact text form of a tree
// for comparing whole structures in one assertion.
#include <memory>
#include <string>
#include <utility>

#include "editor/editnode.h"

namespace lumetra::test {

using Knoop = std::unique_ptr<teditnode>;

inline Knoop tv(std::string text) {
    return maakknoop(TEKSTVAK, std::move(text));
}

// A node of a kind with the given children, in order.
template <class... Kinderen> Knoop knoop(std::uint8_t soort, Kinderen... kinderen) {
    Knoop n = maakknoop(soort);
    (n->voegtoe(std::move(kinderen)), ...);
    return n;
}

template <class... Kinderen> Knoop lijst(Kinderen... kinderen) {
    return knoop(LIJST, std::move(kinderen)...);
}

inline Knoop kolom(std::string x, std::string y) {
    Knoop k = maakknoop(TABELKOLOM);
    k->xtekst = std::move(x);
    k->ytekst = std::move(y);
    return k;
}

// "lijst[tv'x',macht[tv'2']]": kinds and texts, not names or layout.
inline std::string vorm(const teditnode* n) {
    static const char* const namen[] = {"tv",    "wortel",  "nwortel",  "breuk", "macht",
                                        "lijst", "haakjes", "absoluut", "tabel", "kolom",
                                        "logn",  "nlog",    "indeks"};
    if (!n) return "null";
    std::string s = n->soort < AANTAL_SOORTEN ? namen[n->soort] : "?";
    if (n->isTekstvak()) return s + "'" + n->tekst + "'";
    if (n->soort == TABELKOLOM) return s + "'" + n->xtekst + "/" + n->ytekst + "'";
    s += '[';
    for (int i = 0; i < n->count(); ++i) {
        if (i > 0) s += ',';
        s += vorm(n->kind(i));
    }
    return s + ']';
}

// Every node's parent is the node that holds it, and actief names a child.
inline bool samenhangend(const teditnode* n) {
    if (n->actief && n->indexOf(n->actief) < 0) return false;
    for (int i = 0; i < n->count(); ++i)
        if (n->kind(i)->ouder != n || !samenhangend(n->kind(i))) return false;
    return true;
}

} // namespace lumetra::test
