/*
 * Holds the explanation of the problem as editable plain text, in a window that stays on top of
 * its parent. Its text is read back line by line with regels. done emits gesloten at most once,
 * which the module window uses to take the text into its document and drop the window.
 */
#include "modules/linprog/tlptoelichtingsform.h"

#include <QHBoxLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include "modules/linprog/lpknop.h"
#include "shell/help.h"

namespace lumetra {

Tlptoelichtingsform::Tlptoelichtingsform(const QStringList& regels, std::int32_t helpcontext,
                                         QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint) {
    setWindowTitle(QStringLiteral("Toelichting op LP-probleem"));
    tekst_ = new QTextEdit(this);
    tekst_->setAcceptRichText(false);
    tekst_->setFont(QFont(QStringLiteral("Arial"), 16));
    // The lines are joined with newlines here and split on them again in regels, so a round trip
    // keeps them.
    tekst_->setPlainText(regels.join(QLatin1Char('\n')));
    auto* knoppen = new QHBoxLayout;
    auto voeg = [&](const QString& tekst, auto doe) {
        return voegknoptoe(this, knoppen, tekst, doe);
    };
    voeg(QStringLiteral("Schoon"), [this] { tekst_->clear(); });
    voeg(QStringLiteral("Uitvoer"), [this] {
        QPrinter printer;
        QPrintDialog dialoog(&printer, this);
        // printtitel_ is whatever zetprinttitel last set; without such a call it is empty.
        if (dialoog.exec() == QDialog::Accepted) druk(printer, printtitel_);
    });
    voeg(QStringLiteral("Help"), [helpcontext] { toonhelp(helpcontext); });
    knoppen->addStretch();
    voeg(QStringLiteral("OK"), [this] { accept(); });
    auto* l = new QVBoxLayout(this);
    l->addWidget(tekst_);
    l->addLayout(knoppen);
    resize(560, 400);
}

QStringList Tlptoelichtingsform::regels() const {
    const QString t = tekst_->toPlainText();
    // Splitting an empty text would give one empty line, so an empty box yields no lines at all.
    return t.isEmpty() ? QStringList{} : t.split(QLatin1Char('\n'));
}

QPushButton* Tlptoelichtingsform::knop(const QString& tekst) const {
    // Finds the button whose object name equals the given text.
    return findChild<QPushButton*>(tekst);
}

void Tlptoelichtingsform::druk(QPrinter& printer, const QString& titel) const {
    printer.setDocName(titel);
    tekst_->document()->print(&printer);
}

void Tlptoelichtingsform::done(int r) {
    // The base class hides the dialog and sets its result first; gemeld_ keeps a second done call
    // from announcing the close again.
    QDialog::done(r);
    if (!gemeld_) {
        gemeld_ = true;
        Q_EMIT gesloten();
    }
}

} // namespace lumetra
