/*
 * This is a two-tab window for the slope of f. On the first tab, a run takes the ten chords from P
 * with step h, from k = 10 down to 1. Each chord goes into the table, and the chord with Q is
 * drawn, also in the optional magnifying window. On the second tab, a run sweeps the difference
 * quotient across the view with a Hellingveger: it leaves dots in the picture and table rows at
 * the ticks, and it can show a user-given f'. basis_ holds the axes and graph, plus the sweep's
 * dots. Points and chords are painted over a copy of it. Loopknoppen drives startenoplossen, then
 * volgendestap until it returns false, then afsluitenoplossen.
 */
#include "modules/analysis/tkoordeform.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabBar>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "editor/tformule.h"
#include "editor/tnumberedit.h"
#include "engine/numbertext.h"
#include "graphwin/knoppictogrammen.h"
#include "graphwin/tabelfunctie.h"
#include "graphwin/tdefform3.h"
#include "graphwin/ttabelform.h"
#include "modules/analysis/analysebasis.h"
#include "modules/analysis/analysevakken.h"
#include "modules/analysis/strooktekenen.h"
#include "modules/frame/analysedocument.h"
#include "modules/frame/loopknoppen.h"
#include "modules/frame/modulebeeld.h"
#include "platform/canvas.h"
#include "platform/colors.h"
#include "platform/melding.h"
#include "platform/textcodec.h"
#include "plot/grafiektekenen.h"
#include "shell/help.h"
#include "shell/instelobject.h"

namespace lumetra {

namespace {

constexpr int HELP_HELLINGEN = 360;
// The side panel's fixed width in pixels.
constexpr int PANEELBREEDTE = 270;
// The fixed row height of both tables.
constexpr int RIJHOOGTE = 20;
// Each tab its own pace: ten chords slowly enough to follow, the sweep
// quicker, and at "Snel" eleven sweep positions a tick.
const Looptempo TEMPO_HELLING{300, 5, 1, 1, true};
const Looptempo TEMPO_GRAFIEK{100, 5, 1, 11, true};
// The colour of the user's f' graph and of its formula box.
constexpr BgrColor AFGELEIDEKLEUR = bgr::purple;
// The colour of chords, P's drop line, Q's ring and the sweep's dots.
constexpr BgrColor KOORDEKLEUR = bgr::red;

// The cell carries only ItemIsEnabled, so it can be neither selected nor edited.
QTableWidgetItem* cel(const QString& tekst,
                      Qt::Alignment uitlijning = Qt::AlignRight | Qt::AlignVCenter) {
    auto* c = new QTableWidgetItem(tekst);
    c->setTextAlignment(uitlijning);
    c->setFlags(Qt::ItemIsEnabled);
    return c;
}

// Texts from the engine are decoded with fromCp1252 before Qt shows them.
QString tekst(const std::string& s) {
    return fromCp1252(s);
}

// The profile's line thickness, clamped to the allowed graph range.
int dikte(const tinstelobject& profiel) {
    return std::clamp(profiel.diktegrafiek, MIN_GRAFIEKDIKTE, MAX_GRAFIEKDIKTE);
}

// The formula dialog as f' needs it: its own caption, which the dialog
// would set back when it opens.
class Afgeleidedialoog : public Tdefform3 {
  public:
    using Tdefform3::Tdefform3;

  protected:
    void showEvent(QShowEvent* e) override {
        setWindowTitle(QStringLiteral("Afgeleide"));
        Tdefform3::showEvent(e);
    }
};

// A pixel coordinate from a world value, kept inside what QPainter draws.
int pixel(extended v) {
    return schermcoord(v);
}

} // namespace

// The search starts at index 1. It returns the first function named GEBRUIKERSAFGELEIDE, or
// nullptr when there is none.
tfunctie* afgeleide(tfunctielijst& doc) {
    for (int i = 1; i < doc.aantal(); ++i)
        if (tfunctie* f = doc.functie(i); f && f->naam == GEBRUIKERSAFGELEIDE) return f;
    return nullptr;
}

// Every earlier f' is removed first, walking backwards so that removing one does not shift the
// indices still to visit. A null fa therefore just deletes f'. The document takes ownership of fa
// only when an analysed function exists. registreer runs in every case.
void zetafgeleide(tfunctielijst& doc, std::unique_ptr<tfunctie> fa) {
    for (int i = doc.aantal() - 1; i >= 1; --i)
        if (tfunctie* oud = doc.functie(i); oud && oud->naam == GEBRUIKERSAFGELEIDE)
            doc.verwijder(i);
    if (fa && analysef(doc)) {
        fa->naam = GEBRUIKERSAFGELEIDE;
        fa->aantalkopieen = 1;
        doc.voegtoe(std::move(fa));
    }
    doc.registreer();
}

// ---- "Probleem!!!" ----------------------------------------------------------------

Tprobleemform::Tprobleemform(const QString& x0tekst, QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Probleem!!!"));
    auto* kolom = new QVBoxLayout(this);
    kolom->addWidget(
        new QLabel(QStringLiteral("Het programma kan f(%1) niet berekenen.").arg(x0tekst), this));
    auto* rij = new QFormLayout;
    waarde_ = new tnumberedit(this);
    waarde_->setObjectName(QStringLiteral("waarde"));
    rij->addRow(QStringLiteral("f(%1)=").arg(x0tekst), waarde_);
    kolom->addLayout(rij);
    auto* knoppen = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    knoppen->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Annuleren"));
    // accepted goes to the overridden accept, so a non-number keeps the dialog open. Cancel
    // rejects directly.
    connect(knoppen, &QDialogButtonBox::accepted, this, &Tprobleemform::accept);
    connect(knoppen, &QDialogButtonBox::rejected, this, &QDialog::reject);
    kolom->addWidget(knoppen);
}

void Tprobleemform::accept() {
    // Only a number will do as f(x0).
    if (!waarde_->correct() || !waarde_->isgetal()) {
        QApplication::beep();
        waarde_->setFocus();
        return;
    }
    QDialog::accept();
}

// ---- "Zoom scherm" -----------------------------------------------------------------

Tkoordezoom::Tkoordezoom(QWidget* parent) : QWidget(parent, Qt::Tool) {
    setWindowTitle(QStringLiteral("Zoom scherm"));
    setMinimumSize(120, 80);
}

// Renders into an image of the widget's current size through tekenaar, then schedules a repaint.
// Without tekenaar the image is plain white. A zero size leaves the old image.
void Tkoordezoom::ververs() {
    if (width() <= 0 || height() <= 0) return;
    beeld_ = QImage(size(), QImage::Format_RGB32);
    beeld_.fill(Qt::white);
    if (tekenaar) {
        QPainter p(&beeld_);
        p.setFont(font());
        tekenaar(p, size());
    }
    update();
}

// Painting only copies the image that ververs made, so repaints never run tekenaar.
void Tkoordezoom::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, beeld_);
}

