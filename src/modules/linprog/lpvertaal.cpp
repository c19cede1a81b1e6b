/*
 * Translates the typed objective and constraint lines into the program the simplex solver reads.
 * The objective is read first and its coefficients stored with the direction's sign. Each
 * constraint line, stripped of comments and brace blocks, is then cut at its relation and both
 * sides are read. New variables are appended to namen, and the row is stored as a·x relation b
 * with b ≥ 0. Any failure returns at once with ok false and a message.
 */
#include "modules/linprog/lpvertaal.h"

#include <cmath>
#include <optional>

#include "engine/nametable.h"
#include "modules/linprog/lpexpressie.h"

namespace lumetra {

namespace {

const std::string TE_GROTE_GETALLEN = "getallen groter dan een miljard kan Lumetra niet "
                                      "nauwkeurig genoeg oplossen";

// Adds the variables of e that are not known yet, in their order.
void neemvariabelenop(const Lpexpressie& e, std::vector<std::string>& namen) {
    for (const std::string& n : e.variabelen()) {
        bool bekend = false;
        // Names match without regard to case, so X and x are one variable and the first spelling
        // met is kept.
        for (const std::string& m : namen)
            bekend = bekend || equalsNoCase(m, n);
        if (!bekend) namen.push_back(n);
    }
}

// The line without its comment ("//" to the end) and without its blocks in
// braces (to the next "}" or the end), trimmed.
std::string zondercommentaar(std::string regel) {
    // Example: 'x+{a}y>=2 // note' loses the comment and the block and becomes 'x+y>=2'.
    regel = lptrim(regel);
    if (std::size_t p = regel.find("//"); p != std::string::npos) regel.resize(p);
    // The search resumes at p, where the text after the erased block now starts. A { without a }
    // erases to the end.
    for (std::size_t p = regel.find('{'); p != std::string::npos; p = regel.find('{', p)) {
        const std::size_t eind = regel.find('}', p);
        regel.erase(p, eind == std::string::npos ? std::string::npos : eind - p + 1);
    }
    return lptrim(regel);
}

struct Splitsing {
    std::string links, rechts;
    Lpsoort soort = LP_GELIJK;
};

// The line cut at its relation; nothing when it has none or a side is empty.
std::optional<Splitsing> splits(const std::string& regel) {
    Splitsing s;
    std::size_t p, breedte = 1;
    // '=' is looked for first, so the character before it tells <= and >= apart from =. Example:
    // 'x+y>=3' finds '=' at 4 and sees '>', so p steps back to 3 with width 2, giving 'x+y' and
    // '3'.
    if (p = regel.find('='); p != std::string::npos) {
        if (p > 0 && regel[p - 1] == '<') {
            s.soort = LP_KLEINER, --p, breedte = 2;
        } else if (p > 0 && regel[p - 1] == '>') {
            s.soort = LP_GROTER, --p, breedte = 2;
        }
    } else if (p = regel.find('>'); p != std::string::npos) {
        s.soort = LP_GROTER;
    } else if (p = regel.find('<'); p != std::string::npos) {
        s.soort = LP_KLEINER;
    } else {
        return std::nullopt;
    }
    s.links = lptrim(regel.substr(0, p));
    s.rechts = lptrim(regel.substr(p + breedte));
    if (s.links.empty() || s.rechts.empty()) return std::nullopt;
    return s;
}

} // namespace

std::string lptrim(const std::string& s) {
    auto wit = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    std::size_t b = 0, e = s.size();
    while (b < e && wit(s[b]))
        ++b;
    while (e > b && wit(s[e - 1]))
        --e;
    return s.substr(b, e - b);
}

Lpvertaling Vertaal(const std::string& doel, Lprichting richting,
                    const std::vector<std::string>& regels) {
    Lpvertaling v;
    Lpprogramma& lp = v.programma;
    lp.richting = richting;
    // Marks v as failed and returns a copy of it, so each error path is a single return.
    auto fout = [&v](std::string m) {
        v.ok = false;
        v.melding = std::move(m);
        return v;
    };

    std::string tekst = lptrim(doel);
    if (tekst.empty()) return fout("Geen doelfunctie opgegeven");
    if (std::size_t p = tekst.find('='); p != std::string::npos) {
        lp.doelnaam = lptrim(tekst.substr(0, p));
        tekst = tekst.substr(p + 1);
    }
    const auto doelexpr = Lpexpressie::lees(tekst);
    if (!doelexpr) return fout("De doelfunctie is niet goed geformuleerd");
    if (doelexpr->graad() > 1) return fout("De doelfunctie is geen lineaire functie");
    neemvariabelenop(*doelexpr, lp.namen);
    const auto doelcoef = coefficienten(*doelexpr, lp.namen);
    if (!doelcoef) return fout("De doelfunctie is niet goed geformuleerd");
    lp.c0 = doelcoef->constante;
    for (extended c : doelcoef->coef) {
        if (std::fabs(c) > LP_MAXGETAL) return fout(TE_GROTE_GETALLEN);
        // The coefficients carry the direction's sign, so the solver always minimises. c0 is kept
        // apart, and the report adds it back.
        lp.c.push_back(c * lp.richtingteken());
    }

    std::size_t nietnul = 0;
    for (const std::string& origineel : regels) {
        const std::string regel = zondercommentaar(origineel);
        if (regel.empty()) continue;
        // k counts only the rows kept so far, so blank, comment-only and constant lines take no
        // number.
        const std::string k = std::to_string(lp.beperkingen.size() + 1);
        const std::string nietgoed = "Vergelijking " + k + " is niet goed\r" + regel;
        const auto s = splits(regel);
        if (!s) return fout(nietgoed);
        const auto links = Lpexpressie::lees(s->links);
        const auto rechts = Lpexpressie::lees(s->rechts);
        if (!links || !rechts) return fout(nietgoed);
        if (links->graad() > 1 || rechts->graad() > 1)
            return fout("Vergelijking " + k + " vergelijking is geen lineaire vergelijking\r" +
                        regel);
        const std::size_t voor = lp.namen.size();
        neemvariabelenop(*links, lp.namen);
        neemvariabelenop(*rechts, lp.namen);
        // A line without variables, such as '2 <= 3', is dropped unchecked.
        if (links->variabelen().empty() && rechts->variabelen().empty()) {
            lp.namen.resize(voor);
            continue;
        }
        const auto lc = coefficienten(*links, lp.namen);
        const auto rc = coefficienten(*rechts, lp.namen);
        if (!lc || !rc) return fout(nietgoed);
        // The row becomes a·x relation w, where a is the left minus the right coefficients and w
        // is the right minus the left constant. Example: '3 + x >= 5 + 2y' gives x − 2y ≥ 2.
        const extended w = rc->constante - lc->constante;
        if (!std::isfinite(w)) return fout(nietgoed);
        if (std::fabs(w) > LP_MAXGETAL) return fout("Vergelijking " + k + ": " + TE_GROTE_GETALLEN);
        Lpbeperking b;
        b.soort = s->soort;
        const extended teken = w >= 0 ? 1 : -1;
        // A negative w turns the whole row round: the coefficients are multiplied by −1 and the
        // relation is reversed by negating soort. Example: 'x − y <= −3' becomes −x + y ≥ 3.
        if (w < 0) b.soort = static_cast<Lpsoort>(-b.soort);
        b.rechterlid = std::fabs(w);
        for (std::size_t j = 0; j < lp.namen.size(); ++j) {
            const extended a = teken * (lc->coef[j] - rc->coef[j]);
            // Zeros are left out, so elementen holds only the non-zero entries, in column order.
            if (a == 0) continue;
            if (!std::isfinite(a)) return fout(nietgoed);
            if (std::fabs(a) > LP_MAXGETAL)
                return fout("Vergelijking " + k + ": " + TE_GROTE_GETALLEN);
            b.elementen.push_back({static_cast<int>(j), a});
        }
        nietnul += b.elementen.size();
        if (nietnul > LP_MAXCOEFFICIENTEN)
            return fout("Het probleem heeft meer dan " + std::to_string(LP_MAXCOEFFICIENTEN) +
                        " co\xEB"
                        "ffici\xEB"
                        "nten in de voorwaarden; zoveel kan Lumetra niet "
                        "oplossen");
        if (lp.beperkingen.size() >= LP_MAXRIJEN)
            return fout("Het probleem heeft meer dan " + std::to_string(LP_MAXRIJEN) +
                        " voorwaarden; zoveel kan Lumetra niet oplossen");
        lp.beperkingen.push_back(std::move(b));
    }
    // Variables first met in a constraint cost nothing in the objective.
    lp.c.resize(lp.namen.size(), 0);
    v.ok = true;
    return v;
}

} // namespace lumetra
