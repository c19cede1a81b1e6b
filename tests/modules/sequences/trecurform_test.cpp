// The sequence window driven offscreen: marker sizes by view width checked
// pixel by pixel, the legend's check boxes, the table growing when it is
// scrolled past its last row, the phase-diagram menu with one and with two
// sequences, the animation reaching the last index, the definition dialog's
// refusal and a saved file read back.
#include "modules/sequences/trecurform.h"

#include <QAction>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include "editor/formulamodel.h"
#include "editor/tformule.h"
#include "graphwin/asdialogen_test_util.h"
#include "graphwin/tasinstelform.h"
#include "modules/frame/modulebeeld.h"
#include "modules/sequences/recurbestanden.h"
#include "modules/sequences/recurtekenen.h"
#include "modules/sequences/tdefrecurform.h"
#include "modules/sequences/termenmodel.h"
#include "platform/melding.h"
#include "shell/instelobject.h"
#include "support/modaalscript.h"
#include "support/timers.h"

using namespace lumetra;

namespace {

// Builds a sequence document from exactly the given lines, since the constructor's own lines are
// cleared first. It sets the first index, then parses (ontleed) and computes (bereken) so that
// weergave and the terms exist before any window or drawing reads them. Tests that change lines
// afterwards repeat both calls in the same order.
std::unique_ptr<trecurobject> document(const std::vector<std::string>& regels, int nmin = 0) {
    auto d = std::make_unique<trecurobject>();
    d->lijnen.clear();
    for (const std::string& r : regels)
        d->lijnen.push_back(std::make_unique<tfunctie>(r));
    d->nmin = nmin;
    d->ontleed();
    d->bereken();
    return d;
}

// A line as a pupil types it in the formula editor, with its drawn tree.
std::unique_ptr<tfunctie> getypt(std::string_view toetsen) {
    // The formula model writes the edited tree into boom through the pointer it is given.
    std::unique_ptr<teditnode> boom;
    FormuleModel model(&boom);
    std::string fout;
    // A failed key sequence fails the test with the model's message but still returns a line.
    EXPECT_TRUE(typToetsen(model, toetsen, fout)) << fout;
    // The line's text is the tree's linear text, and the tree is kept on the line so it can be
    // drawn as a formula.
    auto f = std::make_unique<tfunctie>(lineairetekst(boom.get()));
    f->boom = std::move(boom);
    return f;
}

// The length of the run of pixels of colour `kleur` through (x, y) along a
// row (or a column).
int run(const QImage& beeld, int x, int y, QRgb kleur, bool rij) {
    if (beeld.pixel(x, y) != kleur) return 0;
    int n = 1;
    // s = -1 and then +1 walks both ways; k starts at 1 so the start pixel is counted only once,
    // in n = 1.
    for (int s : {-1, 1})
        for (int k = 1;; ++k) {
            const int px = rij ? x + s * k : x, py = rij ? y : y + s * k;
            if (px < 0 || py < 0 || px >= beeld.width() || py >= beeld.height() ||
                beeld.pixel(px, py) != kleur)
                break;
            ++n;
        }
    return n;
}

// Every message the code under test raises is caught in meldingen and answered with MR_OK instead
// of being shown. TearDown destroys the window before removing the handler, so messages raised
// during destruction still arrive here.
class Recurvenster : public ::testing::Test {
  protected:
    void SetUp() override {
        zetMeldingHandler([this](const QString& tekst, int, Knoppen) {
            meldingen.push_back(tekst);
            return MR_OK;
        });
    }
    void TearDown() override {
        w.reset();
        zetMeldingHandler({});
    }
    // Calling open a second time replaces both the document and the window. prepareform runs only
    // after the window is shown and exposed at 1000 x 650.
    void open(std::unique_ptr<trecurobject> d) {
        doc = std::move(d);
        w = std::make_unique<Trecurform>(doc, pad, QString(), profiel);
        w->resize(1000, 650);
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        w->prepareform();
    }
    tinstelobject profiel;
    std::unique_ptr<trecurobject> doc;
    QString pad;
    std::unique_ptr<Trecurform> w;
    std::vector<QString> meldingen;
};

} // namespace

