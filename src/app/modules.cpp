#include "app/modules.h"

#include "app/analyseopener.h"
#include "app/dvopener.h"
#include "app/lpopener.h"
#include "app/recuropener.h"
#include "app/zoekopener.h"
#include "graphwin/ttekengrafiekform.h"
#include "modules/analysis/toppervlakteform.h"
#include "modules/analysis/ttaylorform.h"
#include "modules/analysis/ttoenameform.h"
#include "shell/modulenummers.h"
#include "shell/programma.h"
#include "shell/tinfoform.h"

namespace lumetra {

namespace {

// An analysis module's window of class Venster on the analysis document.
template <class Venster>
void openanalysevenster(Programma& p, Analysemodule module, bool nieuw, QWidget* ouder) {
    openanalyse(
        p, module, nieuw,
        [](tfunctielijst& d, const tinstelobject& profiel, QWidget* o) {
            return std::make_unique<Venster>(d, profiel, o);
        },
        ouder, true);
}

// The analysis modules by number; `nieuw` when the graph window opens one
// on its own document. False for a number that is no analysis module here.
bool openanalysenummer(std::int32_t nummer, Programma& p, bool nieuw, QWidget* ouder) {
    switch (nummer) {
    case 1004: openanalysevenster<TToenameform>(p, Analysemodule::Toenamen, nieuw, ouder); break;
    case 2002:
        openanalysevenster<Toppervlakteform>(p, Analysemodule::Oppervlakten, nieuw, ouder);
        break;
    case 2004: openanalysevenster<Ttaylorform>(p, Analysemodule::Taylor, nieuw, ouder); break;
    default: return false;
    }
    return true;
}

// "Grafieken tekenen" on the program's graph document.
void grafiekentekenen(const Moduleregister& modules, Programma& p, QWidget* ouder) {
    Grafiekomgeving o;
    o.document = &p.grafiek;
    o.profiel = &p.profiel();
    o.knoppen = p.start.zichtbareknoppen;
    o.documentmap = p.toepassing.documentmap;
    o.mapgebruikt = [&p](const QString& map) { p.toepassing.documentmap = map; };
    o.modulebestaat = [&modules](std::int32_t n) { return modules.bestaat(n); };
    o.openmodule = [&modules, &p](std::int32_t n) {
        // From the graph window an analysis module starts on its document.
        if (!openanalysenummer(n, p, true, nullptr)) modules.open(n, p, nullptr);
    };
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
    modules.voegtoe(
        1001, [&modules](Programma& p, QWidget* ouder) { grafiekentekenen(modules, p, ouder); });
    modules.voegtoe(MODULE_DV, [](Programma& p, QWidget* ouder) { opendv(p, ouder); });
    modules.voegtoe(MODULE_TWEEDEORDE, [](Programma& p, QWidget* ouder) { opensecdv(p, ouder); });
    modules.voegtoe(MODULE_SIMULTAAN, [](Programma& p, QWidget* ouder) { openlindv(p, ouder); });
    modules.voegtoe(MODULE_LP, [](Programma& p, QWidget* ouder) { openlp(p, ouder); });
    modules.voegtoe(MODULE_RIJEN, [](Programma& p, QWidget* ouder) { openrecur(p, ouder); });
    // The formula-search game, and its list editor behind the profile editor.
    modules.voegtoe(1005, [](Programma& p, QWidget* ouder) { openzoeken(p, ouder); });
    modules.zetzoekeditor([](Programma& p, QWidget* ouder) { openzoekeditor(p, ouder); });
    for (std::int32_t n : {1004, 2002, 2004})
        modules.voegtoe(
            n, [n](Programma& p, QWidget* ouder) { openanalysenummer(n, p, false, ouder); });
}

} // namespace lumetra
