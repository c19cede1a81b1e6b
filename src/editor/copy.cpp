#include <cctype>
#include <string_view>

#include "editor/editnode.h"

namespace lumetra {

namespace {

// A copy of one node's own content: no caret, no marks, no rectangle, no
// owner. The measured size comes along so that a copy can be shown before
// it is laid out again.
std::unique_ptr<teditnode> kaal(const teditnode* n) {
    auto c = std::make_unique<teditnode>(n->soort, n->tekst);
    c->ervoor = false;
    c->breedte = n->breedte;
    c->hoogte = n->hoogte;
    c->xwaarde = n->xwaarde;
    c->ywaarde = n->ywaarde;
    c->xtekst = n->xtekst;
    c->ytekst = n->ytekst;
    return c;
}

bool begintMet(std::string_view text, std::size_t pos, std::string_view woord) {
    if (woord.empty() || text.size() - pos < woord.size()) return false;
    for (std::size_t i = 0; i < woord.size(); ++i) {
        unsigned char a = static_cast<unsigned char>(text[pos + i]);
        unsigned char b = static_cast<unsigned char>(woord[i]);
        if (std::tolower(a) != std::tolower(b)) return false;
    }
    return true;
}

bool bevat(std::string_view text, std::string_view woord) {
    for (std::size_t i = 0; i < text.size(); ++i)
        if (begintMet(text, i, woord)) return true;
    return false;
}

// Turns the copy of a text box into a row in which each marker is a name with
// an index below it.
void splitsOpMarkers(teditnode* c, const IndexMarker& a, const IndexMarker& b) {
    const std::string text = std::move(c->tekst);
    c->soort = LIJST;
    c->tekst.clear();
    std::string buffer;
    auto metIndex = [&](const IndexMarker& m) {
        buffer += m.naam;
        c->voegtoe(maakknoop(TEKSTVAK, buffer));
        teditnode* indeks = c->voegtoe(maakknoop(INDEKS));
        indeks->voegtoe(maakknoop(TEKSTVAK, m.index));
        buffer.clear();
    };
    std::size_t i = 0;
    while (i < text.size()) {
        // The second marker goes first: it may be the longer of two that
        // begin alike.
        if (begintMet(text, i, b.tekst)) {
            metIndex(b);
            i += b.tekst.size();
        } else if (begintMet(text, i, a.tekst)) {
            metIndex(a);
            i += a.tekst.size();
        } else {
            buffer += text[i++];
        }
    }
    if (!buffer.empty()) c->voegtoe(maakknoop(TEKSTVAK, buffer));
}

} // namespace

std::unique_ptr<teditnode> kopieerknoop(const teditnode* n) {
    if (!n) return nullptr;
    auto c = kaal(n);
    for (int i = 0; i < n->count(); ++i)
        c->voegtoe(kopieerknoop(n->kind(i)));
    return c;
}

std::unique_ptr<teditnode> indexkopie(const teditnode* n, const IndexMarker& a,
                                      const IndexMarker& b) {
    if (!n) return nullptr;
    auto c = kaal(n);
    if (n->isTekstvak()) {
        if (bevat(n->tekst, a.tekst) || bevat(n->tekst, b.tekst)) splitsOpMarkers(c.get(), a, b);
        return c;
    }
    for (int i = 0; i < n->count(); ++i)
        c->voegtoe(indexkopie(n->kind(i), a, b));
    return c;
}

} // namespace lumetra
