// The table input dialog driven offscreen: what it shows, the refusals of
// OK in their order, the rows it keeps, its point buttons, and the table it
// leaves in the document.
#include "graphwin/ttabelform.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include <memory>

#include "graphwin/asdialogen_test_util.h"
#include "graphwin/tabellen_test_util.h"
#include "shell/venster_test_util.h"

namespace lumetra {
namespace {

using test::klik;
using test::vind;

// The typed texts of one row, x then y.
struct Rij {
    const char* x;
    const char* y;
};

class Tabelform : public ::testing::Test {
  protected:
    void SetUp() override {
        doc = test::documentxy();
        // Formula f takes a name in the document, which the name-clash cases below run into.
        test::voegformuletoe(*doc, "x^2", "f");
        doc->registreer();
    }
    void open(const tfunctie* bestaand = nullptr) {
        // A null table opens the dialog for a new table.
        form = std::make_unique<Ttabelform>(*doc, bestaand);
        form->show();
        QApplication::processEvents();
    }
    void typ(int rij, int kolom, const char* tekst) {
        QTableWidget* g = form->grid();
        // Grows the grid and creates the item when missing, then sets the text through the item,
        // which the grid reports as a change.
        if (rij >= g->rowCount()) g->setRowCount(rij + 1);
        if (!g->item(rij, kolom)) g->setItem(rij, kolom, new QTableWidgetItem);
        g->item(rij, kolom)->setText(QString::fromUtf8(tekst));
    }
    void vul(std::initializer_list<Rij> rijen) {
        int r = 0;
        for (const Rij& rij : rijen) {
            typ(r, 0, rij.x);
            typ(r, 1, rij.y);
            ++r;
        }
    }
    void naam(const char* tekst) { vind<QLineEdit>(form.get(), "naam")->setText(tekst); }
    QString cel(int r, int k) {
        const QTableWidgetItem* i = form->grid()->item(r, k);
        // A missing item reads as an empty string, so absent and empty cells compare alike.
        return i ? i->text() : QString();
    }

