// The first-order window driven offscreen: a start point clicked in the
// picture, runs at every speed drawing in the method's colour, Stop giving
// the start point back with the arrow turned, both directions, a redraw and
// a zoom that draw the stored runs again, the failures and their messages
// (also that no timer tick reaches a run while its message is open), hand
// mode, the step question, and the file commands with a refused file.
#include "modules/diffeq/tdvform.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include "editor/formulamodel.h"
#include "editor/tformule.h"
#include "editor/tnumberedit.h"
#include "modules/diffeq/dvbestanden.h"
#include "modules/diffeq/dvloop.h"
#include "modules/diffeq/tdefdvform.h"
#include "modules/frame/loopknoppen.h"
#include "modules/frame/modulebeeld.h"
#include "platform/colors.h"
#include "platform/filechooser.h"
#include "platform/melding.h"
#include "shell/instelobject.h"
#include "support/knophints.h"
#include "support/modaalscript.h"
#include "support/timers.h"

using namespace lumetra;

namespace {

// Pure red, with alpha 255 from qRgb. Runs made with Runge-Kutta, the method zetvergelijking sets,
// are counted in this colour, and so is the direction field.
const QRgb ROOD = qRgb(255, 0, 0);
// The platform's green is converted to a QRgb so it can be compared with pixels of the picture.
// Line elements planted in hand mode are counted in it.
const QRgb GROEN = toQColor(bgr::green).rgb();

// Each test starts from a fresh document with y' = y in the variable x, stepped with Runge-Kutta.
// It may change that document before calling open(), which builds the window on it. Messages are
// recorded instead of shown, in the order they come.
class Dvvenster : public ::testing::Test {
  protected:
    void SetUp() override {
        // The handler returns MR_OK at once, so no box ever waits for a click. tijdensmelding runs
        // inside it, at the moment the message would be open, so a test can check the window's
        // state then.
        zetMeldingHandler([this](const QString& tekst, int, Knoppen) {
            meldingen.push_back(tekst);
            if (tijdensmelding) tijdensmelding();
            return MR_OK;
        });
        doc = std::make_unique<tdvobject>();
        doc->assen().xnaam = "x";
        zetvergelijking("y");
    }
    // The window is destroyed while the message handler is still set, so anything it reports on
    // closing still lands in meldingen and not in a real box.
    void TearDown() override {
        w.reset();
        zetMeldingHandler({});
        setFileChooserHook({});
    }

