/*
 * Draws sampled graphs on a canvas and runs a whole drawing pass. tekenpas assigns the colours
 * first, then either clears the canvas and draws the axes or reuses the axes of an earlier pass.
 * It then draws the increase bars and fills one Tekenbereik from the window and the axes' mapping.
 * For each shown item and each family member it sets the parameters, samples the graph through
 * plotfunctie or plotkromme and draws it with tekengrafiekbeeld; text boxes come last. The pass
 * writes into the document as it goes: draw colours, each function's plot mode and density,
 * parameter values, and briefly domeintot. Bewaarpen puts pen, brush and font back on every way
 * out of a step.
 */
#include "plot/grafiektekenen.h"

#include <QPoint>

#include <algorithm>
#include <cmath>
#include <vector>

#include "plot/assentekenen.h"
#include "plot/functielijst.h"
#include "plot/textbox.h"

namespace lumetra {

namespace {

// Restores pen, brush and font of a canvas when a drawing step is done.
class Bewaarpen {
  public:
    // The pen, brush and font are taken when the object is made and set back in the destructor, so
    // an early return still leaves the canvas as it was.
    explicit Bewaarpen(Canvas& c) : c_(c), pen_(c.pen()), brush_(c.brush()), font_(c.font()) {}
    ~Bewaarpen() {
        c_.setPen(pen_);
        c_.setBrush(brush_);
        c_.setFont(font_);
    }
    // Copying is deleted so that the old settings are put back exactly once.
    Bewaarpen(const Bewaarpen&) = delete;
    Bewaarpen& operator=(const Bewaarpen&) = delete;

