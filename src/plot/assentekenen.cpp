// Drawing the coordinate system: label strips, grid, axis lines, ticks with
// their labels (numbers and multiples of π), names and units.
#include "plot/assentekenen.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <string>

namespace lumetra {

namespace {

const QString SYMBOOL = QStringLiteral("Symbol");
// The face colour of dialog buttons, behind the preview of the axis dialogs.
constexpr BgrColor KNOPKLEUR = bgrFromRgb(240, 240, 240);

// Keeps the caller's pen, brush and font for the duration of a drawing.
class Bewaar {
  public:
    explicit Bewaar(Canvas& c) : c_(c), pen_(c.pen()), brush_(c.brush()), font_(c.font()) {}
    ~Bewaar() {
        c_.setPen(pen_);
        c_.setBrush(brush_);
        c_.setFont(font_);
    }
    Bewaar(const Bewaar&) = delete;
    Bewaar& operator=(const Bewaar&) = delete;

  private:
    Canvas& c_;
    CanvasPen pen_;
    CanvasBrush brush_;
    CanvasFont font_;
};

void vergrootletters(Canvas& c, const CanvasFont& basis, int delta) {
    if (basis.cellHeight > 0)
        c.setFontCellHeight(std::max(1, basis.cellHeight + delta));
    else
        c.setFontSize(std::max(1, basis.size + delta));
}

// The pixel of a value along an axis; values without a place on a
// logarithmic axis give NaN.
extended plek(extended waarde, bool log, extended schaal, extended verschuiving) {
    if (log) {
        if (!(waarde > 0)) return std::nanl("");
        waarde = std::log(waarde);
    }
    return schaal * waarde + verschuiving;
}

int breedte(Canvas& c, const std::string& tekst, bool symbool) {
    if (tekst.empty()) return 0;
    if (!symbool) return c.textWidth(tekst);
    const QString naam = c.font().name;
    c.setFontName(SYMBOOL);
    int w = c.textWidth(tekst);
    c.setFontName(naam);
    return w;
}

// How an axis is walked when labels are thinned: positions grow along the
// walk; on the vertical axis the walk goes up the screen.
struct Looprichting {
    bool omhoog = false;
    std::int32_t begin(const tstreep& s) const { return omhoog ? -s.labeltot : s.labelvan; }
    std::int32_t eind(const tstreep& s) const { return omhoog ? -s.labelvan : s.labeltot; }
};

// Labels that would touch are hidden: first every label that starts within
// `ruimte` of the end of a visible one just before it, then every label
// closer than 5 pixels to the last one kept. Ticks without a label (the
// unlabelled ticks of a logarithmic axis, the tick where the axes cross)
// neither give way nor make others give way.
void dunuit(std::vector<tstreep>& strepen, int ruimte, Looprichting r, bool beideregels) {
    auto doet_mee = [](const tstreep& s) { return s.labelzichtbaar && !s.label.empty(); };
    const std::size_t n = strepen.size();
    if (beideregels) {
        for (std::size_t i = 0; i < n; ++i) {
            if (!doet_mee(strepen[i])) continue;
            std::size_t j = i + 1;
            for (; j < n && r.begin(strepen[j]) - ruimte < r.eind(strepen[i]); ++j)
                if (!strepen[j].label.empty()) strepen[j].labelzichtbaar = false;
            i = j - 1;
        }
    }
    const tstreep* laatste = nullptr;
    for (tstreep& s : strepen) {
        if (!doet_mee(s)) continue;
        if (laatste && r.begin(s) - 5 < r.eind(*laatste))
            s.labelzichtbaar = false;
        else
            laatste = &s;
    }
}

// Labels closer than `marge` count as overlapping: a π label right against
// a number reads as one label.
bool overlapt(const tstreep& a, const tstreep& b, int marge) {
    return a.labelvan < b.labeltot + marge && b.labelvan < a.labeltot + marge;
}

// Pi labels against number labels: pilabels 0 hides the number labels under
// a pi label, 1 hides the pi labels under a number label, 2 puts the pi
// ticks in the place of the number ticks.
void combineer(std::vector<tstreep>& getal, std::vector<tstreep>& pi, std::int32_t pilabels,
               int marge) {
    if (pi.empty()) return;
    if (pilabels == 2) {
        getal = pi;
        pi.clear();
        return;
    }
    std::vector<tstreep>& verliezer = pilabels == 1 ? pi : getal;
    const std::vector<tstreep>& winnaar = pilabels == 1 ? getal : pi;
    for (tstreep& s : verliezer) {
        if (s.label.empty() || !s.labelzichtbaar) continue;
        for (const tstreep& w : winnaar)
            if (!w.label.empty() && w.labelzichtbaar && overlapt(s, w, marge)) {
                s.labelzichtbaar = false;
                break;
            }
    }
}

// One drawing of the coordinate system, step by step.
class Tekening {
  public:
    Tekening(t_assen& assen, Canvas& c, int W, int H, const Venster& v)
        : assen_(assen), c_(c), W_(std::max(W, 1)), H_(std::max(H, 1)), v_(v) {}
    Assenstelsel teken();

