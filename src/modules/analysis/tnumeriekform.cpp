/*
 * Drives the "Web-grafieken" window for the iteration u(n+1) = f(u(n)). A Webiteratie holds the
 * iterates and evaluates the document's current f on each call. The start box, the slider bars and
 * the n/t choice all go through herbereken, which rebuilds the web and then redraws the picture,
 * the table and the side plot. A run from Loopknoppen calls startenoplossen once, volgendestap on
 * each tick until it returns false, and afsluitenoplossen at the end. Twebzijplot draws the
 * iterates against their index into a cached image, using axes of its own.
 */
#include "modules/analysis/tnumeriekform.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>
#include <QScrollArea>
#include <QSplitter>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "editor/editnode.h"
#include "editor/tformule.h"
#include "editor/tnumberedit.h"
#include "engine/codepage.h"
#include "graphwin/knoppictogrammen.h"
#include "graphwin/tframe1.h"
#include "modules/analysis/analysebasis.h"
#include "modules/frame/analysedocument.h"
#include "modules/frame/loopknoppen.h"
#include "modules/frame/modulebeeld.h"
#include "platform/canvas.h"
#include "platform/colors.h"
#include "platform/melding.h"
#include "platform/textcodec.h"
#include "plot/grafiektekenen.h"
#include "shell/instelobject.h"

namespace lumetra {

namespace {

// Help topic number passed to TshoweditForm for this window.
constexpr int HELP_WEBGRAFIEK = 700;
// Fixed width in pixels of the right-hand panel built in maakpaneel.
constexpr int PANEELBREEDTE = 250;
constexpr int RIJHOOGTE = 20;
// Table header height: tall enough for the two-line headers toonkop writes, with the axis name
// above u and its index.
constexpr int KOPHOOGTE = 42;
// Minimum width of the side plot; zijplotschakel also uses it as the lower bound for the side
// plot's share of the splitter.
constexpr int ZIJPLOT_MIN = 100;
// A step every three seconds, or every 0.3 s; no steps at idle moments.
const Looptempo TEMPO{3000, 300, 1, 1, false};
// The web and the start-value dot use this colour; the line y = x uses DIAGONAALKLEUR.
constexpr BgrColor WEBKLEUR = bgr::red;
constexpr BgrColor DIAGONAALKLEUR = bgr::fuchsia;

// Far outside any picture, but still a coordinate QPainter draws with.
constexpr double PIXELGRENS = 1e6;

// Makes a pixel coordinate safe for QPainter: NaN becomes 0 and anything beyond ±1e6 is clamped.
// For example 3e9 becomes 1e6, and -inf becomes -1e6.
double pixel(extended v) {
    if (std::isnan(v)) return 0;
    return double(std::clamp<extended>(v, -PIXELGRENS, PIXELGRENS));
}

// Builds a table cell that is enabled but neither editable nor selectable, right-aligned unless
// told otherwise; the table takes the item once it is passed to setItem or
// setHorizontalHeaderItem.
QTableWidgetItem* cel(const QString& tekst,
                      Qt::Alignment uitlijning = Qt::AlignRight | Qt::AlignVCenter) {
    auto* c = new QTableWidgetItem(tekst);
    c->setTextAlignment(uitlijning);
    c->setFlags(Qt::ItemIsEnabled);
    return c;
}

// The subscript after u in the headers: ₜ for index t, ₙ for index n.
QString indexteken(bool t) {
    return t ? QStringLiteral("ₜ") : QStringLiteral("ₙ");
}

} // namespace

// ---- the side plot -------------------------------------------------------------------

Twebzijplot::Twebzijplot(QWidget* parent) : QWidget(parent) {
    setMinimumWidth(ZIJPLOT_MIN);
    // Default axis names; toon later sets xnaam to follow the chosen index.
    doc_.assen.xnaam = "n";
    doc_.assen.ynaam = "u";
}

// Keeps a copy of the iterates and sets the axes. The horizontal axis runs from 0 to
// zijplotxmax(n). The vertical axis always includes 0: with ymin = 2 and ymax = 5 it runs from 0
// to 5.
void Twebzijplot::toon(const std::vector<Iteraat>& lijst, bool t, extended ymin, extended ymax) {
    lijst_ = lijst;
    t_ = t;
    const int n = int(lijst.size());
    doc_.assen.xnaam = t ? "t" : "n";
    doc_.assen.xmin = 0;
    doc_.assen.xmax = zijplotxmax(n);
    doc_.assen.ymin = ymin > 0 ? 0 : ymin;
    doc_.assen.ymax = ymax;
    // The negated test also catches NaN. An empty or reversed range such as ymin = -3, ymax = -4
    // becomes -3 to -2.
    if (!(doc_.assen.ymax > doc_.assen.ymin)) doc_.assen.ymax = doc_.assen.ymin + 1;
    teken();
}

void Twebzijplot::teken() {
    // Before the widget has a size there is nothing to draw; resizeEvent draws again once it has
    // one.
    if (width() <= 0 || height() <= 0) return;
    beeld_ = QImage(size(), QImage::Format_RGB32);
    beeld_.fill(Qt::white);
    QPainter p(&beeld_);
    p.setFont(font());
    Canvas c(p);
    const Tekenpasresultaat r = tekenpas(doc_, c, size());
    // Keeps the mapping so afbeelding() reports where this drawing put its points.
    afbeelding_ = r.stelsel.afbeelding;
    const schermafbeelding& a = afbeelding_;
    const int n = int(lijst_.size());
    const int s = zijplotmarker(n);
    // Horizontal position of iterate i: with index t it sits at t = i, with index n at n = i + 1.
    auto kolom = [&](int i) { return pixel(a.kolom(extended(t_ ? i : i + 1))); };
    p.setPen(QPen(Qt::black, 1));
    // Draws a segment only between neighbours whose x is set, so an unset iterate leaves a gap in
    // the line.
    for (int i = 0; i + 1 < n; ++i) {
        const Iteraat& u = lijst_[std::size_t(i)];
        const Iteraat& v = lijst_[std::size_t(i + 1)];
        if (!iteraatgezet(u.x) || !iteraatgezet(v.x)) continue;
        p.drawLine(QPointF(kolom(i), pixel(a.rij(u.x))), QPointF(kolom(i + 1), pixel(a.rij(v.x))));
    }
    // The markers come after the lines, so their white fill covers the line ends.
    p.setBrush(Qt::white);
    for (int i = 0; i < n; ++i) {
        const Iteraat& u = lijst_[std::size_t(i)];
        if (!iteraatgezet(u.x)) continue;
        const QPointF m(kolom(i), pixel(a.rij(u.x)));
        p.drawRect(QRectF(m.x() - s, m.y() - s, 2 * s, 2 * s));
    }
    // Only schedules a repaint; paintEvent copies beeld_ to the screen.
    update();
}

void Twebzijplot::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, beeld_);
}

