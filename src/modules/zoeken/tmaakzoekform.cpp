/*
 * Holds the editor of search lists and a small text prompt. The editor works on rubrieken_, a
 * working copy of the categories; vul loads it from the caller's list, vulbox mirrors it in the
 * list box, and bouwlijst turns it back into a new list that replaces the caller's on a successful
 * save and on closing. gewijzigd_ is set by insert, rename, delete and accepted function edits,
 * and cleared by new, open and a successful write. lijst_ and bestand_ refer to the caller's
 * variables, so opening, saving and closing change them directly.
 */
#include "modules/zoeken/tmaakzoekform.h"

#include <QAction>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

#include "graphwin/dialoogknoppen.h"
#include "graphwin/knoppictogrammen.h"
#include "modules/zoeken/tmaakzoekselform.h"
#include "modules/zoeken/zoekbestanden.h"
#include "platform/filechooser.h"
#include "platform/melding.h"
#include "platform/textcodec.h"
#include "shell/help.h"

namespace lumetra {

namespace {

// Help topic passed to toonhelp by the toolbar Help action.
constexpr int HELP_ZOEKEDITOR = 20;
// Caption and prompt shared by the insert and rename prompts.
const QString VRAAGTITEL = QStringLiteral("Voorschriften zoeken");
const QString VRAAG = QStringLiteral("Geef naam rubriek");

} // namespace

// ---- the text prompt -----------------------------------------------------------

Ttekstvraag::Ttekstvraag(const QString& titel, const QString& vraag, const QString& tekst,
                         QWidget* parent)
    : QDialog(parent) {
    // Input is capped at 255 characters. OK is the default button, so Enter accepts the prompt.
    setWindowTitle(titel);
    invoer_ = new QLineEdit(tekst, this);
    invoer_->setObjectName(QStringLiteral("invoer"));
    invoer_->setMaxLength(255);
    QPushButton* ok = dialoogknop(QStringLiteral("OK"), QStringLiteral("ok"), this);
    QPushButton* annuleer =
        dialoogknop(QStringLiteral("Annuleer"), QStringLiteral("annuleer"), this);
    ok->setDefault(true);
    auto* knoppen = new QHBoxLayout;
    knoppen->addStretch(1);
    knoppen->addWidget(ok);
    knoppen->addWidget(annuleer);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(vraag, this));
    layout->addWidget(invoer_);
    layout->addLayout(knoppen);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(annuleer, &QPushButton::clicked, this, &QDialog::reject);
    setMinimumWidth(320);
}

QString Ttekstvraag::tekst() const {
    return invoer_->text();
}

// ---- the editor -----------------------------------------------------------------

