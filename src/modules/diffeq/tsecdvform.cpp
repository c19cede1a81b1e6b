/*
 * Runs the window for y'' = f(x, y, y'). The document sits behind a reference to a unique_ptr that
 * the caller holds, so definedv and openen replace it in place, clear the stored runs and call
 * prepareform to refill the controls. Start values move from the three boxes into the document in
 * boxgewijzigd and back in toonbegin, and the read-only y'' box shows f at that point.
 * startoplossen begins a run and volgendestap draws one red segment per step, showing the new
 * point in the boxes. sluitenoplossen stores the record and flips the direction for the next
 * Start.
 */
#include "modules/diffeq/tsecdvform.h"

#include <QAction>
#include <QFormLayout>
#include <QGroupBox>
#include <QMenu>

#include "editor/tformule.h"
#include "editor/tnumberedit.h"
#include "engine/numbertext.h"
#include "modules/diffeq/dvbestandkeuze.h"
#include "modules/diffeq/dvtekenen.h"
#include "modules/diffeq/dvwidgets.h"
#include "modules/diffeq/secdvtekenen.h"
#include "modules/diffeq/tdefsecdvform.h"
#include "modules/frame/loopknoppen.h"
#include "modules/frame/modulebeeld.h"
#include "platform/melding.h"
#include "platform/textcodec.h"

