// The two-variable pictures and window driven offscreen: the colours of the
// surface and of the levels checked pixel by pixel, the grids computed once
// per change, the trace in both panes, the panes shown and hidden, the
// dialog's checks, and a saved file read back.
#include "modules/twovar/txyform.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSlider>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include "editor/tformule.h"
#include "editor/tnumberedit.h"
#include "engine/programmastaat.h"
#include "modules/frame/modulebeeld.h"
#include "modules/twovar/tdefxy2form.h"
#include "modules/twovar/xybestanden.h"
#include "modules/twovar/xytekenen.h"
#include "platform/melding.h"
#include "shell/instelobject.h"

using namespace lumetra;

namespace {

// Colours are compared exactly against pixels, so these values must match what the drawing code
// paints.
const QRgb BLAUW = qRgb(0, 0, 255);
const QRgb GROEN = qRgb(0, 128, 0);
const QRgb LIMOEN = qRgb(0, 255, 0);
const QRgb ROOD = qRgb(255, 0, 0);

// Counts pixels exactly equal to kleur inside vak, edges included. A null rectangle means the
// whole image.
int tel(const QImage& beeld, QRgb kleur, QRect vak = {}) {
    if (vak.isNull()) vak = beeld.rect();
    int n = 0;
    for (int y = vak.top(); y <= vak.bottom(); ++y)
        for (int x = vak.left(); x <= vak.right(); ++x)
            if (beeld.pixel(x, y) == kleur) ++n;
    return n;
}

// Builds a compiled, valid document with the given viewing angles; tests that need nothing drawn
// clear geldig afterwards.
std::unique_ptr<txyobject> document(const char* formule, extended teta = 60, extended phi = 30) {
    auto d = std::make_unique<txyobject>();
    d->functie = std::make_unique<tfunctie>(formule);
    d->teta = teta;
    d->phi = phi;
    d->compileer();
    d->geldig = true;
    return d;
}

// Samples a grid over the document's box with its own x and y step counts, then draws the surface
// on a 400 x 300 image.
QImage teken3d(const txyobject& d) {
    QImage beeld(400, 300, QImage::Format_RGB32);
    QPainter p(&beeld);
    const Xyraster r = maakxyraster(xyfunctie(d), xydoos(d), d.xstappen, d.ystappen);
    tekenxy3d(p, beeld.size(), d, r);
    return beeld;
}

class Xyvenster : public ::testing::Test {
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
    // prepareform runs once the window is shown, and pending events are processed before any
    // check.
    void open(std::unique_ptr<txyobject> d) {
        doc = std::move(d);
        w = std::make_unique<Txyform>(doc, pad, QString(), profiel);
        w->resize(1000, 500);
        w->show();
        w->prepareform();
        QApplication::processEvents();
    }
    Programmastaatscope scope;
    tinstelobject profiel;
    std::unique_ptr<txyobject> doc;
    QString pad;
    std::unique_ptr<Txyform> w;
    std::vector<QString> meldingen;
};

} // namespace

// The plane z = 0 seen at teta 60 is blue only, with more than 10000 pixels. Seen at teta 120 it
// is green only.
TEST(Xytekenen, PlaneIsBlueFromAboveAndGreenFromBelow) {
    Programmastaatscope scope;
    for (extended teta : {60.0L, 120.0L}) {
        auto d = document("0", teta);
        d->xconstant = d->yconstant = false;
        const QImage beeld = teken3d(*d);
        const int blauw = tel(beeld, BLAUW), groen = tel(beeld, GROEN);
        EXPECT_GT(teta < 90 ? blauw : groen, 10000) << double(teta);
        EXPECT_EQ(teta < 90 ? groen : blauw, 0) << double(teta);
    }
}

// The document is compiled, but with geldig false nothing is painted in either surface colour.
TEST(Xytekenen, NothingIsDrawnUntilTheDocumentIsValid) {
    Programmastaatscope scope;
    auto d = document("x*y");
    d->geldig = false;
    const QImage beeld = teken3d(*d);
    EXPECT_EQ(tel(beeld, BLAUW) + tel(beeld, GROEN), 0);
}

// With filling off, no red appears until axes are switched on. The red segment along the viewing
// direction then shows as fewer than 30 pixels.
TEST(Xytekenen, AxesAndViewingDirection) {
    Programmastaatscope scope;
    auto d = document("0");
    d->gevuld = false;
    d->xconstant = d->yconstant = false;
    EXPECT_EQ(tel(teken3d(*d), ROOD), 0);
    d->assen = true;
    // Seen along the viewing direction its red segment is a dot at the origin.
    EXPECT_GT(tel(teken3d(*d), ROOD), 0);
    EXPECT_LT(tel(teken3d(*d), ROOD), 30);
}

