/*
 * Manages the formula editor's node tree. Each teditnode owns its children, keeps a pointer back
 * to its parent and follows the caret's path through actief. The free functions walk a subtree
 * recursively to clear or set marks, rectangles, owner and position.
 */
#include "editor/editnode.h"

#include <algorithm>

namespace lumetra {

namespace {

// The descriptive name a compound node gets when its creator gives none. A
// lijst has several names chosen by whoever makes it, a tabelkolom none.
const char* standaardnaam(std::uint8_t soort) {
    switch (soort) {
    case WORTEL: return "wortel";
    case NWORTEL: return "nwortel";
    case BREUK: return "breuk";
    case MACHT: return "macht";
    case HAAKJES: return "haakjes";
    case ABSOLUUT: return "absoluut";
    case TABELTYPE: return "tabeltype";
    case LOGN: return "logn";
    case NLOG: return "nlog";
    case INDEKS: return "indeks";
    default: return "";
    }
}

} // namespace

teditnode::teditnode(std::uint8_t s, std::string t) : soort(s), tekst(std::move(t)) {}

int teditnode::indexOf(const teditnode* child) const {
    for (std::size_t i = 0; i < kinderen_.size(); ++i)
        if (kinderen_[i].get() == child) return static_cast<int>(i);
    return -1;
}

// A null child is ignored. The index is clamped, so -3 inserts first and any index past count()
// appends. The returned pointer stays owned by this node.
teditnode* teditnode::voegin(int i, std::unique_ptr<teditnode> child) {
    if (!child) return nullptr;
    i = std::clamp(i, 0, count());
    child->ouder = this;
    teditnode* p = child.get();
    kinderen_.insert(kinderen_.begin() + i, std::move(child));
    return p;
}

std::unique_ptr<teditnode> teditnode::neemuit(int i) {
    if (i < 0 || i >= count()) return nullptr;
    std::unique_ptr<teditnode> child = std::move(kinderen_[static_cast<std::size_t>(i)]);
    kinderen_.erase(kinderen_.begin() + i);
    // The caret path must not keep pointing at a child that has left the tree.
    if (actief == child.get()) actief = nullptr;
    child->ouder = nullptr;
    return child;
}

void teditnode::wiskinderen() {
    actief = nullptr;
    kinderen_.clear();
}

std::unique_ptr<teditnode> maakknoop(std::uint8_t soort, std::string tekst) {
    // Only an empty text is replaced, and kinds without a default name keep an empty one.
    if (tekst.empty()) tekst = standaardnaam(soort);
    return std::make_unique<teditnode>(soort, std::move(tekst));
}

void wismarkering(teditnode* n) {
    if (!n) return;
    n->selbegin = n->seleinde = -1;
    n->geselecteerd = n->deelgeselecteerd = false;
    for (int i = 0; i < n->count(); ++i)
        wismarkering(n->kind(i));
}

// Works like wismarkering, but also cuts the caret path at every node.
void wispad(teditnode* n) {
    if (!n) return;
    n->selbegin = n->seleinde = -1;
    n->geselecteerd = n->deelgeselecteerd = false;
    n->actief = nullptr;
    for (int i = 0; i < n->count(); ++i)
        wispad(n->kind(i));
}

void selecteeralles(teditnode* n) {
    if (!n) return;
    n->selbegin = 0;
    // A node without children gets the range 0..-1.
    n->seleinde = n->count() - 1;
    n->geselecteerd = true;
    for (int i = 0; i < n->count(); ++i)
        selecteeralles(n->kind(i));
}

void wiskaders(teditnode* n) {
    if (!n) return;
    n->kader = Kader{};
    for (int i = 0; i < n->count(); ++i)
        wiskaders(n->kind(i));
}

void zeteigenaar(teditnode* n, const EditMetrics* owner) {
    if (!n) return;
    n->eigenaar = owner;
    for (int i = 0; i < n->count(); ++i)
        zeteigenaar(n->kind(i), owner);
}

void verschuif(teditnode* n, int dx, int dy) {
    if (!n) return;
    n->kader.left += dx;
    n->kader.right += dx;
    n->kader.top += dy;
    n->kader.bottom += dy;
    for (int i = 0; i < n->count(); ++i)
        verschuif(n->kind(i), dx, dy);
}

namespace {

void spiegelkinderen(teditnode* n, int width) {
    for (int i = 0; i < n->count(); ++i) {
        teditnode* c = n->kind(i);
        int left = c->kader.left;
        // Every depth is mirrored in the same width: with width 100, a rectangle spanning 10..30
        // becomes 70..90.
        c->kader.left = width - c->kader.right;
        c->kader.right = width - left;
        spiegelkinderen(c, width);
    }
}

} // namespace

void spiegel(teditnode* root, int width) {
    // The root keeps its rectangle: it spans the bitmap either way.
    if (root) spiegelkinderen(root, width);
}

// Follows actief links from the root down to the deepest node on the caret's path; a null root
// gives null.
teditnode* cursorknoop(teditnode* root) {
    teditnode* x = root;
    while (x && x->actief)
        x = x->actief;
    return x;
}

} // namespace lumetra
