/*
 * Runs a search game in which a task function is drawn on a Modulebeeld and the player types
 * formulas until one matches it. The task comes from a chosen category and number in the loaded
 * list, or from the Tdefform4 dialog in "Elkaar formules opgeven" mode. opgave_ holds the running
 * task, and most actions return early when it is null. nieuwetaak() resets the picture, scroll
 * bars, table and formula; plot() compiles each attempt, compares it with the task, lets spel_
 * judge and score it and keeps it in getekend_ and the attempt list; volgende() clears all of this
 * and moves to the next task. voorbeeld_ turns the same window into a read-only preview of one
 * function, and zetknoppen() recomputes every control's state from opgave_, voorbeeld_,
 * spel_.status and correct_. Next to the picture, a ten-row table lists x values stepped by
 * tabelstap_ with the task's y values, and a blue circle marks the selected row's point on the
 * graph.
 */
#include "modules/zoeken/tzoekform.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "editor/formulebeeld.h"
#include "editor/tformule.h"
#include "engine/numbertext.h"
#include "graphwin/formuletoetsen.h"
#include "graphwin/knoppictogrammen.h"
#include "graphwin/tstartwaardenform.h"
#include "modules/frame/modulebeeld.h"
#include "modules/zoeken/tdefform4.h"
#include "modules/zoeken/zoekbestanden.h"
#include "modules/zoeken/zoekformule.h"
#include "platform/canvas.h"
#include "platform/colors.h"
#include "platform/filechooser.h"
#include "platform/melding.h"
#include "platform/textcodec.h"
#include "plot/functielijst.h"
#include "plot/grafiektekenen.h"
#include "shell/instelobject.h"

namespace lumetra {

namespace {

constexpr int HELP_ZOEKEN = 13;
constexpr int PANEELBREEDTE = 320;
constexpr int TABELRIJEN = 10;
constexpr int MAX_TAAKNUMMER = 1000;
const QString TITEL = QStringLiteral("Voorschriften zoeken  ");
const QString GEDAAN = QStringLiteral("Dit voorschrift is al gedaan");
const QColor LICHTGEEL(255, 255, 192);

// NaN and infinite values give an empty string instead of a printed infinity or NaN.
QString getal(extended x, int decimalen) {
    if (!std::isfinite(x)) return {};
    return QString::asprintf("%.*Lf", decimalen, x);
}

} // namespace

// ---- the status box ---------------------------------------------------------

Zoekstatusvak::Zoekstatusvak(QWidget* ouder) : QWidget(ouder) {
    setObjectName(QStringLiteral("status"));
    setMinimumHeight(44);
    // Every 100 ms the text moves one step, so a Goed or Fout message drifts around the box.
    timer_.setInterval(100);
    connect(&timer_, &QTimer::timeout, this, &Zoekstatusvak::stap);
    timer_.start();
}

void Zoekstatusvak::zetstatus(Zoekstatus s) {
    status_ = s;
    update();
}

QString Zoekstatusvak::tekst() const {
    switch (status_) {
    case Zoekstatus::Goed: return QStringLiteral("Goed!!!");
    case Zoekstatus::Fout: return QStringLiteral("Fout!!!");
    default: return {};
    }
}

QColor Zoekstatusvak::kleur() const {
    switch (status_) {
    case Zoekstatus::Goed: return toQColor(bgr::lime);
    case Zoekstatus::Fout: return toQColor(bgr::red);
    default: return LICHTGEEL;
    }
}

// Moves plek_ by (dx_, dy_) and bounces off the edges. If the new x leaves [0, maxx], the x
// direction flips and x is clamped back; e.g. maxx 50, x 48 and dx 4 give 52, so dx becomes -4 and
// x becomes 50. The same happens for y.
void Zoekstatusvak::stap() {
    // The free area is measured with one fixed text for both messages.
    const QSize maat = fontMetrics().size(0, QStringLiteral("Fout!!!"));
    const int maxx = std::max(0, width() - maat.width());
    const int maxy = std::max(0, height() - maat.height());
    QPoint p = plek_ + QPoint(dx_, dy_);
    if (p.x() < 0 || p.x() > maxx) {
        dx_ = -dx_;
        p.setX(std::clamp(p.x(), 0, maxx));
    }
    if (p.y() < 0 || p.y() > maxy) {
        dy_ = -dy_;
        p.setY(std::clamp(p.y(), 0, maxy));
    }
    plek_ = p;
    // The position keeps moving while no text is shown, but only a status with text needs a
    // repaint.
    if (!tekst().isEmpty()) update();
}

void Zoekstatusvak::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), kleur());
    p.setPen(Qt::gray);
    // The rectangle is shrunk by one pixel so the right and bottom border lines fall inside the
    // widget.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    const QString t = tekst();
    if (t.isEmpty()) return;
    QFont vet = font();
    vet.setBold(true);
    p.setFont(vet);
    p.setPen(Qt::black);
    // plek_ is the text's top-left corner, so the ascent is added to reach the baseline.
    p.drawText(plek_ + QPoint(0, fontMetrics().ascent()), t);
}

// ---- the window ---------------------------------------------------------------

