/*
 * Builds the window shared by the differential-equation modules and routes its commands to the
 * virtual hooks each module fills in. A module's constructor calls bouw, which creates the menus,
 * the toolbar with the run controls and the panel in that order, and then hooks the picture's
 * painter to teken and its overlay to tekenmarker. A run is driven by loop_: voorbereiden calls
 * startoplossen, stap calls volgendestap, and einde calls sluitenoplossen. While a run is going,
 * bezig() makes the commands return early and zetinvoer disables input. Menu items are found by
 * their object name, which is the caption without "&".
 */
#include "modules/diffeq/tdvbasisform.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QDateTime>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include <utility>

#include "editor/tformule.h"
#include "graphwin/asopties.h"
#include "graphwin/knoppictogrammen.h"
#include "graphwin/tasinstelform.h"
#include "graphwin/tdefform3.h"
#include "graphwin/tframe1.h"
#include "graphwin/ttweefunform.h"
#include "modules/diffeq/dvwidgets.h"
#include "modules/frame/leesformule.h"
#include "modules/frame/loopknoppen.h"
#include "modules/frame/modulebeeld.h"
#include "platform/melding.h"
#include "platform/textcodec.h"
#include "shell/instelobject.h"

namespace lumetra {

namespace {

// The panel beside the picture has this fixed width in pixels.
constexpr int PANEELBREEDTE = 270;
// Presses right after a definition dialog closed belong to that dialog
// (10^-6 day).
constexpr qint64 NEGEERMS = 87;

// It gives the object names used by menuitem: "&Kromme..." becomes "Kromme...".
QString zonderampersand(QString s) {
    return s.remove(QLatin1Char('&'));
}

// The formula dialog of the extra function, captioned by what it does.
class Functiedialoog : public Tdefform3 {
  public:
    Functiedialoog(const tinstelobject& profiel, bool nieuw, QWidget* ouder)
        : Tdefform3(profiel, ouder), nieuw_(nieuw) {}

  protected:
    // The caption is set on every show, after Tdefform3's own show handling has run; nieuw_ is
    // true when there was no extra function yet.
    void showEvent(QShowEvent* e) override {
        Tdefform3::showEvent(e);
        setWindowTitle(nieuw_ ? QStringLiteral("Nieuw voorschrift")
                              : QStringLiteral("Wijzig voorschrift"));
    }