    // The method is reset to Runge-Kutta and besteXofY to 0 on every call. A test that wants
    // another method must set it after this call, as the redraw test does with Euler.
    void zetvergelijking(const char* f) {
        doc->afgeleide = std::make_unique<tfunctie>(f);
        doc->gedefinieerd = doc->compileer();
        ASSERT_TRUE(doc->gedefinieerd) << f;
        doc->methode = DV_RUNGEKUTTA;
        doc->besteXofY = 0;
    }
    // The window gets the fixture's document, path and settings. Everything a test set before this
    // call is what the window starts from, and prepareform runs only once the window is exposed at
    // 900×650.
    void open() {
        w = std::make_unique<Tdvform>(doc, pad, QString(), profiel);
        w->resize(900, 650);
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        w->prepareform();
    }
    bool bezig() const { return w->loop().machine().bezig(); }
    const schermafbeelding& afbeelding() const { return w->beeld()->afbeelding(); }
    // Rounds the picture's column and row for a point in coordinates to the nearest pixel, so that
    // a click there lands on that point within a pixel.
    QPoint pixel(extended x, extended y) const {
        return {int(std::lround(double(afbeelding().kolom(x)))),
                int(std::lround(double(afbeelding().rij(y))))};
    }
    // The alpha byte is forced to 255 before comparing, so a pixel matches on its red, green and
    // blue alone. For this reason kleur must itself be fully opaque.
    int aantal(QRgb kleur) const {
        const QImage& b = w->beeld()->achtergrond();
        int n = 0;
        for (int y = 0; y < b.height(); ++y)
            for (int x = 0; x < b.width(); ++x)
                n += (b.pixel(x, y) | 0xff000000u) == kleur;
        return n;
    }
    // Pixels of the colour left and right of a column.
    std::pair<int, int> aantalnaast(QRgb kleur, int kolom) const {
        const QImage& b = w->beeld()->achtergrond();
        int links = 0, rechts = 0;
        for (int y = 0; y < b.height(); ++y)
            for (int x = 0; x < b.width(); ++x)
                if ((b.pixel(x, y) | 0xff000000u) == kleur) {
                    if (x < kolom - 3) ++links;
                    if (x > kolom + 3) ++rechts;
                }
        return {links, rechts};
    }
    // Reads the step count from the label; a label that is not a number gives 0.
    int stappen() const { return w->stappenlabel()->text().trimmed().toInt(); }
    void start(int snelheid) {
        w->loop().zetsnelheid(snelheid);
        w->loop().knop("Start")->trigger();
    }
    // One tick or idle moment of the run, fired by the test.
    bool tik() { return test::vuur(w->loop().timer()) || test::vuur(w->loop().rusttimer()); }
    // The run is driven by hand: each pass fires one tick or one idle moment. There are at most
    // MAX_DVSTAPPEN + 1 passes, and the loop stops early once neither timer fires. The run must
    // have ended afterwards.
    void loopuit(int snelheid) {
        start(snelheid);
        for (int i = 0; i <= MAX_DVSTAPPEN && bezig(); ++i)
            if (!tik()) break;
        ASSERT_FALSE(bezig());
        // What the end of the run posted (a message after it) comes now.
        QCoreApplication::processEvents();
    }
    // A run at Snel stopped with Esc after at least n steps.
    void loopstappen(int n) {
        // Keeps firing ticks until the label shows at least n steps, then stops the run with Esc
        // on the picture. At Snel one tick may take more than one step, so the count can pass n.
        start(SNELHEID_SNEL);
        for (int i = 0; i <= MAX_DVSTAPPEN && stappen() < n && bezig(); ++i)
            if (!tik()) break;
        ASSERT_GE(stappen(), n);
        QTest::keyClick(w->beeld(), Qt::Key_Escape);
        ASSERT_FALSE(bezig());
    }
    // The script's first step is on this window itself. It must have run, within two seconds,
    // before the test adds the dialog steps that follow.
    void overvenster(test::Modaalscript& script) {
        script.dan<Tdvform>([](Tdvform*) {});
        ASSERT_TRUE(QTest::qWaitFor([&script] { return script.klaar(); }, 2000));
    }

