/*
 * Builds the financial window: six tabs, each with a picture and a side panel of inputs, sharing
 * one toolbar whose buttons zetknoppen enables per tab. Every input change calls its tab's
 * herreken method. That method recomputes the tab's state (rentedoc_, termijndoc_, annuiteit_,
 * obligatie_ or afgeleid_) and asks the picture to redraw. The drawing callbacks read that state
 * and the panel's check boxes at paint time. Geldbeeld keeps its last picture until herteken or a
 * size change and paints a separate overlay on top, which is how the survival trace moves without
 * redrawing the graphs. Widgets must exist before any herreken runs.
 */
#include "modules/finance/tgeldform.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "editor/tekstboom.h"
#include "editor/tformule.h"
#include "editor/tnumberedit.h"
#include "engine/numbertext.h"
#include "graphwin/asopties.h"
#include "graphwin/knoppictogrammen.h"
#include "graphwin/tasinstelform.h"
#include "modules/frame/leesformule.h"
#include "modules/frame/modulebeeld.h"
#include "platform/canvas.h"
#include "platform/colors.h"
#include "platform/textcodec.h"
#include "plot/grafiektekenen.h"
#include "shell/instelobject.h"

namespace lumetra {

namespace {

constexpr int HELP_GELD = 1000;
constexpr int PANEELBREEDTE = 270;
const QColor AQUA(0, 255, 255);
const QColor GROEN(0, 128, 0);

// A stap of 0 leaves the box's own increment.
tnumberedit* getalbox(QWidget* ouder, const char* naam, extended waarde, extended stap = 0) {
    auto* box = new tnumberedit(ouder);
    box->setObjectName(QString::fromLatin1(naam));
    box->zetwaarde(waarde);
    box->setTospin(true);
    if (stap > 0) box->setIncrement(stap);
    return box;
}

QSpinBox* heelbox(QWidget* ouder, const char* naam, int van, int tot, int waarde) {
    auto* box = new QSpinBox(ouder);
    box->setObjectName(QString::fromLatin1(naam));
    box->setRange(van, tot);
    box->setValue(waarde);
    return box;
}

QCheckBox* vink(QWidget* ouder, const QString& tekst, const char* naam, bool aan) {
    auto* box = new QCheckBox(tekst, ouder);
    box->setObjectName(QString::fromLatin1(naam));
    box->setChecked(aan);
    return box;
}

QLabel* uitkomstlabel(QWidget* ouder, const QString& naam) {
    auto* l = new QLabel(ouder);
    l->setObjectName(naam);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setMinimumWidth(90);
    QFont vet = l->font();
    vet.setBold(true);
    l->setFont(vet);
    return l;
}

QString vasttekst(extended x, int decimalen) {
    return QString::fromStdString(vast(x, decimalen));
}

// The typed number as formula text: the text itself when it is a plain
// number the formula may use, else the value.
std::string invoertekst(const tnumberedit* box, extended waarde) {
    // The typed text is used only when the box holds a plain number equal to the value actually
    // used. Typing "-3" for a capital that was turned into 3 fails this match and gives
    // algemeengetal(3) instead.
    if (box->isgetal() && box->value() == waarde) {
        const std::string t = toCp1252(box->text().trimmed());
        if (!t.empty()) return t;
    }
    return algemeengetal(waarde);
}

// Indexed by the Overlevingsgrafiek value, so the order must follow the enum.
const char* const SOORTNAMEN[AANTAL_OVERLEVINGSGRAFIEKEN] = {
    "Overlevingsgrafiek", "Sterfte per jaar", "Percentage per jaar dat sterft",
    "Marginale overlevingsgrafiek"};

} // namespace

// ---- Geldbeeld --------------------------------------------------------------------

Geldbeeld::Geldbeeld(QWidget* parent) : QWidget(parent) {
    // Mouse tracking lets moves without a pressed button reach mouseMoveEvent, which the trace
    // needs.
    setMouseTracking(true);
    // The cached image covers the whole widget, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Geldbeeld::herteken() {
    // Only marks the cache stale; the drawing waits for the next paint.
    geldig_ = false;
    update();
}

QImage Geldbeeld::beeld() {
    // At least 1×1, so a collapsed widget still gets a valid image.
    const QSize maat = size().expandedTo(QSize(1, 1));
    // Redraws only when the cache is stale or the size has changed; otherwise every paint reuses
    // the same image.
    if (!geldig_ || beeld_.size() != maat) {
        beeld_ = QImage(maat, QImage::Format_RGB32);
        beeld_.fill(Qt::white);
        // Without a tekenaar, the image stays white.
        if (tekenaar) {
            QPainter p(&beeld_);
            tekenaar(p, maat);
        }
        geldig_ = true;
    }
    return beeld_;
}

void Geldbeeld::paintEvent(QPaintEvent*) {
    const QImage b = beeld();
    QPainter p(this);
    p.drawImage(0, 0, b);
    // The overlay is painted over the image on every paint and never enters the cache, so update()
    // alone is enough to move it.
    if (bovenop) bovenop(p, size());
}

void Geldbeeld::mousePressEvent(QMouseEvent* e) {
    // The position is in widget pixels, rounded from the event's floating-point position.
    Q_EMIT geklikt(e->position().toPoint());
}

void Geldbeeld::mouseMoveEvent(QMouseEvent* e) {
    Q_EMIT bewogen(e->position().toPoint());
}

// ---- the window --------------------------------------------------------------------

Tgeldform::Tgeldform(const tinstelobject& profiel, QWidget* parent)
    : TshoweditForm(QStringLiteral("Financiële algebra"), HELP_GELD, &profiel, parent),
      profiel_(profiel) {
    // The interest graph has t on the horizontal axis and K on the vertical one, from -1 to 15 and
    // down to -0.5.
    rentedoc_.assen.xnaam = "t";
    rentedoc_.assen.ynaam = "K";
    rentedoc_.assen.xmin = -1;
    rentedoc_.assen.xmax = 15;
    rentedoc_.assen.ymin = -0.5L;
    rentedoc_.assen.xmintekst = "-1";
    rentedoc_.assen.xmaxtekst = "15";
    rentedoc_.assen.ymintekst = "-0.5";
    rentedoc_.assen.ymaxtekst.clear(); // the top follows the graph
    termijndoc_.assen.xnaam = "t";
    termijndoc_.assen.ynaam = "K";
    // Widgets come first: every herreken call below reads panel boxes, and herrekentafels finds
    // the interest box of the life-insurance page by name.
    maakcontrols();
    herrekenrente();
    herrekentermijnen();
    herrekenannuiteit();
    herrekenobligatie();
    // The last of the herreken calls, since it fills both the insurance values and the survival
    // picture.
    herrekentafels();
    // Called directly so the toolbar buttons match the first tab from the start.
    wisseltab(RENTE);
    setWindowState(Qt::WindowMaximized);
}

Tgeldform::~Tgeldform() = default;

void Tgeldform::maakcontrols() {
    QToolBar* balk = knoppenbalk();
    QAction* assen = voegknoptoe(QStringLiteral("Assen"), QStringLiteral("Assen instellen"),
                                 QStringLiteral("assen"), [this] { renteassen(); });
    assen->setIcon(knoppictogram(Knoppictogram::AssenInstellen));
    QAction* positief = voegknoptoe(QStringLiteral("t ≥ 0"), QStringLiteral("Alleen positieve as"),
                                    QStringLiteral("positief"), [this] { herrekenrente(); });
    positief->setCheckable(true);
    QAction* discreet =
        voegknoptoe(QStringLiteral("Discreet"), QStringLiteral("Discrete groei"),
                    QStringLiteral("discreet"), [this] { rentebeeld_->herteken(); });
    discreet->setCheckable(true);
    // Switching trace on or off forgets both trace positions and drops the interest overlay. It
    // also repaints the survival picture, so its overlay checks the button again.
    QAction* spoor = voegknoptoe(QStringLiteral("Trace"), QStringLiteral("Trace grafiek"),
                                 QStringLiteral("trace"), [this] {
                                     rentespoorx_ = -1;
                                     spoorleeftijd_ = -1;
                                     rentebeeld_->zetbovenop({});
                                     overlevingsbeeld_->update();
                                 });
    spoor->setCheckable(true);
    voegknoptoe(QStringLiteral("Formules"), QStringLiteral("Formules"), QStringLiteral("formules"),
                [this] { toonformules(); });
    // On Termijnen this restores the computed window; otherwise it restores the interest window
    // built from the axes and the graphs.
    QAction* origineel = voegknoptoe(QStringLiteral("Origineel"), QStringLiteral("Origineel"),
                                     QStringLiteral("origineel"), [this] {
                                         if (tabs_->currentIndex() == TERMIJNEN)
                                             termijnorigineel();
                                         else
                                             rentebeeld_->zetvenster(rentevenster());
                                     });
    origineel->setIcon(knoppictogram(Knoppictogram::Origineel));
    balk->addSeparator();
    voegslotknoppentoe();

    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("tabs"));
    // The page order must follow the tab constants RENTE through OVERLEVING, which afbeelding,
    // zetknoppen and paginas_[LEVENSVERZEKERING] use as indexes.
    paginas_ = {maakrente(),     maaktermijnen(),         maakannuiteit(),
                maakobligatie(), maaklevensverzekering(), maakoverleving()};
    const char* namen[AANTAL_TABS] = {"Rente",     "Termijnen",         "Annuiteit",
                                      "Obligatie", "Levensverzekering", "Overlevingsgrafieken"};
    for (int t = 0; t < AANTAL_TABS; ++t)
        tabs_->addTab(paginas_[std::size_t(t)], QString::fromLatin1(namen[t]));
    setCentralWidget(tabs_);
    connect(tabs_, &QTabWidget::currentChanged, this, &Tgeldform::wisseltab);
}

