/*
 * Builds and runs the graphing window. The constructor lays out the paint box with two hidden
 * scroll bars and an empty row for slider bars beneath them. It then wires the paint box's mouse
 * and drawing signals, makes the animation on the paint box, and builds the menus, the toolbar and
 * the docked list. After a change to the document, documentgewijzigd marks it changed, calls
 * registreer, and may take the axes' ranges as the scroll base; it then refreshes the list, the
 * value tables, the sliders and the picture, in that order. Each drawing pass ends in gekend,
 * which derives the key step and the decimals from the drawn ranges. toonmodaal runs its own event
 * loop, which closeEvent ends through the gesloten signal.
 */
#include "graphwin/ttekengrafiekform.h"

#include <QCloseEvent>
#include <QDockWidget>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QSettings>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include "engine/codepage.h"
#include "graphwin/asopties.h"
#include "graphwin/tasinstelform.h"
#include "graphwin/tasnamenform.h"
#include "graphwin/tframe1.h"
#include "graphwin/tkeuzelijstform.h"
#include "graphwin/tlijstform.h"
#include "graphwin/twaardetabelform.h"
#include "graphwin/venstermodel.h"
#include "platform/colors.h"
#include "platform/melding.h"
#include "shell/help.h"

namespace lumetra {

namespace {

// Where the user's own settings keep the window's place and size.
const QString GEOMETRIESLEUTEL = QStringLiteral("grafiekvenster/geometrie");

// The first entry of these menus and their submenus with this caption.
QAction* opopschrift(const QList<QAction*>& acties, const QString& opschrift) {
    // The search is depth first: a submenu's entries are searched before the entries after it, so
    // the match is the first in menu order. Separators are skipped, and captions are compared with
    // every '&' removed, so "&Opslaan" matches "Opslaan".
    for (QAction* a : acties) {
        // An action that opens a submenu is never a match itself; only the entries inside it can
        // be.
        if (const QMenu* sub = a->menu()) {
            if (QAction* gevonden = opopschrift(sub->actions(), opschrift)) return gevonden;
        } else if (!a->isSeparator() && QString(a->text()).remove(QLatin1Char('&')) == opschrift) {
            return a;
        }
    }
    return nullptr;
}

} // namespace

Ttekengrafiekform::Ttekengrafiekform(Grafiekomgeving omgeving, QWidget* parent)
    : QMainWindow(parent), omgeving_(std::move(omgeving)) {
    setWindowTitle(QStringLiteral("Grafieken tekenen"));
    resize(1000, 720);
    // A graph document dropped on the window opens in it.
    setAcceptDrops(true);

    auto* midden = new QWidget(this);
    auto* kolom = new QVBoxLayout(midden);
    kolom->setContentsMargins(0, 0, 0, 0);
    kolom->setSpacing(0);
    auto* rij = new QHBoxLayout;
    rij->setSpacing(0);
    vlak_ = new Tekenvlak(midden);
    // The paint box gets the document at once, so it can draw before prepareform runs.
    vlak_->zetdocument(&document());
    vscroll_ = new QScrollBar(Qt::Vertical, midden);
    hscroll_ = new QScrollBar(Qt::Horizontal, midden);
    // Both bars run from -100 to 100, and 0 stands for basis_. Moving either bar computes a window
    // from basis_ and both positions and shows it with alsbasis false, so the base stays fixed
    // while the user scrolls.
    for (QScrollBar* s : {vscroll_, hscroll_}) {
        s->setRange(-100, 100);
        s->hide();
        connect(s, &QScrollBar::valueChanged, this, [this] {
            zetvenster(scrollvenster(basis_, hscroll_->value(), vscroll_->value()), false);
        });
    }
    rij->addWidget(vlak_, 1);
    rij->addWidget(vscroll_);
    kolom->addLayout(rij, 1);
    kolom->addWidget(hscroll_);
    // vernieuwschuiven puts the slider bars into this layout, below the horizontal scroll bar.
    schuifruimte_ = new QVBoxLayout;
    schuifruimte_->setSpacing(0);
    kolom->addLayout(schuifruimte_);
    setCentralWidget(midden);

    connect(vlak_, &Tekenvlak::gedrukt, this, &Ttekengrafiekform::gedrukt);
    connect(vlak_, &Tekenvlak::bewogen, this, &Ttekengrafiekform::bewogen);
    connect(vlak_, &Tekenvlak::losgelaten, this, &Ttekengrafiekform::losgelaten);
    // gekend runs after every drawing pass of the paint box.
    connect(vlak_, &Tekenvlak::getekend, this, &Ttekengrafiekform::gekend);

    animatie_ = std::make_unique<Grafiekanimatie>(*vlak_);
    connect(animatie_.get(), &Grafiekanimatie::gestopt, this, &Ttekengrafiekform::animatiegestopt);

    maakmenus();
    maaktoolbar();
    maaklijst();
}

Ttekengrafiekform::~Ttekengrafiekform() {
    // The widgets hide while the window goes and say so; by then the
    // window's own members are gone, so nobody may listen any more.
    for (QObject* kind : findChildren<QObject*>())
        kind->disconnect(this);
}

QAction* Ttekengrafiekform::actie(Grafiekactie a) const {
    // Each handle must have been stored through houd while the menus were built. An unfilled slot
    // is null, and only the assert catches that, in debug builds.
    QAction* q = acties_[std::size_t(a)];
    Q_ASSERT(q);
    return q;
}

QAction* Ttekengrafiekform::menuactie(const QString& opschrift) const {
    return opopschrift(menuBar()->actions(), opschrift);
}

QAction* Ttekengrafiekform::knop(Grafiekknop nummer) const {
    // Unlike actie, this returns null for a button that is not in knoppen_, so callers test the
    // result.
    const auto it = knoppen_.find(nummer);
    return it == knoppen_.end() ? nullptr : it->second;
}

QAction* Ttekengrafiekform::maakactie(QMenu* menu, const QString& tekst, std::function<void()> doe,
                                      bool aanuit) {
    QAction* a = menu->addAction(tekst);
    a->setCheckable(aanuit);
    // The function is moved into the handler, and triggered's checked argument is not passed on.
    connect(a, &QAction::triggered, this, [doe = std::move(doe)] { doe(); });
    return a;
}

QAction* Ttekengrafiekform::houd(Grafiekactie handvat, QAction* a) {
    acties_[std::size_t(handvat)] = a;
    return a;
}

// ---- the program's choices ----

void Ttekengrafiekform::dosettings() {
    const Knoppenset& k = omgeving_.knoppen;
    // Each toolbar button is shown exactly when its number's bit is set; for example, with bit 13
    // clear, KNOP_SLEPEN hides.
    for (auto& [nummer, a] : knoppen_)
        a->setVisible(k.test(std::size_t(nummer)));
    // Button 8 decides for "Openen bestand" after button 2 did.
    actie(Grafiekactie::OpenenKnop)->setVisible(k.test(KNOP_OPENEN) && k.test(KNOP_OPENENBEWAREN));
    // The task button is hidden whatever the set says.
    if (QAction* a = knop(KNOP_OPDRACHT)) a->setVisible(false);
    // profielkeuzes runs after the button set, because its checks of isVisible must see what the
    // set left.
    if (const tinstelobject* p = omgeving_.profiel) profielkeuzes(*p);
    // The curve's trace and table come and go with the function's trace,
    // and with the curves.
    const bool trace =
        knop(KNOP_TRACE)->isVisible() && (!omgeving_.profiel || omgeving_.profiel->krommen);
    for (Grafiekactie a : {Grafiekactie::TraceKromme, Grafiekactie::TabelTraceKromme})
        actie(a)->setVisible(trace);
}

void Ttekengrafiekform::profielkeuzes(const tinstelobject& profiel) {
    // The profile's switches name menu entries as their captions do.
    const tinstelobject* p = &profiel;
    // The entries are found by caption through menuactie, and a caption that no entry has is
    // passed over. The match is exact, so "Opslaan" does not find "Opslaan Als"; both entries
    // follow the same switch.
    const std::pair<const char*, bool> keuzes[] = {
        {"Nieuwe Kromme", p->krommen},        {"Somgrafiek", p->som},
        {"Verschilgrafiek", p->verschil},     {"Schuifbalken", p->schuifbalk},
        {"Veel decimalen", p->veeldecimalen}, {"Opslaan", p->bewaren_bestanden},
        {"Opslaan Als", p->bewaren_bestanden}};
    for (const auto& [naam, aan] : keuzes)
        if (QAction* a = menuactie(QString::fromLatin1(naam))) a->setVisible(aan);
    // These two buttons can only go from shown to hidden here, so a button that the set hid stays
    // hidden.
    if (QAction* a = knop(KNOP_TOENAMEN)) a->setVisible(a->isVisible() && p->toenamendiagram);
    if (QAction* a = knop(KNOP_TRACE)) a->setVisible(a->isVisible() && p->trace);
}

void Ttekengrafiekform::prepareform() {
    // Showing the document is no change to it.
    const bool gewijzigd = document().gewijzigd;
    zetLettergroottedelta(document().letterdelta);
    // The views take the current document before documentgewijzigd redraws from it.
    volgdocument();
    // With no active item and at least one item, the first item becomes active; an empty document
    // keeps -1.
    if (document().actieveindex < 0 && document().aantal() > 0) document().actieveindex = 0;
    // Exactly one trace mode is checked. Any mode other than TRACE_CONTINUE shows as Stapjes.
    actie(Grafiekactie::TraceContinue)->setChecked(document().tracemodus == TRACE_CONTINUE);
    actie(Grafiekactie::TraceStapjes)->setChecked(document().tracemodus != TRACE_CONTINUE);
    // documentgewijzigd always sets the changed flag, so the flag saved above is put back on the
    // next line.
    documentgewijzigd(true);
    document().gewijzigd = gewijzigd;
    zettitel();
}

void Ttekengrafiekform::toonmodaal() {
    setWindowModality(Qt::ApplicationModal);
    // The window comes back where and as large as the user left it.
    const QByteArray geometrie = QSettings().value(GEOMETRIESLEUTEL).toByteArray();
    // With no saved geometry, the window keeps the constructor's 1000 by 720 size.
    if (!geometrie.isEmpty()) restoreGeometry(geometrie);
    show();
    QEventLoop lus;
    connect(this, &Ttekengrafiekform::gesloten, &lus, &QEventLoop::quit);
    // The caller is blocked here until closeEvent emits gesloten. Application modality keeps the
    // other windows from input meanwhile.
    lus.exec();
}

void Ttekengrafiekform::closeEvent(QCloseEvent* e) {
    stopanimatie();
    QSettings().setValue(GEOMETRIESLEUTEL, saveGeometry());
    // The value tables belong to this window and go with it.
    for (Twaardetabelform* t : waardetabellen())
        t->close();
    for (TFrame1* s : schuiven_)
        s->setEnabled(false);
    e->accept();
    // This ends toonmodaal's loop.
    Q_EMIT gesloten();
}

void Ttekengrafiekform::zettitel() {
    const std::string& naam = document().bestandsnaam;
    // For example, with bestandsnaam "a.grf" the title becomes "Grafieken tekenen | a.grf".
    setWindowTitle(
        naam.empty() ? QStringLiteral("Grafieken tekenen")
                     : QStringLiteral("Grafieken tekenen | %1").arg(QString::fromStdString(naam)));
}

void Ttekengrafiekform::meldstatus(const QString& tekst) {
    melding(tekst, MELDING_INFORMATIE);
}

// ---- the document and the picture ----

void Ttekengrafiekform::documentgewijzigd(bool bereikenovernemen) {
    tfunctielijst& doc = document();
    doc.gewijzigd = true;
    doc.registreer();
    // With bereikenovernemen set, the axes' ranges become both the shown ranges and the new scroll
    // base; otherwise the current view is kept.
    if (bereikenovernemen) zetvenster(doc.assen.venster(), true);
    vernieuwlijst();
    vernieuwtabellen();
    // The sliders are rebuilt before the picture is drawn.
    vernieuwschuiven();
    herteken();
}

void Ttekengrafiekform::zetvenster(const Venster& v, bool alsbasis) {
    vlak_->zetvenster(v);
    if (alsbasis) {
        basis_ = v;
        // Under the blockers, resetting the bars to 0 does not run their valueChanged handler,
        // which would compute a window from the old base. Position 0 then stands for v.
        const QSignalBlocker h(hscroll_), w(vscroll_);
        hscroll_->setValue(0);
        vscroll_->setValue(0);
    }
    herteken();
}

void Ttekengrafiekform::herteken() {
    tfunctielijst& doc = document();
    Tekenpasopties& o = vlak_->opties();
    // When the increments button is checked, the paint box gets the active item's index; otherwise
    // it gets -1. The button must exist.
    o.toename = knop(KNOP_TOENAMEN)->isChecked() ? doc.actieveindex : -1;
    o.lantaarnpaal = omgeving_.profiel && omgeving_.profiel->lantaarnpaal;
    vlak_->herteken();
}

void Ttekengrafiekform::gekend() {
    const Venster& v = vlak_->resultaat().venster;
    // The key step follows the x tick setting and the drawn window. The decimals follow the width:
    // xmin -5 and xmax 5 give decimalenvoorbereik(10).
    stap_ = toetsstap(document().assen.xstrepen, v);
    decimalen_ = decimalenvoorbereik(v.xmax - v.xmin);
    // A table panel opened now starts where a value table would.
    lijstform_->zettabelbegin({v.xmin, stap_ * 10});
    // A drawing message shows only while no animation runs. It goes through a zero-delay timer, so
    // the box opens after this pass returns, and the text is copied because the next pass replaces
    // the result.
    if (!vlak_->resultaat().melding.empty() && !animatie_->loopt())
        QTimer::singleShot(0, this, [this, m = vlak_->resultaat().melding] {
            melding(QString::fromStdString(cp1252ToUtf8(m)), MELDING_WAARSCHUWING);
        });
    vernieuwtrace();
}

// ---- the list of formulas and tables ----

void Ttekengrafiekform::maaklijst() {
    dock_ = new QDockWidget(QStringLiteral("Lijst"), this);
    dock_->setObjectName(QStringLiteral("lijst"));
    lijstform_ = new Tlijstform(document(), dock_);
    dock_->setWidget(lijstform_);
    addDockWidget(Qt::RightDockWidgetArea, dock_);
    // Only the increments depend on the active item, so a change of the active item redraws only
    // while they are shown.
    connect(lijstform_, &Tlijstform::actiefgewijzigd, this, [this] {
        if (knop(KNOP_TOENAMEN)->isChecked()) herteken();
    });
    connect(lijstform_, &Tlijstform::bewerk, this, &Ttekengrafiekform::wijzigitem);
    connect(lijstform_, &Tlijstform::verwijder, this, &Ttekengrafiekform::verwijderitem);
    connect(lijstform_, &Tlijstform::verwijderalle, this, &Ttekengrafiekform::verwijderalleitems);
    connect(lijstform_, &Tlijstform::uiterlijkgewijzigd, this, [this] {
        herteken();
        lijstform_->vernieuw();
    });
    // The list button follows the dock, also when the dock's own close button hides it.
    connect(dock_, &QDockWidget::visibilityChanged, this, [this](bool zichtbaar) {
        if (QAction* a = knop(KNOP_LIJST)) a->setChecked(zichtbaar);
    });
}

QListWidget* Ttekengrafiekform::lijst() const {
    return lijstform_->lijst();
}

void Ttekengrafiekform::vernieuwlijst() {
    lijstform_->vernieuw();
}

void Ttekengrafiekform::volgdocument() {
    // This is called after the document was replaced; each view takes the current one.
    vlak_->zetdocument(&document());
    lijstform_->zetdocument(document());
    for (Twaardetabelform* t : waardetabellen())
        t->zetdocument(document());
}

std::vector<Twaardetabelform*> Ttekengrafiekform::waardetabellen() const {
    std::vector<Twaardetabelform*> uit;
    // Closed tables leave a null QPointer and are skipped. tabellen_ itself is left as it is here.
    for (const QPointer<Twaardetabelform>& t : tabellen_)
        if (t) uit.push_back(t);
    return uit;
}

void Ttekengrafiekform::vernieuwtabellen() {
    // The pointers of closed windows are dropped first, so tabellen_ does not grow with every
    // table opened and closed.
    std::erase_if(tabellen_, [](const QPointer<Twaardetabelform>& t) { return t.isNull(); });
    for (Twaardetabelform* t : waardetabellen())
        t->ververs();
    lijstform_->tabelververs();
}

void Ttekengrafiekform::toonlijst(bool aan) {
    // Turning the list on in an empty document is refused with a message, the button is unchecked
    // again, and the dock and lijsttonen stay as they were.
    if (aan && document().aantal() == 0) {
        melding(QStringLiteral("Er zijn geen voorschriften voor de lijst"), MELDING_INFORMATIE);
        if (QAction* a = knop(KNOP_LIJST)) a->setChecked(false);
        return;
    }
    dock_->setVisible(aan);
    document().lijsttonen = aan;
}

// ---- slider parameters ----

void Ttekengrafiekform::vernieuwschuiven() {
    // A message box may hold a nested event loop open while the bars are
    // rebuilt, and deferred deletes wait for the outer loop: the old bars
    // leave the window now, so they are never shown beside the new ones.
    for (TFrame1* s : schuiven_) {
        schuifruimte_->removeWidget(s);
        s->hide();
        s->deleteLater();
    }
    schuiven_.clear();
    // The animation lets go of its slider before the old bars are deleted.
    animatie_->vergeetschuif();
    tfunctielijst& doc = document();
    // New bars are built from the document under the central widget. They are added in order, and
    // each one reports its moves to schuifgewijzigd.
    for (TFrame1* balk : maakschuifbalken(doc, centralWidget())) {
        schuifruimte_->addWidget(balk);
        connect(balk, &TFrame1::waardeGewijzigd, this,
                [this](const QString& n, long double w) { schuifgewijzigd(n, w); });
        schuiven_.push_back(balk);
    }
}

void Ttekengrafiekform::schuifgewijzigd(const QString& naam, extended waarde) {
    tfunctielijst& doc = document();
    // The bar gives its name in UTF-8, and the name is converted to code page 1252 before the
    // document is asked for it.
    const std::string n = utf8ToCp1252(naam.toStdString());
    doc.zetschuifwaarde(n, waarde);
    // This does not go through documentgewijzigd, which would rebuild every bar, the one being
    // moved included. Only the tables are refreshed, and the animation is told the UTF-8 name.
    doc.gewijzigd = true;
    vernieuwtabellen();
    animatie_->schuifbewogen(naam);
}

// ---- keys ----

void Ttekengrafiekform::keyPressEvent(QKeyEvent* e) {
    // Space is consumed only when pauzeerofhervat returns true; otherwise it goes on to the
    // default handling below.
    if (e->key() == Qt::Key_Space && animatie_->pauzeerofhervat()) return;
    // The arrows move a trace one step along its graph or curve.
    if ((e->key() == Qt::Key_Left || e->key() == Qt::Key_Right) &&
        trace_.pijltoets(e->key() == Qt::Key_Left, document(), tracebeeld())) {
        // When the trace moved, its balloons are redrawn and the key is consumed; otherwise the
        // arrow key goes on to QMainWindow.
        vernieuwtrace();
        return;
    }
    QMainWindow::keyPressEvent(e);
}

} // namespace lumetra
