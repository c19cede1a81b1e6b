/*
 * Draws an increase diagram: the graph of f over the view with, for every step Δ from a begin
 * value, a bar, a post or a stair showing the increase, and a table of x, f(x) and the increase
 * between successive rows. teken draws the axes with their grid, then the increases
 * (toenamestappen and tekentoename), then the axes without the grid and f on top; it also chooses
 * the number of decimals and fills the table. Δ lives in sessiekeuzes().toenamestap and is read
 * through delta(); prepareform derives it from the view's ticks when it is unset. The table starts
 * at x0_, which the arrows, Origineel and clicks on the picture move. Sliders for the document's
 * parameters redraw while schuivend_ holds the ranges still.
 */
#include "modules/analysis/ttoenameform.h"

#include <QAction>
#include <QApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "editor/tformule.h"
#include "editor/tnumberedit.h"
#include "engine/codepage.h"
#include "engine/numbertext.h"
#include "engine/programmastaat.h"
#include "graphwin/asopties.h"
#include "graphwin/knoppictogrammen.h"
#include "graphwin/sessiekeuzes.h"
#include "graphwin/tasinstelform.h"
#include "graphwin/tdefform3.h"
#include "graphwin/tframe1.h"
#include "graphwin/ttabelform.h"
#include "modules/analysis/analysebasis.h"
#include "modules/analysis/strooktekenen.h"
#include "modules/analysis/toenametekenen.h"
#include "modules/frame/analysedocument.h"
#include "modules/frame/modulebeeld.h"
#include "modules/frame/modulevenster.h"
#include "platform/canvas.h"
#include "platform/colors.h"
#include "platform/textcodec.h"
#include "plot/assentekenen.h"
#include "plot/grafiektekenen.h"
#include "shell/instelobject.h"

namespace lumetra {

namespace {

constexpr int HELP_TOENAMEN = 10;
// Tussencel also uses this height to shift the increases half a row down.
constexpr int RIJHOOGTE = 21;
// Above this many steps the drawing takes long enough to show it.
constexpr long VEEL_STAPPEN = 3000;
// The step box shows a new formula's step only when it is not a leftover of
// a typing slip far below what the box accepts.
constexpr extended TOONBARE_STAP = 1e-5L;
const QString DELTA = QStringLiteral("\u0394");

// The small pictures on the three type buttons: a bar, a post with an arrow
// head, and a step along a rising line.
QPixmap soortplaatje(Diagramsoort soort) {
    // 32 by 24 pixels, the icon size the type buttons are given.
    QPixmap plaatje(32, 24);
    plaatje.fill(Qt::white);
    QPainter p(&plaatje);
    const QColor lime = toQColor(TOENAMEPLUS), blauw = toQColor(PAALKLEUR);
    p.setPen(Qt::black);
    p.drawLine(2, 21, 29, 21);
    switch (soort) {
    case Diagramsoort::Staven:
        p.fillRect(9, 6, 14, 15, lime);
        p.drawRect(9, 6, 14, 15);
        break;
    case Diagramsoort::Palen:
        p.setPen(blauw);
        p.drawLine(16, 21, 16, 10);
        p.setPen(Qt::NoPen);
        p.setBrush(lime);
        p.drawPolygon(QPolygon({QPoint(16, 3), QPoint(12, 11), QPoint(20, 11)}));
        break;
    case Diagramsoort::Trappen:
        p.setPen(QPen(Qt::black, 2));
        p.drawLine(3, 19, 28, 4);
        p.setPen(toQColor(TREDEKLEUR));
        p.drawLine(8, 16, 24, 16);
        p.setPen(blauw);
        p.drawLine(24, 16, 24, 10);
        p.setPen(Qt::NoPen);
        p.setBrush(lime);
        p.drawPolygon(QPolygon({QPoint(24, 6), QPoint(21, 11), QPoint(27, 11)}));
        break;
    }
    return plaatje;
}

// The increase between two rows stands between them: each cell of the third
// column is painted half a row lower than its own row.
class Tussencel : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* p, const QStyleOptionViewItem& optie,
               const QModelIndex& index) const override {
        // Only the header of the average increase carries a picture (breukkop); every other cell
        // is painted as text.
        const QVariant beeld = index.data(Qt::DecorationRole);
        if (beeld.canConvert<QImage>() && !beeld.value<QImage>().isNull()) {
            // A header drawn as a picture stands in the middle of its cell.
            const QImage b = beeld.value<QImage>();
            // The size is divided by the pixel ratio so the centring uses the logical size: an 80
            // by 40 image at ratio 2 is placed as if it were 40 by 20.
            const QSizeF maat = QSizeF(b.size()) / b.devicePixelRatio();
            p->drawImage(QPointF(optie.rect.center().x() - maat.width() / 2,
                                 optie.rect.center().y() - maat.height() / 2),
                         b);
            return;
        }
        QStyleOptionViewItem o = optie;
        // With RIJHOOGTE 21 the shift is 10 pixels; the header row is not shifted.
        if (index.column() == 2 && index.row() > 0) o.rect.translate(0, RIJHOOGTE / 2);
        QStyledItemDelegate::paint(p, o, index);
    }
};

