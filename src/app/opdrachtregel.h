#pragma once
// The manners both programs share on the command line: a help text, a
// version line and a one-line answer to an option they do not know. All of
// it works without a display, before any window or application object.
#include <string>
#include <string_view>
#include <vector>

namespace lumetra {

// What the arguments ask for besides the program's own work.
enum class Regelvraag {
    Geen,    // nothing: the program goes on
    Hulp,    // --help or -h: the help text, exit status 0
    Versie,  // --version: the version line, exit status 0
    Onbekend // an option the program does not know: one line, exit status 2
};

struct Regelantwoord {
    Regelvraag vraag = Regelvraag::Geen;
    std::string optie; // the unknown option, for Onbekend
};

// Looks for --help, -h, --version and options outside `bekend`. Everything
// after "--" is an operand, as is an argument that does not start with "--"
// (a formula such as -x^2 or a start parameter). Help and version win over
// an unknown option, so that "lumetra --foo --help" still helps.
Regelantwoord vraagvanregel(const std::vector<std::string>& args,
                            const std::vector<std::string_view>& bekend);

std::string lumetrahulptekst();
std::string evalhulptekst();
// "NAME VERSION (Qt X.Y.Z)".
std::string versieregel(std::string_view programma);
// "NAME: onbekende optie OPTION (zie NAME --help)".
std::string onbekendeoptieregel(std::string_view programma, std::string_view optie);

} // namespace lumetra
