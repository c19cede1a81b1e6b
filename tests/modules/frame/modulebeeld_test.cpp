// The picture of the topic module windows driven offscreen: the drawing and
// its mapping, the zoom rectangle as an overlay only, zooming in and out by
// mouse and buttons, dragging the view, square units and the document's
// view, the warning on a rectangle too small, views that have no numbers,
// and the clicks passed on to the module.
#include "modules/frame/modulebeeld.h"

#include <QMouseEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "platform/melding.h"

using namespace lumetra;

namespace {

// The fill and line colours the drawer below uses; the tests find the line by comparing pixels
// against them.
const QRgb ACHTERGROND = qRgb(255, 255, 200);
const QRgb LIJN = qRgb(0, 0, 255);
// The picture size the fixture sets.
constexpr int W = 200, H = 100;

// Fills the picture and draws the vertical line x = 0 through a mapping with
// column 0 at xmin and column W at xmax (row 0 at ymax, row H at ymin).
struct Proeftekenaar {
    // One entry per call, so a test can tell whether the picture was redrawn and at what size.
    std::vector<QSize> maten;

    schermafbeelding operator()(QPainter& p, QSize maat, const Venster& v) {
        maten.push_back(maat);
        p.fillRect(QRect(QPoint(0, 0), maat), QColor(ACHTERGROND));
        schermafbeelding a;
        // For the start view -5..5 by -10..10 at 200 by 100, this gives 10/200 = 0.05 per column
        // and -20/100 = -0.2 per row, negative because rows grow downward; the tests then find x =
        // 0 at column 100.
        a.xperpixel = (v.xmax - v.xmin) / maat.width();
        a.yperpixel = -(v.ymax - v.ymin) / maat.height();
        a.xschaal = 1 / a.xperpixel;
        a.yschaal = 1 / a.yperpixel;
        a.xlinks = v.xmin;
        a.yboven = v.ymax;
        a.xverschuiving = -v.xmin * a.xschaal;
        a.yverschuiving = -v.ymax * a.yschaal;
        const extended kolom = std::round(a.kolom(0));
        // A line at a non-finite column or outside the picture is not drawn.
        if (std::isfinite(kolom) && kolom >= 0 && kolom < maat.width()) {
            p.setPen(QColor(LIJN));
            p.drawLine(int(kolom), 0, int(kolom), maat.height() - 1);
        }
        return a;
    }
};

Venster maakvenster(extended xmin, extended xmax, extended ymin, extended ymax) {
    Venster v;
    v.xmin = xmin, v.xmax = xmax, v.ymin = ymin, v.ymax = ymax;
    return v;
}

// Forces the alpha byte to full, so pixels compare with qRgb values whatever alpha the image
// stores.
QRgb rgb(const QImage& beeld, int x, int y) {
    return beeld.pixel(x, y) | 0xff000000u;
}

class ModulebeeldTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Collects each message instead of showing it and answers MR_OK, so the warnings can be
        // counted.
        zetMeldingHandler([this](const QString& tekst, int soort, Knoppen) {
            meldingen.push_back({tekst, soort});
            return MR_OK;
        });
        beeld.resize(W, H);
        beeld.zettekenaar(
            [this](QPainter& p, QSize maat, const Venster& v) { return tekenaar(p, maat, v); });
        beeld.zetvenster(maakvenster(-5, 5, -10, 10));
        // Shown and exposed before any test runs, since the tests grab the screen and send mouse
        // events to the widget.
        beeld.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&beeld));
        QObject::connect(&beeld, &Modulebeeld::venstergewijzigd,
                         [this](const Venster& v) { gewijzigd.push_back(v); });
        QObject::connect(&beeld, &Modulebeeld::geklikt, [this](QPoint p, Qt::MouseButton k) {
            klikken.push_back({p, k});
        });
    }
    // Drops the handler, whose lambda captures this fixture, before the fixture is destroyed.
    void TearDown() override { zetMeldingHandler({}); }

    // A press at van, a move with the left button held to naar, a release.
    void sleep(QPoint van, QPoint naar) {
        QTest::mousePress(&beeld, Qt::LeftButton, {}, van);
        beweeg(naar, Qt::LeftButton);
        QTest::mouseRelease(&beeld, Qt::LeftButton, {}, naar);
    }
    void beweeg(QPoint naar, Qt::MouseButtons knoppen) {
        // Built by hand so the held buttons can be given: no button changes state, knoppen are the
        // ones down, and the event is sent at once, not queued.
        QMouseEvent e(QEvent::MouseMove, QPointF(naar), beeld.mapToGlobal(QPointF(naar)),
                      Qt::NoButton, knoppen, Qt::NoModifier);
        QApplication::sendEvent(&beeld, &e);
    }
    // Grabs what the widget shows, overlays included, in the same format the background is
    // converted to for comparison.
    QImage scherm() { return beeld.grab().toImage().convertToFormat(QImage::Format_RGB32); }

    void verwachtvenster(const Venster& v, extended xmin, extended xmax, extended ymin,
                         extended ymax) {
        // Compares in double with a tolerance of 1e-9, since the views are extended values that
        // have been computed.
        EXPECT_NEAR(double(v.xmin), double(xmin), 1e-9);
        EXPECT_NEAR(double(v.xmax), double(xmax), 1e-9);
        EXPECT_NEAR(double(v.ymin), double(ymin), 1e-9);
        EXPECT_NEAR(double(v.ymax), double(ymax), 1e-9);
    }

    struct Melding {
        QString tekst;
        int soort;
    };
    struct Klik {
        QPoint p;
        Qt::MouseButton knop;
    };
    Proeftekenaar tekenaar;
    Modulebeeld beeld;
    std::vector<Melding> meldingen;
    std::vector<Venster> gewijzigd;
    std::vector<Klik> klikken;
};