void Tgeldform::zettab(int tab) {
    tabs_->setCurrentIndex(tab);
}

void Tgeldform::wisseltab(int) {
    // The formula window belongs to "Termijnen" and closes on leaving it.
    if (formules_) formules_->hide();
    zetknoppen();
}

void Tgeldform::zetknoppen() {
    const int t = tabs_->currentIndex();
    // The axes, positive-only and discrete buttons serve only the interest graph. Trace also works
    // on the survival graphs, formulas only on Termijnen, and origineel on the two function
    // graphs.
    for (const char* naam : {"assen", "positief", "discreet"})
        knop(QString::fromLatin1(naam))->setEnabled(t == RENTE);
    knop(QStringLiteral("trace"))->setEnabled(t == RENTE || t == OVERLEVING);
    knop(QStringLiteral("formules"))->setEnabled(t == TERMIJNEN);
    knop(QStringLiteral("origineel"))->setEnabled(t == RENTE || t == TERMIJNEN);
}

QImage Tgeldform::afbeelding() const {
    // The Modulebeeld tabs give their background, the Geldbeeld tabs their cached picture without
    // the overlay, and the insurance tab a grab of its widgets.
    switch (tabs_->currentIndex()) {
    case RENTE: {
        QImage b = rentebeeld_->achtergrond();
        return b;
    }
    case TERMIJNEN: return termijnbeeld_->achtergrond();
    case ANNUITEIT: return annuiteitbeeld_->beeld();
    case OBLIGATIE: return obligatiebeeld_->beeld();
    case OVERLEVING: return overlevingsbeeld_->beeld();
    default: return paginas_[LEVENSVERZEKERING]->grab().toImage();
    }
}

// ---- "Rente" ----------------------------------------------------------------------

QWidget* Tgeldform::maakrente() {
    auto* pagina = new QWidget(this);
    auto* rij = new QHBoxLayout(pagina);
    rentebeeld_ = new Modulebeeld(pagina);
    rentebeeld_->setObjectName(QStringLiteral("rentebeeld"));
    rentebeeld_->setMinimumSize(300, 200);
    // Mouse moves over the interest graph drive its trace.
    connect(rentebeeld_, &Modulebeeld::bewogen, this, &Tgeldform::rentebewogen);
    rij->addWidget(rentebeeld_, 1);

    auto* paneel = new QWidget(pagina);
    paneel->setFixedWidth(PANEELBREEDTE);
    auto* kolom = new QVBoxLayout(paneel);
    auto* invoer = new QFormLayout;
    // The capital starts at 1 with step 1, and the interest at 7 with step 0.25.
    kapitaal_ = getalbox(paneel, "kapitaal", 1, 1);
    procent_ = getalbox(paneel, "procent", 7, 0.25L);
    invoer->addRow(QStringLiteral("Kapitaal"), kapitaal_);
    invoer->addRow(QStringLiteral("Interestpercentage"), procent_);
    kolom->addLayout(invoer);
    // The present-value graph and its formula show only while this box is checked.
    cwgrafiek_ = vink(paneel, QStringLiteral("Grafiek contante waarde"), "cwgrafiek", false);
    kolom->addWidget(cwgrafiek_);

    auto* formules = new QGroupBox(QStringLiteral("Formules"), paneel);
    auto* fvak = new QGridLayout(formules);
    knaam_ = new QLabel(formules);
    kformule_ = leesformule(formules);
    kformule_->setObjectName(QStringLiteral("kformule"));
    cwnaam_ = new QLabel(QStringLiteral("CW ="), formules);
    cwnaam_->setStyleSheet(QStringLiteral("color: blue"));
    cwformule_ = leesformule(formules);
    cwformule_->setObjectName(QStringLiteral("cwformule"));
    fvak->addWidget(knaam_, 0, 0);
    fvak->addWidget(leesformulestrook(kformule_, formules), 0, 1);
    fvak->addWidget(cwnaam_, 1, 0);
    fvak->addWidget(leesformulestrook(cwformule_, formules), 1, 1);
    fvak->setColumnStretch(1, 1);
    kolom->addWidget(formules);
    kolom->addStretch(1);
    rij->addWidget(paneel);

    // Any capital change rebuilds both formulas and the window.
    connect(kapitaal_, &tnumberedit::gewijzigd, this, &Tgeldform::herrekenrente);
    connect(procent_, &tnumberedit::gewijzigd, this, [this] {
        // Interest cannot be negative here: the sign is dropped as typed.
        if (procent_->value() < 0) procent_->zetwaarde(rentepercentage(procent_->value()));
        herrekenrente();
    });
    connect(cwgrafiek_, &QCheckBox::toggled, this, &Tgeldform::herrekenrente);
    // The picture is drawn at once, so only once the panel it reads exists.
    rentebeeld_->zettekenaar(
        [this](QPainter& p, QSize maat, const Venster& v) { return tekenrente(p, maat, v); });
    return pagina;
}