// "Δy over Δx" as a fraction, for the header of the average increase.
QImage breukkop(const QString& boven, const QString& onder, const QFont& letter, qreal ratio) {
    const QFontMetrics m(letter);
    // The wider of the two texts plus 4 pixels; the height holds two lines plus 3 pixels for the
    // fraction bar at height + 1.5.
    const int b = std::max(m.horizontalAdvance(boven), m.horizontalAdvance(onder)) + 4;
    const int h = 2 * m.height() + 3;
    // Drawn at the screen's pixel ratio so the header stays sharp on high-density screens.
    QImage beeld(QSize(b, h) * ratio, QImage::Format_ARGB32);
    beeld.setDevicePixelRatio(ratio);
    beeld.fill(Qt::transparent);
    QPainter p(&beeld);
    p.setFont(letter);
    p.setPen(Qt::black);
    p.drawText(QRect(0, 0, b, m.height()), Qt::AlignCenter, boven);
    p.drawLine(QPointF(0, m.height() + 1.5), QPointF(b, m.height() + 1.5));
    p.drawText(QRect(0, m.height() + 3, b, m.height()), Qt::AlignCenter, onder);
    return beeld;
}

QTableWidgetItem* cel(const QString& tekst, Qt::Alignment uitlijning = Qt::AlignCenter) {
    // The cells carry only ItemIsEnabled, so they can be neither selected nor edited.
    auto* c = new QTableWidgetItem(tekst);
    c->setTextAlignment(uitlijning);
    c->setFlags(Qt::ItemIsEnabled);
    return c;
}

} // namespace

TToenameform::TToenameform(tfunctielijst& analyse, const tinstelobject& profiel, QWidget* parent)
    : TshoweditForm(QStringLiteral("Toenamediagram"), HELP_TOENAMEN, &profiel, parent),
      doc_(analyse), profiel_(profiel) {
    // Creates beeld_, the panel and the slider space that the next calls use.
    maakcontrols();
    beeld_->zettekenaar(
        [this](QPainter& p, QSize maat, const Venster& v) { return teken(p, maat, v); });
    // The window draws once with the document's axes; prepareform sets the step and the table
    // start.
    nieuwvenster();
    vernieuwschuiven();
    toonformule();
    setWindowState(Qt::WindowMaximized);
}

TToenameform::~TToenameform() {
    // Stops the picture and the table from forwarding their events to a window that is being
    // destroyed.
    beeld_->removeEventFilter(this);
    tabel_->removeEventFilter(this);
}

void TToenameform::maakcontrols() {
    voegknoptoe(QStringLiteral("voorschrift"), QStringLiteral("Wijzig voorschrift"),
                QStringLiteral("voorschrift"), [this] { wijzigvoorschrift(); });
    voegknoptoe(QStringLiteral("tabel"), QStringLiteral("Nieuwe tabel"), QStringLiteral("tabel"),
                [this] { wijzigtabel(); });
    QAction* assen = voegknoptoe(QStringLiteral("Assen"), QStringLiteral("Assen instellen"),
                                 QStringLiteral("assen"), [this] { assenclick(); });
    assen->setIcon(knoppictogram(Knoppictogram::AssenInstellen));
    voegslotknoppentoe();

    auto* midden = new QWidget(this);
    auto* rij = new QHBoxLayout(midden);
    rij->setContentsMargins(4, 4, 4, 4);
    auto* links = new QVBoxLayout;
    beeld_ = new Modulebeeld(midden);
    beeld_->setObjectName(QStringLiteral("beeld"));
    beeld_->setMinimumSize(200, 200);
    if (const QScreen* s = screen())
        beeld_->setMinimumWidth(std::max(200, s->geometry().width() / 10));
    beeld_->installEventFilter(this);
    links->addWidget(beeld_, 1);
    schuifruimte_ = new QVBoxLayout;
    links->addLayout(schuifruimte_);
    rij->addLayout(links, 1);
    paneel_ = maakpaneel();
    // The panel may take at most eight tenths of the screen width.
    if (const QScreen* s = screen()) paneel_->setMaximumWidth(s->geometry().width() * 8 / 10);
    rij->addWidget(paneel_);
    setCentralWidget(midden);

    connect(beeld_, &Modulebeeld::geklikt, this, &TToenameform::geklikt);
}

