/*
 * Shows one category's search functions as a one-column table in which each row is a widget with a
 * "(k):" label and the drawn formula, and lets the user insert, change and delete functions in a
 * private copy of the list. Each edit opens a Tdefform4 dialog, sets the changed flag and calls
 * vul(). vul() rebuilds every row widget from functies_ and restores the current row, and
 * kleurrijen() then paints the current row's background. druk() renders each formula to an image
 * at screen scale, stretches it to the paper's font metrics and stacks the images down the pages.
 * After the dialog closes, functies() and gewijzigd() give the result.
 */
#include "modules/zoeken/tmaakzoekselform.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "editor/tekstboom.h"
#include "editor/tformule.h"
#include "graphwin/dialoogknoppen.h"
#include "modules/frame/leesformule.h"
#include "modules/zoeken/tdefform4.h"
#include "platform/textcodec.h"
#include "shell/help.h"

namespace lumetra {

namespace {

constexpr int HELP_ZOEKEDITOR = 20;

// Copies only the two axis names out of the axes, the form in which bewerkkopie takes them, so a
// formula is shown with the task's own variable names.
AsNamen namenvan(const t_assen& a) {
    AsNamen n;
    n.xnaam = a.xnaam;
    n.ynaam = a.ynaam;
    return n;
}

} // namespace

Tmaakzoekselform::Tmaakzoekselform(const std::string& naam,
                                   const std::vector<tzoekfunctie>& functies,
                                   const QString& bestand, const tinstelobject& profiel,
                                   QWidget* parent)
    : QDialog(parent), naam_(naam), functies_(functies), bestand_(bestand), profiel_(profiel) {
    setWindowTitle(fromCp1252(naam));
    grid_ = new QTableWidget(0, 1, this);
    grid_->setObjectName(QStringLiteral("grid"));
    grid_->horizontalHeader()->hide();
    grid_->verticalHeader()->hide();
    grid_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);

    auto* knoppen = new QVBoxLayout;
    // Makes a button, connects its click to the given action and adds it to the button column;
    // buttons added before the stretch sit at the top and those added after it sit at the bottom.
    auto voeg = [&](const QString& tekst, const QString& naam, auto doe) {
        QPushButton* k = dialoogknop(tekst, naam, this);
        connect(k, &QPushButton::clicked, this, doe);
        knoppen->addWidget(k);
        return k;
    };
    voeg(QStringLiteral("Wijzigen formule"), QStringLiteral("wijzigen"), [this] { wijzigen(); });
    voeg(QStringLiteral("Verwijderen"), QStringLiteral("verwijderen"), [this] { verwijderen(); });
    voeg(QStringLiteral("Invoegen"), QStringLiteral("invoegen"), [this] { invoegen(); });
    voeg(QStringLiteral("Print"), QStringLiteral("print"), [this] { printen(); });
    knoppen->addStretch(1);
    voeg(QStringLiteral("Annuleren"), QStringLiteral("annuleren"), [this] { reject(); });
    voeg(QStringLiteral("OK"), QStringLiteral("ok"), [this] { accept(); });
    voeg(QStringLiteral("Help"), QStringLiteral("help"), [] { toonhelp(HELP_ZOEKEDITOR); });

    // The grid's place stays when an empty category hides it.
    auto* vlak = new QWidget(this);
    vlak->setMinimumWidth(360);
    auto* vlaklayout = new QVBoxLayout(vlak);
    vlaklayout->setContentsMargins(0, 0, 0, 0);
    vlaklayout->addWidget(grid_);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(vlak, 1);
    layout->addLayout(knoppen);
    // A double-click on a row changes that function, like the Wijzigen button.
    connect(grid_, &QTableWidget::cellDoubleClicked, this, [this] { wijzigen(); });
    // The highlight is drawn by the row widgets' own palettes, so the colours are redone on every
    // move of the current cell.
    connect(grid_, &QTableWidget::currentCellChanged, this, [this] { kleurrijen(); });
    resize(560, 420);
    vul();
}

// Returns the current row only when it indexes functies_, else -1, so change and delete do nothing
// with no row chosen or an empty list.
int Tmaakzoekselform::gekozen() const {
    const int r = grid_->currentRow();
    return r >= 0 && r < int(functies_.size()) ? r : -1;
}

void Tmaakzoekselform::vul() {
    // The old current row is kept so the selection stays close after an edit; e.g. deleting the
    // last of 3 rows leaves oud at 2, which the clamp below turns into 1.
    const int oud = grid_->currentRow();
    grid_->setRowCount(int(functies_.size()));
    for (int k = 0; k < int(functies_.size()); ++k) {
        const tzoekfunctie& z = functies_[std::size_t(k)];
        auto* rij = new QWidget(grid_);
        rij->setAutoFillBackground(true);
        auto* vak = new QHBoxLayout(rij);
        vak->setContentsMargins(4, 2, 4, 2);
        auto* nummer = new QLabel(QStringLiteral("(%1):").arg(k + 1), rij);
        Tformule* f = leesformule(rij);
        f->setObjectName(QStringLiteral("formule%1").arg(k + 1));
        f->toonfunctie(bewerkkopie(*z.functie, namenvan(z.assen)));
        f->adjustSize();
        // A click on the formula picks its row, as on the row itself.
        f->setAttribute(Qt::WA_TransparentForMouseEvents);
        vak->addWidget(nummer);
        vak->addWidget(f);
        vak->addStretch(1);
        grid_->setCellWidget(k, 0, rij);
        // Each row is as tall as the taller of its formula and its label, plus 8 pixels.
        grid_->setRowHeight(k, std::max(f->height(), nummer->sizeHint().height()) + 4 + 4);
    }
    // An empty list hides the grid. The clamp needs at least one row, because with zero rows its
    // upper bound would be -1, so it runs only when there are rows.
    grid_->setVisible(!functies_.empty());
    if (!functies_.empty()) grid_->setCurrentCell(std::clamp(oud, 0, int(functies_.size()) - 1), 0);
    kleurrijen();
}

