#pragma once
// The document of the first-order module: the equation dy/dt = f(t, y) or
// dy/dx = f(x, y) with its axes, an extra function and a curve to compare
// with, the numerical method and step, the start point and the switches of
// the picture; and its ".dvg" file. No Qt.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "modules/diffeq/dvbestand.h"
#include "modules/diffeq/dvstap.h"

namespace lumetra {

class tdvobject {
  public:
    // A new document: t from -5 to 5, y from -4 to 4, an empty equation.
    // `randomveld` is the profile's choice for the direction field.
    explicit tdvobject(bool randomveld = false);
    tdvobject(const tdvobject& other); // a deep copy
    tdvobject& operator=(const tdvobject&) = delete;

    // The axes, the extra function and the curve. The axes' horizontal name
    // is the independent variable ("t" or "x"), the vertical one "y".
    Dvgrafieken grafieken;
    t_assen& assen() { return grafieken.assen(); }
    const t_assen& assen() const { return grafieken.assen(); }
    tfunctie* extrafunctie() const { return grafieken.extrafunctie(); }
    tkromme* kromme() const { return grafieken.kromme(); }
    const std::string& variabele() const { return assen().xnaam; }

    // The right-hand side f; never null.
    std::unique_ptr<tfunctie> afgeleide;

    extended stapgrootte = STANDAARDSTAP;
    std::int32_t methode = DV_VOORSPELLER;
    std::int32_t besteXofY = 1; // 1: step along y where the slope is steep
    bool randomveld = false;
    extended beginx = NIETGEZET, beginy = NIETGEZET; // NIETGEZET: not set
    bool pijl = true;                                // one direction; else two ("Lijnstuk")
    bool nieuw = true;                               // the equation was just (re)defined
    bool richtingsveld = false;
    bool omgekeerd = false; // the start arrow points towards decreasing x

    // Not stored: the file name without folder, and whether a valid
    // equation was entered or read.
    std::string bestandsnaam;
    bool gedefinieerd = false;

    // Compiles the equation with the independent variable and y as its
    // second variable (no parameters), then the extra function and the
    // curve against the axes. False when the equation does not compile or
    // the variable is neither t nor x.
    bool compileer();
    // f(x, y) of the compiled equation.
    Eerstefunctie helling() const;
};

// Whether the formula can be the right-hand side for this variable: it
// compiles with the variable and y, without parameters.
bool geldigeafgeleide(tfunctie& f, const std::string& variabele);

inline constexpr const char* DVG_BESCHADIGD_MELDING =
    "Dit bestand is geen bestand met een differentiaalvergelijking of is beschadigd.\r"
    "Kan bestand niet laden.";

using DvgGelezen = Dvgelezen<tdvobject>;

// Reads a whole ".dvg" file into a new document, compiled and marked
// defined when its equation compiles. Versions 1..30 are read, older ones
// with the defaults for the fields they lack.
DvgGelezen leesdvg(std::string_view bytes);
// The file, version 30.
std::string schrijfdvg(const tdvobject& doc);

} // namespace lumetra
