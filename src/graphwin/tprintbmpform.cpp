/*
 * Runs the print dialog for a window's picture and keeps the run's print choices. The free
 * functions read and write the pupil's name and the last page and placement in sessiekeuzes(). The
 * dialog starts from those and writes them back in done, however it closes. The preview holds the
 * placement the user edits, and bron picks the rectangle of the picture. druk draws the page on
 * the chosen printer or on a PDF printer, so both outputs use the same placement as the preview.
 */
#include "graphwin/tprintbmpform.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>

#include "graphwin/afdrukvoorbeeld.h"
#include "graphwin/dialoogknoppen.h"
#include "graphwin/tpaginaform.h"
#include "platform/filechooser.h"
#include "platform/melding.h"
#include "shell/help.h"

namespace lumetra {

namespace {

const QString NAAMHINT = QStringLiteral("Naam op uitvoer");

} // namespace

QString leerlingnaam() {
    return sessiekeuzes().leerlingnaam;
}

void zetleerlingnaam(const QString& naam) {
    sessiekeuzes().leerlingnaam = naam;
}

Afdrukstand afdrukstand() {
    return sessiekeuzes().afdrukstand;
}

void zetafdrukstand(const Afdrukstand& stand) {
    sessiekeuzes().afdrukstand = stand;
}

// Works on a temporary printer of which only the page layout is kept, for the next print dialog;
// after Annuleren the stored page is left as it was.
bool printerinstellen(QWidget* parent) {
    QPrinter printer(QPrinter::HighResolution);
    if (sessiekeuzes().afdrukstand.pagina)
        printer.setPageLayout(*sessiekeuzes().afdrukstand.pagina);
    if (!paginainstellen(printer, parent)) return false;
    sessiekeuzes().afdrukstand.pagina = printer.pageLayout();
    return true;
}

Tprintbmpform::Tprintbmpform(const QImage& beeld, std::optional<Printrechthoeken> rechthoeken,
                             QWidget* parent)
    : QDialog(parent), beeld_(beeld), rechthoeken_(rechthoeken),
      printer_(QPrinter::HighResolution) {
    setWindowTitle(QStringLiteral("Printen"));
    // The placement counts from the paper's corner, not from the printable
    // area's.
    printer_.setFullPage(true);
    if (sessiekeuzes().afdrukstand.pagina)
        printer_.setPageLayout(*sessiekeuzes().afdrukstand.pagina);
    // Called at each Print click, so the printer list is checked when printing starts rather than
    // when the dialog opened.
    heeftprinter = [] { return !QPrinterInfo::availablePrinterNames().isEmpty(); };

    voorbeeld_ = new Tafdrukvoorbeeld;
    voorbeeld_->setObjectName(QStringLiteral("voorbeeld"));
    auto* kopieren = new QAction(QStringLiteral("Kopiëren naar klembord"), this);
    kopieren->setShortcut(QKeySequence::Copy);
    connect(kopieren, &QAction::triggered, this, &Tprintbmpform::kopieer);
    addAction(kopieren);
    // Added to the dialog so the copy shortcut works anywhere in it, and to the preview, whose
    // context menu lists its actions.
    voorbeeld_->addAction(kopieren);
    voorbeeld_->setContextMenuPolicy(Qt::ActionsContextMenu);

    naam_ = dialoogknop(QStringLiteral("Naam"), QStringLiteral("naam"));
    metranden_ = new QCheckBox(QStringLiteral("Met randen"));
    metranden_->setObjectName(QStringLiteral("metranden"));
    actief_ = new QCheckBox(QStringLiteral("Actieve window"));
    actief_->setObjectName(QStringLiteral("actief"));
    // The two choices only mean something when rectangles were given; without them bron returns
    // the whole picture and ignores them.
    metranden_->setVisible(rechthoeken_.has_value());
    actief_->setVisible(rechthoeken_.has_value());
    QPushButton* setup = dialoogknop(QStringLiteral("Setup"), QStringLiteral("setup"));
    QPushButton* help = dialoogknop(QStringLiteral("Help"), QStringLiteral("help"));
    QPushButton* annuleren = dialoogknop(QStringLiteral("Annuleren"), QStringLiteral("annuleren"));
    QPushButton* print = dialoogknop(QStringLiteral("Print"), QStringLiteral("print"));
    print->setDefault(true);

    connect(naam_, &QPushButton::clicked, this, &Tprintbmpform::naamclick);
    connect(metranden_, &QCheckBox::toggled, this, &Tprintbmpform::kiesrechthoek);
    connect(actief_, &QCheckBox::toggled, this, &Tprintbmpform::kiesrechthoek);
    connect(setup, &QPushButton::clicked, this, &Tprintbmpform::setupclick);
    connect(help, &QPushButton::clicked, this, [] { toonhelp(HELP_PRINTEN); });
    connect(annuleren, &QPushButton::clicked, this, &QDialog::reject);
    connect(print, &QPushButton::clicked, this, &Tprintbmpform::printclick);

    auto* paneel = new QHBoxLayout;
    paneel->addWidget(naam_);
    paneel->addWidget(metranden_);
    paneel->addWidget(actief_);
    paneel->addStretch(1);
    paneel->addWidget(setup);
    paneel->addWidget(help);
    paneel->addWidget(annuleren);
    paneel->addWidget(print);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(voorbeeld_, 1);
    layout->addLayout(paneel);

    const QString naam = leerlingnaam();
    naam_->setToolTip(naam.isEmpty() ? NAAMHINT : naam);
    voorbeeld_->zetnaam(naam);
    voorbeeld_->zetbeeld(beeld_, bron());
    paginagewijzigd();
    voorbeeld_->zetplaatsing(sessiekeuzes().afdrukstand.plaatsing);
}

Tprintbmpform::~Tprintbmpform() = default;

QRect Tprintbmpform::bron() const {
    if (!rechthoeken_) return beeld_.rect();
    // "Actieve window" takes precedence over "Met randen" when both are ticked; with neither
    // ticked the plain rectangle is printed.
    if (actief_->isChecked()) return rechthoeken_->actief;
    if (metranden_->isChecked()) return rechthoeken_->metranden;
    return rechthoeken_->gewoon;
}

void Tprintbmpform::done(int r) {
    // Runs on every close, by accept or reject, so after Annuleren the next dialog still starts
    // with the page and placement set here.
    sessiekeuzes().afdrukstand = {printer_.pageLayout(), plaatsing()};
    QDialog::done(r);
}

const Afdrukplaatsing& Tprintbmpform::plaatsing() const {
    return voorbeeld_->plaatsing();
}

void Tprintbmpform::zetplaatsing(const Afdrukplaatsing& p) {
    voorbeeld_->zetplaatsing(p);
}

void Tprintbmpform::paginagewijzigd() {
    // The size of the full paper in device pixels, not of the printable area, which matches
    // setFullPage in the constructor.
    const QSizeF pagina = printer_.pageLayout().fullRectPixels(printer_.resolution()).size();
    voorbeeld_->zetpagina(
        pagina, QSizeF(pixelspercm(printer_.logicalDpiX()), pixelspercm(printer_.logicalDpiY())));
}

void Tprintbmpform::kiesrechthoek() {
    voorbeeld_->zetbeeld(beeld_, bron());
}

bool Tprintbmpform::druk(QPrinter& printer) {
    // Set again here because druk also draws on printers the dialog did not set up, such as the
    // PDF one.
    printer.setFullPage(true);
    const QSizeF percm(pixelspercm(printer.logicalDpiX()), pixelspercm(printer.logicalDpiY()));
    const QRectF pagina(QPointF(0, 0), printer.paperRect(QPrinter::DevicePixel).size());
    // Another printer's page may be smaller than the one shown: the picture
    // must still land on it.
    Afdrukplaatsing p = plaatsing();
    // The page goes in as centimetres, pixels divided by pixels per cm: 9921 / 472.4 gives about
    // 21. Only a copy of the placement is adjusted, so the preview keeps what the user set.
    pasplaatsingaan(p, QSizeF(pagina.width() / percm.width(), pagina.height() / percm.height()),
                    QSizeF(0, 0), percm, voorbeeld_->verhouding());
    QPainter painter;
    // begin fails when the printer cannot start, for example on a PDF path that cannot be written.
    // druk then returns false, and the caller shows the message.
    if (!painter.begin(&printer)) return false;
    tekenpagina(painter, pagina, percm, beeld_, bron(), p, leerlingnaam(), vector_);
    return painter.end();
}

bool Tprintbmpform::printnaarpdf(const QString& pad) {
    QPrinter pdf(QPrinter::HighResolution);
    pdf.setOutputFormat(QPrinter::PdfFormat);
    // Takes the page layout of the dialog's printer, so the file matches the preview.
    pdf.setPageLayout(printer_.pageLayout());
    pdf.setOutputFileName(pad);
    pdf.setCreator(QStringLiteral("Lumetra"));
    return druk(pdf);
}

void Tprintbmpform::printclick() {
    // Without an installed printer, Print saves a PDF instead. Cancelling the file chooser or a
    // failed write leaves the dialog open.
    if (!heeftprinter()) {
        const QString start = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) +
                              QStringLiteral("/grafiek.pdf");
        const QString pad = chooseSaveFile(this, start, QStringLiteral("PDF-document(*.pdf)|*.pdf"),
                                           QStringLiteral("pdf"));
        if (pad.isEmpty()) return;
        if (!printnaarpdf(pad)) {
            melding(QStringLiteral("Het bestand ") + pad +
                        QStringLiteral(" kan niet worden gemaakt"),
                    MELDING_FOUT);
            return;
        }
        accept();
        return;
    }
    QPrintDialog keuze(&printer_, this);
    if (keuze.exec() != QDialog::Accepted) return;
    // The print dialog may have changed the printer or its page, so the preview's page is updated
    // before drawing. A failure keeps the dialog open.
    paginagewijzigd();
    if (!druk(printer_)) {
        melding(QStringLiteral("Printen is niet gelukt"), MELDING_FOUT);
        return;
    }
    accept();
}

