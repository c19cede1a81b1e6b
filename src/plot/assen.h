#pragma once
// The coordinate system of one graph: the ranges and names of both axes, how
// they are divided into ticks, logarithmic axes, grid and line thickness; the
// value-to-pixel mapping every graph is drawn through; the range operations
// of the graph windows; and a simple free-standing axis for charts.
//
// Everything here is plain computation. Drawing lives in assentekenen.h.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/extended.h"
#include "platform/binaryio.h"

namespace lumetra {

// ---- limits -------------------------------------------------------------

// Label texts and unit texts are cut to these lengths.
inline constexpr std::size_t MAX_LABELLENGTE = 15;
inline constexpr std::size_t MAX_EENHEIDLENGTE = 30;
// No axis is drawn with more ticks than this: a range or interval that would
// need more is laid out more coarsely or not at all, so that no typed or
// stored number can make the layout run for long.
inline constexpr int MAX_STREPEN = 2000;
// The most ticks an own interval produces before the layout stops.
inline constexpr int MAX_VASTESTREPEN = 501;
// Pen widths of the axis lines, and the grid kinds.
inline constexpr int MIN_ASDIKTE = 1;
inline constexpr int MAX_ASDIKTE = 9;
enum Rastersoort : std::int32_t { RASTER_GEEN = 0, RASTER_STIPPEN = 1, RASTER_LIJNEN = 2 };
// Pi ticks: 0 none, 1 only π, 2 multiples of π, 3..8 of π/2, π/3, π/4, π/5,
// π/6, π/8. Pi labels: 0 pi labels win an overlap, 1 number labels win,
// 2 only pi ticks ("Zonder getallen").
inline constexpr std::int32_t MAX_PIMODUS = 8;
inline constexpr std::int32_t MAX_PILABELS = 2;
// The newest graph file version whose axes record this code reads and writes.
inline constexpr int ASSEN_VERSIE = 30;

// Is this value given, rather than NIETGEZET or garbage?
bool isgezet(extended v);

// ---- shared drawing helpers ---------------------------------------------

// A pixel coordinate from a value: rounded, and clamped to -16000..16000 so
// that far-away values still give drawable lines. NaN gives -16000.
std::int32_t schermcoord(extended v);

// 10^k for k = -40..40, each converted from its decimal text once. Outside
// that range the nearest end of the table.
extended machtentien(int k);
inline constexpr int MACHTENTIEN_MIN = -40;
inline constexpr int MACHTENTIEN_MAX = 40;

// The program-wide font size delta of axis texts ("Grotere letters",
// "Kleinere letters"): 0 at start, -4..40 in steps of 2.
int lettergroottedelta();
void zetLettergroottedelta(int delta); // clamped to -4..40
void groterLetters();
void kleinerLetters();

// ---- defaults from the settings -----------------------------------------

// What a new coordinate system takes from the current settings profile. The
// member initialisers are the program's built-in values, used when there is
// no profile.
struct AsInstellingen {
    std::string xaxis, yaxis;       // axis names, empty by default
    std::string eenheidx, eenheidy; // units, cut to 30 characters
    std::string from, to;           // texts of the horizontal range; -5..5 when unreadable
    int asdikte = 1;                // pen width of the axis lines, 1..9
    std::int32_t rastersoort = RASTER_LIJNEN;
    // Negative labels read "- 3" when on and "3 -" when off. The program
    // switches it on at start, so that is the built-in value here.
    bool left_to_right = true;
};

// Reads a range text of the settings as a plain number: blanks removed, "."
// or "," as the separator, a trailing separator ignored, a trailing minus
// making the number negative. False when unreadable.
bool leesbereikgetal(const std::string& text, extended& out);

// ---- ticks and mapping ---------------------------------------------------

struct tstreep {
    extended waarde = 0; // tick value; for pi ticks the multiple of π
    std::string label;   // empty: no label
    extended pixelexact = 0;
    std::int32_t pixel = 0;
    std::int32_t labelregel = 0; // row of x labels, or the row of a y tick
    std::int32_t labelvan = 0;   // label extent along the axis (left/top)
    std::int32_t labeltot = 0;   // (right/bottom)
    std::int32_t labelbreedte = 0;
    bool labelzichtbaar = true;
};

// The value-to-pixel mapping of one drawing: column = xschaal·x +
// xverschuiving, row = yschaal·y + yverschuiving. On a logarithmic axis x and
// y stand for their natural logarithms; values <= 0 have no pixel there.
struct schermafbeelding {
    extended xschaal = 1;
    extended yschaal = -1;
    extended xperpixel = 1;
    extended yperpixel = -1;
    extended xverschuiving = 0;
    extended yverschuiving = 0;
    extended xlinks = 0; // horizontal value at column 0
    extended yboven = 0; // vertical value at row 0
    std::int32_t linkermarge = 0;
    std::int32_t ondermarge = 0;

