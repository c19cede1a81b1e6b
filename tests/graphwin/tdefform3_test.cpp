/*
 * Tests the dialog in which a formula for a function is typed and its parameters are set. The
 * fixture mirrors the graph window: it builds the dialog on a profile, passes the function, axes
 * and a Defformstand to zetstand, and requires prepareform to succeed. It then shows the dialog
 * without its modal loop so tests can type into the formula editor and press buttons directly.
 * Helpers read the formula as linear or raw text, read the parameter grid and press OK, returning
 * any warning. Only the last test runs exec, with a Modaalscript acting inside the loop.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>
#include <QUrl>

#include "editor/tformule.h"
#include "graphwin/defform_test_util.h"
#include "graphwin/formuletoetsen.h"
#include "graphwin/tdefform3.h"
#include "plot/functielijst.h"
#include "shell/help.h"
#include "shell/venster_test_util.h"
#include "support/maakparam.h"
#include "support/modaalscript.h"

using namespace lumetra;
using namespace lumetra::test;

namespace {

// Builds a function from formula text and gives it a name, as the document tests need.
std::unique_ptr<tfunctie> maak(const char* naam, const char* tekst) {
    auto f = std::make_unique<tfunctie>(tekst);
    f->naam = naam;
    return f;
}

class Defform : public ::testing::Test {
  protected:
    Defform() {
        assen.xnaam = "x";
        assen.ynaam = "y";
        // left_to_right is set because the paste list only shows with it.
        profiel.left_to_right = true;
    }

    // Opens the dialog on a function as the graph window does, without the
    // modal loop, so that the test can drive it.
    void open(const tfunctie& f, Defformstand stand = {}) {
        d = std::make_unique<Tdefform3>(profiel);
        d->zetstand(f, assen, std::move(stand));
        // An ASSERT in a void helper only ends the helper, so a failing prepareform still lets the
        // calling test continue against the dialog.
        ASSERT_TRUE(d->prepareform());
        d->show();
        d->activateWindow();
        QApplication::processEvents();
    }
    void opennieuw(Defformstand stand = {}) {
        tfunctie leeg;
        leeg.naam = "f";
        open(leeg, std::move(stand));
    }
    void typ(const char* s) { QTest::keyClicks(d->formule(), QString::fromUtf8(s)); }
    void toets(Qt::Key k) { QTest::keyClick(d->formule(), k); }
    void wis() { d->formule()->opdracht(OPD_WISSEN); }
    // The linear text drops some typed blanks; ruw keeps them.
    std::string tekst() const { return d->functie().LinearText(); }
    // The text as typed, with the blanks the linear text leaves out.
    std::string ruw() const {
        // Joins the texts of the top-level nodes of the formula tree; for notation 1 a new formula
        // gives "  = y".
        std::string s;
        const teditnode* root = d->functie().boom.get();
        for (int i = 0; i < root->count(); ++i)
            s += root->kind(i)->tekst;
        return s;
    }
    QTableWidget* grid() const { return d->paneel()->grid(); }
    // OK as a user presses it; the message it gave, empty when none.
    QString ok() {
        const std::size_t voor = antwoorden.meldingen.size();
        druk(d.get(), "ok");
        if (antwoorden.meldingen.size() == voor) return {};
        EXPECT_EQ(antwoorden.meldingen.back().soort, MELDING_WAARSCHUWING);
        return antwoorden.meldingen.back().tekst;
    }
    // Accepted means both the Accepted result and a hidden dialog.
    bool geaccepteerd() const { return d->result() == QDialog::Accepted && !d->isVisible(); }

    tinstelobject profiel;
    t_assen assen;
    tfunctielijst doc;
    Antwoorden antwoorden;
    std::unique_ptr<Tdefform3> d;
};

// ---- opening and the notation prefix ----

TEST_F(Defform, ANewFormulaStartsWithTheNotationPrefix) {
    // Notation 0 puts "y = " before the caret, notation 1 puts "  = y" after it, and notation 2
    // starts empty.
    struct Geval {
        int notatie;
        const char* begin;
        const char* getypt; // after typing "2x"
    };
    for (const Geval& g :
         {Geval{0, "y = ", "y = 2x"}, Geval{1, "  = y", "2x  = y"}, Geval{2, "", "2x"}}) {
        SCOPED_TRACE(g.notatie);
        profiel.yis = g.notatie;
        opennieuw();
        EXPECT_EQ(d->windowTitle(), "Nieuw voorschrift");
        EXPECT_EQ(ruw(), g.begin);
        // The caret: before the formula with the name at the end, else after it.
        typ("2x");
        EXPECT_EQ(tekst(), g.getypt);
        EXPECT_TRUE(d->formule()->correct());

        // "Formule wissen" starts afresh the same way.
        druk(d.get(), "wissen");
        EXPECT_EQ(ruw(), g.begin);
        typ("3");
        // After "wissen" the 3 lands at position 0 for notation 1, and otherwise right after the
        // prefix: 4 for "y = " and 0 for an empty one.
        EXPECT_EQ(ruw().find('3'), profiel.yis == 1 ? 0u : std::string(g.begin).size());
    }
}

// An existing formula keeps its text. The caret goes to its end in notation 0 and to its start in
// notation 1.
TEST_F(Defform, AChangedFormulaKeepsItsTextAndGetsTheCaretByNotation) {
    tfunctie f("y = x^2");
    f.naam = "g";
    open(f, Defformstand{.nieuw = false});
    EXPECT_EQ(d->windowTitle(), "Wijzig voorschrift");
    // A formula held as text opens drawn: the power raised.
    typ("+1");
    // The stored text "x^2" is opened as a drawn power, which the linear text writes as "x ^(2)".
    EXPECT_EQ(tekst(), "y = x ^(2) +1");

    profiel.yis = 1;
    open(f, Defformstand{.nieuw = false});
    typ("1+");
    EXPECT_EQ(tekst(), "1+y = x ^(2)");
}

TEST_F(Defform, ListModeClearsToAnEmptyFormula) {
    opennieuw(Defformstand{.lijstmodus = true});
    // List mode gets no notation prefix, and "wissen" also clears to nothing.
    EXPECT_EQ(tekst(), ""); // a list dialog starts with nothing typed
    typ("x");
    druk(d.get(), "wissen");
    EXPECT_EQ(tekst(), "");
}

TEST_F(Defform, MissingAxisNamesAreAskedFirst) {
    assen.xnaam.clear();
    assen.ynaam.clear();
    tfunctie f("3x");
    f.naam = "f";

    // Without the question the dialog cannot open.
    d = std::make_unique<Tdefform3>(profiel);
    d->zetstand(f, assen, {});
    EXPECT_FALSE(d->prepareform());
    // exec also returns Rejected when the form cannot be prepared.
    EXPECT_EQ(d->exec(), QDialog::Rejected);

    // Refused: still no horizontal name, so the dialog closes.
    int gevraagd = 0;
    d->vraagasnamen = [&](t_assen&) {
        ++gevraagd;
        return false;
    };
    // With no horizontal name after the refusal, preparing fails again; the callback ran exactly
    // once.
    EXPECT_FALSE(d->prepareform());
    EXPECT_EQ(gevraagd, 1);

    // Given: the formula starts afresh with the new names.
    d->vraagasnamen = [](t_assen& a) {
        a.xnaam = "t";
        a.ynaam = "h";
        return true;
    };
    ASSERT_TRUE(d->prepareform());
    // With new names the formula starts afresh from the notation prefix, dropping "3x", and the
    // keypad shows the new horizontal name.
    EXPECT_EQ(ruw(), "h = ");
    EXPECT_EQ(d->assen().xnaam, "t");
    EXPECT_EQ(d->toetsen()->knop("xnaam")->text(), "t");
    QTest::keyClicks(d->formule(), "3t");
    EXPECT_TRUE(d->formule()->correct());

    // Only the vertical name missing and refused: the dialog goes on.
    assen.xnaam = "x";
    d = std::make_unique<Tdefform3>(profiel);
    d->zetstand(f, assen, {});
    d->vraagasnamen = [](t_assen&) { return false; };
    // A missing vertical name alone does not stop the dialog, and the formula is kept.
    EXPECT_TRUE(d->prepareform());
    EXPECT_EQ(tekst(), "3x");
}

// The y-name and equals keys only appear in notation 2, where the user types the equation. The
// x-name key inserts the whole axis name, so "tijd" counts as one name.
TEST_F(Defform, KeypadFollowsTheNotationAndTheAxes) {
    opennieuw();
    EXPECT_EQ(d->toetsen()->knop("ynaam"), nullptr);
    EXPECT_EQ(d->toetsen()->knop("isteken"), nullptr);
    profiel.yis = 2;
    assen.xnaam = "tijd";
    assen.ynaam = "h";
    opennieuw();
    ASSERT_NE(d->toetsen()->knop("ynaam"), nullptr);
    for (const char* k : {"ynaam", "isteken", "cijfer2", "xnaam"})
        QTest::mouseClick(d->toetsen()->knop(k), Qt::LeftButton);
    EXPECT_EQ(tekst(), "h=2tijd");
    EXPECT_TRUE(d->formule()->correct());
}

// The formula sits 10 pixels right of its label, centred on it vertically.
TEST_F(Defform, FormulaStandsBesideItsLabelAndGrowsDownwards) {
    opennieuw(Defformstand{.prompt = QStringLiteral("f(x) =")});
    auto* label = deel<QLabel>(d.get(), "prompt");
    EXPECT_EQ(label->text(), "f(x) =");
    Tformule* f = d->formule();
    EXPECT_EQ(f->x(), label->x() + label->width() + 10);
    EXPECT_NEAR(f->y() + f->height() / 2.0, label->y() + label->height() / 2.0, 1);

    // Fractions in fractions: taller than there is room above the label.
    for (int i = 0; i < 5; ++i)
        QTest::mouseClick(d->toetsen()->knop("breuk"), Qt::LeftButton);
    typ("1");
    // Five nested fractions make the formula taller than twice the label's bottom edge. Its top is
    // then held at 5 and the parent's minimum height grows to hold it.
    EXPECT_GT(f->height(), 2 * (label->y() + label->height()));
    EXPECT_EQ(f->y(), 5);
    EXPECT_EQ(f->x(), label->x() + label->width() + 10);
    EXPECT_GE(f->parentWidget()->minimumHeight(), f->y() + f->height());
}

// ---- judging the formula ----

TEST_F(Defform, AWrongFormulaHasARedFrameAndGreysTheGrid) {
    opennieuw();
    typ("a*x+");
    EXPECT_FALSE(d->formule()->correct());
    d->formule()->repaint();
    const QImage wrong = d->formule()->beeld();
    // The red frame shows at the left middle and the top middle of the editor's image.
    EXPECT_EQ(wrong.pixelColor(0, wrong.height() / 2), QColor(Qt::red));
    EXPECT_EQ(wrong.pixelColor(wrong.width() / 2, 0), QColor(Qt::red));
    EXPECT_FALSE(grid()->isEnabled());

    typ("b");
    EXPECT_TRUE(d->formule()->correct());
    d->formule()->repaint();
    const QImage goed = d->formule()->beeld();
    EXPECT_NE(goed.pixelColor(0, goed.height() / 2), QColor(Qt::red));
    EXPECT_TRUE(grid()->isEnabled());

    // Correct but without parameters: nothing to type in the grid.
    wis();
    typ("2x");
    EXPECT_TRUE(d->formule()->correct());
    // The grid is disabled both for a wrong formula and for a correct one without parameters.
    EXPECT_FALSE(grid()->isEnabled());
}

// Two parameters give three rows; c later fills the third. New parameters show the value 1 as
// "1.00".
TEST_F(Defform, ParametersGetRowsAndKeepTheirValuesWhileTheFormulaChanges) {
    opennieuw();
    typ("a*x+b");
    ASSERT_EQ(grid()->rowCount(), 3);
    EXPECT_EQ(cel(grid(), 0, 0), "a");
    EXPECT_EQ(cel(grid(), 1, 0), "b");
    EXPECT_EQ(cel(grid(), 0, 1), "1.00");

    bewerkcel(grid(), 0, 1, "3");
    bewerkcel(grid(), 1, 1, "7");
    typ("+c");
    EXPECT_EQ(cel(grid(), 0, 1), "3.00");
    EXPECT_EQ(cel(grid(), 2, 0), "c");
    EXPECT_EQ(d->functie().parameters[0].param.waarde, 3);

    // b disappears for a while and comes back with its value.
    for (int i = 0; i < 3; ++i)
        toets(Qt::Key_Backspace);
    // Three backspaces remove "b" from the formula, yet typing it back restores its value 7.
    EXPECT_EQ(tekst(), "y = a*x+");
    typ("b");
    EXPECT_EQ(cel(grid(), 1, 1), "7.00");
}

// A new parameter takes a value from eerderewaarden first, then from a same-named parameter in the
// document, and otherwise 1. So q gets 9 over the document's 5, p gets 4 from g, and r gets 1.
TEST_F(Defform, NewParametersComeFromEarlierValuesThenFromTheDocument) {
    auto g = maak("g", "p*x+q");
    g->parameters = {{"p", maakParam(4, 1, -5, 5, 1)}, {"q", maakParam(5, 1, -5, 5, 1)}};
    doc.voegtoe(std::move(g));
    Defformstand stand;
    stand.document = &doc;
    stand.eerderewaarden = {{"q", maakParam(9, 1, -5, 5, 1)}};
    opennieuw(std::move(stand));
    typ("p*x+q+r");
    EXPECT_EQ(cel(grid(), 0, 1), "4.00");
    EXPECT_EQ(cel(grid(), 1, 1), "9.00");
    EXPECT_EQ(cel(grid(), 2, 1), "1.00");
}

TEST_F(Defform, ParametersCanBeForbidden) {
    // Each route forbids parameters on its own: profile parameter 0 with the state allowing them,
    // or profile parameter 1 with the state forbidding them.
    for (bool viaProfiel : {false, true}) {
        SCOPED_TRACE(viaProfiel);
        profiel.parameter = viaProfiel ? 0 : 1;
        opennieuw(Defformstand{.parameterstoegestaan = viaProfiel});
        EXPECT_TRUE(d->paneel()->isHidden());
        EXPECT_TRUE(deel<QPushButton>(d.get(), "parameters")->isHidden());
        typ("a*x");
        EXPECT_FALSE(d->formule()->correct());
        EXPECT_EQ(ok(), "Geen correct voorschrift");
        wis();
        typ("2x");
        d->paneel()->kleurapartbox()->setChecked(true);
        EXPECT_EQ(ok(), "");
        EXPECT_TRUE(geaccepteerd());
        // With the panel hidden the colour box is checked, yet the function comes out with one
        // colour.
        EXPECT_TRUE(d->functie().eenkleur);
    }
}

// With yverplicht a bare expression is refused and only an equation with y is correct.
TEST_F(Defform, EquationRequiredByTheProfile) {
    profiel.yverplicht = true;
    profiel.yis = 2;
    opennieuw();
    typ("2x");
    EXPECT_FALSE(d->formule()->correct());
    wis();
    typ("y=2x");
    EXPECT_TRUE(d->formule()->correct());
}

// ---- the panel ----

TEST_F(Defform, PanelToggleSetsTheHeightAndModesSwitchTheGrid) {
    tfunctie f("y = a*x");
    f.naam = "f";
    f.schuifparameter = false;
    f.parameters = {{"a", maakParam(2, 1, -5, 5, 1)}};
    f.aantalkopieen = 4;
    f.eenkleur = false;
    open(f);
    EXPECT_FALSE(d->paneel()->isHidden());
    // With the panel shown the dialog is 470 high; hidden it is 333.
    EXPECT_EQ(d->height(), 470);
    EXPECT_TRUE(d->paneel()->familieknop()->isChecked());
    EXPECT_EQ(d->paneel()->aantal(), 4);
    EXPECT_TRUE(d->paneel()->kleurapart());
    EXPECT_EQ(koppen(grid()), (QStringList{"Parameter", "Waarde", "Stap"}));
    EXPECT_EQ(cel(grid(), 0, 1), "2.00");

    QTest::mouseClick(d->paneel()->schuifknop(), Qt::LeftButton);
    // Slider mode swaps the value columns for Van, Tot and Begin, and disables the count box.
    EXPECT_EQ(koppen(grid()), (QStringList{"Parameter", "Van", "Tot", "Begin"}));
    EXPECT_FALSE(d->paneel()->aantalbox()->isEnabled());
    EXPECT_TRUE(grid()->isEnabled());

    druk(d.get(), "parameters");
    EXPECT_TRUE(d->paneel()->isHidden());
    EXPECT_EQ(d->height(), 333);
    druk(d.get(), "parameters");
    EXPECT_FALSE(d->paneel()->isHidden());
    EXPECT_EQ(d->height(), 470);
    // However the height changes, the dialog's top stays at 35 or lower.
    EXPECT_GE(d->y(), 35);
}

TEST_F(Defform, SliderOnlyFixesTheKind) {
    opennieuw(Defformstand{.alleenschuif = true});
    EXPECT_TRUE(d->paneel()->schuif());
    EXPECT_FALSE(d->paneel()->familieknop()->isEnabled());
}

// ---- OK ----

TEST_F(Defform, NameMustBeFilledIn) {
    for (const char* naam : {"", "   "}) {
        opennieuw();
        typ("2x");
        d->naambox()->setText(QString::fromLatin1(naam));
        EXPECT_EQ(ok(), "Naam van het voorschrift is niet ingevuld") << '"' << naam << '"';
        EXPECT_TRUE(d->isVisible());
        EXPECT_TRUE(d->naambox()->hasFocus());
    }
    // Without the name box no name is asked for.
    opennieuw(Defformstand{.naamtonen = false});
    EXPECT_TRUE(d->naambox()->isHidden());
    typ("2x");
    d->naambox()->clear();
    EXPECT_EQ(ok(), "");
}

// Names are compared regardless of case with the other functions. origineel excludes the edited
// function itself, so g may become "G", but neither "f" nor "F" is accepted.
TEST_F(Defform, NamesAreUniqueButAFunctionMayChangeTheCaseOfItsOwn) {
    doc.voegtoe(maak("f", "x^2"));
    const int gi = doc.voegtoe(maak("g", "2x"));
    struct Geval {
        const char* naam;
        const char* melding;
    };
    for (const Geval& g :
         {Geval{"F", "Naam F bestaat al. Kies andere naam"},
          Geval{"f", "Naam f bestaat al. Kies andere naam"}, Geval{"G", ""}, Geval{"h", ""}}) {
        SCOPED_TRACE(g.naam);
        open(*doc.functie(gi),
             Defformstand{.nieuw = false, .document = &doc, .origineel = doc.functie(gi)});
        d->naambox()->setText(QString::fromLatin1(g.naam));
        EXPECT_EQ(ok(), g.melding);
        EXPECT_EQ(geaccepteerd(), *g.melding == 0);
        if (geaccepteerd()) {
            EXPECT_EQ(d->functie().naam, g.naam);
        }
    }
}

TEST_F(Defform, AWrongFormulaIsRefusedAnEmptyOneOnlyWhenNotAllowed) {
    opennieuw();
    typ("x+");
    EXPECT_EQ(ok(), "Geen correct voorschrift");
    // A refused formula takes focus back.
    EXPECT_TRUE(d->formule()->hasFocus());

    profiel.yis = 2;
    opennieuw();
    // In notation 2 a new formula is empty, and an empty formula is refused unless leegtoegestaan
    // is set, in which case the function is marked leeg.
    EXPECT_EQ(ok(), "Geen correct voorschrift");
    opennieuw(Defformstand{.leegtoegestaan = true});
    EXPECT_TRUE(d->formule()->correct());
    EXPECT_EQ(ok(), "");
    EXPECT_TRUE(d->functie().leeg);
}

TEST_F(Defform, ASliderRangeMustNotBeEmpty) {
    opennieuw();
    typ("a*x+b");
    QTest::mouseClick(d->paneel()->schuifknop(), Qt::LeftButton);
    bewerkcel(grid(), 1, 1, "5");
    bewerkcel(grid(), 1, 2, "5");
    // Van equal to Tot (5 and 5) is refused with the parameter named, and the dialog stays open.
    EXPECT_EQ(ok(), "Parameter \"b\" verkeerde startwaarden");
    EXPECT_TRUE(d->isVisible());
    bewerkcel(grid(), 1, 2, "6");
    EXPECT_EQ(ok(), "");
    EXPECT_TRUE(geaccepteerd());
}

// A Begin outside Van–Tot is moved to the nearer end: for a, 7 with range -2..3 becomes 3; for b,
// -9 becomes -5.
TEST_F(Defform, OkHandsOverTheSettingsAndAStartInsideTheRange) {
    opennieuw();
    typ("a*x+b");
    QTest::mouseClick(d->paneel()->schuifknop(), Qt::LeftButton);
    bewerkcel(grid(), 0, 1, "-2");
    bewerkcel(grid(), 0, 2, "3");
    bewerkcel(grid(), 0, 3, "7");
    bewerkcel(grid(), 1, 3, "-9");
    d->naambox()->setText(QStringLiteral("lijn"));
    EXPECT_EQ(ok(), "");
    ASSERT_TRUE(geaccepteerd());

    std::unique_ptr<tfunctie> f = d->neemfunctie();
    EXPECT_EQ(f->naam, "lijn");
    EXPECT_TRUE(f->schuifparameter);
    ASSERT_EQ(f->parameters.size(), 2u);
    EXPECT_EQ(f->parameters[0].param.begin, 3);  // moved down to Tot
    EXPECT_EQ(f->parameters[1].param.begin, -5); // moved up to Van
    // Compiled against the axes: y = a·x + b with the values of the grid.
    f->parameters[0].param.waarde = 2;
    f->parameters[1].param.waarde = 1;
    f->ZetParameterwaarden();
    // With a = 2 and b = 1, 2·3 + 1 gives 7 at x = 3.
    EXPECT_EQ(f->Evaluate(3).value, 7);
}

TEST_F(Defform, OkInFamilyModeTakesCountColoursAndStart) {
    opennieuw();
    typ("a*x");
    QTest::mouseClick(d->paneel()->familieknop(), Qt::LeftButton);
    bewerkcel(grid(), 0, 1, "12");
    d->paneel()->aantalbox()->setValue(6);
    // "Kleur elk apart" shows the opposite of the function's one colour.
    QCheckBox* apart = d->paneel()->kleurapartbox();
    // The box starts as the opposite of a default function's eenkleur.
    EXPECT_EQ(apart->isChecked(), !tfunctie().eenkleur);
    // Unchecking first makes the next click check the box whatever its start state.
    if (apart->isChecked()) klik(apart);
    klik(apart);
    ASSERT_TRUE(apart->isChecked());
    EXPECT_EQ(ok(), "");
    const tfunctie& f = d->functie();
    EXPECT_FALSE(f.schuifparameter);
    EXPECT_FALSE(f.eenkleur);
    EXPECT_EQ(f.aantalkopieen, 6);
    // In family mode the grid's value column becomes the start, 12, and the count sets the number
    // of graphs.
    EXPECT_EQ(f.parameters[0].param.begin, 12);
    EXPECT_EQ(f.AantalGrafieken(), 6);
}

TEST_F(Defform, CancelLeavesTheOpenersFunctionAlone) {
    tfunctie f("y = 2x");
    f.naam = "f";
    open(f);
    typ("+1");
    druk(d.get(), "annuleren");
    EXPECT_EQ(d->result(), QDialog::Rejected);
    // The dialog edits its own copy, so the opener's function keeps its text.
    EXPECT_EQ(f.LinearText(), "y = 2x");
}

// ---- paste list, domain, list and help ----

TEST_F(Defform, PasteListOffersCallableFunctionsAndTemplates) {
    doc.voegtoe(maak("f", "x^2"));
    auto familie = maak("g", "a*x");
    familie->schuifparameter = false;
    familie->parameters = {{"a", tparam{}}};
    doc.voegtoe(std::move(familie));
    auto schuif = maak("h", "b*x");
    schuif->parameters = {{"b", tparam{}}};
    const int hi = doc.voegtoe(std::move(schuif));
    doc.voegtoe(maak("k", "x+1"));

    Defformstand stand;
    stand.document = &doc;
    stand.origineel = doc.functie(hi);
    stand.nieuw = false;
    open(*doc.functie(hi), stand);
    QComboBox* lijst = d->plaklijst();
    QStringList items;
    for (int i = 0; i < lijst->count(); ++i)
        items << lijst->itemText(i);
    EXPECT_EQ(items, (QStringList{" [f]", " [k]"})); // no family, not itself
    EXPECT_FALSE(lijst->isHidden());

    wis();
    lijst->setCurrentIndex(1);
    druk(d.get(), "plakken");
    EXPECT_NE(tekst().find("[k]"), std::string::npos) << tekst();

    // The built-in templates come after the document's functions.
    profiel.specialefuncties = true;
    open(*doc.functie(hi), stand);
    int sjablonen = 0;
    for (std::size_t i = 0; i < naamtabel().size(); ++i)
        sjablonen += !naamtabel().at(i).templ.empty();
    EXPECT_EQ(d->plaklijst()->count(), 2 + sjablonen);
}

// The list and its button show only when left_to_right, eigenformules, a shown name box and a
// document all hold; each case turns off exactly one of them.
TEST_F(Defform, PasteListShowsOnlyWhenItHasSomethingAndTheProfileWantsIt) {
    doc.voegtoe(maak("f", "x^2"));
    struct Geval {
        bool links, eigen, naam;
        bool document;
        bool zichtbaar;
    };
    for (const Geval& g :
         {Geval{true, true, true, true, true}, Geval{false, true, true, true, false},
          Geval{true, false, true, true, false}, Geval{true, true, false, true, false},
          Geval{true, true, true, false, false}}) {
        profiel.left_to_right = g.links;
        profiel.eigenformules = g.eigen;
        Defformstand stand;
        stand.naamtonen = g.naam;
        stand.document = g.document ? &doc : nullptr;
        opennieuw(stand);
        EXPECT_EQ(!d->plaklijst()->isHidden(), g.zichtbaar)
            << g.links << g.eigen << g.naam << g.document;
        EXPECT_EQ(!deel<QPushButton>(d.get(), "plakken")->isHidden(), g.zichtbaar);
    }
}

TEST_F(Defform, DomainButtonWorksOnACopyAndAdoptsItAfterOk) {
    opennieuw();
    // Without a beperkdomein callback the domain button is hidden.
    EXPECT_TRUE(deel<QPushButton>(d.get(), "domein")->isHidden());

    d = std::make_unique<Tdefform3>(profiel);
    tfunctie f("y = sqrt(x)");
    f.naam = "f";
    d->zetstand(f, assen, {});
    std::string gezien;
    bool akkoord = false;
    // The callback receives a copy of the function. Its changes are taken only when it returns
    // true.
    d->beperkdomein = [&](tfunctie& kopie) {
        gezien = kopie.LinearText();
        kopie.domeinvan = 0;
        kopie.domeinvantekst = "0";
        return akkoord;
    };
    ASSERT_TRUE(d->prepareform());
    d->show();
    druk(d.get(), "domein");
    // The formula opened drawn, its root as a root sign.
    EXPECT_EQ(gezien, "y =   _Wortel(x)");
    EXPECT_EQ(d->functie().domeinvantekst, ""); // cancelled: nothing taken

    akkoord = true;
    druk(d.get(), "domein");
    EXPECT_EQ(d->functie().domeinvan, 0);
    EXPECT_EQ(d->functie().domeinvantekst, "0");
    EXPECT_EQ(tekst(), "y =   _Wortel(x)");
    EXPECT_TRUE(d->formule()->correct());
}

// The list button needs list mode and a kieslijst callback. An empty document gives a warning
// instead of a choice. Only functions without parameters and tables are offered, so g is left out.
TEST_F(Defform, ListModeOffersFunctionsWithoutParameters) {
    // Not in list mode, or without the selection dialog: no button.
    opennieuw();
    EXPECT_TRUE(deel<QPushButton>(d.get(), "lijst")->isHidden());

    auto lijstmodus = [&] {
        d = std::make_unique<Tdefform3>(profiel);
        tfunctie leeg;
        d->zetstand(leeg, assen, Defformstand{.lijstmodus = true, .document = &doc});
    };
    std::vector<std::string> aangeboden;
    int keuze = -1;
    auto kies = [&](const std::vector<const tfunctie*>& l) {
        aangeboden.clear();
        for (const tfunctie* f : l)
            aangeboden.push_back(f->naam);
        return keuze;
    };

    lijstmodus();
    d->kieslijst = kies;
    ASSERT_TRUE(d->prepareform());
    d->show();
    EXPECT_FALSE(deel<QPushButton>(d.get(), "lijst")->isHidden());
    druk(d.get(), "lijst");
    ASSERT_FALSE(antwoorden.meldingen.empty());
    EXPECT_EQ(antwoorden.meldingen.back().tekst, "Geen functies beschikbaar");

    doc.voegtoe(maak("f", "x^2"));
    auto p = maak("g", "a*x");
    p->parameters = {{"a", tparam{}}};
    doc.voegtoe(std::move(p));
    auto tabel = std::make_unique<tfunctie>();
    tabel->naam = "T";
    const ttabelrec punten[] = {{1, 2, "1", "2"}, {2, 4, "2", "4"}};
    tabel->ZetTabel(punten);
    doc.voegtoe(std::move(tabel));

    lijstmodus();
    d->kieslijst = kies;
    ASSERT_TRUE(d->prepareform());
    d->show();
    keuze = 0;
    druk(d.get(), "lijst");
    EXPECT_EQ(aangeboden, (std::vector<std::string>{"f", "T"}));
    // A chosen formula is taken drawn, its power raised.
    EXPECT_EQ(tekst(), "x ^(2)"); // taken drawn
    EXPECT_TRUE(d->formule()->correct());

    keuze = 1; // a table is taken as it is
    druk(d.get(), "lijst");
    EXPECT_TRUE(d->functie().IsTabel());
    EXPECT_TRUE(d->formule()->correct());
}

TEST_F(Defform, HelpShowsTheFormulaPage) {
    QUrl geopend;
    zetHelpbasis(QStringLiteral("https://school.example/lumetra/"));
    zetHelpOpener([&](const QUrl& u) {
        geopend = u;
        return true;
    });
    opennieuw();
    druk(d.get(), "help");
    // Opener and base are reset so that later tests see the defaults.
    zetHelpOpener({});
    zetHelpbasis(QString());
    EXPECT_TRUE(geopend.toString().contains("formulenew")) << geopend.toString().toStdString();
}

TEST_F(Defform, ExecRunsModallyAndHandsBackTheFunction) {
    Modaalscript script;
    // The script runs this action on the Tdefform3 once it is showing inside exec.
    script.dan<Tdefform3>([](Tdefform3* dlg) {
        QTest::keyClicks(dlg->formule(), "3x");
        dlg->okclick();
    });
    d = std::make_unique<Tdefform3>(profiel);
    tfunctie leeg;
    leeg.naam = "f";
    d->zetstand(leeg, assen, {});
    EXPECT_EQ(d->exec(), QDialog::Accepted);
    EXPECT_TRUE(script.fouten.empty());
    // neemfunctie hands over the function, typed after the notation prefix.
    EXPECT_EQ(d->neemfunctie()->LinearText(), "y = 3x");
    EXPECT_GE(d->y(), 35);
}

} // namespace
