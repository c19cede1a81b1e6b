/*
 * Shows the graph of f and, one degree per run step, its Taylor polynomials about a, with a table
 * of the derivatives beside it. The constructor builds the toolbar and panel and hands teken to
 * the picture; prepareform puts a in the middle of the axes, computes the series and draws. teken
 * paints the axes and f into basis_ and keeps in bereik_ where the view lies, then lays the
 * polynomials up to graad_ over it. Each run step raises graad_, repaints basis_ with the
 * polynomials through tekenop and refills the table. While a run is busy, changes to a, the
 * formula or the axes are ignored; otherwise they recompute the series and reset graad_ through
 * tekenf.
 */
#include "modules/analysis/ttaylorform.h"

#include <QAction>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "editor/tformule.h"
#include "editor/tnumberedit.h"
#include "graphwin/knoppictogrammen.h"
#include "modules/analysis/analysebasis.h"
#include "modules/analysis/taylorveelterm.h"
#include "modules/frame/analysedocument.h"
#include "modules/frame/loopknoppen.h"
#include "modules/frame/modulebeeld.h"
#include "platform/canvas.h"
#include "platform/colors.h"
#include "platform/textcodec.h"
#include "shell/instelobject.h"

namespace lumetra {

namespace {

constexpr int HELP_TAYLOR = 800;
constexpr int PANEELBREEDTE = 250;
constexpr int RIJHOOGTE = 20;
constexpr int NUMMERBREEDTE = 35;
// The derivatives stand this far from their cell's right edge.
constexpr int RECHTERMARGE = 10;
const Looptempo TEMPO{300, 100, 1, 1, false};

// The cells carry only ItemIsEnabled, so they can be neither selected nor edited, whatever the
// table allows.
QTableWidgetItem* cel(const QString& tekst, Qt::Alignment uitlijning) {
    auto* c = new QTableWidgetItem(tekst);
    c->setTextAlignment(uitlijning);
    c->setFlags(Qt::ItemIsEnabled);
    return c;
}

} // namespace

Ttaylorform::Ttaylorform(tfunctielijst& analyse, const tinstelobject& profiel, QWidget* parent)
    : TshoweditForm(QStringLiteral("Taylor-veeltermen"), HELP_TAYLOR, &profiel, parent),
      doc_(analyse), profiel_(profiel) {
    // Creates beeld_, loop_ and the panel, which the next lines and prepareform use, so it must
    // come first.
    maakcontrols();
    // The picture calls teken whenever it redraws, with its size and view; this must be set before
    // prepareform draws.
    beeld_->zettekenaar(
        [this](QPainter& p, QSize maat, const Venster& v) { return teken(p, maat, v); });
    prepareform();
    setWindowState(Qt::WindowMaximized);
}

Ttaylorform::~Ttaylorform() {
    // Stops the picture from forwarding its events to a window that is being destroyed.
    beeld_->removeEventFilter(this);
}

void Ttaylorform::maakcontrols() {
    QToolBar* balk = knoppenbalk();
    voegknoptoe(QStringLiteral("voorschrift"), QStringLiteral("Wijzig formule"),
                QStringLiteral("voorschrift"), [this] { wijzigvoorschrift(); });
    QAction* assen = voegknoptoe(QStringLiteral("Assen"), QStringLiteral("Assen"),
                                 QStringLiteral("assen"), [this] { assenclick(); });
    assen->setIcon(knoppictogram(Knoppictogram::AssenInstellen));
    balk->addSeparator();
    loop_ = new Loopknoppen(balk, TEMPO, this);
    // The run calls startenoplossen to begin, volgendestap for each degree (its result says
    // whether more degrees follow) and afsluitenoplossen at the end.
    loop_->voorbereiden = [this] { return startenoplossen(); };
    loop_->stap = [this] { return volgendestap(); };
    loop_->einde = [this] { afsluitenoplossen(); };
    // Nothing here ends a run but its last degree, Stop and Esc.
    loop_->stopbijverlaten = false;
    // At "Normaal" and "Snel" degree 0 shows at once, as at "Stap", instead
    // of after the first interval.
    connect(loop_->knop("Start"), &QAction::triggered, this, [this] {
        // tiknu takes the first step at once, so degree 0 appears as soon as Start is pressed.
        if (loop_->machine().bezig() && loop_->machine().snelheid() != SNELHEID_STAP)
            loop_->tiknu();
    });
    // Start waits for a series long enough to show something.
    connect(loop_, &Loopknoppen::gewijzigd, this, [this] {
        // While a run is busy, Start's state is left to the run.
        if (!loop_->machine().bezig()) loop_->knop("Start")->setEnabled(startbaar());
    });
    // A new window starts at step speed.
    loop_->zetsnelheid(SNELHEID_STAP);
    balk->addSeparator();
    voegknoptoe(QStringLiteral("Schoon"), QStringLiteral("Schoon"), QStringLiteral("Schoon"),
                [this] { tekenf(); });
    voegslotknoppentoe();

    auto* midden = new QWidget(this);
    auto* rij = new QHBoxLayout(midden);
    rij->setContentsMargins(4, 4, 4, 4);
    beeld_ = new Modulebeeld(midden);
    beeld_->setObjectName(QStringLiteral("beeld"));
    beeld_->setMinimumSize(300, 200);
    beeld_->setFocusPolicy(Qt::StrongFocus);
    // The view is the document's: the picture takes no zoom rectangles.
    beeld_->installEventFilter(this);
    rij->addWidget(beeld_, 1);
    rij->addWidget(maakpaneel());
    setCentralWidget(midden);
}

QWidget* Ttaylorform::maakpaneel() {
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

    auto* puntrij = new QHBoxLayout;
    puntlabel_ = new QLabel(paneel);
    puntlabel_->setObjectName(QStringLiteral("puntlabel"));
    punt_ = new tnumberedit(paneel);
    punt_->setObjectName(QStringLiteral("punt"));
    // The profile's writing direction decides which side the label is on.
    if (profiel_.left_to_right) {
        puntrij->addWidget(puntlabel_);
        puntrij->addWidget(punt_, 1);
    } else {
        puntrij->addWidget(punt_, 1);
        puntrij->addWidget(puntlabel_);
    }
    kolom->addLayout(puntrij);

    // Column 0 holds the degree, column 1 its derivative; row 0 holds the headers.
    tabel_ = new QTableWidget(0, 2, paneel);
    tabel_->setObjectName(QStringLiteral("tabel"));
    tabel_->horizontalHeader()->hide();
    tabel_->verticalHeader()->hide();
    tabel_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    tabel_->verticalHeader()->setDefaultSectionSize(RIJHOOGTE);
    tabel_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Fixed);
    tabel_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    tabel_->setColumnWidth(0, NUMMERBREEDTE);
    tabel_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabel_->setSelectionMode(QAbstractItemView::NoSelection);
    tabel_->setFocusPolicy(Qt::NoFocus);
    tabel_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The same margin is subtracted from the column width in vultabel, so a text that fits there
    // also fits the padded cell.
    tabel_->setStyleSheet(
        QStringLiteral("QTableWidget::item { padding-right: %1px; }").arg(RECHTERMARGE));
    kolom->addWidget(tabel_, 1);

