#pragma once
// The two-dimensional edit tree of a formula: runs of text, fractions, powers,
// roots, brackets, absolute values, logarithm bases, indices and tables, laid
// out as written on paper. The caret path and the selection marks live in the
// nodes. This model has no widget in it: layout measures text through
// EditMetrics, and drawing happens elsewhere.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/extended.h"

namespace lumetra {

enum Soort : std::uint8_t {
    TEKSTVAK = 0,
    WORTEL = 1,
    NWORTEL = 2,
    BREUK = 3,
    MACHT = 4,
    LIJST = 5,
    HAAKJES = 6,
    ABSOLUUT = 7,
    TABELTYPE = 8,
    TABELKOLOM = 9,
    LOGN = 10,
    NLOG = 11,
    INDEKS = 12,
};
inline constexpr std::uint8_t AANTAL_SOORTEN = 13;

// Characters with a meaning of their own in texts: the Greek capital delta,
// pi and phi, drawn from the Symbol letters D, p and j.
inline constexpr char DELTA_TEKEN = '\x1d';
inline constexpr char PI_LETTER = '\x1e';
inline constexpr char PHI_TEKEN = '\xff';

struct Kader {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool contains(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};

// What the owner of a tree (the formula control) supplies for layout.
class EditMetrics {
  public:
    virtual ~EditMetrics() = default;
    // Width and height of a plain text in the owner's font at a point size.
    virtual int textWidth(std::string_view text, int pointSize) const = 0;
    virtual int textHeight(std::string_view text, int pointSize) const = 0;
    // Width of "(" in the owner's font with its cell height set to px pixels.
    virtual int bracketWidth(int cellHeightPx) const = 0;

    int regelhoogte = 0;                // text height of "H"
    int spatiebreedte = 0;              // text width of two spaces
    int vmarge = 0;                     // regelhoogte div 3
    int hmarge = 0;                     // spatiebreedte div 3
    std::string bovenlabel, onderlabel; // row labels of table formulas
    bool rechtsNaarLinks = false;
    // Set by whoever draws: something is drawn selected.
    mutable bool gemarkeerd = false;
};

class teditnode {
  public:
    explicit teditnode(std::uint8_t soort, std::string tekst = {});
    teditnode(const teditnode&) = delete;
    teditnode& operator=(const teditnode&) = delete;

    std::uint8_t soort;
    std::string tekst; // a tekstvak's text; a compound node's descriptive name
    int cursorpos = 0;
    teditnode* ouder = nullptr;
    teditnode* actief = nullptr;
    bool ervoor = true;
    Kader kader;
    int breedte = 0, hoogte = 0, grootte = 0;
    int selbegin = -1, seleinde = -1;
    bool geselecteerd = false, deelgeselecteerd = false;
    const EditMetrics* eigenaar = nullptr;
    extended xwaarde = 0, ywaarde = 0; // tabelkolom only
    std::string xtekst, ytekst;

    // Children, owned.
    int count() const { return static_cast<int>(kinderen_.size()); }
    teditnode* kind(int i) const { return kinderen_[static_cast<std::size_t>(i)].get(); }
    teditnode* eerste() const { return kinderen_.empty() ? nullptr : kinderen_.front().get(); }
    teditnode* laatste() const { return kinderen_.empty() ? nullptr : kinderen_.back().get(); }
    int indexOf(const teditnode* child) const; // -1 when not a child
    int positie() const { return ouder ? ouder->indexOf(this) : -1; }
    // Inserts at i (appended when i is past the end); returns the child.
    teditnode* voegin(int i, std::unique_ptr<teditnode> child);
    teditnode* voegtoe(std::unique_ptr<teditnode> child) {
        return voegin(count(), std::move(child));
    }
    // Takes a child out; clears actief when it pointed there.
    std::unique_ptr<teditnode> neemuit(int i);
    void wiskinderen();

    bool isTekstvak() const { return soort == TEKSTVAK; }
    bool isSamengesteld() const { return soort != TEKSTVAK; }
    int lengte() const { return static_cast<int>(tekst.size()); }

  private:
    std::vector<std::unique_ptr<teditnode>> kinderen_;
};

std::unique_ptr<teditnode> maakknoop(std::uint8_t soort, std::string tekst = {});

// The metrics of a node's owner; every measure zero for a node without one,
// so a tree laid out or drawn before it has an owner is degenerate, not broken.
const EditMetrics& metriekVan(const teditnode* n);
// Runs of these letters are measured and drawn as one word.
inline bool isWoordletter(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
// The Greek letters, "*" and "-" stand in cells as wide as a "W".
inline bool inWCel(unsigned char c) {
    return c == 29 || c == 30 || c == 255 || c == '*' || c == '-';
}

// Marks and paths over a subtree.
void wispad(teditnode* n);
void wismarkering(teditnode* n);
void selecteeralles(teditnode* n);
void wiskaders(teditnode* n);
void zeteigenaar(teditnode* n, const EditMetrics* owner);
void verschuif(teditnode* n, int dx, int dy);
void spiegel(teditnode* root, int width);
// The end of the caret path.
teditnode* cursorknoop(teditnode* root);

// Layout: sizes and rectangles of the subtree, placed at (px, py) with
// alignment modus 0 (none), 1 (top at a) or 2 (bottom at a).
void indelen(teditnode* n, int px, int py, int modus, int a);
int tekstbreedte(const teditnode* n, std::string_view text);
// Lays out a whole tree for its owner: at (2, 2), top-aligned.
void indelenboom(teditnode* root, const EditMetrics* owner, int fontSize);

// Tidying.
bool opschonen(teditnode* n);            // one pass; true when it changed anything
void opschonenVolledig(teditnode* root); // passes until one changes nothing
void omwikkel(teditnode* n);
void vulleeg(teditnode* n);

// Copies.
std::unique_ptr<teditnode> kopieerknoop(const teditnode* n);
struct IndexMarker {
    std::string tekst; // what to find, any case
    std::string naam;  // the name shown
    std::string index; // the index shown below it
};
std::unique_ptr<teditnode> indexkopie(const teditnode* n, const IndexMarker& a,
                                      const IndexMarker& b);

// Linear text.
void ruwetekst(const teditnode* n, std::string& s);
// The formula text the engine reads; empty for a table formula (see istabel).
std::string lineairetekst(const teditnode* root);
bool istabel(const teditnode* root);

} // namespace lumetra