    tinstelobject profiel;
    std::unique_ptr<tdvobject> doc;
    // Empty at the start, so the document has no file yet. The save test expects the window to set
    // it to the chosen file.
    QString pad;
    std::unique_ptr<Tdvform> w;
    std::vector<QString> meldingen;
    // Optional. When set, it is called from inside the message handler, while the message counts
    // as open.
    std::function<void()> tijdensmelding;
};

// The start point takes the exact value of the clicked pixel. The boxes show it only to about four
// decimals, hence the 1e-4.
TEST_F(Dvvenster, EenKlikZetHetBeginpuntMetZijnHelling) {
    open();
    const QPoint p = pixel(1, 2);
    QTest::mouseClick(w->beeld(), Qt::LeftButton, {}, p);
    EXPECT_EQ(w->beginx(), afbeelding().xwaarde(p.x()));
    EXPECT_EQ(w->beginy(), afbeelding().ywaarde(p.y()));
    EXPECT_NEAR(double(w->xbox()->value()), double(w->beginx()), 1e-4);
    EXPECT_NEAR(double(w->hellingbox()->value()), double(w->beginy()), 1e-4);
    // Typing moves it too.
    w->ybox()->zetinvoer(QStringLiteral("-1.5"));
    EXPECT_EQ(w->beginy(), -1.5L);
    EXPECT_EQ(w->hellingbox()->text(), QStringLiteral("-1.5"));
}

// A constant slope of 0.2 from (-4, 0.01) is run for at least 20 steps. That leaves one stored
// run, more than 20 new red pixels, and no message.
TEST_F(Dvvenster, SnelTekentRoodEnStopGeeftHetBeginpuntTerug) {
    zetvergelijking("0.2");
    open();
    w->zetbeginpunt(-4, 0.01L);
    const int voor = aantal(ROOD);
    loopstappen(20);
    EXPECT_GT(aantal(ROOD), voor + 20);
    EXPECT_EQ(w->oplossingen().size(), 1u);
    EXPECT_GE(w->oplossingen()[0].aantal, 20);
    // The start point is back, with the arrow turned for the other half.
    EXPECT_EQ(w->beginx(), -4);
    EXPECT_EQ(w->beginy(), 0.01L);
    EXPECT_EQ(w->xbox()->text(), QStringLiteral("-4"));
    EXPECT_TRUE(w->omgekeerd());
    EXPECT_TRUE(w->knop(QStringLiteral("Schoon"))->isEnabled());
    EXPECT_TRUE(meldingen.empty());
}

// The document holds Euler, but the menu switches to Runge-Kutta before the run. A redraw must
// give the same picture both before and after the menu goes back to Euler.
TEST_F(Dvvenster, HertekenenEnZoomenTekenenDeOpgeslagenLopenOpnieuw) {
    zetvergelijking("x-y");
    doc->methode = DV_EULER;
    open();
    w->zetmethode(DV_RUNGEKUTTA);
    w->zetbeginpunt(-3, 1);
    loopstappen(30);
    const QImage na = w->beeld()->achtergrond().copy();
    w->rebuildscherm();
    EXPECT_EQ(w->beeld()->achtergrond(), na);
    // A stored run keeps its own method after the menu changed.
    w->zetmethode(DV_EULER);
    w->rebuildscherm();
    EXPECT_EQ(w->beeld()->achtergrond(), na);

    w->knop(QStringLiteral("Inzoomen"))->trigger();
    // The window was 6 units wide or more before zooming, so a zoom in must make it narrower than
    // that.
    EXPECT_LT(w->beeld()->venster().xmax - w->beeld()->venster().xmin, 6);
    EXPECT_GT(aantal(ROOD), 10);
    // A zoom takes the start point to the middle ticks of the picture before.
    EXPECT_EQ(w->beginx(), 0);
    EXPECT_EQ(w->beginy(), 0);
}

// With the arrow off, one run from the origin under slope 1 draws on both sides of the start
// column.
TEST_F(Dvvenster, TweeRichtingenTekentBeideTakken) {
    zetvergelijking("1");
    open();
    w->zetpijl(false);
    w->zetbeginpunt(0, 0);
    loopstappen(10);
    const auto [links, rechts] = aantalnaast(ROOD, pixel(0, 0).x());
    EXPECT_GT(links, 10);
    EXPECT_GT(rechts, 10);
}

// 1/x has no value at x = 0, so Start is refused at once. A message is shown and no run is stored.
TEST_F(Dvvenster, GeenAfgeleideOpHetBeginpunt) {
    zetvergelijking("1/x");
    open();
    w->zetbeginpunt(0, 1);
    w->loop().knop("Start")->trigger();
    EXPECT_FALSE(bezig());
    ASSERT_EQ(meldingen.size(), 1u);
    EXPECT_EQ(meldingen[0], QStringLiteral("Neem een ander begin punt"));
    EXPECT_TRUE(w->oplossingen().empty());
}

// From x = -1 under 1/x the run fails after 10 steps. The message comes only after the run has
// stopped, with the count frozen at that step.
TEST_F(Dvvenster, EenMisluktestapMeldtNaHetEindeEnDeTimerStaatStil) {
    zetvergelijking("1/x");
    open();
    w->zetbeginpunt(-1, 0);
    int tijdens = -1;
    // This runs while the failure message is open and records the step count at that moment.
    tijdensmelding = [&] {
        tijdens = stappen();
        // While the box is open no tick may reach the run: its timers are
        // off, and events handled meanwhile change nothing.
        EXPECT_FALSE(tik());
        QCoreApplication::processEvents();
        EXPECT_EQ(stappen(), tijdens);
        EXPECT_FALSE(bezig());
    };
    loopuit(SNELHEID_SNEL);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !meldingen.empty(); }, 2000));
    EXPECT_EQ(meldingen, std::vector<QString>{QStringLiteral("Afgeleide bestaat niet")});
    // The message appeared at 10 steps, the same number the stored run keeps.
    EXPECT_EQ(tijdens, 10);
    ASSERT_EQ(w->oplossingen().size(), 1u);
    EXPECT_EQ(w->oplossingen()[0].aantal, 10);
}

// At speed Stap, Start makes one step. After that the Doorgaan button, captioned "volgende", and
// the Space key each add exactly one more, which gives 3.
TEST_F(Dvvenster, StapVoorStapEenStapPerDoorgaan) {
    open();
    w->zetbeginpunt(-4, 0.01L);
    start(SNELHEID_STAP);
    QCoreApplication::processEvents();
    EXPECT_EQ(stappen(), 1);
    EXPECT_EQ(w->loop().knop("Doorgaan")->text(), QStringLiteral("volgende"));
    w->loop().knop("Doorgaan")->trigger();
    QTest::keyClick(w->beeld(), Qt::Key_Space);
    QCoreApplication::processEvents();
    EXPECT_EQ(stappen(), 3);
    QTest::keyClick(w->beeld(), Qt::Key_Escape);
    EXPECT_FALSE(bezig());
}

