// The coordinate system record, its place in graph files, the screen mapping
// and the range operations of the graph windows.
#include "plot/assen.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

#include "editor/functie.h"
#include "engine/numbertext.h"

namespace lumetra {

namespace {

// The program-wide font size delta shared by lettergroottedelta, the setters below and Save; it
// starts at 0 and zetLettergroottedelta keeps it within MIN_LETTERDELTA..MAX_LETTERDELTA.
int programmadelta = 0;
constexpr int MIN_LETTERDELTA = -4;
constexpr int MAX_LETTERDELTA = 40;

std::string kortEenheid(std::string s) {
    if (s.size() > MAX_EENHEIDLENGTE) s.resize(MAX_EENHEIDLENGTE);
    return s;
}

// Two bytes, low one first, read as a signed value: the bytes 0xFE and 0xFF give -2.
std::int16_t leesInt16(BinaryReader& r) {
    std::uint16_t laag = r.byte();
    std::uint16_t hoog = r.byte();
    return static_cast<std::int16_t>(laag | hoog << 8);
}

void schrijfInt16(BinaryWriter& w, int v) {
    auto u = static_cast<std::uint16_t>(static_cast<std::int16_t>(v));
    w.byte(static_cast<std::uint8_t>(u & 0xFF));
    w.byte(static_cast<std::uint8_t>(u >> 8));
}

// A stored range end: NIETGEZET stands for one not yet computed and is kept;
// beyond it a value is clamped; NaN and infinities mean a damaged record.
bool bereikwaarde(extended& v) {
    if (!std::isfinite(v)) return false;
    v = std::clamp(v, -NIETGEZET, NIETGEZET);
    return true;
}

// A stored own step or start: out of reach or a step that is no step means
// "not given".
bool indelingswaarde(extended& v, bool isstap) {
    if (!std::isfinite(v)) return false;
    // For example a step of 0 or -1, or a start of ±NIETGEZET, becomes NIETGEZET, while NaN or an
    // infinity refuses the record.
    if (!isgezet(v) || (isstap && !(v > 0))) v = NIETGEZET;
    return true;
}

std::int32_t geldigeRastersoort(std::int32_t r) {
    return r >= RASTER_GEEN && r <= RASTER_LIJNEN ? r : RASTER_LIJNEN;
}

} // namespace

bool isgezet(extended v) {
    // The bound is a tenth of NIETGEZET, so values clamped to ±NIETGEZET by bereikwaarde also
    // count as not given.
    return std::isfinite(v) && std::fabs(v) < NIETGEZET / 10;
}

std::int32_t schermcoord(extended v) {
    if (std::isnan(v) || v < -16000) return -16000;
    if (v > 16000) return 16000;
    return static_cast<std::int32_t>(std::lround(v));
}

extended machtentien(int k) {
    // Built once on first use; reading "1E-3" as text gives the nearest representable value, which
    // repeated multiplying or dividing by ten need not.
    static const std::array<extended, MACHTENTIEN_MAX - MACHTENTIEN_MIN + 1> tabel = [] {
        std::array<extended, MACHTENTIEN_MAX - MACHTENTIEN_MIN + 1> t{};
        for (int i = MACHTENTIEN_MIN; i <= MACHTENTIEN_MAX; ++i) {
            std::string tekst = "1E" + std::to_string(i);
            extended v = 0;
            std::from_chars(tekst.data(), tekst.data() + tekst.size(), v);
            t[static_cast<std::size_t>(i - MACHTENTIEN_MIN)] = v;
        }
        return t;
    }();
    k = std::clamp(k, MACHTENTIEN_MIN, MACHTENTIEN_MAX);
    return tabel[static_cast<std::size_t>(k - MACHTENTIEN_MIN)];
}

int lettergroottedelta() {
    return programmadelta;
}
void zetLettergroottedelta(int delta) {
    programmadelta = std::clamp(delta, MIN_LETTERDELTA, MAX_LETTERDELTA);
}
void groterLetters() {
    zetLettergroottedelta(programmadelta + 2);
}
void kleinerLetters() {
    zetLettergroottedelta(programmadelta - 2);
}

// Traced: "3,5 -" becomes "3.5-", the trailing minus is taken as the sign, and the result is -3.5;
// " 7." gives 7.
bool leesbereikgetal(const std::string& text, extended& out) {
    std::string s;
    for (char c : text)
        if (c != ' ' && c != '\t') s += c == ',' ? '.' : c;
    bool negatief = false;
    if (!s.empty() && s.back() == '-') {
        negatief = true;
        s.pop_back();
    }
    if (!s.empty() && s.back() == '.') s.pop_back();
    // A leading "-" is left to from_chars and accepted, a leading "+" is refused; a text of only
    // blanks, a minus or a point ends empty and is refused.
    if (s.empty() || s[0] == '+') return false;
    extended v = 0;
    auto [eind, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The whole text must be consumed, so "3abc" or "1.2.3" is refused; an out-of-range number
    // gives an error code.
    if (ec != std::errc{} || eind != s.data() + s.size() || !std::isfinite(v)) return false;
    out = negatief ? -v : v;
    return true;
}

// ---- the record ------------------------------------------------------------

t_assen::t_assen() : t_assen(AsInstellingen{}) {}

t_assen::t_assen(const AsInstellingen& in)
    : xnaam(in.xaxis), ynaam(in.yaxis), xeenheid(kortEenheid(in.eenheidx)),
      yeenheid(kortEenheid(in.eenheidy)),
      asdikte(static_cast<std::int16_t>(std::clamp(in.asdikte, MIN_ASDIKTE, MAX_ASDIKTE))),
      rastersoort(geldigeRastersoort(in.rastersoort)), left_to_right(in.left_to_right) {
    extended van = 0, tot = 0;
    bool vanok = leesbereikgetal(in.from, van);
    bool totok = leesbereikgetal(in.to, tot);
    xmin = vanok ? van : -5;
    xmax = totok ? tot : 5;
    // A readable text is kept as typed, so "3,5" stays "3,5" beside the value 3.5; a fallback gets
    // its formatted number.
    xmintekst = vanok ? in.from : algemeengetal(xmin);
    xmaxtekst = totok ? in.to : algemeengetal(xmax);
    // Settings that give no range to draw fall back to the built-in one.
    if (!(xmax > xmin)) {
        // For example from "5" and to "1" give 5..1, which is replaced by -5..5 with both texts.
        xmin = -5, xmax = 5;
        xmintekst = "-5", xmaxtekst = "5";
    }
}

t_assen::t_assen(const t_assen& o) {
    *this = o;
}

// Every field is named here, because the tick lists must not be copied; a
// new field of the record needs its line.
t_assen& t_assen::operator=(const t_assen& o) {
    if (this == &o) return *this;
    xnaam = o.xnaam, ynaam = o.ynaam;
    extranaam1 = o.extranaam1, extranaam2 = o.extranaam2;
    reserve1 = o.reserve1, reserve2 = o.reserve2;
    xeenheid = o.xeenheid, yeenheid = o.yeenheid;
    xinterval = o.xinterval, yinterval = o.yinterval;
    xbegin = o.xbegin, ybegin = o.ybegin;
    xlog = o.xlog, ylog = o.ylog;
    schuifbalken = o.schuifbalken, vierkant = o.vierkant;
    xmin = o.xmin, xmax = o.xmax, ymin = o.ymin, ymax = o.ymax;
    xmintekst = o.xmintekst, xmaxtekst = o.xmaxtekst;
    ymintekst = o.ymintekst, ymaxtekst = o.ymaxtekst;
    // Not copied: a one-off redraw without grid in the source does not carry over.
    tekenraster = true;
    eigenindeling = o.eigenindeling;
    asdikte = o.asdikte, letterdelta = o.letterdelta;
    xpimodus = o.xpimodus, ypimodus = o.ypimodus;
    xpilabels = o.xpilabels, ypilabels = o.ypilabels;
    // The tick lists belong to the last drawing of this record, not the other.
    xstrepen.clear(), ystrepen.clear(), xpistrepen.clear(), ypistrepen.clear();
    rastersoort = o.rastersoort;
    left_to_right = o.left_to_right;
    return *this;
}

Venster t_assen::venster() const {
    return {xmin, xmax, ymin, ymax, xlog, ylog};
}

bool t_assen::Load(BinaryReader& r, int version) {
    auto weiger = [&r] {
        r.fail();
        return false;
    };
    if (version < 1 || version > ASSEN_VERSIE || !r.ok()) return weiger();

    // Read into a copy, so that a refused record leaves this one as it was;
    // the fields a file does not hold keep their values.
    t_assen n(*this);
    n.xlog = r.boolean();
    n.ylog = r.boolean();
    auto bereik = [&](std::string& tekst, extended& waarde) {
        // Up to version 6 each end is a formula record: its linear text becomes the range text and
        // its constante the value.
        if (version <= 6) {
            // Old files kept each range end as a whole formula record.
            std::unique_ptr<tfunctie> f = tfunctie::Load(r, version);
            if (!f) return false;
            tekst = f->LinearText();
            waarde = f->constante;
        } else {
            tekst = r.shortString();
            waarde = r.ext();
        }
        return r.ok() && bereikwaarde(waarde);
    };
    if (!bereik(n.xmintekst, n.xmin) || !bereik(n.xmaxtekst, n.xmax) ||
        !bereik(n.ymintekst, n.ymin) || !bereik(n.ymaxtekst, n.ymax))
        return weiger();
    n.xnaam = r.shortString();
    n.ynaam = r.shortString();
    n.reserve1 = r.ext();
    n.reserve2 = r.ext();
    n.xeenheid = kortEenheid(r.shortString());
    n.yeenheid = kortEenheid(r.shortString());

    // Fields an older version lacks get fixed defaults here, not this record's values; only fields
    // no version stores, such as the extra names and left_to_right, come from the copy.
    n.schuifbalken = n.vierkant = false;
    if (version > 2) {
        n.schuifbalken = r.boolean();
        n.vierkant = r.boolean();
    }
    n.eigenindeling = false;
    n.xinterval = n.yinterval = n.xbegin = n.ybegin = NIETGEZET;
    // Versions 11 and 12 hold four bytes here that are skipped; the own layout starts at version
    // 13.
    if (version == 11 || version == 12) {
        r.bytes(4);
    } else if (version > 12) {
        n.eigenindeling = r.boolean();
        if (n.eigenindeling) {
            n.xinterval = r.ext();
            n.yinterval = r.ext();
            n.xbegin = r.ext();
            n.ybegin = r.ext();
            // The steps pass indelingswaarde with isstap true and the starts with false, so only a
            // step must be positive.
            if (!r.ok() || !indelingswaarde(n.xinterval, true) ||
                !indelingswaarde(n.yinterval, true) || !indelingswaarde(n.xbegin, false) ||
                !indelingswaarde(n.ybegin, false))
                return weiger();
        }
    }
    n.asdikte = 1;
    n.letterdelta = 0;
    // Pen width and font delta are stored from version 17; out-of-range ones are clamped, not
    // refused.
    if (version > 16) {
        n.asdikte =
            static_cast<std::int16_t>(std::clamp<int>(leesInt16(r), MIN_ASDIKTE, MAX_ASDIKTE));
        n.letterdelta = static_cast<std::int16_t>(
            std::clamp<int>(leesInt16(r), MIN_LETTERDELTA, MAX_LETTERDELTA));
    }
    n.rastersoort = RASTER_LIJNEN;
    if (version >= 20) n.rastersoort = r.int32();
    n.xpimodus = n.ypimodus = n.xpilabels = n.ypilabels = 0;
    if (version >= 24) {
        n.xpimodus = r.int32();
        n.ypimodus = r.int32();
        n.xpilabels = r.int32();
        n.ypilabels = r.int32();
    }
    if (!r.ok()) return weiger();
    auto binnen = [](std::int32_t v, std::int32_t max) { return v >= 0 && v <= max; };
    if (!binnen(n.rastersoort, RASTER_LIJNEN) || !binnen(n.xpimodus, MAX_PIMODUS) ||
        !binnen(n.ypimodus, MAX_PIMODUS) || !binnen(n.xpilabels, MAX_PILABELS) ||
        !binnen(n.ypilabels, MAX_PILABELS))
        return weiger();

    *this = n;
    return true;
}

// Writes every optional part Load reads for the newest version, the own steps and starts only when
// eigenindeling is on.
void t_assen::Save(BinaryWriter& w) const {
    w.boolean(xlog);
    w.boolean(ylog);
    w.shortString(xmintekst);
    w.ext(xmin);
    w.shortString(xmaxtekst);
    w.ext(xmax);
    w.shortString(ymintekst);
    w.ext(ymin);
    w.shortString(ymaxtekst);
    w.ext(ymax);
    w.shortString(xnaam);
    w.shortString(ynaam);
    w.ext(reserve1);
    w.ext(reserve2);
    w.shortString(kortEenheid(xeenheid));
    w.shortString(kortEenheid(yeenheid));
    w.boolean(schuifbalken);
    w.boolean(vierkant);
    w.boolean(eigenindeling);
    if (eigenindeling) {
        w.ext(xinterval);
        w.ext(yinterval);
        w.ext(xbegin);
        w.ext(ybegin);
    }
    // What is written is always what a reader accepts.
    schrijfInt16(w, std::clamp<int>(asdikte, MIN_ASDIKTE, MAX_ASDIKTE));
    schrijfInt16(w, lettergroottedelta());
    w.int32(geldigeRastersoort(rastersoort));
    // A pi mode whose divisor pideler does not know is written as 0, and so is a pi label value
    // outside 0..MAX_PILABELS.
    auto pimodus = [](std::int32_t m) { return pideler(m) == 0 ? 0 : m; };
    auto pilabels = [](std::int32_t l) { return l >= 0 && l <= MAX_PILABELS ? l : 0; };
    w.int32(pimodus(xpimodus));
    w.int32(pimodus(ypimodus));
    w.int32(pilabels(xpilabels));
    w.int32(pilabels(ypilabels));
}

// ---- the screen mapping ------------------------------------------------------

void corrigeerlog(Venster& v) {
    // The maximum is checked first, so an axis that turns linear keeps its minimum; a NaN maximum
    // also turns it linear. A log x axis from 0 to 100 gets xmin 2.
    if (v.xlog && !(v.xmax > 0)) v.xlog = false;
    if (v.xlog && !(v.xmin > 0)) v.xmin = v.xmax / 50;
    if (v.ylog && !(v.ymax > 0)) v.ylog = false;
    if (v.ylog && !(v.ymin > 0)) v.ymin = v.ymax / 50;
}

namespace {

// The two ends of an axis as the mapping uses them; an empty, reversed or
// non-finite range becomes a usable one, so that every scale is finite.
void asbereik(extended min, extended max, bool log, extended& a, extended& b) {
    // On a log axis a minimum of 0 gives -infinity and the range falls back to -5..5.
    a = log ? std::log(min) : min;
    b = log ? std::log(max) : max;
    if (!std::isfinite(a) || !std::isfinite(b) || !std::isfinite(b - a)) a = -5, b = 5;
    if (b < a) std::swap(a, b);
    // A range too narrow for its magnitude is widened: 3..3 gives width 0, m = max(3e-6, 1) = 1,
    // so 2..4.
    if (!(b - a > std::max(std::fabs(a), std::fabs(b)) * 1e-17L)) {
        extended m = std::max<extended>(std::fabs(a) * 1e-6L, 1);
        a -= m, b += m;
    }
}

} // namespace

Asplaatsing plaatsassen(int W, int H, const Venster& v, int wl, int h) {
    Asplaatsing p;
    W = std::max(W, 1);
    H = std::max(H, 1);
    asbereik(v.xmin, v.xmax, v.xlog, p.X0, p.X1);
    asbereik(v.ymin, v.ymax, v.ylog, p.Y0, p.Y1);
    schermafbeelding& a = p.stelsel.afbeelding;

    // The column where value 0 would fall without a label strip: X0 = -5, X1 = 5, W = 400 gives
    // 200.
    const extended kolomnul = std::nearbyint(-p.X0 / (p.X1 - p.X0) * W);
    // The strip is used when 0 lies outside the range or too near the left edge for labels of
    // width wl.
    p.stelsel.ylabelslinks = p.X0 > 0 || p.X1 < 0 || kolomnul < wl;
    if (p.stelsel.ylabelslinks) {
        a.linkermarge = wl + h + 2;
        p.A = a.linkermarge;
    } else {
        a.linkermarge = 0;
        p.A = static_cast<std::int32_t>(kolomnul);
    }

    // The bottom label strip is two and a half text heights: h = 16 gives 40 rows.
    const int strook = 5 * h / 2;
    const extended rijnul = std::nearbyint(p.Y1 / (p.Y1 - p.Y0) * H);
    // The strip is used when 0 lies outside the vertical range or its row would fall inside the
    // strip; otherwise the plot runs to the bottom row H.
    p.stelsel.xlabelsonder = p.Y0 > 0 || p.Y1 < 0 || rijnul > H - strook;
    if (p.stelsel.xlabelsonder) {
        p.B = H - strook;
        a.ondermarge = strook;
        p.P = p.B;
    } else {
        p.B = static_cast<std::int32_t>(rijnul);
        a.ondermarge = 0;
        p.P = H;
    }

    // A label strip wider than the picture leaves one column to draw in.
    const extended breedte = std::max(W - a.linkermarge, 1);
    const extended hoogte = std::max(H - a.ondermarge, 1);
    // Example: W = 400, no margin, X0 = -5, X1 = 5 give xschaal 40 and xverschuiving 200, so x = 1
    // lands on column 240.
    a.xschaal = breedte / (p.X1 - p.X0);
    a.xverschuiving = -a.xschaal * p.X0 + a.linkermarge;
    // Negative because rows grow downwards; the offset puts Y1 on row 0, so any bottom strip lies
    // below Y0.
    a.yschaal = -hoogte / (p.Y1 - p.Y0);
    a.yverschuiving = -a.yschaal * p.Y1;
    a.xperpixel = 1 / a.xschaal;
    a.yperpixel = 1 / a.yschaal;
    // Column 0 lies left of X0 by the label strip, so xlinks is X0 minus the margin's width in
    // values.
    a.xlinks = p.X0 - a.xperpixel * a.linkermarge;
    a.yboven = p.Y1;
    return p;
}

// ---- range operations ----------------------------------------------------------

namespace {

// Scales a range about its middle: -5..5 with factor 0.5 becomes -2.5..2.5, with 2 it becomes
// -10..10.
void schaal(extended& min, extended& max, extended factor) {
    const extended midden = (min + max) / 2;
    const extended half = (max - min) / 2 * factor;
    min = midden - half;
    max = midden + half;
}

bool eindig(const Venster& v) {
    return std::isfinite(v.xmin) && std::isfinite(v.xmax) && std::isfinite(v.ymin) &&
           std::isfinite(v.ymax);
}

} // namespace

std::string zoomin(Venster& v) {
    if (!eindig(v) || std::fabs(v.xmin - v.xmax) < 1e-10L || std::fabs(v.ymin - v.ymax) < 1e-10L)
        return "Gebied te klein. Kan niet zoomen";
    schaal(v.xmin, v.xmax, 0.5L);
    schaal(v.ymin, v.ymax, 0.5L);
    return {};
}

std::string zoomuit(Venster& v) {
    // Refused once |min| + |max| of either axis exceeds 1e10, which bounds how far repeated
    // zooming out can go.
    if (!eindig(v) || std::fabs(v.xmin) + std::fabs(v.xmax) > 1e10L ||
        std::fabs(v.ymin) + std::fabs(v.ymax) > 1e10L)
        return "Gebied te groot. Kan niet zoomen";
    schaal(v.xmin, v.xmax, 2);
    schaal(v.ymin, v.ymax, 2);
    return {};
}

std::string zoomrechthoek(Venster& v, const schermafbeelding& a, int x1, int y1, int x2, int y2) {
    // Pixel corners go through the last drawing's mapping; on a log axis that gives a logarithm,
    // hence exp.
    auto xw = [&](int k) {
        extended w = a.xwaarde(k);
        return v.xlog ? std::exp(w) : w;
    };
    auto yw = [&](int r) {
        extended w = a.ywaarde(r);
        return v.ylog ? std::exp(w) : w;
    };
    Venster n = v;
    // min and max make the corner order irrelevant; the result goes to a copy so a refusal leaves
    // v unchanged.
    n.xmin = std::min(xw(x1), xw(x2));
    n.xmax = std::max(xw(x1), xw(x2));
    n.ymin = std::min(yw(y1), yw(y2));
    n.ymax = std::max(yw(y1), yw(y2));
    if (!eindig(n) || n.xmax - n.xmin < 1e-10L || n.ymax - n.ymin < 1e-10L)
        return "Kies groter domein of bereik";
    v = n;
    return {};
}

void maakvierkant(Venster& v, int W, int H, extended px, extended py) {
    if (W <= 0 || H <= 0 || !eindig(v) || !(px > 0) || !(py > 0) || !(v.xmax > v.xmin) ||
        !(v.ymax > v.ymin))
        return;
    // s is pixels per horizontal unit; the vertical range gets H·(px/py)/s units so both units
    // span the same length in inches. W = 400 over -5..5 gives s = 40; H = 300 with px = py gives
    // height 7.5.
    const extended s = W / (v.xmax - v.xmin);
    const extended verhouding = px / py;
    extended ymin, ymax;
    // A range starting at 0 keeps 0 as its bottom; any other one keeps its middle.
    if (v.ymin != 0) {
        const extended midden = (v.ymin + v.ymax) / 2;
        const extended half = verhouding / 2 * H / s;
        ymin = midden - half, ymax = midden + half;
    } else {
        ymin = 0, ymax = verhouding * H / s;
    }
    // Example: -5..5 by -10..10 on 400 × 300 would get height 7.5, below 10; t = 15 then widens x
    // to about -13.3..13.3.
    if (v.ymax > ymax) {
        // The vertical range would lose its top: widen the horizontal one.
        const extended t = H / (v.ymax - v.ymin);
        if (v.xmin != 0) {
            const extended midden = (v.xmin + v.xmax) / 2;
            const extended half = (py / px) / 2 * W / t;
            v.xmin = midden - half, v.xmax = midden + half;
        } else {
            v.xmin = 0, v.xmax = (py / px) * W / t;
        }
    } else {
        v.ymin = ymin, v.ymax = ymax;
    }
}

} // namespace lumetra