// Each case pairs the view's xmax with the side, in pixels, of the square marker. The wider the x
// range, the smaller the marker: xmax 8 gives 11, and xmax 500 gives 1.
TEST(Recurtekenen, MarkerSizesByViewWidth) {
    const struct {
        extended xmax;
        int zijde;
    } gevallen[] = {{8, 11}, {15, 9}, {30, 7}, {70, 5}, {200, 3}, {500, 1}};
    for (const auto& g : gevallen) {
        // Two terms, 6 and 1, not connected: the marker of u(1) stands alone.
        auto d = document({"u(n)=sqrt(u(n-1)-5)", "u(Nmin)=6"});
        // With no connecting line and a plain blue colour, only the marker's own pixels match
        // qRgb(0, 0, 255).
        d->weergave[0].verbinden = false;
        d->weergave[0].kleur = bgrFromRgb(0, 0, 255);
        // The expected sizes hold for marker kind 0, the document's default.
        ASSERT_EQ(d->weergave[0].markersoort, 0);
        QImage beeld(600, 400, QImage::Format_RGB32);
        QPainter p(&beeld);
        Venster v;
        // Only xmax changes between cases; the y range and the 600 x 400 image stay fixed.
        v.xmin = -1, v.xmax = g.xmax, v.ymin = -2, v.ymax = 8;
        const schermafbeelding a = tekenrecur(p, beeld.size(), v, *d);
        p.end();
        // u(1) = 1 lies at n = 1 with value 1, so the world point (1, 1) is converted by kolom and
        // rij.
        const int px = schermcoord(a.kolom(1)), py = schermcoord(a.rij(1));
        EXPECT_EQ(run(beeld, px, py, qRgb(0, 0, 255), true), g.zijde) << double(g.xmax);
        EXPECT_EQ(run(beeld, px, py, qRgb(0, 0, 255), false), g.zijde) << double(g.xmax);
    }
}

// Each case is a last index M and the timer interval in milliseconds that faseinterval gives for
// it. Values on both sides of 1000 and of 10000 are checked.
TEST(Recurtekenen, AnimationIntervals) {
    const struct {
        std::int64_t M;
        int ms;
    } gevallen[] = {{20000, 1}, {10001, 1}, {10000, 2}, {1001, 20},
                    {1000, 10}, {10, 500},  {40, 250}};
    for (const auto& g : gevallen)
        EXPECT_EQ(faseinterval(g.M), g.ms) << g.M;
}

// With two sequences the table has three columns. Unchecking u sets its tonen to false and removes
// its column, so column 1 becomes v. Checking it again restores the column.
TEST_F(Recurvenster, LegendChecksToggleTheSequences) {
    open(document({"u(n)=u(n-1)+1", "u(0)=0", "v(n)=2*u(n)"}));
    ASSERT_EQ(w->legenda()->count(), 2);
    EXPECT_EQ(w->termenmodel()->columnCount(), 3);
    w->legenda()->item(0)->setCheckState(Qt::Unchecked);
    EXPECT_FALSE(doc->weergave[0].tonen);
    EXPECT_EQ(w->termenmodel()->columnCount(), 2);
    EXPECT_EQ(w->termenmodel()->headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), "v");
    w->legenda()->item(0)->setCheckState(Qt::Checked);
    EXPECT_TRUE(doc->weergave[0].tonen);
    EXPECT_EQ(w->termenmodel()->columnCount(), 3);
}

// u(n) = n, so the value in any row equals its index; this is how row rijen+50 is checked after
// the table grows.
TEST_F(Recurvenster, ScrollingPastTheLastRowExtendsTheTerms) {
    open(document({"u(n)=u(n-1)+1", "u(0)=0"}));
    const int rijen = w->termenmodel()->rowCount();
    EXPECT_GE(rijen, 100);
    EXPECT_LT(rijen, 300);
    QScrollBar* s = w->tabel()->verticalScrollBar();
    // Moving the scrollbar to its maximum is what asks the model for more rows.
    s->setValue(s->maximum());
    EXPECT_GE(w->termenmodel()->rowCount(), rijen + 100);
    const QModelIndex i = w->termenmodel()->index(rijen + 50, 1);
    EXPECT_EQ(w->termenmodel()->data(i, Qt::DisplayRole).toString(), QString::number(rijen + 50));
    // A computation that stopped on a failure does not grow.
    open(document({"u(n)=sqrt(u(n-1)-5)", "u(0)=6"}));
    EXPECT_EQ(w->termenmodel()->rowCount(), 2);
    w->termenmodel()->toonrij(1);
    EXPECT_EQ(w->termenmodel()->rowCount(), 2);
}

