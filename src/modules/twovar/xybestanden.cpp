/*
 * Loads and saves ".xy" documents by handing this module's size limit, description, reader and
 * writer to the shared module-document routines, and recognises them by their extension.
 */
#include "modules/twovar/xybestanden.h"

#include "modules/diffeq/documentladen.h"

namespace lumetra {

Dvgeladen<txyobject> laadxy(const QString& pad, const DownloadOpties& download) {
    return laadmoduledocument<txyobject>(
        pad, MAX_XY_BESTAND, QStringLiteral("een bestand met een functie van twee variabelen"),
        download, leesxy);
}

QString bewaarxy(txyobject& doc, const QString& pad) {
    return bewaarmoduledocument(doc, pad, schrijfxy(doc));
}

bool isxydocument(const QString& pad) {
    return heeftextensie(pad, QLatin1String("xy"));
}

} // namespace lumetra
