/*
 * Shared steps of the analysis module windows: a formula dialog on the document's first function,
 * the axes dialog together with its effect on the document's formulas, and the drawing of the axes
 * and the function under study with a painter. tekenassenenf returns the ranges as drawn and their
 * mapping, so the module can draw its own marks on top.
 */
#include "modules/analysis/analysebasis.h"

#include <QSize>

#include <algorithm>

#include "editor/tformule.h"
#include "graphwin/asopties.h"
#include "graphwin/tasinstelform.h"
#include "graphwin/tdefform3.h"
#include "modules/frame/analysedocument.h"
#include "platform/canvas.h"
#include "plot/grafiektekenen.h"
#include "shell/instelobject.h"

namespace lumetra {

bool zelfdeassen(const t_assen& a, const t_assen& b) {
    return a.xmin == b.xmin && a.xmax == b.xmax && a.ymin == b.ymin && a.ymax == b.ymax &&
           a.xlog == b.xlog && a.ylog == b.ylog && a.vierkant == b.vierkant && a.xnaam == b.xnaam &&
           a.ynaam == b.ynaam;
}

std::unique_ptr<tfunctie> vraagvoorschrift(const tfunctielijst& doc, const tinstelobject& profiel,
                                           bool schuiven, QWidget* ouder) {
    // The function under study is the document's first item; an empty document opens the dialog on
    // a new function named f.
    const tfunctie* f = doc.aantal() > 0 ? doc.functie(0) : nullptr;
    Tdefform3 dialoog(profiel, ouder);
    Defformstand stand;
    stand.nieuw = !f;
    stand.naamtonen = false;
    stand.parameterstoegestaan = schuiven;
    stand.alleenschuif = true;
    stand.document = &doc;
    stand.origineel = f;
    tfunctie leeg;
    leeg.naam.assign(1, 'f');
    dialoog.zetstand(f ? *f : leeg, doc.assen, stand);
    if (dialoog.exec() != QDialog::Accepted) return nullptr;
    std::unique_ptr<tfunctie> nieuw = dialoog.neemfunctie();
    nieuw->aantalkopieen = 1;
    return nieuw;
}

bool wijzigassen(tfunctielijst& doc, const tinstelobject& profiel, QWidget* ouder) {
    Asopties opties;
    opties.voorbeelden = asvoorbeelden(profiel.assen);
    opties.voorschriftenafhankelijk = voorschriftenafhankelijk(doc);
    const t_assen oud = doc.assen;
    const Asuitkomst uitkomst = assenInstellen(doc.assen, opties, ouder);
    // Cancelling, or accepting axes that zelfdeassen finds equal to the old ones, reports no
    // change and leaves the items alone.
    if (!uitkomst.geaccepteerd || zelfdeassen(oud, doc.assen)) return false;
    // Formulas in the old names mean nothing in the new ones.
    if (uitkomst.namengewijzigd)
        for (int i = doc.aantal() - 1; i >= 0; --i)
            doc.verwijder(i);
    doc.registreer();
    return true;
}

Tekenbereik tekenassenenf(tfunctielijst& doc, const tinstelobject& profiel, QPainter& p, QSize maat,
                          const Venster& v) {
    Canvas c(p);
    // Only the axes: f is drawn here in its own colour.
    Tekenpasopties opties;
    // No item passes this filter, so tekenpas draws only the axes, and text boxes are left out
    // too.
    opties.items = [](int) { return false; };
    opties.textboxen = false;
    const Tekenpasresultaat r = tekenpas(doc, c, maat, v, opties);
    c.setPen({bgr::black, 1, PenStyle::Solid});
    c.setBrushStyle(BrushStyle::Clear);
    c.rectangle(0, 0, maat.width(), maat.height());
    Tekenbereik b;
    b.W = maat.width();
    b.H = maat.height();
    b.xmin = r.venster.xmin;
    b.xmax = r.venster.xmax;
    b.ymin = r.venster.ymin;
    b.ymax = r.venster.ymax;
    b.xlog = r.venster.xlog;
    b.ylog = r.venster.ylog;
    b.afbeelding = r.stelsel.afbeelding;
    // f is plotted in the view tekenpas settled on, not in v, with the first palette colour and a
    // line width clamped to the allowed range.
    if (const tfunctie* f = analysef(doc)) {
        c.setPenWidth(std::clamp(profiel.diktegrafiek, MIN_GRAFIEKDIKTE, MAX_GRAFIEKDIKTE));
        plotfunctie(*f, b, kleurenpalet[0], c, doc.functies());
    }
    return b;
}

} // namespace lumetra