void Tgeldform::herrekenrente() {
    // rentekapitaal gives the capital actually used, and a negative typed value is written back as
    // that value.
    const extended K = rentekapitaal(kapitaal_->value());
    if (kapitaal_->value() < 0) kapitaal_->zetwaarde(K);
    const extended p = rentepercentage(procent_->value());
    const std::string Ktekst = invoertekst(kapitaal_, K);
    const std::string t = rentedoc_.assen.xnaam;
    AsNamen namen;
    namen.xnaam = rentedoc_.assen.xnaam;
    namen.ynaam = rentedoc_.assen.ynaam;
    const bool positief = knop(QStringLiteral("positief"))->isChecked();
    // Functions are removed from the end, so the indexes still to be removed stay valid.
    for (int i = rentedoc_.aantal() - 1; i >= 0; --i)
        rentedoc_.verwijder(i);
    // Each formula is compiled against the current axis names, so its variable is the horizontal
    // axis name; with t ≥ 0 switched on, its domain starts at 0.
    auto maak = [&](const std::string& tekst, const char* naam) {
        auto f = std::make_unique<tfunctie>(tekst);
        f->naam = naam;
        f->CompileForAxes(namen, false);
        if (positief) f->domeinvan = 0;
        return f;
    };
    // Function 0 is K and function 1 is CW; rentevenster, tekenrente and rentebewogen address them
    // by these indexes.
    rentedoc_.voegtoe(maak(renteformule(Ktekst, p, t), "K"));
    rentedoc_.voegtoe(maak(contantewaardeformule(Ktekst, p, t), "CW"));
    // The label follows the vertical axis name, which renteassen can change.
    knaam_->setText(fromCp1252(rentedoc_.assen.ynaam) + QStringLiteral(" ="));
    kformule_->toonfunctie(bewerkkopie(*rentedoc_.functie(0), namen));
    cwformule_->toonfunctie(bewerkkopie(*rentedoc_.functie(1), namen));
    const bool cw = cwgrafiek_->isChecked();
    cwnaam_->setVisible(cw);
    // Hides the widget two levels above the CW formula, together with its name.
    cwformule_->parentWidget()->parentWidget()->setVisible(cw);
    // An old trace position refers to the old graphs, so it is cleared along with its overlay.
    rentespoorx_ = -1;
    rentebeeld_->zetbovenop({});
    rentebeeld_->zetvenster(rentevenster());
}

Venster Tgeldform::rentevenster() const {
    Venster v = rentedoc_.assen.venster();
    // Applies only while the axes have no typed top; otherwise the window is used as set.
    if (rentedoc_.assen.ymaxtekst.empty() && rentedoc_.aantal() >= 2) {
        // The top follows the graphs shown at both ends of the range.
        extended top = v.ymin + 1;
        const bool cw = cwgrafiek_->isChecked();
        for (int i = 0; i < (cw ? 2 : 1); ++i)
            for (extended t : {v.xmin, v.xmax, extended(0)}) {
                const Evaluation e = rentedoc_.functie(i)->Evaluate(t);
                if (e.defined && std::isfinite(e.value)) top = std::max(top, e.value);
            }
        // Ten percent of the span is added as headroom: a top of 2.5 above a bottom of -0.5 gives
        // 2.5 + 0.3 = 2.8.
        v.ymax = top + 0.1L * (top - v.ymin);
    }
    return v;
}

schermafbeelding Tgeldform::tekenrente(QPainter& p, QSize maat, const Venster& v) {
    Canvas c(p);
    Tekenpasopties opties;
    // tekenpas is asked to draw no items and no text boxes; the graphs are plotted below in fixed
    // colours.
    opties.items = [](int) { return false; };
    opties.textboxen = false;
    const Tekenpasresultaat r = tekenpas(rentedoc_, c, maat, v, opties);
    Tekenbereik b;
    b.W = maat.width();
    b.H = maat.height();
    // The range uses the window tekenpas actually drew, which can differ from v.
    b.xmin = r.venster.xmin;
    b.xmax = r.venster.xmax;
    b.ymin = r.venster.ymin;
    b.ymax = r.venster.ymax;
    b.afbeelding = r.stelsel.afbeelding;
    const auto& a = b.afbeelding;
    // With fewer than two functions, only what tekenpas drew is shown.
    if (rentedoc_.aantal() < 2) return a;
    // At least 2 pixels, however thin the profile's graph width is.
    c.setPenWidth(std::max(2, int(profiel_.diktegrafiek)));
    plotfunctie(*rentedoc_.functie(0), b, bgr::black, c, rentedoc_.functies());
    if (cwgrafiek_->isChecked())
        plotfunctie(*rentedoc_.functie(1), b, bgr::blue, c, rentedoc_.functies());

    if (knop(QStringLiteral("discreet"))->isChecked()) {
        const extended K = rentekapitaal(kapitaal_->value());
        const extended pr = rentepercentage(procent_->value());
        const bool positief = knop(QStringLiteral("positief"))->isChecked();
        // The starting year is 0 with t ≥ 0. Otherwise it is the whole year at or below the left
        // edge, held above -1e6 so the cast to int stays in range.
        const int begin = positief ? 0 : int(std::floor(std::max<extended>(b.xmin, -1e6L)));
        QPainter& q = p;
        q.save();
        q.setRenderHint(QPainter::Antialiasing);
        // The dot radius is a quarter of a text line.
        const double straal = QFontMetrics(q.font()).height() / 4.0;
        // Jumps are green when the percentage exceeds 1, and red otherwise.
        const QColor sprong = pr > 1 ? GROEN : Qt::red;
        // Each step is drawn as an aqua run from t to t+1 at the old level, a vertical jump to the
        // new level, and a dot at the start.
        for (const Groeistap& s : discretegroei(K, pr, begin, b.xmax, b.ymax)) {
            const QPointF links(double(a.kolom(s.t)), double(a.rij(s.van)));
            const QPointF rechts(double(a.kolom(s.t + 1)), double(a.rij(s.van)));
            const QPointF boven(double(a.kolom(s.t + 1)), double(a.rij(s.naar)));
            q.setPen(QPen(AQUA, 2));
            q.drawLine(links, rechts);
            q.setPen(QPen(sprong, 2));
            q.drawLine(rechts, boven);
            q.setBrush(sprong);
            q.drawEllipse(links, straal, straal);
        }
        q.restore();
    }
    return a;
}

QString Tgeldform::rentespoor(int x) const {
    const schermafbeelding& a = rentebeeld_->afbeelding();
    // Converts the column to t and formats the K value there with two decimals; an undefined value
    // gives an empty string.
    const extended t = a.xwaarde(x);
    const Evaluation e = rentedoc_.functie(0)->Evaluate(t);
    if (!e.defined) return {};
    return QString::asprintf("( %.2f ; %.2f )", double(t), double(e.value));
}

