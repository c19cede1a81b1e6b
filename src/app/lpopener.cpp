/*
 * Runs the LP window modally and lets it be destroyed before the program's document is released.
 */
#include "app/lpopener.h"

#include "modules/linprog/tstatlpform.h"
#include "shell/programma.h"

namespace lumetra {

void openlp(Programma& p, QWidget* ouder) {
    {
        Tstatlpform venster(p.lp, p.toepassing.documentmap, p.profiel(), ouder);
        venster.toonmodaal();
    }
    p.lp.reset();
}

} // namespace lumetra
