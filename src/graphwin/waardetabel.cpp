/*
 * Builds the text columns and widths of the value tables. grafiekwaarden evaluates the graphs at
 * the rows start + k·step, with each family member's values put in the item's parameter slots
 * while it is evaluated. waardetabel turns those values into a first column of x or t and one text
 * column per graph, each with decimals chosen from the spread of its defined values. The layout
 * functions turn widths measured by the caller into column and window widths. Every fixed-point
 * text goes through vast, which formats with std::to_chars and then puts in the user's decimal
 * separator.
 */
#include "graphwin/waardetabel.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <numeric>

#include "engine/numbertext.h"
#include "plot/functielijst.h"
#include "plot/kromme.h"

namespace lumetra {

namespace {

// More decimals than this say nothing about an extended value.
constexpr int MAX_DECIMALEN = 40;

// "%.*f" with the user's decimal separator, free of the C locale that Qt
// sets. A value that rounds to zero loses its minus sign: "- 0" is no number
// a table should show.
std::string vast(int decimalen, extended v) {
    char buf[512];
    const auto [eind, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed,
                                          std::clamp(decimalen, 0, MAX_DECIMALEN));
    // When the fixed text does not fit in the buffer, to_chars reports an error and the general
    // format is used instead.
    if (ec != std::errc{}) return algemeengetal(v);
    std::string s(buf, eind);
    // A minus with no nonzero digit after it is dropped: -0.0004 with 2 decimals gives "-0.00",
    // which becomes "0.00".
    if (s[0] == '-' && s.find_first_of("123456789") == std::string::npos) s.erase(0, 1);
    std::replace(s.begin(), s.end(), '.', decimaalteken());
    return s;
}

} // namespace

extended tabelx(const Tabelbegin& b, int k) {
    const extended x = b.start + k * b.stap;
    // A sum like start + k·step can miss 0 by a tiny residue; it is shown as 0, not as a number
    // with an exponent.
    return std::fabs(x) < 1e-15L ? 0 : x;
}

// Counts the mantissa's decimals and subtracts the exponent: "1.25E-3" gives 2 + 3 = 5 (0.00125),
// and "1.5E3" gives 1 − 3, clamped to 0.
int decimalenvan(extended x) {
    const std::string s = algemeengetal(x);
    const std::size_t e = s.find('E');
    const std::string mantisse = s.substr(0, e);
    const std::size_t sep = mantisse.find(decimaalteken());
    int d = sep == std::string::npos ? 0 : static_cast<int>(mantisse.size() - sep - 1);
    if (e != std::string::npos) d -= std::atoi(s.c_str() + e + 1);
    return std::clamp(d, 0, MAX_DECIMALEN);
}

std::string xtekst(extended x, const Tabelbegin& b) {
    std::string s = algemeengetal(x);
    if (s.find('E') != std::string::npos) return s;
    const std::size_t sep = s.find(decimaalteken());
    if (sep == std::string::npos) return s;
    // Every x is start + k·step, so it has no more decimals than those two;
    // any further digits are rounding noise of the sum.
    const int nodig = std::max(decimalenvan(b.start), decimalenvan(b.stap));
    // With start 0 and step 0.1, nodig is 1, so an x whose general text carries noise digits after
    // 0.3 is rewritten with one decimal.
    if (static_cast<int>(s.size() - sep - 1) > nodig) s = vast(nodig, x);
    return s;
}

// A column with no defined value gets the step's decimals plus two. Otherwise the spread of the
// defined values decides: with veel three more and at least 4, without it at least 2, and never
// fewer than that base.
int kolomdecimalen(const std::vector<Evaluation>& waarden, extended stap, bool veel) {
    const int basis = decimalenvoor(stap) + 2;
    bool gevonden = false;
    extended laagst = 0, hoogst = 0;
    for (const Evaluation& e : waarden) {
        if (!e.defined) continue;
        laagst = gevonden ? std::min(laagst, e.value) : e.value;
        hoogst = gevonden ? std::max(hoogst, e.value) : e.value;
        gevonden = true;
    }
    if (!gevonden) return basis;
    int d = decimalenvoor(hoogst - laagst);
    d = veel ? d + 3 : std::max(d, 2);
    d = std::max(d, basis);
    if (veel) d = std::max(d, 4);
    return d;
}

std::string waardetekst(extended v, int decimalen) {
    std::string s = vast(decimalen, v);
    // Example: 123456.789 with 4 decimals is "123456.7890", 11 characters; without decimals it is
    // "123457", so 2 decimals fit: "123456.79".
    if (s.size() >= 9) {
        // Too long: whole numbers, then as many decimals as eight
        // characters leave room for.
        s = vast(0, v);
        if (s.size() < 8) s = vast(8 - static_cast<int>(s.size()), v);
    }
    return s;
}

// Each round trims one character from every cell with a separator while all of them end in 0;
// cells without one neither block nor take part. "1.00" and "3.00" become "1." and "3.", then "1"
// and "3".
void zondereindnullen(std::vector<std::string>& cellen) {
    const char sep = decimaalteken();
    auto heeftsep = [sep](const std::string& c) { return c.find(sep) != std::string::npos; };
    for (;;) {
        bool metsep = false, allenul = true;
        for (const std::string& c : cellen) {
            if (!heeftsep(c)) continue;
            metsep = true;
            allenul = allenul && c.back() == '0';
        }
        if (!metsep || !allenul) break;
        for (std::string& c : cellen)
            if (heeftsep(c)) c.pop_back();
    }
    for (std::string& c : cellen)
        if (!c.empty() && c.back() == sep) c.pop_back();
}

std::string metspatie(std::string tekst) {
    if (!tekst.empty() && tekst[0] == '-') tekst.insert(1, 1, ' ');
    return tekst;
}

namespace {

// A column of computed values with d decimals, undefined cells marked.
Tabelkolom waardekolom(const std::string& kop, const std::vector<Evaluation>& w, int rijen,
                       int decimalen) {
    // Rows past the end of w get ONBEPAALD_TEKST just like undefined values; zeros are trimmed
    // before the blank goes in after a minus sign.
    Tabelkolom kolom{kop, {}};
    for (int k = 0; k < rijen; ++k) {
        const std::size_t i = static_cast<std::size_t>(k);
        kolom.cellen.push_back(i < w.size() && w[i].defined ? waardetekst(w[i].value, decimalen)
                                                            : std::string(ONBEPAALD_TEKST));
    }
    zondereindnullen(kolom.cellen);
    for (std::string& c : kolom.cellen)
        c = metspatie(std::move(c));
    return kolom;
}

} // namespace

std::vector<Tabelkolom> waardetabel(const Tabelbegin& b, int rijen, const std::string& xkop,
                                    const std::vector<Grafiekwaarden>& grafieken, bool veel,
                                    Xkolom xsoort) {
    rijen = std::max(rijen, 0);
    std::vector<Tabelkolom> kolommen;
    if (xsoort == Xkolom::Parameter) {
        // A curve's t runs over a part of its range that nobody typed (a
        // twentieth of tmax - tmin, often a multiple of pi): its digits are
        // shown as those of the values beside it.
        std::vector<Evaluation> t;
        for (int k = 0; k < rijen; ++k)
            t.push_back({tabelx(b, k), true});
        kolommen.push_back(waardekolom(xkop, t, rijen, kolomdecimalen(t, b.stap, veel)));
    } else {
        Tabelkolom xkolom{xkop, {}};
        for (int k = 0; k < rijen; ++k)
            xkolom.cellen.push_back(metspatie(xtekst(tabelx(b, k), b)));
        kolommen.push_back(std::move(xkolom));
    }

    // Each graph column first gets decimals from its own values; with exactly two columns, 3 and 5
    // become 3 for both.
    std::vector<int> decimalen;
    for (const Grafiekwaarden& g : grafieken)
        decimalen.push_back(kolomdecimalen(g.waarden, b.stap, veel));
    // Two graphs side by side are compared, so they share their decimals.
    if (decimalen.size() == 2) decimalen[0] = decimalen[1] = std::min(decimalen[0], decimalen[1]);

    for (std::size_t g = 0; g < grafieken.size(); ++g)
        kolommen.push_back(
            waardekolom(grafieken[g].naam, grafieken[g].waarden, rijen, decimalen[g]));
    return kolommen;
}

std::vector<Grafiekwaarden> grafiekwaarden(tfunctielijst& doc, const Tabelbegin& b, int rijen,
                                           int item) {
    std::vector<Grafiekwaarden> uit;
    auto voegtoe = [&](titem& it, int lid) {
        const tfunctie* f = it.functie();
        it.ZetParameterwaarden(lid);
        Grafiekwaarden w{f->naam, {}};
        for (int r = 0; r < rijen; ++r)
            w.waarden.push_back(f->Evaluate(tabelx(b, r)));
        // Drawing expects the slider values, or the first member, in place.
        it.ZetParameterwaarden(0);
        uit.push_back(std::move(w));
    };
    // A curve gives an x and a y column per member, member after member: two members give x, y, x,
    // y.
    if (tkromme* k = item >= 0 ? doc.kromme(item) : nullptr) {
        // A curve's rows are values of t: its x and its y there.
        const std::string xnaam = doc.assen.xnaam.empty() ? "x" : doc.assen.xnaam;
        const std::string ynaam = doc.assen.ynaam.empty() ? "y" : doc.assen.ynaam;
        for (int lid = 0; lid < k->AantalGrafieken(); ++lid) {
            k->ZetParameterwaarden(lid);
            Grafiekwaarden x{xnaam, {}}, y{ynaam, {}};
            for (int r = 0; r < rijen; ++r) {
                const tkromme::Punt p = k->Evaluate(tabelx(b, r));
                // An undefined point stores NIETGEZET with defined false, so both of its cells are
                // marked undefined.
                x.waarden.push_back({p.defined ? p.x : NIETGEZET, p.defined});
                y.waarden.push_back({p.defined ? p.y : NIETGEZET, p.defined});
            }
            uit.push_back(std::move(x));
            uit.push_back(std::move(y));
        }
        k->ZetParameterwaarden(0);
        return uit;
    }
    if (item >= 0) {
        if (!doc.functie(item)) return uit;
        titem& it = doc.item(item);
        for (int lid = 0; lid < it.AantalGrafieken(); ++lid)
            voegtoe(it, lid);
        return uit;
    }
    // Without item, the graphs in the order grafiekvan numbers them; the first number with no
    // graph ends the list.
    const int n = doc.aantalgrafieken();
    for (int k = 0; k < n; ++k) {
        const std::optional<Grafiek> g = doc.grafiekvan(k);
        if (!g) break;
        voegtoe(doc.item(g->index), g->lid);
    }
    return uit;
}

int eigenbreedte(const Tabelkolom& kolom, const Tekstbreedte& meet) {
    int w = std::max(MIN_KOLOMBREEDTE, meet(kolom.kop));
    for (const std::string& c : kolom.cellen)
        w = std::max(w, meet(c));
    return w;
}

// With own widths 50, 60, 70: in 400 pixels all get 80, since 3·80 + 5 fits; in 240 pixels each
// gets 10 plus lround(25/3) = 8 more, giving 68, 78, 88; in 210 pixels or less each gets only 10
// more.
std::vector<int> kolombreedtes(const std::vector<int>& eigen, int breedte) {
    const int n = static_cast<int>(eigen.size());
    if (n == 0) return {};
    const int m = *std::max_element(eigen.begin(), eigen.end());
    const int totaal = std::accumulate(eigen.begin(), eigen.end(), 0);
    if ((m + 10) * n + 5 < breedte) return std::vector<int>(eigen.size(), m + 10);
    const int extra =
        10 * n + totaal >= breedte
            ? 10
            : 10 + static_cast<int>(std::lround(double(breedte - 5 - totaal - 10 * n) / n));
    std::vector<int> uit;
    for (int w : eigen)
        uit.push_back(w + extra);
    return uit;
}

int zichtbarerijen(int clienthoogte, int paneelhoogte, int rijhoogte) {
    // Each row takes its height plus a one-pixel line, and 4 pixels are kept aside: 400 − 60 − 4 =
    // 336 over 20-pixel rows gives 336/21 = 16.
    return std::max(1, (clienthoogte - paneelhoogte - 4) / (std::max(rijhoogte, 1) + 1));
}

int tabelvensterbreedte(const std::vector<int>& kolommen, int knoprand, int schermbreedte) {
    // Columns 80 and 80 with a button edge at 100 give max(185, 104) + 20 = 205, capped at half
    // the screen.
    int w = std::accumulate(kolommen.begin(), kolommen.end(), 0) + 25;
    w = std::max(w, knoprand + 4) + 20;
    return std::min(w, schermbreedte / 2);
}

} // namespace lumetra
