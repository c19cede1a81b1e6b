/*
 * Checks the small pictures drawn for each transformation and fit model. `hoogten` scans a picture
 * column by column for pixels of the curve colour and turns each column into one height measured
 * from the bottom. `graaf` packs those heights into a graph whose direction, bend and lowest point
 * are compared with the model's shape. `tel` counts pixels of one exact colour, which is how the
 * tests check for points, axes and any colour outside the four allowed ones.
 */
#include "graphwin/omzetplaatjes.h"

#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace lumetra {
namespace {

// The height of the graph above the picture's bottom in every column: the
// middle of its pixels there; none where the column has none.
std::vector<std::optional<double>> hoogten(const QImage& b) {
    // Pixels are compared as exact QRgb values, so a blended or antialiased shade of the curve
    // colour is not counted as curve.
    const QRgb kromme = plaatjeKromme().rgb();
    std::vector<std::optional<double>> h(static_cast<std::size_t>(b.width()));
    for (int x = 0; x < b.width(); ++x) {
        double som = 0;
        int n = 0;
        for (int y = 0; y < b.height(); ++y)
            if (b.pixel(x, y) == kromme) som += b.height() - 1 - y, ++n;
        // A column with no curve pixel stays empty; `graaf` drops it and the bar test reads it as
        // a gap between bars.
        if (n) h[static_cast<std::size_t>(x)] = som / n;
    }
    return h;
}

int tel(const QImage& b, const QColor& kleur) {
    int n = 0;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x)
            n += b.pixel(x, y) == kleur.rgb();
    return n;
}

enum class Vorm { Stijgend, Dalend, Dal };
enum class Kromming { Recht, Hol, Bol }; // hol: bends upwards (convex)

struct Graaf {
    std::vector<double> h; // the columns with graph pixels, left to right
};

// Empty columns are skipped, so an index into `h` is a position along the graph, not a picture
// column.
Graaf graaf(const QImage& b) {
    Graaf g;
    for (const auto& h : hoogten(b))
        if (h) g.h.push_back(*h);
    return g;
}

// Rising (or falling) across the whole graph, a pixel of wobble allowed.
bool monotoon(const std::vector<double>& h, bool stijgend) {
    // Each height is compared with the one three places further on, which tolerates a pixel of
    // wobble: when rising, 20 followed by 19.5 passes (not below 19) but 18.9 fails.
    for (std::size_t i = 0; i + 3 < h.size(); ++i)
        if (stijgend ? h[i + 3] < h[i] - 1 : h[i + 3] > h[i] + 1) return false;
    // The ends must also differ by more than 10 pixels, so a flat line fails in both directions.
    return stijgend ? h.back() > h.front() + 10 : h.back() < h.front() - 10;
}

