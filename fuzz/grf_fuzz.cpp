// libFuzzer entry for graph document files: any bytes, as a damaged, forged
// or downloaded ".grf" file hands them to the reader, version number and all.
//
// A refused file gives one message and no document. A file that loads gives
// a usable document: its items evaluate within the evaluator's promise, its
// graphs are addressable, it copies, and it saves to bytes that load again
// as the same document. (Not to the same bytes: the slot of a call of a
// user function holds the handle of the name-table entry of the moment.)
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "engine/nametable.h"
#include "plot/grffile.h"

namespace {

using lumetra::Evaluation;
using lumetra::extended;
using lumetra::NIETGEZET;
using lumetra::tfunctielijst;

[[noreturn]] void faal(const char* wat) {
    std::fprintf(stderr, "grf_fuzz: %s\n", wat);
    std::abort();
}

void controleer(const Evaluation& e, bool tabel) {
    if (!e.defined) {
        if (e.value != NIETGEZET) faal("undefined evaluation without NIETGEZET");
        return;
    }
    if (!std::isfinite(e.value)) faal("defined evaluation is not finite");
    if (!tabel && std::fabs(e.value) > lumetra::GROOTSTE_WAARDE)
        faal("defined evaluation beyond 1E10");
}

void gebruik(tfunctielijst& d) {
    const extended punten[] = {0, -1.5L, 2, d.assen.xmin, d.assen.xmax};
    for (int i = 0; i < d.aantal(); ++i) {
        if (const lumetra::tfunctie* f = d.functie(i)) {
            for (extended x : punten)
                controleer(f->Evaluate(x), f->IsTabel());
        } else {
            const lumetra::tkromme* k = d.kromme(i);
            for (extended t : punten) {
                controleer(k->xfunctie->Evaluate(t), false);
                controleer(k->yfunctie->Evaluate(t), false);
            }
        }
    }
    const int n = d.aantalgrafieken();
    if (n < 0) faal("a negative number of graphs");
    for (int k : {0, n - 1, n}) {
        auto g = d.grafiekvan(k);
        if (k >= 0 && k < n) {
            if (!g || !d.functie(g->index) || g->lid < 0 ||
                g->lid >= d.functie(g->index)->AantalGrafieken())
                faal("a drawn graph that cannot be found");
        } else if (g) {
            faal("a graph beyond the count was found");
        }
    }
    if (!std::isfinite(d.assen.ymin) || !std::isfinite(d.assen.ymax))
        faal("automatic ranges that are no numbers");
}

bool zelfdeParameters(const std::vector<lumetra::Parameter>& a,
                      const std::vector<lumetra::Parameter>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const lumetra::tparam &p = a[i].param, &q = b[i].param;
        if (a[i].naam != b[i].naam || p.waarde != q.waarde || p.stap != q.stap || p.van != q.van ||
            p.tot != q.tot || p.begin != q.begin)
            return false;
    }
    return true;
}

// A curve's colour and shown flag travel in its x formula's record, so for
// the formulas of a curve those fields are the curve's, not their own.
bool zelfdeFunctie(const lumetra::tfunctie& f, const lumetra::tfunctie& g, bool vankromme = false) {
    if (!vankromme && (f.kleur != g.kleur || f.tonen != g.tonen)) return false;
    return f.LinearText() == g.LinearText() && f.IsTabel() == g.IsTabel() && f.naam == g.naam &&
           f.schuifparameter == g.schuifparameter && f.aantalkopieen == g.aantalkopieen &&
           f.domeinvantekst == g.domeinvantekst && f.domeintottekst == g.domeintottekst &&
           zelfdeParameters(f.parameters, g.parameters);
}

// Everything the file holds, compared field by field.
void vergelijk(const tfunctielijst& a, const tfunctielijst& b) {
    if (a.aantal() != b.aantal()) faal("the saved document has other items");
    for (int i = 0; i < a.aantal(); ++i) {
        if (const lumetra::tfunctie* f = a.functie(i)) {
            if (!b.functie(i) || !zelfdeFunctie(*f, *b.functie(i)))
                faal("the saved document has another function");
        } else {
            const lumetra::tkromme *k = a.kromme(i), *l = b.kromme(i);
            if (!l || !zelfdeFunctie(*k->xfunctie, *l->xfunctie, true) ||
                !zelfdeFunctie(*k->yfunctie, *l->yfunctie, true) || k->tmintekst != l->tmintekst ||
                k->tmaxtekst != l->tmaxtekst || k->tmin != l->tmin || k->tmax != l->tmax ||
                k->kleur != l->kleur || k->tonen != l->tonen ||
                k->aantalkopieen != l->aantalkopieen || k->lijndikte != l->lijndikte ||
                !zelfdeParameters(k->parameters, l->parameters))
                faal("the saved document has another curve");
        }
    }
    if (a.textboxen.size() != b.textboxen.size()) faal("the saved document has other text boxes");
    for (std::size_t i = 0; i < a.textboxen.size(); ++i) {
        const lumetra::ttextbox &s = a.textboxen[i], &t = b.textboxen[i];
        if (s.regels != t.regels || s.lettertype.naam != t.lettertype.naam ||
            s.lettertype.stijl != t.lettertype.stijl || s.uitlijning != t.uitlijning ||
            s.ankerx != t.ankerx || s.schermx != t.schermx || s.kaderdikte != t.kaderdikte)
            faal("the saved document has another text box");
    }
    const lumetra::t_assen &p = a.assen, &q = b.assen;
    if (p.xmintekst != q.xmintekst || p.ymaxtekst != q.ymaxtekst || p.xmin != q.xmin ||
        p.ymax != q.ymax || p.xnaam != q.xnaam || p.rastersoort != q.rastersoort)
        faal("the saved document has other axes");
    if (a.tekenmodus != b.tekenmodus || a.puntdichtheid != b.puntdichtheid ||
        a.actieveindex != b.actieveindex || a.tracemodus != b.tracemodus ||
        a.animatiesnelheid != b.animatiesnelheid || a.grafiekdikte != b.grafiekdikte ||
        a.letterdelta != b.letterdelta || a.tabeltonen != b.tabeltonen ||
        a.tabelstart != b.tabelstart || a.tabelstap != b.tabelstap ||
        a.lijstgrenzen.breedte != b.lijstgrenzen.breedte)
        faal("the saved document has other settings");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    lumetra::GrfGelezen eerste = lumetra::leesgrf(bytes);
    if (!eerste.ok()) {
        if (eerste.melding.empty()) faal("a refused file without a message");
        return 0;
    }
    gebruik(*eerste.document);
    tfunctielijst kopie(*eerste.document);
    if (kopie.aantal() != eerste.document->aantal()) faal("the copy has other items");

    const std::string opgeslagen = lumetra::schrijfgrf(*eerste.document);
    lumetra::GrfGelezen tweede = lumetra::leesgrf(opgeslagen);
    if (!tweede.ok()) faal("a saved document does not load");
    vergelijk(*eerste.document, *tweede.document);
    gebruik(*tweede.document);
    if (lumetra::schrijfgrf(*tweede.document).size() != opgeslagen.size())
        faal("a saved document saves otherwise after loading");

    lumetra::naamtabel().verwijderGebruikersfuncties();
    return 0;
}
