/*
 * Edits the list of profiles in a maximised dialog. sessie_ is built on the same list and current
 * index. binding_ fills the controls from sessie_.bewerkt() and reads them back into it, and every
 * change it reports marks the session changed. Each write to the file first reads the controls
 * back, and schrijf saves lijst_ to bestandsnaam_. On closing, accept either offers to save and
 * then confirms and emits toepassen, or restores the session. reject always restores, and
 * afgesloten_ lets only the first close act.
 */
#include "shell/tsettingsform.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <utility>

#include "platform/filechooser.h"
#include "platform/melding.h"
#include "platform/textcodec.h"
#include "shell/instellingenbestand.h"
#include "shell/twachtwoordform.h"

namespace lumetra {

Tsettingsform::Tsettingsform(tinstellijst& lijst, std::size_t& huidig, QWidget* parent)
    : QDialog(parent), lijst_(lijst), sessie_(lijst, huidig), binding_(this) {
    setWindowState(windowState() | Qt::WindowMaximized);
    setSizeGripEnabled(true);

    auto* menu = new QMenuBar(this);
    maakMenu(menu);
    auto* tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("tabs"));
    maakPaginas(tabs);
    // Every tab caption in view: a teacher looks for the tab by its name.
    tabs->setUsesScrollButtons(false);

    auto* knoppen = new QDialogButtonBox(this);
    QPushButton* help = knoppen->addButton(QStringLiteral("&Help"), QDialogButtonBox::HelpRole);
    QPushButton* annuleren =
        knoppen->addButton(QStringLiteral("Annuleren"), QDialogButtonBox::RejectRole);
    QPushButton* ok = knoppen->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    help->setObjectName(QStringLiteral("help"));
    annuleren->setObjectName(QStringLiteral("annuleren"));
    ok->setObjectName(QStringLiteral("ok"));
    // Enter in a text box must not close the dialog with its question.
    for (QPushButton* b : {help, annuleren, ok})
        b->setAutoDefault(false);
    connect(knoppen, &QDialogButtonBox::accepted, this, &Tsettingsform::accept);
    connect(knoppen, &QDialogButtonBox::rejected, this, &Tsettingsform::reject);
    // The help context is sent to whoever handles helpGevraagd.
    connect(help, &QPushButton::clicked, this, [this] { Q_EMIT helpGevraagd(HELP_INSTELLINGEN); });

    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(menu);
    layout->addWidget(tabs, 1);
    layout->addWidget(knoppen);

    // Every control change marks the session changed, and that is what accept asks about.
    connect(&binding_, &Instelbinding::gewijzigd, this, [this] { sessie_.wijzig(); });
    vulControls();
    // With no file name the title is just "Instellingen".
    setBestandsnaam(QString());
}

void Tsettingsform::maakMenu(QMenuBar* menu) {
    QMenu* bestand = menu->addMenu(QStringLiteral("&Bestand"));
    QAction* open = bestand->addAction(QStringLiteral("&Open"), this, &Tsettingsform::open);
    QAction* opslaan =
        bestand->addAction(QStringLiteral("&Opslaan"), this, &Tsettingsform::opslaan);
    QAction* als =
        bestand->addAction(QStringLiteral("opslaan &Als"), this, [this] { opslaanAls(); });
    // "Hoofdmenu" in the menu bar closes the dialog exactly as OK does.
    QAction* hoofdmenu = menu->addAction(QStringLiteral("Hoofdmenu"), this, &Tsettingsform::accept);
    QMenu* wachtwoord = menu->addMenu(QStringLiteral("Wachtwoord"));
    QAction* wijzigen =
        wachtwoord->addAction(QStringLiteral("Wijzigen"), this, &Tsettingsform::wachtwoordWijzigen);
    open->setObjectName(QStringLiteral("open"));
    opslaan->setObjectName(QStringLiteral("opslaan"));
    als->setObjectName(QStringLiteral("opslaanAls"));
    hoofdmenu->setObjectName(QStringLiteral("hoofdmenu"));
    wijzigen->setObjectName(QStringLiteral("wachtwoordWijzigen"));
}

