/*
 * Gives the graph window's helpers for tracing, balloon texts and view changes. Screen positions
 * go through schermafbeelding; a log axis first takes the natural log of a value, and NIETGEZET
 * marks a value with no place on screen. tracex and krommetop can snap to steps for arrow-key
 * tracing; dichtstbijzijnde picks the shown graph nearest a point, and ballonplaats keeps a
 * balloon inside the plot area.
 */
#include "graphwin/venstermodel.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "engine/codepage.h"
#include "engine/numbertext.h"

namespace lumetra {

namespace {

// One balloon line per parameter: its name and its current value.
void voegparametersbij(QStringList& regels, const std::vector<Parameter>& parameters, bool schuif) {
    // A slider parameter shows its current value; otherwise its begin value is shown.
    for (const Parameter& p : parameters) {
        const extended w = schuif ? p.param.waarde : p.param.begin;
        regels << QStringLiteral(" %1 = %2")
                      .arg(QString::fromStdString(cp1252ToUtf8(p.naam)),
                           QString::fromStdString(algemeengetal(w)));
    }
}

} // namespace

// Smaller ranges need more decimals: 5 gives 2, 1 gives 3, 0.05 gives trunc(|log10 0.05|) + 3 = 1
// + 3 = 4. Zero, negative and NaN fail bereik > 0 and give 3.
int decimalenvoorbereik(extended bereik) {
    if (bereik > 1) return 2;
    if (!(bereik > 0)) return 3;
    return static_cast<int>(std::trunc(std::fabs(std::log10(bereik)))) + 3;
}

// A tenth of the first tick distance: ticks 0 and 0.5 give 0.05. Otherwise a tenth of the x range,
// or 1 when that range is empty or not finite.
extended toetsstap(const std::vector<tstreep>& xstrepen, const Venster& v) {
    if (xstrepen.size() >= 2) {
        const extended d = std::fabs(xstrepen[1].waarde - xstrepen[0].waarde);
        if (d > 0 && std::isfinite(d)) return d / 10;
    }
    const extended r = v.xmax - v.xmin;
    return r > 0 && std::isfinite(r) ? r / 10 : 1;
}

// On a log axis a column stands for ln x, so exp gives x back.
extended tracex(int kolom, const schermafbeelding& a, bool xlog, bool stapjes, extended stap,
                int decimalen) {
    extended x = a.xwaarde(kolom);
    if (xlog) x = std::exp(x);
    if (!std::isfinite(x)) return x;
    // Snaps to the nearest multiple of stap: 0.537 with step 0.05 gives round(10.74) = 11 and so
    // 0.55.
    if (stapjes && stap > 0 && std::isfinite(stap)) {
        const extended n = std::round(x / stap);
        // Beyond 2^63 steps the multiple is the value itself.
        if (std::fabs(n) < 9e18L) x = n * stap;
        // −0 compares equal to 0, so it is returned as +0.
        return x == 0 ? 0 : x; // no "-0"
    }
    char tekst[96];
    // Without steps, x is rounded to the shown decimals by printing and reading back: 0.1234 at 2
    // gives 0.12.
    std::snprintf(tekst, sizeof tekst, "%.*Lf", std::clamp(decimalen, 0, 30), x);
    const extended gesneden = std::strtold(tekst, nullptr);
    return gesneden == 0 ? 0 : gesneden;
}

// snprintf takes its decimal point from the C locale; a minus sign gets a blank after it, as in "-
// 1.50".
QString ballongetal(extended v, int decimalen) {
    char tekst[96];
    std::snprintf(tekst, sizeof tekst, "%.*Lf", std::clamp(decimalen, 0, 30), v);
    QString s = QString::fromLatin1(tekst);
    if (s.startsWith(QLatin1Char('-'))) s.insert(1, QLatin1Char(' '));
    return s;
}

// For right-to-left text the parentheses are mirrored so they read correctly there.
QStringList ballontekst(const tfunctie& f, extended x, extended y, int decimalen,
                        bool left_to_right) {
    const QString naam = QString::fromStdString(cp1252ToUtf8(f.naam));
    const QString xt = ballongetal(x, decimalen), yt = ballongetal(y, decimalen);
    QStringList regels;
    regels << (left_to_right ? QStringLiteral("%1:(%2; %3)").arg(naam, xt, yt)
                             : QStringLiteral("%1:)%2; %3(").arg(naam, xt, yt));
    voegparametersbij(regels, f.parameters, f.schuifparameter);
    return regels;
}

namespace {

// Where (x, y) is on screen, between pixels too.
std::optional<std::pair<extended, extended>> schermplaats(const schermafbeelding& a, bool xlog,
                                                          bool ylog, extended x, extended y) {
    // A nonpositive value on a log axis becomes NIETGEZET, which fails the range test and gives no
    // place.
    if (xlog) x = x > 0 ? std::log(x) : NIETGEZET;
    if (ylog) y = y > 0 ? std::log(y) : NIETGEZET;
    if (!std::isfinite(x) || !std::isfinite(y) || std::fabs(x) >= NIETGEZET ||
        std::fabs(y) >= NIETGEZET)
        return std::nullopt;
    // Column and row keep their fractions; schermpunt rounds them.
    return std::pair{a.kolom(x), a.rij(y)};
}

} // namespace

std::optional<QPoint> schermpunt(const schermafbeelding& a, bool xlog, bool ylog, extended x,
                                 extended y) {
    const auto p = schermplaats(a, xlog, ylog, x, y);
    if (!p) return std::nullopt;
    return QPoint(schermcoord(p->first), schermcoord(p->second));
}

// Needs a finite range with tmin < tmax. Every sample from tmin to tmax is compared by squared
// screen distance to p; on a tie the earlier t stays. With stapjes the best t snaps to the coarse
// grid of KROMMESTAPPEN steps, clamped into the range.
std::optional<extended> krommetop(const tkromme& k, QPoint p, const schermafbeelding& a, bool xlog,
                                  bool ylog, bool stapjes) {
    if (!(std::fabs(k.tmin) < NIETGEZET && std::fabs(k.tmax) < NIETGEZET && k.tmin < k.tmax))
        return std::nullopt;
    // Five samples a step find the nearest point well enough to snap it.
    const int monsters = 5 * KROMMESTAPPEN;
    const extended stap = (k.tmax - k.tmin) / monsters;
    std::optional<extended> beste;
    extended afstand = 0;
    for (int i = 0; i <= monsters; ++i) {
        const extended t = k.tmin + i * stap;
        const tkromme::Punt q = k.Evaluate(t);
        if (!q.defined) continue;
        const auto s = schermplaats(a, xlog, ylog, q.x, q.y);
        if (!s) continue;
        const extended dx = s->first - p.x(), dy = s->second - p.y();
        if (!beste || dx * dx + dy * dy < afstand) beste = t, afstand = dx * dx + dy * dy;
    }
    if (beste && stapjes) {
        const extended grof = (k.tmax - k.tmin) / KROMMESTAPPEN;
        beste = std::clamp(k.tmin + std::round((*beste - k.tmin) / grof) * grof, k.tmin, k.tmax);
    }
    return beste;
}

QStringList krommeballontekst(const tkromme& k, extended t, extended x, extended y, int decimalen) {
    QStringList regels;
    regels << QStringLiteral("(%1; %2)").arg(ballongetal(x, decimalen), ballongetal(y, decimalen));
    regels << QStringLiteral(" t = %1").arg(ballongetal(t, decimalen));
    voegparametersbij(regels, k.parameters, k.schuifparameter);
    return regels;
}

// Each shown function is evaluated at x for each family member, at least one, and compared by
// value distance, on a log scale when ylog. A y of 0 or less under ylog makes doel NaN, so no
// graph is returned. Parameters go back to member 0 after each function.
std::optional<Grafiek> dichtstbijzijnde(tfunctielijst& doc, extended x, extended y, bool ylog) {
    std::optional<Grafiek> beste;
    extended afstand = 0;
    const extended doel = ylog ? std::log(y) : y;
    for (int i = 0; i < doc.aantal(); ++i) {
        tfunctie* f = doc.functie(i);
        if (!f || !f->tonen) continue;
        const int leden = std::max(1, f->AantalGrafieken());
        for (int s = 0; s < leden; ++s) {
            f->ZetParameterwaarden(s);
            const Evaluation e = f->Evaluate(x);
            if (!e.defined) continue;
            const extended w = ylog ? std::log(e.value) : e.value;
            if (!std::isfinite(w) || !std::isfinite(doel)) continue;
            const extended d = std::fabs(w - doel);
            if (!beste || d < afstand) {
                beste = Grafiek{i, s};
                afstand = d;
            }
        }
        f->ZetParameterwaarden(0);
    }
    return beste;
}

QRect ballonplaats(QPoint punt, QSize ballon, QRect plotgebied) {
    const int afstand = 12;
    int x = punt.x() + afstand;
    // A balloon that would cross the right edge goes to the left of the point instead.
    if (x + ballon.width() > plotgebied.right()) x = punt.x() - afstand - ballon.width();
    int y = punt.y() - afstand - ballon.height();
    // Clamping keeps the balloon inside the plot area; one larger than the area sits at its left
    // or top edge.
    x = std::clamp(x, plotgebied.left(),
                   std::max(plotgebied.left(), plotgebied.right() - ballon.width()));
    y = std::clamp(y, plotgebied.top(),
                   std::max(plotgebied.top(), plotgebied.bottom() - ballon.height()));
    return QRect(QPoint(x, y), ballon);
}

Venster scrollvenster(const Venster& basis, int horizontaal, int verticaal) {
    Venster v = basis;
    // Each scroll unit moves the view by 3/200 of its range: 10 units shift it 15%.
    const extended dx = (basis.xmax - basis.xmin) * 3 * horizontaal / 200;
    const extended dy = (basis.ymax - basis.ymin) * 3 * verticaal / 200;
    v.xmin += dx;
    v.xmax += dx;
    // A scroll bar grows downwards; the vertical axis grows upwards.
    v.ymin -= dy;
    v.ymax -= dy;
    return v;
}

// Both sides must be larger than MIN_ZOOMRECHTHOEK, so a plain click or a thin drag does not zoom.
bool iszoomrechthoek(QPoint a, QPoint b) {
    return std::abs(a.x() - b.x()) > MIN_ZOOMRECHTHOEK &&
           std::abs(a.y() - b.y()) > MIN_ZOOMRECHTHOEK;
}

} // namespace lumetra
