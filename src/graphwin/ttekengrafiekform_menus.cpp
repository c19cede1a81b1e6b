// The graph window's menus and toolbar: every command gets one action, which
// the menu and the toolbar button share, so a checked state shows in both.
#include <QActionGroup>
#include <QFileInfo>
#include <QInputDialog>
#include <QRegularExpression>

#include <QDockWidget>
#include <QFileDialog>
#include <QMenuBar>
#include <QToolBar>
#include <algorithm>
#include <tuple>

#include "engine/programmastaat.h"
#include "graphwin/knoppictogrammen.h"
#include "graphwin/tprintbmpform.h"
#include "graphwin/ttekengrafiekform.h"
#include "platform/filechooser.h"
#include "platform/versnellers.h"
#include "plot/exporteren.h"
#include "shell/help.h"
#include "shell/modulenummers.h"

namespace lumetra {

// Creates every menu action through maakactie. Actions that other code must reach later are stored
// with houd under a Grafiekactie handle and fetched with actie(). maaktoolbar connects to the
// Openen action, so this has to run first.
void Ttekengrafiekform::maakmenus() {
    QMenuBar* balk = menuBar();

    QMenu* bestand = balk->addMenu(QStringLiteral("&Bestand"));
    // Nieuw does the same as Invoer > Alles verwijderen, including its save question.
    maakactie(bestand, QStringLiteral("&Nieuw"), [this] {
        allesverwijderen();
    })->setShortcut(QKeySequence::New);
    houd(Grafiekactie::Openen,
         maakactie(bestand, QStringLiteral("&Openen"),
                   [this] {
                       stopanimatie();
                       const QString pad = chooseOpenFile(
                           this, omgeving_.documentmap,
                           QStringLiteral("Grafiek bestanden(*.grf)|*.grf;*.grp;*.grx"), {});
                       // The file is chosen first and the save question comes after, so cancelling
                       // either one keeps the current document.
                       if (!pad.isEmpty() && magloslaten()) openen(pad);
                   }))
        ->setShortcut(QKeySequence::Open);
    recentemenu_ = bestand->addMenu(QStringLiteral("&Recente bestanden"));
    // The list is rebuilt each time the menu is about to show, so paths added by openen and
    // opslaanals appear. It is also filled once here.
    connect(recentemenu_, &QMenu::aboutToShow, this, [this] { vulrecentemenu(); });
    vulrecentemenu();
    maakactie(bestand, QStringLiteral("&Opslaan"), [this] {
        opslaan();
    })->setShortcut(QKeySequence::Save);
    // This action is kept as a handle because opslaan triggers it for a document without a path.
    houd(Grafiekactie::OpslaanAls,
         maakactie(bestand, QStringLiteral("Opslaan &Als"),
                   [this] {
                       const QString pad = chooseSaveFile(
                           this, omgeving_.documentmap,
                           QStringLiteral("Grafiek bestanden|*.grf;*.grp"), QStringLiteral("grf"));
                       if (!pad.isEmpty()) opslaanals(pad);
                   }))
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    maakactie(bestand, QStringLiteral("Exporteren Afbeelding"), [this] {
        QString filter;
        const QString pad = QFileDialog::getSaveFileName(
            this, QStringLiteral("Exporteren afbeelding"), omgeving_.documentmap,
            QStringLiteral("PNG-afbeelding (*.png);;SVG-tekening (*.svg);;PDF-document (*.pdf);;"
                           "JPEG-afbeelding (*.jpg *.jpeg);;Bitmap (*.bmp)"),
            &filter);
        if (pad.isEmpty()) return;
        // A name without a suffix takes the one of the chosen filter.
        QString doel = pad;
        // A suffix is added only when the name has no dot and exportsoort does not recognise it.
        // The text from the first "*." up to the next space or ")" of the chosen filter is
        // appended. For "JPEG-afbeelding (*.jpg *.jpeg)" and the name "plot" this gives
        // "plot.jpg".
        if (exportsoort(doel) == Exportsoort::Onbekend &&
            !QFileInfo(doel).fileName().contains('.')) {
            const qsizetype ster = filter.indexOf(QLatin1String("*."));
            doel += filter.mid(ster + 1,
                               filter.indexOf(QRegularExpression(QStringLiteral("[ )]")), ster) -
                                   ster - 1);
        }
        // A name that has a dot but an unknown suffix is passed on unchanged; any error comes back
        // from exporteren.
        exporteren(doel);
    });
    maakactie(bestand, QStringLiteral("&Instellen Printer"), [this] { printerinstellen(this); });
    bestand->addSeparator();
    maakactie(bestand, QStringLiteral("&Hoofdmenu"), [this] {
        // Hoofdmenu closes this window.
        close();
    })->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_W));

    QMenu* invoer = balk->addMenu(QStringLiteral("&Invoer"));
    maakactie(invoer, QStringLiteral("Nieuw voorschrift"), [this] { nieuwvoorschrift(); });
    maakactie(invoer, QStringLiteral("Nieuwe &Tabel"), [this] { nieuwetabel(); });
    maakactie(invoer, QStringLiteral("Nieuwe &Kromme"), [this] { nieuwekromme(); });
    // The same handler serves both entries: false for the sum and true for the difference.
    maakactie(invoer, QStringLiteral("&Somgrafiek"), [this] { somgrafiek(false); });
    maakactie(invoer, QStringLiteral("&Verschilgrafiek"), [this] { somgrafiek(true); });
    maakactie(invoer, QStringLiteral("&Wijzigen"), [this] { wijzigen(); });
    maakactie(invoer, QStringLiteral("Alles &verwijderen"), [this] { allesverwijderen(); });

    QMenu* assen = balk->addMenu(QStringLiteral("&Assen"));
    maakactie(assen, QStringLiteral("Assen instellen"), [this] { asseninstellen(); });
    maakactie(assen, QStringLiteral("Namen assen"), [this] { namenassen(); });
    maakactie(assen, QStringLiteral("Orthonormaal"), [this] { orthonormaal(); });
    // The action is checkable; the slot reads the new checked state. The first argument to
    // zetlogaritmisch is true for the x axis and false for the y axis.
    houd(Grafiekactie::XLogaritmisch,
         maakactie(
             assen, QStringLiteral("&x-as logaritmisch"),
             [this] { zetlogaritmisch(true, actie(Grafiekactie::XLogaritmisch)->isChecked()); },
             true));
    houd(Grafiekactie::YLogaritmisch,
         maakactie(
             assen, QStringLiteral("&y-as logaritmisch"),
             [this] { zetlogaritmisch(false, actie(Grafiekactie::YLogaritmisch)->isChecked()); },
             true));
    // Each step changes the letter size by 2, up or down.
    maakactie(assen, QStringLiteral("Grotere letters"), [this] {
        letters(2);
    })->setShortcut(QKeySequence::ZoomIn);
    maakactie(assen, QStringLiteral("Kleinere letters"), [this] {
        letters(-2);
    })->setShortcut(QKeySequence::ZoomOut);
    maakactie(assen, QStringLiteral("Lijndikte"), [this] { asdikte(); });
    QMenu* rooster = assen->addMenu(QStringLiteral("Rooster"));
    // The group makes the three grid choices exclusive. Their handles let openen check the one the
    // document uses.
    auto* roostergroep = new QActionGroup(this);
    const std::tuple<const char*, std::int32_t, Grafiekactie> roosters[] = {
        {"Geen", RASTER_GEEN, Grafiekactie::RoosterGeen},
        {"Stippen", RASTER_STIPPEN, Grafiekactie::RoosterStippen},
        {"Lijnen", RASTER_LIJNEN, Grafiekactie::RoosterLijnen}};
    for (const auto& [naam, soort, handvat] : roosters)
        roostergroep->addAction(houd(handvat, maakactie(
                                                  rooster, QString::fromLatin1(naam),
                                                  [this, s = soort] { this->rooster(s); }, true)));

    QMenu* tabellen = balk->addMenu(QStringLiteral("&Tabellen"));
    maakactie(tabellen, QStringLiteral("&Horizontale tabel"), [this] { waardetabel(true); });
    maakactie(tabellen, QStringLiteral("&Verticale tabel"), [this] { waardetabel(false); });
    maakactie(tabellen, QStringLiteral("Omzetten"), [this] { omzetten(false); });
    maakactie(tabellen, QStringLiteral("Regressie"), [this] { omzetten(true); });
    maakactie(tabellen, QStringLiteral("Tabel importeren"), [this] { tabelimporteren(); });

    QMenu* beeld = balk->addMenu(QStringLiteral("&Beeld"));
    houd(Grafiekactie::Schuifbalken,
         maakactie(
             beeld, QStringLiteral("&Schuifbalken"),
             [this] { toonschuifbalken(actie(Grafiekactie::Schuifbalken)->isChecked()); }, true));
    maakactie(beeld, QStringLiteral("Tekst toevoegen"), [this] {
        bool ok = false;
        const QString t =
            QInputDialog::getText(this, QStringLiteral("Tekstinvoer"), QStringLiteral("Geef tekst"),
                                  QLineEdit::Normal, QString(), &ok);
        if (!ok || t.isEmpty()) return;
        // The text goes at the last click when that lies inside the drawing area, otherwise at its
        // centre.
        const QPoint p =
            vlak_->rect().contains(laatsteklik_) ? laatsteklik_ : vlak_->rect().center();
        tekstop(p, t);
    });
    QMenu* mode = beeld->addMenu(QStringLiteral("Tekenmode"));
    auto* modegroep = new QActionGroup(this);
    const char* const modes[] = {"Lijnplot", "Puntplot", "Randomplot", "Binaryplot"};
    // tekenmodus gets the position in modes, so the hidden third entry still holds 2 and
    // Binaryplot keeps 3.
    for (int m = 0; m < 4; ++m) {
        QAction* a = maakactie(
            mode, QString::fromLatin1(modes[m]), [this, m] { tekenmodus(m); }, true);
        a->setVisible(m != 2); // the random plot is not offered
        modegroep->addAction(a);
    }
    QMenu* punten = beeld->addMenu(QStringLiteral("Aantal berekende punten"));
    auto* puntengroep = new QActionGroup(this);
    const char* const dichtheden[] = {"Een paar punten", "Normaal", "Veel punten"};
    // The density is passed as 0, 1 or 2 in the order of dichtheden.
    for (int d = 0; d < 3; ++d)
        puntengroep->addAction(maakactie(
            punten, QString::fromLatin1(dichtheden[d]), [this, d] { puntdichtheid(d); }, true));
    QMenu* anim = beeld->addMenu(QStringLiteral("Animatie"));
    auto* snelheden = new QActionGroup(this);
    const std::pair<const char*, std::int32_t> snel[] = {{"Zeer langzaam", ANIMATIE_ZEERLANGZAAM},
                                                         {"Langzaam", ANIMATIE_LANGZAAM},
                                                         {"Normaal", ANIMATIE_NORMAAL}};
    for (const auto& [naam, s] : snel)
        snelheden->addAction(maakactie(
            anim, QString::fromLatin1(naam), [this, s = s] { document().animatiesnelheid = s; },
            true));
    anim->addSeparator();
    auto* animwijze = new QActionGroup(this);
    animwijze->addAction(maakactie(
        anim, QStringLiteral("Eén functie"), [this] { document().animeereen = true; }, true));
    animwijze->addAction(maakactie(
        anim, QStringLiteral("Tegelijk"), [this] { document().animeereen = false; }, true));
    maakactie(beeld, QStringLiteral("Lijndikte grafiek"), [this] { grafiekdikte(); });
    QMenu* tracemenu = beeld->addMenu(QStringLiteral("&Trace"));
    auto* tracewijze = new QActionGroup(this);
    const std::tuple<const char*, std::int32_t, Grafiekactie> tracemodi[] = {
        {"&Continue", TRACE_CONTINUE, Grafiekactie::TraceContinue},
        {"&Stapjes", TRACE_STAPJES, Grafiekactie::TraceStapjes}};
    // Changing the trace mode or range refreshes the running trace at once.
    for (const auto& [naam, modus, handvat] : tracemodi)
        tracewijze->addAction(houd(handvat, maakactie(
                                                tracemenu, QString::fromLatin1(naam),
                                                [this, m = modus] {
                                                    document().tracemodus = m;
                                                    vernieuwtrace();
                                                },
                                                true)));
    tracemenu->addSeparator();
    auto* tracealles = new QActionGroup(this);
    tracealles->addAction(maakactie(
        tracemenu, QStringLiteral("&Eén functie"),
        [this] {
            document().tracealles = false;
            vernieuwtrace();
        },
        true));
    tracealles->addAction(maakactie(
        tracemenu, QStringLiteral("&Tegelijk"),
        [this] {
            document().tracealles = true;
            vernieuwtrace();
        },
        true));
    houd(Grafiekactie::VeelDecimalen,
         maakactie(
             beeld, QStringLiteral("Veel decimalen"),
             [this] { veeldecimalen(actie(Grafiekactie::VeelDecimalen)->isChecked()); }, true));
    // The choice is the program's, and may have been made before this window.
    actie(Grafiekactie::VeelDecimalen)->setChecked(programmastaat().veeldecimalen);

    QMenu* extra = balk->addMenu(QStringLiteral("&Extra"));
    // An entry is visible only when the modulebestaat callback is set and returns true for its
    // number.
    const std::pair<const char*, std::int32_t> modules[] = {
        {"Toenamen", 1004}, {"Hellingen", 2001}, {"Oppervlakten", 2002}};
    for (const auto& [naam, nummer] : modules) {
        QAction* a = maakactie(extra, QString::fromLatin1(naam), [this, n = nummer] {
            if (!omgeving_.openmodule) return;
            // The window is hidden while openmodule runs and shown again once it returns;
            // afterwards the document is reported as changed.
            hide();
            omgeving_.openmodule(n);
            show();
            documentgewijzigd(true);
        });
        a->setVisible(omgeving_.modulebestaat && omgeving_.modulebestaat(nummer));
    }
    const QList<QAction*> extras = extra->actions();
    // The whole Extra menu is hidden when none of its entries is visible.
    extra->menuAction()->setVisible(
        std::any_of(extras.begin(), extras.end(), [](QAction* a) { return a->isVisible(); }));

    QMenu* vraag = balk->addMenu(QStringLiteral("?"));
    maakactie(vraag, QStringLiteral("Help"), [] {
        toonhelp(HELP_GRAFIEKEN);
    })->setShortcut(QKeySequence::HelpContents);
    maakactie(vraag, QStringLiteral("Info"), [this] {
        // Info does nothing when no info callback is set.
        if (omgeving_.info) omgeving_.info();
    });
    // Entries without a letter of their own get a free one.
    geefversnellers(balk);
}

