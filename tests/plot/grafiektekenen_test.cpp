// Whole drawing passes rendered offscreen and read back pixel by pixel: pole
// lines, families in the colours of the cycle, dots, table points, text boxes.
#include "plot/grafiektekenen.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <memory>

#include "engine/nametable.h"
#include "engine/numbertext.h"
#include "platform/colors.h"
#include "plot/functielijst.h"
#include "plot/textbox.h"

namespace lumetra {
namespace {

constexpr int W = 640, H = 480; // -5..5 by -10..10: 64 pixels per x, 24 per y

bool isKleur(const QImage& im, int x, int y, BgrColor c) {
    return im.rect().contains(x, y) && QColor(im.pixel(x, y)) == toQColor(c);
}

// Is the colour anywhere within d pixels of (x, y)?
bool kleurbij(const QImage& im, int x, int y, BgrColor c, int d = 1) {
    for (int dy = -d; dy <= d; ++dy)
        for (int dx = -d; dx <= d; ++dx)
            if (isKleur(im, x + dx, y + dy, c)) return true;
    return false;
}

class Tekenpas : public ::testing::Test {
  protected:
    void SetUp() override {
        zetDecimaalteken('.');
        doc.assen.xnaam = "x";
        doc.assen.ynaam = "y";
    }
    void TearDown() override { naamtabel().verwijderGebruikersfuncties(); }

    tfunctie* voegtoe(const std::string& formule) {
        auto f = std::make_unique<tfunctie>(formule);
        CheckOptions o;
        o.xName = "x";
        f->Check(o); // as the formula dialog does: the parameters become known
        tfunctie* p = f.get();
        doc.voegtoe(std::move(f));
        return p;
    }

    QImage teken() {
        doc.registreer();
        QImage beeld = offscreenBitmap(QSize(W, H));
        QPainter painter(&beeld);
        Canvas c(painter);
        resultaat = tekenpas(doc, c, QSize(W, H));
        return beeld;
    }

