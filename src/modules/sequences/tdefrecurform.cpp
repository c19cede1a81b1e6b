/*
 * Implements the definition dialog on its own copy of the document, doc_. Most edits go through
 * herlees: a changed formula, Nmin, the index variable, the parameters switch, and moving or
 * deleting a line. herlees saves the parameter table into the document, parses the lines again
 * with ontleed, and rebuilds the list and the table from the result. bezig_ is raised while the
 * code itself sets the editor or the list's selection, so regelgewijzigd and the row handler
 * ignore the signals this causes. The keypad is rebuilt whenever the index variable changes,
 * because its keys spell n or t.
 */
#include "modules/sequences/tdefrecurform.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>

#include "editor/formulebeeld.h"
#include "editor/tformule.h"
#include "modules/diffeq/dvbestandkeuze.h"
#include "modules/sequences/recurbestanden.h"
#include "platform/melding.h"
#include "platform/textcodec.h"
#include "shell/help.h"

namespace lumetra {

namespace {

// The help topic opened by the Help button.
constexpr int HELP_RIJEN = 1300;
// Pixel size of the formula editor's font.
constexpr int FORMULELETTER = 18;

// The file kind for opening and saving, with a filter string and the extension "disc"; the static
// keeps a single instance for every call.
const Dvbestandsoort& discsoort() {
    static const Dvbestandsoort s{QStringLiteral("Rijen (*.disc)|*.disc"), QStringLiteral("disc"),
                                  QString(), QString()};
    return s;
}

QString getal(extended v) {
    return QString::asprintf("%4.2f", static_cast<double>(v));
}

} // namespace

// Copies the document, so the caller's document stays unchanged until it takes this one with
// neemdocument. The constructor then builds the widgets, fills the list and selects the first
// line.
Tdefrecurform::Tdefrecurform(const trecurobject& doc, const QString& map,
                             const tinstelobject& profiel, QWidget* parent)
    : QDialog(parent), doc_(std::make_unique<trecurobject>(doc)), map_(map),
      pad_(QString::fromStdString(doc.bestandspad)), profiel_(profiel) {
    setWindowTitle(QStringLiteral("Rijen"));
    bouw();
    toonlijst();
    kies(0);
}

Tdefrecurform::~Tdefrecurform() = default;

void Tdefrecurform::bouw() {
    auto* hoofd = new QVBoxLayout(this);
    auto* balk = new QMenuBar(this);
    QMenu* bestand = balk->addMenu(QStringLiteral("Bestand"));
    bestand->addAction(QStringLiteral("Nieuw"), this, [this] { nieuw(); });
    bestand->addAction(QStringLiteral("Open"), this, [this] { openen(); });
    bestand->addAction(QStringLiteral("Bewaar"), this, [this] { opslaan(false); });
    bestand->addAction(QStringLiteral("Bewaar als"), this, [this] { opslaan(true); });
    bestand->addSeparator();
    bestand->addAction(QStringLiteral("Sluiten"), this, [this] { reject(); });
    hoofd->setMenuBar(balk);

    auto* midden = new QHBoxLayout;
    auto* links = new QVBoxLayout;
    lijst_ = new QListWidget(this);
    lijst_->setObjectName(QStringLiteral("lijnen"));
    lijst_->setMinimumWidth(300);
    // Selections the code makes itself are ignored through bezig_. A row of -1, which the list
    // reports when it has no current row, is skipped too.
    connect(lijst_, &QListWidget::currentRowChanged, this, [this](int r) {
        if (!bezig_ && r >= 0) kies(r);
    });
    links->addWidget(lijst_, 1);
    auto* knoppen = new QHBoxLayout;
    // Buttons are named after their caption and are not auto-default, so none of them becomes the
    // dialog's default button when focused.
    auto knop = [&](const QString& tekst, auto doe) {
        auto* k = new QPushButton(tekst, this);
        k->setObjectName(tekst);
        k->setAutoDefault(false);
        connect(k, &QPushButton::clicked, this, doe);
        knoppen->addWidget(k);
        return k;
    };
    knop(QStringLiteral("Item omhoog"), [this] { omhoog(); });
    knop(QStringLiteral("Item omlaag"), [this] { omlaag(); });
    knop(QStringLiteral("Verwijder"), [this] { verwijder(); });
    links->addLayout(knoppen);
    midden->addLayout(links, 1);

    auto* rechts = new QVBoxLayout;
    formule_ = new Tformule(this);
    formule_->setObjectName(QStringLiteral("formule"));
    QFont letter(QStringLiteral("Arial"));
    letter.setPixelSize(FORMULELETTER);
    formule_->setFont(letter);
    formule_->setKanchange(true);
    formule_->border = true;
    formule_->setMinimumSize(320, 48);
    connect(formule_, &Tformule::gewijzigd, this, [this] { regelgewijzigd(); });
    rechts->addWidget(formule_);
    toetsen_ = maaktoetsen();
    rechts->addWidget(toetsen_);

    auto* index = new QHBoxLayout;
    nminlabel_ = new QLabel(this);
    nmin_ = new QSpinBox(this);
    nmin_->setObjectName(QStringLiteral("Nmin"));
    nmin_->setRange(0, MAX_NMIN);
    nmin_->setValue(doc_->nmin);
    // A new Nmin goes to the document through zetnmin, and the lines are read again at once.
    connect(nmin_, &QSpinBox::valueChanged, this, [this](int n) {
        doc_->zetnmin(n);
        herlees();
    });
    nknop_ = new QRadioButton(QStringLiteral("n"), this);
    tknop_ = new QRadioButton(QStringLiteral("t"), this);
    (doc_->tindex ? tknop_ : nknop_)->setChecked(true);
    // Only tknop_ is connected. The two radio buttons share a parent, so choosing n unchecks t and
    // runs this handler with false.
    connect(tknop_, &QRadioButton::toggled, this, [this](bool t) {
        doc_->tindex = t;
        bouwtoetsen();
        herlees();
    });
    index->addWidget(nminlabel_);
    index->addWidget(nmin_);
    index->addSpacing(16);
    index->addWidget(new QLabel(QStringLiteral("Index:"), this));
    index->addWidget(nknop_);
    index->addWidget(tknop_);
    index->addStretch(1);
    rechts->addLayout(index);

    parameterknop_ = new QPushButton(QStringLiteral("Parameters"), this);
    parameterknop_->setObjectName(QStringLiteral("Parameters"));
    parameterknop_->setCheckable(true);
    parameterknop_->setAutoDefault(false);
    parameterknop_->setChecked(doc_->parametersToegestaan);
    // The table is saved into the document before the switch changes, so values typed while it was
    // visible are kept once toonparameters hides it.
    connect(parameterknop_, &QPushButton::toggled, this, [this](bool aan) {
        neemparameters();
        doc_->parametersToegestaan = aan;
        herlees();
    });
    rechts->addWidget(parameterknop_, 0, Qt::AlignLeft);
    parameters_ = new QTableWidget(0, 4, this);
    parameters_->setObjectName(QStringLiteral("parametertabel"));
    parameters_->setHorizontalHeaderLabels({QStringLiteral("Schuifparameter"),
                                            QStringLiteral("Begin"), QStringLiteral("Van"),
                                            QStringLiteral("Tot")});
    parameters_->verticalHeader()->hide();
    parameters_->setMaximumHeight(140);
    rechts->addWidget(parameters_);
    rechts->addStretch(1);
    midden->addLayout(rechts);
    hoofd->addLayout(midden, 1);

    auto* onder = new QDialogButtonBox(this);
    QPushButton* help = onder->addButton(QStringLiteral("Help"), QDialogButtonBox::HelpRole);
    QPushButton* annuleren =
        onder->addButton(QStringLiteral("Annuleren"), QDialogButtonBox::RejectRole);
    QPushButton* ok = onder->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("OK"));
    connect(help, &QPushButton::clicked, this, [] { toonhelp(HELP_RIJEN); });
    connect(annuleren, &QPushButton::clicked, this, &QDialog::reject);
    // OK runs okclick, which can keep the dialog open; Annuleren rejects directly.
    connect(ok, &QPushButton::clicked, this, [this] { okclick(); });
    hoofd->addWidget(onder);
    // This call comes last because it labels nminlabel_ and fills the grid made by maaktoetsen,
    // both created above.
    bouwtoetsen();
    toonparameters();
}