Tmaakzoekform::Tmaakzoekform(std::unique_ptr<tzoeklijst>& lijst, QString& bestand,
                             const tinstelobject& profiel, QWidget* parent)
    : QDialog(parent), lijst_(lijst), bestand_(bestand), profiel_(profiel) {
    setWindowTitle(QStringLiteral("Invoeren van functies voor voorschrift zoeken"));

    auto* menu = new QMenuBar(this);
    QMenu* bestandmenu = menu->addMenu(QStringLiteral("Bestand"));
    // Each action takes its text as object name, so it can be found by that name; its trigger runs
    // the given lambda.
    auto voegmenu = [&](const QString& tekst, auto doe) {
        QAction* a = bestandmenu->addAction(tekst);
        a->setObjectName(tekst);
        connect(a, &QAction::triggered, this, doe);
    };
    voegmenu(QStringLiteral("&Nieuw"), [this] { nieuw(); });
    voegmenu(QStringLiteral("&Openen"), [this] { openen(); });
    voegmenu(QStringLiteral("&Opslaan"), [this] { opslaan(); });
    voegmenu(QStringLiteral("Opslaan &Als..."), [this] { opslaanals(); });
    bestandmenu->addSeparator();
    voegmenu(QStringLiteral("&Hoofdmenu"), [this] { sluiten(); });

    auto* balk = new QToolBar(this);
    balk->setIconSize(QSize(24, 24));
    auto voegknop = [&](Knoppictogram beeld, const QString& hint, auto doe) {
        QAction* a = balk->addAction(knoppictogram(beeld), hint);
        a->setObjectName(hint);
        a->setToolTip(hint);
        connect(a, &QAction::triggered, this, doe);
    };
    voegknop(Knoppictogram::AllesVerwijderen, QStringLiteral("Nieuw bestand"), [this] { nieuw(); });
    voegknop(Knoppictogram::Openen, QStringLiteral("Openen bestand"), [this] { openen(); });
    voegknop(Knoppictogram::Opslaan, QStringLiteral("Bewaar bestand"), [this] { opslaan(); });
    balk->addSeparator();
    voegknop(Knoppictogram::Help, QStringLiteral("Help"), [] { toonhelp(HELP_ZOEKEDITOR); });
    voegknop(Knoppictogram::Sluiten, QStringLiteral("Sluiten"), [this] { sluiten(); });

    box_ = new QListWidget(this);
    box_->setObjectName(QStringLiteral("rubrieken"));
    bestandlabel_ = new QLabel(this);
    bestandlabel_->setObjectName(QStringLiteral("bestand"));

    auto* knoppen = new QVBoxLayout;
    // The buttons stack in call order in the right-hand column.
    auto voeg = [&](const QString& tekst, const QString& naam, auto doe) {
        QPushButton* k = dialoogknop(tekst, naam, this);
        connect(k, &QPushButton::clicked, this, doe);
        knoppen->addWidget(k);
        return k;
    };
    voeg(QStringLiteral("Naam Wijzigen"), QStringLiteral("naamwijzigen"),
         [this] { naamwijzigen(); });
    voeg(QStringLiteral("Bewerken Rubriek"), QStringLiteral("bewerken"), [this] { bewerken(); });
    voeg(QStringLiteral("Verwijderen Rubriek"), QStringLiteral("verwijderen"),
         [this] { verwijderen(); });
    voeg(QStringLiteral("Invoegen Rubriek"), QStringLiteral("invoegen"), [this] { invoegen(); });
    voeg(QStringLiteral("Print"), QStringLiteral("print"), [this] { printen(); });
    auto* pijlen = new QHBoxLayout;
    // The arrow buttons swap the selected category with its neighbour above or below.
    QPushButton* op = dialoogknop(QStringLiteral("\u25b2"), QStringLiteral("omhoog"), this);
    QPushButton* neer = dialoogknop(QStringLiteral("\u25bc"), QStringLiteral("omlaag"), this);
    connect(op, &QPushButton::clicked, this, &Tmaakzoekform::omhoog);
    connect(neer, &QPushButton::clicked, this, &Tmaakzoekform::omlaag);
    pijlen->addWidget(op);
    pijlen->addWidget(neer);
    knoppen->addLayout(pijlen);
    knoppen->addStretch(1);
    voeg(QStringLiteral("Annuleren"), QStringLiteral("annuleren"), [this] { annuleren(); });
    // OK goes through sluiten, like "&Hoofdmenu" and the toolbar's Sluiten, so it also asks about
    // unsaved changes.
    voeg(QStringLiteral("OK"), QStringLiteral("ok"), [this] { sluiten(); });

    auto* links = new QVBoxLayout;
    links->addWidget(new QLabel(QStringLiteral("Overzicht Rubrieken "), this));
    links->addWidget(box_, 1);
    links->addWidget(bestandlabel_);
    auto* rij = new QHBoxLayout;
    rij->addLayout(links, 1);
    rij->addLayout(knoppen);
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(menu);
    layout->addWidget(balk);
    layout->addLayout(rij, 1);
    connect(box_, &QListWidget::itemDoubleClicked, this, [this] { bewerken(); });
    resize(560, 420);
    // Runs last, once box_ and bestandlabel_ exist.
    vul();
}

// Returns -1 when no row is selected or the row lies past rubrieken_.
int Tmaakzoekform::gekozen() const {
    const int r = box_->currentRow();
    return r >= 0 && r < int(rubrieken_.size()) ? r : -1;
}

// Leaves one "Rubriek 1" and selects it; lijst_, bestand_ and gewijzigd_ are not touched.
void Tmaakzoekform::leeg() {
    rubrieken_.clear();
    rubrieken_.push_back({"Rubriek 1", {}});
    vulbox(0);
}