TEST(Omzetplaatjes, EachGraphHasTheShapeOfItsModel) {
    struct Case {
        const char* wat;
        QImage beeld;
        Vorm vorm;
        Kromming kromming;
        bool punten;
    };
    const Case cases[] = {
        {"1/y", omzetplaatje(Omzetting::Omgekeerde), Vorm::Dalend, Kromming::Hol, false},
        {"1/y2", omzetplaatje(Omzetting::OmgekeerdeKwadraat), Vorm::Dalend, Kromming::Hol, false},
        {"e^y", omzetplaatje(Omzetting::Exponent), Vorm::Stijgend, Kromming::Hol, false},
        {"ln y", omzetplaatje(Omzetting::Logaritme), Vorm::Stijgend, Kromming::Bol, false},
        {"line", fitplaatje(Fitmodel::Lineair), Vorm::Stijgend, Kromming::Recht, true},
        {"parabola", fitplaatje(Fitmodel::Kwadratisch), Vorm::Dal, Kromming::Hol, true},
        {"exponential", fitplaatje(Fitmodel::Exponentieel), Vorm::Stijgend, Kromming::Hol, true},
        {"hyperbola", fitplaatje(Fitmodel::Hyperbool), Vorm::Dalend, Kromming::Hol, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wat);
        // An ASSERT here returns from the whole test, so the remaining cases are not checked
        // either.
        ASSERT_EQ(c.beeld.size(), QSize(48, 48));
        const Graaf g = graaf(c.beeld);
        ASSERT_GT(g.h.size(), 30u) << "the graph spans most of the picture";
        const std::size_t n = g.h.size();
        switch (c.vorm) {
        case Vorm::Stijgend: EXPECT_TRUE(monotoon(g.h, true)); break;
        case Vorm::Dalend: EXPECT_TRUE(monotoon(g.h, false)); break;
        case Vorm::Dal: {
            // The first lowest height, as an index along the graph.
            const auto laagste = std::min_element(g.h.begin(), g.h.end()) - g.h.begin();
            // The integer thirds keep the dip near the middle: with 42 heights, the lowest must
            // lie strictly between index 14 and 28.
            EXPECT_GT(laagste, static_cast<long>(n / 3));
            EXPECT_LT(laagste, static_cast<long>(2 * n / 3));
            EXPECT_GT(g.h.front(), g.h[static_cast<std::size_t>(laagste)] + 15);
            EXPECT_GT(g.h.back(), g.h[static_cast<std::size_t>(laagste)] + 15);
            break;
        }
        }
        // The middle against the chord between the ends.
        const double koorde = (g.h.front() + g.h.back()) / 2, midden = g.h[n / 2];
        switch (c.kromming) {
        case Kromming::Recht: EXPECT_NEAR(midden, koorde, 1.0); break;
        case Kromming::Hol: EXPECT_LT(midden, koorde - 1); break;
        case Kromming::Bol: EXPECT_GT(midden, koorde + 1); break;
        }
        // Point pixels must appear exactly in the cases marked `punten`, that is, in the fit
        // pictures only.
        EXPECT_EQ(tel(c.beeld, plaatjePunt()) > 0, c.punten);
        EXPECT_GT(tel(c.beeld, plaatjeAs()), 40) << "two axes";
    }
}

TEST(Omzetplaatjes, TheIncreaseTableShowsGrowingBars) {
    const QImage b = omzetplaatje(Omzetting::Toename);
    // Runs of columns holding bar pixels, and the height of each run.
    std::vector<double> staven;
    bool inStaaf = false;
    // A new bar starts on each column with pixels that follows a gap or opens the picture; the
    // bar's value is the highest column height in its run.
    for (const auto& h : hoogten(b)) {
        if (h && !inStaaf) staven.push_back(0);
        inStaaf = h.has_value();
        if (h) staven.back() = std::max(staven.back(), *h);
    }
    ASSERT_EQ(staven.size(), 4u);
    for (std::size_t i = 1; i < staven.size(); ++i)
        EXPECT_GT(staven[i], staven[i - 1] + 3) << i;
    EXPECT_EQ(tel(b, plaatjePunt()), 0);
}

TEST(Omzetplaatjes, OnlyTheFourColoursAtEverySize) {
    const QColor kleuren[] = {Qt::white, plaatjeKromme(), plaatjePunt(), plaatjeAs()};
    for (int grootte : {16, 24, 48, 64}) {
        SCOPED_TRACE(grootte);
        for (const QImage& b : {fitplaatje(Fitmodel::Kwadratisch, grootte),
                                omzetplaatje(Omzetting::Logaritme, grootte),
                                omzetplaatje(Omzetting::Toename, grootte)}) {
            ASSERT_EQ(b.size(), QSize(grootte, grootte));
            int bekend = 0;
            for (const QColor& k : kleuren)
                bekend += tel(b, k);
            // The four colour counts must add up to every pixel, so any stray colour makes the sum
            // fall short.
            EXPECT_EQ(bekend, grootte * grootte);
            // The curve must cover more pixels than half the side length.
            EXPECT_GT(tel(b, plaatjeKromme()), grootte / 2);
        }
    }
    // Size 15 and size 0 must both yield a null image.
    EXPECT_TRUE(fitplaatje(Fitmodel::Lineair, 15).isNull());
    EXPECT_TRUE(omzetplaatje(Omzetting::Exponent, 0).isNull());
}

} // namespace
} // namespace lumetra