// The image has to be remade at the new size, or the old one would be copied at the wrong size.
void Tkoordezoom::resizeEvent(QResizeEvent*) {
    ververs();
}

// ---- the window ----------------------------------------------------------------------

Tkoordeform::Tkoordeform(tfunctielijst& analyse, const tinstelobject& profiel, QWidget* parent)
    : TshoweditForm(QStringLiteral("Hellingen"), HELP_HELLINGEN, &profiel, parent), doc_(analyse),
      profiel_(profiel), veger_([this](extended x) {
          // The sweeper asks for the analysed function at every evaluation, so a formula changed
          // between runs is used as it stands. Without a function it gets a default Evaluation.
          const tfunctie* f = analysef(doc_);
          return f ? f->Evaluate(x) : Evaluation{};
      }) {
    // maakcontrols creates beeld_ (inside maaktabvenster), so it must run before the drawer is
    // set. prepareform needs both the controls and the picture.
    maakcontrols();
    beeld_->zettekenaar(
        [this](QPainter& p, QSize maat, const Venster& v) { return teken(p, maat, v); });
    prepareform();
    setWindowState(Qt::WindowMaximized);
}

Tkoordeform::~Tkoordeform() {
    // Stops the picture from handing its events to this window while the window is being
    // destroyed.
    beeld_->removeEventFilter(this);
}

void Tkoordeform::maakcontrols() {
    QToolBar* balk = knoppenbalk();
    voegknoptoe(QStringLiteral("voorschrift"), QStringLiteral("Wijzig formule"),
                QStringLiteral("voorschrift"), [this] { wijzigvoorschrift(); });
    voegknoptoe(QStringLiteral("tabel"), QStringLiteral("Tabelinvoer"), QStringLiteral("tabel"),
                [this] { wijzigtabel(); });
    voegknoptoe(QStringLiteral("afgeleide"), QStringLiteral("Wijzig formule afgeleide"),
                QStringLiteral("afgeleide"), [this] { wijzigafgeleide(); });
    QAction* assen = voegknoptoe(QStringLiteral("Assen"), QStringLiteral("Assen"),
                                 QStringLiteral("assen"), [this] { assenclick(); });
    assen->setIcon(knoppictogram(Knoppictogram::AssenInstellen));
    QAction* zoom = voegknoptoe(QStringLiteral("Uitvergroten"), QStringLiteral("Uitvergroten"),
                                QStringLiteral("Uitvergroten"), [this] { zoomschakel(); });
    zoom->setCheckable(true);
    balk->addSeparator();
    loop_ = new Loopknoppen(balk, TEMPO_HELLING, this);
    // The run's three hooks. voorbereiden may refuse to start by returning false, and stap returns
    // false on its last step.
    loop_->voorbereiden = [this] { return startenoplossen(); };
    loop_->stap = [this] { return volgendestap(); };
    loop_->einde = [this] { afsluitenoplossen(); };
    // Ignored while a run goes. Otherwise Start follows whether there is a function, and the speed
    // now set is stored under the current tab, so wisseltab can put it back.
    connect(loop_, &Loopknoppen::gewijzigd, this, [this] {
        if (loop_->machine().bezig()) return;
        loop_->knop("Start")->setEnabled(analysef(doc_) != nullptr);
        // The speed chosen last stays with its tab.
        snelheden_[std::size_t(tab())] = loop_->machine().snelheid();
    });
    loop_->zetsnelheid(SNELHEID_NORMAAL);
    balk->addSeparator();
    voegknoptoe(QStringLiteral("Schoon"), QStringLiteral("Schoon"), QStringLiteral("Schoon"),
                [this] { tekenf(); });
    voegslotknoppentoe();

    // The callback sets beeld_ while maaktabvenster runs. maakformulevak below needs beeld_
    // already set.
    const Tabvenster t =
        maaktabvenster(this, QStringLiteral("Helling"), QStringLiteral("Hellinggrafiek"), this,
                       [this](Modulebeeld* b) {
                           beeld_ = b;
                           return maakpaneel();
                       });
    tabs_ = t.tabs;
    // f' stands at the top right of the picture, in its colour.
    const Formulevak f =
        maakformulevak(beeld_, QStringLiteral("afgeleide"), toQColor(AFGELEIDEKLEUR));
    afgeleidevlak_ = f.vak, afgeleidelabel_ = f.label, afgeleideformule_ = f.formule;

    // Connected last, because wisseltab uses paginas_, loop_ and the tables made above.
    connect(tabs_, &QTabBar::currentChanged, this, &Tkoordeform::wisseltab);
}

