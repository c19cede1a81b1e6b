/*
 * Keeps the graph document's items, each owning a function or a curve, and the operations on them
 * that need no window. titem forwards the queries both kinds share to whichever object it holds,
 * and tfunctielijst addresses the items by index. tfunctielijst counts drawn graphs across family
 * members, fills empty axis ranges by sampling the items, copies slider parameters between items
 * by name, and registers the functions again after a removal or rename. The items' parameter slots
 * are shared state: sampling moves each item to other family members and then back to member 0,
 * which drawing expects to find in place.
 */
#include "plot/functielijst.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/nametable.h"

namespace lumetra {

namespace {

// Sample points of the automatic vertical range.
constexpr int FUNCTIEPUNTEN = 100; // intervals across the horizontal range
// 50 intervals give 51 values of t, both ends included.
constexpr int KROMMEPUNTEN = 50;   // intervals across the range of t
// Increases looked at for an increase display; a step far below the range
// must not make the range computation run for long.
constexpr long MAX_TOENAMEN = 100000;

// The name used after "ÇÇ": two letters.
constexpr int TWEELETTERNAMEN = 26 * 26;
// The fallback name is two bytes of this value.
constexpr unsigned char CEDILLE_HOOFDLETTER = 199;

// A text of spaces only counts as not given; any other character, a tab included, counts as given.
bool gegeven(const std::string& tekst) {
    return tekst.find_first_not_of(' ') != std::string::npos;
}

// The first parameter whose name matches ignoring case, or null when there is none.
Parameter* zoek(std::vector<Parameter>& lijst, std::string_view naam) {
    for (Parameter& p : lijst)
        if (equalsNoCase(p.naam, naam)) return &p;
    return nullptr;
}

// The settings a shared slider parameter takes from another item's.
void neemSchuifOver(tparam& doel, const tparam& bron) {
    // Range, start and current value are copied; other fields of doel stay as they were.
    doel.van = bron.van;
    doel.tot = bron.tot;
    doel.begin = bron.begin;
    doel.waarde = bron.waarde;
}

// Widens lo..hi to take in v.
struct Bereik {
    // lo and hi mean something only once gevonden is true; infinities and NaN are never taken.
    extended lo = 0, hi = 0;
    bool gevonden = false;
    void neem(extended v) {
        if (!std::isfinite(v)) return;
        if (!gevonden) {
            lo = hi = v;
            gevonden = true;
        } else {
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
    }
};

// The points of a table function, as its code holds them: x and y pairs up
// to the end mark, an empty cell as NIETGEZET.
template <class F> void tabelpunten(const tfunctie& f, F&& elk) {
    // Slot 0 is skipped and pairs start at slot 1. For example, slots 1..5 holding 1, 2, 3,
    // NIETGEZET, NIETGEZET give the point (1,2), skip (3, unset) and stop at the unset x in slot
    // 5.
    const std::vector<extended>& s = f.compiled().slots;
    for (std::size_t i = 1; i + 1 < s.size() && s[i] != NIETGEZET; i += 2)
        if (s[i + 1] != NIETGEZET) elk(s[i], s[i + 1]);
}

} // namespace

std::string naambestaatmelding(std::string_view naam) {
    return "Naam " + std::string(naam) + " bestaat al. Kies andere naam";
}

// ---- items -------------------------------------------------------------------

titem::titem(std::unique_ptr<tfunctie> f) : functie_(std::move(f)) {
    // A null argument still yields an empty function, so the new item holds an object.
    if (!functie_) functie_ = std::make_unique<tfunctie>();
}

titem::titem(std::unique_ptr<tkromme> k) : kromme_(std::move(k)) {
    if (!kromme_) kromme_ = std::make_unique<tkromme>();
}

// The copy owns new copies, so editing one document's item never changes the other's.
titem::titem(const titem& o)
    : functie_(o.functie_ ? std::make_unique<tfunctie>(*o.functie_) : nullptr),
      kromme_(o.kromme_ ? std::make_unique<tkromme>(*o.kromme_) : nullptr) {}

bool titem::tonen() const {
    // The shared queries take the function when there is one, else the curve.
    return functie_ ? functie_->tonen : kromme_->tonen;
}

bool titem::schuifparameter() const {
    return functie_ ? functie_->schuifparameter : kromme_->schuifparameter;
}

int titem::AantalGrafieken() const {
    return functie_ ? functie_->AantalGrafieken() : kromme_->AantalGrafieken();
}

bool titem::HeeftSchuifparameters() const {
    return functie_ ? functie_->HeeftSchuifparameters() : kromme_->HeeftSchuifparameters();
}

std::vector<Parameter>& titem::parameters() {
    return functie_ ? functie_->parameters : kromme_->parameters;
}

const std::vector<Parameter>& titem::parameters() const {
    return functie_ ? functie_->parameters : kromme_->parameters;
}

void titem::ZetParameterwaarden(int familielid) {
    if (functie_)
        functie_->ZetParameterwaarden(familielid);
    else
        kromme_->ZetParameterwaarden(familielid);
}

// ---- the document ----------------------------------------------------------

tfunctielijst::tfunctielijst() = default;

// The thickness is clamped, so 0 becomes 1 and 12 becomes 9.
tfunctielijst::tfunctielijst(const AsInstellingen& instellingen, std::int32_t dikte)
    : assen(instellingen), grafiekdikte(std::clamp(dikte, MIN_GRAFIEKDIKTE, MAX_GRAFIEKDIKTE)) {}

// gewijzigd is not copied, so a copy starts as unchanged.
tfunctielijst::tfunctielijst(const tfunctielijst& o)
    : assen(o.assen), tekenmodus(o.tekenmodus), puntdichtheid(o.puntdichtheid),
      actieveindex(o.actieveindex), bestandspad(o.bestandspad), bestandsnaam(o.bestandsnaam),
      tracemodus(o.tracemodus), tracealles(o.tracealles), animeereen(o.animeereen),
      animatiesnelheid(o.animatiesnelheid), grafiekdikte(o.grafiekdikte), textboxen(o.textboxen),
      lijstgedockt(o.lijstgedockt), lijstgrenzen(o.lijstgrenzen), lijsttonen(o.lijsttonen),
      letterdelta(o.letterdelta), tabeltonen(o.tabeltonen), tabelstart(o.tabelstart),
      tabelstap(o.tabelstap), actieverij(o.actieverij), items_(o.items_) {}

tfunctie* tfunctielijst::functie(int i) const {
    // Unlike item(), which throws through at(), these return null out of range.
    if (i < 0 || i >= aantal()) return nullptr;
    return items_[static_cast<std::size_t>(i)].functie();
}

tkromme* tfunctielijst::kromme(int i) const {
    if (i < 0 || i >= aantal()) return nullptr;
    return items_[static_cast<std::size_t>(i)].kromme();
}

std::vector<tfunctie*> tfunctielijst::functies() const {
    std::vector<tfunctie*> r;
    for (const titem& it : items_)
        if (it.isfunctie()) r.push_back(it.functie());
    return r;
}

int tfunctielijst::voegtoe(std::unique_ptr<tfunctie> f) {
    items_.emplace_back(std::move(f));
    // No registration here; a new function becomes callable by name only after registreer.
    return aantal() - 1;
}

int tfunctielijst::voegtoe(std::unique_ptr<tkromme> k) {
    items_.emplace_back(std::move(k));
    return aantal() - 1;
}

std::string tfunctielijst::verwijder(int i) {
    // An index out of range also returns empty, as if the removal had been done.
    if (i < 0 || i >= aantal()) return {};
    // ingebruik is set by registreer; curves and unused functions are always removed.
    if (const tfunctie* f = functie(i); f && f->ingebruik) return IN_GEBRUIK_MELDING;
    items_.erase(items_.begin() + i);
    // The active index follows the shift: removing item 2 while 5 is active makes it 4, and
    // removing the active item itself clears it.
    if (actieveindex == i)
        actieveindex = -1;
    else if (actieveindex > i)
        --actieveindex;
    registreer();
    return {};
}

// ---- names -------------------------------------------------------------------

std::string tfunctielijst::volgendenaam() const {
    // The letter after the highest first letter; the walk gives that because
    // each step only ever raises the proposal.
    int voorstel = 'A';
    // The first letters are taken in upper case. For example, names "a", "C", "b2" raise the
    // proposal A to B, then to D, and B leaves it, so the proposal is "D". Any first byte at or
    // above 'Z' sends the search past single letters.
    for (const tfunctie* f : functies()) {
        if (f->naam.empty()) continue;
        const int eerste = std::toupper(static_cast<unsigned char>(f->naam[0]));
        if (eerste >= voorstel) voorstel = eerste + 1;
    }
    if (voorstel <= 'Z') return std::string(1, static_cast<char>(voorstel));

    const std::string cedilles(2, static_cast<char>(CEDILLE_HOOFDLETTER));
    if (!naambestaat(cedilles)) return cedilles;
    // k / 26 and k % 26 give the letters: k = 1 is "AB", 26 is "BA", 675 is "ZZ"; "AA" is never
    // proposed.
    for (int k = 1; k < TWEELETTERNAMEN; ++k) {
        const std::string naam{static_cast<char>('A' + k / 26), static_cast<char>('A' + k % 26)};
        if (!naambestaat(naam)) return naam;
    }
    // Every two-letter name taken: a numbered one, of which one of the first
    // (number of functions + 1) is free.
    for (int n = 1;; ++n) {
        // The loop ends because the document has finitely many functions.
        std::string naam = "F" + std::to_string(n);
        if (!naambestaat(naam)) return naam;
    }
}

bool tfunctielijst::naambestaat(std::string_view naam, const tfunctie* behalve) const {
    // Skipping behalve lets a function keep its own name in another case.
    for (const tfunctie* f : functies())
        if (f != behalve && equalsNoCase(f->naam, naam)) return true;
    return false;
}

std::string tfunctielijst::hernoem(int i, std::string_view naam) {
    tfunctie* f = functie(i);
    if (!f) return {};
    // The check and the stored name both use the cut name, so two names that differ only beyond
    // the cut collide.
    const std::string_view kort = naam.substr(0, MAX_NAAMLENGTE);
    if (naambestaat(kort, f)) return naambestaatmelding(kort);
    f->naam = std::string(kort);
    registreer();
    return {};
}

// ---- drawn graphs -------------------------------------------------------------

int tfunctielijst::aantalgrafieken() const {
    int n = 0;
    for (const titem& it : items_)
        if (it.isfunctie() && it.tonen()) n += it.AantalGrafieken();
    return n;
}

int tfunctielijst::aantalkrommegrafieken() const {
    int n = 0;
    for (const titem& it : items_)
        if (!it.isfunctie() && it.tonen()) n += it.AantalGrafieken();
    return n;
}

// Only shown functions count, but the index returned is the document index. With shown functions
// of 1, 3 and 2 graphs at indexes 0, 1 and 3, k = 2 leaves 1 after the first and gives {1, 1}.
std::optional<Grafiek> tfunctielijst::grafiekvan(int k) const {
    if (k < 0) return std::nullopt;
    for (int i = 0; i < aantal(); ++i) {
        const titem& it = items_[static_cast<std::size_t>(i)];
        if (!it.isfunctie() || !it.tonen()) continue;
        const int n = it.AantalGrafieken();
        if (k < n) return Grafiek{i, k};
        k -= n;
    }
    return std::nullopt;
}

// ---- automatic ranges ------------------------------------------------------------

namespace {

// The horizontal range: a missing end from the other one, or 0..5.
void horizontaalbereik(t_assen& a) {
    // Only whether the texts are given decides. With an xmax text of 10 and no xmin text, xmin
    // becomes 5.
    if (!gegeven(a.xmintekst)) {
        if (gegeven(a.xmaxtekst)) {
            a.xmin = a.xmax - 5;
        } else {
            a.xmin = 0;
            a.xmax = 5;
        }
    } else if (!gegeven(a.xmaxtekst)) {
        a.xmax = a.xmin + 5;
    }
}

} // namespace

void tfunctielijst::autobereik() {
    horizontaalbereik(assen);
    const bool yminGegeven = gegeven(assen.ymintekst);
    const bool ymaxGegeven = gegeven(assen.ymaxtekst);
    // Both vertical ends given: only the horizontal range is filled.
    if (yminGegeven && ymaxGegeven) return;

    const extended xmin = assen.xmin, xmax = assen.xmax;
    Bereik b;
    for (titem& it : items_) {
        const int leden = it.AantalGrafieken();
        if (tfunctie* f = it.functie()) {
            // A table gives its stored points inside the horizontal range, once, whatever its
            // family; it skips the reset below, since it never changed the slots.
            if (f->IsTabel()) {
                tabelpunten(*f, [&](extended x, extended y) {
                    if (x >= xmin && x <= xmax) b.neem(y);
                });
                continue;
            }
            for (int s = 0; s < leden; ++s) {
                f->ZetParameterwaarden(s);
                for (int i = 0; i <= FUNCTIEPUNTEN; ++i) {
                    // 101 evenly spaced x values, both ends included; 0..5 gives a step of 0.05.
                    const Evaluation e = f->Evaluate(xmin + i * (xmax - xmin) / FUNCTIEPUNTEN);
                    if (e.defined) b.neem(e.value);
                }
            }
        } else {
            tkromme* k = it.kromme();
            // An open range of t gives no points to look at.
            if (!isgezet(k->tmin) || !isgezet(k->tmax)) continue;
            for (int s = 0; s < leden; ++s) {
                k->ZetParameterwaarden(s);
                for (int i = 0; i <= KROMMEPUNTEN; ++i) {
                    const tkromme::Punt p =
                        k->Evaluate(k->tmin + i * (k->tmax - k->tmin) / KROMMEPUNTEN);
                    if (p.defined) b.neem(p.y);
                }
            }
        }
        // Drawing expects the slider values (or the first member) in place.
        it.ZetParameterwaarden(0);
    }

    // With no finite value found, the horizontal range stands in.
    extended lo = xmin, hi = xmax;
    if (b.gevonden) {
        // The top margin uses the already lowered lo, so values from 0 to 10 give -1 and 11.1.
        lo = b.lo - 0.1L * (b.hi - b.lo);
        hi = b.hi + 0.1L * (b.hi - lo);
    }
    // A flat range gets height 2 around a whole number: all values 3 give 2..4.
    if (std::fabs(hi - lo) < 1e-10L) {
        hi = std::round(hi) + 1;
        lo = hi - 2;
    }
    if (!yminGegeven && !ymaxGegeven) {
        assen.ymin = lo;
        assen.ymax = hi;
    } else if (!ymaxGegeven) {
        // A given end is kept and the other is forced to lie beyond it: a ymin of 20 with a
        // computed hi of 11.1 gives ymax 21.
        assen.ymax = hi <= assen.ymin ? assen.ymin + 1 : hi;
    } else {
        assen.ymin = lo < assen.ymax ? lo : assen.ymax - 1;
    }
}

void tfunctielijst::autobereiktoename(extended s) {
    autobereik();
    const bool yminGegeven = gegeven(assen.ymintekst);
    const bool ymaxGegeven = gegeven(assen.ymaxtekst);
    if (yminGegeven && ymaxGegeven) return;
    // Zero, negative, NaN and infinite steps all become 1.
    if (!(s > 0) || !std::isfinite(s)) s = 1;

    Bereik b;
    // Taking -10% of each end as well pulls zero into the range: ymin 2 and ymax 10 add -0.2 and
    // -1, so the range becomes -1..10.
    b.neem(assen.ymin);
    b.neem(assen.ymax);
    b.neem(-0.1L * assen.ymax);
    b.neem(-0.1L * assen.ymin);
    const extended xmax = assen.xmax;
    // Curves take no part in the increase display.
    for (tfunctie* f : functies()) {
        for (int lid = 0; lid < f->AantalGrafieken(); ++lid) {
            f->ZetParameterwaarden(lid);
            long stappen = 0;
            // k starts at trunc(xmin), so -2.7 gives -2. With xmin 0, xmax 5 and s 1, k runs 0 to
            // 3, and the last pair is f(4) - f(3).
            for (extended k = std::trunc(assen.xmin); k + s < xmax && stappen < MAX_TOENAMEN;
                 k += s, ++stappen) {
                // A step too small to move k would never end the walk.
                if (k + s == k) break;
                const Evaluation a = f->Evaluate(k);
                const Evaluation c = f->Evaluate(k + s);
                if (a.defined && c.defined) b.neem(c.value - a.value);
            }
        }
        f->ZetParameterwaarden(0);
    }
    if (!yminGegeven) assen.ymin = b.lo;
    if (!ymaxGegeven) assen.ymax = b.hi;
    // Also covers a NaN end, since the comparison then fails.
    if (!(assen.ymax > assen.ymin)) assen.ymax = assen.ymin + 1;
}

// ---- shared slider parameters -------------------------------------------------------

namespace {

// Copies a slider parameter into an item that uses the same name, when that
// item's parameters are sliders too.
bool zetSchuif(titem& doel, const Parameter& bron) {
    // The target must be in slider mode, and the name matches ignoring case.
    if (!doel.schuifparameter()) return false;
    Parameter* p = zoek(doel.parameters(), bron.naam);
    if (!p) return false;
    neemSchuifOver(p->param, bron.param);
    return true;
}

} // namespace

void tfunctielijst::deelschuifparameters() {
    // Sources go from first to last and copy only forward, so item 0's values reach item 2 even
    // through a slider item 1, which passes on what it received.
    for (std::size_t i = 0; i < items_.size(); ++i) {
        if (!items_[i].HeeftSchuifparameters()) continue;
        // Copies, since a later item may be this one's source in turn.
        const std::vector<Parameter> bron = items_[i].parameters();
        for (std::size_t j = i + 1; j < items_.size(); ++j) {
            bool veranderd = false;
            for (const Parameter& p : bron)
                veranderd |= zetSchuif(items_[j], p);
            // Member 0 is set again so that the code slots carry the copied values.
            if (veranderd) items_[j].ZetParameterwaarden(0);
        }
    }
}

void tfunctielijst::deelschuif(int i) {
    if (i < 0 || i >= aantal() || !item(i).HeeftSchuifparameters()) return;
    const std::vector<Parameter> bron = item(i).parameters();
    // Unlike deelschuifparameters, items both before and after i receive the copy.
    for (int j = 0; j < aantal(); ++j) {
        if (j == i) continue;
        bool veranderd = false;
        for (const Parameter& p : bron)
            veranderd |= zetSchuif(item(j), p);
        if (veranderd) item(j).ZetParameterwaarden(0);
    }
}

void tfunctielijst::zetschuifwaarde(std::string_view naam, extended waarde) {
    for (titem& it : items_) {
        if (!it.schuifparameter()) continue;
        if (Parameter* p = zoek(it.parameters(), naam)) {
            // Only the value changes; the slider's range stays as it was.
            p->param.waarde = waarde;
            // Every slider-mode item with that name gets the new value into its slots.
            it.ZetParameterwaarden(0);
        }
    }
}

std::optional<tparam> tfunctielijst::zoekparameter(std::string_view naam) const {
    // Slider mode plays no part here; the first match in document order wins.
    for (const titem& it : items_)
        for (const Parameter& p : it.parameters())
            if (equalsNoCase(p.naam, naam)) return p.param;
    return std::nullopt;
}

// ---- compilation -------------------------------------------------------------------

AsNamen tfunctielijst::asnamen() const {
    AsNamen n;
    n.xnaam = assen.xnaam;
    n.ynaam = assen.ynaam;
    n.extranaam1 = assen.extranaam1;
    n.extranaam2 = assen.extranaam2;
    return n;
}

void tfunctielijst::registreer() {
    const std::vector<tfunctie*> fs = functies();
    // The functions are registered first, so the curve formulas compiled below can refer to them.
    RegistreerFuncties(fs, asnamen());
    // Curves may call the functions too, and a function a curve calls is in
    // use just as well.
    const TNameTable& tabel = naamtabel();
    for (titem& it : items_) {
        tkromme* k = it.kromme();
        if (!k) continue;
        k->compileer();
        for (const tfunctie* deel : {k->xfunctie.get(), k->yfunctie.get()})
            for (const TRef& ref : deel->references) {
                // A reference whose entry the table doesn't know is skipped; the called function
                // is found by pointer identity with callbackData.
                const TFunDesc* e = tabel.byHandle(ref.entry);
                if (!e) continue;
                for (tfunctie* g : fs)
                    if (g == e->callbackData) g->ingebruik = true;
            }
    }
}

} // namespace lumetra
