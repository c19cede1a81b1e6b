/*
 * Implements the parameter panel's logic: keeping values by name across formula edits, the value
 * grid and the mode panel. tvorigeparameters holds the dialog's copy. herstel fills a fresh list
 * from that copy or from a Parameterbron, and bewaar writes the current values back into it.
 * Tparametergrid does not own its list: it asks bron_ for the list at each use and writes typed
 * values straight into its entries. vullen_ keeps the grid's own cell updates from being read back
 * as typing. Every mode change in Tparameterpaneel ends in pasModusToe, which rebuilds the grid
 * when the column form changes.
 */
#include "graphwin/parametergrid.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QVBoxLayout>
#include <algorithm>

#include "editor/numbermodel.h"
#include "engine/nametable.h"
#include "engine/numbertext.h"
#include "platform/textcodec.h"
#include "plot/functielijst.h"

namespace lumetra {

// ---- kept values ------------------------------------------------------------

const tparam* tvorigeparameters::zoek(std::string_view naam) const {
    // Names are compared without regard to case; the first match wins.
    for (const Parameter& p : lijst_)
        if (equalsNoCase(p.naam, naam)) return &p.param;
    return nullptr;
}

// Kept names are updated in place and new names appended. Nothing is ever removed, so a vanished
// parameter keeps its value for when it returns.
void tvorigeparameters::bewaar(const std::vector<Parameter>& huidige) {
    for (const Parameter& p : huidige) {
        auto it = std::find_if(lijst_.begin(), lijst_.end(),
                               [&](const Parameter& v) { return equalsNoCase(v.naam, p.naam); });
        if (it != lijst_.end())
            it->param = p.param;
        else
            lijst_.push_back(p);
    }
}

// A kept value beats the source. A name not kept takes the source's settings when found, else
// keeps its own. Either way it is appended, so the next herstel finds it kept.
void tvorigeparameters::herstel(std::vector<Parameter>& lijst, const Parameterbron& bron) {
    for (Parameter& p : lijst) {
        if (const tparam* bewaard = zoek(p.naam)) {
            p.param = *bewaard;
            continue;
        }
        if (bron)
            if (std::optional<tparam> gevonden = bron(p.naam)) p.param = *gevonden;
        lijst_.push_back(p);
    }
}

Parameterbron parameterbron(const std::vector<Parameter>& eerder, const tfunctielijst* document) {
    return [&eerder, document](std::string_view naam) -> std::optional<tparam> {
        // The earlier list is searched before the document; its first name match without regard to
        // case wins.
        for (const Parameter& p : eerder)
            if (equalsNoCase(p.naam, naam)) return p.param;
        if (document) return document->zoekparameter(naam);
        return std::nullopt;
    };
}

std::vector<Parameter> parameterunie(const std::vector<const tfunctie*>& functies) {
    std::vector<Parameter> unie;
    // A name is added once, whatever its case; the first spelling met is kept.
    for (const tfunctie* f : functies)
        for (const Parameter& p : f->parameters)
            if (std::none_of(unie.begin(), unie.end(),
                             [&](const Parameter& u) { return equalsNoCase(u.naam, p.naam); }))
                unie.push_back({p.naam, tparam{}});
    // Plain string order, so it is case-sensitive: "B" sorts before "a".
    std::sort(unie.begin(), unie.end(),
              [](const Parameter& a, const Parameter& b) { return a.naam < b.naam; });
    return unie;
}

std::string verkeerdbereik(const std::vector<Parameter>& lijst) {
    // Checks every entry whatever the mode. Equal ends also fail the test, since van must be
    // strictly below tot.
    for (const Parameter& p : lijst)
        if (!(p.param.van < p.param.tot))
            return "Parameter \"" + p.naam + "\" verkeerde startwaarden";
    return {};
}

void rondparametersaf(std::vector<Parameter>& lijst, bool schuif) {
    for (Parameter& p : lijst) {
        tparam& w = p.param;
        // Clamping between the smaller and the larger end works even when the ends are reversed:
        // van 0, tot 10, begin 12 gives 10.
        w.begin = std::clamp(w.begin, std::min(w.van, w.tot), std::max(w.van, w.tot));
        // The drawing starts a family at `begin`; the grid shows and edits
        // `waarde` in family mode, so that is where the family starts. A
        // slider starts at the "Begin" the grid shows, which its bar also
        // keeps as the value "Origineel" returns to.
        if (schuif)
            w.waarde = w.begin;
        else
            w.begin = w.waarde;
    }
}

// ---- the grid -----------------------------------------------------------------

namespace {

// Used on both sides of each cell.
constexpr int CELMARGE = 5;    // text stands this far from the cell's edge
// The columns get the grid's width less this much, so they fit without a horizontal scroll bar.
constexpr int RANDRUIMTE = 25; // the grid's width less its columns
constexpr int RIJHOOGTE = 20;

// Names from the left, numbers from the right, on white.
class Celtekenaar : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* p, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        p->save();
        const bool gekozen = option.state & QStyle::State_Selected;
        const QPalette& pal = option.palette;
        // Selected cells take the palette's highlight; all others are white whatever the style.
        p->fillRect(option.rect, gekozen ? pal.color(QPalette::Highlight) : QColor(Qt::white));
        const bool actief = option.state & QStyle::State_Enabled;
        p->setPen(gekozen  ? pal.color(QPalette::HighlightedText)
                  : actief ? QColor(Qt::black)
                           : pal.color(QPalette::Disabled, QPalette::Text));
        const QRect r = option.rect.adjusted(CELMARGE, 0, -CELMARGE, 0);
        const Qt::Alignment a = index.column() == 0 ? Qt::AlignLeft | Qt::AlignVCenter
                                                    : Qt::AlignRight | Qt::AlignVCenter;
        p->setFont(option.font);
        p->drawText(r, static_cast<int>(a), index.data().toString());
        p->restore();
    }
};