TEST_F(ModulebeeldTest, TekentDeAchtergrondOpElkeMaatMetDeAfbeeldingDieErbijHoort) {
    // The background is the drawn picture alone; with nothing on top, the screen equals it.
    const QImage& a = beeld.achtergrond();
    ASSERT_EQ(a.size(), QSize(W, H));
    EXPECT_EQ(rgb(a, 100, 10), LIJN);
    EXPECT_EQ(rgb(a, 99, 10), ACHTERGROND);
    EXPECT_EQ(rgb(a, 101, 90), ACHTERGROND);
    EXPECT_EQ(beeld.afbeelding().xwaarde(100), 0);
    EXPECT_EQ(scherm(), a.convertToFormat(QImage::Format_RGB32));

    // A resize redraws at the new size: x = 0, the middle of -5..5, moves to column 150.
    beeld.resize(300, 150);
    ASSERT_EQ(beeld.achtergrond().size(), QSize(300, 150));
    EXPECT_EQ(tekenaar.maten.back(), QSize(300, 150));
    EXPECT_EQ(rgb(beeld.achtergrond(), 150, 140), LIJN);
    EXPECT_EQ(rgb(beeld.achtergrond(), 100, 140), ACHTERGROND);
    EXPECT_TRUE(gewijzigd.empty()); // a new size keeps the view
}

TEST_F(ModulebeeldTest, AlleenEenSleepVanMeerDan10PixelsInBeideRichtingenToontEenVak) {
    struct Geval {
        QPoint van, naar;
        bool toont;
    };
    // Only a drag of more than 10 pixels along both axes shows a rectangle, in any direction: 11
    // by 11 shows, while 10 by 50, 50 by 10 and 11 by 0 don't.
    const Geval gevallen[] = {
        {{50, 20}, {61, 31}, true},  {{61, 31}, {50, 20}, true},   {{50, 20}, {39, 9}, true},
        {{50, 20}, {60, 70}, false}, {{50, 20}, {100, 30}, false}, {{50, 20}, {61, 20}, false},
    };
    for (const Geval& g : gevallen) {
        sleep(g.van, g.naar);
        EXPECT_EQ(beeld.zoomvak().has_value(), g.toont) << g.naar.x() << "," << g.naar.y();
        // Setting the current view again clears the rectangle for the next case.
        if (beeld.zoomvak()) beeld.zetvenster(beeld.venster()); // clears it
    }
    // Shrinking back under the limit while the button is held takes it away.
    QTest::mousePress(&beeld, Qt::LeftButton, {}, QPoint(50, 20));
    beweeg({80, 60}, Qt::LeftButton);
    EXPECT_TRUE(beeld.zoomvak().has_value());
    beweeg({55, 60}, Qt::LeftButton);
    EXPECT_FALSE(beeld.zoomvak().has_value());
    // Released under the limit, the drag leaves no rectangle and no zoom, and so sends no view
    // signal.
    QTest::mouseRelease(&beeld, Qt::LeftButton, {}, QPoint(55, 60));
    EXPECT_TRUE(gewijzigd.empty());
}

