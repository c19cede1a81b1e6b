// The graph window's table commands end to end, offscreen: a text file
// imported through the file chooser, a fit through the conversion dialog,
// and the value table windows following the document, its parameters and
// "Veel decimalen".
#include <QAction>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include "../support/modaalscript.h"
#include "engine/numbertext.h"
#include "engine/programmastaat.h"
#include "grafiekvenster.h"
#include "graphwin/tframe1.h"
#include "graphwin/tnaamform.h"
#include "graphwin/tomzetform.h"
#include "graphwin/twaardetabelform.h"
#include "platform/filechooser.h"

namespace lumetra {
namespace {

// Fixture for the table commands: it adds a temporary folder for data files and a scoped program
// state, and it resets the file chooser hook.
class Tabelvenster : public Grafiekvenster {
  protected:
    Programmastaatscope staat_; // "Veel decimalen" is switched by some tests
    // The hook is cleared before the base teardown, so a path set by kiesbestand cannot answer the
    // file dialogs of a later test.
    void TearDown() override {
        setFileChooserHook({});
        Grafiekvenster::TearDown();
    }
    // The next file dialog answers this path.
    void kiesbestand(const QString& pad) {
        // The path is captured by value, so the caller's string may go out of scope. Until the
        // hook is replaced, every file dialog gets this same answer.
        setFileChooserHook([pad](const FileChoice&) { return pad; });
    }
    // If the file cannot be opened, the failure is only an expectation, so the path is still
    // returned. The QFile closes the file when it leaves scope, before the import reads it.
    QString schrijf(const QString& naam, const QByteArray& inhoud) {
        const QString pad = map.filePath(naam);
        QFile f(pad);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhoud);
        return pad;
    }
    // The column headings in table order, for example x, A, B, with one letter per graph column.
    static QStringList koppen(const Twaardetabelform* t) {
        QStringList k;
        for (const Tabelkolom& c : t->kolommen())
            k << QString::fromStdString(c.kop);
        return k;
    }

    // Removed with its contents when the fixture is destroyed, so each test starts in an empty
    // folder.
    QTemporaryDir map;
};

TEST_F(Tabelvenster, EenGeimporteerdBestandWordtEenActieveTabelMetZijnBereik) {
    // The file mixes a decimal comma, semicolons, a space as separator, leading spaces and a line
    // without numbers.
    kiesbestand(schrijf(QStringLiteral("metingen.txt"), "  3,5;7\n  1,5;2,25\nkop\n2 4\n"));
    // Taken before the import, so the test can show that the picture changed.
    const QImage leeg = beeld();
    venster->tabelimporteren();
    ASSERT_EQ(doc->aantal(), 1);
    const tfunctie* t = doc->functie(0);
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(t->IsTabel());
    EXPECT_EQ(t->naam, "metingen");
    EXPECT_EQ(doc->actieveindex, 0);
    // Sorted by x; the line without numbers is skipped.
    const std::vector<ttabelrec> rijen = tabelwaarden(*t);
    // The rows after sorting are (1.5; 2.25), (2; 4) and (3.5; 7).
    ASSERT_EQ(rijen.size(), 3u);
    EXPECT_EQ(rijen[0].xwaarde, 1.5L);
    EXPECT_EQ(rijen[0].ywaarde, 2.25L);
    EXPECT_EQ(rijen[2].xwaarde, 3.5L);
    // The only item: its x range becomes the horizontal range.
    EXPECT_EQ(venster->venster().xmin, 1.5L);
    EXPECT_EQ(venster->venster().xmax, 3.5L);
    EXPECT_NE(beeld(), leeg);
    EXPECT_EQ(venster->lijst()->count(), 1);
    EXPECT_TRUE(meldingen.isEmpty());
}

TEST_F(Tabelvenster, EenOnbruikbaarOfOnleesbaarBestandVoegtNietsToe) {
    ASSERT_EQ(venster->voegvoorschrifttoe(QStringLiteral("x^2")), QString());
    const Venster voor = venster->venster();
    // Each case gives the path the chooser answers and the exact messages expected. An empty path
    // stands for a cancelled dialog.
    struct Geval {
        QString pad;
        QStringList meldingen;
    };
    const Geval gevallen[] = {
        // Nothing readable: nothing happens, and nothing is said.
        {schrijf(QStringLiteral("leeg.txt"), "a;b\n\n;;\n"), {}},
        {map.filePath(QStringLiteral("bestaatniet.txt")), {QStringLiteral("Not a good data file")}},
        // Cancelled.
        {QString(), {}},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.pad.toStdString());
        // Cleared per case, so each case's messages are compared on their own. The formula count
        // and the range must stay as they were before the loop.
        meldingen.clear();
        kiesbestand(g.pad);
        venster->tabelimporteren();
        EXPECT_EQ(meldingen, g.meldingen);
        EXPECT_EQ(doc->aantal(), 1);
        EXPECT_EQ(venster->venster().xmin, voor.xmin);
        EXPECT_EQ(venster->venster().xmax, voor.xmax);
    }
}