// The levels of x²+y² cover all three level colours, each with more than 100 pixels.
TEST(Xytekenen, LevelMapColours) {
    Programmastaatscope scope;
    const auto d = document("x^2+y^2");
    QImage beeld(400, 400, QImage::Format_RGB32);
    QPainter p(&beeld);
    const Niveauraster r = bemonster(xyfunctie(*d), -2, 2, -2, 2, 50);
    tekenniveaukaart(p, beeld.size(), *d, r);
    p.end();
    EXPECT_GT(tel(beeld, BLAUW), 100);
    EXPECT_GT(tel(beeld, GROEN), 100);
    EXPECT_GT(tel(beeld, LIMOEN), 100);
}

TEST(Xytekenen, UndefinedRegionStaysEmptyInBothPanes) {
    Programmastaatscope scope;
    const auto d = document("sqrt(1-x^2-y^2)");
    // tekenxydocument puts the surface in the left 400 x 400 and the level map in the right 400 x
    // 400, as the regions below assume.
    QImage beeld(800, 400, QImage::Format_RGB32);
    QPainter p(&beeld);
    tekenxydocument(p, beeld.size(), *d);
    p.end();
    // Something on either side, nothing in the map's corners, which lie
    // outside the unit disc.
    EXPECT_GT(tel(beeld, BLAUW, QRect(0, 0, 400, 400)), 1000);
    EXPECT_GT(tel(beeld, BLAUW, QRect(400, 0, 400, 400)) +
                  tel(beeld, GROEN, QRect(400, 0, 400, 400)),
              50);
    // Two 60 x 60 squares near the map's top-left and bottom-right corners, inset by 2 pixels,
    // must hold no level colour.
    for (const QRect hoek : {QRect(402, 2, 60, 60), QRect(738, 338, 60, 60)})
        EXPECT_EQ(tel(beeld, BLAUW, hoek) + tel(beeld, GROEN, hoek) + tel(beeld, LIMOEN, hoek), 0);
}

TEST(Xytekenen, TraceLabel) {
    struct Geval {
        extended x, y, f, bereik;
        const char* tekst;
    };
    // The number of decimals follows bereik: 4 gives 2, 0.5 gives 3, 0.002 gives 5, and 0 gives 3.
    // A minus sign is printed as "- ".
    const Geval gevallen[] = {
        {1, 1, 2, 4, "(1.00; 1.00; 2.00)"},
        {-1.5L, 0.25L, 2.3125L, 4, "(- 1.50; 0.25; 2.31)"},
        {0.1L, 0.2L, 0.05L, 0.5L, "(0.100; 0.200; 0.050)"},
        {0.001L, 0, 0, 0.002L, "(0.00100; 0.00000; 0.00000)"},
        {1, 2, 3, 0, "(1.000; 2.000; 3.000)"},
    };
    for (const Geval& g : gevallen)
        EXPECT_EQ(tracetekst(g.x, g.y, g.f, g.bereik), g.tekst);
}

// Both panes are drawn on open. The counters record how often the surface grid and the map samples
// were computed.
TEST_F(Xyvenster, BothPanesDrawnAndGridsComputedOncePerChange) {
    open(document("x^2+y^2"));
    const QImage drie = w->vlak3d()->achtergrond();
    const QImage kaart = w->kaart()->achtergrond();
    EXPECT_GT(tel(drie, BLAUW), 1000);
    EXPECT_GT(tel(drie, GROEN), 1000);
    EXPECT_GT(tel(kaart, BLAUW), 50);
    EXPECT_GT(tel(kaart, LIMOEN), 50);
    const int raster = w->rasterberekeningen(), kaartraster = w->kaartberekeningen();
    // Painting, a new size and a new angle use what was computed.
    w->repaint();
    w->resize(900, 450);
    QApplication::processEvents();
    w->phibalk()->setValue(-45);
    w->tetabalk()->setValue(100);
    EXPECT_EQ(doc->phi, -45);
    EXPECT_EQ(doc->teta, 100);
    EXPECT_EQ(w->rasterberekeningen(), raster);
    EXPECT_EQ(w->kaartberekeningen(), kaartraster);
    // Zooming the map samples it again, once.
    w->kaart()->inzoomen();
    EXPECT_EQ(w->kaartberekeningen(), kaartraster + 1);
    EXPECT_EQ(w->rasterberekeningen(), raster);
    // The middle half of the pane, to the pixel.
    EXPECT_NEAR(static_cast<double>(w->kaart()->venster().xmax), 1, 0.02);
}