// Builds the h row of tab t. Its label, box and three buttons are stored at index t, and their
// object names carry t, so both tabs keep separate h values.
QWidget* Tkoordeform::maakhrij(int t, QWidget* ouder) {
    auto* rij = new QWidget(ouder);
    auto* vak = new QHBoxLayout(rij);
    vak->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel(rij);
    label->setObjectName(QStringLiteral("hlabel%1").arg(t));
    hlabels_[std::size_t(t)] = label;
    auto* box = new tnumberedit(rij);
    box->setObjectName(QStringLiteral("h%1").arg(t));
    // The arrows beside it multiply and divide; the box has none of its own.
    box->setTospin(false);
    h_[std::size_t(t)] = box;
    auto knop = [rij](const QString& naam, const QString& tekst, const QString& hint) {
        auto* k = new QToolButton(rij);
        k->setObjectName(naam);
        k->setText(tekst);
        k->setToolTip(hint);
        k->setAutoRaise(true);
        return k;
    };
    omhoog_[std::size_t(t)] =
        knop(QStringLiteral("omhoog%1").arg(t), QStringLiteral("▲"), QStringLiteral("h maal 10"));
    omlaag_[std::size_t(t)] = knop(QStringLiteral("omlaag%1").arg(t), QStringLiteral("▼"),
                                   QStringLiteral("h gedeeld door 10"));
    teken_[std::size_t(t)] =
        knop(QStringLiteral("teken%1").arg(t), QStringLiteral("±"), QStringLiteral("Teken van h"));
    vak->addWidget(label);
    vak->addWidget(box, 1);
    auto* pijlen = new QVBoxLayout;
    pijlen->setSpacing(0);
    pijlen->addWidget(omhoog_[std::size_t(t)]);
    pijlen->addWidget(omlaag_[std::size_t(t)]);
    vak->addLayout(pijlen);
    vak->addWidget(teken_[std::size_t(t)]);
    connect(omhoog_[std::size_t(t)], &QToolButton::clicked, this, [this, t] { hstap(t, true); });
    connect(omlaag_[std::size_t(t)], &QToolButton::clicked, this, [this, t] { hstap(t, false); });
    // The sign button does nothing while the box holds no valid number.
    connect(teken_[std::size_t(t)], &QToolButton::clicked, this, [this, t] {
        tnumberedit* b = h_[std::size_t(t)];
        if (b->correct()) b->zetwaarde(-b->value());
    });
    return rij;
}

// Three read-only columns that share the width. Rows are added one by one during a run.
QTableWidget* Tkoordeform::maaktabel(QWidget* ouder) {
    auto* t = new QTableWidget(0, 3, ouder);
    t->verticalHeader()->hide();
    t->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    t->verticalHeader()->setDefaultSectionSize(RIJHOOGTE);
    t->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionMode(QAbstractItemView::NoSelection);
    t->setFocusPolicy(Qt::NoFocus);
    t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return t;
}

// The stack's pages are added in tab order, because wisseltab selects a page by the tab's index.
QWidget* Tkoordeform::maakpaneel() {
    auto* paneel = new QWidget(this);
    paneel->setObjectName(QStringLiteral("paneel"));
    paneel->setFixedWidth(PANEELBREEDTE);
    auto* kolom = new QVBoxLayout(paneel);
    kolom->setContentsMargins(4, 0, 0, 0);

    auto* formulegroep = new QGroupBox(QStringLiteral("Voorschrift"), paneel);
    auto* formulevak = new QVBoxLayout(formulegroep);
    voorschrift_ = leesformule(formulegroep);
    voorschrift_->setObjectName(QStringLiteral("voorschriftformule"));
    formulevak->addWidget(leesformulestrook(voorschrift_, formulegroep));
    kolom->addWidget(formulegroep);

    paginas_ = new QStackedWidget(paneel);
    // The first tab: P, h and the chords.
    auto* eerste = new QWidget(paginas_);
    auto* eerstevak = new QVBoxLayout(eerste);
    eerstevak->setContentsMargins(0, 0, 0, 0);
    auto* punt = new QGroupBox(QStringLiteral("Punt P"), eerste);
    auto* puntvak = new QFormLayout(punt);
    x_ = new tnumberedit(punt);
    x_->setObjectName(QStringLiteral("x"));
    xlabel_ = new QLabel(punt);
    y_ = new QLabel(punt);
    y_->setObjectName(QStringLiteral("y"));
    puntvak->addRow(xlabel_, x_);
    auto* ynaam = new QLabel(QStringLiteral("y ="), punt);
    ynaam->setObjectName(QStringLiteral("ynaam"));
    puntvak->addRow(ynaam, y_);
    eerstevak->addWidget(punt);
    eerstevak->addWidget(maakhrij(HELLING, eerste));
    tabellen_[HELLING] = maaktabel(eerste);
    tabellen_[HELLING]->setObjectName(QStringLiteral("koordetabel"));
    eerstevak->addWidget(tabellen_[HELLING], 1);
    paginas_->addWidget(eerste);

    // The second tab: its own h and the table at the ticks.
    auto* tweede = new QWidget(paginas_);
    auto* tweedevak = new QVBoxLayout(tweede);
    tweedevak->setContentsMargins(0, 0, 0, 0);
    tweedevak->addWidget(maakhrij(HELLINGGRAFIEK, tweede));
    tabellen_[HELLINGGRAFIEK] = maaktabel(tweede);
    tabellen_[HELLINGGRAFIEK]->setObjectName(QStringLiteral("hellingtabel"));
    tweedevak->addWidget(tabellen_[HELLINGGRAFIEK], 1);
    paginas_->addWidget(tweede);
    kolom->addWidget(paginas_, 1);

    // Starting values: h = 0.1 for the sweep and h = 1 for the chords. prepareform may replace the
    // chord h from the ticks.
    h_[HELLINGGRAFIEK]->zetwaarde(0.1L);
    h_[HELLING]->zetwaarde(1);
    connect(x_, &tnumberedit::gewijzigd, this, &Tkoordeform::xgewijzigd);
    return paneel;
}

int Tkoordeform::tab() const {
    // The run buttons report before the tabs are made.
    return tabs_ ? tabs_->currentIndex() : HELLING;
}

void Tkoordeform::zettab(int t) {
    tabs_->setCurrentIndex(t);
}

QString Tkoordeform::afgeleidenaam() const {
    // The profile writes f' as dy/dx or f'(x), or names it in words.
    const QString x = tekst(doc_.assen.xnaam);
    if (profiel_.yis == 2) return QStringLiteral("Afgeleide ");
    return profiel_.toondydx ? QStringLiteral("d%1/d%2 =").arg(tekst(doc_.assen.ynaam), x)
                             : QStringLiteral("f'(%1) =").arg(x);
}