void Tgeldform::rentebewogen(QPoint punt) {
    if (!knop(QStringLiteral("trace"))->isChecked()) return;
    rentespoorx_ = punt.x();
    // The mapping and t are copied into the overlay, so it keeps drawing at this position until
    // the next move.
    const schermafbeelding a = rentebeeld_->afbeelding();
    const extended t = a.xwaarde(punt.x());
    const bool cw = cwgrafiek_->isChecked();
    rentebeeld_->zetbovenop([this, a, t, cw](QPainter& p) {
        const QSize maat = rentebeeld_->size();
        // One label for K, and a second for CW when that graph shows; undefined or infinite values
        // are skipped.
        for (int i = 0; i < (cw ? 2 : 1); ++i) {
            const Evaluation e = rentedoc_.functie(i)->Evaluate(t);
            if (!e.defined || !std::isfinite(e.value)) continue;
            const QPointF punt(double(a.kolom(t)), double(a.rij(e.value)));
            tekenspoorlabel(p, punt,
                            QString::asprintf("( %.2f ; %.2f )", double(t), double(e.value)), maat);
        }
    });
}

void Tgeldform::renteassen() {
    Asopties opties;
    opties.voorbeelden = asvoorbeelden(profiel_.assen);
    opties.voorschriftenafhankelijk = false;
    // Nothing changes unless the dialog is accepted.
    const Asuitkomst uitkomst = assenInstellen(rentedoc_.assen, opties, this);
    if (!uitkomst.geaccepteerd) return;
    // The formulas are the window's own: they are built anew in the new names.
    herrekenrente();
}

// ---- "Termijnen" -------------------------------------------------------------------

QWidget* Tgeldform::maaktermijnen() {
    auto* pagina = new QWidget(this);
    auto* rij = new QHBoxLayout(pagina);
    termijnbeeld_ = new Modulebeeld(pagina);
    termijnbeeld_->setObjectName(QStringLiteral("termijnbeeld"));
    termijnbeeld_->setMinimumSize(300, 200);
    rij->addWidget(termijnbeeld_, 1);

    auto* paneel = new QWidget(pagina);
    paneel->setFixedWidth(PANEELBREEDTE + 80);
    auto* kolom = new QVBoxLayout(paneel);
    auto* invoer = new QFormLayout;
    // The defaults are a capital of 1000, 10 percent with step 1, and 5 years.
    tkapitaal_ = getalbox(paneel, "termijnkapitaal", 1000);
    tprocent_ = getalbox(paneel, "termijnprocent", 10, 1);
    tjaren_ = heelbox(paneel, "jaren", 0, MAX_JAREN, 5);
    invoer->addRow(QStringLiteral("Kapitaal"), tkapitaal_);
    invoer->addRow(QStringLiteral("Interestperc."), tprocent_);
    invoer->addRow(QStringLiteral("Aantal jaren"), tjaren_);
    kolom->addLayout(invoer);

    // One row per period kind, with columns for showing, name, count and result.
    termijntabel_ = new QTableWidget(AANTAL_TERMIJNEN, 4, paneel);
    termijntabel_->setObjectName(QStringLiteral("termijntabel"));
    termijntabel_->setHorizontalHeaderLabels({QStringLiteral("Toon"), QStringLiteral("Periode"),
                                              QStringLiteral("Periodes"),
                                              QStringLiteral("Resultaat")});
    termijntabel_->verticalHeader()->hide();
    termijntabel_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    termijntabel_->setSelectionMode(QAbstractItemView::NoSelection);
    termijntabel_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    termijntabel_->horizontalHeader()->setStretchLastSection(true);
    // The chosen period count gets a spin box in column 2 of the KIES row instead of text,
    // starting at that row's m.
    kies_ = heelbox(termijntabel_, "kies", 1, MAX_KIES, termijnen_[KIES].m);
    termijntabel_->setCellWidget(KIES, 2, kies_);
    vultermijntabel();
    // The height is fixed to the header plus every row, so the table never scrolls.
    termijntabel_->setFixedHeight(termijntabel_->horizontalHeader()->height() +
                                  AANTAL_TERMIJNEN * termijntabel_->rowHeight(0) + 4);
    kolom->addWidget(termijntabel_);
    kolom->addStretch(1);
    rij->addWidget(paneel);

    connect(tkapitaal_, &tnumberedit::gewijzigd, this, &Tgeldform::herrekentermijnen);
    connect(tprocent_, &tnumberedit::gewijzigd, this, &Tgeldform::herrekentermijnen);
    connect(tjaren_, &QSpinBox::valueChanged, this, &Tgeldform::herrekentermijnen);
    // Changing the spin box changes that row's period count and recomputes every row.
    connect(kies_, &QSpinBox::valueChanged, this, [this](int m) {
        termijnen_[KIES].m = m;
        herrekentermijnen();
    });
    connect(termijntabel_, &QTableWidget::cellClicked, this, [this](int r, int c) {
        // Only clicks in the Toon column toggle a row, which redraws the staircases without
        // recomputing.
        if (c != 0 || r < 0 || r >= AANTAL_TERMIJNEN) return;
        termijnen_[std::size_t(r)].getoond = !termijnen_[std::size_t(r)].getoond;
        vultermijntabel();
        termijnbeeld_->herteken();
    });
    termijnbeeld_->zettekenaar(
        [this](QPainter& p, QSize maat, const Venster& v) { return tekentermijnen(p, maat, v); });
    return pagina;
}

void Tgeldform::vultermijntabel() {
    // The items are recreated on every call; their colours come from kleurenpalet by row, so row
    // r's text matches the colour of its staircase.
    for (int r = 0; r < AANTAL_TERMIJNEN; ++r) {
        const Termijn& t = termijnen_[std::size_t(r)];
        const QColor kleur = toQColor(kleurenpalet[std::size_t(r)]);
        auto cel = [&](int c, const QString& tekst, Qt::Alignment uitlijning) {
            auto* item = new QTableWidgetItem(tekst);
            item->setTextAlignment(uitlijning);
            item->setForeground(kleur);
            item->setFlags(Qt::ItemIsEnabled);
            termijntabel_->setItem(r, c, item);
            return item;
        };
        cel(0, t.getoond ? QStringLiteral("☑") : QStringLiteral("☐"), Qt::AlignCenter);
        cel(1, QString::fromLatin1(t.naam), Qt::AlignLeft | Qt::AlignVCenter);
        // Skips the cell that holds kies_.
        if (r != KIES) cel(2, QString::number(t.m), Qt::AlignRight | Qt::AlignVCenter);
        const auto& u = uitkomsten_[std::size_t(r)];
        // Results show three decimals; a row without a result leaves the cell empty.
        cel(3, u ? vasttekst(*u, 3) : QString(), Qt::AlignRight | Qt::AlignVCenter);
    }
}

