#include "app/lpcli.h"

#include <istream>
#include <ostream>

#include "engine/codepage.h"
#include "modules/linprog/lprapport.h"

namespace lumetra {

namespace {

const char* const GEBRUIK =
    "gebruik: lumetra-eval --lp min|max DOELFUNCTIE [--no-shadow]  (voorwaarden op invoer)\n";

// The engine's texts use '\r' as line break; a terminal wants '\n'.
std::string uitvoer(const std::string& cp1252) {
    std::string t = cp1252ToUtf8(cp1252);
    for (char& c : t)
        if (c == '\r') c = '\n';
    return t;
}

} // namespace

bool islpopdracht(const std::vector<std::string>& args) {
    for (const std::string& a : args)
        if (a == "--lp") return true;
    return false;
}

int runLpCli(const std::vector<std::string>& args, std::istream& invoer, std::ostream& uit,
             std::ostream& fout) {
    std::string richting, doel;
    bool schaduw = true, heeftdoel = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--lp" && i + 1 < args.size() && richting.empty()) {
            richting = args[++i];
        } else if (args[i] == "--no-shadow") {
            schaduw = false;
        } else if (!heeftdoel) {
            doel = args[i];
            heeftdoel = true;
        } else {
            fout << GEBRUIK;
            return 2;
        }
    }
    if ((richting != "min" && richting != "max") || !heeftdoel) {
        fout << GEBRUIK;
        return 2;
    }
    std::vector<std::string> regels;
    std::string regel;
    // As many lines as a problem can have rows, and a few more for comments;
    // the translation refuses a larger problem with its own message.
    while (regels.size() < 4 * LP_MAXRIJEN + 1 && std::getline(invoer, regel))
        regels.push_back(utf8ToCp1252(regel));
    const Lpvertaling v = Vertaal(
        utf8ToCp1252(doel), richting == "min" ? Lprichting::Minimum : Lprichting::Maximum, regels);
    if (!v.ok) {
        uit << "error: " << uitvoer(v.melding) << "\n";
        return 1;
    }
    const Lpoplossing o = Los(v.programma);
    if (!o.ok()) {
        uit << uitvoer(lpmelding(o)) << "\n";
        return 0;
    }
    uit << uitvoer(rtfnaartekst(lprapport(v.programma, o, schaduw)));
    return 0;
}

} // namespace lumetra