TEST_F(Xyvenster, SwitchesRedrawTheSurface) {
    open(document("x^2+y^2"));
    // zetschakelaar sets the member it points at and redraws, so blue disappears at once; the
    // Gevuld button switches it back.
    w->zetschakelaar(&txyobject::gevuld, false);
    EXPECT_FALSE(doc->gevuld);
    EXPECT_EQ(tel(w->vlak3d()->achtergrond(), BLAUW), 0);
    w->knop(QStringLiteral("Gevuld"))->trigger();
    EXPECT_TRUE(doc->gevuld);
    EXPECT_GT(tel(w->vlak3d()->achtergrond(), BLAUW), 1000);
}

TEST_F(Xyvenster, TraceMarksThePointInBothPanes) {
    open(document("x^2+y^2"));
    // Without trace a click marks nothing.
    w->klikkaart(QPoint(100, 100));
    EXPECT_FALSE(w->tracepunt());
    w->knop(QStringLiteral("Trace grafiek"))->trigger();
    const schermafbeelding& a = w->kaart()->afbeelding();
    // The map pixel of world point (1, 1), from which the click should read back x ≈ 1 and y ≈ 1.
    const QPoint p(static_cast<int>(std::lround(static_cast<double>(a.kolom(1)))),
                   static_cast<int>(std::lround(static_cast<double>(a.rij(1)))));
    w->klikkaart(p);
    ASSERT_TRUE(w->tracepunt());
    EXPECT_NEAR(static_cast<double>(w->tracepunt()->x), 1, 0.02);
    EXPECT_NEAR(static_cast<double>(w->tracepunt()->y), 1, 0.02);
    // The trace shows as red in the surface pane and yellow in the map. Switching trace off
    // removes both the point and the red.
    EXPECT_GT(tel(w->vlak3d()->grab().toImage(), ROOD), 50);
    EXPECT_GT(tel(w->kaart()->grab().toImage(), qRgb(255, 255, 0)), 100);
    // Trace off takes the marks away.
    w->knop(QStringLiteral("Trace grafiek"))->trigger();
    EXPECT_FALSE(w->tracepunt());
    EXPECT_EQ(tel(w->vlak3d()->grab().toImage(), ROOD), 0);
}

TEST_F(Xyvenster, ClickInTheSurfacePaneFindsTheBasePoint) {
    open(document("x^2+y^2"));
    w->zettrace(true);
    // Built with the window's angles, box and pane size, so pixel(0.5, -1, 0) is where that base
    // point appears on screen.
    const Xybeeldvak b(Xyprojectie(doc->phi, doc->teta), xydoos(*doc), w->vlak3d()->width(),
                       w->vlak3d()->height());
    const Xypunt q = b.pixel(0.5L, -1, 0);
    w->klik3d(QPoint(static_cast<int>(std::lround(static_cast<double>(q.x))),
                     static_cast<int>(std::lround(static_cast<double>(q.y)))));
    ASSERT_TRUE(w->tracepunt());
    EXPECT_NEAR(static_cast<double>(w->tracepunt()->x), 0.5, 0.05);
    EXPECT_NEAR(static_cast<double>(w->tracepunt()->y), -1, 0.05);
    // Seen edge-on the base plane has no point under the mouse: nothing
    // happens and nothing is said.
    w->zettrace(false);
    // Switching trace off and on again clears the earlier point. Teta 90 then shows the base plane
    // edge-on, so a click finds nothing and raises no message.
    w->zettrace(true);
    w->tetabalk()->setValue(90);
    w->klik3d(QPoint(50, 50));
    EXPECT_FALSE(w->tracepunt());
    EXPECT_TRUE(meldingen.empty());
}

TEST_F(Xyvenster, PanesShownAndHidden) {
    open(document("x*y"));
    // With the surface hidden, Gevuld is disabled while trace still works. The window's picture
    // then has the map's size.
    w->toon3d(false);
    EXPECT_FALSE(w->knop(QStringLiteral("Gevuld"))->isEnabled());
    EXPECT_TRUE(w->knop(QStringLiteral("Trace grafiek"))->isEnabled());
    EXPECT_EQ(w->afbeelding().size(), w->kaart()->achtergrond().size());
    // The last pane shown stays.
    w->toonniveaus(false);
    EXPECT_TRUE(w->kaart()->isVisible());
    w->toon3d(true);
    // With only the surface shown, zooming and trace are disabled, but Assen is not.
    w->toonniveaus(false);
    EXPECT_FALSE(w->knop(QStringLiteral("Inzoomen"))->isEnabled());
    EXPECT_FALSE(w->knop(QStringLiteral("Trace grafiek"))->isEnabled());
    EXPECT_TRUE(w->knop(QStringLiteral("Assen"))->isEnabled());
}

