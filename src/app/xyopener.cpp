/*
 * Opens the two-variable module modally, creating a default document when there is none; a
 * document that is not yet valid first needs the definition dialog.
 */
#include "app/xyopener.h"

#include "modules/twovar/txyform.h"
#include "shell/programma.h"

namespace lumetra {

void openxy(Programma& p, QWidget* ouder) {
    if (!p.xy) p.xy = std::make_unique<txyobject>();
    Txyform venster(p.xy, p.xypad, p.toepassing.documentmap, p.profiel(), ouder);
    if (!p.xy->geldig) {
        venster.toon(true);
        // Cancel returns here, but the document stays in p.xy.
        if (!venster.definieer()) return;
    }
    venster.prepareform();
    venster.toonmodaal(true);
}

} // namespace lumetra