TEST_F(ModulebeeldTest, HetVakStaatOverDeAchtergrondMaarNietErin) {
    sleep({30, 20}, {80, 70});
    ASSERT_TRUE(beeld.zoomvak().has_value());
    const QImage s = scherm();
    const QImage& a = beeld.achtergrond();
    int zwart = 0; // dashes, not a plain white line
    auto opderand = [&](int x, int y) {
        const QRgb kleur = rgb(s, x, y);
        // Counts black border pixels; the four loops check 204 border pixels, and more than 50 of
        // them must be black.
        zwart += kleur == qRgb(0, 0, 0);
        EXPECT_TRUE(kleur == qRgb(0, 0, 0) || kleur == qRgb(255, 255, 255))
            << x << "," << y << " " << std::hex << kleur;
        // The rectangle is an overlay: under its border the background still holds the fill
        // colour.
        EXPECT_EQ(rgb(a, x, y), ACHTERGROND) << x << "," << y;
    };
    for (int y = 20; y <= 70; ++y)
        opderand(30, y), opderand(80, y);
    for (int x = 30; x <= 80; ++x)
        opderand(x, 20), opderand(x, 70);
    EXPECT_GT(zwart, 50);
    // Exactly between the two corners, and not filled.
    for (QPoint p :
         {QPoint(29, 40), QPoint(81, 40), QPoint(50, 19), QPoint(50, 71), QPoint(55, 45)})
        EXPECT_EQ(rgb(s, p.x(), p.y()), ACHTERGROND) << p.x() << "," << p.y();
    // Outside the rectangle the picture shows through unchanged, line included.
    EXPECT_EQ(rgb(s, 100, 40), LIJN);
}

TEST_F(ModulebeeldTest, EenKlikInHetVakZoomtNaarDeWereldwaardenVanHetVak) {
    // An 11 by 11 drag, just over the limit.
    sleep({90, 20}, {101, 31});
    ASSERT_TRUE(beeld.zoomvak().has_value());
    ASSERT_EQ(klikken.size(), 1u); // the press that began the rectangle
    QTest::mouseClick(&beeld, Qt::LeftButton, {}, QPoint(95, 25));
    // Columns 90 and 101 at 0.05 per pixel from -5, rows 20 and 31 at 0.2
    // per pixel down from 10.
    verwachtvenster(beeld.venster(), -0.5L, 0.05L, 3.8L, 6);
    // The zoom emits exactly one signal, and it carries the new view.
    ASSERT_EQ(gewijzigd.size(), 1u);
    EXPECT_EQ(gewijzigd[0].xmin, beeld.venster().xmin);
    EXPECT_FALSE(beeld.zoomvak().has_value());
    EXPECT_EQ(klikken.size(), 1u); // the zooming press is no click
    // Redrawn for the new view: x = 0 lies 0.5 of 0.55 across.
    EXPECT_EQ(rgb(beeld.achtergrond(), 182, 50), LIJN);
    EXPECT_EQ(rgb(beeld.achtergrond(), 100, 50), ACHTERGROND);
    EXPECT_EQ(scherm(), beeld.achtergrond().convertToFormat(QImage::Format_RGB32));
}

