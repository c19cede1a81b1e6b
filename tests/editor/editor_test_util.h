#pragma once
// Helpers for the edit-operation tests: a tree as text with the caret shown,
// and fixed metrics so that layouts can be computed by hand.
#include <algorithm>
#include <string>
#include <string_view>

#include "editor/editnode.h"

namespace lumetra::test {

// "lijst['x' macht['2|']]": text boxes quoted with the caret as '|' at their
// cursorpos; a compound node at the end of the caret path gets '|' before it
// (ervoor) or after it.
inline std::string boom(const teditnode* n, const teditnode* eind) {
    static const char* const namen[] = {"tekst", "wortel",  "nwortel", "breuk", "macht",
                                        "lijst", "haakjes", "abs",     "tabel", "kolom",
                                        "logn",  "nlog",    "indeks"};
    if (!n) return "null";
    if (n->isTekstvak()) {
        std::string t = n->tekst;
        if (n == eind)
            t.insert(static_cast<std::size_t>(std::clamp(n->cursorpos, 0, n->lengte())), 1, '|');
        return "'" + t + "'";
    }
    std::string s = n->soort < AANTAL_SOORTEN ? namen[n->soort] : "?";
    s += '[';
    for (int i = 0; i < n->count(); ++i) {
        if (i > 0) s += ' ';
        s += boom(n->kind(i), eind);
    }
    s += ']';
    if (n == eind) s = n->ervoor ? "|" + s : s + "|";
    return s;
}

inline std::string boom(teditnode* root) {
    return boom(root, cursorknoop(root));
}

// A font whose characters are all 7/10 of the point size wide and whose
// texts are as high as the point size; the margins are those of 20 points.
class VasteMetriek : public EditMetrics {
  public:
    VasteMetriek() {
        regelhoogte = textHeight("H", 20);
        spatiebreedte = textWidth("  ", 20);
        vmarge = regelhoogte / 3;
        hmarge = spatiebreedte / 3;
    }
    int textWidth(std::string_view text, int pointSize) const override {
        return 7 * static_cast<int>(text.size()) * pointSize / 10;
    }
    int textHeight(std::string_view, int pointSize) const override { return pointSize; }
    int bracketWidth(int cellHeightPx) const override { return cellHeightPx / 4; }
};

} // namespace lumetra::test