QWidget* TToenameform::maakpaneel() {
    auto* paneel = new QWidget(this);
    paneel->setObjectName(QStringLiteral("paneel"));
    auto* kolom = new QVBoxLayout(paneel);
    kolom->setContentsMargins(4, 0, 0, 0);

    voorschriftgroep_ = new QGroupBox(QStringLiteral("Voorschrift "), paneel);
    voorschriftgroep_->setObjectName(QStringLiteral("voorschriftgroep"));
    auto* formulevak = new QVBoxLayout(voorschriftgroep_);
    voorschrift_ = leesformule(voorschriftgroep_);
    voorschrift_->setObjectName(QStringLiteral("voorschriftformule"));
    voorschrift_->installEventFilter(this);
    formulevak->addWidget(leesformulestrook(voorschrift_, voorschriftgroep_));
    kolom->addWidget(voorschriftgroep_);

    stapgroep_ = new QGroupBox(QStringLiteral("Toename "), paneel);
    auto* stapvak = new QFormLayout(stapgroep_);
    stap_ = new tnumberedit(stapgroep_);
    stap_->setObjectName(QStringLiteral("toename"));
    stap_->installEventFilter(this);
    begin_ = new tnumberedit(stapgroep_);
    begin_->setObjectName(QStringLiteral("begin"));
    begin_->setKanleeg(true);
    stapvak->addRow(QStringLiteral("Toename"), stap_);
    stapvak->addRow(QStringLiteral("Begin"), begin_);
    kolom->addWidget(stapgroep_);

    auto* soortgroep = new QGroupBox(QStringLiteral("Diagram"), paneel);
    auto* soortvak = new QHBoxLayout(soortgroep);
    const char* namen[] = {"staven", "palen", "trappen"};
    const char* hints[] = {"Staven", "Palen met pijlpunt", "Trappen langs de grafiek"};
    for (int i = 0; i < 3; ++i) {
        auto* knop = new QRadioButton(soortgroep);
        knop->setObjectName(QString::fromLatin1(namen[i]));
        knop->setToolTip(QString::fromLatin1(hints[i]));
        // Button i stands for Diagramsoort(i + 1); soort() relies on this order.
        knop->setIcon(QIcon(soortplaatje(Diagramsoort(i + 1))));
        knop->setIconSize(QSize(32, 24));
        soortknoppen_[std::size_t(i)] = knop;
        soortvak->addWidget(knop);
        // Only the button that becomes checked redraws, so a switch draws once.
        connect(knop, &QRadioButton::toggled, this, [this](bool aan) {
            if (aan) tekenf();
        });
    }
    {
        // The blockers keep the first check from drawing before the window is ready; only Staven
        // or Palen are checked here.
        const QSignalBlocker stil(soortknoppen_[0]), stil2(soortknoppen_[1]);
        soortknop(profiel_.lantaarnpaal ? Diagramsoort::Palen : Diagramsoort::Staven)
            ->setChecked(true);
    }
    kolom->addWidget(soortgroep);

    toenamegroep_ = new QGroupBox(QStringLiteral("Toename "), paneel);
    toenamegroep_->setObjectName(QStringLiteral("toenamegroep"));
    auto* toenamevak = new QGridLayout(toenamegroep_);
    absoluut_ = new QRadioButton(toenamegroep_);
    absoluut_->setObjectName(QStringLiteral("absoluut"));
    gemiddeld_ = new QRadioButton(toenamegroep_);
    gemiddeld_->setObjectName(QStringLiteral("gemiddeld"));
    absoluut_->setChecked(true);
    absoluutlabel_ = new QLabel(toenamegroep_);
    gemiddeldlabel_ = new QLabel(toenamegroep_);
    for (QLabel* l : {absoluutlabel_, gemiddeldlabel_}) {
        l->setTextFormat(Qt::RichText);
        // The filter lets a click on a label check its button.
        l->installEventFilter(this);
    }
    toenamevak->addWidget(absoluut_, 0, 0);
    toenamevak->addWidget(absoluutlabel_, 0, 1);
    toenamevak->addWidget(gemiddeld_, 1, 0);
    toenamevak->addWidget(gemiddeldlabel_, 1, 1);
    toenamevak->setColumnStretch(1, 1);
    // Without this group on the panel, toename() always gives the absolute increase.
    toenamegroep_->setVisible(profiel_.toename);
    kolom->addWidget(toenamegroep_);
    // toggled fires on both checking and unchecking, so this one connection covers switching
    // either way.
    connect(gemiddeld_, &QRadioButton::toggled, this, [this](bool) { toenamegewijzigd(); });

    tabel_ = new QTableWidget(0, 3, paneel);
    tabel_->setObjectName(QStringLiteral("tabel"));
    tabel_->horizontalHeader()->hide();
    tabel_->verticalHeader()->hide();
    tabel_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    tabel_->verticalHeader()->setDefaultSectionSize(RIJHOOGTE);
    tabel_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    tabel_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabel_->setSelectionMode(QAbstractItemView::NoSelection);
    tabel_->setFocusPolicy(Qt::NoFocus);
    // Lines between the rows would cross the increases that stand between them.
    tabel_->setShowGrid(false);
    tabel_->setItemDelegate(new Tussencel(tabel_));
    // No scroll bars: vultabel fits as many rows as the height allows, and the arrows move through
    // the values.
    tabel_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tabel_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Room for the header and two rows: 4 + 3 × 21 = 67 pixels.
    tabel_->setMinimumSize(220, 4 + 3 * RIJHOOGTE);
    // The filter refills the table on a resize, since the number of rows depends on the height.
    tabel_->installEventFilter(this);
    kolom->addWidget(tabel_, 1);

    auto* pijlen = new QHBoxLayout;
    terug_ = new QToolButton(paneel);
    terug_->setObjectName(QStringLiteral("terug"));
    terug_->setArrowType(Qt::UpArrow);
    verder_ = new QToolButton(paneel);
    verder_->setObjectName(QStringLiteral("verder"));
    verder_->setArrowType(Qt::DownArrow);
    for (QToolButton* k : {terug_, verder_}) {
        // Held down, the table runs on.
        k->setAutoRepeat(true);
        k->setAutoRepeatDelay(200);
        k->setAutoRepeatInterval(20);
        pijlen->addWidget(k);
    }
    origineel_ = new QPushButton(QStringLiteral("Origineel"), paneel);
    origineel_->setObjectName(QStringLiteral("origineel"));
    pijlen->addWidget(origineel_);
    pijlen->addStretch(1);
    kolom->addLayout(pijlen);

    // Each click or auto-repeat moves the start by one Δ: with x0_ 2 and Δ 0.5, up gives 1.5 and
    // down gives 2.5.
    connect(terug_, &QToolButton::clicked, this, [this] { zettabelbegin(x0_ - delta()); });
    connect(verder_, &QToolButton::clicked, this, [this] { zettabelbegin(x0_ + delta()); });
    // Back to the view's left edge, where prepareform and assenclick also start the table.
    connect(origineel_, &QPushButton::clicked, this,
            [this] { zettabelbegin(beeld_->venster().xmin); });
    connect(stap_, &tnumberedit::gewijzigd, this, &TToenameform::stapgewijzigd);
    // A new begin value moves the diagram, so it redraws at once.
    connect(begin_, &tnumberedit::gewijzigd, this, &TToenameform::tekenf);
    return paneel;
}

