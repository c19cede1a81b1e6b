/*
 * Tests the dialog that builds a sum or difference graph from two functions or tables already in a
 * document. The fixture fills a document with two formulas, a table, a family, a formula with a
 * slider and a curve; the dialog lists only those that can be a term and keeps the order in which
 * rows are ticked. The tests check the offered rows, the formula and free name of the result, the
 * caption and OK as the number of ticks changes, and a mouse click on a tick box. Free functions
 * are covered directly: the formula text, the free-name rule and the refusal when fewer than two
 * terms exist. Finally the whole command runs through metdialoog for both OK and cancel.
 */
#include "graphwin/tsomform.h"

#include <gtest/gtest.h>

#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <memory>

#include "asdialogen_test_util.h"
#include "editor/functie.h"
#include "platform/melding.h"
#include "platform/schermplaats.h"
#include "plot/functielijst.h"
#include "shell/venster_test_util.h"
#include "support/qt_printers.h"

namespace lumetra {
namespace {

using test::Antwoorden;
using test::klik;
using test::metdialoog;

// A formula as the definition dialog leaves it: judged, with its parameters.
std::unique_ptr<tfunctie> functie(const char* formule, const char* naam) {
    auto f = std::make_unique<tfunctie>(formule);
    f->naam = naam;
    // Judged with x and y as axis names and equations allowed, as the definition dialog leaves a
    // formula.
    f->Check(CheckOptions{{.xName = "x", .yName = "y", .allowEquation = true}});
    return f;
}

std::unique_ptr<tfunctie> tabel(const char* naam) {
    auto t = std::make_unique<tfunctie>();
    t->naam = naam;
    // Two rows, x = 0 giving y = 1 and x = 4 giving y = 3, each with a value and its text.
    const std::vector<ttabelrec> rijen = {{0, 1, "0", "1"}, {4, 3, "4", "3"}};
    t->ZetTabel(rijen);
    return t;
}

// A and B formulas, C a table, D a family (cannot be a term), E with a
// slider parameter, and a curve (cannot be a term either).
class Somgrafiek : public ::testing::Test {
  protected:
    void SetUp() override {
        doc.assen.xnaam = "x";
        doc.assen.ynaam = "y";
        doc.voegtoe(functie("y=x^2", "A"));
        doc.voegtoe(functie("y=2x+1", "B"));
        doc.voegtoe(tabel("C"));
        auto familie = functie("y=a x", "D");
        // Without a slider the parameter a makes D a family, which cannot be a term; E keeps b as
        // a slider and is offered.
        familie->schuifparameter = false;
        doc.voegtoe(std::move(familie));
        doc.voegtoe(functie("y=b+x", "E"));
        doc.voegtoe(std::make_unique<tkromme>(std::make_unique<tfunctie>("cos(t)"),
                                              std::make_unique<tfunctie>("sin(t)")));
        doc.registreer();
    }
    void open(Somsoort soort) {
        // Opening again replaces any earlier form.
        form = std::make_unique<Tsomform>(doc, soort);
        form->show();
        QApplication::processEvents();
    }
    // Ticks rows by their function's name.
    void kies(std::initializer_list<std::pair<const char*, bool>> stappen) {
        for (auto [naam, aan] : stappen)
            form->kies(rij(naam), aan);
    }
    int rij(const char* naam) const {
        const QListWidget* l = form->lijst();
        for (int i = 0; i < l->count(); ++i)
            if (l->item(i)->text().startsWith(QString::fromLatin1(naam) + ':')) return i;
        ADD_FAILURE() << "no row " << naam;
        // Returns -1 after recording a failure, so a missing row fails the test instead of ticking
        // another row.
        return -1;
    }
    QStringList rijen() const {
        QStringList r;
        for (int i = 0; i < form->lijst()->count(); ++i)
            r << form->lijst()->item(i)->text();
        return r;
    }