    extended kolom(extended x) const { return xschaal * x + xverschuiving; }
    extended rij(extended y) const { return yschaal * y + yverschuiving; }
    extended xwaarde(extended kolom) const { return xlinks + kolom * xperpixel; }
    extended ywaarde(extended rij) const { return yboven + rij * yperpixel; }
};

// The ranges and logarithmic switches of what a window shows; a window may
// show other ranges than its axes record stores.
struct Venster {
    extended xmin = -5, xmax = 5, ymin = -10, ymax = 10;
    bool xlog = false, ylog = false;
};

// Before each drawing: a logarithmic axis whose maximum is <= 0 becomes
// linear; one whose minimum is <= 0 gets maximum/50 as its minimum.
void corrigeerlog(Venster& v);

// Which axes berekenindeling laid out logarithmically.
struct Indeling {
    bool xlogaritmisch = false;
    bool ylogaritmisch = false;
};

// Where tekenassenstelsel put the axes, and the mapping it drew with.
struct Assenstelsel {
    bool ylabelslinks = false; // the vertical axis stands in a left label strip
    bool xlabelsonder = false; // the horizontal axis stands in a bottom strip
    schermafbeelding afbeelding;
};

// ---- the coordinate system -----------------------------------------------

class t_assen {
  public:
    t_assen(); // the built-in defaults
    explicit t_assen(const AsInstellingen& instellingen);
    // Copies every field except the four tick lists, which start empty; the
    // grid switch is on in the copy.
    t_assen(const t_assen& other);
    t_assen& operator=(const t_assen& other);

    // The ranges and switches this record stores.
    Venster venster() const;

    // Lays out the ticks of both axes for a drawing of W x H pixels and the
    // given window ranges: rebuilds xstrepen and ystrepen.
    Indeling berekenindeling(int W, int H, const Venster& v);
    // Rebuilds xpistrepen and ypistrepen (values only) for the ranges.
    void berekenpistrepen(const Venster& v);

    // The axes record of a graph file of the given version. On a damaged,
    // absurd or newer record Load returns false, the reader is marked
    // failed, and this object is unchanged. Save always writes the newest
    // version, with the program's current font size delta.
    bool Load(BinaryReader& r, int version);
    void Save(BinaryWriter& w) const;

