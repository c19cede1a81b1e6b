/*
 * A profile dialog with three buttons. Two of them run an action only after controleerWachtwoord
 * accepts the profile list's password, then close with accept, while "Hoofdmenu" rejects. The
 * list, current index and settings file name belong to the caller and are held by reference, so
 * the settings dialog changes them in place. Signals from the settings dialog are passed on as
 * this dialog's own.
 */
#include "shell/tleraarform.h"

#include <QPushButton>
#include <QVBoxLayout>

#include "shell/instellijst.h"
#include "shell/tsettingsform.h"
#include "shell/twachtwoordform.h"

namespace lumetra {

Tleraarform::Tleraarform(tinstellijst& lijst, std::size_t& huidig, QString& instellingenbestand,
                         QWidget* parent)
    : QDialog(parent), lijst_(lijst), huidig_(huidig), instellingenbestand_(instellingenbestand) {
    setWindowTitle(QStringLiteral("Profiel"));
    auto* zoeken = new QPushButton(QStringLiteral("Zoekvoorschriften maken"), this);
    zoeken->setObjectName(QStringLiteral("zoekvoorschriften"));
    auto* instellingen = new QPushButton(QStringLiteral("Instellingen"), this);
    auto* hoofdmenu = new QPushButton(QStringLiteral("&Hoofdmenu"), this);
    instellingen->setObjectName(QStringLiteral("instellingen"));
    hoofdmenu->setObjectName(QStringLiteral("hoofdmenu"));
    const int breedte = fontMetrics().averageCharWidth() * 30;
    for (QPushButton* b : {zoeken, instellingen, hoofdmenu}) {
        // Buttons are 1.5 times the usual height. Without auto-default, no button becomes default
        // on focus, so Enter presses none.
        b->setMinimumSize(breedte, b->sizeHint().height() * 3 / 2);
        b->setAutoDefault(false);
    }
    connect(zoeken, &QPushButton::clicked, this, &Tleraarform::zoekvoorschriften);
    connect(instellingen, &QPushButton::clicked, this, &Tleraarform::instellingen);
    connect(hoofdmenu, &QPushButton::clicked, this, &Tleraarform::reject);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->setSpacing(12);
    layout->addWidget(zoeken);
    layout->addWidget(instellingen);
    layout->addSpacing(12);
    layout->addWidget(hoofdmenu);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void Tleraarform::instellingen() {
    // A refused password returns with the editor still open.
    if (!controleerWachtwoord(lijst_.wachtwoord, this)) return;
    Tsettingsform f(lijst_, huidig_, this);
    f.setBestandsnaam(instellingenbestand_);
    f.setWachtwoordIteraties(wachtwoordIteraties_);
    connect(&f, &Tsettingsform::toepassen, this, &Tleraarform::toepassen);
    connect(&f, &Tsettingsform::helpGevraagd, this, &Tleraarform::helpGevraagd);
    if (f.exec() == QDialog::Accepted) {
        // The file name goes back to the caller only when the dialog was accepted; the editor
        // closes either way.
        instellingenbestand_ = f.bestandsnaam();
        Q_EMIT standaardassenVervallen();
    }
    accept();
}

void Tleraarform::zoekvoorschriften() {
    if (!controleerWachtwoord(lijst_.wachtwoord, this)) return;
    // With no zoekeditor set, the editor just closes.
    if (zoekeditor) zoekeditor(this);
    accept();
}

} // namespace lumetra
