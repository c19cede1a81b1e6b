/*
 * Checks the dialog that either turns a document's tables into new tables (Omzetten) or fits trend
 * functions to them (Fitten). The fixture places tables among a formula and a curve, so grid rows
 * differ from document indices. open() shows a fresh dialog and finds its grid, kiesrij() clicks a
 * row, and drukmetnaam() presses a button while a step answers the naming dialog. After naming,
 * neemresultaat() hands over the new function; tabelomzetten runs the whole dialog modally and
 * appends that result to the document.
 */
#include "graphwin/tomzetform.h"

#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <memory>

#include "asdialogen_test_util.h"
#include "graphwin/tnaamform.h"
#include "plot/functielijst.h"
#include "shell/venster_test_util.h"
#include "support/testitems.h"

namespace lumetra {
namespace {

using test::Antwoorden;
using test::klik;
using test::metdialoog;
using test::vind;

using test::maaktabel;

// A formula, three tables, a curve and one more table between them.
class Omzetdialoog : public ::testing::Test {
  protected:
    // Document indices are f 0, T1 1, curve 2, T2 3, vlak 4 and nul 5. vlak has one row without a
    // y value and nul has only zero y values; these two tables feed the refusal cases. T1 lies on
    // y = 2x and T2 on y = x².
    void SetUp() override {
        doc.assen.xnaam = "x";
        doc.assen.ynaam = "y";
        auto f = std::make_unique<tfunctie>("y=2x+1");
        f->naam = "f";
        doc.voegtoe(std::move(f));
        doc.voegtoe(maaktabel("T1", {{1, 2}, {3, 6}}));
        doc.voegtoe(std::make_unique<tkromme>(std::make_unique<tfunctie>("cos(t)"),
                                              std::make_unique<tfunctie>("sin(t)")));
        doc.voegtoe(maaktabel("T2", {{1, 1}, {2, 4}, {3, 9}}));
        doc.voegtoe(maaktabel("vlak", {{1, 2}, {2, 2}, {3, NIETGEZET}, {4, 2}}));
        doc.voegtoe(maaktabel("nul", {{1, 0}, {2, 0}}));
        doc.registreer();
    }
    void open(Omzetmodus modus) {
        form = std::make_unique<Tomzetform>(doc, modus);
        form->show();
        QApplication::processEvents();
        grid = vind<QTableWidget>(form.get(), "tabellen");
    }
    QStringList kolom(int k) const {
        QStringList r;
        for (int i = 0; i < grid->rowCount(); ++i)
            r << grid->item(i, k)->text();
        return r;
    }
    // Chooses a grid row as the user does, by clicking it.
    void kiesrij(int rij) {
        const QRect cel = grid->visualItemRect(grid->item(rij, 0));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, cel.center());
    }
    // Clicks the button; the naming dialog it opens is worked by `stap`.
    void drukmetnaam(const char* knop, const std::function<void(Tnaamform*)>& stap) {
        auto* b = vind<QToolButton>(form.get(), knop);
        metdialoog<Tnaamform>(stap, [&] {
            klik(b);
            return 0;
        });
    }

