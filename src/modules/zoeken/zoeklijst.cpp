/*
 * Builds, copies, reads and writes search lists, and judges attempts. The binary layout is a
 * version, a free byte, then per category its name, its count and each function with its axes. A
 * short, damaged or overlong file rejects the whole list. Copies of a search function own a fresh
 * formula and compile it again. The comparison and the vertical range both sample the horizontal
 * range at hundredths.
 */
#include "modules/zoeken/zoeklijst.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace lumetra {

namespace {

// A category takes at least its name record and its function count.
constexpr std::size_t RUBRIEKBYTES = 4 + 4;
// A function takes at least a few bytes of record and of axes.
constexpr std::size_t FUNCTIEBYTES = 16;

AsNamen namen(const t_assen& a) {
    AsNamen n;
    n.xnaam = a.xnaam;
    n.ynaam = a.ynaam;
    return n;
}

} // namespace

tzoekfunctie::tzoekfunctie() : functie(std::make_unique<tfunctie>()) {
    assen.xnaam = "x";
    assen.ynaam = "y";
    assen.xmin = -4;
    assen.xmax = 4;
    assen.ymin = -3;
    assen.ymax = 3;
    assen.xmintekst = "-4";
    assen.xmaxtekst = "4";
    assen.ymintekst = "-3";
    assen.ymaxtekst = "3";
}

// The formula is copied into a new tfunctie the copy owns, then compiled against the copied axes
// with the default check; gedaan is carried over.
tzoekfunctie::tzoekfunctie(const tzoekfunctie& ander)
    : functie(std::make_unique<tfunctie>(*ander.functie)), assen(ander.assen),
      gedaan(ander.gedaan) {
    compileer();
}

tzoekfunctie& tzoekfunctie::operator=(const tzoekfunctie& ander) {
    if (this != &ander) {
        functie = std::make_unique<tfunctie>(*ander.functie);
        assen = ander.assen;
        gedaan = ander.gedaan;
        compileer();
    }
    return *this;
}

bool tzoekfunctie::compileer(bool requireEquation) {
    if (!functie || functie->LinearText().empty()) return false;
    return functie->CompileForAxes(namen(assen), requireEquation);
}

int tzoeklijst::aantalfuncties() const {
    int n = 0;
    for (const trubriek& r : rubrieken)
        n += static_cast<int>(r.functies.size());
    return n;
}

std::vector<int> tzoeklijst::speelbarerubrieken() const {
    std::vector<int> uit;
    for (std::size_t i = 0; i < rubrieken.size(); ++i)
        if (!rubrieken[i].functies.empty()) uit.push_back(static_cast<int>(i));
    return uit;
}

bool issrcnaam(std::string_view naam) {
    std::string groot(naam);
    for (char& c : groot)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // The match may fall anywhere in the name, not only at the end: "a.src.bak" also qualifies.
    return groot.find(".SRC") != std::string::npos;
}

std::unique_ptr<tzoeklijst> leeszoeklijst(std::string_view bytes) {
    BinaryReader r(bytes);
    const std::int32_t versie = r.int32();
    if (!r.ok() || versie < OUDSTE_FUNCTIE_VERSIE || versie > ZOEK_VERSIE) return nullptr;
    r.byte(); // kept free in the format; any value is accepted
    auto lijst = std::make_unique<tzoeklijst>();
    const std::int32_t n = r.count(RUBRIEKBYTES, MAX_RUBRIEKEN);
    for (std::int32_t i = 0; i < n && r.ok(); ++i) {
        trubriek rubriek;
        rubriek.naam = r.shortString();
        const std::int32_t m = r.count(FUNCTIEBYTES, MAX_ZOEKFUNCTIES);
        for (std::int32_t j = 0; j < m && r.ok(); ++j) {
            tzoekfunctie z;
            z.functie = tfunctie::Load(r, versie);
            // One unreadable function or axes record drops the whole list, not just its category.
            if (!z.functie || !z.assen.Load(r, versie)) return nullptr;
            // A function that fails to compile is still kept in its category.
            z.compileer();
            rubriek.functies.push_back(std::move(z));
        }
        lijst->rubrieken.push_back(std::move(rubriek));
    }
    // Bytes left over after the last category also mean a damaged file.
    if (!r.ok() || !r.atEnd()) return nullptr;
    return lijst;
}

std::string schrijfzoeklijst(const tzoeklijst& lijst) {
    BinaryWriter w;
    w.int32(ZOEK_VERSIE);
    w.byte(0);
    w.int32(static_cast<std::int32_t>(lijst.rubrieken.size()));
    for (const trubriek& r : lijst.rubrieken) {
        w.shortString(r.naam);
        w.int32(static_cast<std::int32_t>(r.functies.size()));
        for (const tzoekfunctie& z : r.functies) {
            z.functie->Save(w);
            z.assen.Save(w);
        }
    }
    return w.take();
}

int verschilpunten(const Waardefunctie& f, const Waardefunctie& g, extended xmin, extended xmax,
                   extended ymin, extended ymax) {
    // The tolerance is a hundredth of the vertical range: for y from -3 to 3 an attempt may be off
    // by at most 0.06 at each point.
    const extended tolerantie = (ymax - ymin) / VERGELIJKPUNTEN;
    int verschil = 0;
    // j starts at 1, so xmax is sampled and xmin is not: for x from -4 to 4 the points are -3.92,
    // -3.84, ..., 4.
    for (int j = 1; j <= VERGELIJKPUNTEN; ++j) {
        const extended x = xmin + j * (xmax - xmin) / VERGELIJKPUNTEN;
        const Evaluation a = f(x);
        const Evaluation b = g(x);
        // Written as a negated <= so that a NaN difference counts as a miss, as does a point where
        // either function is undefined.
        if (!a.defined || !b.defined || !(std::fabs(a.value - b.value) <= tolerantie)) ++verschil;
    }
    return verschil;
}

Bereik verticaalbereik(const t_assen& assen, const Waardefunctie& f) {
    Bereik b;
    const bool onder = !assen.ymintekst.empty() && isgezet(assen.ymin);
    const bool boven = !assen.ymaxtekst.empty() && isgezet(assen.ymax);
    if (onder && boven) {
        b.ymin = assen.ymin;
        b.ymax = assen.ymax;
        return b;
    }
    extended lo = 0, hi = 0;
    bool gevonden = false;
    // Samples 101 points, both ends included, and skips undefined or infinite values; an empty f
    // samples nothing.
    for (int j = 0; j <= VERGELIJKPUNTEN && f; ++j) {
        const extended x = assen.xmin + j * (assen.xmax - assen.xmin) / VERGELIJKPUNTEN;
        const Evaluation e = f(x);
        if (!e.defined || !std::isfinite(e.value)) continue;
        lo = gevonden ? std::min(lo, e.value) : e.value;
        hi = gevonden ? std::max(hi, e.value) : e.value;
        gevonden = true;
    }
    if (onder) lo = assen.ymin;
    if (boven) hi = assen.ymax;
    // With no sampled value and neither bound set, the default -3..3 stays.
    if (!gevonden && !(onder || boven)) return b;
    // A flat or reversed span is widened by 1 each way: a constant 2 gives 1..3, then 0.8..3.2
    // after the margins.
    if (!(hi - lo > 1e-10)) {
        lo -= 1;
        hi += 1;
    }
    // A tenth of the span goes on each side left open: values 0..10 become -1..11.
    const extended marge = (hi - lo) / 10;
    b.ymin = onder ? lo : lo - marge;
    b.ymax = boven ? hi : hi + marge;
    return b;
}

} // namespace lumetra