// Only the empty container and its grid are made here; bouwtoetsen adds the keys.
QWidget* Tdefrecurform::maaktoetsen() {
    auto* w = new QWidget(this);
    toetsraster_ = new QGridLayout(w);
    toetsraster_->setSpacing(2);
    toetsraster_->setContentsMargins(0, 0, 0, 0);
    return w;
}

// Empties the grid, deleting each key widget and its layout item, then adds keys for the current
// index variable. Digits fill a 4 x 3 block in columns 0 to 2, and row 4 holds π (typing p), = and
// the index key. Operators run down column 3 and on into column 4. The functions type their name
// plus an opening bracket and fill the rest of column 4, so the fourth, ln, lands at row 2, column
// 5. For each of u, v, w, x and z, columns 6 to 8 hold u(n), u(n-1) and u(Nmin).
void Tdefrecurform::bouwtoetsen() {
    while (QLayoutItem* i = toetsraster_->takeAt(0)) {
        delete i->widget();
        delete i;
    }
    const QString n = doc_->tindex ? QStringLiteral("t") : QStringLiteral("n");
    const QString nmin = doc_->tindex ? QStringLiteral("Tmin") : QStringLiteral("Nmin");
    nminlabel_->setText(nmin);
    auto toets = [this](int rij, int kolom, const QString& tekst, const QString& typ) {
        auto* k = new QPushButton(tekst, toetsen_);
        k->setObjectName(QStringLiteral("toets ") + tekst);
        k->setAutoDefault(false);
        k->setFocusPolicy(Qt::NoFocus);
        k->setMinimumWidth(36);
        // Each key captures its own text; this->typ is written out because the parameter typ hides
        // the member.
        connect(k, &QPushButton::clicked, this, [this, typ] { this->typ(typ); });
        toetsraster_->addWidget(k, rij, kolom);
    };
    const char* cijfers[] = {"7", "8", "9", "4", "5", "6", "1", "2", "3", "0", ".", "e"};
    for (int i = 0; i < 12; ++i)
        toets(i / 3, i % 3, QString::fromLatin1(cijfers[i]), QString::fromLatin1(cijfers[i]));
    toets(4, 0, QStringLiteral("π"), QStringLiteral("p"));
    toets(4, 1, QStringLiteral("="), QStringLiteral("="));
    toets(4, 2, n, n);
    const char* bewerkingen[] = {"+", "-", "*", "/", "^", "(", ")"};
    for (int i = 0; i < 7; ++i)
        toets(i % 5, 3 + i / 5, QString::fromLatin1(bewerkingen[i]),
              QString::fromLatin1(bewerkingen[i]));
    const char* functies[] = {"sin", "cos", "tan", "ln"};
    for (int i = 0; i < 4; ++i)
        toets(2 + i % 3, 4 + i / 3, QString::fromLatin1(functies[i]),
              QString::fromLatin1(functies[i]) + QStringLiteral("("));
    const char* namen[] = {"u", "v", "w", "x", "z"};
    for (int i = 0; i < 5; ++i) {
        const QString u = QString::fromLatin1(namen[i]);
        toets(i, 6, u + "(" + n + ")", u + "(" + n + ")");
        toets(i, 7, u + "(" + n + "-1)", u + "(" + n + "-1)");
        toets(i, 8, u + "(" + nmin + ")", u + "(" + nmin + ")");
    }
}

