/*
 * Reads a search list file into a fresh list, with a message instead when reading or parsing
 * fails, and saves a list by serialising it and writing it atomically.
 */
#include "modules/zoeken/zoekbestanden.h"

#include "platform/documentbestand.h"

namespace lumetra {

Zoeklijstgeladen laadzoeklijst(const QString& pad, const DownloadOpties& download) {
    Zoeklijstgeladen g;
    // Such a name still counts as a success: an empty list and no message.
    if (!issrcnaam(pad.toStdString())) {
        g.lijst = std::make_unique<tzoeklijst>();
        return g;
    }
    const Documentbytes d = leesdocumentbytes(
        pad, MAX_ZOEKBESTAND, QStringLiteral("een lijst met zoekvoorschriften"), download);
    if (!d.ok()) {
        g.melding = d.melding;
        return g;
    }
    g.lijst = leeszoeklijst(std::string_view(d.bytes.constData(), std::size_t(d.bytes.size())));
    if (!g.lijst) g.melding = QString::fromUtf8(ZOEK_BESCHADIGD_MELDING);
    return g;
}

QString bewaarzoeklijst(const tzoeklijst& lijst, const QString& pad) {
    return schrijfatomair(pad, schrijfzoeklijst(lijst));
}

} // namespace lumetra
