#include "graphwin/knoppictogrammen.h"

#include <QPixmap>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/colors.h"
#include "platform/huiskleuren.h"

namespace lumetra {
namespace {

std::string naam(Knoppictogram k) {
    return "pictogram " + std::to_string(static_cast<int>(k));
}

int dekking(const QImage& beeld, int x, int y) {
    return qAlpha(beeld.pixel(x, y));
}

// Pixels that clearly show something.
int zichtbarepixels(const QImage& beeld) {
    int n = 0;
    for (int y = 0; y < beeld.height(); ++y)
        for (int x = 0; x < beeld.width(); ++x)
            if (dekking(beeld, x, y) > 128) ++n;
    return n;
}

// Pixels whose colour or cover differs clearly between two pictures.
int verschillendepixels(const QImage& a, const QImage& b) {
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
            int d = std::abs(p.red() - q.red()) + std::abs(p.green() - q.green()) +
                    std::abs(p.blue() - q.blue()) + std::abs(p.alpha() - q.alpha());
            if (d > 96) ++n;
        }
    return n;
}

bool dichtbij(QColor c, BgrColor doel, int marge) {
    QColor d = toQColor(doel);
    return c.alpha() == 255 && std::abs(c.red() - d.red()) <= marge &&
           std::abs(c.green() - d.green()) <= marge && std::abs(c.blue() - d.blue()) <= marge;
}

// ---- every picture at every size ----------------------------------------------

class ElkPictogram : public ::testing::TestWithParam<Knoppictogram> {};

TEST_P(ElkPictogram, FilledInsideATransparentBorderAtEverySize) {
    // Besides the icon's own sizes, two in between and one above: those land
    // on half pixels of the design grid, where rounding could push a line
    // onto the border.
    for (int g : {16, 20, 24, 32, 48, 64}) {
        SCOPED_TRACE(g);
        QImage beeld = knopbeeld(GetParam(), g);
        ASSERT_EQ(beeld.size(), QSize(g, g));
        ASSERT_TRUE(beeld.hasAlphaChannel());
        // More than a dot: at least a tenth of the square shows the picture.
        EXPECT_GE(zichtbarepixels(beeld), g * g / 10);
        // No square background: the outer ring of pixels is empty, so the
        // button's own face shows around the picture.
        for (int i = 0; i < g; ++i) {
            ASSERT_EQ(dekking(beeld, i, 0), 0) << "top, x " << i;
            ASSERT_EQ(dekking(beeld, i, g - 1), 0) << "bottom, x " << i;
            ASSERT_EQ(dekking(beeld, 0, i), 0) << "left, y " << i;
            ASSERT_EQ(dekking(beeld, g - 1, i), 0) << "right, y " << i;
        }
    }
}

TEST_P(ElkPictogram, DrawnTheSameEveryTime) {
    for (int g : KNOPGROOTTEN)
        EXPECT_EQ(knopbeeld(GetParam(), g), knopbeeld(GetParam(), g)) << g;
}

TEST_P(ElkPictogram, IconHoldsTheSharpPictureOfEachSize) {
    QIcon icoon = knoppictogram(GetParam());
    ASSERT_FALSE(icoon.isNull());
    for (int g : KNOPGROOTTEN) {
        SCOPED_TRACE(g);
        EXPECT_TRUE(icoon.availableSizes().contains(QSize(g, g)));
        // The pixmap the button gets at that size is the picture drawn for
        // it, not one scaled from another size.
        QImage uitIcoon = icoon.pixmap(QSize(g, g))
                              .toImage()
                              .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        EXPECT_EQ(uitIcoon, knopbeeld(GetParam(), g));
    }
}

INSTANTIATE_TEST_SUITE_P(Knoppictogrammen, ElkPictogram,
                         ::testing::ValuesIn(alleknoppictogrammen()),
                         [](const ::testing::TestParamInfo<Knoppictogram>& info) {
                             return std::to_string(static_cast<int>(info.param));
                         });

// ---- the set as a whole ----------------------------------------------------------

TEST(Knoppictogrammen, EveryPictureOfTheEnumerationIsListedOnce) {
    std::vector<Knoppictogram> alle = alleknoppictogrammen();
    ASSERT_EQ(alle.size(), static_cast<size_t>(Knoppictogram::Doorgaan) + 1);
    for (size_t i = 0; i < alle.size(); ++i)
        EXPECT_EQ(static_cast<size_t>(alle[i]), i);
}

TEST(Knoppictogrammen, NoTwoPicturesLookAlike) {
    // The closest pair is zooming in and out, told apart by the upright bar
    // of the plus alone.
    std::vector<Knoppictogram> alle = alleknoppictogrammen();
    for (int g : KNOPGROOTTEN) {
        std::vector<QImage> beelden;
        for (Knoppictogram k : alle)
            beelden.push_back(knopbeeld(k, g));
        for (size_t i = 0; i < alle.size(); ++i)
            for (size_t j = i + 1; j < alle.size(); ++j)
                EXPECT_GE(verschillendepixels(beelden[i], beelden[j]), g * g / 80)
                    << naam(alle[i]) << " and " << naam(alle[j]) << " at " << g;
    }
}

TEST(Knoppictogrammen, AnimationPicturesDifferEnoughToBlink) {
    // While an animation runs the button swaps these two; a change of a few
    // pixels would not be seen as blinking.
    for (int g : KNOPGROOTTEN)
        EXPECT_GE(verschillendepixels(knopbeeld(Knoppictogram::Animatie, g),
                                      knopbeeld(Knoppictogram::AnimatieStop, g)),
                  g * g / 8)
            << g;
}

TEST(Knoppictogrammen, AddingPicturesShareTheOrangePlusTopRight) {
    // The three commands that add an item carry the same sign in the
    // program's orange, which also checks that colours are not swapped.
    for (Knoppictogram k :
         {Knoppictogram::NieuwVoorschrift, Knoppictogram::NieuweTabel, Knoppictogram::NieuweKromme})
        for (int g : KNOPGROOTTEN) {
            QImage beeld = knopbeeld(k, g);
            int oranje = 0, elders = 0;
            for (int y = 0; y < g; ++y)
                for (int x = 0; x < g; ++x) {
                    if (!dichtbij(beeld.pixelColor(x, y), huiskleur::oranje, 2)) continue;
                    (x >= g / 2 && y < g / 2 ? oranje : elders)++;
                }
            EXPECT_GE(oranje, g * g / 16) << naam(k) << " at " << g;
            EXPECT_EQ(elders, 0) << naam(k) << " at " << g;
        }
}

TEST(Knoppictogrammen, FramesRunAlongWholePixels) {
    // The left edge of a framed picture is an upright line of solid pixels
    // with nothing beside it on the outside: drawn for the size, not blurred
    // by scaling or by a line between two pixel columns.
    for (Knoppictogram k : {Knoppictogram::Opslaan, Knoppictogram::NieuweTabel,
                            Knoppictogram::Lijst, Knoppictogram::Opdracht})
        for (int g : KNOPGROOTTEN) {
            SCOPED_TRACE(naam(k) + " at " + std::to_string(g));
            QImage beeld = knopbeeld(k, g);
            int links = g;
            for (int y = 0; y < g; ++y)
                for (int x = 0; x < g; ++x)
                    if (dekking(beeld, x, y) > 0) links = std::min(links, x);
            ASSERT_LT(links, g / 2);
            int langste = 0, rij = 0;
            for (int y = 0; y < g; ++y) {
                rij = dekking(beeld, links, y) == 255 ? rij + 1 : 0;
                langste = std::max(langste, rij);
            }
            EXPECT_GE(langste, g / 3);
        }
}

TEST(Knoppictogrammen, NoPictureForAnEmptySize) {
    EXPECT_TRUE(knopbeeld(Knoppictogram::Help, 0).isNull());
    EXPECT_TRUE(knopbeeld(Knoppictogram::Help, -16).isNull());
}

} // namespace
} // namespace lumetra