void Tgeldform::herrekentermijnen() {
    const extended K = tkapitaal_->value(), p = tprocent_->value();
    const int n = tjaren_->value();
    AsNamen namen;
    namen.xnaam = termijndoc_.assen.xnaam;
    namen.ynaam = termijndoc_.assen.ynaam;
    for (int i = termijndoc_.aantal() - 1; i >= 0; --i)
        termijndoc_.verwijder(i);
    for (int r = 0; r < AANTAL_TERMIJNEN; ++r) {
        const Termijn& t = termijnen_[std::size_t(r)];
        // Each row stores its end capital, used for the table and the dot at year n.
        uitkomsten_[std::size_t(r)] = eindkapitaal(K, p, t.m, n);
        auto f = std::make_unique<tfunctie>(
            termijnformule(invoertekst(tkapitaal_, K), invoertekst(tprocent_, p), t.m, n));
        f->naam = t.naam;
        f->CompileForAxes(namen, false);
        termijndoc_.voegtoe(std::move(f));
    }
    vultermijntabel();
    // Every recompute resets the window, so any zoom is lost when an input changes.
    termijnorigineel();
    // An open formula dialog is refilled; a hidden one is filled when toonformules next runs.
    if (formules_ && formules_->isVisible()) toonformules();
}

void Tgeldform::termijnorigineel() {
    // The window is computed from the capital, the percentage and the number of years.
    const Termijnvenster t =
        termijnvenster(tkapitaal_->value(), tprocent_->value(), tjaren_->value());
    Venster v;
    v.xmin = t.xmin;
    v.xmax = t.xmax;
    v.ymin = t.ymin;
    v.ymax = t.ymax;
    termijnbeeld_->zetvenster(v);
}

schermafbeelding Tgeldform::tekentermijnen(QPainter& p, QSize maat, const Venster& v) {
    Canvas c(p);
    Tekenpasopties opties;
    opties.items = [](int) { return false; };
    opties.textboxen = false;
    const Tekenpasresultaat r = tekenpas(termijndoc_, c, maat, v, opties);
    const schermafbeelding a = r.stelsel.afbeelding;
    const extended K = tkapitaal_->value(), pr = tprocent_->value();
    const int n = tjaren_->value();
    // Nothing is computed for a negative interest or without capital.
    if (pr < 0 || !(K > 0)) return a;
    p.save();
    for (int i = 0; i < AANTAL_TERMIJNEN; ++i) {
        const Termijn& t = termijnen_[std::size_t(i)];
        if (!t.getoond) continue;
        const QColor kleur = toQColor(kleurenpalet[std::size_t(i)]);
        // trap returns the staircase as world points across the window, given the picture width;
        // they are mapped to pixels here.
        const auto lijn = trap(K, pr, t.m, n, r.venster.xmin, r.venster.xmax, maat.width());
        QPolygonF punten;
        for (const Wereldpunt& w : lijn)
            punten << QPointF(double(a.kolom(w.x)), double(a.rij(w.y)));
        p.setPen(QPen(kleur, 2));
        p.drawPolyline(punten);
        // The end dot at year n appears only when n lies inside the window and the row has a
        // result.
        if (n >= r.venster.xmin && n <= r.venster.xmax && uitkomsten_[std::size_t(i)]) {
            p.setBrush(kleur);
            p.drawEllipse(QPointF(double(a.kolom(n)), double(a.rij(*uitkomsten_[std::size_t(i)]))),
                          2, 2);
        }
    }
    p.restore();
    return a;
}

void Tgeldform::toonformules() {
    // The dialog is built once, on first use, as a tool window that stays on top, and reused
    // afterwards.
    if (!formules_) {
        formules_ = new QDialog(this, Qt::Tool | Qt::WindowStaysOnTopHint);
        formules_->setObjectName(QStringLiteral("formules"));
        formules_->setWindowTitle(QStringLiteral("Formules"));
        auto* vak = new QVBoxLayout(formules_);
        formuletabel_ = new QTableWidget(AANTAL_TERMIJNEN, 4, formules_);
        formuletabel_->setObjectName(QStringLiteral("formuletabel"));
        formuletabel_->setHorizontalHeaderLabels(
            {QStringLiteral("Periode"), QStringLiteral("Aantal"), QStringLiteral("Resultaat"),
             QStringLiteral("Formule")});
        formuletabel_->verticalHeader()->hide();
        formuletabel_->setEditTriggers(QAbstractItemView::NoEditTriggers);
        formuletabel_->horizontalHeader()->setStretchLastSection(true);
        vak->addWidget(formuletabel_);
        formules_->resize(760, 540);
    }
    AsNamen namen;
    namen.xnaam = termijndoc_.assen.xnaam;
    namen.ynaam = termijndoc_.assen.ynaam;
    for (int r = 0; r < AANTAL_TERMIJNEN; ++r) {
        const Termijn& t = termijnen_[std::size_t(r)];
        const QColor kleur = toQColor(kleurenpalet[std::size_t(r)]);
        const auto& u = uitkomsten_[std::size_t(r)];
        const QString teksten[3] = {QString::fromLatin1(t.naam), QString::number(t.m),
                                    u ? vasttekst(*u, 3) : QString()};
        for (int c = 0; c < 3; ++c) {
            auto* item = new QTableWidgetItem(teksten[c]);
            item->setForeground(kleur);
            formuletabel_->setItem(r, c, item);
        }
        // A row's formula widget is kept between calls and only given the new function.
        auto* formule = qobject_cast<Tformule*>(formuletabel_->cellWidget(r, 3));
        if (!formule) {
            formule = leesformule(formuletabel_);
            formuletabel_->setCellWidget(r, 3, formule);
        }
        if (const tfunctie* f = termijndoc_.functie(r))
            formule->toonfunctie(bewerkkopie(*f, namen));
        formule->adjustSize();
        // Rows grow to their formula's height, with a minimum of 24 pixels.
        formuletabel_->setRowHeight(r, std::max(formule->sizeHint().height() + 4, 24));
    }
    formules_->show();
    formules_->raise();
}

// ---- "Annuiteit" -------------------------------------------------------------------

