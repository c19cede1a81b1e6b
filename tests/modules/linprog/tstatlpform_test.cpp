// The linear-programming window driven offscreen: the example on a first
// opening, solving into the report window, the file commands, the
// explanation window and printing.
#include "modules/linprog/tstatlpform.h"

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTextEdit>
#include <gtest/gtest.h>

#include "modules/linprog/lpbestanden.h"
#include "modules/linprog/lptekenen.h"
#include "modules/linprog/tlpgrafiekform.h"
#include "modules/linprog/tlptoelichtingsform.h"
#include "modules/linprog/trtfform.h"
#include "platform/filechooser.h"
#include "platform/melding.h"
#include "shell/instelobject.h"

using namespace lumetra;

namespace {

// Drives one window per test. SetUp routes every message box into meldingen and every shown report
// window into the counters below, and only then builds the window over an empty doc in a temporary
// directory with a default profile. The first test shows that this starts from the example.
class Lpvenster : public ::testing::Test {
  protected:
    void SetUp() override {
        // Answering MR_OK at once keeps a test from blocking on a dialog, and the recorded texts
        // let it compare the exact messages.
        zetMeldingHandler([this](const QString& tekst, int, Knoppen) {
            meldingen.push_back(tekst);
            return MR_OK;
        });
        // The report viewer is static on Tstatlpform, so it outlives the window. It reads the
        // title, the plain text and the graph button's state at the moment a report appears.
        Tstatlpform::zetrapportkijker([this](Trtfform& r) {
            ++rapporten;
            rapporttitel = r.windowTitle();
            rapporttekst = r.tekstvak()->toPlainText();
            grafischaan = r.knop(QStringLiteral("Toon oplossing grafisch"))->isEnabled();
        });
        w = std::make_unique<Tstatlpform>(doc, map.path(), profiel);
    }
    // The window is destroyed before the hooks are cleared. The static hooks must be cleared
    // because their lambdas capture this fixture, which the next test replaces.
    void TearDown() override {
        w.reset();
        zetMeldingHandler({});
        setFileChooserHook({});
        Tstatlpform::zetrapportkijker({});
    }
    // Every file dialog, for saving or for opening, answers with pad without asking.
    void kies(const QString& pad) {
        setFileChooserHook([pad](const FileChoice&) { return pad; });
    }
    void klik(const char* naam) {
        QAction* a = w->knop(QString::fromUtf8(naam));
        ASSERT_NE(a, nullptr) << naam;
        a->trigger();
    }

