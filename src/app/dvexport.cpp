/*
 * Exports the differential-equation and sequence documents without a window. exporteerdv picks a
 * loader and a drawing routine from the file suffix. exporteerdocument loads the document,
 * replaces any axis ranges the caller gave, works out the opening view and lets exporteer paint
 * into the output file. The overloads of assenvan and startvenster let one template reach the axes
 * of each document kind.
 */
#include "app/dvexport.h"

#include <QFileInfo>
#include <QPainter>

#include "engine/numbertext.h"
#include "modules/diffeq/dvbestanden.h"
#include "modules/diffeq/dvtekenen.h"
#include "modules/diffeq/lindvtekenen.h"
#include "modules/diffeq/secdvtekenen.h"
#include "modules/frame/modulevenster.h"
#include "modules/sequences/recurbestanden.h"
#include "modules/sequences/recurtekenen.h"
#include "plot/exporteren.h"

namespace lumetra {

namespace {

// The suffix is lower-cased, so "A.DVG" counts as dvg.
QString achtervoegsel(const QString& pad) {
    return QFileInfo(pad).suffix().toLower();
}

void zetbereik(extended& min, extended& max, std::string& mintekst, std::string& maxtekst,
               const std::optional<std::pair<extended, extended>>& b) {
    // An absent range leaves the document's values and texts as they were. A given range also
    // rewrites the texts with algemeengetal, so the axes show the new bounds.
    if (!b) return;
    min = b->first;
    max = b->second;
    mintekst = algemeengetal(min);
    maxtekst = algemeengetal(max);
}

// The view the window opens with: the axes' ranges, squared when they ask.
Venster openingsvenster(const t_assen& a, QSize grootte) {
    Venster v = documentvenster(a);
    // vierkantvenster adjusts the view to the picture's width and height when the axes ask for
    // equal scales.
    if (a.vierkant) vierkantvenster(v, grootte.width(), grootte.height());
    return v;
}

// The axes of each kind of document.
t_assen& assenvan(tdvobject& d) {
    return d.assen();
}
t_assen& assenvan(tlindvobject& d) {
    return d.assen;
}
t_assen& assenvan(tsecdvobject& d) {
    return d.assen();
}
t_assen& assenvan(trecurobject& d) {
    return d.assen();
}

// The view a sequences window opens with: the vertical range filled in from
// the terms when it is automatic.
Venster startvenster(trecurobject& d, QSize grootte) {
    // This must run before openingsvenster reads the axes, or the view would miss the filled-in
    // range.
    d.autobereik();
    return openingsvenster(d.assen(), grootte);
}

// Every other kind opens with its axes as they stand. For a trecurobject, the non-template
// overload above is chosen over this template.
template <class Document> Venster startvenster(Document& d, QSize grootte) {
    return openingsvenster(assenvan(d), grootte);
}

// Reads the document, sets its ranges and draws it with `teken`, which
// gets the document and the view the window opens with.
template <class Document, class Teken>
QString exporteerdocument(const Dvgeladen<Document>& g, const QString& uit, QSize grootte,
                          const Asbereiken& bereiken, Teken teken) {
    if (!g.ok()) return g.melding;
    Document& d = *g.document;
    t_assen& assen = assenvan(d);
    // The caller's ranges are set before the view is taken, so both the view and the picture use
    // them.
    zetasbereiken(assen, bereiken);
    const Venster v = startvenster(d, grootte);
    const Exportresultaat r = exporteer(
        [&](QPainter& p, QSize maat) {
            // The view is computed once from the requested size and reused at whatever size
            // exporteer paints.
            teken(p, maat, v, d);
            return QString();
        },
        QString::fromStdString(d.bestandsnaam), uit, grootte);
    return r.fout;
}

} // namespace

void zetasbereiken(t_assen& a, const Asbereiken& b) {
    zetbereik(a.xmin, a.xmax, a.xmintekst, a.xmaxtekst, b.x);
    zetbereik(a.ymin, a.ymax, a.ymintekst, a.ymaxtekst, b.y);
}

bool isdvdocument(const QString& pad) {
    const QString s = achtervoegsel(pad);
    return s == QLatin1String("dvg") || s == QLatin1String("sde") || s == QLatin1String("2de") ||
           s == QLatin1String("disc");
}

QString exporteerdv(const QString& document, const QString& uit, QSize grootte,
                    const Asbereiken& bereiken) {
    // The suffix decides: .sde and .2de by name, then isdiscdocument; everything else, .dvg
    // included, is read as a dvg file.
    if (achtervoegsel(document) == QLatin1String("sde"))
        return exporteerdocument(laadsde(document), uit, grootte, bereiken,
                                 [](QPainter& p, QSize maat, const Venster&, tlindvobject& d) {
                                     teken4vlakdocument(p, maat, d);
                                 });
    if (achtervoegsel(document) == QLatin1String("2de"))
        return exporteerdocument(laad2de(document), uit, grootte, bereiken, tekensecdvdocument);
    if (isdiscdocument(document))
        return exporteerdocument(laaddisc(document), uit, grootte, bereiken, tekenrecurdocument);
    return exporteerdocument(laaddvg(document), uit, grootte, bereiken, tekendvdocument);
}

} // namespace lumetra
