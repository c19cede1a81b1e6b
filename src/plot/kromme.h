#pragma once
// A parametric curve x(t), y(t) of a graph document: two function objects in
// the variable t, the range of t, and the drawing and family settings of an
// item. Its parameter list is the union of the two functions' parameters, so
// one slider or one family step moves both coordinates together.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "editor/functie.h"
#include "platform/bgr.h"
#include "platform/binaryio.h"

namespace lumetra {

// The variable the formulas of a curve use.
inline constexpr const char* KROMMEVARIABELE = "t";

class tkromme {
  public:
    // Two empty formulas over an open range of t.
    tkromme();
    // Takes the two formulas; the parameter list is built from them.
    tkromme(std::unique_ptr<tfunctie> x, std::unique_ptr<tfunctie> y);
    tkromme(const tkromme& other); // deep copy of both functions
    tkromme& operator=(const tkromme&) = delete;

    // Compiles both formulas with t as variable (and against the user
    // functions registered at that moment).
    void compileer();
    // Rebuilds the parameter list from the two functions in alphabetical
    // order; a name that was already in the list keeps its settings.
    void BouwParameters();
    // Hands the curve's parameter settings and family mode to both functions
    // and writes the values of family member `familielid` into their slots.
    void ZetParameterwaarden(int familielid = 0);

    int AantalGrafieken() const;
    bool HeeftSchuifparameters() const;
    // The point at t; defined only when both coordinates are.
    struct Punt {
        extended x = NIETGEZET, y = NIETGEZET;
        bool defined = false;
    };
    Punt Evaluate(extended t) const;

    // The record in a graph document of the given version. The colours and
    // the shown flag travel in the x function's record. Load gives none on a
    // damaged record (the reader is then marked failed).
    void Save(BinaryWriter& w) const;
    static std::unique_ptr<tkromme> Load(BinaryReader& r, int version);

    // ---- fields ----
    std::unique_ptr<tfunctie> xfunctie, yfunctie; // never null
    extended tmin = -NIETGEZET, tmax = NIETGEZET;
    std::string tmintekst, tmaxtekst; // as typed; empty when open
    bool tonen = true;
    BgrColor kleur = AUTOKLEUR;
    BgrColor tekenkleur = 0; // the colour of the current drawing pass
    std::vector<Parameter> parameters;
    bool schuifparameter = true;
    std::int32_t aantalkopieen = 1;
    bool eenkleur = true;
    std::int32_t lijndikte = -1;
};

} // namespace lumetra