TEST_F(Recurvenster, LegendAndDialogDrawTheLinesAsFormulas) {
    auto d = document({"u(n)=u(n-1)/2", "u(0)=1", "v(n)=v(n-1)+1", "v(0)=0"});
    d->lijnen[0] = getypt("u(n)={Ctrl+B}u(n-1){Down}2");
    const QString regel = QString::fromStdString(d->lijnen[0]->LinearText());
    d->ontleed();
    d->bereken();
    open(std::move(d));
    ASSERT_EQ(w->legenda()->count(), 2);
    // Returns the height of the icon's first available size, or 0 if it has none.
    auto hoogte = [](const QListWidgetItem* it) {
        const QList<QSize> maten = it->icon().availableSizes();
        return maten.isEmpty() ? 0 : maten.front().height();
    };
    for (int r = 0; r < 2; ++r) {
        const QListWidgetItem* it = w->legenda()->item(r);
        // Legend rows have no text: the formula is in the icon, and the linear text is in the
        // tooltip.
        EXPECT_TRUE(it->text().isEmpty());
        EXPECT_FALSE(it->icon().isNull());
        EXPECT_EQ(it->checkState(), Qt::Checked);
    }
    EXPECT_EQ(w->legenda()->item(0)->toolTip(), regel);
    // The toolbar keeps the caption's dots.
    auto* knop = qobject_cast<QToolButton*>(
        w->knoppenbalk()->widgetForAction(w->knop(QStringLiteral("u(n)=..."))));
    ASSERT_NE(knop, nullptr);
    EXPECT_EQ(knop->text(), "u(n)=...");
    // The fraction is drawn with its bar: the row stands higher than the plain line's.
    EXPECT_GT(hoogte(w->legenda()->item(0)), hoogte(w->legenda()->item(1)));

    // The definition dialog is built on the same document and must show the same formula icon and
    // tooltip in its "lijnen" list.
    Tdefrecurform dialoog(*doc, QString(), profiel);
    auto* lijst = dialoog.findChild<QListWidget*>("lijnen");
    ASSERT_NE(lijst, nullptr);
    ASSERT_GE(lijst->count(), 4);
    EXPECT_EQ(lijst->item(0)->toolTip(), regel);
    EXPECT_FALSE(lijst->item(0)->icon().isNull());
    EXPECT_GT(hoogte(lijst->item(0)), hoogte(lijst->item(1)));
}

// v has a rule but no start value, so the start is incomplete at n = 0, the default first index. A
// document with every start value given hides the label again.
TEST_F(Recurvenster, IncompleteStartValuesAreSaidUnderThePicture) {
    open(document({"u(n)=u(n-1)+v(n-1)", "v(n)=v(n-1)*2", "u(0)=1"}));
    ASSERT_TRUE(doc->beginonvolledig());
    EXPECT_FALSE(w->meldingslabel()->isHidden());
    EXPECT_TRUE(w->meldingslabel()->text().contains("n = 0"))
        << w->meldingslabel()->text().toStdString();
    open(document({"u(n)=u(n-1)+1", "u(0)=1"}));
    EXPECT_TRUE(w->meldingslabel()->isHidden());
}

// A single sequence gives a menu with only the draw action, and that action is disabled.
TEST_F(Recurvenster, PhaseMenuWithOneSequence) {
    open(document({"u(n)=u(n-1)/2", "u(0)=1"}));
    const QList<QAction*> a = w->fasemenu()->actions();
    ASSERT_EQ(a.size(), 1);
    EXPECT_EQ(a[0]->text(), "Fase diagram tekenen");
    EXPECT_FALSE(a[0]->isEnabled());
}

