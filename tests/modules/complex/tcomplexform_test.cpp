// The complex-functions window and its dialog driven offscreen: figures
// drawn with the mouse, trace, zoom in either plane, and the dialog's checks.
#include "modules/complex/tcomplexform.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "editor/tformule.h"
#include "editor/tnumberedit.h"
#include "modules/complex/complexbestanden.h"
#include "modules/complex/tdefcomplexform.h"
#include "platform/filechooser.h"
#include "platform/melding.h"
#include "plot/grafiek.h"
#include "shell/instelobject.h"

using namespace lumetra;

namespace {

// Splits a BgrColor into its channels so it can be compared with the QColor of a QImage pixel.
QColor qkleur(BgrColor c) {
    return QColor(redOf(c), greenOf(c), blueOf(c));
}

// Each test gets a shown 1000×600 window on the first document, with an empty path and a temporary
// directory. Messages are collected in meldingen and answered with MR_OK, so no dialog waits for a
// click.
class Complexvenster : public ::testing::Test {
  protected:
    void SetUp() override {
        zetMeldingHandler([this](const QString& tekst, int, Knoppen) {
            meldingen.push_back(tekst);
            return MR_OK;
        });
        doc = tcomplexobject::eerste();
        w = std::make_unique<Tcomplexform>(doc, pad, map.path(), profiel);
        w->resize(1000, 600);
        w->show();
        // The show and resize are handled before the axes are drawn, so the planes have images the
        // tests can read pixels from.
        QCoreApplication::processEvents();
        w->tekenassen();
    }
    void TearDown() override {
        // The window goes first, then the message handler and file-chooser hook are cleared so
        // that no later test sees them.
        w.reset();
        zetMeldingHandler({});
        setFileChooserHook({});
    }
    // vlak is Tcomplexform::DOMEIN or BEREIK. toPoint rounds the exact position to the nearest
    // pixel.
    QPoint pixel(int vlak, complexgetal z) const { return w->vlak(vlak).pixel(z).toPoint(); }
    QColor bij(int vlak, complexgetal z) const {
        const QPoint p = pixel(vlak, z);
        return w->vlak(vlak).beeld.pixelColor(p);
    }
    // Whether the colour is at the pixel of z or right beside it (lines are
    // rasterised to the nearest pixel either way).
    bool rond(int vlak, complexgetal z, QColor kleur) const {
        const QPoint p = pixel(vlak, z);
        const QImage& b = w->vlak(vlak).beeld;
        // Looks at the 3×3 block around the pixel; valid() skips neighbours that fall outside the
        // image at its edges.
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (b.valid(p.x() + dx, p.y() + dy) &&
                    b.pixelColor(p.x() + dx, p.y() + dy) == kleur)
                    return true;
        return false;
    }
    // Press, one move to the midpoint, a move to the end, then release, so the panel sees a drag
    // with a move in between.
    void sleep(int vlak, QPoint van, QPoint naar) {
        Complexpaneel* p = w->paneel(vlak);
        QTest::mousePress(p, Qt::LeftButton, {}, van);
        QTest::mouseMove(p, (van + naar) / 2);
        QTest::mouseMove(p, naar);
        QTest::mouseRelease(p, Qt::LeftButton, {}, naar);
    }

