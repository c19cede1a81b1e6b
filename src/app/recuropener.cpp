/*
 * Opens the sequences module modally. When there is no document yet, it first creates the
 * demonstration one and asks for its definition; cancelling that dialog discards the document and
 * its path, so the next call starts afresh.
 */
#include "app/recuropener.h"

#include "modules/frame/modulebeeld.h"
#include "modules/sequences/trecurform.h"
#include "shell/programma.h"

namespace lumetra {

void openrecur(Programma& p, QWidget* ouder) {
    const bool nieuw = !p.recur;
    if (nieuw) p.recur = trecurobject::demonstratie();
    Trecurform venster(p.recur, p.recurpad, p.toepassing.documentmap, p.profiel(), ouder);
    venster.toon(true);
    venster.prepareform();
    if (nieuw) {
        Venster v;
        v.xmin = -5, v.xmax = 30, v.ymin = -10, v.ymax = 10;
        venster.beeld()->zetvenster(v);
        if (!venster.definieer()) {
            p.recur.reset();
            p.recurpad.clear();
            return;
        }
    }
    venster.toonmodaal(true);
}

} // namespace lumetra
