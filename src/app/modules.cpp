#include "app/modules.h"

#include "app/analyseopener.h"
#include "app/complexopener.h"
#include "app/dvopener.h"
#include "app/introopener.h"
#include "app/lpopener.h"
#include "app/recuropener.h"
#include "app/xyopener.h"
#include "app/zoekopener.h"
#include "graphwin/ttekengrafiekform.h"
#include "modules/analysis/tkoordeform.h"
#include "modules/analysis/tnumeriekform.h"
#include "modules/analysis/toppervlakteform.h"
#include "modules/analysis/ttaylorform.h"
#include "modules/analysis/ttoenameform.h"
#include "modules/finance/tgeldform.h"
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
    case 2003: openanalysevenster<Tnumeriekform>(p, Analysemodule::Webgrafiek, nieuw, ouder); break;
    case 2004: openanalysevenster<Ttaylorform>(p, Analysemodule::Taylor, nieuw, ouder); break;
    // Slopes has an old number of its own as well.
    case 1008:
    case 2001: openanalysevenster<Tkoordeform>(p, Analysemodule::Hellingen, nieuw, ouder); break;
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
    modules.voegtoe(MODULE_XY, [](Programma& p, QWidget* ouder) { openxy(p, ouder); });
    // The introductory modules.
    modules.voegtoe(1002, [](Programma& p, QWidget* ouder) { openlijn(p, ouder); });
    modules.voegtoe(1003, [](Programma& p, QWidget* ouder) { opengroei(p, ouder); });
    modules.voegtoe(1006, [](Programma& p, QWidget* ouder) { openparabool(p, ouder); });
    modules.voegtoe(1007, [](Programma& p, QWidget* ouder) { opengonio(p, ouder); });
    // The financial window keeps no document: every opening starts afresh.
    modules.voegtoe(MODULE_GELD, [](Programma& p, QWidget* ouder) {
        Tgeldform venster(p.profiel(), ouder);
        venster.toonmodaal(true);
    });
    modules.voegtoe(MODULE_COMPLEX, [](Programma& p, QWidget* ouder) { opencomplex(p, ouder); });
    // The formula-search game, and its list editor behind the profile editor.
    modules.voegtoe(1005, [](Programma& p, QWidget* ouder) { openzoeken(p, ouder); });
    modules.zetzoekeditor([](Programma& p, QWidget* ouder) { openzoekeditor(p, ouder); });
    for (std::int32_t n : {1004, 1008, 2001, 2002, 2003, 2004})
        modules.voegtoe(
            n, [n](Programma& p, QWidget* ouder) { openanalysenummer(n, p, false, ouder); });
}

} // namespace lumetra
