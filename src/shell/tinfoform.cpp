/*
 * An about dialog: the program's icon at 96 pixels beside a rich-text label that fills in the
 * version from programmaversie, with an OK button that accepts.
 */
#include "shell/tinfoform.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

#include "shell/menuplaatjes.h"

namespace lumetra {

QString programmaversie() {
    return QStringLiteral("1.0");
}

Tinfoform::Tinfoform(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Info"));
    auto* pictogram = new QLabel(this);
    pictogram->setPixmap(QPixmap::fromImage(programmapictogram(96)));
    pictogram->setAlignment(Qt::AlignTop);

    auto* tekst = new QLabel(this);
    tekst->setTextFormat(Qt::RichText);
    tekst->setWordWrap(true);
    tekst->setText(
        QStringLiteral("<h2>Lumetra</h2>"
                       "<p>Versie %1</p>"
                       "<p>Wiskunde zoals op papier: formules met breuken, machten en wortels "
                       "typen, hun grafieken tekenen, verkennen en onderzoeken.</p>"
                       "<p>Voor leerlingen en docenten in het voortgezet onderwijs.</p>")
            .arg(programmaversie()));
    // This keeps the wrapped text from being squeezed narrow.
    tekst->setMinimumWidth(320);

    auto* knoppen = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(knoppen, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* rij = new QHBoxLayout;
    rij->addWidget(pictogram);
    rij->addSpacing(12);
    // Stretch 1 gives the text any extra width, not the icon.
    rij->addWidget(tekst, 1);
    auto* kolom = new QVBoxLayout(this);
    kolom->addLayout(rij);
    kolom->addWidget(knoppen);
}

} // namespace lumetra
