#pragma once
// The document of the systems module: dx/dt = f(x, y, t), dy/dt = g(x, y, t)
// with the ranges of x, y and t, the start point, the step and the method,
// the numbers together with their texts as typed; and its ".sde" file.
// No Qt.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "modules/diffeq/dvbestand.h"
#include "modules/diffeq/dvstap.h"
#include "plot/assen.h"

namespace lumetra {

class tlindvobject {
  public:
    // dx/dt = y, dy/dt = -x from (0, 1) at t = 0, x and y from -2 to 2,
    // t from 0 to 7, Runge-Kutta with step 0.1.
    tlindvobject();
    tlindvobject(const tlindvobject& other); // a deep copy
    tlindvobject& operator=(const tlindvobject&) = delete;

    t_assen assen; // x horizontal, y vertical
    std::unique_ptr<tfunctie> f, g;
    extended stapgrootte = STANDAARDSTAP;
    std::string staptekst = "0.1";
    bool vooruit = true; // t increases; else every step uses -h
    std::int32_t methode = DV_RUNGEKUTTA;
    // The start point; also the current point while a run goes on.
    extended x0 = 0, y0 = 1, t0 = 0;
    std::string x0tekst = "0", y0tekst = "1", t0tekst = "0";
    extended tmin = 0, tmax = 7;
    std::string tmintekst = "0", tmaxtekst = "7";

    std::string bestandsnaam;
    bool gedefinieerd = false;

    // Compiles f and g with x, y and t (no parameters); false when either
    // does not compile.
    bool compileer();
    Systeemfunctie fx() const;
    Systeemfunctie gy() const;
};

// Whether the formula compiles with x, y and t and without parameters;
// it then holds its code.
bool geldigsysteemdeel(tfunctie& f);

inline constexpr const char* SDE_BESCHADIGD_MELDING =
    "Dit bestand is geen bestand met simultane differentiaalvergelijkingen of is beschadigd.\r"
    "Kan bestand niet laden.";

using SdeGelezen = Dvgelezen<tlindvobject>;

// Reads a whole ".sde" file into a new document; defined when both
// formulas compile.
SdeGelezen leessde(std::string_view bytes);
std::string schrijfsde(const tlindvobject& doc);

} // namespace lumetra