// The text is converted to CP-1252 before the editor types it, matching the fromCp1252 used on
// line texts elsewhere here. Focus is put back on the editor.
void Tdefrecurform::typ(const QString& tekst) {
    formule_->typtekst(toCp1252(tekst));
    formule_->setFocus();
}

// Does nothing without lines. Otherwise the row is clamped into range, so 5 with three lines
// selects row 2. A copy of that line is shown, so edits reach the document only through
// regelgewijzigd. bezig_ makes any change signal from the editor or the list be ignored meanwhile.
void Tdefrecurform::kies(int regel) {
    if (doc_->lijnen.empty()) return;
    regel_ = std::clamp(regel, 0, static_cast<int>(doc_->lijnen.size()) - 1);
    bezig_ = true;
    formule_->toonfunctie(std::make_unique<tfunctie>(*doc_->lijnen[std::size_t(regel_)]));
    lijst_->setCurrentRow(regel_);
    bezig_ = false;
}

// Replaces the selected line with a copy of the editor's function, then reads everything again. It
// is skipped while the code loads the editor itself, or when regel_ is past the end, for example
// after the only line was deleted.
void Tdefrecurform::regelgewijzigd() {
    if (bezig_ || regel_ >= static_cast<int>(doc_->lijnen.size())) return;
    doc_->lijnen[std::size_t(regel_)] = std::make_unique<tfunctie>(formule_->functie());
    herlees();
}

