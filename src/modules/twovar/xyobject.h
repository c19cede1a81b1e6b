#pragma once
// The document of the two-variable module (`txyobject`): the function
// z = f(x, y), the box it is shown in, the two viewing angles, the grid
// steps of the surface, the level lines and the switches of the 3-D view;
// and its ".xy" file. No Qt.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "editor/functie.h"

namespace lumetra {

// The grid steps of the surface and the number of level lines lie in
// 2..MAX_XYSTAPPEN; the level map samples at most MAX_NIVEAURASTER points a
// side (a file may ask for more; it gets this many).
inline constexpr std::int32_t MIN_XYSTAPPEN = 2;
inline constexpr std::int32_t MAX_XYSTAPPEN = 200;
inline constexpr std::int32_t MAX_NIVEAURASTER = 50;

inline constexpr int XY_VERSIE = 30;

inline constexpr const char* XY_BESCHADIGD_MELDING =
    "Dit bestand is geen bestand met een functie van twee variabelen of is beschadigd.\r"
    "Kan bestand niet laden.";

class txyobject {
  public:
    // The default document: f = x^2 + y^2 over -2..2 x -2..2, z from 0 to 8.
    txyobject();
    // The document "Nieuw" makes: the same box, no function.
    static std::unique_ptr<txyobject> leeg();
    txyobject(const txyobject& other); // a deep copy, compiled as the original
    txyobject& operator=(const txyobject&) = delete;

    // ---- stored ----
    extended xmin = -2, xmax = 2, ymin = -2, ymax = 2, zmin = 0, zmax = 8;
    extended phi = 30, teta = 60; // degrees
    std::string xmintekst, xmaxtekst, ymintekst, ymaxtekst, zmintekst, zmaxtekst, phitekst,
        tetatekst;
    std::unique_ptr<tfunctie> functie; // never null
    std::int32_t xstappen = 10, ystappen = 20;
    std::int32_t niveaulijnen = 8;
    std::int32_t niveauraster = MAX_NIVEAURASTER;
    // Used only when their texts are not empty (only a file sets them).
    extended eerstniveau = NIETGEZET, niveaustap = NIETGEZET;
    std::string eerstniveautekst, niveaustaptekst;
    bool xconstant = true, yconstant = true, assen = false, gevuld = true;

    // ---- not stored ----
    std::string bestandspad, bestandsnaam;
    // Confirmed in the dialog or read from a file: the window draws.
    bool geldig = false;

    // Compiles f with x and y (z names the vertical axis), no parameters.
    // False when it does not compile so; f then cannot be evaluated.
    bool compileer();
    // f(x, y), or nothing where it is undefined or not finite.
    std::optional<extended> waarde(extended x, extended y) const;
    // The texts of the eight numbers in general format.
    void zetteksten();

  private:
    bool gecompileerd_ = false;
};

// Whether the formula can be f: it compiles with x and y and no parameters.
bool geldigxyvoorschrift(tfunctie& f);

struct XyGelezen {
    std::unique_ptr<txyobject> document; // none on failure
    std::string melding;
    bool ok() const { return document != nullptr; }
};

// Reads a whole ".xy" file into a new document (marked geldig, compiled),
// or refuses it with one message. Every count is checked; a number that
// would drive a loop or a pixel must be finite.
XyGelezen leesxy(std::string_view bytes);
// The file, version 30.
std::string schrijfxy(const txyobject& doc);

} // namespace lumetra
