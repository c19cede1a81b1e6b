/*
 * Drives the window for two simultaneous equations dx/dt = f and dy/dt = g, shown in four panes
 * held in nested splitters, with a side panel for the start values t, x and y and the two
 * formulas. It builds its own menu and toolbar on TshoweditForm and runs solutions through a
 * Loopknoppen, whose voorbereiden, stap and einde callbacks call startoplossen, volgendestap and
 * sluitenoplossen. Valid start edits go straight into the shared document; during a run the boxes
 * show the moving point instead, and the end of the run fills them from the document again. Each
 * pane redraws its background from the document and the stored runs and draws the current marker
 * on top.
 */
#include "modules/diffeq/tlindvform.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QSplitter>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include <utility>

#include "editor/tformule.h"
#include "editor/tnumberedit.h"
#include "graphwin/knoppictogrammen.h"
#include "modules/diffeq/dvbestandkeuze.h"
#include "modules/diffeq/dvwidgets.h"
#include "modules/diffeq/lindvvlak.h"
#include "modules/diffeq/taslindvform.h"
#include "modules/diffeq/tdeflindvform.h"
#include "modules/frame/leesformule.h"
#include "modules/frame/loopknoppen.h"
#include "platform/canvas.h"
#include "platform/melding.h"
#include "platform/textcodec.h"
#include "shell/help.h"

