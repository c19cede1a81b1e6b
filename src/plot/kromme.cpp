/*
 * Implements a parametric curve: it merges its parameter list, compiles and evaluates both
 * coordinate formulas, and reads and writes its document record. The curve's own parameter list
 * and family settings are the master copy. pasToe pushes them into each formula before compiling,
 * before family values are set, and into temporary copies before saving. Load reads two formula
 * records, then the t range and the settings the version holds. It takes the colour and shown flag
 * from the x formula, rebuilds the parameter list and compiles, so a loaded curve can be evaluated
 * at once.
 */
#include "plot/kromme.h"

#include <algorithm>
#include <cmath>

#include "engine/nametable.h"

namespace lumetra {

namespace {

// Format versions from which a curve record holds a field.
constexpr int VERSIE_BEREIKTEKSTEN = 8; // before: the ends as formula records
constexpr int VERSIE_FAMILIE = 23;
constexpr int VERSIE_LIJNDIKTE = 27;
constexpr int VERSIE_KROMMEKLEUR = 30;

// A linear, case-insensitive search by name that gives the first match, or null when there is
// none. The pointer points into the vector, so it is only good until that vector changes.
const Parameter* zoek(const std::vector<Parameter>& lijst, std::string_view naam) {
    for (const Parameter& p : lijst)
        if (equalsNoCase(p.naam, naam)) return &p;
    return nullptr;
}

// An end of the t range as old files kept it: a whole formula record whose
// text is the typed text and whose constant is the value.
bool leesOudBereik(BinaryReader& r, int version, std::string& tekst, extended& waarde,
                   extended open) {
    std::unique_ptr<tfunctie> f = tfunctie::Load(r, version);
    if (!f) return false;
    tekst = f->LinearText();
    // A text that is empty or only spaces is an open end, so the value becomes `open` (-NIETGEZET
    // for tmin, NIETGEZET for tmax) instead of the formula's constant.
    waarde = tekst.find_first_not_of(' ') == std::string::npos ? open : f->constante;
    return true;
}

// A stored end of the t range: NaN and infinities mean a damaged record;
// beyond "not set" a value is held at it.
bool bereikwaarde(extended& v) {
    if (!std::isfinite(v)) return false;
    // For example, a stored value of twice NIETGEZET is read as NIETGEZET, so a stored range never
    // extends past "not set".
    v = std::clamp(v, -NIETGEZET, NIETGEZET);
    return true;
}

} // namespace

tkromme::tkromme()
    : xfunctie(std::make_unique<tfunctie>("")), yfunctie(std::make_unique<tfunctie>("")) {}

tkromme::tkromme(std::unique_ptr<tfunctie> x, std::unique_ptr<tfunctie> y)
    : xfunctie(x ? std::move(x) : std::make_unique<tfunctie>("")),
      yfunctie(y ? std::move(y) : std::make_unique<tfunctie>("")) {
    // Building the list here means a curve made from two formulas already carries their
    // parameters; the default constructor has none to gather.
    BouwParameters();
}

tkromme::tkromme(const tkromme& o)
    : xfunctie(std::make_unique<tfunctie>(*o.xfunctie)),
      yfunctie(std::make_unique<tfunctie>(*o.yfunctie)), tmin(o.tmin), tmax(o.tmax),
      tmintekst(o.tmintekst), tmaxtekst(o.tmaxtekst), tonen(o.tonen), kleur(o.kleur),
      tekenkleur(o.tekenkleur), parameters(o.parameters), schuifparameter(o.schuifparameter),
      aantalkopieen(o.aantalkopieen), eenkleur(o.eenkleur), lijndikte(o.lijndikte) {}

void tkromme::BouwParameters() {
    std::vector<Parameter> nieuw;
    // x is scanned before y, so a name that both use appears once. Its setting comes from the old
    // list when the name was there, otherwise from the x formula. Example: x uses a, b and y uses
    // b, c with an empty list, giving a, b, c, with b taken from x.
    for (const tfunctie* f : {xfunctie.get(), yfunctie.get()})
        for (const Parameter& p : f->parameters) {
            if (zoek(nieuw, p.naam)) continue;
            const Parameter* oud = zoek(parameters, p.naam);
            nieuw.push_back({p.naam, oud ? oud->param : p.param});
        }
    std::stable_sort(nieuw.begin(), nieuw.end(),
                     [](const Parameter& a, const Parameter& b) { return a.naam < b.naam; });
    // The lookups in the old list are all done by now, so replacing it here leaves no pointer in
    // use.
    parameters = std::move(nieuw);
}

namespace {
// The curve decides the parameters and the family mode of its formulas.
void pasToe(const tkromme& k, tfunctie& f) {
    // The curve's values overwrite the formula's; a formula parameter whose name is not in the
    // curve's list keeps its own setting.
    f.schuifparameter = k.schuifparameter;
    f.aantalkopieen = k.aantalkopieen;
    for (Parameter& p : f.parameters)
        if (const Parameter* bron = zoek(k.parameters, p.naam)) p.param = bron->param;
}
} // namespace

void tkromme::compileer() {
    AsNamen namen;
    namen.xnaam = KROMMEVARIABELE;
    // With no y variable name, each formula is compiled as a function of t alone.
    namen.ynaam.clear();
    for (tfunctie* f : {xfunctie.get(), yfunctie.get()}) {
        pasToe(*this, *f);
        f->CompileForAxes(namen, false);
    }
}

void tkromme::ZetParameterwaarden(int familielid) {
    for (tfunctie* f : {xfunctie.get(), yfunctie.get()}) {
        // Applying the curve's settings first means the family member's values come from the
        // current list, not from stale copies in the formulas.
        pasToe(*this, *f);
        f->ZetParameterwaarden(familielid);
    }
}

int tkromme::AantalGrafieken() const {
    // In slider mode, or with no parameters, there is one graph. Otherwise it is the family count,
    // which Load clamps to 0..MAX_KOPIEEN and may therefore be 0.
    return schuifparameter || parameters.empty() ? 1 : aantalkopieen;
}

bool tkromme::HeeftSchuifparameters() const {
    return schuifparameter && !parameters.empty();
}

tkromme::Punt tkromme::Evaluate(extended t) const {
    const Evaluation x = xfunctie->Evaluate(t);
    const Evaluation y = yfunctie->Evaluate(t);
    // If either coordinate is undefined, the default Punt (NIETGEZET, NIETGEZET, not defined) is
    // returned.
    if (!x.defined || !y.defined) return {};
    return {x.value, y.value, true};
}

void tkromme::Save(BinaryWriter& w) const {
    // The settings of the curve's parameters are kept in its formulas'
    // records, since a reader rebuilds the curve's list from those.
    tfunctie x(*xfunctie);
    // Copies are saved so the live formulas keep their state. Only x carries the curve's colours
    // and shown flag; y is written with its own. The field order here must match the reads in
    // Load.
    pasToe(*this, x);
    x.kleur = kleur;
    x.tekenkleur = tekenkleur;
    x.tonen = tonen;
    x.Save(w);
    tfunctie y(*yfunctie);
    pasToe(*this, y);
    y.Save(w);
    w.shortString(tmintekst);
    w.ext(tmin);
    w.shortString(tmaxtekst);
    w.ext(tmax);
    w.boolean(schuifparameter);
    w.int32(aantalkopieen);
    w.boolean(eenkleur);
    w.int32(lijndikte);
}

std::unique_ptr<tkromme> tkromme::Load(BinaryReader& r, int version) {
    // Marking the reader failed lets a caller that reads several records see the failure after
    // this null.
    auto weiger = [&r]() -> std::unique_ptr<tkromme> {
        r.fail();
        return nullptr;
    };
    std::unique_ptr<tfunctie> x = tfunctie::Load(r, version);
    if (!x) return weiger();
    std::unique_ptr<tfunctie> y = tfunctie::Load(r, version);
    if (!y) return weiger();

    auto k = std::make_unique<tkromme>();
    // Older records kept each end of the range as a full formula record rather than a text and a
    // value.
    if (version < VERSIE_BEREIKTEKSTEN) {
        if (!leesOudBereik(r, version, k->tmintekst, k->tmin, -NIETGEZET) ||
            !leesOudBereik(r, version, k->tmaxtekst, k->tmax, NIETGEZET))
            return weiger();
    } else {
        k->tmintekst = r.shortString();
        k->tmin = r.ext();
        k->tmaxtekst = r.shortString();
        k->tmax = r.ext();
    }
    if (version >= VERSIE_FAMILIE) {
        k->schuifparameter = r.boolean();
        k->aantalkopieen = std::clamp(r.int32(), 0, MAX_KOPIEEN);
        k->eenkleur = r.boolean();
    } else {
        // Records from before the family fields get slider mode with one copy.
        k->schuifparameter = true;
        k->aantalkopieen = 1;
        k->eenkleur = false;
    }
    // -1 stands for no stored width, and stored values are held in -1..MAX_LIJNDIKTE.
    k->lijndikte = version >= VERSIE_LIJNDIKTE ? std::clamp(r.int32(), -1, MAX_LIJNDIKTE) : -1;
    // One ok() check after all the reads covers every read above.
    if (!r.ok() || !bereikwaarde(k->tmin) || !bereikwaarde(k->tmax)) return weiger();

    // For records older than VERSIE_KROMMEKLEUR, the colour in the x record is ignored and the
    // curve gets AUTOKLEUR.
    k->kleur = version >= VERSIE_KROMMEKLEUR ? x->kleur : AUTOKLEUR;
    k->tonen = x->tonen;
    k->xfunctie = std::move(x);
    k->yfunctie = std::move(y);
    // The new curve's list is empty, so every setting comes from the formulas (from x for shared
    // names). compileer then writes them back to both formulas.
    k->BouwParameters();
    k->compileer();
    return k;
}

} // namespace lumetra