TZoekform::TZoekform(std::unique_ptr<tzoeklijst>& lijst, QString& pad, tinstelobject& profiel,
                     QWidget* parent)
    : TshoweditForm(QStringLiteral("Voorschriften zoeken"), HELP_ZOEKEN, &profiel, parent),
      lijst_(lijst), pad_(pad), profiel_(profiel) {
    // lijst_ is the caller's pointer held by reference; an empty pointer gets a new empty list so
    // later code can dereference it.
    if (!lijst_) lijst_ = std::make_unique<tzoeklijst>();
    maakcontrols();
    beeld_->zettekenaar(
        [this](QPainter& p, QSize maat, const Venster& v) { return teken(p, maat, v); });
    Venster leeg;
    // With no task the picture shows x from -5 to 5 and y from -3 to 3.
    leeg.xmin = -5, leeg.xmax = 5, leeg.ymin = -3, leeg.ymax = 3;
    beeld_->zetvenster(leeg);
    zettitel();
    resize(1000, 700);
}

TZoekform::~TZoekform() {
    // Both filters point at this window, so they are removed while its members still exist.
    tabel_->viewport()->removeEventFilter(this);
    tabel_->removeEventFilter(this);
}

void TZoekform::maakcontrols() {
    QToolBar* balk = knoppenbalk();
    QAction* open = voegknoptoe(QStringLiteral("Openen"), QStringLiteral("Openen bestand"),
                                QStringLiteral("Openen bestand"), [this] { openen(); });
    open->setIcon(knoppictogram(Knoppictogram::Openen));
    balk->addSeparator();
    voegknoptoe(QStringLiteral("Nieuwe Poging"), QStringLiteral("Nieuwe Poging"),
                QStringLiteral("Nieuwe Poging"), [this] { nieuwepoging(); });
    voegknoptoe(QStringLiteral("Volgende"), QStringLiteral("Volgende"), QStringLiteral("Volgende"),
                [this] { volgende(); });
    voegknoptoe(QStringLiteral("Wis pogingen"), QStringLiteral("Wis pogingen"),
                QStringLiteral("Wis pogingen"), [this] { wispogingen(); });
    balk->addSeparator();
    QAction* elkaar = voegknoptoe(QStringLiteral("Elkaar formules opgeven"),
                                  QStringLiteral("Elkaar formules opgeven"),
                                  QStringLiteral("Elkaar formules opgeven"), [] {});
    elkaar->setCheckable(true);
    connect(elkaar, &QAction::toggled, this, &TZoekform::elkaaropgeven);
    // Like the action above, this one is handled through toggled: it shows or hides the list
    // panel.
    QAction* lijst = voegknoptoe(QStringLiteral("Lijst van formules en tabellen"),
                                 QStringLiteral("Lijst van formules en tabellen"),
                                 QStringLiteral("Lijst van formules en tabellen"), [] {});
    lijst->setCheckable(true);
    voegslotknoppentoe();

    auto* midden = new QWidget(this);
    auto* rij = new QHBoxLayout(midden);
    rij->setContentsMargins(4, 4, 4, 4);
    auto* beeldvak = new QGridLayout;
    beeldvak->setSpacing(0);
    beeld_ = new Modulebeeld(midden);
    beeld_->setObjectName(QStringLiteral("beeld"));
    beeld_->setMinimumSize(300, 240);
    hbalk_ = new QScrollBar(Qt::Horizontal, midden);
    vbalk_ = new QScrollBar(Qt::Vertical, midden);
    for (QScrollBar* b : {hbalk_, vbalk_}) {
        // Value 0 is the task's starting window; schuifbalkgewijzigd turns the range from -100 to
        // 100 into a shift of that window.
        b->setRange(-100, 100);
        b->hide();
        connect(b, &QScrollBar::valueChanged, this, &TZoekform::schuifbalkgewijzigd);
    }
    hbalk_->setObjectName(QStringLiteral("hbalk"));
    vbalk_->setObjectName(QStringLiteral("vbalk"));
    beeldvak->addWidget(beeld_, 0, 0);
    beeldvak->addWidget(vbalk_, 0, 1);
    beeldvak->addWidget(hbalk_, 1, 0);
    rij->addLayout(beeldvak, 1);
    rij->addWidget(maakpaneel());
    setCentralWidget(midden);

    // The panel's visibility is read from and written back to profiel_.toonzoek, so it carries
    // over between uses of the profile.
    lijst->setChecked(profiel_.toonzoek);
    paneel_->setVisible(profiel_.toonzoek);
    connect(lijst, &QAction::toggled, this, [this](bool aan) {
        profiel_.toonzoek = aan;
        paneel_->setVisible(aan);
    });
    zetknoppen();
}