Diagramsoort TToenameform::soort() const {
    for (int i = 0; i < 3; ++i)
        if (soortknoppen_[std::size_t(i)]->isChecked()) return Diagramsoort(i + 1);
    // With no button checked the diagram falls back to bars.
    return Diagramsoort::Staven;
}

Toenamesoort TToenameform::toename() const {
    // Without the choice on the panel the increase is the plain one.
    return profiel_.toename && gemiddeld_->isChecked() ? Toenamesoort::Gemiddeld
                                                       : Toenamesoort::Absoluut;
}

extended TToenameform::delta() const {
    const extended s = sessiekeuzes().toenamestap;
    // An unset step, zero, a negative value or NaN (which fails s > 0) all give 1.
    return s == NIETGEZET || !(s > 0) ? 1 : s;
}

// ---- preparing and drawing ---------------------------------------------------

void TToenameform::prepareform() {
    if (QAction* p = knop(QStringLiteral("Printer"))) p->setVisible(profiel_.printen);
    // Only when there is an f and no step has been chosen is the step derived from the x ticks the
    // picture would lay out.
    if (analysef(doc_) && sessiekeuzes().toenamestap == NIETGEZET) {
        // The ticks of the view as the picture would lay them out now.
        doc_.autobereiktoename(1);
        t_assen kopie = doc_.assen;
        // A picture not yet laid out (10 pixels or less) is measured as 640 by 480.
        const int W = beeld_->width() > 10 ? beeld_->width() : 640;
        const int H = beeld_->height() > 10 ? beeld_->height() : 480;
        kopie.berekenindeling(W, H, beeld_->venster());
        std::vector<extended> strepen;
        for (const tstreep& s : kopie.xstrepen)
            strepen.push_back(s.waarde);
        const extended s = standaardtoenamestap(strepen);
        // When standaardtoenamestap gives nothing, or a step not above MIN_TOENAMESTAP, the step
        // becomes 1.
        sessiekeuzes().toenamestap = s == NIETGEZET || !(s > MIN_TOENAMESTAP) ? 1 : s;
    }
    if (sessiekeuzes().toenamestap != NIETGEZET) stap_->zetwaarde(sessiekeuzes().toenamestap);
    toonformule();
    // The table starts at the left edge of the view.
    x0_ = beeld_->venster().xmin;
    tekenf();
}

