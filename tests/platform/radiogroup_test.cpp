/*
 * Checks that RadioGroup emits clicked only for a user's mouse click, never for setItemIndex, and
 * that an index outside the items leaves no item chosen (itemIndex -1).
 */
#include "platform/radiogroup.h"

#include <gtest/gtest.h>

#include <QRadioButton>
#include <QTest>

namespace lumetra {
namespace {

TEST(RadioGroup, ReportsOnlyTheUsersChoice) {
    RadioGroup g(QStringLiteral("Rooster"),
                 {QStringLiteral("Geen"), QStringLiteral("Stippen"), QStringLiteral("Lijnen")});
    g.show();
    int gemeld = -1;
    QObject::connect(&g, &RadioGroup::clicked, [&](int i) { gemeld = i; });
    g.setItemIndex(2);
    EXPECT_EQ(g.itemIndex(), 2);
    EXPECT_EQ(gemeld, -1);
    // An index outside the items chooses none.
    g.setItemIndex(7);
    EXPECT_EQ(g.itemIndex(), -1);
    // The click lands 6 pixels in from the left, halfway down the button.
    QTest::mouseClick(g.button(1), Qt::LeftButton, Qt::NoModifier,
                      QPoint(6, g.button(1)->height() / 2));
    EXPECT_EQ(g.itemIndex(), 1);
    EXPECT_EQ(gemeld, 1);
}

} // namespace
} // namespace lumetra
