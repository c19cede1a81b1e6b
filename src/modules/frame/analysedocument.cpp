/*
 * Keeps the shared analysis document in the shape a module needs: the function under study sits at
 * index 0 and everything after it is derived. bereidanalysevoor decides whether to rebuild the
 * document, seeding it with a suitable function copied from the graph document, and drops a table
 * the module refuses. zetanalysef clears the whole list before adding the new f, so derived items
 * never outlive the function they came from.
 */
#include "modules/frame/analysedocument.h"

namespace lumetra {

namespace {

// Removes the items from index `vanaf` on; from the end and in passes, so
// that a function another one calls goes once its caller has gone.
void wisvanaf(tfunctielijst& doc, int vanaf) {
    // Another pass runs only if the last one got an empty result from some verwijder and items
    // remain past vanaf. A pass with no empty result ends the loop, so an item that never gives
    // one stays.
    for (bool weg = true; weg && doc.aantal() > vanaf;) {
        weg = false;
        for (int i = doc.aantal() - 1; i >= vanaf; --i)
            if (doc.verwijder(i).empty()) weg = true;
    }
}

const tfunctie* kiesf(const tfunctielijst& grafiek, int gekozen, Analysemodule m) {
    // The selected item wins when it exists and suits the module; otherwise the first suitable
    // item in list order, else null.
    if (const tfunctie* f = grafiek.functie(gekozen); f && geschiktef(*f, m)) return f;
    for (const tfunctie* f : grafiek.functies())
        if (geschiktef(*f, m)) return f;
    return nullptr;
}

} // namespace

bool tabeltoegestaan(Analysemodule m) {
    return m != Analysemodule::Oppervlakten && m != Analysemodule::Webgrafiek &&
           m != Analysemodule::Taylor;
}

bool geschiktef(const tfunctie& f, Analysemodule m) {
    if (f.IsTabel()) return tabeltoegestaan(m);
    if (f.parameters.empty()) return true;
    // A function with parameters qualifies only when every parameter is a slider, and only for
    // these two modules.
    const bool schuiven = m == Analysemodule::Toenamen || m == Analysemodule::Webgrafiek;
    return schuiven && f.HeeftSchuifparameters();
}

tfunctie* analysef(tfunctielijst& doc) {
    return doc.aantal() > 0 ? doc.functie(0) : nullptr;
}

bool bereidanalysevoor(std::unique_ptr<tfunctielijst>& doc, const Analyseaanvraag& a) {
    const tfunctie* f = doc ? analysef(*doc) : nullptr;
    // Example: a kept document whose f has sliders is rebuilt for Taylor but kept for Toenamen,
    // the only module that keeps slider functions as they are.
    const bool nieuw =
        !doc || a.nieuw || (f && f->HeeftSchuifparameters() && a.module != Analysemodule::Toenamen);
    if (nieuw) {
        // The graph document's axes are taken only when both names are set; otherwise the
        // profile's standard axes stay.
        const bool benoemd =
            a.grafiek && !a.grafiek->assen.xnaam.empty() && !a.grafiek->assen.ynaam.empty();
        doc = std::make_unique<tfunctielijst>(a.standaardassen);
        if (benoemd) doc->assen = a.grafiek->assen;
        if (const tfunctie* kopie = a.grafiek ? kiesf(*a.grafiek, a.gekozen, a.module) : nullptr)
            zetanalysef(*doc, std::make_unique<tfunctie>(*kopie));
    }
    // Applies to kept documents too: clearing from 0 drops f itself, so the module later has to
    // ask for a function.
    if (const tfunctie* g = analysef(*doc); g && g->IsTabel() && !tabeltoegestaan(a.module)) {
        wisvanaf(*doc, 0);
    }
    return nieuw;
}

void zetanalysef(tfunctielijst& doc, std::unique_ptr<tfunctie> f) {
    // Clearing comes first so the new f lands at index 0, where analysef looks; registering
    // afterwards makes it known with the document's axes.
    wisvanaf(doc, 0);
    doc.voegtoe(std::move(f));
    doc.actieveindex = 0;
    doc.registreer();
}

} // namespace lumetra
