/*
 * Parses the readable list source line by line into a search list, and stops at the first mistake
 * with a message naming its line. Each task line is split at its first '|' into a formula and axis
 * words. The four numbers keep both their text and their value. The formula is turned into an edit
 * tree and compiled before the task joins the latest category.
 */
#include "modules/zoeken/zoeklijstbron.h"

#include <sstream>

#include "editor/tekstboom.h"
#include "engine/numbertext.h"

namespace lumetra {

namespace {

std::string bijgesneden(std::string_view s) {
    const auto begin = s.find_first_not_of(" \t\r");
    if (begin == std::string_view::npos) return {};
    const auto eind = s.find_last_not_of(" \t\r");
    return std::string(s.substr(begin, eind - begin + 1));
}

// A range number as the editor keeps it: its text and its value.
bool leesgetal(const std::string& tekst, std::string& opgeslagen, extended& waarde) {
    extended w = 0;
    if (!leesbereikgetal(tekst, w)) return false;
    opgeslagen = tekst;
    waarde = w;
    return true;
}

} // namespace

Bronresultaat leesbron(std::string_view tekst) {
    Bronresultaat uit;
    int nummer = 0;
    std::size_t begin = 0;
    // The <= lets a last line without a newline still be read: find returns npos there and min
    // clamps it to the end.
    while (begin <= tekst.size()) {
        const std::size_t eind = std::min(tekst.find('\n', begin), tekst.size());
        const std::string regel = bijgesneden(tekst.substr(begin, eind - begin));
        begin = eind + 1;
        ++nummer;
        // Returns a copy of the result with the message set; its list holds what was read before
        // the mistake.
        auto fout = [&](const std::string& wat) {
            uit.fout = "regel " + std::to_string(nummer) + ": " + wat;
            return uit;
        };
        if (regel.empty() || regel[0] == '#') continue;
        if (regel.front() == '[') {
            // The size check also rejects "[]", a category without a name.
            if (regel.back() != ']' || regel.size() < 3) return fout("rubriek zonder ']'");
            uit.lijst.rubrieken.push_back({regel.substr(1, regel.size() - 2), {}});
            continue;
        }
        if (uit.lijst.rubrieken.empty()) return fout("voorschrift voor de eerste rubriek");
        const auto streep = regel.find('|');
        if (streep == std::string::npos) return fout("geen '|' voor de assen");
        const std::string formule = bijgesneden(std::string_view(regel).substr(0, streep));
        std::istringstream assen(regel.substr(streep + 1));
        std::string a, b, c, d, extra;
        if (!(assen >> a >> b >> c >> d)) return fout("vier getallen voor de assen verwacht");
        tzoekfunctie z;
        if (!leesgetal(a, z.assen.xmintekst, z.assen.xmin) ||
            !leesgetal(b, z.assen.xmaxtekst, z.assen.xmax) ||
            !leesgetal(c, z.assen.ymintekst, z.assen.ymin) ||
            !leesgetal(d, z.assen.ymaxtekst, z.assen.ymax))
            return fout("geen getal bij de assen");
        while (assen >> extra) {
            if (extra == "vierkant")
                z.assen.vierkant = true;
            else
                return fout("onbekend woord '" + extra + "'");
        }
        // Equal bounds are refused too, for example "2 2".
        if (!(z.assen.xmin < z.assen.xmax) || !(z.assen.ymin < z.assen.ymax))
            return fout("begin van een as niet kleiner dan het eind");
        AsNamen namen;
        z.functie = std::make_unique<tfunctie>(formule);
        // The names stay the default x and y from the constructor, as the source has no way to
        // give others.
        z.functie->boom = boomuittekst(formule, namen);
        if (!z.compileer()) return fout("voorschrift niet correct: " + formule);
        uit.lijst.rubrieken.back().functies.push_back(std::move(z));
    }
    return uit;
}

} // namespace lumetra