QString Tkoordeform::hlabel() const {
    // The profile writes a small increase as Δ with the variable, or in words.
    return profiel_.delta ? QStringLiteral("Δ%1 =").arg(tekst(doc_.assen.xnaam))
                          : QStringLiteral("voor h is");
}

// ---- P and h ------------------------------------------------------------------------

void Tkoordeform::zetx(extended x) {
    // Calls xgewijzigd itself, so P, y and the picture follow the new x at once.
    x_->zetwaarde(x);
    xgewijzigd();
}

// A box that holds no number shows "...." and clears f(x0). Otherwise f(x0) is computed anew. When
// f has no finite value there, a value given earlier in the Probleem dialog is used, but only
// while x0 has not changed. Any shown chord is dropped because it belonged to the old P.
void Tkoordeform::xgewijzigd() {
    if (!x_->correct() || !x_->isgetal()) {
        y_->setText(QStringLiteral("...."));
        fx0_.reset();
        toonbeeld();
        return;
    }
    const extended x = x_->value();
    if (x != x0_) gegevenfx0_.reset();
    x0_ = x;
    fx0_.reset();
    const tfunctie* f = analysef(doc_);
    const Evaluation e = f ? f->Evaluate(x0_) : Evaluation{};
    if (e.defined && std::isfinite(e.value))
        fx0_ = e.value;
    else if (gegevenfx0_)
        fx0_ = gegevenfx0_;
    y_->setText(fx0_ ? tekst(getaltekst(-1, *fx0_)) : QStringLiteral("..."));
    koorde_ = Koorde{};
    toonbeeld();
}

void Tkoordeform::hstap(int t, bool omhoog) {
    tnumberedit* b = h_[std::size_t(t)];
    // A box that holds no number counts as h = 0, so ▲ gives 0.01 and ▼ gives 1.
    const extended h = b->correct() && b->isgetal() ? b->value() : 0;
    const std::optional<extended> nieuw = omhoog ? homhoog(h) : homlaag(h);
    if (!nieuw) {
        QApplication::beep();
        return;
    }
    b->zetwaarde(*nieuw);
}

// ---- the picture ------------------------------------------------------------------

void Tkoordeform::prepareform() {
    // toonassen must come before koordenbegin: drawing the axes runs teken, which fills strepen_
    // with this view's ticks. Without two ticks, P goes to the middle of the range. Without a
    // function, xgewijzigd only updates the labels.
    if (QAction* p = knop(QStringLiteral("Printer"))) p->setVisible(profiel_.printen);
    doc_.autobereik();
    toonformules();
    beeld_->toonassen(doc_.assen); // draws, and with it the ticks
    if (analysef(doc_)) {
        if (const std::optional<Koordenbegin> b = koordenbegin(strepen_)) {
            h_[HELLING]->zetwaarde(b->h);
            zetx(b->x0);
        } else {
            zetx((bereik_.xmin + bereik_.xmax) / 2);
        }
    } else {
        xgewijzigd();
    }
    tekenf();
}

// Drops the chord, restarts the sweeper on an empty range and forgets the sweep's chord. It then
// redraws from the document, which also clears the sweep dots in basis_.
void Tkoordeform::tekenf() {
    koorde_ = Koorde{};
    veger_.start(0, 0, 1, {});
    veegkoorde_.reset();
    if (tab() == HELLINGGRAFIEK) tabellen_[HELLINGGRAFIEK]->setRowCount(0);
    beeld_->herteken();
    toonkop();
}

// Draws the axes, f and, on the second tab only, f' into basis_. It records the range and ticks
// the other steps use, copies the result, puts P, the chord or the sweep on top, and refreshes the
// labels and the zoom window. A tick whose label is not visible gets an empty label, which
// koordenbegin and the sweep treat as none.
schermafbeelding Tkoordeform::teken(QPainter& p, QSize maat, const Venster& v) {
    basis_ = offscreenBitmap(maat);
    {
        QPainter b(&basis_);
        b.setFont(p.font());
        bereik_ = tekenassenenf(doc_, profiel_, b, maat, v);
        strepen_.clear();
        for (const tstreep& s : doc_.assen.xstrepen)
            strepen_.push_back({s.waarde, s.labelzichtbaar ? s.label : std::string()});
        if (const tfunctie* fa = afgeleide(doc_); fa && tab() == HELLINGGRAFIEK) {
            Canvas c(b);
            c.setPenWidth(dikte(profiel_));
            plotfunctie(*fa, bereik_, AFGELEIDEKLEUR, c, doc_.functies());
        }
    }
    p.drawImage(0, 0, basis_);
    tekenpunten(p);
    for (QLabel* l : hlabels_)
        l->setText(hlabel());
    xlabel_->setText(tekst(doc_.assen.xnaam) + QStringLiteral(" ="));
    if (zoom_) zoom_->ververs();
    return bereik_.afbeelding;
}

// The row that vertical lines run to, inside the plot area that ends above the bottom margin. With
// H = 400 and a 20-pixel margin that is row 379 when the view lies above y = 0 or the axis is
// logarithmic, row 0 when it lies below, and otherwise the row of y = 0, clamped to 0..379.
int Tkoordeform::aslijn(const schermafbeelding& a, int H) const {
    const int onder = H - 1 - a.ondermarge;
    if (bereik_.ylog || bereik_.ymin > 0) return onder;
    if (bereik_.ymax < 0) return 0;
    return std::clamp(pixel(a.rij(0)), 0, onder);
}