void Twebzijplot::resizeEvent(QResizeEvent*) {
    teken();
}

// ---- the window ----------------------------------------------------------------------

Tnumeriekform::Tnumeriekform(tfunctielijst& analyse, const tinstelobject& profiel, QWidget* parent)
    : TshoweditForm(QStringLiteral("Web-grafieken"), HELP_WEBGRAFIEK, &profiel, parent),
      doc_(analyse), profiel_(profiel), web_([this](extended x) {
          // Looks up f on every evaluation, so a new formula in the document takes effect without
          // rebuilding web_. Without f the result is a default Evaluation.
          const tfunctie* f = analysef(doc_);
          return f ? f->Evaluate(x) : Evaluation{};
      }) {
    // The order matters. maakcontrols creates beeld_ before it gets its drawing function, and
    // creates schuifruimte_ and the central widget that vernieuwschuiven fills. prepareform needs
    // the panel, the table and loop_.
    maakcontrols();
    beeld_->zettekenaar(
        [this](QPainter& p, QSize maat, const Venster& v) { return teken(p, maat, v); });
    vernieuwschuiven();
    prepareform();
    setWindowState(Qt::WindowMaximized);
}

Tnumeriekform::~Tnumeriekform() = default;

void Tnumeriekform::maakcontrols() {
    QToolBar* balk = knoppenbalk();
    voegknoptoe(QStringLiteral("voorschrift"), QStringLiteral("Wijzig formule"),
                QStringLiteral("voorschrift"), [this] { wijzigvoorschrift(); });
    // Adds a toolbar action with a hint and gives it a stock icon.
    auto pictogram = [this](Knoppictogram beeld, const QString& hint, auto doe) {
        QAction* a = voegknoptoe(hint, hint, hint, doe);
        a->setIcon(knoppictogram(beeld));
        return a;
    };
    pictogram(Knoppictogram::AssenInstellen, QStringLiteral("Assen"), [this] { assenclick(); });
    balk->addSeparator();
    loop_ = new Loopknoppen(balk, TEMPO, this);
    // voorbereiden can refuse to start; stap returns false to end the run; einde runs after any
    // run ends.
    loop_->voorbereiden = [this] { return startenoplossen(); };
    loop_->stap = [this] { return volgendestap(); };
    loop_->einde = [this] { afsluitenoplossen(); };
    connect(loop_, &Loopknoppen::gewijzigd, this, [this] {
        // While no run is busy, Start is enabled only when the document has an f.
        if (!loop_->machine().bezig()) loop_->knop("Start")->setEnabled(analysef(doc_) != nullptr);
    });
    loop_->zetsnelheid(SNELHEID_STAP);
    balk->addSeparator();
    voegknoptoe(QStringLiteral("Schoon"), QStringLiteral("Schoon"), QStringLiteral("Schoon"),
                [this] {
                    // Clears the iterates, then redraws so the picture, the table and the side
                    // plot all show the empty web.
                    web_.wis();
                    tekenf();
                });
    pictogram(Knoppictogram::Inzoomen, QStringLiteral("Inzoomen"), [this] { beeld_->inzoomen(); });
    pictogram(Knoppictogram::Uitzoomen, QStringLiteral("Uitzoomen"),
              [this] { beeld_->uitzoomen(); });
    voegknoptoe(QStringLiteral("Vierkant"), QStringLiteral("Vierkant"), QStringLiteral("Vierkant"),
                [this] { vierkantclick(); });
    pictogram(Knoppictogram::Origineel, QStringLiteral("Originele assen"),
              [this] { origineelclick(); });
    QAction* zij = voegknoptoe(QStringLiteral("u(n)"), QStringLiteral("Grafiek van de rij"),
                               QStringLiteral("extravensterbutton"), [] {});
    zij->setCheckable(true);
    connect(zij, &QAction::toggled, this, [this](bool aan) { zijplotschakel(aan); });
    voegslotknoppentoe();

    auto* midden = new QWidget(this);
    auto* rij = new QHBoxLayout(midden);
    rij->setContentsMargins(4, 4, 4, 4);
    auto* links = new QVBoxLayout;
    splitter_ = new QSplitter(Qt::Horizontal, midden);
    beeld_ = new Modulebeeld(splitter_);
    beeld_->setObjectName(QStringLiteral("beeld"));
    beeld_->setMinimumSize(300, 200);
    zijplot_ = new Twebzijplot(splitter_);
    zijplot_->setObjectName(QStringLiteral("zijplot"));
    splitter_->addWidget(beeld_);
    splitter_->addWidget(zijplot_);
    // Neither pane can be collapsed to zero width. The side plot starts hidden until the u(n)
    // action is checked.
    splitter_->setChildrenCollapsible(false);
    zijplot_->hide();
    links->addWidget(splitter_, 1);
    // Holds the slider bars that vernieuwschuiven adds below the picture.
    schuifruimte_ = new QVBoxLayout;
    links->addLayout(schuifruimte_);
    rij->addLayout(links, 1);
    rij->addWidget(maakpaneel());
    setCentralWidget(midden);
    // A zoom redraws; the web and the table stay.
    connect(beeld_, &Modulebeeld::venstergewijzigd, this, [this] { toonzijplot(); });
}

