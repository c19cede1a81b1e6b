// The value table windows and their start values dialog, driven offscreen.
#include "graphwin/twaardetabelform.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QHeaderView>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>

#include <memory>

#include "engine/programmastaat.h"
#include "graphwin/asdialogen_test_util.h"
#include "graphwin/tabellen_test_util.h"
#include "graphwin/tstartwaardenform.h"
#include "shell/venster_test_util.h"

namespace lumetra {
namespace {

using test::klik;
using test::vind;
using test::vul;

// Each test starts from a document with x and y axes, f = x^2 and g = sqrt(x), registered before
// any form opens; antwoorden and instelling are members, so whatever they set up lasts through the
// whole test.
class Waardetabelform : public ::testing::Test {
  protected:
    void SetUp() override {
        doc = test::documentxy();
        test::voegformuletoe(*doc, "x^2", "f");
        test::voegformuletoe(*doc, "sqrt(x)", "g");
        // registreer comes after both formulas are added, as RefreshTakesInChangedFunctions does
        // for h, so the form finds f and g when it is built.
        doc->registreer();
    }
    // The default start -1 with step 1 gives rows x = -1, 0, 1, 2. Processing events after show
    // lets the layout settle, so the grid has its rows and widths before a test reads them.
    void open(bool horizontaal = false, Tabelbegin begin = {-1, 1}) {
        form = std::make_unique<Twaardetabelform>(*doc, begin, horizontaal);
        form->show();
        QApplication::processEvents();
    }
    // A cell with no item reads as an empty string, so cleared cells and missing ones both compare
    // equal to "".
    QString cel(int r, int k) const {
        const QTableWidgetItem* i = form->grid()->item(r, k);
        return i ? i->text() : QString();
    }
    QPushButton* knop(const char* naam) { return vind<QPushButton>(form.get(), naam); }

