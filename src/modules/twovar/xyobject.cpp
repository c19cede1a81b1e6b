/*
 * Holds the two-variable document: its defaults, a deep copy that compiles afresh, compiling and
 * evaluating f(x, y), and reading and writing the ".xy" file. Evaluation passes y through the
 * shared program state and x as the argument, so a value can only be asked for once compileer has
 * succeeded. leeslichaam and schrijfxy walk the fields in one fixed order, and the reader checks
 * each range and count as it goes. leesxy builds a new document and hands it out only after the
 * whole body has been read.
 */
#include "modules/twovar/xyobject.h"

#include <cmath>

#include "engine/numbertext.h"
#include "engine/programmastaat.h"
#include "modules/diffeq/dvbestand.h"

namespace lumetra {

namespace {

// A range narrower than this has no pixels to spread over.
constexpr extended MIN_BREEDTE = 1e-10L;

// f is compiled against these names. y goes in as the extra name, and the slot of the second axis
// is named z, the vertical axis of the surface.
AsNamen xynamen() {
    AsNamen n;
    n.xnaam = "x";
    n.ynaam = "z";
    n.extranaam1 = "y";
    return n;
}

bool goedaantal(std::int32_t n) {
    return n >= MIN_XYSTAPPEN && n <= MAX_XYSTAPPEN;
}

// The ends may come in either order, since only the width's size is tested. For example a = 1 with
// b = 1 + 1e-12 is refused as too narrow.
bool goedbereik(extended a, extended b) {
    return redelijk(a) && redelijk(b) && std::fabs(b - a) >= MIN_BREEDTE;
}

} // namespace

// The texts are filled from the default numbers, and the default formula is compiled so that it
// can be evaluated at once.
txyobject::txyobject() : functie(std::make_unique<tfunctie>("x^2+y^2")) {
    zetteksten();
    compileer();
}

// It compiles again after the function is swapped, so gecompileerd_ describes the empty formula
// and not the default one.
std::unique_ptr<txyobject> txyobject::leeg() {
    auto d = std::make_unique<txyobject>();
    d->functie = std::make_unique<tfunctie>();
    d->compileer();
    return d;
}

txyobject::txyobject(const txyobject& o)
    : xmin(o.xmin), xmax(o.xmax), ymin(o.ymin), ymax(o.ymax), zmin(o.zmin), zmax(o.zmax),
      phi(o.phi), teta(o.teta), xmintekst(o.xmintekst), xmaxtekst(o.xmaxtekst),
      ymintekst(o.ymintekst), ymaxtekst(o.ymaxtekst), zmintekst(o.zmintekst),
      zmaxtekst(o.zmaxtekst), phitekst(o.phitekst), tetatekst(o.tetatekst),
      functie(std::make_unique<tfunctie>(*o.functie)), xstappen(o.xstappen), ystappen(o.ystappen),
      niveaulijnen(o.niveaulijnen), niveauraster(o.niveauraster), eerstniveau(o.eerstniveau),
      niveaustap(o.niveaustap), eerstniveautekst(o.eerstniveautekst),
      niveaustaptekst(o.niveaustaptekst), xconstant(o.xconstant), yconstant(o.yconstant),
      assen(o.assen), gevuld(o.gevuld), bestandspad(o.bestandspad), bestandsnaam(o.bestandsnaam),
      geldig(o.geldig) {
    // gecompileerd_ is left out of the list and starts false, so the copy counts as compiled only
    // once this call has compiled its own tfunctie.
    compileer();
}

bool geldigxyvoorschrift(tfunctie& f) {
    CheckOptions c;
    c.xName = "x";
    c.secondName = "y";
    c.allowParameters = false;
    return f.Check(c);
}

bool txyobject::compileer() {
    // The && skips CompileForAxes when the check fails. A failed check or a failed compile both
    // leave the document unable to evaluate.
    gecompileerd_ = geldigxyvoorschrift(*functie) && functie->CompileForAxes(xynamen(), false);
    return gecompileerd_;
}

std::optional<extended> txyobject::waarde(extended x, extended y) const {
    if (!gecompileerd_) return std::nullopt;
    // The second variable travels through the shared program state. It must be stored before
    // Evaluate(x) is called, or f would see the y of an earlier call.
    programmastaat().secondValue = y;
    const Evaluation e = functie->Evaluate(x);
    // Undefined, infinite or NaN results are refused, and so is any value as large as NIETGEZET,
    // which is the mark for an undefined point.
    if (!e.defined || !std::isfinite(e.value) || std::fabs(e.value) >= NIETGEZET)
        return std::nullopt;
    return e.value;
}

void txyobject::zetteksten() {
    xmintekst = algemeengetal(xmin);
    xmaxtekst = algemeengetal(xmax);
    ymintekst = algemeengetal(ymin);
    ymaxtekst = algemeengetal(ymax);
    zmintekst = algemeengetal(zmin);
    zmaxtekst = algemeengetal(zmax);
    phitekst = algemeengetal(phi);
    tetatekst = algemeengetal(teta);
}

// ---- the file ------------------------------------------------------------------------

namespace {

bool leeslichaam(BinaryReader& r, int v, Kortetekst vorm, txyobject& d) {
    // The order of these eight numbers must match schrijfxy. Each number is checked as soon as it
    // is read, so a bad one stops the read at once.
    extended* getallen[] = {&d.xmin, &d.xmax, &d.ymin, &d.ymax, &d.zmin, &d.zmax, &d.phi, &d.teta};
    for (extended* g : getallen) {
        *g = r.ext();
        if (!r.ok() || !redelijk(*g)) return false;
    }
    // Only x and y need a real width here. z and the angles only have to be reasonable numbers.
    if (!goedbereik(d.xmin, d.xmax) || !goedbereik(d.ymin, d.ymax)) return false;
    std::string* teksten[] = {&d.xmintekst, &d.xmaxtekst, &d.ymintekst, &d.ymaxtekst,
                              &d.zmintekst, &d.zmaxtekst, &d.phitekst,  &d.tetatekst};
    // A failed text read is not tested here. It shows up in the r.ok() at the end.
    for (std::string* t : teksten)
        *t = leeskortetekst(r, vorm);
    d.functie = tfunctie::Load(r, v);
    if (!d.functie) return false;
    d.xstappen = r.int32();
    d.ystappen = r.int32();
    d.niveaulijnen = r.int32();
    d.niveauraster = r.int32();
    if (!goedaantal(d.xstappen) || !goedaantal(d.ystappen) || !goedaantal(d.niveaulijnen) ||
        !goedaantal(d.niveauraster))
        return false;
    // This runs after the 2..200 check. A file asking for 120 samples a side gets 50, and one
    // asking for 30 keeps 30.
    d.niveauraster = std::min(d.niveauraster, MAX_NIVEAURASTER);
    d.eerstniveau = r.ext();
    d.niveaustap = r.ext();
    d.eerstniveautekst = leeskortetekst(r, vorm);
    d.niveaustaptekst = leeskortetekst(r, vorm);
    // A level text without a usable number behind it is dropped: the
    // levels then come from the samples.
    if (!redelijk(d.eerstniveau)) d.eerstniveautekst.clear();
    if (!redelijk(d.niveaustap)) d.niveaustaptekst.clear();
    d.xconstant = r.boolean();
    d.yconstant = r.boolean();
    d.assen = r.boolean();
    d.gevuld = r.boolean();
    // The switches after the last check are covered only by this final state of the reader.
    return r.ok();
}

} // namespace

XyGelezen leesxy(std::string_view bytes) {
    std::unique_ptr<txyobject> doc;
    // leesdvbestand returns an empty string on success. The document is made inside the callback,
    // so on a refused file no document reaches the caller.
    const std::string fout = leesdvbestand(bytes, XY_BESCHADIGD_MELDING,
                                           [&doc](BinaryReader& r, int v, Kortetekst vorm) {
                                               doc = std::make_unique<txyobject>();
                                               return leeslichaam(r, v, vorm, *doc);
                                           });
    XyGelezen g;
    if (!fout.empty()) {
        g.melding = fout;
        return g;
    }
    // The file holds the formula but not its compiled form, so it is compiled here. geldig is set
    // so the window draws what was read.
    doc->compileer();
    doc->geldig = true;
    g.document = std::move(doc);
    return g;
}

std::string schrijfxy(const txyobject& d) {
    BinaryWriter w;
    // The version comes first, then every field in the order leeslichaam reads it. A change to one
    // order must be made in the other too.
    w.int32(XY_VERSIE);
    for (extended g : {d.xmin, d.xmax, d.ymin, d.ymax, d.zmin, d.zmax, d.phi, d.teta})
        w.ext(g);
    for (const std::string* t : {&d.xmintekst, &d.xmaxtekst, &d.ymintekst, &d.ymaxtekst,
                                 &d.zmintekst, &d.zmaxtekst, &d.phitekst, &d.tetatekst})
        schrijfkortetekst(w, *t);
    d.functie->Save(w);
    w.int32(d.xstappen);
    w.int32(d.ystappen);
    w.int32(d.niveaulijnen);
    w.int32(d.niveauraster);
    w.ext(d.eerstniveau);
    w.ext(d.niveaustap);
    schrijfkortetekst(w, d.eerstniveautekst);
    schrijfkortetekst(w, d.niveaustaptekst);
    w.boolean(d.xconstant);
    w.boolean(d.yconstant);
    w.boolean(d.assen);
    w.boolean(d.gevuld);
    return w.take();
}

} // namespace lumetra
