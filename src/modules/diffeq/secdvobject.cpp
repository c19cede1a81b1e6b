/*
 * Builds, copies, compiles, reads and writes the second-order document. Constructors end by
 * compiling the comparison graphs and the formula, and the copy clones the formula rather than
 * sharing it. lees2de fills a fresh document inside leesdvbestand's callback and schrijf2de writes
 * the same fields in the same order, with the extra function and curve after the texts; the two
 * must change together. tweede wraps the formula for the runs.
 */
#include "modules/diffeq/secdvobject.h"

namespace lumetra {

// The default formula and axes with x from -4 to 5 and y from -5 to 4, compiled at once.
tsecdvobject::tsecdvobject() : f(std::make_unique<tfunctie>("y'x")) {
    t_assen& a = assen();
    a.xnaam = "x";
    a.ynaam = "y";
    a.xmin = -4, a.xmax = 5, a.ymin = -5, a.ymax = 4;
    a.xmintekst = "-4", a.xmaxtekst = "5", a.ymintekst = "-5", a.ymaxtekst = "4";
    compileer();
}

tsecdvobject::tsecdvobject(const tsecdvobject& o)
    : grafieken(o.grafieken), f(std::make_unique<tfunctie>(*o.f)), stapgrootte(o.stapgrootte),
      staptekst(o.staptekst), richting(o.richting), methode(o.methode), modus(o.modus), x0(o.x0),
      y0(o.y0), v0(o.v0), x0tekst(o.x0tekst), y0tekst(o.y0tekst), v0tekst(o.v0tekst),
      bestandsnaam(o.bestandsnaam), gedefinieerd(o.gedefinieerd) {
    // Compiled again, as after the default constructor, so the copy's formula and graphs are ready
    // to evaluate.
    compileer();
}

bool geldigetweedeafgeleide(tfunctie& f) {
    // The right-hand side sees x, y and the derivative name AFGELEIDENAAM.
    return vertaalrechterlid(f, "x", "y", AFGELEIDENAAM);
}

bool tsecdvobject::compileer() {
    // The graphs are compiled too, but the return value reports only f.
    grafieken.compileer();
    return geldigetweedeafgeleide(*f);
}

Tweedefunctie tsecdvobject::tweede() const {
    const tfunctie* h = f.get();
    // The lambda keeps a raw pointer to f, so the returned function is usable only while this
    // document lives and f is not replaced, as lees2de does.
    return tweedefunctie([h](extended x) { return h->Evaluate(x); });
}

TweedeGelezen lees2de(std::string_view bytes) {
    std::unique_ptr<tsecdvobject> doc;
    const std::string fout = leesdvbestand(
        bytes, TWEEDE_BESCHADIGD_MELDING, [&doc](BinaryReader& r, int v, Kortetekst vorm) {
            doc = std::make_unique<tsecdvobject>();
            tsecdvobject& d = *doc;
            if (!d.assen().Load(r, v)) return false;
            d.f = tfunctie::Load(r, v);
            if (!d.f) return false;
            d.stapgrootte = r.ext();
            d.richting = r.boolean();
            d.methode = r.int32();
            d.modus = r.int32();
            d.x0 = r.ext();
            d.y0 = r.ext();
            d.v0 = r.ext();
            for (std::string* tekst : {&d.x0tekst, &d.y0tekst, &d.v0tekst, &d.staptekst})
                *tekst = leeskortetekst(r, vorm);
            // The extra function and the curve come after the four texts; any failure rejects the
            // file.
            if (!d.grafieken.leesextrafunctie(r, v) || !d.grafieken.leeskromme(r, v)) return false;
            // The start state places the marker and starts every run.
            for (extended w : {d.x0, d.y0, d.v0})
                if (!redelijk(w)) return false;
            // r.ok() is checked after all reads, so a short file fails here. The mode must be 0 or
            // 1.
            return r.ok() && geldigemethode(d.methode) && (d.modus == 0 || d.modus == 1);
        });
    return gelezen(fout, std::move(doc));
}

std::string schrijf2de(const tsecdvobject& d) {
    BinaryWriter w;
    w.int32(DV_VERSIE);
    d.assen().Save(w);
    d.f->Save(w);
    w.ext(d.stapgrootte);
    w.boolean(d.richting);
    w.int32(d.methode);
    w.int32(d.modus);
    for (extended v : {d.x0, d.y0, d.v0})
        w.ext(v);
    for (const std::string* tekst : {&d.x0tekst, &d.y0tekst, &d.v0tekst, &d.staptekst})
        schrijfkortetekst(w, *tekst);
    // The graphs are written last, after the texts, in the order lees2de reads them.
    d.grafieken.schrijfextrafunctie(w);
    d.grafieken.schrijfkromme(w);
    return w.take();
}

} // namespace lumetra