QWidget* TZoekform::maakpaneel() {
    auto* paneel = new QWidget(this);
    paneel->setObjectName(QStringLiteral("paneel"));
    paneel->setFixedWidth(PANEELBREEDTE);
    auto* kolom = new QVBoxLayout(paneel);
    kolom->setContentsMargins(4, 0, 0, 0);

    auto* keuze = new QGroupBox(QStringLiteral("Opgave"), paneel);
    keuze_ = keuze;
    keuze->setObjectName(QStringLiteral("keuze"));
    auto* keuzevak = new QGridLayout(keuze);
    rubrieken_ = new QComboBox(keuze);
    rubrieken_->setObjectName(QStringLiteral("rubrieken"));
    taak_ = new QSpinBox(keuze);
    taak_->setObjectName(QStringLiteral("taak"));
    // The spin box allows only 1 until a category sets its maximum.
    taak_->setRange(1, 1);
    van_ = new QLabel(QStringLiteral("van  0"), keuze);
    van_->setObjectName(QStringLiteral("van"));
    gedaan_ = new QLabel(keuze);
    gedaan_->setObjectName(QStringLiteral("gedaan"));
    gedaan_->setStyleSheet(QStringLiteral("color: red"));
    start_ = new QPushButton(QStringLiteral("Start "), keuze);
    start_->setObjectName(QStringLiteral("start"));
    keuzevak->addWidget(new QLabel(QStringLiteral("Rubriek"), keuze), 0, 0);
    keuzevak->addWidget(rubrieken_, 0, 1, 1, 3);
    keuzevak->addWidget(new QLabel(QStringLiteral("Opgave"), keuze), 1, 0);
    keuzevak->addWidget(taak_, 1, 1);
    keuzevak->addWidget(van_, 1, 2);
    keuzevak->addWidget(start_, 1, 3);
    keuzevak->addWidget(gedaan_, 2, 0, 1, 4);
    kolom->addWidget(keuze);

    status_ = new Zoekstatusvak(paneel);
    kolom->addWidget(status_);

    auto* formulegroep = new QGroupBox(QStringLiteral("Voorschrift"), paneel);
    auto* formulevak = new QVBoxLayout(formulegroep);
    auto* formulerij = new QHBoxLayout;
    prompt_ = new QLabel(formulegroep);
    formule_ = new Tformule(formulegroep);
    formule_->setObjectName(QStringLiteral("formule"));
    QFont letter(QStringLiteral("Arial"));
    letter.setPixelSize(16);
    formule_->setFont(letter);
    formule_->setKanchange(true);
    // The formula box stays disabled until a task starts.
    formule_->setEnabled(false);
    formulerij->addWidget(prompt_);
    formulerij->addWidget(formule_);
    formulerij->addStretch(1);
    formulevak->addLayout(formulerij);
    toetsen_ = new Tformuletoetsen(formulegroep);
    toetsen_->setObjectName(QStringLiteral("toetsen"));
    // The formula keys type into formule_.
    toetsen_->zetDoel(formule_);
    formulevak->addWidget(toetsen_);
    auto* knoprij = new QHBoxLayout;
    plot_ = new QPushButton(QStringLiteral("Plot"), formulegroep);
    plot_->setObjectName(QStringLiteral("plot"));
    wissen_ = new QPushButton(QStringLiteral("Formule wissen"), formulegroep);
    wissen_->setObjectName(QStringLiteral("wissen"));
    knoprij->addWidget(wissen_);
    knoprij->addStretch(1);
    knoprij->addWidget(plot_);
    formulevak->addLayout(knoprij);
    kolom->addWidget(formulegroep);
    // The check enables "Plot", so it is set once the button exists.
    formule_->setOncorrect([this](const tfunctie&) { return controleer(); });

    paneel_ = new QTabWidget(paneel);
    paneel_->setObjectName(QStringLiteral("lijstpaneel"));
    pogingen_ = new QListWidget(paneel_);
    pogingen_->setObjectName(QStringLiteral("pogingen"));
    pogingen_->setStyleSheet(
        QStringLiteral("QListWidget::item:selected { background: aqua; color: black; }"));
    paneel_->addTab(pogingen_, QStringLiteral("Pogingen"));

    auto* tabelpagina = new QWidget(paneel_);
    auto* tabelvak = new QVBoxLayout(tabelpagina);
    tabel_ = new QTableWidget(TABELRIJEN, 2, tabelpagina);
    tabel_->setObjectName(QStringLiteral("tabel"));
    tabel_->verticalHeader()->hide();
    tabel_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabel_->setSelectionMode(QAbstractItemView::SingleSelection);
    tabel_->installEventFilter(this);
    tabel_->viewport()->installEventFilter(this);
    tabelvak->addWidget(tabel_);
    auto* tabelknoppen = new QHBoxLayout;
    // Buttons with herhaal set keep firing while held: first after 200 ms, then every 20 ms.
    auto tabelknop = [&](const QString& tekst, const QString& naam, auto doe, bool herhaal) {
        auto* k = new QToolButton(tabelpagina);
        k->setText(tekst);
        k->setObjectName(naam);
        k->setToolTip(naam);
        if (herhaal) {
            k->setAutoRepeat(true);
            k->setAutoRepeatDelay(200);
            k->setAutoRepeatInterval(20);
        }
        connect(k, &QToolButton::clicked, this, doe);
        tabelknoppen->addWidget(k);
        return k;
    };
    tabelknop(
        QStringLiteral("\u25b2"), QStringLiteral("Omhoog"), [this] { schuiftabel(-1); }, true);
    tabelknop(
        QStringLiteral("\u25bc"), QStringLiteral("Omlaag"), [this] { schuiftabel(1); }, true);
    tabelknop(
        QStringLiteral("x10"), QStringLiteral("Stap maal 10"), [this] { tabelstapmaal(10); },
        false);
    tabelknop(
        QStringLiteral(":10"), QStringLiteral("Stap gedeeld door 10"),
        [this] { tabelstapmaal(0.1L); }, false);
    tabelknop(
        QStringLiteral("Startwaarden"), QStringLiteral("Startwaarden"),
        [this] { tabelstartwaarden(); }, false);
    tabelknop(
        QStringLiteral("Origineel"), QStringLiteral("Origineel"), [this] { tabeloorspronkelijk(); },
        false);
    tabelknoppen->addStretch(1);
    tabelvak->addLayout(tabelknoppen);
    paneel_->addTab(tabelpagina, QStringLiteral("Tabel"));

    scores_ = new QTableWidget(0, 3, paneel_);
    scores_->setObjectName(QStringLiteral("scores"));
    scores_->setHorizontalHeaderLabels({QStringLiteral("Soort"), QStringLiteral("nr"), QString()});
    scores_->verticalHeader()->hide();
    scores_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    scores_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    scores_->setColumnWidth(1, 40);
    scores_->setColumnWidth(2, 30);
    paneel_->addTab(scores_, QStringLiteral("Scores"));
    kolom->addWidget(paneel_, 1);
    kolom->addStretch(0);

    connect(rubrieken_, &QComboBox::currentIndexChanged, this, &TZoekform::kiesrubriek);
    connect(taak_, &QSpinBox::valueChanged, this, [this] { toontaak(); });
    connect(start_, &QPushButton::clicked, this, [this] { start(); });
    connect(plot_, &QPushButton::clicked, this, &TZoekform::plot);
    connect(wissen_, &QPushButton::clicked, this, [this] {
        // Starts the formula over for the task's y name, or for y when there is no task.
        formuleopnieuw(*formule_, profiel_, opgave_ ? opgave_->assen.ynaam : "y");
        formule_->setFocus();
    });
    connect(tabel_, &QTableWidget::currentCellChanged, this, [this](int r) {
        // r is -1 when the table loses its current cell; the last valid row is kept then.
        if (r >= 0) tabelrij_ = r;
        beeld_->update();
    });
    // Marks the selected table row's point with a blue circle at x = x0 + row·h, e.g. x0 2, h 0.5
    // and row 3 give x 3.5. Nothing is drawn before the table has a step, or where the function is
    // undefined there.
    beeld_->zetbovenop([this](QPainter& p) {
        if (!opgave_ || !tabelgezet_) return;
        const extended x = tabelstap_.x0 + tabelrij_ * tabelstap_.h;
        const Evaluation e = opgave_->functie->Evaluate(x);
        if (!e.defined) return;
        const schermafbeelding& a = beeld_->afbeelding();
        p.setPen(QPen(Qt::blue, 1));
        p.setBrush(Qt::NoBrush);
        // The picture's mapping turns the point's world values into pixel column and row.
        p.drawEllipse(QPointF(double(a.kolom(x)), double(a.rij(e.value))), 5, 5);
    });
    return paneel;
}

