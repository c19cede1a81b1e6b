/*
 * Runs financial calculations from the command line. lees turns the arguments into an Opdracht
 * holding exactly one mode, the positional values that follow it and any options. runGeldCli then
 * hands it to one printing function per mode, and each writes tab-separated lines to standard
 * output. Arguments that make no sense print USAGE to standard error with exit 2, and an undefined
 * result prints "undefined" with exit 0.
 */
#include "app/geldcli.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>

#include "app/cligetal.h"
#include "modules/finance/geldrekenen.h"
#include "modules/finance/levensverzekering.h"

namespace lumetra {

namespace {

const char* const USAGE =
    "gebruik: lumetra-eval --annuity K P N\n"
    "         lumetra-eval --bond F N K R\n"
    "         lumetra-eval --compound K P N [--periods M]...\n"
    "         lumetra-eval --present-value [--table 76-80|90-94] [--interest I] [--at T]\n"
    "                      [--contract C] [--single P] [--premium Q:A:B] [--payout U:Y]\n"
    "                      [--life-annuity L:A:B] [--death B:A:B]\n"
    "         lumetra-eval --survival [--table 76-80|90-94]\n";

// The five modes: lees accepts exactly one of them, and isgeldopdracht looks for any of them.
const char* const MODI[] = {"--annuity", "--bond", "--compound", "--present-value", "--survival"};

// %.18Lg gives up to 18 significant digits and drops trailing zeros, so 2.5 prints as 2.5.
std::string getal(extended v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.18Lg", v);
    return buf;
}

// Accepts a whole decimal number from van to tot inclusive. The end pointer must reach the
// string's end, so "12a" and "" fail, while the leading blanks and sign that strtol skips are
// allowed. n is written only on success.
bool heel(const std::string& s, int van, int tot, int& n) {
    char* eind = nullptr;
    const long w = std::strtol(s.c_str(), &eind, 10);
    if (s.empty() || *eind != '\0' || w < van || w > tot) return false;
    n = int(w);
    return true;
}

// "A:B:C" into numbers; the first may be a fraction, the others are ages.
bool bedragleeftijden(const std::string& s, extended& bedrag, std::vector<int*> leeftijden) {
    std::vector<std::string> delen;
    std::size_t begin = 0;
    for (;;) {
        // When no colon is left, dubbele - begin is huge and substr takes the rest of the string.
        const std::size_t dubbele = s.find(':', begin);
        delen.push_back(s.substr(begin, dubbele - begin));
        if (dubbele == std::string::npos) break;
        begin = dubbele + 1;
    }
    if (delen.size() != leeftijden.size() + 1 || !parseNumber(delen[0], bedrag)) return false;
    for (std::size_t i = 0; i < leeftijden.size(); ++i)
        if (!heel(delen[i + 1], -100000, 100000, *leeftijden[i])) return false;
    return true;
}

// tafel 0 is the 76-80 table and 1 the 90-94 one; contract gathers the present-value options on
// top of Contract's own defaults.
struct Opdracht {
    std::string modus;
    std::vector<std::string> waarden; // the values right after the mode
    std::vector<int> periodes;
    int tafel = 0;
    Contract contract;
};

bool lees(const std::vector<std::string>& args, Opdracht& o) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        bool modus = false;
        for (const char* m : MODI)
            modus = modus || a == m;
        if (modus) {
            // A second mode makes the arguments invalid.
            if (!o.modus.empty()) return false;
            o.modus = a;
            // The number of positional values each mode takes right after itself, which the mode
            // functions index without further checks: 3 for annuity and compound, 4 for bond, none
            // for the others.
            const std::size_t aantal = a == "--annuity" || a == "--compound" ? 3
                                       : a == "--bond"                       ? 4
                                                                             : 0;
            for (std::size_t k = 0; k < aantal; ++k) {
                if (i + 1 >= args.size()) return false;
                o.waarden.push_back(args[++i]);
            }
            continue;
        }
        // Every token that is not a mode is an option with exactly one value, so a stray word
        // fails either here or as unknown below. A repeated option overwrites the earlier value,
        // except --periods, which accumulates.
        if (i + 1 >= args.size()) return false;
        const std::string& w = args[++i];
        Contract& c = o.contract;
        if (a == "--periods") {
            int m = 0;
            if (!heel(w, 1, MAX_KIES, m)) return false;
            o.periodes.push_back(m);
        } else if (a == "--table") {
            if (w == "76-80")
                o.tafel = 0;
            else if (w == "90-94")
                o.tafel = 1;
            else
                return false;
        } else if (a == "--interest") {
            if (!parseNumber(w, c.rente)) return false;
        } else if (a == "--at") {
            if (!heel(w, -100000, 100000, c.T)) return false;
        } else if (a == "--contract") {
            if (!heel(w, -100000, 100000, c.c)) return false;
        } else if (a == "--single") {
            if (!parseNumber(w, c.koopsom)) return false;
        } else if (a == "--premium") {
            if (!bedragleeftijden(w, c.premie, {&c.a1, &c.b1})) return false;
        } else if (a == "--payout") {
            if (!bedragleeftijden(w, c.uitkering, {&c.y})) return false;
        } else if (a == "--life-annuity") {
            if (!bedragleeftijden(w, c.lijfrente, {&c.a2, &c.b2})) return false;
        } else if (a == "--death") {
            if (!bedragleeftijden(w, c.overlijdensuitkering, {&c.a3, &c.b3})) return false;
        } else {
            return false;
        }
    }
    // The options of one mode make no sense with another.
    const bool verzekering = o.modus == "--present-value";
    // A second pass is needed because the mode may come after its options: in "--periods 4
    // --compound 100 5 2", --periods can only be accepted once --compound has been seen.
    for (const std::string& a : args)
        if ((a == "--periods" && o.modus != "--compound") ||
            (a == "--table" && !verzekering && o.modus != "--survival") ||
            (!verzekering &&
             (a == "--interest" || a == "--at" || a == "--contract" || a == "--single" ||
              a == "--premium" || a == "--payout" || a == "--life-annuity" || a == "--death")))
            return false;
    // Options without a mode are rejected.
    return !o.modus.empty();
}