TEST_F(ModulebeeldTest, DrukkenInHetVakEnDeKnoppenZoomenInOfUit) {
    enum Actie { Links, Rechts, CtrlLinks, KnopIn, KnopUit };
    struct Geval {
        const char* naam;
        Actie actie;
        Pixelvak vak;
        Venster verwacht;
    };
    // half spans the middle half of each axis: columns 50..150 are -2.5..2.5, and rows 25..75 are
    // 5..-5.
    const Pixelvak half{50, 25, 150, 75}, heel{0, 0, W, H};
    // Zooming in makes the rectangle the view. Zooming out, by right click, by Ctrl with left or
    // by the out button, puts the old view into the rectangle, here twice as wide about the
    // centre. Zooming out of the whole picture leaves the view as it was.
    const Geval gevallen[] = {
        {"links in de helft", Links, half, maakvenster(-2.5L, 2.5L, -5, 5)},
        {"knop in de helft", KnopIn, half, maakvenster(-2.5L, 2.5L, -5, 5)},
        {"rechts uit de helft", Rechts, half, maakvenster(-10, 10, -20, 20)},
        {"ctrl uit de helft", CtrlLinks, half, maakvenster(-10, 10, -20, 20)},
        {"knop uit de helft", KnopUit, half, maakvenster(-10, 10, -20, 20)},
        {"rechts uit het hele beeld", Rechts, heel, maakvenster(-5, 5, -10, 10)},
        {"ctrl uit het hele beeld", CtrlLinks, heel, maakvenster(-5, 5, -10, 10)},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        beeld.zetvenster(maakvenster(-5, 5, -10, 10));
        gewijzigd.clear();
        // From the far corner: QTest reads a press at (0, 0) as the centre.
        sleep({g.vak.x2, g.vak.y2}, {g.vak.x1, g.vak.y1});
        ASSERT_TRUE(beeld.zoomvak().has_value());
        const QPoint binnen(100, 50);
        switch (g.actie) {
        case Links: QTest::mouseClick(&beeld, Qt::LeftButton, {}, binnen); break;
        case Rechts: QTest::mouseClick(&beeld, Qt::RightButton, {}, binnen); break;
        case CtrlLinks:
            QTest::mouseClick(&beeld, Qt::LeftButton, Qt::ControlModifier, binnen);
            break;
        case KnopIn: beeld.inzoomen(); break;
        case KnopUit: beeld.uitzoomen(); break;
        }
        const Venster& v = g.verwacht;
        verwachtvenster(beeld.venster(), v.xmin, v.xmax, v.ymin, v.ymax);
        // Each case signals once, even the zoom out of the whole picture that leaves the view
        // unchanged.
        EXPECT_EQ(gewijzigd.size(), 1u);
        EXPECT_FALSE(beeld.zoomvak().has_value());
    }
    EXPECT_TRUE(meldingen.empty());
}

TEST_F(ModulebeeldTest, ZonderVakZoomenDeKnoppenMetFactorTweeOmHetMidden) {
    sleep({50, 20}, {60, 70}); // 10 by 50: no rectangle
    EXPECT_FALSE(beeld.zoomvak().has_value());
    EXPECT_EQ(scherm(), beeld.achtergrond().convertToFormat(QImage::Format_RGB32));
    // With no rectangle the buttons use the middle half, so zooming in halves each range about the
    // centre and zooming out doubles it back.
    beeld.inzoomen();
    verwachtvenster(beeld.venster(), -2.5L, 2.5L, -5, 5);
    beeld.uitzoomen();
    verwachtvenster(beeld.venster(), -5, 5, -10, 10);
    EXPECT_EQ(gewijzigd.size(), 2u);
}

TEST_F(ModulebeeldTest, EenDrukBuitenHetVakHaaltHetAlleenWeg) {
    // A press of either button outside the rectangle only clears it: no click reaches the module
    // and the view stays.
    for (Qt::MouseButton knop : {Qt::LeftButton, Qt::RightButton}) {
        sleep({50, 20}, {100, 60});
        ASSERT_TRUE(beeld.zoomvak().has_value());
        klikken.clear();
        QTest::mouseClick(&beeld, knop, {}, QPoint(150, 80));
        EXPECT_FALSE(beeld.zoomvak().has_value());
        EXPECT_TRUE(klikken.empty());
        EXPECT_TRUE(gewijzigd.empty());
        verwachtvenster(beeld.venster(), -5, 5, -10, 10);
        EXPECT_EQ(scherm(), beeld.achtergrond().convertToFormat(QImage::Format_RGB32));
    }
}