void TZoekform::zettitel() {
    setWindowTitle(voorbeeld_ ? QStringLiteral("Toon de grafiek van de functie")
                              : TITEL + QFileInfo(pad_).fileName());
}

// ---- categories and tasks ---------------------------------------------------------

void TZoekform::prepareform() {
    // zichtbaar_ lists only the categories the list can play, and maps a combo index to an index
    // in lijst_->rubrieken.
    zichtbaar_ = lijst_->speelbarerubrieken();
    {
        // Signals are blocked while refilling, so kiesrubriek runs once below with the final index
        // instead of once for each added item.
        const QSignalBlocker stil(rubrieken_);
        rubrieken_->clear();
        for (int i : zichtbaar_)
            rubrieken_->addItem(QLatin1Char(' ') +
                                fromCp1252(lijst_->rubrieken[std::size_t(i)].naam));
        // With no playable category the combo shows nothing, and rubriek() gives -1.
        rubrieken_->setCurrentIndex(zichtbaar_.empty() ? -1 : 0);
    }
    kiesrubriek(rubrieken_->currentIndex());
    {
        const QSignalBlocker stil(taak_);
        // The task number goes back to 1 without a signal; toontaak is called just below.
        taak_->setValue(1);
    }
    toontaak();
    // The prompt follows the profile's notation; with no prompt the
    // variable buttons say what to type.
    Tformuletoetsen::Opties opties;
    opties.xnaam = QStringLiteral("x");
    if (profiel_.yis == 2) {
        opties.ynaam = QStringLiteral("y");
        opties.gelijkteken = true;
    }
    toetsen_->bouw(opties);
    zettitel();
}

int TZoekform::rubriek() const {
    const int i = rubrieken_->currentIndex();
    // Returns the real category index through zichtbaar_, or -1 when nothing is chosen.
    return i >= 0 && i < int(zichtbaar_.size()) ? zichtbaar_[std::size_t(i)] : -1;
}

int TZoekform::taak() const {
    return taak_->value();
}

void TZoekform::kiesrubriek(int) {
    const int r = rubriek();
    const int n = r < 0 ? 0 : int(lijst_->rubrieken[std::size_t(r)].functies.size());
    // The maximum is the category's function count kept within 1..MAX_TAAKNUMMER; e.g. an empty
    // category shows "van  0" and still allows 1.
    taak_->setMaximum(std::clamp(n, 1, MAX_TAAKNUMMER));
    van_->setText(QStringLiteral("van  %1").arg(n));
    toontaak();
}

void TZoekform::toontaak() {
    const int r = rubriek();
    const int t = taak() - 1;
    bool gedaan = false;
    // The done warning appears only when the task number indexes an existing function.
    if (r >= 0 && t >= 0 && t < int(lijst_->rubrieken[std::size_t(r)].functies.size()))
        gedaan = lijst_->rubrieken[std::size_t(r)].functies[std::size_t(t)].gedaan;
    gedaan_->setText(gedaan ? GEDAAN : QString());
}

