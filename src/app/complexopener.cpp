/*
 * Opens the complex module. A first document is made when there is none, and the window is shown
 * and prepared. For a new document the definition dialog runs before the modal loop.
 */
#include "app/complexopener.h"

#include "modules/complex/complexwaarde.h"
#include "modules/complex/tcomplexform.h"
#include "shell/programma.h"

namespace lumetra {

void opencomplex(Programma& p, QWidget* ouder) {
    const Complexnaam naam;
    const bool nieuw = !p.complex;
    if (nieuw) p.complex = tcomplexobject::eerste();
    Tcomplexform venster(p.complex, p.complexpad, p.toepassing.documentmap, p.profiel(), ouder);
    venster.toon(true);
    venster.prepareform();
    if (nieuw) venster.definieer();
    // The modal loop runs only if the window is still visible after the definition step.
    if (venster.isVisible()) venster.toonmodaal(true);
}

} // namespace lumetra
