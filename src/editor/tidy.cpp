/*
 * Normalizes edit trees so equal formulas have the same shape. opschonen makes one bottom-up pass:
 * it flattens a list whose only child is a list, and joins neighbouring text boxes while keeping
 * the caret on the same character. opschonenVolledig repeats that pass until nothing changes.
 * omwikkel wraps the several children of roots, brackets and absolute values into one list.
 * vulleeg gives every empty list a text box.
 */
#include "editor/editnode.h"

namespace lumetra {

namespace {

// The separate slots of these kinds stay separate boxes, even when two of
// them hold plain text side by side.
bool houdtvakkenapart(std::uint8_t soort) {
    return soort == NWORTEL || soort == BREUK || soort == MACHT || soort == LOGN || soort == INDEKS;
}

int aantalknopen(const teditnode* n) {
    int som = 1;
    for (int i = 0; i < n->count(); ++i)
        som += aantalknopen(n->kind(i));
    return som;
}

} // namespace

bool opschonen(teditnode* n) {
    if (!n) return false;
    bool changed = false;
    for (int i = 0; i < n->count(); ++i)
        changed |= opschonen(n->kind(i));

    // The inner list's children move up in their order, and its active child becomes the outer
    // list's active child.
    if (n->soort == LIJST && n->count() == 1 && n->kind(0)->soort == LIJST) {
        std::unique_ptr<teditnode> binnen = n->neemuit(0);
        teditnode* binnenactief = binnen->actief;
        while (binnen->count() > 0)
            n->voegtoe(binnen->neemuit(0));
        n->actief = binnenactief;
        changed = true;
    }

    if (!houdtvakkenapart(n->soort)) {
        // Walking backwards keeps lower indices valid after child i is removed; "ab" and "c" with
        // the caret at 1 in "c" become "abc" with the caret at 3.
        for (int i = n->count() - 1; i >= 1; --i) {
            teditnode* vorige = n->kind(i - 1);
            teditnode* dit = n->kind(i);
            if (!vorige->isTekstvak() || !dit->isTekstvak()) continue;
            const int oudelengte = vorige->lengte();
            const bool wasactief = n->actief == dit;
            vorige->tekst += dit->tekst;
            if (wasactief) {
                n->actief = vorige;
                vorige->cursorpos = oudelengte + dit->cursorpos;
            }
            n->neemuit(i);
            changed = true;
        }
    }
    return changed;
}

void opschonenVolledig(teditnode* root) {
    if (!root) return;
    // A pass that changes something frees at least one node, so there can be
    // no more changing passes than there are nodes.
    for (int grens = aantalknopen(root); grens >= 0; --grens)
        if (!opschonen(root)) break;
}

void omwikkel(teditnode* n) {
    if (!n) return;
    for (int i = 0; i < n->count(); ++i)
        omwikkel(n->kind(i));
    // Only roots, brackets and absolute values with two or more children are wrapped.
    if ((n->soort != WORTEL && n->soort != HAAKJES && n->soort != ABSOLUUT) || n->count() <= 1)
        return;
    auto lijst = maakknoop(LIJST, "een lijstwortel");
    teditnode* oudactief = n->actief;
    while (n->count() > 0)
        lijst->voegtoe(n->neemuit(0));
    lijst->actief = oudactief;
    teditnode* nieuw = n->voegtoe(std::move(lijst));
    // The active child is only moved to the new list when there was one.
    if (oudactief) n->actief = nieuw;
}

void vulleeg(teditnode* n) {
    if (!n) return;
    // The new box is added before recursing, so it is visited too.
    if (n->soort == LIJST && n->count() == 0) n->voegtoe(maakknoop(TEKSTVAK));
    for (int i = 0; i < n->count(); ++i)
        vulleeg(n->kind(i));
}

} // namespace lumetra