TEST_F(ModulebeeldTest, EenTeKleinVakGeeftDeWaarschuwingEnLaatHetVensterStaan) {
    // 10^-9 over 200 columns is 5e-12 a column, so the 12-column drag is about 6e-11 wide, too
    // narrow to zoom to.
    const Venster smal = maakvenster(0, 1e-9L, -10, 10);
    for (bool knop : {false, true}) {
        SCOPED_TRACE(knop ? "knop" : "klik");
        beeld.zetvenster(smal);
        meldingen.clear();
        sleep({50, 20}, {62, 40}); // 12 pixels of 5e-12
        ASSERT_TRUE(beeld.zoomvak().has_value());
        if (knop)
            beeld.uitzoomen();
        else
            QTest::mouseClick(&beeld, Qt::LeftButton, {}, QPoint(55, 30));
        ASSERT_EQ(meldingen.size(), 1u);
        EXPECT_EQ(meldingen[0].tekst, QStringLiteral("Gebied te klein. Kan niet zoomen"));
        EXPECT_EQ(meldingen[0].soort, MELDING_WAARSCHUWING);
        EXPECT_EQ(beeld.venster().xmax, smal.xmax);
        EXPECT_EQ(beeld.venster().ymin, smal.ymin);
        EXPECT_TRUE(gewijzigd.empty());
        // The refusal keeps the rectangle on screen along with the old view.
        EXPECT_TRUE(beeld.zoomvak().has_value());
    }
}

TEST_F(ModulebeeldTest, SlepenVerschuiftHetVensterMetDeMuisMee) {
    // Drag mode shows an open hand, which closes while the left button is down.
    beeld.zetslepen(true);
    EXPECT_EQ(beeld.cursor().shape(), Qt::OpenHandCursor);
    QTest::mousePress(&beeld, Qt::LeftButton, {}, QPoint(100, 50));
    EXPECT_EQ(beeld.cursor().shape(), Qt::ClosedHandCursor);
    beweeg({110, 40}, Qt::LeftButton);
    // 10 pixels right and 10 up are 0.5 and 2 world units, so the view moves 0.5 left and 2 down,
    // to -5.5..4.5 by -12..8.
    verwachtvenster(beeld.venster(), -5.5L, 4.5L, -12, 8);
    beweeg({130, 80}, Qt::LeftButton);
    QTest::mouseRelease(&beeld, Qt::LeftButton, {}, QPoint(130, 80));
    // 30 pixels right and down: 1.5 left and 6 up in the world.
    verwachtvenster(beeld.venster(), -6.5L, 3.5L, -4, 16);
    ASSERT_EQ(gewijzigd.size(), 2u); // each move, not the release at the same spot
    EXPECT_NEAR(double(gewijzigd[0].xmin), -5.5, 1e-9);
    EXPECT_FALSE(beeld.zoomvak().has_value());
    EXPECT_TRUE(klikken.empty());
    EXPECT_EQ(beeld.cursor().shape(), Qt::OpenHandCursor);
    // What was under the pointer at the press is under it now.
    EXPECT_NEAR(double(beeld.afbeelding().xwaarde(130)), 0, 1e-9);
    EXPECT_NEAR(double(beeld.afbeelding().ywaarde(80)), 0, 1e-9);
    // The line at x = 0 has followed the pointer from column 100 to column 130.
    EXPECT_EQ(rgb(beeld.achtergrond(), 130, 10), LIJN);
    // The right button still reaches the module.
    QTest::mouseClick(&beeld, Qt::RightButton, {}, QPoint(20, 20));
    ASSERT_EQ(klikken.size(), 1u);
    EXPECT_EQ(klikken[0].knop, Qt::RightButton);
    beeld.zetslepen(false);
    // Leaving drag mode restores the arrow.
    EXPECT_EQ(beeld.cursor().shape(), Qt::ArrowCursor);
}

TEST_F(ModulebeeldTest, SlepenAanzettenHaaltEenGetoondVakWeg) {
    sleep({50, 20}, {100, 60});
    ASSERT_TRUE(beeld.zoomvak().has_value());
    beeld.zetslepen(true);
    EXPECT_FALSE(beeld.zoomvak().has_value());
    // With the rectangle gone, the screen is the background again.
    EXPECT_EQ(scherm(), beeld.achtergrond().convertToFormat(QImage::Format_RGB32));
}

