#pragma once
// One named formula as the program keeps it: its edit tree, compiled code
// with slot table, parameters with their slider settings, domain, the calls
// it makes to other functions, and the attributes it is drawn with. Graph
// documents are lists of these; module windows keep their own.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "editor/editnode.h"
#include "editor/nodestream.h"
#include "engine/compiler.h"
#include "engine/evaluator.h"
#include "platform/bgr.h"
#include "platform/binaryio.h"

namespace lumetra {

// The document format version whose function records Save writes, and the
// oldest one Load reads.
inline constexpr int FUNCTIE_VERSIE = 30;
inline constexpr int OUDSTE_FUNCTIE_VERSIE = 1;

// What a stored record may claim. A slot table never holds more than the
// points of a table (two per column, and an end mark), parameters never more
// than fit the byte code, and compiled code of a formula of at most 250
// characters stays far below the code limit; records beyond these are damaged
// or forged and refused.
inline constexpr int MAX_OPGESLAGEN_SLOTS = 2 * MAX_KINDEREN + 1;
inline constexpr int MAX_OPGESLAGEN_CODE = 10000;
inline constexpr int MAX_PARAMETERS = MAX_SLOTS;
inline constexpr std::size_t MAX_NAAMLENGTE = 20;
// Family members of one function: the formula dialog offers 0..300, and the
// drawing loop runs once per member, so a stored count is kept inside it.
inline constexpr int MAX_KOPIEEN = 300;
// A pen width beyond this is no width a user chose; a stored one is clamped.
inline constexpr int MAX_LIJNDIKTE = 50;
// Plot modes 0..3 and densities 0..2 (graph rendering).
inline constexpr std::uint8_t MAX_TEKENMODUS = 3;
inline constexpr std::uint8_t MAX_PUNTDICHTHEID = 2;

// The settings of one parameter.
struct tparam {
    extended waarde = 1; // the current value
    extended stap = 1;   // between family members
    extended van = -5;   // the slider's range
    extended tot = 5;
    extended begin = 1; // the first family member's value; the slider's start
};

struct Parameter {
    std::string naam; // lower case, as the compiler numbers it
    tparam param;
};

// One point of a table function; NIETGEZET for an empty cell.
struct ttabelrec {
    extended xwaarde = NIETGEZET;
    extended ywaarde = NIETGEZET;
    std::string xtekst, ytekst; // as typed
};

// The variable names of a coordinate system: horizontal, vertical, and the
// second and third variables. Empty names are not entered.
struct AsNamen {
    std::string xnaam = "x";
    std::string ynaam = "y";
    std::string extranaam1;
    std::string extranaam2;
};

// How Check judges a formula: as the compiler would, and whether an empty
// formula passes.
struct CheckOptions : CompileOptions {
    bool allowEmpty = false;
};

class tfunctie {
  public:
    // CreateEmpty: an empty formula, no code, open domain, family mode,
    // automatic colour.
    tfunctie();
    // Create: a formula from linear text, held as one text box of the tree
    // with the caret at its end; `editor` lays the tree out (may be none).
    explicit tfunctie(std::string_view text, const EditMetrics* editor = nullptr);
    // A deep copy that is neither in use nor checked yet, and not registered.
    tfunctie(const tfunctie& other);
    tfunctie& operator=(const tfunctie&) = delete;
    // Removes this function's user-function entry, so no compiled call can
    // reach a freed function.
    ~tfunctie();

    // ---- the formula ----
    std::string LinearText() const; // empty for a table
    bool IsTabel() const;

    // Compiles the text only to judge it and to learn its parameters: the
    // parameter list becomes the compiler's names with default settings; the
    // code is not kept. geldig := the result.
    bool Check(const CheckOptions& options);
    // Compiles against the axes' names (equations allowed, parameters
    // allowed, whole line) and keeps code, slots and references; on failure
    // there is no code. The parameter slots receive the current values.
    bool CompileForAxes(const AsNamen& assen, bool requireEquation);
    // Compiles without variables or parameters, evaluates at 0 and keeps the
    // value in constante (NIETGEZET when undefined). geldig := defined.
    Evaluation BerekenConstante();

    // The value at x under this function's domain and flags.
    Evaluation Evaluate(extended x) const;
    // Writes the parameter values into their slots: the slider value
    // (`waarde`) in slider mode, `begin` + s·`stap` for family member s.
    void ZetParameterwaarden(int familielid = 0);

    // The code and slots the evaluator runs.
    const Compiled& compiled() const { return compiled_; }
    // The message of the last compilation, for the caller to show.
    const std::string& foutmelding() const { return foutmelding_; }

    // ---- parameters ----
    int AantalGrafieken() const;
    bool HeeftSchuifparameters() const;
    // Slider parameters take van, tot and begin of the same-named entry.
    void KopieerSchuif(const std::vector<Parameter>& lijst);
    void ZetSchuif(std::string_view naam, const tparam& bron);

    // The code uses only instructions the complex evaluator knows.
    bool Complexgeschikt() const;

    // ---- tables ----
    // Makes this a table function of the given rows, in their order.
    void ZetTabel(std::span<const ttabelrec> rijen);
    // Rebuilds code and slots from the table's columns: the points in
    // ascending x, the first of equal x kept, columns without an x skipped,
    // then the end mark.
    void BouwTabel();

    // ---- the document record ----
    void Save(BinaryWriter& w) const;
    // A function read from a record of the given format version, or none
    // when the record is damaged (the reader is then marked failed). Stored
    // code and slots are skipped: the function is compiled again from its
    // text with the horizontal variable x and the vertical y until its owner
    // compiles it against its own axes; a table is rebuilt from its points.
    static std::unique_ptr<tfunctie> Load(BinaryReader& r, int version);

    // ---- fields ----
    std::int32_t kleur = AUTOKLEUR;
    std::int32_t tekenkleur = 0;       // the colour of the current drawing pass
    std::unique_ptr<teditnode> boom;   // root "hoofdlijst", or "tabellijst"
    std::vector<Parameter> parameters; // their slots are found by name
    std::vector<TRef> references;      // the user-function calls in the code
    std::int32_t aantalkopieen = 1;
    bool geldig = false;
    extended domeinvan = -NIETGEZET;
    extended domeintot = NIETGEZET;
    std::string domeinvantekst, domeintottekst;
    bool puntenaan = true;
    bool leeg = false;
    extended constante = 0;
    bool tonen = true;
    std::uint8_t tekenmodus = 0;
    bool eenkleur = true;
    bool schuifparameter = true;
    bool ingebruik = false; // another function of the document calls this one
    bool nietverbinden = false;
    std::uint8_t puntdichtheid = 1;
    bool gehelegetallen = false;
    std::int32_t lijndikte = -1;
    std::string naam;

  private:
    friend void RegistreerFuncties(std::span<tfunctie* const> functies, const AsNamen& assen);
    bool neemOver(CompileResult&& r);
    void afmelden();

    // The domain and flags are copied in at every evaluation, since owners
    // change the fields directly.
    mutable Compiled compiled_;
    // The parameter names the code's first slots stand for, in slot order.
    std::vector<std::string> slotparameters_;
    std::string foutmelding_;
    // The name-table entry this function is registered under; 0 when none.
    EntryHandle registratie_ = 0;
};

// Registers the functions of one document as user functions and compiles
// them against its axes: every function without parameters or in slider mode
// can be called by name from the others, and a function called by another is
// marked ingebruik. Every earlier user-function entry is removed first.
void RegistreerFuncties(std::span<tfunctie* const> functies, const AsNamen& assen);

} // namespace lumetra
