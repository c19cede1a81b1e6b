#include <algorithm>

#include "editor/editnode.h"

namespace lumetra {

namespace {

// Stands in for an owner when a tree has none yet.
class GeenMetriek final : public EditMetrics {
  public:
    int textWidth(std::string_view, int) const override { return 0; }
    int textHeight(std::string_view, int) const override { return 0; }
    int bracketWidth(int) const override { return 0; }
};

const EditMetrics& metriek(const teditnode* n) {
    return metriekVan(n);
}

// Width of a text at a point size. The Greek letters, "*" and "-" are drawn
// in cells as wide as a "W", and a word is measured as a whole so that its
// kerning counts as it will be drawn.
int breedteBij(const EditMetrics& m, std::string_view text, int size) {
    const int w = m.textWidth("W", size);
    int som = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (inWCel(c)) {
            som += w;
            ++i;
        } else if (isWoordletter(c)) {
            std::size_t j = i;
            while (j < text.size() && isWoordletter(static_cast<unsigned char>(text[j])))
                ++j;
            som += m.textWidth(text.substr(i, j - i), size);
            i = j;
        } else {
            som += m.textWidth(text.substr(i, 1), size);
            ++i;
        }
    }
    return som;
}

int wortelgrootte(const teditnode* n) {
    while (n->ouder)
        n = n->ouder;
    return n->grootte;
}

// One layout pass. It remembers the font size last set for measuring, which
// the base of a left-superscript logarithm is raised by.
class Indeling {
  public:
    explicit Indeling(int lettergrootte) : lettergrootte_(lettergrootte) {}

    void indelen(teditnode* n, int px, int py, int modus, int a);

  private:
    int meet(const teditnode* n, std::string_view text, int size) {
        lettergrootte_ = size;
        return breedteBij(metriek(n), text, size);
    }

    void tekstvak(teditnode* n, int px, int py);
    void breuk(teditnode* n, int px, int py);
    void tabelkolom(teditnode* n, int px, int py);
    void rij(teditnode* n, int px, int py, int a);

