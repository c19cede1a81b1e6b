/*
 * Runs lumetra-eval's Taylor mode. leesopties collects the degree, the centre, the variable name
 * and one formula. runTaylorCli compiles the formula without parameters, computes its series about
 * the centre and prints one line for each k up to the degree.
 */
#include "app/taylorcli.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "app/cligetal.h"
#include "engine/codepage.h"
#include "engine/compiler.h"
#include "engine/taylorreeks.h"

namespace lumetra {

namespace {

const char* const USAGE = "gebruik: lumetra-eval --taylor N [--about A] [--x NAAM] FORMULE\n"
                          "         (N van 0 tot en met 32)\n";

struct Opties {
    int graad = -1;
    extended punt = 0;
    std::string xnaam = "x";
    std::string formule;
    bool heeftformule = false;
};

// Any word other than the three options is the formula, and a second such word fails. Each option
// consumes the next argument, so in --about -1 the -1 is read as a number, not as a formula.
bool leesopties(const std::vector<std::string>& args, Opties& o) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const bool optie = a == "--taylor" || a == "--about" || a == "--x";
        if (!optie) {
            if (o.heeftformule) return false;
            o.formule = a;
            o.heeftformule = true;
            continue;
        }
        if (i + 1 >= args.size()) return false;
        const std::string& w = args[++i];
        if (a == "--taylor") {
            char* eind = nullptr;
            const long n = std::strtol(w.c_str(), &eind, 10);
            // The degree must be a whole decimal number from 0 up to, but not including,
            // TAYLOR_TERMEN.
            if (w.empty() || *eind != '\0' || n < 0 || n >= TAYLOR_TERMEN) return false;
            o.graad = int(n);
        } else if (a == "--about") {
            if (!parseNumber(w, o.punt)) return false;
        } else {
            if (w.empty()) return false;
            o.xnaam = w;
        }
    }
    return o.graad >= 0 && o.heeftformule;
}

std::string getal(extended v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.18Lg", v);
    return buf;
}

} // namespace

bool istayloropdracht(const std::vector<std::string>& args) {
    for (const std::string& a : args)
        if (a == "--taylor") return true;
    return false;
}

int runTaylorCli(const std::vector<std::string>& args) {
    Opties o;
    if (!leesopties(args, o)) {
        std::cerr << USAGE;
        return 2;
    }
    // The module's function under study has no parameters: an unknown
    // name is an error here as it is there.
    CompileOptions c;
    c.xName = utf8ToCp1252(o.xnaam);
    c.allowParameters = false;
    const CompileResult r = CompileFormula(formulaFromUtf8(o.formule), c);
    if (!r.ok) {
        // A compile failure that has no message of its own falls back to a fixed Dutch text.
        std::cout << "error: "
                  << (r.message.empty() ? "Geen correct voorschrift" : formulaToUtf8(r.message))
                  << '\n';
        return 1;
    }
    const std::optional<taylorpolynoom> reeks = taylorreeks(r.compiled, o.punt);
    if (!reeks) {
        std::cout << "undefined\n";
        return 0;
    }
    for (int k = 0; k <= o.graad; ++k) {
        // A series cut short ends at lengte; each degree past it prints undefined.
        if (k >= reeks->lengte) {
            std::cout << k << "\tundefined\n";
            continue;
        }
        const extended ck = (*reeks)[k];
        // Multiplying by k! gives the k-th derivative at the centre: for sin about 0, c_3 = -1/6
        // and 3! = 6, which gives -1.
        std::cout << k << '\t' << getal(ck) << '\t' << getal(ck * taylorfaculteit(k)) << '\n';
    }
    return 0;
}

} // namespace lumetra
