/*
 * Main sequence window: the constructor builds menus, toolbar and panel (picture, message, slider
 * area, legend, term table), and maakpaneel must come before zettekenaar because it creates
 * beeld_. doc_ and pad_ are references to the shell's document pointer and path, so definieer and
 * openen replace the shell's document and then call prepareform, which rebuilds view, legend,
 * table, sliders and phase menu from it. Display changes go through rebuildscherm (message plus
 * redraw). The painter notices terms computed while drawing, queues a table refresh and passes
 * each redraw on to the phase window.
 */
#include "modules/sequences/trecurform.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QColorDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QScrollBar>
#include <QSplitter>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>

#include "editor/formulebeeld.h"
#include "graphwin/asopties.h"
#include "graphwin/knoppictogrammen.h"
#include "graphwin/tasinstelform.h"
#include "graphwin/tdefform3.h"
#include "graphwin/tframe1.h"
#include "graphwin/ttweefunform.h"
#include "modules/diffeq/dvbestandkeuze.h"
#include "modules/frame/modulebeeld.h"
#include "modules/sequences/recurbestanden.h"
#include "modules/sequences/recurtekenen.h"
#include "modules/sequences/tdefrecurform.h"
#include "modules/sequences/termenmodel.h"
#include "modules/sequences/trecurfaseform.h"
#include "platform/canvas.h"
#include "platform/textcodec.h"