void TToenameform::nieuwvenster() {
    beeld_->toonassen(doc_.assen);
}

void TToenameform::tekenf() {
    // While a slider moves, the ranges are left alone.
    if (!schuivend_ && analysef(doc_)) {
        // Ranges left open are filled so that the increases fit as well.
        const t_assen oud = doc_.assen;
        doc_.autobereiktoename(delta());
        // When the ranges changed, nieuwvenster draws with the new axes, and returning here avoids
        // a second draw.
        if (!zelfdeassen(oud, doc_.assen)) {
            nieuwvenster(); // draws
            return;
        }
    }
    beeld_->herteken();
}

void TToenameform::toonkoppen() {
    const QString x = fromCp1252(doc_.assen.xnaam), y = fromCp1252(doc_.assen.ynaam);
    toenamegroep_->setTitle((toename() == Toenamesoort::Gemiddeld
                                 ? QStringLiteral("Gemiddelde Toename ")
                                 : QStringLiteral("Toename ")) +
                            y);
    stapgroep_->setTitle(QStringLiteral("Toename ") + x);
    // The labels are rich text, so the axis names are escaped.
    absoluutlabel_->setText(DELTA + y.toHtmlEscaped());
    gemiddeldlabel_->setText(
        QStringLiteral("<table cellspacing=0><tr><td align=center style='border-bottom:1px "
                       "solid black'>%1%2</td></tr><tr><td align=center>%1%3</td></tr></table>")
            .arg(DELTA, y.toHtmlEscaped(), x.toHtmlEscaped()));
}