// Two plain clicks plant two line elements, and the Ctrl click plants none. The planted elements
// survive a redraw pixel for pixel, and "Wissen handwerk" clears them.
TEST_F(Dvvenster, HandwerkPlantGroeneLijnelementen) {
    open();
    w->zethandwerk(true);
    const int voor = aantal(GROEN);
    QTest::mouseClick(w->beeld(), Qt::LeftButton, {}, pixel(1, 1));
    QTest::mouseClick(w->beeld(), Qt::LeftButton, {}, pixel(-2, 2));
    // Ctrl only moves the start point.
    QTest::mouseClick(w->beeld(), Qt::LeftButton, Qt::ControlModifier, pixel(2, -2));
    EXPECT_EQ(w->handelementen().size(), 2u);
    EXPECT_GT(aantal(GROEN), voor);
    const QImage met = w->beeld()->achtergrond().copy();
    w->rebuildscherm();
    EXPECT_EQ(w->beeld()->achtergrond(), met);
    w->menuitem(QStringLiteral("Wissen handwerk"))->trigger();
    EXPECT_TRUE(w->handelementen().empty());
}

// The cases run in order. The first one sets the step to 0.25, and each refused answer (0, 1e-40
// treated as zero, or text that is not a number) gives its message and leaves both the step and
// the menu caption at 0.25.
TEST_F(Dvvenster, DeRekenstapWordtGevraagd) {
    open();
    struct Geval {
        const char* tekst;
        const char* melding;
        const char* bijschrift;
    };
    const Geval gevallen[] = {
        {"0.25", nullptr, "Rekenstap  0.25"},
        {"0", "Kies getal ongelijk 0", "Rekenstap  0.25"},
        {"1e-40", "Kies getal ongelijk 0", "Rekenstap  0.25"},
        {"abc", "'abc' is geen geldig getal", "Rekenstap  0.25"},
    };
    for (const Geval& g : gevallen) {
        meldingen.clear();
        test::Modaalscript script;
        overvenster(script);
        // The dialog is answered by filling in its text and accepting, as a user would.
        script.dan<QInputDialog>([&](QInputDialog* d) {
            d->setTextValue(QString::fromLatin1(g.tekst));
            d->accept();
        });
        w->menuitem(QStringLiteral("Rekenstap"))->trigger();
        EXPECT_TRUE(script.klaar());
        if (g.melding)
            EXPECT_EQ(meldingen, std::vector<QString>{QString::fromLatin1(g.melding)});
        else
            EXPECT_TRUE(meldingen.empty());
        EXPECT_EQ(w->menuitem(QStringLiteral("Rekenstap"))->text(),
                  QString::fromLatin1(g.bijschrift));
    }
    EXPECT_EQ(w->stapgrootte(), 0.25L);
}

// "opslaan Als..." writes to the file the hook returns. The file is then read back on its own,
// apart from the window, to check the start point, the method, and that the document no longer
// counts as new.
TEST_F(Dvvenster, OpslaanOpenenEnEenGeweigerdBestand) {
    QTemporaryDir map;
    const QString bestand = map.filePath(QStringLiteral("groei.dvg"));
    open();
    w->zetbeginpunt(1.5L, -0.5L);
    w->zetmethode(DV_EULER);
    setFileChooserHook([&](const FileChoice&) { return bestand; });
    w->menuitem(QStringLiteral("opslaan Als..."))->trigger();
    ASSERT_EQ(meldingen.size(), 1u);
    EXPECT_EQ(meldingen[0], QStringLiteral("Het bestand %1 is op schijf bewaard").arg(bestand));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Differentiaalvergelijkingen | groei.dvg"));
    EXPECT_EQ(pad, bestand);
    Dvgeladen<tdvobject> g = laaddvg(bestand);
    ASSERT_TRUE(g.ok());
    EXPECT_EQ(g.document->beginx, 1.5L);
    EXPECT_EQ(g.document->methode, DV_EULER);
    EXPECT_FALSE(g.document->nieuw);

    // A damaged file is refused and the document stays as it was.
    const QString kapot = map.filePath(QStringLiteral("kapot.dvg"));
    QFile f(kapot);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The damaged file is the first 40 bytes of a valid save of the same document.
    f.write(QByteArray::fromStdString(schrijfdvg(*doc)).left(40));
    f.close();
    // Comparing both the pointer and the serialised bytes shows the document was neither replaced
    // nor changed by the refused file.
    const tdvobject* voor = doc.get();
    const std::string bytes = schrijfdvg(*doc);
    meldingen.clear();
    setFileChooserHook([&](const FileChoice&) { return kapot; });
    w->menuitem(QStringLiteral("Openen..."))->trigger();
    ASSERT_EQ(meldingen.size(), 1u);
    EXPECT_TRUE(meldingen[0].startsWith(QStringLiteral("Dit bestand is geen bestand met een "
                                                       "differentiaalvergelijking")));
    EXPECT_EQ(doc.get(), voor);
    EXPECT_EQ(schrijfdvg(*doc), bytes);

    // The saved one opens, with its start point.
    w->zetbeginpunt(0, 0);
    meldingen.clear();
    setFileChooserHook([&](const FileChoice&) { return bestand; });
    w->menuitem(QStringLiteral("Openen..."))->trigger();
    EXPECT_TRUE(meldingen.empty());
    // A successful open gives the window a different document object, and with it the saved start
    // point and method.
    EXPECT_NE(doc.get(), voor);
    EXPECT_EQ(w->beginx(), 1.5L);
    EXPECT_EQ(w->methode(), DV_EULER);
}

