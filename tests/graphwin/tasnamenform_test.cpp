/*
 * Tests the dialog that gives the axes their names and units. Each name and unit is an editable
 * combo box with sorted suggestions, and the name boxes refuse formula characters. Example buttons
 * fill all four boxes at once, and a preview picture follows the typing. On OK the dialog refuses
 * reserved or equal names and asks before formulas or a compared function are lost. The fixture
 * always passes the same five example rows, so the buttons voorbeeld1 to voorbeeld5 give known
 * texts.
 */
#include "graphwin/tasnamenform.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <memory>
#include <optional>

#include "asdialogen_test_util.h"
#include "plot/functielijst.h"
#include "shell/venster_test_util.h"

namespace lumetra {
namespace {

using test::klik;
using test::vind;

// Only the x axis has a unit, so the y unit box starts empty.
t_assen xy() {
    t_assen a;
    a.xnaam = "x", a.ynaam = "y";
    a.xeenheid = "cm";
    return a;
}

// Each row holds x name, x unit, y name and y unit in that order. Button voorbeeldN takes row N-1;
// for example voorbeeld2 gives tijd, seconden, lengte and meters.
Asvoorbeelden voorbeelden() {
    return {{{"x", "", "y", ""},
             {"tijd", "seconden", "lengte", "meters"},
             {"tijd", "uren", "afstand", "km"},
             {"aantal", "", "kosten", "euro"},
             {"leeftijd", "", "gewicht", "kilo"}}};
}

class Asnamen : public ::testing::Test {
  protected:
    void SetUp() override { open(xy()); }
    void open(const t_assen& a, Asopties o = {}) {
        // Whatever examples the caller passes are replaced, so every form sees these rows.
        o.voorbeelden = voorbeelden();
        form = std::make_unique<Tasnamenform>(a, o);
        form->show();
        // The window is activated so that the focus checks, such as Enter moving to the vertical
        // name, can hold.
        form->activateWindow();
        QApplication::processEvents();
    }
    QComboBox* lijst(const char* naam) { return vind<QComboBox>(form.get(), naam); }
    QString tekst(const char* naam) { return lijst(naam)->currentText(); }
    void zet(const char* naam, const QString& tekst) { lijst(naam)->setEditText(tekst); }
    QPushButton* ok() { return vind<QPushButton>(form.get(), "ok"); }

