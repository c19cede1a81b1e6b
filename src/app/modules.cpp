#include "app/modules.h"

#include "graphwin/ttekengrafiekform.h"
#include "shell/programma.h"
#include "shell/tinfoform.h"

namespace lumetra {

namespace {

// "Grafieken tekenen" on the program's graph document.
void grafiekentekenen(const Moduleregister& modules, Programma& p, QWidget* ouder) {
    Grafiekomgeving o;
    o.document = &p.grafiek;
    o.profiel = &p.profiel();
    o.knoppen = p.start.zichtbareknoppen;
    o.documentmap = p.toepassing.documentmap;
    o.modulebestaat = [&modules](std::int32_t n) { return modules.bestaat(n); };
    o.openmodule = [&modules, &p](std::int32_t n) { modules.open(n, p, nullptr); };
    o.info = [] {
        Tinfoform info;
        info.exec();
    };
    Ttekengrafiekform venster(o, ouder);
    venster.dosettings();
    venster.prepareform();
    venster.toonmodaal();
    // The document is no longer the empty one of the profile once used.
    if (p.grafiek && p.grafiek->aantal() > 0) p.standaardgrafiek = false;
}

} // namespace

void registreermodules(Moduleregister& modules) {
    modules.voegtoe(1001, [&modules](Programma& p, QWidget* ouder) {
        grafiekentekenen(modules, p, ouder);
    });
}

} // namespace lumetra