void TZoekform::zetknoppen() {
    // bezig means a real task is running, not a preview.
    const bool bezig = opgave_ && !voorbeeld_;
    const bool zoeken = bezig && spel_.status == Zoekstatus::Zoeken;
    if (QAction* a = knop(QStringLiteral("Nieuwe Poging")))
        a->setEnabled(bezig && spel_.status == Zoekstatus::Fout && !opgave_->gedaan);
    if (QAction* a = knop(QStringLiteral("Volgende"))) a->setEnabled(bezig);
    if (QAction* a = knop(QStringLiteral("Wis pogingen")))
        a->setEnabled(bezig && !getekend_.empty());
    if (QAction* a = knop(QStringLiteral("Openen bestand"))) a->setEnabled(!voorbeeld_);
    if (QAction* a = knop(QStringLiteral("Elkaar formules opgeven"))) a->setVisible(!voorbeeld_);
    // Plot needs a running search and a formula that passes controleer().
    plot_->setEnabled(zoeken && correct_);
    wissen_->setEnabled(zoeken);
    toetsen_->setEnabled(zoeken);
    // The chooser is locked during a task, so rubriek() and taak() keep naming the running task
    // for plot() and volgende().
    keuze_->setEnabled(!bezig && !voorbeeld_);
    // A preview has no tasks to choose and nothing to judge.
    keuze_->setVisible(!voorbeeld_);
    status_->setVisible(!voorbeeld_);
}

bool TZoekform::start() {
    const int r = rubriek();
    const int t = taak() - 1;
    if (r < 0) return false;
    std::vector<tzoekfunctie>& functies = lijst_->rubrieken[std::size_t(r)].functies;
    if (t < 0 || t >= int(functies.size())) return false;
    tzoekfunctie& z = functies[std::size_t(t)];
    // A task that is already done asks for confirmation; only Ja goes on.
    if (z.gedaan && melding(GEDAAN + QStringLiteral("\rToch doorgaan"), MELDING_WAARSCHUWING,
                            Knop::Ja | Knop::Nee) != MR_JA)
        return false;
    // opgave_ becomes a new object built from the list entry; plot() writes back only its gedaan
    // flag.
    opgave_ = std::make_unique<tzoekfunctie>(z);
    nieuwetaak();
    return true;
}

void TZoekform::nieuwetaak() {
    spel_.status = Zoekstatus::Zoeken;
    status_->zetstatus(Zoekstatus::Zoeken);
    beeldassen_ = opgave_->assen;
    // The vertical range is computed from the task's axes and its function, and replaces the
    // stored ymin and ymax.
    const Bereik b = verticaalbereik(opgave_->assen, verborgen());
    beeldassen_.ymin = b.ymin;
    beeldassen_.ymax = b.ymax;
    beeld_->toonassen(beeldassen_);
    // beginvenster_ is the window the scroll bars measure their shift from.
    beginvenster_ = beeld_->venster();
    for (QScrollBar* s : {hbalk_, vbalk_}) {
        // Resetting each bar to 0 is silent, so the window is not moved again halfway through
        // setup.
        const QSignalBlocker stil(s);
        s->setValue(0);
        s->setVisible(beeldassen_.schuifbalken);
    }
    // Clearing tabelgezet_ makes toontabel derive a new step from the new axes.
    tabelgezet_ = false;
    tabelrij_ = 0;
    toontabel();
    formule_->setEnabled(true);
    formule_->setKanchange(true);
    formuleopnieuw(*formule_, profiel_, opgave_->assen.ynaam);
    formule_->setFocus();
    prompt_->setText(QString());
    Tformuletoetsen::Opties opties;
    opties.xnaam = fromCp1252(opgave_->assen.xnaam);
    if (profiel_.yis == 2) {
        opties.ynaam = fromCp1252(opgave_->assen.ynaam);
        opties.gelijkteken = true;
    }
    toetsen_->bouw(opties);
    // controleer() sets correct_ before zetknoppen() reads it.
    controleer();
    zetknoppen();
    beeld_->herteken();
}

Waardefunctie TZoekform::verborgen() const {
    const tfunctie* f = opgave_ ? opgave_->functie.get() : nullptr;
    // The lambda holds a raw pointer to the task's function, so it is valid only while opgave_
    // keeps that function. With no task every x is undefined.
    return [f](extended x) { return f ? f->Evaluate(x) : Evaluation{}; };
}

bool TZoekform::controleer() {
    const std::string x = opgave_ ? opgave_->assen.xnaam : "x";
    const std::string y = opgave_ ? opgave_->assen.ynaam : "y";
    // The formula is checked against the task's variable names, or x and y without a task.
    // formule_'s correctness callback also calls this method.
    correct_ = formule_->functie().Check(zoekcheck(profiel_, x, y));
    plot_->setEnabled(opgave_ && !voorbeeld_ && spel_.status == Zoekstatus::Zoeken && correct_);
    return correct_;
}