TEST_F(Tabelvenster, EenImportNaastEenFormuleVerbreedtHetBereik) {
    ASSERT_EQ(venster->voegvoorschrifttoe(QStringLiteral("x")), QString());
    doc->assen.xmintekst = "-2";
    doc->assen.xmaxtekst = "2";
    // Applies the axis texts, so the formula alone shows x from -2 to 2.
    venster->prepareform();
    kiesbestand(schrijf(QStringLiteral("ver.txt"), "1;1\n8;2\n"));
    venster->tabelimporteren();
    ASSERT_EQ(doc->aantal(), 2);
    // The table's x values reach from 1 to 8, so the new range must hold both -2 and 8.
    EXPECT_LE(venster->venster().xmin, -2);
    EXPECT_GE(venster->venster().xmax, 8);
}

TEST_F(Tabelvenster, EenFitKomtAlsActiefVoorschriftMetZijnKwaliteit) {
    // The points (1; 2) and (3; 6) lie exactly on y = 2x, so the straight-line fit is exact and
    // reports R² = 1.
    kiesbestand(schrijf(QStringLiteral("lijn.txt"), "1;2\n3;6\n"));
    venster->tabelimporteren();
    ASSERT_EQ(doc->aantal(), 1);
    test::Modaalscript script;
    // The dialogs are answered in this order: first the conversion dialog, then the name dialog.
    // klaar() confirms that both were reached.
    script
        .dan<Tomzetform>([](Tomzetform* d) {
            EXPECT_EQ(d->gekozentabel(), 0);
            d->knopclick(1); // the straight line
        })
        .dan<Tnaamform>([](Tnaamform* d) {
            QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("ok")), Qt::LeftButton);
        });
    venster->omzetten(true);
    EXPECT_TRUE(script.fouten.empty()) << script.fouten.front();
    EXPECT_TRUE(script.klaar());
    ASSERT_EQ(doc->aantal(), 2);
    const tfunctie* f = doc->functie(1);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->LinearText(), "y = 2 x");
    EXPECT_EQ(doc->actieveindex, 1);
    EXPECT_EQ(venster->lijst()->count(), 2);
    EXPECT_EQ(meldingen.last(), QStringLiteral("R\u00B2 = 1"));
}

TEST_F(Tabelvenster, WaardetabellenVolgenHetDocument) {
    ASSERT_EQ(venster->voegvoorschrifttoe(QStringLiteral("a x")), QString());
    // Set directly, so prepareform builds the sliders without going through the dialog.
    doc->functie(0)->schuifparameter = true;
    venster->prepareform();
    venster->waardetabel(false);
    venster->waardetabel(true);
    const std::vector<Twaardetabelform*> tabellen = venster->waardetabellen();
    ASSERT_EQ(tabellen.size(), 2u);
    for (Twaardetabelform* t : tabellen)
        EXPECT_EQ(koppen(t), QStringList({"x", "A"}));

    // A moved slider changes the values.
    Twaardetabelform* vert = tabellen[0];
    ASSERT_FALSE(venster->schuifbalken().empty());
    const std::vector<Tabelkolom> voor = vert->kolommen();
    // Moves a to 2. The x column keeps its cells, and only column A is recomputed.
    venster->schuifbalken()[0]->zetbereik(false, 2, 5, -5);
    QApplication::processEvents();
    EXPECT_EQ(vert->kolommen()[0].cellen, voor[0].cellen);
    EXPECT_NE(vert->kolommen()[1].cellen, voor[1].cellen);

    // A new formula adds a column.
    ASSERT_EQ(venster->voegvoorschrifttoe(QStringLiteral("x/3")), QString());
    for (Twaardetabelform* t : tabellen)
        EXPECT_EQ(koppen(t), QStringList({"x", "A", "B"}));

    // "Veel decimalen" from the menu reaches the tables.
    const std::string zonder = vert->kolommen()[2].cellen[1];
    venster->actie(Grafiekactie::VeelDecimalen)->trigger();
    EXPECT_TRUE(programmastaat().veeldecimalen);
    EXPECT_NE(vert->kolommen()[2].cellen[1], zonder);

    // A new document: the tables show its (no) graphs and keep working.
    venster->allesverwijderen();
    for (Twaardetabelform* t : tabellen) {
        EXPECT_EQ(koppen(t), QStringList({"x"}));
        // Stepping must still work when only the x column is left.
        t->stapverder();
    }
    ASSERT_EQ(venster->voegvoorschrifttoe(QStringLiteral("3")), QString());
    // The lettering starts again at A for the first graph of the new document.
    EXPECT_EQ(koppen(vert), QStringList({"x", "A"}));

    // They close with the window.
    venster->close();
    // Pending deferred deletes are delivered here, so whatever the close scheduled for deletion is
    // gone before the list is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(venster->waardetabellen().empty());
}

} // namespace
} // namespace lumetra
