/*
 * Drives the window for one first-order differential equation: it builds the settings menu items
 * and side-panel controls, copies the shared document into them (prepareform) and back
 * (verzameldata), and keeps a start point that the number boxes or the mouse can move. A solution
 * run goes through the base form's loop: startoplossen sets up a Dvrun, volgendestap draws each
 * step's forward and backward segments, and sluitenoplossen stores the finished run. The document
 * and path are references held by the caller, so definedv and openen replace the caller's objects.
 * Stored runs, hand-placed line elements and the random source live in the window and are handed
 * to tekendv on each redraw. Menu items and buttons are looked up later by object name, so those
 * names must match the lookup strings exactly.
 */
#include "modules/diffeq/tdvform.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

#include "editor/tformule.h"
#include "editor/tnumberedit.h"
#include "engine/numbertext.h"
#include "modules/diffeq/dvbestandkeuze.h"
#include "modules/diffeq/dvwidgets.h"
#include "modules/diffeq/tdefdvform.h"
#include "modules/frame/loopknoppen.h"
#include "modules/frame/modulebeeld.h"
#include "platform/melding.h"
#include "platform/textcodec.h"

namespace lumetra {

namespace {

constexpr int HELP_DV = 225;
// Speed settings handed to the base form for its run loop.
const Looptempo TEMPO{1000, 10, 1, 1, true};

} // namespace

Tdvform::Tdvform(std::unique_ptr<tdvobject>& doc, QString& pad, const QString& map,
                 const tinstelobject& profiel, QWidget* parent)
    : Tdvbasisform(QStringLiteral("Differentiaalvergelijkingen"), HELP_DV, profiel, TEMPO, parent),
      doc_(doc), pad_(pad), map_(map) {
    // Draws uniformly from 0 to n-1 with the window's own generator, for example 0..4 for n = 5,
    // and returns 0 for n <= 0; zettoeval can replace it, and teken hands it to the picture for
    // the random field.
    toeval_ = [this](int n) {
        return n > 0 ? std::uniform_int_distribution<int>(0, n - 1)(generator_) : 0;
    };
    // bouw comes first because the next two calls add items to instellingenmenu_ and beeldmenu_
    // and add widgets to the panel through voegpaneeltoe.
    bouw();
    maakinstellingen();
    maakpaneelvakken();
    zetbestand(pad_);
    resize(1000, 700);
}

Tdvform::~Tdvform() = default;

void Tdvform::maakinstellingen() {
    QMenu* m = instellingenmenu_;
    auto* stijl = new QActionGroup(this);
    // Two checkable actions in an exclusive group; their object names carry no '&' because zetpijl
    // finds them by exactly these names.
    for (bool pijl : {true, false}) {
        QAction* a = m->addAction(pijl ? QStringLiteral("&Pijl (één richting)")
                                       : QStringLiteral("&Lijnstuk (twee richtingen)"));
        a->setObjectName(pijl ? QStringLiteral("Pijl (één richting)")
                              : QStringLiteral("Lijnstuk (twee richtingen)"));
        a->setCheckable(true);
        stijl->addAction(a);
        connect(a, &QAction::triggered, this, [this, pijl] { zetpijl(pijl); });
    }
    m->addSeparator();
    QAction* hand = m->addAction(QStringLiteral("&Handwerk"));
    hand->setObjectName(QStringLiteral("Handwerk"));
    hand->setCheckable(true);
    // Uses toggled, so this also fires when the check is set from code; zethandwerk blocks signals
    // before it sets the check, which stops the two from calling each other in a loop.
    connect(hand, &QAction::toggled, this, [this](bool aan) { zethandwerk(aan); });
    QAction* wis = m->addAction(QStringLiteral("&Wissen handwerk"));
    wis->setObjectName(QStringLiteral("Wissen handwerk"));
    // Hand elements are drawn into the picture itself, so removing them takes a full rebuild.
    connect(wis, &QAction::triggered, this, [this] {
        handelementen_.clear();
        rebuildscherm();
    });
    QAction* veel = m->addAction(QStringLiteral("&Veel decimalen"));
    veel->setObjectName(QStringLiteral("Veel decimalen"));
    veel->setCheckable(true);
    connect(veel, &QAction::toggled, this, [this](bool aan) { zetveeldecimalen(aan); });

    beeldmenu_->addSeparator();
    QAction* random = beeldmenu_->addAction(QStringLiteral("Random richtingsveld"));
    random->setObjectName(QStringLiteral("Random richtingsveld"));
    random->setCheckable(true);
    connect(random, &QAction::toggled, this, [this](bool aan) {
        // The equality guard skips needless rebuilds, and the rebuild happens only while the
        // direction field is shown, because the random option changes nothing else.
        if (doc_->randomveld == aan) return;
        doc_->randomveld = aan;
        if (doc_->richtingsveld) rebuildscherm();
    });
}

void Tdvform::maakpaneelvakken() {
    auto* element = new QGroupBox(QStringLiteral("Lijnelement"));
    auto* vorm = new QFormLayout(element);
    // Every number box gets the same parent and a spin step of 0.1.
    auto vak = [element](const char* naam) {
        auto* box = new tnumberedit(element);
        box->setObjectName(QString::fromLatin1(naam));
        box->setIncrement(0.1L);
        return box;
    };
    xbox_ = vak("x");
    ybox_ = vak("y");
    hellingbox_ = vak("helling");
    // The slope box only shows f(x0, y0): it is read-only, has no spinner and may stay empty so
    // that an undefined slope can appear as blank.
    hellingbox_->setReadOnly(true);
    hellingbox_->setTospin(false);
    hellingbox_->setKanleeg(true);
    vorm->addRow(QStringLiteral("x :"), xbox_);
    vorm->addRow(QStringLiteral("y :"), ybox_);
    vorm->addRow(QStringLiteral("Richtingscoëfficient"), hellingbox_);
    voegpaneeltoe(element);
    // Typing in x or y moves the start point through boxgewijzigd.
    connect(xbox_, &tnumberedit::gewijzigd, this, &Tdvform::boxgewijzigd);
    connect(ybox_, &tnumberedit::gewijzigd, this, &Tdvform::boxgewijzigd);

    auto* stapvak = new QWidget;
    auto* stapregel = new QHBoxLayout(stapvak);
    stapregel->setContentsMargins(0, 0, 0, 0);
    stapregel->addWidget(new QLabel(QStringLiteral("Aantal stappen")));
    // Shows the step count of the current run; startoplossen and volgendestap set it.
    stappen_ = new QLabel(stapvak);
    stappen_->setObjectName(QStringLiteral("stappen"));
    stapregel->addWidget(stappen_, 1);
    voegpaneeltoe(stapvak);

    auto* stijl = new QGroupBox(QStringLiteral("Lijnelement als"));
    auto* s = new QVBoxLayout(stijl);
    pijlknop_ = new QRadioButton(QStringLiteral("Pijl (één richting)"), stijl);
    pijlknop_->setObjectName(QStringLiteral("pijl"));
    lijnstukknop_ = new QRadioButton(QStringLiteral("Lijnstuk (twee richtingen)"), stijl);
    lijnstukknop_->setObjectName(QStringLiteral("lijnstuk"));
    s->addWidget(pijlknop_);
    s->addWidget(lijnstukknop_);
    voegpaneeltoe(stijl);
    // clicked fires only on user action, and zetpijl also blocks these buttons' signals while it
    // sets them.
    connect(pijlknop_, &QRadioButton::clicked, this, [this] { zetpijl(true); });
    connect(lijnstukknop_, &QRadioButton::clicked, this, [this] { zetpijl(false); });

    veld_ = new QCheckBox(QStringLiteral("Richtingsveld"));
    veld_->setObjectName(QStringLiteral("richtingsveld"));
    voegpaneeltoe(veld_);
    connect(veld_, &QCheckBox::toggled, this, [this](bool aan) {
        // prepareform sets this box under a QSignalBlocker, so this handler runs only for user
        // toggles; the guard still skips a rebuild when nothing changes.
        if (doc_->richtingsveld == aan) return;
        doc_->richtingsveld = aan;
        rebuildscherm();
    });
}

// ---- the document ------------------------------------------------------------------

void Tdvform::prepareform() {
    tdvobject& d = *doc_;
    loop().zetsnelheid(SNELHEID_NORMAAL);
    zetmethode(Dvmethode(d.methode));
    zetbesteXofY(d.besteXofY != 0);
    zetstapgrootte(d.stapgrootte);
    omgekeerd_ = d.omgekeerd;
    // A new document always starts with arrow elements, whatever its pijl field holds.
    zetpijl(d.nieuw || d.pijl);
    {
        // The blocker stops the toggle handler from writing back into the document and rebuilding
        // during the fill.
        const QSignalBlocker stil(veld_);
        veld_->setChecked(d.richtingsveld);
    }
    if (QAction* a = menuitem(QStringLiteral("Random richtingsveld"))) {
        const QSignalBlocker stil(a);
        a->setChecked(d.randomveld);
    }
    // The derivative label reads dy over d plus the document's variable, converted from the CP1252
    // text it is stored in.
    afgeleidelabel()->zetbreuk(QStringLiteral("dy"),
                               QStringLiteral("d") + fromCp1252(d.variabele()));
    toonformules();
    toondocumentvenster();
    // A new equation, or a document without a start point, starts at the
    // middle ticks of the picture.
    if (d.nieuw || !isgezet(d.beginx) || !isgezet(d.beginy))
        zetbeginpunt(middenx_, middeny_);
    else
        zetbeginpunt(d.beginx, d.beginy);
    // The file name is shown again because definedv and openen may have changed pad_ before
    // calling here.
    zetbestand(pad_);
}

// The inverse of prepareform; opslaan calls it so the saved file holds the window's current state.
void Tdvform::verzameldata() {
    tdvobject& d = *doc_;
    d.pijl = pijl_;
    // A box holding text that does not parse falls back to the last accepted start point instead
    // of an invalid value.
    d.beginx = xbox_->correct() ? xbox_->value() : x0_;
    d.beginy = ybox_->correct() ? ybox_->value() : y0_;
    // Clearing nieuw makes the next prepareform keep this start point and arrow setting instead of
    // resetting them.
    d.nieuw = false;
    d.stapgrootte = stapgrootte();
    d.methode = methode();
    d.besteXofY = besteXofY() ? 1 : 0;
    d.omgekeerd = omgekeerd_;
}

bool Tdvform::definedv(const QString& laatste) {
    // A running loop is stopped before the modal dialog opens.
    if (bezig()) loop().stop();
    Tdefdvform dialoog(*doc_, pad_, map_, profiel_, laatste, this);
    const bool ok = dialoog.exec() == QDialog::Accepted;
    // Runs whether or not the dialog was accepted.
    negeerdrukken();
    if (!ok) return false;
    // The old variable is kept to find out whether the new equation uses another one.
    const std::string oudevariabele = doc_->variabele();
    // Assigning through the reference replaces the caller's document too; the old object is
    // released by the unique_ptr.
    doc_ = dialoog.neemdocument();
    pad_ = dialoog.pad();
    // When the variable changes, the extra function and curve are dropped, because
    // krommetoegestaan allows a curve only for variable "x".
    if (doc_->variabele() != oudevariabele) {
        doc_->grafieken.zetextrafunctie(nullptr);
        doc_->grafieken.zetkromme(nullptr);
    }
    // Marking the document as new makes prepareform put the start point at the picture's middle
    // and select arrows.
    doc_->nieuw = true;
    // Stored runs belong to the old equation and would be drawn wrongly under the new one.
    oplossingen_.clear();
    prepareform();
    return true;
}

void Tdvform::openen() {
    if (bezig()) loop().stop();
    // On cancel or failure openbestand returns false and the window keeps its state.
    if (!openbestand(this, dvgsoort(), map_, pad_, laaddvg, doc_)) return;
    oplossingen_.clear();
    handelementen_.clear();
    prepareform();
}

void Tdvform::opslaan(bool als) {
    if (bezig()) loop().stop();
    // The window's state has to be in the document before bewaardvg writes it.
    verzameldata();
    // pad_ follows the form's file name only when saving succeeded.
    if (TshoweditForm::opslaan(als, dvgsoort().filter, dvgsoort().extensie, map_,
                               [this](const QString& pad) { return bewaardvg(*doc_, pad); }))
        pad_ = bestand();
}

// ---- the start point ------------------------------------------------------------------

void Tdvform::zetbeginpunt(extended x, extended y) {
    x0_ = x;
    y0_ = y;
    toonbeginpunt();
    toonmarker();
}

// Rewrites both boxes with 4 decimals, or 8 with "Veel decimalen" on, and shows the slope f(x0,
// y0) or a blank box when the slope is undefined.
void Tdvform::toonbeginpunt() {
    xbox_->zetwaardedecimalen(decimalen(), x0_);
    ybox_->zetwaardedecimalen(decimalen(), y0_);
    const Evaluation k = doc_->helling()(x0_, y0_);
    if (k.defined)
        hellingbox_->zetwaardedecimalen(decimalen(), k.value);
    else
        hellingbox_->setText(QString());
}

void Tdvform::boxgewijzigd() {
    // Ignored during a run or while either box does not parse; unlike toonbeginpunt it does not
    // rewrite the x and y boxes, so typing is not disturbed.
    if (bezig() || !xbox_->correct() || !ybox_->correct()) return;
    x0_ = xbox_->value();
    y0_ = ybox_->value();
    const Evaluation k = doc_->helling()(x0_, y0_);
    if (k.defined)
        hellingbox_->zetwaardedecimalen(decimalen(), k.value);
    else
        hellingbox_->setText(QString());
    toonmarker();
}

// Keeps the radio buttons, the exclusive menu group and the "Wissel richting" button in step with
// pijl_; checking one group action unchecks the other, and setChecked does not emit triggered.
void Tdvform::zetpijl(bool aan) {
    pijl_ = aan;
    {
        const QSignalBlocker a(pijlknop_), b(lijnstukknop_);
        pijlknop_->setChecked(aan);
        lijnstukknop_->setChecked(!aan);
    }
    if (QAction* a = menuitem(aan ? QStringLiteral("Pijl (één richting)")
                                  : QStringLiteral("Lijnstuk (twee richtingen)")))
        a->setChecked(true);
    // Reversing the direction only makes sense for an arrow, and only while no run is going.
    if (QAction* w = knop(QStringLiteral("Wissel richting"))) w->setEnabled(aan && !bezig());
    toonmarker();
}

void Tdvform::zethandwerk(bool aan) {
    handwerk_ = aan;
    // The check is set only when it differs and under a blocker, because the action's toggled
    // signal calls this method.
    if (QAction* a = menuitem(QStringLiteral("Handwerk")); a && a->isChecked() != aan) {
        const QSignalBlocker stil(a);
        a->setChecked(aan);
    }
    toonmarker();
}

void Tdvform::zetveeldecimalen(bool aan) {
    veeldecimalen_ = aan;
    toonbeginpunt();
}

void Tdvform::wisselrichting() {
    // A line segment points both ways, so only an arrow can be flipped, and never during a run.
    if (bezig() || !pijl_) return;
    omgekeerd_ = !omgekeerd_;
    toonmarker();
}

// ---- the picture -------------------------------------------------------------------------

schermafbeelding Tdvform::teken(QPainter& p, QSize maat, const Venster& v) {
    // The picture is built from the stored runs, the hand elements and the random source, so a
    // rebuild keeps all of them.
    Dvbeeld beeld;
    beeld.oplossingen = oplossingen_;
    beeld.handwerk = handelementen_;
    beeld.toeval = toeval_;
    const schermafbeelding a = tekendv(p, maat, v, *doc_, beeld);
    // The old middle ticks are saved before middenstreep sets the new ones, because
    // venstergewijzigd puts the start point at the old middle after a zoom.
    middenvoorx_ = middenx_;
    middenvoory_ = middeny_;
    middenstreep(doc_->assen(), middenx_, middeny_);
    return a;
}

void Tdvform::tekenmarker(QPainter& p) {
    // Nothing is drawn before the picture has a background.
    if (beeld()->achtergrond().isNull()) return;
    // While a run is going the marker follows the run's point and direction; otherwise it sits on
    // the start point.
    const bool loopt = run_.has_value() && bezig();
    const extended x = loopt ? markerx_ : x0_, y = loopt ? markery_ : y0_;
    tekenlijnelement(p, beeld()->afbeelding(), doc_->helling(), x, y, pijl_,
                     loopt ? markeromgekeerd_ : omgekeerd_, handwerk_);
}

void Tdvform::schoon() {
    // Stored runs are kept while a run is going; otherwise they are cleared and the picture is
    // rebuilt without them.
    if (bezig()) return;
    oplossingen_.clear();
    rebuildscherm();
}

void Tdvform::alleswissen() {
    if (bezig()) return;
    // Hand elements are window state, so they are cleared here before the base form clears the
    // rest.
    handelementen_.clear();
    Tdvbasisform::alleswissen();
}

void Tdvform::venstergewijzigd(bool zoom) {
    // A zoom moves the start point to the middle ticks of the picture that was shown before the
    // redraw.
    if (zoom) zetbeginpunt(middenvoorx_, middenvoory_);
    toonmarker();
}

void Tdvform::geklikt(QPoint p, Qt::MouseButton knop) {
    // Any click stops a running loop and moves the start point to the clicked world point.
    if (bezig()) loop().stop();
    const schermafbeelding& a = beeld()->afbeelding();
    const extended x = a.xwaarde(p.x()), y = a.ywaarde(p.y());
    const bool ctrl = beeld()->druktoetsen() & Qt::ControlModifier;
    zetbeginpunt(x, y);
    // A line element is planted only in hand mode with the left button and without Ctrl; any other
    // click just moves the start point.
    if (!handwerk_ || knop != Qt::LeftButton || ctrl) return;
    const int L = regelhoogte(beeld()->font());
    const auto h = handlijnelement(a, doc_->helling(), x, y, pijl_, omgekeerd_, L);
    // handlijnelement may give no element, for example where the slope is undefined, and then
    // nothing is planted.
    if (!h) return;
    // The element is stored for later rebuilds and also drawn onto the current picture at once in
    // green.
    handelementen_.push_back(*h);
    beeld()->tekenop([&](QPainter& q) {
        Canvas c(q);
        tekensegment(c, a, {h->x1, h->y1, h->x2, h->y2}, bgr::green);
    });
}

void Tdvform::bewogen(QPoint p) {
    // In hand mode the start point, and with it the marker, follows the mouse.
    if (!handwerk_ || bezig()) return;
    const schermafbeelding& a = beeld()->afbeelding();
    zetbeginpunt(a.xwaarde(p.x()), a.ywaarde(p.y()));
}

// ---- the run --------------------------------------------------------------------------------

void Tdvform::zetinvoer(bool aan) {
    Tdvbasisform::zetinvoer(aan);
    // Locks the start point, element style, field box and equation during a run and frees them
    // afterwards.
    for (QWidget* w : std::initializer_list<QWidget*>{xbox_, ybox_, pijlknop_, lijnstukknop_, veld_,
                                                      vergelijkingformule()})
        w->setEnabled(aan);
    // "Wissel richting" is enabled only with arrows, the same rule zetpijl applies.
    if (QAction* w = knop(QStringLiteral("Wissel richting"))) w->setEnabled(aan && pijl_);
}

bool Tdvform::startoplossen() {
    const Eerstefunctie f = doc_->helling();
    Dvpunt begin;
    // When no start direction exists at the point, the user is warned and false is returned, so
    // the run does not start.
    if (!beginrichting(f, x0_, y0_, omgekeerd_, begin)) {
        melding(QStringLiteral("Neem een ander begin punt"), MELDING_WAARSCHUWING);
        return false;
    }
    Dvrun::tsolve record;
    record.beginx = x0_;
    record.beginy = y0_;
    record.stapgrootte = stapgrootte();
    record.methode = methode();
    record.besteXofY = besteXofY();
    record.xrichting = begin.p;
    record.yrichting = begin.q;
    // Line segments solve in both directions; an arrow solves only the way it points.
    record.tweerichtingen = !pijl_;
    run_.emplace(f, record);
    // The direction at the start is saved so sluitenoplossen can flip from it.
    beginomgekeerd_ = omgekeerd_;
    markerx_ = x0_;
    markery_ = y0_;
    markeromgekeerd_ = omgekeerd_;
    stappen_->setText(QStringLiteral(" 0 "));
    beeld()->zetvenster(beeld()->venster()); // no zoom rectangle
    // The first step comes at once, at every speed.
    QTimer::singleShot(0, this, [this] {
        // The check matters because the run may have been stopped before the timer fires.
        if (bezig()) loop().tiknu();
    });
    return true;
}

void Tdvform::tekenstuk(const Dvsegment& s) {
    const schermafbeelding& a = beeld()->afbeelding();
    // Each run is drawn in the colour of its solving method.
    const BgrColor kleur = loopkleur(run_->record().methode);
    beeld()->tekenop([&](QPainter& p) {
        Canvas c(p);
        tekensegment(c, a, s, kleur);
    });
}

bool Tdvform::volgendestap() {
    // Returns false when no run exists or it has finished, which ends the loop.
    if (!run_ || !run_->bezig()) return false;
    const Dvrun::Stap s = run_->volgende();
    // A step can give a forward segment, a backward segment, both or neither.
    if (s.voor) tekenstuk(*s.voor);
    if (s.achter) tekenstuk(*s.achter);
    // The marker moves only with the forward branch and only in arrow mode; with line segments it
    // stays on the start point.
    if (pijl_ && s.voor) {
        // The arrow travels along the curve.
        markerx_ = run_->voorpunt().x;
        markery_ = run_->voorpunt().y;
        markeromgekeerd_ = !run_->voorpunt().p;
    }
    stappen_->setText(QStringLiteral(" %1 ").arg(run_->record().aantal));
    toonmarker();
    // A failed step is reported through meldnaeinde with this message.
    if (run_->einde() == Dveinde::Mislukt) meldnaeinde(QStringLiteral("Afgeleide bestaat niet"));
    return run_->bezig();
}

void Tdvform::sluitenoplossen() {
    if (!run_) return;
    // A run with no steps is not kept among the stored solutions.
    if (run_->record().aantal >= 1) oplossingen_.push_back(run_->record());
    run_.reset();
    // The next Start runs the other way.
    omgekeerd_ = !beginomgekeerd_;
    // The boxes show the start point again, which the run did not change.
    toonbeginpunt();
}

} // namespace lumetra