    QTemporaryDir map;
    tinstelobject profiel;
    std::unique_ptr<t_lp> doc;
    std::unique_ptr<Tstatlpform> w;
    QStringList meldingen;
    int rapporten = 0;
    QString rapporttitel, rapporttekst;
    // Starts true and is overwritten by each report, so only a test that gets a report can rely on
    // it.
    bool grafischaan = true;
};

TEST_F(Lpvenster, FirstOpeningShowsTheExampleAndSolvesIt) {
    EXPECT_TRUE(w->minimum()->isChecked());
    EXPECT_EQ(w->doelvak()->text(), QStringLiteral("Totale kosten = 0,70 rijst+0,50 soja"));
    EXPECT_TRUE(w->voorwaardenvak()->toPlainText().startsWith(
        QStringLiteral("3360 rijst + 1120 soja >= 6720 //energie\n15 rijst")));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Lineair Programmeren"));
    for (const char* naam : {"Nieuw bestand", "Openen bestand", "Opslaan bestand", "Uitvoer",
                             "Los op", "Toelichting", "Help", "Hoofdmenu"})
        EXPECT_NE(w->knop(QString::fromUtf8(naam)), nullptr) << naam;
    EXPECT_EQ(w->knop(QStringLiteral("Los op"))->toolTip(), QStringLiteral("Start"));
    EXPECT_EQ(w->knop(QStringLiteral("Toelichting"))->toolTip(), QStringLiteral("Info model"));

    // The example's optimum costs 0.70 × 2/3 + 0.50 × 4 = 0.4667 + 2 = 2.466667, with rijst at
    // 0.66667, as the report shows.
    klik("Los op");
    ASSERT_EQ(rapporten, 1);
    EXPECT_TRUE(meldingen.isEmpty()) << meldingen.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(rapporttitel, QStringLiteral("Conclusie"));
    EXPECT_TRUE(rapporttekst.startsWith(
        QStringLiteral("De minimale waarde van de doelfunctie  Totale kosten  = 2.466667")));
    EXPECT_TRUE(rapporttekst.contains(QStringLiteral(" rijst\t0.66667 \t0.00000 ")));
    EXPECT_TRUE(rapporttekst.contains(QStringLiteral("0.36667")));
    EXPECT_TRUE(grafischaan); // two variables: a picture is offered

    // The menu's Start does the same; the profile can leave out the table.
    profiel.shadowprices = false;
    w->menuitem(QStringLiteral("Start"))->trigger();
    ASSERT_EQ(rapporten, 2);
    EXPECT_FALSE(rapporttekst.contains(QStringLiteral("Schaduwprijzen")));
}

// Four failures, each giving one message and no report: an unbounded maximum, two constraints that
// contradict each other, a malformed relation sign and an empty objective. Where a reason is
// given, it follows a carriage return.
TEST_F(Lpvenster, MessagesInsteadOfAReport) {
    const struct {
        const char* doel;
        bool maximum;
        const char* voorwaarden;
        const char* melding;
    } gevallen[] = {
        {"x", true, "x >= 1", "Geen oplossing.\rOnbegrensd"},
        {"x + y", false, "x + y <= 1\nx + y >= 2", "Geen oplossing."},
        {"x", false, "x => 3", "Vergelijking 1 is niet goed\rx => 3"},
        {"", false, "x <= 1", "Geen doelfunctie opgegeven"},
    };
    for (const auto& g : gevallen) {
        // Cleared per case, so that each comparison sees only this case's message.
        meldingen.clear();
        w->doelvak()->setText(QString::fromUtf8(g.doel));
        (g.maximum ? w->maximum() : w->minimum())->setChecked(true);
        w->voorwaardenvak()->setPlainText(QString::fromUtf8(g.voorwaarden));
        klik("Los op");
        EXPECT_EQ(meldingen, QStringList{QString::fromUtf8(g.melding)}) << g.doel;
        // The window keeps its texts.
        EXPECT_EQ(w->voorwaardenvak()->toPlainText(), QString::fromUtf8(g.voorwaarden));
    }
    EXPECT_EQ(rapporten, 0);
}

TEST_F(Lpvenster, SaveNewAndOpenRestoreEverythingWithMinimum) {
    const QString pad = map.filePath(QStringLiteral("menu.lp"));
    // The file is saved with Maximum checked and the constraints typed here. Reopened after Nieuw,
    // it shows Minimum and the example's objective and explanation, while the typed constraints
    // come back as saved.
    w->maximum()->setChecked(true);
    w->voorwaardenvak()->setPlainText(QStringLiteral("x + y <= 4\n// rust\nx <= 3"));
    kies(pad);
    klik("Opslaan bestand");
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Lineair Programmeren | menu.lp"));
    ASSERT_TRUE(QFile::exists(pad));
    EXPECT_EQ(meldingen,
              QStringList{QStringLiteral("Het bestand %1 is op schijf bewaard").arg(pad)});

    // Nieuw empties the objective, the constraints and the explanation, and drops the file name
    // from the title.
    w->menuitem(QStringLiteral("Nieuw"))->trigger();
    EXPECT_EQ(w->doelvak()->text(), QString());
    EXPECT_EQ(w->voorwaardenvak()->toPlainText(), QString());
    EXPECT_TRUE(w->document().toelichting.empty());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Lineair Programmeren"));

    kies(pad);
    w->menuitem(QStringLiteral("Openen"))->trigger();
    EXPECT_TRUE(w->minimum()->isChecked());
    EXPECT_EQ(w->doelvak()->text(), QStringLiteral("Totale kosten = 0,70 rijst+0,50 soja"));
    EXPECT_EQ(w->voorwaardenvak()->toPlainText(), QStringLiteral("x + y <= 4\n// rust\nx <= 3"));
    EXPECT_EQ(w->document().toelichting, lpvoorbeeld().toelichting);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Lineair Programmeren | menu.lp"));

    // A file that is no LP file is refused and changes nothing.
    const QString ander = map.filePath(QStringLiteral("ander.lp"));
    // A file holding only the bytes GRAFIEK is refused with one message, leaving the texts and
    // title of menu.lp in place.
    QFile f(ander);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("GRAFIEK");
    f.close();
    kies(ander);
    meldingen.clear();
    w->menuitem(QStringLiteral("Openen"))->trigger();
    EXPECT_EQ(meldingen, QStringList{QStringLiteral("Dit is geen LP bestand")});
    EXPECT_EQ(w->voorwaardenvak()->toPlainText(), QStringLiteral("x + y <= 4\n// rust\nx <= 3"));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Lineair Programmeren | menu.lp"));
}

TEST_F(Lpvenster, TheExplanationWindowKeepsItsTextOnOk) {
    // The explanation window is opened and closed by this checkable action, which stays checked
    // while the window exists.
    QAction* knop = w->knop(QStringLiteral("Toelichting"));
    knop->trigger();
    ASSERT_TRUE(knop->isChecked());
    Tlptoelichtingsform* t = w->toelichtingsvenster();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->windowTitle(), QStringLiteral("Toelichting op LP-probleem"));
    EXPECT_TRUE(t->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(t->tekstvak()->toPlainText().startsWith(
        QStringLiteral("De regering van een arm land wil een menu van rijst en sojabonen")));
    t->knop(QStringLiteral("Schoon"))->click();
    EXPECT_EQ(t->tekstvak()->toPlainText(), QString());
    t->tekstvak()->setPlainText(QStringLiteral("Eerste regel\nTweede regel"));
    t->knop(QStringLiteral("OK"))->click();
    // The window goes away through a deferred delete, so posted DeferredDelete events are
    // processed before checking that the pointer has become null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(knop->isChecked());
    EXPECT_EQ(w->toelichtingsvenster(), nullptr);
    // The explanation is stored as one string per line of the text box.
    EXPECT_EQ(w->document().toelichting,
              (std::vector<std::string>{"Eerste regel", "Tweede regel"}));

    // A following save writes it.
    const QString pad = map.filePath(QStringLiteral("uitleg.lp"));
    kies(pad);
    w->menuitem(QStringLiteral("opslaan Als"))->trigger();
    const Lpgeladen g = laadlp(pad);
    ASSERT_TRUE(g.ok());
    EXPECT_EQ(g.document->toelichting, (std::vector<std::string>{"Eerste regel", "Tweede regel"}));

    // Releasing the button closes the window and keeps the text too.
    knop->trigger();
    w->toelichtingsvenster()->tekstvak()->setPlainText(QStringLiteral("Anders"));
    knop->trigger();
    EXPECT_EQ(w->toelichtingsvenster(), nullptr);
    EXPECT_EQ(w->document().toelichting, (std::vector<std::string>{"Anders"}));
}

TEST_F(Lpvenster, PrintingPutsTheObjectiveLineFirstAndLeavesTheBox) {
    const QString voor = w->voorwaardenvak()->toPlainText();
    w->maximum()->setChecked(true);
    // The printed document is a separate one: a line with the direction and objective, then the
    // constraints unchanged.
    const auto papier = w->drukdocument();
    EXPECT_EQ(papier->toPlainText(),
              QStringLiteral("Maximum Totale kosten = 0,70 rijst+0,50 soja\n") + voor);
    // Printing to a PDF file at screen resolution needs no printer, and the file's %PDF header
    // shows that something was written.
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString pdf = map.filePath(QStringLiteral("lp.pdf"));
    printer.setOutputFileName(pdf);
    w->druk(printer);
    EXPECT_EQ(w->voorwaardenvak()->toPlainText(), voor);
    // With no undo step in the box, the objective line was never put into the box itself.
    EXPECT_FALSE(w->voorwaardenvak()->document()->isUndoAvailable());
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().startsWith("%PDF"));
}

