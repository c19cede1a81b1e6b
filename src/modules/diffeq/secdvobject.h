#pragma once
// The document of the second-order module: y'' = f(x, y, y') with its axes,
// the start point and slope, the step, the method and the stepping mode,
// the numbers together with their texts as typed, an extra function and a
// curve to compare with; and its ".2de" file. No Qt.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "modules/diffeq/dvbestand.h"
#include "modules/diffeq/dvstap.h"

namespace lumetra {

// The name of the third variable: the slope of the vertical variable.
inline constexpr const char* AFGELEIDENAAM = "y'";

class tsecdvobject {
  public:
    // y'' = y'x from (0, 0) with slope 1, x from -4 to 5, y from -5 to 4,
    // Runge-Kutta with step 0.1, stepping along y where the slope is steep.
    tsecdvobject();
    tsecdvobject(const tsecdvobject& other); // a deep copy
    tsecdvobject& operator=(const tsecdvobject&) = delete;

    Dvgrafieken grafieken; // the axes (x, y), the extra function and the curve
    t_assen& assen() { return grafieken.assen(); }
    const t_assen& assen() const { return grafieken.assen(); }
    tfunctie* extrafunctie() const { return grafieken.extrafunctie(); }
    tkromme* kromme() const { return grafieken.kromme(); }

    std::unique_ptr<tfunctie> f; // never null
    extended stapgrootte = STANDAARDSTAP;
    std::string staptekst = "0.1";
    bool richting = true; // the start arrow points towards increasing x
    std::int32_t methode = DV_RUNGEKUTTA;
    std::int32_t modus = 1; // 0 best-x, 1 best-x-or-y
    // The start state; also the current state while a run goes on.
    extended x0 = 0, y0 = 0, v0 = 1;
    std::string x0tekst = "0", y0tekst = "0", v0tekst = "1";

    std::string bestandsnaam;
    bool gedefinieerd = false;

    // Compiles f with x, y and y' (no parameters), then the extra function
    // and the curve; false when f does not compile.
    bool compileer();
    Tweedefunctie tweede() const;
};

// Whether the formula compiles with x, y and y' and without parameters;
// it then holds its code.
bool geldigetweedeafgeleide(tfunctie& f);

inline constexpr const char* TWEEDE_BESCHADIGD_MELDING =
    "Dit bestand is geen bestand met een tweede orde differentiaalvergelijking of is "
    "beschadigd.\rKan bestand niet laden.";

using TweedeGelezen = Dvgelezen<tsecdvobject>;

TweedeGelezen lees2de(std::string_view bytes);
std::string schrijf2de(const tsecdvobject& doc);

} // namespace lumetra
