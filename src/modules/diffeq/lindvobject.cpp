/*
 * Builds, copies, compiles, reads and writes the systems-module document. Both constructors end by
 * compiling f and g, so a new or copied document holds compiled formulas; the copy clones both
 * formulas rather than sharing them. leessde fills a fresh document field by field inside
 * leesdvbestand's callback, and schrijfsde writes the same fields in the same order, so the two
 * must change together. fx and gy wrap the formulas as system functions for the runs and pictures.
 */
#include "modules/diffeq/lindvobject.h"

namespace lumetra {

tlindvobject::tlindvobject()
    : f(std::make_unique<tfunctie>("y")), g(std::make_unique<tfunctie>("-x")) {
    assen.xnaam = "x";
    assen.ynaam = "y";
    assen.xmin = -2, assen.xmax = 2, assen.ymin = -2, assen.ymax = 2;
    assen.xmintekst = "-2", assen.xmaxtekst = "2", assen.ymintekst = "-2", assen.ymaxtekst = "2";
    compileer();
}

tlindvobject::tlindvobject(const tlindvobject& o)
    : assen(o.assen), f(std::make_unique<tfunctie>(*o.f)), g(std::make_unique<tfunctie>(*o.g)),
      stapgrootte(o.stapgrootte), staptekst(o.staptekst), vooruit(o.vooruit), methode(o.methode),
      x0(o.x0), y0(o.y0), t0(o.t0), x0tekst(o.x0tekst), y0tekst(o.y0tekst), t0tekst(o.t0tekst),
      tmin(o.tmin), tmax(o.tmax), tmintekst(o.tmintekst), tmaxtekst(o.tmaxtekst),
      bestandsnaam(o.bestandsnaam), gedefinieerd(o.gedefinieerd) {
    // Compiled again, as after the default constructor, so the copy's formulas are ready to
    // evaluate.
    compileer();
}

bool geldigsysteemdeel(tfunctie& f) {
    // The right-hand side sees the variables x, y and t.
    return vertaalrechterlid(f, "x", "y", "t");
}

bool tlindvobject::compileer() {
    // f is compiled into its own variable first, so g is compiled even when f fails; with && on
    // the calls themselves a failure would skip the other formula.
    const bool fgoed = geldigsysteemdeel(*f);
    return geldigsysteemdeel(*g) && fgoed;
}

Systeemfunctie tlindvobject::fx() const {
    const tfunctie* h = f.get();
    // The lambda keeps a raw pointer to f, so the returned function is usable only while this
    // document lives and f is not replaced, as leessde does.
    return systeemfunctie([h](extended x) { return h->Evaluate(x); });
}

Systeemfunctie tlindvobject::gy() const {
    const tfunctie* h = g.get();
    return systeemfunctie([h](extended x) { return h->Evaluate(x); });
}

SdeGelezen leessde(std::string_view bytes) {
    std::unique_ptr<tlindvobject> doc;
    const std::string fout = leesdvbestand(
        bytes, SDE_BESCHADIGD_MELDING, [&doc](BinaryReader& r, int v, Kortetekst vorm) {
            doc = std::make_unique<tlindvobject>();
            tlindvobject& d = *doc;
            // Each failing load returns false at once. The order of these reads is the file
            // layout.
            if (!d.assen.Load(r, v)) return false;
            d.f = tfunctie::Load(r, v);
            if (!d.f) return false;
            d.g = tfunctie::Load(r, v);
            if (!d.g) return false;
            d.stapgrootte = r.ext();
            d.vooruit = r.boolean();
            d.methode = r.int32();
            d.x0 = r.ext();
            d.y0 = r.ext();
            d.t0 = r.ext();
            d.tmin = r.ext();
            d.tmax = r.ext();
            // The texts follow the numbers in this order, with the step text last although the
            // step value comes first.
            for (std::string* tekst :
                 {&d.x0tekst, &d.y0tekst, &d.t0tekst, &d.tmintekst, &d.tmaxtekst, &d.staptekst})
                *tekst = leeskortetekst(r, vorm);
            // The t range sizes three panes and the start point places the
            // markers: numbers that can't do that make no document.
            for (extended w : {d.x0, d.y0, d.t0, d.tmin, d.tmax})
                if (!redelijk(w)) return false;
            // r.ok() is checked only after every read, so a read past the end is caught here. tmin
            // < tmax also rejects an empty t range.
            return r.ok() && geldigemethode(d.methode) && d.tmin < d.tmax;
        });
    return gelezen(fout, std::move(doc));
}

std::string schrijfsde(const tlindvobject& d) {
    BinaryWriter w;
    // The version comes first. The rest mirrors leessde field by field: axes, f, g, step,
    // direction, method, the five numbers, then the six texts.
    w.int32(DV_VERSIE);
    d.assen.Save(w);
    d.f->Save(w);
    d.g->Save(w);
    w.ext(d.stapgrootte);
    w.boolean(d.vooruit);
    w.int32(d.methode);
    for (extended v : {d.x0, d.y0, d.t0, d.tmin, d.tmax})
        w.ext(v);
    for (const std::string* tekst :
         {&d.x0tekst, &d.y0tekst, &d.t0tekst, &d.tmintekst, &d.tmaxtekst, &d.staptekst})
        schrijfkortetekst(w, *tekst);
    return w.take();
}

} // namespace lumetra
