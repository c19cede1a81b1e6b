/*
 * Turns a stored .lp document into a picture without a window. The steps are: load the file,
 * translate its texts, require exactly two variables, solve, build the feasible region, then give
 * the shared exporter a callback that draws it. Each stage that fails returns its message at once,
 * so the exporter runs only for a problem with a drawable optimum.
 */
#include "app/lpexport.h"

#include <QFileInfo>
#include <QUrl>

#include "modules/linprog/lpbestanden.h"
#include "modules/linprog/lprapport.h"
#include "modules/linprog/lptekenen.h"
#include "platform/textcodec.h"
#include "plot/exporteren.h"

namespace lumetra {

bool islpdocument(const QString& pad) {
    // When the text parses as a URL with a path, that path is used, otherwise the text as given.
    // The suffix test ignores case, so "A.LP" counts too.
    return QFileInfo(QUrl(pad).path().isEmpty() ? pad : QUrl(pad).path())
               .suffix()
               .compare(QLatin1String("lp"), Qt::CaseInsensitive) == 0;
}

QString exporteerlp(const QString& document, const QString& uit, QSize grootte) {
    const Lpgeladen g = laadlp(document);
    if (!g.ok()) return g.melding;
    const t_lp& d = *g.document;
    const Lpvertaling v = Vertaal(d.doel, d.richting, d.voorwaarden);
    // The engine's message is cp1252 with '\r' line breaks. It is converted and given '\n' breaks
    // for the caller.
    if (!v.ok) return fromCp1252(v.melding).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (!tekenbaar(v.programma))
        return QStringLiteral("Alleen een probleem met twee variabelen kan getekend worden.");
    const Lpoplossing o = Los(v.programma);
    if (!o.ok()) return fromCp1252(lpmelding(o)).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const Lpvlak vlak = maakvlak(v.programma, o);
    const Exportresultaat r = exporteer(
        [&](QPainter& p, QSize maat) {
            tekenlpvlak(p, maat, vlak, v.programma.namen[0], v.programma.namen[1]);
            return QString();
        },
        QString::fromStdString(d.bestandsnaam), uit, grootte);
    return r.fout;
}

} // namespace lumetra