    // Records messages instead of showing them; the cases clear it after each open().
    test::Antwoorden antwoorden;
    test::Getalinstelling instelling;
    std::unique_ptr<tfunctielijst> doc;
    std::unique_ptr<Ttabelform> form;
};

TEST_F(Tabelform, ANewTableOffersAFreeNameAndEmptyRows) {
    doc->assen.xnaam = "t";
    open();
    EXPECT_EQ(form->windowTitle(), "Nieuwe tabel");
    // The offered name is the document's next free name.
    EXPECT_EQ(vind<QLineEdit>(form.get(), "naam")->text().toStdString(), doc->volgendenaam());
    EXPECT_TRUE(vind<QCheckBox>(form.get(), "verbinden")->isChecked());
    EXPECT_TRUE(vind<QCheckBox>(form.get(), "puntenaan")->isChecked());
    QTableWidget* g = form->grid();
    EXPECT_EQ(g->columnCount(), 2);
    // The first column's header is the document's x name, here t.
    EXPECT_EQ(g->horizontalHeaderItem(0)->text(), "t");
    EXPECT_EQ(g->horizontalHeaderItem(1)->text(), "y");
    EXPECT_GE(g->rowCount(), 1);
    EXPECT_EQ(cel(0, 0), "");
}

TEST_F(Tabelform, AnExistingTableShowsItsRowsAndFlags) {
    tfunctie t;
    zettabel(t, {"meting", {leestabelrij("1", "2p"), leestabelrij("3", "")}, true, false});
    // A cell stored without its text, as older files have them.
    ttabellist rijen = tabelwaarden(t);
    // A row with a value but empty texts: the dialog shows the value, 0.5, as the cell's text.
    rijen.push_back({4, 0.5L, "", ""});
    t.ZetTabel(rijen);
    open(&t);
    EXPECT_EQ(form->windowTitle(), "Wijzig tabel");
    EXPECT_EQ(vind<QLineEdit>(form.get(), "naam")->text(), "meting");
    EXPECT_FALSE(vind<QCheckBox>(form.get(), "verbinden")->isChecked());
    EXPECT_FALSE(vind<QCheckBox>(form.get(), "puntenaan")->isChecked());
    EXPECT_EQ(cel(0, 1), "2p");
    EXPECT_EQ(cel(1, 0), "3");
    EXPECT_EQ(cel(1, 1), "");
    EXPECT_EQ(cel(2, 0), "4");
    EXPECT_EQ(cel(2, 1), "0.5");
    // Room to type the next point.
    EXPECT_GT(form->grid()->rowCount(), 3);
    EXPECT_EQ(cel(3, 0), "");
}

TEST_F(Tabelform, OkRefusesInOrderAndStaysOpen) {
    struct Case {
        const char* naam;
        std::initializer_list<Rij> rijen;
        const char* melding;
    };
    // Refusals come in order: an empty or blank name, then a name clashing with f ignoring case,
    // then a table with no row that has both an x and a y.
    const Case cases[] = {
        // The name is looked at before the rows.
        {"", {}, "Naam van de tabel is niet ingevuld"},
        {"   ", {{"1", "1"}}, "Naam van de tabel is niet ingevuld"},
        {"F", {}, "Naam F bestaat al. Kies andere naam"},
        {"f", {{"1", "1"}}, "Naam f bestaat al. Kies andere naam"},
        {"T", {}, "De tabel is leeg"},
        {"T", {{"1", ""}, {"2", " "}}, "De tabel is leeg"},
        {"T", {{"", "1"}}, "De tabel is leeg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.melding);
        open();
        // The fixture's recorder is shared across cases, so the previous case's message is
        // cleared.
        antwoorden.meldingen.clear();
        naam(c.naam);
        vul(c.rijen);
        klik(vind<QPushButton>(form.get(), "ok"));
        ASSERT_EQ(antwoorden.meldingen.size(), 1u);
        EXPECT_EQ(antwoorden.meldingen[0].tekst, c.melding);
        EXPECT_EQ(antwoorden.meldingen[0].soort, MELDING_WAARSCHUWING);
        EXPECT_TRUE(form->isVisible());
    }
}

TEST_F(Tabelform, OkKeepsTheRowsBetweenTheBlankEnds) {
    struct Case {
        const char* wat;
        std::initializer_list<Rij> rijen;
        std::vector<std::pair<std::string, std::string>> teksten;
    };
    // Leading rows without a y and trailing rows without a y or an x are dropped; gaps in between
    // stay, texts are trimmed and the typed order is not sorted.
    const Case cases[] = {
        {"the last two rows have no y",
         {{"1", "1"}, {"2", "4"}, {"3", ""}, {"4", ""}},
         {{"1", "1"}, {"2", "4"}}},
        {"trimmed", {{" 1 ", "  2"}}, {{"1", "2"}}},
        {"leading rows without y go, a gap in between stays",
         {{"0", ""}, {"", ""}, {"1", "1"}, {"2", ""}, {"3", "9"}},
         {{"1", "1"}, {"2", ""}, {"3", "9"}}},
        {"a last row without x goes", {{"1", "1"}, {"", "5"}}, {{"1", "1"}}},
        {"typed order is kept", {{"3", "9"}, {"1", "1"}}, {{"3", "9"}, {"1", "1"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wat);
        open();
        antwoorden.meldingen.clear();
        naam("T");
        vul(c.rijen);
        klik(vind<QPushButton>(form.get(), "ok"));
        EXPECT_TRUE(antwoorden.meldingen.empty());
        EXPECT_FALSE(form->isVisible());
        std::vector<std::pair<std::string, std::string>> teksten;
        for (const ttabelrec& r : form->inhoud().rijen)
            teksten.emplace_back(r.xtekst, r.ytekst);
        EXPECT_EQ(teksten, c.teksten);
    }
}

TEST_F(Tabelform, CellsAreNumbersOrConstantFormulas) {
    struct Case {
        const char* tekst;
        extended waarde;
    };
    // A comma also works as decimal sign and "2p" is 2 times pi; unparsable text, a division by
    // zero and an empty cell give NIETGEZET.
    const Case cases[] = {
        {"2,5", 2.5L},  {"2.5", 2.5L},      {"-3", -3},         {"2p", 2 * PI_EXT},
        {"1/4", 0.25L}, {"abc", NIETGEZET}, {"1/0", NIETGEZET}, {"", NIETGEZET},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tekst);
        EXPECT_NEAR(static_cast<double>(leestabelrij(c.tekst, "").xwaarde),
                    static_cast<double>(c.waarde), 1e-15);
    }
}

TEST_F(Tabelform, PointButtonsInsertAndDeleteAtTheCurrentRow) {
    open();
    vul({{"1", "1"}, {"2", "4"}, {"3", "9"}});
    const int rijen = form->grid()->rowCount();
    form->grid()->setCurrentCell(1, 0);
    // Inserting at row 1 pushes 2 and 3 down and leaves an empty row between 1 and 2.
    klik(vind<QPushButton>(form.get(), "invoegen"));
    EXPECT_EQ(form->grid()->rowCount(), rijen + 1);
    EXPECT_EQ(cel(0, 0), "1");
    EXPECT_EQ(cel(1, 0), "");
    EXPECT_EQ(cel(2, 0), "2");

    form->grid()->setCurrentCell(0, 1);
    // Deleting row 0 removes the "1" row, so the inserted empty row comes first.
    klik(vind<QPushButton>(form.get(), "verwijderen"));
    EXPECT_EQ(form->grid()->rowCount(), rijen);
    EXPECT_EQ(cel(0, 0), "");
    EXPECT_EQ(cel(1, 0), "2");

    // The last row is emptied rather than removed.
    form->grid()->setRowCount(1);
    typ(0, 0, "7");
    // Set back to one row, since typing in the last row adds another.
    form->grid()->setRowCount(1);
    form->grid()->setCurrentCell(0, 0);
    klik(vind<QPushButton>(form.get(), "verwijderen"));
    EXPECT_EQ(form->grid()->rowCount(), 1);
    EXPECT_EQ(cel(0, 0), "");
}

TEST_F(Tabelform, TypingInTheLastRowAddsOne) {
    open();
    QTableWidget* g = form->grid();
    const int rijen = g->rowCount();
    // Typing in the last row makes the grid one row longer.
    typ(rijen - 1, 1, "5");
    EXPECT_EQ(g->rowCount(), rijen + 1);
    // A blank typed there adds nothing.
    typ(rijen, 0, " ");
    EXPECT_EQ(g->rowCount(), rijen + 1);

    // Typed with the keyboard, as a user does.
    g->setCurrentCell(rijen, 0);
    g->editItem(g->item(rijen, 0));
    QApplication::processEvents();
    auto* editor = g->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, "6");
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents(); // the editor hands its text over queued
    EXPECT_EQ(cel(rijen, 0), "6");
    EXPECT_EQ(g->rowCount(), rijen + 2);
}

TEST_F(Tabelform, ANewTableEntersTheDocument) {
    const bool ok = test::metdialoog<Ttabelform>(
                        [](Ttabelform* d) {
                            vind<QLineEdit>(d, "naam")->setText("Meting");
                            QTableWidget* g = d->grid();
                            // The third row has no y and is dropped, so the table's x run from 0
                            // to 10.
                            const Rij rijen[] = {{"0", "1"}, {"10", "3"}, {"20", ""}};
                            for (int r = 0; r < 3; ++r) {
                                g->item(r, 0)->setText(rijen[r].x);
                                g->item(r, 1)->setText(rijen[r].y);
                            }
                            // The box starts ticked, so this click leaves the table unconnected.
                            klik(vind<QCheckBox>(d, "verbinden"));
                            klik(vind<QPushButton>(d, "ok"));
                        },
                        [&] { return tabelinvoer(*doc, -1); }) == 1;
    ASSERT_TRUE(ok);
    const tfunctie* t = doc->functie(1);
    ASSERT_TRUE(t->IsTabel());
    EXPECT_EQ(t->naam, "Meting");
    EXPECT_TRUE(t->nietverbinden);
    EXPECT_TRUE(t->puntenaan);
    EXPECT_EQ(doc->actieveindex, 1);
    // Beside the formula the range widens to the table's x.
    EXPECT_EQ(doc->assen.xmin, -5);
    EXPECT_EQ(doc->assen.xmax, 10);
    const Evaluation e = t->Evaluate(10);
    EXPECT_TRUE(e.defined);
    EXPECT_EQ(e.value, 3);
}

TEST_F(Tabelform, ChangingATableKeepsItsPlaceAndMayKeepItsName) {
    Tabelinhoud inhoud{"tab", {leestabelrij("1", "1"), leestabelrij("2", "2")}, false, true};
    const int i = zettabelindocument(*doc, inhoud);
    // Set only to check that changing the table keeps it.
    doc->functie(i)->kleur = 255;
    EXPECT_EQ(test::metdialoog<Ttabelform>(
                  [](Ttabelform* d) {
                      EXPECT_EQ(d->windowTitle(), "Wijzig tabel");
                      // Its own name in another case is no clash.
                      vind<QLineEdit>(d, "naam")->setText("TAB");
                      d->grid()->item(1, 1)->setText("8");
                      klik(vind<QPushButton>(d, "ok"));
                  },
                  [&] { return tabelinvoer(*doc, i); }),
              i);
    // The table is changed in place, not added.
    EXPECT_EQ(doc->aantal(), 2);
    const tfunctie* t = doc->functie(i);
    EXPECT_EQ(t->naam, "TAB");
    EXPECT_EQ(t->kleur, 255);
    EXPECT_EQ(t->Evaluate(2).value, 8);

    // Annuleren changes nothing.
    EXPECT_EQ(test::metdialoog<Ttabelform>(
                  [](Ttabelform* d) {
                      vind<QLineEdit>(d, "naam")->setText("anders");
                      klik(vind<QPushButton>(d, "annuleren"));
                  },
                  [&] { return tabelinvoer(*doc, i); }),
              -1);
    EXPECT_EQ(doc->functie(i)->naam, "TAB");
}

TEST_F(Tabelform, ATableAloneTakesItsOwnRange) {
    doc = test::documentxy();
    zettabelindocument(*doc, {"t", {leestabelrij("2", "1"), leestabelrij("4", "3")}, false, true});
    EXPECT_EQ(doc->assen.xmin, 2);
    // A table alone sets the range from its smallest to its largest x.
    EXPECT_EQ(doc->assen.xmax, 4);
    // One x: one less and one more.
    doc = test::documentxy();
    zettabelindocument(*doc, {"t", {leestabelrij("2", "1")}, false, true});
    EXPECT_EQ(doc->assen.xmin, 1);
    // A single x of 2 gives the range 1 to 3.
    EXPECT_EQ(doc->assen.xmax, 3);
}

} // namespace
} // namespace lumetra
