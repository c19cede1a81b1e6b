#pragma once
// What the program is asked to do when it starts: which module or menu comes
// first, which documents to open, which buttons the graph window shows and
// where the assignment window stands. The parameters are only sorted out
// here; reading the documents is left to the shell, which owns them, so this
// runs (and is tested) without a screen or a window.
#include <QSize>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <bitset>
#include <cstdint>
#include <optional>
#include <vector>

namespace lumetra {

// The document kinds a start parameter can name, by their extension.
enum class Documentsoort {
    Grafiek,     // .grp, .grf, .grx
    Zoeklijst,   // .src
    Dvg,         // .dvg, first-order differential equation
    Sde,         // .sde, simultaneous differential equations
    Tweedeorde,  // .2de, second-order differential equation
    Lp,          // .lp, linear programming
    Xy,          // .xy, function of two variables
    Cmp,         // .cmp, complex function
    Disc,        // .disc, sequences
    OpdrachtRvf, // .rvf, assignment text in the rich-view format
    OpdrachtRtf, // .rtf, assignment text in RTF
    Les,         // .les
};

// The kind of an extension given without its dot, in any case.
std::optional<Documentsoort> documentsoort(QStringView extensie);

// A document to open: an absolute file path or a web address (which the
// caller downloads; isurl() tells them apart).
struct Startdocument {
    Documentsoort soort;
    QString pad;
    bool operator==(const Startdocument&) const = default;
};

struct Opdrachtvak {
    std::int32_t left = 0, top = 100, width = 300, height = 300;
    bool operator==(const Opdrachtvak&) const = default;
};

using Knoppenset = std::bitset<256>; // bit k: button k (1..255)

// The graph window's usual buttons, 1..23.
Knoppenset standaardknoppen();

// A lesson holds two assignment texts; further ones are not opened.
inline constexpr int maxopdrachtteksten = 2;

struct Startstatus {
    // -1 the title screen, 0 or 1000 the main menu, 2000 or 3000 that
    // submenu, anything else the module with that number, without a menu.
    std::int32_t startkeuze = -1;
    QStringList parameterlijst;
    // A settings file or address a parameter named; empty: the usual place.
    QString instellingenbestand;
    bool documentgegeven = false;  // a graph document was named
    bool zoeklijstgegeven = false; // a search list file was named
    Knoppenset zichtbareknoppen = standaardknoppen();
    Opdrachtvak opdrachtvak;
    bool geenopdrachttonen = false; // "NOSHOW"
    bool opdrachttonen = false;     // an assignment text or lesson file asks for its window
    bool tooninfo = false;          // "TOONINFO": the assignment window shows its placement
    // The folder of the last document named, where open and save dialogs start.
    QString startdocumentmap;
    std::vector<Startdocument> documenten; // in parameter order

    bool opdrachtvensterbijstart() const { return opdrachttonen && !geenopdrachttonen; }
};

struct Startomgeving {
    // The folder the user started the program in: relative names are theirs.
    QString werkmap;
    QSize scherm;
};

// The state before any parameter: the assignment window 400 pixels from the
// right edge of the screen.
Startstatus beginstatus(const QSize& scherm);

// A parameter list file is read no further than this.
inline constexpr qint64 maxparameterbestand = 1024 * 1024;
inline constexpr int maxparameterregels = 1000;

// The lines of a parameter list file, one parameter each; empty lines are
// skipped. Nothing when the file cannot be read.
std::optional<QStringList> leesparameterbestand(const QString& pad);

// The parameters in order (args without the program's name). A ".xqgrf"
// file that exists replaces everything collected so far by its lines, and
// what follows it is not read.
QStringList verzamelparameters(const QStringList& args, const QString& werkmap);

// A web address as an address (backslashes become slashes), an absolute
// path as it is, a relative one against the folder the user started in.
QString opgelostpad(const QString& p, const QString& werkmap);

// The numbers 1..255 in a text: runs of digits, anything else separates
// them; 0 and larger numbers add nothing.
Knoppenset getallenverzameling(QStringView tekst);

void verwerkparameter(Startstatus& status, const QString& p, const Startomgeving& omgeving);
// Every parameter of status.parameterlijst, in order.
void verwerkparameters(Startstatus& status, const Startomgeving& omgeving);

// A file that ships with the program (a search list, the help pages): the
// first folder that holds it, in the order given (typically the working
// folder, the program's folder, the installed data folder). Empty when none
// does.
QString vindmeegeleverd(const QString& naam, const QStringList& mappen);

} // namespace lumetra
