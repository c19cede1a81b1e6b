/*
 * Runs the complex mode. Options are read into Opties, the formula is compiled as a complex
 * function, and each RE:IM point is evaluated with the cut angle and printed as two parts or as
 * undefined. Usage errors give status 2 before anything is compiled. A formula the complex
 * compiler refuses gives status 1, and no point is printed.
 */
#include "app/complexcli.h"

#include <cstdio>
#include <iostream>

#include "app/cligetal.h"
#include "editor/functie.h"
#include "engine/codepage.h"
#include "modules/complex/complexwaarde.h"

namespace lumetra {

namespace {

const char* const USAGE = "gebruik: lumetra-eval --complex [--cut C] FORMULE RE:IM...\n";

struct Opties {
    extended snede = 0;
    std::string formule;
    bool heeftformule = false;
    std::vector<complexgetal> punten;
};

// "RE:IM", each part a number or a constant text such as "pi/2".
bool leespunt(const std::string& tekst, complexgetal& z) {
    const std::size_t dubbelepunt = tekst.find(':');
    // Exactly one colon is allowed: "1:2" splits into re 1 and im 2, while "1" or "1:2:3" is
    // refused.
    if (dubbelepunt == std::string::npos || tekst.find(':', dubbelepunt + 1) != std::string::npos)
        return false;
    return parseNumber(tekst.substr(0, dubbelepunt), z.re) &&
           parseNumber(tekst.substr(dubbelepunt + 1), z.im);
}

bool leesopties(const std::vector<std::string>& args, Opties& o) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // The mode flag may stand anywhere and is skipped.
        if (a == "--complex") continue;
        if (a == "--cut") {
            if (i + 1 >= args.size() || !parseNumber(args[++i], o.snede)) return false;
            continue;
        }
        // The first other word is the formula. Every later word must be a point, so a stray word
        // without a colon fails in leespunt.
        if (!o.heeftformule) {
            o.formule = a;
            o.heeftformule = true;
            continue;
        }
        complexgetal z;
        if (!leespunt(a, z)) return false;
        o.punten.push_back(z);
    }
    // Having no points is allowed: the formula is still compiled and nothing is printed.
    return o.heeftformule;
}

// A part that is zero prints as 0, whatever its sign.
std::string getal(extended v) {
    // Assigning 0 replaces −0 with +0, so a negative zero part prints 0 and not -0.
    if (v == 0) v = 0;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.18Lg", v);
    return buf;
}

} // namespace

bool iscomplexopdracht(const std::vector<std::string>& args) {
    for (const std::string& a : args)
        if (a == "--complex") return true;
    return false;
}

int runComplexCli(const std::vector<std::string>& args) {
    Opties o;
    if (!leesopties(args, o)) {
        std::cerr << USAGE;
        return 2;
    }
    tfunctie f(formulaFromUtf8(o.formule));
    // f.compiled() is read below only after this call has succeeded.
    if (!compileercomplex(f)) {
        std::cout << "error: " << GEEN_COMPLEXE_FUNCTIE << '\n';
        return 1;
    }
    for (const complexgetal& z : o.punten) {
        const Complexuitkomst u = complexwaarde(f.compiled(), z, o.snede);
        if (u.ok)
            std::cout << getal(u.w.re) << '\t' << getal(u.w.im) << '\n';
        else
            std::cout << "undefined\n";
    }
    return 0;
}

} // namespace lumetra
