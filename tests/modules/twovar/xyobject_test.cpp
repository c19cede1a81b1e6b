// The two-variable document and its ".xy" file: a round trip with every
// field set, the counts checked, damaged files refused with one message.
#include <gtest/gtest.h>

#include "engine/programmastaat.h"
#include "modules/twovar/xyobject.h"

using namespace lumetra;

namespace {

std::unique_ptr<txyobject> volledig() {
    auto d = std::make_unique<txyobject>();
    d->functie = std::make_unique<tfunctie>("sin(x)*y");
    d->xmin = -3, d->xmax = 4, d->ymin = -1, d->ymax = 5, d->zmin = -2, d->zmax = 2;
    d->phi = -40, d->teta = 110;
    d->zetteksten();
    d->xmintekst = "-3.0";
    d->xstappen = 200, d->ystappen = 7, d->niveaulijnen = 12, d->niveauraster = 30;
    d->eerstniveau = -1, d->niveaustap = 0.25L;
    d->eerstniveautekst = "-1", d->niveaustaptekst = "0.25";
    d->xconstant = false, d->yconstant = true, d->assen = true, d->gevuld = false;
    d->compileer();
    return d;
}

// The offset of the four counts in a file of `volledig()`: they follow the
// function record, so they are found from the end.
std::size_t tellingen(const std::string& bytes, const txyobject& d) {
    // Behind them: two numbers, two short texts and four switches.
    const std::size_t achter =
        2 * 10 + (1 + d.eerstniveautekst.size()) + (1 + d.niveaustaptekst.size()) + 4;
    return bytes.size() - achter - 16;
}

void zetint(std::string& s, std::size_t plek, std::int32_t v) {
    for (int i = 0; i < 4; ++i)
        s[plek + i] = static_cast<char>((static_cast<std::uint32_t>(v) >> (8 * i)) & 0xff);
}

} // namespace

TEST(Xyobject, DefaultDocument) {
    Programmastaatscope scope;
    txyobject d;
    EXPECT_EQ(d.functie->LinearText(), "x^2+y^2");
    EXPECT_EQ(d.xstappen, 10);
    EXPECT_EQ(d.ystappen, 20);
    EXPECT_EQ(d.niveaulijnen, 8);
    EXPECT_EQ(d.niveauraster, 50);
    EXPECT_EQ(d.phi, 30);
    EXPECT_EQ(d.teta, 60);
    EXPECT_FALSE(d.geldig);
    EXPECT_EQ(d.xmintekst, "-2");
    ASSERT_TRUE(d.waarde(1, 2));
    EXPECT_EQ(*d.waarde(1, 2), 5);
    EXPECT_FALSE(txyobject::leeg()->waarde(1, 2));
}

TEST(Xyobject, FormulaTakesXAndYOnly) {
    struct Geval {
        const char* tekst;
        bool goed;
    };
    for (const Geval g : {Geval{"x*y", true}, Geval{"sqrt(1-x^2-y^2)", true}, Geval{"x+a", false},
                          Geval{"", false}, Geval{"x+t", false}}) {
        tfunctie f(g.tekst);
        EXPECT_EQ(geldigxyvoorschrift(f), g.goed) << g.tekst;
    }
    txyobject d;
    d.functie = std::make_unique<tfunctie>("sqrt(1-x^2-y^2)");
    ASSERT_TRUE(d.compileer());
    EXPECT_FALSE(d.waarde(1, 1));
    EXPECT_TRUE(d.waarde(0.5L, 0.5L));
}

TEST(Xybestand, RoundTrip) {
    Programmastaatscope scope;
    const auto d = volledig();
    const std::string bytes = schrijfxy(*d);
    const XyGelezen g = leesxy(bytes);
    ASSERT_TRUE(g.ok()) << g.melding;
    const txyobject& e = *g.document;
    EXPECT_TRUE(e.geldig);
    EXPECT_EQ(e.functie->LinearText(), "sin(x)*y");
    EXPECT_EQ(e.xmin, -3);
    EXPECT_EQ(e.zmax, 2);
    EXPECT_EQ(e.phi, -40);
    EXPECT_EQ(e.teta, 110);
    EXPECT_EQ(e.xmintekst, "-3.0");
    EXPECT_EQ(e.tetatekst, "110");
    EXPECT_EQ(e.xstappen, 200);
    EXPECT_EQ(e.ystappen, 7);
    EXPECT_EQ(e.niveaulijnen, 12);
    EXPECT_EQ(e.niveauraster, 30);
    EXPECT_EQ(e.eerstniveau, -1);
    EXPECT_EQ(e.niveaustap, 0.25L);
    EXPECT_EQ(e.eerstniveautekst, "-1");
    EXPECT_EQ(e.niveaustaptekst, "0.25");
    EXPECT_FALSE(e.xconstant);
    EXPECT_TRUE(e.yconstant);
    EXPECT_TRUE(e.assen);
    EXPECT_FALSE(e.gevuld);
    ASSERT_TRUE(e.waarde(0, 3));
    EXPECT_EQ(schrijfxy(e), bytes);
}

TEST(Xybestand, CountsAreChecked) {
    Programmastaatscope scope;
    const auto d = volledig();
    const std::string goed = schrijfxy(*d);
    const std::size_t plek = tellingen(goed, *d);
    // The counts as written, so the offset is right.
    {
        std::string s = goed;
        zetint(s, plek, 200);
        ASSERT_TRUE(leesxy(s).ok());
    }
    struct Geval {
        int veld; // 0..3: xstappen, ystappen, niveaulijnen, niveauraster
        std::int32_t waarde;
        bool ok;
    };
    for (const Geval g :
         {Geval{0, 0, false}, Geval{1, 0, false}, Geval{2, 0, false}, Geval{3, 0, false},
          Geval{0, 1, false}, Geval{0, 201, false}, Geval{1, -5, false}, Geval{2, 100000, false},
          Geval{3, 2, true}, Geval{3, 120, true}, Geval{0, 2, true}}) {
        std::string s = goed;
        zetint(s, plek + 4 * static_cast<std::size_t>(g.veld), g.waarde);
        const XyGelezen r = leesxy(s);
        EXPECT_EQ(r.ok(), g.ok) << g.veld << " " << g.waarde;
        if (!r.ok()) {
            EXPECT_EQ(r.melding, XY_BESCHADIGD_MELDING);
        }
    }
    // A level grid finer than the map samples is read as the finest.
    std::string s = goed;
    zetint(s, plek + 12, 120);
    EXPECT_EQ(leesxy(s).document->niveauraster, MAX_NIVEAURASTER);
}

TEST(Xybestand, DamagedFilesAreRefused) {
    Programmastaatscope scope;
    const std::string goed = schrijfxy(*volledig());
    for (std::size_t n = 0; n < goed.size(); ++n) {
        const XyGelezen g = leesxy(goed.substr(0, n));
        ASSERT_FALSE(g.ok()) << n;
        EXPECT_EQ(g.melding, XY_BESCHADIGD_MELDING);
    }
    EXPECT_FALSE(leesxy(goed + '\0').ok());
    // A later version says so.
    std::string later = goed;
    zetint(later, 0, 31);
    EXPECT_NE(leesxy(later).melding.find("latere versie"), std::string::npos);
    // An empty x range, or a range that is not a number.
    txyobject d;
    d.xmax = d.xmin;
    EXPECT_FALSE(leesxy(schrijfxy(d)).ok());
    txyobject e;
    e.ymin = std::numeric_limits<extended>::quiet_NaN();
    EXPECT_FALSE(leesxy(schrijfxy(e)).ok());
}