    // ---- fields ----
    std::string xnaam, ynaam;                              // also the formula variables
    std::string extranaam1, extranaam2;                    // extra variables; not stored
    extended reserve1 = 0, reserve2 = 0;                   // carried through files unchanged
    std::string xeenheid, yeenheid;                        // at most 30 characters
    extended xinterval = NIETGEZET, yinterval = NIETGEZET; // own tick step
    extended xbegin = NIETGEZET, ybegin = NIETGEZET;       // own tick start
    bool xlog = false, ylog = false;
    bool schuifbalken = false;
    bool vierkant = false; // make the axes square when first shown
    extended xmin = -5, xmax = 5, ymin = -10, ymax = 10;
    std::string xmintekst = "-5", xmaxtekst = "5", ymintekst, ymaxtekst;
    bool tekenraster = true;    // off for one redraw without grid; not stored
    bool eigenindeling = false; // one of the own intervals or starts is given
    std::int16_t asdikte = 1;
    std::int16_t letterdelta = 0; // the font size delta the last file held
    std::int32_t xpimodus = 0, ypimodus = 0;
    std::int32_t xpilabels = 0, ypilabels = 0;
    std::vector<tstreep> xstrepen, ystrepen, xpistrepen, ypistrepen;
    std::int32_t rastersoort = RASTER_LIJNEN;
    // Negative labels with the minus in front; from the settings, not stored.
    bool left_to_right = true;
};

// The pure part of the layout: where the axes stand and the mapping, given
// the drawing size, the window, the width of the widest vertical label plus
// the text height plus 2 (wl) and the text height (h).
struct Asplaatsing {
    Assenstelsel stelsel;
    extended X0 = 0, X1 = 1, Y0 = 0, Y1 = 1; // ranges, as logarithms on log axes
    std::int32_t A = 0;                      // column of the vertical axis line
    std::int32_t B = 0;                      // row of the horizontal axis line
    std::int32_t P = 0;                      // bottom row of the plot area
};
Asplaatsing plaatsassen(int W, int H, const Venster& v, int wl, int h);

// ---- tick layout building blocks (exposed for the free axis and tests) ---

// First tick and step of a linear layout; ok is false when the range cannot
// be laid out (not finite, or beyond what extended precision can tick).
struct Lineairestap {
    extended eerste = 0;
    extended stap = 1;
    bool ok = false;
};
// Step (in units of a power of ten) for type T and a scaled range v, 12..120.
int stapkeuze(int T, int v);
Lineairestap normeerbereik(int T, extended lo, extended hi);
// The automatic layout of one axis; fills ticks.
Lineairestap lineaireindeling(int T, int L, int R, bool log, extended min, extended max,
                              bool left_to_right, std::vector<tstreep>& strepen);
void logindeling(extended max, extended min, std::vector<tstreep>& strepen);
void vasteindeling(extended start, extended stap, extended min, extended max, bool left_to_right,
                   std::vector<tstreep>& strepen);
std::string streeplabel(extended v, bool left_to_right);
// The label of k·π/n, in the letters of the Symbol font ("p" is π).
std::string pibreuk(std::int64_t k, int n);
// The divisor n of a pi mode (1..8); 0 for none or an unknown mode.
int pideler(std::int32_t modus);
void pistrepen(std::int32_t modus, extended min, extended max, std::vector<tstreep>& strepen);
// Passes this thread has made through the loops of the layouts above
// (scaling a range, settling its first tick, the rounds, placing ticks), so
// that a test can bound the work of an absurd window without timing it.
std::uint64_t indelingsrondes();

// ---- range operations of the graph windows --------------------------------
// Each returns an empty text when done, else the Dutch message to show; the
// window is then unchanged.

std::string zoomin(Venster& v);
std::string zoomuit(Venster& v);
// The rectangle between two pixel corners, through the mapping of the last
// drawing (exponentiated on logarithmic axes).
std::string zoomrechthoek(Venster& v, const schermafbeelding& a, int x1, int y1, int x2, int y2);
// Equal units on both axes for a drawing of W x H pixels on a screen with
// px by py pixels per inch.
void maakvierkant(Venster& v, int W, int H, extended px = 96, extended py = 96);

// ---- a free-standing axis -------------------------------------------------

// One axis of a chart: a line between two pixel points divided into equal
// intervals, labelled from eerstelabel every labelstap.
struct t_as {
    extended onder = 0, boven = 10;
    int intervallen = 10;
    bool horizontaal = true;
    int x1 = 0, y1 = 0, x2 = 100, y2 = 0; // the line's end points
    extended eerstelabel = 0, labelstap = 1;
    int teksthoogte = 12;
    std::string titel;

    // eerstelabel := onder, labelstap := (boven - onder)/intervallen.
    void berekenstap();
    // A division with whole-number steps by the automatic layout (type 5,
    // limits 10 and 100): sets eerstelabel, labelstap and intervallen.
    void geheleindeling();
    // The label values in order, at most MAX_STREPEN of them.
    std::vector<extended> labelwaarden() const;
    // The pixel of a value along the line.
    extended pixelvan(extended waarde) const;
};
// A label of a free axis: seven significant digits, "0" below 1E-11.
std::string aslabel(extended v);

} // namespace lumetra