// n must be 1 to MAX_LOOPTIJD. Prints the annuity on an "A" line, then for each year its number,
// interest, repayment, remaining debt and present value.
int annuiteitregels(const Opdracht& o) {
    extended K = 0, p = 0;
    int n = 0;
    if (!parseNumber(o.waarden[0], K) || !parseNumber(o.waarden[1], p) ||
        !heel(o.waarden[2], 1, MAX_LOOPTIJD, n))
        return std::cerr << USAGE, 2;
    const Annuiteit a = annuiteit(K, p, n);
    if (!a.geldig) return std::cout << "undefined\n", 0;
    std::cout << "A\t" << getal(a.A) << '\n';
    for (const Annuiteitsjaar& j : a.jaren)
        std::cout << j.k << '\t' << getal(j.rente) << '\t' << getal(j.aflossing) << '\t'
                  << getal(j.schuld) << '\t' << getal(j.contantewaarde) << '\n';
    return 0;
}

// The positional order is F, N, K, R, so the whole number of years is the second value.
int obligatieregels(const Opdracht& o) {
    extended F = 0, k = 0, r = 0;
    int n = 0;
    if (!parseNumber(o.waarden[0], F) || !heel(o.waarden[1], 1, MAX_LOOPTIJD, n) ||
        !parseNumber(o.waarden[2], k) || !parseNumber(o.waarden[3], r))
        return std::cerr << USAGE, 2;
    const Obligatie b = obligatie(F, n, k, r);
    if (!b.geldig) return std::cout << "undefined\n", 0;
    // Three summary lines, then for each year its number, cash flow, present value and running sum
    // of present values.
    std::cout << "V\t" << getal(b.waarde) << "\nD\t" << getal(b.duration) << "\nVOL\t"
              << getal(b.volatiliteit) << '\n';
    for (const Obligatiejaar& j : b.jaren)
        std::cout << j.j << '\t' << getal(j.kasstroom) << '\t' << getal(j.contantewaarde) << '\t'
                  << getal(j.somcw) << '\n';
    return 0;
}