QWidget* Tgeldform::maakannuiteit() {
    auto* pagina = new QWidget(this);
    auto* rij = new QHBoxLayout(pagina);
    annuiteitbeeld_ = new Geldbeeld(pagina);
    annuiteitbeeld_->setObjectName(QStringLiteral("annuiteitbeeld"));
    annuiteitbeeld_->setMinimumSize(300, 200);
    // The check boxes are read when drawing, so toggling one needs only herteken, with no
    // recomputation.
    annuiteitbeeld_->tekenaar = [this](QPainter& p, QSize maat) {
        Annuiteitweergave w;
        w.renteaflossing = renteaflossing_->isChecked();
        w.contantewaarde = acw_->isChecked();
        w.getallen = agetallen_->isChecked();
        w.schuldrest = schuldrest_->isChecked();
        tekenannuiteit(p, maat, annuiteit_, w);
    };
    rij->addWidget(annuiteitbeeld_, 1);

    auto* paneel = new QWidget(pagina);
    paneel->setFixedWidth(PANEELBREEDTE);
    auto* kolom = new QVBoxLayout(paneel);
    auto* invoer = new QFormLayout;
    akapitaal_ = getalbox(paneel, "annuiteitkapitaal", 1000);
    // The term runs from 1 to MAX_LOOPTIJD years.
    alooptijd_ = heelbox(paneel, "looptijd", 1, MAX_LOOPTIJD, 10);
    aprocent_ = getalbox(paneel, "annuiteitprocent", 5);
    invoer->addRow(QStringLiteral("Kapitaal"), akapitaal_);
    invoer->addRow(QStringLiteral("Looptijd"), alooptijd_);
    invoer->addRow(QStringLiteral("Interestpercentage"), aprocent_);
    kolom->addLayout(invoer);
    auto* weergave = new QGroupBox(QStringLiteral("Weergave"), paneel);
    auto* wvak = new QVBoxLayout(weergave);
    renteaflossing_ = vink(weergave, QStringLiteral("Rente / Aflossing"), "renteaflossing", true);
    acw_ = vink(weergave, QStringLiteral("Contante waarde"), "annuiteitcw", false);
    agetallen_ = vink(weergave, QStringLiteral("Getallen erbij"), "annuiteitgetallen", true);
    schuldrest_ = vink(weergave, QStringLiteral("Schuldrest"), "schuldrest", false);
    for (QCheckBox* b : {renteaflossing_, acw_, agetallen_, schuldrest_}) {
        wvak->addWidget(b);
        connect(b, &QCheckBox::toggled, annuiteitbeeld_, &Geldbeeld::herteken);
    }
    kolom->addWidget(weergave);
    annuiteitlabel_ = new QLabel(paneel);
    annuiteitlabel_->setObjectName(QStringLiteral("annuiteitlabel"));
    annuiteitlabel_->setWordWrap(true);
    kolom->addWidget(annuiteitlabel_);
    kolom->addStretch(1);
    rij->addWidget(paneel);

    connect(akapitaal_, &tnumberedit::gewijzigd, this, &Tgeldform::herrekenannuiteit);
    connect(aprocent_, &tnumberedit::gewijzigd, this, &Tgeldform::herrekenannuiteit);
    connect(alooptijd_, &QSpinBox::valueChanged, this, &Tgeldform::herrekenannuiteit);
    return pagina;
}

void Tgeldform::herrekenannuiteit() {
    // annuiteit_ holds the result the picture reads.
    annuiteit_ = annuiteit(akapitaal_->value(), aprocent_->value(), alooptijd_->value());
    // An invalid result shows a message instead of an amount, and tekenannuiteit leaves the
    // picture white.
    annuiteitlabel_->setText(annuiteit_.geldig
                                 ? QStringLiteral("Annuïteit: %1").arg(vasttekst(annuiteit_.A, 2))
                                 : QStringLiteral("Bij dit percentage bestaat geen annuïteit."));
    annuiteitbeeld_->herteken();
}

// ---- "Obligatie" -------------------------------------------------------------------

QWidget* Tgeldform::maakobligatie() {
    auto* pagina = new QWidget(this);
    auto* rij = new QHBoxLayout(pagina);
    obligatiebeeld_ = new Geldbeeld(pagina);
    obligatiebeeld_->setObjectName(QStringLiteral("obligatiebeeld"));
    obligatiebeeld_->setMinimumSize(300, 200);
    obligatiebeeld_->tekenaar = [this](QPainter& p, QSize maat) {
        tekenobligatie(p, maat, obligatie_, ocw_->isChecked(), ogetallen_->isChecked());
    };
    rij->addWidget(obligatiebeeld_, 1);

    auto* paneel = new QWidget(pagina);
    paneel->setFixedWidth(PANEELBREEDTE);
    auto* kolom = new QVBoxLayout(paneel);
    auto* invoer = new QFormLayout;
    bedrag_ = getalbox(paneel, "bedrag", 1000);
    ojaren_ = heelbox(paneel, "obligatiejaren", 1, MAX_LOOPTIJD, 10);
    nominaal_ = getalbox(paneel, "nominaal", 7);
    effectief_ = getalbox(paneel, "effectief", 5);
    invoer->addRow(QStringLiteral("Bedrag"), bedrag_);
    invoer->addRow(QStringLiteral("Aantal jaren"), ojaren_);
    invoer->addRow(QStringLiteral("Nominale interest"), nominaal_);
    invoer->addRow(QStringLiteral("Effectieve interest"), effectief_);
    kolom->addLayout(invoer);
    auto* weergave = new QGroupBox(QStringLiteral("Weergave"), paneel);
    auto* wvak = new QVBoxLayout(weergave);
    ogetallen_ = vink(weergave, QStringLiteral("Getallen erbij"), "obligatiegetallen", true);
    ocw_ = vink(weergave, QStringLiteral("Contante waarde"), "obligatiecw", false);
    duration_ = vink(weergave, QStringLiteral("Duration"), "duration", false);
    // These boxes rerun herrekenobligatie, which updates the duration labels and also redraws.
    for (QCheckBox* b : {ogetallen_, ocw_, duration_}) {
        wvak->addWidget(b);
        connect(b, &QCheckBox::toggled, this, &Tgeldform::herrekenobligatie);
    }
    kolom->addWidget(weergave);
    auto* uitkomst = new QFormLayout;
    waardelabel_ = uitkomstlabel(paneel, QStringLiteral("obligatiewaarde"));
    durationlabel_ = uitkomstlabel(paneel, QStringLiteral("durationwaarde"));
    volatiliteitlabel_ = uitkomstlabel(paneel, QStringLiteral("volatiliteit"));
    uitkomst->addRow(QStringLiteral("Waarde"), waardelabel_);
    uitkomst->addRow(QStringLiteral("Duration"), durationlabel_);
    uitkomst->addRow(QStringLiteral("Volatility (percent)"), volatiliteitlabel_);
    kolom->addLayout(uitkomst);
    kolom->addStretch(1);
    rij->addWidget(paneel);

    connect(bedrag_, &tnumberedit::gewijzigd, this, &Tgeldform::herrekenobligatie);
    connect(nominaal_, &tnumberedit::gewijzigd, this, &Tgeldform::herrekenobligatie);
    connect(effectief_, &tnumberedit::gewijzigd, this, &Tgeldform::herrekenobligatie);
    connect(ojaren_, &QSpinBox::valueChanged, this, &Tgeldform::herrekenobligatie);
    return pagina;
}

void Tgeldform::herrekenobligatie() {
    obligatie_ =
        obligatie(bedrag_->value(), ojaren_->value(), nominaal_->value(), effectief_->value());
    // Duration and volatility show only when asked for and the bond is valid; otherwise their
    // labels are emptied.
    const bool duration = duration_->isChecked() && obligatie_.geldig;
    waardelabel_->setText(obligatie_.geldig ? vasttekst(obligatie_.waarde, 2)
                                            : QStringLiteral("geen waarde"));
    durationlabel_->setText(duration ? vasttekst(obligatie_.duration, 3) : QString());
    volatiliteitlabel_->setText(duration ? vasttekst(obligatie_.volatiliteit, 3) : QString());
    obligatiebeeld_->herteken();
}

// ---- the survival tables ------------------------------------------------------------