// The table's text is saved into doc_->parameters before ontleed runs and before toonparameters
// overwrites the table with the document's values.
void Tdefrecurform::herlees() {
    neemparameters();
    doc_->ontleed();
    toonlijst();
    toonparameters();
}

// Rebuilds every row. The icon size is reset first, so no size from the previous rows carries
// over. Lines without text get a null picture. Rows are coloured from the latest reading: red with
// the reason as tooltip for invalid lines, and dark green for comments. Rows beyond the reading's
// length stay uncoloured.
void Tdefrecurform::toonlijst() {
    bezig_ = true;
    lijst_->clear();
    lijst_->setIconSize(QSize());
    const auto& regels = doc_->lezing().regels;
    for (std::size_t i = 0; i < doc_->lijnen.size(); ++i) {
        auto* item = new QListWidgetItem(lijst_);
        const tfunctie& lijn = *doc_->lijnen[i];
        zetlijstbeeld(item,
                      lijn.LinearText().empty()
                          ? QImage()
                          : formulebeeld(lijn, lijst_->font(), devicePixelRatioF()),
                      fromCp1252(lijn.LinearText()));
        if (i < regels.size() && regels[i].soort == Regelsoort::Ongeldig) {
            item->setForeground(Qt::red);
            item->setToolTip(fromCp1252(regels[i].melding));
        } else if (i < regels.size() && regels[i].soort == Regelsoort::Commentaar) {
            item->setForeground(Qt::darkGreen);
        }
    }
    lijst_->setCurrentRow(regel_);
    bezig_ = false;
}

// Shows the table only when parameters are allowed. Each document parameter gets one row: the
// name, enabled but neither editable nor selectable, then Begin, Van and Tot as text with two
// decimals.
void Tdefrecurform::toonparameters() {
    parameters_->setVisible(doc_->parametersToegestaan);
    parameters_->setRowCount(static_cast<int>(doc_->parameters.size()));
    for (std::size_t i = 0; i < doc_->parameters.size(); ++i) {
        const Parameter& p = doc_->parameters[i];
        const int r = static_cast<int>(i);
        auto* naam = new QTableWidgetItem(fromCp1252(p.naam));
        naam->setFlags(Qt::ItemIsEnabled);
        parameters_->setItem(r, 0, naam);
        parameters_->setItem(r, 1, new QTableWidgetItem(getal(p.param.waarde)));
        parameters_->setItem(r, 2, new QTableWidgetItem(getal(p.param.van)));
        parameters_->setItem(r, 3, new QTableWidgetItem(getal(p.param.tot)));
    }
}

// Matches table rows to parameters by name, not by position, so a row whose name is no longer
// among the parameters is ignored. A missing, non-numeric or non-finite cell leaves that value
// unchanged. A comma counts as the decimal sign, so "2,5" reads as 2.5. The Begin column sets both
// waarde and begin.
void Tdefrecurform::neemparameters() {
    for (int r = 0; r < parameters_->rowCount(); ++r) {
        const QTableWidgetItem* naam = parameters_->item(r, 0);
        if (!naam) continue;
        for (Parameter& p : doc_->parameters) {
            if (fromCp1252(p.naam) != naam->text()) continue;
            auto lees = [&](int k, extended& w) {
                bool ok = false;
                const QTableWidgetItem* it = parameters_->item(r, k);
                const double v = it ? it->text().replace(',', '.').toDouble(&ok) : 0;
                if (ok && std::isfinite(v)) w = v;
            };
            lees(1, p.param.waarde);
            p.param.begin = p.param.waarde;
            lees(2, p.param.van);
            lees(3, p.param.tot);
        }
    }
}