    connect(punt_, &tnumberedit::gewijzigd, this, &Ttaylorform::puntgewijzigd);
    return paneel;
}

// ---- the series and the picture ------------------------------------------------

bool Ttaylorform::startbaar() const {
    // lengte counts the coefficients, so a length of 3 means degrees 0 to 2 can be drawn.
    return reeks_ && reeks_->lengte >= 3;
}

void Ttaylorform::herbereken() {
    const tfunctie* f = analysef(doc_);
    // The old series goes first, so an f that has vanished or become a table leaves no stale
    // series behind.
    reeks_.reset();
    // A table has no code to run on series, so it gets no series and Start stays disabled.
    if (f && !f->IsTabel()) reeks_ = taylorreeks(f->compiled(), a_);
    if (!loop_->machine().bezig()) loop_->knop("Start")->setEnabled(startbaar());
}

void Ttaylorform::prepareform() {
    if (QAction* p = knop(QStringLiteral("Printer"))) p->setVisible(profiel_.printen);
    doc_.autobereik();
    // autobereik fills the open ends first; with xmin -2 and xmax 6, a becomes 2.
    a_ = (doc_.assen.xmin + doc_.assen.xmax) / 2;
    punt_->zetwaarde(a_);
    toonformule();
    herbereken();
    tekenf();
}