TEST_F(ModulebeeldTest, VierkantEnOrigineelZettenHetVensterEnMelden) {
    // Keeps the x range -5..5 and the vertical middle 0, and sets the y range so that a unit takes
    // as many inches on both axes, using the screen's logical DPI.
    beeld.vierkant();
    const Venster v = beeld.venster();
    EXPECT_EQ(v.xmin, -5);
    EXPECT_EQ(v.xmax, 5);
    EXPECT_NEAR(double(v.ymin + v.ymax), 0, 1e-12);
    // Equal units per inch on both axes.
    const double xperinch = W / double(v.xmax - v.xmin) / beeld.logicalDpiX();
    const double yperinch = H / double(v.ymax - v.ymin) / beeld.logicalDpiY();
    EXPECT_NEAR(xperinch, yperinch, 1e-9);
    ASSERT_EQ(gewijzigd.size(), 1u);
    // The picture was redrawn for the new view, so its mapping starts at the new ymax.
    EXPECT_EQ(beeld.afbeelding().yboven, v.ymax);

    t_assen assen;
    // Equal ymin and ymax of 1 give a vertical range as wide as the x range, 5, centred on 1: -1.5
    // to 3.5.
    assen.xmin = -2, assen.xmax = 3, assen.ymin = 1, assen.ymax = 1;
    beeld.origineel(assen);
    verwachtvenster(beeld.venster(), -2, 3, -1.5L, 3.5L);
    EXPECT_EQ(gewijzigd.size(), 2u);
    EXPECT_EQ(beeld.afbeelding().xlinks, -2);
    // x = 0 lies 2 of 5 across: 200 × 2 / 5 = column 80.
    EXPECT_EQ(rgb(beeld.achtergrond(), 80, 50), LIJN);
}

TEST_F(ModulebeeldTest, ZetvensterTekentZonderVakEnZonderSignaal) {
    sleep({50, 20}, {100, 60});
    // zetvenster clears the rectangle and redraws but emits no signal; with 0..10, x = 0 is column
    // 0.
    beeld.zetvenster(maakvenster(0, 10, 0, 1));
    EXPECT_FALSE(beeld.zoomvak().has_value());
    EXPECT_TRUE(gewijzigd.empty());
    EXPECT_EQ(rgb(beeld.achtergrond(), 0, 50), LIJN);
    EXPECT_EQ(rgb(beeld.achtergrond(), 100, 50), ACHTERGROND);
}

TEST_F(ModulebeeldTest, TekenopBlijftOpHetBeeldTotHetOpnieuwGetekendWordt) {
    const QRgb ROOD = qRgb(255, 0, 0);
    const std::size_t tekeningen = tekenaar.maten.size();
    // tekenop paints straight into the background, on top of the drawn picture.
    beeld.tekenop([](QPainter& p) { p.fillRect(QRect(10, 10, 5, 5), QColor(255, 0, 0)); });
    EXPECT_EQ(rgb(beeld.achtergrond(), 12, 12), ROOD);
    EXPECT_EQ(rgb(beeld.achtergrond(), 100, 12), LIJN); // the rest of the picture stays
    EXPECT_EQ(rgb(scherm(), 12, 12), ROOD);
    // A second one adds to the first.
    beeld.tekenop([](QPainter& p) { p.fillRect(QRect(30, 10, 5, 5), QColor(255, 0, 0)); });
    EXPECT_EQ(rgb(beeld.achtergrond(), 12, 12), ROOD);
    EXPECT_EQ(rgb(beeld.achtergrond(), 32, 12), ROOD);
    EXPECT_EQ(tekenaar.maten.size(), tekeningen); // painting on is no redraw

    // herteken calls the drawer again, which wipes out everything painted on.
    beeld.herteken();
    EXPECT_EQ(rgb(beeld.achtergrond(), 12, 12), ACHTERGROND);
    EXPECT_EQ(rgb(scherm(), 32, 12), ACHTERGROND);

    // Without a picture there is nothing to paint on.
    Modulebeeld leeg;
    bool geroepen = false;
    leeg.tekenop([&](QPainter&) { geroepen = true; });
    EXPECT_FALSE(geroepen);
}

