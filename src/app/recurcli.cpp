/*
 * Runs lumetra-eval's sequence mode. leesopties turns option/value pairs into Opties, and
 * runRijCli builds a trecurobject from the given lines, parses and computes it, then prints a
 * tab-separated table. The exit status is 2 for unusable arguments, 1 when parsing yields no
 * sequence and 0 otherwise.
 */
#include "app/recurcli.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <map>

#include "app/cligetal.h"
#include "engine/codepage.h"
#include "modules/sequences/recurobject.h"

namespace lumetra {

namespace {

const char* const USAGE =
    "gebruik: lumetra-eval --sequence REGEL [--sequence REGEL]... [--nmin N] [--index n|t]\n"
    "             [--param NAAM=WAARDE]... --terms A:B\n";

struct Opties {
    std::vector<std::string> regels;
    std::int64_t nmin = 0;
    bool tindex = false;
    std::map<std::string, extended> parameters;
    std::int64_t van = 0, tot = -1;
};

// Accepts only a whole decimal string that fits a long long: "12" gives 12, while "", "12a" and an
// out-of-range value (errno set) fail and leave uit untouched.
bool geheel(const std::string& s, std::int64_t& uit) {
    char* eind = nullptr;
    errno = 0;
    const long long v = std::strtoll(s.c_str(), &eind, 10);
    if (s.empty() || *eind != '\0' || errno != 0) return false;
    uit = v;
    return true;
}

// Arguments are read strictly in pairs of option and value; a trailing option without a value, or
// any other word, fails the whole parse.
bool leesopties(const std::vector<std::string>& args, Opties& o) {
    bool termen = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (i + 1 >= args.size()) return false;
        const std::string& w = args[++i];
        if (a == "--sequence") {
            o.regels.push_back(formulaFromUtf8(w));
        } else if (a == "--nmin") {
            if (!geheel(w, o.nmin) || o.nmin < 0 || o.nmin > MAX_NMIN) return false;
        } else if (a == "--index") {
            if (w != "n" && w != "t") return false;
            o.tindex = w == "t";
        } else if (a == "--param") {
            const std::size_t is = w.find('=');
            extended v;
            if (is == std::string::npos || is == 0 || !parseNumber(w.substr(is + 1), v))
                return false;
            // Names are converted to the codepage and lower-cased in ASCII, so --param A=1 and
            // --param a=2 share a key and the later value wins.
            std::string naam = utf8ToCp1252(w.substr(0, is));
            for (char& c : naam)
                if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
            o.parameters[naam] = v;
        } else if (a == "--terms") {
            // The split is at the first colon: "3:7" gives van 3 and tot 7, and geheel also takes
            // a sign, so "-2:5" is accepted.
            const std::size_t dp = w.find(':');
            if (dp == std::string::npos || !geheel(w.substr(0, dp), o.van) ||
                !geheel(w.substr(dp + 1), o.tot))
                return false;
            termen = true;
        } else {
            return false;
        }
    }
    // Rows beyond the last term any computation makes would all be empty.
    return termen && !o.regels.empty() && o.van <= o.tot &&
           o.tot - o.van < static_cast<std::int64_t>(MAX_TERMEN) + MAX_NMIN;
}

std::string getal(extended v) {
    char buf[64];
    // Gives up to 18 significant digits with trailing zeros dropped, so 2.5 prints as "2.5".
    std::snprintf(buf, sizeof buf, "%.18Lg", v);
    return buf;
}

} // namespace

// Also true when "--sequence" is only the value of another option.
bool isrijopdracht(const std::vector<std::string>& args) {
    for (const std::string& a : args)
        if (a == "--sequence") return true;
    return false;
}

int runRijCli(const std::vector<std::string>& args) {
    Opties o;
    if (!leesopties(args, o)) {
        std::cerr << USAGE;
        return 2;
    }
    trecurobject d;
    // The document then holds only the --sequence lines.
    d.lijnen.clear();
    for (const std::string& r : o.regels)
        d.lijnen.push_back(std::make_unique<tfunctie>(r));
    d.zetnmin(o.nmin);
    d.tindex = o.tindex;
    d.parametersToegestaan = !o.parameters.empty();
    d.ontleed();
    if (!d.heeftrijen()) {
        std::cout << "error: " << formulaToUtf8(GEEN_VERGELIJKINGEN_MELDING) << '\n';
        return 1;
    }
    for (const auto& [naam, waarde] : o.parameters)
        d.zetparameter(naam, waarde);
    d.bereken();
    // When index tot lies at or past the computed reach, terms are asked for up to tot+1 so that
    // the last row can be filled.
    if (o.tot >= d.bereikt()) d.meer(o.tot + 1);

    std::cout << indexvariabele(o.tindex);
    for (const textrafun& t : d.weergave)
        std::cout << '\t' << formulaToUtf8(t.naam);
    std::cout << '\n';
    for (std::int64_t i = o.van; i <= o.tot; ++i) {
        std::cout << i;
        for (std::size_t w = 0; w < d.weergave.size(); ++w) {
            std::cout << '\t';
            const tsysteem* t = d.termenvan(w);
            // A sequence without a term system, or with an unset term, leaves its cell empty
            // between the tabs.
            const extended v = t ? rijterm(*t, i) : NIETGEZET;
            if (v != NIETGEZET) std::cout << getal(v);
        }
        std::cout << '\n';
    }
    return 0;
}

} // namespace lumetra