schermafbeelding TToenameform::teken(QPainter& p, QSize maat, const Venster& v) {
    toonkoppen();
    const int W = maat.width(), H = maat.height();
    // The thickness from the profile is kept between the allowed graph widths.
    const int dikte = std::clamp(profiel_.diktegrafiek, MIN_GRAFIEKDIKTE, MAX_GRAFIEKDIKTE);
    const extended d = delta();
    Tekenpasresultaat r;
    {
        Canvas c(p);
        // Only the axes with the grid: f comes last, over its steps.
        Tekenpasopties opties;
        // No function is drawn in this first pass and no text boxes either; f comes last.
        opties.items = [](int) { return false; };
        opties.textboxen = false;
        r = tekenpas(doc_, c, maat, v, opties);
    }
    const schermafbeelding& a = r.stelsel.afbeelding;
    const tfunctie* f = analysef(doc_);
    stappen_.clear();
    extended grootste = 0;
    if (f) {
        const long n = aantaltoenamestappen(r.venster.xmin, r.venster.xmax, d);
        // The wait cursor shows only between VEEL_STAPPEN and MAX_TOENAMESTAPPEN steps; both ends
        // are excluded.
        const bool wachten = n > VEEL_STAPPEN && n < MAX_TOENAMESTAPPEN;
        if (wachten) QApplication::setOverrideCursor(Qt::WaitCursor);
        stappen_ = toenamestappen([f](extended x) { return f->Evaluate(x); }, begin_->value(),
                                  r.venster.xmin, r.venster.xmax, d);
        Toenameweergave w;
        w.afbeelding = a;
        // The row of the horizontal line the increases stand on, from this pass's vertical range.
        w.as = basislijn(a, r.venster.ymin, r.venster.ymax, H);
        w.delta = d;
        w.soort = soort();
        w.toename = toename();
        // The marker size follows the font height and the number of steps in view.
        w.straal = markeerstraal(QFontMetrics(font()).height(), r.venster.xmin, r.venster.xmax, d);
        for (const Toenamestap& s : stappen_) {
            tekentoename(p, w, s);
            // The largest finite |increase| helps choose the decimals; infinite or NaN increases
            // are skipped.
            if (std::isfinite(s.d)) grootste = std::max(grootste, std::fabs(s.d));
        }
        if (wachten) QApplication::restoreOverrideCursor();
    }
    {
        Canvas c(p);
        // The axes once more, without the grid, so that no bar hides them.
        const bool raster = doc_.assen.tekenraster;
        // The document's grid setting is saved and restored, so only this drawing leaves out the
        // grid.
        doc_.assen.tekenraster = false;
        c.setPen({bgr::black, 1, PenStyle::Solid});
        c.setBrushStyle(BrushStyle::Clear);
        tekenassenstelsel(doc_.assen, c, W, H, r.venster);
        doc_.assen.tekenraster = raster;
        // A frame around the whole picture.
        c.rectangle(0, 0, W, H);
        if (f) {
            // The graph uses the view of this pass, so f lines up with the increases drawn under
            // it.
            Tekenbereik b;
            b.W = W, b.H = H;
            b.xmin = r.venster.xmin, b.xmax = r.venster.xmax;
            b.ymin = r.venster.ymin, b.ymax = r.venster.ymax;
            b.xlog = r.venster.xlog, b.ylog = r.venster.ylog;
            b.afbeelding = a;
            c.setPenWidth(dikte);
            plotfunctie(*f, b, kleurenpalet[0], c, doc_.functies());
        }
    }
    // Set before vultabel, which formats the table's numbers with it.
    decimalen_ = toenamedecimalen(d, grootste, programmastaat().veeldecimalen);
    vultabel();
    return a;
}

// ---- the table -------------------------------------------------------------------

void TToenameform::zettabelbegin(extended x0) {
    x0_ = x0;
    vultabel();
}