QWidget* Tnumeriekform::maakpaneel() {
    auto* paneel = new QWidget(this);
    paneel->setObjectName(QStringLiteral("paneel"));
    paneel->setFixedWidth(PANEELBREEDTE);
    auto* kolom = new QVBoxLayout(paneel);
    kolom->setContentsMargins(4, 0, 0, 0);

    auto* formulegroep = new QGroupBox(QStringLiteral("Voorschrift"), paneel);
    auto* formulevak = new QVBoxLayout(formulegroep);
    // Two views of the same f: the plain formula, and the one toonformules relabels with u and its
    // index.
    voorschrift_ = leesformule(formulegroep);
    voorschrift_->setObjectName(QStringLiteral("voorschriftformule"));
    formulevak->addWidget(leesformulestrook(voorschrift_, formulegroep));
    indexformule_ = leesformule(formulegroep);
    indexformule_->setObjectName(QStringLiteral("indexformule"));
    formulevak->addWidget(leesformulestrook(indexformule_, formulegroep));
    kolom->addWidget(formulegroep);

    auto* beginrij = new QHBoxLayout;
    beginrij->addWidget(new QLabel(QStringLiteral("Beginwaarde"), paneel));
    begin_ = new tnumberedit(paneel);
    begin_->setObjectName(QStringLiteral("beginwaarde"));
    begin_->setTospin(true);
    // The spin buttons change the start value in steps of 0.1.
    begin_->setIncrement(0.1L);
    beginrij->addWidget(begin_, 1);
    kolom->addLayout(beginrij);

    auto* indexrij = new QHBoxLayout;
    indexrij->addWidget(new QLabel(QStringLiteral("Index"), paneel));
    nknop_ = new QRadioButton(QStringLiteral("n"), paneel);
    nknop_->setObjectName(QStringLiteral("indexn"));
    tknop_ = new QRadioButton(QStringLiteral("t"), paneel);
    tknop_->setObjectName(QStringLiteral("indext"));
    nknop_->setChecked(true);
    // The button group makes n and t exclusive, so nknop_'s toggled signal fires on every change
    // of index, whichever button is clicked.
    auto* groep = new QButtonGroup(paneel);
    groep->addButton(nknop_);
    groep->addButton(tknop_);
    indexrij->addWidget(nknop_);
    indexrij->addWidget(tknop_);
    indexrij->addStretch(1);
    kolom->addLayout(indexrij);

    // Three columns: the index, u at that index, and the next value.
    tabel_ = new QTableWidget(0, 3, paneel);
    tabel_->setObjectName(QStringLiteral("tabel"));
    tabel_->verticalHeader()->hide();
    tabel_->horizontalHeader()->setFixedHeight(KOPHOOGTE);
    tabel_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    tabel_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    tabel_->verticalHeader()->setDefaultSectionSize(RIJHOOGTE);
    tabel_->setColumnWidth(0, 32);
    tabel_->setColumnWidth(1, 67);
    tabel_->horizontalHeader()->setStretchLastSection(true);
    tabel_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabel_->setSelectionMode(QAbstractItemView::SingleSelection);
    tabel_->setSelectionBehavior(QAbstractItemView::SelectRows);
    tabel_->setFocusPolicy(Qt::NoFocus);
    tabel_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tabel_->setStyleSheet(QStringLiteral("QTableWidget::item { padding-right: 5px; }"));
    kolom->addWidget(tabel_, 1);

    // Each edit of the start value rebuilds the web from it.
    connect(begin_, &tnumberedit::gewijzigd, this, [this] { herbereken(); });
    connect(nknop_, &QRadioButton::toggled, this, [this] {
        toonformules();
        herbereken();
    });
    return paneel;
}

