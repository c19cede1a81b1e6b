#pragma once
// The graph document: an ordered list of functions and parametric curves,
// the coordinate system they share, the text boxes on the graph, and the
// settings of the graph window that are saved with it. Everything here works
// without a window: naming, counting and addressing drawn graphs, automatic
// ranges, shared slider parameters, and registering the document's functions
// as user functions. The file format lives in grffile.h.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/functie.h"
#include "plot/assen.h"
#include "plot/kromme.h"
#include "plot/textbox.h"

namespace lumetra {

// One item of a document: a function or a curve, owned.
class titem {
  public:
    explicit titem(std::unique_ptr<tfunctie> f);
    explicit titem(std::unique_ptr<tkromme> k);
    titem(const titem& other); // a deep copy
    titem& operator=(const titem&) = delete;
    titem(titem&&) noexcept = default;
    titem& operator=(titem&&) noexcept = default;

    bool isfunctie() const { return functie_ != nullptr; }
    tfunctie* functie() const { return functie_.get(); } // none for a curve
    tkromme* kromme() const { return kromme_.get(); }    // none for a function

    // What both kinds share.
    bool tonen() const;
    bool schuifparameter() const;
    int AantalGrafieken() const;
    bool HeeftSchuifparameters() const;
    std::vector<Parameter>& parameters();
    const std::vector<Parameter>& parameters() const;
    // Parameter values of family member s into the code's slots.
    void ZetParameterwaarden(int familielid);

  private:
    std::unique_ptr<tfunctie> functie_;
    std::unique_ptr<tkromme> kromme_;
};

// A drawn graph: the item and the family member within it.
struct Grafiek {
    int index = -1;
    int lid = 0;
};

// The place of the floating list window.
struct Lijstgrenzen {
    std::int32_t links = 0, boven = 0, breedte = 0, hoogte = 0;
};

// Animation speeds as the menu offers them.
inline constexpr std::int32_t ANIMATIE_ZEERLANGZAAM = 30;
inline constexpr std::int32_t ANIMATIE_LANGZAAM = 5;
inline constexpr std::int32_t ANIMATIE_NORMAAL = 2;
// Trace modes: in steps, continuous, and the value of old documents that
// selects neither.
inline constexpr std::int32_t TRACE_STAPJES = 0;
inline constexpr std::int32_t TRACE_CONTINUE = 1;
inline constexpr std::int32_t TRACE_ONBEPAALD = 2;
inline constexpr std::int32_t MIN_GRAFIEKDIKTE = 1;
inline constexpr std::int32_t MAX_GRAFIEKDIKTE = 9;

// The message for a name that another function of the document already has.
std::string naambestaatmelding(std::string_view naam);
inline constexpr const char* IN_GEBRUIK_MELDING =
    "Functie is in gebruik bij andere functie.\rDe functie kan niet worden verwijderd";

class tfunctielijst {
  public:
    // An empty document with the built-in axes.
    tfunctielijst();
    // An empty document whose axes take the names, units, ranges and grid of
    // the settings.
    explicit tfunctielijst(const AsInstellingen& instellingen, std::int32_t grafiekdikte = 1);
    // Copies every field, the axes, every item and every text box. The copy's
    // functions are not registered as user functions.
    tfunctielijst(const tfunctielijst& other);
    tfunctielijst& operator=(const tfunctielijst&) = delete;

    // ---- items ----
    int aantal() const { return static_cast<int>(items_.size()); }
    titem& item(int i) { return items_.at(static_cast<std::size_t>(i)); }
    const titem& item(int i) const { return items_.at(static_cast<std::size_t>(i)); }
    // The function or curve at i; none when i is out of range or the other kind.
    tfunctie* functie(int i) const;
    tkromme* kromme(int i) const;
    // The functions (not the curves' formulas), in document order.
    std::vector<tfunctie*> functies() const;
    // Appends an item at the end; returns its index.
    int voegtoe(std::unique_ptr<tfunctie> f);
    int voegtoe(std::unique_ptr<tkromme> k);
    // Removes and frees item i, then registers the rest again so that the
    // formulas that called it by name lose the call. A function that another
    // one calls is kept: the message then says why (IN_GEBRUIK_MELDING).
    // Empty when done.
    std::string verwijder(int i);

    // ---- names ----
    // The name proposed for a new function: the letter after the highest
    // first letter in use, then "ÇÇ", then "AB", "AC", ...
    std::string volgendenaam() const;
    // Whether a function other than `behalve` has this name, ignoring case.
    bool naambestaat(std::string_view naam, const tfunctie* behalve = nullptr) const;
    // Renames function i (cut to 20 characters) unless another function has
    // that name: empty when done, else the message for the name that is
    // taken. Registers the functions again, so calls by the new name work.
    std::string hernoem(int i, std::string_view naam);

    // ---- drawn graphs ----
    // Graphs drawn for the shown functions: one per function, or one per
    // family member for a family; and the same for the curves.
    int aantalgrafieken() const;
    int aantalkrommegrafieken() const;
    // The function and family member of graph k (0-based) among the shown
    // functions; none when k is out of range.
    std::optional<Grafiek> grafiekvan(int k) const;

    // ---- automatic ranges ----
    // Fills the ranges whose text is empty from the content: the horizontal
    // range from its other end (or 0..5), the vertical one from the values of
    // every item across the horizontal range.
    void autobereik();
    // The same for an increase display with step s (1 when not above 0):
    // the vertical range also takes in every f(k + s) - f(k).
    void autobereiktoename(extended s);

    // ---- slider parameters shared between items ----
    // After a load: the slider parameters of every item in slider mode are
    // copied to the same-named parameters of every later item.
    void deelschuifparameters();
    // After item i's parameters changed: its slider parameters are copied to
    // every other item that has one of that name.
    void deelschuif(int i);
    // Moves a slider: the value of every slider parameter of that name.
    void zetschuifwaarde(std::string_view naam, extended waarde);
    // A copy of the first parameter of that name among the items.
    std::optional<tparam> zoekparameter(std::string_view naam) const;

    // ---- compilation ----
    // The variable names of the axes, as the formulas are compiled with.
    AsNamen asnamen() const;
    // Every function registered as user function under its name and every
    // formula compiled again, curves included; marks the functions that
    // others call. Run after a load, a rename, an edit and a delete.
    void registreer();

    // ---- fields ----
    t_assen assen;
    std::uint8_t tekenmodus = 0;    // 0 line, 1 point, 2 random, 3 binary plot
    std::uint8_t puntdichtheid = 1; // 0 few, 1 normal, 2 many points
    std::int32_t actieveindex = -1; // the active item, -1 for none
    // Full path and bare file name, in UTF-8 like every file name; not stored.
    std::string bestandspad, bestandsnaam;
    std::int32_t tracemodus = TRACE_STAPJES;
    bool tracealles = false; // trace all graphs together
    bool animeereen = false; // animate one graph at a time
    std::int32_t animatiesnelheid = ANIMATIE_NORMAAL;
    std::int32_t grafiekdikte = 1;
    std::vector<ttextbox> textboxen;
    bool lijstgedockt = true;
    Lijstgrenzen lijstgrenzen;
    bool lijsttonen = true;
    std::int32_t letterdelta = 0; // the font size delta when saved
    bool tabeltonen = false;
    extended tabelstart = NIETGEZET, tabelstap = NIETGEZET;
    std::int32_t actieverij = 0;
    // Changed since it was read or saved, so that letting it go asks first;
    // not stored.
    bool gewijzigd = false;

  private:
    std::vector<titem> items_;
};

} // namespace lumetra