// The field a column edits.
extended& veld(tparam& p, int kolom, bool schuif) {
    if (schuif) {
        switch (kolom) {
        case 1: return p.van;
        case 2: return p.tot;
        default: return p.begin;
        }
    }
    return kolom == 1 ? p.waarde : p.stap;
}

QString tweedecimalen(extended x) {
    // Width 4, two decimals, then the program's decimal sign replaces the point: 3.14159 becomes
    // "3.14", or "3,14" with a comma.
    QString s = QString::asprintf("%4.2f", static_cast<double>(x));
    s.replace(QLatin1Char('.'), QLatin1Char(decimaalteken()));
    return s;
}

} // namespace

Tparametergrid::Tparametergrid(QWidget* parent) : QTableWidget(parent) {
    setItemDelegate(new Celtekenaar(this));
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(RIJHOOGTE);
    horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setHighlightSections(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
    // itemChanged also fires when the program sets cell texts; celGewijzigd ignores those while
    // vullen_ is set.
    connect(this, &QTableWidget::itemChanged, this, &Tparametergrid::celGewijzigd);
    // Usually no source is set yet here, so this gives the family header with two empty rows.
    toon(false);
}

QString Tparametergrid::celtekst(int kolom, bool schuif, const tparam& p) {
    const extended v = veld(const_cast<tparam&>(p), kolom, schuif);
    // The value and the slider's start with two decimals; steps and ends as
    // the program shows any number.
    const bool tweedec = schuif ? kolom == 3 : kolom == 1;
    return tweedec ? tweedecimalen(v) : fromCp1252(getaltekst(-1, v));
}

void Tparametergrid::toon(bool schuif) {
    schuif_ = schuif;
    // Set while filling, so setItem does not send each cell back through celGewijzigd.
    vullen_ = true;
    const std::vector<Parameter>* l = lijst();
    const int n = l ? static_cast<int>(l->size()) : 0;
    clear();
    setColumnCount(schuif ? 4 : 3);
    // Always one empty row after the parameters, and at least two rows: 3 parameters give 4 rows,
    // none gives 2.
    setRowCount(std::max(2, n + 1));
    setHorizontalHeaderLabels(schuif
                                  ? QStringList{QStringLiteral("Parameter"), QStringLiteral("Van"),
                                                QStringLiteral("Tot"), QStringLiteral("Begin")}
                                  : QStringList{QStringLiteral("Parameter"),
                                                QStringLiteral("Waarde"), QStringLiteral("Stap")});
    for (int r = 0; r < rowCount(); ++r) {
        for (int k = 0; k < columnCount(); ++k) {
            auto* item = new QTableWidgetItem;
            // Name cells and rows past the list stay read-only.
            Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
            if (r < n) {
                const Parameter& p = (*l)[static_cast<std::size_t>(r)];
                item->setText(k == 0 ? fromCp1252(p.naam) : celtekst(k, schuif, p.param));
                // Only the values of parameters that exist can be typed.
                if (k > 0) flags |= Qt::ItemIsEditable;
            }
            item->setFlags(flags);
            setItem(r, k, item);
        }
    }
    zetbreedtes();
    vullen_ = false;
}

void Tparametergrid::zetbreedtes() {
    const int w = width() - RANDRUIMTE;
    // Before the widget has a width nothing is set; resizeEvent sets the widths later.
    if (w <= 0) return;
    // Slider: a third for the name and 2/9 for each of the three value columns, which adds up to
    // the whole. With w = 270 that is 90 and 60.
    if (schuif_) {
        setColumnWidth(0, w / 3);
        for (int k = 1; k < 4; ++k)
            setColumnWidth(k, w * 2 / 9);
    } else {
        for (int k = 0; k < 3; ++k)
            setColumnWidth(k, w / 3);
    }
}

void Tparametergrid::resizeEvent(QResizeEvent* e) {
    QTableWidget::resizeEvent(e);
    zetbreedtes();
}

void Tparametergrid::celGewijzigd(QTableWidgetItem* item) {
    if (vullen_ || !item) return;
    std::vector<Parameter>* l = lijst();
    const int r = item->row(), k = item->column();
    // Edits past the list's end or in the name column change nothing.
    if (!l || r >= static_cast<int>(l->size()) || k < 1) return;
    tparam& p = (*l)[static_cast<std::size_t>(r)].param;
    NumberModel lezer;
    lezer.zetinvoer(toCp1252(item->text()));
    // Empty or unreadable input leaves the value as it was.
    const bool gelezen = lezer.correct() && !lezer.leeginvoer();
    if (gelezen) veld(p, k, schuif_) = lezer.value();
    vullen_ = true;
    // The cell is rewritten from the stored value either way, so a bad entry reverts and a good
    // one shows in the column's format.
    item->setText(celtekst(k, schuif_, p));
    vullen_ = false;
    // Only a value that was actually read signals a change.
    if (gelezen) Q_EMIT gewijzigd();
}

// ---- the panel ----------------------------------------------------------------

Tparameterpaneel::Tparameterpaneel(QWidget* parent) : QFrame(parent) {
    setFrameShape(QFrame::StyledPanel);
    titel_ = new QLabel(QStringLiteral("    Parameters"), this);
    titel_->setObjectName(QStringLiteral("paneeltitel"));
    titel_->setAutoFillBackground(true);
    QPalette pal = titel_->palette();
    pal.setColor(QPalette::Window, QColor(0, 0, 128));
    pal.setColor(QPalette::WindowText, Qt::white);
    titel_->setPalette(pal);

    familie_ = new QRadioButton(QStringLiteral("Familieparameter"), this);
    familie_->setObjectName(QStringLiteral("familie"));
    schuifknop_ = new QRadioButton(QStringLiteral("Schuifparameter"), this);
    schuifknop_->setObjectName(QStringLiteral("schuif"));
    auto* groep = new QButtonGroup(this);
    groep->addButton(familie_);
    groep->addButton(schuifknop_);

    auto* aantallabel = new QLabel(QStringLiteral("Aantal grafieken"), this);
    aantal_ = new QSpinBox(this);
    aantal_->setObjectName(QStringLiteral("aantal"));
    // Allows 0 up to MAX_KOPIEEN copies; starts at 1.
    aantal_->setRange(0, MAX_KOPIEEN);
    aantal_->setValue(1);
    kleurapart_ = new QCheckBox(QStringLiteral("Kleur elk apart"), this);
    kleurapart_->setObjectName(QStringLiteral("kleurapart"));

    grid_ = new Tparametergrid(this);
    grid_->setObjectName(QStringLiteral("grid"));

    auto* keuzes = new QVBoxLayout;
    keuzes->addWidget(familie_);
    keuzes->addWidget(schuifknop_);
    auto* aantalrij = new QHBoxLayout;
    aantalrij->addWidget(aantallabel);
    aantalrij->addWidget(aantal_);
    keuzes->addLayout(aantalrij);
    keuzes->addWidget(kleurapart_);
    keuzes->addStretch(1);

    auto* inhoud = new QHBoxLayout;
    inhoud->addLayout(keuzes);
    inhoud->addWidget(grid_, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(titel_);
    layout->addLayout(inhoud, 1);

    // toggled fires both for the button that goes off and the one that comes on; acting only on
    // "on" handles each switch once.
    connect(familie_, &QRadioButton::toggled, this, [this](bool aan) {
        if (!aan) return;
        pasModusToe();
        Q_EMIT modusGewijzigd();
    });
    connect(schuifknop_, &QRadioButton::toggled, this, [this](bool aan) {
        if (!aan) return;
        pasModusToe();
        Q_EMIT modusGewijzigd();
    });
    // At start neither button is checked, so the title reads "Parameters". The grid is already in
    // family form and is not rebuilt.
    pasModusToe();
}

void Tparameterpaneel::zetstand(bool schuifparameter, bool heeftparameters, int aantalkopieen,
                                bool eenkleur) {
    // Blocked so that restoring a state emits no modusGewijzigd. pasModusToe at the end still
    // updates the widgets.
    const QSignalBlocker b1(familie_), b2(schuifknop_);
    if (schuifparameter) {
        schuifknop_->setChecked(true);
    } else if (heeftparameters || !familie_->isEnabled()) {
        familie_->setChecked(true);
    } else {
        // Neither choice: the group must let go of both buttons.
        auto* groep = familie_->group();
        // An exclusive group will not uncheck its last checked button, so exclusivity is lifted
        // while both are cleared.
        groep->setExclusive(false);
        familie_->setChecked(false);
        schuifknop_->setChecked(false);
        groep->setExclusive(true);
    }
    aantal_->setValue(std::clamp(aantalkopieen, 0, MAX_KOPIEEN));
    // Inverted: one colour means the box is unchecked.
    kleurapart_->setChecked(!eenkleur);
    pasModusToe();
}

void Tparameterpaneel::zetAlleenSchuif(bool aan) {
    familie_->setEnabled(!aan);
    // This toggled signal is not blocked, so switching to slider here also emits modusGewijzigd.
    if (aan) schuifknop_->setChecked(true);
    pasModusToe();
}

bool Tparameterpaneel::schuif() const {
    return schuifknop_->isChecked();
}

int Tparameterpaneel::aantal() const {
    return aantal_->value();
}

bool Tparameterpaneel::kleurapart() const {
    return kleurapart_->isChecked();
}

void Tparameterpaneel::pasModusToe() {
    const bool schuif = schuifknop_->isChecked();
    // The count and the colour choice apply only to families.
    aantal_->setEnabled(!schuif);
    kleurapart_->setEnabled(!schuif);
    titel_->setText(schuif                  ? QStringLiteral("  Schuifparameter")
                    : familie_->isChecked() ? QStringLiteral("  Parameter")
                                            : QStringLiteral("    Parameters"));
    // The grid is cleared and refilled only when its column form has to change.
    if (grid_->schuif() != schuif) grid_->toon(schuif);
}

} // namespace lumetra
