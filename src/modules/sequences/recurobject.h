#pragma once
// The document of the sequences module (`trecurobject`): the definition
// lines, Nmin, an extra function and a curve to compare with, the
// parameters of the right-hand sides, and how each sequence is shown; and
// the terms computed from it. The terms are found in two phases: the start
// phase walks up from Nmin as long as start values are used, then the rules
// carry on in the order in which they succeeded, up to a target length that
// grows when the view or the table asks for more. No Qt.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "editor/functie.h"
#include "engine/programmastaat.h"
#include "modules/diffeq/dvbestand.h"
#include "modules/sequences/recurregels.h"
#include "plot/assen.h"

namespace lumetra {

// The number of terms computed after a parse, and the most any computation
// makes of one sequence: a view zoomed out far asks for no more than this.
inline constexpr std::int32_t STANDAARDLENGTE = 100;
inline constexpr std::int32_t MAX_TERMEN = 1000000;
// Nmin is at least 0 and at most this.
inline constexpr std::int32_t MAX_NMIN = 100000;
inline constexpr int MARKERSOORTEN = 7;

inline constexpr const char* GEEN_VERGELIJKINGEN_MELDING =
    "Geen correcte vergelijkingen. De berekeningen kunnen niet worden gedaan";
inline constexpr const char* BEGINWAARDEN_MELDING =
    "De beginwaarden kunnen niet worden berekend. Er zijn geen termen na de beginwaarden.";

// How one sequence is shown.
struct textrafun {
    std::string naam;
    std::int32_t kleur = 0;
    std::int32_t markersoort = 0; // 0..6
    bool tonen = true;
    bool verbinden = true;
};

// The terms of one sequence are the engine's table (tsysteem): termen[i] is
// u(i) for eerste <= i <= laatste; extra1 and extra2 are the smallest and
// largest term. u(i), or NIETGEZET when it was not computed:
extended rijterm(const tsysteem& t, std::int64_t i);

class trecurobject {
  public:
    // An empty document: one empty line, index -5..25, automatic vertical range.
    trecurobject();
    // The demonstration: u(n)=0.3*u(n-1)+4 and u(Nmin)=4 with Nmin = 1.
    static std::unique_ptr<trecurobject> demonstratie();
    // A deep copy, parsed and computed as the original.
    trecurobject(const trecurobject& other);
    trecurobject& operator=(const trecurobject&) = delete;

    // ---- stored ----
    Dvgrafieken grafieken; // the axes, the extra function and the curve
    t_assen& assen() { return grafieken.assen(); }
    const t_assen& assen() const { return grafieken.assen(); }
    std::vector<std::unique_ptr<tfunctie>> lijnen;
    std::int32_t nmin = 0;
    std::vector<Parameter> parameters;
    std::vector<textrafun> weergave; // one per sequence with a rule line, in line order
    bool gebruikparameters = true;
    std::int32_t waarde160 = 1;
    bool parametersToegestaan = false;
    bool tindex = false;
    bool fasepunten = true;
    std::string bestandspad, bestandsnaam; // not stored

    // Compiles the extra function and the curve. They are drawn against the
    // index but written in x, whatever the axis is called.
    void compileergrafieken();

    // The linear texts of the lines.
    std::vector<std::string> teksten() const;
    // Sets Nmin within 0..MAX_NMIN.
    void zetnmin(std::int64_t n);

    // ---- reading the lines ----
    // Parses the lines: display settings and parameters of names that were
    // there before are kept, new ones get defaults; an empty line is added
    // at the end when the last one is not empty. Does not compute.
    void ontleed();
    const Recurlezing& lezing() const { return lezing_; }
    // Whether some valid line is a rule.
    bool heeftrijen() const;

    // ---- the terms ----
    // The start phase, then the rules up to `doel` terms (indices below
    // doel, and always some beyond Nmin).
    void bereken(std::int32_t doel = STANDAARDLENGTE);
    // More terms, up to index doel - 1, when the last computation reached
    // its target; false when nothing more can come.
    bool meer(std::int64_t doel);
    // The terms of sequence number `rij` (none when it has no table).
    const tsysteem* termen(int rij) const;
    // The terms of the sequence shown by weergave[i].
    const tsysteem* termenvan(std::size_t weergaveindex) const;
    int rijnummer(std::size_t weergaveindex) const;
    // Where the rules took over, the last index all sequences reached, and
    // whether the last computation reached its target.
    std::int32_t regelstart() const { return regelstart_; }
    std::int32_t bereikt() const { return bereikt_; }
    bool volledig() const { return volledig_; }
    bool beginonvolledig() const { return beginonvolledig_; }
    std::int32_t doel() const { return doel_; }
    // The order in which the rule lines succeeded (line numbers).
    const std::vector<int>& volgorde() const { return volgorde_; }

    // Fills the vertical range of the axes where its texts are blank, from
    // the terms in the horizontal range and the extra function and curve.
    void autobereik();
    // A parameter's value (its slider value).
    void zetparameter(const std::string& naam, extended waarde);

  private:
    bool stap(int lijn, std::int32_t k);
    bool regelpassen(std::int32_t k);
    bool regelsinvolgorde(std::int32_t k);
    void verder(std::int32_t doel);
    void maakruimte(std::int32_t lengte);
    void zetslots();
    // The tables: the evaluator holds them while a computation runs.
    std::vector<std::unique_ptr<tsysteem>>& tabellen();

    Recurlezing lezing_;
    std::vector<std::unique_ptr<tsysteem>> tabellen_; // by sequence number
    std::vector<int> rekenrijen_;                     // sequence numbers with a valid rule
    std::vector<int> volgorde_;
    std::int32_t regelstart_ = 0;
    std::int32_t bereikt_ = -1;
    std::int32_t doel_ = STANDAARDLENGTE;
    bool volledig_ = false;
    bool beginonvolledig_ = false;
    bool rekent_ = false;
};

} // namespace lumetra
