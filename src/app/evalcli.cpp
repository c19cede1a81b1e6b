/*
 * Entry point of lumetra-eval. Help, version and unknown options are handled first; then the other
 * modes are tried in a fixed order, and only when none is asked for does the plain evaluator read
 * its own options. The plain evaluator compiles one formula, given as UTF-8 text or built from
 * typed keys, and fills its parameters. It can dump the compiled code or write a PNG of the
 * formula, then prints the value at each point. In batch mode each input line carries its own
 * formula, point and parameters, and errors are printed per line without stopping.
 */
#include "app/evalcli.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/analysecli.h"
#include "app/cligetal.h"
#include "app/complexcli.h"
#include "app/formulapng.h"
#include "app/geldcli.h"
#include "app/lpcli.h"
#include "app/odecli.h"
#include "app/opdrachtregel.h"
#include "app/recurcli.h"
#include "app/taylorcli.h"
#include "editor/formulamodel.h"
#include "engine/codepage.h"
#include "engine/compiler.h"
#include "engine/constanttext.h"
#include "engine/evaluator.h"
#include "engine/numbertext.h"

namespace lumetra {

namespace {

// Written to standard error with status 2 for any malformed plain-mode or batch command line.
const char* const USAGE =
    "gebruik: lumetra-eval [--x NAAM] [--y NAAM] [--param NAAM=WAARDE]... [--domain VAN:TOT]\n"
    "                      [--bytes] [--text] [--typed] [--png BESTAND] FORMULE [X...]\n"
    "         lumetra-eval --batch   (regels FORMULE<TAB>X[<TAB>NAAM=WAARDE]... op invoer)\n"
    "         lumetra-eval --ode F [--ode G] | --ode2 F  --start X0:Y0[:T0|:V0] ...\n"
    "         lumetra-eval --lp min|max DOELFUNCTIE [--no-shadow]  (voorwaarden op invoer)\n"
    "         lumetra-eval --sequence REGEL... [--nmin N] [--index n|t] --terms A:B\n"
    "         lumetra-eval --taylor N [--about A] [--x NAAM] FORMULE\n"
    "         lumetra-eval --slopes X0 [--h H] [--x NAAM] FORMULE\n"
    "         lumetra-eval --web U [--steps N] [--x NAAM] FORMULE\n"
    "         lumetra-eval --annuity K P N | --bond F N K R | --compound K P N ...\n"
    "         lumetra-eval --complex [--cut C] FORMULE RE:IM...\n";

struct Options {
    std::string xName = "x";
    std::string yName = "y";
    std::map<std::string, extended> params; // lower-case names
    // The domain starts as the widest range, −NIETGEZET to NIETGEZET, until --domain sets both
    // ends.
    extended lower = -NIETGEZET, upper = NIETGEZET;
    bool bytes = false;
    bool text = false;
    bool batch = false;
    bool typed = false; // FORMULA is a key sequence typed into an empty formula
    std::string png;    // where to write the formula's picture, when asked
    std::string formula;
    bool haveFormula = false;
    std::vector<std::string> points;
};

// Only ASCII A..Z is lowered; other bytes, such as 8-bit letters, keep their case.
std::string lower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

// Takes NAME=VALUE with a non-empty name. The name is converted to the engine's 8-bit text and
// lower-cased, and a repeated name keeps its last value. For example "A=pi/2" stores π/2 under
// "a".
bool parseAssignment(const std::string& s, std::map<std::string, extended>& params) {
    std::size_t eq = s.find('=');
    // eq == 0 refuses a word such as "=3" that has no name.
    if (eq == std::string::npos || eq == 0) return false;
    extended v;
    if (!parseNumber(s.substr(eq + 1), v)) return false;
    params[lower(utf8ToCp1252(s.substr(0, eq)))] = v;
    return true;
}

std::string valueText(extended v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.18Lg", v);
    return buf;
}

std::string messageText(const CompileResult& r) {
    return r.message.empty() ? "Geen correct voorschrift" : formulaToUtf8(r.message);
}

// The formula in the engine's own 8-bit text.
CompileResult compileText(const std::string& text, const Options& o) {
    CompileOptions c;
    c.xName = utf8ToCp1252(o.xName);
    c.yName = utf8ToCp1252(o.yName);
    // Unlike the module modes, this mode accepts equations and parameters and limits the domain.
    c.allowEquation = true;
    c.allowParameters = true;
    c.lower = o.lower;
    c.upper = o.upper;
    return CompileFormula(text, c);
}

CompileResult compile(const std::string& formulaUtf8, const Options& o) {
    return compileText(formulaFromUtf8(formulaUtf8), o);
}

// Parameters get their given values, or 1.
void setParameters(CompileResult& r, const std::map<std::string, extended>& params) {
    for (std::size_t i = 0; i < r.parameters.size(); ++i) {
        auto it = params.find(r.parameters[i]);
        // Parameter i is written to slot i + 1, so slot 0 is never touched here, and the order of
        // r.parameters must match the slots.
        r.compiled.slots[i + 1] = it == params.end() ? 1 : it->second;
    }
}

std::string evaluateText(const CompileResult& r, extended x, bool asText) {
    Evaluation e = Evaluate(r.compiled, x);
    if (!e.defined) return "undefined";
    // --text prints the value through getaltekst; otherwise it prints 18 significant digits.
    return asText ? getaltekst(-1, e.value) : valueText(e.value);
}

void printBytes(const CompileResult& r) {
    std::cout << "code:";
    // Each code byte is printed as an unsigned number, with a 0 written after the last one.
    for (char c : r.compiled.code())
        std::cout << ' ' << static_cast<int>(static_cast<unsigned char>(c));
    std::cout << " 0\n";
    std::cout << "slots: " << r.compiled.slotCount() << '\n';
    // Slots are numbered from 1 up to slotCount().
    for (int i = 1; i <= r.compiled.slotCount(); ++i)
        std::cout << "slot " << i << " = " << valueText(r.compiled.slots[i]) << '\n';
    std::cout << "parameters:";
    for (const auto& p : r.parameters)
        std::cout << ' ' << cp1252ToUtf8(p);
    std::cout << '\n';
}

int runBatch(const Options& o) {
    std::string line;
    while (std::getline(std::cin, line)) {
        // A trailing carriage return from CRLF input is dropped before the line is split on tabs.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::vector<std::string> fields;
        std::stringstream ss(line);
        std::string f;
        while (std::getline(ss, f, '\t'))
            fields.push_back(f);
        // A line with fewer than two fields prints an error, and reading goes on with the next
        // line.
        if (fields.size() < 2) {
            std::cout << "error: verwacht FORMULE<TAB>X\n";
            continue;
        }
        // Each line starts from the command-line options, so parameters set on one line never
        // carry over into the next.
        Options local = o;
        bool ok = true;
        // Fields from the third onward are parameters; the first bad one stops the loop and
        // rejects the line.
        for (std::size_t i = 2; i < fields.size() && ok; ++i)
            ok = parseAssignment(fields[i], local.params);
        extended x;
        if (!ok) {
            std::cout << "error: parameter niet als NAAM=WAARDE\n";
            continue;
        }
        // The point is checked after the parameters and before compiling, so each line reports
        // only its first error.
        if (!parseNumber(fields[1], x)) {
            std::cout << "error: geen getal: " << fields[1] << '\n';
            continue;
        }
        CompileResult r = compile(fields[0], local);
        if (!r.ok) {
            std::cout << "error: " << messageText(r) << '\n';
            continue;
        }
        setParameters(r, local.params);
        std::cout << evaluateText(r, x, o.text) << '\n';
    }
    return 0;
}

} // namespace

// Returns 0 when done, 1 for a formula, typing, PNG or point error, and 2 for arguments that make
// no sense.
int runEvalCli(int argc, char** argv) {
    Options o;
    // argv[0], the program's name, is left out of the arguments.
    std::vector<std::string> args(argv + 1, argv + argc);
    // Every option of every mode; anything else that starts with "--" is a
    // mistake, not a formula.
    // clang-format off
    const Regelantwoord antwoord = vraagvanregel(
        args, {"--x",        "--y",     "--param",  "--domain", "--bytes",  "--text",
               "--typed",    "--png",   "--batch",  "--ode",    "--ode2",   "--start",
               "--step",     "--steps", "--method", "--mode",   "--lp",     "--no-shadow",
               "--sequence", "--nmin",  "--index",  "--terms",  "--taylor", "--about",
               // the slopes and web graph modes
               "--slopes",   "--h",     "--web",
               // the financial modes
               "--annuity", "--bond", "--compound", "--periods", "--present-value",
               "--table", "--interest", "--at", "--contract", "--single", "--premium",
               "--payout", "--life-annuity", "--death", "--survival",
               // the complex mode
               "--complex", "--cut"});
    // clang-format on
    switch (antwoord.vraag) {
    case Regelvraag::Hulp: std::cout << evalhulptekst(); return 0;
    case Regelvraag::Versie: std::cout << versieregel("lumetra-eval") << '\n'; return 0;
    case Regelvraag::Onbekend:
        std::cerr << onbekendeoptieregel("lumetra-eval", antwoord.optie) << '\n';
        return 2;
    case Regelvraag::Geen: break;
    }
    // When a line holds flags of several modes, the first match in this order wins. The plain
    // evaluator below runs only when none matches.
    if (isodeopdracht(args)) return runOdeCli(args);
    if (islpopdracht(args)) return runLpCli(args, std::cin, std::cout, std::cerr);
    if (isrijopdracht(args)) return runRijCli(args);
    if (istayloropdracht(args)) return runTaylorCli(args);
    if (iskoordenopdracht(args)) return runKoordenCli(args);
    if (iswebopdracht(args)) return runWebCli(args);
    if (isgeldopdracht(args)) return runGeldCli(args);
    if (iscomplexopdracht(args)) return runComplexCli(args);
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // value() takes the next argument and moves i past it; it returns false when the option is
        // the last argument.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--x") {
            // The comma operator writes the usage first and then returns 2.
            if (!value(o.xName)) return std::cerr << USAGE, 2;
        } else if (a == "--y") {
            if (!value(o.yName)) return std::cerr << USAGE, 2;
        } else if (a == "--param") {
            if (!value(v) || !parseAssignment(v, o.params)) return std::cerr << USAGE, 2;
        } else if (a == "--domain") {
            std::size_t colon;
            // --domain splits at the first colon, and both sides must be numbers. For example
            // "0:pi" gives lower 0 and upper π.
            if (!value(v) || (colon = v.find(':')) == std::string::npos ||
                !parseNumber(v.substr(0, colon), o.lower) ||
                !parseNumber(v.substr(colon + 1), o.upper))
                return std::cerr << USAGE, 2;
        } else if (a == "--bytes") {
            o.bytes = true;
        } else if (a == "--text") {
            o.text = true;
        } else if (a == "--typed") {
            o.typed = true;
        } else if (a == "--png") {
            if (!value(o.png) || o.png.empty()) return std::cerr << USAGE, 2;
        } else if (a == "--batch") {
            o.batch = true;
        } else if (a == "--") {
            // Everything after -- is the formula and its points, even when it
            // starts with dashes.
            for (++i; i < args.size(); ++i) {
                // The first word after -- becomes the formula unless one was already given; every
                // other word becomes a point.
                if (o.haveFormula)
                    o.points.push_back(args[i]);
                else
                    o.formula = args[i], o.haveFormula = true;
            }
        } else if (o.haveFormula) {
            // Once a formula is set, every further plain word is a point.
            o.points.push_back(a);
        } else {
            o.formula = a;
            o.haveFormula = true;
        }
    }
    // A batch has no single formula to draw.
    if (o.batch && !o.png.empty()) return std::cerr << USAGE, 2;
    // In batch mode the formula and points from the command line are ignored; input lines supply
    // them.
    if (o.batch) return runBatch(o);
    if (!o.haveFormula) {
        std::cerr << USAGE;
        return 2;
    }
    // The UTF-8 formula becomes the engine's 8-bit text, which is what is compiled unless --typed
    // replaces it.
    std::string text = formulaFromUtf8(o.formula);
    std::unique_ptr<teditnode> tree;
    if (o.typed) {
        // --typed feeds the formula text as key strokes into an empty editor tree, and the tree's
        // linear text replaces the formula. That text is printed, so the result of the typing can
        // be checked.
        FormuleModel model(&tree);
        std::string fout;
        if (!typToetsen(model, o.formula, fout)) {
            std::cout << "error: " << fout << '\n';
            return 1;
        }
        text = lineairetekst(tree.get());
        std::cout << "linear: " << formulaToUtf8(text) << '\n';
    }
    if (!o.png.empty()) {
        // A formula given as text becomes what a function made from text
        // holds: one text box with the whole formula.
        if (!tree) {
            // The tree is a main list holding one text box with the whole formula.
            tree = maakknoop(LIJST, "hoofdlijst");
            tree->voegtoe(maakknoop(TEKSTVAK, text));
        }
        std::string fout;
        // The picture is written before compiling, so a formula that then fails to compile may
        // already have left its PNG.
        if (!writeFormulaPng(tree.get(), o.png, argv[0], fout)) {
            std::cout << "error: " << fout << '\n';
            return 1;
        }
    }
    // Compiling uses the text, possibly replaced by the typed tree's linear form.
    CompileResult r = compileText(text, o);
    if (!r.ok) {
        std::cout << "error: " << messageText(r) << '\n';
        return 1;
    }
    setParameters(r, o.params);
    // The byte dump comes after the parameters are filled, so the slots show the values that will
    // be used.
    if (o.bytes) printBytes(r);
    for (const std::string& p : o.points) {
        extended x;
        // The first point that is not a number ends the run with status 1, after the points before
        // it have printed.
        if (!parseNumber(p, x)) {
            std::cout << "error: geen getal: " << p << '\n';
            return 1;
        }
        std::cout << evaluateText(r, x, o.text) << '\n';
    }
    return 0;
}

} // namespace lumetra
