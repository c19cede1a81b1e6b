/*
 * Holds the first-order equation document: its right-hand side, graphs, stepping settings, start
 * point and picture switches, and reads and writes its ".dvg" file. A new document gets axes t
 * from -5 to 5 and y from -4 to 4. Copying duplicates the right-hand side and compiles again.
 * leesdvg reads fields in a fixed order, taking the later fields only from versions 29 and 30, and
 * schrijfdvg writes that same order, so the two must change together. helling exposes the compiled
 * right-hand side as f(x, y).
 */
#include "modules/diffeq/dvobject.h"

namespace lumetra {

namespace {

// Versions from which a ".dvg" file holds a field.
constexpr int VERSIE_RANDOMVELD = 29;
constexpr int VERSIE_BEGINPUNT = 30;

// A start coordinate: a number, or not set.
extended beginwaarde(extended v) {
    // A value that fails redelijk is kept as NIETGEZET, so a bad stored coordinate reads as not
    // set.
    return redelijk(v) ? v : NIETGEZET;
}

} // namespace

// Creating afgeleide here keeps it non-null from the start.
tdvobject::tdvobject(bool random) : afgeleide(std::make_unique<tfunctie>()), randomveld(random) {
    t_assen& a = assen();
    a.xnaam = "t";
    a.ynaam = "y";
    a.xmin = -5, a.xmax = 5, a.ymin = -4, a.ymax = 4;
    a.xmintekst = "-5", a.xmaxtekst = "5", a.ymintekst = "-4", a.ymaxtekst = "4";
}

tdvobject::tdvobject(const tdvobject& o)
    : grafieken(o.grafieken), afgeleide(std::make_unique<tfunctie>(*o.afgeleide)),
      stapgrootte(o.stapgrootte), methode(o.methode), besteXofY(o.besteXofY),
      randomveld(o.randomveld), beginx(o.beginx), beginy(o.beginy), pijl(o.pijl), nieuw(o.nieuw),
      richtingsveld(o.richtingsveld), omgekeerd(o.omgekeerd), bestandsnaam(o.bestandsnaam),
      gedefinieerd(o.gedefinieerd) {
    // The copy's formulas are compiled against its own axes; the result is not kept, and
    // gedefinieerd is taken from the original.
    compileer();
}

bool geldigeafgeleide(tfunctie& f, const std::string& variabele) {
    return vertaalrechterlid(f, variabele, "y");
}

bool tdvobject::compileer() {
    grafieken.compileer();
    // The formula may compile and still be rejected: only "t" or "x" is accepted as the horizontal
    // name.
    const bool variabelegoed = variabele() == "t" || variabele() == "x";
    return geldigeafgeleide(*afgeleide, variabele()) && variabelegoed;
}

Eerstefunctie tdvobject::helling() const {
    const tfunctie* f = afgeleide.get();
    // The lambda holds a plain pointer to the current afgeleide, so the result must not outlive
    // the document or a replacement of afgeleide.
    return eerstefunctie([f](extended x) { return f->Evaluate(x); });
}

DvgGelezen leesdvg(std::string_view bytes) {
    // Files older than the random field have it off.
    auto doc = std::make_unique<tdvobject>(false);
    const std::string fout =
        leesdvbestand(bytes, DVG_BESCHADIGD_MELDING, [&doc](BinaryReader& r, int v) {
            tdvobject& d = *doc;
            if (!d.assen().Load(r, v)) return false;
            // A null result fails the read at once.
            d.afgeleide = tfunctie::Load(r, v);
            if (!d.afgeleide) return false;
            if (!d.grafieken.leesextrafunctie(r, v) || !d.grafieken.leeskromme(r, v)) return false;
            d.stapgrootte = r.ext();
            d.methode = r.int32();
            d.besteXofY = r.int32();
            // The method and mode are checked only after all three values are read; an
            // out-of-range number marks the file as corrupt.
            if (!geldigemethode(d.methode) || (d.besteXofY != 0 && d.besteXofY != 1)) return false;
            // Files older than version 29 keep the false set by the constructor.
            if (v >= VERSIE_RANDOMVELD) d.randomveld = r.boolean();
            if (v >= VERSIE_BEGINPUNT) {
                d.beginx = beginwaarde(r.ext());
                d.beginy = beginwaarde(r.ext());
                d.pijl = r.boolean();
                d.nieuw = r.boolean();
                d.richtingsveld = r.boolean();
                d.omgekeerd = r.boolean();
            }
            // Ends with the reader's own state, so a failed read among the fields not checked one
            // by one also fails the file.
            return r.ok();
        });
    return gelezen(fout, std::move(doc));
}

std::string schrijfdvg(const tdvobject& d) {
    BinaryWriter w;
    // Always writes every field, in the order leesdvg reads them.
    w.int32(DV_VERSIE);
    d.assen().Save(w);
    d.afgeleide->Save(w);
    d.grafieken.schrijfextrafunctie(w);
    d.grafieken.schrijfkromme(w);
    w.ext(d.stapgrootte);
    w.int32(d.methode);
    w.int32(d.besteXofY);
    w.boolean(d.randomveld);
    w.ext(d.beginx);
    w.ext(d.beginy);
    w.boolean(d.pijl);
    w.boolean(d.nieuw);
    w.boolean(d.richtingsveld);
    w.boolean(d.omgekeerd);
    return w.take();
}

} // namespace lumetra