bool Tnumeriekform::tindex() const {
    return tknop_->isChecked();
}

// ---- preparing and drawing -----------------------------------------------------------

void Tnumeriekform::prepareform() {
    // The Printer action is shown only when the profile allows printing.
    if (QAction* p = knop(QStringLiteral("Printer"))) p->setVisible(profiel_.printen);
    loop_->zetsnelheid(loop_->machine().snelheid());
    // Lets the document fit its axes before its view is read below.
    doc_.autobereik();
    toonformules();
    Venster v = beeld_->venster();
    const Venster document = doc_.assen.venster();
    // With an f, the document's whole view is used. Without one, only the x range comes from the
    // document and the picture keeps its current y range.
    if (analysef(doc_)) {
        v = document;
    } else {
        v.xmin = document.xmin;
        v.xmax = document.xmax;
        v.xlog = document.xlog;
    }
    // This window always uses linear axes, whatever the document holds.
    v.xlog = v.ylog = false;
    // The view that origineelclick returns to.
    opgeslagen_ = v;
    {
        // Blocked so that setting 0 does not call herbereken before the view and the web are set.
        const QSignalBlocker stil(begin_);
        begin_->zetwaarde(0);
    }
    // A web that is kept follows the start value.
    web_.herbouw(0);
    beeld_->zetvenster(v);
    loop_->knop("Start")->setEnabled(analysef(doc_) != nullptr);
    vultabel();
    toonzijplot();
}

