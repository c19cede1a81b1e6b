/*
 * Drives the item-choosing dialog over a four-item document and checks what it shows and answers.
 * The fixture fills the document before each test. open() builds and shows a fresh dialog with a
 * mode and an optional filter, then looks up its list widget. rijen() reads the rows back as text.
 * Each test picks a row, presses a button or a key, or double-clicks, and then reads gekozen() and
 * actie() once the dialog has hidden itself.
 */
#include "graphwin/tkeuzelijstform.h"

#include <gtest/gtest.h>

#include <QListWidget>
#include <QPushButton>
#include <memory>

#include "asdialogen_test_util.h"
#include "plot/functielijst.h"
#include "shell/venster_test_util.h"

namespace lumetra {
namespace {

using test::klik;
using test::vind;

// Builds a named formula and checks it with x and y as variable names and equations allowed, so
// that "y=2x+1" can be read as an equation.
std::unique_ptr<tfunctie> functie(const char* formule, const char* naam) {
    auto f = std::make_unique<tfunctie>(formule);
    f->naam = naam;
    CheckOptions o;
    o.xName = "x";
    o.yName = "y";
    o.allowEquation = true;
    f->Check(o);
    return f;
}

// A formula, a table, a curve and a formula with a parameter.
class Keuzelijst : public ::testing::Test {
  protected:
    // This order fixes the document indices: f is 0, table g is 1, the curve is 2 and h is 3. The
    // Kiezen test compares gekozen() with these indices, and it relies on h carrying the parameter
    // a so that the no-parameter filter drops it.
    void SetUp() override {
        doc.voegtoe(functie("y=2x+1", "f"));
        auto tabel = std::make_unique<tfunctie>();
        tabel->naam = "g";
        const std::vector<ttabelrec> rijen = {{0, 1, "0", "1"}};
        tabel->ZetTabel(rijen);
        doc.voegtoe(std::move(tabel));
        doc.voegtoe(std::make_unique<tkromme>(std::make_unique<tfunctie>("cos(t)"),
                                              std::make_unique<tfunctie>("sin(t)")));
        doc.voegtoe(functie("a x^2", "h"));
    }
    void open(Keuzemodus modus = Keuzemodus::Wijzigen,
              const std::function<bool(const titem&)>& filter = {}) {
        // Each call makes a new dialog that replaces the previous one, so a loop can reopen it
        // after a case has closed it.
        form = std::make_unique<Tkeuzelijstform>(doc, modus, filter);
        form->show();
        QApplication::processEvents();
        lijst = vind<QListWidget>(form.get(), "lijst");
    }
    QStringList rijen() const {
        QStringList r;
        for (int i = 0; i < lijst->count(); ++i)
            r << lijst->item(i)->text();
        return r;
    }

    tfunctielijst doc;
    std::unique_ptr<Tkeuzelijstform> form;
    QListWidget* lijst = nullptr;
};

TEST_F(Keuzelijst, ListsEveryItemWithItsFormula) {
    open();
    EXPECT_EQ(form->windowTitle(), "Wijzigen formules en tabellen");
    // Functions and tables show as name, two spaces and formula, with "tabel" as a table's
    // formula; the unnamed curve shows its two coordinate formulas.
    EXPECT_EQ(rijen(), QStringList({"f:  y=2x+1", "g:  tabel", "x(t) = cos(t);   y(t) = sin(t)",
                                    "h:  a x^2"}));
    EXPECT_EQ(lijst->currentRow(), 0);
    EXPECT_FALSE(form->leeg());
}

TEST_F(Keuzelijst, AnswersWhichItemAndWhatToDo) {
    struct Case {
        const char* wat;
        int rij;
        const char* knop; // none: a double click on the row
        int gekozen;
        Keuzeactie actie;
    };
    const Case cases[] = {
        {"change", 2, "wijzigen", 2, Keuzeactie::Wijzigen},
        {"delete", 1, "verwijderen", 1, Keuzeactie::Verwijderen},
        {"double click", 3, nullptr, 3, Keuzeactie::Wijzigen},
        {"cancel", 2, "annuleren", -1, Keuzeactie::Geen},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wat);
        open();
        lijst->setCurrentRow(c.rij);
        if (c.knop) {
            klik(vind<QPushButton>(form.get(), c.knop));
        } else {
            QListWidgetItem* item = lijst->item(c.rij);
            const QPoint plek = lijst->visualItemRect(item).center();
            // A double click is the second click of a pair.
            QTest::mouseClick(lijst->viewport(), Qt::LeftButton, Qt::NoModifier, plek);
            QTest::mouseDClick(lijst->viewport(), Qt::LeftButton, Qt::NoModifier, plek);
        }
        // Every case ends with the dialog hidden, cancel included; cancel answers -1 and Geen
        // instead of a row.
        EXPECT_FALSE(form->isVisible());
        EXPECT_EQ(form->gekozen(), c.gekozen);
        EXPECT_EQ(form->actie(), c.actie);
    }
}

TEST_F(Keuzelijst, ChoosingModeHasNoDeleteAndAnswersDocumentIndices) {
    // As the formula dialog's list: functions without parameters and tables.
    open(Keuzemodus::Kiezen,
         [](const titem& i) { return i.isfunctie() && i.functie()->parameters.empty(); });
    // In Kiezen mode the change button reads OK and delete is hidden. Return on row 1 answers 1.
    // In the second opening the curve is the only row, row 0, yet the answer is its document index
    // 2.
    EXPECT_FALSE(vind<QPushButton>(form.get(), "verwijderen")->isVisible());
    EXPECT_EQ(vind<QPushButton>(form.get(), "wijzigen")->text(), "OK");
    EXPECT_EQ(rijen(), QStringList({"f:  y=2x+1", "g:  tabel"}));
    lijst->setCurrentRow(1);
    QTest::keyClick(lijst, Qt::Key_Return);
    EXPECT_EQ(form->gekozen(), 1);
    EXPECT_EQ(form->actie(), Keuzeactie::Wijzigen);

    open(Keuzemodus::Kiezen, [](const titem& i) { return !i.isfunctie(); });
    EXPECT_EQ(rijen(), QStringList({"x(t) = cos(t);   y(t) = sin(t)"}));
    klik(vind<QPushButton>(form.get(), "wijzigen"));
    EXPECT_EQ(form->gekozen(), 2);
}

TEST_F(Keuzelijst, WithNothingToChooseTheDialogSaysItIsEmpty) {
    // With the filter refusing every item the list is empty, and OK neither closes the dialog nor
    // sets a choice.
    open(Keuzemodus::Kiezen, [](const titem&) { return false; });
    EXPECT_TRUE(form->leeg());
    klik(vind<QPushButton>(form.get(), "wijzigen"));
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->gekozen(), -1);
}

} // namespace
} // namespace lumetra
