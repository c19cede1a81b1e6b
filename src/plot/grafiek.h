#pragma once
// Sampling a graph y = f(x) or a curve x(t), y(t) into what is to be drawn:
// polylines, single pixels, dots and the columns of poles, in the pixels of
// the mapping the axes were drawn with. Plain data, so the sampling can be
// checked without a display; grafiektekenen.h puts it on a canvas.
//
// The sampler steps a fraction of a pixel at a time, bisects towards the edge
// of the domain and into turning points, and splits the line where the values
// blow up between two samples of a formula that can have a pole there.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "editor/functie.h"
#include "platform/bgr.h"
#include "plot/assen.h"
#include "plot/kromme.h"

namespace lumetra {

class tfunctielijst;
class titem;

// The default colours of the items of a document, in order.
inline constexpr std::array<BgrColor, 15> kleurenpalet = {
    bgr::blue,    bgr::teal,   bgr::green,  bgr::black,  bgr::gray,
    bgr::fuchsia, bgr::navy,   bgr::maroon, bgr::lime,   bgr::olive,
    bgr::purple,  bgr::silver, bgr::aqua,   bgr::yellow, bgr::red,
};

// Plot modes and densities of a document and a function.
enum Tekenmodus : std::uint8_t { LIJNPLOT = 0, PUNTPLOT = 1, RANDOMPLOT = 2, BINARYPLOT = 3 };
enum Puntdichtheid : std::uint8_t { WEINIGPUNTEN = 0, NORMAALPUNTEN = 1, VEELPUNTEN = 2 };

// A mode or density byte as the sampler uses it: an unknown value (from a
// damaged file, say) is taken as the line plot and the normal density.
Tekenmodus geldigetekenmodus(std::uint8_t modus);
Puntdichtheid geldigepuntdichtheid(std::uint8_t dichtheid);

// The message when a curve cannot be drawn over the horizontal range.
inline constexpr const char* KROMME_NIET_MELDING = "Kan grafiek niet tekenen";

// A pixel of the drawing.
struct Schermpunt {
    std::int32_t x = 0, y = 0;
    bool operator==(const Schermpunt&) const = default;
};

struct Stip {
    Schermpunt midden;
    int straal = 1;
    bool gevuld = true; // filled in the graph colour, else only its outline
};

// What one graph or curve comes to on the screen.
struct Grafiekbeeld {
    std::vector<std::vector<Schermpunt>> lijnen; // each joined from point to point
    std::vector<Schermpunt> pixels;              // single pixels in the graph colour
    std::vector<Stip> stippen;
    std::vector<std::int32_t> asymptoten; // columns of the red dashed pole lines
    std::string melding;                  // why nothing was drawn; empty when drawn
    long evaluaties = 0;                  // formula evaluations it took
};

// The drawing a graph goes into: its size, the ranges the axes show (plain
// values, also on logarithmic axes) and the mapping tekenassenstelsel drew
// them with.
struct Tekenbereik {
    int W = 0, H = 0;
    extended xmin = -5, xmax = 5, ymin = -10, ymax = 10;
    bool xlog = false, ylog = false;
    schermafbeelding afbeelding;
};

// Can the compiled formula blow up at a finite x? True when its code holds a
// division, a fraction bar, tan, cot, sec, cosec, coth, a power, or calls a
// user function that can. Calls are followed into the functions listed in
// `bekende` (a document's functions); a call to any other function counts as
// a possible pole.
bool kanpolenhebben(const Compiled& code, std::span<tfunctie* const> bekende = {});

// Samples y = f(x) as the function's plot mode, density, domain, whole-number
// and table settings say; the drawn interval is the domain within the window.
// `polen`: the formula can have poles (kanpolenhebben). The random plot draws
// from a generator seeded with `zaad`, so a drawing can be repeated exactly.
Grafiekbeeld bemonsterfunctie(const tfunctie& f, const Tekenbereik& b, bool polen,
                              std::uint32_t zaad = 1);

// Samples a curve for t from tmin to tmax in the density `dichtheid`, as
// lines (LIJNPLOT) or pixels (PUNTPLOT; the other modes draw curves as
// lines). Refused with KROMME_NIET_MELDING over a degenerate or huge
// horizontal range.
Grafiekbeeld bemonsterkromme(const tkromme& k, extended tmin, extended tmax, const Tekenbereik& b,
                             Tekenmodus modus, Puntdichtheid dichtheid, bool polen);

// ---- colours of a drawing pass ----------------------------------------------

// A family drawn in several colours: more than one member (family
// parameters, not sliders), "Kleur elk apart" on, and not a table. Only such
// an item takes its members' colours from the cycle; every other item is
// drawn in the one colour the assignment gives it.
bool meerkleurig(const titem& item);

// Sets the drawing colour of every item of the document: its own colour, or
// its palette entry when it is drawn in one colour, or the first colour of
// the cycle for a many-coloured family; returns the colour cycle the members
// of many-coloured families take in turn (never empty).
std::vector<BgrColor> wijskleurentoe(tfunctielijst& doc);

} // namespace lumetra