void Tnumeriekform::tekenf() {
    // Redraws from the current iterates without rebuilding them.
    beeld_->herteken();
    vultabel();
    toonzijplot();
}

// Drawing function for beeld_: the axes and f first, then the web only when f exists. The returned
// mapping is what beeld_ keeps.
schermafbeelding Tnumeriekform::teken(QPainter& p, QSize maat, const Venster& v) {
    const Tekenbereik b = tekenassenenf(doc_, profiel_, p, maat, v);
    if (analysef(doc_)) tekenweb(p, b);
    return b.afbeelding;
}

void Tnumeriekform::tekenweb(QPainter& p, const Tekenbereik& b) const {
    const schermafbeelding& a = b.afbeelding;
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    // The clip keeps the web out of the bottom margin; antialiasing is off for these straight
    // segments.
    p.setClipRect(QRect(0, 0, b.W, b.H - a.ondermarge));
    // y = x across the view.
    p.setPen(QPen(toQColor(DIAGONAALKLEUR), 1));
    // Runs from (xmin, xmin) to (xmax, xmax), which puts the line y = x across the whole view.
    p.drawLine(QPointF(pixel(a.kolom(b.xmin)), pixel(a.rij(b.xmin))),
               QPointF(pixel(a.kolom(b.xmax)), pixel(a.rij(b.xmax))));
    // The web: up or down to the graph, across to the line.
    const std::vector<Iteraat>& lijst = web_.lijst();
    p.setPen(QPen(toQColor(WEBKLEUR), 1));
    if (!lijst.empty()) {
        // Starts on the horizontal axis below the first iterate. Each iterate after the first adds
        // a segment to (x, x) on the diagonal, then every iterate adds one to (x, y) on the graph.
        // For example, with start 0.5 and f(0.5) = 0.8, the first segment rises from (0.5, 0) to
        // (0.5, 0.8).
        QPointF hier(pixel(a.kolom(lijst.front().x)), pixel(a.rij(0)));
        for (std::size_t i = 0; i < lijst.size(); ++i) {
            const Iteraat& u = lijst[i];
            // A skipped iterate leaves hier where it was, so the next drawn point joins on from
            // the last drawn one.
            if (!iteraatgezet(u.x) || !iteraatgezet(u.y)) continue;
            const double kolom = pixel(a.kolom(u.x));
            if (i > 0) {
                const QPointF diagonaal(kolom, pixel(a.rij(u.x)));
                p.drawLine(hier, diagonaal);
                hier = diagonaal;
            }
            const QPointF grafiek(kolom, pixel(a.rij(u.y)));
            p.drawLine(hier, grafiek);
            hier = grafiek;
        }
    }
    p.restore();
    // The start value on the horizontal axis.
    if (begin_->correct() && begin_->isgetal()) {
        const QFontMetrics m(p.font());
        // Dot radius: a quarter of the line height, at least 1. A height of 16 with no leading
        // gives r = 4.
        const int r = std::max(1, (m.height() + m.leading()) / 4);
        p.save();
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(QPen(toQColor(WEBKLEUR), 1));
        p.setBrush(toQColor(WEBKLEUR));
        p.drawEllipse(QPointF(pixel(a.kolom(begin_->value())), pixel(a.rij(0))), r, r);
        p.restore();
    }
}

void Tnumeriekform::toonformules() {
    const tfunctie* f = analysef(doc_);
    // Both displays get their own copy of f, or an empty tfunctie when there is none. The index
    // labels are set only when f exists.
    voorschrift_->toonfunctie(std::make_unique<tfunctie>(f ? *f : tfunctie()));
    voorschrift_->adjustSize();
    indexformule_->toonfunctie(std::make_unique<tfunctie>(f ? *f : tfunctie()));
    if (f) {
        // u with index n (or t) for the horizontal name, n+1 for the vertical.
        const std::string i = tindex() ? "t" : "n";
        indexformule_->indexweergave({doc_.assen.xnaam, "u", i}, {doc_.assen.ynaam, "u", i + "+1"});
    }
    indexformule_->adjustSize();
}

