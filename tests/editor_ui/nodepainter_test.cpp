/*
 * Renders formula trees to images and checks their pixels against the layout the tree carries
 * afterwards: each node's kader, breedte and hoogte give the areas where ink is looked for. Trees
 * come from key sequences typed through FormuleModel, from a single text box made by text, or from
 * nodes built by hand. The tests cover fraction bars, exponent sizes, root signs, brackets, empty
 * boxes, selection colours, right-to-left mirroring, special characters, tables and the size of
 * the whole picture. The metrics object lives only during a render, so afterwards the tree must
 * hold no eigenaar; drawWithContext, which lays out and draws by hand, clears it with
 * zeteigenaar(root, nullptr).
 */
#include "editor/nodepainter.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "editor/formulamodel.h"
#include "editor/qtmetrics.h"
#include "picture_util.h"
#include "tree_builders.h"

namespace lumetra {
namespace {

using namespace test;

// The default size for every render; metrics built from formulaFont(POINTS) for margins and widths
// only match pictures drawn at this same size.
constexpr int POINTS = 24;

// Types the keys into an empty tree through the model; a sequence the model rejects fails the
// current test with its message, but whatever tree was built is still returned.
Knoop typed(std::string_view keys) {
    Knoop tree;
    FormuleModel model(&tree);
    std::string fout;
    EXPECT_TRUE(typToetsen(model, keys, fout)) << fout;
    return tree;
}

// A formula made from text: one text box holding it.
Knoop text(std::string t) {
    Knoop root = lijst(tv(std::move(t)));
    root->tekst = "hoofdlijst";
    return root;
}

// Lays out and draws in one call; the options let a test switch direction, labels or pixel ratio
// while keeping the default size.
QImage render(teditnode* root, int points = POINTS, const FormulaPictureOptions& o = {}) {
    return renderFormula(root, formulaFont(points), o);
}

FormulaPictureOptions rightToLeft() {
    FormulaPictureOptions o;
    o.rechtsNaarLinks = true;
    return o;
}

// How much ink an area holds: the sum of the darkness of its pixels.
long inkMass(const QImage& im, QRect area) {
    // Clipped to the image first, so an area that reaches past the edge, as around() can near the
    // border, never reads pixels outside it.
    area &= im.rect();
    long sum = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            sum += 255 - qGray(im.pixel(x, y));
    return sum;
}

// The area of a node's rectangle with a few pixels around it, where its
// lines may fall.
QRect around(const teditnode* n, int d = 2) {
    // Bars, overlines and root signs may fall just outside a node's kader, so d pixels are added
    // on every side; the default 2 makes the area 4 pixels wider and 4 taller.
    return rectOf(n->kader).adjusted(-d, -d, d, d);
}

// ---- fractions ---------------------------------------------------------------

struct FractionCase {
    const char* keys;
    const char* what;
};

std::ostream& operator<<(std::ostream& os, const FractionCase& c) {
    return os << c.what;
}

class FractionBar : public ::testing::TestWithParam<FractionCase> {};

TEST_P(FractionBar, SpansTheWiderPartAndLiesBetweenThem) {
    Knoop root = typed(GetParam().keys);
    QImage im = render(root.get());
    QtEditMetrics m(formulaFont(POINTS));
    // The typed tree must contain a BREUK; if it does not, the compact vorm text shows what was
    // built instead.
    teditnode* breuk = find(root.get(), BREUK);
    ASSERT_TRUE(breuk) << vorm(root.get());
    const teditnode* t = breuk->kind(0);
    const teditnode* d = breuk->kind(1);
    // The parts are compared by their ink inside each rectangle rather than by the rectangles, so
    // layout margins do not count.
    const QRect tInk = inkBox(im, rectOf(t->kader));
    const QRect dInk = inkBox(im, rectOf(d->kader));
    ASSERT_FALSE(tInk.isEmpty());
    ASSERT_FALSE(dInk.isEmpty());

    // The bar is taken as the longest dark run in any row of the fraction's rectangle; barY is
    // that row and bar is the run along it.
    auto [barY, bar] = longestRow(im, rectOf(breuk->kader), isDark);
    // The bar spans the wider of the two parts, within 3 pixels for rounding; for 1 over xyzw that
    // is the width of the denominator.
    EXPECT_NEAR(bar.length, std::max(t->breedte, d->breedte), 3) << GetParam().what;
    // It starts one hmarge in from the fraction's left edge.
    EXPECT_NEAR(bar.left, breuk->kader.left + m.hmarge, 1) << GetParam().what;
    EXPECT_LE(bar.left, std::min(tInk.left(), dInk.left())) << GetParam().what;
    EXPECT_GE(bar.right(), std::max(tInk.right(), dInk.right())) << GetParam().what;
    EXPECT_GT(barY, tInk.bottom()) << GetParam().what;
    EXPECT_LT(barY, dInk.top()) << GetParam().what;
    // The bar lies half a vmarge above the denominator's top: with a vmarge of 6 it is 3 pixels
    // above.
    EXPECT_NEAR(barY, d->kader.top - m.vmarge / 2, 1) << GetParam().what;
    // Both parts are centred over the bar.
    const int middle = bar.left + bar.length / 2;
    // Each part's ink is centred on the bar's middle within 3 pixels, whichever part is the wider.
    EXPECT_NEAR(tInk.center().x(), middle, 3) << GetParam().what;
    EXPECT_NEAR(dInk.center().x(), middle, 3) << GetParam().what;
}

// Ctrl+B opens a fraction, the numerator is typed, and Down moves into the denominator; the two
// width cases let either part be the wider one.
INSTANTIATE_TEST_SUITE_P(
    Drawing, FractionBar,
    ::testing::Values(FractionCase{"{Ctrl+B}1{Down}xyzw", "wider denominator"},
                      FractionCase{"{Ctrl+B}12345{Down}x", "wider numerator"},
                      FractionCase{"{Ctrl+B}{Ctrl+B}a{Down}b{Right}{Down}cdefg", "nested"}));

// ---- powers ------------------------------------------------------------------

TEST(Exponent, IsRaisedAndSmaller) {
    Knoop root = typed("x{Up}2");
    QImage im = render(root.get());
    teditnode* macht = find(root.get(), MACHT);
    ASSERT_TRUE(macht && macht->positie() > 0) << vorm(root.get());
    // The base is the sibling just before the MACHT in its parent, which is why positie() must be
    // above 0.
    const QRect base = inkBox(im, rectOf(macht->ouder->kind(macht->positie() - 1)->kader));
    const QRect exponent = inkBox(im, rectOf(find(macht, TEKSTVAK)->kader));
    ASSERT_FALSE(base.isEmpty());
    ASSERT_FALSE(exponent.isEmpty());
    // The exponent ends above the base's vertical middle and starts to the right of the base's
    // ink.
    EXPECT_LT(exponent.bottom(), base.top() + base.height() / 2);
    EXPECT_GT(exponent.left(), base.right());

    // A lone 2 at full size gives the height that the exponent must stay below.
    Knoop plain = text("2");
    QImage reference = render(plain.get());
    EXPECT_LT(exponent.height(), inkBox(reference).height());
}

TEST(Exponent, NeverGetsBelowEightPoints) {
    // From 12 points: 10 for the first exponent, then 8 however deep.
    Knoop root = typed("x{Up}2{Up}2{Up}2{Up}2{Up}2");
    QImage im = render(root.get(), 12);
    std::vector<const teditnode*> twos;
    // A lambda cannot name itself, so it is passed in as self; the walk is depth-first, so twos[0]
    // is the first exponent and each later entry sits one level deeper.
    auto collect = [&](auto&& self, const teditnode* n) -> void {
        if (n->isTekstvak() && n->tekst == "2") twos.push_back(n);
        for (int i = 0; i < n->count(); ++i)
            self(self, n->kind(i));
    };
    collect(collect, root.get());
    ASSERT_EQ(twos.size(), 5u) << vorm(root.get());

    Knoop eight = text("2");
    QImage reference = render(eight.get(), 8);
    // The ink mass of a lone 2 drawn at 8 points is the yardstick for every deeper exponent.
    const long massAt8 = inkMass(reference, reference.rect());
    const long first = inkMass(im, rectOf(twos[0]->kader));
    // At 10 points the glyph grows in both directions, so its mass must exceed the 8-point mass by
    // more than a quarter; a 2 drawn at 8 points would fail this.
    EXPECT_GT(first, massAt8 * 5 / 4) << "the first exponent stands at 10 points";
    for (std::size_t i = 1; i < twos.size(); ++i) {
        EXPECT_EQ(twos[i]->grootte, 8) << i;
        // Each deeper 2 must have grootte 8 and match the reference mass within 2 percent, e.g.
        // within 100 for a mass of 5000.
        EXPECT_NEAR(inkMass(im, rectOf(twos[i]->kader)), massAt8, massAt8 / 50) << i;
    }
}

// ---- roots -------------------------------------------------------------------

struct RootCase {
    std::uint8_t soort;
    bool rechtsNaarLinks;
};

// Names each instance by root kind and direction in failure messages.
std::ostream& operator<<(std::ostream& os, const RootCase& c) {
    return os << (c.soort == WORTEL ? "wortel" : "nwortel")
              << (c.rechtsNaarLinks ? " right to left" : " left to right");
}

class RootSign : public ::testing::TestWithParam<RootCase> {};

TEST_P(RootSign, OverlineCoversTheRadicandAndTheSignStandsBeforeIt) {
    const RootCase c = GetParam();
    // An NWORTEL takes the index list first and the radicand list second, so the radicand is child
    // 1 there and child 0 for a WORTEL.
    Knoop root = c.soort == WORTEL ? lijst(knoop(WORTEL, tv("x+1")))
                                   : lijst(knoop(NWORTEL, lijst(tv("3")), lijst(tv("x+1"))));
    FormulaPictureOptions o;
    o.rechtsNaarLinks = c.rechtsNaarLinks;
    QImage im = render(root.get(), POINTS, o);
    const teditnode* n = root->kind(0);
    const teditnode* radicand = n->kind(c.soort == WORTEL ? 0 : 1);
    const QRect rInk = inkBox(im, rectOf(radicand->kader));
    ASSERT_FALSE(rInk.isEmpty());

    // The overline is the longest dark row around the root; it must lie above the radicand's ink
    // and reach across all of it.
    auto [lineY, line] = longestRow(im, around(n), isDark);
    EXPECT_LT(lineY, rInk.top());
    EXPECT_LE(line.left, rInk.left());
    EXPECT_GE(line.right(), rInk.right());

    // The foot of the sign is its lowest point: left of the radicand, or
    // right of it when the formula reads from right to left.
    const QRect sign = boxWhere(im, around(n), isDark);
    // A one-pixel strip along the sign's bottom row isolates the foot's ink.
    const QRect foot = boxWhere(im, QRect(sign.left(), sign.bottom(), sign.width(), 1), isDark);
    if (c.rechtsNaarLinks)
        EXPECT_GT(foot.left(), rInk.right());
    else
        EXPECT_LT(foot.right(), rInk.left());

    if (c.soort == NWORTEL) {
        const QRect index = inkBox(im, rectOf(n->kind(0)->kader));
        ASSERT_FALSE(index.isEmpty());
        // The index is raised above the radicand's middle and stands on the same side as the foot.
        EXPECT_LT(index.bottom(), rInk.top() + rInk.height() / 2);
        if (c.rechtsNaarLinks)
            EXPECT_GT(index.left(), rInk.right());
        else
            EXPECT_LT(index.right(), rInk.left());
    }
}

// Each root kind is drawn in both directions.
INSTANTIATE_TEST_SUITE_P(Drawing, RootSign,
                         ::testing::Values(RootCase{WORTEL, false}, RootCase{WORTEL, true},
                                           RootCase{NWORTEL, false}, RootCase{NWORTEL, true}));

// ---- brackets and bars -------------------------------------------------------

TEST(Brackets, AreAsTallAsTheirContents) {
    for (std::uint8_t soort : {HAAKJES, ABSOLUUT}) {
        Knoop small = lijst(knoop(soort, lijst(tv("x"))));
        // The tall case wraps a fraction, which lays out taller than a single x.
        Knoop tall = lijst(knoop(soort, lijst(knoop(BREUK, lijst(tv("1")), lijst(tv("x"))))));
        int openHeight[2];
        int i = 0;
        for (teditnode* root : {small.get(), tall.get()}) {
            QImage im = render(root);
            const teditnode* n = root->kind(0);
            const Kader& k = n->kader;
            const Kader& inner = n->kind(0)->kader;
            // The opening mark is sought between the node's left edge and the contents' left edge,
            // and the closing mark between the contents' right edge and the node's right edge.
            const QRect open = inkBox(im, QRect(k.left, k.top, inner.left - k.left, n->hoogte));
            const QRect close =
                inkBox(im, QRect(inner.right, k.top, k.right - inner.right, n->hoogte));
            ASSERT_FALSE(open.isEmpty()) << int(soort);
            ASSERT_FALSE(close.isEmpty()) << int(soort);
            // Each mark covers at least 60 percent of the node's height; for a hoogte of 40 that
            // is 24 pixels.
            EXPECT_GE(open.height(), n->hoogte * 6 / 10) << int(soort);
            EXPECT_NEAR(close.height(), open.height(), 1) << int(soort);
            EXPECT_NEAR(close.top(), open.top(), 1) << int(soort);
            openHeight[i++] = open.height();
        }
        // Around the fraction the marks must be more than half as tall again: if the mark around x
        // is 20 pixels, the one around the fraction needs over 30.
        EXPECT_GT(openHeight[1], openHeight[0] * 3 / 2) << int(soort);
    }
}

// ---- empty boxes and selection -----------------------------------------------

TEST(EmptyBox, IsASmallFilledSquare) {
    // The filled square has sides of twice hmarge and is centred in the empty box.
    const int hm = QtEditMetrics(formulaFont(POINTS)).hmarge;
    for (bool selected : {false, true}) {
        Knoop root = legeformule();
        teditnode* box = root->kind(0);
        box->geselecteerd = selected;
        QImage im = render(root.get());
        const int cx = (box->kader.left + box->kader.right) / 2;
        const int cy = (box->kader.top + box->kader.bottom) / 2;
        // With an hmarge of 3 the square is 6 by 6 pixels, from cx-3 to cx+2 inclusive.
        const QRect square(cx - hm, cy - hm, 2 * hm, 2 * hm);
        if (!selected) {
            // When not selected, the square is the only ink in the whole picture and every pixel
            // in it is dark.
            EXPECT_EQ(inkBox(im), square);
            EXPECT_EQ(countWhere(im, square, isDark), square.width() * square.height());
        } else {
            // Cut out of the black of the selection.
            EXPECT_EQ(boxWhere(im, rectOf(box->kader), isLight), square);
            EXPECT_EQ(countWhere(im, square, isLight), square.width() * square.height());
        }
    }
}

TEST(Selection, SelectedCharactersAreWhiteOnBlack) {
    // The keys type 'sinx+' into one box and stretch the selection two characters left from the
    // end, so positions 3 to 5 hold the selected 'x+'.
    Knoop root = typed("sinx+{Shift+Left}{Shift+Left}");
    teditnode* box = find(root.get(), TEKSTVAK);
    ASSERT_TRUE(box->deelgeselecteerd);
    ASSERT_EQ(box->selbegin, 3);
    ASSERT_EQ(box->seleinde, 5);
    QImage im = render(root.get());

    QtEditMetrics m(formulaFont(POINTS));
    // tekstbreedte measures through the tree's metrics, so they are attached for the two
    // measurements and removed before the local m goes out of scope.
    zeteigenaar(root.get(), &m);
    const int before = tekstbreedte(box, "sin");
    const int selected = tekstbreedte(box, "x+");
    zeteigenaar(root.get(), nullptr);
    const Kader& k = box->kader;
    const QRect plain(k.left, k.top, before, box->hoogte);
    const QRect marked(k.left + before, k.top, selected, box->hoogte);
    const int plainArea = plain.width() * plain.height();
    const int markedArea = marked.width() * marked.height();

    // The unselected part is mostly light with some dark letters, and the selected part is mostly
    // dark with some light letters cut into it.
    EXPECT_GT(countWhere(im, plain, isLight), plainArea * 7 / 10);
    EXPECT_GT(countWhere(im, plain, isDark), 0);
    EXPECT_GT(countWhere(im, marked, isDark), markedArea * 6 / 10);
    EXPECT_GT(countWhere(im, marked, isLight), markedArea / 20);
    // The black ends with the selection.
    EXPECT_EQ(boxWhere(im, rectOf(k), isDark).right(), marked.right());
}

// Draws a laid-out tree the way the control does, so that the context can
// be read afterwards.
QImage drawWithContext(teditnode* root, DrawContext& context) {
    QtEditMetrics m(formulaFont(POINTS));
    // Laying out fills each node's size and kader, which the bitmap size and the tests then read.
    indelenboom(root, &m, POINTS);
    // The bitmap is 8 pixels wider and 6 taller than the laid-out root, the same size that Picture
    // checks renderFormula produces.
    QImage im = offscreenBitmap(QSize(root->breedte + 8, root->hoogte + 6));
    QPainter painter(&im);
    Canvas canvas(painter);
    // The context must know the font family before any node is drawn.
    context.fontFamily = m.family();
    tekenknoop(canvas, root, context);
    // The metrics are local, so the tree must drop its pointer to them before they go out of
    // scope.
    zeteigenaar(root, nullptr);
    return im;
}

TEST(Selection, SelectedNodeIsWhiteOnBlackAndMarksTheContext) {
    Knoop root = typed("{Ctrl+B}12{Down}x");
    teditnode* breuk = find(root.get(), BREUK);
    ASSERT_TRUE(breuk);

    // A first draw without a selection leaves gemarkeerd false, so the later true can only come
    // from selecting the fraction.
    DrawContext unmarked;
    drawWithContext(root.get(), unmarked);
    EXPECT_FALSE(unmarked.gemarkeerd);

    selecteeralles(breuk);
    DrawContext context;
    QImage im = drawWithContext(root.get(), context);
    EXPECT_TRUE(context.gemarkeerd);
    const QRect area = rectOf(breuk->kader);
    EXPECT_GT(countWhere(im, area, isDark), area.width() * area.height() * 6 / 10);
    // The bar is drawn in white across the black.
    auto [barY, bar] = longestRow(im, area, isLight);
    // The bar stays half a vmarge above the denominator, now as a light row across the dark area.
    EXPECT_NEAR(barY, breuk->kind(1)->kader.top - QtEditMetrics(formulaFont(POINTS)).vmarge / 2, 1);
    EXPECT_NEAR(bar.length, std::max(breuk->kind(0)->breedte, breuk->kind(1)->breedte), 3);
}

TEST(Selection, PartlySelectedDecorationTurnsRed) {
    struct Case {
        std::uint8_t soort;
        bool redAfter; // the closing side is red too
    };
    // A WORTEL has nothing on its closing side, so only the sign's side turns red; both bracket
    // kinds have a mark on each side.
    for (Case c : {Case{WORTEL, false}, Case{HAAKJES, true}, Case{ABSOLUUT, true}}) {
        Knoop root = lijst(knoop(c.soort, lijst(tv("x+1"))));
        teditnode* n = root->kind(0);
        n->deelgeselecteerd = true;
        DrawContext context;
        QImage im = drawWithContext(root.get(), context);
        EXPECT_TRUE(context.gemarkeerd);
        const Kader& k = n->kader;
        const Kader& inner = n->kind(0)->kader;
        const QRect before(k.left, k.top, inner.left - k.left, k.bottom - k.top);
        const QRect after(inner.right, k.top, k.right - inner.right, k.bottom - k.top);
        // More than half of the area before the contents is red.
        EXPECT_GT(countWhere(im, before, isRed), before.width() * before.height() / 2)
            << int(c.soort);
        // The decoration itself shows in white on the red.
        EXPECT_GT(countWhere(im, before, isLight), 0) << int(c.soort);
        EXPECT_EQ(countWhere(im, after, isRed) > 0, c.redAfter) << int(c.soort);
        // The contents keep their own colours.
        EXPECT_EQ(countWhere(im, rectOf(inner), isRed), 0) << int(c.soort);
        EXPECT_GT(countWhere(im, rectOf(inner), isDark), 0) << int(c.soort);
    }
}

// ---- right to left -----------------------------------------------------------

TEST(RightToLeft, KeepsWordsWholeAndMirrorsBrackets) {
    // Read from the right, sin(x) shows as the left-to-right picture of
    // (x)sin: the word stays a word and each bracket faces its contents.
    Knoop mirrored = text("sin(x)");
    // Drawn left to right, '(x)sin' is what the mirrored picture of 'sin(x)' must equal pixel for
    // pixel.
    Knoop expected = text("(x)sin");
    Knoop unmirrored = text("sin(x)");
    QImage a = render(mirrored.get(), POINTS, rightToLeft());
    QImage b = render(expected.get());
    QImage c = render(unmirrored.get());
    const QRect ra = rectOf(mirrored->kind(0)->kader);
    const QRect rb = rectOf(expected->kind(0)->kader);
    // The two boxes must match in size for the pixel comparison to line up.
    ASSERT_EQ(ra.size(), rb.size());
    // The text box itself is mirrored into the picture.
    EXPECT_EQ(ra.right(), a.width() - 1 - rb.left());

    // Counts the pixels that differ between two areas of equal size, each read from its own
    // top-left corner.
    auto differing = [&](const QImage& x, QRect rx, const QImage& y, QRect ry) {
        int n = 0;
        for (int dy = 0; dy < rx.height(); ++dy)
            for (int dx = 0; dx < rx.width(); ++dx)
                n += x.pixel(rx.left() + dx, rx.top() + dy) !=
                     y.pixel(ry.left() + dx, ry.top() + dy);
        return n;
    };
    EXPECT_EQ(differing(a, ra, b, rb), 0);
    // The unmirrored picture must differ, so the equality above cannot come from a text that looks
    // the same either way round.
    EXPECT_GT(differing(a, ra, c, rectOf(unmirrored->kind(0)->kader)), 0);
}

// ---- special characters ------------------------------------------------------

TEST(SpecialCharacters, StandCentredInCellsAsWideAsW) {
    // Five cells follow the 'a', each as wide as W, and the 'b' stands after them; cell 0 starts
    // one width of 'a' in from the box's left edge.
    Knoop root = text("a\x1d\x1e\xff*-b");
    QImage im = render(root.get());
    QtEditMetrics m(formulaFont(POINTS));
    const teditnode* box = root->kind(0);
    const Kader& k = box->kader;
    const int w = m.textWidth("W", POINTS);
    const int start = k.left + m.textWidth("a", POINTS);
    // Cell i starts i widths of W after start; with a W 20 pixels wide, cell 3 begins 60 pixels
    // after start.
    auto cell = [&](int i) { return QRect(start + i * w, k.top, w, box->hoogte); };

    // The Greek letters are the real glyphs, as the canvas draws them.
    const QString greek[] = {QStringLiteral("Δ"), QStringLiteral("π"), QStringLiteral("φ")};
    for (int i = 0; i < 3; ++i) {
        // Each reference glyph is drawn alone at (w, w) on a square 3w wide, clear of the edges,
        // so its ink box gives the glyph size to expect.
        QImage reference = offscreenBitmap(QSize(3 * w, 3 * w));
        {
            // Scoped so that the painter is finished before the reference image is read.
            QPainter painter(&reference);
            Canvas canvas(painter);
            canvas.setFont({m.family(), POINTS, false, false, bgr::black, 0});
            canvas.textOut(w, w, greek[i]);
        }
        const QRect glyph = inkBox(im, cell(i));
        ASSERT_FALSE(glyph.isEmpty()) << i;
        EXPECT_EQ(glyph.size(), inkBox(reference).size()) << i;
        EXPECT_NEAR(glyph.center().x(), cell(i).center().x(), 2) << i;
        EXPECT_GE(glyph.left(), cell(i).left()) << i;
        EXPECT_LE(glyph.right(), cell(i).right()) << i;
    }
    // The fourth cell holds a mark that must be centred within 2 pixels.
    const QRect star = inkBox(im, cell(3));
    ASSERT_FALSE(star.isEmpty());
    EXPECT_NEAR(star.center().x(), cell(3).center().x(), 2);

    // The minus is a line across its cell, 2 pixels in from either side, at
    // half the height of a line of text.
    const QRect minus = boxWhere(im, cell(4), isDark);
    ASSERT_FALSE(minus.isEmpty());
    // At most 3 pixels tall, so it is a line rather than a glyph.
    EXPECT_LE(minus.height(), 3);
    EXPECT_NEAR(minus.left(), cell(4).left() + 2, 1);
    EXPECT_NEAR(minus.right(), cell(4).right() - 2, 1);
    EXPECT_NEAR(minus.center().y(), k.top + m.regelhoogte / 2, 1);

    // The 'b' after the five cells must leave ink in the rest of the box.
    EXPECT_FALSE(
        inkBox(im, QRect(start + 5 * w, k.top, k.right - start - 5 * w, box->hoogte)).isEmpty());
}

// ---- tables ------------------------------------------------------------------

TEST(Table, RulesTextsAndRowLabels) {
    for (bool rtl : {false, true}) {
        // Two columns: one holds both values and one has an empty lower value.
        Knoop root = lijst(knoop(TABELTYPE, kolom("1", "4"), kolom("12", "")));
        root->tekst = "tabellijst";
        FormulaPictureOptions o;
        o.rechtsNaarLinks = rtl;
        o.bovenlabel = "x";
        o.onderlabel = "y";
        QImage im = render(root.get(), POINTS, o);
        const teditnode* table = root->kind(0);
        const Kader& t = table->kader;

        // A rule across the middle.
        auto rule = longestRun(im, (t.top + t.bottom) / 2, t.left, t.right - 1, isDark);
        EXPECT_GE(rule.length, t.right - t.left - 2) << rtl;

        // Started crosswise so that the first column sets both; afterwards they run from the
        // leftmost column edge to the rightmost.
        int columnsFrom = t.right, columnsTo = t.left;
        for (int i = 0; i < table->count(); ++i) {
            const Kader& c = table->kind(i)->kader;
            columnsFrom = std::min(columnsFrom, c.left);
            columnsTo = std::max(columnsTo, c.right);
            // A rule at the column's left, from its top to its bottom.
            EXPECT_GE(countWhere(im, QRect(c.left, c.top, 1, c.bottom - c.top), isDark),
                      c.bottom - c.top - 1)
                << rtl << i;
            // Its two values centred, above and below the middle rule; the
            // rules themselves are kept out of the areas looked at.
            const int middle = (c.top + c.bottom) / 2;
            // The areas stop 2 pixels short of the rules on each side, so the rules' ink is not
            // taken for a value.
            const QRect upper =
                inkBox(im, QRect(c.left + 2, c.top, c.right - c.left - 4, middle - c.top - 2));
            const QRect lower = inkBox(
                im, QRect(c.left + 2, middle + 2, c.right - c.left - 4, c.bottom - middle - 2));
            ASSERT_FALSE(upper.isEmpty()) << rtl << i;
            ASSERT_FALSE(lower.isEmpty()) << rtl << i;
            EXPECT_NEAR(upper.center().x(), (c.left + c.right) / 2, 2) << rtl << i;
            EXPECT_NEAR(lower.center().x(), (c.left + c.right) / 2, 2) << rtl << i;
        }
        // The row labels stand in the header, at the table's outer edge.
        const QRect header =
            rtl ? QRect(columnsTo + 1, t.top, t.right - columnsTo - 1, t.bottom - t.top)
                : QRect(t.left, t.top, columnsFrom - t.left, t.bottom - t.top);
        const int middle = (t.top + t.bottom) / 2;
        // The labels sit in the strip outside the columns, above and below the middle rule, left
        // of the columns or right of them when reading right to left.
        const QRect upperLabel =
            inkBox(im, QRect(header.left(), t.top, header.width(), middle - t.top - 1));
        const QRect lowerLabel =
            inkBox(im, QRect(header.left(), middle + 2, header.width(), t.bottom - middle - 2));
        ASSERT_FALSE(upperLabel.isEmpty()) << rtl;
        ASSERT_FALSE(lowerLabel.isEmpty()) << rtl;
        // The labels reach the table's outer edge within a few pixels, on the side where reading
        // begins.
        if (rtl) {
            EXPECT_GE(upperLabel.right(), t.right - 4);
            EXPECT_GE(lowerLabel.right(), t.right - 4);
        } else {
            EXPECT_LE(upperLabel.left(), t.left + 3);
            EXPECT_LE(lowerLabel.left(), t.left + 3);
        }
    }
}

// ---- the whole picture -------------------------------------------------------

TEST(Picture, HasTheControlsBitmapSizeAndClipsNothing) {
    for (bool rtl : {false, true}) {
        // Each key sequence builds a different structure, and each is drawn in both directions.
        for (const char* keys :
             {"x{Up}2", "{Ctrl+B}1{Down}x", "x+{Ctrl+W}x", "{Ctrl+\\}x-1{Right}{Up}2",
              "{Ctrl+9}{Ctrl+B}1{Down}{Ctrl+W}x", "\xCF\x80r{Up}2"}) {
            Knoop root = typed(keys);
            FormulaPictureOptions o;
            o.rechtsNaarLinks = rtl;
            QImage im = render(root.get(), POINTS, o);
            // The picture is the laid-out size plus 8 by 6 pixels; a root 100 by 40 gives 108 by
            // 46.
            EXPECT_EQ(im.size(), QSize(root->breedte + 8, root->hoogte + 6)) << keys;
            const QRect ink = inkBox(im);
            EXPECT_FALSE(ink.isEmpty()) << keys;
            // All ink stays at least one pixel in from the border, so nothing is cut off at an
            // edge.
            EXPECT_TRUE(im.rect().adjusted(1, 1, -1, -1).contains(ink)) << keys << " rtl " << rtl;
            // The metrics are gone with the call; the tree must not keep them.
            EXPECT_EQ(root->eigenaar, nullptr);
        }
    }
}

TEST(Picture, HighDensityKeepsTheLogicalSize) {
    Knoop root = typed("{Ctrl+B}1{Down}x+1");
    QImage normal = render(root.get());
    FormulaPictureOptions o;
    // At ratio 2 the image has twice the pixels in each direction, while its devicePixelRatio
    // keeps the logical size the same.
    o.devicePixelRatio = 2;
    QImage dense = render(root.get(), POINTS, o);
    EXPECT_EQ(dense.devicePixelRatio(), 2.0);
    EXPECT_EQ(dense.size(), normal.size() * 2);
    const QRect a = inkBox(normal), b = inkBox(dense);
    // The ink box scales by two, within 3 pixels for drawing on the finer grid.
    EXPECT_NEAR(b.left(), 2 * a.left(), 3);
    EXPECT_NEAR(b.right(), 2 * a.right(), 3);
    EXPECT_NEAR(b.top(), 2 * a.top(), 3);
    EXPECT_NEAR(b.bottom(), 2 * a.bottom(), 3);
}

} // namespace
} // namespace lumetra
