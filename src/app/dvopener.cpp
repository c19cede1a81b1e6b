#include "app/dvopener.h"

#include "modules/diffeq/tdvform.h"
#include "modules/diffeq/tlindvform.h"
#include "modules/diffeq/tsecdvform.h"
#include "shell/programma.h"

namespace lumetra {

namespace {

// The window over its document: the definition first when the document
// has none, then the window itself until it closes.
template <class Venster> void toon(Venster& venster, bool gedefinieerd) {
    if (!gedefinieerd) {
        venster.prepareform();
        venster.toon(true);
        if (!venster.definedv(QStringLiteral("Hoofdmenu"))) return;
    }
    // Shown first, so that what depends on the picture's size (the start
    // point between the ticks) sees its real size.
    venster.toon(true);
    venster.prepareform();
    venster.toonmodaal(true);
}

} // namespace

void opendv(Programma& p, QWidget* ouder) {
    if (!p.dv) p.dv = std::make_unique<tdvobject>(p.profiel().random_dv);
    Tdvform venster(p.dv, p.dvpad, p.toepassing.documentmap, p.profiel(), ouder);
    toon(venster, p.dv->gedefinieerd);
}

void openlindv(Programma& p, QWidget* ouder) {
    if (!p.lindv) p.lindv = std::make_unique<tlindvobject>();
    Tlindvform venster(p.lindv, p.lindvpad, p.toepassing.documentmap, p.profiel(), ouder);
    toon(venster, p.lindv->gedefinieerd);
}

void opensecdv(Programma& p, QWidget* ouder) {
    if (!p.secdv) p.secdv = std::make_unique<tsecdvobject>();
    Tsecdvform venster(p.secdv, p.secdvpad, p.toepassing.documentmap, p.profiel(), ouder);
    toon(venster, p.secdv->gedefinieerd);
}

} // namespace lumetra