// Sets the Window palette role, which autoFillBackground paints: the current row gets the
// highlight colour and every other row gets white.
void Tmaakzoekselform::kleurrijen() {
    for (int k = 0; k < grid_->rowCount(); ++k)
        if (QWidget* w = grid_->cellWidget(k, 0)) {
            QPalette p = w->palette();
            p.setColor(QPalette::Window,
                       k == grid_->currentRow() ? QColor(0, 255, 255) : Qt::white);
            w->setPalette(p);
        }
}

void Tmaakzoekselform::invoegen() {
    tzoekfunctie nieuw;
    // A new function starts as a copy of the last one, so its axes and settings carry over; with
    // an empty list it starts as a default tzoekfunctie.
    if (!functies_.empty()) nieuw = functies_.back();
    Tdefform4 dialoog(profiel_, this);
    dialoog.zetfunctie(nieuw,
                       QString::fromLatin1(DEFFORM4_TITEL) + QStringLiteral(" Rubriek ") +
                           fromCp1252(naam_),
                       true);
    // Cancelling leaves the list and the changed flag as they were.
    if (dialoog.exec() != QDialog::Accepted) return;
    functies_.push_back(dialoog.functie());
    gewijzigd_ = true;
    vul();
    // vul() has restored the old current row, so the new last row is made current afterwards.
    grid_->setCurrentCell(int(functies_.size()) - 1, 0);
}

void Tmaakzoekselform::wijzigen() {
    const int k = gekozen();
    if (k < 0) return;
    Tdefform4 dialoog(profiel_, this);
    dialoog.zetfunctie(functies_[std::size_t(k)], QString::fromLatin1(DEFFORM4_TITEL) +
                                                      QStringLiteral(" Functie %1").arg(k + 1));
    if (dialoog.exec() != QDialog::Accepted) return;
    functies_[std::size_t(k)] = dialoog.functie();
    gewijzigd_ = true;
    vul();
}

void Tmaakzoekselform::verwijderen() {
    const int k = gekozen();
    if (k < 0) return;
    functies_.erase(functies_.begin() + k);
    gewijzigd_ = true;
    vul();
}

// druk() returns 0 and draws nothing if painting on this printer cannot begin.
void Tmaakzoekselform::printen() {
    QPrinter printer;
    druk(printer);
}

int Tmaakzoekselform::druk(QPagedPaintDevice& papier) {
    QPainter p(&papier);
    // A painter that could not start on the device prints nothing and reports zero pages.
    if (!p.isActive()) return 0;
    const QFontMetrics scherm(font());
    const QFontMetrics op(font(), &papier);
    // Screen pictures are scaled by the ratio of the text's size on paper
    // and on the screen, so they keep their size beside the text.
    const double sx = double(op.horizontalAdvance(QStringLiteral("XX"))) /
                      std::max(1, scherm.horizontalAdvance(QStringLiteral("XX")));
    const double sy = double(op.height()) / std::max(1, scherm.height());
    const int h = op.height();
    const int paginahoogte = papier.height();
    int paginas = 1;
    int y = 0;
    // The heading uses the font as resolved for the paper, so it matches op's metrics and h.
    p.setFont(QFont(font(), &papier));
    p.drawText(0, y + op.ascent(),
               QStringLiteral("Naam bestand ") + bestand_ + QStringLiteral("   Rubriek ") +
                   fromCp1252(naam_));
    // Moves down one line and a quarter below the heading.
    y += h + h / 4;
    for (int k = 0; k < int(functies_.size()); ++k) {
        Tformule f;
        // Formulas are drawn in a fixed 16-pixel Arial, the same font as the search window's
        // formula box.
        QFont letter(QStringLiteral("Arial"));
        letter.setPixelSize(16);
        f.setFont(letter);
        const tzoekfunctie& z = functies_[std::size_t(k)];
        f.toonfunctie(bewerkkopie(*z.functie, namenvan(z.assen)));
        f.adjustSize();
        const QString label = QStringLiteral("(%1):").arg(k + 1);
        // The label is measured with the screen font because the image is built at screen scale.
        const int labelbreedte = scherm.horizontalAdvance(label) + 4;
        QImage beeld(labelbreedte + f.width(), std::max(f.height(), scherm.height()),
                     QImage::Format_RGB32);
        beeld.fill(Qt::white);
        {
            QPainter b(&beeld);
            b.setFont(font());
            // The baseline is set so the label's text is centred vertically in the image.
            b.drawText(0, (beeld.height() + scherm.ascent() - scherm.descent()) / 2, label);
            f.render(&b, QPoint(labelbreedte, 0));
        }
        const int hoogte = int(beeld.height() * sy);
        // Starts a new page when the image would reach into the last line's height at the bottom.
        // The y > h test stops a break on a page that is still empty, so an image taller than a
        // page is drawn once instead of being pushed ahead of blank pages.
        if (y + hoogte > paginahoogte - h && y > h) {
            papier.newPage();
            ++paginas;
            // A new page starts one line down.
            y = h;
        }
        // The image is stretched by sx and sy so it matches the size of the printed text.
        p.drawImage(QRect(0, y, int(beeld.width() * sx), hoogte), beeld);
        y += hoogte + h / 4;
    }
    return paginas;
}

} // namespace lumetra