void Ttaylorform::tekenf() {
    // With -1, teken draws no polynomials and vultabel shows only the header and the row for
    // degree 0.
    graad_ = -1;
    // The view follows the document's axes, their open ends filled.
    doc_.autobereik();
    beeld_->toonassen(doc_.assen); // draws
    vultabel();
}

schermafbeelding Ttaylorform::teken(QPainter& p, QSize maat, const Venster& v) {
    // basis_ is rebuilt at every redraw so that it has the picture's current size; every run step
    // copies it back before drawing.
    basis_ = offscreenBitmap(maat);
    {
        QPainter b(&basis_);
        // The offscreen painter gets the picture's font, so labels look the same as when drawn
        // directly.
        b.setFont(p.font());
        bereik_ = tekenassenenf(doc_, profiel_, b, maat, v);
    }
    p.drawImage(0, 0, basis_);
    // A new size keeps the degrees drawn so far.
    tekenveeltermen(p);
    puntlabel_->setText(fromCp1252(doc_.assen.xnaam) + QStringLiteral(" ="));
    return bereik_.afbeelding;
}

void Ttaylorform::tekenveeltermen(QPainter& p) const {
    // Nothing is drawn before the first step or without a series.
    if (!reeks_ || graad_ < 0) return;
    // One vector per degree from 0 to graad_, each holding a value at every one of the
    // TAYLOR_PUNTEN sample points, as the indexing below uses them.
    const std::vector<std::vector<extended>> sommen =
        taylorsommen(*reeks_, a_, bereik_.xmin, bereik_.xmax, graad_);
    const schermafbeelding& m = bereik_.afbeelding;
    QPolygon lijn(TAYLOR_PUNTEN);
    // The points are evenly spaced from xmin to xmax: with xmin 0, xmax 10 and 11 points, x runs
    // 0, 1, ..., 10. The columns are computed once and shared by all degrees.
    for (int i = 0; i < TAYLOR_PUNTEN; ++i) {
        const extended x = bereik_.xmin + extended(i) * (bereik_.xmax - bereik_.xmin) /
                                              extended(TAYLOR_PUNTEN - 1);
        lijn[i].setX(schermcoord(m.kolom(x)));
    }
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    // Steep polynomials are cut off at the drawing area instead of running over the panel edge.
    p.setClipRect(QRect(0, 0, bereik_.W, bereik_.H));
    for (std::size_t k = 0; k < sommen.size(); ++k) {
        // Only the highest degree drawn is lime and 2 pixels wide; the lower degrees are thin
        // black lines.
        const bool laatste = int(k) == graad_;
        p.setPen(QPen(laatste ? toQColor(bgr::lime) : QColor(Qt::black), laatste ? 2 : 1));
        for (int i = 0; i < TAYLOR_PUNTEN; ++i)
            lijn[i].setY(schermcoord(m.rij(sommen[k][std::size_t(i)])));
        p.drawPolyline(lijn);
    }
    p.restore();
}

void Ttaylorform::toonformule() {
    const tfunctie* f = analysef(doc_);
    // The formula widget gets its own copy, or an empty function when the document has no f.
    voorschrift_->toonfunctie(std::make_unique<tfunctie>(f ? *f : tfunctie()));
    voorschrift_->adjustSize();
    puntlabel_->setText(fromCp1252(doc_.assen.xnaam) + QStringLiteral(" ="));
}

// ---- the table -------------------------------------------------------------------

