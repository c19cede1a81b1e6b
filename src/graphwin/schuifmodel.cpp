#include "graphwin/schuifmodel.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "editor/numbermodel.h"
#include "engine/numbertext.h"

namespace lumetra {

namespace {

// Rounding to a whole pixel, halves to the even neighbour.
extended rnd(extended v) {
    return std::nearbyint(v);
}

// A pixel column of a value far outside the ruler stays where integers and
// painters still handle it.
int kolom(extended x) {
    return static_cast<int>(std::clamp<extended>(rnd(x), -16000, 16000));
}

bool eindig(extended a, extended b) {
    return std::isfinite(a) && std::isfinite(b) && std::isfinite(b - a);
}

} // namespace

Schuifsnelheid schuifsnelheid(int snelheid) {
    static constexpr Schuifsnelheid tabel[MAX_SCHUIFSNELHEID + 1] = {
        {200, 200}, {100, 200}, {50, 200}, {50, 100}, {40, 80}, {20, 80}, {15, 60}, {10, 40}};
    return tabel[std::clamp(snelheid, 0, MAX_SCHUIFSNELHEID)];
}

int schuifdecimalen(extended bereik) {
    if (!(bereik > 0)) return 3;
    if (bereik > 1) return 2;
    const extended d = std::trunc(std::fabs(std::log10(bereik))) + 3;
    return d > MAX_SCHUIFDECIMALEN ? MAX_SCHUIFDECIMALEN : static_cast<int>(d);
}

std::string schuiftekst(extended waarde, int decimalen, bool spatie) {
    // Room for the integer digits of the largest extended value.
    std::array<char, 5000 + MAX_SCHUIFDECIMALEN> buf;
    char* begin = buf.data();
    if (spatie) *begin++ = ' ';
    auto [eind, ec] =
        std::to_chars(begin, buf.data() + buf.size(), waarde, std::chars_format::fixed,
                      std::clamp(decimalen, 0, MAX_SCHUIFDECIMALEN));
    if (ec != std::errc{}) eind = begin;
    std::string s(buf.data(), eind);
    if (decimaalteken() != '.') std::replace(s.begin(), s.end(), '.', decimaalteken());
    return s;
}

std::optional<extended> leesschuiftekst(std::string_view tekst) {
    NumberModel lezer;
    lezer.zetinvoer(tekst);
    if (!lezer.correct() || lezer.leeginvoer() || !std::isfinite(lezer.value()))
        return std::nullopt;
    return lezer.value();
}

Lineairestap mooistap(int k, extended lo, extended hi) {
    // The axes choose their steps from the same tables; types 3 and 4 share
    // one, and every type below 1 takes the coarsest.
    return normeerbereik(std::min(k, 4), lo, hi);
}

std::string schuiflabel(extended v, extended stap) {
    if (std::fabs(v) < stap * 0.01L) return "0";
    std::string t = algemeengetal(v);
    if (t.size() > MAX_LABELLENGTE) t.resize(MAX_LABELLENGTE);
    // The minus stands apart, so that a short label is not read as a dash.
    if (!t.empty() && t[0] == '-') t.insert(1, "  ");
    if (t.size() > MAX_LABELLENGTE) t.resize(MAX_LABELLENGTE);
    return t;
}

Schuifmodel::Schuifmodel() {
    zetbereik(true, 5, 10, 0);
    zetsnelheid(snelheid);
}

bool Schuifmodel::binnenbereik(extended v) const {
    return v >= schuifvan && v <= schuiftot;
}

// Shows v in the box and takes the value back from that text, so that the
// value and what the user reads agree; a text that does not read back (a
// value beyond the engine's range) keeps v itself.
void Schuifmodel::toon(extended v, bool spatie) {
    tekst = schuiftekst(v, decimalen, spatie);
    if (auto terug = leesschuiftekst(tekst)) v = *terug;
    schuifwaarde = std::clamp(v, schuifvan, schuiftot);
}

bool Schuifmodel::zetbereik(bool bewaar, extended waarde, extended tot, extended van) {
    if (!eindig(van, tot) || !std::isfinite(waarde)) return false;
    if (van > tot) std::swap(van, tot);
    schuifvan = van;
    schuiftot = tot;
    decimalen = schuifdecimalen(tot - van);
    toon(std::clamp(waarde, van, tot), true);
    if (bewaar) origineel = {van, tot, schuifwaarde};
    return true;
}

void Schuifmodel::origineelterug() {
    zetbereik(false, origineel.waarde, origineel.tot, origineel.van);
}

bool Schuifmodel::zetgetypt(std::string_view typtekst) {
    auto v = leesschuiftekst(typtekst);
    if (!v || !binnenbereik(*v)) return false;
    schuifwaarde = *v;
    tekst.assign(typtekst);
    return true;
}

void Schuifmodel::zetsnelheid(int s) {
    snelheid = std::clamp(s, 0, MAX_SCHUIFSNELHEID);
    stappen = schuifsnelheid(snelheid).stappen;
}

void Schuifmodel::automaatstap() {
    const extended r = schuiftot - schuifvan;
    extended v = schuifwaarde + richtingstap * r / std::max(stappen, 1);
    if (v > schuiftot) {
        if (stuiteren) {
            richtingstap = -richtingstap;
            v = schuiftot;
        } else {
            v = schuifvan;
        }
    } else if (v < schuifvan) {
        if (stuiteren) richtingstap = -richtingstap;
        v = schuifvan;
    }
    toon(v, true);
}

// ---- ticks ----------------------------------------------------------------

// One attempt with step table k and whole-number limit m: fills strepen with
// values and labels; false when the range cannot be ticked this way or would
// need more than MAX_SCHUIFSTREPEN ticks.
bool Schuifmodel::probeerstrepen(int k, int m, extended& stap, std::size_t& langste) {
    const extended van = schuifvan, tot = schuiftot, r = tot - van;
    extended eerste = 0;
    if (r >= 4 && r < m + 1 && std::fabs(tot) < 99) {
        stap = 1;
        eerste = std::trunc(van) + (van >= 0 ? 1 : 0);
    } else if (van <= 0 && 0 <= tot) {
        // Anchored at zero, with the step of the larger side.
        const Lineairestap s = tot / r > 0.5L ? mooistap(k, 0, tot) : mooistap(k, van, 0);
        if (!s.ok) return false;
        stap = s.stap;
        const extended onder = van + r * 0.001L;
        int n = 0;
        while (eerste - stap > onder && n++ < MAX_SCHUIFSTREPEN)
            eerste -= stap;
        if (n > MAX_SCHUIFSTREPEN) return false;
    } else {
        const Lineairestap s = mooistap(k, van, tot);
        if (!s.ok) return false;
        stap = s.stap;
        eerste = s.eerste;
    }
    if (!(stap > 0) || !std::isfinite(stap)) return false;

    strepen.clear();
    langste = 0;
    const extended boven = tot - r * 0.001L;
    for (int i = 0;; ++i) {
        // Each tick from the first by multiplication, so that the error of
        // repeated additions does not creep into the labels.
        const extended v = eerste + i * stap;
        if (!(v <= boven)) break;
        if (i >= MAX_SCHUIFSTREPEN) return false;
        tstreep s;
        s.waarde = v;
        s.label = schuiflabel(v, stap);
        langste = std::max(langste, s.label.size());
        strepen.push_back(std::move(s));
    }
    return true;
}

void Schuifmodel::streepjes(int w, const Labelmaat& maat) {
    strepen.clear();
    const extended van = schuifvan, tot = schuiftot, r = tot - van;
    if (w <= 0 || !eindig(van, tot) || !(r > 0)) return;

    // Coarser tables until the labels fit. Below table 0 nothing changes any
    // more, so the last attempt is taken as it is.
    bool gelukt = false;
    for (int k = 4, m = 7; k >= 0; --k, --m) {
        extended stap = 1;
        std::size_t langste = 0;
        gelukt = probeerstrepen(k, m, stap, langste);
        if (!gelukt) continue;
        const std::size_t n = strepen.size();
        if (n < 4) break;
        // Measured labels with two characters' room between them; counting
        // characters as pixels let a narrow ruler's labels run together.
        if (maat) {
            int breedst = 0;
            for (const tstreep& s : strepen)
                breedst = std::max(breedst, maat(s.label));
            const auto nodig = static_cast<long long>(n) * (breedst + maat("00"));
            if (w >= nodig) break;
        } else if (static_cast<std::size_t>(w) >= n * (langste + 2)) {
            break;
        }
    }
    if (!gelukt) {
        strepen.clear();
        return;
    }

    for (tstreep& s : strepen) {
        s.pixelexact = w * (s.waarde - van) / r;
        s.pixel = kolom(s.pixelexact);
        s.labelbreedte = maat ? maat(s.label) : 0;
        s.labelvan = std::max(0, std::min(s.pixel - s.labelbreedte / 2, w - s.labelbreedte));
        s.labeltot = s.labelvan + s.labelbreedte;
    }
}

int Schuifmodel::markerx(int w) const {
    const extended r = schuiftot - schuifvan;
    if (!(r > 0) || !std::isfinite(r)) return 0;
    return kolom((schuifwaarde - schuifvan) / r * w);
}

void Schuifmodel::indelen(int w, int h, const Labelmaat& maat) {
    breedte = std::max(w, 0);
    hoogte = std::max(h, 0);
    lijnhoogte = hoogte / 3;
    if (!ingedeeld_ || ingedeeldvan_ != schuifvan || ingedeeldtot_ != schuiftot ||
        ingedeeldbreedte_ != breedte) {
        streepjes(breedte, maat);
        ingedeeld_ = true;
        ingedeeldvan_ = schuifvan;
        ingedeeldtot_ = schuiftot;
        ingedeeldbreedte_ = breedte;
    }
    const int x = markerx(breedte);
    markerrect = {x - 15, lijnhoogte - 15, x + 15, lijnhoogte};
}

// ---- mouse ----------------------------------------------------------------

Schuifcursor Schuifmodel::cursorbij(int x, int y) const {
    if (y > 2 * lijnhoogte) {
        if (3 * x < breedte) return Schuifcursor::RekLinks;
        if (3 * x < 2 * breedte) return Schuifcursor::Verschuiven;
        return Schuifcursor::RekRechts;
    }
    const Schuifrechthoek& m = markerrect;
    if (x >= m.links && x < m.rechts && y >= m.boven && y < m.onder) return Schuifcursor::Hand;
    return Schuifcursor::Normaal;
}

void Schuifmodel::drukaf(int x, int y) {
    sleep_ = Schuifsleep::Geen;
    const Schuifrechthoek& m = markerrect;
    if (x >= m.links && x < m.rechts && y >= m.boven && y <= 2 * lijnhoogte) {
        sleep_ = Schuifsleep::Marker;
    } else if (y > 2 * lijnhoogte) {
        sleep_ = Schuifsleep::Bereik;
        sleepcursor_ = cursorbij(x, y);
    }
    vorigex_ = x;
}

void Schuifmodel::laatlos() {
    sleep_ = Schuifsleep::Geen;
    sleepcursor_ = Schuifcursor::Normaal;
}

// A range a drag produced, unless it stopped being a finite, increasing
// range; then the drag step is dropped.
void Schuifmodel::zetbereikna(extended van, extended tot) {
    if (!eindig(van, tot) || !(van < tot)) return;
    schuifvan = van;
    schuiftot = tot;
}

bool Schuifmodel::sleep(int x) {
    const int w = breedte;
    if (sleep_ == Schuifsleep::Geen || !(x > 0 && x < w)) return false;
    const extended r = schuiftot - schuifvan;
    if (sleep_ == Schuifsleep::Marker) {
        toon(schuifvan + static_cast<extended>(x) / w * r, false);
        return true;
    }
    switch (sleepcursor_) {
    case Schuifcursor::Verschuiven: {
        const extended d = static_cast<extended>(x - vorigex_) / w * r;
        zetbereikna(schuifvan - d, schuiftot - d);
        break;
    }
    case Schuifcursor::RekLinks:
        // The right end stays; the point under the mouse keeps its value.
        zetbereikna(schuiftot +
                        static_cast<extended>(w - vorigex_) / (w - x) * (schuifvan - schuiftot),
                    schuiftot);
        break;
    case Schuifcursor::RekRechts:
        zetbereikna(schuifvan,
                    schuifvan + static_cast<extended>(vorigex_) / x * (schuiftot - schuifvan));
        break;
    default: return false;
    }
    vorigex_ = x;
    if (schuifwaarde < schuifvan) toon(schuifvan, false);
    if (schuifwaarde > schuiftot) toon(schuiftot, false);
    return true;
}

} // namespace lumetra
