/*
 * Tests Zoekspel, which records attempts at a tzoekfunctie task in a status, an error count and a
 * score list, and marks the task done on success or on the last allowed error. The table helpers
 * tabelstart, fijnertabel and grovertabel set and rescale the start and step of a value table.
 */
#include "modules/zoeken/zoekspel.h"

#include <gtest/gtest.h>

namespace lumetra {
namespace {

TEST(Zoekspel, GoedMarkeertDeOpgaveGedaan) {
    Zoekspel spel;
    tzoekfunctie taak;
    // A difference count of 3 fails and 2 succeeds, the same boundary goedepoging draws; the last
    // two arguments land in the score as rubriek and nummer.
    EXPECT_EQ(spel.poging(taak, 3, 30, 1, 4), Zoekstatus::Fout);
    EXPECT_FALSE(taak.gedaan);
    EXPECT_EQ(spel.poging(taak, 2, 30, 1, 4), Zoekstatus::Goed);
    EXPECT_TRUE(taak.gedaan);
    EXPECT_TRUE(spel.opgelost);
    ASSERT_EQ(spel.scores.size(), 2u);
    EXPECT_FALSE(spel.scores[0].goed);
    EXPECT_TRUE(spel.scores[1].goed);
    EXPECT_EQ(spel.scores[1].rubriek, 1);
    EXPECT_EQ(spel.scores[1].nummer, 4);
    spel.nieuwetaak();
    EXPECT_EQ(spel.status, Zoekstatus::Geen);
    EXPECT_EQ(spel.fouten, 0);
    EXPECT_FALSE(spel.opgelost);
}

TEST(Zoekspel, DeLaatsteToegestaneFoutMarkeertDeOpgaveGedaan) {
    Zoekspel spel;
    tzoekfunctie taak;
    // With 30 as the third argument, the first 29 failures leave the task open and the 30th closes
    // it without solving it.
    for (int i = 1; i < 30; ++i) {
        spel.poging(taak, 50, 30, 0, 1);
        ASSERT_FALSE(taak.gedaan) << i;
    }
    EXPECT_EQ(spel.poging(taak, 50, 30, 0, 1), Zoekstatus::Fout);
    EXPECT_EQ(spel.fouten, 30);
    EXPECT_TRUE(taak.gedaan);
    EXPECT_FALSE(spel.opgelost);
}

TEST(Zoekspel, ScoresBijElkaarOpgevenEnOverslaan) {
    Zoekspel spel;
    tzoekfunctie taak;
    spel.elkaar = true;
    spel.gegeven = 3;
    // In elkaar mode the score takes SCORE_ELKAAR and the gegeven value 3 rather than the passed 5
    // and 7.
    spel.poging(taak, 0, 30, 5, 7);
    spel.overslaan(8);
    ASSERT_EQ(spel.scores.size(), 2u);
    EXPECT_EQ(spel.scores[0].rubriek, SCORE_ELKAAR);
    EXPECT_EQ(spel.scores[0].nummer, 3);
    EXPECT_EQ(spel.scores[1].rubriek, SCORE_OVERSLAAN);
    EXPECT_EQ(spel.scores[1].nummer, 8);
}

TEST(Zoektabel, BeginStapEnDecimalen) {
    struct Geval {
        extended eerste, afstand, x0, h;
    };
    // x0 stays the given start in each case; a distance of 2 or 0.5 gives step 1, while 0.2, 5 and
    // 10 keep their own value.
    for (const Geval g : {Geval{-4, 1, -4, 1}, Geval{-4, 2, -4, 1}, Geval{-5, 0.5L, -5, 1},
                          Geval{0, 0.2L, 0, 0.2L}, Geval{-20, 5, -20, 5}, Geval{0, 10, 0, 10}}) {
        const Tabelstap t = tabelstart(g.eerste, g.afstand);
        EXPECT_DOUBLE_EQ(double(t.x0), double(g.x0));
        EXPECT_DOUBLE_EQ(double(t.h), double(g.h)) << double(g.afstand);
    }
    EXPECT_EQ(zoektabeldecimalen(1), 2);
    EXPECT_EQ(zoektabeldecimalen(0.1L), 2);
    EXPECT_EQ(zoektabeldecimalen(0.001L), 3);
    EXPECT_EQ(zoektabeldecimalen(0.00025L), 5);
}

TEST(Zoektabel, FijnerEnGroverHoudenDeRij) {
    Tabelstap t{0, 1};
    fijnertabel(t, 3); // row 3 stood at x = 3
    // Finer divides the step by ten and moves x0 to 3 - 3 * 0.1 = 2.7, so row 3 still lies at x =
    // 3.
    EXPECT_NEAR(double(t.h), 0.1, 1e-15);
    EXPECT_NEAR(double(t.x0 + 3 * t.h), 3.0, 1e-12);
    Tabelstap g{0.35L, 0.7L};
    // From step 0.7 the coarser step is 7 and x0 becomes -14, putting row 2 at -14 + 2 * 7 = 0.
    ASSERT_TRUE(grovertabel(g, 2));
    EXPECT_NEAR(double(g.h), 7.0, 1e-12);
    EXPECT_NEAR(double(g.x0), -14.0, 1e-12);
    Tabelstap klein{1, 1e-12L};
    ASSERT_TRUE(grovertabel(klein, 0));
    EXPECT_NEAR(double(klein.h), 1e-9, 1e-20);
    Tabelstap groot{0, 1e10L};
    // A step of 1e10 cannot be made coarser, and grovertabel reports that with false.
    EXPECT_FALSE(grovertabel(groot, 0));
}

} // namespace
} // namespace lumetra