  private:
    bool nieuw_;
};

} // namespace

Tdvbasisform::Tdvbasisform(const QString& titel, std::int32_t helpcontext,
                           const tinstelobject& profiel, const Looptempo& tempo, QWidget* parent)
    : TshoweditForm(titel, helpcontext, &profiel, parent), profiel_(profiel), tempo_(tempo) {}

Tdvbasisform::~Tdvbasisform() {
    // The picture is a child widget and is deleted only after this destructor has run. Without
    // removing the filter, events it gets in that time would reach eventFilter on a window that is
    // half destroyed.
    if (beeld_) beeld_->removeEventFilter(this);
}

bool Tdvbasisform::bezig() const {
    // loop_ exists only after maakknoppen, so bezig needs bouw to have run.
    return loop_->machine().bezig();
}

QAction* Tdvbasisform::item(QMenu* menu, const QString& tekst, const std::function<void()>& doe) {
    QAction* a = menu->addAction(tekst);
    a->setObjectName(zonderampersand(tekst));
    // With this as the context, the connection ends when the window is destroyed.
    connect(a, &QAction::triggered, this, doe);
    return a;
}

// Actions anywhere under the menu bar are searched first, then each menu's own action list. The
// first match wins, and nullptr is returned when no name matches.
QAction* Tdvbasisform::menuitem(const QString& naam) const {
    for (QAction* a : menuBar()->findChildren<QAction*>())
        if (a->objectName() == naam) return a;
    for (QMenu* m : menuBar()->findChildren<QMenu*>())
        for (QAction* a : m->actions())
            if (a->objectName() == naam) return a;
    return nullptr;
}

void Tdvbasisform::bouw() {
    maakmenus();
    maakknoppen();
    maakpaneel();
    // The painter and the overlay need beeld_, which maakpaneel creates, and toonmethode needs the
    // actions from maakmenus and the label from maakpaneel, so this order is required.
    beeld_->zettekenaar(
        [this](QPainter& p, QSize maat, const Venster& v) { return teken(p, maat, v); });
    beeld_->zetbovenop([this](QPainter& p) { tekenmarker(p); });
    toonmethode();
}

void Tdvbasisform::maakmenus() {
    bestandmenu_ = menuBar()->addMenu(QStringLiteral("&Bestand"));
    item(bestandmenu_, QStringLiteral("&Openen..."), [this] { openen(); });
    item(bestandmenu_, QStringLiteral("O&pslaan"), [this] { opslaan(false); });
    item(bestandmenu_, QStringLiteral("opslaan &Als..."), [this] { opslaan(true); });
    bestandmenu_->addSeparator();
    item(bestandmenu_, QStringLiteral("&Print"), [this] { printen(); });
    item(bestandmenu_, QStringLiteral("&Hoofdmenu"), [this] { close(); });

    invoermenu_ = menuBar()->addMenu(QStringLiteral("&Invoer"));
    item(invoermenu_, QStringLiteral("&Differentiaalvergelijking..."), [this] { definedv(); });
    item(invoermenu_, QStringLiteral("&Functie..."), [this] { functieclick(); });
    item(invoermenu_, QStringLiteral("Functie &wissen"), [this] { functiewissen(); });
    item(invoermenu_, QStringLiteral("&Kromme..."), [this] { krommeclick(); });
    item(invoermenu_, QStringLiteral("Kromme w&issen"), [this] { krommewissen(); });
    invoermenu_->addSeparator();
    item(invoermenu_, QStringLiteral("&Alles wissen"), [this] { alleswissen(); });

    instellingenmenu_ = menuBar()->addMenu(QStringLiteral("I&nstellingen"));

    assenmenu_ = menuBar()->addMenu(QStringLiteral("&Assen"));
    item(assenmenu_, QStringLiteral("&Assen indelen"), [this] { assenclick(); });
    item(assenmenu_, QStringLiteral("&Vierkant"), [this] { vierkantclick(); });

    methodemenu_ = menuBar()->addMenu(QStringLiteral("&Methode"));
    stapitem_ = item(methodemenu_, stapbijschrift(stap_), [this] { stapclick(); });
    // The caption shows the current step and changes with it, so the item gets a fixed name that
    // it can be found by.
    stapitem_->setObjectName(QStringLiteral("Rekenstap"));
    methodemenu_->addSeparator();
    methoden_ = new QActionGroup(this);
    const std::pair<const char*, Dvmethode> methoden[] = {
        {"&Euler", DV_EULER},
        {"Euler met &voorspeller", DV_VOORSPELLER},
        {"Runge-&Kutta", DV_RUNGEKUTTA}};
    // Each method action carries its enum value in data, and toonmethode checks the action whose
    // data equals methode_.
    for (auto [tekst, m] : methoden) {
        QAction* a = item(methodemenu_, QString::fromUtf8(tekst), [this, m = m] {
            methode_ = m;
            toonmethode();
            methodegewijzigd();
        });
        a->setCheckable(true);
        a->setData(int(m));
        methoden_->addAction(a);
    }
    methodemenu_->addSeparator();
    modi_ = new QActionGroup(this);
    // Two exclusive modes: data false is "Beste X", true is "Beste X of Beste Y".
    for (bool xy : {false, true}) {
        QAction* a = item(methodemenu_,
                          xy ? QStringLiteral("Beste X of Beste &Y") : QStringLiteral("&Beste X"),
                          [this, xy] {
                              besteXofY_ = xy;
                              methodegewijzigd();
                          });
        a->setCheckable(true);
        a->setData(xy);
        modi_->addAction(a);
    }

    beeldmenu_ = menuBar()->addMenu(QStringLiteral("Bee&ld"));
    // All three start checked, and any toggle reruns toonformules, which reads their state by
    // these names with the "&" removed.
    for (const char* tekst :
         {"Differentiaalvergelijking", "&Functievoorschrift", "&Vergelijkingen kromme"}) {
        QAction* a = item(beeldmenu_, QString::fromLatin1(tekst), [this] { toonformules(); });
        a->setCheckable(true);
        a->setChecked(true);
    }
}

void Tdvbasisform::maakknoppen() {
    QToolBar* balk = knoppenbalk();
    voegknoptoe(QStringLiteral("D.V."), QStringLiteral("Differenentiaalvergelijking"),
                QStringLiteral("D.V."), [this] { definedv(); });
    voegknoptoe(QStringLiteral("f(x)"), QStringLiteral("Functie"), QStringLiteral("f(x)"),
                [this] { functieclick(); });
    voegknoptoe(QStringLiteral("x(t),y(t)"), QStringLiteral("Kromme"), QStringLiteral("x(t),y(t)"),
                [this] { krommeclick(); });
    balk->addSeparator();
    // One text serves as name, caption and hint, and the icon replaces the caption.
    auto pictogram = [this](Knoppictogram beeld, const QString& hint, auto doe) {
        QAction* a = voegknoptoe(hint, hint, hint, doe);
        a->setIcon(knoppictogram(beeld));
        return a;
    };
    pictogram(Knoppictogram::AssenInstellen, QStringLiteral("Assen"), [this] { assenclick(); });
    pictogram(Knoppictogram::Orthonormaal, QStringLiteral("Orthonormaal"),
              [this] { vierkantclick(); });
    balk->addSeparator();
    pictogram(Knoppictogram::Inzoomen, QStringLiteral("Inzoomen"), [this] { zoomknop(false); });
    pictogram(Knoppictogram::Uitzoomen, QStringLiteral("Uitzoomen"), [this] { zoomknop(true); });
    // The click does nothing; the effect comes from toggled, which switches drag mode on the
    // picture.
    QAction* slepen = pictogram(Knoppictogram::Slepen, QStringLiteral("Slepen grafiek"), [] {});
    slepen->setCheckable(true);
    connect(slepen, &QAction::toggled, this, [this](bool aan) { beeld_->zetslepen(aan); });
    pictogram(Knoppictogram::Origineel, QStringLiteral("Origineel"), [this] { origineelclick(); });
    balk->addSeparator();
    loop_ = new Loopknoppen(balk, tempo_, this);
    // The run's keys; leaving the window ends a run, and the idle steps
    // only run while it is active.
    loop_->bewaak(this);
    // When startoplossen fails it returns false before the input is disabled, so the window stays
    // editable.
    loop_->voorbereiden = [this] {
        if (!startoplossen()) return false;
        zetinvoer(false);
        // The keys of the run reach the window from the picture.
        beeld_->setFocus();
        return true;
    };
    loop_->stap = [this] { return volgendestap(); };
    loop_->einde = [this] {
        sluitenoplossen();
        zetinvoer(true);
        toonmarker();
        if (melding_.isEmpty()) return;
        // Shown once the run is over and its buttons are set again.
        QTimer::singleShot(0, this, [this] {
            const QString m = std::exchange(melding_, QString());
            if (!m.isEmpty()) melding(m, MELDING_WAARSCHUWING);
        });
    };
    balk->addSeparator();
    voegknoptoe(QStringLiteral("Wissel richting "), QStringLiteral("Wissel richting"),
                QStringLiteral("Wissel richting"), [this] { wisselrichting(); });
    voegknoptoe(QStringLiteral("Schoon"), QStringLiteral("Schoon"), QStringLiteral("Schoon"),
                [this] { schoon(); });
    voegslotknoppentoe();
}

void Tdvbasisform::maakpaneel() {
    auto* midden = new QWidget(this);
    auto* rij = new QHBoxLayout(midden);
    rij->setContentsMargins(4, 4, 4, 4);
    auto* links = new QVBoxLayout;
    beeld_ = new Modulebeeld(midden);
    beeld_->setObjectName(QStringLiteral("beeld"));
    beeld_->setMinimumSize(300, 200);
    // The picture must be able to take keyboard focus, because voorbereiden sends the run's keys
    // to it.
    beeld_->setFocusPolicy(Qt::StrongFocus);
    beeld_->installEventFilter(this);
    links->addWidget(beeld_, 1);
    // The slider bars from vernieuwschuiven go here, under the picture.
    schuifruimte_ = new QVBoxLayout;
    links->addLayout(schuifruimte_);
    rij->addLayout(links, 1);

    auto* paneel = new QWidget(midden);
    paneel->setObjectName(QStringLiteral("paneel"));
    paneel->setFixedWidth(PANEELBREEDTE);
    paneel_ = new QVBoxLayout(paneel);
    paneel_->setContentsMargins(4, 0, 0, 0);
    // The stretch sits at index 0, and voegpaneeltoe inserts from index 0 upwards. A module's
    // controls therefore land above the stretch, the method label and the formulas.
    paneel_->addStretch(1);
    methodelabel_ = new QLabel(paneel);
    methodelabel_->setObjectName(QStringLiteral("methodelabel"));
    QFont vet = methodelabel_->font();
    vet.setBold(true);
    methodelabel_->setFont(vet);
    paneel_->addWidget(methodelabel_);

    formulegroep_ = new QGroupBox(QStringLiteral("Vergelijkingen"), paneel);
    auto* formules = new QVBoxLayout(formulegroep_);
    // The row widget is the formula's parent, and toonformules hides the equation's row through
    // parentWidget.
    auto formulerij = [this](QWidget* label, Tformule* f) {
        auto* w = new QWidget(formulegroep_);
        auto* r = new QHBoxLayout(w);
        r->setContentsMargins(0, 0, 0, 0);
        r->addWidget(label, 0, Qt::AlignVCenter);
        r->addWidget(f, 0, Qt::AlignVCenter);
        r->addStretch(1);
        return w;
    };
    afgeleidelabel_ = new Breuklabel(QStringLiteral("dy"), QStringLiteral("dt"), formulegroep_);
    vergelijking_ = leesformule(formulegroep_);
    vergelijking_->setObjectName(QStringLiteral("vergelijking"));
    connect(vergelijking_, &Tformule::dubbelklik, this, [this] {
        // A double-click opens the definition dialog, except during a run.
        if (!bezig()) definedv();
    });
    formules->addWidget(formulerij(afgeleidelabel_, vergelijking_));
    functielabel_ = new QLabel(formulegroep_);
    functie_ = leesformule(formulegroep_);
    functie_->setObjectName(QStringLiteral("functie"));
    functierij_ = formulerij(functielabel_, functie_);
    formules->addWidget(functierij_);
    krommex_ = leesformule(formulegroep_);
    krommey_ = leesformule(formulegroep_);
    krommerij_ = new QWidget(formulegroep_);
    auto* krommevak = new QVBoxLayout(krommerij_);
    krommevak->setContentsMargins(0, 0, 0, 0);
    krommevak->addWidget(formulerij(new QLabel(QStringLiteral("x(t)=")), krommex_));
    krommevak->addWidget(formulerij(new QLabel(QStringLiteral("y(t)=")), krommey_));
    formules->addWidget(krommerij_);
    paneel_->addWidget(formulegroep_);
    rij->addWidget(paneel);
    setCentralWidget(midden);

    connect(beeld_, &Modulebeeld::venstergewijzigd, this,
            [this] { venstergewijzigd(!eigenvenster_ && !beeld_->slepen()); });
    connect(beeld_, &Modulebeeld::geklikt, this, [this](QPoint p, Qt::MouseButton knop) {
        // Clicks within NEGEERMS of the last negeerdrukken call are dropped.
        if (druknegeren()) return;
        geklikt(p, knop);
    });
    connect(beeld_, &Modulebeeld::bewogen, this, [this](QPoint p) { bewogen(p); });
}

void Tdvbasisform::voegpaneeltoe(QWidget* w) {
    // Two calls insert at 0 and then 1, which keeps them in call order.
    paneel_->insertWidget(paneelplek_++, w);
}

// ---- method and step --------------------------------------------------------------

void Tdvbasisform::zetmethode(Dvmethode m) {
    // An invalid method falls back to Runge-Kutta, even though the starting value is
    // DV_VOORSPELLER.
    methode_ = geldigemethode(m) ? m : DV_RUNGEKUTTA;
    toonmethode();
}

void Tdvbasisform::zetbesteXofY(bool aan) {
    besteXofY_ = aan;
    toonmethode();
}

void Tdvbasisform::zetstapgrootte(extended h) {
    // A stored step that is no step takes the default.
    stap_ = geldigestap(h) ? h : STANDAARDSTAP;
    toonmethode();
}

// The label, the step caption and the check marks are brought in line with the fields. setChecked
// emits toggled, not the triggered that item connects to, so this never calls methodegewijzigd.
void Tdvbasisform::toonmethode() {
    methodelabel_->setText(methodenaam(methode_));
    if (stapitem_) stapitem_->setText(stapbijschrift(stap_));
    for (QAction* a : methoden_->actions())
        a->setChecked(a->data().toInt() == int(methode_));
    for (QAction* a : modi_->actions())
        a->setChecked(a->data().toBool() == besteXofY_);
}

void Tdvbasisform::stapclick() {
    if (bezig()) return;
    // An empty result, as on cancel, leaves the step unchanged.
    if (const auto h = vraagstapgrootte(this, stap_)) {
        stap_ = *h;
        toonmethode();
        methodegewijzigd();
    }
}

// ---- the extra function and the curve -----------------------------------------------

void Tdvbasisform::functieclick() {
    if (bezig()) return;
    Dvgrafieken& g = grafieken();
    const tfunctie* f = g.extrafunctie();
    // With no extra function yet, the dialog is titled as new and starts from an empty tfunctie.
    Functiedialoog dialoog(profiel_, f == nullptr, this);
    Defformstand stand;
    // Never a fresh formula: that would start with "y = " behind "f(x) =".
    stand.nieuw = false;
    stand.naamtonen = false;
    // For example, a variable "t" gives the prompt "f(t) =".
    stand.prompt = QStringLiteral("f(%1) =").arg(fromCp1252(variabele()));
    stand.origineel = f;
    dialoog.zetstand(f ? *f : tfunctie(), g.assen(), stand);
    if (dialoog.exec() != QDialog::Accepted) return;
    // The extra function is replaced only on OK, then the captions, the sliders and the picture
    // are refreshed.
    g.zetextrafunctie(dialoog.neemfunctie());
    toonformules();
    rebuildscherm();
}

void Tdvbasisform::functiewissen() {
    // When there is nothing to clear, nothing is redrawn.
    if (bezig() || !grafieken().extrafunctie()) return;
    grafieken().zetextrafunctie(nullptr);
    toonformules();
    rebuildscherm();
}

void Tdvbasisform::krommeclick() {
    // A module that does not offer the curve blocks the dialog here, even from the menu.
    if (bezig() || !krommetoegestaan()) return;
    Dvgrafieken& g = grafieken();
    const tkromme* k = g.kromme();
    TtweefunForm dialoog(profiel_, this);
    Tweefunstand stand;
    stand.nieuw = k == nullptr;
    dialoog.zetstand(k ? *k : tkromme(), g.assen(), stand);
    if (dialoog.exec() != QDialog::Accepted) return;
    g.zetkromme(dialoog.neemkromme());
    toonformules();
    rebuildscherm();
}

void Tdvbasisform::krommewissen() {
    if (bezig() || !grafieken().kromme()) return;
    grafieken().zetkromme(nullptr);
    toonformules();
    rebuildscherm();
}

void Tdvbasisform::alleswissen() {
    if (bezig()) return;
    grafieken().zetextrafunctie(nullptr);
    grafieken().zetkromme(nullptr);
    toonformules();
    // No rebuildscherm here: schoon deletes the runs and redraws.
    schoon();
}

void Tdvbasisform::toonformules() {
    const QString x = fromCp1252(variabele());
    if (QAction* a = knop(QStringLiteral("f(x)"))) a->setText(QStringLiteral("f(%1)").arg(x));
    functielabel_->setText(QStringLiteral("f(%1)=").arg(x));
    const bool kromme = krommetoegestaan();
    // The button also needs no run. The menu item does not, because zetinvoer disables the whole
    // Invoer menu during a run.
    if (QAction* a = knop(QStringLiteral("x(t),y(t)"))) a->setEnabled(kromme && !bezig());
    if (QAction* a = menuitem(QStringLiteral("Kromme..."))) a->setEnabled(kromme);

    const Dvgrafieken& g = grafieken();
    const tfunctie* v = vergelijking();
    vergelijking_->toonfunctie(std::make_unique<tfunctie>(v ? *v : tfunctie()));
    vergelijking_->adjustSize();
    const bool vergelijkingtonen =
        menuitem(QStringLiteral("Differentiaalvergelijking"))->isChecked();
    // The whole row is hidden, label included.
    vergelijking_->parentWidget()->setVisible(vergelijkingtonen);

    const tfunctie* f = g.extrafunctie();
    // Without an extra function the old formula is not refreshed; its row is hidden by the next
    // line.
    if (f) {
        functie_->toonfunctie(std::make_unique<tfunctie>(*f));
        functie_->adjustSize();
    }
    functierij_->setVisible(f && menuitem(QStringLiteral("Functievoorschrift"))->isChecked());
    const tkromme* k = g.kromme();
    if (k) {
        krommex_->toonfunctie(std::make_unique<tfunctie>(*k->xfunctie));
        krommey_->toonfunctie(std::make_unique<tfunctie>(*k->yfunctie));
        krommex_->adjustSize();
        krommey_->adjustSize();
    }
    krommerij_->setVisible(k && kromme &&
                           menuitem(QStringLiteral("Vergelijkingen kromme"))->isChecked());
    // The slider bars are rebuilt on every call, so they follow the current function and curve.
    vernieuwschuiven();
}

void Tdvbasisform::vernieuwschuiven() {
    // QPointer turns into null for bars that are already gone, and deleteLater defers each
    // deletion to the event loop.
    for (const QPointer<TFrame1>& s : schuiven_)
        if (s) s->deleteLater();
    schuiven_.clear();
    for (TFrame1* balk : maakschuifbalken(grafieken().lijst(), centralWidget())) {
        schuifruimte_->addWidget(balk);
        connect(balk, &TFrame1::waardeGewijzigd, this, [this](const QString& n, long double w) {
            // The slider's name is converted back to Cp1252 to match the list's names, and the
            // picture is redrawn with the new value.
            grafieken().lijst().zetschuifwaarde(toCp1252(n), w);
            rebuildscherm();
        });
        schuiven_.emplace_back(balk);
    }
}

// ---- axes and view ----------------------------------------------------------------------

void Tdvbasisform::assenclick() {
    if (bezig()) return;
    Asopties opties;
    // The names are the equation's variables; they are chosen elsewhere.
    opties.namenknop = false;
    t_assen& assen = grafieken().assen();
    if (!assenInstellen(assen, opties, this).geaccepteerd) return;
    // After new axes the graphs are compiled again and the view is reset from the document, not
    // counted as a zoom.
    grafieken().compileer();
    toondocumentvenster();
}

void Tdvbasisform::vierkantclick() {
    if (bezig()) return;
    // The flag is only set for the duration of this call, so only a view change the picture
    // reports during it is taken as the window's own.
    eigenvenster_ = true;
    beeld_->vierkant();
    eigenvenster_ = false;
}

void Tdvbasisform::origineelclick() {
    if (bezig()) return;
    eigenvenster_ = true;
    beeld_->origineel(grafieken().assen());
    eigenvenster_ = false;
}

void Tdvbasisform::zoomknop(bool uit) {
    if (bezig()) return;
    if (uit)
        beeld_->uitzoomen();
    else
        beeld_->inzoomen();
}

void Tdvbasisform::toondocumentvenster() {
    beeld_->toonassen(grafieken().assen());
    venstergewijzigd(false);
}

void Tdvbasisform::rebuildscherm() {
    beeld_->herteken();
}

void Tdvbasisform::toonmarker() {
    beeld_->update();
}

QImage Tdvbasisform::afbeelding() const {
    return beeld_->achtergrond();
}

// ---- runs and input ------------------------------------------------------------------------

void Tdvbasisform::zetinvoer(bool aan) {
    for (QMenu* m : {invoermenu_, instellingenmenu_, assenmenu_, methodemenu_, beeldmenu_})
        m->setEnabled(aan);
    for (const char* naam : {"D.V.", "f(x)", "Assen", "Orthonormaal", "Inzoomen", "Uitzoomen",
                             "Slepen grafiek", "Origineel", "Wissel richting", "Schoon"})
        if (QAction* a = knop(QString::fromLatin1(naam))) a->setEnabled(aan);
    if (QAction* a = knop(QStringLiteral("x(t),y(t)"))) a->setEnabled(aan && krommetoegestaan());
    for (QAction* a : bestandmenu_->actions())
        if (a->objectName() != QLatin1String("Hoofdmenu")) a->setEnabled(aan);
}

void Tdvbasisform::meldnaeinde(const QString& tekst) {
    // The message is only stored; the loop's einde callback shows it.
    melding_ = tekst;
}

void Tdvbasisform::negeerdrukken() {
    // The times are in milliseconds since the epoch. The starting value 0 means presses are never
    // ignored until the first call.
    negeertot_ = QDateTime::currentMSecsSinceEpoch() + NEGEERMS;
}

bool Tdvbasisform::druknegeren() const {
    return QDateTime::currentMSecsSinceEpoch() < negeertot_;
}

// ---- events ---------------------------------------------------------------------------------

void Tdvbasisform::closeEvent(QCloseEvent* e) {
    // The run is stopped before the window closes, so no step runs on a closed window.
    loop_->stop();
    TshoweditForm::closeEvent(e);
}

bool Tdvbasisform::eventFilter(QObject* o, QEvent* e) {
    // A new size redraws the picture, so a run on it ends.
    if (o == beeld_ && e->type() == QEvent::Resize && bezig()) loop_->stop();
    return TshoweditForm::eventFilter(o, e);
}

} // namespace lumetra
