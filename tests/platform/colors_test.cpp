/*
 * Checks the conversions between BgrColor values, which hold red in the low byte and blue in the
 * third, and QColor in both directions and from separate channels, plus the automatic-colour
 * marker and the dropping of high bytes and alpha.
 */
#include "platform/colors.h"

#include <gtest/gtest.h>

namespace lumetra {
namespace {

TEST(Colors, RedIsTheLowByte) {
    const struct {
        BgrColor value;
        QColor color;
    } cases[] = {
        {0x0000FF, QColor(255, 0, 0)},      {0x00FF00, QColor(0, 255, 0)},
        {0xFF0000, QColor(0, 0, 255)},      {0x123456, QColor(0x56, 0x34, 0x12)},
        {0x000000, QColor(0, 0, 0)},        {0xFFFFFF, QColor(255, 255, 255)},
        {bgr::purple, QColor(128, 0, 128)}, {bgr::teal, QColor(0, 128, 128)},
    };
    // Each case is checked three ways so that a slip in any one conversion shows; e.g. 0x123456
    // must give red 0x56, green 0x34 and blue 0x12, and those channels must give 0x123456 back.
    for (const auto& c : cases) {
        EXPECT_EQ(toQColor(c.value), c.color) << std::hex << c.value;
        EXPECT_EQ(fromQColor(c.color), c.value) << std::hex << c.value;
        EXPECT_EQ(bgrFromRgb(c.color.red(), c.color.green(), c.color.blue()), c.value);
    }
}

TEST(Colors, AutomaticColourIsWhatTheCallerSays) {
    EXPECT_EQ(toQColor(AUTOKLEUR), QColor(0, 0, 0));
    EXPECT_EQ(toQColor(AUTOKLEUR, QColor(1, 2, 3)), QColor(1, 2, 3));
    // The same low bytes without the automatic marker are an ordinary colour.
    EXPECT_EQ(toQColor(AUTOKLEUR & 0xFFFFFF), QColor(255, 255, 255));
}

TEST(Colors, HighByteIsIgnored) {
    EXPECT_EQ(toQColor(0x01123456), QColor(0x56, 0x34, 0x12));
    EXPECT_EQ(fromQColor(QColor(10, 20, 30, 40)), bgrFromRgb(10, 20, 30));
    EXPECT_EQ(fromQColor(QColor::fromHsv(0, 255, 255)), bgr::red);
}

} // namespace
} // namespace lumetra