QWidget* Tgeldform::maaktafelkeuze(QWidget* ouder) {
    auto* groep = new QGroupBox(QStringLiteral("Gebruik de cijfers van"), ouder);
    auto* vak = new QVBoxLayout(groep);
    // The button ids are the table indexes, so idClicked passes the table straight to zettafel.
    auto* knoppen = new QButtonGroup(groep);
    std::array<QRadioButton*, AANTAL_TAFELS> rij{};
    for (int t = 0; t < AANTAL_TAFELS; ++t) {
        auto* knop =
            new QRadioButton(QString::fromLatin1(OVERLEVINGSTAFELS[std::size_t(t)].naam), groep);
        knop->setObjectName(QStringLiteral("tafel%1").arg(t));
        // Starts on the current table.
        knop->setChecked(t == tafel_);
        knoppen->addButton(knop, t);
        vak->addWidget(knop);
        rij[std::size_t(t)] = knop;
    }
    // Each page adds its group, so zettafel can keep every group in step.
    tafelknoppen_.push_back(rij);
    connect(knoppen, &QButtonGroup::idClicked, this, &Tgeldform::zettafel);
    return groep;
}

void Tgeldform::zettafel(int tafel) {
    // Ids outside the tables are ignored.
    if (tafel < 0 || tafel >= AANTAL_TAFELS) return;
    tafel_ = tafel;
    // Both tabs show the choice.
    for (const auto& rij : tafelknoppen_)
        rij[std::size_t(tafel)]->setChecked(true);
    herrekentafels();
}

void Tgeldform::herrekentafels() {
    // The interest lives on the Levensverzekering page under the name "rente"; the survival graphs
    // use the same derived tables.
    const extended i = findChild<tnumberedit*>(QStringLiteral("rente"))->value();
    for (int s = 0; s < 2; ++s)
        afgeleid_[std::size_t(s)] = afgeleidetafel(OVERLEVINGSTAFELS[std::size_t(tafel_)].l[s], i);
    // Both pages read afgeleid_, so both are refreshed.
    herrekenverzekering();
    herrekenoverleving();
}

// ---- "Levensverzekering" -----------------------------------------------------------

QWidget* Tgeldform::maaklevensverzekering() {
    auto* pagina = new QWidget(this);
    auto* buiten = new QHBoxLayout(pagina);
    auto* kolom = new QVBoxLayout;
    buiten->addLayout(kolom);
    buiten->addStretch(1);

    auto* algemeen = new QFormLayout;
    // Keeps the input boxes at their natural width instead of stretching them.
    algemeen->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    auto* rente = getalbox(pagina, "rente", 4);
    rente->setMinimumWidth(100);
    algemeen->addRow(QStringLiteral("Interest percentage"), rente);
    // The ages accept 0..150. contantewaarden gives zeros for a contract age past 116 and cuts the
    // ranges to 0..116.
    auto* T = heelbox(pagina, "T", 0, 150, 40);
    algemeen->addRow(QStringLiteral("Contante waarde nemen in jaar"), T);
    auto* c = heelbox(pagina, "c", 0, 150, 40);
    algemeen->addRow(QStringLiteral("Jaar van contractopmaak"), c);
    kolom->addLayout(algemeen);

    auto* groep = new QGroupBox(QStringLiteral("Verzekering"), pagina);
    auto* rooster = new QGridLayout(groep);
    rooster->setHorizontalSpacing(12);
    // Six columns: name, amount, from, to, and the two present values.
    const QString koppen[] = {QString(),
                              QStringLiteral("Bedrag"),
                              QStringLiteral("Van"),
                              QStringLiteral("Tot"),
                              QStringLiteral("Contante waarde man"),
                              QStringLiteral("Contante Waarde vrouw")};
    for (int k = 0; k < 6; ++k) {
        auto* kop = new QLabel(koppen[k], groep);
        QFont vet = kop->font();
        vet.setBold(true);
        kop->setFont(vet);
        rooster->addWidget(kop, 0, k);
    }
    struct Regel {
        const char* naam;
        const char* bedrag;
        const char* van;
        int vanwaarde;
        const char* tot;
        int totwaarde;
    };
    // Each line's box names must match the names herrekenverzekering looks up; a null from or to
    // gives that line no box in that column.
    const Regel regels[] = {
        {"Eenmalige premie betalen (koopsom)", "koopsom", nullptr, 0, nullptr, 0},
        {"Pensioen Premie", "premie", "a1", 40, "b1", 60},
        {"Eenmalige uitkering bij leven", "uitkering", "y", 70, nullptr, 0},
        {"Lijfrente", "lijfrente", "a2", 61, "b2", 110},
        {"Eenmalige uitkering bij overlijden", "overlijden", "a3", 40, "b3", 65},
    };
    // Collects every input for the connections below, starting with the interest and the two ages.
    std::vector<QWidget*> invoer{rente, T, c};
    for (int r = 0; r < 5; ++r) {
        const Regel& g = regels[r];
        rooster->addWidget(new QLabel(QString::fromLatin1(g.naam), groep), r + 1, 0);
        auto* bedrag = getalbox(groep, g.bedrag, 0);
        bedrag->setMinimumWidth(100);
        rooster->addWidget(bedrag, r + 1, 1);
        invoer.push_back(bedrag);
        if (g.van) {
            auto* van = heelbox(groep, g.van, 0, 150, g.vanwaarde);
            rooster->addWidget(van, r + 1, 2);
            invoer.push_back(van);
        }
        if (g.tot) {
            auto* tot = heelbox(groep, g.tot, 0, 150, g.totwaarde);
            rooster->addWidget(tot, r + 1, 3);
            invoer.push_back(tot);
        }
        for (int s = 0; s < 2; ++s) {
            // Named waarde<r>_<s>, where r is the line and s is 0 for men and 1 for women.
            auto* l = uitkomstlabel(groep, QStringLiteral("waarde%1_%2").arg(r).arg(s));
            waarden_[std::size_t(r)][std::size_t(s)] = l;
            rooster->addWidget(l, r + 1, 4 + s);
        }
    }
    auto* totaal = new QLabel(QStringLiteral("Totaal Contante waarde"), groep);
    QFont vet = totaal->font();
    vet.setBold(true);
    totaal->setFont(vet);
    rooster->addWidget(totaal, 6, 0);
    for (int s = 0; s < 2; ++s) {
        auto* l = uitkomstlabel(groep, QStringLiteral("totaal%1").arg(s));
        l->setStyleSheet(QStringLiteral("color: navy"));
        // The total row comes after the five lines in waarden_.
        waarden_[TOTAAL][std::size_t(s)] = l;
        rooster->addWidget(l, 6, 4 + s);
    }
    kolom->addWidget(groep);
    kolom->addWidget(maaktafelkeuze(pagina));
    kolom->addStretch(1);

    for (QWidget* w : invoer) {
        if (auto* getal = qobject_cast<tnumberedit*>(w))
            connect(getal, &tnumberedit::gewijzigd, this,
                    w == rente ? &Tgeldform::herrekentafels : &Tgeldform::herrekenverzekering);
        else if (auto* heel = qobject_cast<QSpinBox*>(w))
            connect(heel, &QSpinBox::valueChanged, this, &Tgeldform::herrekenverzekering);
    }
    return pagina;
}