    tfunctielijst doc;
    std::unique_ptr<Tomzetform> form;
    QTableWidget* grid = nullptr;
};

TEST_F(Omzetdialoog, ListsOnlyTheTablesWithTheButtonsOfItsMode) {
    struct Case {
        Omzetmodus modus;
        const char* titel;
        const char* groep;
        QStringList knoppen, teksten;
        const char* ander; // a button of the other mode
    };
    const Case cases[] = {
        {Omzetmodus::Omzetten,
         "Tabellen omzetten",
         "Omzetten tabel",
         {"omzet1", "omzet2", "omzet3", "omzet4", "omzet5"},
         {"1/y", "1/y\u00B2", "e^y", "ln y", "toenametabel"},
         "fit1"},
        {Omzetmodus::Fitten,
         "Trendlijn(Regressie)",
         "Fitten",
         {"fit1", "fit2", "fit3", "fit4"},
         {"y = ax + b", "y = px\u00B2 + qx + r", "y = A\u00B7B^x", "y = a/x"},
         "omzet1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.titel);
        open(c.modus);
        EXPECT_EQ(form->windowTitle(), QString::fromUtf8(c.titel));
        EXPECT_EQ(vind<QGroupBox>(form.get(), "groep")->title(), QString::fromUtf8(c.groep));
        // Only tables appear, in document order. The second column counts rows with a y value, so
        // vlak, with four rows and one unset, shows 3. The first table is preselected and
        // gekozentabel() answers its document index 1; grid row 2, vlak, answers 4.
        EXPECT_EQ(kolom(0), QStringList({"T1", "T2", "vlak", "nul"}));
        EXPECT_EQ(kolom(1), QStringList({"2", "3", "3", "2"}));
        EXPECT_EQ(form->gekozentabel(), 1);
        for (int i = 0; i < c.knoppen.size(); ++i) {
            auto* b = vind<QToolButton>(form.get(), c.knoppen[i].toLatin1().constData());
            ASSERT_NE(b, nullptr);
            EXPECT_EQ(b->text(), c.teksten[i]);
            EXPECT_FALSE(b->icon().isNull());
            EXPECT_TRUE(b->isEnabled());
        }
        // A button of the other mode is not created at all, rather than merely hidden.
        EXPECT_EQ(form->findChild<QToolButton*>(QString::fromLatin1(c.ander)), nullptr);
        kiesrij(2);
        EXPECT_EQ(form->gekozentabel(), 4);
    }
}

TEST_F(Omzetdialoog, ButtonTextsUseTheAxisNames) {
    doc.assen.xnaam = "t";
    doc.assen.ynaam = "h";
    open(Omzetmodus::Fitten);
    // Fit texts are built from the axis names, here h and t instead of y and x.
    EXPECT_EQ(vind<QToolButton>(form.get(), "fit1")->text(), "h = at + b");
}

TEST_F(Omzetdialoog, EachButtonMakesItsResultOnTheChosenTable) {
    struct Case {
        const char* wat;
        Omzetmodus modus;
        int rij;
        const char* knop;
        // The new function's values at x = 1, 2, 3 (NIETGEZET: none), or
        // the new table's rows.
        std::vector<std::pair<extended, extended>> waarden;
        const char* r2;
    };
    // Fits are checked by evaluating the new function. For example, the exponential through T1's
    // (1,2) and (3,6) has B² = 3, so at x = 2 it gives 2·√3. Conversions are checked row by row:
    // 1/y of T1 gives 0.5 and 1/6, and the increase of T2 (1, 4, 9) gives 3 at x = 2 and 5 at x =
    // 3.
    const Case cases[] = {
        {"line", Omzetmodus::Fitten, 0, "fit1", {{1, 2}, {2, 4}, {3, 6}}, "R\u00B2 = 1"},
        {"parabola", Omzetmodus::Fitten, 1, "fit2", {{1, 1}, {2, 4}, {3, 9}}, "R\u00B2 = 1"},
        {"exponential",
         Omzetmodus::Fitten,
         0,
         "fit3",
         {{1, 2}, {2, 2 * std::sqrt(3.0L)}, {3, 6}},
         "R\u00B2 = 1"},
        {"a/x", Omzetmodus::Fitten, 0, "fit4", {{1, 6}, {2, 3}, {3, 2}}, "R\u00B2 = - 3"},
        {"1/y", Omzetmodus::Omzetten, 0, "omzet1", {{1, 0.5L}, {3, 1 / 6.0L}}, ""},
        {"1/y2", Omzetmodus::Omzetten, 0, "omzet2", {{1, 0.25L}, {3, 1 / 36.0L}}, ""},
        {"e^y", Omzetmodus::Omzetten, 0, "omzet3", {{1, std::exp(2.0L)}, {3, std::exp(6.0L)}}, ""},
        {"ln y",
         Omzetmodus::Omzetten,
         1,
         "omzet4",
         {{1, 0}, {2, std::log(4.0L)}, {3, std::log(9.0L)}},
         ""},
        {"increase", Omzetmodus::Omzetten, 1, "omzet5", {{2, 3}, {3, 5}}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wat);
        open(c.modus);
        kiesrij(c.rij);
        const bool fit = c.modus == Omzetmodus::Fitten;
        drukmetnaam(c.knop, [&](Tnaamform* d) {
            // Fitting and converting give the naming dialog different titles. The dialog proposes
            // doc.volgendenaam(), and only a fit shows an r2 label.
            EXPECT_EQ(d->windowTitle(), fit ? "Lumetra - Trendlijn(Regressie)" : "Nieuwe tabel");
            QLineEdit* naam = vind<QLineEdit>(d, "naam");
            EXPECT_EQ(naam->text(), QString::fromStdString(doc.volgendenaam()));
            auto* r2 = d->findChild<QLabel*>(QStringLiteral("r2"));
            EXPECT_EQ(r2 ? r2->text() : QString(), QString::fromUtf8(c.r2));
            klik(vind<QPushButton>(d, "ok"));
        });
        // OK in the naming dialog also accepts the omzet dialog, which keeps the R² text and hands
        // the new function over through neemresultaat.
        EXPECT_EQ(form->result(), QDialog::Accepted);
        EXPECT_EQ(form->r2tekst(), QString::fromUtf8(c.r2));
        const std::unique_ptr<tfunctie> f = form->neemresultaat();
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->naam, doc.volgendenaam());
        EXPECT_EQ(f->IsTabel(), !fit);
        if (fit) {
            EXPECT_TRUE(f->geldig) << f->LinearText();
            for (auto [x, y] : c.waarden)
                EXPECT_NEAR(static_cast<double>(f->Evaluate(x).value), static_cast<double>(y),
                            1e-4 * std::fabs(static_cast<double>(y)))
                    << "x = " << static_cast<double>(x);
        } else {
            const std::vector<ttabelrec> rijen = tabelwaarden(*f);
            ASSERT_EQ(rijen.size(), c.waarden.size());
            for (std::size_t i = 0; i < rijen.size(); ++i) {
                EXPECT_EQ(rijen[i].xwaarde, c.waarden[i].first);
                EXPECT_NEAR(static_cast<double>(rijen[i].ywaarde),
                            static_cast<double>(c.waarden[i].second),
                            1e-15 * std::max(1.0, static_cast<double>(c.waarden[i].second)));
            }
        }
    }
}

TEST_F(Omzetdialoog, LineThroughTwoPointsIsWrittenWithTheAxisNames) {
    open(Omzetmodus::Fitten);
    kiesrij(0);
    drukmetnaam("fit1", [](Tnaamform* d) { klik(vind<QPushButton>(d, "ok")); });
    // Through T1's two points the line is exact, and its text shows only the slope term.
    EXPECT_EQ(form->neemresultaat()->LinearText(), "y = 2 x");
}

TEST_F(Omzetdialoog, ARefusalIsShownAndTheDialogStaysOpen) {
    struct Case {
        Omzetmodus modus;
        int rij;
        const char* knop;
        const char* melding;
    };
    // Grid row 2 is vlak and row 3 is nul, whose y values are all zero. Each refusal gives exactly
    // one warning, opens no naming dialog and produces no result.
    const Case cases[] = {
        {Omzetmodus::Fitten, 2, "fit1", "Niet genoeg waarnemingen\rFit niet mogelijk"},
        {Omzetmodus::Fitten, 3, "fit3", "Niet genoeg waarnemingen\rFit niet mogelijk"},
        {Omzetmodus::Omzetten, 3, "omzet1", "Tabel is niet geschikt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.knop);
        open(c.modus);
        kiesrij(c.rij);
        Antwoorden antwoorden;
        test::Modaalscript geen; // a naming dialog would be reported as unexpected
        klik(vind<QToolButton>(form.get(), c.knop));
        ASSERT_EQ(antwoorden.meldingen.size(), 1u);
        EXPECT_EQ(antwoorden.meldingen[0].tekst, QString::fromUtf8(c.melding));
        EXPECT_EQ(antwoorden.meldingen[0].soort, MELDING_WAARSCHUWING);
        EXPECT_TRUE(geen.fouten.empty());
        EXPECT_TRUE(form->isVisible());
        EXPECT_EQ(form->neemresultaat(), nullptr);
    }
}

TEST_F(Omzetdialoog, AnInaccurateParabolaIsOfferedAfterAWarning) {
    // The new table becomes document index 6 and grid row 4. Its x values lie near a million and
    // span only three, so the parabola fit warns, yet it is still offered for naming.
    doc.voegtoe(maaktabel("ver", {{1e6L, 1}, {1e6L + 1, 2}, {1e6L + 2, 5}, {1e6L + 3, 10}}));
    open(Omzetmodus::Fitten);
    kiesrij(4);
    Antwoorden antwoorden;
    drukmetnaam("fit2", [](Tnaamform* d) { klik(vind<QPushButton>(d, "ok")); });
    ASSERT_EQ(antwoorden.meldingen.size(), 1u);
    EXPECT_EQ(antwoorden.meldingen[0].tekst, "Benadering is niet nauwkeurig");
    EXPECT_NE(form->neemresultaat(), nullptr);
}

TEST_F(Omzetdialoog, TheNameMustBeFilledInAndFree) {
    struct Case {
        Omzetmodus modus;
        const char* knop;
        const char* leegmelding;
    };
    const Case cases[] = {
        {Omzetmodus::Fitten, "fit1", "Naam van het voorschrift is niet ingevuld"},
        {Omzetmodus::Omzetten, "omzet5", "Naam van de tabel is niet ingevuld"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.knop);
        open(c.modus);
        Antwoorden antwoorden;
        drukmetnaam(c.knop, [&](Tnaamform* d) {
            QLineEdit* naam = vind<QLineEdit>(d, "naam");
            auto* ok = vind<QPushButton>(d, "ok");
            // Blank text counts as empty. t2 is refused as already existing, although the table is
            // named T2. " Trend " is stored trimmed as Trend. The refusals keep the naming dialog
            // open.
            naam->setText("   ");
            klik(ok);
            naam->setText("t2");
            klik(ok);
            EXPECT_TRUE(d->isVisible());
            naam->setText(" Trend ");
            klik(ok);
        });
        ASSERT_EQ(antwoorden.meldingen.size(), 2u);
        EXPECT_EQ(antwoorden.meldingen[0].tekst, QString::fromUtf8(c.leegmelding));
        EXPECT_EQ(antwoorden.meldingen[1].tekst, "Naam t2 bestaat al. Kies andere naam");
        EXPECT_EQ(form->neemresultaat()->naam, "Trend");
    }
}

TEST_F(Omzetdialoog, CancellingTheNameKeepsTheDialogOpen) {
    open(Omzetmodus::Fitten);
    drukmetnaam("fit1", [](Tnaamform* d) { klik(vind<QPushButton>(d, "annuleren")); });
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->neemresultaat(), nullptr);
}

TEST_F(Omzetdialoog, ADocumentWithoutTablesOffersNothing) {
    tfunctielijst leeg;
    leeg.voegtoe(std::make_unique<tfunctie>("y=x"));
    // Built without being shown: with no tables nothing is preselected (-1) and the buttons are
    // disabled.
    Tomzetform f(leeg, Omzetmodus::Omzetten);
    EXPECT_EQ(vind<QTableWidget>(&f, "tabellen")->rowCount(), 0);
    EXPECT_EQ(f.gekozentabel(), -1);
    EXPECT_FALSE(vind<QToolButton>(&f, "omzet1")->isEnabled());
    f.knopclick(1); // nothing to work on: no message, no dialog
}

TEST_F(Omzetdialoog, TheWindowGetsTheNewItemAppended) {
    const int voor = doc.aantal();
    test::Modaalscript script;
    // The script works the dialog that tabelomzetten opens. It points the fixture's grid at that
    // dialog so that kiesrij clicks there, fits a line to T1 and accepts the proposed name.
    script
        .dan<Tomzetform>([this](Tomzetform* d) {
            grid = vind<QTableWidget>(d, "tabellen");
            kiesrij(0);
            klik(vind<QToolButton>(d, "fit1"));
        })
        .dan<Tnaamform>([](Tnaamform* d) { klik(vind<QPushButton>(d, "ok")); });
    const Tabeltoevoeging t = tabelomzetten(doc, Omzetmodus::Fitten);
    EXPECT_TRUE(script.fouten.empty());
    ASSERT_EQ(doc.aantal(), voor + 1);
    // The item is appended at the end, so its index equals the count before. It takes the proposed
    // name W and evaluates to 10 at x = 5.
    EXPECT_EQ(t.index, voor);
    EXPECT_EQ(t.r2tekst, "R\u00B2 = 1");
    const tfunctie* f = doc.functie(t.index);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->naam, "W");
    EXPECT_EQ(f->LinearText(), "y = 2 x");
    EXPECT_TRUE(f->Evaluate(5).defined);
    EXPECT_DOUBLE_EQ(static_cast<double>(f->Evaluate(5).value), 10);
}

TEST_F(Omzetdialoog, CancelledTheDocumentIsLeftAlone) {
    const int voor = doc.aantal();
    // Cancelling the dialog yields index -1 and an empty R² text, and leaves the document
    // unchanged.
    const Tabeltoevoeging niets =
        metdialoog<Tomzetform>([](Tomzetform* d) { klik(vind<QPushButton>(d, "annuleren")); },
                               [&] { return tabelomzetten(doc, Omzetmodus::Omzetten); });
    EXPECT_EQ(niets.index, -1);
    EXPECT_TRUE(niets.r2tekst.isEmpty());
    EXPECT_EQ(doc.aantal(), voor);
}

} // namespace
} // namespace lumetra
