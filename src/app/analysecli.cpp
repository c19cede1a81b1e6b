/*
 * Runs the slopes and web command-line modes. The arguments are read into one options record, the
 * formula is compiled without parameters under the chosen variable name, and a mode routine is
 * handed a function that evaluates it. Both public entry points go through draai, which differs
 * per mode only in the flag, the usage text and the routine passed in. The routine writes to
 * standard output and its return value becomes the status. Argument errors print the usage to
 * standard error with status 2; a formula that does not compile prints its message with status 1.
 */
#include "app/analysecli.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>

#include "app/cligetal.h"
#include "engine/codepage.h"
#include "engine/compiler.h"
#include "engine/evaluator.h"
#include "modules/analysis/koorden.h"
#include "modules/analysis/webiteratie.h"

namespace lumetra {

namespace {

const char* const KOORDEN_USAGE = "gebruik: lumetra-eval --slopes X0 [--h H] [--x NAAM] FORMULE\n";
const char* const WEB_USAGE = "gebruik: lumetra-eval --web U [--steps N] [--x NAAM] FORMULE\n"
                              "         (N van 0 tot en met 99999)\n";

// Holds what both modes read. h is used only by slopes and stappen only by web. heeftpunt and
// heeftformule record that the two required arguments appeared.
struct Opties {
    std::string modus; // "--slopes" or "--web"
    extended punt = 0;
    bool heeftpunt = false;
    extended h = 1;
    long stappen = 10;
    std::string xnaam = "x";
    std::string formule;
    bool heeftformule = false;
};

bool leesopties(const std::vector<std::string>& args, Opties& o) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // An argument counts as an option only when it is the mode's own flag, --x, or the flag
        // that belongs to this mode. So --h under --web, or --steps under --slopes, falls through
        // to the formula branch and is refused there.
        const bool optie = a == o.modus || a == "--x" || (o.modus == "--slopes" && a == "--h") ||
                           (o.modus == "--web" && a == "--steps");
        if (!optie) {
            // A second bare word, or any unrecognised word that starts with two dashes, makes the
            // whole line invalid. A single "-" or a negative number such as "-2" is taken as the
            // formula.
            if (o.heeftformule || (a.size() > 1 && a.rfind("--", 0) == 0)) return false;
            o.formule = a;
            o.heeftformule = true;
            continue;
        }
        // Every option needs a following value, so a flag given as the last argument fails instead
        // of reading past the end.
        if (i + 1 >= args.size()) return false;
        const std::string& w = args[++i];
        if (a == o.modus) {
            // The mode flag's own value is the start point (X0 or U), read as a number or a
            // constant text; repeating the flag overwrites it.
            if (!parseNumber(w, o.punt)) return false;
            o.heeftpunt = true;
        } else if (a == "--h") {
            if (!parseNumber(w, o.h)) return false;
        } else if (a == "--steps") {
            char* eind = nullptr;
            const long n = std::strtol(w.c_str(), &eind, 10);
            // strtol must consume the whole word, and the count must lie in 0 .. MAX_ITERATEN−1.
            // For example "12x" stops at 'x' and is refused, and an empty word is refused as well.
            if (w.empty() || *eind != '\0' || n < 0 || n >= MAX_ITERATEN) return false;
            o.stappen = n;
        } else {
            // --x needs a non-empty variable name.
            if (w.empty()) return false;
            o.xnaam = w;
        }
    }
    // The start point and the formula are both required; h and the step count keep their defaults
    // of 1 and 10 when not given.
    return o.heeftpunt && o.heeftformule;
}

std::string getal(extended v) {
    char buf[64];
    // %.18Lg prints up to 18 significant digits of the long double and drops trailing zeros, so
    // 0.5 prints as 0.5.
    std::snprintf(buf, sizeof buf, "%.18Lg", v);
    return buf;
}

