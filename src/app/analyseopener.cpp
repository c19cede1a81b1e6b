#include "app/analyseopener.h"

#include "modules/frame/analysevenster.h"
#include "modules/frame/tshoweditform.h"
#include "shell/programma.h"

namespace lumetra {

void openanalyse(Programma& p, Analysemodule module, bool nieuw, const Analysevenstermaker& maak,
                 QWidget* ouder, bool maximaal) {
    Analyseaanvraag a;
    a.module = module;
    a.nieuw = nieuw;
    a.grafiek = p.grafiek.get();
    a.gekozen = p.grafiek ? p.grafiek->actieveindex : -1;
    a.standaardassen = asinstellingen(p.profiel());
    bool gemaakt = false;
    if (!openanalysedocument(p.analyse, a, p.profiel(), ouder, &gemaakt)) return;
    // While the module is open its functions are the ones formulas call.
    p.analyse->registreer();
    {
        std::unique_ptr<TshoweditForm> venster = maak(*p.analyse, p.profiel(), ouder);
        bool verder = true;
        if (!analysef(*p.analyse)) {
            venster->toon(maximaal);
            verder = vraaganalysef(*p.analyse, module, p.profiel(), venster.get());
        }
        if (verder) {
            // Shown first, so that what depends on the picture's size (the
            // ticks a default step is taken from) sees its real size.
            venster->toon(maximaal);
            venster->prepareform();
            venster->toonmodaal(maximaal);
        } else if (gemaakt) {
            venster.reset();
            p.analyse.reset();
        }
    }
    if (p.grafiek) p.grafiek->registreer();
}

} // namespace lumetra