  private:
    Canvas& c_;
    CanvasPen pen_;
    CanvasBrush brush_;
    CanvasFont font_;
};

// Dashes of the pole line: this long, starting every so many pixels.
constexpr int STREEPLENGTE = 10;
constexpr int STREEPAFSTAND = 20;

// The row just above the bottom margin: the clip area and the pole lines both end here.
int onderkant(const Tekenbereik& b) {
    return b.H - b.afbeelding.ondermarge;
}

// A margin of at least one pixel means axis labels stand beside the plot area, and graphs are then
// clipped so they do not run over them.
bool heeftlabelstrook(const Tekenbereik& b) {
    return b.afbeelding.linkermarge >= 1 || b.afbeelding.ondermarge >= 1;
}

} // namespace

// Draws in a fixed order: polylines, then single pixels, then dots, and red pole lines last so
// they lie on top of the graph. The clip is limited to the area right of the left margin and above
// the bottom margin.
void tekengrafiekbeeld(Canvas& c, const Grafiekbeeld& beeld, BgrColor kleur, const Tekenbereik& b) {
    Bewaarpen bewaar(c);
    const bool clip = heeftlabelstrook(b);
    if (clip) c.setClipRect(b.afbeelding.linkermarge, 0, b.W, onderkant(b));
    c.setPenColor(kleur);
    c.setPenStyle(PenStyle::Solid);
    // The point buffer is cleared for each line rather than made anew, so its capacity is reused.
    std::vector<QPoint> punten;
    for (const auto& lijn : beeld.lijnen) {
        punten.clear();
        for (const Schermpunt& p : lijn)
            punten.emplace_back(p.x, p.y);
        c.polyline(punten);
        // A polyline leaves out its last pixel; a graph ends on it.
        if (!lijn.empty()) c.pixel(lijn.back().x, lijn.back().y, kleur);
    }
    for (const Schermpunt& p : beeld.pixels)
        c.pixel(p.x, p.y, kleur);
    for (const Stip& s : beeld.stippen) {
        c.setBrush({kleur, s.gevuld ? BrushStyle::Solid : BrushStyle::Clear});
        const int r = s.straal;
        // The box runs from centre − r to centre + r + 1; for r = 3 that is seven pixels across
        // with the centre pixel in the middle.
        c.ellipse(s.midden.x - r, s.midden.y - r, s.midden.x + r + 1, s.midden.y + r + 1);
    }
    // From the top, a dash of STREEPLENGTE rows starts every STREEPAFSTAND rows, and the last dash
    // is cut at the bottom. With onder = 95 the dashes are 0–10, 20–30, …, 80–90.
    if (!beeld.asymptoten.empty()) {
        c.setPen({bgr::red, 1, PenStyle::Solid});
        const int onder = onderkant(b);
        for (std::int32_t kolom : beeld.asymptoten)
            for (int y = 0; y < onder; y += STREEPAFSTAND)
                c.line(kolom, y, kolom, std::min(y + STREEPLENGTE, onder));
    }
    if (clip) c.clearClip();
}

// Tables are never checked for poles. The random plot uses the default seed, so each pass redraws
// the same points. Returns the number of evaluations for the pass total.
long plotfunctie(const tfunctie& f, const Tekenbereik& b, BgrColor kleur, Canvas& c,
                 std::span<tfunctie* const> bekende) {
    const bool polen = !f.IsTabel() && kanpolenhebben(f.compiled(), bekende);
    const Grafiekbeeld beeld = bemonsterfunctie(f, b, polen);
    tekengrafiekbeeld(c, beeld, kleur, b);
    return beeld.evaluaties;
}

// A pole possible in either coordinate function marks the whole curve. Evaluations are added even
// when the curve is refused. A refusal returns the message and draws nothing; success returns an
// empty string.
std::string plotkromme(const tkromme& k, const Tekenbereik& b, extended tmin, extended tmax,
                       BgrColor kleur, Tekenmodus modus, Puntdichtheid dichtheid, Canvas& c,
                       std::span<tfunctie* const> bekende, long* evaluaties) {
    const bool polen = kanpolenhebben(k.xfunctie->compiled(), bekende) ||
                       kanpolenhebben(k.yfunctie->compiled(), bekende);
    const Grafiekbeeld beeld = bemonsterkromme(k, tmin, tmax, b, modus, dichtheid, polen);
    if (evaluaties) *evaluaties += beeld.evaluaties;
    if (!beeld.melding.empty()) return beeld.melding;
    tekengrafiekbeeld(c, beeld, kleur, b);
    return {};
}

void tekentextbox(Canvas& c, ttextbox& box, int W, int H, const schermafbeelding& afbeelding) {
    Bewaarpen bewaar(c);
    const tlettertype& lt = box.lettertype;
    CanvasFont font;
    font.name = QString::fromStdString(lt.naam);
    // A negative height is that of the letters alone; their cell is about a
    // quarter higher.
    const int hoogte =
        std::clamp(lt.hoogte < 0 ? -lt.hoogte * 5 / 4 : lt.hoogte, 4, MAX_LETTERHOOGTE);
    // For example, a height of −16 becomes 16 · 5 / 4 = 20. Any result is held between 4 and
    // MAX_LETTERHOOGTE.
    font.cellHeight = hoogte;
    font.bold = (lt.stijl & STIJL_VET) != 0;
    font.italic = (lt.stijl & STIJL_CURSIEF) != 0;
    font.color = lt.kleur;
    c.setFont(font);

    const int regelhoogte = c.textHeight("X");
    int breedte = 0;
    for (const std::string& r : box.regels)
        breedte = std::max(breedte, c.textWidth(r));
    // The margin is a quarter line plus the frame thickness, with a negative thickness counted as
    // zero. With a line height of 16 and a frame of 2 the margin is 6, so the box is 12 pixels
    // wider than its widest line.
    const int marge = regelhoogte / 4 + std::max(box.kaderdikte, 0);
    const int bw = breedte + 2 * marge;
    const int bh = static_cast<int>(box.regels.size()) * regelhoogte + 2 * marge;

    int ax = 0, ay = 0;
    // A non-negative screen position is in pixels. A negative one is a fraction of W or H in
    // ten-thousandths: schermx = −5000 with W = 800 gives 400. The product is taken in long long
    // so it cannot overflow int.
    if (box.opscherm) {
        ax = box.schermx >= 0 ? box.schermx
                              : static_cast<int>(-static_cast<long long>(box.schermx) * W / 10000);
        ay = box.schermy >= 0 ? box.schermy
                              : static_cast<int>(-static_cast<long long>(box.schermy) * H / 10000);
    } else {
        ax = schermcoord(afbeelding.kolom(box.ankerx));
        ay = schermcoord(afbeelding.rij(box.ankery));
    }
    // The frame's left and top are read back from box.kader once plaatskader has placed it around
    // the anchor.
    plaatskader(box, {ax, ay}, bw, bh);
    const int links = box.kader.left, boven = box.kader.top;

    if (!box.kaderloos) {
        c.setBrush({box.vulkleur, BrushStyle::Solid});
        c.setPen({box.kaderkleur, std::max(box.kaderdikte, 1), PenStyle::Solid});
        // A positive thickness draws a rectangle outlined in the frame colour; otherwise the box
        // is only filled.
        if (box.kaderdikte > 0)
            c.rectangle(links, boven, links + bw, boven + bh);
        else
            c.fillRect(links, boven, links + bw, boven + bh);
    }
    c.setBrushStyle(BrushStyle::Clear);
    int y = boven + marge;
    for (const std::string& r : box.regels) {
        const int w = c.textWidth(r);
        const int x = box.uitlijning == UITLIJNING_LINKS    ? links + marge
                      : box.uitlijning == UITLIJNING_RECHTS ? links + bw - marge - w
                                                            : links + (bw - w) / 2;
        c.textOut(x, y, r);
        y += regelhoogte;
    }
}

namespace {

// The increase bars: for every whole number k in the window a dot at
// (k, f(k)) and the step f(k+1) - f(k) from the horizontal axis, green when
// it rises and red when it falls; the axes go on top again without grid.
void tekentoenamen(t_assen& assen, tfunctie& f, Canvas& c, int W, int H, const Venster& v,
                   const Assenstelsel& stelsel, bool lantaarnpaal) {
    const schermafbeelding& a = stelsel.afbeelding;
    // Windows reaching beyond ±1e9, or reversed ones, get no bars.
    if (!(std::fabs(v.xmin) < 1e9L && std::fabs(v.xmax) < 1e9L) || v.xmax < v.xmin) return;
    const int r = std::max(1, c.textHeight("H") * 2 / 6);
    const auto k0 = static_cast<long>(std::trunc(v.xmin));
    const auto k1 = static_cast<long>(std::trunc(v.xmax));
    if (k1 - k0 > 10000) return; // bars thinner than a pixel say nothing
    // The bars always show the first member of a family.
    f.ZetParameterwaarden(0);
    // The row of y = 0, which is the base of every bar.
    const int nul = schermcoord(a.rij(0));
    for (long k = k0; k <= k1; ++k) {
        const Evaluation y = f.Evaluate(k);
        if (!y.defined) continue;
        const int px = schermcoord(a.kolom(k)), py = schermcoord(a.rij(y.value));
        c.setPen({bgr::black, 1, PenStyle::Solid});
        c.setBrush({bgr::black, BrushStyle::Solid});
        c.ellipse(px - r, py - r, px + r, py + r);
        const Evaluation y1 = f.Evaluate(k + 1);
        if (!y1.defined) continue;
        const extended d = y1.value - y.value;
        const bool stijgt = d > 0;
        c.setPen({stijgt ? bgr::green : bgr::purple, 1, PenStyle::Solid});
        c.setBrush({stijgt ? bgr::lime : bgr::red, BrushStyle::Solid});
        // A bar spans from column k to column k + 1 and has the height of the step, not of f(k +
        // 1). With f(2) = 3 and f(3) = 5, it runs from row 0 to row 2 and is lime with a green
        // outline.
        const int x1 = schermcoord(a.kolom(k + 1)), top = schermcoord(a.rij(d));
        // The lamppost style draws a vertical line at k + 1 with a dot at the step's height
        // instead of a block.
        if (lantaarnpaal) {
            c.line(x1, nul, x1, top);
            c.ellipse(x1 - r, top - r, x1 + r, top + r);
        } else {
            c.rectangle(px, std::min(nul, top), x1, std::max(nul, top));
        }
    }
    // The axes are redrawn over the bars without the grid, and the grid setting is restored
    // afterwards.
    const bool raster = assen.tekenraster;
    assen.tekenraster = false;
    c.setPen({bgr::black, 1, PenStyle::Solid});
    c.setBrushStyle(BrushStyle::Clear);
    tekenassenstelsel(assen, c, W, H, v);
    assen.tekenraster = raster;
}

} // namespace

Tekenpasresultaat tekenpas(tfunctielijst& doc, Canvas& c, QSize grootte, Venster v,
                           const Tekenpasopties& opties) {
    Tekenpasresultaat res;
    const int W = grootte.width(), H = grootte.height();
    if (W <= 0 || H <= 0) return res;
    Bewaarpen bewaar(c);

    // Colours are assigned before any drawing, because the item loop reads each draw colour and
    // the cycle.
    const std::vector<BgrColor> cyclus = wijskleurentoe(doc);

    // With an underlying pass, its mapping and window are reused, and nothing is cleared or drawn
    // under the graphs.
    if (opties.onder) {
        res.stelsel = opties.onder->stelsel;
        res.venster = opties.onder->venster;
        v = res.venster;
    } else {
        c.setBrush({bgr::white, BrushStyle::Solid});
        c.fillRect(0, 0, W, H);
        c.setPen({bgr::black, 1, PenStyle::Solid});
        res.stelsel = tekenassen(doc.assen, c, W, H, v);
        res.venster = v;
    }
    // The bars go in before the graphs so the graphs lie over them.
    if (tfunctie* f = doc.functie(opties.toename))
        tekentoenamen(doc.assen, *f, c, W, H, v, res.stelsel, opties.lantaarnpaal);

    Tekenbereik b;
    b.W = W;
    b.H = H;
    b.xmin = v.xmin;
    b.xmax = v.xmax;
    b.ymin = v.ymin;
    b.ymax = v.ymax;
    b.xlog = v.xlog;
    b.ylog = v.ylog;
    b.afbeelding = res.stelsel.afbeelding;
    const double deel = std::clamp(opties.deel, 0.0, 1.0);

    const std::vector<tfunctie*> bekende = doc.functies();
    const int dikte = std::clamp(doc.grafiekdikte, MIN_GRAFIEKDIKTE, MAX_GRAFIEKDIKTE);
    const Tekenmodus modus = geldigetekenmodus(doc.tekenmodus);
    const Puntdichtheid dichtheid = geldigepuntdichtheid(doc.puntdichtheid);
    for (int i = 0; i < doc.aantal(); ++i) {
        titem& item = doc.item(i);
        if (!item.tonen() || (opties.items && !opties.items(i))) continue;
        tfunctie* f = item.functie();
        tkromme* k = item.kromme();
        const std::int32_t lijndikte = f ? f->lijndikte : k->lijndikte;
        // A thickness of −1 takes the document's thickness; other values are held between 1 and
        // MAX_LIJNDIKTE.
        c.setPenWidth(lijndikte == -1 ? dikte : std::clamp(lijndikte, 1, MAX_LIJNDIKTE));
        if (f) {
            // The document's mode and density are written into the function, because
            // bemonsterfunctie reads them from there.
            f->tekenmodus = modus;
            f->puntdichtheid = dichtheid;
        }
        // A slider function or a one-coloured family keeps the colour the
        // assignment gave it; the cycle holds colours only for the others.
        const bool veelkleurig = meerkleurig(item);
        const int leden = std::clamp(item.AantalGrafieken(), 1, MAX_KOPIEEN);
        for (int s = 0; s < leden; ++s) {
            // The parameters of member s must be set before it is sampled.
            item.ZetParameterwaarden(s);
            BgrColor& kleur = f ? f->tekenkleur : k->tekenkleur;
            // Member s takes cycle colour s modulo the cycle length: with four colours, member 5
            // gets colour 1.
            if (veelkleurig) kleur = cyclus[static_cast<std::size_t>(s) % cyclus.size()];
            if (f) {
                // An animation shows the graph up to a part of the window.
                const extended tot = f->domeintot;
                // With deel = 0.25 over a window of −4 to 4, domeintot becomes at most −2. It is
                // restored right after the graph is plotted.
                if (deel < 1)
                    f->domeintot = std::min(tot, v.xmin + extended(deel) * (v.xmax - v.xmin));
                res.evaluaties += plotfunctie(*f, b, kleur, c, bekende);
                f->domeintot = tot;
            } else if (isgezet(k->tmin) && isgezet(k->tmax)) {
                // The t range is cut in the same way: tmin 0, tmax 10 and deel 0.3 draw t from 0
                // to 3.
                const extended tmax = k->tmin + extended(deel) * (k->tmax - k->tmin);
                const std::string m = plotkromme(*k, b, k->tmin, tmax, kleur, modus, dichtheid, c,
                                                 bekende, &res.evaluaties);
                // Only the last non-empty refusal message is kept.
                if (!m.empty()) res.melding = m;
            }
        }
    }
    c.setPenWidth(1);
    // Text boxes are drawn last, above all graphs.
    if (opties.textboxen)
        for (ttextbox& box : doc.textboxen)
            tekentextbox(c, box, W, H, res.stelsel.afbeelding);
    return res;
}

// Uses the default options: a full pass over all items.
Tekenpasresultaat tekenpas(tfunctielijst& doc, Canvas& c, QSize grootte, Venster v) {
    return tekenpas(doc, c, grootte, v, Tekenpasopties{});
}

// Uses the window stored in the document's axes.
Tekenpasresultaat tekenpas(tfunctielijst& doc, Canvas& c, QSize grootte) {
    return tekenpas(doc, c, grootte, doc.assen.venster());
}

} // namespace lumetra