void TToenameform::vultabel() {
    const QString x = fromCp1252(doc_.assen.xnaam), y = fromCp1252(doc_.assen.ynaam);
    QFont vet = tabel_->font();
    vet.setBold(true);
    const bool gemiddeld = toename() == Toenamesoort::Gemiddeld;
    const QImage breuk =
        gemiddeld ? breukkop(DELTA + y, DELTA + x, vet, devicePixelRatioF()) : QImage();
    // The header is RIJHOOGTE high, or the fraction's logical height plus 4 when that is larger;
    // in absolute mode the image is empty and the header is 21 pixels.
    const int kophoogte =
        std::max(RIJHOOGTE, int(breuk.height() / std::max<qreal>(1, breuk.devicePixelRatio())) + 4);
    // Header plus as many rows of 21 pixels as fit below it, but at least 2: with a height of 200
    // and a 40-pixel header, (200 − 4 − 40) / 21 = 7, which makes 8 rows.
    const int rijen = std::max(2, 1 + (tabel_->height() - 4 - kophoogte) / RIJHOOGTE);
    tabel_->clearContents();
    tabel_->setRowCount(rijen);
    tabel_->setRowHeight(0, kophoogte);
    QFontMetrics maat(tabel_->font());
    // The y name is shortened with an ellipsis to fit the column, with at least 10 pixels left.
    const int ruimte = std::max(10, tabel_->columnWidth(1) - 6);
    tabel_->setItem(0, 0, cel(x));
    tabel_->setItem(0, 1, cel(maat.elidedText(y, Qt::ElideRight, ruimte)));
    // In average mode the header cell has no text; the fraction shows as a picture and its
    // accessible text spells it out.
    tabel_->setItem(0, 2, cel(gemiddeld ? QString() : DELTA + y));
    if (gemiddeld) {
        tabel_->item(0, 2)->setData(Qt::DecorationRole, breuk);
        tabel_->item(0, 2)->setData(Qt::AccessibleTextRole,
                                    DELTA + y + QStringLiteral(" / ") + DELTA + x);
    }
    for (int k = 0; k < 3; ++k)
        tabel_->item(0, k)->setFont(vet);
    const tfunctie* f = analysef(doc_);
    // Without f the table shows only its headers.
    if (!f) return;
    const std::vector<Toenamerij> inhoud = toenametabel([f](extended v) { return f->Evaluate(v); },
                                                        x0_, delta(), rijen, toename(), decimalen_);
    for (std::size_t i = 0; i < inhoud.size(); ++i) {
        const int r = int(i) + 1;
        const Toenamerij& rij = inhoud[i];
        tabel_->setItem(r, 0, cel(QString::fromStdString(rij.x)));
        tabel_->setItem(r, 1, cel(QString::fromStdString(rij.y)));
        // A row without an increase leaves its third cell empty.
        if (rij.d.empty()) continue;
        // Painted half a row lower, between this row and the next.
        QTableWidgetItem* c = cel(QString::fromStdString(rij.d));
        // Positive increases get TABELPLUS, negative ones TABELMIN, zero black.
        const BgrColor kleur = rij.teken > 0 ? TABELPLUS : rij.teken < 0 ? TABELMIN : bgr::black;
        c->setForeground(toQColor(kleur));
        tabel_->setItem(r, 2, c);
    }
}

// ---- formula and sliders ---------------------------------------------------------

void TToenameform::toonformule() {
    const tfunctie* f = analysef(doc_);
    voorschrift_->toonfunctie(std::make_unique<tfunctie>(f ? *f : tfunctie()));
    voorschrift_->adjustSize();
    // The group is titled "Tabel" when f is a table.
    voorschriftgroep_->setTitle(f && f->IsTabel() ? QStringLiteral("Tabel")
                                                  : QStringLiteral("Voorschrift "));
}

void TToenameform::vernieuwschuiven() {
    for (TFrame1* s : schuiven_)
        s->deleteLater();
    schuiven_.clear();
    for (TFrame1* balk : maakschuifbalken(doc_, centralWidget())) {
        schuifruimte_->addWidget(balk);
        connect(balk, &TFrame1::waardeGewijzigd, this,
                [this](const QString& n, long double w) { schuifgewijzigd(n, w); });
        schuiven_.push_back(balk);
    }
}

void TToenameform::schuifgewijzigd(const QString& naam, extended waarde) {
    // The slider's name is converted from UTF-8 to code page 1252 before it is looked up in the
    // document.
    doc_.zetschuifwaarde(utf8ToCp1252(naam.toStdString()), waarde);
    // The ranges stay while the slider moves, so the picture does not jump.
    schuivend_ = true;
    // With schuivend_ set, tekenf skips the range filling and only redraws.
    tekenf();
    schuivend_ = false;
}

// ---- commands ------------------------------------------------------------------------

void TToenameform::stapgewijzigd() {
    if (!stap_->correct()) {
        // An invalid entry only beeps; the stored step stays as it was.
        QApplication::beep();
        return;
    }
    // A step not above MIN_TOENAMESTAP, and NaN, is refused with a message.
    if (!(stap_->value() > MIN_TOENAMESTAP)) {
        stap_->weiger(QStringLiteral("Kies een toename groter dan 0,0001"));
        return;
    }
    // Stored in the session choices, where delta() reads it.
    sessiekeuzes().toenamestap = stap_->value();
    tekenf();
}

