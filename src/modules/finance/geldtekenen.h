#pragma once
// The pictures of the financial window that are no function graphs: the
// bar charts of the annuity and the bond with their rows of numbers, and the
// survival graphs. Plain drawing on a painter, so the pictures can be
// checked pixel by pixel; the numbers come from geldrekenen and
// levensverzekering.
#include <QColor>
#include <QRect>
#include <QString>

#include <array>
#include <optional>
#include <vector>

#include "modules/finance/geldrekenen.h"
#include "modules/finance/levensverzekering.h"

class QPainter;
class QSize;

namespace lumetra {

// ---- bar charts -----------------------------------------------------------------

// A bar from `van` to `tot` on the scale.
struct Staaf {
    extended van = 0, tot = 0;
    QColor kleur;
};
// A row of numbers under the axis, one per year.
struct Getallenrij {
    QString naam;
    std::vector<extended> waarden;
};
struct Staafdiagram {
    QString kop;        // above the chart, may be empty
    QString schaalnaam; // beside the top of the scale
    // The bars of years 1 .. n, side by side per year.
    std::vector<std::vector<Staaf>> jaren;
    std::vector<Getallenrij> rijen;
};

// Where a chart put things, for tests and the trace.
struct Staafindeling {
    int x0 = 0;             // the column of year 0
    double ruimte = 0;      // pixels from one year to the next
    int as = 0;             // the row of the axis
    extended top = 1;       // the value at the top of the scale
    int decimalen = 2;      // of the numbers under the bars
    std::vector<int> rijen; // the baseline of each row of numbers
};

// Draws the chart in `vak` on a white ground.
Staafindeling tekenstaafdiagram(QPainter& p, const QRect& vak, const Staafdiagram& d);

struct Annuiteitweergave {
    bool renteaflossing = true; // "Rente / Aflossing"
    bool contantewaarde = false;
    bool getallen = true; // "Getallen erbij"
    bool schuldrest = false;
};
Staafdiagram annuiteitdiagram(const Annuiteit& a, const Annuiteitweergave& w);
Staafdiagram schuldrestdiagram(const Annuiteit& a, bool getallen);
Staafdiagram obligatiediagram(const Obligatie& o, bool contantewaarde, bool getallen);

// The whole annuity picture: the chart, and the remaining debt below it
// when asked for.
void tekenannuiteit(QPainter& p, QSize maat, const Annuiteit& a, const Annuiteitweergave& w);
void tekenobligatie(QPainter& p, QSize maat, const Obligatie& o, bool contantewaarde,
                    bool getallen);

// ---- survival graphs ----------------------------------------------------------------

inline constexpr int OVERLEVING_TOT = 105; // the last age on the horizontal axis

// The colours of the graph types, in the order of Overlevingsgrafiek.
QColor overlevingskleur(Overlevingsgrafiek soort);

// Where the survival graphs stand in a picture of the given size.
struct Overlevingsvak {
    QRect plot;
    double kolom(extended leeftijd) const;
    double rij(extended percentage) const;
    // The whole age under a column, within 0 .. OVERLEVING_TOT.
    int leeftijd(int kolom) const;
};
Overlevingsvak overlevingsvak(QSize maat);

struct Overlevingskeuze {
    std::array<bool, 2> sexen{true, true}; // men, women
    std::array<bool, AANTAL_OVERLEVINGSGRAFIEKEN> soorten{true, false, false, false};
    int marginaal = 65;
};

// The axes and every chosen graph of both tables (men, women).
void tekenoverleving(QPainter& p, QSize maat, const std::array<Afgeleidetafel, 2>& t,
                     const Overlevingskeuze& k);

// The chosen graph type nearest to the point, judged at the age under it;
// none when nothing is drawn there.
std::optional<Overlevingsgrafiek> dichtstbijzijnde(QSize maat,
                                                   const std::array<Afgeleidetafel, 2>& t,
                                                   const Overlevingskeuze& k, QPoint punt);

// The trace labels at an age: "Man (%d ; %.2f%)" and "Vrouw (...)" for the
// chosen sexes where the graph has a value.
std::vector<QString> overlevingslabels(const std::array<Afgeleidetafel, 2>& t,
                                       const Overlevingskeuze& k, Overlevingsgrafiek soort,
                                       int leeftijd);

// Draws the trace over the picture: a line at the age with the age at the
// axis, and the labels on yellow beside the points.
void tekenoverlevingsspoor(QPainter& p, QSize maat, const std::array<Afgeleidetafel, 2>& t,
                           const Overlevingskeuze& k, Overlevingsgrafiek soort, int leeftijd);

// A yellow label with a black line to the point it names.
void tekenspoorlabel(QPainter& p, QPointF punt, const QString& tekst, QSize maat);

} // namespace lumetra
