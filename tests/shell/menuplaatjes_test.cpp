/*
 * Tests the drawn menu pictures: the menu background with its logo rectangle, the looping
 * animations for each entry name, the small button pictures, the star drawn onto a caller's
 * painter, and the program icon written at several sizes. Colours are mostly judged by class, such
 * as light blue, dark or clearly coloured ink, instead of by exact values, so slight changes in
 * shading do not break the tests. Exact colours are checked only at the star's centre and on the
 * ground around it.
 */
#include "shell/menuplaatjes.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/colors.h"
#include "platform/huiskleuren.h"

namespace lumetra {
namespace {

bool lichtblauwachtig(QColor c) {
    // Blue must be at least 8 above red and no lower than green, and red above 150 keeps deep
    // blues out.
    return c.blue() >= c.red() + 8 && c.blue() >= c.green() && c.red() > 150;
}

bool donker(QColor c) {
    // The channels must add up to less than 300: (100,100,99) counts as dark, while (100,100,100)
    // does not.
    return c.red() + c.green() + c.blue() < 300;
}

// Clearly coloured: blue or orange ink rather than the white-to-pale tile.
bool inkt(QColor c) {
    int hoog = std::max({c.red(), c.green(), c.blue()});
    int laag = std::min({c.red(), c.green(), c.blue()});
    // An opaque-enough pixel whose highest and lowest channels differ by more than 60; grey
    // (128,128,128) or a pale (255,240,230) does not count.
    return c.alpha() > 128 && hoog - laag > 60;
}

int kleurafstand(QColor a, QColor b) {
    // The channel differences are summed and alpha is ignored.
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
           std::abs(a.blue() - b.blue());
}

int inktpixels(const QImage& beeld, int rand) {
    // Only pixels at least rand away from every edge are counted; with rand 6 a 64-pixel picture
    // leaves a 52 by 52 area.
    int n = 0;
    for (int y = rand; y < beeld.height() - rand; ++y)
        for (int x = rand; x < beeld.width() - rand; ++x)
            if (inkt(beeld.pixelColor(x, y))) ++n;
    return n;
}

// ---- background -------------------------------------------------------------

class Achtergrond : public ::testing::TestWithParam<QSize> {};

TEST_P(Achtergrond, LightBlueWithTheDarkLogoOnlyInItsRectangle) {
    QSize grootte = GetParam();
    QImage beeld = menuachtergrond(grootte);
    ASSERT_EQ(beeld.size(), grootte);
    QRect logo = logorechthoek(grootte);
    ASSERT_FALSE(logo.isEmpty());
    // The logo stays in the top left, clear of the centred title.
    EXPECT_LT(logo.right(), grootte.width() / 2);
    EXPECT_LT(logo.bottom(), grootte.height() / 5);

    long blauw = 0, donkerbinnen = 0, donkerbuiten = 0;
    for (int y = 0; y < beeld.height(); ++y)
        for (int x = 0; x < beeld.width(); ++x) {
            QColor c = beeld.pixelColor(x, y);
            if (lichtblauwachtig(c)) ++blauw;
            if (donker(c)) ++(logo.contains(x, y) ? donkerbinnen : donkerbuiten);
        }
    long totaal = static_cast<long>(grootte.width()) * grootte.height();
    // More than 85% light blue, dark pixels covering at least a twentieth of the logo, and none
    // anywhere outside it.
    EXPECT_GT(blauw, totaal * 85 / 100);
    EXPECT_GT(donkerbinnen, logo.width() * logo.height() / 20);
    EXPECT_EQ(donkerbuiten, 0);
}

// The smallest size here still has to give the logo enough room inside the window.
INSTANTIATE_TEST_SUITE_P(Menuvenster, Achtergrond,
                         ::testing::Values(QSize(1024, 700), QSize(800, 600), QSize(1920, 1080),
                                           QSize(400, 300)));

TEST(AchtergrondRanden, EmptySizeGivesNoPictureAndATinyWindowKeepsTheLogoInside) {
    // A zero or negative side gives a null image instead of a picture.
    EXPECT_TRUE(menuachtergrond(QSize(0, 300)).isNull());
    EXPECT_TRUE(menuachtergrond(QSize(-5, -5)).isNull());
    QSize klein(40, 30);
    EXPECT_EQ(menuachtergrond(klein).size(), klein);
    // Even at 40 by 30 the logo rectangle stays within the picture.
    EXPECT_TRUE(QRect(QPoint(0, 0), klein).contains(logorechthoek(klein)));
}

// ---- animations ---------------------------------------------------------------

const std::vector<std::string> entrynamen{
    "graf", "lijn", "toename", "zoek", "par", "gonio",  "hel", "PLUS",    "toe", "helf", "opp",
    "web",  "dv",   "sdv",     "2edv", "rij", "taylor", "xy",  "complex", "lp",  "fin",
};

TEST(Menuanimatie, EveryEntryAnimatesSixDifferentPicturesInALoop) {
    for (const std::string& naam : entrynamen) {
        SCOPED_TRACE(naam);
        std::vector<QImage> beelden;
        // Six frames are checked per name, at 64 by 64 each.
        for (int f = 0; f < MENUANIMATIEBEELDEN; ++f) {
            beelden.push_back(menuanimatie(naam, f, 64));
            ASSERT_EQ(beelden.back().size(), QSize(64, 64));
        }
        for (int f = 0; f < MENUANIMATIEBEELDEN; ++f)
            EXPECT_NE(beelden[f], beelden[(f + 1) % MENUANIMATIEBEELDEN]) << "picture " << f;
        EXPECT_EQ(menuanimatie(naam, 6, 64), beelden[0]);
        // Frame numbers wrap around in both directions: 6 gives frame 0, and -13, which is 5 after
        // two whole rounds of six backward, gives frame 5.
        EXPECT_EQ(menuanimatie(naam, -1, 64), beelden[5]);
        EXPECT_EQ(menuanimatie(naam, -13, 64), beelden[5]);
        // The first picture already shows something, and the corners stay clear.
        EXPECT_GT(inktpixels(beelden[0], 6), 40);
        EXPECT_EQ(beelden[0].pixelColor(0, 0).alpha(), 0);
        EXPECT_EQ(menuanimatie(naam, 2, 40).size(), QSize(40, 40));
    }
}

TEST(Menuanimatie, ListedNamesAreTheAnimatedOnes) {
    for (const std::string& naam : menuanimatienamen()) {
        SCOPED_TRACE(naam);
        EXPECT_NE(std::find(entrynamen.begin(), entrynamen.end(), naam), entrynamen.end());
    }
    // Every listed name is one of the entry names, and the counts match.
    EXPECT_EQ(menuanimatienamen().size(), entrynamen.size());
}

TEST(Menuanimatie, UnknownNamesGiveAStillNeutralPicture) {
    // Names match case-sensitively, so "GRAF" and "graf0" are unknown; they still draw a picture,
    // and it stays the same between frames 3 and 4.
    for (const std::string naam : {"", "graf0", "GRAF", "onbekend"}) {
        SCOPED_TRACE(naam);
        QImage beeld = menuanimatie(naam, 3, 64);
        ASSERT_EQ(beeld.size(), QSize(64, 64));
        EXPECT_GT(inktpixels(beeld, 6), 40);
        EXPECT_EQ(menuanimatie(naam, 4, 64), beeld);
    }
    EXPECT_TRUE(menuanimatie("graf", 0, 0).isNull());
    EXPECT_TRUE(menuanimatie("graf", 0, -8).isNull());
}

TEST(Menuanimatie, TinyPicturesAreDrawnWithoutTrouble) {
    for (const std::string& naam : entrynamen) {
        SCOPED_TRACE(naam);
        // Sizes of 1 and 7 pixels must still give a picture of the asked size.
        EXPECT_EQ(menuanimatie(naam, 5, 1).size(), QSize(1, 1));
        EXPECT_EQ(menuanimatie(naam, 5, 7).size(), QSize(7, 7));
    }
}

// ---- small buttons ----------------------------------------------------------

TEST(Knopplaatje, KnownButtonsAreDistinctPicturesOnATransparentGround) {
    // Each button is drawn at 24 and 48 with a clear corner and ink on over a tenth of its area,
    // then the versions at 32 are compared pairwise.
    const std::vector<std::string> namen{"INFO", "VRAG", "PROFIEL", "STOPPEN"};
    std::vector<QImage> beelden;
    for (const std::string& naam : namen) {
        SCOPED_TRACE(naam);
        for (int grootte : {24, 48}) {
            QImage beeld = knopplaatje(naam, grootte);
            ASSERT_EQ(beeld.size(), QSize(grootte, grootte));
            EXPECT_EQ(beeld.pixelColor(0, 0).alpha(), 0);
            EXPECT_GT(inktpixels(beeld, 0), grootte * grootte / 10);
        }
        beelden.push_back(knopplaatje(naam, 32));
    }
    for (std::size_t i = 0; i < beelden.size(); ++i)
        for (std::size_t j = i + 1; j < beelden.size(); ++j)
            EXPECT_NE(beelden[i], beelden[j]) << namen[i] << " and " << namen[j];
}

TEST(Knopplaatje, UnknownNamesAndEmptySizesGiveNoPicture) {
    // Lower-case and near-miss names give a null image, just as a size of 0 does.
    for (const std::string naam : {"", "info", "HOOFD", "STOP"})
        EXPECT_TRUE(knopplaatje(naam, 32).isNull()) << naam;
    EXPECT_TRUE(knopplaatje("INFO", 0).isNull());
}

// ---- the star -------------------------------------------------------------

TEST(Tekenstar, FilledWhiteOrLightBlueWithAnOrangeOutlineAndThePainterUntouched) {
    const QColor grond(100, 100, 100);
    for (bool wit : {true, false}) {
        SCOPED_TRACE(wit);
        QImage beeld(80, 80, QImage::Format_RGB32);
        beeld.fill(grond);
        QPainter p(&beeld);
        // The painter's pen, brush and antialiasing setting, set before the call, must all be back
        // unchanged after it.
        QPen pen(Qt::green, 3);
        p.setPen(pen);
        p.setBrush(Qt::red);
        tekenstar(p, QPoint(40, 42), 30, wit);
        EXPECT_EQ(p.pen(), pen);
        EXPECT_EQ(p.brush(), QBrush(Qt::red));
        EXPECT_FALSE(p.testRenderHint(QPainter::Antialiasing));
        p.end();

        QColor vulling = wit ? QColor(Qt::white) : toQColor(huiskleur::lichtblauw);
        // The exact centre point has the fill colour: white, or the house light blue.
        EXPECT_EQ(beeld.pixelColor(40, 42), vulling);
        // Up the centre column from the middle, the fill gives way to the
        // orange outline before the top point.
        bool oranjegezien = false;
        // Scanning from the centre up to y = 8 crosses the top point, 30 pixels up; a pixel within
        // distance 40 of the house orange counts as outline.
        for (int y = 42; y >= 8; --y)
            if (kleurafstand(beeld.pixelColor(40, y), toQColor(huiskleur::oranje)) < 40)
                oranjegezien = true;
        EXPECT_TRUE(oranjegezien);
        // Between the points the ground stays as it was.
        EXPECT_EQ(beeld.pixelColor(40, 75), grond);
        EXPECT_EQ(beeld.pixelColor(4, 4), grond);
    }
}

// ---- icon -------------------------------------------------------------------

TEST(Pictogram, SavedAtEverySizeAndReadBack) {
    QTemporaryDir tijdelijk;
    ASSERT_TRUE(tijdelijk.isValid());
    QString map = tijdelijk.filePath("share/icons");
    ASSERT_TRUE(bewaarpictogrammen(map));
    // Each size is read back from lumetra-N.png and must have a clear corner, an opaque centre and
    // ink over a twentieth of its area.
    for (int grootte : {16, 32, 48, 64, 128, 256}) {
        SCOPED_TRACE(grootte);
        QImage beeld(QDir(map).filePath(QStringLiteral("lumetra-%1.png").arg(grootte)));
        ASSERT_EQ(beeld.size(), QSize(grootte, grootte));
        EXPECT_EQ(beeld.pixelColor(0, 0).alpha(), 0);
        EXPECT_EQ(beeld.pixelColor(grootte / 2, grootte / 2).alpha(), 255);
        EXPECT_GT(inktpixels(beeld, 0), grootte * grootte / 20);
    }
}

TEST(Pictogram, AFileInThePlaceOfTheFolderFails) {
    QTemporaryDir tijdelijk;
    ASSERT_TRUE(tijdelijk.isValid());
    QString pad = tijdelijk.filePath("bezet");
    QFile bestand(pad);
    ASSERT_TRUE(bestand.open(QIODevice::WriteOnly));
    bestand.close();
    // A plain file stands where the icon folder would go, so writing fails; programmapictogram
    // gives a null image for size 0.
    EXPECT_FALSE(bewaarpictogrammen(pad));
    EXPECT_TRUE(programmapictogram(0).isNull());
}

} // namespace
} // namespace lumetra
