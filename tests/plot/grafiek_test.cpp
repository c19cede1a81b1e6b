// Graph sampling checked on its plain output: where lines start and end,
// poles split and marked, dots and pixels counted, colours assigned, and
// ranges that must not keep the sampler busy.
#include "plot/grafiek.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/nametable.h"
#include "plot/functielijst.h"

namespace lumetra {
namespace {

// The mapping tekenassenstelsel makes when the axes cross inside the picture.
Tekenbereik bereik(extended xmin, extended xmax, extended ymin, extended ymax, int W = 640,
                   int H = 480) {
    // The fields give column (x - xmin)·W/(xmax - xmin) and row (ymax - y)·H/(ymax - ymin). On
    // -5..5 by -10..10 at 640×480, the origin lands on column 320 and row 240, and one unit is 64
    // columns or 24 rows.
    Tekenbereik b;
    b.W = W;
    b.H = H;
    b.xmin = xmin;
    b.xmax = xmax;
    b.ymin = ymin;
    b.ymax = ymax;
    schermafbeelding& a = b.afbeelding;
    a.xschaal = W / (xmax - xmin);
    a.xverschuiving = -xmin * a.xschaal;
    a.xperpixel = 1 / a.xschaal;
    a.xlinks = xmin;
    // The scale is negative because rows count down from the top: ymax lands on row 0 and ymin on
    // row H.
    a.yschaal = -H / (ymax - ymin);
    a.yverschuiving = ymax * H / (ymax - ymin);
    a.yperpixel = 1 / a.yschaal;
    a.yboven = ymax;
    return b;
}

// A function as the formula dialog hands it over: checked, so that it knows
// its parameters.
std::unique_ptr<tfunctie> gecontroleerd(const std::string& formule) {
    // Check with x as the variable records the formula's parameters; functie then also compiles
    // the formula for drawing.
    auto f = std::make_unique<tfunctie>(formule);
    CheckOptions o;
    o.xName = "x";
    f->Check(o);
    return f;
}

std::unique_ptr<tfunctie> functie(const std::string& formule) {
    auto f = gecontroleerd(formule);
    // A failed compile adds a test failure naming the formula and its error text, but the function
    // is still returned.
    EXPECT_TRUE(f->CompileForAxes(AsNamen{}, false)) << formule << ": " << f->foutmelding();
    return f;
}

Grafiekbeeld bemonster(const tfunctie& f, const Tekenbereik& b) {
    // Whether poles can occur is decided from the compiled formula alone, without any document
    // functions, and the answer is passed to bemonsterfunctie.
    return bemonsterfunctie(f, b, kanpolenhebben(f.compiled()));
}

struct Omvang {
    // links starts at 2^30 and rechts at -2^30, so the first point sets both; with no points they
    // stay that way and aantal is 0.
    int links = 1 << 30, rechts = -(1 << 30);
    int aantal = 0;
};
Omvang omvang(const Grafiekbeeld& g) {
    Omvang o;
    for (const auto& l : g.lijnen)
        for (const Schermpunt& p : l) {
            o.links = std::min(o.links, p.x);
            o.rechts = std::max(o.rechts, p.x);
            ++o.aantal;
        }
    return o;
}

// A line from below the picture to above it is a join across a pole.
bool heeftsprong(const Grafiekbeeld& g, int H) {
    for (const auto& l : g.lijnen)
        for (std::size_t i = 1; i < l.size(); ++i) {
            const int a = l[i - 1].y, b = l[i].y;
            // Only a step straight from a row at or below H to a row above 0, in either order,
            // counts; a branch that only leaves the picture does not.
            if ((a >= H && b < 0) || (b >= H && a < 0)) return true;
        }
    return false;
}

TEST(Poolbewerkingen, EveryOperationThatCanBlowUpIsFound) {
    struct Geval {
        const char* formule;
        bool polen;
    } gevallen[] = {
        {"1/x", true},       {"tan(x)", true},   {"cot(x)", true},  {"sec(x)", true},
        {"cosec(x)", true},  {"coth(x)", true},  {"x^(-2)", true},  {"x^x", false},
        {"sin(x)+x", false}, {"sqrt(x)", false}, {"exp(x)", false}, {"abs(x)-3", false},
    };
    for (const Geval& g : gevallen) {
        auto f = functie(g.formule);
        // The flag follows the operations in the formula: x^(-2) is flagged, but x^x, sqrt, exp
        // and abs are not.
        EXPECT_EQ(kanpolenhebben(f->compiled()), g.polen) << g.formule;
    }
}

TEST(Poolbewerkingen, CallsAreFollowedIntoTheDocumentsFunctions) {
    tfunctielijst doc;
    doc.assen.xnaam = "x";
    doc.assen.ynaam = "y";
    // Named after checking: F = 1/x, G = sin x, H = F(x) + 1 and K = G(x)·2.
    for (const char* formule : {"1/x", "sin(x)", "[F](x)+1", "[G](x)*2"}) {
        doc.voegtoe(gecontroleerd(formule));
    }
    doc.functie(0)->naam = "F";
    doc.functie(1)->naam = "G";
    doc.functie(2)->naam = "H";
    doc.functie(3)->naam = "K";
    doc.registreer();
    const std::vector<tfunctie*> bekende = doc.functies();
    // The calls reach their functions: 1/2 + 1 and 2·sin(2).
    ASSERT_NEAR(static_cast<double>(doc.functie(2)->Evaluate(2).value), 1.5, 1e-12);
    ASSERT_TRUE(doc.functie(3)->Evaluate(2).defined);
    // Given the known functions, H takes on F's possible pole while K does not, since sin has
    // none.
    EXPECT_TRUE(kanpolenhebben(doc.functie(2)->compiled(), bekende));
    EXPECT_FALSE(kanpolenhebben(doc.functie(3)->compiled(), bekende));
    // Without knowing the function called, a pole is possible.
    EXPECT_TRUE(kanpolenhebben(doc.functie(3)->compiled()));
    naamtabel().verwijderGebruikersfuncties();
}

TEST(Bemonsteren, PolesAreMarkedAndTheirBranchesNotJoined) {
    struct Geval {
        const char* formule;
        extended pool;
    } gevallen[] = {
        {"1/x", 0},     {"cot(x)", 0}, {"cosec(x)", 0},
        {"coth(x)", 0}, {"x^(-1)", 0}, {"tan(x)", 1.5707963267948966L},
        {"1/(x-1)", 1},
    };
    const Tekenbereik b = bereik(-5, 5, -10, 10);
    // Each pole must be marked within one column of its own, e.g. x = 1 for 1/(x-1) is column 384.
    // The branches must not be joined across the picture, and there must be at least two lines.
    for (const Geval& g : gevallen) {
        auto f = functie(g.formule);
        const Grafiekbeeld beeld = bemonster(*f, b);
        const int kolom = static_cast<int>(std::lround(b.afbeelding.kolom(g.pool)));
        EXPECT_FALSE(heeftsprong(beeld, b.H)) << g.formule;
        EXPECT_TRUE(std::any_of(beeld.asymptoten.begin(), beeld.asymptoten.end(), [&](int k) {
            return std::abs(k - kolom) <= 1;
        })) << g.formule;
        EXPECT_GE(beeld.lijnen.size(), 2u) << g.formule;
    }
}

TEST(Bemonsteren, WithoutPoleOperationsAJumpIsJoinedAndNotMarked) {
    // Only a formula that can blow up gets a pole line; sgn jumps, it does not.
    auto f = functie("sgn(x)");
    const Grafiekbeeld beeld = bemonster(*f, bereik(-5, 5, -10, 10));
    EXPECT_TRUE(beeld.asymptoten.empty());
}

TEST(Bemonsteren, GraphsStartAndEndAtTheEdgeOfTheirDomain) {
    struct Geval {
        const char* formule;
        extended van, tot;
    } gevallen[] = {
        {"sqrt(x)", 0, 5},
        {"sqrt(-x)", -5, 0},
        {"sqrt(1-x^2)", -1, 1},
    };
    // The first and last columns must be those of the domain edges: sqrt(x) runs from column 320
    // to 640, and sqrt(1-x^2) from 256 to 384. None of these has a pole operation, so no asymptote
    // is marked.
    const Tekenbereik b = bereik(-5, 5, -10, 10);
    for (const Geval& g : gevallen) {
        auto f = functie(g.formule);
        const Omvang o = omvang(bemonster(*f, b));
        EXPECT_EQ(o.links, std::lround(b.afbeelding.kolom(g.van))) << g.formule;
        EXPECT_EQ(o.rechts, std::lround(b.afbeelding.kolom(g.tot))) << g.formule;
        EXPECT_TRUE(bemonster(*f, b).asymptoten.empty()) << g.formule;
    }
}

TEST(Bemonsteren, SqrtStartsAtTheOrigin) {
    auto f = functie("sqrt(x)");
    const Grafiekbeeld beeld = bemonster(*f, bereik(-5, 5, -10, 10));
    ASSERT_FALSE(beeld.lijnen.empty());
    const Schermpunt begin = beeld.lijnen.front().front();
    // The first point is the origin, exactly at column 320 and within one row of 240.
    EXPECT_EQ(begin.x, 320);
    EXPECT_NEAR(begin.y, 240, 1);
}

TEST(Bemonsteren, DomainOfTheFunctionLimitsTheGraph) {
    auto f = functie("x");
    f->domeinvan = -1;
    f->domeintot = 2;
    const Omvang o = omvang(bemonster(*f, bereik(-5, 5, -10, 10)));
    // domeinvan -1 gives (−1 + 5)·64 = 256, and domeintot 2 gives 7·64 = 448.
    EXPECT_EQ(o.links, 256);
    EXPECT_EQ(o.rechts, 448);
}

TEST(Bemonsteren, WholeNumberDotsGetTheirRadiusFromHowManyThereAre) {
    struct Geval {
        extended xmin, xmax;
        std::size_t dots;
        int straal;
    } gevallen[] = {
        {-5, 5, 12, 4},   // m = 11
        {0, 4, 6, 5},     // m = 5
        {-10, 10, 22, 3}, // m = 21
        {-20, 20, 42, 2}, // m = 41
    };
    auto f = functie("x^2");
    f->gehelegetallen = true;
    for (const Geval& g : gevallen) {
        const Tekenbereik b = bereik(g.xmin, g.xmax, -10, 10);
        const Grafiekbeeld beeld = bemonster(*f, b);
        // With gehelegetallen set, the graph is drawn as dots only, with no lines.
        EXPECT_TRUE(beeld.lijnen.empty());
        ASSERT_EQ(beeld.stippen.size(), g.dots) << g.xmin;
        for (const Stip& s : beeld.stippen) {
            EXPECT_EQ(s.straal, g.straal);
            EXPECT_TRUE(s.gevuld);
        }
        const Stip& eerste = beeld.stippen.front();
        EXPECT_EQ(eerste.midden.x, std::lround(b.afbeelding.kolom(g.xmin)));
        EXPECT_EQ(eerste.midden.y, std::lround(b.afbeelding.rij(g.xmin * g.xmin)));
    }
}

TEST(Bemonsteren, RandomAndHalvingPlotsCountTheirPoints) {
    struct Geval {
        std::uint8_t modus, dichtheid;
        std::size_t punten;
    } gevallen[] = {
        {RANDOMPLOT, NORMAALPUNTEN, 2049}, {RANDOMPLOT, WEINIGPUNTEN, 513},
        {RANDOMPLOT, VEELPUNTEN, 32769},   {BINARYPLOT, NORMAALPUNTEN, 1022},
        {BINARYPLOT, WEINIGPUNTEN, 254},   {BINARYPLOT, VEELPUNTEN, 4094},
    };
    auto f = functie("x/3");
    const Tekenbereik b = bereik(-5, 5, -10, 10, 600, 400);
    for (const Geval& g : gevallen) {
        f->tekenmodus = g.modus;
        f->puntdichtheid = g.dichtheid;
        const Grafiekbeeld beeld = bemonster(*f, b);
        EXPECT_EQ(beeld.pixels.size(), g.punten) << int(g.modus) << " " << int(g.dichtheid);
        EXPECT_TRUE(beeld.lijnen.empty());
        for (const Schermpunt& p : beeld.pixels)
            ASSERT_TRUE(p.x >= 0 && p.x <= 600);
    }
    // The same seed draws the same random points.
    f->tekenmodus = RANDOMPLOT;
    f->puntdichtheid = NORMAALPUNTEN;
    // Two separate calls give equal pixel lists.
    EXPECT_EQ(bemonster(*f, b).pixels, bemonster(*f, b).pixels);
}

TEST(Bemonsteren, PointPlotSetsPixelsAndUnknownModesDrawLines) {
    auto f = functie("x");
    const Tekenbereik b = bereik(-5, 5, -10, 10);
    f->tekenmodus = PUNTPLOT;
    Grafiekbeeld beeld = bemonster(*f, b);
    EXPECT_TRUE(beeld.lijnen.empty());
    // A point plot sets more pixels than the 640 columns and draws no lines.
    EXPECT_GT(beeld.pixels.size(), 640u);
    // A mode or density byte from a damaged file indexes nothing.
    f->tekenmodus = 200;
    f->puntdichtheid = 77;
    beeld = bemonster(*f, b);
    EXPECT_TRUE(beeld.pixels.empty());
    ASSERT_EQ(beeld.lijnen.size(), 1u);
}

TEST(Bemonsteren, RangesThatCannotBeSteppedTakeFewEvaluations) {
    struct Geval {
        const char* naam;
        // Empty, reversed, infinite and NaN ranges must not evaluate at all, and the tiny step may
        // take at most 100 evaluations.
        extended xmin, xmax, ymin, ymax;
        long meest; // evaluations at most
    } gevallen[] = {
        // A step far below the spacing of numbers near 1E20 cannot move x.
        {"tiny step", 1e20L, 1e20L + 100, -1, 1, 100},
        {"empty", 3, 3, -1, 1, 0},
        {"reversed", 5, -5, -1, 1, 0},
        {"infinite", -INFINITY, INFINITY, -1, 1, 0},
        {"not a number", NAN, 5, -1, 1, 0},
    };
    auto f = functie("sin(x)");
    for (const Geval& g : gevallen) {
        Tekenbereik b = bereik(-5, 5, -1, 1);
        b.xmin = g.xmin;
        b.xmax = g.xmax;
        // xperpixel is recomputed from the row's range, because the helper's mapping was built for
        // -5..5.
        b.afbeelding.xperpixel = (g.xmax - g.xmin) / b.W;
        // Every pass of the sampling loop evaluates, so the evaluations
        // bound its work.
        const Grafiekbeeld beeld = bemonster(*f, b);
        EXPECT_LE(beeld.evaluaties, g.meest) << g.naam;
    }
    // Whole numbers over a vast range are bounded by the width as well.
    f->gehelegetallen = true;
    // On -1e15..1e15 there are about 2e15 whole numbers, yet the work must stay within 8·640 + 100
    // = 5220 evaluations.
    const Grafiekbeeld beeld = bemonster(*f, bereik(-1e15L, 1e15L, -1, 1));
    EXPECT_LE(beeld.evaluaties, 8 * 640 + 100);
}

TEST(Bemonsteren, TablePointsAndTheirConnections) {
    tfunctie f;
    const std::vector<ttabelrec> rijen = {
        {-2, 1, {}, {}}, {0, 3, {}, {}}, {1, NIETGEZET, {}, {}}, {2, -1, {}, {}}, {9, 0, {}, {}}};
    f.ZetTabel(rijen);
    const Tekenbereik b = bereik(-5, 5, -10, 10);

    f.puntenaan = true;
    f.nietverbinden = true;
    Grafiekbeeld beeld = bemonster(f, b);
    // Four set points, the one at x = 9 outside the window.
    ASSERT_EQ(beeld.stippen.size(), 3u);
    for (const Stip& s : beeld.stippen) {
        // puntenaan together with nietverbinden gives open dots of radius 3 and nothing else.
        EXPECT_EQ(s.straal, 3);
        EXPECT_FALSE(s.gevuld);
    }
    EXPECT_TRUE(beeld.lijnen.empty());
    EXPECT_TRUE(beeld.pixels.empty());

    f.puntenaan = false;
    f.nietverbinden = false;
    beeld = bemonster(f, b);
    EXPECT_TRUE(beeld.stippen.empty());
    // The first pair is joined point to point (the empty cell breaks the rest).
    ASSERT_FALSE(beeld.lijnen.empty());
    // (-2, 1) maps to column (−2 + 5)·64 = 192 and row 240 − 24 = 216; (0, 3) maps to 320 and 240
    // − 72 = 168.
    const std::vector<Schermpunt> eerste = {{192, 216}, {320, 168}};
    EXPECT_EQ(beeld.lijnen.front(), eerste);
}

TEST(Bemonsteren, CurvesFollowBothCoordinatesAndRefuseAbsurdRanges) {
    auto x = functie("cos(x)");
    auto y = functie("sin(x)");
    tkromme k(std::move(x), std::move(y));
    const Tekenbereik b = bereik(-5, 5, -10, 10);
    // Over t from 0 to 2π the unit circle spans columns 256 to 384, with no message and no jump
    // across the picture.
    const Grafiekbeeld cirkel =
        bemonsterkromme(k, 0, 2 * 3.14159265358979L, b, LIJNPLOT, NORMAALPUNTEN, false);
    const Omvang o = omvang(cirkel);
    EXPECT_EQ(o.links, 256);
    EXPECT_EQ(o.rechts, 384);
    EXPECT_TRUE(cirkel.melding.empty());
    EXPECT_FALSE(heeftsprong(cirkel, b.H));

    // An x window of zero width, or one wider than ±1e100, is refused with KROMME_NIET_MELDING and
    // no lines, whatever the t range.
    for (auto [van, tot] : {std::pair<extended, extended>{1, 1}, {-1e101L, 1e101L}}) {
        const Grafiekbeeld geweigerd =
            bemonsterkromme(k, 0, 1, bereik(van, tot, -10, 10), LIJNPLOT, NORMAALPUNTEN, false);
        EXPECT_EQ(geweigerd.melding, KROMME_NIET_MELDING);
        EXPECT_TRUE(geweigerd.lijnen.empty());
    }
}

TEST(Kleuren, OwnColoursPaletteAndTheCycleOfFamilies) {
    tfunctielijst doc;
    doc.assen.xnaam = "x";
    doc.assen.ynaam = "y";
    for (const char* formule : {"x", "x^2", "a*x", "b+x"})
        doc.voegtoe(gecontroleerd(formule));
    doc.registreer();
    doc.functie(0)->kleur = bgr::red; // its own colour
    for (int i : {2, 3}) {
        doc.functie(i)->schuifparameter = false;
        doc.functie(i)->aantalkopieen = 3;
    }
    doc.functie(2)->eenkleur = false; // a family in many colours
    doc.functie(3)->eenkleur = true;  // in one
    // Item 0 keeps its own red, and items 1 and 3 take the palette entry at their index. The
    // returned cycle is palette entry 2 followed by entries 4 onward.
    const std::vector<BgrColor> cyclus = wijskleurentoe(doc);
    EXPECT_EQ(doc.functie(0)->tekenkleur, bgr::red);
    EXPECT_EQ(doc.functie(1)->tekenkleur, kleurenpalet[1]);
    EXPECT_EQ(doc.functie(3)->tekenkleur, kleurenpalet[3]);
    std::vector<BgrColor> verwacht = {kleurenpalet[2]};
    for (std::size_t i = 4; i < kleurenpalet.size(); ++i)
        verwacht.push_back(kleurenpalet[i]);
    EXPECT_EQ(cyclus, verwacht);
    // The family stands in the list in its first member's colour.
    EXPECT_EQ(doc.functie(2)->tekenkleur, cyclus[0]);
    naamtabel().verwijderGebruikersfuncties();
}

TEST(Kleuren, AFullDocumentLeavesSixTimesBlack) {
    tfunctielijst doc;
    for (int i = 0; i < 16; ++i)
        doc.voegtoe(std::make_unique<tfunctie>("x"));
    // With sixteen plain items the returned cycle holds six black entries, and item 15 gets
    // palette entry 0.
    const std::vector<BgrColor> cyclus = wijskleurentoe(doc);
    EXPECT_EQ(cyclus, std::vector<BgrColor>(6, bgr::black));
    EXPECT_EQ(doc.functie(15)->tekenkleur, kleurenpalet[0]);
}

} // namespace
} // namespace lumetra
