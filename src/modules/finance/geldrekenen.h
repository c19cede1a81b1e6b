#pragma once
// The arithmetic of the financial window: compound interest, compounding
// per period, annuity loans and bonds. No Qt; the window shows what these
// return and draws from it.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/extended.h"

namespace lumetra {

// An interest or growth percentage of -100 or less leaves no positive
// factor 1 + p/100: present values would divide by zero or take powers of
// a negative number. Such a percentage gives no values at all.
bool geldigpercentage(extended p);

// ---- compound interest -------------------------------------------------------

// The typed capital as the formulas use it: negative becomes 0.
extended rentekapitaal(extended K);
// The typed percentage as the formulas use it: negative becomes positive.
extended rentepercentage(extended p);
// The growth factor p/100 + 1 as the shortest exact number text.
std::string groeifactortekst(extended p);
// K = <capital> * (<g>)^<t> and CW = <capital> * 1/(<g>)^<t> as linear
// formula text, with the capital text as typed.
std::string renteformule(const std::string& kapitaal, extended p, const std::string& t);
std::string contantewaardeformule(const std::string& kapitaal, extended p, const std::string& t);

// One step of "Discrete groei": K(t) held from t to t + 1, then the jump.
struct Groeistap {
    int t = 0;
    extended van = 0, naar = 0; // K(t) and K(t + 1)
};
// The whole t from `begin` while t < xmax, where K(t) or K(t + 1) lies
// below `top`; at most `maxstappen` of them.
std::vector<Groeistap> discretegroei(extended K, extended p, int begin, extended xmax, extended top,
                                     int maxstappen = 10000);

// ---- compounding per period ------------------------------------------------------

inline constexpr int AANTAL_TERMIJNEN = 6;
inline constexpr int KIES = 5; // the entry whose number of periods is chosen
inline constexpr int MAX_KIES = 1000;
inline constexpr int MAX_JAREN = 1000;

struct Termijn {
    const char* naam;
    int m; // periods per year
    bool getoond;
};
// "Jaar", "Kwartaal", "Maand", "Week", "Dag" and "Kies" as a new window has them.
std::array<Termijn, AANTAL_TERMIJNEN> begintermijnen();

// K * (1 + p/(100 m))^(m n); none while p < 0 or K <= 0.
std::optional<extended> eindkapitaal(extended K, extended p, int m, int n);
// The same as formula text: K*(1+1/m*p/100)^(m*n), for m = 1 K*(1+p/100)^n.
std::string termijnformule(const std::string& kapitaal, const std::string& procent, int m, int n);

// The ranges of the staircase graph for K, p and n years.
struct Termijnvenster {
    extended xmin, xmax, ymin, ymax;
};
Termijnvenster termijnvenster(extended K, extended p, int n);

// A point of a drawn line in world values.
struct Wereldpunt {
    extended x, y;
};
// The staircase of m*n steps from K, as one line from point to point, for
// the horizontal range [xmin, xmax] drawn over `kolommen` pixel columns.
// Where several steps fall in one column they come out as one rise at its
// end, so the line has a few points per column however many steps there
// are; with fewer steps than columns every step is drawn as it is.
std::vector<Wereldpunt> trap(extended K, extended p, int m, int n, extended xmin, extended xmax,
                             int kolommen);

// ---- annuity ----------------------------------------------------------------------

inline constexpr int MAX_LOOPTIJD = 100;

struct Annuiteitsjaar {
    int k = 0;
    extended rente = 0, aflossing = 0, schuld = 0;
    extended contantewaarde = 0, somaflossing = 0, somcw = 0;
};
struct Annuiteit {
    bool geldig = false;
    extended A = 0;
    std::vector<Annuiteitsjaar> jaren; // k = 1 .. n
};
// The loan K over n whole years (1 .. MAX_LOOPTIJD) at p percent.
Annuiteit annuiteit(extended K, extended p, int n);

// ---- bond ---------------------------------------------------------------------------

struct Obligatiejaar {
    int j = 0;
    extended kasstroom = 0, contantewaarde = 0, somcw = 0;
};
struct Obligatie {
    bool geldig = false;
    extended waarde = 0;
    extended duration = 0, volatiliteit = 0;
    std::vector<Obligatiejaar> jaren; // j = 1 .. n
};
// Face value F over n years (1 .. MAX_LOOPTIJD), nominal k and effective r
// percent.
Obligatie obligatie(extended F, int n, extended k, extended r);

// ---- bar charts ---------------------------------------------------------------------

// The top of a bar chart's scale: the first round value (1, 1.5, 2, 2.5,
// 3, 4, 5, 6 or 8 times a power of ten) above the largest bar; 1 when no
// bar is positive.
extended schaaltop(extended grootste);

// The decimals (2, 1 or 0) with which the numbers under bars `ruimte`
// pixels apart fit in 4/5 of it; `breedte` measures a text in pixels.
template <class Breedte>
int staafdecimalen(const std::vector<extended>& getallen, double ruimte, Breedte breedte);

// "%.*f" of the value; a value that rounds to zero has no minus sign.
std::string vast(extended x, int decimalen);

template <class Breedte>
int staafdecimalen(const std::vector<extended>& getallen, double ruimte, Breedte breedte) {
    for (int d = 2; d > 0; --d) {
        bool past = true;
        for (extended x : getallen)
            if (breedte(vast(x, d)) > 0.8 * ruimte) {
                past = false;
                break;
            }
        if (past) return d;
    }
    return 0;
}

} // namespace lumetra
