#pragma once
// The document of the complex-functions module (`tcomplexobject`): the
// function f(z), the coordinate systems of the domain plane (x, y) and of
// the range plane (u, v), the counts of the grids and of the samples, and
// the cut of the argument; and its ".cmp" file. No Qt.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "editor/functie.h"
#include "modules/complex/complexwaarde.h"
#include "plot/assen.h"

namespace lumetra {

inline constexpr int CMP_VERSIE = 30;

// What a document may hold: the grids and the samples drive drawing loops.
inline constexpr std::int32_t MAX_CMP_LIJNEN = 200;
inline constexpr std::int32_t MAX_CMP_PUNTEN = 1000;

inline constexpr const char* CMP_BESCHADIGD_MELDING =
    "Dit bestand is geen bestand met een complexe functie of is beschadigd.\r"
    "Kan bestand niet laden.";

class tcomplexobject {
  public:
    // All defaults, the function empty.
    tcomplexobject();
    // The module's first document: f(z) = z², compiled.
    static std::unique_ptr<tcomplexobject> eerste();
    // A deep copy of axes and function, compiled as the original.
    tcomplexobject(const tcomplexobject& other);
    tcomplexobject& operator=(const tcomplexobject&) = delete;

    // Compiles the function for z; false (and it has no value anywhere)
    // when it is no complex function.
    bool compileer();
    bool gedefinieerd() const { return functie && functie->geldig; }
    // f at z under this document's cut.
    Complexuitkomst waarde(complexgetal z) const;

    std::string bestandspad, bestandsnaam; // not stored
    t_assen domein, bereik;
    std::unique_ptr<tfunctie> functie;
    std::int32_t cirkels = 5;
    std::int32_t stralen = 6;
    std::string reservetekst = "2";
    extended reserve = 2;
    std::int32_t punten = 50;
    std::string snedetekst = "0";
    extended snede = 0;
    std::int32_t horizontalelijnen = 9; // lines of constant x
    std::int32_t verticalelijnen = 9;   // lines of constant y
};

// The domain's default axes (x and y from -4 to 4) and the range's (u and
// v from -16 to 16).
t_assen complexdomein();
t_assen complexbereik();

// A ".cmp" file read into a new document: the document, or one Dutch message.
struct CmpGelezen {
    std::unique_ptr<tcomplexobject> document; // none on failure
    std::string melding;
    bool ok() const { return document != nullptr; }
};
CmpGelezen leescmp(std::string_view bytes);
std::string schrijfcmp(const tcomplexobject& d);

} // namespace lumetra
