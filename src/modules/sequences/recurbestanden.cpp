/*
 * Loads ".disc" documents through the shared module-document loader, with a size cap and leesdisc
 * as parser, and saves the bytes schrijfdisc produces through the shared saver.
 */
#include "modules/sequences/recurbestanden.h"

#include "modules/diffeq/documentladen.h"

namespace lumetra {

Dvgeladen<trecurobject> laaddisc(const QString& pad, const DownloadOpties& download) {
    return laadmoduledocument<trecurobject>(
        pad, MAX_DISC_BESTAND, QStringLiteral("een bestand met rijen"), download, leesdisc);
}

QString bewaardisc(trecurobject& doc, const QString& pad) {
    return bewaarmoduledocument(doc, pad, schrijfdisc(doc));
}

bool isdiscdocument(const QString& pad) {
    return heeftextensie(pad, QLatin1String("disc"));
}

} // namespace lumetra
