/*
 * Command-line stepping of first-order, system and second-order differential equations. leesopties
 * reads flag-value pairs into Opties and chooses the mode from how many --ode and --ode2 flags
 * were given. runOdeCli checks the step size, then one of three runners compiles each formula with
 * vertaal and wraps it with alsfunctie. The runner steps from the start point with the module's
 * berekenvolgendepunt and prints each point through regel. The closures made by alsfunctie hold
 * references to the compiled results, so those results must stay alive for the whole loop.
 */
#include "app/odecli.h"

#include <cstdio>
#include <iostream>
#include <map>
#include <optional>

#include "app/cligetal.h"
#include "engine/codepage.h"
#include "engine/compiler.h"
#include "modules/diffeq/dvloop.h"

namespace lumetra {

namespace {

const char* const USAGE =
    "gebruik: lumetra-eval --ode F [--x NAAM] [--y NAAM] --start X0:Y0\n"
    "         lumetra-eval --ode F --ode G --start X0:Y0:T0\n"
    "         lumetra-eval --ode2 F --start X0:Y0:V0\n"
    "             [--step H] [--steps N] [--method euler|heun|rk4] [--mode x|xy]\n"
    "             [--param NAAM=WAARDE]...\n";

struct Opties {
    std::vector<std::string> formules; // --ode, once or twice
    std::string tweede;                // --ode2
    std::string xnaam = "x", ynaam = "y";
    std::map<std::string, extended> parameters;
    std::vector<extended> start;
    extended stap = STANDAARDSTAP;
    long stappen = 10;
    Dvmethode methode = DV_RUNGEKUTTA;
    // Set by --mode xy. Only the first- and second-order runners pass it on; the system runner
    // ignores it.
    bool besteXofY = false;
};

// Lowercases ASCII letters A-Z only; other bytes, including cp1252 accented letters, are left as
// they are. Names given with --param are stored in this form.
std::string klein(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

// Splits on ':' and parses each piece, so "1:2:3" gives three values. If parseNumber rejects any
// one piece, the whole start fails.
std::optional<std::vector<extended>> leesstart(const std::string& s) {
    std::vector<extended> waarden;
    std::size_t begin = 0;
    for (;;) {
        const std::size_t dubbelepunt = s.find(':', begin);
        extended v;
        // On the last piece dubbelepunt is npos, so the length npos - begin makes substr take the
        // rest of the string.
        if (!parseNumber(s.substr(begin, dubbelepunt - begin), v)) return std::nullopt;
        waarden.push_back(v);
        if (dubbelepunt == std::string::npos) return waarden;
        begin = dubbelepunt + 1;
    }
}

// Fills the options; false when they make no sense.
bool leesopties(const std::vector<std::string>& args, Opties& o) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Every option takes a value, so a flag in last place, and with it any odd number of
        // arguments, is refused.
        if (i + 1 >= args.size()) return false;
        const std::string& w = args[++i];
        if (a == "--ode") {
            o.formules.push_back(w);
        } else if (a == "--ode2") {
            // A second --ode2, or an empty one, is refused. --ode may repeat, and its count is
            // judged after the loop.
            if (!o.tweede.empty() || w.empty()) return false;
            o.tweede = w;
        } else if (a == "--x") {
            o.xnaam = w;
        } else if (a == "--y") {
            o.ynaam = w;
        } else if (a == "--param") {
            const std::size_t is = w.find('=');
            extended v;
            // The name must be non-empty and the value must parse. "a=2" stores 2 under "a"; "=2"
            // and "a" are refused. A later --param with the same name overwrites the earlier one.
            if (is == std::string::npos || is == 0 || !parseNumber(w.substr(is + 1), v))
                return false;
            o.parameters[klein(utf8ToCp1252(w.substr(0, is)))] = v;
        } else if (a == "--start") {
            const auto s = leesstart(w);
            if (!s) return false;
            o.start = *s;
        } else if (a == "--step") {
            if (!parseNumber(w, o.stap)) return false;
        } else if (a == "--steps") {
            char* eind = nullptr;
            o.stappen = std::strtol(w.c_str(), &eind, 10);
            // strtol must consume the whole text, so "12x" and "" fail. Negative counts and counts
            // above MAX_DVSTAPPEN also fail. A count of 0 prints only the start point.
            if (w.empty() || *eind != '\0' || o.stappen < 0 || o.stappen > MAX_DVSTAPPEN)
                return false;
        } else if (a == "--method") {
            if (w == "euler")
                o.methode = DV_EULER;
            else if (w == "heun")
                o.methode = DV_VOORSPELLER;
            else if (w == "rk4")
                o.methode = DV_RUNGEKUTTA;
            else
                return false;
        } else if (a == "--mode") {
            if (w != "x" && w != "xy") return false;
            o.besteXofY = w == "xy";
        } else {
            return false;
        }
    }
    // Three shapes are accepted. One --ode needs X0:Y0, two --ode need X0:Y0:T0, and --ode2 alone
    // needs X0:Y0:V0. Mixing --ode with --ode2, three or more --ode, a missing --start or a wrong
    // number of start values all fail.
    const bool eerste = o.formules.size() == 1 && o.tweede.empty();
    const bool systeem = o.formules.size() == 2 && o.tweede.empty();
    const bool tweede = o.formules.empty() && !o.tweede.empty();
    const std::size_t nodig = eerste ? 2 : 3;
    return (eerste || systeem || tweede) && o.start.size() == nodig;
}

std::string getal(extended v) {
    char buf[64];
    // %g drops trailing zeros, so a value prints with at most 18 significant digits.
    std::snprintf(buf, sizeof buf, "%.18Lg", v);
    return buf;
}

// The formula compiled with the given second and third variables, its
// parameters set; nothing (after printing the message) when it does not
// compile.
std::optional<CompileResult> vertaal(const std::string& formule, const Opties& o,
                                     const std::string& tweede, const std::string& derde) {
    CompileOptions c;
    c.xName = utf8ToCp1252(o.xnaam);
    c.secondName = utf8ToCp1252(tweede);
    c.thirdName = utf8ToCp1252(derde);
    c.allowParameters = true;
    CompileResult r = CompileFormula(formulaFromUtf8(formule), c);
    if (!r.ok) {
        // Compile errors go to standard output with the "error: " prefix, like the results. An
        // empty compiler message is replaced by a fixed text.
        std::cout << "error: "
                  << (r.message.empty() ? "Geen correct voorschrift" : formulaToUtf8(r.message))
                  << '\n';
        return std::nullopt;
    }
    // The parameters the compiler lists are filled into slots from 1 upward in that order. Any
    // parameter without a --param value gets 1. If "a" is the first listed parameter and --param
    // a=3 was given, slot 1 becomes 3.
    for (std::size_t i = 0; i < r.parameters.size(); ++i) {
        const auto it = o.parameters.find(r.parameters[i]);
        r.compiled.slots[i + 1] = it == o.parameters.end() ? 1 : it->second;
    }
    return r;
}

// Captures r by reference; the runners keep r in a local optional that outlives every call made
// during the stepping.
Xfunctie alsfunctie(const CompileResult& r) {
    return [&r](extended x) { return Evaluate(r.compiled, x); };
}

void regel(std::initializer_list<extended> waarden) {
    bool eerste = true;
    for (extended v : waarden) {
        if (!eerste) std::cout << '\t';
        std::cout << getal(v);
        eerste = false;
    }
    std::cout << '\n';
}

int eersteorde(const Opties& o) {
    // For dy/dx the y name is the second variable, and there is no third.
    const auto r = vertaal(o.formules[0], o, o.ynaam, "");
    if (!r) return 1;
    const Eerstefunctie f = eerstefunctie(alsfunctie(*r));
    Dvpunt p;
    p.x = o.start[0];
    p.y = o.start[1];
    beginrichting(f, p.x, p.y, false, p);
    regel({p.x, p.y});
    for (long i = 0; i < o.stappen; ++i) {
        // The first failing step prints "undefined" and ends the loop. The exit code stays 0.
        if (!berekenvolgendepunt(f, p, o.stap, o.methode, o.besteXofY)) {
            std::cout << "undefined\n";
            break;
        }
        regel({p.x, p.y});
    }
    return 0;
}

int systeem(const Opties& o) {
    // Both formulas of the system use the y name as second variable and "t" as third; the x name
    // stays the first.
    const auto rf = vertaal(o.formules[0], o, o.ynaam, "t");
    if (!rf) return 1;
    const auto rg = vertaal(o.formules[1], o, o.ynaam, "t");
    if (!rg) return 1;
    const Systeemfunctie f = systeemfunctie(alsfunctie(*rf));
    const Systeemfunctie g = systeemfunctie(alsfunctie(*rg));
    Sdvpunt p{o.start[0], o.start[1], o.start[2]};
    regel({p.t, p.x, p.y});
    for (long i = 0; i < o.stappen; ++i) {
        if (!berekenvolgendepunt(f, g, p, o.stap, o.methode)) {
            std::cout << "undefined\n";
            break;
        }
        regel({p.t, p.x, p.y});
    }
    return 0;
}

int tweedeorde(const Opties& o) {
    // The third variable is the y name with a prime added, so with --y u the formula may use u and
    // u'.
    const auto r = vertaal(o.tweede, o, o.ynaam, o.ynaam + "'");
    if (!r) return 1;
    const Tweedefunctie f = tweedefunctie(alsfunctie(*r));
    Secdvpunt p{o.start[0], o.start[1], o.start[2], true, o.start[2] > 0};
    regel({p.x, p.y, p.v});
    for (long i = 0; i < o.stappen; ++i) {
        if (!berekenvolgendepunt(f, p, o.stap, o.methode, o.besteXofY)) {
            std::cout << "undefined\n";
            break;
        }
        regel({p.x, p.y, p.v});
    }
    return 0;
}

} // namespace

bool isodeopdracht(const std::vector<std::string>& args) {
    for (const std::string& a : args)
        if (a == "--ode" || a == "--ode2") return true;
    return false;
}

int runOdeCli(const std::vector<std::string>& args) {
    Opties o;
    if (!leesopties(args, o)) {
        std::cerr << USAGE;
        return 2;
    }
    // Checked only after parsing succeeds, so bad arguments give exit 2 before a bad step size can
    // give 1.
    if (!geldigestap(o.stap)) {
        std::cout << "error: Kies getal ongelijk 0\n";
        return 1;
    }
    // Parsing has already made sure --ode2 never comes together with --ode, so testing it first
    // picks the mode unambiguously.
    if (!o.tweede.empty()) return tweedeorde(o);
    return o.formules.size() == 2 ? systeem(o) : eersteorde(o);
}

} // namespace lumetra