  private:
    const schermafbeelding& afb() const { return p_.stelsel.afbeelding; }
    int onderrand() const { return H_ - afb().ondermarge; }
    int labelrij() const { return p_.B + dikte_ / 2 + 1; }

    // The pixels of the ticks and the room of their labels along one axis.
    void plaats(std::vector<tstreep>& strepen, bool horizontaal, bool symbool, bool halvebreedte);
    void verberg(std::vector<tstreep>& strepen, bool horizontaal);
    void nullijnen();
    void raster();
    void stippen(extended dx, extended dy, int kx);
    void aslijnen();
    void xlabels(const std::vector<tstreep>& strepen, bool symbool, bool alleenzichtbaar);
    void ylabels(const std::vector<tstreep>& strepen, bool symbool);
    void namen();
    void tekst(int x, int y, const std::string& t, bool symbool);

    t_assen& assen_;
    Canvas& c_;
    const int W_, H_;
    const Venster& v_;
    int h_ = 0;
    int dikte_ = 1;
    Asplaatsing p_;
    int D_ = 0, E_ = 0; // column of the vertical tick marks, row of the horizontal ones
    // When the pi ticks took the place of the number ticks their labels are
    // written in the Symbol font.
    bool xsymbool_ = false, ysymbool_ = false;
};

void Tekening::tekst(int x, int y, const std::string& t, bool symbool) {
    if (t.empty()) return;
    if (!symbool) {
        c_.textOut(x, y, t);
        return;
    }
    const QString naam = c_.font().name;
    c_.setFontName(SYMBOOL);
    c_.textOut(x, y, t);
    c_.setFontName(naam);
}

void Tekening::plaats(std::vector<tstreep>& strepen, bool horizontaal, bool symbool,
                      bool halvebreedte) {
    const bool log = horizontaal ? v_.xlog : v_.ylog;
    const extended schaal = horizontaal ? afb().xschaal : afb().yschaal;
    const extended verschuiving = horizontaal ? afb().xverschuiving : afb().yverschuiving;
    for (tstreep& s : strepen) {
        s.pixelexact = plek(s.waarde, log, schaal, verschuiving);
        if (std::isnan(s.pixelexact)) {
            s.pixelexact = -16000;
            s.labelzichtbaar = false;
        }
        s.pixel = schermcoord(s.pixelexact);
        const int w = breedte(c_, s.label, symbool);
        s.labelbreedte = halvebreedte ? w / 2 : w;
        if (horizontaal) {
            // A label is centred under its tick, on the row below the axis.
            s.labelvan = s.pixel - w / 2;
            s.labeltot = s.labelvan + w;
            s.labelregel = labelrij();
        } else {
            // A label spans one text line centred on its tick.
            s.labelvan = s.pixel - h_ / 2;
            s.labeltot = s.pixel + h_ / 2;
            s.labelregel = s.pixel;
        }
    }
}

// Number labels that the picture would cut are left out, since a cut
// "- 5" reads as 5; so are labels that would cover the other axis where
// both axes cross inside the picture.
void Tekening::verberg(std::vector<tstreep>& strepen, bool horizontaal) {
    const bool kruising = !p_.stelsel.ylabelslinks && !p_.stelsel.xlabelsonder;
    for (tstreep& s : strepen) {
        if (s.label.empty()) continue;
        const int eind = horizontaal ? W_ : H_;
        if (s.labelvan < 0 || s.labeltot > eind) s.labelzichtbaar = false;
        if (kruising && s.pixel == (horizontaal ? p_.A : p_.B)) s.labelzichtbaar = false;
    }
}

// When an axis had to move into its label strip although 0 lies in view,
// a plain line marks x = 0 or y = 0 and the tick marks stand on it.
void Tekening::nullijnen() {
    c_.setPen({bgr::black, 1, PenStyle::Solid});
    D_ = p_.A;
    E_ = p_.B;
    const extended kolomnul = afb().kolom(0);
    if (p_.X0 < 0 && 0 < p_.X1 && p_.stelsel.ylabelslinks && kolomnul > afb().linkermarge) {
        D_ = schermcoord(kolomnul);
        c_.line(D_, 0, D_, onderrand());
    }
    const extended rijnul = afb().rij(0);
    if (p_.Y0 < 0 && 0 < p_.Y1 && p_.stelsel.xlabelsonder && rijnul < onderrand()) {
        E_ = schermcoord(rijnul);
        c_.line(afb().linkermarge, E_, W_, E_);
    }
}

void Tekening::raster() {
    const auto& xs = assen_.xstrepen;
    const auto& ys = assen_.ystrepen;
    if (assen_.tekenraster && assen_.rastersoort > RASTER_GEEN &&
        assen_.rastersoort <= RASTER_LIJNEN) {
        if (v_.xlog || v_.ylog) {
            const PenStyle stijl =
                assen_.rastersoort == RASTER_STIPPEN ? PenStyle::Dot : PenStyle::Solid;
            c_.setPen({bgr::gray, 1, stijl});
            for (const tstreep& s : xs)
                c_.line(s.pixel, 0, s.pixel, onderrand());
            for (const tstreep& s : ys)
                c_.line(afb().linkermarge, s.pixel, W_, s.pixel);
        } else if (assen_.rastersoort == RASTER_STIPPEN) {
            // Dot spacing: a whole fraction of the tick distance, about 60
            // dots across and 40 down; 3 pixels when the ticks say nothing.
            extended gx = xs.size() >= 2 ? std::fabs(xs[1].pixelexact - xs[0].pixelexact)
                                         : std::fabs((v_.xmax - v_.xmin) * afb().xschaal);
            extended gy = ys.size() >= 2 ? std::fabs(ys[1].pixelexact - ys[0].pixelexact) : 0;
            if (!std::isfinite(gx)) gx = 0;
            if (!std::isfinite(gy)) gy = 0;
            const extended kx = std::trunc(60 * gx / W_);
            const extended ky = std::trunc(40 * gy / H_);
            const extended dx = kx >= 1 ? gx / kx : 3;
            const extended dy = ky >= 1 ? gy / ky : 3;
            stippen(std::max<extended>(dx, 1), std::max<extended>(dy, 1),
                    kx >= 1 && kx <= 1000 ? static_cast<int>(kx) : 0);
        } else {
            c_.setPen({bgr::silver, 1, PenStyle::Solid});
            // No grid line where an axis stands.
            for (const tstreep& s : ys)
                if (s.waarde != 0) c_.line(afb().linkermarge, s.pixel, W_, s.pixel);
            for (const tstreep& s : xs)
                if (s.waarde != 0) c_.line(s.pixel, 0, s.pixel, onderrand());
        }
    }
    // The horizontal axis crosses the vertical one at a tick whose label
    // stands in the left strip: that tick is 0 and says so.
    if (p_.stelsel.ylabelslinks && !p_.stelsel.xlabelsonder && !v_.ylog)
        for (tstreep& s : assen_.ystrepen)
            if (s.label.empty()) {
                s.label = " 0";
                s.labelbreedte = c_.textWidth(s.label);
            }
}

// Dots along every tick column and every tick row, starting at the first
// tick so that the dots line up with the ticks.
void Tekening::stippen(extended dx, extended dy, int kx) {
    const auto& xs = assen_.xstrepen;
    const auto& ys = assen_.ystrepen;
    const int onder = onderrand();
    auto stip = [&](extended x, extended y) {
        c_.pixel(schermcoord(x), schermcoord(y), bgr::black);
    };
    if (!ys.empty()) {
        const extended r0 = ys[0].pixelexact;
        for (const tstreep& s : xs) {
            for (extended y = r0; y >= 0; y -= dy)
                stip(s.pixelexact, y);
            for (extended y = r0 + dy; y <= onder; y += dy)
                stip(s.pixelexact, y);
        }
    }
    if (!xs.empty()) {
        const extended k0 = xs[0].pixelexact;
        for (const tstreep& s : ys) {
            // Every kx-th dot falls on a tick column, which has its dots.
            int i = 0;
            for (extended x = k0; x <= W_; x += dx, ++i)
                if (kx < 1 || i % kx != 0) stip(x, s.pixelexact);
            i = 1;
            for (extended x = k0 - dx; x >= afb().linkermarge; x -= dx, ++i)
                if (kx < 1 || i % kx != 0) stip(x, s.pixelexact);
        }
    }
}

void Tekening::aslijnen() {
    c_.setPen({bgr::black, dikte_, PenStyle::Solid});
    const int A = p_.A, P = p_.P, h = h_;
    if (!v_.ylog && afb().rij(0) > P + 2 * h) {
        // The vertical axis does not reach y = 0: a break near its foot says so.
        const QPoint punten[] = {{A, 0},         {A, P - 2 * h}, {A - 5, P - 2 * h + 3},
                                 {A + 5, P - h}, {A, P - h + 3}, {A, P}};
        c_.polyline(punten);
    } else {
        c_.line(A, 0, A, P);
    }
    c_.line(afb().linkermarge, p_.B, W_, p_.B);
}

void Tekening::xlabels(const std::vector<tstreep>& strepen, bool symbool, bool alleenzichtbaar) {
    for (const tstreep& s : strepen) {
        if (alleenzichtbaar && !s.labelzichtbaar) continue;
        c_.line(s.pixel, E_, s.pixel, E_ - 5);
        if (s.labelzichtbaar) tekst(s.labelvan, s.labelregel, s.label, symbool);
    }
}

void Tekening::ylabels(const std::vector<tstreep>& strepen, bool symbool) {
    for (const tstreep& s : strepen) {
        c_.line(D_, s.pixel, D_ + 5, s.pixel);
        if (!s.labelzichtbaar || s.label.empty()) continue;
        const int w = breedte(c_, s.label, symbool);
        tekst(p_.A - w - 2, s.pixel - h_ / 2, s.label, symbool);
    }
}

void Tekening::namen() {
    const int A = p_.A;
    // Horizontal: name and unit at the right end, on the row of the labels.
    const std::string xeenheid = assen_.xeenheid.empty() ? "" : "  in " + assen_.xeenheid;
    c_.setFontItalic(true);
    const int nw = c_.textWidth(assen_.xnaam);
    c_.setFontItalic(false);
    const int uw = xeenheid.empty() ? 0 : c_.textWidth(xeenheid);
    if (nw + uw > 0) {
        int x = W_ - (uw + 5) - nw - 3;
        if (x < A) x = A - (uw + 5) - nw - 3;
        int rij = labelrij();
        for (auto it = assen_.xstrepen.rbegin(); it != assen_.xstrepen.rend(); ++it) {
            if (!it->labelzichtbaar || it->label.empty()) continue;
            if (it->labeltot > x && it->labelvan < x + nw + uw) rij += h_;
            break;
        }
        c_.setFontItalic(true);
        c_.textOut(x, rij, assen_.xnaam);
        c_.setFontItalic(false);
        c_.textOut(x + nw, rij, xeenheid);
    }

    // Vertical: turned, reading upwards, left of the axis near its top; the
    // unit above the name. A one-letter name without unit stands upright.
    const std::string yeenheid = assen_.yeenheid.empty() ? "" : "  in " + assen_.yeenheid;
    c_.setFontItalic(true);
    const int ynw = c_.textWidth(assen_.ynaam);
    c_.setFontItalic(false);
    const int yuw = yeenheid.empty() ? 0 : c_.textWidth(yeenheid);
    if (ynw + yuw == 0) return;
    const bool rechtop = assen_.ynaam.size() == 1 && yeenheid.empty();
    const int lengte = rechtop ? h_ : ynw + yuw;
    int x = A - h_ - dikte_ / 2;
    // The topmost label: the name goes above it, or further left when the
    // space above it is too short.
    for (auto it = assen_.ystrepen.rbegin(); it != assen_.ystrepen.rend(); ++it) {
        if (!it->labelzichtbaar || it->label.empty()) continue;
        if (lengte + 2 > it->labelvan) x -= c_.textWidth(it->label) + 5;
        break;
    }
    c_.setFontItalic(true);
    if (rechtop) {
        c_.textOut(x, 1, assen_.ynaam);
    } else {
        const int voet = 2 + lengte;
        c_.textOutTurned(x, voet, assen_.ynaam);
        c_.setFontItalic(false);
        c_.textOutTurned(x, voet - ynw, yeenheid);
    }
    c_.setFontItalic(false);
}

Assenstelsel Tekening::teken() {
    vergrootletters(c_, c_.font(), lettergroottedelta());
    c_.setFontItalic(false);
    c_.setFontColor(bgr::black);
    // Labels get a white cell, so that grid lines never run through them.
    c_.setBrush({bgr::white, BrushStyle::Solid});
    h_ = c_.textHeight("H");
    dikte_ = std::clamp<int>(assen_.asdikte, MIN_ASDIKTE, MAX_ASDIKTE);
    const auto pilabels = [](std::int32_t l) { return l >= 0 && l <= MAX_PILABELS ? l : 0; };

    // Steps 1-4: where the axes stand, and the mapping.
    assen_.berekenpistrepen(v_);
    int breedst = 0;
    for (const tstreep& s : assen_.ystrepen)
        breedst = std::max(breedst, breedte(c_, s.label, false));
    for (const tstreep& s : assen_.ypistrepen)
        breedst = std::max(breedst, breedte(c_, s.label, true));
    p_ = plaatsassen(W_, H_, v_, breedst + h_ + 2, h_);
    nullijnen();

    // Horizontal ticks: positions, the "0" under a crossing, pi ticks, thinning.
    plaats(assen_.xstrepen, true, false, false);
    if (p_.stelsel.xlabelsonder && !p_.stelsel.ylabelslinks && !v_.ylog && !v_.xlog) {
        for (tstreep& s : assen_.xstrepen)
            if (s.label.empty()) s.label = "0";
        plaats(assen_.xstrepen, true, false, false);
    }
    if (!assen_.xpistrepen.empty()) {
        plaats(assen_.xpistrepen, true, true, true);
        for (tstreep& s : assen_.xpistrepen)
            s.labelzichtbaar = s.labelzichtbaar && s.labelvan >= 0 && s.labeltot <= W_;
        if (pilabels(assen_.xpilabels) == 2) {
            combineer(assen_.xstrepen, assen_.xpistrepen, 2, 0);
            plaats(assen_.xstrepen, true, true, false);
            xsymbool_ = true;
        } else {
            combineer(assen_.xstrepen, assen_.xpistrepen, pilabels(assen_.xpilabels), h_ / 4);
        }
    }
    verberg(assen_.xstrepen, true);
    dunuit(assen_.xstrepen, h_ / 4, {false}, true);
    dunuit(assen_.xpistrepen, 5, {false}, false);

    // Vertical ticks likewise.
    plaats(assen_.ystrepen, false, false, false);
    if (!assen_.ypistrepen.empty()) {
        plaats(assen_.ypistrepen, false, true, true);
        for (tstreep& s : assen_.ypistrepen)
            s.labelzichtbaar = s.labelzichtbaar && s.labelvan >= 0 && s.labeltot <= p_.P;
        if (pilabels(assen_.ypilabels) == 2) {
            combineer(assen_.ystrepen, assen_.ypistrepen, 2, 0);
            plaats(assen_.ystrepen, false, true, false);
            ysymbool_ = true;
        } else {
            combineer(assen_.ystrepen, assen_.ypistrepen, pilabels(assen_.ypilabels), 2);
        }
    }
    verberg(assen_.ystrepen, false);
    dunuit(assen_.ystrepen, 5, {true}, true);
    dunuit(assen_.ypistrepen, 5, {true}, false);

    raster();
    aslijnen();

    c_.setPen({bgr::black, dikte_, PenStyle::Solid});
    xlabels(assen_.xstrepen, xsymbool_, true);
    ylabels(assen_.ystrepen, ysymbool_);
    if (!assen_.xpistrepen.empty() || !assen_.ypistrepen.empty()) {
        c_.setPen({bgr::purple, dikte_, PenStyle::Solid});
        c_.setFontColor(bgr::purple);
        xlabels(assen_.xpistrepen, true, false);
        ylabels(assen_.ypistrepen, true);
        c_.setFontColor(bgr::black);
    }

    namen();

    if (p_.stelsel.ylabelslinks && p_.stelsel.xlabelsonder && v_.xmin == 0 && v_.ymin == 0)
        c_.textOut(p_.A - c_.textWidth("0") - 2, p_.P - h_ / 2, "0");

    // The lines at x = 0 and y = 0 once more, over grid and labels. Not over
    // a vertical axis with a break, which stands where y = 0 is out of view.
    c_.setPen({bgr::black, 1, PenStyle::Solid});
    if (v_.ymin < 0 && 0 < v_.ymax && !v_.xlog) {
        const extended k = afb().kolom(0);
        if (k > afb().linkermarge && k <= W_) c_.line(schermcoord(k), 0, schermcoord(k), p_.P);
    }
    if (v_.xmin < 0 && 0 < v_.xmax && !v_.ylog) {
        const extended r = afb().rij(0);
        if (r >= 0 && r < onderrand())
            c_.line(afb().linkermarge, schermcoord(r), W_, schermcoord(r));
    }
    return p_.stelsel;
}

} // namespace

Assenstelsel tekenassenstelsel(t_assen& assen, Canvas& c, int W, int H, const Venster& v) {
    Bewaar bewaar(c);
    return Tekening(assen, c, W, H, v).teken();
}

Assenstelsel tekenassen(t_assen& assen, Canvas& c, int W, int H, Venster& v) {
    corrigeerlog(v);
    assen.berekenindeling(W, H, v);
    return tekenassenstelsel(assen, c, W, H, v);
}

// ---- the preview of the axis dialogs -------------------------------------------

void tekenvoorbeeld(Canvas& c, int W, int H, const t_assen& assen) {
    Bewaar bewaar(c);
    c.setBrush({KNOPKLEUR, BrushStyle::Solid});
    c.fillRect(0, 0, W, H);
    c.setBrush({bgr::white, BrushStyle::Clear});
    c.setPen({bgr::black, 2, PenStyle::Solid});
    c.setFontColor(bgr::black);
    const int kolom = W / 6, rij = 3 * H / 4;
    c.line(kolom, 0, kolom, H);
    c.line(0, rij, W, rij);
    if (assen.eigenindeling) {
        // Six ticks a seventh of the free length apart show an own division.
        c.setPen({bgr::black, 1, PenStyle::Solid});
        if (isgezet(assen.xinterval) || isgezet(assen.xbegin)) {
            const double d = (W - kolom) / 7.0;
            for (int k = 1; k <= 6; ++k) {
                const int x = kolom + static_cast<int>(std::lround(k * d));
                c.line(x, rij - 4, x, rij + 5);
            }
        }
        if (isgezet(assen.yinterval) || isgezet(assen.ybegin)) {
            const double d = rij / 7.0;
            for (int k = 1; k <= 6; ++k) {
                const int y = rij - static_cast<int>(std::lround(k * d));
                c.line(kolom - 4, y, kolom + 5, y);
            }
        }
    }
    const int h = c.textHeight("H");
    auto eenheid = [](const std::string& e) { return e.empty() ? std::string() : "  in " + e; };

    const std::string xe = eenheid(assen.xeenheid);
    c.setFontItalic(true);
    const int nw = c.textWidth(assen.xnaam);
    c.textOut(W - nw - c.textWidth(xe) - 4, rij + 4, assen.xnaam);
    c.setFontItalic(false);
    c.textOut(W - c.textWidth(xe) - 4, rij + 4, xe);

    const std::string ye = eenheid(assen.yeenheid);
    c.setFontItalic(true);
    const int ynw = c.textWidth(assen.ynaam);
    if (assen.ynaam.size() == 1 && ye.empty()) {
        c.textOut(kolom - ynw - 5, 2, assen.ynaam);
    } else {
        c.setFontItalic(false);
        const int voet = 4 + ynw + c.textWidth(ye);
        c.setFontItalic(true);
        c.textOutTurned(kolom - h - 3, voet, assen.ynaam);
        c.setFontItalic(false);
        c.textOutTurned(kolom - h - 3, voet - ynw, ye);
    }
}

void tekenvoorbeeld(QImage& bitmap, const t_assen& assen) {
    QPainter painter(&bitmap);
    Canvas c(painter);
    const QSizeF maat = bitmap.deviceIndependentSize();
    tekenvoorbeeld(c, qRound(maat.width()), qRound(maat.height()), assen);
}

// ---- the free-standing axis ------------------------------------------------------

namespace {

void asletters(Canvas& c, const t_as& as) {
    if (as.teksthoogte > 0) c.setFontCellHeight(as.teksthoogte);
    c.setFontItalic(false);
    c.setFontColor(bgr::black);
}

} // namespace

int labelruimte(Canvas& c, const t_as& as) {
    Bewaar bewaar(c);
    asletters(c, as);
    int breedst = 0;
    for (extended w : as.labelwaarden())
        breedst = std::max(breedst, c.textWidth(aslabel(w)));
    return breedst + c.textWidth("hh");
}

void tekenas(Canvas& c, const t_as& as) {
    Bewaar bewaar(c);
    asletters(c, as);
    c.setPen({bgr::black, 1, PenStyle::Solid});
    c.setBrush({bgr::white, BrushStyle::Clear});
    c.line(as.x1, as.y1, as.x2, as.y2);
    const int h = c.textHeight("H");
    int breedst = 0;
    // Where the previous horizontal label ended: the next keeps 4 pixels off.
    int vorige = -1000000;
    for (extended w : as.labelwaarden()) {
        const int plek = schermcoord(as.pixelvan(w));
        const std::string label = aslabel(w);
        const int lw = c.textWidth(label);
        breedst = std::max(breedst, lw);
        if (as.horizontaal) {
            c.line(plek, as.y1 + 1, plek, as.y1 + 3);
            const int links = plek - lw / 2;
            if (links < vorige + 4) continue;
            c.textOut(links, as.y1 + 4, label);
            vorige = links + lw;
        } else {
            c.line(as.x1 - 2, plek, as.x1, plek);
            c.textOut(as.x1 - 7 - lw, plek - h / 2, label);
        }
    }
    if (as.titel.empty()) return;
    const int tw = c.textWidth(as.titel);
    if (as.horizontaal) {
        c.textOut(std::max(as.x1, as.x2) - tw, as.y1 + 4 + h + 2, as.titel);
    } else {
        const int midden = (as.y1 + as.y2) / 2;
        c.textOutTurned(as.x1 - 7 - breedst - h - 4, midden + tw / 2, as.titel);
    }
}

} // namespace lumetra
