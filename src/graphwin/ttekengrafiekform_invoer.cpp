// The graph window's "Invoer": formulas, tables and curves entered and
// changed through their dialogs, items deleted, and a new document.
#include "engine/codepage.h"
#include "graphwin/asopties.h"
#include "graphwin/tasnamenform.h"
#include "graphwin/tdefform3.h"
#include "graphwin/tdomeinform.h"
#include "graphwin/tkeuzelijstform.h"
#include "graphwin/ttabelform.h"
#include "graphwin/ttekengrafiekform.h"
#include "graphwin/ttweefunform.h"
#include "platform/melding.h"
#include "platform/textcodec.h"

namespace lumetra {

// With no profile, a function-local static default is returned, so the reference stays valid after
// the call.
const tinstelobject& Ttekengrafiekform::profielofstandaard() const {
    static const tinstelobject standaard;
    return omgeving_.profiel ? *omgeving_.profiel : standaard;
}

// Shared end step after item i is added or changed: it sets up its slider, makes it the active
// item, registers the document, fits the range and reports the change.
void Ttekengrafiekform::itemklaar(int i) {
    tfunctielijst& doc = document();
    doc.deelschuif(i);
    doc.actieveindex = i;
    doc.registreer();
    doc.autobereik();
    documentgewijzigd(true);
}

// Returns an empty string on success, otherwise the text of the error.
QString Ttekengrafiekform::voegvoorschrifttoe(const QString& formule) {
    tfunctielijst& doc = document();
    // Empty axis names become x and y, so the check below knows which variable names to accept.
    if (doc.assen.xnaam.empty()) doc.assen.xnaam = "x";
    if (doc.assen.ynaam.empty()) doc.assen.ynaam = "y";
    auto f = std::make_unique<tfunctie>(formulaFromUtf8(formule.toStdString()));
    CheckOptions c;
    c.xName = doc.assen.xnaam;
    c.yName = doc.assen.ynaam;
    // allowEquation lets the formula be an equation as well as a plain prescription.
    c.allowEquation = true;
    // A formula that fails the check is discarded. The document is left as it was, apart from axis
    // names that may just have been filled in.
    if (!f->Check(c))
        return f->foutmelding().empty() ? QStringLiteral("Geen correct voorschrift")
                                        : fromCp1252(f->foutmelding());
    f->naam = doc.volgendenaam();
    const int i = doc.voegtoe(std::move(f));
    itemklaar(i);
    return {};
}

// Opens the formula dialog with the window's own dialogs behind its buttons.
static bool toondefform(Tdefform3& dialoog, QWidget* venster, const tinstelobject& profiel) {
    // The callbacks capture venster and a reference to profiel. The dialog calls them only during
    // exec below, while both are still alive.
    dialoog.vraagasnamen = [venster, &profiel](t_assen& assen) {
        Asopties o;
        o.voorbeelden = asvoorbeelden(profiel.assen);
        return namenAssenOpgeven(assen, o, venster).geaccepteerd;
    };
    // The domain button calls beperkdomein for the function being edited, with the window as
    // parent.
    dialoog.beperkdomein = [venster](tfunctie& f) { return beperkdomein(f, venster); };
    return dialoog.exec() == QDialog::Accepted;
}

// Nothing changes if the dialog is cancelled. The name is filled in beforehand with the document's
// next free name.
void Ttekengrafiekform::nieuwvoorschrift() {
    stopanimatie();
    tfunctielijst& doc = document();
    const tinstelobject& profiel = profielofstandaard();
    tfunctie nieuw;
    nieuw.naam = doc.volgendenaam();
    Tdefform3 dialoog(profiel, this);
    Defformstand stand;
    stand.nieuw = true;
    stand.document = &doc;
    dialoog.zetstand(nieuw, doc.assen, stand);
    if (!toondefform(dialoog, this, profiel)) return;
    std::unique_ptr<tfunctie> f = dialoog.neemfunctie();
    // Without parameters a formula is drawn exactly once, whatever number the dialog gave.
    if (f->parameters.empty()) f->aantalkopieen = 1;
    // The dialog may have given the axes their names.
    doc.assen.xnaam = dialoog.assen().xnaam;
    doc.assen.ynaam = dialoog.assen().ynaam;
    doc.assen.xeenheid = dialoog.assen().xeenheid;
    doc.assen.yeenheid = dialoog.assen().yeenheid;
    // voegtoe returns the new item's index, which itemklaar then makes active.
    const int i = doc.voegtoe(std::move(f));
    itemklaar(i);
}

// Chooses the editor by the kind of item: a curve goes to wijzigkromme, a table to the table
// input, and any other function to the formula dialog. An index that names no item does nothing.
void Ttekengrafiekform::wijzigitem(int index) {
    stopanimatie();
    tfunctielijst& doc = document();
    if (tkromme* k = doc.kromme(index)) {
        wijzigkromme(index, *k);
        return;
    }
    tfunctie* oud = doc.functie(index);
    if (!oud) return;
    if (oud->IsTabel()) {
        // The table counts as changed only when tabelinvoer returns a non-negative value;
        // otherwise nothing else happens.
        if (tabelinvoer(doc, index, this) >= 0) itemklaar(index);
        return;
    }
    const tinstelobject& profiel = profielofstandaard();
    Tdefform3 dialoog(profiel, this);
    Defformstand stand;
    stand.nieuw = false;
    stand.document = &doc;
    stand.origineel = oud;
    dialoog.zetstand(*oud, doc.assen, stand);
    if (!toondefform(dialoog, this, profiel)) return;
    std::unique_ptr<tfunctie> f = dialoog.neemfunctie();
    // The new formula takes the old one's place, so calls by name and the
    // colour stay.
    oud->boom = std::move(f->boom);
    oud->naam = f->naam;
    oud->parameters = f->parameters;
    oud->schuifparameter = f->schuifparameter;
    oud->eenkleur = f->eenkleur;
    // The same rule as for a new formula: without parameters, exactly one copy.
    oud->aantalkopieen = f->parameters.empty() ? 1 : f->aantalkopieen;
    oud->domeinvan = f->domeinvan;
    oud->domeintot = f->domeintot;
    oud->domeinvantekst = f->domeinvantekst;
    oud->domeintottekst = f->domeintottekst;
    itemklaar(index);
}

// The curve dialog with the names question behind it.
static bool toontweefun(TtweefunForm& dialoog, QWidget* venster, const tinstelobject& profiel) {
    // krommen marks the names question as being asked for a curve.
    dialoog.vraagasnamen = [venster, &profiel](t_assen& assen) {
        Asopties o;
        o.krommen = true;
        o.voorbeelden = asvoorbeelden(profiel.assen);
        return namenAssenOpgeven(assen, o, venster).geaccepteerd;
    };
    return dialoog.exec() == QDialog::Accepted;
}

// Only the curve's definition is copied from the dialog's result onto k; the other fields of k
// stay as they were.
void Ttekengrafiekform::wijzigkromme(int index, tkromme& k) {
    const tinstelobject& profiel = profielofstandaard();
    tfunctielijst& doc = document();
    TtweefunForm dialoog(profiel, this);
    Tweefunstand stand;
    stand.nieuw = false;
    stand.document = &doc;
    dialoog.zetstand(k, doc.assen, stand);
    if (!toontweefun(dialoog, this, profiel)) return;
    std::unique_ptr<tkromme> nieuw = dialoog.neemkromme();
    // The curve keeps its place, colour and line in the document.
    k.xfunctie = std::move(nieuw->xfunctie);
    k.yfunctie = std::move(nieuw->yfunctie);
    k.tmin = nieuw->tmin;
    k.tmax = nieuw->tmax;
    k.tmintekst = nieuw->tmintekst;
    k.tmaxtekst = nieuw->tmaxtekst;
    k.parameters = nieuw->parameters;
    k.schuifparameter = nieuw->schuifparameter;
    k.aantalkopieen = nieuw->aantalkopieen;
    k.eenkleur = nieuw->eenkleur;
    itemklaar(index);
}

void Ttekengrafiekform::nieuwekromme() {
    stopanimatie();
    const t_assen& a = document().assen;
    // t is the parameter of a curve (tmin, tmax), so an axis called t or T is refused before the
    // dialog opens.
    auto ist = [](const std::string& n) { return n == "t" || n == "T"; };
    if (ist(a.xnaam) || ist(a.ynaam)) {
        melding(QStringLiteral("Bij krommen is t-as niet toegestaan"), MELDING_WAARSCHUWING);
        return;
    }
    const tinstelobject& profiel = profielofstandaard();
    tfunctielijst& doc = document();
    TtweefunForm dialoog(profiel, this);
    Tweefunstand stand;
    stand.document = &doc;
    dialoog.zetstand(tkromme(), doc.assen, stand);
    if (!toontweefun(dialoog, this, profiel)) return;
    // Only the axis names come from the dialog here; the units are left alone, unlike for a new
    // formula.
    doc.assen.xnaam = dialoog.assen().xnaam;
    doc.assen.ynaam = dialoog.assen().ynaam;
    const int i = doc.voegtoe(dialoog.neemkromme());
    itemklaar(i);
}

void Ttekengrafiekform::wijzigen() {
    stopanimatie();
    if (document().aantal() == 0) {
        melding(QStringLiteral("Er zijn geen voorschriften voor de lijst"), MELDING_INFORMATIE);
        return;
    }
    // The list dialog both picks the item and says whether it is to be changed or deleted.
    Tkeuzelijstform lijst(document(), Keuzemodus::Wijzigen, {}, this);
    // Cancelling, or accepting without a choice, leaves everything as it was.
    if (lijst.exec() != QDialog::Accepted || lijst.gekozen() < 0) return;
    if (lijst.actie() == Keuzeactie::Verwijderen)
        verwijderitem(lijst.gekozen());
    else if (lijst.actie() == Keuzeactie::Wijzigen)
        wijzigitem(lijst.gekozen());
}

// An out-of-range index is ignored.
void Ttekengrafiekform::verwijderitem(int index) {
    tfunctielijst& doc = document();
    if (index < 0 || index >= doc.aantal()) return;
    // verwijder returns a non-empty text when it refuses to delete. That text is shown as a
    // warning and nothing further is done.
    const std::string m = doc.verwijder(index);
    if (!m.empty()) {
        melding(fromCp1252(m), MELDING_WAARSCHUWING);
        return;
    }
    // Items after it move up a place: a trace on any of them starts again.
    if (trace_.itemverwijderd(index)) {
        toontracestand();
        vlak_->zettrace({});
    }
    // The active index is pulled back onto the list. With 3 items and the last one active,
    // deleting it makes index 1 active; deleting the only item gives -1.
    if (doc.actieveindex >= doc.aantal()) doc.actieveindex = doc.aantal() - 1;
    documentgewijzigd(false);
}

void Ttekengrafiekform::verwijderalleitems() {
    stopanimatie();
    tfunctielijst& doc = document();
    // A function another one calls goes once its caller has gone.
    for (bool weg = true; weg && doc.aantal() > 0;) {
        weg = false;
        for (int i = doc.aantal() - 1; i >= 0; --i)
            if (doc.verwijder(i).empty()) weg = true;
    }
    traceloslaten();
    // The first remaining item becomes active, or -1 when none remain.
    doc.actieveindex = doc.aantal() > 0 ? 0 : -1;
    documentgewijzigd(false);
}

void Ttekengrafiekform::allesverwijderen() {
    stopanimatie();
    tfunctielijst& oud = document();
    // A changed document is offered for saving first; that answer is the
    // confirmation, so the general question follows only otherwise.
    if (oud.gewijzigd) {
        if (!magloslaten()) return;
    } else if (!oud.assen.xnaam.empty() &&
               melding(QStringLiteral("Alles verwijderen?"), MELDING_BEVESTIGING,
                       Knop::Ja | Knop::Nee) != MR_JA) {
        return;
    }
    // The new document gets its axes, units, range, axis thickness and grid from the profile.
    // Without a profile, a default AsInstellingen and a graph line thickness of 1 are used.
    AsInstellingen a;
    if (const tinstelobject* p = omgeving_.profiel) {
        a.xaxis = p->assen.xaxis;
        a.yaxis = p->assen.yaxis;
        a.eenheidx = p->assen.eenheidx;
        a.eenheidy = p->assen.eenheidy;
        a.from = p->from;
        a.to = p->to;
        a.asdikte = p->dikteassen;
        a.rastersoort = p->lijn;
    }
    traceloslaten();
    *omgeving_.document =
        std::make_unique<tfunctielijst>(a, omgeving_.profiel ? omgeving_.profiel->diktegrafiek : 1);
    volgdocument();
    // A new document starts with both axes linear, so the two check marks are cleared.
    for (Grafiekactie a : {Grafiekactie::XLogaritmisch, Grafiekactie::YLogaritmisch})
        actie(a)->setChecked(false);
    zettitel();
    documentgewijzigd(true);
    // A new, empty document has nothing to save.
    document().gewijzigd = false;
}

} // namespace lumetra
