// What the graph window shows: the axes and their names, the view on them
// (zooming, square units, logarithmic axes, the scroll bars), the drawing
// options of the "Assen" and "Beeld" menus, and the animation.
#include <QMenuBar>
#include <QScrollBar>

#include "engine/numbertext.h"
#include "engine/programmastaat.h"
#include "graphwin/asopties.h"
#include "graphwin/dialoogknoppen.h"
#include "graphwin/tasinstelform.h"
#include "graphwin/tasnamenform.h"
#include "graphwin/ttekengrafiekform.h"
#include "platform/melding.h"
#include "platform/textcodec.h"
#include "plot/assentekenen.h"

namespace lumetra {

namespace {

// With new names for the axes the formulas and curves written in the old
// ones go; the tables stay, their points do not depend on the names.
void neemassen(tfunctielijst& doc, const t_assen& assen, bool namengewijzigd) {
    // Items are removed from the last down, so a removal never shifts an index still to be
    // visited. With items 0 to 2 and only item 1 a formula, item 1 goes and items 0 and 2 are
    // kept. A null function slot is not a table, so it goes too.
    if (namengewijzigd)
        for (int i = doc.aantal() - 1; i >= 0; --i)
            if (!doc.functie(i) || !doc.functie(i)->IsTabel()) doc.verwijder(i);
    doc.assen = assen;
}

} // namespace

void Ttekengrafiekform::asseninstellen() {
    stopanimatie();
    tfunctielijst& doc = document();
    Asopties o;
    o.namenknop = true;
    o.voorschriftenafhankelijk = voorschriftenafhankelijk(doc);
    if (omgeving_.profiel) o.voorbeelden = asvoorbeelden(omgeving_.profiel->assen);
    t_assen assen = doc.assen;
    // The dialog edits a copy; the document is touched only after OK.
    const Asuitkomst u = assenInstellen(assen, o, this);
    if (!u.geaccepteerd) return;
    neemassen(doc, assen, u.namengewijzigd);
    // The new axes are taken before autobereik, and documentgewijzigd(true) then shows the new
    // ranges and makes them the scroll base. The increments are switched off.
    doc.autobereik();
    knop(KNOP_TOENAMEN)->setChecked(false);
    documentgewijzigd(true);
}

void Ttekengrafiekform::namenassen() {
    stopanimatie();
    tfunctielijst& doc = document();
    Asopties o;
    o.voorschriftenafhankelijk = voorschriftenafhankelijk(doc);
    if (omgeving_.profiel) o.voorbeelden = asvoorbeelden(omgeving_.profiel->assen);
    t_assen assen = doc.assen;
    const Asuitkomst u = namenAssenOpgeven(assen, o, this);
    if (!u.geaccepteerd) return;
    neemassen(doc, assen, u.namengewijzigd);
    // With false, the view keeps its current ranges.
    documentgewijzigd(false);
}

bool Ttekengrafiekform::vraagnamen() {
    melding(QStringLiteral("Eerst de namen van de assen opgeven"), MELDING_INFORMATIE);
    namenassen();
    // The result is whether an x name exists after the dialog, whether it was accepted or
    // cancelled.
    return !document().assen.xnaam.empty();
}

void Ttekengrafiekform::orthonormaal() {
    Venster v = venster();
    // The ranges are made to equal units from the paint box's size in pixels and the screen's dpi.
    // The result becomes the new scroll base.
    maakvierkant(v, vlak_->width(), vlak_->height(), logicalDpiX(), logicalDpiY());
    zetvenster(v);
}

void Ttekengrafiekform::inzoomen() {
    Venster v = venster();
    const std::string m = zoomin(v);
    // On a refusal the message is shown and the view is unchanged; the trace is cleared only when
    // the zoom succeeds.
    if (!m.empty()) return meldstatus(fromCp1252(m));
    vlak_->zettrace({});
    zetvenster(v);
}

void Ttekengrafiekform::uitzoomen() {
    Venster v = venster();
    const std::string m = zoomuit(v);
    if (!m.empty()) return meldstatus(fromCp1252(m));
    vlak_->zettrace({});
    zetvenster(v);
}

void Ttekengrafiekform::zoomnaar(const QRect& r) {
    Venster v = venster();
    const std::string m = zoomrechthoek(v, vlak_->resultaat().stelsel.afbeelding, r.left(), r.top(),
                                        r.right(), r.bottom());
    // The rubber band is cleared before the check, so it goes even when the zoom is refused.
    vlak_->zetzoomrechthoek({});
    if (!m.empty()) return meldstatus(fromCp1252(m));
    zetvenster(v);
}

void Ttekengrafiekform::origineel() {
    zetvenster(document().assen.venster());
}

void Ttekengrafiekform::zetlogaritmisch(bool horizontaal, bool aan) {
    t_assen& a = document().assen;
    (horizontaal ? a.xlog : a.ylog) = aan;
    // The flag is set both in the document's axes and in the shown window, so the current view
    // changes without going back to the axes' ranges.
    Venster v = venster();
    (horizontaal ? v.xlog : v.ylog) = aan;
    zetvenster(v);
}

void Ttekengrafiekform::letters(int stap) {
    const int nu = lettergroottedelta();
    // A smaller step is ignored once the delta is at -4. Otherwise the delta is clamped to -4..40,
    // so 38 with a step of 5 gives 40, and the result is stored in the document.
    if (stap < 0 && nu <= -4) return;
    zetLettergroottedelta(std::clamp(nu + stap, -4, 40));
    document().letterdelta = lettergroottedelta();
    herteken();
}

void Ttekengrafiekform::asdikte() {
    t_assen& a = document().assen;
    if (auto d = vraaglijndikte(this, QStringLiteral("Geef lijndikte assen"), a.asdikte)) {
        a.asdikte = static_cast<std::int16_t>(*d);
        herteken();
    }
}

void Ttekengrafiekform::grafiekdikte() {
    tfunctielijst& doc = document();
    if (auto d = vraaglijndikte(this, QStringLiteral("Geef lijndikte grafiek"), doc.grafiekdikte)) {
        doc.grafiekdikte = *d;
        herteken();
    }
}

void Ttekengrafiekform::rooster(std::int32_t soort) {
    document().assen.rastersoort = soort;
    herteken();
}

void Ttekengrafiekform::tekenmodus(int modus) {
    // Values outside 0..3 are clamped, so 7 becomes 3.
    document().tekenmodus = static_cast<std::uint8_t>(std::clamp(modus, 0, 3));
    herteken();
}

void Ttekengrafiekform::puntdichtheid(int dichtheid) {
    document().puntdichtheid = static_cast<std::uint8_t>(std::clamp(dichtheid, 0, 2));
    herteken();
}

void Ttekengrafiekform::toenamen(bool aan) {
    if (QAction* a = knop(KNOP_TOENAMEN)) a->setChecked(aan);
    if (aan) {
        // With no function at the active index, for example -1, the button is unchecked again and
        // nothing is redrawn.
        tfunctie* f = document().functie(document().actieveindex);
        if (!f) {
            knop(KNOP_TOENAMEN)->setChecked(false);
            return;
        }
    }
    herteken();
}

void Ttekengrafiekform::veeldecimalen(bool aan) {
    // The choice is kept in programmastaat, not in the document, so it does not mark the document
    // changed.
    programmastaat().veeldecimalen = aan;
    vernieuwtrace();
    vernieuwtabellen();
}

void Ttekengrafiekform::toonschuifbalken(bool aan) {
    hscroll_->setVisible(aan);
    vscroll_->setVisible(aan);
    // Showing the bars makes the current view their base at position 0.
    if (aan) zetvenster(venster(), true);
}

// ---- animation ----

void Ttekengrafiekform::animatie(bool aan) {
    if (!aan) {
        stopanimatie();
        return;
    }
    // With an empty document the button is unchecked again and nothing starts.
    if (document().aantal() == 0) {
        knop(KNOP_ANIMATIE)->setChecked(false);
        return;
    }
    vlak_->zettrace({});
    // Everything but the animation's button and Space waits for it.
    menuBar()->setEnabled(false);
    // The toolbar buttons stay visible but are disabled.
    for (auto& [nummer, a] : knoppen_)
        if (nummer != KNOP_ANIMATIE) a->setEnabled(false);
    animatie_->start();
}

void Ttekengrafiekform::stopanimatie() {
    animatie_->stop();
}

void Ttekengrafiekform::animatiegestopt() {
    menuBar()->setEnabled(true);
    // Every button is enabled again, whatever state it had before the animation started.
    for (auto& [nummer, a] : knoppen_)
        a->setEnabled(true);
    if (QAction* a = knop(KNOP_ANIMATIE)) a->setChecked(false);
}

} // namespace lumetra