// Without a list, the caller gets a new empty one and the editor starts unchanged with one
// category. A loaded list with no categories still shows "Rubriek 1", so there is always a row to
// pick.
void Tmaakzoekform::vul() {
    if (!lijst_) {
        lijst_ = std::make_unique<tzoeklijst>();
        gewijzigd_ = false;
        leeg();
    } else {
        rubrieken_ = lijst_->rubrieken;
        if (rubrieken_.empty()) rubrieken_.push_back({"Rubriek 1", {}});
        vulbox(0);
    }
    bestandlabel_->setText(bestand_);
}

// kies is clamped to the rows: after deleting row 2 of 3, two remain and row 1 is selected. An
// empty list selects nothing.
void Tmaakzoekform::vulbox(int kies) {
    box_->clear();
    for (const trubriek& r : rubrieken_)
        box_->addItem(fromCp1252(r.naam));
    if (!rubrieken_.empty()) box_->setCurrentRow(std::clamp(kies, 0, int(rubrieken_.size()) - 1));
}

// The new list is filled only with the categories; its other fields keep their defaults.
std::unique_ptr<tzoeklijst> Tmaakzoekform::bouwlijst() const {
    auto l = std::make_unique<tzoeklijst>();
    l->rubrieken = rubrieken_;
    return l;
}

// ---- categories -------------------------------------------------------------------

void Tmaakzoekform::invoegen() {
    // The new category is appended at the end and selected; cancelling changes nothing. An empty
    // name is accepted.
    Ttekstvraag vraag(VRAAGTITEL, VRAAG, QString(), this);
    if (vraag.exec() != QDialog::Accepted) return;
    rubrieken_.push_back({toCp1252(vraag.tekst()), {}});
    gewijzigd_ = true;
    vulbox(int(rubrieken_.size()) - 1);
}

// gewijzigd_ is set before the prompt, so a cancelled rename still counts as a change.
void Tmaakzoekform::naamwijzigen() {
    const int k = gekozen();
    if (k < 0) return;
    gewijzigd_ = true;
    Ttekstvraag vraag(VRAAGTITEL, VRAAG, fromCp1252(rubrieken_[std::size_t(k)].naam), this);
    if (vraag.exec() != QDialog::Accepted) return;
    rubrieken_[std::size_t(k)].naam = toCp1252(vraag.tekst());
    vulbox(k);
}

// Deleting the only category leaves the list empty; vulbox then selects nothing, and opslaanals
// refuses to save it.
void Tmaakzoekform::verwijderen() {
    const int k = gekozen();
    if (k < 0) return;
    rubrieken_.erase(rubrieken_.begin() + k);
    gewijzigd_ = true;
    vulbox(k);
}

void Tmaakzoekform::omhoog() {
    const int k = gekozen();
    if (k <= 0) return;
    std::swap(rubrieken_[std::size_t(k)], rubrieken_[std::size_t(k - 1)]);
    vulbox(k - 1);
}

void Tmaakzoekform::omlaag() {
    const int k = gekozen();
    if (k < 0 || k + 1 >= int(rubrieken_.size())) return;
    std::swap(rubrieken_[std::size_t(k)], rubrieken_[std::size_t(k + 1)]);
    vulbox(k + 1);
}

// The selection editor gets the category's name and functions. Only on accept are the functions
// copied back, and gewijzigd_ is set only if that editor reports a change.
void Tmaakzoekform::bewerken() {
    const int k = gekozen();
    if (k < 0) return;
    trubriek& r = rubrieken_[std::size_t(k)];
    Tmaakzoekselform venster(r.naam, r.functies, bestand_, profiel_, this);
    if (venster.exec() != QDialog::Accepted) return;
    r.functies = venster.functies();
    if (venster.gewijzigd()) gewijzigd_ = true;
}

// The file name line (when there is one), a blank line, then one line per category.
QStringList Tmaakzoekform::printregels() const {
    QStringList regels;
    if (!bestand_.isEmpty()) regels << QStringLiteral("Naam bestand ") + bestand_;
    regels << QString();
    for (const trubriek& r : rubrieken_)
        regels << fromCp1252(r.naam);
    return regels;
}

