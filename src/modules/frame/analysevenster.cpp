/*
 * Runs the dialogs that come before and after an analysis module opens. openanalysedocument first
 * prepares the document and then asks for axis names only when they are missing. vraaganalysef is
 * meant to be called once the module window is showing, and only asks for a formula when the
 * document has no function yet.
 */
#include "modules/frame/analysevenster.h"

#include "graphwin/asopties.h"
#include "graphwin/tasnamenform.h"
#include "graphwin/tdefform3.h"
#include "shell/instelobject.h"

namespace lumetra {

namespace {

bool benoemd(const t_assen& a) {
    return !a.xnaam.empty() && !a.ynaam.empty();
}

// The axis-name dialog on the document's axes; true when they have names.
bool vraagnamen(t_assen& assen, const tinstelobject& profiel, QWidget* ouder) {
    Asopties o;
    o.voorbeelden = asvoorbeelden(profiel.assen);
    // Accepting the dialog with a name left empty still counts as failure.
    return namenAssenOpgeven(assen, o, ouder).geaccepteerd && benoemd(assen);
}

} // namespace

bool openanalysedocument(std::unique_ptr<tfunctielijst>& doc, const Analyseaanvraag& aanvraag,
                         const tinstelobject& profiel, QWidget* ouder, bool* gemaakt) {
    const bool nieuw = bereidanalysevoor(doc, aanvraag);
    // This is reported before the dialog appears, so the caller learns the document is new even if
    // the dialog is cancelled.
    if (gemaakt) *gemaakt = nieuw;
    if (benoemd(doc->assen)) return true;
    if (vraagnamen(doc->assen, profiel, ouder)) {
        doc->registreer();
        return true;
    }
    // When the dialog is cancelled, only a document made in this call is dropped; an older unnamed
    // document stays.
    if (nieuw) doc.reset();
    return false;
}

bool vraaganalysef(tfunctielijst& doc, Analysemodule module, const tinstelobject& profiel,
                   QWidget* venster) {
    if (analysef(doc)) return true;
    // The dialog starts the formula with the vertical axis name and " = " in
    // the profile's notation.
    Tdefform3 dialoog(profiel, venster);
    Defformstand stand;
    stand.nieuw = true;
    stand.naamtonen = false;
    stand.parameterstoegestaan = module == Analysemodule::Webgrafiek;
    // Any parameters allowed have to be sliders, which matches what geschiktef accepts for web
    // graphs.
    stand.alleenschuif = true;
    stand.document = &doc;
    tfunctie leeg;
    leeg.naam.assign(1, 'f');
    dialoog.zetstand(leeg, doc.assen, stand);
    // The dialog can ask for axis names itself, with the same check as when opening.
    dialoog.vraagasnamen = [&profiel, venster](t_assen& assen) {
        return vraagnamen(assen, profiel, venster);
    };
    if (dialoog.exec() != QDialog::Accepted) return false;
    // Only the two names are copied back from the dialog; the document's other axis settings stay
    // unchanged.
    doc.assen.xnaam = dialoog.assen().xnaam;
    doc.assen.ynaam = dialoog.assen().ynaam;
    std::unique_ptr<tfunctie> f = dialoog.neemfunctie();
    // A function without parameters is limited to one copy.
    if (f->parameters.empty()) f->aantalkopieen = 1;
    zetanalysef(doc, std::move(f));
    return true;
}

} // namespace lumetra