TEST_F(Xyvenster, DialogChecksInOrder) {
    Programmastaatscope scope;
    txyobject d;
    struct Geval {
        const char* formule;
        const char* xmin;
        const char* xmax;
        const char* melding; // none: accepted
    };
    // Each refusal is checked on its own, in the order formula, range start, range end, range
    // size. Each refused case yields exactly one message and no accepted result.
    const Geval gevallen[] = {
        {"x+a", "-2", "2", "Geen correct voorschrift"},
        {"x*y", "abc", "2", "Begin horizontale as niet correct"},
        {"x*y", "-2", "", "Eind horizontale as niet correct"},
        {"x*y", "1", "1", "Kies groter domein of bereik"},
        {"x*y", "-3", "3", nullptr},
    };
    for (const Geval& g : gevallen) {
        meldingen.clear();
        Tdefxy2form f(d, QString(), QString(), profiel, QStringLiteral("Hoofdmenu"));
        f.formule()->toonfunctie(std::make_unique<tfunctie>(g.formule));
        f.bereikvak(0)->zetinvoer(QString::fromLatin1(g.xmin));
        f.bereikvak(1)->zetinvoer(QString::fromLatin1(g.xmax));
        // A step count of 500 is stored as MAX_XYSTAPPEN.
        f.xstappenvak()->setValue(500);
        f.okclick();
        if (g.melding) {
            ASSERT_EQ(meldingen.size(), 1u) << g.formule << " " << g.xmin;
            EXPECT_EQ(meldingen[0], QString::fromLatin1(g.melding));
            EXPECT_NE(f.result(), QDialog::Accepted);
        } else {
            EXPECT_TRUE(meldingen.empty());
            EXPECT_EQ(f.result(), QDialog::Accepted);
            const auto e = f.neemdocument();
            EXPECT_TRUE(e->geldig);
            EXPECT_EQ(e->xmin, -3);
            EXPECT_EQ(e->xmintekst, "-3");
            EXPECT_EQ(e->xstappen, MAX_XYSTAPPEN);
            ASSERT_TRUE(e->waarde(2, 3));
            // For x*y, the point (2, 3) gives 6.
            EXPECT_EQ(*e->waarde(2, 3), 6);
        }
    }
}

TEST_F(Xyvenster, SavedFileReadsBackAndARefusedOneSaysWhy) {
    QTemporaryDir map;
    const QString bestand = map.filePath(QStringLiteral("zadel.xy"));
    auto d = document("x*y", 75, -20);
    d->assen = true;
    ASSERT_TRUE(bewaarxy(*d, bestand).isEmpty());
    // Saving stores the bare file name in the document, while the loaded result's pad is the
    // absolute path.
    EXPECT_EQ(d->bestandsnaam, "zadel.xy");
    const Dvgeladen<txyobject> g = laadxy(bestand);
    ASSERT_TRUE(g.ok()) << g.melding.toStdString();
    EXPECT_EQ(g.document->phi, -20);
    EXPECT_TRUE(g.document->assen);
    EXPECT_EQ(g.pad, QFileInfo(bestand).absoluteFilePath());
    // The same picture from the file as from the document.
    QImage a(600, 300, QImage::Format_RGB32), b(600, 300, QImage::Format_RGB32);
    {
        QPainter p(&a);
        tekenxydocument(p, a.size(), *d);
    }
    {
        QPainter p(&b);
        tekenxydocument(p, b.size(), *g.document);
    }
    // A document read back from the file must draw pixel for pixel the same as the one that was
    // saved.
    EXPECT_EQ(a, b);

    QFile f(bestand);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    // Cutting the file to 20 bytes makes it unreadable, and the message says it is no function
    // file.
    f.resize(20);
    f.close();
    const Dvgeladen<txyobject> kapot = laadxy(bestand);
    EXPECT_FALSE(kapot.ok());
    EXPECT_TRUE(
        kapot.melding.startsWith(QStringLiteral("Dit bestand is geen bestand met een functie")));
    // Saving where no file can be written says so.
    EXPECT_FALSE(bewaarxy(*d, map.filePath(QStringLiteral("geen/map/x.xy"))).isEmpty());
    EXPECT_EQ(d->bestandsnaam, "zadel.xy");
}