void Tsettingsform::setBestandsnaam(const QString& pad) {
    bestandsnaam_ = pad;
    setWindowTitle(QStringLiteral("Instellingen  ") + QFileInfo(pad).fileName());
}

void Tsettingsform::vulControls() {
    binding_.vul(sessie_.bewerkt());
}

void Tsettingsform::leesControls() {
    binding_.lees(sessie_.bewerkt());
}

void Tsettingsform::open() {
    // The chooser starts at the current file. Read errors are reported and nothing in the dialog
    // changes.
    const QString pad =
        chooseOpenFile(this, bestandsnaam_, QStringLiteral("ini-files(*.ini)|*.ini"), QString());
    if (pad.isEmpty()) return;
    Profielenlezing gelezen = leesprofielenbestand(pad);
    if (!gelezen.fout.isEmpty()) {
        melding(gelezen.fout, MELDING_FOUT, Knop::OK);
        return;
    }
    // A protected file is opened only with its password. Its name is taken
    // only then too, so that saving cannot overwrite it with another list.
    if (!controleerWachtwoord(gelezen.lijst.wachtwoord, this)) return;
    setBestandsnaam(pad);
    // The read list replaces the session's list, and the controls are refilled from it.
    sessie_.open(std::move(gelezen.lijst));
    vulControls();
}

bool Tsettingsform::schrijf() {
    // On failure the error is shown and bewaard_ stays as it was.
    const QString fout = bewaarprofielen(lijst_, bestandsnaam_);
    if (!fout.isEmpty()) {
        melding(fout, MELDING_FOUT, Knop::OK);
        return false;
    }
    sessie_.bewaard();
    // bewaard_ makes a later accept apply the saved list even with no unsaved changes.
    bewaard_ = true;
    return true;
}

void Tsettingsform::opslaan() {
    // With no file name yet, Opslaan acts as "opslaan Als".
    if (bestandsnaam_.isEmpty()) {
        opslaanAls();
        return;
    }
    leesControls();
    schrijf();
}

bool Tsettingsform::opslaanAls() {
    const QString pad = chooseSaveFile(this, bestandsnaam_, QStringLiteral("ini file(*.ini)|*.ini"),
                                       QStringLiteral("ini"));
    if (pad.isEmpty()) return false;
    // The name is taken before the write, so it stays even when the write fails.
    setBestandsnaam(pad);
    leesControls();
    return schrijf();
}

void Tsettingsform::wachtwoordWijzigen() {
    Twachtwoordform f(true, this);
    if (f.exec() != QDialog::Accepted) return;
    // The dialog has refused two different texts already.
    sessie_.wijzigwachtwoord(toCp1252(f.wachtwoord()), toCp1252(f.nogmaals()),
                             wachtwoordIteraties_);
}

void Tsettingsform::accept() {
    // OK and the Hoofdmenu action both land here; after the first close, further calls do nothing.
    if (afgesloten_) return;
    if (sessie_.gewijzigd()) {
        leesControls();
        const int antwoord = melding(QStringLiteral("Inifile bewaren? "), MELDING_INFORMATIE,
                                     Knop::Ja | Knop::Nee | Knop::Annuleer);
        // Annuleer, or any other answer, keeps the dialog open.
        if (antwoord != MR_JA && antwoord != MR_NEE) return;
        if (antwoord == MR_JA) {
            if (bestandsnaam_.isEmpty()) {
                // A cancelled or failed "opslaan Als" keeps the dialog open too.
                if (!opslaanAls()) return;
            } else if (!schrijf()) {
                return;
            }
        }
        // Not saved: the changes still hold until the program ends.
        sessie_.bevestig();
        Q_EMIT toepassen();
    } else if (bewaard_) {
        // Saved from the menu and not changed since: the program works with
        // what is in the file now, not with the list as it was before.
        sessie_.bevestig();
        Q_EMIT toepassen();
    } else {
        sessie_.herstel();
    }
    afgesloten_ = true;
    QDialog::accept();
}

void Tsettingsform::reject() {
    // Cancelling after a close has already been handled must not undo it.
    if (!afgesloten_) sessie_.herstel();
    afgesloten_ = true;
    QDialog::reject();
}

} // namespace lumetra
