/*
 * Draws the second-order module. tekensecdv lays down the axes and comparison graphs, then
 * recomputes every stored run segment by segment from its own start state with the document's y''
 * function. secbegin turns the document's start state into such a start. tekensecdvdocument uses
 * both for an export: it traces one fresh red run inside the window, then draws the marker last so
 * it lies on top.
 */
#include "modules/diffeq/secdvtekenen.h"

#include <cmath>

#include "modules/diffeq/dvtekenen.h"

namespace lumetra {

schermafbeelding tekensecdv(QPainter& p, QSize maat, const Venster& v, tsecdvobject& doc,
                            const std::vector<Secdvrun::tsolve>& oplossingen) {
    Canvas c(p);
    const Tekenbereik b = tekendvassen(c, doc.assen(), maat, v);
    tekenvergelijkingsgrafieken(c, doc.grafieken, b, true);
    const Tweedefunctie f = doc.tweede();
    for (const Secdvrun::tsolve& run : oplossingen) {
        const BgrColor kleur = herhaalkleur(run.methode);
        herbereken(f, run, [&](const Secdvpunt& van, const Secdvpunt& naar) {
            tekensegment(c, b.afbeelding, {van.x, van.y, naar.x, naar.y}, kleur);
        });
    }
    return b.afbeelding;
}

void tekensecmarker(QPainter& p, const schermafbeelding& a, extended x, extended y, extended v,
                    bool richting) {
    Canvas c(p);
    tekenpijl(c, schermcoord(a.kolom(x)), schermcoord(a.rij(y)), schermhoek(a, v),
              regelhoogte(p.font()), !richting, bgr::lime, false);
}

Secdvrun::tsolve secbegin(const tsecdvobject& doc, bool besteXofY, Dvmethode methode,
                          extended stap) {
    Secdvrun::tsolve s;
    s.x = doc.x0;
    s.y = doc.y0;
    s.v = doc.v0;
    s.methode = methode;
    s.besteXofY = besteXofY;
    s.xrichting = doc.richting;
    // The y direction follows the x direction only when the start slope is positive. At slope 0 or
    // below it is reversed, so richting true with v0 = -2 gives yrichting false.
    s.yrichting = doc.v0 > 0 ? doc.richting : !doc.richting;
    // A step that geldigestap rejects is replaced by STANDAARDSTAP rather than refused.
    s.stapgrootte = geldigestap(stap) ? stap : STANDAARDSTAP;
    return s;
}

void tekensecdvdocument(QPainter& p, QSize maat, const Venster& v, tsecdvobject& doc) {
    const schermafbeelding a = tekensecdv(p, maat, v, doc, {});
    const Secdvrun::tsolve begin =
        secbegin(doc, doc.modus == 1, Dvmethode(doc.methode), doc.stapgrootte);
    // Without a defined value at the start state no run is traced; the picture and the marker
    // still appear.
    if (doc.tweede()(doc.x0, doc.y0, doc.v0).defined) {
        Secdvrun r(doc.tweede(), begin);
        r.zetgrens(v.xmin, v.xmax, v.ymin, v.ymax);
        Canvas c(p);
        Secdvpunt van;
        while (r.bezig())
            if (r.volgende(van))
                tekensegment(c, a, {van.x, van.y, r.punt().x, r.punt().y}, bgr::red);
    }
    tekensecmarker(p, a, doc.x0, doc.y0, doc.v0, doc.richting);
}

} // namespace lumetra
