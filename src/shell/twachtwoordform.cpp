/*
 * A modal password entry: one masked field, or two when the caller asks for repetition, with OK
 * refusing to close while the two differ. controleerWachtwoord uses the single-field form and
 * keeps asking until the typed password matches a stored one or the user cancels.
 */
#include "shell/twachtwoordform.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/melding.h"
#include "platform/textcodec.h"
#include "shell/instelsessie.h"
#include "shell/wachtwoord.h"

namespace lumetra {

namespace {

QLineEdit* gemaskeerd(QWidget* parent) {
    auto* e = new QLineEdit(parent);
    e->setEchoMode(QLineEdit::Password);
    // Shown as stars, as pupils and teachers know it from other programs.
    e->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));
    e->setMinimumWidth(e->fontMetrics().averageCharWidth() * 24);
    return e;
}

} // namespace

// nogmaals_ is always created. Without repetition it is hidden and never added to the layout, and
// accept ignores it.
Twachtwoordform::Twachtwoordform(bool metNogmaals, QWidget* parent)
    : QDialog(parent), metNogmaals_(metNogmaals), invoer_(gemaskeerd(this)),
      nogmaals_(gemaskeerd(this)) {
    setWindowTitle(QStringLiteral("Invoer wachtwoord"));
    invoer_->setObjectName(QStringLiteral("wachtwoord"));
    nogmaals_->setObjectName(QStringLiteral("nogmaals"));

    auto* velden = new QFormLayout;
    velden->addRow(QStringLiteral("Geef wachwoord:"), invoer_);
    if (metNogmaals_)
        velden->addRow(QStringLiteral("Nogmaals"), nogmaals_);
    else
        nogmaals_->hide();

    auto* knoppen = new QDialogButtonBox(this);
    QPushButton* ok = knoppen->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    QPushButton* annuleren =
        knoppen->addButton(QStringLiteral("Annuleren"), QDialogButtonBox::RejectRole);
    ok->setObjectName(QStringLiteral("ok"));
    annuleren->setObjectName(QStringLiteral("annuleren"));
    ok->setDefault(true);
    connect(knoppen, &QDialogButtonBox::accepted, this, &Twachtwoordform::accept);
    connect(knoppen, &QDialogButtonBox::rejected, this, &Twachtwoordform::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(velden);
    layout->addWidget(knoppen);
    // With a fixed size the dialog takes its layout's size and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    invoer_->setFocus();
}

QString Twachtwoordform::wachtwoord() const {
    return invoer_->text();
}

QString Twachtwoordform::nogmaals() const {
    return nogmaals_->text();
}

void Twachtwoordform::accept() {
    // On a mismatch a warning is shown and the dialog stays open for another try.
    if (metNogmaals_ && invoer_->text() != nogmaals_->text()) {
        melding(QString::fromUtf8(TEKSTEN_NIET_GELIJK), MELDING_WAARSCHUWING, Knop::OK);
        return;
    }
    QDialog::accept();
}

bool controleerWachtwoord(const twachtwoord& wachtwoord, QWidget* parent) {
    // An empty stored password passes without asking. Otherwise each round opens a new
    // single-field dialog. Cancel returns false, a text that matches after toCp1252 returns true,
    // and a wrong one asks again, with no limit on tries.
    if (wachtwoord.leeg()) return true;
    for (;;) {
        Twachtwoordform f(false, parent);
        if (f.exec() != QDialog::Accepted) return false;
        if (wachtwoord.klopt(toCp1252(f.wachtwoord()))) return true;
    }
}

} // namespace lumetra