void TZoekform::plot() {
    if (!opgave_ || voorbeeld_ || spel_.status != Zoekstatus::Zoeken || !controleer()) return;
    auto g = std::make_unique<tfunctie>(formule_->functie());
    AsNamen namen;
    namen.xnaam = opgave_->assen.xnaam;
    namen.ynaam = opgave_->assen.ynaam;
    // An attempt that cannot be compiled for the task's axis names is dropped without counting as
    // an attempt.
    if (!g->CompileForAxes(namen, profiel_.yverplicht)) return;
    const tfunctie* poging = g.get();
    // verschilpunten compares the task and the attempt over the shown x and y range, and
    // spel_.poging turns the count into the status.
    const int verschil = verschilpunten(
        verborgen(), [poging](extended x) { return poging->Evaluate(x); }, beeldassen_.xmin,
        beeldassen_.xmax, beeldassen_.ymin, beeldassen_.ymax);
    // The task in the list is marked too, so that it shows as done later.
    tzoekfunctie* inlijst = nullptr;
    // In "elkaar" mode the task does not come from the list, so no list entry is marked.
    if (!spel_.elkaar && rubriek() >= 0)
        inlijst = &lijst_->rubrieken[std::size_t(rubriek())].functies[std::size_t(taak() - 1)];
    const Zoekstatus s =
        spel_.poging(*opgave_, verschil, std::max(1, profiel_.aantalpogingen), rubriek(), taak());
    if (inlijst) inlijst->gedaan = opgave_->gedaan;
    // The attempt as it was typed: drawn, with its text for screen readers.
    zetlijstbeeld(new QListWidgetItem(pogingen_),
                  formulebeeld(*g, pogingen_->font(), devicePixelRatioF()),
                  fromCp1252(g->LinearText()));
    // getekend_ owns the attempts, which teken draws in maroon.
    getekend_.push_back(std::move(g));
    status_->zetstatus(s);
    // A correct answer locks the formula box.
    if (s == Zoekstatus::Goed) formule_->setEnabled(false);
    toonscores();
    zetknoppen();
    beeld_->herteken();
    // Refreshes the done warning, since plot may just have marked the task.
    toontaak();
}

void TZoekform::nieuwepoging() {
    if (!opgave_ || opgave_->gedaan) return;
    spel_.status = Zoekstatus::Zoeken;
    status_->zetstatus(Zoekstatus::Zoeken);
    formule_->setEnabled(true);
    zetknoppen();
    controleer();
    formule_->setFocus();
}

void TZoekform::wispogingen() {
    // Removes only the drawn attempts; the entries in the attempt list stay.
    getekend_.clear();
    zetknoppen();
    beeld_->herteken();
}

void TZoekform::volgende() {
    if (!opgave_) return;
    // Leaving an unsolved task asks first, and counts it as skipped in the scores; only Ja
    // continues.
    if (!spel_.opgelost) {
        if (melding(QStringLiteral("Oplossing niet gevonden. Wil je een nieuwe opgave?"),
                    MELDING_WAARSCHUWING, Knop::Ja | Knop::Nee | Knop::Annuleer) != MR_JA)
            return;
        spel_.overslaan(taak());
        toonscores();
    }
    opgave_.reset();
    getekend_.clear();
    pogingen_->clear();
    formule_->setEnabled(false);
    // Goes back to the first tab, the attempt list.
    paneel_->setCurrentIndex(0);
    spel_.nieuwetaak();
    status_->zetstatus(Zoekstatus::Geen);
    for (QScrollBar* s : {hbalk_, vbalk_})
        s->hide();
    zetknoppen();
    Venster leeg;
    leeg.xmin = -5, leeg.xmax = 5, leeg.ymin = -3, leeg.ymax = 3;
    beeld_->zetvenster(leeg);
    toontabel();
    // In "elkaar" mode the next function is asked for instead of moving to the next number.
    if (spel_.elkaar) {
        elkaaropgeven(true);
        return;
    }
    // Moves to the next task number and stays on the last one. setValue already triggers toontaak;
    // the call below covers the case where the value did not change.
    if (taak() < taak_->maximum()) taak_->setValue(taak() + 1);
    toontaak();
}

void TZoekform::elkaaropgeven(bool aan) {
    spel_.elkaar = aan;
    if (!aan || voorbeeld_) return;
    if (opgave_) return; // the next task is given once this one is finished
    tzoekfunctie kopie;
    const int r = rubriek();
    // The dialog starts from the chosen list function when there is one, with its done flag
    // cleared.
    if (r >= 0 && taak() - 1 < int(lijst_->rubrieken[std::size_t(r)].functies.size()))
        kopie = lijst_->rubrieken[std::size_t(r)].functies[std::size_t(taak() - 1)];
    kopie.gedaan = false;
    Tdefform4 dialoog(profiel_, this);
    dialoog.setObjectName(QStringLiteral("opgeven"));
    dialoog.zetfunctie(kopie, QStringLiteral("Voorschrift opgeven die een ander moet zoeken"));
    if (dialoog.exec() != QDialog::Accepted) {
        QAction* a = knop(QStringLiteral("Elkaar formules opgeven"));
        // The button is unchecked with its signals blocked, so elkaaropgeven is not entered again.
        const QSignalBlocker stil(a);
        a->setChecked(false);
        spel_.elkaar = false;
        zetknoppen();
        return;
    }
    // Counts the functions given in this mode.
    ++spel_.gegeven;
    opgave_ = std::make_unique<tzoekfunctie>(dialoog.functie());
    nieuwetaak();
}

void TZoekform::toonvoorbeeld(const tzoekfunctie& z) {
    voorbeeld_ = true;
    opgave_ = std::make_unique<tzoekfunctie>(z);
    // Runs the normal task setup first, then turns it into a preview: status Geen, the function
    // shown in a read-only formula box, and the chooser and status box hidden by zetknoppen.
    nieuwetaak();
    spel_.status = Zoekstatus::Geen;
    status_->zetstatus(Zoekstatus::Geen);
    formule_->toonfunctie(std::make_unique<tfunctie>(*z.functie));
    formule_->setKanchange(false);
    formule_->setEnabled(true);
    zetknoppen();
    zettitel();
}

// ---- the picture ------------------------------------------------------------------