void Tnumeriekform::vernieuwschuiven() {
    // deleteLater defers removing the old bars until control returns to the event loop.
    for (TFrame1* s : schuiven_)
        s->deleteLater();
    schuiven_.clear();
    for (TFrame1* balk : maakschuifbalken(doc_, centralWidget())) {
        schuifruimte_->addWidget(balk);
        connect(balk, &TFrame1::waardeGewijzigd, this, [this](const QString& n, long double w) {
            // Stores the slider value in the document under the name converted to the document's
            // encoding, then rebuilds the web.
            doc_.zetschuifwaarde(utf8ToCp1252(n.toStdString()), w);
            herbereken();
        });
        schuiven_.push_back(balk);
    }
}

// ---- the iterates ------------------------------------------------------------------

void Tnumeriekform::herbereken() {
    // An invalid start value leaves the previous iterates as they were, but the picture, the table
    // and the side plot are still redrawn.
    if (begin_->correct() && begin_->isgetal()) web_.herbouw(begin_->value());
    beeld_->herteken();
    vultabel();
    toonzijplot();
}

void Tnumeriekform::toonkop() {
    const bool t = tindex();
    const QString i = indexteken(t);
    // The header stays in sight however far the iterates scroll.
    auto kop = [this](int k, const QString& tekst, Qt::Alignment uitlijning) {
        QTableWidgetItem* c = cel(tekst, uitlijning);
        QFont vet = tabel_->font();
        vet.setBold(true);
        c->setFont(vet);
        tabel_->setHorizontalHeaderItem(k, c);
    };
    kop(0, t ? QStringLiteral("t") : QStringLiteral("n"), Qt::AlignRight | Qt::AlignVCenter);
    // The newline puts the axis name above u with its index. The third column adds ₊₁ for the next
    // value.
    kop(1, fromCp1252(doc_.assen.xnaam) + QStringLiteral("\nu") + i, Qt::AlignCenter);
    kop(2, fromCp1252(doc_.assen.ynaam) + QStringLiteral("\nu") + i + QStringLiteral("₊₁"),
        Qt::AlignCenter);
}

// r counts iterates from 1 and fills table row r - 1. Values outside 1 to the list size are
// ignored.
void Tnumeriekform::tabelrij(int r) {
    const std::vector<Iteraat>& lijst = web_.lijst();
    if (r < 1 || std::size_t(r) > lijst.size()) return;
    const Iteraat& u = lijst[std::size_t(r - 1)];
    tabel_->setItem(r - 1, 0, cel(QString::number(iteraatindex(r, tindex()))));
    tabel_->setItem(r - 1, 1, cel(fromCp1252(iteraattekst(u.x))));
    tabel_->setItem(r - 1, 2, cel(fromCp1252(iteraattekst(u.y))));
}

void Tnumeriekform::vultabel() {
    const int n = int(web_.lijst().size());
    // clearContents removes the cells but keeps the header items, which toonkop replaces anyway.
    tabel_->clearContents();
    // One row for iterate 1 even before there is one.
    tabel_->setRowCount(std::max(1, n));
    toonkop();
    for (int r = 1; r <= n; ++r)
        tabelrij(r);
}

void Tnumeriekform::toonzijplot() {
    // A hidden side plot is not redrawn; zijplotschakel redraws it when it is shown. Its y range
    // follows the picture's current view.
    if (!zijplot_->isVisible()) return;
    zijplot_->toon(web_.lijst(), tindex(), beeld_->venster().ymin, beeld_->venster().ymax);
}

void Tnumeriekform::zijplotschakel(bool aan) {
    zijplot_->setVisible(aan);
    if (aan) {
        // Half as wide as the picture.
        const int totaal = splitter_->width();
        // A 900-pixel splitter gives 600 and 300; a 240-pixel one gives 160 and max(100, 80) =
        // 100.
        splitter_->setSizes({totaal * 2 / 3, std::max(ZIJPLOT_MIN, totaal / 3)});
    }
    toonzijplot();
}

// ---- commands ----------------------------------------------------------------------

void Tnumeriekform::wijzigvoorschrift() {
    // The formula can't change during a run, because the steps evaluate f.
    if (loop_->machine().bezig()) {
        QApplication::beep();
        return;
    }
    if (std::unique_ptr<tfunctie> nieuw = vraagvoorschrift(doc_, profiel_, true, this)) {
        zetanalysef(doc_, std::move(nieuw));
        vernieuwschuiven();
    }
    // Runs even when the dialog is cancelled, so the web is cleared and the window prepared again
    // in either case.
    web_.wis();
    prepareform();
}

