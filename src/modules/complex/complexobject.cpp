/*
 * Holds a complex-function document: its domain and range planes, the function, and its drawing
 * settings. It also builds the default and first documents, copies, and evaluates through the
 * compiled function and the cut value snede. leescmp parses into a new document and returns it
 * only when every field passed its checks, compiling it first. schrijfcmp writes the fields in
 * exactly the order leeslichaam reads them, so a change to one must be made to the other.
 */
#include "modules/complex/complexobject.h"

#include <cmath>

#include "editor/formulamodel.h"
#include "modules/diffeq/dvbestand.h"
#include "platform/binaryio.h"

namespace lumetra {

namespace {

// Builds a square plane from -grens to grens on both axes, with the ends as integer text. For
// example, grens 4 gives "-4" and "4".
t_assen assen(const char* h, const char* v, extended grens) {
    t_assen a;
    a.xnaam = h;
    a.ynaam = v;
    a.xmin = a.ymin = -grens;
    a.xmax = a.ymax = grens;
    const std::string tekst = std::to_string(static_cast<int>(grens));
    a.xmintekst = a.ymintekst = "-" + tekst;
    a.xmaxtekst = a.ymaxtekst = tekst;
    return a;
}

// A plane the window can draw: finite ends with room between them.
bool goedvlak(const t_assen& a) {
    return redelijk(a.xmin) && redelijk(a.xmax) && redelijk(a.ymin) && redelijk(a.ymax) &&
           a.xmax - a.xmin >= 1e-10L && a.ymax - a.ymin >= 1e-10L;
}

// Both bounds are inclusive, so 0 and max itself are accepted.
bool binnen(std::int32_t n, std::int32_t max) {
    return n >= 0 && n <= max;
}

bool leeslichaam(BinaryReader& r, int v, tcomplexobject& d) {
    // The planes are read and checked before the function, so a bad header stops parsing early.
    if (!d.domein.Load(r, v) || !d.bereik.Load(r, v)) return false;
    if (!goedvlak(d.domein) || !goedvlak(d.bereik)) return false;
    std::unique_ptr<tfunctie> f = tfunctie::Load(r, v);
    if (!f) return false;
    // The document's function is replaced only when Load produced one.
    d.functie = std::move(f);
    d.cirkels = r.int32();
    d.stralen = r.int32();
    d.reservetekst = r.shortString();
    d.reserve = r.ext();
    d.punten = r.int32();
    d.snedetekst = r.shortString();
    d.snede = r.ext();
    d.horizontalelijnen = r.int32();
    d.verticalelijnen = r.int32();
    // The stream state is checked once, after all fixed fields are read and before their values
    // are judged.
    if (!r.ok()) return false;
    for (std::int32_t n : {d.cirkels, d.stralen, d.horizontalelijnen, d.verticalelijnen})
        if (!binnen(n, MAX_CMP_LIJNEN)) return false;
    // The cut must pass redelijk, while reserve is only required not to be NaN.
    return binnen(d.punten, MAX_CMP_PUNTEN) && redelijk(d.snede) && !std::isnan(d.reserve);
}

} // namespace

t_assen complexdomein() {
    return assen("x", "y", 4);
}
t_assen complexbereik() {
    return assen("u", "v", 16);
}

tcomplexobject::tcomplexobject()
    : domein(complexdomein()), bereik(complexbereik()), functie(std::make_unique<tfunctie>()) {}

std::unique_ptr<tcomplexobject> tcomplexobject::eerste() {
    auto d = std::make_unique<tcomplexobject>();
    // Typed as a pupil types it, so the editor shows z with a raised 2.
    auto f = std::make_unique<tfunctie>();
    FormuleModel model(&f->boom);
    std::string fout;
    // If typing the keys fails, the function is built from the text "z^2" instead.
    if (typToetsen(model, "z^2", fout))
        d->functie = std::move(f);
    else
        d->functie = std::make_unique<tfunctie>("z^2");
    d->compileer();
    return d;
}

tcomplexobject::tcomplexobject(const tcomplexobject& o)
    : bestandspad(o.bestandspad), bestandsnaam(o.bestandsnaam), domein(o.domein), bereik(o.bereik),
      functie(std::make_unique<tfunctie>(*o.functie)), cirkels(o.cirkels), stralen(o.stralen),
      reservetekst(o.reservetekst), reserve(o.reserve), punten(o.punten), snedetekst(o.snedetekst),
      snede(o.snede), horizontalelijnen(o.horizontalelijnen), verticalelijnen(o.verticalelijnen) {
    // The copy gets its own tfunctie and is compiled only when the original was defined.
    if (o.gedefinieerd()) compileer();
}

bool tcomplexobject::compileer() {
    // A missing function is replaced by an empty one before compiling.
    if (!functie) functie = std::make_unique<tfunctie>();
    return compileercomplex(*functie);
}

Complexuitkomst tcomplexobject::waarde(complexgetal z) const {
    // An undefined function yields a default Complexuitkomst.
    if (!gedefinieerd()) return {};
    return complexwaarde(functie->compiled(), z, snede);
}

CmpGelezen leescmp(std::string_view bytes) {
    auto doc = std::make_unique<tcomplexobject>();
    const std::string fout =
        leesdvbestand(bytes, CMP_BESCHADIGD_MELDING,
                      [&doc](BinaryReader& r, int v) { return leeslichaam(r, v, *doc); });
    CmpGelezen g;
    // On a parse error only the message is returned, and the partly filled document is dropped.
    if (!fout.empty()) {
        g.melding = fout;
        return g;
    }
    doc->compileer();
    g.document = std::move(doc);
    return g;
}

std::string schrijfcmp(const tcomplexobject& d) {
    BinaryWriter w;
    // The version number comes first; leesdvbestand hands it to leeslichaam as v.
    w.int32(CMP_VERSIE);
    d.domein.Save(w);
    d.bereik.Save(w);
    d.functie->Save(w);
    w.int32(d.cirkels);
    w.int32(d.stralen);
    w.shortString(d.reservetekst);
    w.ext(d.reserve);
    w.int32(d.punten);
    w.shortString(d.snedetekst);
    w.ext(d.snede);
    w.int32(d.horizontalelijnen);
    w.int32(d.verticalelijnen);
    return w.take();
}

} // namespace lumetra