// Here 0 years is allowed. Each period count gets its own line, so one undefined count does not
// stop the others.
int termijnregels(const Opdracht& o) {
    extended K = 0, p = 0;
    int n = 0;
    if (!parseNumber(o.waarden[0], K) || !parseNumber(o.waarden[1], p) ||
        !heel(o.waarden[2], 0, MAX_JAREN, n))
        return std::cerr << USAGE, 2;
    std::vector<int> periodes = o.periodes;
    // Without a choice: year, quarter, month, week and day, as the window lists them.
    const auto termijnen = begintermijnen();
    // Without --periods, the first KIES entries of begintermijnen are used.
    if (periodes.empty())
        for (int i = 0; i < KIES; ++i)
            periodes.push_back(termijnen[std::size_t(i)].m);
    for (int m : periodes) {
        const std::optional<extended> w = eindkapitaal(K, p, m, n);
        std::cout << m << '\t' << (w ? getal(*w) : std::string("undefined")) << '\n';
    }
    return 0;
}

int verzekeringregels(const Opdracht& o) {
    const auto& tafel = OVERLEVINGSTAFELS[std::size_t(o.tafel)];
    const Afgeleidetafel man = afgeleidetafel(tafel.l[MAN], o.contract.rente);
    const Afgeleidetafel vrouw = afgeleidetafel(tafel.l[VROUW], o.contract.rente);
    if (!man.geldig) return std::cout << "undefined\n", 0;
    const Contantewaarden m = contantewaarden(man, o.contract);
    const Contantewaarden v = contantewaarden(vrouw, o.contract);
    // Each line holds the item's name, then the value for men, then the value for women.
    auto regel = [](const char* naam, extended a, extended b) {
        std::cout << naam << '\t' << getal(a) << '\t' << getal(b) << '\n';
    };
    regel("single", m.koopsom, v.koopsom);
    regel("premium", m.premie, v.premie);
    regel("payout", m.uitkering, v.uitkering);
    regel("life-annuity", m.lijfrente, v.lijfrente);
    regel("death", m.overlijden, v.overlijden);
    regel("total", m.totaal, v.totaal);
    return 0;
}

int overlevingsregels(const Opdracht& o) {
    const auto& tafel = OVERLEVINGSTAFELS[std::size_t(o.tafel)];
    // One line per age from 0 to AANTAL_LEEFTIJDEN - 1 with the men's and women's numbers, printed
    // by the stream rather than by getal.
    for (int x = 0; x < AANTAL_LEEFTIJDEN; ++x)
        std::cout << x << '\t' << tafel.l[MAN][std::size_t(x)] << '\t'
                  << tafel.l[VROUW][std::size_t(x)] << '\n';
    return 0;
}

} // namespace

// Any token equal to a mode counts, wherever it stands, even when lees will later reject the
// arguments.
bool isgeldopdracht(const std::vector<std::string>& args) {
    for (const std::string& a : args)
        for (const char* m : MODI)
            if (a == m) return true;
    return false;
}

int runGeldCli(const std::vector<std::string>& args) {
    Opdracht o;
    if (!lees(args, o)) {
        std::cerr << USAGE;
        return 2;
    }
    if (o.modus == "--annuity") return annuiteitregels(o);
    if (o.modus == "--bond") return obligatieregels(o);
    if (o.modus == "--compound") return termijnregels(o);
    if (o.modus == "--present-value") return verzekeringregels(o);
    // lees guarantees one of the five modes, so what remains here is --survival.
    return overlevingsregels(o);
}

} // namespace lumetra