// Draws the chord as a line with slope m through (xp, yp), across the full width from column 0 to
// column W. Q's drop starts from yp + m(xq − xp), so it meets the drawn line. Clipping keeps
// everything out of the bottom margin.
void Tkoordeform::tekenkoorde(QPainter& p, const schermafbeelding& a, int W, int H, extended xp,
                              extended yp, extended xq, extended m) const {
    const int onder = H - 1 - a.ondermarge;
    const int as = aslijn(a, H);
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setClipRect(QRect(0, 0, W, onder + 1));
    p.setPen(QPen(toQColor(KOORDEKLEUR), 1));
    const extended yq = yp + m * (xq - xp);
    // The vertical lines from the axis up to P and from Q down to the axis.
    p.drawLine(pixel(a.kolom(xp)), as, pixel(a.kolom(xp)), pixel(a.rij(yp)));
    p.drawLine(pixel(a.kolom(xq)), pixel(a.rij(yq)), pixel(a.kolom(xq)), as);
    // The chord across the whole picture.
    const extended xl = a.xwaarde(0), xr = a.xwaarde(W);
    p.drawLine(QLineF(double(a.kolom(xl)), double(a.rij(yp + m * (xl - xp))), double(a.kolom(xr)),
                      double(a.rij(yp + m * (xr - xp)))));
    p.restore();
}