schermafbeelding TZoekform::teken(QPainter& p, QSize maat, const Venster& v) {
    Canvas c(p);
    tfunctielijst doc;
    // Without a task the default axes are drawn.
    doc.assen = opgave_ ? beeldassen_ : t_assen();
    doc.assen.asdikte = std::int16_t(std::clamp(profiel_.dikteassen, MIN_ASDIKTE, MAX_ASDIKTE));
    Tekenpasopties opties;
    // Text boxes are turned off for this drawing pass.
    opties.textboxen = false;
    const Tekenpasresultaat r = tekenpas(doc, c, maat, v, opties);
    c.setPen({bgr::black, 1, PenStyle::Solid});
    c.setBrushStyle(BrushStyle::Clear);
    c.rectangle(0, 0, maat.width(), maat.height());
    Tekenbereik b;
    b.W = maat.width();
    b.H = maat.height();
    b.xmin = r.venster.xmin;
    b.xmax = r.venster.xmax;
    b.ymin = r.venster.ymin;
    b.ymax = r.venster.ymax;
    // b takes the window and mapping that tekenpas actually used, so the graphs fit the drawn
    // axes.
    b.afbeelding = r.stelsel.afbeelding;
    c.setPenWidth(std::clamp(profiel_.diktegrafiek, 1, 10));
    // Attempts are drawn first in maroon, then the task's function in green on top of them.
    for (const auto& g : getekend_)
        plotfunctie(*g, b, bgr::maroon, c);
    if (opgave_) plotfunctie(*opgave_->functie, b, bgr::green, c);
    // The returned mapping is what the overlay uses to place the table marker.
    return r.stelsel.afbeelding;
}

void TZoekform::schuifbalkgewijzigd() {
    Venster v = beginvenster_;
    // Each unit of a bar moves the window by 3/200 of its width or height; e.g. width 10 and value
    // 20 give dx 3, and the full ±100 gives ±1.5 widths.
    const extended dx = hbalk_->value() * 3 * (v.xmax - v.xmin) / 200;
    const extended dy = vbalk_->value() * 3 * (v.ymax - v.ymin) / 200;
    v.xmin += dx, v.xmax += dx;
    // The vertical bar's value grows downward, so y is shifted the other way.
    v.ymin -= dy, v.ymax -= dy;
    beeld_->zetvenster(v);
}

QImage TZoekform::afbeelding() const {
    return beeld_->achtergrond();
}

// ---- the table -----------------------------------------------------------------------

void TZoekform::tabeloorspronkelijk() {
    // Clearing tabelgezet_ makes toontabel derive the start and step from the axis ticks again.
    tabelgezet_ = false;
    toontabel();
}

void TZoekform::schuiftabel(extended stappen) {
    if (!opgave_) return;
    // Shifts the first x by whole steps; e.g. PageUp passes -5, which with h 0.1 moves x0 down by
    // 0.5.
    tabelstap_.x0 += stappen * tabelstap_.h;
    toontabel();
}

void TZoekform::tabelklik(int rij, bool ctrl) {
    if (!opgave_) return;
    if (ctrl) {
        // Ctrl-click coarsens the step around the clicked row and stops if grovertabel refuses; a
        // plain click refines it.
        if (!grovertabel(tabelstap_, rij)) return;
    } else {
        fijnertabel(tabelstap_, rij);
    }
    toontabel();
}

void TZoekform::tabelstapmaal(extended factor) {
    if (!opgave_) return;
    const extended x = tabelstap_.x0 + tabelrij_ * tabelstap_.h;
    const extended h = tabelstap_.h * factor;
    // The same bounds as the clicks that refine or coarsen the step.
    if (!(h >= KLEINSTE_TABELSTAP && h < GROOTSTE_TABELSTAP)) return;
    // The selected row keeps its x while the step changes; e.g. x0 0, h 1 and row 3 give x 3, and
    // factor 0.1 gives h 0.1 and x0 2.7.
    tabelstap_ = {x - tabelrij_ * h, h};
    toontabel();
}

void TZoekform::tabelstartwaarden() {
    if (!opgave_) return;
    const std::optional<Startwaarden> s =
        vraagstartwaarden({{tabelstap_.x0, tabelstap_.h}, veeldecimalen_}, this);
    // A cancelled dialog changes nothing.
    if (!s) return;
    tabelstap_ = {s->begin.start, s->begin.stap};
    veeldecimalen_ = s->veeldecimalen;
    tabelgezet_ = true;
    toontabel();
}

void TZoekform::toontabel() {
    // The headers use the task's axis names, or x and y without a task.
    tabel_->setHorizontalHeaderLabels({fromCp1252(opgave_ ? opgave_->assen.xnaam : "x"),
                                       fromCp1252(opgave_ ? opgave_->assen.ynaam : "y")});
    if (!opgave_) {
        tabel_->clearContents();
        return;
    }
    // Takes the first x tick as the start and the tick spacing as the step, or xmin and 1 when
    // there are fewer than two ticks. Width and height are at least 100, so a picture that is not
    // shown yet still gives a tick layout.
    if (!tabelgezet_) {
        t_assen a = beeldassen_;
        a.berekenindeling(std::max(beeld_->width(), 100), std::max(beeld_->height(), 100),
                          a.venster());
        extended eerste = a.xmin, afstand = 1;
        std::vector<extended> waarden;
        for (const tstreep& s : a.xstrepen)
            waarden.push_back(s.waarde);
        if (waarden.size() >= 2) {
            eerste = waarden[0];
            afstand = waarden[1] - waarden[0];
        }
        tabelstap_ = tabelstart(eerste, afstand);
        tabelgezet_ = true;
    }
    // The number of decimals follows the step, with 3 more when veeldecimalen_ is set.
    const int d = zoektabeldecimalen(tabelstap_.h) + (veeldecimalen_ ? 3 : 0);
    int breedte = 0;
    for (int k = 0; k < TABELRIJEN; ++k) {
        const extended x = tabelstap_.x0 + k * tabelstap_.h;
        const Evaluation e = opgave_->functie->Evaluate(x);
        const QString xt = getal(x, d);
        // An undefined y shows as an empty cell.
        const QString yt = e.defined ? getal(e.value, d) : QString();
        tabel_->setItem(k, 0, new QTableWidgetItem(xt));
        tabel_->setItem(k, 1, new QTableWidgetItem(yt));
        for (const QString& t : {xt, yt})
            breedte = std::max(breedte, tabel_->fontMetrics().horizontalAdvance(t));
    }
    // Both columns get the width of the widest text plus 15.
    tabel_->setColumnWidth(0, breedte + 15);
    tabel_->setColumnWidth(1, breedte + 15);
    beeld_->update();
}

