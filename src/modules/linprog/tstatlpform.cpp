/*
 * Runs the linear-programming window. The direction buttons, objective line and constraint box
 * edit a document held through a reference to the caller's pointer, so new and opened documents
 * replace the caller's own. haalinhoud and vullp move the texts between window and document,
 * converting Windows-1252. losop translates and solves the boxes' contents straight from the
 * window and shows the report, with a picture callback for two variables. The checkable
 * Toelichting action opens the explanation window, whose close signal writes its text back.
 */
#include "modules/linprog/tstatlpform.h"

#include <QAction>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPrintDialog>
#include <QPrinter>
#include <QRadioButton>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolBar>
#include <QVBoxLayout>

#include "modules/linprog/lpbestanden.h"
#include "modules/linprog/lprapport.h"
#include "modules/linprog/lpvlak.h"
#include "modules/linprog/tlpgrafiekform.h"
#include "modules/linprog/tlptoelichtingsform.h"
#include "modules/linprog/trtfform.h"
#include "platform/filechooser.h"
#include "platform/melding.h"
#include "platform/textcodec.h"
#include "shell/instelobject.h"

namespace lumetra {

namespace {

// Function-local statics shared by every window of this class; an empty function lets the windows
// run modally as usual.
std::function<void(Trtfform&)>& rapportkijker() {
    static std::function<void(Trtfform&)> k;
    return k;
}

std::function<void(Tlpgrafiekform&)>& grafiekkijker() {
    static std::function<void(Tlpgrafiekform&)> k;
    return k;
}

// Converts each stored Windows-1252 line to a QString; vanlijst below does the reverse.
QStringList naarlijst(const std::vector<std::string>& regels) {
    QStringList l;
    for (const std::string& r : regels)
        l << fromCp1252(r);
    return l;
}

std::vector<std::string> vanlijst(const QStringList& regels) {
    std::vector<std::string> l;
    for (const QString& r : regels)
        l.push_back(toCp1252(r));
    return l;
}

} // namespace

void Tstatlpform::zetrapportkijker(std::function<void(Trtfform&)> kijker) {
    rapportkijker() = std::move(kijker);
}

void Tstatlpform::zetgrafiekkijker(std::function<void(Tlpgrafiekform&)> kijker) {
    grafiekkijker() = std::move(kijker);
}

Tstatlpform::Tstatlpform(std::unique_ptr<t_lp>& doc, const QString& documentmap,
                         const tinstelobject& profiel, QWidget* parent)
    : TshoweditForm(QStringLiteral("Lineair Programmeren"), LP_HELPCONTEXT, &profiel, parent),
      doc_(doc), documentmap_(documentmap), profiel_(profiel) {
    // doc_ aliases the caller's pointer, so the example document made here becomes the caller's as
    // well.
    if (!doc_) doc_ = std::make_unique<t_lp>(lpvoorbeeld());

    auto* midden = new QWidget(this);
    auto* doelgroep = new QGroupBox(QStringLiteral("Doelfunctie"), midden);
    minimum_ = new QRadioButton(QStringLiteral("Minimum"), doelgroep);
    maximum_ = new QRadioButton(QStringLiteral("Maximum"), doelgroep);
    doel_ = new QLineEdit(doelgroep);
    doel_->setObjectName(QStringLiteral("doelfunctie"));
    auto* richting = new QVBoxLayout;
    richting->addWidget(minimum_);
    richting->addWidget(maximum_);
    auto* doelrij = new QHBoxLayout(doelgroep);
    doelrij->addLayout(richting);
    doelrij->addWidget(doel_, 1);
    auto* voorwaardengroep = new QGroupBox(QStringLiteral("Voorwaarden"), midden);
    voorwaarden_ = new QTextEdit(voorwaardengroep);
    voorwaarden_->setObjectName(QStringLiteral("voorwaarden"));
    voorwaarden_->setAcceptRichText(false);
    voorwaarden_->setLineWrapMode(QTextEdit::NoWrap);
    auto* vl = new QVBoxLayout(voorwaardengroep);
    vl->addWidget(voorwaarden_);
    auto* l = new QVBoxLayout(midden);
    l->addWidget(doelgroep);
    l->addWidget(voorwaardengroep, 1);
    setCentralWidget(midden);
    QFont f = font();
    f.setPointSize(12);
    doel_->setFont(f);
    voorwaarden_->setFont(f);

    voegknoptoe(QStringLiteral("Nieuw bestand"), QStringLiteral("Nieuw bestand"),
                QStringLiteral("Nieuw bestand"), [this] { nieuw(); });
    voegknoptoe(QStringLiteral("Openen bestand"), QStringLiteral("Openen bestand"),
                QStringLiteral("Openen bestand"), [this] { openen(); });
    voegknoptoe(QStringLiteral("Opslaan bestand"), QStringLiteral("Opslaan bestand"),
                QStringLiteral("Opslaan bestand"), [this] { opslaan(false); });
    voegknoptoe(QStringLiteral("Uitvoer"), QStringLiteral("Uitvoer"), QStringLiteral("Uitvoer"),
                [this] { uitvoer(); });
    voegknoptoe(QStringLiteral("Los op"), QStringLiteral("Start"), QStringLiteral("Los op"),
                [this] { losop(); });
    toelichtingknop_ = voegknoptoe(QStringLiteral("Toelichting"), QStringLiteral("Info model"),
                                   QStringLiteral("Toelichting"), [] {});
    toelichtingknop_->setCheckable(true);
    connect(toelichtingknop_, &QAction::toggled, this, [this](bool aan) { toelichting(aan); });
    voegslotknoppentoe();
    // "Uitvoer" prints this window's text; a picture to copy or print it has
    // not.
    for (const char* naam : {"Klembord", "Printer"})
        if (QAction* a = knop(QString::fromLatin1(naam))) a->setVisible(false);
    maakmenus();
    resize(760, 520);
    // vullp comes last because it needs the widgets above and sets the window title from the
    // document.
    vullp();
}

Tstatlpform::~Tstatlpform() {
    if (toelichting_) {
        // Disconnected first so that no gesloten from the explanation window can reach
        // toelichtinggesloten while this window is being torn down.
        toelichting_->disconnect(this);
        delete toelichting_;
    }
}

void Tstatlpform::maakmenus() {
    auto item = [this](QMenu* menu, const QString& tekst, auto doe) {
        QAction* a = menu->addAction(tekst);
        // Object names drop the '&' markers, so menuitem finds "&Nieuw" as "Nieuw" and "opslaan
        // &Als" as "opslaan Als".
        a->setObjectName(QString(tekst).remove(QLatin1Char('&')));
        connect(a, &QAction::triggered, this, doe);
        menuitems_ << a;
        return a;
    };
    QMenu* bestand = menuBar()->addMenu(QStringLiteral("&Bestand"));
    item(bestand, QStringLiteral("&Nieuw"), [this] { nieuw(); });
    item(bestand, QStringLiteral("&Openen"), [this] { openen(); });
    item(bestand, QStringLiteral("&Opslaan"), [this] { opslaan(false); });
    item(bestand, QStringLiteral("opslaan &Als"), [this] { opslaan(true); });
    item(bestand, QStringLiteral("Printen"), [this] { uitvoer(); });
    bestand->addSeparator();
    item(bestand, QStringLiteral("&Hoofdmenu"), [this] { close(); });
    QMenu* oplossen = menuBar()->addMenu(QStringLiteral("Oplossen"));
    item(oplossen, QStringLiteral("Start"), [this] { losop(); });
}

Tlptoelichtingsform* Tstatlpform::toelichtingsvenster() const {
    return toelichting_;
}

QAction* Tstatlpform::menuitem(const QString& naam) const {
    for (QAction* a : menuitems_)
        if (a->objectName() == naam) return a;
    return nullptr;
}

QString Tstatlpform::geefcaption() const {
    const QString naam = QString::fromStdString(doc_->bestandsnaam);
    // Without a file name the caption is the title alone; otherwise the name follows it after " |
    // ".
    return naam.isEmpty() ? titel() : titel() + QStringLiteral(" | ") + naam;
}

void Tstatlpform::vullp() {
    (doc_->richting == Lprichting::Minimum ? minimum_ : maximum_)->setChecked(true);
    doel_->setText(fromCp1252(doc_->doel));
    voorwaarden_->setPlainText(naarlijst(doc_->voorwaarden).join(QLatin1Char('\n')));
    zetbestand(QString::fromStdString(doc_->bestandspad));
    setWindowTitle(geefcaption());
}

void Tstatlpform::haalinhoud() {
    // The explanation is taken only while its window is open; otherwise the document keeps its
    // stored text.
    if (toelichting_) doc_->toelichting = vanlijst(toelichting_->regels());
    doc_->doel = toCp1252(doel_->text());
    doc_->richting = maximum_->isChecked() ? Lprichting::Maximum : Lprichting::Minimum;
    const QString tekst = voorwaarden_->toPlainText();
    // An empty box stores no lines rather than one empty line.
    doc_->voorwaarden =
        tekst.isEmpty() ? std::vector<std::string>{} : vanlijst(tekst.split(QLatin1Char('\n')));
}

void Tstatlpform::nieuw() {
    // Unchecking first closes an open explanation window through toggled, so its text is taken
    // into the old document before that document is replaced.
    if (toelichtingknop_->isChecked()) toelichtingknop_->setChecked(false);
    // The new document has default contents, and the caller's pointer now owns it.
    doc_ = std::make_unique<t_lp>();
    vullp();
}

void Tstatlpform::openen() {
    const QString start =
        doc_->bestandspad.empty() ? documentmap_ : QString::fromStdString(doc_->bestandspad);
    const QString pad = chooseOpenFile(this, start, lpfilter(), QString::fromLatin1(LP_EXTENSIE));
    if (pad.isEmpty()) return;
    Lpgeladen g = laadlp(pad);
    if (!g.ok()) {
        // A file that is refused leaves the document as it was.
        melding(g.melding, MELDING_FOUT);
        return;
    }
    // Only a file that loaded closes the explanation window, in the same way as nieuw.
    if (toelichtingknop_->isChecked()) toelichtingknop_->setChecked(false);
    doc_ = std::move(g.document);
    vullp();
}

bool Tstatlpform::opslaan(bool als) {
    // The window's texts go into the document first, so the file holds what is on screen.
    haalinhoud();
    return TshoweditForm::opslaan(als, lpfilter(), QString::fromLatin1(LP_EXTENSIE), documentmap_,
                                  [this](const QString& pad) { return bewaarlp(*doc_, pad); });
}

void Tstatlpform::uitvoer() {
    QPrinter printer;
    QPrintDialog dialoog(&printer, this);
    if (dialoog.exec() == QDialog::Accepted) druk(printer);
}

std::unique_ptr<QTextDocument> Tstatlpform::drukdocument() const {
    // The objective line goes above the constraints on paper only: a copy
    // is printed, so the box and its undo steps stay as they were.
    std::unique_ptr<QTextDocument> papier(voorwaarden_->document()->clone());
    QTextCursor c(papier.get());
    c.movePosition(QTextCursor::Start);
    // The checked radio button's label, "Minimum" or "Maximum", heads the line.
    c.insertText((minimum_->isChecked() ? minimum_ : maximum_)->text() + QLatin1Char(' ') +
                 doel_->text() + QLatin1Char('\n'));
    return papier;
}

void Tstatlpform::druk(QPrinter& printer) {
    // The print job is named after the document's path.
    printer.setDocName(QString::fromStdString(doc_->bestandspad));
    drukdocument()->print(&printer);
}

void Tstatlpform::losop() {
    // The boxes are read directly rather than through haalinhoud, so solving leaves the document
    // untouched.
    std::vector<std::string> regels;
    const QString tekst = voorwaarden_->toPlainText();
    if (!tekst.isEmpty()) regels = vanlijst(tekst.split(QLatin1Char('\n')));
    const Lprichting richting = maximum_->isChecked() ? Lprichting::Maximum : Lprichting::Minimum;
    const Lpvertaling v = Vertaal(toCp1252(doel_->text()), richting, regels);
    // A line that cannot be translated is shown as an error.
    if (!v.ok) {
        melding(fromCp1252(v.melding), MELDING_FOUT);
        return;
    }
    const Lpoplossing o = Los(v.programma);
    // A solve without an optimum is shown as information, with the message lpmelding gives for it.
    if (!o.ok()) {
        melding(fromCp1252(lpmelding(o)), MELDING_INFORMATIE);
        return;
    }
    // The picture's numbers and the variable names are computed now and copied into the callback,
    // so it does not depend on v or o staying alive.
    std::function<void()> grafisch;
    // A program in two variables can be drawn.
    if (tekenbaar(v.programma))
        grafisch = [this, vlak = maakvlak(v.programma, o), namen = v.programma.namen] {
            // The first variable in order of appearance goes on the horizontal axis and the second
            // on the vertical.
            Tlpgrafiekform venster(vlak, namen[0], namen[1], this);
            // With a test hook set, the dialog is shown without its own event loop and the hook
            // runs while it is open; the dialog is destroyed when the callback returns.
            if (grafiekkijker()) {
                venster.show();
                grafiekkijker()(venster);
                return;
            }
            venster.exec();
        };
    // Whether shadow prices appear in the report follows the profile's shadowprices setting.
    toonrapport(lprapporttekst(lprapport(v.programma, o, profiel_.shadowprices)), grafisch);
}

void Tstatlpform::toonrapport(const std::string& rtf, std::function<void()> grafisch) {
    // The report lives on the stack and is destroyed once exec or the hook returns.
    Trtfform rapport(rtf, documentmap_, LP_HELPCONTEXT, this, std::move(grafisch));
    if (rapportkijker()) {
        rapport.show();
        rapportkijker()(rapport);
        return;
    }
    rapport.exec();
}

void Tstatlpform::toelichting(bool aan) {
    if (aan) {
        // A second request while the window is open does nothing.
        if (toelichting_) return;
        // The text comes from the document, where toelichtinggesloten stored what the previous
        // window held.
        toelichting_ = new Tlptoelichtingsform(naarlijst(doc_->toelichting), LP_HELPCONTEXT, this);
        toelichting_->zetprinttitel(QString::fromStdString(doc_->bestandspad));
        connect(toelichting_, &Tlptoelichtingsform::gesloten, this,
                [this] { toelichtinggesloten(); });
        toelichting_->show();
    } else if (toelichting_) {
        // Closing goes through accept, so done emits gesloten and toelichtinggesloten tidies up.
        toelichting_->accept();
    }
}

void Tstatlpform::toelichtinggesloten() {
    // Ignores a gesloten that arrives after the window has already been dropped.
    if (!toelichting_) return;
    // haalinhoud runs while toelichting_ still points at the window, so the explanation text is
    // read into the document.
    haalinhoud();
    Tlptoelichtingsform* venster = toelichting_;
    // The pointer is cleared before deletion, and deleteLater is used because this runs inside the
    // window's own done call.
    toelichting_ = nullptr;
    venster->deleteLater();
    // Blocking signals keeps setChecked(false) from calling toelichting(false) again when the
    // window was closed with OK rather than the action.
    const QSignalBlocker stil(toelichtingknop_);
    toelichtingknop_->setChecked(false);
}

} // namespace lumetra
