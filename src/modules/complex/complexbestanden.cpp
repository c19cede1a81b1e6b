/*
 * Binds .cmp documents to the shared module-document loader and saver: laadcmp caps the size at
 * MAX_CMP_BESTAND and parses with leescmp, and bewaarcmp writes the bytes from schrijfcmp.
 */
#include "modules/complex/complexbestanden.h"

#include "modules/diffeq/documentladen.h"

namespace lumetra {

Dvgeladen<tcomplexobject> laadcmp(const QString& pad, const DownloadOpties& download) {
    return laadmoduledocument<tcomplexobject>(
        pad, MAX_CMP_BESTAND, QStringLiteral("een bestand met een complexe functie"), download,
        leescmp);
}

QString bewaarcmp(tcomplexobject& doc, const QString& pad) {
    return bewaarmoduledocument(doc, pad, schrijfcmp(doc));
}

bool iscmpdocument(const QString& pad) {
    return heeftextensie(pad, QLatin1String("cmp"));
}

} // namespace lumetra
