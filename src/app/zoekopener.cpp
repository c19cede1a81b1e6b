/*
 * Opens the search game or the search-list editor modally. Before the game starts, a list without
 * functions is replaced by the list named at start or in the profile, and failing that by the
 * shipped list found in the search folders.
 */
#include "app/zoekopener.h"

#include "modules/zoeken/tmaakzoekform.h"
#include "modules/zoeken/tzoekform.h"
#include "modules/zoeken/zoekbestanden.h"
#include "platform/melding.h"
#include "shell/programma.h"
#include "shell/startparameters.h"

namespace lumetra {

namespace {

bool heeftfuncties(const Programma& p) {
    return p.zoeken && p.zoeken->aantalfuncties() > 0;
}

// An empty path is skipped. A list that fails to load shows an error and leaves the current list
// and path unchanged.
void laad(Programma& p, const QString& pad) {
    if (pad.isEmpty()) return;
    Zoeklijstgeladen g = laadzoeklijst(pad);
    if (!g.ok()) {
        melding(g.melding, MELDING_FOUT);
        return;
    }
    p.zoeken = std::move(g.lijst);
    p.zoekpad = pad;
}

} // namespace

void openzoeken(Programma& p, QWidget* ouder) {
    if (!heeftfuncties(p)) laad(p, p.zoeklijst);
    if (!heeftfuncties(p))
        laad(p, vindmeegeleverd(QString::fromLatin1(INGEBOUWDE_ZOEKLIJST), p.mappen.zoekmappen()));
    TZoekform venster(p.zoeken, p.zoekpad, p.profiel(), ouder);
    venster.prepareform();
    venster.toonmodaal();
}

void openzoekeditor(Programma& p, QWidget* ouder) {
    Tmaakzoekform editor(p.zoekeditor, p.zoekeditorpad, p.profiel(), ouder);
    editor.exec();
}

} // namespace lumetra