    tfunctielijst doc;
    std::unique_ptr<Tsomform> form;
};

TEST_F(Somgrafiek, OffersFunctionsAndTablesWithoutFamiliesAllUnticked) {
    open(Somsoort::Som);
    // D and the curve are left out; each row shows the name, a colon, two spaces and the formula,
    // or "tabel" for a table.
    EXPECT_EQ(rijen(), QStringList({"A:  y=x^2", "B:  y=2x+1", "C:  tabel", "E:  y=b+x"}));
    for (int i = 0; i < form->lijst()->count(); ++i)
        EXPECT_EQ(form->lijst()->item(i)->checkState(), Qt::Unchecked);
    EXPECT_FALSE(form->okknop()->isEnabled());
}

TEST_F(Somgrafiek, SumOfAAndBIsNamedSomThenSomA) {
    open(Somsoort::Som);
    kies({{"A", true}, {"B", true}});
    ASSERT_TRUE(form->okknop()->isEnabled());
    std::unique_ptr<tfunctie> som = form->maakfunctie();
    ASSERT_TRUE(som);
    EXPECT_EQ(som->LinearText(), "y = [A] + [B]");
    EXPECT_EQ(som->naam, "Som");
    // Compiled against the axes: it calls both terms.
    const Evaluation e = som->Evaluate(2);
    ASSERT_TRUE(e.defined);
    // At x = 2, A gives 4 and B gives 2*2 + 1 = 5.
    EXPECT_DOUBLE_EQ(static_cast<double>(e.value), 4.0 + 5.0);

    // Once Som is in the document its name is taken, so the next sum is named SomA.
    doc.voegtoe(std::move(som));
    doc.registreer();
    open(Somsoort::Som);
    kies({{"A", true}, {"C", true}});
    std::unique_ptr<tfunctie> tweede = form->maakfunctie();
    ASSERT_TRUE(tweede);
    EXPECT_EQ(tweede->naam, "SomA");
    EXPECT_EQ(tweede->LinearText(), "y = [A] + [C]");
}

TEST_F(Somgrafiek, DifferenceTakesTheTermsInTheOrderTheyWereTicked) {
    struct Case {
        const char* wat;
        std::vector<std::pair<const char*, bool>> stappen;
        const char* formule;
    };
    // The difference is the first ticked term minus the second. Unticking a row drops it from the
    // order: ticking A, B, C and unticking A leaves B minus C.
    const Case cases[] = {
        {"second row first", {{"B", true}, {"A", true}}, "y = [B] - [A]"},
        {"first unticked again",
         {{"A", true}, {"B", true}, {"A", false}, {"E", true}},
         "y = [B] - [E]"},
        {"three ticked, the first dropped",
         {{"A", true}, {"B", true}, {"C", true}, {"A", false}},
         "y = [B] - [C]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wat);
        open(Somsoort::Verschil);
        for (auto [naam, aan] : c.stappen)
            form->kies(rij(naam), aan);
        std::unique_ptr<tfunctie> f = form->maakfunctie();
        ASSERT_TRUE(f);
        EXPECT_EQ(f->LinearText(), c.formule);
        EXPECT_EQ(f->naam, "Verschil");
    }
}

TEST_F(Somgrafiek, CaptionGuidesTheChoiceAndOkNeedsExactlyTwo) {
    struct Stand {
        int gekozen;
        const char* verschil;
        bool ok;
    };
    // For a sum the caption never changes; for both kinds OK and a result need exactly two ticks.
    const Stand standen[] = {
        {0, "Verschilgrafiek. Kies de eerste", false},
        {1, "Verschilgrafiek. Kies de tweede", false},
        {2, "Verschilgrafiek", true},
        {3, "Verschilgrafiek. Te veel gekozen", false},
        {4, "Verschilgrafiek. Te veel gekozen", false},
    };
    for (Somsoort soort : {Somsoort::Som, Somsoort::Verschil}) {
        open(soort);
        for (const Stand& s : standen) {
            SCOPED_TRACE(s.gekozen);
            for (int i = 0; i < form->lijst()->count(); ++i)
                form->kies(i, i < s.gekozen);
            EXPECT_EQ(form->aantalgekozen(), s.gekozen);
            EXPECT_EQ(form->windowTitle(), soort == Somsoort::Som
                                               ? "Somgrafiek. Kies twee voorschriften of tabellen"
                                               : s.verschil);
            // The caption is never cut by the window manager.
            EXPECT_GE(form->minimumWidth(), titelbreedte(form->windowTitle()));
            EXPECT_EQ(form->okknop()->isEnabled(), s.ok);
            EXPECT_EQ(form->maakfunctie() != nullptr, s.ok);
        }
    }
}

TEST_F(Somgrafiek, AClickOnTheTickBoxTogglesTheRow) {
    open(Somsoort::Verschil);
    QListWidget* l = form->lijst();
    const QRect r = l->visualItemRect(l->item(1));
    const int vak = l->style()->pixelMetric(QStyle::PM_IndicatorWidth);
    // A point half an indicator width plus 3 pixels in from the row's left edge falls on the check
    // box of row 1, B.
    const QPoint opvak(r.left() + vak / 2 + 3, r.center().y());
    QTest::mouseClick(l->viewport(), Qt::LeftButton, Qt::NoModifier, opvak);
    EXPECT_EQ(l->item(1)->checkState(), Qt::Checked);
    EXPECT_EQ(form->windowTitle(), "Verschilgrafiek. Kies de tweede");
    // A second click on the same box unticks it and the count returns to 0.
    QTest::mouseClick(l->viewport(), Qt::LeftButton, Qt::NoModifier, opvak);
    EXPECT_EQ(l->item(1)->checkState(), Qt::Unchecked);
    EXPECT_EQ(form->aantalgekozen(), 0);
}

TEST(Somformule, RefersToBothTermsByNameAfterTheVerticalName) {
    struct Case {
        const char* ynaam;
        const char* eerste;
        const char* tweede;
        Somsoort soort;
        const char* verwacht;
    };
    // An empty vertical name leaves only the expression, with no "= ".
    const Case cases[] = {
        {"y", "A", "B", Somsoort::Som, "y = [A] + [B]"},
        {"N", "groei", "g2", Somsoort::Verschil, "N = [groei] - [g2]"},
        {"", "A", "B", Somsoort::Som, "[A] + [B]"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(somformule(c.ynaam, c.eerste, c.tweede, c.soort), c.verwacht);
}

TEST(Somnaam, FreeNameTakesTheNextLetterIgnoringCase) {
    struct Case {
        std::vector<const char*> namen;
        const char* verwacht;
    };
    // Names are compared ignoring case, and the first free letter is taken, not the one after the
    // highest: with Som and SomB taken the answer is SomA.
    const Case cases[] = {
        {{}, "Som"},
        {{"f"}, "Som"},
        {{"som"}, "SomA"},
        {{"Som", "SOMA"}, "SomB"},
        {{"Som", "SomB"}, "SomA"},
    };
    for (const Case& c : cases) {
        tfunctielijst doc;
        for (const char* n : c.namen)
            doc.voegtoe(functie("y=1", n));
        EXPECT_EQ(vrijenaam(doc, "Som"), c.verwacht) << c.namen.size();
    }
    // Past Z the letters go on in pairs.
    tfunctielijst vol;
    vol.voegtoe(functie("y=1", "V"));
    for (char c = 'A'; c <= 'Z'; ++c)
        vol.voegtoe(functie("y=1", (std::string("V") + c).c_str()));
    // With V and VA to VZ all taken, two letters follow, starting at VAA.
    EXPECT_EQ(vrijenaam(vol, "V"), "VAA");
}

TEST(Somvoorraad, FewerThanTwoTermsIsRefusedWithAMessage) {
    struct Case {
        const char* wat;
        std::vector<std::pair<const char*, bool>> functies; // formula, family
        bool genoeg;
    };
    const Case cases[] = {
        {"empty", {}, false},
        {"one", {{"y=x", false}}, false},
        {"one and a family", {{"y=x", false}, {"y=a x", true}}, false},
        {"two", {{"y=x", false}, {"y=x+1", false}}, true},
        {"one and a slider", {{"y=x", false}, {"y=a x", false}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wat);
        tfunctielijst doc;
        // Names run A, B, C as the character is incremented for each function.
        char naam[] = "A";
        for (auto [formule, familie] : c.functies) {
            auto f = functie(formule, naam);
            ++naam[0];
            // A family has no slider, so it does not count: "one and a family" is refused, while
            // "one and a slider" counts two.
            f->schuifparameter = !familie;
            doc.voegtoe(std::move(f));
        }
        Antwoorden antwoorden;
        EXPECT_EQ(Tsomform::genoegfuncties(doc), c.genoeg);
        if (c.genoeg) {
            EXPECT_TRUE(antwoorden.meldingen.empty());
        } else {
            ASSERT_EQ(antwoorden.meldingen.size(), 1u);
            // The message text is compared exactly, trailing space included.
            EXPECT_EQ(antwoorden.meldingen[0].tekst,
                      "Minimaal twee voorschriften of tabellen nodig ");
        }
        // The whole command shows no dialog then.
        if (!c.genoeg) {
            // Refused this way, the command answers nullptr.
            EXPECT_EQ(somgrafiek(doc, Somsoort::Som), nullptr);
        }
    }
}

TEST_F(Somgrafiek, TheCommandAnswersTheNewFunctionOnOkAndNothingOnCancel) {
    // metdialoog runs the script on the dialog the command shows and returns the command's result.
    std::unique_ptr<tfunctie> f = metdialoog<Tsomform>(
        [this](Tsomform* d) {
            form.reset(); // rows are found on the shown dialog
            d->kies(0, true);
            // Rows 0 and 2 are A and C, giving A minus C.
            d->kies(2, true);
            klik(d->okknop());
        },
        [this] { return somgrafiek(doc, Somsoort::Verschil); });
    ASSERT_TRUE(f);
    EXPECT_EQ(f->LinearText(), "y = [A] - [C]");

    std::unique_ptr<tfunctie> geen = metdialoog<Tsomform>(
        [](Tsomform* d) {
            d->kies(0, true);
            d->kies(1, true);
            klik(test::vind<QPushButton>(d, "annuleren"));
        },
        [this] { return somgrafiek(doc, Somsoort::Som); });
    EXPECT_EQ(geen, nullptr);
}

} // namespace
} // namespace lumetra