TEST_F(Lpvenster, TheReportWindowSavesCopiesAndPrints) {
    const std::string rtf = "{\\rtf1 De minimale waarde\\par x\\tab 1}";
    // The report window is built directly from an RTF string here, without solving anything.
    Trtfform r(rtf, map.path(), LP_HELPCONTEXT);
    for (const char* naam :
         {"Bewaar bestand", "Klembord", "Printer", "Toon oplossing grafisch", "Help", "Hoofdmenu"})
        EXPECT_NE(r.knop(QString::fromUtf8(naam)), nullptr) << naam;
    EXPECT_TRUE(r.tekstvak()->isReadOnly());
    // Shown as plain text, \par becomes a newline and \tab a tab.
    EXPECT_EQ(r.tekstvak()->toPlainText(), QStringLiteral("De minimale waarde\nx\t1"));
    const QString pad = map.filePath(QStringLiteral("conclusie.rtf"));
    kies(pad);
    r.knop(QStringLiteral("Bewaar bestand"))->click();
    QFile f(pad);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Saving writes the RTF string byte for byte, not the shown plain text.
    EXPECT_EQ(f.readAll().toStdString(), rtf);
    r.klembord();
    // klembord leaves the report's text selected.
    EXPECT_TRUE(r.tekstvak()->textCursor().hasSelection());
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(map.filePath(QStringLiteral("c.pdf")));
    r.druk(printer);
    EXPECT_EQ(printer.docName(), QStringLiteral("Lumetra:  Lineair programmeren"));
    EXPECT_TRUE(QFile::exists(map.filePath(QStringLiteral("c.pdf"))));
}

} // namespace