// Builds the toolbar. voeg creates a button, passes its checked state to the handler and stores
// the action in knoppen_ under its Grafiekknop number. The Openen and curve-trace buttons go
// through houd instead, so they can be reached with actie().
void Ttekengrafiekform::maaktoolbar() {
    toolbar_ = addToolBar(QStringLiteral("Knoppen"));
    toolbar_->setObjectName(QStringLiteral("knoppen"));
    toolbar_->setIconSize(QSize(24, 24));
    toolbar_->setMovable(false);
    auto voeg = [this](Grafiekknop nummer, Knoppictogram beeld, const QString& hint,
                       std::function<void(bool)> doe, bool aanuit = false) {
        QAction* a = toolbar_->addAction(knoppictogram(beeld), hint);
        a->setToolTip(hint);
        a->setCheckable(aanuit);
        // A button that is not checkable passes false.
        connect(a, &QAction::triggered, this, [doe = std::move(doe)](bool aan) { doe(aan); });
        knoppen_[nummer] = a;
        return a;
    };
    voeg(KNOP_ALLESVERWIJDEREN, Knoppictogram::AllesVerwijderen,
         QStringLiteral("Alles verwijderen"), [this](bool) { allesverwijderen(); });
    QAction* open =
        houd(Grafiekactie::OpenenKnop, toolbar_->addAction(knoppictogram(Knoppictogram::Openen),
                                                           QStringLiteral("Openen bestand")));
    // The Openen button triggers the menu's Openen action, so the open dialog and save question
    // live in one place.
    connect(open, &QAction::triggered, actie(Grafiekactie::Openen), &QAction::trigger);
    voeg(KNOP_OPENENBEWAREN, Knoppictogram::Opslaan, QStringLiteral("Bewaar bestand"),
         [this](bool) { opslaan(); });
    voeg(KNOP_KLEMBORD, Knoppictogram::Klembord, QStringLiteral("Klembord"),
         [this](bool) { klembord(); });
    voeg(KNOP_PRINTER, Knoppictogram::Printer, QStringLiteral("Printer"),
         [this](bool) { printen(); });
    toolbar_->addSeparator();
    voeg(KNOP_VOORSCHRIFT, Knoppictogram::NieuwVoorschrift, QStringLiteral("Nieuw voorschrift"),
         [this](bool) { nieuwvoorschrift(); });
    voeg(KNOP_TABEL, Knoppictogram::NieuweTabel, QStringLiteral("Nieuwe tabel"),
         [this](bool) { nieuwetabel(); });
    voeg(KNOP_KROMME, Knoppictogram::NieuweKromme, QStringLiteral("Nieuwe kromme"),
         [this](bool) { nieuwekromme(); });
    toolbar_->addSeparator();
    voeg(KNOP_ASSEN, Knoppictogram::AssenInstellen, QStringLiteral("Assen instellen"),
         [this](bool) { asseninstellen(); });
    voeg(KNOP_ORTHONORMAAL, Knoppictogram::Orthonormaal, QStringLiteral("Orthonormaal"),
         [this](bool) { orthonormaal(); });
    voeg(KNOP_INZOOMEN, Knoppictogram::Inzoomen, QStringLiteral("Inzoomen"),
         [this](bool) { inzoomen(); });
    voeg(KNOP_UITZOOMEN, Knoppictogram::Uitzoomen, QStringLiteral("Uitzoomen"),
         [this](bool) { uitzoomen(); });
    voeg(
        KNOP_SLEPEN, Knoppictogram::Slepen, QStringLiteral("Slepen grafiek"), [](bool) {}, true);
    voeg(KNOP_ORIGINEEL, Knoppictogram::Origineel, QStringLiteral("Origineel"),
         [this](bool) { origineel(); });
    toolbar_->addSeparator();
    voeg(
        KNOP_ANIMATIE, Knoppictogram::Animatie, QStringLiteral("Animatie"),
        [this](bool aan) { animatie(aan); }, true);
    voeg(
        KNOP_TOENAMEN, Knoppictogram::Toenamen, QStringLiteral("Toenamen diagram"),
        [this](bool aan) { toenamen(aan); }, true);
    voeg(
        KNOP_TRACE, Knoppictogram::Trace, QStringLiteral("Trace functie"),
        [this](bool aan) { trace(aan); }, true);
    // These two buttons are kept as handles. trackromme and vernieuwkrommetrace set the Trace
    // kromme check state through actie(), and the button's triggered signal is connected after the
    // loop.
    for (auto [handvat, beeld, hint, aanuit] :
         {std::tuple{Grafiekactie::TraceKromme, Knoppictogram::TraceKromme,
                     QStringLiteral("Trace kromme"), true},
          std::tuple{Grafiekactie::TabelTraceKromme, Knoppictogram::TabelTraceKromme,
                     QStringLiteral("Tabel bij trace kromme"), false}}) {
        QAction* a = houd(handvat, toolbar_->addAction(knoppictogram(beeld), hint));
        a->setToolTip(hint);
        a->setCheckable(aanuit);
    }
    connect(actie(Grafiekactie::TraceKromme), &QAction::triggered, this,
            [this](bool aan) { trackromme(aan); });
    connect(actie(Grafiekactie::TabelTraceKromme), &QAction::triggered, this,
            [this] { krommetabel(); });
    voeg(KNOP_UITKOMST, Knoppictogram::UitkomstEnHelling, QStringLiteral("Uitkomst en helling"),
         [this](bool) { uitkomst(); });
    voeg(
        KNOP_LIJST, Knoppictogram::Lijst, QStringLiteral("Lijst van formules en tabellen"),
        [this](bool aan) { toonlijst(aan); }, true);
    // The Opdracht button has no handler.
    voeg(KNOP_OPDRACHT, Knoppictogram::Opdracht, QStringLiteral("Opdracht"), [](bool) {});
    toolbar_->addSeparator();
    voeg(KNOP_HELP, Knoppictogram::Help, QStringLiteral("Help"),
         [](bool) { toonhelp(HELP_GRAFIEKEN); });
    voeg(KNOP_SLUITEN, Knoppictogram::Sluiten, QStringLiteral("Sluiten"),
         [this](bool) { close(); });
}

} // namespace lumetra