// Prints on a default QPrinter without a dialog; if painting cannot start, nothing is printed. A
// new page starts when the next line would pass the bottom less one line: with h=20 and a height
// of 1000, lines go at 20..980 and the one at 1000 moves to a new page.
void Tmaakzoekform::printen() {
    QPrinter printer;
    QPainter p(&printer);
    if (!p.isActive()) return;
    const int h = p.fontMetrics().height();
    int y = h;
    for (const QString& regel : printregels()) {
        if (y > printer.height() - h) {
            printer.newPage();
            y = h;
        }
        p.drawText(0, y, regel);
        y += h;
    }
}

// ---- files -----------------------------------------------------------------------

void Tmaakzoekform::nieuw() {
    // The caller's list is replaced by an empty one, and one category is shown.
    lijst_ = std::make_unique<tzoeklijst>();
    leeg();
    bestandlabel_->clear();
    // A new list has no file yet: "&Opslaan" must ask for one rather than
    // overwrite the list opened before.
    bestand_.clear();
    gewijzigd_ = false;
}

void Tmaakzoekform::openen() {
    // The chooser opens in the folder of the current file and offers both extensions.
    const QString pad = chooseOpenFile(
        this, QFileInfo(bestand_).absolutePath(),
        QStringLiteral("Zoek het voorschrift(*.src)|*.src|(Oude lumetra)*.srh|*.srh"),
        QStringLiteral("src"));
    if (!pad.isEmpty()) openbestand(pad);
}

// On a failed load a message is shown and nothing changes. The path is kept only when issrcnaam
// accepts it; otherwise bestand_ is emptied, so the next Opslaan asks for a name instead of
// writing to that path.
void Tmaakzoekform::openbestand(const QString& pad) {
    Zoeklijstgeladen g = laadzoeklijst(pad);
    if (!g.ok()) {
        melding(g.melding, MELDING_FOUT);
        return;
    }
    lijst_ = std::move(g.lijst);
    bestand_ = issrcnaam(pad.toStdString()) ? pad : QString();
    gewijzigd_ = false;
    vul();
}

// Writes a list built from the working copy. lijst_ is replaced and gewijzigd_ cleared only when
// the write succeeds; on failure the error is shown.
bool Tmaakzoekform::schrijf(const QString& pad) {
    auto nieuw = bouwlijst();
    const QString fout = bewaarzoeklijst(*nieuw, pad);
    if (!fout.isEmpty()) {
        melding(fout, MELDING_FOUT);
        return false;
    }
    lijst_ = std::move(nieuw);
    gewijzigd_ = false;
    return true;
}

bool Tmaakzoekform::opslaan() {
    // Without a remembered file, saving asks for a name first.
    if (bestand_.isEmpty()) return opslaanals();
    return schrijf(bestand_);
}

bool Tmaakzoekform::opslaanals() {
    // An empty category list is not saved.
    if (rubrieken_.empty()) return false;
    const QString pad = chooseSaveFile(
        this, bestand_, QStringLiteral("Zoek de formule (*,SRC)|*.SRC"), QStringLiteral("SRC"));
    if (pad.isEmpty()) return false;
    bestand_ = pad;
    if (!schrijf(pad)) return false;
    bestandlabel_->setText(pad);
    return true;
}

// ---- closing ------------------------------------------------------------------------

void Tmaakzoekform::sluiten() {
    // lijst_ is rebuilt before the question, so the caller gets the current categories even after
    // "Nee". Annuleer keeps the editor open, and so does "Ja" when saving fails, is cancelled, or
    // leaves gewijzigd_ set.
    lijst_ = bouwlijst();
    if (gewijzigd_) {
        const int a = melding(QStringLiteral("Bestand veranderd. Bewaren ?"), MELDING_WAARSCHUWING,
                              Knop::Ja | Knop::Nee | Knop::Annuleer);
        if (a == MR_ANNULEER) return;
        if (a == MR_JA && (!opslaan() || gewijzigd_)) return;
    }
    accept();
}

void Tmaakzoekform::annuleren() {
    // Resets the working copy and rejects; lijst_ keeps the list from the last save or close.
    leeg();
    reject();
}

} // namespace lumetra