// u and v depend on each other, which enables the full phase menu with its separators.
TEST_F(Recurvenster, PhaseMenuAndAnimationWithTwoSequences) {
    open(document({"u(n)=v(n)+1", "v(n)=u(n-1)*0.5", "u(0)=1", "v(0)=0"}));
    QStringList teksten;
    for (QAction* a : w->fasemenu()->actions())
        teksten << (a->isSeparator() ? QStringLiteral("-") : a->text());
    EXPECT_EQ(teksten, (QStringList{"Fase diagram tekenen", "-", "Horizontaal", "-", "Vertikaal",
                                    "-", "Punten verbinden"}));
    // Triggering the first action opens the phase window, which stays non-modal.
    w->fasemenu()->actions()[0]->trigger();
    TrecurfaseForm* f = w->fasevenster();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle().left(12), "Fase diagram");
    // The sequence window's sliders stay usable beside it.
    EXPECT_FALSE(f->isModal());
    const std::int64_t M = f->laatste();
    EXPECT_GE(M, 99);
    // Starting the animation draws up to index 1, uses faseinterval(M) as the timer interval, and
    // disables Origineel and Assen.
    f->animatieknop()->setChecked(true);
    EXPECT_EQ(f->tot(), 1);
    EXPECT_EQ(f->timer().interval(), faseinterval(M));
    EXPECT_FALSE(f->knop("Origineel")->isEnabled());
    EXPECT_FALSE(f->knop("Assen")->isEnabled());
    int tikken = 0;
    // vuur fires the timer until it reports no further tick. From tot = 1 to tot = M this takes M
    // - 1 ticks, after which the animation button unchecks itself and Origineel is enabled again.
    while (test::vuur(f->timer()))
        ++tikken;
    EXPECT_EQ(tikken, M - 1);
    EXPECT_EQ(f->tot(), M);
    EXPECT_FALSE(f->animatieknop()->isChecked());
    EXPECT_TRUE(f->knop("Origineel")->isEnabled());
    // Red points of the diagram are drawn.
    const QImage beeld = f->afbeelding();
    bool rood = false;
    for (int y = 0; y < beeld.height() && !rood; ++y)
        for (int x = 0; x < beeld.width() && !rood; ++x)
            rood = beeld.pixel(x, y) == qRgb(255, 0, 0);
    EXPECT_TRUE(rood);
    // The diagram's own axes dialog sets its view, named after the two sequences.
    test::Modaalscript script;
    // Both windows are ignored, so the script acts only on the axes dialog: it sets "links" to -1
    // and clicks ok.
    script.negeer(w.get()).negeer(f);
    script.dan<Tasinstelform>([](Tasinstelform* d) {
        test::vul(d, "links", "-1");
        test::vind<QPushButton>(d, "ok")->click();
    });
    f->knop("Assen")->trigger();
    // gtest evaluates the text after << only when the check fails, so front() is never read on an
    // empty list.
    EXPECT_TRUE(script.fouten.empty()) << script.fouten.front();
    EXPECT_EQ(f->beeld()->venster().xmin, -1);
    EXPECT_EQ(f->assen().xnaam, "u");
    EXPECT_EQ(f->assen().ynaam, "v");
    // origineel restores the original view, so xmin no longer equals -1.
    f->origineel();
    EXPECT_NE(f->beeld()->venster().xmin, -1);
    // Closing the sequence window also hides the phase window.
    w->close();
    EXPECT_FALSE(f->isVisible());
}

// A document with only a start value has no rule, so OK is refused with exactly one message.
TEST_F(Recurvenster, DialogRefusesLinesWithoutASequence) {
    auto d = document({"u(0)=1"});
    Tdefrecurform dialoog(*d, QString(), profiel);
    EXPECT_FALSE(dialoog.okclick());
    ASSERT_EQ(meldingen.size(), 1u);
    EXPECT_EQ(meldingen[0], GEEN_VERGELIJKINGEN_MELDING);
    // Typing a rule on the empty last line makes it a sequence.
    dialoog.kies(1);
    dialoog.typ(QStringLiteral("u(n)=u(n-1)+2"));
    EXPECT_TRUE(dialoog.okclick());
    auto nieuw = dialoog.neemdocument();
    ASSERT_EQ(nieuw->weergave.size(), 1u);
    // With u(0) = 1 and a step of 2, u(3) = 1 + 2 + 2 + 2 = 7.
    EXPECT_EQ(rijterm(*nieuw->termenvan(0), 3), 7);
}

TEST_F(Recurvenster, DialogRefusesAParameterRange) {
    auto d = document({"u(n)=a*u(n-1)", "u(0)=1"});
    // Parsing again once parameters are allowed makes a its first parameter.
    d->parametersToegestaan = true;
    d->ontleed();
    // A range whose start equals its end (3 to 3) is refused with a message naming the parameter.
    d->parameters[0].param.van = 3;
    d->parameters[0].param.tot = 3;
    Tdefrecurform dialoog(*d, QString(), profiel);
    EXPECT_FALSE(dialoog.okclick());
    ASSERT_EQ(meldingen.size(), 1u);
    EXPECT_EQ(meldingen[0], "Parameter \"a\" verkeerde startwaarden");
}

TEST_F(Recurvenster, SavedFileReadsBack) {
    open(trecurobject::demonstratie());
    QTemporaryDir map;
    const QString bestand = map.filePath("demo.disc");
    // An empty string from bewaardisc means the save succeeded.
    EXPECT_TRUE(bewaardisc(*doc, bestand).isEmpty());
    const Dvgeladen<trecurobject> g = laaddisc(bestand);
    ASSERT_TRUE(g.ok()) << g.melding.toStdString();
    EXPECT_EQ(g.document->teksten(), doc->teksten());
    // The stored file name is the bare name, without the directory.
    EXPECT_EQ(g.document->bestandsnaam, "demo.disc");
}