namespace lumetra {

namespace {

constexpr int HELP_SDV = 805;
// The side panel has a fixed width of 250 pixels.
constexpr int PANEELBREEDTE = 250;
const Looptempo TEMPO{1000, 50, 1, 1, true};

// Removes mnemonic marks so object names match the plain names looked up later, for example
// "O&pslaan" becomes "Opslaan".
QString zonderampersand(QString s) {
    return s.remove(QLatin1Char('&'));
}

} // namespace

Tlindvform::Tlindvform(std::unique_ptr<tlindvobject>& doc, QString& pad, const QString& map,
                       const tinstelobject& profiel, QWidget* parent)
    : TshoweditForm(QStringLiteral("Simultane differentiaalvergelijkingen"), HELP_SDV, &profiel,
                    parent),
      doc_(doc), pad_(pad), map_(map), profiel_(profiel) {
    maakcontrols();
    zetbestand(pad_);
    resize(1000, 700);
}

Tlindvform::~Tlindvform() {
    // Detaches this form from the panes before they are destroyed with the widget tree, so a late
    // event does not reach eventFilter.
    for (Lindvvlak* v : vlakken_)
        v->removeEventFilter(this);
}

bool Tlindvform::bezig() const {
    // The run state is the loop machine's, so the toolbar buttons and this window agree on it.
    return loop_->machine().bezig();
}

QAction* Tlindvform::menuitem(const QString& naam) const {
    // Searches every menu under the menu bar and returns the first action with that object name,
    // or nullptr when there is none.
    for (QMenu* m : menuBar()->findChildren<QMenu*>())
        for (QAction* a : m->actions())
            if (a->objectName() == naam) return a;
    return nullptr;
}

void Tlindvform::maakcontrols() {
    QMenu* bestand = menuBar()->addMenu(QStringLiteral("&Bestand"));
    // Each File item's object name is its text without '&', which is what menuitem and zetinvoer
    // look for.
    auto item = [this, bestand](const QString& tekst, auto doe) {
        QAction* a = bestand->addAction(tekst);
        a->setObjectName(zonderampersand(tekst));
        connect(a, &QAction::triggered, this, doe);
    };
    item(QStringLiteral("&Openen..."), [this] { openen(); });
    item(QStringLiteral("O&pslaan"), [this] { opslaan(false); });
    item(QStringLiteral("opslaan &Als..."), [this] { opslaan(true); });
    bestand->addSeparator();
    item(QStringLiteral("&Print"), [this] { printen(); });
    item(QStringLiteral("&Help"), [] { toonhelp(HELP_SDV); });
    item(QStringLiteral("&Hoofdmenu"), [this] { close(); });

    QToolBar* balk = knoppenbalk();
    voegknoptoe(QStringLiteral("D.V."), QStringLiteral("Differenentiaalvergelijking"),
                QStringLiteral("D.V."), [this] { definedv(QStringLiteral("Sluit")); });
    QAction* assen = voegknoptoe(QStringLiteral("Assen"), QStringLiteral("Assen"),
                                 QStringLiteral("Assen"), [this] { assenclick(); });
    assen->setIcon(knoppictogram(Knoppictogram::AssenInstellen));
    balk->addSeparator();
    // The two direction buttons form an exclusive group, and their object names "vooruit" and
    // "achteruit" are what prepareform and zetvooruit compare against.
    richting_ = new QActionGroup(this);
    for (bool vooruit : {false, true}) {
        QAction* a =
            voegknoptoe(vooruit ? QStringLiteral("t \u2192") : QStringLiteral("\u2190 t"),
                        vooruit ? QStringLiteral("Vooruit in t") : QStringLiteral("Achteruit in t"),
                        vooruit ? QStringLiteral("vooruit") : QStringLiteral("achteruit"),
                        [this, vooruit] { zetvooruit(vooruit); });
        a->setCheckable(true);
        richting_->addAction(a);
    }
    balk->addSeparator();
    loop_ = new Loopknoppen(balk, TEMPO, this);
    loop_->bewaak(this);
    loop_->voorbereiden = [this] { return startoplossen(); };
    loop_->stap = [this] { return volgendestap(); };
    // A message set during the run is shown only after sluitenoplossen, through a zero-delay timer
    // so the warning opens after the loop's end handling has returned.
    loop_->einde = [this] {
        sluitenoplossen();
        if (melding_.isEmpty()) return;
        QTimer::singleShot(0, this, [this] {
            // std::exchange empties melding_ before the message is shown, so each message appears
            // once.
            const QString m = std::exchange(melding_, QString());
            if (!m.isEmpty()) melding(m, MELDING_WAARSCHUWING);
        });
    };
    balk->addSeparator();
    voegknoptoe(QStringLiteral("Schoon"), QStringLiteral("Schoon"), QStringLiteral("Schoon"),
                [this] { schoon(); });
    voegslotknoppentoe();

    auto* midden = new QWidget(this);
    auto* rij = new QHBoxLayout(midden);
    rij->setContentsMargins(4, 4, 4, 4);
    splitter_ = new QSplitter(Qt::Vertical, midden);
    splitter_->setObjectName(QStringLiteral("vlakken"));
    // The phase plane and the 3-D view above, t-x and t-y below.
    const std::array<std::array<Vlak, 2>, 2> indeling{
        {{Vlak::XY, Vlak::Drie}, {Vlak::TX, Vlak::TY}}};
    // Each pane gets this form as its event filter, a painter for its background built from the
    // document and stored runs, and an overlay for the marker; vlakken_ is indexed by the pane's
    // Vlak value.
    for (std::size_t r = 0; r < 2; ++r) {
        rijen_[r] = new QSplitter(Qt::Horizontal, splitter_);
        for (Vlak v : indeling[r]) {
            auto* vlak = new Lindvvlak(v, rijen_[r]);
            vlak->installEventFilter(this);
            vlak->zettekenaar([this, v](QPainter& p, QSize maat) {
                return tekenvlak(p, maat, v, *doc_, oplossingen_);
            });
            vlak->zetbovenop([this](QPainter& p, const Vlakbeeld& b) {
                // During a run the marker takes its direction from the run's record, otherwise
                // from the document.
                const bool vooruit = run_ ? run_->record().vooruit : doc_->vooruit;
                tekenmarker(p, b, *doc_, markerpunt(), vooruit);
            });
            vlakken_[std::size_t(v)] = vlak;
        }
    }
    rij->addWidget(splitter_, 1);
    rij->addWidget(maakpaneel());
    setCentralWidget(midden);
}

QWidget* Tlindvform::maakpaneel() {
    auto* paneel = new QWidget(this);
    paneel->setObjectName(QStringLiteral("paneel"));
    paneel->setFixedWidth(PANEELBREEDTE);
    auto* kolom = new QVBoxLayout(paneel);
    kolom->setContentsMargins(4, 0, 0, 0);
    auto* startgroep = new QGroupBox(QStringLiteral("Start"), paneel);
    auto* vorm = new QFormLayout(startgroep);
    const char* namen[] = {"x", "y", "t"};
    // start_ holds x, y and t at indices 0, 1 and 2, while the form shows them in the order t, x,
    // y.
    for (std::size_t i = 0; i < 3; ++i) {
        auto* box = new tnumberedit(startgroep);
        box->setObjectName(QString::fromLatin1(namen[i]));
        box->setIncrement(0.1L);
        start_[i] = box;
        connect(box, &tnumberedit::gewijzigd, this, &Tlindvform::startgewijzigd);
    }
    vorm->addRow(QStringLiteral("t :"), start_[2]);
    vorm->addRow(QStringLiteral("x :"), start_[0]);
    vorm->addRow(QStringLiteral("y :"), start_[1]);
    kolom->addWidget(startgroep);
    kolom->addStretch(1);
    methode_ = new QLabel(paneel);
    methode_->setObjectName(QStringLiteral("methodelabel"));
    QFont vet = methode_->font();
    vet.setBold(true);
    methode_->setFont(vet);
    stap_ = new QLabel(paneel);
    stap_->setObjectName(QStringLiteral("staplabel"));
    kolom->addWidget(methode_);
    kolom->addWidget(stap_);
    auto* formules = new QGroupBox(QStringLiteral("Vergelijkingen"), paneel);
    auto* f = new QVBoxLayout(formules);
    for (std::size_t i = 0; i < 2; ++i) {
        auto* r = new QHBoxLayout;
        breuken_[i] = new Breuklabel(i == 0 ? QStringLiteral("dx") : QStringLiteral("dy"),
                                     QStringLiteral("dt"));
        formules_[i] = leesformule(formules);
        formules_[i]->setObjectName(i == 0 ? QStringLiteral("f") : QStringLiteral("g"));
        r->addWidget(breuken_[i], 0, Qt::AlignVCenter);
        r->addWidget(formules_[i], 0, Qt::AlignVCenter);
        r->addStretch(1);
        f->addLayout(r);
    }
    // Double-clicking the first formula opens the definition dialog, but only when no run is
    // going.
    connect(formules_[0], &Tformule::dubbelklik, this, [this] {
        if (!bezig()) definedv(QStringLiteral("Sluit"));
    });
    kolom->addWidget(formules);
    return paneel;
}

// ---- the document ------------------------------------------------------------------

void Tlindvform::prepareform() {
    const tlindvobject& d = *doc_;
    loop_->zetsnelheid(SNELHEID_NORMAAL);
    toonstart();
    methode_->setText(methodenaam(Dvmethode(d.methode)));
    stap_->setText(QStringLiteral("Rekenstap  ") + fromCp1252(d.staptekst));
    // The formula widgets receive their own copies of f and g, so replacing the document leaves
    // them valid.
    formules_[0]->toonfunctie(std::make_unique<tfunctie>(*d.f));
    formules_[1]->toonfunctie(std::make_unique<tfunctie>(*d.g));
    for (Tformule* t : formules_)
        t->adjustSize();
    // Checks the direction action whose name matches the document's direction, which unchecks the
    // other.
    for (QAction* a : richting_->actions())
        a->setChecked((a->objectName() == QLatin1String("vooruit")) == d.vooruit);
    zetbestand(pad_);
    rebuildscherm();
}

void Tlindvform::toonstart() {
    const tlindvobject& d = *doc_;
    const std::string* teksten[] = {&d.x0tekst, &d.y0tekst, &d.t0tekst};
    const extended waarden[] = {d.x0, d.y0, d.t0};
    for (std::size_t i = 0; i < 3; ++i) {
        // A stored text is shown as typed; only an empty text falls back to the numeric value.
        if (fromCp1252(*teksten[i]).trimmed().isEmpty())
            start_[i]->zetwaarde(waarden[i]);
        else
            start_[i]->zetinvoer(fromCp1252(*teksten[i]));
    }
}

void Tlindvform::startgewijzigd() {
    // During a run the boxes show the moving point, which must not become the document's start.
    if (bezig()) return;
    tlindvobject& d = *doc_;
    extended* waarden[] = {&d.x0, &d.y0, &d.t0};
    std::string* teksten[] = {&d.x0tekst, &d.y0tekst, &d.t0tekst};
    for (std::size_t i = 0; i < 3; ++i) {
        // A box that does not parse or is empty leaves its document field unchanged; a valid one
        // stores both the value and the trimmed text.
        if (!start_[i]->correct() || start_[i]->leeginvoer()) continue;
        *waarden[i] = start_[i]->value();
        *teksten[i] = toCp1252(start_[i]->text().trimmed());
    }
    // Only a repaint is needed, since the start point shows in the marker overlay and not in the
    // pane backgrounds.
    for (Lindvvlak* v : vlakken_)
        v->update();
}

bool Tlindvform::definedv(const QString& laatste) {
    if (bezig()) loop_->stop();
    Tdeflindvform dialoog(*doc_, pad_, map_, profiel_, laatste, this);
    // On cancel the document stays as it was.
    if (dialoog.exec() != QDialog::Accepted) return false;
    // Assigning through the reference replaces the caller's document too; stored runs belong to
    // the old equations and are dropped.
    doc_ = dialoog.neemdocument();
    pad_ = dialoog.pad();
    oplossingen_.clear();
    prepareform();
    return true;
}

void Tlindvform::assenclick() {
    if (bezig()) return;
    Taslindvform dialoog(*doc_, this);
    if (dialoog.exec() != QDialog::Accepted) return;
    // The dialog's settings are copied into the document only on OK, and the panes are then
    // redrawn in full.
    dialoog.neemover(*doc_);
    rebuildscherm();
}

void Tlindvform::zetvooruit(bool aan) {
    if (bezig()) return;
    doc_->vooruit = aan;
    // Keeps both buttons matched to the document even when called from code.
    for (QAction* a : richting_->actions())
        a->setChecked((a->objectName() == QLatin1String("vooruit")) == aan);
    for (Lindvvlak* v : vlakken_)
        v->update();
}

void Tlindvform::schoon() {
    if (bezig()) return;
    oplossingen_.clear();
    rebuildscherm();
}

void Tlindvform::rebuildscherm() {
    // herteken redraws the pane backgrounds, unlike update, which only repaints them.
    for (Lindvvlak* v : vlakken_)
        v->herteken();
}

QImage Tlindvform::afbeelding() const {
    // The four panes as they stand, in one picture.
    QImage beeld(splitter_->size(), QImage::Format_RGB32);
    beeld.fill(Qt::white);
    QPainter p(&beeld);
    for (Lindvvlak* v : vlakken_)
        p.drawImage(v->mapTo(splitter_, QPoint(0, 0)), v->achtergrond());
    return beeld;
}

void Tlindvform::openen() {
    if (bezig()) loop_->stop();
    if (!openbestand(this, sdesoort(), map_, pad_, laadsde, doc_)) return;
    oplossingen_.clear();
    prepareform();
}

void Tlindvform::opslaan(bool als) {
    if (bezig()) loop_->stop();
    if (TshoweditForm::opslaan(als, sdesoort().filter, sdesoort().extensie, map_,
                               [this](const QString& pad) { return bewaarsde(*doc_, pad); }))
        pad_ = bestand();
}

// ---- the run --------------------------------------------------------------------------------

Sdvpunt Tlindvform::markerpunt() const {
    // During a run the marker is the run's current point; otherwise it is the document's start
    // point.
    if (run_) return run_->punt();
    return {doc_->x0, doc_->y0, doc_->t0};
}

void Tlindvform::zetinvoer(bool aan) {
    for (tnumberedit* b : start_)
        b->setEnabled(aan);
    // Names without a matching action are skipped.
    for (const char* naam : {"D.V.", "Assen", "vooruit", "achteruit", "Schoon"})
        if (QAction* a = knop(QString::fromLatin1(naam))) a->setEnabled(aan);
    for (const char* naam : {"Openen...", "Opslaan", "opslaan Als..."})
        if (QAction* a = menuitem(QString::fromLatin1(naam))) a->setEnabled(aan);
    // The panes keep their size while a run draws on them.
    for (QSplitter* s : {splitter_, rijen_[0], rijen_[1]})
        for (int i = 1; i < s->count(); ++i)
            s->handle(i)->setEnabled(aan);
}

bool Tlindvform::startoplossen() {
    const tlindvobject& d = *doc_;
    // Both right-hand sides must be defined at the start point, or the run does not start.
    if (!d.fx()(d.x0, d.y0, d.t0).defined || !d.gy()(d.x0, d.y0, d.t0).defined) {
        melding(QStringLiteral("Neem een ander begin punt"), MELDING_WAARSCHUWING);
        return false;
    }
    // An invalid step size in the document is replaced by STANDAARDSTAP for this run without
    // changing the document.
    const extended h = geldigestap(d.stapgrootte) ? d.stapgrootte : STANDAARDSTAP;
    run_.emplace(d.fx(), d.gy(),
                 Lindvrun::tsolve{d.x0, d.y0, d.t0, d.vooruit, Dvmethode(d.methode), 0, h}, d.tmax);
    zetinvoer(false);
    vlakken_[std::size_t(Vlak::XY)]->setFocus();
    return true;
}

bool Tlindvform::volgendestap() {
    if (!run_ || !run_->bezig()) return false;
    Sdvpunt van;
    // volgende returns true when it made a step and puts the previous point in van; the segment
    // from van to the new point is drawn on all four panes.
    if (run_->volgende(van)) {
        const Sdvpunt naar = run_->punt();
        for (Lindvvlak* v : vlakken_)
            v->tekenop([&](QPainter& p, const Vlakbeeld& b) {
                Canvas c(p);
                tekenstap(c, b, van, naar);
            });
        // The start boxes follow the run; startgewijzigd ignores them while the run is going.
        start_[0]->zetwaarde(naar.x);
        start_[1]->zetwaarde(naar.y);
        start_[2]->zetwaarde(naar.t);
    }
    // The failure message is kept for the einde callback, which shows it after the run ends.
    if (run_->einde() == Dveinde::Mislukt) melding_ = QStringLiteral("Afgeleide bestaat niet");
    return run_->bezig();
}

void Tlindvform::sluitenoplossen() {
    // Only runs with at least one step are stored for redraws.
    if (run_ && run_->record().aantal >= 1) oplossingen_.push_back(run_->record());
    run_.reset();
    // The boxes go back to the document's start values, which the run left unchanged.
    toonstart();
    zetinvoer(true);
    for (Lindvvlak* v : vlakken_)
        v->update();
}

// ---- events ---------------------------------------------------------------------------------

void Tlindvform::closeEvent(QCloseEvent* e) {
    // Stops any run before the form closes.
    loop_->stop();
    TshoweditForm::closeEvent(e);
}

bool Tlindvform::eventFilter(QObject* o, QEvent* e) {
    // Resizing any pane while a run is going stops the run.
    if (e->type() == QEvent::Resize && bezig())
        for (Lindvvlak* v : vlakken_)
            if (o == v) loop_->stop();
    return TshoweditForm::eventFilter(o, e);
}

} // namespace lumetra