    test::Antwoorden antwoorden;
    test::Getalinstelling instelling;
    std::unique_ptr<tfunctielijst> doc;
    std::unique_ptr<Twaardetabelform> form;
};

TEST_F(Waardetabelform, VerticalTableListsXAndEveryShownGraph) {
    open();
    EXPECT_EQ(form->windowTitle(), "Tabel");
    QTableWidget* g = form->grid();
    ASSERT_EQ(g->columnCount(), 3);
    EXPECT_EQ(g->horizontalHeaderItem(0)->text(), "x");
    EXPECT_EQ(g->horizontalHeaderItem(1)->text(), "f");
    EXPECT_EQ(g->horizontalHeaderItem(2)->text(), "g");
    // Row 0 is x = -1, written with a space after the minus sign; f(-1) = 1 and sqrt(-1) is
    // undefined, shown as ****.
    EXPECT_EQ(cel(0, 0), "- 1");
    EXPECT_EQ(cel(0, 1), "1");
    EXPECT_EQ(cel(0, 2), "****");
    EXPECT_EQ(cel(2, 0), "1");
    // Squares are whole, roots keep the decimals their spread asks for.
    EXPECT_EQ(cel(2, 1), "1");
    EXPECT_EQ(cel(2, 2), "1.00");
    // Row 3 is x = 2, so g gives sqrt(2), shown to two decimals as 1.41.
    EXPECT_EQ(cel(3, 2), "1.41");
    // Every column at least as wide as its widest text and 40 pixels.
    for (int k = 0; k < g->columnCount(); ++k) {
        int breedste = MIN_KOLOMBREEDTE;
        for (int r = 0; r < g->rowCount(); ++r)
            breedste = std::max(breedste, g->fontMetrics().horizontalAdvance(cel(r, k)));
        EXPECT_GE(g->columnWidth(k), breedste) << k;
    }
}

// Growing the height from 300 to 600 pixels must add rows, and the bottom of the last row must
// still sit inside the viewport.
TEST_F(Waardetabelform, ATallerWindowShowsMoreRows) {
    open();
    form->resize(form->width(), 300);
    QApplication::processEvents();
    const int laag = form->grid()->rowCount();
    form->resize(form->width(), 600);
    QApplication::processEvents();
    const int hoog = form->grid()->rowCount();
    EXPECT_GT(hoog, laag);
    // The rows fit without scrolling.
    QTableWidget* g = form->grid();
    EXPECT_LE(g->rowViewportPosition(hoog - 1) + g->rowHeight(hoog - 1), g->viewport()->height());
}

TEST_F(Waardetabelform, StepButtonsMoveTheStartByOneStep) {
    // Start 0, step 0.5: one step forward gives 0.5, then two steps back give -0.5, while the step
    // stays 0.5.
    open(false, {0, 0.5L});
    klik(knop("stapverder"));
    EXPECT_EQ(form->begin().start, 0.5L);
    EXPECT_EQ(cel(0, 0), "0.5");
    klik(knop("stapterug"));
    klik(knop("stapterug"));
    EXPECT_EQ(form->begin().start, -0.5L);
    EXPECT_EQ(form->begin().stap, 0.5L);
    EXPECT_EQ(cel(0, 0), "- 0.5");
}

TEST_F(Waardetabelform, AHeldStepButtonRepeats) {
    open(false, {0, 1});
    QPushButton* verder = knop("stapverder");
    EXPECT_TRUE(verder->autoRepeat());
    // Without its delays every pass of the event loop is a repeat, so the
    // test counts passes instead of waiting for the clock.
    verder->setAutoRepeatDelay(0);
    verder->setAutoRepeatInterval(0);
    // The loop is capped at 100 passes, so a button that never repeats fails the check below
    // instead of hanging the test.
    QTest::mousePress(verder, Qt::LeftButton);
    for (int i = 0; i < 100 && form->begin().start < 3; ++i)
        QApplication::processEvents();
    QTest::mouseRelease(verder, Qt::LeftButton);
    EXPECT_GE(form->begin().start, 3);
    // Released, it stops.
    const extended los = form->begin().start;
    for (int i = 0; i < 10; ++i)
        QApplication::processEvents();
    EXPECT_EQ(form->begin().start, los);
}

TEST_F(Waardetabelform, OrigineelReturnsToTheStartItWasOpenedWith) {
    open(false, {-2, 0.25L});
    klik(knop("stapverder"));
    // zetbegin changes both start and step, yet origineel still restores -2 and 0.25; row 1 is -2
    // + 0.25 = -1.75.
    form->zetbegin({10, 2});
    klik(knop("origineel"));
    EXPECT_EQ(form->begin().start, -2);
    EXPECT_EQ(form->begin().stap, 0.25L);
    EXPECT_EQ(cel(0, 0), "- 2");
    EXPECT_EQ(cel(1, 0), "- 1.75");
}

TEST_F(Waardetabelform, SchoonClearsTheValuesUntilTheTableMoves) {
    open();
    // schoon blanks the graph columns but keeps the x column. After one step the start is 0, so
    // f(0) fills in as 0 again.
    klik(knop("schoon"));
    EXPECT_EQ(cel(0, 0), "- 1");
    EXPECT_EQ(cel(0, 1), "");
    EXPECT_EQ(cel(2, 2), "");
    klik(knop("stapverder"));
    EXPECT_EQ(cel(0, 1), "0");
}

TEST_F(Waardetabelform, RefreshTakesInChangedFunctions) {
    open();
    // h is added after the form opened; only ververs brings in its column. At x = -1, h = -1 + 1 =
    // 0.
    test::voegformuletoe(*doc, "x+1", "h");
    doc->registreer();
    form->ververs();
    ASSERT_EQ(form->grid()->columnCount(), 4);
    EXPECT_EQ(form->grid()->horizontalHeaderItem(3)->text(), "h");
    EXPECT_EQ(cel(0, 3), "0");
}

TEST_F(Waardetabelform, StartwaardenSetsStartStepAndManyDecimals) {
    open();
    QSignalSpy veel(form.get(), &Twaardetabelform::veeldecimalengewijzigd);
    // The first lambda works the dialog once it is open; the second opens it by clicking
    // startwaarden. 1/2 gives start 0.5, p/4 gives a step within 1e-15 of pi/4, and the dialog's
    // checkbox turns on veeldecimalen.
    test::metdialoog<Tstartwaardenform>(
        [](Tstartwaardenform* d) {
            EXPECT_EQ(d->windowTitle(), "Startwaarden tabel");
            EXPECT_EQ(vind<tnumberedit>(d, "begin")->text(), "-1");
            EXPECT_EQ(vind<tnumberedit>(d, "stap")->text(), "1");
            vul(d, "begin", "1/2");
            vul(d, "stap", "p/4");
            klik(vind<QCheckBox>(d, "veeldecimalen"));
            klik(vind<QPushButton>(d, "ok"));
        },
        [&] {
            klik(knop("startwaarden"));
            return 0;
        });
    EXPECT_EQ(form->begin().start, 0.5L);
    EXPECT_NEAR(static_cast<double>(form->begin().stap), M_PI / 4, 1e-15);
    EXPECT_TRUE(programmastaat().veeldecimalen);
    ASSERT_EQ(veel.count(), 1);
    EXPECT_TRUE(veel.at(0).at(0).toBool());
    // Four decimals at least now, where two would do otherwise.
    EXPECT_EQ(cel(0, 0), "0.5");
    // sqrt(0.5) is about 0.70711; with many decimals it shows four places, 0.7071.
    EXPECT_EQ(cel(0, 2), "0.7071");
}

TEST_F(Waardetabelform, HorizontalTableHasXInItsFirstRow) {
    // Horizontal with start 0 and step 1: row 0 holds x, and column 2 is x = 2 with f = 4.
    open(true, {0, 1});
    QTableWidget* g = form->grid();
    ASSERT_EQ(g->rowCount(), 3);
    EXPECT_EQ(g->verticalHeaderItem(0)->text(), "x");
    EXPECT_EQ(g->verticalHeaderItem(1)->text(), "f");
    EXPECT_EQ(g->verticalHeaderItem(2)->text(), "g");
    ASSERT_GE(g->columnCount(), 3);
    EXPECT_EQ(cel(0, 0), "0");
    EXPECT_EQ(cel(0, 2), "2");
    EXPECT_EQ(cel(1, 2), "4");
    // As many x values as fit, without scrolling.
    const int laatste = g->columnCount() - 1;
    EXPECT_LE(g->columnViewportPosition(laatste) + g->columnWidth(laatste),
              g->viewport()->width() + 1);
    form->resize(form->width() * 2, form->height());
    QApplication::processEvents();
    EXPECT_GT(g->columnCount(), laatste + 1);

    // One step back makes the start -1, where sqrt is undefined.
    klik(knop("stapterug"));
    EXPECT_EQ(cel(0, 0), "- 1");
    EXPECT_EQ(cel(2, 0), "****");
}

TEST_F(Waardetabelform, SluitenClosesAndSaysSo) {
    open();
    QSignalSpy gesloten(form.get(), &Twaardetabelform::gesloten);
    // sluiten must hide the form and emit gesloten exactly once.
    klik(knop("sluiten"));
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(gesloten.count(), 1);
}

TEST_F(Waardetabelform, FloatsAboveItsOwnerWithoutBlockingIt) {
    QWidget eigenaar;
    eigenaar.show();
    // The table is parented to eigenaar, so it is deleted with it; as a Qt::Tool window it floats
    // above its owner without being modal.
    auto* tabel = new Twaardetabelform(*doc, {0, 1}, false, &eigenaar);
    tabel->show();
    EXPECT_EQ(tabel->windowType(), Qt::Tool);
    EXPECT_FALSE(tabel->isModal());
    EXPECT_TRUE(tabel->isWindow());
}

TEST(Startwaardenform, OkRefusesWhatIsNoStartOrStep) {
    struct Case {
        const char* begin;
        const char* stap;
        const char* melding;
    };
    // Each case must bring exactly one message on OK and leave the dialog open. Begin is checked
    // before the step, so abc with an empty step names the begin. 1-1 parses but is zero, so it
    // gets the zero message rather than the parse one.
    const Case cases[] = {
        {"abc", "1", "Begin niet correct"},   {"", "1", "Begin niet correct"},
        {"abc", "", "Begin niet correct"},    {"0", "", "Stap niet correct"},
        {"0", "1/0", "Stap niet correct"},    {"0", "0", "Stap mag niet 0 zijn"},
        {"0", "1-1", "Stap mag niet 0 zijn"},
    };
    test::Antwoorden antwoorden;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.melding);
        Tstartwaardenform d({{0, 1}, false});
        d.show();
        vul(&d, "begin", c.begin);
        vul(&d, "stap", c.stap);
        // antwoorden outlives the loop, so its messages are cleared before each click to keep the
        // count per case.
        antwoorden.meldingen.clear();
        klik(vind<QPushButton>(&d, "ok"));
        ASSERT_EQ(antwoorden.meldingen.size(), 1u);
        EXPECT_EQ(antwoorden.meldingen[0].tekst, c.melding);
        EXPECT_TRUE(d.isVisible());
    }
}

TEST(Startwaardenform, FieldsLeftAsShownKeepTheirExactValues) {
    test::Getalinstelling instelling;
    // 1/3 and 1/7 come back bit for bit, so untouched fields keep the given values rather than
    // reparsing their shown text.
    Tstartwaardenform d({{1.0L / 3, 1.0L / 7}, true});
    d.show();
    EXPECT_TRUE(vind<QCheckBox>(&d, "veeldecimalen")->isChecked());
    klik(vind<QPushButton>(&d, "ok"));
    EXPECT_EQ(d.startwaarden().begin.start, 1.0L / 3);
    EXPECT_EQ(d.startwaarden().begin.stap, 1.0L / 7);
    EXPECT_TRUE(d.startwaarden().veeldecimalen);

    // Annuleren gives nothing.
    EXPECT_FALSE(test::metdialoog<Tstartwaardenform>(
        [](Tstartwaardenform* f) { klik(vind<QPushButton>(f, "annuleren")); },
        [] {
            // Closing with annuleren makes vraagstartwaarden return an empty optional.
            return vraagstartwaarden({{0, 1}, false}).has_value();
        }));
}

} // namespace
} // namespace lumetra
