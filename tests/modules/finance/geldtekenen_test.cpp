// The bar charts and survival graphs drawn into images: colours where the
// bars stand, the decimals of the rows shrinking with the room, and the
// graphs of both sexes.
#include "modules/finance/geldtekenen.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

using namespace lumetra;

namespace {

QImage leeg(int W, int H) {
    QImage b(W, H, QImage::Format_RGB32);
    b.fill(Qt::white);
    return b;
}

bool kleur(const QImage& b, double x, double y, QColor k) {
    return (b.pixel(int(x), int(y)) | 0xff000000u) == k.rgb();
}

TEST(Staafdiagram, AnnuiteitStavenOpHunHoogte) {
    QImage b = leeg(1000, 500);
    const Annuiteit a = annuiteit(1000, 5, 10);
    Staafindeling ind;
    {
        QPainter p(&b);
        ind = tekenstaafdiagram(p, b.rect(), annuiteitdiagram(a, Annuiteitweergave{}));
    }
    EXPECT_EQ(ind.top, 150);
    // The rows are readable at this size: two decimals, three rows.
    EXPECT_EQ(ind.decimalen, 2);
    EXPECT_EQ(ind.rijen.size(), 3u);
    // Year 1: lime from the axis to the repayment 79.50, blue above it to 129.50.
    const double x = ind.x0 + ind.ruimte;
    EXPECT_TRUE(kleur(b, x, ind.as - 3, QColor(0, 255, 0)));
    // Just under the top of the bar is blue; well above it white.
    int top = ind.as;
    while (top > 0 && !kleur(b, x, top - 1, Qt::white))
        --top;
    EXPECT_TRUE(kleur(b, x, top + 2, Qt::blue));
    // The blue part is the interest 50.00 of the whole 129.50.
    int blauw = 0;
    for (int y = top; y < ind.as; ++y)
        blauw += kleur(b, x, y, Qt::blue);
    EXPECT_NEAR(double(blauw) / (ind.as - top), 50.0 / 129.5, 0.03);
}

TEST(Staafdiagram, DecimalenKrimpenBijSmalleStaven) {
    // A hundred years of a large loan in a narrow picture: no room for decimals.
    QImage b = leeg(900, 400);
    QPainter p(&b);
    const Annuiteit a = annuiteit(1000000, 5, 100);
    EXPECT_EQ(tekenstaafdiagram(p, b.rect(), annuiteitdiagram(a, {})).decimalen, 0);
    // A bond chart narrowed step by step goes from 2 to 1 to 0 decimals,
    // never back up.
    const Obligatie o = obligatie(1000, 10, 7, 5);
    std::vector<int> gezien;
    for (int breedte = 900; breedte >= 150; breedte -= 10) {
        const int d =
            tekenstaafdiagram(p, QRect(0, 0, breedte, 400), obligatiediagram(o, true, true))
                .decimalen;
        if (gezien.empty() || gezien.back() != d) gezien.push_back(d);
    }
    EXPECT_EQ(gezien, (std::vector<int>{2, 1, 0}));
}

TEST(Staafdiagram, NegatieveStavenBlijvenBovenDeGetallen) {
    // A negative loan has bars below the scale: none of them covers the rows.
    QImage b = leeg(900, 500);
    Staafindeling ind;
    {
        QPainter p(&b);
        ind = tekenstaafdiagram(p, b.rect(), annuiteitdiagram(annuiteit(-1000, 5, 10), {}));
    }
    for (int y = ind.as + 1; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x)
            for (QColor k : {QColor(0, 255, 0), QColor(Qt::blue)})
                ASSERT_FALSE(kleur(b, x, y, k)) << x << "," << y;
}

TEST(Staafdiagram, RijenVolgenDeWeergave) {
    const Annuiteit a = annuiteit(1000, 5, 10);
    struct Geval {
        bool renteaflossing, cw, getallen;
        std::vector<QString> rijen;
    };
    const Geval gevallen[] = {
        {true, false, true, {"Rente", "Aflossing", "Som aflossingen"}},
        {false, false, true, {"Annuïteit"}},
        {false, true, true, {"Annuïteit", "Contante Waarde", "Som CW"}},
        {true, true, false, {}},
    };
    for (const Geval& g : gevallen) {
        Annuiteitweergave w;
        w.renteaflossing = g.renteaflossing;
        w.contantewaarde = g.cw;
        w.getallen = g.getallen;
        const Staafdiagram d = annuiteitdiagram(a, w);
        ASSERT_EQ(d.rijen.size(), g.rijen.size());
        for (std::size_t i = 0; i < g.rijen.size(); ++i)
            EXPECT_EQ(d.rijen[i].naam, g.rijen[i]);
        EXPECT_EQ(d.jaren[0].size(), std::size_t(1 + g.renteaflossing + g.cw));
    }
    const Staafdiagram s = schuldrestdiagram(a, true);
    EXPECT_EQ(s.kop, QStringLiteral("Schuldrest"));
    EXPECT_NEAR(double(s.rijen[0].waarden.back()), 0, 1e-9);
}

TEST(Overlevingsgrafiek, KrommenInHunKleur) {
    QImage b = leeg(900, 600);
    const std::array<Afgeleidetafel, 2> t{afgeleidetafel(OVERLEVINGSTAFELS[0].l[MAN], 4),
                                          afgeleidetafel(OVERLEVINGSTAFELS[0].l[VROUW], 4)};
    Overlevingskeuze k;
    k.soorten = {true, false, true, false};
    {
        QPainter p(&b);
        tekenoverleving(p, b.size(), t, k);
    }
    const Overlevingsvak v = overlevingsvak(b.size());
    // Both survival curves pass through their value at 65, in black.
    for (int s = 0; s < 2; ++s) {
        const double y =
            v.rij(*overlevingswaarde(t[std::size_t(s)], Overlevingsgrafiek::Overleving, 65, 0));
        bool zwart = false;
        for (int dy = -2; dy <= 2; ++dy)
            zwart = zwart || kleur(b, v.kolom(65), y + dy, Qt::black);
        EXPECT_TRUE(zwart) << s;
    }
    // The yearly death rate in blue climbs to the top near 100.
    bool blauw = false;
    for (int y = v.plot.top(); y < v.plot.bottom(); ++y)
        blauw = blauw || kleur(b, v.kolom(100), y, Qt::blue);
    EXPECT_TRUE(blauw);
    EXPECT_EQ(v.leeftijd(int(v.kolom(37))), 37);
    EXPECT_EQ(v.leeftijd(-50), 0);
    EXPECT_EQ(v.leeftijd(5000), OVERLEVING_TOT);
    // Nearest: the black curve near its point at 50; nothing drawn, none.
    const QPoint bij(int(v.kolom(50)),
                     int(v.rij(*overlevingswaarde(t[0], Overlevingsgrafiek::Overleving, 50, 0))));
    EXPECT_EQ(dichtstbijzijnde(b.size(), t, k, bij), Overlevingsgrafiek::Overleving);
    k.soorten = {false, false, false, false};
    EXPECT_FALSE(dichtstbijzijnde(b.size(), t, k, bij));
}

} // namespace
