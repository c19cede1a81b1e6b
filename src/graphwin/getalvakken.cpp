/*
 * Walks the boxes in the order given and stops at the first invalid one, warning with its Latin-1
 * text and putting the caret there.
 */
#include "graphwin/getalvakken.h"

#include <QString>

#include "editor/tnumberedit.h"
#include "platform/melding.h"

namespace lumetra {

bool getalvakkencorrect(std::initializer_list<Getalvak> vakken) {
    for (const Getalvak& g : vakken) {
        if (g.vak->correct()) continue;
        melding(QString::fromLatin1(g.melding), MELDING_WAARSCHUWING);
        g.vak->setFocus();
        return false;
    }
    return true;
}

} // namespace lumetra
