// Windows placed inside the screen's free area: moved back over each edge,
// shrunk when larger, left alone when inside; and a real window so placed.
#include "platform/schermplaats.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace lumetra {
namespace {

TEST(Schermplaats, RechthoekBinnenDeRuimte) {
    const QRect ruimte(0, 0, 1600, 960); // a task bar below
    const QMargins rand(4, 30, 4, 4);
    struct Geval {
        const char* wat;
        QRect venster;
        QRect verwacht;
    };
    const Geval gevallen[] = {
        {"binnen blijft staan", {100, 100, 320, 440}, {100, 100, 320, 440}},
        {"onder de rand omhoog", {100, 700, 320, 440}, {100, 516, 320, 440}},
        {"rechts eraf naar links", {1500, 100, 320, 440}, {1276, 100, 320, 440}},
        {"links en boven eraf", {-50, -10, 320, 440}, {4, 30, 320, 440}},
        {"te hoog wordt kleiner", {100, 300, 320, 2000}, {100, 30, 320, 926}},
        {"te breed wordt smaller", {0, 0, 3000, 200}, {4, 30, 1592, 200}},
    };
    for (const Geval& g : gevallen)
        EXPECT_EQ(binnenruimte(g.venster, rand, ruimte), g.verwacht) << g.wat;
    // A second screen to the right: its own area counts.
    EXPECT_EQ(binnenruimte({3000, 900, 300, 300}, rand, {1600, 0, 1920, 1080}),
              QRect(3000, 776, 300, 300));
    // No room at all leaves the window as it is.
    EXPECT_EQ(binnenruimte({5, 5, 50, 50}, rand, {0, 0, 6, 6}), QRect(5, 5, 50, 50));
}

TEST(Schermplaats, EenVensterOnderHetSchermKomtErweerOp) {
    QWidget w;
    w.resize(320, 440);
    const QRect vrij = w.screen()->availableGeometry();
    plaatsopscherm(&w, QPoint(vrij.left() + 40, vrij.bottom() - 100));
    EXPECT_TRUE(vrij.contains(w.geometry())) << w.geometry().y();
    EXPECT_EQ(w.geometry().left(), vrij.left() + 40);
    w.show();
    EXPECT_TRUE(vrij.contains(w.frameGeometry()));
}

} // namespace
} // namespace lumetra