void Tgeldform::herrekenverzekering() {
    auto getal = [this](const char* naam) {
        // Each input is found by the object name given in maaklevensverzekering.
        return findChild<tnumberedit*>(QString::fromLatin1(naam))->value();
    };
    auto heel = [this](const char* naam) {
        return findChild<QSpinBox*>(QString::fromLatin1(naam))->value();
    };
    Contract c;
    c.T = heel("T");
    c.c = heel("c");
    c.koopsom = getal("koopsom");
    c.premie = getal("premie");
    c.a1 = heel("a1");
    c.b1 = heel("b1");
    c.uitkering = getal("uitkering");
    c.y = heel("y");
    c.lijfrente = getal("lijfrente");
    c.a2 = heel("a2");
    c.b2 = heel("b2");
    c.overlijdensuitkering = getal("overlijden");
    c.a3 = heel("a3");
    c.b3 = heel("b3");
    // Computed per sex, on that sex's derived table.
    for (int s = 0; s < 2; ++s) {
        const Afgeleidetafel& t = afgeleid_[std::size_t(s)];
        const Contantewaarden w = contantewaarden(t, c);
        const extended getallen[AANTAL_WAARDEN] = {w.koopsom,   w.premie,     w.uitkering,
                                                   w.lijfrente, w.overlijden, w.totaal};
        for (int r = 0; r < AANTAL_WAARDEN; ++r)
            waarden_[std::size_t(r)][std::size_t(s)]->setText(t.geldig ? vasttekst(getallen[r], 2)
                                                                       : QStringLiteral("-"));
    }
}

// ---- "Overlevingsgrafieken" --------------------------------------------------------

QWidget* Tgeldform::maakoverleving() {
    auto* pagina = new QWidget(this);
    auto* rij = new QHBoxLayout(pagina);
    overlevingsbeeld_ = new Geldbeeld(pagina);
    overlevingsbeeld_->setObjectName(QStringLiteral("overlevingsbeeld"));
    overlevingsbeeld_->setMinimumSize(300, 200);
    // Builds the current choice from the panel on each call, so drawing, picking and the trace all
    // see the boxes as they are now.
    auto keuze = [this] {
        Overlevingskeuze k;
        for (int s = 0; s < 2; ++s)
            k.sexen[std::size_t(s)] = sexen_[std::size_t(s)]->isChecked();
        for (int g = 0; g < AANTAL_OVERLEVINGSGRAFIEKEN; ++g)
            k.soorten[std::size_t(g)] = soorten_[std::size_t(g)]->isChecked();
        k.marginaal = marginaal_->value();
        return k;
    };
    overlevingsbeeld_->tekenaar = [this, keuze](QPainter& p, QSize maat) {
        tekenoverleving(p, maat, afgeleid_, keuze());
    };
    overlevingsbeeld_->bovenop = [this, keuze](QPainter& p, QSize maat) {
        // The overlay shows only with trace on and an age set.
        if (spoorleeftijd_ < 0 || !knop(QStringLiteral("trace"))->isChecked()) return;
        tekenoverlevingsspoor(p, maat, afgeleid_, keuze(), gekozen_, spoorleeftijd_);
    };
    connect(overlevingsbeeld_, &Geldbeeld::geklikt, this, [this, keuze](QPoint p) {
        // A click picks the nearest graph type for the trace, and the earlier choice stays when
        // none lies under the point; the trace then jumps to the click.
        if (const auto g = dichtstbijzijnde(overlevingsbeeld_->size(), afgeleid_, keuze(), p))
            gekozen_ = *g;
        overlevingbewogen(p);
    });
    // Moves the trace without changing the chosen graph.
    connect(overlevingsbeeld_, &Geldbeeld::bewogen, this, &Tgeldform::overlevingbewogen);
    rij->addWidget(overlevingsbeeld_, 1);

    auto* paneel = new QWidget(pagina);
    paneel->setFixedWidth(PANEELBREEDTE);
    auto* kolom = new QVBoxLayout(paneel);
    auto* sexe = new QGroupBox(QStringLiteral("Sexe"), paneel);
    auto* svak = new QVBoxLayout(sexe);
    sexen_[MAN] = vink(sexe, QStringLiteral("Mannen"), "mannen", true);
    sexen_[VROUW] = vink(sexe, QStringLiteral("Vrouwen"), "vrouwen", true);
    svak->addWidget(sexen_[MAN]);
    svak->addWidget(sexen_[VROUW]);
    kolom->addWidget(sexe);
    auto* soort = new QGroupBox(QStringLiteral("Grafiek"), paneel);
    auto* gvak = new QVBoxLayout(soort);
    for (int g = 0; g < AANTAL_OVERLEVINGSGRAFIEKEN; ++g) {
        // Named after creation because the name depends on g; the text colour matches the graph's
        // colour.
        auto* b = vink(soort, QString::fromLatin1(SOORTNAMEN[g]), "", g == 0);
        b->setObjectName(QStringLiteral("soort%1").arg(g));
        b->setStyleSheet(
            QStringLiteral("color: %1").arg(overlevingskleur(Overlevingsgrafiek(g)).name()));
        soorten_[std::size_t(g)] = b;
        gvak->addWidget(b);
    }
    kolom->addWidget(soort);
    auto* marginaal = new QFormLayout;
    // Beyond 116 nobody in any table is alive.
    marginaal_ = heelbox(paneel, "marginaal", 0, LAATSTE_CONTRACTLEEFTIJD, 65);
    marginaal->addRow(QStringLiteral("Marginale leeftijd"), marginaal_);
    kolom->addLayout(marginaal);
    auto* verwacht = new QGroupBox(QStringLiteral("Marginale verwachte levensduur"), paneel);
    auto* vvak = new QFormLayout(verwacht);
    verwacht_[MAN] = uitkomstlabel(verwacht, QStringLiteral("verwachtman"));
    verwacht_[VROUW] = uitkomstlabel(verwacht, QStringLiteral("verwachtvrouw"));
    vvak->addRow(QStringLiteral("Mannen"), verwacht_[MAN]);
    vvak->addRow(QStringLiteral("Vrouwen"), verwacht_[VROUW]);
    kolom->addWidget(verwacht);
    kolom->addWidget(maaktafelkeuze(paneel));
    kolom->addStretch(1);
    rij->addWidget(paneel);

    for (QCheckBox* b : {sexen_[0], sexen_[1], soorten_[0], soorten_[1], soorten_[2], soorten_[3]})
        connect(b, &QCheckBox::toggled, this, &Tgeldform::herrekenoverleving);
    connect(marginaal_, &QSpinBox::valueChanged, this, &Tgeldform::herrekenoverleving);
    return pagina;
}

void Tgeldform::herrekenoverleving() {
    for (int s = 0; s < 2; ++s) {
        // The expected remaining lifetime at the marginal age, per sex, with one decimal, or "-"
        // when nobody lives to that age.
        const auto e = verwachtelevensduur(afgeleid_[std::size_t(s)], marginaal_->value());
        verwacht_[std::size_t(s)]->setText(e ? vasttekst(*e, 1) : QStringLiteral("-"));
    }
    overlevingsbeeld_->herteken();
}

void Tgeldform::overlevingbewogen(QPoint p) {
    if (!knop(QStringLiteral("trace"))->isChecked()) return;
    // Only the age and the overlay change; update() repaints from the cached picture.
    spoorleeftijd_ = overlevingsvak(overlevingsbeeld_->size()).leeftijd(p.x());
    overlevingsbeeld_->update();
}

} // namespace lumetra
