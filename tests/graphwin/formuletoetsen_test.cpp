/*
 * Tests the formula keypad together with the formula it types into, then the small pictures drawn
 * for its template buttons. The fixture puts a Tformule and a Tformuletoetsen in one shown window
 * and points the keypad at the formula with zetDoel. Each check clicks buttons and types keys,
 * then reads back the formula's linear text and the value it computes at a given x. The picture
 * tests need no window and test single pixels of sjabloonplaatje by colour and by cover.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <cstring>
#include <set>

#include "editor/tformule.h"
#include "graphwin/defform_test_util.h"
#include "graphwin/formuletoetsen.h"

using namespace lumetra;
using namespace lumetra::test;

namespace {

// A keypad beside the formula it edits.
class Toetsen : public ::testing::Test {
  protected:
    // The window is shown, activated and its events processed before any test step, so key clicks
    // reach the formula and the focus check after a button click has a window that can hold focus.
    void SetUp() override {
        auto* layout = new QVBoxLayout(&venster);
        formule = new Tformule(&venster);
        formule->setKanchange(true);
        toetsen = new Tformuletoetsen(&venster);
        toetsen->zetDoel(formule);
        layout->addWidget(formule);
        layout->addWidget(toetsen);
        venster.show();
        venster.activateWindow();
        QApplication::processEvents();
    }
    // ASSERT_NE in this void helper returns from the helper only; the test goes on, failed,
    // without the click.
    void klik(const char* naam) {
        QToolButton* k = toetsen->knop(QString::fromLatin1(naam));
        ASSERT_NE(k, nullptr) << naam;
        QTest::mouseClick(k, Qt::LeftButton);
    }
    std::string tekst() const { return formule->functie().LinearText(); }
    // Compiles and evaluates a local tfunctie built from the formula's function; an undefined
    // result becomes NIETGEZET, which the caller's EXPECT_NEAR then fails on.
    extended waarde(extended x) const {
        tfunctie f(formule->functie());
        f.CompileForAxes(AsNamen{}, false);
        const Evaluation e = f.Evaluate(x);
        return e.defined ? e.value : NIETGEZET;
    }

    QWidget venster;
    Tformule* formule = nullptr;
    Tformuletoetsen* toetsen = nullptr;
};

// One template case: the formula is cleared, ervoor typed, the button clicked, erna typed, and the
// result must read as lineair and evaluate to y at x.
struct Sjabloongeval {
    const char* naam;
    const char* ervoor; // typed before the button
    const char* knop;
    const char* erna; // typed after it, with {Down} and {Right} as keys
    const char* lineair;
    extended x, y;
};

// Types text with the keys {Left}, {Right} and {Down} in it.
void typ(Tformule* f, const std::string& s) {
    // Key names are matched at each position before the character is taken as plain text.
    static const std::pair<const char*, Qt::Key> namen[] = {
        {"{Left}", Qt::Key_Left}, {"{Right}", Qt::Key_Right}, {"{Down}", Qt::Key_Down}};
    for (std::size_t i = 0; i < s.size(); ++i) {
        bool toets = false;
        for (const auto& [naam, key] : namen) {
            const std::size_t n = std::strlen(naam);
            // compare reads at most n characters from i, so a name cut off by the end of the
            // string does not match and its characters are typed one by one.
            if (s.compare(i, n, naam) == 0) {
                QTest::keyClick(f, key);
                // The loop's own ++i steps past the last character: for "1{Down}x" the match at i
                // = 1 with n = 6 sets i to 6, and the next pass reads 'x' at 7.
                i += n - 1;
                toets = true;
                break;
            }
        }
        if (!toets) QTest::keyClick(f, s[i]);
    }
}

TEST_F(Toetsen, TemplateButtonsInsertTheirTemplates) {
    const Sjabloongeval gevallen[] = {
        {"breuk", "", "breuk", "1{Down}x", "_breuk(1 ; x)", 4, 0.25L},
        {"macht", "x", "macht", "3", "x ^(3)", 2, 8},
        {"kwadraat", "x", "kwadraat", "", "x ^(2)", 3, 9},
        {"wortel", "", "wortel", "x", "_Wortel(x)", 9, 3},
        // The caret starts in the radicand; the index is three steps left.
        {"nwortel", "", "nwortel", "x{Left}{Left}{Left}3", "( x )^(1/( 3 ))", 8, 2},
        {"absoluut", "", "absoluut", "x", "_Abs(x)", -3, 3},
        {"haakjes", "2", "haakjes", "x+1", "2 (x+1)", 2, 6},
        // On an empty formula the caret waits in a box before the base.
        {"nlog", "", "nlog", "{Right}{Right}2{Right}{Right}{Right}{Right}{Right}{Right}x",
         "_NLOG(2;     x)", 8, 3},
    };
    // OPD_WISSEN empties the formula first, so no case starts on the text the one before it left.
    for (const Sjabloongeval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        formule->opdracht(OPD_WISSEN);
        typ(formule, g.ervoor);
        klik(g.knop);
        typ(formule, g.erna);
        EXPECT_EQ(tekst(), g.lineair);
        // The value checks the structure as well as the text: the fraction case builds 1/x, which
        // at x = 4 gives 0.25.
        EXPECT_NEAR(static_cast<double>(waarde(g.x)), static_cast<double>(g.y), 1e-12);
    }
}

TEST_F(Toetsen, CaptionButtonsTypeTheirCaptionAndCommandsRun) {
    for (const char* k : {"cijfer7", "komma", "cijfer5", "maal", "xnaam", "min", "sin", "pi",
                          "deel", "cijfer2", "plus", "e"})
        klik(k);
    EXPECT_EQ(tekst(), "7,5*x-sin\x1e/2+e");
    EXPECT_EQ(QApplication::focusWidget(), formule); // the formula takes the focus back
}

// By default the keypad has no button for a y name or an equals sign, and its phi button exists
// but is hidden.
TEST_F(Toetsen, OptionsDecideSeparatorVariablesAndEquals) {
    EXPECT_EQ(toetsen->knop("ynaam"), nullptr);
    EXPECT_EQ(toetsen->knop("isteken"), nullptr);
    EXPECT_TRUE(toetsen->knop("phi")->isHidden());

    Tformuletoetsen::Opties o;
    o.decimaalteken = '.';
    o.xnaam = QStringLiteral("tijd");
    o.ynaam = QStringLiteral("h");
    o.gelijkteken = true;
    // bouw rebuilds the buttons from the options, so knop afterwards returns the new buttons with
    // the new captions.
    toetsen->bouw(o);
    EXPECT_EQ(toetsen->knop("komma")->text(), ".");
    EXPECT_EQ(toetsen->knop("xnaam")->text(), "tijd");
    for (const char* k : {"ynaam", "isteken", "cijfer1", "komma", "cijfer5", "maal", "xnaam"})
        klik(k);
    EXPECT_EQ(tekst(), "h=1.5*tijd");
}

// With no target set, neither a caption button nor a template button changes the formula.
TEST_F(Toetsen, NoTargetNoEdit) {
    toetsen->zetDoel(nullptr);
    klik("cijfer1");
    klik("breuk");
    EXPECT_EQ(tekst(), "");
}

// ---- the pictures ----

QColor px(const QImage& img, int x, int y) {
    return img.pixelColor(x, y);
}
// Exact black is what the bars and signs are drawn in; leeg means fully transparent; vakrand means
// opaque but not black, the colour of a box's outline.
bool zwart(const QImage& img, int x, int y) {
    return px(img, x, y) == QColor(Qt::black);
}
bool leeg(const QImage& img, int x, int y) {
    return px(img, x, y).alpha() == 0;
}
bool vakrand(const QImage& img, int x, int y) {
    const QColor c = px(img, x, y);
    return c.alpha() == 255 && c != QColor(Qt::black);
}

TEST(Sjabloonplaatjes, EachTemplateHasItsOwnPicture) {
    // Each picture's raw bytes go into the set; insert reports false for bytes seen before, so two
    // tags with the same picture fail.
    std::set<QByteArray> gezien;
    for (int tag : PLAATJESTAGS) {
        const QImage img = sjabloonplaatje(tag);
        ASSERT_EQ(img.size(), QSize(PLAATJEBREEDTE, PLAATJEHOOGTE)) << tag;
        int getekend = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                getekend += !leeg(img, x, y);
        EXPECT_GT(getekend, 20) << tag;
        EXPECT_TRUE(gezien
                        .insert(QByteArray(reinterpret_cast<const char*>(img.constBits()),
                                           static_cast<int>(img.sizeInBytes())))
                        .second)
            << tag;
    }
    // A tag outside PLAATJESTAGS still gives a picture, empty at least at this pixel.
    EXPECT_TRUE(leeg(sjabloonplaatje(99), 10, 10));
}

TEST(Sjabloonplaatjes, FractionIsABarBetweenTwoBoxes) {
    const QImage img = sjabloonplaatje(1);
    for (int x = 4; x <= 23; ++x)
        EXPECT_TRUE(zwart(img, x, 11)) << x;
    EXPECT_TRUE(leeg(img, 2, 11));
    EXPECT_TRUE(vakrand(img, 12, 2));  // top of the numerator box
    EXPECT_TRUE(vakrand(img, 12, 20)); // bottom of the denominator box
    EXPECT_TRUE(leeg(img, 12, 5));     // boxes are open inside
}

TEST(Sjabloonplaatjes, RootsHaveABarOverTheirBox) {
    // Tags 3 and 4 are both roots and share the bar over the box; only tag 3 has the index box at
    // the left.
    for (int tag : {3, 4}) {
        SCOPED_TRACE(tag);
        const QImage img = sjabloonplaatje(tag);
        for (int x = 17; x <= 26; ++x)
            EXPECT_TRUE(zwart(img, x, 3)) << x;
        EXPECT_TRUE(vakrand(img, 20, 18)); // the box under the bar
    }
    EXPECT_TRUE(vakrand(sjabloonplaatje(3), 1, 4)); // the index box of the n-th root
    EXPECT_TRUE(leeg(sjabloonplaatje(4), 1, 4));
}

TEST(Sjabloonplaatjes, AbsoluteValueHasTwoBars) {
    const QImage img = sjabloonplaatje(5);
    for (int y = 3; y <= 21; ++y) {
        EXPECT_TRUE(zwart(img, 5, y)) << y;
        EXPECT_TRUE(zwart(img, 22, y)) << y;
    }
}

TEST(Sjabloonplaatjes, PowerHasASmallRaisedBox) {
    const QImage macht = sjabloonplaatje(2);
    EXPECT_TRUE(vakrand(macht, 18, 3));
    EXPECT_TRUE(vakrand(macht, 5, 20));
    // The square writes its 2 where the power has its box.
    const QImage kwadraat = sjabloonplaatje(12);
    EXPECT_TRUE(vakrand(kwadraat, 5, 20));
    int twee = 0;
    // Counts the drawn pixels in the top right, the area from x 16 to 25 and y 0 to 11, where the
    // square's 2 stands.
    for (int y = 0; y < 12; ++y)
        for (int x = 16; x < 26; ++x)
            twee += !leeg(kwadraat, x, y);
    EXPECT_GT(twee, 5);
}

} // namespace
