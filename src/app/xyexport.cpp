/*
 * Loads an .xy document, overrides its x and y ranges with whichever bounds were given, and
 * renders it through the shared exporter. It returns the load or export message, which is empty on
 * success.
 */
#include "app/xyexport.h"

#include <tuple>

#include "modules/twovar/xybestanden.h"
#include "modules/twovar/xytekenen.h"
#include "plot/exporteren.h"

namespace lumetra {

QString exporteerxy(const QString& document, const QString& uit, QSize grootte,
                    const Asbereiken& bereiken) {
    const Dvgeladen<txyobject> g = laadxy(document);
    if (!g.ok()) return g.melding;
    txyobject& d = *g.document;
    if (bereiken.x) std::tie(d.xmin, d.xmax) = *bereiken.x;
    if (bereiken.y) std::tie(d.ymin, d.ymax) = *bereiken.y;
    const Exportresultaat r = exporteer(
        [&](QPainter& p, QSize maat) {
            tekenxydocument(p, maat, d);
            // The drawing step itself reports no error.
            return QString();
        },
        QString::fromStdString(d.bestandsnaam), uit, grootte);
    return r.fout;
}

} // namespace lumetra