void Ttaylorform::vultabel() {
    // A header row plus one row per degree drawn, but at least 2: with graad_ 3 that makes 5 rows
    // (header, 0, 1, 2, 3), and before the run the row for degree 0 still shows.
    const int rijen = std::max(2, graad_ + 2);
    tabel_->clearContents();
    tabel_->setRowCount(rijen);
    QFont vet = tabel_->font();
    vet.setBold(true);
    for (int k = 0; k < 2; ++k) {
        QTableWidgetItem* kop =
            cel(k == 0 ? QStringLiteral("nr") : QStringLiteral("Afgeleide"), Qt::AlignCenter);
        kop->setFont(vet);
        tabel_->setItem(0, k, kop);
    }
    const QFontMetrics maat(tabel_->font());
    // A derivative text wider than this falls back to afgeleidetekstvast.
    const int ruimte = tabel_->columnWidth(1) - RECHTERMARGE;
    for (int r = 1; r < rijen; ++r) {
        const int k = r - 1;
        tabel_->setItem(r, 0, cel(QString::number(k), Qt::AlignCenter));
        // Degrees beyond the series keep their number but get no derivative.
        if (!reeks_ || k >= reeks_->lengte) continue;
        const extended d = taylorafgeleide(*reeks_, k);
        QString tekst = fromCp1252(afgeleidetekst(d));
        if (maat.horizontalAdvance(tekst) > ruimte)
            tekst = QString::fromStdString(afgeleidetekstvast(d));
        tabel_->setItem(r, 1, cel(tekst, Qt::AlignRight | Qt::AlignVCenter));
    }
    // Keeps the newest degree in sight.
    tabel_->scrollToBottom();
}

// ---- commands ----------------------------------------------------------------------

void Ttaylorform::puntgewijzigd() {
    // A change during a run, or an invalid entry, leaves a_ and the series as they are.
    if (loop_->machine().bezig() || !punt_->correct()) return;
    a_ = punt_->value();
    herbereken();
    tekenf();
}

void Ttaylorform::wijzigvoorschrift() {
    if (loop_->machine().bezig()) return;
    std::unique_ptr<tfunctie> nieuw = vraagvoorschrift(doc_, profiel_, false, this);
    if (!nieuw) return;
    zetanalysef(doc_, std::move(nieuw));
    toonformule();
    herbereken();
    tekenf();
}

void Ttaylorform::assenclick() {
    if (loop_->machine().bezig()) return;
    // Nothing is redrawn when the axes dialog is cancelled.
    if (!wijzigassen(doc_, profiel_, this)) return;
    // New names may have taken f with them.
    toonformule();
    herbereken();
    tekenf();
}

QImage Ttaylorform::afbeelding() const {
    return beeld_->achtergrond();
}

// ---- the run -------------------------------------------------------------------------

void Ttaylorform::zetinvoer(bool aan) {
    // During a run only the run's own buttons stay active; the commands that change f, the axes or
    // a are disabled.
    for (const char* naam : {"voorschrift", "assen", "Schoon"})
        if (QAction* a = knop(QString::fromLatin1(naam))) a->setEnabled(aan);
    punt_->setEnabled(aan);
}

bool Ttaylorform::startenoplossen() {
    // With too short a series the run does not begin.
    if (!startbaar()) return false;
    // Clears earlier polynomials and sets graad_ to -1, so the first step draws degree 0.
    tekenf();
    zetinvoer(false);
    // The keys of the run reach the window from the picture.
    beeld_->setFocus();
    return true;
}

bool Ttaylorform::volgendestap() {
    // Stops at the last coefficient.
    if (!reeks_ || graad_ >= reeks_->lengte - 1) return false;
    ++graad_;
    // Copying basis_ back first wipes the previous highest degree, so it is drawn again in black
    // under the new lime one.
    beeld_->tekenop([this](QPainter& p) {
        p.drawImage(0, 0, basis_);
        tekenveeltermen(p);
    });
    vultabel();
    // With lengte 5 the steps draw degrees 0 through 4, and the step that draws 4 returns false.
    return graad_ < reeks_->lengte - 1;
}

void Ttaylorform::afsluitenoplossen() {
    zetinvoer(true);
}

// ---- events --------------------------------------------------------------------------

void Ttaylorform::keyPressEvent(QKeyEvent* e) {
    // The run's keys, such as Esc, go first; other keys reach the base window.
    if (loop_->toets(e)) {
        e->accept();
        return;
    }
    TshoweditForm::keyPressEvent(e);
}

bool Ttaylorform::eventFilter(QObject* o, QEvent* e) {
    if (o == beeld_) {
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        // All mouse events on the picture are swallowed, so the view cannot be zoomed or dragged.
        case QEvent::MouseMove: return true;
        default: break;
        }
    }
    return TshoweditForm::eventFilter(o, e);
}

} // namespace lumetra
