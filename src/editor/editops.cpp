/*
 * Editing operations on a formula's edit tree, driven by keys and the mouse through an EditState
 * that holds the root, the selection and the flags gemarkeerd, kanchange and hermeten. The caret
 * is the chain of actief pointers from the root: its last node is a text box with cursorpos, or a
 * structure whose ervoor says whether the caret stands before or after it, and the movement,
 * typing and deletion functions rewrite this chain. Templates are built by maaksjabloon at a spot
 * that voegsjabloon picks from the caret and the node before it. A selection is a range
 * selvan..seltot of characters or children of one node, grown by the keyboard functions or a
 * rectangle and shown by the marks in the nodes. While gemarkeerd is set, caret moves and typing
 * stop, and Backspace or Delete remove the selection through wisselectie, which then tidies the
 * tree.
 */
#include "editor/editops.h"

#include <algorithm>

namespace lumetra {

namespace {

// Puts the caret before (voor) or after a node that becomes its parent's
// actief: a text box at its start or end, a structure before or after it.
void plaatscursor(teditnode* n, bool voor) {
    // n must have a parent; clearing n's own actief makes n the end of the caret path even if it
    // held a path before.
    n->ouder->actief = n;
    n->actief = nullptr;
    n->ervoor = voor;
    if (n->isTekstvak()) n->cursorpos = voor ? 0 : n->lengte();
}

// Makes every node from the root down to n part of the caret path.
void zetpad(teditnode* n) {
    // Only the links above n are set; whatever path hangs below n stays as it was.
    for (; n->ouder; n = n->ouder)
        n->ouder->actief = n;
}

// A null node matches no kind.
bool isEen(const teditnode* n, std::initializer_list<std::uint8_t> soorten) {
    return n && std::find(soorten.begin(), soorten.end(), n->soort) != soorten.end();
}

// Without a caret path the caret stands before or after the whole formula;
// operations that need a box first step into the first or last child.
void betreedwortel(EditState& st) {
    teditnode* root = st.root;
    // Nothing happens when a path already exists or the root is empty; otherwise the root's ervoor
    // picks its first child (caret before it) or its last (caret after it).
    if (root->actief || root->count() == 0) return;
    plaatscursor(root->ervoor ? root->eerste() : root->laatste(), root->ervoor);
}

// Caret before n: a structure is entered before its first child, and one without children keeps
// the caret where it is. Caret after n: it moves to the next sibling or leaves the parent.
void stapRechts(teditnode* n) {
    if (n->ervoor) {
        if (n->isSamengesteld()) {
            if (n->count() > 0) plaatscursor(n->eerste(), true);
        } else {
            n->cursorpos = 0;
        }
        return;
    }
    teditnode* p = n->ouder;
    if (!p) return;
    int k = p->indexOf(n);
    // After the last child, or after either slot of a fraction, the caret goes after the parent,
    // so leaving the numerator skips the denominator; the parent becomes the end of the path while
    // its own parent still points to it.
    if (k == p->count() - 1 || p->soort == BREUK) {
        p->actief = nullptr;
        p->ervoor = false;
    } else {
        plaatscursor(p->kind(k + 1), true);
    }
}

void stapLinks(teditnode* n) {
    if (!n->ervoor) {
        if (n->isSamengesteld()) {
            // A fraction is entered through its numerator from either side.
            if (n->count() > 0) plaatscursor(n->soort == BREUK ? n->eerste() : n->laatste(), false);
        } else {
            n->cursorpos = n->lengte();
        }
        return;
    }
    teditnode* p = n->ouder;
    if (!p) return;
    int k = p->indexOf(n);
    // Before the first child, or before either fraction slot, the caret goes before the parent.
    if (k > 0 && p->soort != BREUK) {
        plaatscursor(p->kind(k - 1), false);
    } else {
        p->actief = nullptr;
        p->ervoor = true;
    }
}

std::unique_ptr<teditnode> legevak() {
    return maakknoop(TEKSTVAK);
}

// Whether a node holds something that can be the base of a power: text, or a
// structure other than an n-th root, a log with a base in front, or a table.
bool heeftinhoud(const teditnode* n) {
    // Empty text boxes do not count and rows are searched inside; a row holding only an empty box
    // and an n-th root gives false.
    for (int i = 0; i < n->count(); ++i) {
        const teditnode* c = n->kind(i);
        if (c->isTekstvak() ? !c->tekst.empty()
                            : isEen(c, {WORTEL, BREUK, MACHT, HAAKJES, ABSOLUUT, LOGN, INDEKS}))
            return true;
        if (c->soort == LIJST && heeftinhoud(c)) return true;
    }
    return false;
}

// The node that precedes x inside s, depth first: the last finished node
// that is not a lijst; finishing a slot of a fraction forgets it again.
struct Voorganger {
    const teditnode* x;
    teditnode* v = nullptr;
    bool gevonden = false;
    // Example: for x at the start of a fraction's denominator, v is cleared after the numerator
    // and the result is null; once the whole fraction is finished in the outer loop, the fraction
    // itself becomes v.
    void loop(teditnode* n) {
        for (int i = 0; i < n->count() && !gevonden; ++i) {
            teditnode* c = n->kind(i);
            if (c == x) {
                gevonden = true;
                return;
            }
            loop(c);
            if (gevonden) return;
            if (c->soort != LIJST) v = c;
            if (n->soort == BREUK) v = nullptr;
        }
    }
};

// Null also when x is not inside s.
teditnode* voorganger(teditnode* s, const teditnode* x) {
    Voorganger w{x};
    w.loop(s);
    return w.gevonden ? w.v : nullptr;
}

// Inserts a template of the kind named by code into l at index i, its tekst set to a descriptive
// name; zonder means no base stands before it. An unknown code changes nothing.
void maaksjabloon(int code, teditnode* l, int i, bool zonder) {
    std::uint8_t soort;
    const char* naam;
    const char* inhoud = "";
    switch (code) {
    case SJ_BREUK: soort = BREUK, naam = "breuk"; break;
    case SJ_MACHT: soort = MACHT, naam = "macht"; break;
    case SJ_NWORTEL: soort = NWORTEL, naam = "nwortel"; break;
    case SJ_WORTEL: soort = WORTEL, naam = "wortel"; break;
    case SJ_ABSOLUUT: soort = ABSOLUUT, naam = "absoluut"; break;
    case SJ_HAAKJES: soort = HAAKJES, naam = "haakjes"; break;
    case SJ_LOGN: soort = LOGN, naam = "logn"; break;
    case SJ_KWADRAAT: soort = MACHT, naam = "kwadraat", inhoud = "2"; break;
    case SJ_DERDEMACHT: soort = MACHT, naam = "derde macht", inhoud = "3"; break;
    case SJ_NLOG: soort = NLOG, naam = "nlog"; break;
    case SJ_INDEKS: soort = INDEKS, naam = "indeks"; break;
    default: return;
    }
    // An index past the end appends: with three children, i = 7 becomes 3.
    i = std::clamp(i, 0, l->count());
    teditnode* n = l->voegin(i, maakknoop(soort, naam));
    bool basis =
        code == SJ_MACHT || code == SJ_KWADRAAT || code == SJ_DERDEMACHT || code == SJ_NLOG;
    // The empty box takes index i and pushes the template to i + 1; the caret is put before that
    // box.
    if (zonder && basis) {
        // Nothing before the caret can be the base: a box for it comes first.
        teditnode* e = l->voegin(i, legevak());
        l->actief = e;
        e->ervoor = true;
    }
    teditnode* b = nullptr;
    if (code == SJ_BREUK) {
        b = n->voegtoe(legevak());
        n->voegtoe(legevak());
        n->actief = b;
    } else if (code == SJ_NWORTEL) {
        // An n-th root gets two row slots, each holding one empty box that is the slot's actief;
        // the second slot (index 1) receives the caret.
        for (int k = 0; k < 2; ++k) {
            teditnode* slot = n->voegtoe(maakknoop(LIJST, "een lijstwortel"));
            slot->actief = slot->voegtoe(legevak());
        }
        b = n->kind(1);
        n->actief = b;
    } else {
        b = n->voegtoe(maakknoop(TEKSTVAK, inhoud));
        b->cursorpos = b->lengte();
    }
    // For codes below 10, or for an empty first box when a base exists, the caret goes into b; for
    // an n-th root b is the second slot.
    if (code < 10 || (b->tekst.empty() && !zonder)) {
        n->actief = b;
        l->actief = n;
    }
    // A square or cube after a base already has its exponent, so the caret is put after the whole
    // power.
    if ((code == SJ_KWADRAAT || code == SJ_DERDEMACHT) && !zonder) {
        n->actief = nullptr;
        n->ervoor = false;
        l->actief = n;
    }
    // Links every ancestor of the new caret node up to the root, so cursorknoop finds it.
    if (l->actief) zetpad(l->actief);
}

} // namespace

// Printable codes 32 to 122, pi (30) and every code from 128 on pass; codes 123 to 127 and the
// delta sign (29) are refused.
bool neemtTeken(unsigned char ch) {
    return (ch >= 32 && ch <= 122) || ch == 30 || ch >= 128;
}

// The last entry is the caret node; with no path the vector holds just the root.
void cursorpad(teditnode* root, std::vector<teditnode*>& pad) {
    pad.clear();
    for (teditnode* n = root; n; n = n->actief)
        pad.push_back(n);
}

// Right arrow; does nothing while a selection is marked.
void naarrechts(EditState& st, teditnode* x) {
    if (st.gemarkeerd || !x) return;
    if (x->isTekstvak()) {
        if (x->cursorpos < x->lengte()) {
            ++x->cursorpos;
            return;
        }
        // At the end of a box the caret counts as after it, so stapRechts moves on to the next
        // node.
        x->ervoor = false;
    }
    stapRechts(x);
}

void naarlinks(EditState& st, teditnode* x) {
    if (st.gemarkeerd || !x) return;
    if (x->isTekstvak()) {
        if (x->cursorpos > 0) {
            --x->cursorpos;
            return;
        }
        x->ervoor = true;
    }
    stapLinks(x);
}

// Moves the caret from a denominator to its numerator (omhoog) or back, using the nearest fraction
// above x in which x's branch is the other slot; returns false when there is none.
bool breukwissel(EditState& st, teditnode* x, bool omhoog) {
    teditnode* q = x;
    bool gevonden = false;
    while (q->ouder) {
        teditnode* p = q->ouder;
        if (p->soort == BREUK && p->count() == 2 && p->indexOf(q) == (omhoog ? 1 : 0)) {
            // Clears the path from x up to, but not including, the slot being left.
            for (teditnode* n = x; n != q; n = n->ouder)
                n->actief = nullptr;
            q = p;
            gevonden = true;
            break;
        }
        q = p;
    }
    if (!gevonden) return false;
    // The caret stands before the other slot; if that slot is a text box, its cursorpos is left as
    // it was.
    teditnode* r = q->kind(omhoog ? 0 : 1);
    q->actief = r;
    r->ervoor = true;
    r->actief = nullptr;
    (void)st;
    return true;
}

// True when the caret is at the end of a text box whose next sibling is a power; false for a last
// child.
bool voorexponent(const teditnode* x) {
    if (!x || !x->isTekstvak() || x->cursorpos != x->lengte() || !x->ouder) return false;
    int k = x->positie();
    return k + 1 < x->ouder->count() && x->ouder->kind(k + 1)->soort == MACHT;
}

void uitscript(EditState& st) {
    std::vector<teditnode*> pad;
    cursorpad(st.root, pad);
    teditnode* q = nullptr;
    // The last match on the path is the innermost script.
    for (teditnode* n : pad)
        if (isEen(n, {MACHT, LOGN, NLOG, INDEKS})) q = n;
    if (!q) return;
    wispad(q);
    q->ervoor = false;
    // With ervoor false, naarrechts moves the caret to the node after q, or after q's parent if q
    // is last; nothing happens while marked.
    naarrechts(st, q);
}

// Typing: descends to the caret node first, so n may be any node on the path.
void voegteken(teditnode* n, unsigned char ch, bool enter) {
    while (n->actief)
        n = n->actief;
    if (n->isTekstvak()) {
        if (!neemtTeken(ch)) return;
        // Inserting "x" into "ab" with cursorpos 1 gives "axb" with the caret at 2.
        int pos = std::clamp(n->cursorpos, 0, n->lengte());
        n->tekst.insert(static_cast<std::size_t>(pos), 1, static_cast<char>(ch));
        n->cursorpos = pos + 1;
        return;
    }
    // Caret before or after a row: only on the first call (enter) the row's first or last child
    // takes the caret and the character, so a nested row gets a box beside it instead.
    if (n->soort == LIJST && enter) {
        if (n->count() == 0) return;
        bool voor = n->ervoor;
        teditnode* c = voor ? n->eerste() : n->laatste();
        n->actief = c;
        c->actief = nullptr;
        c->ervoor = voor;
        if (c->isTekstvak()) c->cursorpos = voor ? 0 : c->lengte();
        voegteken(c, ch, false);
        return;
    }
    // The caret stands before or after a structure: a new box next to it.
    teditnode* p = n->ouder;
    if (!p) return;
    auto vak = maakknoop(TEKSTVAK, std::string(1, static_cast<char>(ch)));
    vak->cursorpos = 1;
    int k = p->indexOf(n);
    // The new box goes before n when the caret is before it, else after, and becomes the caret
    // node with the caret after its character.
    p->actief = p->voegin(n->ervoor ? k : k + 1, std::move(vak));
}

void toets(EditState& st, unsigned char ch) {
    // Control codes other than Backspace (8) and pi (30) are ignored, as is everything when
    // kanchange is false.
    if ((ch < 32 && ch != 8 && ch != 30) || !st.kanchange) return;
    if (!st.gemarkeerd && ch != 8) {
        voegteken(st.root, ch, true);
        st.hermeten = true;
        return;
    }
    // Reached for Backspace, or for any key while marked; in the second case only Backspace does
    // something.
    betreedwortel(st);
    if (st.gemarkeerd) {
        if (ch == 8) wisselectie(st);
        return;
    }
    // Backspace; each round moves left, so the loop ends within the tree.
    for (int ronde = 0; ronde < 100000; ++ronde) {
        teditnode* x = cursorknoop(st.root);
        if (x == st.root) return;
        if (x->isTekstvak()) {
            teditnode* p = x->ouder;
            if (x->cursorpos >= 1) {
                int pos = std::min(x->cursorpos, x->lengte());
                if (pos >= 1) x->tekst.erase(static_cast<std::size_t>(pos - 1), 1);
                x->cursorpos = pos - 1;
                st.hermeten = true;
                return;
            }
            // Example: root [box "ab", power, box "c"], caret at 0 in "c": the caret goes after
            // the power, and the next round selects the power.
            if (p == st.root) {
                int k = p->indexOf(x);
                if (k <= 0) return;
                plaatscursor(p->kind(k - 1), false);
            } else {
                // The parent becomes the caret node, so the next round treats it as a structure
                // and selects it.
                p->actief = nullptr;
            }
            continue;
        }
        // The caret before or after a structure: the structure is selected
        // now, and a second Backspace deletes it.
        st.selectie.knoop = x->ouder;
        st.selectie.selvan = x->positie();
        st.selectie.seltot = st.selectie.selvan + 1;
        markeerselectie(st);
        st.gemarkeerd = true;
        return;
    }
}

// Delete key: removes the character after the caret, or an empty box, or the marked selection.
void wistoets(EditState& st) {
    if (st.gemarkeerd) {
        wisselectie(st);
        return;
    }
    teditnode* x = cursorknoop(st.root);
    if (!x || x == st.root) return;
    if (x->isSamengesteld()) return; // nothing visible to delete at a structure
    if (!x->tekst.empty()) {
        if (x->cursorpos >= 0 && x->cursorpos < x->lengte()) {
            x->tekst.erase(static_cast<std::size_t>(x->cursorpos), 1);
            // Any text longer than 255 characters is cut to 255.
            if (x->tekst.size() > 255) x->tekst.resize(255);
        }
        return;
    }
    teditnode* p = x->ouder;
    // An empty slot of a fraction stays.
    if (p->soort == BREUK) return;
    if (p->count() > 1) {
        int k = p->indexOf(x);
        int n = p->count();
        p->neemuit(k);
        // A removed first or last child puts the caret before or after the parent; otherwise it
        // stands before the sibling that moved into index k.
        if (k == 0 || k == n - 1) {
            p->actief = nullptr;
            p->ervoor = k == 0;
        } else {
            plaatscursor(p->kind(k), true);
        }
        return;
    }
    teditnode* g = p->ouder;
    // A slot of a fraction or n-th root stays, or the structure would lose a part.
    if (!g || g->soort == BREUK || g->soort == NWORTEL) return;
    // The parent held only the empty box, so the parent itself leaves g, for example empty
    // brackets; the caret goes to the end of g.
    g->actief = nullptr;
    g->neemuit(g->indexOf(p));
    g->ervoor = false;
    // An emptied root is refilled so it keeps something to hold the caret.
    if (st.root->count() == 0) vulleeg(st.root);
}

// Inserts a template at the caret, reusing the node before it as base where there is one.
void voegsjabloon(EditState& st, int code) {
    betreedwortel(st);
    if (st.gemarkeerd) return;
    std::vector<teditnode*> pad;
    cursorpad(st.root, pad);
    teditnode* x = pad.back();
    if (x == st.root) return;
    teditnode* s = st.root;
    // s is the innermost structure on the path above x, or the root: the scope in which content
    // and the predecessor are sought.
    for (std::size_t i = 0; i + 1 < pad.size(); ++i)
        if (isEen(pad[i], {WORTEL, NWORTEL, BREUK, MACHT, HAAKJES, LOGN, INDEKS})) s = pad[i];

    teditnode* v = nullptr;
    // Caret inside text past its start: the text before the caret is the base. At a box start or
    // before a structure, the predecessor within s is. After a structure, v stays null.
    if (x->isTekstvak() && x->cursorpos > 0) {
        x->ervoor = false;
        v = x;
    } else if (x->isTekstvak() || x->ervoor) {
        x->ervoor = true;
        v = voorganger(s, x);
    }

    if ((s->soort == BREUK || s->soort == NWORTEL) && s->count() == 2) {
        // The slot with the caret gets a row of its own to take the template.
        int k = s->actief == s->kind(0) ? 0 : 1;
        auto slot = s->neemuit(k);
        teditnode* rij = s->voegin(k, maakknoop(LIJST, "teller"));
        teditnode* oud = rij->voegtoe(std::move(slot));
        rij->actief = oud;
        s->actief = rij;
        s = rij;
    }

    if (heeftinhoud(s) && v) {
        std::string links;
        // Example: "abcd" with cursorpos 2 becomes a row [ab][cd] at the box's place, and the
        // template is inserted between them with "ab" as its base.
        if (v == x) {
            links = x->tekst.substr(0, static_cast<std::size_t>(x->cursorpos));
            std::string rechts = x->tekst.substr(static_cast<std::size_t>(x->cursorpos));
            if (!links.empty() && !rechts.empty()) {
                // The caret inside a word: the template goes between its halves.
                teditnode* p = x->ouder;
                int k = p->indexOf(x);
                bool wasActief = p->actief == x;
                auto oud = p->neemuit(k);
                teditnode* rij = p->voegin(k, maakknoop(LIJST, "splitslijst"));
                teditnode* l = rij->voegtoe(maakknoop(TEKSTVAK, links));
                l->cursorpos = l->lengte();
                l->ervoor = false;
                rij->voegtoe(maakknoop(TEKSTVAK, rechts));
                rij->actief = l;
                if (wasActief) p->actief = rij;
                x = l;
                v = l;
            }
        }
        // When v is not x, links stays empty and zonder comes out true, so base templates get an
        // empty base box of their own.
        bool zonder =
            isEen(x, {TEKSTVAK, HAAKJES, ABSOLUUT}) ? x->ervoor && links.empty() : links.empty();
        // The template goes right after v, in v's parent, which may differ from x's parent.
        maaksjabloon(code, v->ouder, v->positie() + 1, zonder);
        return;
    }
    bool zonder = isEen(x, {WORTEL, MACHT, HAAKJES, ABSOLUUT, LOGN, INDEKS}) ? x->ervoor : true;
    if (heeftinhoud(s)) {
        // Placed at the caret, in the row that holds it.
        teditnode* l = x->ouder;
        // With the caret before x, k is one less than x's index, so the template takes x's index
        // and stands before x; otherwise it comes after x.
        int k = l->indexOf(x) - (x->ervoor ? 1 : 0);
        maaksjabloon(code, l, k + 1, zonder);
    } else {
        // The scope holds no content, so its children, the caret node among them, are replaced by
        // the template alone.
        s->wiskinderen();
        maaksjabloon(code, s, 0, zonder);
    }
}

bool heeftmarkering(const teditnode* n) {
    if (n->geselecteerd || n->deelgeselecteerd) return true;
    for (int i = 0; i < n->count(); ++i)
        if (heeftmarkering(n->kind(i))) return true;
    return false;
}

// Marks are first cleared over the whole tree, so only the current selection is shown.
void markeerselectie(EditState& st) {
    wismarkering(st.root);
    teditnode* k = st.selectie.knoop;
    if (!k) return;
    const tselection& s = st.selectie;
    if (k->isTekstvak()) {
        k->deelgeselecteerd = true;
        k->selbegin = std::clamp(s.selvan, 0, k->lengte());
        k->seleinde = std::clamp(s.seltot, 0, k->lengte());
    } else if (isEen(k, {WORTEL, NWORTEL, HAAKJES, ABSOLUUT})) {
        // A non-empty range selects the whole root, bracket or absolute value; an empty one marks
        // it partly, a position inside it.
        if (s.selvan != s.seltot)
            selecteeralles(k);
        else
            k->deelgeselecteerd = true;
    } else {
        int van = std::max(s.selvan, 0), tot = std::min(s.seltot, k->count());
        for (int i = van; i < tot; ++i)
            selecteeralles(k->kind(i));
    }
}

// Anchors an empty selection at the caret: in a text box at cursorpos, at the root at 0, otherwise
// at the caret structure's index in its parent.
void startselectie(EditState& st) {
    teditnode* x = cursorknoop(st.root);
    tselection& s = st.selectie;
    if (x->isTekstvak() || !x->ouder) {
        s.knoop = x;
        s.selvan = s.seltot = x->isTekstvak() ? x->cursorpos : 0;
    } else {
        s.knoop = x->ouder;
        s.selvan = s.seltot = x->positie();
    }
    // Direction 2: not chosen yet; the first shift arrow sets 0 (growing left) or 1 (growing
    // right).
    s.richting = 2;
}

// The range becomes the selected node itself within its parent: a box at index 3 gives the parent
// with 3..4. Nothing happens at the root.
void selectieomhoog(EditState& st) {
    tselection& s = st.selectie;
    if (!s.knoop || !s.knoop->ouder) return;
    s.selvan = s.knoop->positie();
    s.seltot = s.selvan + 1;
    s.knoop = s.knoop->ouder;
}

void selectieomlaag(EditState& st) {
    tselection& s = st.selectie;
    if (!s.knoop) return;
    wismarkering(s.knoop);
    // Descends along the caret path; a node off the path cannot be entered.
    teditnode* y = s.knoop->actief;
    if (!y) {
        // No child to enter: the selection collapses and is no longer marked.
        s.richting = 2;
        st.gemarkeerd = false;
        return;
    }
    int k = y->positie();
    s.knoop = y;
    // Growing right, the range runs from the caret to the end of a text box; growing left, it runs
    // from the start to the caret.
    if (s.richting == 1) {
        if (y->isTekstvak()) {
            s.selvan = y->cursorpos;
            s.seltot = y->lengte();
        } else {
            s.selvan = k;
        }
    } else {
        if (y->isTekstvak()) {
            s.selvan = 0;
            s.seltot = y->cursorpos;
        } else {
            s.selvan = 0;
            s.seltot = k + 1;
        }
    }
    // A range taken from the parent may name children this node lacks.
    int n = y->isTekstvak() ? y->lengte() : y->count();
    // Example: with k = 4 inside a node of two children, selvan 4 becomes 2 and seltot is held
    // between 2 and 2.
    s.selvan = std::clamp(s.selvan, 0, n);
    s.seltot = std::clamp(s.seltot, s.selvan, n);
}

// Shift+Left: with direction 0 it extends the start, going up a level at 0; with direction 1 it
// first shrinks the end, then descends.
void selectielinks(EditState& st) {
    tselection& s = st.selectie;
    if (s.richting == 2) s.richting = 0;
    if (s.richting == 0) {
        if (s.selvan > 0)
            --s.selvan;
        else
            selectieomhoog(st);
    } else if (s.selvan < s.seltot) {
        --s.seltot;
    } else {
        selectieomlaag(st);
    }
}

// Shift+Right mirrors selectielinks: direction 1 extends the end up to the node's size and then
// goes up, direction 0 shrinks the start.
void selectierechts(EditState& st) {
    tselection& s = st.selectie;
    if (s.richting == 2) s.richting = 1;
    if (s.richting == 1) {
        int n = s.knoop ? (s.knoop->isTekstvak() ? s.knoop->lengte() : s.knoop->count()) : 0;
        if (s.seltot >= n)
            selectieomhoog(st);
        else
            ++s.seltot;
    } else if (s.selvan < s.seltot) {
        ++s.selvan;
    } else {
        selectieomlaag(st);
    }
}

void wisselectie(EditState& st) {
    tselection& s = st.selectie;
    teditnode* k = s.knoop;
    if (k) {
        if (k->isTekstvak()) {
            int van = std::clamp(s.selvan, 0, k->lengte());
            int tot = std::clamp(s.seltot, van, k->lengte());
            k->tekst.erase(static_cast<std::size_t>(van), static_cast<std::size_t>(tot - van));
            k->cursorpos = van;
        } else if (isEen(k, {WORTEL, HAAKJES, ABSOLUUT})) {
            // Removes children from index selvan through min(seltot, count − 1), going down so
            // indices stay valid; an emptied node gets one empty box.
            for (int i = std::min(s.seltot, k->count() - 1); i >= std::max(s.selvan, 0); --i)
                k->neemuit(i);
            if (k->count() == 0) k->voegtoe(legevak());
            k->actief = s.selvan >= 0 && s.selvan < k->count() ? k->kind(s.selvan) : nullptr;
        } else if (isEen(k, {NWORTEL, BREUK})) {
            if (k->count() == 2) {
                // A fraction or n-th root keeps both slots: the selected slot is replaced by an
                // empty box that takes the caret.
                int slot = s.selvan != 0 ? 1 : 0;
                k->neemuit(slot);
                k->actief = k->voegin(slot, legevak());
            }
        } else {
            // A power, row, log base or index: what is left is a plain row.
            k->soort = LIJST;
            int van = std::max(s.selvan, 0), tot = std::min(s.seltot, k->count());
            for (int i = tot - 1; i >= van; --i)
                k->neemuit(i);
            k->actief = nullptr;
        }
    }
    wismarkering(st.root);
    st.gemarkeerd = false;
    s.knoop = nullptr;
    // Tidying can merge or drop nodes, so marks and the selection node are cleared first.
    opschonenVolledig(st.root);
    vulleeg(st.root);
    st.hermeten = true;
}

// Turns a mouse point into a caret path, descending through the child whose rectangle contains it.
void aanwijzen(teditnode* n, int x, int y) {
    if (n->isTekstvak()) {
        const bool rtl = n->eigenaar && n->eigenaar->rechtsNaarLinks;
        // Right to left, the offset is measured from the box's right edge.
        int px = rtl ? n->kader.right - x : x - n->kader.left;
        int pos = n->lengte();
        int vorige = 0;
        for (int i = 0; i < n->lengte(); ++i) {
            int tot = tekstbreedte(
                n, std::string_view(n->tekst).substr(0, static_cast<std::size_t>(i) + 1));
            // The caret goes before the first character whose midpoint lies past the point: prefix
            // widths 10 and 20 for "ab" and px = 12 give midpoints 5 and 15, so pos 1.
            if ((vorige + tot) / 2 > px) {
                pos = i;
                break;
            }
            vorige = tot;
        }
        n->cursorpos = pos;
        return;
    }
    for (int i = 0; i < n->count(); ++i) {
        teditnode* c = n->kind(i);
        if (c->kader.contains(x, y)) {
            n->actief = c;
            aanwijzen(c, x, y);
            // The caret stands before the child when the point is left of its centre.
            c->ervoor = c->kader.left + c->kader.right > 2 * x;
            return;
        }
    }
    if (n->count() == 0) return;
    // Between children of a root or row the existing path is kept; only a point beyond the first
    // or last child moves the caret.
    if (isEen(n, {WORTEL, NWORTEL, LIJST})) {
        if (x < n->eerste()->kader.left) plaatscursor(n->eerste(), true);
        if (x > n->laatste()->kader.right) plaatscursor(n->laatste(), false);
    } else if (n->soort == BREUK && n->count() == 2) {
        // A fraction point outside both slots goes to the denominator when below the numerator's
        // bottom, else to the numerator.
        teditnode* c = y > n->kind(0)->kader.bottom ? n->kind(1) : n->kind(0);
        n->actief = c;
        aanwijzen(c, x, y);
        c->ervoor = c->kader.left + c->kader.right > 2 * x;
    } else {
        // Any other structure becomes the caret node itself, ervoor unchanged.
        n->actief = nullptr;
    }
}

// Rubber-band selection: marks what rectangle r covers inside n and sets st.selectie and
// gemarkeerd to match.
void selecteerkader(EditState& st, teditnode* n, const Kader& r) {
    n->selbegin = n->seleinde = -1;
    tselection& s = st.selectie;
    if (n->isTekstvak()) {
        const int spatie = n->eigenaar ? n->eigenaar->spatiebreedte : 0;
        // Boxes no wider than a third of spatiebreedte are skipped, with no selection set.
        if (n->kader.right - n->kader.left <= spatie / 3) return;
        int vorige = 0;
        for (int i = 0; i < n->lengte(); ++i) {
            int tot = tekstbreedte(
                n, std::string_view(n->tekst).substr(0, static_cast<std::size_t>(i) + 1));
            int mid = (vorige + tot) / 2;
            // Example: prefix widths 10, 20, 30 for "abc", box left 100, r from 112 to 126:
            // midpoints 5, 15, 25 give selbegin 1 and seleinde 3, so "bc".
            if (n->selbegin < 0 && mid >= r.left - n->kader.left) n->selbegin = i;
            if (r.right - n->kader.left >= mid) n->seleinde = i + 1;
            vorige = tot;
        }
        if (n->selbegin < 0) n->selbegin = n->lengte();
        if (n->seleinde < n->selbegin) n->seleinde = n->selbegin;
        n->deelgeselecteerd = true;
        s = {n, n->selbegin, n->seleinde, s.richting};
        st.gemarkeerd = n->selbegin < n->seleinde;
        return;
    }
    if (n->count() == 1) {
        teditnode* c = n->eerste();
        if (isEen(n, {WORTEL, HAAKJES, ABSOLUUT})) {
            // Rectangle wholly left of the content: position 0 inside the node; wholly right (not
            // for square roots): position 1.
            if (r.right < c->kader.left) {
                n->deelgeselecteerd = true;
                s = {n, 0, 0, s.richting};
                st.gemarkeerd = true;
                return;
            }
            if (n->soort != WORTEL && c->kader.right < r.left) {
                n->deelgeselecteerd = true;
                s = {n, 1, 1, s.richting};
                st.gemarkeerd = true;
                return;
            }
            // A rectangle starting left of the content takes the whole node as a one-child range
            // of its parent.
            if (r.left < c->kader.left && n->ouder) {
                selecteeralles(n);
                s = {n->ouder, n->positie(), n->positie() + 1, s.richting};
                st.gemarkeerd = true;
                return;
            }
        }
        selecteerkader(st, c, r);
        return;
    }
    if (n->count() == 0) return;
    // A rectangle spanning the fraction line selects the whole fraction in its parent.
    if (n->soort == BREUK && n->count() == 2 && n->ouder && r.top < n->kind(0)->kader.bottom &&
        n->kind(1)->kader.top < r.bottom) {
        s = {n->ouder, n->positie(), n->positie() + 1, s.richting};
        selecteeralles(n);
        st.gemarkeerd = true;
        return;
    }
    int a = -1, b = -1, andere = 0;
    for (int i = 0; i < n->count(); ++i) {
        teditnode* c = n->kind(i);
        // The caret child counts as hit always; another child counts when r overlaps it vertically
        // and reaches from one edge past its midpoint.
        bool raak = c == n->actief;
        if (!raak) {
            const Kader& k = c->kader;
            int m = (k.left + k.right) / 2;
            raak = r.top < k.bottom && k.top < r.bottom &&
                   ((r.right >= k.right && m >= r.left) || (k.left >= r.left && r.right >= m));
            if (raak) {
                selecteeralles(c);
                ++andere;
            }
        }
        if (raak) {
            if (b < 0) b = i;
            a = i;
        }
    }
    if (b < 0) return;
    // Children between the first and last hit are selected too, so the range has no gaps.
    if (b < a) {
        for (int i = b; i <= a; ++i)
            selecteeralles(n->kind(i));
        s.knoop = n;
    }
    s.selvan = b;
    s.seltot = a + 1;
    // n itself is wholly selected when every child other than the caret child is hit, or every
    // child when there is none.
    const int others = n->count() - (n->actief ? 1 : 0);
    if (n->actief) {
        if (andere == 0)
            selecteerkader(st, n->actief, r);
        else
            selecteeralles(n->actief);
        if (andere == others) n->geselecteerd = true;
    } else if (andere == n->count()) {
        n->geselecteerd = true;
    }
    // Recomputed from the marks, since recursion and partial hits can leave none.
    st.gemarkeerd = heeftmarkering(st.root);
}

} // namespace lumetra