namespace lumetra {

namespace {

constexpr int HELP_TWEEDV = 810;
constexpr int DECIMALEN = 4;
const Looptempo TEMPO{1000, 10, 1, 1, false};

} // namespace

Tsecdvform::Tsecdvform(std::unique_ptr<tsecdvobject>& doc, QString& pad, const QString& map,
                       const tinstelobject& profiel, QWidget* parent)
    : Tdvbasisform(QStringLiteral("Tweede orde differentiaalvergelijking"), HELP_TWEEDV, profiel,
                   TEMPO, parent),
      doc_(doc), pad_(pad), map_(map) {
    bouw();
    // No hand mode, two directions or field here.
    instellingenmenu_->menuAction()->setVisible(false);
    afgeleidelabel()->zetbreuk(QStringLiteral("y''"), QString());
    maakpaneelvakken();
    zetbestand(pad_);
    resize(1000, 700);
}

Tsecdvform::~Tsecdvform() = default;

void Tsecdvform::maakpaneelvakken() {
    auto* groep = new QGroupBox(QStringLiteral("Beginwaarden"));
    auto* vorm = new QFormLayout(groep);
    // The index ties each box to one start value: 0 is x0, 1 is y0 and 2 is v0, the slope y'.
    // toonbegin, boxgewijzigd and volgendestap use the same order.
    const char* namen[] = {"x", "y", "helling"};
    const char* labels[] = {"x :", "y :", "y' :"};
    for (std::size_t i = 0; i < 3; ++i) {
        auto* box = new tnumberedit(groep);
        box->setObjectName(QString::fromLatin1(namen[i]));
        box->setIncrement(0.1L);
        start_[i] = box;
        vorm->addRow(QString::fromLatin1(labels[i]), box);
        connect(box, &tnumberedit::gewijzigd, this, &Tsecdvform::boxgewijzigd);
    }
    // The y'' box is output only: toontweede and volgendestap fill it with f at the current point,
    // or leave it empty when there is no value.
    tweede_ = new tnumberedit(groep);
    tweede_->setObjectName(QStringLiteral("tweede"));
    tweede_->setReadOnly(true);
    tweede_->setTospin(false);
    tweede_->setKanleeg(true);
    vorm->addRow(QStringLiteral("y'' :"), tweede_);
    voegpaneeltoe(groep);
}

// ---- the document ------------------------------------------------------------------

void Tsecdvform::prepareform() {
    tsecdvobject& d = *doc_;
    loop().zetsnelheid(SNELHEID_NORMAAL);
    // Mode 1 in the document stands for besteXofY being on; startoplossen writes it back the same
    // way.
    zetmethode(Dvmethode(d.methode));
    zetbesteXofY(d.modus == 1);
    zetstapgrootte(d.stapgrootte);
    toonformules();
    toondocumentvenster();
    toonbegin();
    zetbestand(pad_);
}

void Tsecdvform::verzameldata() {
    tsecdvobject& d = *doc_;
    d.methode = methode();
    d.stapgrootte = stapgrootte();
    // The step size is also kept as text, with every space removed.
    std::string tekst = getaltekst(-1, stapgrootte());
    std::erase(tekst, ' ');
    d.staptekst = tekst;
}

bool Tsecdvform::definedv(const QString& laatste) {
    // A running loop is stopped first, since the dialog may hand back a new document and path.
    if (bezig()) loop().stop();
    Tdefsecdvform dialoog(*doc_, pad_, map_, profiel_, laatste, this);
    const bool ok = dialoog.exec() == QDialog::Accepted;
    negeerdrukken();
    if (!ok) return false;
    // The confirmed document replaces the caller's one through the reference. The stored runs were
    // solved for the old equation, so they are dropped before prepareform shows the new one.
    doc_ = dialoog.neemdocument();
    pad_ = dialoog.pad();
    oplossingen_.clear();
    prepareform();
    return true;
}

void Tsecdvform::openen() {
    if (bezig()) loop().stop();
    // On failure nothing changes: the runs stay and the form is not refilled.
    if (!openbestand(this, tweedesoort(), map_, pad_, laad2de, doc_)) return;
    oplossingen_.clear();
    prepareform();
}

void Tsecdvform::opslaan(bool als) {
    if (bezig()) loop().stop();
    // The method, step size and step text are copied into the document first, so the save writes
    // the current choices; pad_ follows only a successful save.
    verzameldata();
    if (TshoweditForm::opslaan(als, tweedesoort().filter, tweedesoort().extensie, map_,
                               [this](const QString& pad) { return bewaar2de(*doc_, pad); }))
        pad_ = bestand();
}

// ---- the start state --------------------------------------------------------------------

void Tsecdvform::zetbegin(extended x, extended y, extended v) {
    tsecdvobject& d = *doc_;
    d.x0 = x, d.y0 = y, d.v0 = v;
    toonbegin();
}

void Tsecdvform::toonbegin() {
    const tsecdvobject& d = *doc_;
    const extended waarden[] = {d.x0, d.y0, d.v0};
    for (std::size_t i = 0; i < 3; ++i)
        start_[i]->zetwaardedecimalen(DECIMALEN, waarden[i]);
    toontweede();
    toonmarker();
}

void Tsecdvform::toontweede() {
    const tsecdvobject& d = *doc_;
    // f is evaluated at the document's values, but shown only when all three boxes hold valid,
    // non-empty input. A box with bad text leaves its old value in the document, so showing f
    // there would not match what is on screen.
    const Evaluation F = d.tweede()(d.x0, d.y0, d.v0);
    bool goed = F.defined;
    for (tnumberedit* b : start_)
        goed = goed && b->correct() && !b->leeginvoer();
    if (goed)
        tweede_->zetwaardedecimalen(DECIMALEN, F.value);
    else
        tweede_->setText(QString());
}

void Tsecdvform::boxgewijzigd() {
    // During a run, box edits are not written to the document.
    if (bezig()) return;
    tsecdvobject& d = *doc_;
    extended* waarden[] = {&d.x0, &d.y0, &d.v0};
    std::string* teksten[] = {&d.x0tekst, &d.y0tekst, &d.v0tekst};
    for (std::size_t i = 0; i < 3; ++i) {
        // An invalid or empty box is skipped: its value and text in the document stay as they
        // were, while the other boxes are still taken over.
        if (!start_[i]->correct() || start_[i]->leeginvoer()) continue;
        *waarden[i] = start_[i]->value();
        *teksten[i] = toCp1252(start_[i]->text().trimmed());
    }
    toontweede();
    toonmarker();
}

void Tsecdvform::wisselrichting() {
    if (bezig()) return;
    doc_->richting = !doc_->richting;
    toonmarker();
}

void Tsecdvform::geklikt(QPoint p, Qt::MouseButton) {
    // A click stops any run. While dragging it sets nothing; otherwise the clicked point becomes
    // (x0, y0) and the slope v0 is kept.
    if (bezig()) loop().stop();
    if (beeld()->slepen()) return;
    const schermafbeelding& a = beeld()->afbeelding();
    zetbegin(a.xwaarde(p.x()), a.ywaarde(p.y()), doc_->v0);
}

// ---- the picture ------------------------------------------------------------------------

schermafbeelding Tsecdvform::teken(QPainter& p, QSize maat, const Venster& v) {
    return tekensecdv(p, maat, v, *doc_, oplossingen_);
}

void Tsecdvform::tekenmarker(QPainter& p) {
    if (beeld()->achtergrond().isNull()) return;
    const tsecdvobject& d = *doc_;
    // During a run the marker sits at the run's current point with its own direction; otherwise it
    // sits at the start point with the document's direction.
    if (run_) {
        const Secdvpunt& s = run_->punt();
        tekensecmarker(p, beeld()->afbeelding(), s.x, s.y, s.v, s.dx);
    } else {
        tekensecmarker(p, beeld()->afbeelding(), d.x0, d.y0, d.v0, d.richting);
    }
}

void Tsecdvform::schoon() {
    if (bezig()) return;
    oplossingen_.clear();
    rebuildscherm();
}

// ---- the run --------------------------------------------------------------------------------

void Tsecdvform::zetinvoer(bool aan) {
    Tdvbasisform::zetinvoer(aan);
    // The start boxes and the equation formula are switched along with the base window's input, so
    // none of them can change the document while a run reads it.
    for (tnumberedit* b : start_)
        b->setEnabled(aan);
    vergelijkingformule()->setEnabled(aan);
}

bool Tsecdvform::startoplossen() {
    tsecdvobject& d = *doc_;
    // A start point where f has no value cannot take a first step, so the run is refused with a
    // warning.
    if (!d.tweede()(d.x0, d.y0, d.v0).defined) {
        melding(QStringLiteral("Neem een ander begin punt"), MELDING_WAARSCHUWING);
        return false;
    }
    // The run keeps the mode and method chosen now; so does the document.
    d.modus = besteXofY() ? 1 : 0;
    d.methode = methode();
    // The run takes f and a begin state built from the document, the best-x-or-y mode, the method
    // and the step size.
    run_.emplace(d.tweede(), secbegin(d, besteXofY(), methode(), stapgrootte()));
    beeld()->zetvenster(beeld()->venster()); // no zoom rectangle
    return true;
}

bool Tsecdvform::volgendestap() {
    // Returning false here, with no run or a finished one, ends the stepping.
    if (!run_ || !run_->bezig()) return false;
    Secdvpunt van;
    // volgende fills van with the point before the step; on success run_->punt() is the point
    // after it.
    if (run_->volgende(van)) {
        const Secdvpunt& naar = run_->punt();
        const schermafbeelding& a = beeld()->afbeelding();
        beeld()->tekenop([&](QPainter& p) {
            Canvas c(p);
            tekensegment(c, a, {van.x, van.y, naar.x, naar.y}, bgr::red);
        });
        const extended waarden[] = {naar.x, naar.y, naar.v};
        for (std::size_t i = 0; i < 3; ++i)
            start_[i]->zetwaardedecimalen(DECIMALEN, waarden[i]);
        // y'' is recomputed at the new point and left empty where f has no value there.
        const Evaluation F = doc_->tweede()(naar.x, naar.y, naar.v);
        if (F.defined)
            tweede_->zetwaardedecimalen(DECIMALEN, F.value);
        else
            tweede_->setText(QString());
        toonmarker();
    }
    // A failed end is checked after the step, so the last good segment is already drawn before the
    // message.
    if (run_->einde() == Dveinde::Mislukt) meldnaeinde(QStringLiteral("Afgeleide bestaat niet"));
    return run_->bezig();
}

void Tsecdvform::sluitenoplossen() {
    if (!run_) return;
    // Only a run with at least one recorded point is kept for redrawing.
    if (run_->record().aantal >= 1) oplossingen_.push_back(run_->record());
    run_.reset();
    // The next Start draws the other half of the solution.
    doc_->richting = !doc_->richting;
    // toonbegin puts the document's start values back in the boxes, which the run overwrote with
    // its last point, and redraws the marker.
    toonbegin();
}

} // namespace lumetra
