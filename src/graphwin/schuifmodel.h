#pragma once
// The slider of one slider parameter apart from its widgets: the range and
// the value, the text the value box shows, the ticks of the ruler, the drags
// of the marker and of the range, and the automatic run. The bar (TFrame1)
// holds one of these, draws it and feeds it the mouse and the timer.
//
// Every number here may come from a typed range or from a drag, so nothing
// loops on a number without a bound, and non-finite ranges are refused.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/extended.h"
#include "plot/assen.h"

namespace lumetra {

// The ruler never gets more ticks than this; a layout that would need more
// is tried more coarsely, and failing that the ruler has none.
inline constexpr int MAX_SCHUIFSTREPEN = 1000;
// More decimals than an extended value carries; it bounds the value text.
inline constexpr int MAX_SCHUIFDECIMALEN = 30;
// The speeds of the automatic run.
inline constexpr int MAX_SCHUIFSNELHEID = 7;

// Timer interval in milliseconds and steps per range of the automatic run at
// a speed 0..MAX_SCHUIFSNELHEID; other speeds are clamped.
struct Schuifsnelheid {
    int interval = 50;
    int stappen = 100;
};
Schuifsnelheid schuifsnelheid(int snelheid);

// Decimals the value box shows for a range: 2 above 1, 3 for an empty or
// reversed range, otherwise enough for a hundredth of the range and one more.
int schuifdecimalen(extended bereik);

// The value as the box shows it, "%.*f" with the program's decimal
// separator; the automatic run and setting a range put a blank before it.
std::string schuiftekst(extended waarde, int decimalen, bool spatie);

// A typed text as a number: a plain number or a constant formula such as
// "2p"; nothing when it is neither or lies beyond the engine's values.
std::optional<extended> leesschuiftekst(std::string_view tekst);

// A round step for the range lo..hi and the first tick at that step above
// lo, with step table k (4 is the finest; 0 and below the coarsest).
Lineairestap mooistap(int k, extended lo, extended hi);

// The label of a tick at v among ticks `stap` apart: "0" near zero, else the
// general number format cut to 15 characters, a minus set off by two blanks.
std::string schuiflabel(extended v, extended stap);

// The cursors of the ruler. The three drag cursors say what dragging below
// the ruler does; Hand stands over the marker.
enum class Schuifcursor { Normaal, Hand, Verschuiven, RekLinks, RekRechts };

enum class Schuifsleep { Geen, Marker, Bereik };

// A rectangle in ruler pixels; right and bottom are exclusive.
struct Schuifrechthoek {
    int links = 0, boven = 0, rechts = 0, onder = 0;
    bool operator==(const Schuifrechthoek&) const = default;
};

// The width in pixels of a tick label as the ruler's font draws it.
using Labelmaat = std::function<int(std::string_view)>;

class Schuifmodel {
  public:
    Schuifmodel();

    // The range shown and the value.
    extended schuifvan = 0;
    extended schuiftot = 10;
    extended schuifwaarde = 5;
    // What "Origineel" goes back to: the last range and value set with saving.
    struct Bereik {
        extended van = 0, tot = 10, waarde = 5;
    };
    Bereik origineel;
    int decimalen = 2;
    // The text the value box shows.
    std::string tekst;

    // +1 or -1: which way the automatic run goes.
    int richtingstap = 1;
    // The run turns at the ends rather than starting again at the lower end.
    bool stuiteren = true;
    int snelheid = 3;
    int stappen = 100;

    // The layout of the last drawing: ruler size, the y of the ruler line,
    // the ticks and the rectangle around the marker.
    int breedte = 0;
    int hoogte = 0;
    int lijnhoogte = 0;
    std::vector<tstreep> strepen;
    Schuifrechthoek markerrect;

    // Sets the range lower..upper and the value, clamped into the range and
    // read back from its text. A reversed range is turned round; a range or
    // value that is not finite is refused (false) and nothing changes.
    bool zetbereik(bool bewaar, extended waarde, extended tot, extended van);
    // Back to the saved range and value.
    void origineelterug();
    // A typed text: when it is a number inside the range it becomes the value
    // (true); otherwise the slider stays as it is.
    bool zetgetypt(std::string_view typtekst);
    bool binnenbereik(extended v) const;

    void zetsnelheid(int s);
    // One step of the automatic run.
    void automaatstap();

    // Lays the ruler out for a paint box of w by h: the line height, the
    // ticks (again only when the range or the width changed, or after
    // vergeetindeling) and the marker.
    void indelen(int w, int h, const Labelmaat& maat);
    void vergeetindeling() { ingedeeld_ = false; }
    // The ticks of the range for a ruler w pixels wide.
    void streepjes(int w, const Labelmaat& maat);
    // The column of the marker in a ruler w pixels wide.
    int markerx(int w) const;

    // The mouse on the ruler, in its pixels, after indelen.
    Schuifcursor cursorbij(int x, int y) const;
    // A press of the left button: starts dragging the marker or the range.
    void drukaf(int x, int y);
    // The mouse moved with the button down; true when the value or the
    // range changed, so that the ruler must be drawn again.
    bool sleep(int x);
    void laatlos();
    Schuifsleep sleept() const { return sleep_; }
    Schuifcursor sleepcursor() const { return sleepcursor_; }

  private:
    void toon(extended v, bool spatie);
    bool probeerstrepen(int k, int m, extended& stap, std::size_t& langste);
    void zetbereikna(extended van, extended tot);

    Schuifsleep sleep_ = Schuifsleep::Geen;
    Schuifcursor sleepcursor_ = Schuifcursor::Normaal;
    int vorigex_ = 0;

    bool ingedeeld_ = false;
    extended ingedeeldvan_ = 0, ingedeeldtot_ = 0;
    int ingedeeldbreedte_ = 0;
};

} // namespace lumetra