    tfunctielijst doc;
    Tekenpasresultaat resultaat;
};

TEST_F(Tekenpas, ReciprocalHasARedDashedPoleLineAndNoJoin) {
    voegtoe("1/x");
    const QImage beeld = teken();
    // Dashes of 10 pixels every 20 down the column of x = 0, over the axis.
    for (int y = 0; y < H; ++y)
        EXPECT_EQ(isKleur(beeld, 320, y, bgr::red), y % 20 < 10) << "row " << y;
    // Beside the pole the branches are far outside the picture: any graph
    // pixel there would be a line joining them.
    for (int x = 317; x <= 323; ++x)
        for (int y = 0; y < H; ++y)
            ASSERT_FALSE(isKleur(beeld, x, y, kleurenpalet[0])) << x << "," << y;
    // Both branches are drawn: y = 1/x at x = ±2 and ±0.25.
    for (auto [x, y] : {std::pair{448, 228}, {192, 252}, {336, 144}, {304, 336}})
        EXPECT_TRUE(kleurbij(beeld, x, y, kleurenpalet[0])) << x << "," << y;
    EXPECT_GT(resultaat.evaluaties, W);
}

TEST_F(Tekenpas, FamilyMembersTakeTheColoursOfTheCycleInTurn) {
    tfunctie* f = voegtoe("a*x");
    for (bool eenkleur : {false, true}) {
        doc.registreer();
        f->schuifparameter = false;
        f->aantalkopieen = 5;
        f->eenkleur = eenkleur;
        const QImage beeld = teken();
        // At x = 1.5 member s (a = s + 1) is at y = 1.5·(s + 1).
        for (int s = 0; s < 5; ++s) {
            const BgrColor kleur = eenkleur ? kleurenpalet[0] : kleurenpalet[s];
            EXPECT_TRUE(kleurbij(beeld, 416, 240 - 36 * (s + 1), kleur))
                << "member " << s << (eenkleur ? " one colour" : "");
        }
    }
}

// A slider function is one graph: it keeps its own palette entry however
// many items come after it, even with "Kleur elk apart" left on from family
// mode, and the colour that stands for it is the one drawn.
TEST_F(Tekenpas, ASliderFunctionKeepsItsPaletteEntryAsItemsAreAdded) {
    tfunctie* f = voegtoe("a*x");
    f->schuifparameter = true;
    f->eenkleur = false;
    // Items far above and below the window, so that only a*x shows.
    for (const char* extra : {"", "x+30", "x-30", "2x+40", "-x-40", "x+50"}) {
        SCOPED_TRACE(extra);
        if (*extra) voegtoe(extra);
        const QImage beeld = teken();
        // a = 1: at x = 1.5, y = 1.5.
        EXPECT_TRUE(kleurbij(beeld, 416, 240 - 36, kleurenpalet[0]));
        EXPECT_EQ(f->tekenkleur, kleurenpalet[0]);
    }
}

TEST_F(Tekenpas, WholeNumberDotsAreFilledCircles) {
    tfunctie* f = voegtoe("x^2/4");
    doc.registreer();
    f->gehelegetallen = true;
    const QImage beeld = teken();
    // (2, 1) and (-3, 2.25): radius 4 for eleven whole numbers.
    for (auto [x, y] : {std::pair{448, 216}, {128, 186}}) {
        for (int d = -3; d <= 3; ++d) {
            EXPECT_TRUE(isKleur(beeld, x + d, y, kleurenpalet[0])) << x << "+" << d;
            EXPECT_TRUE(isKleur(beeld, x, y + d, kleurenpalet[0])) << y << "+" << d;
        }
        EXPECT_FALSE(isKleur(beeld, x + 6, y, kleurenpalet[0]));
    }
    // Nothing is drawn between the dots.
    EXPECT_FALSE(kleurbij(beeld, 480, 240 - 24 * 2.5 * 2.5 / 4, kleurenpalet[0], 0));
}

TEST_F(Tekenpas, TablePointsWithoutConnectionsAreOnlyCircles) {
    auto t = std::make_unique<tfunctie>();
    const std::vector<ttabelrec> rijen = {{1.5, 2.5, {}, {}}, {3.5, 7.5, {}, {}}};
    t->ZetTabel(rijen);
    t->puntenaan = true;
    t->nietverbinden = true;
    t->kleur = bgr::green;
    doc.voegtoe(std::move(t));
    const QImage beeld = teken();
    // A ring of radius 3 round (1.5, 2.5) at (416, 180), open inside.
    EXPECT_TRUE(isKleur(beeld, 419, 180, bgr::green));
    EXPECT_TRUE(isKleur(beeld, 416, 177, bgr::green));
    EXPECT_FALSE(isKleur(beeld, 416, 180, bgr::green));
    // Halfway to the second point (2.5, 5) there is no line.
    EXPECT_FALSE(kleurbij(beeld, 480, 120, bgr::green, 2));
}

TEST_F(Tekenpas, HiddenFunctionsAreNotDrawnAndOwnColoursKept) {
    voegtoe("x")->tonen = false;
    tfunctie* g = voegtoe("-x");
    g->kleur = bgr::fuchsia;
    const QImage beeld = teken();
    EXPECT_FALSE(kleurbij(beeld, 384, 216, kleurenpalet[0], 2)); // y = x at x = 1
    EXPECT_TRUE(kleurbij(beeld, 384, 264, bgr::fuchsia));        // y = -x at x = 1
}

TEST_F(Tekenpas, TextBoxesAreDrawnOnTopAndRememberTheirFrame) {
    voegtoe("0");
    ttextbox box;
    box.regels = {"Hallo", "wereld"};
    box.vulkleur = bgr::yellow;
    box.kaderkleur = bgr::red;
    doc.textboxen.push_back(box);
    const QImage beeld = teken();
    const auto& k = doc.textboxen[0].kader;
    ASSERT_LT(k.left, 320);
    ASSERT_GT(k.right, 320);
    ASSERT_LT(k.top, 240);
    ASSERT_GT(k.bottom, 240);
    EXPECT_TRUE(isKleur(beeld, k.left, 240, bgr::red));
    EXPECT_TRUE(isKleur(beeld, k.left + 2, k.top + 2, bgr::yellow));
    // The graph y = 0 runs under the box, not through it.
    EXPECT_FALSE(isKleur(beeld, k.left + 2, 240, kleurenpalet[0]));
}

// The alignment says which point of the box stands on the anchor: the
// bottom-left corner (left), the centre, the top-right corner (right), on
// the screen and on the axes alike.
TEST_F(Tekenpas, TextBoxesStandOnTheirAnchorByAlignment) {
    struct Geval {
        std::int32_t uitlijning;
        int binnenx, binneny; // a frame pixel beside the anchor, inside the box
        int buitenx, buiteny; // pixels beside the anchor, outside the box
    };
    const Geval gevallen[] = {
        {UITLIJNING_LINKS, 0, -1, -1, 0},
        {UITLIJNING_RECHTS, -1, 0, 0, -1},
    };
    for (bool opscherm : {true, false}) {
        // On the screen at (200, 300); on the axes at (2, 5), pixel (448, 120).
        const QPoint anker = opscherm ? QPoint(200, 300) : QPoint(448, 120);
        for (std::int32_t uitlijning : {UITLIJNING_LINKS, UITLIJNING_MIDDEN, UITLIJNING_RECHTS}) {
            SCOPED_TRACE(std::to_string(uitlijning) + (opscherm ? " op scherm" : " op assen"));
            ttextbox box;
            box.regels = {"Top", "van de grafiek"};
            box.vulkleur = bgr::yellow;
            box.kaderkleur = bgr::red;
            box.uitlijning = uitlijning;
            box.opscherm = opscherm;
            box.schermx = 200;
            box.schermy = 300;
            box.ankerx = 2;
            box.ankery = 5;
            doc.textboxen = {box};
            const QImage beeld = teken();
            const auto& k = doc.textboxen[0].kader;
            const Tekstboxpunt p = ankerpunt(doc.textboxen[0]);
            EXPECT_EQ(QPoint(p.x, p.y), anker);
            if (uitlijning == UITLIJNING_MIDDEN) {
                EXPECT_LE(std::abs(k.left + k.right - 2 * anker.x()), 1);
                EXPECT_LE(std::abs(k.top + k.bottom - 2 * anker.y()), 1);
                EXPECT_TRUE(isKleur(beeld, k.left, anker.y(), bgr::red));
                continue;
            }
            for (const Geval& g : gevallen) {
                if (g.uitlijning != uitlijning) continue;
                const int x = anker.x(), y = anker.y();
                EXPECT_TRUE(isKleur(beeld, x + g.binnenx, y + g.binneny, bgr::red));
                EXPECT_FALSE(isKleur(beeld, x + g.buitenx, y + g.binneny, bgr::red));
                EXPECT_FALSE(isKleur(beeld, x + g.binnenx, y + g.buiteny, bgr::red));
                // The fill lies towards the rest of the box.
                const int dx = g.binnenx == 0 ? 3 : -4, dy = g.binneny == 0 ? 3 : -4;
                EXPECT_TRUE(isKleur(beeld, x + dx, y + dy, bgr::yellow));
            }
        }
    }
}

TEST_F(Tekenpas, CurvesAreDrawnOverTheirParameterRange) {
    CheckOptions o;
    o.xName = KROMMEVARIABELE;
    auto x = std::make_unique<tfunctie>("cos(t)");
    auto y = std::make_unique<tfunctie>("4*sin(t)");
    x->Check(o);
    y->Check(o);
    auto k = std::make_unique<tkromme>(std::move(x), std::move(y));
    k->tmin = 0;
    k->tmax = 3.14159265358979L; // the upper half of an ellipse
    doc.voegtoe(std::move(k));
    const QImage beeld = teken();
    EXPECT_TRUE(resultaat.melding.empty());
    // (cos t, 4 sin t) at t = π/4 and 3π/4; the lower half is not drawn.
    EXPECT_TRUE(kleurbij(beeld, 365, 172, kleurenpalet[0]));
    EXPECT_TRUE(kleurbij(beeld, 275, 172, kleurenpalet[0]));
    EXPECT_FALSE(kleurbij(beeld, 365, 308, kleurenpalet[0], 3));
}

// What a window asks of the pass: layers drawn on top of each other give
// the whole picture, increase bars, and the part an animation has reached.
class Tekenpaslagen : public Tekenpas {
  protected:
    QImage teken(const Tekenpasopties& opties, const QImage* onder = nullptr) {
        doc.registreer();
        QImage beeld = onder ? *onder : offscreenBitmap(QSize(W, H));
        QPainter painter(&beeld);
        Canvas c(painter);
        resultaat = tekenpas(doc, c, QSize(W, H), doc.assen.venster(), opties);
        return beeld;
    }
};

TEST_F(Tekenpaslagen, ItemsOnTopOfAnEarlierLayerGiveTheWholePicture) {
    voegtoe("x^2/4");
    voegtoe("1/x");
    voegtoe("a*x")->schuifparameter = true;
    const QImage heel = Tekenpas::teken();
    // The layer that stays while a slider moves, then the moving item.
    Tekenpasopties vast;
    vast.items = [](int i) { return i != 2; };
    vast.textboxen = false;
    const QImage onder = teken(vast);
    const Tekenpasresultaat eerste = resultaat;
    Tekenpasopties boven;
    boven.items = [](int i) { return i == 2; };
    boven.onder = &eerste;
    EXPECT_EQ(teken(boven, &onder), heel);
}

TEST_F(Tekenpaslagen, IncreaseBarsRiseGreenAndFallRed) {
    voegtoe("x");
    voegtoe("-x");
    Tekenpasopties o;
    o.toename = 0;
    QImage beeld = teken(o);
    // f(x) = x rises by 1 at every step: a lime bar from 0 to 1 between
    // each two whole numbers (x = 1..2 is columns 384..448, y 0..1 rows 240..216).
    EXPECT_TRUE(isKleur(beeld, 416, 230, bgr::lime));
    EXPECT_FALSE(kleurbij(beeld, 416, 230, bgr::red, 3));
    o.toename = 1;
    beeld = teken(o);
    // -x falls: red bars below the axis.
    EXPECT_TRUE(isKleur(beeld, 416, 250, bgr::red));
    EXPECT_FALSE(isKleur(beeld, 416, 230, bgr::lime));
    // Lamp posts: a post at x = k + 1 up to -1 with a red dot on top, no
    // bar between the whole numbers.
    o.lantaarnpaal = true;
    beeld = teken(o);
    EXPECT_FALSE(isKleur(beeld, 416, 250, bgr::red));
    EXPECT_TRUE(isKleur(beeld, 448, 264, bgr::red));
}

TEST_F(Tekenpaslagen, AnAnimationDrawsTheGraphUpToItsPart) {
    voegtoe("x/2");
    Tekenpasopties o;
    o.deel = 0.5;
    const QImage half = teken(o);
    // y = x/2 reaches the middle of the window (x = 0) and no further.
    EXPECT_TRUE(kleurbij(half, 160, 270, kleurenpalet[0]));     // x = -2.5
    EXPECT_FALSE(kleurbij(half, 480, 210, kleurenpalet[0], 2)); // x = 2.5
    // The domain is as it was afterwards.
    EXPECT_FALSE(isgezet(doc.functie(0)->domeintot));
}

TEST(Plotfunctie, LeavesThePenAsItFoundIt) {
    tfunctie f("1/x");
    ASSERT_TRUE(f.CompileForAxes(AsNamen{}, false));
    QImage beeld = offscreenBitmap(QSize(W, H));
    QPainter painter(&beeld);
    Canvas c(painter);
    const CanvasPen pen{bgr::olive, 3, PenStyle::Dot};
    c.setPen(pen);
    Tekenbereik b;
    b.W = W;
    b.H = H;
    b.afbeelding.xschaal = 64;
    b.afbeelding.xverschuiving = 320;
    b.afbeelding.xperpixel = 1.0L / 64;
    b.afbeelding.yschaal = -24;
    b.afbeelding.yverschuiving = 240;
    b.afbeelding.yperpixel = -1.0L / 24;
    b.afbeelding.ondermarge = 20; // a label strip: the plot area ends at row 460
    EXPECT_GT(plotfunctie(f, b, bgr::blue, c), 0);
    EXPECT_EQ(c.pen(), pen);
    // The pole line stops at the plot area, and so does the graph.
    EXPECT_TRUE(isKleur(beeld, 320, 440, bgr::red));
    for (int y = 460; y < H; ++y)
        EXPECT_FALSE(isKleur(beeld, 320, y, bgr::red)) << y;
}

} // namespace
} // namespace lumetra
