/*
 * Shows the report's RTF read-only and offers it for saving, copying and printing. The RTF string
 * is kept as given next to the text box, so saving writes those exact bytes rather than the box's
 * own rendering. The graphical button only runs the callback supplied by the caller.
 */
#include "modules/linprog/trtfform.h"

#include <QHBoxLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include "modules/linprog/lpknop.h"
#include "platform/documentbestand.h"
#include "platform/filechooser.h"
#include "platform/melding.h"
#include "platform/rtf.h"
#include "shell/help.h"

namespace lumetra {

Trtfform::Trtfform(const std::string& rtf, const QString& documentmap, std::int32_t helpcontext,
                   QWidget* parent, std::function<void()> grafisch)
    : QDialog(parent), rtf_(rtf), documentmap_(documentmap) {
    setWindowTitle(QStringLiteral("Conclusie"));
    setModal(true);
    tekst_ = new QTextEdit(this);
    tekst_->setReadOnly(true);
    // Without wrapping, each report line stays on one screen line.
    tekst_->setLineWrapMode(QTextEdit::NoWrap);
    zetrtf(*tekst_->document(), rtf_);
    auto* knoppen = new QHBoxLayout;
    auto voeg = [&](const QString& tekst, auto doe) {
        return voegknoptoe(this, knoppen, tekst, doe);
    };
    voeg(QStringLiteral("Bewaar bestand"), [this] { bewaar(); });
    voeg(QStringLiteral("Klembord"), [this] { klembord(); });
    voeg(QStringLiteral("Printer"), [this] {
        QPrinter printer;
        QPrintDialog dialoog(&printer, this);
        if (dialoog.exec() == QDialog::Accepted) druk(printer);
    });
    QPushButton* grafiek = voeg(QStringLiteral("Toon oplossing grafisch"), [grafisch] {
        if (grafisch) grafisch();
    });
    // The button is disabled when no callback was given; the check in the handler keeps an empty
    // function from being called.
    grafiek->setEnabled(static_cast<bool>(grafisch));
    voeg(QStringLiteral("Help"), [helpcontext] { toonhelp(helpcontext); });
    voeg(QStringLiteral("Hoofdmenu"), [this] { accept(); });
    auto* l = new QVBoxLayout(this);
    l->addWidget(tekst_);
    l->addLayout(knoppen);
    resize(760, 380);
}

QPushButton* Trtfform::knop(const QString& tekst) const {
    return findChild<QPushButton*>(tekst);
}

bool Trtfform::bewaar() {
    const QString pad = chooseSaveFile(this, documentmap_, QStringLiteral("RTF bestanden|*.rtf"),
                                       QStringLiteral("RTF"));
    // An empty path means the chooser was cancelled: nothing is written and no message is shown.
    if (pad.isEmpty()) return false;
    // schrijfatomair returns an empty string on success, and otherwise the message that is shown
    // as an error.
    const QString fout = schrijfatomair(pad, rtf_);
    if (!fout.isEmpty()) {
        melding(fout, MELDING_FOUT);
        return false;
    }
    return true;
}

void Trtfform::klembord() {
    // Selecting all first makes copy take the whole report; the selection stays visible
    // afterwards.
    tekst_->selectAll();
    tekst_->copy();
}

void Trtfform::druk(QPrinter& printer) const {
    printer.setDocName(printtitel());
    tekst_->document()->print(&printer);
}

} // namespace lumetra