TEST_F(ModulebeeldTest, VenstersZonderGetallenLatenZoomenEnSlepenOngemoeid) {
    const extended nan = std::numeric_limits<extended>::quiet_NaN();
    const extended inf = std::numeric_limits<extended>::infinity();
    // A zero-size view, a view with NaN bounds and one with infinite bounds.
    const Venster gevallen[] = {maakvenster(1, 1, 2, 2), maakvenster(nan, 5, -10, nan),
                                maakvenster(-inf, inf, -10, 10)};
    for (const Venster& g : gevallen) {
        SCOPED_TRACE(double(g.xmin));
        beeld.zetvenster(g);
        meldingen.clear();
        gewijzigd.clear();
        beeld.inzoomen();
        beeld.uitzoomen();
        // The in and out buttons each give one warning.
        EXPECT_EQ(meldingen.size(), 2u);
        beeld.zetslepen(true);
        sleep({100, 50}, {140, 80});
        beeld.zetslepen(false);
        // Neither the zoom nor the drag changed the view or emitted a signal.
        EXPECT_TRUE(gewijzigd.empty());
        const Venster& v = beeld.venster();
        for (auto [nu, was] :
             {std::pair{v.xmin, g.xmin}, {v.xmax, g.xmax}, {v.ymin, g.ymin}, {v.ymax, g.ymax}})
            EXPECT_TRUE(nu == was || (std::isnan(nu) && std::isnan(was)));
        beeld.vierkant(); // must simply return
        // The picture keeps its size through all of it.
        EXPECT_EQ(beeld.achtergrond().size(), QSize(W, H));
    }
}

TEST_F(ModulebeeldTest, KlikkenEnBewegingenGaanNaarDeModule) {
    // Records each bewogen emission with its arguments.
    QSignalSpy bewogen(&beeld, &Modulebeeld::bewogen);
    beweeg({40, 30}, Qt::NoButton);
    ASSERT_EQ(bewogen.size(), 1);
    EXPECT_EQ(bewogen[0][0].toPoint(), QPoint(40, 30));
    // A move with a button held is a drag, not a hover.
    sleep({40, 30}, {45, 35});
    EXPECT_EQ(bewogen.size(), 1);

    struct Geval {
        Qt::MouseButton knop;
        QPoint p;
    };
    klikken.clear();
    const Geval gevallen[] = {
        {Qt::LeftButton, {10, 10}}, {Qt::RightButton, {150, 90}}, {Qt::MiddleButton, {70, 40}}};
    // Left, right and middle clicks all reach the module, in order and with their positions.
    for (const Geval& g : gevallen)
        QTest::mouseClick(&beeld, g.knop, {}, g.p);
    ASSERT_EQ(klikken.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(klikken[i].knop, gevallen[i].knop);
        EXPECT_EQ(klikken[i].p, gevallen[i].p);
    }
    // Plain clicks leave the view alone.
    EXPECT_TRUE(gewijzigd.empty());
}

TEST_F(ModulebeeldTest, WatErBovenopStaatKomtNietInDeAchtergrond) {
    // zetbovenop draws over the screen only, and an empty function removes it again.
    beeld.zetbovenop([](QPainter& p) { p.fillRect(10, 10, 5, 5, Qt::red); });
    EXPECT_EQ(rgb(scherm(), 12, 12), qRgb(255, 0, 0));
    EXPECT_EQ(rgb(beeld.achtergrond(), 12, 12), ACHTERGROND);
    beeld.zetbovenop({});
    EXPECT_EQ(rgb(scherm(), 12, 12), ACHTERGROND);
    // The keys held at a press are kept for the module.
    QTest::mouseClick(&beeld, Qt::LeftButton, Qt::ControlModifier, {20, 20});
    // druktoetsen holds the modifiers of the last press, so a later press without Ctrl clears the
    // flag.
    EXPECT_TRUE(beeld.druktoetsen() & Qt::ControlModifier);
    QTest::mouseClick(&beeld, Qt::LeftButton, {}, {20, 20});
    EXPECT_FALSE(beeld.druktoetsen() & Qt::ControlModifier);
}

} // namespace
