/*
 * Runs the program after startup. start() arms a single-shot timer, and 100 ms later opgestart
 * shows the messages gathered at start. It then shows the main menu, a submenu or a single module
 * according to startkeuze, and emits klaar. The menus are modal loops that open each chosen module
 * and end only when grafiekloslaten lets a changed graph go. startniveau_, menukeuze_ and
 * menugeometrie_ carry state between menu showings.
 */
#include "shell/tmainform.h"

#include "platform/filechooser.h"
#include "platform/melding.h"
#include "plot/grfbestand.h"
#include "shell/help.h"
#include "shell/modulenummers.h"
#include "shell/programma.h"
#include "shell/tinfoform.h"
#include "shell/tleraarform.h"
#include "shell/tmenuform.h"

namespace lumetra {

namespace {
constexpr int STARTVERTRAGING_MS = 100;

bool isMenuniveau(std::int32_t keuze) {
    return keuze == -1 || keuze == 0 || keuze == 1000;
}
} // namespace

TmainForm::TmainForm(Programma& programma, const Moduleregister& modules, QObject* parent)
    : QObject(parent), programma_(programma), modules_(modules) {
    timer_.setSingleShot(true);
    timer_.setInterval(STARTVERTRAGING_MS);
    connect(&timer_, &QTimer::timeout, this, &TmainForm::opgestart);
}

void TmainForm::start() {
    timer_.start();
}

void TmainForm::opgestart() {
    // What went wrong with the documents named at start, now that the user
    // can see it.
    for (const QString& m : programma_.startmeldingen)
        melding(m, MELDING_FOUT);
    // Cleared so each message is shown once.
    programma_.startmeldingen.clear();
    const std::int32_t keuze = programma_.start.startkeuze;
    startniveau_ = keuze;
    menukeuze_ = keuze;
    if (isMenuniveau(keuze))
        hoofdmenu(keuze == -1);
    else if (keuze == SUBMENU_ANALYSE || keuze == SUBMENU_EXTRA)
        startmenu(keuze);
    else {
        openmodule(keuze);
        // A single module has no menu to return to, so leaving it offers no Annuleer.
        grafiekloslaten(false);
    }
    Q_EMIT klaar();
}

std::int32_t TmainForm::toonmenu(std::int32_t niveau, std::int32_t& terug) {
    Tmenuform menu(programma_, niveau, startniveau_,
                   [this](std::int32_t n) { return modules_.bestaat(n); });
    connect(&menu, &Tmenuform::infoGevraagd, this, &TmainForm::info);
    connect(&menu, &Tmenuform::helpGevraagd, this, &TmainForm::help);
    connect(&menu, &Tmenuform::profielGevraagd, this, [this, &menu] { profieleditor(&menu); });
    // The menu comes back where and as large as the user left it.
    if (!menugeometrie_.isEmpty()) menu.restoreGeometry(menugeometrie_);
    // Deferred with a zero timer so the hook runs once exec's event loop is running, with the menu
    // showing.
    if (menuhook_) QTimer::singleShot(0, &menu, [this, &menu] { menuhook_(menu); });
    menu.exec();
    // Saved after every close, so the next menu restores it.
    menugeometrie_ = menu.saveGeometry();
    terug = menu.terugniveau();
    return menu.menukeuze();
}

void TmainForm::hoofdmenu(bool eerste) {
    std::int32_t terug = eersteniveau(eerste, programma_.profielen.profielen.size());
    startniveau_ = 0;
    for (;;) {
        // terug is both in and out: the level to show and the level the menu asks for next. A
        // cancelled save shows the menu again.
        menukeuze_ = toonmenu(terug, terug);
        if (menukeuze_ == -1) {
            if (grafiekloslaten(true)) return;
            continue;
        }
        openmodule(menukeuze_);
    }
}

void TmainForm::startmenu(std::int32_t niveau) {
    std::int32_t terug = niveau;
    for (;;) {
        menukeuze_ = toonmenu(terug, terug);
        // Here 0 leaves the menu as well as -1.
        if (menukeuze_ <= 0) {
            if (grafiekloslaten(true)) return;
            continue;
        }
        openmodule(menukeuze_);
    }
}

void TmainForm::openmodule(std::int32_t nummer) {
    if (!modules_.open(nummer, programma_, nullptr))
        melding(geenmodulemelding(nummer), MELDING_WAARSCHUWING);
}

bool TmainForm::grafiekloslaten(bool terugmogelijk) {
    tfunctielijst* doc = programma_.grafiek.get();
    // True when there is nothing to save, the user answers Nee, or saving works; Annuleer, any
    // other answer or a failed save give false.
    if (!doc || !doc->gewijzigd) return true;
    Knoppen knoppen = Knop::Ja | Knop::Nee;
    if (terugmogelijk) knoppen |= Knop::Annuleer;
    switch (melding(QString::fromUtf8(WIJZIGINGEN_BEWAREN), MELDING_BEVESTIGING, knoppen)) {
    case MR_JA: return bewaargrafiek(*doc);
    case MR_NEE: return true;
    default: return false;
    }
}

bool TmainForm::bewaargrafiek(tfunctielijst& doc) {
    QString pad = QString::fromStdString(doc.bestandspad);
    // With no path yet, a save dialog asks for one in the document folder; cancelling gives an
    // empty path and false.
    if (pad.isEmpty())
        pad =
            chooseSaveFile(nullptr, programma_.toepassing.documentmap,
                           QStringLiteral("Grafiek bestanden|*.grf;*.grp"), QStringLiteral("grf"));
    if (pad.isEmpty()) return false;
    // An empty text from bewaargrf means the graph was saved.
    const QString fout = bewaargrf(doc, metgrfextensie(pad));
    if (!fout.isEmpty()) {
        melding(fout, MELDING_FOUT);
        return false;
    }
    return true;
}

void TmainForm::info() {
    Tinfoform info;
    info.exec();
}

void TmainForm::help(int context) {
    toonhelp(context);
}

void TmainForm::profieleditor(QWidget* ouder) {
    Tleraarform editor(programma_.profielen, programma_.huidig, programma_.bewaarpad, ouder);
    // The editor leaves the chosen index in programma_.huidig, which is applied here.
    connect(&editor, &Tleraarform::toepassen, this,
            [this] { programma_.kiesprofiel(programma_.huidig); });
    connect(&editor, &Tleraarform::helpGevraagd, this, &TmainForm::help);
    editor.zoekeditor = [this](QWidget* o) { modules_.openzoekeditor(programma_, o); };
    editor.exec();
}

} // namespace lumetra