// The formula as the modules take it: no parameters. None, with the
// message printed, when it does not compile.
std::optional<Compiled> vertaal(const Opties& o) {
    CompileOptions c;
    // The name and the formula are converted from UTF-8 to the engine's 8-bit text, and parameters
    // are refused, so the formula depends on the variable alone.
    c.xName = utf8ToCp1252(o.xnaam);
    c.allowParameters = false;
    const CompileResult r = CompileFormula(formulaFromUtf8(o.formule), c);
    if (!r.ok) {
        // An empty compiler message falls back to the engine's generic Dutch text.
        std::cout << "error: "
                  << (r.message.empty() ? "Geen correct voorschrift" : formulaToUtf8(r.message))
                  << '\n';
        return std::nullopt;
    }
    return r.compiled;
}

// The mode flag is stored before the options are read, so leesopties knows which extra option
// belongs to this mode. The lambda captures the compiled code by reference, which stays valid
// because reken runs inside this call.
int draai(const std::vector<std::string>& args, const char* modus, const char* gebruik,
          int (*reken)(const Opties&, const Functiewaarde&)) {
    Opties o;
    o.modus = modus;
    if (!leesopties(args, o)) {
        std::cerr << gebruik;
        return 2;
    }
    const std::optional<Compiled> code = vertaal(o);
    if (!code) return 1;
    return reken(o, [&code](extended x) { return Evaluate(*code, x); });
}

int koorden(const Opties& o, const Functiewaarde& f) {
    const Evaluation p = f(o.punt);
    // When f has no value at X0, or koordenmogelijk refuses the point with this h, a single
    // "undefined" line stands for the whole result.
    if (!p.defined || !koordenmogelijk(o.punt, o.h)) {
        std::cout << "undefined\n";
        return 0;
    }
    // Chords run from k = AANTAL_KOORDEN down to 1, each obtained from koorde with step index k. A
    // chord without a value still prints its dx.
    for (int k = AANTAL_KOORDEN; k >= 1; --k) {
        const Koorde c = koorde(f, o.punt, p.value, o.h, k);
        std::cout << getal(c.dx);
        if (c.gedefinieerd)
            std::cout << '\t' << getal(c.dy) << '\t' << getal(c.helling) << '\n';
        else
            std::cout << "\tundefined\n";
    }
    return 0;
}

int web(const Opties& o, const Functiewaarde& f) {
    Webiteratie w(f);
    // start refuses a U where f has no value, which gives one "undefined" line.
    if (!w.start(o.punt)) {
        std::cout << "undefined\n";
        return 0;
    }
    // At most o.stappen steps are taken; the loop stops at the first step that does not return
    // Verder and keeps the list as far as it got.
    for (long n = 0; n < o.stappen; ++n)
        if (w.stap() != Webiteratie::Stap::Verder) break;
    const std::vector<Iteraat>& l = w.lijst();
    // Lines are numbered from 1. An iterate whose y is not set according to iteraatgezet prints
    // "undefined" in place of its value.
    for (std::size_t i = 0; i < l.size(); ++i) {
        std::cout << i + 1 << '\t' << getal(l[i].x) << '\t';
        std::cout << (iteraatgezet(l[i].y) ? getal(l[i].y) : "undefined") << '\n';
    }
    return 0;
}

} // namespace

// The flag anywhere in the arguments selects the mode. runEvalCli tests slopes before web, so a
// line with both runs slopes.
bool iskoordenopdracht(const std::vector<std::string>& args) {
    for (const std::string& a : args)
        if (a == "--slopes") return true;
    return false;
}

bool iswebopdracht(const std::vector<std::string>& args) {
    for (const std::string& a : args)
        if (a == "--web") return true;
    return false;
}

int runKoordenCli(const std::vector<std::string>& args) {
    return draai(args, "--slopes", KOORDEN_USAGE, koorden);
}

int runWebCli(const std::vector<std::string>& args) {
    return draai(args, "--web", WEB_USAGE, web);
}

} // namespace lumetra