    int lettergrootte_;
};

void Indeling::tekstvak(teditnode* n, int px, int py) {
    const EditMetrics& m = metriek(n);
    lettergrootte_ = n->grootte;
    // An empty box stays visible and clickable: two spaces wide.
    n->breedte = n->tekst.empty() ? 2 * m.spatiebreedte : meet(n, n->tekst, n->grootte);
    n->hoogte = m.textHeight("h", n->grootte);
    n->kader = {px, py - n->hoogte, px + n->breedte, py};
}

void Indeling::breuk(teditnode* n, int px, int py) {
    const EditMetrics& m = metriek(n);
    teditnode* t = n->kind(0);
    teditnode* d = n->kind(1);
    indelen(d, px, py, 0, 0);
    indelen(t, px, py, 0, 0);
    n->breedte = std::max(d->breedte, t->breedte) + 2 * m.hmarge;
    n->hoogte = d->hoogte + t->hoogte + m.vmarge;
    // The bar lies in the middle of the text line: the denominator starts
    // vmarge above the line's bottom, the numerator ends vmarge above that.
    verschuif(d, (n->breedte - d->breedte) / 2, py - m.vmarge - d->kader.top);
    verschuif(t, (n->breedte - t->breedte) / 2, py - 2 * m.vmarge - t->kader.bottom);
    n->kader = {px, t->kader.top, px + n->breedte, d->kader.bottom};
}

void Indeling::tabelkolom(teditnode* n, int px, int py) {
    const EditMetrics& m = metriek(n);
    const int g = wortelgrootte(n);
    n->hoogte = 2 * m.regelhoogte + 2 * m.vmarge;
    const std::string_view boven =
        n->xtekst.empty() ? std::string_view("*") : std::string_view(n->xtekst);
    const std::string_view onder =
        n->ytekst.empty() ? std::string_view("*") : std::string_view(n->ytekst);
    n->breedte = std::max(meet(n, boven, g), meet(n, onder, g)) + 2 * m.hmarge;
    // The column hangs below py.
    n->kader = {px, py, px + n->breedte, py + n->hoogte};
}

// Every kind that sets its children side by side on the reference line, with
// its own decoration added afterwards.
void Indeling::rij(teditnode* n, int px, int py, int a) {
    const EditMetrics& m = metriek(n);
    Kader& k = n->kader;
    k = {px, py, px, py};
    if (n->soort == TABELTYPE) {
        const int g = wortelgrootte(n);
        k.right += std::max(meet(n, m.bovenlabel, g), meet(n, m.onderlabel, g)) + 10;
    }
    int x = k.right;
    for (int i = 0; i < n->count(); ++i) {
        teditnode* c = n->kind(i);
        indelen(c, x, a, 0, a);
        k.right = c->kader.right;
        x = k.right;
    }
    for (int i = 0; i < n->count(); ++i) {
        k.top = std::min(k.top, n->kind(i)->kader.top);
        k.bottom = std::max(k.bottom, n->kind(i)->kader.bottom);
    }
    n->breedte = k.right - k.left;
    n->hoogte = k.bottom - k.top;

    const int positie = n->positie();
    const teditnode* voorganger = positie > 0 ? n->ouder->kind(positie - 1) : nullptr;

    switch (n->soort) {
    case WORTEL: {
        n->hoogte += m.vmarge;
        const int g = 2 * m.spatiebreedte + n->hoogte / 4; // the width of the sign
        n->breedte += g + m.hmarge;
        for (int i = 0; i < n->count(); ++i)
            verschuif(n->kind(i), g, 0);
        // The overline ends 3 pixels beyond the measured width.
        k.right += g + m.hmarge + 3;
        k.top -= m.vmarge;
        break;
    }
    case NWORTEL: {
        if (n->count() != 2) break; // laid out as a plain row
        teditnode* ix = n->kind(0);
        teditnode* r = n->kind(1);
        const int s = std::max(ix->breedte, r->hoogte) + 2 * m.spatiebreedte;
        n->breedte = r->breedte + s + m.hmarge;
        n->hoogte = ix->hoogte + r->hoogte;
        verschuif(r, s - ix->breedte, py - r->kader.bottom);
        verschuif(ix, (s - ix->breedte) / 2, -r->hoogte);
        k = {px, py - n->hoogte, px + n->breedte, py};
        break;
    }
    case MACHT:
    case NLOG:
        if (voorganger) {
            // The script's contents end vmarge below the top of the node it
            // belongs to; its rectangle reaches down to that node's bottom.
            n->hoogte += voorganger->hoogte - m.vmarge;
            verschuif(n, 0, voorganger->kader.top + m.vmarge - k.bottom);
            k.bottom = k.top + n->hoogte;
        } else if (n->soort == NLOG && n->count() > 0) {
            teditnode* c = n->kind(0);
            verschuif(c, 0, -(m.textHeight("h", lettergrootte_) / 2));
            k.top = std::min(k.top, c->kader.top);
        }
        break;
    case HAAKJES:
    case ABSOLUUT: {
        const int w = m.bracketWidth(n->hoogte);
        n->breedte += 2 * w;
        k.right += 2 * w;
        for (int i = 0; i < n->count(); ++i)
            verschuif(n->kind(i), w, 0);
        break;
    }
    case TABELTYPE:
        // A name label put before the table stands beside its lower row.
        if (n->ouder && n->ouder->count() > 0 && n->ouder->kind(0)->isTekstvak())
            verschuif(n->ouder->kind(0), 0, 2 * m.regelhoogte);
        break;
    case LOGN:
    case INDEKS:
        if (voorganger) {
            // Hangs below the line, its contents reaching vmarge into it.
            for (int i = 0; i < n->count(); ++i)
                verschuif(n->kind(i), 0, -m.vmarge);
            n->hoogte -= m.vmarge;
            k.bottom = k.top + n->hoogte;
            if (a != k.top) verschuif(n, 0, a - k.top);
        }
        break;
    default: break;
    }
}

void Indeling::indelen(teditnode* n, int px, int py, int modus, int a) {
    if (n->soort == MACHT) n->grootte = std::max(n->grootte - 2, 8);
    const bool script = n->soort == LOGN || n->soort == NLOG || n->soort == INDEKS;
    const int kindgrootte = script ? std::max(n->grootte - 3, 8) : n->grootte;
    for (int i = 0; i < n->count(); ++i)
        n->kind(i)->grootte = kindgrootte;
    if (n->soort == NWORTEL && n->count() > 0) n->kind(0)->grootte = std::max(n->grootte - 3, 8);

    if (n->soort == TEKSTVAK)
        tekstvak(n, px, py);
    else if (n->soort == BREUK && n->count() == 2)
        breuk(n, px, py);
    else if (n->soort == TABELKOLOM)
        tabelkolom(n, px, py);
    else
        rij(n, px, py, a);

    if (modus == 1 && a != n->kader.top)
        verschuif(n, 0, a - n->kader.top);
    else if (modus == 2 && a != n->kader.bottom)
        verschuif(n, 0, a - n->kader.bottom);
}

} // namespace

const EditMetrics& metriekVan(const teditnode* n) {
    static const GeenMetriek geen;
    return n && n->eigenaar ? *n->eigenaar : geen;
}

void indelen(teditnode* n, int px, int py, int modus, int a) {
    if (!n) return;
    Indeling pass(n->grootte);
    pass.indelen(n, px, py, modus, a);
}

int tekstbreedte(const teditnode* n, std::string_view text) {
    if (!n) return 0;
    return breedteBij(metriek(n), text, n->grootte);
}

void indelenboom(teditnode* root, const EditMetrics* owner, int fontSize) {
    if (!root) return;
    wiskaders(root);
    root->grootte = fontSize;
    zeteigenaar(root, owner);
    Indeling pass(fontSize);
    pass.indelen(root, 2, 2, 1, 2);
    // The bitmap is 8 pixels wider than the formula.
    if (owner && owner->rechtsNaarLinks) spiegel(root, root->breedte + 8);
}

} // namespace lumetra
