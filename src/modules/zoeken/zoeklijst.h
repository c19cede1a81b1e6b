#pragma once
// The search lists of the formula-search game: named categories of hidden
// functions, each with the axes it is shown on, and their ".SRC" file; the
// comparison of an attempt with the hidden function. No Qt, so the tests,
// the fuzzer and the list generator use it as it is.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "editor/functie.h"
#include "plot/assen.h"

namespace lumetra {

// The version a list file is written with; the function and axes records
// inside it are read against the version the file states.
inline constexpr int ZOEK_VERSIE = 30;
// What a stored list may claim before it is taken as damaged: the game's
// task box counts up to 1000, and no school uses more categories than that.
inline constexpr std::int32_t MAX_RUBRIEKEN = 1000;
inline constexpr std::int32_t MAX_ZOEKFUNCTIES = 1000;

inline constexpr const char* ZOEK_BESCHADIGD_MELDING =
    "Dit bestand is geen lijst met zoekvoorschriften of is beschadigd.\rKan bestand niet laden.";

// One hidden function with its own axes, and whether it was played.
struct tzoekfunctie {
    // An empty formula on the axes x from -4 to 4 and y from -3 to 3.
    tzoekfunctie();
    tzoekfunctie(const tzoekfunctie& ander);
    tzoekfunctie& operator=(const tzoekfunctie& ander);
    tzoekfunctie(tzoekfunctie&&) = default;
    tzoekfunctie& operator=(tzoekfunctie&&) = default;

    // Compiles the formula against the axes' names; false when it does not
    // compile (the game then has nothing to show).
    bool compileer(bool requireEquation = false);

    std::unique_ptr<tfunctie> functie;
    t_assen assen;
    bool gedaan = false; // solved, or its tries used up; not stored
};

struct trubriek {
    std::string naam;
    std::vector<tzoekfunctie> functies;
};

struct tzoeklijst {
    std::vector<trubriek> rubrieken;
    int aantalfuncties() const;
    // The indices of the categories that hold at least one function: the
    // ones the game offers.
    std::vector<int> speelbarerubrieken() const;
};

// A list file is read only when its name, in upper case, holds ".SRC".
bool issrcnaam(std::string_view naam);

// The bytes of a list file as a fresh list, every function compiled against
// its axes; none when the file is damaged.
std::unique_ptr<tzoeklijst> leeszoeklijst(std::string_view bytes);
std::string schrijfzoeklijst(const tzoeklijst& lijst);

// ---- comparing an attempt --------------------------------------------------

inline constexpr int VERGELIJKPUNTEN = 100;
// An attempt that differs at no more points than this is right.
inline constexpr int MAX_VERSCHILPUNTEN = 2;

using Waardefunctie = std::function<Evaluation(extended)>;

// The points x_j = xmin + j(xmax - xmin)/100, j = 1..100, at which the
// attempt g differs from the hidden f: by more than (ymax - ymin)/100, or
// where either is undefined.
int verschilpunten(const Waardefunctie& f, const Waardefunctie& g, extended xmin, extended xmax,
                   extended ymin, extended ymax);
inline bool goedepoging(int verschil) {
    return verschil <= MAX_VERSCHILPUNTEN;
}

// The vertical range a task is judged and shown in. A range left blank in
// the editor is taken from the function's values over its horizontal range
// (with a tenth of margin each way), or -3..3 when it has none.
struct Bereik {
    extended ymin = -3, ymax = 3;
};
Bereik verticaalbereik(const t_assen& assen, const Waardefunctie& f);

} // namespace lumetra
