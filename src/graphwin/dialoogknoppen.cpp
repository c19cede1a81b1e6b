/*
 * Builds the shared buttons of the small dialogs and asks for a line width. dialoogknop turns off
 * autoDefault, so Enter always reaches the dialog's default button. okannuleren uses it for both
 * buttons of the closing row. vraaglijndikte wraps a text prompt and accepts only 1..9.
 */
#include "graphwin/dialoogknoppen.h"

#include <QBoxLayout>
#include <QDialog>
#include <QInputDialog>
#include <QPushButton>

namespace lumetra {

QPushButton* dialoogknop(const QString& tekst, const QString& naam, QWidget* ouder) {
    auto* b = new QPushButton(tekst, ouder);
    b->setObjectName(naam);
    b->setAutoDefault(false);
    return b;
}

QPushButton* okannuleren(QDialog* dialoog, QBoxLayout* rij) {
    // Made without a parent: addWidget hands both buttons to the row's widget.
    QPushButton* ok = dialoogknop(QStringLiteral("OK"), QStringLiteral("ok"));
    ok->setDefault(true);
    QPushButton* annuleren = dialoogknop(QStringLiteral("Annuleren"), QStringLiteral("annuleren"));
    QObject::connect(ok, &QPushButton::clicked, dialoog, &QDialog::accept);
    QObject::connect(annuleren, &QPushButton::clicked, dialoog, &QDialog::reject);
    rij->addWidget(ok);
    rij->addWidget(annuleren);
    return ok;
}

std::optional<int> vraaglijndikte(QWidget* ouder, const QString& vraag, int nu) {
    bool ok = false;
    const QString t = QInputDialog::getText(ouder, QStringLiteral("Lijndikte"), vraag,
                                            QLineEdit::Normal, QString::number(nu), &ok);
    if (!ok) return std::nullopt;
    // Trimmed, so " 3 " gives 3; "0", "12" or "3.5" give none.
    const int d = t.trimmed().toInt(&ok);
    if (!ok || d < 1 || d > 9) return std::nullopt;
    return d;
}

} // namespace lumetra