void TZoekform::toonscores() {
    scores_->setRowCount(int(spel_.scores.size()));
    for (int i = 0; i < int(spel_.scores.size()); ++i) {
        const Zoekscore& s = spel_.scores[std::size_t(i)];
        QString soort;
        if (s.rubriek == SCORE_OVERSLAAN)
            soort = QStringLiteral("Overslaan");
        else if (s.rubriek == SCORE_ELKAAR)
            soort = QStringLiteral("Elkaar voorschriften opgeven");
        else if (s.rubriek >= 0 && s.rubriek < int(lijst_->rubrieken.size()))
            soort = fromCp1252(lijst_->rubrieken[std::size_t(s.rubriek)].naam);
        scores_->setItem(i, 0, new QTableWidgetItem(soort));
        auto* nr = new QTableWidgetItem(QString::number(s.nummer));
        nr->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        scores_->setItem(i, 1, nr);
        auto* kleur = new QTableWidgetItem;
        // The third column shows green for a correct answer and red otherwise.
        kleur->setBackground(s.goed ? QColor(0, 160, 0) : QColor(255, 0, 0));
        scores_->setItem(i, 2, kleur);
    }
    // Switches to the scores tab so the new result is seen.
    paneel_->setCurrentWidget(scores_);
}

// ---- files ------------------------------------------------------------------------------

void TZoekform::openen() {
    // The file dialog starts in the folder of the current file and offers .SRC files.
    const QString pad =
        chooseOpenFile(this, QFileInfo(pad_).absolutePath(),
                       QStringLiteral("Zoek de formule(*.SRC)|*.SRC"), QStringLiteral("SRC"));
    if (!pad.isEmpty()) openbestand(pad);
}

bool TZoekform::openbestand(const QString& pad) {
    Zoeklijstgeladen g = laadzoeklijst(pad);
    // A file that fails to load shows its message and leaves the current list and path in place.
    if (!g.ok()) {
        melding(g.melding, MELDING_FOUT);
        return false;
    }
    lijst_ = std::move(g.lijst);
    // pad_ is the caller's string held by reference, so the caller sees the new path too.
    pad_ = pad;
    // Rebuilds the categories and task chooser from the new list.
    prepareform();
    return true;
}

// ---- keys, mouse and closing -------------------------------------------------------

bool TZoekform::eventFilter(QObject* o, QEvent* e) {
    // PageUp and PageDown scroll five rows. Up on the first row and Down on the last scroll by one
    // instead of moving the cursor; other keys go on to the table.
    if (o == tabel_ && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        const int rij = tabel_->currentRow();
        switch (k->key()) {
        case Qt::Key_PageUp: schuiftabel(-5); return true;
        case Qt::Key_PageDown: schuiftabel(5); return true;
        case Qt::Key_Up:
            if (rij <= 0) {
                schuiftabel(-1);
                return true;
            }
            break;
        case Qt::Key_Down:
            if (rij >= TABELRIJEN - 1) {
                schuiftabel(1);
                return true;
            }
            break;
        default: break;
        }
    }
    // A click in the x column remembers the row and refines the step, or coarsens it with Ctrl.
    // The event still goes on, so the table selects the cell as well.
    if (o == tabel_->viewport() && e->type() == QEvent::MouseButtonPress) {
        auto* m = static_cast<QMouseEvent*>(e);
        const QModelIndex i = tabel_->indexAt(m->position().toPoint());
        if (i.isValid() && i.column() == 0) {
            tabelrij_ = i.row();
            tabelklik(i.row(), m->modifiers() & Qt::ControlModifier);
        }
    }
    return TshoweditForm::eventFilter(o, e);
}

void TZoekform::closeEvent(QCloseEvent* e) {
    // Closing during a real task asks first: Annuleer keeps the window; Ja keeps it open and moves
    // to a new task, counting an unsolved one as skipped; Nee closes.
    if (opgave_ && !voorbeeld_) {
        const int a = melding(QStringLiteral("Wil je een nieuwe opgave?"), MELDING_INFORMATIE,
                              Knop::Ja | Knop::Nee | Knop::Annuleer);
        if (a == MR_ANNULEER) {
            e->ignore();
            return;
        }
        if (a == MR_JA) {
            e->ignore();
            if (!spel_.opgelost) {
                spel_.overslaan(taak());
                toonscores();
            }
            spel_.opgelost = true; // "Volgende" asks nothing more
            volgende();
            return;
        }
    }
    TshoweditForm::closeEvent(e);
}

} // namespace lumetra