    QTemporaryDir map;
    tinstelobject profiel;
    std::unique_ptr<tcomplexobject> doc;
    QString pad;
    std::unique_ptr<Tcomplexform> w;
    std::vector<QString> meldingen;
};

TEST_F(Complexvenster, LineDrawnInTheDomainAppearsInTheRange) {
    w->kiesgereedschap(Tcomplexform::LIJN);
    // From 1 + i to 2 + i: the image of 1.5 + i is 1.25 + 3i.
    sleep(Tcomplexform::DOMEIN, pixel(Tcomplexform::DOMEIN, {1, 1}),
          pixel(Tcomplexform::DOMEIN, {2, 1}));
    // One drag with the line tool gives exactly one action, in the first palette colour.
    ASSERT_EQ(w->acties().size(), 1u);
    const tactie& a = w->acties()[0];
    EXPECT_EQ(a.kleur, kleurenpalet[0]);
    // The midpoint of the stored ends, (1.5, 1), is mapped through the document itself, so the
    // check follows whatever the function gives.
    const complexgetal z{(a.x1 + a.x2) / 2, (a.y1 + a.y2) / 2};
    const complexgetal beeld = doc->waarde(z).w;
    EXPECT_TRUE(rond(Tcomplexform::BEREIK, beeld, qkleur(kleurenpalet[0])));
    EXPECT_TRUE(rond(Tcomplexform::DOMEIN, z, qkleur(kleurenpalet[0])));
    // The next figure takes the next colour; a rectangle adds four sides.
    w->kiesgereedschap(Tcomplexform::RECHTHOEK);
    // (Its image lies below the u axis, away from the line's.)
    sleep(Tcomplexform::DOMEIN, pixel(Tcomplexform::DOMEIN, {0.2L, -3}),
          pixel(Tcomplexform::DOMEIN, {0.5L, -2.5L}));
    // The rectangle is a single action of its own kind, and it takes the next palette entry.
    ASSERT_EQ(w->acties().size(), 2u);
    EXPECT_EQ(w->acties()[1].soort, Actiesoort::Rechthoek);
    EXPECT_EQ(w->acties()[1].kleur, kleurenpalet[1]);
    // Redrawn at another size, the line keeps its colour.
    w->resize(900, 500);
    QCoreApplication::processEvents();
    // After the resize the planes are drawn again. pixel() then maps through the new planes, so
    // the same point of the range is looked up at its new place.
    w->tekenassen();
    EXPECT_TRUE(rond(Tcomplexform::BEREIK, beeld, qkleur(kleurenpalet[0])));
    // "Schoon" takes every figure away.
    w->knop(QStringLiteral("Schoon"))->trigger();
    EXPECT_TRUE(w->acties().empty());
    // After Schoon the image point no longer carries the line's colour in the range plane.
    EXPECT_FALSE(rond(Tcomplexform::BEREIK, beeld, qkleur(kleurenpalet[0])));
}

TEST_F(Complexvenster, FreehandStrokesKeepOneColour) {
    w->kiesgereedschap(Tcomplexform::VOLGEN);
    Complexpaneel* p = w->paneel(Tcomplexform::DOMEIN);
    QTest::mousePress(p, Qt::LeftButton, {}, QPoint(100, 100));
    for (int i = 1; i <= 5; ++i)
        QTest::mouseMove(p, QPoint(100 + 10 * i, 100 + 5 * i));
    QTest::mouseRelease(p, Qt::LeftButton, {}, QPoint(150, 125));
    // Five mouse moves give five actions; the release at the last move's point adds none.
    ASSERT_EQ(w->acties().size(), 5u);
    for (const tactie& a : w->acties())
        EXPECT_EQ(a.kleur, kleurenpalet[0]);
    // Strokes do not move the colour on.
    w->kiesgereedschap(Tcomplexform::CIRKEL);
    sleep(Tcomplexform::DOMEIN, QPoint(50, 50), QPoint(90, 80));
    EXPECT_EQ(w->acties().back().soort, Actiesoort::Ellips);
    // The ellipse after the strokes still uses kleurenpalet[0], which shows that the strokes did
    // not advance the palette.
    EXPECT_EQ(w->acties().back().kleur, kleurenpalet[0]);
}

TEST_F(Complexvenster, GridButtonsAndJoining) {
    w->knop(QStringLiteral("Rooster"))->trigger();
    // The line x = 0 lies on the u axis from -16 to 0.
    EXPECT_TRUE(rond(Tcomplexform::BEREIK, {-8, 0}, qkleur(ROOSTER_PAARS)));
    w->knop(QStringLiteral("Polar grid"))->trigger();
    // The grid button added the first action, and the polar grid is the second.
    EXPECT_EQ(w->acties().size(), 2u);
    EXPECT_EQ(w->acties()[1].soort, Actiesoort::Polair);
    // Without joining only the sampled points are set: far fewer pixels.
    auto tel = [this] {
        int n = 0;
        const QImage& b = w->vlak(Tcomplexform::BEREIK).beeld;
        for (int y = 0; y < b.height(); ++y)
            for (int x = 0; x < b.width(); ++x)
                n += b.pixelColor(x, y) == qkleur(ROOSTER_PAARS);
        return n;
    };
    const int verbonden = tel();
    // No explicit redraw follows the checkbox, so unchecking it must redraw the plane by itself
    // for the count to drop.
    w->verbindvak()->setChecked(false);
    const int los = tel();
    EXPECT_LT(los, verbonden);
    EXPECT_GT(los, 0);
    // A larger sample factor gives more samples, so more of the loose points land on separate
    // pixels.
    w->puntenschuif()->setValue(4);
    w->tekenassen();
    EXPECT_GT(tel(), los);
}

TEST_F(Complexvenster, TraceShowsUAndV) {
    // Before any input the label shows four dots; a point where f is undefined shows three, as
    // checked below.
    EXPECT_EQ(w->ulabel()->text(), QStringLiteral("...."));
    QTest::keyClicks(w->xvak(), QStringLiteral("1"));
    QTest::keyClicks(w->yvak(), QStringLiteral("1"));
    // x = 1 and y = 1 give z = 1 + i, and z² = 2i, so u is 0 and v is 2.
    EXPECT_EQ(w->ulabel()->text(), QStringLiteral("0"));
    EXPECT_EQ(w->vlabel()->text(), QStringLiteral("2"));
    // With "Trace" down the mouse writes x and y.
    w->zettrace(true);
    QTest::mouseMove(w->paneel(Tcomplexform::DOMEIN), pixel(Tcomplexform::DOMEIN, {2, 0}));
    // The boxes are read into values other than the expected 2 and 0, so a passing check shows
    // that they were written.
    extended x = 0, y = 1;
    ASSERT_TRUE(leesbereikgetal(w->xvak()->text().toStdString(), x));
    ASSERT_TRUE(leesbereikgetal(w->yvak()->text().toStdString(), y));
    EXPECT_NEAR(x, 2, 0.05L);
    EXPECT_NEAR(y, 0, 0.05L);
    extended u = 0;
    ASSERT_TRUE(leesbereikgetal(w->ulabel()->text().toStdString(), u));
    // The mouse sits near 2, and 2² = 4. The tolerance allows for the pixel rounding of the
    // position.
    EXPECT_NEAR(u, 4, 0.2L);
    // Where f has no value the labels say so.
    doc->functie = std::make_unique<tfunctie>("1/z");
    doc->compileer();
    // 1/z has no value at 0, so both labels fall back to the undefined text.
    w->tekenpunten(0, 0);
    EXPECT_EQ(w->ulabel()->text(), QStringLiteral("..."));
    EXPECT_EQ(w->vlabel()->text(), QStringLiteral("..."));
}

TEST_F(Complexvenster, ZoomInEitherPlane) {
    w->kiesgereedschap(Tcomplexform::ZOOMEN);
    const Venster voor = w->venster(Tcomplexform::DOMEIN);
    // Too small a drag shows no rectangle.
    sleep(Tcomplexform::DOMEIN, QPoint(100, 100), QPoint(105, 150));
    EXPECT_FALSE(w->zoomvak(Tcomplexform::DOMEIN));
    sleep(Tcomplexform::DOMEIN, pixel(Tcomplexform::DOMEIN, {-2, 2}),
          pixel(Tcomplexform::DOMEIN, {2, -2}));
    ASSERT_TRUE(w->zoomvak(Tcomplexform::DOMEIN));
    // A click outside drops it.
    QTest::mouseClick(w->paneel(Tcomplexform::DOMEIN), Qt::LeftButton, {},
                      pixel(Tcomplexform::DOMEIN, {3, 3}));
    // A click outside the rectangle removes it and leaves the domain window as it was.
    EXPECT_FALSE(w->zoomvak(Tcomplexform::DOMEIN));
    EXPECT_EQ(w->venster(Tcomplexform::DOMEIN).xmin, voor.xmin);
    sleep(Tcomplexform::DOMEIN, pixel(Tcomplexform::DOMEIN, {-2, 2}),
          pixel(Tcomplexform::DOMEIN, {2, -2}));
    QTest::mouseClick(w->paneel(Tcomplexform::DOMEIN), Qt::LeftButton, {},
                      pixel(Tcomplexform::DOMEIN, {0, 0}));
    // A click inside applies the zoom: the domain becomes about [−2, 2]², while the range plane
    // keeps its −16.
    const Venster na = w->venster(Tcomplexform::DOMEIN);
    EXPECT_NEAR(na.xmin, -2, 0.05L);
    EXPECT_NEAR(na.xmax, 2, 0.05L);
    EXPECT_NEAR(na.ymin, -2, 0.05L);
    EXPECT_NEAR(na.ymax, 2, 0.05L);
    EXPECT_EQ(w->venster(Tcomplexform::BEREIK).xmin, -16);

    // The range plane zooms whatever the tool; Escape drops a rectangle.
    sleep(Tcomplexform::BEREIK, pixel(Tcomplexform::BEREIK, {0, 8}),
          pixel(Tcomplexform::BEREIK, {8, 0}));
    ASSERT_TRUE(w->zoomvak(Tcomplexform::BEREIK));
    // Escape is sent to the window, not the panel, and still drops the range plane's rectangle.
    QTest::keyClick(w.get(), Qt::Key_Escape);
    EXPECT_FALSE(w->zoomvak(Tcomplexform::BEREIK));
    sleep(Tcomplexform::BEREIK, pixel(Tcomplexform::BEREIK, {0, 8}),
          pixel(Tcomplexform::BEREIK, {8, 0}));
    QTest::mouseClick(w->paneel(Tcomplexform::BEREIK), Qt::LeftButton, {},
                      pixel(Tcomplexform::BEREIK, {4, 4}));
    // The range plane zoomed to the dragged square from 0 to 8, within the pixel rounding.
    EXPECT_NEAR(w->venster(Tcomplexform::BEREIK).xmax, 8, 0.2L);
    EXPECT_NEAR(w->venster(Tcomplexform::BEREIK).ymin, 0, 0.2L);
    // "Origineel" takes the document's ranges again.
    w->knop(QStringLiteral("Origineel"))->trigger();
    EXPECT_EQ(w->venster(Tcomplexform::DOMEIN).xmin, -4);
    EXPECT_EQ(w->venster(Tcomplexform::BEREIK).xmax, 16);
    // Square axes: equal units, the horizontal range kept.
    w->knop(QStringLiteral("Assen vierkant"))->trigger();
    const Venster v = w->venster(Tcomplexform::DOMEIN);
    const QSize m = w->paneel(Tcomplexform::DOMEIN)->size();
    EXPECT_EQ(v.xmin, -4);
    // Square axes: units per pixel are equal both ways, and the horizontal start of −4 stays where
    // it was.
    EXPECT_NEAR((v.ymax - v.ymin) / m.height(), (v.xmax - v.xmin) / m.width(), 1e-9L);
}

// The dialog is built on the first document and the temporary directory; messages are collected as
// in the window fixture.
class Complexdialoog : public ::testing::Test {
  protected:
    void SetUp() override {
        zetMeldingHandler([this](const QString& tekst, int, Knoppen) {
            meldingen.push_back(tekst);
            return MR_OK;
        });
        doc = tcomplexobject::eerste();
        d = std::make_unique<Tdefcomplexform>(*doc, map.path());
    }
    void TearDown() override {
        d.reset();
        zetMeldingHandler({});
        setFileChooserHook({});
    }
    QTemporaryDir map;
    std::unique_ptr<tcomplexobject> doc;
    std::unique_ptr<Tdefcomplexform> d;
    std::vector<QString> meldingen;
};

TEST_F(Complexdialoog, ChecksInOrder) {
    struct Geval {
        int vak; // -1: the cut
        const char* tekst;
        const char* melding;
    };
    const Geval gevallen[] = {
        {0, "a", "Begin horizontale as niet correct"},
        {1, "", "Eind horizontale as niet correct"},
        {-1, "b", "Verkeerde snede"},
        {2, "c", "Onderkant verticale as niet correct"},
        {3, "d", "Bovenkant verticale as niet correct"},
        {1, "-4", "Kies groter domein of bereik"},
        {4, "a", "Begin horizontale as niet correct"},
        {7, "-20", "Kies groter domein of bereik"},
    };
    for (const Geval& g : gevallen) {
        // prepareform resets the fields before each case, so only one field is spoiled. Closing
        // must fail with exactly one message, the one that belongs to that field. Fields 4 to 7
        // give the same messages as 0 to 3.
        d->prepareform();
        tnumberedit* v = g.vak < 0 ? d->snedevak() : d->asvak(g.vak);
        v->zetinvoer(QString::fromLatin1(g.tekst));
        meldingen.clear();
        EXPECT_FALSE(d->sluiten()) << g.tekst;
        ASSERT_EQ(meldingen.size(), 1u);
        EXPECT_EQ(meldingen[0], QString::fromLatin1(g.melding));
    }
    d->prepareform();
    // A formula that does not compile as a function of z is refused with its own message.
    d->formule()->zettekst(tfunctie(), "z+");
    meldingen.clear();
    EXPECT_FALSE(d->sluiten());
    ASSERT_EQ(meldingen.size(), 1u);
    EXPECT_EQ(meldingen[0], QStringLiteral("Geen complexe functie"));
}

TEST_F(Complexdialoog, PresetsAndOk) {
    // The preset fills the domain boxes with −5 and 5 and also writes the document at once, before
    // any closing.
    d->voorinstelling(false, 3);
    EXPECT_EQ(d->asvak(0)->text(), QStringLiteral("-5"));
    EXPECT_EQ(d->asvak(3)->text(), QStringLiteral("5"));
    // Stored at once.
    EXPECT_EQ(d->document().domein.xmin, -5);
    d->voorinstelling(true, 2);
    EXPECT_EQ(d->document().bereik.ymax, 10);
    d->formule()->zettekst(tfunctie(), "ln(z)");
    // "-p" is read as −π, the cut the checks below expect.
    d->snedevak()->zetinvoer(QStringLiteral("-p"));
    d->cirkelvak()->setValue(7);
    ASSERT_TRUE(d->sluiten()) << (meldingen.empty() ? std::string() : meldingen[0].toStdString());
    const tcomplexobject& t = d->document();
    EXPECT_NEAR(t.snede, -PI_EXT, 1e-15L);
    EXPECT_EQ(t.cirkels, 7);
    EXPECT_EQ(t.functie->LinearText(), "ln(z)");
    // Just below the negative axis, the cut −π puts the argument of ln near −π.
    EXPECT_NEAR(t.waarde({-1, -1e-9L}).w.im, -PI_EXT, 1e-6L);
}

TEST_F(Complexdialoog, SavedAndReadBackWithTheCut) {
    d->formule()->zettekst(tfunctie(), "ln(z)");
    d->snedevak()->zetinvoer(QStringLiteral("-p"));
    const QString bestand = map.filePath(QStringLiteral("log.cmp"));
    // The hook returns the temporary file, so no file chooser opens; after saving, the dialog's
    // path is that file.
    setFileChooserHook([bestand](const FileChoice&) { return bestand; });
    d->opslaan(true);
    ASSERT_EQ(d->pad(), bestand);
    const Dvgeladen<tcomplexobject> g = laadcmp(bestand);
    ASSERT_TRUE(g.ok()) << g.melding.toStdString();
    // Points just below and just above the negative axis and −i must all land in [−π, π) after
    // reading back.
    for (const complexgetal z :
         {complexgetal{-1, -1e-3L}, complexgetal{-1, 1e-3L}, complexgetal{0, -1}}) {
        const Complexuitkomst u = g.document->waarde(z);
        ASSERT_TRUE(u.ok);
        EXPECT_GE(u.w.im, -PI_EXT);
        EXPECT_LT(u.w.im, PI_EXT);
    }
    // A damaged file: one message, the dialog's document unchanged.
    QFile f(bestand);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("nonsense");
    f.close();
    meldingen.clear();
    // The hook still returns the same file, which now holds junk. Opening it gives exactly one
    // message and leaves the function at ln(z).
    d->openen();
    ASSERT_EQ(meldingen.size(), 1u);
    EXPECT_EQ(d->document().functie->LinearText(), "ln(z)");
}

} // namespace
