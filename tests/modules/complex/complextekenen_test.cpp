// The figures mapped between the planes, checked pixel by pixel.
#include "modules/complex/complextekenen.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

#include "modules/frame/modulevenster.h"

namespace lumetra {
namespace {

QColor qkleur(BgrColor c) {
    return QColor(redOf(c), greenOf(c), blueOf(c));
}

struct Vlakken {
    Complexvlak domein, bereik;
    explicit Vlakken(const tcomplexobject& d) {
        tekenvlak(domein, QSize(400, 400), d.domein, documentvenster(d.domein),
                  QStringLiteral("Domein"), false);
        tekenvlak(bereik, QSize(400, 400), d.bereik, documentvenster(d.bereik),
                  QStringLiteral("Bereik"), true);
    }
    QColor bij(complexgetal w) const {
        const QPointF p = bereik.pixel(w);
        return bereik.beeld.pixelColor(qRound(p.x()), qRound(p.y()));
    }
};

std::unique_ptr<tcomplexobject> document(const char* formule) {
    auto d = tcomplexobject::eerste();
    d->functie = std::make_unique<tfunctie>(formule);
    EXPECT_TRUE(d->compileer()) << formule;
    return d;
}

// The grid's line x = 0 maps under z² onto the u axis from -16 to 0; the
// other lines of constant x meet that axis only at u >= 0.
TEST(Complexafbeelder, SquareMapsTheLineXIsZeroOntoTheNegativeUAxis) {
    const auto d = tcomplexobject::eerste();
    d->verticalelijnen = 0; // only the lines of constant x, in purple
    Vlakken v(*d);
    Complexafbeelder(*d, v.domein, v.bereik, 1, true).rooster();
    for (extended u : {-15.5L, -12.0L, -8.0L, -3.0L, -0.6L})
        EXPECT_EQ(v.bij({u, 0}), qkleur(ROOSTER_PAARS)) << static_cast<double>(u);
    EXPECT_NE(v.bij({-8, 3}), qkleur(ROOSTER_PAARS));
    // The line x = 0 itself is drawn in the domain plane.
    const QPointF p = v.domein.pixel({0, 2});
    EXPECT_EQ(v.domein.beeld.pixelColor(qRound(p.x()), qRound(p.y())), qkleur(ROOSTER_PAARS));
}

TEST(Complexafbeelder, UndefinedSampleBreaksTheLine) {
    const auto d = document("1/z");
    for (bool verbinden : {true, false}) {
        Vlakken v(*d);
        Complexafbeelder a(*d, v.domein, v.bereik, 1, verbinden);
        // 50 steps from -1 to 1: the middle sample is 0 itself.
        a.lijnbeeld(50, bgr::red, -1, 0, 1, 0);
        EXPECT_EQ(a.monsters(), 51);
        // The images run out from -1 and from 1; nothing joins them across 0.
        for (extended u : {-0.5L, 0.0L, 0.5L})
            EXPECT_NE(v.bij({u, 0}), qkleur(bgr::red)) << static_cast<double>(u);
        // The images of -0.8 and 0.8, samples on both sides.
        EXPECT_EQ(v.bij({-1.25L, 0}), qkleur(bgr::red));
        EXPECT_EQ(v.bij({1.25L, 0}), qkleur(bgr::red));
    }
}

TEST(Complexafbeelder, SamplesFollowTheTrackBar) {
    const auto d = tcomplexobject::eerste();
    d->horizontalelijnen = 1;
    d->verticalelijnen = 0;
    d->cirkels = 1;
    d->stralen = 0;
    struct Geval {
        Actiesoort soort;
        int factor;
        std::int64_t monsters;
    };
    // A grid line has punten·p steps, a figure drawn with the mouse
    // punten·p²; a rectangle four sides of those.
    const Geval gevallen[] = {
        {Actiesoort::Rooster, 1, 51},         {Actiesoort::Rooster, 3, 151},
        {Actiesoort::Polair, 3, 151},         {Actiesoort::Lijn, 3, 451},
        {Actiesoort::Ellips, 2, 201},         {Actiesoort::Rechthoek, 2, 4 * 201},
        {Actiesoort::Lijn, 11, 50 * 121 + 1},
    };
    for (const Geval& g : gevallen) {
        Vlakken v(*d);
        Complexafbeelder a(*d, v.domein, v.bereik, g.factor, true);
        a.teken({g.soort, -1, -1, 1, 1, bgr::blue});
        EXPECT_EQ(a.monsters(), g.monsters) << int(g.soort) << " " << g.factor;
    }
    // A count of 0 still draws the figure through its ends.
    d->punten = 0;
    Vlakken v(*d);
    Complexafbeelder a(*d, v.domein, v.bereik, 5, true);
    a.teken({Actiesoort::Lijn, -1, -1, 1, 1, bgr::blue});
    a.rooster();
    EXPECT_EQ(a.monsters(), 4);
}

TEST(Complexafbeelder, FarImagesStayFinite) {
    // exp far beyond the range plane, ln near 0: drawn (or skipped) without
    // a fault, and the picture keeps its size.
    for (const char* formule : {"exp(5*z)", "ln(z)", "1/(z*z*z*z*z*z*z*z)"}) {
        const auto d = document(formule);
        Vlakken v(*d);
        Complexafbeelder a(*d, v.domein, v.bereik, 2, true);
        a.rooster();
        a.polairrooster();
        EXPECT_EQ(v.bereik.beeld.size(), QSize(400, 400));
    }
}

TEST(Complexexport, BothPlanesWithTheGrid) {
    const auto d = tcomplexobject::eerste();
    const QImage b = complexexportbeeld(*d, QSize(800, 400));
    ASSERT_EQ(b.size(), QSize(800, 400));
    int paars[2] = {0, 0}, blauw[2] = {0, 0};
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x) {
            const QColor c = b.pixelColor(x, y);
            paars[x >= 400] += c == qkleur(ROOSTER_PAARS);
            blauw[x >= 400] += c == qkleur(ROOSTER_BLAUW);
        }
    for (int i = 0; i < 2; ++i) {
        EXPECT_GT(paars[i], 500) << i;
        EXPECT_GT(blauw[i], 500) << i;
    }
}

} // namespace
} // namespace lumetra
