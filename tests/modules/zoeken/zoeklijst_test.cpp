/*
 * Tests the search-list module end to end. leesbron parses a text source of bracketed rubriek
 * headers and formula lines into a tzoeklijst, schrijfzoeklijst turns that list into bytes, and
 * leeszoeklijst reads the bytes back or refuses them as a whole. Other tests cover verschilpunten,
 * goedepoging and verticaalbereik, which compare an attempt with a task over sampled points and
 * pick a vertical range. The last test ties the shipped text source to the committed binary file
 * and checks that each of its tasks can be solved.
 */
#include "modules/zoeken/zoeklijst.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "modules/zoeken/zoeklijstbron.h"

namespace lumetra {
namespace {

// Reads the whole file as raw bytes; a file that fails to open gives an empty string, because the
// stream iterators then meet at once.
std::string leesbestand(const std::string& pad) {
    std::ifstream in(pad, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Three rubrieken, the middle one empty; each formula line gives four axis numbers after the bar,
// and the second line adds the word vierkant. EXPECT rather than ASSERT is used here because a
// fatal gtest assertion can only sit in a function returning void.
tzoeklijst voorbeeld() {
    const Bronresultaat b = leesbron("[Lijnen]\n"
                                     "y = 2x + 1 | -5 5 -6 6\n"
                                     "y = -x | -3 3 -4 4 vierkant\n"
                                     "[Leeg]\n"
                                     "[Parabolen]\n"
                                     "y = x^2 | -4 4 -1 10\n");
    EXPECT_TRUE(b.ok()) << b.fout;
    return b.lijst;
}

TEST(Zoeklijst, SchrijvenEnLezenGevenDezelfdeLijst) {
    const tzoeklijst lijst = voorbeeld();
    const std::string bytes = schrijfzoeklijst(lijst);
    auto terug = leeszoeklijst(bytes);
    ASSERT_TRUE(terug);
    ASSERT_EQ(terug->rubrieken.size(), 3u);
    EXPECT_EQ(terug->rubrieken[0].naam, "Lijnen");
    EXPECT_EQ(terug->rubrieken[1].functies.size(), 0u);
    // This is the second line of Lijnen, y = -x | -3 3 -4 4 vierkant: the x-axis keeps its written
    // text "-3", ymax reads 4, and at x = 2 the formula gives -2.
    const tzoekfunctie& z = terug->rubrieken[0].functies[1];
    EXPECT_EQ(z.functie->LinearText(), lijst.rubrieken[0].functies[1].functie->LinearText());
    EXPECT_TRUE(z.assen.vierkant);
    EXPECT_EQ(z.assen.xmintekst, "-3");
    EXPECT_DOUBLE_EQ(double(z.assen.ymax), 4.0);
    EXPECT_DOUBLE_EQ(double(z.functie->Evaluate(2).value), -2.0);
    EXPECT_FALSE(z.gedaan);
    // Written again, the same bytes.
    EXPECT_EQ(schrijfzoeklijst(*terug), bytes);
    // The version and the free byte lead the file.
    EXPECT_EQ(bytes.substr(0, 5), std::string("\x1e\0\0\0\0", 5));
}

TEST(Zoeklijst, EenBeschadigdBestandGeeftGeenLijst) {
    const std::string goed = schrijfzoeklijst(voorbeeld());
    // Every cut of the file is refused, as is a byte too many.
    for (std::size_t n = 0; n < goed.size(); n += 7)
        EXPECT_FALSE(leeszoeklijst(std::string_view(goed).substr(0, n))) << n;
    EXPECT_FALSE(leeszoeklijst(goed + "x"));
    struct Geval {
        const char* naam;
        std::size_t plaats;
        std::string bytes;
    };
    // Each case overwrites one field in place: the version starts at offset 0, and the rubriek
    // count at offset 5, after the four version bytes and the free byte.
    const Geval gevallen[] = {
        {"latere versie", 0, std::string("\x1f\0\0\0", 4)},
        {"versie 0", 0, std::string("\0\0\0\0", 4)},
        {"negatief aantal rubrieken", 5, std::string("\xff\xff\xff\xff", 4)},
        {"te veel rubrieken", 5, std::string("\xe9\x03\0\0", 4)},
        {"meer rubrieken dan bytes", 5, std::string("\xe8\x03\0\0", 4)},
    };
    for (const Geval& g : gevallen) {
        std::string b = goed;
        b.replace(g.plaats, g.bytes.size(), g.bytes);
        EXPECT_FALSE(leeszoeklijst(b)) << g.naam;
    }
}

TEST(Zoeklijst, AlleenSpeelbareRubriekenEnSrcNamen) {
    const tzoeklijst lijst = voorbeeld();
    // The empty rubriek at index 1 is left out of the playable ones, while aantalfuncties counts 2
    // + 0 + 1 = 3 tasks.
    EXPECT_EQ(lijst.speelbarerubrieken(), (std::vector<int>{0, 2}));
    EXPECT_EQ(lijst.aantalfuncties(), 3);
    // Case does not matter, and x.Src.bak is accepted, so the check does not demand that .src end
    // the name; bare src without a dot and a.sr are refused.
    for (const char* naam : {"a.src", "LIJST.SRC", "x.Src.bak", "/map/formule.src"})
        EXPECT_TRUE(issrcnaam(naam)) << naam;
    for (const char* naam : {"a.srh", "lijst.grf", "src", "a.sr"})
        EXPECT_FALSE(issrcnaam(naam)) << naam;
}

TEST(Zoeklijst, NieuweZoekfunctieHeeftDeStandaardassen) {
    const tzoekfunctie z;
    EXPECT_TRUE(z.functie->LinearText().empty());
    EXPECT_DOUBLE_EQ(double(z.assen.xmin), -4.0);
    EXPECT_DOUBLE_EQ(double(z.assen.xmax), 4.0);
    EXPECT_DOUBLE_EQ(double(z.assen.ymin), -3.0);
    EXPECT_DOUBLE_EQ(double(z.assen.ymax), 3.0);
}

// A hidden function 0 on [0, 10], an attempt that is off by `d` at the
// first n of the 100 points.
int verschilmet(int n, extended d) {
    auto f = [](extended) { return Evaluation{0, true}; };
    // The tiny margin keeps point n in the first group even when its sampled x rounds just above
    // n/10.
    auto g = [n, d](extended x) {
        // x_j = j/10; the first n points are x <= n/10.
        return Evaluation{x <= n / 10.0L + 1e-9L ? d : 0, true};
    };
    // The range is 0..10 across and -5..5 up, so differences up to (5 - (-5))/100 = 0.1 count as
    // equal.
    return verschilpunten(f, g, 0, 10, -5, 5);
}

TEST(Zoeklijst, EenPogingMagOpTweePuntenAfwijken) {
    struct Geval {
        int punten;
        bool goed;
    };
    // verschilpunten reports exactly the number of shifted points, and goedepoging accepts 0, 1 or
    // 2 of them but not 3 or 100.
    for (const Geval g :
         {Geval{0, true}, Geval{1, true}, Geval{2, true}, Geval{3, false}, Geval{100, false}}) {
        const int v = verschilmet(g.punten, 1);
        EXPECT_EQ(v, g.punten);
        EXPECT_EQ(goedepoging(v), g.goed) << g.punten;
    }
    // Within the tolerance (ymax - ymin)/100 = 0.1 nothing differs.
    EXPECT_EQ(verschilmet(100, 0.09L), 0);
    EXPECT_EQ(verschilmet(100, 0.11L), 100);
}

TEST(Zoeklijst, OngedefinieerdTeltAlsVerschil) {
    auto f = [](extended x) { return Evaluation{x, true}; };
    // Undefined on both sides still differs: an attempt must show a graph.
    auto g = [](extended x) { return x > 9.85L ? Evaluation{} : Evaluation{x, true}; };
    // With x_j = j/10, g is undefined only at 9.9 and 10, the two points above 9.85, so both calls
    // count 2.
    EXPECT_EQ(verschilpunten(f, g, 0, 10, 0, 10), 2);
    EXPECT_EQ(verschilpunten(g, g, 0, 10, 0, 10), 2);
}

TEST(Zoeklijst, EenLeegVerticaalBereikVolgtDeFunctie) {
    tzoekfunctie z;
    // Emptied bound texts make verticaalbereik take the vertical range from the function itself.
    z.assen.ymintekst.clear();
    z.assen.ymaxtekst.clear();
    auto f = [](extended x) { return Evaluation{x * x, true}; }; // 0..16 on [-4, 4]
    const Bereik b = verticaalbereik(z.assen, f);
    // A margin of a tenth of the 16-wide span, 1.6, goes on each side: 0 - 1.6 and 16 + 1.6.
    EXPECT_NEAR(double(b.ymin), -1.6, 1e-9);
    EXPECT_NEAR(double(b.ymax), 17.6, 1e-9);
    // A function defined nowhere leaves the default -3 in place.
    const Bereik niets = verticaalbereik(z.assen, [](extended) { return Evaluation{}; });
    EXPECT_DOUBLE_EQ(double(niets.ymin), -3.0);
    // The default task keeps its bound texts, so the given ymax 3 wins over the function's 16.
    const Bereik gegeven = verticaalbereik(tzoekfunctie().assen, f);
    EXPECT_DOUBLE_EQ(double(gegeven.ymax), 3.0);
}

TEST(Zoeklijstbron, FoutenNoemenDeRegel) {
    struct Geval {
        const char* bron;
        const char* fout;
    };
    const Geval gevallen[] = {
        {"y = x | -1 1 -1 1\n", "regel 1: voorschrift voor de eerste rubriek"},
        {"[A]\ny = x\n", "regel 2: geen '|' voor de assen"},
        {"[A]\n# x\ny = x | 1 2 3\n", "regel 3: vier getallen voor de assen verwacht"},
        {"[A]\ny = x | 2 1 0 1\n", "regel 2: begin van een as niet kleiner dan het eind"},
        {"[A]\ny = x + | -1 1 -1 1\n", "regel 2: voorschrift niet correct: y = x +"},
        {"[A]\ny = x | -1 1 -1 1 rond\n", "regel 2: onbekend woord 'rond'"},
        {"[A\n", "regel 1: rubriek zonder ']'"},
    };
    for (const Geval& g : gevallen)
        EXPECT_EQ(leesbron(g.bron).fout, g.fout) << g.bron;
}

// The shipped list: its source makes exactly the committed file, which
// reads, and holds the school year's categories with about ten tasks each;
// every task can be found, and stays mostly inside its own vertical range.
TEST(IngebouwdeLijst, BronMaaktHetMeegeleverdeBestand) {
    // ZOEK_BRONMAP comes from the build; the text source must compile to the committed formule.src
    // byte for byte.
    const Bronresultaat bron = leesbron(leesbestand(ZOEK_BRONMAP "/formule.txt"));
    ASSERT_TRUE(bron.ok()) << bron.fout;
    const std::string bestand = leesbestand(ZOEK_BRONMAP "/formule.src");
    EXPECT_EQ(schrijfzoeklijst(bron.lijst), bestand)
        << "lumetra-zoeklijst resources/zoeken/formule.txt resources/zoeken/formule.src";
    auto lijst = leeszoeklijst(bestand);
    ASSERT_TRUE(lijst);
    ASSERT_GE(lijst->rubrieken.size(), 8u);
    for (const trubriek& r : lijst->rubrieken) {
        EXPECT_GE(r.functies.size(), 8u) << r.naam;
        for (const tzoekfunctie& z : r.functies) {
            const std::string tekst = r.naam + ": " + z.functie->LinearText();
            ASSERT_TRUE(!z.functie->compiled().code().empty()) << tekst;
            int gedefinieerd = 0, binnen = 0;
            // The samples run from j = 1 in steps of a hundredth of the x-span, so xmin itself is
            // never sampled.
            for (int j = 1; j <= VERGELIJKPUNTEN; ++j) {
                const extended x = z.assen.xmin + j * (z.assen.xmax - z.assen.xmin) / 100;
                const Evaluation e = z.functie->Evaluate(x);
                if (!e.defined) continue;
                ++gedefinieerd;
                if (e.value >= z.assen.ymin && e.value <= z.assen.ymax) ++binnen;
            }
            // At least half of the defined samples, rounded down, must fall within ymin..ymax.
            EXPECT_GE(binnen, gedefinieerd / 2) << tekst;
            // Where a task is undefined every attempt differs: a task is
            // only solvable when that leaves at most the allowed points.
            auto f = [&z](extended x) { return z.functie->Evaluate(x); };
            EXPECT_TRUE(goedepoging(
                verschilpunten(f, f, z.assen.xmin, z.assen.xmax, z.assen.ymin, z.assen.ymax)))
                << tekst;
        }
    }
}

} // namespace
} // namespace lumetra