    test::Antwoorden antwoorden;
    std::unique_ptr<Tasnamenform> form;
};

TEST_F(Asnamen, OpensWithTheNamesAndUnitsAndOffersSuggestions) {
    EXPECT_EQ(form->windowTitle(), "Namen assen opgeven");
    EXPECT_EQ(tekst("xnaam"), "x");
    EXPECT_EQ(tekst("ynaam"), "y");
    EXPECT_EQ(tekst("xeenheid"), "cm");
    EXPECT_EQ(tekst("yeenheid"), "");
    auto items = [this](const char* naam) {
        QStringList l;
        for (int i = 0; i < lijst(naam)->count(); ++i)
            l << lijst(naam)->itemText(i);
        return l;
    };
    // The lists are sorted and hold entries that appear in no example row, such as "prijs". The
    // current unit "cm" is not added as an item.
    EXPECT_EQ(items("xnaam"), QStringList({"aantal", "afstand", "gewicht", "leeftijd", "lengte",
                                           "prijs", "snelheid", "t", "tijd", "x"}));
    EXPECT_EQ(items("ynaam"), QStringList({"aantal", "afstand", "bedrag", "gewicht", "h", "inhoud",
                                           "kosten", "oppervlakte", "snelheid", "y"}));
    EXPECT_EQ(items("xeenheid"), QStringList({"%", "°", "‰", "cm³", "euro", "graden", "gram",
                                              "liter", "m²", "m³", "meters", "seconden", "uren"}));
    EXPECT_EQ(items("yeenheid"), QStringList({"%", "°", "‰", "cm³", "euro", "graden", "kilo",
                                              "km per uur", "liter", "m/sec", "m²", "m³"}));
}

TEST_F(Asnamen, NamesRefuseFormulaCharactersButUnitsTakeThem) {
    for (const char* naam : {"xnaam", "ynaam"}) {
        QLineEdit* e = lijst(naam)->lineEdit();
        e->clear();
        // Typed one key at a time, brackets, digits and operators are dropped and only the letters
        // remain.
        QTest::keyClicks(e, "a(b)1*+-[c]9");
        EXPECT_EQ(e->text(), "abc") << naam;
        // Pasted text is held to the same rule.
        e->clear();
        // A paste containing a refused character is rejected whole rather than filtered, leaving
        // the box empty.
        e->insert("p+q");
        EXPECT_EQ(e->text(), "") << naam;
    }
    QLineEdit* eenheid = lijst("yeenheid")->lineEdit();
    eenheid->clear();
    // Unit boxes accept the slash and digits that the name boxes refuse.
    QTest::keyClicks(eenheid, "m/s2");
    EXPECT_EQ(eenheid->text(), "m/s2");
}

TEST_F(Asnamen, EnterInTheHorizontalNameMovesToTheVerticalName) {
    lijst("xnaam")->lineEdit()->setFocus();
    // Return in the horizontal name does not close the dialog through the default button.
    QTest::keyClick(lijst("xnaam")->lineEdit(), Qt::Key_Return);
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(lijst("ynaam")->hasFocus());
}

TEST_F(Asnamen, OkIsEnabledOnlyWhileBothNamesAreGiven) {
    EXPECT_TRUE(ok()->isEnabled());
    zet("xnaam", "");
    EXPECT_FALSE(ok()->isEnabled());
    // A name of blanks only counts as missing.
    zet("xnaam", "  ");
    EXPECT_FALSE(ok()->isEnabled());
    zet("xnaam", "t");
    zet("ynaam", "");
    EXPECT_FALSE(ok()->isEnabled());
    zet("ynaam", "h");
    EXPECT_TRUE(ok()->isEnabled());
}

TEST_F(Asnamen, ExampleButtonsFillNamesAndUnits) {
    klik(vind<QToolButton>(form.get(), "voorbeeld2"));
    EXPECT_EQ(tekst("xnaam"), "tijd");
    EXPECT_EQ(tekst("xeenheid"), "seconden");
    EXPECT_EQ(tekst("ynaam"), "lengte");
    EXPECT_EQ(tekst("yeenheid"), "meters");
    klik(vind<QToolButton>(form.get(), "voorbeeld1"));
    // The first example row has an empty x unit, so it overwrites "cm". OK then takes the values
    // of the last example clicked.
    EXPECT_EQ(tekst("xeenheid"), "");
    klik(ok());
    EXPECT_EQ(form->assen().xnaam, "x");
    EXPECT_EQ(form->assen().xeenheid, "");
}

// The bounding box of what is not ground in a region of a picture.
QRect inkt(const QImage& p, QRect gebied) {
    // The top-right pixel is taken as the background colour.
    const QRgb grond = p.pixel(p.width() - 1, 0);
    QRect r;
    for (int y = gebied.top(); y <= gebied.bottom(); ++y)
        for (int x = gebied.left(); x <= gebied.right(); ++x)
            if (p.pixel(x, y) != grond) r |= QRect(x, y, 1, 1);
    return r;
}

TEST(Asnamenplaatje, NamesStandAtTheEndsOfTwoAxesOnGrayBlue) {
    // For 56×40 the axes cross at one third across and two thirds down: the test pixels are
    // (18,13) on the vertical axis and (37,26) on the horizontal one.
    const QSize maat(56, 40);
    const QImage kort = Tasnamenform::voorbeeldplaatje("x", "y", maat);
    const QImage lang = Tasnamenform::voorbeeldplaatje("leeftijd", "gewicht", maat);
    ASSERT_EQ(kort.size(), maat);
    const QColor grond = kort.pixelColor(maat.width() - 1, 0);
    EXPECT_GT(grond.blue(), grond.red());
    EXPECT_GT(grond.lightness(), 180);
    // The two axis lines.
    EXPECT_EQ(kort.pixelColor(maat.width() / 3, maat.height() / 3), QColor(Qt::black));
    EXPECT_EQ(kort.pixelColor(maat.width() * 2 / 3, maat.height() * 2 / 3), QColor(Qt::black));

    // The vertical name stands left of the vertical axis: one letter
    // upright, a word turned so that it runs higher than it is wide.
    const QRect links(0, 0, maat.width() / 3 - 1, maat.height() * 2 / 3 - 1);
    const QRect y = inkt(kort, links), gewicht = inkt(lang, links);
    ASSERT_FALSE(y.isEmpty());
    ASSERT_FALSE(gewicht.isEmpty());
    // A single upright letter stays under 20 pixels high, while the word runs more than twice as
    // high as it is wide.
    EXPECT_LT(y.height(), maat.height() / 2);
    EXPECT_GT(gewicht.height(), 2 * gewicht.width());
    // The horizontal name ends at the right end, below the horizontal axis.
    const QRect onder(0, maat.height() * 2 / 3 + 1, maat.width(), maat.height() / 3 - 1);
    const QRect x = inkt(kort, onder), leeftijd = inkt(lang, onder);
    // The horizontal name ends at column 50 or further right.
    EXPECT_GE(x.right(), maat.width() - 6);
    EXPECT_GT(leeftijd.width(), 3 * x.width());
}

TEST_F(Asnamen, ThePreviewFollowsTheTyping) {
    QWidget* voorbeeld = vind(form.get(), "voorbeeld");
    const QImage voor = test::beeld(voorbeeld);
    zet("ynaam", "kosten");
    EXPECT_NE(test::beeld(voorbeeld), voor);
    zet("ynaam", "y");
    // Typing the old name back gives the same picture, so the preview depends only on the current
    // texts.
    EXPECT_EQ(test::beeld(voorbeeld), voor);
}

// The cases show the order of the checks. Curves forbid a t name on either axis, in any case,
// before equal names are checked, so "t","T" gets the curve warning. Equal names are compared
// regardless of case. A change of case alone asks nothing and reports no changed names. The
// function question comes before the formulas question, and Nee to the function question keeps the
// dialog open. Nee to the formulas question closes the dialog but keeps the old names, while units
// are taken in every accepted case.
TEST_F(Asnamen, OkRefusesNamesAndAsksBeforeFormulasAreLost) {
    struct Case {
        const char* wat;
        bool krommen, functie, voorschriften;
        const char *x, *y;
        std::vector<int> antwoorden;
        std::vector<const char*> meldingen;
        bool gesloten;
        bool namengewijzigd, functieverwijderen;
        const char *xnaam, *ynaam; // in the copy after OK
    };
    const char* T = "Bij krommen is t-as niet toegestaan";
    const char* GELIJK = "Naam verticale en horizontale as mogen niet hetzelfde zijn";
    const char* FUNCTIE = "Functie wordt verwijderd vanwege wijziging namen assen. Doorgaan";
    const char* ALLE = "Niet alle voorschriften kunnen bewaard blijven.\rDoorgaan?";
    const Case cases[] = {
        {"t with curves", true, false, false, "T", "y", {}, {T}, false, false, false, "", ""},
        {"t vertical", true, false, false, "x", "t", {}, {T}, false, false, false, "", ""},
        {"t without curves", false, false, false, "t", "h", {}, {}, true, true, false, "t", "h"},
        {"equal names", false, false, false, "a", "A", {}, {GELIJK}, false, false, false, "", ""},
        {"curves first", true, false, false, "t", "T", {}, {T}, false, false, false, "", ""},
        {"case only", true, true, true, "X", "Y", {}, {}, true, false, false, "X", "Y"},
        {"nothing depends",
         false,
         false,
         false,
         "tijd",
         "y",
         {},
         {},
         true,
         true,
         false,
         "tijd",
         "y"},
        {"function kept",
         false,
         true,
         false,
         "tijd",
         "y",
         {MR_NEE},
         {FUNCTIE},
         false,
         false,
         false,
         "",
         ""},
        {"function goes",
         false,
         true,
         false,
         "tijd",
         "y",
         {MR_JA},
         {FUNCTIE},
         true,
         true,
         true,
         "tijd",
         "y"},
        {"formulas go", false, false, true, "x", "h", {MR_JA}, {ALLE}, true, true, false, "x", "h"},
        {"formulas kept",
         false,
         false,
         true,
         "x",
         "h",
         {MR_NEE},
         {ALLE},
         true,
         false,
         false,
         "x",
         "y"},
        {"both yes",
         false,
         true,
         true,
         "p",
         "q",
         {MR_JA, MR_JA},
         {FUNCTIE, ALLE},
         true,
         true,
         true,
         "p",
         "q"},
        {"both, formulas kept",
         false,
         true,
         true,
         "p",
         "q",
         {MR_JA, MR_NEE},
         {FUNCTIE, ALLE},
         true,
         false,
         false,
         "x",
         "y"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wat);
        Asopties o;
        o.krommen = c.krommen;
        o.functievergelijken = c.functie;
        o.voorschriftenafhankelijk = c.voorschriften;
        open(xy(), o);
        antwoorden.meldingen.clear();
        // Scripted answers are consumed in order, one per question.
        antwoorden.meldingAntwoorden.assign(c.antwoorden.begin(), c.antwoorden.end());
        zet("xnaam", c.x);
        zet("ynaam", c.y);
        zet("yeenheid", "euro");
        klik(ok());
        ASSERT_EQ(antwoorden.meldingen.size(), c.meldingen.size());
        for (std::size_t i = 0; i < c.meldingen.size(); ++i) {
            EXPECT_EQ(antwoorden.meldingen[i].tekst, c.meldingen[i]);
            // A message offering Ja and Nee must be a confirmation, and only the function and
            // formulas messages may be questions; every other message is a warning.
            const bool vraag = antwoorden.meldingen[i].knoppen == (Knop::Ja | Knop::Nee);
            EXPECT_EQ(antwoorden.meldingen[i].soort,
                      vraag ? MELDING_BEVESTIGING : MELDING_WAARSCHUWING);
            EXPECT_EQ(vraag, c.meldingen[i] == FUNCTIE || c.meldingen[i] == ALLE);
        }
        EXPECT_EQ(!form->isVisible(), c.gesloten);
        // A dialog that stayed open has no result to check.
        if (!c.gesloten) continue;
        EXPECT_EQ(form->result(), QDialog::Accepted);
        EXPECT_EQ(form->namengewijzigd(), c.namengewijzigd);
        EXPECT_EQ(form->functieverwijderen(), c.functieverwijderen);
        EXPECT_EQ(form->assen().xnaam, c.xnaam);
        EXPECT_EQ(form->assen().ynaam, c.ynaam);
        // The units are taken in every case.
        EXPECT_EQ(form->assen().yeenheid, "euro");
    }
}

TEST_F(Asnamen, UnitsAreCutToThirtyCharacters) {
    zet("xeenheid", QString(40, 'm'));
    zet("yeenheid", QStringLiteral("m²"));
    klik(ok());
    // A 40-character unit is cut to its first 30 characters.
    EXPECT_EQ(form->assen().xeenheid, std::string(30, 'm'));
    // The superscript two is stored as the single byte 0xB2, so units are kept at one byte per
    // character.
    EXPECT_EQ(form->assen().yeenheid, "m\xB2");
}

TEST_F(Asnamen, CancelLeavesTheAxesAsTheyWere) {
    t_assen a = xy();
    const Asuitkomst u = test::metdialoog<Tasnamenform>(
        [](Tasnamenform* d) {
            // Example 3 changes both names and units, yet after cancel the caller's axes keep x
            // and cm.
            klik(vind<QToolButton>(d, "voorbeeld3"));
            klik(vind<QPushButton>(d, "annuleren"));
        },
        [&] { return namenAssenOpgeven(a, {}); });
    EXPECT_FALSE(u.geaccepteerd);
    EXPECT_EQ(a.xnaam, "x");
    EXPECT_EQ(a.xeenheid, "cm");

    const Asuitkomst v = test::metdialoog<Tasnamenform>(
        [](Tasnamenform* d) {
            vind<QComboBox>(d, "ynaam")->setEditText("h");
            klik(vind<QPushButton>(d, "ok"));
        },
        [&] { return namenAssenOpgeven(a, {}); });
    EXPECT_TRUE(v.geaccepteerd);
    // Changing y to h counts as a changed name.
    EXPECT_TRUE(v.namengewijzigd);
    EXPECT_EQ(a.ynaam, "h");
}

// An empty list and a list of tables alone give false. A single formula or a single curve next to
// a table gives true.
TEST(Voorschriftenafhankelijk, OnlyTablesDoNotDependOnTheNames) {
    auto tabel = [] {
        auto f = std::make_unique<tfunctie>();
        const std::vector<ttabelrec> rijen = {{0, 1, "0", "1"}, {1, 2, "1", "2"}};
        f->ZetTabel(rijen);
        return f;
    };
    tfunctielijst leeg;
    EXPECT_FALSE(voorschriftenafhankelijk(leeg));
    tfunctielijst tabellen;
    tabellen.voegtoe(tabel());
    tabellen.voegtoe(tabel());
    EXPECT_FALSE(voorschriftenafhankelijk(tabellen));
    tfunctielijst formule;
    formule.voegtoe(tabel());
    formule.voegtoe(std::make_unique<tfunctie>("x^2"));
    EXPECT_TRUE(voorschriftenafhankelijk(formule));
    tfunctielijst kromme;
    kromme.voegtoe(tabel());
    kromme.voegtoe(std::make_unique<tkromme>());
    EXPECT_TRUE(voorschriftenafhankelijk(kromme));
}

} // namespace
} // namespace lumetra
