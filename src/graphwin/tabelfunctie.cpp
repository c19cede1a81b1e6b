/*
 * Reads typed table cells into rows, trims the rows a table keeps, and puts a table into a
 * document. leestabelrij trims each cell and reads it with a NumberModel; bruikbarerijen drops
 * blank rows at both ends; zettabel copies the name, the two drawing flags and the rows into a
 * function. zettabelindocument replaces or appends that function, then widens the horizontal
 * range, makes it active, registers the list again and runs the automatic ranges, in that order.
 */
#include "graphwin/tabelfunctie.h"

#include <algorithm>
#include <cmath>

#include "editor/editnode.h"
#include "editor/numbermodel.h"
#include "engine/numbertext.h"
#include "plot/functielijst.h"

namespace lumetra {

namespace {

// Only spaces and tabs are trimmed, from both ends. An all-blank text gives an empty string, so it
// counts as blank later. Example: " 3 \t" gives "3".
std::string bijgesneden(const std::string& s) {
    const auto begin = s.find_first_not_of(" \t");
    if (begin == std::string::npos) return {};
    return s.substr(begin, s.find_last_not_of(" \t") - begin + 1);
}

// An empty cell is NIETGEZET without a NumberModel. Otherwise the text is read as the number model
// reads it, and a text it finds incorrect also gives NIETGEZET.
extended leescel(const std::string& tekst) {
    if (tekst.empty()) return NIETGEZET;
    NumberModel m;
    m.zetinvoer(tekst);
    return m.correct() ? m.value() : NIETGEZET;
}

// A value counts only when it is finite and its magnitude lies below NIETGEZET, so the mark itself
// is skipped, and so are infinities and NaN.
bool gezet(extended v) {
    return std::isfinite(v) && std::fabs(v) < NIETGEZET;
}

} // namespace

ttabelrec leestabelrij(const std::string& xtekst, const std::string& ytekst) {
    ttabelrec rij;
    rij.xtekst = bijgesneden(xtekst);
    rij.ytekst = bijgesneden(ytekst);
    rij.xwaarde = leescel(rij.xtekst);
    rij.ywaarde = leescel(rij.ytekst);
    return rij;
}

ttabellist bruikbarerijen(ttabellist rijen) {
    // Rows go from the end first, while x or y is blank, and then from the start while y is blank.
    // A leading row with only its x blank therefore stays.
    while (!rijen.empty() && (rijen.back().xtekst.empty() || rijen.back().ytekst.empty()))
        rijen.pop_back();
    const auto eerste = std::find_if(rijen.begin(), rijen.end(),
                                     [](const ttabelrec& r) { return !r.ytekst.empty(); });
    rijen.erase(rijen.begin(), eerste);
    return rijen;
}

void zettabel(tfunctie& f, const Tabelinhoud& inhoud) {
    // The name is cut to MAX_NAAMLENGTE characters.
    f.naam = inhoud.naam.substr(0, MAX_NAAMLENGTE);
    f.nietverbinden = inhoud.nietverbinden;
    f.puntenaan = inhoud.puntenaan;
    f.ZetTabel(inhoud.rijen);
}

std::optional<Xbereik> tabelxbereik(const tfunctie& f) {
    std::optional<Xbereik> b;
    for (const ttabelrec& r : tabelwaarden(f)) {
        // Rows without a set x are skipped. The first set x starts the range, and each later one
        // widens it.
        if (!gezet(r.xwaarde)) continue;
        if (!b)
            b = Xbereik{r.xwaarde, r.xwaarde};
        else
            b->van = std::min(b->van, r.xwaarde), b->tot = std::max(b->tot, r.xwaarde);
    }
    // Equal ends would give an empty range, so they are pulled apart: x values that are all 3 give
    // 2 to 4.
    if (b && b->van == b->tot) b->van -= 1, b->tot += 1;
    return b;
}

void neemtabelbereik(tfunctielijst& doc, int i) {
    const tfunctie* f = doc.functie(i);
    if (!f) return;
    const std::optional<Xbereik> b = tabelxbereik(*f);
    if (!b) return;
    t_assen& a = doc.assen;
    // When the table is the only item, its range replaces the axes' range; otherwise it only
    // widens it.
    if (doc.aantal() == 1) {
        a.xmin = b->van, a.xmax = b->tot;
    } else {
        a.xmin = std::min(a.xmin, b->van);
        a.xmax = std::max(a.xmax, b->tot);
    }
    // The texts make the range a given one, so the automatic ranges keep it.
    a.xmintekst = algemeengetal(a.xmin);
    a.xmaxtekst = algemeengetal(a.xmax);
}

int zettabelindocument(tfunctielijst& doc, const Tabelinhoud& inhoud, int index) {
    tfunctie* f = doc.functie(index);
    // An index that names no function, such as -1, appends a new one, and index becomes its
    // position.
    if (!f) {
        auto nieuw = std::make_unique<tfunctie>();
        zettabel(*nieuw, inhoud);
        index = doc.voegtoe(std::move(nieuw));
    } else {
        zettabel(*f, inhoud);
    }
    // The range is set before autobereik runs, so autobereik sees the ends and their texts.
    neemtabelbereik(doc, index);
    doc.actieveindex = index;
    doc.registreer();
    doc.autobereik();
    return index;
}

} // namespace lumetra
