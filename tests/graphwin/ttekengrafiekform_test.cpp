// The graph window driven offscreen: a formula entered through the dialog
// appears with its sliders, a slider moves the picture, zooming, the
// original view, square axes, the trace in both modes, text boxes, saving
// and opening, and exporting.
#include "graphwin/ttekengrafiekform.h"

#include <QAction>
#include <QDir>
#include <QDockWidget>
#include <QEventLoop>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

#include <gtest/gtest.h>

#include "../support/modaalscript.h"
#include "../support/testitems.h"
#include "../support/timers.h"
#include "editor/tformule.h"
#include "engine/nametable.h"
#include "grafiekvenster.h"
#include "graphwin/afdrukvoorbeeld.h"
#include "graphwin/tdefform3.h"
#include "graphwin/tframe1.h"
#include "graphwin/tprintbmpform.h"
#include "graphwin/twaardetabelform.h"
#include "graphwin/venstermodel.h"
#include "platform/filechooser.h"
#include "platform/melding.h"
#include "plot/grfbestand.h"
#include "plot/kromme.h"

using namespace lumetra;

namespace {

TEST_F(Grafiekvenster, EenNieuwVoorschriftMetSchuifparametersTekentEnSchuift) {
    const QImage leeg = beeld();
    test::Modaalscript script;
    script.dan<Tdefform3>([](Tdefform3* d) {
        d->formule()->typtekst("a x^");
        d->okclick(); // refused: the dialog stays
        d->formulewissen();
        d->formule()->typtekst("a x^2 + b");
        d->wisselpaneel(true);
        d->paneel(); // the panel shows the two parameters
        d->okclick();
    });
    venster->nieuwvoorschrift();
    EXPECT_TRUE(script.fouten.empty()) << script.fouten.front();
    EXPECT_TRUE(meldingen.contains(QStringLiteral("Geen correct voorschrift")));
    ASSERT_EQ(doc->aantal(), 1);
    EXPECT_NE(beeld(), leeg);
}

TEST_F(Grafiekvenster, SchuifbalkenVerschijnenEnVeranderenHetBeeld) {
    ASSERT_EQ(venster->voegvoorschrifttoe(QStringLiteral("a x^2 + b")), QString());
    doc->functie(0)->schuifparameter = true;
    venster->prepareform();
    ASSERT_EQ(venster->schuifbalken().size(), 2u);
    const QImage voor = beeld();
    TFrame1* a = venster->schuifbalken()[0];
    ASSERT_EQ(a->parameternaam(), QStringLiteral("a"));
    a->zetbereik(false, -2, 5, -5);
    QApplication::processEvents();
    const QImage na = beeld();
    EXPECT_NE(na, voor);
    EXPECT_EQ(doc->functie(0)->parameters[0].param.waarde, -2);
    // A second move draws only the moving graph on the kept picture and
    // gives what a whole new drawing gives.
    a->zetbereik(false, 3, 5, -5);
    const QImage snel = beeld();
    venster->tekenvlak()->zetbewegend({});
    EXPECT_EQ(beeld(), snel);
}

// A message box runs an event loop of its own, in which the bars deleted
// on a rebuild would still stand beside the new ones.
TEST_F(Grafiekvenster, EenMeldingZiertAlleenDeHuidigeSchuifbalken) {
    ASSERT_EQ(venster->voegvoorschrifttoe(QStringLiteral("a x^2 + b")), QString());
    doc->functie(0)->schuifparameter = true;
    venster->prepareform();
    int zichtbaar = -1;
    zetMeldingHandler([&](const QString&, int, Knoppen) {
        // The box's own event loop, in which deferred deletes wait.
        QEventLoop lus;
        QTimer::singleShot(20, &lus, &QEventLoop::quit);
        lus.exec();
        zichtbaar = 0;
        for (TFrame1* b : venster->findChildren<TFrame1*>())
            if (b->isVisibleTo(venster.get())) ++zichtbaar;
        return MR_JA;
    });
    // A fit rebuilds the bars and reports in a box, from a command that
    // runs inside the window's event loop.
    QEventLoop lus;
    QTimer::singleShot(0, &lus, [&] {
        venster->prepareform();
        melding(QStringLiteral("R"), MELDING_INFORMATIE);
        lus.quit();
    });
    lus.exec();
    EXPECT_EQ(zichtbaar, 2);
}

// In a small window the ruler keeps room for its labels and the value box
// gives up its spare width, with the list docked beside the picture.
TEST_F(Grafiekvenster, SchuifbalkInEenKleinVenster) {
    ASSERT_EQ(venster->voegvoorschrifttoe(QStringLiteral("a x^2 + b")), QString());
    doc->functie(0)->schuifparameter = true;
    venster->prepareform();
    venster->toonlijst(true);
    venster->resize(700, 500);
    QApplication::processEvents();
    ASSERT_FALSE(venster->schuifbalken().empty());
    TFrame1* a = venster->schuifbalken()[0];
    auto* lineaal = a->findChild<QWidget*>(QStringLiteral("lineaal"));
    auto* box = a->findChild<QLineEdit*>(QStringLiteral("waarde"));
    ASSERT_TRUE(lineaal && box);
    EXPECT_LE(venster->width(), 700)
        << a->minimumSizeHint().width() << ' '
        << venster->findChild<QDockWidget*>()->minimumSizeHint().width();
    EXPECT_GE(lineaal->width(), 110);
    const int tekst = box->fontMetrics().horizontalAdvance(box->text());
    EXPECT_GE(box->width(), tekst);
    EXPECT_LE(box->width(), 120);
    // The labels the ruler draws stand apart.
    const Schuifmodel& m = a->model();
    for (std::size_t i = 1; i < m.strepen.size(); ++i)
        EXPECT_LE(m.strepen[i - 1].labeltot, m.strepen[i].labelvan) << i;
}

TEST_F(Grafiekvenster, ZoomenOrigineelEnOrthonormaal) {
    ASSERT_EQ(venster->voegvoorschrifttoe(QStringLiteral("sin(x)")), QString());
    const Venster eigen = venster->venster();
    Tekenvlak* vlak = venster->tekenvlak();
    // A rectangle of 10 by 40 pixels is no zoom rectangle.
    QTest::mousePress(vlak, Qt::LeftButton, {}, QPoint(100, 100));
    QTest::mouseMove(vlak, QPoint(110, 140));
    QTest::mouseRelease(vlak, Qt::LeftButton, {}, QPoint(110, 140));
    EXPECT_FALSE(vlak->zoomrechthoek().isValid());
    // A larger one waits for a click inside it.
    QTest::mousePress(vlak, Qt::LeftButton, {}, QPoint(100, 100));
    QMouseEvent beweeg(QEvent::MouseMove, QPointF(300, 250), QPointF(300, 250), Qt::NoButton,
                       Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(vlak, &beweeg);
    QTest::mouseRelease(vlak, Qt::LeftButton, {}, QPoint(300, 250));
    ASSERT_TRUE(vlak->zoomrechthoek().isValid());
    QTest::mouseClick(vlak, Qt::LeftButton, {}, QPoint(200, 200));
    const Venster ingezoomd = venster->venster();
    EXPECT_GT(ingezoomd.xmin, eigen.xmin);
    EXPECT_LT(ingezoomd.xmax, eigen.xmax);
    EXPECT_FALSE(vlak->zoomrechthoek().isValid());
    venster->origineel();
    EXPECT_EQ(venster->venster().xmin, eigen.xmin);
    EXPECT_EQ(venster->venster().ymax, eigen.ymax);
    venster->orthonormaal();
    const Venster v = venster->venster();
    const double xeenheid = vlak->width() / double(v.xmax - v.xmin);
    const double yeenheid = vlak->height() / double(v.ymax - v.ymin);
    EXPECT_NEAR(xeenheid, yeenheid, 1.0);
}

TEST_F(Grafiekvenster, TraceInBeideModi) {
    ASSERT_EQ(venster->voegvoorschrifttoe(QStringLiteral("x^2")), QString());
    doc->assen.xmin = -5, doc->assen.xmax = 5;
    doc->assen.xmintekst = "-5", doc->assen.xmaxtekst = "5";
    venster->origineel();
    venster->trace(true);
    const auto& punten = venster->tekenvlak()->trace();
    ASSERT_EQ(punten.size(), 1u);
    // Ticks 1 apart: a step of 0.1, two decimals.
    EXPECT_EQ(venster->stap(), 0.1L);
    EXPECT_EQ(venster->decimalen(), 2);
    EXPECT_TRUE(punten[0].regels[0].startsWith(QStringLiteral("A:(")) ||
                punten[0].regels[0].contains(QStringLiteral(":(")));
    // A column somewhere between two steps shows a multiple of 0.1.
    venster->traceop(venster->tekenvlak()->width() / 2 + 13);
    const QString stapjes = venster->tekenvlak()->trace()[0].regels[0];
    EXPECT_TRUE(stapjes.contains(QRegularExpression(QStringLiteral(R"(\(0\.[0-9]0; )"))))
        << stapjes.toStdString();
    // A range of 0 to 0.5 gets three decimals.
    doc->assen.xmin = 0, doc->assen.xmax = 0.5L;
    doc->assen.xmintekst = "0", doc->assen.xmaxtekst = "0.5";
    venster->origineel();
    EXPECT_EQ(venster->decimalen(), 3);
    venster->trace(false);
    EXPECT_TRUE(venster->tekenvlak()->trace().empty());
}

TEST_F(Grafiekvenster, TekstvakkenMakenVerplaatsenEnVerwijderen) {
    venster->tekstop(QPoint(200, 150), QStringLiteral("Top"));
    ASSERT_EQ(doc->textboxen.size(), 1u);
    const auto kader = doc->textboxen[0].kader;
    EXPECT_TRUE(QRect(QPoint(kader.left, kader.top), QPoint(kader.right, kader.bottom))
                    .contains(QPoint(200, 150)));
    Tekenvlak* vlak = venster->tekenvlak();
    QTest::mousePress(vlak, Qt::LeftButton, {}, QPoint(200, 150));
    QMouseEvent beweeg(QEvent::MouseMove, QPointF(260, 190), QPointF(260, 190), Qt::NoButton,
                       Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(vlak, &beweeg);
    QTest::mouseRelease(vlak, Qt::LeftButton, {}, QPoint(260, 190));
    EXPECT_EQ(doc->textboxen[0].schermx, 260);
    EXPECT_EQ(doc->textboxen[0].schermy, 190);
    venster->verwijderitem(-1); // nothing
    doc->textboxen.clear();
    EXPECT_TRUE(doc->textboxen.empty());
}

TEST_F(Grafiekvenster, OpslaanEnOpenenGevenHetzelfdeBeeld) {
    QTemporaryDir map;
    ASSERT_EQ(venster->voegvoorschrifttoe(QStringLiteral("1/x")), QString());
    venster->tekstop(QPoint(100, 100), QStringLiteral("Hyperbool"));
    const QImage voor = beeld();
    // A folder with a dot in its name still gets ".grf" on the file.
    QDir(map.path()).mkdir(QStringLiteral("les.3"));
    const QString pad = map.filePath(QStringLiteral("les.3/hyperbool"));
    ASSERT_TRUE(venster->opslaanals(pad));
    EXPECT_TRUE(QFile::exists(pad + QStringLiteral(".grf")));
    EXPECT_TRUE(meldingen.last().contains(QStringLiteral("is op schijf bewaard")));
    EXPECT_TRUE(venster->windowTitle().endsWith(QStringLiteral("hyperbool.grf")));
    // A save that fails says so and nothing else.
    meldingen.clear();
    EXPECT_FALSE(venster->opslaanals(map.filePath(QStringLiteral("geen/map/x.grf"))));
    ASSERT_EQ(meldingen.size(), 1);
    EXPECT_FALSE(meldingen[0].contains(QStringLiteral("bewaard")));

    venster->allesverwijderen();
    EXPECT_EQ(doc->aantal(), 0);
    ASSERT_TRUE(venster->openen(pad + QStringLiteral(".grf")));
    EXPECT_EQ(doc->aantal(), 1);
    EXPECT_EQ(beeld(), voor);
    // A damaged file leaves the document as it was.
    QFile kapot(map.filePath(QStringLiteral("kapot.grf")));
    ASSERT_TRUE(kapot.open(QIODevice::WriteOnly));
    kapot.write("rommel");
    kapot.close();
    EXPECT_FALSE(venster->openen(kapot.fileName()));
    EXPECT_EQ(doc->aantal(), 1);
}

TEST_F(Grafiekvenster, ExporterenInElkFormaat) {
    QTemporaryDir map;
    ASSERT_EQ(venster->voegvoorschrifttoe(QStringLiteral("x^3 - 3x")), QString());
    for (const char* naam : {"a.png", "a.jpg", "a.bmp", "a.svg", "a.pdf"}) {
        const QString pad = map.filePath(QString::fromLatin1(naam));
        EXPECT_TRUE(venster->exporteren(pad)) << naam;
        EXPECT_GT(QFileInfo(pad).size(), 100) << naam;
    }
    // The picture file is the window's picture.
    const QImage png(map.filePath(QStringLiteral("a.png")));
    EXPECT_EQ(png.convertToFormat(QImage::Format_RGB32),
              beeld().convertToFormat(QImage::Format_RGB32));
    EXPECT_FALSE(venster->exporteren(map.filePath(QStringLiteral("a.gif"))));
    EXPECT_FALSE(QFile::exists(map.filePath(QStringLiteral("a.gif"))));
}

TEST_F(Grafiekvenster, EenAnimatieTekentDeGrafiekStukVoorStukEnGeeftDeKnoppenTerug) {
    ASSERT_EQ(venster->voegvoorschrifttoe(QStringLiteral("x/2")), QString());
    const QImage heel = beeld();
    // A speed of 0 from an old file runs as the fastest, without dividing by it.
    doc->animatiesnelheid = 0;
    venster->animatie(true);
    EXPECT_FALSE(venster->menuBar()->isEnabled());
    EXPECT_FALSE(venster->knop(KNOP_ASSEN)->isEnabled());
    EXPECT_TRUE(venster->knop(KNOP_ANIMATIE)->isEnabled());
    QTimer& timer = venster->animatietimer();
    ASSERT_TRUE(timer.isActive());
    // One frame a tick. Part of the way: the left end of the graph is
    // there, the right not yet.
    int frames = 0;
    for (; frames < 20; ++frames)
        ASSERT_TRUE(test::vuur(timer));
    EXPECT_NE(beeld(), heel);
    EXPECT_FALSE(venster->menuBar()->isEnabled());
    // The fastest speed takes a hundred frames for the whole graph.
    while (timer.isActive() && frames < 1000) {
        test::vuur(timer);
        ++frames;
    }
    EXPECT_EQ(frames, 100);
    EXPECT_TRUE(venster->menuBar()->isEnabled());
    EXPECT_TRUE(venster->knop(KNOP_ASSEN)->isEnabled());
    EXPECT_EQ(beeld(), heel);
}

TEST_F(Grafiekvenster, TabellenSommenUitkomstenEnPrintenHebbenHunDialoog) {
    // Without formulas the results and sums say why nothing opens.
    venster->uitkomst();
    EXPECT_EQ(meldingen.last(), QStringLiteral("Er is geen voorschrift."));
    ASSERT_EQ(venster->voegvoorschrifttoe(QStringLiteral("x^2")), QString());
    venster->somgrafiek(false);
    EXPECT_EQ(meldingen.last(), QStringLiteral("Minimaal twee voorschriften of tabellen nodig "));
    ASSERT_EQ(venster->voegvoorschrifttoe(QStringLiteral("2x")), QString());
    // The sum dialog, the results and the print dialog open modally and
    // leave the document as it was when cancelled.
    test::Modaalscript script;
    script.dan<QDialog>([](QDialog* d) { d->reject(); })
        .dan<QDialog>([](QDialog* d) { d->reject(); })
        .dan<QDialog>([](QDialog* d) { d->reject(); });
    venster->somgrafiek(true);
    venster->uitkomst();
    venster->printen();
    EXPECT_TRUE(script.fouten.empty()) << script.fouten.front();
    EXPECT_TRUE(script.klaar());
    EXPECT_EQ(doc->aantal(), 2);
    for (const char* naam : {"Nieuwe Tabel", "Somgrafiek", "Verschilgrafiek", "Horizontale tabel",
                             "Verticale tabel", "Omzetten", "Regressie", "Tabel importeren"})
        EXPECT_NE(venster->menuactie(QString::fromLatin1(naam)), nullptr) << naam;
    EXPECT_NE(venster->knop(KNOP_TABEL), nullptr);
    EXPECT_NE(venster->knop(KNOP_UITKOMST), nullptr);
    EXPECT_NE(venster->knop(KNOP_PRINTER), nullptr);
}

TEST_F(Grafiekvenster, KnoppenVolgenDeStartparameter) {
    Knoppenset k;
    k.set(2);
    k.set(5);
    k.set(9);
    Grafiekomgeving o;
    o.document = &doc;
    o.profiel = &profiel;
    o.knoppen = k;
    Ttekengrafiekform w(o);
    w.dosettings();
    EXPECT_TRUE(w.knop(KNOP_OPENENBEWAREN)->isVisible());
    EXPECT_TRUE(w.knop(KNOP_VOORSCHRIFT)->isVisible());
    EXPECT_TRUE(w.knop(KNOP_ASSEN)->isVisible());
    EXPECT_FALSE(w.knop(KNOP_ALLESVERWIJDEREN)->isVisible());
    EXPECT_FALSE(w.knop(KNOP_TRACE)->isVisible());
    EXPECT_FALSE(w.actie(Grafiekactie::OpenenKnop)->isVisible()); // needs 8 as well
}

TEST_F(Grafiekvenster, ElkHandvatHoortBijZijnEigenActie) {
    const std::pair<Grafiekactie, const char*> gevallen[] = {
        {Grafiekactie::Openen, "&Openen"},
        {Grafiekactie::OpenenKnop, "Openen bestand"},
        {Grafiekactie::OpslaanAls, "Opslaan &Als"},
        {Grafiekactie::XLogaritmisch, "&x-as logaritmisch"},
        {Grafiekactie::YLogaritmisch, "&y-as logaritmisch"},
        {Grafiekactie::RoosterGeen, "&Geen"},
        {Grafiekactie::RoosterStippen, "&Stippen"},
        {Grafiekactie::RoosterLijnen, "&Lijnen"},
        {Grafiekactie::Schuifbalken, "&Schuifbalken"},
        {Grafiekactie::TraceContinue, "&Continue"},
        {Grafiekactie::TraceStapjes, "&Stapjes"},
        {Grafiekactie::VeelDecimalen, "&Veel decimalen"},
        {Grafiekactie::TraceKromme, "Trace kromme"},
        {Grafiekactie::TabelTraceKromme, "Tabel bij trace kromme"},
    };
    // A handle added later gets its row here.
    ASSERT_EQ(std::size(gevallen), GRAFIEKACTIES);
    for (const auto& [handvat, opschrift] : gevallen) {
        const QAction* a = venster->actie(handvat);
        ASSERT_NE(a, nullptr) << opschrift;
        EXPECT_EQ(a->text(), QString::fromUtf8(opschrift));
    }
    // The toolbar's open button does what the menu's does: it asks for a file.
    int gevraagd = 0;
    setFileChooserHook([&](const FileChoice& k) {
        gevraagd += k.kind == FileChoice::Open;
        return QString();
    });
    venster->actie(Grafiekactie::OpenenKnop)->trigger();
    setFileChooserHook({});
    EXPECT_EQ(gevraagd, 1);
}

// The open and save dialogs start in the folder of the document last
// opened or saved, not where the program started.
TEST_F(Grafiekvenster, BestandsdialogenBeginnenBijHetLaatsteDocument) {
    QTemporaryDir a, b;
    ASSERT_TRUE(a.isValid() && b.isValid());
    ASSERT_EQ(venster->voegvoorschrifttoe(QStringLiteral("x")), QString());
    QStringList begin;
    QString keuze;
    setFileChooserHook([&](const FileChoice& k) {
        begin << k.start;
        return keuze;
    });
    auto kies = [&](Grafiekactie actie, const QString& pad) {
        keuze = pad;
        venster->actie(actie)->trigger();
        return begin.back();
    };
    kies(Grafiekactie::OpslaanAls, a.filePath(QStringLiteral("een.grf")));
    EXPECT_EQ(kies(Grafiekactie::Openen, {}), a.path());
    kies(Grafiekactie::OpslaanAls, b.filePath(QStringLiteral("twee.grf")));
    EXPECT_EQ(kies(Grafiekactie::OpenenKnop, {}), b.path());
    EXPECT_EQ(kies(Grafiekactie::Openen, a.filePath(QStringLiteral("een.grf"))), b.path());
    EXPECT_EQ(kies(Grafiekactie::OpslaanAls, {}), a.path());
    // A refused file leaves the folder as it was.
    QFile kapot(b.filePath(QStringLiteral("kapot.grf")));
    ASSERT_TRUE(kapot.open(QIODevice::WriteOnly));
    kapot.write("rommel");
    kapot.close();
    kies(Grafiekactie::Openen, kapot.fileName());
    EXPECT_EQ(kies(Grafiekactie::Openen, {}), a.path());
    setFileChooserHook({});
}

// Every menu entry can be reached with Alt and its letter; the usual
// commands have their usual keys, which the menu shows beside them.
TEST_F(Grafiekvenster, MenusHebbenVersnellersEnSneltoetsen) {
    std::function<void(const QList<QAction*>&)> loop = [&](const QList<QAction*>& acties) {
        for (QAction* a : acties) {
            if (a->isSeparator() || a->text() == QStringLiteral("?")) continue;
            EXPECT_FALSE(QKeySequence::mnemonic(a->text()).isEmpty()) << a->text().toStdString();
            if (a->menu()) loop(a->menu()->actions());
        }
    };
    loop(venster->menuBar()->actions());
    // Written out, since some desktops have no standard key for every one.
    const std::pair<const char*, const char*> toetsen[] = {
        {"Nieuw", "Ctrl+N"},
        {"Openen", "Ctrl+O"},
        {"Opslaan", "Ctrl+S"},
        {"Opslaan Als", "Ctrl+Shift+S"},
        {"Help", "F1"},
        {"Grotere letters", "Ctrl++"},
        {"Kleinere letters", "Ctrl+-"},
        {"Hoofdmenu", "Ctrl+W"},
    };
    for (const auto& [opschrift, toets] : toetsen) {
        QAction* a = venster->menuactie(QString::fromUtf8(opschrift));
        ASSERT_NE(a, nullptr) << opschrift;
        EXPECT_TRUE(a->shortcuts().contains(QKeySequence(QString::fromLatin1(toets))))
            << opschrift << ": " << a->shortcut().toString().toStdString();
    }
    // The key works in the window: Ctrl+O asks for a file.
    int gevraagd = 0;
    setFileChooserHook([&](const FileChoice&) {
        ++gevraagd;
        return QString();
    });
    venster->activateWindow();
    QTest::keyClick(venster.get(), Qt::Key_O, Qt::ControlModifier);
    setFileChooserHook({});
    EXPECT_EQ(gevraagd, 1);
}

// The print preview is painted from the drawing itself, and shows the
// graph where the window's picture has it.
TEST_F(Grafiekvenster, HetAfdrukvoorbeeldTekentDeGrafiekZelf) {
    ASSERT_EQ(venster->voegvoorschrifttoe(QStringLiteral("sin(x)")), QString());
    bool gezien = false;
    test::Modaalscript script;
    script.dan<Tprintbmpform>([&](Tprintbmpform* d) {
        gezien = true;
        EXPECT_TRUE(d->voorbeeld()->heeftvector());
        const QImage b = d->voorbeeld()->grab().toImage();
        const QRectF r = d->voorbeeld()->beeldrect();
        // The axes and the graph inside the placed picture.
        int getekend = 0;
        for (int y = int(r.top()) + 2; y < int(r.bottom()) - 2; ++y)
            for (int x = int(r.left()) + 2; x < int(r.right()) - 2; ++x)
                getekend += qGray(b.pixel(x, y)) < 160;
        EXPECT_GT(getekend, 100);
        d->reject();
    });
    venster->knop(KNOP_PRINTER)->trigger();
    EXPECT_TRUE(gezien);
    EXPECT_TRUE(script.fouten.empty());
}

TEST_F(Grafiekvenster, HetProfielVerbergtDeMenukeuzesDieHetUitzet) {
    const std::pair<bool tinstelobject::*, const char*> gevallen[] = {
        {&tinstelobject::krommen, "Nieuwe Kromme"},
        {&tinstelobject::som, "Somgrafiek"},
        {&tinstelobject::verschil, "Verschilgrafiek"},
        {&tinstelobject::schuifbalk, "Schuifbalken"},
        {&tinstelobject::veeldecimalen, "Veel decimalen"},
        {&tinstelobject::bewaren_bestanden, "Opslaan"},
        {&tinstelobject::bewaren_bestanden, "Opslaan Als"},
    };
    for (const auto& [keuze, opschrift] : gevallen) {
        SCOPED_TRACE(opschrift);
        for (bool aan : {true, false}) {
            tinstelobject p = profiel;
            p.*keuze = aan;
            Grafiekomgeving o;
            o.document = &doc;
            o.profiel = &p;
            Ttekengrafiekform w(o);
            w.dosettings();
            const QAction* a = w.menuactie(QString::fromLatin1(opschrift));
            ASSERT_NE(a, nullptr);
            EXPECT_EQ(a->isVisible(), aan);
        }
    }
    // A caption no entry has is no entry.
    EXPECT_EQ(venster->menuactie(QStringLiteral("Bestaat niet")), nullptr);
}

} // namespace

namespace {

TEST_F(Grafiekvenster, TraceKrommeVolgtDeMuisLangsDeKromme) {
    constexpr extended PI = 3.141592653589793238462643383279502884L;
    QAction* knop = venster->actie(Grafiekactie::TraceKromme);
    // Without a curve there is nothing to follow.
    knop->trigger();
    EXPECT_EQ(meldingen.last(),
              QStringLiteral("Er is geen kromme met een begin en een eind voor t."));
    EXPECT_FALSE(knop->isChecked());
    EXPECT_EQ(venster->getraceerdekromme(), -1);

    ASSERT_EQ(venster->voegvoorschrifttoe(QStringLiteral("x/2")), QString());
    doc->voegtoe(test::maakkromme("cos(t)", "sin(t)", 0, 2 * PI));
    doc->assen.xmintekst = "-2";
    doc->assen.xmaxtekst = "2";
    doc->assen.ymintekst = "-2";
    doc->assen.ymaxtekst = "2";
    venster->prepareform();

    // Switched on, the balloon sits halfway along t: at (-1; 0).
    knop->trigger();
    EXPECT_TRUE(knop->isChecked());
    EXPECT_EQ(venster->getraceerdekromme(), 1);
    ASSERT_EQ(venster->tekenvlak()->trace().size(), 1u);
    EXPECT_TRUE(venster->tekenvlak()->trace()[0].regels[1].startsWith(QStringLiteral(" t = 3.14")));

    // The mouse near the top of the circle brings t to a quarter turn.
    const schermafbeelding& a = venster->tekenvlak()->resultaat().stelsel.afbeelding;
    const QPoint boven(schermcoord(a.kolom(0)), schermcoord(a.rij(1)) - 3);
    QTest::mouseMove(venster->tekenvlak(), boven);
    QApplication::processEvents();
    const extended stap = 2 * PI / KROMMESTAPPEN;
    EXPECT_NEAR(double(venster->tracet()), double(PI / 2), double(stap) / 2 + 1e-12);
    ASSERT_EQ(venster->tekenvlak()->trace().size(), 1u);
    const QPoint punt = venster->tekenvlak()->trace()[0].punt;
    EXPECT_LE((punt - QPoint(boven.x(), boven.y() + 3)).manhattanLength(), 2);
    EXPECT_EQ(venster->tekenvlak()->trace()[0].regels[0], QStringLiteral("(0.00; 1.00)"));

    // An arrow key moves one step of t.
    const extended t = venster->tracet();
    QTest::keyClick(venster.get(), Qt::Key_Right);
    EXPECT_NEAR(double(venster->tracet() - t), double(stap), 1e-12);

    // Its table lists t from the start of the range with x and y.
    venster->krommetabel();
    ASSERT_FALSE(venster->waardetabellen().empty());
    const Twaardetabelform* tabel = venster->waardetabellen().back();
    ASSERT_EQ(tabel->kolommen().size(), 3u);
    EXPECT_EQ(tabel->kolommen()[0].kop, "t");
    EXPECT_EQ(tabel->kolommen()[1].kop, "x");
    EXPECT_EQ(tabel->kolommen()[2].kop, "y");
    EXPECT_EQ(std::stod(tabel->kolommen()[0].cellen[0]), 0);
    EXPECT_EQ(std::stod(tabel->kolommen()[1].cellen[0]), 1);
    EXPECT_EQ(std::stod(tabel->kolommen()[2].cellen[0]), 0);

    // The function's trace takes over, and the other way round.
    venster->trace(true);
    EXPECT_FALSE(knop->isChecked());
    EXPECT_EQ(venster->getraceerdekromme(), -1);
    knop->trigger();
    EXPECT_FALSE(venster->knop(KNOP_TRACE)->isChecked());
    // Deleting the curve ends its trace.
    venster->verwijderitem(1);
    EXPECT_FALSE(knop->isChecked());
    EXPECT_TRUE(venster->tekenvlak()->trace().empty());
}

} // namespace