// Second tab: a 3 × 3 dot per sweep point at (x, m), skipping rows outside 0..onder, plus the
// current sweep chord. First tab: nothing without f(x0). With a defined chord, the chord and Q's
// ring, otherwise only P's drop line. P's green dot always comes last, so it stays on top.
void Tkoordeform::tekenpunten(QPainter& p) const {
    const schermafbeelding& a = bereik_.afbeelding;
    const int W = bereik_.W, H = bereik_.H;
    const int onder = H - 1 - a.ondermarge;
    if (tab() == HELLINGGRAFIEK) {
        p.save();
        p.setPen(Qt::NoPen);
        p.setBrush(toQColor(KOORDEKLEUR));
        for (const Veegpunt& v : veger_.punten()) {
            const extended r = a.rij(v.m);
            if (r > onder || r < 0) continue;
            p.drawRect(pixel(a.kolom(v.x)) - 1, pixel(r) - 1, 3, 3);
        }
        p.restore();
        // The sweep's chord goes through (x, f(x)).
        if (veegkoorde_)
            tekenkoorde(p, a, W, H, veegkoorde_->x, veegkoorde_->fx, veegkoorde_->x + veger_.h(),
                        veegkoorde_->m);
        return;
    }
    if (!fx0_) return;
    const int px = pixel(a.kolom(x0_)), py = pixel(a.rij(*fx0_));
    if (koorde_.k > 0 && koorde_.gedefinieerd) {
        tekenkoorde(p, a, W, H, x0_, *fx0_, x0_ + koorde_.dx, koorde_.helling);
        // Q: a red ring.
        const int qx = pixel(a.kolom(x0_ + koorde_.dx)), qy = pixel(a.rij(*fx0_ + koorde_.dy));
        p.save();
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(QPen(toQColor(KOORDEKLEUR), 2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPoint(qx, qy), 4, 4);
        p.restore();
    } else {
        // P alone: its vertical line to the axis.
        p.save();
        p.setPen(QPen(toQColor(KOORDEKLEUR), 1));
        p.setClipRect(QRect(0, 0, W, onder + 1));
        p.drawLine(px, aslijn(a, H), px, py);
        p.restore();
    }
    // P: a green dot with a black edge.
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(toQColor(bgr::green));
    p.drawEllipse(QPoint(px, py), 4, 4);
    p.restore();
}

// Repaints from basis_ without redrawing axes or graph, which is enough when only P, the chord or
// the sweep chord changed.
void Tkoordeform::toonbeeld() {
    beeld_->tekenop([this](QPainter& p) {
        p.drawImage(0, 0, basis_);
        tekenpunten(p);
    });
    if (zoom_) zoom_->ververs();
}

void Tkoordeform::toonformules() {
    const tfunctie* f = analysef(doc_);
    // Without a function an empty tfunctie is shown, so the formula area is cleared rather than
    // left stale.
    voorschrift_->toonfunctie(std::make_unique<tfunctie>(f ? *f : tfunctie()));
    voorschrift_->adjustSize();
    const tfunctie* fa = afgeleide(doc_);
    const bool tweede = tab() == HELLINGGRAFIEK;
    if (fa) {
        afgeleidelabel_->setText(afgeleidenaam());
        afgeleideformule_->toonfunctie(std::make_unique<tfunctie>(*fa));
    }
    // The f' box shows only on the second tab, and only when f' exists. Its text is updated only
    // when it does.
    afgeleidevlak_->setVisible(tweede && fa);
    afgeleidevlak_->adjustSize();
    // Top right of the picture with an 8-pixel margin, never moved past the left edge.
    afgeleidevlak_->move(std::max(0, beeld_->width() - afgeleidevlak_->width() - 8), 8);
    // f' can be edited only on the second tab, and the zoom window only serves the first.
    if (QAction* a = knop(QStringLiteral("afgeleide"))) a->setEnabled(tweede);
    if (QAction* a = knop(QStringLiteral("Uitvergroten"))) a->setEnabled(!tweede);
    if (!loop_->machine().bezig()) loop_->knop("Start")->setEnabled(f != nullptr);
}

void Tkoordeform::toonkop() {
    const QString x = tekst(doc_.assen.xnaam), y = tekst(doc_.assen.ynaam);
    QFont vet = tabellen_[0]->font();
    vet.setBold(true);
    auto kop = [&vet](const QString& t) {
        QTableWidgetItem* c = cel(t, Qt::AlignCenter);
        c->setFont(vet);
        return c;
    };
    QTableWidget* t1 = tabellen_[HELLING];
    // The headers stay in sight however far the rows scroll.
    t1->setHorizontalHeaderItem(0, kop(QStringLiteral("Δ") + x));
    t1->setHorizontalHeaderItem(1, kop(QStringLiteral("Δ") + y));
    t1->setHorizontalHeaderItem(2, kop(QStringLiteral("Δ%1/Δ%2").arg(y, x)));
    QTableWidget* t2 = tabellen_[HELLINGGRAFIEK];
    t2->setHorizontalHeaderItem(0, kop(x));
    t2->setHorizontalHeaderItem(1, kop(QStringLiteral("f(%1)").arg(x)));
    t2->setHorizontalHeaderItem(2, kop(QStringLiteral("helling")));
}

// ---- tabs and the zoom window ----------------------------------------------------

void Tkoordeform::wisseltab(int t) {
    // The zoom window is closed on every switch, and its button unchecked. Each tab gets its own
    // tempo and its remembered speed. tekenf clears the sweep's table, and the line below clears
    // the chord table.
    paginas_->setCurrentIndex(t);
    if (zoom_) {
        zoom_.reset();
        if (QAction* a = knop(QStringLiteral("Uitvergroten"))) a->setChecked(false);
    }
    loop_->machine().zettempo(t == HELLING ? TEMPO_HELLING : TEMPO_GRAFIEK);
    loop_->zetsnelheid(snelheden_[std::size_t(t)]);
    toonformules();
    tekenf();
    if (t == HELLING) tabellen_[HELLING]->setRowCount(0);
}

void Tkoordeform::zoomschakel() {
    QAction* a = knop(QStringLiteral("Uitvergroten"));
    // On the second tab the button can only close the window. It never opens one there.
    if (zoom_ || tab() != HELLING) {
        zoom_.reset();
        if (a) a->setChecked(false);
        return;
    }
    zoom_ = std::make_unique<Tkoordezoom>(this);
    zoom_->setObjectName(QStringLiteral("zoomscherm"));
    zoom_->tekenaar = [this](QPainter& p, QSize maat) { tekenzoom(p, maat); };
    plaatszoom();
    zoom_->show();
    zoom_->ververs();
    if (a) a->setChecked(true);
}

// Without a screen, a 1024 × 768 area is assumed. With a 600-pixel-high picture on a 1920-wide
// screen: H = 400 and W = min(1920/2 − 20, 400·3/2) = 600. The window sits 40 pixels above the
// screen's bottom, on the half away from P's column.
void Tkoordeform::plaatszoom() {
    if (!zoom_) return;
    // At the bottom of the screen, two thirds of the picture high, on the
    // half away from P.
    const QRect scherm = screen() ? screen()->availableGeometry() : QRect(0, 0, 1024, 768);
    const int H = std::max(80, beeld_->height() * 2 / 3);
    const int W = std::max(120, std::min(scherm.width() / 2 - 20, H * 3 / 2));
    const int kolom = pixel(bereik_.afbeelding.kolom(x0_));
    const bool rechts = beeld_->mapToGlobal(QPoint(kolom, 0)).x() < scherm.center().x();
    const int x = rechts ? scherm.right() - W - 10 : scherm.left() + 10;
    zoom_->setGeometry(x, scherm.bottom() - H - 40, W, H);
}

void Tkoordeform::tekenzoom(QPainter& p, QSize maat) {
    const tfunctie* f = analysef(doc_);
    p.setPen(QPen(Qt::black, 1));
    p.drawRect(0, 0, maat.width() - 1, maat.height() - 1);
    if (!f || !fx0_) return;
    // While a chord is shown, it uses the h of that run. Otherwise it uses the box, counting 0 for
    // an invalid entry, which koordenmogelijk then refuses.
    const extended h = koorde_.k > 0 ? looph_ : (h_[HELLING]->correct() ? h_[HELLING]->value() : 0);
    if (!koordenmogelijk(x0_, h)) return;
    // Q at the largest k where f has a value: the chord the run starts with.
    std::optional<extended> fq;
    // Tries k = 10 first and goes down to the first Q where f is defined. Without any, fq stays
    // empty for koordenzoom.
    for (int k = AANTAL_KOORDEN; k >= 1 && !fq; --k) {
        const Koorde c =
            lumetra::koorde([f](extended x) { return f->Evaluate(x); }, x0_, *fx0_, h, k);
        if (c.gedefinieerd) fq = *fx0_ + c.dy;
    }
    const Zoombereik z =
        koordenzoom(x0_, *fx0_, h, fq, bereik_.xmin, bereik_.xmax, bereik_.ymin, bereik_.ymax,
                    bereik_.W, bereik_.H, maat.width(), maat.height());
    Tekenbereik b;
    b.W = maat.width();
    b.H = maat.height();
    b.xmin = z.xmin, b.xmax = z.xmax, b.ymin = z.ymin, b.ymax = z.ymax;
    schermafbeelding& a = b.afbeelding;
    // The mapping is made by hand for the zoom range. The shifts are −xmin·xschaal and
    // −ymax·yschaal (yschaal negative), so xmin falls at column 0 and ymax at row 0.
    a.xschaal = b.W / (z.xmax - z.xmin);
    a.xperpixel = 1 / a.xschaal;
    a.xlinks = z.xmin;
    a.xverschuiving = -z.xmin * a.xschaal;
    a.yschaal = -b.H / (z.ymax - z.ymin);
    a.yperpixel = 1 / a.yschaal;
    a.yboven = z.ymax;
    a.yverschuiving = z.ymax * b.H / (z.ymax - z.ymin);
    {
        Canvas c(p);
        c.setPenWidth(dikte(profiel_));
        plotfunctie(*f, b, kleurenpalet[0], c, doc_.functies());
    }
    const int px = pixel(a.kolom(x0_)), py = pixel(a.rij(*fx0_));
    p.setRenderHint(QPainter::Antialiasing, true);
    if (koorde_.k > 0 && koorde_.gedefinieerd) {
        const extended xq = x0_ + koorde_.dx, yq = *fx0_ + koorde_.dy;
        p.setPen(QPen(toQColor(KOORDEKLEUR), 1));
        const extended xl = z.xmin, xr = z.xmax;
        p.drawLine(QLineF(double(a.kolom(xl)), double(a.rij(*fx0_ + koorde_.helling * (xl - x0_))),
                          double(a.kolom(xr)),
                          double(a.rij(*fx0_ + koorde_.helling * (xr - x0_)))));
        // Here the drops from P and Q go to the window's bottom edge, not to an axis row.
        p.drawLine(px, py, px, b.H);
        p.drawLine(pixel(a.kolom(xq)), pixel(a.rij(yq)), pixel(a.kolom(xq)), b.H);
        p.setPen(QPen(toQColor(KOORDEKLEUR), 2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPoint(pixel(a.kolom(xq)), pixel(a.rij(yq))), 4, 4);
    }
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(toQColor(bgr::green));
    p.drawEllipse(QPoint(px, py), 4, 4);
}

// ---- commands ------------------------------------------------------------------------

void Tkoordeform::wijzigvoorschrift() {
    // Ignored during a run. A cancelled dialog changes nothing. After a new f, a hand-given f(x0)
    // no longer applies, and xgewijzigd evaluates P under the new f.
    if (loop_->machine().bezig()) return;
    std::unique_ptr<tfunctie> nieuw = vraagvoorschrift(doc_, profiel_, false, this);
    if (!nieuw) return;
    // f' and whatever else came from the old f goes with it.
    zetanalysef(doc_, std::move(nieuw));
    gegevenfx0_.reset();
    toonformules();
    tekenf();
    xgewijzigd();
}

void Tkoordeform::wijzigtabel() {
    if (loop_->machine().bezig()) return;
    const tfunctie* f = analysef(doc_);
    // The table dialog starts from the current f only when f is itself a table.
    Ttabelform d(doc_, f && f->IsTabel() ? f : nullptr, this);
    if (d.exec() != QDialog::Accepted) return;
    auto nieuw = std::make_unique<tfunctie>();
    zettabel(*nieuw, d.inhoud());
    nieuw->aantalkopieen = 1;
    zetanalysef(doc_, std::move(nieuw));
    gegevenfx0_.reset();
    // A table function gets the full preparation: a new range, ticks, P and h.
    prepareform();
}

void Tkoordeform::wijzigafgeleide() {
    // Refused with a beep while a run goes or on the first tab. The toolbar button is disabled in
    // those states as well.
    if (loop_->machine().bezig() || tab() != HELLINGGRAFIEK) {
        QApplication::beep();
        return;
    }
    const tfunctie* fa = afgeleide(doc_);
    Afgeleidedialoog dialoog(profiel_, this);
    Defformstand stand;
    stand.nieuw = false;
    stand.naamtonen = false;
    stand.parameterstoegestaan = false;
    stand.leegtoegestaan = true;
    stand.prompt = afgeleidenaam().trimmed();
    stand.document = &doc_;
    stand.origineel = fa;
    tfunctie leeg;
    leeg.naam = GEBRUIKERSAFGELEIDE;
    dialoog.zetstand(fa ? *fa : leeg, doc_.assen, stand);
    if (dialoog.exec() != QDialog::Accepted) return;
    std::unique_ptr<tfunctie> nieuw = dialoog.neemfunctie();
    // An f' left empty or made of spaces only removes the existing f'.
    if (nieuw->leeg || nieuw->LinearText().find_first_not_of(' ') == std::string::npos)
        nieuw.reset();
    zetafgeleide(doc_, std::move(nieuw));
    toonformules();
    tekenf();
}

void Tkoordeform::assenclick() {
    if (loop_->machine().bezig()) return;
    if (!wijzigassen(doc_, profiel_, this)) return;
    // New axes mean new ticks, so P and h are derived again.
    prepareform();
}

// The f' box is a widget over the picture, not part of it, so it is rendered onto the copy at its
// own position.
QImage Tkoordeform::afbeelding() const {
    QImage beeld = beeld_->achtergrond();
    if (!beeld.isNull() && afgeleidevlak_->isVisible()) {
        QPainter p(&beeld);
        afgeleidevlak_->render(&p, afgeleidevlak_->pos());
    }
    return beeld;
}

// ---- the run -------------------------------------------------------------------------

void Tkoordeform::zetinvoer(bool aan) {
    // Locks or unlocks every input that could change f, the axes, P, h or the tab during a run.
    for (const char* naam : {"voorschrift", "tabel", "assen", "Schoon"})
        if (QAction* a = knop(QString::fromLatin1(naam))) a->setEnabled(aan);
    if (QAction* a = knop(QStringLiteral("afgeleide"))) a->setEnabled(aan && tab() == 1);
    for (QWidget* w : std::initializer_list<QWidget*>{x_, tabs_})
        w->setEnabled(aan);
    for (int t = 0; t < 2; ++t)
        for (QWidget* w :
             std::initializer_list<QWidget*>{h_[std::size_t(t)], omhoog_[std::size_t(t)],
                                             omlaag_[std::size_t(t)], teken_[std::size_t(t)]})
            w->setEnabled(aan);
}

// Order: the computed value, then a value given earlier for this x0, then the Probleem dialog.
// Cancelling it gives no value, and the run does not start.
std::optional<extended> Tkoordeform::vraagfx0() {
    if (fx0_) return fx0_;
    // The value given before stands until x0 changes.
    if (gegevenfx0_) return gegevenfx0_;
    Tprobleemform d(x_->text(), this);
    if (d.exec() != QDialog::Accepted) return std::nullopt;
    gegevenfx0_ = d.waardebox()->value();
    fx0_ = gegevenfx0_;
    y_->setText(tekst(getaltekst(-1, *fx0_)));
    return fx0_;
}

// Returns false to refuse the run. Chord tab: x must be a number and h must move P, and f(x0) is
// recomputed from the box. h is frozen in looph_ and k_ starts at 10. Sweep tab: h must work at
// both ends of the view. The picture is redrawn first, so old dots leave basis_, and the sweeper
// gets this view's ticks.
bool Tkoordeform::startenoplossen() {
    if (!analysef(doc_)) return false;
    looptab_ = tab();
    tnumberedit* hb = h_[std::size_t(looptab_)];
    const extended h = hb->correct() && hb->isgetal() ? hb->value() : 0;
    if (looptab_ == HELLING) {
        if (!x_->correct() || !x_->isgetal()) return false;
        // An h that does not move P gives no chord at all; and the tiniest
        // ones read as 0.
        if (!koordenmogelijk(x_->value(), h)) {
            melding(QStringLiteral("Kies getal ongelijk 0"), MELDING_WAARSCHUWING);
            return false;
        }
        xgewijzigd();
        if (!vraagfx0()) return false;
        looph_ = h;
        k_ = AANTAL_KOORDEN;
        koorde_ = Koorde{};
        tabellen_[HELLING]->setRowCount(0);
        toonbeeld();
    } else {
        if (!veegmogelijk(bereik_.xmin, bereik_.xmax, h)) {
            melding(QStringLiteral("Kies h <> 0"), MELDING_WAARSCHUWING);
            return false;
        }
        beeld_->herteken();
        veger_.start(bereik_.xmin, bereik_.xmax, h, strepen_);
        veegkoorde_.reset();
        tabellen_[HELLINGGRAFIEK]->setRowCount(0);
        toonbeeld();
    }
    toonkop();
    zetinvoer(false);
    // The keys of the run reach the window from the picture.
    beeld_->setFocus();
    return true;
}

bool Tkoordeform::volgendestap() {
    return looptab_ == HELLING ? volgendekoorde() : volgendeveeg();
}

// One chord per step, k = 10 down to 1. k_ = 10 fills row 0 and k_ = 1 fills row 9. It then
// returns false, which ends the run.
bool Tkoordeform::volgendekoorde() {
    if (k_ < 1 || !fx0_) return false;
    const tfunctie* f = analysef(doc_);
    if (!f) return false;
    koorde_ = lumetra::koorde([f](extended x) { return f->Evaluate(x); }, x0_, *fx0_, looph_, k_);
    // Chord k fills row 10 - k, the first chord the top row.
    const int rij = AANTAL_KOORDEN - k_;
    QTableWidget* t = tabellen_[HELLING];
    t->setRowCount(rij + 1);
    t->setItem(rij, 0, cel(tekst(koordgetal(koorde_.dx))));
    t->setItem(rij, 1, cel(tekst(koordgetal(koorde_.dy))));
    t->setItem(rij, 2, cel(tekst(hellingtekst(koorde_.helling))));
    t->scrollToBottom();
    toonbeeld();
    --k_;
    return k_ >= 1;
}

bool Tkoordeform::volgendeveeg() {
    if (veger_.klaar()) return false;
    // The row count before the step, so only rows that this step reached are appended to the
    // table.
    const std::size_t rijen = veger_.rijen().size();
    if (const std::optional<Veegpunt> punt = veger_.stap()) {
        veegkoorde_ = punt;
        const schermafbeelding& a = bereik_.afbeelding;
        // The dot goes into basis_ itself, so it survives later repaints from basis_.
        QPainter b(&basis_);
        const extended r = a.rij(punt->m);
        // Only rows inside the plot area, above the bottom margin, get a dot.
        if (r >= 0 && r <= bereik_.H - 1 - a.ondermarge) {
            b.setPen(Qt::NoPen);
            b.setBrush(toQColor(KOORDEKLEUR));
            b.drawRect(pixel(a.kolom(punt->x)) - 1, pixel(r) - 1, 3, 3);
        }
    }
    QTableWidget* t = tabellen_[HELLINGGRAFIEK];
    for (std::size_t i = rijen; i < veger_.rijen().size(); ++i) {
        const Veegrij& v = veger_.rijen()[i];
        const int rij = t->rowCount();
        t->setRowCount(rij + 1);
        t->setItem(rij, 0, cel(tekst(v.label)));
        t->setItem(rij, 1, cel(tekst(v.fx)));
        t->setItem(rij, 2, cel(tekst(v.m)));
        t->scrollToBottom();
    }
    // The points stay on the picture; the chord is drawn anew each step.
    beeld_->tekenop([this](QPainter& p) {
        p.drawImage(0, 0, basis_);
        if (veegkoorde_)
            tekenkoorde(p, bereik_.afbeelding, bereik_.W, bereik_.H, veegkoorde_->x,
                        veegkoorde_->fx, veegkoorde_->x + veger_.h(), veegkoorde_->m);
    });
    return !veger_.klaar();
}

void Tkoordeform::afsluitenoplossen() {
    zetinvoer(true);
    toonformules();
}

// ---- events --------------------------------------------------------------------------

void Tkoordeform::keyPressEvent(QKeyEvent* e) {
    // The run's keys take precedence. Others go to the base window.
    if (loop_->toets(e)) {
        e->accept();
        return;
    }
    TshoweditForm::keyPressEvent(e);
}

void Tkoordeform::changeEvent(QEvent* e) {
    // Tells the run buttons whether the window is active.
    if (e->type() == QEvent::ActivationChange) loop_->actief(isActiveWindow());
    TshoweditForm::changeEvent(e);
}

bool Tkoordeform::eventFilter(QObject* o, QEvent* e) {
    // The view is the document's: the picture takes no zoom rectangles. A
    // click while no run goes moves P to the clicked x.
    if (o == beeld_) {
        switch (e->type()) {
        case QEvent::MouseButtonPress: {
            const auto* m = static_cast<QMouseEvent*>(e);
            if (m->button() == Qt::LeftButton && !loop_->machine().bezig() && tab() == HELLING)
                zetx(bereik_.afbeelding.xwaarde(m->position().x()));
            // Presses are swallowed in every case, as are releases, double clicks and moves below,
            // so the base never starts a zoom rectangle on the picture.
            return true;
        }
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove: return true;
        default: break;
        }
    }
    // A new size draws the picture anew: a run on it ends and the sweep's
    // points go.
    if (o == beeld_ && e->type() == QEvent::Resize) {
        // Resize is not swallowed: after the reset it still reaches the base. The f' box is moved
        // to the new top-right corner.
        if (loop_->machine().bezig()) loop_->stop();
        veger_.start(0, 0, 1, {});
        veegkoorde_.reset();
        afgeleidevlak_->move(std::max(0, beeld_->width() - afgeleidevlak_->width() - 8), 8);
    }
    return TshoweditForm::eventFilter(o, e);
}

} // namespace lumetra
