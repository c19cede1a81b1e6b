/*
 * Exports a .cmp document to a picture file. The document is loaded, and exporteer is given a
 * painter that draws the module's export image at the size it asks for.
 */
#include "app/complexexport.h"

#include <QFileInfo>
#include <QPainter>
#include <QUrl>

#include "modules/complex/complexbestanden.h"
#include "modules/complex/complextekenen.h"
#include "plot/exporteren.h"

namespace lumetra {

bool iscmpexport(const QString& pad) {
    // A web address is judged by the suffix of its path, a plain path by itself, and the match
    // ignores case, so "A.CMP" counts.
    return QFileInfo(QUrl(pad).path().isEmpty() ? pad : QUrl(pad).path())
               .suffix()
               .compare(QLatin1String("cmp"), Qt::CaseInsensitive) == 0;
}

QString exporteercmp(const QString& document, const QString& uit, QSize grootte) {
    const Dvgeladen<tcomplexobject> g = laadcmp(document);
    // A load failure returns its message with carriage returns turned into newlines.
    if (!g.ok()) return QString(g.melding).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const tcomplexobject& d = *g.document;
    const Exportresultaat r = exporteer(
        [&](QPainter& p, QSize maat) {
            p.drawImage(0, 0, complexexportbeeld(d, maat));
            // The painter reports no error of its own; any failure comes back in r.fout.
            return QString();
        },
        QString::fromStdString(d.bestandsnaam), uit, grootte);
    return r.fout;
}

} // namespace lumetra