void TToenameform::toenamegewijzigd() {
    // A step along the graph shows f(x + Δ), which no average stands for.
    const bool gemiddeld = toename() == Toenamesoort::Gemiddeld;
    QRadioButton* trap = soortknop(Diagramsoort::Trappen);
    // Switching to average while stairs are chosen moves to posts; the blocker keeps that switch
    // from drawing, and tekenf below draws once.
    if (gemiddeld && trap->isChecked()) {
        const QSignalBlocker stil(soortknop(Diagramsoort::Palen));
        soortknop(Diagramsoort::Palen)->setChecked(true);
    }
    // Stairs cannot be chosen while the increase is averaged.
    trap->setEnabled(!gemiddeld);
    tekenf();
}

void TToenameform::geklikt(QPoint p, Qt::MouseButton knop) {
    if (knop != Qt::LeftButton || !analysef(doc_)) return;
    const extended x = beeld_->afbeelding().xwaarde(p.x());
    // The table starts at the value dichtstbijveelvoud gives for the clicked x and Δ.
    zettabelbegin(dichtstbijveelvoud(x, delta()));
}

void TToenameform::wijzigvoorschrift() {
    std::unique_ptr<tfunctie> nieuw = vraagvoorschrift(doc_, profiel_, true, this);
    if (!nieuw) return;
    // Whatever came from the old f goes with it.
    zetanalysef(doc_, std::move(nieuw));
    // The sliders are rebuilt from the document now that f has changed.
    vernieuwschuiven();
    // The step box is filled only when a step is set and above TOONBARE_STAP.
    if (sessiekeuzes().toenamestap != NIETGEZET && sessiekeuzes().toenamestap > TOONBARE_STAP)
        stap_->zetwaarde(sessiekeuzes().toenamestap);
    toonformule();
    tekenf();
}

void TToenameform::wijzigtabel() {
    // The table input works on a list of its own, holding only the table
    // being changed: the name f stays free for a new table, and Annuleren
    // leaves the document as it was.
    const tfunctie* f = analysef(doc_);
    const bool bestaand = f && f->IsTabel();
    tfunctielijst invoer;
    invoer.assen = doc_.assen;
    if (bestaand) invoer.voegtoe(std::make_unique<tfunctie>(*f));
    // Index 0 edits the existing table; -1 starts a new one.
    const int index = tabelinvoer(invoer, bestaand ? 0 : -1, this);
    // When the input is cancelled or returns no table, the document stays as it was.
    if (index < 0 || !invoer.functie(index)) return;
    // A copy of the entered table becomes f.
    zetanalysef(doc_, std::make_unique<tfunctie>(*invoer.functie(index)));
    vernieuwschuiven();
    toonformule();
    tekenf();
}

void TToenameform::assenclick() {
    if (!wijzigassen(doc_, profiel_, this)) return;
    vernieuwschuiven();
    nieuwvenster();
    // New axes move the table back to the view's left edge and the begin box to the axes' xmin
    // text.
    x0_ = beeld_->venster().xmin;
    begin_->zetinvoer(fromCp1252(doc_.assen.xmintekst));
    toonformule();
    tekenf();
}

QImage TToenameform::afbeelding() const {
    return beeld_->achtergrond();
}

// ---- events --------------------------------------------------------------------

void TToenameform::showEvent(QShowEvent* e) {
    TshoweditForm::showEvent(e);
    // Everything below runs on the first show only.
    if (geopend_) return;
    geopend_ = true;
    // With square axes the view is drawn again once.
    if (doc_.assen.vierkant) nieuwvenster();
}

bool TToenameform::eventFilter(QObject* o, QEvent* e) {
    // Only positive steps make sense: the minus key does nothing there.
    if (o == stap_ && e->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(e)->key() == Qt::Key_Minus)
        return true;
    // The resize is not consumed; the table refills to the new number of rows and then handles the
    // event itself.
    if (o == tabel_ && e->type() == QEvent::Resize) vultabel();
    if ((o == absoluutlabel_ || o == gemiddeldlabel_) && e->type() == QEvent::MouseButtonPress) {
        (o == absoluutlabel_ ? absoluut_ : gemiddeld_)->setChecked(true);
        return true;
    }
    if (o == voorschrift_ && e->type() == QEvent::MouseButtonDblClick) {
        const tfunctie* f = analysef(doc_);
        // A double-click on the formula opens the table input for a table f, and the formula
        // dialog otherwise.
        if (f && f->IsTabel())
            wijzigtabel();
        else
            wijzigvoorschrift();
        return true;
    }
    return TshoweditForm::eventFilter(o, e);
}

} // namespace lumetra
