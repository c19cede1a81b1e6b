/*
 * Shows a table of graph values, vertically or turned on its side, in a tool window or embedded as
 * a panel. Every button that moves the table goes through zetbegin, which clears "Schoon", redraws
 * and emits begingewijzigd. ververs is the one redraw path, called on construction, resize,
 * document or item change and "Schoon": it works out how many rows or x values fit the current
 * size, has bereken compute the texts, and fills the grid through vulgrid before setting column
 * widths. The vertical window changes its own width only when its number of columns changes, and
 * never when embedded through alspaneel.
 */
#include "graphwin/twaardetabelform.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "engine/numbertext.h"
#include "engine/programmastaat.h"
#include "graphwin/dialoogknoppen.h"
#include "graphwin/tstartwaardenform.h"
#include "platform/schermplaats.h"
#include "platform/textcodec.h"
#include "plot/functielijst.h"
#include "plot/kromme.h"

namespace lumetra {

namespace {

// However tall or wide the window is made, a table shows no more than this.
constexpr int MAX_RIJEN = 500;
// The horizontal table measures at most this many x values when it looks for how many fit.
constexpr int MAX_HORIZONTALE_KOLOMMEN = 60;
// The step buttons repeat like the list window's: every 200 ms while held.
constexpr int HERHAALTIJD = 200;
// The first repeat comes 300 ms after the press, later ones every HERHAALTIJD.
constexpr int HERHAALBEGIN = 300;

// Headings come from cp1252 text, converted for Qt.
QStringList koppen(const std::vector<Tabelkolom>& kolommen) {
    QStringList k;
    for (const Tabelkolom& c : kolommen)
        k << fromCp1252(c.kop);
    return k;
}

QTableWidgetItem* celitem(const std::string& tekst) {
    auto* item = new QTableWidgetItem(fromCp1252(tekst));
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

} // namespace

// With a parent the form becomes a Qt::Tool window; without one it is a top-level window.
Twaardetabelform::Twaardetabelform(tfunctielijst& doc, const Tabelbegin& begin, bool horizontaal,
                                   QWidget* parent)
    // A tool window stays above the window that owns it.
    : QWidget(parent, parent ? Qt::Tool : Qt::Window), doc_(&doc), origineel_(begin), begin_(begin),
      horizontaal_(horizontaal) {
    setWindowTitle(QStringLiteral("Tabel"));

    knoppen_ = new QWidget;
    auto* knoppen = new QHBoxLayout(knoppen_);
    knoppen->setContentsMargins(0, 0, 0, 0);
    QPushButton* terug =
        knop(horizontaal ? QStringLiteral("◀") : QStringLiteral("▲"), QStringLiteral("stapterug"));
    QPushButton* verder =
        knop(horizontaal ? QStringLiteral("▶") : QStringLiteral("▼"), QStringLiteral("stapverder"));
    // "Sluiten" has no member action; it must stay last, because the loop leaves laatsteknop_ at
    // the last entry and only that button is connected to close.
    const std::pair<QPushButton*, void (Twaardetabelform::*)()> acties[] = {
        {knop(QStringLiteral("Startwaarden"), QStringLiteral("startwaarden")),
         &Twaardetabelform::startwaarden},
        {knop(QStringLiteral("Origineel"), QStringLiteral("origineel")),
         &Twaardetabelform::origineel},
        {knop(QStringLiteral("Schoon"), QStringLiteral("schoon")), &Twaardetabelform::schoon},
        {terug, &Twaardetabelform::stapterug},
        {verder, &Twaardetabelform::stapverder},
        {knop(QStringLiteral("Sluiten"), QStringLiteral("sluiten")), nullptr},
    };
    for (auto [b, actie] : acties) {
        knoppen->addWidget(b);
        if (actie) connect(b, &QPushButton::clicked, this, actie);
        laatsteknop_ = b;
    }
    connect(laatsteknop_, &QPushButton::clicked, this, &QWidget::close);
    for (QPushButton* b : {terug, verder}) {
        // The arrow buttons are narrow: two line heights plus 8 pixels.
        b->setFixedWidth(2 * b->fontMetrics().height() + 8);
        b->setAutoRepeat(true);
        b->setAutoRepeatDelay(HERHAALBEGIN);
        b->setAutoRepeatInterval(HERHAALTIJD);
    }
    knoppen->addStretch();

    grid_ = new QTableWidget;
    grid_->setObjectName(QStringLiteral("tabel"));
    // The table is read-only display: no editing, selection or focus.
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionMode(QAbstractItemView::NoSelection);
    grid_->setFocusPolicy(Qt::NoFocus);
    // The table is cut to what fits, so nothing scrolls.
    grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Rows as close as their text allows, so that many fit.
    grid_->verticalHeader()->setMinimumSectionSize(0);
    // This row height is what toonverticaal divides by to count visible rows.
    grid_->verticalHeader()->setDefaultSectionSize(grid_->fontMetrics().height() + 6);
    grid_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The horizontal table labels its rows with the column headings; the vertical one labels its
    // columns.
    grid_->verticalHeader()->setVisible(horizontaal);
    grid_->horizontalHeader()->setVisible(!horizontaal);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(knoppen_);
    layout->addWidget(grid_, 1);
    resize(horizontaal ? QSize(640, 170) : QSize(320, 440));
    ververs();
}

QPushButton* Twaardetabelform::knop(const QString& tekst, const QString& naam) {
    QPushButton* b = dialoogknop(tekst, naam);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

// A new start always brings the values back after "Schoon"; the signal is sent after the table
// shows the new start.
void Twaardetabelform::zetbegin(const Tabelbegin& b) {
    begin_ = b;
    schoon_ = false;
    ververs();
    Q_EMIT begingewijzigd(begin_);
}

void Twaardetabelform::zetitem(int index) {
    item_ = index;
    ververs();
}

// paneel_ also stops pasbreedteaan from resizing, so the owner's width holds.
void Twaardetabelform::alspaneel() {
    paneel_ = true;
    setWindowFlags(Qt::Widget);
    // The buttons are looked up among the button row's children by the names given at
    // construction.
    for (const char* naam : {"schoon", "sluiten"})
        if (auto* b = knoppen_->findChild<QPushButton*>(QString::fromLatin1(naam))) b->hide();
    layout()->setContentsMargins(0, 0, 0, 0);
}

void Twaardetabelform::zetdocument(tfunctielijst& doc) {
    doc_ = &doc;
    ververs();
}

// veel refers to the program-wide flag. A cancelled dialog changes nothing; otherwise the flag is
// written before the signal so receivers read the new value, and zetbegin redraws even if start
// and step are unchanged.
void Twaardetabelform::startwaarden() {
    bool& veel = programmastaat().veeldecimalen;
    const std::optional<Startwaarden> s = vraagstartwaarden({begin_, veel}, this);
    if (!s) return;
    if (s->veeldecimalen != veel) {
        veel = s->veeldecimalen;
        // The graph window shows the choice in its menu and refreshes the rest.
        Q_EMIT veeldecimalengewijzigd(veel);
    }
    zetbegin(s->begin);
}

void Twaardetabelform::origineel() {
    zetbegin(origineel_);
}

void Twaardetabelform::schoon() {
    schoon_ = true;
    ververs();
}

// A step back moves the start by one step and keeps the step: start 0, step 0.5 gives start −0.5.
void Twaardetabelform::stapterug() {
    zetbegin({begin_.start - begin_.stap, begin_.stap});
}

void Twaardetabelform::stapverder() {
    zetbegin({begin_.start + begin_.stap, begin_.stap});
}

// A curve's first column is headed by its parameter variable; a function's by the x axis name, or
// "x" when that name is empty. Values come from grafiekwaarden for item_.
std::vector<Tabelkolom> Twaardetabelform::bereken(int rijen) {
    const std::string& xnaam = doc_->assen.xnaam;
    // A curve's table runs over its parameter t.
    const bool kromme = doc_->kromme(item_) != nullptr;
    const std::string kop = kromme          ? std::string(KROMMEVARIABELE)
                            : xnaam.empty() ? std::string("x")
                                            : xnaam;
    return waardetabel(begin_, rijen, kop, grafiekwaarden(*doc_, begin_, rijen, item_),
                       programmastaat().veeldecimalen,
                       kromme ? Xkolom::Parameter : Xkolom::Stappen);
}

// The measurer captures this, so it is usable only while the form exists.
Tekstbreedte Twaardetabelform::meter() const {
    return [this](const std::string& tekst) {
        return grid_->fontMetrics().horizontalAdvance(fromCp1252(tekst));
    };
}

// The layout's side margins and the grid frame on both sides are taken off the window width.
int Twaardetabelform::gridbreedte() const {
    const QMargins m = layout()->contentsMargins();
    return width() - m.left() - m.right() - 2 * grid_->frameWidth();
}

void Twaardetabelform::zetbreedtes(const std::vector<int>& eigen, int breedte) {
    const std::vector<int> breedtes = kolombreedtes(eigen, breedte);
    for (std::size_t c = 0; c < breedtes.size(); ++c)
        grid_->setColumnWidth(static_cast<int>(c), breedtes[c]);
}

void Twaardetabelform::ververs() {
    if (horizontaal_)
        toonhorizontaal();
    else
        toonverticaal();
}

// boven adds up everything above and around the rows: layout margins, spacing, the button row, the
// column header and the grid frame. The rest of the height gives the row count, capped at
// MAX_RIJEN.
void Twaardetabelform::toonverticaal() {
    const QMargins m = layout()->contentsMargins();
    const int boven = m.top() + m.bottom() + layout()->spacing() + knoppen_->sizeHint().height() +
                      grid_->horizontalHeader()->sizeHint().height() + 2 * grid_->frameWidth();
    const int rijen = std::min(
        zichtbarerijen(height(), boven, grid_->verticalHeader()->defaultSectionSize()), MAX_RIJEN);
    kolommen_ = bereken(rijen);

    // Grid signals are blocked while clear and refill run, so the rebuild does not set off
    // handlers halfway.
    const QSignalBlocker stil(grid_);
    grid_->clear();
    grid_->setColumnCount(static_cast<int>(kolommen_.size()));
    grid_->setRowCount(rijen);
    grid_->setHorizontalHeaderLabels(koppen(kolommen_));
    const std::vector<int> eigen = vulgrid(kolommen_);
    zetbreedtes(eigen, gridbreedte());
    // Runs after the widths are set and may resize the window, which calls ververs again through
    // resizeEvent.
    pasbreedteaan(eigen);
}

// Works in two passes: first it computes MAX_HORIZONTALE_KOLOMMEN x values to measure their
// widths, then recomputes for only as many as fit.
void Twaardetabelform::toonhorizontaal() {
    // The x values are the columns here: each holds its x and the values there.
    auto xkolommen = [this](int aantal) {
        std::vector<Tabelkolom> uit;
        for (std::size_t k = 0; k < static_cast<std::size_t>(aantal); ++k) {
            // Turns the table: x value k becomes a column whose heading is cell k of the x column
            // and whose cells are each graph's value at row k.
            Tabelkolom kolom{kolommen_[0].cellen[k], {}};
            for (std::size_t g = 1; g < kolommen_.size(); ++g)
                kolom.cellen.push_back(kolommen_[g].cellen[k]);
            uit.push_back(std::move(kolom));
        }
        return uit;
    };

    kolommen_ = bereken(MAX_HORIZONTALE_KOLOMMEN);
    // The row labels are set before measuring, so the vertical header's width on the next line
    // reflects the headings.
    grid_->setRowCount(static_cast<int>(kolommen_.size()));
    grid_->setVerticalHeaderLabels(koppen(kolommen_));
    const int breedte = gridbreedte() - grid_->verticalHeader()->sizeHint().width();
    // As many x values as fit side by side, at least one.
    int aantal = 0;
    int som = 0;
    // Each x value takes its own width plus 10; the first is always kept. Widths of 100 each in a
    // breadth of 300 give sums 100, 200, 300, then 400 > 300, so three fit.
    for (const Tabelkolom& kolom : xkolommen(MAX_HORIZONTALE_KOLOMMEN)) {
        som += eigenbreedte(kolom, meter()) + 10;
        if (som > breedte && aantal > 0) break;
        ++aantal;
    }
    kolommen_ = bereken(aantal);

    const QSignalBlocker stil(grid_);
    grid_->clear();
    // One row per computed column: the x heading row plus one per graph.
    grid_->setRowCount(static_cast<int>(kolommen_.size()));
    grid_->setColumnCount(aantal);
    grid_->setVerticalHeaderLabels(koppen(kolommen_));
    zetbreedtes(vulgrid(xkolommen(aantal)), breedte);
}

std::vector<int> Twaardetabelform::vulgrid(const std::vector<Tabelkolom>& kolommen) {
    // A horizontal column's heading is its x, in the first row.
    const int kopregels = horizontaal_ ? 1 : 0;
    std::vector<int> eigen;
    for (std::size_t c = 0; c < kolommen.size(); ++c) {
        const Tabelkolom& kolom = kolommen[c];
        const int k = static_cast<int>(c);
        if (horizontaal_) grid_->setItem(0, k, celitem(kolom.kop));
        // "Schoon" blanks the values and leaves the x.
        const bool gewist = schoon_ && (horizontaal_ || c > 0);
        for (std::size_t r = 0; r < kolom.cellen.size(); ++r)
            grid_->setItem(static_cast<int>(r) + kopregels, k,
                           celitem(gewist ? std::string() : kolom.cellen[r]));
        eigen.push_back(eigenbreedte(kolom, meter()));
    }
    return eigen;
}

// Acting only when the column count changes keeps a width set by hand; the −1 start makes the
// first fill always size the window. The resize it causes comes back here with the same count and
// stops.
void Twaardetabelform::pasbreedteaan(const std::vector<int>& eigen) {
    const int aantal = static_cast<int>(eigen.size());
    if (paneel_ || aantal == getoondekolommen_) return;
    getoondekolommen_ = aantal;
    // Each column as wide as it needs with its margin of 10.
    std::vector<int> nodig;
    for (int w : eigen)
        nodig.push_back(w + 10);
    const QMargins m = layout()->contentsMargins();
    const int knoprand = m.left() + knoppen_->sizeHint().width();
    // Without a screen, 1024 pixels is taken as the available width.
    const int scherm = screen() ? screen()->availableGeometry().width() : 1024;
    resize(tabelvensterbreedte(nodig, knoprand, scherm), height());
    // A wider table keeps its right edge on the screen.
    if (isWindow()) plaatsopscherm(this);
}

// Any new size changes how many rows or x values fit, so the table is rebuilt.
void Twaardetabelform::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    ververs();
}

// The owner hears of the close before the window goes away.
void Twaardetabelform::closeEvent(QCloseEvent* e) {
    Q_EMIT gesloten();
    e->accept();
}

} // namespace lumetra