// Each okclick is tried in turn. "y+a" and "t-y" are refused while the variable is still x. After
// t is chosen, a left end of -7 is refused against the range. The last click is accepted, and its
// result replaces the document, clears the runs and renames the f(x) button.
TEST_F(Dvvenster, DeDefinitieControleertEnVervangtHetDocument) {
    open();
    loopstappen(3);
    ASSERT_EQ(w->oplossingen().size(), 1u);
    test::Modaalscript script;
    overvenster(script);
    script.dan<Tdefdvform>([&](Tdefdvform* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Nieuw voorschrift"));
        d->formule()->opdracht(OPD_WISSEN);
        d->formule()->typtekst("y+a");
        d->okclick();
        d->formule()->opdracht(OPD_WISSEN);
        d->formule()->typtekst("t-y");
        d->okclick(); // t is not the variable yet
        d->variabeleknop(false)->setChecked(true);
        d->bereikvak(1)->zetinvoer(QStringLiteral("-7"));
        d->okclick();
        d->kiesvoorbeeld(2);
        d->okclick();
    });
    w->knop(QStringLiteral("D.V."))->trigger();
    EXPECT_TRUE(script.klaar());
    EXPECT_TRUE(script.fouten.empty()) << script.fouten.front();
    EXPECT_EQ(meldingen,
              (std::vector<QString>{QStringLiteral("Geen correct voorschrift"),
                                    QStringLiteral("Geen correct voorschrift"),
                                    QStringLiteral("Kies linkerkant domein < rechterkant")}));
    EXPECT_EQ(doc->variabele(), "t");
    EXPECT_EQ(doc->afgeleide->LinearText(), "t-y");
    EXPECT_EQ(doc->assen().xmax, 10);
    EXPECT_TRUE(doc->nieuw);
    EXPECT_TRUE(w->oplossingen().empty());
    EXPECT_EQ(w->knop(QStringLiteral("f(x)"))->text(), QStringLiteral("f(t)"));
    // The toolbar button itself shows the new caption.
    auto* fknop = qobject_cast<QToolButton*>(
        w->knoppenbalk()->widgetForAction(w->knop(QStringLiteral("f(x)"))));
    ASSERT_NE(fknop, nullptr);
    EXPECT_EQ(fknop->text(), QStringLiteral("f(t)"));
    // The curve is for the variable x only.
    EXPECT_FALSE(w->knop(QStringLiteral("x(t),y(t)"))->isEnabled());
}

// With slope 0 every segment of the field is horizontal. A pixel two to the right of the grid
// point (0, 1) must therefore be red.
TEST_F(Dvvenster, RichtingsveldOpHetRaster) {
    zetvergelijking("0");
    open();
    const int zonder = aantal(ROOD);
    w->veldbox()->setChecked(true);
    // Horizontal red segments at grid points: one on the middle tick row.
    EXPECT_GT(aantal(ROOD), zonder + 50);
    const QPoint p = pixel(0, 1);
    EXPECT_EQ(w->beeld()->achtergrond().pixel(p.x() + 2, p.y()) | 0xff000000u, ROOD);
}

// Every toolbar button shows its hint.
TEST_F(Dvvenster, ElkeKnopToontZijnHint) {
    open();
    test::verwachtknophints(w.get());
}

} // namespace
