#pragma once
// The start menu's content without its window: which entries a level offers
// under the current profile, where they stand, which small buttons show, and
// what closing the menu window means. The window draws and hit-tests what
// this gives it.
#include <QString>

#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "shell/instelobject.h"

namespace lumetra {

// Menu levels besides the submenu numbers 2000 and 3000.
inline constexpr std::int32_t NIVEAU_TITEL = -2;
inline constexpr std::int32_t NIVEAU_PROFIELEN = -1;
inline constexpr std::int32_t NIVEAU_HOOFDMENU = 0;

// Choices on the profile list are this plus the profile's index.
inline constexpr std::int32_t PROFIELKEUZE = 1000;
// The profile list has one entry per place of the menu window. A settings
// file with more profiles lists its first eight: a school keeps one profile
// per class or year, and a teacher with more groups gives each its own
// settings file.
inline constexpr std::size_t maxmenuprofielen = 8;

struct tsubkeuze {
    QString opschrift;
    std::int32_t modulenummer = 0;
    bool operator==(const tsubkeuze&) const = default;
};

struct tmenukeuze {
    QString opschrift;
    bool zichtbaar = false;
    bool speelt = false; // the mouse is over it
    bool heeftsub = false;
    std::int32_t modulenummer = 0; // what choosing the entry makes the menu's choice
    // The six animation pictures are this name followed by 0..5; empty: none.
    QString plaatjes;
    std::vector<tsubkeuze> sublijst; // the pop-up list of a submenu entry
};

// Slots 1-4 (indices 0-3) are the left column and 5-8 the right one, top to
// bottom.
inline constexpr std::size_t aantalmenukeuzes = 8;
using Menukeuzes = std::array<tmenukeuze, aantalmenukeuzes>;

// The small buttons along the bottom: bit k is button k (1 Info, 2 Help,
// 3 Profiel, 4 Menu, 5 Stop).
using Menuknoppen = std::bitset<6>;

struct tmenu {
    QString titel; // empty on the title screen and the profile list
    Menukeuzes keuzes;
    Menuknoppen knoppen;
};

// Whether the module with this number is part of the program; a module that
// is not is never offered. No predicate: every module is.
using Modulebestaat = std::function<bool(std::int32_t)>;

// The content of one level. profielnamen are the names of the profile list
// (Windows-1252); startniveau is the level the program started at (0 once
// the main menu loop runs).
tmenu vulmenu(std::int32_t niveau, const tinstelobject& profiel,
              const std::vector<std::string>& profielnamen, std::int32_t startniveau,
              const Modulebestaat& modulebestaat = {});

// The visible entries to the top of their columns, the columns balanced so
// that they differ by at most one, and short columns one row down so that
// the menu does not hang from its title.
void schikken(Menukeuzes& keuzes);

// The level the main menu loop starts at.
std::int32_t eersteniveau(bool eerste, std::size_t aantalprofielen);

enum class Sluitactie {
    Stoppen, // the window closes and the program ends
    Blijven, // the window stays open, at `niveau`
    Module,  // the window closes, the module opens, and the menu returns at `niveau`
};

struct Sluitbesluit {
    Sluitactie actie = Sluitactie::Blijven;
    std::int32_t niveau = NIVEAU_HOOFDMENU;
    std::int32_t profiel = -1; // a profile chosen on the profile list: its index
    bool operator==(const Sluitbesluit&) const = default;
};

// What closing the menu window means for the choice made (-2 none, as with
// the window's close button, -1 "Stop"). vraagStoppen asks "Wil je echt
// stoppen ?" and answers true for Yes; it is asked only when the profile
// wants the question.
Sluitbesluit sluitvraag(std::int32_t menukeuze, std::int32_t niveau, std::int32_t startniveau,
                        bool stoppen, const std::function<bool()>& vraagStoppen);

} // namespace lumetra
