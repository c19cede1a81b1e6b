/*
 * Draws the financial window's bar charts and survival graphs straight onto a QPainter. An annuity
 * or bond result is first turned into a Staafdiagram by annuiteitdiagram, schuldrestdiagram or
 * obligatiediagram. That diagram holds the bars of each year and the optional rows of numbers.
 * tekenstaafdiagram then lays it out, paints it and returns a Staafindeling that records where the
 * axis, the years and the rows landed. The survival functions all map ages 0..OVERLEVING_TOT and
 * percentages 0..100 through one Overlevingsvak derived from the picture size, so tekenoverleving,
 * dichtstbijzijnde and tekenoverlevingsspoor agree on positions when given the same size and
 * Overlevingskeuze.
 */
#include "modules/finance/geldtekenen.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QSize>

#include <algorithm>
#include <cmath>

#include "engine/numbertext.h"

namespace lumetra {

namespace {

// Padding in pixels between the edges of an area and what is drawn inside it.
constexpr int MARGE = 8;
// Bar colours shared by the annuity and bond charts.
const QColor LIME(0, 255, 0);
const QColor NAVY(0, 0, 128);
const QColor GROEN(0, 128, 0);

QString tekst(const std::string& s) {
    return QString::fromStdString(s);
}

} // namespace

// ---- bar charts -----------------------------------------------------------------

Staafindeling tekenstaafdiagram(QPainter& p, const QRect& vak, const Staafdiagram& d) {
    Staafindeling ind;
    p.save();
    p.fillRect(vak, Qt::white);
    const QFontMetrics fm(p.font());
    const int regel = fm.height();
    const int n = int(d.jaren.size());

    // The largest end of any bar over all years, never below 0; a chart without bars leaves it 0,
    // and schaaltop derives the top of the scale from this value.
    extended grootste = 0;
    for (const auto& jaar : d.jaren)
        for (const Staaf& s : jaar)
            grootste = std::max({grootste, s.van, s.tot});
    ind.top = schaaltop(grootste);

    // The left margin holds the scale's numbers and the names of the rows.
    const extended streep = ind.top / 5;
    // links becomes the widest of the scale name, the six scale labels and the row names, so each
    // of them fits right-aligned in the left column.
    int links = fm.horizontalAdvance(d.schaalnaam);
    for (int i = 0; i <= 5; ++i)
        links = std::max(links, fm.horizontalAdvance(tekst(algemeengetal(streep * i))));
    for (const Getallenrij& r : d.rijen)
        links = std::max(links, fm.horizontalAdvance(r.naam));
    // x0, the column of year 0, lies right of that column, with a margin on each side.
    ind.x0 = vak.left() + links + 2 * MARGE;
    // The width after x0 is split into n + 1 steps, so year k sits at x0 + k·ruimte and year n
    // keeps one step of room on the right; 400 pixels with n = 9 gives ruimte 40.
    ind.ruimte = double(vak.right() - MARGE - ind.x0) / std::max(n + 1, 1);
    // The chart area starts below the top margin, the title line when there is a title, and one
    // line for the scale name.
    const int boven = vak.top() + MARGE + (d.kop.isEmpty() ? 0 : regel) + regel;
    // The axis is raised by one line for the year numbers plus one line per row of numbers.
    ind.as = vak.bottom() - MARGE - (int(d.rijen.size()) + 1) * regel;
    // At least 1, so a very small area still gives a usable scale.
    const int hoogte = std::max(ind.as - boven, 1);
    // Maps a value to a pixel row linearly: 0 lands on the axis, ind.top lands on boven, and half
    // the top lands halfway between them.
    auto rij = [&](extended y) { return ind.as - double(y / ind.top) * hoogte; };

    if (!d.kop.isEmpty()) {
        // The plain font is kept so it can be restored after the bold title.
        const QFont gewoon = p.font();
        QFont vet = gewoon;
        vet.setBold(true);
        p.setFont(vet);
        p.setPen(Qt::black);
        p.drawText(QRect(vak.left(), vak.top() + MARGE / 2, vak.width(), regel), Qt::AlignCenter,
                   d.kop);
        p.setFont(gewoon);
    }

    // The scale: a line at every fifth of the top, its value on the left.
    p.setPen(QColor(220, 220, 220));
    // Starts at 1 because the line at 0 would lie on the axis itself.
    for (int i = 1; i <= 5; ++i)
        p.drawLine(QPointF(ind.x0, rij(streep * i)), QPointF(vak.right() - MARGE, rij(streep * i)));
    p.setPen(Qt::black);
    // The labels include 0, and each one gets a 4-pixel tick left of the axis.
    for (int i = 0; i <= 5; ++i) {
        const double y = rij(streep * i);
        p.drawText(QRectF(vak.left() + MARGE, y - regel / 2.0, links, regel),
                   Qt::AlignRight | Qt::AlignVCenter, tekst(algemeengetal(streep * i)));
        p.drawLine(QPointF(ind.x0 - 4, y), QPointF(ind.x0, y));
    }
    // The scale name is centred one line above boven, in a box wider than the left column, so a
    // long name can run on into the chart.
    p.drawText(
        QRectF(vak.left() + MARGE, boven - 2 * regel + regel / 2.0, links + 2 * MARGE + 200, regel),
        Qt::AlignLeft | Qt::AlignVCenter, d.schaalnaam);
    p.drawLine(QPointF(ind.x0, ind.as), QPointF(ind.x0, boven));
    p.drawLine(QPointF(ind.x0, ind.as), QPointF(vak.right() - MARGE, ind.as));

    // The bars of each year side by side, about a line high wide.
    std::size_t meeste = 1;
    for (const auto& jaar : d.jaren)
        meeste = std::max(meeste, jaar.size());
    // Bar width is at most one text line and at most 80% of a year step shared by the most bars
    // any year has, never under 1 pixel. For example, ruimte 40, three bars and 16-pixel lines
    // give 32/3 ≈ 10.7.
    const double breedte =
        std::max(1.0, std::min<double>(regel, ind.ruimte * 0.8 / double(meeste)));
    for (int k = 1; k <= n; ++k) {
        // Year k comes from jaren[k-1], so the first entry is year 1.
        const auto& jaar = d.jaren[std::size_t(k - 1)];
        // Stacked bars of one colour column share a place: bars that start
        // above the axis stand on the one before them.
        std::vector<double> plaatsen;
        double plek = -1;
        int kolommen = 0;
        for (const Staaf& s : jaar) {
            // A bar that starts at 0, or the first bar of a year, opens a new column; any other
            // bar reuses the column before it. For rente/aflossing with present value, the bars
            // {0,aflossing}, {aflossing,A} and {0,cw} get places 0, 0 and 1, which makes two
            // columns.
            if (s.van == 0 || plek < 0) plek = kolommen++;
            plaatsen.push_back(plek);
        }
        const double midden = ind.x0 + k * ind.ruimte;
        // The group of columns is centred on the year's position: two columns 10 pixels wide start
        // 10 pixels left of it.
        const double begin = midden - kolommen * breedte / 2;
        for (std::size_t i = 0; i < jaar.size(); ++i) {
            const Staaf& s = jaar[i];
            const double x = begin + plaatsen[i] * breedte;
            // The scale runs from 0 to its top: what lies below (a negative
            // loan or interest) is not drawn into the rows of numbers.
            const double y1 = rij(std::clamp<extended>(s.tot, 0, ind.top));
            const double y0 = rij(std::clamp<extended>(s.van, 0, ind.top));
            // The height is the absolute difference, so a bar whose tot lies below its van still
            // fills the right span.
            p.fillRect(QRectF(x, std::min(y0, y1), breedte, std::fabs(y0 - y1)), s.kleur);
        }
    }
    // The years under the axis.
    p.setPen(Qt::black);
    // jaarstap is the number of years one label needs so that a three-digit width fits. For
    // example, "000" 21 pixels wide with ruimte 8 gives ceil(2.6) = 3, so years 0, 3, 6 and so on
    // are labelled.
    const int jaarstap = std::max(
        1, int(std::ceil(fm.horizontalAdvance(QStringLiteral("000")) / std::max(ind.ruimte, 1.0))));
    // Starts at year 0, which sits under x0.
    for (int k = 0; k <= n; k += jaarstap) {
        const double x = ind.x0 + k * ind.ruimte;
        p.drawLine(QPointF(x, ind.as), QPointF(x, ind.as + 3));
        p.drawText(QRectF(x - ind.ruimte * jaarstap / 2, ind.as + 2, ind.ruimte * jaarstap, regel),
                   Qt::AlignHCenter | Qt::AlignTop, QString::number(k));
    }

    // The rows of numbers, with as many decimals as fit between the years.
    std::vector<extended> alle;
    for (const Getallenrij& r : d.rijen)
        alle.insert(alle.end(), r.waarden.begin(), r.waarden.end());
    // The values of all rows together pick one decimal count for every row, measured with the same
    // font metrics that draw the text.
    ind.decimalen = staafdecimalen(alle, ind.ruimte, [&](const std::string& s) {
        return double(fm.horizontalAdvance(tekst(s)));
    });
    int y = ind.as + regel + 2;
    for (const Getallenrij& r : d.rijen) {
        // The recorded position is the text baseline: the top of the row plus the font ascent.
        ind.rijen.push_back(y + fm.ascent());
        p.drawText(QRectF(vak.left() + MARGE, y, links, regel), Qt::AlignLeft | Qt::AlignVCenter,
                   r.naam);
        for (std::size_t k = 0; k < r.waarden.size(); ++k) {
            // waarden[k] belongs to year k+1, so it is centred under that year's bars in a box one
            // year step wide.
            const double x = ind.x0 + double(k + 1) * ind.ruimte;
            p.drawText(QRectF(x - ind.ruimte / 2, y, ind.ruimte, regel), Qt::AlignCenter,
                       tekst(vast(r.waarden[k], ind.decimalen)));
        }
        y += regel;
    }
    // Undoes the save above, which hands the caller back its own pen and font.
    p.restore();
    return ind;
}

Staafdiagram annuiteitdiagram(const Annuiteit& a, const Annuiteitweergave& w) {
    Staafdiagram d;
    d.schaalnaam = QStringLiteral("Annuïteit");
    Getallenrij rente{QStringLiteral("Rente"), {}}, aflossing{QStringLiteral("Aflossing"), {}},
        som{QStringLiteral("Som aflossingen"), {}}, annuiteit{QStringLiteral("Annuïteit"), {}},
        cw{QStringLiteral("Contante Waarde"), {}}, somcw{QStringLiteral("Som CW"), {}};
    // Every row is filled for every year; only the rows the view asks for are moved into the chart
    // at the end.
    for (const Annuiteitsjaar& j : a.jaren) {
        std::vector<Staaf> staven;
        // With rente/aflossing, the repayment bar stands on the axis and the interest bar stacks
        // on it up to A, so the pair is exactly as tall as the annuity. In a year whose repayment
        // is 0, the interest bar starts at 0 and so gets a column of its own.
        if (w.renteaflossing) {
            staven.push_back({0, j.aflossing, LIME});
            staven.push_back({j.aflossing, a.A, Qt::blue});
        } else {
            staven.push_back({0, a.A, NAVY});
        }
        // The present-value bar stands on the axis, so it opens a column beside the annuity.
        if (w.contantewaarde) staven.push_back({0, j.contantewaarde, GROEN});
        d.jaren.push_back(std::move(staven));
        rente.waarden.push_back(j.rente);
        aflossing.waarden.push_back(j.aflossing);
        som.waarden.push_back(j.somaflossing);
        annuiteit.waarden.push_back(a.A);
        cw.waarden.push_back(j.contantewaarde);
        somcw.waarden.push_back(j.somcw);
    }
    // Rows appear only with getallen, and their order follows the bars shown.
    if (w.getallen) {
        if (w.renteaflossing) {
            d.rijen.push_back(std::move(rente));
            d.rijen.push_back(std::move(aflossing));
            d.rijen.push_back(std::move(som));
        } else {
            d.rijen.push_back(std::move(annuiteit));
        }
        if (w.contantewaarde) {
            d.rijen.push_back(std::move(cw));
            d.rijen.push_back(std::move(somcw));
        }
    }
    return d;
}

Staafdiagram schuldrestdiagram(const Annuiteit& a, bool getallen) {
    Staafdiagram d;
    d.kop = QStringLiteral("Schuldrest");
    Getallenrij schuld{QStringLiteral("Schuldrest"), {}};
    for (const Annuiteitsjaar& j : a.jaren) {
        // One red bar per year, from 0 up to the remaining debt.
        d.jaren.push_back({{0, j.schuld, Qt::red}});
        schuld.waarden.push_back(j.schuld);
    }
    if (getallen) d.rijen.push_back(std::move(schuld));
    return d;
}

Staafdiagram obligatiediagram(const Obligatie& o, bool contantewaarde, bool getallen) {
    Staafdiagram d;
    d.kop = QStringLiteral("Opbrengst obligatie");
    Getallenrij kas{QStringLiteral("Kasstroom"), {}}, cw{QStringLiteral("Contante Waarde"), {}},
        som{QStringLiteral("Som CW"), {}};
    for (const Obligatiejaar& j : o.jaren) {
        // The cash-flow bar, plus a green present-value column beside it when asked for.
        std::vector<Staaf> staven{{0, j.kasstroom, Qt::blue}};
        if (contantewaarde) staven.push_back({0, j.contantewaarde, GROEN});
        d.jaren.push_back(std::move(staven));
        kas.waarden.push_back(j.kasstroom);
        cw.waarden.push_back(j.contantewaarde);
        som.waarden.push_back(j.somcw);
    }
    if (getallen) {
        d.rijen.push_back(std::move(kas));
        if (contantewaarde) {
            d.rijen.push_back(std::move(cw));
            d.rijen.push_back(std::move(som));
        }
    }
    return d;
}

void tekenannuiteit(QPainter& p, QSize maat, const Annuiteit& a, const Annuiteitweergave& w) {
    p.fillRect(QRect(QPoint(0, 0), maat), Qt::white);
    // An invalid annuity leaves only the white ground.
    if (!a.geldig) return;
    const QRect alles(QPoint(0, 0), maat);
    if (!w.schuldrest) {
        tekenstaafdiagram(p, alles, annuiteitdiagram(a, w));
        return;
    }
    // The annuity chart takes the upper three fifths and the debt chart the rest: a picture 500
    // pixels high gives 300 and 200.
    const int midden = maat.height() * 3 / 5;
    tekenstaafdiagram(p, QRect(0, 0, maat.width(), midden), annuiteitdiagram(a, w));
    tekenstaafdiagram(p, QRect(0, midden, maat.width(), maat.height() - midden),
                      schuldrestdiagram(a, w.getallen));
}

void tekenobligatie(QPainter& p, QSize maat, const Obligatie& o, bool contantewaarde,
                    bool getallen) {
    p.fillRect(QRect(QPoint(0, 0), maat), Qt::white);
    // As with the annuity, an invalid bond leaves only white.
    if (!o.geldig) return;
    tekenstaafdiagram(p, QRect(QPoint(0, 0), maat), obligatiediagram(o, contantewaarde, getallen));
}

// ---- survival graphs ----------------------------------------------------------------

QColor overlevingskleur(Overlevingsgrafiek soort) {
    switch (soort) {
    case Overlevingsgrafiek::Overleving: return Qt::black;
    case Overlevingsgrafiek::Sterfte: return Qt::red;
    case Overlevingsgrafiek::Sterftepercentage: return Qt::blue;
    case Overlevingsgrafiek::Marginaal: return QColor(255, 0, 255);
    }
    // Reached only for a value outside the four enumerators.
    return Qt::black;
}

double Overlevingsvak::kolom(extended leeftijd) const {
    // Age 0 maps to the left edge of the plot and OVERLEVING_TOT to its right edge.
    return plot.left() + double(leeftijd) / OVERLEVING_TOT * plot.width();
}

double Overlevingsvak::rij(extended percentage) const {
    // 0 percent maps to the bottom edge, and 100 percent to one plot height above it.
    return plot.bottom() - double(percentage) / 100 * plot.height();
}

int Overlevingsvak::leeftijd(int k) const {
    // The inverse of kolom, rounded to a whole age and kept within 0..OVERLEVING_TOT; the max
    // guards against a plot of zero width. With the plot at left 60 and 525 wide, column 310 gives
    // 250/525·105 = 50.
    const double a = double(k - plot.left()) / std::max(plot.width(), 1) * OVERLEVING_TOT;
    return std::clamp(int(std::lround(a)), 0, OVERLEVING_TOT);
}

Overlevingsvak overlevingsvak(QSize maat) {
    // Room on the left for "100" and the name, below for the ages and the name.
    return {QRect(QPoint(60, 40), QPoint(maat.width() - 30, maat.height() - 50))};
}

void tekenoverleving(QPainter& p, QSize maat, const std::array<Afgeleidetafel, 2>& t,
                     const Overlevingskeuze& k) {
    p.save();
    p.fillRect(QRect(QPoint(0, 0), maat), Qt::white);
    const Overlevingsvak v = overlevingsvak(maat);
    const QFontMetrics fm(p.font());
    p.setPen(Qt::black);
    p.drawLine(v.plot.bottomLeft(), v.plot.bottomRight());
    p.drawLine(v.plot.bottomLeft(), v.plot.topLeft());
    // A tick at every age: 8 pixels at each ten, 5 at each other five, and 2 otherwise; only the
    // tens get a number.
    for (int x = 0; x <= OVERLEVING_TOT; ++x) {
        const double c = v.kolom(x);
        const int lengte = x % 10 == 0 ? 8 : x % 5 == 0 ? 5 : 2;
        p.drawLine(QPointF(c, v.plot.bottom()), QPointF(c, v.plot.bottom() + lengte));
        if (x % 10 == 0)
            p.drawText(QRectF(c - 20, v.plot.bottom() + 8, 40, fm.height()), Qt::AlignCenter,
                       QString::number(x));
    }
    p.drawText(
        QRectF(v.plot.left(), v.plot.bottom() + 8 + fm.height(), v.plot.width(), fm.height()),
        Qt::AlignCenter, QStringLiteral("Leeftijd"));
    // Percentage lines every 20; the 0 line is the axis itself, so it gets only its tick and
    // label.
    for (int y = 0; y <= 100; y += 20) {
        const double r = v.rij(y);
        p.setPen(QColor(220, 220, 220));
        if (y > 0) p.drawLine(QPointF(v.plot.left() + 1, r), QPointF(v.plot.right(), r));
        p.setPen(Qt::black);
        p.drawLine(QPointF(v.plot.left() - 6, r), QPointF(v.plot.left(), r));
        p.drawText(QRectF(0, r - fm.height() / 2.0, v.plot.left() - 8, fm.height()),
                   Qt::AlignRight | Qt::AlignVCenter, QString::number(y));
    }
    p.drawText(QRectF(4, v.plot.top() - 8 - fm.height(), 200, fm.height()),
               Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Percentage"));

    p.setRenderHint(QPainter::Antialiasing);
    // The clip keeps the curves inside the plot. It is widened by two pixels at the top and one at
    // the right and bottom, so a 2-pixel pen at 100% or along an edge is not cut off.
    p.setClipRect(v.plot.adjusted(0, -2, 1, 1));
    for (int s = 0; s < AANTAL_OVERLEVINGSGRAFIEKEN; ++s) {
        if (!k.soorten[std::size_t(s)]) continue;
        const auto soort = Overlevingsgrafiek(s);
        p.setPen(QPen(overlevingskleur(soort), 2));
        // The index follows Sexe: 0 for men, 1 for women.
        for (int sexe = 0; sexe < 2; ++sexe) {
            if (!k.sexen[std::size_t(sexe)]) continue;
            QPolygonF lijn;
            for (int x = 0; x <= OVERLEVING_TOT; ++x) {
                const auto w = overlevingswaarde(t[std::size_t(sexe)], soort, x, k.marginaal);
                // An age without a value ends the current stretch, and a stretch of a single point
                // is dropped; this is why the marginal graph starts only at the marginal age.
                if (!w) {
                    if (lijn.size() > 1) p.drawPolyline(lijn);
                    lijn.clear();
                    continue;
                }
                lijn << QPointF(v.kolom(x), v.rij(*w));
            }
            // Draws the last stretch, which runs up to OVERLEVING_TOT.
            if (lijn.size() > 1) p.drawPolyline(lijn);
        }
    }
    p.restore();
}

std::optional<Overlevingsgrafiek> dichtstbijzijnde(QSize maat,
                                                   const std::array<Afgeleidetafel, 2>& t,
                                                   const Overlevingskeuze& k, QPoint punt) {
    const Overlevingsvak v = overlevingsvak(maat);
    // Only the age under the point counts; the distance is measured vertically at that age.
    const int x = v.leeftijd(punt.x());
    std::optional<Overlevingsgrafiek> beste;
    double afstand = 0;
    for (int s = 0; s < AANTAL_OVERLEVINGSGRAFIEKEN; ++s) {
        if (!k.soorten[std::size_t(s)]) continue;
        for (int sexe = 0; sexe < 2; ++sexe) {
            if (!k.sexen[std::size_t(sexe)]) continue;
            const auto w =
                overlevingswaarde(t[std::size_t(sexe)], Overlevingsgrafiek(s), x, k.marginaal);
            if (!w) continue;
            const double a = std::fabs(v.rij(*w) - punt.y());
            // The strict comparison keeps the first of equal distances: the lower graph type, and
            // men before women.
            if (!beste || a < afstand) {
                beste = Overlevingsgrafiek(s);
                afstand = a;
            }
        }
    }
    return beste;
}

std::vector<QString> overlevingslabels(const std::array<Afgeleidetafel, 2>& t,
                                       const Overlevingskeuze& k, Overlevingsgrafiek soort,
                                       int leeftijd) {
    std::vector<QString> labels;
    for (int sexe = 0; sexe < 2; ++sexe) {
        if (!k.sexen[std::size_t(sexe)]) continue;
        const auto w = overlevingswaarde(t[std::size_t(sexe)], soort, leeftijd, k.marginaal);
        if (!w) continue;
        // The percent sign and closing bracket are appended afterwards as a QString, so they never
        // pass through the format.
        char regel[80];
        // Labels come out men first; for example, age 65 with value 83.5 gives "Man (65 ;
        // 83.50%)".
        std::snprintf(regel, sizeof regel, sexe == MAN ? "Man (%d ; %.2f" : "Vrouw (%d ; %.2f",
                      leeftijd, double(*w));
        labels.push_back(QString::fromLatin1(regel) + QStringLiteral("%)"));
    }
    return labels;
}

void tekenspoorlabel(QPainter& p, QPointF punt, const QString& tekst, QSize maat) {
    p.save();
    const QFontMetrics fm(p.font());
    QRectF kader(0, 0, fm.horizontalAdvance(tekst) + 8, fm.height() + 4);
    // Up and to the right of the point, turned back inside the picture.
    QPointF hoek = punt + QPointF(14, -14 - kader.height());
    // Clamping keeps the whole box inside the picture; the outer max keeps the range valid when
    // the picture is smaller than the box, which then sits at 0.
    hoek.setX(std::clamp(hoek.x(), 0.0, std::max(0.0, maat.width() - kader.width() - 1)));
    hoek.setY(std::clamp(hoek.y(), 0.0, std::max(0.0, maat.height() - kader.height() - 1)));
    kader.moveTopLeft(hoek);
    p.setPen(Qt::black);
    // The line runs to the box centre and is drawn before the fill, so only its part outside the
    // box shows.
    p.drawLine(punt, kader.center());
    p.fillRect(kader, Qt::yellow);
    p.drawRect(kader);
    p.drawText(kader, Qt::AlignCenter, tekst);
    p.setBrush(Qt::black);
    // The dot is drawn last, so it covers the start of the line.
    p.drawEllipse(punt, 3, 3);
    p.restore();
}

void tekenoverlevingsspoor(QPainter& p, QSize maat, const std::array<Afgeleidetafel, 2>& t,
                           const Overlevingskeuze& k, Overlevingsgrafiek soort, int leeftijd) {
    const Overlevingsvak v = overlevingsvak(maat);
    const double c = v.kolom(leeftijd);
    p.save();
    p.setPen(QPen(Qt::gray, 1, Qt::DotLine));
    p.drawLine(QPointF(c, v.plot.top()), QPointF(c, v.plot.bottom()));
    const QFontMetrics fm(p.font());
    const QString jaar = QString::number(leeftijd);
    // The age sits in a small white box just above the axis on the trace line, hiding the curves
    // beneath it.
    const QRectF as(c - fm.horizontalAdvance(jaar) / 2.0 - 3, v.plot.bottom() - fm.height() - 4,
                    fm.horizontalAdvance(jaar) + 6, fm.height() + 2);
    p.fillRect(as, Qt::white);
    p.setPen(Qt::black);
    p.drawText(as, Qt::AlignCenter, jaar);
    p.restore();
    // The labels skip the same sexes and missing values as the loop below, so the i-th label
    // belongs to the i-th sex that has a value; the check on i stops the loop from running past
    // the labels.
    const std::vector<QString> labels = overlevingslabels(t, k, soort, leeftijd);
    int i = 0;
    for (int sexe = 0; sexe < 2; ++sexe) {
        if (!k.sexen[std::size_t(sexe)]) continue;
        const auto w = overlevingswaarde(t[std::size_t(sexe)], soort, leeftijd, k.marginaal);
        if (!w || i >= int(labels.size())) continue;
        tekenspoorlabel(p, QPointF(c, v.rij(*w)), labels[std::size_t(i++)], maat);
    }
}

} // namespace lumetra