namespace {

// A loose test for the yellowish shading: white fails on blue, and dark colours fail on red and
// green.
bool geelachtig(QRgb c) {
    return qRed(c) > 200 && qGreen(c) > 190 && qBlue(c) < 200;
}

// "Toon oplossing grafisch" for a program in two variables: the region
// shaded, the optimal vertex marked, nothing shaded where the constraints
// fail.
TEST_F(Lpvenster, TheGraphicalSolutionShowsTheRegionAndTheVertex) {
    QImage beeld;
    schermafbeelding a;
    // Each hook runs when its window is shown. The report hook clicks the graph button, which
    // opens the graph window whose image is captured.
    Tstatlpform::zetgrafiekkijker([&](Tlpgrafiekform& g) {
        EXPECT_EQ(g.windowTitle(), QStringLiteral("Grafische oplossing"));
        beeld = g.afbeelding();
    });
    Tstatlpform::zetrapportkijker([&](Trtfform& r) {
        QPushButton* knop = r.knop(QStringLiteral("Toon oplossing grafisch"));
        EXPECT_TRUE(knop->isEnabled());
        knop->click();
    });
    klik("Los op");
    // Cleared at once, since the lambda captures locals by reference.
    Tstatlpform::zetgrafiekkijker({});
    ASSERT_FALSE(beeld.isNull());

    // The same picture drawn here gives the mapping to check it with.
    const t_lp d = lpvoorbeeld();
    const Lpvertaling v = Vertaal(d.doel, d.richting, d.voorwaarden);
    const Lpvlak vlak = maakvlak(v.programma, Los(v.programma));
    // Drawing the same region into an image of the same size must give identical pixels. It also
    // returns the mapping from program values to the columns and rows used by pixel below.
    QImage zelf(beeld.size(), QImage::Format_RGB32);
    {
        QPainter p(&zelf);
        a = tekenlpvlak(p, zelf.size(), vlak, "rijst", "soja");
    }
    EXPECT_EQ(zelf, beeld.convertToFormat(QImage::Format_RGB32));
    auto pixel = [&](double x, double y) {
        return beeld.pixel(static_cast<int>(a.kolom(x)), static_cast<int>(a.rij(y)));
    };
    EXPECT_EQ(pixel(2.0 / 3, 4), LP_OPTIMUMKLEUR);
    int geel = 0, buiten = 0;
    // These are points inside the region: the corner (6.1, 5.1) already gives 15·6.1 + 20·5.1 =
    // 193.5 ≥ 90 and meets the other two constraints, so most samples must be yellow.
    for (double x = 6.1; x < 7.9; x += 0.3)
        for (double y = 5.1; y < 6.5; y += 0.3)
            geel += geelachtig(pixel(x, y));
    // Points near the origin fail the energy constraint: even the largest sample, about (1.1,
    // 1.1), gives 3360·1.1 + 1120·1.1 = 4928 < 6720, so none may be shaded.
    for (double x = 0.2; x < 1.4; x += 0.3)
        for (double y = 0.2; y < 1.4; y += 0.3)
            buiten += geelachtig(pixel(x, y));
    EXPECT_GT(geel, 20);
    EXPECT_EQ(buiten, 0);
}

// A program in three variables has no picture: the button stays disabled.
TEST_F(Lpvenster, NoPictureBeyondTwoVariables) {
    w->doelvak()->setText(QStringLiteral("x + y + z"));
    w->voorwaardenvak()->setPlainText(QStringLiteral("x + y + z >= 1"));
    klik("Los op");
    ASSERT_EQ(rapporten, 1);
    EXPECT_FALSE(grafischaan);
}

} // namespace