namespace lumetra {

namespace {

constexpr int HELP_RIJEN = 1300;
constexpr int PANEELBREEDTE = 300;
// A double click this near the legend's left edge belongs to a check box.
constexpr int VINKBREEDTE = 32;

// The .disc file kind, built once on first use.
const Dvbestandsoort& discsoort() {
    static const Dvbestandsoort s{QStringLiteral("Rijen (*.disc)|*.disc"), QStringLiteral("disc"),
                                  QString(), QString()};
    return s;
}

// BgrColor channels into a QColor.
QColor qkleur(BgrColor c) {
    return QColor(redOf(c), greenOf(c), blueOf(c));
}

// A legend row's picture: the sequence's marker, then its rule as a formula.
QImage legendabeeld(const textrafun& t, const QImage& formule) {
    // A 14-pixel marker, a 6-pixel gap, then the formula.
    constexpr int MARKER = 14, RUIMTE = 6;
    // The formula's size in device-independent pixels: a 200x40 image at ratio 2 counts as 100x20.
    const qreal r = formule.isNull() ? 1.0 : formule.devicePixelRatio();
    const QSize f = formule.isNull() ? QSize() : (QSizeF(formule.size()) / r).toSize();
    // For that example: 14 + 6 + 100 = 120 wide, max(14, 20) = 20 high, scaled back by the ratio
    // to 240x40 pixels.
    QImage beeld((QSizeF(MARKER + RUIMTE + f.width(), std::max(MARKER, f.height())) * r).toSize(),
                 QImage::Format_ARGB32);
    beeld.setDevicePixelRatio(r);
    beeld.fill(Qt::white);
    QPainter p(&beeld);
    // Marker and formula are both centred on this height.
    const int midden = std::max(MARKER, f.height()) / 2;
    {
        Canvas c(p);
        tekenmarker(c, t.markersoort, MARKER / 2, midden, 5, t.kleur);
    }
    if (!formule.isNull()) p.drawImage(QPoint(MARKER + RUIMTE, midden - f.height() / 2), formule);
    return beeld;
}

} // namespace

Trecurform::Trecurform(std::unique_ptr<trecurobject>& doc, QString& pad, const QString& map,
                       const tinstelobject& profiel, QWidget* parent)
    : TshoweditForm(QStringLiteral("Rijen"), HELP_RIJEN, &profiel, parent), doc_(doc), pad_(pad),
      map_(map), profiel_(profiel) {
    maakmenus();
    maakknoppen();
    maakpaneel();
    // tekenrecur may compute more terms while it draws.
    beeld_->zettekenaar([this](QPainter& p, QSize maat, const Venster& v) {
        const schermafbeelding a = tekenrecur(p, maat, v, *doc_);
        // The view may have asked for more terms.
        if (model_ && doc_->bereikt() - doc_->nmin + 1 > model_->rowCount())
            QMetaObject::invokeMethod(
                model_, [this] { model_->vernieuw(); }, Qt::QueuedConnection);
        // The phase diagram follows every redraw of the main picture.
        if (fase_) fase_->herteken();
        return a;
    });
    resize(1000, 680);
}

Trecurform::~Trecurform() {
    if (fase_) delete fase_;
    // The table asks its model, which reads the document through this
    // window, while it is taken down: it goes first, while both still live.
    delete tabel_;
    tabel_ = nullptr;
}

// Searches every menu under the menu bar by object name, which maakmenus sets to the text without
// '&'. "O&pslaan" is found as "Opslaan". Returns nullptr when nothing matches.
QAction* Trecurform::menuitem(const QString& naam) const {
    for (QMenu* m : menuBar()->findChildren<QMenu*>())
        for (QAction* a : m->actions())
            if (a->objectName() == naam) return a;
    return nullptr;
}

void Trecurform::maakmenus() {
    auto item = [this](QMenu* menu, const QString& tekst, auto doe) {
        QAction* a = menu->addAction(tekst);
        // The object name is what menuitem looks for.
        a->setObjectName(QString(tekst).remove(QLatin1Char('&')));
        connect(a, &QAction::triggered, this, doe);
        return a;
    };
    QMenu* bestand = menuBar()->addMenu(QStringLiteral("&Bestand"));
    item(bestand, QStringLiteral("Openen"), [this] { openen(); });
    item(bestand, QStringLiteral("O&pslaan"), [this] { opslaan(false); });
    item(bestand, QStringLiteral("opslaan &Als..."), [this] { opslaan(true); });
    bestand->addSeparator();
    item(bestand, QStringLiteral("&Print"), [this] { printen(); });
    item(bestand, QStringLiteral("&Hoofdmenu"), [this] { close(); });
    QMenu* invoer = menuBar()->addMenu(QStringLiteral("&Invoer"));
    item(invoer, QStringLiteral("Voorschriften"), [this] { definieer(); });
    item(invoer, QStringLiteral("Functie"), [this] { functieclick(); });
    item(invoer, QStringLiteral("Functie wissen"), [this] {
        // A null function clears it; nagewijzigd recompiles and redraws.
        doc_->grafieken.zetextrafunctie(nullptr);
        nagewijzigd();
    });
    item(invoer, QStringLiteral("Kromme"), [this] { krommeclick(); });
    item(invoer, QStringLiteral("Kromme wissen"), [this] {
        doc_->grafieken.zetkromme(nullptr);
        nagewijzigd();
    });
    // Filled by bouwfasemenu in prepareform, since its entries depend on the document.
    fasemenu_ = menuBar()->addMenu(QStringLiteral("Fase Diagram"));
}

void Trecurform::maakknoppen() {
    voegknoptoe(QStringLiteral("u(n)=..."), QStringLiteral("Vergelijkingen bewerken"),
                QStringLiteral("u(n)=..."), [this] { definieer(); });
    voegknoptoe(QStringLiteral("f(x)"), QStringLiteral("Functie"), QStringLiteral("f(x)"),
                [this] { functieclick(); });
    voegknoptoe(QStringLiteral("x(t),y(t)"), QStringLiteral("Kromme"), QStringLiteral("x(t),y(t)"),
                [this] { krommeclick(); });
    knoppenbalk()->addSeparator();
    // Adds a button with the hint as all three of its texts, plus an icon.
    auto pictogram = [this](Knoppictogram beeld, const QString& hint, auto doe) {
        QAction* a = voegknoptoe(hint, hint, hint, doe);
        a->setIcon(knoppictogram(beeld));
        return a;
    };
    pictogram(Knoppictogram::AssenInstellen, QStringLiteral("Assen"), [this] { assenclick(); });
    pictogram(Knoppictogram::Inzoomen, QStringLiteral("Inzoomen"), [this] { beeld_->inzoomen(); });
    pictogram(Knoppictogram::Uitzoomen, QStringLiteral("Uitzoomen"),
              [this] { beeld_->uitzoomen(); });
    // The trigger does nothing; toggled switches dragging.
    QAction* slepen = pictogram(Knoppictogram::Slepen, QStringLiteral("Slepen grafiek"), [] {});
    slepen->setCheckable(true);
    connect(slepen, &QAction::toggled, this, [this](bool aan) { beeld_->zetslepen(aan); });
    pictogram(Knoppictogram::Origineel, QStringLiteral("Origineel"), [this] { origineelclick(); });
    knoppenbalk()->addSeparator();
    voegslotknoppentoe();
}

void Trecurform::maakpaneel() {
    // Left column: the picture (stretch 1), the message and the slider bars. Right: a 300-pixel
    // splitter with the legend above the table.
    auto* midden = new QWidget(this);
    auto* rij = new QHBoxLayout(midden);
    rij->setContentsMargins(4, 4, 4, 4);
    auto* links = new QVBoxLayout;
    beeld_ = new Modulebeeld(midden);
    beeld_->setObjectName(QStringLiteral("beeld"));
    beeld_->setMinimumSize(300, 200);
    links->addWidget(beeld_, 1);
    melding_ = new QLabel(midden);
    melding_->setObjectName(QStringLiteral("melding"));
    melding_->setWordWrap(true);
    melding_->setStyleSheet(QStringLiteral("color: #c00000"));
    // Shown only by toonberekening, when the start values are incomplete.
    melding_->hide();
    links->addWidget(melding_);
    schuifruimte_ = new QVBoxLayout;
    links->addLayout(schuifruimte_);
    rij->addLayout(links, 1);

    auto* paneel = new QSplitter(Qt::Vertical, midden);
    paneel->setFixedWidth(PANEELBREEDTE);
    legenda_ = new QListWidget(paneel);
    legenda_->setObjectName(QStringLiteral("legenda"));
    legenda_->setContextMenuPolicy(Qt::CustomContextMenu);
    // A row is a formula with its check box, nothing to select.
    legenda_->setSelectionMode(QAbstractItemView::NoSelection);
    legenda_->setFocusPolicy(Qt::NoFocus);
    legenda_->viewport()->installEventFilter(this);
    // toonlegenda adds one item per display entry in order, so the row is the display index.
    // Changes made while the list is being rebuilt are ignored. A check box that already matches
    // tonen does nothing.
    connect(legenda_, &QListWidget::itemChanged, this, [this](QListWidgetItem* it) {
        if (legendabezig_) return;
        const std::size_t w = static_cast<std::size_t>(legenda_->row(it));
        if (w < doc_->weergave.size() &&
            doc_->weergave[w].tonen != (it->checkState() == Qt::Checked))
            toggle(w);
    });
    connect(legenda_, &QListWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { legendamenu(p); });
    connect(legenda_, &QListWidget::itemDoubleClicked, this, [this] {
        // The cursor position decides: a double click on the left 32 pixels is taken as the check
        // box, not as a request to edit the formulas.
        const QPoint p = legenda_->viewport()->mapFromGlobal(QCursor::pos());
        if (p.x() > VINKBREEDTE) definieer();
    });
    tabel_ = new QTableView(paneel);
    tabel_->setObjectName(QStringLiteral("termen"));
    // The model asks for the document at each use, because definieer and openen replace the object
    // doc_ holds.
    model_ = new Termenmodel([this] { return doc_.get(); }, this);
    tabel_->setModel(model_);
    tabel_->verticalHeader()->hide();
    tabel_->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    tabel_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // After scrolling or resizing, the bottom visible row is passed on, so the model can extend
    // itself by 100 terms.
    connect(tabel_->verticalScrollBar(), &QScrollBar::valueChanged, this,
            [this] { tabelbewogen(); });
    connect(tabel_->verticalScrollBar(), &QScrollBar::rangeChanged, this,
            [this] { tabelbewogen(); });
    // The table takes the splitter's spare height.
    paneel->setStretchFactor(1, 1);
    rij->addWidget(paneel);
    setCentralWidget(midden);
}

// Order: file name, view, message, legend, table, sliders, phase menu. The phase window is
// refilled only if it is still visible; definieer and openen have hidden it.
void Trecurform::prepareform() {
    zetbestand(pad_);
    beeld_->zetvenster(recurvenster(*doc_));
    toonberekening();
    toonlegenda();
    model_->vernieuw();
    vernieuwschuiven();
    bouwfasemenu();
    if (fase_ && fase_->isVisible()) fasediagram();
}

void Trecurform::toonlegenda() {
    // Suppresses the itemChanged handler while items are created and checked.
    legendabezig_ = true;
    legenda_->clear();
    const auto& regels = doc_->lezing().regels;
    legenda_->setIconSize(QSize());
    // One item per display entry, so row w is entry w.
    for (std::size_t w = 0; w < doc_->weergave.size(); ++w) {
        const textrafun& t = doc_->weergave[w];
        QString tekst = fromCp1252(t.naam);
        QImage formule;
        const int rij = doc_->rijnummer(w);
        // The first non-empty general rule line for the entry's row number supplies the text and
        // formula picture; otherwise the name is shown. Lines past either regels or lijnen are not
        // looked at.
        for (std::size_t l = 0; l < regels.size() && l < doc_->lijnen.size(); ++l)
            if (regels[l].index == ALGEMENEREGEL && regels[l].rij == rij &&
                regels[l].soort != Regelsoort::Leeg) {
                tekst = fromCp1252(doc_->lijnen[l]->LinearText());
                formule = formulebeeld(*doc_->lijnen[l], legenda_->font(), devicePixelRatioF());
                break;
            }
        auto* it = new QListWidgetItem(legenda_);
        it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        it->setCheckState(t.tonen ? Qt::Checked : Qt::Unchecked);
        it->setForeground(qkleur(t.kleur));
        zetlijstbeeld(it, legendabeeld(t, formule), tekst);
    }
    legendabezig_ = false;
}

void Trecurform::toggle(std::size_t w) {
    // An out-of-range index is ignored, here and in zetverbinden and kleur.
    if (w >= doc_->weergave.size()) return;
    doc_->weergave[w].tonen = !doc_->weergave[w].tonen;
    // Rebuilding the legend, the table columns and the picture keeps all three in step with tonen.
    toonlegenda();
    model_->vernieuw();
    rebuildscherm();
}

void Trecurform::zetverbinden(std::size_t w, bool aan) {
    if (w >= doc_->weergave.size()) return;
    doc_->weergave[w].verbinden = aan;
    rebuildscherm();
}

void Trecurform::kleur(std::size_t w) {
    if (w >= doc_->weergave.size()) return;
    const QColor c = QColorDialog::getColor(qkleur(doc_->weergave[w].kleur), this);
    // A cancelled dialog returns an invalid colour and leaves the entry unchanged.
    if (!c.isValid()) return;
    doc_->weergave[w].kleur = bgrFromRgb(c.red(), c.green(), c.blue());
    toonlegenda();
    rebuildscherm();
}

void Trecurform::legendamenu(const QPoint& p) {
    // Outside any item, itemAt gives null and row gives -1, so no menu appears.
    const int rij = legenda_->row(legenda_->itemAt(p));
    if (rij < 0) return;
    const std::size_t w = static_cast<std::size_t>(rij);
    QMenu menu(this);
    menu.addAction(QStringLiteral("Kleur"), this, [this, w] { kleur(w); });
    QMenu* tekenen = menu.addMenu(QStringLiteral("Tekenen grafiek"));
    tekenen->addAction(QStringLiteral("Punten verbinden"), this,
                       [this, w] { zetverbinden(w, true); });
    tekenen->addAction(QStringLiteral("Punten niet verbinden"), this,
                       [this, w] { zetverbinden(w, false); });
    menu.addAction(QStringLiteral("Bewerken formules"), this, [this] { definieer(); });
    menu.exec(legenda_->viewport()->mapToGlobal(p));
}

void Trecurform::vernieuwschuiven() {
    // Old bars are removed later; QPointer skips any already gone.
    for (const QPointer<TFrame1>& s : schuiven_)
        if (s) s->deleteLater();
    schuiven_.clear();
    // Without parameters in use, no bars are built.
    if (!doc_->gebruikparameters || doc_->parameters.empty()) return;
    // The bars start where the terms are: at the parameters' values.
    auto instelling = [](const Parameter& p) {
        tparam t = p.param;
        t.begin = t.waarde;
        return std::pair<std::string, tparam>(p.naam, t);
    };
    std::vector<std::vector<std::pair<std::string, tparam>>> frames;
    // Up to three parameters get one bar each; four or more share a single bar. Two parameters
    // make two bars; five make one bar with five.
    if (doc_->parameters.size() <= 3) {
        for (const Parameter& p : doc_->parameters)
            frames.push_back({instelling(p)});
    } else {
        frames.emplace_back();
        for (const Parameter& p : doc_->parameters)
            frames.back().push_back(instelling(p));
    }
    for (auto& lijst : frames) {
        auto* balk = new TFrame1(centralWidget());
        balk->zetparameters(std::move(lijst));
        schuifruimte_->addWidget(balk);
        // A slider change sets the parameter, recomputes up to the current target, then refreshes
        // table and picture.
        connect(balk, &TFrame1::waardeGewijzigd, this, [this](const QString& n, long double w) {
            doc_->zetparameter(toCp1252(n), w);
            doc_->bereken(doc_->doel());
            model_->vernieuw();
            rebuildscherm();
        });
        schuiven_.emplace_back(balk);
    }
}

void Trecurform::bouwfasemenu() {
    // Rebuilt from scratch; fewer than two sequences leaves only a disabled draw item.
    fasemenu_->clear();
    QAction* teken = fasemenu_->addAction(QStringLiteral("Fase diagram tekenen"), this,
                                          [this] { fasediagram(); });
    teken->setObjectName(QStringLiteral("Fase diagram tekenen"));
    const std::size_t n = doc_->weergave.size();
    teken->setEnabled(n >= 2);
    if (n < 2) return;
    // Choices are clamped to the current entries and must differ. With n = 2, faseh_ 3 and fasev_
    // 1, both become 1 and are reset to 0 and 1.
    faseh_ = std::min(faseh_, n - 1);
    fasev_ = std::min(fasev_, n - 1);
    if (faseh_ == fasev_) faseh_ = 0, fasev_ = 1;
    auto radio = [this, n](const QString& titel, std::size_t& keuze) {
        fasemenu_->addSeparator();
        QMenu* sub = fasemenu_->addMenu(titel);
        auto* groep = new QActionGroup(sub);
        for (std::size_t w = 0; w < n; ++w) {
            QAction* a = sub->addAction(fromCp1252(doc_->weergave[w].naam));
            a->setCheckable(true);
            a->setChecked(w == keuze);
            groep->addAction(a);
            // Stores the choice in the member by reference; it takes effect at the next "Fase
            // diagram tekenen".
            connect(a, &QAction::triggered, this, [&keuze, w] { keuze = w; });
        }
    };
    radio(QStringLiteral("Horizontaal"), faseh_);
    radio(QStringLiteral("Vertikaal"), fasev_);
    fasemenu_->addSeparator();
    QAction* punten = fasemenu_->addAction(QStringLiteral("Punten verbinden"));
    punten->setObjectName(QStringLiteral("Punten verbinden"));
    punten->setCheckable(true);
    punten->setChecked(doc_->fasepunten);
    // Stored in the document; an open phase diagram redraws at once.
    connect(punten, &QAction::toggled, this, [this](bool aan) {
        doc_->fasepunten = aan;
        if (fase_) fase_->herteken();
    });
}

void Trecurform::fasediagram() {
    // Needs two sequences. The window is made once as a child and reused; toon resets its
    // animation and view.
    if (doc_->weergave.size() < 2) return;
    if (!fase_) fase_ = new TrecurfaseForm(profiel_, this);
    fase_->toon(doc_.get(), faseh_, fasev_);
    fase_->show();
    fase_->raise();
}

bool Trecurform::definieer() {
    // The dialog works on the current document and hands over a new one when confirmed.
    Tdefrecurform dialoog(*doc_, map_, profiel_, this);
    if (dialoog.exec() != QDialog::Accepted) return false;
    // The phase window still points at the old document, which the assignment below destroys.
    if (fase_) fase_->close();
    doc_ = dialoog.neemdocument();
    prepareform();
    return true;
}

void Trecurform::functieclick() {
    Dvgrafieken& g = doc_->grafieken;
    const tfunctie* f = g.extrafunctie();
    Tdefform3 dialoog(profiel_, this);
    Defformstand stand;
    // An existing function is edited with the prompt "f(x)=" and earlier parameter values, on the
    // document's axes with the x axis named "x". With no function, an empty tfunctie is passed.
    stand.nieuw = false;
    stand.naamtonen = false;
    stand.prompt = QStringLiteral("f(x)=");
    stand.origineel = f;
    stand.eerderewaarden = doc_->parameters;
    t_assen assen = doc_->assen();
    assen.xnaam = "x";
    dialoog.zetstand(f ? *f : tfunctie(), assen, stand);
    if (dialoog.exec() != QDialog::Accepted) return;
    g.zetextrafunctie(dialoog.neemfunctie());
    nagewijzigd();
}

void Trecurform::krommeclick() {
    Dvgrafieken& g = doc_->grafieken;
    const tkromme* k = g.kromme();
    TtweefunForm dialoog(profiel_, this);
    Tweefunstand stand;
    // A new curve when there is none yet.
    stand.nieuw = k == nullptr;
    dialoog.zetstand(k ? *k : tkromme(), g.assen(), stand);
    if (dialoog.exec() != QDialog::Accepted) return;
    g.zetkromme(dialoog.neemkromme());
    nagewijzigd();
}

void Trecurform::nagewijzigd() {
    // Graphs are compiled again before they are drawn.
    doc_->compileergrafieken();
    rebuildscherm();
}

void Trecurform::assenclick() {
    Asopties opties;
    opties.namenknop = false;
    // Unlike the phase window, these axes are edited in the document itself; on confirmation the
    // graphs are compiled and the view is taken from them.
    if (!assenInstellen(doc_->assen(), opties, this).geaccepteerd) return;
    doc_->compileergrafieken();
    beeld_->zetvenster(recurvenster(*doc_));
}

void Trecurform::origineelclick() {
    beeld_->zetvenster(recurvenster(*doc_));
}

void Trecurform::openen() {
    // When the file is not read, nothing changes.
    if (!openbestand<trecurobject>(this, discsoort(), map_, pad_, laaddisc, doc_)) return;
    if (fase_) fase_->close();
    // The phase window is hidden before the new document is prepared.
    prepareform();
}

void Trecurform::opslaan(bool als) {
    // After a successful save the title shows the new path.
    if (bewaarbestand(this, discsoort(), map_, als, pad_,
                      [this](const QString& pad) { return bewaardisc(*doc_, pad); }))
        zetbestand(pad_);
}

void Trecurform::tabelbewogen() {
    // rowAt of the viewport's last pixel row is -1 when the rows end above it. Then the last row
    // counts as shown: 100 rows all visible give toonrij(99).
    const int onder = tabel_->rowAt(tabel_->viewport()->height() - 1);
    model_->toonrij(onder < 0 ? model_->rowCount() - 1 : onder);
}

void Trecurform::rebuildscherm() {
    toonberekening();
    beeld_->herteken();
}

void Trecurform::toonberekening() {
    const bool onvolledig = doc_->beginonvolledig();
    melding_->setVisible(onvolledig);
    if (!onvolledig) return;
    // Names the index letter (t or n) and the start index where the start values fall short.
    melding_->setText(QStringLiteral("De beginwaarden zijn niet volledig: bij %1 = %2 heeft niet "
                                     "elke rij een term, dus alleen de beginwaarden zijn berekend.")
                          .arg(doc_->tindex ? QStringLiteral("t") : QStringLiteral("n"))
                          .arg(doc_->regelstart()));
}

QImage Trecurform::afbeelding() const {
    return beeld_->achtergrond();
}

void Trecurform::closeEvent(QCloseEvent* e) {
    // The phase window closes with the sequence window.
    if (fase_) fase_->close();
    TshoweditForm::closeEvent(e);
}

} // namespace lumetra