// During a run the command is silently ignored; a cancelled axes dialog changes nothing.
void Tnumeriekform::assenclick() {
    if (loop_->machine().bezig()) return;
    if (!wijzigassen(doc_, profiel_, this)) return;
    vernieuwschuiven();
    prepareform();
}

void Tnumeriekform::vierkantclick() {
    Venster v = beeld_->venster();
    // With ymin at 0, ymax is computed from the x range, the picture size and the screen's dpi, so
    // that 0 stays at the bottom. Otherwise beeld_ squares the view itself.
    if (v.ymin == 0) {
        v.ymax = vierkantvanafnul(v.xmin, v.xmax, beeld_->width(), beeld_->height(),
                                  beeld_->logicalDpiX(), beeld_->logicalDpiY());
        beeld_->zetvenster(v);
    } else {
        beeld_->vierkant();
        v = beeld_->venster();
    }
    // The document keeps the square view as well.
    doc_.assen.xmin = v.xmin;
    doc_.assen.xmax = v.xmax;
    doc_.assen.ymin = v.ymin;
    doc_.assen.ymax = v.ymax;
    toonzijplot();
}

// Restores the view saved by prepareform, without changing the document.
void Tnumeriekform::origineelclick() {
    beeld_->zetvenster(opgeslagen_);
    toonzijplot();
}

// The export image is the picture's background, as drawn last.
QImage Tnumeriekform::afbeelding() const {
    return beeld_->achtergrond();
}

// ---- the run -------------------------------------------------------------------------

void Tnumeriekform::zetinvoer(bool aan) {
    // Switches off the commands that would change f, the axes or the web while a run is busy.
    for (const char* naam : {"voorschrift", "Assen", "Schoon"})
        if (QAction* a = knop(QString::fromLatin1(naam))) a->setEnabled(aan);
}

// Returning false keeps the run from starting: no f, no valid start value, or a start that web_
// rejects, which gets a warning.
bool Tnumeriekform::startenoplossen() {
    if (!analysef(doc_) || !begin_->correct() || !begin_->isgetal()) return false;
    if (!web_.start(begin_->value())) {
        melding(QStringLiteral("Kies een ander beginpunt"), MELDING_WAARSCHUWING);
        return false;
    }
    zetinvoer(false);
    tekenf();
    return true;
}

bool Tnumeriekform::volgendestap() {
    // Also refuses a step while the error message of an earlier step is still open.
    if (inmelding_ || web_.lijst().empty()) return false;
    // Copied before stap, because a failed step reports the last good point.
    const Iteraat vorige = web_.lijst().back();
    const Webiteratie::Stap s = web_.stap();
    // A full list ends the run as Stop would.
    if (s == Webiteratie::Stap::Grens) return false;
    // Adds the table row for the new iterate, then selects it and scrolls to it so the latest step
    // stays in view.
    const int r = int(web_.lijst().size());
    tabel_->setRowCount(std::max(1, r));
    tabelrij(r);
    tabel_->selectRow(r - 1);
    tabel_->scrollToItem(tabel_->item(r - 1, 0));
    if (s == Webiteratie::Stap::Mislukt) {
        // The run is over before the message waits for the user.
        inmelding_ = true;
        // Stopping the timer before melding ensures no tick arrives while the message waits for
        // the user.
        loop_->timer().stop();
        melding(fromCp1252(webfoutmelding(vorige.x, vorige.y)), MELDING_WAARSCHUWING);
        inmelding_ = false;
        return false;
    }
    beeld_->herteken();
    toonzijplot();
    return true;
}

// Re-enables the toolbar commands and the start box after every run, however it ended.
void Tnumeriekform::afsluitenoplossen() {
    zetinvoer(true);
    begin_->setEnabled(true);
}

void Tnumeriekform::changeEvent(QEvent* e) {
    // Tells loop_ whether this window is active each time activation changes.
    if (e->type() == QEvent::ActivationChange) loop_->actief(isActiveWindow());
    TshoweditForm::changeEvent(e);
}

} // namespace lumetra
