#include "modules/sequences/recurbestand.h"

#include <cmath>

#include "plot/grffile.h"

namespace lumetra {

namespace {

// Versions from which a file holds a field.
constexpr int VERSIE_TINDEX = 26;
constexpr int VERSIE_FASEPUNTEN = 29;
// A parameter record: five 10-byte numbers.
constexpr std::size_t PARAMETERBYTES = 5 * 10;
// A display record: at least an empty name, two numbers and two bytes.
constexpr std::size_t WEERGAVEBYTES = 4 + 4 + 4 + 2;
// Lines a document may hold.
constexpr int MAX_LIJNEN = 1000;

bool leeslichaam(BinaryReader& r, int v, trecurobject& d) {
    tfunctielijst lijst;
    if (!leesfunctielijst(r, v, lijst)) return false;
    if (lijst.aantal() > MAX_LIJNEN) return false;
    d.assen() = lijst.assen;
    d.lijnen.clear();
    for (int i = 0; i < lijst.aantal(); ++i)
        if (const tfunctie* f = lijst.functie(i))
            d.lijnen.push_back(std::make_unique<tfunctie>(*f));
    const std::int32_t nmin = r.int32();
    if (nmin < 0 || nmin > MAX_NMIN) return false;
    d.nmin = nmin;
    if (!d.grafieken.leesextrafunctie(r, v) || !d.grafieken.leeskromme(r, v)) return false;
    const std::int32_t n = r.count(4 + PARAMETERBYTES, MAX_PARAMETERS);
    std::vector<std::string> namen;
    for (std::int32_t i = 0; i < n && r.ok(); ++i)
        namen.push_back(r.shortString());
    d.parameters.clear();
    for (std::int32_t i = 0; i < n && r.ok(); ++i) {
        Parameter p;
        p.naam = namen[static_cast<std::size_t>(i)];
        p.param.waarde = r.ext();
        p.param.stap = r.ext();
        p.param.van = r.ext();
        p.param.tot = r.ext();
        p.param.begin = r.ext();
        for (extended w : {p.param.waarde, p.param.stap, p.param.van, p.param.tot, p.param.begin})
            if (!std::isfinite(w)) return false;
        d.parameters.push_back(std::move(p));
    }
    const std::int32_t m = r.count(WEERGAVEBYTES, MAX_RIJEN);
    d.weergave.clear();
    for (std::int32_t i = 0; i < m && r.ok(); ++i) {
        textrafun t;
        t.naam = r.shortString();
        t.kleur = r.int32();
        t.markersoort = r.int32();
        t.tonen = r.boolean();
        t.verbinden = r.boolean();
        if (t.markersoort < 0 || t.markersoort >= MARKERSOORTEN) return false;
        d.weergave.push_back(std::move(t));
    }
    d.gebruikparameters = r.boolean();
    d.waarde160 = r.int32();
    d.parametersToegestaan = r.boolean();
    d.tindex = v >= VERSIE_TINDEX ? r.boolean() : false;
    d.fasepunten = v >= VERSIE_FASEPUNTEN ? r.boolean() : true;
    return r.ok();
}

} // namespace

DiscGelezen leesdisc(std::string_view bytes) {
    auto doc = std::make_unique<trecurobject>();
    const std::string fout =
        leesdvbestand(bytes, DISC_BESCHADIGD_MELDING,
                      [&doc](BinaryReader& r, int v) { return leeslichaam(r, v, *doc); });
    DiscGelezen g;
    if (!fout.empty()) {
        g.melding = fout;
        return g;
    }
    doc->ontleed();
    doc->compileergrafieken();
    doc->bereken();
    g.document = std::move(doc);
    return g;
}

namespace {

// A line as a reader gets it back: its record written and read again. The
// record keeps the line's code and slots, which depend on how the line was
// last compiled (alone, or among the sequences of a computation); a reader
// compiles it again from its text. Writing the line as read makes a saved
// document save the same bytes again.
std::unique_ptr<tfunctie> alsgelezen(const tfunctie& lijn) {
    BinaryWriter w;
    lijn.Save(w);
    const std::string record = w.take();
    BinaryReader r(record);
    std::unique_ptr<tfunctie> f = tfunctie::Load(r, GRF_VERSIE);
    return f ? std::move(f) : std::make_unique<tfunctie>(lijn);
}

} // namespace

std::string schrijfdisc(const trecurobject& d) {
    BinaryWriter w;
    w.int32(DISC_VERSIE);
    tfunctielijst lijst;
    lijst.assen = d.assen();
    for (const auto& l : d.lijnen)
        lijst.voegtoe(alsgelezen(*l));
    schrijffunctielijst(w, lijst);
    w.int32(d.nmin);
    d.grafieken.schrijfextrafunctie(w);
    d.grafieken.schrijfkromme(w);
    const std::size_t n = std::min<std::size_t>(d.parameters.size(), MAX_PARAMETERS);
    w.int32(static_cast<std::int32_t>(n));
    for (std::size_t i = 0; i < n; ++i)
        w.shortString(d.parameters[i].naam);
    for (std::size_t i = 0; i < n; ++i) {
        const tparam& p = d.parameters[i].param;
        for (extended v : {p.waarde, p.stap, p.van, p.tot, p.begin})
            w.ext(v);
    }
    const std::size_t m = std::min<std::size_t>(d.weergave.size(), MAX_RIJEN);
    w.int32(static_cast<std::int32_t>(m));
    for (std::size_t i = 0; i < m; ++i) {
        const textrafun& t = d.weergave[i];
        w.shortString(t.naam);
        w.int32(t.kleur);
        w.int32(t.markersoort);
        w.boolean(t.tonen);
        w.boolean(t.verbinden);
    }
    w.boolean(d.gebruikparameters);
    w.int32(d.waarde160);
    w.boolean(d.parametersToegestaan);
    w.boolean(d.tindex);
    w.boolean(d.fasepunten);
    return w.take();
}

std::unique_ptr<trecurobject> discofdemonstratie(std::string_view bytes) {
    DiscGelezen g = leesdisc(bytes);
    return g.ok() ? std::move(g.document) : trecurobject::demonstratie();
}

} // namespace lumetra