void Tprintbmpform::setupclick() {
    if (paginainstellen(printer_, this)) paginagewijzigd();
}

void Tprintbmpform::naamclick() {
    bool ok = false;
    const QString naam =
        QInputDialog::getText(this, QStringLiteral("Naam leerling"), QStringLiteral("Geef je naam"),
                              QLineEdit::Normal, leerlingnaam(), &ok);
    if (!ok) return;
    // Trimmed, so a name of only spaces becomes empty and the tooltip falls back to the hint.
    zetleerlingnaam(naam.trimmed());
    naam_->setToolTip(leerlingnaam().isEmpty() ? NAAMHINT : leerlingnaam());
    voorbeeld_->zetnaam(leerlingnaam());
}

void Tprintbmpform::kopieer() {
    // Copies only the chosen rectangle, and always from the bitmap, even when a drawing was given.
    QApplication::clipboard()->setImage(beeld_.copy(bron()));
}

void Tprintbmpform::zetvector(Vectorbeeld vector) {
    // Kept for druk and also given to the preview, so paper and preview are drawn from the same
    // drawing.
    vector_ = vector;
    voorbeeld_->zetvector(std::move(vector));
}

void printbeeld(const QImage& beeld, QWidget* parent, std::optional<Printrechthoeken> rechthoeken,
                Vectorbeeld vector) {
    Tprintbmpform form(beeld, rechthoeken, parent);
    form.zetvector(std::move(vector));
    form.exec();
}

} // namespace lumetra