// Swaps the selected line with the one above and follows it, so row 2 becomes row 1. herlees
// rebuilds the list in the new order before kies selects the row.
void Tdefrecurform::omhoog() {
    if (regel_ <= 0 || regel_ >= static_cast<int>(doc_->lijnen.size())) return;
    std::swap(doc_->lijnen[std::size_t(regel_)], doc_->lijnen[std::size_t(regel_ - 1)]);
    --regel_;
    herlees();
    kies(regel_);
}

// Nothing happens on the last row; otherwise the line moves down and stays selected.
void Tdefrecurform::omlaag() {
    if (regel_ + 1 >= static_cast<int>(doc_->lijnen.size())) return;
    std::swap(doc_->lijnen[std::size_t(regel_)], doc_->lijnen[std::size_t(regel_ + 1)]);
    ++regel_;
    herlees();
    kies(regel_);
}

// Removes the selected line and keeps the same row number, which kies then clamps. Deleting the
// last of three lines therefore selects the new last one.
void Tdefrecurform::verwijder() {
    if (regel_ >= static_cast<int>(doc_->lijnen.size())) return;
    doc_->lijnen.erase(doc_->lijnen.begin() + regel_);
    herlees();
    kies(regel_);
}

// The table is saved and the lines read again first, so the checks see the current state. There
// must be at least one sequence, and each parameter's Van must lie strictly below its Tot; a NaN
// fails too. Only then are the terms computed and the dialog accepted.
bool Tdefrecurform::okclick() {
    neemparameters();
    doc_->ontleed();
    if (!doc_->heeftrijen()) {
        melding(QString::fromLatin1(GEEN_VERGELIJKINGEN_MELDING), MELDING_WAARSCHUWING);
        return false;
    }
    for (const Parameter& p : doc_->parameters)
        if (!(p.param.van < p.param.tot)) {
            melding(
                QStringLiteral("Parameter \"%1\" verkeerde startwaarden").arg(fromCp1252(p.naam)),
                MELDING_WAARSCHUWING);
            return false;
        }
    doc_->bereken();
    accept();
    return true;
}

// Replaces the copy with a fresh document and forgets the file path. Setting the Nmin box to 0
// also runs its valueChanged handler, and so re-reads the lines, whenever the box held another
// value.
void Tdefrecurform::nieuw() {
    auto d = std::make_unique<trecurobject>();
    d->nmin = 0;
    doc_ = std::move(d);
    pad_.clear();
    nmin_->setValue(0);
    regel_ = 0;
    toonlijst();
    toonparameters();
    kies(0);
}

// When openbestand reports that nothing was opened, the dialog is left as it is. Otherwise the
// controls take the loaded document's values, the keypad is rebuilt for its index variable, and
// the list and the table are refilled from row 0.
void Tdefrecurform::openen() {
    if (!openbestand<trecurobject>(this, discsoort(), map_, pad_, laaddisc, doc_)) return;
    bezig_ = true;
    nmin_->setValue(doc_->nmin);
    (doc_->tindex ? tknop_ : nknop_)->setChecked(true);
    parameterknop_->setChecked(doc_->parametersToegestaan);
    bezig_ = false;
    bouwtoetsen();
    regel_ = 0;
    toonlijst();
    toonparameters();
    kies(0);
}

// The table is saved into the document first, so the file holds the values as typed; als is true
// for "Bewaar als".
void Tdefrecurform::opslaan(bool als) {
    neemparameters();
    bewaarbestand(this, discsoort(), map_, als, pad_,
                  [this](const QString& pad) { return bewaardisc(*doc_, pad); });
}

} // namespace lumetra
